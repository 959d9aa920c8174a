#pragma once

// Ships and unit groups share a base with an owner, a state and a fleet; a
// ship gathers its abilities through its own holder.

#include <cstdint>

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
  std::string Get_Name() const override { return Name; }
  TAbilities_Base& Get_Abilities() override { return m_abilities; }

  std::string Name;

 private:
  TShip_Abilities m_abilities;
};
