// What the space-object registry lists for the planets and ships windows by
// category, and the units the player's unit groups carry in one sector.

#include <algorithm>

#include "empire/CargoItemList.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Race.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_Planet.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "rules/Abilities_Galaxy.h"

namespace {

// What the planets window knows of a planet the player sees.
struct TPlanet_Standing {
  std::uint16_t Owner = 0;
  // Friendly and Hostile are set only for a colonised planet of another empire, so both are false
  // for the player's own planets, for empty ones and for owners that are neither friend nor foe.
  bool Colonised = false, Own = false, Friendly = false, Hostile = false;
};

TPlanet_Standing Standing_Of(TSpace_Object& planet, std::uint16_t player, const TEmpire& empire) {
  std::uint16_t owner = planet.Get_Owner_Empire();
  bool colonised = planet.Is_Colonized();
  // At visibility 2 the remembered owner takes the place of the live one, and everything below is
  // worked out from it. A remembered owner of 0 makes the planet count as uncolonised, even if the
  // object itself answers that it has a colony.
  if (planet.Get_Visibility(player) == 2)
    if (const auto* remembered = dynamic_cast<const TPlanet*>(&planet)) {
      owner = remembered->Get_Remembered_Owner(static_cast<std::uint16_t>(Current_Empire_Number));
      colonised = owner != 0;
    }
  const bool other = colonised && owner != 0 && owner != player;
  const TPolitical_Status& status = empire.Get_Political_Status();
  return {owner, colonised, colonised && owner == player,
          other && status.Is_Friendly_To(Political_Target_Empire, owner),
          other && status.Is_Hostile_To(Political_Target_Empire, owner)};
}

// Whether some ability of supply (52) or of ordnance (53) reaches the
// object's place for its owner.
bool Supplies_Or_Arms(TSpace_Object& object) {
  TGalaxy_Abilities* query = Get_Galaxy_Ability_Query();
  if (!query) return false;
  const std::uint16_t owner = object.Get_Owner_Empire();
  // The source has to be set before the two questions below, since they are answered for the place
  // and object named here.
  query->Set_Source(owner, object.System, object.Sector, Ability_Owner::Space_Object, &object);
  return query->Get_Ability_52_Highest(owner, 0) > 0 || query->Get_Ability_53_Highest(owner, 0) > 0;
}

// Standing and habitability are worked out once, then the category picks among them. An unknown
// category takes no planet.
bool In_Planet_Category(TSpace_Object& planet, std::uint16_t player, int category,
                        const TEmpire& empire) {
  const TPlanet_Standing s = Standing_Of(planet, player, empire);
  const bool habitable = empire.Can_Live_On(planet.Get_Physical_Type(), planet.Get_Atmosphere());
  const TRace* race = empire.Get_Race();
  const bool own_air = race && race->Has_Atmosphere(planet.Get_Atmosphere());
  switch (category) {
    // Nothing is left to test here: Get_Player_Planet_Category_IDs has already picked asteroids
    // for 9 and planets for the other categories.
    case 1:
    case 9:
      return true;
    case 2:
      return s.Colonised;
    case 3:
      // Colonised planets of owners that are neither friendly nor hostile are listed here too. The
      // owner test is needed because the current empire's own planets also have Friendly false and
      // would otherwise slip in.
      return s.Hostile || (s.Colonised && !s.Friendly && s.Owner != Current_Empire_Number);
    case 4:
      return s.Own;
    case 5:
      return s.Friendly;
    case 6:
      return habitable;
    case 7:
      // Colonised comes from the standing, so at visibility 2 a planet with no remembered owner is
      // still listed as free.
      return habitable && !s.Colonised;
    case 8:
      return habitable && own_air && !s.Colonised;
    case 10:
      return Supplies_Or_Arms(planet);
    default:
      return false;
  }
}

// Whether the vehicle passes the category for the player.
bool In_Vehicle_Category(TSpace_Object& vehicle, std::uint16_t player, int category,
                         const TEmpire& empire) {
  const std::uint16_t owner = vehicle.Get_Owner_Empire();
  const bool ship = vehicle.Get_Kind() == Space_Object_Kind::Ship;
  // Both own and other ask for an order holder, so a vehicle that is none shows up in category 1
  // alone.
  const bool own = owner == player && vehicle.Is_Order_Holder();
  const bool other = owner != 0 && owner != player && vehicle.Is_Order_Holder();
  const TPolitical_Status& status = empire.Get_Political_Status();
  switch (category) {
    case 1:
      return true;
    case 2:
      return own && ship;
    case 3:
      return own && !ship;
    case 4:
      return own && ship && vehicle.Get_Fleet() != 0;
    case 5:
    case 6:
      // One test serves both categories: 5 wants ships and 6 unit groups. For a unit group in
      // category 6, ship is false and category == 5 is false, so the two agree and it goes on to
      // the political test; in category 5 they differ and it is left out.
      return other && ship == (category == 5) &&
             status.Is_Friendly_To(Political_Target_Empire, owner);
    case 7:
    case 8:
      return other && ship == (category == 7) &&
             status.Is_Hostile_To(Political_Target_Empire, owner);
    default:
      return false;
  }
}

}  // namespace

void TSpace_Object_List::Get_Player_Planet_Category_IDs(std::uint16_t player, int category,
                                                        TLongintList& ids) {
  const TEmpire* empire = Empire_List ? Empire_List->Get_Empire(player) : nullptr;
  const std::uint8_t kind =
      category == 9 ? Space_Object_Kind::Asteroids : Space_Object_Kind::Planet;
  m_collect(ids, [&](TSpace_Object& object) {
    TSystem* system = System_List ? System_List->Get_System(object.System) : nullptr;
    // The empire is tested first because the later terms use it. Seeing everything waives only the
    // exploration of the system; the planet itself must still have visibility 2 or more.
    return empire && object.Get_Kind() == kind && system &&
           (empire->Sees_Everything() || system->Is_Explored_By_Player(player)) &&
           object.Get_Visibility(player) >= 2 &&
           In_Planet_Category(object, player, category, *empire);
  });
}

void TSpace_Object_List::Get_Vehicle_Category_IDs(std::uint16_t player, int category,
                                                  TLongintList& ids) {
  const TEmpire* empire = Empire_List ? Empire_List->Get_Empire(player) : nullptr;
  m_collect(ids, [&](TSpace_Object& object) {
    const std::uint8_t kind = object.Get_Kind();
    return empire && (kind == Space_Object_Kind::Ship || kind == Space_Object_Kind::Unit_Group) &&
           object.Get_Visibility(player) >= 2 &&
           In_Vehicle_Category(object, player, category, *empire);
  });
}

void TSpace_Object_List::Count_Unit_Types_In_Sector(std::uint16_t player, std::int32_t system,
                                                    std::int32_t sector,
                                                    std::vector<std::int32_t>& counts) const {
  // Filling keeps the vector's length, so the caller chooses its size beforehand. The counts of
  // all matching groups then add up in it.
  std::fill(counts.begin(), counts.end(), 0);
  m_for_each_of_kind(player, Space_Object_Kind::Unit_Group, [&](TSpace_Object& group) {
    if (group.System == system && group.Sector == sector && group.Get_Cargo())
      group.Get_Cargo()->Count_Units_By_Type_Number(counts);
  });
}
