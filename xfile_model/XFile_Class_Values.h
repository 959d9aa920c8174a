// Copy_Class_Placement_Values: a model class's fixed values put into a
// placed model (placement, colours, explosion, firing, engine and light
// points), with its spin drawn by the caller's generator: the game's in a
// combat, the display's in a scene that is only shown.
#pragma once

#include "xfile_model/XFile_Object_Placement.h"

struct TClass_XFile;

// A draw between low and high, as the generator the caller chose.
using TClass_Value_Draw = float (*)(float low, float high);

// The spin axis (x, y, z) and then the spin speed are drawn, in that order.
void Copy_Class_Placement_Values(TXFile_Object_Placement& model, const TClass_XFile& model_class,
                                 TClass_Value_Draw draw);
