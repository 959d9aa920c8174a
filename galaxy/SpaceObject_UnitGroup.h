#pragma once

// A group of launched units standing in space as one object. Its units are
// the unit items of its own cargo list.

#include <cstdint>
#include <memory>
#include <string>

#include "empire/CargoItemList.h"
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
  // order queue and the cargo.
  bool Save(TWriter& writer, bool map_only, bool changes_only) const override;
  // False when the stream or the cargo fails, or the record holds a
  // construction queue, which unit groups do not keep yet.
  bool Load(TReader& reader, bool changes_only) override;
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
  // Moves as every object does; the group's fleet follows it.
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
  // points, and entering combat.
  bool Can_Lay_Mines() const override;
  bool Can_Take_Order_A() const override;
  bool Cannot_Enter_Combat() const override;
  // Only units whose type has the capability for it carry out order 45.
  bool Check_Order_Allowed_6(std::string& reason) const override;

  // ---- Structure and damage come from the units ----
  std::int32_t Get_Maximum_Structure() const override;
  std::int32_t Get_Damage() const override;
  // The cargo takes the hit, unit by unit; the group is marked for deletion
  // when no unit is left.
  bool Apply_Damage(const TDamage_Arguments& damage, bool& hit) override;
  // At the end of a turn the shields fill up, and a group without units
  // marks itself for deletion.
  void Pass_Time(std::uint8_t time_kind, std::int32_t amount) override;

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
  // The capacities afresh; a group of units that live off nothing always
  // stays dormant.
  void Recalculate_Values() override;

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
  std::uint16_t Owner = 0;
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

 private:
  int m_text_section() const override;
  int m_analysis_entry() const override;
  bool m_has_capability(int capability) const;
  // The unit type lives off nothing.
  bool m_self_sufficient() const;
  void m_add_store(bool supplies, bool recalculate, std::uint8_t byte, double amount);

  std::unique_ptr<TCargo_Item_List> m_cargo = std::make_unique<TCargo_Item_List>(*this);
  std::unique_ptr<TOrders_List> m_orders = std::make_unique<TOrders_List>();
  TUnit_Group_Abilities m_abilities{*this};
};
