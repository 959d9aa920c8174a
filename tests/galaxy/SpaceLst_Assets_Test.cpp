// A player's asset totals: ships and bases counted apart, active or
// deactivated, with their designs' sizes and costs.

#include "galaxy/SpaceLst_Assets.h"

#include <gtest/gtest.h>

#include <memory>

#include "empire/VehicleDesignList.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_Ship.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "tests/rules/Rules_Test_Support.h"

namespace {

// Empires 2 and 3; vehicle size 1 is a ship's, size 2 a base's.
class Asset_Totals : public TAbility_Test {
 protected:
  // The designs, systems, registry and sizes are globals that the code under test reads, so a
  // fresh set is made for each test. The loop pushes sizes 1 and 2 in that order, with Index and
  // Vehicle_Type equal to the place in the list.
  void SetUp() override {
    TAbility_Test::SetUp();
    Create_Empires({2, 3});
    Game_Settings = std::make_unique<TGame_Settings>();
    Vehicle_Design_List = std::make_unique<TVehicle_Design_List>();
    System_List = std::make_unique<TSystem_List>();
    System_List->Set_Count(1);
    Space_Object_List = std::make_unique<TSpace_Object_List>();
    for (std::uint8_t type : {1, 2}) {
      auto size = std::make_unique<TVehicle_Size>();
      size->Index = type;
      size->Vehicle_Type = type;
      Vehicle_Sizes.push_back(std::move(size));
    }
    Vehicle_Size_Count = 2;
  }
  // Undoes SetUp in reverse, so the ships go before the designs they name. SetUp only appends to
  // Vehicle_Sizes; sizes left behind would pile up from test to test.
  void TearDown() override {
    Space_Object_List.reset();
    System_List.reset();
    Vehicle_Design_List.reset();
    Game_Settings.reset();
    Free_Vehicle_Sizes();
    TAbility_Test::TearDown();
  }

  // A design on the size with the tonnage and the cost of the first resource.
  static std::int32_t Add_Design(std::uint16_t size, std::int32_t tonnage, std::int32_t cost) {
    auto design = std::make_unique<TVehicle_Design>();
    design->Empire_Id = 2;
    design->Vehicle_Size_Id = size;
    const std::int32_t id = Vehicle_Design_List->Add_Design(std::move(design));
    // Add_Design has taken over the pointer and design is now null, so the remaining values are
    // set through the list's own design.
    TVehicle_Design* added = Vehicle_Design_List->Get_Design_By_Id(id);
    added->Total_Tonnage_Space = tonnage;
    added->Cost = {cost, 1, 0};
    return id;
  }
  static void Add_Ship(std::uint16_t owner, std::int32_t design, std::uint8_t state) {
    TShip ship;
    ship.System = 1;
    ship.Owner = owner;
    ship.Design_Id = design;
    ship.Vehicle_State = state;
    Space_Object_List->Add_Object(ship, true);
  }
};

TEST_F(Asset_Totals, ShipsAndBasesAreCountedByGroupWithTheirSizesAndCosts) {
  const std::int32_t frigate = Add_Design(1, 300, 100), station = Add_Design(2, 2000, 900);
  Add_Ship(2, frigate, TShip::Active_State);
  Add_Ship(2, frigate, TShip::New_State);
  Add_Ship(2, frigate, TShip::Inactive_State);
  Add_Ship(2, station, TShip::Inactive_State);
  Add_Ship(3, station, TShip::Active_State);  // another empire's

  TPlayer_Asset_Totals_Rec totals;
  // A stale value, to show that the call resets the record instead of adding to it.
  totals.Unit_Counts[0] = 5;
  Get_Player_Asset_Totals(*Space_Object_List, 2, totals);
  EXPECT_EQ(totals.Player, 2);
  // Slots in order: active ships, deactivated ships, active bases, deactivated bases. The new
  // frigate counts as active, which gives 2, and slot 2 stays 0 because the one active station is
  // empire 3's.
  EXPECT_EQ(totals.Ship_Counts, (std::array<std::int32_t, 4>{2, 1, 0, 1}));
  // Sums of the designs' values per slot: two active frigates give 2 * 300 = 600 here and 2 *
  // {100, 1, 0} = {200, 2, 0} in the costs.
  EXPECT_EQ(totals.Ship_Sizes, (std::array<double, 4>{600, 300, 0, 2000}));
  EXPECT_EQ(totals.Ship_Costs[0], (TResource_Reals{200, 2, 0}));
  EXPECT_EQ(totals.Ship_Costs[3], (TResource_Reals{900, 1, 0}));
  EXPECT_EQ(totals.Unit_Counts, (std::array<std::int32_t, 3>{}));

  // The same record is used again for a player without objects, so the counts of the call before
  // must be gone.
  Get_Player_Asset_Totals(*Space_Object_List, 4, totals);
  EXPECT_EQ(totals.Ship_Counts, (std::array<std::int32_t, 4>{}));
}

}  // namespace
