// The warp transit order dialog: the fleet's members by transit number, the
// moves that exchange or share numbers, and the rows' pictures and names.
#include "ui/windows/management/DC_Dlg_Change_Warp_Transit_Order.h"

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Lists_LongIntList.h"
#include "core/Path_Settings.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Fleet.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "media/XDX_DirectX.h"
#include "media/XDX_DrawSurface.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "ui/toolkit/DC_List.h"

namespace {

// Move buttons 1..6: places and captions (0 none).
struct TTransit_Move_Button {
  // Offsets from the dialog's top left corner.
  std::int32_t X, Y;
  int Caption;
};
// Entry 0 is a filler so that the index equals the button number. Button 6 has no caption, and the
// constructor disables such a button.
constexpr TTransit_Move_Button Transit_Moves[7] = {{0, 0, 0},     {32, 427, 2},  {32, 461, 3},
                                                   {167, 427, 4}, {167, 461, 5}, {302, 427, 6},
                                                   {302, 461, 0}};

// Gives null for ids of 0 or below and when there is no object list, so callers need only the one
// null test.
TSpace_Object* Transit_Object(std::int32_t id) {
  return id > 0 && Space_Object_List ? Space_Object_List->Get_Object_By_ID(id) : nullptr;
}

// Looks only among the current player's fleets. Fleet 0, a player number outside the empire list
// and a fleet number not in use all give null.
TFleet* Transit_Fleet(std::int32_t id) {
  if (id == 0 || !Empire_List || Current_Empire_Number < 1 ||
      Current_Empire_Number > Empire_List->Count())
    return nullptr;
  TEmpire_Fleet_List& fleets = Empire_List->Get_Empire(Current_Empire_Number)->Get_Fleets();
  return fleets.Is_Fleet_In_Use(id) ? fleets.Get_Fleet(id) : nullptr;
}

// Rows carry their numbers as text. Text that is not a number becomes 0, which Transit_Object
// turns into null.
std::int32_t Transit_Number(const std::string& text) {
  return Try_Text_To_Int(text).value_or(0);
}

}  // namespace

TDC_Dlg_Change_Warp_Transit_Order::TDC_Dlg_Change_Warp_Transit_Order(TXDirectX* direct_x,
                                                                     THost_Form* main_form)
    : TDC_Dlg_Base(direct_x, main_form, Width, Height,
                   "TDC_Dlg_Change_Warp_Transit_Order_f_dds_Background", true) {
  if (Display_Object) Display_Object->Load_Buttons_Long_Blue_Bitmap();
  Load_Background(Path_Settings ? Path_Settings->Get_Change_Order_Dialog_Bitmap() : "");
  Set_Drag_Area(23, 0, 189, 26);
  f_title_centre_x = 114;
  Set_Dialog_Title(Main_Strings_Text(Sec::DC_Dlg_Change_Warp_Transit_Order, 9));
  f_close_button = Make_Caption_Button(Sec::DC_Dlg_Change_Warp_Transit_Order, 1, 0);
  for (int i = 1; i <= 6; ++i) {
    auto& button = f_move_buttons[i];
    button = std::make_unique<TDC_Text_Button>(direct_x, main_form);
    button->Set_Style(Move_Button_Style);
    button->Set_Image_Index(1);
    if (Transit_Moves[i].Caption)
      button->Set_Caption(
          Main_Strings_Text(Sec::DC_Dlg_Change_Warp_Transit_Order, Transit_Moves[i].Caption));
    // The button number is captured by value because the loop variable is gone by the time of a
    // click.
    button->f_on_click = [this, i](const std::string&, std::int32_t, std::uint8_t) {
      Move_Button_Clicked(i);
    };
    button->Set_Enabled(Transit_Moves[i].Caption != 0);
    button->Set_Visible(true);
    Add_Child_Control(button.get());
  }
  f_list = std::make_unique<TDC_List>(direct_x, main_form);
  f_list->f_transparent = true;
  // A row's text is an object id and its key a transit number, neither of them fit to show as a
  // name, so the drawing is handed to Draw_Row.
  f_list->f_on_draw_item = [this](const std::string&, std::int32_t, std::int32_t x, std::int32_t y,
                                  std::int32_t, std::int32_t, bool selected,
                                  const std::string& text, const std::string& key,
                                  bool) { Draw_Row(text, key, selected, x, y); };
  f_list->Set_Visible(true);
  Add_Child_Control(f_list.get());
  // Comes last because it skips controls that do not exist yet; it gives them their names and
  // places.
  Position_Children();
}

TDC_Dlg_Change_Warp_Transit_Order::~TDC_Dlg_Change_Warp_Transit_Order() {
  if (Display_Object) Display_Object->Free_Buttons_Long_Blue_Bitmap();
}

std::string TDC_Dlg_Change_Warp_Transit_Order::Move_Button_Name(int i) {
  return "TDC_Dlg_Change_Warp_Transit_Order.Move Button " + std::to_string(i);
}

// Until this is called the fleet number is 0 and the list has no rows.
void TDC_Dlg_Change_Warp_Transit_Order::Set_Fleet(std::int32_t fleet_id) {
  f_fleet = std::uint16_t(fleet_id);
  Load_List();
}

// Sorts by scanning: for each number from 1 upward it adds the members that hold it. Members 7, 9
// and 12 with numbers 2, 1 and 2 appear as 9, 7, 12, so members sharing a number stand together in
// member order. Numbers that nobody holds add no row, so gaps do no harm.
void TDC_Dlg_Change_Warp_Transit_Order::Load_List() {
  const std::int32_t selected = f_list->Get_Selected_Index();
  f_list->Clear_Items();
  const TFleet* fleet = Transit_Fleet(f_fleet);
  // The rows are already cleared here, so a missing fleet shows an empty list and not the previous
  // one.
  if (!fleet) return;
  TLongintList members;
  fleet->Get_Member_Ids(members, false);
  const std::int32_t next = fleet->Next_Warp_Transit_Position();
  for (std::int32_t number = 1; number <= next; ++number)
    for (std::int32_t m = 1; m <= members.Count(); ++m) {
      const TSpace_Object* object = Transit_Object(members.Get_Item(m));
      if (object && object->Get_Warp_Transit_Type() == number)
        f_list->Add_Item(Int_To_Text(object->Id), Int_To_Text(number), Row_Height);
    }
  // The selection is kept by row number, and only if that row still exists.
  if (selected > 0 && selected <= f_list->Get_Item_Count()) f_list->Set_Selected_Index(selected);
}

// The numbers change hands and the rows follow from the reload. Members between the two keep
// theirs: with numbers 1, 2, 3, sending the third to the top gives it 1 and the first 3, while the
// second stays at 2. It is an exchange, not a shift.
void TDC_Dlg_Change_Warp_Transit_Order::m_swap_with(std::int32_t a, std::int32_t k) {
  TSpace_Object* selected = Transit_Object(Transit_Number(f_list->Get_Item_Text(a)));
  TSpace_Object* other = Transit_Object(Transit_Number(f_list->Get_Item_Text(k)));
  if (selected && other) {
    // The old number must be saved before it is overwritten. The other number is read from the
    // row's key, which is valid only until Load_List rebuilds the rows.
    const std::int32_t p = selected->Get_Warp_Transit_Type();
    selected->Set_Warp_Transit_Type(Transit_Number(f_list->Get_Item_Key(k)));
    other->Set_Warp_Transit_Type(p);
  }
  Load_List();
  f_list->Set_Selected_Index(k);
}

// Buttons 1 to 4 go up, to the top, down and to the bottom, each by an exchange. At the matching
// end of the list they do nothing.
void TDC_Dlg_Change_Warp_Transit_Order::Move_Button_Clicked(int i) {
  const std::int32_t a = f_list->Get_Selected_Index(), count = f_list->Get_Item_Count();
  if (a < 1 || a > count) return;
  if (i == 1 && a > 1) m_swap_with(a, a - 1);
  if (i == 2 && a > 1) m_swap_with(a, 1);
  if (i == 3 && a < count) m_swap_with(a, a + 1);
  if (i == 4 && a < count) m_swap_with(a, count);
  // From here on only button 5 is left, and it needs a row above the selected one.
  if (i != 5 || a <= 1) return;
  TSpace_Object* selected = Transit_Object(Transit_Number(f_list->Get_Item_Text(a)));
  if (!selected || !Transit_Object(Transit_Number(f_list->Get_Item_Text(a - 1)))) return;
  // The member above keeps its number, so both now hold the same one: 1, 2, 3 with row 2 selected
  // becomes 1, 1, 3.
  selected->Set_Warp_Transit_Type(Transit_Number(f_list->Get_Item_Key(a - 1)));
  Load_List();
}

// Called for a row with the text and key that Load_List stored: the id, from which the object is
// looked up again, and the number, which is drawn as it is.
void TDC_Dlg_Change_Warp_Transit_Order::Draw_Row(const std::string& text, const std::string& key,
                                                 bool selected, std::int32_t x, std::int32_t y) {
  const TSpace_Object* object = Transit_Object(Transit_Number(text));
  // Leaving here is possible without cleanup because the canvas is not yet in use; after the text
  // is drawn its handle has to be released.
  if (!object || !Display_Object || !f_direct_x) return;
  Display_Object->Draw_Empire_Shipset_Picture(x, y, object->Get_Owner_Empire(),
                                              object->Get_Picture_Number(), true, false);
  TXDirectDrawBasicSurface& canvas = f_direct_x->RenderTarget();
  Fonts_Set_Main_Font(&canvas, Row_Font);
  if (selected) Fonts_Set_Color(&canvas, TDisplay_Object::Setting_Color_38());
  Fonts_Draw_Text(&canvas, x + 46, y + 10, object->Get_Name());
  Fonts_Draw_Text(&canvas, x + 340, y + 10, key);
  canvas.ReleaseHandle();
}

void TDC_Dlg_Change_Warp_Transit_Order::Button_Clicked(const std::string& name) {
  if (Compare_Text_No_Case(name, Close_Button_Name) == 0) Set_Kill_Object(true);
}

// Esc goes through the same path as the close button; other keys are reported as not handled.
bool TDC_Dlg_Change_Warp_Transit_Order::Handle_Key_Down(std::uint16_t& key, std::uint8_t) {
  if (key != 27) return false;
  Button_Clicked(Close_Button_Name);
  return true;
}

// Also gives the close button the name that Button_Clicked tests for. Slot 0 of the move buttons
// is never filled, so the loop starts at 1.
void TDC_Dlg_Change_Warp_Transit_Order::Position_Children() {
  if (f_close_button)
    f_close_button->Set_Name_And_Position(Close_Button_Name, f_left + 302, f_top + 526);
  for (int i = 1; i <= 6; ++i)
    if (f_move_buttons[i])
      f_move_buttons[i]->Set_Name_And_Position(Move_Button_Name(i), f_left + Transit_Moves[i].X,
                                               f_top + Transit_Moves[i].Y);
  if (f_list) f_list->Set_Name_And_Bounds(List_Name, f_left + 30, f_top + 40, 403, 381);
}
