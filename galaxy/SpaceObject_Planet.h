#pragma once

// A planet: what generation gave it (stellar-object type, name, resource
// values, conditions, physical values), the colony record while it is
// colonised, a second stored list of abilities, cached capacities and the
// owner each player last saw there. Most of what a colonised planet does is
// its colony's.

#include <cstdint>
#include <memory>
#include <string>

#include "core/Lists_WordList.h"
#include "galaxy/SpaceObj.h"

class TDamage_Type;
class TGalaxy_Abilities;
class TPlanet_Owner;
class TPlanet_Size;
class TStellar_Object_Type;
struct TStellar_Object_Type_Planet_Details;

// The range of a planet's living conditions.
inline constexpr float Planet_Conditions_Maximum = 1.5f;
// Adding to or scaling the conditions never takes them below this.
inline constexpr float Planet_Conditions_Added_Floor = 0.1f;

class TPlanet : public TSpace_Object {
 public:
  TPlanet();
  ~TPlanet() override;

  // ---- Identity, record and copy ----
  std::uint8_t Get_Kind() const override { return Space_Object_Kind::Planet; }
  std::string Get_Name() const override { return Name; }
  std::string Get_Type_Name() const override;
  std::unique_ptr<TSpace_Object> New_Instance() const override;
  void Copy_From(const TSpace_Object& source, std::int32_t new_id) override;
  // map_only leaves the colony out. Item 9 and the remembered owners are
  // read only from files that carry them.
  bool Save(TWriter& writer, bool map_only, bool changes_only) const override;
  bool Load(TReader& reader, bool changes_only) override;
  void After_Load() override { Recalculate_Values(); }

  // ---- Colony forwards ----
  std::uint16_t Get_Owner_Empire() const override;
  TAbilities_Base& Get_Abilities() override;
  std::int32_t Get_Empire_Value_A() override { return Get_Reach_Ability_Highest(); }
  TCargo_Item_List* Get_Cargo() const override;
  TOrders_List* Get_Orders() const override;
  TConstruction_Queue* Get_Construction_Queue() const override;
  void Fill_Order_Texts(TText_List& list) override;
  TPlanet_Owner* Get_Planet_Owner() const override { return m_colony.get(); }
  bool Is_Flagged() const override;
  void Set_Flagged(std::uint8_t value) override;
  std::uint8_t Get_Sensor_Level() const override;
  std::uint16_t Get_Sensor_Range() const override;
  std::uint8_t Get_Concealment_Level() const override;
  void Get_Five_Totals(bool with_extraction, TFive_Reals& totals) override;
  bool Can_Go_Dormant() const override;
  bool Is_Dormant() const override;
  void Go_Dormant() override;
  void Wake_Up() override;
  void Get_Resource_Production(TResource_Amounts& amounts) override;
  void Set_Owner_Value(std::uint16_t empire) override;
  std::int32_t Get_Shield_Points() const override;
  void Set_Shield_Points(std::int32_t points) override;
  std::int32_t Get_Maximum_Shield_Points() const override;
  float Get_Shield_Regeneration() const override;
  void Fill_Modifier_Texts(TText_List& list) override;
  void Fill_Mood_Texts(TText_List& list) override;
  void Fill_Growth_Texts(TText_List& list) override;
  void Fill_Damage_Lines(TText_List& list) override;
  // The timed abilities of both lists run down, then the colony's shields.
  void Pass_Time(std::uint8_t time_kind, std::int32_t amount) override;

  // ---- Constant and kind answers ----
  std::uint8_t Get_Combat_Class() const override { return 3; }
  bool Is_Order_Holder() const override { return true; }
  bool Counts_As_Asset() const override { return true; }
  bool Is_Vehicle_Or_Planet() const override { return true; }
  bool Is_Stellar_Kind() const override { return true; }
  bool Gives_Sector_Concealment() const override { return true; }
  bool Can_Build_2() const override { return true; }
  bool Can_Build_3() const override { return true; }
  bool Can_Build_4() const override { return true; }
  bool Can_Be_Mined() const override { return !Is_Colonized(); }
  bool Can_Detect() const override { return Is_Colonized(); }
  std::uint8_t Get_Combat_Flag() const override { return Is_Colonized() ? 1 : 0; }
  bool Is_Colonized() const override { return m_colony != nullptr; }
  bool Is_Owned_Asset() const override { return Is_Colonized(); }
  bool Can_Construct() const override { return Is_Colonized(); }
  bool Is_Habitable_Type() const override;
  bool Is_Drawn_As_Area() const override;
  bool Has_Active_Construction_Queue() const override;
  bool Can_Build_1() const override { return Has_Active_Construction_Queue(); }
  std::uint8_t Get_Status_Byte_1() const override;
  std::uint8_t Get_Status_Byte_2() const override { return Supply_Ability_Flag ? 1 : 0; }
  bool Has_Movement_Credit(std::uint8_t flag) override;
  void Set_Name(const std::string& name) override { Name = name; }
  void Clear_Changed_Flag() override { Changed = 0; }

  // ---- Type values ----
  std::uint8_t Get_Physical_Size() const override;
  std::int32_t Get_Resource_Value(int resource) const override;
  float Get_Conditions() const override { return Conditions; }
  std::uint8_t Get_Type_Atmosphere() const override;
  std::uint8_t Get_Physical_Type() const override;
  std::uint8_t Get_Planet_Size() const override;
  float Get_Radius() const override;
  std::uint16_t Get_Picture_Number() const override;
  float Get_Picture_Scale() const override;
  std::string Get_Picture_File(int form) const override;
  std::string Get_Portrait_File(int form) const override;
  std::string Get_Planet_Picture_File_2() const override;
  std::string Get_Planet_Picture_File_3() const override;
  std::int32_t Get_Sector_Concealment_Level() const override { return Concealment_Level; }
  double Get_Supply_Capacity() const override { return Supply_Storage; }
  double Get_Ordnance_Capacity() const override { return Ordnance_Storage; }
  std::string Get_Vehicle_Size_Name() const override;
  std::string Get_Vehicle_Size_Text() const override { return Get_Vehicle_Size_Name(); }
  std::string Get_Supplies_Text() const override;
  std::string Get_Ordnance_Text() const override { return Get_Supplies_Text(); }
  std::string Get_Planet_Text_1() const override;
  std::string Get_Physical_Value_1_Text() const override;
  std::string Get_Physical_Value_2_Text() const override;
  std::string Get_Physical_Value_3_Text() const override;
  double Get_Physical_Value_1() const override { return Physical_Value_1; }
  std::int32_t Get_Physical_Value_2() const override { return Physical_Value_2; }
  std::int32_t Get_Physical_Value_3() const override { return Physical_Value_3; }
  std::uint8_t Get_Atmosphere() const override { return Get_Type_Atmosphere(); }
  std::string Get_Atmosphere_Name() const override;
  std::string Get_Planet_Physical_Type_Name() const override;
  std::string Get_Planet_Size_Name() const override;
  std::uint16_t Get_Stellar_Type() const override { return Stellar_Type; }
  void Set_Stellar_Type(std::uint16_t type) override { Stellar_Type = type; }
  void Set_Planet_Values(std::uint16_t type, const std::string& name, std::int32_t resource_1,
                         std::int32_t resource_2, std::int32_t resource_3, float conditions,
                         double physical_1, std::int32_t physical_2,
                         std::int32_t physical_3) override;
  double Get_Planet_Total() const override;

  // ---- Stores, armour and empire values (the stores file) ----
  double Get_Supplies() const override;
  double Get_Ordnance() const override;
  double Get_Transferable_Supplies() const override { return Get_Supplies(); }
  double Get_Transferable_Ordnance() const override { return Get_Ordnance(); }
  double Get_Supply_Generation() const override;
  double Get_Ordnance_Generation() const override;
  // The colony's units fill their own stores, then the planet's storage is
  // filled.
  void Fill_Supplies() override;
  void Fill_Ordnance() override;
  // The turn's generation; flag 1 recalculates after it.
  void Refill_Supplies(std::uint8_t flag, std::uint8_t kind) override;
  void Refill_Ordnance(std::uint8_t flag, std::uint8_t kind) override;
  void Add_Supplies(bool recalculate, std::uint8_t byte, double amount) override;
  void Add_Ordnance(bool recalculate, std::uint8_t byte, double amount) override;
  std::uint16_t Get_Armor_Level() const override;
  bool Get_Empire_Value_B(std::uint16_t player) const override;
  bool Get_Empire_Value_C() const override;
  bool Get_Colony_Value_B() const override;
  // The colony's facilities' upkeep under the maintenance modifiers of the
  // planet's place; zero without a colony.
  void Get_Maintenance_Cost(TResource_Amounts& amounts) override;
  // The colony's units' weapons at the range with half the shields when
  // they have any; at range 2 also a hundredth of the population.
  double Get_Combat_Strength(std::int32_t range) const override;

  // ---- Text lists (the texts file) ----
  void Fill_Cargo_Texts(TText_List& list) override;
  // The race of each population group.
  void Fill_Cargo_Texts_A(TText_List& list) override;
  // The amount of each population group.
  void Fill_Cargo_Texts_B(TText_List& list) override;
  void Fill_Colony_Texts(TText_List& list) override;
  void Fill_Modifier_And_Ability_Texts(TText_List& list) override;
  // The plague, then the planet's own abilities for the owner.
  void Fill_Planet_Ability_Texts(TText_List& list) override;

  // ---- Capacities (the quantities file) ----
  void Recalculate_Values() override;
  bool Is_Domed() const override;
  double Get_Cargo_Capacity_By_Kind(std::uint8_t kind) const override;
  double Get_Cargo_Used_By_Kind(std::uint8_t kind) const override;
  double Get_Cargo_Free_By_Kind(std::uint8_t kind) const override;
  std::int32_t Get_Maximum_Population() const override;
  std::int32_t Get_Population() const override;
  std::string Get_Population_Text() const override;
  std::string Get_Population_Capacity_Text() const override;
  std::string Get_Unit_Space_Text() const override;
  std::string Get_Facility_Space_Text() const override;
  // Current and full structure of the colony's facilities (units).
  std::string Get_Facility_Count_Text() const override;
  std::string Get_Unit_Count_Text() const override;
  std::int32_t Get_Resource_Store_1() const override;
  std::int32_t Get_Resource_Store_2() const override;
  std::int32_t Get_Resource_Store_3() const override;

  // ---- Conditions and resources ----
  // Stores the value within 0..1.5; a notified rise above 1.5 is logged
  // for the owner.
  void Set_Conditions(bool notify, float value) override;
  // Conditions + amount, at least 0.1, through Set_Conditions.
  void Add_Conditions(bool notify, float amount) override;
  void Scale_Conditions(std::int32_t percent, bool notify) override;
  std::string Get_Conditions_Text(bool short_form) const override;
  std::uint32_t Get_Display_Colour() const override;
  // Band 1 (below 0.3) .. 6 (1.5 and above).
  int Get_Conditions_Band() const;
  std::int32_t Get_Conditions_Growth_Modifier() const override;
  std::int32_t Get_Conditions_Migration_Modifier() const override;
  float Get_Conditions_Loyalty_Modifier() const override;
  void Set_Resource_Value(int resource, std::int32_t value) override {
    Set_Resource_Value(resource, value, false);
  }
  // Clamped to the resource mode's range; logged once all three reach the
  // maximum, when notified.
  void Set_Resource_Value(int resource, std::int32_t value, bool notify);
  void Scale_Resource_Values(std::int32_t percent, bool notify) override;
  void Add_Resource_Value(int resource, bool notify, std::int32_t amount) override;
  void Deplete_Resources(bool notify) override;
  std::string Get_Resource_Value_Text(int resource) const override;
  void Update_Planet_Per_Turn() override;

  // ---- Damage (the damage file) ----
  // The colony cargo's totals; 0 without a colony.
  std::int32_t Get_Maximum_Structure() const override;
  std::int32_t Get_Damage() const override;
  // The damage type's effects, or the hit through the colony's shields into
  // its cargo; a ground force left alone on the planet takes it. True when
  // the colony is lost or there was none.
  bool Apply_Damage(const TDamage_Arguments& damage, bool& hit) override;
  // The hit on the one carried unit the combat piece stands for; true when
  // that unit is destroyed (and removed).
  bool Damage_Cargo(TCombat_Draw_Object* payload, const TDamage_Arguments& damage,
                    bool& hit) override;
  // The owner's stratagem of its third (first true) or fourth strategy.
  TStratagem* Get_Stratagem_Record(bool first) override;
  std::string Get_Stratagem_Name() const override;

  // ---- Plague and capture ----
  void Apply_Plague() override;
  void Remove_Colony_If_Empty() override;
  void Transfer_Colony(std::uint16_t new_owner, bool log) override;

  // ---- Colony life cycle ----
  // Installs a copy of the record (the caller keeps its own).
  void Set_Colony(const TPlanet_Owner& colony) override;
  void Remove_Colony() override;
  // Without a colony a temporary record of the empire is installed; empire
  // 0 removes the colony.
  void Change_Owner(std::uint16_t empire) override;
  // Makes the planet a colony of the empire (replacing any colony record).
  TPlanet_Owner& Colonize(std::uint16_t empire);
  // The components of the weapon platforms in the colony's cargo, stamped
  // with the planet's owner; 0 and nullptr without a colony.
  std::int32_t Get_Component_Count() const override;
  TVehicle_Comp_Rec* Get_Component(std::int32_t index) const override;
  std::int32_t Get_Launch_Capabilities(TCan_Launch_Unit_Type_Array& can_launch,
                                       TTime_Per_Units_Launch_Array& times,
                                       TNum_Units_Per_Launch_Group& group_sizes) override;

  // ---- Remembered owners ----
  void Set_Remembered_Owner(std::uint16_t player, std::uint16_t owner);
  std::uint16_t Get_Remembered_Owner(std::uint16_t player) const;
  std::int32_t Get_Remembered_Count() const;
  // Pair index (1-based); both 0 outside.
  void Get_Remembered_Entry(std::int32_t index, std::uint16_t& player, std::uint16_t& owner) const;

  TAbilities_Inherent& Get_Second_Abilities() { return m_second_abilities; }
  const TStellar_Object_Type* Get_Type() const;
  const TStellar_Object_Type_Planet_Details* Get_Planet_Details() const;
  // The size record of the planet's details; nullptr without one.
  const TPlanet_Size* Get_Size() const;

  std::uint16_t Stellar_Type = 0;
  std::string Name;
  std::int32_t Resource_Values[3] = {0, 0, 0};
  float Conditions = 1.0f;
  float Physical_Value_1 = 0;
  std::int32_t Physical_Value_2 = 0;
  std::uint16_t Physical_Value_3 = 0;
  bool Supply_Ability_Flag = false;
  float Supply_Storage = 0;
  float Ordnance_Storage = 0;
  std::int32_t Concealment_Level = 0;

 private:
  // The size value of the normal or the domed form (population 1, the four
  // others 2..5).
  double m_size_value(int value) const;
  // The galaxy's questions about the owner with the planet as source;
  // nullptr without a system list.
  TGalaxy_Abilities* m_owner_galaxy() const;
  double m_owner_total(std::uint16_t type) const;
  std::string m_structure_text(std::uint8_t kind) const;
  std::int32_t m_owner_key_sum(std::uint16_t type) const;
  void m_save_remembered(TWriter& writer) const;
  void m_load_remembered(TReader& reader);
  void m_log_resources_full();
  void m_damage_colony(const TDamage_Type& type, const TDamage_Arguments& damage, bool& hit);
  // Every change of the colony record changes the owner the planet answers.
  void m_set_colony(std::unique_ptr<TPlanet_Owner> colony);

  TAbilities_Inherent m_second_abilities{Ability_Owner::Space_Object};
  std::unique_ptr<TPlanet_Owner> m_colony;
  std::unique_ptr<TWordList> m_seen_by_players;
  std::unique_ptr<TWordList> m_seen_owners;
};
