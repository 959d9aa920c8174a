// TDC_Popup_Menu: the drawn pop-up menu: a grey box of 14-pixel rows of
// titles, radio items, check items, commands (with an optional right-hand
// text), plain texts and separators. Its owner refills it, places it with
// Show_At and shows it; the menu reports the chosen row, or a dismissal as
// id 0 and value 0, through one callback, and the owner hides it again.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/toolkit/Display_Class.h"

struct TPopup_Menu_Item {
  std::int32_t kind = 0;  // 1 title, 2 radio, 3 check, 4 command, 5 text, 6 separator
  std::string caption;
  std::int32_t id = 0;
  std::int32_t value = 0;
  std::int32_t group = 0;
  bool checked = false;
  std::string right_text;
};

class TDC_Popup_Menu : public TDisplay_Class {
 public:
  // (sender name, item id, item value)
  using TChoose_Method = std::function<void(const std::string&, std::int32_t, std::int32_t)>;
  static constexpr std::int32_t Kind_Title = 1, Kind_Radio = 2, Kind_Check = 3, Kind_Command = 4,
                                Kind_Text = 5, Kind_Separator = 6;
  static constexpr std::int32_t Row_Height = 14;
  static constexpr std::int32_t Least_Width = 240;
  static constexpr int Row_Font = 22, Title_Font = 23;
  static constexpr int Choose_Sound = 10;
  static constexpr std::int32_t Open_Ticks = 2;

  TDC_Popup_Menu(TXDirectX* direct_x, THost_Form* main_form);
  ~TDC_Popup_Menu() override;

  void Clear_Items();
  void Add_Item(std::int32_t kind, const std::string& caption, std::int32_t id, std::int32_t value,
                std::int32_t group, bool checked);
  void Add_Item_With_Right_Text(std::int32_t kind, const std::string& caption, std::int32_t id,
                                std::int32_t value, std::int32_t group, bool checked,
                                const std::string& right_text);
  // Names and places the menu near a screen point, within the screen; it
  // does not show it.
  void Show_At(const std::string& name, std::int32_t x, std::int32_t y);
  void Check_Group_Item(std::int32_t group, std::int32_t id);
  void Check_Group_Item_At(std::int32_t group, std::int32_t n);
  void Set_No_Background() { f_no_background = true; }
  // The row (1-based, may lie outside 1..count) under a screen y.
  std::int32_t Row_At(std::int32_t y) const;
  // The item at a row 1..count.
  const TPopup_Menu_Item& Item(std::int32_t row) const { return f_items[std::size_t(row)]; }

  std::int32_t Get_Width() override { return f_menu_width; }
  std::int32_t Get_Height() override { return Row_Height * f_item_count + 16; }
  void Kill_Child_Control(const std::string&) override {}
  void Handle_Mouse_Down(std::int32_t button, std::uint8_t shift, std::int32_t x,
                         std::int32_t y) override;
  void Handle_Mouse_Up(std::int32_t button, std::uint8_t shift, std::int32_t x, std::int32_t y,
                       bool outside) override;
  void Draw_Control() override;
  void Position_Children() override {}
  void Timer_Step(double elapsed) override;
  void Visible_Changed(bool visible) override;

  std::int32_t f_item_count = 0;
  std::vector<TPopup_Menu_Item> f_items{TPopup_Menu_Item{}};  // rows 1..count
  TChoose_Method f_on_choose;
  std::int32_t f_pressed_item = 0;
  std::int32_t f_hovered_item = 0;
  std::int32_t f_menu_width = Least_Width;
  std::int32_t f_right_text_x = 0;
  std::int32_t f_open_countdown = 0;
  bool f_no_background = false;

 private:
  static bool Can_Choose(std::int32_t kind);
  void Choose_Row(std::int32_t row);
  void Draw_Row_Texts();
};
