// Unit groups: their record with units, stores and orders in every form,
// damage through their units, the end of a group without units, stores up
// to their capacities and units that live off nothing.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "combat_model/Combat_Draw_Object.h"
#include "combat_model/Combat_Empire_Bonus.h"
#include "core/Global_Formats.h"
#include "core/Lists_LongIntList.h"
#include "empire/CargoItem.h"
#include "empire/CargoItemList.h"
#include "empire/CargoItem_Unit.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_StratagemList.h"
#include "empire/VehicleDesignList.h"
#include "gamedata/Datafile_DamageTypes.h"
#include "gamedata/Datafile_ShieldAndArmorLevels.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "gamedata/Datafile_VehicleUnitTypes.h"
#include "rules/Main_Strings_Sections.h"
#include "tests/galaxy/Space_Object_Test_Fixture.h"
#include "tests/support/Damage_Hit.h"
#include "turn/EndTurn_Repair.h"

using namespace Space_Object_Test;

namespace {

class Unit_Group : public TSpace_Object_Test {
 protected:
  void TearDown() override {
    Vehicle_Unit_Types.reset();
    TSpace_Object_Test::TearDown();
  }
  // An active group of empire 1 with the number of units, registered.
  static TUnit_Group& Group(int units) {
    TUnit_Group group;
    group.Owner = 1;
    group.Vehicle_State = 0;
    group.Unit_Type = 1;
    group.System = 1;
    group.Sector = Sector_A;
    for (int n = 0; n < units; ++n) group.Get_Cargo()->Add_Unit(1, 8, 0, false, false);
    const std::int32_t id = Space_Object_List->Add_Object(group);
    return dynamic_cast<TUnit_Group&>(*Space_Object_List->Get_Object_By_ID(id));
  }
  // An ability with both amounts given.
  static TAbility_Record Ability(std::uint16_t type, const std::string& amount_1,
                                 const std::string& amount_2 = "0") {
    return {type,
            "",
            1,
            Formula_List->Add_Unnamed("1"),
            Formula_List->Add_Unnamed(amount_1),
            Formula_List->Add_Unnamed(amount_2)};
  }
  static void Give(TUnit_Group& group, std::uint16_t type, const std::string& amount_1,
                   const std::string& amount_2 = "0") {
    group.Get_Inherent_Abilities().Add_Ability(Ability(type, amount_1, amount_2));
  }
  static bool Marked(std::int32_t id) {
    return Space_Object_List->Get_Pending_Deletions().Index_Of(id) > 0;
  }
};

// Units of a design of empire 1 on a hull of size value 2.5 and picture 7,
// with one component of structure 40; one plain damage type.
class Unit_Group_Units : public Unit_Group {
 protected:
  void SetUp() override {
    Unit_Group::SetUp();
    Damage_Types.push_back(std::make_unique<TDamage_Type>());
    Damage_Type_Count = 1;
    auto component = std::make_unique<TShip_Component>();
    component->Tonnage_Structure_Formula = Formula_List->Add_Unnamed("40");
    Components.push_back(std::move(component));
    Component_Count = 1;
    auto size = std::make_unique<TVehicle_Size>();
    size->Vehicle_Type = 8;
    size->Real_Value = 2.5f;
    size->Picture_Number = 7;
    Vehicle_Sizes.push_back(std::move(size));
    Vehicle_Size_Count = 1;
    Vehicle_Design_List = std::make_unique<TVehicle_Design_List>();
    auto design = std::make_unique<TVehicle_Design>();
    design->Empire_Id = 1;
    design->Vehicle_Size_Id = 1;
    TVehicle_Comp_Rec record;
    record.Setup(1, 1, design.get(), 1, 0, 0);
    design->Get_Components().Add_Component_Copy(record);
    Design = Vehicle_Design_List->Add_Design(std::move(design));
  }
  void TearDown() override {
    Vehicle_Design_List.reset();
    Free_Vehicle_Sizes();
    Free_Components();
    Free_Damage_Types();
    Unit_Group::TearDown();
  }
  // A registered group of empire 1 with the number of units of the design.
  TUnit_Group& Group_Of_Design(int units) {
    TUnit_Group& group = Group(0);
    for (int n = 0; n < units; ++n) group.Get_Cargo()->Add_Unit(1, 8, Design, false, false);
    return group;
  }
  std::int32_t Design = 0;
};

TEST_F(Unit_Group, TheRecordWithUnitsStoresAndOrdersReadsBackInEveryForm) {
  TUnit_Group& group = Group(2);
  group.Supply_Capacity = 50;
  group.Add_Supplies(false, 0, 30);
  group.Get_Orders()->Add_Order(ORDER_MOVETO, 1, Sector_B, 0);
  group.Set_Local_Movement(ORDER_MOVETO, 1, Sector_B, 0, true);
  for (const bool changes_only : {false, true}) {
    const TBytes bytes = Saved(group, changes_only);
    TUnit_Group read;
    ASSERT_TRUE(Load(read, bytes, changes_only)) << changes_only;
    EXPECT_EQ(Saved(read, changes_only), bytes) << changes_only;
    EXPECT_EQ(read.Get_Orders()->Get_Count(), 1);
    EXPECT_EQ(read.Get_Cargo()->Count_Units(), 2);
    EXPECT_DOUBLE_EQ(read.Get_Cargo()->Get_Supplies(), 30);
  }
}

TEST_F(Unit_Group, AGroupWithoutUnitsGoesAtTheEndOfTheTurn) {
  TUnit_Group& kept = Group(1);
  TUnit_Group& emptied = Group(1);
  emptied.Get_Cargo()->Delete_Item(1);
  emptied.Supply_Capacity = 10;
  emptied.Add_Supplies(false, 0, 10);  // stores alone keep no group
  Space_Object_List->Pass_Time_All();
  EXPECT_FALSE(Marked(kept.Id));
  EXPECT_TRUE(Marked(emptied.Id));
}

TEST_F(Unit_Group, StoresStayWithinTheirCapacitiesAndInactiveGroupsTakeNone) {
  TUnit_Group& group = Group(1);
  group.Supply_Capacity = 100;
  group.Ordnance_Capacity = 40;
  struct Case {
    bool supplies;
    double add, expected;
  };
  for (const Case& c : {Case{true, 90, 90}, Case{true, 30, 100}, Case{true, -150, 0},
                        Case{false, 60, 40}, Case{false, -10, 30}}) {
    if (c.supplies)
      group.Add_Supplies(false, 0, c.add);
    else
      group.Add_Ordnance(false, 0, c.add);
    EXPECT_DOUBLE_EQ(c.supplies ? group.Get_Supplies() : group.Get_Ordnance(), c.expected)
        << c.supplies << " " << c.add;
  }
  EXPECT_TRUE(group.Has_No_Supplies());
  group.Vehicle_State = 2;
  group.Add_Supplies(false, 0, 20);
  EXPECT_DOUBLE_EQ(group.Get_Supplies(), 0);
  EXPECT_FALSE(group.Has_No_Supplies());
}

TEST_F(Unit_Group, UnitsThatLiveOffNothingNeverRunShortAndStayDormant) {
  Vehicle_Unit_Types = std::make_unique<TVehicle_Unit_Types>();
  Vehicle_Unit_Types->Add_Type("Mine");
  TUnit_Group& group = Group(1);
  EXPECT_TRUE(group.Has_No_Supplies());
  EXPECT_FALSE(group.Is_Dormant());
  Vehicle_Unit_Types->Set_Capability("Mine", 31);
  EXPECT_FALSE(group.Has_No_Supplies());
  group.Recalculate_Values();
  EXPECT_TRUE(group.Is_Dormant());
}

// Stores 100/40, supplies from 20 at +50 %, combat value 10 at +50 %,
// shields 25, a yard, resources 12 and 15 under one key (the higher counts)
// plus 12 under another, and 14; hidden at level 3.
TEST_F(Unit_Group, TheRecalculationDerivesEveryValueFromTheAbilitiesAtItsPlace) {
  TUnit_Group& group = Group(1);
  for (const auto& [type, first, second] :
       std::vector<std::tuple<std::uint16_t, std::string, std::string>>{{174, "100", "0"},
                                                                        {81, "40", "0"},
                                                                        {172, "20", "0"},
                                                                        {173, "50", "0"},
                                                                        {7, "10", "0"},
                                                                        {238, "50", "0"},
                                                                        {145, "1", "25"},
                                                                        {156, "1", "5"},
                                                                        {12, "4", "1"},
                                                                        {15, "6", "1"},
                                                                        {12, "3", "2"},
                                                                        {14, "5", "1"},
                                                                        {9, "3", "0"},
                                                                        {142, "2", "0"}})
    Give(group, type, first, second);
  group.Recalculate_Supplies();
  group.Add_Supplies(false, 0, 60);
  group.Shield_Points = 90;
  group.Recalculate_Values();
  EXPECT_FLOAT_EQ(group.Supply_Capacity, 100);
  EXPECT_FLOAT_EQ(group.Ordnance_Capacity, 40);
  EXPECT_DOUBLE_EQ(group.Get_Supply_Generation(), 30);
  EXPECT_DOUBLE_EQ(group.Get_Transferable_Supplies(), 60);
  EXPECT_DOUBLE_EQ(group.Get_Transferable_Ordnance(), 0);
  EXPECT_FLOAT_EQ(group.Get_Combat_Value_A(), 15);
  EXPECT_EQ(group.Get_Maximum_Shield_Points(), 25);
  EXPECT_EQ(group.Get_Shield_Points(), 25);
  EXPECT_EQ(group.Get_Resource_Store_1(), 6 + 3);
  EXPECT_EQ(group.Get_Resource_Store_2(), 5);
  EXPECT_EQ(group.Concealment_Level, 3);
  EXPECT_EQ(group.Get_Sensor_Level(), 2);
  EXPECT_TRUE(group.Can_Go_Dormant());
  EXPECT_TRUE(group.Can_Construct());
  ASSERT_NE(group.Get_Construction_Queue(), nullptr);
  TResource_Amounts rates{};
  group.Get_Resource_Production(rates);
  EXPECT_EQ(rates, (TResource_Amounts{5, 0, 0}));

  // Without supplies there are no shields; mothballed, nothing is left.
  group.Add_Supplies(false, 0, -60);
  group.Recalculate_Values();
  EXPECT_EQ(group.Get_Maximum_Shield_Points(), 0);
  group.Vehicle_State = 2;
  group.Recalculate_Values();
  group.Get_Resource_Production(rates);
  EXPECT_EQ(rates, (TResource_Amounts{}));
  EXPECT_EQ(group.Get_Resource_Store_1(), 0);
  EXPECT_DOUBLE_EQ(group.Get_Supply_Generation(), 0);
  EXPECT_FALSE(group.Can_Construct());
}

// While a combat is being set up the owner's combat bonus adds to the
// maximum shields; without supplies or mothballed there are none.
TEST_F(Unit_Group, TheCombatBonusRaisesTheMaximumShields) {
  struct Case {
    const char* what;
    std::uint16_t empire;
    double supplies;
    std::uint8_t state;
    std::int32_t maximum;
  };
  const Case cases[] = {{"no combat", 0, 10, 0, 25},
                        {"the owner's bonus", 1, 10, 0, 40},
                        {"another empire's bonus", 2, 10, 0, 25},
                        {"no supplies", 1, 0, 0, 0},
                        {"mothballed", 1, 10, 2, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TUnit_Group& group = Group(1);
    Give(group, 145, "1", "25");
    Give(group, 174, "50");
    group.Recalculate_Supplies();
    group.Add_Supplies(false, 0, c.supplies);
    group.Vehicle_State = c.state;
    if (c.empire != 0) Combat_Set_Empire_Bonus(c.empire, 15);
    group.Recalculate_Values();
    Combat_Clear_Empire_Bonuses();
    EXPECT_EQ(group.Get_Maximum_Shield_Points(), c.maximum);
  }
}

// A group with a construction queue keeps it through its record in both
// forms and through a copy.
TEST_F(Unit_Group, AGroupsYardQueueTravelsWithItsRecord) {
  TUnit_Group& group = Group(1);
  Give(group, 156, "1", "5");
  group.Recalculate_Values();
  ASSERT_NE(group.Get_Construction_Queue(), nullptr);
  for (const bool changes_only : {false, true}) {
    const TBytes bytes = Saved(group, changes_only);
    TUnit_Group read;
    ASSERT_TRUE(Load(read, bytes, changes_only)) << changes_only;
    EXPECT_NE(read.Get_Construction_Queue(), nullptr) << changes_only;
    EXPECT_EQ(Saved(read, changes_only), bytes) << changes_only;
  }
  TUnit_Group copy;
  copy.Copy_From(group, 0);
  EXPECT_NE(copy.Get_Construction_Queue(), nullptr);
}

// On arrival a group resupplies from a colony of its owner that hands out
// both stores, and cures a plague no worse than its own cure level.
TEST_F(Unit_Group, ArrivingAtAColonyResuppliesAndCuresItsPlague) {
  TUnit_Group& group = Group(1);
  Give(group, 174, "100");
  Give(group, 81, "40");
  Give(group, 67, "2");
  group.Recalculate_Values();
  TPlanet planet;
  planet.System = 1;
  planet.Sector = Sector_A;
  planet.Name = "Oresk";
  TPlanet_Owner& colony = planet.Colonize(1);
  colony.Plague_Level = 2;
  colony.Cargo.Add_Supplies(false, false, 500);
  colony.Cargo.Add_Ordnance(false, false, 500);
  const std::int32_t id = Space_Object_List->Add_Object(planet);
  System(1).Update_Contents(false);
  TSpace_Object& added = *Space_Object_List->Get_Object_By_ID(id);
  added.Recalculate_Values();
  ASSERT_GT(added.Get_Transferable_Supplies(), 100);
  ASSERT_GT(added.Get_Transferable_Ordnance(), 40);
  const double planet_supplies = added.Get_Supplies();
  group.Update_At_Location();
  EXPECT_EQ(added.Get_Planet_Owner()->Plague_Level, 0);
  EXPECT_DOUBLE_EQ(group.Get_Supplies(), 100);
  EXPECT_DOUBLE_EQ(group.Get_Ordnance(), 40);
  EXPECT_LT(added.Get_Supplies(), planet_supplies);

  // A plague worse than the cure level stays.
  added.Get_Planet_Owner()->Plague_Level = 3;
  group.Update_At_Location();
  EXPECT_EQ(added.Get_Planet_Owner()->Plague_Level, 3);
}

// Arrival visits only the colonies standing in the group's sector: a
// plague elsewhere in the system stays, whatever the order of the objects.
TEST_F(Unit_Group, ArrivalVisitsOnlyTheColoniesOfItsSector) {
  TUnit_Group& group = Group(1);
  Give(group, 67, "5");
  group.Recalculate_Values();
  for (const bool here_first : {true, false}) {
    SCOPED_TRACE(here_first ? "the sector's colony first" : "the other colony first");
    std::vector<std::int32_t> ids;
    for (const std::int32_t sector :
         here_first ? std::vector{Sector_A, Sector_B} : std::vector{Sector_B, Sector_A}) {
      TPlanet planet;
      planet.System = 1;
      planet.Sector = sector;
      planet.Colonize(1).Plague_Level = 2;
      ids.push_back(Space_Object_List->Add_Object(planet));
    }
    System(1).Update_Contents(false);
    group.Update_At_Location();
    for (std::size_t n = 0; n < ids.size(); ++n) {
      const TSpace_Object& colony = *Space_Object_List->Get_Object_By_ID(ids[n]);
      EXPECT_EQ(colony.Get_Planet_Owner()->Plague_Level, colony.Sector == Sector_A ? 0 : 2);
    }
  }
}

// A new group is named after its unit type and the owner's next number.
TEST_F(Unit_Group, ANewGroupTakesTheNextNumberOfItsType) {
  Vehicle_Unit_Types = std::make_unique<TVehicle_Unit_Types>();
  Vehicle_Unit_Types->Add_Type("Drone");
  TEmpire& owner = *Empire_List->Get_Empire(2);
  owner.Unit_Serial_Counters.assign(1, 6);
  TUnit_Group group;
  group.Movement_Left = 3;
  group.Set_Unit_Values(2, 1);
  EXPECT_EQ(group.Name, "Drone " + Text(Sec::SpaceObject_UnitGroup, 42) + " 0007");
  EXPECT_EQ(group.Get_Owner_Empire(), 2);
  EXPECT_EQ(group.Movement_Left, 0);
}

// A new group becomes active with full stores; mothballed it loses its
// stores and experience; experience never falls below 0.
TEST_F(Unit_Group, ANewGroupStartsFullAndAMothballedOneKeepsNothing) {
  Vehicle_Unit_Types = std::make_unique<TVehicle_Unit_Types>();
  Vehicle_Unit_Types->Add_Type("Drone");
  TUnit_Group& group = Group(2);
  EXPECT_EQ(group.Get_Vehicle_Size_Name(), "2 Drone" + Text(Sec::SpaceObject_UnitGroup, 19));
  Give(group, 174, "50");
  group.Recalculate_Supplies();
  group.Vehicle_State = 1;
  group.Clear_New_State();
  EXPECT_EQ(group.Get_Vehicle_State(), 0);
  EXPECT_DOUBLE_EQ(group.Get_Supplies(), 50);
  EXPECT_EQ(group.Get_Supplies_Text(), "50/50");
  group.Experience = 10;
  group.Set_Inactive(true);
  EXPECT_TRUE(group.Is_Inactive());
  EXPECT_DOUBLE_EQ(group.Get_Supplies(), 0);
  EXPECT_DOUBLE_EQ(group.Get_Experience(), 0);
  group.Set_Inactive(false);
  EXPECT_EQ(group.Get_Vehicle_State(), 0);
  group.Add_Experience(10);
  group.Add_Experience(-20);
  EXPECT_DOUBLE_EQ(group.Get_Experience(), 0);
}

// Size, pictures and components come from the first unit; a group without
// units has none.
TEST_F(Unit_Group_Units, WhatAGroupShowsComesFromItsFirstUnit) {
  struct Case {
    int units;
    float radius;
    std::uint16_t picture;
    std::int32_t components;
  };
  for (const Case& c : {Case{0, 0, 0, 0}, Case{1, 2.5f, 7, 1}, Case{2, 2.5f, 7, 1}}) {
    TUnit_Group& group = Group_Of_Design(c.units);
    EXPECT_FLOAT_EQ(group.Get_Radius(), c.radius) << c.units;
    EXPECT_EQ(group.Get_Picture_Number(), c.picture) << c.units;
    EXPECT_EQ(group.Get_Vehicle_Picture_Number(), c.picture) << c.units;
    EXPECT_EQ(group.Get_Component_Count(), c.components) << c.units;
    EXPECT_EQ(group.Get_Component(1) != nullptr, c.components > 0) << c.units;
    EXPECT_EQ(group.Get_Component(2), nullptr);
  }
  TUnit_Group& group = Group_Of_Design(1);
  group.Owner = 3;
  EXPECT_EQ(group.Get_Component(1)->Empire_Id, 3);
}

// Component texts, picture scale and weapon ranges answer for every unit:
// names, levels and damage shares one line per component of each unit,
// added to what the list held.
TEST_F(Unit_Group_Units, ComponentTextsAndWeaponRangesAnswerForEveryUnit) {
  Get_Component(1)->Name = "Stinger";
  Vehicle_Design_List->Get_Design_By_Id(Design)->Max_Weapon_Range = {4, 6};
  struct Case {
    int units;
    std::vector<std::string> names, levels, shares;
    float scale;
    std::array<double, 3> ranges;  // against target kinds 1, 2 and 3
  };
  const Case cases[] = {
      {0, {"old"}, {"old"}, {"old"}, 0, {0, 0, 0}},
      {1, {"old", "Stinger"}, {"old", "1"}, {"old", "25%"}, 2.5f, {4, 6, 0}},
      {2, {"old", "Stinger", "Stinger"}, {"old", "1", "1"}, {"old", "25%", "0%"}, 2.5f, {4, 6, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.units);
    TUnit_Group& group = Group_Of_Design(c.units);
    if (c.units > 0)
      group.Get_Cargo()->Get_Item(1)->Get_Unit_Payload()->Add_Component_Damage(1, 10, false);
    TText_List names{"old"}, levels{"old"}, shares{"old"};
    group.Fill_Component_Texts_A(names);
    group.Fill_Component_Texts_B(levels);
    group.Fill_Component_Texts_C(shares);
    EXPECT_EQ(names, c.names);
    EXPECT_EQ(levels, c.levels);
    EXPECT_EQ(shares, c.shares);
    EXPECT_FLOAT_EQ(group.Get_Picture_Scale(), c.scale);
    for (int kind = 1; kind <= 3; ++kind)
      EXPECT_DOUBLE_EQ(group.Get_Component_Real(kind), c.ranges[kind - 1]) << kind;
  }
}

// Outside a fleet a unit fights by its own design's stratagem; a piece
// that stands for no unit of the group has none.
TEST_F(Unit_Group_Units, AUnitFightsByItsDesignsStratagem) {
  TEmpire& owner = *Empire_List->Get_Empire(1);
  const std::uint16_t hold_back = owner.Get_Stratagems().Add_New_Stratagem("Hold Back");
  Vehicle_Design_List->Get_Design_By_Id(Design)->Stratagem_Id = hold_back;
  TUnit_Group& group = Group_Of_Design(1);
  TCombat_Draw_Object piece(Combat_Piece_Kind::Unit);
  piece.Cargo_Item_Id = group.Get_Cargo()->Get_Item(1)->Id;
  const TStratagem* stratagem = group.Get_Unit_Stratagem_Record(true, &piece);
  ASSERT_NE(stratagem, nullptr);
  EXPECT_EQ(stratagem->Name, "Hold Back");
  EXPECT_EQ(group.Get_Unit_Stratagem_Record(false, &piece), stratagem);
  piece.Cargo_Item_Id = 999;
  EXPECT_EQ(group.Get_Unit_Stratagem_Record(true, &piece), nullptr);
  EXPECT_EQ(group.Get_Unit_Stratagem_Record(true, nullptr), nullptr);
}

// A damage type whose effects act only on combat pieces or planets changes
// nothing for a group: the whole amount still reaches its unit, whose one
// component is an inner one here.
TEST_F(Unit_Group_Units, EffectsThatMissTheGroupLeaveTheHitToItsUnits) {
  Vehicle_Design_List->Get_Design_By_Id(Design)->Get_Component(1)->Section = 2;
  struct Case {
    const char* what;
    std::vector<std::uint8_t> effects;
  };
  const Case cases[] = {{"no effects", {}},
                        {"a delay of a piece's weapons", {6}},
                        {"a planet's conditions", {2}},
                        {"a colony's sensors", {1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Damage_Types[1]->Effects.clear();
    for (const std::uint8_t kind : c.effects) {
      TDamage_Effect_Entry effect;
      effect.Kind = kind;
      effect.Amount = 50;
      Damage_Types[1]->Effects.push_back(effect);
    }
    TUnit_Group& group = Group_Of_Design(1);
    bool hit = false;
    EXPECT_FALSE(group.Apply_Damage(Damage_Hit(15), hit));
    EXPECT_TRUE(hit);
    EXPECT_EQ(group.Get_Cargo()->Get_Item(1)->Get_Damage(), 15);
  }
}

// The side a hit comes from reaches the units: with inner components at
// (5, 10) and (30, 40), a hit from side 2 strikes the second first.
TEST_F(Unit_Group_Units, TheSideOfAHitReachesTheUnits) {
  TVehicle_Design& design = *Vehicle_Design_List->Get_Design_By_Id(Design);
  design.Get_Components().Clear();
  for (const auto& [x, y] : {std::pair{5, 10}, std::pair{30, 40}}) {
    TVehicle_Comp_Rec record;
    record.Setup(1, 1, &design, 1, 0, 0,
                 TComp_Placement{2, 0, std::uint16_t(x), std::uint16_t(y), 0});
    design.Get_Components().Add_Component_Copy(record);
  }
  for (const auto& [quarter, first_hit] : {std::pair{0, 1}, std::pair{2, 2}}) {
    TUnit_Group& group = Group_Of_Design(1);
    bool hit = false;
    TDamage_Arguments damage;
    damage.Amount = 10;
    damage.Quarter = std::uint8_t(quarter);
    EXPECT_FALSE(group.Apply_Damage(damage, hit)) << quarter;
    const TCargo_Item& unit = *group.Get_Cargo()->Get_Item(1);
    EXPECT_EQ(unit.Get_Unit_Component_Damage(first_hit), 10) << quarter;
    EXPECT_EQ(unit.Get_Unit_Component_Damage(3 - first_hit), 0) << quarter;
  }
}

// The units' strength plus combat value A; half the shields only on top of
// a strength above 0.
TEST_F(Unit_Group_Units, CombatStrengthAddsHalfTheShieldsToAnyStrength) {
  TUnit_Group& group = Group_Of_Design(1);
  struct Case {
    float value_a, shields;
    double expected;
  };
  for (const Case& c : {Case{0, 20, 0}, Case{10, 0, 10}, Case{10, 20, 20}, Case{-5, 20, 0}}) {
    group.Combat_Value_A = c.value_a;
    group.Shield_Points = c.shields;
    EXPECT_DOUBLE_EQ(group.Get_Combat_Strength(1), c.expected) << c.value_a << " " << c.shields;
  }
}

// A combat piece's hit reaches its own unit alone; the group goes when its
// last unit does.
TEST_F(Unit_Group_Units, AHitOnOneUnitEndsTheGroupOnlyWithItsLastUnit) {
  TUnit_Group& group = Group_Of_Design(2);
  const std::int32_t first = group.Get_Cargo()->Get_Item(1)->Id;
  const std::int32_t second = group.Get_Cargo()->Get_Item(2)->Id;
  for (const std::int32_t id : {first, second})  // the hits land on them
    group.Get_Cargo()->Get_Item_By_Id(id)->Get_Unit_Payload()->Shields = 5;
  struct Case {
    const char* name;
    std::int32_t item_id;
    bool destroyed, hit;
    std::int32_t units_after;
    bool marked;
  };
  const Case cases[] = {
      {"no such unit", 999, false, false, 2, false},
      {"the first unit", first, true, true, 1, false},
      {"the last unit", second, true, true, 0, true},
  };
  TCombat_Draw_Object piece(Combat_Piece_Kind::Unit);
  TDamage_Arguments damage = Damage_Hit(1000);
  damage.Registry = Space_Object_List.get();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    piece.Cargo_Item_Id = c.item_id;
    bool hit = !c.hit;
    EXPECT_EQ(group.Damage_Cargo(&piece, damage, hit), c.destroyed);
    EXPECT_EQ(hit, c.hit);
    EXPECT_EQ(group.Get_Cargo()->Count_Units(), c.units_after);
    EXPECT_EQ(Marked(group.Id), c.marked);
  }
}

// What empires read of a vehicle and the texts of its hold, for a group and
// a ship alike: ability 76 (at least 1), the mark of ability 138, the
// structure, the cargo's descriptions and a hold without facilities.
TEST_F(Unit_Group, EmpiresReadAbility76TheMarkAndTheHold) {
  TUnit_Group& plain = Group(2);
  TUnit_Group& marked = Group(1);
  Give(marked, 76, "3");
  Give(marked, 138, "1");
  TShip ship;
  ship.Get_Inherent_Abilities().Add_Ability(Ability(76, "4"));
  EXPECT_EQ(plain.Get_Ability_76_Amount(), 1);
  EXPECT_EQ(marked.Get_Ability_76_Amount(), 3);
  EXPECT_EQ(ship.Get_Ability_76_Amount(), 4);
  EXPECT_FALSE(plain.Get_Empire_Value_C());
  EXPECT_TRUE(marked.Get_Empire_Value_C());
  EXPECT_FALSE(plain.Get_Empire_Value_B(1));  // no range cover in the system
  EXPECT_EQ(plain.Get_Structure_Text(), std::to_string(plain.Get_Damage()) + "/" +
                                            std::to_string(plain.Get_Maximum_Structure()));
  EXPECT_EQ(plain.Get_Facility_Space_Text(), "0 / 0");
  EXPECT_EQ(ship.Get_Facility_Space_Text(), "0 / 0");
  TText_List lines{"old"};
  plain.Fill_Cargo_Texts(lines);
  EXPECT_EQ(lines.size(), 2u);  // one line per unit
  EXPECT_EQ(plain.Get_Unit_Space_Text(),
            Real_Thousands_To_Text(float(plain.Get_Cargo_Used_By_Kind(Cargo_Kind::Unit))));
}

// What a group may do follows its unit type's capabilities, one each.
TEST_F(Unit_Group, TheUnitTypesCapabilitiesDecideWhatTheGroupMayDo) {
  Vehicle_Unit_Types = std::make_unique<TVehicle_Unit_Types>();
  Vehicle_Unit_Types->Add_Type("Drone");
  TUnit_Group& group = Group(1);
  group.Unit_Type = 1;
  const auto answers = [&] {
    return std::vector<bool>{group.Can_Lay_Mines(), group.Can_Take_Order_A(),
                             group.Can_Take_Order_B(), !group.Cannot_Enter_Combat()};
  };
  EXPECT_EQ(answers(), (std::vector<bool>{false, false, false, false}));
  const int capabilities[] = {12, 14, 15, 32};
  for (std::size_t n = 0; n < std::size(capabilities); ++n) {
    Vehicle_Unit_Types->Set_Capability("Drone", capabilities[n]);
    std::vector<bool> expected(n + 1, true);
    expected.resize(4, false);
    EXPECT_EQ(answers(), expected) << capabilities[n];
  }
}

// A group whose fleet has gone reads its fleet name as none; the
// registry's repair takes it out of the fleet.
TEST_F(Unit_Group, AGroupWhoseFleetHasGoneLeavesIt) {
  TUnit_Group& group = Group(1);
  group.Fleet_Id = 6;
  group.Fleet_Group = 2;
  group.Fleet_Flag = 1;
  EXPECT_EQ(group.Get_Fleet_Name(), Text(Sec::SpaceObject_UnitGroup, 37));
  EXPECT_EQ(group.Get_Fleet(), 6) << "reading the name changes nothing";
  EXPECT_EQ(Space_Object_List->Release_Members_Of_Unused_Fleets(0), 1);
  EXPECT_EQ(group.Get_Fleet(), 0);
  EXPECT_EQ(group.Get_Fleet_Flag(), 0);
}

// The end of the turn adds what the group makes to its stores, up to the
// capacities, unless it is mothballed.
TEST_F(Unit_Group, TheEndOfTheTurnRefillsAGroupsStoresFromWhatItMakes) {
  struct TCase {
    const char* Name;
    std::uint8_t State;
    double Supplies_Before, Supplies_After, Ordnance_After;
  };
  for (const TCase& c : {TCase{"active", 0, 10, 30, 15}, TCase{"near full", 0, 95, 100, 15},
                         TCase{"mothballed", 2, 0, 0, 0}}) {
    SCOPED_TRACE(c.Name);
    TUnit_Group& group = Group(1);
    for (const auto& [type, amount] : std::vector<std::pair<std::uint16_t, std::string>>{
             {174, "100"}, {172, "20"}, {81, "40"}, {79, "15"}})
      Give(group, type, amount);
    group.Recalculate_Values();
    group.Add_Supplies(false, 0, c.Supplies_Before);
    group.Vehicle_State = c.State;
    group.Recalculate_Values();
    End_Turn_Resupply(1, *Empire_List->Get_Empire(1));
    EXPECT_DOUBLE_EQ(group.Get_Supplies(), c.Supplies_After);
    EXPECT_DOUBLE_EQ(group.Get_Ordnance(), c.Ordnance_After);
    Space_Object_List->Mark_Object_For_Deletion(group.Id);
    Space_Object_List->Delete_Marked_Objects();
  }
}

// Shields come back by ability 148 while the group has supplies and is in
// service; its armour level is the lowest level of ability 145 the game's
// shield levels know.
TEST_F(Unit_Group, ShieldRegenerationAndArmourLevelComeFromTheGroupsAbilities) {
  Shield_And_Armor_Levels = std::make_unique<TShield_And_Armor_Levels>();
  for (const char* name : {"Light", "Medium", "Heavy"})
    Shield_And_Armor_Levels->Add_Shield_Level(name);
  struct TCase {
    const char* Name;
    double Supplies;
    std::uint8_t State;
    std::string Level;
    float Regeneration;
    std::uint16_t Armour;
  };
  for (const TCase& c :
       {TCase{"supplied", 50, 0, "2", 6, 2}, TCase{"no supplies", 0, 0, "2", 0, 2},
        TCase{"mothballed", 50, 2, "2", 0, 2}, TCase{"unknown level", 50, 0, "7", 6, 0}}) {
    SCOPED_TRACE(c.Name);
    TUnit_Group& group = Group(1);
    Give(group, 174, "100");
    Give(group, 148, "1", "6");
    Give(group, 145, c.Level, "10");
    group.Recalculate_Values();
    group.Add_Supplies(false, 0, c.Supplies);
    group.Vehicle_State = c.State;
    const TSpace_Object& object = group;
    EXPECT_FLOAT_EQ(object.Get_Shield_Regeneration(), c.Regeneration);
    EXPECT_EQ(object.Get_Armor_Level(), c.Armour);
    Space_Object_List->Mark_Object_For_Deletion(group.Id);
    Space_Object_List->Delete_Marked_Objects();
  }
  Shield_And_Armor_Levels.reset();
}

// Mothballed units extract nothing.
TEST_F(Unit_Group, AMothballedGroupExtractsNothing) {
  TUnit_Group& group = Group(1);
  group.Vehicle_State = 2;
  TResource_Reals rates{9, 9, 9};
  group.Get_Extraction_Rates(rates);
  EXPECT_EQ(rates, (TResource_Reals{0, 0, 0}));
}

}  // namespace
