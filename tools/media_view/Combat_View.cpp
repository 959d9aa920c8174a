// The combat viewer of media_view: the game model over the program folder's
// content with the display host, a saved game loaded, and the combat of one
// of its sectors, or a recorded combat of its combat log played again,
// opened through the combat display and drawn frame by frame.
#include "tools/media_view/Combat_View.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "combat/Combat_Space_View.h"
#include "core/Global.h"
#include "core/Host_Interface.h"
#include "core/Struct.h"
#include "display/Display_Host.h"
#include "media/Display_Object.h"
#include "media/XDX_DirectX.h"
#include "platform/Png_File.h"
#include "tools/media_view/Sample_Display.h"
#include "turn/GameSaveLoad.h"

namespace {

// Shows one combat of a saved game, live in a sector or replayed by number, and can save a picture
// of the last frame. Run_Combat_View returns -1 when neither combat switch is present, 2 for bad
// arguments, 1 for a failure and 0 for success. Once the options are read, it passes a callback to
// Run_On_Sample_Display, which starts the game model, runs the frame loop and stops the model
// again.
constexpr int Combat_View_Width = 1024, Combat_View_Height = 768;
// Each step advances the combat by this fixed time, whatever the real time between frames, so 100
// frames cover 99 steps, or 1980 ms.
constexpr double Combat_View_Frame_Ms = 20;

struct TCombat_View_Options {
  std::string Game;
  // Sector 0 is valid, so -1 marks a missing sector; systems and replays count from 1, so 0 serves
  // for them.
  std::int32_t System = 0, Sector = -1, Replay_Id = 0;
  // A negative count sets no limit on the frames.
  long Frames = -1;
  std::string Screenshot;
};

bool Combat_View_Number(const char* text, long low, long high, long& value) {
  char* end = nullptr;
  value = std::strtol(text, &end, 10);
  // The whole text must be a number, so "12x" fails. Text too large for a long comes back as the
  // largest long, which exceeds the upper limits used here.
  return *end == '\0' && value >= low && value <= high;
}

bool Read_Combat_View_Options(int argc, char** argv, TCombat_View_Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    long value = 0;
    // The count check ensures that all three values exist before they are taken; with fewer, the
    // argument falls through to the final refusal.
    if (arg == "--combat" && i + 3 < argc) {
      options.Game = argv[++i];
      if (!Combat_View_Number(argv[++i], 1, 1000000, value)) return false;
      options.System = static_cast<std::int32_t>(value);
      if (!Combat_View_Number(argv[++i], 0, 1000000, value)) return false;
      options.Sector = static_cast<std::int32_t>(value);
    } else if (arg == "--combat-replay" && i + 2 < argc) {
      options.Game = argv[++i];
      if (!Combat_View_Number(argv[++i], 1, 2000000000, value)) return false;
      options.Replay_Id = static_cast<std::int32_t>(value);
    } else if (arg == "--frames" && i + 1 < argc &&
               Combat_View_Number(argv[++i], 1, 100000000, value)) {
      options.Frames = value;
    } else if (arg == "--screenshot" && i + 1 < argc) {
      options.Screenshot = argv[++i];
    } else {
      return false;
    }
  }
  const bool place = options.System > 0 && options.Sector >= 0;
  // The inequality acts as an exclusive or: exactly one of a place and a replay must be given, so
  // using both switches is refused.
  return !options.Game.empty() && place != (options.Replay_Id > 0);
}

// Looks only for the switch itself, so a combat request with bad values still gets the usage text
// instead of -1.
bool Combat_View_Asked(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::string(argv[i]) == "--combat" || std::string(argv[i]) == "--combat-replay")
      return true;
  return false;
}

bool Start_Combat_View_Model(TXDirectX& dx, TXOwner_Form& form, const std::string& folder) {
  if (!Start_Sample_Game_Model(dx, form, folder)) return false;
  Display_Object->Load_Effect_Textures();
  return true;
}

void Stop_Combat_View_Model() {
  Stop_Sample_Game_Model();
}

int Show_Combat_View(TXDirectX& dx, TDisplay_Device& device, const TCombat_View_Options& options) {
  if (!Load_Sample_Game(options.Game)) return 1;
  if (Current_Empire_Number == 0) Current_Empire_Number = 1;
  // The loaded game comes first, then these globals, then the view. For a replay they hold the
  // defaults, 0 and -1.
  Current_System_Number = options.System;
  Current_Sector_Number = options.Sector;
  TCombat_Space_View view(dx);
  std::string failure;
  // Only one of the two opening calls runs, depending on the replay number.
  if (options.Replay_Id > 0 && !view.Open_Replay(options.Replay_Id, failure)) {
    std::fprintf(stderr, "media_view: combat %d cannot be watched again: %s\n",
                 int(options.Replay_Id), failure.c_str());
    return 1;
  }
  if (options.Replay_Id <= 0 && !view.Open(options.System, options.Sector, failure)) {
    std::fprintf(stderr, "media_view: no combat in system %d sector %d: %s\n", int(options.System),
                 int(options.Sector), failure.c_str());
    return 1;
  }
  long frame = 0;
  while (dx.Process_App_Events() && (options.Frames < 0 || frame < options.Frames)) {
    // The first frame shows the combat as opened, before any time has passed.
    if (frame > 0) view.Step(Combat_View_Frame_Ms);
    view.Draw();
    dx.Flip3D();
    ++frame;
  }
  // The picture is taken after the loop, so it needs a frame limit or an end of the event loop to
  // be reached.
  if (options.Screenshot.empty()) return 0;
  return Write_Sample_Screenshot(device, options.Screenshot) ? 0 : 1;
}

}  // namespace

int Run_Combat_View(int argc, char** argv) {
  if (!Combat_View_Asked(argc, argv)) return -1;
  TCombat_View_Options options;
  if (!Read_Combat_View_Options(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: media_view --combat GAME SYSTEM SECTOR [--frames N] "
                 "[--screenshot FILE.png]\n"
                 "       media_view --combat-replay GAME COMBAT_ID [--frames N] "
                 "[--screenshot FILE.png]\n");
    return 2;
  }
  return Run_On_Sample_Display(
      Combat_View_Width, Combat_View_Height, !options.Screenshot.empty(),
      [&](TXDirectX& dx, TXOwner_Form& form, TDisplay_Device& device, const std::string& folder) {
        int status = 1;
        if (Start_Combat_View_Model(dx, form, folder))
          status = Show_Combat_View(dx, device, options);
        else
          std::fprintf(stderr, "media_view: the game's content did not load\n");
        // The model is stopped even after a failed start. The view is already gone by then, being
        // local to Show_Combat_View.
        Stop_Combat_View_Model();
        return status;
      });
}
