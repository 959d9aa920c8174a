// The framework's surface kinds and wishes: how a surface's size is chosen,
// where its memory lies, what kind of surface is made and the texture flags.
#pragma once

#include <cstdint>

enum TddSurfaceDimension { sdFromFile, sdFromScreen, sdExact, sdFromWindow };
enum TdxMemoryType { dxmtAuto, dxmtSystemMemory, dxmtVideoMemory };
enum TdxSurfaceType {
  dxstEmptyImage,
  dxstEmptyTexture,
  dxstImage,
  dxstImageList,
  dxstTexture,
  dxstTextureList,
  dxstMipMaps
};

// A set of texture wishes, as bits.
using Td3dTextr = std::uint32_t;
constexpr Td3dTextr d3dTRANSPARENTWHITE = 1;
constexpr Td3dTextr d3dTRANSPARENTBLACK = 2;
constexpr Td3dTextr d3d16BITSPERPIXEL = 4;
constexpr Td3dTextr d3d32BITSPERPIXEL = 8;
constexpr Td3dTextr d3dCREATEWITHALPHA = 16;
