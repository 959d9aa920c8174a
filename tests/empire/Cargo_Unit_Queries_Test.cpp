// What windows, combat and scripts ask about units carried as cargo: their
// speeds and combat movement, weapons, components by group and ability, and
// the same questions summed over a cargo list.

#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_UnitGroup.h"
#include "tests/empire/Cargo_Test_Support.h"

namespace {

class TCargo_Unit_Queries_Test : public TCargo_Test {
 protected:
  // Design and Size hand out the shared objects, not copies, so a change made through them reaches
  // units that already exist.
  TVehicle_Design& Design() { return *Vehicle_Design_List->Get_Design_By_Id(Scout); }
  static TVehicle_Size& Size() { return *Get_Vehicle_Size(1); }
  void Add_Hull_Ability(std::uint16_t type, const std::string& amount) {
    Design().Get_Inherent_Abilities().Add_Ability(Ability(type, 1, amount));
  }
  // The Scout gets a second component like its first; the first becomes a
  // direct-fire weapon of damage 7 and peak 12 against targets in space,
  // the second another kind of weapon of the same values.
  void Arm_Scout() {
    TVehicle_Comp_Rec& first = *Design().Get_Component(1);
    first.Weapon_Properties = std::make_unique<TVehicle_Weap_Properties>();
    // Equal minimum and maximum make every roll come out as 7, so the tests need no control over
    // chance.
    first.Weapon_Properties->Min_Damage[0][0] = 7;
    first.Weapon_Properties->Max_Damage[0][0] = 7;
    first.Weapon_Properties->Peak_Damage = {12, 0};
    Design().Get_Components().Add_Component_Copy(first);
    // Adding a component may move the stored records, so both are fetched anew here instead of
    // through the earlier reference.
    Design().Get_Component(1)->Weapon_Type = 4;
    Design().Get_Component(2)->Weapon_Type = 2;
  }
};

// Space: thrust over the divisor, plus the bonus of ability 73 once moving.
// Ground: ground thrust over the divisor, plus the bonus of ability 224
// when it lies in 1..99.
TEST_F(TCargo_Unit_Queries_Test, Speeds_Follow_Thrust_Over_The_Size_Divisor) {
  struct TCase {
    float divisor;
    const char *thrust, *ground_thrust, *ground_bonus;
    std::int32_t space, ground;
  };
  // With divisor 10, thrust 25 gives 2 and the bonus makes it 5; ground thrust 40 gives 4, plus 5
  // makes 9. A ground bonus of 100 is out of range and ignored. Thrust 5 comes to 0, so no bonus
  // is added, and a divisor of 0 yields 0 instead of a division.
  for (const TCase& c : {TCase{10, "25", "40", "5", 5, 9}, TCase{10, "25", "40", "100", 5, 4},
                         TCase{10, "5", "5", "5", 0, 0}, TCase{0, "25", "40", "5", 0, 0}}) {
    // Abilities add up on the design, so each row needs a new one; otherwise the thrust of earlier
    // rows would still count.
    Add_Scout_Design();
    Size().Divisor = c.divisor;
    Add_Hull_Ability(72, c.thrust);
    Add_Hull_Ability(73, "3");
    Add_Hull_Ability(223, c.ground_thrust);
    Add_Hull_Ability(224, c.ground_bonus);
    TCargo_Item item;
    item.Make_Unit(2, Unit_Vehicle_Type, Scout, false);
    EXPECT_EQ(item.Get_Unit_Speed(), c.space) << c.divisor << " " << c.thrust;
    EXPECT_EQ(item.Get_Unit_Ground_Speed(), c.ground) << c.divisor << " " << c.ground_bonus;
  }
  TCargo_Item facility;
  facility.Make_Facility(2, 1, 1, 0);
  EXPECT_EQ(facility.Get_Unit_Speed(), 0);
}

// Space speed 5 and ground speed 9 (as above), ability 13 adds 1 to
// either; the design offers 30 space.
TEST_F(TCargo_Unit_Queries_Test, Combat_Movement_Comes_From_The_Chosen_Set) {
  Size().Divisor = 10;
  // The first number multiplies the speed. Each triple is a start value, a loss per unit of space
  // and a lower bound. With 30 space, 100 - 30 = 70 stays above 50, while 10 - 15 falls below 8
  // and becomes 8.
  Size().Movement_Set_1 = {2, {{{100, 1, 50}, {10, 0.5f, 8}, {0, 0, 0}}}, true};
  Size().Movement_Set_2 = {3, {{{40, 1, 0}, {0, 0, 0}, {5, 0, 0}}}, false};
  for (const auto& [type, amount] :
       {std::pair{72, "25"}, {73, "3"}, {223, "40"}, {224, "5"}, {13, "1"}})
    Add_Hull_Ability(std::uint16_t(type), amount);
  Design().Total_Tonnage_Space = 30;
  TCargo_Item item;
  item.Make_Unit(2, Unit_Vehicle_Type, Scout, false);
  struct TCase {
    bool space, ground;
    TUnit_Combat_Movement expected;
  };
  // In space the speed is (5 + 1) * 2 = 12, on the ground (9 + 1) * 3 = 30. If both are asked for,
  // space wins; if neither is, the result is empty.
  for (const TCase& c :
       {TCase{true, false, {12, {70, 8, 0}, 1}}, TCase{true, true, {12, {70, 8, 0}, 1}},
        TCase{false, true, {30, {10, 0, 5}, 0}}, TCase{false, false, {}}}) {
    const TUnit_Combat_Movement m = item.Get_Unit_Combat_Movement(c.space, c.ground);
    EXPECT_EQ(m.Speed, c.expected.Speed) << c.space << c.ground;
    EXPECT_EQ(m.Values, c.expected.Values) << c.space << c.ground;
    EXPECT_EQ(m.Flag, c.expected.Flag) << c.space << c.ground;
  }
}

TEST_F(TCargo_Unit_Queries_Test, Only_Undamaged_Weapons_Count_And_Fire) {
  Arm_Scout();
  Design().Max_Weapon_Range = {30, 0};
  struct TCase {
    std::int32_t damaged;  // design index of a damaged component; 0 none
    std::int32_t weapons, peak, roll;
  };
  // Each intact weapon adds 12 to the peak, but just the direct-fire one, component 1, adds to the
  // roll. Damage to component 1 therefore brings the roll to 0, while damage to component 2 leaves
  // it at 7.
  for (const TCase& c : {TCase{0, 2, 24, 7}, TCase{1, 1, 12, 0}, TCase{2, 1, 12, 7}}) {
    TCargo_Item_List list;
    list.Add_Unit(2, Unit_Vehicle_Type, Scout, false, false);
    TCargo_Item& item = *list.Get_Item(1);
    // A single point of damage is enough to put a weapon out of the count, and index 0 damages
    // nothing.
    item.Get_Unit_Payload()->Add_Component_Damage(c.damaged, 1, false);
    EXPECT_EQ(item.Count_Unit_Intact_Weapons(), c.weapons) << c.damaged;
    EXPECT_EQ(item.Get_Unit_Peak_Damage_Sum(1), c.peak) << c.damaged;
    EXPECT_EQ(item.Get_Unit_Peak_Damage_Sum(2), 0) << c.damaged;
    EXPECT_EQ(item.Roll_Unit_Weapon_Damage(1), c.roll) << c.damaged;
    list.Add_Unit(2, Unit_Vehicle_Type, Scout, false, false);
    list.Add_Facility(2, 1, 1, 0, false);
    // The second Scout is intact, so it adds its full 2 weapons, 24 peak and 7 roll to the damaged
    // one's figures; the facility adds nothing.
    EXPECT_EQ(list.Count_Intact_Unit_Weapons(), c.weapons + 2) << c.damaged;
    EXPECT_EQ(list.Sum_Unit_Peak_Damage(1), c.peak + 24) << c.damaged;
    EXPECT_EQ(list.Roll_Unit_Weapon_Damage(1), c.roll + 7) << c.damaged;
    // The range is the best of the units, not a sum: two Scouts of 30 still answer 30.
    EXPECT_EQ(list.Get_Best_Unit_Weapon_Range(1), 30) << c.damaged;
  }
}

// Both components of the Scout are hulls with thrust and a supply use of 4.
TEST_F(TCargo_Unit_Queries_Test, Components_Are_Found_By_Group_And_Ability) {
  // The ability sits on the component type, so both components of the design have it. The supply
  // use is set before the copy is made so that the copy carries it too.
  Components[1]->Abilities.Add_Ability(Ability(72, 1, "25"));
  Design().Get_Component(1)->Supply_Used = 4;
  Design().Get_Components().Add_Component_Copy(*Design().Get_Component(1));
  struct TCase {
    std::int32_t damaged;
    std::int32_t in_group, with_ability, with_ability_or_damaged, second_index;
    float third_values;
  };
  for (const TCase& c : {TCase{0, 2, 2, 2, 2, 8}, TCase{1, 1, 1, 2, 2, 4}}) {
    TCargo_Item_List list;
    list.Add_Unit(2, Unit_Vehicle_Type, Scout, false, false);
    TCargo_Item& item = *list.Get_Item(1);
    item.Get_Unit_Payload()->Add_Component_Damage(c.damaged, 1, false);
    // Group names are compared without regard to case, as the differently spelled Hull here and in
    // the list query show.
    EXPECT_EQ(item.Count_Unit_Components_In_Group("HULL"), c.in_group) << c.damaged;
    EXPECT_FALSE(item.Unit_Has_Component_In_Group("Armour")) << c.damaged;
    EXPECT_EQ(item.Count_Unit_Components_With_Ability(72, false), c.with_ability) << c.damaged;
    EXPECT_EQ(item.Count_Unit_Components_With_Ability(72, true), c.with_ability_or_damaged)
        << c.damaged;
    // Finding by ability also counts damaged components: with component 1 damaged, the second
    // match is still index 2. The plain count above drops to 1 unless damaged ones are asked for.
    EXPECT_EQ(item.Find_Unit_Component_With_Ability(72, 2), c.second_index) << c.damaged;
    EXPECT_EQ(item.Find_Unit_Component_With_Ability(72, 3), 0) << c.damaged;
    EXPECT_EQ(item.Sum_Unit_Third_Values(), c.third_values) << c.damaged;
    EXPECT_EQ(item.Sum_Unit_Third_Values_Of_Ability(73), 0) << c.damaged;
    list.Add_Unit(2, Unit_Vehicle_Type, Scout, false, false);
    EXPECT_EQ(list.Count_Unit_Components_In_Group("hull"), c.in_group + 2) << c.damaged;
    // The list adds up the index found in each unit, 2 + 2 = 4, which is a sum of positions and
    // not a number of components.
    EXPECT_EQ(list.Sum_Unit_Component_Indexes_With_Ability(72, 2), c.second_index + 2) << c.damaged;
    EXPECT_EQ(list.Sum_Unit_Third_Values(), c.third_values + 8) << c.damaged;
  }
}

// Two Scouts (unit type number 1) of one component each, the second
// damaged by 5.
TEST_F(TCargo_Unit_Queries_Test, Unit_Components_Are_Counted_Through_The_List) {
  TCargo_Item_List list;
  list.Add_Facility(2, 1, 1, 0, false);
  list.Add_Unit(2, Unit_Vehicle_Type, Scout, false, false);
  list.Add_Unit(2, Unit_Vehicle_Type, Scout, false, false);
  list.Get_Item(3)->Get_Unit_Payload()->Add_Component_Damage(1, 5, false);
  // Entry 0 of the counts belongs to unit type 1, so two Scouts give 2 and 0.
  std::vector<std::int32_t> counts(2, 0);
  list.Count_Units_By_Type_Number(counts);
  EXPECT_EQ(counts, (std::vector<std::int32_t>{2, 0}));
  EXPECT_EQ(list.Count_Components_Of_Type_Number(1), 2);
  EXPECT_EQ(list.Count_Components_Of_Type_Number(2), 0);
  struct TCase {
    std::int32_t k;
    bool found;
    std::int32_t damage;
  };
  // The number k starts at 1 and runs on across units: 1 is the component of the first Scout, 2
  // that of the damaged second. Past the end, or at 0, there is no record.
  for (const TCase& c :
       {TCase{1, true, 0}, TCase{2, true, 5}, TCase{3, false, 0}, TCase{0, false, 0}}) {
    const TVehicle_Comp_Rec* record = list.Get_Component_Of_Type_Number(1, c.k);
    ASSERT_EQ(record != nullptr, c.found) << c.k;
    if (record) {
      EXPECT_EQ(record->Damage, c.damage) << c.k;
    }
  }
  // Both calls add to the statistics of the design and leave the units in the list, so the second
  // one counts the same two Scouts again.
  list.Count_All_Units_Destroyed();
  list.Count_All_Units_Lost();
  EXPECT_EQ(Design().Get_Statistics().Destroyed, 2);
  EXPECT_EQ(Design().Get_Statistics().Lost_Otherwise, 2);
}

// A colony fights with the components of its weapon platforms, stamped with
// the planet's owner; units of another empire there that fight on the
// ground mean a ground combat is due. Scouts of empire 2 land on a colony of
// empire 1.
TEST_F(TCargo_Unit_Queries_Test, A_Planet_Answers_Through_Its_Colonys_Units) {
  // Without a colony there is no cargo to ask, and each question must still have an answer: none,
  // null and false.
  TPlanet planet;
  EXPECT_EQ(planet.Get_Component_Count(), 0);
  EXPECT_EQ(planet.Get_Component(1), nullptr);
  EXPECT_FALSE(planet.Has_Ground_Combat());
  TPlanet_Owner& colony = planet.Colonize(1);
  colony.Cargo.Add_Facility(1, 1, 1, 0, false);
  colony.Cargo.Add_Unit(2, Unit_Vehicle_Type, Scout, false, false);
  EXPECT_EQ(planet.Get_Component_Count(), 0) << "not a weapon platform";
  EXPECT_FALSE(planet.Has_Ground_Combat()) << "no ground fighters";
  // Capability 17 makes the Scout a weapon platform, whose components the planet can use; 19 lets
  // it fight on the ground.
  Vehicle_Unit_Types->Set_Capability("Scout", 17);
  Vehicle_Unit_Types->Set_Capability("Scout", 19);
  EXPECT_EQ(planet.Get_Component_Count(), 1);
  const TVehicle_Comp_Rec* component = planet.Get_Component(1);
  ASSERT_NE(component, nullptr);
  // The design's record was set up for empire 2, so the 1 here shows that the planet's owner is
  // stamped on the component handed out.
  EXPECT_EQ(component->Empire_Id, 1);
  EXPECT_EQ(planet.Get_Component(2), nullptr);
  EXPECT_TRUE(planet.Has_Ground_Combat());
  colony.Cargo.Set_Owner_Empire_All(1);
  EXPECT_FALSE(planet.Has_Ground_Combat()) << "the owner's own troops";
}

// The units that a player's unit groups carry in one sector, by type
// number: two Scouts of empire 2 in the sector, one elsewhere and one of
// another empire's group are left out.
TEST_F(TCargo_Unit_Queries_Test, Unit_Types_Are_Counted_Over_The_Players_Groups_In_A_Sector) {
  Space_Object_List = std::make_unique<TSpace_Object_List>();
  const auto add_group = [&](std::uint16_t owner, std::int32_t sector, int units) {
    TUnit_Group group;
    group.Owner = owner;
    group.System = 1;
    group.Sector = sector;
    for (int n = 0; n < units; ++n)
      group.Get_Cargo()->Add_Unit(owner, Unit_Vehicle_Type, Scout, false, false);
    Space_Object_List->Add_Object(group, true);
  };
  add_group(2, 100100, 2);
  add_group(2, 100101, 1);
  add_group(3, 100100, 1);
  // The old values of 7 must disappear, as the counts are replaced and not added to. A player
  // without groups gets zeros as well.
  std::vector<std::int32_t> counts{7, 7};
  Space_Object_List->Count_Unit_Types_In_Sector(2, 1, 100100, counts);
  EXPECT_EQ(counts, (std::vector<std::int32_t>{2, 0}));
  Space_Object_List->Count_Unit_Types_In_Sector(1, 1, 100100, counts);
  EXPECT_EQ(counts, (std::vector<std::int32_t>{0, 0}));
  // This global list is made by the test itself and TearDown doesn't free it, so it has to go
  // here.
  Space_Object_List.reset();
}

TEST_F(TCargo_Unit_Queries_Test, Ability_Questions_Name_The_Unit) {
  TCargo_Item_List list;
  list.Add_Facility(2, 1, 1, 0, false);
  EXPECT_EQ(list.Get_First_Unit_Ability_Amounts(0, 0), (std::array<float, 3>{}));
  list.Add_Unit(2, Unit_Vehicle_Type, Scout, false, false);
  const TCargo_Item& item = *list.Get_Item(2);
  EXPECT_FALSE(item.Unit_Has_Ability_140(0, 0));
  EXPECT_FALSE(item.Unit_Has_Ability_184(3));
  // The abilities are added after the unit was put in the list, and the unit still reports them,
  // because the answers are read from its design at the time of asking.
  Add_Hull_Ability(125, "6");
  Add_Hull_Ability(140, "1");
  Add_Hull_Ability(184, "3");
  Size().Real_Value = 1.5f;
  EXPECT_EQ(item.Get_Unit_Ability_Amounts(0, 0), (std::array<float, 3>{0, 6, 0}));
  EXPECT_EQ(list.Get_First_Unit_Ability_Amounts(0, 0), (std::array<float, 3>{0, 6, 0}));
  EXPECT_TRUE(item.Unit_Has_Ability_140(0, 0));
  EXPECT_TRUE(item.Unit_Has_Ability_184(3));
  // Ability 184 answers for the exact number it carries: 3 matches, 4 does not.
  EXPECT_FALSE(item.Unit_Has_Ability_184(4));
  EXPECT_EQ(item.Get_Unit_Size_Factor(), 1.5f);
  EXPECT_EQ(list.Get_Item(1)->Get_Unit_Size_Factor(), 0);
}

TEST_F(TCargo_Unit_Queries_Test, Design_Answers_Pass_Through_The_Item) {
  Design().General_Type = "Fighter";
  TCargo_Item item;
  // The unit belongs to empire 3 but its design to empire 2, which keeps the two owners apart in
  // the check below.
  item.Make_Unit(3, Unit_Vehicle_Type, Scout, false);
  EXPECT_TRUE(item.Unit_General_Type_Is("FIGHTER"));
  EXPECT_FALSE(item.Unit_General_Type_Is("Troop"));
  EXPECT_EQ(item.Get_Unit_Design_Empire_Id(), 2);
  EXPECT_EQ(item.Get_Unit_Stratagem_Name(), Main_Strings->Get_Text(Sec::DC_Dlg_Design_Create, 37));
  // The start value of -1 can't be an answer, so it shows that the index is written both times: 1
  // when slot 4 is found, 0 together with null when slot 5 is not.
  std::int32_t index = -1;
  Design().Get_Component(1)->Slot_Id = 4;
  EXPECT_NE(item.Find_Unit_Component(4, 0, index), nullptr);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(item.Find_Unit_Component(5, 0, index), nullptr);
  EXPECT_EQ(index, 0);
  TCargo_Item supplies;
  supplies.Make_Supplies(10);
  EXPECT_EQ(supplies.Get_Unit_Stratagem_Name(), "");
  // An item that is no unit matches no general type, not even an empty name.
  EXPECT_FALSE(supplies.Unit_General_Type_Is(""));
}

}  // namespace
