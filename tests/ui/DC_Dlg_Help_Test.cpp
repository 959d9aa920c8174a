// The help window over a new shipped game: the first category's first
// report on opening, every cultural achievement whether reached or not, an
// empty category, the name order of the component lists, and the manual
// handed to the desktop's opener as one argument.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Options.h"
#include "gamedata/Datafile_CulturalAchievements.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "support/Shipped_Game.h"
#include "ui/reports/DC_Report_Container.h"
#include "ui/toolkit/DC_List.h"
#include "ui/windows/setup/DC_Dlg_Help.h"

namespace {

namespace fs = std::filesystem;

// Starts from a new shipped game played as empire 1, whose options the help window reads. The
// windows are built with null display arguments, so the tests look at their lists and report
// panels and never at pixels.
class Help_Window : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    // A failed ASSERT leaves SetUp at once and googletest then skips the test body, so this
    // class's tests don't run without a game behind Empire_List.
    ASSERT_TRUE(New_Shipped_Game(11, 2, 1));
    Current_Empire_Number = 1;
  }
  static TEmpire_Options& Options() { return Empire_List->Get_Empire(1)->Get_Options(); }
  // Reads the names in the order shown. List positions count from 1, so the last valid one equals
  // the item count.
  static std::vector<std::string> Listed_Names(TDC_Dlg_Help& window) {
    std::vector<std::string> names;
    for (std::int32_t n = 1; n <= window.Items_List().Get_Item_Count(); ++n)
      names.push_back(window.Listed_Item(n)->Name);
    return names;
  }
};

TEST_F(Help_Window, OpeningShowsTheFirstComponentAndItsReport) {
  TDC_Dlg_Help window(nullptr, nullptr);
  EXPECT_EQ(window.Shown_Category(), 1);
  EXPECT_EQ(window.Categories_List().Get_Item_Count(), TDC_Dlg_Help::Category_Count);
  ASSERT_GT(window.Items_List().Get_Item_Count(), 0);
  EXPECT_EQ(window.Items_List().Get_Selected_Index(), 1);
  EXPECT_EQ(window.Report_Container().Panel_Class(), TReport_Panel_Class::Component);
  // The item's Id is the component's number, so each listed item can be traced back to its record:
  // category 1 must hold no weapon and category 14 nothing but weapons.
  for (const THelp_Item& item : TDC_Dlg_Help::Category_Items(1))
    EXPECT_FALSE(Get_Component(item.Id)->Is_Weapon()) << item.Name;
  for (const THelp_Item& item : TDC_Dlg_Help::Category_Items(14))
    EXPECT_TRUE(Get_Component(item.Id)->Is_Weapon()) << item.Name;
}

TEST_F(Help_Window, CulturalAchievementsAreAllListedReachedOrNot) {
  TDC_Dlg_Help window(nullptr, nullptr);
  window.Category_Chosen(2);
  // Without this guard an empty achievement table would let the count comparison pass as 0 against
  // 0.
  ASSERT_GT(Cultural_Achievement_Count, 0);
  EXPECT_EQ(window.Items_List().Get_Item_Count(), Cultural_Achievement_Count);
  const std::vector<THelp_Item> items = TDC_Dlg_Help::Category_Items(2);
  // One item at Level 0 shows that achievements not yet reached are listed too; the count alone
  // would not say which ones they are.
  EXPECT_TRUE(
      std::any_of(items.begin(), items.end(), [](const THelp_Item& i) { return i.Level == 0; }));
  EXPECT_EQ(window.Report_Container().Panel_Class(), TReport_Panel_Class::Cultural_Achievement);
}

TEST_F(Help_Window, ExperienceLevelsCarryNoTextsButKeepTheirNames) {
  TDC_Dlg_Help window(nullptr, nullptr);
  window.Category_Chosen(TDC_Dlg_Help::Experience_Category);
  ASSERT_GT(window.Items_List().Get_Item_Count(), 0);
  for (std::int32_t n = 1; n <= window.Items_List().Get_Item_Count(); ++n) {
    // The list's own text is empty here, so a name has to be read from Listed_Item and not from
    // the list control.
    EXPECT_TRUE(window.Items_List().Get_Item_Text(n).empty());
    EXPECT_FALSE(window.Listed_Item(n)->Name.empty());
  }
  EXPECT_EQ(window.Report_Container().Panel_Class(), TReport_Panel_Class::Experience_Type);
}

TEST_F(Help_Window, AnEmptyCategoryLeavesTheReportEmpty) {
  TDC_Dlg_Help window(nullptr, nullptr);
  // A new empire has reached no intelligence achievement.
  ASSERT_TRUE(TDC_Dlg_Help::Category_Items(9).empty());
  // A filled category comes first so that a panel exists. The null panel after category 9 then
  // shows that the old report was removed, not that none was ever made.
  window.Category_Chosen(2);
  ASSERT_NE(window.Report_Container().Panel(), nullptr);
  window.Category_Chosen(9);
  EXPECT_EQ(window.Items_List().Get_Item_Count(), 0);
  EXPECT_EQ(window.Report_Container().Panel(), nullptr);
  // Asking for a position past the end of the list gives null, so callers can test the result
  // instead of checking the count first.
  EXPECT_EQ(window.Listed_Item(1), nullptr);
}

TEST_F(Help_Window, ComponentsKeepResearchOrderUnlessSortedByNameCaseless) {
  std::vector<THelp_Item> research = TDC_Dlg_Help::Category_Items(1);
  // The renamed component is the second in research order, so it can be first in the list only
  // through sorting. Three entries also leave one after it.
  ASSERT_GE(research.size(), 3u);
  // A lower-case name sorts first only when letter case is ignored.
  TShip_Component* renamed = Get_Component(research[1].Id);
  // The record belongs to the shared component table and outlives the window, so its name is kept
  // here and put back at the end of the test.
  const std::string kept_name = renamed->Name;
  renamed->Name = "aardvark relay";
  // Read again after the renaming, because the items fetched before still carry the old name.
  research = TDC_Dlg_Help::Category_Items(1);
  std::vector<std::string> in_order;
  for (const THelp_Item& item : research) in_order.push_back(item.Name);
  for (const bool sorted : {false, true}) {
    // Set before the window is built, since the list under test is the one filled on opening.
    Options().Design_Flag_1 = sorted;
    TDC_Dlg_Help window(nullptr, nullptr);
    std::vector<std::string> expected = in_order;
    // A stable sort leaves names that differ only in letter case in research order, which fixes
    // one expected result even for equal keys.
    if (sorted)
      std::stable_sort(expected.begin(), expected.end(),
                       [](const std::string& a, const std::string& b) {
                         return Upper_Case_Text(a) < Upper_Case_Text(b);
                       });
    EXPECT_EQ(Listed_Names(window), expected) << sorted;
    // The renamed item must lead in the sorted run and must not in the other. Compared byte by
    // byte, its small a would come after every capital letter.
    EXPECT_EQ(Listed_Names(window).front() == "aardvark relay", sorted);
  }
  renamed->Name = kept_name;
}

// A program folder whose path holds blanks and quotes, and an opener on
// the search path that notes its arguments.
class Help_Manual : public Help_Window {
 protected:
  fs::path root, bin, noted;
  std::string kept_root, kept_path;
  void SetUp() override {
    Help_Window::SetUp();
    // Blanks, double quotes and an apostrophe would each split or break the path if it went
    // through a shell command line unquoted.
    root = Settings_Folder() / "program \"folder\" it's";
    bin = Settings_Folder() / "bin";
    noted = Settings_Folder() / "opened.txt";
    fs::create_directories(root);
    fs::create_directories(bin);
    // A file left by an earlier test would make Opened return at once with old lines, and a
    // left-over manual would spoil the test of a missing one.
    fs::remove(noted);
    fs::remove(root / "OVXManual.pdf");
    {
      // The stream lives in its own block, so the script is flushed and closed before anything can
      // run it.
      std::ofstream opener(bin / "xdg-open");
      // The script writes the argument count and the first argument to a .part file and then
      // renames it. Opened waits for the final name, so it can't read a half-written file.
      opener << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << noted.string() << ".part'\n"
             << "mv '" << noted.string() << ".part' '" << noted.string() << "'\n";
    }
    // Without the execute permission the search along PATH would not accept the script.
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    kept_root = Game_Root_Folder;
    // getenv gives null for an unset variable, and a std::string must not be built from null.
    kept_path = std::getenv("PATH") ? std::getenv("PATH") : "";
    // The root ends in a backslash, while the test expects the manual's path with the platform's
    // own separator, so the window has to convert it. The script's folder goes to the front of
    // PATH to win over an installed opener.
    Game_Root_Folder = root.string() + "\\";
    ::setenv("PATH", (bin.string() + ":" + kept_path).c_str(), 1);
  }
  // Both the root folder and PATH belong to the whole process and would otherwise carry over into
  // later tests.
  void TearDown() override {
    Game_Root_Folder = kept_root;
    ::setenv("PATH", kept_path.c_str(), 1);
  }
  // Looks every 20 ms until the file appears or the time is used up, and gives no lines if it
  // never does. A wait of 300 therefore means at most 15 sleeps.
  std::vector<std::string> Opened(int wait_ms) const {
    for (int waited = 0; waited < wait_ms && !fs::exists(noted); waited += 20)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::vector<std::string> lines;
    std::ifstream file(noted);
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
  }
};

TEST_F(Help_Manual, TheOpenerGetsTheManualsPathAsOneArgument) {
  // The temporary stream closes at the end of the statement, so the manual is complete on disk
  // before the button is pressed.
  std::ofstream(root / "OVXManual.pdf") << "%PDF-1.4\n";
  TDC_Dlg_Help window(nullptr, nullptr);
  window.Panel_Button_Clicked(TDC_Dlg_Help::Manual_Button);
  // The opener is a process of its own and may start late; the long limit costs time only when the
  // test fails.
  const std::vector<std::string> opened = Opened(5000);
  ASSERT_EQ(opened.size(), 2u);
  // A path split at its blanks would give a higher count here.
  EXPECT_EQ(opened[0], "1");
  EXPECT_EQ(fs::path(opened[1]), fs::absolute(root / "OVXManual.pdf"));
}

TEST_F(Help_Manual, AMissingManualOrOpenerDoesNothing) {
  TDC_Dlg_Help window(nullptr, nullptr);
  window.Panel_Button_Clicked(TDC_Dlg_Help::Manual_Button);
  // That nothing was started can be shown only by waiting, so this call uses up its whole 300 ms.
  EXPECT_TRUE(Opened(300).empty());
  // Now the manual exists but PATH leads to a folder without the opener, so the second press tests
  // the other half of the condition.
  std::ofstream(root / "OVXManual.pdf") << "%PDF-1.4\n";
  ::setenv("PATH", (Settings_Folder() / "nowhere").c_str(), 1);
  window.Panel_Button_Clicked(TDC_Dlg_Help::Manual_Button);
  EXPECT_TRUE(Opened(300).empty());
  EXPECT_EQ(window.Shown_Category(), 1);
  EXPECT_FALSE(window.f_kill_object);
}

}  // namespace
