// The drawing helper's background space box: the builders of the 6-, 30- and
// 96-quad boxes around the camera, a star system's background tiles on the
// quads they name, and the draw of the quads in view without the camera's
// translation.
#include <algorithm>
#include <array>

#include "core/MachineOptions.h"
#include "core/Path_Settings.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "media/Display_Object.h"
#include "media/Texture_List.h"
#include "media/XDX_D3DHelpers.h"
#include "media/XDX_DirectX.h"

namespace {

constexpr float Space_Box_Default_View_Distance = 2000;
// The view distance over this is the box edge: the corners lie at three
// quarters of the view distance (2 / sqrt 3).
constexpr float Space_Box_Edge_Divisor = 1.1547005384f;
constexpr std::uint32_t Space_Box_White = 0xFFFFFFFFu;
constexpr std::int32_t Space_Box_Detail_6 = 0;
constexpr std::int32_t Space_Box_Detail_30 = 1;
constexpr std::int32_t Space_Box_Detail_96 = 2;

// A corner of a face in the 6-quad box: the signs of its two in-plane
// coordinates and its texture place.
struct TSpace_Box_Corner {
  int Sign_A, Sign_B;
  float U, V;
};

// A face: the axis it is perpendicular to (0 x, 1 y, 2 z) and on which side,
// its two in-plane axes, and its four corners in strip order, facing the
// centre.
struct TSpace_Box_Face {
  int Normal_Axis, Normal_Sign, Axis_A, Axis_B;
  std::array<TSpace_Box_Corner, 4> Corners;
};

// Faces 1..6 at [0..5]: x = -h, x = +h, z = +h, z = -h, y = -h, y = +h.
constexpr std::array<TSpace_Box_Face, 6> Space_Box_Faces{{
    {0, -1, 1, 2, {{{1, 1, 1, 1}, {-1, 1, 0, 1}, {1, -1, 1, 0}, {-1, -1, 0, 0}}}},
    {0, 1, 1, 2, {{{1, -1, 0, 0}, {-1, -1, 1, 0}, {1, 1, 0, 1}, {-1, 1, 1, 1}}}},
    {2, 1, 0, 1, {{{1, 1, 1, 0}, {1, -1, 1, 1}, {-1, 1, 0, 0}, {-1, -1, 0, 1}}}},
    {2, -1, 0, 1, {{{-1, 1, 1, 0}, {-1, -1, 1, 1}, {1, 1, 0, 0}, {1, -1, 0, 1}}}},
    {1, -1, 0, 2, {{{-1, -1, 1, 0}, {-1, 1, 1, 1}, {1, -1, 0, 0}, {1, 1, 0, 1}}}},
    {1, 1, 0, 2, {{{-1, 1, 0, 1}, {-1, -1, 0, 0}, {1, 1, 1, 1}, {1, -1, 1, 0}}}},
}};

// How a smaller quad turns the picture against its face's corners.
enum class TSpace_Box_Turn { Same, Mirrored, Half_Turn };

// A rectangle on a face: the ranges of its two in-plane coordinates.
struct TSpace_Box_Area {
  float A0, A1, B0, B1;
};

D3DVECTOR Space_Box_Point(const TSpace_Box_Face& face, float h, float a, float b) {
  std::array<float, 3> p{};
  p[static_cast<std::size_t>(face.Normal_Axis)] = static_cast<float>(face.Normal_Sign) * h;
  p[static_cast<std::size_t>(face.Axis_A)] = a;
  p[static_cast<std::size_t>(face.Axis_B)] = b;
  return {p[0], p[1], p[2]};
}

void Space_Box_Turn_Place(TSpace_Box_Turn turn, float& u, float& v) {
  const float u0 = u, v0 = v;
  if (turn == TSpace_Box_Turn::Mirrored) u = 1 - v0, v = 1 - u0;
  if (turn == TSpace_Box_Turn::Half_Turn) u = 1 - u0, v = 1 - v0;
}

// The quad over the area of face number (1..6), its corners in the face's
// strip order (reversed when asked: the same two triangles, the same facing).
TSpace_Box_Quad Space_Box_Area_Quad(std::int32_t texture, int face_number, float h,
                                    const TSpace_Box_Area& area, TSpace_Box_Turn turn,
                                    bool reversed) {
  const TSpace_Box_Face& face = Space_Box_Faces[static_cast<std::size_t>(face_number - 1)];
  TSpace_Box_Quad quad;
  quad.Texture = texture;
  for (std::size_t k = 0; k < 4; ++k) {
    const TSpace_Box_Corner& corner = face.Corners[reversed ? 3 - k : k];
    float u = corner.U, v = corner.V;
    Space_Box_Turn_Place(turn, u, v);
    const D3DVECTOR p = Space_Box_Point(face, h, corner.Sign_A < 0 ? area.A0 : area.A1,
                                        corner.Sign_B < 0 ? area.B0 : area.B1);
    quad.Vertices[k] = Make_D3DLVertex(p.x, p.y, p.z, Space_Box_White, 0, u, v);
  }
  quad.Centre = Space_Box_Point(face, h, (area.A0 + area.A1) / 2, (area.B0 + area.B1) / 2);
  return quad;
}

// Nine test points: the centre, the four corners, and the centre moved by
// -step and +step along each in-plane axis.
void Space_Box_Nine_Points(TSpace_Box_Quad& quad, int face_number, float step) {
  const TSpace_Box_Face& face = Space_Box_Faces[static_cast<std::size_t>(face_number - 1)];
  quad.Test_Point_Count = 9;
  quad.Test_Points[0] = quad.Centre;
  for (std::size_t k = 0; k < 4; ++k) {
    const D3DLVERTEX& corner = quad.Vertices[k];
    quad.Test_Points[k + 1] = {corner.x, corner.y, corner.z};
  }
  std::size_t n = 5;
  for (int axis : {face.Axis_A, face.Axis_B})
    for (float sign : {-1.0f, 1.0f}) {
      std::array<float, 3> p{quad.Centre.x, quad.Centre.y, quad.Centre.z};
      p[static_cast<std::size_t>(axis)] += sign * step;
      quad.Test_Points[n++] = {p[0], p[1], p[2]};
    }
}

float Space_Box_View_Distance() {
  return Machine_Options ? static_cast<float>(Machine_Options->View_Distance)
                         : Space_Box_Default_View_Distance;
}

std::int32_t Space_Box_Load(const std::string& path, std::uint8_t group) {
  return Texture_Cache ? Texture_Cache->Load_Texture(path, group, TTexture_List::Kind_Plain) : 0;
}

// The common start of the builders: the plain picture and an empty array of
// count + 1 quads.
void Space_Box_Start(TDisplay_Object& helper, std::int32_t count) {
  const std::string path = Path_Settings
                               ? Path_Settings->Get_Game_File(
                                     "pictures\\stellar\\", TDisplay_Object::Space_Box_Picture_Name)
                               : std::string();
  helper.f_space_box_texture = Space_Box_Load(path, TDisplay_Object::Space_Box_Texture_Group);
  helper.f_space_box_count = count;
  helper.f_space_box_quads.assign(static_cast<std::size_t>(count) + 1, TSpace_Box_Quad{});
}

}  // namespace

float TDisplay_Object::Space_Box_Edge(float view_distance) {
  return view_distance / Space_Box_Edge_Divisor;
}

bool TDisplay_Object::Create_Space_Box() {
  return Create_Space_Box_Of_Detail(Machine_Options ? Machine_Options->Space_Box_Quality
                                                    : Space_Box_Detail_96);
}

bool TDisplay_Object::Create_Space_Box_Of_Detail(std::int32_t detail) {
  switch (detail) {
    case Space_Box_Detail_6:
      return Create_Space_Box_6_Quads();
    case Space_Box_Detail_30:
      return Create_Space_Box_30_Quads();
    case Space_Box_Detail_96:
      return Create_Space_Box_96_Quads();
    default:
      return false;
  }
}

bool TDisplay_Object::Create_Space_Box_6_Quads() {
  Space_Box_Start(*this, 6);
  const float h = Space_Box_Edge(Space_Box_View_Distance()) / 2;
  for (int face = 1; face <= 6; ++face) {
    TSpace_Box_Quad quad = Space_Box_Area_Quad(f_space_box_texture, face, h, {-h, h, -h, h},
                                               TSpace_Box_Turn::Same, false);
    quad.Half_Size = h;
    Space_Box_Nine_Points(quad, face, h);
    quad.Test_Radius = h / 2;
    quad.Face = static_cast<std::uint8_t>(face);
    quad.Row = quad.Column = 1;
    f_space_box_quads[static_cast<std::size_t>(face)] = quad;
  }
  return true;
}

bool TDisplay_Object::Create_Space_Box_30_Quads() {
  Space_Box_Start(*this, 30);
  const float h = Space_Box_Edge(Space_Box_View_Distance()) / 2, q = h / 2;
  // The quadrants go face by face in the order x = -h, x = +h, y = -h,
  // y = +h, z = -h, z = +h; the centre quads in face-number order.
  constexpr std::array<int, 6> quadrant_faces{1, 2, 5, 6, 4, 3};
  const std::array<TSpace_Box_Area, 4> quadrants{
      {{0, h, 0, h}, {-h, 0, 0, h}, {0, h, -h, 0}, {-h, 0, -h, 0}}};
  std::size_t n = 1;
  const auto add = [&](int face, const TSpace_Box_Area& area, TSpace_Box_Turn turn) {
    TSpace_Box_Quad quad = Space_Box_Area_Quad(f_space_box_texture, face, h, area, turn, false);
    quad.Half_Size = h;
    Space_Box_Nine_Points(quad, face, q);
    quad.Test_Radius = q;
    f_space_box_quads[n++] = quad;
  };
  for (int face : quadrant_faces)
    for (const TSpace_Box_Area& area : quadrants) add(face, area, TSpace_Box_Turn::Mirrored);
  for (int face = 1; face <= 6; ++face) add(face, {-q, q, -q, q}, TSpace_Box_Turn::Same);
  return true;
}

bool TDisplay_Object::Create_Space_Box_96_Quads() {
  Space_Box_Start(*this, 96);
  const float e = Space_Box_Edge(Space_Box_View_Distance()), h = e / 2, t = e / 4;
  std::size_t n = 1;
  for (int face = 1; face <= 6; ++face)
    for (int k = 0; k < 4; ++k)
      for (int l = 0; l < 4; ++l) {
        const TSpace_Box_Area area{t * float(k - 2), t * float(k - 1), t * float(l - 2),
                                   t * float(l - 1)};
        TSpace_Box_Quad quad = Space_Box_Area_Quad(f_space_box_texture, face, h, area,
                                                   TSpace_Box_Turn::Half_Turn, true);
        quad.Half_Size = quad.Test_Radius = t / 2;
        quad.Test_Point_Count = 1;
        quad.Test_Points[0] = quad.Centre;
        quad.Face = static_cast<std::uint8_t>(face);
        quad.Row = static_cast<std::uint8_t>(k + 1);
        quad.Column = static_cast<std::uint8_t>(l + 1);
        f_space_box_quads[n++] = quad;
      }
  return true;
}

void TDisplay_Object::Set_Space_Box_System_Backgrounds(std::int32_t system_id) {
  if (Texture_Cache) Texture_Cache->Free_Textures_Of_Group(Space_Box_Background_Group);
  for (TSpace_Box_Quad& quad : f_space_box_quads) quad.Texture = f_space_box_texture;
  const TSystem* system = System_List ? System_List->Get_System(system_id) : nullptr;
  if (!system) return;
  for (std::int32_t n = 1; n <= system->Get_Background_Count(); ++n) {
    const TStellar_Background_Rec record = system->Get_Stellar_Background(n);
    const std::string path =
        Path_Settings ? Path_Settings->Get_Stellar_Picture(record.Picture_Name) : std::string();
    const std::int32_t slot = Space_Box_Load(path, Space_Box_Background_Group);
    for (std::size_t i = 1; i < f_space_box_quads.size(); ++i) {
      TSpace_Box_Quad& quad = f_space_box_quads[i];
      if (quad.Face == record.Position && quad.Row == record.Value_1 &&
          quad.Column == record.Value_2)
        quad.Texture = slot;
    }
  }
}

bool TDisplay_Object::Space_Box_Quad_Visible(std::int32_t n) const {
  if (n < 1 || n > f_space_box_count || static_cast<std::size_t>(n) >= f_space_box_quads.size())
    return false;
  const TSpace_Box_Quad& quad = f_space_box_quads[static_cast<std::size_t>(n)];
  const std::int32_t points = std::clamp(quad.Test_Point_Count, 0, 9);
  for (std::int32_t i = 0; i < points; ++i)
    if (Is_Sphere_Visible(quad.Test_Points[static_cast<std::size_t>(i)], quad.Test_Radius))
      return true;
  return false;
}

void TDisplay_Object::Draw_Space_Box() {
  if (!f_framework) return;
  TDisplay_Device& device = f_framework->Device();
  Set_Z_Write_Enable(true);
  Set_Alpha_Test_Enable(false);
  Set_Alpha_Blend_Enable(false);
  Set_Lighting(false);
  device.SetRenderState(D3DRENDERSTATE_ZENABLE, 0);
  Set_Texture_Perspective(true);
  const D3DMATRIX view = device.GetTransform(D3DTRANSFORMSTATE_VIEW);
  D3DMATRIX turned = view;
  turned._41 = turned._42 = turned._43 = 0;
  device.SetTransform(D3DTRANSFORMSTATE_VIEW, turned);
  device.SetTextureStageState(0, D3DTSS_ADDRESS, D3DTADDRESS_CLAMP);
  for (std::int32_t n = 1; n <= f_space_box_count; ++n) {
    if (!Space_Box_Quad_Visible(n)) continue;
    const TSpace_Box_Quad& quad = f_space_box_quads[static_cast<std::size_t>(n)];
    device.SetTexture(0, Texture_Cache ? Texture_Cache->Get_Texture_Surface(quad.Texture) : 0);
    device.DrawPrimitive(D3DPT_TRIANGLESTRIP, D3DFVF_LVERTEX, quad.Vertices.data(), 4);
  }
  device.SetTextureStageState(0, D3DTSS_ADDRESS, D3DTADDRESS_WRAP);
  device.SetRenderState(D3DRENDERSTATE_ZENABLE, 1);
  device.SetTransform(D3DTRANSFORMSTATE_VIEW, view);
}
