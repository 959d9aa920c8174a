/*
 * Holds the research areas in one global table and fills it from a data file. A load empties the
 * table, has the loader store record n at index n, rebuilds the game options' list of allowed
 * names and then reports errors. The lookups and the level total dereference slots 1 to
 * Tech_Area_Count directly, so records must arrive numbered 1, 2, 3 without gaps. The table owns
 * the areas, and pointers handed out end with the next load.
 */
#include "gamedata/Datafile_TechArea.h"

#include <algorithm>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Path_Settings.h"
#include "rules/Datafile_Main_Strings.h"
#include "turn/GameOptions.h"

std::vector<std::unique_ptr<TTech_Area>> Tech_Areas(1);
int Tech_Area_Count = 0;

namespace {

std::string Tech_Text(int entry) {
  return Main_Strings ? Main_Strings->Get_Text(Sec::Datafile_TechArea, entry) : std::string();
}

// A level outside 0..65535 ends the load.
std::uint16_t Level_Value(const std::string& value) {
  const std::int32_t n = Value_To_Integer(value);
  // Checked before the cast, because 65536 would otherwise be stored as 0 and -1 as 65535.
  if (n < 0 || n > 65535) throw EConvert_Error(value);
  return static_cast<std::uint16_t>(n);
}

}  // namespace

// Requirements is given a reference to this very area, so an area must keep its address. The table
// owns areas through unique_ptr, so growing it moves pointers and not areas.
TTech_Area::TTech_Area() : Requirements(TFormula_Object_Ref(this), Formula_Slot::Tech_Area) {}

std::int32_t TTech_Area::Get_Checksum() const {
  // Unsigned addition wraps on overflow, where signed addition would be undefined; the total
  // becomes signed again at the end.
  std::uint32_t sum = Number;
  for (const std::string* text : {&Name, &Group, &Description})
    sum += static_cast<std::uint32_t>(Text_Checksum(*text));
  sum += Picture_Number;
  sum += Highest_Level;
  sum += static_cast<std::uint32_t>(Cost_Base);
  sum += Starting_Level;
  sum += static_cast<std::uint32_t>(Boolean_To_Integer(Needs_Game_Option));
  sum += static_cast<std::uint32_t>(Boolean_To_Integer(No_Transfer));
  sum += static_cast<std::uint32_t>(Requirements.Get_Checksum());
  return static_cast<std::int32_t>(sum);
}

void TGame_Tech_Data_File_Loader::Read_Record(int n) {
  if (static_cast<int>(Tech_Areas.size()) <= n) Tech_Areas.resize(static_cast<std::size_t>(n) + 1);
  Tech_Areas[n] = std::make_unique<TTech_Area>();
  // The area counts from here on, so one whose level throws below stays in the table with the
  // fields read so far.
  Tech_Area_Count = n;
  TTech_Area& area = *Tech_Areas[n];
  area.Number = static_cast<std::uint16_t>(n);
  std::string value;
  Get_Field(Sec::Datafile_TechArea, 4, value);
  area.Name = Value_To_String(value);
  Set_Record_Name(value);
  if (Get_Field(Sec::Datafile_TechArea, 5, value)) area.Group = Value_To_String(value);
  if (Get_Field(Sec::Datafile_TechArea, 7, value)) area.Description = Value_To_String(value);
  if (Get_Field(Sec::Datafile_TechArea, 8, value)) area.Picture_Number = Value_To_Word(value);
  if (Get_Field(Sec::Datafile_TechArea, 9, value)) area.Highest_Level = Level_Value(value);
  if (Get_Field(Sec::Datafile_TechArea, 10, value)) area.Cost_Base = Value_To_Integer(value);
  if (Get_Field(Sec::Datafile_TechArea, 11, value)) area.Starting_Level = Level_Value(value);
  if (Get_Field(Sec::Datafile_TechArea, 12, value))
    area.Needs_Game_Option = Value_To_Boolean(value);
  if (Get_Field(Sec::Datafile_TechArea, 13, value)) area.No_Transfer = Value_To_Boolean(value);
  area.Requirements.Read_From_Record(Get_Field_Callbacks(), true);
}

bool Load_Tech_Areas_File(const std::string& path, TData_File_Error_Display display,
                          std::vector<std::string>* errors) {
  Free_Tech_Areas();
  TGame_Tech_Data_File_Loader loader(path);
  loader.Load();
  // Must follow Load, since it copies names from the filled table, and comes before the error exit
  // so that a partial load also refreshes the list.
  Fill_Allowed_Tech_Areas();
  if (errors) *errors = loader.Get_Error_List();
  if (loader.Get_Error_List().empty()) return true;
  if (display) display(loader.Get_Error_List(), Tech_Text(1), path);
  return false;
}

bool Load_Tech_Areas(TData_File_Error_Display display) {
  return Load_Tech_Areas_File(Path_Settings ? Path_Settings->Get_Tech_Areas_File() : std::string(),
                              display);
}

void Free_Tech_Areas() {
  Tech_Areas.clear();
  Tech_Areas.resize(1);
  Tech_Area_Count = 0;
}

TTech_Area* Get_Tech_Area(int number) {
  return number >= 1 && number <= Tech_Area_Count ? Tech_Areas[number].get() : nullptr;
}

int Find_Tech_Area(const std::string& name) {
  // There is no early exit: a later match replaces an earlier one, so equal names at 2 and 5 give
  // 5.
  int found = 0;
  for (int n = 1; n <= Tech_Area_Count; ++n)
    if (Compare_Text_No_Case(Tech_Areas[n]->Name, name) == 0) found = n;
  return found;
}

void List_Tech_Area_Names(std::vector<std::string>& list) {
  list.clear();
  for (int n = 1; n <= Tech_Area_Count; ++n) list.push_back(Tech_Areas[n]->Name);
  // The stable sort keeps names that differ just in letter case in table order, so with "Armor" at
  // 2 and "ARMOR" at 7 the spelling from 2 survives. std::unique drops adjacent repeats only,
  // hence the sort by the same comparison first.
  std::stable_sort(list.begin(), list.end(), [](const std::string& a, const std::string& b) {
    return Compare_Text_No_Case(a, b) < 0;
  });
  list.erase(std::unique(list.begin(), list.end(),
                         [](const std::string& a, const std::string& b) {
                           return Compare_Text_No_Case(a, b) == 0;
                         }),
             list.end());
}

void Fill_Allowed_Tech_Areas() {
  // The list is replaced, so a narrower selection made before is lost.
  if (Game_Options) List_Tech_Area_Names(Game_Options->f_allowed_tech_areas);
}

std::int32_t Get_Tech_Area_Levels_Total() {
  std::int32_t total = 0;
  for (int n = 1; n <= Tech_Area_Count; ++n) total += Tech_Areas[n]->Highest_Level;
  return total;
}
