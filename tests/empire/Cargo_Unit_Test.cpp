// Units carried as cargo: stores, the damage array against the design, how
// a hit passes shields, armour and the inner sections, regeneration and
// repair.

#include "combat_model/Combat_Empire_Bonus.h"
#include "tests/empire/Cargo_Test_Support.h"

namespace {

// Builds units straight from hand-written component lists, so the tests of the damage walk choose
// sections, positions and structures themselves instead of depending on what a design places.
class TCargo_Unit_Test : public TCargo_Test {
 protected:
  // A unit without design over the given components, undamaged.
  static TCargo_Item_Unit Bare_Unit(const std::vector<TCargo_Unit_Component>& components) {
    TCargo_Item_Unit unit(nullptr);
    // Apply_Damage_To is given the same component list separately, so the array needs one entry
    // for each component. The vector counts from 0, while Get_Component_Damage counts from 1.
    unit.Component_Damage.assign(components.size(), 0);
    return unit;
  }
  static TCargo_Unit_Component Component(std::int32_t index, std::uint8_t section, std::int32_t x,
                                         std::int32_t y, std::int32_t structure) {
    TCargo_Unit_Component c;
    c.Index = index;
    c.Component_Id = 1;
    c.Section = section;
    c.Pixel_X = x;
    c.Pixel_Y = y;
    c.Structure = structure;
    c.Has_Data = true;
    return c;
  }
};

TEST_F(TCargo_Unit_Test, Stores_Stay_Within_Their_Bounds) {
  TCargo_Item item;
  item.Make_Unit(2, Unit_Vehicle_Type, Scout, true);
  EXPECT_EQ(item.Get_Unit_Supplies(), 100);
  EXPECT_EQ(item.Get_Unit_Ordnance(), 50);
  item.Set_Unit_Supplies(90);
  // The store holds 100, so of 25 offered to a unit with 90 only 10 fit and 15 come back to the
  // caller.
  EXPECT_EQ(item.Take_Supplies_For_Unit(25), 15);
  EXPECT_EQ(item.Get_Unit_Supplies(), 100);
  item.Set_Unit_Supplies(90);
  // The store keeps whole numbers: 90 + 4.5 is stored as 94, and the lost half is not handed back
  // as a remainder.
  EXPECT_EQ(item.Take_Supplies_For_Unit(4.5), 0);
  EXPECT_EQ(item.Get_Unit_Supplies(), 94);
  // A negative amount is returned unchanged.
  EXPECT_EQ(item.Take_Supplies_For_Unit(-2), -2);
  struct TCase {
    double value;
    std::int32_t stored;
  };
  // Ordnance is clamped to the range 0 to 65000 and its fraction is cut off, not rounded, so 12.9
  // becomes 12.
  for (const TCase& c : {TCase{70000, 65000}, TCase{-3, 0}, TCase{12.9, 12}}) {
    item.Set_Unit_Ordnance(c.value);
    EXPECT_EQ(item.Get_Unit_Ordnance(), c.stored) << c.value;
  }
  TCargo_Item facility;
  facility.Make_Facility(2, 1, 1, 0);
  // A facility has no unit store, so the whole amount comes back.
  EXPECT_EQ(facility.Take_Supplies_For_Unit(25), 25);
}

TEST_F(TCargo_Unit_Test, Damage_Of_Another_Shape_Of_The_Design_Is_Cleared) {
  TCargo_Item_List list;
  const std::int32_t id = list.Add_Unit(2, Unit_Vehicle_Type, Scout, false, false);
  list.Get_Item_By_Id(id)->Get_Unit_Payload()->Add_Component_Damage(1, 9, false);
  // These bytes are taken while the design has one component, so they hold a damage array of one
  // entry. Both loads below read the same bytes.
  const std::vector<std::uint8_t> bytes = Saved(list);
  TCargo_Item_List same;
  Load(same, bytes);
  EXPECT_EQ(same.Get_Item(1)->Get_Unit_Component_Damage(1), 9);
  TVehicle_Design& design = *Vehicle_Design_List->Get_Design_By_Id(Scout);
  // The design now has two components and the saved array still has one entry. The next load
  // therefore gives two zeros instead of keeping the 9 for component 1.
  design.Get_Components().Add_Component_Copy(*design.Get_Component(1));
  TCargo_Item_List grown;
  Load(grown, bytes);
  EXPECT_EQ(grown.Get_Item(1)->Get_Unit_Payload()->Component_Damage,
            (std::vector<std::int32_t>{0, 0}));
  // An index outside the design's components clears the array too.
  TCargo_Item_Unit& unit = *same.Get_Item(1)->Get_Unit_Payload();
  // This list was loaded before the design grew, so its unit still carries the array of one entry.
  // Asking for component 3 of 2 returns null and, as a side effect, resizes the array to the
  // design and zeroes it.
  EXPECT_EQ(unit.Get_Component(3), nullptr);
  EXPECT_EQ(unit.Component_Damage, (std::vector<std::int32_t>{0, 0}));
}

// Shield table of level 1: 50% effective, 20% passing. 30 shields and 100
// damage: 20 passes, 80 x 0.5 = 40 strikes the shields, 10 left over is 20
// at full strength, and 20 + 20 = 40 reaches the armour.
TEST_F(TCargo_Unit_Test, A_Hit_Passes_Shields_Then_Armour) {
  Type().Shield_Entries.push_back({1, 20, 50});
  struct TCase {
    float shields, damage;
    bool blocked;
    float shields_after;
    std::int32_t armour_damage;
    bool hit;
  };
  // With 100 shields the 40 that strikes leaves 60, and only the passing 20 reaches the armour.
  // Without shields the full damage arrives: 250 fills the armour's 100 and sends 150 inwards. A
  // weapon stopped by shields changes nothing and is not marked as a hit.
  for (const TCase& c : {TCase{30, 100, false, 0, 40, true}, TCase{100, 100, false, 60, 20, true},
                         TCase{0, 100, false, 0, 100, true}, TCase{0, 250, false, 0, 100, true},
                         TCase{30, 100, true, 30, 0, false}}) {
    Type().Stopped_By_Shields = c.blocked;
    const std::vector<TCargo_Unit_Component> components = {Component(1, 1, 0, 0, 100),
                                                           Component(2, 2, 0, 0, 200)};
    TCargo_Item_Unit unit = Bare_Unit(components);
    unit.Shields = c.shields;
    unit.Shield_Level = 1;
    // Apply_Damage_To writes its outcome back into the hit, so each case needs a fresh one.
    TCargo_Hit hit{0, 0, c.damage};
    // The return value says whether the unit fell. It stays false here because the inner component
    // has 200 structure and takes at most 150.
    EXPECT_FALSE(unit.Apply_Damage_To(hit, Type(), components, Unit_Vehicle_Type))
        << c.shields << " " << c.damage;
    EXPECT_EQ(unit.Shields, c.shields_after) << c.shields << " " << c.damage;
    EXPECT_EQ(unit.Get_Component_Damage(1), c.armour_damage) << c.shields << " " << c.damage;
    EXPECT_EQ(hit.Hit, c.hit) << c.shields << " " << c.damage;
    // What the armour did not stop goes on to the inner section.
    EXPECT_EQ(unit.Get_Component_Damage(2), c.damage == 250 ? 150 : 0);
  }
}

// Components of section 2 at (5, 10) and (30, 40): the sweep's direction
// decides which one a hit of 10 reaches.
TEST_F(TCargo_Unit_Test, The_Sweep_Direction_Picks_The_Component_Hit) {
  struct TCase {
    int mode;
    std::int32_t first_hit;
  };
  // Modes 2 and 3 reach the far component first, the others the near one. The values 7 and -1
  // check that a mode outside 0 to 4 still picks a component instead of missing.
  for (const TCase& c : {TCase{0, 1}, TCase{1, 1}, TCase{2, 2}, TCase{3, 2}, TCase{4, 1},
                         TCase{7, 1}, TCase{-1, 1}}) {
    const std::vector<TCargo_Unit_Component> components = {Component(1, 2, 5, 10, 10),
                                                           Component(2, 2, 30, 40, 10)};
    TCargo_Item_Unit unit = Bare_Unit(components);
    TCargo_Hit hit{0, 0, 10};
    hit.Order_Mode = c.mode;
    EXPECT_FALSE(unit.Apply_Damage_To(hit, Type(), components, Unit_Vehicle_Type)) << c.mode;
    EXPECT_EQ(unit.Get_Component_Damage(c.first_hit), 10) << c.mode;
    // With the indices 1 and 2, subtracting from 3 gives the other component.
    EXPECT_EQ(unit.Get_Component_Damage(3 - c.first_hit), 0) << c.mode;
    // The component hit first already has its 10 structure used up, so this hit skips it and
    // spends 10 of its 15 on the other. That destroys the last inner component, so the call
    // returns true and 5 stays in the hit.
    TCargo_Hit rest{0, 0, 15};
    rest.Order_Mode = c.mode;
    EXPECT_TRUE(unit.Apply_Damage_To(rest, Type(), components, Unit_Vehicle_Type)) << c.mode;
    EXPECT_EQ(rest.Damage, 5) << c.mode;
  }
}

// The design places its hull in the armour and a second one in an inner
// section; the unit's hit list follows the placement.
TEST_F(TCargo_Unit_Test, The_Design_Placement_Decides_Armour_And_Inner_Components) {
  TVehicle_Design& design = *Vehicle_Design_List->Get_Design_By_Id(Scout);
  // The design is changed before the unit is made, because a design that changes shape later makes
  // the unit's damage array invalid.
  design.Get_Component(1)->Section = 1;
  TVehicle_Comp_Rec inner;
  inner.Setup(1, 0, &design, 2, 0, 0, {2, 0, 7, 9, 0});
  design.Get_Components().Add_Component_Copy(inner);
  TCargo_Item item;
  item.Make_Unit(2, Unit_Vehicle_Type, Scout, true);
  TCargo_Item_Unit& unit = *item.Get_Unit_Payload();
  const std::vector<TCargo_Unit_Component> components = unit.Get_Hit_Components();
  // The loop below indexes this list, so a wrong size has to end the test here.
  ASSERT_EQ(components.size(), 2u);
  struct TCase {
    std::uint8_t section;
    std::int32_t x, y;
  };
  const std::vector<TCase> expected{{1, 0, 0}, {2, 7, 9}};
  for (std::size_t n = 0; n < expected.size(); ++n) {
    EXPECT_EQ(components[n].Section, expected[n].section) << n;
    EXPECT_EQ(components[n].Pixel_X, expected[n].x) << n;
    EXPECT_EQ(components[n].Pixel_Y, expected[n].y) << n;
  }
  // Only the component in section 1 counts as armour, so the inner one adds nothing to this sum,
  // and the 15 damage below lowers only what is left of it.
  EXPECT_EQ(unit.Get_Armor_Structure(), components[0].Structure);
  unit.Add_Component_Damage(1, 15, false);
  EXPECT_EQ(unit.Get_Armor_Left(), components[0].Structure - 15);
}

TEST_F(TCargo_Unit_Test, A_Unit_Without_Inner_Sections_Falls_To_Any_Hit) {
  const std::vector<TCargo_Unit_Component> components = {Component(1, 1, 0, 0, 100)};
  TCargo_Item_Unit unit = Bare_Unit(components);
  TCargo_Hit hit{0, 0, 1};
  // The armour still has 99 of its 100 structure, yet the unit falls, because with no inner
  // component there is nothing left to keep it alive.
  EXPECT_TRUE(unit.Apply_Damage_To(hit, Type(), components, Unit_Vehicle_Type));
  EXPECT_EQ(unit.Get_Component_Damage(1), 1);
}

TEST_F(TCargo_Unit_Test, Time_Regenerates_Shields_And_Mends_Components) {
  TCargo_Item_Unit unit(nullptr);
  unit.Max_Shields = 100;
  unit.Shields = 20;
  unit.Shield_Regeneration = 10;
  // With 2 as first argument the second one scales the regeneration: 500 gives half of 10, so 20
  // shields become 25.
  unit.Time_Step(2, 500);
  EXPECT_EQ(unit.Shields, 25);
  // With 1 as first argument the shields fill to the maximum at once, whatever the regeneration
  // rate and even with 0 as second argument.
  unit.Time_Step(1, 0);
  EXPECT_EQ(unit.Shields, 100);
  // Another 5 would make 105, so this step shows that regeneration stops at the maximum.
  unit.Time_Step(2, 500);
  EXPECT_EQ(unit.Shields, 100);
}

// While a combat is being set up the unit's empire adds its combat bonus
// to the maximum shields, and the shields stay within it.
TEST_F(TCargo_Unit_Test, The_Combat_Bonus_Raises_The_Maximum_Shields) {
  const struct {
    const char* what;
    std::uint16_t bonus_empire;
    std::int32_t maximum;
  } cases[] = {{"no combat", 0, 0}, {"the unit's empire", 2, 12}, {"another empire", 3, 0}};
  for (const auto& c : cases) {
    TCargo_Item_Unit unit(nullptr);
    unit.Empire_Id = 2;
    // Starting above both expected maxima makes the clamp visible: 30 drops to 12 with the bonus
    // and to 0 without it.
    unit.Shields = 30;
    if (c.bonus_empire != 0) Combat_Set_Empire_Bonus(c.bonus_empire, 12);
    unit.Recalculate();
    // The bonuses are shared state outside the unit. They must stay set until Recalculate has read
    // them and be cleared before the next case, or the bonus would leak into it.
    Combat_Clear_Empire_Bonuses();
    EXPECT_EQ(unit.Max_Shields, c.maximum) << c.what;
    EXPECT_EQ(unit.Shields, float(c.maximum)) << c.what;
  }
}

// The Scout's component takes 10 space and has 40 structure.
TEST_F(TCargo_Unit_Test, End_Of_Turn_Repair_Is_Counted_In_Component_Space) {
  struct TCase {
    double points, points_left;
    std::int32_t damage_after;
  };
  // Restoring the component fully costs its whole 10 space, so 15 points leave 5. With 5 points
  // half the space is paid, which mends half of the 40 structure: 30 - 20 = 10.
  for (const TCase& c : {TCase{15, 5, 0}, TCase{5, 0, 10}, TCase{0, 0, 30}}) {
    TCargo_Item_List list;
    const std::int32_t id = list.Add_Unit(2, Unit_Vehicle_Type, Scout, false, false);
    TCargo_Item& item = *list.Get_Item_By_Id(id);
    item.Get_Unit_Payload()->Add_Component_Damage(1, 30, true);
    // Repair_Units lowers the points it is given, so it works on a copy and the case keeps its
    // value for the messages.
    double points = c.points;
    list.Repair_Units(2, points);
    EXPECT_EQ(points, c.points_left) << c.points;
    EXPECT_EQ(item.Get_Unit_Component_Damage(1), c.damage_after) << c.points;
    EXPECT_EQ(item.Get_Damage(), c.damage_after) << c.points;
  }
}

TEST_F(TCargo_Unit_Test, Refitting_Takes_The_New_Design_With_Full_Stores) {
  TCargo_Item_List list;
  list.Add_Unit(2, Unit_Vehicle_Type, Scout, false, false);
  list.Add_Unit(3, Unit_Vehicle_Type, Scout, false, false);
  auto design = std::make_unique<TVehicle_Design>();
  design->Empire_Id = 2;
  design->Get_Inherent_Abilities().Add_Ability(Ability(174, 1, "70"));
  // Add_Design takes ownership and leaves the local pointer empty, so the design has to be
  // complete before this call and is known only by its id afterwards.
  const std::int32_t refit = Vehicle_Design_List->Add_Design(std::move(design));
  TLongintList old_designs, new_designs;
  old_designs.Add(Scout);
  new_designs.Add(refit);
  list.Refit_Units(2, old_designs, new_designs);
  EXPECT_EQ(list.Get_Item(1)->Get_Unit_Design_Id(), refit);
  EXPECT_EQ(list.Get_Item(1)->Get_Unit_Supplies(), 70);
  EXPECT_EQ(list.Get_Item(2)->Get_Unit_Design_Id(), Scout);  // another empire's
}

}  // namespace
