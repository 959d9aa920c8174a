// TDC_List: the scrolling list on which every list of the interface rests.
// Items are texts with parallel keys, pixel heights, line heights and
// selectable flags; the list shows the items that fit from a top index,
// paints a hover bar, keeps one selected item and scrolls with an up
// button, a down button and a draggable thumb in a 26-pixel column at its
// right edge, with page steps on the track and the mouse wheel. Texts are
// queued in the owning window's text queue unless the owner draws items.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/toolkit/DC_Button.h"

class TCanvas;

class TDC_List : public TDisplay_Class {
 public:
  // (sender name, index, text, key)
  using TItem_Method =
      std::function<void(const std::string&, std::int32_t, const std::string&, const std::string&)>;
  // (sender name, index, text, key, mouse button, shift, x, y, item top,
  // item bottom)
  using TItem_Click_Method = std::function<void(
      const std::string&, std::int32_t, const std::string&, const std::string&, std::int32_t,
      std::uint8_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t)>;
  // (sender name, index, left, item top, width, height, selected, text, key,
  // last flag)
  using TDraw_Item_Method =
      std::function<void(const std::string&, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                         std::int32_t, bool, const std::string&, const std::string&, bool)>;
  // (shift, x, y)
  using TMouse_Move_Method = std::function<void(std::uint8_t, std::int32_t, std::int32_t)>;
  // (mouse button, shift, x, y)
  using TMouse_Down_Method =
      std::function<void(std::int32_t, std::uint8_t, std::int32_t, std::int32_t)>;
  // (mouse button, shift, x, y, released elsewhere)
  using TMouse_Up_Method =
      std::function<void(std::int32_t, std::uint8_t, std::int32_t, std::int32_t, bool)>;

  static constexpr std::int32_t Scroll_Column = 26;
  static constexpr std::int32_t Item_Width_Inset = 28;
  static constexpr std::int32_t Track_Offset = 27;
  static constexpr std::int32_t Track_Inset = 80;
  static constexpr std::uint32_t Button_Sheet = 5;
  static constexpr std::uint32_t Picture_Up = 2, Picture_Down = 3, Picture_Thumb = 10;
  static constexpr int Click_Sound = 14;
  static constexpr std::int32_t Capacity_Step = 50;

  TDC_List(TXDirectX* direct_x, THost_Form* main_form);
  ~TDC_List() override;

  void Set_Name_And_Bounds(const std::string& name, std::int32_t left, std::int32_t top,
                           std::int32_t width, std::int32_t height);

  // ---- Items ----
  std::int32_t Get_Item_Count() const { return f_item_count; }
  void Clear_List() { Clear_Items(); }
  std::string Get_Item_Text(std::int32_t n) const;
  std::string Get_Item_Key(std::int32_t n) const;
  std::int32_t Get_Item_Height(std::int32_t n) const;
  std::int32_t Get_Line_Height(std::int32_t n) const;
  bool Is_Selectable(std::int32_t n) const;
  void Add_Wrapped_Lines(const std::string& text, const std::string& key, std::int32_t line_height,
                         std::int32_t width);
  // Orders the items by text, letter case ignored in Windows-1252; each
  // item keeps its key, heights and selectable flag.
  void Sort_Items();
  void Swap_Items(std::int32_t a, std::int32_t b);

  // ---- Selection ----
  std::int32_t Get_Selected_Index() const { return f_selected_index; }
  std::string Get_Selected_Text() const;
  std::string Get_Selected_Key() const;
  void Set_Selected_Index(std::int32_t n);
  void Clear_Selection() { f_selected_index = 0; }

  // ---- Scrolling and geometry ----
  void Set_Top_Index(std::int32_t n);
  void Scroll_To_End();
  void Scroll_Up(std::int32_t n);
  void Scroll_Down(std::int32_t n);
  void Page_Up();
  void Page_Down();
  void Update_Scroll_Buttons(bool move_thumb);
  std::int32_t Get_Thumb_Top();
  void Drag_Thumb_To(std::int32_t y);
  // Scrolls by the wheel lines; false when the list is invisible or empty.
  bool Wheel_Scroll(std::int32_t wheel_delta);
  void Show_Scroll_Buttons(bool visible);
  void Set_Scrollbar_Visible(bool visible);
  std::int32_t Get_Visible_Count();
  std::int32_t Get_Item_At(std::int32_t x, std::int32_t y);
  // The item's rows on screen; all 0 when it is not shown.
  void Get_Item_Bounds(std::int32_t n, std::int32_t& top, std::int32_t& bottom,
                       std::int32_t& line_height);
  void Set_Text_Shadow(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
  void Set_Hover_Color(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
  // The left edge of the scroll column.
  std::int32_t Scroll_Column_Left() const { return f_left + f_width - Scroll_Column; }
  // Fits a one-line text to the width in main font n, so that it ends before
  // the next column or the scroll bar: the font height it fits at (shrunk,
  // never below the smallest readable one), the text cut with an ellipsis
  // when even that height is too wide; 0 and the text as it was without a
  // screen to measure on.
  std::int32_t Fit_Text_To_Width(int font_number, std::string& text, std::int32_t width);
  // Queues the text at (x, y) in main font n (already set), fitted to the
  // width as above.
  void Add_Fitted_Text(int font_number, std::int32_t x, std::int32_t y, std::int32_t width,
                       std::string text);

  // ---- Inherited operations ----
  bool Load_Surfaces() override;
  void Kill_Child_Control(const std::string& child_name) override;
  void Handle_Mouse_Wheel(std::uint8_t shift, std::int32_t wheel_delta, std::int32_t x,
                          std::int32_t y) override;
  void Handle_Mouse_Move(std::uint8_t shift, std::int32_t x, std::int32_t y) override;
  void Handle_Mouse_Down(std::int32_t button, std::uint8_t shift, std::int32_t x,
                         std::int32_t y) override;
  void Handle_Mouse_Up(std::int32_t button, std::uint8_t shift, std::int32_t x, std::int32_t y,
                       bool outside) override;
  void Handle_Double_Click(std::int32_t x, std::int32_t y) override;
  bool Handle_Key_Down(std::uint16_t& key, std::uint8_t shift) override;
  void Draw_Control() override;
  void Position_Children() override;
  void Enabled_Changed() override;

  // ---- The list's own virtual operations ----
  virtual void Clear_Items();
  virtual std::int32_t Get_Item_Width();
  virtual void Add_Item(const std::string& text, const std::string& key, std::int32_t height);
  virtual void Add_Wrapped_Item(const std::string& text, const std::string& key,
                                std::int32_t line_height, std::int32_t width);
  virtual void Add_Unselectable_Item(const std::string& text, const std::string& key,
                                     std::int32_t height);

  // ---- Fields ----
  std::int32_t f_font = 5;
  std::uint32_t f_back_color = 0;
  std::uint32_t f_item_color = 0;
  std::uint32_t f_selected_item_color = 0;
  std::uint32_t f_hover_color = 0;
  bool f_shadow = false;
  std::uint32_t f_shadow_color = 0;
  std::int32_t f_hover_index = 0;
  std::int32_t f_pressed_index = 0;
  std::int32_t f_highlight_index = 0;
  std::int32_t f_selected_index = 0;
  std::int32_t f_top_index = 1;
  std::vector<std::string> f_item_texts;  // item n at n - 1
  std::vector<std::string> f_item_keys;
  std::int32_t f_item_count = 0;
  std::int32_t f_capacity = 0;
  std::vector<std::int32_t> f_item_heights;  // 1..capacity
  std::vector<std::int32_t> f_line_heights;
  std::vector<std::uint8_t> f_selectable;
  std::int32_t f_item_width = 0;
  std::int32_t f_item_height = 0;
  std::int32_t f_visible_count = 0;
  std::unique_ptr<TDC_Button> f_button_up, f_button_down, f_scrollbar_thumb;
  TItem_Method f_on_select;
  TItem_Click_Method f_on_item_click;
  TItem_Method f_on_double_click;
  TItem_Method f_on_right_click;
  TItem_Method f_on_click;
  TDraw_Item_Method f_on_draw_item;
  TMouse_Move_Method f_on_mouse_move;
  TMouse_Down_Method f_on_mouse_down;
  TMouse_Up_Method f_on_mouse_up;
  bool f_wrap_text = false;
  bool f_show_selection = true;
  bool f_hover_highlight = true;
  bool f_transparent = false;
  std::int32_t f_text_offset_y = 0;
  std::int32_t f_text_margin = 4;

 protected:
  // The back buffer's canvas in font f_font (none without a framework);
  // Release_Canvas gives its device context back.
  TCanvas* Measure_Canvas(int font_number);
  void Release_Canvas();
  // Height of the text wrapped in a box of that width and height.
  std::int32_t Measure_Wrapped(int font_number, const std::string& text, std::int32_t width,
                               std::int32_t height, std::int32_t line_height);
  // The item width that wrapped adds default to.
  std::int32_t Default_Item_Width();
  // Appends text and key; the index the new item takes.
  std::int32_t Append_Item(const std::string& text, const std::string& key);
  void Ensure_Capacity(std::int32_t count);
  void Store_Item(std::int32_t n, std::int32_t height, std::int32_t line_height);

 private:
  std::unique_ptr<TDC_Button> Make_Scroll_Button(std::uint32_t picture, bool repeat);
  std::int32_t Max_Top_Index();
  void Draw_Own_Item(std::int32_t i, std::int32_t top, std::int32_t bottom,
                     std::int32_t line_height);
  void Queue_Item_Text(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
                       std::int32_t line_height, const std::string& text);
  void Left_Release_On_Items(std::int32_t button, std::uint8_t shift, std::int32_t x,
                             std::int32_t y);
  void Right_Release_On_Items(std::int32_t button, std::uint8_t shift, std::int32_t x,
                              std::int32_t y);
  void Page_Step_At(std::int32_t y);
};
