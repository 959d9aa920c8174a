#pragma once

// A group of launched units standing in space as one object. Its units are
// the unit items of its own cargo list.

#include <cstdint>
#include <memory>
#include <string>

#include "empire/CargoItemList.h"
#include "galaxy/SpaceObject_Ship.h"

class TUnit_Group;

// A unit group's abilities: its own stored list, then those of its cargo,
// every unit counting.
class TUnit_Group_Abilities : public TAbilities_Base {
 public:
  explicit TUnit_Group_Abilities(TUnit_Group& group)
      : TAbilities_Base(Ability_Owner::Ship), m_group(group) {}
  void Collect_Abilities(const TAbility_Query& query) override;

 private:
  TUnit_Group& m_group;
};

class TUnit_Group : public TShipBase {
 public:
  TUnit_Group();
  std::uint8_t Get_Kind() const override { return Space_Object_Kind::Unit_Group; }
  std::unique_ptr<TSpace_Object> New_Instance() const override;
  void Copy_From(const TSpace_Object& source, std::int32_t new_id) override;
  TAbilities_Base& Get_Abilities() override { return m_abilities; }

  TCargo_Item_List& Get_Cargo() { return m_cargo; }
  const TCargo_Item_List& Get_Cargo() const { return m_cargo; }

  std::uint16_t Unit_Type = 0;  // vehicle unit type of the group's units

 private:
  TCargo_Item_List m_cargo{*this};
  TUnit_Group_Abilities m_abilities{*this};
};
