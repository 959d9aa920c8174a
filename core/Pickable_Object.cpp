// The objects of the running combat as the drawing helper picks them.

#include "core/Pickable_Object.h"

const TPickable_Object_List* Combat_Pickable_Objects = nullptr;
