// The drawing helper's effect textures: the pictures of the bitmap effects
// of one load group put in the texture cache under a texture group, the four
// named marker effects found among the system view's effects, and the
// freeing of texture groups.
#include "core/GameStringUtilities.h"
#include "core/Path_Settings.h"
#include "gamedata/Datafile_BitmapEffects.h"
#include "media/Display_Object.h"
#include "media/Texture_List.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

namespace {

// Effect types are the load groups of the effect files.
constexpr std::uint8_t Effects_System_View_Type = 1;
constexpr std::uint8_t Effects_Combat_Type = 2;
// Texture groups.
constexpr std::uint8_t Effects_System_View_Group = 1;
constexpr std::uint8_t Effects_Combat_Group = 2;
constexpr std::uint8_t Effects_Draw_Object_Group = 3;
constexpr std::uint8_t Effects_Combat_Piece_Group = 4;
constexpr std::uint8_t Effects_Empire_Unit_Group = 10;
// The "Display_Obj" entries naming the four marker effects.
constexpr int Effects_First_Named_Entry = 28;

std::string Effects_Picture_Path(const std::string& file) {
  return Path_Settings ? Path_Settings->Get_Effect_Picture(file) : std::string();
}

// The effect's picture in the cache under the group; its slot kept in the effect.
void Effects_Load_Texture(TBitmap_Effect& effect, std::uint8_t group) {
  const int slot = Texture_Cache
                       ? Texture_Cache->Load_Texture(Effects_Picture_Path(effect.Bitmap_File),
                                                     group, TTexture_List::Kind_Black_Transparent)
                       : 0;
  effect.Texture_Slot = static_cast<std::uint16_t>(slot);
}

// 1..4 for the named entry the effect's name equals (the first that
// matches), 0 for none.
int Effects_Named_Index(const TBitmap_Effect& effect) {
  if (!Main_Strings) return 0;
  for (int i = 0; i < 4; ++i)
    if (Compare_Text_No_Case(
            effect.Name, Main_Strings->Get_Text(Sec::Display_Obj, Effects_First_Named_Entry + i)) ==
        0)
      return i + 1;
  return 0;
}

}  // namespace

void TDisplay_Object::Load_Effect_Textures_Of_Type(std::uint8_t effect_type, std::uint8_t group) {
  if (!Bitmap_Effect_List) return;
  for (int n = 1; n <= Bitmap_Effect_List->Count(); ++n) {
    TBitmap_Effect* effect = Bitmap_Effect_List->Get_Effect(n);
    if (effect && effect->Group == effect_type) Effects_Load_Texture(*effect, group);
  }
}

void TDisplay_Object::Load_Effect_Textures() {
  f_effect_named_28 = f_effect_named_29 = f_effect_named_30 = f_effect_named_31 = 0;
  Load_Effect_Textures_Of_Type(Effects_System_View_Type, Effects_System_View_Group);
  if (!Bitmap_Effect_List) return;
  std::uint16_t* named[] = {&f_effect_named_28, &f_effect_named_29, &f_effect_named_30,
                            &f_effect_named_31};
  for (int n = 1; n <= Bitmap_Effect_List->Count(); ++n) {
    const TBitmap_Effect* effect = Bitmap_Effect_List->Get_Effect(n);
    if (!effect || effect->Group != Effects_System_View_Type) continue;
    if (const int index = Effects_Named_Index(*effect); index > 0)
      *named[index - 1] = effect->Number;
  }
}

void TDisplay_Object::Load_Combat_Effect_Textures() {
  Load_Effect_Textures_Of_Type(Effects_Combat_Type, Effects_Combat_Group);
}

void TDisplay_Object::Free_Texture_Group(std::uint8_t group) {
  if (Texture_Cache) Texture_Cache->Free_Textures_Of_Group(group);
}

void TDisplay_Object::Free_Combat_Textures() {
  for (std::uint8_t group :
       {Effects_Combat_Group, Effects_Combat_Piece_Group, Effects_Empire_Unit_Group})
    Free_Texture_Group(group);
}

void TDisplay_Object::Free_System_View_Textures() {
  Free_Texture_Group(Effects_Draw_Object_Group);
}
