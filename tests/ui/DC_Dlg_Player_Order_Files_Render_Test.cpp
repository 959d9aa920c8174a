// The order files window drawn on the real backend offscreen over a shipped
// game: every row's texts, the file state's last among them, end before the
// list's scroll bar.
#include <gtest/gtest.h>

#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "support/Render_Test.h"
#include "support/Shipped_Game.h"
#include "ui/toolkit/DC_List.h"
#include "ui/windows/setup/DC_Dlg_Player_Order_Files.h"

namespace {

class Order_Files_Render : public TShipped_Game_Test {};

// The pixels that differ between two frames in the box.
int Order_Files_Differing(const TPng_Picture& a, const TPng_Picture& b, std::int32_t left,
                          std::int32_t top, std::int32_t right, std::int32_t bottom) {
  int differing = 0;
  for (std::int32_t y = top; y <= bottom; ++y)
    for (std::int32_t x = left; x <= right; ++x) {
      const std::size_t at = std::size_t(y) * std::size_t(a.Width) + std::size_t(x);
      if ((a.Pixels[at] & 0xFFFFFF) != (b.Pixels[at] & 0xFFFFFF)) ++differing;
    }
  return differing;
}

TEST_F(Order_Files_Render, EveryFileStateEndsBeforeTheScrollBar) {
  ASSERT_TRUE(New_Shipped_Game(31, 3, 2));
  Render_Test_Framework framework(1024, 768);
  if (!framework.dx) GTEST_SKIP() << "no offscreen OpenGL: " << framework.failure;
  Create_Display_Object(*framework.dx);
  Display_Object->Load_Basic_Bitmaps(false);
  Display_Object->f_mouse_x = Display_Object->f_mouse_y = -100;
  {
    using T = TDC_Dlg_Player_Order_Files;
    T window(framework.dx.get(), nullptr);
    window.Set_Name_At_Position(T::Window_Name, 100, 100, false);
    window.Set_Visible(true);
    // One row of each file state, "Not needed" the widest of them.
    window.Show_File_States({"a.ord", "b.ord", "c.ord"}, {T::Human, T::Computer, T::Eliminated},
                            {T::File_Missing, T::File_Present, T::No_File_Needed});
    auto draw = [&](bool text) {
      Text_Drawing_Enabled = text;
      framework.dx->ClearViewport(0xFF000000u);
      window.Drawpage();
      framework.dx->Flip3D();
      return framework.Frame();
    };
    const TPng_Picture bare = draw(false);
    const TPng_Picture written = draw(true);
    const TDC_List& list = window.Message_List();
    const std::int32_t bar = list.Scroll_Column_Left();
    const std::int32_t top = list.f_top, bottom = list.f_top + list.f_height - 1;
    EXPECT_GT(
        Order_Files_Differing(bare, written, list.f_left + T::State_Column, top, bar - 1, bottom),
        0)
        << "the file states show";
    EXPECT_EQ(
        Order_Files_Differing(bare, written, bar, top, bar + TDC_List::Scroll_Column - 1, bottom),
        0)
        << "a text runs under the scroll bar";
  }
  Text_Drawing_Enabled = true;
  Free_Display_Object();
}

}  // namespace
