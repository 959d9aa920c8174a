#pragma once

// A design's owning empire number that counts its every change, so that
// whatever the design list learns from who owns its designs can tell when it
// no longer holds.

#include <cstdint>

#include "galaxy/SpaceObj_Counted_Number.h"

namespace Design_Owner_Changes_Detail {
inline std::uint64_t Count = 0;
}  // namespace Design_Owner_Changes_Detail

// The running count of changes of any design's owner.
inline std::uint64_t Design_Owner_Change_Count() {
  return Design_Owner_Changes_Detail::Count;
}
inline void Note_Design_Owner_Change() {
  ++Design_Owner_Changes_Detail::Count;
}

using TDesign_Owner_Number = TCounted_Number<std::uint16_t, &Note_Design_Owner_Change>;
