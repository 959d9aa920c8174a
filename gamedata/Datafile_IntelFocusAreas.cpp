/*
 * Holds the intelligence focus areas in a table numbered from 1 and looks them up by number or
 * name. A load clears the table, then each Read_Record call creates area n and fills in its texts.
 * The vector and its count are shared state that must agree, as the name search trusts the count.
 */
#include "gamedata/Datafile_IntelFocusAreas.h"

#include "core/GameStringUtilities.h"
#include "core/Path_Settings.h"
#include "gamedata/Datafile_Record_Table.h"

std::vector<std::unique_ptr<TIntel_Focus_Area>> Intel_Focus_Areas(1);
int Intel_Focus_Area_Count = 0;

void TIntel_Focus_Area_Data_File_Loader::Read_Record(int n) {
  TIntel_Focus_Area& area = Create_Table_Record(Intel_Focus_Areas, Intel_Focus_Area_Count, n);
  std::string value;
  Get_Field(Sec::Datafile_IntelFocusAreas, 2, value);
  area.Name = Value_To_String(value);
  Set_Record_Name(value);
  if (Get_Field(Sec::Datafile_IntelFocusAreas, 3, value)) area.Description = Value_To_String(value);
}

bool Load_Intel_Focus_Areas_File(const std::string& path, std::vector<std::string>* errors) {
  Free_Intel_Focus_Areas();
  return Run_Data_File_Loader<TIntel_Focus_Area_Data_File_Loader>(
      path, Sec::Datafile_IntelFocusAreas, 1, errors);
}

bool Load_Intel_Focus_Areas() {
  return Load_Intel_Focus_Areas_File(Path_Settings ? Path_Settings->Get_Intel_Focus_Areas_File()
                                                   : std::string());
}

void Free_Intel_Focus_Areas() {
  Clear_Table(Intel_Focus_Areas, Intel_Focus_Area_Count);
}

TIntel_Focus_Area* Get_Intel_Focus_Area(int number) {
  return Get_Table_Record(Intel_Focus_Areas, Intel_Focus_Area_Count, number);
}

int Find_Intel_Focus_Area(const std::string& name, bool ignore_case) {
  // The search runs to the end instead of stopping at a match, so a later duplicate wins: for
  // names A, B, A, looking for A gives 3.
  int found = 0;
  for (int n = 1; n <= Intel_Focus_Area_Count; ++n) {
    const std::string& area = Intel_Focus_Areas[static_cast<std::size_t>(n)]->Name;
    if (ignore_case ? Compare_Text_No_Case(area, name) == 0 : area == name) found = n;
  }
  return found;
}
