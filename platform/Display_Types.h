// The records, codes and constants of the Direct3D-7-shaped display device:
// vectors and row-vector matrices, lights, materials, viewport, pixel formats
// and the render-state, transform and primitive numbers the device takes.
#pragma once

#include <array>
#include <cstdint>
#include <string>

using HRESULT = std::int32_t;
using D3DCOLOR = std::uint32_t;  // alpha, red, green, blue from the high byte down

constexpr HRESULT DD_OK = 0;
constexpr HRESULT D3D_OK = 0;
constexpr HRESULT E_FAIL_CODE = static_cast<HRESULT>(0x80004005u);
constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);
constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);
constexpr HRESULT DDERR_CANNOTATTACHSURFACE = static_cast<HRESULT>(0x8876000Au);
constexpr HRESULT DDERR_INVALIDMODE = static_cast<HRESULT>(0x88760078u);
constexpr HRESULT DDERR_NOEXCLUSIVEMODE = static_cast<HRESULT>(0x887600E1u);
constexpr HRESULT DDERR_OUTOFVIDEOMEMORY = static_cast<HRESULT>(0x8876017Cu);
constexpr HRESULT DDERR_SURFACELOST = static_cast<HRESULT>(0x887601C2u);
constexpr HRESULT DDERR_WASSTILLDRAWING = static_cast<HRESULT>(0x8876021Cu);
constexpr HRESULT DDERR_NOTFOUND = static_cast<HRESULT>(0x887600FFu);
constexpr HRESULT DDERR_NODIRECTDRAWHW = static_cast<HRESULT>(0x88760208u);
constexpr HRESULT D3DERR_INVALID_DEVICE = static_cast<HRESULT>(0x88760805u);
constexpr HRESULT D3DERR_VIEWPORTHASNODEVICE = static_cast<HRESULT>(0x88760830u);
constexpr HRESULT DIERR_DEVICENOTREG = static_cast<HRESULT>(0x80040154u);
constexpr HRESULT DIERR_NOTACQUIRED = static_cast<HRESULT>(0x8007000Cu);

inline bool Succeeded(HRESULT code) {
  return code >= 0;
}

struct D3DVECTOR {
  float x = 0, y = 0, z = 0;
};

// Row by row; a point is transformed as point x matrix, the translation is
// the fourth row.
struct D3DMATRIX {
  float _11 = 0, _12 = 0, _13 = 0, _14 = 0;
  float _21 = 0, _22 = 0, _23 = 0, _24 = 0;
  float _31 = 0, _32 = 0, _33 = 0, _34 = 0;
  float _41 = 0, _42 = 0, _43 = 0, _44 = 0;
  float& At(int row, int column) { return (&_11)[(row - 1) * 4 + column - 1]; }
  float At(int row, int column) const { return (&_11)[(row - 1) * 4 + column - 1]; }
};

D3DMATRIX Identity_Matrix();
// a x b in the row-vector sense: a point goes through a first.
D3DMATRIX Multiply_Matrices(const D3DMATRIX& a, const D3DMATRIX& b);

struct D3DCOLORVALUE {
  float r = 0, g = 0, b = 0, a = 0;
};

struct D3DVERTEX {  // format 0x112: position, normal, one texture pair
  float x = 0, y = 0, z = 0;
  float nx = 0, ny = 0, nz = 0;
  float tu = 0, tv = 0;
};

struct D3DLVERTEX {  // format 0x1E2: position, reserved word, colour, specular, texture
  float x = 0, y = 0, z = 0;
  std::uint32_t dwReserved = 0;
  D3DCOLOR color = 0;
  D3DCOLOR specular = 0;
  float tu = 0, tv = 0;
};
static_assert(sizeof(D3DVERTEX) == 32 && sizeof(D3DLVERTEX) == 32);

constexpr std::uint32_t D3DFVF_VERTEX = 0x112;
constexpr std::uint32_t D3DFVF_LVERTEX = 0x1E2;

enum D3DLIGHTTYPE : std::int32_t {
  D3DLIGHT_POINT = 1,
  D3DLIGHT_SPOT = 2,
  D3DLIGHT_DIRECTIONAL = 3
};

struct D3DLIGHT7 {
  D3DLIGHTTYPE dltType = D3DLIGHT_POINT;
  D3DCOLORVALUE dcvDiffuse, dcvSpecular, dcvAmbient;
  D3DVECTOR dvPosition, dvDirection;
  float dvRange = 0, dvFalloff = 0;
  float dvAttenuation0 = 0, dvAttenuation1 = 0, dvAttenuation2 = 0;
  float dvTheta = 0, dvPhi = 0;
};

struct D3DMATERIAL7 {
  D3DCOLORVALUE diffuse, ambient, specular, emissive;
  float power = 0;
};

struct D3DVIEWPORT7 {
  std::uint32_t dwX = 0, dwY = 0, dwWidth = 0, dwHeight = 0;
  float dvMinZ = 0, dvMaxZ = 1;
};

struct D3DRECT {
  std::int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// A pixel format as the enumerations pass it: the bit counts and masks the
// framework reads.
struct DDPIXELFORMAT {
  std::uint32_t dwSize = 32;
  std::uint32_t dwFlags = 0;
  std::uint32_t dwRGBBitCount = 0;  // also the z-buffer bit depth
  std::uint32_t dwStencilBitDepth = 0;
  std::uint32_t dwRBitMask = 0, dwGBitMask = 0, dwBBitMask = 0, dwRGBAlphaBitMask = 0;
  std::uint32_t dwZBitMask = 0;
};
constexpr std::uint32_t DDPF_ALPHAPIXELS = 0x1;
constexpr std::uint32_t DDPF_FOURCC = 0x4;
constexpr std::uint32_t DDPF_PALETTEINDEXED8 = 0x20;
constexpr std::uint32_t DDPF_RGB = 0x40;
constexpr std::uint32_t DDPF_ZBUFFER = 0x400;
constexpr std::uint32_t DDPF_LUMINANCE = 0x20000;
constexpr std::uint32_t DDPF_BUMPLUMINANCE = 0x40000;
constexpr std::uint32_t DDPF_BUMPDUDV = 0x80000;

// ---- DirectDraw numbers ----
constexpr std::uint32_t DDSCL_FULLSCREEN = 0x1;
constexpr std::uint32_t DDSCL_ALLOWREBOOT = 0x2;
constexpr std::uint32_t DDSCL_NOWINDOWCHANGES = 0x4;
constexpr std::uint32_t DDSCL_NORMAL = 0x8;
constexpr std::uint32_t DDSCL_EXCLUSIVE = 0x10;
constexpr std::uint32_t DDSCL_MULTITHREADED = 0x400;

constexpr std::uint32_t DDSD_CAPS = 0x1;
constexpr std::uint32_t DDSD_HEIGHT = 0x2;
constexpr std::uint32_t DDSD_WIDTH = 0x4;
constexpr std::uint32_t DDSD_PITCH = 0x8;
constexpr std::uint32_t DDSD_BACKBUFFERCOUNT = 0x20;
constexpr std::uint32_t DDSD_LPSURFACE = 0x800;
constexpr std::uint32_t DDSD_PIXELFORMAT = 0x1000;
constexpr std::uint32_t DDSD_MIPMAPCOUNT = 0x20000;
constexpr std::uint32_t DDSD_TEXTURESTAGE = 0x100000;

constexpr std::uint32_t DDSCAPS_BACKBUFFER = 0x4;
constexpr std::uint32_t DDSCAPS_COMPLEX = 0x8;
constexpr std::uint32_t DDSCAPS_FLIP = 0x10;
constexpr std::uint32_t DDSCAPS_PRIMARYSURFACE = 0x200;
constexpr std::uint32_t DDSCAPS_SYSTEMMEMORY = 0x800;
constexpr std::uint32_t DDSCAPS_3DDEVICE = 0x2000;
constexpr std::uint32_t DDSCAPS_OFFSCREENPLAIN = 0x40;
constexpr std::uint32_t DDSCAPS_VIDEOMEMORY = 0x4000;
constexpr std::uint32_t DDSCAPS_TEXTURE = 0x1000;
constexpr std::uint32_t DDSCAPS_ZBUFFER = 0x20000;
constexpr std::uint32_t DDSCAPS_MIPMAP = 0x400000;
constexpr std::uint32_t DDSCAPS2_TEXTUREMANAGE = 0x10;

// Blits, colour keys and palettes.
constexpr std::uint32_t DDBLT_COLORFILL = 0x400;
constexpr std::uint32_t DDBLT_WAIT = 0x1000000;
constexpr std::uint32_t DDBLT_KEYSRC = 0x8000;
constexpr std::uint32_t DDBLTFAST_NOCOLORKEY = 0x0;
constexpr std::uint32_t DDBLTFAST_SRCCOLORKEY = 0x1;
constexpr std::uint32_t DDBLTFAST_WAIT = 0x10;
constexpr std::uint32_t DDCKEY_SRCBLT = 0x8;
constexpr std::uint32_t DDPCAPS_8BIT = 0x4;
constexpr std::uint32_t DDPCAPS_ALLOW256 = 0x40;
constexpr std::uint32_t DDPCAPS_ALPHA = 0x400;
constexpr HRESULT DDERR_SURFACEBUSY = static_cast<HRESULT>(0x887601AEu);
constexpr HRESULT DDERR_INVALIDRECT = static_cast<HRESULT>(0x88760096u);
constexpr HRESULT DDERR_NOTLOCKED = static_cast<HRESULT>(0x88760248u);
constexpr HRESULT DDERR_INVALIDPIXELFORMAT = static_cast<HRESULT>(0x88760091u);
constexpr HRESULT DDERR_NOPALETTEATTACHED = static_cast<HRESULT>(0x88760195u);

// A rectangle of pixels: left and top inside, right and bottom just past it.
struct RECT {
  std::int32_t left = 0, top = 0, right = 0, bottom = 0;
};

struct DDCOLORKEY {
  std::uint32_t dwColorSpaceLowValue = 0, dwColorSpaceHighValue = 0;
};

// A gamma ramp: for each channel the 16-bit output of the 256 input levels.
struct DDGAMMARAMP {
  std::array<std::uint16_t, 256> red{}, green{}, blue{};
  bool operator==(const DDGAMMARAMP&) const = default;
};

struct DDBLTFX {
  std::uint32_t dwSize = 100;
  std::uint32_t dwFillColor = 0;
};

struct PALETTEENTRY {
  std::uint8_t peRed = 0, peGreen = 0, peBlue = 0, peFlags = 0;
};

constexpr std::uint32_t DDCAPS2_CANRENDERWINDOWED = 0x80000;
constexpr std::uint32_t DDCAPS2_PRIMARYGAMMA = 0x20000;
constexpr std::uint32_t D3DDEVCAPS_HWRASTERIZATION = 0x80000;
constexpr std::uint32_t D3DPCMPCAPS_GREATEREQUAL = 0x40;
constexpr std::uint32_t D3DPTEXTURECAPS_POW2 = 0x2;
constexpr std::uint32_t D3DPTEXTURECAPS_SQUAREONLY = 0x20;

// A surface description: the fields the framework fills and reads.
struct DDSURFACEDESC2 {
  std::uint32_t dwSize = 124;
  std::uint32_t dwFlags = 0;
  std::uint32_t dwHeight = 0, dwWidth = 0;
  std::int32_t lPitch = 0;  // bytes from one row to the next (filled by Lock)
  std::uint32_t dwBackBufferCount = 0;
  std::uint32_t dwMipMapCount = 0;
  std::uint32_t dwRefreshRate = 0;
  void* lpSurface = nullptr;  // the first pixel while locked
  DDPIXELFORMAT ddpfPixelFormat;
  std::uint32_t dwCaps = 0;
  std::uint32_t dwCaps2 = 0;
  std::uint32_t dwTextureStage = 0;
};

// The capability block of a DirectDraw driver (hardware or emulation).
struct DDCAPS {
  std::uint32_t dwSize = 380;
  std::uint32_t dwCaps = 0;
  std::uint32_t dwCaps2 = 0;
  std::uint32_t dwVidMemTotal = 0;
};

// The description of a Direct3D device as its enumeration passes it.
struct D3DDEVICEDESC7 {
  std::uint32_t dwDevCaps = 0;
  std::uint32_t dwAlphaCmpCaps = 0;  // of its triangle capabilities
  std::uint32_t dwTextureCaps = 0;
  std::uint32_t dwMaxTextureWidth = 0, dwMaxTextureHeight = 0;
  std::uint32_t dwMaxActiveLights = 0;
};

using TDisplay_GUID = std::array<std::uint8_t, 16>;

// ---- Direct3D numbers ----
enum D3DRENDERSTATETYPE : std::uint32_t {
  D3DRENDERSTATE_ANTIALIAS = 2,
  D3DRENDERSTATE_TEXTUREPERSPECTIVE = 4,
  D3DRENDERSTATE_ZENABLE = 7,
  D3DRENDERSTATE_FILLMODE = 8,
  D3DRENDERSTATE_SHADEMODE = 9,
  D3DRENDERSTATE_ZWRITEENABLE = 14,
  D3DRENDERSTATE_ALPHATESTENABLE = 15,
  D3DRENDERSTATE_SRCBLEND = 19,
  D3DRENDERSTATE_DESTBLEND = 20,
  D3DRENDERSTATE_CULLMODE = 22,
  D3DRENDERSTATE_ZFUNC = 23,
  D3DRENDERSTATE_ALPHAREF = 24,
  D3DRENDERSTATE_ALPHAFUNC = 25,
  D3DRENDERSTATE_DITHERENABLE = 26,
  D3DRENDERSTATE_ALPHABLENDENABLE = 27,
  D3DRENDERSTATE_SPECULARENABLE = 29,
  D3DRENDERSTATE_COLORKEYENABLE = 41,
  D3DRENDERSTATE_LIGHTING = 137,
  D3DRENDERSTATE_AMBIENT = 139,
  D3DRENDERSTATE_NORMALIZENORMALS = 143,
};
constexpr std::uint32_t D3DRENDERSTATE_COUNT = 256;

enum D3DBLEND : std::uint32_t {
  D3DBLEND_ZERO = 1,
  D3DBLEND_ONE = 2,
  D3DBLEND_SRCCOLOR = 3,
  D3DBLEND_INVSRCCOLOR = 4,
  D3DBLEND_SRCALPHA = 5,
  D3DBLEND_INVSRCALPHA = 6,
  D3DBLEND_DESTALPHA = 7,
  D3DBLEND_INVDESTALPHA = 8,
  D3DBLEND_DESTCOLOR = 9,
  D3DBLEND_INVDESTCOLOR = 10,
  D3DBLEND_SRCALPHASAT = 11,
  D3DBLEND_BOTHSRCALPHA = 12,
  D3DBLEND_BOTHINVSRCALPHA = 13,
};
enum D3DCULL : std::uint32_t { D3DCULL_NONE = 1, D3DCULL_CW = 2, D3DCULL_CCW = 3 };
enum D3DFILLMODE : std::uint32_t { D3DFILL_POINT = 1, D3DFILL_WIREFRAME = 2, D3DFILL_SOLID = 3 };
enum D3DSHADEMODE : std::uint32_t { D3DSHADE_FLAT = 1, D3DSHADE_GOURAUD = 2 };
enum D3DCMPFUNC : std::uint32_t {
  D3DCMP_NEVER = 1,
  D3DCMP_LESS = 2,
  D3DCMP_EQUAL = 3,
  D3DCMP_LESSEQUAL = 4,
  D3DCMP_GREATER = 5,
  D3DCMP_NOTEQUAL = 6,
  D3DCMP_GREATEREQUAL = 7,
  D3DCMP_ALWAYS = 8,
};

enum D3DTRANSFORMSTATETYPE : std::uint32_t {
  D3DTRANSFORMSTATE_WORLD = 1,
  D3DTRANSFORMSTATE_VIEW = 2,
  D3DTRANSFORMSTATE_PROJECTION = 3,
};

enum D3DPRIMITIVETYPE : std::uint32_t {
  D3DPT_LINELIST = 2,
  D3DPT_TRIANGLELIST = 4,
  D3DPT_TRIANGLESTRIP = 5,
  D3DPT_TRIANGLEFAN = 6,
};

enum D3DTEXTURESTAGESTATETYPE : std::uint32_t {
  D3DTSS_COLOROP = 1,
  D3DTSS_COLORARG1 = 2,
  D3DTSS_COLORARG2 = 3,
  D3DTSS_ADDRESS = 12,
  D3DTSS_ADDRESSU = 13,
  D3DTSS_ADDRESSV = 14,
  D3DTSS_MAGFILTER = 16,
  D3DTSS_MINFILTER = 17,
};
// Texture arguments and filters, kept as states; the device always filters linearly.
inline constexpr std::uint32_t D3DTA_DIFFUSE = 0, D3DTA_TEXTURE = 2;
inline constexpr std::uint32_t D3DTFG_LINEAR = 2, D3DTFN_LINEAR = 2;
enum D3DTEXTUREADDRESS : std::uint32_t { D3DTADDRESS_WRAP = 1, D3DTADDRESS_CLAMP = 3 };
enum D3DTEXTUREOP : std::uint32_t { D3DTOP_DISABLE = 1, D3DTOP_MODULATE = 4 };

constexpr std::uint32_t D3DCLEAR_TARGET = 0x1;
constexpr std::uint32_t D3DCLEAR_ZBUFFER = 0x2;

// Clip bits of a sphere's visibility: the "union" bits (0-11) say that the
// sphere reaches past a plane, the "intersection" bits (12-23) that it lies
// wholly outside it. Planes in order: left, right, top, bottom, front, back.
constexpr std::uint32_t D3DSTATUS_CLIPUNIONLEFT = 0x1;
constexpr std::uint32_t D3DSTATUS_CLIPINTERSECTIONLEFT = 0x1000;
constexpr std::uint32_t D3DSTATUS_CLIPINTERSECTIONALL = 0xFFF000;
