// The fleet transfer dialog's controls, its two lists rebuilt from the game
// at every change, the marks, and the actions of its buttons.
#include "ui/windows/management/DC_Dlg_Fleet_Transfer.h"

#include <algorithm>

#include "core/GameStringUtilities.h"
#include "core/Path_Settings.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Fleet.h"
#include "empire/Empire_StratagemList.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_Formations.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "ui/reports/DC_Report_Container.h"
#include "ui/toolkit/DC_Button.h"
#include "ui/toolkit/DC_Dlg_List.h"
#include "ui/toolkit/DC_Dlg_Message.h"
#include "ui/toolkit/DC_Dlg_Report_Frame.h"
#include "ui/toolkit/DC_Header_Bar.h"
#include "ui/toolkit/DC_List.h"

namespace {

const std::string& Transfer_Text(int n) {
  return Main_Strings_Text(Sec::DC_Dlg_Fleet_Transfer, n);
}

// The action buttons' places and styles, 1..11.
constexpr std::int32_t Transfer_Button_Places[][3] = {
    {0, 0, 0},      {31, 668, 10},  {163, 668, 10}, {298, 602, 11}, {462, 602, 11}, {626, 602, 11},
    {298, 635, 11}, {462, 635, 11}, {626, 635, 11}, {298, 668, 11}, {462, 668, 11}, {626, 668, 11}};

// Captions and help entries of buttons 3..11 by the selected To row's kind
// (fleet, task force, vehicle, nothing); 0 none.
struct TTransfer_Caption {
  int Caption, Help;
};
// The first index is the row's Kind minus 1, with 3 for a spacer or no selection; the second is
// the button number minus 3. For a selected task force and button 10 that is [1][7], caption 16
// with help 15. In the last line only button 5 has a caption, the one that creates a fleet.
constexpr TTransfer_Caption Transfer_Captions[4][9] = {
    {{53, 23}, {8, 7}, {9, 8}, {10, 9}, {11, 10}, {0, 0}, {12, 11}, {0, 0}, {13, 12}},
    {{0, 0}, {8, 7}, {9, 8}, {10, 9}, {11, 10}, {14, 13}, {15, 14}, {16, 15}, {17, 16}},
    {{18, 6}, {0, 0}, {9, 8}, {19, 17}, {20, 18}, {21, 19}, {22, 20}, {23, 21}, {54, 24}},
    {{0, 0}, {0, 0}, {9, 8}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}};

// Item heights by row kind. They are handed over when the item is added, so a drawing that needs
// more room for a kind needs its height changed here as well.
constexpr std::int32_t Transfer_Fleet_Height = 50, Transfer_Group_Height = 78,
                       Transfer_Vehicle_Height = 52, Transfer_Spacer_Height = 20;

}  // namespace

// The controls are made before Position_Children gives them their names and places. The lists stay
// empty until Setup says which place and which empire to show.
TDC_Dlg_Fleet_Transfer::TDC_Dlg_Fleet_Transfer(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Dlg_Base(direct_x, main_form, Width, Height, "TDC_Dlg_Fleet_Transfer_f_dds_Background",
                   true) {
  Load_Background(Path_Settings ? Path_Settings->Get_Dlg_FleetTransfer_Bitmap() : "");
  Set_Drag_Area(23, 0, 189, 26);
  Add_Help_Area_Region(1, Help_Group, 1, std::string(), 0, 23, 0, 189, 26);
  Set_Dialog_Title(Transfer_Text(27));
  m_make_controls();
  Position_Children();
}

// The open child windows go first, then the fleets made here are checked. f_created may still hold
// ids of fleets disbanded in the meantime; m_fleet gives nullptr for those, so they are passed
// over. A created fleet that has gained even one member stays.
TDC_Dlg_Fleet_Transfer::~TDC_Dlg_Fleet_Transfer() {
  f_message.reset();
  f_selection.reset();
  f_report.reset();
  for (std::int32_t n = 1; n <= f_created.Count(); ++n) {
    TFleet* fleet = m_fleet(f_created.Get_Item(n));
    if (fleet && fleet->Count_Members() == 0) fleet->Disband();
  }
}

void TDC_Dlg_Fleet_Transfer::m_make_controls() {
  f_close = Make_Caption_Button(Sec::DC_Dlg_Fleet_Transfer, 1, 0);
  f_close->Set_Help_Info(1, Help_Group, 22, std::string(), 0);
  // Buttons are numbered from 1, and entry 0 of both f_actions and the places table is unused. The
  // handler captures n by value, so each button reports its own number to Action_Button_Clicked.
  for (std::int32_t n = 1; n <= Action_Count; ++n) {
    auto button = std::make_unique<TDC_Text_Button>(f_direct_x, f_main_form);
    button->Set_Style(std::uint32_t(Transfer_Button_Places[n][2]));
    button->Set_Image_Index(1);
    button->f_on_click = [this, n](const std::string&, std::int32_t, std::uint8_t) {
      Action_Button_Clicked(n);
    };
    button->Set_Visible(true);
    // The raw pointer is registered before ownership moves into f_actions. Moving a unique_ptr
    // doesn't move the button itself, so the registered pointer stays valid.
    Add_Child_Control(button.get());
    f_actions[std::size_t(n)] = std::move(button);
  }
  // Makes one list heading with a single column. The caller stores the returned pointer in a
  // member, which keeps the registered control alive.
  auto header = [this](std::uint16_t icon, int caption, int help) {
    auto bar = std::make_unique<TDC_Header_Bar>(f_direct_x, f_main_form);
    bar->Add_Column(1, icon, Transfer_Text(caption), 0, true, false, 1, Help_Group, help,
                    std::string(), 0);
    bar->Set_Visible(true);
    Add_Child_Control(bar.get());
    return bar;
  };
  f_from_header = header(10, 3, 2);
  f_to_header = header(64, 5, 3);
  // Both lists come from this one builder and differ only in the captured to_list flag. The same
  // flag goes with every draw and click, and tells the shared handlers which list, selection and
  // anchor to use.
  auto list = [this](bool to_list) {
    auto made = std::make_unique<TDC_List>(f_direct_x, f_main_form);
    made->f_transparent = true;
    made->Set_Help_Info(1, Help_Group, to_list ? 3 : 2, std::string(), 0);
    made->f_on_draw_item = [this, to_list](const std::string&, std::int32_t item, std::int32_t left,
                                           std::int32_t top, std::int32_t width,
                                           std::int32_t height, bool selected, const std::string&,
                                           const std::string&, bool) {
      m_draw_row(to_list, item, left, top, width, height, selected);
    };
    made->f_on_item_click = [this, to_list](const std::string&, std::int32_t item,
                                            const std::string&, const std::string&,
                                            std::int32_t button, std::uint8_t shift, std::int32_t,
                                            std::int32_t, std::int32_t, std::int32_t) {
      List_Clicked(to_list, item, button, shift);
    };
    made->f_on_double_click = [this, to_list](const std::string&, std::int32_t, const std::string&,
                                              const std::string&) { List_Double_Clicked(to_list); };
    made->Set_Visible(true);
    Add_Child_Control(made.get());
    return made;
  };
  f_from = list(false);
  f_to = list(true);
}

// Places are offsets from the dialog's own corner, so this has to run again whenever f_left or
// f_top changes. The names set here matter as well: Button_Clicked recognises the close button by
// Close_Button_Name. The null checks let it run before the controls exist.
void TDC_Dlg_Fleet_Transfer::Position_Children() {
  if (f_close) f_close->Set_Name_And_Position(Close_Button_Name, f_left + 665, f_top + 722);
  for (std::int32_t n = 1; n <= Action_Count; ++n)
    if (f_actions[std::size_t(n)])
      f_actions[std::size_t(n)]->Set_Name_And_Position(
          "TDC_Dlg_Fleet_Transfer.Action Button " + std::to_string(n),
          f_left + Transfer_Button_Places[n][0], f_top + Transfer_Button_Places[n][1]);
  if (f_from_header)
    f_from_header->Set_Name_And_Bounds("TDC_Dlg_Fleet_Transfer.From Header", f_left + 30,
                                       f_top + 40, 260, 25);
  if (f_to_header)
    f_to_header->Set_Name_And_Bounds("TDC_Dlg_Fleet_Transfer.To Header", f_left + 296, f_top + 40,
                                     494, 25);
  if (f_from) f_from->Set_Name_And_Bounds(From_List_Name, f_left + 34, f_top + 68, 253, 594);
  if (f_to) f_to->Set_Name_And_Bounds(To_List_Name, f_left + 300, f_top + 68, 487, 528);
}

TEmpire* TDC_Dlg_Fleet_Transfer::m_empire() const {
  return Empire_List ? Empire_List->Get_Empire(f_empire) : nullptr;
}

// Looks the fleet up afresh from its id and gives nullptr when the empire is missing or the id is
// not in use. Rows and pending choices keep ids only, so one that outlives its fleet ends here as
// nullptr and not as a dangling pointer.
TFleet* TDC_Dlg_Fleet_Transfer::m_fleet(std::int32_t id) const {
  TEmpire* empire = m_empire();
  return empire && empire->Get_Fleets().Is_Fleet_In_Use(id) ? empire->Get_Fleets().Get_Fleet(id)
                                                            : nullptr;
}

// Stores the place and the empire, then fills the lists. The fields must be set first, because
// Load_Lists reads the system, sector and empire from them.
void TDC_Dlg_Fleet_Transfer::Setup(std::int32_t system, std::int32_t sector, bool report,
                                   bool whole_sector, std::uint16_t empire) {
  f_system = system;
  f_sector = sector;
  f_report_flag = report;
  f_whole_sector = whole_sector;
  f_empire = empire;
  Load_Lists();
}

// ==== The lists ====

const TFleet_Transfer_Row* TDC_Dlg_Fleet_Transfer::Row_Of(bool to_list, std::int32_t item) const {
  // An item's text is not a caption but the 1-based number of its row in f_rows, which both lists
  // share. With 4 loose vehicles, the first To item has text "5" and leads to f_rows[4]. The
  // pointer returned is good only until Load_Lists next clears f_rows.
  const TDC_List& list = to_list ? *f_to : *f_from;
  if (item < 1 || item > list.Get_Item_Count()) return nullptr;
  const std::size_t row = std::size_t(std::atoi(list.Get_Item_Text(item).c_str()));
  return row >= 1 && row <= f_rows.size() ? &f_rows[row - 1] : nullptr;
}

// The row is pushed first, so that f_rows.size() is already its 1-based number when it becomes the
// item's text. Name, structure and the other details stay at their defaults until Load_Row_Details
// fills them.
void TDC_Dlg_Fleet_Transfer::m_add_vehicle_row(std::int32_t id, std::int32_t fleet,
                                               std::int32_t group, bool to_list) {
  TFleet_Transfer_Row row;
  row.Kind = Vehicle_Row;
  row.Fleet = fleet;
  row.Group = group;
  row.Object = id;
  f_rows.push_back(row);
  if (to_list)
    f_to->Add_Item(std::to_string(f_rows.size()), "0", Transfer_Vehicle_Height);
  else
    f_from->Add_Item(std::to_string(f_rows.size()), "0", Transfer_Vehicle_Height);
}

namespace {

// A row that stands for no vehicle: a fleet's or task force's heading, or a spacer.
TFleet_Transfer_Row Heading_Row(std::uint8_t kind, std::int32_t fleet = 0, std::int32_t group = 0) {
  TFleet_Transfer_Row row;
  row.Kind = kind;
  row.Fleet = fleet;
  row.Group = group;
  return row;
}

}  // namespace

// Adds a fleet's block to the To list: the fleet heading, then each used task force followed by
// its members, then a spacer. Fleets at another place, and ids not in use, add nothing.
void TDC_Dlg_Fleet_Transfer::m_add_fleet_rows(std::int32_t fleet_id) {
  TFleet* fleet = m_fleet(fleet_id);
  if (!fleet || fleet->System != f_system || fleet->Location != f_sector) return;
  f_rows.push_back(Heading_Row(Fleet_Row, fleet_id));
  f_to->Add_Item(std::to_string(f_rows.size()), "0", Transfer_Fleet_Height);
  // Comes before the used groups are read, so that a task force it puts in use is listed in this
  // same pass.
  fleet->Ensure_Group();
  TLongintList groups;
  fleet->Get_Used_Groups(groups);
  for (std::int32_t g = 1; g <= groups.Count(); ++g) {
    const std::int32_t group = groups.Get_Item(g);
    f_rows.push_back(Heading_Row(Group_Row, fleet_id, group));
    f_to->Add_Item(std::to_string(f_rows.size()), "0", Transfer_Group_Height);
    TLongintList members;
    fleet->Get_Group_Member_Ids(group, members);
    for (std::int32_t m = 1; m <= members.Count(); ++m)
      if (Space_Object_List->Get_Object_By_ID(members.Get_Item(m)))
        m_add_vehicle_row(members.Get_Item(m), fleet_id, group, true);
  }
  f_rows.push_back(Heading_Row(Spacer_Row));
  // The spacer has a numbered row like any other item, which keeps item texts and f_rows in step,
  // but it can't be selected.
  f_to->Add_Unselectable_Item(std::to_string(f_rows.size()), "0", Transfer_Spacer_Height);
}

// Rebuilds both lists and f_rows from the game's present state. Every pointer or reference into
// f_rows is invalid afterwards and all marks are gone, so callers must work from copies or ids.
// Selection and scroll position are read before the clearing and put back at the end.
void TDC_Dlg_Fleet_Transfer::Load_Lists() {
  const std::int32_t from_selected = f_from->Get_Selected_Index(),
                     to_selected = f_to->Get_Selected_Index();
  const std::int32_t from_top = f_from->f_top_index, to_top = f_to->f_top_index;
  f_from->Clear_Items();
  f_to->Clear_Items();
  f_rows.clear();
  TEmpire* empire = m_empire();
  const TSystem* system = System_List ? System_List->Get_System(f_system) : nullptr;
  if (empire && system && Space_Object_List) {
    TLongintList ids;
    system->Get_Player_Sector_Object_IDs(f_sector, f_empire, ids);
    for (std::int32_t n = 1; n <= ids.Count(); ++n) {
      TSpace_Object* object = Space_Object_List->Get_Object_By_ID(ids.Get_Item(n));
      if (!object || !object->Can_Join_Fleet() || object->Get_Owner_Empire() != f_empire) continue;
      // A vehicle that still names a fleet no longer in use is released here. This comes before
      // the test below, so that it shows up in the From list at once; otherwise it would be in
      // neither list.
      if (object->Get_Fleet() != 0 && !empire->Get_Fleets().Is_Fleet_In_Use(object->Get_Fleet()))
        object->Set_Fleet(0, 0, true, true, false);
      if (object->Get_Fleet() == 0) m_add_vehicle_row(object->Id, 0, 0, false);
    }
    // Runs over every fleet number up to the count; m_add_fleet_rows itself drops those not in use
    // or at another place.
    for (std::int32_t id = 1; id <= empire->Get_Fleets().Count(); ++id) m_add_fleet_rows(id);
  }
  // Keeps the selection at the same index, held within the new length. If item 7 of 7 was selected
  // and one vehicle has left, item 6 is selected; if item 3 was, the vehicle that moved up into
  // its place is, so repeated clicks work down the list.
  auto restore = [](TDC_List& list, std::int32_t selected, std::int32_t top) {
    list.Set_Selected_Index(selected < 1 ? 1 : std::min(selected, list.Get_Item_Count()));
    if (top > 0) list.Set_Top_Index(top);
  };
  restore(*f_from, from_selected, from_top);
  restore(*f_to, to_selected, to_top);
  // Runs after the selections are restored, because captions and enabled states depend on them.
  Update_Action_Buttons();
  Load_Row_Details();
}

// Copies display values from the objects into the existing rows without adding, removing or
// reordering any. Marks and selection therefore survive, which is why actions that leave
// membership alone call this and not Load_Lists. Headings and spacers have Object 0 and are
// skipped.
void TDC_Dlg_Fleet_Transfer::Load_Row_Details() {
  for (TFleet_Transfer_Row& row : f_rows) {
    const TSpace_Object* object = row.Object > 0 && Space_Object_List
                                      ? Space_Object_List->Get_Object_By_ID(row.Object)
                                      : nullptr;
    if (!object) continue;
    row.Object_Kind = object->Get_Kind();
    row.Name = object->Get_Name();
    row.Design_Name = object->Get_Design_Name();
    row.Structure = object->Get_Current_Structure();
    row.Maximum_Structure = object->Get_Maximum_Structure();
    row.Supplies = float(object->Get_Supplies());
    row.Supply_Capacity = float(object->Get_Supply_Capacity());
    row.Ordnance = float(object->Get_Ordnance());
    row.Ordnance_Capacity = float(object->Get_Ordnance_Capacity());
    row.Movement_Text = object->Get_Movement_Text();
    row.Picture = object->Get_Picture_Number();
    row.Shipset_Empire = object->Get_Owner_Empire();
    // Cleared first, so that a vehicle outside any fleet doesn't keep the role text of an earlier
    // pass.
    row.Role_Text.clear();
    const TFleet* fleet = m_fleet(object->Get_Fleet());
    if (!fleet) continue;
    row.Role_Text = "(" + object->Get_Fleet_Flag_Text() + ")";
    // The leader of the vehicle's task force gets a second bracketed text after its role, so the
    // result reads "(role)(leader)".
    if (fleet->Get_Group_Leader_Id(object->Get_Fleet_Value()) == object->Id)
      row.Role_Text += "(" + Main_Strings_Text(Sec::DC_Report_Fleet_Bottom, 10) + ")";
  }
}

// ==== Buttons ====

void TDC_Dlg_Fleet_Transfer::m_set_action(std::int32_t n, int caption, int help) {
  TDC_Text_Button& button = *f_actions[std::size_t(n)];
  button.f_caption.clear();
  if (caption > 0) button.Set_Caption(Transfer_Text(caption));
  button.Set_Enabled(caption > 0);
  button.Set_Help_Info(caption > 0 ? 1 : 0, Help_Group, caption > 0 ? help : 0, std::string(), 0);
}

void TDC_Dlg_Fleet_Transfer::Update_Action_Buttons() {
  const TFleet_Transfer_Row* to = Row_Of(true, f_to->Get_Selected_Index());
  // Turns the row into the first index of Transfer_Captions: fleet 0, task force 1, vehicle 2, and
  // 3 for a spacer or nothing.
  const int kind = !to || to->Kind == Spacer_Row ? 3 : to->Kind - 1;
  // Putting in needs both a target in the To list and something in the From list. The item count
  // is tested as well, since Load_Lists can ask for index 1 in an empty list.
  const bool put_in = kind != 3 && f_from->Get_Selected_Index() > 0 && f_from->Get_Item_Count() > 0;
  m_set_action(1, put_in ? 24 : 0, 4);
  m_set_action(2, put_in ? 25 : 0, 5);
  for (std::int32_t n = 3; n <= Action_Count; ++n) {
    const TTransfer_Caption& caption = Transfer_Captions[kind][n - 3];
    m_set_action(n, caption.Caption, caption.Help);
  }
}

// Only asks for the dialog to be removed. The empty fleets created here are disbanded later, in
// the destructor.
void TDC_Dlg_Fleet_Transfer::Button_Clicked(const std::string& name) {
  if (name == Close_Button_Name) Set_Kill_Object(true);
}

// The one key handled takes the same path as the close button; for any other key false is returned
// and nothing is done.
bool TDC_Dlg_Fleet_Transfer::Handle_Key_Down(std::uint16_t& key, std::uint8_t) {
  if (key != 27) return false;
  Button_Clicked(Close_Button_Name);
  return true;
}

// ==== Marks ====

void TDC_Dlg_Fleet_Transfer::List_Clicked(bool to_list, std::int32_t item, std::int32_t button,
                                          std::uint8_t shift) {
  // The right button opens the report of the row and returns before any mark or anchor is touched.
  if (button == TDC_Header_Bar::Right_Button) {
    if (const TFleet_Transfer_Row* row = Row_Of(to_list, item)) m_open_report(*row);
    return;
  }
  if (button != TDC_Header_Bar::Left_Button) return;
  Update_Action_Buttons();
  TDC_List& list = to_list ? *f_to : *f_from;
  std::int32_t& anchor = to_list ? f_to_anchor : f_from_anchor;
  const std::int32_t count = list.Get_Item_Count();
  // Row_Of gives a const pointer, so the row's index is worked out from it and used to reach the
  // same element of f_rows for writing.
  auto row_at = [&](std::int32_t n) {
    const TFleet_Transfer_Row* row = Row_Of(to_list, n);
    return row ? &f_rows[std::size_t(row - f_rows.data())] : nullptr;
  };
  if ((shift & Shift_Key) != 0) {
    // The anchor is the item of the last left click in this list and starts at 0, hence the clamp
    // to 1. With the anchor at 2, a Shift click on item 5 marks items 2 to 5 and leaves earlier
    // marks standing.
    const std::int32_t from = std::clamp(anchor, 1, std::max(count, 1));
    const std::int32_t to = std::clamp(item, 1, std::max(count, 1));
    for (std::int32_t n = from; n <= to; ++n)
      if (TFleet_Transfer_Row* row = row_at(n)) row->Marked = true;
  } else if ((shift & Ctrl_Key) != 0) {
    if (TFleet_Transfer_Row* row = item >= 1 && item <= count ? row_at(item) : nullptr)
      row->Marked = !row->Marked;
  } else {
    // A plain click removes the marks of this list only. With none left, m_chosen falls back to
    // the selected row.
    for (std::int32_t n = 1; n <= count; ++n)
      if (TFleet_Transfer_Row* row = row_at(n)) row->Marked = false;
  }
  // Set after every left click, Shift and Ctrl clicks included, so the next range starts from
  // here.
  anchor = item;
}

void TDC_Dlg_Fleet_Transfer::List_Double_Clicked(bool to_list) {
  Update_Action_Buttons();
  // A double click stands for a button: in the From list it puts vehicles in, in the To list it
  // does what button 3 does for the selected row. That takes a vehicle out or disbands a fleet;
  // for a task force the button is disabled and nothing happens.
  const std::int32_t button = to_list ? 3 : 1;
  if (f_actions[std::size_t(button)]->f_enabled) Action_Button_Clicked(button);
}

// The marked rows of the list, or its selected row when none is marked.
std::vector<std::int32_t> TDC_Dlg_Fleet_Transfer::m_chosen(bool to_list) const {
  const TDC_List& list = to_list ? *f_to : *f_from;
  // Marked headings count too and give id 0, so callers must skip ids that aren't positive. A
  // marked fleet heading and a marked vehicle 12 give {0, 12}. Any mark at all, even on a heading
  // alone, keeps the selected row from being used.
  std::vector<std::int32_t> marked;
  for (std::int32_t n = 1; n <= list.Get_Item_Count(); ++n)
    if (const TFleet_Transfer_Row* row = Row_Of(to_list, n); row && row->Marked)
      marked.push_back(row->Object);
  if (!marked.empty()) return marked;
  const TFleet_Transfer_Row* selected = Row_Of(to_list, list.Get_Selected_Index());
  return selected ? std::vector<std::int32_t>{selected->Object} : std::vector<std::int32_t>{};
}

// ==== Actions ====

void TDC_Dlg_Fleet_Transfer::m_assign(bool to_list, std::int32_t fleet, std::int32_t group) {
  // The ids are gathered once, before the first vehicle changes fleet, and the lists are rebuilt
  // only after the last. Fleet 0 with group 0 takes the vehicles out of their fleets.
  for (std::int32_t id : m_chosen(to_list))
    if (TSpace_Object* object = id > 0 ? Space_Object_List->Get_Object_By_ID(id) : nullptr)
      object->Set_Fleet(std::uint16_t(fleet), std::uint16_t(group), true, true, false);
  Load_Lists();
}

void TDC_Dlg_Fleet_Transfer::m_set_role(std::uint8_t role) {
  for (std::int32_t id : m_chosen(true))
    if (TSpace_Object* object = id > 0 ? Space_Object_List->Get_Object_By_ID(id) : nullptr) {
      object->Set_Fleet_Flag(role);
      object->Changed = 1;
    }
  // Roles don't change where a vehicle is listed, so the details are enough and the marks stay for
  // a further action.
  Load_Row_Details();
}

void TDC_Dlg_Fleet_Transfer::m_remove_fleet_ships(std::int32_t fleet, std::int32_t group) {
  // Goes through a copy of the rows, so the loop doesn't depend on f_rows staying unchanged. Group
  // 0 means the whole fleet; any other number limits it to that task force. Marks play no part
  // here.
  for (const TFleet_Transfer_Row& row : std::vector<TFleet_Transfer_Row>(f_rows))
    if (row.Kind == Vehicle_Row && row.Fleet == fleet && (group == 0 || row.Group == group))
      if (TSpace_Object* object = Space_Object_List->Get_Object_By_ID(row.Object))
        object->Set_Fleet(0, 0, true, true, false);
  Load_Lists();
}

// Vehicles put in under a fleet row join its first task force in use, which
// is put in use first when the fleet has none, so they are always listed.
void TDC_Dlg_Fleet_Transfer::Action_Button_Clicked(std::int32_t button) {
  const TFleet_Transfer_Row* selected = Row_Of(true, f_to->Get_Selected_Index());
  const TFleet_Transfer_Row* from = Row_Of(false, f_from->Get_Selected_Index());
  // Buttons 1 and 2 are handled before the split by row kind, since they act on the From list and
  // need the To row only as a target. A vehicle row is a valid target too: the newcomers join its
  // fleet and its task force.
  if ((button == 1 || button == 2) && from && from->Object > 0 && selected &&
      selected->Kind != Spacer_Row) {
    std::int32_t group = selected->Group;
    // Only a fleet heading has group 0 here. If the search ends at Fleet_Group_Count and that
    // entry is unused, there was no task force in use, and a new one is added to take the
    // vehicles.
    if (group == 0)
      if (TFleet* fleet = m_fleet(selected->Fleet)) {
        group = fleet->Find_Used_Group(Fleet_Group_Count, true, false);
        if (group == Fleet_Group_Count && fleet->Groups[std::size_t(group)].Used == 0)
          group = fleet->Add_Group();
      }
    // Button 2 puts in everything: it marks every vehicle outside a fleet and unmarks all other
    // rows, and m_assign then takes the marked From rows as usual.
    if (button == 2)
      for (TFleet_Transfer_Row& row : f_rows)
        row.Marked = row.Kind == Vehicle_Row && row.Fleet == 0;
    m_assign(false, selected->Fleet, group);
    return;
  }
  // A copy, because the actions below rebuild f_rows and a pointer into it would dangle while they
  // still read the row. With nothing selected the default row has Kind 0, the same as a spacer,
  // and only button 5 does anything.
  const TFleet_Transfer_Row row = selected ? *selected : TFleet_Transfer_Row{};
  if (row.Kind == Fleet_Row)
    m_fleet_action(button, row);
  else if (row.Kind == Group_Row)
    m_group_action(button, row);
  else if (row.Kind == Vehicle_Row)
    m_vehicle_action(button, row);
  else if (button == 5)
    m_create_fleet();
}

void TDC_Dlg_Fleet_Transfer::m_fleet_action(std::int32_t button, const TFleet_Transfer_Row& row) {
  TFleet* fleet = m_fleet(row.Fleet);
  switch (button) {
    case 3:
      m_disband_fleet(row.Fleet);
      break;
    case 4:
      m_remove_fleet_ships(row.Fleet, 0);
      break;
    case 5:
      m_create_fleet();
      break;
    // Buttons 6 and 7 become modes 1 and 2, the fleet's first and second formation. Group 0 tells
    // m_choose_formation that the whole fleet is meant.
    case 6:
    case 7:
      m_choose_formation(row.Fleet, 0, button - 5);
      break;
    case 9:
      if (fleet) fleet->Add_Group();
      Load_Lists();
      break;
    case 11:
      m_rename(row.Fleet, 0);
      break;
    default:
      break;
  }
}

void TDC_Dlg_Fleet_Transfer::m_group_action(std::int32_t button, const TFleet_Transfer_Row& row) {
  switch (button) {
    case 4:
      m_remove_fleet_ships(row.Fleet, row.Group);
      break;
    case 5:
      m_create_fleet();
      break;
    case 6:
    case 7:
      m_choose_formation(row.Fleet, row.Group, button - 5);
      // Buttons 8 and 9 become modes 1 and 2, which here choose the task force's first or second
      // strategy.
      break;
    case 8:
    case 9:
      m_choose_strategy(row.Fleet, row.Group, button - 7);
      break;
    case 10:
      m_delete_group(row.Fleet, row.Group);
      break;
    case 11:
      m_rename(row.Fleet, row.Group);
      break;
    default:
      break;
  }
}

void TDC_Dlg_Fleet_Transfer::m_vehicle_action(std::int32_t button, const TFleet_Transfer_Row& row) {
  TFleet* fleet = m_fleet(row.Fleet);
  switch (button) {
    case 3:
      // Takes out all marked To vehicles, or the selected one when nothing is marked.
      m_assign(true, 0, 0);
      break;
    case 5:
      m_create_fleet();
      break;
    // Buttons 6, 7 and 8 give roles 1, 2 and 3 to all chosen vehicles.
    case 6:
    case 7:
    case 8:
      m_set_role(std::uint8_t(button - 5));
      break;
    // Both buttons move the chosen vehicles to another task force of the selected row's fleet.
    // They search from that row's group with opposite flags. Marked vehicles of other fleets go to
    // this fleet as well, since m_assign gives all of them one target.
    case 9:
    case 10:
      if (fleet)
        m_assign(true, row.Fleet, fleet->Find_Used_Group(row.Group, button == 10, button == 9));
      break;
    case 11:
      // Works on the selected row alone, whatever is marked, since a task force has one leader.
      // Rows stay as they are and only the role texts are refreshed.
      if (fleet && Space_Object_List->Get_Object_By_ID(row.Object))
        fleet->Set_Group_Leader(row.Group, row.Object);
      Load_Row_Details();
      break;
    default:
      break;
  }
}

void TDC_Dlg_Fleet_Transfer::m_create_fleet() {
  TEmpire* empire = m_empire();
  if (!empire) return;
  TFleet fleet(*empire);
  // The new fleet is set up at the dialog's own place, which m_add_fleet_rows requires before it
  // lists a fleet.
  fleet.Init_New_Fleet("", f_system, f_sector, 0, empire->Get_Fleets().Fleets_Made);
  const int id = empire->Get_Fleets().Add_Fleet(fleet, true);
  // Remembered so that the destructor can disband the fleet if it is still empty when the dialog
  // closes.
  f_created.Add(id);
  Load_Lists();
  // Load_Lists has put the old selection back, so the new fleet's heading is now looked up and
  // selected, ready to receive vehicles.
  for (std::int32_t item = f_to->Get_Item_Count(); item >= 1; --item)
    if (const TFleet_Transfer_Row* row = Row_Of(true, item);
        row && row->Kind == Fleet_Row && row->Fleet == id) {
      f_to->Set_Selected_Index(item);
      break;
    }
  // Needed a second time, because the captions set during Load_Lists belonged to the earlier
  // selection.
  Update_Action_Buttons();
}

void TDC_Dlg_Fleet_Transfer::m_disband_fleet(std::int32_t fleet_id) {
  // The listed vehicles are released before the fleet is disbanded, and the lists are rebuilt
  // once, after both steps, so the vehicles then appear in the From list.
  for (const TFleet_Transfer_Row& row : std::vector<TFleet_Transfer_Row>(f_rows))
    if (row.Kind == Vehicle_Row && row.Fleet == fleet_id)
      if (TSpace_Object* object = Space_Object_List->Get_Object_By_ID(row.Object))
        object->Set_Fleet(0, 0, true, true, false);
  if (TFleet* fleet = m_fleet(fleet_id)) fleet->Disband();
  Load_Lists();
}

void TDC_Dlg_Fleet_Transfer::m_delete_group(std::int32_t fleet_id, std::int32_t group) {
  // Empties the task force before removing it. The lists are already rebuilt inside this call, but
  // the heading is still there, hence the second Load_Lists after Remove_Group.
  m_remove_fleet_ships(fleet_id, group);
  if (TFleet* fleet = m_fleet(fleet_id)) fleet->Remove_Group(group);
  Load_Lists();
}

// ==== Names ====

void TDC_Dlg_Fleet_Transfer::m_rename(std::int32_t fleet_id, std::int32_t group) {
  const TFleet* fleet = m_fleet(fleet_id);
  // One name box at a time: while one is open, a further request is dropped and the pending choice
  // stays as it was.
  if (!fleet || f_message) return;
  // The answer comes later, through Kill_Child_Control, so what it is for and whom it concerns is
  // kept here as ids. m_message_closed looks the fleet up again and does nothing if it is gone by
  // then.
  f_pending = group > 0 ? Choice_Group_Name : Choice_Fleet_Name;
  f_chosen_fleet = fleet_id;
  f_chosen_group = group;
  f_message = std::make_unique<TDC_Dlg_Message>(f_direct_x, f_main_form);
  f_message->Setup_Message(Transfer_Text(group > 0 ? 17 : 13), Transfer_Text(group > 0 ? 44 : 46),
                           Transfer_Text(group > 0 ? 45 : 47),
                           group > 0 ? fleet->Get_Group_Name(group) : fleet->Name, 4, 1, 0, 0,
                           false, nullptr, nullptr);
  f_message->Set_Name_Centered(Message_Name, true);
  f_message->Set_Layer(1);
  f_message->Set_Visible(true);
  Add_Child_Control(f_message.get());
}

// Child windows report their closing here by name. This is where an answer is taken up and the
// owning pointer released, which also allows the next window of that kind to open. The pointer
// tests make a repeated call harmless.
void TDC_Dlg_Fleet_Transfer::Kill_Child_Control(const std::string& name) {
  if (name == Message_Name && f_message) m_message_closed();
  if (name == Selection_Name && f_selection) m_selection_closed();
  if (name == Report_Name && f_report) {
    f_report->Set_Visible(false);
    f_report.reset();
  }
}

// A fleet's report or a vehicle's; other rows have none.
void TDC_Dlg_Fleet_Transfer::m_open_report(const TFleet_Transfer_Row& row) {
  // Only one report is open at a time; a right click while it is shown does nothing.
  if (f_report) return;
  TReport_Request request;
  request.Viewing_Empire = f_empire;
  request.Flag = f_report_flag ? 1 : 0;
  if (const TFleet* fleet = row.Kind == Fleet_Row ? m_fleet(row.Fleet) : nullptr) {
    request.Report_Kind = 29;
    request.Owning_Empire = f_empire;
    request.Object_Id = row.Fleet;
    request.Value_1 = fleet->System;
    request.Value_2 = fleet->Location;
  } else if (const TSpace_Object* object = row.Kind == Vehicle_Row && Space_Object_List
                                               ? Space_Object_List->Get_Object_By_ID(row.Object)
                                               : nullptr) {
    request.Report_Kind = 19;
    request.Owning_Empire = object->Get_Owner_Empire();
    request.Object_Id = object->Id;
    request.Value_1 = object->System;
    request.Value_2 = object->Sector;
  } else {
    // Task forces, spacers, and rows whose fleet or object can't be found leave before a frame is
    // made.
    return;
  }
  f_report = std::make_unique<TDC_Dlg_Report_Frame>(f_direct_x, this, f_main_form);
  f_report->Set_Name_Centered(Report_Name, true);
  f_report->Set_Layer(1);
  f_report->Show_Report(request);
  f_report->Set_Visible(true);
  Add_Child_Control(f_report.get());
}

// Any name is taken, the empty one too.
void TDC_Dlg_Fleet_Transfer::m_message_closed() {
  f_message->Set_Visible(false);
  // Result and text are copied out before the box is destroyed in the reset below.
  const bool ok = f_message->Get_Result_Value() != 0;
  const std::string text = f_message->Get_Edit_Text();
  f_message.reset();
  TFleet* fleet = m_fleet(f_chosen_fleet);
  if (!ok || !fleet) return;
  if (f_pending == Choice_Fleet_Name) fleet->Name = text;
  if (f_pending == Choice_Group_Name) fleet->Set_Group_Name(f_chosen_group, text);
  Load_Row_Details();
}

// ==== Strategies and formations ====

void TDC_Dlg_Fleet_Transfer::m_choose_strategy(std::int32_t fleet, std::int32_t group, int mode) {
  TEmpire* empire = m_empire();
  if (!empire || fleet == 0 || group == 0) return;
  std::vector<std::string> names;
  const TEmpire_Stratagem_List& stratagems = empire->Get_Stratagems();
  // Names are gathered in stratagem order from 1, so a name's position in the list leads back to
  // its stratagem in m_selection_closed.
  for (int n = 1; n <= stratagems.Get_Count(); ++n)
    names.push_back(stratagems.Get_Stratagem(n)->Name);
  f_pending = mode == 1 ? Choice_First_Strategy : Choice_Second_Strategy;
  f_chosen_fleet = fleet;
  f_chosen_group = group;
  m_open_selection(41, names);
}

void TDC_Dlg_Fleet_Transfer::m_choose_formation(std::int32_t fleet, std::int32_t group, int mode) {
  if (fleet == 0) return;
  std::vector<std::string> names;
  // Formation N is at index N; index 0 stays empty.
  const auto& formations = group > 0 ? Task_Force_Formations : Fleet_Formations;
  for (std::size_t n = 1; n < formations.size(); ++n)
    names.push_back(formations[n] ? formations[n]->Name : std::string());
  f_pending = group > 0
                  ? (mode == 1 ? Choice_First_Group_Formation : Choice_Second_Group_Formation)
                  : (mode == 1 ? Choice_First_Fleet_Formation : Choice_Second_Fleet_Formation);
  f_chosen_fleet = fleet;
  f_chosen_group = group;
  m_open_selection(group > 0 ? 42 : 43, names);
}

void TDC_Dlg_Fleet_Transfer::m_open_selection(int title, const std::vector<std::string>& names) {
  if (f_selection) return;
  // The offered names are kept because the selection list gives back a name, not a position;
  // m_selection_closed searches them for the number.
  f_offered = names;
  f_selection = std::make_unique<TDC_Dlg_Selection_List>(f_direct_x, f_main_form);
  f_selection->Set_Name_Centered(Selection_Name, true);
  f_selection->Setup_Selection(Transfer_Text(title), f_offered, 0);
  f_selection->Set_Layer(1);
  f_selection->Set_Visible(true);
  Add_Child_Control(f_selection.get());
}

// The chosen name counts by its last match, letter case ignored; the value
// is the stratagem's id or the formation's number.
void TDC_Dlg_Fleet_Transfer::m_selection_closed() {
  f_selection->Set_Visible(false);
  bool ok = false;
  std::string name;
  f_selection->Get_Selection(ok, name);
  f_selection.reset();
  if (!ok) return;
  // Positions count from 1, so 0 can mean no match. There is no break, which makes the last equal
  // name win: with the same name at 2 and 5, the match is 5.
  std::size_t match = 0;
  for (std::size_t n = 1; n <= f_offered.size(); ++n)
    if (Compare_Text_No_Case(f_offered[n - 1], name) == 0) match = n;
  if (match == 0) return;
  std::uint16_t value = std::uint16_t(match);
  if (f_pending == Choice_First_Strategy || f_pending == Choice_Second_Strategy) {
    TEmpire* empire = m_empire();
    if (!empire) return;
    // For a strategy the position only finds the stratagem, and its Id is what gets stored. For a
    // formation the position itself is the value.
    value = empire->Get_Stratagems().Get_Stratagem(int(match))->Id;
  }
  m_apply_choice(value);
}

// To the chosen fleet and task force, or to those of every marked To row.
void TDC_Dlg_Fleet_Transfer::m_apply_choice(std::uint16_t value) {
  std::vector<std::pair<std::int32_t, std::int32_t>> targets;
  // From rows and spacers have Fleet 0 and drop out. Any marked To row replaces the remembered
  // target entirely. Two marked vehicles of one task force give the same target twice, which
  // merely sets the same value again.
  for (const TFleet_Transfer_Row& row : f_rows)
    if (row.Marked && row.Fleet > 0) targets.push_back({row.Fleet, row.Group});
  if (targets.empty()) targets.push_back({f_chosen_fleet, f_chosen_group});
  const bool strategy = f_pending == Choice_First_Strategy || f_pending == Choice_Second_Strategy;
  const bool fleet_formation = f_pending >= Choice_First_Fleet_Formation;
  // The choices run in pairs from 3, first and then second. Choice 5 gives (5 - 3) % 2 + 1 = 1 and
  // choice 8 gives (8 - 3) % 2 + 1 = 2. New choices must keep this order, and the fleet formations
  // must stay last for the test above.
  const int mode = (f_pending - Choice_First_Strategy) % 2 + 1;
  for (const auto& [fleet_id, group] : targets) {
    TFleet* fleet = m_fleet(fleet_id);
    if (!fleet) continue;
    if (fleet_formation)
      (mode == 1 ? fleet->Fleet_Formation_1 : fleet->Fleet_Formation_2) = value;
    else if (group > 0 && strategy)
      fleet->Set_Group_Strategy(group, value, mode);
    else if (group > 0)
      fleet->Set_Group_Formation(group, value, mode);
  }
  Load_Row_Details();
}
