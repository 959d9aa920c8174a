/*
 * Fills a global table of government types from a data file and looks them up by number or by
 * name. A load empties the table, then runs the loader, whose Read_Record creates the entry for
 * its record number and fills it field by field. Government_Types and Government_Type_Count are
 * passed to the table helpers as a pair, so code that changes one has to keep the other in step.
 */
#include "gamedata/Datafile_GovernmentTypes.h"

#include "core/Global.h"
#include "core/Path_Settings.h"
#include "gamedata/Datafile_Record_Table.h"

std::vector<std::unique_ptr<TGovernment_Type>> Government_Types(1);
int Government_Type_Count = 0;

// Requirements gets a reference made from this object's address. The table holds its records by
// unique_ptr, so that address stays the same when the vector grows.
TGovernment_Type::TGovernment_Type()
    : Requirements(TFormula_Object_Ref(this), Formula_Slot::Government_Type),
      Abilities(Ability_Owner::Government_Type) {}

// The sum is built unsigned because overflow wraps there, while in signed arithmetic it would be
// undefined.
std::int32_t TGovernment_Type::Get_Checksum() const {
  std::uint32_t sum = static_cast<std::uint32_t>(Text_Checksum(Name));
  sum += static_cast<std::uint32_t>(Text_Checksum(Description));
  sum += Value;
  sum += static_cast<std::uint32_t>(Text_Checksum(Second_Text));
  sum += static_cast<std::uint32_t>(Requirements.Get_Checksum());
  sum += static_cast<std::uint32_t>(Abilities.Get_Checksum());
  return static_cast<std::int32_t>(sum);
}

void TGovernment_Type_File_Loader::Read_Record(int n) {
  TGovernment_Type& type = Create_Table_Record(Government_Types, Government_Type_Count, n);
  std::string value;
  Get_Field(Sec::Datafile_GovernmentTypes, 2, value);
  type.Name = Value_To_String(value);
  Set_Record_Name(value);
  // From here on an absent field leaves the default of the record, such as 0 for Value.
  if (Get_Field(Sec::Datafile_GovernmentTypes, 3, value)) type.Description = Value_To_String(value);
  if (Get_Field(Sec::Datafile_GovernmentTypes, 4, value)) type.Value = Value_To_Word(value);
  if (Get_Field(Sec::Datafile_GovernmentTypes, 5, value)) type.Second_Text = Value_To_String(value);
  const TField_Callbacks callbacks = Get_Field_Callbacks();
  type.Requirements.Read_From_Record(callbacks, true);
  type.Abilities.Read_From_Record(0, 0, true, callbacks);
}

bool Load_Government_Types_File(const std::string& path, std::vector<std::string>* errors) {
  // The old types go before the new file is tried, so pointers from Get_Government_Type must not
  // be kept across a load.
  Free_Government_Types();
  return Run_Data_File_Loader<TGovernment_Type_File_Loader>(path, Sec::Datafile_GovernmentTypes, 1,
                                                            errors);
}

bool Load_Government_Types() {
  return Load_Government_Types_File(Path_Settings ? Path_Settings->Get_Government_Types_File()
                                                  : std::string());
}

void Free_Government_Types() {
  Clear_Table(Government_Types, Government_Type_Count);
}

TGovernment_Type* Get_Government_Type(int number) {
  return Get_Table_Record(Government_Types, Government_Type_Count, number);
}

int Find_Government_Type(const std::string& name) {
  return Find_Table_Record(Government_Types, Government_Type_Count, name);
}
