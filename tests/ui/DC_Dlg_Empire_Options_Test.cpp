// The empire options window without a display, on a small real game: a
// page's boxes are stored when another category is chosen or the window
// closes, opening and closing changes nothing, a one-of-three group with no
// box checked stores 2, the ministers' switches act on leaving and their
// buttons at once, and the statistics list only the researched sizes.
#include "ui/windows/setup/DC_Dlg_Empire_Options.h"

#include <gtest/gtest.h>

#include "core/Global.h"
#include "core/Global_Formats.h"
#include "core/Value_Streams.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Research.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "script/Ai_Minis.h"
#include "support/Shipped_Game.h"
#include "ui/windows/setup/Empire_Option_Sections.h"

namespace {

using TOptions_Window = TDC_Dlg_Empire_Options;

class Empire_Options_Game : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(New_Shipped_Game(11, 2, 1));
    Current_Empire_Number = 1;
  }
  static TEmpire& Empire() { return *Empire_List->Get_Empire(1); }
  static TEmpire_Options& Options() { return Empire().Get_Options(); }
  static TMinisters& Ministers() { return Empire().Get_Ministers(); }
  // The empire as a saved game holds it.
  static std::vector<std::uint8_t> Empire_Bytes() {
    TMemoryStream stream;
    {
      TWriter writer(stream, 4096);
      Empire().Save(writer, false, false);
    }
    const std::uint8_t* data = stream.Memory();
    return std::vector<std::uint8_t>(data, data + stream.Get_Size());
  }
  // Flips box n of the group on the shown page.
  static void Flip(TOptions_Window& window, std::int32_t group, std::int32_t n) {
    window.f_options->Set_Option_Checked(group, n, !window.f_options->Option_Is_Checked(group, n));
  }
  // Whether every object the empire owns has its ministers' control flag.
  static int Flagged_Objects(bool flagged) {
    TLongintList ids;
    Space_Object_List->Get_Player_Object_IDs(1, ids);
    int count = 0;
    for (std::int32_t n = 1; n <= ids.Count(); ++n)
      if (const TSpace_Object* object = Space_Object_List->Get_Object_By_ID(ids.Get_Item(n)))
        count += object->Is_Flagged() == flagged ? 1 : 0;
    return count;
  }
  static int Owned_Objects() {
    TLongintList ids;
    Space_Object_List->Get_Player_Object_IDs(1, ids);
    return ids.Count();
  }
};

TEST_F(Empire_Options_Game, APageIsStoredWhenLeftAndOnlyThen) {
  struct TCase {
    const char* What;
    std::int32_t Category, Group, Box;
    std::int32_t Next;  // 0: the window closes
    bool TEmpire_Options::*Field;
    int Icon;
  } cases[] = {
      {"category 4, then 7", 4, 1, 1, 7, &TEmpire_Options::Next_Ship_Skips_Building, 0},
      {"category 4's visited places, then 3", 4, 1, 3, 3, &TEmpire_Options::Idle_Skip_3, 0},
      {"category 3's warning, then the overview", 3, 1, 2, 1,
       &TEmpire_Options::Warn_Before_End_Turn, 0},
      {"category 7's planet names, closing", 7, 1, 2, 0, &TEmpire_Options::Show_Planet_Names, 0},
      {"category 7's sector line, closing", 7, 2, 4, 0, &TEmpire_Options::Show_Sector_Location, 0},
      {"category 7's system summary, then 8", 7, 2, 5, 8, &TEmpire_Options::Show_System_Summary, 0},
      {"category 7's sixth status marker, closing", 7, 7, 6, 0, nullptr, 6},
      {"category 8's grid, then 16", 8, 1, 1, 16, &TEmpire_Options::Show_Quadrant_Grid, 0},
      {"category 5's routes, then statistics", 5, 1, 1, 2,
       &TEmpire_Options::Avoid_Marked_Warp_Points, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    auto field = [&]() -> bool& {
      return c.Icon ? Options().Report_Icon_Flags[std::size_t(c.Icon)] : Options().*c.Field;
    };
    const bool before = field();
    auto window = std::make_unique<TOptions_Window>(nullptr, nullptr);
    window->Select_Category(c.Category);
    ASSERT_EQ(window->f_options->Option_Is_Checked(c.Group, c.Box), before);
    Flip(*window, c.Group, c.Box);
    EXPECT_EQ(field(), before) << "stored before the page was left";
    if (c.Next)
      window->Select_Category(c.Next);
    else
      window.reset();
    EXPECT_EQ(field(), !before);
    window.reset();
    field() = before;
  }
}

TEST_F(Empire_Options_Game, OpeningAndClosingChangesNothing) {
  // The resupply order up to date, as every end of a turn leaves it.
  Empire().Get_Resupply_Order().Add_Missing_Design_Types(1);
  Options().Idle_Skip_3 = true;
  Options().System_View_Mode_2 = 3;
  Options().Report_Icon_Flags[9] = true;
  const std::vector<std::uint8_t> before = Empire_Bytes();
  { TOptions_Window window(nullptr, nullptr); }
  EXPECT_EQ(Empire_Bytes(), before) << "opened and closed";
  {
    TOptions_Window window(nullptr, nullptr);
    for (std::int32_t c = 1; c <= 16; ++c) window.Select_Category(c);
  }
  EXPECT_EQ(Empire_Bytes(), before) << "every category shown";
}

TEST_F(Empire_Options_Game, AOneOfThreeGroupStoresItsChoiceOr2) {
  struct TCase {
    const char* What;
    std::int32_t Group;
    std::int32_t Checked;  // 0: none
    std::uint8_t TEmpire_Options::*Field;
    std::uint8_t Stored;
  } cases[] = {
      {"owner markers small", 4, 1, &TEmpire_Options::System_View_Mode_1, 1},
      {"owner markers large", 4, 3, &TEmpire_Options::System_View_Mode_1, 3},
      {"owner markers, none checked", 4, 0, &TEmpire_Options::System_View_Mode_1, 2},
      {"status markers medium", 6, 2, &TEmpire_Options::System_View_Mode_2, 2},
      {"status markers, none checked", 6, 0, &TEmpire_Options::System_View_Mode_2, 2},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    Options().*c.Field = 1;
    TOptions_Window window(nullptr, nullptr);
    window.Select_Category(7);
    for (std::int32_t n = 1; n <= 3; ++n) window.f_options->Set_Option_Checked(c.Group, n, false);
    if (c.Checked) window.f_options->Set_Option_Checked(c.Group, c.Checked, true);
    window.Select_Category(1);
    EXPECT_EQ(Options().*c.Field, c.Stored);
  }
}

TEST_F(Empire_Options_Game, MinistersActOnLeavingAndTheirButtonsAtOnce) {
  Ministers().Minister_Names = {"Trade", "Defence"};
  Ministers().Minister_Active = {false, true};
  Ministers().Control_All_Assets = false;
  Ministers().Apply_Control_To_All_Objects();
  const int owned = Owned_Objects();
  ASSERT_GT(owned, 0);
  {
    TOptions_Window window(nullptr, nullptr);
    window.Select_Category(TOptions_Window::Ministers);
    EXPECT_TRUE(window.f_options->Option_Is_Checked(2, 2));
    window.f_options->Set_Option_Checked(1, 2, true);
    window.f_options->Set_Option_Checked(2, 1, true);
    EXPECT_EQ(Flagged_Objects(false), owned) << "before the page is left";
    window.Select_Category(TOptions_Window::Overview);
    EXPECT_TRUE(Ministers().Control_All_Assets);
    EXPECT_TRUE(Ministers().Get_Minister_Active(1));
    EXPECT_EQ(Flagged_Objects(true), owned);
  }
  TOptions_Window window(nullptr, nullptr);
  window.Select_Category(TOptions_Window::Ministers);
  window.Panel_Button_Clicked(9);
  EXPECT_FALSE(Ministers().Control_New_Assets || Ministers().Control_All_Assets ||
               Ministers().Take_Over_When_Absent);
  EXPECT_FALSE(Ministers().Get_Minister_Active(1) || Ministers().Get_Minister_Active(2));
  EXPECT_EQ(Flagged_Objects(false), owned) << "button 9 at once";
  EXPECT_FALSE(window.f_options->Option_Is_Checked(2, 2));
  window.Panel_Button_Clicked(8);
  EXPECT_TRUE(Ministers().Control_New_Assets && Ministers().Control_All_Assets &&
              Ministers().Take_Over_When_Absent);
  EXPECT_TRUE(Ministers().Get_Minister_Active(1) && Ministers().Get_Minister_Active(2));
  EXPECT_EQ(Flagged_Objects(true), owned) << "button 8 at once";
  EXPECT_TRUE(window.f_options->Option_Is_Checked(1, 3));
}

TEST_F(Empire_Options_Game, AMinisterlessEmpireShowsOnlyTheGeneralSwitches) {
  Ministers().Minister_Names.clear();
  Ministers().Minister_Active.clear();
  TOptions_Window window(nullptr, nullptr);
  window.Select_Category(TOptions_Window::Ministers);
  for (const TOption_List_Item_Rec& record : window.f_options->f_records)
    EXPECT_NE(record.Group_Key, 2);
  EXPECT_EQ(window.f_options->Get_Item_Count(), 4);
}

TEST_F(Empire_Options_Game, StatisticsListOnlyTheResearchedSizes) {
  // A size the empire's research has not reached yet.
  auto unreached = std::make_unique<TVehicle_Size>();
  unreached->Name = "Unreached Hull";
  Vehicle_Sizes.push_back(std::move(unreached));
  ++Vehicle_Size_Count;
  struct TSize_Guard {
    ~TSize_Guard() {
      Vehicle_Sizes.pop_back();
      --Vehicle_Size_Count;
    }
  } guard;
  int researched = 0, unknown = 0;
  for (int size = 1; size <= Vehicle_Size_Count; ++size) {
    const bool known = Empire().Get_Research().Get_Vehicle_Size_Level(size) > 0;
    if (known && !researched) researched = size;
    if (!known && !unknown) unknown = size;
  }
  ASSERT_GT(researched, 0);
  ASSERT_GT(unknown, 0);
  Empire().Get_Statistics().Add_Built(unknown, 3);
  Empire().Get_Statistics().Add_Built(researched, 1234);
  TOptions_Window window(nullptr, nullptr);
  std::vector<std::string> keys;
  for (std::int32_t n = 1; n <= window.f_stats->Get_Item_Count(); ++n)
    keys.push_back(window.f_stats->Get_Item_Key(n));
  ASSERT_GE(keys.size(), 3u);
  EXPECT_EQ(keys[0], "-1");
  EXPECT_EQ(keys[1], "0");
  EXPECT_NE(std::find(keys.begin(), keys.end(), std::to_string(researched)), keys.end());
  EXPECT_EQ(std::find(keys.begin(), keys.end(), std::to_string(unknown)), keys.end());
  for (const TOptions_Window::TStats_Row& row : window.f_stats_rows) {
    if (row.Size != researched) continue;
    EXPECT_EQ(row.Texts[0], "1,234");
  }
}

TEST_F(Empire_Options_Game, TheCategoriesEndWithOneItemPerStrategy) {
  TOptions_Window window(nullptr, nullptr);
  EXPECT_EQ(window.Get_Category(), TOptions_Window::Overview);
  EXPECT_TRUE(window.f_overview);
  const TEmpire_Stratagem_List& strategies = Empire().Get_Stratagems();
  ASSERT_EQ(std::int32_t(window.f_strategy_ids.size()), strategies.Get_Count());
  EXPECT_EQ(window.f_last_strategy_id, 16 + strategies.Get_Count());
  for (int n = 1; n <= strategies.Get_Count(); ++n)
    EXPECT_EQ(window.Strategy_Id(TOptions_Window::First_Strategy + n - 1),
              strategies.Get_Stratagem(n)->Id);
  EXPECT_EQ(window.Strategy_Id(16), 0);
  window.Select_Category(4);
  EXPECT_FALSE(window.f_overview);
  EXPECT_TRUE(window.f_options->f_visible);
  window.Select_Category(2);
  EXPECT_FALSE(window.f_options->f_visible);
  EXPECT_TRUE(window.f_stats->f_visible);
}

}  // namespace

namespace {

// The overview's grid as the empire's figures give it: the stored
// resources, and the totals and net of the rows above them.
TEST_F(Empire_Options_Game, TheIncomeGridAddsUpTheEmpiresFigures) {
  Empire().Stored_Amounts = {0, 1250, 830, 47, 0, 0};
  TOptions_Window window(nullptr, nullptr);
  const auto& g = window.f_grid;
  for (std::size_t r = 0; r < 3; ++r) {
    SCOPED_TRACE(r + 1);
    EXPECT_DOUBLE_EQ(g[11][r], Empire().Stored_Amounts[r + 1]);
    EXPECT_DOUBLE_EQ(g[5][r], g[0][r] + g[1][r] + g[2][r] + g[3][r] + g[4][r]);
    EXPECT_DOUBLE_EQ(g[9][r], g[6][r] + g[7][r] + g[8][r]);
    EXPECT_DOUBLE_EQ(g[10][r], g[5][r] - g[9][r]);
    EXPECT_DOUBLE_EQ(g[0][r], Ministers().Colony_Totals.Production[r]);
  }
  EXPECT_GT(g[0][0], 0) << "the home colony produces";
  EXPECT_EQ(window.f_grid_texts[11][0], Integer_To_Abbreviated_Text(1250));
}

// The password box stores only an accepted, non-empty password.
TEST_F(Empire_Options_Game, ThePasswordBoxChangesThePasswordOnlyWhenAccepted) {
  TOptions_Window window(nullptr, nullptr);
  window.Message_Input_Result(TOptions_Window::Password_Box, 0, "cancelled");
  EXPECT_FALSE(Empire().Password_Matches("cancelled"));
  window.Message_Input_Result(TOptions_Window::Password_Box, 1, "");
  EXPECT_FALSE(Empire().Password_Matches("cancelled"));
  window.Message_Input_Result(TOptions_Window::Password_Box, 1, "amber gate");
  EXPECT_TRUE(Empire().Password_Matches("amber gate"));
}

}  // namespace
