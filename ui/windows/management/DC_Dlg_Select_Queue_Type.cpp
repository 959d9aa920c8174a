// The queue type name dialog: the header bar over the current player's
// queue type names, the name edit box, the two buttons and the answer.
#include "ui/windows/management/DC_Dlg_Select_Queue_Type.h"

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Path_Settings.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_ConstructionQueues.h"
#include "media/Display_Fonts.h"
#include "media/XDX_Surfaces.h"
#include "rules/Datafile_Main_Strings.h"
#include "ui/toolkit/DC_EditText.h"
#include "ui/toolkit/DC_Header_Bar.h"
#include "ui/toolkit/DC_List.h"
#include "ui/windows/management/Name_Chooser.h"

namespace {

constexpr int Help_Group = 110;
// First argument of both buttons' Set_Help_Info calls.
constexpr std::int32_t Help_Kind = 1;

std::string Select_Queue_Type_Text(int entry) {
  return Main_Strings_Text(Sec::DC_Dlg_Select_Queue_Type, entry);
}

// There is no planet panel above, so the header starts at 42 and the list is taller than in the
// colony type dialog. The list still ends at 70 + 380 = 450, above the label drawn at 458.
constexpr TName_Chooser_Layout Queue_Type_Layout{
    {TDC_Dlg_Select_Queue_Type::Header_Bar_Name, 21, 42, 494, 25},
    {TDC_Dlg_Select_Queue_Type::List_Name, 25, 70, 487, 380},
    TDC_Dlg_Select_Queue_Type::Edit_Box_Name,
    TDC_Dlg_Select_Queue_Type::Cancel_Button_Name,
    TDC_Dlg_Select_Queue_Type::Accept_Button_Name};

}  // namespace

// The dialog is ready once constructed, as it needs no Setup call. Help entries in the group are
// 88 for the header and the list, 89 for the edit box, 90 for cancel and 91 for accept.
TDC_Dlg_Select_Queue_Type::TDC_Dlg_Select_Queue_Type(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Dlg_Base(direct_x, main_form, Width, Height, "TDC_Dlg_Select_Queue_Type_f_dds_Background",
                   true) {
  Load_Background(Path_Settings ? Path_Settings->Get_Dlg_Select_List_Bitmap() : "");
  Set_Drag_Area(45, 0, 182, 26);
  Set_Dialog_Title(Select_Queue_Type_Text(1));
  f_cancel_button = Make_Caption_Button(Sec::DC_Dlg_Select_Queue_Type, 2, 0);
  f_cancel_button->Set_Help_Info(Help_Kind, Help_Group, 90, std::string(), 0);
  f_accept_button = Make_Caption_Button(Sec::DC_Dlg_Select_Queue_Type, 3, 0);
  f_accept_button->Set_Help_Info(Help_Kind, Help_Group, 91, std::string(), 0);
  f_header_bar = Make_Names_Header(*this, Queue_Type_Layout.Header, 0, Select_Queue_Type_Text(9),
                                   Help_Group, 88);
  f_list = Make_Names_List(
      *this, Queue_Type_Layout.List, Help_Group, 88,
      [this](const std::string&) { Name_Selected(); },
      [this](const std::string&) { Name_Double_Clicked(); });
  f_edit_box = Make_Name_Edit(*this, Edit_Box_Name, Help_Group, 89);
  // All five controls must exist by now, since their pointers are handed over for placing.
  Position_Children();
  Load_Names();
}

// Kept out of the header, where the control types are incomplete and unique_ptr could not delete
// them.
TDC_Dlg_Select_Queue_Type::~TDC_Dlg_Select_Queue_Type() = default;

// The name is taken from the edit box at the time of the call, so the opener must ask before it
// destroys the dialog.
void TDC_Dlg_Select_Queue_Type::Get_Result(bool& accepted, std::string& name) const {
  accepted = f_accepted;
  name = f_accepted ? Trim_Text(f_edit_box->f_text) : std::string();
}

void TDC_Dlg_Select_Queue_Type::Load_Names() {
  f_list->Clear_Items();
  // With no empire list, or a current player number outside 1 to Count(), the cleared list stays
  // empty instead of reading a missing empire.
  if (!Empire_List || Current_Empire_Number < 1 || Current_Empire_Number > Empire_List->Count())
    return;
  Add_Type_Names(*f_list, Empire_List->Get_Empire(Current_Empire_Number)->Get_Queue_Types());
}

void TDC_Dlg_Select_Queue_Type::Name_Selected() {
  f_edit_box->Set_Text(f_list->Get_Selected_Text());
}

// Does not copy the row's name itself. The answer is what the edit box holds, which Name_Selected
// fills when a row is picked.
void TDC_Dlg_Select_Queue_Type::Name_Double_Clicked() {
  f_accepted = true;
  Set_Kill_Object(true);
}

// The names must match exactly, including case. Any other control's name leaves the dialog open
// and the answer unchanged.
void TDC_Dlg_Select_Queue_Type::Button_Clicked(const std::string& name) {
  if (name != Cancel_Button_Name && name != Accept_Button_Name) return;
  f_accepted = name == Accept_Button_Name;
  Set_Kill_Object(true);
}

bool TDC_Dlg_Select_Queue_Type::Handle_Key_Down(std::uint16_t& key, std::uint8_t) {
  // Only Escape (27) is taken here, as a cancel. Enter returns false like the other keys, so
  // accepting takes the button or a double click.
  if (key != 27) return false;
  Button_Clicked(Cancel_Button_Name);
  return true;
}

// Recomputes the places from the layout the constructor used, so a change to Queue_Type_Layout
// covers both.
void TDC_Dlg_Select_Queue_Type::Position_Children() {
  Position_Name_Chooser(*this,
                        {f_header_bar.get(), f_list.get(), f_edit_box.get(), f_cancel_button.get(),
                         f_accept_button.get()},
                        Queue_Type_Layout);
}

void TDC_Dlg_Select_Queue_Type::Draw_Texts(TXDirectDrawBasicSurface& canvas) {
  Fonts_Set_Main_Font(&canvas, Label_Font);
  Fonts_Draw_Text(&canvas, f_left + 55, f_top + 458, Select_Queue_Type_Text(10));
}
