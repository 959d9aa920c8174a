#pragma once

// A planet: a second stored list of abilities besides its own, its living
// conditions, and the colony record while it is colonised. Shields and the
// sensor range of a colonised planet are its colony's.

#include <cstdint>
#include <memory>
#include <string>

#include "galaxy/SpaceObj.h"

class TPlanet_Owner;

// The range of a planet's living conditions.
inline constexpr float Planet_Conditions_Maximum = 1.5f;
// Adding to the conditions never takes them below this.
inline constexpr float Planet_Conditions_Added_Floor = 0.1f;

class TPlanet : public TSpace_Object {
 public:
  TPlanet();
  ~TPlanet() override;

  std::uint8_t Get_Kind() const override { return Space_Object_Kind::Planet; }
  std::unique_ptr<TSpace_Object> New_Instance() const override;
  void Copy_From(const TSpace_Object& source, std::int32_t new_id) override;
  std::string Get_Name() const override { return Name; }
  // The colony's owner; 0 without a colony.
  std::uint16_t Get_Owner_Empire() const override;
  // The colony's holder when colonised, else the planet's own list.
  TAbilities_Base& Get_Abilities() override;
  void Count_Down_Abilities(std::uint8_t tag, std::int32_t amount) override;
  TPlanet_Owner* Get_Planet_Owner() const override { return m_colony.get(); }
  // The colony's sensor range; 3 without a colony.
  std::uint16_t Get_Sensor_Range() const override;

  float Get_Conditions() const override { return Conditions; }
  // Stores the value within 0..1.5.
  void Set_Conditions(bool notify, float value) override;
  // Conditions + amount, at least 0.1, through Set_Conditions.
  void Add_Conditions(bool notify, float amount) override;

  // The colony's shields; 0 (and no change) without a colony.
  std::int32_t Get_Shield_Points() const override;
  void Set_Shield_Points(std::int32_t points) override;
  std::int32_t Get_Maximum_Shield_Points() const override;

  TAbilities_Inherent& Get_Second_Abilities() { return m_second_abilities; }
  bool Is_Colonized() const { return m_colony != nullptr; }
  // Makes the planet a colony of the empire (replacing any colony record).
  TPlanet_Owner& Colonize(std::uint16_t empire);
  void Remove_Colony();

  std::string Name;
  float Conditions = 1.0f;

 private:
  TAbilities_Inherent m_second_abilities{Ability_Owner::Space_Object};
  std::unique_ptr<TPlanet_Owner> m_colony;
};
