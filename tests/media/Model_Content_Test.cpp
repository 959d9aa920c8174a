// The shipped 3-D models, read by the .x model reader from the run folder:
// every stellar class and every hull size of every ship set resolves to a
// model class whose model loads at the class's radius, wound outward, whose
// firing, engine and light points lie on its mesh and whose textures exist;
// the hull sizes of one set each have a mesh of their own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/GameStringUtilities.h"
#include "core/Path_Settings.h"
#include "gamedata/Datafile_Empire_Main.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "gamedata/Datafile_VehicleUnitTypes.h"
#include "gamedata/Datafile_XFiles.h"
#include "media/XDX_Direct3DxFile.h"
#include "platform/Game_Files.h"
#include "tests/rules/Rules_Test_Support.h"

namespace {

class TModel_Check_Host : public THost {
 public:
  std::vector<std::string> Lines;
  void Show_List(const std::string& title, const std::vector<std::string>& lines) override {
    Lines.push_back(title);
    Lines.insert(Lines.end(), lines.begin(), lines.end());
  }
};

struct TModel_Point {
  double X = 0, Y = 0, Z = 0;
};

TModel_Point Model_Point_Minus(const TModel_Point& a, const TModel_Point& b) {
  return {a.X - b.X, a.Y - b.Y, a.Z - b.Z};
}

double Model_Point_Dot(const TModel_Point& a, const TModel_Point& b) {
  return a.X * b.X + a.Y * b.Y + a.Z * b.Z;
}

double Model_Point_Length(const TModel_Point& a) {
  return std::sqrt(Model_Point_Dot(a, a));
}

// The distance of p from the segment a b.
double Model_Distance_To_Segment(const TModel_Point& p, const TModel_Point& a,
                                 const TModel_Point& b) {
  const TModel_Point ab = Model_Point_Minus(b, a);
  const double span = Model_Point_Dot(ab, ab);
  const double t =
      span > 0 ? std::clamp(Model_Point_Dot(Model_Point_Minus(p, a), ab) / span, 0.0, 1.0) : 0.0;
  return Model_Point_Length(Model_Point_Minus(p, {a.X + ab.X * t, a.Y + ab.Y * t, a.Z + ab.Z * t}));
}

// The distance of p from the triangle a b c: from its face when p lies over
// it, else from the nearest of its edges.
double Model_Distance_To_Triangle(const TModel_Point& p, const TModel_Point& a,
                                  const TModel_Point& b, const TModel_Point& c) {
  const TModel_Point ab = Model_Point_Minus(b, a), ac = Model_Point_Minus(c, a);
  const TModel_Point ap = Model_Point_Minus(p, a);
  const double d1 = Model_Point_Dot(ab, ap), d2 = Model_Point_Dot(ac, ap);
  const double aa = Model_Point_Dot(ab, ab), cc = Model_Point_Dot(ac, ac);
  const double ab_ac = Model_Point_Dot(ab, ac);
  const double det = aa * cc - ab_ac * ab_ac;
  if (det > 1e-18) {
    const double v = (cc * d1 - ab_ac * d2) / det, w = (aa * d2 - ab_ac * d1) / det;
    if (v >= 0 && w >= 0 && v + w <= 1)
      return Model_Point_Length(Model_Point_Minus(
          p, {a.X + ab.X * v + ac.X * w, a.Y + ab.Y * v + ac.Y * w, a.Z + ab.Z * v + ac.Z * w}));
  }
  return std::min({Model_Distance_To_Segment(p, a, b), Model_Distance_To_Segment(p, b, c),
                   Model_Distance_To_Segment(p, c, a)});
}

// A model as the reader gives it: its transformed triangles, its radius,
// its texture names, a fingerprint of its geometry and the number of its
// triangles that turn away from their own corners' normals (wound inside
// out: the face normal (B - A) x (C - B) points against them).
struct TShipped_Model {
  bool Loaded = false;
  std::string Error;
  float Radius = 0;
  std::vector<TModel_Point> Corners;  // three a triangle
  std::set<std::string> Textures;
  std::uint64_t Fingerprint = 1469598103934665603ull;
  int Inward_Triangles = 0;

  int Triangles() const { return static_cast<int>(Corners.size() / 3); }
  double Distance_To_Mesh(const TModel_Point& p) const {
    double best = 1e30;
    for (std::size_t i = 0; i + 2 < Corners.size(); i += 3)
      best =
          std::min(best, Model_Distance_To_Triangle(p, Corners[i], Corners[i + 1], Corners[i + 2]));
    return best;
  }
};

TModel_Point Shipped_Model_Vertex(const D3DVERTEX& v, const D3DMATRIX& m) {
  return {v.x * m._11 + v.y * m._21 + v.z * m._31 + m._41,
          v.x * m._12 + v.y * m._22 + v.z * m._32 + m._42,
          v.x * m._13 + v.y * m._23 + v.z * m._33 + m._43};
}

// True when the triangle's face normal points against the sum of its
// corners' normals; a triangle of no area never does.
bool Shipped_Triangle_Turns_Inward(const D3DVERTEX& a, const D3DVERTEX& b, const D3DVERTEX& c) {
  const TModel_Point ab{b.x - a.x, b.y - a.y, b.z - a.z}, bc{c.x - b.x, c.y - b.y, c.z - b.z};
  const TModel_Point face{ab.Y * bc.Z - ab.Z * bc.Y, ab.Z * bc.X - ab.X * bc.Z,
                          ab.X * bc.Y - ab.Y * bc.X};
  if (Model_Point_Length(face) < 1e-9) return false;
  const TModel_Point corners{a.nx + b.nx + c.nx, a.ny + b.ny + c.ny, a.nz + b.nz + c.nz};
  return Model_Point_Dot(face, corners) <= 0;
}

TShipped_Model Read_Shipped_Model(const std::string& path) {
  TShipped_Model model;
  TXOwner_Form form;
  TXDirect3DxFile file(form);
  file.AutoLoadResources = false;
  if (file.LoadFile(path, false) != D3D_OK || !file.Root()) {
    model.Error = file.LoadError();
    return model;
  }
  model.Loaded = true;
  model.Radius = file.GetRadius();
  file.Traverse(
      [&](TCD3DFileObject& node, const D3DMATRIX& m) {
        if (!node.HasMesh()) return false;
        const auto vertices = node.Vertices();
        const auto indices = node.Indices();
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
          if (Shipped_Triangle_Turns_Inward(vertices[indices[i]], vertices[indices[i + 1]],
                                            vertices[indices[i + 2]]))
            ++model.Inward_Triangles;
        for (std::uint16_t index : indices) {
          const TModel_Point p = Shipped_Model_Vertex(vertices[index], m);
          model.Corners.push_back(p);
          for (double c : {p.X, p.Y, p.Z})
            model.Fingerprint =
                (model.Fingerprint ^ static_cast<std::uint64_t>(std::llround(c * 1000))) *
                1099511628211ull;
        }
        for (int n = 0; n < node.MaterialCount(); ++n)
          if (!node.Material(n).TextureFilename.empty())
            model.Textures.insert(node.Material(n).TextureFilename);
        return false;
      },
      Identity_Matrix());
  return model;
}

// The radius a class draws its model at: the model's own, times its
// starting scale when the class gives one.
float Shipped_Class_Radius(const TClass_XFile& c, float model_radius) {
  const TModel_Vector& s = c.Starting_Scale;
  if (s.X <= 0 && s.Y <= 0 && s.Z <= 0) return model_radius;
  return model_radius * std::max({s.X, s.Y, s.Z});
}

// The folder part of a game path, with its separator.
std::string Shipped_Model_Folder(const std::string& path) {
  const std::size_t last = path.find_last_of("\\/");
  return last == std::string::npos ? std::string() : path.substr(0, last + 1);
}

class Model_Content_Test : public TRun_Folder_Test {
 protected:
  void SetUp() override {
    TRun_Folder_Test::SetUp();
    auto host = std::make_unique<TModel_Check_Host>();
    Host = host.get();
    Install_Host(std::move(host));
    ASSERT_TRUE(Load_Formulas());
    ASSERT_TRUE(Load_Vehicle_Unit_Types());
    ASSERT_TRUE(Load_Vehicle_Sizes());
    ASSERT_GT(Vehicle_Size_Count, 0);
  }
  void TearDown() override {
    for (const std::string& line : Host->Lines) ADD_FAILURE() << line;
    Free_Vehicle_Sizes();
    Free_Vehicle_Unit_Types();
    Free_Datafile_Empire_Main();
    Model_Class_List.reset();
    Free_Formulas();
    TRun_Folder_Test::TearDown();
  }

  // Loads the class's model; checks its radius against the class, its
  // points against its mesh and its textures against its folder.
  TShipped_Model Check_Class(const TClass_XFile& c, const std::string& set_folder) {
    SCOPED_TRACE(c.Name);
    std::string model_path, texture_path, transparent_path;
    Path_Settings->Get_Model_Files(set_folder, c.Model_File, c.Override_Texture,
                                   c.Transparent_Texture, model_path, texture_path,
                                   transparent_path);
    EXPECT_TRUE(Game_Files::File_Exists(model_path)) << model_path;
    EXPECT_TRUE(Game_Files::File_Exists(texture_path)) << texture_path;
    TShipped_Model model = Read_Shipped_Model(model_path);
    EXPECT_TRUE(model.Loaded) << model_path << ": " << model.Error;
    if (!model.Loaded) return model;
    EXPECT_EQ(model.Inward_Triangles, 0) << model_path;
    const float drawn = Shipped_Class_Radius(c, model.Radius);
    EXPECT_NEAR(drawn, c.Base_Model_Radius, c.Base_Model_Radius * 0.1f) << model_path;
    for (const std::string& texture : model.Textures)
      EXPECT_TRUE(Game_Files::File_Exists(Shipped_Model_Folder(model_path) + texture)) << texture;
    std::vector<TModel_Point> points;
    for (const TModel_Firing_Point& p : c.Firing_Points)
      points.push_back({p.Position.X, p.Position.Y, p.Position.Z});
    for (const TModel_Engine_Point& p : c.Engine_Points)
      points.push_back({p.Position.X, p.Position.Y, p.Position.Z});
    for (const TModel_Vector& p : c.Light_Points) points.push_back({p.X, p.Y, p.Z});
    for (const TModel_Point& p : points)
      EXPECT_LT(model.Distance_To_Mesh(p), model.Radius * 0.01)
          << "point (" << p.X << ", " << p.Y << ", " << p.Z << ") is off the hull";
    return model;
  }

  TModel_Check_Host* Host = nullptr;
};

TEST_F(Model_Content_Test, Every_Stellar_Class_Draws_A_Model_That_Loads_At_Its_Radius) {
  ASSERT_TRUE(Load_Stellar_Model_Classes());
  ASSERT_GT(Model_Class_List->Count(), 0);
  for (int n = 1; n <= Model_Class_List->Count(); ++n) {
    const TShipped_Model model = Check_Class(*Model_Class_List->Get_Class(n), "");
    EXPECT_GE(model.Triangles(), 100) << Model_Class_List->Get_Class(n)->Name;
    EXPECT_LE(model.Triangles(), 800) << Model_Class_List->Get_Class(n)->Name;
  }
}

TEST_F(Model_Content_Test, Every_Hull_Size_Of_Every_Ship_Set_Has_Its_Own_Model_On_Its_Points) {
  std::vector<std::string> folders;
  Path_Settings->List_Empire_Folders(folders);
  ASSERT_GE(folders.size(), 4u);
  for (const std::string& folder : folders) {
    SCOPED_TRACE(folder);
    ASSERT_TRUE(Load_Datafile_Empire_Main(Path_Settings->Get_Empire_AI_Main_File(folder)));
    TDatafile_Empire_Main definition;
    definition.Assign(*Empire_Main_File);
    EXPECT_TRUE(Game_Files::File_Exists(definition.Get_Ship_Set_Texture_File(File_Name_Full)));
    TClass_XFile_List classes;
    ASSERT_TRUE(classes.Load_From_File(definition.Get_XFile_Class_File(File_Name_Full),
                                       definition.Ship_Set_Name, definition.Get_Ship_Set_Name()));
    const auto holds = [&](const std::string& name) { return classes.Find_Class(name) != nullptr; };
    std::set<std::string> files;
    std::set<std::uint64_t> shapes;
    for (int n = 1; n <= Vehicle_Size_Count; ++n) {
      const TVehicle_Size& size = *Vehicle_Sizes[n];
      SCOPED_TRACE(size.Name);
      std::string class_name;
      size.Get_XFile_Class_Name(definition.Get_Ship_Set_Name(), holds, class_name);
      const TClass_XFile* c = classes.Find_Class(class_name);
      ASSERT_NE(c, nullptr) << "no model class for the size";
      EXPECT_EQ(class_name.rfind(folder + " ", 0), 0u) << class_name;
      const TShipped_Model model = Check_Class(*c, definition.Get_Ship_Set_Name());
      EXPECT_GE(model.Triangles(), 60);
      EXPECT_LE(model.Triangles(), 600);
      EXPECT_TRUE(files.insert(Lower_Case_Text(c->Model_File)).second) << c->Model_File;
      EXPECT_TRUE(shapes.insert(model.Fingerprint).second) << c->Model_File << " repeats a shape";
    }
  }
}

}  // namespace
