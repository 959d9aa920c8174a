// Starting the models benchmark's display, telling the reference draw the
// scene and comparing the two frames.
#include "bench/models/Models_Display.h"

#include <epoxy/gl.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "core/Global.h"
#include "core/Path_Settings.h"
#include "gamedata/Datafile_BitmapEffects.h"
#include "gamedata/Datafile_GameSettings.h"
#include "media/Display_Object.h"
#include "media/Texture_List.h"
#include "media/XFile_List.h"
#include "platform/Png_File.h"
#include "rules/Datafile_Main_Strings.h"

namespace {

// A pixel differs when a channel is off by more than this.
constexpr int Bench_Pixel_Tolerance = 24;
constexpr const char* Bench_Main_Light = "WDirect3DLight1";

}  // namespace

bool TBench_Display::Start(const std::string& run_folder) {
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
    // StartAll reports failure by throwing; the catch turns an EDirectXError into the same false
    // and Failure text as the other ways out, so the caller has one thing to test.
    Framework->StartAll();
  } catch (const EDirectXError& error) {
    Failure = error.what();
    return false;
  }
  Light = std::make_unique<TXDirect3DLight>(Form, Bench_Main_Light);
  // The game joins its paths to this root with backslashes, so the separator is added here and
  // run_folder must come without one at its end. The strings file below is opened from run_folder
  // itself, with forward slashes.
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
  // TEngine_Fleet expects the effects' textures to be loaded already, so this is done before Start
  // reports success.
  Display_Object->Load_Effect_Textures();
  return true;
}

// Takes down in roughly the reverse order of Start. The caches, the display object and the other
// globals are not members, so nothing else here would release them, and those made on the
// framework must go while it still exists. The framework was given a reference to the device, so
// the device goes last.
TBench_Display::~TBench_Display() {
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

// Called once for each fleet size, with that fleet's camera eye. Only the constant attenuation
// term is written; the other terms keep what the light object holds. The light is started on the
// first call only, while Update runs on every call so that a new position takes effect.
void TBench_Display::Light_From(const D3DVECTOR& eye) {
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

// The texture's pixels as the device holds them, widened to ARGB.
namespace {

// Surface 0 or a failed lock gives an empty picture, with no size and no pixels. A lock that
// succeeded is paired with the Unlock at the end, so a return added in between must unlock too.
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
      // The row's address comes from lPitch and not from width times bytes, because a surface's
      // rows may be padded.
      const auto* at = static_cast<const std::uint8_t*>(desc.lpSurface) +
                       std::size_t(y) * desc.lPitch + std::size_t(x) * bytes;
      // The bytes are put together lowest first, whatever the pixel size: a two-byte pixel stored
      // as 0x34, 0x12 becomes 0x1234.
      for (std::uint32_t b = 0; b < bytes; ++b) value |= std::uint32_t(at[b]) << (8 * b);
      picture.Argb.push_back(Pixel_To_ARGB(desc.ddpfPixelFormat, value, nullptr));
    }
  device.Unlock(surface);
  return picture;
}

// Translates a Direct3D blend factor to its OpenGL counterpart. D3DBLEND_ONE has no case of its
// own: it and every factor not listed become GL_ONE.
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

// A texture_slot of 0 means the slot in the effect's definition; any other value wins over it. An
// unknown name or an absent effect list gives a default effect. The blend factors are not filled
// in here: Bench_Setup adds them for the sprite.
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
  // Despite its name this holds the definition's Frame_Time, the same value the engine's fleet
  // passes as its sprites' Frame_Change_Rate, so both animations change frames by one number.
  effect.Frame_Rate = static_cast<float>(definition->Frame_Time);
  return effect;
}

}  // namespace

// Call this after the engine's fleet has drawn with the same camera: the view, projection,
// specular and culling are read back from the device, not worked out from the arguments. At least
// one kind is needed, since the first one names the glow and light effects.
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
  // Must come before the ambient state is read, or the reference would get whatever ambient the
  // last drawn item left behind.
  Display_Object->Set_Ambient_Half();  // as the model cache draws a plain model
  setup.Ambient = device.GetRenderState(D3DRENDERSTATE_AMBIENT);
  setup.Specular = device.GetRenderState(D3DRENDERSTATE_SPECULARENABLE) != 0;
  // The one Direct3D state is split in two: D3DCULL_CCW gives Cull true and Cull_Clockwise false,
  // D3DCULL_CW gives both true, D3DCULL_NONE both false.
  const std::uint32_t cull = device.GetRenderState(D3DRENDERSTATE_CULLMODE);
  setup.Cull = cull != D3DCULL_NONE;
  setup.Cull_Clockwise = cull == D3DCULL_CW;
  for (const TFleet_Ship_Kind& kind : kinds) {
    // A kind without a texture still gets an entry, from slot 0, so that Kind_Textures keeps the
    // same indices as kinds.
    const int slot =
        kind.Texture_Path.empty() ? 0 : Texture_Cache->Load_Texture(kind.Texture_Path, 1, 0);
    setup.Kind_Textures.push_back(Bench_Picture(device, Texture_Cache->Get_Texture_Surface(slot)));
  }
  setup.Glow = Bench_Effect(device, kinds[0].Engine_Glow_Effect, 0);
  setup.Light_Point = Bench_Effect(device, kinds[0].Light_Point_Effect, 0);
  // The fleet's own slot is passed because its ships load the sprite texture through
  // Add_Bitmap_Effect; while that slot is still 0, the definition's slot is used.
  setup.Sprite = Bench_Effect(device, "Small Blast", fleet.Sprite_Texture());
  if (const TBitmap_Effect* blast =
          Bitmap_Effect_List->Get_Effect(Find_Bitmap_Effect("Small Blast"))) {
    setup.Sprite.Source_Blend = Bench_Blend(blast->Source_Blend);
    setup.Sprite.Destination_Blend = Bench_Blend(blast->Destination_Blend);
  }
  // Scaling 1.0 yields the combat speed factor itself, which the reference can apply to its own
  // frame time.
  setup.Time_Scale = static_cast<float>(Game_Settings->Scale_By_Combat_Speed_Double(1.0));
  return setup;
}

// Call it between a fleet's Draw and its Present, because the back buffer's contents are undefined
// once it has been swapped. GL_BGRA with the reversed packed type puts each pixel into one
// 0xAARRGGBB word, the layout the two functions below rely on.
std::vector<std::uint32_t> Bench_Read_Back() {
  std::vector<std::uint32_t> pixels(std::size_t(Bench_Width) * Bench_Height);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, Bench_Width, Bench_Height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
               pixels.data());
  return pixels;
}

// OpenGL's first row is the bottom one, so the rows are taken from 767 down to 0 to put the top
// first. Alpha is forced to opaque, as what the draws left in it would otherwise show as
// transparency. A failed write is only reported and the benchmark goes on.
void Bench_Write_Picture(const std::vector<std::uint32_t>& pixels, const std::string& path) {
  TPng_Picture picture;
  picture.Width = Bench_Width;
  picture.Height = Bench_Height;
  for (int y = Bench_Height - 1; y >= 0; --y)
    for (int x = 0; x < Bench_Width; ++x)
      picture.Pixels.push_back(0xFF000000u | pixels[std::size_t(y) * Bench_Width + x]);
  if (!Write_Png_File(path, picture)) std::fprintf(stderr, "cannot write %s\n", path.c_str());
}

// Blue, green and red are compared at shifts 0, 8 and 16; alpha is left out. The break counts a
// pixel once however many channels differ. Channels of 100 and 124 still match, 100 and 125 do
// not. The second frame must be at least as long as the first; empty frames give 0.
double Bench_Differing_Share(const std::vector<std::uint32_t>& a,
                             const std::vector<std::uint32_t>& b) {
  std::size_t differing = 0;
  for (std::size_t i = 0; i < a.size(); ++i)
    for (int shift = 0; shift <= 16; shift += 8) {
      // Both channels become int before the subtraction; unsigned values would wrap round when the
      // second is larger.
      const int d = std::abs(int((a[i] >> shift) & 0xFF) - int((b[i] >> shift) & 0xFF));
      if (d > Bench_Pixel_Tolerance) {
        ++differing;
        break;
      }
    }
  return a.empty() ? 0 : double(differing) / double(a.size());
}
