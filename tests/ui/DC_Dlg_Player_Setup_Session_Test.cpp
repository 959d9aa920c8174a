// A scripted session with the viewer's player set-up on an X display (run
// the tests under xvfb-run): the X server's test extension clicks through
// all seven pages of a new entry, takes random names, chooses a logo, a
// ship style, a portrait, a government and a society, buys a trait that
// opens another and that one too, raises a technology and presses Create;
// the test then reads the entry's empire file back.
#include <filesystem>
#include <string>

// GoogleTest and the model come before the X headers, whose macros clash
// with their names.
#include <gtest/gtest.h>

#include "empire/Empire.h"
#include "empire/Empire_Research.h"
#include "empire/Race.h"
#include "gamedata/Datafile_RacialTraits.h"
#include "gamedata/Datafile_TechArea.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "support/Shipped_Game.h"
#include "turn/GameFiles.h"

#include "support/X_Session.h"

namespace {

// The viewer's player set-up, whose lines start "sample: ".
struct Setup_Session_Viewer : TSession_Program {
  bool Start(const std::string& folder) {
    return TSession_Program::Start("media_view", {"--ui", "player-setup", folder});
  }
  // Waits up to twenty seconds for a line that starts so.
  bool Wait_For(const std::string& start) {
    return TSession_Program::Wait_For(
        [&](const std::string& l) { return l.rfind("sample: " + start, 0) == 0; }, 20);
  }
  int Wait_For_Exit() { return TSession_Program::Wait_For_Exit(200); }
};

class Player_Setup_Session : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    if (const std::string why = screen.Open(); !why.empty()) GTEST_SKIP() << why;
    folder = Settings_Folder() / "setup_session";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(viewer.Start(folder.string()));
    ASSERT_TRUE(viewer.Wait_For("window opened"));
    ASSERT_TRUE(screen.Find_Window(viewer.pid, 100)) << "the viewer's window";
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  void Settle(int ms = 150) { screen.Settle(ms); }
  void Click(int x, int y) { screen.Click(x, y); }
  // Page tab n of the panel on the right.
  void Page(int n) { Click(900, 37 + 35 * (n - 1)); }

  TX_Session_Display screen;
  Setup_Session_Viewer viewer;
  std::filesystem::path folder;
};

TEST_F(Player_Setup_Session, ClickingThroughTheSevenPagesCreatesTheEntry) {
  // Page 1: random empire and emperor names, the first logo and ship style.
  Click(747, 223);
  Click(747, 295);
  Click(150, 484);
  Click(558, 481);
  // Page 2: a random race name, the first portrait, an atmosphere that
  // goes with the first planet type.
  Page(2);
  Click(746, 220);
  Click(195, 380);
  Click(750, 507);
  Page(3);
  Click(420, 66);
  Page(4);
  Click(420, 66);
  // Page 5: Hardy Settlers (the fifth trait) opens Far Voyagers at the end.
  Page(5);
  Click(308, 366);
  Click(308, 650);
  // Page 6: the first area one level up.
  Page(6);
  Click(728, 143);
  Page(7);
  Click(860, 743);
  ASSERT_TRUE(viewer.Wait_For("closed with result 2"))
      << "Create was refused or not pressed: " << testing::PrintToString(viewer.lines);
  EXPECT_TRUE(viewer.Wait_For("entry written"));
  EXPECT_EQ(viewer.Wait_For_Exit(), 0);

  TEmpire empire;
  TRace race;
  ASSERT_TRUE(Load_Empire_File(empire, race, (folder / "player.emp").string(), 0, false, true));
  EXPECT_FALSE(empire.Empire_Name.empty());
  EXPECT_FALSE(empire.Emperor_Name.empty());
  EXPECT_FALSE(race.Name.empty());
  EXPECT_EQ(race.Plural_Name, race.Name + Main_Strings_Text(Sec::DC_Dlg_Player_Setup, 69));
  EXPECT_FALSE(empire.Get_Empire_Data().Get_Flag_File(1).empty());
  EXPECT_FALSE(race.Get_Picture_File(1).empty());
  EXPECT_EQ(empire.Government_Type, 1);
  EXPECT_EQ(race.Society_Type, 1);
  const int settlers = Find_Racial_Trait("Hardy Settlers"),
            voyagers = Find_Racial_Trait("Far Voyagers");
  ASSERT_GT(voyagers, 0);
  EXPECT_EQ(race.Get_Trait(settlers), 1);
  EXPECT_EQ(race.Get_Trait(voyagers), 1);
  TEmpire fresh;
  TRace fresh_race;
  fresh.Get_Research().Apply_Starting_Levels(1, &fresh_race);
  EXPECT_EQ(empire.Get_Research().Get_Tech_Level(1), fresh.Get_Research().Get_Tech_Level(1) + 1);
}

}  // namespace
