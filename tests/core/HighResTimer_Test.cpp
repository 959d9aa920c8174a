/*
 * Times short sleeps to check that the span from Start to Stop is measured in milliseconds with
 * fractions, and that the running clock agrees with Tick_Count.
 */
#include "core/HighResTimer.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(HighResTimer, ElapsedIsZeroUntilStoppedAndStableWhenAsked) {
  THighResTimer timer;
  EXPECT_EQ(timer.Elapsed_Milliseconds(), 0.0);
  timer.Start();
  EXPECT_EQ(timer.Elapsed_Milliseconds(), 0.0);
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  timer.Stop();
  const double first = timer.Elapsed_Milliseconds();
  EXPECT_GE(first, 20.0);
  EXPECT_NE(first, static_cast<double>(static_cast<long long>(first))) << "has a fraction";
  EXPECT_EQ(timer.Elapsed_Milliseconds(), first);
}

TEST(HighResTimer, StopWithoutANewStartMeasuresFromTheLastStart) {
  THighResTimer timer;
  timer.Start();
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  timer.Stop();
  const double first = timer.Elapsed_Milliseconds();
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  timer.Stop();
  // Stop takes a new end time but keeps the old start, so the second result covers both sleeps.
  EXPECT_GE(timer.Elapsed_Milliseconds(), first + 5.0);
}

TEST(HighResTimer, NowReadsTheCounterSinceItsOrigin) {
  THighResTimer timer;
  const double before = timer.Now_Milliseconds();
  EXPECT_GT(before, 0.0);
  EXPECT_GE(timer.Now_Milliseconds(), before);
  // The two clocks are read at different moments and may tick in different steps, hence the wide
  // tolerance.
  EXPECT_NEAR(before, static_cast<double>(Tick_Count()), 1000.0);
}

}  // namespace
