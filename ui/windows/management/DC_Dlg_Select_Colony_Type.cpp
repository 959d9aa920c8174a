// The colony type dialog: the header bar over the current player's colony
// type names, the name edit box, the planet's top panel, the two buttons,
// storing the chosen type and the answer.
#include "ui/windows/management/DC_Dlg_Select_Colony_Type.h"

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Path_Settings.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_ColonyTypes.h"
#include "empire/PlanetOwner.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "media/Display_Fonts.h"
#include "media/XDX_Surfaces.h"
#include "rules/Datafile_Main_Strings.h"
#include "ui/reports/DC_Report_Top_Panels.h"
#include "ui/toolkit/DC_EditText.h"
#include "ui/toolkit/DC_Header_Bar.h"
#include "ui/toolkit/DC_List.h"
#include "ui/windows/management/Name_Chooser.h"

namespace {

// Passed to the header bar, the list and the edit box when the constructor makes them.
constexpr int Colony_Type_Help_Group = 110;
// Offsets from the dialog's top left corner. Setup and Position_Children both add them to f_left
// and f_top, so the panel gets the same place from either.
constexpr std::int32_t Planet_Panel_Left = 21, Planet_Panel_Top = 42;

std::string Select_Colony_Type_Text(int entry) {
  return Main_Strings_Text(Sec::DC_Dlg_Select_Colony_Name, entry);
}

// Gives null for an id of 0 or below and while there is no Space_Object_List, so callers need a
// single null test.
TSpace_Object* Colony_Type_Object(std::int32_t id) {
  return id > 0 && Space_Object_List ? Space_Object_List->Get_Object_By_ID(id) : nullptr;
}

// Each rectangle is left, top, width and height within the dialog. The list ends at 209 + 241 =
// 450, just above the label that Draw_Texts puts at 458, so a taller list would run into it.
constexpr TName_Chooser_Layout Colony_Type_Layout{
    {TDC_Dlg_Select_Colony_Type::Header_Bar_Name, 21, 181, 491, 25},
    {TDC_Dlg_Select_Colony_Type::List_Name, 25, 209, 484, 241},
    TDC_Dlg_Select_Colony_Type::Edit_Box_Name,
    TDC_Dlg_Select_Colony_Type::Cancel_Button_Name,
    TDC_Dlg_Select_Colony_Type::Accept_Button_Name};

}  // namespace

// Builds what does not depend on a planet. The planet panel has to wait for Setup, which brings
// the object id.
TDC_Dlg_Select_Colony_Type::TDC_Dlg_Select_Colony_Type(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Dlg_Base(direct_x, main_form, Width, Height,
                   "TDC_Dlg_Select_Colony_Type_f_dds_Background", true) {
  Load_Background(Path_Settings ? Path_Settings->Get_Dlg_Select_Colony_Type_Bitmap() : "");
  Set_Drag_Area(45, 0, 182, 26);
  Set_Dialog_Title(Select_Colony_Type_Text(1));
  f_cancel_button = Make_Caption_Button(Sec::DC_Dlg_Select_Colony_Name, 2, 0);
  f_accept_button = Make_Caption_Button(Sec::DC_Dlg_Select_Colony_Name, 3, 0);
  f_header_bar = Make_Names_Header(*this, Colony_Type_Layout.Header, 2, Select_Colony_Type_Text(4),
                                   Colony_Type_Help_Group, 46);
  f_list = Make_Names_List(
      *this, Colony_Type_Layout.List, Colony_Type_Help_Group, 0,
      [this](const std::string&) { Name_Selected(); },
      [this](const std::string&) { Name_Double_Clicked(); });
  f_edit_box = Make_Name_Edit(*this, Edit_Box_Name, Colony_Type_Help_Group, 0);
  // Comes after all the controls are made, because it hands each one to Position_Name_Chooser. The
  // planet panel is still null here and is skipped.
  Position_Children();
  Load_Names();
}

// Defined here because the header only forward declares the control types, and unique_ptr needs
// the complete types to delete them.
TDC_Dlg_Select_Colony_Type::~TDC_Dlg_Select_Colony_Type() = default;

// The id and the mode are stored before the early return, so Get_Result hands the mode back even
// when no planet is found. In that case the edit box is left alone and no panel is made.
void TDC_Dlg_Select_Colony_Type::Setup(std::int32_t object_id, std::uint8_t mode) {
  f_object_id = object_id;
  f_mode = mode;
  const TSpace_Object* object = Colony_Type_Object(object_id);
  if (!object) return;
  // A planet without a colony leaves the edit box as it was but still gets its top panel below.
  if (const TPlanet_Owner* colony = object->Get_Planet_Owner())
    f_edit_box->Set_Text(colony->Colony_Type);
  f_planet_panel = std::make_unique<TDC_Report_Planet_Top>(f_direct_x, f_main_form);
  f_planet_panel->Set_Object(std::uint16_t(Current_Empire_Number), false, 0, 0, object_id);
  f_planet_panel->f_open_through_main_screen = true;
  f_planet_panel->Set_Name_And_Position(Planet_Panel_Name, f_left + Planet_Panel_Left,
                                        f_top + Planet_Panel_Top);
  f_planet_panel->Set_Visible(true);
  Add_Child_Control(f_planet_panel.get());
}

// Reads the name straight from the edit box, so it must be called while the dialog still exists.
// The trimming is the same as in Button_Clicked, so the opener gets the text that was stored in
// the colony.
void TDC_Dlg_Select_Colony_Type::Get_Result(bool& accepted, std::string& name,
                                            std::uint8_t& mode) const {
  accepted = f_accepted;
  name = f_accepted ? Trim_Text(f_edit_box->f_text) : std::string();
  mode = f_mode;
}

void TDC_Dlg_Select_Colony_Type::Load_Names() {
  f_list->Clear_Items();
  // Empire numbers run from 1 to Count() inclusive. Outside that range the list stays empty, and a
  // name can still be typed.
  if (!Empire_List || Current_Empire_Number < 1 || Current_Empire_Number > Empire_List->Count())
    return;
  Add_Type_Names(*f_list, Empire_List->Get_Empire(Current_Empire_Number)->Get_Colony_Types());
}

// Replaces whatever was typed with the picked name.
void TDC_Dlg_Select_Colony_Type::Name_Selected() {
  f_edit_box->Set_Text(f_list->Get_Selected_Text());
}

// Goes through the accept button's path, so a double click also stores the type in the colony. The
// edit box must be filled first, since Button_Clicked takes the name from there.
void TDC_Dlg_Select_Colony_Type::Name_Double_Clicked() {
  const std::string name = f_list->Get_Selected_Text();
  if (name.empty()) return;
  f_edit_box->Set_Text(name);
  Button_Clicked(Accept_Button_Name);
}

// Names other than the two buttons are ignored. The compare disregards case.
void TDC_Dlg_Select_Colony_Type::Button_Clicked(const std::string& name) {
  const bool cancel = Compare_Text_No_Case(name, Cancel_Button_Name) == 0;
  const bool accept = Compare_Text_No_Case(name, Accept_Button_Name) == 0;
  if (!cancel && !accept) return;
  f_accepted = accept;
  // The planet is looked up again by id instead of keeping a pointer from Setup. On cancel the
  // pointer stays null, so nothing is written.
  TSpace_Object* object = accept ? Colony_Type_Object(f_object_id) : nullptr;
  // Without a planet or a colony the dialog still closes as accepted, and the name reaches the
  // opener through Get_Result alone.
  if (TPlanet_Owner* colony = object ? object->Get_Planet_Owner() : nullptr) {
    colony->Set_Colony_Type(Trim_Text(f_edit_box->f_text));
    object->Changed = 1;
  }
  Set_Kill_Object(true);
}

// Escape (27) cancels and Enter (13) accepts, through the same path as the buttons. Other keys
// return false.
bool TDC_Dlg_Select_Colony_Type::Handle_Key_Down(std::uint16_t& key, std::uint8_t) {
  if (key != 27 && key != 13) return false;
  Button_Clicked(key == 27 ? Cancel_Button_Name : Accept_Button_Name);
  return true;
}

void TDC_Dlg_Select_Colony_Type::Position_Children() {
  Position_Name_Chooser(*this,
                        {f_header_bar.get(), f_list.get(), f_edit_box.get(), f_cancel_button.get(),
                         f_accept_button.get()},
                        Colony_Type_Layout);
  // The panel is not part of the shared name chooser layout, so it is moved separately, and only
  // once Setup has made it.
  if (f_planet_panel)
    f_planet_panel->Set_Name_And_Position(Planet_Panel_Name, f_left + Planet_Panel_Left,
                                          f_top + Planet_Panel_Top);
}

void TDC_Dlg_Select_Colony_Type::Draw_Texts(TXDirectDrawBasicSurface& canvas) {
  Fonts_Set_Main_Font(&canvas, Label_Font);
  Fonts_Draw_Text(&canvas, f_left + 55, f_top + 458, Select_Colony_Type_Text(5));
}
