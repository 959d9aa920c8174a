// TDC_EditText: the one-line edit field of the drawn interface, with a
// movable caret that blinks while the field has the focus, digits-only
// input, a maximum length, masking with asterisks and Tab to the next
// field; a text too wide for the field shows its end.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ui/toolkit/Display_Class.h"

class TCanvas;

class TDC_EditText : public TDisplay_Class {
 public:
  // (control name, shift state)
  using TPress_Method = std::function<void(const std::string&, std::uint8_t)>;
  static constexpr int Text_Font = 15;
  static constexpr std::uint32_t Blink_Interval = 500;
  // Room for the text: the width less this.
  static constexpr std::int32_t Text_Room_Inset = 11;

  TDC_EditText(TXDirectX* direct_x, THost_Form* main_form);

  // Stores the text, puts the caret at its end and lays it out.
  void Set_Text(const std::string& text);
  void Set_Name_And_Bounds(const std::string& name, std::int32_t left, std::int32_t top,
                           std::int32_t width, std::int32_t height);
  void Layout_Text();

  bool Load_Surfaces() override;
  void Handle_Mouse_Down(std::int32_t button, std::uint8_t shift, std::int32_t x,
                         std::int32_t y) override;
  bool Handle_Key_Down(std::uint16_t& key, std::uint8_t shift) override;
  bool Handle_Key_Press(char& character) override;
  void Draw_Control() override;
  void Got_Focus() override;
  void Lost_Focus() override;
  bool Can_Take_Focus() override;

  std::string f_text;
  std::uint32_t f_text_color;
  bool f_caret_shown = false;
  std::uint32_t f_blink_time;
  bool f_editable = true;
  std::int32_t f_caret = 0;
  TPress_Method f_on_press;
  std::string f_shown_text;
  bool f_focused = false;
  bool f_changed = false;
  bool f_digits_only = false;
  bool f_centred = false;
  std::int32_t f_max_length = 0;
  bool f_masked = false;
  std::string f_masked_text;
  std::int32_t f_shown_width = 0;
  std::int32_t f_caret_offset = 0;
  std::int32_t f_text_x = 0, f_text_y = 0;

 private:
  bool Takes_Keys() const;
  // The width of the text as drawn: of as many asterisks when masked.
  std::int32_t Drawn_Width(TCanvas* canvas, const std::string& text) const;
  std::int32_t Caret_X() const;
};
