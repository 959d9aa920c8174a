// The load window on the real backend offscreen over a shipped game saved
// in the suite's own user folder: before a choice the header area and the
// empire list are empty; a chosen game's row takes the selection colour,
// its header and its players' flags and names appear where the layout puts
// them, and the window matches its reference picture.
#include <fcntl.h>
#include <sys/stat.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>

#include "core/Global.h"
#include "core/Global_Random.h"
#include "core/Path_Settings.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "support/Render_Test.h"
#include "support/Shipped_Game.h"
#include "turn/GameSaveLoad.h"
#include "ui/toolkit/DC_List.h"
#include "ui/windows/setup/DC_Dlg_Load_Save_Game.h"

namespace {

namespace fs = std::filesystem;

struct TLoad_Window_Form : THost_Form {
  void Simple_Main_Drawing_Sequence() override {}
  void Launch_Zoom_Dlg(const std::string&) override {}
  void Full_Window_Opened() override {}
  void Full_Window_Closed() override {}
};

class Load_Save_Render : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(New_Shipped_Game(41, 2, 1));
    Current_Empire_Number = 1;
    // The dates the list shows, in one time zone.
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    const fs::path user = Settings_Folder() / "render_user";
    fs::remove_all(user);
    fs::create_directories(user / "savegame");
    Path_Settings->Set_User_Files_Folder(user.string() + "/");
    framework = std::make_unique<Render_Test_Framework>(1024, 768);
    if (!framework->dx) GTEST_SKIP() << "no offscreen OpenGL: " << framework->failure;
    Create_Display_Object(*framework->dx);
    Display_Object->Load_Basic_Bitmaps(false);
    Text_Drawing_Enabled = true;
    std::string name = (user / "savegame" / "Frontier.gam").string();
    Set_Random_Seed(Get_Random_Seed());
    ASSERT_TRUE(Save_Game(false, false, name, false, true, false));
    std::tm when{};
    when.tm_year = 2026 - 1900;
    when.tm_mon = 2;
    when.tm_mday = 7;
    when.tm_hour = 9;
    when.tm_min = 5;
    const timespec times[2] = {{::timegm(&when), 0}, {::timegm(&when), 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, name.c_str(), times, 0), 0);
  }
  void TearDown() override {
    if (framework && framework->dx) Free_Display_Object();
    framework.reset();
    Path_Settings->Set_User_Files_Folder("");
    Current_Empire_Number = 0;
  }
  TPng_Picture Draw(TDC_Dlg_Load_Save_Game& window) {
    window.Drawpage();
    framework->dx->Flip3D();
    return framework->Frame();
  }
  static int Changed(const TPng_Picture& a, const TPng_Picture& b, int left, int top, int right,
                     int bottom) {
    int n = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) n += Render_Pixel(a, x, y) != Render_Pixel(b, x, y);
    return n;
  }

  std::unique_ptr<Render_Test_Framework> framework;
};

TEST_F(Load_Save_Render, AChosenGamesRowHeaderAndFlagsWhereTheLayoutPutsThem) {
  TLoad_Window_Form form;
  TDC_Dlg_Load_Save_Game window(framework->dx.get(), &form);
  window.Set_Name_At_Position(TDC_Dlg_Load_Save_Game::Load_Window_Name, 0, 0, false);
  window.Set_Visible(true);
  window.Setup_Load_Mode();
  EXPECT_NE(window.f_background, nullptr) << "the window's background picture";
  ASSERT_EQ(window.f_file_list->Get_Item_Count(), 1);
  const TPng_Picture before = Draw(window);
  window.f_file_list->Set_Selected_Index(1);
  window.f_file_list->f_on_select("", 1, "Frontier.gam", "1");
  ASSERT_TRUE(window.f_header_valid);
  ASSERT_EQ(window.f_empire_list->Get_Item_Count(), 2);
  const TPng_Picture after = Draw(window);
  Write_Png_File(::testing::TempDir() + "load_window.png", after);

  // The chosen row's name in the selection colour, from the list's left.
  const std::uint32_t selected = Render_Frame_Colour(TDisplay_Object::Setting_Color_38());
  EXPECT_EQ(Render_Count(before, 26, 207, 258, 223, selected), 0);
  EXPECT_GT(Render_Count(after, 26, 207, 258, 223, selected), 30);
  // Its date stays left of the list's scroll column.
  EXPECT_EQ(Changed(before, after, 26 + 414 - 26, 207, 26 + 414, 223), 0);
  // The header's six rows of labels and values appear; nothing below them.
  EXPECT_GT(Changed(before, after, 464, 208, 640, 292), 300) << "the labels";
  EXPECT_GT(Changed(before, after, 640, 208, 768, 292), 150) << "the values";
  EXPECT_EQ(Changed(before, after, 464, 296, 768, 320), 0);
  // Each player's row: the flag's cell at the row's left, the name beside it.
  for (int row = 0; row < 2; ++row) {
    const int top = 352 + 34 * row;
    EXPECT_GT(Changed(before, after, 461, top, 461 + 46, top + 34), 46 * 34 / 2) << "flag " << row;
    EXPECT_GT(Changed(before, after, 461 + 53, top + 4, 461 + 279, top + 30), 100)
        << "name " << row;
  }
  EXPECT_EQ(Changed(before, after, 461, 352 + 68, 461 + 279, 352 + 102), 0) << "two players only";
  EXPECT_TRUE(Matches_Reference(after, "game_main", "load_window", 8, 60));
}

}  // namespace
