#pragma once

// An object's system id that counts its every change, so that whatever is
// learnt from where the objects stand can tell when it no longer holds.

#include <cstdint>

#include "galaxy/SpaceObj_Counted_Number.h"

// The running count of changes of any space object's system id.
std::uint64_t Object_System_Change_Count();
void Note_Object_System_Change();

using TObject_System_Id = TCounted_Number<std::int32_t, &Note_Object_System_Change>;
