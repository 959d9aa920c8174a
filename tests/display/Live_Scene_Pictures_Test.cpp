// The live scene drawn by the real backend offscreen: a fixed-seed game's
// home system built through the display host and drawn by the depth-sorted
// pass over the space box and the sector grid, seen from a panning camera
// above the system's southern edge and from an orbiting one low over its
// western side, each compared with its reference picture.
#include <gtest/gtest.h>

#include <bit>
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
#include "media/XDX_Light.h"
#include "support/Render_Test.h"
#include "support/Shipped_Game.h"

namespace {

constexpr int Live_Width = 320, Live_Height = 240;

class Live_Scene_Pictures : public TShipped_Game_Test {
 protected:
  static std::unique_ptr<Render_Test_Framework>& Framework() {
    static std::unique_ptr<Render_Test_Framework> framework;
    return framework;
  }
  static std::unique_ptr<TXDirect3DLight>& Light() {
    static std::unique_ptr<TXDirect3DLight> light;
    return light;
  }
  static void SetUpTestSuite() {
    Framework() = std::make_unique<Render_Test_Framework>(Live_Width, Live_Height);
    if (!Framework()->dx) return;
    Start_Shipped_Model(std::make_unique<TDisplay_Host>(*Framework()->dx, Framework()->form));
    Create_Display_Managers();
    Load_Stellar_Model_Classes();
    Display_Object->Load_Effect_Textures();
    Machine_Options->Texture_Mode = 2;
    Machine_Options->Space_Box_Quality = 1;
    ASSERT_TRUE(New_Shipped_Game(71, 2, 0));
    Add_Design_And_Ship(1, "Lookout");
    Current_Empire_Number = 1;
    Set_Current_System(Empire_List->Get_Empire(1)->Home_System_Id);
    Display_Object->Create_Space_Box();
    Display_Object->Set_Space_Box_System_Backgrounds(Current_System_Number);
    Start_Light();
  }
  static void TearDownTestSuite() {
    if (Framework()->dx) {
      Light().reset();
      Free_Display_Managers();
      TShipped_Game_Test::TearDownTestSuite();
    }
    Framework().reset();
  }
  void SetUp() override {
    if (!Framework()->dx) GTEST_SKIP() << "no offscreen OpenGL: " << Framework()->failure;
  }
  static D3DVECTOR Centre() {
    const TGame_Point centre = Game_Settings->Get_Sector_Position(0, 0);
    return {centre.X, centre.Y, 0};
  }
  static void Start_Light() {
    const D3DVECTOR at = Centre();
    Light() = std::make_unique<TXDirect3DLight>(Framework()->form, "WDirect3DLight1");
    Light()->Light().dltType = D3DLIGHT_POINT;
    Light()->Light().dvAttenuation0 = 1.0f;
    Light()->Light().dvPosition = {at.x, at.y,
                                   -0.4f * static_cast<float>(Game_Settings->System_Radius)};
    Light()->Light().dvRange = std::bit_cast<float>(0x5DCCB70Cu);
    Light()->SetAmbientColor(0x0F0F0F);
    Light()->SetDiffuseColor(0xBFBFBF);
    Light()->SetLightOn(true);
    Light()->Start(*Framework()->dx);
    Light()->Update();
  }
  // The frame from the eye (in system radii from the centre; smaller z is
  // nearer the camera), looking at the centre.
  static TPng_Picture Draw_From(float x, float y, float z) {
    TXDirectX& dx = *Framework()->dx;
    TDisplay_Object& d = *Display_Object;
    const float r = static_cast<float>(Game_Settings->System_Radius);
    const D3DVECTOR at = Centre(), up{0, 0, -1};
    const D3DVECTOR eye{at.x + x * r, at.y + y * r, z * r};
    dx.SetTransform_Projection(float(std::numbers::pi / 4), float(Live_Height) / float(Live_Width),
                               static_cast<float>(Machine_Options->View_Distance));
    dx.SetTransform_View(eye, at, up);
    dx.SetTransform_World(Identity_Matrix());
    d.Set_Camera(eye, at, up);
    dx.ClearViewport(0xFF000000u);
    d.Force_Default_Render_States();
    Draw_Depth_Sorted_Objects(Current_System_Number, false, 0, false);
    dx.Flip3D();
    return Framework()->Frame();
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
