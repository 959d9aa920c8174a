// Frames per second of a fleet of placed ships with their effects: for each
// fleet size, the ships in a grid before the camera, each frame updated and
// drawn through the placed models, their engine glows, blinking running
// lights and animated sprites ordered by distance and drawn as the system
// view draws them, on the SDL backend offscreen (SDL_VIDEODRIVER is set to
// "offscreen" unless given). Beside it, measured in the same run: the same
// triangles, textures and squares drawn with plain OpenGL. The ships are a
// ship set's generated hull models from the run folder, or without them a
// ship the benchmark writes itself.
// Usage: models_bench [RUN_FOLDER] [-frames F] [-sizes 10,100,500]
//        [-pictures FOLDER] (writes the two frames compared at each size)
#include <epoxy/gl.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bench/models/Models_Engine_Fleet.h"
#include "bench/models/Models_Kinds.h"
#include "bench/models/Models_Reference_Fleet.h"
#include "core/Global.h"
#include "core/Path_Settings.h"
#include "gamedata/Datafile_BitmapEffects.h"
#include "gamedata/Datafile_GameSettings.h"
#include "media/Display_Object.h"
#include "media/Texture_List.h"
#include "media/XDX_DirectX.h"
#include "media/XDX_Light.h"
#include "media/XFile_List.h"
#include "platform/Png_File.h"
#include "rules/Datafile_Main_Strings.h"

namespace {

constexpr int Bench_Width = 1024, Bench_Height = 768;
constexpr int Bench_Warm_Up_Frames = 5;
constexpr int Bench_Rounds = 3;
constexpr double Bench_Goal_Factor = 1.5;  // our frame time at most this times the reference's
// A pixel differs when a channel is off by more than this.
constexpr int Bench_Pixel_Tolerance = 24;
constexpr const char* Bench_Main_Light = "WDirect3DLight1";

struct TBench_Options {
  std::string Run_Folder = OVX_RUN_DIR;
  int Frames = 40;
  std::vector<int> Sizes{10, 100, 500};
  std::string Pictures;  // a folder for the compared frames, or empty
};

bool Read_Sizes(const std::string& text, std::vector<int>& sizes) {
  sizes.clear();
  std::stringstream list(text);
  std::string item;
  while (std::getline(list, item, ',')) {
    const int n = std::atoi(item.c_str());
    if (n < 1) return false;
    sizes.push_back(n);
  }
  return !sizes.empty();
}

bool Read_Options(int argc, char** argv, TBench_Options& options) {
  int i = 1;
  if (i < argc && argv[i][0] != '-') options.Run_Folder = argv[i++];
  // The game's paths join the root folder with backslashes: it must be whole.
  options.Run_Folder = std::filesystem::absolute(options.Run_Folder).lexically_normal().string();
  if (options.Run_Folder.size() > 1 && options.Run_Folder.back() == '/')
    options.Run_Folder.pop_back();
  for (; i + 1 < argc; i += 2) {
    const std::string name = argv[i];
    if (name == "-frames")
      options.Frames = std::atoi(argv[i + 1]);
    else if (name == "-sizes") {
      if (!Read_Sizes(argv[i + 1], options.Sizes)) return false;
    } else if (name == "-pictures")
      options.Pictures = argv[i + 1];
    else
      return false;
  }
  return i == argc && options.Frames > 0;
}

// The started framework on an offscreen window with the main form's point
// light, and the display globals a scene draws with.
struct TBench_Display {
  std::unique_ptr<TDisplay_Device> Device;
  TXOwner_Form Form;
  std::unique_ptr<TXDirectX> Framework;
  std::unique_ptr<TXDirect3DLight> Light;
  std::string Failure;

  bool Start(const std::string& run_folder) {
    Device = Make_SDL_Display_Device(Bench_Width, Bench_Height, "Models bench", Failure);
    if (!Device) return false;
    Framework = std::make_unique<TXDirectX>(Form, *Device);
    Framework->Program_Folder = std::filesystem::temp_directory_path().string();
    Framework->DisableDirect3D = false;
    Framework->UseZBuffer = true;
    Framework->SetBackSurfaces(1);
    Framework->Loaded();
    Framework->SetVideoMode(0);  // the windowed entry
    try {
      Framework->StartAll();
    } catch (const EDirectXError& error) {
      Failure = error.what();
      return false;
    }
    Light = std::make_unique<TXDirect3DLight>(Form, Bench_Main_Light);
    Game_Root_Folder = run_folder + "\\";
    Path_Settings = std::make_unique<TPath_Settings>();
    if (!Load_Main_Strings_File(run_folder + "/data/MainStrings.txt") ||
        !Load_System_Bitmap_Effects()) {
      Failure = "the run folder's main strings or bitmap effects could not be read";
      return false;
    }
    Game_Settings = std::make_unique<TGame_Settings>();
    Create_Display_Object(*Framework);
    Create_Texture_Cache(*Framework);
    Create_Model_Cache(*Framework, Form);
    Display_Object->Load_Effect_Textures();
    return true;
  }
  ~TBench_Display() {
    Free_Model_Cache();
    Free_Texture_Cache();
    Free_Display_Object();
    Free_Bitmap_Effects();
    Game_Settings.reset();
    Main_Strings.reset();
    Path_Settings.reset();
    Light.reset();
    Framework.reset();
    Device.reset();
  }

  // The point light at the eye, reaching the whole grid.
  void Light_From(const D3DVECTOR& eye) {
    D3DLIGHT7& l = Light->Light();
    l.dltType = D3DLIGHT_POINT;
    l.dvAttenuation0 = 1.0f;
    l.dvPosition = eye;
    l.dvRange = 1e30f;
    Light->SetAmbientColor(0x0F0F0F);
    Light->SetDiffuseColor(0xBFBFBF);
    Light->SetLightOn(true);
    if (!Light->Active()) Light->Start(*Framework);
    Light->Update();
  }
};

// The texture's pixels as the device holds them, widened to ARGB.
TReference_Picture Bench_Picture(TDisplay_Device& device, int surface) {
  TReference_Picture picture;
  DDSURFACEDESC2 desc;
  if (surface == 0 || !Succeeded(device.Lock(surface, desc))) return picture;
  const std::uint32_t bytes = Pixel_Bytes(desc.ddpfPixelFormat);
  picture.Width = desc.dwWidth;
  picture.Height = desc.dwHeight;
  for (std::uint32_t y = 0; y < desc.dwHeight; ++y)
    for (std::uint32_t x = 0; x < desc.dwWidth; ++x) {
      std::uint32_t value = 0;
      const auto* at = static_cast<const std::uint8_t*>(desc.lpSurface) +
                       std::size_t(y) * desc.lPitch + std::size_t(x) * bytes;
      for (std::uint32_t b = 0; b < bytes; ++b) value |= std::uint32_t(at[b]) << (8 * b);
      picture.Argb.push_back(Pixel_To_ARGB(desc.ddpfPixelFormat, value, nullptr));
    }
  device.Unlock(surface);
  return picture;
}

GLenum Bench_Blend(std::uint8_t factor) {
  switch (factor) {
    case D3DBLEND_SRCALPHA:
      return GL_SRC_ALPHA;
    case D3DBLEND_INVSRCALPHA:
      return GL_ONE_MINUS_SRC_ALPHA;
    case D3DBLEND_ZERO:
      return GL_ZERO;
    default:
      return GL_ONE;
  }
}

TReference_Effect Bench_Effect(TDisplay_Device& device, const std::string& name,
                               std::uint16_t texture_slot) {
  TReference_Effect effect;
  const TBitmap_Effect* definition =
      Bitmap_Effect_List ? Bitmap_Effect_List->Get_Effect(Find_Bitmap_Effect(name)) : nullptr;
  if (!definition) return effect;
  const int slot = texture_slot ? texture_slot : definition->Texture_Slot;
  effect.Picture = Bench_Picture(device, Texture_Cache->Get_Texture_Surface(slot));
  effect.Frames = definition->Frames;
  effect.Half_Width = definition->Width / 2;
  effect.Half_Height = definition->Height / 2;
  effect.Frame_Rate = static_cast<float>(definition->Frame_Time);
  return effect;
}

// The scene as the engine's device holds it after a frame of ours.
TReference_Setup Bench_Setup(TBench_Display& display, const std::vector<TFleet_Ship_Kind>& kinds,
                             const TEngine_Fleet& fleet, const TFleet_Camera& camera) {
  TDisplay_Device& device = *display.Device;
  TReference_Setup setup;
  setup.Width = Bench_Width;
  setup.Height = Bench_Height;
  setup.Eye = camera.Eye;
  setup.View = device.GetTransform(D3DTRANSFORMSTATE_VIEW);
  setup.Projection = device.GetTransform(D3DTRANSFORMSTATE_PROJECTION);
  setup.Light = display.Light->Light();
  Display_Object->Set_Ambient_Half();  // as the model cache draws a plain model
  setup.Ambient = device.GetRenderState(D3DRENDERSTATE_AMBIENT);
  setup.Specular = device.GetRenderState(D3DRENDERSTATE_SPECULARENABLE) != 0;
  const std::uint32_t cull = device.GetRenderState(D3DRENDERSTATE_CULLMODE);
  setup.Cull = cull != D3DCULL_NONE;
  setup.Cull_Clockwise = cull == D3DCULL_CW;
  for (const TFleet_Ship_Kind& kind : kinds) {
    const int slot =
        kind.Texture_Path.empty() ? 0 : Texture_Cache->Load_Texture(kind.Texture_Path, 1, 0);
    setup.Kind_Textures.push_back(Bench_Picture(device, Texture_Cache->Get_Texture_Surface(slot)));
  }
  setup.Glow = Bench_Effect(device, kinds[0].Engine_Glow_Effect, 0);
  setup.Light_Point = Bench_Effect(device, kinds[0].Light_Point_Effect, 0);
  setup.Sprite = Bench_Effect(device, "Small Blast", fleet.Sprite_Texture());
  if (const TBitmap_Effect* blast =
          Bitmap_Effect_List->Get_Effect(Find_Bitmap_Effect("Small Blast"))) {
    setup.Sprite.Source_Blend = Bench_Blend(blast->Source_Blend);
    setup.Sprite.Destination_Blend = Bench_Blend(blast->Destination_Blend);
  }
  setup.Scaled_Frame_Ms = Game_Settings->Scale_By_Combat_Speed(static_cast<float>(Fleet_Frame_Ms));
  return setup;
}

std::vector<std::uint32_t> Bench_Read_Back() {
  std::vector<std::uint32_t> pixels(std::size_t(Bench_Width) * Bench_Height);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, Bench_Width, Bench_Height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
               pixels.data());
  return pixels;
}

// The frame read back (rows from the bottom) as a picture file.
void Bench_Write_Picture(const std::vector<std::uint32_t>& pixels, const std::string& path) {
  TPng_Picture picture;
  picture.Width = Bench_Width;
  picture.Height = Bench_Height;
  for (int y = Bench_Height - 1; y >= 0; --y)
    for (int x = 0; x < Bench_Width; ++x)
      picture.Pixels.push_back(0xFF000000u | pixels[std::size_t(y) * Bench_Width + x]);
  if (!Write_Png_File(path, picture)) std::fprintf(stderr, "cannot write %s\n", path.c_str());
}

// The share of pixels whose colour differs between the two frames.
double Bench_Differing_Share(const std::vector<std::uint32_t>& a,
                             const std::vector<std::uint32_t>& b) {
  std::size_t differing = 0;
  for (std::size_t i = 0; i < a.size(); ++i)
    for (int shift = 0; shift <= 16; shift += 8) {
      const int d = std::abs(int((a[i] >> shift) & 0xFF) - int((b[i] >> shift) & 0xFF));
      if (d > Bench_Pixel_Tolerance) {
        ++differing;
        break;
      }
    }
  return a.empty() ? 0 : double(differing) / double(a.size());
}

// Seconds for the frames, the last one finished.
template <typename TFrame>
double Bench_Seconds(int frames, TFrame&& frame) {
  const auto start = std::chrono::steady_clock::now();
  for (int f = 0; f < frames; ++f) frame();
  glFinish();
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  return took.count();
}

// The largest difference between the engine's model matrix of the first
// ship and the reference's.
float Bench_Matrix_Difference(const D3DMATRIX& a, const D3DMATRIX& b) {
  float most = 0;
  for (int i = 0; i < 16; ++i) most = std::max(most, std::abs((&a._11)[i] - (&b._11)[i]));
  return most;
}

struct TBench_Row {
  int Ships = 0;
  long Triangles = 0, Items = 0, Reference_Items = 0;
  double Ours = 0, Reference = 0;  // seconds a frame
  double Differing = 0;
  float Matrix_Difference = 0;
};

long Bench_Triangles(const std::vector<TFleet_Ship_Kind>& kinds,
                     const std::vector<TFleet_Place>& places) {
  long triangles = 0;
  for (const TFleet_Place& p : places)
    for (const TFleet_Mesh& mesh : kinds[static_cast<std::size_t>(p.Kind)].Meshes)
      triangles += static_cast<long>(mesh.Indices.size() / 3);
  return triangles;
}

TBench_Row Bench_Fleet(TBench_Display& display, std::vector<TFleet_Ship_Kind>& kinds, int ships,
                       const TBench_Options& options) {
  const int frames = options.Frames;
  TBench_Row row;
  row.Ships = ships;
  const std::vector<TFleet_Place> places = Fleet_Places(ships, kinds);
  const TFleet_Camera camera =
      Fleet_Camera(places, kinds, static_cast<float>(Bench_Height) / Bench_Width);
  display.Light_From(camera.Eye);
  TEngine_Fleet ours(*display.Framework, display.Form, kinds, places);
  row.Triangles = Bench_Triangles(kinds, places);
  row.Matrix_Difference =
      Bench_Matrix_Difference(ours.Ship(0).f_model_matrix, TReference_Fleet::World(places[0], 0));
  for (int f = 0; f < Bench_Warm_Up_Frames; ++f) ours.Frame(camera);
  TReference_Fleet reference(kinds, places, Bench_Setup(display, kinds, ours, camera));
  for (int f = 0; f < Bench_Warm_Up_Frames; ++f) reference.Frame();
  // One frame of each read back, in step.
  ours.Draw(camera);
  const std::vector<std::uint32_t> our_pixels = Bench_Read_Back();
  ours.Present();
  reference.Draw();
  const std::vector<std::uint32_t> reference_pixels = Bench_Read_Back();
  row.Differing = Bench_Differing_Share(our_pixels, reference_pixels);
  if (!options.Pictures.empty()) {
    const std::string stem = options.Pictures + "/models_" + std::to_string(ships);
    Bench_Write_Picture(our_pixels, stem + "_ours.png");
    Bench_Write_Picture(reference_pixels, stem + "_reference.png");
  }
  reference.Present();
  const long our_items = ours.Items_Drawn(), reference_items = reference.Items_Drawn();
  row.Ours = row.Reference = 1e30;
  for (int round = 0; round < Bench_Rounds; ++round) {
    row.Ours = std::min(row.Ours, Bench_Seconds(frames, [&] { ours.Frame(camera); }) / frames);
    row.Reference =
        std::min(row.Reference, Bench_Seconds(frames, [&] { reference.Frame(); }) / frames);
  }
  row.Items = (ours.Items_Drawn() - our_items) / (Bench_Rounds * frames);
  row.Reference_Items = (reference.Items_Drawn() - reference_items) / (Bench_Rounds * frames);
  return row;
}

void Print_Row(const TBench_Row& row) {
  const double ratio = row.Reference / row.Ours;
  const bool met = row.Ours <= Bench_Goal_Factor * row.Reference;
  std::printf("%5d %9ld %7ld %9.1f %9.2f %9.1f %9.2f   %5.2fx  %5.1f%%  %s\n", row.Ships,
              row.Triangles, row.Items, 1.0 / row.Ours, row.Ours * 1000, 1.0 / row.Reference,
              row.Reference * 1000, ratio, row.Differing * 100, met ? "yes" : "no");
  if (row.Items != row.Reference_Items)
    std::printf("      (the reference drew %ld effect squares a frame)\n", row.Reference_Items);
  if (row.Matrix_Difference > 1e-3f)
    std::printf("      (the reference's world matrix differs from ours by %.4f)\n",
                row.Matrix_Difference);
}

}  // namespace

int main(int argc, char** argv) {
  TBench_Options options;
  if (!Read_Options(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: %s [RUN_FOLDER] [-frames F] [-sizes 10,100,500] [-pictures FOLDER]\n",
                 argv[0]);
    return 2;
  }
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  TBench_Display display;
  if (!display.Start(options.Run_Folder)) {
    std::fprintf(stderr, "no display: %s\n", display.Failure.c_str());
    return 1;
  }
  std::vector<TFleet_Ship_Kind> kinds;
  std::string set_name;
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "ovx_models_bench";
  if (!Load_Ship_Set_Kinds(kinds, set_name)) {
    std::filesystem::create_directories(folder);
    kinds.push_back(Write_Bench_Ship(folder.string()));
    set_name = "the benchmark's own ship (no generated ship models in the run folder)";
  }
  std::printf("%dx%d offscreen, %s: ", Bench_Width, Bench_Height,
              (const char*)glGetString(GL_RENDERER));
  std::printf("ships of %s", set_name.c_str());
  for (const TFleet_Ship_Kind& kind : kinds) std::printf(", %s", kind.Name.c_str());
  std::printf(
      "\nbest of %d runs of %d frames after %d to warm up; each ship with its engine "
      "glows, running lights and a Small Blast sprite\n",
      Bench_Rounds, options.Frames, Bench_Warm_Up_Frames);
  std::printf(
      "ships triangles squares  ours fps  ours ms   ref fps    ref ms   ratio  differ  "
      "goal (at most %.1fx the reference's time)\n",
      Bench_Goal_Factor);
  for (int ships : options.Sizes) Print_Row(Bench_Fleet(display, kinds, ships, options));
  std::filesystem::remove_all(folder);
  return 0;
}
