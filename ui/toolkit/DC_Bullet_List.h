// The bullet lists: TDC_Bullet_List shows plain bulleted paragraphs;
// TDC_Bullet_Header_List a structured text of header lines with bulleted
// items under them, indented notes, two-column pairs and blank spaces.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rules/Ability_Bullets.h"
#include "ui/toolkit/DC_List.h"

// Declares two lists on top of TDC_List. The plain one replaces only the width query and the two
// ways of adding text. The header list keeps five vectors beside the inherited items, giving each
// line its group, bullet kind, line type and two column widths. A line's number is its index in
// all five, so code that adds, removes or moves a line must keep them in step with one another and
// with the items.
class TDC_Bullet_List : public TDC_List {
 public:
  static constexpr std::int32_t Bullet_Room = 17;
  static constexpr std::int32_t Paragraph_Line_Height = 16;

  TDC_Bullet_List(TXDirectX* direct_x, THost_Form* main_form);

  std::int32_t Get_Item_Width() override;
  void Add_Item(const std::string& text, const std::string& key, std::int32_t height) override;
  void Add_Wrapped_Item(const std::string& text, const std::string& key, std::int32_t line_height,
                        std::int32_t width) override;

  std::int32_t f_bullet_text_font = 5;
};

// Being a TAbility_Bullet_Lines as well, the list can be passed to code that knows only that type.
class TDC_Bullet_Header_List : public TDC_List, public TAbility_Bullet_Lines {
 public:
  static constexpr std::int32_t Pair_Font = 9;

  TDC_Bullet_Header_List(TXDirectX* direct_x, THost_Form* main_form);

  void Clear_Items() override;
  void Add_Header(const std::string& text, std::int32_t group) override;
  // A bulleted item of the current header.
  void Add_Bullet_Item(const std::string& text, std::int32_t bullet_kind) override;
  void Add_Top_Level_Item(const std::string& text, std::int32_t bullet_kind) override;
  void Add_Note(const std::string& text);
  void Add_Pair(const std::string& left_text, const std::string& right_text);
  void Add_Space(std::int32_t height);
  void Swap_Lines(std::int32_t a, std::int32_t b);
  void Move_Line(std::int32_t from, std::int32_t to);
  // Slot 0 is a filler, so three lines make a vector of four and n = 3 is the last one accepted.
  // Testing n >= 1 first keeps a negative n from becoming a huge index in the cast.
  std::int32_t Get_Group(std::int32_t n) const {
    return n >= 1 && std::size_t(n) < f_groups.size() ? f_groups[std::size_t(n)] : 0;
  }

  // One entry per line, 1..count.
  std::vector<std::int32_t> f_groups{0}, f_bullet_kinds{0}, f_line_types{0}, f_left_widths{0},
      f_right_widths{0};
  std::int32_t f_current_header = 0;
  std::int32_t f_header_font = 7;
  std::int32_t f_indent = 6;
  std::int32_t f_second_column = 200;

 private:
  void Add_Entry(std::int32_t group, std::int32_t bullet_kind, std::int32_t line_type,
                 std::int32_t left_width, std::int32_t right_width);
  void Draw_Line(std::int32_t i, std::int32_t left, std::int32_t top, std::int32_t width,
                 std::int32_t height, bool selected, const std::string& text,
                 const std::string& key);
};
