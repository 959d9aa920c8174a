#pragma once

// The happiness events an empire collects during a turn, which the end of
// the turn turns into one change of anger per colony, with reports of the
// large totals in the empire's event log. Nothing of it is stored.

#include <cstdint>

#include "core/Lists_ByteList.h"
#include "core/Lists_LongIntList.h"
#include "core/Lists_WordList.h"

class TEmpire;
class TReader;
class TWriter;

class TEmpire_Happiness {
 public:
  static constexpr int Most_Pending_Events = 10000;

  explicit TEmpire_Happiness(TEmpire& empire) : m_empire(empire) {}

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
  // Nothing is written or read; both succeed.
  bool Save(TWriter&) const { return true; }
  bool Load(TReader&) { return true; }

  // The end of the turn: the pending events and what each colony sees
  // become its change of anger; large totals are reported. The events are
  // cleared.
  void Process_Turn();
  // The log entry of one total (system 0: empire-wide) above 20 or below
  // -20; nothing for kinds without a report text.
  void Report_Total(std::int32_t system, int kind, double total);

 private:
  TEmpire& m_empire;
};
