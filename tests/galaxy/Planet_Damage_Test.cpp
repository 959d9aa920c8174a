// A planet under fire: shields take their share first, the rest kills
// population, a lost colony goes with a happiness event for its owner, and
// the planet reports its colony's structure, damage and stratagems.

#include <gtest/gtest.h>

#include "Planet_Test_Fixture.h"
#include "gamedata/Datafile_DamageTypes.h"

namespace Space_Object_Test {
namespace {

// Strikes the fixture's planet with a damage table of a single type, which each test shapes
// through Type() before calling Hit. One point kills one person, so the population left can be
// read straight from the damage that got through. The table is global and is therefore emptied
// before and after each test.
class Planet_Damage : public TPlanet_Test {
 protected:
  void SetUp() override {
    TPlanet_Test::SetUp();
    Free_Damage_Types();
    Damage_Types.push_back(std::make_unique<TDamage_Type>());
    Damage_Type_Count = 1;
    Type().Planet_Value = 1;  // one person per point
  }
  void TearDown() override {
    Free_Damage_Types();
    TPlanet_Test::TearDown();
  }

  // The table counts from 1. The first type pushed lands there because Free_Damage_Types leaves
  // slot 0 occupied.
  static TDamage_Type& Type() { return *Damage_Types[1]; }

  // Returns the planet's own answer, which is true when no colony stands after the strike. The
  // separate hit flag tells whether the strike met anything: a bare planet answers true with hit
  // false.
  bool Hit(double amount, bool& hit, bool quiet = false) {
    TDamage_Arguments damage;
    damage.Amount = amount;
    damage.Quiet = quiet;
    return Planet().Apply_Damage(damage, hit);
  }
  // Events are numbered from 1, and each match adds 1 through the bool. The tests below use kind 1
  // for a lost capital and kind 2 for another lost colony.
  static int Happiness_Events(std::uint16_t empire, std::uint8_t kind) {
    const TEmpire_Happiness& happiness = Empire_List->Get_Empire(empire)->Get_Happiness();
    int count = 0;
    for (int n = 1; n <= happiness.Count_Events(); ++n)
      count += happiness.Event_Kinds.Get_Item(n) == kind;
    return count;
  }
};

TEST_F(Planet_Damage, ShieldsTakeTheirShareBeforeThePopulation) {
  struct Case {
    const char* name;
    float shields;
    bool stopped_by_shields;
    float shield_percent, skip_percent, class_percent;
    double amount;
    float shields_after;
    std::int32_t population_after;
    bool hit;
  };
  // With half skipping, 40 points split into 20 for the shields (100 to 80) and 20 for the people
  // (100 to 80). With a 50 percent shield share, 40 points count as 20 against shields of 10; the
  // 10 left over are scaled back to 20 dead.
  const Case cases[] = {
      {"no shields", 0, false, 100, 0, 100, 30, 0, 70, true},
      {"nothing", 50, false, 100, 0, 100, 0, 50, 100, false},
      {"stopped by shields", 50, true, 100, 0, 100, 30, 50, 100, false},
      {"shields absorb all", 50, false, 100, 0, 100, 30, 20, 100, true},
      {"shields give way", 10, false, 100, 0, 100, 30, 0, 80, true},
      {"part skips the shields", 100, false, 100, 50, 100, 40, 80, 80, true},
      {"weak shield share scales back", 10, false, 50, 0, 100, 40, 0, 80, true},
      {"planets take half", 0, false, 100, 0, 50, 40, 0, 80, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new colony of 100 for each case, so losses do not add up across the table.
    TPlanet_Owner& colony = Colonise(2, 100, 0);
    colony.Shields = c.shields;
    Type().Stopped_By_Shields = c.stopped_by_shields;
    // The entry takes the skipping percent before the shield percent, the reverse of their order
    // in Case.
    Type().Shield_Entries = {{0, c.skip_percent, c.shield_percent}};
    Type().Vehicle_Type_Entries = {{3, c.class_percent}};
    // Starts as the opposite of the expected value, so a call that leaves it unwritten fails.
    bool hit = !c.hit;
    EXPECT_FALSE(Hit(c.amount, hit));
    EXPECT_EQ(hit, c.hit);
    // An assertion that stops the test, because the colony reference below is of use only while
    // the colony exists.
    ASSERT_TRUE(Planet().Is_Colonized());
    EXPECT_FLOAT_EQ(colony.Shields, c.shields_after);
    EXPECT_EQ(Planet().Get_Population(), c.population_after);
  }
}

TEST_F(Planet_Damage, LostColonyCountsAgainstItsOwnersHappiness) {
  const std::string capital = Main_Strings->Get_Text(Sec::SpaceObject_Planet, 5);
  struct Case {
    const char* name;
    bool colonised;
    std::string colony_type;
    bool quiet;
    int capital_events, colony_events;
  };
  // A lost capital adds its own event in place of the ordinary one, not both. The last case needs
  // a bare planet, which it gets because each earlier case ends with the colony gone.
  const Case cases[] = {
      {"colony", true, "Mining", false, 0, 1},
      {"capital", true, capital, false, 1, 0},
      {"quiet", true, "Mining", true, 0, 0},
      {"no colony", false, "", false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Events pile up in the empire, so the counts below hold only from an empty list.
    Empire_List->Get_Empire(2)->Get_Happiness().Clear();
    if (c.colonised) Colonise(2, 100, 0).Set_Colony_Type(c.colony_type);
    bool hit = false;
    EXPECT_TRUE(Hit(1000, hit, c.quiet));
    EXPECT_EQ(hit, c.colonised);
    EXPECT_FALSE(Planet().Is_Colonized());
    EXPECT_EQ(Happiness_Events(2, 1), c.capital_events);
    EXPECT_EQ(Happiness_Events(2, 2), c.colony_events);
  }
}

TEST_F(Planet_Damage, StructureDamageAndStratagemComeFromTheColony) {
  EXPECT_EQ(Planet().Get_Maximum_Structure(), 0);
  EXPECT_EQ(Planet().Get_Damage(), 0);
  EXPECT_EQ(Planet().Get_Stratagem_Record(true), nullptr);
  EXPECT_EQ(Planet().Get_Stratagem_Name(), Main_Strings->Get_Text(Sec::DC_Dlg_Design_Create, 37));
  TPlanet_Owner& colony = Colonise(2, 100, 0);
  colony.Cargo.Add_Facility(2, 0, 1, 0, false);
  // The facility was added last and the cargo counts from 1, so Count() is its place.
  TCargo_Item_Facility& facility = *colony.Cargo.Get_Item(colony.Cargo.Count())->Facility();
  facility.Structure = 100;
  facility.Damage = 40;
  EXPECT_EQ(Planet().Get_Damage(), 40);
  EXPECT_GE(Planet().Get_Maximum_Structure(), 100);
  EXPECT_EQ(Planet().Get_Maximum_Structure(), colony.Cargo.Get_Total_Max_Structure());
}

}  // namespace
}  // namespace Space_Object_Test
