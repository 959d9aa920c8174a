// TDC_MultiLine_EditText: a multi-line text box on the scrolling list. Its
// text is word-wrapped into list lines; typed characters and line breaks
// always go to the end, Backspace takes off the last one, and the list
// scrolls to show the end. A white caret blinks at the end while focused.
#pragma once

#include <cstdint>
#include <string>

#include "ui/toolkit/DC_List.h"

class TDC_MultiLine_EditText : public TDC_List {
 public:
  static constexpr int Text_Font = 15;
  static constexpr std::int32_t Line_Height = 14;
  static constexpr std::int32_t Wrap_Inset = 38;
  static constexpr std::uint32_t Blink_Interval = 500;

  TDC_MultiLine_EditText(TXDirectX* direct_x, THost_Form* main_form);

  // Wraps the text into lines and shows its end; clears f_changed.
  void Set_Text(const std::string& text);

  bool Load_Surfaces() override;
  void Handle_Mouse_Down(std::int32_t button, std::uint8_t shift, std::int32_t x,
                         std::int32_t y) override;
  bool Handle_Key_Down(std::uint16_t& key, std::uint8_t shift) override;
  bool Handle_Key_Press(char& character) override;
  void Got_Focus() override;
  void Lost_Focus() override;
  bool Can_Take_Focus() override;

  std::string f_text;
  std::uint32_t f_text_color;
  bool f_caret_shown = false;
  std::uint32_t f_blink_time;
  bool f_editable = true;
  bool f_focused = false;
  bool f_locked = false;
  bool f_changed = false;

 private:
  bool Takes_Keys() const;
  void Changed_Text(const std::string& text);
  void Draw_Line(std::int32_t index, std::int32_t left, std::int32_t top, const std::string& text);
};
