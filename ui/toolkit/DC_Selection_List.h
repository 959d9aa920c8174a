// The selection lists: scrolling lists whose choices carry a radio button.
// TDC_Selection_List holds choices with values, keys, header lines, wrapped
// descriptions and, per choice, an optional amount stepped by a minus and a
// plus button; TDC_Selection_Outline_List draws each choice as a title with
// a wrapped sub-text and bulleted description paragraphs between them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/toolkit/DC_List.h"

class TDC_Selection_List : public TDC_List {
 public:
  // (sender name, value)
  using TSelection_Changed_Method = std::function<void(const std::string&, std::int32_t)>;
  static constexpr std::int32_t Max_Amount = 2000000000;
  static constexpr std::int32_t Part_Radio = 1, Part_Minus = 2, Part_Plus = 3;
  static constexpr std::int32_t Cell_Minus = 5, Cell_Plus = 4;

  TDC_Selection_List(TXDirectX* direct_x, THost_Form* main_form);

  void Clear_Items() override;
  void Handle_Double_Click(std::int32_t x, std::int32_t y) override;
  void Add_Header(const std::string& text);
  void Add_Item_With_Description(const std::string& text, const std::string& description,
                                 std::int32_t value, bool chosen);
  void Add_Item_With_Key(const std::string& text, const std::string& key, std::int32_t value,
                         bool chosen);
  void Add_Item_With_Key_And_Height(const std::string& text, const std::string& key,
                                    std::int32_t value, bool chosen, std::int32_t min_height);
  void Add_Selection_Item(const std::string& text, const std::string& description,
                          std::int32_t value, bool chosen, const std::string& key,
                          std::int32_t min_height);
  void Add_Amount_Item(const std::string& text, const std::string& key, std::int32_t value,
                       bool chosen, std::int32_t amount);
  void Update_Amount_Text(std::int32_t index);
  std::int32_t Get_Selected_Value() const;
  void Set_Selected_Value(std::int32_t value);
  std::string Get_Value_Key(std::int32_t value) const;
  std::int32_t Get_Amount(std::int32_t value) const;
  std::int32_t Get_Part_Left(std::int32_t part) const;
  // The room for the amount between the minus and the plus button.
  std::int32_t Get_Amount_Field_Width() const;

  std::vector<std::uint8_t> f_is_header{0};  // 1..count
  std::vector<std::int32_t> f_values{0};
  std::vector<std::int32_t> f_selected{0};
  std::vector<std::uint8_t> f_has_amount{0};
  std::vector<std::int32_t> f_amounts{0};
  std::vector<std::string> f_amount_texts{std::string()};
  std::vector<std::int32_t> f_amount_widths{0};
  // The font height each amount is drawn at, fitted to the field between its
  // buttons, and the rows its text moves down to stay centred on the line.
  std::vector<std::int32_t> f_amount_heights{0};
  std::vector<std::int32_t> f_amount_drops{0};
  std::int32_t f_header_font = 7, f_item_font = 5, f_description_font = 9;
  std::int32_t f_hover_part = 0, f_hover_item = 0, f_pressed_item = 0, f_pressed_part = 0;
  TSelection_Changed_Method f_on_selection_changed;
  TDraw_Item_Method f_on_draw_item_text;
  bool f_header_bar = false;
  bool f_no_selection_box = false;
  std::int32_t f_min_item_height = 0, f_header_height = 0;
  std::int32_t f_amount_offset = 0;
  std::int32_t f_amount_step = 1, f_amount_big_step = 10;

 private:
  void Add_Entry(bool header, std::int32_t value, bool chosen, bool has_amount,
                 std::int32_t amount);
  bool Is_Choice(std::int32_t i) const;
  bool On_Part(std::int32_t part, std::int32_t x) const;
  void Release(std::uint8_t shift, std::int32_t x);
  void Draw_Selection_Item(const std::string& name, std::int32_t i, std::int32_t left,
                           std::int32_t top, std::int32_t width, std::int32_t height, bool selected,
                           const std::string& text, const std::string& key);
};

class TDC_Selection_Outline_List : public TDC_List {
 public:
  TDC_Selection_Outline_List(TXDirectX* direct_x, THost_Form* main_form);

  void Clear_Items() override;
  void Add_Item_With_Subtext(const std::string& title, const std::string& subtext,
                             std::int32_t value, bool chosen);
  void Add_Description(const std::string& text);
  std::int32_t Get_Selected_Value() const;
  void Set_Selected_Value(std::int32_t value);

  std::vector<std::int32_t> f_values{0}, f_chosen{0}, f_is_description{0};  // 1..count
  std::int32_t f_item_font = 5, f_description_font = 9;
  bool f_bullets = true;
  std::int32_t f_hover_option = 0, f_pressed_option = 0;

 private:
  void Draw_Outline_Choice(std::int32_t i, std::int32_t left, std::int32_t top, std::int32_t width,
                           std::int32_t height, const std::string& text, const std::string& key);
};
