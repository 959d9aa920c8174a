// The unit report's bottom panel: finding the unit in its holder's cargo,
// who sees its insides, the portrait and inventory layout of its design
// empire's ship set, the damage summary, the components grid and the
// abilities, the tabs with their pictures and help regions, and the
// component reports its right clicks open.
#include "ui/reports/DC_Report_Unit_Bottom.h"

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Names.h"
#include "empire/CargoItem.h"
#include "empire/CargoItemList.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/VehicleDesign_Component.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "media/Display_Object.h"
#include "media/XDX_DrawSurface.h"
#include "rules/Abilities_Base.h"
#include "rules/Ability_Bullets.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "ui/toolkit/DC_Bullet_List.h"
#include "ui/toolkit/DC_Button.h"
#include "ui/toolkit/DC_Image_List.h"

namespace {

// Shows one unit's details from two ids, the holder's and the cargo item's, and looks both up
// again on each use instead of keeping pointers. Show_Object clears the old contents, lets
// Fill_Insides decide how much the viewer may see and load it, then calls Select_Tab, which sets
// up visibility, background and help regions from that decision. Each frame works out afresh which
// deck plan component lies under the pointer and stores it in f_pointed. A later right click reads
// f_pointed, so drawing is part of the input path and not just output.
constexpr std::int32_t Unit_Help_Kind = 1;
constexpr std::int32_t Unit_Right_Button = 1;
constexpr std::uint8_t Unit_Component_Report_Kind = 1;
constexpr std::uint32_t Unit_Deck_Selected = 8, Unit_Deck_Plain = 9;
constexpr std::int32_t Unit_Slot_Cell = 29;
constexpr int Unit_Total_Text = 14, Unit_Percent_Text = 25, Unit_First_Deck_Label = 21;
// Indexed by tab number, so entry 0 is only a filler: tab 1 takes text 15, tab 2 text 18 and tab 3
// text 20. The picture and help entry tables below are laid out the same way.
constexpr std::array<int, 4> Unit_Captions{0, 15, 18, 20};
constexpr const char* Unit_Background_Suffix = "_f_dds_Background";
constexpr const char* Unit_Portrait_Suffix = "_f_dds_Ship_Portrait";
constexpr std::array<const char*, 4> Unit_Tab_Pictures{"", "Dlg_Report_Unit_Damage.bmp",
                                                       "Dlg_Report_Unit_Components.bmp",
                                                       "Dlg_Report_Unit_Abilities.bmp"};
constexpr std::array<std::int32_t, 7> Unit_Tab_Help_Entry{0, 9, 13, 16, 0, 0, 0};

void Unit_List_Settings(TDC_List& list, const std::string& name) {
  list.f_name = name;
  list.f_transparent = true;
  list.f_hover_highlight = false;
}

// The tab captions come from the ship report's section, not in a row.
const std::string& Unit_Text(int n) {
  return Main_Strings_Text(Sec::DC_Report_Ship_Bottom, n);
}

}  // namespace

// The children must all exist before the last two calls, since Position_Children and Select_Tab
// use the lists and the deck buttons. The two shared bitmaps loaded here are released again in the
// destructor.
TDC_Report_Unit_Bottom::TDC_Report_Unit_Bottom(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Report_Bottom_Base(direct_x, main_form, Class) {
  if (Display_Object) {
    Display_Object->Load_Tab_Buttons_Bitmap();
    Display_Object->Load_Components_Bitmap();
  }
  f_components = std::make_unique<TDC_Image_List>(direct_x, main_form);
  Unit_List_Settings(*f_components, std::string(Class) + ".Comps List");
  f_components->Set_Grid_Layout(42, 42, 0, 0, 4, 4, 9, 8);
  f_components->Set_Help_Info(Unit_Help_Kind, Help_Section, 14, std::string(), 0);
  // The value handed over is the component's index within the unit, as Fill_Insides added it, not
  // a component id. Both callbacks capture this, which holds because the panel owns the grid.
  f_components->f_on_cell_selected = [this](const std::string&, std::int32_t value, std::int32_t,
                                            std::int32_t, std::int32_t button) {
    Component_Cell_Clicked(value, button);
  };
  f_components->f_on_draw_cell = [this](const std::string&, std::int32_t, std::int32_t,
                                        std::int32_t x, std::int32_t y, std::int32_t, std::int32_t,
                                        std::int32_t value, bool,
                                        bool) { Draw_Component_Cell(value, x, y); };
  f_abilities = std::make_unique<TDC_Bullet_Header_List>(direct_x, main_form);
  Unit_List_Settings(*f_abilities, std::string(Class) + ".Abilities List");
  f_abilities->Set_Help_Info(Unit_Help_Kind, Help_Section, 17, std::string(), 0);
  Add_Child_Control(f_components.get());
  Add_Child_Control(f_abilities.get());
  for (int n = 1; n <= Deck_Count; ++n) {
    auto button = std::make_unique<TDC_Button>(direct_x, main_form);
    button->Set_Style(5);
    // Deck 2 starts highlighted to match the initial value of f_selected_deck; change one and the
    // other must follow.
    button->Set_Image_Index(n == 2 ? Unit_Deck_Selected : Unit_Deck_Plain);
    // The names must differ, because Deck_Button_Clicked recognises the pressed button by its name
    // alone.
    button->f_name = std::string(Class) + ".Deck Button " + std::to_string(n);
    button->Set_Help_Info(Unit_Help_Kind, Help_Section, 12, std::string(), 0);
    button->f_on_click = [this](const std::string& name, std::int32_t, std::uint8_t) {
      Deck_Button_Clicked(name);
    };
    Add_Child_Control(button.get());
    // Moving the pointer does not move the button itself, so the address just given to
    // Add_Child_Control stays valid.
    f_deck_buttons[std::size_t(n - 1)] = std::move(button);
  }
  Position_Children();
  Select_Tab(1);
}

TDC_Report_Unit_Bottom::~TDC_Report_Unit_Bottom() {
  if (Display_Object) {
    Display_Object->Free_Tab_Buttons_Bitmap();
    Display_Object->Free_Components_Bitmap();
  }
  f_components.reset();
  f_abilities.reset();
  for (auto& button : f_deck_buttons) button.reset();
  Free_Picture(f_background);
  Free_Picture(f_portrait);
  Free_Inventory_Layouts();
}

void TDC_Report_Unit_Bottom::Position_Children() {
  // Only the grid is tested here. The abilities list and the deck buttons are used untested below,
  // so they must exist whenever the grid does and this is called.
  if (!f_components) return;
  f_components->Set_Name_And_Bounds(f_components->f_name, f_left + 26, f_top + 31, 439, 364);
  f_abilities->Set_Name_And_Bounds(f_abilities->f_name, f_left + 4, f_top + 28, 484, 466);
  // The buttons stack downwards 26 pixels apart: button 1 sits at f_top + 384 and button 4 at
  // f_top + 462.
  for (int n = 1; n <= Deck_Count; ++n)
    Deck_Button(n).Set_Name_And_Position(Deck_Button(n).f_name, f_left + 332,
                                         f_top + 384 + 26 * (n - 1));
}

TSpace_Object* TDC_Report_Unit_Bottom::Holder() const {
  return Space_Object_List ? Space_Object_List->Get_Object_By_ID(f_holder_id) : nullptr;
}

// Gives null when the holder is gone, has no cargo list or no longer carries the item. Callers
// must test the result each time, as the unit can vanish while the panel is open.
const TCargo_Item* TDC_Report_Unit_Bottom::Unit() const {
  const TSpace_Object* holder = Holder();
  const TCargo_Item_List* cargo = holder ? holder->Get_Cargo() : nullptr;
  return cargo ? cargo->Get_Item_By_Id(f_item_id) : nullptr;
}

void TDC_Report_Unit_Bottom::Show_Request(const TReport_Request& request) {
  TDC_Report_Bottom_Base::Show_Request(request);
  // Object_Id names the holder, and the unit itself is given by Word_Value as a cargo item id.
  Show_Object(request.Viewing_Empire, request.Flag != 0, request.Object_Id, request.Word_Value);
}

void TDC_Report_Unit_Bottom::Show_Object(std::uint16_t viewer, bool show_all,
                                         std::int32_t holder_id, std::uint16_t item_id) {
  f_viewer = viewer;
  f_show_all = show_all;
  f_holder_id = holder_id;
  f_item_id = item_id;
  // Everything from here to the clearing of the lists happens before the lookup, so a unit that
  // can't be found leaves no detail, summary or list entries from the previous one.
  f_owner = 0;
  f_detail = f_blocked = false;
  f_summary.clear();
  f_components->Clear_Items();
  f_abilities->Clear_Items();
  const TSpace_Object* holder = Holder();
  const TCargo_Item* unit = Unit();
  if (holder && unit) Fill_Insides(*holder, *unit);
  // Must come after Fill_Insides, because the deck buttons and two of the help regions depend on
  // f_detail. The chosen deck is not reset and carries over from the previous unit.
  Select_Tab(1);
}

void TDC_Report_Unit_Bottom::Fill_Insides(const TSpace_Object& holder, const TCargo_Item& unit) {
  f_owner = unit.Get_Owner_Id();
  const bool own = f_owner == f_viewer;
  const bool scanned = holder.Get_Empire_Value_B(f_viewer);
  const bool blocks = holder.Get_Empire_Value_C();
  // Ownership and f_show_all override blocking. For another empire's unit without f_show_all,
  // scanned and blocking gives no detail but sets f_blocked; not scanned leaves both flags false,
  // so f_blocked tells a blocked scan from no scan at all.
  f_detail = own || f_show_all || (scanned && !blocks);
  f_blocked = !own && !f_show_all && scanned && blocks;
  // Runs before the detail check because it has its own, stricter test: a viewer who gets detail
  // through scanning alone still gets no abilities.
  Fill_Abilities(holder, unit);
  if (!f_detail) return;
  Load_Portrait_And_Layout(unit);
  std::vector<const TVehicle_Comp_Rec*> comps;
  std::int64_t damage = 0, structure = 0;
  // Component indexes start at 1. Null and empty entries still go into comps, so the summary
  // receives the full list, but they get no grid cell.
  for (std::int32_t n = 1; n <= unit.Get_Unit_Component_Count(); ++n) {
    const TVehicle_Comp_Rec* comp = unit.Get_Unit_Component(n);
    comps.push_back(comp);
    if (!comp || comp->Component_Id <= 0) continue;
    // The index is stored rather than the component id, so it stays usable with Get_Unit_Component
    // even when empty entries before it were skipped.
    f_components->Add_Image(n);
    // A component without a definition keeps its cell, though Draw_Component_Cell leaves it blank,
    // and it is left out of both sums.
    if (!comp->Get_Definition()) continue;
    damage += comp->Damage;
    structure += comp->Structure;
  }
  f_summary = Ship_Damage_Summary(comps, Unit_Text(Unit_Total_Text));
  // Covers damage with no structure to measure it against: damage 30 and structure 0 shows 100%.
  // The total is taken to be the summary's last line, so the summary must not be empty here.
  if (structure < 1 && damage > 0) f_summary.back().Percent = "100%";
}

void TDC_Report_Unit_Bottom::Load_Portrait_And_Layout(const TCargo_Item& unit) {
  const TVehicle_Size* size = unit.Get_Unit_Vehicle_Size();
  // The pictures follow the empire that designed the unit, which need not be the f_owner used
  // elsewhere in the panel.
  const TEmpire* empire =
      Empire_List ? Empire_List->Get_Empire(unit.Get_Unit_Design_Empire_Id()) : nullptr;
  if (!size || !empire) return;
  const TDatafile_Empire_Main& data = empire->Get_Empire_Data();
  f_portrait_file.clear();
  size->Get_Ship_Portrait_File(data.Get_Ship_Set_Name(), 2, f_portrait_file);
  Free_Picture(f_portrait);
  Load_Picture(f_portrait_file, f_portrait, Unit_Portrait_Suffix);
  // Dropped before the file checks, so a missing or unreadable layout file leaves f_layout null
  // and Draw_Deck_Plan then draws no slots, rather than those of an earlier unit.
  f_layout.reset();
  const std::string file = data.Get_Inventory_Layout_File(2);
  if (file.empty() || !File_Exists(file) || !Load_Inventory_Layouts(file)) return;
  if (const TInventory_Layout* layout =
          Get_Inventory_Layout(size->Get_Inventory_Layout_Index(data.Get_Ship_Set_Name()))) {
    // The panel fills a layout object of its own instead of holding on to the pointer that
    // Get_Inventory_Layout returned.
    f_layout = std::make_unique<TInventory_Layout>();
    f_layout->Assign(*layout);
  }
}

void TDC_Report_Unit_Bottom::Fill_Abilities(const TSpace_Object& holder, const TCargo_Item& unit) {
  if (f_owner != f_viewer && !f_show_all) return;
  Fill_Ability_Bullets_For_Source(false, *f_abilities, f_owner, 0, &unit, Ability_Owner::Cargo_Unit,
                                  holder.Sector, holder.System);
}

// Numbers outside 1 to 3 are ignored, which also protects the table lookup below. Calling it for
// the tab already selected is useful, since it applies a changed f_detail to the buttons and help
// regions.
void TDC_Report_Unit_Bottom::Select_Tab(int tab) {
  if (tab < 1 || tab > Unit_Tab_Count) return;
  f_selected_tab = tab;
  f_components->Set_Visible(tab == 2);
  f_abilities->Set_Visible(tab == 3);
  for (auto& button : f_deck_buttons) button->Set_Visible(tab == 1 && f_detail);
  Free_Picture(f_background);
  Load_Picture(UI_Picture(Unit_Tab_Pictures[std::size_t(tab)]), f_background,
               Unit_Background_Suffix);
  // The old tab's regions have to go first, or its help would still answer under the new tab.
  Clear_Help_Area_Regions();
  Add_Tab_Help_Regions(tab);
}

void TDC_Report_Unit_Bottom::Add_Tab_Help_Regions(int tab) {
  Add_Tab_Head_Regions(Help_Section, Unit_Tab_Help_Entry, Unit_Tab_Count);
  if (tab == 1 && f_detail) {
    Add_Help_Area_Region(Unit_Help_Kind, Help_Section, 10, std::string(), 0, 3, 27, 326, 468);
    Add_Help_Area_Region(Unit_Help_Kind, Help_Section, 11, std::string(), 0, 332, 28, 155, 343);
  }
  // This area lies just under the grid, which ends at 31 + 364 = 395 while the region starts at
  // 399.
  if (tab == 2)
    Add_Help_Area_Region(Unit_Help_Kind, Help_Section, 15, std::string(), 0, 4, 399, 483, 95);
}

// Exactly the matching button gets the selected image. If no name matches, all buttons turn plain
// and f_selected_deck keeps its value.
void TDC_Report_Unit_Bottom::Deck_Button_Clicked(const std::string& button_name) {
  for (int n = 1; n <= Deck_Count; ++n) {
    TDC_Button& button = Deck_Button(n);
    const bool chosen = Compare_Text_No_Case(button.f_name, button_name) == 0;
    button.Set_Image_Index(chosen ? Unit_Deck_Selected : Unit_Deck_Plain);
    if (chosen) f_selected_deck = n;
  }
}

void TDC_Report_Unit_Bottom::Handle_Mouse_Down(std::int32_t button, std::uint8_t, std::int32_t x,
                                               std::int32_t y) {
  const int tab = Tab_At(x, y);
  // A click on a tab head ends here with any mouse button, even for the current tab, which is not
  // reloaded.
  if (tab != 0) {
    if (tab <= Unit_Tab_Count && tab != f_selected_tab) Select_Tab(tab);
    return;
  }
  // f_pointed holds what the last drawn frame found under the pointer, so x and y are not tested
  // against the slots again.
  if (button == Unit_Right_Button && f_detail && f_pointed.Component_Id > 0)
    Open_Component(f_pointed.Component_Id, f_pointed.Level, f_pointed.Mount, f_pointed.Fourth);
}

void TDC_Report_Unit_Bottom::Component_Cell_Clicked(std::int32_t index, std::int32_t button) {
  const TCargo_Item* unit = Unit();
  if (!unit || !f_detail || button != Unit_Right_Button) return;
  const TVehicle_Comp_Rec* comp = unit->Get_Unit_Component(index);
  // Unlike a click on the deck plan, the grid passes 0 for the last two values instead of the
  // component's enhancement id and level.
  if (comp && comp->Component_Id > 0) Open_Component(comp->Component_Id, comp->Level, 0, 0);
}

void TDC_Report_Unit_Bottom::Draw_Component_Cell(std::int32_t index, std::int32_t x,
                                                 std::int32_t y) {
  const TCargo_Item* unit = Unit();
  const TVehicle_Comp_Rec* comp = unit ? unit->Get_Unit_Component(index) : nullptr;
  const TShip_Component* type = comp ? comp->Get_Definition() : nullptr;
  if (!type) return;
  if (Display_Object) Display_Object->Draw_Components_Picture(x, y, type->Picture_Number, false);
  TReport_Painter& painter = Painter();
  painter.Draw_Text(38, 0, TReport_Painter::Font_Colour, x, y - 3,
                    Slot_Type_Short_Name(comp->Section));
  // An undamaged component shows no percentage here, whereas the deck plan prints one for it as
  // well.
  if (comp->Damage <= 0) return;
  const std::int32_t percent = Ship_Slot_Damage_Percent(comp->Damage, comp->Structure);
  const std::string text = std::to_string(percent) + Main_Strings_Text(Sec::Global, 412);
  // Right-aligned to the cell's 42 pixel width: a text 20 pixels wide starts at x + 22.
  painter.Draw_Text(38, 0, TDisplay_Object::Damage_Percent_Color(percent),
                    x + 42 - painter.Text_Width(38, 0, text), y + 28, text);
}

void TDC_Report_Unit_Bottom::Open_Component(std::int32_t id, std::int32_t level, std::int32_t mount,
                                            std::int32_t fourth) {
  const TSpace_Object* holder = Holder();
  TReport_Request request;
  // The opened report is shown for the current empire, not for f_viewer. The holder's system and
  // sector below fall back to 0 if the holder is gone.
  request.Viewing_Empire = std::uint16_t(Current_Empire_Number);
  request.Owning_Empire = f_owner;
  request.Flag = f_show_all;
  request.Value_1 = holder ? holder->System : 0;
  request.Value_2 = holder ? holder->Sector : 0;
  request.Report_Kind = Unit_Component_Report_Kind;
  request.Object_Id = id;
  request.Word_Value = std::uint16_t(level);
  request.Value_3 = mount;
  request.Value_4 = fourth;
  Open_Report(request);
}

bool TDC_Report_Unit_Bottom::Load_Surfaces() {
  if (!TDisplay_Class::Load_Surfaces()) return false;
  // The result is ignored on purpose of the return value: only the background decides whether this
  // reports success, so a unit without a portrait does not fail the reload.
  Reload_Picture(f_portrait, Unit_Portrait_Suffix);
  return Reload_Picture(f_background, Unit_Background_Suffix);
}

void TDC_Report_Unit_Bottom::Draw_Control() {
  Draw_With_Mouse(Display_Object ? Display_Object->f_mouse_x : -1,
                  Display_Object ? Display_Object->f_mouse_y : -1);
}

void TDC_Report_Unit_Bottom::Draw_With_Mouse(std::int32_t mouse_x, std::int32_t mouse_y) {
  TReport_Painter& painter = Painter();
  if (f_background && Display_Object)
    Display_Object->Draw_Surface(f_left, f_top, f_background->DDBS());
  for (int tab = 1; tab <= Unit_Tab_Count; ++tab) {
    const std::string& caption = Unit_Text(Unit_Captions[std::size_t(tab)]);
    const TColor colour = tab == f_selected_tab ? Selected_Caption : Plain_Caption;
    // Centres the caption 43 pixels into its tab: on tab 1 a caption 60 pixels wide starts at
    // f_left + 13.
    painter.Draw_Text(
        Caption_Font, 0, colour,
        f_left + (tab - 1) * Tab_Width + 43 - painter.Text_Width(Caption_Font, 0, caption) / 2,
        f_top + 2, caption);
  }
  const TCargo_Item* unit = Unit();
  // Cleared in each frame before the plan is drawn, so leaving a slot, the tab or the unit also
  // takes away the target of a right click.
  f_pointed = {};
  if (unit && f_detail && f_selected_tab == 1) Draw_Deck_Plan(*unit, mouse_x, mouse_y);
  painter.Done();
}

void TDC_Report_Unit_Bottom::Draw_Deck_Plan(const TCargo_Item& unit, std::int32_t mouse_x,
                                            std::int32_t mouse_y) {
  TReport_Painter& painter = Painter();
  const TColor own = TReport_Painter::Font_Colour;
  // Drawn first so that the labels and percentages land on top. The whole portrait is stretched to
  // 325 x 458 pixels.
  if (f_portrait && Display_Object)
    Display_Object->Draw_Surface_Stretched({f_left + 4, f_top + 32, f_left + 329, f_top + 490},
                                           f_portrait->DDBS(),
                                           {0, 0, f_portrait->Width, f_portrait->Height});
  for (int n = 1; n <= Deck_Count; ++n)
    painter.Draw_Text(32, 0, own, Deck_Button(n).f_left + 32, Deck_Button(n).f_top + 4,
                      Unit_Text(Unit_First_Deck_Label + n - 1));
  for (std::size_t i = 0; i < f_summary.size(); ++i) {
    const std::int32_t y = f_top + 32 + 16 * std::int32_t(i);
    if (!f_summary[i].Name.empty())
      painter.Draw_Text(30, 0, own, f_left + 336, y, f_summary[i].Name);
    if (!f_summary[i].Percent.empty())
      painter.Draw_Text(32, 0, own, f_left + 484 - painter.Text_Width(32, 0, f_summary[i].Percent),
                        y, f_summary[i].Percent);
  }
  // Button 1 shows the portrait without slots. The others ask for a deck one lower than their own
  // number, so button 2 looks up deck 1 and button 4 deck 3.
  if (!f_layout || f_selected_deck <= 1) return;
  std::int32_t pointed_percent = 0;
  for (int n = 1; n <= f_layout->Slot_Count; ++n) {
    std::int32_t index = 0;
    const TVehicle_Comp_Rec* comp =
        unit.Find_Unit_Component(n, std::uint8_t(f_selected_deck - 1), index);
    if (!comp || comp->Component_Id <= 0) continue;
    const TInventory_Slot slot = f_layout->Get_Slot(n);
    // Layout coordinates are scaled by 0.65 and cut to whole pixels: X = 101 gives 65.65, then 65,
    // so x is f_left + 69.
    const std::int32_t x = f_left + 4 + std::int32_t(slot.X * 0.65);
    const std::int32_t y = f_top + 32 + std::int32_t(slot.Y * 0.65);
    const std::int32_t percent = Ship_Slot_Damage_Percent(comp->Damage, comp->Structure);
    // Both edges count, so the cell is 30 pixels wide and high. Where cells overlap, the later
    // slot wins, as it overwrites f_pointed and the percentage.
    if (mouse_x >= x && mouse_x <= x + Unit_Slot_Cell && mouse_y >= y &&
        mouse_y <= y + Unit_Slot_Cell) {
      // The order matters: the enhancement id goes into Mount and the enhancement level into
      // Fourth, which Handle_Mouse_Down passes on to Open_Component.
      f_pointed = {comp->Component_Id, comp->Level, comp->Enhancement_Id, comp->Enhancement_Level};
      pointed_percent = percent;
    }
    const std::string text = std::to_string(percent) + "%";
    painter.Draw_Text(34, 0, TDisplay_Object::Damage_Percent_Color(percent),
                      x + 27 - painter.Text_Width(34, 0, text), y + 16, text);
  }
  if (f_pointed.Component_Id <= 0) return;
  const TShip_Component* type = Get_Component(f_pointed.Component_Id);
  const std::string name = type ? type->Name : std::string();
  // The name is fitted to 190 pixels and so ends by f_left + 238, short of the percentage column
  // at 242. A component without a definition gets an empty name, but its level and damage still
  // appear.
  painter.Draw_Text(32, painter.Fit_Text_Width(32, name, 190), own, f_left + 48, f_top + 462, name);
  painter.Draw_Text(
      32, 0, own, f_left + 48, f_top + 476,
      Main_Strings_Text(Sec::DC_Report_Planet_Bottom, 28) + " " + std::to_string(f_pointed.Level));
  painter.Draw_Text(32, 0, TDisplay_Object::Damage_Percent_Color(pointed_percent), f_left + 242,
                    f_top + 476, std::to_string(pointed_percent) + Unit_Text(Unit_Percent_Text));
}
