// The cargo transfer dialog's controls, its two lists rebuilt from the game
// at every change, the quantity, and the moves and orders of its buttons.
#include "ui/windows/management/DC_Dlg_Transfer_Cargo.h"

#include <algorithm>

#include "common_music/Sound_Main.h"
#include "core/GameStringUtilities.h"
#include "core/Global_Formats.h"
#include "core/Path_Settings.h"
#include "empire/CargoItemList.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Fleet.h"
#include "galaxy/ShpOrder.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "galaxy/SpaceObject_Ship.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "turn/GameOptions.h"
#include "ui/reports/DC_Report_Container.h"
#include "ui/toolkit/DC_Button.h"
#include "ui/toolkit/DC_Dlg_Report_Frame.h"
#include "ui/toolkit/DC_EditText.h"
#include "ui/toolkit/DC_Header_Bar.h"
#include "ui/toolkit/DC_List.h"
#include "ui/windows/management/Transfer_Dialog_Support.h"

namespace {

constexpr int Cargo_Help_Group = 106, Arrow_Help_Group = 110;
constexpr std::int32_t Cargo_Header_Height = 60, Cargo_Planet_Height = 84, Cargo_Item_Height = 42,
                       Cargo_Order_Height = 13;

const std::string& Cargo_Text(int n) {
  return Main_Strings_Text(Sec::DC_Dlg_Transfer_Cargo, n);
}

// Yields false when Game_Options is null, so without options the dialog behaves as in a game that
// is not simultaneous.
bool Cargo_Simultaneous() {
  return Game_Options && Game_Options->f_simultaneous;
}

// The action buttons' places, captions and help entries, 1..4.
struct TCargo_Action_Place {
  std::int32_t X, Caption, Help;
  const char* Name;
};
// Entry 0 is a blank placeholder, so an action number from 1 to 4 indexes the table directly. X is
// an offset from the dialog's left edge, Caption is a number for Cargo_Text and Help is an entry
// in Cargo_Help_Group.
constexpr TCargo_Action_Place Cargo_Actions[] = {
    {0, 0, 0, ""},
    {30, 2, 4, "TDC_Dlg_Transfer_Cargo.Action Button Cargo Right"},
    {527, 3, 7, "TDC_Dlg_Transfer_Cargo.Action Button Cargo Left"},
    {164, 4, 5, "TDC_Dlg_Transfer_Cargo.Action Button Ship Right"},
    {661, 5, 8, "TDC_Dlg_Transfer_Cargo.Action Button Ship Left"}};

}  // namespace

// The order of the steps matters. The player's stored quantity and condensed flag come first
// because m_make_controls picks the condensed button's picture from f_condensed. The controls must
// exist before Enable_Buttons, which uses its buttons without a null test. No list is filled here;
// that waits for Set_Selection, Set_Setup_Mode or Set_Single_Object.
TDC_Dlg_Transfer_Cargo::TDC_Dlg_Transfer_Cargo(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Dlg_Transfer_Base(direct_x, main_form, Width, Height,
                            "TDC_Dlg_Transfer_Cargo_f_dds_Background", Edit_Name) {
  const TEmpire* player = Empire_List ? Empire_List->Get_Empire(Current_Empire_Number) : nullptr;
  if (player) {
    f_quantity = player->Get_Options().Transfer_Cargo_Value;
    f_condensed = player->Get_Options().Transfer_Cargo_Flag;
  }
  // The pool is an ordinary TShip owned by the dialog and marked with Pool_Object_Id. Because
  // m_object returns it for that id, rows and moves can name the pool by id like any other object.
  f_pool_ship = std::make_unique<TShip>();
  f_pool_ship->Id = Pool_Object_Id;
  Set_Drag_Area(23, 0, 189, 26);
  Add_Help_Area_Region(1, Cargo_Help_Group, 1, std::string(), 0, 23, 0, 189, 26);
  Add_Help_Area_Region(2, Cargo_Help_Group, 6, std::string(), 0, 357, 669, 105, 26);
  Load_Background(Path_Settings ? Path_Settings->Get_Dlg_Transfer_Bitmap() : "");
  f_title_centre_x = 116;
  m_make_controls();
  Enable_Buttons();
  Position_Children();
}

// Writes the quantity and the condensed flag back to the options the constructor read them from,
// so the next dialog opens with them. The groups gathered in f_emptied_groups are passed on for
// deletion last, after the edit box and the report are gone.
TDC_Dlg_Transfer_Cargo::~TDC_Dlg_Transfer_Cargo() {
  if (TEmpire* player = Empire_List ? Empire_List->Get_Empire(Current_Empire_Number) : nullptr) {
    player->Get_Options().Transfer_Cargo_Flag = f_condensed;
    player->Get_Options().Transfer_Cargo_Value = f_quantity;
  }
  f_edit.reset();
  f_report.reset();
  Transfer_Delete_Emptied_Groups(f_emptied_groups);
}

void TDC_Dlg_Transfer_Cargo::m_make_controls() {
  f_close = Make_Caption_Button(Sec::DC_Dlg_Transfer_Cargo, 1, 0);
  f_close->Set_Help_Info(1, Cargo_Help_Group, 9, std::string(), 0);
  // The lambda captures n by value. A reference would refer to a loop variable that no longer
  // exists when the button is clicked.
  for (int n = Cargo_Right; n <= Ship_Left; ++n)
    f_actions[n] =
        m_make_text_button(Cargo_Text(Cargo_Actions[n].Caption), Cargo_Help_Group,
                           Cargo_Actions[n].Help, [this, n] { Action_Button_Clicked(n); });
  f_minus = m_make_picture_button(5, Arrow_Help_Group, 15, [this] { Arrow_Button_Clicked(false); });
  f_plus = m_make_picture_button(4, Arrow_Help_Group, 14, [this] { Arrow_Button_Clicked(true); });
  f_condensed_button =
      m_make_picture_button(f_condensed ? Condensed_On_Picture : Condensed_Off_Picture,
                            Cargo_Help_Group, 10, [this] { Condensed_Button_Clicked(); });
  f_from_header = m_make_header_bar(29, Cargo_Text(7), Cargo_Help_Group, 2);
  f_to_header = m_make_header_bar(30, Cargo_Text(9), Cargo_Help_Group, 3);
  f_from = m_make_row_list(false, Cargo_Help_Group, 2);
  f_to = m_make_row_list(true, Cargo_Help_Group, 3);
}

// Places everything relative to f_left and f_top, so it can be run again whenever those change.
// Each control is tested for null, which lets it run before some of them exist. The texts are
// refreshed at the end.
void TDC_Dlg_Transfer_Cargo::Position_Children() {
  if (f_close) f_close->Set_Name_And_Position(Close_Button_Name, f_left + 617, f_top + 722);
  for (int n = Cargo_Right; n <= Ship_Left; ++n)
    if (f_actions[n])
      f_actions[n]->Set_Name_And_Position(Cargo_Actions[n].Name, f_left + Cargo_Actions[n].X,
                                          f_top + 668);
  if (f_minus)
    f_minus->Set_Name_And_Position("TDC_Dlg_Transfer_Cargo.Arrow Button Minus", f_left + 331,
                                   f_top + 669);
  if (f_plus)
    f_plus->Set_Name_And_Position("TDC_Dlg_Transfer_Cargo.Arrow Button Plus", f_left + 463,
                                  f_top + 669);
  if (f_condensed_button)
    f_condensed_button->Set_Name_And_Position("TDC_Dlg_Transfer_Cargo.Condensed Button",
                                              f_left + 331, f_top + 696);
  if (f_from_header)
    f_from_header->Set_Name_And_Bounds("TDC_Dlg_Transfer_Cargo.Header From", f_left + 30,
                                       f_top + 40, 377, 25);
  if (f_to_header)
    f_to_header->Set_Name_And_Bounds("TDC_Dlg_Transfer_Cargo.Header To", f_left + 413, f_top + 40,
                                     377, 25);
  if (f_from) f_from->Set_Name_And_Bounds(From_List_Name, f_left + 34, f_top + 68, 370, 594);
  if (f_to) f_to->Set_Name_And_Bounds(To_List_Name, f_left + 417, f_top + 68, 370, 594);
  if (f_edit) f_edit->Set_Name_And_Bounds(Edit_Name, f_left + 361, f_top + 669, 100, 26);
  Update_Texts();
}

// ==== Set-up ====

void TDC_Dlg_Transfer_Cargo::Set_Location(std::int32_t system, std::int32_t sector,
                                          bool full_view) {
  // Only stores the place and reloads nothing. It has to be called before a setter that loads the
  // lists, since m_collect_ids reads the system and sector in set-up mode and when there is no
  // target.
  f_system = system;
  f_sector = sector;
  f_full_view = full_view;
}

void TDC_Dlg_Transfer_Cargo::Set_Selection(const std::vector<std::int32_t>& kinds,
                                           const std::vector<std::int32_t>& ids,
                                           std::int32_t target) {
  // f_from_objects is filled before Load_Lists because it decides which objects appear on the
  // left. A target of 0 means that none is given, and the player's objects in the sector are
  // listed instead.
  Transfer_Selected_Objects(kinds, ids, f_from_objects);
  f_target = target;
  Load_Lists();
}

// Clearing f_from_objects puts every listed object of the sector in the right list at first. The
// mode and f_force must be set before the last two calls, which read them to enable the ship
// buttons and to choose and mark the rows.
void TDC_Dlg_Transfer_Cargo::Set_Setup_Mode() {
  f_setup_mode = true;
  f_from_objects.Clear();
  f_target = 0;
  f_force = true;
  Enable_Buttons();
  Load_Lists();
}

// Shows the cargo of one object to one of two empires at a time. With empires 3 and 5,
// Active_Empire gives 3 while side 1 is active and 5 otherwise, and the cargo rows are filtered by
// that answer. All fields are set before the reload that depends on them.
void TDC_Dlg_Transfer_Cargo::Set_Single_Object(std::int32_t object, std::uint16_t empire_1,
                                               std::uint16_t empire_2, bool side_1_active) {
  f_single_mode = true;
  f_force = true;
  f_single_object = object;
  f_empire_1 = empire_1;
  f_empire_2 = empire_2;
  f_side_1_active = side_1_active;
  f_from_objects.Clear();
  f_target = 0;
  Enable_Buttons();
  Load_Lists();
}

std::uint16_t TDC_Dlg_Transfer_Cargo::Active_Empire() const {
  if (f_single_mode) return f_side_1_active ? f_empire_1 : f_empire_2;
  return std::uint16_t(Current_Empire_Number);
}

const TCargo_Item_List& TDC_Dlg_Transfer_Cargo::Pool() const {
  return *f_pool_ship->Get_Cargo();
}

void TDC_Dlg_Transfer_Cargo::Enable_Buttons() {
  // Ship buttons are off in single mode, whatever else is set, and in a simultaneous game outside
  // set-up. For example, a simultaneous game in set-up mode gives !((true && false) || false), so
  // they are on.
  const bool ships = !((Cargo_Simultaneous() && !f_setup_mode) || f_single_mode);
  f_actions[Ship_Right]->Set_Enabled(ships);
  f_actions[Ship_Left]->Set_Enabled(ships);
  f_condensed_button->Set_Image_Index(f_condensed ? Condensed_On_Picture : Condensed_Off_Picture);
  f_condensed_button->Set_Enabled(true);
}

void TDC_Dlg_Transfer_Cargo::Update_Texts() {
  Set_Dialog_Title(Cargo_Text(13));
  f_quantity_text = m_quantity_display();
}

// ==== The lists ====

TSpace_Object* TDC_Dlg_Transfer_Cargo::m_object(std::int32_t id) const {
  // The pool is tested first because its ship is held by the dialog and is not looked up in
  // Space_Object_List. For other ids, zero, negative numbers and a missing list give null, so
  // callers must test the result.
  if (id == Pool_Object_Id) return f_pool_ship.get();
  return Space_Object_List && id > 0 ? Space_Object_List->Get_Object_By_ID(id) : nullptr;
}

TCargo_Item_List* TDC_Dlg_Transfer_Cargo::m_cargo_of(std::int32_t id) const {
  const TSpace_Object* object = m_object(id);
  return object ? object->Get_Cargo() : nullptr;
}

// Finds the record behind a list item, both counted from 1. The item's text holds the record's
// number in f_rows; text that is not a number becomes 0 through atoi and gives null. The pointer
// leads into f_rows, so it must not be used after Load_Lists, which clears them.
const TTransfer_Cargo_List_Rec* TDC_Dlg_Transfer_Cargo::Row_Of(bool to_list,
                                                               std::int32_t item) const {
  const TDC_List& list = to_list ? *f_to : *f_from;
  if (item < 1 || item > list.Get_Item_Count()) return nullptr;
  const std::size_t row = std::size_t(std::atoi(list.Get_Item_Text(item).c_str()));
  return row >= 1 && row <= f_rows.size() ? &f_rows[row - 1] : nullptr;
}

// Call this right after pushing a record, since the size of f_rows is taken as that record's
// number. After the third push the item's text is "3", which Row_Of turns into f_rows[2]. Both
// lists share this one numbering.
void TDC_Dlg_Transfer_Cargo::m_add_list_item(bool to_list, std::int32_t height) {
  (to_list ? f_to : f_from)->Add_Item(std::to_string(f_rows.size()), std::string(), height);
}

// The modes are tried in a fixed order: the single object, then the whole sector in set-up, then
// the chosen objects plus the target, then the current empire's objects in the sector. An unknown
// system leaves the ids empty in the two sector cases.
void TDC_Dlg_Transfer_Cargo::m_collect_ids(TLongintList& ids) const {
  const TSystem* system = System_List ? System_List->Get_System(f_system) : nullptr;
  if (f_single_mode) {
    ids.Add(f_single_object);
  } else if (f_setup_mode) {
    if (system) system->Get_Sector_Object_IDs(f_sector, ids);
  } else if (f_target != 0) {
    ids.Assign(f_from_objects);
    // Index_Of gives a number below 1 for an absent id. The test keeps a target that is also among
    // the chosen objects from being listed twice.
    if (ids.Index_Of(f_target) < 1) ids.Add(f_target);
  } else if (system) {
    system->Get_Player_Sector_Object_IDs(f_sector, Current_Empire_Number, ids);
  }
}

// Rebuilds both lists and f_rows from the game's present state. Pointers from Row_Of die here, and
// so do the item addresses kept in the old rows. Selection, scroll position and item count are
// saved before clearing so that they can be restored afterwards.
void TDC_Dlg_Transfer_Cargo::Load_Lists() {
  TDC_List* lists[2] = {f_from.get(), f_to.get()};
  std::int32_t selected[2], top[2], count[2];
  for (int n = 0; n < 2; ++n) {
    selected[n] = lists[n]->Get_Selected_Index();
    top[n] = lists[n]->f_top_index;
    count[n] = lists[n]->Get_Item_Count();
    lists[n]->Clear_Items();
  }
  f_rows.clear();
  TLongintList ids;
  m_collect_ids(ids);
  for (std::int32_t n = 1; n <= ids.Count(); ++n) {
    TSpace_Object* object = m_object(ids.Get_Item(n));
    if (!object) continue;
    // An object needs an owner and a cargo list to appear. In set-up mode a planet appears even
    // without either, which is why m_add_object_rows allows for null cargo.
    const bool listed = (object->Get_Owner_Empire() != 0 && object->Get_Cargo()) ||
                        (f_setup_mode && object->Get_Kind() == Space_Object_Kind::Planet);
    // Membership in f_from_objects alone decides the side: an object found there goes left, any
    // other goes right.
    if (listed) m_add_object_rows(*object, f_from_objects.Index_Of(object->Id) < 1);
  }
  if (f_setup_mode || f_single_mode) m_build_pool();
  for (int n = 0; n < 2; ++n) {
    TDC_List& list = *lists[n];
    std::int32_t index = selected[n];
    // With no earlier selection the first item is taken. If a list grew, the selection moves down
    // by the growth: item 4 of 10 becomes item 6 of 12. If it shrank, the index stays and is then
    // capped, so item 10 of 10 becomes item 8 of 8, and an empty list gets 0.
    if (index < 1) {
      index = 1;
    } else if (list.Get_Item_Count() > count[n]) {
      index += list.Get_Item_Count() - count[n];
    }
    list.Set_Selected_Index(std::min(index, list.Get_Item_Count()));
    // Applied after the selection, so the saved scroll position has the last word.
    if (top[n] > 0) list.Set_Top_Index(top[n]);
  }
}

// Adds an object's block of rows in order: its header, its orders where they apply, then its
// cargo. All go to the same list, so the block stays together.
void TDC_Dlg_Transfer_Cargo::m_add_object_rows(TSpace_Object& object, bool to_list) {
  TTransfer_Cargo_List_Rec header;
  header.Object_Id = object.Id;
  header.Name = object.Get_Name();
  header.Object_Kind = object.Get_Kind();
  header.Picture = object.Get_Picture_Number();
  header.Picture_Owner = object.Get_Owner_Empire();
  const auto pair = [](double held, double capacity) {
    return Real_To_Short_Text(held) + " / " + Real_To_Short_Text(capacity);
  };
  const bool planet = object.Get_Kind() == Space_Object_Kind::Planet;
  const std::string values[5] = {object.Get_Unit_Space_Text(),
                                 pair(object.Get_Supplies(), object.Get_Supply_Capacity()),
                                 pair(object.Get_Ordnance(), object.Get_Ordnance_Capacity()),
                                 planet ? object.Get_Facility_Space_Text() : std::string(),
                                 planet ? object.Get_Population_Capacity_Text() : std::string()};
  // Planets use captions 22 to 26 and five values; other objects stop after three, at caption 24.
  for (int k = 0; k < (planet ? 5 : 3); ++k) {
    header.Labels[k] = Cargo_Text(22 + k);
    header.Values[k] = values[k];
  }
  f_rows.push_back(header);
  m_add_list_item(to_list, planet ? Cargo_Planet_Height : Cargo_Header_Height);
  if (Cargo_Simultaneous() && !f_setup_mode && !f_single_mode) m_add_order_rows(object, to_list);
  const TCargo_Item_List* cargo = object.Get_Cargo();
  for (std::int32_t k = 1; cargo && k <= cargo->Count(); ++k) {
    const TCargo_Item& item = *cargo->Get_Item(k);
    if (f_single_mode) {
      // In single mode only the active empire's items are listed. Unowned items, with owner 0,
      // show up for side 1 alone, so they are not offered to both sides.
      const std::uint16_t owner = item.Get_Owner_Id();
      if (owner == Active_Empire() || (owner == 0 && f_side_1_active))
        m_add_cargo_row(&object, item, k, Active_Empire(), to_list);
    } else if (f_setup_mode ||
               item.Can_Be_Moved_By(std::uint16_t(Current_Empire_Number), f_force)) {
      // k is the item's place in the cargo list, counted from 1. It is kept even when items before
      // it were left out, because m_transfer uses it to fetch the item again.
      m_add_cargo_row(&object, item, k, object.Get_Owner_Empire(), to_list);
    }
  }
}

// An order's amount shows unless it moves a stock counted by amount that
// its target holds.
void TDC_Dlg_Transfer_Cargo::m_add_order_rows(TSpace_Object& object, bool to_list) {
  const TOrders_List* orders = object.Get_Orders();
  for (int k = 1; orders && k <= orders->Get_Count(); ++k) {
    const TOrder& order = *orders->Get_Order(k);
    const TCargo_Item_List* target = m_cargo_of(order.Target);
    const TCargo_Item* item = target ? target->Get_Item_By_Id(order.Value_1) : nullptr;
    TTransfer_Cargo_List_Rec row;
    row.Object_Id = object.Id;
    // A negative index marks an order row. The object's second order gets -2, and
    // Action_Button_Clicked negates it again to delete order 2. Cargo rows have positive indexes,
    // so the two cannot be confused.
    row.Item_Index = -k;
    row.Name = object.Get_Name();
    row.Order_Text =
        order.Get_Description(!(item && item->Is_Divisible()), object.Get_Owner_Empire());
    f_rows.push_back(row);
    m_add_list_item(to_list, Cargo_Order_Height);
  }
}

std::string TDC_Dlg_Transfer_Cargo::m_unmovable_suffix(const TCargo_Item& item,
                                                       std::uint16_t empire) const {
  if (f_single_mode || item.Can_Be_Moved_By(empire, f_force)) return {};
  return "  " + Cargo_Text(21);
}

void TDC_Dlg_Transfer_Cargo::m_fill_row_texts(TTransfer_Cargo_List_Rec& row,
                                              const TCargo_Item& item, std::uint16_t owner) const {
  // Expects Condensed, Item_Count and Space_Total to be set already. Item_Text is written anew on
  // each call, so a condensed row that gains items does not pile up old counts.
  const std::uint8_t kind = item.Get_Kind();
  const bool counted = kind == Cargo_Kind::Facility || kind == Cargo_Kind::Unit;
  const bool stores = kind == Cargo_Kind::Supplies || kind == Cargo_Kind::Ordnance;
  row.Item_Text = item.Get_Description();
  if (kind == Cargo_Kind::Population)
    row.Item_Text +=
        " " + Main_Strings_Text(Sec::ConstructionQueue, 18) + " " + item.Get_Amount_Text();
  if (!row.Condensed) {
    // The id tells apart facilities or units that would otherwise read the same. It is left out of
    // condensed rows, which may stand for several items.
    const bool with_id = (Cargo_Simultaneous() && !f_setup_mode) || f_single_mode;
    if (counted && with_id) row.Item_Text += " " + std::to_string(item.Id);
    row.Space_Text = item.Get_Cargo_Space_Text(owner);
    return;
  }
  if (counted && row.Item_Count >= 2)
    row.Item_Text +=
        " " + Main_Strings_Text(Sec::ConstructionQueue, 18) + " " + std::to_string(row.Item_Count);
  row.Space_Text =
      stores ? Real_To_Short_Text(row.Space_Total) : Real_Thousands_To_Text(float(row.Space_Total));
}

void TDC_Dlg_Transfer_Cargo::m_add_cargo_row(TSpace_Object* object, const TCargo_Item& item,
                                             std::int32_t index, std::uint16_t owner,
                                             bool to_list) {
  const std::int32_t id = object ? object->Id : Pool_Object_Id;
  // Each item's space is made whole before it is added, so a condensed total is the sum of whole
  // numbers and not a conversion of the exact sum.
  const std::int32_t space = Cargo_Whole(item.Get_Cargo_Space(owner));
  if (f_condensed) {
    // Looks for a row of the same object that holds a like item; the tests on Item and Item_Index
    // pass over headers and orders. The row then points to the latest item found. Like items at
    // places 2, 3 and 5, each with space 20, end as one row with index 5, count 3 and total 60.
    for (TTransfer_Cargo_List_Rec& row : f_rows)
      if (row.Object_Id == id && row.Item && row.Item_Index > 0 && row.Item->Is_Same_Item(item)) {
        row.Item = &item;
        row.Item_Index = index;
        row.Item_Count += 1;
        row.Space_Total += space;
        m_fill_row_texts(row, item, owner);
        return;
      }
  }
  TTransfer_Cargo_List_Rec row;
  row.Object_Id = id;
  row.Item_Index = index;
  // A null object stands for the pool, which takes its name from the dialog's texts and its id
  // from Pool_Object_Id.
  row.Name = object ? object->Get_Name() : Cargo_Text(20);
  row.Item = &item;
  row.Condensed = f_condensed;
  row.Item_Count = 1;
  row.Space_Total = space;
  m_fill_row_texts(row, item, owner);
  row.Space_Text += m_unmovable_suffix(item, std::uint16_t(Current_Empire_Number));
  f_rows.push_back(row);
  m_add_list_item(to_list, Cargo_Item_Height);
}

// ==== Buttons and keys ====

void TDC_Dlg_Transfer_Cargo::Action_Button_Clicked(int action) {
  // Either pointer may be null when nothing is selected. The cargo actions need a row on both
  // sides, while each ship action needs only the row on its own side.
  const TTransfer_Cargo_List_Rec* from = Row_Of(false, f_from->Get_Selected_Index());
  const TTransfer_Cargo_List_Rec* to = Row_Of(true, f_to->Get_Selected_Index());
  if (action == Cargo_Right && from && to) {
    // For an order row, Cargo Right deletes the order instead of moving cargo. The lists must be
    // reloaded at once, because later orders of that object may now have other numbers.
    if (from->Item_Index < 0) {
      if (TSpace_Object* object = m_object(from->Object_Id))
        if (TOrders_List* orders = object->Get_Orders()) {
          orders->Delete_Order(-from->Item_Index);
          object->Changed = 1;
        }
      Load_Lists();
      return;
    }
    m_transfer(from->Object_Id, from->Item_Index, to->Object_Id, from->Condensed);
  } else if (action == Cargo_Left && from && to) {
    m_transfer(to->Object_Id, to->Item_Index, from->Object_Id, to->Condensed);
  } else if (action == Ship_Right && from && f_actions[Ship_Right]->f_enabled) {
    // The ship buttons move no cargo. They change f_from_objects and let Load_Lists rebuild both
    // sides from it.
    f_from_objects.Remove(from->Object_Id);
    Load_Lists();
  } else if (action == Ship_Left && to && f_actions[Ship_Left]->f_enabled) {
    // The id is added once at most, and only if it is positive.
    if (to->Object_Id > 0 && f_from_objects.Index_Of(to->Object_Id) < 1)
      f_from_objects.Add(to->Object_Id);
    Load_Lists();
  }
}

void TDC_Dlg_Transfer_Cargo::Condensed_Button_Clicked() {
  f_condensed = !f_condensed;
  Enable_Buttons();
  Load_Lists();
}

void TDC_Dlg_Transfer_Cargo::Escape_Pressed() {
  Set_Kill_Object(true);
}

// A double click moves cargo away from the clicked list: a row on the right goes left, and a row
// on the left goes right.
void TDC_Dlg_Transfer_Cargo::Row_Double_Clicked(bool to_list) {
  const int action = to_list ? Cargo_Left : Cargo_Right;
  if (f_actions[action]->f_enabled) Action_Button_Clicked(action);
}

void TDC_Dlg_Transfer_Cargo::Button_Clicked(const std::string& name) {
  if (name == Close_Button_Name) Set_Kill_Object(true);
}

// ==== Moves and orders ====

void TDC_Dlg_Transfer_Cargo::m_transfer(std::int32_t source, std::int32_t index,
                                        std::int32_t destination, bool condensed) {
  TSpace_Object* from = m_object(source);
  TSpace_Object* to = m_object(destination);
  const TCargo_Item_List* cargo = from ? from->Get_Cargo() : nullptr;
  const TCargo_Item* item = cargo && index > 0 ? cargo->Get_Item(index) : nullptr;
  // Nothing happens when either object is missing, when both are the same, or when the index is
  // not positive, as with an order row.
  if (!item || !to || from == to) return;
  // The branches below work from a copy, so they do not depend on the entry in the source's cargo
  // list while that list changes.
  TCargo_Item copy;
  copy.Assign(*item);
  // The pool is handled before the other cases, whatever the mode. Between two real objects, a
  // simultaneous game outside set-up and single mode takes the order path; otherwise the cargo is
  // moved directly. A destination without a cargo list receives nothing.
  if (source == Pool_Object_Id)
    m_transfer_from_pool(copy, index, *to, condensed);
  else if (destination == Pool_Object_Id)
    m_transfer_to_pool(copy, index, *from, condensed);
  else if (from->Get_Cargo() && to->Get_Cargo() && Cargo_Simultaneous() && !f_setup_mode &&
           !f_single_mode)
    m_order_between(copy, index, *from, *to, condensed);
  else if (to->Get_Cargo())
    m_move_between(copy, index, *from, *to, condensed);
}
