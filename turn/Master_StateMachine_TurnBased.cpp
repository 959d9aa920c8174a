// The flow of a game whose players take turns, and the steps of a player's
// turn that the simultaneous flows share with it.
#include "turn/Master_StateMachine_TurnBased.h"

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Formats.h"
#include "core/Global_Turn.h"
#include "core/Host_Interface.h"
#include "core/MachineOptions.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_GameSettings.h"
#include "platform/Game_Files.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/GeneralReports.h"
#include "rules/Main_Strings_Sections.h"
#include "script/Ai_Minis.h"
#include "turn/EndTurn.h"
#include "turn/Execordr_Loop.h"
#include "turn/GameOptions.h"
#include "turn/GameSaveLoad.h"
#include "turn/Master_StateMachine.h"
#include "turn/Master_StateMachine_Variants.h"
#include "turn/MovementLog.h"

namespace {

std::string Turn_Based_Text(int entry) {
  return Main_Strings->Get_Text(Sec::Master_StateMachine, entry);
}

// Human-played empires in the player slots, eliminated ones too.
int Human_Slot_Count() {
  int count = 0;
  // Player slots are numbered from 1, and an empty slot gives a null empire that Is_Human_Player
  // does not count.
  for (int player = 1; player <= Number_Of_Players; ++player)
    if (Is_Human_Player(Empire_List->Get_Empire(player))) ++count;
  return count;
}

// Every ship and unit group of the player gets its full movement.
void Reset_Movement_Points(std::int16_t player) {
  if (!Space_Object_List) return;
  for (int n = 1; n <= Space_Object_List->Get_Count(); ++n) {
    TSpace_Object* object = Space_Object_List->Get_Object_By_Index(n);
    if (object->Get_Owner_Empire() == std::uint16_t(player)) object->Reset_Movement();
  }
}

// In a game whose players take turns, the movement log marks whose part
// of the turn its next records belong to (0: the end of the turn).
void Mark_Player(std::int32_t player) {
  // Without a log or options, or in a simultaneous game, no marker is recorded, so callers need no
  // test of their own.
  if (Movement_Log && Game_Options && Game_Options->f_turn_based)
    Movement_Log->Record_Time_Marker(player);
}

// Past the last player the next turn begins (state 9), else the next
// player's turn (state 5).
void Next_Player(TMaster_State_Machine& machine) {
  // The view and the movement refill belong to the player who is leaving, so both come before the
  // number moves on.
  Keep_Human_Player_View();
  Reset_Movement_Points(Current_Empire_Number);
  ++Current_Empire_Number;
  // With 3 players, going on from 2 gives 3 and that player's turn. Going on from 3 gives 4, so
  // the number returns to 1, the date and turn number advance, and state 9 follows.
  const bool new_turn = Current_Empire_Number > Number_Of_Players;
  if (new_turn) {
    Current_Empire_Number = 1;
    Current_Game_Date += Game_Date_Step;
    ++Current_Turn_Number;
    // The count falls once per full turn, not once per player. It falls before the next empire is
    // looked at, so when it reaches 0 the empires not controlled by the computer are human-played
    // again from this turn on.
    if (Game_Options && Game_Options->f_auto_play_turns > 0) --Game_Options->f_auto_play_turns;
  }
  // On a new turn no player is marked yet: End_Of_Turn first marks 0 for its own records and then
  // the player who follows.
  if (!new_turn) Mark_Player(Current_Empire_Number);
  const TEmpire* next = Flow_Current_Empire();
  if (next && Is_Played_By_Computer(*next)) Host().Set_Display_Mode(Display_Mode::Computer_Turn);
  machine.Set_State(new_turn ? Master_State::All_Players_Done : Master_State::Player_Start);
}

// The turn file for the next player could not be written: the player is
// told where, and the pass is tried again on OK or the game left for the
// start menu on Close. Without a screen the save's own report tells it and
// the turn stays where it is.
void Tell_Pass_Failed(TMaster_State_Machine& machine, const std::string& name) {
  const auto save_text = [](int entry) { return Main_Strings->Get_Text(Sec::GameSaveLoad, entry); };
  Host().Show_Message_With_Callback(save_text(20),
                                    save_text(21) + Game_Files::Shown_Path(name) + "\".", 0,
                                    [&machine](int answer, int) {
                                      // The answer comes after this function has returned and the
                                      // lambda holds the machine by reference, so the machine must
                                      // outlive the message. Setting Player_Start leads through
                                      // Start_Player_Turn back to Pass_Turn_On, which tries the
                                      // save again.
                                      if (answer == 1)
                                        machine.Set_State(Master_State::Player_Start);
                                      else
                                        Host().Open_Start_Menu();
                                    });
}

// A human player's turn of a game passed between machines is saved for
// that player, who is told the file's name; this machine leaves the game.
// A failed save is told through the host, with or without an interface,
// and the game stays here with its turn, so that nothing is lost.
void Pass_Turn_On(TMaster_State_Machine& machine, const TEmpire& empire) {
  std::string name;
  const bool on_screen = !machine.Get_No_Interface() && Host().Has_Main_Screen();
  // The game is left only after a successful save; on failure the return comes before Leave_Game
  // is set, so the turn stays in memory.
  if (!Save_Game(true, false, name, true, on_screen, false)) {
    // The save can fail before it has filled in a name, so one is made for the message.
    if (on_screen)
      Tell_Pass_Failed(machine, name.empty() ? Make_Saved_Game_Name(true, false, "") : name);
    return;
  }
  // The text has two placeholders, filled one after the other: first the shown path of the file,
  // then the player's number and emperor, such as "2 - " followed by the name.
  std::string text =
      Replace_Placeholder(Turn_Based_Text(12), Turn_Based_Text(13), Game_Files::Shown_Path(name));
  text = Replace_Placeholder(
      text, Turn_Based_Text(14),
      Int_To_Text(Current_Empire_Number) + " - " + empire.Get_Emperor_Full_Name());
  Show_Message_2(Turn_Based_Text(15), text);
  machine.Set_State(Master_State::Leave_Game);
}

void End_Of_Turn(TMaster_State_Machine& machine) {
  Host().Set_Display_Mode(Display_Mode::End_Of_Turn);
  bool game_over = false;
  // The two markers enclose the end-of-turn work: what it records falls under 0, and what comes
  // later falls under the player whose turn is next.
  Mark_Player(0);
  End_All_Players_Turns(machine.Get_No_Interface(), game_over);
  Mark_Player(Current_Empire_Number);
  // The autosave comes after all turns have ended, so the file holds the game as the new turn
  // starts.
  if (Machine_Options && Machine_Options->Is_Autosave_Turn(true)) {
    std::string name;
    Save_Game(false, true, name, true, machine.Get_No_Interface(), false);
  }
  machine.Set_State(game_over ? Master_State::Leave_Game : Master_State::Player_Start);
}

void Wait_For_Ground_Combat(TMaster_State_Machine& machine) {
  // The wait text is drawn before the check because the check may carry out ground combat before
  // it returns.
  if (!machine.Get_No_Interface() && Host().Has_Main_Screen()) {
    Host().Set_Wait_Text(1);
    Host().Draw_Main_Frame();
  }
  Check_Ground_Combat(machine);
}

}  // namespace

// Null also when there is no empire list, so every caller has to test the result before using it.
TEmpire* Flow_Current_Empire() {
  return Empire_List ? Empire_List->Get_Empire(Current_Empire_Number) : nullptr;
}

// Automatic play overrides the empire's own setting: with f_auto_play_turns at 3, an empire that a
// person normally plays counts as computer-played until the count is down to 0.
bool Is_Played_By_Computer(const TEmpire& empire) {
  return empire.Is_Computer_Controlled() || (Game_Options && Game_Options->f_auto_play_turns > 0);
}

// False for a null empire, so a caller that gets true may use the pointer without a further test.
bool Is_Human_Player(const TEmpire* empire) {
  return empire && !Is_Played_By_Computer(*empire);
}

// For a computer-played empire the options keep the view they already had.
void Keep_Human_Player_View() {
  if (Is_Human_Player(Flow_Current_Empire())) Keep_Player_View();
}

void Keep_Player_View() {
  TEmpire* empire = Flow_Current_Empire();
  if (!empire) return;
  TEmpire_Options& options = empire->Get_Options();
  // The view is made up of the current system and sector, held in globals, and the camera values
  // that the host supplies.
  options.View_System_Id = Current_System_Number;
  options.View_Object_Id = Current_Sector_Number;
  const TView_Values view = Host().Get_View_Values();
  // View_Reals is used from index 1 while Values starts at 0, so Values[0] goes to View_Reals[1].
  // Restore_Player_View must keep the same shift.
  for (std::size_t n = 0; n < view.Values.size(); ++n) options.View_Reals[n + 1] = view.Values[n];
  options.View_Vector_X = view.X;
  options.View_Vector_Y = view.Y;
  options.View_Vector_Z = view.Z;
  options.View_Mode = view.Word;
}

void Restore_Player_View() {
  const TEmpire* empire = Flow_Current_Empire();
  if (!empire) return;
  const TEmpire_Options& options = empire->Get_Options();
  Current_System_Number = options.View_System_Id;
  Current_Sector_Number = options.View_Object_Id;
  // With a View_Mode of 0 the host's camera is left as it is; the system and sector above have
  // been restored by then.
  if (options.View_Mode == 0) return;
  TView_Values view;
  for (std::size_t n = 0; n < view.Values.size(); ++n) view.Values[n] = options.View_Reals[n + 1];
  view.X = options.View_Vector_X;
  view.Y = options.View_Vector_Y;
  view.Z = options.View_Vector_Z;
  view.Word = options.View_Mode;
  Host().Set_View_Values(view);
}

bool Is_First_Players_First_Turn() {
  // The first player is slot 1, and the date must still equal the start date from the settings.
  // Without settings the answer is false.
  return Current_Empire_Number == 1 && Game_Settings &&
         Current_Game_Date == Game_Settings->Start_Date;
}

void Leave_Game() {
  // Without a main screen there is no start menu to return to, so the program is asked to close.
  if (Host().Has_Main_Screen())
    Host().Open_Start_Menu();
  else
    Host().Request_Close();
}

void Run_Current_Ministers() {
  if (TEmpire* empire = Flow_Current_Empire()) empire->Get_Ministers().Execute_Minister_Script();
}

void Begin_Computer_Turn(TMaster_State_Machine& machine, bool mark_log_read) {
  Host().Set_Display_Mode(Display_Mode::Computer_Turn);
  if (TEmpire* empire = Flow_Current_Empire()) {
    empire->Get_Ministers().Execute_Minister_Script();
    // Nobody reads a computer player's log, so with the flag set its entries do not stay behind as
    // unread.
    if (mark_log_read) empire->Get_Event_Log().Mark_All_Read();
  }
  machine.Set_State(Master_State::Player_Orders_Carried_Out);
}

void Begin_Human_Player_Turn(TMaster_State_Machine& machine,
                             const std::function<void(TMaster_State_Machine&)>& begin_turn) {
  // The view comes back first because the display is then rebuilt for the current system that it
  // sets.
  Restore_Player_View();
  Host().Rebuild_Current_System_Display();
  // Eliminated humans count here, so two human slots with one of them eliminated still open the
  // login window. In that case begin_turn is not called and no state is set by this function.
  if (Human_Slot_Count() < 2)
    begin_turn(machine);
  else
    Host().Open_Login_Window(Current_Empire_Number);
}

void Start_Player_Turn(TMaster_State_Machine& machine, bool mark_log_read,
                       const std::function<void(TMaster_State_Machine&)>& begin_human_turn) {
  // The tests go from the narrowest case to the general one: a slot with no turn to play, a turn
  // to be passed to another machine, and last a turn played here. Each early return leaves the
  // rest of the start undone.
  TEmpire* empire = Flow_Current_Empire();
  if (!empire || empire->Eliminated) {
    machine.Set_State(Master_State::Turn_Ended);
    return;
  }
  // Computer-played empires are not passed on; their turns run on this machine. The first player's
  // very first turn is left out too, since that player starts the game here.
  if (Game_Options && Game_Options->f_machines == 2 && Is_Human_Player(empire) &&
      !Is_First_Players_First_Turn()) {
    Pass_Turn_On(machine, *empire);
    return;
  }
  // Fleet positions are checked before the ministers' script runs or the player sees the map, so
  // both work with the checked positions.
  if (Space_Object_List) Space_Object_List->Check_Fleet_Positions(Current_Empire_Number);
  if (Is_Played_By_Computer(*empire))
    Begin_Computer_Turn(machine, mark_log_read);
  else
    Begin_Human_Player_Turn(machine, begin_human_turn);
}

void Show_Turn_Start_Notifications(TMaster_State_Machine& machine) {
  TEmpire* empire = Flow_Current_Empire();
  // Also false when no empire is current, which allows the block to use the pointer directly.
  if (Is_Human_Player(empire)) {
    Host().Show_Tutorial_For_Date(Current_Game_Date, Current_Empire_Number);
    if (empire->Get_Options().Show_Log_At_Turn_Start &&
        empire->Get_Event_Log().Has_Unread_Entries())
      Host().Open_Event_Log();
    if (Game_Options && Game_Options->Is_End_Message_Pending(Current_Empire_Number))
      Host().Open_Finale_Window(Current_Empire_Number,
                                Game_Options->Get_End_Reason(Current_Empire_Number));
  }
  // Stands outside the human block because a computer player's queue list needs the update as
  // well.
  if (empire)
    empire->Get_Construction_Queues().Update_Queue_List(std::uint16_t(Current_Empire_Number));
  machine.Set_State(Master_State::Giving_Orders);
}

void Look_After_Music() {
  const std::string playing = Host().Get_Playing_Music();
  // The current piece plays on only if it differs from the start music drawn here and the date is
  // not a multiple of 5. At date 24003 the remainder is 3 and it continues; at 24005 new music
  // starts. Silence or missing settings also start music.
  if (!playing.empty() && Game_Settings &&
      Game_Settings->Get_Random_Game_Start_Music() != playing && Current_Game_Date % 5 != 0)
    return;
  Host().Start_Game_Music();
}

void Check_Ground_Combat(TMaster_State_Machine& machine) {
  // The end of the turn follows only on false. On true no state is set here, so the machine stays
  // in its state.
  if (!EndTurn_Check_For_Ground_Combat_And_Execute(false))
    machine.Set_State(Master_State::End_Of_Turn);
}

void Execute_Simultaneous_State(std::int32_t state, TMaster_State_Machine& machine) {
  namespace S = Master_State;
  switch (state) {
    case S::Leave_Game:
      Leave_Game();
      break;
    case S::Player_Orders_Carried_Out:
      // No orders are carried out at this point in a simultaneous game; they wait for the movement
      // of all players in state 9.
      machine.Set_State(S::Notifications);
      break;
    case S::Notifications:
      Show_Turn_Start_Notifications(machine);
      break;
    case S::Giving_Orders:
      // Number 0 stands for no current player, as while the host processes the turn, and then the
      // music is left alone.
      if (Current_Empire_Number != 0) Look_After_Music();
      break;
    case S::All_Players_Done:
      Host().Set_Display_Mode(Display_Mode::End_Of_Turn);
      Begin_Main_Simultaneous_Movement_Loop();
      break;
    case S::Movement_Done:
      machine.Set_State(S::Ground_Combat_Check);
      break;
    case S::Ground_Combat_Check:
      Check_Ground_Combat(machine);
      break;
    // First_Turn, Turn_Ended, Player_Start and End_Of_Turn end up here and do nothing; each
    // simultaneous flow has to handle them itself before it hands a state on.
    default:
      break;
  }
}

void Begin_Human_Turn_Without_Login(TMaster_State_Machine& machine) {
  // The view is not restored here, because Begin_Human_Player_Turn has done it before calling this
  // function.
  if (Host().Has_Main_Screen()) Host().Show_Player_Screen();
  Host().Set_Display_Mode(Display_Mode::System_View);
  Run_Current_Ministers();
  machine.Set_State(Master_State::Player_Orders_Carried_Out);
}

void Turn_Based_Execute_State(std::int32_t state, TMaster_State_Machine& machine) {
  namespace S = Master_State;
  switch (state) {
    case S::Leave_Game:
      Leave_Game();
      break;
    case S::Turn_Ended:
      Host().Set_Display_Mode(Display_Mode::Between_Players);
      if (!machine.Get_No_Interface()) Host().Set_Wait_Text(0);
      Next_Player(machine);
      break;
    case S::First_Turn:
      Host().Set_Display_Mode(Display_Mode::Between_Players);
      Next_Player(machine);
      break;
    case S::Player_Start:
      Start_Player_Turn(machine, true, Begin_Human_Turn_Without_Login);
      break;
    case S::Player_Orders_Carried_Out:
      // In a turn-based game no state is set after the call for the orders; otherwise the
      // notifications follow at once.
      if (Game_Options && Game_Options->f_turn_based)
        Execute_All_Turn_Based_Orders(std::uint16_t(Current_Empire_Number));
      else
        machine.Set_State(S::Notifications);
      break;
    case S::Notifications:
      Show_Turn_Start_Notifications(machine);
      break;
    case S::Giving_Orders:
      if (const TEmpire* empire = Flow_Current_Empire()) {
        // A computer-played empire gave its orders in Begin_Computer_Turn, so its turn ends at
        // once and the flow goes on to the next slot without waiting for input.
        if (Is_Played_By_Computer(*empire))
          machine.Set_State(S::Turn_Ended);
        else
          Look_After_Music();
      }
      break;
    case S::All_Players_Done:
      Host().Set_Display_Mode(Display_Mode::End_Of_Turn);
      // The players have already moved in their own turns, so no common movement loop runs and the
      // state passes straight on.
      machine.Set_State(S::Movement_Done);
      break;
    case S::Movement_Done:
      machine.Set_State(S::Ground_Combat_Check);
      break;
    case S::Ground_Combat_Check:
      Wait_For_Ground_Combat(machine);
      break;
    case S::End_Of_Turn:
      End_Of_Turn(machine);
      break;
    default:
      break;
  }
}
