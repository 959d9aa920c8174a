// Movement points and movement credit of ships and unit groups.

#include <gtest/gtest.h>

#include <functional>

#include "galaxy/SpaceObject_Ship.h"
#include "galaxy/SpaceObject_UnitGroup.h"

namespace {

// Phases of one turn in which the vehicle earns a whole point.
int Moving_Phases(TShipBase& vehicle) {
  std::int32_t bound = 0;
  TFleet_Speed_Table speeds;
  int moves = 0;
  for (int phase = 1; phase <= 30; ++phase) {
    vehicle.Add_Phase_Credit(30, bound, speeds);
    if (vehicle.Has_Movement_Credit(0)) {
      vehicle.Spend_Movement_Credit();
      ++moves;
    }
  }
  return moves;
}

TEST(Ship_Base, SpeedSpreadsOverTheThirtyPhases) {
  TShip fast;
  fast.Movement_Left = fast.Movement_Maximum = 30;
  EXPECT_EQ(Moving_Phases(fast), 30);
  TShip half;
  half.Movement_Left = half.Movement_Maximum = 15;
  EXPECT_EQ(Moving_Phases(half), 15);
  TShip stopped;
  stopped.Movement_Maximum = 30;  // no movement left this turn
  EXPECT_EQ(Moving_Phases(stopped), 0);
}

TEST(Ship_Base, AFleetMemberTakesItsFleetsSpeedFromTheTable) {
  TUnit_Group group;
  group.Owner = 2;
  group.Fleet_Id = 3;
  group.Movement_Left = group.Movement_Maximum = 30;
  std::int32_t bound = 5;
  TFleet_Speed_Table speeds(25, std::vector<std::int32_t>(6, -1));
  speeds[2][3] = 15;
  group.Add_Phase_Credit(30, bound, speeds);
  EXPECT_DOUBLE_EQ(group.Movement_Credit, 0.5);
  speeds[2][3] = -1;  // not worked out: its own speed
  group.Add_Phase_Credit(30, bound, speeds);
  EXPECT_DOUBLE_EQ(group.Movement_Credit, 1.5);
  group.Fleet_Id = 9;  // beyond the bound
  group.Clear_Movement_Credit();
  group.Add_Phase_Credit(30, bound, speeds);
  EXPECT_DOUBLE_EQ(group.Movement_Credit, 1);
}

struct Movement_Case {
  const char* what;
  std::uint16_t left, maximum;
  std::function<void(TShipBase&)> act;
  std::uint16_t left_after;
};

TEST(Ship_Base, MovementPointsStayWithinTheirBounds) {
  const Movement_Case cases[] = {
      {"add beyond 65535", 65000, 10, [](TShipBase& v) { v.Add_Movement(1000); }, 65535},
      {"add below 0", 5, 10, [](TShipBase& v) { v.Add_Movement(-8); }, 0},
      {"limit above", 3, 10, [](TShipBase& v) { v.Limit_Movement(5); }, 3},
      {"limit below", 8, 10, [](TShipBase& v) { v.Limit_Movement(5); }, 5},
      {"set beyond the maximum", 4, 10, [](TShipBase& v) { v.Set_Movement_Left(12, false); }, 4},
      {"set forced", 4, 10, [](TShipBase& v) { v.Set_Movement_Left(12, true); }, 12},
      {"use at 0", 0, 10, [](TShipBase& v) { v.Use_Movement_Point(); }, 0},
      {"use", 2, 10, [](TShipBase& v) { v.Use_Movement_Point(); }, 1},
      {"restore", 2, 10, [](TShipBase& v) { v.Restore_Movement(); }, 10},
      {"reset", 2, 10, [](TShipBase& v) { v.Reset_Movement(); }, 10},
      {"clear", 2, 10, [](TShipBase& v) { v.Clear_Movement(); }, 0},
  };
  for (const Movement_Case& c : cases) {
    TShip ship;
    ship.Movement_Left = c.left;
    ship.Movement_Maximum = c.maximum;
    c.act(ship);
    EXPECT_EQ(ship.Get_Movement_Left(), c.left_after) << c.what;
  }
}

TEST(Ship_Base, AnInactiveVehicleHasNoMovementMaximumButKeepsIt) {
  TShip ship;
  ship.Movement_Left = 4;
  ship.Movement_Maximum = 6;
  ship.Vehicle_State = 2;
  EXPECT_EQ(ship.Get_Movement_Maximum(), 0);
  EXPECT_EQ(ship.Movement_Maximum, 6);
  EXPECT_EQ(ship.Get_Movement_Text(), "4/6");
  ship.Vehicle_State = 0;
  EXPECT_EQ(ship.Get_Movement_Maximum(), 6);
}

TEST(Ship_Base, CreditCountsAWholePointWithinAHundredth) {
  TShip ship;
  ship.Add_Movement_Credit(0.989);
  EXPECT_FALSE(ship.Has_Movement_Credit(0));
  ship.Add_Movement_Credit(0.002);
  EXPECT_TRUE(ship.Has_Movement_Credit(0));
  ship.Spend_Movement_Credit();  // below 1: nothing is spent
  EXPECT_DOUBLE_EQ(ship.Movement_Credit, 0.991);
}

}  // namespace
