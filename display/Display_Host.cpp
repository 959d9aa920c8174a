// The interface layer's host: the system view's draw-object list among the
// display managers, the replay scene's rebuild calls and the live scene's
// rebuild, blasts and warp flashes; it installs the quadrant map painter.
#include "display/Display_Host.h"

#include "core/Global.h"
#include "display/Depth_Sort.h"
#include "display/Display_DrawQuadrantMap.h"
#include "display/Draw_Object_List.h"
#include "display/Live_Scene.h"
#include "display/Replay_Scene.h"
#include "turn/MovementLog_ReplayObjects.h"

// Connects the system view to the media engine's host. Construction publishes the framework and
// form to the scene's globals, then registers the map painter and the manipulation animator; the
// overrides forward to the global draw-object list or the scene builders. The framework and form
// are kept as references, so both must outlive the host.
TDisplay_Host::TDisplay_Host(TXDirectX& framework, TXOwner_Form& main_form,
                             TModel_Point_Light* light)
    : TMedia_Host(framework, main_form, light),
      m_directx(framework),
      m_form(main_form),
      m_animator(std::make_unique<TSystem_View_Manipulation_Animator>(&framework, &main_form)) {
  Scene_DirectX = &framework;
  Scene_Main_Form = &main_form;
  TDisplay_Object::Install_Quadrant_Map_Painter(Paint_Quadrant_Map);
  Set_Manipulation_Animator(m_animator.get());
}

TDisplay_Host::~TDisplay_Host() {
  // The animator is withdrawn here because m_animator is destroyed only after this body ends, and
  // the registered raw pointer would dangle from then on.
  Clear_Manipulation_Animations();
  Set_Manipulation_Animator(nullptr);
}

void TDisplay_Host::Create_Draw_Object_List() {
  Draw_Object_List = std::make_unique<TDraw_Object_List>();
}

void TDisplay_Host::Free_Draw_Object_List() {
  Draw_Object_List.reset();
}

void TDisplay_Host::Rebuild_Current_System_Display() {
  if (Movement_Replay_Systems)
    Build_Replay_System_Scene(Current_System_Number, &m_directx, &m_form);
}

void TDisplay_Host::Rebuild_Replay_Object(std::int32_t object_id) {
  // The leading :: is needed, since this member hides the free function of the same name.
  if (Movement_Replay_Systems) ::Rebuild_Replay_Object(object_id, &m_directx, &m_form);
}

void TDisplay_Host::Rebuild_System_View() {
  Build_System_Scene(Current_System_Number, &m_directx, &m_form, true);
}

void TDisplay_Host::Play_Mine_Explosion(std::int32_t system, std::int32_t sector) {
  Add_Explosion_Effect(system, sector);
}

bool TDisplay_Host::Start_Warp_Effect(std::int32_t object_id, int kind) {
  // Kind 1 asks for flash 2 (disappearing), any other kind for flash 1 (appearing). Without a list
  // the result is false.
  return Draw_Object_List && Draw_Object_List->Start_Flash_For(object_id, kind == 1 ? 2 : 1);
}

bool TDisplay_Host::Is_Warp_Effect_Done(std::int32_t object_id) {
  // A missing list counts as done, so waiting for the flash can end.
  return !Draw_Object_List || Draw_Object_List->Is_Flash_Idle_For(object_id);
}

void TDisplay_Host::Advance_Draw_Object_Animations(double elapsed_ms) {
  System_View_Timer(elapsed_ms);
}
