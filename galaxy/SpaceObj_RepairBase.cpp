// Whether a space object serves as a repair base.

#include "galaxy/SpaceObj_RepairBase.h"

#include "empire/PlanetOwner.h"
#include "galaxy/SpaceObject_Ship.h"

// Reads stored marks instead of working abilities out. The cast settles ships first; for a planet
// the colony's mark alone decides, dormant or not.
bool Has_Ability_156(const TSpace_Object& object) {
  if (const auto* ship = dynamic_cast<const TShip*>(&object))
    return ship->Can_Construct_Flag != 0 && !ship->Is_Dormant() && !ship->Is_Inactive();
  const TPlanet_Owner* colony = object.Get_Planet_Owner();
  return object.Get_Kind() == Space_Object_Kind::Planet && colony && colony->Ability_156_Flag != 0;
}
