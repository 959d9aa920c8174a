// The empire options window without a display, on a small real game: a
// page's boxes are stored when another category is chosen or the window
// closes, opening and closing changes nothing, a one-of-three group with no
// box checked stores 2, the ministers' switches act on leaving and their
// buttons at once, the statistics list only the researched sizes; and the
// ordering and strategy pages: values stored by their number, strategies
// made, deleted and written to a file, the priority lists and the orders
// the prioritization dialog changes.
#include "ui/windows/setup/DC_Dlg_Empire_Options.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/Global.h"
#include "core/Global_Formats.h"
#include "core/Global_Names.h"
#include "core/Value_Streams.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Research.h"
#include "empire/Empire_StratagemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "galaxy/WarpTransitType.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "platform/Game_Files.h"
#include "script/Ai_Minis.h"
#include "support/Shipped_Game.h"
#include "ui/toolkit/DC_Dlg_Message.h"
#include "ui/windows/management/DC_Dlg_Change_Prioritization.h"
#include "ui/windows/setup/DC_Dlg_Load_Save_Generic.h"
#include "ui/windows/setup/Empire_Option_Sections.h"

namespace {

using TOptions_Window = TDC_Dlg_Empire_Options;

// Each test runs on its own newly built fixture, so SetUp makes a new game every time and options
// changed by one test don't carry into the next. The helpers are static and fetch empire 1 through
// the global lists on every call, which also lets a lambda without captures use them.
class Empire_Options_Game : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    // A fatal failure here ends SetUp, and the test body is then not run, so the tests can
    // dereference empire 1 without a check of their own.
    ASSERT_TRUE(New_Shipped_Game(11, 2, 1));
    Current_Empire_Number = 1;
  }
  static TEmpire& Empire() { return *Empire_List->Get_Empire(1); }
  static TEmpire_Options& Options() { return Empire().Get_Options(); }
  static TMinisters& Ministers() { return Empire().Get_Ministers(); }
  // The empire as a saved game holds it.
  static std::vector<std::uint8_t> Empire_Bytes() {
    // Saves the empire into memory so that two states can be compared byte for byte; a difference
    // in any saved field shows, not just in the options a test thinks of.
    TMemoryStream stream;
    {
      // The writer lives in its own scope so that it is destroyed before the stream's memory and
      // size are read; whatever it still buffers until then is in the stream by that time.
      TWriter writer(stream, 4096);
      Empire().Save(writer, false, false);
    }
    const std::uint8_t* data = stream.Memory();
    return std::vector<std::uint8_t>(data, data + stream.Get_Size());
  }
  // Flips box n of the group on the shown page.
  static void Flip(TOptions_Window& window, std::int32_t group, std::int32_t n) {
    // Changes the box in the control only. The empire's option is untouched until the window
    // stores the page, which is the difference several tests check.
    window.f_options->Set_Option_Checked(group, n, !window.f_options->Option_Is_Checked(group, n));
  }
  // Whether every object the empire owns has its ministers' control flag.
  static int Flagged_Objects(bool flagged) {
    // Returns a count, not a yes or no: the number of owned objects whose flag equals the
    // argument. Tests compare it with Owned_Objects, and equality means that every owned object
    // has that state. An id that yields no object is not counted, so it would make the two differ.
    TLongintList ids;
    Space_Object_List->Get_Player_Object_IDs(1, ids);
    int count = 0;
    // The id list is read from 1 to Count inclusive.
    for (std::int32_t n = 1; n <= ids.Count(); ++n)
      if (const TSpace_Object* object = Space_Object_List->Get_Object_By_ID(ids.Get_Item(n)))
        count += object->Is_Flagged() == flagged ? 1 : 0;
    return count;
  }
  // The yardstick for Flagged_Objects: it counts the ids alone, without looking the objects up.
  static int Owned_Objects() {
    TLongintList ids;
    Space_Object_List->Get_Player_Object_IDs(1, ids);
    return ids.Count();
  }
};

// Each case flips one box and reads the option three times: before, while the page is still shown
// (unchanged) and after the page is left (reversed). In the first case box 1 of group 1 on
// category 4 is flipped, and choosing category 7 stores it.
TEST_F(Empire_Options_Game, APageIsStoredWhenLeftAndOnlyThen) {
  // A case names its option in one of two ways: Field points to a bool member, or a nonzero Icon
  // is an index into Report_Icon_Flags. With an Icon, Field is null and must not be used.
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
    // Returns a reference and looks the option up again on each call, so one lambda serves to read
    // the current value and to restore it at the end. The explicit return type matters: a plain
    // auto result would be a copy, and the restore would not compile.
    auto field = [&]() -> bool& {
      return c.Icon ? Options().Report_Icon_Flags[std::size_t(c.Icon)] : Options().*c.Field;
    };
    const bool before = field();
    // Held by pointer so that a case with Next 0 can close the window in the middle of the loop
    // body.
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
    // Does nothing if the window is already closed. Otherwise it closes the window before the
    // option is restored, so that nothing the window stores on closing comes after the restore.
    window.reset();
    // Puts the option back so that the next case starts from the same state of the game.
    field() = before;
  }
}

TEST_F(Empire_Options_Game, OpeningAndClosingChangesNothing) {
  // The resupply order up to date, as every end of a turn leaves it.
  Empire().Get_Resupply_Order().Add_Missing_Design_Types(1);
  // Set before the snapshot, so the pages have to read these values in and write the same ones
  // back. The 3 is telling: a group with no box checked stores 2, so a page that failed to check
  // the third box would change the bytes.
  Options().Idle_Skip_3 = true;
  Options().System_View_Mode_2 = 3;
  Options().Report_Icon_Flags[9] = true;
  const std::vector<std::uint8_t> before = Empire_Bytes();
  { TOptions_Window window(nullptr, nullptr); }
  EXPECT_EQ(Empire_Bytes(), before) << "opened and closed";
  {
    TOptions_Window window(nullptr, nullptr);
    // Each choice leaves the page before it, so the loop stores pages 1 to 15 and the window's
    // closing handles 16. The strategy pages, numbered after 16, are not visited here.
    for (std::int32_t c = 1; c <= 16; ++c) window.Select_Category(c);
  }
  EXPECT_EQ(Empire_Bytes(), before) << "every category shown";
}

// The number of the checked box is the stored value, so box 3 gives 3. Both the explicit second
// box and no box at all give 2.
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
    // Starts from 1 so that a stored 2 or 3 can only come from the page being written.
    Options().*c.Field = 1;
    TOptions_Window window(nullptr, nullptr);
    window.Select_Category(7);
    // Clears all three boxes first, including the one the page checked for the starting value 1;
    // without this the cases with none checked would not have an empty group.
    for (std::int32_t n = 1; n <= 3; ++n) window.f_options->Set_Option_Checked(c.Group, n, false);
    if (c.Checked) window.f_options->Set_Option_Checked(c.Group, c.Checked, true);
    window.Select_Category(1);
    EXPECT_EQ(Options().*c.Field, c.Stored);
  }
}

TEST_F(Empire_Options_Game, MinistersActOnLeavingAndTheirButtonsAtOnce) {
  // Names and active flags are parallel lists and need the same length. They start at 0, while
  // boxes and Get_Minister_Active count from 1: the true flag at index 1 is minister 2, shown as
  // box 2 of group 2.
  Ministers().Minister_Names = {"Trade", "Defence"};
  Ministers().Minister_Active = {false, true};
  Ministers().Control_All_Assets = false;
  // Brings the objects' flags in line with the switch just turned off, so the count before the
  // page is left has a known starting point.
  Ministers().Apply_Control_To_All_Objects();
  const int owned = Owned_Objects();
  // With no owned objects the later comparisons would be 0 against 0 and prove nothing.
  ASSERT_GT(owned, 0);
  {
    TOptions_Window window(nullptr, nullptr);
    window.Select_Category(TOptions_Window::Ministers);
    EXPECT_TRUE(window.f_options->Option_Is_Checked(2, 2));
    // Box 2 of group 1 is the control of all assets and box 1 of group 2 the first minister.
    // Leaving the page has to store both and also pass the control on to the objects.
    window.f_options->Set_Option_Checked(1, 2, true);
    window.f_options->Set_Option_Checked(2, 1, true);
    EXPECT_EQ(Flagged_Objects(false), owned) << "before the page is left";
    window.Select_Category(TOptions_Window::Overview);
    EXPECT_TRUE(Ministers().Control_All_Assets);
    EXPECT_TRUE(Ministers().Get_Minister_Active(1));
    EXPECT_EQ(Flagged_Objects(true), owned);
  }
  // A second window over the state the first one left behind: all assets controlled and both
  // ministers active, so button 9 has something to switch off.
  TOptions_Window window(nullptr, nullptr);
  window.Select_Category(TOptions_Window::Ministers);
  // Button 9 clears the three general switches, every minister and the objects' flags without a
  // page change. The box check further down shows that the page is refreshed too, so that leaving
  // it later does not store the old boxes again.
  window.Panel_Button_Clicked(9);
  EXPECT_FALSE(Ministers().Control_New_Assets || Ministers().Control_All_Assets ||
               Ministers().Take_Over_When_Absent);
  EXPECT_FALSE(Ministers().Get_Minister_Active(1) || Ministers().Get_Minister_Active(2));
  EXPECT_EQ(Flagged_Objects(false), owned) << "button 9 at once";
  EXPECT_FALSE(window.f_options->Option_Is_Checked(2, 2));
  // Button 8 is the reverse of button 9, from a state that is now entirely off.
  window.Panel_Button_Clicked(8);
  EXPECT_TRUE(Ministers().Control_New_Assets && Ministers().Control_All_Assets &&
              Ministers().Take_Over_When_Absent);
  EXPECT_TRUE(Ministers().Get_Minister_Active(1) && Ministers().Get_Minister_Active(2));
  EXPECT_EQ(Flagged_Objects(true), owned) << "button 8 at once";
  EXPECT_TRUE(window.f_options->Option_Is_Checked(1, 3));
}

TEST_F(Empire_Options_Game, AMinisterlessEmpireShowsOnlyTheGeneralSwitches) {
  // Both lists are emptied together to keep them the same length; with no ministers, group 2 must
  // have no record at all.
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
  // The list and its count are separate globals, so both are changed together, here and in the
  // guard.
  Vehicle_Sizes.push_back(std::move(unreached));
  ++Vehicle_Size_Count;
  // The size list outlives the test, so the added size must go again. A destructor does this even
  // when a failed ASSERT returns early, and because the window is declared after the guard it is
  // destroyed first, while the size still exists.
  struct TSize_Guard {
    ~TSize_Guard() {
      Vehicle_Sizes.pop_back();
      --Vehicle_Size_Count;
    }
  } guard;
  int researched = 0, unknown = 0;
  // Finds the first size with a research level above 0 and the first without one. The size
  // appended above ensures that the search for an unknown one has a candidate.
  for (int size = 1; size <= Vehicle_Size_Count; ++size) {
    const bool known = Empire().Get_Research().Get_Vehicle_Size_Level(size) > 0;
    if (known && !researched) researched = size;
    if (!known && !unknown) unknown = size;
  }
  ASSERT_GT(researched, 0);
  ASSERT_GT(unknown, 0);
  // The unknown size gets a built count as well, so its absence from the list is due to the
  // missing research and not to an empty statistic.
  Empire().Get_Statistics().Add_Built(unknown, 3);
  Empire().Get_Statistics().Add_Built(researched, 1234);
  TOptions_Window window(nullptr, nullptr);
  std::vector<std::string> keys;
  for (std::int32_t n = 1; n <= window.f_stats->Get_Item_Count(); ++n)
    keys.push_back(window.f_stats->Get_Item_Key(n));
  ASSERT_GE(keys.size(), 3u);
  // Two rows with the keys -1 and 0 come first; the rows after them are keyed by the size's
  // number, which is why the searches below use to_string of a size.
  EXPECT_EQ(keys[0], "-1");
  EXPECT_EQ(keys[1], "0");
  EXPECT_NE(std::find(keys.begin(), keys.end(), std::to_string(researched)), keys.end());
  EXPECT_EQ(std::find(keys.begin(), keys.end(), std::to_string(unknown)), keys.end());
  for (const TOptions_Window::TStats_Row& row : window.f_stats_rows) {
    // Only the researched size's row is looked at: its 1234 built must appear with a thousands
    // separator.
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
  // Sixteen fixed categories come first and then one per strategy, so with two strategies the last
  // id is 18. Strategy_Id turns a category back into the strategy's id and gives 0 for a fixed
  // category such as 16.
  EXPECT_EQ(window.f_last_strategy_id, 16 + strategies.Get_Count());
  for (int n = 1; n <= strategies.Get_Count(); ++n)
    EXPECT_EQ(window.Strategy_Id(TOptions_Window::First_Strategy + n - 1),
              strategies.Get_Stratagem(n)->Id);
  EXPECT_EQ(window.Strategy_Id(16), 0);
  // The overview, the option boxes and the statistics share the window: choosing a category must
  // show its own part and hide the one shown before.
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
  // Element 0 is not a shown resource: grid column r reads element r + 1, so the columns hold
  // 1250, 830 and 47.
  Empire().Stored_Amounts = {0, 1250, 830, 47, 0, 0};
  TOptions_Window window(nullptr, nullptr);
  const auto& g = window.f_grid;
  for (std::size_t r = 0; r < 3; ++r) {
    SCOPED_TRACE(r + 1);
    EXPECT_DOUBLE_EQ(g[11][r], Empire().Stored_Amounts[r + 1]);
    // Rows 0 to 4 add up to row 5, rows 6 to 8 to row 9, and row 10 is row 5 less row 9. Row 11
    // holds the stored amounts and takes no part in these sums.
    EXPECT_DOUBLE_EQ(g[5][r], g[0][r] + g[1][r] + g[2][r] + g[3][r] + g[4][r]);
    EXPECT_DOUBLE_EQ(g[9][r], g[6][r] + g[7][r] + g[8][r]);
    EXPECT_DOUBLE_EQ(g[10][r], g[5][r] - g[9][r]);
    EXPECT_DOUBLE_EQ(g[0][r], Ministers().Colony_Totals.Production[r]);
  }
  // Keeps the sums above from being checked on zeros alone.
  EXPECT_GT(g[0][0], 0) << "the home colony produces";
  EXPECT_EQ(window.f_grid_texts[11][0], Integer_To_Abbreviated_Text(1250));
}

// The password box stores only an accepted, non-empty password.
TEST_F(Empire_Options_Game, ThePasswordBoxChangesThePasswordOnlyWhenAccepted) {
  TOptions_Window window(nullptr, nullptr);
  // The second argument is the box's result: 0 is cancelled, 1 accepted. The box is not opened;
  // its answer is handed straight to the window.
  window.Message_Input_Result(TOptions_Window::Password_Box, 0, "cancelled");
  EXPECT_FALSE(Empire().Password_Matches("cancelled"));
  window.Message_Input_Result(TOptions_Window::Password_Box, 1, "");
  EXPECT_FALSE(Empire().Password_Matches("cancelled"));
  window.Message_Input_Result(TOptions_Window::Password_Box, 1, "amber gate");
  EXPECT_TRUE(Empire().Password_Matches("amber gate"));
}

}  // namespace

namespace {

// The list row of the section item of the group and index; 0 none.
std::int32_t Section_Row(const TOptions_Window& window, std::int32_t group, std::int32_t index) {
  // The items are held from index 0 but the list's rows count from 1, hence n + 1 here and the
  // callers' - 1 when they go back to the item. Only the two row kinds match, so another kind of
  // item with the same group and index is passed over.
  for (std::size_t n = 0; n < window.f_section_items.size(); ++n) {
    const TOptions_Window::TSection_Item& item = window.f_section_items[n];
    if (item.Group == group && item.Index == index &&
        (item.Kind == TOptions_Window::Row_Item || item.Kind == TOptions_Window::Row_Sub_Item))
      return std::int32_t(n + 1);
  }
  return 0;
}

// Selects the row of the group and index as a click does.
void Select_Row(TOptions_Window& window, std::int32_t group, std::int32_t index) {
  // A missing row fails the test, but the ASSERT returns only from this helper; the calling test
  // goes on with whatever was selected before.
  const std::int32_t row = Section_Row(window, group, index);
  ASSERT_GT(row, 0) << group << "/" << index;
  // Both calls are needed in the test: the first moves the list's selection, the second tells the
  // window which row it is.
  window.f_items->Set_Selected_Index(row);
  window.Section_Item_Selected(row);
}

// The category of the empire's strategy n.
std::int32_t Strategy_Category(int n) {
  return TOptions_Window::First_Strategy + n - 1;
}

// The strategy values come back from the general selection by their
// number: the first engagement name sets every entry to 1, and an answer
// without a number, a cancelled one or one beyond the names changes nothing.
TEST_F(Empire_Options_Game, StrategyValuesAreStoredByTheirNumber) {
  // The tag tells the window what the general selection was asked for. One case spells it in lower
  // case and must still match, while an unknown tag must be ignored even with a valid number.
  const std::string all_engage = "TDC_Dlg_Empire_Options.Set All Engage Distance";
  struct TCase {
    const char* What;
    std::string Tag;
    bool Accepted;
    std::int32_t Id;
    std::uint8_t Expected;  // every entry's engagement afterwards; 0: unchanged
  } cases[] = {
      {"the first name for every entry", all_engage, true, 1, 1},
      {"the tag in other letter case", "tdc_dlg_empire_options.set all engage distance", true, 4,
       4},
      {"a text matching no name", all_engage, true, 0, 0},
      {"cancelled", all_engage, false, 1, 0},
      {"beyond the six names", all_engage, true, 7, 0},
      {"an unknown tag", "TDC_Dlg_Empire_Options.Set Nothing", true, 1, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    TStratagem& strategy = *Empire().Get_Stratagems().Get_Stratagem(1);
    // At least two entries are needed, because the second gets a value of its own below.
    ASSERT_GE(strategy.Get_Entry_Count(), 2);
    // Entries start as 3 except the second, which is 5. A refused answer must leave 3, 5, 3 and so
    // on, while number 4 turns every entry, the second included, into 4. The uneven start shows up
    // an answer that wrongly sets all entries alike.
    for (int e = 1; e <= strategy.Get_Entry_Count(); ++e) strategy.Set_Entry_Action(e, 3);
    strategy.Set_Entry_Action(2, 5);
    TOptions_Window window(nullptr, nullptr);
    window.Select_Category(Strategy_Category(1));
    // The text is deliberately one that names nothing: only the number may decide the value.
    window.Selection_Chosen(15, c.Tag, c.Accepted, "ignored text", c.Id);
    for (int e = 1; e <= strategy.Get_Entry_Count(); ++e)
      EXPECT_EQ(strategy.Get_Entry_Action(e), c.Expected ? c.Expected : e == 2 ? 5 : 3) << e;
  }
}

// The selected entry, option or switch gets the value; the page shows it.
TEST_F(Empire_Options_Game, TheSelectedStrategyRowGetsItsValue) {
  TStratagem& strategy = *Empire().Get_Stratagems().Get_Stratagem(1);
  TOptions_Window window(nullptr, nullptr);
  window.Select_Category(Strategy_Category(1));
  // Get_Order gives the number of the entry at the second place in the strategy's order. Rows of
  // group 5 are found by that entry number, not by their place.
  const int entry = strategy.Get_Order(2);
  ASSERT_GT(entry, 0);
  Select_Row(window, 5, entry);
  window.Selection_Chosen(16, "TDC_Dlg_Empire_Options.Set Damage Amount", true, "", 6);
  EXPECT_EQ(strategy.Get_Entry_Threshold(entry), 6);
  // Row 2 of group 3 is option 2. The number 28 is stored as it is, and the row then shows the
  // name belonging to that number.
  Select_Row(window, 3, 2);
  window.Selection_Chosen(20, "TDC_Dlg_Empire_Options.Set Retreat Setting", true, "", 28);
  EXPECT_EQ(strategy.Get_Option(2), 28);
  EXPECT_EQ(window.f_section_items[std::size_t(Section_Row(window, 3, 2) - 1)].Value,
            Stratagem_Slot_Option_Name(28));
  Select_Row(window, 1, 5);
  // Remembered beforehand because the button reverses the switch and does not set a fixed value;
  // row 5 of group 1 is Switches[5].
  const bool before = strategy.Switches[5];
  window.Panel_Button_Clicked(8);
  EXPECT_NE(strategy.Switches[5], before);
  EXPECT_EQ(window.f_items->Get_Selected_Index(), Section_Row(window, 1, 5)) << "kept on rebuild";
}

// Deleting: a strategy in use is refused with its message; deleting the
// last unused one selects the ministers' section.
TEST_F(Empire_Options_Game, DeletingStrategies) {
  TEmpire_Stratagem_List& strategies = Empire().Get_Stratagems();
  const int count = strategies.Get_Count();
  ASSERT_GE(count, 1);
  TStratagem& used = *strategies.Get_Stratagem(1);
  // The empire's own Strategy_1 field naming the id is enough to put the strategy in use.
  Empire().Strategy_1 = used.Id;
  ASSERT_TRUE(used.Is_In_Use(Empire().Id));
  {
    TOptions_Window window(nullptr, nullptr);
    window.Select_Category(Strategy_Category(1));
    window.Panel_Button_Clicked(17);
    ASSERT_TRUE(window.f_message_box);
    EXPECT_EQ(window.f_message_box->Get_Kind(), 1) << "a message, not a question";
    // Even a yes to the delete question must not delete here, since the window only showed a
    // message and never asked.
    window.Message_Question_Result(TOptions_Window::Delete_Question, 1);
    EXPECT_EQ(strategies.Get_Count(), count);
  }
  // One unused strategy left: deleting it leaves none.
  TStratagem only = *strategies.Get_Stratagem(1);
  // The strategy was copied by value above, so it survives the clearing of the list and can be
  // added again as the only one.
  strategies.Clear();
  only.Id = 77;
  strategies.Add_Stratagem_Copy(only);
  // The id is read back from the list and not assumed to be the 77 given before.
  const std::uint16_t id = strategies.Get_Stratagem(1)->Id;
  // All four fields are emptied so that none of them names the remaining strategy, and the next
  // line confirms that it counts as unused.
  Empire().Strategy_1 = Empire().Strategy_2 = Empire().Strategy_3 = Empire().Strategy_4 = 0;
  ASSERT_FALSE(strategies.Get_Stratagem(1)->Is_In_Use(Empire().Id));
  TOptions_Window window(nullptr, nullptr);
  window.Select_Category(Strategy_Category(1));
  EXPECT_EQ(window.Shown_Strategy()->Id, id);
  window.Panel_Button_Clicked(17);
  ASSERT_TRUE(window.f_message_box);
  // Kind 2 is the question. Pressing the button only opens it; the strategy goes when the answer 1
  // arrives. With none left, the last category is 16 + 0.
  EXPECT_EQ(window.f_message_box->Get_Kind(), 2);
  window.Message_Question_Result(TOptions_Window::Delete_Question, 1);
  EXPECT_EQ(strategies.Get_Count(), 0);
  EXPECT_EQ(window.Get_Category(), TOptions_Window::Ministers);
  EXPECT_EQ(window.f_last_strategy_id, 16);
}

// New, copy and rename through the name box; new and copy select the new
// strategy, the last category.
TEST_F(Empire_Options_Game, NewCopiedAndRenamedStrategies) {
  TEmpire_Stratagem_List& strategies = Empire().Get_Stratagems();
  const int count = strategies.Get_Count();
  TOptions_Window window(nullptr, nullptr);
  window.Select_Category(Strategy_Category(1));
  // Marks the source strategy, so the 9 found in the new one shows that it was copied from the
  // selected strategy and not made from defaults.
  strategies.Get_Stratagem(1)->Set_Option(1, 9);
  // The result number says which action the name box was opened for: 1 makes a new strategy, 2
  // renames the selected one, 3 copies it, and 0 is a cancel.
  window.Message_Input_Result(TOptions_Window::Strategy_Name_Box, 3, "");
  ASSERT_EQ(strategies.Get_Count(), count + 1);
  const TStratagem& copy = *strategies.Get_Stratagem(count + 1);
  EXPECT_EQ(copy.Name, "") << "a copy keeps the empty name typed";
  EXPECT_EQ(copy.Get_Option(1), 9);
  EXPECT_EQ(window.Get_Category(), Strategy_Category(count + 1));
  window.Message_Input_Result(TOptions_Window::Strategy_Name_Box, 2, "Screen");
  EXPECT_EQ(strategies.Get_Stratagem(count + 1)->Name, "Screen");
  EXPECT_EQ(window.Get_Category(), Strategy_Category(count + 1));
  // An empty name is treated differently here than for a copy: a new strategy gets a default name.
  window.Message_Input_Result(TOptions_Window::Strategy_Name_Box, 1, "");
  ASSERT_EQ(strategies.Get_Count(), count + 2);
  EXPECT_FALSE(strategies.Get_Stratagem(count + 2)->Name.empty()) << "the default name";
  window.Message_Input_Result(TOptions_Window::Strategy_Name_Box, 0, "cancelled");
  EXPECT_EQ(strategies.Get_Count(), count + 2);
}

// Two strategies whose names differ only in letter case: each choice
// stores its own strategy's id.
TEST_F(Empire_Options_Game, PlanetStrategiesStoreTheChosenId) {
  TEmpire_Stratagem_List& strategies = Empire().Get_Stratagems();
  // The ids are kept because the names would be ambiguous to a comparison that ignores letter
  // case; the choice has to be stored from the id in the answer.
  const std::uint16_t lower = strategies.Add_New_Stratagem("shield"),
                      upper = strategies.Add_New_Stratagem("Shield");
  TOptions_Window window(nullptr, nullptr);
  window.Select_Category(TOptions_Window::Planet_Strategies);
  const std::string tag = "TDC_Dlg_Empire_Options.Set Planet Strategy";
  // Row 1 of group 1 sets Strategy_3 and row 2 of group 2 sets Strategy_4, each from the answer
  // given while that row is selected.
  Select_Row(window, 1, 1);
  window.Selection_Chosen(21, tag, true, "shield", lower);
  Select_Row(window, 2, 2);
  window.Selection_Chosen(21, tag, true, "Shield", upper);
  EXPECT_EQ(Empire().Strategy_3, lower);
  EXPECT_EQ(Empire().Strategy_4, upper);
  EXPECT_EQ(window.f_section_items[std::size_t(Section_Row(window, 1, 1) - 1)].Label, "shield");
  window.Selection_Chosen(21, tag, true, "Gone", 999);
  EXPECT_EQ(Empire().Strategy_4, upper) << "an id naming no strategy";
}

// The priority list of category 13: moves of the entries, never of the
// header and description, stored when the page is left.
TEST_F(Empire_Options_Game, PriorityListMovesAndIsStoredOnLeaving) {
  TOptions_Window window(nullptr, nullptr);
  window.Select_Category(TOptions_Window::Families_List);
  // The list holds text lines before the entries, so the first entry is at line f_bullet_first and
  // the last at first + count - 1. Three entries make the first, second and last distinct.
  const std::int32_t first = window.f_bullet_first, count = window.f_bullet_count;
  ASSERT_GE(count, 3);
  auto text = [&window](std::int32_t line) { return window.f_bullets->Get_Item_Text(line); };
  const std::string header = text(1), a = text(first), b = text(first + 1),
                    z = text(first + count - 1);
  // Buttons 8 and 9 move a line up and down, 10 and 11 to the top and bottom. Moves past either
  // end, from a line above the entries or with nothing selected must have no effect.
  struct TCase {
    const char* What;
    std::int32_t Line;  // 0 none selected
    std::int32_t Button;
  } unchanged[] = {{"first up", first, 8},
                   {"first to top", first, 10},
                   {"last down", first + count - 1, 9},
                   {"last to bottom", first + count - 1, 11},
                   {"the header", 1, 9},
                   {"the description", first - 1, 10},
                   {"none selected", 0, 11}};
  for (const TCase& c : unchanged) {
    SCOPED_TRACE(c.What);
    window.f_bullets->Clear_Selection();
    if (c.Line) window.f_bullets->Set_Selected_Index(c.Line);
    window.Panel_Button_Clicked(c.Button);
    EXPECT_EQ(text(1), header);
    EXPECT_EQ(text(first), a);
    EXPECT_EQ(text(first + count - 1), z);
  }
  window.f_bullets->Set_Selected_Index(first);
  // To the bottom: a, b, ..., z becomes b, ..., z, a. The selection goes along with the moved
  // entry, and the stored list must then begin with b and end with a, without the header lines.
  window.Panel_Button_Clicked(11);
  EXPECT_EQ(text(first + count - 1), a);
  EXPECT_EQ(window.f_bullets->Get_Selected_Index(), first + count - 1);
  window.Select_Category(TOptions_Window::Overview);
  const TStream_String_List& stored = Empire().Repair_Priorities_1;
  ASSERT_EQ(std::int32_t(stored.size()), count);
  EXPECT_EQ(stored.front(), b);
  EXPECT_EQ(stored.back(), a);
}

// A resupply reorder in the prioritization dialog is kept only when its
// accept button closed it; the warp transit kinds likewise by number.
TEST_F(Empire_Options_Game, TheDialogsOrderIsKeptOnlyOnAccept) {
  TEmpire_Resupply_Order& resupply = Empire().Get_Resupply_Order();
  // Fills the order with the design types it lacks, so that it has the three entries needed to
  // move the third.
  resupply.Add_Missing_Design_Types(1);
  ASSERT_GE(resupply.Supply_Design_Types.size(), 3u);
  const std::vector<std::string> shown = resupply.Supply_Design_Types;
  // Button 1 closes the dialog without keeping the order, button 2 accepts it. The refused round
  // comes first, so the accepted one still starts from the same order.
  for (std::int32_t button : {1, 2}) {
    SCOPED_TRACE(button);
    TOptions_Window window(nullptr, nullptr);
    window.Select_Category(TOptions_Window::Supply_Order);
    Select_Row(window, 2, 3);
    window.Panel_Button_Clicked(8);
    ASSERT_TRUE(window.f_priority_dlg);
    TDC_Dlg_Change_Prioritization& dialog = *window.f_priority_dlg;
    EXPECT_EQ(dialog.Get_Text_List(), resupply.Supply_Design_Types);
    dialog.f_list->Set_Selected_Index(3);
    // Move button 2 takes the selected line to the top: a, b, c becomes c, a, b, which is what the
    // rotate below builds for comparison.
    dialog.Move_Button_Clicked(2);
    dialog.Button_Clicked(TDC_Dlg_Change_Prioritization::Button_Name(button));
    // Closing only marks the dialog; this call lets the window drop it. The dialog reference must
    // not be used after this line.
    window.m_Kill_Any_Dead_Controls();
    EXPECT_FALSE(window.f_priority_dlg);
    std::vector<std::string> expected = shown;
    if (button == 2) std::rotate(expected.begin(), expected.begin() + 2, expected.begin() + 3);
    EXPECT_EQ(resupply.Supply_Design_Types, expected);
    EXPECT_EQ(window.f_section_items[std::size_t(Section_Row(window, 2, 1) - 1)].Label,
              expected[0]);
  }
  TWarp_Transit_Type& transit = Empire().Get_Warp_Transit_Type();
  // Reads the kind in last place beforehand; after being moved to the top and accepted it must be
  // in place 1.
  const std::uint16_t last = transit.Get_Priority_At(Object_Kind_Count());
  TOptions_Window window(nullptr, nullptr);
  window.Select_Category(TOptions_Window::Warp_Transit);
  Select_Row(window, 3, 1);
  window.Panel_Button_Clicked(8);
  ASSERT_TRUE(window.f_priority_dlg);
  window.f_priority_dlg->f_list->Set_Selected_Index(Object_Kind_Count());
  window.f_priority_dlg->Move_Button_Clicked(2);
  window.f_priority_dlg->Button_Clicked(TDC_Dlg_Change_Prioritization::Button_Name(2));
  window.m_Kill_Any_Dead_Controls();
  EXPECT_EQ(transit.Get_Priority_At(1), last);
}

// Saving the strategies to a file through the generic dialog and loading
// them back gives the same list, and the categories follow the file.
TEST_F(Empire_Options_Game, StrategiesSavedAndLoadedBackAreIdentical) {
  auto strategy_bytes = [] {
    TMemoryStream stream;
    {
      TWriter writer(stream, 4096);
      Empire().Get_Stratagems().Save_To_Stream(writer);
    }
    return std::vector<std::uint8_t>(stream.Memory(), stream.Memory() + stream.Get_Size());
  };
  // Gives the strategy a value set by this test, so the file carries a change made in the running
  // game.
  Empire().Get_Stratagems().Get_Stratagem(1)->Set_Option(3, 11);
  const std::vector<std::uint8_t> saved = strategy_bytes();
  const int count = Empire().Get_Stratagems().Get_Count();
  TOptions_Window window(nullptr, nullptr);
  window.Select_Category(Strategy_Category(1));
  // Goes through the whole file dialog: opens it by the panel button, types the name, accepts and
  // lets the window drop the closed dialog. Button 12 saves and button 11 loads, both under the
  // same name.
  auto run_file_dialog = [&window](std::int32_t button) {
    window.Panel_Button_Clicked(button);
    ASSERT_TRUE(window.f_load_save_dlg);
    window.f_load_save_dlg->f_edit_box->Set_Text("Empire Options Test");
    window.f_load_save_dlg->Button_Clicked(TDC_Dlg_Load_Save_Generic::Accept_Button_Name);
    window.m_Kill_Any_Dead_Controls();
    EXPECT_FALSE(window.f_load_save_dlg);
  };
  run_file_dialog(12);
  // Changes the list between saving and loading. Loading has to replace the strategies: had it
  // added to them, the count and the bytes would differ from the saved ones.
  window.Message_Input_Result(TOptions_Window::Strategy_Name_Box, 1, "Extra");
  ASSERT_EQ(Empire().Get_Stratagems().Get_Count(), count + 1);
  // Making the strategy selected it, and its category is gone after loading; the first strategy
  // exists both before and after.
  window.Select_Category(Strategy_Category(1));
  run_file_dialog(11);
  EXPECT_EQ(strategy_bytes(), saved);
  EXPECT_EQ(std::int32_t(window.f_strategy_ids.size()), count);
  EXPECT_EQ(window.Get_Category(), Strategy_Category(1));
  const TLoad_Save_Kind kind = TDC_Dlg_Load_Save_Generic::Kind_Of(11);
  // Removes the file the test wrote. The delete must succeed, which also confirms that the file
  // was saved under this folder, name and extension.
  EXPECT_TRUE(Game_Files::Delete_File(kind.Folder + "Empire Options Test" + kind.Extension));
}

// Buttons 11 and 12 carry the set-all choices while a strategy entry is
// selected and the strategy files otherwise; the warp transit switch holds
// once its page is left.
TEST_F(Empire_Options_Game, ButtonsFollowTheSelectedRow) {
  TStratagem& strategy = *Empire().Get_Stratagems().Get_Stratagem(1);
  // Group 0 stands for no selected row. Only rows of group 5 are entries; the other groups leave
  // the buttons to the strategy files.
  struct TCase {
    const char* What;
    std::int32_t Group, Index, Button;
    bool File_Dialog;
  } cases[] = {{"an entry, button 11", 5, strategy.Get_Order(1), 11, false},
               {"an entry, button 12", 5, strategy.Get_Order(1), 12, false},
               {"a target priority, button 11", 4, 1, 11, true},
               {"a switch, button 12", 1, 2, 12, true},
               {"no row, button 11", 0, 0, 11, true}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    TOptions_Window window(nullptr, nullptr);
    window.Select_Category(Strategy_Category(1));
    if (c.Group) Select_Row(window, c.Group, c.Index);
    window.Panel_Button_Clicked(c.Button);
    // An open file dialog is the sign of which meaning the button had; each case uses a new
    // window, so no dialog is left from the case before.
    EXPECT_EQ(bool(window.f_load_save_dlg), c.File_Dialog);
  }
  TWarp_Transit_Type& transit = Empire().Get_Warp_Transit_Type();
  const bool before = transit.Get_Scatter();
  {
    TOptions_Window window(nullptr, nullptr);
    window.Select_Category(TOptions_Window::Warp_Transit);
    Select_Row(window, 1, 1);
    // Button 8 reverses the selected switch on the page, and choosing the overview stores it. The
    // value is read after the window is gone, so it comes from the empire and not from the page.
    window.Panel_Button_Clicked(8);
    window.Select_Category(TOptions_Window::Overview);
  }
  EXPECT_NE(transit.Get_Scatter(), before);
}

// The e-mail box stores the address as typed, an empty one too.
TEST_F(Empire_Options_Game, TheMailBoxStoresTheAddress) {
  TOptions_Window window(nullptr, nullptr);
  window.Panel_Button_Clicked(19);
  ASSERT_TRUE(window.f_message_box);
  // The address is kept in the empire's Player_Name. Result 1 stores the text, while the later
  // result 0 must leave the stored address as it was.
  window.Message_Input_Result(TOptions_Window::Mail_Box, 1, "ruler@orvandel.example");
  EXPECT_EQ(Empire().Player_Name, "ruler@orvandel.example");
  window.Message_Input_Result(TOptions_Window::Mail_Box, 0, "cancelled");
  EXPECT_EQ(Empire().Player_Name, "ruler@orvandel.example");
}

}  // namespace
