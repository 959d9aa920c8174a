// The colony record: its record, production, growth, anger, conversion and
// revolt.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Planet_Test_Fixture.h"
#include "core/Global_Random.h"
#include "empire/PlanetOwner_Support.h"
#include "empire/Politics_PoliticalStatus.h"
#include "gamedata/Datafile_Societies.h"
#include "rules/Abilities_Galaxy.h"

namespace Space_Object_Test {
namespace {

// Drives a colony's record through the planet fixture and checks what it saves, produces, grows
// and turns into. Each test puts a colony on the fixture's planet with Colonise, sets the fields
// or abilities it needs, calls one colony method and compares plain numbers. Colonise takes the
// empire, the people of race 1, their anger and, where given, the people of race 2, who form the
// second cargo item. Abilities, settings, society types and the random seed are shared global
// state, so they have to be in place before the call under test.
class Colony_Test : public TPlanet_Test {
 protected:
  void TearDown() override {
    Free_Society_Types();
    // The revolt test stores its own function in this global hook, and a later test must not find
    // it there.
    Create_Empire_From_Planet = nullptr;
    TPlanet_Test::TearDown();
  }
  // Race 2 becomes exempt from moods.
  static void Make_Race_2_Unmoved() {
    Society_Types.push_back(std::make_unique<TSociety_Type>());
    Society_Types.back()->Abilities.Add_Ability(
        {116, "", 1, 0, Formula_List->Add_Unnamed("1"), Formula_List->Add_Unnamed("0")});
    // Society numbers count from 1, so the entry just pushed is number 1. This holds only while
    // the list starts empty, which is why TearDown frees it.
    Society_Type_Count = 1;
    Race_List->Get_Race(2)->Set_Society_Type(1);
  }
  static TBytes Saved(const TPlanet_Owner& colony, bool partial) {
    return Stream_Test::Written([&](TWriter& w) { EXPECT_TRUE(colony.Save(w, partial)); });
  }
  static bool Load(TPlanet_Owner& colony, const TBytes& bytes, bool partial) {
    TMemoryStream stream;
    Stream_Test::Fill(stream, bytes);
    TReader reader(stream, 16);
    return colony.Load(reader, partial);
  }
};

TEST_F(Colony_Test, TheRecordSavesLoadsAndSavesTheSameBytesInBothForms) {
  TPlanet_Owner& colony = Colonise(2, 300, 40, 20);
  colony.Plague_Level = 3;
  colony.Conversion_Counter = 7;
  colony.Homeworld = true;
  colony.Shields = 12;
  colony.Orders.Add_Order(ORDER_SENTRY, 0, 0, 0);
  const TBytes full = Saved(colony, false);
  // Owner, colony type and plague open the full record.
  EXPECT_EQ(TBytes(full.begin(), full.begin() + 11),
            (TBytes{2, 2, 6, 6, 'M', 'i', 'n', 'i', 'n', 'g', 2}));
  // Comparing the second save with the first shows any saved field that a load drops or changes.
  // The partial form leaves plague out, so a fresh record loaded from it keeps level 0 instead of
  // the 3 set above.
  for (const bool partial : {false, true}) {
    const TBytes bytes = partial ? Saved(colony, true) : full;
    TPlanet planet;
    TPlanet_Owner loaded(planet);
    ASSERT_TRUE(Load(loaded, bytes, partial)) << partial;
    EXPECT_EQ(Saved(loaded, partial), bytes) << partial;
    EXPECT_EQ(loaded.Get_Population(), 320);
    EXPECT_EQ(loaded.Plague_Level, partial ? 0 : 3);
  }
  // Each proper prefix of the record, from no bytes up to all but the last, has to make Load
  // answer false. The whole record is left out because it loads.
  for (std::size_t cut = 0; cut < full.size(); ++cut) {
    TPlanet planet;
    TPlanet_Owner loaded(planet);
    EXPECT_FALSE(Load(loaded, TBytes(full.begin(), full.begin() + long(cut)), false)) << cut;
  }
  // Populations a colony cannot count fail the load.
  for (const std::int32_t second : {2000000000, -1}) {
    // Two groups of 2000000000 add up to 4000000000, past the 32-bit limit of 2147483647, although
    // each fits alone. With -1 the sum would fit, but the group itself is negative. Load therefore
    // has to judge both the single amounts and their total, while Save still writes them.
    colony.Cargo.Get_Item(1)->Population()->Amount = 2000000000;
    colony.Cargo.Get_Item(2)->Population()->Amount = second;
    TPlanet planet;
    TPlanet_Owner loaded(planet);
    EXPECT_FALSE(Load(loaded, Saved(colony, false), false)) << second;
  }
}

TEST_F(Colony_Test, AModifierOfMinus100ZeroesItsValueAndARiotingColonyProducesNothing) {
  Give_Planet_Ability(129, "100");
  Give_Planet_Ability(132, "-100");
  Give_Planet_Ability(130, "50");
  Give_Planet_Ability(108, "40");
  Give_Planet_Ability(111, "-150");
  Give_Planet_Ability(109, "10");
  Give_Planet_Ability(112, "25");
  // In the calm case, 100 less 100 percent is 0, 50 has no modifier, 40 less 150 percent stops at
  // 0 instead of going negative, and 10 plus 25 percent is 12.5, given as 12. The fifth value has
  // no source.
  struct Case {
    std::int32_t anger;
    TFive_Reals values;
  };
  // Anger 40 is mood level 4 (production as it is); 95 is level 1.
  for (const Case& c : {Case{40, {0, 50, 0, 12, 0}}, Case{95, {0, 0, 0, 0, 0}}}) {
    Colonise(2, 100, c.anger);
    TFive_Reals values{};
    Planet().Get_Five_Totals(true, values);
    EXPECT_EQ(values, c.values) << c.anger;
  }
}

TEST_F(Colony_Test, MoodProductionPercentsScaleEveryValue) {
  Give_Planet_Ability(129, "100");
  // The index is the mood level and the value a percent: 100 at 75 percent gives 75, and the
  // modifier text shows the difference from 100, hence -25%.
  Game_Settings->Colony_Value[3] = 75;
  TPlanet_Owner& colony = Colonise(2, 100, 60);  // mood level 3
  TFive_Reals values{};
  colony.Compute_Production(true, values);
  EXPECT_EQ(values[0], 75);
  std::vector<std::string> lines;
  colony.Fill_Modifier_Texts(lines);
  EXPECT_EQ(lines, std::vector<std::string>{"Population mood lowers production (-25%)"});
}

TEST_F(Colony_Test, ProductionWithExtraRequestsAnswersAsSeparateAsks) {
  Give_Planet_Ability(129, "100");
  Give_Planet_Ability(130, "50");
  Give_Planet_Ability(112, "25");
  Give_Planet_Ability(134, "6");
  Give_Planet_Ability(136, "9");
  Give_Planet_Ability(136, "2");
  // The resource bonuses, then enough more to pass any fixed buffer.
  const std::vector<std::uint16_t> types = {134, 135, 136, 129, 130, 112, 134};
  struct Case {
    std::int32_t anger;
    bool enemy_present;
    std::size_t extra_count;
  };
  // Anger 40 produces; 95 riots. An enemy stops production but not the asks.
  const Case cases[] = {
      {40, false, 3}, {40, false, 7}, {40, true, 3}, {95, false, 3}, {40, false, 0}};
  for (const Case& c : cases) {
    TPlanet_Owner& colony = Colonise(2, 100, c.anger);
    std::vector<TAbility_Amount_Request> extra, alone;
    // Both lists start from -1, so a request that one way answers and the other leaves untouched
    // shows up as a difference. With seven requests type 134 is asked twice, and both entries need
    // the answer.
    for (std::size_t n = 0; n < c.extra_count; ++n) extra.push_back({types[n], 1, -1});
    alone = extra;
    TFive_Reals with{}, expected{};
    colony.Compute_Production_With(true, c.enemy_present, extra, with);
    // With an enemy present the expected values stay at zero, while the extra requests are still
    // compared below.
    if (!c.enemy_present) colony.Compute_Production(true, expected);
    TGalaxy_Abilities& galaxy = System_List->Get_Abilities();
    // The galaxy holder answers for the source last set, so the colony is named right before the
    // separate ask, whatever source the calls above left behind.
    galaxy.Set_Source(2, Planet().System, Planet().Sector, Ability_Owner::Colony, &colony);
    galaxy.Get_Ability_Totals(2, alone, 0);
    const std::string label = std::to_string(c.anger) + (c.enemy_present ? " enemy " : " ") +
                              std::to_string(c.extra_count);
    EXPECT_EQ(with, expected) << label;
    for (std::size_t n = 0; n < c.extra_count; ++n)
      EXPECT_EQ(extra[n].Result, alone[n].Result) << label << " request " << n;
  }
  // The loop only shows that two ways agree; these figures pin the answers themselves. Type 136
  // was given twice, so 9 and 2 add up to 11, and type 135, which nothing gives, answers 0.
  TPlanet_Owner& colony = Colonise(2, 100, 40);
  std::vector<TAbility_Amount_Request> bonus = {{134, 1, 0}, {135, 1, 0}, {136, 1, 0}};
  TFive_Reals values{};
  colony.Compute_Production_With(true, false, bonus, values);
  EXPECT_EQ(values[0], 100);
  EXPECT_EQ(bonus[0].Result, 6);
  EXPECT_EQ(bonus[1].Result, 0);
  EXPECT_EQ(bonus[2].Result, 11);
}

TEST_F(Colony_Test, AnEnemyIsPresentOnlyWhileAHostileShipSharesTheSector) {
  TPlanet_Owner& colony = Colonise(2, 100, 40);
  TPolitical_Status& status = Empire_List->Get_Empire(2)->Get_Political_Status();
  status.Set_Red_State(Political_Target_Empire, 3);
  status.Set_Treaty(Political_Target_Empire, 1, TTreaty_Elements{});
  // These two checks stop the test if the political setup did not take hold, so a failing row
  // below concerns the ship's place and owner and not the treaty.
  ASSERT_TRUE(Colony_Rules::Is_Hostile(2, 3));
  ASSERT_FALSE(Colony_Rules::Is_Hostile(2, 1));
  struct Case {
    const char* name;
    std::uint16_t owner;
    std::int32_t system, sector;
    bool present;
  };
  const Case cases[] = {
      {"nobody", 0, 0, 0, false},
      {"a hostile ship in the sector", 3, 1, Sector_A, true},
      {"a hostile ship next door", 3, 1, Sector_B, false},
      {"a hostile ship in another system", 3, 2, Sector_A, false},
      {"an own ship in the sector", 2, 1, Sector_A, false},
      {"a ship of an empire with a treaty", 1, 1, Sector_A, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::int32_t id = 0;
    if (c.owner != 0) {
      TShip ship;
      ship.Owner = c.owner;
      ship.Vehicle_State = 0;
      ship.System = c.system;
      ship.Sector = c.sector;
      id = Space_Object_List->Add_Object(ship);
    }
    EXPECT_EQ(colony.Is_Enemy_Present(), c.present);
    // The ship has to go before the next row, or the hostile one from the second row would make
    // the later rows report an enemy too. An id of 0 means the row added no ship.
    if (id != 0) {
      Space_Object_List->Mark_Object_For_Deletion(id);
      Space_Object_List->Delete_Marked_Objects();
    }
  }
}

TEST_F(Colony_Test, GrowthRoundsHalvesToEvenAndAddsAtLeastOne) {
  struct Case {
    // At 50 per thousand, 10 people give 0.5, which rounds to 0 and is raised to 1; 30 give 1.5
    // and so 2; 50 give 2.5 and also 2. The last two rows meet a ceiling of 1000: 995 would gain
    // about 50 but gets 5, and a full colony gains nothing, not even the minimum of one.
    std::int32_t population, grown;
  };
  // A growth rate of 50 per thousand.
  const Case cases[] = {{10, 1}, {30, 2}, {50, 2}, {70, 4}, {90, 4}, {995, 5}, {1000, 0}};
  for (const Case& c : cases) {
    TPlanet_Owner& colony = Colonise(2, c.population, 40);
    colony.Grow_Population();
    EXPECT_EQ(colony.Get_Population() - c.population, c.grown) << c.population;
  }
}

TEST_F(Colony_Test, GrowthStopsForRiotingRacesAndForPlague) {
  Make_Race_2_Unmoved();
  TPlanet_Owner& colony = Colonise(2, 100, 95, 100);
  EXPECT_EQ(colony.Get_Growth_Rate(1), 0);
  EXPECT_EQ(colony.Get_Growth_Rate(2), 50);
  // Plague stops growth even for the race that riots do not affect.
  colony.Plague_Level = 1;
  EXPECT_EQ(colony.Get_Growth_Rate(2), 0);
}

TEST_F(Colony_Test, AngerStaysWithinTheColonysCeiling) {
  Make_Race_2_Unmoved();
  struct Case {
    bool homeworld;
    std::int32_t change, anger_1, anger_2;
  };
  // From anger 70, a change of 50 would reach 120 and stops at 80 on a homeworld and at 100
  // elsewhere; a change of -90 would reach -20 and stops at 0. The unmoved race reads 25 in each
  // row, whichever way the change goes.
  const Case cases[] = {{true, 50, 80, 25}, {false, 50, 100, 25}, {false, -90, 0, 25}};
  for (const Case& c : cases) {
    TPlanet_Owner& colony = Colonise(2, 100, 70, 100);
    colony.Homeworld = c.homeworld;
    EXPECT_TRUE(colony.Apply_Happiness(c.change));
    EXPECT_EQ(colony.Cargo.Get_Item(1)->Population()->Happiness, c.anger_1) << c.change;
    EXPECT_EQ(colony.Cargo.Get_Item(2)->Population()->Happiness, c.anger_2) << c.change;
  }
  TPlanet_Owner& colony = Colonise(2, 100, 100);
  // Anger already at the ceiling cannot rise, and the false answer tells the caller that nothing
  // changed.
  EXPECT_FALSE(colony.Apply_Happiness(5));
}

TEST_F(Colony_Test, AConversionOfAWholeGroupRemovesIt) {
  Give_Planet_Ability(96, "95");
  TPlanet_Owner& colony = Colonise(2, 100, 10);
  colony.Cargo.Add_Population(3, 2, 60, 10, 90, false);
  colony.Convert_Population();
  // A count of 2 means the foreign group is gone and its 60 people stand as a group of empire 2
  // beside the first one. They take a fresh rate of 100 and anger of 0 instead of keeping 90 and
  // 10.
  ASSERT_EQ(colony.Cargo.Count(), 2);
  ASSERT_NE(colony.Cargo.Get_Item(2)->Population(), nullptr);
  const TCargo_Item_Population& settled = *colony.Cargo.Get_Item(2)->Population();
  EXPECT_EQ(settled.Empire_Id, 2);
  EXPECT_EQ(settled.Race_Id, 2);
  EXPECT_EQ(settled.Amount, 60);
  EXPECT_FLOAT_EQ(settled.Rate, 100);
  EXPECT_EQ(settled.Happiness, 0);
}

TEST_F(Colony_Test, ADisloyalColonyRevoltsAndTheOldOwnerIsTold) {
  Create_Empire_From_Planet = [](std::int32_t) -> std::uint16_t {
    Empire_List->Create_Empire(4);
    return 4;
  };
  std::int32_t seed = 1;
  // Looks for a seed whose first draw from 1 to 5 is a 1, the draw on which the revolt is
  // expected. The search uses up that draw, so the seed is set again right before Update_Loyalty,
  // after Colonise has run.
  for (Set_Random_Seed(seed); Random_Integer(1, 5) != 1; Set_Random_Seed(++seed)) {
  }
  TPlanet_Owner& colony = Colonise(2, 100, 40);
  colony.Cargo.Get_Item(1)->Population()->Rate = 0;
  Set_Random_Seed(seed);
  colony.Update_Loyalty();
  EXPECT_EQ(Planet().Get_Owner_Empire(), 4);
  EXPECT_EQ(Planet().Get_Cargo()->Get_Item(1)->Population()->Empire_Id, 4);
  ASSERT_EQ(Log_Lines(2).size(), 1u);
  EXPECT_EQ(Log_Lines(2)[0],
            "Colony in Revolt | The people of Vell have risen against your rule "
            "and founded an empire of their own.");
  EXPECT_EQ(Log_Kind(2, 1), 40);
}

TEST_F(Colony_Test, MoodLevelsFollowTheAngerBands) {
  struct Case {
    std::int32_t anger;
    int level;
  };
  // Each band includes its lower bound: 90 and up is level 1, 70 to 89 level 2, 50 to 69 level 3,
  // 30 to 49 level 4, 10 to 29 level 5, and anything below 10 level 6.
  const Case cases[] = {{90, 1}, {89, 2}, {70, 2}, {50, 3}, {30, 4}, {29, 5}, {10, 5}, {9, 6}};
  for (const Case& c : cases)
    EXPECT_EQ(TPlanet_Owner::Get_Mood_Level_Of_Anger(c.anger), c.level) << c.anger;
  TPlanet_Owner& colony = Colonise(2, 300, 95, 100);
  colony.Cargo.Get_Item(2)->Population()->Happiness = 5;
  EXPECT_EQ(colony.Get_Weighted_Anger(), 72);  // 71.25 + 1.25, each truncated
  EXPECT_EQ(colony.Get_Mood_Text(2, true), "(Jubilant)");
  // The index is the mood level, and groups are counted, not people: the 300 at anger 95 add one
  // at level 1, the 100 at anger 5 add one at level 6.
  TMood_Counts counts{};
  colony.Count_Groups_By_Mood(counts);
  EXPECT_EQ(counts, (TMood_Counts{0, 1, 0, 0, 0, 0, 1}));
}

TEST_F(Colony_Test, TheColonyTypeRisesOnlyToALaterTypeTheOwnerLists) {
  TEmpire_Colony_Types& types = Empire_List->Get_Empire(2)->Get_Colony_Types();
  for (const char* name : {"Capital", "Mining", "Research"}) types.Add_Colony_Type(name);
  TPlanet_Owner& colony = Colonise(2, 300, 40);
  struct Case {
    int number;
    const char* type;
  };
  // Numbers follow the owner's list from 1, and the colony starts as Mining, number 2. An earlier
  // type, the same type and a number past the end change nothing. The real rise comes last because
  // the rows share one colony.
  const Case cases[] = {{1, "Mining"}, {2, "Mining"}, {4, "Mining"}, {3, "Research"}};
  for (const Case& c : cases) {
    colony.Raise_Colony_Type(c.number);
    EXPECT_EQ(colony.Colony_Type, c.type) << c.number;
  }
  EXPECT_EQ(colony.Get_Colony_Type_Number(), 3);
  colony.Set_Colony_Type("Unlisted");
  // A name outside the owner's list is accepted, but its number is 0.
  EXPECT_EQ(colony.Get_Colony_Type_Number(), 0);
}

TEST_F(Colony_Test, APeopleBreathingOtherAirMakesANonBreathingPopulation) {
  EXPECT_FALSE(Colonise(2, 300, 40).Has_Non_Breathing_Population());
  // A minority of 20 among 320 is enough.
  EXPECT_TRUE(Colonise(2, 300, 40, 20).Has_Non_Breathing_Population());
}

}  // namespace
}  // namespace Space_Object_Test
