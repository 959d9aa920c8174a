// The frame loop's pacing: the period of a rate, the wait that tops each
// frame up to its period, a fresh start after a frame that overran, and the
// frames of a still picture that are skipped or tried.
#include <gtest/gtest.h>

#include "core/Frame_Pacer.h"

namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;

TEST(Frame_Pacer, Period_Is_The_Rate_Or_60_Hz_And_Shorter_When_Swaps_Wait) {
  struct Case {
    int rate;
    bool swaps_wait;
    microseconds period;
  } const cases[] = {
      {60, false, microseconds(16666)}, {0, false, microseconds(16666)},
      {-1, false, microseconds(16666)}, {120, false, microseconds(8333)},
      {50, false, microseconds(20000)}, {60, true, microseconds(12499)},  // 3/4 of 16.67 ms
  };
  for (const Case& c : cases) {
    const auto period =
        std::chrono::duration_cast<microseconds>(TFrame_Pacer(c.rate, c.swaps_wait).Period());
    EXPECT_EQ(period.count(), c.period.count()) << c.rate << " " << c.swaps_wait;
  }
}

TEST(Frame_Pacer, Each_Frame_Waits_For_What_Is_Left_Of_Its_Period) {
  // Frames end at these times (ms); the pacer gives each its wait (ms). The
  // first frame starts the periods; one that overruns starts them afresh.
  struct Step {
    int end_ms, wait_ms;
  } const steps[] = {
      {0, 0},     // the first frame: periods of 20 ms from here
      {5, 15},    // a 5 ms frame waits out its period (the next starts at 20)
      {20, 20},   // a frame of no time waits a whole period (to 40)
      {65, 0},    // 5 ms past its period: no wait, periods again from 65
      {70, 15},   //
      {105, 0},   // exactly at the end of its period: no wait
      {110, 15},  //
      {300, 0},   // a long overrun: one frame without a wait, no burst after
      {301, 19},  //
  };
  TFrame_Pacer pacer(50);
  const TFrame_Pacer::Clock::time_point origin{};
  for (const Step& s : steps) {
    const auto wait = pacer.Wait_At(origin + milliseconds(s.end_ms));
    EXPECT_EQ(std::chrono::duration_cast<milliseconds>(wait).count(), s.wait_ms)
        << "frame ending at " << s.end_ms << " ms";
  }
}

TEST(Frame_Pacer, Waiting_Sleeps_Until_The_Next_Period) {
  TFrame_Pacer pacer(100);
  pacer.Wait_For_Next_Frame();
  const auto start = TFrame_Pacer::Clock::now();
  for (int i = 0; i < 5; ++i) pacer.Wait_For_Next_Frame();
  EXPECT_GE(TFrame_Pacer::Clock::now() - start, milliseconds(40));
}

TEST(Frame_Repeat_Watch, A_Still_Picture_Skips_Frames_And_Is_Tried_Every_Few_Or_After_Input) {
  using TStep = TFrame_Repeat_Watch::TStep;
  // Each frame: what the loop says (must draw, input seen), the step the
  // watch gives and, for a drawn frame, whether it repeated the one before.
  struct Frame {
    bool must_draw, input;
    TStep step;
    bool repeated;
  } const frames[] = {
      {false, false, TStep::Draw, false},     // a new picture
      {false, false, TStep::Draw, true},      // the same again: still from here
      {false, false, TStep::Skip, false},     //
      {false, false, TStep::Skip, false},     //
      {false, false, TStep::Try_Dry, false},  // the third frame is tried (it matched)
      {false, true, TStep::Try_Dry, false},   // input is tried at once
      {false, false, TStep::Skip, false},     //
      {true, false, TStep::Draw, true},       // a frame that must be drawn is drawn
      {false, false, TStep::Skip, false},     // and repeated: still again
      {false, false, TStep::Skip, false},     //
      {false, false, TStep::Try_Dry, false},  // tried and found new: drawn
      {false, false, TStep::Draw, false},     // moving: every frame drawn
  };
  TFrame_Repeat_Watch watch;
  int n = 0;
  for (const Frame& f : frames) {
    ++n;
    const TStep step = watch.Next(f.must_draw, f.input);
    EXPECT_EQ(step, f.step) << "frame " << n;
    if (step == TStep::Draw) watch.Shown(f.repeated);
    if (n == 11) watch.Shown(false);  // the tried frame differed and was drawn
  }
}

TEST(Frame_Repeat_Watch, A_Picture_Still_For_A_While_Is_Tried_Less_Often_Until_Input) {
  using TStep = TFrame_Repeat_Watch::TStep;
  using W = TFrame_Repeat_Watch;
  TFrame_Repeat_Watch watch;
  ASSERT_EQ(watch.Next(false, false), TStep::Draw);
  watch.Shown(true);
  // The frames from one try to the next, the try included.
  const auto frames_to_next_try = [&watch](bool input) {
    int frames = 1;
    while (watch.Next(false, input && frames == 1) != TStep::Try_Dry) ++frames;
    return frames;
  };
  for (int t = 0; t < W::Settling_Tries; ++t)
    EXPECT_EQ(frames_to_next_try(false), W::Dry_Try_Every);
  for (int t = 0; t < 3; ++t) EXPECT_EQ(frames_to_next_try(false), W::Settled_Try_Every);
  // Input is tried at once, and the picture settles again from there.
  EXPECT_EQ(frames_to_next_try(true), 1);
  EXPECT_EQ(frames_to_next_try(false), W::Dry_Try_Every);
  // A picture drawn anew settles again too.
  for (int t = 0; t < W::Settling_Tries; ++t) frames_to_next_try(false);
  ASSERT_EQ(watch.Next(true, false), TStep::Draw);
  watch.Shown(true);
  EXPECT_EQ(frames_to_next_try(false), W::Dry_Try_Every);
}

}  // namespace
