// Makes a device surface of a given size, pixel format and capabilities for
// the display tests.
#pragma once

#include <gtest/gtest.h>

#include "platform/Display_Device.h"

inline int Make_Test_Surface(TDisplay_Device& device, std::uint32_t w, std::uint32_t h,
                             const DDPIXELFORMAT& format, std::uint32_t caps) {
  DDSURFACEDESC2 d;
  d.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT | DDSD_PIXELFORMAT;
  d.dwWidth = w;
  d.dwHeight = h;
  d.dwCaps = caps;
  d.ddpfPixelFormat = format;
  int id = 0;
  EXPECT_EQ(device.CreateSurface(d, id), DD_OK);
  return id;
}
