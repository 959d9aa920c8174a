// The start menu full-screen on the real backend offscreen over the shipped
// content: half-way through the menu's fade-in after the intro, each colour
// of the frame is its background picture's colour looked up in the fade-in
// ramp of 500 ms; once the fade has ended the picture shows as it is.
#include <memory>

#include "core/Global.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "platform/Game_Files.h"
#include "platform/Image_Files.h"
#include "support/Render_Test.h"
#include "support/Shipped_Game.h"
#include "ui/windows/setup/DC_Dlg_StartMenu.h"

namespace {

class Start_Menu_Fade_Render : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    framework = std::make_unique<Render_Test_Framework>(1024, 768, true);
    if (!framework->dx) GTEST_SKIP() << "no offscreen OpenGL: " << framework->failure;
    ASSERT_TRUE(framework->dx->IsFullScreen());
    Create_Display_Object(*framework->dx);
    Display_Object->Load_Basic_Bitmaps(false);
    Text_Drawing_Enabled = true;
  }
  void TearDown() override {
    if (framework && framework->dx && Display_Object) Free_Display_Object();
    Intro_Shown = true;
    framework.reset();
  }
  TPng_Picture Draw(TDC_Dlg_StartMenu& menu) {
    menu.Drawpage();
    framework->dx->Flip3D();
    TPng_Picture picture;
    framework->device->Read_Frame(picture.Pixels, picture.Width, picture.Height);
    return picture;
  }
  std::unique_ptr<Render_Test_Framework> framework;
};

// The share of sampled pixels above the button bed whose colour is the
// background's through the ramp.
double Share_Through_Ramp(const TPng_Picture& frame, const TPlatform_Bitmap& background,
                          const DDGAMMARAMP& ramp) {
  int same = 0, count = 0;
  for (int y = 0; y < 660; y += 6)
    for (int x = 0; x < 1024; x += 6) {
      std::uint32_t expected = background.Pixels[std::size_t(y) * 1024 + std::size_t(x)];
      Apply_Gamma_Ramp(ramp, &expected, 1);
      same += Render_Pixel(frame, x, y) == (expected & 0xFFFFFF);
      ++count;
    }
  return double(same) / count;
}

TEST_F(Start_Menu_Fade_Render, HalfWayThroughTheFadeInTheColoursFollowTheRamp) {
  Intro_Shown = false;
  TDC_Dlg_StartMenu menu(framework->dx.get(), nullptr);
  menu.Set_Name_Centered(TDC_Dlg_StartMenu::Window_Name, true);
  menu.Set_Visible(true);
  ASSERT_NE(menu.f_gamma_control, nullptr);
  std::uint16_t key = 16;
  menu.Handle_Key_Down(key, 0);
  menu.TimerFired(500);
  const TPng_Picture half = Draw(menu);
  Write_Png_File(::testing::TempDir() + "start_menu_fade.png", half);

  std::string bytes, failure;
  ASSERT_EQ(Game_Files::Read_Whole_File(
                Game_Files::Real_Path(Path_Settings->Get_Dlg_Intro_Bitmap()), bytes),
            Game_Files::Read_Refusal::None);
  TPlatform_Bitmap background;
  ASSERT_TRUE(Read_Bmp(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(),
                       background, failure))
      << failure;
  ASSERT_EQ(background.Width, 1024);
  const DDGAMMARAMP ramp = TDC_Dlg_StartMenu::Fade_In_Ramp(500);
  EXPECT_GE(Share_Through_Ramp(half, background, ramp), 0.99);
  EXPECT_LT(Share_Through_Ramp(half, background, Normal_Gamma_Ramp()), 0.5) << "darker than drawn";

  menu.TimerFired(600);
  EXPECT_FALSE(menu.f_fade_in_on);
  EXPECT_GE(Share_Through_Ramp(Draw(menu), background, Normal_Gamma_Ramp()), 0.99);
}

}  // namespace
