/*
 * Holds the planet surface types of a data file and answers questions about them by number or
 * name. A load puts a new table in the global pointer and lends it to the loader, whose
 * Read_Record appends each named type. The lookups go through Get, apart from Find_By_Name, which
 * scans the list itself.
 */
#include "gamedata/Datafile_PlanetPhysicalTypes.h"

#include "core/GameStringUtilities.h"
#include "core/Path_Settings.h"
#include "gamedata/Datafile_TechArea.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/GeneralReports.h"

std::unique_ptr<TPlanet_Physical_Types> Planet_Physical_Types;

const TPlanet_Physical_Type_Rec* TPlanet_Physical_Types::Get(int n) const {
  // Numbers start at 1 but the vector at 0: with three types, Get(3) reads element 2 and Get(4)
  // gives null. The pointer is valid until a type is added or the table is replaced.
  return n >= 1 && n <= Count() ? &m_types[static_cast<std::size_t>(n) - 1] : nullptr;
}

std::string TPlanet_Physical_Types::Get_Name(int n) const {
  const TPlanet_Physical_Type_Rec* type = Get(n);
  return type ? type->Name : std::string();
}

std::uint16_t TPlanet_Physical_Types::Get_Icon_Number(int n) const {
  const TPlanet_Physical_Type_Rec* type = Get(n);
  return type ? type->Icon_Number : 0;
}

int TPlanet_Physical_Types::Find_By_Name(const std::string& name) const {
  int found = 0;
  // The scan goes on after a match, which is how a later duplicate wins over an earlier one.
  for (int n = 1; n <= Count(); ++n)
    if (Compare_Text_No_Case(m_types[static_cast<std::size_t>(n) - 1].Name, name) == 0) found = n;
  return found;
}

int TPlanet_Physical_Types::Get_Tech_Area(int n) const {
  const TPlanet_Physical_Type_Rec* type = Get(n);
  // Only the name of the tech area is stored and it is looked up on each call, so the tech areas
  // must be loaded by the time of the question, not before the types.
  return type ? Find_Tech_Area(type->Tech_Area_Name) : 0;
}

TPlanet_Physical_Types_Data_File_Loader::TPlanet_Physical_Types_Data_File_Loader(
    std::string file_name, TPlanet_Physical_Types& types)
    : TData_File_Loader(std::move(file_name)), f_types(types) {}

void TPlanet_Physical_Types_Data_File_Loader::Read_Record(int) {
  TPlanet_Physical_Type_Rec type;
  std::string value;
  Get_Field(Sec::Datafile_PlanetPhysicalTypes, 2, value);
  type.Name = Value_To_String(value);
  Set_Record_Name(type.Name);
  Get_Field(Sec::Datafile_PlanetPhysicalTypes, 3, value);
  type.Second_Text = Value_To_String(value);
  Get_Field(Sec::Datafile_PlanetPhysicalTypes, 4, value);
  type.Icon_Number = Value_To_Word(value);
  Get_Field(Sec::Datafile_PlanetPhysicalTypes, 5, value);
  type.Tech_Area_Name = Value_To_String(value);
  // A nameless record is left out and later types move up: if record 2 has no name, record 3
  // becomes type 2.
  if (!type.Name.empty()) f_types.Add(std::move(type));
}

bool Load_Planet_Physical_Types_File(const std::string& path, std::vector<std::string>* errors) {
  // The old table is gone before the file is read, so a failed load leaves only the types read up
  // to then and pointers from Get no longer hold.
  Planet_Physical_Types = std::make_unique<TPlanet_Physical_Types>();
  TPlanet_Physical_Types_Data_File_Loader loader(path, *Planet_Physical_Types);
  loader.Load();
  if (errors) *errors = loader.Get_Error_List();
  if (loader.Get_Error_List().empty()) return true;
  Show_Data_File_Errors(
      loader.Get_Error_List(),
      Main_Strings ? Main_Strings->Get_Text(Sec::Datafile_PlanetPhysicalTypes, 1) : std::string(),
      path);
  return false;
}

bool Load_Planet_Physical_Types() {
  return Load_Planet_Physical_Types_File(
      Path_Settings ? Path_Settings->Get_Planet_Physical_Types_File() : std::string());
}

void Free_Planet_Physical_Types() {
  Planet_Physical_Types.reset();
}
