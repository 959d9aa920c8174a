// The background combat drivers.
#include "combat_model/Combat_Background.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "combat_model/Combat_Space_Loading.h"
#include "combat_model/Combat_Space_Scene.h"
#include "combat_model/Ground_Combat_Loading.h"
#include "combat_model/Ground_Combat_Scene.h"
#include "core/Path_Settings.h"
#include "gamedata/Datafile_BitmapEffects.h"
#include "gamedata/Datafile_GameSettings.h"
#include "turn/EndTurn.h"

// One state for each kind of combat. Both drivers work on the same global combat state and piece
// list, so a second combat must not be started before the first is closed.
TBackground_Driver_State Background_Space_Driver, Background_Ground_Driver;

namespace {

// Loading and freeing use the same group number, so closing removes the effects that opening
// brought in.
constexpr std::uint8_t Background_Effects_Group = 2;
constexpr std::int32_t Background_Default_Steps = 10;
constexpr double Background_Step_Ms = 50, Background_Fast_Step_Ms = 200;

bool Game_Space_Piece_Loader(std::int32_t system, std::int32_t sector) {
  return Combat_Space_Load_Draw_Objects(system, sector, false, true, false, 0);
}

bool Game_Ground_Piece_Loader(std::int32_t planet_id) {
  return Combat_Ground_Load_Draw_Objects(planet_id, false, true, 0, false);
}

// The loaders are held in variables so that Set_Background_Piece_Loaders can swap them; these are
// the ones in force until then.
TSpace_Piece_Loader Space_Piece_Loader = Game_Space_Piece_Loader;
TGround_Piece_Loader Ground_Piece_Loader = Game_Ground_Piece_Loader;

std::uint8_t Settings_Combat_Speed() {
  return Game_Settings ? Game_Settings->Combat_Speed : Combat_Speed;
}

// Does nothing without game settings, even though the speed saved was then the global one.
void Restore_Settings_Combat_Speed(std::uint8_t speed) {
  if (Game_Settings) Game_Settings->Combat_Speed = speed;
}

// Failures are gathered in a local list and dropped, so a missing effects file does not stop the
// combat.
void Load_Background_Effects(bool ground) {
  if (!Path_Settings) return;
  std::vector<std::string> errors;
  Load_Bitmap_Effects(Background_Effects_Group, true,
                      ground ? Path_Settings->Get_Ground_Combat_Effects_File()
                             : Path_Settings->Get_Space_Combat_Effects_File(),
                      &errors);
}

// Opens the combat state, its effects, its piece list and its scene.
void Open_Background_Combat(std::int32_t system, std::int32_t sector, std::int32_t planet_id,
                            bool no_log) {
  // The planet id alone chooses between ground and space here; the space driver passes 0.
  const bool ground = planet_id > 0;
  Init_Global_Combat_Values(system, sector, false, true, false, planet_id, 0, 0, no_log);
  Load_Background_Effects(ground);
  Combat_Draw_Object_List = std::make_unique<TCombat_Draw_Object_List>();
  if (ground)
    Combat_Ground_Render_Create();
  else
    Combat_Space_Render_Create();
}

// Closes what the opening made; only a combat that ran gives results.
void Close_Background_Combat(bool ground, bool with_results, std::uint8_t saved_speed) {
  // The scene goes first, then the global values and last the piece list, so the pieces still
  // exist while the other two are taken down.
  Combat_Running = false;
  if (ground)
    Combat_Ground_Render_Destroy();
  else
    Combat_Space_Render_Destroy();
  if (with_results)
    Free_Global_Combat_Values();
  else
    Clear_Global_Combat_Values();
  Combat_Draw_Object_List.reset();
  Free_Bitmap_Effects_Of_Group(Background_Effects_Group);
  // Closing the combat state resets the speed, so it comes back last.
  Restore_Settings_Combat_Speed(saved_speed);
}

}  // namespace

// An empty function brings the game's own loader back, so the loaders are always callable.
void Set_Background_Piece_Loaders(TSpace_Piece_Loader space, TGround_Piece_Loader ground) {
  Space_Piece_Loader = space ? std::move(space) : TSpace_Piece_Loader(Game_Space_Piece_Loader);
  Ground_Piece_Loader = ground ? std::move(ground) : TGround_Piece_Loader(Game_Ground_Piece_Loader);
}

std::int32_t Background_Steps_For_Frame(double frame_ms, std::int32_t setting,
                                        std::int32_t previous) {
  std::int32_t percent = 0;
  if (frame_ms <= 50)
    percent = 100;
  else if (frame_ms <= 100)
    percent = 75;
  else if (frame_ms <= 200)
    percent = 50;
  else if (frame_ms <= 400)
    percent = 30;
  else if (frame_ms <= 800)
    percent = 15;
  // With a setting of 10, a frame of 150 ms falls in the 50 percent band and gives 5 steps. A
  // setting of 3 at 15 percent gives 45 / 100 = 0, which is raised to 1. Frames over 800 ms leave
  // percent at 0 and keep the previous number, so one long stall does not cut the pace.
  const std::int32_t steps = percent > 0 ? setting * percent / 100 : previous;
  return std::max(steps, 1);
}

bool Start_Background_Space_Combat(std::int32_t system, std::int32_t sector, bool no_log,
                                   bool fast) {
  TBackground_Driver_State& driver = Background_Space_Driver;
  // The speed is saved before the combat state is opened, since both the failed start below and
  // the normal finish put it back.
  driver.Saved_Speed = Settings_Combat_Speed();
  driver.Fast = fast;
  driver.Steps_Per_Frame = Game_Settings ? std::int32_t(Game_Settings->Background_Combat_Steps)
                                         : Background_Default_Steps;
  driver.Steps_Run = 0;
  Open_Background_Combat(system, sector, 0, no_log);
  // A failed load undoes the opening without giving results. The caller must not step or finish
  // the combat after a false answer.
  if (!Space_Piece_Loader(system, sector)) {
    Close_Background_Combat(false, false, driver.Saved_Speed);
    return false;
  }
  Combat_Running = true;
  return true;
}

bool Background_Space_Combat_Step(double frame_ms) {
  TBackground_Driver_State& driver = Background_Space_Driver;
  const std::int32_t setting = Game_Settings ? std::int32_t(Game_Settings->Background_Combat_Steps)
                                             : Background_Default_Steps;
  driver.Steps_Per_Frame = Background_Steps_For_Frame(frame_ms, setting, driver.Steps_Per_Frame);
  // The frame time sets only the number of steps, never their length: 10 steps cover 500 ms of
  // combat, or 2000 ms when fast.
  const double step = driver.Fast ? Background_Fast_Step_Ms : Background_Step_Ms;
  driver.Steps_Run = 0;
  // At least one step runs in each call, and the loop stops at the step that ends the combat, so
  // no step runs on a finished one.
  do {
    Combat_Space_Render::CombatTimerFired(step);
    Combat_Space_Render::CombatFrameMove();
    ++driver.Steps_Run;
  } while (driver.Steps_Run < driver.Steps_Per_Frame && !Combat_Ended);
  if (!Combat_Ended) return true;
  // This takes the scene and the piece list down, so after a false answer the caller must not
  // finish the combat a second time.
  Finish_Background_Space_Combat();
  return false;
}

void Finish_Background_Space_Combat() {
  Close_Background_Combat(false, true, Background_Space_Driver.Saved_Speed);
}

bool Start_Background_Ground_Combat(std::int32_t system, std::int32_t sector,
                                    std::int32_t planet_id, bool no_log, bool fast) {
  // Needed before opening, since an id of 0 or less would be opened as a space combat.
  if (planet_id <= 0) return false;
  TBackground_Driver_State& driver = Background_Ground_Driver;
  driver.Saved_Speed = Settings_Combat_Speed();
  driver.Fast = fast;
  Open_Background_Combat(system, sector, planet_id, no_log);
  if (!Ground_Piece_Loader(planet_id)) {
    Close_Background_Combat(true, false, driver.Saved_Speed);
    return false;
  }
  Combat_Running = true;
  return true;
}

bool Background_Ground_Combat_Step(double frame_ms) {
  const double least = Background_Ground_Driver.Fast ? Background_Fast_Step_Ms : Background_Step_Ms;
  // Unlike in space, each call runs a single step as long as the frame, but not shorter than 50
  // ms, or 200 ms when fast. A frame of 120 ms thus advances 120 ms normally and 200 ms when fast.
  Combat_Ground_Render::CombatTimerFired(std::max(frame_ms, least));
  Combat_Ground_Render::CombatFrameMove();
  if (!Combat_Ended) return true;
  // Once the combat has ended, the answer is that of the end-of-turn check and no longer tells
  // whether this combat goes on.
  return Finish_Background_Ground_Combat();
}

bool Finish_Background_Ground_Combat() {
  // Closing comes before the check, so the check never runs with this combat's scene, pieces or
  // effects still in place.
  Close_Background_Combat(true, true, Background_Ground_Driver.Saved_Speed);
  return EndTurn_Check_For_Ground_Combat_And_Execute(true);
}
