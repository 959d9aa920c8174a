#pragma once

// A group of launched units standing in space as one object. Its units are
// the unit items of its own cargo list.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "empire/CargoItemList.h"
#include "empire/ConstructionQueue.h"
#include "galaxy/ShpOrder.h"
#include "galaxy/SpaceObject_ShipBase.h"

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
  std::uint8_t Get_Kind() const override { return Space_Object_Kind::Unit_Group; }
  std::string Get_Name() const override { return Name; }
  std::string Get_Type_Name() const override { return Name; }
  TAbilities_Base& Get_Abilities() override { return m_abilities; }
  std::int32_t Get_Empire_Value_A() override { return Get_Reach_Ability_Highest(); }
  std::uint16_t Get_Owner_Empire() const override { return Owner; }
  std::uint8_t Get_Vehicle_State() const override { return Vehicle_State; }
  TOrders_List* Get_Orders() const override { return m_orders.get(); }
  TCargo_Item_List* Get_Cargo() const override { return m_cargo.get(); }
  TConstruction_Queue* Get_Construction_Queue() const override { return m_queue.get(); }
  std::uint16_t Get_Fleet() const override { return Fleet_Id; }
  std::uint16_t Get_Fleet_Value() const override { return Fleet_Group; }
  std::uint8_t Get_Fleet_Flag() const override { return Fleet_Flag; }
  std::int32_t Get_Warp_Transit_Type() const override { return Warp_Transit_Type; }
  double Get_Experience() const override { return Experience; }
  bool Is_Unit_Group_Kind() const override { return true; }
  bool Is_Flagged() const override { return Flagged != 0; }
  std::unique_ptr<TSpace_Object> New_Instance() const override;
  // The full record: the base record and every stored value; the changes
  // record (no base record): the dormant flag, the fleet values, the
  // order queue, the cargo and the construction queue.
  bool Save(TWriter& writer, bool map_only, bool changes_only) const override;
  // False when the stream, the orders, the cargo or the construction queue
  // fail to read.
  bool Load(TReader& reader, bool changes_only) override;
  void After_Load() override;
  void Copy_From(const TSpace_Object& source, std::int32_t new_id) override;

  bool Is_Order_Holder() const override { return true; }
  bool Counts_As_Asset() const override { return true; }
  bool Is_Vehicle_Or_Planet() const override { return true; }
  bool Can_Detect() const override { return true; }
  bool Gives_Sector_Concealment() const override { return true; }
  bool Is_Unit_Group_Asset() const override { return true; }
  bool Can_Join_Fleet() const override { return true; }
  bool Can_Leave_Fleet() const override { return true; }
  bool Is_Owned_Asset() const override { return true; }
  bool Can_Build_1() const override { return true; }
  bool Can_Build_2() const override { return true; }
  bool Can_Build_4() const override { return true; }
  bool Is_Dormant() const override { return Dormant != 0; }
  bool Is_Inactive() const override { return Vehicle_State == 2; }
  void Set_Flagged(std::uint8_t value) override { Flagged = value; }
  void Set_Name(const std::string& name) override { Name = name; }
  void Set_Owner_Value(std::uint16_t empire) override { Owner = empire; }
  // The owner and unit type of a new group, named after the type and the
  // owner's next group number for it.
  void Set_Unit_Values(std::uint16_t owner, std::uint16_t unit_type) override;
  void Set_Previous_Location(std::int32_t system, std::int32_t sector) override {
    Previous_System = system;
    Previous_Sector = sector;
  }
  void Get_Previous_Location(std::int32_t& system, std::int32_t& sector) const override {
    system = Previous_System;
    sector = Previous_Sector;
  }
  // Remembers where the group stood, then moves; its fleet follows it.
  void Set_Location(std::int32_t system, std::int32_t sector, bool no_log) override;
  // With notify the fleet left and the fleet joined are told.
  void Set_Fleet(std::uint16_t fleet, std::uint16_t group, bool notify, bool clear_orders,
                 bool spare) override;
  void Set_Fleet_Flag(std::uint8_t flag) override { Fleet_Flag = flag; }
  void Set_Fleet_Value(std::uint16_t group) override { Fleet_Group = group; }
  void Set_Warp_Transit_Type(std::int32_t value) override { Warp_Transit_Type = value; }
  void Fill_Order_Texts(TText_List& list) override { m_orders->Fill_Order_Texts(list, Owner); }
  void Clear_Changed_Flag() override { Changed = 0; }
  std::uint16_t Get_Unit_Type() const override { return Unit_Type; }
  // By the capabilities of the unit type: serving as mines, passing warp
  // points, order B, and entering combat.
  bool Can_Lay_Mines() const override;
  bool Can_Take_Order_A() const override;
  bool Can_Take_Order_B() const override;
  bool Cannot_Enter_Combat() const override;
  // Only units whose type has the capability for it carry out order 45.
  bool Check_Order_Allowed_6(std::string& reason) const override;

  // ---- Structure and damage come from the units ----
  // The cargo space the units take.
  std::int32_t Get_Cargo_Space_Taken() const override;
  std::int32_t Get_Maximum_Structure() const override;
  std::int32_t Get_Damage() const override;
  // The cargo takes the hit, unit by unit; the group is marked for deletion
  // when no unit is left.
  bool Apply_Damage(const TDamage_Arguments& damage, bool& hit) override;
  // At the end of a turn the shields fill up, and a group without units
  // marks itself for deletion.
  void Pass_Time(std::uint8_t time_kind, std::int32_t amount) override;

  // ---- Through the units (SpaceObject_UnitGroup_Units.cpp) ----
  // The real value of the first unit's vehicle size; 0 without units.
  float Get_Radius() const override;
  // The pictures of the first unit's design; none without units.
  std::uint16_t Get_Vehicle_Picture_Number() const override { return Get_Picture_Number(); }
  std::uint16_t Get_Picture_Number() const override;
  std::string Get_Picture_File(int form) const override;
  std::string Get_Portrait_File(int form) const override;
  // The real value of the first unit's vehicle size.
  float Get_Picture_Scale() const override { return Get_Radius(); }
  // The components of the first unit's design, stamped with the owner.
  std::int32_t Get_Component_Count() const override;
  TVehicle_Comp_Rec* Get_Component(std::int32_t index) const override;
  // The units' intact weapons, counted twice alike.
  std::int32_t Get_Component_Count_A() const override {
    return m_cargo->Count_Intact_Unit_Weapons();
  }
  std::int32_t Get_Component_Count_B() const override { return Get_Component_Count_A(); }
  bool Get_Design_Text_A(const std::string& family) const override {
    return m_cargo->Has_Unit_Component_In_Group(family);
  }
  std::int32_t Get_Design_Text_B(const std::string& family) const override {
    return m_cargo->Count_Unit_Components_In_Group(family);
  }
  std::int32_t Count_Components_A(std::uint16_t ability, bool include_damaged) const override {
    return m_cargo->Count_Unit_Components_With_Ability(ability, include_damaged);
  }
  std::int32_t Count_Components_B(std::uint16_t ability, std::int32_t n) const override {
    return m_cargo->Sum_Unit_Component_Indexes_With_Ability(ability, n);
  }
  // The component names, levels and damage shares of every unit, added to
  // the list.
  void Fill_Component_Texts_A(TText_List& list) override {
    m_cargo->Add_Unit_Component_Names(list);
  }
  void Fill_Component_Texts_B(TText_List& list) override {
    m_cargo->Add_Unit_Component_Levels(list);
  }
  void Fill_Component_Texts_C(TText_List& list) override {
    m_cargo->Fill_Component_Damage_Lines(list);
  }
  // The units' greatest weapon range against target kind 1 or 2.
  double Get_Component_Real(std::int32_t index) const override {
    return m_cargo->Get_Best_Unit_Weapon_Range(index);
  }
  // The stratagem of the group's fleet group in the combat mode (the first
  // for true), else that of the design of the unit the piece stands for.
  TStratagem* Get_Unit_Stratagem_Record(bool flag, TCombat_Draw_Object* payload) override;
  // The units' strength at the range and combat value A; with anything at
  // all, half the shield points on top.
  double Get_Combat_Strength(std::int32_t range) const override;
  // The hit on the one unit the combat piece stands for; a group left
  // without units is marked for deletion in the registry.
  bool Damage_Cargo(TCombat_Draw_Object* payload, const TDamage_Arguments& damage,
                    bool& hit) override;
  // What the first unit able to extract takes at the group's place; zero
  // while inactive.
  void Get_Extraction_Rates(TResource_Reals& rates) override;

  // ---- Supplies and ordnance: cargo items, up to the stored capacities ----
  double Get_Supplies() const override;
  double Get_Supply_Capacity() const override { return Supply_Capacity; }
  double Get_Ordnance() const override;
  double Get_Ordnance_Capacity() const override { return Ordnance_Capacity; }
  // Only the stores: supplies and ordnance.
  double Get_Cargo_Capacity_By_Kind(std::uint8_t kind) const override;
  double Get_Cargo_Used_By_Kind(std::uint8_t kind) const override;
  double Get_Cargo_Free_By_Kind(std::uint8_t kind) const override;
  // Nothing while inactive; cut to the capacity. With recalculate, the
  // values are worked out again when the store crosses zero.
  void Add_Supplies(bool recalculate, std::uint8_t byte, double amount) override;
  void Add_Ordnance(bool recalculate, std::uint8_t byte, double amount) override;
  // Units whose type lives off nothing (capability 31) never run short.
  bool Has_No_Supplies() const override;
  // The capacities from the units' storage abilities (the owner's totals
  // at the group's place); the stores are cut to them. Nothing changes
  // while there is no galaxy to ask.
  void Recalculate_Supplies() override;
  // Every cached value afresh from the units and the abilities at the
  // group's place; a group of units that live off nothing always stays
  // dormant.
  void Recalculate_Values() override;
  // Able to construct and not dormant.
  bool Has_Active_Construction_Queue() const override {
    return Can_Construct_Flag != 0 && Dormant == 0;
  }
  bool Can_Construct() const override { return Queue_Active != 0 && !Is_Inactive(); }
  std::uint8_t Get_Status_Byte_1() const override { return Flag_176; }
  std::uint8_t Get_Status_Byte_2() const override { return Flag_52; }
  bool Has_Resource_Extraction() const override { return Flag_124 != 0; }
  std::int32_t Get_Resource_Store_1() const override { return Resource_Values[0]; }
  std::int32_t Get_Resource_Store_2() const override { return Resource_Values[1]; }
  float Get_Combat_Value_A() override { return Combat_Value_A; }
  float Get_Combat_Value_B() override { return Combat_Value_B; }
  std::uint8_t Get_Sensor_Level() const override { return Sensor_Level; }
  std::uint16_t Get_Sensor_Range() const override { return Sensor_Range; }
  std::uint8_t Get_Concealment_Level() const override { return Dormant ? Concealment_Level : 1; }
  std::int32_t Get_Sector_Concealment_Level() const override { return Sector_Concealment_Level; }
  // What the group hands out while it may, and its resupply rates (none
  // while inactive).
  double Get_Transferable_Supplies() const override;
  double Get_Transferable_Ordnance() const override;
  double Get_Supply_Generation() const override { return Is_Inactive() ? 0 : Supply_Rate; }
  double Get_Ordnance_Generation() const override { return Is_Inactive() ? 0 : Ordnance_Rate; }
  // Hidden enough, and with supplies unless the units live off nothing.
  bool Can_Go_Dormant() const override;
  void Go_Dormant() override;
  // Units that live off nothing stay dormant.
  void Wake_Up() override;
  // Resupply from a colony in the sector, and a plague cured there; nothing
  // for units that live off nothing.
  void Update_At_Location() override;
  using TShipBase::Transfer_Supplies;
  // Takes supplies and ordnance from the object up to the group's
  // capacities; both recalculate when anything moved.
  void Transfer_Supplies(std::int32_t object_id);

  // ---- States, experience and texts (SpaceObject_UnitGroup_States.cpp) ----
  // A newly launched group becomes active with its stores filled.
  void Clear_New_State() override;
  // Mothballing clears experience and shields; reactivating clears the
  // experience and does the arrival work before the recalculation.
  void Set_Inactive(bool inactive) override;
  // Not while inactive: the units' own stores, then the group's, filled up.
  void Fill_Supplies() override;
  void Fill_Ordnance() override;
  // What the units burn per move: all of them, or those with the ability.
  double Get_Supply_Use() const override;
  double Get_Supply_Use_By_Kind(std::uint16_t ability) const override;
  // Burns a move's supplies; recalculates when they run out.
  void Use_Supplies() override;
  // A dormant group burns what its hiding units need, unless they live off
  // nothing.
  void Use_Supplies_For_Movement(std::uint8_t kind) override;
  bool Is_Low_On_Supplies() const override;
  // Experience for an event of the owner's experience table; a tenth of it
  // goes to the group's fleet when asked.
  void Gain_Experience(std::int32_t event_kind, bool to_fleet, double amount) override;
  void Add_Experience(double amount) override;
  std::uint8_t Get_Combat_Class() const override;
  // The number of units and their type, plural past one.
  std::string Get_Vehicle_Size_Name() const override;
  std::string Get_Vehicle_Size_Text() const override { return Get_Vehicle_Size_Name(); }
  // The used space of units, facilities and population.
  std::string Get_Unit_Space_Text() const override;
  // "amount/capacity" of a store.
  std::string Get_Supplies_Text() const override;
  std::string Get_Ordnance_Text() const override;

  // Shield points truncated; the setter stores whole points.
  std::int32_t Get_Shield_Points() const override {
    return static_cast<std::int32_t>(Shield_Points);
  }
  void Set_Shield_Points(std::int32_t points) override {
    Shield_Points = static_cast<float>(points);
  }
  std::int32_t Get_Maximum_Shield_Points() const override { return Maximum_Shield_Points; }

  std::uint16_t Unit_Type = 0;  // vehicle unit type of the group's units
  std::string Name;
  TObject_Owner_Number Owner;
  float Shield_Points = 0;
  std::int32_t Maximum_Shield_Points = 0;  // derived by the recalculation
  std::uint8_t Vehicle_State = 1;          // 1 new, 0 active, 2 inactive
  double Experience = 0;
  std::uint8_t Dormant = 0;
  std::uint16_t Fleet_Id = 0;  // 0 none
  std::uint16_t Fleet_Group = 0;
  std::uint8_t Fleet_Flag = 0;  // 1 while in a fleet
  std::int32_t Warp_Transit_Type = 0;
  std::uint8_t Flagged = 0;
  float Supply_Capacity = 0, Ordnance_Capacity = 0;  // derived from the units
  std::uint8_t Queue_Active = 0;
  std::int32_t Previous_System = 0, Previous_Sector = 0;

  // ---- Derived by the recalculation ----
  std::uint8_t Sensor_Level = 0, Concealment_Level = 0;
  std::uint16_t Sensor_Range = 0;
  std::int32_t Sector_Concealment_Level = 0;
  std::array<std::int32_t, 2> Resource_Values{};
  std::uint8_t Supplies_Others = 0, Ordnance_Others = 0;
  std::uint8_t Flag_176 = 0, Flag_52 = 0, Flag_124 = 0, Can_Construct_Flag = 0;
  float Combat_Value_A = 0, Combat_Value_B = 0;
  float Supply_Rate = 0, Ordnance_Rate = 0;  // given per resupply

 private:
  int m_text_section() const override;
  int m_analysis_entry() const override;
  bool m_has_capability(int capability) const;
  // The cargo's form of a hit on the group.
  // The unit type lives off nothing.
  bool m_self_sufficient() const;
  void m_add_store(bool supplies, bool recalculate, std::uint8_t byte, double amount);
  // Recalculation steps on the group's ability summary.
  void m_recalculate_with(TGalaxy_Abilities& query, double supplies);
  // Creates or empties the construction queue as the group can construct.
  void m_apply_queue_rule();
  // Sets the dormant flag when the units live off nothing, and wakes a
  // group that can no longer stay dormant.
  void m_check_dormant();
  // Tells the group's system of its changed contents.
  void m_update_system(bool test_contacts);

  std::unique_ptr<TCargo_Item_List> m_cargo = std::make_unique<TCargo_Item_List>(*this);
  std::unique_ptr<TOrders_List> m_orders = std::make_unique<TOrders_List>();
  std::unique_ptr<TConstruction_Queue> m_queue;  // created on demand
  TUnit_Group_Abilities m_abilities{*this};
  bool m_recalculating = false;
};
