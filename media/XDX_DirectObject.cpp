// The generated-shape component: its counts and limits, property writes,
// the build of planes, boxes, ellipsoids and tubes, and drawing.
#include "media/XDX_DirectObject.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <numbers>

#include "media/XDX_D3DHelpers.h"
#include "media/XDX_Textures.h"

namespace {

// Construct runs every build: it empties the old shape, works out the counts, sizes the arrays to
// them and lets the builders or the OnSetData event fill them. The builders write through two
// running positions, m_next_vertex and m_next_index, so the count formulas and the loops that emit
// points and triangles must agree exactly. With m_indexed the grid points are stored once and
// triangles refer to them; without it each triangle gets three vertices of its own. Draw works
// once m_constructed is set, the last step of a successful fill.
constexpr std::int64_t Mesh_Count_Cap = INT_MAX;

// a x b, held at the cap so that sums of a few stay inside 64 bits.
std::int64_t Mesh_Product(std::int64_t a, std::int64_t b) {
  // The factors come from int values, at most 2^31 after adding 1, so the raw product is at most
  // 2^62 and cannot overflow before the cap applies.
  return std::min(a * b, Mesh_Count_Cap);
}

// The grid points of a x b cells: (a + 1)(b + 1).
std::int64_t Mesh_Grid_Points(int a, int b) {
  return Mesh_Product(std::int64_t{a} + 1, std::int64_t{b} + 1);
}

// Saturates instead of wrapping, so an oversized count reaches Counts_Fit as a large number and
// not as a negative or small one.
int Mesh_Count_Int(std::int64_t value) {
  return static_cast<int>(std::min(value, Mesh_Count_Cap));
}

int Mesh_Round_Cell(float extent, int segments) {
  // Halves round away from zero: an extent of 10 over 4 segments is 2.5 and gives 3. The clamp
  // keeps the cast to int defined for very large extents.
  const double cell = std::round(static_cast<double>(extent) / segments);
  return static_cast<int>(std::clamp(cell, static_cast<double>(INT_MIN), double{INT_MAX}));
}

bool Mesh_Is_Plane(TXDirectObjectType type) {
  // Relies on the plane types standing together in the enumeration; a plane type added outside
  // this range would be built as a round shape.
  return type >= dxotPlaneXY && type <= dxotPlaneZY2;
}

// One plane type: its outer and inner grid axes and the fixed axis
// (0 x, 1 y, 2 z), the side of the fixed axis it lies on and faces, whether
// u runs down from the texture factor, and its winding.
struct Mesh_Plane_Kind {
  int axis_a, axis_b, axis_fixed;
  float side;
  bool u_down;
  int winding;
};

// In all six rows the winding fits the side: the cross product of a triangle's first two edges,
// taken from its first corner, points along the plane's normal. Changing an axis, a side or a
// winding alone turns the face inside out.
Mesh_Plane_Kind Mesh_Plane_Kind_Of(TXDirectObjectType type) {
  switch (type) {
    case dxotPlaneXY:
      return {0, 1, 2, -1, true, 1};
    case dxotPlaneXY2:
      return {0, 1, 2, 1, true, 2};
    case dxotPlaneZY:
      return {2, 1, 0, -1, false, 2};
    case dxotPlaneZY2:
      return {2, 1, 0, 1, true, 1};
    case dxotPlaneXZ:
      return {0, 2, 1, -1, false, 2};
    default:  // dxotPlaneXZ2
      return {0, 2, 1, 1, true, 1};
  }
}

}  // namespace

TXDirectObject::TXDirectObject(TXOwner_Form& owner, std::string name)
    : TXComponent(owner, std::move(name)) {
  Set_Counts();
}

TXDirectObject::~TXDirectObject() = default;

// ---- Counts ----

int TXDirectObject::TriangleCount(TXDirectObjectType type) const {
  const int sx = m_segments_x, sy = m_segments_y, sz = m_segments_z;
  switch (type) {
    case dxotCube:
      // Two triangles per cell on two opposite faces give the 4. With segments 2, 1 and 1 that is
      // 4 x (2 + 2 + 1) = 20 triangles.
      return Mesh_Count_Int(4 *
                            (Mesh_Product(sx, sy) + Mesh_Product(sx, sz) + Mesh_Product(sz, sy)));
    case dxotPlaneXY:
    case dxotPlaneXY2:
      return Mesh_Count_Int(2 * Mesh_Product(sx, sy));
    case dxotPlaneXZ:
    case dxotPlaneXZ2:
      return Mesh_Count_Int(2 * Mesh_Product(sx, sz));
    case dxotPlaneZY:
    case dxotPlaneZY2:
      return Mesh_Count_Int(2 * Mesh_Product(sz, sy));
    case dxotEllipse:
    case dxotTube:
      // sx triangles for each of the two caps and 2 x sx for each of the sz bands. With sx 8 and
      // sz 6 that is 8 + 96 + 8 = 112, the same as 2 x 8 x 7.
      return Mesh_Count_Int(2 * Mesh_Product(sx, std::int64_t{sz} + 1));
    case dxotUserDefined:
      return m_num_triangles;
  }
  return 0;
}

int TXDirectObject::VertexCount(TXDirectObjectType type, bool indexed) const {
  if (type < dxotCube || type > dxotUserDefined) return -1;
  // Without indices nothing is shared, so this holds for user-defined shapes too: their stored
  // vertex number counts just when the shape is indexed.
  if (!indexed) return Mesh_Count_Int(3 * std::int64_t{TriangleCount(type)});
  const int sx = m_segments_x, sy = m_segments_y, sz = m_segments_z;
  switch (type) {
    case dxotCube:
      // Faces do not share points along the cube's edges, because each needs its own normal there.
      // Segments 1, 1 and 1 give 24 points, not 8.
      return Mesh_Count_Int(
          2 * (Mesh_Grid_Points(sx, sy) + Mesh_Grid_Points(sx, sz) + Mesh_Grid_Points(sz, sy)));
    case dxotPlaneXY:
    case dxotPlaneXY2:
      return Mesh_Count_Int(Mesh_Grid_Points(sx, sy));
    case dxotPlaneXZ:
    case dxotPlaneXZ2:
      return Mesh_Count_Int(Mesh_Grid_Points(sx, sz));
    case dxotPlaneZY:
    case dxotPlaneZY2:
      return Mesh_Count_Int(Mesh_Grid_Points(sz, sy));
    case dxotEllipse:
    case dxotTube:
      // sz + 1 rings of sx + 1 points, plus one point at each end.
      return Mesh_Count_Int(Mesh_Grid_Points(sx, sz) + 2);
    case dxotUserDefined:
      return m_num_vertices;
  }
  return -1;
}

int TXDirectObject::IndexCount(TXDirectObjectType type) const {
  return Mesh_Count_Int(3 * std::int64_t{TriangleCount(type)});
}

// For a user-defined shape the triangle count is read from the very member it is stored in, so
// after a change of type it carries on from the last shape until SetNumTriangles changes it.
void TXDirectObject::Set_Counts() {
  m_num_triangles = TriangleCount(m_type);
  m_num_vertices = VertexCount(m_type, m_indexed);
  m_num_indices = IndexCount(m_type);
}

bool TXDirectObject::Counts_Fit() const {
  if (m_num_triangles <= 0 || m_num_vertices <= 0) return false;
  if (m_type == dxotUserDefined)
    return m_num_vertices <= Max_User_Vertices && m_num_indices <= Max_User_Indices;
  // Indexed shapes have a limit of their own because their vertex numbers are stored in 16 bits.
  return m_num_vertices <= (m_indexed ? Max_Indexed_Vertices : Max_Listed_Vertices);
}

bool TXDirectObject::User_Indices_Fit() const {
  // An empty index list passes.
  return std::all_of(m_indices.begin(), m_indices.end(),
                     [this](std::uint16_t index) { return index < m_num_vertices; });
}

// ---- Property writes ----

void TXDirectObject::SetObjectType(TXDirectObjectType type) {
  if (type < dxotCube || type > dxotUserDefined) {
    Log_Refusal("ObjectType - no such type: " + std::to_string(static_cast<int>(type)));
    return;
  }
  Set_Value(m_type, type);
}

void TXDirectObject::SetNumTriangles(int value) {
  // The product is taken in 64 bits: a value of 1000000000 would overflow an int when multiplied
  // by 3 and could slip past the limit.
  if (m_type != dxotUserDefined || value <= 0 || std::int64_t{value} * 3 > Max_User_Indices) {
    Log_Refusal("NumTriangles - refused " + std::to_string(value) + " triangles");
    return;
  }
  if (value == m_num_triangles) return;
  m_num_triangles = value;
  // The index count is kept in step here because, without automatic rebuilding, Set_Counts does
  // not run until the next build.
  m_num_indices = 3 * value;
  if (m_auto_rebuild) Rebuild();
}

void TXDirectObject::SetNumVertices(int value) {
  if (m_type != dxotUserDefined || value < 1 || value > Max_User_Vertices) {
    Log_Refusal("NumVertices - refused " + std::to_string(value) + " vertices");
    return;
  }
  Set_Value(m_num_vertices, value);
}

// ---- Start, stop and rebuild ----

TXDirectX* TXDirectObject::Framework() const {
  // The stored pointer is compared with the owner's current framework and not followed, so a
  // framework the owner has replaced or dropped yields null.
  return m_directx && Owner().DirectX == m_directx ? m_directx : nullptr;
}

void TXDirectObject::Log_Refusal(const std::string& text) const {
  TXDirectX* directx = Framework();
  if (directx && directx->LogType != dxlogNone)
    directx->WriteLog("TXDirectObject." + text + " (" + Name() + ")");
}

void TXDirectObject::Start(TXDirectX& directx) {
  Construct(&directx);
}

// m_directx is kept, so a later Rebuild can make the shape again while the owner still has the
// same framework.
void TXDirectObject::Stop() {
  m_constructed = false;
  m_vertices = {};
}

// When Framework() gives null, Construct still empties the shape and also forgets the stored
// framework; after that it takes a Start to build again.
void TXDirectObject::Rebuild() {
  Construct(Framework());
}

void TXDirectObject::Construct(TXDirectX* directx) {
  // Event handlers may set properties that ask for a rebuild, and such a nested call returns at
  // once. The scope object lowers the flag on the way out, even when a handler throws.
  if (m_building) return;
  m_building = true;
  struct Building_Scope {
    bool& flag;
    ~Building_Scope() { flag = false; }
  } scope{m_building};
  m_directx = directx;
  Stop();
  if (OnBeforeConstruct) OnBeforeConstruct(*this);
  // Runs after OnBeforeConstruct, so that properties set in that handler count for this build.
  Set_Counts();
  if (directx && Make_Arrays()) {
    Fill_Arrays();
    // A user shape refused in Fill_Arrays has been stopped again, so m_constructed is tested
    // before the event.
    if (m_constructed && OnAfterConstruct) OnAfterConstruct(*this);
  }
}

bool TXDirectObject::Make_Arrays() {
  m_indices = {};
  // On refusal the shape stays empty: Construct has already called Stop, and the indices were
  // cleared just above.
  if (!Counts_Fit()) {
    Log_Refusal("Start - refused " + std::to_string(m_num_vertices) + " vertices and " +
                std::to_string(m_num_triangles) + " triangles");
    return false;
  }
  // Both arrays get their final size here. The builders assign by position and do not append.
  m_vertices.assign(static_cast<std::size_t>(m_num_vertices), D3DVERTEX{});
  if (m_indexed) m_indices.assign(static_cast<std::size_t>(m_num_indices), 0);
  m_next_vertex = m_next_index = 0;
  return true;
}

void TXDirectObject::Fill_Arrays() {
  if (m_type == dxotUserDefined) {
    if (OnSetData) OnSetData(*this);
    // Checked before the shape can be drawn, so the device is not given an index beyond the vertex
    // array.
    if (m_indexed && !User_Indices_Fit()) {
      Log_Refusal("Start - an index lies past the " + std::to_string(m_num_vertices) + " vertices");
      Stop();
      return;
    }
  } else {
    Build_Shape();
  }
  if (m_negative_normal) {
    // Turns the lighting normals alone; the order of the triangle corners stays as built.
    for (D3DVERTEX& v : m_vertices) {
      v.nx = -v.nx;
      v.ny = -v.ny;
      v.nz = -v.nz;
    }
  }
  // Handlers see the normals after any negation. In a shape without indices a shared grid point
  // arrives once per triangle corner, so a handler must treat equal points alike or the surface
  // tears.
  if (OnCalcPoint)
    for (D3DVERTEX& v : m_vertices) OnCalcPoint(*this, v);
  m_constructed = true;
}

// ---- Building ----

void TXDirectObject::Build_Shape() {
  if (m_type == dxotCube) {
    // Six planes written one behind the other through the shared running positions. This order
    // fixes where each face lies in the arrays.
    for (TXDirectObjectType face :
         {dxotPlaneXY, dxotPlaneXY2, dxotPlaneZY, dxotPlaneZY2, dxotPlaneXZ, dxotPlaneXZ2})
      Build_Plane(face);
  } else if (Mesh_Is_Plane(m_type)) {
    Build_Plane(m_type);
  } else {
    Build_Round(m_type == dxotTube);
  }
}

// With indices the points are stored at once and the result is the number of the first. Without
// them nothing is copied here, and Add_Triangle takes what it needs from `points`.
int TXDirectObject::Begin_Points(const std::vector<D3DVERTEX>& points) {
  const int base = m_next_vertex;
  if (m_indexed) {
    std::copy(points.begin(), points.end(), m_vertices.begin() + base);
    m_next_vertex += static_cast<int>(points.size());
  }
  return base;
}

void TXDirectObject::Add_Triangle(const std::vector<D3DVERTEX>& points, int base,
                                  std::array<int, 3> corners) {
  // Corners are numbers within `points`. On a cube of one segment per axis the second face has
  // base 4, so its corner 3 becomes index 7. The 16-bit cast relies on the limit checked in
  // Counts_Fit.
  for (int p : corners) {
    if (m_indexed)
      m_indices[static_cast<std::size_t>(m_next_index++)] = static_cast<std::uint16_t>(base + p);
    else
      m_vertices[static_cast<std::size_t>(m_next_vertex++)] = points[static_cast<std::size_t>(p)];
  }
}

void TXDirectObject::Build_Plane(TXDirectObjectType type) {
  const Mesh_Plane_Kind kind = Mesh_Plane_Kind_Of(type);
  const std::array<float, 3> position{m_position_x, m_position_y, m_position_z};
  const std::array<float, 3> size{m_size_x, m_size_y, m_size_z};
  const std::array<int, 3> segments{m_segments_x, m_segments_y, m_segments_z};
  const int sa = segments[kind.axis_a], sb = segments[kind.axis_b];
  // The sizes are half extents: with position 0, size 2 and 4 segments the step is 1 and the grid
  // runs from -2 to 2.
  const float step_a = 2 * size[kind.axis_a] / sa, step_b = 2 * size[kind.axis_b] / sb;
  const float tf = m_texture_factor;
  std::array<float, 3> normal{};
  normal[kind.axis_fixed] = kind.side;

  std::vector<D3DVERTEX> points(static_cast<std::size_t>((sa + 1) * (sb + 1)));
  for (int b = 0; b <= sb; ++b) {
    for (int a = 0; a <= sa; ++a) {
      std::array<float, 3> at{};
      at[kind.axis_a] = position[kind.axis_a] - size[kind.axis_a] + a * step_a;
      at[kind.axis_b] = position[kind.axis_b] - size[kind.axis_b] + b * step_b;
      at[kind.axis_fixed] = position[kind.axis_fixed] + kind.side * size[kind.axis_fixed];
      // With a texture factor of 1 and 4 segments u goes 0, 0.25 up to 1, or from 1 down to 0
      // where u_down is set, so that a picture is not mirrored differently from face to face by
      // the axis direction alone.
      const float u = kind.u_down ? tf - a * tf / sa : a * tf / sa;
      points[static_cast<std::size_t>(a + b * (sa + 1))] =
          Make_D3DVertex(Make_D3DVector(at[0], at[1], at[2]),
                         Make_D3DVector(normal[0], normal[1], normal[2]), u, b * tf / sb);
    }
  }
  const int base = Begin_Points(points);
  // Point number within the grid, with a running fastest; it must match the order in which the
  // points were stored above.
  const auto g = [sa](int a, int b) { return a + b * (sa + 1); };
  for (int a = 0; a < sa; ++a) {
    for (int b = 0; b < sb; ++b) {
      if (kind.winding == 1) {
        Add_Triangle(points, base, {g(a, b), g(a + 1, b + 1), g(a + 1, b)});
        Add_Triangle(points, base, {g(a, b), g(a, b + 1), g(a + 1, b + 1)});
      } else {
        Add_Triangle(points, base, {g(a, b), g(a + 1, b), g(a + 1, b + 1)});
        Add_Triangle(points, base, {g(a, b), g(a + 1, b + 1), g(a, b + 1)});
      }
    }
  }
  // Cell sizes are kept for the horizontal planes. A cube passes through here as well, by way of
  // its two XZ faces.
  if (type == dxotPlaneXZ || type == dxotPlaneXZ2) {
    m_cell_width = Mesh_Round_Cell(2 * m_size_x, m_segments_x);
    m_cell_depth = Mesh_Round_Cell(2 * m_size_z, m_segments_z);
  }
}

std::vector<D3DVERTEX> TXDirectObject::Round_Points(bool tube) const {
  const int sx = m_segments_x, sz = m_segments_z;
  const float tf = m_texture_factor;
  std::vector<D3DVERTEX> points;
  points.reserve(static_cast<std::size_t>((sx + 1) * (sz + 1) + 2));
  points.push_back(
      Make_D3DVertex(Make_D3DVector(m_position_x, m_position_y, m_position_z + m_size_z),
                     Make_D3DVector(0, 0, 1), 0, 0));
  for (int j = 0; j <= sz; ++j) {
    // Spaces the rings evenly between the two end points without touching them: with sz 2 the
    // angles are 45, 90 and 135 degrees. The v coordinate below follows the same angle for tubes
    // too.
    const double phi = (j + 1) * std::numbers::pi / (sz + 2);
    const double r = tube ? 1.0 : std::sin(phi);
    // A tube's rings run straight from 1 down to -1, so its first and last ring lie level with the
    // end points and the caps come out flat.
    const double h = tube ? 1.0 - 2.0 * j / sz : std::cos(phi);
    // Runs to sx inclusive: the last point repeats the first one's place with u at 0 instead of
    // the full factor, which lets the texture close without running backwards over the last strip.
    for (int k = 0; k <= sx; ++k) {
      const double theta = k * 2 * std::numbers::pi / sx;
      const D3DVECTOR n =
          Make_D3DVector(static_cast<float>(r * std::sin(theta)),
                         static_cast<float>(-r * std::cos(theta)), static_cast<float>(h));
      const D3DVECTOR at =
          Make_D3DVector(m_position_x + m_size_x * n.x, m_position_y + m_size_y * n.y,
                         m_position_z + m_size_z * n.z);
      points.push_back(Make_D3DVertex(at, n, (1 - static_cast<float>(k) / sx) * tf,
                                      static_cast<float>(tf * phi / std::numbers::pi)));
    }
  }
  points.push_back(
      Make_D3DVertex(Make_D3DVector(m_position_x, m_position_y, m_position_z - m_size_z),
                     Make_D3DVector(0, 0, -1), 0, tf));
  return points;
}

void TXDirectObject::Build_Round(bool tube) {
  const std::vector<D3DVERTEX> points = Round_Points(tube);
  const int sx = m_segments_x, sz = m_segments_z;
  const int q = static_cast<int>(points.size());
  const int base = Begin_Points(points);
  // The first cap fans out from point 0 over the first ring, which starts at point 1.
  for (int k = 0; k < sx; ++k) Add_Triangle(points, base, {0, 1 + k, 2 + k});
  for (int j = 0; j < sz; ++j) {
    // Start of ring j. With sx 4 and sz 2 the rings start at 1, 6 and 11, and the closing point is
    // number 16 of 17.
    const int c = 1 + j * (sx + 1);
    for (int k = 0; k < sx; ++k) {
      Add_Triangle(points, base, {c + k, c + sx + 1 + k, c + sx + 2 + k});
      Add_Triangle(points, base, {c + k, c + sx + 2 + k, c + k + 1});
    }
  }
  // Goes backwards along the last ring so that this cap faces away from the first. In the example
  // above its first triangle is 16, 15, 14.
  for (int k = 0; k < sx; ++k) Add_Triangle(points, base, {q - 1, q - 2 - k, q - 3 - k});
}

// ---- Drawing ----

HRESULT TXDirectObject::Draw(int texture_surface) {
  TXDirectX* directx = Framework();
  // A shape that was refused, stopped or is still being built gives this result too, not just a
  // missing framework.
  if (!directx || !m_constructed) return D3DERR_INVALID_DEVICE;
  TDisplay_Device& device = directx->Device();
  // A failed texture call ends the draw with its code. World matrix and material are not set here,
  // so the shape is drawn with those the device holds at the time.
  if (HRESULT r = device.SetTexture(0, texture_surface); !Succeeded(r)) return r;
  const auto vertex_count = static_cast<std::uint32_t>(m_vertices.size());
  if (m_indexed)
    return device.DrawIndexedPrimitive(D3DPT_TRIANGLELIST, D3DFVF_VERTEX, m_vertices.data(),
                                       vertex_count, m_indices.data(),
                                       static_cast<std::uint32_t>(m_indices.size()));
  return device.DrawPrimitive(D3DPT_TRIANGLELIST, D3DFVF_VERTEX, m_vertices.data(), vertex_count);
}

HRESULT TXDirectObject::Draw(const TXDirect3DTexture& texture) {
  return Draw(texture.GetSurface());
}
