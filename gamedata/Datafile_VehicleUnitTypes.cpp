/*
 * Keeps the list of unit types and publishes their names for the reading of ability amounts. The
 * loader appends a type for a named record and then sets its fields through lookups by name, not
 * by position. Types are numbered from 1, with 0 meaning none. Loading and freeing both publish
 * the names again, so the shared list follows the object.
 */
#include "gamedata/Datafile_VehicleUnitTypes.h"

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Path_Settings.h"
#include "gamedata/Datafile_Record_Table.h"
#include "rules/Abilities_Const.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/GeneralReports.h"

std::unique_ptr<TVehicle_Unit_Types> Vehicle_Unit_Types;

namespace {

std::string Unit_Types_Text(int entry) {
  return Main_Strings ? Main_Strings->Get_Text(Sec::Datafile_VehicleUnitTypes, entry)
                      : std::string();
}

// Ability amounts may name a unit type; they are read by the names loaded last.
void Share_Unit_Type_Names() {
  std::vector<std::string> names;
  // Without an object the loop does not run, and the empty list published below replaces the
  // former names.
  for (int n = 1; Vehicle_Unit_Types && n <= Vehicle_Unit_Types->Count(); ++n)
    names.push_back(Vehicle_Unit_Types->Get_Name(n));
  Set_Ability_Amount_Names(Ability_Name_List_Unit_Types, std::move(names));
}

}  // namespace

void TVehicle_Unit_Types::Add_Type(const std::string& name) {
  m_types.push_back({name});
}

int TVehicle_Unit_Types::Find_Type(const std::string& name) const {
  // Searching from the end matters to the loader when names repeat: the type just added is the one
  // found, so its fields do not land on an earlier namesake.
  for (int n = Count(); n >= 1; --n)
    if (Compare_Text_No_Case(m_types[n - 1].Name, name) == 0) return n;
  return 0;
}

// The pointer leads into the vector and may become invalid once Add_Type makes it grow, so the
// setters use it at once and do not keep it.
TVehicle_Unit_Types::TUnit_Type* TVehicle_Unit_Types::m_Find(const std::string& name) {
  const int n = Find_Type(name);
  return n == 0 ? nullptr : &m_types[n - 1];
}

void TVehicle_Unit_Types::Set_Capability(const std::string& name, int capability) {
  TUnit_Type* type = m_Find(name);
  if (type && capability >= 1 && capability <= Vehicle_Capability_Count)
    type->Capabilities[capability] = 1;
}

void TVehicle_Unit_Types::Set_Launch_Limit(const std::string& name, std::int32_t value) {
  if (TUnit_Type* type = m_Find(name)) type->Launch_Limit = value;
}

void TVehicle_Unit_Types::Set_Icon_Rectangle(const std::string& name,
                                             const TIcon_Rectangle& rectangle) {
  if (TUnit_Type* type = m_Find(name)) type->Icon = rectangle;
}

std::string TVehicle_Unit_Types::Get_Name(int n) const {
  return n >= 1 && n <= Count() ? m_types[n - 1].Name : std::string();
}

int TVehicle_Unit_Types::Get_Capability(int n, int capability) const {
  // Capability 0 passes this test, but Set_Capability refuses to set that slot, so the answer is 0
  // there as well. The array has 33 slots, for 0 to 32.
  if (n < 1 || n > Count() || capability < 0 || capability > Vehicle_Capability_Count) return 0;
  return m_types[n - 1].Capabilities[capability];
}

std::int32_t TVehicle_Unit_Types::Get_Launch_Limit(int n) const {
  return n >= 1 && n <= Count() ? m_types[n - 1].Launch_Limit : 0;
}

void TVehicle_Unit_Types::Get_Icon_Rectangle(int n, TIcon_Rectangle& rectangle) const {
  rectangle = n >= 1 && n <= Count() ? m_types[n - 1].Icon : TIcon_Rectangle{};
}

void TVehicle_Unit_Types_Data_File_Loader::Read_Record(int) {
  std::string value;
  // Stays empty when no type was added, which ends the record before its capabilities are read.
  std::string name;
  if (Get_Field(Sec::Datafile_VehicleUnitTypes, 2, value)) {
    Set_Record_Name(value);
    // A further type would not fit the byte of a vehicle type.
    if (m_types.Count() < Unit_Type_Maximum) {
      m_types.Add_Type(value);
      name = value;
    } else {
      Add_Invalid_Value_Error(value, Unit_Types_Text(2));
    }
  }
  // Entries 3 to 6 hold the corners; an absent one stays 0.
  TIcon_Rectangle rectangle{};
  for (int i = 0; i < 4; ++i)
    if (Get_Field(Sec::Datafile_VehicleUnitTypes, 3 + i, value))
      rectangle[i] = Value_To_Single(value);
  m_types.Set_Icon_Rectangle(name, rectangle);
  std::int32_t limit = 0;
  if (Get_Field(Sec::Datafile_VehicleUnitTypes, 7, value)) limit = Value_To_Integer(value);
  m_types.Set_Launch_Limit(name, limit);
  int count = 0;
  if (Get_Field(Sec::Datafile_VehicleUnitTypes, 8, value))
    count = Value_To_Count(*this, value, Unit_Types_Text(8));
  if (name.empty()) return;
  for (int i = 1; i <= count; ++i) {
    // The key is main string entry 10 with the text of entry 9 replaced by i, so a count of 3
    // tries the keys for 1, 2 and 3. An absent key is skipped without ending the loop.
    const std::string key =
        Replace_Placeholder(Unit_Types_Text(10), Unit_Types_Text(9), Int_To_Text(i));
    if (!Get_Field(key, value, true)) continue;
    const int capability = Enumeration_Value_Of(
        value, 1, Vehicle_Capability_Count, [](int32_t c) { return Vehicle_Capability_Name(c); });
    if (capability == 0)
      Add_Invalid_Value_Error(value, key);
    else
      m_types.Set_Capability(name, capability);
  }
}

bool Load_Vehicle_Unit_Types_File(const std::string& path, std::vector<std::string>* errors) {
  Free_Vehicle_Unit_Types();
  Vehicle_Unit_Types = std::make_unique<TVehicle_Unit_Types>();
  TVehicle_Unit_Types_Data_File_Loader loader(path, *Vehicle_Unit_Types);
  loader.Load();
  // Names are copied, so this must wait until the load has filled the object; it comes before the
  // error exit, so a partial list is shared too.
  Share_Unit_Type_Names();
  if (errors) *errors = loader.Get_Error_List();
  if (loader.Get_Error_List().empty()) return true;
  Show_Data_File_Errors(loader.Get_Error_List(), Unit_Types_Text(1), path);
  return false;
}

bool Load_Vehicle_Unit_Types() {
  return Load_Vehicle_Unit_Types_File(Path_Settings ? Path_Settings->Get_Vehicle_Unit_Types_File()
                                                    : std::string());
}

void Free_Vehicle_Unit_Types() {
  Vehicle_Unit_Types.reset();
  Share_Unit_Type_Names();
}
