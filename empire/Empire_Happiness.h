#pragma once

// The happiness events an empire collects during a turn, which the end of
// the turn turns into each colony's anger. Nothing of it is stored.

#include <cstdint>

#include "core/Lists_ByteList.h"
#include "core/Lists_LongIntList.h"
#include "core/Lists_WordList.h"

class TEmpire_Happiness {
 public:
  static constexpr int Most_Pending_Events = 10000;

  // Pending events, parallel lists in the order added.
  TbyteList Event_Kinds;       // 1..25
  TWordList Event_Values;      // a multiplier, mostly 1
  TLongintList Event_Systems;  // 0 empire-wide
  TLongintList Event_Sectors;

  int Count_Events() const { return Event_Kinds.Count(); }
  // Dropped without a message while 10,000 events are pending.
  void Add_Event(std::uint8_t kind, std::uint16_t value, std::int32_t system, std::int32_t sector);
  void Clear();
  void Assign(const TEmpire_Happiness& other);
};
