// A planet's economy: the upkeep of its colony's facilities, its building
// rates for people and computer empires, its combat strength and the race
// and amount lines of its population.

#include <gtest/gtest.h>

#include "Planet_Test_Fixture.h"
#include "empire/CargoItemList.h"
#include "gamedata/Datafile_Facility.h"
#include "turn/GameOptions.h"

namespace Space_Object_Test {
namespace {

// Sets up a single facility type with fixed costs and gives the planet colonies of 320 people to
// measure. Costs are formulas held in Formula_List and the facility stores just their ids, so
// plain numbers are registered there first. The facility table is global, so it is emptied on both
// sides of a test.
class Planet_Economy_Test : public TPlanet_Test {
 protected:
  void SetUp() override {
    TPlanet_Test::SetUp();
    Free_Facilities();
    // Slot 0 stays empty because facility types are numbered from 1; the forge becomes type 1, the
    // number Colony_With_Forges passes.
    Facilities.resize(1);
    auto facility = std::make_unique<TFacility>();
    facility->f_name = "Forge";
    for (const auto& [resource, amount] : {std::pair{1, "400"}, {2, "131"}, {3, "0"}})
      facility->f_cost.Set_Formula(resource, Formula_List->Add_Unnamed(amount));
    facility->f_tonnage_space_taken_formula_id = Formula_List->Add_Unnamed("1");
    facility->f_tonnage_structure_formula_id = Formula_List->Add_Unnamed("100");
    Facilities.push_back(std::move(facility));
    Facility_Count = 1;
  }
  void TearDown() override {
    Free_Facilities();
    TPlanet_Test::TearDown();
  }
  TPlanet_Owner& Colony_With_Forges(int forges) {
    TPlanet_Owner& colony = Colonise(2, 320, 40);
    for (int n = 0; n < forges; ++n) colony.Cargo.Add_Facility(2, 1, 1, 0, false);
    return colony;
  }
};

TEST_F(Planet_Economy_Test, FacilitiesPayTheFacilityUpkeepPercentUnderThePlacesModifier) {
  struct Case {
    std::int32_t percent;
    const char* modifier;  // ability 64 at the planet; "" none
    bool enabled;
    TResource_Amounts expected;
  };
  // Fractions are cut for each facility before adding: at 5 percent two forges cost 2 x 6 = 12 of
  // the second resource, while cutting the sum 13.1 would give 13.
  const Case cases[] = {
      {5, "", true, {40, 12, 0}},      // 2 x (20, 6.55 cut to 6)
      {10, "", true, {80, 26, 0}},     // 2 x (40, 13.1 cut to 13)
      {10, "-50", true, {40, 12, 0}},  // each item halved after the percent
      {10, "-200", true, {0, 0, 0}},   // a factor below 0 counts as 0
      {0, "", true, {0, 0, 0}},        // no facility upkeep
      {10, "", false, {0, 0, 0}},      // an empire that pays none
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.percent) + " " + c.modifier);
    Game_Settings->Empire_Start_Value_3 = c.percent;
    // Building the colony anew keeps the forges at two in each case.
    Colony_With_Forges(2);
    // The modifier given for an earlier case would otherwise still apply to this one.
    Planet().Get_Inherent_Abilities().Clear();
    if (*c.modifier) Give_Planet_Ability(64, c.modifier);
    Empire_List->Get_Empire(2)->Set_Maintenance_Enabled(c.enabled);
    // Values of 9 show that the method overwrites what it is given, even where the answer is zero.
    TResource_Amounts upkeep{9, 9, 9};
    Planet().Get_Maintenance_Cost(upkeep);
    EXPECT_EQ(upkeep, c.expected);
  }
  Planet().Remove_Colony();
  TResource_Amounts upkeep{9, 9, 9};
  Planet().Get_Maintenance_Cost(upkeep);
  EXPECT_EQ(upkeep, (TResource_Amounts{0, 0, 0}));
}

TEST_F(Planet_Economy_Test, AComputerEmpiresBuildingRatesFollowTheRateMultiplierOfItsLevel) {
  // Ability 156 gives 150 and 75 of the first two resources, and 157 takes 20 percent off, leaving
  // 120 and 60. The level's multiplier goes on top: 120 x 1.5 = 180 and 60 x 3 = 180. The third
  // resource has no ability and stays 0.
  Give_Planet_Ability(156, "1", "150");
  Give_Planet_Ability(156, "2", "75");
  Give_Planet_Ability(157, "-20");
  Game_Settings->Rate_Multiplier_2 = 1.5f;
  Game_Settings->Rate_Multiplier_4 = 3;
  struct Case {
    bool computer;
    std::uint8_t level;
    TResource_Amounts expected;
  };
  const Case cases[] = {
      {false, 4, {120, 60, 0}},  // people's rates: only ability 157's -20 %
      {true, 1, {120, 60, 0}},   // level 1 builds as people do
      {true, 2, {180, 90, 0}},   // x 1.5
      {true, 4, {360, 180, 0}},  // x 3
      {true, 7, {0, 0, 0}},      // no such level
  };
  Colonise(2, 320, 40);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + (c.computer ? " computer" : " people"));
    Empire_List->Get_Empire(2)->Set_Computer_Controlled(c.computer);
    // The level is set for people too, to show that it counts only for an empire under computer
    // control.
    Game_Options->f_computer_bonus_level = c.level;
    TResource_Amounts rates{};
    Planet().Get_Resource_Production(rates);
    EXPECT_EQ(rates, c.expected);
  }
}

TEST_F(Planet_Economy_Test, WithoutUnitsOnlyTheGroundRangeCountsThePopulation) {
  EXPECT_EQ(Planet().Get_Combat_Strength(2), 0);
  TPlanet_Owner& colony = Colony_With_Forges(1);
  // Shields and the forge are there to show that neither adds to the strength.
  colony.Shields = 40;
  EXPECT_EQ(Planet().Get_Combat_Strength(1), 0);
  EXPECT_EQ(Planet().Get_Combat_Strength(2), 3);  // 320 / 100, whole
}

TEST_F(Planet_Economy_Test, TheCargoTextsNameEachGroupsRaceBesideItsAmount) {
  Race_List->Get_Race(1)->Name = "Velari";
  Race_List->Get_Race(2)->Name = "Osk";
  Colonise(2, 300, 40, 20);
  // The old entry must be gone after filling, so the method replaces the list instead of adding to
  // it.
  TText_List races{"old"}, amounts;
  Planet().Fill_Cargo_Texts_A(races);
  Planet().Fill_Cargo_Texts_B(amounts);
  EXPECT_EQ(races, (TText_List{"Velari", "Osk"}));
  // One amount for each race text, so the two lists can be shown side by side by index.
  EXPECT_EQ(amounts.size(), 2u);
}

}  // namespace
}  // namespace Space_Object_Test
