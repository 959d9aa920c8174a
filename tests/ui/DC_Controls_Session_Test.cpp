// A scripted session with the viewer's controls sample on an X display
// (run the tests under xvfb-run): the X server's test extension moves the
// pointer, presses the buttons and types, and the sample's lines tell what
// the controls made of it: help in the corner, clicks, auto-repeat, the
// modal dialog blocking the window until it closes itself, the number
// field, the marker, digits-only and masked fields with Tab, and a window
// dragged past the right edge.
#include <string>

// GoogleTest comes before the X headers, whose macros clash with its names.
#include <gtest/gtest.h>

#include "support/X_Session.h"

#include <X11/keysym.h>

namespace {

// The viewer's controls sample, whose lines start "sample: ".
struct Session_Sample : TSession_Program {
  bool Start() { return TSession_Program::Start("media_view", {"--ui", "controls"}); }
  // Waits up to ten seconds for a line; true when it came.
  bool Wait_For(const std::string& line) {
    return TSession_Program::Wait_For([&](const std::string& l) { return l == "sample: " + line; },
                                      10);
  }
  // Waits up to ten seconds for n lines that start so; true when they came.
  bool Wait_For_Count(const std::string& prefix, int n) {
    for (int i = 0; i < 200 && Count(prefix) < n; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return Count(prefix) >= n;
  }
  int Count(const std::string& prefix) { return TSession_Program::Count("sample: " + prefix); }
  // The exit status, or -1 when it has not ended within five seconds.
  int Wait_For_Exit() { return TSession_Program::Wait_For_Exit(100); }
};

struct Controls_Session : ::testing::Test {
  TX_Session_Display screen;
  Session_Sample sample;

  void SetUp() override {
    if (const std::string why = screen.Open(true); !why.empty()) GTEST_SKIP() << why;
    screen.settle_ms = 120;
    ASSERT_TRUE(sample.Start());
    ASSERT_TRUE(sample.Wait_For("started"));
    ASSERT_TRUE(screen.Find_Window(sample.pid, 100)) << "the sample's window";
  }

  void Settle(int ms = 120) { screen.Settle(ms); }
  void Move(int x, int y) { screen.Move(x, y); }
  void Button(bool down) { screen.Press(down); }
  void Click(int x, int y) { screen.Click(x, y); }
  void Key(KeySym symbol) { screen.Key(symbol); }
};

TEST_F(Controls_Session, ClickingThroughTheSample) {
  // The sample window lies at (150, 120) of the frame.
  Move(185, 185);
  EXPECT_TRUE(sample.Wait_For("help Sample Jewel 1 1 11")) << "help in the corner";
  Click(185, 185);
  EXPECT_TRUE(sample.Wait_For("click Sample Jewel button 0 shift 0"));

  Move(233, 185);  // the repeating up arrow, held for one and a half seconds
  Button(true);
  Settle(1500);
  const int held = sample.Count("repeat Sample Repeat Up");
  EXPECT_GE(held, 2) << "repeats after half a second, then every tenth";
  Button(false);
  EXPECT_TRUE(sample.Wait_For_Count("repeat Sample Repeat Up", held + 1))
      << "and once more at release";

  Click(384, 235);  // disabled: no click, drawn plain or not
  Click(534, 235);
  Click(234, 235);
  EXPECT_TRUE(sample.Wait_For("click Sample Open Dialog button 0 shift 0"));
  EXPECT_TRUE(sample.Wait_For("dialog opened"));
  Click(700, 235);  // Quit, while the modal dialog holds the presses
  Click(512, 419);  // the dialog's own button closes it
  EXPECT_TRUE(sample.Wait_For("dialog closed"));
  EXPECT_EQ(sample.Count("click Sample Quit"), 0);
  EXPECT_EQ(sample.Count("click Sample Disabled"), 0);
  EXPECT_EQ(sample.Count("click Sample Plain Disabled"), 0);

  Click(351, 387);  // the number field's right arrow
  EXPECT_TRUE(sample.Wait_For("value 13"));
  Click(268, 387);  // its middle opens the edit field with the number
  Key(XK_7);
  Key(XK_a);
  Key(XK_Return);
  EXPECT_TRUE(sample.Wait_For("value 137"));
  Click(268, 319);
  EXPECT_TRUE(sample.Wait_For("marker 1"));

  Click(510, 319);  // the digits-only field
  for (KeySym k : {XK_1, XK_b, XK_2}) Key(k);
  EXPECT_TRUE(sample.Wait_For("text Sample Digits 12"));
  Key(XK_Tab);
  Key(XK_x);
  EXPECT_TRUE(sample.Wait_For("text Sample Masked x"));

  // Dragged by its title bar far to the right: it stops at its width from
  // the right edge.
  Move(300, 135);
  Button(true);
  for (int x = 400; x <= 1000; x += 150) Move(x, 300);
  Button(false);
  EXPECT_TRUE(sample.Wait_For("window at 304 285"));

  Click(304 + 550, 285 + 115);  // Quit, where the window is now
  EXPECT_TRUE(sample.Wait_For("click Sample Quit button 0 shift 0"));
  EXPECT_EQ(sample.Wait_For_Exit(), 0);
}

}  // namespace
