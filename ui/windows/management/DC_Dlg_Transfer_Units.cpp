// The unit transfer dialog's controls, its two lists rebuilt from the game
// at every change, the quantity, and the launches and recoveries (or their
// orders) of its buttons.
#include "ui/windows/management/DC_Dlg_Transfer_Units.h"

#include <algorithm>

#include "common_music/Sound_Main.h"
#include "core/GameStringUtilities.h"
#include "core/Global_Formats.h"
#include "core/Path_Settings.h"
#include "core/Struct.h"
#include "empire/CargoItemList.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Fleet.h"
#include "galaxy/ShpOrder.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "turn/Execordr_Cargo.h"
#include "turn/GameOptions.h"
#include "ui/toolkit/DC_Button.h"
#include "ui/toolkit/DC_Dlg_Report_Frame.h"
#include "ui/toolkit/DC_EditText.h"
#include "ui/toolkit/DC_Header_Bar.h"
#include "ui/toolkit/DC_List.h"
#include "ui/windows/management/Transfer_Dialog_Support.h"

namespace {

// Lists the units aboard the chosen carriers beside those in space, and launches or recovers them.
// Load_Lists rebuilds both lists and f_rows from the game; a list item keeps its object's id as
// text and its row number as key, which Object_Of and Row_Of read back. Action_Button_Clicked
// passes the selection to m_launch or m_recover, and both let m_move_units walk the cargo with a
// function that moves a unit at once or adds an order. Set_Place must come before Set_Selection,
// which already loads the lists for that place.
constexpr int Units_Help_Group = 43, Units_Condensed_Help_Group = 106;
constexpr std::int32_t Units_Header_Height = 42, Units_Row_Height = 42, Units_Order_Height = 13;

const std::string& Units_Text(int n) {
  return Main_Strings_Text(Sec::DC_Dlg_Transfer_Units, n);
}

bool Units_Simultaneous() {
  return Game_Options && Game_Options->f_simultaneous;
}

void Units_Update_System(std::int32_t id) {
  if (TSystem* system = System_List ? System_List->Get_System(id) : nullptr) system->Update();
}

// Units that can neither be launched nor recovered appear in neither list.
bool Units_Offered(const TCargo_Item& item) {
  return item.Unit_Has_Capability(TDC_Dlg_Transfer_Units::Launch_Capability) ||
         item.Unit_Has_Capability(TDC_Dlg_Transfer_Units::Recover_Capability);
}

}  // namespace

TDC_Dlg_Transfer_Units::TDC_Dlg_Transfer_Units(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Dlg_Transfer_Base(direct_x, main_form, Width, Height,
                            "TDC_Dlg_Transfer_Units_f_dds_Background", Edit_Name) {
  // The options are read before m_make_controls, which picks the condensed button's picture from
  // f_condensed. Without a player the members keep their initial values.
  if (const TEmpire* player =
          Empire_List ? Empire_List->Get_Empire(Current_Empire_Number) : nullptr) {
    f_quantity = player->Get_Options().Transfer_Units_Value;
    f_condensed = player->Get_Options().Transfer_Units_Flag;
  }
  Load_Background(Path_Settings ? Path_Settings->Get_Dlg_Transfer_Bitmap() : "");
  Set_Drag_Area(23, 0, 189, 26);
  Add_Help_Area_Region(1, Units_Help_Group, 1, std::string(), 0, 23, 0, 189, 26);
  Add_Help_Area_Region(2, Units_Help_Group, 5, std::string(), 0, 357, 669, 105, 26);
  f_title_centre_x = 116;
  m_make_controls();
  Position_Children();
}

TDC_Dlg_Transfer_Units::~TDC_Dlg_Transfer_Units() {
  // The edit box and the report go first, while the rest of the dialog still exists.
  f_edit.reset();
  f_report.reset();
  if (TEmpire* player = Empire_List ? Empire_List->Get_Empire(Current_Empire_Number) : nullptr) {
    // The settings go to the empire that is current at closing time.
    player->Get_Options().Transfer_Units_Flag = f_condensed;
    player->Get_Options().Transfer_Units_Value = f_quantity;
  }
}

void TDC_Dlg_Transfer_Units::m_make_controls() {
  f_close = Make_Caption_Button(Sec::DC_Dlg_Transfer_Units, 1, 0);
  f_close->Set_Help_Info(1, Units_Help_Group, 7, std::string(), 0);
  // The click functions hold a pointer to the dialog, so the controls must not outlive it.
  f_launch = m_make_text_button(Units_Text(2), Units_Help_Group, 4,
                                [this] { Action_Button_Clicked(Launch_Unit); });
  f_recover = m_make_text_button(Units_Text(3), Units_Help_Group, 6,
                                 [this] { Action_Button_Clicked(Recover_Unit); });
  f_minus = m_make_picture_button(5, Units_Help_Group, 9, [this] { Arrow_Button_Clicked(false); });
  f_plus = m_make_picture_button(4, Units_Help_Group, 8, [this] { Arrow_Button_Clicked(true); });
  f_condensed_button =
      m_make_picture_button(f_condensed ? Condensed_On_Picture : Condensed_Off_Picture,
                            Units_Condensed_Help_Group, 10, [this] { Condensed_Button_Clicked(); });
  f_cargo_header = m_make_header_bar(60, Units_Text(5), Units_Help_Group, 2);
  f_space_header = m_make_header_bar(61, Units_Text(7), Units_Help_Group, 3);
  // The flag tells the lists apart here as in Row_Of: false is the carriers' list, true the list
  // of units in space.
  f_cargo = m_make_row_list(false, Units_Help_Group, 2);
  f_space = m_make_row_list(true, Units_Help_Group, 3);
}

// Places are counted from the dialog's corner, so they hold only until f_left or f_top changes.
// Controls not yet made are skipped. The names matter too: Button_Clicked knows the close button
// by the one given here.
void TDC_Dlg_Transfer_Units::Position_Children() {
  if (f_close) f_close->Set_Name_And_Position(Close_Button_Name, f_left + 675, f_top + 722);
  if (f_launch)
    f_launch->Set_Name_And_Position("TDC_Dlg_Transfer_Units.Button Launch Unit", f_left + 30,
                                    f_top + 668);
  if (f_recover)
    f_recover->Set_Name_And_Position("TDC_Dlg_Transfer_Units.Button Recover Unit", f_left + 661,
                                     f_top + 668);
  if (f_minus)
    f_minus->Set_Name_And_Position("TDC_Dlg_Transfer_Units.Arrow Button Minus", f_left + 331,
                                   f_top + 669);
  if (f_plus)
    f_plus->Set_Name_And_Position("TDC_Dlg_Transfer_Units.Arrow Button Plus", f_left + 463,
                                  f_top + 669);
  if (f_condensed_button)
    f_condensed_button->Set_Name_And_Position("TDC_Dlg_Transfer_Units.Condensed Button",
                                              f_left + 331, f_top + 696);
  if (f_cargo_header)
    f_cargo_header->Set_Name_And_Bounds("TDC_Dlg_Transfer_Units.From Header", f_left + 30,
                                        f_top + 40, 377, 25);
  if (f_space_header)
    f_space_header->Set_Name_And_Bounds("TDC_Dlg_Transfer_Units.To Header", f_left + 413,
                                        f_top + 40, 377, 25);
  if (f_cargo) f_cargo->Set_Name_And_Bounds(Cargo_List_Name, f_left + 34, f_top + 68, 370, 594);
  if (f_space) f_space->Set_Name_And_Bounds(Space_List_Name, f_left + 417, f_top + 68, 370, 594);
  if (f_edit) f_edit->Set_Name_And_Bounds(Edit_Name, f_left + 361, f_top + 669, 100, 26);
  Update_Texts();
}

void TDC_Dlg_Transfer_Units::Set_Place(std::int32_t system, std::int32_t sector, bool in_combat,
                                       bool simulated) {
  f_system = system;
  f_sector = sector;
  f_in_combat = in_combat;
  f_simulated = simulated;
}

void TDC_Dlg_Transfer_Units::Set_Selection(const std::vector<std::int32_t>& kinds,
                                           const std::vector<std::int32_t>& ids,
                                           std::int32_t target) {
  Transfer_Selected_Objects(kinds, ids, f_carriers);
  // A target of 0 makes Load_Lists show the current empire's unit groups in the sector; any other
  // value shows just that object.
  f_target = target;
  Load_Lists();
}

void TDC_Dlg_Transfer_Units::Update_Texts() {
  Set_Dialog_Title(Units_Text(11));
  f_quantity_text = m_quantity_display();
}

// ==== The lists ====

TSpace_Object* TDC_Dlg_Transfer_Units::m_object(std::int32_t id) const {
  // Ids of 0 or below give null, which fits Object_Of returning 0 for no item.
  return Space_Object_List && id > 0 ? Space_Object_List->Get_Object_By_ID(id) : nullptr;
}

// Keys count rows from 1, so key "3" leads to f_rows[2]. A header has key "0" and therefore gives
// nullptr. The pointer is good only until f_rows changes, which Load_Lists does.
const TTransfer_Unit_List_Rec* TDC_Dlg_Transfer_Units::Row_Of(bool space_list,
                                                              std::int32_t item) const {
  const TDC_List& list = space_list ? *f_space : *f_cargo;
  if (item < 1 || item > list.Get_Item_Count()) return nullptr;
  const std::size_t row = std::size_t(std::atoi(list.Get_Item_Key(item).c_str()));
  return row >= 1 && row <= f_rows.size() ? &f_rows[row - 1] : nullptr;
}

// Unlike Row_Of this works for headers as well, so a carrier can be chosen by its header alone.
std::int32_t TDC_Dlg_Transfer_Units::Object_Of(bool space_list, std::int32_t item) const {
  const TDC_List& list = space_list ? *f_space : *f_cargo;
  if (item < 1 || item > list.Get_Item_Count()) return 0;
  return std::atoi(list.Get_Item_Text(item).c_str());
}

void TDC_Dlg_Transfer_Units::m_add_item(bool space_list, std::int32_t object, std::int32_t row,
                                        std::int32_t height) {
  (space_list ? f_space : f_cargo)->Add_Item(std::to_string(object), std::to_string(row), height);
}

void TDC_Dlg_Transfer_Units::Load_Lists() {
  TDC_List* lists[2] = {f_cargo.get(), f_space.get()};
  std::int32_t selected[2], top[2];
  for (int n = 0; n < 2; ++n) {
    // Selection and scroll position are saved before clearing, so that a reload after a move
    // leaves the player in the same spot.
    selected[n] = lists[n]->Get_Selected_Index();
    top[n] = lists[n]->f_top_index;
    lists[n]->Clear_Items();
  }
  // The items' keys are positions in f_rows, so the rows and both lists have to be emptied
  // together.
  f_rows.clear();
  // A carrier that no longer exists or has no cargo list is passed over, but its id stays in
  // f_carriers.
  for (std::int32_t n = 1; n <= f_carriers.Count(); ++n)
    if (TSpace_Object* object = m_object(f_carriers.Get_Item(n)); object && object->Get_Cargo())
      m_add_object_rows(*object, false);
  TLongintList ids;
  if (f_target != 0) {
    ids.Add(f_target);
  } else if (const TSystem* system = System_List ? System_List->Get_System(f_system) : nullptr) {
    // In combat exactly one of the two last flags is set, the first for a simulated fight and the
    // second for a real one. Outside combat both are false.
    system->Get_Sector_Unit_Group_IDs(f_sector, Current_Empire_Number, ids,
                                      f_in_combat && f_simulated, f_in_combat && !f_simulated);
  }
  for (std::int32_t n = 1; n <= ids.Count(); ++n)
    if (TSpace_Object* object = m_object(ids.Get_Item(n)); object && object->Get_Cargo())
      m_add_object_rows(*object, true);
  for (int n = 0; n < 2; ++n) {
    TDC_List& list = *lists[n];
    // No selection becomes the first item, and one past the end moves to the last: item 9 of a
    // list that now has 6 becomes item 6.
    list.Set_Selected_Index(selected[n] < 1 ? 1 : std::min(selected[n], list.Get_Item_Count()));
    // This follows the selection so that the saved scroll position has the last word.
    if (top[n] > 0) list.Set_Top_Index(top[n]);
  }
}

void TDC_Dlg_Transfer_Units::m_add_object_rows(TSpace_Object& object, bool space_list) {
  // Row 0 marks the header, which has no record in f_rows.
  m_add_item(space_list, object.Id, 0, Units_Header_Height);
  // Turn by turn the pointer stays null and the loop below ends at once.
  const TOrders_List* orders = Units_Simultaneous() ? object.Get_Orders() : nullptr;
  for (int k = 1; orders && k <= orders->Get_Count(); ++k) {
    TTransfer_Unit_List_Rec row;
    row.Object_Id = std::uint32_t(object.Id);
    // The negative index keeps orders from being launched or recovered, as Action_Button_Clicked
    // asks for one above 0. The second order gets -2.
    row.Item_Index = -k;
    row.Name = object.Get_Name();
    row.Item_Text = orders->Get_Order(k)->Get_Description(true, object.Get_Owner_Empire());
    f_rows.push_back(row);
    m_add_item(space_list, object.Id, std::int32_t(f_rows.size()), Units_Order_Height);
  }
  const TCargo_Item_List& cargo = *object.Get_Cargo();
  // Here k counts the whole cargo, including items not offered, because m_launch and m_recover use
  // it as a position in that cargo. A unit behind one unoffered item keeps index 2.
  for (std::int32_t k = 1; k <= cargo.Count(); ++k)
    if (Units_Offered(*cargo.Get_Item(k)))
      m_add_unit_row(object, *cargo.Get_Item(k), k, space_list);
}

void TDC_Dlg_Transfer_Units::m_add_unit_row(TSpace_Object& object, const TCargo_Item& item,
                                            std::int32_t index, bool space_list) {
  const std::uint16_t owner = object.Get_Owner_Empire();
  const std::int32_t space = Cargo_Whole(item.Get_Cargo_Space(owner));
  if (f_condensed) {
    // Order rows have no Item and so never match. A match must belong to the same object, so alike
    // units in two carriers stay on separate rows.
    for (TTransfer_Unit_List_Rec& row : f_rows)
      if (row.Object_Id == std::uint32_t(object.Id) && row.Item && row.Item->Is_Same_Item(item)) {
        // The row ends up pointing at the last alike unit. That is enough, since a condensed move
        // starts its search at the top and uses this one only as a sample.
        row.Item = &item;
        row.Item_Index = index;
        row.Item_Count += 1;
        // Three alike units of 20 each end with a count of 3 and a total of 60.
        row.Space_Total += space;
        row.Item_Text = item.Get_Description() + " " +
                        Main_Strings_Text(Sec::ConstructionQueue, 18) + " " +
                        std::to_string(row.Item_Count);
        row.Space_Text = Real_Thousands_To_Text(float(row.Space_Total));
        // The list item made for the first alike unit already leads to this row, so no other is
        // added.
        return;
      }
  }
  TTransfer_Unit_List_Rec row;
  row.Object_Id = std::uint32_t(object.Id);
  row.Item_Index = index;
  row.Name = object.Get_Name();
  row.Item = &item;
  row.Condensed = f_condensed;
  row.Item_Count = 1;
  row.Space_Total = space;
  row.Item_Text = item.Get_Description();
  // The id tells alike units apart where orders are given, since an order names its unit by id.
  if (!f_condensed && Units_Simultaneous()) row.Item_Text += " " + std::to_string(item.Id);
  // A condensed row starts with the bare figure, the same form it has once more units are added to
  // it.
  row.Space_Text =
      f_condensed ? Real_Thousands_To_Text(float(space)) : item.Get_Cargo_Space_Text(owner);
  f_rows.push_back(row);
  // The size after the push is the new row's number counted from 1, so the push must come first.
  m_add_item(space_list, object.Id, std::int32_t(f_rows.size()), Units_Row_Height);
}

// ==== Buttons and keys ====

void TDC_Dlg_Transfer_Units::Action_Button_Clicked(int action) {
  const std::int32_t cargo_item = f_cargo->Get_Selected_Index();
  const TTransfer_Unit_List_Rec* from = Row_Of(false, cargo_item);
  if (action == Launch_Unit && from && from->Item_Index > 0) {
    // Index and view are passed as values, because the move ends in Load_Lists, which clears
    // f_rows and leaves from dangling.
    m_launch(Object_Of(false, cargo_item), from->Item_Index, from->Condensed);
  } else if (action == Recover_Unit && cargo_item > 0) {
    // A recovery takes its unit from the space list and its destination from the carriers' list.
    // There a header, a unit or an order will do, as only the object's id is used.
    const std::int32_t space_item = f_space->Get_Selected_Index();
    const TTransfer_Unit_List_Rec* unit = Row_Of(true, space_item);
    if (unit && unit->Item_Index > 0)
      m_recover(Object_Of(true, space_item), unit->Item_Index, Object_Of(false, cargo_item),
                unit->Condensed);
  }
}

void TDC_Dlg_Transfer_Units::Condensed_Button_Clicked() {
  f_condensed = !f_condensed;
  f_condensed_button->Set_Image_Index(f_condensed ? Condensed_On_Picture : Condensed_Off_Picture);
  // Alike units are combined while rows are built, so a change of view needs a full reload.
  Load_Lists();
}

void TDC_Dlg_Transfer_Units::Button_Clicked(const std::string& name) {
  // The other buttons have click functions of their own; only closing is handled by name.
  if (name != Close_Button_Name) return;
  Units_Update_System(f_system);
  Set_Kill_Object(true);
}

void TDC_Dlg_Transfer_Units::Escape_Pressed() {
  // Escape takes the same path as the close button, so the system is updated then too.
  Button_Clicked(Close_Button_Name);
}

void TDC_Dlg_Transfer_Units::Row_Double_Clicked(bool space_list) {
  TDC_Text_Button& button = space_list ? *f_recover : *f_launch;
  // The double click respects the button's state, so it cannot do what the disabled button would
  // refuse.
  if (button.f_enabled) Action_Button_Clicked(space_list ? Recover_Unit : Launch_Unit);
}

// ==== Launches and recoveries ====

// Up to the quantity of units with the capability, from the chosen one on
// (all alike ones when condensed); a unit moved at once leaves the list, an
// order leaves it where it is.
std::int32_t TDC_Dlg_Transfer_Units::m_move_units(
    const TCargo_Item_List& cargo, std::int32_t index, bool condensed, int capability,
    const std::function<bool(const TCargo_Item&)>& move) const {
  std::int32_t remaining = f_quantity, done = 0;
  TCargo_Item copy;
  // A real copy is needed, as the chosen unit may leave the list on the first move while later
  // ones are still compared with it. The index must be valid, which both callers check.
  copy.Assign(*cargo.Get_Item(index));
  // Without the condensed view the walk starts at the chosen unit and takes later ones with the
  // capability, alike or not.
  for (std::int32_t k = condensed ? 1 : index; remaining > 0 && k <= cargo.Count(); ++k) {
    const TCargo_Item* item = cargo.Get_Item(k);
    if (!item || !item->Unit_Has_Capability(capability)) continue;
    if (condensed && !item->Is_Same_Item(copy)) continue;
    // A unit that is refused does not use up the quantity; the walk goes on to the next.
    if (!move(*item)) continue;
    --remaining;
    ++done;
    // A unit moved at once leaves the list and the next one slides into its place. After unit 3
    // goes, the old unit 4 stands at 3, so k steps back to 2 and the loop returns it to 3. With
    // orders the unit stays, and stepping back would order it again.
    if (!Units_Simultaneous()) --k;
  }
  return done;
}

// Each order covers a single unit, named by its id with an amount of 1.
void TDC_Dlg_Transfer_Units::m_add_unit_order(TOrders_List& orders, std::uint8_t type,
                                              std::int32_t target, const TCargo_Item& item) const {
  orders.Add_Order_Full(type, f_system, f_sector, target, item.Get_Kind(),
                        std::uint8_t(item.Get_Unit_Type()), item.Id, 1,
                        item.Get_Long_Description());
}

void TDC_Dlg_Transfer_Units::m_launch(std::int32_t carrier_id, std::int32_t index, bool condensed) {
  TSpace_Object* carrier = m_object(carrier_id);
  TCargo_Item_List* cargo = carrier ? carrier->Get_Cargo() : nullptr;
  if (!cargo || index <= 0 || !cargo->Get_Item(index)) return;
  const std::uint16_t player = std::uint16_t(Current_Empire_Number);
  // Starts from the units the player has already launched and grows with each success, so every
  // attempt is given the current count.
  std::int32_t launched = Space_Object_List->Get_Player_Launch_Count(player);
  // One entry more than there are unit types leaves room for numbering them from 1.
  TCan_Launch_Unit_Type_Array can_launch(std::size_t(Unit_Type_Count() + 1));
  TUnit_Types_Present_Array present(std::size_t(Unit_Type_Count() + 1));
  bool refusal_reported = false, updated = false;
  TLaunch_Options options;
  options.Recalculate = true;
  options.In_Combat = f_in_combat;
  TOrders_List* orders = carrier->Get_Orders();
  const auto launch = [&](const TCargo_Item& item) {
    if (!Units_Simultaneous()) {
      const std::int32_t groups = f_lists.Groups.Count();
      // Read again for each unit, since the launch before it may have changed what the carrier can
      // still do.
      Get_Launch_Capabilities(*carrier, carrier->System, carrier->Sector, can_launch, present,
                              true);
      if (Launch_Cargo_Item(carrier_id, item.Id, 1, can_launch, present, launched, refusal_reported,
                            f_system, f_sector, f_lists, options) <= 0)
        return false;
      ++launched;
      // Tells whether this launch formed a new group, in which case the system is updated before
      // the next unit. Each success overwrites it, so after the loop it speaks for the last launch
      // only.
      updated = f_lists.Groups.Count() > groups;
      if (updated) Units_Update_System(f_system);
      return true;
    }
    if (!orders) return false;
    // A launch has no target object yet, hence the 0.
    m_add_unit_order(*orders, ORDER_LAUNCH_CARGO_ITEM, 0, item);
    carrier->Changed = 1;
    return true;
  };
  // When nothing was launched or ordered, the system and the lists are left alone.
  if (m_move_units(*cargo, index, condensed, Launch_Capability, launch) == 0) return;
  if (!Units_Simultaneous()) {
    // If the first unit forms a group and the second joins it, updated is false again and the
    // system still needs this update.
    if (!updated) Units_Update_System(f_system);
    // Runs once after the whole batch, on the lists the launches have filled.
    Transfer_Pending_Supplies_And_Ordnance(f_lists, true);
  }
  Load_Lists();
}

void TDC_Dlg_Transfer_Units::m_recover(std::int32_t group_id, std::int32_t index,
                                       std::int32_t carrier_id, bool condensed) {
  TSpace_Object* group = m_object(group_id);
  TSpace_Object* carrier = m_object(carrier_id);
  TCargo_Item_List* cargo = group ? group->Get_Cargo() : nullptr;
  if (!cargo || !carrier || index <= 0 || !cargo->Get_Item(index)) return;
  // Declared outside the function below, so it carries over from one unit to the next within the
  // batch.
  bool refusal_reported = false;
  TLaunch_Options options;
  options.Recalculate = true;
  options.In_Combat = f_in_combat;
  TOrders_List* orders = carrier->Get_Orders();
  const auto recover = [&](const TCargo_Item& item) {
    if (!Units_Simultaneous())
      return Move_Cargo_Item(group_id, item.Id, carrier_id, refusal_reported, f_system, f_lists,
                             options);
    // The carrier holds the order, but the group must have an orders list as well or nothing is
    // ordered.
    if (!orders || !group->Get_Orders()) return false;
    // The order names the group as its target, so the carrier takes the unit out of it.
    m_add_unit_order(*orders, ORDER_TAKE_CARGO_ITEM, group_id, item);
    carrier->Changed = 1;
    return true;
  };
  if (m_move_units(*cargo, index, condensed, Recover_Capability, recover) == 0) return;
  // The system is updated for orders too, whereas m_launch does so only for launches made at once.
  Units_Update_System(f_system);
  Load_Lists();
}
