// The big quadrant map drawn on the real backend offscreen over a small
// game from the shipped content: in both layouts and with an overlay and
// the names on, the map inside the window's clip rectangle is exactly what
// the quadrant-map painter draws for the layout's origin, cells, clip and
// the player's settings, and the overlay changes the picture.
#include <gtest/gtest.h>

#include "core/Global.h"
#include "display/Display_DrawQuadrantMap.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Options.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "support/Render_Test.h"
#include "support/Shipped_Game.h"
#include "ui/windows/management/DC_Dlg_Big_Quadrant_Map.h"

namespace {

class Big_Map_Render : public TShipped_Game_Test {};

// Pixels inside the rectangle where the two frames differ.
int Big_Map_Differences(const TPng_Picture& a, const TPng_Picture& b, const RECT& r) {
  int differing = 0;
  for (std::int32_t y = r.top; y < r.bottom; ++y)
    for (std::int32_t x = r.left; x < r.right; ++x) {
      const std::size_t at = std::size_t(y) * std::size_t(a.Width) + std::size_t(x);
      if ((a.Pixels[at] & 0xFFFFFF) != (b.Pixels[at] & 0xFFFFFF)) ++differing;
    }
  return differing;
}

TEST_F(Big_Map_Render, TheMapIsThePaintersForEachLayoutAndOverlay) {
  ASSERT_TRUE(New_Shipped_Game(11, 2, 1));
  Current_Empire_Number = 1;
  TEmpire_Options& options = Empire_List->Get_Empire(1)->Get_Options();
  Render_Test_Framework framework(1024, 768);
  if (!framework.dx) GTEST_SKIP() << "no offscreen OpenGL: " << framework.failure;
  Create_Display_Object(*framework.dx);
  Display_Object->Load_Basic_Bitmaps(false);
  Display_Object->Load_Empire_Bitmaps();
  Display_Object->f_mouse_x = Display_Object->f_mouse_y = -100;
  Text_Drawing_Enabled = true;
  TDisplay_Object::Install_Quadrant_Map_Painter(Paint_Quadrant_Map);
  struct TCase {
    bool Top_Right;
    std::uint8_t Overlay;
    bool Names;
  } cases[] = {{true, 1, false}, {false, 1, true}, {true, 0, false}};
  std::vector<TPng_Picture> frames;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Top_Right ? "top right" : "bottom left");
    options.Big_Map_Setting = c.Overlay;
    options.Big_Map_Flag = c.Names;
    TDC_Dlg_Big_Quadrant_Map map(framework.dx.get(), nullptr);
    c.Top_Right ? map.Setup_Top_Right() : map.Setup_Bottom_Left();
    map.Set_Name_At_Position("Dlg Big Quadrant Map", 100, 50, false);
    map.Set_Visible(true);
    auto draw = [&](bool painter_in_window, const TDisplay_Object::TQuadrant_Map_Values* extra) {
      TDisplay_Object::Install_Quadrant_Map_Painter(painter_in_window ? Paint_Quadrant_Map
                                                                      : nullptr);
      framework.dx->ClearViewport(0xFF000000u);
      map.Drawpage();
      TDisplay_Object::Install_Quadrant_Map_Painter(Paint_Quadrant_Map);
      if (extra) Display_Object->Draw_Quadrant_Map(*extra);
      framework.dx->Flip3D();
      return framework.Frame();
    };
    // The values the window is to hand the painter.
    TDisplay_Object::TQuadrant_Map_Values values;
    values.Left = map.Origin_X();
    values.Top = map.Origin_Y();
    EXPECT_EQ(values.Left, 100 + (c.Top_Right ? 19 : 17));
    EXPECT_EQ(values.Top, 50 + (c.Top_Right ? 14 : 38));
    values.Cell_Width = values.Cell_Height = 12;
    values.Player = 1;
    values.Current_System = Current_System_Number;
    const std::int32_t left = 100 + (c.Top_Right ? 14 : 12), top = 50 + (c.Top_Right ? 9 : 33);
    values.Clip = RECT{left, top, left + 825, top + 609};
    values.All_Names = c.Names;
    values.Map_Mode = c.Overlay;
    values.Large = true;
    const TPng_Picture drawn = draw(true, nullptr);
    const TPng_Picture bare = draw(false, nullptr);
    const TPng_Picture painted = draw(false, &values);
    EXPECT_GT(Big_Map_Differences(bare, painted, values.Clip), 200) << "the painter drew a map";
    EXPECT_EQ(Big_Map_Differences(drawn, painted, values.Clip), 0)
        << "the window's map is the painter's";
    frames.push_back(drawn);
  }
  // Switching the overlay off changes the top-right picture.
  EXPECT_GT(Big_Map_Differences(frames[0], frames[2], RECT{114, 59, 114 + 825, 59 + 609}), 0);
  TDisplay_Object::Install_Quadrant_Map_Painter(nullptr);
  Free_Display_Object();
}

}  // namespace
