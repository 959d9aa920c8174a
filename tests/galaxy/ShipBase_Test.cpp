// Movement points and movement credit of ships and unit groups.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "galaxy/ShpOrder.h"
#include "galaxy/SpaceObject_Ship.h"
#include "galaxy/SpaceObject_UnitGroup.h"

namespace {

// The phases of one turn in which the vehicle earns a whole point.
std::vector<int> Moving_Phase_List(TShipBase& vehicle) {
  // With bound 0 and an empty table there is no fleet speed to look up, so the vehicle's own speed
  // counts.
  std::int32_t bound = 0;
  TFleet_Speed_Table speeds;
  std::vector<int> phases;
  for (int phase = 1; phase <= 30; ++phase) {
    vehicle.Add_Phase_Credit(30, bound, speeds);
    // At most one point is spent in a phase, and what is left of the credit carries over to the
    // next.
    if (vehicle.Has_Movement_Credit(0)) {
      vehicle.Spend_Movement_Credit();
      phases.push_back(phase);
    }
  }
  return phases;
}

int Moving_Phases(TShipBase& vehicle) {
  return static_cast<int>(Moving_Phase_List(vehicle).size());
}

TEST(Ship_Base, SpeedSpreadsOverTheThirtyPhases) {
  TShip fast;
  fast.Movement_Left = fast.Movement_Maximum = 30;
  EXPECT_EQ(Moving_Phases(fast), 30);
  TShip half;
  half.Movement_Left = half.Movement_Maximum = 15;
  EXPECT_EQ(Moving_Phases(half), 15);
  TShip stopped;
  // Credit grows with the points left, not with the maximum, so this ship earns none.
  stopped.Movement_Maximum = 30;  // no movement left this turn
  EXPECT_EQ(Moving_Phases(stopped), 0);
  // Tenths that add up to just under 1 still earn one step, not two.
  struct Case {
    std::uint16_t speed;
    std::vector<int> phases;
  };
  // Each phase adds speed / 30. At speed 7 five phases give 35/30, one point is spent and 5/30
  // stays, so four more phases reach 33/30 in phase 9.
  for (const Case& c : {Case{3, {10, 20, 30}}, Case{6, {5, 10, 15, 20, 25, 30}},
                        Case{7, {5, 9, 13, 18, 22, 26, 30}}}) {
    TShip ship;
    ship.Movement_Left = ship.Movement_Maximum = c.speed;
    EXPECT_EQ(Moving_Phase_List(ship), c.phases) << c.speed;
  }
}

TEST(Ship_Base, AFleetMemberTakesItsFleetsSpeedFromTheTable) {
  TUnit_Group group;
  group.Owner = 2;
  group.Fleet_Id = 3;
  group.Movement_Left = group.Movement_Maximum = 30;
  // The bound is the highest fleet number the table holds: each row, chosen by owner, has entries
  // 0 to 5, and -1 marks a speed not worked out.
  std::int32_t bound = 5;
  TFleet_Speed_Table speeds(25, std::vector<std::int32_t>(6, -1));
  speeds[2][3] = 15;
  group.Add_Phase_Credit(30, bound, speeds);
  EXPECT_DOUBLE_EQ(group.Movement_Credit, 0.5);
  speeds[2][3] = -1;  // not worked out: its own speed
  group.Add_Phase_Credit(30, bound, speeds);
  // Credit adds up over calls: the 0.5 from the fleet's 15 / 30 plus 1 from the group's own 30 /
  // 30.
  EXPECT_DOUBLE_EQ(group.Movement_Credit, 1.5);
  group.Fleet_Id = 9;  // beyond the bound
  group.Clear_Movement_Credit();
  // Fleet 9 lies outside the six entries of a row, so the bound has to be checked before the table
  // is read.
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
  // The points are a 16-bit count that stops at its ends: 65000 + 1000 gives 65535 instead of
  // wrapping to 464, and 5 - 8 gives 0. A limit only lowers the count, and a value above the
  // maximum is refused unless forced.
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
  // Only the getter reports 0 while the state is 2. The stored maximum stays, so the text still
  // shows it and state 0 brings it back.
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
  // 0.989 + 0.002 = 0.991, which passes the mark of 0.99 that 0.989 missed.
  ship.Add_Movement_Credit(0.002);
  EXPECT_TRUE(ship.Has_Movement_Credit(0));
  ship.Spend_Movement_Credit();  // the step it allowed is paid for
  // A whole point is taken although only 0.991 was there, so the small debt is carried on and
  // rounding earns no extra movement over time.
  EXPECT_NEAR(ship.Movement_Credit, -0.009, 1e-12);
  ship.Spend_Movement_Credit();  // nothing to pay with
  EXPECT_NEAR(ship.Movement_Credit, -0.009, 1e-12);
}

TEST(Ship_Base, AVehicleThatCannotMoveIsReadyInTheFirstPhaseForItsOrders) {
  TUnit_Group group;
  // The new group has a movement maximum of 0 and no orders yet; it needs an order, and phase 1,
  // to be ready without credit.
  EXPECT_FALSE(group.Has_Movement_Credit(1));
  group.Get_Orders()->Add_Order(ORDER_SENTRY, 0, 0, 0);
  EXPECT_TRUE(group.Has_Movement_Credit(1));
  EXPECT_FALSE(group.Has_Movement_Credit(2));
  // Once it can move, the exception ends: it has earned no credit, so its order alone no longer
  // makes it ready.
  group.Movement_Maximum = 2;
  EXPECT_FALSE(group.Has_Movement_Credit(1));
}

}  // namespace
