#pragma once

// A design's owning empire number that counts its every change, so that
// whatever the design list learns from who owns its designs can tell when it
// no longer holds.

#include <cstdint>

#include "galaxy/SpaceObj_Counted_Number.h"

// The running count of changes of any design's owner.
using TDesign_Owner_Changes = TChange_Count<struct TDesign_Owner_Tag>;

using TDesign_Owner_Number = TCounted_Number<std::uint16_t, &TDesign_Owner_Changes::Note>;
