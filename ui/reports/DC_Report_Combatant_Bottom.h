// TDC_Report_CombatPiece_Bottom: the lower 492 x 500 panel of a combat
// piece's report, in a space and a ground twin. Five tabs (damage with the
// portrait, deck plan and damage summary; targeting; cargo; abilities;
// status). The panel only reads the combat: the piece is looked up by id
// whenever it is needed, and right clicks on a component, a weapon or a
// cargo item open that thing's report in a nested frame.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gamedata/Datafile_Inventory_Layout.h"
#include "ui/reports/DC_Report_Bottom_Panels.h"
#include "ui/reports/DC_Report_Ship_Bottom.h"

class TCombat_Draw_Object;
class TCargo_Item;
class TDC_Bullet_Header_List;
class TDC_Button;
class TDC_Image_List;
class TDC_List;
class TVehicle_Comp_Rec;

// A damage percentage as a slot, a weapon's target and the hovered
// component line show it: damage x 100 / structure truncated, at least 1
// for any damage; 100 for damage on no structure; 0 without damage.
std::int32_t Combat_Piece_Slot_Percent(double damage, double structure);
// A cargo item's: 0 below one point of damage, 100 on no structure, else
// truncated with no raising.
std::int32_t Combat_Piece_Cargo_Percent(std::int32_t damage, std::int32_t structure);
// The damage summary: one line per group name (exact names, sorted), an
// empty line and the total under the caption.
std::vector<TShip_Damage_Line> Combat_Piece_Damage_Summary(
    const std::vector<const TVehicle_Comp_Rec*>& comps, const std::string& total_caption);

class TDC_Report_CombatPiece_Bottom : public TDC_Report_Bottom_Base {
 public:
  static constexpr int Piece_Tab_Count = 5, Deck_Count = 4;
  static constexpr int Space_Help_Group = 68, Ground_Help_Group = 67;

  // The component under the mouse on the damage tab.
  struct THovered {
    std::int32_t Component_Id = 0, Value_1 = 0, Value_2 = 0, Value_3 = 0;
  };

  ~TDC_Report_CombatPiece_Bottom() override;

  void Show_Request(const TReport_Request& request) override;
  // Fills the panel from the piece and returns to tab 1; a piece missing or
  // destroyed leaves the lists as they were.
  void Set_Combat_Piece(std::uint16_t viewer, bool full_view, std::int32_t piece_id);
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
  // The targeting list's row of weapon number text at the row's corner.
  void Draw_Weapon_Row(const std::string& text, std::int32_t x, std::int32_t y);
  void Weapon_Row_Clicked(const std::string& text);
  void Cargo_Cell_Clicked(std::int32_t item_index, std::int32_t button);
  void Draw_Cargo_Cell(std::int32_t item_index, std::int32_t x, std::int32_t y);

  bool Space() const { return f_space; }
  int Current_Tab() const { return f_current_tab; }
  int Selected_Deck() const { return f_selected_deck; }
  std::uint8_t Type_Code() const { return f_type_code; }
  const THovered& Hovered() const { return f_hovered; }
  const std::vector<TShip_Damage_Line>& Damage_Summary() const { return f_summary; }
  const TInventory_Layout* Layout() const { return f_layout.get(); }
  const TXDirectDrawSurface* Background() const { return f_background.get(); }
  const TXDirectDrawSurface* Portrait() const { return f_portrait.get(); }
  TDC_List& Targeting_List() const { return *f_targeting; }
  TDC_Image_List& Cargo_List() const { return *f_cargo; }
  TDC_Bullet_Header_List& Abilities_List() const { return *f_abilities; }
  TDC_Bullet_Header_List& Status_List() const { return *f_status; }
  TDC_Button& Deck_Button(int n) const { return *f_deck_buttons[std::size_t(n - 1)]; }

 protected:
  TDC_Report_CombatPiece_Bottom(TXDirectX* direct_x, THost_Form* main_form, bool space);

 private:
  TCombat_Draw_Object* Piece() const;
  int Help_Group() const { return f_space ? Space_Help_Group : Ground_Help_Group; }
  bool Has_Deck_Plan() const;
  bool Has_Plain_Portrait() const;
  void Create_Children();
  void Fill_Piece(TCombat_Draw_Object& piece);
  void Fill_Weapons(const TCombat_Draw_Object& piece);
  void Fill_Cargo(const TCombat_Draw_Object& piece);
  void Fill_Abilities(const TCombat_Draw_Object& piece, bool payload);
  void Load_Portrait_And_Layout(const TCombat_Draw_Object& piece);
  void Build_Damage_Summary(const TCombat_Draw_Object& piece);
  void Fill_Status(const TCombat_Draw_Object& piece);
  int Add_Capture_Status(const TCombat_Draw_Object& piece, int header);
  int Add_Effect_Status(const TCombat_Draw_Object& piece, int header);
  void Add_Treaty_Status(const TCombat_Draw_Object& piece, int header);
  void Add_Tab_Help_Regions(int tab);
  void Draw_Portrait(const TCombat_Draw_Object& piece, std::int32_t mouse_x, std::int32_t mouse_y);
  void Draw_Damage_Tab(const TCombat_Draw_Object& piece, std::int32_t mouse_x,
                       std::int32_t mouse_y);
  void Draw_Hovered_Line(const TCombat_Draw_Object& piece, std::int32_t percent);
  void Draw_Structure(const TCombat_Draw_Object& piece);
  void Draw_Planet_Info(const TCombat_Draw_Object& piece);
  void Draw_Cargo_Details(const TCombat_Draw_Object& piece);
  void Send_Component_Report(const TCombat_Draw_Object* piece, const THovered& component);
  // The slot's corner on the screen.
  void Slot_Point(const TInventory_Slot& slot, std::int32_t& x, std::int32_t& y) const;

  bool f_space;
  std::uint16_t f_viewer = 0;
  bool f_full_view = false;
  std::int32_t f_piece_id = 0;
  std::uint8_t f_type_code = 0;
  int f_current_tab = 1, f_selected_deck = 2;
  std::unique_ptr<TXDirectDrawSurface> f_background, f_portrait;
  std::unique_ptr<TInventory_Layout> f_layout;
  std::array<std::unique_ptr<TDC_Button>, Deck_Count> f_deck_buttons;
  std::vector<TShip_Damage_Line> f_summary;
  THovered f_hovered;
  std::unique_ptr<TDC_List> f_targeting;
  std::unique_ptr<TDC_Image_List> f_cargo;
  std::unique_ptr<TDC_Bullet_Header_List> f_abilities, f_status;
};

class TDC_Report_CombatPiece_Space_Bottom : public TDC_Report_CombatPiece_Bottom {
 public:
  static constexpr const char* Class = "TDC_Report_CombatPiece_Space_Bottom";
  TDC_Report_CombatPiece_Space_Bottom(TXDirectX* direct_x, THost_Form* main_form)
      : TDC_Report_CombatPiece_Bottom(direct_x, main_form, true) {}
};

class TDC_Report_CombatPiece_Ground_Bottom : public TDC_Report_CombatPiece_Bottom {
 public:
  static constexpr const char* Class = "TDC_Report_CombatPiece_Ground_Bottom";
  TDC_Report_CombatPiece_Ground_Bottom(TXDirectX* direct_x, THost_Form* main_form)
      : TDC_Report_CombatPiece_Bottom(direct_x, main_form, false) {}
};
