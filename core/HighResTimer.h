#pragma once

#include <cstdint>

// A stopwatch over the machine's monotonic high-resolution clock. Readings are
// counter values; the counter frequency is shared by every stopwatch.
class THighResTimer {
 public:
  THighResTimer() = default;
  virtual ~THighResTimer() = default;

  // Reads the counter into the start count and copies it to the stop count.
  virtual void Start();
  // Reads the counter into the stop count.
  virtual void Stop();

  // (stop count - start count) / frequency x 1000; changes only with Start and Stop.
  double Elapsed_Milliseconds() const;
  // The counter now / frequency x 1000: the time since the counter's origin.
  double Now_Milliseconds() const;

 private:
  std::int64_t f_start_count = 0;
  std::int64_t f_stop_count = 0;
};

// Counts per second of the high-resolution counter.
std::int64_t Performance_Frequency();
// The high-resolution counter now.
std::int64_t Performance_Counter();
// The millisecond tick count since the clock's origin (the machine's start on
// Linux), wrapping at 32 bits.
std::uint32_t Tick_Count();
