// The unit group report's bottom panel: who sees the units' details, the
// units grid, the owner's orders and the abilities, the three tabs with
// their pictures and help regions, and the unit report a right click on a
// cell opens.
#include "ui/reports/DC_Report_UnitGroup_Bottom.h"

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Formats.h"
#include "empire/CargoItem.h"
#include "empire/CargoItemList.h"
#include "galaxy/ShpOrder.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "media/Display_Object.h"
#include "media/XDX_DrawSurface.h"
#include "rules/Abilities_Base.h"
#include "rules/Ability_Bullets.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "ui/toolkit/DC_Bullet_List.h"
#include "ui/toolkit/DC_Image_List.h"

namespace {

constexpr std::int32_t Group_Help_Kind = 1;
constexpr std::int32_t Group_Right_Button = 1;
constexpr std::uint8_t Group_Unit_Report_Kind = 34;
constexpr int Group_First_Caption = 8;
constexpr int Group_Percent_Text = 25;
constexpr const char* Group_Background_Suffix = "_f_dds_Background";
// The fields repeat the cell size, gaps, columns and rows given to f_units in the constructor,
// after the list's offset inside the panel (26, 31). The hit test in Draw_Unit_Details uses this
// copy, so a change to the list's layout or position has to be made here too. Eight rows of 42
// with seven gaps of 4 make 364, the height of the list.
constexpr TDC_Report_Bottom_Base::TGrid Group_Unit_Grid{26, 31, 42, 42, 4, 4, 9, 8};
// Indexed by tab number, which starts at 1, so entry 0 is only a filler. A further tab needs a
// picture here before Group_Tab_Count may grow, because Select_Tab checks against that count
// alone.
constexpr std::array<const char*, 4> Group_Tab_Pictures{"", "Dlg_Report_UnitGroup_Units.bmp",
                                                        "Dlg_Report_UnitGroup_Orders.bmp",
                                                        "Dlg_Report_UnitGroup_Abilities.bmp"};
// Help entries of the tab heads, again by tab number with an unused entry 0.
constexpr std::array<std::int32_t, 7> Group_Tab_Help_Entry{0, 10, 12, 23, 0, 0, 0};

struct TGroup_Tab_Region {
  int Tab;
  std::int32_t Left, Top, Width, Height, Entry;
};
// Help areas inside each tab's page, as offsets in the panel. They follow the drawn layout: the
// two areas at height 398 of tab 2 cover the experience texts drawn at 422. Tab 3 has no row
// because its list carries its own help entry.
constexpr std::array<TGroup_Tab_Region, 11> Group_Tab_Regions{{{1, 4, 399, 483, 95, 11},
                                                               {2, 4, 28, 483, 23, 13},
                                                               {2, 6, 264, 128, 128, 14},
                                                               {2, 137, 265, 173, 42, 15},
                                                               {2, 311, 265, 173, 42, 16},
                                                               {2, 137, 308, 173, 41, 17},
                                                               {2, 311, 308, 173, 41, 18},
                                                               {2, 137, 250, 173, 41, 19},
                                                               {2, 311, 250, 173, 41, 20},
                                                               {2, 4, 398, 241, 41, 21},
                                                               {2, 246, 398, 241, 41, 22}}};

// A unit's damage: 0 without any, 100 on no full structure, else truncated.
std::int32_t Group_Unit_Damage_Percent(const TCargo_Item& item) {
  // Damage is tested first, so a unit with neither damage nor structure gives 0, not 100. The
  // product is formed in 64 bits because damage above 21,474,836 times 100 would overflow 32 bits.
  // Damage 50 of 120 gives 41.
  const std::int32_t damage = item.Get_Damage(), structure = item.Get_Max_Structure();
  if (damage <= 0) return 0;
  if (structure <= 0) return 100;
  return std::int32_t(std::int64_t(damage) * 100 / structure);
}

void Group_List_Settings(TDC_List& list, const std::string& name) {
  list.f_name = name;
  list.f_transparent = true;
  list.f_hover_highlight = false;
}

}  // namespace

// Creates the three lists, places them and opens the first tab. Select_Tab uses all three lists
// without a null check, so it has to come after they exist.
TDC_Report_UnitGroup_Bottom::TDC_Report_UnitGroup_Bottom(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Report_Bottom_Base(direct_x, main_form, Class) {
  // The destructor frees both shared bitmaps again, so each load here needs its counterpart there.
  if (Display_Object) {
    Display_Object->Load_Tab_Buttons_Bitmap();
    Display_Object->Load_Components_Bitmap();
  }
  f_units = std::make_unique<TDC_Image_List>(direct_x, main_form);
  Group_List_Settings(*f_units, std::string(Class) + ".Cargo List");
  f_units->Set_Grid_Layout(42, 42, 0, 0, 4, 4, 9, 8);
  f_units->Set_Help_Info(Group_Help_Kind, Help_Section, 11, std::string(), 0);
  // A cell stores only the cargo item's number. The group and the item are looked up again at
  // every drawing, so a group that has vanished or a shortened cargo leaves the cell empty instead
  // of leaving a stale pointer in use.
  f_units->f_on_draw_cell = [this](const std::string&, std::int32_t, std::int32_t, std::int32_t x,
                                   std::int32_t y, std::int32_t, std::int32_t, std::int32_t value,
                                   bool, bool) {
    const TSpace_Object* group = Group();
    const TCargo_Item_List* cargo = group ? group->Get_Cargo() : nullptr;
    if (const TCargo_Item* item = cargo ? cargo->Get_Item(value) : nullptr)
      Draw_Cargo_Picture(*item, x, y);
  };
  f_units->f_on_cell_selected = [this](const std::string&, std::int32_t value, std::int32_t,
                                       std::int32_t,
                                       std::int32_t button) { Unit_Cell_Clicked(value, button); };
  f_orders = std::make_unique<TDC_Bullet_Header_List>(direct_x, main_form);
  Group_List_Settings(*f_orders, std::string(Class) + ".Orders List");
  f_orders->Set_Help_Info(Group_Help_Kind, Help_Section, 13, std::string(), 0);
  f_abilities = std::make_unique<TDC_Bullet_Header_List>(direct_x, main_form);
  Group_List_Settings(*f_abilities, std::string(Class) + ".Abilities List");
  f_abilities->Set_Help_Info(Group_Help_Kind, Help_Section, 24, std::string(), 0);
  // The casts give the three list types one common pointer type for the loop.
  for (TDC_List* list :
       {static_cast<TDC_List*>(f_units.get()), static_cast<TDC_List*>(f_orders.get()),
        static_cast<TDC_List*>(f_abilities.get())})
    Add_Child_Control(list);
  Position_Children();
  Select_Tab(1);
}

TDC_Report_UnitGroup_Bottom::~TDC_Report_UnitGroup_Bottom() {
  if (Display_Object) {
    Display_Object->Free_Tab_Buttons_Bitmap();
    Display_Object->Free_Components_Bitmap();
  }
  f_units.reset();
  f_orders.reset();
  f_abilities.reset();
  Free_Picture(f_background);
}

void TDC_Report_UnitGroup_Bottom::Position_Children() {
  // The lists are made together in the constructor, so f_units stands for all three here.
  if (!f_units) return;
  f_orders->Set_Name_And_Bounds(f_orders->f_name, f_left + 4, f_top + 55, 484, 179);
  f_units->Set_Name_And_Bounds(f_units->f_name, f_left + 26, f_top + 31, 439, 364);
  f_abilities->Set_Name_And_Bounds(f_abilities->f_name, f_left + 4, f_top + 28, 484, 466);
}

// Looks the group up by its number on each call rather than keeping a pointer. Callers must expect
// null, both without an object list and for a group that no longer exists.
TSpace_Object* TDC_Report_UnitGroup_Bottom::Group() const {
  return Space_Object_List ? Space_Object_List->Get_Object_By_ID(f_group_id) : nullptr;
}

void TDC_Report_UnitGroup_Bottom::Show_Request(const TReport_Request& request) {
  TDC_Report_Bottom_Base::Show_Request(request);
  Show_Object(request.Viewing_Empire, request.Flag != 0, request.Object_Id, request.Word_Value);
}

void TDC_Report_UnitGroup_Bottom::Show_Object(std::uint16_t viewer, bool show_all,
                                              std::int32_t group_id, std::uint16_t) {
  // Stored before the lookup because Group() reads f_group_id, and the Fill methods compare with
  // f_viewer and f_show_all.
  f_viewer = viewer;
  f_show_all = show_all;
  f_group_id = group_id;
  TSpace_Object* group = Group();
  if (!group) return;
  const bool own = group->Get_Owner_Empire() == viewer;
  const bool scanned = group->Get_Empire_Value_B(viewer);
  const bool blocks = group->Get_Empire_Value_C();
  // The owner and the show-all flag open the details outright; others need a scan that the group
  // does not block. A foreign group that is scanned but blocks sets f_blocked instead, and one not
  // scanned sets neither, so the two flags are never both true.
  f_detail = own || show_all || (scanned && !blocks);
  f_blocked = !own && !show_all && scanned && blocks;
  Fill_Orders(*group);
  f_units->Clear_Items();
  // Cargo items count from 1, and that number becomes the cell's value, which drawing and clicking
  // pass back to Get_Item.
  if (const TCargo_Item_List* cargo = group->Get_Cargo())
    for (std::int32_t n = 1; n <= cargo->Count(); ++n) f_units->Add_Image(n);
  Fill_Abilities(*group);
}

void TDC_Report_UnitGroup_Bottom::Fill_Orders(const TSpace_Object& group) {
  // Cleared before the owner test, so the orders of a group shown earlier do not remain for a
  // viewer who may not see these. Orders are for the owner alone; even the show-all flag does not
  // reveal them.
  f_orders->Clear_Items();
  if (group.Get_Owner_Empire() != f_viewer) return;
  const TOrders_List* orders = group.Get_Orders();
  if (!orders) return;
  for (int n = 1; n <= orders->Get_Count(); ++n)
    if (const TOrder* order = orders->Get_Order(n))
      f_orders->Add_Top_Level_Item(order->Get_Description(true, group.Get_Owner_Empire()), 1);
}

void TDC_Report_UnitGroup_Bottom::Fill_Abilities(TSpace_Object& group) {
  f_abilities->Clear_Items();
  // Stricter than f_detail: a successful scan does not reveal abilities, only ownership or the
  // show-all flag does.
  if (group.Get_Owner_Empire() != f_viewer && !f_show_all) return;
  Fill_Ability_Bullets_For_Source(false, *f_abilities, group.Get_Owner_Empire(), 0, &group,
                                  Ability_Owner::Space_Object, group.Sector, group.System);
}

void TDC_Report_UnitGroup_Bottom::Select_Tab(int tab) {
  // A number out of range leaves the current tab as it is and keeps the picture table's index
  // valid.
  if (tab < 1 || tab > Group_Tab_Count) return;
  f_selected_tab = tab;
  f_units->Set_Visible(tab == 1);
  f_orders->Set_Visible(tab == 2);
  f_abilities->Set_Visible(tab == 3);
  Free_Picture(f_background);
  Load_Picture(UI_Picture(Group_Tab_Pictures[std::size_t(tab)]), f_background,
               Group_Background_Suffix);
  // Clearing removes the tab heads' areas along with the old page's, which is why
  // Add_Tab_Help_Regions adds the heads again at every change of tab.
  Clear_Help_Area_Regions();
  Add_Tab_Help_Regions(tab);
}

void TDC_Report_UnitGroup_Bottom::Add_Tab_Help_Regions(int tab) {
  Add_Tab_Head_Regions(Help_Section, Group_Tab_Help_Entry, Group_Tab_Count);
  for (const TGroup_Tab_Region& r : Group_Tab_Regions)
    if (r.Tab == tab)
      Add_Help_Area_Region(Group_Help_Kind, Help_Section, r.Entry, std::string(), 0, r.Left, r.Top,
                           r.Width, r.Height);
}

void TDC_Report_UnitGroup_Bottom::Handle_Mouse_Down(std::int32_t, std::uint8_t, std::int32_t x,
                                                    std::int32_t y) {
  const int tab = Tab_At(x, y);
  // A click on the tab already open is ignored, which saves loading its picture again.
  if (tab >= 1 && tab <= Group_Tab_Count && tab != f_selected_tab) Select_Tab(tab);
}

void TDC_Report_UnitGroup_Bottom::Unit_Cell_Clicked(std::int32_t item_index, std::int32_t button) {
  const TSpace_Object* group = Group();
  // Needs the same right to details as the strip below the grid, and reacts to the right button
  // only.
  if (!group || !f_detail || button != Group_Right_Button || !group->Get_Cargo()) return;
  const TCargo_Item* item = group->Get_Cargo()->Get_Item(item_index);
  if (!item || item->Get_Kind() != Cargo_Kind::Unit) return;
  TReport_Request request;
  request.Viewing_Empire = std::uint16_t(Current_Empire_Number);
  request.Owning_Empire = group->Get_Owner_Empire();
  request.Flag = f_show_all;
  request.Value_1 = group->System;
  request.Value_2 = group->Sector;
  request.Report_Kind = Group_Unit_Report_Kind;
  // The object is the group; the unit inside it is named by its own Id in Word_Value, not by its
  // position in the grid.
  request.Object_Id = f_group_id;
  request.Word_Value = std::uint16_t(item->Id);
  Open_Report(request);
}

bool TDC_Report_UnitGroup_Bottom::Load_Surfaces() {
  // Pictures are renewed only after the base class has succeeded. The background is reloaded under
  // the same suffix Select_Tab gave it.
  if (!TDisplay_Class::Load_Surfaces()) return false;
  Forget_Cargo_Pictures();
  return Reload_Picture(f_background, Group_Background_Suffix);
}

void TDC_Report_UnitGroup_Bottom::Draw_Control() {
  // Without a display object the mouse counts as at -1, -1, so that no cell is under it.
  Draw_With_Mouse(Display_Object ? Display_Object->f_mouse_x : -1,
                  Display_Object ? Display_Object->f_mouse_y : -1);
}

void TDC_Report_UnitGroup_Bottom::Draw_With_Mouse(std::int32_t mouse_x, std::int32_t mouse_y) {
  Draw_Tab_Bar(f_background.get(), Group_Tab_Count, f_selected_tab, Sec::DC_Report_UnitGroup_Bottom,
               Group_First_Caption);
  const TSpace_Object* group = Group();
  if (group && f_detail && f_selected_tab == 1) Draw_Unit_Details(*group, mouse_x, mouse_y);
  // The owner test is added because f_detail may also be true through a scan or the show-all flag,
  // and experience is shown to the owner only.
  if (group && f_detail && f_selected_tab == 2 && group->Get_Owner_Empire() == f_viewer)
    Draw_Experience(*group);
  Painter().Done();
}

void TDC_Report_UnitGroup_Bottom::Draw_Unit_Details(const TSpace_Object& group,
                                                    std::int32_t mouse_x, std::int32_t mouse_y) {
  const int cell = Grid_Cell_At(Group_Unit_Grid, mouse_x, mouse_y);
  // Turns the running cell number into column and row, both from 1: cell 12 is column 3, row 2.
  // The list is then asked for the cargo number held there; 0 stands for no unit.
  const std::int32_t index =
      cell >= 1 ? f_units->Get_Cell_Value((cell - 1) % 9 + 1, (cell - 1) / 9 + 1) : 0;
  const TCargo_Item* item =
      index > 0 && group.Get_Cargo() ? group.Get_Cargo()->Get_Item(index) : nullptr;
  if (!item) return;
  TReport_Painter& painter = Painter();
  const std::string description = item->Get_Description();
  const std::int32_t bottom = f_top + Height;
  Draw_Cargo_Picture(*item, f_left + 4, bottom - 48);
  // The description is fitted to 300 wide from 48, so it ends by 348 and stays clear of the damage
  // figure at 380.
  painter.Draw_Text(32, painter.Fit_Text_Width(32, description, 300), TReport_Painter::Font_Colour,
                    f_left + 48, bottom - 46, description);
  const std::int32_t percent = Group_Unit_Damage_Percent(*item);
  // The text after the number comes from the ship panel's section, so editing that entry changes
  // both reports.
  painter.Draw_Text(
      32, 0, TDisplay_Object::Damage_Percent_Color(percent), f_left + 380, bottom - 46,
      std::to_string(percent) + Main_Strings_Text(Sec::DC_Report_Ship_Bottom, Group_Percent_Text));
}

void TDC_Report_UnitGroup_Bottom::Draw_Experience(const TSpace_Object& group) {
  Painter().Draw_Text(38, 0, TReport_Painter::Font_Colour, f_left + 15, f_top + 422,
                      group.Get_Experience_Text(1));
  Painter().Draw_Text(38, 0, TReport_Painter::Font_Colour, f_left + 258, f_top + 422,
                      Real_To_Short_Text(group.Get_Experience()));
}
