// The frame loop's pacing: the periods and the wait before each frame, and
// the frames of a still picture that are tried or skipped.
#include "core/Frame_Pacer.h"

#include <thread>

TFrame_Pacer::TFrame_Pacer(int rate, bool swaps_wait) {
  const int frames = rate > 0 ? rate : Default_Rate;
  const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / frames;
  // At a rate of 60 the period is about 16.7 ms, or 12.5 ms when the swaps wait.
  m_period = swaps_wait ? period * 3 / 4 : period;
}

TFrame_Pacer::Clock::duration TFrame_Pacer::Wait_At(Clock::time_point now) {
  if (!m_started || now >= m_next) {
    m_started = true;
    m_next = now + m_period;
    return Clock::duration::zero();
  }
  const Clock::duration wait = m_next - now;
  // Counting on from the planned time, not from the wake-up, keeps late sleeps from adding up:
  // with 10 ms periods, a wait due to end at 10 that ends at 11 still leaves the next at 20.
  m_next += m_period;
  return wait;
}

void TFrame_Pacer::Wait_For_Next_Frame() {
  const Clock::duration wait = Wait_At(Clock::now());
  if (wait > Clock::duration::zero()) std::this_thread::sleep_for(wait);
}

TFrame_Repeat_Watch::TStep TFrame_Repeat_Watch::Next(bool must_draw, bool input_seen) {
  if (must_draw) m_still = false;
  if (!m_still) {
    m_since_try = 0;
    m_tries = 0;
    return TStep::Draw;
  }
  if (input_seen) m_tries = 0;
  const int every = m_tries < Settling_Tries ? Dry_Try_Every : Settled_Try_Every;
  // On a newly still picture two calls skip and the third tries.
  if (input_seen || ++m_since_try >= every) {
    m_since_try = 0;
    ++m_tries;
    return TStep::Try_Dry;
  }
  return TStep::Skip;
}
