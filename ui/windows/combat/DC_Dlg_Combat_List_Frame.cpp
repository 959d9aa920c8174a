// The combat list dialogs' shared frame: picture, title, buttons with their
// help, the option list and Escape.
#include "ui/windows/combat/DC_Dlg_Combat_List_Frame.h"

#include "core/GameStringUtilities.h"
#include "core/Path_Settings.h"
#include "media/Display_Object.h"
#include "rules/Datafile_Main_Strings.h"

// Builds the common parts of a list dialog from a table of button places that the derived dialog
// passes in. f_buttons is filled in table order, so button i is at i - 1 in both vectors, and
// naming, placing and Escape rely on that. The controls are owned here but also registered with
// the base as children, so the destructor has to take them out.
TDC_Dlg_Combat_List_Frame::TDC_Dlg_Combat_List_Frame(
    TXDirectX* direct_x, THost_Form* main_form, const std::string& prefix, int section,
    const std::vector<TCombat_Frame_Button>& buttons, const std::string& list_name,
    int drag_help_section, int drag_help_entry, int list_help_section, int list_help_entry,
    bool long_button_sheet)
    : TDC_Dlg_Base(direct_x, main_form, Width, Height, prefix + "_f_dds_Background", true),
      f_button_places(buttons),
      f_list_name(list_name),
      f_long_button_sheet(long_button_sheet) {
  if (Display_Object && f_long_button_sheet) Display_Object->Load_Buttons_Long_Blue_Bitmap();
  Set_Dialog_Title(Main_Strings_Text(section, 1));
  Load_Background(Path_Settings ? Path_Settings->Get_Dlg_List_Bitmap() : std::string());
  Set_Drag_Area(45, 0, 182, 26);
  // A help entry of 0 means no help. The region repeats the rectangle of the drag area above, so
  // the two must change together.
  if (drag_help_entry > 0)
    Add_Help_Area_Region(1, drag_help_section, drag_help_entry, std::string(), 0, 45, 0, 182, 26);
  for (const TCombat_Frame_Button& place : f_button_places) {
    std::unique_ptr<TDC_Text_Button> button = Make_Caption_Button(section, place.Caption, 0);
    button->Set_Style(place.Style);
    if (place.Help_Entry > 0)
      button->Set_Help_Info(1, place.Help_Section, place.Help_Entry, std::string(), 0);
    f_buttons.push_back(std::move(button));
  }
  f_options = std::make_unique<TDC_Option_List>(direct_x, main_form);
  f_options->f_transparent = true;
  if (list_help_entry > 0)
    f_options->Set_Help_Info(1, list_help_section, list_help_entry, std::string(), 0);
  f_options->Set_Visible(true);
  Add_Child_Control(f_options.get());
  // Needs the buttons and the list made above. Called from a constructor, it runs this class's
  // version even if a derived dialog overrides it.
  Position_Children();
}

TDC_Dlg_Combat_List_Frame::~TDC_Dlg_Combat_List_Frame() {
  // The children are taken out while they still exist: the unique_ptr members destroy them only
  // after this body has run.
  for (auto& button : f_buttons) Remove_Child_Control(button.get());
  Remove_Child_Control(f_options.get());
  if (Display_Object && f_long_button_sheet) Display_Object->Free_Buttons_Long_Blue_Bitmap();
}

bool TDC_Dlg_Combat_List_Frame::Is_Button(const std::string& name, int i) const {
  // The range test comes before the table is read, so a number such as 0 answers false.
  return i >= 1 && i <= static_cast<int>(f_button_places.size()) &&
         Compare_Text_No_Case(name, f_button_places[i - 1].Name) == 0;
}

bool TDC_Dlg_Combat_List_Frame::Handle_Key_Down(std::uint16_t& key, std::uint8_t) {
  if (key != 27) return false;
  // The cancel number counts from 1 and must lie within the table: 2 reads entry 1.
  Button_Clicked(f_button_places[f_cancel_button - 1].Name);
  return true;
}

void TDC_Dlg_Combat_List_Frame::Position_Children() {
  for (std::size_t i = 0; i < f_buttons.size(); ++i)
    f_buttons[i]->Set_Name_And_Position(f_button_places[i].Name, f_left + f_button_places[i].X,
                                        f_top + Button_Y);
  if (f_options)
    f_options->Set_Name_And_Bounds(f_list_name, f_left + List_Left, f_top + List_Top, List_Width,
                                   List_Height);
}
