// The bullet lists: paragraphs measured at their own line heights and drawn
// with bullet icon 1, headers with a blank line before all but the first,
// notes, pairs kept inside the item area, and lines moved by swapping.
#include "ui/toolkit/DC_Bullet_List.h"

#include <algorithm>

#include "media/Display_Fonts.h"
#include "media/XDX_DirectX.h"

// ---- TDC_Bullet_List ----

TDC_Bullet_List::TDC_Bullet_List(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_List(direct_x, main_form) {
  // Builds two text lists on TDC_List: plain bullet paragraphs, and a mix of headers, bullets,
  // notes and pairs. The first narrows the item width by Bullet_Room, the space its drawing leaves
  // for the icon. The second keeps five parallel arrays that tell Draw_Line how item n looks; its
  // add methods push an entry and then the item. Whatever adds or moves a line there must change
  // arrays and items together.
  f_on_draw_item = [this](const std::string&, std::int32_t, std::int32_t left, std::int32_t top,
                          std::int32_t width, std::int32_t height, bool, const std::string& text,
                          const std::string&, bool) {
    if (Display_Object) Display_Object->Draw_Bullet_Icon(left + 2, top + 2, 1);
    Set_Text_Font(f_bullet_text_font);
    Add_Text_To_Draw_In_Rect(left + Bullet_Room, top, width - Bullet_Room, height, text, 14);
  };
}

std::int32_t TDC_Bullet_List::Get_Item_Width() {
  return TDC_List::Get_Item_Width() - Bullet_Room;
}

// The caller's height is ignored, so all paragraphs share Paragraph_Line_Height.
void TDC_Bullet_List::Add_Item(const std::string& text, const std::string& key, std::int32_t) {
  TDC_List::Add_Wrapped_Item(text, key, Paragraph_Line_Height, 0);
}

void TDC_Bullet_List::Add_Wrapped_Item(const std::string& text, const std::string& key,
                                       std::int32_t, std::int32_t width) {
  // The base class is named because a plain call would come back to this override without end.
  TDC_List::Add_Wrapped_Item(text, key, Paragraph_Line_Height, width);
}

// ---- TDC_Bullet_Header_List ----

TDC_Bullet_Header_List::TDC_Bullet_Header_List(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_List(direct_x, main_form) {
  f_on_draw_item = [this](const std::string&, std::int32_t i, std::int32_t left, std::int32_t top,
                          std::int32_t width, std::int32_t height, bool selected,
                          const std::string& text, const std::string& key,
                          bool) { Draw_Line(i, left, top, width, height, selected, text, key); };
  Clear_Items();
}

void TDC_Bullet_Header_List::Clear_Items() {
  TDC_List::Clear_Items();
  // Items count from 1, so each array starts with an unused entry 0.
  for (auto* entries : {&f_groups, &f_bullet_kinds, &f_line_types, &f_left_widths, &f_right_widths})
    entries->assign(1, 0);
}

void TDC_Bullet_Header_List::Add_Entry(std::int32_t group, std::int32_t bullet_kind,
                                       std::int32_t line_type, std::int32_t left_width,
                                       std::int32_t right_width) {
  f_groups.push_back(group);
  f_bullet_kinds.push_back(bullet_kind);
  f_line_types.push_back(line_type);
  f_left_widths.push_back(left_width);
  f_right_widths.push_back(right_width);
}

void TDC_Bullet_Header_List::Add_Header(const std::string& text, std::int32_t group) {
  if (f_item_count > 0) {
    // The blank line is an item too and needs its own entry. A header added after three items
    // makes the blank item 4 and the header item 5.
    Add_Entry(0, 0, 0, 0, 0);
    Add_Unselectable_Item("", "", 14);
  }
  f_current_header = group;
  // A group above 0 with bullet kind 0 is what Draw_Line takes for a header, so real bullets need
  // a kind other than 0.
  Add_Entry(group, 0, 0, 0, 0);
  Add_Unselectable_Item(text, "", 20);
}

void TDC_Bullet_Header_List::Add_Bullet_Item(const std::string& text, std::int32_t bullet_kind) {
  Add_Entry(f_current_header, bullet_kind, 0, 0, 0);
  // The 20 pixels are the room Draw_Line leaves for the icon, so the text wraps at the width it is
  // drawn in.
  Add_Wrapped_Item(text, "", 14, Get_Item_Width() - 20);
}

void TDC_Bullet_Header_List::Add_Top_Level_Item(const std::string& text, std::int32_t bullet_kind) {
  // The group is fixed at 1 and f_current_header stays as it is, so later bullets still join the
  // last header.
  Add_Entry(1, bullet_kind, 0, 0, 0);
  Add_Wrapped_Item(text, "", 14, Get_Item_Width() - 20);
}

void TDC_Bullet_Header_List::Add_Note(const std::string& text) {
  Add_Entry(0, 0, 1, 0, 0);
  Add_Wrapped_Item(text, "", 14, Get_Item_Width() - 6);
}

void TDC_Bullet_Header_List::Add_Pair(const std::string& left_text, const std::string& right_text) {
  // Both widths are measured once here and kept for drawing; without a canvas they stay 0.
  std::int32_t left_width = 0, right_width = 0;
  if (TCanvas* canvas = Measure_Canvas(Pair_Font)) {
    left_width = Fonts_Text_Width(canvas, left_text);
    right_width = Fonts_Text_Width(canvas, right_text);
  }
  Release_Canvas();
  Add_Entry(0, 0, 2, left_width, right_width);
  // The right text travels as the item's key, and Draw_Line draws it from there.
  TDC_List::Add_Item(left_text, right_text, 14);
}

void TDC_Bullet_Header_List::Add_Space(std::int32_t height) {
  // An entry of zeros matches no branch in Draw_Line, so the line only takes up height.
  Add_Entry(0, 0, 0, 0, 0);
  Add_Wrapped_Item("", "", height, 0);
}

void TDC_Bullet_Header_List::Swap_Lines(std::int32_t a, std::int32_t b) {
  // Entry 0 is not a line. The checks use the smaller of both counts, so neither the arrays nor
  // the items are reached past their end.
  const auto lines = static_cast<std::int32_t>(f_groups.size()) - 1;
  if (a < 1 || a > std::min(f_item_count, lines) || b < 1 || b > std::min(f_item_count, lines))
    return;
  for (auto* entries : {&f_groups, &f_bullet_kinds, &f_line_types, &f_left_widths, &f_right_widths})
    std::swap((*entries)[std::size_t(a)], (*entries)[std::size_t(b)]);
  Swap_Items(a, b);
}

void TDC_Bullet_Header_List::Move_Line(std::int32_t from, std::int32_t to) {
  if (from < 1 || from > f_item_count || to < 1 || to > f_item_count) return;
  for (; from < to; ++from) Swap_Lines(from, from + 1);
  for (; from > to; --from) Swap_Lines(from, from - 1);
}

void TDC_Bullet_Header_List::Draw_Line(std::int32_t i, std::int32_t left, std::int32_t top,
                                       std::int32_t width, std::int32_t height, bool selected,
                                       const std::string& text, const std::string& key) {
  const auto n = static_cast<std::size_t>(i);
  if (n >= f_groups.size()) return;
  const std::int32_t group = f_groups[n], bullet = f_bullet_kinds[n], type = f_line_types[n];
  // The type is tested before the group, because notes and pairs carry group 0.
  if (type == 1) {
    Set_Text_Font(9);
    Add_Text_To_Draw_In_Rect(left + f_indent, top - 2, width - 6, height, text, 14);
  } else if (type == 2) {
    const std::int32_t edge = left + Get_Item_Width();
    const auto place = [&](std::int32_t x, std::int32_t w) {
      // A text that would cross the right edge moves left to end 2 pixels before it, but never
      // starts before the line does. With left 0 and edge 200, a text 80 wide at x 150 moves to
      // 118, and one 250 wide starts at 0.
      return x + w > edge ? std::max(left, edge - 2 - w) : x;
    };
    Set_Text_Font(9);
    Add_Text_To_Draw(place(left + f_indent, f_left_widths[n]), top - 2, text);
    Add_Text_To_Draw(place(left + f_second_column, f_right_widths[n]), top - 2, key);
  } else if (group > 0 && bullet == 0) {
    Set_Text_Font(f_header_font);
    Add_Text_To_Draw(left + 2, top - f_text_offset_y - 2, text);
  } else if (group > 0) {
    if (Display_Object) Display_Object->Draw_Bullet_Icon(left + 2, top, 1);
    Set_Text_Font(5);
    // Only bullets show the selection; headers are added as unselectable.
    if (selected) Set_Text_Color(f_selected_item_color);
    Add_Text_To_Draw_In_Rect(left + 20, top - 2, width - 20, height, text, 14);
  }
}
