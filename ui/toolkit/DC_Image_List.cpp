// The picture grid: cells filled row by row, rows added as list items, the
// cells reported to the owner's drawing, and clicks that select a cell.
#include "ui/toolkit/DC_Image_List.h"

#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

// Builds the grid on the base list, with one list item per row of cells. The handlers set here
// turn row events into cell events, and they capture this, so they are bound to this very object.
TDC_Image_List::TDC_Image_List(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_List(direct_x, main_form) {
  f_hover_highlight = false;
  f_wrap_text = false;
  f_text_offset_y = 0;
  f_on_draw_item = [this](const std::string&, std::int32_t i, std::int32_t, std::int32_t top,
                          std::int32_t, std::int32_t, bool, const std::string&, const std::string&,
                          bool) { Draw_Row(i, top); };
  f_on_mouse_up = [this](std::int32_t button, std::uint8_t, std::int32_t x, std::int32_t, bool) {
    // The base list's hover index gives the row; the column is found by comparing x with each
    // picture's left and right edge. A click in the spacing between pictures matches no column and
    // changes nothing.
    const std::int32_t row = f_hover_index;
    if (row < 1 || row > f_row_count) return;
    for (std::int32_t c = 1; c <= f_columns; ++c) {
      const std::int32_t left = Column_Left(c);
      if (x < left || x > left + f_picture_width) continue;
      f_selected_column = c;
      f_selected_row = row;
      Notify_Selected(button);
    }
  };
  f_on_double_click = [this](const std::string&, std::int32_t, const std::string&,
                             const std::string&) {
    // f_hover_column was set by Draw_Row during the latest draw and only for a filled cell, so a
    // double click on an empty cell or between pictures is ignored.
    if (!f_on_cell_double_click || f_hover_index < 1 || f_hover_column < 1) return;
    f_selected_column = f_hover_column;
    f_selected_row = f_hover_row;
    f_on_cell_double_click(f_name, Get_Selected_Value(), f_selected_column, f_selected_row);
  };
  Clear_Items();
}

// List items and grid rows must be emptied together, because item n stands for row n. The layout
// is kept.
void TDC_Image_List::Clear_Items() {
  TDC_List::Clear_Items();
  f_grid.clear();
  f_row_count = 0;
  f_selected_column = f_selected_row = 0;
}

void TDC_Image_List::Draw_Control() {
  // Reset before each draw, because Draw_Row only sets these when the mouse is over a filled cell
  // and would otherwise leave an old cell behind.
  f_hover_column = f_hover_row = 0;
  f_hover_highlight = false;
  TDC_List::Draw_Control();
}

// Must come before Add_Image, which sizes new rows by f_columns. Rows already present keep their
// length, so call Clear_Items before changing the column count.
void TDC_Image_List::Set_Grid_Layout(std::int32_t picture_width, std::int32_t picture_height,
                                     std::int32_t left_spacing, std::int32_t top_spacing,
                                     std::int32_t gap_x, std::int32_t gap_y, std::int32_t columns,
                                     std::int32_t visible_rows) {
  f_picture_width = picture_width;
  f_picture_height = picture_height;
  f_cell_left_spacing = left_spacing;
  f_cell_top_spacing = top_spacing;
  f_cell_gap_x = gap_x;
  f_cell_gap_y = gap_y;
  f_columns = columns;
  f_visible_rows = visible_rows;
  f_visible_count = visible_rows;
}

// Example: left 10, spacing 4, picture width 32 and gap 2 make a stride of 38, so column 1 starts
// at 14 and column 3 at 90.
std::int32_t TDC_Image_List::Column_Left(std::int32_t column) const {
  const std::int32_t stride = f_cell_left_spacing + f_picture_width + f_cell_gap_x;
  return f_left + f_cell_left_spacing + (column - 1) * stride;
}

// Puts the value in the first empty cell, going row by row, and opens a new row only when there is
// none. With three columns the fourth value starts row 2. The value 0 marks an empty cell, so a
// cell given 0 is filled by the next call.
void TDC_Image_List::Add_Image(std::int32_t value) {
  if (f_columns <= 0) return;
  for (auto& row : f_grid)
    for (std::int32_t& cell : row)
      if (cell == 0) {
        cell = value;
        return;
      }
  f_grid.emplace_back(static_cast<std::size_t>(f_columns), 0);
  ++f_row_count;
  const std::string text = Main_Strings ? Main_Strings->Get_Text(Sec::DC_Base_Image_List, 1) : "";
  // One item per new row keeps the list's item numbers equal to the grid's row numbers.
  Add_Item(text, "", Row_Height());
  f_grid.back()[0] = value;
}

void TDC_Image_List::Notify_Selected(std::int32_t button) {
  if (f_on_cell_selected)
    f_on_cell_selected(f_name, Get_Selected_Value(), f_selected_column, f_selected_row, button);
}

// Cells count from 1, row by row: with three columns, 5 is row 2, column 2. Empty cells at the end
// of the last row count too; a number out of range leaves the selection alone.
void TDC_Image_List::Set_Selected_Index(std::int32_t n, bool notify) {
  if (f_columns <= 0 || n < 1 || n > f_row_count * f_columns) return;
  f_selected_row = (n - 1) / f_columns + 1;
  f_selected_column = (n - 1) % f_columns + 1;
  // A selection made by code is reported with button 0.
  if (notify) Notify_Selected(0);
}

void TDC_Image_List::Select_Value(std::int32_t value, bool notify) {
  std::int32_t found_row = 0, found_column = 0;
  for (std::int32_t r = 1; r <= f_row_count; ++r)
    for (std::int32_t c = 1; c <= f_columns; ++c)
      if (Get_Cell_Value(c, r) == value) {
        found_row = r;
        found_column = c;
      }
  // An absent value keeps the old selection and sends no report.
  if (found_row == 0) return;
  f_selected_row = found_row;
  f_selected_column = found_column;
  if (notify) Notify_Selected(0);
}

// The inverse of Set_Selected_Index: row 2, column 2 of three columns gives 3 + 2 = 5, and 0 means
// no selection.
std::int32_t TDC_Image_List::Get_Selected_Index() const {
  if (f_selected_row < 1 || f_selected_column < 1) return 0;
  return (f_selected_row - 1) * f_columns + f_selected_column;
}

std::int32_t TDC_Image_List::Get_Selected_Value() const {
  return Get_Cell_Value(f_selected_column, f_selected_row);
}

// Returns 0 both for an empty cell and for a position outside the grid, so the selection 0, 0 can
// be passed in without a check.
std::int32_t TDC_Image_List::Get_Cell_Value(std::int32_t column, std::int32_t row) const {
  if (column < 1 || column > f_columns || row < 1 || row > f_row_count) return 0;
  return f_grid[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
}

void TDC_Image_List::Draw_Row(std::int32_t row, std::int32_t top) {
  if (!f_on_draw_cell || row < 1 || row > f_row_count) return;
  const std::int32_t stride = f_cell_left_spacing + f_picture_width + f_cell_gap_x;
  std::int32_t x = f_left;
  for (std::int32_t c = 1; c <= f_columns; ++c) {
    const std::int32_t value = Get_Cell_Value(c, row);
    // An empty cell does not advance x. That agrees with Column_Left, used for the hover test, as
    // long as a row is filled from the left without holes, which is how Add_Image fills it.
    if (value == 0) continue;
    const std::int32_t left = Column_Left(c);
    const bool hovered = f_hovered && row == f_hover_index && f_hover_x >= left &&
                         f_hover_x <= left + f_picture_width;
    if (hovered) {
      // Remembered for the double click handler, which has no column of its own.
      f_hover_column = c;
      f_hover_row = row;
    }
    const bool selected = c == f_selected_column && row == f_selected_row;
    f_on_draw_cell(f_name, c, row, x + f_cell_left_spacing, top + f_cell_top_spacing,
                   f_picture_width, f_picture_height, value, selected, hovered);
    x += stride;
  }
}
