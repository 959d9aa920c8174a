// The viewer's placed models: one per model class of the chosen ship set,
// each a placed model with the number of its class, filled from the class's
// values (sizes, spin, colours, points, effects).
#pragma once

#include <memory>
#include <vector>

#include "gamedata/Datafile_XFiles.h"
#include "media/XFile_Object.h"

struct TViewer_Model {
  int Class_Number = 0;  // the class's place in the class list, from 1
  std::unique_ptr<TXFile_Object> Object;
};
using TViewer_Models = std::vector<TViewer_Model>;

// The last class whose name equals the name exactly (letter case counts);
// null when none does.
const TClass_XFile* Viewer_Find_Class(const TClass_XFile_List& classes, const std::string& name);

// A value drawn for looks between the bounds: low + r * (high - low), r in [0, 1).
float Viewer_Draw_Between(float low, float high);

// The class's radius, rotation, scale, position offset, spin, colours,
// explosion, points and effect numbers copied onto the model.
void Viewer_Apply_Model_Class(const TClass_XFile& model_class, TXFile_Object& model);

// The class's bitmap effects attached to the model, each as often as its
// duplicate count (once for 0), with offsets and turns drawn from their ranges.
void Viewer_Attach_Class_Effects(const TClass_XFile& model_class, TXFile_Object& model);
