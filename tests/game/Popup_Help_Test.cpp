// The tooltips over the game model started on the run folder and a drawing
// helper on the recording device: the box measured from the title (with the
// bound key) and the description by help level, its place near the control,
// the delay frame by frame, and the zoom pointer.
#include <gtest/gtest.h>

#include <memory>

#include "Form_Test_World.h"
#include "core/MachineOptions.h"
#include "game/main/Popup_Help.h"
#include "gamedata/Datafile_HelpText.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "media/XDX_Surfaces.h"
#include "tests/media/XDX_Picture_Files.h"

namespace {

// Drives the tooltip code through its global records, Current_Help_Rec and Last_Help_Rec, and
// reads the results back from them. The fixture builds one game world for the whole suite and a
// fresh device and display object for each test, and resets the records on both sides of a test.
// Time passes by hand: a frame is a timer step, then the report of the control under the pointer,
// then the drawing call, and the delay and pointer tests depend on that order. The measuring test
// needs just a report, and the placing test fills the record itself.
constexpr int Help_Entry = 170;  // a general entry the tests write
constexpr int Other_Entry = 171;
constexpr int Help_Command = 5;
constexpr double Frame_Ms = 17;

class Popup_Help : public ::testing::Test {
 protected:
  // A function-local static holds the world, so the suite's set-up can create it and its tear-down
  // can destroy it before the program's own static clean-up begins.
  static std::unique_ptr<Form_Test_World>& World() {
    static std::unique_ptr<Form_Test_World> world;
    return world;
  }
  static void SetUpTestSuite() { World() = std::make_unique<Form_Test_World>(); }
  static void TearDownTestSuite() { World().reset(); }

  // Built before SetUp and destroyed after TearDown, so the device outlives the display object
  // created on it.
  XDX_Picture_Framework framework{true};

  // The options and help texts outlive a single test, so the level, delay and titles that tests
  // change are written again here. If the assertion fails, the test body is skipped but TearDown
  // still runs.
  void SetUp() override {
    ASSERT_TRUE(Machine_Options && Help_Texts);
    Create_Display_Object(*framework.dx);
    Machine_Options->Help_Level = 2;
    Machine_Options->Help_Delay = 500;
    Help_Texts->Set_Topic_Title(Help_Entry, "Scan");
    Help_Texts->Set_Topic_Text(Help_Entry, "Looks at every sector of the system once more.");
    Help_Texts->Set_Topic_Title(Other_Entry, "Hold");
    Reset_All_Help_Recs();
  }
  void TearDown() override {
    Reset_All_Help_Recs();
    Free_Display_Object();
  }

  // A report of a control of 40 x 20 at (left, top).
  void Report(int index, int left = 400, int top = 300, int command = 0, int kind = 1) {
    // The size goes in as height then width, and the place as top then left, the reverse of this
    // helper's own parameters.
    Request_Help_Text("Dlg Test", "Button", kind, framework.dx.get(), 20, 40, top, left, command,
                      "", index, 0);
  }
  // One frame: the per-frame work, the 2-D pass's report (none for 0) and
  // the texts.
  void Frame(int index, int kind = 1) {
    // The step comes before the report, so the frame that first reports a control adds no time to
    // it: its hover time is still 0 afterwards.
    Help_Text_Timer_Step(Frame_Ms);
    if (index > 0) Report(index, 400, 300, 0, kind);
    Draw_Help_Text(framework.dx.get());
  }
  // Measures with the same font as the expected box width, so expectations follow the font in use
  // instead of fixed pixel counts.
  int Title_Width(const std::string& title) {
    TXDirectDrawBasicSurface& target = framework.dx->RenderTarget();
    Fonts_Set_Main_Font(&target, 23);
    const int width = Fonts_Text_Width(&target, title);
    target.ReleaseHandle();
    return width;
  }
};

TEST_F(Popup_Help, TheBoxIsMeasuredFromTitleKeyAndDescriptionByHelpLevel) {
  // Grows the title by whole words until it reaches 300 pixels, which puts its box at 320 or more,
  // well clear of the 192 minimum.
  std::string long_title = "Survey";
  while (Title_Width(long_title) < 300) long_title += " Survey";
  Machine_Options->Key_Bindings[Help_Command] = 'S';
  // The key's text is read back from the options, so the expected title does not depend on how a
  // key is spelled.
  const std::string key = Machine_Options->Get_Key_Binding_Text(Help_Command);
  ASSERT_FALSE(key.empty());
  const std::string keyed = "Scan (Key: " + key + ")";
  struct Case {
    const char* name;
    std::string title;
    int level, command;
    std::string measured;
    bool described;
  };
  const Case cases[] = {
      {"a short title", "Scan", 2, 0, "Scan", true},
      {"a title of 300 pixels and more", long_title, 2, 0, long_title, true},
      {"with the bound key", "Scan", 2, Help_Command, keyed, true},
      {"help level 1: no description", "Scan", 1, 0, "Scan", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases report the same entry; without the reset, a case could pass for a longer stay on
    // the control of the case before it.
    Reset_All_Help_Recs();
    Machine_Options->Help_Level = c.level;
    Help_Texts->Set_Topic_Title(Help_Entry, c.title);
    Report(Help_Entry, 400, 300, c.command);
    EXPECT_EQ(Current_Help_Rec.Title, c.measured);
    // The box is the title plus 20 pixels, but at least 192 wide: a title of 300 gives 320, while
    // one of 100 gives 120 and is raised to 192.
    EXPECT_EQ(Current_Help_Rec.Width, std::max(Title_Width(c.measured) + 20, 192));
    if (c.described)
      EXPECT_GT(Current_Help_Rec.Height, Help_Box_Title_Height);
    else
      EXPECT_EQ(Current_Help_Rec.Height, Help_Box_Title_Height);
    EXPECT_EQ(Last_Help_Rec.Width, Current_Help_Rec.Width);
  }
  // Guards the table itself: the short title must fall under the minimum and the long one above
  // it, or one side of the maximum would go untested.
  EXPECT_EQ(Title_Width("Scan") + 20 < 192, true);
  EXPECT_GE(Title_Width(long_title), 300);
}

// The box prefers a place 10 pixels above the control, centred on its right edge. For the first
// case that is x = 440 - 96 = 344 and y = 300 - 38 - 10 = 252. With the control at top 0, y would
// be -48, so the box goes below, at 20 + 10 = 30. For the tall controls neither place fits: below
// would start at 777, so y is held at 729 and the box moves sideways. On the right it starts at
// 300 + 10 = 310; from 1010 it would end at 1202, past the screen, so it goes left to 498.
TEST_F(Popup_Help, TheBoxStandsAboveTheControlOrBelowOrBesideIt) {
  struct Case {
    const char* name;
    int left, top, right, bottom;
    int x, y;
  };
  // A box of 192 x 38 on a screen of 1024 x 768.
  const Case cases[] = {
      {"above, centred on the right edge", 400, 300, 440, 320, 440 - 96, 300 - 38 - 10},
      {"a control at the top: below it", 400, 0, 440, 20, 344, 30},
      {"at the right edge: kept on the screen", 980, 300, 1020, 320, 1024 - 192 - 1, 252},
      {"at the left edge: raised to 0", 0, 300, 40, 320, 0, 252},
      {"pushed back onto a tall control: right of it", 100, 20, 300, 767, 310, 768 - 38 - 1},
      {"no room on the right: left of it", 700, 20, 1000, 767, 700 - 192 - 10, 768 - 38 - 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Current_Help_Rec.Left = c.left;
    Current_Help_Rec.Top = c.top;
    Current_Help_Rec.Right = c.right;
    Current_Help_Rec.Bottom = c.bottom;
    Current_Help_Rec.Width = 192;
    Current_Help_Rec.Height = 38;
    // Starting at -1, which no case expects, shows that both values were really written.
    int x = -1, y = -1;
    Get_Help_Position_On(1024, 768, x, y);
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(y, c.y);
  }
}

TEST_F(Popup_Help, StayingShowsTheTipJustAfterTheDelayAndMovingRestartsIt) {
  Frame(Help_Entry);  // the first report: no time has passed yet
  int frames = 1;
  // The limit of 100 frames turns a tip that never appears into a failed count instead of an
  // endless loop.
  while (!Help_Text_Is_Showing() && frames < 100) {
    ++frames;
    Help_Text_Timer_Step(Frame_Ms);
    Report(Help_Entry);
    // The drawing call is left out in the frame where the tip comes up, so the record can be
    // checked straight after the report that made it due.
    if (!Help_Text_Is_Showing()) Draw_Help_Text(framework.dx.get());
  }
  // 30 steps of 17 ms make 510 ms, the first past 500.
  EXPECT_EQ(frames, 31);
  EXPECT_DOUBLE_EQ(Current_Help_Rec.Hover_Time, 30 * Frame_Ms);
  Draw_Help_Text(framework.dx.get());
  Frame(Help_Entry);
  EXPECT_TRUE(Current_Help_Rec.Shown) << "staying keeps it shown";
  // The other control is reported at the same place, so the changed index alone has to restart the
  // delay.
  Frame(Other_Entry);
  EXPECT_FALSE(Current_Help_Rec.Shown);
  EXPECT_EQ(Current_Help_Rec.Index, Other_Entry);
  EXPECT_DOUBLE_EQ(Current_Help_Rec.Hover_Time, 0) << "another control starts the delay again";
  Frame(Help_Entry);
  EXPECT_DOUBLE_EQ(Current_Help_Rec.Hover_Time, 0) << "and so does coming back";
  Frame(0);
  EXPECT_EQ(Current_Help_Rec.Kind, 0) << "a frame without a report ends the tip";
}

TEST_F(Popup_Help, AZoomReportChangesThePointerForExactlyItsFrames) {
  Display_Object->f_mouse_pointer_kind = 1;
  struct Step {
    bool zoom;
    int pointer_after;
  };
  // The pointer turns to 2 at the report and survives that frame's drawing; the drawing of the
  // first frame without a report puts it back to 1. The repeated values check that a second zoom
  // frame, or a second idle one, changes nothing.
  const Step steps[] = {{true, 2}, {true, 2}, {false, 1}, {false, 1}, {true, 2}, {false, 1}};
  int n = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(++n);
    Help_Text_Timer_Step(Frame_Ms);
    if (s.zoom) {
      Report(Help_Entry, 400, 300, 0, 2);
      EXPECT_EQ(Display_Object->f_mouse_pointer_kind, 2);
    }
    Draw_Help_Text(framework.dx.get());
    EXPECT_EQ(Display_Object->f_mouse_pointer_kind, s.pointer_after);
  }
  Display_Object->f_mouse_pointer_kind = 3;  // another pointer is left alone
  Frame(0);
  EXPECT_EQ(Display_Object->f_mouse_pointer_kind, 3);
}

// An item of a group the help file holds no texts for shows no box, however
// long the pointer stays.
TEST_F(Popup_Help, AnEntryWithoutTextsShowsNoBox) {
  Help_Texts->Set_Topic_Title(Other_Entry, "");
  // The first frame adds no time, so 39 steps of 17 ms make 663 ms, well past the delay of 500.
  for (int i = 0; i < 40; ++i) Frame(Other_Entry);
  // Shown tells that the delay has run out, not that a box is visible; Help_Text_Is_Showing also
  // needs something to display.
  EXPECT_TRUE(Current_Help_Rec.Shown);
  EXPECT_FALSE(Help_Text_Is_Showing());
  Help_Texts->Set_Topic_Title(Other_Entry, "Hold");
}

TEST_F(Popup_Help, HelpLevel0NeverMeasuresNorShowsAndIndex0IsNoReport) {
  Machine_Options->Help_Level = 0;
  for (int i = 0; i < 40; ++i) {
    Frame(Help_Entry);
    EXPECT_FALSE(Help_Text_Is_Showing());
  }
  // The last record is still as SetUp's reset left it, so no report was measured during the 40
  // frames.
  EXPECT_EQ(Last_Help_Rec.Kind, 0);
  EXPECT_EQ(Last_Help_Rec.Width, 0);
  // With help switched on again, index 0 is the one remaining reason for the report to be ignored.
  Machine_Options->Help_Level = 2;
  Report(0);
  EXPECT_EQ(Current_Help_Rec.Kind, 0);
}

}  // namespace
