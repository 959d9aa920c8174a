#pragma once

// Ships and unit groups share a base with an owner, a state and a fleet; a
// ship gathers its abilities through its own holder.

#include <cstdint>
#include <memory>
#include <string>

#include "galaxy/SpaceObj.h"

class TShip;

class TShipBase : public TSpace_Object {
 public:
  std::uint16_t Get_Owner_Empire() const override { return Owner; }
  // State 2 is out of play (inactive): no movement, no abilities.
  bool Is_Out_Of_Play() const override { return State == 2; }

  std::uint16_t Owner = 0;
  std::uint8_t State = 0;
  std::uint16_t Fleet_Id = 0;
};

// A ship's abilities: nothing while it is out of play; otherwise its
// design's sources (once it has a design), then its own stored list.
class TShip_Abilities : public TAbilities_Base {
 public:
  explicit TShip_Abilities(TShip& ship) : TAbilities_Base(Ability_Owner::Ship), m_ship(ship) {}
  void Collect_Abilities(const TAbility_Query& query) override;

 private:
  TShip& m_ship;
};

class TShip : public TShipBase {
 public:
  TShip() : m_abilities(*this) {}
  std::uint8_t Get_Kind() const override { return Space_Object_Kind::Ship; }
  std::unique_ptr<TSpace_Object> New_Instance() const override;
  void Copy_From(const TSpace_Object& source, std::int32_t new_id) override;
  std::string Get_Name() const override { return Name; }
  TAbilities_Base& Get_Abilities() override { return m_abilities; }

  // Shield points truncated; the setter stores whole points.
  std::int32_t Get_Shield_Points() const override {
    return static_cast<std::int32_t>(Shield_Points);
  }
  void Set_Shield_Points(std::int32_t points) override {
    Shield_Points = static_cast<float>(points);
  }
  std::int32_t Get_Maximum_Shield_Points() const override { return Maximum_Shield_Points; }

  std::string Name;
  float Shield_Points = 0;                 // kept with the ship
  std::int32_t Maximum_Shield_Points = 0;  // derived by the recalculation

 private:
  TShip_Abilities m_abilities;
};
