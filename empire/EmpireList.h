#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "empire/Empire.h"

// The one game-wide list of empires: an empire's number is its slot, 0
// meaning no empire. Slots may be empty.
class TEmpire_List {
 public:
  int Count() const { return m_count; }
  // nullptr for 0 and for a number above the count; else the slot.
  TEmpire* Get_Empire(int id) const;
  // Grows the list to id when needed, replaces any empire in that slot with
  // a fresh one whose Id is set, and answers it.
  TEmpire* Create_Empire(int id);
  void Clear();

 private:
  std::vector<std::unique_ptr<TEmpire>> m_slots{1};  // slot 0 stays empty
  int m_count = 0;
};

extern std::unique_ptr<TEmpire_List> Empire_List;
