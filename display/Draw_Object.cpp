// The draw object's placed models: adding one with its offset and reach,
// reading them back, and their texture names and numbers.
#include "display/Draw_Object.h"

#include <algorithm>
#include <cmath>

#include "gamedata/Datafile_BitmapEffects.h"
#include "media/XFile_Object.h"

// Keeps the models placed on a draw object and the sphere that encloses them. Each added model is
// stored relative to the object's position at that moment and can only widen the reach; texture
// names are then gathered from all models and the surface numbers handed back the same way.
TDraw_Object::TDraw_Object(TXDirectX* directx, TDraw_Object_List* owning_list,
                           TXOwner_Form* main_form)
    : DirectX(directx), Main_Form(main_form), Owning_List(owning_list) {}

TDraw_Object::~TDraw_Object() = default;

void TDraw_Object::Add_Model(std::unique_ptr<TXFile_Object> model, float size_override) {
  const D3DVECTOR offset{model->f_position.x - Position.x, model->f_position.y - Position.y,
                         model->f_position.z - Position.z};
  // A model at offset (3, 4, 0) with radius 2 and no override reaches 5 + 2 = 7.
  const float length = std::sqrt(offset.x * offset.x + offset.y * offset.y + offset.z * offset.z);
  const float reach = length + (size_override > 0 ? size_override : model->f_radius);
  Extent = std::max(Extent, reach);
  // Radius also serves as the picking sphere, so it may exceed Extent but is never left below it
  // here.
  Radius = std::max(Radius, Extent);
  // The three vectors grow together, so one index finds a model, its offset and its part count.
  Models.push_back(std::move(model));
  Model_Offsets.push_back(offset);
  Model_Part_Counts.push_back(0);
}

void TDraw_Object::Take_Model(std::unique_ptr<TXFile_Object> model) {
  Add_Model(std::move(model), 0);
}

void TDraw_Object::Set_Display_Kind(std::uint8_t kind, const std::string& name) {
  Draw_Kind = 4;
  Particle_Kind = kind;
  Name = name;
  // An empty name skips the look-up and leaves effect 0.
  Particle_Effect = static_cast<std::int16_t>(name.empty() ? 0 : Find_Bitmap_Effect(name));
}

TXFile_Object* TDraw_Object::Get_Model(std::int32_t number) const {
  // Numbers start at 1, so 0 gives null.
  return number >= 1 && number <= Get_Model_Count() ? Models[std::size_t(number) - 1].get()
                                                    : nullptr;
}

void TDraw_Object::Collect_Texture_Names(std::vector<std::string>& names, TWordList& kinds) const {
  for (const auto& model : Models) model->Collect_Texture_Names(names, kinds);
}

void TDraw_Object::Assign_Textures(const std::vector<std::string>& names,
                                   const TWordList& numbers) {
  for (const auto& model : Models) model->Assign_Textures(names, numbers);
}

double TDraw_Object::Distance_To_Camera(const TScene_Point& eye) const {
  const double dx = double(Position.x) - eye.X, dy = double(Position.y) - eye.Y,
               dz = double(Position.z) - eye.Z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}
