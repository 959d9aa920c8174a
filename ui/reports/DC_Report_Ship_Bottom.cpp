// The ship report's bottom panel: who may see the ship's insides (owner,
// every detail, or scanning that is not blocked), the damage summary by
// component group, the components and cargo cells, the owner's orders,
// the deck choice and the tabs with their pictures and help regions.
#include "ui/reports/DC_Report_Ship_Bottom.h"

#include <algorithm>
#include <map>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Formats.h"
#include "empire/CargoItem.h"
#include "empire/CargoItemList.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Fleet.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesign_Component.h"
#include "galaxy/ShpOrder.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_ShipCompEnhancement.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "media/Display_Object.h"
#include "media/XDX_DrawSurface.h"
#include "rules/Ability_Bullets.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "ui/toolkit/DC_Bullet_List.h"
#include "ui/toolkit/DC_Button.h"
#include "ui/toolkit/DC_Image_List.h"
#include "ui/toolkit/DC_List.h"

namespace {

// The caption of tab 1; the others follow it.
constexpr int Ship_First_Caption = 15;
constexpr std::int32_t Ship_Help_Kind = 1;
constexpr std::uint8_t Ship_Component_Report_Kind = 1;
constexpr int Ship_Components_Tab = 4;
constexpr TDC_Report_Bottom_Base::TGrid Ship_Component_Grid{26, 31, 42, 42, 4, 4, 9, 8};
// Numbers of texts in this panel's section of the main strings. The deck labels are consecutive:
// deck n uses 21 + n - 1, so deck 3 uses 23.
constexpr int Ship_Total_Text = 14, Ship_Count_Text = 10, Ship_First_Deck_Label = 21;
// Ship_Level_Text is the exception in this group: it is looked up in the planet panel's section,
// not the ship's.
constexpr int Ship_Percent_Text = 25, Ship_Cargo_Space_Text = 26, Ship_Level_Text = 28;
constexpr std::int32_t Ship_Right_Button = 1, Ship_Queue_Row_Height = 42;
constexpr std::int32_t Ship_Deck_Button_Style = 5;
// Button image indexes. Select_Deck gives the first to the chosen deck and the second to the
// others.
constexpr std::uint32_t Ship_Deck_Selected = 8, Ship_Deck_Plain = 9;
// Button n stands at top 384 + 26 * (n - 1), so the third is at 436.
constexpr std::int32_t Ship_Deck_Left = 332, Ship_Deck_Top = 384, Ship_Deck_Step = 26;
// Side of a slot on the deck plan, used for the mouse test. The component picture fills the 27
// pixels inside it, leaving a 1-pixel border for the frame.
constexpr std::int32_t Ship_Slot_Cell = 29;
// Shrinks the layout's slot positions to the plan: X 100 becomes 65.
constexpr double Ship_Slot_Scale = 0.65;
constexpr const char* Ship_Background_Suffix = "_f_dds_Background";
constexpr const char* Ship_Portrait_Suffix = "_f_dds_Ship_Portrait";

// A rectangle measured from the panel's corner; Position_Children adds f_left and f_top.
struct TShip_Place {
  std::int32_t Left, Top, Width, Height;
};
constexpr TShip_Place Ship_Orders_Place{4, 55, 484, 179}, Ship_Grid_Place{26, 31, 439, 364},
    Ship_Queue_Place{4, 55, 484, 439}, Ship_Abilities_Place{4, 28, 484, 466};
// Indexed by tab number, with entry 0 as filler because tabs count from 1. These are the help
// entries of the tab heads.
constexpr std::array<std::int32_t, 7> Ship_Tab_Help_Entry{0, 14, 18, 29, 31, 34, 37};
// Also indexed by tab number. Select_Tab loads the picture of the chosen tab as the background.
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
// Coordinates are relative to the panel. Tab 6 has no row, since its page is covered by the
// abilities list, which carries its own help entry.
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
  // Multiplying before dividing keeps the fraction until the end: 1 of 3 gives 100 / 3 = 33, where
  // dividing first would give 0. Small damage may round down to 0 here (1 of 500), unlike in
  // Ship_Slot_Damage_Percent.
  std::int64_t percent = 0;
  if (structure < 1)
    percent = damage < 1 ? 0 : 100;
  else
    percent = damage * 100 / structure;
  return std::to_string(percent) + "%";
}

}  // namespace

// Adds up damage and structure per Type_Name and takes the percentage of the sums, not the mean of
// the percentages: 10 of 40 and 0 of 60 in one group give 10%, not 12%. The result ends with a
// blank line and the total, so it has two lines even for an empty input.
std::vector<TShip_Damage_Line> Ship_Damage_Summary(
    const std::vector<const TVehicle_Comp_Rec*>& comps, const std::string& total_caption) {
  struct TTotals {
    std::int64_t Damage = 0, Structure = 0;
  };
  // The key is case-sensitive, so names differing only in case form separate groups.
  std::map<std::string, TTotals> groups;
  TTotals all;
  for (const TVehicle_Comp_Rec* comp : comps) {
    // Null records, empty slots and ids without a definition count neither in a group nor in the
    // total.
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
  // The map's order is case-sensitive, so the names are sorted again without case. The stable sort
  // keeps the map's order between names that compare equal.
  std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    return Compare_Text_No_Case(a, b) < 0;
  });
  std::vector<TShip_Damage_Line> lines;
  for (const std::string& name : names)
    lines.push_back({name, Ship_Summary_Percent(groups[name].Damage, groups[name].Structure)});
  // The blank line is not drawn, but it takes up a row in Draw_Damage_Texts and so sets the total
  // apart.
  lines.push_back({});
  // The total reads 0% whenever there is no structure at all, whatever the damage; a group in that
  // state with damage reads 100%.
  lines.push_back({total_caption, all.Structure < 1
                                      ? std::string("0%")
                                      : Ship_Summary_Percent(all.Damage, all.Structure)});
  return lines;
}

// Percentage for one component, at least 1 once there is any damage: 1 of 500 truncates to 0 and
// is raised to 1. There is no upper limit, so 30 of 20 gives 150. The product is taken in 64 bits
// because damage above 21,474,836 times 100 would not fit in 32.
std::int32_t Ship_Slot_Damage_Percent(std::int32_t damage, std::int32_t structure) {
  if (damage <= 0) return 0;
  if (structure <= 0) return 100;
  return std::max<std::int32_t>(1, std::int32_t(std::int64_t(damage) * 100 / structure));
}

// The children must exist before Select_Tab, which dereferences the lists and buttons. The two
// bitmap loads are matched by the two frees in the destructor.
TDC_Report_Ship_Bottom::TDC_Report_Ship_Bottom(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Report_Bottom_Base(direct_x, main_form, Class) {
  if (Display_Object) {
    Display_Object->Load_Tab_Buttons_Bitmap();
    Display_Object->Load_Components_Bitmap();
  }
  Create_Children();
  Select_Tab(1);
}

// Releases the lists and buttons first, while the members their handlers reach through the
// captured panel pointer still exist, then the pictures and the loaded inventory layouts.
TDC_Report_Ship_Bottom::~TDC_Report_Ship_Bottom() {
  if (Display_Object) {
    Display_Object->Free_Tab_Buttons_Bitmap();
    Display_Object->Free_Components_Bitmap();
  }
  f_orders.reset();
  f_abilities.reset();
  f_components.reset();
  f_cargo.reset();
  f_queue.reset();
  for (auto& button : f_deck_buttons) button.reset();
  Free_Picture(f_background);
  Free_Picture(f_portrait);
  Free_Inventory_Layouts();
}

// Builds the five lists and the deck buttons, all hidden until Select_Tab shows what a tab needs.
// The handlers capture this panel and read f_ship when they run, so they follow the ship shown at
// that moment and test it for null.
void TDC_Report_Ship_Bottom::Create_Children() {
  const std::string prefix = std::string(Class) + ".";
  const auto bullets = [&](const std::string& name, std::int32_t help) {
    auto list = std::make_unique<TDC_Bullet_Header_List>(f_direct_x, f_main_form);
    list->f_name = prefix + name;
    list->f_show_selection = list->f_hover_highlight = false;
    list->Set_Help_Info(Ship_Help_Kind, Help_Section, help, std::string(), 0);
    return list;
  };
  f_orders = bullets("Orders List", 19);
  f_abilities = bullets("Abilities List", 38);
  const auto grid = [&](const std::string& name, std::int32_t help) {
    auto list = std::make_unique<TDC_Image_List>(f_direct_x, f_main_form);
    list->f_name = prefix + name;
    list->Set_Grid_Layout(42, 42, 0, 0, 4, 4, 9, 8);
    list->Set_Help_Info(Ship_Help_Kind, Help_Section, help, std::string(), 0);
    return list;
  };
  f_components = grid("Comps List", 32);
  // The cell's value is the component's number on the ship, stored by Fill_Insides, not its
  // position in the grid.
  f_components->f_on_draw_cell = [this](const std::string&, std::int32_t, std::int32_t,
                                        std::int32_t x, std::int32_t y, std::int32_t, std::int32_t,
                                        std::int32_t value, bool,
                                        bool) { Draw_Component_Cell(value, x, y); };
  // Only a right click on a filled component slot opens a report; the record is fetched again from
  // the ship by its number.
  f_components->f_on_cell_selected = [this](const std::string&, std::int32_t value, std::int32_t,
                                            std::int32_t, std::int32_t button) {
    const TVehicle_Comp_Rec* comp = f_ship ? f_ship->Get_Component(value) : nullptr;
    if (button == Ship_Right_Button && comp && comp->Component_Id > 0)
      Open_Component_Report(comp->Component_Id, comp->Level, 0, 0);
  };
  f_cargo = grid("Cargo List", 35);
  f_cargo->f_on_draw_cell = [this](const std::string&, std::int32_t, std::int32_t, std::int32_t x,
                                   std::int32_t y, std::int32_t, std::int32_t, std::int32_t value,
                                   bool, bool) {
    const TCargo_Item_List* cargo = f_ship ? f_ship->Get_Cargo() : nullptr;
    if (const TCargo_Item* item = cargo ? cargo->Get_Item(value) : nullptr)
      Draw_Cargo_Picture(*item, x, y);
  };
  // The button is tested in Cargo_Cell_Clicked, so other clicks arrive there too and are dropped.
  f_cargo->f_on_cell_selected = [this](const std::string&, std::int32_t value, std::int32_t,
                                       std::int32_t,
                                       std::int32_t button) { Cargo_Cell_Clicked(value, button); };
  f_queue = std::make_unique<TDC_List>(f_direct_x, f_main_form);
  f_queue->f_name = prefix + "Queue List";
  f_queue->Set_Help_Info(Ship_Help_Kind, Help_Section, 30, std::string(), 0);
  f_queue->f_on_right_click = [this](const std::string&, std::int32_t index, const std::string&,
                                     const std::string&) {
    if (f_ship)
      Open_Queue_Report(f_ship->Get_Construction_Queue(), index, f_ship->Get_Owner_Empire(),
                        f_show_all, f_ship->System, f_ship->Sector);
  };
  // List indexes start at 1 and f_queue_rows at 0: item 1 draws row 0. The range test also covers
  // an index that no longer has a row.
  f_queue->f_on_draw_item = [this](const std::string&, std::int32_t index, std::int32_t left,
                                   std::int32_t top, std::int32_t, std::int32_t, bool selected,
                                   const std::string&, const std::string&, bool) {
    if (f_ship && index >= 1 && index <= std::int32_t(f_queue_rows.size()))
      Draw_Queue_Row(f_queue_rows[std::size_t(index - 1)], f_ship->Get_Owner_Empire(), left, top,
                     selected);
  };
  // The casts give the list's elements one common type, without which the braces would not deduce.
  for (TDC_List* list :
       {static_cast<TDC_List*>(f_orders.get()), static_cast<TDC_List*>(f_components.get()),
        static_cast<TDC_List*>(f_cargo.get()), f_queue.get(),
        static_cast<TDC_List*>(f_abilities.get())}) {
    list->f_transparent = true;
    list->Set_Visible(false);
    Add_Child_Control(list);
  }
  for (int n = 1; n <= Deck_Count; ++n) {
    auto button = std::make_unique<TDC_Button>(f_direct_x, f_main_form);
    button->Set_Style(Ship_Deck_Button_Style);
    button->Set_Image_Index(n == 2 ? Ship_Deck_Selected : Ship_Deck_Plain);
    button->f_name = prefix + "Deck Button " + std::to_string(n);
    button->Set_Help_Info(Ship_Help_Kind, Help_Section, 17, std::string(), 0);
    button->Set_Visible(false);
    // The deck number is captured by value, so each button keeps its own after the loop has moved
    // on.
    button->f_on_click = [this, n](const std::string&, std::int32_t, std::uint8_t) {
      Select_Deck(n);
    };
    // The pointer is registered before the move. Moving the unique_ptr changes the owner, not the
    // object's address, so the parent's pointer stays valid.
    Add_Child_Control(button.get());
    f_deck_buttons[std::size_t(n - 1)] = std::move(button);
  }
  Position_Children();
}

// Does nothing until the children exist. Testing f_orders is enough, because Create_Children calls
// this only after making every list and button.
void TDC_Report_Ship_Bottom::Position_Children() {
  if (!f_orders) return;
  const auto place = [this](TDC_List& list, const TShip_Place& p) {
    list.Set_Name_And_Bounds(list.f_name, f_left + p.Left, f_top + p.Top, p.Width, p.Height);
  };
  place(*f_orders, Ship_Orders_Place);
  place(*f_components, Ship_Grid_Place);
  place(*f_cargo, Ship_Grid_Place);
  place(*f_queue, Ship_Queue_Place);
  place(*f_abilities, Ship_Abilities_Place);
  for (int n = 1; n <= Deck_Count; ++n) {
    TDC_Button& button = Deck_Button(n);
    button.Set_Name_And_Position(button.f_name, f_left + Ship_Deck_Left,
                                 f_top + Ship_Deck_Top + Ship_Deck_Step * (n - 1));
  }
}

// The base sees the request first, then the ship is shown from it. The key is passed along but
// Show_Object ignores it.
void TDC_Report_Ship_Bottom::Show_Request(const TReport_Request& request) {
  TDC_Report_Bottom_Base::Show_Request(request);
  Show_Object(request.Viewing_Empire, request.Flag != 0, request.Object_Id, request.Word_Value);
}

// Looks the ship up, works out what the viewer may see, then fills the pages and returns to tab 1.
// The flags must be set before the fills and Select_Tab, which all depend on them. f_ship is a
// borrowed pointer to an object of Space_Object_List.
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
    // Three levels of access. Detail needs ownership, show_all, or a scan that is not blocked;
    // f_blocked marks the one case where a scan exists but blocking hides the insides; the owner
    // view leaves scanning out. A foreign ship that is scanned and doesn't block gives detail
    // without owner view, so its components show but its abilities don't.
    f_detail = own || show_all || (scanned && !blocks);
    f_blocked = !own && !show_all && scanned && blocks;
    f_owner_view = own || show_all;
    Fill_Insides(*f_ship);
    Fill_Orders(ship);
    Fill_Abilities(*f_ship);
  }
  // Choosing the tab last renews the deck buttons and help regions, which depend on the new
  // f_detail.
  Select_Tab(1);
}

// Pictures and slot layout follow the ship set of the empire named in the design, which is not
// read from the ship's owner. Without a size, a design or that empire there is nothing to look up.
void TDC_Report_Ship_Bottom::Load_Portrait_And_Layout(const TSpace_Object& ship) {
  const TVehicle_Size* size = ship.Get_Vehicle_Size();
  const TVehicle_Design* design = ship.Get_Vehicle_Design();
  const TEmpire* empire =
      design && Empire_List ? Empire_List->Get_Empire(std::uint16_t(design->Empire_Id)) : nullptr;
  if (!size || !empire) return;
  const TDatafile_Empire_Main& data = empire->Get_Empire_Data();
  std::string portrait;
  size->Get_Ship_Portrait_File(data.Get_Ship_Set_Name(), 2, portrait);
  if (File_Exists(portrait)) {
    Free_Picture(f_portrait);
    Load_Picture(portrait, f_portrait, Ship_Portrait_Suffix);
  }
  // Dropped before the file tests, so a missing or unreadable layout file leaves no layout and
  // Draw_Deck_Plan draws no slots.
  f_layout.reset();
  const std::string file = data.Get_Inventory_Layout_File(2);
  if (file.empty() || !File_Exists(file) || !Load_Inventory_Layouts(file)) return;
  if (const TInventory_Layout* layout =
          Get_Inventory_Layout(size->Get_Inventory_Layout_Index(data.Get_Ship_Set_Name()))) {
    // Keeps a copy of its own, so the deck plan doesn't hang on the loaded layout table.
    f_layout = std::make_unique<TInventory_Layout>();
    f_layout->Assign(*layout);
  }
}

// Clears first, so a viewer without the owner view gets an empty list; a scan alone is not enough.
void TDC_Report_Ship_Bottom::Fill_Abilities(TSpace_Object& ship) {
  f_abilities->Clear_Items();
  if (!f_owner_view) return;
  Fill_Ability_Bullets_For_Source(false, *f_abilities, ship.Get_Owner_Empire(), 0, &ship,
                                  Ability_Owner::Space_Object, ship.Sector, ship.System);
}

// Rebuilds the damage summary and the components, cargo and queue pages. Everything is cleared
// before the detail test, so nothing of an earlier ship remains when this one's insides are
// hidden.
void TDC_Report_Ship_Bottom::Fill_Insides(const TSpace_Object& ship) {
  f_summary.clear();
  f_component_cells.clear();
  f_cargo_cells.clear();
  f_queue_rows.clear();
  f_components->Clear_Items();
  f_cargo->Clear_Items();
  f_queue->Clear_Items();
  if (!f_detail) return;
  Load_Portrait_And_Layout(ship);
  std::vector<const TVehicle_Comp_Rec*> comps;
  for (std::int32_t i = 1; i <= ship.Get_Component_Count(); ++i) {
    const TVehicle_Comp_Rec* comp = ship.Get_Component(i);
    // The summary gets all records, as it skips empty ones itself, while the grid gets only filled
    // slots under their original numbers: with slot 2 of 3 empty the cells hold 1 and 3. The draw
    // and click handlers pass these numbers to Get_Component.
    comps.push_back(comp);
    if (comp && comp->Component_Id > 0) f_component_cells.push_back(i);
  }
  f_summary =
      Ship_Damage_Summary(comps, Main_Strings_Text(Sec::DC_Report_Ship_Bottom, Ship_Total_Text));
  if (const TCargo_Item_List* cargo = ship.Get_Cargo())
    for (std::int32_t i = 1; i <= cargo->Count(); ++i) f_cargo_cells.push_back(i);
  for (std::int32_t i : f_component_cells) f_components->Add_Image(i);
  for (std::int32_t i : f_cargo_cells) f_cargo->Add_Image(i);
  if (const TConstruction_Queue* queue = ship.Get_Construction_Queue())
    f_queue_rows = Report_Queue_Rows(*queue, ship.Get_Owner_Empire(), Sec::DC_Report_Ship_Bottom,
                                     Ship_Count_Text);
  // Items are keyed from 1, matching the index test in the queue's draw handler.
  for (std::size_t n = 1; n <= f_queue_rows.size(); ++n)
    f_queue->Add_Item(std::to_string(n), std::to_string(n), Ship_Queue_Row_Height);
}

// Orders are for the owner alone. Unlike the abilities, they stay hidden from another viewer even
// with show_all.
void TDC_Report_Ship_Bottom::Fill_Orders(const TSpace_Object& ship) {
  f_order_lines.clear();
  f_orders->Clear_Items();
  if (ship.Get_Owner_Empire() != f_viewer) return;
  const TOrders_List* orders = ship.Get_Orders();
  if (!orders) return;
  for (int n = 1; n <= orders->Get_Count(); ++n)
    if (const TOrder* order = orders->Get_Order(n))
      f_order_lines.push_back(order->Get_Description(true, ship.Get_Owner_Empire()));
  for (std::size_t n = 0; n < f_order_lines.size(); ++n)
    f_orders->Add_Top_Level_Item(f_order_lines[n], std::int32_t(n + 1));
}

// Hides every list, then shows the one the tab uses, and replaces the background and help regions.
// A tab number out of range changes nothing. Choosing the current tab again is meaningful:
// Show_Object does it to apply new access flags.
void TDC_Report_Ship_Bottom::Select_Tab(int tab) {
  if (tab < 1 || tab > Tab_Count) return;
  f_selected_tab = tab;
  for (TDC_List* list :
       {static_cast<TDC_List*>(f_orders.get()), static_cast<TDC_List*>(f_components.get()),
        static_cast<TDC_List*>(f_cargo.get()), f_queue.get(),
        static_cast<TDC_List*>(f_abilities.get())})
    list->Set_Visible(false);
  // The deck buttons belong to the damage tab and appear only when the insides may be seen.
  for (auto& button : f_deck_buttons) button->Set_Visible(tab == 1 && f_detail);
  // Indexed by tab number. Entry 0 is filler, and tab 1 has no list because Draw_Deck_Plan paints
  // its page.
  const std::array<TDC_List*, 7> shown{
      nullptr,       nullptr,          f_orders.get(), f_queue.get(), f_components.get(),
      f_cargo.get(), f_abilities.get()};
  if (TDC_List* list = shown[std::size_t(tab)]) list->Set_Visible(true);
  Free_Picture(f_background);
  Load_Picture(UI_Picture(Ship_Tab_Pictures[std::size_t(tab)]), f_background,
               Ship_Background_Suffix);
  Clear_Help_Area_Regions();
  Add_Tab_Help_Regions(tab);
}

// Only stores the deck and swaps the button pictures; the next draw reads f_selected_deck and
// shows the other slots.
void TDC_Report_Ship_Bottom::Select_Deck(int deck) {
  if (deck < 1 || deck > Deck_Count) return;
  f_selected_deck = deck;
  for (int n = 1; n <= Deck_Count; ++n)
    Deck_Button(n).Set_Image_Index(n == deck ? Ship_Deck_Selected : Ship_Deck_Plain);
}

// Adds the heads of the tabs, then the regions of the open page. Select_Tab clears the old regions
// first, otherwise those of the previous tab would pile up. Without detail the damage tab gets its
// heads only.
void TDC_Report_Ship_Bottom::Add_Tab_Help_Regions(int tab) {
  Add_Tab_Head_Regions(Help_Section, Ship_Tab_Help_Entry);
  for (const TShip_Tab_Region& r : Ship_Tab_Regions)
    if (r.Tab == tab && (f_detail || !r.Needs_Detail))
      Add_Help_Area_Region(Ship_Help_Kind, Help_Section, r.Entry, std::string(), 0, r.Left, r.Top,
                           r.Width, r.Height);
}

// A press on a tab head is used up there, whichever button it was, and a press on the open tab
// reloads nothing. Elsewhere only a right click on the damage tab counts. It acts on f_hovered,
// which the last draw filled, rather than on x and y.
void TDC_Report_Ship_Bottom::Handle_Mouse_Down(std::int32_t button, std::uint8_t, std::int32_t x,
                                               std::int32_t y) {
  const int tab = Tab_At(x, y);
  if (tab != 0) {
    if (tab != f_selected_tab) Select_Tab(tab);
    return;
  }
  if (button == Ship_Right_Button && f_selected_tab == 1 && f_detail && f_hovered.Component_Id > 0)
    Open_Component_Report(f_hovered.Component_Id, f_hovered.Level, f_hovered.Mount,
                          f_hovered.Mount_Level);
}

// Asks for a report in the name of the current empire, not f_viewer, while show_all is carried
// over from this panel. The level travels in the 16-bit Word_Value, the mount and its level in
// Value_3 and Value_4.
void TDC_Report_Ship_Bottom::Open_Component_Report(std::int32_t id, std::int32_t level,
                                                   std::int32_t mount, std::int32_t mount_level) {
  if (!f_ship) return;
  TReport_Request request;
  request.Viewing_Empire = std::uint16_t(Current_Empire_Number);
  request.Owning_Empire = f_ship->Get_Owner_Empire();
  request.Flag = f_show_all;
  request.Value_1 = f_ship->System;
  request.Value_2 = f_ship->Sector;
  request.Report_Kind = Ship_Component_Report_Kind;
  request.Object_Id = id;
  request.Word_Value = std::uint16_t(level);
  request.Value_3 = mount;
  request.Value_4 = mount_level;
  Open_Report(request);
}

void TDC_Report_Ship_Bottom::Cargo_Cell_Clicked(std::int32_t index, std::int32_t button) {
  const TCargo_Item_List* cargo = f_ship ? f_ship->Get_Cargo() : nullptr;
  const TCargo_Item* item = cargo ? cargo->Get_Item(index) : nullptr;
  // A non-null item implies a ship, as the item was reached through f_ship, so the pointer needs
  // no second test.
  if (button == Ship_Right_Button && item)
    Open_Cargo_Report(*item, f_ship_id, f_ship->Get_Owner_Empire(), f_show_all, f_ship->System,
                      f_ship->Sector);
}

// Restores the panel's pictures once the base has restored its own surfaces; if the base fails,
// nothing else is tried.
bool TDC_Report_Ship_Bottom::Load_Surfaces() {
  if (!TDisplay_Class::Load_Surfaces()) return false;
  Forget_Cargo_Pictures();
  // The first result is stored so that both reloads run. Joined directly with &&, a failed
  // background would skip the portrait.
  const bool background = Reload_Picture(f_background, Ship_Background_Suffix);
  return Reload_Picture(f_portrait, Ship_Portrait_Suffix) && background;
}

// Without a display object the mouse counts as being at (-1, -1).
void TDC_Report_Ship_Bottom::Draw_Control() {
  const std::int32_t mouse_x = Display_Object ? Display_Object->f_mouse_x : -1;
  const std::int32_t mouse_y = Display_Object ? Display_Object->f_mouse_y : -1;
  Draw_With_Mouse(mouse_x, mouse_y);
}

// Draws the tab bar for everyone and the page only with a ship and detail. The construction and
// abilities tabs have no case here, since their lists show the page.
void TDC_Report_Ship_Bottom::Draw_With_Mouse(std::int32_t mouse_x, std::int32_t mouse_y) {
  Draw_Tab_Bar(f_background.get(), Tab_Count, f_selected_tab, Sec::DC_Report_Ship_Bottom,
               Ship_First_Caption);
  // Cleared at each draw of the damage tab, before the access test, so a right click can't open a
  // component the mouse has left.
  if (f_selected_tab == 1) f_hovered = {};
  if (f_ship && f_detail) {
    switch (f_selected_tab) {
      case 1:
        Draw_Deck_Plan(*f_ship, mouse_x, mouse_y);
        break;
      case 2:
        Draw_Fleet_Texts(*f_ship);
        break;
      case 4:
        Draw_Components_Tab(*f_ship);
        break;
      case 5:
        Draw_Cargo_Tab(*f_ship);
        break;
      default:
        break;
    }
  }
  Painter().Done();
}

// Finds the first installed component with this slot and deck, or null for an empty slot. The deck
// is the record's Deck_Level, one less than the button number.
const TVehicle_Comp_Rec* TDC_Report_Ship_Bottom::Component_At_Slot(const TSpace_Object& ship,
                                                                   std::int32_t slot,
                                                                   std::int32_t deck) const {
  for (std::int32_t n = 1; n <= ship.Get_Component_Count(); ++n)
    if (const TVehicle_Comp_Rec* comp = ship.Get_Component(n))
      if (comp->Slot_Id == slot && comp->Deck_Level == deck && comp->Component_Id > 0) return comp;
  return nullptr;
}

// Draws the portrait, the damage texts, then the slots of the chosen deck, and records in
// f_hovered the component under the mouse for Handle_Mouse_Down.
void TDC_Report_Ship_Bottom::Draw_Deck_Plan(const TSpace_Object& ship, std::int32_t mouse_x,
                                            std::int32_t mouse_y) {
  // Pictures need the drawing context the captions took.
  Painter().Done();
  if (f_portrait && Display_Object)
    Display_Object->Draw_Surface_Stretched({f_left + 4, f_top + 32, f_left + 329, f_top + 490},
                                           f_portrait->DDBS(),
                                           {0, 0, f_portrait->Width, f_portrait->Height});
  Draw_Damage_Texts();
  // The texts above are drawn even without a layout. Deck button 1 shows the portrait without
  // slots; button 2 shows the components with Deck_Level 1, hence the - 1 below.
  if (!f_layout || f_selected_deck <= 1 || f_layout->Slot_Count < 1) return;
  TReport_Painter& painter = Painter();
  // -1 means that no component is under the mouse.
  std::int32_t hovered_picture = -1, hovered_percent = 0;
  for (int n = 1; n <= f_layout->Slot_Count; ++n) {
    const TInventory_Slot slot = f_layout->Get_Slot(n);
    // The scaled offset is truncated before it is added: X 101 gives 65.65 and so 65.
    const std::int32_t x = f_left + 4 + std::int32_t(slot.X * Ship_Slot_Scale);
    const std::int32_t y = f_top + 32 + std::int32_t(slot.Y * Ship_Slot_Scale);
    if (Display_Object)
      Display_Object->Draw_Slot_Frame(x, y, false,
                                      slot.Slot_Type == 1   ? 1
                                      : slot.Slot_Type == 3 ? 2
                                                            : 3);
    // The slot's place in the layout, counted from 1, is what the component stores as Slot_Id. An
    // empty slot keeps just its frame.
    const TVehicle_Comp_Rec* comp = Component_At_Slot(ship, n, f_selected_deck - 1);
    const TShip_Component* type = comp ? comp->Get_Definition() : nullptr;
    if (!type) continue;
    if (Display_Object)
      Display_Object->Draw_Components_Picture_Stretched({x + 1, y + 1, x + 28, y + 28},
                                                        type->Picture_Number, false);
    const std::int32_t percent = Ship_Slot_Damage_Percent(comp->Damage, comp->Structure);
    const std::string text = std::to_string(percent) + "%";
    // Subtracting the text's width lines its right end up with x + 27, inside the cell.
    painter.Draw_Text(34, 0, TDisplay_Object::Damage_Percent_Color(percent),
                      x + 27 - painter.Text_Width(34, 0, text), y + 16, text);
    // The far edges are excluded: with x at 100, positions 100 to 128 hit and 129 doesn't.
    if (mouse_x >= x && mouse_x < x + Ship_Slot_Cell && mouse_y >= y &&
        mouse_y < y + Ship_Slot_Cell) {
      // The enhancement's id and level are stored as the mount that a right click passes to the
      // component report.
      f_hovered = {comp->Component_Id, comp->Level, comp->Enhancement_Id, comp->Enhancement_Level};
      hovered_picture = type->Picture_Number;
      hovered_percent = percent;
    }
  }
  if (hovered_picture < 0) return;
  if (Display_Object)
    Display_Object->Draw_Components_Picture(f_left + 4, f_top + 452, hovered_picture, false);
  Draw_Hovered_Slot(hovered_percent);
}

// Labels the deck buttons and lists the summary to their right-hand margin: names start at 336 and
// percentages end at 484.
void TDC_Report_Ship_Bottom::Draw_Damage_Texts() {
  TReport_Painter& painter = Painter();
  for (int n = 1; n <= Deck_Count; ++n) {
    const TDC_Button& button = Deck_Button(n);
    painter.Draw_Text(32, 0, TReport_Painter::Font_Colour, button.f_left + 32, button.f_top + 4,
                      Main_Strings_Text(Sec::DC_Report_Ship_Bottom, Ship_First_Deck_Label + n - 1));
  }
  for (std::size_t i = 0; i < f_summary.size(); ++i) {
    const TShip_Damage_Line& line = f_summary[i];
    if (line.Name.empty() && line.Percent.empty()) continue;
    // Rows are 16 pixels high: the first is at 32, the second at 48. The position comes from the
    // index, so the skipped blank line still leaves its gap.
    const std::int32_t y = f_top + 16 + 16 * std::int32_t(i + 1);
    painter.Draw_Text(30, 0, TReport_Painter::Font_Colour, f_left + 336, y, line.Name);
    painter.Draw_Text(32, 0, TReport_Painter::Font_Colour,
                      f_left + 484 - painter.Text_Width(32, 0, line.Percent), y, line.Percent);
  }
}

// Shows name, level and damage at the foot of the plan. The name is cut to fit 190 pixels, which
// keeps it clear of the texts further right.
void TDC_Report_Ship_Bottom::Draw_Hovered_Slot(std::int32_t percent) {
  TReport_Painter& painter = Painter();
  const TShip_Component* type = Get_Component(f_hovered.Component_Id);
  const std::string name = type ? type->Name : std::string();
  painter.Draw_Text(32, painter.Fit_Text_Width(32, name, 190), TReport_Painter::Font_Colour,
                    f_left + 48, f_top + 462, name);
  painter.Draw_Text(32, 0, TReport_Painter::Font_Colour, f_left + 48, f_top + 476,
                    Main_Strings_Text(Sec::DC_Report_Planet_Bottom, Ship_Level_Text) + " " +
                        std::to_string(f_hovered.Level));
  painter.Draw_Text(
      32, 0, TDisplay_Object::Damage_Percent_Color(percent), f_left + 242, f_top + 476,
      std::to_string(percent) + Main_Strings_Text(Sec::DC_Report_Ship_Bottom, Ship_Percent_Text));
}

// Anyone with detail sees the fleet's names and place; the experience texts and the stratagem are
// for the owner alone, even with show_all.
void TDC_Report_Ship_Bottom::Draw_Fleet_Texts(const TSpace_Object& ship) {
  TReport_Painter& painter = Painter();
  // Here x is the middle of the text, not its left edge. The positions are the centres of the
  // tab's help regions: 137 + 173 / 2 gives 223.
  const auto centred = [&](std::int32_t x, std::int32_t y, const std::string& text) {
    painter.Draw_Text(38, 0, TReport_Painter::Font_Colour,
                      f_left + x - painter.Text_Width(38, 0, text) / 2, f_top + y, text);
  };
  TEmpire* owner = Empire_List ? Empire_List->Get_Empire(ship.Get_Owner_Empire()) : nullptr;
  const bool by_owner = ship.Get_Owner_Empire() == f_viewer;
  if (ship.Get_Fleet() != 0 && owner) {
    if (Display_Object)
      Display_Object->Draw_Empire_Insignia(f_left + 36, f_top + 294, ship.Get_Owner_Empire(), 1);
    // The insignia needs only a fleet number and an owner; the texts also need the fleet to be
    // found.
    if (const TFleet* fleet = owner->Get_Fleets().Get_Fleet(ship.Get_Fleet())) {
      const TSystem* system = System_List ? System_List->Get_System(fleet->System) : nullptr;
      centred(223, 289, fleet->Name);
      centred(397, 289, fleet->Get_Group_Name(ship.Get_Fleet_Value()));
      centred(223, 332, system ? system->Name : std::string());
      centred(397, 332, fleet->Get_Location_Text());
      centred(223, 374, ship.Get_Fleet_Flag_Text());
      if (by_owner) centred(397, 374, fleet->Get_Experience_Text());
    }
  }
  if (!by_owner) return;
  centred(124, 422, ship.Get_Experience_Text(1));
  centred(366, 422, Real_To_Grouped_Text(ship.Get_Experience()));
  centred(245, 464, ship.Get_Stratagem_Name());
}

// Shows the ship's damage against its maximum structure, and below it the component under the
// mouse.
void TDC_Report_Ship_Bottom::Draw_Components_Tab(const TSpace_Object& ship) {
  TReport_Painter& painter = Painter();
  painter.Draw_Text(30, 0, TReport_Painter::Font_Colour, f_left + 7, f_top + 425,
                    Main_Strings_Text(Sec::DC_Report_Ship_Bottom, Ship_First_Caption));
  painter.Draw_Text(32, 0, TReport_Painter::Font_Colour, f_left + 150, f_top + 425,
                    Thousands_To_Text(ship.Get_Damage()) + " / " +
                        Thousands_To_Text(ship.Get_Maximum_Structure()));
  // Row and column count from 1, so a smaller value means that the mouse is over no cell.
  if (f_components->f_hover_row < 1 || f_components->f_hover_column < 1) return;
  // The cell's value is the component number that Fill_Insides stored, so it can be looked up on
  // the ship directly.
  const TVehicle_Comp_Rec* comp = ship.Get_Component(
      f_components->Get_Cell_Value(f_components->f_hover_column, f_components->f_hover_row));
  const TShip_Component* type = comp ? comp->Get_Definition() : nullptr;
  if (!type) return;
  const std::int32_t bottom = f_top + Height;
  if (Display_Object)
    Display_Object->Draw_Components_Picture(f_left + 4, bottom - 48, type->Picture_Number, false);
  painter.Draw_Text(32, painter.Fit_Text_Width(32, type->Name, 300), TReport_Painter::Font_Colour,
                    f_left + 48, bottom - 46, type->Name);
  std::string level = Main_Strings_Text(Sec::DC_Report_Planet_Bottom, Ship_Level_Text) + " " +
                      std::to_string(comp->Level);
  // The name is added in brackets only when the id is positive and has a definition: level 3 then
  // ends in "3 (name)".
  if (const TComponent_Enhancement* mount =
          comp->Enhancement_Id > 0 ? Get_Component_Enhancement(comp->Enhancement_Id) : nullptr)
    level += " (" + mount->Name + ")";
  painter.Draw_Text(32, 0, TReport_Painter::Font_Colour, f_left + 48, bottom - 32, level);
  const std::int32_t percent = Ship_Slot_Damage_Percent(comp->Damage, comp->Structure);
  painter.Draw_Text(
      32, 0, TDisplay_Object::Damage_Percent_Color(percent), f_left + 380, bottom - 46,
      std::to_string(percent) + Main_Strings_Text(Sec::DC_Report_Ship_Bottom, Ship_Percent_Text));
}

// Shows the space used against the capacity, then the item under the mouse. The cargo list may be
// null, so it is tested before the lookup.
void TDC_Report_Ship_Bottom::Draw_Cargo_Tab(const TSpace_Object& ship) {
  TReport_Painter& painter = Painter();
  painter.Draw_Text(30, 0, TReport_Painter::Font_Colour, f_left + 7, f_top + 425,
                    Main_Strings_Text(Sec::DC_Report_Ship_Bottom, Ship_Cargo_Space_Text));
  painter.Draw_Text(32, 0, TReport_Painter::Font_Colour, f_left + 150, f_top + 425,
                    Real_Thousands_To_Text(float(ship.Get_Cargo_Used_By_Kind(0))) + " / " +
                        Real_Thousands_To_Text(float(ship.Get_Cargo_Capacity_By_Kind(0))));
  if (f_cargo->f_hover_row < 1 || f_cargo->f_hover_column < 1 || !ship.Get_Cargo()) return;
  if (const TCargo_Item* item = ship.Get_Cargo()->Get_Item(
          f_cargo->Get_Cell_Value(f_cargo->f_hover_column, f_cargo->f_hover_row)))
    Draw_Cargo_Detail(*item);
}

// Called by the components grid for each cell, at the position the grid supplies. The picture goes
// first so that the level, damage and enhancement marks lie on top of it; a number without a known
// component draws nothing.
void TDC_Report_Ship_Bottom::Draw_Component_Cell(std::int32_t index, std::int32_t x,
                                                 std::int32_t y) {
  const TVehicle_Comp_Rec* comp = f_ship ? f_ship->Get_Component(index) : nullptr;
  const TShip_Component* type = comp ? comp->Get_Definition() : nullptr;
  if (!type || !Display_Object) return;
  Display_Object->Draw_Components_Picture(x, y, type->Picture_Number, false);
  Display_Object->Draw_Component_Annotations(this, x, y, 0, comp->Level, comp->Damage,
                                             comp->Structure, comp->Enhancement_Id, false);
}
