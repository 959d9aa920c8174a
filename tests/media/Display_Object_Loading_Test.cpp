// The drawing helper's picture steps over the recording device: steps
// outside 1..6 only write their two log lines, the main orders sheet comes
// from the file the combat flags choose, and a missing main sheet fails its
// step with the path reported while the old sheet stays.
#include <gtest/gtest.h>

#include "Display_Sets_World.h"
#include "media/XDX_DrawSurface.h"

namespace {

// Runs the drawing helper's numbered load steps on bitmaps that the tests first write into the
// game's folders, then checks the surfaces, the log and the reports. A sheet's width stands for
// its file, so the width of the loaded surface shows which file was read. The fixture owns the
// world, and d is a plain pointer into it that SetUp fills before the test body runs. Files must
// be written or removed before the step under test, because a step looks for its file when it
// runs.
struct Loading_Test : ::testing::Test {
  Display_Sets_World w;
  TDisplay_Object* d = nullptr;

  void SetUp() override { d = &w.Helper(); }
  void Write_Ui_Sheet(const std::string& name, int width) const {
    w.Write_Bmp(w.Game_File("pictures\\ui\\", name), width, 8, Display_Sets_Colour);
  }
  static int Lines_Of(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
  }
};

TEST_F(Loading_Test, Steps_Outside_One_To_Six_Only_Write_Their_Two_Log_Lines) {
  Debug_Flags[5] = true;
  // Taken before the first step, so the comparison at the end shows that neither step left a
  // surface behind or released one.
  const int surfaces = w.f.device.Live_Surface_Count();
  for (int step : {0, 7}) {
    // The log keeps growing over both rounds. Cutting at the earlier length leaves the lines of
    // this step; without the cut the second round would count four lines.
    const std::string before = w.Debug_Log();
    EXPECT_TRUE(d->Load_Bitmap_For_Game(step, true)) << step;
    const std::string added = w.Debug_Log().substr(before.size());
    EXPECT_EQ(Lines_Of(added), 2) << added;
    const std::string name = "TDisplay_Object.Load_Bitmap_For_Game(" + std::to_string(step);
    EXPECT_NE(added.find(name + " - Start"), std::string::npos) << added;
    EXPECT_NE(added.find(name + " - End"), std::string::npos) << added;
  }
  EXPECT_EQ(w.f.device.Live_Surface_Count(), surfaces);
  EXPECT_TRUE(w.reports.empty());
}

TEST_F(Loading_Test, The_Main_Orders_Sheet_Comes_From_The_File_The_Combat_Flags_Choose) {
  // Ground combat outranks combat: with both flags set the ground file is chosen, which is why the
  // last two rows share a file and a width.
  struct Case {
    bool combat, ground;
    const char* file;
    int width;
  };
  const Case cases[] = {{false, false, "Buttons_Orders.bmp", 10},
                        {true, false, "Buttons_Combat_Orders.bmp", 20},
                        {false, true, "Buttons_GroundCombat_Orders.bmp", 30},
                        {true, true, "Buttons_GroundCombat_Orders.bmp", 30}};
  for (const Case& c : cases) Write_Ui_Sheet(c.file, c.width);
  for (const Case& c : cases) {
    d->f_combat_buttons_loaded = c.combat;
    d->f_ground_combat_buttons_loaded = c.ground;
    EXPECT_EQ(d->Main_Orders_File_Name(), c.file);
    ASSERT_TRUE(d->Load_Bitmap_For_Game(3, true)) << c.file;
    ASSERT_NE(d->f_srf_buttons_main_orders, nullptr);
    ASSERT_NE(d->f_srf_buttons_main_orders->DDBS(), nullptr);
    EXPECT_EQ(int(d->f_srf_buttons_main_orders->DDBS()->Width()), c.width) << c.file;
  }
  EXPECT_TRUE(w.reports.empty());
}

TEST_F(Loading_Test, A_Missing_Main_Sheet_Fails_Its_Step_And_Keeps_The_Old_One) {
  Write_Ui_Sheet("Buttons_Main.bmp", 12);
  Write_Ui_Sheet("Buttons_Orders.bmp", 14);
  ASSERT_TRUE(d->Load_Bitmap_For_Game(2, true));
  ASSERT_TRUE(d->Load_Bitmap_For_Game(3, true));
  const TXDirectDrawSurface* command = d->f_srf_buttons_main_command.get();
  const TXDirectDrawSurface* orders = d->f_srf_buttons_main_orders.get();
  ASSERT_NE(command, nullptr);
  ASSERT_NE(orders, nullptr);
  std::filesystem::remove(std::filesystem::path(w.f.folder) / "pictures" / "ui" /
                          "Buttons_Main.bmp");
  // With this flag step 3 looks for the combat file, so it fails although Buttons_Orders.bmp is
  // still on disk.
  d->f_combat_buttons_loaded = true;  // its file was never written
  EXPECT_FALSE(d->Load_Bitmap_For_Game(2, true));
  EXPECT_FALSE(d->Load_Bitmap_For_Game(3, true));
  EXPECT_EQ(d->f_srf_buttons_main_command.get(), command);
  EXPECT_EQ(d->f_srf_buttons_main_orders.get(), orders);
  // One report for each failed step. The second one names the combat file, not the sheet loaded
  // before.
  ASSERT_EQ(w.reports.size(), 2u);
  EXPECT_TRUE(w.Reported("Buttons_Main.bmp"));
  EXPECT_TRUE(w.Reported("Buttons_Combat_Orders.bmp"));
}

}  // namespace
