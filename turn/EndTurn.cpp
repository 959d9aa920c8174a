// The end-of-turn pipeline: every step of closing a turn, in its order.
#include "turn/EndTurn.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "combat_model/Combat_Log.h"
#include "core/Debug_Log.h"
#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Turn.h"
#include "core/Host_Interface.h"
#include "empire/CargoItemList.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "script/Ai_Minis.h"
#include "script/ExternalEvents.h"
#include "turn/CargoLaunch.h"
#include "turn/Empire_Score.h"
#include "turn/EndTurn_Abilities.h"
#include "turn/EndTurn_Empire.h"
#include "turn/EndTurn_Politics.h"
#include "turn/EndTurn_Repair.h"
#include "turn/EndTurn_Sightings.h"
#include "turn/Endturn_Construction.h"
#include "turn/Endturn_Debug.h"
#include "turn/Endturn_Points.h"
#include "turn/GameOptions.h"
#include "turn/HistoryStatistics.h"
#include "turn/Master_StateMachine.h"
#include "turn/MovementLog.h"

// Closes a turn for all empires in 28 numbered steps. After some preparation, two passes run over
// the empires, with shared intelligence and fresh colony totals between them; then come the
// galaxy-wide steps, the scores, elimination and the victory test. The order matters, because
// later steps read what earlier ones leave behind, such as the colony totals kept by the
// ministers. Progress, the running flag and the trace callback are shared by the whole run.
float End_Turn_Progress = 0;
bool End_Turn_In_Progress = false;

namespace {

TEnd_Turn_Trace Trace;

void Trace_Step(const std::string& step) {
  // Calling an empty std::function throws, so the trace is tested before each use.
  if (Trace) Trace(step);
}

// The number handed to Rule_Switch in step 8. It governs only the shared intelligence step; the
// per-empire End_Turn_Intelligence of the first pass runs either way.
constexpr int Intelligence_Rule = 10;

void Log(const std::string& line, int debug_switch = End_Turn_Debug_Switch) {
  if (Debug_Flags[debug_switch]) Write_Debug_Log_Line(1, line);
}

// Numbered step: traced, and optionally moves the progress to a value.
void Step(int number) {
  // Only the trace hears of the number; progress is moved by separate calls.
  Trace_Step(Int_To_Text(number));
}

void Add_Progress(bool no_interface, float amount) {
  Set_End_Turn_Progress(no_interface, End_Turn_Progress + amount);
}

// Runs a per-empire step under its name.
template <typename F>
void Run(const char* name, std::uint16_t id, F&& step) {
  // Traced before the step runs, as in "End_Turn_Research(3)", so if a step fails the last traced
  // name is the one that was running.
  Trace_Step(std::string(name) + "(" + Int_To_Text(id) + ")");
  // The step has finished when Run returns, which is why the callers' lambdas may capture id and
  // empire by reference.
  step();
}

void End_Turn_Write_History(std::uint16_t id, TEmpire& empire) {
  const TEnd_Turn_Step_Log log("End_Turn_Write_History", id);
  // Every empire's totals are refreshed, but only those not controlled by the computer get a
  // history entry.
  empire.Get_Ministers().Update_Colony_Totals(id, false);
  if (!empire.Is_Computer_Controlled()) Write_History_Statistics(id, true);
}

// Every empire slot that holds an empire, with its id.
template <typename F>
void For_Each_Empire(F&& action) {
  if (!Empire_List) return;
  for (int id = 1; id <= Empire_List->Count(); ++id) {
    if (TEmpire* empire = Empire_List->Get_Empire(id))
      action(static_cast<std::uint16_t>(id), *empire);
  }
}

// Every slot 1..count, the empty ones too: the loops that advance the
// progress once per slot.
template <typename F>
void For_Each_Slot(bool no_interface, float share, F&& action) {
  const int count = Empire_List ? Empire_List->Count() : 0;
  for (int id = 1; id <= count; ++id) {
    // The progress below sits outside this test, so empty slots advance it too and a pass always
    // adds the same amount.
    if (TEmpire* empire = Empire_List->Get_Empire(id))
      action(static_cast<std::uint16_t>(id), *empire);
    Add_Progress(no_interface, share);
  }
}

void First_Empire_Group(std::uint16_t id, TEmpire& empire) {
  Log("Empires[" + Int_To_Text(id) + "].construction_queues.Update_Queue_List");
  empire.Get_Construction_Queues().Update_Queue_List(id);
  Run("End_Turn_Write_History", id, [&] { End_Turn_Write_History(id, empire); });
  Run("End_Turn_Update_Knowledge", id, [&] { End_Turn_Update_Knowledge(id, empire); });
  Run("End_Turn_Intelligence", id, [&] { End_Turn_Intelligence(id, empire); });
  Run("End_Turn_Research", id, [&] { End_Turn_Research(id, empire); });
  Host().Process_Pending_Events();
}

// Runs only after every empire has finished the first pass. Income comes before maintenance and
// construction, and the points are bounded near the end, once those steps have changed them.
void Second_Empire_Group(std::uint16_t id, TEmpire& empire) {
  Run("End_Turn_Increase_Points", id, [&] { End_Turn_Increase_Points(id, empire); });
  Run("End_Turn_Politics", id, [&] { End_Turn_Politics(id, empire); });
  Run("End_Turn_Maintenance", id, [&] { End_Turn_Maintenance(id, empire); });
  Host().Process_Pending_Events();
  Run("End_Turn_Colonies", id, [&] { End_Turn_Colonies(id, empire); });
  Run("End_Turn_Happiness", id, [&] { End_Turn_Happiness(id, empire); });
  Run("End_Turn_Build_Constructions", id, [&] { End_Turn_Build_Constructions(id, empire); });
  Host().Process_Pending_Events();
  Run("End_Turn_Repair", id, [&] { End_Turn_Repair(id, empire); });
  Run("End_Turn_Record_Sightings", id, [&] { End_Turn_Record_Sightings(id); });
  Run("End_Turn_Release_Unused_Fleet_Members", id, [&] {
    if (Space_Object_List) Space_Object_List->Release_Members_Of_Unused_Fleets(id);
  });
  Run("End_Turn_Remove_Designs", id, [&] {
    if (Vehicle_Design_List) Vehicle_Design_List->Forget_Old_Seen_Designs(id);
  });
  Run("End_Turn_Resupply", id, [&] { End_Turn_Resupply(id, empire); });
  Host().Process_Pending_Events();
  Run("End_Turn_Bound_Points", id, [&] { End_Turn_Bound_Points(id, empire); });
  Run("End_Turn_Execute_Abilities", id, [&] { End_Turn_Execute_Abilities(id, empire); });
  Run("End_Turn_Generate_Experience", id, [&] { End_Turn_Generate_Experience(id); });
  Run("End_Turn_Clear_Last_Move_Loc", id, [&] { End_Turn_Clear_Last_Move_Loc(id); });
  Host().Process_Pending_Events();
  End_Turn_Prune_Event_Log(id, empire);
  // The log has just been pruned, so last turn's scroll position may no longer fit it.
  empire.Get_Options().Log_Scroll_Position = 0;
}

void Reset_Object_Marks() {
  if (!Space_Object_List) return;
  for (int index = 1; index <= Space_Object_List->Get_Count(); ++index) {
    if (TSpace_Object* object = Space_Object_List->Get_Object_By_Index(index)) {
      // Objects without cargo have no launch marks and are passed over; the ship flags are cleared
      // afterwards for the whole list in one call.
      if (TCargo_Item_List* cargo = object->Get_Cargo()) cargo->Reset_Unit_Launch_Marks();
    }
  }
  Space_Object_List->Clear_Ship_Flags();
}

void End_Turn_Environment_Cleanup() {
  Log("End_Turn_Environment_Cleanup - Start");
  if (Cargo_Launch_Tracking) Cargo_Launch_Tracking->Clear();
  if (Space_Object_List) Space_Object_List->Remove_Invalid_Orders_All();
  Trim_Combat_Log();
  Log("End_Turn_Environment_Cleanup - End");
}

void Update_Scores() {
  For_Each_Empire([](std::uint16_t id, TEmpire& empire) {
    // Set to 0 before the test, so an eliminated empire does not keep the score of an earlier
    // turn.
    empire.Score = 0;
    if (empire.Eliminated) return;
    TEmpire_Score_Rec record;
    // Passing true takes the ministers' totals, which are current only because step 23 has just
    // refreshed them.
    Compute_Empire_Score(id, record, true);
    empire.Score = record.Score;
  });
}

// An empire flagged at the last end of turn goes now; one with nothing left
// is flagged, so a victory test in between already counts it as lost.
void Eliminate_Empires() {
  For_Each_Empire([](std::uint16_t, TEmpire& empire) {
    // One call either flags or eliminates, never both: an empire found empty at the end of turn 12
    // is flagged then and goes at the end of turn 13.
    if (empire.Pending_Elimination) {
      if (!empire.Eliminated) empire.Eliminate();
    } else if (!empire.Eliminated && empire.Has_Nothing_Left()) {
      empire.Mark_For_Elimination();
    }
  });
}

void Test_Victory(bool& game_over) {
  if (!Game_Options) return;
  // Asked before Check_Game_End, so an ending which that call finds now reaches game_over at the
  // next end of turn at the earliest.
  if (Game_Options->Is_Game_Over_Without_Victory()) {
    game_over = true;
  } else {
    Game_Options->Check_Game_End();
  }
}

void Run_Empire_Steps(bool no_interface) {
  const int count = Empire_List ? Empire_List->Count() : 0;
  // Three passes add this share per slot. With 6 slots it is 3.5, so a full pass adds 21. From 15,
  // three full passes and the 2 of step 9 reach 80, the galaxy steps add 12 and the closing steps
  // 6, which gives 98.
  const float share = count > 0 ? 21.0F / static_cast<float>(count) : 0.0F;
  Step(7);
  Set_End_Turn_Progress(no_interface, 15);
  For_Each_Slot(no_interface, share, First_Empire_Group);
  Step(8);
  if (Game_Options && Game_Options->Rule_Switch(Intelligence_Rule)) {
    Trace_Step("End_Turn_Execute_All_Intelligence");
    End_Turn_Execute_All_Intelligence();
  }
  Step(9);
  Add_Progress(no_interface, 2);
  Step(10);
  // The totals from the first pass were made before its knowledge, intelligence and research steps
  // and before step 8, so they are worked out again for the second pass. Empty slots add no
  // progress here.
  For_Each_Empire([&](std::uint16_t id, TEmpire& empire) {
    empire.Get_Ministers().Update_Colony_Totals(id, false);
    Add_Progress(no_interface, share);
  });
  Step(11);
  For_Each_Slot(no_interface, share, Second_Empire_Group);
  Step(12);
  // A second bounding once all empires are done, which also covers an empire whose points changed
  // after its own bounding in the pass above.
  For_Each_Empire([](std::uint16_t id, TEmpire& empire) { End_Turn_Bound_Points(id, empire); });
}

void Run_Galaxy_Steps(bool no_interface) {
  Step(13);
  Trace_Step("End_Turn_Alliance_Actions");
  End_Turn_Alliance_Actions();
  Add_Progress(no_interface, 2);
  Step(14);
  Reset_Object_Marks();
  Step(15);
  Trace_Step("End_Turn_System_Effects");
  End_Turn_System_Effects();
  Add_Progress(no_interface, 2);
  Step(16);
  if (External_Events) External_Events->Execute_Events_Script();
  Step(17);
  // Follows the system effects and the events script, so objects marked by either are gone before
  // movement is restored and time passes.
  if (Space_Object_List) Space_Object_List->Delete_Marked_Objects();
  Add_Progress(no_interface, 2);
  Step(18);
  const bool shared_turn =
      Game_Options && (Game_Options->f_simultaneous || Game_Options->Is_Network_Game());
  // Movement is given back here only when the players share the turn, in simultaneous or network
  // games.
  if (shared_turn && Space_Object_List) Space_Object_List->Restore_Movement_All(0);
  Step(19);
  if (Space_Object_List) Space_Object_List->Pass_Time_All();
  Step(20);
  if (Space_Object_List) Space_Object_List->Check_Fleet_Positions(0);
  Add_Progress(no_interface, 2);
  Step(21);
  if (Movement_Log && Movement_Log->Is_Enabled())
    Movement_Log->End_Turn_Restart(Current_Turn_Number);
  Add_Progress(no_interface, 2);
  Step(22);
  Trace_Step("End_Turn_Environment_Cleanup");
  End_Turn_Environment_Cleanup();
  Add_Progress(no_interface, 2);
}

}  // namespace

void Set_End_Turn_Trace(TEnd_Turn_Trace trace) {
  Trace = std::move(trace);
}

void Set_End_Turn_Progress(bool no_interface, float value) {
  End_Turn_Progress = std::clamp(value, 0.0F, 100.0F);
  // The cast drops the fraction only for the host. The stored value keeps it, so shares such as
  // 3.5 add up properly over the slots.
  Host().Set_End_Turn_Progress(static_cast<int>(End_Turn_Progress));
  if (!no_interface) Host().Draw_Main_Frame();
}

void End_All_Players_Turns(bool no_interface, bool& game_over) {
  Step(1);
  // Cleared again on the last line; a return added in between would leave the flag set.
  End_Turn_In_Progress = true;
  Log("End_All_Players_Turns - Start");
  Step(2);
  Host().Hide_Turn_Progress_Bars();
  Step(3);
  Set_End_Turn_Progress(no_interface, 0);
  if (!no_interface) {
    Host().Set_Between_Turns_Message(Main_Strings->Get_Text(Sec::DC_Main, 24));
    Host().Draw_Main_Frame();
  }
  Step(4);
  Set_End_Turn_Progress(no_interface, 5);
  // Runs on every tenth turn only: on turn 130, but not on 131.
  if (Current_Turn_Number % 10 == 0 && Vehicle_Design_List) {
    Log("Vehicle_Designs.Delete_Designs_Not_Needed");
    Vehicle_Design_List->Remove_Obsolete_Designs();
  }
  Step(5);
  if (Vehicle_Design_List) Vehicle_Design_List->Clear_New_Flags();
  Step(6);
  Set_End_Turn_Progress(no_interface, 10);
  if (System_List) System_List->Check_For_Lost_Contact();
  Run_Empire_Steps(no_interface);
  Run_Galaxy_Steps(no_interface);
  Step(23);
  // The second pass and the galaxy steps may have changed colonies since step 10, and the scores
  // read these totals.
  For_Each_Empire([](std::uint16_t id, TEmpire& empire) {
    empire.Get_Ministers().Update_Colony_Totals(id, false);
  });
  Step(24);
  Update_Scores();
  Add_Progress(no_interface, 2);
  Step(25);
  // Comes after the scores, so an empire that goes now has still been scored this turn, and before
  // the victory test, so that test sees the new flags.
  Eliminate_Empires();
  Add_Progress(no_interface, 2);
  Step(26);
  Test_Victory(game_over);
  Add_Progress(no_interface, 2);
  Step(27);
  if (!no_interface) Host().Draw_Main_Frame();
  Step(28);
  Log("End_All_Players_Turns - End");
  End_Turn_In_Progress = false;
}
