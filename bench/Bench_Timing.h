// The best wall-clock time of several runs of a piece of work, shared by the
// benchmarks.
#pragma once

#include <algorithm>
#include <chrono>
#include <functional>

// Seconds taken by the fastest of the runs.
inline double Best_Seconds(const std::function<void()>& work, int runs = 7) {
  double best = 1e30;
  for (int run = 0; run < runs; ++run) {
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    best = std::min(best, took.count());
  }
  return best;
}
