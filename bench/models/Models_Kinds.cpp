// Finding the ship kinds (a ship set's model classes, or the written ship)
// and reading the meshes of a loaded model for the reference draw.
#include "bench/models/Models_Kinds.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iomanip>
#include <numbers>
#include <sstream>

#include "core/Path_Settings.h"
#include "gamedata/Datafile_XFiles.h"
#include "media/XFile_List.h"
#include "platform/Game_Files.h"

namespace {

// Supplies the ship kinds the benchmark draws and the triangles behind them. The folders are
// searched for the first set whose four hull classes all have a model file; failing that, the
// caller can have a simple ship written as a text .x file. Both ways only fill in paths, points
// and radius. The meshes come later, from Read_Kind_Meshes, once the engine has loaded the model
// into its cache.
const char* const Kinds_Hull_Sizes[] = {"Frigate", "Destroyer", "Cruiser", "Battleship"};

D3DVECTOR Kinds_Vector(const TModel_Vector& v) {
  return {v.X, v.Y, v.Z};
}

TFleet_Ship_Kind Kinds_From_Class(const TClass_XFile& c, const std::string& folder) {
  TFleet_Ship_Kind kind;
  kind.Name = c.Name;
  std::string transparent;
  Path_Settings->Get_Model_Files(folder, c.Model_File, c.Override_Texture, "", kind.Model_Path,
                                 kind.Texture_Path, transparent);
  // A class without its own effect names keeps the defaults of TFleet_Ship_Kind.
  if (!c.Engine_Glow_Effect.empty()) kind.Engine_Glow_Effect = c.Engine_Glow_Effect;
  if (!c.Light_Point_Effect.empty()) kind.Light_Point_Effect = c.Light_Point_Effect;
  kind.Radius = c.Base_Model_Radius;
  for (const TModel_Engine_Point& e : c.Engine_Points)
    kind.Engines.push_back(
        {Kinds_Vector(e.Position), Kinds_Vector(e.Glow_Offset), e.Glow_Color, e.Glow_Radius});
  for (const TModel_Vector& l : c.Light_Points) kind.Lights.push_back(Kinds_Vector(l));
  return kind;
}

// The set's four hull sizes; false when one is missing or has no model.
bool Kinds_Of_Set(const std::string& folder, std::vector<TFleet_Ship_Kind>& kinds) {
  std::string classes_path, unused_b, unused_c;
  Path_Settings->Get_Model_Files(folder, folder + "_model_classes.txt", "", "", classes_path,
                                 unused_b, unused_c);
  TClass_XFile_List classes;
  if (!Game_Files::File_Exists(classes_path) ||
      !classes.Load_From_File(classes_path, folder, folder))
    return false;
  // Cleared only once the class file has loaded. A false return further down leaves the kinds
  // found so far, which the next set's turn or Load_Ship_Set_Kinds clears.
  kinds.clear();
  for (const char* size : Kinds_Hull_Sizes) {
    const TClass_XFile* c = classes.Find_Class(folder + " " + size);
    if (!c) return false;
    // Pushed before the check because the model's path is worked out while the kind is made.
    kinds.push_back(Kinds_From_Class(*c, folder));
    if (!Game_Files::File_Exists(kinds.back().Model_Path)) return false;
  }
  return true;
}

// A spindle hull along y: rings of eight corners from tail to nose, closed
// by a point at each end; one grey material.
std::string Kinds_Bench_Ship_Text(float length, float width) {
  constexpr int Sides = 8;
  // Each pair is a place along y as a share of the length, and a radius as a share of the width.
  // With 8 and 2.5 the widest ring lies at y = -0.8 with radius 2.5.
  const float rings[][2] = {
      {-1.0f, 0.35f}, {-0.6f, 0.9f}, {-0.1f, 1.0f}, {0.4f, 0.7f}, {0.8f, 0.3f}};
  const int ring_count = static_cast<int>(std::size(rings));
  // Vertices and faces are gathered apart because the file states each count ahead of its list.
  // Here that comes to 5 * 8 + 2 = 42 vertices and 4 * 16 + 16 = 80 faces.
  std::ostringstream v, f;
  v << std::fixed << std::setprecision(4);
  int vertices = 0, faces = 0;
  for (const auto& [y, r] : rings)
    for (int s = 0; s < Sides; ++s) {
      const double a = 2 * std::numbers::pi * s / Sides;
      v << width * r * std::cos(a) << ";" << length * y << ";" << width * r * std::sin(a) << ";,\n";
      ++vertices;
    }
  // The two end points close the vertex list, so the last one ends in a second semicolon where the
  // others have a comma.
  v << "0;" << -length * 1.05f << ";0;,\n0;" << length << ";0;;\n";
  const int tail = vertices, nose = vertices + 1;
  vertices += 2;
  // The comma goes before every face but the first, so none trails at the end. The order of the
  // corners sets which way the face looks.
  const auto face = [&](int a, int b, int c) {
    f << (faces ? ",\n" : "") << "3;" << a << "," << b << "," << c << ";";
    ++faces;
  };
  for (int ring = 0; ring + 1 < ring_count; ++ring)
    for (int s = 0; s < Sides; ++s) {
      // The remainder joins the last side to the first: on ring 0, side 7 has a = 7 and b = 0,
      // giving the faces 7, 8, 0 and 7, 15, 8.
      const int a = ring * Sides + s, b = ring * Sides + (s + 1) % Sides;
      face(a, b + Sides, b);
      face(a, a + Sides, b + Sides);
    }
  // The corner order differs between the two ends so that each cap triangle runs along its shared
  // edge opposite to its neighbour on the side, and the whole hull winds one way.
  for (int s = 0; s < Sides; ++s) {
    face(tail, s, (s + 1) % Sides);
    const int top = (ring_count - 1) * Sides;
    face(top + s, nose, top + (s + 1) % Sides);
  }
  std::ostringstream text;
  text << "xof 0303txt 0032\nFrame Bench_Ship {\n Mesh Bench_Hull {\n"
       << vertices << ";\n"
       << v.str() << faces << ";\n"
       << f.str() << ";\n  MeshMaterialList { 1; " << faces << "; ";
  // One material index for each face, all 0 for the single material; their number must equal the
  // count just written.
  for (int i = 0; i < faces; ++i) text << (i ? "," : "") << 0;
  text << ";; Material Steel { 0.55;0.6;0.7;1.0;; 12.0; 0.3;0.3;0.3;; 0;0;0;; } }\n }\n}\n";
  return text.str();
}

}  // namespace

bool Load_Ship_Set_Kinds(std::vector<TFleet_Ship_Kind>& kinds, std::string& set_name) {
  std::vector<std::string> folders;
  Path_Settings->List_Empire_Folders(folders);
  // Sorted so that the set chosen does not depend on the order in which the folders are listed.
  std::sort(folders.begin(), folders.end());
  for (const std::string& folder : folders)
    if (Kinds_Of_Set(folder, kinds)) {
      set_name = folder;
      return true;
    }
  kinds.clear();
  return false;
}

TFleet_Ship_Kind Write_Bench_Ship(const std::string& folder) {
  constexpr float Length = 8, Width = 2.5f;
  TFleet_Ship_Kind kind;
  kind.Name = "bench ship";
  kind.Model_Path = folder + "/bench_ship.x";
  // The unnamed stream closes at the end of this statement, so the file is written out before the
  // path is handed to a loader. The folder must exist already.
  std::ofstream(kind.Model_Path, std::ios::binary) << Kinds_Bench_Ship_Text(Length, Width);
  // The tail point at 1.05 times the length is the farthest from the centre, which makes the
  // radius 8.4.
  kind.Radius = Length * 1.05f;
  kind.Engines.push_back({{0, -Length, 0}, {0, -1, 0}, 0x78A0FF, 0.6f});
  // On the hull's side that faces the camera (-z).
  kind.Lights = {{Width * 0.5f, -0.1f * Length, -Width * 0.84f},
                 {-Width * 0.5f, -0.1f * Length, -Width * 0.84f}};
  return kind;
}

// The old meshes go first, so a slot without a loaded model leaves the kind with none. The model
// must already be in the cache, which is why the fleet calls this after placing its ships.
void Read_Kind_Meshes(int model_slot, TFleet_Ship_Kind& kind) {
  kind.Meshes.clear();
  TXDirect3DxFile* model = Model_Cache ? Model_Cache->Get_XFile(model_slot) : nullptr;
  if (!model || !model->Root()) return;
  TCD3DFileObject& root = *model->Root();
  const D3DMATRIX kept = root.Matrix();
  // The root's own matrix is set aside during the walk, so the vertices carry the inner frames but
  // not a ship's place in the world. It is put back afterwards because the model belongs to the
  // cache.
  root.SetMatrix(Identity_Matrix());
  model->Traverse(
      [&](TCD3DFileObject& node, const D3DMATRIX& m) {
        if (!node.HasMesh()) return false;
        TFleet_Mesh mesh;
        for (D3DVERTEX v : node.Vertices()) {
          // The loop variable is a copy, so the model is not changed; this second copy is needed
          // because x is overwritten before y and z are worked out from it.
          const D3DVERTEX in = v;
          v.x = in.x * m._11 + in.y * m._21 + in.z * m._31 + m._41;
          v.y = in.x * m._12 + in.y * m._22 + in.z * m._32 + m._42;
          v.z = in.x * m._13 + in.y * m._23 + in.z * m._33 + m._43;
          // Normals are directions, so the matrix's translation row is left out.
          v.nx = in.nx * m._11 + in.ny * m._21 + in.nz * m._31;
          v.ny = in.nx * m._12 + in.ny * m._22 + in.nz * m._32;
          v.nz = in.nx * m._13 + in.ny * m._23 + in.nz * m._33;
          mesh.Vertices.push_back(v);
        }
        mesh.Indices.assign(node.Indices().begin(), node.Indices().end());
        // The materials' index ranges follow one another. Counts of 30, 0 and 12 give groups
        // starting at 0 and 30; the empty one is skipped, as is a range running past the indices,
        // but first still moves on by each count.
        std::uint32_t first = 0;
        for (int n = 0; n < node.MaterialCount(); ++n) {
          const auto count = static_cast<std::uint32_t>(node.Material(n).IndexCount);
          if (count > 0 && first + count <= mesh.Indices.size())
            mesh.Groups.push_back({node.Material(n).Material, first, count});
          first += count;
        }
        kind.Meshes.push_back(std::move(mesh));
        return false;
      },
      Identity_Matrix());
  root.SetMatrix(kept);
}
