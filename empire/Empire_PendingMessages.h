#pragma once

// The diplomatic messages an empire's human player sent during the turn,
// carried out at the empire's end-of-turn politics step. The message record
// itself belongs to diplomacy; until it exists the queue holds none and a
// stored queue that holds some cannot be read.

#include <cstdint>

class TEmpire;
class TWriter;
class TReader;

class TEmpire_PendingMessages {
 public:
  int Count() const { return 0; }
  void Clear() {}
  void Assign(const TEmpire_PendingMessages&) {}
  bool Save_To_Stream(TWriter& writer) const;
  // A count of 0 or below reads as an empty queue; a stored message cannot
  // be taken in yet and fails the load.
  bool Load_From_Stream(TReader& reader);
};
