// The interface layer's host: the system view's draw-object list among the
// display managers.
#include "display/Display_Host.h"

#include "display/Draw_Object_List.h"

void TDisplay_Host::Create_Draw_Object_List() {
  Draw_Object_List = std::make_unique<TDraw_Object_List>();
}

void TDisplay_Host::Free_Draw_Object_List() {
  Draw_Object_List.reset();
}
