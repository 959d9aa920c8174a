// TDC_Report_Unit_Bottom: the lower 492 x 500 part of a unit's report. The
// unit is found through its holder and its cargo item id. Three tabs: the
// damage tab with the portrait and deck plan of the unit's design and the
// damage summary, the components grid, and the abilities; the insides only
// for the unit's own owner, with every detail shown, or to a viewer whose
// scanning reaches a holder that does not block it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gamedata/Datafile_Inventory_Layout.h"
#include "ui/reports/DC_Report_Bottom_Panels.h"
#include "ui/reports/DC_Report_Ship_Bottom.h"

class TCargo_Item;
class TDC_Bullet_Header_List;
class TDC_Button;
class TDC_Image_List;
class TSpace_Object;

class TDC_Report_Unit_Bottom : public TDC_Report_Bottom_Base {
 public:
  static constexpr int Unit_Tab_Count = 3, Deck_Count = 4;
  static constexpr int Help_Section = 87;
  static constexpr const char* Class = "TDC_Report_Unit_Bottom";

  // The deck plan's component under the pointer.
  struct TPointed {
    std::int32_t Component_Id = 0, Level = 0, Mount = 0, Fourth = 0;
  };

  TDC_Report_Unit_Bottom(TXDirectX* direct_x, THost_Form* main_form);
  ~TDC_Report_Unit_Bottom() override;

  void Show_Request(const TReport_Request& request) override;
  // Fills the panel for the viewer and returns to tab 1.
  void Show_Object(std::uint16_t viewer, bool show_all, std::int32_t holder_id,
                   std::uint16_t item_id);
  void Select_Tab(int tab);
  void Deck_Button_Clicked(const std::string& button_name);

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
  // A click on the components grid's cell holding the component index.
  void Component_Cell_Clicked(std::int32_t index, std::int32_t button);
  // The grid's cell of the component index at the cell's corner: its
  // picture, its slot type and any damage.
  void Draw_Component_Cell(std::int32_t index, std::int32_t x, std::int32_t y);

  bool Detail() const { return f_detail; }
  bool Blocked() const { return f_blocked; }
  int Selected_Tab() const { return f_selected_tab; }
  int Selected_Deck() const { return f_selected_deck; }
  std::uint16_t Unit_Owner() const { return f_owner; }
  const TPointed& Pointed() const { return f_pointed; }
  // The portrait file chosen for the unit's size; empty without one.
  const std::string& Portrait_File() const { return f_portrait_file; }
  const std::vector<TShip_Damage_Line>& Damage_Summary() const { return f_summary; }
  const TInventory_Layout* Layout() const { return f_layout.get(); }
  TDC_Image_List& Components_List() const { return *f_components; }
  TDC_Bullet_Header_List& Abilities_List() const { return *f_abilities; }
  TDC_Button& Deck_Button(int n) const { return *f_deck_buttons[std::size_t(n - 1)]; }
  const TXDirectDrawSurface* Background() const { return f_background.get(); }

 private:
  TSpace_Object* Holder() const;
  const TCargo_Item* Unit() const;
  void Fill_Insides(const TSpace_Object& holder, const TCargo_Item& unit);
  void Load_Portrait_And_Layout(const TCargo_Item& unit);
  void Fill_Abilities(const TSpace_Object& holder, const TCargo_Item& unit);
  void Add_Tab_Help_Regions(int tab);
  void Draw_Deck_Plan(const TCargo_Item& unit, std::int32_t mouse_x, std::int32_t mouse_y);
  void Open_Component(std::int32_t id, std::int32_t level, std::int32_t mount, std::int32_t fourth);

  std::unique_ptr<TXDirectDrawSurface> f_background, f_portrait;
  std::string f_portrait_file;
  std::uint16_t f_viewer = 0;
  bool f_show_all = false;
  std::int32_t f_holder_id = 0, f_item_id = 0;
  std::uint16_t f_owner = 0;
  bool f_detail = false, f_blocked = false;
  int f_selected_tab = 1, f_selected_deck = 2;
  std::unique_ptr<TDC_Image_List> f_components;
  std::unique_ptr<TDC_Bullet_Header_List> f_abilities;
  std::unique_ptr<TInventory_Layout> f_layout;
  std::array<std::unique_ptr<TDC_Button>, Deck_Count> f_deck_buttons;
  std::vector<TShip_Damage_Line> f_summary;
  TPointed f_pointed;
};
