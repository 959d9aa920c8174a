// The shipped economy in a new game: what a homeworld earns and builds each
// turn, and the upkeep its facilities and a ship pay at the shipped rates.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/Global.h"
#include "empire/CargoItem.h"
#include "empire/CargoItemList.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/SolarSystemTypes.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "rules/Datafile_ResourceCost.h"
#include "support/Shipped_Game.h"
#include "turn/Endturn_Points.h"
#include "turn/GameOptions.h"

namespace {

class Economy : public TShipped_Game_Test {
 protected:
  void TearDown() override { Game_Options = std::make_unique<TGame_Options>(); }

  static TSpace_Object& Homeworld(std::uint16_t empire) {
    return *Space_Object_List->Get_Object_By_ID(Home_Planet_Id(empire));
  }
};

// Every homeworld of a new game earns a few hundred alloys and crystals and
// some isotopes a turn, the income step adds that to the stores, and the
// upkeep step takes the facilities' shipped upkeep percent of their cost,
// which takes a good part of the alloys but leaves a third or more to build
// with.
TEST_F(Economy, AHomeworldEarnsAFewHundredATurnAndPaysItsFacilitiesUpkeep) {
  ASSERT_TRUE(New_Shipped_Game(43, 4));
  const std::int32_t percent = Game_Settings->Empire_Start_Value_3;
  ASSERT_GE(percent, 5);
  ASSERT_LE(percent, 15);
  for (std::uint16_t id = 1; id <= Empire_List->Count(); ++id) {
    SCOPED_TRACE("empire " + std::to_string(id));
    TEmpire& empire = *Empire_List->Get_Empire(id);
    empire.Get_Ministers().Update_Colony_Totals(id, false);
    const TFive_Reals& production = empire.Get_Ministers().Colony_Totals.Production;
    for (std::size_t r = 0; r < 2; ++r) {
      EXPECT_GE(production[r], 150) << r;
      EXPECT_LE(production[r], 900) << r;
    }
    EXPECT_GT(production[2], 0);
    EXPECT_LT(production[2], production[1]);
    TSpace_Object& home = Homeworld(id);
    TResource_Amounts expected{};
    const TCargo_Item_List& cargo = *home.Get_Cargo();
    for (std::int32_t n = 1; n <= cargo.Count(); ++n) {
      const std::array<double, 3> cost = cargo.Get_Item(n)->Get_Cost(id);
      for (std::size_t r = 0; r < 3; ++r)
        expected[r] += static_cast<std::int32_t>(cost[r] * percent / 100);
    }
    TResource_Amounts upkeep{};
    home.Get_Maintenance_Cost(upkeep);
    EXPECT_EQ(upkeep, expected);
    EXPECT_GT(upkeep[0], 0);
    EXPECT_LT(upkeep[0] * 3, production[0] * 2);
    // Whatever ships the empire starts with pay beside the homeworld.
    TResource_Reals all{};
    Space_Object_List->Get_Player_Maintenance(id, all);
    EXPECT_GE(all[0], upkeep[0]);
    const std::array<std::int32_t, 6> before = empire.Stored_Amounts;
    End_Turn_Increase_Points(id, empire);
    End_Turn_Maintenance(id, empire);
    for (std::size_t r = 1; r <= 2; ++r)
      EXPECT_EQ(empire.Stored_Amounts[r], before[r] + static_cast<std::int32_t>(production[r - 1]) -
                                              static_cast<std::int32_t>(all[r - 1]))
          << r;
  }
}

// The rates of a homeworld's yard against the cost of the stock computer
// players' colony ship (an escort hull, a colony module, crew quarters, a
// bridge and two drives, each at level 1): it takes one to four turns, and
// its drives cost isotopes.
TEST_F(Economy, TheHomeYardBuildsAColonyShipInOneToFourTurns) {
  ASSERT_TRUE(New_Shipped_Game(41, 2));
  TResource_Amounts cost{};
  const auto add = [&](const TResource_Cost& part) {
    TResource_Amounts amounts{};
    part.Evaluate(1, 1, amounts);
    for (std::size_t r = 0; r < 3; ++r) cost[r] += amounts[r];
  };
  add(Get_Vehicle_Size(Find_Vehicle_Size("Escort Hull"))->Cost);
  for (const char* name : {"Rocky World Colony Module", "Crew Quarters", "Command Bridge",
                           "Ion Drive I", "Ion Drive I"})
    add(Get_Component(Find_Component(name))->Cost);
  TResource_Amounts rates{};
  Homeworld(1).Get_Resource_Production(rates);
  // The turns the scarcer resource takes.
  double turns = 0;
  for (std::size_t r = 0; r < 3; ++r) {
    ASSERT_GT(rates[r], 0) << r;
    turns = std::max(turns, double(cost[r]) / rates[r]);
  }
  EXPECT_GE(turns, 1);
  EXPECT_LE(turns, 4);
  EXPECT_GT(cost[2], 0);
  EXPECT_LT(cost[2], cost[1]);
}

}  // namespace
