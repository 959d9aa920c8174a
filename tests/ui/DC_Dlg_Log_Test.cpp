// The event log window without a display, on a small real game whose first
// empire's log is filled by each test: where entries go in each view and
// filter, the order of the rows, the counts, the filter and note buttons of
// each view, the archived rows, the picture size, the pop-up menu, notes,
// and what go-to, a double click and the replay link close the window with.
#include <gtest/gtest.h>

#include <vector>

#include "combat_model/Combat_Log.h"
#include "combat_model/Combat_MessageValues.h"
#include "core/Global.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_EventLog.h"
#include "empire/Empire_Options.h"
#include "gamedata/Datafile_GameSettings.h"
#include "platform/Game_Files.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "support/Shipped_Game.h"
#include "turn/HistoryStatistics.h"
#include "ui/toolkit/DC_Button.h"
#include "ui/toolkit/DC_Dlg_Message.h"
#include "ui/toolkit/DC_Dlg_Text_Edit.h"
#include "ui/toolkit/DC_Log_Entry_List.h"
#include "ui/toolkit/DC_Popup_Menu.h"
#include "ui/windows/management/DC_Dlg_Combat_Details.h"
#include "ui/windows/management/DC_Dlg_Log.h"

namespace {

using TLog_Window = TDC_Dlg_Log;

// A table for the static Place_In_View, which answers two questions at once: whether the chosen
// filter lists an entry and which count it adds to. The two are independent: view 1 with filter 3
// does not list category 8 but still counts it in 8, while view 2 with filter 1 lists a grade 1
// entry and gives it count 0, which means none of the view's own counts.
TEST(Dlg_Log_Views, EachViewListsAndCountsItsOwnCategories) {
  struct Case {
    std::int32_t view, filter, grade, category;
    bool listed;
    std::int32_t count;
  };
  const Case cases[] = {
      {1, 1, 1, 6, true, 6},  {1, 1, 1, 9, true, 9},   {1, 3, 1, 7, true, 7},
      {1, 3, 1, 8, false, 8}, {1, 5, 1, 9, true, 9},   {1, 1, 1, 3, false, 0},
      {1, 1, 2, 6, false, 0}, {2, 1, 2, 4, true, 9},   {2, 1, 1, 3, true, 0},
      {2, 1, 3, 11, true, 0}, {2, 5, 2, 4, true, 9},   {2, 5, 2, 3, false, 8},
      {2, 6, 2, 5, true, 10}, {2, 2, 2, 6, false, 0},  {3, 1, 3, 10, true, 6},
      {3, 3, 3, 11, true, 7}, {3, 2, 3, 11, false, 7}, {3, 1, 2, 11, false, 0},
      {4, 1, 1, 6, false, 0},
  };
  // Where a filter narrows view 2 it lists the category one below its own number: filter 5 lists
  // category 4 and filter 6 category 5. The matching counts are 9 and 10, five above the category.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.view << "/" << c.filter << ": " << c.grade << "." << c.category);
    const TLog_Window::TView_Place place =
        TLog_Window::Place_In_View(c.view, c.filter, c.grade, c.category);
    EXPECT_EQ(place.Listed, c.listed);
    EXPECT_EQ(place.Count, c.count);
  }
}

// The kind is looked at together with the place. Kind 30 gives action 3 even with a system, kinds
// 9 and 96 give their own action without a system and 0 with one, and kind 52 gives 0 either way.
// Action 0 therefore does not tell whether there is a place to go to.
TEST(Dlg_Log_Views, GoToChoosesTheSubjectsWindowOrThePlace) {
  struct Case {
    std::uint8_t kind;
    std::int32_t system;
    std::int32_t action;
  };
  for (const Case& c : {Case{30, 5, 3}, Case{31, 0, 3}, Case{9, 0, 4}, Case{51, 0, 4},
                        Case{9, 5, 0}, Case{26, 0, 5}, Case{89, 0, 5}, Case{1, 0, 6},
                        Case{92, 0, 6}, Case{96, 0, 6}, Case{96, 3, 0}, Case{52, 0, 0}}) {
    TLog_Entry entry;
    entry.Entry_Kind = c.kind;
    // First_Id holds the system number, and 0 means the entry has no place on the map.
    entry.First_Id = c.system;
    EXPECT_EQ(TLog_Window::Go_To_Action(entry), c.action) << int(c.kind) << " at " << c.system;
  }
}

// Each test gets a new game with an empty live log, an empty archive and default options, then
// adds entries through the helpers before it opens a window. The helpers work on empire 1, which
// is also the current one.
class Log_Game : public TShipped_Game_Test {
 protected:
  std::int32_t start = 0;

  void SetUp() override {
    // The game has to come first, since Log() and Options() reach through Empire_List to an empire
    // it creates.
    ASSERT_TRUE(New_Shipped_Game(11, 2, 1));
    Current_Empire_Number = 1;
    start = Game_Settings->Start_Date;
    // Today is 20 tenths after the start, so an entry added with a date from 0 to 20 lies inside
    // the game so far and one with 30 lies in the future.
    Current_Game_Date = start + 20;
    Log().Clear();
    Options() = TEmpire_Options();
    Write_Log_Archive(1, TEmpire_Log_Entry_List(), true);
    // The combat log is a file outside the game's objects, so a new game alone would not drop a
    // combat recorded earlier. Tests that need an unrecorded combat depend on this.
    Game_Files::Delete_File(Combat_Log_File_Path());
  }
  void TearDown() override { Game_Files::Delete_File(Combat_Log_File_Path()); }
  static TEmpire_Log_Entry_List& Log() { return Empire_List->Get_Empire(1)->Get_Event_Log(); }
  static TEmpire_Options& Options() { return Empire_List->Get_Empire(1)->Get_Options(); }
  // An entry of the grade and category, dated so many tenths after the
  // start, written while the empire was current (0 the end of turn).
  std::int32_t Add(std::uint8_t grade, std::uint8_t category, std::int32_t date,
                   std::uint16_t acting, std::uint8_t kind = 52, std::int32_t system = 0) {
    // The fixed 2 is the sector that go-to and double click are expected to set. Date and acting
    // empire are written into the stored entry afterwards, because the call takes neither; Add(3,
    // 11, 10, 0) thus becomes an end-of-turn entry dated start + 10.
    const std::int32_t id =
        Log().Add_Entry(1, system, 2, "Title", "Text", 0, "", "", 0, 0, kind, grade, category);
    TLog_Entry& entry = *Log().Get_Entry_By_Id(id);
    entry.Game_Date = start + date;
    entry.Current_Empire = acting;
    return id;
  }
  // The entry ids in row order, so that one comparison checks both which entries are listed and
  // how they are sorted. Items are numbered from 1.
  static std::vector<std::int32_t> Shown(const TLog_Window& window) {
    std::vector<std::int32_t> ids;
    for (std::int32_t item = 1; item <= window.Item_Count(); ++item)
      ids.push_back(window.Item_Entry(item)->Entry_Id);
    return ids;
  }
  static std::int32_t Item_Of(const TLog_Window& window, std::int32_t id) {
    for (std::int32_t item = 1; item <= window.Item_Count(); ++item)
      if (window.Item_Entry(item)->Entry_Id == id) return item;
    // Items start at 1, so 0 is free to mean that the entry is not listed.
    return 0;
  }
  // Whether any line of the list holds a button, at the text's left edge
  // for every picture size.
  static bool Has_Button(TLog_Window& window) {
    TDC_Log_Entry_List& list = window.List();
    // The text starts at 4 without a picture, at 72 beside one of 64 pixels and at 136 beside one
    // of 128. The probe goes ten pixels further in, and the list's own left edge is added because
    // Button_At is asked in the window's coordinates.
    for (std::int32_t line = 1; line <= list.Get_Item_Count(); ++line)
      for (const std::int32_t x0 : {4, 72, 136})
        if (list.Button_At(line, list.f_left + x0 + 10) != 0) return true;
    return false;
  }
  // A combat entry of the live log, written while the empire was current,
  // whose combat the combat log holds when recorded.
  std::int32_t Add_Combat(std::int32_t combat, bool ground, bool recorded,
                          const std::string& title = "Battle") {
    TCombat_Message_Values report;
    report.Set_Combat_Id(combat);
    // A planet in the report is what makes the entry a ground combat; without one it is replayed
    // as a space combat.
    if (ground) report.Set_Planet(5, "Ground");
    const std::int32_t id = Log().Add_Combat_Entry(1, 3, 1, title, "", report);
    Log().Get_Entry_By_Id(id)->Current_Empire = 1;
    if (recorded) Record_Combat(combat);
    return id;
  }
  // The log object is local, so a window can learn of the combat only through what Finish_Combat
  // leaves outside it. The record is a space combat start even when the entry is a ground combat:
  // the replay's kind is expected to come from the entry, and the record just has to hold the id.
  static void Record_Combat(std::int32_t combat) {
    TCombat_Log log;
    log.Clear_Records();
    log.Add_Space_Combat_Start(combat, 3, 1, false);
    log.Finish_Combat();
  }
  // The title of each item of a log list.
  static std::vector<std::string> Titles(const TDC_Log_Entry_List& list) {
    // The title is read as the first part of an item's first line.
    std::vector<std::string> titles;
    for (std::int32_t n = 1; n <= list.Get_Report_Item_Count(); ++n)
      titles.push_back(list.Report_Item(n)->Part(1, 1).text);
    return titles;
  }
  static void Close_Child(TDisplay_Class& owner, TDisplay_Class& child) {
    // Marking the child does not remove it; the owner's sweep does, and the owner's reaction, such
    // as storing a note or enabling its list again, is checked after that sweep. The mark must
    // come first, and the child must not be used once this returns.
    child.Set_Kill_Object(true);
    owner.m_Kill_Any_Dead_Controls();
  }
};

// Rows are sorted by date, newest first, then by acting empire from high to low, which puts 0, the
// end of turn, last within its date. Equal rows keep the log's order: second and later_in_log
// share date 10 and empire 2, and second was added first.
TEST_F(Log_Game, ANewEmpireSeesEveryEntryNewestFirstEndOfTurnLast) {
  const std::int32_t first_turn = Add(2, 4, 0, 1);
  const std::int32_t end_of_turn = Add(3, 11, 10, 0);
  const std::int32_t second = Add(1, 3, 10, 2);
  const std::int32_t first = Add(2, 1, 10, 1);
  const std::int32_t later_in_log = Add(2, 2, 10, 2);
  const std::int32_t newest = Add(2, 5, 20, 1);
  // These three are left out of the counts as well as the rows. All are grade 2 and category 5, so
  // counting them would turn count 2 from 4 into 7 and count 10 from 1 into 4.
  Add(2, 5, 30, 1);   // after today
  Add(2, 5, -10, 1);  // before the start
  Add(2, 5, 10, 25);  // no such current empire
  TLog_Window window(nullptr, nullptr);
  // With default options the window opens on view 2 and filter 1, which also lists the entries of
  // grades 1 and 3.
  EXPECT_EQ(window.View(), 2);
  EXPECT_EQ(window.Filter(), 1);
  EXPECT_EQ(Shown(window), (std::vector<std::int32_t>{newest, second, later_in_log, first,
                                                      end_of_turn, first_turn}));
  // Counts 1..3 by grade; 5..10 the view's own categories.
  const std::vector<std::int32_t> counts = {1, 4, 1, 0, 4, 1, 1, 0, 1, 1};
  // Count 4 belongs to the archive, which is empty here. Count 5 is the total of the view's own
  // categories, 1 + 1 + 0 + 1 + 1 = 4 from counts 6 to 10.
  for (int n = 1; n <= 10; ++n) EXPECT_EQ(window.Count(n), counts[std::size_t(n - 1)]) << n;
  EXPECT_EQ(window.Count_Text(2), "4");
}

TEST_F(Log_Game, EachViewHasItsFilterButtonsAndArchiveDisablesNotesAndGoTo) {
  struct Case {
    std::int32_t view, filters;
    bool note_and_go_to;
  };
  for (const Case& c : {Case{1, 5, true}, Case{2, 6, true}, Case{3, 3, true}, Case{4, 3, false}}) {
    SCOPED_TRACE(c.view);
    TLog_Window window(nullptr, nullptr);
    // The view buttons are numbered in a row from First_View_Button, so view 1 is that button
    // itself.
    window.Panel_Button_Clicked(TLog_Window::First_View_Button + c.view - 1);
    EXPECT_EQ(window.View(), c.view);
    // Scroll positions are line numbers from 1, so 1 is the top of the list.
    EXPECT_EQ(Options().Log_Scroll_Position, 1.0f);
    // Button b stands for filter b - 12. In view 3, with three filters, 13 to 15 are enabled and
    // 16 to 18 are disabled but stay visible.
    for (std::int32_t b = 13; b <= 18; ++b) {
      EXPECT_EQ(window.Panel_Button(b)->f_enabled, b - 12 <= c.filters) << b;
      EXPECT_EQ(window.Panel_Button(b)->f_visible, true) << b;
    }
    EXPECT_TRUE(window.Panel_Button_Is_Checked(13));
    EXPECT_EQ(window.Panel_Button(TLog_Window::Note_Button)->f_enabled, c.note_and_go_to);
    EXPECT_EQ(window.Panel_Button(TLog_Window::Go_To_Button)->f_enabled, c.note_and_go_to);
  }
}

TEST_F(Log_Game, FiltersAreKeptPerViewAndOutOfRangeOnesReadAsAll) {
  // Both are grade 2 and so belong to view 2, where filter 5 lists category 4 and filter 3
  // category 2. The entry added next is grade 1 and gives view 1 something to show.
  const std::int32_t combat = Add(2, 4, 10, 1), research = Add(2, 2, 10, 1);
  Add(1, 6, 10, 1);
  {
    TLog_Window window(nullptr, nullptr);
    window.Panel_Button_Clicked(17);  // view 2, filter 5: combat
    EXPECT_EQ(Shown(window), std::vector<std::int32_t>{combat});
    window.Panel_Button_Clicked(8);
    window.Panel_Button_Clicked(18);  // view 1 has five filters: ignored
    EXPECT_EQ(window.Filter(), 1);
  }
  // Log_Settings[1] holds the view and the element at view + 1 that view's filter, so view 2's
  // filter is in [3]. It is still there after the window has gone and after view 1 was chosen.
  EXPECT_EQ(Options().Log_Settings[3], 5) << "view 2's filter";
  Options().Log_Settings[1] = 2;
  Options().Log_Settings[3] = 3;
  TLog_Window window(nullptr, nullptr);
  EXPECT_EQ(Shown(window), std::vector<std::int32_t>{research});
  // The window is already open, so this also shows that Filter() follows the options as they are
  // when it is called. View 2 ends at filter 6, and 9 reads as 1.
  Options().Log_Settings[3] = 9;
  EXPECT_EQ(window.Filter(), 1);
}

TEST_F(Log_Game, TheArchiveViewListsArchivedRowsWithoutMessageLinks) {
  TEmpire_Log_Entry_List archive;
  TLog_Entry old;
  old.Title = "Old";
  old.Game_Date = start;
  // One entry of grade 1, two of grade 2 and one of grade 3, so that the filters and counts of the
  // archive give different numbers. The grade 3 one is a received message, the kind that has a
  // link when it is live.
  for (const std::uint8_t grade : {1, 2, 2, 3}) {
    old.Grade = grade;
    old.Entry_Kind = grade == 3 ? Received_Message_Entry : 52;
    archive.Add_Entry_Copy(old);
  }
  // The archive has to be written before the window is opened, since the window is expected to
  // list it at once.
  ASSERT_TRUE(Write_Log_Archive(1, archive, true));
  const std::int32_t live = Add(2, 4, 10, 1);
  Options().Log_Settings[1] = 4;
  TLog_Window window(nullptr, nullptr);
  EXPECT_EQ(window.Item_Count(), 1) << "grade 1 only";
  // In this view count 4 is the whole archive and count 6 its entries of grade 2, while counts 1
  // to 3 still belong to the live log.
  EXPECT_EQ(window.Count(4), 4);
  EXPECT_EQ(window.Count(6), 2);
  EXPECT_EQ(window.Count(2), 1) << "the live entries are still counted";
  // Button 15 is filter 3, which in the archive view lists grade 3.
  window.Panel_Button_Clicked(15);
  ASSERT_EQ(window.Item_Count(), 1);
  EXPECT_EQ(window.Item_Entry(1)->Entry_Kind, Received_Message_Entry);
  EXPECT_FALSE(Has_Button(window)) << "no message links";
  EXPECT_NE(window.Item_Entry(1)->Entry_Id, live);
  window.Open_Note_Editor();
  EXPECT_EQ(window.Note_Editor(), nullptr);
  // The same message as a live entry has its link.
  Log().Add_Entry_Copy(*window.Item_Entry(1));
  // Button 9 is view 2, whose filter 1 lists the copied message of grade 3 beside the live entry.
  window.Panel_Button_Clicked(9);
  EXPECT_EQ(window.Item_Count(), 2);
  EXPECT_TRUE(Has_Button(window));
}

TEST_F(Log_Game, TheFirstHeaderColumnCyclesThePictureSize) {
  Add(2, 4, 10, 1);
  Add(2, 5, 10, 1);
  TLog_Window window(nullptr, nullptr);
  // The picture part of the first row: its width in pixels, 0 without one.
  const auto picture_pixels = [&window] {
    // The picture can stand in any line or part of the row, so all are searched. The first one
    // found gives the width.
    const TReport_List_Item& item = *window.List().Report_Item(1);
    for (std::int32_t line = 1; line <= item.Get_Line_Count(); ++line)
      for (std::int32_t part = 1; part <= item.Get_Part_Count(line); ++part)
        if (item.Part(line, part).kind == Report_Part::Picture)
          return item.Part(line, part).dest_width;
    return 0;
  };
  std::vector<std::int32_t> lines = {window.List().Get_Item_Count()};
  std::vector<std::int32_t> pixels = {picture_pixels()};
  // The option goes 1, 2, 3 and back to 1, for pictures of 128 pixels, 64 pixels and none. Both
  // vectors start with the state before the first click, so they hold four values for three
  // clicks.
  for (const std::uint8_t size : {2, 3, 1}) {
    window.Header_Column_Clicked(1);
    EXPECT_EQ(Options().Log_Settings[6], size);
    lines.push_back(window.List().Get_Item_Count());
    pixels.push_back(picture_pixels());
  }
  EXPECT_EQ(pixels, (std::vector<std::int32_t>{128, 64, 0, 128}));
  EXPECT_GT(lines[0], lines[1]);
  // Equality is allowed here, because a row with a small picture need not have more lines than its
  // text alone.
  EXPECT_GE(lines[1], lines[2]);
  EXPECT_EQ(lines[3], lines[0]);
  // Another column's header leaves the picture size as it is.
  window.Header_Column_Clicked(2);
  EXPECT_EQ(Options().Log_Settings[6], 1);
}

TEST_F(Log_Game, ThePopupMenuChoosesViewsAndFilters) {
  const std::int32_t notice = Add(3, 10, 10, 1);
  Add(3, 11, 10, 1);
  TLog_Window window(nullptr, nullptr);
  // While the menu is open the list is disabled. Whatever ends the menu has to enable it again, or
  // the window would stay unusable.
  window.Header_Right_Clicked(300, 260);
  EXPECT_TRUE(window.Popup().f_visible);
  EXPECT_FALSE(window.List().f_enabled);
  // Seven items come before the filters, then one for each filter of the current view: 13 in view
  // 2 and 10 in view 3.
  EXPECT_EQ(window.Popup().f_item_count, 7 + 6);
  window.Popup_Item_Chosen(4);
  EXPECT_EQ(window.View(), 3);
  EXPECT_TRUE(window.Panel_Button_Is_Checked(10));
  EXPECT_FALSE(window.Panel_Button_Is_Checked(9));
  EXPECT_FALSE(window.Popup().f_visible);
  EXPECT_TRUE(window.List().f_enabled);
  // The menu depends on the view, so it is built again here to see view 3's three filters.
  window.Build_Popup_Menu();
  EXPECT_EQ(window.Popup().f_item_count, 7 + 3);
  // Item 9 is filter 2, the second after the seven fixed items. In view 3 that lists category 10
  // without 11, which leaves the notice alone.
  window.Popup_Item_Chosen(9);
  EXPECT_EQ(Shown(window), std::vector<std::int32_t>{notice});
  EXPECT_TRUE(window.Panel_Button_Is_Checked(14));
  // A click beside the menu chooses nothing and gives the list back.
  window.Header_Right_Clicked(300, 260);
  // Item 0 stands for a click outside the menu; view and filter must stay as chosen before.
  window.Popup_Item_Chosen(0);
  EXPECT_FALSE(window.Popup().f_visible);
  EXPECT_TRUE(window.List().f_enabled);
  EXPECT_EQ(window.View(), 3);
  EXPECT_EQ(window.Filter(), 2);
}

// Grade 0 in the table means that no entry is expected. Two cases lead there: an accepted but
// empty text, and a text that was typed and then cancelled.
TEST_F(Log_Game, ANoteIsStoredUnderTheViewsGradeAndAnEmptyOneAddsNothing) {
  struct Case {
    std::int32_t view;
    const char* text;
    bool accept;
    std::uint8_t grade, category;
  };
  for (const Case& c : {Case{1, "Watch the rim", true, 1, 9},
                        Case{2, "Trade with them", true, 2, 5}, Case{3, "Ask again", true, 3, 10},
                        Case{2, "", true, 0, 0}, Case{2, "Cancelled", false, 0, 0}}) {
    SCOPED_TRACE(c.text);
    Log().Clear();
    // The view is set through the options before the window opens, so the window starts in it.
    Options().Log_Settings[1] = std::uint8_t(c.view);
    TLog_Window window(nullptr, nullptr);
    window.Panel_Button_Clicked(TLog_Window::Note_Button);
    TDC_Dlg_Multiline_Edit* editor = window.Note_Editor();
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(window.List().f_enabled) << "the controls wait for the editor";
    // Text and pressed button are set directly in place of typing and clicking. They must be in
    // place before Close_Child, since the window decides about the note when the editor goes.
    editor->f_edit_box->Set_Text(c.text);
    editor->f_pressed_button =
        c.accept ? TDC_Dlg_Multiline_Edit::Pressed_Accept : TDC_Dlg_Multiline_Edit::Pressed_Cancel;
    Close_Child(window, *editor);
    EXPECT_EQ(window.Note_Editor(), nullptr);
    EXPECT_TRUE(window.List().f_enabled);
    if (c.grade == 0) {
      EXPECT_EQ(Log().Count(), 0);
      continue;
    }
    ASSERT_EQ(Log().Count(), 1);
    const TLog_Entry& note = *Log().Get_Entry(1);
    EXPECT_EQ(note.Text, c.text);
    EXPECT_EQ(note.Entry_Kind, TLog_Window::Note_Entry_Kind);
    EXPECT_EQ(note.Grade, c.grade);
    EXPECT_EQ(note.Category, c.category);
    // The new note is listed at once, without opening the window again.
    EXPECT_EQ(Shown(window), std::vector<std::int32_t>{note.Entry_Id});
  }
}

TEST_F(Log_Game, GoToAndDoubleClickCloseToThePlaceOrTheSubject) {
  // Kind 30 has a window of its own and this entry also has system 4, so the two ways out differ:
  // go-to closes with action 3 and leaves the map at system 1, while a double click closes with
  // action 0 and moves it to system 4.
  const std::int32_t research = Add(2, 2, 10, 1, 30, 4);
  const std::int32_t placed = Add(2, 5, 10, 1, 52, 6);
  // With neither a place nor a window of its own, this entry must keep the log open both ways.
  const std::int32_t nowhere = Add(2, 5, 10, 1, 52, 0);
  struct Case {
    std::int32_t id;
    bool double_click, closes;
    std::int32_t action, system;
  };
  for (const Case& c : {Case{research, false, true, 3, 1}, Case{placed, false, true, 0, 6},
                        Case{nowhere, false, false, 0, 1}, Case{placed, true, true, 0, 6},
                        Case{research, true, true, 0, 4}, Case{nowhere, true, false, 0, 1}}) {
    SCOPED_TRACE(testing::Message() << c.id << (c.double_click ? " double click" : " go to"));
    // System and sector start at 1 in each case, so a 1 afterwards shows that nothing moved the
    // map. An entry with a place brings its system and the sector 2 that Add gives it.
    Current_System_Number = Current_Sector_Number = 1;
    TLog_Window window(nullptr, nullptr);
    const std::int32_t item = Item_Of(window, c.id);
    if (c.double_click) {
      window.Entry_Double_Clicked(item);
    } else {
      window.List().f_selected_item = item;
      window.Panel_Button_Clicked(TLog_Window::Go_To_Button);
    }
    EXPECT_EQ(window.f_kill_object, c.closes);
    EXPECT_EQ(window.Close_Action, c.action);
    EXPECT_EQ(Current_System_Number, c.system);
    EXPECT_EQ(Current_Sector_Number, c.system != 1 ? 2 : 1);
  }
  // A new window has no selected row, so go-to has no entry to work on and must do nothing.
  TLog_Window window(nullptr, nullptr);
  window.Panel_Button_Clicked(TLog_Window::Go_To_Button);
  EXPECT_FALSE(window.f_kill_object) << "no row selected";
}

TEST_F(Log_Game, TheReplayLinkClosesWithTheCombatsKindAndId) {
  for (const bool ground : {false, true}) {
    SCOPED_TRACE(ground);
    Log().Clear();
    Add_Combat(77, ground, true);
    TLog_Window window(nullptr, nullptr);
    ASSERT_EQ(window.Item_Count(), 1);
    // Value_Accept belongs to message reports. On a combat row it must have no effect, and it is
    // tried first because the replay below marks the window to close.
    window.Entry_Button_Clicked(1, TDC_Log_Entry_List::Value_Accept);
    EXPECT_FALSE(window.f_kill_object) << "a combat entry has no message report";
    window.Entry_Button_Clicked(1, TDC_Log_Entry_List::Value_Replay);
    EXPECT_TRUE(window.f_kill_object);
    // The action is 2 for a ground combat and 1 for a space combat; the value beside it is the
    // combat's id, not the entry's.
    EXPECT_EQ(window.Close_Action, ground ? 2 : 1);
    EXPECT_EQ(window.Close_Value, 77);
  }
}

TEST_F(Log_Game, AGrade1Category3EntryIsCountedButListedOnlyInView2Filter1) {
  const std::int32_t odd = Add(1, 3, 10, 1);
  std::vector<std::string> listed_in;
  std::vector<std::int32_t> count_1;
  // One window goes through all views and filters, so the results also cover switching back and
  // forth.
  TLog_Window window(nullptr, nullptr);
  for (std::int32_t view = 1; view <= 4; ++view) {
    window.Panel_Button_Clicked(TLog_Window::First_View_Button + view - 1);
    for (std::int32_t filter = 1; filter <= TLog_Window::Filter_Count(view); ++filter) {
      window.Panel_Button_Clicked(TLog_Window::First_Filter_Button + filter - 1);
      if (Item_Of(window, odd) != 0)
        listed_in.push_back(std::to_string(view) + "/" + std::to_string(filter));
      count_1.push_back(window.Count(1));
      // The entry adds to count 1, its grade, but to none of the views' own counts, since category
      // 3 is not one that view 1 counts for grade 1.
      for (int n = 5; n <= 10; ++n) EXPECT_EQ(window.Count(n), 0) << view << "/" << filter;
    }
  }
  EXPECT_EQ(listed_in, std::vector<std::string>{"2/1"});
  // The views have 5, 6, 3 and 3 filters, which makes 17 combinations.
  EXPECT_EQ(count_1, std::vector<std::int32_t>(17, 1));
}

// The archive's entry ids are numbered apart from the live log's: here the
// archived combat has the id of a live one, and every link of its row, its
// double click and its place on the map are the archived entry's own.
TEST_F(Log_Game, AnArchivedRowsLinksUseTheArchivedEntry) {
  TEmpire_Log_Entry_List archive;
  TLog_Entry old;
  old.Title = "Old battle";
  old.Game_Date = start;
  old.Grade = 2;
  old.Category = 4;
  old.First_Id = 7;
  old.Second_Id = 3;
  old.Combat.emplace();
  old.Combat->Set_Combat_Id(5);
  archive.Add_Entry_Copy(old);
  ASSERT_TRUE(Write_Log_Archive(1, archive, true));
  // The list is replaced by a new one so that its ids start afresh. The entry added next takes the
  // first id, so the live combat gets the one the archived row has; the ASSERT on the two ids
  // below guards this, as the test proves nothing if they differ.
  Log() = TEmpire_Log_Entry_List();
  Add(2, 5, 10, 1, 52, 0);
  const std::int32_t live = Add_Combat(9, false, true, "New battle");
  // The archived combat must be in the combat log too, or its replay would end in a message box.
  Record_Combat(5);
  Options().Log_Settings[1] = TLog_Window::Archive_View;
  // This is the archive view's filter; 2 lists grade 2, the archived battle's grade.
  Options().Log_Settings[5] = 2;
  TLog_Window window(nullptr, nullptr);
  ASSERT_EQ(window.Item_Count(), 1);
  ASSERT_EQ(window.Item_Entry(1)->Entry_Id, live) << "the two ids meet";
  EXPECT_EQ(window.Item_Entry(1)->Title, "Old battle");
  // A look-up by id in the live log would find "New battle" here, and the replay below would close
  // with 9 instead of 5.
  window.Entry_Button_Clicked(1, TDC_Log_Entry_List::Value_Details);
  ASSERT_NE(window.Combat_Details(), nullptr);
  EXPECT_EQ(Titles(window.Combat_Details()->List()), std::vector<std::string>{"Old battle"});
  Close_Child(window, *window.Combat_Details());
  EXPECT_EQ(window.Combat_Details(), nullptr);
  window.Entry_Button_Clicked(1, TDC_Log_Entry_List::Value_Replay);
  EXPECT_TRUE(window.f_kill_object);
  EXPECT_EQ(window.Close_Value, 5);
  // The first window is already marked to close, so the double click is tried on a new one. System
  // 7 and sector 3 are the archived entry's own ids.
  TLog_Window other(nullptr, nullptr);
  other.Entry_Double_Clicked(1);
  EXPECT_EQ(Current_System_Number, 7);
  EXPECT_EQ(Current_Sector_Number, 3);
}

// A combat the turns' trim has dropped from the combat log cannot be
// replayed: the log says so in its own message box and stays open.
TEST_F(Log_Game, AReplayOfACombatTheLogNoLongerHoldsShowsWhyAndStaysOpen) {
  Add_Combat(41, false, false);
  TLog_Window window(nullptr, nullptr);
  window.Entry_Button_Clicked(1, TDC_Log_Entry_List::Value_Replay);
  EXPECT_FALSE(window.f_kill_object);
  EXPECT_EQ(window.Close_Action, TLog_Window::Action_None);
  EXPECT_EQ(window.Close_Value, 0);
  // ASSERT is needed because the next lines read the box through this pointer.
  ASSERT_NE(window.f_message_box, nullptr);
  EXPECT_EQ(window.f_message_box->f_message, Main_Strings_Text(Sec::Combat_Log, 3));
  Close_Child(window, *window.f_message_box);
  EXPECT_EQ(window.f_message_box, nullptr);
  // The same window now accepts the replay, so the combat log is consulted at each click and not
  // just when the window opens.
  Record_Combat(41);
  window.Entry_Button_Clicked(1, TDC_Log_Entry_List::Value_Replay);
  EXPECT_TRUE(window.f_kill_object);
  EXPECT_EQ(window.Close_Value, 41);
}

TEST_F(Log_Game, TheCombatDetailsShowTheOneEntryInFullWhateverTheFilter) {
  Add(2, 5, 10, 1);
  // The combat is not recorded, and the details open all the same: they need the log entry, not
  // the combat log.
  const std::int32_t combat = Add_Combat(12, false, false);
  TLog_Window window(nullptr, nullptr);
  window.Entry_Button_Clicked(Item_Of(window, combat), TDC_Log_Entry_List::Value_Details);
  TDC_Dlg_Combat_Details* details = window.Combat_Details();
  ASSERT_NE(details, nullptr);
  EXPECT_EQ(Titles(details->List()), std::vector<std::string>{"Battle"});
  EXPECT_TRUE(details->List().f_combat_details);
  // A second click while it is open opens no other.
  window.Entry_Button_Clicked(Item_Of(window, combat), TDC_Log_Entry_List::Value_Details);
  EXPECT_EQ(window.Combat_Details(), details);
  // The same entry with a filter that does not list it, or an id the log
  // does not hold.
  window.Panel_Button_Clicked(TLog_Window::First_Filter_Button + 1);
  // The dialog finds its entry by id and ignores the log window's filter. An unknown id leaves the
  // list empty.
  details->Set_Log_Entry(combat, 12);
  EXPECT_EQ(details->List().Get_Report_Item_Count(), 1);
  details->Set_Log_Entry(combat + 100, 12);
  EXPECT_EQ(details->List().Get_Report_Item_Count(), 0);
  // 27 is the Escape key. It marks only the dialog to close; the log's sweep then removes it,
  // after which the details pointer must not be used.
  std::uint16_t key = 27;
  EXPECT_TRUE(details->Handle_Key_Down(key, 0));
  EXPECT_TRUE(details->f_kill_object);
  window.m_Kill_Any_Dead_Controls();
  EXPECT_EQ(window.Combat_Details(), nullptr);
  EXPECT_FALSE(window.f_kill_object) << "the log stays open";
}

TEST_F(Log_Game, TheFirstShownLineIsKeptBetweenOpenings) {
  for (int n = 0; n < 12; ++n) Add(2, 5, 10, 1);
  {
    TLog_Window window(nullptr, nullptr);
    window.List().Set_Top_Index(5);
  }
  // Checked after the block has destroyed the first window, so the position outlives it. The new
  // window then starts from this value.
  EXPECT_EQ(Options().Log_Scroll_Position, 5.0f);
  TLog_Window window(nullptr, nullptr);
  EXPECT_EQ(window.List().f_top_index, 5);
}

}  // namespace
