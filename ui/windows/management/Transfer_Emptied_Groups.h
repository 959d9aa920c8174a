// What the cargo and unit transfer dialogs share: the unit groups their own
// moves emptied, deleted when a dialog closes if they are still empty, with
// every other object marked for deletion left as it was.
#pragma once

#include <cstdint>

#include "core/Lists_LongIntList.h"

class TSpace_Object;

// Whether the object is a unit group that carries nothing besides supplies
// and ordnance.
bool Transfer_Group_Is_Empty(const TSpace_Object& object);
// Notes the object when it is an emptied unit group (each id once).
void Transfer_Note_Emptied_Group(TLongintList& groups, const TSpace_Object& object);
// Deletes the noted groups that are still empty; groups that took units
// again stay, and so do the other objects' marks.
void Transfer_Delete_Emptied_Groups(const TLongintList& groups);
