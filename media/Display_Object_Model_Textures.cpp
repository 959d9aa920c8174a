// The drawing helper's model textures: the texture files the models of the
// system view's draw objects and of the combat pieces name, loaded into the
// texture cache under their group, and the surface numbers given back to
// the models.
#include <vector>

#include "core/GameStringUtilities.h"
#include "core/Scene_Object.h"
#include "media/Display_Object.h"
#include "media/Texture_List.h"

namespace {

constexpr std::uint8_t Model_Textures_Draw_Object_Group = 3;
constexpr std::uint8_t Model_Textures_Combat_Piece_Group = 4;

// The surface number of one texture file: 0 for an empty name, without the
// cache or for a file that cannot be loaded.
std::uint16_t Model_Textures_Number(const std::string& name, int kind, std::uint8_t group) {
  const std::string path = Lower_Case_Text(name);
  if (path.empty() || !Texture_Cache) return 0;
  const int slot = Texture_Cache->Load_Texture(path, group, kind);
  return static_cast<std::uint16_t>(Texture_Cache->Get_Surface_Index(slot));
}

// Collects the objects' texture names and kinds, loads each into the
// group, and gives every object the names with their numbers.
void Model_Textures_Load(const std::vector<TScene_Object*>& objects, std::uint8_t group) {
  std::vector<std::string> names;
  TWordList kinds;
  for (const TScene_Object* object : objects) object->Collect_Texture_Names(names, kinds);
  TWordList numbers;
  for (std::size_t j = 0; j < names.size(); ++j) {
    const auto item = static_cast<std::int32_t>(j) + 1;
    const int kind = item <= kinds.Count() ? kinds.Get_Item(item) : TTexture_List::Kind_Plain;
    numbers.Add(Model_Textures_Number(names[j], kind, group));
  }
  for (TScene_Object* object : objects) object->Assign_Textures(names, numbers);
}

std::vector<TScene_Object*> Model_Textures_All_Of(const TScene_Object_List& list) {
  std::vector<TScene_Object*> objects;
  for (std::int32_t i = 1; i <= list.Scene_Count(); ++i)
    if (TScene_Object* object = list.Get_Scene_Object(i)) objects.push_back(object);
  return objects;
}

void Model_Textures_Load_One(TScene_Object* object, std::uint8_t group) {
  if (object) Model_Textures_Load({object}, group);
}

}  // namespace

void TDisplay_Object::Load_Draw_Object_Textures() {
  if (System_View_Scene_Objects)
    Model_Textures_Load(Model_Textures_All_Of(*System_View_Scene_Objects),
                        Model_Textures_Draw_Object_Group);
}

void TDisplay_Object::Reload_Draw_Object_Textures(std::int32_t space_object_id,
                                                  std::int32_t draw_object_id) {
  const TScene_Object_List* list = System_View_Scene_Objects;
  if (!list) return;
  Model_Textures_Load_One(draw_object_id > 0
                              ? list->Find_Scene_Object(draw_object_id)
                              : list->Find_Scene_Object_Of_Space_Object(space_object_id),
                          Model_Textures_Draw_Object_Group);
}

void TDisplay_Object::Load_Combat_Piece_Textures() {
  if (Combat_Scene_Objects)
    Model_Textures_Load(Model_Textures_All_Of(*Combat_Scene_Objects),
                        Model_Textures_Combat_Piece_Group);
}

void TDisplay_Object::Load_Combat_Piece_Textures_Of(std::int32_t piece_id) {
  if (Combat_Scene_Objects)
    Model_Textures_Load_One(Combat_Scene_Objects->Find_Scene_Object(piece_id),
                            Model_Textures_Combat_Piece_Group);
}
