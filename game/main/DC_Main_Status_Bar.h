// TDC_Main_Status_Bar: the strip along the main screen's top edge. Outside
// combat it shows the current player's flag, empire and emperor names, the
// game date or the time of day and three or two stored resource amounts (a
// click on the date or the resources switches them); in a displayed combat
// the participants' flags, the kind of combat, its place and its clock. Its
// one button minimises the program.
#pragma once

#include <memory>

#include "game/main/DC_Main_Panel.h"

class TDC_Button;
class TCanvas;

class TDC_Main_Status_Bar : public TDC_Main_Panel {
 public:
  static constexpr std::int32_t Width = 1024, Height = 28;
  static constexpr std::int32_t Empire_Name_Width = 146, Emperor_Name_Width = 149;
  static constexpr std::int32_t Minimize_Left = 999, Minimize_Top = 3;
  static constexpr int Minimize_Sound = 16;
  static constexpr const char* Minimize_Button_Name = "Minimize Button";

  TDC_Main_Status_Bar(TXDirectX* direct_x, THost_Form* main_form);
  ~TDC_Main_Status_Bar() override;

  void Handle_Mouse_Up(std::int32_t button, std::uint8_t shift, std::int32_t x, std::int32_t y,
                       bool outside) override;
  void Draw_Control() override;
  void Position_Children() override;
  // The mode, the minimise button's enabled state and the help regions.
  void Set_Display_Mode(std::int32_t mode) override;
  void Minimize_Clicked();

  std::unique_ptr<TDC_Button> f_minimize_button;
  bool f_show_time = false;
  bool f_other_resources = false;
  std::string f_empire_name;
  std::int32_t f_empire_name_height = 0;
  std::string f_emperor_name;
  std::int32_t f_emperor_name_height = 0;
  std::int32_t f_emperor_name_width = 0;

 protected:
  std::string Background_File(std::int32_t mode) const override;

 private:
  void Draw_System_View(TCanvas* canvas);
  void Draw_Combat(TCanvas* canvas);
  void Draw_Names(TCanvas* canvas, const std::string& empire_name, const std::string& emperor_name);
};
