// TXDirect3DxFile: the framework's component for one .x model file, read by
// our own text reader into a tree of TCD3DFileObject nodes (frames with a
// transform and children, meshes with vertices, 16-bit triangle indices and
// up to sixteen material groups) and drawn through the device in an opaque
// and a transparent pass; with the questions the model cache asks of it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "media/XDX_DirectX.h"
#include "platform/XFile_Mesh_Reader.h"
#include "platform/XFile_Parser.h"
#include "xfile_model/XFile_Geometry.h"

// One material group of a mesh: its Direct3D material, its texture file
// name, the number of indices of its range and its texture surface (an
// index of the framework's surface list, 0 for none).
struct TMeshMaterialData {
  D3DMATERIAL7 Material;
  std::string TextureFilename;
  std::int32_t IndexCount = 0;
  std::int32_t TextureSurface = 0;
};

class TCD3DFileObject {
 public:
  static constexpr int Max_Materials = 16;
  // A frame or mesh name fits an 80-character buffer with its terminator.
  static constexpr int Max_Name_Length = static_cast<int>(XFile_Max_Name_Length);
  // 16-bit vertex numbers; larger meshes are refused.
  static constexpr int Max_Vertices = static_cast<int>(XFile_Max_Vertices);
  static constexpr const char* Root_Name = "D3DFile_Root";

  TCD3DFileObject(TXDirectX* framework, std::string name);
  // Frees the first child and every later sibling.
  ~TCD3DFileObject();
  TCD3DFileObject(const TCD3DFileObject&) = delete;
  TCD3DFileObject& operator=(const TCD3DFileObject&) = delete;

  // Sizes and fills the vertices (positions only) and sizes the indices the
  // faces will need; `faces` holds face_count records of a count k and k
  // vertex numbers. Result 0.
  HRESULT SetMeshGeometry(std::span<const D3DVECTOR> positions, std::uint32_t face_count,
                          std::span<const std::uint32_t> faces);
  // Appends the fan triangles of the first face_count records of `faces` to
  // the material's index range (material 16 and above ignored). A face with
  // a vertex number past the vertices adds nothing; nothing is ever written
  // past the sized indices or over a later material's range.
  void AddFace(int material, std::span<const std::uint32_t> faces, std::uint32_t face_count);
  // One normal (or coordinate pair) per vertex; extra ones are not read.
  void SetNormals(std::span<const D3DVECTOR> normals);
  void SetTextureCoords(std::span<const TXFile_Texture_Coord> coords);
  // Averaged face normals; (0, 0, 1) for a vertex of no triangle.
  void ComputeNormals();
  // Material 0..15; a diffuse alpha below 1 marks the node transparent.
  void SetMaterial(int number, const D3DMATERIAL7& material, int texture_surface,
                   const std::string& texture_name);
  // Material N below the material count: true with its values and range.
  bool GetMaterial(int number, D3DMATERIAL7& material, int& texture_surface, int& first_index,
                   int& index_count, std::string& texture_name) const;
  void SetMatrix(const D3DMATRIX& matrix) { m_matrix = matrix; }
  const std::string& GetName() const { return m_name; }
  TCD3DFileObject* NextSibling() const { return m_next.get(); }
  TCD3DFileObject* FirstChild() const { return m_child.get(); }
  const D3DMATRIX& Matrix() const { return m_matrix; }
  D3DVERTEX GetVertex(int number) const;
  // Appends the node at the end of this node's child chain.
  void AddChild(std::unique_ptr<TCD3DFileObject> node);
  // Draws this node, its subtree and its later siblings in the pass (0
  // opaque, 1 transparent).
  void Render(int pass);

  bool HasMesh() const { return m_has_mesh; }
  int VertexCount() const { return m_vertex_count; }
  int IndexCount() const { return m_index_count; }
  int MaterialCount() const { return m_material_count; }
  std::span<const D3DVERTEX> Vertices() const { return m_vertices; }
  std::span<const std::uint16_t> Indices() const { return m_indices; }
  const TMeshMaterialData& Material(int number) const { return m_materials.at(number); }
  bool Transparent() const { return m_transparent; }
  void SetTransparent(bool transparent) { m_transparent = transparent; }
  int OverrideTexture() const { return m_override_texture; }
  void SetOverrideTexture(int surface) { m_override_texture = surface; }
  bool ReloadRequested() const { return m_reload; }
  void ClearReloadRequest() { m_reload = false; }

 private:
  void Render_Self(int pass);
  void Render_Mesh(int pass);
  void Render_Frame(int pass);
  void Set_Group_Texture(const TMeshMaterialData& group) const;
  void Log(const std::string& text) const;

  TXDirectX* m_framework;
  std::unique_ptr<TCD3DFileObject> m_next;
  std::unique_ptr<TCD3DFileObject> m_child;
  TCD3DFileObject* m_last_child = nullptr;  // the end of the child chain
  std::string m_name;
  D3DMATRIX m_matrix = Identity_Matrix();
  bool m_has_mesh = false;
  std::int32_t m_vertex_count = 0;
  std::vector<D3DVERTEX> m_vertices;
  std::int32_t m_index_count = 0;
  std::vector<std::uint16_t> m_indices;
  std::int32_t m_material_count = 0;
  std::array<TMeshMaterialData, Max_Materials + 1> m_materials{};
  bool m_transparent = false;
  std::int32_t m_override_texture = 0;
  bool m_reload = false;
};

// The search state of TXDirect3DxFile::FindFrame.
struct TFINDMESHRECORD {
  std::string Name;
  TCD3DFileObject* Found = nullptr;
};

// Called for every node of a frame walk with the product of its ancestors'
// frame matrices; true ends the walk.
using TXFile_Traverse_Callback = std::function<bool(TCD3DFileObject& node, const D3DMATRIX& m)>;

// The walk from the node: the callback, then the children (matrix F x M),
// then the later siblings (matrix M). True when a callback ended it.
bool TraverseFrames(TCD3DFileObject* node, const TXFile_Traverse_Callback& callback,
                    const D3DMATRIX& matrix);
// The records of a face list from record n (0-based) on; empty when the list
// holds fewer records.
std::span<const std::uint32_t> MeshFaceAt(std::span<const std::uint32_t> faces, std::uint32_t n);
// 3 x (k - 2) summed over the faces of k >= 3 vertices (a malformed list
// counts what it holds).
std::int64_t CountFaceIndices(std::span<const std::uint32_t> faces, std::uint32_t face_count);

class TXDirect3DxFile : public TXComponent {
 public:
  using TSomeEvent = std::function<void(TXDirect3DxFile& sender)>;
  using TTextureFilenameEvent =
      std::function<void(TXDirect3DxFile& sender, const std::string& file_name)>;

  explicit TXDirect3DxFile(TXOwner_Form& owner, std::string name = "Direct3DxFile");
  ~TXDirect3DxFile() override;
  TXComponent_Kind Kind() const override { return TXComponent_Kind::XFile; }

  // Finds and loads the file, becomes active and calls OnFileLoaded. A file
  // that cannot be found, read or parsed raises the framework's content
  // error naming the file; the component then stays inactive with no tree.
  void Start(TXDirectX& directx) override;
  void Stop() override;
  // Builds the tree from the file; D3D_OK, or E_FAIL_CODE with the reason in
  // LoadError() (and no tree).
  HRESULT LoadFile(const std::string& path, bool from_resource);
  // Builds the tree from a file already read; D3D_OK.
  HRESULT LoadDocument(const TXFile_Document& document);
  HRESULT ParseFrame(const TXFile_Data_Object& object, TCD3DFileObject& parent);
  HRESULT ParseMesh(const TXFile_Data_Object& object, TCD3DFileObject& parent);
  HRESULT ParseMaterialList(const TXFile_Data_Object& object, TCD3DFileObject& node);
  HRESULT ParseMaterial(const TXFile_Data_Object& object, TCD3DFileObject& node, int number);

  // Draws the model in the opaque and then the transparent pass; result 0.
  HRESULT Render();
  // The root for an empty name, else the first node of exactly that name.
  TCD3DFileObject* FindFrame(const std::string& name) const;
  // The largest distance of a vertex from the origin below the root frame.
  float GetRadius() const;
  bool Traverse(const TXFile_Traverse_Callback& callback, const D3DMATRIX& matrix) const;
  void SetTransparentTexture(int surface) { m_transparent_texture = surface; }
  void SetBlendMode(int mode) { m_blend_mode = mode; }
  // The override texture of the node and of every node below and after it.
  void SetFrameTexture(TCD3DFileObject* node, int surface);
  // Marks transparent every mesh node under and after the node with a
  // material of that texture name (letter case ignored).
  void MarkTransparentTexture(TCD3DFileObject* node, const std::string& texture_name);
  void MarkAllTransparent(TCD3DFileObject* node);
  // Counts the texture names of every material under and after the node
  // that differ from the one seen last.
  void CountTextureNames(TCD3DFileObject* node, std::string& last_name, int& count) const;
  void ClearReload();

  // ---- Published properties ----
  bool Active() const { return m_active; }
  const std::string& XFile() const { return m_xfile; }
  // Stores the name; restarts a started component.
  void SetXFile(const std::string& file_name);
  bool AutoLoadResources = true;
  TSomeEvent OnFileLoaded;
  TTextureFilenameEvent OnTextureFilename;
  bool override_material_settings = false;
  std::string override_texture_filename;
  bool ReloadTexture() const { return m_reload_texture; }

  TCD3DFileObject* Root() const { return m_root.get(); }
  // The shape read with the tree (meshes and frames without the display's
  // parts); null without a tree. Placed models share it.
  const std::shared_ptr<const TXFile_Geometry>& Geometry() const { return m_geometry; }
  TXDirectX* Framework() const { return m_framework; }
  int TransparentTexture() const { return m_transparent_texture; }
  int BlendMode() const { return m_blend_mode; }
  // Why the last load failed; empty after a success.
  const std::string& LoadError() const { return m_load_error; }

 private:
  void Assign_Material_List(const TXFile_Mesh_Data& mesh, TCD3DFileObject& node);
  bool Read_Name(const TXFile_Data_Object& object, std::string& name) const;
  int Load_Texture_Surface(const std::string& file_name);
  void Set_Pass_States();
  void Log(const std::string& text) const;
  void Log_Error(const std::string& text) const;

  std::unique_ptr<TCD3DFileObject> m_root;
  std::shared_ptr<const TXFile_Geometry> m_geometry;
  TXDirectX* m_framework = nullptr;
  const TXFile_Document* m_document = nullptr;  // while loading
  bool m_active = false;
  std::string m_xfile;
  std::int32_t m_transparent_texture = 0;
  std::int32_t m_blend_mode = 0;
  bool m_reload_texture = false;
  std::string m_load_error;
};
