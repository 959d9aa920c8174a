// The frame loop's pacing: one frame a period of the display's rate, the
// wait before a frame being what is left of its period; and which frames of
// a picture that stays the same need drawing.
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

// Once a frame shown repeats the one before it, the picture is still: the
// frames after it are not drawn, and one frame of every few (or the frame
// right after input) is tried dry, made without drawing, to see whether it
// would show something new; only then is it drawn, and the picture moves
// again. A picture still for a while (Settling_Tries tries with no input)
// is tried half as often. A frame that must be drawn (the window was shown
// again or its contents were lost) is drawn at once.
class TFrame_Repeat_Watch {
 public:
  static constexpr int Dry_Try_Every = 3;
  static constexpr int Settling_Tries = 20;
  static constexpr int Settled_Try_Every = 6;
  enum class TStep { Draw, Try_Dry, Skip };

  TStep Next(bool must_draw, bool input_seen);
  // A frame was drawn and shown; `repeated` when it showed what the frame
  // shown before it did.
  void Shown(bool repeated) { m_still = repeated; }
  bool Still() const { return m_still; }

 private:
  bool m_still = false;
  int m_since_try = 0;
  int m_tries = 0;  // since the picture was last drawn or input came
};
