// The media engine's host: making and freeing the display managers with the
// sound system, their restore, and the model's picture, sound and view
// requests handed to the drawing helper, the texture cache and the sound
// effects.
#include "media/Media_Host.h"

#include "common_music/Sound_DSMixer.h"
#include "common_music/Sound_DSWaveFiles.h"
#include "common_music/Sound_Main.h"
#include "gamedata/Datafile_XFiles.h"
#include "media/Display_Object.h"
#include "media/Texture_List.h"
#include "media/XFile_List.h"

bool Restore_Display_Textures() {
  bool result = Texture_Cache ? Texture_Cache->Reload_All_Textures() : true;
  if (result && Display_Object) result = Display_Object->Reload_All_Pictures();
  return result;
}

TMedia_Host::TMedia_Host(TXDirectX& framework, TXOwner_Form& main_form, TModel_Point_Light* light)
    : m_framework(framework), m_main_form(main_form), m_light(light) {}

void TMedia_Host::Create_Display_Managers() {
  Create_Display_Object(m_framework);
  Create_Texture_Cache(m_framework);
  Model_Class_List = std::make_unique<TClass_XFile_List>();
  Create_Model_Cache(m_framework, m_main_form, m_light);
  Model_Cache->On_Reload_Textures = [](const std::vector<std::string>& paths) {
    if (Display_Object) Display_Object->Reload_Model_Textures(paths);
  };
  Create_Draw_Object_List();
  // A caller that installed its own sound device keeps it; otherwise the
  // default output device plays, or nothing when there is none.
  if (!Sound_Backend()) {
    Enumerate_Sound_Devices();
    Set_Sound_Backend(Open_Sound_Device(0));
    m_own_sound_device = true;
  }
  Sound_Intialize_Sound_System();
  Load_All_Sound_Effects();
}

bool TMedia_Host::Restore_Display_Managers() {
  return Restore_Display_Textures();
}

void TMedia_Host::Free_Display_Managers() {
  Sound_Free_Sound_System();
  if (m_own_sound_device) Set_Sound_Backend(nullptr);
  m_own_sound_device = false;
  Free_Draw_Object_List();
  Free_Model_Cache();
  Model_Class_List.reset();
  Free_Texture_Cache();
  Free_Display_Object();
}

// The model's texture requests name the cache's group and whether black
// is transparent.
int TMedia_Host::Load_Texture(const std::string& path, int kind, bool flag) {
  if (!Texture_Cache) return 0;
  return Texture_Cache->Load_Texture(
      path, static_cast<std::uint8_t>(kind),
      flag ? TTexture_List::Kind_Black_Transparent : TTexture_List::Kind_Plain);
}

void TMedia_Host::Play_Sound_Effect(int n) {
  ::Play_Sound_Effect(n, 0);
}

bool TMedia_Host::Reload_Empire_Bitmaps(int empire) {
  return Display_Object ? Display_Object->Reload_Empire_Bitmaps(empire) : true;
}

void TMedia_Host::Load_Simulator_Empire_Pictures(int slot, int empire) {
  if (Display_Object) Display_Object->Load_Simulated_Empire_Main_Bitmap(slot, empire);
}

void TMedia_Host::Free_Simulator_Empire_Pictures(int empire, int race_index) {
  if (Display_Object) Display_Object->Free_Simulated_Empire_Bitmaps(empire, race_index);
}

bool TMedia_Host::Load_Alliance_Flag(int alliance) {
  return Display_Object ? Display_Object->Load_Alliance_Main_Bitmap(alliance) : true;
}

void TMedia_Host::Load_Alliance_Textures(int alliance) {
  if (Display_Object) Display_Object->Load_Alliance_Textures(alliance);
}

bool TMedia_Host::Drop_Empire_And_Alliance_Pictures() {
  return Display_Object ? Display_Object->Reload_Empire_And_Alliance_Bitmaps() : true;
}

bool TMedia_Host::Load_Picture_Step(int step) {
  return Display_Object ? Display_Object->Load_Bitmap_For_Game(step, true) : true;
}

TView_Values TMedia_Host::Get_View_Values() {
  if (!Display_Object) return THost::Get_View_Values();
  const TDisplay_Object& d = *Display_Object;
  TView_Values values;
  values.Values = {d.f_camera_distance, d.f_camera_x,    d.f_camera_y,
                   d.f_camera_y_offset, d.f_camera_step, d.f_camera_angle};
  values.X = d.f_camera_look_offset.x;
  values.Y = d.f_camera_look_offset.y;
  values.Z = d.f_camera_look_offset.z;
  values.Word = static_cast<std::uint16_t>(d.f_view_mode);
  return values;
}

void TMedia_Host::Set_View_Values(const TView_Values& values) {
  if (!Display_Object) {
    THost::Set_View_Values(values);
    return;
  }
  TDisplay_Object& d = *Display_Object;
  // A game saved where no display ran (a server, a headless run) holds an
  // empty view: the display keeps its own starting view instead of one
  // from inside the star.
  const TView_Values none;
  if (values.Values == none.Values && values.X == 0 && values.Y == 0 && values.Z == 0 &&
      values.Word == 0) {
    d.Set_Default_Values();
    return;
  }
  d.f_camera_distance = values.Values[0];
  d.f_camera_x = values.Values[1];
  d.f_camera_y = values.Values[2];
  d.f_camera_y_offset = values.Values[3];
  d.f_camera_step = values.Values[4];
  d.f_camera_angle = values.Values[5];
  d.f_camera_look_offset = {values.X, values.Y, values.Z};
  d.f_view_mode = values.Word;
}
