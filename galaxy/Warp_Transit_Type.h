#pragma once

// An empire's settings for its ships that arrive in a space combat through
// a warp point: scattered or placed in order, the criteria that rank the
// arriving pieces, a priority order of object kinds and an arrival value.

#include <array>
#include <cstdint>
#include <vector>

class TWriter;
class TReader;

inline constexpr int Transit_Criterion_Count = 4;

class TWarp_Transit_Type {
 public:
  // Every field at its default.
  TWarp_Transit_Type() { Reset(); }

  bool Scatter = true;
  std::array<std::uint8_t, Transit_Criterion_Count + 1> Criteria{};  // 1..4
  std::vector<std::uint8_t> Kinds;        // position n at n - 1: an object kind
  std::vector<std::uint16_t> Priorities;  // rank n at n - 1: a position in Kinds
  std::uint16_t Arrival_Value = 100;

  // Scatter on; kinds and priorities 1..the number of object kinds (at most
  // 255); criteria 16, 6, 7, 9; arrival value 100.
  void Reset();
  void Assign(const TWarp_Transit_Type& other);
  // 0 or nothing outside 1..4.
  std::uint8_t Get_Criterion(int position) const;
  void Set_Criterion(int position, std::uint8_t code);
  // The priority of the kind's last position in the kind list; 0 when the
  // kind is not listed or has no priority.
  std::uint16_t Get_Kind_Priority(int kind) const;

  bool Save(TWriter& writer) const;
  bool Load(TReader& reader);

 private:
  // For each kind number, its last position in the kind list (0 absent).
  void m_rebuild_position_index();
  std::vector<std::uint16_t> m_positions;  // kind k at k - 1
};
