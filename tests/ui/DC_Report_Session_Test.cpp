// Scripted sessions with the viewer's report sample on an X display (run
// the tests under xvfb-run): the X server's test extension moves the
// pointer and presses the buttons. A right click on a component of a
// design's report opens the component's report in a nested frame; Close
// closes the nested frame and then the design's; a facility's and a tech
// area's report close by their Close too.
#include <string>

// GoogleTest comes before the X headers, whose macros clash with its names.
#include <gtest/gtest.h>

#include "support/X_Session.h"

namespace {

// The frame stands centred on the 1024 x 768 window.
constexpr int Frame_Left = 256, Frame_Top = 29;
constexpr int Close_X = Frame_Left + 434, Close_Y = Frame_Top + 689;
// The first cell of the design report's component grid.
constexpr int Component_X = Frame_Left + 10 + 26 + 21, Component_Y = Frame_Top + 33 + 266 + 21;

// The viewer's report sample, whose lines say how many frames are open.
struct Report_Session_Sample : TSession_Program {
  bool Start(const std::string& kind, const std::string& id) {
    return TSession_Program::Start("media_view", {"--report", kind, id});
  }
  // Waits up to fifteen seconds for the line after those already seen.
  bool Wait_For(const std::string& line) {
    return TSession_Program::Wait_For([&](const std::string& l) { return l == line; }, 15, true);
  }
  int Wait_For_Exit() { return TSession_Program::Wait_For_Exit(200); }
};

struct Report_Session : ::testing::Test {
  TX_Session_Display screen;

  void SetUp() override {
    if (const std::string why = screen.Open(); !why.empty()) GTEST_SKIP() << why;
  }
  bool Find_Window(const Report_Session_Sample& sample) {
    return screen.Find_Window(sample.pid, 200);
  }
  // From somewhere else, as a hand would come: each click starts with a move
  // onto its place.
  void Click(int x, int y, unsigned int button = 1) {
    screen.Move(x - 40, y - 40);
    screen.Click(x, y, button);
  }
};

TEST_F(Report_Session, AComponentOfADesignOpensInANestedFrameAndCloseClosesEach) {
  Report_Session_Sample sample;
  ASSERT_TRUE(sample.Start("12", "1"));
  ASSERT_TRUE(sample.Wait_For("report frames 1"));
  ASSERT_TRUE(Find_Window(sample));
  Click(Component_X, Component_Y, 3);
  EXPECT_TRUE(sample.Wait_For("report frames 2")) << "the component's report";
  Click(Close_X, Close_Y);
  EXPECT_TRUE(sample.Wait_For("report frames 1")) << "the nested frame closed";
  Click(Close_X, Close_Y);
  EXPECT_TRUE(sample.Wait_For("report frame closed"));
  EXPECT_EQ(sample.Wait_For_Exit(), 0);
}

TEST_F(Report_Session, AFacilitysReportClosesByItsClose) {
  Report_Session_Sample sample;
  ASSERT_TRUE(sample.Start("3", "1"));
  ASSERT_TRUE(sample.Wait_For("report frames 1"));
  ASSERT_TRUE(Find_Window(sample));
  Click(Close_X, Close_Y);
  EXPECT_TRUE(sample.Wait_For("report frame closed"));
  EXPECT_EQ(sample.Wait_For_Exit(), 0);
}

TEST_F(Report_Session, ATechAreasReportClosesByItsClose) {
  Report_Session_Sample sample;
  ASSERT_TRUE(sample.Start("4", "1"));
  ASSERT_TRUE(sample.Wait_For("report frames 1"));
  ASSERT_TRUE(Find_Window(sample));
  Click(Close_X, Close_Y);
  EXPECT_TRUE(sample.Wait_For("report frame closed"));
  EXPECT_EQ(sample.Wait_For_Exit(), 0);
}

}  // namespace
