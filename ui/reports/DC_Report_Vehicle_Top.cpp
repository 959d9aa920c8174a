// The ship and unit group top panels: what they read of a live ship or
// unit group or of its replay copy, the details the viewer may see, the
// damage, orders and net resources, and where each value stands.
#include <algorithm>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Formats.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/ShpOrder.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "media/Display_Object.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "turn/MovementLog_ReplayObjects.h"
#include "ui/reports/DC_Report_Top_Panels.h"

namespace {

// One class serves both the ship and the unit group panel, with f_ship choosing texts, regions and
// extras. Read_Object copies a live object or its replay copy into the same plain values, so
// measuring and drawing need not know the source. Set_Object works out the viewer's right to
// details and the net resources, and Read_Values refreshes the rest without working those two out
// again. Measure_Texts then stores only the texts the viewer may see.
constexpr int Ship_Help_Group = 81, Unit_Group_Help_Group = 88;
constexpr int Mothballed_Text = 18;
constexpr std::int32_t Row_1 = 28, Row_2 = 70, Row_3 = 92, Row_4 = 117;
constexpr std::int32_t Orders_Left = 245, Orders_Width = 238;
// Right edges of the three net resource numbers; the list below gives the setting colour for the
// same position.
constexpr std::array<std::int32_t, 3> Resource_Columns{318, 401, 482};
constexpr std::array<int, 3> Resource_Colours{27, 28, 29};
constexpr std::uint32_t Vehicle_Top_White = 0xFFFFFF;

// A help text region: entry, left, top, width, height.
struct TVehicle_Top_Region {
  int Entry;
  std::int32_t Left, Top, Width, Height;
};

// Entries are help text numbers and need not rise: 19 covers the orders row and 13 the net
// resources below it. In the unit group list the same two rows are 13 and 9.
constexpr std::array<TVehicle_Top_Region, 11> Ship_Regions{{{3, 137, 4, 116, 41},
                                                            {4, 254, 4, 112, 41},
                                                            {5, 367, 4, 120, 41},
                                                            {6, 137, 46, 48, 42},
                                                            {7, 186, 46, 48, 42},
                                                            {8, 235, 46, 69, 42},
                                                            {9, 305, 46, 69, 42},
                                                            {10, 375, 46, 70, 42},
                                                            {11, 446, 46, 41, 42},
                                                            {19, 137, 89, 350, 23},
                                                            {13, 137, 113, 350, 23}}};
constexpr std::array<TVehicle_Top_Region, 7> Unit_Group_Regions{{{3, 137, 4, 350, 41},
                                                                 {4, 137, 46, 48, 42},
                                                                 {5, 186, 46, 48, 42},
                                                                 {6, 235, 46, 125, 42},
                                                                 {7, 361, 46, 126, 42},
                                                                 {13, 137, 89, 350, 23},
                                                                 {9, 137, 113, 350, 23}}};

// The result is null when no object list exists, so callers have to test it.
TSpace_Object* Vehicle_Top_Live(std::int32_t id) {
  return Space_Object_List ? Space_Object_List->Get_Object_By_ID(id) : nullptr;
}

void Read_Live_Vehicle(TSpace_Object& object, std::uint16_t viewer, TVehicle_Top_Values& v) {
  v.Owner = object.Get_Owner_Empire();
  v.System = object.System;
  v.Sector = object.Sector;
  v.Visibility = object.Get_Visibility(viewer);
  v.Picture_File = object.Get_Picture_File(2);
  v.Portrait_File = object.Get_Portrait_File(2);
  v.Name = object.Get_Name();
  v.Design_Name = object.Get_Design_Name();
  v.Vehicle_Size_Name = object.Get_Vehicle_Size_Name();
  // Filled for unit groups only, as their panel shows this text where a ship's shows
  // Vehicle_Size_Name.
  v.Size_Text = object.Is_Unit_Group_Kind() ? object.Get_Vehicle_Size_Name() : std::string();
  v.Design_Type_Name = object.Get_Design_Class_Text();
  v.Movement = object.Get_Movement_Text();
  v.Cargo = object.Get_Unit_Space_Text();
  v.Second_Cargo = object.Get_Supplies_Text();
  v.Crew = object.Get_Crew_Text();
  v.Maximum_Structure = object.Get_Maximum_Structure();
  v.Damage = object.Get_Damage();
  v.Crew_Race = object.Get_Crew_Race();
  // Despite their general names, these two getters supply the scan range and scan blocking flags
  // that Details_Rule tests.
  v.In_Scan_Range = object.Get_Empire_Value_B(viewer);
  v.Blocks_Scans = object.Get_Empire_Value_C();
  v.Mothballed = object.Is_Inactive();
  // The mothballed text takes the place of the orders, which are then not read. With neither,
  // Orders stays empty and Measure_Texts leaves the line out.
  if (v.Mothballed)
    v.Orders = Main_Strings_Text(Sec::SpaceObject_Ship, Mothballed_Text);
  else if (const TOrders_List* orders = object.Get_Orders())
    v.Orders = orders->Get_Orders_Text(v.Owner);
}

// The replay copy's twins; it keeps no orders, crew, design type or scan
// blocking.
void Read_Replay_Vehicle(const TMovement_Replay_SpaceObject& copy, std::uint16_t viewer,
                         TVehicle_Top_Values& v) {
  // Fields not set here, such as Cargo and Picture_File, keep the defaults Read_Object gave them.
  const TMovement_Object_Values& values = copy.Get_Values();
  v.Owner = values.Owner;
  v.System = values.System_Id;
  v.Sector = values.Location;
  v.Visibility = copy.Get_Visibility(viewer);
  v.Name = values.Name;
  v.Design_Name = copy.Get_Design_Name();
  // The one type text goes to the field that the panel for this kind shows; the other keeps its
  // default.
  const bool group = copy.Get_Kind() == Space_Object_Kind::Unit_Group;
  (group ? v.Size_Text : v.Vehicle_Size_Name) = copy.Get_Type_Text();
  v.Movement = copy.Get_Movement_Text();
  v.Second_Cargo = copy.Get_Supplies_Text();
  v.Maximum_Structure = copy.Get_Maximum_Structure();
  v.Damage = copy.Get_Damage();
  v.In_Scan_Range = copy.Is_In_Player_Range(viewer);
  // The copy does not keep whether its owner blocks scans: a stranger sees
  // no details rather than details the owner may have kept hidden.
  v.Blocks_Scans = true;
}

}  // namespace

TDC_Report_Vehicle_Top::TDC_Report_Vehicle_Top(TXDirectX* direct_x, THost_Form* main_form,
                                               TReport_Top_Class what, bool ship)
    : TDC_Report_Object_Top(direct_x, main_form, std::move(what)), f_ship(ship) {
  // Only the unit group panel asks for a wrapped name.
  f_wrapped_name = !ship;
}

TDC_Report_Ship_Top::TDC_Report_Ship_Top(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Report_Vehicle_Top(direct_x, main_form,
                             {"TDC_Report_Ship_Top", "Dlg_Report_Ship_Top.bmp", 19, 500, false},
                             true) {}

TDC_Report_UnitGroup_Top::TDC_Report_UnitGroup_Top(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Report_Vehicle_Top(
          direct_x, main_form,
          {"TDC_Report_UnitGroup_Top", "Dlg_Report_UnitGroup_Top.bmp", 19, 500, false}, false) {}

// The product is taken in 64 bits, since a damage of 30,000,000 times 100 would not fit in 32.
// Division cuts down, so 199 of 200 gives 99, and 1 of 500 would give 0 but is raised to 1 so that
// slight damage still shows. A maximum of 0 gives 0 instead of dividing by it.
std::int32_t TDC_Report_Vehicle_Top::Damage_Percent(std::int32_t damage, std::int32_t maximum) {
  if (maximum == 0) return 0;
  const auto percent = static_cast<std::int32_t>(std::int64_t(damage) * 100 / maximum);
  return percent == 0 && damage > 0 ? 1 : percent;
}

// The owner and a full view pass whatever the scan flags say. Others need range and no blocking,
// so a replay copy, read as blocking, shows them no details.
bool TDC_Report_Vehicle_Top::Details_Rule(bool own_or_full_view, bool in_scan_range,
                                          bool blocks_scans) {
  return own_or_full_view || (in_scan_range && !blocks_scans);
}

// Values are reset first, so a false result leaves defaults and not the previous object's data.
bool TDC_Report_Vehicle_Top::Read_Object(TVehicle_Top_Values& values) const {
  values = TVehicle_Top_Values{};
  if (Replay()) {
    const TMovement_Replay_SpaceObject* copy =
        Movement_Replay_Objects ? Movement_Replay_Objects->Find_Object(f_object_id) : nullptr;
    if (!copy) return false;
    Read_Replay_Vehicle(*copy, f_viewing_player, values);
    return true;
  }
  TSpace_Object* object = Vehicle_Top_Live(f_object_id);
  if (!object) return false;
  Read_Live_Vehicle(*object, f_viewing_player, values);
  return true;
}

// The unnamed fourth parameter is not used by these panels.
void TDC_Report_Vehicle_Top::Set_Object(std::uint16_t player, bool full_view, std::int32_t no_click,
                                        std::int32_t, std::int32_t object_id) {
  Set_Viewer(player, full_view);
  f_object_id = object_id;
  f_details = false;
  f_no_click = no_click != 0;
  // Zero is also what a replay shows, because the sum below needs a live object.
  f_net_resources.fill(0);
  f_found = Read_Object(f_values);
  // Cleared before the early return, so an object that is not found leaves no regions behind.
  Clear_Help_Area_Regions();
  if (!f_found) return;
  Set_Owner(f_values.Owner);
  f_system = f_values.System;
  f_sector = f_values.Sector;
  f_visibility = f_values.Visibility;
  Load_Portrait(f_values.Picture_File);
  TSpace_Object* live = Replay() ? nullptr : Vehicle_Top_Live(object_id);
  if (live) {
    TFive_Reals production{};
    TResource_Amounts upkeep{};
    live->Get_Five_Totals(true, production);
    live->Get_Maintenance_Cost(upkeep);
    // Only the first three of the five totals have a matching upkeep. Producing 40 against an
    // upkeep of 55 gives -15.
    for (std::size_t n = 0; n < 3; ++n) f_net_resources[n] = production[n] - upkeep[n];
  }
  // Tests f_owner, so Set_Owner has to come earlier.
  f_details =
      Details_Rule(f_owner == player || full_view, f_values.In_Scan_Range, f_values.Blocks_Scans);
  // Seeing the details counts as the full level 3, which Draw_Extras requires for the crew race
  // picture.
  if (f_details) f_visibility = 3;
  // Comes last because the texts depend on f_details and f_net_resources, both settled above.
  Update_Values();
}

// Reads into a local first, so when the object has gone the last good f_values stay in place and
// false is returned.
bool TDC_Report_Vehicle_Top::Read_Values() {
  TVehicle_Top_Values values;
  if (!Read_Object(values)) return false;
  f_values = values;
  Set_Owner(values.Owner);
  f_name = values.Name;
  // Emptied each time because a replay does not fill them, and old icons would otherwise remain.
  f_status_icons.fill(TStatus_Icon_State{});
  if (!Replay())
    Get_Fleet_Status_Icons(Vehicle_Top_Live(f_object_id), 0, 0,
                           static_cast<std::uint16_t>(Current_Empire_Number), f_status_icons);
  // Has to precede Measure_Texts, which prints this percentage and picks the ship's damage colour
  // from it.
  f_damage_percent = Damage_Percent(values.Damage, values.Maximum_Structure);
  Measure_Texts();
  Rebuild_Help_Regions();
  return true;
}

// The test for 0 keeps an unowned object from matching a viewer numbered 0.
bool TDC_Report_Vehicle_Top::Shows_Status_Icons() const {
  return f_owner != 0 && f_owner == f_viewing_player;
}

void TDC_Report_Vehicle_Top::Measure_Texts() {
  using A = TText_Align;
  const TVehicle_Top_Values& v = f_values;
  const bool details = f_details;
  const std::string damage = Int_To_Text(f_damage_percent) + "%";
  f_texts.clear();
  // A text the viewer may not see is never stored, so drawing needs no check of its own.
  const auto add = [this](TTop_Panel_Text text, bool shown) {
    if (shown) f_texts.push_back(std::move(text));
  };
  TTop_Panel_Text damage_text = Place_Text(damage, A::Centre, 210, Row_2, 0);
  // Centres and widths follow the help regions: the design name region starts at 137 and is 116
  // wide, so its centre is 195. Move a text and its region together. Only the ship colours its
  // damage by severity and its cargo white.
  if (f_ship) {
    damage_text.Own_Colour = false;
    damage_text.Colour = TDisplay_Object::Damage_Percent_Color(f_damage_percent);
    TTop_Panel_Text cargo = Place_Text(v.Cargo, A::Centre, 269, Row_2, 0);
    cargo.Own_Colour = false;
    cargo.Colour = Vehicle_Top_White;
    add(Place_Text(v.Design_Name, A::Centre, 195, Row_1, 116), true);
    add(Place_Text(v.Vehicle_Size_Name, A::Centre, 310, Row_1, 112), true);
    add(Place_Text(v.Design_Type_Name, A::Centre, 427, Row_1, 120), details);
    add(Place_Text(v.Movement, A::Centre, 161, Row_2, 0), details);
    add(damage_text, details);
    add(cargo, details);
    add(Place_Text(v.Second_Cargo, A::Centre, 339, Row_2, 0), details);
    add(Place_Text(v.Crew, A::Centre, 410, Row_2, 0), details);
  } else {
    add(Place_Text(v.Size_Text, A::Centre, 310, Row_1, 0), true);
    add(Place_Text(v.Movement, A::Centre, 161, Row_2, 0), details);
    add(damage_text, details);
    add(Place_Text(v.Cargo, A::Centre, 297, Row_2, 0), details);
    add(Place_Text(v.Second_Cargo, A::Centre, 424, Row_2, 0), details);
  }
  // Stricter than f_details: a full view or a scan in range does not reveal the orders, only
  // ownership does.
  const bool owner_sees = f_owner != 0 && f_owner == f_viewing_player;
  // Cut to 238 from a left edge of 245, so the line ends by 483, inside the row.
  add(Place_Text(Truncate_Text(v.Orders, Orders_Width), A::Left, Orders_Left, Row_3, 0),
      owner_sees && !v.Orders.empty());
  for (std::size_t n = 0; n < 3; ++n) {
    TTop_Panel_Text resource = Place_Text(Real_To_Abbreviated_Plain_Text(f_net_resources[n]),
                                          A::Right, Resource_Columns[n], Row_4, 0);
    resource.Own_Colour = false;
    resource.Colour = TDisplay_Object::Setting_Color(Resource_Colours[n]);
    add(resource, details);
  }
}

// Runs on each successful Read_Values, so it starts from an empty list to avoid piling up
// duplicates.
void TDC_Report_Vehicle_Top::Rebuild_Help_Regions() {
  Clear_Help_Area_Regions();
  // The portrait region carries a file and the object id in place of a help group and entry, and
  // is left out when the file is missing.
  if (!f_values.Portrait_File.empty() && File_Exists(f_values.Portrait_File))
    Add_Help_Area_Region(2, 0, 0, f_values.Portrait_File, f_object_id, 6, 6, 128, 128);
  const int group = f_ship ? Ship_Help_Group : Unit_Group_Help_Group;
  // A generic lambda, because the two region arrays differ in length and so in type.
  const auto add = [&](const auto& regions) {
    for (const TVehicle_Top_Region& r : regions)
      Add_Help_Area_Region(1, group, r.Entry, std::string(), 0, r.Left, r.Top, r.Width, r.Height);
  };
  if (f_ship)
    add(Ship_Regions);
  else
    add(Unit_Group_Regions);
  // Must follow the clearing above, or the icon regions would be lost.
  if (Shows_Status_Icons()) Add_Status_Icon_Regions();
}

// The race picture is for ships only and needs a known crew race and visibility 3. It stands 3 in
// from the corner of the last region in the upper rows, which starts at 446, 46.
void TDC_Report_Vehicle_Top::Draw_Extras(std::int32_t x, std::int32_t y) {
  if (!f_ship || f_values.Crew_Race == 0 || f_visibility != 3 || !Display_Object) return;
  Display_Object->Draw_Race_Smaller_Bitmap(x + 449, y + 49, f_values.Crew_Race, 1, false);
}
