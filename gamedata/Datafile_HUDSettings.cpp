/*
 * Fills the one shared HUD_Settings object with the screen layout. A load replaces the object with
 * fresh defaults, then runs a loader whose Read_Record builds its keys from string-table entries
 * and writes the converted numbers straight into the object. Main_Strings must be ready before a
 * file is read, and Path_Settings before the load without a path. Pointers to the old object are
 * dead after a load or a free.
 */
#include "gamedata/Datafile_HUDSettings.h"

#include "core/GameStringUtilities.h"
#include "core/Path_Settings.h"
#include "rules/Datafile_Main_Strings.h"

std::unique_ptr<THUD_Settings> HUD_Settings;

namespace {

std::string Hud_Text(int entry) {
  return Main_Strings->Get_Text(Sec::Datafile_HUDSettings, entry);
}

// "<group> <number> <coordinate>": entry 3 names main buttons, 6 order
// buttons; entry 4 the x keys and 5 the y keys.
std::string Button_Key(int group_entry, int number, int coordinate_entry) {
  // With entries 3 and 4 and number 2 this gives text 3, a space, "2", a space and text 4: the x
  // key of main button 2.
  return Hud_Text(group_entry) + " " + Int_To_Text(number) + " " + Hud_Text(coordinate_entry);
}

}  // namespace

THUD_Settings_Data_File_Loader::THUD_Settings_Data_File_Loader(std::string file_name,
                                                               THUD_Settings& settings)
    : TData_File_Loader(std::move(file_name)), f_settings(settings) {}

void THUD_Settings_Data_File_Loader::m_Read(const std::string& key, std::uint16_t& field,
                                            bool required) {
  std::string value;
  // A key that is not found leaves the field as it was, which is how the optional design size
  // keeps its default.
  if (Get_Field(key, value, required)) field = Value_To_Word(value);
}

void THUD_Settings_Data_File_Loader::Read_Record(int) {
  THUD_Settings& s = f_settings;
  Set_Record_Name(Hud_Text(2));
  // Set again for each record, so a record without size keys does not inherit the size of an
  // earlier one.
  s.Design_Width = THUD_Settings::Default_Width;
  s.Design_Height = THUD_Settings::Default_Height;
  m_Read(Hud_Text(46), s.Design_Width, false);
  m_Read(Hud_Text(47), s.Design_Height, false);
  for (int i = 1; i <= THUD_Settings::Main_Button_Count; ++i) {
    m_Read(Button_Key(3, i, 4), s.Main_Button_X[i], true);
    m_Read(Button_Key(3, i, 5), s.Main_Button_Y[i], true);
  }
  for (int j = 1; j <= THUD_Settings::Order_Button_Count; ++j) {
    m_Read(Button_Key(6, j, 4), s.Order_Button_X[j], true);
    m_Read(Button_Key(6, j, 5), s.Order_Button_Y[j], true);
  }
  // The order must follow string entries 7 to 16: entry 7 goes to tail[0], Map_Cell_Width, and
  // entry 13 to tail[6], HUD_Value_13.
  std::uint16_t* const tail[] = {&s.Map_Cell_Width,   &s.Map_Cell_Height,    &s.Quadrant_Map_Left,
                                 &s.Quadrant_Map_Top, &s.Quadrant_Map_Width, &s.Quadrant_Map_Height,
                                 &s.HUD_Value_13,     &s.HUD_Value_14,       &s.HUD_Value_15,
                                 &s.HUD_Value_16};
  for (int entry = 7; entry <= 16; ++entry) m_Read(Hud_Text(entry), *tail[entry - 7], true);
}

bool Load_HUD_Settings(const std::string& path) {
  // Created before the file test, so a missing file still leaves usable defaults.
  HUD_Settings = std::make_unique<THUD_Settings>();
  if (!File_Exists(path)) return true;
  THUD_Settings_Data_File_Loader loader(path, *HUD_Settings);
  loader.Load();
  return loader.Get_Error_List().empty();
}

bool Load_HUD_Settings() {
  return Load_HUD_Settings(Path_Settings->Get_HUD_Settings_File());
}

void Free_HUD_Settings() {
  HUD_Settings.reset();
}
