// What ships and unit groups share in their recalculation and arrival: the
// sensor and concealment levels, boosted generation rates, and the visit of
// the colonies in the sector they arrive in.

#include <algorithm>
#include <cmath>
#include <vector>

#include "empire/Empire.h"
#include "empire/PlanetOwner.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_ShipBase.h"
#include "gamedata/Datafile_GameSettings.h"
#include "rules/Abilities_Galaxy.h"

namespace {

// Treaty elements that let a vehicle take supplies from another empire's
// colony and cure the plague there.
constexpr int Query_Resupply = 2, Query_Cure = 4;
// The ability whose highest amount is the plague level a vehicle cures.
constexpr std::uint16_t Ability_Cure = 67;

// The game's minimums for a vehicle's class: sensor level, sensor range,
// concealment level.
struct TLevel_Minimums {
  std::int32_t Sensor_Level = 1, Sensor_Range = 1, Concealment = 1;
};

TLevel_Minimums Level_Minimums(bool base) {
  if (!Game_Settings) return {};
  const TGame_Settings& g = *Game_Settings;
  return base ? TLevel_Minimums{g.Ship_Start_Byte_3, g.Ship_Start_Word_2, g.Ship_Start_Byte_4}
              : TLevel_Minimums{g.Ship_Start_Byte_1, g.Ship_Start_Word_1, g.Ship_Start_Byte_2};
}

// The owner's treaty with the other empire grants the element; one's own
// colonies always do.
bool Grants(TEmpire& owner, std::uint16_t own, std::uint16_t other, int element) {
  std::uint8_t by = 0;
  return other == own || owner.Get_Political_Status().Ask_Toward(element, other, 0, 0, by) != 0;
}

// The colonies in the sector, in the system's order. Most sectors hold
// none, so the cheap colony test comes before the sector test.
std::vector<TSpace_Object*> Sector_Colonies(const TSystem& system, std::int32_t sector) {
  std::vector<TSpace_Object*> colonies;
  for (std::int32_t n = 1; n <= system.Get_Object_Count(); ++n)
    if (TSpace_Object* object = system.Get_Object(n);
        object->Get_Planet_Owner() && object->Occupies_Sector(system.ID, sector))
      colonies.push_back(object);
  return colonies;
}

}  // namespace

double TShipBase::m_boosted_rate(double rate, std::int32_t bonus) {
  return bonus != 0 ? std::trunc((bonus + 100) / 100.0 * rate) : rate;
}

void TShipBase::m_set_levels(TGalaxy_Abilities* query, bool base, std::uint8_t& sensor_level,
                             std::uint8_t& concealment, std::uint16_t& sensor_range) const {
  const TLevel_Minimums minimum = Level_Minimums(base);
  std::array<std::int32_t, 3> highest{};  // abilities 143, 9, 142
  if (query) highest = query->Get_Ability_143_9_142_Highest(Get_Owner_Empire(), 0);
  sensor_level =
      static_cast<std::uint8_t>(std::clamp(std::max(minimum.Sensor_Level, highest[2]), 0, 255));
  concealment =
      static_cast<std::uint8_t>(std::clamp(std::max(minimum.Concealment, highest[1]), 0, 255));
  sensor_range =
      static_cast<std::uint16_t>(std::clamp(std::max(minimum.Sensor_Range, highest[0]), 0, 65535));
}

std::int32_t TShipBase::m_visit_colonies(const std::function<void(TSpace_Object&)>& each) {
  TEmpire* owner = Get_Owner_Empire_Object();
  TSystem* system = System > 0 && System_List ? System_List->Get_System(System) : nullptr;
  if (!system || !owner || Is_Inactive() || !Space_Object_List) return 0;
  const std::uint16_t own = Get_Owner_Empire();
  std::int32_t source = 0;
  for (TSpace_Object* object : Sector_Colonies(*system, Sector)) {
    TPlanet_Owner* colony = object->Get_Planet_Owner();
    const std::uint16_t other = object->Get_Owner_Empire();
    if (source == 0 && Grants(*owner, own, other, Query_Resupply) &&
        object->Get_Transferable_Supplies() > 0 && object->Get_Transferable_Ordnance() > 0)
      source = object->Id;
    if (colony->Plague_Level != 0 && Grants(*owner, own, other, Query_Cure)) {
      TGalaxy_Abilities* query = m_ability_query();
      if (query && query->Highest_Integer(own, Ability_Cure, 1, 0) >= colony->Plague_Level)
        colony->Cure_Plague(own, true);
    }
    if (each) each(*object);
  }
  return source;
}
