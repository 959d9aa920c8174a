#pragma once

// The payload of a unit carried as cargo: its design, the damage of each
// of the design's components, its shields and stores, the values derived
// from its abilities, and how it takes damage and is repaired.

#include <cstdint>
#include <string>
#include <vector>

class TCargo_Item;
class TDamage_Type;
class TGalaxy_Abilities;
class TReader;
class TVehicle_Comp_Rec;
class TVehicle_Design;
class TVehicle_Size;
class TWriter;
struct TCargo_Hit;

// The launch mark of a unit that is not being launched.
inline constexpr std::uint16_t No_Launch_Mark = 999;
// The most a unit's own store holds.
inline constexpr std::int32_t Unit_Store_Maximum = 65000;

// What a hit reads of one component of the unit's design.
struct TCargo_Unit_Component {
  std::int32_t Index = 0;         // design index, 1-based
  std::int32_t Component_Id = 0;  // 0 an empty slot
  std::int32_t Level = 0;
  std::uint8_t Section = 0;  // 1 armour, 2 and 3 inner sections
  std::int32_t Pixel_X = 0, Pixel_Y = 0;
  std::int32_t Structure = 0;
  std::int32_t Ability_19 = 0;      // points a hit loses before it damages the component
  std::int32_t Armor_Key = 0;       // key into the damage type's armour table
  std::int32_t Repair_Ability = 0;  // above 0: repairs itself from the repair pool
  std::int32_t Space = 0;
  bool Has_Data = false;  // the component's record exists in the component data
  std::string Group;      // the component data's repair group
};

class TCargo_Item_Unit {
 public:
  explicit TCargo_Item_Unit(TCargo_Item* item) : Item(item) {}

  // Copies every field but the item.
  void Assign(const TCargo_Item_Unit& source);
  void Setup(std::uint16_t empire, std::int32_t vehicle_type, std::int32_t design_id,
             bool fill_stores);
  void Set_Empire(std::uint16_t empire);
  void After_Load() { Recalculate(); }
  void Recalculate();
  void Save(TWriter& writer) const;
  void Load(TReader& reader);

  // ---- Design access ----
  TVehicle_Design* Get_Design() const;
  TVehicle_Size* Get_Vehicle_Size() const;
  std::int32_t Get_Component_Count() const;
  // The design's record stamped with this unit's damage and empire;
  // nullptr without design or outside 1..count (which synchronises).
  TVehicle_Comp_Rec* Get_Component(std::int32_t index);
  // The design's record at the slot and deck, stamped like Get_Component.
  TVehicle_Comp_Rec* Find_Component(std::int32_t slot_id, std::uint8_t deck_level,
                                    std::int32_t& index);
  // Points the galaxy's ability questions at this unit at its carrier's
  // place (system and location 0 without a carrier); nullptr without a galaxy.
  TGalaxy_Abilities* Ask_Abilities() const;
  TGalaxy_Abilities* Ask_Abilities_At(std::int32_t system, std::int32_t location) const;
  // Resizes the damage array to the design's count, all entries 0.
  void Synchronise_Damage();
  std::int32_t Get_Component_Damage(std::int32_t index) const;
  void Add_Component_Damage(std::int32_t index, std::int32_t amount, bool recalculate);
  void Repair_Component(std::int32_t index, std::int32_t amount, bool recalculate);
  // The components as a hit reads them, in design order.
  std::vector<TCargo_Unit_Component> Get_Hit_Components() const;
  std::int32_t Get_Armor_Structure() const;
  std::int32_t Get_Armor_Left() const;

  // ---- Stores ----
  std::int32_t Get_Max_Supplies() const;
  std::int32_t Get_Max_Ordnance() const;
  // Truncated and kept within 0..65,000.
  void Set_Supplies(double value);
  void Set_Ordnance(double value);
  void Refill_Supplies() { Set_Supplies(Get_Max_Supplies()); }
  void Refill_Ordnance() { Set_Ordnance(Get_Max_Ordnance()); }
  // Tops the store up from the amount and answers what is left of it.
  double Take_Supplies(double amount);
  double Take_Ordnance(double amount);

  // ---- Combat and repair (CargoItem_Unit_Damage.cpp) ----
  // True when the unit is destroyed.
  bool Apply_Damage(TCargo_Hit& hit);
  // The hit on the given components (as Get_Hit_Components gives them) for
  // a design of the vehicle type; the events are left to Apply_Damage.
  bool Apply_Damage_To(TCargo_Hit& hit, const TDamage_Type& type,
                       const std::vector<TCargo_Unit_Component>& components,
                       std::uint8_t vehicle_type);
  // Sweeps the section's components in the order mode; answers what is left.
  float Distribute_Damage(int order_mode, std::uint8_t section, float damage,
                          const TDamage_Type& type,
                          const std::vector<TCargo_Unit_Component>& components);
  void Time_Step(int mode, double elapsed_ms);
  void Repair(std::uint16_t empire, double& points);

  TCargo_Item* Item = nullptr;
  std::uint16_t Empire_Id = 0;
  std::int32_t Vehicle_Type = 0;
  std::int32_t Design_Id = 0;
  std::int32_t Damage_Total = 0;
  std::int32_t Max_Structure = 0;
  std::uint16_t Shield_Level = 0;
  float Shields = 0;
  std::int32_t Max_Shields = 0;
  float Shield_Gain = 0;
  float Shield_Regeneration = 0;  // per 1,000 ms
  float Repair_Rate = 0;          // per 1,000 ms
  float Repair_Pool = 0;
  std::int32_t Ability_15_Total = 0, Ability_14_Total = 0, Ability_12_Total = 0;
  std::vector<std::int32_t> Component_Damage;  // component n at n - 1
  std::uint16_t Supplies = 0;
  std::uint16_t Ordnance = 0;
  std::uint16_t Launch_Mark = No_Launch_Mark;

 private:
  bool m_components_destroyed(const std::vector<TCargo_Unit_Component>& components) const;
  void m_spend_repair_pool(const std::vector<TCargo_Unit_Component>& components);
  bool m_repair_group(std::uint16_t empire, const std::string& group, double& points);
  void m_sum_damage();
};
