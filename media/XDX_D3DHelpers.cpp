// Direct3D helpers: record initialisers, vertex makers and file extensions.
#include "media/XDX_D3DHelpers.h"

#include <cctype>

// Fills and compares small Direct3D and DirectDraw values for callers; each function works from
// its arguments alone and keeps no state.
bool CompareGUID(const TDisplay_GUID& a, const TDisplay_GUID& b) {
  return a == b;
}

bool NotStillDrawing(HRESULT code) {
  return code != DDERR_WASSTILLDRAWING;
}

void InitSurfaceDesc(DDSURFACEDESC2& desc, std::uint32_t flags, std::uint32_t caps) {
  desc = DDSURFACEDESC2{};
  // DirectDraw expects each record to carry its own size. Both sizes are written after the
  // zeroing, which would otherwise wipe them.
  desc.dwSize = 124;
  desc.dwFlags = flags;
  desc.dwCaps = caps;
  desc.ddpfPixelFormat = DDPIXELFORMAT{};
  desc.ddpfPixelFormat.dwSize = 32;
}

void InitMaterial(D3DMATERIAL7& material, float r, float g, float b, float a) {
  material = D3DMATERIAL7{};
  // Diffuse and ambient share one colour; the other colours stay at the zeroed record's values.
  material.diffuse = material.ambient = {r, g, b, a};
}

D3DVECTOR Make_D3DVector(float x, float y, float z) {
  return {x, y, z};
}

D3DVERTEX Make_D3DVertex(const D3DVECTOR& p, const D3DVECTOR& n, float u, float v) {
  return {p.x, p.y, p.z, n.x, n.y, n.z, u, v};
}

D3DLVERTEX Make_D3DLVertex(float x, float y, float z, D3DCOLOR colour, D3DCOLOR specular, float u,
                           float v) {
  D3DLVERTEX out;
  out.x = x;
  out.y = y;
  out.z = z;
  out.color = colour;
  out.specular = specular;
  out.tu = u;
  out.tv = v;
  return out;
}

TVector4 Make_Vector4(float x, float y, float z, float w) {
  return {x, y, z, w};
}

std::string ExtractFileExtLower(const std::string& file_name) {
  // The last dot counts, so "Ship.Old.X" gives "x"; a name without a dot gives an empty text.
  const auto dot = file_name.rfind('.');
  if (dot == std::string::npos) return {};
  std::string ext = file_name.substr(dot + 1);
  // The cast to unsigned char is needed because tolower is undefined for negative values, which a
  // plain char may hold.
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext;
}
