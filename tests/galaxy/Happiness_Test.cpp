// An empire's happiness events turned into its colonies' anger, with the
// reports of large totals.

#include <gtest/gtest.h>

#include <vector>

#include "Planet_Test_Fixture.h"
#include "empire/Politics_PoliticalStatus.h"
#include "gamedata/Datafile_Happiness.h"
#include "gamedata/Datafile_VehicleUnitTypes.h"

namespace Space_Object_Test {
namespace {

// Gives empire 2 a single happiness type whose event weights each test sets. A colony's anger
// moves by the weighted sum of what it sees, and a higher value means angrier people.
class Happiness_Test : public TPlanet_Test {
 protected:
  void SetUp() override {
    TPlanet_Test::SetUp();
    // Empties the global table first, so that the type added next becomes number 1, the one Type()
    // returns.
    Free_Happiness_Types();
    Happiness_Types.push_back(std::make_unique<THappiness_Type>());
    Happiness_Type_Count = 1;
    Type().Name = "Steady";
    Type().Largest_Rise = 30;
    Type().Largest_Fall = -30;
  }
  // The unit types are set by one test only, but resetting them here keeps them from reaching the
  // others.
  void TearDown() override {
    Vehicle_Unit_Types.reset();
    Free_Happiness_Types();
    TPlanet_Test::TearDown();
  }
  static THappiness_Type& Type() { return *Happiness_Types[1]; }
  static TEmpire_Happiness& Happiness() { return Empire_List->Get_Empire(2)->Get_Happiness(); }
  // Returns the number of the new object, by which a test can later mark the ship for deletion.
  static std::int32_t Add_Ship(std::uint16_t owner, std::int32_t system, std::int32_t sector) {
    TShip ship;
    ship.Owner = owner;
    ship.Vehicle_State = 0;
    ship.System = system;
    ship.Sector = sector;
    return Space_Object_List->Add_Object(ship);
  }
};

// Adds one event more than the limit. The surplus is dropped silently and the count stays at the
// limit.
TEST_F(Happiness_Test, TheTenThousandAndFirstEventIsDropped) {
  for (int n = 0; n < TEmpire_Happiness::Most_Pending_Events + 1; ++n)
    Happiness().Add_Event(3, 1, 0, 0);
  EXPECT_EQ(Happiness().Count_Events(), TEmpire_Happiness::Most_Pending_Events);
}

// The event counts once, so its weight is the empire's total: 15 is too small to report, while 21
// and -21 both pass the limit of twenty.
TEST_F(Happiness_Test, EmpireTotalsAreReportedOnlyBeyondTwenty) {
  struct Case {
    float weight;
    std::size_t entries;
  };
  for (const Case& c : {Case{15, 0}, Case{21, 1}, Case{-21, 1}}) {
    // The log is emptied per case, otherwise the entries of earlier cases would be counted too.
    Empire_List->Get_Empire(2)->Get_Event_Log().Clear();
    Type().Event_Values[3] = c.weight;
    Happiness().Add_Event(3, 1, 0, 0);
    Happiness().Process_Turn();
    EXPECT_EQ(Log_Lines(2).size(), c.entries) << c.weight;
    EXPECT_EQ(Happiness().Count_Events(), 0);
  }
  // This is the log of the last case, -21: a negative total lowers anger and so reads as pleased.
  EXPECT_EQ(Log_Lines(2)[0],
            "Population Pleased | New colonies have pleased the people of your "
            "empire.");
  EXPECT_EQ(Log_Kind(2, 1), 48);
}

// The event is given twice with a weight of 4, first while diplomacy is calm and then not. Only
// the second counts, 40 + 2 * 4 = 48; had the first been kept for later, the result would be 56.
TEST_F(Happiness_Test, DiplomaticEventsCountOnlyWhileTheGameLetsThem) {
  TPlanet_Owner& colony = Colonise(2, 100, 40);
  Type().Event_Values[7] = 4;
  for (const bool calm : {true, false}) {
    Game_Options->Calm_Diplomacy = calm;
    Happiness().Add_Event(7, 2, 0, 0);
    Happiness().Process_Turn();
  }
  EXPECT_EQ(colony.Cargo.Get_Item(1)->Population()->Happiness, 48);
}

TEST_F(Happiness_Test, EachColonyAddsWhatItSeesWithinTheTypesBounds) {
  TPlanet_Owner& colony = Colonise(2, 100, 40);
  colony.Plague_Level = 1;
  Type().Event_Values[22] = 50;  // the plague
  Type().Event_Values[23] = -5;  // its own people
  Type().Event_Values[21] = 2;   // facilities completed at the planet
  Happiness().Add_Event(21, 3, 1, Sector_A);
  // Same system but another sector, so this event must not add its 6 to the colony.
  Happiness().Add_Event(21, 3, 1, Sector_B);  // elsewhere in the system
  Happiness().Process_Turn();
  EXPECT_EQ(colony.Cargo.Get_Item(1)->Population()->Happiness, 70);  // 50 - 5 + 6 = 51, at most 30
  // The events were used up by the first turn, but plague and population remain: 50 - 5 = 45,
  // again held to 30, which takes 70 to 100 and starts the riot.
  Happiness().Process_Turn();
  EXPECT_EQ(colony.Cargo.Get_Item(1)->Population()->Happiness, 100);
  // The riot comes first; the system's plague total is reported after it.
  const std::vector<std::string> lines = Log_Lines(2);
  // Stops the test here if there are fewer than two lines, since the index below would otherwise
  // wrap around.
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2].substr(0, 14), "Colony Rioting");
  // Log_Kind counts entries from 1 and the vector from 0, so both checks look at the same entry,
  // the last but one.
  EXPECT_EQ(Log_Kind(2, int(lines.size()) - 1), 41);
  EXPECT_EQ(lines.back(),
            "Population Angered | Outbreaks of plague have angered your people in the "
            "Halveth system.");
}

TEST_F(Happiness_Test, GarrisonCalmsTheColony) {
  // Units carry their unit type after the vehicle types of ships and bases.
  constexpr std::int32_t Fighter = 8, Troop = 9;
  Vehicle_Unit_Types = std::make_unique<TVehicle_Unit_Types>();
  // The order matters: the first type added becomes 8 and the second 9, matching the constants
  // above.
  Vehicle_Unit_Types->Add_Type("Fighter");
  Vehicle_Unit_Types->Add_Type(Main_Strings->Get_Text(Sec::GeneralReports, 9));
  Type().Event_Values[16] = 7;   // foreign ground troops on the planet
  Type().Event_Values[17] = -3;  // each unit of the garrison
  struct Case {
    const char* name;
    int troops, fighters, foreign_fighters;
    std::int32_t anger_after;
  };
  // Two troops at -3 each take 40 down to 34, and the fighter beside them adds nothing. Foreign
  // fighters do not set off the weight of 7 either.
  const Case cases[] = {
      {"nobody", 0, 0, 0, 40},
      {"garrison of two", 2, 1, 0, 34},
      {"foreign units that cannot fight on the ground", 0, 0, 2, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Colonises anew for each case, so anger starts from 40 again.
    TPlanet_Owner& colony = Colonise(2, 100, 40);
    for (int n = 0; n < c.troops; ++n) colony.Cargo.Add_Unit(2, Troop, 0, false, false);
    for (int n = 0; n < c.fighters; ++n) colony.Cargo.Add_Unit(2, Fighter, 0, false, false);
    for (int n = 0; n < c.foreign_fighters; ++n) colony.Cargo.Add_Unit(3, Fighter, 0, false, false);
    Happiness().Process_Turn();
    EXPECT_EQ(colony.Cargo.Get_Item(1)->Population()->Happiness, c.anger_after);
  }
}

TEST_F(Happiness_Test, ShipsCountInTheColonysSectorElseInItsSystem) {
  Type().Event_Values[14] = 4;  // each friendly ship in the colony's sector
  Type().Event_Values[15] = 1;  // each friendly ship elsewhere in its system
  struct Place {
    std::int32_t system, sector;
  };
  struct Case {
    const char* name;
    std::vector<Place> ships;
    std::int32_t anger_after;
  };
  // Ships elsewhere count only when none is in the colony's sector: two there give 2 * 4 = 8, and
  // the third adds nothing. A matching sector number in another system does not count.
  const Case cases[] = {
      {"none", {}, 40},
      {"two at the planet, one elsewhere", {{1, Sector_A}, {1, Sector_A}, {1, Sector_B}}, 48},
      {"two elsewhere in its system", {{1, Sector_B}, {1, Sector_C}}, 42},
      {"in another system only", {{2, Sector_A}}, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TPlanet_Owner& colony = Colonise(2, 100, 40);
    std::vector<std::int32_t> ids;
    for (const Place& p : c.ships) ids.push_back(Add_Ship(2, p.system, p.sector));
    Happiness().Process_Turn();
    EXPECT_EQ(colony.Cargo.Get_Item(1)->Population()->Happiness, c.anger_after);
    // Deletion takes two steps, marking and then removing; without it the ships would still count
    // in the next case.
    for (const std::int32_t id : ids) Space_Object_List->Mark_Object_For_Deletion(id);
    Space_Object_List->Delete_Marked_Objects();
  }
}

// The foreign ship is in system 2, away from the colony. Even so, the turn must refill the cleared
// status table with one entry per empire.
TEST_F(Happiness_Test, AForeignShipAnywhereStillCompletesTheStatusTables) {
  Colonise(2, 100, 40);
  Add_Ship(3, 2, Sector_A);
  TPolitical_Status& status = Empire_List->Get_Empire(2)->Get_Political_Status();
  status.Clear();
  Happiness().Process_Turn();
  EXPECT_EQ(status.Get_Empire_Count(), Empire_List->Count());
}

}  // namespace
}  // namespace Space_Object_Test
