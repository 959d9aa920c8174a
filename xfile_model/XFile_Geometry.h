// TXFile_Geometry: what a .x model's shape is without a display: each mesh's
// vertex positions under the frame transforms above it, read with the same
// rules as the drawn model, so a combat measures, picks points on and tests
// contact with a model the same whether it is shown or not; and
// TXFile_Geometry_List, the shapes loaded once per model file.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Display_Matrices.h"
#include "platform/XFile_Parser.h"

class TXFile_Geometry {
 public:
  // One mesh: its frame matrices from the outermost in, and its positions.
  struct TMesh {
    std::vector<D3DMATRIX> Frames;
    std::vector<D3DVECTOR> Positions;
  };

  // The frames and meshes of the file, leaving out what the drawn model
  // leaves out (over-long names, unreadable matrices, malformed meshes).
  static std::shared_ptr<const TXFile_Geometry> From_Document(const TXFile_Document& document);

  const std::vector<TMesh>& Meshes() const { return m_meshes; }
  int Vertex_Count() const { return m_vertex_count; }

  // Every vertex of every mesh in tree order, moved as the frame walk from
  // the start moves it below a root frame of that matrix; `visit` answers
  // true to end the walk, and then so does this.
  template <typename Visit>
  bool Walk_Vertices(const D3DMATRIX& root, const D3DMATRIX& start, const Visit& visit) const {
    const D3DMATRIX below_root = Multiply_Matrices(root, start);
    for (const TMesh& mesh : m_meshes) {
      D3DMATRIX m = below_root;
      for (const D3DMATRIX& frame : mesh.Frames) m = Multiply_Matrices(frame, m);
      for (const D3DVECTOR& p : mesh.Positions) {
        D3DVECTOR moved;
        Matrix_Transform_Vector(m, p, moved);
        if (visit(moved, p, m)) return true;
      }
    }
    return false;
  }

  // The largest distance of a vertex from the origin below that root.
  float Radius(const D3DMATRIX& root) const;
  // Widens the corners (from what the caller holds) by every vertex below
  // the root frame, scaled, and gives the radius there; a scale with no
  // component above 0 measures unscaled.
  void Measure(const D3DMATRIX& root, const D3DVECTOR& scale, D3DVECTOR& min_corner, float& radius,
               D3DVECTOR& max_corner) const;
  // The first vertex (in walk order, moved by the matrix) within the
  // distance of the point; false for none.
  bool Find_Vertex_Near(const D3DMATRIX& matrix, const D3DVECTOR& point, float distance,
                        D3DVECTOR& out) const;
  // Vertex n (from 1, in walk order) in the model's own coordinates (its
  // frames applied); false outside 1..count.
  bool Vertex(int n, D3DVECTOR& out) const;

 private:
  void Read_Frame(const TXFile_Data_Object& frame, std::vector<D3DMATRIX>& frames);
  void Read_Mesh(const TXFile_Data_Object& object, const std::vector<D3DMATRIX>& frames);

  std::vector<TMesh> m_meshes;
  int m_vertex_count = 0;
};

// The shapes of the models a display-free combat places, loaded once per
// model file (letter case ignored) and kept while this list lives.
class TXFile_Geometry_List {
 public:
  // The shape of the file at that game path; null with the reason in
  // `error` when it cannot be read (asked again next time).
  std::shared_ptr<const TXFile_Geometry> Load(const std::string& path, std::string& error);
  int Count() const { return static_cast<int>(m_shapes.size()); }

 private:
  struct TEntry {
    std::string Path;
    std::shared_ptr<const TXFile_Geometry> Shape;
  };
  std::vector<TEntry> m_shapes;
};
