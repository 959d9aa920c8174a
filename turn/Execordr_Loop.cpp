// The movement loop: its state, its entry points, the per-frame driver in
// which every wait is a state resumed by a later frame, and the close of
// each phase.

#include "turn/Execordr_Loop.h"
#include "turn/ExecMnip_Animations.h"

#include <vector>

#include "core/Debug_Log.h"
#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Host_Interface.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Fleet.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "turn/Execordr_SectorIssues.h"
#include "turn/GameOptions.h"
#include "turn/Master_StateMachine.h"
#include "turn/MovementLog.h"
#include "turn/Shpptlst.h"

// Counts from 1 and stands at Movement_Phase_Count + 1 once the last phase has closed, until
// Start_Loop sets it back.
std::int32_t Movement_Phase = 1;
std::int32_t Movement_Progress_Count = 1;
std::int32_t Movement_Progress_Total = 1;
// 0 when no single player was named, as in the simultaneous loop and in Execute_Orders.
std::uint16_t Movement_Loop_Player = 0;
// The master state to enter when the loop ends, 0 for none. End_Loop uses it once and clears it.
std::int32_t Movement_Loop_Next_State = 0;
bool Movement_Loop_Active = false;
// Null when the loop was started without a list of ids; a list that is merely empty still creates
// a filter. The message list below is created and freed together with it.
std::unique_ptr<TLongintList> Movement_Object_Filter;
std::unique_ptr<std::vector<std::string>> Movement_Message_List;
// 0 when nothing is pending. 1 and 2 wait on a message, higher values on a combat display; see
// Execute_Orders_Timer.
std::int32_t Sector_Issue_Wait_State = 0;
bool Background_Combat_Running = false;

namespace {

constexpr int Movement_Debug_Switch = 12;
constexpr int Movement_Debug_Category = 13;
// Ship-list item kinds: one space object, or a fleet of the current empire.
constexpr std::int32_t Ship_List_Object_Item = 19;
constexpr std::int32_t Ship_List_Fleet_Item = 29;

void Debug_Line(const std::string& text) {
  if (Debug_Flags[Movement_Debug_Switch]) Write_Debug_Log_Line(Movement_Debug_Category, text);
}

bool Game_Is_Simultaneous() {
  return Game_Options && Game_Options->f_simultaneous;
}

// A simultaneous game's movement log marks where each phase starts.
void Mark_Phase() {
  if (Game_Is_Simultaneous() && Movement_Log) Movement_Log->Record_Time_Marker(Movement_Phase);
}

void Free_Filter() {
  Movement_Object_Filter.reset();
  Movement_Message_List.reset();
}

// Resets the shared state, opens phase 1 and gives its orders at once; later phases follow from
// the frame driver. The caller must have checked Movement_Loop_Active, because a running loop's
// filter and movement results would be wiped here.
void Start_Loop(std::uint16_t player, const TLongintList* ids) {
  Movement_Phase = Movement_Progress_Count = Movement_Progress_Total = 1;
  Movement_Loop_Player = player;
  Free_Filter();
  Free_Turn_Based_Lists();  // the first turn-based step lists the objects afresh
  if (ids) {
    Movement_Object_Filter = std::make_unique<TLongintList>();
    // The ids are copied because callers pass a local list that is gone long before the loop ends.
    Movement_Object_Filter->Assign(*ids);
    Movement_Message_List = std::make_unique<std::vector<std::string>>();
  }
  if (Game_Is_Simultaneous()) Reset_Simultaneous_Combats();
  if (Space_Object_List) {
    Space_Object_List->Reset_Local_Movement_Results();
    Space_Object_List->Clear_Local_Movers();
    Space_Object_List->Clear_Local_Movement_All();
    Space_Object_List->Clear_Movement_Credits_All();
    Mark_Phase();
    Space_Object_List->Open_Movement_Phase(Movement_Phase_Count, false, false);
    Run_Movement_Phase();
  }
  Movement_Loop_Active = true;
}

// Simultaneous games measure phases, turn-based ones the progress counters. Fractions are cut off:
// phase 1 of 3 gives 33, and a count of 1 out of 4 gives 25.
int Progress_Percent() {
  if (Game_Is_Simultaneous())
    return static_cast<int>(Movement_Phase * 100.0 / Movement_Phase_Count);
  if (Movement_Progress_Total <= 0) return 0;
  return static_cast<int>(double(Movement_Progress_Count) / Movement_Progress_Total * 100.0);
}

void End_Loop() {
  Debug_Line("Local_Movement_Completed_After_Combat - End Of Movement");
  // Brings the turn-based percentage to 100, however far the counter had got.
  Movement_Progress_Count = Movement_Progress_Total;
  Movement_Loop_Active = false;
  if (Space_Object_List) Space_Object_List->Clear_Local_Movement_All();
  Free_Filter();
  // Loops started for a list or a single object set no next state, so ending them leaves the
  // master state machine where it is.
  if (Movement_Loop_Next_State > 0) {
    if (Master_State_Machine) Master_State_Machine->Set_State(Movement_Loop_Next_State);
    Movement_Loop_Next_State = 0;
  }
}

TSystem* Find_System(std::int32_t id) {
  return System_List && id > 0 ? System_List->Get_System(id) : nullptr;
}

}  // namespace

// ---- Entry points ----

void Execute_All_Turn_Based_Orders(std::uint16_t player) {
  Debug_Line("Execute_All_Turn_Based_Orders - Start");
  Movement_Loop_Next_State = State_After_Turn_Based_Movement;
  Begin_Main_Movement_Loop_For_Player(player, nullptr);
}

void Begin_Main_Simultaneous_Movement_Loop() {
  Debug_Line("Begin_Main_Simultaneous_Movement_Loop - Start");
  // Checked before the next state is set, so a refused start leaves the running loop's follow-up
  // state alone.
  if (Movement_Loop_Active) return;
  Movement_Loop_Next_State = State_After_Simultaneous_Movement;
  Start_Loop(0, nullptr);
}

void Begin_Main_Movement_Loop_For_Player(std::uint16_t player, const TLongintList* ids) {
  Debug_Line("Begin_Main_Movement_Loop_For_Player(plr: " + Int_To_Text(player) + ") - Start");
  // A request made while a loop is running is dropped, not queued.
  if (Movement_Loop_Active) return;
  Start_Loop(player, ids);
}

void Execute_Orders_For_Ship_List_Objects() {
  Debug_Line("Execute_Orders_For_Ship_List_Objects - Start");
  std::vector<std::int32_t> kinds, items;
  Host().Get_Ship_List_Selection(kinds, items);
  TLongintList ids;
  TEmpire* empire = Empire_List ? Empire_List->Get_Empire(Current_Empire_Number) : nullptr;
  // The two lists run in parallel, kind and id at the same index; the shorter one bounds the walk.
  // Items of other kinds, and fleets no longer in use, are skipped.
  for (std::size_t n = 0; n < kinds.size() && n < items.size(); ++n) {
    if (kinds[n] == Ship_List_Object_Item) ids.Add(items[n]);
    if (kinds[n] == Ship_List_Fleet_Item && empire &&
        empire->Get_Fleets().Is_Fleet_In_Use(items[n]))
      empire->Get_Fleets().Get_Fleet(items[n])->Get_Member_Ids(ids, true);
  }
  Begin_Main_Movement_Loop_For_Player(static_cast<std::uint16_t>(Current_Empire_Number), &ids);
}

// The answer is false whether the loop started or was refused, so it can't tell the caller which.
// Movement goes on in later frames after this returns.
bool Execute_Orders_For_List(const TLongintList& ids) {
  Debug_Line("Execute_Orders_For_List - Start");
  Begin_Main_Movement_Loop_For_Player(static_cast<std::uint16_t>(Current_Empire_Number), &ids);
  return false;
}

bool Execute_Orders(std::int32_t object_id) {
  Debug_Line("Execute_Orders(" + Int_To_Text(object_id) + ") - Start");
  TLongintList ids;
  ids.Add(object_id);
  Begin_Main_Movement_Loop_For_Player(0, &ids);
  return false;
}

bool Orders_Shown_To_Player() {
  if (Game_Is_Simultaneous()) return false;
  const TEmpire* empire = Empire_List ? Empire_List->Get_Empire(Current_Empire_Number) : nullptr;
  // An empire that can't be found counts as a human player, so messages are still shown.
  return !empire || !empire->Is_Computer_Controlled();
}

void Run_Movement_Phase() {
  if (Game_Is_Simultaneous())
    m_Simultaneous_Execute_Orders_For_Phase();
  else
    m_Turn_Based_Execute_Orders_For_Phase();
}

// ---- The frame driver ----

void Execute_Orders_Timer(double elapsed_ms) {
  // The waits are tested in order of priority: background combat, then sector issues, then
  // movement. Each one uses up the whole frame, so no object moves while a combat or an issue is
  // open.
  if (Background_Combat_Running) {
    Background_Combat_Running = Host().Step_Background_Space_Combat(elapsed_ms);
    return;
  }
  if (Sector_Issue_Wait_State > 0) {
    Debug_Line("Execute_Orders_Timer - Sector Issue Resolve - Phase: " +
               Int_To_Text(Movement_Phase));
    const bool by_message = Sector_Issue_Wait_State == 1 || Sector_Issue_Wait_State == 2;
    // A message wait moves on from here only if no player is there to see it; a combat wait moves
    // on once the combat is no longer shown.
    if (by_message ? !Orders_Shown_To_Player() : !Host().Is_Combat_Shown())
      Resolve_Next_Sector_Issue();
    return;
  }
  if (!Movement_Loop_Active) return;
  Debug_Line("Execute_Orders_Timer - Movement Execution - Phase: " + Int_To_Text(Movement_Phase));
  const int percent = Progress_Percent();
  Host().Set_Progress_Percent(percent);
  Host().Set_Movement_Progress(percent);
  // Manipulation animations finish before local movement advances. The phase closes in the first
  // frame in which neither has anything left to do.
  if (Advance_Manipulation_Animations(elapsed_ms)) return;
  if (Space_Object_List &&
      Space_Object_List->Execute_Local_Movements(Orders_Shown_To_Player(), elapsed_ms))
    return;
  All_Local_Movement_Completed();
}

// ---- The end of a phase ----

void All_Local_Movement_Completed() {
  Debug_Line("All_Local_Movement_Completed - Start");
  // Must come before the sector issues, so that these are resolved with systems, exploration and
  // contacts already brought up to date.
  Update_Ownership_Changes_After_Move(Movement_Phase);
  Resolve_Any_Sector_Issues(Movement_Phase);
}

void Update_Ownership_Changes_After_Move(std::int32_t phase) {
  Debug_Line("Update_Ownership_Changes_After_Move(phase: " + Int_To_Text(phase) + ") - Start");
  if (!Space_Object_List) return;
  const int count = Space_Object_List->Get_Local_Movement_Result_Count();
  if (count == 0) return;
  // System ids start at 1, hence the extra slot; slot 0 stays unused. Marking first means five
  // ships moving from system 4 to 7 cause one update of each, not five.
  std::vector<bool> touched(System_List ? std::size_t(System_List->Get_Count()) + 1 : 0, false);
  const auto touch = [&](std::int32_t id) {
    if (id > 0 && std::size_t(id) < touched.size()) touched[std::size_t(id)] = true;
  };
  for (int n = 1; n <= count; ++n) {
    const TLocal_Movement_Result& move = *Space_Object_List->Get_Local_Movement_Result(n);
    TSystem* arrival = Find_System(move.New_System);
    if (arrival && move.Owner != 0) arrival->Set_Explored_By_Player(move.Owner, true);
    touch(move.Old_System);
    touch(move.New_System);
  }
  if (System_List) {
    // The batch lives only for this block, so it is closed before the contact checks below, which
    // rely on the updated sight.
    TSystem_List::TUpdate_Batch batch(*System_List);
    for (std::size_t id = 1; id < touched.size(); ++id)
      if (TSystem* system = touched[id] ? Find_System(std::int32_t(id)) : nullptr) system->Update();
  }
  // A check only makes contacts that are not made yet, from the system's own
  // sight, which checks do not change: checking a system again finds nothing.
  std::vector<bool> checked(touched.size(), false);
  for (int n = 1; n <= count; ++n) {
    const std::int32_t id = Space_Object_List->Get_Local_Movement_Result(n)->New_System;
    TSystem* arrival = Find_System(id);
    if (!arrival) continue;
    if (const auto at = std::size_t(id); at < checked.size()) {
      if (checked[at]) continue;
      checked[at] = true;
    }
    arrival->Check_For_Empire_Contact();
  }
}

void Local_Movement_Completed_After_Combat() {
  Debug_Line("Local_Movement_Completed_After_Combat - Phase: " + Int_To_Text(Movement_Phase));
  // The orders against targets gone invalid leave every queue at the end
  // of each phase: with the start of the next, in its one walk.
  const bool last = Movement_Phase >= Movement_Phase_Count;
  if (Space_Object_List) {
    // No further phase will open after the last one, so the removal that normally comes with the
    // opening has to be done here.
    if (last) Space_Object_List->Remove_Invalid_Orders_All();
    Space_Object_List->Reset_Local_Movement_Results();
    Space_Object_List->Clear_Local_Movers();
  }
  // The test for the last phase was made before this step. With 30 phases, closing phase 30 raises
  // the number to 31, and that is what the closing time marker records.
  ++Movement_Phase;
  ++Movement_Progress_Count;
  Mark_Phase();
  if (last) {
    End_Loop();
    return;
  }
  if (!Space_Object_List) return;
  // The two flags are true here but false in Start_Loop, since only a later opening has a finished
  // phase to clean up after.
  Space_Object_List->Open_Movement_Phase(Movement_Phase_Count, true, true);
  Run_Movement_Phase();
}
