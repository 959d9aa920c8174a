#include "empire/PlanetOwner.h"

#include "galaxy/SpaceObject_Planet.h"
#include "gamedata/Datafile_GameSettings.h"

TPlanet_Owner::TPlanet_Owner(TPlanet& planet, std::uint16_t empire)
    : Empire_Id(empire), Cargo(planet), m_planet(planet), m_abilities(*this) {
  if (Game_Settings) Sensor_Range = Game_Settings->Colony_Start_Word;
}

std::int32_t TPlanet_Owner::Get_Planet_Id() const {
  return m_planet.Id;
}

void TPlanet_Owner::Assign(const TPlanet_Owner& other) {
  Empire_Id = other.Empire_Id;
  Name = other.Name;
  Homeworld = other.Homeworld;
  Shields = other.Shields;
  Maximum_Shields = other.Maximum_Shields;
  Sensor_Range = other.Sensor_Range;
  Cargo.Assign(other.Cargo, false);
  Orders.Assign(other.Orders);
}

void TPlanet_Owner_Abilities::Collect_Abilities(const TAbility_Query& query) {
  TPlanet& planet = m_colony.Get_Planet();
  TAbility_Query own = query;
  own.Empire = planet.Get_Owner_Empire();
  own.System = planet.System;
  own.Location = planet.Sector;
  planet.Get_Inherent_Abilities().Collect_Abilities(own);
  TAbility_Query carried = own;
  carried.Carried_Units_Only = true;
  m_colony.Cargo.Get_Abilities().Collect_Abilities(carried);
  planet.Get_Second_Abilities().Collect_Abilities(own);
}
