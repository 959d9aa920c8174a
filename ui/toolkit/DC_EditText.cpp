// The one-line edit field: layout of the shown part of the text, the caret
// keys, typed characters, drawing with the blinking caret, press and focus.
#include "ui/toolkit/DC_EditText.h"

#include <algorithm>

#include "core/HighResTimer.h"
#include "media/Display_Fonts.h"
#include "media/XDX_DirectX.h"

// The blink clock starts at the current tick, so the caret, hidden at first, shows only once more
// than Blink_Interval has passed and a draw has noticed it.
TDC_EditText::TDC_EditText(TXDirectX* direct_x, THost_Form* main_form)
    : TDisplay_Class(direct_x, main_form, Kind_Control),
      f_text_color(TDisplay_Object::Setting_Color_37()),
      f_blink_time(Tick_Count()) {
  Layout_Text();
}

// The digits-only and maximum-length rules are not applied here; they hold for typed characters
// only. f_changed also stays as it was, so it marks edits made by key and not texts set by code.
void TDC_EditText::Set_Text(const std::string& text) {
  f_text = text;
  f_caret = static_cast<std::int32_t>(f_text.size());
  Layout_Text();
}

// Layout_Text stores absolute positions built on f_left and f_top, so it has to run again after
// the bounds change.
void TDC_EditText::Set_Name_And_Bounds(const std::string& name, std::int32_t left, std::int32_t top,
                                       std::int32_t width, std::int32_t height) {
  TDisplay_Class::Set_Name_And_Bounds(name, left, top, width, height, false);
  Layout_Text();
}

std::int32_t TDC_EditText::Drawn_Width(TCanvas* canvas, const std::string& text) const {
  if (!canvas) return 0;
  return Fonts_Text_Width(canvas, f_masked ? std::string(text.size(), '*') : text);
}

// Works out everything Draw_Control and Caret_X read: the shown part, its asterisks, the text
// position and the caret offset. It must run after each change to the text, the caret, the bounds
// or the mask. Without a render target all widths count as 0.
void TDC_EditText::Layout_Text() {
  TXDirectDrawBasicSurface* target = f_direct_x ? &f_direct_x->RenderTarget() : nullptr;
  if (target) Fonts_Set_Main_Font(target, Text_Font);
  f_caret_offset = 0;
  f_shown_text = f_text;
  f_shown_width = Drawn_Width(target, f_shown_text);
  const std::int32_t room = f_width - Text_Room_Inset;
  if (f_shown_width > room) {
    // The end of the text, up to the character that makes it too wide.
    std::string collected;
    // Characters are collected from the end backwards, and the one that crosses the limit is kept.
    // With a field 111 wide the room is 100; if each character measured 8, the loop would stop at
    // 13 characters, 104 wide.
    for (auto c = f_text.rbegin(); c != f_text.rend(); ++c) {
      collected.insert(collected.begin(), *c);
      if (Drawn_Width(target, collected) > room) break;
    }
    f_shown_text = collected;
    f_shown_width = Drawn_Width(target, f_shown_text);
  }
  f_masked_text = f_masked ? std::string(f_shown_text.size(), '*') : std::string();
  const std::int32_t text_height = target ? Fonts_Text_Height(target, f_shown_text) : 0;
  f_text_x = f_left + 3;
  f_text_y = f_top + f_height / 2 - text_height / 2 + 1;
  // Example: left 10, width 111 and a shown width of 40 give 10 + 50 + 3 - 20 = 43.
  if (f_centred) f_text_x = f_left + room / 2 + 3 - f_shown_width / 2;
  if (f_caret >= 1)
    f_caret_offset = Drawn_Width(target, f_text.substr(0, static_cast<std::size_t>(f_caret)));
  // The handle is released only after the caret offset, the last measurement that needs the
  // canvas.
  if (target) target->ReleaseHandle();
}

// The layout is redone even when the base load fails; the base result is passed on unchanged.
bool TDC_EditText::Load_Surfaces() {
  const bool ok = TDisplay_Class::Load_Surfaces();
  Layout_Text();
  return ok;
}

bool TDC_EditText::Takes_Keys() const {
  return f_enabled && f_editable && f_focused && f_visible;
}

// Takes Windows virtual key codes. True is returned for Tab and for a deletion that took place;
// caret moves, and Backspace or Delete with nothing to remove, return false although the layout is
// refreshed.
bool TDC_EditText::Handle_Key_Down(std::uint16_t& key, std::uint8_t) {
  if (!Takes_Keys()) return false;
  const auto length = static_cast<std::int32_t>(f_text.size());
  bool handled = false, changed = false;
  switch (key) {
    case 9:
      Focus_Next_Sibling();
      handled = true;
      break;
    case 8:
      // f_caret counts the characters before the caret, from 0 to the text's size. In "abc" with
      // the caret at 2, Backspace removes index 1 and leaves "ac" with the caret at 1.
      if (f_caret >= 1) {
        f_text.erase(static_cast<std::size_t>(f_caret - 1), 1);
        --f_caret;
        changed = handled = true;
      }
      break;
    case 46:
      if (f_caret < length) {
        f_text.erase(static_cast<std::size_t>(f_caret), 1);
        changed = handled = true;
      }
      break;
    case 35:
      f_caret = length;
      break;
    case 36:
      f_caret = 0;
      break;
    case 37:
      if (f_caret > 0) --f_caret;
      break;
    case 39:
      if (f_caret < length) ++f_caret;
      break;
    default:
      return false;
  }
  if (changed) {
    f_changed = true;
    f_shown_text.clear();
    f_masked_text.clear();
  }
  Layout_Text();
  return handled;
}

bool TDC_EditText::Handle_Key_Press(char& character) {
  if (!Takes_Keys()) return false;
  const auto c = static_cast<unsigned char>(character);
  // Backspace, Tab, line feed, Enter and Escape are swallowed so that they never become text;
  // Backspace and Tab do their work in Handle_Key_Down.
  if (c == 8 || c == 9 || c == 10 || c == 13 || c == 27) return true;
  if (f_digits_only && (c < '0' || c > '9')) return true;
  // A maximum of 0 means no limit. A refused character still returns true, so it counts as
  // handled.
  if (f_max_length > 0 && static_cast<std::int32_t>(f_text.size()) >= f_max_length) return true;
  // The insertion needs f_caret within 0 to the text's size; code that writes f_text directly must
  // keep the caret in that range.
  f_text.insert(f_text.begin() + f_caret, character);
  ++f_caret;
  f_changed = true;
  Layout_Text();
  return true;
}

std::int32_t TDC_EditText::Caret_X() const {
  const std::int32_t room = f_width - Text_Room_Inset;
  if (f_centred) return f_left + 3 + room / 2 + f_caret_offset / 2 - 1;
  // The cap keeps the two-pixel caret within the field's right edge when the measured text is
  // wider than the field.
  return std::min(f_left + f_caret_offset + 2, f_left + f_width - 2);
}

void TDC_EditText::Draw_Control() {
  Set_Text_Font(Text_Font);
  Set_Text_Color(f_text_color);
  Add_Text_To_Draw(f_text_x, f_text_y, f_masked ? f_masked_text : f_shown_text);
  if (f_editable && f_enabled && f_focused && f_caret_shown && f_direct_x) {
    TXDirectDrawBasicSurface& target = f_direct_x->RenderTarget();
    const std::int32_t x = Caret_X();
    target.FillRectColor(RECT{x, f_top + 2, x + 2, f_top + f_height - 3},
                         target.RGBToPixel(255, 255, 255));
  }
  const std::uint32_t now = Tick_Count();
  // The caret is toggled after drawing, so the new state appears at the next draw. The unsigned
  // difference stays right when the tick counter wraps past its maximum.
  if (now - f_blink_time > Blink_Interval) {
    f_caret_shown = !f_caret_shown;
    f_blink_time = now;
  }
}

void TDC_EditText::Handle_Mouse_Down(std::int32_t, std::uint8_t shift, std::int32_t, std::int32_t) {
  // The owner's handler runs before the focus changes, so it still sees the old f_focused.
  if (f_on_press) f_on_press(f_name, shift);
  Got_Focus();
}

void TDC_EditText::Got_Focus() {
  f_focused = true;
  Clear_Sibling_Focus();
}

void TDC_EditText::Lost_Focus() {
  f_focused = false;
}

bool TDC_EditText::Can_Take_Focus() {
  return f_enabled && f_visible;
}
