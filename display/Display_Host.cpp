// The interface layer's host: the system view's draw-object list among the
// display managers, and the replay scene's rebuild calls.
#include "display/Display_Host.h"

#include "core/Global.h"
#include "display/Draw_Object_List.h"
#include "display/Replay_Scene.h"
#include "turn/MovementLog_ReplayObjects.h"

TDisplay_Host::TDisplay_Host(TXDirectX& framework, TXOwner_Form& main_form,
                             TModel_Point_Light* light)
    : TMedia_Host(framework, main_form, light), m_directx(framework), m_form(main_form) {}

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
  if (Movement_Replay_Systems) ::Rebuild_Replay_Object(object_id, &m_directx, &m_form);
}
