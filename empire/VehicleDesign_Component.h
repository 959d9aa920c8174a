#pragma once

// The components placed on a vehicle design.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gamedata/Datafile_ShipComponent.h"
#include "rules/Abilities_Inherent.h"

// One component placed on a design: which component at which level with
// which enhancement (the evaluators' view, TDesign_Component), the owner and
// design that the design stamps in whenever it hands the record out, the
// damage a vehicle stamps in, and the values computed from the component's
// data for the owner at that level when it was set up.
class TVehicle_Comp_Rec : public TDesign_Component {
 public:
  std::int32_t Damage = 0;
  std::int32_t Structure = 0;
  std::int32_t Space_Taken = 0;
  std::vector<TCalculated_Ability_Record> Calculated_Abilities;

  // Places the component and computes its values; an id outside the
  // component table leaves every value 0.
  void Setup(std::int32_t component_id, std::int32_t level, const TVehicle_Design* design,
             std::uint16_t owner, std::int32_t enhancement_level, std::int32_t enhancement_id);
  void Set_Empire_Id(std::uint16_t empire) { Empire_Id = empire; }
  void Set_Design(const TVehicle_Design* design) { Owner = design; }
  void Set_Damage(std::int32_t damage) { Damage = damage; }
  // The component's definition; nullptr for an id outside the table.
  TShip_Component* Get_Definition() const { return Get_Component(Component_Number); }
  // The component's part of an ability query, from the values computed at
  // set-up (nothing for an invalid id or without computed values).
  void Collect_Abilities(const TAbility_Query& query) const;
};

// The design's component records, 1-based; a slot may be empty.
class TVehicle_Design_Component_List {
 public:
  std::int32_t Count() const { return static_cast<std::int32_t>(m_records.size()); }
  // nullptr outside 1..count or for an empty slot.
  TVehicle_Comp_Rec* Get_Component(std::int32_t index) const;
  void Add_Component_Copy(const TVehicle_Comp_Rec& record);
  void Clear() { m_records.clear(); }

  // Whether some record's definition carries the tag (letter case ignored).
  bool Has_Component_With_Tag(const std::string& tag) const;
  // The records whose definition's name equals the name, letter case ignored.
  std::int32_t Count_Components_Named(const std::string& name) const;
  // The space of the records whose definition has the ability for the
  // record's empire at its level: any amount when the text is empty and the
  // number 0, else amount 1 equal to the number, else amount 1 given by the
  // text.
  std::int32_t Get_Size_With_Ability(std::uint16_t type, const std::string& amount_text,
                                     std::int32_t amount_number) const;

 private:
  std::vector<std::unique_ptr<TVehicle_Comp_Rec>> m_records;  // record n at n - 1
};
