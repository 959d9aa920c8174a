// The ship report's bottom panel: who may see the ship's insides (owner,
// every detail, or scanning that is not blocked), the damage summary by
// component group, the components and cargo cells, the owner's orders,
// the deck choice and the tabs with their pictures and help regions.
#include "ui/reports/DC_Report_Ship_Bottom.h"

#include <algorithm>
#include <map>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "empire/CargoItemList.h"
#include "empire/VehicleDesign_Component.h"
#include "galaxy/ShpOrder.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "media/Display_Object.h"
#include "media/XDX_DrawSurface.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

namespace {

// The caption of tab 1; the others follow it.
constexpr int Ship_First_Caption = 15;
constexpr std::int32_t Ship_Help_Kind = 1;
constexpr std::uint8_t Ship_Component_Report_Kind = 1;
constexpr int Ship_Components_Tab = 4;
constexpr TDC_Report_Bottom_Base::TGrid Ship_Component_Grid{26, 31, 42, 42, 4, 4, 9, 8};
constexpr int Ship_Total_Text = 14;
constexpr const char* Ship_Background_Suffix = "_f_dds_Background";
constexpr std::array<std::int32_t, 7> Ship_Tab_Help_Entry{0, 14, 18, 29, 31, 34, 37};
constexpr std::array<const char*, 7> Ship_Tab_Pictures{"",
                                                       "Dlg_Report_Ship_Damage.bmp",
                                                       "Dlg_Report_Ship_Orders.bmp",
                                                       "Dlg_Report_Ship_Construction.bmp",
                                                       "Dlg_Report_Ship_Components.bmp",
                                                       "Dlg_Report_Ship_Cargo.bmp",
                                                       "Dlg_Report_Ship_Abilities.bmp"};

// A help region of a tab's page; the damage tab's two only with detail.
struct TShip_Tab_Region {
  int Tab;
  std::int32_t Left, Top, Width, Height, Entry;
  bool Needs_Detail;
};
constexpr std::array<TShip_Tab_Region, 16> Ship_Tab_Regions{{
    {1, 4, 28, 324, 466, 15, true},
    {1, 332, 28, 155, 343, 16, true},
    {2, 4, 28, 483, 23, 19, false},
    {2, 6, 264, 128, 128, 20, false},
    {2, 137, 265, 173, 42, 21, false},
    {2, 311, 265, 173, 42, 22, false},
    {2, 137, 308, 173, 41, 23, false},
    {2, 311, 308, 173, 41, 24, false},
    {2, 137, 351, 173, 41, 25, false},
    {2, 311, 351, 173, 41, 26, false},
    {2, 4, 398, 241, 41, 27, false},
    {2, 246, 398, 241, 41, 28, false},
    {2, 4, 440, 483, 41, 39, false},
    {3, 4, 28, 483, 23, 30, false},
    {4, 4, 399, 483, 95, 33, false},
    {5, 4, 399, 483, 95, 36, false},
}};

// The summary's percentage: 0 for nothing on no structure, 100 for damage
// on none, else truncated.
std::string Ship_Summary_Percent(std::int64_t damage, std::int64_t structure) {
  std::int64_t percent = 0;
  if (structure < 1)
    percent = damage < 1 ? 0 : 100;
  else
    percent = damage * 100 / structure;
  return std::to_string(percent) + "%";
}

}  // namespace

std::vector<TShip_Damage_Line> Ship_Damage_Summary(
    const std::vector<const TVehicle_Comp_Rec*>& comps, const std::string& total_caption) {
  struct TTotals {
    std::int64_t Damage = 0, Structure = 0;
  };
  std::map<std::string, TTotals> groups;
  TTotals all;
  for (const TVehicle_Comp_Rec* comp : comps) {
    if (!comp || comp->Component_Id < 1) continue;
    const TShip_Component* type = comp->Get_Definition();
    if (!type) continue;
    TTotals& group = groups[type->Type_Name];
    group.Damage += comp->Damage;
    group.Structure += comp->Structure;
    all.Damage += comp->Damage;
    all.Structure += comp->Structure;
  }
  std::vector<std::string> names;
  for (const auto& [name, totals] : groups) names.push_back(name);
  std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    return Compare_Text_No_Case(a, b) < 0;
  });
  std::vector<TShip_Damage_Line> lines;
  for (const std::string& name : names)
    lines.push_back({name, Ship_Summary_Percent(groups[name].Damage, groups[name].Structure)});
  lines.push_back({});
  lines.push_back({total_caption, all.Structure < 1
                                      ? std::string("0%")
                                      : Ship_Summary_Percent(all.Damage, all.Structure)});
  return lines;
}

std::int32_t Ship_Slot_Damage_Percent(std::int32_t damage, std::int32_t structure) {
  if (damage <= 0) return 0;
  if (structure <= 0) return 100;
  return std::max<std::int32_t>(1, std::int32_t(std::int64_t(damage) * 100 / structure));
}

TDC_Report_Ship_Bottom::TDC_Report_Ship_Bottom(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Report_Bottom_Base(direct_x, main_form, Class) {
  Select_Tab(1);
}

TDC_Report_Ship_Bottom::~TDC_Report_Ship_Bottom() {
  Free_Picture(f_background);
}

void TDC_Report_Ship_Bottom::Show_Request(const TReport_Request& request) {
  TDC_Report_Bottom_Base::Show_Request(request);
  Show_Object(request.Viewing_Empire, request.Flag != 0, request.Object_Id, request.Word_Value);
}

void TDC_Report_Ship_Bottom::Show_Object(std::uint16_t viewer, bool show_all, std::int32_t ship_id,
                                         std::uint16_t) {
  f_viewer = viewer;
  f_show_all = show_all;
  f_ship_id = ship_id;
  f_ship = Space_Object_List ? Space_Object_List->Get_Object_By_ID(ship_id) : nullptr;
  f_detail = f_blocked = f_owner_view = false;
  if (f_ship) {
    const TSpace_Object& ship = *f_ship;
    const bool own = ship.Get_Owner_Empire() == viewer;
    const bool scanned = ship.Get_Empire_Value_B(viewer);
    const bool blocks = ship.Get_Empire_Value_C();
    f_detail = own || show_all || (scanned && !blocks);
    f_blocked = !own && !show_all && scanned && blocks;
    f_owner_view = own || show_all;
    Fill_Insides(ship);
    Fill_Orders(ship);
  }
  Select_Tab(1);
}

void TDC_Report_Ship_Bottom::Fill_Insides(const TSpace_Object& ship) {
  f_summary.clear();
  f_component_cells.clear();
  f_cargo_cells.clear();
  if (!f_detail) return;
  std::vector<const TVehicle_Comp_Rec*> comps;
  for (std::int32_t i = 1; i <= ship.Get_Component_Count(); ++i) {
    const TVehicle_Comp_Rec* comp = ship.Get_Component(i);
    comps.push_back(comp);
    if (comp && comp->Component_Id > 0) f_component_cells.push_back(i);
  }
  f_summary =
      Ship_Damage_Summary(comps, Main_Strings_Text(Sec::DC_Report_Ship_Bottom, Ship_Total_Text));
  if (const TCargo_Item_List* cargo = ship.Get_Cargo())
    for (std::int32_t i = 1; i <= cargo->Count(); ++i) f_cargo_cells.push_back(i);
}

void TDC_Report_Ship_Bottom::Fill_Orders(const TSpace_Object& ship) {
  f_order_lines.clear();
  if (ship.Get_Owner_Empire() != f_viewer) return;
  const TOrders_List* orders = ship.Get_Orders();
  if (!orders) return;
  for (int n = 1; n <= orders->Get_Count(); ++n)
    if (const TOrder* order = orders->Get_Order(n))
      f_order_lines.push_back(order->Get_Description(true, ship.Get_Owner_Empire()));
}

void TDC_Report_Ship_Bottom::Select_Tab(int tab) {
  if (tab < 1 || tab > Tab_Count) return;
  f_selected_tab = tab;
  Free_Picture(f_background);
  Load_Picture(UI_Picture(Ship_Tab_Pictures[std::size_t(tab)]), f_background,
               Ship_Background_Suffix);
  Clear_Help_Area_Regions();
  Add_Tab_Help_Regions(tab);
}

void TDC_Report_Ship_Bottom::Select_Deck(int deck) {
  if (deck >= 1 && deck <= Deck_Count) f_selected_deck = deck;
}

void TDC_Report_Ship_Bottom::Add_Tab_Help_Regions(int tab) {
  Add_Tab_Head_Regions(Help_Section, Ship_Tab_Help_Entry);
  for (const TShip_Tab_Region& r : Ship_Tab_Regions)
    if (r.Tab == tab && (f_detail || !r.Needs_Detail))
      Add_Help_Area_Region(Ship_Help_Kind, Help_Section, r.Entry, std::string(), 0, r.Left, r.Top,
                           r.Width, r.Height);
}

void TDC_Report_Ship_Bottom::Handle_Mouse_Down(std::int32_t button, std::uint8_t, std::int32_t x,
                                               std::int32_t y) {
  const int tab = Tab_At(x, y);
  if (tab != 0) {
    if (tab != f_selected_tab) Select_Tab(tab);
    return;
  }
  if (button != 1 || f_selected_tab != Ship_Components_Tab || !f_ship) return;
  const int cell = Grid_Cell_At(Ship_Component_Grid, x, y);
  if (cell < 1 || cell > int(f_component_cells.size())) return;
  const TVehicle_Comp_Rec* comp = f_ship->Get_Component(f_component_cells[std::size_t(cell - 1)]);
  if (!comp || comp->Component_Id <= 0) return;
  TReport_Request request;
  request.Viewing_Empire = std::uint16_t(Current_Empire_Number);
  request.Owning_Empire = f_ship->Get_Owner_Empire();
  request.Flag = f_show_all;
  request.Value_1 = f_ship->System;
  request.Value_2 = f_ship->Sector;
  request.Report_Kind = Ship_Component_Report_Kind;
  request.Object_Id = comp->Component_Id;
  request.Word_Value = std::uint16_t(comp->Level);
  Open_Report(request);
}

bool TDC_Report_Ship_Bottom::Load_Surfaces() {
  if (!TDisplay_Class::Load_Surfaces()) return false;
  return Reload_Picture(f_background, Ship_Background_Suffix);
}

void TDC_Report_Ship_Bottom::Draw_Control() {
  Draw_Tab_Bar(f_background.get(), Tab_Count, f_selected_tab, Sec::DC_Report_Ship_Bottom,
               Ship_First_Caption);
  Painter().Done();
}
