#pragma once

// One vehicle design (ship, base or unit) of an empire: a vehicle size at a
// level plus the components placed on it, the values derived from them, its
// validity and upgrade rules, its statistics and its saved records.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Global.h"
#include "empire/VehicleDesign_Component.h"
#include "empire/VehicleDesign_Owner_Number.h"
#include "rules/Abilities_Inherent.h"

class TVehicle_Design;
class TVehicle_Size;
class TEmpire;
class TStratagem;
class TGalaxy_Abilities;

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

// Counters of what happened to the vehicles of one design; the first three
// are mirrored into the owner's statistics by vehicle size.
class TVehicle_Design_Statistics {
 public:
  explicit TVehicle_Design_Statistics(const TVehicle_Design* design) : m_design(design) {}

  std::int32_t Built = 0;
  std::int32_t Destroyed = 0;
  std::int32_t Lost_Otherwise = 0;
  std::int32_t Structure_Destroyed = 0;

  void Reset() { Built = Destroyed = Lost_Otherwise = Structure_Destroyed = 0; }
  // The four counters; the design stays.
  void Assign(const TVehicle_Design_Statistics& source);
  void Add_Built(std::int32_t n);
  void Add_Destroyed(std::int32_t n);
  void Add_Lost_Otherwise(std::int32_t n);
  void Add_Structure_Destroyed(std::int32_t amount) { Structure_Destroyed += amount; }
  std::int32_t Get_In_Service() const { return Built - Destroyed - Lost_Otherwise; }
  const TVehicle_Design* Get_Design() const { return m_design; }

  void Save_To_Stream(TWriter& writer) const;
  void Load_From_Stream(TReader& reader);

 private:
  // Kind 1 built, 2 destroyed, 3 lost otherwise.
  void m_Record_In_Empire(int kind, std::int32_t n) const;

  const TVehicle_Design* m_design;
};

// The values of a design that windows and reports show as grouped numbers.
enum class TDesign_Value {
  Tonnage_Space,
  Space_Used,
  Tonnage_Structure,
  Ability_167,
  Space_Movement,
  Ground_Movement,
  Ability_145,
  Ability_174,
  Ability_81,
  Ability_46,
};

// How Assign copies: everything, or keeping the receiver's inherent
// abilities, statistics and seen turns (a player's change of its own design).
enum class TDesign_Assign_Mode { All, Keep_Own_Records };

class TVehicle_Design {
 public:
  static constexpr int Empire_Slots = 24;
  static constexpr std::uint16_t Movement_Limit = 65000;

  TVehicle_Design();
  TVehicle_Design(const TVehicle_Design&) = delete;
  TVehicle_Design& operator=(const TVehicle_Design&) = delete;

  std::int32_t Id = 0;             // stored in 16 bits
  TDesign_Owner_Number Empire_Id;  // owner empire, stored in 8 bits
  std::string General_Type;
  std::string Design_Class_Name;
  std::uint16_t Vehicle_Size_Id = 0;  // 0 none
  std::uint16_t Vehicle_Size_Level = 0;
  std::string Name;
  std::int32_t Date_Created = 0;  // tenths of a year
  bool Obsolete = false;
  bool Has_Been_Used = false;
  std::uint16_t Space_Movement = 0;
  std::uint16_t Ground_Movement = 0;
  std::int32_t Total_Tonnage_Space = 0;  // space the size offers at its level
  std::int32_t Total_Tonnage_Structure = 0;
  std::int32_t Ability_145_Total = 0;
  std::int32_t Section_1_Structure = 0;
  float Ability_174_Total = 0;
  float Ability_81_Total = 0;
  std::int32_t Ability_46_Total = 0;
  TResource_Amounts Cost{};
  std::uint16_t Stratagem_Id = 1;
  // The date each empire 1..24 last saw the design (0 never).
  std::array<std::int32_t, Empire_Slots + 1> Seen_Turns{};
  std::string AI_Design_Type;
  bool Is_New = false;
  bool Changed = false;                     // selects the design for the changes-only save
  std::array<float, 2> Max_Weapon_Range{};  // against target kind 1 and 2

  TDesign_Abilities& Get_Abilities() { return m_abilities; }
  TAbilities_Inherent& Get_Inherent_Abilities() { return m_inherent_abilities; }
  const TAbilities_Inherent& Get_Inherent_Abilities() const { return m_inherent_abilities; }
  TVehicle_Design_Statistics& Get_Statistics() { return m_statistics; }
  const TVehicle_Design_Statistics& Get_Statistics() const { return m_statistics; }
  TVehicle_Design_Component_List& Get_Components() { return m_components; }
  const TVehicle_Design_Component_List& Get_Components() const { return m_components; }
  std::int32_t Get_Component_Count() const { return m_components.Count(); }

  // Owner, size, level, seen turns, AI type, components, flags, statistics
  // and class name cleared.
  void Clear();
  // Every field but the id.
  void Assign(const TVehicle_Design& source, TDesign_Assign_Mode mode = TDesign_Assign_Mode::All);

  // Each marks the design changed when the value differs; seen turns of
  // empires outside 1..24 are refused.
  void Set_Obsolete(bool obsolete);
  void Set_Stratagem_Id(std::uint16_t id);
  void Set_Seen_Turn(std::uint16_t empire, std::int32_t turn);
  // Stores the size and its level and recalculates.
  void Set_Vehicle_Size(std::uint16_t size_id, std::uint16_t level);

  // nullptr without a size (id 0 or past the sizes).
  TVehicle_Size* Get_Vehicle_Size() const;
  // The size's type: 1 ship, 2 base, above 7 units; 0 without a size.
  std::uint8_t Get_Vehicle_Type() const;
  bool Is_Unit() const { return Get_Vehicle_Type() > 7; }
  bool Is_Ship_Or_Base() const { return Get_Vehicle_Type() == 1 || Get_Vehicle_Type() == 2; }
  bool Has_Capability(int capability) const;
  // The galaxy ability query pointed at the design; nullptr without a
  // galaxy.
  TGalaxy_Abilities* Point_Ability_Query();
  // The owner; nullptr when it does not exist.
  TEmpire* Get_Owner() const;
  // The owner's stratagem of the design's id; nullptr without owner or id.
  TStratagem* Get_Stratagem() const;
  // Its name; empty without a stratagem.
  std::string Get_Stratagem_Name() const;
  // The creation date with one decimal.
  std::string Get_Date_Created_Text() const;
  // The vehicle size's name; empty without a size.
  std::string Get_Size_Name() const;
  // The size's short text, its vehicle type's name, its hull value and
  // picture number; empty or 0 without a size.
  std::string Get_Size_Text() const;
  std::string Get_Vehicle_Type_Name() const;
  float Get_Size_Factor() const;
  std::uint16_t Get_Picture_Number() const;
  // The hull's portrait and picture in the owner's ship set, in a file-name
  // form; empty without a size or owner.
  std::string Get_Picture_File(int form) const;
  std::string Get_Portrait_File(int form) const;
  // Ability 167 raised by ability 168 as a percentage (when that is not 0).
  float Get_Ability_167_Value();
  std::int32_t Get_Ability_15_Value();
  std::int32_t Get_Ability_14_Value();
  // The size's first and second movement triple for the design's space:
  // base less space times the loss per tonne, never below the minimum.
  float Get_Size_Scaled_Value_1() const;
  float Get_Size_Scaled_Value_2() const;
  // Some weapon's damage type is of restricted use.
  bool Has_Flagged_Damage_Type() const;
  // The space objects of the design, and the highest number that ends
  // their names (the last four characters; 0 when none).
  std::int32_t Count_Built_Objects() const;
  std::int32_t Get_Highest_Object_Number() const;
  // A value of the design as a grouped whole number.
  std::string Get_Value_Text(TDesign_Value value);
  // Sets every component up again with its own placement (after the game
  // data changed).
  void Recompute_Components();
  // The owner's upkeep of one vehicle of the design (units as kind 2 with
  // ability 213, the rest as kind 1 with ability 65); zero without owner.
  TResource_Amounts Get_Maintenance_Cost();

  // The sources every vehicle of the design shares: its vehicle size's list
  // (context value := the size level, restored after), then its own list.
  void Collect_Hull_Abilities(const TAbility_Query& query);
  // The component record at 1..count stamped with the design and its owner;
  // nullptr outside or for an empty slot.
  TVehicle_Comp_Rec* Get_Component(std::int32_t index) {
    TVehicle_Comp_Rec* record = m_components.Get_Component(index);
    if (record) {
      record->Set_Empire_Id(Empire_Id);
      record->Set_Design(this);
    }
    return record;
  }
  // The same for the last record at the slot and deck, with its index.
  TVehicle_Comp_Rec* Find_Component(std::int32_t slot_id, std::uint8_t deck_level,
                                    std::int32_t& index);

  // Sums over the components (empty slots skipped).
  std::int32_t Get_Space_Used() const;
  std::int32_t Sum_Component_Structure() const;
  std::int32_t Sum_Section_1_Structure() const;
  std::int32_t Get_Supply_Usage() const;
  std::int32_t Get_Ordnance_Usage() const;
  std::int32_t Count_Weapons() const;
  // The records whose component is of the group number: their count and
  // the sum of their space.
  void Count_Components_Of_Family(std::int32_t family, std::int32_t& space,
                                  std::int32_t& count) const;
  // The name, or the level as a decimal text, of each valid component.
  void Add_Component_Names(std::vector<std::string>& list) const;
  void Add_Component_Levels(std::vector<std::string>& list) const;
  // For each record of weapon type 4: its damage type and its peak damage
  // against target kind 1 (both lists emptied first).
  void Get_Weapon_Damage_Types(std::vector<std::uint16_t>& types,
                               std::vector<std::int32_t>& peaks) const;
  float Get_Max_Weapon_Range(int kind) const;

  // The derived values from the size, the components and the owner's
  // abilities; nothing without a size.
  void Recalculate();
  void Compute_Max_Weapon_Ranges();

  // One line per problem (texts of section VehicleDesigns); with the name
  // check, a name another design of the list has is one.
  void Get_Problems(std::vector<std::string>& problems, bool check_name);
  std::int32_t Count_Problems(bool check_name);
  // The owner's research reaches the size's and every component's level.
  bool Can_Be_Built() const;
  bool Can_Be_Upgraded() const;
  // Raises every component, enhancement and the size to the owner's levels.
  void Upgrade_To_Current_Levels();
  // What rebuilding a vehicle of this design into the target costs.
  void Get_Refit_Cost(std::int32_t target_id, TResource_Amounts& cost) const;

  // The short form ends after the AI design type; the full form adds seen
  // turns, inherent abilities, statistics and flags.
  void Save_To_Stream(TWriter& writer, bool short_form) const;
  // Stream errors raise; nothing is recalculated but for files older than
  // "1.07".
  void Load_From_Stream(TReader& reader, bool short_form);

 private:
  using THull_File_Getter = void (TVehicle_Size::*)(const std::string&, int, std::string&) const;

  void m_Recalculate_Movement(const TVehicle_Size& size);
  std::string m_Hull_File(THull_File_Getter getter, int form) const;
  // Triple 0 or 1 of the size's first movement set.
  float m_Size_Scaled_Value(int triple) const;

  TDesign_Abilities m_abilities{*this};
  TAbilities_Inherent m_inherent_abilities{Ability_Owner::Vehicle_Design};
  TVehicle_Design_Statistics m_statistics{this};
  TVehicle_Design_Component_List m_components;
};

// The name of an upgrade of a design of that name: a last word that is one
// of the name numerals 1 to 30 gives way to the next numeral (31 after 30);
// otherwise the whole name is kept and numeral 2 follows it.
std::string Upgraded_Design_Name(const std::string& name);

// One more design of the AI design type in a list of types with a parallel
// list of counts: a type the list does not hold is appended with count 1.
void Count_AI_Design_Type(std::vector<std::string>& types, std::vector<std::int32_t>& counts,
                          const std::string& type);
