#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rules/Datafile_Base_Loader.h"

// One page of a scenario's texts: the tutorial window shows it in its turn,
// to its players, at its place on the screen.
class TScenario_Text {
 public:
  std::uint16_t Page_Number = 0;
  std::uint16_t Chapter = 0;
  std::uint16_t Chapter_Page = 0;
  std::uint16_t Turn = 0;  // due at the start date plus this many turns
  std::string Players;     // comma-separated player numbers
  std::string Title;
  std::vector<std::string> Lines;  // line i at index i - 1
  std::string Portrait;
  // 1 bottom left, 2 bottom right, 3 top left, 4 top right, 5 bottom centre,
  // 6 top centre, 7 middle left, 8 middle right; 0 leaves the window where it is.
  std::int32_t Placement = 0;

  // True when the player's number is one of the whole numbers of Players.
  bool Is_For_Player(int32_t player) const;
};

// Pages 1..count; index 0 stays empty.
extern std::vector<std::unique_ptr<TScenario_Text>> Scenario_Texts;
extern std::int32_t Scenario_Text_Count;

// The page, or none outside 1..count.
TScenario_Text* Get_Scenario_Text(int32_t page);
// Line i of the page; empty when either does not exist.
std::string Get_Scenario_Line(int32_t page, int32_t i);
// The first page due in the given turn (counted from the start date) for the
// player; 0 when none.
int32_t Find_Due_Scenario_Page(int32_t turn, int32_t player);

// Frees the pages and reads the file (when the path does not exist, the file
// of that name in the scenarios folder); errors are shown under the file's
// title with the path given and make the answer false.
bool Load_Scenario_Text(const std::string& path);
void Free_Scenario_Texts();

class TScenario_Text_File_Loader : public TData_File_Loader {
 public:
  using TData_File_Loader::TData_File_Loader;

 protected:
  void Read_Record(int record_number) override;

 private:
  std::int32_t m_Read_Placement();
};

// The path a scenario file is read from: the given one (lower case) when it
// exists, else the scenarios folder with the given file name.
std::string Scenario_File_Path(const std::string& path);
