// Feeds arbitrary bytes to the text .x reader and builds a model tree from
// what it reads: a refusal gives a reason and no objects; a tree never holds
// a mesh over 65,535 vertices, an index past its vertices, material ranges
// beyond its indices or a name over 79 characters; the display-free shape
// read from the same text holds as many vertices as the tree.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "media/XDX_Direct3DxFile.h"
#include "tests/fuzz/Fuzz_Target.h"

namespace fuzz_xfile {

void Fuzz_XFile_Check_Node(TCD3DFileObject& node) {
  if (node.GetName().size() > std::size_t{TCD3DFileObject::Max_Name_Length}) std::abort();
  if (node.VertexCount() > TCD3DFileObject::Max_Vertices ||
      node.Vertices().size() != std::size_t(node.VertexCount()) ||
      node.Indices().size() != std::size_t(node.IndexCount()))
    std::abort();
  for (std::uint16_t index : node.Indices())
    if (index >= node.VertexCount()) std::abort();
  std::int64_t ranges = 0;
  for (int m = 0; m < node.MaterialCount(); ++m) ranges += node.Material(m).IndexCount;
  if (node.MaterialCount() > TCD3DFileObject::Max_Materials || ranges > node.IndexCount())
    std::abort();
}

int Test_One_Input(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  TXFile_Document document;
  std::string error;
  if (!document.Parse(text, error)) {
    if (error.empty() || !document.Objects().empty()) std::abort();
    return 0;
  }
  TXOwner_Form form;
  TXDirect3DxFile model(form);
  model.AutoLoadResources = false;
  if (model.LoadDocument(document) != D3D_OK || !model.FindFrame("")) std::abort();
  std::int64_t vertices = 0;
  model.Traverse(
      [&](TCD3DFileObject& node, const D3DMATRIX&) {
        Fuzz_XFile_Check_Node(node);
        vertices += node.VertexCount();
        return false;
      },
      Identity_Matrix());
  if (!model.Geometry() || model.Geometry()->Vertex_Count() != vertices) std::abort();
  if (!(model.GetRadius() >= 0)) std::abort();
  std::string last;
  int count = 0;
  model.CountTextureNames(model.FindFrame(""), last, count);
  model.MarkTransparentTexture(model.FindFrame(""), last);
  return 0;
}

const bool Registered = Register_Fuzz_Target("fuzz_xfile", Test_One_Input);

}  // namespace fuzz_xfile
