#pragma once

// The one game-wide list of empires: an empire's number is its slot, 0
// meaning no empire. Slots may be empty.

#include <cstdint>
#include <memory>
#include <vector>

#include "empire/Empire.h"

class TEmpire_List {
 public:
  // The highest empire number in use.
  int Count() const { return m_count; }
  // nullptr for 0 and for a number above the count; else the slot.
  TEmpire* Get_Empire(int id) const;
  // Grows the list to id when needed, replaces any empire in that slot with
  // a fresh one whose Id is set, and answers it.
  TEmpire* Create_Empire(int id);
  // Frees the empire and leaves the slot empty; the count drops by one when
  // it was the last. A number past the slots is a range error.
  void Remove_Empire(int id);
  // Slots 0..n (new ones empty); the count becomes n.
  void Set_Count(int n);
  void Clear();
  // Of the empires of the game's players, those that exist and are not
  // played by the computer.
  int Count_Human_Players() const;
  // Of all empires, those that exist, are not eliminated and are not played
  // by the computer.
  int Count_Active_Human_Players() const;
  // Every empire's Update_Knowledge.
  void Update_All_Knowledge(bool use_minister_totals);

  // The count, then per slot whether it holds an empire and that empire's
  // full record; stops at the first empire that fails.
  bool Save(TWriter& writer) const;
  bool Load(TReader& reader);

 private:
  std::vector<std::unique_ptr<TEmpire>> m_slots{1};  // slot 0 stays empty
  int m_count = 0;
};

extern std::unique_ptr<TEmpire_List> Empire_List;
