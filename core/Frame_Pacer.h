// The frame loop's pacing: one frame a period of the display's rate, the
// wait before a frame being what is left of its period.
#pragma once

#include <chrono>

class TFrame_Pacer {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr int Default_Rate = 60;

  // `rate` in frames a second; 0 or less (not known) stands for 60. When the
  // swaps already wait for the display, the periods are a quarter shorter,
  // so the timer never holds back a frame the display would show: it only
  // keeps a driver that does not wait from drawing without rest.
  explicit TFrame_Pacer(int rate, bool swaps_wait = false);

  Clock::duration Period() const { return m_period; }
  // At `now`, the end of a frame: how long to wait before the next one. A
  // frame that ran past its period waits nothing and the periods start
  // again from `now`, so slow frames never make a burst of fast ones.
  Clock::duration Wait_At(Clock::time_point now);
  // Sleeps until the next frame's period begins.
  void Wait_For_Next_Frame();

 private:
  Clock::duration m_period;
  Clock::time_point m_next{};
  bool m_started = false;
};
