// The space combat scene's set-up, tear-down and steps.
#include "combat_model/Combat_Space_Scene.h"

#include <cstddef>
#include <cstdint>
#include <numbers>

#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "combat_model/Combat_Report.h"
#include "combat_model/Combat_Results.h"
#include "combat_model/Combat_Space_Movement.h"
#include "gamedata/Datafile_BitmapEffects.h"
#include "gamedata/Datafile_GameSettings.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

// Shared by set-up, tear-down and the timer step. Combat_Space_Render_Create must run before each
// combat, or the opening movement would count as done already.
TSpace_Scene_State Space_Scene_State;

namespace {

constexpr int Space_Scene_Lifecycle_Debug = 13;
constexpr int Space_Scene_Step_Debug = 14;
// Texts of the four marker effects' names.
constexpr int First_Marker_Effect_Text = 6;
constexpr std::int32_t Space_Scene_Default_Time_Limit_S = 180;

// The settings hold whole seconds; without settings the limit is 180 s, which the end check turns
// into 180,000 ms.
std::int32_t Space_Time_Limit_Seconds() {
  return Game_Settings ? Game_Settings->Combat_Value_267 : Space_Scene_Default_Time_Limit_S;
}

}  // namespace

void Find_Combat_Marker_Effects() {
  for (std::size_t n = 0; n < Combat_Marker_Effects.size(); ++n) {
    // Effects 0 to 3 read texts 6 to 9. A missing or empty text gives effect number 0 without a
    // lookup.
    const std::string name =
        Main_Strings ? Main_Strings->Get_Text(Sec::Combat_Global, First_Marker_Effect_Text + int(n))
                     : std::string();
    Combat_Marker_Effects[n] = std::int16_t(name.empty() ? 0 : Find_Bitmap_Effect(name));
  }
}

float Turn_Combat_Marker_Angle(float angle, double elapsed_ms) {
  constexpr double full_turn = 2 * std::numbers::pi;
  // One degree per 25 ms.
  const double turned = double(angle) + elapsed_ms / 25 * std::numbers::pi / 180;
  // A full turn restarts at 0 and drops the excess: 359 degrees plus 50 ms would be 361, and gives
  // 0 rather than 1.
  return turned < full_turn ? float(turned) : 0.0F;
}

void Combat_Space_Render_Create() {
  Combat_Debug_Line(Space_Scene_Lifecycle_Debug, "Combat_Space_Render_Create - Start");
  Create_Message_Lines();
  Find_Combat_Marker_Effects();
  Space_Scene_State = {};
  Combat_Debug_Line(Space_Scene_Lifecycle_Debug, "Combat_Space_Render_Create - End");
}

void Combat_Space_Render_Destroy() {
  Combat_Debug_Line(Space_Scene_Lifecycle_Debug, "Combat_Space_Render_Destroy - Start");
  // Only the gathered time is cleared here; the angle and the opening movement's flag keep their
  // values until the next Create.
  Space_Scene_State.End_Check_Ms = 0;
  Free_Message_Lines();
  Combat_Debug_Line(Space_Scene_Lifecycle_Debug, "Combat_Space_Render_Destroy - End");
}

namespace Combat_Space_Render {

void CombatFrameMove() {
  Combat_Debug_Line(Space_Scene_Step_Debug, "CombatFrameMove - Start");
  if (Combat_Draw_Object_List) {
    Combat_Draw_Object_List->FrameMove();
    Combat_Debug_Line(Space_Scene_Step_Debug,
                      "CombatFrameMove - After Combat_Draw_Object_List.FrameMove");
    // Runs after FrameMove has returned, so pieces queued during the move stay in the list until
    // it is over.
    Combat_Draw_Object_List->Delete_All_Queued_Objects();
    Combat_Debug_Line(Space_Scene_Step_Debug,
                      "CombatFrameMove - After Combat_Draw_Object_List.Delete_All_Queued_Objects");
  }
  Combat_Debug_Line(Space_Scene_Step_Debug, "CombatFrameMove - End");
}

void CombatTimerFired(double elapsed_ms) {
  Combat_Debug_Line(Space_Scene_Step_Debug, "CombatTimerFired - Start");
  if (Combat_Running) {
    const bool replay = Combat_Replay_Id > 0;
    Advance_Combat_Clock(elapsed_ms);
    if (!Space_Scene_State.Auto_Move_Done && !replay) {
      // Set before the test, so neither the test nor the opening movement runs a second time.
      Space_Scene_State.Auto_Move_Done = true;
      if (Space_Combat_Harmless()) {
        Combat_End_Combat();
        // Leaves the whole step: on this one the messages don't fade and the markers don't turn.
        return;
      }
      Combat_Opening_Auto_Move();
    }
    if (Combat_Draw_Object_List) Combat_Draw_Object_List->Timer_Step(elapsed_ms);
    // A replay takes its steps from the log and a live combat writes samples to it, so just one of
    // the two runs.
    if (Combat_Log && replay) Combat_Log->Replay_Step();
    if (Combat_Log && !replay) Combat_Log_Sample_Step(elapsed_ms);
    if (!replay) {
      Refresh_Empire_Tables_Step(elapsed_ms);
      Space_Combat_End_Check(elapsed_ms);
    }
  }
  // Outside the running test, so messages fade and markers turn in a paused combat too, by
  // unscaled frame time.
  Fade_Message_Lines_Step(elapsed_ms);
  Space_Scene_State.Marker_Angle =
      Turn_Combat_Marker_Angle(Space_Scene_State.Marker_Angle, elapsed_ms);
  Combat_Debug_Line(Space_Scene_Step_Debug, "CombatTimerFired - End");
}

bool Space_Combat_Harmless() {
  const TCombat_Draw_Object_List* pieces = Combat_Draw_Object_List.get();
  std::uint16_t remaining = 0;
  // Hostilities must remain here, while the end check also accepts their absence. A combat without
  // enemies therefore passes this test and ends at a later end check.
  return pieces && pieces->Hostilities_Remain(remaining) && !pieces->Harm_Possible() &&
         pieces->Count_Pending_Arrivals() == 0 && !pieces->Shots_In_Flight();
}

void Space_Combat_End_Check(double elapsed_ms) {
  Space_Scene_State.End_Check_Ms += Combat_Scale(float(elapsed_ms));
  if (Space_Scene_State.End_Check_Ms < Combat_End_Check_Interval_Ms) return;
  // Without a piece list the gathered time is kept, so the check runs at the first step that has
  // one.
  if (!Combat_Draw_Object_List) return;
  // The overshoot is dropped: 5,016 ms restarts at 0, not at 16.
  Space_Scene_State.End_Check_Ms = 0;
  const TCombat_Draw_Object_List& pieces = *Combat_Draw_Object_List;
  std::uint16_t remaining = 0;
  const bool over = (!pieces.Hostilities_Remain(remaining) || !pieces.Harm_Possible()) &&
                    pieces.Count_Pending_Arrivals() == 0 && !pieces.Shots_In_Flight();
  // The time limit ends the combat even with shots in flight or arrivals pending. It is looked at
  // only here, so a combat can outlast it by about one check interval.
  const bool timed_out = float(Space_Time_Limit_Seconds()) * 1000 <= Combat_Elapsed_Ms;
  if (over || timed_out) Combat_End_Combat();
}

}  // namespace Combat_Space_Render
