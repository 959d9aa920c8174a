// TDC_Dlg_Combat_Start: the modal dialog shown before a combat is fought on
// screen. It names the place, lists the empires taking part and asks how
// to fight: in space button 1 hands the combat to the strategic window and
// button 2 fights it on the main screen (disabled when the players sit at
// different machines or the game allows only strategic combat); on the
// ground one button starts the ground combat. Esc acts as button 1.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/toolkit/DC_Dlg_Base.h"
#include "ui/windows/combat/DC_Dlg_Combat_Empires.h"

class TDC_Dlg_Combat_Start : public TDC_Dlg_Base {
 public:
  static constexpr const char* Window_Name = "Dlg Combat Start";
  static constexpr const char* Button_1_Name = "TDC_Dlg_Combat_Start.Button 1";
  static constexpr const char* Button_2_Name = "TDC_Dlg_Combat_Start.Button 2";
  static constexpr std::int32_t Width = 522, Height = 292;
  static constexpr int Help_Section = 9;
  static constexpr int Strategic_Only_Switch = 3;
  // Results: nothing chosen, the strategic window, on screen in space, on
  // the ground.
  static constexpr std::uint8_t No_Result = 0, Strategic_Result = 1, Space_Result = 2,
                                Ground_Result = 3;

  TDC_Dlg_Combat_Start(TXDirectX* direct_x, THost_Form* main_form);
  ~TDC_Dlg_Combat_Start() override;

  void Set_Space_Combat(std::int32_t system_id, std::int32_t sector);
  void Set_Ground_Combat(std::int32_t planet_id);
  void Update_Alliance_Pictures();

  void Button_Clicked(const std::string& name) override;
  bool Handle_Key_Down(std::uint16_t& key, std::uint8_t shift) override;
  void Position_Children() override;

  std::unique_ptr<TDC_Text_Button> f_buttons[3];  // 1 and 2
  std::uint8_t f_result = No_Result;
  std::string f_location_text;
  TDlg_Combat_Empires f_involved_empires{};
  TDlg_Combat_Alliances f_alliance_pictures{};
  std::int32_t f_planet = 0, f_system = 0, f_sector = 0;

 protected:
  void Draw_Texts(TXDirectDrawBasicSurface& canvas) override;
};
