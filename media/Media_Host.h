// TMedia_Host: the host the game installs for the model's calls into the
// media engine: the display managers (drawing helper, texture cache, model
// classes, model cache and, through the layer above, the system view's
// draw-object list) with the sound system, their restore after the device
// lost its surfaces, the sound effects, the empire and alliance pictures,
// the picture steps of the staged loading and the saved view values.
#pragma once

#include <string>

#include "core/Host_Interface.h"

class TXDirectX;
struct TXOwner_Form;
class TModel_Point_Light;

// The restore after the device lost its surfaces: every texture of the
// cache made anew (true without a cache) and, when that succeeded and the
// drawing helper exists, every picture of the drawing helper; the last
// result.
bool Restore_Display_Textures();

class TMedia_Host : public THost {
 public:
  // The framework must have started; `main_form` owns the model components
  // and `light` (may be null) is the main form's point light.
  TMedia_Host(TXDirectX& framework, TXOwner_Form& main_form, TModel_Point_Light* light = nullptr);

  // In this order: the drawing helper, the texture cache, the model classes,
  // the model cache (whose texture reloads go through the drawing helper),
  // the draw-object list, then the sound system (on the default output
  // device unless one is installed) with every sound effect.
  // Freeing runs the other way round.
  void Create_Display_Managers() override;
  bool Restore_Display_Managers() override;
  void Free_Display_Managers() override;

  int Load_Texture(const std::string& path, int kind, bool flag) override;
  void Play_Sound_Effect(int n) override;

  bool Reload_Empire_Bitmaps(int empire) override;
  void Load_Simulator_Empire_Pictures(int slot, int empire) override;
  void Free_Simulator_Empire_Pictures(int empire, int race_index) override;
  bool Load_Alliance_Flag(int alliance) override;
  void Load_Alliance_Textures(int alliance) override;
  bool Drop_Empire_And_Alliance_Pictures() override;
  bool Load_Picture_Step(int step) override;

  // The drawing helper's view values; without it the values kept here.
  TView_Values Get_View_Values() override;
  void Set_View_Values(const TView_Values& values) override;

 protected:
  // The system view's draw-object list lives in the interface layer: the
  // host there makes and frees it; the media engine alone has none.
  virtual void Create_Draw_Object_List() {}
  virtual void Free_Draw_Object_List() {}

 private:
  TXDirectX& m_framework;
  TXOwner_Form& m_main_form;
  TModel_Point_Light* m_light;
  bool m_own_sound_device = false;
};
