// The push buttons of the drawn interface: TDC_Button, one cell of a button
// sheet in its normal, hovered, pressed or disabled look that clicks on a
// release over it after a press on it, optionally repeating while held;
// TDC_Text_Button, the same with a caption fitted to its width; and
// TDC_Panel_Button, the 196 x 30 button of the windows' right-hand panel: a
// plain button, an empty slot, a two-state marker or a number field whose
// arrows step the number and whose middle opens an edit field to type it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ui/toolkit/Display_Class.h"

class TDC_EditText;

class TDC_Button : public TDisplay_Class {
 public:
  // (button name, mouse button, shift state)
  using TClick_Method = std::function<void(const std::string&, std::int32_t, std::uint8_t)>;
  // (button name, draw value, framework, left, top, width, height, hovered,
  // pressed, disabled)
  using TDraw_Method =
      std::function<void(const std::string&, std::int32_t, TXDirectX*, std::int32_t, std::int32_t,
                         std::int32_t, std::int32_t, bool, bool, bool)>;
  static constexpr int Click_Sound = 10;
  static constexpr std::int32_t First_Repeat_Delay = 500;
  static constexpr std::int32_t Next_Repeat_Delay = 100;

  TDC_Button(TXDirectX* direct_x, THost_Form* main_form);

  void Set_Style(std::uint32_t style);
  void Set_Image_Index(std::uint32_t index) { f_image_index = index; }
  void Set_Size(std::int32_t width, std::int32_t height);
  void Set_Draw_Value(std::int32_t value) { f_draw_value = value; }
  void Set_Plain_When_Disabled(bool flag) { f_plain_when_disabled = flag; }
  void Set_Name_And_Position(const std::string& name, std::int32_t left, std::int32_t top);

  std::int32_t Get_Width() override { return f_button_width; }
  std::int32_t Get_Height() override { return f_button_height; }
  void Handle_Mouse_Down(std::int32_t button, std::uint8_t shift, std::int32_t x,
                         std::int32_t y) override;
  void Handle_Mouse_Up(std::int32_t button, std::uint8_t shift, std::int32_t x, std::int32_t y,
                       bool outside) override;
  void Draw_Control() override;
  void Timer_Step(double elapsed) override;

  std::uint32_t f_style = 0;
  std::uint32_t f_image_index = 0;
  std::int32_t f_button_width = 0, f_button_height = 0;
  std::int32_t f_draw_value = 0;
  bool f_no_picture = false;
  bool f_auto_repeat = false;
  TClick_Method f_on_click;
  TDraw_Method f_on_draw;
  double f_held_time = 0;
  std::int32_t f_repeat_delay = First_Repeat_Delay;
  bool f_armed = false;
  bool f_plain_when_disabled = false;

 protected:
  // The look the button is drawn in.
  struct TLook {
    bool Disabled = false, Pressed = false, Hovered = false;
  };
  TLook Look() const;
};

class TDC_Text_Button : public TDC_Button {
 public:
  static constexpr int Caption_Font = 3;
  static constexpr std::uint32_t Disabled_Caption_Color = 8421504;  // grey 128, 128, 128

  TDC_Text_Button(TXDirectX* direct_x, THost_Form* main_form);

  // Takes the text unless it equals the caption, letter case ignored.
  void Set_Caption(const std::string& text);
  void Layout_Caption();
  void Draw_Caption();

  bool Load_Surfaces() override;
  void Draw_Control() override;
  void Position_Children() override;

  std::string f_caption;
  std::int32_t f_caption_offset_y = 0;
  std::int32_t f_caption_margin = 0;
  bool f_caption_left = false;
  bool f_caption_right = false;
  bool f_caption_shift_pressed = true;
  std::int32_t f_caption_x = 0, f_caption_y = 0;
  std::int32_t f_caption_font_height = 0;
};

class TDC_Panel_Button : public TDC_Text_Button {
 public:
  // (button name, mouse button, shift state, right arrow, left arrow, typed value)
  using TValue_Changed_Method =
      std::function<void(const std::string&, std::int32_t, std::uint8_t, bool, bool, std::int32_t)>;
  // (button name) -> the current number
  using TValue_Query_Method = std::function<std::int32_t(const std::string&)>;
  static constexpr std::int32_t Panel_Width = 196, Panel_Height = 30;
  static constexpr std::int32_t Arrow_Size = 30;
  static constexpr std::uint32_t Picture_Plain = 0, Picture_Slot = 3, Picture_Number = 8;
  static constexpr std::uint32_t Panel_Sheet = 3, Jewel_Sheet = 4;
  static constexpr std::int32_t Value_Edit_Length = 8;
  static constexpr const char* Value_Edit_Name = "Panel Button Edit Box";

  TDC_Panel_Button(TXDirectX* direct_x, THost_Form* main_form);
  ~TDC_Panel_Button() override;

  void Open_Value_Edit();
  void Close_Value_Edit();

  void Handle_Mouse_Down(std::int32_t button, std::uint8_t shift, std::int32_t x,
                         std::int32_t y) override;
  void Handle_Mouse_Up(std::int32_t button, std::uint8_t shift, std::int32_t x, std::int32_t y,
                       bool outside) override;
  bool Handle_Key_Down(std::uint16_t& key, std::uint8_t shift) override;
  void Draw_Control() override;

  TValue_Changed_Method f_on_value_changed;
  TValue_Query_Method f_on_value_query;
  std::unique_ptr<TDC_EditText> f_value_edit;

 private:
  bool Hover_Point_In_Square(std::int32_t square_left) const;
  void Draw_Number_Field(const TLook& look);
};
