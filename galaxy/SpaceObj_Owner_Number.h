#pragma once

// An object's owning empire number that counts its every change, so that
// whatever is learnt from who owns the objects can tell when it no longer
// holds.

#include <cstdint>

#include "galaxy/SpaceObj_Counted_Number.h"

// The running count of changes of any space object's owner: of the numbers
// below and of whatever else decides an object's owner (a planet's colony
// record coming or going).
using TObject_Owner_Changes = TChange_Count<struct TObject_Owner_Tag>;

using TObject_Owner_Number = TCounted_Number<std::uint16_t, &TObject_Owner_Changes::Note>;

// The running count of changes of a colony record's owner and of colony
// records coming or going; each is also a change of an object's owner.
using TColony_Owner_Changes = TChange_Count<struct TColony_Owner_Tag>;

inline void Note_Colony_Owner_Change() {
  TColony_Owner_Changes::Note();
  TObject_Owner_Changes::Note();
}

using TColony_Owner_Number = TCounted_Number<std::uint16_t, &Note_Colony_Owner_Change>;
