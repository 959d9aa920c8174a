// The drawing helper's restore after the device lost its surfaces: every
// picture made anew, the picture sets in use loaded again, and every model
// of the system view and of the combat given its new texture numbers; the
// reload of named model textures and of the empire and alliance pictures.
#include <array>

#include "core/Lists_WordList.h"
#include "core/Scene_Object.h"
#include "media/Display_Object.h"
#include "media/Texture_List.h"

namespace {

// The picture sets the restore loads again, in its order.
constexpr std::array<TDisplay_Object::TPicture_Set, 14> Restore_Set_Order{
    TDisplay_Object::TPicture_Set::Systems,
    TDisplay_Object::TPicture_Set::Planets,
    TDisplay_Object::TPicture_Set::Components,
    TDisplay_Object::TPicture_Set::Facilities,
    TDisplay_Object::TPicture_Set::Mounts,
    TDisplay_Object::TPicture_Set::Damage_Types,
    TDisplay_Object::TPicture_Set::Cultural_Ach,
    TDisplay_Object::TPicture_Set::Intel_Ach,
    TDisplay_Object::TPicture_Set::Tech_Areas,
    TDisplay_Object::TPicture_Set::Planet_Types,
    TDisplay_Object::TPicture_Set::Atmospheres,
    TDisplay_Object::TPicture_Set::Tab_Buttons,
    TDisplay_Object::TPicture_Set::Buttons_Long_Blue,
    TDisplay_Object::TPicture_Set::Buttons_Long_Blue2,
};

// Every object of the list takes the numbers of the named textures; with
// `reloaded` it is then told its textures came back.
void Restore_Assign_To(TScene_Object_List* list, const std::vector<std::string>& paths,
                       const TWordList& numbers, bool reloaded) {
  if (!list) return;
  for (std::int32_t i = 1; i <= list->Scene_Count(); ++i) {
    TScene_Object* object = list->Get_Scene_Object(i);
    if (!object) continue;
    object->Assign_Textures(paths, numbers);
    if (reloaded) object->After_Texture_Reload();
  }
}

}  // namespace

bool TDisplay_Object::Reload_All_Pictures() {
  Free_All_Bitmaps(true);
  bool result = Load_Basic_Bitmaps(true);
  if (result) result = Load_Galactic_News_Bitmap();
  if (result) result = Load_Empire_Bitmaps();
  if (result) result = Load_Alliance_Bitmaps();
  for (std::int32_t step = 1; step <= 3 && result; ++step)
    result = Load_Bitmap_For_Game(step, true);
  // A set in use has lost its sheet but kept its users: one user fewer and
  // one more loads the sheet again under its own file and name.
  for (TPicture_Set set : Restore_Set_Order) {
    if (!result) break;
    if (Picture_Set_Users(set) <= 0) continue;
    Free_Picture_Set(set);
    Load_Picture_Set(set);
    result = Picture_Set_Sheet(set) != nullptr;
  }
  std::vector<std::string> paths;
  TWordList numbers;
  if (Texture_Cache) Texture_Cache->List_Textures(paths, numbers);
  Restore_Assign_To(System_View_Scene_Objects, paths, numbers, false);
  Restore_Assign_To(Combat_Scene_Objects, paths, numbers, true);
  return result;
}

void TDisplay_Object::Reload_Model_Textures(const std::vector<std::string>& paths) {
  TWordList numbers;
  if (Texture_Cache) Texture_Cache->Reload_Named_Textures(paths, numbers);
  Restore_Assign_To(System_View_Scene_Objects, paths, numbers, false);
  Restore_Assign_To(Combat_Scene_Objects, paths, numbers, false);
}

bool TDisplay_Object::Reload_Empire_And_Alliance_Bitmaps() {
  bool result = Load_Empire_Bitmaps();
  if (result) result = Load_Alliance_Bitmaps();
  return result;
}
