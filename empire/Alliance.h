#pragma once

#include <cstdint>
#include <memory>
#include <vector>

// One standing group of empires; its id is its slot in the alliance list.
class TAlliance_Obj {
 public:
  std::uint16_t Id = 0;
  std::int32_t Founding_Date = 0;  // game date in tenths
};

// The game-wide list of alliances, 1-based; a slot may be empty (a deleted
// alliance).
class TAlliance_List {
 public:
  int Count() const { return static_cast<int>(m_slots.size()); }
  // nullptr for 0, an id above the count or a deleted slot.
  TAlliance_Obj* Get_Alliance(int id) const;
  // Frees every alliance; count 0.
  void Clear() { m_slots.clear(); }

 private:
  std::vector<std::unique_ptr<TAlliance_Obj>> m_slots;  // alliance id at id - 1
};

extern std::unique_ptr<TAlliance_List> Alliance_List;
