#pragma once

// An object's owning empire number that counts its every change, so that
// whatever is learnt from who owns the objects can tell when it no longer
// holds.

#include <cstdint>

#include "galaxy/SpaceObj_Counted_Number.h"

namespace Object_Owner_Changes_Detail {
inline std::uint64_t Count = 0;
}  // namespace Object_Owner_Changes_Detail

// The running count of changes of any space object's owner: of the numbers
// below and of whatever else decides an object's owner (a planet's colony
// record coming or going).
inline std::uint64_t Object_Owner_Change_Count() {
  return Object_Owner_Changes_Detail::Count;
}
inline void Note_Object_Owner_Change() {
  ++Object_Owner_Changes_Detail::Count;
}

using TObject_Owner_Number = TCounted_Number<std::uint16_t, &Note_Object_Owner_Change>;

namespace Colony_Owner_Changes_Detail {
inline std::uint64_t Count = 0;
}  // namespace Colony_Owner_Changes_Detail

// The running count of changes of a colony record's owner and of colony
// records coming or going; each is also a change of an object's owner.
inline std::uint64_t Colony_Owner_Change_Count() {
  return Colony_Owner_Changes_Detail::Count;
}
inline void Note_Colony_Owner_Change() {
  ++Colony_Owner_Changes_Detail::Count;
  Note_Object_Owner_Change();
}

using TColony_Owner_Number = TCounted_Number<std::uint16_t, &Note_Colony_Owner_Change>;
