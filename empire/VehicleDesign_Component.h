#pragma once

// The components placed on a vehicle design: the placed record with its
// computed values, a weapon's damage and accuracy tables by range, and the
// design's list of records.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Global.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "rules/Abilities_Inherent.h"

class TWriter;
class TReader;
class TVehicle_Comp_Rec;

// A weapon's values for one placed component, computed from the weapon
// data for its owner and levels: damage type, fire interval, and per target
// kind (1 space, 2 ground) minimum and maximum damage and accuracy at the
// ranges 0, 10, ..., 500.
class TVehicle_Weap_Properties {
 public:
  static constexpr int Highest_Range_Index = 50;
  using TRange_Table = std::array<std::int32_t, Highest_Range_Index + 1>;

  std::int32_t Component_Id = 0;
  std::uint16_t Damage_Type = 0;
  std::int32_t Fire_Interval = 0;  // milliseconds
  // Kind k at k - 1, range 10 x i at i.
  std::array<TRange_Table, 2> Min_Damage{}, Max_Damage{}, Accuracy{};
  std::array<std::int32_t, 2> Max_Range{}, Peak_Damage{};
  float Formula_Real = 0;
  std::int32_t Formula_Value_1 = 0, Formula_Value_2 = 0;

  void Clear() { *this = TVehicle_Weap_Properties(); }
  // Fills every value from the record's component; all 0 for an invalid id.
  void Compute(const TVehicle_Comp_Rec& record);

  // The mean of the table entries on either side of the range (range 15
  // averages 10 and 20); 0 beyond 500 or for a kind other than 1 and 2.
  std::int32_t Get_Min_Damage(int kind, double range) const;
  std::int32_t Get_Max_Damage(int kind, double range) const;
  std::int32_t Get_Accuracy(std::int32_t range, int kind) const;
  // 0 for a kind other than 1 and 2.
  std::int32_t Get_Peak_Damage(int kind) const;
  std::int32_t Get_Max_Range(int kind) const;
  // The weapon data's target flags; false or nothing for an invalid id.
  bool Can_Target_Vehicle_Type(int vehicle_type) const;
  void Add_Target_Vehicle_Types(std::vector<std::uint8_t>& types) const;
  std::string Get_Target_Text() const;

  void Save_To_Stream(TWriter& writer) const;
  void Load_From_Stream(TReader& reader);

 private:
  const TWeapon_Properties* m_weapon() const;
};

// Where a component sits on the design's inventory picture.
struct TComp_Placement {
  std::uint8_t Section = 0;
  std::int32_t Slot_Id = 0;
  std::uint16_t Pixel_X = 0, Pixel_Y = 0;
  std::uint8_t Deck_Level = 0;
};

// One component placed on a design: which component at which level with
// which enhancement, where it sits, the owner and design that the design
// stamps in whenever it hands the record out, the damage a vehicle stamps
// in, and the values computed from the component's data for the owner at
// that level when it was set up.
class TVehicle_Comp_Rec {
 public:
  std::uint8_t Section = 0;
  std::int32_t Component_Id = 0;
  std::int32_t Level = 0;
  std::int32_t Enhancement_Id = 0;
  std::int32_t Enhancement_Level = 0;
  std::int32_t Slot_Id = 0;
  std::uint16_t Pixel_X = 0, Pixel_Y = 0;
  std::uint8_t Deck_Level = 0;
  std::uint16_t Empire_Id = 0;
  const TVehicle_Design* Design = nullptr;
  std::int32_t Damage = 0;
  std::int32_t Structure = 0;
  std::int32_t Space_Taken = 0;
  float Supply_Used = 0;
  float Ordnance_Used = 0;
  TResource_Amounts Cost{};
  std::int32_t Ability_19_Total = 0;
  std::uint8_t Weapon_Type = 0;
  std::unique_ptr<TVehicle_Weap_Properties> Weapon_Properties;  // exactly for a weapon
  std::vector<TCalculated_Ability_Record> Calculated_Abilities;
  std::int32_t Data_Stamp = 0;  // the component data's stamp when computed

  TVehicle_Comp_Rec() = default;
  TVehicle_Comp_Rec(const TVehicle_Comp_Rec& other) { *this = other; }
  // A full copy, owner, design and damage included.
  TVehicle_Comp_Rec& operator=(const TVehicle_Comp_Rec& other);
  // A copy that is undamaged and has no owner or design.
  void Assign(const TVehicle_Comp_Rec& source);
  void Clear() { *this = TVehicle_Comp_Rec(); }

  // Places the component and computes its values; an id outside the
  // component table leaves every value 0.
  void Setup(std::int32_t component_id, std::int32_t level, const TVehicle_Design* design,
             std::uint16_t owner, std::int32_t enhancement_level, std::int32_t enhancement_id,
             const TComp_Placement& placement = {});
  // Clears, places and answers the space the component would take, without
  // computing anything else; 0 for an invalid id.
  std::int32_t Setup_Placement(std::int32_t component_id, std::int32_t level,
                               const TVehicle_Design* design, std::uint16_t owner,
                               std::int32_t enhancement_level, std::int32_t enhancement_id,
                               const TComp_Placement& placement = {});
  // Setup again with the values the record holds.
  void Recompute() {
    Setup(Component_Id, Level, Design, Empire_Id, Enhancement_Level, Enhancement_Id,
          Get_Placement());
  }
  TComp_Placement Get_Placement() const { return {Section, Slot_Id, Pixel_X, Pixel_Y, Deck_Level}; }
  // The record as the component evaluators see it.
  TDesign_Component Get_Placed() const {
    return {Component_Id, Level, Enhancement_Id, Enhancement_Level, Empire_Id, Design};
  }

  void Set_Empire_Id(std::uint16_t empire) { Empire_Id = empire; }
  void Set_Design(const TVehicle_Design* design) { Design = design; }
  void Set_Damage(std::int32_t damage) { Damage = damage; }
  // The component's definition; nullptr for an id outside the table.
  TShip_Component* Get_Definition() const { return Get_Component(Component_Id); }
  bool Is_Weapon() const { return Weapon_Type != 0; }

  // Weapon queries: 0 or false without weapon properties or definition.
  bool Targets_Kind(int kind) const;
  bool Targets_Both_Kinds() const { return Targets_Kind(1) && Targets_Kind(2); }
  void Get_Damage_At_Range(int kind, double range, std::int32_t& minimum,
                           std::int32_t& maximum) const;
  std::int32_t Get_Accuracy_At_Range(std::int32_t range, int kind) const;
  std::int32_t Get_Peak_Damage(int kind) const;
  std::int32_t Get_Max_Range(int kind) const;
  // Empty when the damage type is 0 or past the damage types.
  std::string Get_Damage_Type_Name() const;
  // The weapon data's target text; empty without weapon properties.
  std::string Get_Target_Text() const;
  // The damage range at the range as "minimum-maximum" (thousands shortened,
  // negatives left out), "0" when neither is above 0.
  std::string Get_Damage_Text(double range, int kind, std::int32_t& maximum,
                              std::int32_t& minimum) const;
  std::string Get_Accuracy_Text(std::int32_t range, int kind, std::int32_t& value) const;
  // The fire interval in seconds with two decimals in its sentence; empty
  // without weapon properties.
  std::string Get_Fire_Interval_Text() const;

  // Grouped whole numbers; space and structure with the tonnage unit.
  std::string Get_Space_Text() const;
  std::string Get_Structure_Text() const;
  std::string Get_Supply_Text() const;
  std::string Get_Ordnance_Text() const;
  std::string Get_Weapon_Type_Name() const;
  // The component's picture and large portrait in a file-name form; empty
  // for an invalid id.
  std::string Get_Picture_File(int form) const;
  std::string Get_Large_Portrait_File(int form) const;
  // The list emptied, then the component's requirement texts and two
  // description lines; returns their count (0, the list untouched, for an
  // invalid id).
  int Get_Requirement_Texts(std::vector<std::string>& list) const;

  // The component's part of an ability query, from the values computed at
  // set-up (nothing for an invalid id or without computed values).
  void Collect_Abilities(const TAbility_Query& query) const;

  void Save_To_Stream(TWriter& writer) const;
  // The design names the owner whose abilities fill values that old files
  // lack. A record whose component data changed since it was saved is set
  // up again.
  void Load_From_Stream(TReader& reader, const TVehicle_Design* design);

 private:
  void m_Place(std::int32_t component_id, std::int32_t level, const TVehicle_Design* design,
               std::uint16_t owner, std::int32_t enhancement_level, std::int32_t enhancement_id,
               const TComp_Placement& placement);
};

// The design's component records, 1-based; a slot may be empty.
class TVehicle_Design_Component_List {
 public:
  TVehicle_Design_Component_List() = default;
  TVehicle_Design_Component_List(const TVehicle_Design_Component_List&) = delete;
  TVehicle_Design_Component_List& operator=(const TVehicle_Design_Component_List&) = delete;

  std::int32_t Count() const { return static_cast<std::int32_t>(m_records.size()); }
  // nullptr outside 1..count or for an empty slot.
  TVehicle_Comp_Rec* Get_Component(std::int32_t index) const {
    return index >= 1 && index <= Count() ? m_records[index - 1].get() : nullptr;
  }
  // Clears, then n empty slots.
  void Set_Count(std::int32_t n);
  // Copies (Assign) of every record; empty slots stay empty.
  void Assign(const TVehicle_Design_Component_List& other);
  void Add_Component_Copy(const TVehicle_Comp_Rec& record);
  void Clear() { m_records.clear(); }
  // Nothing outside 1..count.
  void Delete_Component(std::int32_t index);
  // The last record at the slot and deck, with its index; nullptr and 0
  // when none.
  TVehicle_Comp_Rec* Find_Component(std::int32_t slot_id, std::uint8_t deck_level,
                                    std::int32_t& index) const;
  void Delete_Component_At(std::int32_t slot_id, std::uint8_t deck_level);
  // The first record with the same component, level, enhancement, owner,
  // section and deck.
  TVehicle_Comp_Rec* Find_Matching(const TVehicle_Comp_Rec& record) const;
  // Setup again on every record with its stored values.
  void Recompute_All();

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

  void Save_To_Stream(TWriter& writer) const;
  // A record that fails to read fails the whole list (a stream error).
  void Load_From_Stream(TReader& reader, const TVehicle_Design* design);

 private:
  std::vector<std::unique_ptr<TVehicle_Comp_Rec>> m_records;  // record n at n - 1
};
