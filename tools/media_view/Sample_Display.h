// What every media_view sample over the game runs on: the program's folder,
// an SDL display started as the game starts its own (offscreen when a
// screenshot is asked), the game model with its rules data and display
// managers for the display host, and the last frame written as a picture.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/Global.h"
#include "core/Host_Interface.h"
#include "core/Struct.h"
#include "display/Display_Host.h"
#include "media/XDX_DirectX.h"
#include "platform/Display_Device.h"
#include "platform/Png_File.h"
#include "turn/GameSaveLoad.h"
#include "turn/New_Game.h"
#include "ui/toolkit/Host_Form.h"

// The folder of the running program; "." when it cannot be read.
inline std::string Sample_Program_Folder() {
  std::error_code error;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string(".") : exe.parent_path().string();
}

// The game model loaded with its core and rules data, the display managers
// made and the display host installed; false when the model cannot start.
inline bool Start_Sample_Game_Model(TXDirectX& dx, TXOwner_Form& form, const std::string& folder) {
  Install_Host(std::make_unique<TDisplay_Host>(dx, form));
  if (!Initialize_Game_Model(folder)) return false;
  for (int step = 1; step <= Core_Data_Step_Count; ++step) Load_Core_Data_Step(step);
  for (int entry = 1; entry <= Data_File_Step_Count; ++entry) Load_Data_File_Step(entry);
  Create_Display_Managers();
  return true;
}

// Loads the saved game a sample shows; false, said on standard error, when
// it does not load.
inline bool Load_Sample_Game(const std::string& game) {
  TLoad_Result result;
  if (Load_Game(game, false, true, true, "", "", false, false, result)) return true;
  std::fprintf(stderr, "media_view: the saved game did not load: %s\n",
               Get_Saved_Game_Error().c_str());
  return false;
}

// Whether the command line asks for the sample "--ui <name>".
inline bool Sample_Asked(int argc, char** argv, const std::string& name) {
  for (int i = 1; i + 1 < argc; ++i)
    if (std::string(argv[i]) == "--ui" && argv[i + 1] == name) return true;
  return false;
}

// A new game of two empires, one of them a person's, in one quadrant.
inline bool Create_Sample_Game(int seed) {
  TNew_Game_Setup setup;
  setup.Seed = seed;
  setup.Players = 2;
  setup.Human_Players = 1;
  setup.Quadrant_Size = 1;
  return Create_New_Game(setup);
}

// The game model started and the saved game loaded, viewed by its current
// empire or else the first.
inline bool Start_Sample_With_Game(TXDirectX& dx, TXOwner_Form& form, const std::string& folder,
                                   const std::string& game) {
  if (!Start_Sample_Game_Model(dx, form, folder) || !Load_Sample_Game(game)) return false;
  if (Current_Empire_Number == 0) Current_Empire_Number = 1;
  return true;
}

// Takes "--frames N" or "--screenshot FILE" at argument i, stepping past its
// value; false for any other argument.
inline bool Sample_Frames_Option(int argc, char** argv, int& i, long& frames,
                                 std::string& screenshot) {
  const std::string arg = argv[i];
  if (i + 1 >= argc || (arg != "--frames" && arg != "--screenshot")) return false;
  if (arg == "--frames")
    frames = std::atol(argv[++i]);
  else
    screenshot = argv[++i];
  return true;
}

// A host that answers every call up at once.
class TSample_Host : public THost_Form {
 public:
  void Simple_Main_Drawing_Sequence() override {}
  void Launch_Zoom_Dlg(const std::string&) override {}
  void Full_Window_Opened() override {}
  void Full_Window_Closed() override {}
};

inline void Stop_Sample_Game_Model() {
  Free_Display_Managers();
  Free_Game_Model();
  Install_Host(nullptr);
}

// Writes the frame shown last; false, said on standard error, when it
// cannot be read or written.
inline bool Write_Sample_Screenshot(TDisplay_Device& device, const std::string& file) {
  TPng_Picture picture;
  if (device.Read_Frame(picture.Pixels, picture.Width, picture.Height) &&
      Write_Png_File(file, picture))
    return true;
  std::fprintf(stderr, "media_view: could not write %s\n", file.c_str());
  return false;
}

using TSample_Run = std::function<int(TXDirectX& dx, TXOwner_Form& form, TDisplay_Device& device,
                                      const std::string& folder)>;

// Opens a display of that size, keeping its frames when a screenshot is
// asked, runs the sample on it and stops it: the sample's status, 1 when
// the display does not start.
inline int Run_On_Sample_Display(int width, int height, bool screenshot, const TSample_Run& run) {
  if (screenshot) setenv("SDL_VIDEODRIVER", "offscreen", 1);
  const std::string folder = Sample_Program_Folder();
  std::string failure;
  auto device = Make_SDL_Display_Device(width, height, "media_view", failure);
  if (!device) {
    std::fprintf(stderr, "media_view: no display: %s\n", failure.c_str());
    return 1;
  }
  device->Keep_Frames(screenshot);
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
  const int status = run(dx, form, *device, folder);
  dx.StopAll();
  return status;
}

// The sample's status once the frame shown last is written when a
// screenshot is asked; 1 when it cannot be.
inline int Finish_Sample(TDisplay_Device& device, const std::string& screenshot, int status) {
  if (screenshot.empty()) return status;
  return Write_Sample_Screenshot(device, screenshot) ? status : 1;
}

// Run_On_Sample_Display, with the game model stopped after the sample.
inline int Run_Sample_Game(int width, int height, bool screenshot, const TSample_Run& run) {
  return Run_On_Sample_Display(
      width, height, screenshot,
      [&](TXDirectX& dx, TXOwner_Form& form, TDisplay_Device& device, const std::string& folder) {
        const int status = run(dx, form, device, folder);
        Stop_Sample_Game_Model();
        return status;
      });
}
