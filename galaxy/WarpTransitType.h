#pragma once

// One empire's settings for its pieces that arrive in a space combat through
// a warp point: whether their start places are scattered, the order of the
// sort criteria by which the combat ranks them, a priority order of object
// kinds for one of those criteria, and a value the placement uses.

#include <array>
#include <cstdint>
#include <vector>

class TReader;
class TWriter;

// Positions of the sort criteria.
inline constexpr int Warp_Transit_Criterion_Count = 4;
// The kind list holds kind numbers as bytes: at most this many kinds.
inline constexpr int Warp_Transit_Kind_Maximum = 255;

class TWarp_Transit_Type {
 public:
  // Every field at its default.
  TWarp_Transit_Type() { Reset(); }

  // Scattered; kinds and priorities 1..the number of object kinds (at most
  // 255); criteria 16, 6, 7, 9; arrival value 100.
  void Reset();
  void Assign(const TWarp_Transit_Type& other);
  // Scatter, the kind list, the criteria, the priority list, the arrival
  // value. Always true.
  bool Save(TWriter& writer) const;
  // Reads what Save wrote (files older than "0.82" hold exactly four
  // criteria without their count). False, with every field kept, when the
  // record is truncated or holds a count beyond the bytes left or the
  // limits.
  bool Load(TReader& reader);

  bool Get_Scatter() const { return m_scatter; }
  void Set_Scatter(bool scatter) { m_scatter = scatter; }
  // Position 1..4; 0 for any other position, and the setter ignores it.
  std::uint8_t Get_Criterion(int position) const;
  void Set_Criterion(int position, std::uint8_t code);
  std::uint16_t Get_Kind_Count() const { return static_cast<std::uint16_t>(m_kinds.size()); }
  // 0 outside 1..kind count.
  std::uint8_t Get_Kind_At(int position) const;
  // 0 outside 1..priority count, and the setter ignores it.
  std::uint16_t Get_Priority_At(int index) const;
  void Set_Priority_At(int index, std::uint16_t value);
  std::uint16_t Get_Arrival_Value() const { return m_arrival_value; }
  // For each kind number 1..kind count, the last position holding it (0
  // when none).
  void Rebuild_Position_Index();
  // The priority word at the kind's position; 0 for kind 0, a kind beyond
  // the index or a kind the list does not hold.
  std::uint16_t Get_Kind_Priority(int kind) const;

 private:
  bool m_scatter = true;
  std::array<std::uint8_t, Warp_Transit_Criterion_Count> m_criteria{};  // position n at n - 1
  std::vector<std::uint8_t> m_kinds;                                    // position n at n - 1
  std::vector<std::uint16_t> m_priorities;                              // rank n at n - 1
  std::uint16_t m_arrival_value = 100;
  std::vector<std::uint16_t> m_position_index;  // kind n at n - 1
};
