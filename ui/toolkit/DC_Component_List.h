// TDC_Component_List: the components of a vehicle design as a grid of 42 by
// 42 pictures, one list item per row, grouped by slot type, each with the
// annotations the player's display options ask for. A left click selects a
// cell; a right click on a component asks the owner for its report.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "ui/reports/DC_Report_Container.h"
#include "ui/toolkit/DC_List.h"

class TVehicle_Design_Component_List;
class TVehicle_Comp_Rec;

class TDC_Component_List : public TDC_List {
 public:
  static constexpr std::int32_t Picture_Size = 42;
  static constexpr std::uint8_t Owner_Report_Panel = 1, Owner_Window = 2;
  static constexpr std::uint8_t Component_Report_Kind = 1;
  // How the owner opens a report frame: the window's or the report panel's.
  using TReport_Request_Method = std::function<void(const TReport_Request&)>;

  TDC_Component_List(TXDirectX* direct_x, THost_Form* main_form, TDisplay_Class* owner,
                     std::uint8_t owner_kind);
  ~TDC_Component_List() override;

  void Clear_Items() override;
  void Draw_Control() override;
  void Set_Layout(std::int32_t left_spacing, std::int32_t top_spacing, std::int32_t gap_x,
                  std::int32_t gap_y, std::int32_t columns, std::int32_t visible_rows);
  // Copies the components and places slot types 1, 2 and 3 in turn.
  void Show_Components(const TVehicle_Design_Component_List& components,
                       std::uint16_t owning_empire, std::int32_t value_a, std::int32_t value_b,
                       std::uint8_t value_c);
  void Add_Component(std::int32_t record);
  const TVehicle_Comp_Rec* Get_Cell_Component(std::int32_t column, std::int32_t row) const;
  std::int32_t Get_Cell(std::int32_t column, std::int32_t row) const;
  std::int32_t Column_Left(std::int32_t column) const;
  std::int32_t Row_Height() const { return f_cell_top_spacing + Picture_Size + f_cell_gap_y; }

  TDisplay_Class* f_owner = nullptr;
  std::uint8_t f_owner_kind = 0;
  TReport_Request_Method f_on_report_request;
  std::int32_t f_picture_width = 0, f_picture_height = 0;
  std::int32_t f_cell_left_spacing = 0, f_cell_top_spacing = 0;
  std::int32_t f_cell_gap_x = 0, f_cell_gap_y = 0;
  std::int32_t f_columns = 0, f_visible_rows = 0;
  std::uint16_t f_owning_empire = 0;
  std::uint8_t f_report_value_c = 0;
  std::int32_t f_report_value_a = 0, f_report_value_b = 0;
  std::unique_ptr<TVehicle_Design_Component_List> f_components;
  std::int32_t f_selected_column = 0, f_selected_row = 0;
  std::int32_t f_row_count = 0;
  std::vector<std::vector<std::int32_t>> f_grid;  // [row - 1][column - 1]
  std::int32_t f_hover_column = 0, f_hover_row = 0;

 private:
  void Draw_Row(std::int32_t row, std::int32_t top);
  void Release(std::int32_t button, std::int32_t x);
};
