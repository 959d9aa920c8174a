// The main screen's host: the model's screen calls forwarded to the main
// screen, and the main form's factory of the screen and its host.
#include "game/main/DC_Main_Host.h"

#include "combat_model/Combat_Background.h"
#include "core/Global.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "game/main/DC_Main.h"
#include "game/main/DC_Main_Window_Table.h"
#include "gamedata/Datafile_ScenarioSettings.h"
#include "turn/Execordr_Loop.h"
#include "ui/toolkit/DC_Dlg_Progress.h"

namespace {

// Passes the model's requests on to the main screen, which is looked up again on each call because
// it may not exist. Without a screen, lists and messages fall back to the plain display host,
// while many other requests are dropped or answered false. The progress calls share one window
// held in the screen's f_flow_progress: opening sets it, text and percent use it, and closing
// clears it. Dialogs are launched by name with opening values, in several places only after the
// window table has been asked for them. Use_Main_Screen ties this in by giving the main form the
// factories for host and screen.
const std::string Combat_Start_Window = "Dlg Combat Start";
const std::string Colony_Type_Window = "Dlg Select Colony Type";

}  // namespace

void TDC_Main_Host::Show_List(const std::string& title, const std::vector<std::string>& lines) {
  if (TDC_Main* screen = Main_Screen())
    screen->Show_List(title, lines);
  else
    TGame_Display_Host::Show_List(title, lines);
}

void TDC_Main_Host::Show_Message(const std::string& title, const std::string& text) {
  if (TDC_Main* screen = Main_Screen())
    screen->Show_Message(title, text, 1, 1, 0);
  else
    TGame_Display_Host::Show_Message(title, text);
}

// The caller's value travels through the message box as its tag and comes back with the answer.
// The two sides order their arguments differently, so the lambda swaps them: a value of 7 answered
// with 1 calls callback(1, 7). An empty callback is allowed.
void TDC_Main_Host::Show_Message_With_Callback(
    const std::string& title, const std::string& text, int value,
    std::function<void(int answer, int value)> callback) {
  TDC_Main* screen = Main_Screen();
  if (!screen) return TGame_Display_Host::Show_Message_With_Callback(title, text, value, callback);
  screen->Show_Message_With_Callback(title, text, 2, value,
                                     [callback](std::int32_t tag, std::uint8_t result) {
                                       if (callback) callback(result, tag);
                                     });
}

// Text that arrives while no progress window is open is dropped, not kept for a later one.
void TDC_Main_Host::Set_Progress_Text(const std::string& text) {
  if (TDC_Main* screen = Main_Screen(); screen && screen->f_flow_progress)
    screen->f_flow_progress->Set_Progress_Text(text);
}

void TDC_Main_Host::Set_Progress_Percent(int percent) {
  if (TDC_Main* screen = Main_Screen(); screen && screen->f_flow_progress)
    screen->f_flow_progress->Set_Percent(percent);
}

void TDC_Main_Host::Set_Movement_Progress(int percent) {
  if (TDC_Main* screen = Main_Screen()) screen->Set_Movement_Progress(percent);
}

void TDC_Main_Host::Set_End_Turn_Progress(int percent) {
  if (TDC_Main* screen = Main_Screen()) screen->Set_End_Of_Turn_Progress(percent);
}

// Passes -1, which is no percentage, to both bars to take them off the screen.
void TDC_Main_Host::Hide_Turn_Progress_Bars() {
  if (TDC_Main* screen = Main_Screen()) {
    screen->Set_Movement_Progress(-1);
    screen->Set_Combat_Progress(-1);
  }
}

bool TDC_Main_Host::Main_Screen_Exists() {
  return Main_Screen() != nullptr;
}

bool TDC_Main_Host::Is_Combat_Shown() {
  const TDC_Main* screen = Main_Screen();
  return screen && screen->Is_In_Combat();
}

bool TDC_Main_Host::Has_Main_Screen() {
  return Main_Screen() != nullptr;
}

void TDC_Main_Host::Set_Display_Mode(int mode) {
  if (TDC_Main* screen = Main_Screen()) screen->Set_Display_Mode(mode);
}

// Only stores the number on the screen; nothing is drawn from here.
void TDC_Main_Host::Set_Wait_Text(int text) {
  if (TDC_Main* screen = Main_Screen()) screen->f_wait_text = text;
}

// Lifts the busy state before the panels are shown, and opens the tutorial last, over a screen
// ready for play. Once the screen is no longer busy, its frame step runs the mode's clocks and
// edge scrolling again.
void TDC_Main_Host::Show_Player_Screen() {
  TDC_Main* screen = Main_Screen();
  if (!screen) return;
  screen->Force_Busy(false, false);
  screen->Set_Busy(false);
  screen->Show_Panels(true);
  // A running scenario's text for this turn and player opens beside play.
  Show_Tutorial_If_Due();
}

void TDC_Main_Host::Open_Start_Menu() {
  if (TDC_Main* screen = Main_Screen())
    screen->Launch_Dlg("Dlg Start Menu");
  else
    Request_Close();
}

void TDC_Main_Host::Request_Close() {
  if (TDC_Main* screen = Main_Screen()) screen->Request_Program_Close();
}

// A second call while the window is open keeps the first one. Openings are not counted, so a
// single Close_Progress ends it however often it was asked for.
void TDC_Main_Host::Open_Progress() {
  TDC_Main* screen = Main_Screen();
  if (screen && !screen->f_flow_progress)
    screen->f_flow_progress = screen->Open_Progress(true, false);
}

// The pointer must be cleared after closing, because the other progress calls take a non-null
// pointer to mean an open window and would write to it. Closing twice does nothing.
void TDC_Main_Host::Close_Progress() {
  TDC_Main* screen = Main_Screen();
  if (!screen || !screen->f_flow_progress) return;
  screen->Close_Progress(screen->f_flow_progress);
  screen->f_flow_progress = nullptr;
}

// Reuses a progress window that is already open and replaces its text. The answer is false when
// there is no screen or no window could be opened, so the pointer is tested again after
// Open_Progress.
bool TDC_Main_Host::Open_Host_Progress(const std::string& text) {
  Open_Progress();
  TDC_Main* screen = Main_Screen();
  if (!screen || !screen->f_flow_progress) return false;
  screen->f_flow_progress->Set_Progress_Text(text);
  return true;
}

void TDC_Main_Host::Close_Host_Progress() {
  Close_Progress();
}

void TDC_Main_Host::Draw_Main_Frame() {
  if (TDC_Main* screen = Main_Screen(); screen && screen->f_main_form)
    screen->f_main_form->Simple_Main_Drawing_Sequence();
}

void TDC_Main_Host::Open_Login_Window(int player) {
  if (TDC_Main* screen = Main_Screen()) screen->Launch_Login_Dlg(1, player);
}

// The lobby opened again continues where its session stopped.
void TDC_Main_Host::Open_Network_Lobby(bool host) {
  if (TDC_Main* screen = Main_Screen())
    screen->Launch_Dlg(host ? "Dlg TCPIP Host" : "Dlg TCPIP Player");
}

// The news goes straight to the lobby's own function, so it does not depend on a main screen.
void TDC_Main_Host::Notify_Host_Turn_Processed() {
  Network_Lobby_Turn_Processed();
}

// The windows a turn opens by itself open only when this version has them:
// the box that says a window is missing answers a player's choice, not a
// turn's start.
void TDC_Main_Host::Open_Event_Log() {
  if (TDC_Main* screen = Main_Screen(); screen && Find_Main_Window("Dlg Log"))
    screen->Launch_Dlg("Dlg Log");
}

void TDC_Main_Host::Show_Tutorial_Window(int page) {
  if (TDC_Main* screen = Main_Screen()) screen->Show_Tutorial(page);
}

bool TDC_Main_Host::Close_Tutorial_Window() {
  TDC_Main* screen = Main_Screen();
  return screen && screen->Close_Tutorial();
}

// The player goes first and the reason second in the opening values; there are no texts.
void TDC_Main_Host::Open_Finale_Window(int player, int reason) {
  if (TDC_Main* screen = Main_Screen(); screen && Find_Main_Window("Dlg Finale"))
    screen->Launch_Dlg_With("Dlg Finale", {{player, reason}, {}});
}

// The values: the names-only flag, then per file its player's kind and its
// state; the texts: the names (or the warnings).
void TDC_Main_Host::Launch_Player_Order_Files_Dlg(const std::vector<std::string>& names,
                                                  const std::vector<int>& kinds,
                                                  const std::vector<int>& states) {
  TDC_Main* screen = Main_Screen();
  if (!screen) return;
  TDC_Main_Window_Opening opening{{0}, names};
  // The names decide how many pairs are written, and a kind or state missing from a shorter list
  // becomes 0. File n has its kind at 1 + 2n and its state at 2 + 2n: two names with kinds {1} and
  // states {3, 4} give the values {0, 1, 3, 0, 4}.
  for (std::size_t n = 0; n < names.size(); ++n) {
    opening.Values.push_back(n < kinds.size() ? kinds[n] : 0);
    opening.Values.push_back(n < states.size() ? states[n] : 0);
  }
  screen->Launch_Dlg_With("Dlg Player Order Files", opening);
}

void TDC_Main_Host::Launch_Player_Order_Files_Dlg_Names_Only(
    const std::vector<std::string>& warnings) {
  // With the flag at 1 the texts are warnings, and no pairs of kind and state follow.
  if (TDC_Main* screen = Main_Screen())
    screen->Launch_Dlg_With("Dlg Player Order Files", {{1}, warnings});
}

// Only hands over the two factories; host and screen are built when the form calls them. The
// lambdas capture nothing, so they stay valid after this function returns.
void Use_Main_Screen(TFrm_Main& form) {
  TGame_Screen_Factory factory;
  factory.Make_Host = [](TXDirectX& directx, TXOwner_Form& owner) -> std::unique_ptr<THost> {
    return std::make_unique<TDC_Main_Host>(directx, owner);
  };
  factory.Make_Main_Screen = [](TFrm_Main& main_form) -> std::unique_ptr<TMain_Screen> {
    auto screen = std::make_unique<TDC_Main>(&main_form.DirectX(), &main_form, &main_form);
    // The screen is named, placed at the origin and made visible before the form receives it.
    screen->Set_Name_At_Position("Main Window", 0, 0, false);
    screen->Set_Visible(true);
    return screen;
  };
  form.Set_Game_Screen_Factory(std::move(factory));
}

void TDC_Main_Host::Request_Ship_List_Sector_Reload() {
  if (TDC_Main* screen = Main_Screen()) screen->Ship_List_Reload();
}

void TDC_Main_Host::Request_Ship_List_Select(std::int32_t object_id, std::int16_t fleet_id) {
  if (TDC_Main* screen = Main_Screen()) screen->Ship_List_Select(object_id, fleet_id);
}

void TDC_Main_Host::Refresh_Ship_List_Report() {
  if (TDC_Main* screen = Main_Screen()) screen->Ship_List_Refresh();
}

// Both lists are cleared first, so without a screen the caller gets empty lists and not old
// contents. The screen fills a list of bytes for the kinds, which is why they pass through a local
// list and are widened, while the ids are filled directly.
void TDC_Main_Host::Get_Ship_List_Selection(std::vector<std::int32_t>& kinds,
                                            std::vector<std::int32_t>& ids) {
  kinds.clear();
  ids.clear();
  TDC_Main* screen = Main_Screen();
  if (!screen) return;
  std::vector<std::uint8_t> item_kinds;
  screen->Get_Selected_Items(item_kinds, ids);
  kinds.assign(item_kinds.begin(), item_kinds.end());
}

bool TDC_Main_Host::Start_Background_Space_Combat(std::int32_t system, std::int32_t sector,
                                                  bool all_computer) {
  // The leading :: is needed: inside the class the plain name finds this three-argument member,
  // not the global function. The flag is passed twice, once for leaving out the log and once for
  // the long steps.
  return ::Start_Background_Space_Combat(system, sector, all_computer, all_computer);
}

bool TDC_Main_Host::Step_Background_Space_Combat(double elapsed_ms) {
  return Background_Space_Combat_Step(elapsed_ms);
}

bool TDC_Main_Host::Start_Background_Ground_Combat(std::int32_t system, std::int32_t sector,
                                                   std::int32_t planet_id, bool all_computer) {
  const bool started =
      ::Start_Background_Ground_Combat(system, sector, planet_id, all_computer, all_computer);
  // The screen is told only when the combat really started, since its frames are what step it
  // afterwards. The result goes back to the caller even when there is no screen to step it.
  if (TDC_Main* screen = Main_Screen(); screen && started)
    screen->Set_Background_Combat_Running(true);
  return started;
}

// False tells the caller that nothing was shown: there is no screen, the start window is not in
// the table, or the screen cannot show a ground combat now. Nothing has been changed by then.
bool TDC_Main_Host::Show_Ground_Combat(std::int32_t planet_id) {
  TDC_Main* screen = Main_Screen();
  if (!screen || !Find_Main_Window(Combat_Start_Window) || !screen->Can_Show_Combat(true))
    return false;
  screen->Show_Ground_Combat_Start(planet_id);
  return true;
}

// Offers the combat in the start window when the table has one, otherwise starts it in the
// background at once. The two false arguments keep the log and the normal steps, as a human player
// may be involved, and the global running flag takes the result of the start.
void TDC_Main_Host::Launch_Combat_Start_Dlg(std::int32_t system, std::int32_t sector) {
  TDC_Main* screen = Main_Screen();
  if (screen && Find_Main_Window(Combat_Start_Window)) {
    screen->Launch_Dlg_With(Combat_Start_Window, {{0, system, sector}, {}});
    return;
  }
  Background_Combat_Running = ::Start_Background_Space_Combat(system, sector, false, false);
}

bool TDC_Main_Host::Open_Colony_Type_Window(std::int32_t planet_id) {
  TDC_Main* screen = Main_Screen();
  const TSpace_Object* planet =
      Space_Object_List ? Space_Object_List->Get_Object_By_ID(planet_id) : nullptr;
  // Everything that can refuse is tested before the current system and sector are touched, so a
  // refusal leaves the player's view where it was. A colony type window that is already open also
  // refuses, so a second planet cannot replace the first one's question.
  if (!screen || !planet || screen->Window_Open(Colony_Type_Window) ||
      !Find_Main_Window(Colony_Type_Window))
    return false;
  // The view's place is set before the launch, so the dialog opens with the planet's own system
  // and sector current.
  Current_System_Number = planet->System;
  Current_Sector_Number = planet->Sector;
  return screen->Launch_Dlg_With(Colony_Type_Window, {{planet_id, 1}, {}});
}
