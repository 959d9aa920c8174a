#pragma once

// One item of a cargo list: a population group, a facility or a unit, and
// the holders through which a carried unit's abilities are gathered.

#include <cstdint>
#include <vector>

#include "rules/Abilities_Base.h"

class TVehicle_Design;

namespace Cargo_Kind {
inline constexpr std::uint8_t Population = 1;
inline constexpr std::uint8_t Facility = 2;
inline constexpr std::uint8_t Unit = 3;
}  // namespace Cargo_Kind

// Vehicle unit capability of units whose abilities count while carried.
inline constexpr int Capability_Abilities_When_Carried = 29;

class TCargo_Item {
 public:
  static TCargo_Item Make_Population(std::uint16_t race, std::uint16_t empire, std::int32_t amount);
  static TCargo_Item Make_Facility(std::uint16_t empire, std::int32_t facility, std::int32_t level,
                                   std::int32_t structure);
  // One unit of the design, undamaged, owned by the empire.
  static TCargo_Item Make_Unit(std::uint16_t empire, std::int32_t design_id);

  std::uint8_t Get_Kind() const { return Kind; }
  void Get_Population_Details(std::uint16_t& race, std::uint16_t& empire,
                              std::int32_t& amount) const;
  void Get_Facility_Details(std::int32_t& facility, std::int32_t& level, std::int32_t& structure,
                            std::int32_t& damage) const;
  // The unit's design from the design list; nullptr for other kinds or an
  // unknown design.
  TVehicle_Design* Get_Unit_Design() const;
  // Whether the unit's vehicle type has the capability; false for other
  // kinds and without a design.
  bool Unit_Has_Capability(int capability) const;
  // The damage of the unit's component N (1-based); 0 outside.
  std::int32_t Get_Unit_Component_Damage(std::int32_t index) const;
  void Set_Unit_Component_Damage(std::int32_t index, std::int32_t damage);

  std::uint8_t Kind = 0;
  std::uint16_t Empire_Id = 0;  // the population's, facility's or unit's empire
  // Population groups.
  std::uint16_t Race_Id = 0;
  std::int32_t Amount = 0;
  std::int32_t Anger = 0;
  float Loyalty = 0;
  // Facilities.
  std::int32_t Facility_Id = 0;
  std::int32_t Facility_Level = 0;
  std::int32_t Structure = 0;
  std::int32_t Damage = 0;
  // Units: the design and the damage of each of its components (n at n - 1).
  std::int32_t Design_Id = 0;
  std::vector<std::int32_t> Component_Damage;
};

// A carried unit's abilities for the unit's empire: its design's vehicle
// size, the design's own list and the design's components (those damaged
// past the allowed share left out). Nothing when the query asks for carried
// units only and the unit lacks the capability to share its abilities.
class TCargo_Item_Unit_Abilities : public TAbilities_Base {
 public:
  explicit TCargo_Item_Unit_Abilities(const TCargo_Item& item)
      : TAbilities_Base(Ability_Owner::Cargo_Unit), m_item(item) {}
  void Collect_Abilities(const TAbility_Query& query) override;

 private:
  const TCargo_Item& m_item;
};

class TCargo_Item_Unit_Component_Abilities : public TAbilities_Base {
 public:
  TCargo_Item_Unit_Component_Abilities(const TCargo_Item& item, TVehicle_Design& design)
      : TAbilities_Base(Ability_Owner::Cargo_Unit), m_item(item), m_design(design) {}
  void Collect_Abilities(const TAbility_Query& query) override;

 private:
  const TCargo_Item& m_item;
  TVehicle_Design& m_design;
};
