// The model component's start and stop, and the reading of a .x file into
// its tree: frames with their matrices (z mirrored), meshes with their
// faces checked against their vertices, material lists (references
// resolved), materials, normals and texture coordinates.
#include <algorithm>
#include <array>

#include "media/XDX_Direct3DxFile.h"
#include "media/XDX_Images.h"
#include "platform/Game_Files.h"
#include "platform/XFile_Mesh_Reader.h"

namespace {

// Start finds the model file and has LoadFile read it into a document, from which LoadDocument
// builds the node tree by recursion through ParseFrame and ParseMesh, and then the shared
// geometry. m_document is set while the tree is built, so that references to materials and texture
// names can be resolved. An unreadable file leaves no tree, whereas a frame or mesh that cannot be
// used is logged and dropped without failing the load. The component becomes active after a
// successful load, and Stop lets go of tree and geometry.
constexpr std::size_t Xf_Material_Values = 11;

}  // namespace

TXDirect3DxFile::TXDirect3DxFile(TXOwner_Form& owner, std::string name)
    : TXComponent(owner, std::move(name)) {}

TXDirect3DxFile::~TXDirect3DxFile() = default;

void TXDirect3DxFile::Log(const std::string& text) const {
  if (m_framework) m_framework->Log(text);
}

void TXDirect3DxFile::Log_Error(const std::string& text) const {
  if (m_framework && m_framework->LogType != dxlogNone) m_framework->WriteLog(text);
}

// An inactive component just keeps the name for its next Start. If the new file fails, Start
// raises out of here with the old model already freed and the new name kept.
void TXDirect3DxFile::SetXFile(const std::string& file_name) {
  m_xfile = file_name;
  if (!m_framework || !m_active) return;
  TXDirectX& framework = *m_framework;
  Stop();
  Start(framework);
}

void TXDirect3DxFile::Start(TXDirectX& directx) {
  m_framework = &directx;
  // A second Start on an active component updates m_framework and returns, without reading the
  // file again or calling OnFileLoaded.
  if (m_active) return;
  bool from_resource = false;
  std::string path;
  if (!FindImageFile(directx.Program_Folder, m_xfile, directx.Path3DxFiles, "XFILE", from_resource,
                     path, directx.AltPath3DxFiles))
    directx.MakeContentError(dxerrNone, "TDirect3DxFile.Start - Cant find xfile " + m_xfile, 0);
  // MakeContentError raises, so the lines after this check run with a complete tree. The reason in
  // m_load_error goes into the message.
  if (LoadFile(path, from_resource) != D3D_OK)
    directx.MakeContentError(
        dxerrNone, "TDirect3DxFile.Start - Failure " + m_xfile + ": " + m_load_error, E_FAIL_CODE);
  // Set ahead of the event, so a handler finds an active component with its tree in place.
  m_active = true;
  if (OnFileLoaded) OnFileLoaded(*this);
}

void TXDirect3DxFile::Stop() {
  // Node pointers obtained from Root or FindFrame are dead after this. Placed models that share
  // the geometry keep it alive through their own pointer. m_framework stays set, which the log
  // call below needs.
  m_root.reset();
  m_geometry.reset();
  m_active = false;
  Log("TDirect3DxFile.Stopped");
}

// A file that does not read as a whole is a failed load: no tree is kept
// from it.
HRESULT TXDirect3DxFile::LoadFile(const std::string& path, bool from_resource) {
  m_root.reset();
  m_geometry.reset();
  m_load_error.clear();
  if (from_resource) {
    m_load_error = "the program holds no model resources";
    return E_FAIL_CODE;
  }
  // The document lives for this call. LoadDocument clears m_document before it returns, so the
  // member does not outlive what it points to.
  TXFile_Document document;
  if (!document.Load(Game_Files::Real_Path(path), m_load_error)) {
    Log_Error("TDirect3DxFile.LoadFile: " + path + ": " + m_load_error);
    return E_FAIL_CODE;
  }
  return LoadDocument(document);
}

HRESULT TXDirect3DxFile::LoadDocument(const TXFile_Document& document) {
  m_document = &document;
  m_root = std::make_unique<TCD3DFileObject>(m_framework, TCD3DFileObject::Root_Name);
  for (const auto& object : document.Objects()) {
    // Top-level objects of other types are passed over here, but a material among them is still
    // reached when a mesh's list refers to it.
    if (object->Type == "Frame") {
      ParseFrame(*object, *m_root);
    } else if (object->Type == "Mesh") {
      ParseMesh(*object, *m_root);
    }
  }
  m_document = nullptr;
  m_geometry = TXFile_Geometry::From_Document(document);
  return D3D_OK;
}

bool TXDirect3DxFile::Read_Name(const TXFile_Data_Object& object, std::string& name) const {
  // A name of exactly Max_Name_Length characters passes, and so does an empty one. A refused frame
  // takes its whole subtree with it, since ParseFrame returns before it looks at the children.
  if (object.Name.size() > std::size_t{TCD3DFileObject::Max_Name_Length}) {
    Log_Error("TDirect3DxFile: the name at line " + std::to_string(object.Line) +
              " is longer than 79 characters; the " + object.Type + " is left out");
    return false;
  }
  name = object.Name;
  return true;
}

HRESULT TXDirect3DxFile::ParseFrame(const TXFile_Data_Object& object, TCD3DFileObject& parent) {
  std::string name;
  if (!Read_Name(object, name)) return E_FAIL_CODE;
  Log("TDirect3DxFile.ParseFrame: " + name);
  D3DMATRIX matrix;
  if (!XFile_Frame_Matrix_Of(object, matrix)) {
    Log_Error("TDirect3DxFile.ParseFrame: " + name + ": the matrix cannot be read");
    return E_FAIL_CODE;
  }
  auto node = std::make_unique<TCD3DFileObject>(m_framework, name);
  node->SetMatrix(matrix);
  // One level of recursion per nested frame; nodes keep the file's order. An entry without an
  // object of its own is skipped here, while ParseMaterialList resolves it.
  for (const TXFile_Child& child : object.Children) {
    if (!child.Object) continue;
    const TXFile_Data_Object& c = *child.Object;
    if (c.Type == "Frame") {
      ParseFrame(c, *node);
    } else if (c.Type == "Mesh") {
      ParseMesh(c, *node);
    }
  }
  parent.AddChild(std::move(node));
  return D3D_OK;
}

HRESULT TXDirect3DxFile::ParseMesh(const TXFile_Data_Object& object, TCD3DFileObject& parent) {
  std::string name;
  if (!Read_Name(object, name)) return E_FAIL_CODE;
  Log("TDirect3DxFile.ParseMesh: " + name);
  TXFile_Mesh_Data mesh;
  std::string why;
  if (!XFile_Read_Mesh(object, mesh, why)) {
    Log_Error("TDirect3DxFile.ParseMesh: " + name + " (line " + std::to_string(object.Line) +
              "): " + why + "; the mesh is left out");
    return E_FAIL_CODE;
  }
  auto node = std::make_unique<TCD3DFileObject>(m_framework, name);
  // Sizes the index array that AddFace fills, so it comes before the faces. ComputeNormals
  // averages over the triangles and therefore has to follow them.
  node->SetMeshGeometry(mesh.Positions, mesh.Face_Count, mesh.Faces);
  if (mesh.Material_List) {
    Assign_Material_List(mesh, *node);
    ParseMaterialList(*mesh.Material_List, *node);
  } else {
    node->AddFace(0, mesh.Faces, mesh.Face_Count);
  }
  if (mesh.Has_Normals) {
    node->SetNormals(mesh.Normals);
  } else {
    node->ComputeNormals();
  }
  node->SetTextureCoords(mesh.Texture_Coords);
  parent.AddChild(std::move(node));
  return D3D_OK;
}

// The material numbers of the faces: each material's faces become one
// consecutive index range, in material order. One material, or a list
// whose length is not the face count, puts every face in material 0.
void TXDirect3DxFile::Assign_Material_List(const TXFile_Mesh_Data& mesh, TCD3DFileObject& node) {
  const std::span<const std::uint32_t> faces = mesh.Faces;
  const std::uint32_t face_count = mesh.Face_Count;
  if (mesh.Material_Count == 1 || mesh.Face_Materials.size() != face_count) {
    node.AddFace(0, faces, face_count);
    return;
  }
  // Face records differ in length, so their starts are gathered once. A triangle 3,0,1,2 followed
  // by a quad 4,0,2,3,5 gives starts 0 and 4. This relies on the list holding face_count whole
  // records.
  std::vector<std::size_t> starts(face_count);
  for (std::size_t f = 0, at = 0; f < face_count; ++f) {
    starts[f] = at;
    at += std::size_t{faces[at]} + 1;
  }
  // Going through the materials in rising order keeps their ranges consecutive: with face
  // materials 1, 0, 1, face 1 is added first, then faces 0 and 2. A face whose number is not below
  // this bound gets no triangles.
  const std::uint32_t used =
      std::min<std::uint32_t>(mesh.Material_Count, TCD3DFileObject::Max_Materials);
  for (std::uint32_t m = 0; m < used; ++m)
    for (std::uint32_t f = 0; f < face_count; ++f)
      if (mesh.Face_Materials[f] == m)
        node.AddFace(static_cast<int>(m), faces.subspan(starts[f]), 1);
}

HRESULT TXDirect3DxFile::ParseMaterialList(const TXFile_Data_Object& object,
                                           TCD3DFileObject& node) {
  int number = 0;
  for (const TXFile_Child& child : object.Children) {
    const TXFile_Data_Object* material =
        m_document ? m_document->Resolve(child) : child.Object.get();
    if (!material || material->Type != "Material") continue;
    // The number moves on even when ParseMaterial fails, so later materials still match the
    // numbers in the faces: if the second of three is unreadable, the third is still number 2.
    ParseMaterial(*material, node, number++);
  }
  return D3D_OK;
}

HRESULT TXDirect3DxFile::ParseMaterial(const TXFile_Data_Object& object, TCD3DFileObject& node,
                                       int number) {
  if (object.Values.size() < Xf_Material_Values) return E_FAIL_CODE;
  TXFile_Value_Reader reader(object);
  std::array<float, Xf_Material_Values> v{};
  for (float& f : v)
    if (!reader.Float(f)) return E_FAIL_CODE;
  D3DMATERIAL7 material;
  material.diffuse = {v[0], v[1], v[2], v[3]};
  // Copied before the override below, so the ambient colour stays the file's own even when the
  // diffuse turns white.
  material.ambient = material.diffuse;
  material.power = v[4];
  material.specular = {v[5], v[6], v[7], 0};
  material.emissive = {v[8], v[9], v[10], 0};
  // The override also sets the diffuse alpha to 1, so this material does not mark its node
  // transparent.
  if (override_material_settings) {
    material.diffuse = {1, 1, 1, 1};
    material.power = 1;
  }
  std::string texture;
  // Just the first child is considered, whether it is written in place or referred to.
  if (!object.Children.empty()) {
    const TXFile_Child& first = object.Children.front();
    const TXFile_Data_Object* name = m_document ? m_document->Resolve(first) : first.Object.get();
    if (name && name->Type == "TextureFilename") {
      TXFile_Value_Reader text(*name);
      text.Text(texture);
    }
  }
  if (!texture.empty()) {
    if (AutoLoadResources) {
      // The replacement applies where the material itself names a texture. The event and the node
      // then get the new name as well.
      if (!override_texture_filename.empty()) texture = override_texture_filename;
      Load_Texture_Surface(texture);
    }
    if (OnTextureFilename) OnTextureFilename(*this, texture);
  }
  // Surface 0 makes Set_Group_Texture look the surface up by this name at draw time; the number
  // from Load_Texture_Surface is not kept.
  node.SetMaterial(number, material, 0, texture);
  return D3D_OK;
}

// A texture the material names, made as a framework surface of the file's
// size; a picture that cannot be had is logged and the model reads on.
int TXDirect3DxFile::Load_Texture_Surface(const std::string& file_name) {
  if (!m_framework) return 0;
  // Content errors alone are caught here; another kind of exception passes through and ends the
  // load.
  try {
    return m_framework->CreateNewSurface(file_name, 0, 0, 0, 0, 0, 0, dxmtAuto, sdFromFile,
                                         dxstTexture, 0, 0, false);
  } catch (const EDirectXContentError& error) {
    Log_Error("TDirect3DxFile: texture " + file_name + " not loaded: " + error.what());
    return 0;
  }
}
