#pragma once

// The colony record of a planet: who owns the colony, whether it is a
// homeworld, its shields and sensor range, its order queue, and the holder
// through which the colonised planet's abilities are gathered.

#include <cstdint>
#include <string>

#include "empire/CargoItemList.h"
#include "galaxy/ShpOrder.h"
#include "rules/Abilities_Base.h"

class TPlanet;
class TPlanet_Owner;

// A colony's abilities: for the planet's owner at the planet's place, the
// planet's own stored list, then the abilities of the colony's cargo (units
// only when they share their abilities while carried), then the planet's
// second stored list.
class TPlanet_Owner_Abilities : public TAbilities_Base {
 public:
  explicit TPlanet_Owner_Abilities(TPlanet_Owner& colony)
      : TAbilities_Base(Ability_Owner::Colony), m_colony(colony) {}
  void Collect_Abilities(const TAbility_Query& query) override;

 private:
  TPlanet_Owner& m_colony;
};

class TPlanet_Owner {
 public:
  TPlanet_Owner(TPlanet& planet, std::uint16_t empire);
  TPlanet_Owner(const TPlanet_Owner&) = delete;
  TPlanet_Owner& operator=(const TPlanet_Owner&) = delete;

  TPlanet& Get_Planet() const { return m_planet; }
  std::int32_t Get_Planet_Id() const;
  TPlanet_Owner_Abilities& Get_Abilities() { return m_abilities; }
  // Copies owner, name, homeworld flag, shields, maximum shields, sensor
  // range, cargo and orders.
  void Assign(const TPlanet_Owner& other);

  // Shields truncated to whole points; the setter stores whole points.
  std::int32_t Get_Shield_Points() const { return static_cast<std::int32_t>(Shields); }
  void Set_Shield_Points(std::int32_t points) { Shields = static_cast<float>(points); }

  std::uint16_t Empire_Id = 0;
  std::string Name;
  bool Homeworld = false;
  float Shields = 0;
  std::int32_t Maximum_Shields = 0;
  // Starts at the game settings' colony starting value (0 without settings).
  std::uint16_t Sensor_Range = 0;
  // Population groups, facilities and units; carried by the planet.
  TCargo_Item_List Cargo;
  TOrders_List Orders;

 private:
  TPlanet& m_planet;
  TPlanet_Owner_Abilities m_abilities;
};
