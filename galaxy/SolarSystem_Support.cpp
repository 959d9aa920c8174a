// What a star system offers the objects in a sector: repair from friendly
// planets and repair abilities, the friendly ability that supports vehicles
// there, the owned objects nearby, the space components of a family take
// there and the movement a fleet has left.

#include <algorithm>

#include "core/Global.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Politics_PoliticalStatus.h"
#include "empire/VehicleDesign.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SolarSystem_Walks.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_GameSettings.h"
#include "rules/Abilities_Galaxy.h"

namespace {

// The ability of friendly objects that supports the player's vehicles.
constexpr std::uint16_t Friendly_Support_Ability = 178;
// Movement values from this one up count as none.
constexpr std::int32_t No_Movement_Value = 999;

// An active vehicle whose design holds a component of one of the families.
bool Has_Component_Of_Families(const TSpace_Object& object, const TLongintList& families) {
  // Objects without a vehicle design and inactive vehicles count as holding none of the families,
  // even if the design has the component.
  const TVehicle_Design* design = object.Get_Vehicle_Design();
  if (!design || object.Is_Inactive()) return false;
  for (std::int32_t n = 1; n <= families.Count(); ++n) {
    std::int32_t space = 0, count = 0;
    design->Count_Components_Of_Family(families.Get_Item(n), space, count);
    // One component of one family is enough; the space is not used here.
    if (count > 0) return true;
  }
  return false;
}

// The space the components of the family take in the designs of the
// vehicles in the sector that pass the test.
template <typename Select>
std::int32_t Sum_Family_Space(const TSystem& system, std::int32_t location, std::int32_t family,
                              Select select) {
  std::int32_t sum = 0;
  for (std::int32_t n = 1; n <= system.Get_Object_Count(); ++n) {
    const TSpace_Object& object = *system.Get_Object(n);
    const TVehicle_Design* design = object.Get_Vehicle_Design();
    // The design is tested first, since it is used below, and the caller's test runs last, on
    // vehicles in the sector only.
    if (!design || !object.Occupies_Sector(system.ID, location) || !select(object)) continue;
    std::int32_t space = 0, count = 0;
    design->Count_Components_Of_Family(family, space, count);
    // Adds up per vehicle, not per design: two ships of a design with 20 of the family give 40.
    sum += space;
  }
  return sum;
}

}  // namespace

// A player's own objects are friendly without asking any treaty. For others the question goes to
// the player's political status, not the owner's, and only the answer 1 counts. Owner 0, an
// unowned object, is friendly to no player from 1 up.
bool TSystem::Is_Friendly_Owner(int player, int owner) const {
  if (owner == player) return true;
  const TEmpire* empire = Empire_List ? Empire_List->Get_Empire(player) : nullptr;
  std::uint8_t by = 0;
  return owner > 0 && empire && empire->Get_Political_Status().Check_Query_1(owner, by) == 1;
}

void TSystem::Get_Sector_Repair_Values(int player, std::int32_t location, std::int32_t& first,
                                       std::int32_t& second, std::int32_t& third) const {
  first = second = third = 0;
  for (TSpace_Object* object : m_objects) {
    const std::uint16_t owner = object->Get_Owner_Empire();
    if (!object->Occupies_Sector(ID, location) || !Is_Friendly_Owner(player, owner)) continue;
    // Note the pairing: the second total takes bonus 3 and the third takes bonus 2. An owned
    // planet adds these on top of its repair abilities below, so a bonus of 5 and an ability value
    // of 10 add 15 to that total.
    if (object->Get_Kind() == Space_Object_Kind::Planet && owner > 0 && Game_Settings) {
      first += Game_Settings->Colony_Bonus_1;
      second += Game_Settings->Colony_Bonus_3;
      third += Game_Settings->Colony_Bonus_2;
    }
    if (!System_List) continue;
    TGalaxy_Abilities& galaxy = System_List->Get_Abilities();
    // The abilities object is shared, so its source must be set for each object before the query.
    // The values are asked for the object's owner, not for the player being repaired.
    galaxy.Set_Source(owner, object->System, object->Sector, Ability_Owner::Space_Object, object);
    const TAbility_175_To_182_Values repair = galaxy.Get_Ability_175_To_182_Values(owner, 0);
    first += repair.A;
    second += repair.B;
    third += repair.C;
  }
}

bool TSystem::Has_Friendly_Ability_178_In_Sector(int player, std::int32_t location) const {
  // The ability is asked for the player and not for the object's owner, unlike the repair values
  // above. The first match ends the search.
  for (TSpace_Object* object : m_objects)
    if (object->Occupies_Sector(ID, location) &&
        Is_Friendly_Owner(player, object->Get_Owner_Empire()) &&
        object->Get_Abilities().Has_Ability(static_cast<std::uint16_t>(player),
                                            Friendly_Support_Ability))
      return true;
  return false;
}

std::int32_t TSystem::Count_Owned_Objects_Near(std::int32_t location, std::int32_t distance,
                                               const TLongintList& families,
                                               std::int32_t excluded_id) const {
  // The distance is inclusive, so 0 counts just the sector itself. Objects holding a component of
  // the families are left out, but an inactive one is counted, because Has_Component_Of_Families
  // answers false for it.
  return System_Walks::Count_Objects(*this, [&](const TSpace_Object& object) {
    return object.Get_Owner_Empire() > 0 && object.Id != excluded_id &&
           TGame_Settings::Get_Location_Distance(object.Sector, location) <= distance &&
           !Has_Component_Of_Families(object, families);
  });
}

std::int32_t TSystem::Sum_Sector_Component_Values(std::int32_t location,
                                                  std::int32_t family) const {
  // Takes active vehicles of whatever kind, bases included.
  return Sum_Family_Space(*this, location, family,
                          [](const TSpace_Object& object) { return !object.Is_Inactive(); });
}

std::int32_t TSystem::Sum_Component_Family_In_Sector(std::int32_t location,
                                                     std::int32_t family) const {
  // Takes ships that are no bases. Inactive ships count here, unlike in
  // Sum_Sector_Component_Values, so the two sums can differ for the same sector and family.
  return Sum_Family_Space(*this, location, family, [](const TSpace_Object& object) {
    return object.Get_Kind() == Space_Object_Kind::Ship && !object.Is_Base();
  });
}

void TSystem::Get_Fleet_Movement_In_Sector(std::int32_t location, std::uint16_t fleet,
                                           std::int32_t& least_maximum, std::int32_t& least_left,
                                           int owner) const {
  // Both start at the value that means none, so that the first member with a lower one replaces
  // it.
  least_maximum = least_left = No_Movement_Value;
  for (const TSpace_Object* object : m_objects)
    if (object->Get_Owner_Empire() == owner && object->Get_Fleet() == fleet &&
        object->Occupies_Sector(ID, location)) {
      // The two minima are taken separately and may come from different members: ships with
      // maximum 6 and 1 left, and maximum 4 and 3 left, give 4 and 1.
      least_maximum = std::min<std::int32_t>(least_maximum, object->Get_Movement_Maximum());
      least_left = std::min<std::int32_t>(least_left, object->Get_Movement_Left());
    }
  // A value still at 999 or above becomes 0. The caller therefore gets 0 and 0 when the owner has
  // no member of the fleet in the sector, the same as for a fleet that cannot move.
  for (std::int32_t* value : {&least_maximum, &least_left})
    if (*value >= No_Movement_Value) *value = 0;
}
