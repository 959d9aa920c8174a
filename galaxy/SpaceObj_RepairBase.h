#pragma once

// Whether a space object serves as a repair base.

class TSpace_Object;

// Ability 156 in force at the object's last recalculation: a ship's own
// mark (not while dormant or inactive), a colony's mark for a planet; false
// for every other object.
bool Has_Ability_156(const TSpace_Object& object);
