// A table with one entry per empire 1..28 (the game's 24 and the combat
// simulator's temporary empires, which may take 25 to 28): a number outside
// that range reads as the table's default and a write to it is dropped.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int Combat_Empire_Slots = 28;

inline bool Is_Combat_Empire(int empire) {
  return empire >= 1 && empire <= Combat_Empire_Slots;
}

template <class T>
class TCombat_Empire_Table {
 public:
  explicit TCombat_Empire_Table(T fallback = T{}) : m_default(fallback) { Fill(fallback); }

  T Get(int empire) const { return Is_Combat_Empire(empire) ? m_values[empire] : m_default; }
  void Set(int empire, T value) {
    if (Is_Combat_Empire(empire)) m_values[empire] = value;
  }
  void Add(int empire, T amount) {
    if (Is_Combat_Empire(empire)) m_values[empire] += amount;
  }
  void Fill(T value) { m_values.fill(value); }

 private:
  std::array<T, Combat_Empire_Slots + 1> m_values{};  // entry 0 unused
  T m_default;
};
