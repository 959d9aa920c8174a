// The shared set-up of the system-view picture tests: the offscreen
// framework with the display host over a shipped model, the display
// managers with the stellar models and effect textures, a point light over
// the system's centre, and a camera set up for one frame.
#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <memory>
#include <numbers>

#include "core/Global.h"
#include "core/MachineOptions.h"
#include "display/Display_Host.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_XFiles.h"
#include "media/Display_Object.h"
#include "media/XDX_D3DHelpers.h"
#include "media/XDX_Light.h"
#include "support/Render_Test.h"
#include "support/Shipped_Game.h"

class TSystem_Scene_Pictures : public TShipped_Game_Test {
 protected:
  static constexpr int Scene_Width = 320, Scene_Height = 240;

  static std::unique_ptr<Render_Test_Framework>& Framework() {
    static std::unique_ptr<Render_Test_Framework> framework;
    return framework;
  }
  static std::unique_ptr<TXDirect3DLight>& Light() {
    static std::unique_ptr<TXDirect3DLight> light;
    return light;
  }
  // The framework, the host and the display managers; false when there is
  // no offscreen OpenGL (the cases then skip).
  static bool Start_Scene_Display() {
    Framework() = std::make_unique<Render_Test_Framework>(Scene_Width, Scene_Height);
    if (!Framework()->dx) return false;
    Start_Shipped_Model(std::make_unique<TDisplay_Host>(*Framework()->dx, Framework()->form));
    Create_Display_Managers();
    Load_Stellar_Model_Classes();
    Display_Object->Load_Effect_Textures();
    Machine_Options->Texture_Mode = 2;
    Machine_Options->Space_Box_Quality = 1;
    return true;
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

  // The grid is centred on sector (0, 0).
  static D3DVECTOR Centre() {
    const TGame_Point centre = Game_Settings->Get_Sector_Position(0, 0);
    return {centre.X, centre.Y, 0};
  }
  // The point light over the centre at the height (in system radii; smaller
  // z is nearer the camera), with the main form's range.
  static void Start_Light(float height) {
    const D3DVECTOR at = Centre();
    Light() = std::make_unique<TXDirect3DLight>(Framework()->form, "WDirect3DLight1");
    Light()->Light().dltType = D3DLIGHT_POINT;
    Light()->Light().dvAttenuation0 = 1.0f;
    Light()->Light().dvPosition = {at.x, at.y,
                                   height * static_cast<float>(Game_Settings->System_Radius)};
    Light()->Light().dvRange = std::bit_cast<float>(0x5DCCB70Cu);
    Light()->SetAmbientColor(0x0F0F0F);
    Light()->SetDiffuseColor(0xBFBFBF);
    Light()->SetLightOn(true);
    Light()->Start(*Framework()->dx);
    Light()->Update();
  }
  // The camera from the eye at the point, a cleared frame and the default
  // render states: the scene's passes draw next.
  static void Look_From(const D3DVECTOR& eye, const D3DVECTOR& at, const D3DVECTOR& up) {
    TXDirectX& dx = *Framework()->dx;
    dx.SetTransform_Projection(float(std::numbers::pi / 4),
                               float(Scene_Height) / float(Scene_Width),
                               static_cast<float>(Machine_Options->View_Distance));
    dx.SetTransform_View(eye, at, up);
    dx.SetTransform_World(Identity_Matrix());
    Display_Object->Set_Camera(eye, at, up);
    dx.ClearViewport(0xFF000000u);
    Display_Object->Force_Default_Render_States();
  }
  // The frame drawn since Look_From, shown and read back.
  static TPng_Picture Shown_Frame() {
    Framework()->dx->Flip3D();
    return Framework()->Frame();
  }
};
