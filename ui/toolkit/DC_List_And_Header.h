// TDC_List_And_Header: the table control of the big list windows. A header
// bar "Main Header" over a list "Main List", and a table of rows and data
// columns that the owning window fills once; header columns choose which
// data columns show. Rows are sorted by up to ten keys and shown as list
// items, a multi-line cell spilling its extra lines into continuation rows.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Global.h"
#include "ui/reports/DC_Report_Container.h"
#include "ui/toolkit/DC_Header_Bar.h"
#include "ui/toolkit/DC_List.h"

struct TTable_Cell {
  std::uint8_t kind = 1;
  std::string text;
  std::uint16_t text_width = 0;
  float sort_number = 0;
  std::string sort_text;
  std::uint32_t color = 0xFFFFFF;
};

struct TTable_Row {
  std::uint8_t kind = 0;
  std::int32_t id = 0;
  std::uint16_t sub_number = 0;
  std::int32_t value_a = 0, value_b = 0;
  std::int32_t height = 0;
  std::uint32_t color = 0, shown_color = 0;
  std::vector<TTable_Cell> cells;  // 1..data column count
};

class TDC_List_And_Header : public TDisplay_Class {
 public:
  static constexpr std::uint8_t Continuation_Kind = 240;
  static constexpr int Cell_Font = 5;
  static constexpr std::int32_t Continuation_Height = 12;
  static constexpr std::int32_t Line_Fit_Height = 14;
  static constexpr const char* Header_Name = "Main Header";
  static constexpr const char* List_Name = "Main List";

  // (sender name, item index, item height, column width, item top, x, row
  // id, row kind, cell text, data column, header column)
  using TDraw_Cell_Method = std::function<void(
      const std::string&, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
      std::int32_t, std::uint8_t, const std::string&, std::int32_t, std::int32_t)>;
  // (sender name, column id, sort direction)
  using TSort_Click_Method = std::function<void(const std::string&, std::int32_t, std::uint8_t)>;
  // (sender name, item index, item text, item key, row kind, row id)
  using TRow_Double_Click_Method =
      std::function<void(const std::string&, std::int32_t, const std::string&, const std::string&,
                         std::uint8_t, std::int32_t)>;
  // The owning window's report frame opening.
  using TReport_Request_Method = std::function<void(const TReport_Request&)>;

  TDC_List_And_Header(TXDirectX* direct_x, TDisplay_Class* owner, THost_Form* main_form);
  ~TDC_List_And_Header() override;

  // ---- Layout and the children's settings ----
  void Set_Name_And_Bounds(const std::string& name, std::int32_t left, std::int32_t top,
                           std::int32_t width, std::int32_t height);
  void Set_List_Help_Info(std::int32_t kind, std::int32_t section, std::int32_t index,
                          const std::string& text, std::int32_t extra);
  void Set_On_List_Mouse_Down(const TDC_List::TMouse_Down_Method& callback);
  void Set_On_List_Mouse_Up(const TDC_List::TMouse_Up_Method& callback);
  void Set_On_Header_Right_Click(const TDC_Header_Bar::TRight_Click_Method& callback);
  void Set_Hover_Highlight(bool on);
  std::int32_t Get_Header_Width() const { return f_header->f_width; }
  std::int32_t Get_Top_Index() const { return f_list->f_top_index; }
  void Set_Top_Index(std::int32_t n) { f_list->Set_Top_Index(n); }
  std::int32_t Get_Item_At(std::int32_t x, std::int32_t y) { return f_list->Get_Item_At(x, y); }
  void Get_Item_Bounds(std::int32_t item, std::int32_t& top, std::int32_t& bottom,
                       std::int32_t& line_height);

  // ---- Data columns and header columns ----
  void Set_Column_Count(std::int32_t n);
  void Set_Column_Format(std::int32_t column, std::uint16_t width, std::uint8_t alignment);
  void Set_Name_Column(std::int32_t column) { f_name_column = column; }
  void Clear_Columns() { f_header->Clear_Columns(); }
  std::int32_t Add_Column(std::uint16_t id, std::uint16_t icon, const std::string& caption,
                          std::int32_t width, bool active, bool clickable, std::int32_t help_kind,
                          std::int32_t help_section, std::int32_t help_index,
                          const std::string& help_text, std::int32_t help_extra);
  void Set_Column_Display_Values(std::int32_t column, std::uint16_t icon_offset,
                                 std::uint16_t caption_offset, bool center_icon,
                                 bool center_caption);

  // ---- Rows and cells ----
  void Clear_Rows();
  void Reserve_Rows(std::int32_t n);
  void New_Row();
  std::int32_t Get_Row_Count() const { return f_row_count; }
  void Set_Row_Values(std::int32_t row, std::uint8_t kind, std::int32_t id, std::uint16_t sub,
                      std::int32_t value_a, std::int32_t value_b);
  void Set_Row_Height(std::int32_t row, std::int32_t pixels);
  void Set_Row_Color(std::int32_t row, std::uint32_t colour);
  void Set_Cell_Text(std::int32_t row, std::int32_t column, std::uint8_t kind,
                     const std::string& text);
  void Set_Cell_Sort_Value(std::int32_t row, std::int32_t column, float number,
                           const std::string& text);
  void Set_Cell_Color(std::int32_t row, std::int32_t column, std::uint32_t colour);
  void Set_Cell_Lines(std::int32_t row, std::int32_t column, const std::vector<std::string>& lines);
  void Set_Current_Row_Values(std::uint8_t kind, std::int32_t id, std::uint16_t sub,
                              std::int32_t value_a, std::int32_t value_b);
  void Set_Current_Row_Height(std::int32_t pixels) { Set_Row_Height(f_row_count, pixels); }
  void Set_Current_Row_Color(std::uint32_t colour) { Set_Row_Color(f_row_count, colour); }
  void Set_Current_Cell_Text(std::int32_t column, std::uint8_t kind, const std::string& text);
  void Set_Current_Cell_Sort_Value(std::int32_t column, const std::string& text, float number);
  void Set_Current_Cell_Color(std::int32_t column, std::uint32_t colour);
  std::string Get_Cell_Text(std::int32_t row, std::int32_t column) const;
  std::int32_t Get_Row_Id(std::int32_t row) const;
  // The row as stored; an empty row outside 1..row count.
  const TTable_Row& Row(std::int32_t row) const;
  const std::vector<std::string>& Line_List(std::int32_t n) const;

  // ---- Showing and reading back ----
  void Sort_And_Show(const Sort_Key_List& keys, bool show_continuation_rows);
  std::int32_t Get_Item_Row(std::int32_t item) const;
  std::int32_t Get_Item_Id(std::int32_t item) const;
  std::int32_t Get_Selected_Row() const;
  std::int32_t Get_Selected_Id() const;

  // ---- Inherited operations ----
  void Draw_Control() override;
  void Position_Children() override;
  void Enabled_Changed() override;

  TDisplay_Class* f_owner = nullptr;
  std::unique_ptr<TDC_Header_Bar> f_header;
  std::unique_ptr<TDC_List> f_list;
  TDraw_Cell_Method f_on_draw_cell;
  TSort_Click_Method f_on_sort_click;
  TRow_Double_Click_Method f_on_row_double_click;
  TReport_Request_Method f_on_report_request;
  std::int32_t f_name_column = 0;
  std::string f_hover_name;
  std::int32_t f_row_capacity = 0;
  std::int32_t f_row_count = 0;
  std::int32_t f_data_column_count = 0;
  std::int32_t f_data_column_capacity = 0;
  std::vector<std::uint16_t> f_column_widths{0};       // 1..capacity
  std::vector<std::uint8_t> f_column_alignments{0};    // 1..capacity
  std::vector<TTable_Row> f_rows{TTable_Row{}};        // 1..capacity
  std::vector<std::vector<std::string>> f_line_lists;  // list n at n - 1

 private:
  bool Valid_Row(std::int32_t row, const char* operation) const;
  bool Valid_Cell(std::int32_t row, std::int32_t column, const char* operation) const;
  void Grow_Rows(std::int32_t capacity);
  // The text cut to the room (ending in the ellipsis when cut) and its
  // measured width, in the canvas's font.
  void Cut_And_Measure(TCanvas* canvas, std::int32_t room, std::string& text,
                       std::uint16_t& width) const;
  TCanvas* Cell_Canvas();
  void Release_Cell_Canvas();
  void Add_Continuation_Line(std::int32_t row, std::int32_t column, std::int32_t k,
                             const std::string& line, TCanvas* canvas);
  void Show_Continuation_Rows(std::int32_t row, const std::vector<std::int32_t>& children);
  bool Has_Shown_Text(const TTable_Row& row) const;
  void Draw_Row(std::int32_t item, std::int32_t x, std::int32_t y, std::int32_t width,
                std::int32_t height, bool selected, const std::string& key);
  void Queue_Cell(const TTable_Row& row, std::int32_t column, std::int32_t data_column,
                  std::int32_t top, std::int32_t height, bool selected);
  void Right_Click_Row(std::int32_t item);
  void Double_Click_Row(std::int32_t item, const std::string& text, const std::string& key);
};
