// TDisplay_Host: the host the game installs once DirectX has started: the
// media engine's host with the system view's draw-object list made and
// freed in its place among the display managers, and the movement replay's
// scene rebuilt from the replay copies; stellar manipulations are animated
// in the system view.
#pragma once

#include <memory>

#include "display/Manipulation_Animations.h"
#include "media/Media_Host.h"

class TDisplay_Host : public TMedia_Host {
 public:
  // The host animates stellar manipulations in the system view while it
  // is installed.
  TDisplay_Host(TXDirectX& framework, TXOwner_Form& main_form, TModel_Point_Light* light = nullptr);
  ~TDisplay_Host() override;
  TDisplay_Host(const TDisplay_Host&) = delete;
  TDisplay_Host& operator=(const TDisplay_Host&) = delete;

  // While a movement replay runs, the current system's scene made from
  // its copies; the live scene is left as it is.
  void Rebuild_Current_System_Display() override;
  void Rebuild_Replay_Object(std::int32_t object_id) override;
  // The live scene: the current system built anew, a mine's blast, and the
  // appear and disappear flashes of warping objects (a departure vanishes,
  // an arrival appears).
  void Rebuild_System_View() override;
  void Play_Mine_Explosion(std::int32_t system, std::int32_t sector) override;
  bool Start_Warp_Effect(std::int32_t object_id, int kind) override;
  bool Is_Warp_Effect_Done(std::int32_t object_id) override;
  // The movement replay's step advances the draw objects.
  void Advance_Draw_Object_Animations(double elapsed_ms) override;

 protected:
  void Create_Draw_Object_List() override;
  void Free_Draw_Object_List() override;

 private:
  TXDirectX& m_directx;
  TXOwner_Form& m_form;
  std::unique_ptr<TSystem_View_Manipulation_Animator> m_animator;
};
