/*
 * Keeps the society types in a numbered global table and fills it from a data file. A load frees
 * the old types, then the loader creates each record in the table and reads its fields straight
 * into it. Growing, clearing and searching are left to the shared record table helpers, which work
 * on the vector and its count together.
 */
#include "gamedata/Datafile_Societies.h"

#include "core/Global.h"
#include "core/Path_Settings.h"
#include "gamedata/Datafile_Record_Table.h"

std::vector<std::unique_ptr<TSociety_Type>> Society_Types(1);
int Society_Type_Count = 0;

// Requirements is given a reference built from this object's address. That address holds while the
// table grows, because the vector moves only the pointers and not the objects.
TSociety_Type::TSociety_Type()
    : Requirements(TFormula_Object_Ref(this), Formula_Slot::Society_Type),
      Abilities(Ability_Owner::Society_Type) {}

std::int32_t TSociety_Type::Get_Checksum() const {
  std::uint32_t sum = static_cast<std::uint32_t>(Text_Checksum(Name));
  sum += static_cast<std::uint32_t>(Text_Checksum(Description));
  sum += static_cast<std::uint32_t>(Requirements.Get_Checksum());
  sum += static_cast<std::uint32_t>(Abilities.Get_Checksum());
  return static_cast<std::int32_t>(sum);
}

void TSociety_Type_File_Loader::Read_Record(int n) {
  TSociety_Type& type = Create_Table_Record(Society_Types, Society_Type_Count, n);
  std::string value;
  // The result is not tested, so the name is assigned in either case, while Description keeps its
  // empty default if its field is not read.
  Get_Field(Sec::Datafile_Societies, 2, value);
  type.Name = Value_To_String(value);
  Set_Record_Name(value);
  if (Get_Field(Sec::Datafile_Societies, 3, value)) type.Description = Value_To_String(value);
  const TField_Callbacks callbacks = Get_Field_Callbacks();
  type.Requirements.Read_From_Record(callbacks, true);
  type.Abilities.Read_From_Record(0, 0, true, callbacks);
}

bool Load_Society_Types_File(const std::string& path, std::vector<std::string>* errors) {
  Free_Society_Types();
  return Run_Data_File_Loader<TSociety_Type_File_Loader>(path, Sec::Datafile_Societies, 1, errors);
}

bool Load_Society_Types() {
  return Load_Society_Types_File(Path_Settings ? Path_Settings->Get_Society_Types_File()
                                               : std::string());
}

void Free_Society_Types() {
  Clear_Table(Society_Types, Society_Type_Count);
}

TSociety_Type* Get_Society_Type(int number) {
  return Get_Table_Record(Society_Types, Society_Type_Count, number);
}

int Find_Society_Type(const std::string& name) {
  return Find_Table_Record(Society_Types, Society_Type_Count, name);
}
