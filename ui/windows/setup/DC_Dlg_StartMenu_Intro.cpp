// The start menu's intro and fades: a black second, the project's splash
// and the title's splash (each faded in and out over four seconds), then
// the menu faded in over one second, all through the gamma ramp of the
// primary surface. A key or a mouse release ends the intro early.
#include <algorithm>
#include <cmath>

#include "gamedata/Datafile_DebugSettings.h"
#include "media/Display_Object.h"
#include "media/XDX_DirectX.h"
#include "ui/windows/setup/DC_Dlg_StartMenu.h"

DDGAMMARAMP TDC_Dlg_StartMenu::Black_Ramp() {
  return DDGAMMARAMP{};
}

// Entry i is scaled by the share of the fade already passed and never rises above i. Half way
// through, k is 127.5, so entry 255 gives lround(126.51) = 127 and a ramp value of 257 * 127 =
// 32639. The factor 257 spreads levels 0 to 255 over 16 bits, since 257 * 255 = 65535.
DDGAMMARAMP TDC_Dlg_StartMenu::Fade_In_Ramp(double t) {
  const double k = t / Fade_Time * 255;
  DDGAMMARAMP ramp;
  for (int i = 0; i < 256; ++i) {
    const auto level = std::min<long>(i, std::lround(i * k / 257));
    ramp.red[i] = ramp.green[i] = ramp.blue[i] = std::uint16_t(257 * level);
  }
  return ramp;
}

DDGAMMARAMP TDC_Dlg_StartMenu::Fade_Out_Ramp(double t) {
  const double k = (Fade_Time - t) / Fade_Time * 255;
  DDGAMMARAMP ramp;
  for (int i = 0; i < 256; ++i) {
    // A step can overshoot the picture's time, which makes k negative. Without the lower bound a
    // level of -1 would wrap to 65279 in 16 bits and show bright instead of black.
    const auto level = std::max<long>(0, std::min<long>(i, std::lround(i * k / 257)));
    ramp.red[i] = ramp.green[i] = ramp.blue[i] = std::uint16_t(257 * level);
  }
  return ramp;
}

DDGAMMARAMP TDC_Dlg_StartMenu::Picture_Ramp(double t) {
  if (t <= Fade_Time) return Fade_In_Ramp(t);
  if (t <= Picture_Time - Fade_Time) return Normal_Gamma_Ramp();
  return Fade_Out_Ramp(t - (Picture_Time - Fade_Time));
}

// The pointer is cleared first, so each early return leaves it null and Set_Gamma then does
// nothing. It borrows the device held by f_direct_x and must not outlive it.
void TDC_Dlg_StartMenu::Take_Gamma_Control() {
  f_gamma_control = nullptr;
  if (!f_direct_x || !f_direct_x->IsFullScreen()) return;
  if (Debug_Settings && Debug_Settings->Disable_Gamma_Control) return;
  DDCAPS hardware, emulation;
  TDisplay_Device& device = f_direct_x->Device();
  if (device.GetCaps(hardware, emulation) != DD_OK) return;
  if (hardware.dwCaps2 & DDCAPS2_PRIMARYGAMMA) f_gamma_control = &device;
}

void TDC_Dlg_StartMenu::Set_Gamma(const DDGAMMARAMP& ramp) {
  if (f_gamma_control) f_gamma_control->SetGammaRamp(ramp);
}

void TDC_Dlg_StartMenu::Start_Intro() {
  for (int i = 1; i <= Button_Count; ++i) {
    f_main_buttons[std::size_t(i)]->Set_Enabled(false);
    f_main_buttons[std::size_t(i)]->Set_Visible(false);
  }
  if (Display_Object) Display_Object->f_show_mouse_pointer = false;
  // Intro_Step sets no ramp while it waits, so this black one has to last through the wait.
  Set_Gamma(Black_Ramp());
  f_intro_wait = true;
  f_intro_time = 0;
  Intro_Shown = true;
}

void TDC_Dlg_StartMenu::End_Intro() {
  f_intro_wait = f_intro_first = f_intro_second = false;
  f_fade_in_time = 0;
  f_fade_in_on = true;
  if (Display_Object) Display_Object->f_show_mouse_pointer = true;
}

// Returns true when a stage was running, also on the step that ends the intro. Each stage counts
// from 0 again, so time beyond a stage's end is dropped.
bool TDC_Dlg_StartMenu::Intro_Step(double elapsed) {
  if (f_intro_wait) {
    f_intro_time += elapsed;
    if (f_intro_time >= Wait_Time) {
      f_intro_wait = false;
      f_intro_first = true;
      f_intro_time = 0;
    }
  } else if (f_intro_first) {
    f_intro_time += elapsed;
    Set_Gamma(Picture_Ramp(f_intro_time));
    if (f_intro_time >= Picture_Time) {
      Set_Gamma(Black_Ramp());
      f_intro_first = false;
      f_intro_second = true;
      f_intro_time = 0;
    }
  } else if (f_intro_second) {
    // The ramp is set before the time is added, so this picture starts at time 0, fully black.
    Set_Gamma(Picture_Ramp(f_intro_time));
    f_intro_time += elapsed;
    if (f_intro_time >= Picture_Time) End_Intro();
  } else {
    return false;
  }
  return true;
}

bool TDC_Dlg_StartMenu::Fade_In_Step(double elapsed) {
  if (!f_fade_in_on) return false;
  f_fade_in_time += elapsed;
  // The fade's own ramp ends at level 253 for entry 255, so the last step sets the normal ramp.
  if (f_fade_in_time > Fade_Time) {
    Set_Gamma(Normal_Gamma_Ramp());
    f_fade_in_on = false;
  } else {
    Set_Gamma(Fade_In_Ramp(f_fade_in_time));
  }
  return true;
}
