// The placed model itself: its shared model taken from the model cache, its
// world and point matrices built step by step, its drawing, the texture
// names it needs and the surface numbers it is given, and its surface points.
#include "media/XFile_Object.h"

#include "core/GameStringUtilities.h"
#include "core/Global_Random.h"
#include "media/Display_Object.h"
#include "media/XDX_D3DHelpers.h"
#include "media/XFile_List.h"
#include "xfile_model/XFile_Geometry.h"

namespace {

// The surface number (words from 1) at the position (from 0) of the name in
// the paths, letter case ignored; -1 when the name is not there.
std::int32_t Placed_Surface_Number(const std::vector<std::string>& paths, const TWordList& numbers,
                                   const std::string& name) {
  if (name.empty()) return -1;
  const std::string wanted = Lower_Case_Text(name);
  for (std::size_t p = 0; p < paths.size(); ++p) {
    if (Compare_Text_No_Case(paths[p], wanted) != 0) continue;
    const auto item = static_cast<std::int32_t>(p) + 1;
    return item <= numbers.Count() ? numbers.Get_Item(item) : -1;
  }
  return -1;
}

}  // namespace

TXFile_Object::TXFile_Object(TXDirectX* framework, TXOwner_Form* main_form, void* owner)
    : f_framework(framework), f_main_form(main_form), f_owner(owner) {}

TXFile_Object::~TXFile_Object() {
  if (f_model_slot > 0 && Model_Cache) Model_Cache->Release_Model(f_model_slot);
}

void TXFile_Object::Set_Model(TXDirectX* framework, TXOwner_Form* main_form,
                              const std::string& model_file,
                              const std::string& override_texture_name,
                              const std::string& transparent_texture_name, std::int32_t,
                              bool load_now, const std::string& picture_name_1,
                              const std::string& picture_name_2) {
  if (Trim_Text(model_file).empty()) return;
  f_framework = framework;
  f_main_form = main_form;
  f_model_file = model_file;
  f_override_texture_name = override_texture_name;
  f_transparent_texture_name = transparent_texture_name;
  f_picture_name_1 = picture_name_1;
  f_picture_name_2 = picture_name_2;
  if (!load_now || !Model_Cache) return;
  f_model_slot = Model_Cache->Load_Model(model_file);
  if (const TXDirect3DxFile* model = Model_Cache->Get_XFile(f_model_slot))
    Set_Geometry(model->Geometry());
  Model_Cache->Get_Bounds(f_model_slot, f_min_corner, f_scale, f_radius, f_max_corner);
}

// ---- Matrices ----

D3DMATRIX TXFile_Object::Base_Matrix() const {
  D3DMATRIX base = Identity_Matrix();
  if (f_model_slot > 0 && Model_Cache) Model_Cache->Get_Base_Matrix(f_model_slot, base);
  return base;
}

void TXFile_Object::Draw() {
  if (f_model_slot > 0 && Model_Cache)
    Model_Cache->Draw_Model(f_model_slot, f_model_matrix, f_z_write, f_blend_mode,
                            f_transparent_texture_number, f_override_texture_number, f_white,
                            f_black, f_bright, f_brightness_colour);
  if (Display_Object && Display_Object->f_show_model_axes) Draw_Axes();
}

// ---- Textures ----

void TXFile_Object::Collect_Texture_Names(std::vector<std::string>& paths, TWordList& kinds) const {
  constexpr std::uint16_t plain = 0, black_transparent = 1;
  if (!f_override_texture_name.empty()) {
    paths.push_back(f_override_texture_name);
    kinds.Add(plain);
    return;
  }
  if (!f_transparent_texture_name.empty()) {
    paths.push_back(f_transparent_texture_name);
    kinds.Add(black_transparent);
  }
  // The model's own files come with kind 0 (plain) each.
  if (f_model_slot > 0 && Model_Cache) Model_Cache->Get_Texture_Files(f_model_slot, paths, kinds);
}

void TXFile_Object::Assign_Textures(const std::vector<std::string>& paths,
                                    const TWordList& numbers) {
  if (const std::int32_t n = Placed_Surface_Number(paths, numbers, f_override_texture_name); n >= 0)
    f_override_texture_number = n;
  if (const std::int32_t n = Placed_Surface_Number(paths, numbers, f_transparent_texture_name);
      n >= 0)
    f_transparent_texture_number = n;
  if (f_model_slot > 0 && Model_Cache)
    Model_Cache->Assign_Textures(f_model_slot, f_transparent_texture_name, numbers, paths);
}

// ---- Surface points ----

bool TXFile_Object::Find_Surface_Point_Near(const D3DVECTOR& point, D3DVECTOR& surface_point,
                                            float a, float b) const {
  if (f_model_slot <= 0 || !Model_Cache) return false;
  bool found = false;
  Model_Cache->Find_Vertex_Near(f_model_slot, f_model_matrix, surface_point, found, a + b, point);
  return found;
}

// A vertex in the model's own coordinates, drawn for looks from the
// display's generator.
void TXFile_Object::Random_Surface_Point(D3DVECTOR& out) const {
  out = f_position;
  const TXFile_Geometry* shape = Geometry();
  if (!shape || shape->Vertex_Count() < 1) return;
  shape->Vertex(Display_Random_Integer(1, shape->Vertex_Count()), out);
}
