#pragma once

// A planet: a second stored list of abilities besides its own, and the
// colony record while it is colonised.

#include <cstdint>
#include <memory>
#include <string>

#include "galaxy/SpaceObj.h"

class TPlanet_Owner;

class TPlanet : public TSpace_Object {
 public:
  TPlanet();
  ~TPlanet() override;

  std::uint8_t Get_Kind() const override { return Space_Object_Kind::Planet; }
  std::string Get_Name() const override { return Name; }
  // The colony's owner; 0 without a colony.
  std::uint16_t Get_Owner_Empire() const override;
  // The colony's holder when colonised, else the planet's own list.
  TAbilities_Base& Get_Abilities() override;
  void Count_Down_Abilities(std::uint8_t tag, std::int32_t amount) override;

  TAbilities_Inherent& Get_Second_Abilities() { return m_second_abilities; }
  TPlanet_Owner* Get_Planet_Owner() const { return m_colony.get(); }
  bool Is_Colonized() const { return m_colony != nullptr; }
  // Makes the planet a colony of the empire (replacing any colony record).
  TPlanet_Owner& Colonize(std::uint16_t empire);
  void Remove_Colony();

  std::string Name;

 private:
  TAbilities_Inherent m_second_abilities{Ability_Owner::Space_Object};
  std::unique_ptr<TPlanet_Owner> m_colony;
};
