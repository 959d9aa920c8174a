// TDC_Report_Ship_Bottom: the lower 492 x 500 part of a ship's report. Six
// tabs (damage, orders, construction, components, cargo, abilities); the
// insides (deck plan, damage summary, components, cargo, queue) only for
// the owner, with every detail shown, or to a viewer whose scanning reaches
// a ship that does not block it; orders and abilities for the owner (and
// with every detail shown) alone.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gamedata/Datafile_Inventory_Layout.h"
#include "ui/reports/DC_Report_Bottom_Panels.h"

class TDC_Bullet_Header_List;
class TDC_Button;
class TDC_Image_List;
class TDC_List;
class TSpace_Object;
class TVehicle_Comp_Rec;
class TXDirectDrawSurface;

// One line of the damage summary: a group name (empty for the gap before
// the total) and its percentage text.
struct TShip_Damage_Line {
  std::string Name, Percent;
  bool operator==(const TShip_Damage_Line&) const = default;
};

// The damage summary of the components: one line per group name (equal
// names summed; sorted without regard to letter case), an empty line and
// the total under the given caption.
std::vector<TShip_Damage_Line> Ship_Damage_Summary(
    const std::vector<const TVehicle_Comp_Rec*>& comps, const std::string& total_caption);
// A component's damage as the deck plan and the components grid show it:
// damage x 100 / structure truncated but at least 1 for any damage; 100
// for damage on no structure; 0 without damage.
std::int32_t Ship_Slot_Damage_Percent(std::int32_t damage, std::int32_t structure);

class TDC_Report_Ship_Bottom : public TDC_Report_Bottom_Base {
 public:
  static constexpr int Deck_Count = 4;
  static constexpr int Help_Section = 81;
  static constexpr const char* Class = "TDC_Report_Ship_Bottom";

  TDC_Report_Ship_Bottom(TXDirectX* direct_x, THost_Form* main_form);
  ~TDC_Report_Ship_Bottom() override;

  void Show_Request(const TReport_Request& request) override;
  // Fills the panel for the viewer and returns to tab 1; a ship that is not
  // there leaves the lists as they were. The key is not used.
  void Show_Object(std::uint16_t viewer, bool show_all, std::int32_t ship_id,
                   std::uint16_t item_key);
  void Select_Tab(int tab);
  // A deck button's click: that deck's plan (1 the portrait alone).
  void Select_Deck(int deck);

  // The component under the mouse on the deck plan, kept for a right click.
  struct THovered_Slot {
    std::int32_t Component_Id = 0, Level = 0, Mount = 0, Mount_Level = 0;
  };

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

  bool Detail() const { return f_detail; }
  bool Blocked() const { return f_blocked; }
  // Orders, abilities, experience and stratagem are the owner's alone.
  bool Owner_View() const { return f_owner_view; }
  int Selected_Tab() const { return f_selected_tab; }
  int Selected_Deck() const { return f_selected_deck; }
  const std::vector<TShip_Damage_Line>& Damage_Summary() const { return f_summary; }
  const std::vector<std::int32_t>& Component_Cells() const { return f_component_cells; }
  const std::vector<std::int32_t>& Cargo_Cells() const { return f_cargo_cells; }
  const std::vector<std::string>& Order_Lines() const { return f_order_lines; }
  const TXDirectDrawSurface* Background() const { return f_background.get(); }
  const TXDirectDrawSurface* Portrait() const { return f_portrait.get(); }
  const TInventory_Layout* Layout() const { return f_layout.get(); }
  const THovered_Slot& Hovered_Slot() const { return f_hovered; }
  const std::vector<TReport_Queue_Row>& Queue_Rows() const { return f_queue_rows; }
  TDC_Bullet_Header_List& Orders_List() const { return *f_orders; }
  TDC_Image_List& Components_List() const { return *f_components; }
  TDC_Image_List& Cargo_List() const { return *f_cargo; }
  TDC_List& Queue_List() const { return *f_queue; }
  TDC_Bullet_Header_List& Abilities_List() const { return *f_abilities; }
  TDC_Button& Deck_Button(int n) const { return *f_deck_buttons[std::size_t(n - 1)]; }

 private:
  void Create_Children();
  void Fill_Insides(const TSpace_Object& ship);
  void Fill_Orders(const TSpace_Object& ship);
  void Fill_Abilities(TSpace_Object& ship);
  void Load_Portrait_And_Layout(const TSpace_Object& ship);
  void Add_Tab_Help_Regions(int tab);
  void Draw_Deck_Plan(const TSpace_Object& ship, std::int32_t mouse_x, std::int32_t mouse_y);
  void Draw_Damage_Texts();
  void Draw_Hovered_Slot(std::int32_t percent);
  void Draw_Fleet_Texts(const TSpace_Object& ship);
  void Draw_Components_Tab(const TSpace_Object& ship);
  void Draw_Cargo_Tab(const TSpace_Object& ship);
  void Draw_Component_Cell(std::int32_t index, std::int32_t x, std::int32_t y);
  void Open_Component_Report(std::int32_t id, std::int32_t level, std::int32_t mount,
                             std::int32_t mount_level);
  void Cargo_Cell_Clicked(std::int32_t index, std::int32_t button);
  const TVehicle_Comp_Rec* Component_At_Slot(const TSpace_Object& ship, std::int32_t slot,
                                             std::int32_t deck) const;

  std::unique_ptr<TXDirectDrawSurface> f_background, f_portrait;
  std::uint16_t f_viewer = 0;
  bool f_show_all = false;
  std::int32_t f_ship_id = 0;
  TSpace_Object* f_ship = nullptr;
  bool f_detail = false, f_blocked = false, f_owner_view = false;
  int f_selected_tab = 0, f_selected_deck = 2;
  std::vector<TShip_Damage_Line> f_summary;
  std::vector<std::int32_t> f_component_cells, f_cargo_cells;
  std::vector<std::string> f_order_lines;
  std::vector<TReport_Queue_Row> f_queue_rows;
  std::unique_ptr<TInventory_Layout> f_layout;
  THovered_Slot f_hovered;
  std::unique_ptr<TDC_Bullet_Header_List> f_orders, f_abilities;
  std::unique_ptr<TDC_Image_List> f_components, f_cargo;
  std::unique_ptr<TDC_List> f_queue;
  std::array<std::unique_ptr<TDC_Button>, Deck_Count> f_deck_buttons;
};
