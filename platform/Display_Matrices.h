// Matrix and vector functions in Direct3D's row-vector form: identity,
// rotation, scale, view and projection matrices, local turns and moves of a
// placed object's matrix, inversion, transforms, distances and intersections.
#pragma once

#include "platform/Display_Types.h"

struct TVector4 {
  float x = 0, y = 0, z = 0, w = 0;
};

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
