#pragma once

#include <memory>

#include "core/Lists_LongIntList.h"

class TWriter;
class TReader;

// Keeps count of the units launched from each place during a turn, so that a
// unit type's launch limit holds. Emptied at every end of turn.
class TCargo_Launch_Tracking {
 public:
  void Clear();
  // The three lists in order, each as a word count and its items.
  bool Save_To_Stream(TWriter& writer) const;
  bool Load_From_Stream(TReader& reader);

 private:
  TLongintList m_places, m_unit_types, m_counts;
};

extern std::unique_ptr<TCargo_Launch_Tracking> Cargo_Launch_Tracking;
