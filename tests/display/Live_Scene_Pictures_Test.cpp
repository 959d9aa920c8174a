// The live scene drawn by the real backend offscreen: a fixed-seed game's
// home system built through the display host and drawn by the depth-sorted
// pass over the space box and the sector grid, seen from a panning camera
// above the system's southern edge and from an orbiting one low over its
// western side, each compared with its reference picture.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "core/Global.h"
#include "core/Global_Random.h"
#include "core/MachineOptions.h"
#include "display/Depth_Sort.h"
#include "display/Display_Host.h"
#include "display/Draw_Object_List.h"
#include "display/Live_Scene.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_XFiles.h"
#include "media/Display_Object.h"
#include "media/XDX_D3DHelpers.h"
#include "support/System_Scene_Pictures.h"

namespace {

class Live_Scene_Pictures : public TSystem_Scene_Pictures {
 protected:
  static void SetUpTestSuite() {
    if (!Start_Scene_Display()) return;
    ASSERT_TRUE(New_Shipped_Game(71, 2, 0));
    Add_Design_And_Ship(1, "Lookout");
    Current_Empire_Number = 1;
    Set_Current_System(Empire_List->Get_Empire(1)->Home_System_Id);
    Display_Object->Create_Space_Box();
    Display_Object->Set_Space_Box_System_Backgrounds(Current_System_Number);
    Start_Light(-0.4f);
  }
  // The frame from the eye (in system radii from the centre; smaller z is
  // nearer the camera), looking at the centre.
  static TPng_Picture Draw_From(float x, float y, float z) {
    const float r = static_cast<float>(Game_Settings->System_Radius);
    const D3DVECTOR at = Centre();
    Look_From({at.x + x * r, at.y + y * r, z * r}, at, {0, 0, -1});
    Draw_Depth_Sorted_Objects(Current_System_Number, false, 0, false);
    return Shown_Frame();
  }
};

TEST_F(Live_Scene_Pictures, TheHomeSystemFromAPanningAndAnOrbitingCamera) {
  Set_Display_Random_Seed(7);
  Host().Rebuild_System_View();
  ASSERT_EQ(Scene_System_Number, Current_System_Number);
  std::int32_t shown = 0;
  for (std::int32_t n = 1; n <= Draw_Object_List->Count(); ++n)
    shown += Draw_Object_List->Get(n) && Draw_Object_List->Get(n)->Draw_Kind == 1;
  EXPECT_GT(shown, 3);
  EXPECT_TRUE(Matches_Reference(Draw_From(0, -1.6f, -1.3f), "display", "live_scene_pan", 24, 400));
  EXPECT_TRUE(
      Matches_Reference(Draw_From(-1.9f, 0.4f, -0.6f), "display", "live_scene_orbit", 24, 400));
}

}  // namespace
