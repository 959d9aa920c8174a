/*
 * Loads the settings of a prepared game, keeps the state of the running scenario and decides when
 * its tutorial window opens. Loading a scenario fills the settings here and the pages of
 * Datafile_ScenarioText from one base path. The state variables are written to and read from a
 * stream on their own. After such a read Restore_Scenario_After_Load has to run, because the
 * settings and pages are not part of that state and must come from their files again.
 */
#include "gamedata/Datafile_ScenarioSettings.h"

#include "core/Global.h"
#include "core/Host_Interface.h"
#include "core/Path_Settings.h"
#include "core/Value_Streams.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_ScenarioText.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/GeneralReports.h"

std::unique_ptr<TScenario_Settings> Scenario_Settings;
bool Scenario_Active = false;
bool Tutorial_Mode = false;
std::string Scenario_Path;
std::uint16_t Tutorial_Page = 1;

namespace {

std::string Scenario_Settings_Text(int entry) {
  return Main_Strings->Get_Text(Sec::Datafile_ScenarioSettings, entry);
}

}  // namespace

// Creates the settings object, so Scenario_Settings stays null when the file yields no record, and
// with several records the last one replaces those before it. An absent field keeps its default.
void TScenario_Settings_File_Loader::Read_Record(int) {
  Scenario_Settings = std::make_unique<TScenario_Settings>();
  TScenario_Settings& s = *Scenario_Settings;
  Set_Record_Name(Scenario_Settings_Text(2));
  const int section = Sec::Datafile_ScenarioSettings;
  std::string value;
  if (Get_Field(section, 3, value)) s.Scenario_Value_3 = value;
  if (Get_Field(section, 4, value)) s.Scenario_Value_4 = value;
  if (Get_Field(section, 5, value)) s.Scenario_Game_File = value;
  if (Get_Field(section, 6, value)) s.Use_Fixed_Seed = Value_To_Boolean(value);
  if (Get_Field(section, 7, value)) s.Random_Seed = Value_To_Integer(value);
  if (Get_Field(section, 8, value)) s.Tutorial_Start_Name = value;
}

bool Load_Scenario_Settings(const std::string& path) {
  const std::string file = Scenario_File_Path(path);
  Free_Scenario_Settings();
  TScenario_Settings_File_Loader loader(file);
  loader.Load();
  if (loader.Get_Error_List().empty()) return true;
  Show_Data_File_Errors(loader.Get_Error_List(), Scenario_Settings_Text(1), path);
  return false;
}

bool Load_Scenario(const std::string& base_path) {
  // Both results are stored before they are combined. With the two calls inside one && a failed
  // settings file would keep the texts from being read and their errors from being shown.
  const bool settings =
      Load_Scenario_Settings(base_path + TPath_Settings::Get_Settings_File_Suffix());
  const bool texts =
      Load_Scenario_Text(base_path + TPath_Settings::Get_Scenario_Text_File_Suffix());
  return settings && texts;
}

void Free_Scenario_Settings() {
  Scenario_Settings.reset();
}

void Reset_Scenario_State() {
  Scenario_Active = false;
  Tutorial_Mode = false;
  Scenario_Path.clear();
  Tutorial_Page = 1;
}

// Read_Scenario_State takes the values back in this order and with these types, so the two must
// change together.
void Write_Scenario_State(TWriter& writer) {
  Stream_Write_Boolean(writer, Scenario_Active);
  Stream_Write_Boolean(writer, Tutorial_Mode);
  Stream_Write_Text(writer, Scenario_Path);
  Stream_Write_Word(writer, Tutorial_Page);
}

void Read_Scenario_State(TReader& reader) {
  Scenario_Active = Stream_Read_Boolean(reader);
  Tutorial_Mode = Stream_Read_Boolean(reader);
  Scenario_Path = Stream_Read_Text(reader);
  Tutorial_Page = Stream_Read_Word(reader);
}

void Restore_Scenario_After_Load() {
  if (Scenario_Active) {
    Load_Scenario(Scenario_Path);
    Show_Tutorial_If_Active();
    return;
  }
  Free_Scenario_Settings();
  Free_Scenario_Texts();
  Reset_Scenario_State();
}

void Show_Tutorial_If_Active() {
  if (Scenario_Active && Scenario_Text_Count > 0 && Tutorial_Page != 0)
    Host().Show_Tutorial_Window(Tutorial_Page);
}

void Show_Tutorial_If_Due() {
  if (!Scenario_Active || Scenario_Text_Count == 0) return;
  // Pages count turns from the start date: with start 100 and current date 105, pages of turn 5
  // are due. Without game settings the start counts as 0.
  const int32_t start_date = Game_Settings ? Game_Settings->Start_Date : 0;
  const int32_t page =
      Find_Due_Scenario_Page(Current_Game_Date - start_date, Current_Empire_Number);
  if (page == 0) return;
  // Stored before the window opens, so that a later Toggle_Tutorial reopens this page.
  Tutorial_Page = static_cast<std::uint16_t>(page);
  Host().Show_Tutorial_Window(page);
}

void Toggle_Tutorial() {
  if (!Host().Close_Tutorial_Window()) Show_Tutorial_If_Active();
}
