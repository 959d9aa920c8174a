// The scene-object lists the media engine sees: the combat's pieces and the
// system view's draw objects.

#include "core/Scene_Object.h"

TScene_Object_List* Combat_Scene_Objects = nullptr;
TScene_Object_List* System_View_Scene_Objects = nullptr;
