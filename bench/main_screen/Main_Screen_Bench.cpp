// The quick start's main screen on SDL's offscreen driver: after the galaxy
// is made and the first turn shows, 600 frames drawn by the frame loop with
// the camera moving across the system view, beside a reference made in the
// same run and context: the same 600 frames drawn again by the game and
// captured (their draws, clears and pages with their vertices, transforms,
// states and textures), then drawn with plain OpenGL: textures made once,
// only the page's changed bands uploaded, states set as they change. One
// frame of the reference is matched against the game's, pixel by pixel.
// Prints the mean frame time of both, their ratio and the frames a second.
#include <epoxy/gl.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/Bench_Plain_GL_Frame.h"
#include "core/Global.h"
#include "core/Struct.h"
#include "game/form/FrmMain.h"
#include "game/form/Game_Hosts.h"
#include "game/main/DC_Main.h"
#include "game/main/DC_Main_Host.h"
#include "gamedata/Main_Font_Resources.h"
#include "media/Display_Object.h"
#include "script/AI_Setup.h"
#include "turn/MovementLog.h"
#include "ui/windows/setup/DC_Dlg_StartMenu.h"

namespace {

constexpr int Bench_Frames = 600;
constexpr int Bench_Checked_Frame = Bench_Frames / 2;
constexpr int Start_Menu_Reload_Steps = 45;
using Bench_Clock = std::chrono::steady_clock;

double Bench_Ms_Since(Bench_Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Bench_Clock::now() - start).count();
}

// The first empire folder of the quick start's list (by name; the default
// empire's folder is no empire of its own).
std::string Bench_First_Empire(const std::filesystem::path& run) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(run / "empires"))
    if (entry.is_directory() && entry.path().filename() != "Default")
      names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names.empty() ? std::string() : names.front();
}

int Bench_Fail(const std::string& text) {
  std::fprintf(stderr, "main_screen_bench: %s\n", text.c_str());
  return 1;
}

// Frames until the person's first turn shows its panels over the system view.
void Bench_Frame(TFrm_Main& form) {
  bool done = true;
  form.XDirectXIdle(done);
}

bool Bench_Reach_Main_Screen(TFrm_Main& form, TDC_Main& screen, double& wait_ms) {
  const Bench_Clock::time_point start = Bench_Clock::now();
  while (Bench_Ms_Since(start) < 60000) {
    Bench_Frame(form);
    glFinish();
    if (screen.f_panels_shown && screen.Display_Mode() == 0 && Current_Empire_Number == 1) {
      wait_ms = Bench_Ms_Since(start);
      for (int n = 0; n < 30; ++n) Bench_Frame(form);
      return true;
    }
  }
  return false;
}

// Round the system, back and forth: after the benchmark's frames the
// camera is where it started.
void Bench_Turn_Camera(int n) {
  Display_Object->f_camera_angle += n / 150 % 2 ? -0.004f : 0.004f;
}

// The same frames again, each captured and added to the reference; the
// frame checked is read back as the game showed it.
void Bench_Capture_Frames(TFrm_Main& form, TPlain_GL_Frames& plain,
                          std::vector<std::uint32_t>& game_frame, int& width, int& height) {
  TDisplay_Device& device = form.Device();
  for (int n = 0; n < Bench_Frames; ++n) {
    Bench_Turn_Camera(n);
    TDisplay_Captured_Frame captured;
    device.Capture_Next_Frame(captured);
    device.Keep_Frames(n == Bench_Checked_Frame);
    Bench_Frame(form);
    plain.Add(captured);
    if (n == Bench_Checked_Frame) device.Read_Frame(game_frame, width, height);
  }
  device.Keep_Frames(false);
  plain.Finish();
}

struct TBench_Frame_Match {
  std::size_t Pixels = 0, Differing = 0;
  int Largest = 0;  // the largest difference of a colour channel
};

// The reference's frames drawn once in turn, the checked one read back
// (rows from the top) and matched with the game's.
TBench_Frame_Match Bench_Check_Reference(TPlain_GL_Frames& plain,
                                         const std::vector<std::uint32_t>& game_frame, int width,
                                         int height) {
  TBench_Frame_Match match;
  for (int n = 0; n < Bench_Frames; ++n) {
    plain.Draw(std::size_t(n));
    if (n == Bench_Checked_Frame && game_frame.size() == std::size_t(width) * height) {
      std::vector<std::uint32_t> rows(game_frame.size());
      glReadBuffer(GL_BACK);
      glReadPixels(0, 0, width, height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, rows.data());
      match.Pixels = rows.size();
      for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::size_t y = i / std::size_t(width), x = i % std::size_t(width);
        const std::uint32_t ours = rows[(std::size_t(height) - 1 - y) * width + x];
        int largest = 0;
        for (int shift = 0; shift < 24; shift += 8)
          largest = std::max(
              largest, std::abs(int(ours >> shift & 0xFF) - int(game_frame[i] >> shift & 0xFF)));
        match.Differing += largest > 0;
        match.Largest = std::max(match.Largest, largest);
      }
    }
    TPlain_GL_Frames::Present();
  }
  return match;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s RUN_FOLDER\n", argv[0]);
    return 2;
  }
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  std::setlocale(LC_NUMERIC, "C");
  Install_Host(std::make_unique<TStartup_Host>());
  const std::filesystem::path run = std::filesystem::absolute(argv[1]);
  std::filesystem::current_path(run);
  Game_Root_Folder = run.string() + "\\";
  if (!Initialize_Game_Model(Game_Root_Folder) || !Fonts_Add_Font_Resources())
    return Bench_Fail("the game model did not start");
  Install_AI_Setup_Hooks();
  Start_Movement_Log();
  int code = 0;
  {
    std::string failure;
    auto device = Make_SDL_Display_Device(1024, 768, "main_screen_bench", failure);
    if (!device) return Bench_Fail("no offscreen OpenGL: " + failure);
    TFrm_Main form(std::move(device), true);
    Use_Main_Screen(form);
    form.Start_DirectX(false);
    TDC_Main* screen = Main_Screen();
    if (!screen || !Display_Object) return Bench_Fail("no main screen");
    // The game data and pictures as the start menu's reload before the
    // quick start leaves them.
    for (int step = 1; step <= Start_Menu_Reload_Steps; ++step)
      if (!Start_Menu_Reload_Step(step)) return Bench_Fail("the game data did not reload");
    screen->Free_Dialogs();
    screen->Perform_Quick_Start(Bench_First_Empire(run));
    double wait_ms = 0;
    if (!Bench_Reach_Main_Screen(form, *screen, wait_ms))
      return Bench_Fail("the quick start did not reach the main screen");
    TDisplay_Device& screen_device = form.Device();
    const int conversions = screen_device.Texture_Conversions();
    int repeated = 0;
    const Bench_Clock::time_point start = Bench_Clock::now();
    for (int n = 0; n < Bench_Frames; ++n) {
      Bench_Turn_Camera(n);
      Bench_Frame(form);
      repeated += screen_device.Last_Frame_Repeated();
    }
    glFinish();
    const double screen_ms = Bench_Ms_Since(start) / Bench_Frames;
    const int converted = screen_device.Texture_Conversions() - conversions;
    TPlain_GL_Frames plain(screen_device);
    std::vector<std::uint32_t> game_frame;
    int width = 0, height = 0;
    Bench_Capture_Frames(form, plain, game_frame, width, height);
    if (plain.Draw_Count() == 0) return Bench_Fail("the frames drew nothing");
    const TBench_Frame_Match match = Bench_Check_Reference(plain, game_frame, width, height);
    const Bench_Clock::time_point plain_start = Bench_Clock::now();
    for (int n = 0; n < Bench_Frames; ++n) {
      plain.Draw(std::size_t(n));
      TPlain_GL_Frames::Present();
    }
    glFinish();
    const double plain_ms = Bench_Ms_Since(plain_start) / Bench_Frames;
    const char* threads = std::getenv("LP_NUM_THREADS");
    std::printf(
        "quick start to the main screen: %.0f ms; frames repeating the one before: %d; "
        "textures converted while drawing: %d\n",
        wait_ms, repeated, converted);
    std::printf(
        "the reference's frame %d against the game's: %zu of %zu pixels differ, by at "
        "most %d\n",
        Bench_Checked_Frame, match.Differing, match.Pixels, match.Largest);
    std::printf("%-28s %10s %8s\n", "frames of 1024 x 768", "ms/frame", "fps");
    std::printf("%-28s %10.2f %8.1f\n", "main screen", screen_ms, 1000 / screen_ms);
    std::printf("%-28s %10.2f %8.1f\n", "plain OpenGL, same draws", plain_ms, 1000 / plain_ms);
    const double ratio = screen_ms / plain_ms;
    std::printf("ratio %.2f (goal at most 1.3: %s), %.0f draws a frame, LP_NUM_THREADS %s\n", ratio,
                ratio <= 1.3 ? "met" : "not met",
                double(plain.Draw_Count()) / double(plain.Frame_Count()),
                threads ? threads : "unset");
  }
  return Free_Game_Model() ? code : 1;
}
