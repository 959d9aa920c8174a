#pragma once

// A planet: a second stored list of abilities besides its own, its living
// conditions, and the colony record while it is colonised. Shields, sensor
// range and cargo of a colonised planet are its colony's.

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
  std::string Get_Name() const override { return Name; }
  // The planet's stellar-object type comes with its own stored values.
  std::string Get_Type_Name() const override { return {}; }
  std::unique_ptr<TSpace_Object> New_Instance() const override;
  void Copy_From(const TSpace_Object& source, std::int32_t new_id) override;
  // The colony's owner; 0 without a colony.
  std::uint16_t Get_Owner_Empire() const override;
  // The colony's holder when colonised, else the planet's own list.
  TAbilities_Base& Get_Abilities() override;
  // The colony's cargo and orders; nullptr without a colony.
  TCargo_Item_List* Get_Cargo() const override;
  TOrders_List* Get_Orders() const override;
  void Fill_Order_Texts(TText_List& list) override;
  TPlanet_Owner* Get_Planet_Owner() const override { return m_colony.get(); }
  // The own list's and the second list's timed abilities run down.
  void Pass_Time(std::uint8_t time_kind, std::int32_t amount) override;
  // The colony's sensor range; 3 without a colony.
  std::uint16_t Get_Sensor_Range() const override;
  std::uint8_t Get_Combat_Class() const override { return 3; }

  bool Can_Be_Mined() const override { return !Is_Colonized(); }
  bool Is_Order_Holder() const override { return Is_Colonized(); }
  bool Counts_As_Asset() const override { return true; }
  bool Is_Vehicle_Or_Planet() const override { return true; }
  bool Can_Detect() const override { return Is_Colonized(); }
  bool Is_Stellar_Kind() const override { return true; }
  bool Gives_Sector_Concealment() const override { return true; }
  std::uint8_t Get_Combat_Flag() const override { return Is_Colonized() ? 1 : 0; }
  bool Is_Owned_Asset() const override { return Is_Colonized(); }
  bool Is_Colonized() const override { return m_colony != nullptr; }
  bool Can_Build_2() const override { return true; }
  bool Can_Build_3() const override { return true; }
  bool Can_Build_4() const override { return true; }
  void Set_Name(const std::string& name) override { Name = name; }
  void Clear_Changed_Flag() override { Changed = 0; }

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
  // Makes the planet a colony of the empire (replacing any colony record).
  TPlanet_Owner& Colonize(std::uint16_t empire);
  void Remove_Colony() override;

  std::string Name;
  float Conditions = 1.0f;

 private:
  TAbilities_Inherent m_second_abilities{Ability_Owner::Space_Object};
  std::unique_ptr<TPlanet_Owner> m_colony;
};
