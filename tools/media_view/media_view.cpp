// media_view: starts the display framework as the game's main form does and
// shows a lit, turning cube, with --ui controls, dialogs, lists or tables the
// sample of that name, with --ui window and a saved game the full-screen
// window sample over that game, with --ui comparisons and a saved game the
// comparisons window over it, with --ui player-setup and a folder the
// player set-up window on the folder's entry, with --top one top report panel, or with
// --system a star system as the system view draws it (the space box of
// --detail 0, 1 or 2, the stellar models and ships with their effects) under
// a circling camera. With --frames N it stops after N frames; with
// --screenshot FILE it renders offscreen and writes the last frame as a PNG.
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>

#include "game/form/FrmMain.h"
#include "media/XDX_D3DHelpers.h"
#include "media/XDX_DirectX.h"
#include "media/XDX_Light.h"
#include "platform/Png_File.h"
#include "rules/Datafile_Main_Strings.h"
#include "tools/media_view/Combat_View.h"
#include "tools/media_view/Comparisons_Sample.h"
#include "tools/media_view/Controls_Sample.h"
#include "tools/media_view/Design_Sample.h"
#include "tools/media_view/Dialogs_Sample.h"
#include "tools/media_view/Diplomacy_Sample.h"
#include "tools/media_view/Lists_Sample.h"
#include "tools/media_view/Player_Setup_Sample.h"
#include "tools/media_view/Replay_View.h"
#include "tools/media_view/Report_Sample.h"
#include "tools/media_view/System_Scene.h"
#include "tools/media_view/Tables_Sample.h"
#include "tools/media_view/Top_Sample.h"
#include "tools/media_view/Window_Sample.h"

namespace {

// The interface sample of that name; none for another name.
std::unique_ptr<TView_Sample> Make_View_Sample(const std::string& name) {
  // An unknown or empty name gives null, which Read_View_Options uses to refuse a wrong --ui and
  // main uses to fall back to the cube or the system scene.
  if (name == "controls") return std::make_unique<TControls_Sample>();
  if (name == "dialogs") return std::make_unique<TDialogs_Sample>();
  if (name == "lists") return std::make_unique<TLists_Sample>();
  if (name == "tables") return std::make_unique<TTables_Sample>();
  return nullptr;
}

struct View_Options {
  long frames = -1;  // -1: until the window closes
  std::string screenshot;
  std::string ui;  // the interface sample of that name
  bool system = false;
  int detail = 2;
};

// An option whose value is missing fails its own test and falls through to the last branch, so it
// is refused like an unknown one.
bool Read_View_Options(int argc, char** argv, View_Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--frames" && i + 1 < argc) {
      char* end = nullptr;
      options.frames = std::strtol(argv[++i], &end, 10);
      // "12x" stops at the x and is refused; an empty value reads as 0 and is refused too. With 1
      // as the least count, -1 stays free to mean no limit.
      if (*end != '\0' || options.frames < 1) return false;
    } else if (arg == "--screenshot" && i + 1 < argc) {
      // The file name is not checked here; a bad one shows only when the picture is written.
      options.screenshot = argv[++i];
    } else if (arg == "--ui" && i + 1 < argc && Make_View_Sample(argv[i + 1])) {
      options.ui = argv[++i];
    } else if (arg == "--system") {
      options.system = true;
    } else if (arg == "--detail" && i + 1 < argc) {
      const std::string value = argv[++i];
      if (value != "0" && value != "1" && value != "2") return false;
      // The text is known to be one of three single digits, so "2" gives '2' - '0' = 2.
      options.detail = value[0] - '0';
    } else {
      return false;
    }
  }
  return true;
}

std::string View_Program_Folder() {
  std::error_code error;
  // The data is looked up beside the program itself, whatever the working directory; if the link
  // cannot be read, the working directory is used.
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string(".") : exe.parent_path().string();
}

// A cube of the given half size: six faces of two clockwise triangles each.
void Make_View_Cube(float half, std::vector<D3DVERTEX>& vertices,
                    std::vector<std::uint16_t>& indices) {
  const D3DVECTOR normals[] = {{0, 0, -1}, {1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}};
  for (const D3DVECTOR& n : normals) {
    // The up vector must not be parallel to the normal, or the cross product below would be zero
    // and the face would collapse. The two y faces therefore use z as up.
    const D3DVECTOR up = std::fabs(n.y) > 0.5f ? D3DVECTOR{0, 0, 1} : D3DVECTOR{0, 1, 0};
    const D3DVECTOR v{-n.x, -n.y, -n.z};
    // The face's right-hand direction as up x v, with v looking at the face from outside. For the
    // normal (0, 0, -1), v is (0, 0, 1) and r is (1, 0, 0).
    const D3DVECTOR r{up.y * v.z - up.z * v.y, up.z * v.x - up.x * v.z, up.x * v.y - up.y * v.x};
    // Taken before the corners are added, so the second face starts at 4 and gets 4, 5, 6, 4, 6,
    // 7.
    const auto base = static_cast<std::uint16_t>(vertices.size());
    // Top left, top right, bottom right, bottom left as seen from outside. With half 3 the first
    // corner of the first face is (-3, 3, -3). Corners are not shared between faces because each
    // face needs its own normal, which makes 24 vertices and 36 indices.
    for (auto [a, b] : {std::pair{-1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, -1.0f}, {-1.0f, -1.0f}})
      vertices.push_back(
          Make_D3DVertex({half * (n.x + a * r.x + b * up.x), half * (n.y + a * r.y + b * up.y),
                          half * (n.z + a * r.z + b * up.z)},
                         n, 0, 0));
    for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<std::uint16_t>(base + i));
  }
}

// The main form's settings of the framework, with no log.
void Set_Main_Form_Properties(TXDirectX& dx, const std::string& folder) {
  Set_Main_Form_Framework(dx, folder);
  // Set after the shared settings so that this value is the one that stays.
  dx.LogType = dxlogNone;
}

void Set_Main_Form_Light(TXDirect3DLight& light) {
  light.Light().dvAttenuation0 = 1.0f;
  // The colours are greys with equal channels: 15 of 255 ambient, against 191 of 255 for diffuse
  // and specular.
  light.SetAmbientColor(0x0F0F0F);
  light.SetDiffuseColor(0xBFBFBF);
  light.SetSpecularColor(0xBFBFBF);
  light.Light().dvPosition = {-20, 20, 0};
  light.SetLightOn(true);
  light.Light().dltType = D3DLIGHT_POINT;
  // Given by its bits, so the float is exact with no decimal rounding.
  light.Light().dvRange = std::bit_cast<float>(0x5DCCB70Cu);
}

}  // namespace

// A content or device error that reaches the top ends the program with its
// message.
int main(int argc, char** argv) try {
  // Each of these returns a negative number when the arguments are not for it, and the first other
  // result ends the program. They must run before Read_View_Options, which refuses arguments it
  // does not know, such as --ui window.
  if (const int status = Run_Replay_View(argc, argv); status >= 0) return status;
  if (const int status = Run_Combat_View(argc, argv); status >= 0) return status;
  if (const int status = Run_Window_Sample(argc, argv); status >= 0) return status;
  if (const int status = Run_Comparisons_Sample(argc, argv); status >= 0) return status;
  if (const int status = Run_Design_Sample(argc, argv); status >= 0) return status;
  if (const int status = Run_Player_Setup_Sample(argc, argv); status >= 0) return status;
  if (const int status = Run_Diplomacy_Sample(argc, argv); status >= 0) return status;
  if (const int status = Run_Top_Sample(argc, argv); status >= 0) return status;
  if (const int status = Run_Report_Sample(argc, argv); status >= 0) return status;
  View_Options options;
  if (!Read_View_Options(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: media_view [--ui controls|dialogs|lists|tables | --system [--detail "
                 "0|1|2]] [--frames N] [--screenshot FILE.png]\n"
                 "       media_view --ui window GAME [--height 768..1600] [--frames N] "
                 "[--screenshot FILE.png]\n"
                 "       media_view --ui player-setup FOLDER [--page 1..7] [--frames N] "
                 "[--screenshot FILE.png]\n"
                 "       media_view --ui diplomacy [--frames N]\n"
                 "       media_view --top ship|unitgroup|planet|generic|fleet ID VIEWER [GAME] "
                 "[--frames N] [--screenshot FILE.png]\n"
                 "       media_view --report KIND ID [VIEWER] [--level N] [--frames N] "
                 "[--screenshot FILE.png]\n"
                 "       media_view --replay GAME --system ID [--speed 1..4] [--frames N] "
                 "[--screenshot FILE.png]\n"
                 "       media_view --combat GAME SYSTEM SECTOR [--frames N] "
                 "[--screenshot FILE.png]\n");
    return 2;
  }
  if (!options.screenshot.empty()) {
    // SDL reads this variable when its video starts, so it has to be set before the device is
    // made.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // A screenshot run without --frames draws a single frame instead of running on without a
    // limit.
    if (options.frames < 0) options.frames = 1;
  }
  const std::string folder = View_Program_Folder();
  // Loaded ahead of the device because the window title comes from this table. A failure is only
  // reported and the start goes on.
  if (!Load_Main_Strings_File(folder + "/data/MainStrings.txt"))
    std::fprintf(stderr, "media_view: the string table could not be read\n");
  std::string failure;
  auto device = Make_SDL_Display_Device(1024, 768, Main_Strings_Text(Sec::FrmMain, 2), failure);
  if (!device) {
    std::fprintf(stderr, "media_view: no display: %s\n", failure.c_str());
    return 1;
  }
  // Asked for up front because Read_Frame needs the last frame after the loop has ended.
  device->Keep_Frames(!options.screenshot.empty());
  TXOwner_Form form;
  form.Name = "Frm_Main";
  TXDirect3DLight light(form, "WDirect3DLight1");
  Set_Main_Form_Light(light);
  // Declared after the device, form and light, so it is destroyed before them.
  TXDirectX dx(form, *device);
  Set_Main_Form_Properties(dx, folder);
  std::vector<D3DVERTEX> vertices;
  std::vector<std::uint16_t> indices;
  Make_View_Cube(3.0f, vertices, indices);
  long frame = 0;
  // Null unless --ui named a sample. The idle handler below captures sample and scene by
  // reference, so it sees the scene that is built later.
  std::unique_ptr<TView_Sample> sample = Make_View_Sample(options.ui);
  std::unique_ptr<TSystem_Scene> scene;
  dx.OnAfterStart = [](TXDirectX& d) {
    d.Device().Set_Window_Title(Main_Strings_Text(Sec::FrmMain, 2));
    d.SetTransform_World(Identity_Matrix());
    d.SetTransform_Projection(0.7853982f, 1.0f, 2000.0f);
  };
  dx.OnIdle = [&](TXDirectX& d, bool& done) {
    done = false;
    // Counted here for samples and scenes as well, since the main loop compares this number with
    // --frames.
    ++frame;
    // A sample takes precedence over a scene, and the cube is drawn when there is neither.
    if (sample) {
      sample->Frame(d);
      return;
    }
    if (scene) {
      // Both arguments come from the frame number and constants, not from a clock, so a given
      // frame does not depend on how fast the program runs.
      scene->Draw(0.004f * static_cast<float>(frame) + 0.5f, 1000.0 / 60);
      d.Flip3D();
      return;
    }
    D3DMATRIX yaw, pitch, world;
    // The first frame has a yaw of 0.6, so a one-frame screenshot shows the cube turned. At 0.02
    // radians a frame, a full turn takes about 314 frames.
    SetRotateYMatrix(yaw, 0.02f * static_cast<float>(frame - 1) + 0.6f);
    SetRotateXMatrix(pitch, -0.45f);
    Matrix_Multiply(pitch, yaw, world);
    d.SetTransform_View({0, 0, -16}, {0, 0, 0}, {0, 1, 0});
    d.SetTransform_World(world);
    d.ClearViewport(0xFF101828u);
    d.Device().DrawIndexedPrimitive(D3DPT_TRIANGLELIST, D3DFVF_VERTEX, vertices.data(),
                                    static_cast<std::uint32_t>(vertices.size()), indices.data(),
                                    static_cast<std::uint32_t>(indices.size()));
    d.Flip3D();
  };
  dx.Loaded();
  dx.SetVideoMode(0);
  dx.SetDriver(0);
  dx.SetD3DDevice(0);
  try {
    // Both handlers and the mode, driver and device choices are in place by now.
    dx.StartAll();
  } catch (const EDirectXError& error) {
    // Caught here rather than by main's last handler so that the message says which step failed.
    std::fprintf(stderr, "media_view: the display did not start: %s\n", error.what());
    return 1;
  }
  // A sample starts only on a running framework. Its Start prints its own reason, so nothing is
  // added here.
  if (sample && !sample->Start(dx, folder)) {
    dx.StopAll();
    return 1;
  }
  if (options.system) {
    scene = std::make_unique<TSystem_Scene>(dx, form, folder);
    TSystem_Scene_Options scene_options;
    scene_options.Space_Box_Detail = options.detail;
    if (!scene->Build(scene_options, failure)) {
      std::fprintf(stderr, "media_view: no system to show: %s\n", failure.c_str());
      // The scene was given dx, so it goes before the framework is stopped.
      scene.reset();
      dx.StopAll();
      return 1;
    }
  }
  // Events are handled first on each pass, and frame only grows inside the idle handler. With
  // --frames 1 the test passes at 0 and ends the loop at 1.
  while (dx.Process_App_Events() && (options.frames < 0 || frame < options.frames) &&
         !(sample && sample->Finished())) {
    // A window without focus draws nothing and counts no frames; a screenshot run must not wait
    // for focus.
    if (dx.HasFocus() || !options.screenshot.empty()) dx.Run_Idle();
  }
  int status = 0;
  if (!options.screenshot.empty()) {
    TPng_Picture picture;
    // Read while the framework is still running. A failure sets the status but does not skip the
    // shutdown below.
    if (!device->Read_Frame(picture.Pixels, picture.Width, picture.Height) ||
        !Write_Png_File(options.screenshot, picture)) {
      std::fprintf(stderr, "media_view: could not write %s\n", options.screenshot.c_str());
      status = 1;
    }
  }
  // The sample and the scene both use dx, so they are let go before StopAll.
  if (sample) sample->Stop();
  scene.reset();
  dx.StopAll();
  return status;
} catch (const std::exception& error) {
  // By now main's local objects have been destroyed, so only the error itself can be used here.
  std::fprintf(stderr, "media_view: %s\n", error.what());
  return 1;
}
