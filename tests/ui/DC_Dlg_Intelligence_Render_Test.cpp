// The intelligence window drawn on the real backend offscreen over a small
// game from the shipped content: the column heads over the list and the
// strips of the totals carry their words, and a met empire's share fills its
// slider bar as far as the share says.
#include <gtest/gtest.h>

#include "core/Global.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Intelligence.h"
#include "empire/Empire_Options.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "support/Render_Test.h"
#include "support/Shipped_Game.h"
#include "ui/toolkit/DC_List.h"
#include "ui/windows/management/DC_Dlg_Intelligence.h"

namespace {

class Intelligence_Render : public TShipped_Game_Test {};

std::uint32_t Intelligence_Render_At(const TPng_Picture& frame, int x, int y) {
  return frame.Pixels[std::size_t(y) * std::size_t(frame.Width) + std::size_t(x)] & 0xFFFFFF;
}

int Intelligence_Bright_Pixels(const TPng_Picture& frame, int left, int top, int width,
                               int height) {
  int bright = 0;
  for (int y = top; y < top + height; ++y)
    for (int x = left; x < left + width; ++x) {
      const std::uint32_t p = Intelligence_Render_At(frame, x, y);
      if (((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) > 3 * 140) ++bright;
    }
  return bright;
}

TEST_F(Intelligence_Render, HeadsAndStripsAreWrittenAndTheShareFillsTheBar) {
  ASSERT_TRUE(New_Shipped_Game(11, 2, 1));
  Current_Empire_Number = 1;
  TEmpire& empire = *Empire_List->Get_Empire(1);
  empire.Get_Political_Status().Set_Contact(Political_Target_Empire, 2);
  empire.Get_Options().Intelligence_Setting = 1;
  empire.Get_Intelligence().Clear_Focus_And_Allocations();
  empire.Get_Intelligence().Set_Allocation(2, 60);
  Render_Test_Framework framework(1024, 768);
  if (!framework.dx) GTEST_SKIP() << "no offscreen OpenGL: " << framework.failure;
  Create_Display_Object(*framework.dx);
  Display_Object->Load_Basic_Bitmaps(false);
  Display_Object->Load_Empire_Bitmaps();
  Display_Object->f_mouse_x = Display_Object->f_mouse_y = -100;
  Text_Drawing_Enabled = true;
  {
    TDC_Dlg_Intelligence window(framework.dx.get(), nullptr);
    window.Set_Name_At_Position(TDC_Dlg_Intelligence::Window_Name, 0, 0, false);
    window.Set_Visible(true);
    ASSERT_EQ(window.Row_Count(), 1);
    framework.dx->ClearViewport(0xFF000000u);
    window.Drawpage();
    framework.dx->Flip3D();
    const TPng_Picture frame = framework.Frame();
    // The three heads' boxes (left, width) from y 270, 23 high.
    const std::int32_t heads[][2] = {{21, 287}, {309, 232}, {542, 230}};
    for (const auto& head : heads) {
      SCOPED_TRACE(head[0]);
      EXPECT_GT(Intelligence_Bright_Pixels(frame, head[0] + 2, 272, head[1] - 4, 19), 20);
    }
    // The labels of the upper strip (the listed empires at its left, the
    // unassigned share before its figure's box) and of the total strip, left
    // of its figure; the box before them is the label's, clear of the figures.
    const std::int32_t labels[][4] = {{23, 247, 150, 21}, {540, 247, 104, 21}, {395, 722, 160, 21}};
    for (const auto& label : labels) {
      SCOPED_TRACE(label[0]);
      EXPECT_GT(Intelligence_Bright_Pixels(frame, label[0], label[1], label[2], label[3]), 20);
    }
    // The share fills trunc(60 / 100 x 104) = 62 pixels from x + 565.
    std::int32_t top = 0, bottom = 0, line = 0;
    window.List().Get_Item_Bounds(1, top, bottom, line);
    const std::int32_t x = window.List().f_left;
    const std::uint32_t share_blue = 0x6666FF;
    EXPECT_EQ(Intelligence_Render_At(frame, x + 565, top + 15), share_blue);
    EXPECT_EQ(Intelligence_Render_At(frame, x + 626, top + 15), share_blue);
    EXPECT_NE(Intelligence_Render_At(frame, x + 628, top + 15), share_blue);
  }
  Free_Display_Object();
}

}  // namespace
