// Times one frame of the display: a 1024x768 page covered by keyed 42x42
// blits from a picture sheet plus some colour fills, composed over a 3-D
// frame and presented, on the SDL backend offscreen (SDL_VIDEODRIVER is set
// to "offscreen" unless given). Beside it, measured in the same run: a
// memcpy of the bytes the blits move and one upload of a 1024x768 texture;
// and the blits alone on the null device. Usage: surfaces_bench [frames]
#include <epoxy/gl.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bench/Bench_Timing.h"
#include "platform/Display_Device.h"

namespace {

// With 42-pixel steps the page takes 25 columns (0 to 1008) and 19 rows (0 to 756), so Draw_Page
// makes 475 blits a frame.
constexpr int Page_W = 1024, Page_H = 768, Cell = 42, Sheet_Cells = 8;
// Painted around the pictures and also set as the sheet's colour key; the two uses have to stay
// the same value or the corners of the cells would be drawn.
constexpr std::uint32_t Sheet_Magenta = 0x00FF00FFu;
constexpr int Fills = 24;

// A started device: a primary and the page as its 3-D surface (windowed).
struct Bench_Display {
  // Borrowed, not owned: the device has to outlive this object.
  TDisplay_Device& device;
  int primary = 0, page = 0, sheet = 0;

  explicit Bench_Display(TDisplay_Device& d) : device(d) {
    device.DirectDrawCreateEx(nullptr);
    device.SetCooperativeLevel(DDSCL_NORMAL);
    DDSURFACEDESC2 desc;
    // The same description serves both surfaces; dwFlags names the fields that count, so the
    // primary is asked for without a size and the page with one.
    desc.dwFlags = DDSD_CAPS;
    desc.dwCaps = DDSCAPS_PRIMARYSURFACE | DDSCAPS_3DDEVICE;
    device.CreateSurface(desc, primary);
    desc.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
    desc.dwCaps = DDSCAPS_OFFSCREENPLAIN | DDSCAPS_3DDEVICE;
    desc.dwWidth = Page_W;
    desc.dwHeight = Page_H;
    device.CreateSurface(desc, page);
    device.QueryDirect3D();
    // The 3-D device is made over the page, which therefore has to exist first.
    device.CreateDevice(device.Device_Info.GUID, page);
    device.SetViewport(D3DVIEWPORT7{0, 0, Page_W, Page_H, 0, 1});
    Make_Sheet();
  }

  // A sheet of 8x8 round pictures on magenta, as the game's picture sheets.
  void Make_Sheet() {
    DDSURFACEDESC2 desc;
    desc.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
    desc.dwCaps = DDSCAPS_OFFSCREENPLAIN;
    desc.dwWidth = desc.dwHeight = Cell * Sheet_Cells;
    device.CreateSurface(desc, sheet);
    DDSURFACEDESC2 locked;
    device.Lock(sheet, locked);
    for (std::uint32_t y = 0; y < locked.dwHeight; ++y)
      for (std::uint32_t x = 0; x < locked.dwWidth; ++x) {
        // Offsets from the middle of the cell, -21 to 20. The disc's radius of 18 leaves a magenta
        // border in every cell, so each blit has both keyed and copied pixels.
        const int dx = int(x % Cell) - Cell / 2, dy = int(y % Cell) - Cell / 2;
        // No disc pixel can match the key: its low byte is 0x40 and magenta's is 0xFF. That holds
        // even where x * 5 (up to 1675) runs past eight bits, since the shifts only carry upwards.
        const std::uint32_t v =
            dx * dx + dy * dy < 18 * 18 ? (x * 5) << 16 | (y * 3) << 8 | 0x40 : Sheet_Magenta;
        // Rows lie lPitch bytes apart, which may be more than width times 4, so the address is
        // built from the pitch.
        std::memcpy(static_cast<std::uint8_t*>(locked.lpSurface) + y * locked.lPitch + x * 4, &v,
                    4);
      }
    device.Unlock(sheet);
    // Low and high ends are equal, so the key is one exact colour and not a range.
    const DDCOLORKEY key{Sheet_Magenta, Sheet_Magenta};
    device.SetColorKey(sheet, DDCKEY_SRCBLT, &key);
  }

  // The page covered by keyed cells and a few fills; the blit count.
  int Draw_Page() {
    int blits = 0;
    for (int y = 0; y < Page_H; y += Cell)
      for (int x = 0; x < Page_W; x += Cell) {
        // Walks the 64 pictures in turn and starts again: blit 13 takes column 5, row 1, the
        // rectangle 210,42 to 252,84; blit 64 is back at picture 0.
        const int cell = blits % (Sheet_Cells * Sheet_Cells);
        const RECT from{Cell * (cell % Sheet_Cells), Cell * (cell / Sheet_Cells),
                        Cell * (cell % Sheet_Cells + 1), Cell * (cell / Sheet_Cells + 1)};
        // The last column and row are pulled back inside the page: x 1008 becomes 982 and y 756
        // becomes 726. Those cells overlap their neighbours but keep the full 42x42 size, which
        // the byte count in main relies on.
        device.BltFast(page, std::uint32_t(std::min(x, Page_W - Cell)),
                       std::uint32_t(std::min(y, Page_H - Cell)), sheet, &from,
                       DDBLTFAST_SRCCOLORKEY);
        ++blits;
      }
    DDBLTFX fx;
    for (int i = 0; i < Fills; ++i) {
      fx.dwFillColor = 0x203040u + std::uint32_t(i);
      // Fills step 40 right and 20 down and are 120x24, so each overlaps the one before it; fill 1
      // covers 40,20 to 160,44.
      const RECT r{40 * i, 20 * i, 40 * i + 120, 20 * i + 24};
      device.Blt(page, &r, 0, nullptr, DDBLT_COLORFILL, &fx);
    }
    return blits;
  }

  void Draw_Scene() {
    device.BeginScene();
    device.Clear({}, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF102030u, 1, 0);
    D3DLVERTEX v[3];
    const float corners[3][2] = {{-0.9f, -0.8f}, {0.9f, -0.6f}, {0.0f, 0.9f}};
    for (int i = 0; i < 3; ++i) {
      v[i].x = corners[i][0];
      v[i].y = corners[i][1];
      v[i].z = 0.5f;
      // One opaque primary per corner: blue for 0, green for 1, red for 2.
      v[i].color = 0xFF000000u | (0xFFu << (8 * i));
    }
    // Without culling the triangle is drawn whichever way its corners wind.
    device.SetRenderState(D3DRENDERSTATE_CULLMODE, D3DCULL_NONE);
    device.DrawPrimitive(D3DPT_TRIANGLELIST, D3DFVF_LVERTEX, v, 3);
    device.EndScene();
  }

  void Present() {
    device.Blt(primary, page);
    // GL calls may only queue work; waiting here puts the drawing itself inside the measured time.
    glFinish();
  }
};

double Per_Run_Ms(double seconds, int runs) {
  return seconds * 1000.0 / runs;
}

}  // namespace

int main(int argc, char** argv) {
  // atoi gives 0 for text that is no number, and the lower bound turns that into one frame, so the
  // later divisions by frames are never by zero.
  const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
  // The last argument 0 keeps a driver already set in the environment. It has to come before the
  // display is made.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  std::string failure;
  std::unique_ptr<TDisplay_Device> sdl = Make_SDL_Display_Device(Page_W, Page_H, "Bench", failure);
  if (!sdl) {
    std::fprintf(stderr, "no SDL display: %s\n", failure.c_str());
    return 1;
  }
  Bench_Display shown(*sdl);
  // Set from inside the timed lambda; the memcpy reference below needs the count, so the full
  // frame is measured first.
  int blits = 0;
  const double frame = Best_Seconds([&] {
    for (int f = 0; f < frames; ++f) {
      shown.Draw_Scene();
      blits = shown.Draw_Page();
      shown.Present();
    }
  });
  const double scene_only = Best_Seconds([&] {
    for (int f = 0; f < frames; ++f) {
      shown.Draw_Scene();
      shown.Present();
    }
  });
  // Presents once after all the frames, so each frame's figure carries only a share of one
  // present.
  const double page_only = Best_Seconds([&] {
    for (int f = 0; f < frames; ++f) shown.Draw_Page();
    shown.Present();
  });

  // References: a memcpy of the blits' bytes and one texture upload.
  const std::size_t bytes = std::size_t(blits) * Cell * Cell * 4;
  std::vector<std::uint8_t> from(bytes, 1), to(bytes);
  const double copy = Best_Seconds([&] {
    for (int f = 0; f < frames; ++f) {
      // Changes the source before each copy, so that no two passes copy quite the same data.
      from[f] = static_cast<std::uint8_t>(f);
      std::memcpy(to.data(), from.data(), bytes);
    }
  });
  std::vector<std::uint32_t> picture(std::size_t(Page_W) * Page_H, 0xFF808080u);
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  const double upload = Best_Seconds([&] {
    for (int f = 0; f < frames; ++f) {
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Page_W, Page_H, 0, GL_BGRA,
                   GL_UNSIGNED_INT_8_8_8_8_REV, picture.data());
      glFinish();
    }
  });
  glDeleteTextures(1, &texture);

  // The base class itself serves as the null device, and the same setup and Draw_Page run on it.
  TDisplay_Device null_device;
  Bench_Display null_shown(null_device);
  const double null_blits = Best_Seconds([&] {
    for (int f = 0; f < frames; ++f) {
      null_shown.Draw_Page();
      null_device.Flip();
    }
  });

  const double frame_ms = Per_Run_Ms(frame, frames), copy_ms = Per_Run_Ms(copy, frames);
  const double upload_ms = Per_Run_Ms(upload, frames);
  const double page_ms = Per_Run_Ms(page_only, frames), null_ms = Per_Run_Ms(null_blits, frames);
  std::printf(
      "%dx%d page, %d keyed %dx%d blits and %d fills a frame, best of 7 runs of %d frames\n",
      Page_W, Page_H, blits, Cell, Cell, Fills, frames);
  std::printf(
      "references: memcpy of the blits' %.1f MB %.3f ms, one %dx%d texture upload %.3f ms\n",
      bytes / 1e6, copy_ms, Page_W, Page_H, upload_ms);
  std::printf(
      "frame (scene, page, composition, present)  %7.3f ms   %6.1fx memcpy  %5.2fx upload\n",
      frame_ms, frame_ms / copy_ms, frame_ms / upload_ms);
  std::printf("frame without the page (scene, present)    %7.3f ms\n",
              Per_Run_Ms(scene_only, frames));
  std::printf("page blits and fills alone (SDL device)    %7.3f ms   %6.1fx memcpy\n", page_ms,
              page_ms / copy_ms);
  // Not timed directly: what remains of the full frame after the scene and page figures. It
  // carries the noise of all three, so small values mean little.
  const double compose_ms = frame_ms - Per_Run_Ms(scene_only, frames) - page_ms;
  std::printf("composition of the page (the rest)         %7.3f ms   %6.2fx upload\n", compose_ms,
              compose_ms / upload_ms);
  std::printf("page blits and fills alone (null device)   %7.3f ms   %6.1fx memcpy\n", null_ms,
              null_ms / copy_ms);
  return 0;
}
