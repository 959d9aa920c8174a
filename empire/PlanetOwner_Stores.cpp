// The colony's stores of supplies and ordnance, its armour level and the
// values empires read of it: reach, range cover, the ability-138 mark and
// whether some people of the colony feel the mood.

#include <algorithm>
#include <cmath>

#include "empire/PlanetOwner.h"
#include "galaxy/SolarSystem_Reach.h"
#include "galaxy/SpaceObject_Planet.h"
#include "gamedata/Datafile_ShieldAndArmorLevels.h"
#include "rules/Abilities_Galaxy.h"

namespace {

// Generation of supplies and ordnance, and the bonus that raises it.
constexpr std::uint16_t Ability_Supply_Generation = 172, Ability_Supply_Bonus = 173;
constexpr std::uint16_t Ability_Ordnance_Generation = 79, Ability_Ordnance_Bonus = 80;
constexpr std::uint16_t Ability_Empire_Mark = 138;

}  // namespace

double TPlanet_Owner::m_generation(std::uint16_t rate, std::uint16_t bonus) {
  TGalaxy_Abilities* galaxy = m_galaxy();
  if (!galaxy) return 0;
  const double amount = galaxy->Total(Owner, rate, 1, 0);
  const std::int32_t raise = galaxy->Highest_Integer(Owner, bonus, 1, 0);
  return raise != 0 ? std::trunc(amount * (raise + 100) / 100) : amount;
}

double TPlanet_Owner::Get_Supply_Generation() {
  return m_generation(Ability_Supply_Generation, Ability_Supply_Bonus);
}

double TPlanet_Owner::Get_Ordnance_Generation() {
  return m_generation(Ability_Ordnance_Generation, Ability_Ordnance_Bonus);
}

void TPlanet_Owner::Add_Supplies(bool top_up_units, double amount) {
  amount = std::min(amount, m_planet.Get_Supply_Capacity() - Get_Supplies());
  if (amount != 0) Cargo.Add_Supplies(false, top_up_units, amount);
}

void TPlanet_Owner::Add_Ordnance(bool top_up_units, double amount) {
  amount = std::min(amount, m_planet.Get_Ordnance_Capacity() - Get_Ordnance());
  if (amount != 0) Cargo.Add_Ordnance(false, top_up_units, amount);
}

std::uint16_t TPlanet_Owner::Get_Armor_Level() {
  TGalaxy_Abilities* galaxy = m_galaxy();
  const std::int32_t level = galaxy ? galaxy->Get_Ability_145_Lowest(Owner, 0) : 0;
  const std::int32_t levels =
      Shield_And_Armor_Levels ? Shield_And_Armor_Levels->Get_Shield_Level_Count() : 0;
  return level >= 1 && level <= levels ? static_cast<std::uint16_t>(level) : 0;
}

bool TPlanet_Owner::Get_Empire_Value_B(std::uint16_t empire) const {
  return Player_Range_Reaches(empire, m_planet.System, m_planet.Sector);
}

bool TPlanet_Owner::Get_Empire_Value_C() {
  TGalaxy_Abilities* galaxy = m_galaxy();
  return galaxy && galaxy->Has(Owner, Ability_Empire_Mark);
}
