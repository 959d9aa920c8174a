/*
 * Loads racial traits into a global table and finds them by number or name. The load functions
 * clear the table, then Read_Record creates each trait and lets its requirements and abilities
 * read their own fields from the same record. Creating, clearing and looking up records is left to
 * shared table helpers, which take the vector and its count together.
 */
#include "gamedata/Datafile_RacialTraits.h"

#include "core/Global.h"
#include "core/Path_Settings.h"
#include "gamedata/Datafile_Record_Table.h"

std::vector<std::unique_ptr<TRacial_Trait>> Racial_Traits(1);
int Racial_Trait_Count = 0;

// The requirements are given a reference to this very trait. The table holds traits by unique_ptr,
// so their addresses stay the same when the vector grows.
TRacial_Trait::TRacial_Trait()
    : Abilities(Ability_Owner::Racial_Trait),
      Requirements(TFormula_Object_Ref(this), Formula_Slot::Racial_Trait) {}

std::int32_t TRacial_Trait::Get_Checksum() const {
  // An unsigned sum that may wrap round. The trait's number is not part of it, so moving a trait
  // within the table leaves its own checksum unchanged.
  std::uint32_t sum = static_cast<std::uint32_t>(Text_Checksum(Name));
  sum += Value;
  sum += static_cast<std::uint32_t>(Cost);
  sum += static_cast<std::uint32_t>(Requirements.Get_Checksum());
  sum += static_cast<std::uint32_t>(Abilities.Get_Checksum());
  return static_cast<std::int32_t>(sum);
}

void TRacial_Trait_Data_File_Loader::Read_Record(int n) {
  std::string name;
  // Read before the limit is tested, so that the error for a refused record can show its name.
  Get_Field(Sec::Datafile_RacialTraits, 2, name);
  Set_Record_Name(name);
  if (n > Racial_Trait_Maximum) {
    Add_Invalid_Value_Error_With_Detail(name, Section_Text(Sec::Datafile_RacialTraits, 2),
                                        Section_Text(Sec::Lists_ByteList, 1));
    // Leaves before a trait is created: record 256 is reported and neither the table nor the count
    // changes.
    return;
  }
  TRacial_Trait& trait = Create_Table_Record(Racial_Traits, Racial_Trait_Count, n);
  trait.Name = Value_To_String(name);
  std::string value;
  if (Get_Field(Sec::Datafile_RacialTraits, 3, value)) trait.Value = Value_To_Word(value);
  if (Get_Field(Sec::Datafile_RacialTraits, 4, value)) trait.Cost = Value_To_Integer(value);
  // The callbacks give both parts access to the fields of the record being read, so they are used
  // here, while it is current.
  const TField_Callbacks callbacks = Get_Field_Callbacks();
  trait.Requirements.Read_From_Record(callbacks, true);
  trait.Abilities.Read_From_Record(0, 0, true, callbacks);
}

bool Load_Racial_Traits_File(const std::string& path, std::vector<std::string>* errors) {
  Free_Racial_Traits();
  return Run_Data_File_Loader<TRacial_Trait_Data_File_Loader>(path, Sec::Datafile_RacialTraits, 1,
                                                              errors);
}

bool Load_Racial_Traits() {
  return Load_Racial_Traits_File(Path_Settings ? Path_Settings->Get_Racial_Traits_File()
                                               : std::string());
}

void Free_Racial_Traits() {
  Clear_Table(Racial_Traits, Racial_Trait_Count);
}

TRacial_Trait* Get_Racial_Trait(int number) {
  return Get_Table_Record(Racial_Traits, Racial_Trait_Count, number);
}

int Find_Racial_Trait(const std::string& name) {
  return Find_Table_Record(Racial_Traits, Racial_Trait_Count, name);
}

int Find_First_Racial_Trait(const std::string& name) {
  // Stops at the first match, unlike Find_Racial_Trait: with the same name at 3 and 7 this gives 3
  // and the other 7.
  for (int n = 1; n <= Racial_Trait_Count; ++n)
    if (const TRacial_Trait* trait = Get_Racial_Trait(n);
        trait && Compare_Text_No_Case(trait->Name, name) == 0)
      return n;
  return 0;
}
