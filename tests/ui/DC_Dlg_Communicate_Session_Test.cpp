// A scripted session with the viewer's diplomacy sample on an X display (run
// the tests under xvfb-run): a computer empire has proposed a treaty; the X
// server's test extension opens the proposal's reply link in the event log,
// picks the counter-proposal, switches on one more element in the treaty
// elements pick-list, accepts it, sends the message and closes the log.
// After the turn's diplomacy the other empire's log holds the changed
// counter-proposal.
#include <sstream>
#include <string>

// GoogleTest and the model come before the X headers, whose macros clash
// with their names.
#include <gtest/gtest.h>

#include "support/Shipped_Game.h"

#include "support/X_Session.h"

namespace {

// The viewer's diplomacy sample, whose lines start "sample: ".
struct Diplomacy_Session_Viewer : TSession_Program {
  bool Start() { return TSession_Program::Start("media_view", {"--ui", "diplomacy"}); }
  // Waits up to twenty seconds for a line that starts so and takes it.
  bool Wait_For(const std::string& start, std::string* found = nullptr) {
    return TSession_Program::Wait_For(
        [&](const std::string& l) {
          if (l.rfind("sample: " + start, 0) != 0) return false;
          if (found) *found = l;
          return true;
        },
        20, true);
  }
  // The place the sample gave for the control; false when it gave none.
  bool Place_Of(const std::string& what, int& x, int& y) {
    std::string line;
    if (!Wait_For(what + " at ", &line)) return false;
    std::istringstream numbers(line.substr(("sample: " + what + " at ").size()));
    return bool(numbers >> x >> y);
  }
  int Wait_For_Exit() { return TSession_Program::Wait_For_Exit(200); }
};

class Communicate_Session : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    if (const std::string why = screen.Open(); !why.empty()) GTEST_SKIP() << why;
    ASSERT_TRUE(viewer.Start());
    ASSERT_TRUE(viewer.Wait_For("window opened"));
    ASSERT_TRUE(screen.Find_Window(viewer.pid, 100)) << "the viewer's window";
  }
  // Clicks the control at the place the sample gave for it.
  void Click_On(const std::string& what) {
    int x = 0, y = 0;
    ASSERT_TRUE(viewer.Place_Of(what, x, y))
        << what << ": " << testing::PrintToString(viewer.lines);
    screen.Settle(150);
    screen.Click(x, y);
  }

  TX_Session_Display screen;
  Diplomacy_Session_Viewer viewer;
};

TEST_F(Communicate_Session, ACounterProposalChangedInThePickListReachesTheOtherEmpire) {
  ASSERT_TRUE(viewer.Wait_For("log shown"));
  Click_On("reply link");
  ASSERT_TRUE(viewer.Wait_For("communicate shown")) << testing::PrintToString(viewer.lines);
  Click_On("type 12");
  Click_On("panel 8");
  ASSERT_TRUE(viewer.Wait_For("elements shown")) << testing::PrintToString(viewer.lines);
  Click_On("element 2");
  Click_On("elements ok");
  ASSERT_TRUE(viewer.Wait_For("communicate shown")) << testing::PrintToString(viewer.lines);
  Click_On("panel 20");
  ASSERT_TRUE(viewer.Wait_For("log shown")) << testing::PrintToString(viewer.lines);
  Click_On("log close");
  ASSERT_TRUE(viewer.Wait_For("log closed")) << testing::PrintToString(viewer.lines);
  std::string answer;
  ASSERT_TRUE(viewer.Wait_For("received ", &answer)) << testing::PrintToString(viewer.lines);
  EXPECT_EQ(answer, "sample: received kind 12 elements 1 2");
  EXPECT_EQ(viewer.Wait_For_Exit(), 0);
}

}  // namespace
