// Direct3D helpers of the framework: record initialisers, vertex and vector
// makers, the view, projection, rotation and scale matrices, local turns and
// moves of a placed object's matrix, and matrix and vector functions.
#pragma once

#include <cstring>
#include <string>
#include <type_traits>

#include "platform/Display_Types.h"

struct TVector4 {
  float x = 0, y = 0, z = 0, w = 0;
};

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

void SetIdentityMatrix(D3DMATRIX& m);
void SetRotateXMatrix(D3DMATRIX& m, float angle);
void SetRotateYMatrix(D3DMATRIX& m, float angle);
void SetRotateZMatrix(D3DMATRIX& m, float angle);
void SetScaleMatrix(D3DMATRIX& m, float sx, float sy, float sz);
void SetRotationMatrix(D3DMATRIX& m, const D3DVECTOR& axis, float angle);
HRESULT SetViewMatrix(D3DMATRIX& m, const D3DVECTOR& from, const D3DVECTOR& at,
                      const D3DVECTOR& world_up);
HRESULT SetProjectionMatrix(D3DMATRIX& m, float fov, float aspect, float near_plane,
                            float far_plane);
// out = b x a (a point goes through b first); out may be a or b.
void Matrix_Multiply(const D3DMATRIX& a, const D3DMATRIX& b, D3DMATRIX& out);

void Matrix_Yaw_Minus(D3DMATRIX& m, double angle);
void Matrix_Yaw_Plus(D3DMATRIX& m, double angle);
void Matrix_Roll_Minus(D3DMATRIX& m, double angle);
void Matrix_Roll_Plus(D3DMATRIX& m, double angle);
void Matrix_Pitch_Minus(D3DMATRIX& m, double angle);
void Matrix_Pitch_Plus(D3DMATRIX& m, double angle);
void Matrix_Move_Forward(D3DMATRIX& m, double distance);
void Matrix_Move_Up(D3DMATRIX& m, double distance);
void Matrix_Move_Right(D3DMATRIX& m, double distance);

bool Matrix_Invert(const D3DMATRIX& m, D3DMATRIX& out);
void Matrix_Adjoint(const D3DMATRIX& m, D3DMATRIX& out);
double Matrix_Determinant(const D3DMATRIX& m);
void Matrix_Transform_Vector(const D3DMATRIX& m, const D3DVECTOR& point, D3DVECTOR& out);
void Matrix_Transform_Vector4(const D3DMATRIX& m, const TVector4& v, TVector4& out);
double Vector_Distance(const D3DVECTOR& a, const D3DVECTOR& b);
void Vector_Clamp(D3DVECTOR& v);
void Vector_Midpoint(const D3DVECTOR& a, const D3DVECTOR& b, D3DVECTOR& out);
bool Line_Plane_Intersection(const D3DVECTOR& a, const D3DVECTOR& b, const D3DVECTOR& p1,
                             const D3DVECTOR& p2, const D3DVECTOR& p3, D3DVECTOR& out);
bool Ray_Sphere_Intersection(const D3DVECTOR& origin, const D3DVECTOR& direction,
                             const D3DVECTOR& centre, D3DVECTOR& out, float& fraction, float radius,
                             float length);
