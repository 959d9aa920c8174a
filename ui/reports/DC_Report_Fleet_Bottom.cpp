// The fleet report's bottom panel: the members of the subject empire's
// fleet (packed, portraits shared by file), its groups, the transit order
// (members without a number numbered after the highest), the formation
// markers and the tabs with their pictures and help regions.
#include "ui/reports/DC_Report_Fleet_Bottom.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Lists_LongIntList.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Fleet.h"
#include "empire/VehicleDesign.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_Formations.h"
#include "media/Display_Object.h"
#include "media/XDX_DrawSurface.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "ui/toolkit/DC_Header_Bar.h"
#include "ui/toolkit/DC_Image_List.h"
#include "ui/toolkit/DC_List.h"

namespace {

// The caption of tab 1; the others follow it.
constexpr int Fleet_First_Caption = 5;
constexpr std::int32_t Fleet_Help_Kind = 1;
// The same suffixes are given when a picture is loaded and when Load_Surfaces reloads it, so both
// places must go on using these constants.
constexpr const char* Fleet_Background_Suffix = "_f_dds_Background";
constexpr const char* Fleet_Portrait_Suffix = "_f_arr_srf_portrait_bitmap_";
// Indexed by tab number, so slot 0 is a filler; the same holds for the picture table below.
constexpr std::array<std::int32_t, 7> Fleet_Tab_Help_Entry{0, 11, 13, 15, 17, 19, 0};
constexpr std::array<const char*, 6> Fleet_Tab_Pictures{"",
                                                        "Dlg_Report_Fleet_Ships.bmp",
                                                        "Dlg_Report_Fleet_TF.bmp",
                                                        "Dlg_Report_Fleet_FormationA.bmp",
                                                        "Dlg_Report_Fleet_FormationD.bmp",
                                                        "Dlg_Report_Fleet_Transit.bmp"};
// The one further help region of tabs 1, 3, 4 and 5 (4, 28, 483 x 23).
constexpr std::array<std::int32_t, 6> Fleet_Tab_Page_Entry{0, 12, 0, 16, 18, 20};
constexpr std::uint8_t Fleet_Object_Report_Kind = 19;
constexpr TDC_Report_Bottom_Base::TGrid Fleet_Ship_Grid{4, 55, 112, 64, 3, 3, 4, 6};
// The corner and cell size of the formation grid, turned into pixels by Fleet_Marker_At.
constexpr std::int32_t Fleet_Formation_Left = 12, Fleet_Formation_Top = 55;
constexpr std::int32_t Fleet_Formation_Cell_Width = 36, Fleet_Formation_Cell_Height = 19;
// Three groups of 130 need 390 pixels and so fit the 392 of the groups list; the view buttons are
// laid out for those three.
constexpr std::int32_t Fleet_Right_Button = 1, Fleet_Group_Height = 130, Fleet_Transit_Height = 42;
constexpr int Fleet_Leader_Text = 10;
constexpr std::uint8_t Fleet_Ship_Kind = 5, Fleet_Formation_Report = 31,
                       Fleet_Stratagem_Report = 32;
constexpr std::uint16_t Fleet_View_Icon = 110;
constexpr std::int32_t Fleet_View_Width = 39, Fleet_View_Height = 25;
// One entry for each row of two buttons, formations and stratagems in turn. From one group to the
// next the step is 133: the item height of 130 and the 3 by which Draw_Task_Force shifts each
// further group.
constexpr std::array<std::int32_t, 6> Fleet_View_Top{73, 115, 206, 248, 339, 381};
constexpr int Fleet_Bar_Segments = 24;

struct TFleet_Place {
  std::int32_t Left, Top, Width, Height;
};
constexpr TFleet_Place Fleet_Ships_Place{4, 55, 484, 399}, Fleet_Groups_Place{4, 31, 470, 392},
    Fleet_Transit_Place{4, 55, 484, 439};

// Columns and rows count from 1, and 4 and 3 pixels set the marker inside its cell. Column 3, row
// 2 gives x = 12 + 2 * 36 + 4 = 88 and y = 55 + 19 + 3 = 77.
TFleet_Formation_Marker Fleet_Marker_At(int marker, std::int32_t column, std::int32_t row) {
  return {marker, Fleet_Formation_Left + (column - 1) * Fleet_Formation_Cell_Width + 4,
          Fleet_Formation_Top + (row - 1) * Fleet_Formation_Cell_Height + 3};
}

}  // namespace

// Marker 1 stands at the formation's origin and position n gets marker n + 1. No formation gives
// no markers.
std::vector<TFleet_Formation_Marker> Fleet_Formation_Markers(const TFormation* formation,
                                                             int groups_in_use) {
  std::vector<TFleet_Formation_Marker> markers;
  if (!formation) return markers;
  markers.push_back(Fleet_Marker_At(1, formation->Origin_X, formation->Origin_Y));
  // One group is taken by the origin, so only the others need positions. Three groups in a
  // formation of five positions show markers 1, 2 and 3. With no groups the limit is -1, the loop
  // does not run and marker 1 alone is left.
  const int shown = std::min(groups_in_use - 1, int(formation->Position_Count));
  for (int n = 1; n <= shown; ++n) {
    TFormation_Position position;
    formation->Get_Position(n, position);
    markers.push_back(Fleet_Marker_At(n + 1, position.X, position.Y));
  }
  return markers;
}

// The children must exist before Select_Tab, which shows and hides them without testing for null.
// The tab button bitmap loaded here is given back in the destructor.
TDC_Report_Fleet_Bottom::TDC_Report_Fleet_Bottom(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Report_Bottom_Base(direct_x, main_form, Class) {
  if (Display_Object) Display_Object->Load_Tab_Buttons_Bitmap();
  Create_Children();
  Select_Tab(1);
}

// The children go first, so Clear_Contents finds no ship list and skips the list clearing, then
// frees the portraits. The background is a separate picture and is freed on its own.
TDC_Report_Fleet_Bottom::~TDC_Report_Fleet_Bottom() {
  if (Display_Object) Display_Object->Free_Tab_Buttons_Bitmap();
  f_ship_list.reset();
  f_task_forces.reset();
  f_transit_list.reset();
  for (auto& button : f_view_buttons) button.reset();
  Clear_Contents();
  Free_Picture(f_background);
}

void TDC_Report_Fleet_Bottom::Create_Children() {
  const std::string prefix = std::string(Class) + ".";
  f_ship_list = std::make_unique<TDC_Image_List>(f_direct_x, f_main_form);
  f_ship_list->f_name = prefix + "Ship List";
  f_ship_list->Set_Grid_Layout(112, 64, 0, 0, 3, 3, 4, 6);
  f_ship_list->Set_Help_Info(Fleet_Help_Kind, Help_Section, 12, std::string(), 0);
  // The cell's value is the member's record number counted from 1, as Show_Fleet added it, not an
  // object id.
  f_ship_list->f_on_draw_cell = [this](const std::string&, std::int32_t, std::int32_t,
                                       std::int32_t x, std::int32_t y, std::int32_t, std::int32_t,
                                       std::int32_t value, bool,
                                       bool) { Draw_Ship_Cell(value, x, y); };
  // Only the right button opens the member's report; a selection with another button does nothing
  // more here.
  f_ship_list->f_on_cell_selected = [this](const std::string&, std::int32_t value, std::int32_t,
                                           std::int32_t, std::int32_t button) {
    if (button == Fleet_Right_Button) Open_Member_Report(value);
  };
  f_task_forces = std::make_unique<TDC_List>(f_direct_x, f_main_form);
  f_task_forces->f_name = prefix + "Task Forces List";
  f_task_forces->Set_Help_Info(Fleet_Help_Kind, Help_Section, 14, std::string(), 0);
  f_task_forces->f_show_selection = f_task_forces->f_hover_highlight = false;
  // The group number travels as the item's text and is read back here, because groups in use need
  // not be numbered without gaps. The index serves only to find the row's place on the screen.
  f_task_forces->f_on_draw_item = [this](const std::string&, std::int32_t index, std::int32_t left,
                                         std::int32_t top, std::int32_t, std::int32_t, bool,
                                         const std::string& text, const std::string&, bool) {
    Draw_Task_Force(index, std::atoi(text.c_str()), left, top);
  };
  f_transit_list = std::make_unique<TDC_List>(f_direct_x, f_main_form);
  f_transit_list->f_name = prefix + "Transit Order List";
  f_transit_list->Set_Help_Info(Fleet_Help_Kind, Help_Section, 20, std::string(), 0);
  f_transit_list->f_on_draw_item = [this](const std::string&, std::int32_t index, std::int32_t left,
                                          std::int32_t top, std::int32_t, std::int32_t, bool,
                                          const std::string&, const std::string&,
                                          bool) { Draw_Transit_Item(index, left, top); };
  // The cast gives the three pointers one type, which the braced list needs for the loop.
  for (TDC_List* list :
       {static_cast<TDC_List*>(f_ship_list.get()), f_task_forces.get(), f_transit_list.get()}) {
    list->f_transparent = true;
    Add_Child_Control(list);
  }
  for (int n = 1; n <= View_Button_Count; ++n) {
    auto bar = std::make_unique<TDC_Header_Bar>(f_direct_x, f_main_form);
    bar->f_name = prefix + "View Header " + std::to_string(n);
    // Buttons run in pairs: 1 and 2 are for formations, 3 and 4 for stratagems, 5 and 6 for the
    // next group's formations. View_Button_Clicked must decode the number in the same way.
    const bool formation = ((n - 1) / 2) % 2 == 0;
    bar->Add_Column(1, Fleet_View_Icon, std::string(), Fleet_View_Width, true, true,
                    Fleet_Help_Kind, 110, formation ? 1 : 2, std::string(), 0);
    bar->f_on_column_click = [this, n](const std::string&, std::int32_t, std::int32_t,
                                       std::uint8_t) { View_Button_Clicked(n); };
    // The raw pointer is registered before the move; moving the owner does not move the header
    // bar, so the pointer stays good.
    Add_Child_Control(bar.get());
    f_view_buttons[std::size_t(n - 1)] = std::move(bar);
  }
  Position_Children();
}

void TDC_Report_Fleet_Bottom::Position_Children() {
  // The ship list is created first and stands for all the children here, so a call without them
  // does nothing.
  if (!f_ship_list) return;
  const auto place = [this](TDC_List& list, const TFleet_Place& p) {
    list.Set_Name_And_Bounds(list.f_name, f_left + p.Left, f_top + p.Top, p.Width, p.Height);
  };
  place(*f_ship_list, Fleet_Ships_Place);
  place(*f_task_forces, Fleet_Groups_Place);
  place(*f_transit_list, Fleet_Transit_Place);
  for (int n = 1; n <= View_Button_Count; ++n) {
    TDC_Header_Bar& bar = View_Button(n);
    // Odd buttons stand in the left column and even ones in the right, two to a height. Button 6
    // gets x 404 and the third height, 206.
    bar.Set_Name_And_Bounds(bar.f_name, f_left + (n % 2 == 1 ? 207 : 404),
                            f_top + Fleet_View_Top[std::size_t((n - 1) / 2)], Fleet_View_Width,
                            Fleet_View_Height);
  }
}

// The two location values are handed on, but Show_Fleet does not use them; it finds the fleet by
// the owning empire and the object id.
void TDC_Report_Fleet_Bottom::Show_Request(const TReport_Request& request) {
  TDC_Report_Bottom_Base::Show_Request(request);
  Show_Fleet(request.Viewing_Empire, request.Owning_Empire, request.Flag != 0, request.Value_1,
             request.Value_2, request.Object_Id);
}

// The test of the ship list covers all three lists and lets the destructor call this after they
// are gone. The surfaces are freed through Free_Picture before their records are dropped.
void TDC_Report_Fleet_Bottom::Clear_Contents() {
  if (f_ship_list) {
    f_ship_list->Clear_Items();
    f_task_forces->Clear_Items();
    f_transit_list->Clear_Items();
  }
  f_members.clear();
  f_transit.clear();
  f_groups.clear();
  for (TPortrait& portrait : f_portraits) Free_Picture(portrait.Surface);
  f_portraits.clear();
}

// The fleet is looked up at each use instead of being kept as a pointer, so a fleet that has gone
// gives null rather than a stale address. Each caller has to test for that.
const TFleet* TDC_Report_Fleet_Bottom::Shown_Fleet() const {
  TEmpire* empire = Empire_List ? Empire_List->Get_Empire(f_subject) : nullptr;
  return empire ? empire->Get_Fleets().Get_Fleet(f_fleet_id) : nullptr;
}

// The old contents go first, so an unknown fleet leaves the lists empty. After that the order
// matters: the transit order is made from the members, the list items from the finished vectors,
// and the tab comes last.
void TDC_Report_Fleet_Bottom::Show_Fleet(std::uint16_t viewer, std::uint16_t subject, bool show_all,
                                         std::int32_t, std::int32_t, std::int32_t fleet_id) {
  f_viewer = viewer;
  f_subject = subject;
  f_show_all = show_all;
  f_fleet_id = fleet_id;
  Clear_Contents();
  const TFleet* fleet = Shown_Fleet();
  if (!fleet) return;
  TLongintList ids;
  fleet->Get_Member_Ids(ids, false);
  // Ids without an object are skipped, so record numbers run without gaps and need not match
  // places in the id list.
  for (int i = 1; i <= ids.Count(); ++i) Add_Member(*fleet, ids.Get_Item(i));
  Fill_Transit();
  TLongintList groups;
  fleet->Get_Used_Groups(groups);
  for (int i = 1; i <= groups.Count(); ++i) f_groups.push_back(groups.Get_Item(i));
  // Each image is the record number from 1 that Draw_Ship_Cell and Open_Member_Report take.
  for (std::size_t n = 1; n <= f_members.size(); ++n) f_ship_list->Add_Image(std::int32_t(n));
  for (const TTransit_Item& item : f_transit)
    f_transit_list->Add_Item(std::to_string(item.Object_Id), std::to_string(item.Number),
                             Fleet_Transit_Height);
  // Items follow f_groups in order, so item n is f_groups[n - 1]; View_Button_Clicked depends on
  // this.
  for (int group : f_groups)
    f_task_forces->Add_Item(std::to_string(group), std::to_string(group), Fleet_Group_Height);
  // Choosing the same tab again keeps the viewer's page and updates the number of view buttons,
  // which follows the groups just filled.
  Select_Tab(f_selected_tab);
}

// Returns the portrait's number from 1, or 0 for no picture. File names are compared without
// regard to case, so three ships with the same picture file load one surface and all get the same
// number.
std::int32_t TDC_Report_Fleet_Bottom::Shared_Portrait(const std::string& file) {
  for (std::size_t n = 0; n < f_portraits.size(); ++n)
    if (Compare_Text_No_Case(f_portraits[n].File, file) == 0) return std::int32_t(n + 1);
  if (file.empty() || !File_Exists(file)) return 0;
  TPortrait portrait;
  portrait.File = file;
  // The suffix takes the number the portrait will have once it is added. Load_Surfaces builds the
  // same suffix from the position, so portraits must not be reordered or removed one by one.
  Load_Picture(file, portrait.Surface,
               Fleet_Portrait_Suffix + std::to_string(f_portraits.size() + 1));
  f_portraits.push_back(std::move(portrait));
  return std::int32_t(f_portraits.size());
}

// Copies what the ship cells show, so they are drawn from the values at the time of the fill.
// Later changes to the object appear there after the next Show_Fleet.
void TDC_Report_Fleet_Bottom::Add_Member(const TFleet& fleet, std::int32_t id) {
  const TSpace_Object* object =
      Space_Object_List ? Space_Object_List->Get_Object_By_ID(id) : nullptr;
  if (!object) return;
  TMember member;
  member.Object_Id = id;
  member.Kind = object->Get_Kind();
  member.Group = object->Get_Fleet_Value();
  // Needs the group read on the line before, since each group has its own leader.
  member.Leader = fleet.Get_Group_Leader_Id(member.Group) == id;
  member.Name = object->Get_Name();
  member.Owner = object->Get_Owner_Empire();
  member.Portrait = Shared_Portrait(object->Get_Portrait_File(2));
  member.Position = "(" + object->Get_Fleet_Flag_Text() + ")";
  member.Structure = object->Get_Current_Structure();
  member.Maximum_Structure = object->Get_Maximum_Structure();
  member.Supplies = object->Get_Supplies();
  member.Supply_Capacity = object->Get_Supply_Capacity();
  member.Ordnance = object->Get_Ordnance();
  member.Ordnance_Capacity = object->Get_Ordnance_Capacity();
  member.Movement = object->Get_Movement_Text();
  f_members.push_back(std::move(member));
}

// Relies on Add_Member having just found each of these objects, so the lookups are not tested
// again. It has to run straight after the members are filled.
void TDC_Report_Fleet_Bottom::Fill_Transit() {
  std::int32_t highest = 0;
  std::vector<TTransit_Item> numbered;
  for (const TMember& member : f_members) {
    const TSpace_Object* object = Space_Object_List->Get_Object_By_ID(member.Object_Id);
    numbered.push_back({member.Object_Id, object->Get_Warp_Transit_Type()});
    highest = std::max(highest, numbered.back().Number);
  }
  // Zero means no number yet. Numbers 3, 0, 1, 0 have the highest 3, so the gaps become 4 and 5 in
  // member order, and sorting gives 1, 3, 4, 5. The new numbers are for display and are not
  // written back to the objects.
  for (TTransit_Item& item : numbered)
    if (item.Number == 0) item.Number = ++highest;
  // A stable sort keeps members that share a number in their fleet order.
  std::stable_sort(
      numbered.begin(), numbered.end(),
      [](const TTransit_Item& a, const TTransit_Item& b) { return a.Number < b.Number; });
  f_transit = std::move(numbered);
}

// An invalid tab changes nothing. The selected tab is stored first because Visible_View_Buttons
// reads it. Tabs 3 and 4 have no list; their markers are drawn in Draw_Control.
void TDC_Report_Fleet_Bottom::Select_Tab(int tab) {
  if (tab < 1 || tab > Fleet_Tab_Count) return;
  f_selected_tab = tab;
  f_ship_list->Set_Visible(tab == 1);
  f_task_forces->Set_Visible(tab == 2);
  f_transit_list->Set_Visible(tab == 5);
  const int buttons = Visible_View_Buttons();
  for (int n = 1; n <= View_Button_Count; ++n) View_Button(n).Set_Visible(n <= buttons);
  // The panel holds one background at a time, so the earlier tab's picture is freed before the new
  // one takes its place.
  Free_Picture(f_background);
  Load_Picture(UI_Picture(Fleet_Tab_Pictures[std::size_t(tab)]), f_background,
               Fleet_Background_Suffix);
  // The page region differs from tab to tab, so the regions are cleared and the tab heads added
  // again along with it.
  Clear_Help_Area_Regions();
  Add_Tab_Head_Regions(Help_Section, Fleet_Tab_Help_Entry, Fleet_Tab_Count);
  // An entry of 0 means the tab has no page region, as for tab 2, whose list carries its own help.
  if (const std::int32_t entry = Fleet_Tab_Page_Entry[std::size_t(tab)])
    Add_Help_Area_Region(Fleet_Help_Kind, Help_Section, entry, std::string(), 0, 4, 28, 483, 23);
}

// The buttons belong to tab 2 alone. At four for each group, two groups show 8, and the cap keeps
// a longer list to the buttons that exist.
int TDC_Report_Fleet_Bottom::Visible_View_Buttons() const {
  if (f_selected_tab != 2) return 0;
  return std::min(View_Button_Count, View_Buttons_Per_Group * int(f_groups.size()));
}

// Tab 3 uses the fleet's first formation and tab 4 its second. Other tabs get an empty list, so
// Draw_Control can loop over the result on any page.
std::vector<TFleet_Formation_Marker> TDC_Report_Fleet_Bottom::Formation_Markers() const {
  const TFleet* fleet = Shown_Fleet();
  if (!fleet || (f_selected_tab != 3 && f_selected_tab != 4)) return {};
  const int index = f_selected_tab == 3 ? fleet->Fleet_Formation_1 : fleet->Fleet_Formation_2;
  return Fleet_Formation_Markers(Get_Fleet_Formation(index), int(f_groups.size()));
}

// A click outside the tabs gives 0 and is ignored. A click on the open tab is ignored too, which
// spares loading its picture again.
void TDC_Report_Fleet_Bottom::Handle_Mouse_Down(std::int32_t, std::uint8_t, std::int32_t x,
                                                std::int32_t y) {
  const int tab = Tab_At(x, y);
  if (tab != 0 && tab <= Fleet_Tab_Count && tab != f_selected_tab) Select_Tab(tab);
}

// The record number counts from 1 and is checked before it is used as an index. If the object has
// gone since the fill, the request still carries its id, with 0 for system and sector.
void TDC_Report_Fleet_Bottom::Open_Member_Report(std::int32_t record) {
  if (record < 1 || record > std::int32_t(f_members.size())) return;
  const TMember& member = f_members[std::size_t(record - 1)];
  const TSpace_Object* object =
      Space_Object_List ? Space_Object_List->Get_Object_By_ID(member.Object_Id) : nullptr;
  TReport_Request request;
  // The viewer is the current empire, not f_viewer, while the owner comes from the member's
  // record.
  request.Viewing_Empire = std::uint16_t(Current_Empire_Number);
  request.Owning_Empire = member.Owner;
  request.Flag = f_show_all;
  request.Value_1 = object ? object->System : 0;
  request.Value_2 = object ? object->Sector : 0;
  request.Report_Kind = Fleet_Object_Report_Kind;
  request.Object_Id = member.Object_Id;
  Open_Report(request);
}

// Turns a button number into a group, a kind and a mode. With the list scrolled to item 2 and four
// buttons for each group, button 7 gives item 2 + 6 / 4 = 3 and place 6 % 4 = 2, which is the
// stratagem of mode 1 of the third group.
void TDC_Report_Fleet_Bottom::View_Button_Clicked(int button) {
  const TFleet* fleet = Shown_Fleet();
  if (!fleet || button < 1 || button > View_Button_Count) return;
  const std::int32_t item = f_task_forces->f_top_index + (button - 1) / View_Buttons_Per_Group;
  // The buttons stay in place while the list scrolls, so a button can stand beside a row without a
  // group.
  if (item < 1 || item > std::int32_t(f_groups.size())) return;
  const int group = f_groups[std::size_t(item - 1)];
  const int place = (button - 1) % View_Buttons_Per_Group;
  const int mode = place % 2 == 0 ? 1 : 2;
  const bool formation = place < 2;
  const std::int32_t id =
      formation ? fleet->Get_Group_Formation(group, mode) : fleet->Get_Group_Strategy(group, mode);
  // An id of 0 means the group has nothing set here, so there is no report to open.
  if (id == 0) return;
  TReport_Request request;
  request.Viewing_Empire = std::uint16_t(Current_Empire_Number);
  request.Owning_Empire = fleet->Get_Empire_Id();
  request.Flag = f_show_all;
  request.Value_1 = fleet->System;
  request.Value_2 = fleet->Location;
  request.Report_Kind = formation ? Fleet_Formation_Report : Fleet_Stratagem_Report;
  request.Object_Id = id;
  Open_Report(request);
}

bool TDC_Report_Fleet_Bottom::Load_Surfaces() {
  if (!TDisplay_Class::Load_Surfaces()) return false;
  bool ok = Reload_Picture(f_background, Fleet_Background_Suffix);
  // The reload stands before the && so that it runs for each portrait even after one has failed;
  // the result still tells of the failure.
  for (std::size_t n = 0; n < f_portraits.size(); ++n)
    ok =
        Reload_Picture(f_portraits[n].Surface, Fleet_Portrait_Suffix + std::to_string(n + 1)) && ok;
  return ok;
}

void TDC_Report_Fleet_Bottom::Draw_Control() {
  Draw_Tab_Bar(f_background.get(), Fleet_Tab_Count, f_selected_tab, Sec::DC_Report_Fleet_Bottom,
               Fleet_First_Caption);
  // Pictures and fills need the drawing context the captions took.
  Painter().Done();
  if (Display_Object && f_selected_tab == 2 && f_groups.size() < 3) {
    // Indexed by the number of groups, which the test above keeps below 3. It blacks out the rows
    // of the background that have no group: all from 28 with none, from 160 with one, from 293
    // with two.
    const std::array<RECT, 3> empty{{{4, 28, 445, 426}, {3, 160, 446, 427}, {3, 293, 446, 427}}};
    const RECT& r = empty[f_groups.size()];
    Display_Object->Fill_Rect_RGB(
        {f_left + r.left, f_top + r.top, f_left + r.right, f_top + r.bottom}, 0, 0, 0);
  }
  if (Display_Object)
    for (const TFleet_Formation_Marker& marker : Formation_Markers())
      Display_Object->Draw_Formation_Marker(f_left + marker.X, f_top + marker.Y, marker.Marker);
  Painter().Done();
}

// Draws 24 segments, each one pixel wide with a pixel between them. Those up to the filled count
// take the colour and the rest are grey, so a value above the maximum simply fills the bar.
void TDC_Report_Fleet_Bottom::Draw_Bar(std::int32_t x, std::int32_t y, std::uint32_t colour,
                                       double maximum, double value) {
  // Leaves out the bar when there is no capacity, which also keeps the division below from
  // dividing by zero.
  if (maximum <= 0 || !Display_Object) return;
  // Adding 0.999 before the cut rounds up, so a small remainder still shows. Of a maximum of 100,
  // a value of 1 gives 0.24 + 0.999 and one segment, 50 gives 12, and 0 gives none.
  const int filled = int(Fleet_Bar_Segments / maximum * value + 0.999);
  for (int i = 1; i <= Fleet_Bar_Segments; ++i) {
    const RECT segment{x + 2 * (i - 1), y, x + 2 * (i - 1) + 1, y + 5};
    if (i <= filled)
      Display_Object->Fill_Rect(segment, colour);
    else
      Display_Object->Fill_Rect_RGB(segment, 64, 64, 64);
  }
}

void TDC_Report_Fleet_Bottom::Draw_Ship_Cell(std::int32_t record, std::int32_t x, std::int32_t y) {
  if (record < 1 || record > std::int32_t(f_members.size())) return;
  const TMember& member = f_members[std::size_t(record - 1)];
  TReport_Painter& painter = Painter();
  // The pictures and bars come first: they need the drawing context that the
  // texts (an earlier cell's too) take.
  painter.Done();
  Draw_Cell_Pictures(member, x, y);
  const TColor own = TReport_Painter::Font_Colour;
  // Subtracting the text's width puts its right end at x + 110, the portrait's right edge; the
  // place text below is aligned in the same way.
  painter.Draw_Text(34, 0, own, x + 110 - painter.Text_Width(34, 0, member.Name), y - 2,
                    member.Name);
  // A group leader shows the leader text in brackets in place of its position.
  const std::string place =
      member.Leader ? "(" + Main_Strings_Text(Sec::DC_Report_Fleet_Bottom, Fleet_Leader_Text) + ")"
                    : member.Position;
  painter.Draw_Text(34, 0, own, x + 110 - painter.Text_Width(34, 0, place), y + 52, place);
  // Movement and, in Draw_Cell_Pictures, the three bars belong to ships; other kinds of member get
  // just picture, marker, name and place.
  if (member.Kind != Fleet_Ship_Kind) return;
  painter.Draw_Text(32, 0, own, x + 24 - painter.Text_Width(32, 0, member.Movement) / 2, y + 44,
                    member.Movement);
}

void TDC_Report_Fleet_Bottom::Draw_Cell_Pictures(const TMember& member, std::int32_t x,
                                                 std::int32_t y) {
  if (!Display_Object) return;
  // Portrait number 0 fails this test, so a member without a picture file keeps an empty area. The
  // whole surface is scaled to 64 x 64 whatever its own size.
  if (member.Portrait >= 1 && member.Portrait <= std::int32_t(f_portraits.size()))
    if (const TXDirectDrawSurface* portrait =
            f_portraits[std::size_t(member.Portrait - 1)].Surface.get())
      Display_Object->Draw_Surface_Stretched({x + 46, y, x + 110, y + 64}, portrait->DDBS(),
                                             {0, 0, portrait->Width, portrait->Height});
  Display_Object->Draw_Formation_Marker(x + 1, y + 1, member.Group);
  if (member.Kind != Fleet_Ship_Kind) return;
  Draw_Bar(x + 1, y + 25, TDisplay_Object::Setting_Color(51), member.Maximum_Structure,
           member.Structure);
  Draw_Bar(x + 1, y + 31, TDisplay_Object::Setting_Color(47), member.Supply_Capacity,
           member.Supplies);
  Draw_Bar(x + 1, y + 37, TDisplay_Object::Setting_Color(48), member.Ordnance_Capacity,
           member.Ordnance);
}

void TDC_Report_Fleet_Bottom::Draw_Task_Force(std::int32_t index, std::int32_t group,
                                              std::int32_t x, std::int32_t y) {
  const TFleet* fleet = Shown_Fleet();
  if (!fleet) return;
  const std::int32_t first = f_task_forces->f_top_index;
  const std::array<std::int32_t, 3> shifts{-1, 2, 5};
  // The shift depends on the row's place on the screen, not on the group: the top row moves by -1,
  // the second by 2, the third by 5, to meet the frames of the background. Adding 3 before the
  // second remainder keeps the index from being negative: a row just above the top gives -1, which
  // becomes 2.
  const std::int32_t s = shifts[std::size_t(((index - first) % 3 + 3) % 3)];
  if (Display_Object) Display_Object->Draw_Formation_Marker(x + 15, y + s + 1, group);
  TReport_Painter& painter = Painter();
  // Centres a text on cx by moving it left by half its width. The two centres, 144 and 340, are
  // the columns for mode 1 and mode 2 in the formation and stratagem rows.
  const auto centred = [&](std::int32_t cx, std::int32_t cy, const std::string& text) {
    painter.Draw_Text(32, 0, TReport_Painter::Font_Colour,
                      x + cx - painter.Text_Width(32, 0, text) / 2, y + s + cy, text);
  };
  centred(144, 24, fleet->Get_Group_Name(group));
  centred(340, 24, fleet->Get_Group_Member_Count_Text(group));
  centred(144, 67, fleet->Get_Group_Formation_Name(group, 1));
  centred(340, 67, fleet->Get_Group_Formation_Name(group, 2));
  centred(144, 109, fleet->Get_Group_Strategy_Name(group, 1));
  centred(340, 109, fleet->Get_Group_Strategy_Name(group, 2));
}

// The name and picture come from the object at each draw, the number from the order made at the
// fill. An object that has gone since then leaves its row blank.
void TDC_Report_Fleet_Bottom::Draw_Transit_Item(std::int32_t index, std::int32_t x,
                                                std::int32_t y) {
  if (index < 1 || index > std::int32_t(f_transit.size())) return;
  const TTransit_Item& item = f_transit[std::size_t(index - 1)];
  const TSpace_Object* object =
      Space_Object_List ? Space_Object_List->Get_Object_By_ID(item.Object_Id) : nullptr;
  if (!object) return;
  // A member without a vehicle design gets no picture, but its name and number are still drawn.
  if (Display_Object)
    if (const TVehicle_Design* design = object->Get_Vehicle_Design())
      Display_Object->Draw_Empire_Shipset_Picture(x, y, std::uint16_t(design->Empire_Id),
                                                  design->Get_Picture_Number(), false, false);
  TReport_Painter& painter = Painter();
  painter.Draw_Text(32, 0, TReport_Painter::Font_Colour, x + 46, y + 10, object->Get_Name());
  painter.Draw_Text(32, 0, TReport_Painter::Font_Colour, x + 370, y + 10,
                    std::to_string(item.Number));
}
