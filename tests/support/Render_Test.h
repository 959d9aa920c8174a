// Rendering tests: the real display backend with no display at all (SDL's
// offscreen video driver, Mesa's software renderer), the framework started
// in a window of the given size, and the frame compared with a reference
// picture within a per-channel tolerance and a cap on differing pixels.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "media/Display_Object.h"
#include "media/XDX_DirectX.h"
#include "platform/Png_File.h"

struct Render_Test_Framework {
  std::unique_ptr<TDisplay_Device> device;
  TXOwner_Form form;
  std::unique_ptr<TXDirectX> dx;
  std::string failure;

  // Starts the framework on an offscreen window, windowed or full-screen in
  // a 32-bit mode of the window's size (a mode the offscreen driver itself
  // does not list); on failure `failure` says why and dx is empty.
  Render_Test_Framework(int width, int height, bool full_screen = false) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    device = Make_SDL_Display_Device(width, height, "Render test", failure);
    if (!device) return;
    device->Keep_Frames(true);
    if (full_screen) {
      DDSURFACEDESC2 mode;
      mode.dwFlags = DDSD_WIDTH | DDSD_HEIGHT | DDSD_PIXELFORMAT;
      mode.dwWidth = width;
      mode.dwHeight = height;
      mode.ddpfPixelFormat.dwFlags = DDPF_RGB;
      mode.ddpfPixelFormat.dwRGBBitCount = 32;
      device->Full_Screen_Modes = {mode};
    }
    dx = std::make_unique<TXDirectX>(form, *device);
    dx->Program_Folder = std::filesystem::temp_directory_path().string();
    dx->DisableDirect3D = false;
    dx->UseZBuffer = true;
    dx->SetBackSurfaces(1);
    dx->Loaded();
    dx->SetVideoMode(0);  // the windowed entry
    const std::string wanted = std::to_string(width) + " x " + std::to_string(height) + " x 32";
    for (int i = 0; full_screen && i < dx->GetVideoModesCount(); ++i) {
      std::string text;
      dx->GetVideoModeText(i, text);
      if (text == wanted) dx->SetVideoMode(i);
    }
    try {
      dx->StartAll();
    } catch (const EDirectXError& error) {
      failure = error.what();
      dx.reset();
    }
  }
  // A display object made on this framework goes with it, also where a
  // test stopped at a failed assertion before freeing it: the next test
  // would draw through the freed framework.
  ~Render_Test_Framework() {
    if (Display_Object && dx && Display_Object->f_framework == dx.get()) Free_Display_Object();
    dx.reset();
    device.reset();
  }

  TPng_Picture Frame() const {
    TPng_Picture picture;
    device->Read_Frame(picture.Pixels, picture.Width, picture.Height);
    return picture;
  }
};

// The frame's colour (0xRRGGBB) at a pixel.
inline std::uint32_t Render_Pixel(const TPng_Picture& frame, int x, int y) {
  return frame.Pixels[std::size_t(y) * std::size_t(frame.Width) + std::size_t(x)] & 0xFFFFFF;
}

// Pixels of the rectangle in the colour (0xRRGGBB).
inline int Render_Count(const TPng_Picture& frame, int left, int top, int right, int bottom,
                        std::uint32_t colour) {
  int n = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) n += Render_Pixel(frame, x, y) == colour;
  return n;
}

// The part of the frame in the rectangle.
inline TPng_Picture Render_Cut(const TPng_Picture& frame, int left, int top, int width,
                               int height) {
  TPng_Picture part;
  part.Width = width;
  part.Height = height;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      part.Pixels.push_back(
          frame.Pixels[std::size_t(top + y) * std::size_t(frame.Width) + std::size_t(left + x)]);
  return part;
}

// A Windows colour (0x00BBGGRR) as the frame holds it.
inline std::uint32_t Render_Frame_Colour(std::uint32_t windows) {
  return ((windows & 0xFF) << 16) | (windows & 0xFF00) | ((windows >> 16) & 0xFF);
}

inline std::uint32_t Render_Channel_Difference(std::uint32_t a, std::uint32_t b) {
  std::uint32_t most = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const int d =
        std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
    most = std::max<std::uint32_t>(most, static_cast<std::uint32_t>(d));
  }
  return most;
}

// Compares the frame's colours (alpha ignored) with the reference picture in
// tests/<folder>/references/<name>.png. A pixel differs when a channel is
// off by more than `tolerance`; at most `max_differing` may differ. On
// failure the actual frame and a difference picture (differing pixels red)
// are written beside the test program. With OVX_WRITE_REFERENCES=1 a missing
// reference is written from the frame (look at it before keeping it).
inline ::testing::AssertionResult Matches_Reference(const TPng_Picture& frame,
                                                    const std::string& folder,
                                                    const std::string& name, int tolerance,
                                                    int max_differing) {
  const std::string reference_path =
      std::string(OVX_SOURCE_DIR) + "/tests/" + folder + "/references/" + name + ".png";
  TPng_Picture reference;
  std::string failure;
  if (!Read_Png_File(reference_path, reference, failure)) {
    const char* write = std::getenv("OVX_WRITE_REFERENCES");
    if (write && std::string(write) == "1" && Write_Png_File(reference_path, frame))
      return ::testing::AssertionFailure() << "wrote the missing reference " << reference_path;
    return ::testing::AssertionFailure() << "no reference picture: " << failure;
  }
  if (reference.Width != frame.Width || reference.Height != frame.Height)
    return ::testing::AssertionFailure()
           << "frame " << frame.Width << "x" << frame.Height << ", reference " << reference.Width
           << "x" << reference.Height;
  TPng_Picture difference = frame;
  int differing = 0;
  std::uint32_t worst = 0;
  for (std::size_t i = 0; i < frame.Pixels.size(); ++i) {
    const std::uint32_t d = Render_Channel_Difference(frame.Pixels[i], reference.Pixels[i]);
    worst = std::max(worst, d);
    const bool differs = d > static_cast<std::uint32_t>(tolerance);
    differing += differs ? 1 : 0;
    difference.Pixels[i] =
        differs ? 0xFFFF0000u : (0xFF000000u | (frame.Pixels[i] >> 2 & 0x3F3F3F));
  }
  if (differing <= max_differing) return ::testing::AssertionSuccess();
  Write_Png_File(name + ".actual.png", frame);
  Write_Png_File(name + ".difference.png", difference);
  return ::testing::AssertionFailure()
         << differing << " pixels differ from " << reference_path << " (largest channel difference "
         << worst << "); wrote " << name << ".actual.png and " << name << ".difference.png";
}
