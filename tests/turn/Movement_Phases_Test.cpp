// Orders carried out through the movement loop with no display: each object
// steps in the phases its speed allows, fleets and a computer player's
// ships with one order move as one, moving objects meet in the phase they
// reach one sector (hostile fleets there in one sector issue, fought over
// once), and a turn-based player's objects move until their movement is
// spent.

#include <gtest/gtest.h>

#include <vector>

#include "empire/Empire_Fleet.h"
#include "tests/galaxy/Space_Object_Test_Fixture.h"
#include "tests/turn/Combat_Test_Host.h"
#include "tests/turn/Turn_Test_Support.h"
#include "turn/Execordr_Loop.h"
#include "turn/Master_StateMachine.h"

using namespace Space_Object_Test;
using namespace Turn_Test;

namespace {

// System 1 on a 7 by 7 grid, explored by everyone.
class Movement_Phases : public TSpace_Object_Test {
 protected:
  void SetUp() override {
    TSpace_Object_Test::SetUp();
    Set_Seven_By_Seven_Grid(*Game_Settings, 65);
    Number_Of_Players = 3;
    System_List->Set_Explored(0, 1);
    Master_State_Machine = std::make_unique<TMaster_State_Machine>();
    Game_Options->f_simultaneous = true;
  }
  void TearDown() override {
    Movement_Loop_Active = false;
    Movement_Loop_Next_State = 0;
    Free_Turn_Based_Lists();
    Master_State_Machine.reset();
    Current_System_Number = Current_Sector_Number = 0;
    TSpace_Object_Test::TearDown();
  }

  // A unit group of the owner at the place with that speed, ordered to
  // move to the destination in system 1.
  static TSpace_Object& Mover(std::uint16_t owner, std::int32_t sector, std::uint16_t speed,
                              std::int32_t destination) {
    TUnit_Group group;
    group.Owner = owner;
    group.System = 1;
    group.Sector = sector;
    TSpace_Object& object =
        *Space_Object_List->Get_Object_By_ID(Space_Object_List->Add_Object(group));
    auto& vehicle = dynamic_cast<TUnit_Group&>(object);
    vehicle.Movement_Maximum = vehicle.Movement_Left = speed;
    if (destination != 0) object.Get_Orders()->Add_Order(ORDER_MOVETO, 1, destination, 0);
    return object;
  }

  // Runs the loop to its end; for each object the phases in which it
  // arrived in a new sector.
  static std::vector<std::vector<int>> Run(const std::vector<TSpace_Object*>& objects) {
    std::vector<std::vector<int>> phases(objects.size());
    std::vector<std::int32_t> sectors;
    for (const TSpace_Object* object : objects) sectors.push_back(object->Sector);
    for (int frame = 0; Movement_Loop_Active && frame < 1000; ++frame) {
      const int phase = Movement_Phase;
      Execute_Orders_Timer(16);
      for (std::size_t n = 0; n < objects.size(); ++n) {
        if (objects[n]->Sector == sectors[n]) continue;
        phases[n].push_back(phase);
        sectors[n] = objects[n]->Sector;
      }
    }
    return phases;
  }
};

TEST_F(Movement_Phases, EachObjectStepsInThePhasesItsSpeedAllows) {
  TSpace_Object& fast = Mover(1, Loc(-3, 0), 6, Loc(3, 0));
  TSpace_Object& slow = Mover(2, Loc(-3, 1), 3, Loc(3, 1));
  Begin_Main_Simultaneous_Movement_Loop();
  const auto phases = Run({&fast, &slow});
  EXPECT_EQ(phases[0], (std::vector<int>{5, 10, 15, 20, 25, 30}));
  EXPECT_EQ(phases[1], (std::vector<int>{10, 20, 30}));
  EXPECT_EQ(fast.Sector, Loc(3, 0));
  EXPECT_EQ(fast.Get_Orders()->Get_Count(), 0);  // arrived: the order is done
  EXPECT_EQ(slow.Get_Orders()->Get_Count(), 1);
  EXPECT_EQ(Master_State_Machine->Get_Pending_State(), 10);
}

TEST_F(Movement_Phases, AFleetMovesAsOneAtThePaceOfItsSlowestMember) {
  TEmpire& owner = *Empire_List->Get_Empire(1);
  TFleet record(owner);
  record.Init_New_Fleet("", 1, Loc(-3, 0), 0, owner.Get_Fleets().Fleets_Made);
  const int id = owner.Get_Fleets().Add_Fleet(record, true);
  TSpace_Object& a = Mover(1, Loc(-3, 0), 6, 0);
  TSpace_Object& b = Mover(1, Loc(-3, 0), 4, 0);
  for (TSpace_Object* member : {&a, &b})
    member->Set_Fleet(static_cast<std::uint16_t>(id), 1, true, false, false);
  owner.Get_Fleets().Get_Fleet(id)->Apply_Tactical_Command(ORDER_MOVETO, 1, Loc(3, 0), 0);
  Begin_Main_Simultaneous_Movement_Loop();
  const auto phases = Run({&a, &b});
  EXPECT_EQ(phases[0], (std::vector<int>{8, 15, 23, 30}));
  EXPECT_EQ(phases[1], phases[0]);
  EXPECT_EQ(b.Sector, a.Sector);
  EXPECT_EQ(owner.Get_Fleets().Get_Fleet(id)->Location, a.Sector);
}

TEST_F(Movement_Phases, ObjectsMovingTowardEachOtherMeetInThePhaseTheyReachOneSector) {
  TSpace_Object& east = Mover(1, Loc(-3, 0), 6, Loc(3, 0));
  TSpace_Object& west = Mover(2, Loc(3, 0), 3, Loc(-3, 0));
  Begin_Main_Simultaneous_Movement_Loop();
  int met = 0;
  for (int frame = 0; Movement_Loop_Active && frame < 1000 && met == 0; ++frame) {
    const int phase = Movement_Phase;
    Execute_Orders_Timer(16);
    if (east.Sector == west.Sector) met = phase;
  }
  EXPECT_EQ(met, 20);
}

TEST_F(Movement_Phases, TwoHostileFleetsCrossingMeetInOneSectorIssue) {
  auto host = std::make_unique<TCombat_Test_Host>();
  const TCombat_Test_Host& seen = *host;
  Install_Host(std::move(host));
  System_List->Set_Count(1);  // with the sectors of the grid in force
  // A fleet of empire 1 attacks its way east at speed 6 and meets the fleet
  // of empire 2, which heads west at speed 2, in the sector the latter
  // reached in phase 15; the two pass each other afterwards.
  const struct {
    std::uint16_t owner;
    std::int32_t from, to;
    std::uint16_t speed;
    std::uint8_t order;
  } fleets[] = {{1, Loc(-3, 0), Loc(3, 0), 6, ORDER_MOVE_TO_ATTACK},
                {2, Loc(2, 0), Loc(-3, 0), 2, ORDER_MOVETO}};
  for (const auto& f : fleets) {
    TEmpire& owner = *Empire_List->Get_Empire(f.owner);
    owner.Get_Options().Sees_All = true;
    System_List->Set_Explored(0, f.owner);
    TFleet record(owner);
    record.Init_New_Fleet("", 1, f.from, 0, owner.Get_Fleets().Fleets_Made);
    const int id = owner.Get_Fleets().Add_Fleet(record, true);
    for (int n = 0; n < 2; ++n)
      Mover(f.owner, f.from, f.speed, 0)
          .Set_Fleet(static_cast<std::uint16_t>(id), 1, true, false, false);
    owner.Get_Fleets().Get_Fleet(id)->Apply_Tactical_Command(f.order, 1, f.to, 0);
  }
  Begin_Main_Simultaneous_Movement_Loop();
  for (int frame = 0; Movement_Loop_Active && frame < 1000; ++frame) Execute_Orders_Timer(16);
  const std::vector<TCombat_Test_Host::TCombat> combats = seen.Combats;
  Install_Host(nullptr);
  ASSERT_EQ(combats.size(), 1u);
  EXPECT_EQ(combats[0].Phase, 20);
  EXPECT_EQ(combats[0].Issues, 1u) << "both members of the arriving fleet share it";
  EXPECT_TRUE(combats[0].Background);
}

TEST_F(Movement_Phases, AComputerPlayersShipsWithOneOrderMoveTogether) {
  struct Case {
    bool computer;
    int first_slow_step;
  };
  for (const Case c : {Case{false, 10}, Case{true, 5}}) {
    Space_Object_List->Free_All_Objects();
    Empire_List->Get_Empire(2)->Computer_Controlled = c.computer;
    TSpace_Object& fast = Mover(2, Loc(-3, 0), 6, Loc(3, 0));
    TSpace_Object& slow = Mover(2, Loc(-3, 0), 3, Loc(3, 0));
    Begin_Main_Simultaneous_Movement_Loop();
    const auto phases = Run({&fast, &slow});
    ASSERT_FALSE(phases[1].empty());
    EXPECT_EQ(phases[1].front(), c.first_slow_step) << c.computer;
    EXPECT_EQ(phases[0].front(), 5);
  }
}

TEST_F(Movement_Phases, ATurnBasedPlayerMovesUntilItsMovementIsSpent) {
  Game_Options->f_simultaneous = false;
  TSpace_Object& own = Mover(1, Loc(-3, 0), 3, Loc(3, 0));
  TSpace_Object& other = Mover(2, Loc(-3, 1), 3, Loc(3, 1));
  Execute_All_Turn_Based_Orders(1);
  EXPECT_EQ(Movement_Progress_Total, 3);
  const auto phases = Run({&own, &other});
  EXPECT_EQ(phases[0].size(), 3u);
  EXPECT_TRUE(phases[1].empty());
  EXPECT_EQ(own.Get_Movement_Left(), 0);
  EXPECT_EQ(Master_State_Machine->Get_Pending_State(), 7);
}

TEST_F(Movement_Phases, ATurnBasedRepeatingQueueThatNeedsNoStepEndsTheStep) {
  Game_Options->f_simultaneous = false;
  TSpace_Object& patrol = Mover(1, Loc(-3, 0), 3, Loc(-3, 0));  // already there
  patrol.Get_Orders()->Set_Repeat(true);
  Execute_All_Turn_Based_Orders(1);
  Run({&patrol});
  EXPECT_FALSE(Movement_Loop_Active);
  EXPECT_EQ(Master_State_Machine->Get_Pending_State(), 7);
  EXPECT_EQ(patrol.Get_Orders()->Get_Count(), 1);  // the queue keeps going round
  EXPECT_EQ(patrol.Get_Orders()->Get_Current_Index(), 1);
  EXPECT_EQ(patrol.Get_Movement_Left(), 3);
}

}  // namespace
