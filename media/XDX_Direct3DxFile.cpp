// The model tree's nodes: mesh geometry, fan triangulation into material
// ranges, normals, materials and links; the frame walk; and the model
// component's questions about its tree (find, radius, marks, texture names).
#include "media/XDX_Direct3DxFile.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/GameStringUtilities.h"

namespace {

// Turns a mesh's variable-length face records into one triangle index list, cut into consecutive
// ranges by material, and answers questions about the tree its nodes form. SetMeshGeometry comes
// first: it sizes the vertices and indices and empties the ranges. AddFace then appends triangles
// in rising material order, and ComputeNormals needs those triangles finished. A node owns its
// first child and its next sibling, so freeing the root frees the tree. TraverseFrames carries
// matrices down the tree and can stop early, while Xf_Visit_Nodes reaches every node without them.
D3DVECTOR Xf_Minus(const D3DVECTOR& a, const D3DVECTOR& b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
D3DVECTOR Xf_Cross(const D3DVECTOR& a, const D3DVECTOR& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
// Sums in double, so squaring large floats does not overflow and little precision is lost.
double Xf_Length(const D3DVECTOR& v) {
  return std::sqrt(double(v.x) * v.x + double(v.y) * v.y + double(v.z) * v.z);
}
// A zero vector stays zero.
D3DVECTOR Xf_Normalize(const D3DVECTOR& v) {
  const double length = Xf_Length(v);
  if (length == 0) return {};
  return {float(v.x / length), float(v.y / length), float(v.z / length)};
}

// Calls `visit` for the node, everything below it and every later sibling.
template <typename Visit>
void Xf_Visit_Nodes(TCD3DFileObject* node, const Visit& visit) {
  // Siblings are looped over and only children recurse, so the stack grows with the depth of the
  // tree, not its width. A start below the root takes in the later siblings too, which the marking
  // methods below inherit.
  for (; node; node = node->NextSibling()) {
    visit(*node);
    Xf_Visit_Nodes(node->FirstChild(), visit);
  }
}

}  // namespace

// ---- Unit routines ----

std::span<const std::uint32_t> MeshFaceAt(std::span<const std::uint32_t> faces, std::uint32_t n) {
  // A face is stored as its corner count followed by that many vertex numbers, so faces can only
  // be reached by stepping over the earlier ones. In {3,0,1,2, 4,0,2,3,4} face 1 starts at 4, and
  // the result runs from there to the end of the data, not just to the end of the face.
  std::size_t at = 0;
  for (std::uint32_t i = 0; i < n; ++i) {
    // Compares with what is left rather than adding to `at`, so a huge corner count cannot wrap
    // around. A cut-off record gives an empty span.
    if (at >= faces.size() || faces[at] > faces.size() - at - 1) return {};
    at += std::size_t{faces[at]} + 1;
  }
  return at < faces.size() ? faces.subspan(at) : std::span<const std::uint32_t>{};
}

std::int64_t CountFaceIndices(std::span<const std::uint32_t> faces, std::uint32_t face_count) {
  std::int64_t total = 0;
  std::size_t at = 0;
  for (std::uint32_t i = 0; i < face_count && at < faces.size(); ++i) {
    const std::uint32_t k = faces[at];
    if (k > faces.size() - at - 1) break;
    // A fan over k corners makes k - 2 triangles: a triangle gives 3 indices and a quad 6, so
    // {3,0,1,2, 4,0,2,3,4} totals 9. Faces with fewer than three corners add nothing but are still
    // stepped over.
    if (k >= 3) total += 3 * (std::int64_t{k} - 2);
    at += std::size_t{k} + 1;
  }
  return total;
}

// Depth first: a node, then its children, then its next sibling. A callback that returns true ends
// the whole walk, and that true is passed up through every level.
bool TraverseFrames(TCD3DFileObject* node, const TXFile_Traverse_Callback& callback,
                    const D3DMATRIX& matrix) {
  for (; node; node = node->NextSibling()) {
    // The node gets the matrix gathered from its ancestors, without its own; its own is multiplied
    // in only for its children.
    if (callback(*node, matrix)) return true;
    if (node->FirstChild() &&
        TraverseFrames(node->FirstChild(), callback, Multiply_Matrices(node->Matrix(), matrix)))
      return true;
  }
  return false;
}

// ---- Nodes ----

TCD3DFileObject::TCD3DFileObject(TXDirectX* framework, std::string name)
    : m_framework(framework), m_name(std::move(name)) {}

// The sibling chain is taken apart in a loop, so a long chain never runs
// the stack deep; children nest no deeper than the reader allows.
TCD3DFileObject::~TCD3DFileObject() {
  // Each move detaches the following sibling before the current one is deleted, so that one's
  // destructor finds no chain left to follow.
  std::unique_ptr<TCD3DFileObject> next = std::move(m_next);
  while (next) next = std::move(next->m_next);
}

void TCD3DFileObject::Log(const std::string& text) const {
  if (m_framework) m_framework->Log(text);
}

HRESULT TCD3DFileObject::SetMeshGeometry(std::span<const D3DVECTOR> positions,
                                         std::uint32_t face_count,
                                         std::span<const std::uint32_t> faces) {
  // Refused before anything changes, so the node keeps its earlier mesh.
  if (positions.size() > std::size_t{Max_Vertices}) return E_INVALIDARG;
  m_vertex_count = static_cast<std::int32_t>(positions.size());
  // Fresh vertices also zero the normals and texture coordinates, so those must be set after this
  // call.
  m_vertices.assign(positions.size(), D3DVERTEX{});
  for (std::size_t i = 0; i < positions.size(); ++i) {
    m_vertices[i].x = positions[i].x;
    m_vertices[i].y = positions[i].y;
    m_vertices[i].z = positions[i].z;
  }
  Log("TCD3DFileObject.SetMeshGeometry( Vertices:" + std::to_string(m_vertex_count) +
      ",Faces:" + std::to_string(face_count) + ")");
  const std::int64_t indices = CountFaceIndices(faces, face_count);
  // This is the room for all materials together. It is counted before the corners are checked, so
  // faces that AddFace drops leave zeros at the end.
  m_index_count = static_cast<std::int32_t>(std::min<std::int64_t>(indices, INT32_MAX));
  m_indices.assign(static_cast<std::size_t>(m_index_count), 0);
  // AddFace finds its writing place from these counts; old ones would push the new triangles too
  // far back.
  for (TMeshMaterialData& m : m_materials) m.IndexCount = 0;
  Log("TCD3DFileObject.SetMeshGeometry( Indices:" + std::to_string(m_index_count) + ")");
  m_has_mesh = true;
  return 0;
}

void TCD3DFileObject::AddFace(int material, std::span<const std::uint32_t> faces,
                              std::uint32_t face_count) {
  Log("TCD3DFileObject.AddFace (Material:" + std::to_string(material) +
      ", NumFaces:" + std::to_string(face_count) + ")");
  if (material < 0 || material >= Max_Materials) return;
  // Raised even when no face is accepted, so GetMaterial knows this number and may report an empty
  // range.
  m_material_count = std::max(m_material_count, material + 1);
  std::size_t write = 0;
  // The sum includes this material's own count, so a second call for the same material appends.
  // With 6 indices in material 0 and 3 in material 1, another call for material 1 writes from 9.
  for (int m = 0; m <= material; ++m) write += static_cast<std::size_t>(m_materials[m].IndexCount);
  // Faces come material by material: a later material's range is never
  // written over.
  for (int m = material + 1; m < Max_Materials; ++m)
    if (m_materials[m].IndexCount > 0) return;
  std::size_t at = 0;
  for (std::uint32_t f = 0; f < face_count && at < faces.size(); ++f) {
    const std::uint32_t k = faces[at];
    // A record that claims more corners than remain ends the reading, since the start of the next
    // face is unknown.
    if (k > faces.size() - at - 1) break;
    const auto corners = faces.subspan(at + 1, k);
    at += std::size_t{k} + 1;
    const bool inside = std::all_of(corners.begin(), corners.end(), [&](std::uint32_t v) {
      return v < static_cast<std::uint32_t>(m_vertex_count);
    });
    // A face is dropped whole if it has too few corners, names a vertex that does not exist or
    // would not fit; the faces after it are still read.
    if (k < 3 || !inside || write + 3 * (std::size_t{k} - 2) > m_indices.size()) continue;
    // The fan keeps the first corner in each triangle: the quad 0,2,3,4 becomes 0,2,3 and 0,3,4,
    // with the winding kept.
    for (std::uint32_t t = 1; t + 1 < k; ++t) {
      m_indices[write++] = static_cast<std::uint16_t>(corners[0]);
      m_indices[write++] = static_cast<std::uint16_t>(corners[t]);
      m_indices[write++] = static_cast<std::uint16_t>(corners[t + 1]);
      m_materials[material].IndexCount += 3;
    }
  }
  // The total covers all materials, so this also logs while later materials are still to come, not
  // only when faces were dropped.
  if (write != static_cast<std::size_t>(m_index_count))
    Log("TCD3DFileObject.AddFace (IndicesCount" + std::to_string(write) + ")");
}

void TCD3DFileObject::SetNormals(std::span<const D3DVECTOR> normals) {
  // The shorter list decides: surplus normals are ignored, and vertices without one keep what they
  // had.
  const std::size_t n = std::min(normals.size(), m_vertices.size());
  for (std::size_t i = 0; i < n; ++i) {
    m_vertices[i].nx = normals[i].x;
    m_vertices[i].ny = normals[i].y;
    m_vertices[i].nz = normals[i].z;
  }
}

void TCD3DFileObject::SetTextureCoords(std::span<const TXFile_Texture_Coord> coords) {
  const std::size_t n = std::min(coords.size(), m_vertices.size());
  for (std::size_t i = 0; i < n; ++i) {
    m_vertices[i].tu = coords[i].u;
    m_vertices[i].tv = coords[i].v;
  }
}

void TCD3DFileObject::ComputeNormals() {
  std::vector<D3DVECTOR> sums(m_vertices.size());
  const auto position = [&](std::uint16_t i) {
    return D3DVECTOR{m_vertices[i].x, m_vertices[i].y, m_vertices[i].z};
  };
  for (std::size_t t = 0; t + 2 < m_indices.size(); t += 3) {
    const std::uint16_t i0 = m_indices[t], i1 = m_indices[t + 1], i2 = m_indices[t + 2];
    const D3DVECTOR a = position(i0), b = position(i1), c = position(i2);
    // Scaled to length one before summing, so each triangle counts the same whatever its size.
    // Corners (0,0,0), (1,0,0), (0,1,0) give (0,0,1), so the winding decides the side. A triangle
    // without area adds nothing.
    const D3DVECTOR n = Xf_Normalize(Xf_Cross(Xf_Minus(b, a), Xf_Minus(c, b)));
    for (std::uint16_t i : {i0, i1, i2}) {
      sums[i].x += n.x;
      sums[i].y += n.y;
      sums[i].z += n.z;
    }
  }
  for (std::size_t i = 0; i < m_vertices.size(); ++i) {
    // A sum this short comes from a vertex in no triangle or from normals that cancel out. Scaling
    // it up would give a zero or random direction, so +Z is used instead.
    const D3DVECTOR n = Xf_Length(sums[i]) < 0.1 ? D3DVECTOR{0, 0, 1} : Xf_Normalize(sums[i]);
    m_vertices[i].nx = n.x;
    m_vertices[i].ny = n.y;
    m_vertices[i].nz = n.z;
  }
}

void TCD3DFileObject::SetMaterial(int number, const D3DMATERIAL7& material, int texture_surface,
                                  const std::string& texture_name) {
  if (number < 0 || number >= Max_Materials) return;
  TMeshMaterialData& m = m_materials[static_cast<std::size_t>(number)];
  m.Material = material;
  m.TextureFilename = texture_name;
  m.TextureSurface = texture_surface;
  m_material_count = std::max(m_material_count, number + 1);
  // Only ever switches the mark on: an opaque material set later does not make the node opaque
  // again.
  if (material.diffuse.a < 1.0f) m_transparent = true;
}

bool TCD3DFileObject::GetMaterial(int number, D3DMATERIAL7& material, int& texture_surface,
                                  int& first_index, int& index_count,
                                  std::string& texture_name) const {
  // On false the output arguments are left untouched.
  if (number < 0 || number >= m_material_count) return false;
  first_index = 0;
  // Ranges lie one after another in material order, so the start is the sum of the earlier counts:
  // with counts 6, 9 and 3, material 2 starts at 15.
  for (int m = 0; m < number; ++m) first_index += m_materials[m].IndexCount;
  const TMeshMaterialData& m = m_materials[static_cast<std::size_t>(number)];
  material = m.Material;
  texture_surface = m.TextureSurface;
  index_count = m.IndexCount;
  texture_name = m.TextureFilename;
  return true;
}

D3DVERTEX TCD3DFileObject::GetVertex(int number) const {
  if (number < 0 || number >= static_cast<int>(m_vertices.size())) return {};
  return m_vertices[static_cast<std::size_t>(number)];
}

void TCD3DFileObject::AddChild(std::unique_ptr<TCD3DFileObject> node) {
  // The plain pointer is taken before the move empties `node`; the last child is remembered so
  // that appending keeps the order without walking the chain.
  TCD3DFileObject* added = node.get();
  if (!m_child) {
    m_child = std::move(node);
  } else {
    m_last_child->m_next = std::move(node);
  }
  m_last_child = added;
}

// ---- The component's questions about its tree ----

TCD3DFileObject* TXDirect3DxFile::FindFrame(const std::string& name) const {
  // An empty name means the root, and without a tree the answer is null.
  if (name.empty() || !m_root) return m_root.get();
  TFINDMESHRECORD search{name, nullptr};
  TraverseFrames(
      m_root.get(),
      [&](TCD3DFileObject& node, const D3DMATRIX&) {
        // Letter case counts here, and the first match in walking order ends the search.
        if (node.GetName() != search.Name) return false;
        search.Found = &node;
        return true;
      },
      Identity_Matrix());
  return search.Found;
}

float TXDirect3DxFile::GetRadius() const {
  // Measured through the root's own matrix; 0 without a tree or geometry.
  return m_root && m_geometry ? m_geometry->Radius(m_root->Matrix()) : 0.0f;
}

bool TXDirect3DxFile::Traverse(const TXFile_Traverse_Callback& callback,
                               const D3DMATRIX& matrix) const {
  // Without a tree the callback is not called and the answer is false.
  return TraverseFrames(m_root.get(), callback, matrix);
}

void TXDirect3DxFile::SetFrameTexture(TCD3DFileObject* node, int surface) {
  Xf_Visit_Nodes(node, [&](TCD3DFileObject& n) { n.SetOverrideTexture(surface); });
}

void TXDirect3DxFile::MarkTransparentTexture(TCD3DFileObject* node,
                                             const std::string& texture_name) {
  Xf_Visit_Nodes(node, [&](TCD3DFileObject& n) {
    if (!n.HasMesh()) return;
    // One matching material, letter case ignored, marks the whole node and not just that
    // material's range.
    for (int m = 0; m < n.MaterialCount(); ++m)
      if (Compare_Text_No_Case(n.Material(m).TextureFilename, texture_name) == 0)
        n.SetTransparent(true);
  });
}

void TXDirect3DxFile::MarkAllTransparent(TCD3DFileObject* node) {
  Xf_Visit_Nodes(node, [](TCD3DFileObject& n) { n.SetTransparent(true); });
}

void TXDirect3DxFile::CountTextureNames(TCD3DFileObject* node, std::string& last_name,
                                        int& count) const {
  Xf_Visit_Nodes(node, [&](TCD3DFileObject& n) {
    for (int m = 0; m < n.MaterialCount(); ++m) {
      const std::string& name = n.Material(m).TextureFilename;
      // Compares only with the name before it, so this counts changes rather than different names:
      // a, a, b, a adds 3 when `last_name` starts empty. Both arguments carry on from the caller's
      // values, so they must be set beforehand.
      if (name.empty() || name == last_name) continue;
      ++count;
      last_name = name;
    }
  });
}

void TXDirect3DxFile::ClearReload() {
  // The component's flag and the requests of its nodes are dropped together, so neither outlasts
  // the other.
  m_reload_texture = false;
  Xf_Visit_Nodes(m_root.get(), [](TCD3DFileObject& n) { n.ClearReloadRequest(); });
}
