// The design name chooser: the current empire's design names under a header
// bar, the name edit box and the two buttons.
#include "ui/windows/management/DC_Dlg_Select_Vehicle_Name.h"

#include <vector>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Path_Settings.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "media/Display_Fonts.h"
#include "media/XDX_Surfaces.h"
#include "rules/Datafile_Main_Strings.h"
#include "ui/toolkit/DC_EditText.h"
#include "ui/toolkit/DC_Header_Bar.h"
#include "ui/toolkit/DC_List.h"
#include "ui/windows/management/Name_Chooser.h"

namespace {

std::string Select_Name_Text(int entry) {
  return Main_Strings_Text(Sec::DC_Dlg_Select_Vehicle_Name, entry);
}

// The constructor and Position_Children both read this one table, so the controls are created and
// later moved with the same offsets.
constexpr TName_Chooser_Layout Vehicle_Name_Layout{
    {TDC_Dlg_Select_Vehicle_Name::Header_Bar_Name, 21, 42, 494, 25},
    {TDC_Dlg_Select_Vehicle_Name::List_Name, 25, 70, 487, 380},
    TDC_Dlg_Select_Vehicle_Name::Edit_Box_Name,
    TDC_Dlg_Select_Vehicle_Name::Cancel_Button_Name,
    TDC_Dlg_Select_Vehicle_Name::Accept_Button_Name};

}  // namespace

TDC_Dlg_Select_Vehicle_Name::TDC_Dlg_Select_Vehicle_Name(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Dlg_Base(direct_x, main_form, Width, Height,
                   "TDC_Dlg_Select_Vehicle_Name_f_dds_Background", true) {
  Load_Background(Path_Settings ? Path_Settings->Get_Dlg_Select_List_Bitmap() : "");
  Set_Drag_Area(45, 0, 182, 26);
  Set_Dialog_Title(Select_Name_Text(1));
  f_cancel_button = Make_Caption_Button(Sec::DC_Dlg_Select_Vehicle_Name, 2, 0);
  f_accept_button = Make_Caption_Button(Sec::DC_Dlg_Select_Vehicle_Name, 3, 0);
  f_header_bar =
      Make_Names_Header(*this, Vehicle_Name_Layout.Header, 2, Select_Name_Text(9), Help_Group, 12);
  // Both callbacks write to the edit box, which is created only below; they look it up when they
  // run, so no row may be chosen before that. The first only copies the row's text, the second
  // copies it and closes the dialog as accepted.
  f_list = Make_Names_List(
      *this, Vehicle_Name_Layout.List, Help_Group, 12,
      [this](const std::string& text) { f_edit_box->Set_Text(text); },
      [this](const std::string& text) {
        f_edit_box->Set_Text(text);
        m_close(true);
      });
  f_edit_box = Make_Name_Edit(*this, Edit_Box_Name, Help_Group, 13);
  Position_Children();
  Load_List();
}

TDC_Dlg_Select_Vehicle_Name::~TDC_Dlg_Select_Vehicle_Name() = default;

// The list is cleared before any check, so each early return leaves it empty instead of showing
// old names.
void TDC_Dlg_Select_Vehicle_Name::Load_List() {
  f_list->Clear_Items();
  // Empire numbers count from 1, so 0 and numbers above the count are refused before the lookup.
  if (!Empire_List || Current_Empire_Number < 1 || Current_Empire_Number > Empire_List->Count())
    return;
  const std::string path = Empire_List->Get_Empire(Current_Empire_Number)
                               ->Get_Empire_Data()
                               .Get_Design_Names_File(File_Name_Full);
  std::vector<std::string> lines;
  if (path.empty() || !File_Exists(path) || !Read_Text_Lines(path, lines)) return;
  // No line is filtered or compared here, so a name that is returned twice by the reader gets two
  // rows.
  for (const std::string& line : lines) f_list->Add_Item(line, std::string(), 0);
  if (f_list->Get_Item_Count() > 0) f_list->Sort_Items();
  // Leaves no row chosen after loading, so the name comes from what the player types or picks.
  f_list->Clear_Selection();
}

// The name is taken from the edit box and not from the list, so a typed name that is in no row is
// returned too. Text of blanks alone gives accepted with an empty name, so the caller has to look
// at both values.
void TDC_Dlg_Select_Vehicle_Name::Get_Name(bool& accepted, std::string& name) const {
  accepted = f_accepted;
  name = f_accepted ? Trim_Text(f_edit_box->f_text) : std::string();
}

// Both ways of closing end here. The dialog object must outlive the kill request until Get_Name
// has been called, because the name is still held in its edit box.
void TDC_Dlg_Select_Vehicle_Name::m_close(bool accepted) {
  f_accepted = accepted;
  Set_Kill_Object(true);
}

void TDC_Dlg_Select_Vehicle_Name::Button_Clicked(const std::string& name) {
  if (Compare_Text_No_Case(name, Cancel_Button_Name) == 0) m_close(false);
  if (Compare_Text_No_Case(name, Accept_Button_Name) == 0) m_close(true);
}

// Key 27 is Escape and counts as a cancel; other keys are reported as not handled.
bool TDC_Dlg_Select_Vehicle_Name::Handle_Key_Down(std::uint16_t& key, std::uint8_t) {
  if (key != 27) return false;
  m_close(false);
  return true;
}

void TDC_Dlg_Select_Vehicle_Name::Position_Children() {
  Position_Name_Chooser(*this,
                        {f_header_bar.get(), f_list.get(), f_edit_box.get(), f_cancel_button.get(),
                         f_accept_button.get()},
                        Vehicle_Name_Layout);
}

// The offsets are added to the dialog's current corner, so the label follows when the dialog is
// moved.
void TDC_Dlg_Select_Vehicle_Name::Draw_Texts(TXDirectDrawBasicSurface& canvas) {
  Fonts_Set_Main_Font(&canvas, Label_Font);
  Fonts_Draw_Text(&canvas, f_left + 55, f_top + 458, Select_Name_Text(10));
}
