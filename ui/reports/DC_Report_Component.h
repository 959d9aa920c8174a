// TDC_Report_Component: the report of one vehicle component as an empire
// would build it at a level, optionally on a mount: picture, name, level,
// space, structure, supply and ordnance, costs, description, abilities and
// requirements; for a weapon also its kind, mount, reload, damage type and
// note, and one or two tables of damage and chance to hit over the ranges
// 0 to 300, ten columns at a time, each scrolled by a slider and two arrow
// buttons.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "ui/reports/DC_Report_Simple.h"

class TDC_Button;
class TShip_Component;
class TComponent_Enhancement;

// One weapon table: row 1 the range, row 2 the damage, row 3 the chance to
// hit, for each of the 31 ranges 0, 10, ..., 300.
struct TComponent_Report_Table {
  static constexpr int Columns = 31;
  std::array<std::array<TReport_Text, 3>, Columns> Cells{};
};

class TDC_Report_Component : public TDC_Report_Simple {
 public:
  static constexpr const char* Panel_Class_Name = "TDC_Report_Component";
  static constexpr std::int32_t Component_Help_Section = 69, Weapon_Help_Section = 92;
  static constexpr int Highest_Offset = 21, Visible_Columns = 10, Track_Step = 10;
  static constexpr std::int32_t Track_Left = 39, Track_Right = 452, Thumb_Width = 84,
                                Thumb_Height = 19, Thumb_Travel = 329, Drag_Travel = 374;
  static constexpr std::array<std::int32_t, 3> Track_Tops{0, 220, 313};

  TDC_Report_Component(TXDirectX* direct_x, TDisplay_Class* owner_window, THost_Form* main_form);
  ~TDC_Report_Component() override;

  void Show_Route(const TReport_Route& route);
  void Show_Item(std::uint16_t viewer, std::uint16_t subject, std::int32_t extra_a,
                 std::int32_t extra_b, std::int32_t component_id, std::uint16_t level,
                 std::int32_t mount_id, std::uint16_t mount_level);

  std::string Get_Background_File() override { return std::string(); }
  bool Load_Surfaces() override;
  void Handle_Mouse_Move(std::uint8_t shift, std::int32_t x, std::int32_t y) override;
  void Handle_Mouse_Down(std::int32_t button, std::uint8_t shift, std::int32_t x,
                         std::int32_t y) override;
  void Handle_Mouse_Up(std::int32_t button, std::uint8_t shift, std::int32_t x, std::int32_t y,
                       bool outside) override;
  void Position_Children() override;

  // Arrow buttons 1 and 2 step table 1, 3 and 4 table 2.
  void Arrow_Clicked(const std::string& name);

  // Table 1 or 2; offsets 0 to 21.
  int Offset(int table) const { return f_offsets[std::size_t(table)]; }
  const TComponent_Report_Table& Table(int table) const { return f_tables[std::size_t(table)]; }
  int Button_Count() const { return int(f_buttons.size()); }
  TDC_Button* Button(int n) const { return f_buttons[std::size_t(n - 1)].get(); }
  bool Is_Dual() const { return f_dual; }
  int Single_Table() const { return f_single_table; }
  const TShip_Component* Component() const { return f_component; }

 protected:
  void Draw_Contents() override;

 private:
  void Clear_Weapon_Parts();
  void Setup_Weapon(bool dual, int single_table);
  void Create_Arrow_Buttons(int count);
  void Prepare_Texts(const class TVehicle_Comp_Rec& record);
  void Prepare_Tables(const TVehicle_Comp_Rec& record);
  void Draw_Slider(int slider);
  void Draw_Table(int table, int offset, const std::array<std::int32_t, 3>& rows);
  void Draw_Arrow(const std::string& name, std::int32_t left, std::int32_t top, bool hovered,
                  bool pressed, bool disabled);
  std::int32_t Thumb_Left(int slider) const;
  bool Load_Slider_Sheet();

  std::uint16_t f_viewer = 0, f_subject = 0, f_level = 0, f_mount_level = 0;
  std::int32_t f_component_id = 0, f_mount_id = 0;
  TShip_Component* f_component = nullptr;
  const TComponent_Enhancement* f_mount = nullptr;
  std::unique_ptr<TXDirectDrawSurface> f_slider_sheet;
  std::vector<std::unique_ptr<TDC_Button>> f_buttons;
  // Texts 1 to 15 at their numbers.
  std::array<TReport_Text, 16> f_texts{};
  // Tables 1 and 2 at their numbers.
  std::array<TComponent_Report_Table, 3> f_tables{};
  std::array<int, 3> f_offsets{};
  int f_hovered_slider = 0, f_hover_state = 0, f_dragged_slider = 0;
  bool f_dual = false;
  int f_single_table = 0;
};

// The damage text of a range: the minimum and maximum joined by "-", each
// from 1,000 on as its thousands with the thousands mark and a negative one
// left out; "0" when neither is above 0.
std::string Component_Report_Damage_Text(std::int32_t minimum, std::int32_t maximum);
