// The drawn model and the display-free shape of the same file hold the same
// vertices in the same order under the same frame transforms: for small
// authored files with refused parts and for every generated model of the
// run folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "media/XDX_Direct3DxFile.h"
#include "xfile_model/XFile_Geometry.h"

namespace {

std::vector<D3DVECTOR> Parity_Tree_Vertices(const TXDirect3DxFile& model) {
  std::vector<D3DVECTOR> out;
  model.Traverse(
      [&](TCD3DFileObject& node, const D3DMATRIX& m) {
        for (const D3DVERTEX& v : node.Vertices()) {
          D3DVECTOR moved;
          Matrix_Transform_Vector(m, {v.x, v.y, v.z}, moved);
          out.push_back(moved);
        }
        return false;
      },
      Identity_Matrix());
  return out;
}

std::vector<D3DVECTOR> Parity_Shape_Vertices(const TXFile_Geometry& shape) {
  std::vector<D3DVECTOR> out;
  shape.Walk_Vertices(Identity_Matrix(), Identity_Matrix(),
                      [&](const D3DVECTOR& v, const D3DVECTOR&, const D3DMATRIX&) {
                        out.push_back(v);
                        return false;
                      });
  return out;
}

// Bit for bit: the combat must not tell a shown model from a hidden one.
void Parity_Expect_Same(const TXDirect3DxFile& model, const std::string& what) {
  ASSERT_TRUE(model.Geometry()) << what;
  const std::vector<D3DVECTOR> tree = Parity_Tree_Vertices(model);
  const std::vector<D3DVECTOR> shape = Parity_Shape_Vertices(*model.Geometry());
  ASSERT_EQ(tree.size(), shape.size()) << what;
  EXPECT_EQ(model.Geometry()->Vertex_Count(), static_cast<int>(shape.size())) << what;
  for (std::size_t i = 0; i < tree.size(); ++i) {
    ASSERT_EQ(tree[i].x, shape[i].x) << what << " vertex " << i;
    ASSERT_EQ(tree[i].y, shape[i].y) << what << " vertex " << i;
    ASSERT_EQ(tree[i].z, shape[i].z) << what << " vertex " << i;
  }
}

constexpr const char* Parity_Header = "xof 0303txt 0032\n";
// A mesh of one triangle at x, y, z offsets a.
std::string Parity_Mesh(const std::string& name, int a, const std::string& faces = "1;3;0,1,2;;") {
  const std::string p = std::to_string(a);
  return "Mesh " + name + " { 3; " + p + ";0;0;, 0;" + p + ";0;, 0;0;" + p + ";; " + faces + " }\n";
}

TEST(XFile_Geometry_Parity, Authored_Files_Keep_And_Refuse_The_Same_Parts) {
  const std::string long_name(80, 'n');
  const std::string matrix_2x = "FrameTransformMatrix { 2,0,0,0, 0,2,0,0, 0,0,2,0, 1,2,3,1;; }\n";
  const struct {
    const char* what;
    std::string body;
    int vertices;
  } cases[] = {
      {"a mesh at the top", Parity_Mesh("a", 1), 3},
      {"nested frames with matrices",
       "Frame outer {" + matrix_2x + "Frame inner {" + matrix_2x + Parity_Mesh("b", 2) + "}" +
           Parity_Mesh("c", 3) + "}",
       6},
      {"a face past the vertices is refused",
       Parity_Mesh("a", 1) + Parity_Mesh("bad", 2, "1;3;0,1,7;;"), 3},
      {"an over-long mesh name is refused", Parity_Mesh(long_name, 1) + Parity_Mesh("b", 2), 3},
      {"a frame with an unreadable matrix is left out whole",
       "Frame f { FrameTransformMatrix { 1,0,0,0, 0,1,0,0, 0,0,1,0, 0,0,0,\"x\";; }" +
           Parity_Mesh("a", 1) + "}" + Parity_Mesh("b", 2),
       3},
      {"short normals refuse their mesh",
       Parity_Mesh("a", 1, "1;3;0,1,2;; MeshNormals { 3; 0;0;1;, 0;0;1;; }") + Parity_Mesh("b", 2),
       3},
      {"normals of another count are passed over",
       Parity_Mesh("a", 1, "1;3;0,1,2;; MeshNormals { 1; 0;0;1;; 1;3;0,0,0;; }"), 3},
  };
  for (const auto& c : cases) {
    TXFile_Document document;
    std::string error;
    ASSERT_TRUE(document.Parse(std::string(Parity_Header) + c.body, error)) << c.what << error;
    TXOwner_Form form;
    TXDirect3DxFile model(form);
    model.AutoLoadResources = false;
    ASSERT_EQ(model.LoadDocument(document), D3D_OK) << c.what;
    Parity_Expect_Same(model, c.what);
    EXPECT_EQ(model.Geometry()->Vertex_Count(), c.vertices) << c.what;
  }
}

// The models live in the ship sets' and the pictures' folders, which no test
// writes; the run folder's other folders change as tests save games.
TEST(XFile_Geometry_Parity, Every_Generated_Model_Reads_Alike) {
  int models = 0;
  for (const char* folder : {"/empires", "/pictures"})
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::string(OVX_RUN_DIR) + folder)) {
      if (entry.path().extension() != ".x") continue;
      TXOwner_Form form;
      TXDirect3DxFile model(form);
      model.AutoLoadResources = false;
      ASSERT_EQ(model.LoadFile(entry.path().string(), false), D3D_OK) << entry.path();
      Parity_Expect_Same(model, entry.path().string());
      EXPECT_GT(model.Geometry()->Vertex_Count(), 0) << entry.path();
      ++models;
    }
  EXPECT_GT(models, 10);
}

}  // namespace
