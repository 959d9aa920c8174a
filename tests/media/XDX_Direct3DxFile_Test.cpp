// The .x model component over a started framework whose device notes each
// draw: the tree of an authored file (frames, z-mirrored matrices, material
// ranges from a list, fans, normals, references), the pass each mesh is
// drawn in with the blend states of its mode, the refusals that leave a
// mesh or frame out, and the loads that fail naming the file.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "media/XDX_D3DHelpers.h"
#include "media/XDX_Direct3DxFile.h"
#include "platform/Display_Recording.h"
#include "support/Render_Test.h"

namespace {

// A recording device that keeps what each indexed draw was made with.
struct Xf_Draw_Device : TDisplay_Recording_Device {
  struct Draw {
    std::uint32_t indices = 0;
    bool blended = false;
    std::uint32_t source = 0, destination = 0;
    float diffuse_alpha = 0;
    D3DMATRIX world;
    int texture = 0;
  };
  std::vector<Draw> draws;

 protected:
  void Backend_Draw(D3DPRIMITIVETYPE, std::uint32_t, const void*, std::uint32_t,
                    const std::uint16_t*, std::uint32_t index_count) override {
    draws.push_back({index_count, GetRenderState(D3DRENDERSTATE_ALPHABLENDENABLE) != 0,
                     GetRenderState(D3DRENDERSTATE_SRCBLEND),
                     GetRenderState(D3DRENDERSTATE_DESTBLEND), GetMaterial().diffuse.a,
                     GetTransform(D3DTRANSFORMSTATE_WORLD), GetTexture()});
  }
};

// A started framework over that device, with its engine log and the model
// files in a fresh folder.
struct Xf_Framework {
  std::string folder;
  Xf_Draw_Device device;
  TXOwner_Form form;
  std::unique_ptr<TXDirectX> dx;

  Xf_Framework() {
    char pattern[] = "/tmp/ovx-xfile-XXXXXX";
    folder = mkdtemp(pattern);
    dx = std::make_unique<TXDirectX>(form, device);
    dx->Program_Folder = folder;
    dx->AlwaysStopOnDeActivating = false;
    dx->SetBackSurfaces(1);
    dx->DisableDirect3D = false;
    dx->DisableDirectDraw = false;
    dx->LogFile = "Backup\\OVXEngine_Log.txt";
    dx->LogType = dxlogAll;
    dx->UseZBuffer = true;
    dx->OnAcceptVideoMode = [](TXDirectX&, const TVideoModeInfo& m, bool& accept) {
      accept = m.Width >= 1024 && m.Height >= 768 && m.BitCount > 8;
    };
    dx->Loaded();
    for (int i = 0; i < dx->GetVideoModesCount(); ++i) {
      std::string text;
      dx->GetVideoModeText(i, text);
      if (text == "1024 x 768 x 32") dx->SetVideoMode(i);
    }
    dx->StartAll();
  }
  ~Xf_Framework() {
    dx.reset();
    std::error_code error;
    std::filesystem::remove_all(folder, error);
  }
  std::string Write(const std::string& name, const std::string& text) const {
    const std::string path = folder + "/" + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  std::string Log_Text() const {
    std::ifstream in(folder + "/Backup/OVXEngine_Log.txt", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

// Two nested frames (the outer one moved by (1, 2, 3) in the file), a hull
// mesh of six vertices (the last one in no face) with a quad, a 2-vertex
// face and a triangle over two opaque materials (the first one's texture
// named through a reference), a wrong normal count, and a canopy mesh whose
// only material has alpha 0.5.
const char* const Xf_Ship = R"(xof 0303txt 0032
template Frame { <3D82AB46-62DA-11cf-AB39-0020AF71E433> [...] }
TextureFilename HullTexture { "hull.bmp"; }
Material Glass { 0.2;0.4;0.6;0.5;; 8.0; 1;1;1;; 0;0;0;; }
Frame Ship {
  FrameTransformMatrix { 1,0,0,0, 0,1,0,0, 0,0,1,0, 1,2,3,1;; }
  Frame Hull {
    Mesh HullMesh {
      6; 0;0;0;, 1;0;0;, 1;1;0;, 0;1;0;, 2;0;1;, 9;9;9;;
      3; 4;0,1,2,3;, 2;1,4;, 3;1,4,2;;
      MeshMaterialList {
        2; 3; 1,1,0;;
        Material Plate { 0.5;0.5;0.5;1.0;; 5.0; 0;0;0;; 0;0;0;; { HullTexture } }
        Material Paint { 1;0;0;1;; 1.0; 0;0;0;; 0;0;0;; }
      }
      MeshNormals { 2; 1;0;0;, 1;0;0;; 0;; }
    }
  }
  Mesh Canopy {
    3; 0;0;1;, 1;0;1;, 0;1;1;;
    1; 3;0,1,2;;
    MeshMaterialList { 1; 1; 0;; { Glass } }
  }
}
)";

struct XFile_Model_Test : ::testing::Test {
  Xf_Framework f;
  TXDirect3DxFile model{f.form};

  void Load(const std::string& text) {
    model.SetXFile(f.Write("model.x", text));
    model.Start(*f.dx);
  }
  // A one-mesh file with the given mesh data and children.
  static std::string Mesh_File(const std::string& name, const std::string& body) {
    return "xof 0303txt 0032\nFrame Keep { }\nMesh " + name + " {" + body + "}\n";
  }
};

bool Near(float a, float b) {
  return std::fabs(a - b) < 1e-4f;
}

TEST_F(XFile_Model_Test, Authored_Ship_Gives_Tree_Ranges_Normals_And_Radius) {
  Load(Xf_Ship);
  ASSERT_TRUE(model.Active());
  TCD3DFileObject* root = model.FindFrame("");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->GetName(), "D3DFile_Root");
  TCD3DFileObject* ship = root->FirstChild();
  ASSERT_NE(ship, nullptr);
  EXPECT_EQ(ship->GetName(), "Ship");
  EXPECT_EQ(ship->NextSibling(), nullptr);  // materials and names at the top are no nodes
  EXPECT_FLOAT_EQ(ship->Matrix()._41, 1);
  EXPECT_FLOAT_EQ(ship->Matrix()._42, 2);
  EXPECT_FLOAT_EQ(ship->Matrix()._43, -3);
  EXPECT_EQ(ship->FirstChild()->GetName(), "Hull");
  EXPECT_EQ(ship->FirstChild()->NextSibling()->GetName(), "Canopy");

  TCD3DFileObject* hull = model.FindFrame("HullMesh");
  ASSERT_NE(hull, nullptr);
  EXPECT_EQ(model.FindFrame("hullmesh"), nullptr);
  EXPECT_EQ(hull->MaterialCount(), 2);
  EXPECT_FALSE(hull->Transparent());
  const std::vector<std::uint16_t> indices(hull->Indices().begin(), hull->Indices().end());
  EXPECT_EQ(indices, (std::vector<std::uint16_t>{1, 4, 2, 0, 1, 2, 0, 2, 3}));
  struct Range {
    int first, count;
    const char* texture;
    float red;
  };
  const Range ranges[] = {{0, 3, "hull.bmp", 0.5f}, {3, 6, "", 1.0f}};
  for (int m = 0; m < 2; ++m) {
    D3DMATERIAL7 material;
    int surface = -1, first = -1, count = -1;
    std::string texture;
    ASSERT_TRUE(hull->GetMaterial(m, material, surface, first, count, texture));
    EXPECT_EQ(first, ranges[m].first);
    EXPECT_EQ(count, ranges[m].count);
    EXPECT_EQ(texture, ranges[m].texture);
    EXPECT_EQ(surface, 0);
    EXPECT_FLOAT_EQ(material.ambient.r, ranges[m].red);
  }
  D3DMATERIAL7 unused;
  int a = 0, b = 0, c = 0;
  std::string t;
  EXPECT_FALSE(hull->GetMaterial(2, unused, a, b, c, t));

  // The normal count is wrong: averaged face normals, (0, 0, 1) unused.
  struct Normal {
    int vertex;
    float x, z;
  };
  const Normal normals[] = {{0, 0, 1}, {1, -0.38268f, 0.92388f}, {2, -0.25272f, 0.96754f},
                            {3, 0, 1}, {4, -0.70711f, 0.70711f}, {5, 0, 1}};
  for (const Normal& n : normals) {
    const D3DVERTEX v = hull->GetVertex(n.vertex);
    EXPECT_TRUE(Near(v.nx, n.x) && Near(v.ny, 0) && Near(v.nz, n.z))
        << n.vertex << ": " << v.nx << " " << v.ny << " " << v.nz;
  }
  EXPECT_TRUE(model.FindFrame("Canopy")->Transparent());
  // The unused vertex (9, 9, 9) lies at (10, 11, 6) after the ship's move.
  EXPECT_NEAR(model.GetRadius(), std::sqrt(257.0), 1e-4);
}

TEST_F(XFile_Model_Test, Opaque_Meshes_Draw_First_Then_Transparent_Ones_Blended) {
  Load(Xf_Ship);
  struct Case {
    int mode;
    std::uint32_t source, destination;
  };
  const Case cases[] = {{0, D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA},
                        {1, D3DBLEND_ONE, D3DBLEND_ONE},
                        {2, D3DBLEND_SRCCOLOR, D3DBLEND_INVSRCCOLOR},
                        {7, D3DBLEND_ZERO, D3DBLEND_ONE}};  // left as they were
  for (const Case& c : cases) {
    f.device.SetRenderState(D3DRENDERSTATE_ALPHABLENDENABLE, 0);
    f.device.SetRenderState(D3DRENDERSTATE_SRCBLEND, D3DBLEND_ZERO);
    f.device.SetRenderState(D3DRENDERSTATE_DESTBLEND, D3DBLEND_ONE);
    D3DMATRIX world;
    SetScaleMatrix(world, 2, 2, 2);
    f.device.SetTransform(D3DTRANSFORMSTATE_WORLD, world);
    f.device.draws.clear();
    model.SetBlendMode(c.mode);
    EXPECT_EQ(model.Render(), 0);
    ASSERT_EQ(f.device.draws.size(), 3u) << c.mode;
    const auto& d = f.device.draws;
    EXPECT_EQ(d[0].indices, 3u);
    EXPECT_EQ(d[1].indices, 6u);
    EXPECT_FALSE(d[0].blended || d[1].blended);
    EXPECT_FLOAT_EQ(d[0].world._43, -6);  // the ship's move, then the device's scale
    EXPECT_EQ(d[2].indices, 3u);
    EXPECT_TRUE(d[2].blended);
    EXPECT_FLOAT_EQ(d[2].diffuse_alpha, 0.5f);
    EXPECT_EQ(d[2].source, c.source) << c.mode;
    EXPECT_EQ(d[2].destination, c.destination) << c.mode;
    EXPECT_EQ(f.device.GetRenderState(D3DRENDERSTATE_ALPHABLENDENABLE), 0u);
    EXPECT_EQ(f.device.GetRenderState(D3DRENDERSTATE_SRCBLEND), std::uint32_t{D3DBLEND_ZERO});
    EXPECT_FLOAT_EQ(f.device.GetTransform(D3DTRANSFORMSTATE_WORLD)._11, 2);
  }
}

TEST_F(XFile_Model_Test, Override_Texture_Replaces_The_Materials_Own) {
  Load(Xf_Ship);
  const int index = f.dx->CreateNewSurface("Empty-Model", 0, 8, 8, 32, 0, 0, dxmtAuto, sdExact,
                                           dxstEmptyTexture, 0, 0, false);
  model.SetFrameTexture(model.FindFrame(""), index);
  f.device.draws.clear();
  model.Render();
  ASSERT_EQ(f.device.draws.size(), 3u);
  for (const auto& d : f.device.draws) EXPECT_EQ(d.texture, f.dx->GetSurfaceIDDS(index));
  // A number no surface has: the materials' own (here none) are used, and it is logged.
  model.SetFrameTexture(model.FindFrame(""), 999);
  f.device.draws.clear();
  model.Render();
  EXPECT_EQ(f.device.draws.at(0).texture, 0);
  EXPECT_NE(f.Log_Text().find("*** ERROR: Surface not found (999) ***"), std::string::npos);
}

TEST_F(XFile_Model_Test, Matrix_Mirrors_Z_And_Other_Sizes_Are_Ignored) {
  Load(
      "xof 0303txt 0032\n"
      "Frame A { FrameTransformMatrix { 1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16;; } }\n"
      "Frame B { FrameTransformMatrix { 1,2,3;; } }\n");
  const D3DMATRIX& m = model.FindFrame("A")->Matrix();
  const float* e = &m._11;
  const float expected[] = {1, 2, -3, 4, 5, 6, -7, 8, -9, -10, 11, 12, 13, 14, -15, 16};
  for (int i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(e[i], expected[i]) << i;
  EXPECT_FLOAT_EQ(model.FindFrame("B")->Matrix()._13, 0);
  EXPECT_FLOAT_EQ(model.FindFrame("B")->Matrix()._11, 1);
}

TEST_F(XFile_Model_Test, Faces_Go_To_Material_Zero_Without_A_Fitting_List) {
  const std::string square = " 4; 0;0;0;, 1;0;0;, 1;1;0;, 0;1;0;; 2; 3;0,1,2;, 3;0,2,3;;";
  const std::string glass = "Material { 1;1;1;1;; 1; 0;0;0;; 0;0;0;; }";
  const char* const lists[] = {
      "",                                    // no list
      " MeshMaterialList { 2; 1; 1;; } ",    // fewer numbers than faces
      " MeshMaterialList { 1; 2; 0,0;; } ",  // one material
      " MeshMaterialList { 1; 2; 5,5;; } ",  // one material, any numbers
  };
  for (const char* list : lists) {
    Load(Mesh_File("M", square + list));
    const TCD3DFileObject* mesh = model.FindFrame("M");
    ASSERT_NE(mesh, nullptr) << list;
    EXPECT_EQ(mesh->MaterialCount(), 1) << list;
    EXPECT_EQ(mesh->Material(0).IndexCount, 6) << list;
    EXPECT_TRUE(mesh->Material(0).TextureFilename.empty());
    EXPECT_FLOAT_EQ(mesh->GetVertex(2).nz, 1);  // computed
    EXPECT_FALSE(mesh->Transparent());
    model.Stop();
  }
  // Only the first list gives the faces their materials.
  Load(Mesh_File("M",
                 square + " MeshMaterialList { 2; 2; 1,0;; } MeshMaterialList { 1; 2; 0,0;; }"));
  EXPECT_EQ(model.FindFrame("M")->Material(0).IndexCount, 3);
  EXPECT_EQ(model.FindFrame("M")->Material(1).IndexCount, 3);
  model.Stop();
  // Material numbers of 16 and more are left out.
  Load(Mesh_File("M", square + " MeshMaterialList { 17; 2; 16,0;; " + glass + " } "));
  EXPECT_EQ(model.FindFrame("M")->Material(0).IndexCount, 3);
  EXPECT_EQ(model.FindFrame("M")->MaterialCount(), 1);
}

TEST_F(XFile_Model_Test, Broken_Meshes_And_Long_Names_Are_Left_Out_Logged) {
  const std::string name80(80, 'n'), name79(79, 'n');
  struct Case {
    std::string file;
    const char* logged;
  };
  const Case cases[] = {
      {Mesh_File("M", " 3; 0;0;0;, 1;0;0;, 0;1;0;; 1; 3;0,1,3;;"), "names vertex 3 of 3"},
      {Mesh_File("M", " 65536; 0;0;0;; 0;;"), "65536 vertices, more than 65,535"},
      {Mesh_File("M", " 1000000; 0;0;0;; 0;;"), "more than 65,535"},
      {Mesh_File("M", " 4; 0;0;0;, 1;0;0;; 0;;"), "the vertices are short"},
      {Mesh_File("M", " 1; 0;0;0;; 4000000000;"), "the faces are short"},
      {Mesh_File("M", " 1; 0;0;0;; 1; 3000000000; 0;;"), "face 0 is short"},
      {Mesh_File("M", " 1; 0;0;0;; 1; 1;0;; MeshNormals { 1; 0;0; }"), "cannot be read"},
      {Mesh_File("M", " 1; 0;0;0;; 1; 1;0;; MeshMaterialList { 2; 9; 0;; }"), "cannot be read"},
      {Mesh_File(name80, " 1; 0;0;0;; 0;;"), "longer than 79 characters"},
      {"xof 0303txt 0032\nFrame Keep { }\nFrame " + name80 + " { }", "longer than 79"},
  };
  for (const Case& c : cases) {
    Load(c.file);
    ASSERT_TRUE(model.Active());
    const TCD3DFileObject* root = model.FindFrame("");
    ASSERT_NE(root->FirstChild(), nullptr);
    EXPECT_EQ(root->FirstChild()->GetName(), "Keep");
    EXPECT_EQ(root->FirstChild()->NextSibling(), nullptr) << c.logged;
    EXPECT_NE(f.Log_Text().find(c.logged), std::string::npos) << c.logged;
    model.Stop();
  }
  Load(Mesh_File(name79, " 1; 0;0;0;; 0;;"));
  EXPECT_NE(model.FindFrame(name79), nullptr);
}

TEST_F(XFile_Model_Test, A_Model_Without_Meshes_Has_A_Root_And_No_Radius) {
  Load("xof 0303txt 0032\nHeader { 1; 0; 1; }\nFrame Empty { Frame Inner { } }\n");
  ASSERT_NE(model.FindFrame(""), nullptr);
  EXPECT_FLOAT_EQ(model.GetRadius(), 0);
  EXPECT_EQ(model.FindFrame("Inner")->GetName(), "Inner");
  EXPECT_EQ(model.FindFrame("Missing"), nullptr);
  f.device.draws.clear();
  EXPECT_EQ(model.Render(), 0);
  EXPECT_TRUE(f.device.draws.empty());
}

TEST_F(XFile_Model_Test, Files_That_Cannot_Be_Read_Fail_Naming_The_File) {
  struct Case {
    std::string name;
    std::string text;  // empty: no file written
    const char* message;
  };
  const Case cases[] = {
      {"absent.x", "", "TDirect3DxFile.Start - Cant find xfile"},
      {"binary.x", std::string("xof 0303bin 0032\x1f\x00\x02", 19), "binary .x files are not read"},
      {"packed.x", "xof 0303bzip0032xxxx", "compressed .x files are not read"},
      {"broken.x", "xof 0303txt 0032\nFrame A { Mesh { 1; ", "TDirect3DxFile.Start - Failure"},
  };
  for (const Case& c : cases) {
    const std::string path = c.text.empty() ? f.folder + "/" + c.name : f.Write(c.name, c.text);
    model.SetXFile(path);
    try {
      model.Start(*f.dx);
      ADD_FAILURE() << c.name << " loaded";
    } catch (const EDirectXContentError& error) {
      const std::string text = error.what();
      EXPECT_NE(text.find(c.message), std::string::npos) << text;
      EXPECT_NE(text.find(c.name), std::string::npos) << text;
    }
    EXPECT_FALSE(model.Active());
    EXPECT_EQ(model.FindFrame(""), nullptr);
    EXPECT_TRUE(f.dx->Active()) << "the device runs on";
  }
}

TEST_F(XFile_Model_Test, Marks_Counts_And_Reload_Flags) {
  Load(Xf_Ship);
  TCD3DFileObject* root = model.FindFrame("");
  std::string last;
  int count = 0;
  model.CountTextureNames(root, last, count);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(last, "hull.bmp");
  model.MarkTransparentTexture(root, "HULL.BMP");
  EXPECT_TRUE(model.FindFrame("HullMesh")->Transparent());
  EXPECT_FALSE(model.FindFrame("Ship")->Transparent());
  model.MarkAllTransparent(root);
  EXPECT_TRUE(model.FindFrame("Ship")->Transparent());
  // Restarting on a new name reads the file afresh.
  model.SetXFile(f.Write("other.x", "xof 0303txt 0032\nFrame Other { }\n"));
  EXPECT_TRUE(model.Active());
  EXPECT_NE(model.FindFrame("Other"), nullptr);
  EXPECT_EQ(model.FindFrame("Ship"), nullptr);
  model.ClearReload();
  EXPECT_FALSE(model.ReloadTexture());
}

// The real backend offscreen: a frame moved by -5 along z in the file (so 5
// in front of the eye), holding first a half-transparent blue square and
// behind it an opaque red one. The red one is drawn first (opaque pass),
// so the blue one blends over red where they overlap.
const char* const Xf_Render_Scene = R"(xof 0303txt 0032
Frame Scene {
  FrameTransformMatrix { 1,0,0,0, 0,1,0,0, 0,0,1,0, 0,0,-5,1;; }
  Mesh Glass {
    4; -0.5;-0.5;0;, 0.5;-0.5;0;, 0.5;0.5;0;, -0.5;0.5;0;;
    1; 4;0,1,2,3;;
    MeshMaterialList { 1; 1; 0;; Material { 0;0;0;0.5;; 1; 0;0;0;; 0;0;1;; } }
  }
  Mesh Wall {
    4; -1;-1;1;, 1;-1;1;, 1;1;1;, -1;1;1;;
    1; 4;0,1,2,3;;
    MeshMaterialList { 1; 1; 0;; Material { 0;0;0;1;; 1; 0;0;0;; 1;0;0;; } }
  }
}
)";

TEST(Render_XFile, Transparent_Mesh_Blends_Over_The_Opaque_One_Behind) {
  constexpr int width = 96, height = 96;
  Render_Test_Framework f(width, height);
  TXDirect3DxFile model(f.form);
  if (!f.dx) GTEST_SKIP() << "no offscreen OpenGL: " << f.failure;
  char pattern[] = "/tmp/ovx-xfile-render-XXXXXX";
  const std::string folder = mkdtemp(pattern);
  const std::string path = folder + "/scene.x";
  std::ofstream(path, std::ios::binary) << Xf_Render_Scene;
  model.SetXFile(path);
  model.Start(*f.dx);

  TXDirectX& dx = *f.dx;
  dx.SetTransform_Projection(0.7853982f, 1.0f, 100.0f);
  dx.SetTransform_View({0, 0, 0}, {0, 0, 1}, {0, 1, 0});
  dx.SetTransform_World(Identity_Matrix());
  dx.SetRender_ZEnable(true);
  dx.SetRender_CullMode(D3DCULL_NONE);
  dx.Device().SetRenderState(D3DRENDERSTATE_LIGHTING, 1);
  dx.Device().SetRenderState(D3DRENDERSTATE_ZWRITEENABLE, 1);
  dx.SetRender_Ambient(0);
  dx.ClearViewport(0xFF000000u);
  ASSERT_EQ(model.Render(), 0);
  dx.Flip3D();
  const TPng_Picture frame = f.Frame();
  ASSERT_EQ(frame.Width, width);
  const auto pixel = [&](int x, int y) {
    return frame.Pixels[std::size_t(y) * width + std::size_t(x)] & 0xFFFFFFu;
  };
  // Of the 48 pixels from the middle to an edge the wall covers
  // 48 / (6 tan 22.5) = 19, the glass 48 x 0.5 / (5 tan 22.5) = 11.
  const std::uint32_t middle = pixel(width / 2, height / 2);
  EXPECT_NEAR(static_cast<int>(middle >> 16 & 0xFF), 128, 3) << std::hex << middle;
  EXPECT_EQ(middle >> 8 & 0xFF, 0u);
  EXPECT_NEAR(static_cast<int>(middle & 0xFF), 128, 3) << std::hex << middle;
  EXPECT_EQ(pixel(width / 2 + 16, height / 2), 0xFF0000u);  // wall only
  EXPECT_EQ(pixel(2, 2), 0u);                               // nothing
  std::error_code error;
  std::filesystem::remove_all(folder, error);
}

TEST(XFile_Faces, Fan_Counts_And_Records) {
  const std::uint32_t faces[] = {4, 0, 1, 2, 3, 2, 1, 4, 3, 1, 4, 2, 0};
  EXPECT_EQ(CountFaceIndices(faces, 4), 9);
  EXPECT_EQ(CountFaceIndices(faces, 9), 9);  // a list shorter than its count
  EXPECT_EQ(MeshFaceAt(faces, 2).front(), 3u);
  EXPECT_EQ(MeshFaceAt(faces, 3).size(), 1u);
  EXPECT_TRUE(MeshFaceAt(faces, 4).empty());
  const std::uint32_t broken[] = {7, 0, 1};  // a count past the list
  EXPECT_EQ(CountFaceIndices(broken, 1), 0);
  EXPECT_TRUE(MeshFaceAt(broken, 1).empty());
}

}  // namespace
