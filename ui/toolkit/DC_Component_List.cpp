// The component grid: records placed by slot type, rows added as list
// items, pictures with their annotations, and the clicks on cells.
#include "ui/toolkit/DC_Component_List.h"

#include "core/Global.h"
#include "empire/VehicleDesign_Component.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "media/Display_Object.h"

// Arranges component records in a grid whose rows are the items of the underlying list. Set_Layout
// has to come before Show_Components, because nothing is placed while there are no columns, and
// Clear_Items wipes the layout along with the cells. A cell holds a record number, counted from 1,
// into the list's own copy of the components, or 0 when empty. Drawing and mouse releases reach
// Draw_Row and Release through the two callbacks installed in the constructor.
TDC_Component_List::TDC_Component_List(TXDirectX* direct_x, THost_Form* main_form,
                                       TDisplay_Class* owner, std::uint8_t owner_kind)
    : TDC_List(direct_x, main_form),
      f_owner(owner),
      f_owner_kind(owner_kind),
      f_components(std::make_unique<TVehicle_Design_Component_List>()) {
  if (Display_Object) Display_Object->Load_Components_Bitmap();
  f_hover_highlight = false;
  f_text_offset_y = 0;
  f_wrap_text = false;
  f_transparent = true;
  f_on_draw_item = [this](const std::string&, std::int32_t i, std::int32_t, std::int32_t top,
                          std::int32_t, std::int32_t, bool, const std::string&, const std::string&,
                          bool) { Draw_Row(i, top); };
  f_on_mouse_up = [this](std::int32_t button, std::uint8_t, std::int32_t x, std::int32_t, bool) {
    Release(button, x);
  };
  Clear_Items();
}

TDC_Component_List::~TDC_Component_List() {
  // Pairs with the Load_Components_Bitmap call in the constructor.
  if (Display_Object) Display_Object->Free_Components_Bitmap();
}

void TDC_Component_List::Clear_Items() {
  TDC_List::Clear_Items();
  f_picture_width = f_picture_height = 0;
  f_cell_left_spacing = f_cell_top_spacing = f_cell_gap_x = f_cell_gap_y = 0;
  f_columns = f_visible_rows = 0;
  f_selected_column = f_selected_row = 0;
  // f_components keeps its records, but with the grid empty no cell refers to them any more.
  f_grid.clear();
  f_row_count = 0;
}

void TDC_Component_List::Set_Layout(std::int32_t left_spacing, std::int32_t top_spacing,
                                    std::int32_t gap_x, std::int32_t gap_y, std::int32_t columns,
                                    std::int32_t visible_rows) {
  f_picture_width = f_picture_height = Picture_Size;
  f_cell_left_spacing = left_spacing;
  f_cell_top_spacing = top_spacing;
  f_cell_gap_x = gap_x;
  f_cell_gap_y = gap_y;
  f_columns = columns;
  f_visible_rows = visible_rows;
  f_visible_count = visible_rows;
}

// Columns count from 1. With f_left 100, left spacing 4 and gap 2 the stride is 4 + 42 + 2 = 48,
// so column 1 starts at 104 and column 3 at 200.
std::int32_t TDC_Component_List::Column_Left(std::int32_t column) const {
  return f_left + f_cell_left_spacing +
         (column - 1) * (f_cell_left_spacing + Picture_Size + f_cell_gap_x);
}

// Meant for a cleared list with its layout set: cells already in the grid stay, and their numbers
// would then refer to the new copy.
void TDC_Component_List::Show_Components(const TVehicle_Design_Component_List& components,
                                         std::uint16_t owning_empire, std::int32_t value_a,
                                         std::int32_t value_b, std::uint8_t value_c) {
  f_owning_empire = owning_empire;
  f_report_value_a = value_a;
  f_report_value_b = value_b;
  f_report_value_c = value_c;
  f_components->Assign(components);
  // One pass per slot type keeps the records of a type in their own order: sections 2, 1, 3, 1 are
  // placed as records 2, 4, 1, 3. A record of any other section gets no cell.
  for (std::uint8_t slot_type = 1; slot_type <= 3; ++slot_type)
    for (std::int32_t n = 1; n <= f_components->Count(); ++n) {
      const TVehicle_Comp_Rec* record = f_components->Get_Component(n);
      if (record && record->Section == slot_type) Add_Component(n);
    }
}

void TDC_Component_List::Add_Component(std::int32_t record) {
  // Without columns a new row would have no cells, and the write to its first cell below would be
  // out of range.
  if (f_columns <= 0) return;
  for (auto& row : f_grid)
    for (std::int32_t& cell : row)
      if (cell == 0) {
        cell = record;
        return;
      }
  // No free cell is left, so a row is opened: with four columns the fifth record starts row 2.
  // Grid row, f_row_count and list item are added together, which keeps item number and row number
  // equal.
  f_grid.emplace_back(static_cast<std::size_t>(f_columns), 0);
  ++f_row_count;
  // The text is only a filler, since the draw callback ignores it; the height is what matters, so
  // the layout must be final by now.
  Add_Item("XXX", std::string(), Row_Height());
  f_grid.back()[0] = record;
}

// The result 0 means an empty cell as well as a place outside the grid.
std::int32_t TDC_Component_List::Get_Cell(std::int32_t column, std::int32_t row) const {
  if (row < 1 || row > f_row_count || column < 1 || column > f_columns) return 0;
  return f_grid[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
}

const TVehicle_Comp_Rec* TDC_Component_List::Get_Cell_Component(std::int32_t column,
                                                                std::int32_t row) const {
  const std::int32_t n = Get_Cell(column, row);
  return n > 0 ? f_components->Get_Component(n) : nullptr;
}

void TDC_Component_List::Draw_Control() {
  f_hover_highlight = false;
  // Draw_Row finds the hovered cell again during the drawing. Without this reset the last one
  // would remain after the pointer has left.
  f_hover_column = f_hover_row = 0;
  TDC_List::Draw_Control();
}

void TDC_Component_List::Draw_Row(std::int32_t row, std::int32_t top) {
  if (row < 1 || row > f_row_count) return;
  const std::int32_t stride = f_cell_left_spacing + Picture_Size + f_cell_gap_x;
  std::int32_t x = f_left;
  for (std::int32_t c = 1; c <= f_columns; ++c) {
    const TVehicle_Comp_Rec* record = Get_Cell_Component(c, row);
    if (Get_Cell(c, row) == 0) continue;
    const std::int32_t left = Column_Left(c);
    // Only x is tested here; the row comes from the list's own f_hover_index.
    if (f_hovered && row == f_hover_index && f_hover_x >= left &&
        f_hover_x <= left + Picture_Size) {
      f_hover_column = c;
      f_hover_row = row;
    }
    const TShip_Component* component = record ? Get_Component(record->Component_Id) : nullptr;
    if (component && Display_Object)
      Display_Object->Draw_Components_Picture(x + f_cell_left_spacing, top + f_cell_top_spacing,
                                              component->Picture_Number, true);
    // Moves on only past filled cells, while Column_Left counts every column. The two agree
    // because Add_Component fills a row from the left without holes. A record with no known
    // component still takes up its place.
    x += stride;
  }
  // Annotations get a second pass so that no picture of the row is drawn over them.
  x = f_left;
  for (std::int32_t c = 1; c <= f_columns; ++c) {
    const TVehicle_Comp_Rec* record = Get_Cell_Component(c, row);
    if (Get_Cell(c, row) == 0) continue;
    if (record && Display_Object)
      Display_Object->Draw_Component_Annotations(
          this, x + f_cell_left_spacing, top + f_cell_top_spacing, record->Section, 1,
          record->Damage, record->Structure, record->Enhancement_Id, false);
    x += stride;
  }
}

void TDC_Component_List::Release(std::int32_t button, std::int32_t x) {
  // The list already knows the row under the pointer, so the release needs only x to find the
  // column. A release between two pictures does nothing.
  const std::int32_t row = f_hover_index;
  if (row < 1 || row > f_row_count) return;
  std::int32_t column = 0;
  for (std::int32_t c = 1; c <= f_columns && column == 0; ++c)
    if (x >= Column_Left(c) && x <= Column_Left(c) + Picture_Size) column = c;
  if (column == 0) return;
  if (button == 0) {
    // The selected cell may be empty, so Get_Cell_Component can return null for it.
    f_selected_column = column;
    f_selected_row = row;
    return;
  }
  const TVehicle_Comp_Rec* record = Get_Cell_Component(column, row);
  // A report needs a record and a handler; an empty cell asks for nothing.
  if (button != 1 || !record || !f_on_report_request) return;
  TReport_Request request;
  request.Viewing_Empire = static_cast<std::uint16_t>(Current_Empire_Number);
  request.Owning_Empire = f_owning_empire;
  request.Flag = f_report_value_c;
  request.Value_1 = f_report_value_a;
  request.Value_2 = f_report_value_b;
  request.Report_Kind = Component_Report_Kind;
  request.Object_Id = record->Component_Id;
  request.Word_Value = static_cast<std::uint16_t>(record->Level);
  request.Value_3 = record->Enhancement_Id;
  request.Value_4 = record->Enhancement_Level;
  f_on_report_request(request);
}
