// A model's shape read from its .x file: frames and meshes in tree order,
// its measures, the vertex near a point and vertex n.
#include "xfile_model/XFile_Geometry.h"

#include <algorithm>
#include <cmath>

#include "core/GameStringUtilities.h"
#include "platform/Game_Files.h"
#include "platform/XFile_Mesh_Reader.h"

// Flattens a parsed .x document into a list of meshes, each kept with the matrices of the frames
// around it, and answers questions about size and vertices from that list. Read_Frame and
// Read_Mesh build it; the queries then go through Walk_Vertices, whose callback returns true to
// stop at a vertex and false to go on. TXFile_Geometry_List keeps finished shapes by path, so they
// are handed out as const and shared.
std::shared_ptr<const TXFile_Geometry> TXFile_Geometry::From_Document(
    const TXFile_Document& document) {
  auto shape = std::make_shared<TXFile_Geometry>();
  std::vector<D3DMATRIX> frames;
  for (const auto& object : document.Objects()) {
    if (object->Type == "Frame") {
      shape->Read_Frame(*object, frames);
    } else if (object->Type == "Mesh") {
      shape->Read_Mesh(*object, frames);
    }
  }
  return shape;
}

// The list holds the matrices from the outermost frame down to this one, and the pop at the end
// must match the push. A mesh in frame B inside frame A gets {A, B}, and one after B in A gets
// {A}. A frame with too long a name or no usable matrix is skipped with all its children.
void TXFile_Geometry::Read_Frame(const TXFile_Data_Object& frame, std::vector<D3DMATRIX>& frames) {
  D3DMATRIX matrix;
  if (frame.Name.size() > XFile_Max_Name_Length || !XFile_Frame_Matrix_Of(frame, matrix)) return;
  frames.push_back(matrix);
  for (const TXFile_Child& child : frame.Children) {
    if (!child.Object) continue;
    if (child.Object->Type == "Frame") {
      Read_Frame(*child.Object, frames);
    } else if (child.Object->Type == "Mesh") {
      Read_Mesh(*child.Object, frames);
    }
  }
  frames.pop_back();
}

void TXFile_Geometry::Read_Mesh(const TXFile_Data_Object& object,
                                const std::vector<D3DMATRIX>& frames) {
  if (object.Name.size() > XFile_Max_Name_Length) return;
  TXFile_Mesh_Data mesh;
  std::string why;
  if (!XFile_Read_Mesh(object, mesh, why)) return;
  // Counted before the move below empties Positions. The frames are copied, as the caller goes on
  // changing its list.
  m_vertex_count += static_cast<int>(mesh.Positions.size());
  m_meshes.push_back({frames, std::move(mesh.Positions)});
}

// The distances are taken in double precision from the unrounded moved
// point, as the drawn model measures itself.
float TXFile_Geometry::Radius(const D3DMATRIX& root) const {
  double radius = 0;
  Walk_Vertices(
      root, Identity_Matrix(), [&](const D3DVECTOR&, const D3DVECTOR& v, const D3DMATRIX& m) {
        // The vertex is a row vector, with the shift in the fourth row: x = 1 under a scale of 2
        // and a shift of 3 gives 5.
        const double x = double(v.x) * m._11 + double(v.y) * m._21 + double(v.z) * m._31 + m._41;
        const double y = double(v.x) * m._12 + double(v.y) * m._22 + double(v.z) * m._32 + m._42;
        const double z = double(v.x) * m._13 + double(v.y) * m._23 + double(v.z) * m._33 + m._43;
        radius = std::max(radius, std::sqrt(x * x + y * y + z * z));
        return false;
      });
  // Held just under the largest float, so the narrowing cannot overflow. A shape without vertices
  // has radius 0.
  return static_cast<float>(std::min(radius, 3.4e38));
}

// The radius is overwritten, but the corners are only widened from what the caller passes in, so
// they need starting values.
void TXFile_Geometry::Measure(const D3DMATRIX& root, const D3DVECTOR& scale, D3DVECTOR& min_corner,
                              float& radius, D3DVECTOR& max_corner) const {
  D3DMATRIX scaled = root;
  // A scale of (0, 0, 0) leaves root as it is. One positive part is enough for all three to apply,
  // and the scale acts before root.
  if (scale.x > 0 || scale.y > 0 || scale.z > 0) {
    D3DMATRIX s;
    SetScaleMatrix(s, scale.x, scale.y, scale.z);
    scaled = Multiply_Matrices(s, root);
  }
  radius = Radius(scaled);
  Walk_Vertices(scaled, Identity_Matrix(),
                [&](const D3DVECTOR& v, const D3DVECTOR&, const D3DMATRIX&) {
                  min_corner = {std::min(min_corner.x, v.x), std::min(min_corner.y, v.y),
                                std::min(min_corner.z, v.z)};
                  max_corner = {std::max(max_corner.x, v.x), std::max(max_corner.y, v.y),
                                std::max(max_corner.z, v.z)};
                  return false;
                });
}

// Gives the first vertex the walk meets within the distance, limit included, which need not be the
// nearest. Without one, out is not touched.
bool TXFile_Geometry::Find_Vertex_Near(const D3DMATRIX& matrix, const D3DVECTOR& point,
                                       float distance, D3DVECTOR& out) const {
  return Walk_Vertices(Identity_Matrix(), matrix,
                       [&](const D3DVECTOR& v, const D3DVECTOR&, const D3DMATRIX&) {
                         if (Vector_Distance(v, point) > distance) return false;
                         out = v;
                         return true;
                       });
}

bool TXFile_Geometry::Vertex(int n, D3DVECTOR& out) const {
  if (n < 1 || n > m_vertex_count) return false;
  int seen = 0;
  return Walk_Vertices(Identity_Matrix(), Identity_Matrix(),
                       [&](const D3DVECTOR& v, const D3DVECTOR&, const D3DMATRIX&) {
                         // With n = 3 the walk passes two vertices and stops at the third.
                         if (++seen < n) return false;
                         out = v;
                         return true;
                       });
}

std::shared_ptr<const TXFile_Geometry> TXFile_Geometry_List::Load(const std::string& path,
                                                                  std::string& error) {
  // Paths are compared as given, ignoring case, and a hit leaves error alone. A failed load is not
  // stored, so the next call tries the file again.
  for (const TEntry& entry : m_shapes)
    if (Compare_Text_No_Case(entry.Path, path) == 0) return entry.Shape;
  TXFile_Document document;
  if (!document.Load(Game_Files::Real_Path(path), error)) return nullptr;
  m_shapes.push_back({path, TXFile_Geometry::From_Document(document)});
  return m_shapes.back().Shape;
}
