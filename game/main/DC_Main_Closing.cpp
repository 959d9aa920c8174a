// The closing of the main screen's windows: each closing window's answer
// read, the window freed and its field emptied, the screen given back, then
// what the answer asks for; the opening queue; tagged message answers.
#include <algorithm>

#include "core/Global.h"
#include "core/Host_Interface.h"
#include "display/Live_Scene.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Password.h"
#include "game/main/DC_Main.h"
#include "game/main/DC_Main_Log_Window.h"
#include "game/main/Popup_Help.h"
#include "gamedata/Datafile_ScenarioSettings.h"
#include "media/Display_Object.h"
#include "rules/Datafile_Main_Strings.h"
#include "turn/Execordr_Loop.h"
#include "turn/ExecuteOrders_AfterLocal.h"
#include "turn/GameOptions.h"
#include "turn/Master_StateMachine.h"
#include "ui/toolkit/DC_Dlg_List.h"
#include "ui/toolkit/DC_Dlg_Progress.h"

namespace {

const std::string& Closing_Text(int entry) {
  return Main_Strings_Text(Sec::DC_Main, entry);
}

// What a window of the table answered when it closed.
struct TClosing_Answer {
  std::int32_t Answer = 0;
  std::int32_t Value_1 = 0, Value_2 = 0, Value_3 = 0;
  std::string Text_1, Text_2;
};

TClosing_Answer Read_Answer(TDisplay_Class& window) {
  TClosing_Answer a;
  // A window that is not a TDC_Main_Window leaves the zeros and empty texts in place.
  if (const auto* w = dynamic_cast<const TDC_Main_Window*>(&window)) {
    a.Answer = w->Answer();
    a.Value_1 = w->Answer_Value(1);
    a.Value_2 = w->Answer_Value(2);
    a.Value_3 = w->Answer_Value(3);
    a.Text_1 = w->Answer_Text(1);
    a.Text_2 = w->Answer_Text(2);
  }
  return a;
}

}  // namespace

// Chooses the closing by exact name: the message box, tutorial and lists first, then the progress
// slots, and whatever is left goes to Close_Table_Window.
void TDC_Main::Kill_Child_Control(const std::string& child_name) {
  if (child_name == "Dlg Message") {
    if (f_dlg_message) Close_Message_Box();
    return;
  }
  if (child_name == TDC_Dlg_Tutorial::Window_Name) {
    Close_Tutorial();
    return;
  }
  if (child_name == "Dlg List") {
    // A list that is not open must not release the screen, which something else may be holding.
    if (!f_dlg_list) return;
    f_dlg_list->Set_Visible(false);
    f_dlg_list.reset();
    // The screen is released before the queue is served, so that this close does not undo what the
    // next entry sets up.
    Set_Busy(false);
    Update_Mouse_Pointer();
    Show_Next_Queued();
    return;
  }
  // The second name is matched letter for letter as spelled here; a list opened under another
  // spelling would fall through to the table windows.
  if (child_name == "Dlg Selection List" || child_name == "Dlg Selection List Desciprtion") {
    const bool plain = child_name == "Dlg Selection List";
    TDC_Dlg_Selection_Base* list =
        plain ? static_cast<TDC_Dlg_Selection_Base*>(f_dlg_selection_list.get())
              : f_dlg_selection_list_description.get();
    if (!list) return;
    bool ok = false;
    std::string text;
    list->Set_Visible(false);
    // Selection, entry and kind are copied before the list is freed. The callback then runs with
    // the field already empty, so it can open a new list.
    list->Get_Selection(ok, text);
    const std::int32_t entry = list->Get_Selected_Entry();
    const std::int32_t kind = plain ? f_selection_kind : f_selection_description_kind;
    if (plain)
      f_dlg_selection_list.reset();
    else
      f_dlg_selection_list_description.reset();
    if (On_Selection_List_Closed) On_Selection_List_Closed(ok, text, kind, entry);
    return;
  }
  for (std::int32_t slot = 1; slot <= Progress_Slots; ++slot) {
    if (child_name != Get_Progress_Name(slot)) continue;
    // f_flow_progress only points at a window owned by a slot, so it is cleared before the slot is
    // freed and never left dangling.
    if (f_flow_progress == f_dlg_progress_slots[std::size_t(slot)].get()) f_flow_progress = nullptr;
    f_dlg_progress_slots[std::size_t(slot)].reset();
    return;
  }
  Close_Table_Window(child_name);
}

void TDC_Main::Show_Tutorial(std::int32_t page) {
  // The window is built once; later calls just turn it to the asked page.
  if (!f_dlg_tutorial) {
    f_dlg_tutorial = std::make_unique<TDC_Dlg_Tutorial>(f_direct_x, f_main_form);
    // The window goes against the right edge: on a screen 1024 wide, a window 300 wide would start
    // at 724. Without a display object the main screen's own width is used.
    const std::int32_t width = Display_Object ? Display_Object->Screen_Width() : f_width;
    f_dlg_tutorial->Set_Name_At_Position(TDC_Dlg_Tutorial::Window_Name,
                                         width - TDC_Dlg_Tutorial::Width, 0, false);
    f_dlg_tutorial->Set_Layer(0);
    f_dlg_tutorial->Set_Visible(true);
    Add_Child_Control(f_dlg_tutorial.get());
  }
  f_dlg_tutorial->Show_Text(page);
}

bool TDC_Main::Close_Tutorial() {
  if (!f_dlg_tutorial) return false;
  // The page is kept in Tutorial_Page before the window goes; a page of 0 or less leaves the
  // earlier value standing.
  if (f_dlg_tutorial->Get_Current_Text() > 0)
    Tutorial_Page = std::uint16_t(f_dlg_tutorial->Get_Current_Text());
  f_dlg_tutorial->Set_Visible(false);
  f_dlg_tutorial.reset();
  return true;
}

// The box must exist, which Kill_Child_Control checks. Everything needed is copied out first and
// the box freed before any answer is acted on, so a handler can open a new message box in the same
// field.
void TDC_Main::Close_Message_Box() {
  TDC_Dlg_Message& box = *f_dlg_message;
  box.Set_Visible(false);
  const std::int32_t tag = box.Get_Value();
  const std::uint8_t kind = box.Get_Kind();
  const std::uint8_t result = box.Get_Result_Value();
  const std::string text = box.Get_Edit_Text();
  const TDC_Dlg_Message::TAnswer_Method method = box.f_answer_callback;
  const TDC_Dlg_Message::TAnswer_Procedure procedure = box.f_answer_procedure;
  // From here the reference box is dead; only the copies may be used.
  f_dlg_message.reset();
  Set_Busy(false);
  Restore_Mode();
  // A box over the start menu leaves the panels hidden under it.
  if (Window_Open("Dlg Start Menu")) Apply_Panel_Visibility(false);
  Update_Mouse_Pointer();
  auto order_answer = [this, result, &text](std::int32_t input) {
    if (On_Order_Input_Answer) On_Order_Input_Answer(input, result, text);
  };
  switch (kind) {
    case 2:
      // A result of 0 is dropped. Otherwise pending input 4 goes to the order handler and anything
      // else is settled by its tag.
      if (result != 0) {
        if (f_pending_input == 4)
          order_answer(4);
        else
          Message_Answered(tag, kind, text, result);
      }
      break;
    case 3:
      if (f_combat_confirmation) {
        // The command runs only with the player's consent; a refusal drops it.
        const std::function<void(bool)> confirm = std::move(f_combat_confirmation);
        // The member is emptied before the call, so the command can ask for a new confirmation
        // without having it wiped afterwards.
        f_combat_confirmation = nullptr;
        Clear_Pending_Input();
        confirm(result == 1);
      } else if (f_pending_input == 5 || f_pending_input == 10) {
        order_answer(f_pending_input);
      }
      break;
    case 4:
      // Pending input 3 accepts any result but 0, while the tagged path below acts only on a
      // result of 1.
      if (f_pending_input == 3) {
        if (result != 0) order_answer(3);
      } else {
        Message_Answered(tag, kind, text, result);
      }
      break;
    default:
      Show_Next_Queued();
      break;
  }
  // The method wins when both callbacks are set. Either runs after the answer has been handled and
  // may itself open a box, which the test below catches.
  if (method)
    method(tag, result);
  else if (procedure)
    procedure(tag, result);
  // A question with a callback that waited behind this box is asked now; a
  // waiting plain message or window keeps waiting for a notice to close.
  if (f_dlg_message) return;
  // The search passes over entries ahead of the question: with a window, a plain message and a
  // question queued, the question is shown and the other two keep their places.
  const auto question = std::find_if(f_queue.begin(), f_queue.end(), [](const auto& entry) {
    return entry.Kind == 1 && (entry.Method || entry.Procedure);
  });
  if (question == f_queue.end()) return;
  // The entry is moved out and erased before it is shown, because the erase invalidates the
  // iterator and the closing of this question must not find it again.
  TDC_Main_Queue_Entry entry = std::move(*question);
  f_queue.erase(question);
  if (entry.Method)
    Show_Message_With_Callback(entry.Title, entry.Text, entry.Flag1, entry.Tag, entry.Method);
  else
    Show_Message_With_Procedure(entry.Title, entry.Text, entry.Flag1, entry.Tag, entry.Procedure);
}

// Closes a window in a fixed order: take it from its field, read its answers, free it, then follow
// the answer by name. The field is empty by the time a branch launches the next window, even one
// of the same name.
void TDC_Main::Close_Table_Window(const std::string& name) {
  // A start menu choice that leads nowhere yet keeps the menu as it was.
  if (TDisplay_Class* menu = name == "Dlg Start Menu" ? Open_Window(name) : nullptr;
      menu && !Start_Menu_Choice_Available(Read_Answer(*menu).Answer)) {
    menu->Set_Kill_Object(false);
    Show_Not_In_This_Version();
    return;
  }
  std::unique_ptr<TDisplay_Class> window = Take_Window(Window_Field(name));
  // A name with no open window ends here, with the busy state untouched.
  if (!window) return;
  window->Set_Visible(false);
  Reset_All_Help_Recs();
  const TClosing_Answer a = Read_Answer(*window);
  // Built while the window still exists and called at the very end, after the window is freed. It
  // may be empty, so it is tested before the call.
  const std::function<void()> order_answer = Order_Window_Answer(name, *window);
  window.reset();
  // Kept apart from the login branch below, which can return early; the login mode is cleared on
  // that path too.
  if (name == "Dlg Login") f_login_mode = 0;
  if (name == "Dlg Start Menu") {
    Start_Menu_Closed(a.Answer);
  } else if (name == "Dlg Zoom") {
    Zoom_Closed();
    // A window the zoom window stood over keeps the screen waiting.
    Set_Busy(std::any_of(f_windows.begin(), f_windows.end(),
                         [](const auto& entry) { return entry.second != nullptr; }));
  } else if (name == "Dlg Quick Start") {
    // Answer 1 goes back to the start menu and 2 starts with the second text; other answers do
    // nothing more.
    if (a.Answer == 1) Launch_Dlg("Dlg Start Menu");
    if (a.Answer == 2 && On_Quick_Start) On_Quick_Start(a.Text_2);
  } else if (name == "Dlg Game Setup") {
    if (a.Answer == 1) Launch_Dlg("Dlg Start Menu");
    if (a.Answer == 2) {
      // Role 2 opens the host lobby and 3 the player lobby. Any other role, or no game options at
      // all, starts the game directly.
      const int role = Game_Options ? Game_Options->f_network_role : 1;
      // Value 1 opens the lobby of a new game.
      if (role == 2)
        Launch_Dlg_With("Dlg TCPIP Host", {{1}, {}});
      else if (role == 3)
        Launch_Dlg_With("Dlg TCPIP Player", {{1}, {}});
      else if (On_Game_Setup_Start)
        On_Game_Setup_Start();
    }
  } else if (name == "Dlg Game Menu") {
    // The screen is given back before the choice is followed, since the choice may open another
    // window.
    Set_Busy(false);
    Restore_Mode();
    Game_Menu_Closed(a.Answer);
  } else if (name == "Dlg Game Options" || name == "Dlg Controls") {
    Set_Busy(false);
    Restore_Mode();
  } else if (name == "Dlg Load Save Generic") {
    // The 9 is the number Start_Menu_Closed passes when it opens this dialog for a scenario. Value
    // 2 then tells a chosen file from none, which leads back to the start menu.
    if (a.Value_1 == 9) {
      if (a.Value_2 != 0 && On_Start_Scenario)
        On_Start_Scenario(a.Text_1);
      else if (a.Value_2 == 0)
        Launch_Dlg("Dlg Start Menu");
    }
    Set_Busy(false);
    Restore_Mode();
  } else if (name == "Dlg Log") {
    Set_Busy(false);
    Act_On_Log_Closed(*this, a.Answer, a.Value_1);
  } else if (name == "Dlg Research" || name == "Dlg Intelligence" || name == "Dlg Empires" ||
             name == "Dlg Help") {
    Set_Busy(false);
    // Value 1 set to 1 sends the player back to the log.
    if (a.Value_1 == 1) Launch_Dlg("Dlg Log");
  } else if (name == "Dlg Load Game") {
    Set_Busy(false);
    if (a.Answer == 2) {
      if (On_Continue_After_Load) On_Continue_After_Load(a.Value_1);
    } else if (f_load_from_start_menu) {
      // Leaving without a load returns to the start menu only if the window was opened from there.
      // The flag is cleared on both paths, so a later load from the game menu does not inherit it.
      Launch_Dlg("Dlg Start Menu");
    }
    f_load_from_start_menu = false;
  } else if (name == "Dlg Login") {
    // A reset shows its code in a message box, which gives the screen back
    // when it closes; a reset with no player chosen shows none.
    if (a.Value_1 == 4 && f_dlg_message) return;
    Set_Busy(false);
    Apply_Panel_Visibility(true);
    Restore_Mode();
    // Value 1 tells which login this was. For 1, a nonzero value 3 begins the turn and 0 goes to
    // the start menu; for 2, Login_Done receives the outcome and value 2.
    if (a.Value_1 == 1) {
      if (a.Value_3 != 0 && Master_State_Machine)
        Master_State_Machine->Begin_Human_Turn();
      else if (a.Value_3 == 0)
        Launch_Dlg("Dlg Start Menu");
    } else if (a.Value_1 == 2) {
      Login_Done(a.Value_3 != 0, a.Value_2);
    }
  } else if (name == "Dlg TCPIP Host" || name == "Dlg TCPIP Player") {
    // The two lobbies share answer 1 for entering the game but differ in the way back: the host
    // window uses 3, the player window 2.
    const bool host = name == "Dlg TCPIP Host";
    if (a.Answer == 1) {
      Set_Display_Mode(0);
      Set_Busy(false);
      Force_Busy(false, false);
      Show_Panels(true);
      if (Master_State_Machine) Master_State_Machine->Set_State(Master_State::Giving_Orders);
    } else if (a.Answer == (host ? 3 : 2)) {
      Launch_Dlg("Dlg Start Menu");
    }
    if (!host) Set_Busy(false);
  } else if (name == "Dlg Combat Start") {
    Set_Busy(false);
    Combat_Start_Chosen(a.Answer, a.Value_1, a.Value_2, a.Value_3);
  } else if (name == "Dlg Combat Strategic") {
    Set_Busy(false);
    // Value 1 picks the simulator: 0 returns to the space one, 1 or more to the ground one.
    if (a.Answer == 1 && a.Value_1 < 1) Return_To_Space_Simulator();
    if (a.Answer == 1 && a.Value_1 >= 1) Return_To_Ground_Simulator();
  } else if (name == "Dlg Combat Ended") {
    // Combat mode is ended before the screen is given back; answer 1 ends space combat and 2
    // ground combat.
    if (a.Answer == 1) Turn_Off_Combat_Mode();
    if (a.Answer == 2) Turn_Off_Ground_Combat_Mode();
    Set_Busy(false);
  } else if (name == "Dlg Select Colony Type") {
    Set_Busy(false);
    // Opened by a colonisation (mode 1), it completes it with the name.
    if (a.Answer == 2 && a.Value_1 == 1) Resume_Colonization_After_Dialog(a.Text_1);
  } else if (name == "Dlg Planets") {
    Set_Busy(false);
    // Turn by turn a colony ship sent from the window sets off at once.
    if (a.Answer > 0 && Game_Options && Game_Options->f_turn_based) Execute_Orders(a.Answer);
  } else if (name == "Dlg Designs") {
    Set_Busy(false);
    // 2 to 4 ask for a space simulation, 5 to 7 for a ground one: fought,
    // fought strategically, or the simulator's sector viewed.
    if (f_combat_display && a.Answer >= 2 && a.Answer <= 7) Designs_Simulation_Requested(a.Answer);
  } else if (name == "Dlg Empire Options") {
    Set_Busy(false);
    Ship_List_Refresh();
  } else if (name == "Dlg Change Orders") {
    Set_Busy(false);
    Request_Ship_List_Report_Refresh();
  } else if (name == "Dlg Fleet Transfer") {
    Set_Busy(false);
    Host().Request_Ship_List_Sector_Reload();
  } else if (name == "Dlg Transfer Cargo" || name == "Dlg Transfer Units") {
    Set_Busy(false);
    Host().Request_Ship_List_Sector_Reload();
  } else if (name == "Dlg Player Order Files") {
    Set_Busy(false);
    // The window serves two steps of the turn, and names_only tells which one the state machine
    // has to continue from.
    const bool names_only = a.Value_1 != 0, go_on = a.Answer == 1;
    if (go_on && Master_State_Machine) {
      if (names_only)
        Master_State_Machine->Continue_After_Warning_List();
      else
        Master_State_Machine->Continue_After_File_List();
    } else if (!go_on) {
      // When the warning step is abandoned, the progress window is closed and the pointer dropped
      // before the start menu opens.
      if (names_only && f_flow_progress) {
        Close_Progress(f_flow_progress);
        f_flow_progress = nullptr;
      }
      Launch_Dlg("Dlg Start Menu");
    }
  } else {
    // A window without a branch of its own only gives the screen back.
    Set_Busy(false);
  }
  if (order_answer) order_answer();
}

// Within each pair the flag is true for the second request: 2 passes false and 3 true, 5 passes
// false and 6 true.
void TDC_Main::Designs_Simulation_Requested(std::int32_t request) {
  switch (request) {
    case 2:
    case 3:
      Fight_Simulated_Space_Combat(request == 3);
      break;
    case 4:
      View_Simulator_Space_Sector();
      break;
    case 5:
    case 6:
      Fight_Simulated_Ground_Combat(request == 6);
      break;
    case 7:
      View_Simulator_Ground_Sector();
      break;
    default:
      break;
  }
}

// Runs after the menu has been freed, and only for items that Start_Menu_Choice_Available let
// through.
void TDC_Main::Start_Menu_Closed(std::int32_t item) {
  switch (item) {
    case 1:
    case 2:
      // Scenario state and options are reset before the setup window opens, so that it starts from
      // the defaults.
      Clear_Scenario();
      if (Game_Options) Game_Options->Set_Defaults();
      Launch_Dlg(item == 1 ? "Dlg Quick Start" : "Dlg Game Setup");
      break;
    case 3:
      Clear_Scenario();
      if (On_Load_Last_Saved_Game) On_Load_Last_Saved_Game();
      break;
    case 4:
      // Set before the launch, so that closing the load window without a game leads back to this
      // menu.
      f_load_from_start_menu = true;
      Clear_Scenario();
      Launch_Dlg("Dlg Load Game");
      break;
    case 5:
      if (Game_Options) Game_Options->Set_Defaults();
      if (On_Start_Tutorial) On_Start_Tutorial();
      break;
    case 6:
      // Close_Table_Window looks for this 9 to tell a scenario choice from other uses of the
      // dialog.
      Launch_Load_Save_Generic_Dlg(9, 0, 0);
      break;
    case 7:
      Launch_Dlg("Dlg Credits");
      break;
    case 8:
      Set_Busy(true);
      Request_Program_Close();
      break;
    default:
      break;
  }
}

// Asked while the menu is still open. An item needs its window to be known or its callback set;
// items not listed, such as 3 and 8, pass without a test.
bool TDC_Main::Start_Menu_Choice_Available(std::int32_t item) const {
  switch (item) {
    case 1:
      return Find_Main_Window("Dlg Quick Start") != nullptr;
    case 2:
      return Find_Main_Window("Dlg Game Setup") != nullptr;
    case 4:
      return Find_Main_Window("Dlg Load Game") != nullptr;
    case 5:
      return bool(On_Start_Tutorial);
    case 6:
      // The scenario is chosen in the file dialog and started by the game.
      return Find_Main_Window("Dlg Load Save Generic") != nullptr && bool(On_Start_Scenario);
    case 7:
      return Find_Main_Window("Dlg Credits") != nullptr;
    default:
      return true;
  }
}

void TDC_Main::Game_Menu_Closed(std::int32_t item) {
  switch (item) {
    case 1:
      Launch_Dlg("Dlg Start Menu");
      break;
    case 2:
      Launch_Dlg("Dlg Load Game");
      break;
    case 3:
      Launch_Dlg("Dlg Save Game");
      break;
    case 4:
      Launch_Load_Save_Generic_Dlg(2, 0, 0);
      break;
    case 5:
      // Empire numbers run from 1 to the count, and the looked-up empire may still be null; in
      // each case the item does nothing.
      if (Empire_List && Current_Empire_Number >= 1 &&
          Current_Empire_Number <= Empire_List->Count())
        if (const TEmpire* empire = Empire_List->Get_Empire(Current_Empire_Number))
          Launch_Load_Save_Generic_Dlg(4, Current_Empire_Number, empire->Race_Id);
      break;
    case 6:
    case 10:
      // The game master's password is typed unseen, for the computer players
      // (tag 1) as for a player's password reset (tag 2).
      Show_Input_Message(Closing_Text(73), Closing_Text(74), "", "", 1, 0, item == 6 ? 1 : 2, true);
      break;
    case 7:
      Launch_Dlg("Dlg Game Options");
      break;
    case 8:
      Launch_Dlg("Dlg Controls");
      break;
    case 9:
      Show_Two_Button_Message(Main_Strings_Text(Sec::DC_Dlg_TCPIP_Host, 26),
                              Main_Strings_Text(Sec::DC_Dlg_TCPIP_Host, 27), 10, 1);
      break;
    default:
      break;
  }
}

// Shows one entry, the oldest. It leaves the queue before it is shown, so the next close goes on
// to the one behind it.
void TDC_Main::Show_Next_Queued() {
  if (f_queue.empty()) return;
  TDC_Main_Queue_Entry entry = std::move(f_queue.front());
  f_queue.erase(f_queue.begin());
  if (entry.Kind == 2) {
    Launch_Dlg(entry.Title);
  } else if (entry.Kind == 1) {
    // An entry with a callback goes out with its tag so that the answer finds its way back; a
    // plain message has no tag and uses all three flags.
    if (entry.Method)
      Show_Message_With_Callback(entry.Title, entry.Text, entry.Flag1, entry.Tag, entry.Method);
    else if (entry.Procedure)
      Show_Message_With_Procedure(entry.Title, entry.Text, entry.Flag1, entry.Tag, entry.Procedure);
    else
      Show_Message(entry.Title, entry.Text, entry.Flag1, entry.Flag2, entry.Flag3);
  }
}

void TDC_Main::Message_Answered(std::int32_t tag, std::uint8_t, const std::string& text,
                                std::uint8_t result) {
  // Only a result of 1 counts as consent; any other answer ends here without effect.
  if (result != 1) return;
  // Tags 1 and 2 both check the typed password and differ only in the flag passed to the login
  // window. Without game options the check fails, and the same message appears as for a wrong
  // password.
  switch (tag) {
    case 1:
    case 2:
      // The typed password is checked as typed against the game's stored hash.
      if (Game_Options && Password_Matches_Hash(Game_Options->f_host_password, text))
        Launch_Network_Login_Dlg(tag == 2);
      else
        Show_Message(Closing_Text(71), Closing_Text(72), 1, 1, 0);
      break;
    case 10:
      // The screen is held busy while the program is asked to close.
      Set_Busy(true);
      Request_Program_Close();
      break;
    case 11:
      End_Turn(false, false);
      break;
    default:
      break;
  }
}

// Called before a start menu choice sets up another game, so that the game does not carry on as
// the earlier scenario or tutorial.
void TDC_Main::Clear_Scenario() {
  Scenario_Active = false;
  Tutorial_Mode = false;
  Scenario_Path.clear();
}

void TDC_Main::Request_Program_Close() {
  // Without a form the request is dropped.
  if (f_form) f_form->Request_Close();
}
