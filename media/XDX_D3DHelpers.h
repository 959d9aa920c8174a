// Direct3D helpers of the framework: record initialisers and vertex and vector
// makers; the matrix and vector functions come with the platform's matrices.
#pragma once

#include <cstring>
#include <string>
#include <type_traits>

#include "platform/Display_Matrices.h"
#include "platform/Display_Types.h"

bool CompareGUID(const TDisplay_GUID& a, const TDisplay_GUID& b);
bool NotStillDrawing(HRESULT code);
// Zeroes the record and stores its size in its first 32-bit word.
template <typename T>
void InitDXStruct(T& record, std::uint32_t size) {
  static_assert(std::is_trivially_copyable_v<T> && sizeof(T) >= 4);
  record = T{};
  std::memset(static_cast<void*>(&record), 0, sizeof(T));
  std::memcpy(static_cast<void*>(&record), &size, 4);
}
void InitSurfaceDesc(DDSURFACEDESC2& desc, std::uint32_t flags, std::uint32_t caps);
void InitMaterial(D3DMATERIAL7& material, float r, float g, float b, float a);
D3DVECTOR Make_D3DVector(float x, float y, float z);
D3DVERTEX Make_D3DVertex(const D3DVECTOR& position, const D3DVECTOR& normal, float u, float v);
D3DLVERTEX Make_D3DLVertex(float x, float y, float z, D3DCOLOR colour, D3DCOLOR specular, float u,
                           float v);
TVector4 Make_Vector4(float x, float y, float z, float w);
std::string ExtractFileExtLower(const std::string& file_name);
