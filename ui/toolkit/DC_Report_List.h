// TDC_Report_List: a scrolling list whose entries are small reports. Every
// line of every report item is one list entry (text = item number, key =
// line number), so the list scrolls by lines while the items read as
// framed blocks on a dark background with a golden line above each.
// Pictures in items are loaded once per file name and can be zoomed;
// buttons inside items report their clicks.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/toolkit/DC_List.h"
#include "ui/toolkit/DC_Report_List_Item.h"

class TXDirectDrawSurface;

class TDC_Report_List : public TDC_List {
 public:
  // (sender name, item number, button value, line number)
  using TButton_Click_Method =
      std::function<void(const std::string&, std::int32_t, std::int32_t, std::int32_t)>;
  // (sender name, item number, mouse button or 0)
  using TItem_Number_Method = std::function<void(const std::string&, std::int32_t, std::int32_t)>;

  static constexpr std::int32_t Button_Width = 96;
  static constexpr std::int32_t Zoom_Help_Kind = 2;

  TDC_Report_List(TXDirectX* direct_x, THost_Form* main_form);
  ~TDC_Report_List() override;

  void Clear_Items() override;
  bool Load_Surfaces() override;
  void Draw_Control() override;

  void Add_Report_Item(std::unique_ptr<TReport_List_Item> item);
  // The slot of a picture file, loaded once per file name whatever its
  // letter case; 0 when it cannot be loaded.
  std::int32_t Add_Picture(const std::string& file_name);
  std::int32_t Get_Item_Id(std::int32_t n) const;
  std::int32_t Get_Report_Item_Count() const { return f_report_item_count; }
  const TReport_List_Item* Report_Item(std::int32_t n) const;
  // The button value of the last button on the line under a screen x.
  std::int32_t Button_At(std::int32_t entry, std::int32_t x) const;

  std::int32_t f_report_item_count = 0;
  std::vector<std::unique_ptr<TReport_List_Item>> f_report_items;  // item n at n - 1
  std::int32_t f_pressed_entry = 0, f_pressed_button = 0;
  TButton_Click_Method f_on_button_click;
  TItem_Number_Method f_on_item_select;
  TItem_Number_Method f_on_item_double_click;
  bool f_hover_items = false;
  bool f_select_items = false;
  std::int32_t f_selected_item = 0;
  std::int32_t f_hovered_report_item = 0;
  std::int32_t f_picture_count = 0;
  std::vector<std::unique_ptr<TXDirectDrawSurface>> f_pictures;  // slot n at n - 1
  std::vector<std::string> f_picture_files;                      // slot n at n - 1
  std::int32_t f_picture_loads = 0;                              // files read since creation

 protected:
  // The item and line of a list entry; false for an entry without one.
  bool Entry_Of(std::int32_t entry, std::int32_t& item, std::int32_t& line) const;

 private:
  bool Load_Picture(std::int32_t slot);
  void Draw_Entry(std::int32_t entry, std::int32_t x, std::int32_t y, std::int32_t w,
                  std::int32_t h, const std::string& text, const std::string& key);
  void Draw_Part(const TReport_List_Item& item, std::int32_t item_number,
                 const TReport_List_Item_Row_Rec& part, std::int32_t entry, std::int32_t x,
                 std::int32_t y);
  void Draw_Picture_Band(const TReport_List_Item_Row_Rec& part, std::int32_t x, std::int32_t y);
  void Draw_Button(const TReport_List_Item_Row_Rec& part, std::int32_t entry, std::int32_t x,
                   std::int32_t y);
  void Mouse_Down(std::int32_t x, std::int32_t y);
  void Mouse_Up(std::int32_t button, std::int32_t x, bool outside);
};
