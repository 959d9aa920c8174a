// What still awaits the player's orders before the turn ends: movable
// vehicles outside fleets and fleets in use, in a simultaneous game (an
// empty orders list) and turn by turn (movement left and no order).

#include <gtest/gtest.h>

#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Fleet.h"
#include "galaxy/ShpOrder.h"
#include "galaxy/SpaceObject_UnitGroup.h"
#include "tests/galaxy/Space_Object_Test_Fixture.h"
#include "turn/GameOptions.h"

using namespace Space_Object_Test;

namespace {

class Awaiting_Orders : public TSpace_Object_Test {
 protected:
  static TEmpire_Fleet_List& Fleets() { return Empire_List->Get_Empire(1)->Get_Fleets(); }
  // Adds a group of one unit in Sector_A and sets its movement on the object fetched back by id.
  // The reference returned is to that listed object, not to the local group, which ends with the
  // function.
  static TUnit_Group& Group(std::uint16_t speed, std::uint16_t left) {
    TUnit_Group group;
    group.Owner = 1;
    group.System = 1;
    group.Sector = Sector_A;
    group.Get_Cargo()->Add_Unit(1, 8, 0, false, false);
    const std::int32_t id = Space_Object_List->Add_Object(group);
    auto& added = dynamic_cast<TUnit_Group&>(*Space_Object_List->Get_Object_By_ID(id));
    added.Movement_Maximum = speed;
    added.Movement_Left = left;
    return added;
  }
  // Makes a fleet of empire 1 in the sector where Group puts its units and joins the member to it.
  // The id returned is what the test uses to reach the fleet; there, 0 stands for no fleet.
  static int Fleet_Of(TSpace_Object& member) {
    TFleet fleet(*Empire_List->Get_Empire(1));
    fleet.Init_New_Fleet("", 1, Sector_A, 0, Fleets().Fleets_Made);
    const int id = Fleets().Add_Fleet(fleet, true);
    member.Set_Fleet(static_cast<std::uint16_t>(id), 1, true, false, false);
    return id;
  }
};

TEST_F(Awaiting_Orders, VehiclesAndFleetsCountByTheGamesKind) {
  struct Case {
    const char* what;
    bool simultaneous;
    std::uint16_t speed, left;
    bool move_order, in_fleet;
    int objects, fleets;
  };
  // The second and third rows differ only in movement left: with 0 the group no longer waits turn
  // by turn, with 3 it does. The first row also has 0 left but still waits, because a simultaneous
  // game looks at the empty list instead.
  const Case cases[] = {
      {"empty queue, simultaneous", true, 3, 0, false, false, 1, 0},
      {"empty queue, turn by turn, moved", false, 3, 0, false, false, 0, 0},
      {"empty queue, turn by turn, movement left", false, 3, 3, false, false, 1, 0},
      {"move order, simultaneous", true, 3, 3, true, false, 0, 0},
      {"move order, turn by turn", false, 3, 3, true, false, 0, 0},
      {"cannot move", true, 0, 0, false, false, 0, 0},
      {"in a fleet without orders, simultaneous", true, 3, 3, false, true, 0, 1},
      {"in a fleet without orders, turn by turn", false, 3, 3, false, true, 0, 1},
      {"in a fleet with a move order", false, 3, 3, true, true, 0, 0},
  };
  for (const Case& c : cases) {
    Game_Options->f_simultaneous = c.simultaneous;
    TUnit_Group& group = Group(c.speed, c.left);
    const int fleet = c.in_fleet ? Fleet_Of(group) : 0;
    // A fleet member's move order goes into the fleet's list, not its own, so the last row tests
    // that the fleet's order covers both fleet and member.
    TOrders_List* orders =
        fleet != 0 ? Fleets().Get_Fleet(fleet)->Get_Orders() : group.Get_Orders();
    ASSERT_NE(orders, nullptr) << c.what;
    if (c.move_order) orders->Add_Order(ORDER_MOVETO, 1, Sector_B, 0);
    EXPECT_EQ(Space_Object_List->Count_Objects_Awaiting_Orders(1, true), c.objects) << c.what;
    // With false, fleet members are counted as well. A group in a fleet without orders gives 0
    // above and 1 here.
    EXPECT_EQ(Space_Object_List->Count_Objects_Awaiting_Orders(1, false),
              c.objects + (c.fleets > 0 ? 1 : 0))
        << c.what << ", fleet members too";
    EXPECT_EQ(Fleets().Count_Fleets_Awaiting_Orders(), c.fleets) << c.what;
    // Each row must leave no fleet or group behind, or the next row's counts would include them.
    // The group reference is not to be used once the marked objects are deleted.
    if (fleet != 0) Fleets().Get_Fleet(fleet)->Disband();
    Space_Object_List->Mark_Object_For_Deletion(group.Id);
    Space_Object_List->Delete_Marked_Objects();
  }
}

}  // namespace
