// A space combat drawn as the main screen draws it, offscreen under SDL's
// offscreen driver: a new galaxy of two empires at war, 200 warships of
// their content designs (half each) in a free sector of the first empire's
// home system, the combat stepped undrawn until the first shots fly, then
// by 50 ms frames for 10 s of combat time and each frame drawn (models, their effect items, shots,
// explosions and overlays, farthest first). Beside it, in the same run and context, the reference:
// three of those frames captured by the display device (every mesh at its placement, every textured
// quad and line with its states and textures) drawn again with plain OpenGL as many times as the
// combat drew frames. Prints the frames a second of both and their ratio (the goal is 1.5x or less
// of the reference's frame time) and how many pixels of the first captured frame the reference drew
// otherwise than the combat. Usage: combat_scene_bench RUN_FOLDER [-ships N] [-seconds S]
// [-seed S]
#include <epoxy/gl.h>
#include <stdlib.h>

#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/Bench_Plain_GL_Frame.h"
#include "bench/Bench_Ships.h"
#include "combat/Combat_Space_View.h"
#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "core/Global.h"
#include "core/Global_Random.h"
#include "core/Host_Interface.h"
#include "core/Struct.h"
#include "display/Display_Host.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "gamedata/Main_Font_Resources.h"
#include "media/Display_Object.h"
#include "media/XDX_DirectX.h"
#include "script/AI_Setup.h"
#include "turn/New_Game.h"

namespace {

constexpr int Scene_Width = 1024, Scene_Height = 768;
constexpr double Scene_Frame_Ms = 50;
constexpr double Scene_Goal = 1.5;
constexpr int Scene_Captures = 3;
using Scene_Clock = std::chrono::steady_clock;

struct TScene_Options {
  int Ships = 200;
  double Seconds = 10;
  std::int32_t Seed = 7;
};

bool Read_Scene_Options(int argc, char** argv, TScene_Options& options) {
  for (int i = 2; i + 1 < argc; i += 2) {
    const std::string name = argv[i];
    const double value = std::atof(argv[i + 1]);
    if (name == "-ships")
      options.Ships = int(value);
    else if (name == "-seconds")
      options.Seconds = value;
    else if (name == "-seed")
      options.Seed = std::int32_t(value);
    else
      return false;
  }
  return argc % 2 == 0 && options.Ships >= 2 && options.Seconds > 0;
}

double Scene_Ms_Since(Scene_Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Scene_Clock::now() - start).count();
}

int Scene_Fail(const std::string& text) {
  std::fprintf(stderr, "combat_scene_bench: %s\n", text.c_str());
  return 1;
}

// The offscreen framework of the scene, started windowed.
struct TScene_Screen {
  std::unique_ptr<TDisplay_Device> Device;
  TXOwner_Form Form;
  std::unique_ptr<TXDirectX> Framework;
  std::string Failure;

  bool Start() {
    Device = Make_SDL_Display_Device(Scene_Width, Scene_Height, "combat_scene_bench", Failure);
    if (!Device) return false;
    Framework = std::make_unique<TXDirectX>(Form, *Device);
    Framework->Program_Folder = std::filesystem::temp_directory_path().string();
    Framework->DisableDirect3D = false;
    Framework->UseZBuffer = true;
    Framework->SetBackSurfaces(1);
    Framework->Loaded();
    Framework->SetVideoMode(0);
    try {
      Framework->StartAll();
    } catch (const EDirectXError& error) {
      Failure = error.what();
      Framework.reset();
      return false;
    }
    return true;
  }
};

// The galaxy of the two empires at war with the ships in one sector of the
// first empire's home system; false when it cannot be made.
bool Make_Scene_Game(const TScene_Options& options, std::int32_t& system, std::int32_t& sector) {
  for (int step = 1; step <= Core_Data_Step_Count; ++step) Load_Core_Data_Step(step);
  for (int entry = 1; entry <= Data_File_Step_Count; ++entry) Load_Data_File_Step(entry);
  Install_AI_Setup_Hooks();
  TNew_Game_Setup setup;
  setup.Seed = options.Seed;
  setup.Players = 2;
  setup.Quadrant_Size = 1;
  if (!Create_New_Game(setup)) return false;
  Put_Empires_At_War(1, 2);
  Load_Empire_Strategies(1);
  Load_Empire_Strategies(2);
  const std::vector<std::int32_t> designs[2] = {Warship_Designs(1), Warship_Designs(2)};
  if (designs[0].empty() || designs[1].empty()) return false;
  system = Bench_Home_System(1);
  TSystem* place = System_List->Get_System(system);
  sector = place ? place->Get_Random_Free_Sector() : 0;
  if (sector <= 0) return false;
  Build_Bench_Ships(1, designs[0], options.Ships / 2, system, sector);
  Build_Bench_Ships(2, designs[1], options.Ships - options.Ships / 2, system, sector);
  place->Update();
  Current_Empire_Number = 1;
  Current_System_Number = system;
  Current_Sector_Number = sector;
  return true;
}

struct TScene_Figures {
  int Frames = 0, Timed_Frames = 0;
  double Timed_Ms = 0, Step_Ms = 0, Pieces = 0;
  std::vector<TDisplay_Captured_Frame> Captured;
  std::vector<std::uint32_t> First_Captured;  // as shown, rows from the top
  int Width = 0, Height = 0;
};

// The combat stepped, not drawn, until the first shots fly (at most a
// minute of combat time): the combat seconds that took.
double Scene_Close_In(TCombat_Space_View& view, int ships) {
  for (int n = 0; n < int(60000 / Scene_Frame_Ms); ++n) {
    if (Combat_Draw_Object_List && Combat_Draw_Object_List->Count() > ships) break;
    view.Step(Scene_Frame_Ms);
  }
  return Combat_Elapsed_Ms / 1000;
}

// The combat stepped and drawn frame by frame; the captured frames are
// left out of the timing.
TScene_Figures Run_Scene(TScene_Screen& screen, TCombat_Space_View& view, int frames) {
  TScene_Figures figures;
  figures.Captured.resize(Scene_Captures);
  for (int n = 0; n < frames; ++n) {
    bool captured = false;
    for (int k = 1; k <= Scene_Captures; ++k)
      if (n == frames * k / (Scene_Captures + 1)) {
        screen.Device->Capture_Next_Frame(figures.Captured[std::size_t(k) - 1]);
        screen.Device->Keep_Frames(k == 1);
        captured = true;
      }
    const Scene_Clock::time_point start = Scene_Clock::now();
    view.Step(Scene_Frame_Ms);
    const double step_ms = Scene_Ms_Since(start);
    view.Draw();
    screen.Framework->Flip3D();
    glFinish();
    if (captured && figures.First_Captured.empty())
      screen.Device->Read_Frame(figures.First_Captured, figures.Width, figures.Height);
    screen.Device->Keep_Frames(false);
    if (!captured) {
      figures.Timed_Ms += Scene_Ms_Since(start);
      figures.Step_Ms += step_ms;
      ++figures.Timed_Frames;
    }
    if (Combat_Draw_Object_List) figures.Pieces += Combat_Draw_Object_List->Count();
    ++figures.Frames;
  }
  return figures;
}

// The pixels of the reference's first frame, drawn now, that differ from the
// combat's.
std::size_t Reference_Differences(TPlain_GL_Frames& plain, const TScene_Figures& figures) {
  const std::size_t width = std::size_t(figures.Width), height = std::size_t(figures.Height);
  if (figures.First_Captured.size() != width * height) return figures.First_Captured.size();
  plain.Draw(0);
  std::vector<std::uint32_t> rows(width * height);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, figures.Width, figures.Height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
               rows.data());
  TPlain_GL_Frames::Present();
  std::size_t differing = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::size_t y = i / width, x = i % width;
    differing +=
        (rows[(height - 1 - y) * width + x] & 0xFFFFFFu) != (figures.First_Captured[i] & 0xFFFFFFu);
  }
  return differing;
}

// The captured frames drawn in turn with plain OpenGL, as many frames as the
// combat drew; the mean milliseconds a frame and the pixels of the first
// that differ from the combat's.
double Run_Reference(const TDisplay_Device& device, const TScene_Figures& figures,
                     std::size_t& differing) {
  const std::vector<TDisplay_Captured_Frame>& frames = figures.Captured;
  const int count = figures.Frames;
  TPlain_GL_Frames plain(device);
  for (const TDisplay_Captured_Frame& frame : frames) plain.Add(frame);
  plain.Finish();
  differing = Reference_Differences(plain, figures);
  const Scene_Clock::time_point start = Scene_Clock::now();
  for (int n = 0; n < count; ++n) {
    plain.Draw(std::size_t(n));
    TPlain_GL_Frames::Present();
  }
  glFinish();
  return Scene_Ms_Since(start) / count;
}

int Run_Bench(const TScene_Options& options) {
  std::int32_t system = 0, sector = 0;
  if (!Make_Scene_Game(options, system, sector)) return Scene_Fail("the combat game was not made");
  TScene_Screen screen;
  if (!screen.Start()) return Scene_Fail("no offscreen OpenGL: " + screen.Failure);
  Install_Host(std::make_unique<TDisplay_Host>(*screen.Framework, screen.Form));
  Create_Display_Managers();
  Display_Object->Load_Effect_Textures();
  int code = 0;
  {
    TCombat_Space_View view(*screen.Framework);
    std::string failure;
    Set_Random_Seed(options.Seed);
    if (!view.Open(system, sector, failure)) return Scene_Fail(failure);
    const double closing = Scene_Close_In(view, options.Ships);
    const int frames = int(options.Seconds * 1000 / Scene_Frame_Ms);
    const TScene_Figures figures = Run_Scene(screen, view, frames);
    std::size_t draws = 0;
    for (const TDisplay_Captured_Frame& frame : figures.Captured) draws += frame.Draws.size();
    if (figures.Timed_Frames == 0 || draws == 0) {
      code = Scene_Fail("the combat drew nothing");
    } else {
      const double ours = figures.Timed_Ms / figures.Timed_Frames;
      std::size_t differing = 0;
      const double plain = Run_Reference(*screen.Device, figures, differing);
      const char* threads = std::getenv("LP_NUM_THREADS");
      std::printf(
          "%d ships, the first shots after %.1f s; then %.1f s of combat time in %d frames of "
          "%.0f ms, %.0f pieces a frame\n",
          options.Ships, closing, Combat_Elapsed_Ms / 1000 - closing, figures.Frames,
          Scene_Frame_Ms, figures.Pieces / figures.Frames);
      std::printf("%-34s %10s %8s\n", "frames of 1024 x 768", "ms/frame", "fps");
      std::printf("%-34s %10.2f %8.1f\n", "combat stepped and drawn", ours, 1000 / ours);
      std::printf("%-34s %10.2f\n", "  of which the combat's step",
                  figures.Step_Ms / figures.Timed_Frames);
      std::printf("%-34s %10.2f %8.1f\n", "plain OpenGL, same draws", plain, 1000 / plain);
      std::printf("ratio %.2f (goal at most %.1f), %zu draws a captured frame, LP_NUM_THREADS %s\n",
                  ours / plain, Scene_Goal, draws / figures.Captured.size(),
                  threads ? threads : "unset");
      std::printf("the reference's first frame against the combat's: %zu of %zu pixels differ\n",
                  differing, figures.First_Captured.size());
    }
  }
  Free_Display_Managers();
  Install_Host(nullptr);
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  TScene_Options options;
  if (argc < 2 || !Read_Scene_Options(argc, argv, options)) {
    std::fprintf(stderr, "usage: %s RUN_FOLDER [-ships N] [-seconds S] [-seed S]\n", argv[0]);
    return 2;
  }
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  std::setlocale(LC_NUMERIC, "C");
  const std::filesystem::path run = std::filesystem::absolute(argv[1]);
  std::filesystem::current_path(run);
  Game_Root_Folder = run.string() + "\\";
  Install_Host(std::make_unique<THost>());
  if (!Initialize_Game_Model(Game_Root_Folder) || !Fonts_Add_Font_Resources())
    return Scene_Fail("the game model did not start");
  const int code = Run_Bench(options);
  Free_Game_Model();
  Install_Host(nullptr);
  return code;
}
