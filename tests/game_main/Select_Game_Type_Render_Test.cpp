// The game type window on the real backend offscreen over the shipped
// content: the game types listed by their display names, the first one
// chosen with its portrait in its frame and its description beside it.
#include <memory>

#include "core/Global.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "platform/Game_Files.h"
#include "platform/Image_Files.h"
#include "support/Render_Test.h"
#include "support/Shipped_Game.h"
#include "ui/toolkit/DC_List.h"
#include "ui/windows/setup/DC_Dlg_Select_Game_Type.h"

namespace {

// The window's body starts below the title tab's magenta sides.
constexpr int Body_Top = 8;

class Select_Game_Type_Render : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    framework = std::make_unique<Render_Test_Framework>(1024, 768);
    if (!framework->dx) GTEST_SKIP() << "no offscreen OpenGL: " << framework->failure;
    Create_Display_Object(*framework->dx);
    Display_Object->Load_Basic_Bitmaps(false);
    Text_Drawing_Enabled = true;
  }
  void TearDown() override {
    if (framework && framework->dx) Free_Display_Object();
    framework.reset();
  }
  std::unique_ptr<Render_Test_Framework> framework;
};

TEST_F(Select_Game_Type_Render, TheFirstTypeByNameWithItsPortrait) {
  TDC_Dlg_Select_Game_Type window(framework->dx.get(), nullptr);
  window.Set_Name_At_Position(TDC_Dlg_Select_Game_Type::Window_Name, 0, 0, false);
  window.Set_Visible(true);
  ASSERT_EQ(window.f_list->Get_Item_Count(), 2);
  ASSERT_NE(window.f_portrait, nullptr);
  window.Drawpage();
  framework->dx->Flip3D();
  const TPng_Picture frame = framework->Frame();
  Write_Png_File(::testing::TempDir() + "select_game_type.png", frame);
  // The portrait's pixels where the window puts it, as its file holds them.
  std::string bytes, failure;
  ASSERT_EQ(Game_Files::Read_Whole_File(Game_Files::Real_Path(window.f_portrait_path), bytes),
            Game_Files::Read_Refusal::None);
  TPlatform_Bitmap portrait;
  ASSERT_TRUE(Read_Bmp(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), portrait,
                       failure))
      << failure;
  int same = 0;
  for (int y = 0; y < portrait.Height; y += 8)
    for (int x = 0; x < portrait.Width; x += 8) {
      const std::uint32_t shown =
          frame.Pixels[std::size_t(TDC_Dlg_Select_Game_Type::Portrait_Y + y) * frame.Width +
                       std::size_t(TDC_Dlg_Select_Game_Type::Portrait_X + x)];
      same += (shown & 0xFFFFFF) ==
              (portrait.Pixels[std::size_t(y) * portrait.Width + std::size_t(x)] & 0xFFFFFF);
    }
  EXPECT_GE(same, 24 * 24 * 9 / 10);
  // The window below its transparent strip over the drag area's sides.
  const TPng_Picture body = Render_Cut(frame, 0, Body_Top, TDC_Dlg_Select_Game_Type::Width,
                                       TDC_Dlg_Select_Game_Type::Height - Body_Top);
  EXPECT_TRUE(Matches_Reference(body, "game_main", "select_game_type", 8, 60));
}

}  // namespace
