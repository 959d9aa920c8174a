// The rule-object, empire, race, formation and strategy reports over the
// default game type, and the message report of every entry of the game's
// event logs (with a message of every type added): every one opened
// through a report container has its background file, a title, and a help
// text for every help region and child.
#include <gtest/gtest.h>

#include "Report_Recording_Painter.h"
#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_EventLog.h"
#include "empire/Race.h"
#include "gamedata/Datafile_CulturalAchievements.h"
#include "gamedata/Datafile_DamageTypes.h"
#include "gamedata/Datafile_Formations.h"
#include "gamedata/Datafile_GovernmentTypes.h"
#include "gamedata/Datafile_HelpText.h"
#include "gamedata/Datafile_IntelligenceAchievements.h"
#include "gamedata/Datafile_ShipExperienceLevels.h"
#include "gamedata/Datafile_Societies.h"
#include "gamedata/Datafile_TechArea.h"
#include "support/Shipped_Game.h"
#include "ui/reports/DC_Report_Base.h"
#include "ui/reports/DC_Report_Container.h"

namespace {

// Opens reports through one container over a freshly built game and collects whatever each one
// lacks. Check shows a request, draws the resulting panel into the shared recording and returns
// its findings as text, so a failed comparison with an empty list prints them all. Check_All
// repeats that for ids 1 up to a table's count, while the tests on empires and event logs take
// their ids from the live objects. The game, the current empire and the help texts must be set up
// before a report is opened.
class Report_Rules_Content : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(New_Shipped_Game(5, 2, 0));
    Current_Empire_Number = 1;
    ASSERT_NE(Help_Texts, nullptr);
  }
  // Opens the report; the problems found, one a line.
  std::vector<std::string> Check(std::uint8_t kind, std::int32_t id, std::uint16_t owner = 1) {
    TReport_Request request;
    request.Viewing_Empire = 1;
    request.Owning_Empire = owner;
    request.Report_Kind = kind;
    request.Object_Id = id;
    // The recording is shared by all checks, so it is emptied first; otherwise lines[0] below
    // would still be the title of an earlier report.
    recording.lines.clear();
    container.Show_Report(request);
    std::vector<std::string> problems;
    auto* panel = container.Panel();
    // Everything after this reads the panel, so a kind or id that yields none ends the check with
    // that single finding.
    if (!panel) return {"no panel"};
    const std::string background = panel->Get_Background_File();
    if (background.empty() || !File_Exists(background))
      problems.push_back("background " + background);
    panel->Draw_Control();
    // The first recorded line is taken as the title, and one that ends in a blank counts as a
    // title with no text.
    if (recording.lines.empty() || recording.lines[0].back() == ' ') problems.push_back("no title");
    // A help entry needs both a text and a title; lacking either or both gives one finding that
    // names section, index and place.
    auto help = [&](std::int32_t section, std::int32_t index, const std::string& where) {
      if (Help_Texts->Get_Group_Text(section, index).empty() ||
          Help_Texts->Get_Group_Title(section, index).empty())
        problems.push_back("no help " + std::to_string(section) + "/" + std::to_string(index) +
                           " for " + where);
    };
    // Regions and children are both counted from 1, and those whose help kind is not 1 are passed
    // over without a lookup.
    for (std::int32_t r = 1; r <= panel->f_help_region_count; ++r) {
      const THelp_Area_Region_Rec& region = panel->f_help_regions[std::size_t(r)];
      if (region.Kind == 1) help(region.Section, region.Index, "region " + std::to_string(r));
    }
    for (std::int32_t c = 1; c <= panel->f_child_count; ++c) {
      const TDisplay_Class* child = panel->f_children[std::size_t(c)];
      if (child->f_help_kind == 1) help(child->f_help_section, child->f_help_index, child->f_name);
    }
    return problems;
  }
  void Check_All(std::uint8_t kind, std::int32_t count, const char* what) {
    // An empty table would otherwise pass with no report opened. The assertion leaves only this
    // helper, so the calling test still goes on to its next kind.
    ASSERT_GE(count, 1) << what;
    for (std::int32_t id = 1; id <= count; ++id) {
      SCOPED_TRACE(std::string(what) + " " + std::to_string(id));
      EXPECT_EQ(Check(kind, id), std::vector<std::string>{});
    }
  }
  // Declared before the container, so it is constructed first and outlives it.
  Report_Recording::Scope recording;
  TDC_Report_Container container{nullptr, nullptr, nullptr};
};

TEST_F(Report_Rules_Content, EveryRuleObjectHasItsBackgroundTitleAndHelp) {
  // The first argument is the report kind. The counts are read from the loaded tables, so entries
  // added there are covered without a change here.
  Check_All(4, Tech_Area_Count, "tech area");
  Check_All(5, Cultural_Achievement_Count, "cultural achievement");
  Check_All(40, Intelligence_Achievement_Count, "intelligence achievement");
  Check_All(6, Damage_Type_Count, "damage type");
  Check_All(8, Government_Type_Count, "government");
  Check_All(10, Society_Type_Count, "society");
  Check_All(24, Ship_Experience->Count(), "experience type");
  Check_All(30, Fleet_Formation_Count, "fleet formation");
  Check_All(31, Task_Force_Formation_Count, "task force formation");
}

TEST_F(Report_Rules_Content, EveryEmpireRaceAndStrategyHasItsBackgroundTitleAndHelp) {
  for (std::int32_t n = 1; n <= 2; ++n) {
    TEmpire& empire = *Empire_List->Get_Empire(n);
    SCOPED_TRACE("empire " + std::to_string(n));
    EXPECT_EQ(Check(21, empire.Id), std::vector<std::string>{});
    ASSERT_NE(empire.Get_Race(), nullptr);
    EXPECT_EQ(Check(22, empire.Get_Race()->Id), std::vector<std::string>{});
  }
  TEmpire_Stratagem_List& strategies = Empire_List->Get_Empire(1)->Get_Stratagems();
  ASSERT_GE(strategies.Get_Count(), 1);
  // The loop runs over positions, but the request takes the stratagem's own Id, so the two need
  // not agree.
  for (int n = 1; n <= strategies.Get_Count(); ++n) {
    SCOPED_TRACE("strategy " + std::to_string(n));
    EXPECT_EQ(Check(32, strategies.Get_Stratagem(n)->Id), std::vector<std::string>{});
  }
}

TEST_F(Report_Rules_Content, EveryMessageOfTheEventLogsHasItsBackgroundTitleAndHelp) {
  TEmpire& first = *Empire_List->Get_Empire(1);
  // One set of values serves all 58 types and only Kind changes, so every message carries a
  // sender, a target, a mentioned party, a system and one offered item.
  for (std::uint8_t type = 1; type <= 58; ++type) {
    TPolitics_Message_Values values;
    values.Kind = type;
    values.Sender_Kind = values.Target_Kind = values.Mentioned_Kind = 1;
    values.Sender_Id = 2;
    values.Target_Id = values.Mentioned_Id = 1;
    values.System_Id = 1;
    values.Offer.Add_Item("Sera", Package_Item::System, 1, 0);
    first.Get_Event_Log().Add_Received_Message(1, 0, "Title", "Text", values);
  }
  std::int32_t messages = 0;
  for (std::int32_t n = 1; n <= 2; ++n) {
    const TEmpire_Log_Entry_List& log = Empire_List->Get_Empire(n)->Get_Event_Log();
    for (int i = 1; i <= log.Count(); ++i) {
      const TLog_Entry& entry = *log.Get_Entry(i);
      if (!entry.Message) continue;
      ++messages;
      SCOPED_TRACE("empire " + std::to_string(n) + " entry " + std::to_string(entry.Entry_Id));
      // The entry id comes from empire n's log, so n is passed as owner in place of the default 1.
      // Each message is opened under both kinds.
      for (const std::uint8_t kind : {35, 36})
        EXPECT_EQ(Check(kind, entry.Entry_Id, std::uint16_t(n)), std::vector<std::string>{});
    }
  }
  // Guards against loops that find nothing to check: the 58 messages added above must at least
  // turn up, and any the game logged itself may add to them.
  EXPECT_GE(messages, 58);
}

}  // namespace
