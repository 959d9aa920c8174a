// Reading a .x file's frame transforms and meshes from its data objects:
// every count is checked against the values left before anything is sized.
#include "platform/XFile_Mesh_Reader.h"

namespace {

constexpr std::size_t Mesh_Reader_Matrix_Values = 16;

// Reads count triples of x, y, z. The product is taken in 64 bits so that it cannot wrap, and it
// is checked before the resize so that a huge count in a short file allocates nothing.
bool Mesh_Reader_Vectors(TXFile_Value_Reader& reader, std::uint32_t count,
                         std::vector<D3DVECTOR>& out) {
  if (!reader.Require(std::uint64_t{count} * 3)) return false;
  out.resize(count);
  for (D3DVECTOR& v : out)
    if (!reader.Float(v.x) || !reader.Float(v.y) || !reader.Float(v.z)) return false;
  return true;
}

// Positions, then faces of a count and that many vertex numbers.
bool Mesh_Reader_Geometry(const TXFile_Data_Object& object, TXFile_Mesh_Data& mesh,
                          std::string& why) {
  TXFile_Value_Reader reader(object);
  std::uint32_t vertex_count = 0;
  if (!reader.Count(vertex_count)) {
    why = "no vertex count";
    return false;
  }
  if (vertex_count > XFile_Max_Vertices) {
    why = std::to_string(vertex_count) + " vertices, more than 65,535";
    return false;
  }
  if (!Mesh_Reader_Vectors(reader, vertex_count, mesh.Positions)) {
    why = "the vertices are short";
    return false;
  }
  // Each face takes at least one value, its own vertex count, so a face count above the values
  // left is already known to be wrong.
  if (!reader.Count(mesh.Face_Count) || !reader.Require(mesh.Face_Count)) {
    why = "the faces are short";
    return false;
  }
  for (std::uint32_t f = 0; f < mesh.Face_Count; ++f) {
    const std::string face = "face " + std::to_string(f);
    std::uint32_t k = 0;
    if (!reader.Count(k) || !reader.Require(k)) {
      why = face + " is short";
      return false;
    }
    // The records lie end to end with no index: a triangle 0, 1, 2 followed by a quad 0, 2, 3, 4
    // gives 3 0 1 2 4 0 2 3 4. A reader must walk them from the start.
    mesh.Faces.push_back(k);
    for (std::uint32_t i = 0; i < k; ++i) {
      std::uint32_t v = 0;
      if (!reader.Count(v)) {
        why = face + " is short";
        return false;
      }
      // In a mesh without vertices this refuses every vertex number, so only faces of count 0 can
      // pass.
      if (v >= vertex_count) {
        why = face + " names vertex " + std::to_string(v) + " of " + std::to_string(vertex_count);
        return false;
      }
      mesh.Faces.push_back(v);
    }
  }
  return true;
}

bool Mesh_Reader_Material_List(const TXFile_Data_Object& object, TXFile_Mesh_Data& mesh) {
  TXFile_Value_Reader reader(object);
  std::uint32_t numbered = 0;
  if (!reader.Count(mesh.Material_Count) || !reader.Count(numbered) || !reader.Require(numbered))
    return false;
  mesh.Face_Materials.resize(numbered);
  for (std::uint32_t& n : mesh.Face_Materials)
    if (!reader.Count(n)) return false;
  // Set last, since a non-null pointer marks the list as read. It is borrowed from the document,
  // which must outlive the mesh's use of it.
  mesh.Material_List = &object;
  return true;
}

// One value set a vertex: false when it is short; a list of another count
// is passed over.
bool Mesh_Reader_Normals(const TXFile_Data_Object& object, TXFile_Mesh_Data& mesh) {
  TXFile_Value_Reader reader(object);
  std::uint32_t count = 0;
  if (!reader.Count(count)) return false;
  // Runs after Mesh_Reader_Geometry, whose positions give the count to compare with.
  if (count != mesh.Positions.size()) return true;
  if (!Mesh_Reader_Vectors(reader, count, mesh.Normals)) return false;
  mesh.Has_Normals = true;
  return true;
}

bool Mesh_Reader_Coords(const TXFile_Data_Object& object, TXFile_Mesh_Data& mesh) {
  TXFile_Value_Reader reader(object);
  std::uint32_t count = 0;
  if (!reader.Count(count)) return false;
  if (count != mesh.Positions.size()) return true;
  if (!reader.Require(std::uint64_t{count} * 2)) return false;
  mesh.Texture_Coords.assign(count, {});
  for (TXFile_Texture_Coord& uv : mesh.Texture_Coords)
    if (!reader.Float(uv.u) || !reader.Float(uv.v)) return false;
  return true;
}

// Works through the mesh's nested objects in file order. Later normals and coordinates replace
// earlier ones, while a second material list is not even read; other types are ignored.
bool Mesh_Reader_Children(const TXFile_Data_Object& object, TXFile_Mesh_Data& mesh) {
  for (const TXFile_Child& child : object.Children) {
    // A reference has no object of its own and is not resolved here.
    if (!child.Object) continue;
    const TXFile_Data_Object& c = *child.Object;
    bool ok = true;
    if (c.Type == "MeshMaterialList") {
      // The faces go to materials once.
      if (!mesh.Material_List) ok = Mesh_Reader_Material_List(c, mesh);
    } else if (c.Type == "MeshNormals") {
      ok = Mesh_Reader_Normals(c, mesh);
    } else if (c.Type == "MeshTextureCoords") {
      ok = Mesh_Reader_Coords(c, mesh);
    }
    if (!ok) return false;
  }
  return true;
}

}  // namespace

bool XFile_Read_Frame_Matrix(const TXFile_Data_Object& object, std::optional<D3DMATRIX>& matrix) {
  matrix.reset();
  if (object.Values.size() != Mesh_Reader_Matrix_Values) return true;
  D3DMATRIX m;
  TXFile_Value_Reader reader(object);
  // Relies on the sixteen floats of D3DMATRIX lying in row order from _11, the order of the file's
  // values.
  for (int i = 0; i < 16; ++i)
    if (!reader.Float((&m._11)[i])) return false;
  // The file's right-handed z axis mirrored into Direct3D's.
  m._13 = -m._13;
  // Mirroring negates the z row and the z column, so _33 would change sign twice and is left
  // alone. A translation of 1, 2, 5 becomes 1, 2, -5.
  m._23 = -m._23;
  m._31 = -m._31;
  m._32 = -m._32;
  m._43 = -m._43;
  matrix = m;
  return true;
}

bool XFile_Frame_Matrix_Of(const TXFile_Data_Object& frame, D3DMATRIX& matrix) {
  matrix = Identity_Matrix();
  for (const TXFile_Child& child : frame.Children) {
    if (!child.Object || child.Object->Type != "FrameTransformMatrix") continue;
    std::optional<D3DMATRIX> read;
    if (!XFile_Read_Frame_Matrix(*child.Object, read)) return false;
    // A matrix with the wrong number of values leaves `read` empty, and the one found before it,
    // or the identity, stands.
    if (read) matrix = *read;
  }
  return true;
}

// Starts from an empty mesh, so nothing carries over from an earlier read. After a failure the
// mesh may be partly filled and should not be used.
bool XFile_Read_Mesh(const TXFile_Data_Object& object, TXFile_Mesh_Data& mesh, std::string& why) {
  mesh = TXFile_Mesh_Data{};
  if (!Mesh_Reader_Geometry(object, mesh, why)) return false;
  if (Mesh_Reader_Children(object, mesh)) return true;
  why = "a part of it cannot be read";
  return false;
}
