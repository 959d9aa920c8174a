// The progress window's values and its two redraw rules: which changes make
// the main form draw a frame at once.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "ui/toolkit/DC_Dlg_Progress.h"
#include "ui/toolkit/Host_Form.h"

namespace {

// Stands in for the main form and counts the frames asked of it; nothing is drawn, and the other
// overrides do nothing.
struct Counting_Form : THost_Form {
  int frames = 0;
  void Simple_Main_Drawing_Sequence() override { ++frames; }
  void Launch_Zoom_Dlg(const std::string&) override {}
  void Full_Window_Opened() override {}
  void Full_Window_Closed() override {}
};

// A step: which value is set, and the frames drawn so far after it.
struct Progress_Step {
  char bar;  // 'm' main, 'u' upper, 'l' lower
  int value;
  int frames;
};

// Rises of the three bars add up to one gain, and a frame resets it to 0. Falling from 8 to 2 adds
// nothing, so 8 + 1 + 1 reaches ten at value 4. A hidden sub-bar counts as -1: upper to 5 gives 6,
// lower to 2 gives 3, and main to 1 makes ten.
TEST(DC_Dlg_Progress, EveryTenPointsDrawsWhenTheGainReachesTen) {
  struct Case {
    const char* what;
    bool every_step, every_10;
    std::vector<Progress_Step> steps;
  } cases[] = {
      {"0, 5, 9 draw nothing, 10 draws one",
       false,
       true,
       {{'m', 0, 0}, {'m', 5, 0}, {'m', 9, 0}, {'m', 10, 1}, {'m', 19, 1}, {'m', 20, 2}}},
      {"falling values never add to the gain",
       false,
       true,
       {{'m', 8, 0}, {'m', 2, 0}, {'m', 3, 0}, {'m', 4, 1}}},
      {"sub-bars add their rises, from hidden too",
       false,
       true,
       {{'u', 5, 0}, {'l', 2, 0}, {'m', 1, 1}, {'u', 99, 2}, {'u', 100, 2}}},
      {"every step draws each change", true, false, {{'m', 0, 1}, {'m', 0, 2}, {'l', 50, 3}}},
      {"neither mode draws nothing", false, false, {{'m', 50, 0}, {'m', 100, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Counting_Form form;
    TDC_Dlg_Progress progress(nullptr, &form);
    if (c.every_step) progress.Set_Redraw_Every_Step();
    if (c.every_10) progress.Set_Redraw_Every_10_Points();
    for (const Progress_Step& step : c.steps) {
      if (step.bar == 'm') progress.Set_Percent(step.value);
      if (step.bar == 'u') progress.Set_Upper_Sub_Percent(step.value);
      if (step.bar == 'l') progress.Set_Lower_Sub_Percent(step.value);
      // The count runs on through a case, so each step states the total so far, not its own
      // frames.
      EXPECT_EQ(form.frames, step.frames) << step.bar << " " << step.value;
    }
  }
}

TEST(DC_Dlg_Progress, ALeastRedrawIntervalSpacesTheFramesItAsksFor) {
  Counting_Form form;
  TDC_Dlg_Progress progress(nullptr, &form);
  progress.Set_Redraw_Every_Step();
  progress.Set_Least_Redraw_Interval(40);
  for (int value = 1; value <= 5; ++value) progress.Set_Percent(value);
  EXPECT_EQ(form.frames, 1) << "the first change draws, the quick ones after it do not";
  // The value is kept even when its frame is skipped, so the next frame shows the latest state.
  EXPECT_EQ(progress.f_percent, 5);
  // Longer than the 40 ms interval, so the next change may draw again. The sub-bar change right
  // after it falls inside the new interval, which leaves two frames.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  progress.Set_Percent(6);
  progress.Set_Lower_Sub_Percent(10);
  EXPECT_EQ(form.frames, 2);
}

TEST(DC_Dlg_Progress, ValuesAreClampedAndAFinishedSubBarHides) {
  TDC_Dlg_Progress progress(nullptr, nullptr);
  EXPECT_EQ(progress.f_upper_sub, TDC_Dlg_Progress::Hidden);
  EXPECT_EQ(progress.f_lower_sub, TDC_Dlg_Progress::Hidden);
  progress.Set_Percent(150);
  EXPECT_EQ(progress.f_percent, 100);
  progress.Set_Percent(-5);
  EXPECT_EQ(progress.f_percent, 0);
  // A value below 0 is raised to 0, which shows an empty bar; it does not hide it.
  progress.Set_Upper_Sub_Percent(-3);
  EXPECT_EQ(progress.f_upper_sub, 0);
  progress.Set_Lower_Sub_Percent(100);
  EXPECT_EQ(progress.f_lower_sub, TDC_Dlg_Progress::Hidden);
  // Turns a percentage into the bar's last pixel column, from 0 to 654.
  EXPECT_EQ(TDC_Dlg_Progress::Last_Column(0), 0);
  EXPECT_EQ(TDC_Dlg_Progress::Last_Column(100), 654);
  std::uint16_t escape = 27, enter = 13;
  // Escape is taken by the window but does not close it, while Enter is passed on.
  EXPECT_TRUE(progress.Handle_Key_Down(escape, 0));
  EXPECT_FALSE(progress.Handle_Key_Down(enter, 0));
  EXPECT_FALSE(progress.f_kill_object);
}

}  // namespace
