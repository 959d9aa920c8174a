// The ground combat scene's set-up, tear-down and steps.
#include "combat_model/Ground_Combat_Scene.h"

#include <cstdint>

#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "combat_model/Combat_Report.h"
#include "combat_model/Combat_Results.h"
#include "combat_model/Combat_Space_Scene.h"
#include "combat_model/Ground_Path_Search.h"
#include "combat_model/Ground_Structure_Hooks.h"
#include "core/Global_Random.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_GroundSurfaceDetails.h"

// Sets up, steps and tears down a ground combat's scene around one global state. Create must run
// before any step, because it makes the collision map that the surface layout blocks and the
// surface that marks depend on. From then on the frame move and the timer drive the shared piece
// list, and the timer advances the clock before the pieces and the end check. The end check
// gathers scaled time in the scene state and ends the combat through the results code. Destroy
// empties the state and frees what Create loaded.
TGround_Scene_State Ground_Scene_State;

namespace {

constexpr int Ground_Scene_Step_Debug = 14;
// Used only while no game settings are loaded; 180 s is compared as 180,000 ms in the end check.
constexpr std::int32_t Ground_Scene_Default_Time_Limit_S = 180;
constexpr float Ground_Mark_Height = -0.005F;

// Not owned, and not part of the scene state, so it survives Create and Destroy. It has to be set
// before Create, which hands it to the layout, and must outlive that call.
TGround_Surface_Piece_Maker* Ground_Scene_Piece_Maker = nullptr;

std::int32_t Ground_Time_Limit_Seconds() {
  return Game_Settings ? Game_Settings->Combat_Value_257 : Ground_Scene_Default_Time_Limit_S;
}

// A mark's texture is only for looks: the display's generator picks it.
std::int32_t Pick_Ground_Mark_Texture(const std::vector<std::int32_t>& textures) {
  // Slot 0 is the undrawn one, so a combat in the background, whose texture lists stay empty,
  // still records its marks.
  if (textures.empty()) return 0;
  return textures[std::size_t(Display_Random_Integer(1, std::int32_t(textures.size())) - 1)];
}

// Needs the surface map in place. The textures come first because the quads are built from the
// slots they fill; the same call fills both lists that marks pick from.
void Ground_Scene_Build_Surface() {
  TGround_Scene_State& state = Ground_Scene_State;
  if (Ground_Surface_Details)
    state.Surface_Slots = Load_Ground_Surface_Textures(
        *Ground_Surface_Details, state.Surface->Get_Ground_Surface_Index(), state.Mark_Textures_1,
        state.Mark_Textures_2);
  state.Quads =
      Build_Ground_Surface(*state.Surface, state.Surface_Slots, Ground_Surface_Details.get());
}

}  // namespace

void Set_Ground_Surface_Piece_Maker(TGround_Surface_Piece_Maker* maker) {
  Ground_Scene_Piece_Maker = maker;
}

void Combat_Ground_Render_Create() {
  Create_Ground_Path_Search();
  Create_Message_Lines();
  Find_Combat_Marker_Effects();
  // Drops whatever an earlier scene left. Without a piece list the state stays this way, with no
  // surface.
  Ground_Scene_State = {};
  if (!Combat_Draw_Object_List) return;
  // The layout writes its blocked cells into this map and has its maker attach models, so both the
  // map and the model classes must exist before the surface is initialized.
  Combat_Draw_Object_List->Create_Ground_Collision_Map();
  Load_Ground_Surface_Model_Classes();
  Ground_Scene_State.Surface = std::make_unique<TGround_Surface_Map>();
  Ground_Scene_State.Surface->Initialize_Planet_Surface_Map(
      Combat_Replay_Planet(Combat_Planet_Id), Combat_Planet_Id,
      Combat_Draw_Object_List->Ground_Map(), Ground_Scene_Piece_Maker);
  // A background combat keeps the layout and its blocking but spends nothing on textures or quads.
  if (!Combat_Is_Background) Ground_Scene_Build_Surface();
}

void Combat_Ground_Render_Destroy() {
  Ground_Scene_State = {};
  Free_Ground_Surface_Model_Classes();
  Free_Ground_Path_Search();
  Free_Message_Lines();
}

// Kinds other than 1 and 2 keep texture 0. The number answered is the list's size after the
// append, so the first mark is 1 and sits at index 0.
std::int32_t Add_Ground_Mark(const TVector3& centre, std::int32_t kind, float size) {
  TGround_Mark& mark = Ground_Scene_State.Marks.emplace_back();
  mark.Kind = kind;
  if (kind == 1) mark.Texture = Pick_Ground_Mark_Texture(Ground_Scene_State.Mark_Textures_1);
  if (kind == 2) mark.Texture = Pick_Ground_Mark_Texture(Ground_Scene_State.Mark_Textures_2);
  mark.Centre = centre;
  mark.Centre.Z = Ground_Mark_Height;
  mark.Size = size;
  return std::int32_t(Ground_Scene_State.Marks.size());
}

namespace Combat_Ground_Render {

void CombatFrameMove() {
  Combat_Debug_Line(Ground_Scene_Step_Debug, "CombatFrameMove - Start");
  if (Combat_Draw_Object_List) {
    Combat_Draw_Object_List->FrameMove();
    Combat_Debug_Line(Ground_Scene_Step_Debug,
                      "CombatFrameMove - After Combat_Draw_Object_List.FrameMove");
    // Deletion waits until the frame move has returned, so a piece queued during the move is not
    // removed in the middle of it.
    Combat_Draw_Object_List->Delete_All_Queued_Objects();
    Combat_Debug_Line(Ground_Scene_Step_Debug,
                      "CombatFrameMove - After Combat_Draw_Object_List.Delete_All_Queued_Objects");
  }
  Combat_Debug_Line(Ground_Scene_Step_Debug, "CombatFrameMove - End");
}

void CombatTimerFired(double elapsed_ms) {
  Combat_Debug_Line(Ground_Scene_Step_Debug, "CombatTimerFired - Start");
  if (Combat_Running) {
    // A replay follows its recorded log, so it takes no new samples and never decides the end by
    // itself.
    const bool replay = Combat_Replay_Id > 0;
    Advance_Combat_Clock(elapsed_ms);
    if (Combat_Draw_Object_List) Combat_Draw_Object_List->Timer_Step(elapsed_ms);
    if (Combat_Log && replay) Combat_Log->Replay_Step();
    if (Combat_Log && !replay) Combat_Log_Sample_Step(elapsed_ms);
    if (!replay) {
      Refresh_Empire_Tables_Step(elapsed_ms);
      // Comes last among the combat's steps because it may end the combat; what follows touches
      // only the message lines and the marker angle.
      Ground_Combat_End_Check(elapsed_ms);
    }
  }
  Fade_Message_Lines_Step(elapsed_ms);
  Ground_Scene_State.Marker_Angle =
      Turn_Combat_Marker_Angle(Ground_Scene_State.Marker_Angle, elapsed_ms);
  Combat_Debug_Line(Ground_Scene_Step_Debug, "CombatTimerFired - End");
}

void Ground_Combat_End_Check(double elapsed_ms) {
  // Gathers time until the interval is full: at scale 1, frames of 16 ms reach 5,000 ms on the
  // 313th call.
  Ground_Scene_State.End_Check_Ms += Combat_Scale(float(elapsed_ms));
  if (Ground_Scene_State.End_Check_Ms < Combat_End_Check_Interval_Ms) return;
  if (!Combat_Draw_Object_List) return;
  // The excess is dropped, not carried over, so two checks are at least one full interval apart.
  Ground_Scene_State.End_Check_Ms = 0;
  std::uint16_t winner = 0;
  const bool fighting = Combat_Draw_Object_List->Hostilities_Remain(winner);
  // A simulation on the screen runs until the player ends it; one fought
  // off the screen (the strategic window's) keeps the time limit, as sides
  // that cannot finish each other would fight on for ever, and that window
  // closes only once its combat has ended.
  const bool limited = !Combat_Is_Simulation || Combat_Is_Background;
  // Tested only when a check is due, so a combat may run past its limit until the next one.
  const bool timed_out = limited && float(Ground_Time_Limit_Seconds()) * 1000 <= Combat_Elapsed_Ms;
  if (fighting && !timed_out) return;
  // A timeout with both sides still fighting hands the planet to nobody; a winner of 0 means no
  // side is left to take it.
  if (!fighting && winner > 0) Combat_Capture_Planet(winner);
  Combat_End_Combat();
}

}  // namespace Combat_Ground_Render
