#pragma once

// The external-events script, run at the end of every turn, and the event
// counters that scripts read and write and that are saved with the game.

#include <cstdint>
#include <memory>

#include "core/Lists_LongIntList.h"
#include "core/Value_Streams_Base.h"

class TExternal_Events_Execution {
 public:
  // Runs "script_main_externalevents.csf" of the data folder for no player.
  bool Execute_Events_Script() const;
  // The most counters a saved game holds.
  static constexpr std::int32_t Counter_Maximum = 65535;

  // Counter n (1-based) becomes the value; missing counters before it are
  // added as 0. A number of 0 or less, or above Counter_Maximum, changes
  // nothing.
  void Set_Event_Counter(std::int32_t n, std::int32_t value);
  // 0 for a number of 0 or less or beyond the counters.
  std::int32_t Get_Event_Counter(std::int32_t n) const;
  std::int32_t Counter_Count() const { return m_counters.Count(); }

  // The counters as a word count, then each as a 32-bit integer.
  bool Save_To_Stream(TWriter& writer) const;
  bool Load_From_Stream(TReader& reader);

 private:
  TLongintList m_counters;
};

extern std::unique_ptr<TExternal_Events_Execution> External_Events;
