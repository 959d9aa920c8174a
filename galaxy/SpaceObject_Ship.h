#pragma once

// Ships and unit groups share a base with an owner, a state and a fleet; a
// ship gathers its abilities through its own holder.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "galaxy/SpaceObj.h"

class TShip;

class TShipBase : public TSpace_Object {
 public:
  std::uint16_t Get_Owner_Empire() const override { return Owner; }
  // State 2 is out of play (inactive): no movement, no abilities.
  bool Is_Out_Of_Play() const override { return State == 2; }
  // Copies the place, owner, state, fleet, name and shields of another ship
  // or unit group.
  void Copy_From(const TSpace_Object& source, std::int32_t new_id) override;
  std::string Get_Name() const override { return Name; }

  // Shield points truncated; the setter stores whole points.
  std::int32_t Get_Shield_Points() const override {
    return static_cast<std::int32_t>(Shield_Points);
  }
  void Set_Shield_Points(std::int32_t points) override {
    Shield_Points = static_cast<float>(points);
  }
  std::int32_t Get_Maximum_Shield_Points() const override { return Maximum_Shield_Points; }

  std::uint16_t Owner = 0;
  std::uint8_t State = 0;
  std::uint16_t Fleet_Id = 0;
  std::string Name;
  float Shield_Points = 0;                 // kept with the object
  std::int32_t Maximum_Shield_Points = 0;  // derived by the recalculation
};

// A ship's abilities, for its owner at its place: nothing while it is out
// of play; otherwise its design's vehicle size and own list, the crew level
// its experience reaches in the owner's experience table (while it earns
// experience), its own stored list, then its components.
class TShip_Abilities : public TAbilities_Base {
 public:
  explicit TShip_Abilities(TShip& ship) : TAbilities_Base(Ability_Owner::Ship), m_ship(ship) {}
  void Collect_Abilities(const TAbility_Query& query) override;

 private:
  TShip& m_ship;
};

// The components of a ship's design, each at its level, leaving out those
// damaged beyond the game's ability share of their structure unless the
// query includes damaged components.
class TShip_Component_Abilities : public TAbilities_Base {
 public:
  explicit TShip_Component_Abilities(const TShip& ship)
      : TAbilities_Base(Ability_Owner::Ship), m_ship(ship) {}
  void Collect_Abilities(const TAbility_Query& query) override;

 private:
  const TShip& m_ship;
};

class TShip : public TShipBase {
 public:
  TShip() : m_abilities(*this) {}
  std::uint8_t Get_Kind() const override { return Space_Object_Kind::Ship; }
  std::unique_ptr<TSpace_Object> New_Instance() const override;
  void Copy_From(const TSpace_Object& source, std::int32_t new_id) override;
  TAbilities_Base& Get_Abilities() override { return m_abilities; }

  std::int32_t Get_Design_Id() const override { return Design_Id; }
  TVehicle_Design* Get_Vehicle_Design() const override;
  std::int32_t Get_Component_Count() const override;
  TVehicle_Comp_Rec* Get_Component(std::int32_t index) const override {
    return Get_Design_Component(index, Get_Vehicle_Design());
  }
  TVehicle_Comp_Rec* Get_Design_Component(std::int32_t index,
                                          TVehicle_Design* design) const override;
  double Get_Experience() const override { return Experience * Experience_Factor; }
  std::uint8_t Get_Ship_Byte() const override { return Ship_Byte; }
  void Set_Ship_Byte(std::uint8_t value) override { Ship_Byte = value; }

  // Stores the design id; with reset damage the damage array takes the
  // design's component count and every component its full structure.
  void Set_Design(std::int32_t design_id, bool reset_damage);
  // The damage points of a component by its index in the design (1..count);
  // 0 outside, and the setter ignores an index outside.
  std::int32_t Get_Component_Damage(std::int32_t index) const;
  void Set_Component_Damage(std::int32_t index, std::int32_t damage);
  // Entries of the damage array.
  std::int32_t Get_Damage_Count() const {
    return static_cast<std::int32_t>(m_component_damage.size());
  }

  std::int32_t Design_Id = 0;  // 0 none
  double Experience = 0;
  float Experience_Factor = 1.0f;  // derived by the recalculation
  std::uint8_t Ship_Byte = 1;

 private:
  std::vector<std::int32_t> m_component_damage;  // component n at n - 1
  TShip_Abilities m_abilities;
};
