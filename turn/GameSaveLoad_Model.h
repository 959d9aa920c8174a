#pragma once

// The parts of the game model a saved game holds, in their fixed order, and
// a copy of them in memory that puts the model back when a load fails.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/Value_Streams_Base.h"
#include "turn/GameSaveLoad.h"

// The model's globals that the summary carries.
struct TSaved_Game_Globals {
  int Players = 0;
  std::int32_t Game_Date = 0;
  std::int32_t Turn_Number = 0;
  // The game options' f_auto_play_turns, which only the summary holds.
  std::int32_t Auto_Play_Turns = 0;
  void Take();
  void Apply() const;
};

// Told the percentage reached after each section.
using TSection_Progress = std::function<void(int percent)>;

// The slot's texts when it holds an empire; false for an empty slot.
bool Describe_Slot(int slot, TSaved_Game_Slot& entry);
// Slots 1..Number_Of_Players holding an empire not played by the computer.
int Count_Human_Slots();

// The thirteen sections. Writing is false when a list is missing or fails;
// reading is false when a section's reader refuses, and raises the stream
// errors for a short or damaged stream.
bool Write_Model_Sections(TWriter& writer, const TSection_Progress& progress);
bool Read_Model_Sections(TReader& reader, const TSection_Progress& progress);

// The sections and globals as they stand, kept in memory (unscrambled). The
// stream's storage passes from snapshot to snapshot, so a large model takes
// no fresh pages each time one is taken.
class TGame_Model_Snapshot {
 public:
  TGame_Model_Snapshot() = default;
  ~TGame_Model_Snapshot();
  TGame_Model_Snapshot(const TGame_Model_Snapshot&) = delete;
  TGame_Model_Snapshot& operator=(const TGame_Model_Snapshot&) = delete;

  // False when the model cannot be written (nothing is kept then).
  bool Take();
  // Reads the kept model back; false when nothing was kept or it failed.
  bool Restore();

 private:
  std::unique_ptr<TMemoryStream> m_stream;
  TSaved_Game_Globals m_globals;
  bool m_taken = false;
};
