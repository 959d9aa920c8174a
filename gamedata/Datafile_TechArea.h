#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rules/Datafile_Base_Loader.h"
#include "rules/Datafile_Requirements.h"

// Shows the error lines of a data file under a title and the file's path.
using TData_File_Error_Display = void (*)(const std::vector<std::string>& errors,
                                          const std::string& title, const std::string& path);

// One field of research ("TechAreas.txt").
class TTech_Area {
 public:
  TTech_Area();

  std::uint16_t Number = 0;
  std::string Name;
  std::string Group;
  std::string Description;
  std::uint16_t Picture_Number = 0;
  std::uint16_t Highest_Level = 0;
  std::int32_t Cost_Base = 0;
  std::uint16_t Starting_Level = 0;
  bool Needs_Game_Option = false;
  bool No_Transfer = false;
  TRequirements Requirements;

  std::int32_t Get_Checksum() const;
};

// Areas 1..Tech_Area_Count; index 0 stays empty.
extern std::vector<std::unique_ptr<TTech_Area>> Tech_Areas;
extern int Tech_Area_Count;

// Frees the old areas and loads "TechAreas.txt"; with errors hands them to
// the display (when one is given) and answers false. Either way every area
// is then allowed in the game options.
bool Load_Tech_Areas(TData_File_Error_Display display);
bool Load_Tech_Areas_File(const std::string& path, TData_File_Error_Display display,
                          std::vector<std::string>* errors = nullptr);
void Free_Tech_Areas();
// nullptr outside 1..count.
TTech_Area* Get_Tech_Area(int number);
// The number of the last area of that name (letter case ignored); 0 none.
int Find_Tech_Area(const std::string& name);
// Every area name once, sorted; the list is cleared first.
void List_Tech_Area_Names(std::vector<std::string>& list);
// Puts every area name on the game options' list of allowed areas (when the
// game options exist); each load of the areas does it.
void Fill_Allowed_Tech_Areas();
std::int32_t Get_Tech_Area_Levels_Total();

class TGame_Tech_Data_File_Loader : public TData_File_Loader {
 public:
  using TData_File_Loader::TData_File_Loader;

 protected:
  void Read_Record(int record_number) override;
};
