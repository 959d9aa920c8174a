// The main screen's per-frame work: the clocks by display mode while the
// screen is not busy, the clocks that always run, the pending master state,
// the fading of the status messages and the camera's edge scrolling.
#include <algorithm>
#include <chrono>
#include <cmath>

#include "combat_model/Combat_Background.h"
#include "combat_model/Combat_Draw_Object_List.h"
#include "common_music/Sound_Music.h"
#include "core/Global.h"
#include "core/MachineOptions.h"
#include "display/Depth_Sort.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "galaxy/CreationQuadrant.h"
#include "galaxy/SpaceLst.h"
#include "game/main/DC_Main.h"
#include "game/main/Popup_Help.h"
#include "gamedata/Datafile_GameSettings.h"
#include "media/Display_Object.h"
#include "turn/Execordr_Loop.h"
#include "turn/GameOptions.h"
#include "turn/Master_StateMachine.h"
#include "turn/MovementReplay.h"
#include "turn/TCPIP_Functions.h"

namespace {

// The wall time a frame gives the galaxy's making, and the time of one of
// its steps for each stage's clock.
constexpr double Staged_Step_Budget_Ms = 10;
// These are the times handed to the stage clocks per extra step, not the real time a step takes;
// the budget above limits that.
constexpr double Creation_Step_Ms = 20, Placement_Step_Ms = 1;

}  // namespace

// Speeds up a staged job inside one frame: one call with the frame's real time, then further calls
// of step_ms while the job runs and the budget lasts. The time is tested only between calls, so
// one slow step can overrun the budget.
void Run_Staged_Steps(const std::function<void(double)>& clock,
                      const std::function<bool()>& running, double elapsed, double step_ms,
                      double budget_ms) {
  using Clock = std::chrono::steady_clock;
  // The deadline is set before the first call, so that call uses up budget too. The cast is needed
  // because a duration in fractional milliseconds does not convert implicitly to the clock's own
  // ticks.
  const Clock::time_point end =
      Clock::now() + std::chrono::duration_cast<Clock::duration>(
                         std::chrono::duration<double, std::milli>(budget_ms));
  // Made even when the job is not running, so an idle job still gets one call a frame.
  clock(elapsed);
  while (running() && Clock::now() < end) clock(step_ms);
}

// Binds the main screen's clocks to the real game functions. The lambdas look up their globals
// when called, not when bound, so a screen, list or state machine that is created or removed later
// is handled by the null tests.
TDC_Main_Clocks Game_Clocks() {
  TDC_Main_Clocks c;
  c.System_View = System_View_Timer;
  c.Orders = Execute_Orders_Timer;
  c.Replay = [](double elapsed) {
    if (Movement_Replay_Active) Movement_Replay_Frame(elapsed);
  };
  c.Music = Sound_Music_Fade_Music_If_Needed;
  c.Help = Help_Text_Timer_Step;
  c.Generation = [](double elapsed) {
    Run_Staged_Steps(Quadrant_Creation_Timer, Is_Quadrant_Creation_Running, elapsed,
                     Creation_Step_Ms, Staged_Step_Budget_Ms);
  };
  c.Placement = [](double elapsed) {
    TDC_Main* screen = Main_Screen();
    if (!screen) return;
    Run_Staged_Steps([screen](double ms) { screen->Placement_Timer(ms); },
                     [screen] { return screen->Placement_Running(); }, elapsed, Placement_Step_Ms,
                     Staged_Step_Budget_Ms);
  };
  c.State_Machine = [] {
    if (Master_State_Machine) Master_State_Machine->Apply_Pending_State();
  };
  // Pieces look their objects up again after objects went.
  c.Delete_Marked_Objects = [] {
    // The order of the tests matters: the refresh happens only after the deletion has run and
    // answered true, and only while there is a draw list to refresh.
    if (Space_Object_List && Space_Object_List->Delete_Marked_Objects() && Combat_Draw_Object_List)
      Combat_Draw_Object_List->Refresh_Object_Pointers();
  };
  c.Background_Combat = Background_Ground_Combat_Step;
  // The network session's events, then the file chunks due.
  c.Transfer = [](double elapsed) {
    TCPIP_Funcs_Process_Events();
    TCPIP_Funcs_File_Chunk_Timer(elapsed);
  };
  return c;
}

namespace {

// Calling an empty std::function throws, so a clock left unset is skipped here.
void Run_Clock(const std::function<void(double)>& clock, double elapsed) {
  if (clock) clock(elapsed);
}

}  // namespace

// Runs one frame in a fixed order: the work of the display mode, then the clocks that run even
// while busy. Deletion of marked objects comes after the clocks above it and before the pending
// master state is applied.
void TDC_Main::Timer_Step(double elapsed) {
  // A long stall counts as half a second at most: 3000 ms since the last frame is passed on as
  // 500.
  elapsed = std::min(elapsed, 500.0);
  auto background_step = [this, elapsed] {
    if (!f_background_combat_running) return;
    // The step's answer becomes the running flag, so a finished combat stops being stepped. An
    // unset clock clears the flag as well.
    f_background_combat_running = f_clocks.Background_Combat && f_clocks.Background_Combat(elapsed);
  };
  // While the screen is busy the mode's clocks, the message fading and the edge scrolling all
  // stand still.
  if (!Is_Busy()) {
    switch (f_display_mode) {
      case 0:
        Run_Clock(f_clocks.System_View, elapsed);
        Run_Clock(f_clocks.Orders, elapsed);
        break;
      case 1:
        background_step();
        break;
      case 2:
        Run_Clock(f_clocks.Orders, elapsed);
        break;
      case 3:
      case 5:
      case 7:
      case 8:
      case 9:
        f_combat_display->Timer_Fired(false, elapsed);
        // A request to leave is carried out only after Timer_Fired has returned, so the combat
        // mode is not taken down in the middle of its own step. The flag is cleared first, so one
        // request leaves once.
        if (f_combat_leave_pending) {
          f_combat_leave_pending = false;
          Turn_Off_Combat_Mode();
        }
        break;
      case 4:
      case 6:
      case 10:
      case 11:
      case 12:
        // The same pattern as for space combat, with true selecting the ground side and the ground
        // way of leaving.
        f_combat_display->Timer_Fired(true, elapsed);
        if (f_combat_leave_pending) {
          f_combat_leave_pending = false;
          Turn_Off_Ground_Combat_Mode();
        }
        break;
      case 14:
        Run_Clock(f_clocks.Replay, elapsed);
        break;
      case 15:
        Run_Clock(f_clocks.Orders, elapsed);
        background_step();
        break;
      default:
        break;
    }
    Update_Status_Messages(elapsed);
    Edge_Scroll(elapsed);
  }
  // In a network game the background combat also moves on while this screen is busy or in a mode
  // that does not step it.
  if (Game_Options && Game_Options->Is_Network_Game()) background_step();
  Run_Clock(f_clocks.Music, elapsed);
  Run_Clock(f_clocks.Help, elapsed);
  Run_Clock(f_clocks.Generation, elapsed);
  Run_Clock(f_clocks.Placement, elapsed);
  if (f_clocks.Delete_Marked_Objects) f_clocks.Delete_Marked_Objects();
  if (f_clocks.State_Machine) f_clocks.State_Machine();
  Run_Clock(f_clocks.Transfer, elapsed);
}

// Fades by one step once more than 50 ms have gathered, then starts again from 0. With frames of
// 16 ms the sum runs 16, 32, 48, 64, so the fourth frame fades. A single long frame still gives
// one step.
void TDC_Main::Update_Status_Messages(double elapsed) {
  if (f_status_messages.empty()) {
    f_status_message_timer = 0;
    return;
  }
  f_status_message_timer += elapsed;
  if (f_status_message_timer > 50) {
    Fade_Status_Messages();
    f_status_message_timer = 0;
  }
}

// Removes the messages that are already black, then darkens the rest. A message that reaches black
// in this pass therefore stays in the list until the next one. Texts and colours are parallel
// lists and must be erased at the same index.
void TDC_Main::Fade_Status_Messages() {
  for (std::size_t n = 0; n < f_status_messages.size();) {
    // The mask leaves the top byte out of the test. After an erase the index stays put, because
    // the next message has moved into its place.
    if ((f_status_message_colors[n] & 0xFFFFFFu) == 0) {
      f_status_messages.erase(f_status_messages.begin() + std::ptrdiff_t(n));
      f_status_message_colors.erase(f_status_message_colors.begin() + std::ptrdiff_t(n));
    } else {
      ++n;
    }
  }
  for (std::uint32_t& colour : f_status_message_colors) {
    std::uint32_t faded = 0;
    for (int shift : {16, 8, 0}) {
      // The shift binds tighter than the mask. Each channel loses 2 and stops at 0, so 0x00FF8001
      // becomes 0x00FD7E00; the top byte comes out as 0.
      const std::uint32_t channel = colour >> shift & 0xFFu;
      faded |= (channel <= 2 ? 0u : channel - 2) << shift;
    }
    colour = faded;
  }
}

namespace {

// The speed of a level 1 to 3 from the three speeds; 0 for another level.
float Edge_Speed(std::int32_t level, float one, float two, float three) {
  switch (level) {
    case 1:
      return one;
    case 2:
      return two;
    case 3:
      return three;
    default:
      return 0;
  }
}

// The camera modes in which a combat view may be panned from the edges; in other modes the combat
// branch of Edge_Scroll returns without moving.
bool Combat_Camera_Mode(std::int32_t camera_mode) {
  return camera_mode == 10 || camera_mode == 11 || camera_mode == 12 || camera_mode == 20 ||
         camera_mode == 21;
}

}  // namespace

void TDC_Main::Edge_Scroll(double elapsed) {
  const std::int32_t mode = f_display_mode;
  const bool system_view = mode == 0 || mode == 14;
  if (!(system_view || (mode >= 3 && mode <= 12)) || Is_Busy() || !Display_Object) return;
  TDisplay_Object& o = *Display_Object;
  const std::int32_t left = f_left, top = f_top, width = Get_Width(), height = Get_Height();
  const std::int32_t mx = o.f_mouse_x, my = o.f_mouse_y;
  // Leaves when the mouse is strictly inside the border. With left 0 and width 800, x from 3 to
  // 797 is inside, 2 or less scrolls left and 798 or more scrolls right. A mouse beyond the
  // window's edge counts as on it.
  if (mx > left + 2 && mx < left + width - 2 && my > top + 2 && my < top + height - 2) return;
  bool locked = false;
  // Empire numbers start at 1, so the range is tested before the lookup. Without a valid current
  // empire the view counts as unlocked.
  if (system_view && Empire_List && Current_Empire_Number >= 1 &&
      Current_Empire_Number <= Empire_List->Count())
    if (const TEmpire* empire = Empire_List->Get_Empire(Current_Empire_Number))
      locked = Has_View_Lock(*empire);
  const int dx = mx <= left + 2 ? -1 : mx >= left + width - 2 ? 1 : 0;
  const int dy = my <= top + 2 ? -1 : my >= top + height - 2 ? 1 : 0;
  // The base pace is one unit per 12 ms, so 24 ms at the right edge gives sx = 2. In a corner both
  // directions apply.
  double sx = elapsed / 12 * dx, sy = elapsed / 12 * dy;
  float speed = 0;
  if (Machine_Options && Game_Settings) {
    const TGame_Settings& g = *Game_Settings;
    speed = system_view
                ? Edge_Speed(Machine_Options->System_Edge_Scroll_Speed, g.Edge_Scroll_Rate_1,
                             g.Edge_Scroll_Rate_2, g.Edge_Scroll_Rate_3)
                : Edge_Speed(Machine_Options->Combat_Edge_Scroll_Speed, g.Edge_Scroll_Rate_Views_1,
                             g.Edge_Scroll_Rate_Views_2, g.Edge_Scroll_Rate_Views_3);
  }
  // A speed of 0, from missing settings or a level outside 1 to 3, leaves the base pace unscaled.
  if (speed != 0) {
    sx *= o.f_camera_step * speed;
    sy *= o.f_camera_step * speed;
  }
  if (!system_view) {
    if (!Combat_Camera_Mode(o.f_view_mode)) return;
    o.f_camera_x += static_cast<float>(sx);
    // Screen y grows downwards, so it is subtracted: at the top edge sy is negative and the
    // camera's y increases.
    o.f_camera_y -= static_cast<float>(sy);
    if (mode >= 10 && mode <= 12)
      Clamp_Ground_Combat_View();
    else
      Clamp_Space_Combat_View();
    return;
  }
  if (locked) return;
  // Mode 1 slides the camera. Mode 2 turns it sideways and changes its distance: an sx of 100 adds
  // about 0.314 to the angle, and the top edge brings the camera nearer.
  if (o.f_view_mode == 1) {
    o.f_camera_x += static_cast<float>(sx);
    o.f_camera_y -= static_cast<float>(sy);
  } else if (o.f_view_mode == 2) {
    o.f_camera_angle += static_cast<float>(sx * 0.001 * 3.14159265358979);
    o.f_camera_distance += static_cast<float>(sy);
  }
  Clamp_System_View();
}
