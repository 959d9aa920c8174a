/*
 * Keeps the happiness types in a table numbered from 1 and finds them by number or name. A load
 * empties the table, then each Read_Record call creates type n and fills it through keys taken
 * from the string table. The event keys come from a fixed map of event kind to string entry, which
 * the loader and Get_Happiness_Event_Key share.
 */
#include "gamedata/Datafile_Happiness.h"

#include "core/Path_Settings.h"
#include "gamedata/Datafile_Record_Table.h"

std::vector<std::unique_ptr<THappiness_Type>> Happiness_Types(1);
int Happiness_Type_Count = 0;

namespace {

// String-table entry of the key of each event kind.
constexpr std::array<int, Happiness_Event_Kind_Count + 1> Event_Key_Entries = {
    0, 1, 2, 3, 4, 5, 8, 10, 19, 20, 21, 22, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 6};

}  // namespace

// Largest_Fall is a signed lower bound, not a size: with a fall of -5 and a rise of 3, a total of
// -8 gives -5 and a total of 4 gives 3.
float THappiness_Type::Clamp_Change(float total) const {
  if (total < Largest_Fall) return Largest_Fall;
  if (total > Largest_Rise) return Largest_Rise;
  return total;
}

std::string Get_Happiness_Event_Key(int kind) {
  if (kind < 1 || kind > Happiness_Event_Kind_Count) return {};
  // Kinds and entries do not run in step: kind 6 uses entry 8, and kind 25 uses entry 6.
  return Section_Text(Sec::Datafile_Happiness, Event_Key_Entries[static_cast<std::size_t>(kind)]);
}

void THappiness_Types_File_Loader::Read_Record(int n) {
  THappiness_Type& type = Create_Table_Record(Happiness_Types, Happiness_Type_Count, n);
  type.Number = n;
  std::string value;
  Get_Field(Sec::Datafile_Happiness, 40, value);
  type.Name = Value_To_String(value);
  Set_Record_Name(value);
  if (Get_Field(Sec::Datafile_Happiness, 41, value)) type.Description = Value_To_String(value);
  if (Get_Field(Sec::Datafile_Happiness, 42, value)) type.Largest_Rise = Value_To_Single(value);
  if (Get_Field(Sec::Datafile_Happiness, 43, value)) type.Largest_Fall = Value_To_Single(value);
  // These keys are read as required, unlike the description and limits above; one that is not
  // found leaves its event value untouched.
  for (int kind = 1; kind <= Happiness_Event_Kind_Count; ++kind)
    if (Get_Field(Get_Happiness_Event_Key(kind), value, true))
      type.Event_Values[static_cast<std::size_t>(kind)] = Value_To_Single(value);
}

bool Load_Happiness_Types_File(const std::string& path, std::vector<std::string>* errors) {
  // Empties the table first, so types of an earlier load do not mix with the new ones.
  Free_Happiness_Types();
  return Run_Data_File_Loader<THappiness_Types_File_Loader>(path, Sec::Datafile_Happiness, 39,
                                                            errors);
}

bool Load_Happiness_Types() {
  return Load_Happiness_Types_File(Path_Settings ? Path_Settings->Get_Happiness_File()
                                                 : std::string());
}

void Free_Happiness_Types() {
  Clear_Table(Happiness_Types, Happiness_Type_Count);
}

THappiness_Type* Get_Happiness_Type(int number) {
  return Get_Table_Record(Happiness_Types, Happiness_Type_Count, number);
}

THappiness_Type* Find_Happiness_Type(const std::string& name) {
  const int found = Find_Table_Record(Happiness_Types, Happiness_Type_Count, name);
  return Get_Happiness_Type(found > 0 ? found : 1);
}
