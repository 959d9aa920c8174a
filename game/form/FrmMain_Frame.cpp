// The main form's frame loop: the idle pass, the paused path, the two
// drawing sequences, the timers, the frame move with the camera of each
// camera mode and the sound listener, and the render steps with the
// tooltip's box and texts.
#include <cmath>
#include <utility>

#include "common_music/Sound_Main.h"
#include "core/Debug_Log.h"
#include "core/Global.h"
#include "core/MachineOptions.h"
#include "game/form/FrmMain.h"
#include "game/main/Popup_Help.h"
#include "gamedata/Datafile_GameSettings.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "rules/Datafile_Main_Strings.h"
#include "turn/Master_StateMachine_Simult_Processing.h"

namespace {

// Logs only while Debug_Flags[16] is set. The flag is read on each call, so a change of it takes
// effect at the next logged step.
void Frame_Log(const std::string& text) {
  if (Debug_Flags[16]) Write_Debug_Log_Line(1, text);
}

}  // namespace

// Modes without a case keep the straight view set up first: the eye and the look-at point share x
// and y + View_Z, and the eye lies d + 50 in front of z = 0. The extra 50 keeps the two points
// apart when the distance is 0, so there is still a direction to look in.
TCamera_Place Camera_For_Mode(const TCamera_View& v) {
  const float d = v.View_Distance, x = v.View_X, y = v.View_Y, h = v.View_Z;
  TCamera_Place c;
  c.Eye = {x, y + h, -d - 50};
  c.At = {x, y + h, 0};
  c.Up = {0, 1, 0};
  switch (v.Camera_Mode) {
    // The camera circles the centre: the offsets are turned by the angle about the origin and only
    // then moved to the centre. View_Y acts as height here and View_X is not used. With angle 0, d
    // = 1000, y = 300, centre (0, 0) and Target_Y 0 the eye is (0, 1000, -300) and the look-at
    // point (0, 800, -100). Height runs towards negative z, hence the up vector.
    case 2: {
      const float ca = std::cos(v.View_Angle), sa = std::sin(v.View_Angle);
      auto rotate = [&](float p, float q, float r) {
        return D3DVECTOR{p * ca - q * sa + v.Centre_X, p * sa + q * ca + v.Centre_Y, r};
      };
      c.Up = {0, 0, -1};
      c.Eye = rotate(0, d, -y);
      c.At = rotate(0, v.Target_Y + d - 200, -y / 3);
      break;
    }
    // The eye is moved back equally in y and z, which gives a 45 degree view: d = 100 puts it at
    // (x, y - 150, -150). View_Z plays no part in these modes.
    case 10:
    case 12:
    case 20:
      c.Eye = {x, y - d - 50, -d - 50};
      c.At = {x, y, 0};
      break;
    case 11:
    case 21:
      c.Eye = {x, y, -d - 50};
      c.At = {x, y, 0};
      break;
    default:
      break;
  }
  return c;
}

// The period closes on the first frame that takes the sum above 1000, not at 1000 itself: with
// frames of 20 ms the 50th reaches exactly 1000 and the 51st closes it, so Shown becomes 51. Shown
// then stays unchanged until the next period closes.
void TFrame_Rate::Add_Frame(double elapsed_ms) {
  ++Count;
  Accumulated += elapsed_ms;
  if (Accumulated > 1000) {
    Shown = Count;
    Count = 0;
    Accumulated = 0;
  }
}

void TFrm_Main::XDirectXIdle(bool& done) {
  if (!m_directx->Active()) return;
  // The timer restarts before the frame's work, so the time spent on this frame is part of the
  // next elapsed value. A fixed time of 0 or more replaces the measured one.
  m_timer->Stop();
  m_elapsed = m_fixed_elapsed >= 0 ? m_fixed_elapsed : m_timer->Elapsed_Milliseconds();
  m_timer->Start();
  if (f_app_deactivated || !m_device->Window_Shown())
    Paused_Frame();
  else
    Main_Drawing_Sequence();
  done = false;
}

void TFrm_Main::Paused_Frame() {
  // Nothing is drawn on this path, so the first frame after the pause must not be skipped as a
  // repeat.
  m_must_draw = true;
  App_TimerFired();
  if (f_DC_Main && !f_DC_Main->Full_Screen_Window()) {
    // This is the general title; modes 1, 15 and 2 replace it below. The mode groups for the frame
    // moves match those in App_FrameMove and have to be changed together with them.
    Set_Title(Main_Strings_Text(Sec::FrmMain, 2));
    const int mode = f_DC_Main->Display_Mode();
    switch (mode) {
      case 0:
      case 14:
        f_DC_Main->System_View_Frame_Move();
        break;
      case 1:
      case 15:
        Set_Title("OVX - " + Main_Strings_Text(Sec::Sound_Main, 19));
        break;
      case 2:
        Set_Title("OVX - " + Main_Strings_Text(Sec::DC_Main, 22) + " " +
                  std::to_string(Current_Empire_Number));
        break;
      case 3:
      case 5:
      case 7:
      case 8:
      case 9:
        f_DC_Main->Space_Combat_Frame_Move();
        break;
      case 4:
      case 6:
      case 10:
      case 11:
      case 12:
        f_DC_Main->Ground_Combat_Frame_Move();
        break;
      default:
        break;
    }
  }
  // Request_Close only sets a flag. It is acted on here, after the calls into the main screen have
  // returned.
  if (m_close_requested) Close_Form();
}

void TFrm_Main::Main_Drawing_Sequence() {
  if (f_app_deactivated) return;
  Frame_Log("*** TFrm_Main.Main_Drawing_Sequence - Start ***");
  App_TimerFired();
  App_FrameMove();
  // The timer and the frame move have already run, so the game advances even when the picture is
  // not drawn.
  if (!Frame_Shows_Nothing_New()) {
    App_Render();
    Frame_Log("Flip3D");
    m_directx->Flip3D();
    m_repeats.Shown(m_device->Last_Frame_Repeated());
  }
  if (m_close_requested) Close_Form();
}

bool TFrm_Main::Repeats_Watched() const {
  // The combat displays draw every frame.
  const int mode = f_DC_Main ? f_DC_Main->Display_Mode() : 0;
  // Modes 3 to 12 are left out of the watch. Without a main screen the mode counts as 0 and is
  // watched.
  return mode < 3 || mode > 12;
}

bool TFrm_Main::Frame_Shows_Nothing_New() {
  // The exchange stands first so that the flag is cleared in the combat modes too; behind the ||
  // it could stay set. Both flags count for one frame only.
  const bool must_draw = std::exchange(m_must_draw, false) || !Repeats_Watched();
  switch (m_repeats.Next(must_draw, std::exchange(m_input_seen, false))) {
    case TFrame_Repeat_Watch::TStep::Draw:
      return false;
    case TFrame_Repeat_Watch::TStep::Skip:
      return true;
    case TFrame_Repeat_Watch::TStep::Try_Dry:
      break;
  }
  // The whole frame is drawn between the two dry calls to learn whether it differs. If it does,
  // Main_Drawing_Sequence draws it again for real, so the main screen's drawing methods can run
  // twice in one frame.
  m_device->Begin_Dry_Frame();
  App_Render();
  m_directx->Flip3D();
  return m_device->End_Dry_Frame();
}

// Redraws at once without advancing the timer or the frame move, and without asking the repeat
// watch.
void TFrm_Main::Simple_Main_Drawing_Sequence() {
  if (f_app_deactivated || !m_device->Window_Shown()) return;
  App_Render();
  m_directx->Flip3D();
  if (m_close_requested) Close_Form();
}

void TFrm_Main::App_TimerFired() {
  if (f_DC_Main) f_DC_Main->Timer(m_elapsed);
}

void TFrm_Main::App_FrameMove() {
  D3DVECTOR eye{0, 0, 0};
  if (f_DC_Main && !f_DC_Main->Full_Screen_Window()) {
    const int mode = f_DC_Main->Display_Mode();
    if (mode == 0 || mode == 14) f_DC_Main->System_View_Frame_Move();
    if (mode == 3 || mode == 5 || mode == 7 || mode == 8 || mode == 9)
      f_DC_Main->Space_Combat_Frame_Move();
    if (mode == 4 || mode == 6 || mode == 10 || mode == 11 || mode == 12)
      f_DC_Main->Ground_Combat_Frame_Move();
    if (Display_Object) {
      TDisplay_Object& o = *Display_Object;
      TCamera_View view;
      view.Camera_Mode = o.f_view_mode;
      view.View_Distance = o.f_camera_distance;
      view.View_X = o.f_camera_x;
      view.View_Y = o.f_camera_y;
      view.View_Z = o.f_camera_y_offset;
      view.View_Angle = o.f_camera_angle;
      view.Target_Y = o.f_camera_look_offset.y;
      // Without the settings the centre stays (0, 0), and mode 2 circles the origin.
      if (Game_Settings) {
        view.Centre_X = static_cast<float>(Game_Settings->Grid_Origin_X);
        view.Centre_Y = static_cast<float>(Game_Settings->Grid_Origin_Y);
      }
      const TCamera_Place place = Camera_For_Mode(view);
      // The display object and the framework get the same camera, so what each works out from it
      // agrees.
      o.Set_Camera(place.Eye, place.At, place.Up);
      m_directx->SetTransform_View(place.Eye, place.At, place.Up);
      eye = place.Eye;
    }
  }
  // Read after the camera was set for this frame. The fallback looks along positive z with y up,
  // as the default camera does.
  const D3DVECTOR front = Display_Object ? Display_Object->f_camera_back : D3DVECTOR{0, 0, 1};
  const D3DVECTOR top = Display_Object ? Display_Object->f_camera_up : D3DVECTOR{0, 1, 0};
  Set_3D_Sound_Listener(front, top, eye, D3DVECTOR{0, 0, 0});
}

void TFrm_Main::Draw_Frame_Rate() {
  if (!Machine_Options || !Machine_Options->Show_Frame_Rate) return;
  // A dry frame may be followed by the real one, which would count the same frame twice.
  if (!m_device->In_Dry_Frame()) m_rate.Add_Frame(m_elapsed);
  TVideoModeInfo mode;
  m_directx->GetCurrentVideoMode(mode);
  const std::string text = " " + Main_Strings_Text(Sec::FrmMain, 1) + " " +
                           std::to_string(m_rate.Shown) + " [" + std::to_string(mode.Width) +
                           " x " + std::to_string(mode.Height) + " x " +
                           std::to_string(mode.BitCount) + "]";
  TCanvas& canvas = m_directx->RenderTarget();
  Fonts_Set_Main_Font(&canvas, 10);
  const int width = m_directx->GetOutputWidth();
  Fonts_Draw_Text(&canvas, width / 2 - Fonts_Text_Width(&canvas, text) / 2, 70, text);
}

void TFrm_Main::App_Render() {
  // A drawing step that leads back here returns at once instead of starting a second frame inside
  // the first.
  if (m_rendering) return;
  m_rendering = true;
  TDisplay_Device& d = m_directx->Device();
  // Read once, so that all steps of the frame agree. When it is set, only Draw_Objects and
  // Drawpage are left to run.
  const bool command_line = Command_Line_Processing;
  if (!command_line) m_directx->ClearViewport(Clear_Colour);
  if (!command_line && Display_Object && m_input) {
    Display_Object->f_mouse_x = m_input->Translator().Mouse_X();
    Display_Object->f_mouse_y = m_input->Translator().Mouse_Y();
  }
  if (f_DC_Main && Succeeded(d.BeginScene())) {
    if (m_switches[4]) f_DC_Main->Draw_Objects();
    if (m_switches[5] && !command_line) f_DC_Main->Draw_Status_Bar_Backdrop();
    d.EndScene();
  }
  // The page is drawn after EndScene, and so over the objects. The tooltip and the menu follow the
  // same order below: their boxes inside a scene, their texts after it.
  if (f_DC_Main && m_switches[3]) f_DC_Main->Drawpage();
  if (!command_line) {
    const bool menu = f_DC_Main && f_DC_Main->Popup_Menu_Shown();
    const bool tooltip = Help_Text_Is_Showing();
    if (m_switches[2] && (tooltip || menu) && Succeeded(d.BeginScene())) {
      if (tooltip) Draw_Help_Box();
      if (menu) f_DC_Main->Draw_Popup_Menu_Backdrop();
      d.EndScene();
    }
    if (menu) f_DC_Main->Draw_Popup_Menu_Page();
    if (m_switches[1]) Draw_Help_Text(m_directx.get());
    Draw_Frame_Rate();
    // The pointer comes last so that nothing covers it.
    if (m_switches[0] && Display_Object && Display_Object->f_show_mouse_pointer)
      Display_Object->Draw_Mouse_Pointer(Display_Object->f_mouse_x, Display_Object->f_mouse_y,
                                         Display_Object->f_mouse_pointer_kind,
                                         Display_Object->Screen_Height(),
                                         Display_Object->Screen_Width());
  }
  m_rendering = false;
}
