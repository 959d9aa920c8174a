/*
 * Fills the global atmosphere table from a data file and answers questions about it by number or
 * name. Load_Atmosphere_Types_File puts a new empty table in place and hands it by reference to
 * the loader, whose Read_Record appends the atmosphere and turns its planet-type list into name
 * pairs. Is_Possible_On_Physical_Type later searches those pairs. Building the pairs and querying
 * them both use Planet_Physical_Types; without it no pairs are made and the query answers false.
 */
#include "gamedata/Datafile_AtmosphereTypes.h"

#include "core/GameStringUtilities.h"
#include "core/Path_Settings.h"
#include "gamedata/Datafile_PlanetPhysicalTypes.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/GeneralReports.h"

std::unique_ptr<TAtmosphere_Types> Atmosphere_Types;

namespace {

std::string Atmosphere_Text(int entry) {
  return Main_Strings ? Main_Strings->Get_Text(Sec::Datafile_AtmosphereTypes, entry)
                      : std::string();
}

}  // namespace

void TAtmosphere_Types::Add_Pair(const std::string& atmosphere, const std::string& physical_type) {
  m_pairs.emplace_back(Lower_Case_Text(atmosphere), Lower_Case_Text(physical_type));
}

const TAtmosphere_Type_Rec* TAtmosphere_Types::Get(int n) const {
  return n >= 1 && n <= Count() ? &m_types[static_cast<std::size_t>(n) - 1] : nullptr;
}

std::string TAtmosphere_Types::Get_Name(int n) const {
  const TAtmosphere_Type_Rec* type = Get(n);
  return type ? type->Name : std::string();
}

std::uint16_t TAtmosphere_Types::Get_Icon_Number(int n) const {
  const TAtmosphere_Type_Rec* type = Get(n);
  return type ? type->Icon_Number : 0;
}

// The search does not stop at a match, so of two atmospheres with the same name the later one is
// returned; 0 means none.
int TAtmosphere_Types::Find_By_Name(const std::string& name) const {
  int found = 0;
  for (int n = 1; n <= Count(); ++n)
    if (Compare_Text_No_Case(m_types[static_cast<std::size_t>(n) - 1].Name, name) == 0) found = n;
  return found;
}

// The pairs hold names, so both numbers are turned into names first; a number without a name
// answers false.
bool TAtmosphere_Types::Is_Possible_On_Physical_Type(int atmosphere, int physical_type) const {
  const TAtmosphere_Type_Rec* type = Get(atmosphere);
  if (!type || !Planet_Physical_Types) return false;
  const std::string physical_name = Planet_Physical_Types->Get_Name(physical_type);
  if (physical_name.empty()) return false;
  for (const auto& [a, p] : m_pairs)
    if (Compare_Text_No_Case(a, type->Name) == 0 && Compare_Text_No_Case(p, physical_name) == 0)
      return true;
  return false;
}

TAtmosphere_Types_Data_File_Loader::TAtmosphere_Types_Data_File_Loader(std::string file_name,
                                                                       TAtmosphere_Types& types)
    : TData_File_Loader(std::move(file_name)), f_types(types) {}

void TAtmosphere_Types_Data_File_Loader::Read_Record(int) {
  TAtmosphere_Type_Rec type;
  std::string value;
  Get_Field(Sec::Datafile_AtmosphereTypes, 4, value);
  type.Name = Value_To_String(value);
  Set_Record_Name(type.Name);
  Get_Field(Sec::Datafile_AtmosphereTypes, 5, value);
  type.Second_Text = Value_To_String(value);
  Get_Field(Sec::Datafile_AtmosphereTypes, 6, value);
  type.Icon_Number = Value_To_Word(value);
  std::string planet_types;
  Get_Field(Sec::Datafile_AtmosphereTypes, 7, planet_types);
  // A record without a name is dropped together with its planet types, and the next named record
  // takes the number it would have had.
  if (type.Name.empty()) return;
  // Copied before the move below, which may leave type.Name empty.
  const std::string name = type.Name;
  f_types.Add(std::move(type));
  m_Add_Planet_Types(name, planet_types);
}

void TAtmosphere_Types_Data_File_Loader::m_Add_Planet_Types(const std::string& atmosphere,
                                                            const std::string& value) {
  const std::string text = Lower_Case_Text(Trim_Text(value));
  if (text.empty() || Compare_Text_No_Case(text, Atmosphere_Text(2)) == 0) return;
  if (!Planet_Physical_Types) return;
  const TPlanet_Physical_Types& physical = *Planet_Physical_Types;
  // The word in entry 3 stands for all physical types loaded at this moment, each stored as its
  // own pair.
  if (Compare_Text_No_Case(text, Atmosphere_Text(3)) == 0) {
    for (int n = 1; n <= physical.Count(); ++n) f_types.Add_Pair(atmosphere, physical.Get_Name(n));
    return;
  }
  std::size_t start = 0;
  // Splits at commas: "a, b" has size 4, gives "a" with start 2, then "b" with start 5, which ends
  // the loop. A part that matches no physical type adds no pair.
  while (start <= text.size()) {
    std::size_t comma = text.find(',', start);
    if (comma == std::string::npos) comma = text.size();
    const int found = physical.Find_By_Name(Trim_Text(text.substr(start, comma - start)));
    if (found > 0) f_types.Add_Pair(atmosphere, physical.Get_Name(found));
    start = comma + 1;
  }
}

bool Load_Atmosphere_Types_File(const std::string& path, std::vector<std::string>* errors) {
  // The old table is destroyed here, so pointers obtained from its Get end with it, and the
  // loader's reference needs the new table to stay in place until Load returns.
  Atmosphere_Types = std::make_unique<TAtmosphere_Types>();
  TAtmosphere_Types_Data_File_Loader loader(path, *Atmosphere_Types);
  loader.Load();
  if (errors) *errors = loader.Get_Error_List();
  if (loader.Get_Error_List().empty()) return true;
  Show_Data_File_Errors(loader.Get_Error_List(), Atmosphere_Text(1), path);
  return false;
}

bool Load_Atmosphere_Types() {
  return Load_Atmosphere_Types_File(Path_Settings ? Path_Settings->Get_Atmosphere_Types_File()
                                                  : std::string());
}

void Free_Atmosphere_Types() {
  Atmosphere_Types.reset();
}
