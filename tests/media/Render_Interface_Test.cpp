// The real backend offscreen with the shipped picture sheets: every button
// sheet of the basic pictures and the long blue sets, a cell in its four
// states, framed empire main bitmaps in their three sizes and the mouse pointer cut at each
// edge of the screen, compared with their reference picture.
#include <gtest/gtest.h>

#include "core/Global.h"
#include "core/Host_Interface.h"
#include "core/Path_Settings.h"
#include "media/Display_Object.h"
#include "support/Render_Test.h"
#include "support/Test_Host.h"

namespace {

constexpr int Interface_Width = 1024, Interface_Height = 600;

TEST(Render_Interface, Buttons_In_Four_States_And_The_Pointer_At_Each_Edge) {
  Render_Test_Framework f(Interface_Width, Interface_Height);
  if (!f.dx) GTEST_SKIP() << "no offscreen OpenGL: " << f.failure;
  std::vector<std::string> reports;
  Install_Host(std::make_unique<TTest_Host>(reports));
  const std::string saved_root = Game_Root_Folder;
  Game_Root_Folder = std::string(OVX_RUN_DIR) + "\\";
  Path_Settings = std::make_unique<TPath_Settings>();
  Create_Display_Object(*f.dx);
  TDisplay_Object& d = *Display_Object;
  d.Load_Basic_Bitmaps(false);
  d.Load_Buttons_Long_Blue_Bitmap();
  d.Load_Buttons_Long_Blue2_Bitmap();
  for (int empire = 1; empire <= 3; ++empire) d.Load_Simulated_Empire_Main_Bitmap(empire, empire);
  EXPECT_TRUE(reports.empty()) << reports.front();
  f.dx->ClearViewport(0xFF182838u);
  int y = 4;
  // The main command and order buttons come with the game's pictures.
  for (int type : {1, 2, 3, 4, 5, 8, 9, 10, 11}) {
    int w = 0, h = 0;
    TDisplay_Object::Button_Cell_Size(type, w, h);
    // Normal, hovered, pressed, disabled.
    const bool states[4][3] = {
        {false, false, false}, {false, false, true}, {false, true, false}, {true, false, false}};
    for (int s = 0; s < 4; ++s)
      d.Draw_Button_Image(8 + s * (w + 8), y, states[s][0], states[s][1], states[s][2], type, 1);
    y += h + 4;
  }
  for (int size = 1; size <= 3; ++size)
    d.Draw_Empire_Main_Bitmap(8 + (size - 1) * 260, y + 8, size, size, true);
  const int pointer_places[4][2] = {
      {-20, 300}, {700, -30}, {Interface_Width - 20, 300}, {800, Interface_Height - 12}};
  for (const auto& p : pointer_places)
    d.Draw_Mouse_Pointer(p[0], p[1], 1, Interface_Height, Interface_Width);
  f.dx->Flip3D();
  Free_Display_Object();
  Path_Settings.reset();
  Game_Root_Folder = saved_root;
  Install_Host(nullptr);
  EXPECT_TRUE(Matches_Reference(f.Frame(), "media", "Interface_Buttons", 2, 10));
}

}  // namespace
