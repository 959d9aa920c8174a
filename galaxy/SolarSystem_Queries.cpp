// What a star system lists of the objects it holds: the ids of the objects
// in a sector, of a player, of a kind or seen by a player; the habitable
// object of a sector, homeworlds and the facilities a player carries.

#include <algorithm>
#include <array>
#include <vector>

#include "core/Global.h"
#include "empire/CargoItemList.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/PlanetOwner.h"
#include "empire/Politics_PoliticalStatus.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystem_Walks.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_VehicleSize.h"

namespace {

// Kind 0 acts as a wildcard, which lets callers with an optional kind share one test.
bool Is_Of_Kind(const TSpace_Object& object, std::uint8_t kind) {
  return kind == 0 || object.Get_Kind() == kind;
}

}  // namespace

void TSystem::Get_Sector_Object_IDs(std::int32_t location, TLongintList& ids) const {
  System_Walks::Collect_Sector_Ids(*this, location, ids, [](const TSpace_Object&) { return true; });
}

void TSystem::Get_Object_IDs(TLongintList& ids) const {
  System_Walks::Collect_Ids(*this, ids, [](const TSpace_Object&) { return true; });
}

std::int32_t TSystem::Count_Sector_Objects(std::int32_t location) const {
  return System_Walks::Count_Objects(
      *this, [&](const TSpace_Object& object) { return object.Occupies_Sector(ID, location); });
}

void TSystem::Get_Player_Object_IDs(int player, TLongintList& ids) const {
  System_Walks::Collect_Ids(
      *this, ids, [&](const TSpace_Object& object) { return object.Get_Owner_Empire() == player; });
}

void TSystem::Get_Player_Sector_Object_IDs(std::int32_t location, int player,
                                           TLongintList& ids) const {
  System_Walks::Collect_Sector_Ids(*this, location, ids, [&](const TSpace_Object& object) {
    return object.Get_Owner_Empire() == player;
  });
}

void TSystem::Get_Sector_Colony_IDs(std::int32_t location, TLongintList& ids) const {
  // The pointer itself is the test: any object with an owner record is listed, whoever the owner
  // is and without asking Is_Colonized.
  System_Walks::Collect_Sector_Ids(
      *this, location, ids, [](const TSpace_Object& object) { return object.Get_Planet_Owner(); });
}

void TSystem::Get_Sector_Mine_Layer_IDs(std::int32_t location, TLongintList& ids) const {
  System_Walks::Collect_Sector_Ids(*this, location, ids, [](const TSpace_Object& object) {
    // Being a unit group is not enough; the group must also be able to lay mines. Groups of all
    // owners are listed.
    return object.Is_Unit_Group_Asset() && object.Can_Lay_Mines();
  });
}

// Lists the player's objects that can hold orders. Each with_ flag widens the result: without
// with_fleet_members an object must be in fleet 0, meaning no fleet, and without with_dormant it
// must be awake.
void TSystem::Get_Sector_Order_Holder_IDs(std::int32_t location, int player, TLongintList& ids,
                                          std::uint8_t kind, bool with_fleet_members,
                                          bool with_dormant) const {
  System_Walks::Collect_Sector_Ids(*this, location, ids, [&](const TSpace_Object& object) {
    return object.Get_Owner_Empire() == player && object.Is_Order_Holder() &&
           (with_dormant || !object.Is_Dormant()) &&
           (with_fleet_members || object.Get_Fleet() == 0) && Is_Of_Kind(object, kind);
  });
}

// The two flags replace the player test instead of narrowing it: human_owners lists the groups of
// all empires not run by the computer, simulated_owners those of simulator empires, and player is
// then ignored.
void TSystem::Get_Sector_Unit_Group_IDs(std::int32_t location, int player, TLongintList& ids,
                                        bool simulated_owners, bool human_owners) const {
  System_Walks::Collect_Sector_Ids(*this, location, ids, [&](const TSpace_Object& object) {
    const int owner = object.Get_Owner_Empire();
    if (!object.Is_Unit_Group_Asset() || owner == 0) return false;
    const TEmpire* empire = System_Walks::Find_Empire(owner);
    // Tested first, so human_owners wins when both flags are set. An owner whose empire cannot be
    // found fails either test.
    if (human_owners) return empire && !empire->Is_Computer_Controlled();
    if (simulated_owners) return empire && empire->Is_Simulator_Empire();
    return owner == player;
  });
}

void TSystem::Get_Sector_Base_IDs(std::int32_t location, int player, TLongintList& ids,
                                  bool with_dormant) const {
  System_Walks::Collect_Sector_Ids(*this, location, ids, [&](const TSpace_Object& object) {
    const TVehicle_Size* size = object.Get_Vehicle_Size();
    // A base has to meet two conditions at once: a movement maximum of 0 and a vehicle size marked
    // as a base. The size may be null, so it is tested before it is asked.
    return object.Get_Owner_Empire() == player && object.Get_Movement_Maximum() == 0 &&
           (with_dormant || !object.Is_Dormant()) && object.Is_Ship_Kind_2() && size &&
           size->Is_Base();
  });
}

std::int32_t TSystem::Count_Sector_Bases(std::int32_t location, int player,
                                         bool with_dormant) const {
  TLongintList ids;
  // Counts by building the same list, so the count and the listed ids follow one definition of a
  // base.
  Get_Sector_Base_IDs(location, player, ids, with_dormant);
  return ids.Count();
}

// The filter number chooses the kind of object, and a positive player also limits the result to
// what that player sees. Filter 6 with player 3 lists colonized planets of any owner that 3 can
// see; filter 8 lists those that 3 owns.
void TSystem::Get_Object_IDs_By_Filter(int player, TLongintList& ids, std::int32_t filter) const {
  namespace K = Space_Object_Kind;
  System_Walks::Collect_Ids(*this, ids, [&](TSpace_Object& object) {
    const std::uint8_t kind = object.Get_Kind();
    bool wanted = false;
    switch (filter) {
      case 1:
        wanted = true;
        break;
      case 2:
        wanted = kind != K::Ship && kind != K::Unit_Group;
        break;
      case 3:
        wanted = kind == K::Warp_Point;
        break;
      case 4:
        wanted = kind == K::Planet;
        break;
      case 5:
        wanted = kind == K::Ship;
        break;
      case 6:
        wanted = kind == K::Planet && object.Is_Colonized();
        break;
      case 7:
        wanted = kind == K::Unit_Group;
        break;
      case 8:
        wanted = kind == K::Planet && object.Is_Colonized() && object.Get_Owner_Empire() == player;
        break;
      // An unknown filter leaves wanted false, so no object is selected.
      default:
        break;
    }
    // A player of 0 or below lifts the visibility test, and the visibility of unwanted objects is
    // not asked for.
    return wanted &&
           (player <= 0 || object.Get_Visibility(static_cast<std::uint16_t>(player)) >= 2);
  });
}

void TSystem::Get_Visible_Sector_Object_IDs(std::int32_t location, int player, std::uint8_t kind,
                                            bool one_per_fleet, TLongintList& ids) const {
  // Fleets that already have a member in the result. The predicate depends on this memory, so
  // which member stands for a fleet follows from the order of the walk.
  TLongintList fleets;
  System_Walks::Collect_Sector_Ids(*this, location, ids, [&](TSpace_Object& object) {
    if (!Is_Of_Kind(object, kind) || object.Get_Visibility(static_cast<std::uint16_t>(player)) < 2)
      return false;
    const std::uint16_t fleet = object.Get_Fleet();
    // Only the player's own fleets are folded into one entry; ships of other owners are listed
    // singly, so their fleet membership is not hidden behind one id.
    if (!one_per_fleet || fleet == 0 || object.Get_Owner_Empire() != player) return true;
    // List positions count from 1, so a result of 1 or more means the fleet is already
    // represented. Own ships in fleets 4, 4, 0 and 7 give three ids: the second ship of fleet 4 is
    // left out.
    if (fleets.Index_Of(fleet) >= 1) return false;
    fleets.Add(fleet);
    return true;
  });
}

void TSystem::Get_Sector_Minable_IDs(std::int32_t location, TLongintList& ids) const {
  System_Walks::Collect_Sector_Ids(*this, location, ids, [](const TSpace_Object& object) {
    const std::uint8_t kind = object.Get_Kind();
    // The kind is checked first, so Can_Be_Mined is asked only of planets and asteroids.
    return (kind == Space_Object_Kind::Planet || kind == Space_Object_Kind::Asteroids) &&
           object.Can_Be_Mined();
  });
}

void TSystem::Get_Player_Vehicle_IDs(int player, TLongintList& ids) const {
  System_Walks::Collect_Player_Ids(*this, player, ids, [](const TSpace_Object& object) {
    // Ships and unit groups both count as vehicles here, wherever in the system they are.
    return object.Is_Ship_Kind() || object.Is_Unit_Group_Asset();
  });
}

void TSystem::Get_Player_Constructor_IDs(int player, TLongintList& ids) const {
  System_Walks::Collect_Player_Ids(
      *this, player, ids, [](const TSpace_Object& object) { return object.Can_Construct(); });
}

// Returns the first match in object order, so with several habitable objects in a sector the later
// ones are not reported. Object numbers run from 1 to the count, and null means there is none.
TSpace_Object* TSystem::Get_Habitable_Object_In_Sector(std::int32_t location) const {
  for (std::int32_t n = 1; n <= Get_Object_Count(); ++n)
    if (TSpace_Object* object = Get_Object(n);
        object->Occupies_Sector(ID, location) && object->Is_Habitable_Type())
      return object;
  return nullptr;
}

// Counts the player's own homeworlds, or with others set those of everyone else. Unowned
// homeworlds are left out of the second count: with homeworlds owned by 2, 3 and 0, player 2 gets
// 1 either way.
std::int32_t TSystem::Count_Homeworlds(int player, bool others) const {
  std::int32_t count = 0;
  for (std::int32_t n = 1; n <= Get_Object_Count(); ++n) {
    const TSpace_Object* object = Get_Object(n);
    const TPlanet_Owner* colony = object->Is_Colonized() ? object->Get_Planet_Owner() : nullptr;
    if (colony && colony->Homeworld &&
        (others ? colony->Owner != 0 && colony->Owner != player : colony->Owner == player))
      ++count;
  }
  return count;
}

std::int32_t TSystem::Count_Player_Facilities_With_Ability(int player,
                                                           std::uint16_t ability) const {
  return System_Walks::Sum_Player_Cargo(*this, player, [&](const TCargo_Item_List& cargo) {
    // The player also goes to the cargo list, which judges the ability for that player and not
    // just by facility type.
    return cargo.Count_Facilities_With_Ability_Of(static_cast<std::uint16_t>(player), ability);
  });
}

std::int32_t TSystem::Count_Player_Facilities_By_Category(int player, bool first, bool second,
                                                          bool third) const {
  return System_Walks::Sum_Player_Cargo(*this, player, [&](const TCargo_Item_List& cargo) {
    // The three flags are handed on in order to each cargo list, and the matches are summed over
    // the player's lists.
    return cargo.Count_Facilities_With_Ability(first, second, third);
  });
}

std::int32_t TSystem::Count_Player_Facilities_Named(int player, const std::string& name) const {
  return System_Walks::Sum_Player_Cargo(*this, player, [&](const TCargo_Item_List& cargo) {
    // Matches by name instead of id; Count_Player_Queued_Facilities_Named does the same for
    // facilities still in the queues.
    return cargo.Count_Facilities_Named(name);
  });
}
