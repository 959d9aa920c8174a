// The built-in tutorial's fixed system contents: objects, their resource
// values and the distances of warp points, looked up by system and slot.
#include <array>

#include "galaxy/CreationSystem.h"
#include "gamedata/Datafile_ScenarioSettings.h"

namespace {

// Each row: the system, then the slot (or the destination system), then
// what the tutorial fixes there.
template <typename Entry>
struct TTutorial_Row {
  std::int32_t System, Key;
  Entry Value;
};

// The home of the tutorial's first lessons: a yellow star with a barren rock,
// a breathable world and an ocean world close in.
constexpr std::array<TTutorial_Row<TTutorial_Slot_Object>, 6> Tutorial_Objects{{
    {1, 1, {100100, 29}},
    {1, 2, {98099, 3}},
    {1, 3, {97102, 8}},
    {1, 4, {103097, 44}},
    {2, 1, {100100, 28}},
    {11, 1, {100100, 31}},
}};

constexpr std::array<TTutorial_Row<TTutorial_Slot_Values>, 7> Tutorial_Values{{
    {1, 2, {{39, 77, 112}, 1.3f}},
    {1, 3, {{86, 45, 104}, 0.9f}},
    {1, 4, {{58, 92, 71}, 1.1f}},
    {1, 6, {{120, 30, 64}, 0.0f}},
    {2, 2, {{64, 88, 40}, 1.0f}},
    {2, 3, {{95, 52, 77}, 1.2f}},
    {11, 2, {{47, 61, 99}, 0.8f}},
}};

constexpr std::array<TTutorial_Row<double>, 10> Tutorial_Warp_Distances{{
    {1, 14, 118.25},
    {1, 17, 131.5},
    {14, 1, 122.0},
    {17, 1, 127.75},
    {1, 26, 124.4},
    {26, 1, 119.6},
    {2, 9, 133.1},
    {9, 2, 115.8},
    {2, 28, 126.3},
    {28, 2, 137.2},
}};

template <typename Entry, std::size_t N>
const Entry* Find_Row(const std::array<TTutorial_Row<Entry>, N>& rows, std::int32_t system,
                      std::int32_t key) {
  if (!Tutorial_Mode) return nullptr;
  for (const TTutorial_Row<Entry>& row : rows)
    if (row.System == system && row.Key == key) return &row.Value;
  return nullptr;
}

}  // namespace

const TTutorial_Slot_Object* Find_Tutorial_Object(std::int32_t system, std::int32_t slot) {
  return Find_Row(Tutorial_Objects, system, slot);
}

const TTutorial_Slot_Values* Find_Tutorial_Values(std::int32_t system, std::int32_t slot) {
  return Find_Row(Tutorial_Values, system, slot);
}

const double* Find_Tutorial_Warp_Distance(std::int32_t system, std::int32_t destination) {
  return Find_Row(Tutorial_Warp_Distances, system, destination);
}
