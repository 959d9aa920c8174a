// The object reports' bottom panels over the default game type: on every
// tab of the planet, ship, fleet, unit group, unit, generic and combat-piece
// bottoms, each help region names a help entry with a title and a text,
// and the tab captions are worded.
#include <gtest/gtest.h>

#include <functional>

#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_HelpText.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "support/Shipped_Game.h"
#include "ui/reports/DC_Report_Combatant_Bottom.h"
#include "ui/reports/DC_Report_Fleet_Bottom.h"
#include "ui/reports/DC_Report_Generic_Bottom.h"
#include "ui/reports/DC_Report_Planet_Bottom.h"
#include "ui/reports/DC_Report_Ship_Bottom.h"
#include "ui/reports/DC_Report_UnitGroup_Bottom.h"
#include "ui/reports/DC_Report_Unit_Bottom.h"

namespace {

// Starts a game on the shipped data, walks the tabs of each bottom panel and looks up every help
// region's title and text, then scans ranges of caption strings for placeholders. Both helpers
// return a list of problems which the tests compare with an empty one, so a failure prints all the
// bad entries at once. Panels whose content depends on an object are given one before their tabs
// are walked.
class Report_Bottoms_Content : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(New_Shipped_Game(5, 2, 0));
    // Unworded dereferences Help_Texts without a check of its own, so a missing help file has to
    // stop the test here.
    ASSERT_NE(Help_Texts, nullptr);
  }
  // The regions of each tab that name no worded help entry.
  static std::vector<std::string> Unworded(TDC_Report_Bottom_Base& bottom, int tabs,
                                           const std::function<void(int)>& select) {
    std::vector<std::string> problems;
    for (int tab = 1; tab <= tabs; ++tab) {
      select(tab);
      // Regions are numbered from 1 and slot 0 is not read. A region without a title or a text is
      // listed as tab, section and index, for example "tab 2: 14/3".
      for (std::int32_t r = 1; r <= bottom.f_help_region_count; ++r) {
        const THelp_Area_Region_Rec& region = bottom.f_help_regions[std::size_t(r)];
        if (Help_Texts->Get_Group_Title(region.Section, region.Index).empty() ||
            Help_Texts->Get_Group_Text(region.Section, region.Index).empty())
          problems.push_back("tab " + std::to_string(tab) + ": " + std::to_string(region.Section) +
                             "/" + std::to_string(region.Index));
      }
    }
    return problems;
  }
  // Takes a leading '[' as the sign of an entry without wording and returns the numbers of such
  // entries. Both ends of the range are included, so entries that rightly begin with a bracket
  // have to be kept out of it.
  static std::vector<std::string> Placeholder_Captions(int section, int first, int last) {
    std::vector<std::string> problems;
    for (int entry = first; entry <= last; ++entry)
      if (Main_Strings_Text(section, entry).front() == '[')
        problems.push_back(std::to_string(entry));
    return problems;
  }
};

TEST_F(Report_Bottoms_Content, EveryTabsHelpRegionsAndCaptionsAreWorded) {
  TDC_Report_Planet_Bottom planet(nullptr, nullptr);
  EXPECT_EQ(Unworded(planet, 6, [&](int tab) { planet.Select_Tab(tab); }),
            std::vector<std::string>{});
  TDC_Report_Ship_Bottom ship(nullptr, nullptr);
  // The ship panel gets a real ship before its tabs are walked, while the planet and fleet panels
  // above and below are walked with no object shown.
  ship.Show_Object(1, true, Add_Design_And_Ship(1, "Content Cruiser").second, 0);
  // Makes sure the ship was really taken up, so that the tabs are not checked on an empty panel.
  ASSERT_TRUE(ship.Detail());
  EXPECT_EQ(Unworded(ship, 6, [&](int tab) { ship.Select_Tab(tab); }), std::vector<std::string>{});
  TDC_Report_Fleet_Bottom fleet(nullptr, nullptr);
  EXPECT_EQ(Unworded(fleet, 5, [&](int tab) { fleet.Select_Tab(tab); }),
            std::vector<std::string>{});
  EXPECT_EQ(Placeholder_Captions(Sec::DC_Report_Planet_Bottom, 1, 28), std::vector<std::string>{});
  EXPECT_EQ(Placeholder_Captions(Sec::DC_Report_Ship_Bottom, 1, 27), std::vector<std::string>{});
  EXPECT_EQ(Placeholder_Captions(Sec::DC_Report_Fleet_Bottom, 1, 21), std::vector<std::string>{});
}

TEST_F(Report_Bottoms_Content, TheUnitGroupUnitGenericAndCombatPieceRegionsAreWorded) {
  TDC_Report_UnitGroup_Bottom group(nullptr, nullptr);
  EXPECT_EQ(Unworded(group, 3, [&](int tab) { group.Select_Tab(tab); }),
            std::vector<std::string>{});
  TDC_Report_Unit_Bottom unit(nullptr, nullptr);
  EXPECT_EQ(Unworded(unit, 3, [&](int tab) { unit.Select_Tab(tab); }), std::vector<std::string>{});
  TDC_Report_CombatPiece_Space_Bottom space(nullptr, nullptr);
  EXPECT_EQ(Unworded(space, 5, [&](int tab) { space.Select_Tab(tab); }),
            std::vector<std::string>{});
  TDC_Report_CombatPiece_Ground_Bottom ground(nullptr, nullptr);
  EXPECT_EQ(Unworded(ground, 5, [&](int tab) { ground.Select_Tab(tab); }),
            std::vector<std::string>{});
  TDC_Report_Generic_Bottom generic(nullptr, nullptr);
  // The generic panel gets its content from this call, which uses the system of player 1's home
  // planet, so it must come before the regions are read.
  generic.Show_System(1, 0, false, Space_Object_List->Get_Object_By_ID(Home_Planet_Id(1))->System);
  // There is no tab to select, so a function that does nothing and a count of 1 make a single pass
  // over the regions.
  EXPECT_EQ(Unworded(generic, 1, [](int) {}), std::vector<std::string>{});
  EXPECT_EQ(Placeholder_Captions(Sec::DC_Report_UnitGroup_Bottom, 8, 10),
            std::vector<std::string>{});
  // Entries 55, 58, 61, 64 and 67 are the bracketed tokens the effect
  // texts replace.
  EXPECT_EQ(Placeholder_Captions(Sec::DC_Report_CombatPiece_Bottom, 1, 54),
            std::vector<std::string>{});
  // The space and ground panels share this one string section. Entries 55 to 68 fall in neither
  // range, which keeps the bracketed tokens from being reported.
  EXPECT_EQ(Placeholder_Captions(Sec::DC_Report_CombatPiece_Bottom, 69, 76),
            std::vector<std::string>{});
}

}  // namespace
