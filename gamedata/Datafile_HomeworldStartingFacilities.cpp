/*
 * Reads which facilities a homeworld starts with and hands them out by start kind. Each record
 * names one start kind and a counted list of facility names; the loader turns each name into a
 * number through the caller's finder and stores it in two parallel lists. Only numbers are kept,
 * so the finder must know the facilities before the load begins. Records add up in the one shared
 * object, which every load replaces.
 */
#include "gamedata/Datafile_HomeworldStartingFacilities.h"

#include <utility>

#include "core/Global.h"
#include "core/Path_Settings.h"
#include "gamedata/Datafile_Record_Table.h"

std::unique_ptr<THomeworld_Starting_Facilities> Homeworld_Starting_Facilities;

namespace {

std::string Homeworld_Text(int entry) {
  return Section_Text(Sec::Datafile_HomeworldStartingFacilities, entry);
}

}  // namespace

// Both lists must grow together, because an entry is the pair found at the same index.
void THomeworld_Starting_Facilities::Add_Facility(int start_kind, std::int32_t facility_number) {
  Start_Kinds.Add(static_cast<std::uint16_t>(start_kind));
  Facility_Numbers.Add(facility_number);
}

void THomeworld_Starting_Facilities::Get_Facilities(int start_kind, TLongintList& list) const {
  list.Clear();
  // The lists count from 1. With kinds 1, 2, 1 and numbers 10, 20, 30, start kind 1 gives 10, 30;
  // repeated facilities stay repeated.
  for (int i = 1; i <= Start_Kinds.Count(); ++i)
    if (Start_Kinds.Get_Item(i) == start_kind) list.Add(Facility_Numbers.Get_Item(i));
}

THomeworld_Starting_Facilities_Data_File_Loader::THomeworld_Starting_Facilities_Data_File_Loader(
    std::string file_name, THomeworld_Starting_Facilities& facilities,
    TFacility_Finder find_facility)
    : TData_File_Loader(std::move(file_name)),
      f_facilities(facilities),
      f_find_facility(std::move(find_facility)) {}

// Answers 0 when the key is not found or its text matches neither kind; the second case also adds
// an error here.
int THomeworld_Starting_Facilities_Data_File_Loader::m_Read_Start_Kind() {
  std::string value;
  if (!Get_Field(Sec::Datafile_HomeworldStartingFacilities, 2, value)) return 0;
  const std::string kind = Value_To_String(value);
  Set_Record_Name(kind);
  if (Compare_Text_No_Case(kind, Homeworld_Text(3)) == 0) return Homeworld_Start_Ordinary;
  if (Compare_Text_No_Case(kind, Homeworld_Text(4)) == 0) return Homeworld_Start_All_Technology;
  Add_Invalid_Value_Error(value, Homeworld_Text(2));
  return 0;
}

void THomeworld_Starting_Facilities_Data_File_Loader::Read_Record(int) {
  const int start_kind = m_Read_Start_Kind();
  std::string value;
  // The percentage belongs to the whole object, not to a start kind, so the last record that gives
  // it wins.
  if (Get_Field(Sec::Datafile_HomeworldStartingFacilities, 8, value))
    f_facilities.Fill_Percent = Value_To_Word(value);
  int count = 0;
  if (Get_Field(Sec::Datafile_HomeworldStartingFacilities, 5, value))
    count = Value_To_Count(*this, value, Homeworld_Text(5));
  // A record without a usable start kind has had its percentage and count read by now, but adds no
  // facilities.
  if (start_kind == 0) return;
  for (int i = 1; i <= count; ++i) {
    // The item number replaces the placeholder, text 7, in the key template, text 6; items run
    // from 1 to count.
    const std::string key =
        Replace_Placeholder(Homeworld_Text(6), Homeworld_Text(7), std::to_string(i));
    if (!Get_Field(key, value, true)) continue;
    // Without a finder each name counts as unknown. An unknown name adds an error, and the loop
    // goes on with the next item.
    const std::int32_t facility = f_find_facility ? f_find_facility(Value_To_String(value)) : 0;
    if (facility == 0)
      Add_Invalid_Value_Error(value, key);
    else
      f_facilities.Add_Facility(start_kind, facility);
  }
}

bool Load_Homeworld_Starting_Facilities_File(const std::string& path,
                                             const TFacility_Finder& find_facility,
                                             std::vector<std::string>* errors) {
  // Made before the read, so the object exists even when the load reports errors, holding what was
  // accepted.
  Homeworld_Starting_Facilities = std::make_unique<THomeworld_Starting_Facilities>();
  return Run_Data_File_Loader<THomeworld_Starting_Facilities_Data_File_Loader>(
      path, Sec::Datafile_HomeworldStartingFacilities, 1, errors, *Homeworld_Starting_Facilities,
      find_facility);
}

bool Load_Homeworld_Starting_Facilities(const TFacility_Finder& find_facility) {
  return Load_Homeworld_Starting_Facilities_File(
      Path_Settings ? Path_Settings->Get_Homeworld_Starting_Facilities_File() : std::string(),
      find_facility);
}

void Free_Homeworld_Starting_Facilities() {
  Homeworld_Starting_Facilities.reset();
}
