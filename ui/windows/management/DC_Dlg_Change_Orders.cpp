// The change orders dialog: the working copy's orders as bullet rows, the
// move, delete and repeat buttons acting on the copy, and applying it to
// the vehicle or the fleet.
#include "ui/windows/management/DC_Dlg_Change_Orders.h"

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Path_Settings.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Fleet.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "media/Display_Object.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "ui/windows/management/Move_Buttons.h"

namespace {

// Move buttons 1..6: places, captions and help entries (0 none).
constexpr TMove_Button_Places Change_Orders_Moves = {
    {0, 0, 0, 0},     {32, 427, 3, 3},  {32, 461, 4, 4}, {167, 427, 5, 5},
    {167, 461, 6, 6}, {302, 427, 7, 7}, {302, 461, 0, 0}};

const std::string& Change_Orders_Text(int entry) {
  return Main_Strings_Text(Sec::DC_Dlg_Change_Orders, entry);
}

// The dialog stores ids and looks the object up when needed, so it holds no pointer that could go
// stale while it is open. Callers must expect nullptr.
TSpace_Object* Change_Orders_Object(std::int32_t id) {
  return id > 0 && Space_Object_List ? Space_Object_List->Get_Object_By_ID(id) : nullptr;
}

TFleet* Change_Orders_Fleet(std::int32_t id) {
  // The range check must come before Get_Empire, whose result is used without a null test.
  if (id == 0 || !Empire_List || Current_Empire_Number < 1 ||
      Current_Empire_Number > Empire_List->Count())
    return nullptr;
  TEmpire_Fleet_List& fleets = Empire_List->Get_Empire(Current_Empire_Number)->Get_Fleets();
  // Fleets are searched in the current empire only, and a number not in use counts as no fleet.
  return fleets.Is_Fleet_In_Use(id) ? fleets.Get_Fleet(id) : nullptr;
}

}  // namespace

TDC_Dlg_Change_Orders::TDC_Dlg_Change_Orders(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Dlg_Base(direct_x, main_form, Width, Height, "TDC_Dlg_Change_Orders_f_dds_Background",
                   true) {
  Load_Background(Path_Settings ? Path_Settings->Get_Change_Order_Dialog_Bitmap() : "");
  f_title_centre_x = 114;
  Set_Dialog_Title(Change_Orders_Text(10));
  Set_Drag_Area(23, 0, 189, 26);
  Add_Help_Area_Region(1, Help_Group, 1, std::string(), 0, 23, 0, 189, 26);
  // Loaded before the buttons are made and given back once in the destructor; the two calls must
  // stay paired.
  if (Display_Object) Display_Object->Load_Buttons_Long_Blue_Bitmap();
  // Button 1 closes the dialog and leaves the orders alone; button 2 applies the working copy.
  f_buttons[1] = Make_Caption_Button(Sec::DC_Dlg_Change_Orders, 1, 0);
  f_buttons[1]->Set_Help_Info(1, Help_Group, 9, std::string(), 0);
  f_buttons[2] = Make_Caption_Button(Sec::DC_Dlg_Change_Orders, 2, 0);
  f_buttons[2]->Set_Help_Info(1, Help_Group, 8, std::string(), 0);
  Make_Move_Buttons(*this, f_move_buttons, Change_Orders_Moves, Sec::DC_Dlg_Change_Orders,
                    Help_Group, Move_Button_Style, 1, [this](int i) { Move_Button_Clicked(i); });
  f_list = std::make_unique<TDC_Bullet_Header_List>(direct_x, main_form);
  f_list->Set_Help_Info(1, Help_Group, 2, std::string(), 0);
  f_list->f_transparent = true;
  f_list->f_wrap_text = true;
  f_list->Set_Visible(true);
  Add_Child_Control(f_list.get());
  // Comes last, when all the controls exist, because this call gives the caption buttons and the
  // list their names and places.
  Position_Children();
}

TDC_Dlg_Change_Orders::~TDC_Dlg_Change_Orders() {
  if (Display_Object) Display_Object->Free_Buttons_Long_Blue_Bitmap();
}

std::string TDC_Dlg_Change_Orders::Button_Name(int i) {
  return "TDC_Dlg_Change_Orders.Button " + std::to_string(i);
}

std::string TDC_Dlg_Change_Orders::Move_Button_Name(int i) {
  return "TDC_Dlg_Change_Orders.Move Button " + std::to_string(i);
}

void TDC_Dlg_Change_Orders::Setup(std::int32_t object_id, std::int32_t fleet_id) {
  f_working.Clear();
  // At most one of the two ids stays set, and the object wins: object 12 with fleet 3 stores 12
  // and 0, object 0 with fleet 3 stores 0 and 3.
  f_object_id = object_id > 0 ? object_id : 0;
  f_fleet_id = object_id > 0 ? 0 : std::uint16_t(fleet_id);
  if (f_object_id) {
    const TSpace_Object* object = Change_Orders_Object(f_object_id);
    if (const TOrders_List* orders = object ? object->Get_Orders() : nullptr) {
      // The dialog edits this copy; the object's own orders stay unchanged until Apply_Orders.
      f_working.Assign(*orders);
      f_owner = object->Get_Owner_Empire();
    }
  } else if (const TFleet* fleet = Change_Orders_Fleet(f_fleet_id)) {
    if (const TOrders_List* orders = fleet->Get_Orders()) f_working.Assign(*orders);
    f_owner = std::uint16_t(Current_Empire_Number);
  }
  Load_List();
}

void TDC_Dlg_Change_Orders::Load_List() {
  // Read before the rows are cleared, so that the selection can be put back after the rebuild.
  const std::int32_t selected = f_list->Get_Selected_Index();
  f_list->Clear_Items();
  for (int n = 1; n <= f_working.Get_Count(); ++n)
    f_list->Add_Top_Level_Item(f_working.Get_Order(n)->Get_Description(false, f_owner), n);
  // After deleting order 2 of 3, row 2 is selected again and shows the former third order. After
  // deleting order 3 of 3, index 3 is past the end and is not restored.
  if (selected > 0 && selected <= f_list->Get_Item_Count()) f_list->Set_Selected_Index(selected);
}

void TDC_Dlg_Change_Orders::Move_Button_Clicked(int i) {
  const std::int32_t s = f_list->Get_Selected_Index(), count = f_working.Get_Count();
  switch (i) {
    case 1:
      // Nothing happens without a selection or on the first order, which has none above it.
      if (s <= 1 || s > count) return;
      f_working.Swap_Orders(s, s - 1);
      Load_List();
      // Load_List selects the old index again, so this must follow it for the selection to travel
      // with the order: moving order 3 up leaves row 2 selected.
      f_list->Set_Selected_Index(s - 1);
      return;
    case 2:
      // The last order has none below it to change places with.
      if (s < 1 || s >= count) return;
      f_working.Swap_Orders(s, s + 1);
      Load_List();
      f_list->Set_Selected_Index(s + 1);
      return;
    case 3:
      if (s < 1) return;
      f_working.Delete_Order(s);
      break;
    case 4:
      // Empties the copy only; closing with button 1 still keeps the real orders.
      f_working.Clear();
      break;
    case 5:
      f_working.Set_Repeat(!f_working.Get_Repeat());
      break;
    default:
      return;
  }
  Load_List();
}

void TDC_Dlg_Change_Orders::Apply_Orders() {
  if (f_object_id) {
    // Looked up again by id; if the object or its order list is gone, the changes are dropped
    // without a message.
    TSpace_Object* object = Change_Orders_Object(f_object_id);
    TOrders_List* orders = object ? object->Get_Orders() : nullptr;
    if (!orders) return;
    orders->Assign(f_working);
    // Marks the object as changed along with its new orders; the fleet branch leaves the whole
    // update to Copy_Orders_From.
    object->Changed = 1;
  } else if (TFleet* fleet = Change_Orders_Fleet(f_fleet_id)) {
    fleet->Copy_Orders_From(f_working);
  }
}

// Sets f_result to 1 for closing without applying or 2 for applying, and only then asks for the
// dialog's removal. Any other name returns early and leaves the dialog open.
void TDC_Dlg_Change_Orders::Button_Clicked(const std::string& name) {
  if (Compare_Text_No_Case(name, Button_Name(1)) == 0) {
    f_result = 1;
  } else if (Compare_Text_No_Case(name, Button_Name(2)) == 0) {
    f_result = 2;
    Apply_Orders();
  } else {
    return;
  }
  Set_Kill_Object(true);
}

bool TDC_Dlg_Change_Orders::Handle_Key_Down(std::uint16_t& key, std::uint8_t) {
  // Key 27 is Escape and acts as button 1, so it discards the edits.
  if (key != 27) return false;
  Button_Clicked(Button_Name(1));
  return true;
}

void TDC_Dlg_Change_Orders::Position_Children() {
  // The name given here is the one Button_Clicked compares with, so it must come from Button_Name.
  // The null tests allow a call before the controls are made.
  if (f_buttons[1]) f_buttons[1]->Set_Name_And_Position(Button_Name(1), f_left + 350, f_top + 526);
  if (f_buttons[2]) f_buttons[2]->Set_Name_And_Position(Button_Name(2), f_left + 248, f_top + 526);
  Position_Move_Buttons(*this, f_move_buttons, Change_Orders_Moves, Move_Button_Name);
  if (f_list) f_list->Set_Name_And_Bounds(List_Name, f_left + 30, f_top + 40, 403, 381);
}
