// The replay scene drawn by the real backend offscreen: the last turn of a
// fixed-seed headless game replayed through the display host, its scene at
// the first and at the last record over the space box and the sector grid,
// each draw object at its replay copy's place in the sector; and a class
// whose model file is missing leaves its draw object without a model.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "core/Global.h"
#include "core/Global_Random.h"
#include "core/MachineOptions.h"
#include "display/Display_Host.h"
#include "display/Draw_Object_List.h"
#include "display/Replay_Scene.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_XFiles.h"
#include "media/Display_Object.h"
#include "media/XDX_D3DHelpers.h"
#include "support/Play_Turns.h"
#include "support/System_Scene_Pictures.h"
#include "turn/MovementLog.h"
#include "turn/MovementLog_ReplayObjects.h"
#include "turn/MovementReplay.h"

namespace {

class Replay_Scene_Pictures : public TSystem_Scene_Pictures {
 protected:
  static void SetUpTestSuite() {
    if (!Start_Scene_Display()) return;
    ASSERT_TRUE(New_Shipped_Game(71, 2, 0));
    for (std::uint16_t empire : {1, 2}) Add_Design_And_Ship(empire, "Lookout");
    Start_Movement_Log();
    Play_Turns(2, [] {});
    Current_Empire_Number = 1;
    Current_System_Number = Empire_List->Get_Empire(1)->Home_System_Id;
    Display_Object->Create_Space_Box();
    Display_Object->Set_Space_Box_System_Backgrounds(Current_System_Number);
    Start_Light(0.4f);
  }

  // The scene seen from above the system's southern edge: the space box,
  // the sector grid, then the draw objects.
  static TPng_Picture Draw_Scene() {
    TDisplay_Object& d = *Display_Object;
    const float r = static_cast<float>(Game_Settings->System_Radius);
    const D3DVECTOR at = Centre();
    Look_From({at.x, at.y - 1.6f * r, 1.3f * r}, at, {0, 0, 1});
    d.Draw_Space_Box();
    d.Force_Default_Render_States();
    d.Update_Sector_Grid_States(true);
    d.Draw_Sector_Grid();
    Draw_Visible_Draw_Objects(*Draw_Object_List);
    return Shown_Frame();
  }

  // Every draw object of a replay copy stands at the copy's sector place;
  // answers how many do.
  static int Expect_Objects_At_Their_Sectors() {
    int shown = 0;
    for (std::int32_t n = 1; n <= Draw_Object_List->Count(); ++n) {
      const TDraw_Object* object = Draw_Object_List->Get(n);
      if (!object || object->Space_Object_Id == 0) continue;
      const TMovement_Replay_SpaceObject* copy =
          Movement_Replay_Objects->Find_Object(object->Space_Object_Id);
      EXPECT_NE(copy, nullptr) << object->Name;
      if (!copy) continue;
      const TVector3 place =
          copy->Get_Sector_Position(copy->Get_Values().System_Id, copy->Get_Values().Location);
      EXPECT_FLOAT_EQ(object->Position.x, place.X) << object->Name;
      EXPECT_FLOAT_EQ(object->Position.y, place.Y) << object->Name;
      EXPECT_FLOAT_EQ(object->Position.z, place.Z) << object->Name;
      ++shown;
    }
    return shown;
  }
};

// The system holding the most replayed ships, the home system when none.
std::int32_t Busiest_System() {
  std::vector<int> ships(std::size_t(Movement_Replay_Systems->Get_Count()) + 1);
  std::int32_t best = Current_System_Number;
  for (std::int32_t n = 1; n <= Movement_Replay_Objects->Get_Count(); ++n) {
    const TMovement_Replay_SpaceObject* copy = Movement_Replay_Objects->Get_Item(n);
    const std::int32_t system = copy ? copy->Get_Values().System_Id : 0;
    if (!copy || copy->Get_Kind() != 5 || system < 1 || system >= std::int32_t(ships.size()))
      continue;
    if (++ships[std::size_t(system)] > ships[std::size_t(best)]) best = system;
  }
  return best;
}

TEST_F(Replay_Scene_Pictures, TheLastTurnAtItsFirstAndLastRecord) {
  // The scatter drawn for looks starts alike whichever tests ran before.
  Set_Display_Random_Seed(7);
  Start_Movement_Replay();
  ASSERT_TRUE(Movement_Replay_Active);
  Current_System_Number = Busiest_System();
  Display_Object->Set_Space_Box_System_Backgrounds(Current_System_Number);
  Host().Rebuild_Current_System_Display();
  ASSERT_EQ(Replay_Scene_State.System_Id, Current_System_Number);
  EXPECT_GT(Expect_Objects_At_Their_Sectors(), 1);
  int ship_models = 0;
  for (std::int32_t n = 1; n <= Draw_Object_List->Count(); ++n)
    if (const TDraw_Object* object = Draw_Object_List->Get(n); object && object->Object_Kind == 5)
      ship_models += object->Get_Model_Count();
  EXPECT_GT(ship_models, 0);
  EXPECT_TRUE(Matches_Reference(Draw_Scene(), "display", "replay_scene_first", 8, 60));
  while (Movement_Replay_State.Position < Movement_Log->Get_Count()) {
    ++Movement_Replay_State.Position;
    Apply_Movement_Record();
    for (int move = 0; move < 8; ++move) Movement_Replay_Objects->Advance_Moves(1000);
  }
  Host().Rebuild_Current_System_Display();
  EXPECT_GT(Expect_Objects_At_Their_Sectors(), 1);
  EXPECT_TRUE(Matches_Reference(Draw_Scene(), "display", "replay_scene_last", 8, 60));
  Stop_Movement_Replay();
}

// A model file that cannot be read leaves the draw object without that
// model; the next class still attaches.
TEST_F(Replay_Scene_Pictures, AModelThatFailsToLoadIsLeftOut) {
  TClass_XFile broken;
  broken.Name = "Broken";
  broken.Model_File = "no_such_model.x";
  TDraw_Object object(Framework()->dx.get(), Draw_Object_List.get(), &Framework()->form);
  Attach_Class_Model(object, &broken, 1, &Framework()->form, Framework()->dx.get(), true,
                     {0, 0, 0});
  EXPECT_EQ(object.Get_Model_Count(), 0);
  Attach_Class_Model(object, Model_Class_List->Find_Class("Yellow Star"), 1, &Framework()->form,
                     Framework()->dx.get(), true, {0, 0, 0});
  EXPECT_EQ(object.Get_Model_Count(), 1);
}

}  // namespace
