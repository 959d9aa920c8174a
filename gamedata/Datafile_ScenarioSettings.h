#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "rules/Datafile_Base_Loader.h"

class TWriter;
class TReader;

// A scenario is a prepared game with two files in the scenarios folder:
// "<name>_Settings.txt" (read here) and "<name>_Text.txt" (its pages,
// gamedata/Datafile_ScenarioText.h). The built-in tutorial is "Tutorial".

class TScenario_Settings {
 public:
  std::string Scenario_Value_3;
  std::string Scenario_Value_4;
  std::string Scenario_Game_File;  // saved game in the scenarios folder; empty: cannot start
  bool Use_Fixed_Seed = false;
  std::int32_t Random_Seed = 0;
  std::string Tutorial_Start_Name;
};

extern std::unique_ptr<TScenario_Settings> Scenario_Settings;

// ---- Scenario state: travels inside every saved game ----
extern bool Scenario_Active;
extern bool Tutorial_Mode;
extern std::string Scenario_Path;  // scenarios folder + name, without the file endings
extern std::uint16_t Tutorial_Page;

inline const char Tutorial_Scenario_Name[] = "Tutorial";

// Both files of the scenario at the base path; true only when both loaded.
bool Load_Scenario(const std::string& base_path);
// Errors are shown under the file's title with the path given.
bool Load_Scenario_Settings(const std::string& path);
void Free_Scenario_Settings();

void Reset_Scenario_State();
void Write_Scenario_State(TWriter& writer);
void Read_Scenario_State(TReader& reader);
// After a game was read: reloads the running scenario and reopens its
// tutorial window, or frees every scenario file and resets the state.
void Restore_Scenario_After_Load();
// Opens the tutorial window at Tutorial_Page when a scenario with pages runs
// and the page is not 0.
void Show_Tutorial_If_Active();
// Opens the tutorial window when a page is due for the current player in
// the current turn.
void Show_Tutorial_If_Due();
// Closes the tutorial window when it is open, else Show_Tutorial_If_Active.
void Toggle_Tutorial();

class TScenario_Settings_File_Loader : public TData_File_Loader {
 public:
  using TData_File_Loader::TData_File_Loader;

 protected:
  void Read_Record(int record_number) override;
};
