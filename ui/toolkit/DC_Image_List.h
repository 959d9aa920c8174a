// TDC_Image_List: the scrolling list as a grid of pictures. Each list item
// is one row of cells; each cell holds a positive value that the owner's
// draw callback turns into a picture. One cell is selected at a time.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/toolkit/DC_List.h"

class TDC_Image_List : public TDC_List {
 public:
  // (sender name, column, row, cell left, cell top, picture width, picture
  // height, value, selected, hovered)
  using TDraw_Cell_Method =
      std::function<void(const std::string&, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                         std::int32_t, std::int32_t, std::int32_t, bool, bool)>;
  // (sender name, value, column, row, mouse button)
  using TCell_Selected_Method = std::function<void(const std::string&, std::int32_t, std::int32_t,
                                                   std::int32_t, std::int32_t)>;
  // (sender name, value, column, row)
  using TCell_Double_Click_Method =
      std::function<void(const std::string&, std::int32_t, std::int32_t, std::int32_t)>;

  TDC_Image_List(TXDirectX* direct_x, THost_Form* main_form);

  void Clear_Items() override;
  void Draw_Control() override;
  void Set_Grid_Layout(std::int32_t picture_width, std::int32_t picture_height,
                       std::int32_t left_spacing, std::int32_t top_spacing, std::int32_t gap_x,
                       std::int32_t gap_y, std::int32_t columns, std::int32_t visible_rows);
  void Add_Image(std::int32_t value);
  // Selects the cell of the row-major number n; nothing outside the grid.
  void Set_Selected_Index(std::int32_t n, bool notify);
  void Select_Value(std::int32_t value, bool notify);
  std::int32_t Get_Selected_Index() const;
  std::int32_t Get_Selected_Value() const;
  std::int32_t Get_Cell_Value(std::int32_t column, std::int32_t row) const;
  std::int32_t Row_Height() const { return f_cell_top_spacing + f_picture_height + f_cell_gap_y; }
  std::int32_t Column_Left(std::int32_t column) const;

  std::int32_t f_picture_width = 0, f_picture_height = 0;
  std::int32_t f_cell_left_spacing = 0, f_cell_top_spacing = 0;
  std::int32_t f_cell_gap_x = 0, f_cell_gap_y = 0;
  std::int32_t f_columns = 0, f_visible_rows = 0;
  std::vector<std::vector<std::int32_t>> f_grid;  // [row - 1][column - 1]
  std::int32_t f_row_count = 0;
  std::int32_t f_selected_column = 0, f_selected_row = 0;
  std::int32_t f_hover_column = 0, f_hover_row = 0;
  TDraw_Cell_Method f_on_draw_cell;
  TCell_Selected_Method f_on_cell_selected;
  TCell_Double_Click_Method f_on_cell_double_click;

 private:
  void Draw_Row(std::int32_t row, std::int32_t top);
  void Notify_Selected(std::int32_t button);
};
