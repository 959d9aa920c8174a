// The pop-up menu: rows and the widths they need, placing within the
// screen, choosing by the mouse, the radio and check marks, and the drawing
// of the box, highlights, marks and texts.
#include "ui/toolkit/DC_Popup_Menu.h"

#include "common_music/Sound_Main.h"
#include "media/Display_Fonts.h"
#include "media/XDX_DirectX.h"

// Collects rows, widening the menu as captions are measured, then places, draws and hit-tests them
// by a fixed row height. Rows live in f_items from index 1, with a blank item at 0, so a row
// number from Row_At indexes directly once it is checked against f_item_count. The owner adds its
// rows before Show_At, which needs the final size. A mouse release leads through Row_At and
// Choose_Row to f_on_choose, and the marks change after that call returns.
TDC_Popup_Menu::TDC_Popup_Menu(TXDirectX* direct_x, THost_Form* main_form)
    : TDisplay_Class(direct_x, main_form, Kind_Window) {
  Set_Layer(1);
  Clear_Items();
}

TDC_Popup_Menu::~TDC_Popup_Menu() {
  Clear_Items();
}

void TDC_Popup_Menu::Clear_Items() {
  f_item_count = 0;
  f_items.assign(1, TPopup_Menu_Item{});
  f_menu_width = Least_Width;
  f_right_text_x = 0;
}

void TDC_Popup_Menu::Add_Item(std::int32_t kind, const std::string& caption, std::int32_t id,
                              std::int32_t value, std::int32_t group, bool checked) {
  Add_Item_With_Right_Text(kind, caption, id, value, group, checked, std::string());
}

void TDC_Popup_Menu::Add_Item_With_Right_Text(std::int32_t kind, const std::string& caption,
                                              std::int32_t id, std::int32_t value,
                                              std::int32_t group, bool checked,
                                              const std::string& right_text) {
  f_items.push_back(TPopup_Menu_Item{kind, caption, id, value, group, checked, right_text});
  ++f_item_count;
  // The item is already stored and counted here, so a row without a caption still takes its
  // height; it just has no say in the width.
  if (caption.empty() || !f_direct_x) return;
  TXDirectDrawBasicSurface& canvas = f_direct_x->RenderTarget();
  std::int32_t indent = 0;
  if (kind == Kind_Title) {
    Fonts_Set_Main_Font(&canvas, Title_Font);
    indent = 30;
  } else if (kind >= Kind_Radio && kind <= Kind_Separator) {
    Fonts_Set_Main_Font(&canvas, Row_Font);
    indent = 40;
  }
  std::int32_t width = Fonts_Text_Width(&canvas, caption);
  if (!right_text.empty()) {
    // A command with a caption 120 wide and a right text 50 wide puts the right column at 40 + 120
    // + 40 = 200. The width becomes 120 + 50 + 8 = 178 and the menu 40 + 178 + 40 = 258.
    f_right_text_x = std::max(f_right_text_x, indent + width + 40);
    width += Fonts_Text_Width(&canvas, right_text) + 8;
  }
  f_menu_width = std::max(f_menu_width, indent + width + 40);
  canvas.ReleaseHandle();
}

void TDC_Popup_Menu::Show_At(const std::string& name, std::int32_t x, std::int32_t y) {
  const std::int32_t width = Get_Width(), height = Get_Height();
  const std::int32_t screen_width = Display_Object ? Display_Object->Screen_Width() : 0;
  const std::int32_t screen_height = Display_Object ? Display_Object->Screen_Height() : 0;
  // Flips the menu to the other side of the point before clamping it. On a screen 1024 wide, a
  // menu 240 wide asked for at 900 would end at 1140, so it moves to 660. A menu taller than the
  // screen ends with a negative y, which keeps its last rows in view.
  if (x + width > screen_width) x -= width;
  if (y + height > screen_height) y -= height;
  if (x < 0) x = 0;
  if (y < 0) y = 0;
  if (x + width > screen_width) x = screen_width - width;
  if (y + height > screen_height) y = screen_height - height;
  Set_Name_And_Bounds(name, x, y, width, height, false);
}

void TDC_Popup_Menu::Check_Group_Item(std::int32_t group, std::int32_t id) {
  for (std::int32_t n = 1; n <= f_item_count; ++n)
    if (f_items[std::size_t(n)].group == group)
      f_items[std::size_t(n)].checked = f_items[std::size_t(n)].id == id;
}

void TDC_Popup_Menu::Check_Group_Item_At(std::int32_t group, std::int32_t n) {
  std::int32_t counted = 0;
  for (std::int32_t row = 1; row <= f_item_count; ++row) {
    TPopup_Menu_Item& item = f_items[std::size_t(row)];
    if (item.group != group) continue;
    // Counts the rows of this group alone: with the group on rows 2, 3 and 5, n = 3 marks row 5.
    // An n of 0 or beyond the group's size clears every mark in it.
    item.checked = ++counted == n;
  }
}

std::int32_t TDC_Popup_Menu::Row_At(std::int32_t y) const {
  // With f_top at 0, y 8 to 21 is row 1 and y 22 is row 2. Division truncates towards zero, so the
  // 8 pixels of top padding also give row 1; the bottom padding gives count + 1, which Choose_Row
  // rejects.
  return (y - f_top - 8) / Row_Height + 1;
}

bool TDC_Popup_Menu::Can_Choose(std::int32_t kind) {
  return kind == Kind_Radio || kind == Kind_Check || kind == Kind_Command;
}

void TDC_Popup_Menu::Handle_Mouse_Down(std::int32_t button, std::uint8_t, std::int32_t x,
                                       std::int32_t y) {
  // Serves the pressed highlight only; the choice goes by the row under the release.
  f_pressed_item = 0;
  if (Point_Is_Inside(x, y) && f_enabled && f_visible && button == 0) f_pressed_item = Row_At(y);
}

void TDC_Popup_Menu::Choose_Row(std::int32_t row) {
  if (row < 1 || row > f_item_count || !Can_Choose(f_items[std::size_t(row)].kind)) return;
  Play_Sound_Effect_Once(Choose_Sound, 0);
  // A copy, because the callback may refill f_items and leave a reference dangling. The callback
  // still sees the old marks.
  const TPopup_Menu_Item item = f_items[std::size_t(row)];
  f_on_choose(f_name, item.id, item.value);
  // The owner may have refilled the menu meanwhile: only a row still there
  // takes its mark.
  if (row > f_item_count) return;
  TPopup_Menu_Item& chosen = f_items[std::size_t(row)];
  if (chosen.kind == Kind_Radio)
    Check_Group_Item(chosen.group, chosen.id);
  else if (chosen.kind == Kind_Check)
    chosen.checked = !chosen.checked;
}

void TDC_Popup_Menu::Handle_Mouse_Up(std::int32_t button, std::uint8_t, std::int32_t x,
                                     std::int32_t y, bool outside) {
  f_pressed_item = 0;
  if (!f_enabled || !f_visible || !f_on_choose) return;
  if (outside || !Point_Is_Inside(x, y)) {
    f_on_choose(f_name, 0, 0);
    return;
  }
  if (button == 0)
    Choose_Row(Row_At(y));
  else if (button == 1 && f_open_countdown <= 0)
    f_on_choose(f_name, 0, 0);
}

void TDC_Popup_Menu::Timer_Step(double) {
  // Until two steps have passed since the menu appeared, a button 1 release inside it is ignored,
  // so the release of an opening click need not dismiss it.
  if (f_open_countdown > 0) --f_open_countdown;
}

void TDC_Popup_Menu::Visible_Changed(bool visible) {
  if (visible) f_open_countdown = Open_Ticks;
}

void TDC_Popup_Menu::Draw_Control() {
  if (!f_visible) return;
  f_hovered_item = f_hovered ? Row_At(f_hover_y) : 0;
  if (!Display_Object) return;
  const std::int32_t height = Get_Height();
  if (!f_no_background)
    Display_Object->Fill_Rect(RECT{f_left, f_top, f_left + f_menu_width, f_top + height},
                              Display_Object->RGB_To_Surface_Color(100, 100, 100));
  for (std::int32_t n = 1; n <= f_item_count; ++n) {
    const TPopup_Menu_Item& item = f_items[std::size_t(n)];
    // Row 1 spans f_top + 8 to f_top + 22, the same band that Row_At maps to it; change both
    // together.
    const RECT row{f_left, f_top + Row_Height * n - 6, f_left + f_menu_width,
                   f_top + Row_Height * n + 8};
    if (Can_Choose(item.kind)) {
      if (n == f_pressed_item)
        Display_Object->Fill_Rect(row, Display_Object->Setting_Color_69());
      else if (n == f_hovered_item)
        Display_Object->Fill_Rect(row, Display_Object->Setting_Color_70());
    }
    if (item.checked && (item.kind == Kind_Radio || item.kind == Kind_Check))
      Display_Object->Draw_Check_Mark(f_left + 11, f_top + Row_Height * (n - 1) + 10);
    if (item.kind == Kind_Separator)
      Display_Object->Fill_Rect(RECT{f_left + 4, f_top + Row_Height * n, f_left + f_menu_width - 4,
                                     f_top + Row_Height * n + 2},
                                Display_Object->RGB_To_Surface_Color(0, 0, 0));
  }
  // Texts come last, or the box and the highlights would cover them.
  Draw_Row_Texts();
}

void TDC_Popup_Menu::Draw_Row_Texts() {
  if (!f_direct_x) return;
  TXDirectDrawBasicSurface& canvas = f_direct_x->RenderTarget();
  Fonts_Set_Main_Font(&canvas, Row_Font);
  for (std::int32_t n = 1; n <= f_item_count; ++n) {
    const TPopup_Menu_Item& item = f_items[std::size_t(n)];
    const std::int32_t y = f_top + Row_Height * n - 8;
    if (item.kind == Kind_Title) {
      Fonts_Set_Main_Font(&canvas, Title_Font);
      if (!item.caption.empty()) Fonts_Draw_Text(&canvas, f_left + 30, y, item.caption);
      Fonts_Set_Main_Font(&canvas, Row_Font);
    } else if (item.kind >= Kind_Radio && item.kind <= Kind_Separator && !item.caption.empty()) {
      Fonts_Draw_Text(&canvas, f_left + 40, y, item.caption);
    }
    if (!item.right_text.empty())
      Fonts_Draw_Text(&canvas, f_left + f_right_text_x, y, item.right_text);
  }
  canvas.ReleaseHandle();
}
