// Local movement: moving to a sector (turning first, the shorter way),
// warping in stages with the screen's effects, colonising, and the
// registry's movers and results.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "core/Host_Interface.h"
#include "galaxy/MovementRecorder.h"
#include "tests/galaxy/Space_Object_Test_Fixture.h"

using namespace Space_Object_Test;

namespace {

// Notes the screen calls; the departure effect takes one look to finish.
class TRecording_Host : public THost {
 public:
  // Answering true tells the caller that an effect has begun. The kinds are kept in calling order,
  // which lets a test check that kind 1 came before kind 2.
  bool Start_Warp_Effect(std::int32_t, int kind) override {
    Effects.push_back(kind);
    return true;
  }
  // The counter is not reset between effects, so just the first look at a host answers false. A
  // warp with two effects therefore waits a single extra tick in all, which is why the shown warp
  // below takes 5 ticks instead of 4.
  bool Is_Warp_Effect_Done(std::int32_t) override { return ++Looks > 1; }
  void Request_Ship_List_Sector_Reload() override { ++Reloads; }
  std::vector<int> Effects;
  int Looks = 0;
  int Reloads = 0;
};

// Notes the colonisations the galaxy tells the movement log of.
class TColonise_Recorder : public TMovement_Recorder {
 public:
  struct TColonised {
    std::int32_t Object_Id, Planet_Id;
    std::uint16_t Owner;
    // Lets EXPECT_EQ compare whole vectors of notes, order and count included.
    bool operator==(const TColonised&) const = default;
  };
  void Sector_Move(const TSpace_Object&, std::int32_t, std::int32_t) override {}
  void Warp(const TSpace_Object&, std::int32_t, std::int32_t) override {}
  void Colonize(const TSpace_Object& object, std::int32_t planet_id,
                std::uint16_t new_owner) override {
    Colonised.push_back({object.Id, planet_id, new_owner});
  }
  void Capture_System_Visibility(std::int32_t) override {}
  void System_Visibility_Changes(std::int32_t) override {}
  void Memory_Sight(std::int32_t, std::uint16_t, std::uint16_t) override {}
  void Delete_Object(std::int32_t) override {}
  void Delete_Planet_Owner(std::int32_t) override {}
  void Added_Object(const TSpace_Object&) override {}
  std::vector<TColonised> Colonised;
};

class Local_Movement : public TSpace_Object_Test {
 protected:
  // The host, the recorder and the view's place are globals that outlive a test. The recorder is a
  // local of the test body that sets it, so its pointer must be cleared before a later test can
  // report to it.
  void TearDown() override {
    Install_Host(nullptr);
    Movement_Recorder = nullptr;
    Current_System_Number = Current_Sector_Number = 0;
    TSpace_Object_Test::TearDown();
  }
  // A unit group of empire 1 in the registry at sector A of system 1.
  static TSpace_Object& Mover() {
    TUnit_Group group;
    group.Owner = 1;
    group.System = 1;
    group.Sector = Sector_A;
    // The object is handed back through its registry id, since the local group dies on return. One
    // test holds several of these references at once, so the registry must keep its objects in
    // place as more are added.
    const std::int32_t id = Space_Object_List->Add_Object(group, false, true);
    return *Space_Object_List->Get_Object_By_ID(id);
  }
  // A warp point at sector A of system 1 leading to sector D of system 2.
  static std::int32_t Warp_Point() {
    std::unique_ptr<TSpace_Object> point =
        Create_Space_Object_Of_Kind(Space_Object_Kind::Warp_Point);
    point->System = 1;
    point->Sector = Sector_A;
    point->Set_Warp_Point_Values(Warp_Type, 2, Sector_D);
    return Space_Object_List->Add_Object(*point);
  }
  // Ticks until the movement is over; the ticks that answered true. The
  // place arrived in comes back in system and sector.
  static int Ticks(TSpace_Object& object, bool animate, double elapsed, std::int32_t& system,
                   std::int32_t& sector) {
    // The bound of 1000 keeps a movement that does not end from hanging the test. It is checked
    // after the call, so a run that reaches it has made one call more.
    int ticks = 0;
    std::int32_t arrived_system = 0, arrived_sector = 0;
    while (object.Execute_Local_Movement(animate, elapsed, arrived_system, arrived_sector) &&
           ticks < 1000) {
      ++ticks;
      // The closing call that answers false sets the system back to 0, so the place is copied out
      // on the tick that reports it. Without an arrival the caller's values stay as they were.
      if (arrived_system > 0) {
        system = arrived_system;
        sector = arrived_sector;
      }
    }
    return ticks;
  }
};

TEST_F(Local_Movement, WithoutAnimationAMoveEndsAtOnceAtTheSectorCentre) {
  TSpace_Object& object = Mover();
  object.Set_Local_Movement(ORDER_MOVETO, 1, Sector_C, 0, false);
  // Starting at -1 shows that the call itself writes both values.
  std::int32_t system = -1, sector = -1;
  EXPECT_TRUE(object.Execute_Local_Movement(false, 16, system, sector));
  EXPECT_EQ(std::make_pair(system, sector), std::make_pair(1, Sector_C));
  EXPECT_EQ(object.Sector, Sector_C);
  EXPECT_EQ(object.Position, TSpace_Object::Get_Sector_Position(1, Sector_C));
  EXPECT_EQ(object.Arrived, 1);
  EXPECT_EQ(object.Local_Movement_Kind, 0);
  EXPECT_EQ(object.Local_Movement_Point, No_Movement_Point);
  // The movement was cleared on arrival, so another call finds nothing to do and reports system 0
  // instead of repeating the old place.
  EXPECT_FALSE(object.Execute_Local_Movement(false, 16, system, sector));
  EXPECT_EQ(system, 0);

  // Without a target sector there is nothing to do, and it stays set.
  object.Set_Local_Movement(ORDER_MOVETO, 1, 0, 0, false);
  EXPECT_FALSE(object.Execute_Local_Movement(true, 16, system, sector));
  EXPECT_EQ(object.Local_Movement_Kind, ORDER_MOVETO);
}

TEST_F(Local_Movement, AnimatedMovesTurnTheShorterWayThenFlyAndArrive) {
  TSpace_Object& object = Mover();
  // Sector D lies at a full turn; facing just past 0, the object turns back
  // across 0 rather than on round.
  object.Heading = 0.05f;
  // Turning down from 0.05 to 0 is far shorter than turning up to 2 pi, about 6.23 away. At 0.012
  // a tick the heading runs 0.038, 0.026, 0.014, 0.002 and then reaches its goal: one tick here
  // and four in the loop below.
  object.Set_Local_Movement(ORDER_MOVETO, 1, Sector_D, 0, true);
  std::int32_t system = 0, sector = 0;
  const TVector3 start = object.Position;
  ASSERT_TRUE(object.Execute_Local_Movement(true, 1, system, sector));
  EXPECT_LT(object.Heading, 0.05f);  // rate 0.012 per millisecond
  // Turning and flying do not overlap: the object stays where it is until it faces the target.
  EXPECT_EQ(object.Position, start);
  EXPECT_EQ(object.Local_Movement_Point, TSpace_Object::Get_Sector_Position(1, Sector_D));
  // Flying 19 of the 20 units at 0.12 a tick takes 19 / 0.12 = 158.3 ticks; the tolerance of 1
  // covers rounding and the arrival.
  const int ticks = Ticks(object, true, 1, system, sector);
  // The heading ends on the target's own value of 2 pi, not on the equal direction 0.
  EXPECT_EQ(object.Heading, static_cast<float>(2 * std::numbers::pi));
  EXPECT_EQ(std::make_pair(system, sector), std::make_pair(1, Sector_D));
  // Four more turning ticks, then 0.12 a millisecond over 20 units until
  // within 1 of the centre.
  EXPECT_NEAR(ticks, 4 + 160, 1);
  EXPECT_EQ(Current_System_Number, 1);
  EXPECT_EQ(Current_Sector_Number, Sector_D);  // the view followed
}

TEST_F(Local_Movement, AWarpTakesItsStagesAndArrivesBesideTheWayBack) {
  const std::int32_t out = Warp_Point();
  const std::int32_t back = Warp_Point();
  // Both points were made at sector A of system 1. This one is moved to system 2, pointed back and
  // linked there, so the arriving object can be given the point that leads home.
  Space_Object_List->Get_Object_By_ID(back)->Set_Location(2, Sector_D, true);
  Space_Object_List->Get_Object_By_ID(back)->Set_Warp_Point_Values(Warp_Type, 1, Sector_A);
  System(2).Add_Warp_Link(back, 1, Sector_D);
  struct Case {
    bool animate, shown, recording;
    int ticks;
    std::vector<int> effects;
  };
  // Without animation the warp is over in one tick and has no effects, even when shown is set.
  // Animated it takes 4 ticks; with shown set and a recording host it also plays effects 1 and 2
  // and waits one tick more.
  for (const Case& c : {Case{false, true, true, 1, {}}, Case{true, false, true, 4, {}},
                        Case{true, true, true, 5, {1, 2}}, Case{true, true, false, 4, {}}}) {
    auto host = std::make_unique<TRecording_Host>();
    // Taken before the move, because Install_Host receives the ownership. The reference must not
    // be used once the host is replaced at the end of the round.
    TRecording_Host& seen = *host;
    if (c.recording) Install_Host(std::move(host));
    TSpace_Object& object = Mover();
    object.Set_Local_Movement(ORDER_WARP, 2, Sector_D, out, c.shown);
    std::int32_t system = 0, sector = 0;
    EXPECT_EQ(Ticks(object, c.animate, 16, system, sector), c.ticks) << c.animate << c.shown;
    EXPECT_EQ(std::make_pair(std::int32_t(object.System), object.Sector),
              std::make_pair(2, Sector_D));
    EXPECT_EQ(object.Arrival_Warp_Point, back);
    if (c.recording) {
      EXPECT_EQ(seen.Effects, c.effects);
      // The ship list is reloaded once for the whole warp, and not at all when no effect was
      // played.
      EXPECT_EQ(seen.Reloads, c.effects.empty() ? 0 : 1);
    }
    Install_Host(nullptr);
  }
}

TEST_F(Local_Movement, TheRegistryKeepsOneResultPerFinishedMovement) {
  TSpace_Object& mover = Mover();
  TSpace_Object& stuck = Mover();
  TSpace_Object& coloniser = Mover();
  mover.Set_Local_Movement(ORDER_MOVETO, 1, Sector_B, 0, false);
  // A target system of 0 gives this object nowhere to go, so it yields no result and its movement
  // stays set until the final clear.
  stuck.Set_Local_Movement(ORDER_MOVETO, 0, Sector_B, 0, false);
  coloniser.Set_Local_Movement(ORDER_COLONIZE, 1, Sector_C, 55, false);
  // Resetting clears results and arrival marks but does not cancel the movements just set, so it
  // can come after them.
  Space_Object_List->Reset_Local_Movement_Results();
  for (const TSpace_Object* object : {&mover, &stuck, &coloniser})
    Space_Object_List->Add_Local_Mover(object->Id);
  Space_Object_List->Add_Local_Mover(999);  // gone: passed over
  TColonise_Recorder recorder;
  Movement_Recorder = &recorder;
  // One pass without animation finishes both movers that have a target, so the next pass answers
  // false.
  EXPECT_TRUE(Space_Object_List->Execute_Local_Movements(false, 16));
  // The id 55 given to Set_Local_Movement comes through as the planet, and the mover's empire 1 as
  // the new owner.
  EXPECT_EQ(recorder.Colonised,
            (std::vector<TColonise_Recorder::TColonised>{{coloniser.Id, 55, 1}}));
  EXPECT_FALSE(Space_Object_List->Execute_Local_Movements(false, 16));
  // Results are numbered from 1 in the order the movers were added; the stuck object and id 999
  // leave no gap.
  ASSERT_EQ(Space_Object_List->Get_Local_Movement_Result_Count(), 2);
  const TLocal_Movement_Result& moved = *Space_Object_List->Get_Local_Movement_Result(1);
  EXPECT_EQ(moved.Id, mover.Id);
  EXPECT_EQ(moved.Owner, 1);
  EXPECT_EQ(std::make_pair(moved.Old_Sector, moved.New_Sector), std::make_pair(Sector_A, Sector_B));
  const TLocal_Movement_Result& colonised = *Space_Object_List->Get_Local_Movement_Result(2);
  EXPECT_EQ(std::make_pair(colonised.New_System, colonised.New_Sector),
            std::make_pair(1, Sector_C));
  EXPECT_EQ(Space_Object_List->Get_Local_Movement_Result(3), nullptr);

  EXPECT_EQ(mover.Arrived, 1);
  Space_Object_List->Reset_Local_Movement_Results();
  EXPECT_EQ(mover.Arrived, 0);
  EXPECT_EQ(Space_Object_List->Get_Local_Movement_Result_Count(), 0);
  Space_Object_List->Clear_Local_Movement_All();
  EXPECT_EQ(stuck.Local_Movement_Kind, 0);
}

}  // namespace
