// The ground scene's mountains, buildings and marks, wired into the ground
// pieces.
#include "combat_model/Ground_Structure_Hooks.h"

#include <memory>
#include <string>
#include <vector>

#include "combat_model/CombatObj_GroundBuilding.h"
#include "combat_model/CombatObj_GroundUnit.h"
#include "combat_model/Combat_Global.h"
#include "combat_model/Ground_Combat_Loading.h"
#include "combat_model/Ground_Combat_Scene.h"
#include "core/Path_Settings.h"
#include "gamedata/Datafile_XFiles.h"

namespace {

// The battlefield's own model classes while a ground scene exists.
std::unique_ptr<TClass_XFile_List> Ground_Surface_Model_Classes;

const TClass_XFile* Find_Ground_Structure_Class(const std::string& name) {
  if (Ground_Surface_Model_Classes)
    if (const TClass_XFile* found = Ground_Surface_Model_Classes->Find_Class(name)) return found;
  return Combat_Model_Classes ? Combat_Model_Classes->Find_Class(name) : nullptr;
}

// Mountains and buildings take their model from the battlefield's model
// classes, else from the combat's, when those hold one of that name.
class TGround_Scene_Structure_Maker : public TGround_Structure_Maker {
 protected:
  void Attach_Model(TCombat_Draw_Object& piece, const std::string& model_name) override {
    const TClass_XFile* model_class = Find_Ground_Structure_Class(model_name);
    if (!model_class) return;
    Combat_Ground_Attach_XFile_Model(piece, 0, model_class, model_name, piece.Position, 1, 0);
  }
};

TGround_Scene_Structure_Maker& Ground_Scene_Structure_Maker() {
  static TGround_Scene_Structure_Maker maker;
  return maker;
}

// Marks go to the scene's list only while the scene has its surface.
std::int32_t Ground_Scene_Mark(const TVector3& centre, std::int32_t kind, float size) {
  return Ground_Scene_State.Surface ? Add_Ground_Mark(centre, kind, size) : 0;
}

}  // namespace

void Install_Ground_Structure_Hooks() {
  Set_Ground_Surface_Piece_Maker(&Ground_Scene_Structure_Maker());
  Set_Ground_Mark_Adder(&Ground_Scene_Mark);
}

void Load_Ground_Surface_Model_Classes() {
  Ground_Surface_Model_Classes = std::make_unique<TClass_XFile_List>();
  std::vector<std::string> errors;
  if (Path_Settings)
    Ground_Surface_Model_Classes->Load_From_File(Path_Settings->Get_Ground_Surface_XFile_Classes(),
                                                 "", "", &errors);
}

void Free_Ground_Surface_Model_Classes() {
  Ground_Surface_Model_Classes.reset();
}
