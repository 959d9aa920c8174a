// The services the viewer's interface samples share.

#include "tools/media_view/View_Sample.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "common_music/Sound_DSMixer.h"
#include "common_music/Sound_DSWaveFiles.h"
#include "common_music/Sound_Main.h"
#include "core/Global.h"
#include "core/MachineOptions.h"
#include "core/Path_Settings.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_MainFonts.h"
#include "media/Display_Object.h"
#include "media/XDX_DirectX.h"
#include "platform/Font_Registry.h"
#include "platform/Input_Events.h"
#include "platform/Sound_Device.h"
#include "ui/toolkit/Display_Class.h"

namespace {

// Sets up and tears down the global objects the interface samples rely on, and carries out the
// steps of their frames. The input routing and drawing go through Display_Object, so
// Start_Sample_Services must have returned true first. Run_Sample_Frames is a whole loop that
// routes input, fires timers, draws and flips, while Draw_Sample_Page does one frame and leaves
// the input routing to its caller. The font file list comes from Main_Fonts and is empty without
// it, so starting loads that table before asking for the list, and stopping asks before freeing
// it.
std::vector<std::string> Sample_Font_Files() {
  std::vector<std::string> files;
  if (Main_Fonts) Main_Fonts->Get_Font_Files(files);
  return files;
}

}  // namespace

bool Start_Sample_Services(TXDirectX& dx, const std::string& program_folder) {
  // The trailing backslash is part of the stored root; Stop_Sample_Services cuts that one
  // character off to get the folder back.
  Game_Root_Folder = program_folder + "\\";
  Path_Settings = std::make_unique<TPath_Settings>();
  Game_Settings = std::make_unique<TGame_Settings>();
  if (!Load_Game_Settings_File(program_folder + "/data/settings.txt", *Game_Settings))
    std::fprintf(stderr, "media_view: the game settings could not be read\n");
  Machine_Options = std::make_unique<TMachine_Options>();
  Font_Registry::Set_Default_Font_Folder(program_folder + "/fonts");
  if (!Load_Main_Fonts_File(program_folder + "/data/MainFonts.txt")) {
    std::fprintf(stderr, "media_view: the fonts table could not be read\n");
    // Ends the start before any font file, drawing helper or sound exists; unreadable settings
    // above only print a line.
    return false;
  }
  for (const std::string& file : Sample_Font_Files())
    Font_Registry::Add_Font_Resource(program_folder + "/fonts/" + file);
  Create_Display_Object(dx);
  Display_Object->Load_Basic_Bitmaps(false);
  Enumerate_Sound_Devices();
  Set_Sound_Backend(Open_Sound_Device(0));
  Sound_Intialize_Sound_System();
  Load_All_Sound_Effects();
  Set_Sound_Active(true);
  return true;
}

void Stop_Sample_Services() {
  Sound_Free_Sound_System();
  Set_Sound_Active(false);
  Set_Sound_Backend(nullptr);
  Free_Display_Object();
  const std::string folder = Game_Root_Folder.substr(0, Game_Root_Folder.size() - 1);
  for (const std::string& file : Sample_Font_Files())
    Font_Registry::Remove_Font_Resource(folder + "/fonts/" + file);
  Free_Main_Fonts();
  Machine_Options.reset();
  Game_Settings.reset();
  Path_Settings.reset();
}

void Route_Sample_Input(TDisplay_Class& root, TInput_Event_Queue& input, bool& double_click_seen) {
  for (const TInput_Event& e : input.Take()) {
    switch (e.Kind) {
      case TInput_Event_Kind::Mouse_Down:
        // The Double_Click event is expected ahead of the second press, which is dropped here and
        // clears the flag, so a third press counts again. The caller keeps the flag because the
        // two events can fall in different frames.
        if (!double_click_seen) root.MouseDown(e.Button, e.Shift, e.X, e.Y);
        double_click_seen = false;
        break;
      case TInput_Event_Kind::Mouse_Up:
        root.MouseUp(e.Button, e.Shift, e.X, e.Y, false);
        break;
      case TInput_Event_Kind::Mouse_Move:
        root.MouseMove(e.Shift, e.X, e.Y);
        break;
      case TInput_Event_Kind::Mouse_Wheel:
        root.MouseWheel(e.Shift, e.Wheel_Delta, e.X, e.Y);
        break;
      case TInput_Event_Kind::Double_Click:
        double_click_seen = true;
        // Uses the position stored by the last drawn frame, not one from the event.
        root.MouseDblClick(Display_Object->f_mouse_x, Display_Object->f_mouse_y);
        break;
      case TInput_Event_Kind::Key_Down: {
        std::uint16_t key = e.Key;
        root.KeyDown(key, e.Shift);
        break;
      }
      case TInput_Event_Kind::Key_Press: {
        char character = static_cast<char>(e.Character);
        root.KeyPress(character);
        break;
      }
    }
  }
}

double Sample_Elapsed(double& last_time) {
  const double now =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
          .count();
  // With last_time 1000 and the clock at 1016 this gives 16. The steady clock never runs
  // backwards, so the result is not negative.
  const double elapsed = last_time > 0 ? now - last_time : 0;
  last_time = now;
  return elapsed;
}

void Draw_Sample_Tree(TXDirectX& dx, TDisplay_Class& root, const TInput_Event_Queue& input,
                      std::uint32_t clear) {
  TDisplay_Object& d = *Display_Object;
  d.f_mouse_x = input.Translator().Mouse_X();
  d.f_mouse_y = input.Translator().Mouse_Y();
  dx.ClearViewport(clear);
  root.DrawObjects();
  root.Drawpage();
  // Drawn after both passes so that the pointer lies on top of the tree.
  if (d.f_show_mouse_pointer)
    d.Draw_Mouse_Pointer(d.f_mouse_x, d.f_mouse_y, d.f_mouse_pointer_kind, d.Screen_Height(),
                         d.Screen_Width());
}

void Sample_Log(const std::string& line) {
  std::printf("sample: %s\n", line.c_str());
  std::fflush(stdout);
}

void Run_Sample_Frames(TXDirectX& dx, TDisplay_Class& root, long frames,
                       const std::function<bool()>& done, std::uint32_t clear,
                       const std::function<void()>& after) {
  TInput_Event_Queue input;
  bool double_click_seen = false;
  double last = 0;
  // With frames at 3 the body runs for 1, 2 and 3; 0 or less leaves the other two exits.
  for (long frame = 1; frames <= 0 || frame <= frames; ++frame) {
    if (!dx.Process_App_Events()) break;
    Route_Sample_Input(root, input, double_click_seen);
    root.TimerFired(Sample_Elapsed(last));
    // Asked once input and timers have had their chance to close the window, and before drawing,
    // so a finished tree is not drawn again.
    if (done()) break;
    Draw_Sample_Tree(dx, root, input, clear);
    dx.Flip3D();
    if (after) after();
  }
}

void Draw_Sample_Page(TXDirectX& dx, TDisplay_Class& root, const TInput_Event_Queue& input,
                      std::chrono::steady_clock::time_point& last) {
  const auto now = std::chrono::steady_clock::now();
  // The caller must set last to a real start time before the first call: there is no zero case as
  // in Sample_Elapsed.
  root.TimerFired(std::chrono::duration<double, std::milli>(now - last).count());
  last = now;
  TDisplay_Object& d = *Display_Object;
  d.f_mouse_x = input.Translator().Mouse_X();
  d.f_mouse_y = input.Translator().Mouse_Y();
  dx.ClearViewport(0xFF000000u);
  root.Drawpage();
  dx.Flip3D();
}
