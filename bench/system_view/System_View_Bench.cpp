// Times the system view's depth sort of 2,000 parts a frame (the quicksort
// of a permutation by distance, farthest first) beside std::sort of the same
// permutation with the same order, over 500 frames of camera distances that
// change a little from frame to frame, as a moving camera gives them.
// Usage: system_view_bench

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "bench/Bench_Timing.h"
#include "display/Depth_Sort.h"

namespace {

constexpr int Part_Count = 2000;
constexpr int Frame_Count = 500;

// Distances of every frame's parts: objects spread over the view, each
// frame's camera a little farther.
std::vector<std::vector<double>> Frame_Distances() {
  std::vector<std::vector<double>> frames(Frame_Count, std::vector<double>(Part_Count + 1));
  std::uint32_t seed = 7u;
  const auto next = [&seed] { return double((seed = seed * 1664525u + 1013904223u) >> 8) / 997; };
  std::vector<double> base(Part_Count + 1);
  for (double& d : base) d = 200 + std::fmod(next(), 1400.0);
  for (int f = 0; f < Frame_Count; ++f)
    for (int n = 1; n <= Part_Count; ++n) frames[f][n] = base[n] + f * 0.5 + std::fmod(next(), 3.0);
  return frames;
}

void Reset_Order(std::vector<std::int32_t>& order) {
  for (int k = 0; k <= Part_Count; ++k) order[k] = k;
}

}  // namespace

int main() {
  const std::vector<std::vector<double>> frames = Frame_Distances();
  std::vector<std::int32_t> order(Part_Count + 1);
  long check_ours = 0, check_reference = 0;
  const double ours = Best_Seconds([&] {
    for (const std::vector<double>& distance : frames) {
      Reset_Order(order);
      Depth_Quicksort(order, distance, 1, Part_Count);
      check_ours += order[1] + order[Part_Count];
    }
  });
  const double reference = Best_Seconds([&] {
    for (const std::vector<double>& distance : frames) {
      Reset_Order(order);
      std::sort(order.begin() + 1, order.end(), [&distance](std::int32_t a, std::int32_t b) {
        return distance[std::size_t(a)] > distance[std::size_t(b)];
      });
      check_reference += order[1] + order[Part_Count];
    }
  });
  std::printf("system view: depth sort of %d parts a frame over %d frames (checks %ld, %ld)\n",
              Part_Count, Frame_Count, check_ours, check_reference);
  std::printf("  depth quicksort:        %8.3f ms a frame\n", ours * 1e3 / Frame_Count);
  std::printf("  std::sort, same order:  %8.3f ms a frame\n", reference * 1e3 / Frame_Count);
  std::printf("  ratio ours / std::sort: %8.3f\n", ours / reference);
  return 0;
}
