// The end-of-turn points steps: income, upkeep with the scrapping of ships,
// colony growth and the storage bound.
#include "turn/Endturn_Points.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "core/Global_Random.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "tests/galaxy/Planet_Test_Fixture.h"

namespace Space_Object_Test {
namespace {

using TStores = std::array<std::int32_t, 6>;  // index 0 unused

// The tests call the single steps directly on empire 2. Scrapped ships are only marked at first:
// they stay in the object list until Delete_Marked_Objects runs, so Marked reads the pending list
// and a test clears it between rows.
class Endturn_Points_Test : public TPlanet_Test {
 protected:
  static TEmpire& Empire(std::uint16_t id) { return *Empire_List->Get_Empire(id); }
  // Ships "Ship 1" .. "Ship n" of empire 2 in sector A of system 1.
  static std::vector<std::int32_t> Add_Ships(int n) {
    // The ids come back in the order of adding, which lets a test turn an id into the ship's place
    // among its ships.
    std::vector<std::int32_t> ids;
    for (int k = 1; k <= n; ++k) {
      TShip ship;
      ship.Name = "Ship " + std::to_string(k);
      ship.Owner = 2;
      ship.System = 1;
      ship.Sector = Sector_A;
      ids.push_back(Space_Object_List->Add_Object(ship));
    }
    return ids;
  }
  static std::vector<std::int32_t> Marked() {
    const TLongintList& marks = Space_Object_List->Get_Pending_Deletions();
    std::vector<std::int32_t> ids;
    for (int n = 1; n <= marks.Count(); ++n) ids.push_back(marks.Get_Item(n));
    return ids;
  }
};

// The production is cut to a whole number before the multiplier: 150.9 becomes 150, and 10 + 150 x
// 3 = 460, where 150.9 x 3 would have given 462. In the last row 1999999990 + 100 passes the cap
// and stops at it.
TEST_F(Endturn_Points_Test, IncomeFollowsTheComputerLevelAndStopsAtTwoBillion) {
  struct Case {
    bool computer;
    std::uint8_t level;
    double production;
    std::int32_t store, expected;
  };
  Game_Settings->Points_Multiplier_2 = 2.5f;
  Game_Settings->Points_Multiplier_3 = 3;
  const Case cases[] = {
      {false, 3, 150.9, 10, 160},               // a human empire earns its production, cut
      {true, 1, 150.9, 10, 160},                // level 1 earns the human income
      {true, 3, 150.9, 10, 460},                // 150 x 3
      {true, 2, 5, 0, 12},                      // 12.5 rounds to even
      {true, 2, 7, 0, 18},                      // 17.5 rounds to even
      {true, 5, 150, 10, 10},                   // no level, no income
      {false, 1, 100, 1999999990, 2000000000},  // the cap
  };
  for (const Case& c : cases) {
    TEmpire& empire = Empire(2);
    empire.Set_Computer_Controlled(c.computer);
    Game_Options->f_computer_bonus_level = c.level;
    // All five kinds of production are equal, so one expected value serves the stores 1 to 5.
    empire.Get_Ministers().Colony_Totals.Production = {c.production, c.production, c.production,
                                                       c.production, c.production};
    empire.Stored_Amounts = {0, c.store, c.store, c.store, c.store, c.store};
    End_Turn_Increase_Points(2, empire);
    EXPECT_EQ(empire.Stored_Amounts,
              (TStores{0, c.expected, c.expected, c.expected, c.expected, c.expected}))
        << c.computer << " " << int{c.level} << " " << c.production;
  }
  // Without intelligence in the game its points fall to 0.
  Game_Options->Set_Rule_Switch(10, false);
  // The last row left store 5 at the cap, so this step clears points already held and does not
  // merely stop the income. Store 4 stays at the cap.
  End_Turn_Increase_Points(2, Empire(2));
  EXPECT_EQ(Empire(2).Stored_Amounts[5], 0);
  EXPECT_EQ(Empire(2).Stored_Amounts[4], 2000000000);
}

// Row one pays 30.5 from 100 and cuts the remaining 69.5 to 69. In row two 15 and 7.5 are missing,
// together 22.5, which is cut to 22. In row three a missing 0.5 is cut to 0, so the returned flag,
// not the amount, tells that the empire was short.
TEST_F(Endturn_Points_Test, UpkeepEmptiesWhatCannotPayAndSumsTheShortfall) {
  struct Case {
    TStores stores;
    TResource_Reals upkeep;
    TStores paid;
    bool is_short;
    std::int32_t shortfall;
  };
  const Case cases[] = {
      {{0, 100, 100, 100, 9, 9}, {30.5, 0, 100}, {0, 69, 100, 0, 9, 9}, false, 0},
      {{0, 10, 50, 0, 9, 9}, {25, 40, 7.5}, {0, 0, 10, 0, 9, 9}, true, 22},  // 15, then 7.5 + 15
      {{0, 0, 0, 0, 0, 0}, {0.5, 0, 0}, {0, 0, 0, 0, 0, 0}, true, 0},
  };
  for (const Case& c : cases) {
    Empire(2).Stored_Amounts = c.stores;
    std::int32_t shortfall = 0;
    EXPECT_EQ(End_Turn_Pay_Upkeep(Empire(2), c.upkeep, shortfall), c.is_short);
    EXPECT_EQ(Empire(2).Stored_Amounts, c.paid);
    EXPECT_EQ(shortfall, c.shortfall);
  }
}

// Income first gives 100 and 40, upkeep leaves 70 and 0, and the bound of 50.9 cuts 70 to 50. With
// the bound before the upkeep the first store would end at 20; with upkeep first the empire would
// be short.
TEST_F(Endturn_Points_Test, IncomeComesBeforeUpkeepAndTheBoundComesLast) {
  TEmpire& empire = Empire(2);
  empire.Get_Ministers().Colony_Totals.Production = {100, 40, 0, 0, 0};
  empire.Get_Ministers().Colony_Totals.Resource_Bonus = {50.9, 1000, 1000};
  End_Turn_Increase_Points(2, empire);
  std::int32_t shortfall = 0;
  EXPECT_FALSE(End_Turn_Pay_Upkeep(empire, {30, 40, 0}, shortfall));
  End_Turn_Bound_Points(2, empire);
  EXPECT_EQ(empire.Stored_Amounts, (TStores{0, 50, 0, 0, 0, 0}));
}

TEST_F(Endturn_Points_Test, AShortfallScrapsShipsAtRandomAndTheSeedRepeatsThePicks) {
  struct Case {
    std::int32_t shortfall, scrapped;
  };
  Game_Settings->Turn_Divisor = 10;
  // Below one step still one ship; every started step one more; never more
  // ships than there are.
  const Case cases[] = {{0, 1}, {9, 1}, {10, 2}, {25, 3}, {1000, 4}};
  for (const Case& c : cases) {
    Empire(2).Get_Event_Log().Clear();
    // The places among the four ships of each pick, run twice from one seed.
    std::vector<std::vector<std::size_t>> picks;
    for (int run = 0; run < 2; ++run) {
      // Each run makes new ships, so the picks are compared by place among the four and not by id.
      Space_Object_List->Free_All_Objects();
      const std::vector<std::int32_t> ships = Add_Ships(4);
      // Seeding comes directly before the scrapping, so both runs draw from the same point of the
      // generator.
      Set_Random_Seed(77);
      End_Turn_Scrap_Ships(2, c.shortfall);
      picks.emplace_back();
      for (const std::int32_t id : Marked())
        picks.back().push_back(std::find(ships.begin(), ships.end(), id) - ships.begin());
      // The marks have to go before the next run, or Marked would return these ships again.
      Space_Object_List->Delete_Marked_Objects();
    }
    EXPECT_EQ(picks[0].size(), static_cast<std::size_t>(c.scrapped)) << c.shortfall;
    EXPECT_EQ(picks[0], picks[1]) << c.shortfall;
    // The log is cleared once per row while both runs write to it, hence twice the number.
    EXPECT_EQ(Log_Lines(2).size(), 2 * static_cast<std::size_t>(c.scrapped));
  }
  EXPECT_EQ(Log_Lines(2).front().rfind("Ship Scrapped | ", 0), 0u);
  EXPECT_NE(Log_Lines(2).front().find("in the Halveth system"), std::string::npos);
  EXPECT_EQ(Log_Kind(2, 1), 5);
}

// Two ships of a design costing 100/50/10 under an upkeep of 10 percent:
// the active one pays 10/5/1, the mothballed one nothing, so only the
// active one is at risk when the stores fall short.
TEST_F(Endturn_Points_Test, ShipsPayTheirDesignsUpkeepAndOnlyPayingShipsAreScrapped) {
  struct Case {
    TStores stores, paid;
    bool scrapped;
  };
  const Case cases[] = {
      {{0, 100, 100, 100, 0, 0}, {0, 90, 95, 99, 0, 0}, false},
      {{0, 5, 100, 100, 0, 0}, {0, 0, 95, 99, 0, 0}, true},
  };
  Vehicle_Design_List = std::make_unique<TVehicle_Design_List>();
  auto design = std::make_unique<TVehicle_Design>();
  design->Empire_Id = 2;
  design->Cost = {100, 50, 10};
  const std::int32_t design_id = Vehicle_Design_List->Add_Design(std::move(design));
  // This setting is the percentage of a design's cost that is asked as upkeep.
  Game_Settings->Empire_Start_Value_1 = 10;
  for (const Case& c : cases) {
    Space_Object_List->Free_All_Objects();
    const std::vector<std::int32_t> ships = Add_Ships(2);
    for (const std::int32_t id : ships) {
      auto& ship = static_cast<TShip&>(*Space_Object_List->Get_Object_By_ID(id));
      ship.Design_Id = design_id;
      // The first ship is the active one and therefore the one candidate for scrapping. In row two
      // its 10 meets a store of 5: that store empties, the other two still pay in full, and the
      // ship is marked.
      ship.Vehicle_State = id == ships[0] ? TShip::Active_State : TShip::Inactive_State;
    }
    Empire(2).Stored_Amounts = c.stores;
    End_Turn_Maintenance(2, Empire(2));
    EXPECT_EQ(Empire(2).Stored_Amounts, c.paid);
    EXPECT_EQ(Marked(),
              c.scrapped ? std::vector<std::int32_t>{ships[0]} : std::vector<std::int32_t>{});
    Space_Object_List->Delete_Marked_Objects();
  }
  Vehicle_Design_List.reset();
}

TEST_F(Endturn_Points_Test, UpkeepIsNotAskedOfAnEmpireThatPaysNone) {
  Add_Ships(2);
  // With this switch off the step touches neither the stores nor the ships.
  Empire(2).Set_Maintenance_Enabled(false);
  Empire(2).Stored_Amounts = {0, 5, 5, 5, 0, 0};
  End_Turn_Maintenance(2, Empire(2));
  EXPECT_EQ(Empire(2).Stored_Amounts, (TStores{0, 5, 5, 5, 0, 0}));
  EXPECT_TRUE(Marked().empty());
}

// A capacity of 400.9 counts as 400, a store exactly at its capacity keeps its 900, and the points
// in stores 4 and 5 have no capacity to be held to.
TEST_F(Endturn_Points_Test, StoresAboveTheCapacityAreCutAndPointsAreNot) {
  TEmpire& empire = Empire(2);
  empire.Get_Ministers().Colony_Totals.Resource_Bonus = {400.9, 100, 900};
  empire.Stored_Amounts = {0, 500, 50, 900, 7000, 8000};
  End_Turn_Bound_Points(2, empire);
  EXPECT_EQ(empire.Stored_Amounts, (TStores{0, 400, 50, 900, 7000, 8000}));
}

TEST_F(Endturn_Points_Test, ColoniesGrowOnlyInTheTurnsTheSettingsName) {
  // With an interval of 2 the colony grows at date 4, which 2 divides, and not at date 5.
  Game_Settings->Turn_Interval = 2;
  for (const auto& [date, population] : {std::pair{4, 11}, std::pair{5, 10}}) {
    // Colonising anew for each row puts the population back to 10, so the second row does not
    // start from the 11 of the first.
    Colonise(2, 10, 40);
    Current_Game_Date = date;
    End_Turn_Colonies(2, Empire(2));
    EXPECT_EQ(Planet().Get_Population(), population) << date;
  }
}

}  // namespace
}  // namespace Space_Object_Test
