// The game's model cache: every .x model loaded once per file with a count
// of its users, drawn at a world matrix with a placed model's lighting and
// texture settings, measured, searched for surface points, and given the
// texture numbers the texture cache made for its materials.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Lists_WordList.h"
#include "media/XDX_Direct3DxFile.h"

// The main form's point light, which a model drawn in a brightness colour
// switches off for the draw.
class TModel_Point_Light {
 public:
  virtual ~TModel_Point_Light() = default;
  virtual bool Is_Light_On() const = 0;
  virtual void Set_Light_On(bool on) = 0;
};

class TXFile_List {
 public:
  // The drawing helper's texture reload: recreates the textures of the
  // paths and lets every draw object assign its textures again.
  using TReload_Textures = std::function<void(const std::vector<std::string>& paths)>;

  // `main_form` owns the model components; `light` may be null.
  TXFile_List(TXDirectX& framework, TXOwner_Form& main_form, TModel_Point_Light* light = nullptr);
  ~TXFile_List();
  TXFile_List(const TXFile_List&) = delete;
  TXFile_List& operator=(const TXFile_List&) = delete;

  // The slot (from 1) of the model of that path (letter case ignored), its
  // user count one higher. A new model that cannot be found or read takes
  // no slot: the framework's content error reaches the caller.
  int Load_Model(const std::string& path);
  // One user fewer; the model is freed with its last user. Slots outside
  // 1..count and free slots are ignored.
  void Release_Model(int slot);
  // The slot's model; null for a free slot or one outside 1..count.
  TXDirect3DxFile* Get_XFile(int slot) const;
  // The folder of the slot's path in lower case with its last backslash;
  // empty outside 1..count.
  std::string Get_Model_Folder(int slot) const;
  // The model's root frame matrix; identity without a model or tree.
  void Get_Base_Matrix(int slot, D3DMATRIX& matrix) const;
  // Widens min and max (from what the caller holds) by every vertex at the
  // scale and gives the radius; a scale with no component above 0 measures
  // unscaled. Nothing without a model or tree.
  void Get_Bounds(int slot, D3DVECTOR& min_corner, const D3DVECTOR& scale, float& radius,
                  D3DVECTOR& max_corner);
  // Draws the model once at the world matrix.
  void Draw_Model(int slot, const D3DMATRIX& world, bool z_write, int blend_mode,
                  int transparent_texture, int override_texture, bool white, bool black,
                  bool bright, std::uint32_t brightness_colour);
  // The first vertex (in walk order, moved by the matrix) within the
  // distance of the point, while found is false.
  void Find_Vertex_Near(int slot, const D3DMATRIX& matrix, D3DVECTOR& out, bool& found,
                        float distance, const D3DVECTOR& point) const;
  // A vertex drawn with the game's generator; the default without one.
  void Random_Vertex(int slot, const D3DVECTOR& default_point, D3DVECTOR& out) const;
  // Appends the game-type path of every material's texture and a 0 for each.
  void Get_Texture_Files(int slot, std::vector<std::string>& paths, TWordList& words) const;
  // Gives the materials the surface numbers: words (from 1) at the
  // positions (from 0) of their paths.
  void Assign_Textures(int slot, const std::string& transparent_name, const TWordList& words,
                       const std::vector<std::string>& paths);
  // Hands the model's texture paths to the texture reload.
  void Reload_Model_Textures(int slot);

  int Count() const { return static_cast<int>(m_models.size()) - 1; }
  const std::string& Name(int slot) const;
  int Reference_Count(int slot) const;

  // Set by the drawing helper; without it a reload recreates the textures
  // in the texture cache and assigns them to this model alone.
  TReload_Textures On_Reload_Textures;

 private:
  bool Valid(int slot) const { return slot >= 1 && slot <= Count(); }
  TXDirect3DxFile* Model_With_Tree(int slot) const;
  int Free_Slot() const;
  std::string Game_Type_Path(int slot, const std::string& name) const;
  void Set_Draw_Light(bool bright, bool black, bool white, std::uint32_t brightness_colour,
                      bool& light_was_on);

  TXDirectX& m_framework;
  TXOwner_Form& m_main_form;
  TModel_Point_Light* m_light;
  std::vector<std::unique_ptr<TXDirect3DxFile>> m_models;  // slot 0 is never used
  std::vector<std::string> m_names;
  std::vector<std::int32_t> m_reference_counts;
};

// The one model cache of the game, made with the other display managers
// once DirectX has started and freed with them at shut-down.
extern std::unique_ptr<TXFile_List> Model_Cache;
void Create_Model_Cache(TXDirectX& framework, TXOwner_Form& main_form,
                        TModel_Point_Light* light = nullptr);
void Free_Model_Cache();
