// Matrices in Direct3D's row-vector form, vectors and intersections: the
// model layer places models with them and the media engine draws with them.
#include "platform/Display_Matrices.h"

#include <cmath>
#include <limits>

namespace {

struct Mat_Vec {
  double x, y, z;
};
Mat_Vec Mat_Of(const D3DVECTOR& v) {
  return {v.x, v.y, v.z};
}
Mat_Vec operator-(Mat_Vec a, Mat_Vec b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
Mat_Vec operator+(Mat_Vec a, Mat_Vec b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}
Mat_Vec operator*(Mat_Vec a, double s) {
  return {a.x * s, a.y * s, a.z * s};
}
double Mat_Dot(Mat_Vec a, Mat_Vec b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}
Mat_Vec Mat_Cross(Mat_Vec a, Mat_Vec b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Mat_Length(Mat_Vec a) {
  return std::sqrt(Mat_Dot(a, a));
}
Mat_Vec Mat_Normalise(Mat_Vec a) {
  const double l = Mat_Length(a);
  return l > 0 ? a * (1.0 / l) : a;
}
D3DVECTOR Mat_Single(Mat_Vec v) {
  return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)};
}

// 3 x 3 determinant of the matrix without the given row and column (1-based).
double Mat_Minor(const D3DMATRIX& m, int row, int column) {
  double e[3][3];
  int r = 0;
  for (int i = 1; i <= 4; ++i) {
    if (i == row) continue;
    int c = 0;
    for (int j = 1; j <= 4; ++j) {
      if (j == column) continue;
      e[r][c++] = m.At(i, j);
    }
    ++r;
  }
  return e[0][0] * (e[1][1] * e[2][2] - e[1][2] * e[2][1]) -
         e[0][1] * (e[1][0] * e[2][2] - e[1][2] * e[2][0]) +
         e[0][2] * (e[1][0] * e[2][1] - e[1][1] * e[2][0]);
}

float Mat_Limit(double v, double limit) {
  if (std::isnan(v)) return static_cast<float>(limit);
  if (v > limit) return static_cast<float>(limit);
  if (v < -limit) return static_cast<float>(-limit);
  return static_cast<float>(v);
}

void Mat_Turn(D3DMATRIX& m, void (*make)(D3DMATRIX&, float), double angle) {
  D3DMATRIX turn;
  make(turn, static_cast<float>(angle));
  m = Multiply_Matrices(turn, m);
}

void Mat_Move(D3DMATRIX& m, int row, double distance) {
  const Mat_Vec axis = Mat_Normalise({m.At(row, 1), m.At(row, 2), m.At(row, 3)});
  m._41 = static_cast<float>(m._41 + axis.x * distance);
  m._42 = static_cast<float>(m._42 + axis.y * distance);
  m._43 = static_cast<float>(m._43 + axis.z * distance);
}

}  // namespace

void SetIdentityMatrix(D3DMATRIX& m) {
  m = Identity_Matrix();
}

void SetRotateXMatrix(D3DMATRIX& m, float angle) {
  m = Identity_Matrix();
  const long double a = angle;
  m._22 = static_cast<float>(cosl(a));
  m._23 = static_cast<float>(sinl(a));
  m._32 = -m._23;
  m._33 = m._22;
}

void SetRotateYMatrix(D3DMATRIX& m, float angle) {
  m = Identity_Matrix();
  const long double a = angle;
  m._11 = static_cast<float>(cosl(a));
  m._13 = static_cast<float>(-sinl(a));
  m._31 = -m._13;
  m._33 = m._11;
}

void SetRotateZMatrix(D3DMATRIX& m, float angle) {
  m = Identity_Matrix();
  const long double a = angle;
  m._11 = static_cast<float>(cosl(a));
  m._12 = static_cast<float>(sinl(a));
  m._21 = -m._12;
  m._22 = m._11;
}

void SetScaleMatrix(D3DMATRIX& m, float sx, float sy, float sz) {
  m = Identity_Matrix();
  m._11 = sx;
  m._22 = sy;
  m._33 = sz;
}

void SetRotationMatrix(D3DMATRIX& m, const D3DVECTOR& axis, float angle) {
  const Mat_Vec v = Mat_Normalise(Mat_Of(axis));
  const double c = static_cast<double>(cosl(angle)), s = static_cast<double>(sinl(angle));
  const double t = 1 - c;
  m = Identity_Matrix();
  m._11 = static_cast<float>(v.x * v.x * t + c);
  m._12 = static_cast<float>(v.x * v.y * t - v.z * s);
  m._13 = static_cast<float>(v.x * v.z * t + v.y * s);
  m._21 = static_cast<float>(v.y * v.x * t + v.z * s);
  m._22 = static_cast<float>(v.y * v.y * t + c);
  m._23 = static_cast<float>(v.y * v.z * t - v.x * s);
  m._31 = static_cast<float>(v.z * v.x * t - v.y * s);
  m._32 = static_cast<float>(v.z * v.y * t + v.x * s);
  m._33 = static_cast<float>(v.z * v.z * t + c);
}

HRESULT SetViewMatrix(D3DMATRIX& m, const D3DVECTOR& from, const D3DVECTOR& at,
                      const D3DVECTOR& world_up) {
  Mat_Vec view = Mat_Of(at) - Mat_Of(from);
  if (Mat_Length(view) < 1e-6) return E_INVALIDARG;
  view = Mat_Normalise(view);
  const Mat_Vec w = Mat_Of(world_up);
  Mat_Vec up = w - view * Mat_Dot(w, view);
  if (Mat_Length(up) < 1e-6) up = Mat_Vec{0, 1, 0} - view * view.y;
  if (Mat_Length(up) < 1e-6) up = Mat_Vec{0, 0, 1} - view * view.z;
  if (Mat_Length(up) < 1e-6) return E_INVALIDARG;
  up = Mat_Normalise(up);
  const Mat_Vec right = Mat_Cross(up, view);
  const Mat_Vec f = Mat_Of(from);
  m = Identity_Matrix();
  m._11 = static_cast<float>(right.x);
  m._21 = static_cast<float>(right.y);
  m._31 = static_cast<float>(right.z);
  m._12 = static_cast<float>(up.x);
  m._22 = static_cast<float>(up.y);
  m._32 = static_cast<float>(up.z);
  m._13 = static_cast<float>(view.x);
  m._23 = static_cast<float>(view.y);
  m._33 = static_cast<float>(view.z);
  m._41 = static_cast<float>(-Mat_Dot(f, right));
  m._42 = static_cast<float>(-Mat_Dot(f, up));
  m._43 = static_cast<float>(-Mat_Dot(f, view));
  return D3D_OK;
}

HRESULT SetProjectionMatrix(D3DMATRIX& m, float fov, float aspect, float near_plane,
                            float far_plane) {
  const long double s = sinl(fov / 2.0L), c = cosl(fov / 2.0L);
  if (std::fabs(far_plane - near_plane) < 0.01f || fabsl(s) < 0.01L) return E_INVALIDARG;
  m = D3DMATRIX{};
  m._11 = static_cast<float>(aspect * c / s);
  m._22 = static_cast<float>(c / s);
  const float q = far_plane / (far_plane - near_plane);
  m._33 = q;
  m._34 = 1;
  m._43 = -near_plane * q;
  return D3D_OK;
}

void Matrix_Multiply(const D3DMATRIX& a, const D3DMATRIX& b, D3DMATRIX& out) {
  const D3DMATRIX ca = a, cb = b;
  out = Multiply_Matrices(cb, ca);
}

void Matrix_Yaw_Minus(D3DMATRIX& m, double angle) {
  Mat_Turn(m, SetRotateYMatrix, -angle);
}
void Matrix_Yaw_Plus(D3DMATRIX& m, double angle) {
  Mat_Turn(m, SetRotateYMatrix, angle);
}
void Matrix_Roll_Minus(D3DMATRIX& m, double angle) {
  Mat_Turn(m, SetRotateZMatrix, -angle);
}
void Matrix_Roll_Plus(D3DMATRIX& m, double angle) {
  Mat_Turn(m, SetRotateZMatrix, angle);
}
void Matrix_Pitch_Minus(D3DMATRIX& m, double angle) {
  Mat_Turn(m, SetRotateXMatrix, -angle);
}
void Matrix_Pitch_Plus(D3DMATRIX& m, double angle) {
  Mat_Turn(m, SetRotateXMatrix, angle);
}
void Matrix_Move_Forward(D3DMATRIX& m, double distance) {
  Mat_Move(m, 3, distance);
}
void Matrix_Move_Up(D3DMATRIX& m, double distance) {
  Mat_Move(m, 2, distance);
}
void Matrix_Move_Right(D3DMATRIX& m, double distance) {
  Mat_Move(m, 1, distance);
}

double Matrix_Determinant(const D3DMATRIX& m) {
  double d = 0;
  for (int j = 1; j <= 4; ++j) d += (j % 2 ? 1 : -1) * m.At(1, j) * Mat_Minor(m, 1, j);
  return d;
}

void Matrix_Adjoint(const D3DMATRIX& m, D3DMATRIX& out) {
  D3DMATRIX r;
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j)
      r.At(i, j) = static_cast<float>(((i + j) % 2 ? -1 : 1) * Mat_Minor(m, j, i));
  out = r;
}

bool Matrix_Invert(const D3DMATRIX& m, D3DMATRIX& out) {
  const double d = Matrix_Determinant(m);
  if (!std::isfinite(d) || std::fabs(d) < 1e-8) return false;
  D3DMATRIX adj;
  Matrix_Adjoint(m, adj);
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j) {
      const double v = adj.At(i, j) / d;
      if (!std::isfinite(v)) return false;
      out.At(i, j) = static_cast<float>(v);
    }
  return true;
}

void Matrix_Transform_Vector(const D3DMATRIX& m, const D3DVECTOR& p, D3DVECTOR& out) {
  const double limit = 3.4e38;
  const double x = double(p.x) * m._11 + double(p.y) * m._21 + double(p.z) * m._31 + m._41;
  const double y = double(p.x) * m._12 + double(p.y) * m._22 + double(p.z) * m._32 + m._42;
  const double z = double(p.x) * m._13 + double(p.y) * m._23 + double(p.z) * m._33 + m._43;
  out = {Mat_Limit(x, limit), Mat_Limit(y, limit), Mat_Limit(z, limit)};
}

void Matrix_Transform_Vector4(const D3DMATRIX& m, const TVector4& v, TVector4& out) {
  const TVector4 in = v;
  float* o = &out.x;
  for (int c = 1; c <= 4; ++c)
    o[c - 1] = in.x * m.At(1, c) + in.y * m.At(2, c) + in.z * m.At(3, c) + in.w * m.At(4, c);
}

double Vector_Distance(const D3DVECTOR& a, const D3DVECTOR& b) {
  return Mat_Length(Mat_Of(a) - Mat_Of(b));
}

void Vector_Clamp(D3DVECTOR& v) {
  v = {Mat_Limit(v.x, 1e30), Mat_Limit(v.y, 1e30), Mat_Limit(v.z, 1e30)};
}

void Vector_Midpoint(const D3DVECTOR& a, const D3DVECTOR& b, D3DVECTOR& out) {
  out = Mat_Single(Mat_Of(a) + (Mat_Of(b) - Mat_Of(a)) * 0.5);
}

bool Line_Plane_Intersection(const D3DVECTOR& a, const D3DVECTOR& b, const D3DVECTOR& p1,
                             const D3DVECTOR& p2, const D3DVECTOR& p3, D3DVECTOR& out) {
  const Mat_Vec d = Mat_Of(a) - Mat_Of(b);
  const Mat_Vec n = Mat_Normalise(Mat_Cross(Mat_Of(p1) - Mat_Of(p2), Mat_Of(p1) - Mat_Of(p3)));
  const double denominator = Mat_Dot(d, n);
  double t = 0;
  bool hit = false;
  if (denominator != 0) {
    t = Mat_Dot(Mat_Of(p1) - Mat_Of(b), n) / denominator;
    hit = true;
  }
  if (!std::isfinite(t)) {
    out = b;
    return hit;
  }
  out = Mat_Single(Mat_Of(b) + d * t);
  return hit;
}

bool Ray_Sphere_Intersection(const D3DVECTOR& origin, const D3DVECTOR& direction,
                             const D3DVECTOR& centre, D3DVECTOR& out, float& fraction, float radius,
                             float length) {
  const Mat_Vec e = Mat_Of(centre) - Mat_Of(origin);
  const Mat_Vec dir = Mat_Of(direction);
  const double g = Mat_Dot(dir, e);
  if (g <= 0) return false;
  if (g - length > radius) return false;
  const double ee = Mat_Dot(e, e);
  if (!(ee > double(radius) * radius)) {
    out = origin;
    fraction = 0;
    return true;
  }
  const double h = double(radius) * radius - (ee - g * g);
  if (h < 0) return false;
  const double t = g - std::sqrt(h);
  if (t > length) return false;
  out = Mat_Single(Mat_Of(origin) + dir * t);
  fraction = static_cast<float>(t / length);
  return true;
}
