#pragma once

// A ship or base built from a vehicle design. What it can do comes from its
// design, the design's components and the abilities at its place, gathered
// through its own holder; it keeps its name, owner, state, shields,
// experience, crew, fleet membership, order queue and the damage of each
// component.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "empire/CargoItemList.h"
#include "empire/ConstructionQueue.h"
#include "galaxy/ShpOrder.h"
#include "galaxy/SpaceObject_ShipBase.h"

class TDamage_Type;
class TGalaxy_Abilities;
class TShip;

// A ship's abilities, for its owner at its place: nothing while it is
// inactive; otherwise its design's vehicle size and own list, the crew level
// its experience reaches in the owner's experience table (while the ship
// byte is set), its own stored list, then its components.
class TShip_Abilities : public TAbilities_Base {
 public:
  explicit TShip_Abilities(TShip& ship) : TAbilities_Base(Ability_Owner::Ship), m_ship(ship) {}
  void Collect_Abilities(const TAbility_Query& query) override;

 private:
  TShip& m_ship;
};

// The components of a ship's design (the ship's own, looked up by the
// caller; nothing without one), each at its level, leaving out those
// damaged beyond the game's ability share of their structure unless the
// query includes damaged components.
class TShip_Component_Abilities : public TAbilities_Base {
 public:
  TShip_Component_Abilities(const TShip& ship, TVehicle_Design* design)
      : TAbilities_Base(Ability_Owner::Ship), m_ship(ship), m_design(design) {}
  void Collect_Abilities(const TAbility_Query& query) override;

 private:
  const TShip& m_ship;
  TVehicle_Design* m_design;
};

// Text n of the ship's string-table section.
std::string Get_Ship_Text(int entry);

// One damage modifier: the percent added to hits of one weapon family,
// named by its number (1-based) in the weapon family names.
struct TShip_Damage_Modifier {
  float Percent = 0;
  std::uint16_t Family = 0;
};

class TShip : public TShipBase {
 public:
  TShip();
  std::uint8_t Get_Kind() const override { return Space_Object_Kind::Ship; }
  std::string Get_Name() const override { return Name; }
  std::string Get_Type_Name() const override { return Name; }
  TAbilities_Base& Get_Abilities() override { return m_abilities; }
  std::uint16_t Get_Owner_Empire() const override { return Owner; }
  std::int32_t Get_Maximum_Structure() const override { return Maximum_Structure; }
  std::int32_t Get_Damage() const override { return Damage; }
  std::int32_t Get_Armor_Damage() const override { return Armour_Damage; }
  std::int32_t Get_Armor_Remaining() const override { return Armour_Structure - Armour_Damage; }
  std::int32_t Get_Armor_Maximum() const override { return Armour_Structure; }
  std::int32_t Get_Design_Id() const override { return Design_Id; }
  std::uint8_t Get_Vehicle_State() const override { return Vehicle_State; }
  TOrders_List* Get_Orders() const override { return m_orders.get(); }
  TCargo_Item_List* Get_Cargo() const override { return m_cargo.get(); }
  TConstruction_Queue* Get_Construction_Queue() const override { return m_queue.get(); }
  std::uint16_t Get_Fleet() const override { return Fleet_Id; }
  std::uint16_t Get_Fleet_Value() const override { return Fleet_Group; }
  std::uint8_t Get_Fleet_Flag() const override { return Fleet_Flag; }
  std::int32_t Get_Warp_Transit_Type() const override { return Warp_Transit_Type; }
  double Get_Experience() const override { return Experience * Experience_Factor; }
  std::uint16_t Get_Crew_Race() const override { return Crew_Race; }
  std::int32_t Get_Crew_Current() const override { return Crew; }
  std::int32_t Get_Crew_Maximum() const override { return Crew_Capacity; }
  bool Is_Flagged() const override { return Flagged != 0; }
  std::unique_ptr<TSpace_Object> New_Instance() const override;
  // The base record, then the ship's: the full record holds everything
  // stored, the changes record the dormant and refit flags, the fleet
  // values, the order queue, the cargo and the construction queue.
  bool Save(TWriter& writer, bool map_only, bool changes_only) const override;
  // False when the stream fails or the orders or the cargo fail to read.
  bool Load(TReader& reader, bool changes_only) override;
  void After_Load() override;
  void Copy_From(const TSpace_Object& source, std::int32_t new_id) override;

  bool Is_Order_Holder() const override { return true; }
  bool Counts_As_Asset() const override { return true; }
  bool Is_Vehicle_Or_Planet() const override { return true; }
  bool Can_Detect() const override { return true; }
  // Able to construct, neither dormant nor inactive.
  bool Has_Active_Construction_Queue() const override;
  bool Gives_Sector_Concealment() const override { return true; }
  bool Is_Base() const override;
  bool Can_Take_Order_A() const override { return true; }
  // Every ship but a base.
  bool Can_Take_Order_B() const override { return !Is_Base(); }
  bool Can_Join_Fleet() const override { return true; }
  bool Can_Leave_Fleet() const override { return true; }
  std::uint8_t Get_Combat_Flag() const override { return Flag_184; }
  std::uint8_t Get_Ship_Byte() const override { return Ship_Byte; }
  std::uint8_t Get_Status_Byte_1() const override { return Flag_176; }
  std::uint8_t Get_Status_Byte_2() const override { return Flag_52; }
  bool Has_Resource_Extraction() const override { return Flag_124 != 0; }
  bool Is_Owned_Asset() const override { return true; }
  bool Is_Ship_Kind() const override { return true; }
  bool Is_Ship_Kind_2() const override { return true; }
  bool Can_Construct() const override { return Queue_Active != 0 && !Is_Inactive(); }
  // The 28 steps that derive every cached value from the design, its
  // components and the abilities at the ship's place.
  void Recalculate_Values() override;
  std::uint8_t Get_Sensor_Level() const override { return Sensor_Level; }
  std::uint16_t Get_Sensor_Range() const override { return Sensor_Range; }
  std::uint8_t Get_Concealment_Level() const override { return Dormant ? Concealment_Level : 1; }
  std::int32_t Get_Sector_Concealment_Level() const override { return Sector_Concealment_Level; }

  bool Can_Go_Dormant() const override;
  bool Is_Dormant() const override { return Dormant != 0; }
  void Go_Dormant() override;
  void Wake_Up() override;
  void Clear_Refit_Done() override { Refit_Done = 0; }
  // Remembers where the ship stood, then moves.
  void Set_Location(std::int32_t system, std::int32_t sector, bool no_log) override;
  void Set_Previous_Location(std::int32_t system, std::int32_t sector) override {
    Previous_System = system;
    Previous_Sector = sector;
  }
  void Get_Previous_Location(std::int32_t& system, std::int32_t& sector) const override {
    system = Previous_System;
    sector = Previous_Sector;
  }
  bool Can_Build_1() const override { return true; }
  bool Can_Build_2() const override { return true; }
  bool Can_Build_4() const override { return true; }
  bool Is_Inactive() const override { return Vehicle_State == Inactive_State; }
  void Set_Inactive(bool inactive) override;
  void Set_Flagged(std::uint8_t value) override { Flagged = value; }
  void Set_Name(const std::string& name) override { Name = name; }
  bool Is_Disabled() const override { return Disabled != 0; }

  // ---- Orders allowed, with the reason when not ----
  bool Check_Order_Allowed_6(std::string& reason) const override;
  // Refits to the design when no refusal holds; else the reason.
  bool Check_Refit(std::int32_t design_id, std::string& reason) override;
  // The tech areas (with the levels) that the ship's intact components and
  // its vehicle size are ahead of the owner's research in, each pair once.
  void Get_Analysable_Technologies(TLongintList& areas, TLongintList& levels) override;
  // Keeps the damage of matching components; new ones start fully damaged
  // and the owner pays the refit cost once.
  void Perform_Refit(std::int32_t design_id) override;

  // ---- Design ----
  // Names the ship after its design and number, sets the owner and puts
  // every component at full damage (under construction).
  void Initialise_New_Ship(std::uint16_t owner, std::int32_t design_id, bool use_number,
                           std::int32_t number, bool fill_supplies, bool fill_ordnance) override;
  // Stores the design id. With reset damage every component starts at its
  // full structure as damage and the movement is cleared.
  void Set_Design(std::int32_t design_id, bool fill_supplies, bool fill_ordnance, bool reset_damage,
                  bool recalculate) override;
  void Set_Owner_Value(std::uint16_t empire) override { Owner = empire; }
  // The fleets concerned are not told of the change yet.
  void Set_Fleet(std::uint16_t fleet, std::uint16_t group, bool notify, bool clear_orders,
                 bool spare) override;
  void Set_Fleet_Flag(std::uint8_t flag) override { Fleet_Flag = flag; }
  void Set_Fleet_Value(std::uint16_t group) override { Fleet_Group = group; }
  void Set_Warp_Transit_Type(std::int32_t value) override { Warp_Transit_Type = value; }
  // The design's vehicle size; nullptr without one.
  TVehicle_Size* Get_Vehicle_Size() const override;
  // The design with the ship's id from the design list; nullptr when none.
  TVehicle_Design* Get_Vehicle_Design() const override;
  void Fill_Order_Texts(TText_List& list) override { m_orders->Fill_Order_Texts(list, Owner); }
  std::int32_t Get_Component_Count() const override;
  // The undamaged weapon components that name a component; the same count
  // twice.
  std::int32_t Get_Component_Count_A() const override;
  std::int32_t Get_Component_Count_B() const override { return Get_Component_Count_A(); }
  TVehicle_Comp_Rec* Get_Component(std::int32_t index) const override {
    return Get_Design_Component(index, Get_Vehicle_Design());
  }
  // The design's record stamped with the ship's damage and owner.
  TVehicle_Comp_Rec* Get_Design_Component(std::int32_t index,
                                          TVehicle_Design* design) const override;
  void Clear_Changed_Flag() override { Changed = 0; }
  void Set_Ship_Byte(std::uint8_t value) override { Ship_Byte = value; }

  // ---- Design values and component queries (SpaceObject_Ship_Queries.cpp);
  // 0, nullptr or empty without a design ----
  // The space the design's hull offers.
  std::int32_t Get_Cargo_Space_Taken() const override;
  // The number of the design's components.
  std::uint16_t Get_Vehicle_Size_Value() const override;
  // 2 for a base, else 1.
  std::uint8_t Get_Combat_Class() const override { return Is_Base() ? 2 : 1; }
  std::uint16_t Get_Crew_Race_Number() const override { return Crew_Race; }
  double Get_Crew_Race_Real() const override { return Crew_Race; }
  // The name and the second text of the design's vehicle size.
  std::string Get_Vehicle_Size_Name() const override;
  std::string Get_Vehicle_Size_Text() const override;
  std::string Get_Design_Name() const override;
  std::string Get_Design_Class_Text() const override;
  // The design's component at the inventory slot and deck level, stamped
  // with the ship's damage and owner.
  TVehicle_Comp_Rec* Get_Component_Detail(std::int32_t key_1, std::int32_t key_2) const override;
  std::int32_t Count_Design_Components(TVehicle_Design* design) const override;
  // Undamaged components whose family text is the text (exactly): whether
  // there is one, and how many.
  bool Get_Design_Text_A(const std::string& family) const override;
  std::int32_t Get_Design_Text_B(const std::string& family) const override;
  // Components whose definition has the ability (damaged ones only when
  // asked), and the index of the n-th of all of them (0 when fewer).
  std::int32_t Count_Components_A(std::uint16_t ability, bool include_damaged) const override;
  std::int32_t Count_Components_B(std::uint16_t ability, std::int32_t n) const override;
  // The undamaged weapons' greatest damage at the range and the total of
  // ability 7; with anything at all, half the shield points on top.
  double Get_Combat_Strength(std::int32_t range) const override;
  // Its design's movement set for space combat at the movement it has with
  // ability 13 (only with the flag); zeros without a vehicle size.
  void Get_Launch_Values(bool flag, std::int32_t value, double& speed, TResource_Reals& reals,
                         std::uint8_t& byte) override;
  // The unit types the ship may launch, by the launch abilities in force at
  // its place: the time per launch and the units per launch group of each.
  // Empty and 0 while inactive or when it launches nothing; else the number
  // of unit types.
  std::int32_t Get_Launch_Capabilities(TCan_Launch_Unit_Type_Array& can_launch,
                                       TTime_Per_Units_Launch_Array& times,
                                       TNum_Units_Per_Launch_Group& group_sizes) override;
  // The AI design type of its design.
  std::string Get_Design_Text_C() const override;
  // The used space of units, facilities and population, and the hold.
  std::string Get_Unit_Space_Text() const override;
  // The descriptions of the abilities in force for the ship at its place,
  // added to the list.
  void Fill_Modifier_And_Ability_Texts(TText_List& list) override;

  // ---- Through the design (SpaceObject_Ship_Design.cpp); nothing without one ----
  // The real value of the design's vehicle size.
  float Get_Radius() const override;
  float Get_Picture_Scale() const override { return Get_Radius(); }
  std::uint16_t Get_Vehicle_Picture_Number() const override { return Get_Picture_Number(); }
  std::uint16_t Get_Picture_Number() const override;
  std::string Get_Picture_File(int form) const override;
  std::string Get_Portrait_File(int form) const override;
  // The names and the levels of the design's components, added to the list.
  void Fill_Component_Texts_A(TText_List& list) override;
  void Fill_Component_Texts_B(TText_List& list) override;
  // The damage of each component naming one, in percent of its structure.
  void Fill_Component_Texts_C(TText_List& list) override;
  // The design's greatest weapon range against target kind 1 or 2.
  double Get_Component_Real(std::int32_t index) const override;
  // The stratagem of the ship's fleet group in the combat mode (the first
  // for true), else the design's own.
  TStratagem* Get_Stratagem_Record(bool flag) override;
  // The name of the stratagem of the first combat mode, or the word for none.
  std::string Get_Stratagem_Name() const override;

  // ---- Damage, shields and repair (SpaceObject_Ship_Damage.cpp) ----
  // Shields, then armour, then the inner components by quarter.
  bool Apply_Damage(const TDamage_Arguments& damage, bool& hit) override;
  void Add_Component_Damage(std::int32_t index, std::int32_t points, bool recalculate) override;
  void Repair_Component(std::int32_t index, std::int32_t points, bool recalculate) override;
  std::int32_t Get_Total_Component_Damage() const override;
  // Repairs components of the family (any when empty) that the owner's
  // research reaches, each for its repair size in points.
  bool Repair_Components(const std::string& family, double& points) override;
  void Repair_All_Components() override;
  void Destroy_Components_A(std::uint16_t ability) override;
  bool Destroy_Components_B(std::uint16_t ability) override;
  void Destroy_Components_C(std::uint8_t weapon_value) override;
  // Repairs the damaged self-repairing components from the points.
  void Repair_With_Points(double& points) override;
  // Kind 1 the end of a turn, kind 2 combat time in milliseconds.
  void Pass_Time(std::uint8_t time_kind, std::int32_t amount) override;
  // Shield points truncated; the setter stores whole points.
  std::int32_t Get_Shield_Points() const override {
    return static_cast<std::int32_t>(Shield_Points);
  }
  void Set_Shield_Points(std::int32_t points) override {
    Shield_Points = static_cast<float>(points);
  }
  std::int32_t Get_Maximum_Shield_Points() const override { return Maximum_Shield_Points; }
  std::int32_t Get_Empire_Value_A() override { return Get_Reach_Ability_Highest(); }
  // The total of abilities 7 (A) and 8 (B) raised by the percentages of
  // abilities 238 and 239 of the ship and of its crew's race.
  float Get_Combat_Value_A() override { return m_combat_value(7, 238); }
  float Get_Combat_Value_B() override { return m_combat_value(8, 239); }
  float Get_Repair_Rate() const override;
  // No inner component (kind 2 or 3) is left with damage below its structure.
  bool Is_Destroyed() const;

  // ---- Supplies, ordnance and crew (SpaceObject_Ship_Stores.cpp) ----
  double Get_Supplies() const override;
  double Get_Supply_Capacity() const override;
  double Get_Ordnance() const override;
  double Get_Ordnance_Capacity() const override;
  // Population, facilities and units share one hold (kinds 0, 1 and 3 give
  // its size); supplies and ordnance have their own stores.
  double Get_Cargo_Capacity_By_Kind(std::uint8_t kind) const override;
  double Get_Cargo_Used_By_Kind(std::uint8_t kind) const override;
  double Get_Cargo_Free_By_Kind(std::uint8_t kind) const override;
  void Clear_New_State() override;
  // The arrival work: resupply, colony conditions, crew.
  void Update_At_Location() override;
  using TShipBase::Transfer_Supplies;
  // Takes supplies and ordnance from the object, up to the free space.
  void Transfer_Supplies(std::int32_t object_id);
  void Fill_Supplies() override;
  void Fill_Ordnance() override;
  double Get_Transferable_Supplies() const override;
  double Get_Transferable_Ordnance() const override;
  double Get_Supply_Generation() const override;
  double Get_Ordnance_Generation() const override;
  void Use_Supplies() override;
  void Use_Supplies_For_Movement(std::uint8_t kind) override;
  bool Is_Low_On_Supplies() const override;
  bool Has_No_Supplies() const override { return !Is_Inactive() && Get_Supplies() == 0; }
  double Get_Supply_Use() const override { return Engine_Supply_Use; }
  // Adds up to the capacity; with recalculate, recalculates when the
  // supplies cross zero.
  void Add_Supplies(bool recalculate, std::uint8_t byte, double amount) override;
  void Add_Ordnance(bool recalculate, std::uint8_t byte, double amount) override;
  double Get_Supply_Use_By_Kind(std::uint16_t ability) const override;
  std::string Get_Supplies_Text() const override;
  std::string Get_Ordnance_Text() const override;
  void Set_Crew_Race(std::uint16_t race) override;
  void Use_Crew(std::int32_t amount) override;
  void Set_Crew_Values(std::uint16_t race, std::int32_t current) override;
  std::string Get_Crew_Text() const override;
  // Experience for an event of the owner's experience table; a tenth of it
  // goes to the ship's fleet when asked.
  void Gain_Experience(std::int32_t event_kind, bool to_fleet, double amount) override;
  void Add_Experience(double amount) override;
  std::int32_t Get_Resource_Store_1() const override { return Resource_Values[0]; }
  std::int32_t Get_Resource_Store_2() const override { return Resource_Values[1]; }
  std::int32_t Get_Resource_Store_3() const override { return Resource_Values[2]; }
  void Get_Design_Cost(TResource_Amounts& amounts) override;

  // The damage points of a component by its index in the design (1..count);
  // 0 outside, and the setter ignores an index outside.
  std::int32_t Get_Component_Damage(std::int32_t index) const;
  void Set_Component_Damage(std::int32_t index, std::int32_t damage);
  // Entries of the damage array.
  std::int32_t Get_Damage_Count() const {
    return static_cast<std::int32_t>(m_component_damage.size());
  }
  const std::vector<TShip_Damage_Modifier>& Get_Damage_Modifiers() const { return m_modifiers; }

  static constexpr std::uint8_t Active_State = 0, New_State = 1, Inactive_State = 2;

  std::string Name;
  std::int32_t Design_Id = 0;  // 0 none; stored in 16 bits
  TObject_Owner_Number Owner;
  float Shield_Points = 0;
  std::uint8_t Vehicle_State = New_State;
  double Experience = 0;
  std::uint8_t Dormant = 0;
  std::uint8_t Refit_Done = 0;  // refitted this turn
  std::uint16_t Fleet_Id = 0;   // 0 none
  std::uint16_t Fleet_Group = 0;
  std::uint8_t Fleet_Flag = 0;  // 1 while in a fleet
  std::int32_t Warp_Transit_Type = 0;
  std::uint16_t Crew_Race = 0;  // 0 none
  std::int32_t Crew = 0;
  std::int32_t Crew_Capacity = 0;  // derived by the recalculation, and stored
  std::int32_t Life_Support = 0;   // derived by the recalculation, and stored
  std::uint8_t Flagged = 0;
  std::uint8_t Ship_Byte = 1;
  float Repair_Carry = 0;  // repair points earned and not yet spent
  std::uint8_t Queue_Active = 0;
  std::int32_t Previous_System = 0, Previous_Sector = 0;

  // ---- Derived by the recalculation ----
  std::int32_t Maximum_Shield_Points = 0;
  float Shield_Catch_Rate = 0;
  float Shield_Regeneration = 0;  // points per second of combat
  float Repair_Rate = 0;          // points per second of combat
  std::uint8_t Sensor_Level = 0, Concealment_Level = 0;
  std::uint16_t Sensor_Range = 0;
  std::int32_t Sector_Concealment_Level = 0;
  std::int32_t Maximum_Structure = 0, Damage = 0, Armour_Structure = 0, Armour_Damage = 0;
  std::uint16_t Shield_Level = 0;
  std::array<std::int32_t, 3> Resource_Values{};
  std::uint8_t Supplies_Others = 0, Ordnance_Others = 0;
  std::uint8_t Flag_184 = 0, Flag_176 = 0, Flag_52 = 0, Flag_124 = 0, Can_Construct_Flag = 0;
  float Experience_Factor = 1.0f;
  float Engine_Supply_Use = 0;  // supplies per move
  std::uint8_t Disabled = 0;

 private:
  int m_text_section() const override;
  int m_analysis_entry() const override;
  // Ability 157 raises the yard rates; an inactive ship reports them as
  // they are.
  float m_production_percent(TGalaxy_Abilities& query) const override;
  bool m_inactive_keeps_rates() const override { return true; }
  void m_save_full_values(TWriter& writer) const;
  void m_load_full_values(TReader& reader);
  void m_load_damage(TReader& reader);
  // Creates or empties the construction queue as the ship can construct.
  void m_apply_queue_rule();
  // Damage, armour structure and armour damage from the damage array.
  void m_sum_damage();
  // Recalculation steps on the ability query pointed at the ship.
  void m_recalculate_with(TGalaxy_Abilities& query, const TVehicle_Size& size, double supplies);
  void m_recalculate_modifiers(TGalaxy_Abilities& query);
  void m_recalculate_levels(TGalaxy_Abilities& query);
  float m_engine_supply_use() const;
  float m_combat_value(std::uint16_t value_ability, std::uint16_t percent_ability);
  // What is left after the inner components of the class take the hit.
  double m_distribute_damage(std::uint8_t section, std::uint8_t quarter, const TDamage_Type& type,
                             double remaining);
  // The layers of a hit that is no effect: shields, armour, inner
  // components, crew.
  void m_damage_layers(const TDamage_Type& type, std::uint8_t quarter, double& remaining,
                       bool& hit);
  bool m_modifier_matches(const TShip_Damage_Modifier& modifier, const std::string& family) const;
  // Recalculates and refills the crew once nothing is damaged.
  void m_after_repair();
  // Shields and armour of Apply_Damage; the hit flag is set by each.
  double m_damage_shields(const TDamage_Type& type, double remaining, bool& hit);
  double m_damage_armour(const TDamage_Type& type, double remaining, bool& hit);
  // Events, experience and statistics after a hit that was not quiet.
  void m_report_hit(const TDamage_Arguments& damage, double amount, bool destroyed, bool hit);
  // Sets the first component that the test picks to full damage.
  template <typename F>
  void m_destroy_components(F picks);
  // Refusals of the refit to the design: the reason, or empty.
  std::string m_refit_refusal(std::int32_t design_id) const;
  // The total of a storage ability (0 without the system list), and a
  // generation rate raised by its bonus (0 while inactive or dormant).
  double m_capacity(std::uint16_t storage) const;
  double m_generation(std::uint16_t rate, std::uint16_t bonus) const;
  // Crew from a planet of the owner in the sector.
  void m_take_crew_from(const TSpace_Object& planet);
  // The owner empire when it exists.
  TEmpire* m_owner() const { return Get_Owner_Empire_Object(); }

  std::vector<std::int32_t> m_component_damage;  // component n at n - 1
  std::vector<TShip_Damage_Modifier> m_modifiers;
  std::unique_ptr<TOrders_List> m_orders = std::make_unique<TOrders_List>();
  std::unique_ptr<TCargo_Item_List> m_cargo;
  std::unique_ptr<TConstruction_Queue> m_queue;  // created on demand
  TShip_Abilities m_abilities;
  bool m_recalculating = false;
};
