#pragma once

// A ship or base built from a vehicle design. What it can do comes from its
// design, the design's components and the abilities at its place, gathered
// through its own holder; it keeps its name, owner, state, shields,
// experience, crew, fleet membership, order queue and the damage of each
// component.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "galaxy/ShpOrder.h"
#include "galaxy/SpaceObject_ShipBase.h"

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

// The components of a ship's design, each at its level, leaving out those
// damaged beyond the game's ability share of their structure unless the
// query includes damaged components.
class TShip_Component_Abilities : public TAbilities_Base {
 public:
  explicit TShip_Component_Abilities(const TShip& ship)
      : TAbilities_Base(Ability_Owner::Ship), m_ship(ship) {}
  void Collect_Abilities(const TAbility_Query& query) override;

 private:
  const TShip& m_ship;
};

class TShip : public TShipBase {
 public:
  TShip() : m_abilities(*this) {}
  std::uint8_t Get_Kind() const override { return Space_Object_Kind::Ship; }
  std::string Get_Name() const override { return Name; }
  std::string Get_Type_Name() const override { return Name; }
  TAbilities_Base& Get_Abilities() override { return m_abilities; }
  std::uint16_t Get_Owner_Empire() const override { return Owner; }
  std::int32_t Get_Design_Id() const override { return Design_Id; }
  std::uint8_t Get_Vehicle_State() const override { return Vehicle_State; }
  TOrders_List* Get_Orders() const override { return m_orders.get(); }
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
  // values and the order queue.
  bool Save(TWriter& writer, bool map_only, bool changes_only) const override;
  // False when the stream fails or the record holds a construction queue,
  // which ships do not keep yet.
  bool Load(TReader& reader, bool changes_only) override;
  void Copy_From(const TSpace_Object& source, std::int32_t new_id) override;

  bool Is_Order_Holder() const override { return true; }
  bool Counts_As_Asset() const override { return true; }
  bool Is_Vehicle_Or_Planet() const override { return true; }
  bool Can_Detect() const override { return true; }
  bool Gives_Sector_Concealment() const override { return true; }
  bool Can_Take_Order_A() const override { return true; }
  bool Can_Join_Fleet() const override { return true; }
  bool Can_Leave_Fleet() const override { return true; }
  std::uint8_t Get_Ship_Byte() const override { return Ship_Byte; }
  bool Is_Owned_Asset() const override { return true; }
  bool Is_Ship_Kind() const override { return true; }
  bool Is_Ship_Kind_2() const override { return true; }
  bool Can_Build_1() const override { return true; }
  bool Can_Build_2() const override { return true; }
  bool Can_Build_4() const override { return true; }
  bool Is_Dormant() const override { return Dormant != 0; }
  void Clear_Refit_Done() override { Refit_Done = 0; }
  bool Is_Inactive() const override { return Vehicle_State == 2; }
  void Set_Flagged(std::uint8_t value) override { Flagged = value; }
  void Set_Name(const std::string& name) override { Name = name; }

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
  void Fill_Order_Texts(TText_List& list) override { m_orders->Fill_Order_Texts(list, Owner); }
  void Clear_Changed_Flag() override { Changed = 0; }
  // The design with the ship's id from the design list; nullptr when none.
  TVehicle_Design* Get_Vehicle_Design() const override;
  std::int32_t Get_Component_Count() const override;
  TVehicle_Comp_Rec* Get_Component(std::int32_t index) const override {
    return Get_Design_Component(index, Get_Vehicle_Design());
  }
  // The design's record stamped with the ship's damage and owner.
  TVehicle_Comp_Rec* Get_Design_Component(std::int32_t index,
                                          TVehicle_Design* design) const override;

  // Shield points truncated; the setter stores whole points.
  std::int32_t Get_Shield_Points() const override {
    return static_cast<std::int32_t>(Shield_Points);
  }
  void Set_Shield_Points(std::int32_t points) override {
    Shield_Points = static_cast<float>(points);
  }
  std::int32_t Get_Maximum_Shield_Points() const override { return Maximum_Shield_Points; }
  void Set_Ship_Byte(std::uint8_t value) override { Ship_Byte = value; }

  // The damage points of a component by its index in the design (1..count);
  // 0 outside, and the setter ignores an index outside.
  std::int32_t Get_Component_Damage(std::int32_t index) const;
  void Set_Component_Damage(std::int32_t index, std::int32_t damage);
  // Entries of the damage array.
  std::int32_t Get_Damage_Count() const {
    return static_cast<std::int32_t>(m_component_damage.size());
  }

  std::string Name;
  std::int32_t Design_Id = 0;  // 0 none
  std::uint16_t Owner = 0;
  float Shield_Points = 0;
  std::int32_t Maximum_Shield_Points = 0;  // derived by the recalculation
  std::uint8_t Vehicle_State = 1;          // 0 active, 1 under construction, 2 inactive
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
  float Experience_Factor = 1.0f;  // derived by the recalculation
  std::uint8_t Ship_Byte = 1;

 private:
  void m_save_full_values(TWriter& writer) const;
  void m_load_full_values(TReader& reader);
  void m_load_damage(TReader& reader);

  std::vector<std::int32_t> m_component_damage;  // component n at n - 1
  std::unique_ptr<TOrders_List> m_orders = std::make_unique<TOrders_List>();
  TShip_Abilities m_abilities;
};
