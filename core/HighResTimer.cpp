/*
 * Stopwatch and tick readings all come from std::chrono::steady_clock, so setting the system time
 * does not disturb them. Counts stay integers until they are converted to milliseconds.
 */
#include "core/HighResTimer.h"

#include <chrono>

namespace {
using Clock = std::chrono::steady_clock;

double Counts_To_Milliseconds(std::int64_t counts) {
  // Multiplying in floating point keeps counts * 1000 from overflowing 64 bits.
  return static_cast<double>(static_cast<long double>(counts) * 1000.0L /
                             static_cast<long double>(Performance_Frequency()));
}
}  // namespace

std::int64_t Performance_Frequency() {
  return static_cast<std::int64_t>(Clock::period::den / Clock::period::num);
}

std::int64_t Performance_Counter() {
  return static_cast<std::int64_t>(Clock::now().time_since_epoch().count());
}

std::uint32_t Tick_Count() {
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch());
  // Keeps the low 32 bits, so the value restarts at 0 after about 49.7 days.
  return static_cast<std::uint32_t>(ms.count());
}

void THighResTimer::Start() {
  f_start_count = Performance_Counter();
  // Elapsed time reads 0 until Stop is called.
  f_stop_count = f_start_count;
}

void THighResTimer::Stop() {
  f_stop_count = Performance_Counter();
}

double THighResTimer::Elapsed_Milliseconds() const {
  return Counts_To_Milliseconds(f_stop_count - f_start_count);
}

double THighResTimer::Now_Milliseconds() const {
  return Counts_To_Milliseconds(Performance_Counter());
}
