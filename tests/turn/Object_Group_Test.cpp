// Object groups: membership, dead members, the collective tests on empty and
// mixed groups (who may pass warp points among them), and the actions that
// start and end a step as one.

#include <gtest/gtest.h>

#include <vector>

#include "gamedata/Datafile_VehicleUnitTypes.h"
#include "tests/galaxy/Space_Object_Test_Fixture.h"
#include "turn/Shpptlst.h"

using namespace Space_Object_Test;

namespace {

class Object_Group : public TSpace_Object_Test {
 protected:
  // A registered unit group of the owner in sector A of system 1.
  static TSpace_Object& Member(std::uint16_t owner, std::uint16_t movement) {
    TUnit_Group group;
    group.Owner = owner;
    group.System = 1;
    group.Sector = Sector_A;
    // The local group ends with this function, so the reference handed back is to the object the
    // list holds under its new id.
    TSpace_Object& object =
        *Space_Object_List->Get_Object_By_ID(Space_Object_List->Add_Object(group, true));
    // A cast to a reference throws when the object is of another type, so a bad setup fails here
    // and not in a later check.
    auto& vehicle = dynamic_cast<TUnit_Group&>(object);
    vehicle.Movement_Maximum = vehicle.Movement_Left = movement;
    return object;
  }
};

TEST_F(Object_Group, MembersAreOneBasedAndKeepTheMovementTheyHadWhenAdded) {
  TSpace_Object_Pointer_List group;
  TSpace_Object& a = Member(1, 4);
  TSpace_Object& b = Member(1, 2);
  group.Add(&a);
  group.Add(&b);
  // Positions outside 1 to the count give null, both below and above the range.
  EXPECT_EQ(group.Get_Member(0), nullptr);
  EXPECT_EQ(group.Get_Member(1), &a);
  EXPECT_EQ(group.Get_Member(3), nullptr);
  // Both members are brought down to 1, so the later return to 4 and 2 can only come from the
  // values recorded by Add.
  group.Set_All_Movement_Left(1, false);
  EXPECT_EQ(a.Get_Movement_Left(), 1);
  a.Set_Movement_Left(3, false);  // changed later: the recorded value still wins
  group.Restore_Movement_Left(false);
  EXPECT_EQ(a.Get_Movement_Left(), 4);
  EXPECT_EQ(b.Get_Movement_Left(), 2);
  group.Delete(1);
  EXPECT_EQ(group.Get_Member(1), &b);
  // If the record of the deleted member had stayed in first place, the remaining one would come
  // back with 4 instead of 2.
  group.Restore_Movement_Left(false);  // the records moved up with their members
  EXPECT_EQ(b.Get_Movement_Left(), 2);
  // Deleting a position past the end changes nothing.
  group.Delete(5);
  EXPECT_EQ(group.Get_Count(), 1);
}

TEST_F(Object_Group, DeadMembersAreRemovedWhereverTheyStand) {
  TSpace_Object_Pointer_List group;
  TSpace_Object& alive = Member(1, 1);
  TSpace_Object& unowned = Member(0, 1);
  TSpace_Object& unplaced = Member(2, 1);
  unplaced.System = 0;
  TUnit_Group stranger;  // never registered
  stranger.Owner = 1;
  stranger.System = 1;
  // The stranger borrows the id of a living member, so looking up the id finds an object, but not
  // this one. It has to be told apart by identity.
  stranger.Id = alive.Id;
  // Three dead entries stand in a row at the front and one at the end, so a removal that skips the
  // entry after each deletion would leave some behind.
  for (TSpace_Object* object : {&unowned, &unplaced, static_cast<TSpace_Object*>(nullptr), &alive,
                                static_cast<TSpace_Object*>(&stranger)})
    group.Add(object);
  group.Remove_Dead_Members();
  ASSERT_EQ(group.Get_Count(), 1);
  EXPECT_EQ(group.Get_Member(1), &alive);
}

TEST_F(Object_Group, CollectiveTestsOverEmptyAndMixedGroups) {
  TSpace_Object_Pointer_List group;
  // On an empty group the tests over all members hold, the tests for any member fail, and the
  // maximum is 0.
  EXPECT_TRUE(group.All_Have_Movement_Left());
  EXPECT_TRUE(group.All_In_Mode());
  EXPECT_FALSE(group.Any_Low_On_Supplies());
  EXPECT_FALSE(group.Any_Member_Building());
  EXPECT_EQ(group.Max_Scan_Range(), 0);
  group.Add(&Member(1, 2));
  EXPECT_TRUE(group.All_Have_Movement_Left());
  // One member without movement is enough to turn the answer for the whole group.
  auto& far = dynamic_cast<TUnit_Group&>(Member(1, 0));
  far.Sensor_Range = 3;
  group.Add(&far);
  EXPECT_FALSE(group.All_Have_Movement_Left());
  EXPECT_FALSE(group.All_In_Mode());
  EXPECT_EQ(group.Max_Scan_Range(), 3);
}

TEST_F(Object_Group, ShipsPassWarpPointsAndUnitGroupsWhenTheirTypeAllows) {
  Vehicle_Unit_Types = std::make_unique<TVehicle_Unit_Types>();
  Vehicle_Unit_Types->Add_Type("Drone");
  Vehicle_Unit_Types->Add_Type("Probe");
  // Capability 14 is the only difference between the two types, so it alone decides the last two
  // cases.
  Vehicle_Unit_Types->Set_Capability("Probe", 14);
  TShip ship;
  ship.Owner = 1;
  ship.System = 1;
  TSpace_Object& registered =
      *Space_Object_List->Get_Object_By_ID(Space_Object_List->Add_Object(ship, true));
  TSpace_Object& drone = Member(1, 1);
  TSpace_Object& probe = Member(1, 1);
  // Types are numbered from 1 in the order they were added: 1 is the drone, 2 the probe.
  dynamic_cast<TUnit_Group&>(drone).Unit_Type = 1;
  dynamic_cast<TUnit_Group&>(probe).Unit_Type = 2;
  const struct {
    const char* what;
    std::vector<TSpace_Object*> members;
    bool can_warp;
  } cases[] = {{"no one", {}, true},
               {"a ship", {&registered}, true},
               {"with a drone", {&registered, &drone}, false},
               {"with a probe", {&registered, &probe}, true}};
  // One member that may not pass holds back the whole group, even beside a ship that may.
  for (const auto& c : cases) {
    TSpace_Object_Pointer_List group;
    for (TSpace_Object* member : c.members) group.Add(member);
    EXPECT_EQ(group.All_Can_Warp(), c.can_warp) << c.what;
  }
  // The type list is a global and would otherwise outlive this test.
  Vehicle_Unit_Types.reset();
}

TEST_F(Object_Group, OnlyTheFirstOwnedMemberLeadsTheGroupsMovement) {
  TSpace_Object_Pointer_List group;
  // The unowned member is added first, so taking simply the first member as leader would fail the
  // checks below.
  TSpace_Object& unowned = Member(0, 2);
  TSpace_Object& leader = Member(1, 2);
  TSpace_Object& follower = Member(1, 2);
  for (TSpace_Object* object : {&unowned, &leader, &follower}) group.Add(object);
  group.Set_Attempted(true);
  EXPECT_EQ(unowned.Get_Orders()->Get_Phase_Flag(), 0);
  EXPECT_EQ(leader.Get_Orders()->Get_Phase_Flag(), 1);
  group.Start_Local_Movement(ORDER_MOVETO, 1, Sector_B, 0);
  EXPECT_EQ(unowned.Local_Movement_Kind, 0);
  // Both owned members are sent to Sector_B, but only the leader's movement is marked as shown.
  EXPECT_EQ(leader.Local_Movement_Shown, 1);
  EXPECT_EQ(follower.Local_Movement_Shown, 0);
  EXPECT_EQ(follower.Local_Movement_Sector, Sector_B);
  // Both movers arrive on the registry's next tick.
  EXPECT_TRUE(Space_Object_List->Execute_Local_Movements(false, 16));
  // Two results, not three: the unowned member was never set moving.
  EXPECT_EQ(Space_Object_List->Get_Local_Movement_Result_Count(), 2);
  group.End_Step();
  EXPECT_EQ(leader.Get_Movement_Left(), 1);
  // Ending the step takes one movement from the unowned member too, from 2 to 1, although starting
  // it passed that member over.
  EXPECT_EQ(unowned.Get_Movement_Left(), 1);
}

}  // namespace
