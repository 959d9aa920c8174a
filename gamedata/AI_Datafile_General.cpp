/*
 * Reads an empire's general settings from a data file into one global object, which serves later
 * requests for the same path. Load_AI_General_Settings frees the old object when the path differs
 * and runs the loader, whose Read_Record builds the new one field by field. Planet, atmosphere,
 * government and society names are turned into numbers through their type tables, so those tables
 * have to be filled before a load.
 */
#include "gamedata/AI_Datafile_General.h"

#include "gamedata/Datafile_AtmosphereTypes.h"
#include "gamedata/Datafile_GovernmentTypes.h"
#include "gamedata/Datafile_PlanetPhysicalTypes.h"
#include "gamedata/Datafile_Record_Table.h"
#include "gamedata/Datafile_Societies.h"

std::unique_ptr<TAI_Empire_General_Settings> AI_General_Settings;
std::string AI_General_Settings_File;

namespace {

std::string Government_Name(int n) {
  return Government_Types[static_cast<std::size_t>(n)]->Name;
}
std::string Society_Name(int n) {
  return Society_Types[static_cast<std::size_t>(n)]->Name;
}

}  // namespace

std::string TAI_Empire_General_Settings_File_Loader::m_Text(int entry) {
  std::string value;
  Get_Field(Sec::AI_Datafile_General, entry, value);
  return Value_To_String(value);
}

std::uint16_t TAI_Empire_General_Settings_File_Loader::m_Type_Number(
    int entry, int type_count, std::string (*type_name)(int number)) {
  std::string value;
  if (!Get_Field(Sec::AI_Datafile_General, entry, value) || type_count < 1) return 0;
  int found = 0;
  // Type numbers start at 1, which leaves 0 for none. The loop does not stop at a match, so of
  // equal names the last wins.
  for (int n = 1; n <= type_count; ++n)
    if (Compare_Text_No_Case(type_name(n), value) == 0) found = n;
  // This one text gives 0 without an error, even when a type has the same name; other text that
  // matches no type adds an error.
  if (Compare_Text_No_Case(value, Section_Text(Sec::AI_Setup, 2)) == 0) return 0;
  if (found > 0) return static_cast<std::uint16_t>(found);
  Add_Invalid_Value_Error(value, Section_Text(Sec::AI_Datafile_General, entry));
  return 0;
}

void TAI_Empire_General_Settings_File_Loader::Read_Record(int) {
  AI_General_Settings = std::make_unique<TAI_Empire_General_Settings>();
  TAI_Empire_General_Settings& s = *AI_General_Settings;
  s.Name = m_Text(2);
  Set_Record_Name(s.Name);
  s.Description = m_Text(3);
  s.Empire_Name = m_Text(4);
  s.Empire_Type = m_Text(5);
  s.Emperor_Name = m_Text(6);
  s.Emperor_Title = m_Text(7);
  const std::string planet_type = m_Text(9);
  // Without the table the field keeps its default.
  if (Planet_Physical_Types)
    s.Planet_Type = static_cast<std::uint8_t>(Planet_Physical_Types->Find_By_Name(planet_type));
  const std::string atmosphere = m_Text(10);
  if (Atmosphere_Types)
    s.Atmosphere = static_cast<std::uint8_t>(Atmosphere_Types->Find_By_Name(atmosphere));
  s.Race_Name = m_Text(11);
  s.Race_Plural_Name = m_Text(12);
  s.Race_Planet_Type_Text = m_Text(13);
  s.Government = m_Type_Number(14, Government_Type_Count, Government_Name);
  s.Society = m_Type_Number(16, Society_Type_Count, Society_Name);
  s.Society_Description = m_Text(17);
  s.History_Description = m_Text(18);
  s.Empire_Description = m_Text(19);
  std::string value;
  if (Get_Field(Sec::AI_Datafile_General, 20, value)) s.Empire_Kind = Value_To_Word(value);
}

bool Load_AI_General_Settings(const std::string& path, std::vector<std::string>* errors) {
  const std::string lower = Lower_Case_Text(path);
  // The match is by path alone, letter case ignored: a file changed on disk is not read again
  // until the settings are freed or another path is loaded.
  if (AI_General_Settings && AI_General_Settings_File == lower) {
    if (errors) errors->clear();
    return true;
  }
  Free_AI_General_Settings();
  const bool loaded = Run_Data_File_Loader<TAI_Empire_General_Settings_File_Loader>(
      lower, Sec::AI_Datafile_General, 1, errors);
  // After a failed load the name is empty, so asking for the same path again reads the file again.
  AI_General_Settings_File = loaded ? lower : std::string();
  return loaded;
}

void Free_AI_General_Settings() {
  AI_General_Settings.reset();
  AI_General_Settings_File.clear();
}
