// The model cache: slots with user counts, the model's size and surface
// points, its drawing with a placed model's light and texture settings, and
// the texture numbers handed to its materials.
#include "media/XFile_List.h"

#include <algorithm>
#include <cmath>

#include "core/GameStringUtilities.h"
#include "core/Global_Random.h"
#include "core/MachineOptions.h"
#include "core/Path_Settings.h"
#include "media/Display_Object.h"
#include "media/Texture_List.h"
#include "media/XDX_D3DHelpers.h"

std::unique_ptr<TXFile_List> Model_Cache;

// A second call builds the new cache before the old one is destroyed; slot numbers from the old
// cache do not carry over.
void Create_Model_Cache(TXDirectX& framework, TXOwner_Form& main_form, TModel_Point_Light* light) {
  Model_Cache = std::make_unique<TXFile_List>(framework, main_form, light);
}

// The cache lets go of its models whatever user counts remain, so pointers obtained from Get_XFile
// must not be used afterwards.
void Free_Model_Cache() {
  Model_Cache.reset();
}

namespace {

// Material groups of every node in tree order.
template <typename Visit>
void Model_Cache_Each_Material(TCD3DFileObject* node, const Visit& visit) {
  // Siblings are walked by the loop and children by recursion, a node's own materials coming
  // before those of its children.
  for (; node; node = node->NextSibling()) {
    for (int m = 0; m < node->MaterialCount(); ++m) visit(*node, m);
    Model_Cache_Each_Material(node->FirstChild(), visit);
  }
}

// The position (from 0) of the path in the list, letter case ignored; -1 for none.
int Model_Cache_Path_Index(const std::vector<std::string>& paths, const std::string& path) {
  // The first match wins. When several materials name the same texture, its path is in the list
  // more than once and all of them use the word of the first position.
  for (std::size_t i = 0; i < paths.size(); ++i)
    if (Compare_Text_No_Case(paths[i], path) == 0) return static_cast<int>(i);
  return -1;
}

// Word p + 1 for path position p; 0 when the words are fewer.
int Model_Cache_Word(const TWordList& words, int position) {
  return position >= 0 && position < words.Count() ? words.Get_Item(position + 1) : 0;
}

// D3DRGB of percentages 0..100 (higher ones count as 100).
std::uint32_t Model_Cache_Percent_Colour(std::uint32_t colour) {
  // Each percentage is scaled to 0..255 and cut to a whole number: 50 gives 127.5 and so 127. The
  // colour 0x00643200 (100, 50, 0) becomes 0xFFFF7F00.
  const auto part = [&](int shift) {
    const std::uint32_t percent = std::min<std::uint32_t>((colour >> shift) & 0xFFu, 100);
    return static_cast<std::uint32_t>(percent / 100.0 * 255.0) << shift;
  };
  return 0xFF000000u | part(16) | part(8) | part(0);
}

}  // namespace

// Element 0 of the three parallel lists is a placeholder, so slots count from 1.
TXFile_List::TXFile_List(TXDirectX& framework, TXOwner_Form& main_form, TModel_Point_Light* light)
    : m_framework(framework),
      m_main_form(main_form),
      m_light(light),
      m_models(1),
      m_names(1),
      m_reference_counts(1, 0) {}

TXFile_List::~TXFile_List() = default;

// A slot that is not valid gives the static empty text, so the reference has something to refer
// to. For a valid slot it points into m_names: copy it before loading or releasing models.
const std::string& TXFile_List::Name(int slot) const {
  static const std::string none;
  return Valid(slot) ? m_names[static_cast<std::size_t>(slot)] : none;
}

int TXFile_List::Reference_Count(int slot) const {
  return Valid(slot) ? m_reference_counts[static_cast<std::size_t>(slot)] : 0;
}

// Emptied slots are used before the list grows: with slots 1 and 3 taken and 2 empty the answer is
// 2. A released number can therefore name a different model later.
int TXFile_List::Free_Slot() const {
  for (int slot = 1; slot <= Count(); ++slot)
    if (!m_models[static_cast<std::size_t>(slot)]) return slot;
  return Count() + 1;
}

// The slot is taken only once the model has started, so a model that
// cannot be loaded leaves nothing behind.
int TXFile_List::Load_Model(const std::string& path) {
  // A model already held gains a user instead of being loaded again. Paths are compared as text
  // without letter case, so two different spellings of one file's path take two slots.
  for (int slot = 1; slot <= Count(); ++slot) {
    if (m_models[static_cast<std::size_t>(slot)] &&
        Compare_Text_No_Case(m_names[static_cast<std::size_t>(slot)], path) == 0) {
      ++m_reference_counts[static_cast<std::size_t>(slot)];
      return slot;
    }
  }
  auto model = std::make_unique<TXDirect3DxFile>(m_main_form, "XFile_List");
  model->SetXFile(path);
  // Set before Start so that it holds while the model loads; the materials get their texture
  // numbers through Assign_Textures.
  model->AutoLoadResources = false;
  model->Start(m_framework);
  const int slot = Free_Slot();
  // The three lists grow together to keep one slot number good for all. Slot 4 needs 5 elements,
  // the placeholder included.
  if (slot > Count()) {
    m_models.resize(static_cast<std::size_t>(slot) + 1);
    m_names.resize(static_cast<std::size_t>(slot) + 1);
    m_reference_counts.resize(static_cast<std::size_t>(slot) + 1, 0);
  }
  const auto s = static_cast<std::size_t>(slot);
  m_models[s] = std::move(model);
  m_names[s] = path;
  m_reference_counts[s] = 1;
  return slot;
}

// Each successful Load_Model needs one release. The last one destroys the model and leaves the
// slot empty for Free_Slot; the lists do not shrink, so other slots keep their numbers. An empty
// slot has count 0, and releasing it again does nothing.
void TXFile_List::Release_Model(int slot) {
  if (!Valid(slot) || m_reference_counts[static_cast<std::size_t>(slot)] < 1) return;
  const auto s = static_cast<std::size_t>(slot);
  if (--m_reference_counts[s] > 0) return;
  m_models[s].reset();
  m_names[s].clear();
}

TXDirect3DxFile* TXFile_List::Get_XFile(int slot) const {
  return Valid(slot) ? m_models[static_cast<std::size_t>(slot)].get() : nullptr;
}

// The methods that use Root() take their model from here and not from Get_XFile, because they
// dereference it without a test of their own.
TXDirect3DxFile* TXFile_List::Model_With_Tree(int slot) const {
  TXDirect3DxFile* model = Get_XFile(slot);
  return model && model->FindFrame("") ? model : nullptr;
}

// The separator is kept so that a file name can be appended directly: "Data\Ships\A.x" gives
// "data\ships\". A path without a folder gives an empty text.
std::string TXFile_List::Get_Model_Folder(int slot) const {
  const std::string& path = Name(slot);
  const std::size_t cut = path.find_last_of("\\/");
  return cut == std::string::npos ? std::string() : Lower_Case_Text(path.substr(0, cut + 1));
}

// A slot without a usable model gives the identity, so the result can be multiplied without a
// test.
void TXFile_List::Get_Base_Matrix(int slot, D3DMATRIX& matrix) const {
  const TXDirect3DxFile* model = Model_With_Tree(slot);
  matrix = model ? model->Root()->Matrix() : Identity_Matrix();
}

// Without a model or its geometry the corners and the radius keep the caller's values.
void TXFile_List::Get_Bounds(int slot, D3DVECTOR& min_corner, const D3DVECTOR& scale, float& radius,
                             D3DVECTOR& max_corner) {
  const TXDirect3DxFile* model = Model_With_Tree(slot);
  if (!model || !model->Geometry()) return;
  model->Geometry()->Measure(model->Root()->Matrix(), scale, min_corner, radius, max_corner);
}

// The first choice that applies wins: a brightness colour, then bright, black, white, and
// otherwise half ambient light. `light_was_on` is written only in the colour case, the one that
// switches the point light off.
void TXFile_List::Set_Draw_Light(bool bright, bool black, bool white,
                                 std::uint32_t brightness_colour, bool& light_was_on) {
  if (brightness_colour != 0) {
    std::uint32_t ambient = Model_Cache_Percent_Colour(brightness_colour);
    if (Machine_Options) ambient = Machine_Options->Apply_Brightness(ambient);
    Display_Object->Set_Ambient_Light(ambient);
    if (m_light) {
      light_was_on = m_light->Is_Light_On();
      m_light->Set_Light_On(false);
    }
  } else if (bright) {
    Display_Object->Set_Ambient_060();
  } else if (black) {
    Display_Object->Set_Ambient_Black();
  } else if (white) {
    Display_Object->Set_Ambient_White();
  } else {
    Display_Object->Set_Ambient_Half();
  }
}

// One loaded model serves all its placements, so each drawing puts its own matrix on the root for
// the time of the render. `world` replaces the root's matrix and is not multiplied with it; a
// caller who wants the file's own transform included must combine it beforehand, for example from
// Get_Base_Matrix.
void TXFile_List::Draw_Model(int slot, const D3DMATRIX& world, bool z_write, int blend_mode,
                             int transparent_texture, int override_texture, bool white, bool black,
                             bool bright, std::uint32_t brightness_colour) {
  TXDirect3DxFile* model = Model_With_Tree(slot);
  if (!model) return;
  TCD3DFileObject& root = *model->Root();
  // Get_Bounds, Get_Base_Matrix and Find_Vertex_Near read the root's matrix, so it has to be put
  // back after drawing or they would work from the last placement.
  const D3DMATRIX saved = root.Matrix();
  root.SetMatrix(world);
  bool light_was_on = false;
  if (Display_Object) {
    Display_Object->Restore_Model_Render_States();
    Set_Draw_Light(bright, black, white, brightness_colour, light_was_on);
  }
  // For the texture numbers and the blend mode, 0 means no request and leaves the model's present
  // setting alone.
  if (override_texture > 0) model->SetFrameTexture(&root, override_texture);
  if (blend_mode > 0) model->SetBlendMode(blend_mode);
  if (transparent_texture > 0) {
    model->SetTransparentTexture(transparent_texture);
    model->MarkAllTransparent(&root);
  }
  if (!z_write && Display_Object) Display_Object->Set_Z_Write_Enable(false);
  model->Render();
  // The reload follows the render, so new texture numbers show from the next drawing on. Clearing
  // the request keeps it from being repeated at each draw.
  if (model->ReloadTexture()) {
    Reload_Model_Textures(slot);
    model->ClearReload();
  }
  // The same test as the first branch of Set_Draw_Light: only then was the point light switched
  // off, so only then is its former state given back.
  if (brightness_colour != 0 && Display_Object) {
    if (m_light) m_light->Set_Light_On(light_was_on);
    Display_Object->Set_Ambient_Half();
  }
  root.SetMatrix(saved);
}

// `found` is read as well as written: once it is true the call does nothing, so a caller can try
// several models in turn and keep the first hit. The root's matrix is applied before the given
// one.
void TXFile_List::Find_Vertex_Near(int slot, const D3DMATRIX& matrix, D3DVECTOR& out, bool& found,
                                   float distance, const D3DVECTOR& point) const {
  const TXDirect3DxFile* model = Model_With_Tree(slot);
  if (!model || !model->Geometry() || found) return;
  found = model->Geometry()->Find_Vertex_Near(Multiply_Matrices(model->Root()->Matrix(), matrix),
                                              point, distance, out);
}

// The default is stored first, so `out` has a value on every path. Vertices are numbered from 1,
// and the count test avoids a random range of 1 to 0.
void TXFile_List::Random_Vertex(int slot, const D3DVECTOR& default_point, D3DVECTOR& out) const {
  out = default_point;
  const TXDirect3DxFile* model = Model_With_Tree(slot);
  if (!model || !model->Geometry() || model->Geometry()->Vertex_Count() < 1) return;
  model->Geometry()->Vertex(Random_Integer(1, model->Geometry()->Vertex_Count()), out);
}

// Get_Texture_Files and Assign_Textures both build their paths here, which is what lets a
// material's texture be found again in the list.
std::string TXFile_List::Game_Type_Path(int slot, const std::string& name) const {
  const std::string path = Get_Model_Folder(slot) + name;
  return Path_Settings ? Path_Settings->Prefer_Game_Type_File(path) : path;
}

// Paths are appended, not replaced, so one list can gather several models. The 0 added for each
// path keeps words and paths in step, and repeated textures stay in the list.
void TXFile_List::Get_Texture_Files(int slot, std::vector<std::string>& paths,
                                    TWordList& words) const {
  const TXDirect3DxFile* model = Model_With_Tree(slot);
  if (!model) return;
  Model_Cache_Each_Material(model->Root(), [&](TCD3DFileObject& node, int m) {
    const std::string& name = node.Material(m).TextureFilename;
    if (name.empty()) return;
    paths.push_back(Game_Type_Path(slot, name));
    words.Add(0);
  });
}

// `words` and `paths` run in parallel: the path at position 2 takes its texture number from word
// 3. The transparent texture is set first, then each material, then the case of a single texture.
void TXFile_List::Assign_Textures(int slot, const std::string& transparent_name,
                                  const TWordList& words, const std::vector<std::string>& paths) {
  TXDirect3DxFile* model = Model_With_Tree(slot);
  if (!model) return;
  TCD3DFileObject* root = model->Root();
  if (!transparent_name.empty()) {
    const int p =
        Model_Cache_Path_Index(paths, Lower_Case_Text(Game_Type_Path(slot, transparent_name)));
    if (p >= 0) {
      model->SetTransparentTexture(Model_Cache_Word(words, p));
      model->MarkTransparentTexture(root, transparent_name);
    }
  }
  Model_Cache_Each_Material(root, [&](TCD3DFileObject& node, int m) {
    const TMeshMaterialData& group = node.Material(m);
    if (group.TextureFilename.empty()) return;
    const int p = Model_Cache_Path_Index(paths, Game_Type_Path(slot, group.TextureFilename));
    // A texture missing from the list keeps its present number, so a partial list changes only the
    // materials it names.
    if (p < 0) return;
    // Copied so that the arguments do not refer to the very group that SetMaterial changes.
    const TMeshMaterialData copy = group;
    node.SetMaterial(m, copy.Material, Model_Cache_Word(words, p), copy.TextureFilename);
  });
  std::string last;
  int count = 0;
  model->CountTextureNames(root, last, count);
  // A count of exactly 1 puts that texture's number on the tree from the root; any other count
  // leaves the numbers set per material.
  if (count != 1) return;
  const int p = Model_Cache_Path_Index(paths, Lower_Case_Text(Game_Type_Path(slot, last)));
  if (p >= 0) model->SetFrameTexture(root, Model_Cache_Word(words, p));
}

void TXFile_List::Reload_Model_Textures(int slot) {
  std::vector<std::string> paths;
  TWordList words;
  Get_Texture_Files(slot, paths, words);
  if (paths.empty()) return;
  // A handler takes the reload over completely: it receives the paths, and neither the texture
  // cache nor Assign_Textures is called here.
  if (On_Reload_Textures) {
    On_Reload_Textures(paths);
    return;
  }
  if (!Texture_Cache) return;
  TWordList numbers;
  Texture_Cache->Reload_Named_Textures(paths, numbers);
  // The empty name skips the transparent step, so the reload renews the numbers of the materials
  // without choosing a transparent texture again.
  Assign_Textures(slot, "", numbers, paths);
}
