// The combat options dialog: its buttons, its one option and where the tick
// is written.
#include "ui/windows/combat/DC_Dlg_Combat_Options.h"

#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "turn/GameOptions.h"

namespace {

// Edits a single tick of the game's options inside the shared list frame. The constructor sets up
// the buttons and the group header, and Set_Scene has to follow to add the option with its present
// value. OK copies the tick back through Apply_Option before closing. The ground flag picks which
// of two options is both read and written.
constexpr int Combat_Options_Section = Sec::DC_Dlg_Combat_Options;

const std::string& Combat_Options_Text(int entry) {
  return Main_Strings_Text(Combat_Options_Section, entry);
}

}  // namespace

TDC_Dlg_Combat_Options::TDC_Dlg_Combat_Options(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Dlg_Combat_List_Frame(
          direct_x, main_form, "TDC_Dlg_Combat_Options", Combat_Options_Section,
          {{Button_OK_Name, 1, 2, 264, Help_Section, 3},
           {Button_Cancel_Name, 1, 3, 366, Help_Section, 4}},
          "TDC_Dlg_Combat_Options.Options List", Help_Section, 1, Help_Section, 2, true) {
  // Cancel is the second button in the table above, so Escape closes without writing.
  f_cancel_button = 2;
  f_options->Add_Group_Header(Combat_Options_Text(5), 1, 1);
}

void TDC_Dlg_Combat_Options::Set_Scene(bool space, bool ground) {
  f_space = space;
  f_ground = ground;
  // Ground wins if both flags are set; without game options the tick starts clear.
  const bool ticked = Game_Options && (ground ? Game_Options->f_ground_combat_option
                                              : Game_Options->f_space_combat_option);
  f_options->Add_Option(Combat_Options_Text(6), std::string(), 1, ticked);
}

void TDC_Dlg_Combat_Options::Apply_Option() {
  if (!Game_Options) return;
  const bool ticked = f_options->Option_Is_Checked(1, 1);
  if (f_ground)
    Game_Options->f_ground_combat_option = ticked;
  else
    Game_Options->f_space_combat_option = ticked;
}

void TDC_Dlg_Combat_Options::Button_Clicked(const std::string& name) {
  if (Is_Button(name, 1)) {
    Apply_Option();
    Set_Kill_Object(true);
  } else if (Is_Button(name, 2)) {
    Set_Kill_Object(true);
  }
}
