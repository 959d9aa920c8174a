// The research window drawn on the real backend offscreen over a small game
// from the shipped content: a row's share fills its slider bar as far as the
// share says, a complete area's slider is the sheet's inactive row while
// another row's is the normal one, the progress bar fills by the progress,
// and each row's name is written beside its picture.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/Global.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Options.h"
#include "gamedata/Datafile_TechArea.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "platform/Image_Files.h"
#include "support/Render_Test.h"
#include "support/Shipped_Game.h"
#include "ui/toolkit/DC_List.h"
#include "ui/windows/management/DC_Dlg_Research.h"

namespace {

class Research_Render : public TShipped_Game_Test {};

std::uint32_t Research_Render_At(const TPng_Picture& frame, int x, int y) {
  return frame.Pixels[std::size_t(y) * std::size_t(frame.Width) + std::size_t(x)] & 0xFFFFFF;
}

bool Research_Read_Sheet(const char* name, TPlatform_Bitmap& sheet) {
  std::ifstream file(std::filesystem::path(OVX_RUN_DIR) / "pictures" / "ui" / name,
                     std::ios::binary);
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                        std::istreambuf_iterator<char>());
  std::string error;
  return Read_Bmp(bytes.data(), bytes.size(), sheet, error);
}

// Frame pixels of the part at (x, y) that differ from the sheet's cell at
// (sx, sy), magenta showing through.
int Research_Part_Differences(const TPng_Picture& frame, const TPlatform_Bitmap& sheet, int sx,
                              int sy, int width, int height, int x, int y) {
  int differing = 0;
  for (int dy = 0; dy < height; ++dy)
    for (int dx = 0; dx < width; ++dx) {
      const std::uint32_t want =
          sheet.Pixels[std::size_t(sy + dy) * std::size_t(sheet.Width) + std::size_t(sx + dx)];
      if (want != 0xFF00FF && Research_Render_At(frame, x + dx, y + dy) != want) ++differing;
    }
  return differing;
}

int Research_Bright_Pixels(const TPng_Picture& frame, int left, int top, int width, int height) {
  int bright = 0;
  for (int y = top; y < top + height; ++y)
    for (int x = left; x < left + width; ++x) {
      const std::uint32_t p = Research_Render_At(frame, x, y);
      if (((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) > 3 * 140) ++bright;
    }
  return bright;
}

TEST_F(Research_Render, SlidersAndBarsShowSharesProgressAndCompleteAreas) {
  ASSERT_TRUE(New_Shipped_Game(11, 2, 1));
  Current_Empire_Number = 1;
  TEmpire& empire = *Empire_List->Get_Empire(1);
  TEmpire_Research& research = empire.Get_Research();
  TEmpire_Options& options = empire.Get_Options();
  options.Research_Setting_1 = 0;
  options.Research_Setting_2 = 3;
  options.Research_Transient_Value = 0;
  research.Clear_Allocations_And_Points();
  TPlatform_Bitmap slider;
  ASSERT_TRUE(Research_Read_Sheet("Buttons_Research_Slider.bmp", slider));
  Render_Test_Framework framework(1024, 768);
  if (!framework.dx) GTEST_SKIP() << "no offscreen OpenGL: " << framework.failure;
  Create_Display_Object(*framework.dx);
  Display_Object->Load_Basic_Bitmaps(false);
  Display_Object->Load_Empire_Bitmaps();
  Display_Object->f_mouse_x = Display_Object->f_mouse_y = -100;
  Text_Drawing_Enabled = true;
  {
    std::vector<std::int32_t> areas;
    {
      TDC_Dlg_Research probe(framework.dx.get(), nullptr);
      for (std::int32_t n = 1; n <= 3; ++n) areas.push_back(probe.Row(n)->Area);
    }
    // Row 1 takes a fifth of the points, row 2 is complete, row 3 a quarter on its way.
    research.Set_Allocation(areas[0], 20);
    research.Set_Tech_Level(areas[1], Get_Tech_Area(areas[1])->Highest_Level, empire.Get_Race());
    research.Add_Points(
        areas[2], research.Get_Level_Cost(areas[2], research.Get_Tech_Level(areas[2]) + 1) * 0.255);
    TDC_Dlg_Research window(framework.dx.get(), nullptr);
    window.Set_Name_At_Position(TDC_Dlg_Research::Window_Name, 0, 0, false);
    window.Set_Visible(true);
    ASSERT_EQ(window.Row(3)->Progress, 25);
    framework.dx->ClearViewport(0xFF000000u);
    window.Drawpage();
    framework.dx->Flip3D();
    const TPng_Picture frame = framework.Frame();
    const std::int32_t x = window.List().f_left;
    auto row_top = [&window](std::int32_t n) {
      std::int32_t top = 0, bottom = 0, line = 0;
      window.List().Get_Item_Bounds(n, top, bottom, line);
      return top;
    };
    const std::uint32_t share_blue = 0x6666FF, progress_green = 0x008F00;
    // The share fills trunc(20 / 100 x 104) = 20 pixels from x + 570.
    const std::int32_t y1 = row_top(1);
    EXPECT_EQ(Research_Render_At(frame, x + 570, y1 + 8), share_blue);
    EXPECT_EQ(Research_Render_At(frame, x + 589, y1 + 8), share_blue);
    EXPECT_NE(Research_Render_At(frame, x + 591, y1 + 8), share_blue);
    EXPECT_NE(Research_Render_At(frame, x + 570, row_top(3) + 8), share_blue) << "no share";
    // Minus buttons: row 1 from the sheet's normal row, row 2 (complete) from the inactive one.
    EXPECT_EQ(Research_Part_Differences(frame, slider, 118, 0, 41, 24, x + 522, y1), 0);
    EXPECT_EQ(Research_Part_Differences(frame, slider, 118, 72, 41, 24, x + 522, row_top(2)), 0);
    EXPECT_GT(Research_Part_Differences(frame, slider, 118, 0, 41, 24, x + 522, row_top(2)), 0);
    // Progress 25 fills trunc(25 / 100 x 138) = 34 pixels from x + 381.
    const std::int32_t y3 = row_top(3);
    EXPECT_EQ(Research_Render_At(frame, x + 381, y3 + 19), progress_green);
    EXPECT_EQ(Research_Render_At(frame, x + 414, y3 + 19), progress_green);
    EXPECT_NE(Research_Render_At(frame, x + 416, y3 + 19), progress_green);
    EXPECT_NE(Research_Render_At(frame, x + 381, y1 + 19), progress_green) << "no progress";
    for (std::int32_t n = 1; n <= 3; ++n) {
      SCOPED_TRACE(window.Row(n)->Name);
      EXPECT_GT(Research_Bright_Pixels(frame, x + 46, row_top(n), 175, 20), 20);
    }
    // The window's title stands in its bar.
    EXPECT_GT(Research_Bright_Pixels(frame, 75, 2, 160, 22), 30);
  }
  Free_Display_Object();
}

}  // namespace
