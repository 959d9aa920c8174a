/*
 * Checks how abilities change the numbers a placed ship component evaluates to: its size,
 * structure, third and fourth values, and the weapon's maximum damage in both modes. A test puts
 * abilities on the empire, on its race's society type or on a component enhancement, refreshes the
 * system list, and compares the six results with the plain values of the formulas. The abilities
 * must be in place before Update_All, and Update_All must run before Evaluate. The last test
 * removes the system list to separate the galaxy's share from the race's.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "empire/EmpireList.h"
#include "empire/Race.h"
#include "galaxy/SolarSystemList.h"
#include "gamedata/Datafile_ShipCompEnhancement.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "gamedata/Datafile_Societies.h"
#include "rules/Datafile_Formula_List.h"
#include "rules/Datafile_Main_Strings.h"
#include "tests/rules/Rules_Test_Support.h"

namespace {

// One component (size 100, structure 50, third 10, fourth 4, a weapon of
// damage 100 in both modes) of empire 2, whose race has a society type.
// Empire abilities of scope 16 reach the empire galaxy-wide; society
// abilities are the race's own.
class TComponent_Abilities_Test : public TAbility_Test {
 protected:
  void SetUp() override {
    TAbility_Test::SetUp();
    Society_Types.push_back(std::make_unique<TSociety_Type>());
    Society_Type_Count = 1;
    Race_List = std::make_unique<TRace_List>();
    TRace race;
    // This links the chain the race abilities travel: empire 2 has the race added below, and that
    // race has society type 1, the entry pushed above.
    race.Set_Society_Type(1);
    Empire_List->Create_Empire(2)->Set_Race_Id(
        static_cast<std::uint16_t>(Race_List->Add_Race_Copy(race)));
    System_List = std::make_unique<TSystem_List>();
    System_List->Set_Count(1);
    auto component = std::make_unique<TShip_Component>();
    component->Tonnage_Space_Taken_Formula = Formula("100");
    component->Tonnage_Structure_Formula = Formula("50");
    component->Third_Formula = Formula("10");
    component->Fourth_Formula = Formula("4");
    component->Kind = 1;
    component->Weapon = std::make_unique<TWeapon_Properties>();
    component->Weapon->Mode1_Maximum_Damage_Formula = Formula("100");
    component->Weapon->Mode2_Maximum_Damage_Formula = Formula("100");
    // The tests read the component as Components[1], so slot 0 must already be taken when this
    // runs. The same holds for Society_Types.
    Components.push_back(std::move(component));
    Component_Count = 1;
    Placed.Component_Number = 1;
    Placed.Empire_Id = 2;
  }
  void TearDown() override {
    Free_Components();
    System_List.reset();
    Race_List.reset();
    Free_Society_Types();
    TAbility_Test::TearDown();
  }

  // The values of every evaluator, in the order of the table below.
  struct TValues {
    double Size, Structure, Third, Fourth, Damage_1, Damage_2;
  };
  TValues Evaluate() const {
    // The braces fill TValues by position, so the calls must keep the order of its fields. The
    // casts are there because braces refuse to narrow an integer to a double.
    const TShip_Component& c = *Components[1];
    return {static_cast<double>(c.Evaluate_Size(Placed)),
            static_cast<double>(c.Evaluate_Structure(Placed)),
            c.Evaluate_Third_Formula(Placed),
            c.Evaluate_Fourth_Formula(Placed),
            static_cast<double>(c.Weapon->Evaluate_Maximum_Damage(1, Placed, 0)),
            static_cast<double>(c.Weapon->Evaluate_Maximum_Damage(2, Placed, 0))};
  }

  TDesign_Component Placed;
};

TEST_F(TComponent_Abilities_Test, Galaxy_And_Race_Terms) {
  const struct {
    std::uint16_t type;
    bool race;  // on the race's society type instead of the empire
    const char* amount;
    // Percent and flat amounts are told apart by their results: type 24 with -20 takes a fifth off
    // structure 50 and gives 40, while type 25 with 5 gives 55. Size drops a fraction, so 7.9 adds
    // 7, but the third value keeps it, so 0.5 gives 10.5.
    TValues values;
  } cases[] = {
      {0, false, "0", {100, 50, 10, 4, 100, 100}},
      {22, false, "50", {150, 50, 10, 4, 100, 100}},
      {23, false, "7.9", {107, 50, 10, 4, 100, 100}},
      {24, false, "-20", {100, 40, 10, 4, 100, 100}},
      {25, false, "5", {100, 55, 10, 4, 100, 100}},
      {26, false, "50", {100, 50, 15, 4, 100, 100}},
      {27, false, "0.5", {100, 50, 10.5, 4, 100, 100}},
      {28, false, "-100", {100, 50, 10, 1, 100, 100}},  // a value made 0 stays 1
      {29, false, "2", {100, 50, 10, 6, 100, 100}},
      {32, false, "10", {100, 50, 10, 4, 110, 110}},
      {233, false, "30", {100, 50, 10, 4, 130, 130}},
      {33, false, "7", {100, 50, 10, 4, 107, 107}},
      {57, false, "20", {100, 50, 10, 4, 100, 120}},
      {57, true, "20", {100, 50, 10, 4, 100, 120}},
      {32, true, "20", {100, 50, 10, 4, 100, 100}},  // the race adds only to ground damage
  };
  for (const auto& c : cases) {
    TEmpire& empire = *Empire_List->Get_Empire(2);
    // The rows share one empire and one society type, so both lists are emptied first; otherwise
    // the abilities of earlier rows would add up. The row of type 0 then adds nothing and checks
    // the plain values.
    empire.Get_Inherent_Abilities().Clear();
    Society_Types[1]->Abilities.Clear();
    if (c.type != 0) {
      if (c.race)
        Society_Types[1]->Abilities.Add_Ability(Ability(c.type, 1, c.amount));
      else
        empire.Get_Inherent_Abilities().Add_Ability(Ability(c.type, 16, c.amount));
    }
    System_List->Update_All();
    const TValues v = Evaluate();
    const std::string label = std::to_string(c.type) + (c.race ? " race" : "");
    EXPECT_EQ(v.Size, c.values.Size) << label;
    EXPECT_EQ(v.Structure, c.values.Structure) << label;
    EXPECT_DOUBLE_EQ(v.Third, c.values.Third) << label;
    EXPECT_DOUBLE_EQ(v.Fourth, c.values.Fourth) << label;
    EXPECT_EQ(v.Damage_1, c.values.Damage_1) << label;
    EXPECT_EQ(v.Damage_2, c.values.Damage_2) << label;
  }
}

// The third and fourth values keep the fraction of the galaxy's flat amount
// through the enhancement's percent: (10 + 0.5) doubled is 21, (4 + 0.5)
// doubled is 9; the enhancement's own flat amount follows.
TEST_F(TComponent_Abilities_Test, Real_Values_Keep_Their_Fraction_Through_The_Enhancement_Percent) {
  TEmpire& empire = *Empire_List->Get_Empire(2);
  for (std::uint16_t flat : {27, 29})
    empire.Get_Inherent_Abilities().Add_Ability(Ability(flat, 16, "0.5"));
  auto enhancement = std::make_unique<TComponent_Enhancement>();
  for (std::uint16_t percent : {26, 28})
    enhancement->Abilities.Add_Ability(Ability(percent, 1, "100"));
  // This goes to the fourth value alone: (4 + 0.5) doubled, plus 0.25, is 9.25. Doubling before
  // the galaxy's amount was added would give 8.75, so the result also fixes the order of the
  // steps.
  enhancement->Abilities.Add_Ability(Ability(29, 1, "0.25"));
  Component_Enhancements.push_back(std::move(enhancement));
  Component_Enhancement_Count = 1;
  Placed.Enhancement_Number = 1;
  Placed.Enhancement_Level = 1;
  System_List->Update_All();
  const TValues v = Evaluate();
  EXPECT_DOUBLE_EQ(v.Third, 21);
  EXPECT_DOUBLE_EQ(v.Fourth, 9.25);
  // The enhancement table is filled by this test alone, and TearDown does not empty it, so it is
  // freed here.
  Free_Component_Enhancements();
}

TEST_F(TComponent_Abilities_Test, Without_A_Galaxy_Only_The_Race_Term_Counts) {
  Empire_List->Get_Empire(2)->Get_Inherent_Abilities().Add_Ability(Ability(22, 16, "50"));
  Society_Types[1]->Abilities.Add_Ability(Ability(57, 1, "20"));
  System_List->Update_All();
  ASSERT_NE(Get_Galaxy_Ability_Query(), nullptr);
  // Seeing 150 first proves that the empire's ability works, so the later 100 can only come from
  // the missing system list. Damage in mode 2 still reaches 120, as the race's 20 percent does not
  // pass through the galaxy.
  EXPECT_EQ(Evaluate().Size, 150);
  System_List.reset();
  EXPECT_EQ(Get_Galaxy_Ability_Query(), nullptr);
  const TValues v = Evaluate();
  EXPECT_EQ(v.Size, 100);
  EXPECT_EQ(v.Damage_2, 120);
}

}  // namespace
