// The two small menu windows of one shape, 294 x 632: a title, a column of
// nine control buttons and a Close button. TDC_Dlg_Menu_Column is their
// common frame; TDC_Dlg_Game_Menu is the in-game menu, which only records
// the button pressed (the main screen acts on it when the window closes).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "ui/toolkit/DC_Button.h"

class TXDirectDrawSurface;

class TDC_Dlg_Menu_Column : public TDisplay_Class {
 public:
  static constexpr std::int32_t Width = 294, Height = 632;
  static constexpr int Control_Count = 9;
  static constexpr std::int32_t Close_Left = 99, Close_Top = 595;
  static constexpr std::int32_t Control_Left = 49, Control_Top = 222, Control_Step = 36;
  static constexpr std::int32_t Title_Centre_X = 147, Title_Centre_Y = 12;
  static constexpr int Title_Font = 4;
  static constexpr std::int32_t Title_Fit_Width = 160;
  static constexpr int Open_Sound = 15, Close_Sound = 16;

  // The window's class name names its background picture, the prefix its
  // buttons; section is its string-table section. With fit_title the title
  // is drawn at the height that fits it into 160 pixels, else at the font's
  // own height.
  TDC_Dlg_Menu_Column(TXDirectX* direct_x, THost_Form* main_form, const std::string& class_name,
                      const std::string& button_prefix, int section, bool fit_title);
  ~TDC_Dlg_Menu_Column() override;

  std::int32_t Get_Width() override { return Width; }
  std::int32_t Get_Height() override { return Height; }
  bool Load_Surfaces() override;
  void Kill_Child_Control(const std::string&) override {}
  void Handle_Mouse_Move(std::uint8_t, std::int32_t, std::int32_t) override {}
  void Handle_Mouse_Down(std::int32_t, std::uint8_t, std::int32_t, std::int32_t) override {}
  void Handle_Mouse_Up(std::int32_t, std::uint8_t, std::int32_t, std::int32_t, bool) override {}
  void Draw_Control() override;
  void Position_Children() override;

  // Control button i's name.
  std::string Control_Name(int i) const;
  std::string Close_Name() const { return f_button_prefix + "Close Button"; }
  // The control button of a name (1..9, letter case ignored); 0 for none.
  int Control_Number(const std::string& name) const;

  std::unique_ptr<TXDirectDrawSurface> f_dds_Background;
  std::array<std::unique_ptr<TDC_Text_Button>, Control_Count + 1> f_control_buttons;  // 1..9
  std::unique_ptr<TDC_Text_Button> f_close_button;
  std::string f_title;
  std::int32_t f_title_font_height = 0, f_title_width = 0, f_title_height = 0;
  bool f_fit_title = false;

 protected:
  virtual void Control_Button_Clicked(int) {}
  virtual void Close_Button_Clicked() {}
  void Measure_Title();

 private:
  bool Load_Background();
  std::string f_class_name, f_button_prefix;
};

class TDC_Dlg_Game_Menu : public TDC_Dlg_Menu_Column {
 public:
  static constexpr const char* Window_Name = "Dlg Game Menu";
  static constexpr int Help_Category = 33;
  static constexpr int Save_Map_Button = 4, Controls_Button = 8;
  static constexpr std::uint32_t Controls_Choice = 8, Password_Reset_Choice = 10;

  TDC_Dlg_Game_Menu(TXDirectX* direct_x, THost_Form* main_form);

  // 0 (closed without a choice) or 1..10.
  std::uint32_t Get_Choice() const { return f_choice; }
  bool Handle_Key_Down(std::uint16_t& key, std::uint8_t shift) override;
  // Button 8 resets a player's password instead of opening the controls in
  // a simultaneous game while no empire is current.
  static bool Button_8_Resets_Password();

  std::uint32_t f_choice = 0;

 protected:
  void Control_Button_Clicked(int n) override;
  void Close_Button_Clicked() override;
};
