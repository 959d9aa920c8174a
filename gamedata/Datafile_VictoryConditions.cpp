/*
 * Fills a global table of victory conditions from a data file and finds records in it by number or
 * by name. A load empties the table first; the loader then has Read_Record create one record at a
 * time, set its name and let its requirements read themselves through the loader's field
 * callbacks. The vector and its count go to the table helpers as a pair.
 */
#include "gamedata/Datafile_VictoryConditions.h"

#include "core/Path_Settings.h"
#include "gamedata/Datafile_Record_Table.h"

std::vector<std::unique_ptr<TVictory_Condition>> Victory_Conditions(1);
int Victory_Condition_Count = 0;

// The requirements are built with this object's address. The table holds records by unique_ptr, so
// that address stays the same when the vector grows.
TVictory_Condition::TVictory_Condition()
    : Requirements(TFormula_Object_Ref(this), Formula_Slot::Victory_Condition) {}

void TVictory_Condition_Data_File_Loader::Read_Record(int n) {
  TVictory_Condition& condition =
      Create_Table_Record(Victory_Conditions, Victory_Condition_Count, n);
  std::string value;
  Get_Field(Sec::Datafile_VictoryConditions, 2, value);
  condition.Name = Value_To_String(value);
  Set_Record_Name(value);
  condition.Requirements.Read_From_Record(Get_Field_Callbacks(), true);
}

bool Load_Victory_Conditions_File(const std::string& path, std::vector<std::string>* errors) {
  Free_Victory_Conditions();
  return Run_Data_File_Loader<TVictory_Condition_Data_File_Loader>(
      path, Sec::Datafile_VictoryConditions, 1, errors);
}

bool Load_Victory_Conditions() {
  // Without path settings the load still runs, with an empty path, so the earlier conditions are
  // dropped all the same.
  return Load_Victory_Conditions_File(Path_Settings ? Path_Settings->Get_Victory_Conditions_File()
                                                    : std::string());
}

void Free_Victory_Conditions() {
  Clear_Table(Victory_Conditions, Victory_Condition_Count);
}

TVictory_Condition* Get_Victory_Condition(int number) {
  return Get_Table_Record(Victory_Conditions, Victory_Condition_Count, number);
}

int Find_Victory_Condition(const std::string& name) {
  return Find_Table_Record(Victory_Conditions, Victory_Condition_Count, name);
}
