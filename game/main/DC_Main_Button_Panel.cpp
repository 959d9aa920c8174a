// TDC_Main_Button_Panel: the fourteen buttons, their places from the HUD
// settings, their enabled states and what a click opens.
#include "game/main/DC_Main_Button_Panel.h"

#include "core/GameStringUtilities.h"
#include "game/main/DC_Main.h"
#include "gamedata/Datafile_HUDSettings.h"
#include "turn/GameOptions.h"
#include "ui/toolkit/DC_Button.h"

namespace {

// The key command shown with button N's help is N + 95.
constexpr int Button_Panel_Command_Offset = 95;

// Without game options the answer is no, so the intelligence button stays off until Game_Options
// exists and its rule switch is on.
bool Button_Panel_Intelligence_Allowed() {
  return Game_Options &&
         Game_Options->f_rule_switches[TDC_Main_Button_Panel::Intelligence_Rule_Switch];
}

}  // namespace

TDC_Main_Button_Panel::TDC_Main_Button_Panel(TXDirectX* direct_x, THost_Form* main_form)
    : TDC_Main_Panel(direct_x, main_form, "TDC_Main_Button_Panel", Width, Height) {
  Load_Mode_Background();
  // Buttons count from 1, so slot 0 of f_buttons stays null, while images count from 0: button 1
  // shows image 0 and command 96, button 14 shows image 13 and command 109.
  for (int n = 1; n <= Button_Count; ++n) {
    auto button = std::make_unique<TDC_Button>(direct_x, main_form);
    button->Set_Style(6);
    button->Set_Image_Index(std::uint32_t(n - 1));
    button->Set_Help_Info(1, 0, n, std::string(), n + Button_Panel_Command_Offset);
    // The handler passes on the button's name, and Button_Clicked turns it back into a number, so
    // the names given here must come from Button_Name.
    button->f_on_click = [this](const std::string& name, std::int32_t, std::uint8_t) {
      Button_Clicked(name);
    };
    button->Set_Name_And_Position(Button_Name(n), 0, 0);
    button->Set_Visible(true);
    // The child list gets a plain pointer and f_buttons keeps ownership, so the pointer is taken
    // before the move empties the local one.
    Add_Child_Control(button.get());
    f_buttons[std::size_t(n)] = std::move(button);
  }
  Position_Children();
  Update_Button_States();
}

TDC_Main_Button_Panel::~TDC_Main_Button_Panel() {
  for (auto& button : f_buttons) button.reset();
}

std::string TDC_Main_Button_Panel::Background_File(std::int32_t) const {
  return "Dlg_Main_ButtonBar.bmp";
}

std::string TDC_Main_Button_Panel::Button_Name(int n) {
  return "Main Button " + std::to_string(n);
}

// The table holds indexes 0 to 13. Button 14 has no window and gives an empty string, as does a
// number out of range.
std::string TDC_Main_Button_Panel::Button_Window(int n) {
  static const char* const windows[End_Turn_Button] = {"",
                                                       "Dlg Game Menu",
                                                       "Dlg Designs",
                                                       "Dlg Systems",
                                                       "Dlg Planets",
                                                       "Dlg Colonies",
                                                       "Dlg Ships",
                                                       "Dlg Construction Queues",
                                                       "Dlg Research",
                                                       "Dlg Intelligence",
                                                       "Dlg Empires",
                                                       "Dlg Empire Options",
                                                       "Dlg Log",
                                                       "Dlg Help"};
  return n >= 1 && n < End_Turn_Button ? windows[n] : std::string();
}

// Gives null when the parent is absent or is not a TDC_Main, so callers must test the result.
TDC_Main* TDC_Main_Button_Panel::Owner() const {
  return dynamic_cast<TDC_Main*>(f_parent);
}

// Settings hold offsets from the panel's corner: a panel at left 100 with an offset of 40 puts the
// button at 140. Without settings the buttons all sit on the corner.
void TDC_Main_Button_Panel::Position_Children() {
  for (int n = 1; n <= Button_Count; ++n) {
    TDC_Button* button = f_buttons[std::size_t(n)].get();
    if (!button) continue;
    const std::int32_t x = HUD_Settings ? HUD_Settings->Main_Button_X[std::size_t(n)] : 0;
    const std::int32_t y = HUD_Settings ? HUD_Settings->Main_Button_Y[std::size_t(n)] : 0;
    button->Set_Name_And_Position(Button_Name(n), f_left + x, f_top + y);
  }
}

// The base call comes first because Update_Button_States reads the stored mode, not the argument.
void TDC_Main_Button_Panel::Set_Display_Mode(std::int32_t mode) {
  TDC_Main_Panel::Set_Display_Mode(mode);
  Update_Button_States();
}

// Modes outside 0 to 15 leave the buttons as they were, apart from the intelligence rule at the
// end.
void TDC_Main_Button_Panel::Update_Button_States() {
  const std::int32_t mode = f_display_mode;
  // A disabled panel keeps its buttons disabled until it is enabled again.
  if (!f_enabled) {
    Set_All_Enabled(false);
  } else if (mode == 0) {
    Set_All_Enabled(true);
  } else if (mode >= 1 && mode <= 15) {
    // In mode 13 only the game menu and end of turn buttons stay enabled; in the other modes from
    // 1 to 15 none does.
    for (int n = 1; n <= Button_Count; ++n)
      f_buttons[std::size_t(n)]->Set_Enabled(mode == 13 && (n == 1 || n == End_Turn_Button));
  }
  // This has to run last, since mode 0 has just enabled button 9 with the rest.
  if (!Button_Panel_Intelligence_Allowed())
    f_buttons[std::size_t(Intelligence_Button)]->Set_Enabled(false);
}

void TDC_Main_Button_Panel::Set_All_Enabled(bool enabled) {
  for (int n = 1; n <= Button_Count; ++n) f_buttons[std::size_t(n)]->Set_Enabled(enabled);
}

bool TDC_Main_Button_Panel::Is_Button_Enabled(int n) const {
  return n >= 1 && n <= Button_Count && f_buttons[std::size_t(n)]->f_enabled;
}

void TDC_Main_Button_Panel::Enabled_Changed() {
  // Recomputing from the mode, instead of enabling everything, brings mode 13 back with just
  // buttons 1 and 14.
  if (f_enabled && f_buttons[1]) Update_Button_States();
}

void TDC_Main_Button_Panel::Visible_Changed(bool visible) {
  for (auto& button : f_buttons)
    if (button) button->Set_Visible(visible);
}

void TDC_Main_Button_Panel::Button_Clicked(const std::string& name) {
  TDC_Main* owner = Owner();
  if (!owner || owner->Is_Busy() || !f_visible) return;
  int n = 0;
  // Case is ignored, so "main button 3" gives 3; a name that matches no button leaves n at 0 and
  // the click is dropped.
  for (int i = 1; i <= Button_Count; ++i)
    if (Compare_Text_No_Case(name, Button_Name(i)) == 0) n = i;
  if (n == 0) return;
  // The end of the turn is taken out before the window lookup, which has no entry for it.
  if (n == End_Turn_Button) {
    owner->Request_End_Turn();
    return;
  }
  // The rule is tested again because this method works from a name and does not look at the
  // button's enabled state.
  if (n == Intelligence_Button && !Button_Panel_Intelligence_Allowed()) return;
  owner->Launch_Dlg(Button_Window(n));
}
