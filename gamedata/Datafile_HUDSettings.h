#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "rules/Datafile_Base_Loader.h"

// The layout numbers of the main screen from "HUDSettings.txt": the window's
// client size, the places of the main and order buttons and the geometry of
// the quadrant maps. A game type can move the controls to fit its pictures.
class THUD_Settings {
 public:
  static constexpr int Main_Button_Count = 14;
  static constexpr int Order_Button_Count = 18;
  static constexpr std::uint16_t Default_Width = 1024;
  static constexpr std::uint16_t Default_Height = 768;

  std::uint16_t Design_Width = Default_Width;
  std::uint16_t Design_Height = Default_Height;
  // Index 0 unused; buttons 1..count.
  std::array<std::uint16_t, Main_Button_Count + 1> Main_Button_X{};
  std::array<std::uint16_t, Main_Button_Count + 1> Main_Button_Y{};
  std::array<std::uint16_t, Order_Button_Count + 1> Order_Button_X{};
  std::array<std::uint16_t, Order_Button_Count + 1> Order_Button_Y{};
  std::uint16_t Map_Cell_Width = 0;
  std::uint16_t Map_Cell_Height = 0;
  std::uint16_t Quadrant_Map_Left = 0;
  std::uint16_t Quadrant_Map_Top = 0;
  std::uint16_t Quadrant_Map_Width = 0;
  std::uint16_t Quadrant_Map_Height = 0;
  std::uint16_t HUD_Value_13 = 0;
  std::uint16_t HUD_Value_14 = 0;
  std::uint16_t HUD_Value_15 = 0;
  std::uint16_t HUD_Value_16 = 0;
};

extern std::unique_ptr<THUD_Settings> HUD_Settings;

// Replaces HUD_Settings with the defaults and reads the file over them; a
// missing file is no error. Shows no report: the answer says whether the
// file read without errors.
bool Load_HUD_Settings(const std::string& path);
// The same with the path of "HUDSettings.txt" from the path settings.
bool Load_HUD_Settings();
void Free_HUD_Settings();

class THUD_Settings_Data_File_Loader : public TData_File_Loader {
 public:
  THUD_Settings_Data_File_Loader(std::string file_name, THUD_Settings& settings);

 protected:
  void Read_Record(int record_number) override;

 private:
  void m_Read(const std::string& key, std::uint16_t& field, bool required);

  THUD_Settings& f_settings;
};
