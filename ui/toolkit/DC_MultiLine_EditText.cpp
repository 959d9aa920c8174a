// The multi-line text box: wrapping the text into lines, the keys that add
// and take off at the end, and each line drawn with the caret on the last.
#include "ui/toolkit/DC_MultiLine_EditText.h"

#include <algorithm>
#include <vector>

#include "core/Global.h"
#include "core/HighResTimer.h"
#include "media/Display_Fonts.h"
#include "media/XDX_DirectX.h"

TDC_MultiLine_EditText::TDC_MultiLine_EditText(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_List(direct_x, main_form),
      f_text_color(TDisplay_Object::Setting_Color_37()),
      f_blink_time(Tick_Count()) {
  // Lines are drawn in the font they are wrapped in.
  f_font = Text_Font;
  f_item_height = Line_Height;
  // The items are lines already wrapped by Set_Text, so the base list must not wrap them again.
  f_wrap_text = false;
  f_show_selection = false;
  f_hover_highlight = false;
  f_transparent = true;
  f_on_draw_item = [this](const std::string&, std::int32_t index, std::int32_t left,
                          std::int32_t top, std::int32_t, std::int32_t, bool,
                          const std::string& text, const std::string&,
                          bool) { Draw_Line(index, left, top, text); };
  // Leaves the box without items. Set_Text("") differs: it adds one blank line.
  Clear_Items();
}

// Rebuilds the items from the whole text. The wrap uses f_width as it is now, so a box whose width
// changes needs another Set_Text.
void TDC_MultiLine_EditText::Set_Text(const std::string& text) {
  f_text = text;
  f_changed = false;
  Clear_Items();
  // Empty text still gets one line, since the caret is drawn as part of the last line.
  if (text.empty()) {
    Add_Item("", "", Line_Height);
  } else {
    std::vector<std::string> lines;
    if (f_direct_x) {
      TXDirectDrawBasicSurface& target = f_direct_x->RenderTarget();
      try {
        Fonts_Set_Main_Font(&target, Text_Font);
        Fonts_Set_Color(&target, f_text_color);
        // A box 300 wide wraps at 262.
        Fonts_Wrap_Text_To_List(&target, 0, 0, f_width - Wrap_Inset, 10000, text, Line_Height,
                                lines);
      } catch (...) {
        // A failed wrap drops the partly filled lines; f_text still holds the full text.
        lines.clear();
      }
      // Stands after the catch so that the handle is released on both paths.
      target.ReleaseHandle();
    }
    for (const std::string& line : lines) Add_Item(line, "", Line_Height);
  }
  Scroll_To_End();
}

bool TDC_MultiLine_EditText::Load_Surfaces() {
  return TDC_List::Load_Surfaces();
}

// Asks for f_editable, which Can_Take_Focus does not, so a read-only box can hold the focus while
// ignoring keys.
bool TDC_MultiLine_EditText::Takes_Keys() const {
  return f_enabled && f_editable && f_focused && f_visible && !f_locked;
}

void TDC_MultiLine_EditText::Changed_Text(const std::string& text) {
  Set_Text(text);
  // Must follow Set_Text, which clears the flag.
  f_changed = true;
}

// Handles Tab (9), Enter (13) and Backspace (8) by key code; true marks the key as used.
bool TDC_MultiLine_EditText::Handle_Key_Down(std::uint16_t& key, std::uint8_t) {
  if (!Takes_Keys()) return false;
  switch (key) {
    case 9:
      Focus_Next_Sibling();
      return true;
    case 13:
      Changed_Text(f_text + Line_Break_Text);
      return true;
    case 8:
      Changed_Text(Fonts_Remove_Last_Char(f_text));
      return true;
    default:
      return false;
  }
}

bool TDC_MultiLine_EditText::Handle_Key_Press(char& character) {
  if (!Takes_Keys()) return false;
  const auto c = static_cast<unsigned char>(character);
  // Swallows control characters without adding them to the text. Tab, Enter and Backspace have
  // done their work in Handle_Key_Down and would otherwise act twice.
  if (c == 8 || c == 9 || c == 10 || c == 13 || c == 27) return true;
  Changed_Text(f_text + character);
  return true;
}

void TDC_MultiLine_EditText::Draw_Line(std::int32_t index, std::int32_t left, std::int32_t top,
                                       const std::string& text) {
  if (!f_direct_x) return;
  TXDirectDrawBasicSurface& target = f_direct_x->RenderTarget();
  std::int32_t width = 0;
  try {
    Fonts_Set_Main_Font(&target, f_font);
    Fonts_Set_Color(&target, f_text_color);
    Fonts_Draw_Text(&target, left + 4, top + 2, text);
    width = Fonts_Text_Width(&target, text);
  } catch (...) {
    width = 0;
  }
  target.ReleaseHandle();
  // Item indexes start at 1, so this picks the last line.
  if (index == f_item_count && f_editable && f_enabled && f_focused && f_caret_shown) {
    // Held back so that the caret, 2 pixels wide, stays inside the right edge. With left 10 and a
    // text width of 50 it stands at 65.
    const std::int32_t x = std::min(left + 4 + width + 1, f_left + f_width - 2);
    target.FillRectColor(RECT{x, top + 2, x + 2, top + 18}, target.RGBToPixel(255, 255, 255));
  }
  // Runs for each line drawn, but the first one past the interval resets f_blink_time, so the
  // others do not toggle again. The unsigned difference stays right when the tick count wraps:
  // from 4294966895 to 100 is 501.
  const std::uint32_t now = Tick_Count();
  if (now - f_blink_time > Blink_Interval) {
    f_caret_shown = !f_caret_shown;
    f_blink_time = now;
  }
}

// Any button at any position gives the focus, and the base handler is not called.
void TDC_MultiLine_EditText::Handle_Mouse_Down(std::int32_t, std::uint8_t, std::int32_t,
                                               std::int32_t) {
  if (Can_Take_Focus()) Got_Focus();
}

void TDC_MultiLine_EditText::Got_Focus() {
  f_focused = true;
  Clear_Sibling_Focus();
}

void TDC_MultiLine_EditText::Lost_Focus() {
  f_focused = false;
}

bool TDC_MultiLine_EditText::Can_Take_Focus() {
  return f_enabled && f_visible && !f_locked;
}
