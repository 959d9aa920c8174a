// The abilities that act once a turn: experience, supplies from stars and
// the colonies' happiness, population, cures and planet values.

#include <gtest/gtest.h>

#include <functional>

#include "core/Global_Random.h"
#include "empire/Empire_Fleet.h"
#include "tests/galaxy/Planet_Test_Fixture.h"
#include "turn/EndTurn_Abilities.h"

namespace {

using namespace Space_Object_Test;

constexpr std::uint16_t Crew_Experience = 149, Fleet_Experience = 55, Supplies_Per_Star = 154,
                        Happiness = 97, Calming = 119, Population = 95, Cure = 82,
                        Resource_Values = 103, Conditions = 91, Supply_Storage = 174;

// The planet "Vell" of empire 2 in sector A of system 1, which empire 2 has
// explored.
class TAbilities_Test : public TPlanet_Test {
 protected:
  void SetUp() override {
    TPlanet_Test::SetUp();
    System(1).Set_Explored_By_Player(2, true);
    Saved_Date = Current_Game_Date;
  }
  void TearDown() override {
    Current_Game_Date = Saved_Date;
    TPlanet_Test::TearDown();
  }
  // A ship of empire 2 in sector A of system 1 with its own abilities.
  static TSpace_Object& Add_Ship(const std::vector<TAbility_Record>& abilities) {
    std::unique_ptr<TSpace_Object> ship = Make_Object(Space_Object_Kind::Ship);
    ship->Change_Owner(2);
    for (const TAbility_Record& ability : abilities)
      ship->Get_Inherent_Abilities().Add_Ability(ability);
    return *Space_Object_List->Get_Object_By_ID(Space_Object_List->Add_Object(*ship));
  }

  std::int32_t Saved_Date = 0;
};

TEST_F(TAbilities_Test, Each_Colony_Ability_Acts_Once_A_Turn) {
  const struct {
    const char* what;
    std::uint16_t type;
    const char* amount;
    std::int32_t turn;
    std::function<double(TPlanet&)> measure;
    double before, after;
  } cases[] = {
      {"happiness calms", Happiness, "10", 1,
       [](TPlanet& p) { return p.Get_Planet_Owner()->Cargo.Get_Average_Happiness(); }, 50, 40},
      {"calming", Calming, "5", 1,
       [](TPlanet& p) { return p.Get_Planet_Owner()->Cargo.Get_Average_Happiness(); }, 50, 45},
      {"population grows", Population, "5", 1,
       [](TPlanet& p) { return p.Get_Planet_Owner()->Cargo.Get_Total_Population(); }, 100, 105},
      {"a cure at the level", Cure, "2", 1,
       [](TPlanet& p) { return p.Get_Planet_Owner()->Plague_Level; }, 2, 0},
      {"a cure below the level", Cure, "1", 1,
       [](TPlanet& p) { return p.Get_Planet_Owner()->Plague_Level; }, 2, 2},
      {"resources on turn 10", Resource_Values, "10", 10,
       [](TPlanet& p) { return p.Get_Resource_Value(1); }, 100, 110},
      {"resources on turn 11", Resource_Values, "10", 11,
       [](TPlanet& p) { return p.Get_Resource_Value(1); }, 100, 100},
      {"conditions on turn 20", Conditions, "10", 20, [](TPlanet& p) { return p.Get_Conditions(); },
       1.0, 1.1},
  };
  for (const auto& c : cases) {
    Planet().Set_Planet_Values(Planet_Type, "Vell", 100, 80, 60, 1.0f, 1.25, 290, 9000);
    Colonise(2, 100, 50).Plague_Level = 2;
    Planet().Get_Inherent_Abilities().Clear();
    Planet().Get_Inherent_Abilities().Add_Ability(Ability(c.type, c.amount));
    Current_Game_Date = c.turn;
    EXPECT_NEAR(c.measure(Planet()), c.before, 1e-6) << c.what;
    End_Turn_Execute_Abilities(2, *Empire_List->Get_Empire(2));
    EXPECT_NEAR(c.measure(Planet()), c.after, 1e-6) << c.what;
  }
}

// A ship's crew experience reaches its sector's ships and comes back to it
// once more; fleet experience reaches the fleet at its place once; supplies
// come once per star of the system.
TEST_F(TAbilities_Test, Each_Vehicle_Ability_Acts_Once_A_Turn) {
  TSpace_Object& trainer = Add_Ship({Ability(Crew_Experience, "3")});
  TSpace_Object& pupil = Add_Ship({});
  Add_Ship({Ability(Fleet_Experience, "2")});
  TSpace_Object& collector =
      Add_Ship({Ability(Supplies_Per_Star, "2"), Ability(Supply_Storage, "100")});
  for (int n = 0; n < 2; ++n) Space_Object_List->Add_Object(*Make_Object(Space_Object_Kind::Star));
  TEmpire& empire = *Empire_List->Get_Empire(2);
  TFleet fleet(empire);
  fleet.Init_New_Fleet("Vanguard", 1, Sector_A, 0, 0);
  TFleet& added = *empire.Get_Fleets().Get_Fleet(empire.Get_Fleets().Add_Fleet(fleet, false));
  const double trainer_before = trainer.Get_Experience(), pupil_before = pupil.Get_Experience();
  collector.Add_Supplies(false, 1, -collector.Get_Supplies());
  End_Turn_Execute_Abilities(2, empire);
  EXPECT_DOUBLE_EQ(trainer.Get_Experience() - trainer_before, 6);
  EXPECT_DOUBLE_EQ(pupil.Get_Experience() - pupil_before, 3);
  EXPECT_DOUBLE_EQ(added.Experience, 2);
  EXPECT_DOUBLE_EQ(collector.Get_Supplies(), 4);
}

// Each question about a ship gathers its abilities anew, so a formula that
// acts (draws a random number) runs once per question: three about the ship
// and one about its crew in the pass over its system.
TEST_F(TAbilities_Test, Formulas_That_Act_Run_For_Each_Question) {
  Add_Ship({Ability(Supply_Storage, "Random(1, 6)")});
  TEmpire& empire = *Empire_List->Get_Empire(2);
  Set_Random_Seed(7);
  End_Turn_Execute_Abilities(2, empire);
  const std::uint32_t after_turn = Get_Random_State();
  Set_Random_Seed(7);
  for (int question = 1; question <= 4; ++question) Random_Integer(1, 6);
  EXPECT_EQ(Get_Random_State(), after_turn);
}

}  // namespace
