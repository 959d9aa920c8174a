// The end-of-turn repair: each place's capacity, spent in the empire's
// vehicle and component repair orders.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/turn/EndTurn_Test_Fixture.h"
#include "turn/EndTurn_Repair.h"

namespace {

using namespace End_Turn_Test;

constexpr std::uint16_t Component_Repair = 176;

// In the centre of system 1: a yard of empire 1 giving 25 component repair
// points, an escort and a carrier, both with armour (component 1) and engine
// (component 2) fully damaged. A second escort stands one sector away,
// beyond the yard's reach. Each component costs 10 points to repair fully.
TEST_F(TEnd_Turn_Test, Repair_Spends_Each_Places_Points_In_The_Repair_Orders) {
  const struct {
    const char* what;
    std::vector<std::string> vehicle_order, component_order;
    std::int32_t escort_armour, escort_engine, carrier_armour, carrier_engine;
  } cases[] = {
      {"no orders: list order, design order", {}, {}, 0, 0, 5, 10},
      {"carriers first, engines first", {"Carrier", "Escort"}, {"engine"}, 10, 5, 0, 0},
  };
  for (const auto& c : cases) {
    Space_Object_List->Clear();
    Add_Ship(1, Add_Design("Yard", {}, {Ability(Component_Repair, 1, "25")}), At(0, 0));
    TShip& escort = Add_Ship(1, Add_Design("Escort", {1, 2}), At(0, 0));
    TShip& carrier = Add_Ship(1, Add_Design("Carrier", {1, 2}), At(0, 0));
    TShip& far = Add_Ship(1, Add_Design("Escort", {1, 2}), At(1, 0));
    for (TShip* ship : {&escort, &carrier, &far})
      for (int n = 1; n <= 2; ++n) ship->Add_Component_Damage(n, 10, true);
    Empire(1).Repair_Priorities_2 = c.vehicle_order;
    Empire(1).Repair_Priorities_1 = c.component_order;
    End_Turn_Repair(1, Empire(1));
    EXPECT_EQ(escort.Get_Component_Damage(1), c.escort_armour) << c.what;
    EXPECT_EQ(escort.Get_Component_Damage(2), c.escort_engine) << c.what;
    EXPECT_EQ(carrier.Get_Component_Damage(1), c.carrier_armour) << c.what;
    EXPECT_EQ(carrier.Get_Component_Damage(2), c.carrier_engine) << c.what;
    EXPECT_EQ(far.Get_Total_Component_Damage(), 20) << c.what;
  }
}

}  // namespace
