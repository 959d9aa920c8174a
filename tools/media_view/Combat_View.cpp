// The combat viewer of media_view: the game model over the program folder's
// content with the display host, a saved game loaded, and the combat of one
// of its sectors opened through the combat display and drawn frame by frame.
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
#include "turn/GameSaveLoad.h"

namespace {

constexpr int Combat_View_Width = 1024, Combat_View_Height = 768;
constexpr double Combat_View_Frame_Ms = 20;

struct TCombat_View_Options {
  std::string Game;
  std::int32_t System = 0, Sector = -1;
  long Frames = -1;
  std::string Screenshot;
};

bool Combat_View_Number(const char* text, long low, long high, long& value) {
  char* end = nullptr;
  value = std::strtol(text, &end, 10);
  return *end == '\0' && value >= low && value <= high;
}

bool Read_Combat_View_Options(int argc, char** argv, TCombat_View_Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    long value = 0;
    if (arg == "--combat" && i + 3 < argc) {
      options.Game = argv[++i];
      if (!Combat_View_Number(argv[++i], 1, 1000000, value)) return false;
      options.System = static_cast<std::int32_t>(value);
      if (!Combat_View_Number(argv[++i], 0, 1000000, value)) return false;
      options.Sector = static_cast<std::int32_t>(value);
    } else if (arg == "--frames" && i + 1 < argc &&
               Combat_View_Number(argv[++i], 1, 100000000, value)) {
      options.Frames = value;
    } else if (arg == "--screenshot" && i + 1 < argc) {
      options.Screenshot = argv[++i];
    } else {
      return false;
    }
  }
  return !options.Game.empty() && options.System > 0 && options.Sector >= 0;
}

bool Combat_View_Asked(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::string(argv[i]) == "--combat") return true;
  return false;
}

std::string Combat_View_Program_Folder() {
  std::error_code error;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string(".") : exe.parent_path().string();
}

bool Start_Combat_View_Model(TXDirectX& dx, TXOwner_Form& form, const std::string& folder) {
  Install_Host(std::make_unique<TDisplay_Host>(dx, form));
  if (!Initialize_Game_Model(folder)) return false;
  for (int step = 1; step <= Core_Data_Step_Count; ++step) Load_Core_Data_Step(step);
  for (int entry = 1; entry <= Data_File_Step_Count; ++entry) Load_Data_File_Step(entry);
  Create_Display_Managers();
  Display_Object->Load_Effect_Textures();
  return true;
}

void Stop_Combat_View_Model() {
  Free_Display_Managers();
  Free_Game_Model();
  Install_Host(nullptr);
}

int Show_Combat_View(TXDirectX& dx, TDisplay_Device& device, const TCombat_View_Options& options) {
  TLoad_Result result;
  if (!Load_Game(options.Game, false, true, true, "", "", false, false, result)) {
    std::fprintf(stderr, "media_view: the saved game did not load: %s\n",
                 Get_Saved_Game_Error().c_str());
    return 1;
  }
  if (Current_Empire_Number == 0) Current_Empire_Number = 1;
  Current_System_Number = options.System;
  Current_Sector_Number = options.Sector;
  TCombat_Space_View view(dx);
  std::string failure;
  if (!view.Open(options.System, options.Sector, failure)) {
    std::fprintf(stderr, "media_view: no combat in system %d sector %d: %s\n", int(options.System),
                 int(options.Sector), failure.c_str());
    return 1;
  }
  long frame = 0;
  while (dx.Process_App_Events() && (options.Frames < 0 || frame < options.Frames)) {
    if (frame > 0) view.Step(Combat_View_Frame_Ms);
    view.Draw();
    dx.Flip3D();
    ++frame;
  }
  if (options.Screenshot.empty()) return 0;
  TPng_Picture picture;
  if (!device.Read_Frame(picture.Pixels, picture.Width, picture.Height) ||
      !Write_Png_File(options.Screenshot, picture)) {
    std::fprintf(stderr, "media_view: could not write %s\n", options.Screenshot.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int Run_Combat_View(int argc, char** argv) {
  if (!Combat_View_Asked(argc, argv)) return -1;
  TCombat_View_Options options;
  if (!Read_Combat_View_Options(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: media_view --combat GAME SYSTEM SECTOR [--frames N] "
                 "[--screenshot FILE.png]\n");
    return 2;
  }
  if (!options.Screenshot.empty()) setenv("SDL_VIDEODRIVER", "offscreen", 1);
  const std::string folder = Combat_View_Program_Folder();
  std::string failure;
  auto device =
      Make_SDL_Display_Device(Combat_View_Width, Combat_View_Height, "media_view", failure);
  if (!device) {
    std::fprintf(stderr, "media_view: no display: %s\n", failure.c_str());
    return 1;
  }
  device->Keep_Frames(!options.Screenshot.empty());
  TXOwner_Form form;
  form.Name = "Frm_Main";
  TXDirectX dx(form, *device);
  dx.Program_Folder = folder;
  dx.DisableDirect3D = false;
  dx.UseZBuffer = true;
  dx.SetBackSurfaces(1);
  dx.Loaded();
  dx.SetVideoMode(0);
  try {
    dx.StartAll();
  } catch (const EDirectXError& error) {
    std::fprintf(stderr, "media_view: the display did not start: %s\n", error.what());
    return 1;
  }
  int status = 1;
  if (Start_Combat_View_Model(dx, form, folder))
    status = Show_Combat_View(dx, *device, options);
  else
    std::fprintf(stderr, "media_view: the game's content did not load\n");
  Stop_Combat_View_Model();
  dx.StopAll();
  return status;
}
