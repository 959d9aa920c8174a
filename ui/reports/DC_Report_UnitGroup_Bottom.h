// TDC_Report_UnitGroup_Bottom: the lower 492 x 500 part of a unit group's
// report. Three tabs: the units (every one listed; the details of the one
// under the pointer and its report on a right click only with detail), the
// owner's orders with the group's experience, and the abilities.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/reports/DC_Report_Bottom_Panels.h"

class TDC_Bullet_Header_List;
class TDC_Image_List;
class TSpace_Object;

class TDC_Report_UnitGroup_Bottom : public TDC_Report_Bottom_Base {
 public:
  static constexpr int Group_Tab_Count = 3;
  static constexpr int Help_Section = 88;
  static constexpr const char* Class = "TDC_Report_UnitGroup_Bottom";

  TDC_Report_UnitGroup_Bottom(TXDirectX* direct_x, THost_Form* main_form);
  ~TDC_Report_UnitGroup_Bottom() override;

  void Show_Request(const TReport_Request& request) override;
  // Fills the panel for the viewer; the selected tab stays. The key is not
  // used.
  void Show_Object(std::uint16_t viewer, bool show_all, std::int32_t group_id,
                   std::uint16_t item_key);
  void Select_Tab(int tab);

  bool Load_Surfaces() override;
  void Handle_Mouse_Down(std::int32_t button, std::uint8_t shift, std::int32_t x,
                         std::int32_t y) override;
  void Handle_Mouse_Move(std::uint8_t, std::int32_t, std::int32_t) override {}
  void Handle_Mouse_Up(std::int32_t, std::uint8_t, std::int32_t, std::int32_t, bool) override {}
  bool Handle_Key_Down(std::uint16_t&, std::uint8_t) override { return false; }
  void Draw_Control() override;
  void Position_Children() override;
  // One frame with the mouse at the screen point.
  void Draw_With_Mouse(std::int32_t mouse_x, std::int32_t mouse_y);
  // A click on the units grid's cell holding the cargo item index.
  void Unit_Cell_Clicked(std::int32_t item_index, std::int32_t button);

  bool Detail() const { return f_detail; }
  bool Blocked() const { return f_blocked; }
  int Selected_Tab() const { return f_selected_tab; }
  TDC_Image_List& Units_List() const { return *f_units; }
  TDC_Bullet_Header_List& Orders_List() const { return *f_orders; }
  TDC_Bullet_Header_List& Abilities_List() const { return *f_abilities; }
  const TXDirectDrawSurface* Background() const { return f_background.get(); }

 private:
  TSpace_Object* Group() const;
  void Fill_Orders(const TSpace_Object& group);
  void Fill_Abilities(TSpace_Object& group);
  void Add_Tab_Help_Regions(int tab);
  void Draw_Unit_Details(const TSpace_Object& group, std::int32_t mouse_x, std::int32_t mouse_y);
  void Draw_Experience(const TSpace_Object& group);

  std::unique_ptr<TXDirectDrawSurface> f_background;
  std::uint16_t f_viewer = 0;
  bool f_show_all = false;
  std::int32_t f_group_id = 0;
  bool f_detail = false, f_blocked = false;
  int f_selected_tab = 1;
  std::unique_ptr<TDC_Image_List> f_units;
  std::unique_ptr<TDC_Bullet_Header_List> f_orders, f_abilities;
};
