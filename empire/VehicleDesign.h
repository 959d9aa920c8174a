#pragma once

// One vehicle design (ship, base or unit) of an empire: a vehicle size at a
// level plus the components placed on it, and the holder through which its
// abilities are asked.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "empire/VehicleDesign_Component.h"
#include "rules/Abilities_Inherent.h"

class TVehicle_Design;

// A design's abilities: its vehicle size's (at the design's size level),
// its own stored list, then every component's (each at its level).
class TDesign_Abilities : public TAbilities_Base {
 public:
  explicit TDesign_Abilities(TVehicle_Design& design)
      : TAbilities_Base(Ability_Owner::Vehicle_Design), m_design(design) {}
  void Collect_Abilities(const TAbility_Query& query) override;

 private:
  TVehicle_Design& m_design;
};

class TVehicle_Design {
 public:
  TVehicle_Design();
  TVehicle_Design(const TVehicle_Design&) = delete;
  TVehicle_Design& operator=(const TVehicle_Design&) = delete;

  std::int32_t Id = 0;
  std::uint16_t Empire_Id = 0;  // owner empire
  std::string Name;
  std::uint16_t Vehicle_Size_Id = 0;  // 0 none
  std::uint16_t Vehicle_Size_Level = 0;
  std::int32_t Total_Tonnage_Space = 0;  // space the size offers at its level
  // The date each empire 1..24 last saw the design (0 never).
  std::array<std::int32_t, 25> Seen_Turns{};
  bool Changed = false;  // selects the design for the changes-only save

  TDesign_Abilities& Get_Abilities() { return m_abilities; }
  TAbilities_Inherent& Get_Inherent_Abilities() { return m_inherent_abilities; }
  const TAbilities_Inherent& Get_Inherent_Abilities() const { return m_inherent_abilities; }
  TVehicle_Design_Component_List& Get_Components() { return m_components; }
  const TVehicle_Design_Component_List& Get_Components() const { return m_components; }

  // The sources every vehicle of the design shares: its vehicle size's list
  // (context value := the size level, restored after), then its own list.
  void Collect_Hull_Abilities(const TAbility_Query& query);
  // Stores the size and its level and takes the size's space for the owner.
  void Set_Vehicle_Size(std::uint16_t size_id, std::uint16_t level);
  // The component record at 1..count stamped with the design and its owner;
  // nullptr outside or for an empty slot.
  TVehicle_Comp_Rec* Get_Component(std::int32_t index);
  // Records the date for an empire 1..24 (others are ignored); marks the
  // design changed when the date differs.
  void Set_Seen_Turn(std::uint16_t empire, std::int32_t turn);

 private:
  TDesign_Abilities m_abilities{*this};
  TAbilities_Inherent m_inherent_abilities{Ability_Owner::Vehicle_Design};
  TVehicle_Design_Component_List m_components;
};
