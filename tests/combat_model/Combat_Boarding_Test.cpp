// Boarding: parties of one empire merge, a friendly party alone joins the
// crew, a big defence roll ends the boarding in its cycle, a crew gone
// means capture or self-destruction by the surrender chance; and the
// capture pod's flight and its ends.
#include <gtest/gtest.h>

#include "combat_model/CombatObj_Ship.h"
#include "combat_model/Combat_Capture_Pod.h"
#include "combat_model/Combat_Test_Objects.h"
#include "core/Global_Random.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_Ship.h"

namespace {

using namespace Combat_Piece_Kind;

// A ship whose surrender chance the test sets and which keeps its hits.
struct TBoarded_Ship : TCombatObj_Ship {
  std::int32_t Get_Self_Destruct_Percent() const override { return Percent; }
  // Records the attacker and amount, then hands the same arguments to the base method, so the ship
  // still reacts to the hit as an ordinary one would.
  void Take_Hit(std::int32_t attacker_id, std::int16_t damage_type, bool forced, bool flag_a,
                bool flag_b, const TVector3& position, const std::string& text,
                float amount) override {
    Hits.push_back({attacker_id, amount});
    TCombatObj_Ship::Take_Hit(attacker_id, damage_type, forced, flag_a, flag_b, position, text,
                              amount);
  }
  std::int32_t Percent = 0;
  // Kept in order of arrival; the capture test reads the first entry to tell whether the ship
  // struck itself.
  std::vector<std::pair<std::int32_t, float>> Hits;
};

// The pieces and the space objects live in global lists, so each test gets fresh ones here and
// leaves none behind for the next.
class Combat_Boarding : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Init_Global_Combat_Values(0, 0, false, false, true, 0, 0, 0, false));
    Combat_Draw_Object_List = std::make_unique<TCombat_Draw_Object_List>();
    Combat_Draw_Object_List->Create_Space_Collision_Map();
    Space_Object_List = std::make_unique<TSpace_Object_List>();
    // Boarding cycles roll dice; a fixed seed makes a run repeatable. The capture test reseeds for
    // itself.
    Set_Random_Seed(11);
  }
  void TearDown() override {
    Combat_Draw_Object_List.reset();
    Space_Object_List.reset();
    Clear_Global_Combat_Values();
  }
  // A boarded ship of empire 1 bound to a ship object with that crew.
  TBoarded_Ship& Add_Boarded(std::int32_t crew, std::int32_t crew_maximum) {
    TShip ship;
    const std::int32_t id = Space_Object_List->Add_Object(ship, true);
    // The crew is set on the object found by id, the one the piece is bound to below, and not on
    // the local ship, which ends with this function.
    auto& object = static_cast<TShip&>(*Space_Object_List->Get_Object_By_ID(id));
    object.Crew = crew;
    object.Crew_Capacity = crew_maximum;
    auto piece = std::make_unique<TBoarded_Ship>();
    piece->Attach_Space_Object(id);
    // The ship object gets no owner here, so the piece's empire is set directly. Parties of empire
    // 1 are therefore friendly, those of other empires hostile.
    piece->Owner_Empire = 1;
    piece->Set_Radius(8);
    // The reference is taken before the pointer is moved away. The piece itself stays where it is,
    // so the reference holds for as long as the list keeps the piece.
    TBoarded_Ship& added = *piece;
    Combat_Draw_Object_List->Add_Piece(std::move(piece), 0);
    return added;
  }
};

TEST_F(Combat_Boarding, PartiesOfOneEmpireMergeAndTheAccessorsAnswerZeroOutside) {
  TTest_Piece piece(Ship, 1);
  // The two parties of empire 2 become one of strength 10 + 15 = 25 that keeps the first source,
  // 5; source 6 is dropped. Empire 3's party stays apart as number 2.
  piece.Add_Boarding_Party(5, 2, 10);
  piece.Add_Boarding_Party(6, 2, 15);
  piece.Add_Boarding_Party(7, 3, 4);
  EXPECT_TRUE(piece.Is_Being_Boarded);
  EXPECT_TRUE(piece.Effect_Marker_Shown);
  EXPECT_EQ(piece.Effect_Marker_Kind, 1);
  ASSERT_EQ(piece.Get_Boarding_Party_Count(), 2);
  struct Case {
    std::int32_t n;
    float strength;
    std::int32_t source;
    std::uint16_t empire;
  };
  // Parties are numbered from 1. With two of them, 0 and 3 lie just outside the range on either
  // side, and the accessors must answer zeros there instead of failing.
  for (const Case& c : {Case{1, 25, 5, 2}, Case{2, 4, 7, 3}, Case{0, 0, 0, 0}, Case{3, 0, 0, 0}}) {
    EXPECT_FLOAT_EQ(piece.Get_Boarding_Strength(c.n), c.strength) << c.n;
    EXPECT_EQ(piece.Get_Boarding_Party_Source(c.n), c.source) << c.n;
    EXPECT_EQ(piece.Get_Boarding_Party_Empire(c.n), c.empire) << c.n;
  }
}

TEST_F(Combat_Boarding, AFriendlyPartyAloneJoinsTheCrewUpToItsMaximum) {
  struct Case {
    std::int32_t crew, maximum;
    float strength;
    std::int32_t crew_after;
  };
  // Ten points of strength make one crew member and the fraction is dropped: 47 gives 4, so 3
  // becomes 7, while 8 + 4 = 12 is cut to the maximum of 10. A strength of 9.9 adds nobody, yet
  // the party is still used up.
  for (const Case& c : {Case{3, 10, 47, 7}, Case{8, 10, 47, 10}, Case{0, 50, 9.9f, 0}}) {
    TBoarded_Ship& ship = Add_Boarded(c.crew, c.maximum);
    ship.Add_Boarding_Party(99, 1, c.strength);
    ship.Run_Boarding_Cycle();
    EXPECT_EQ(ship.Get_Crew(), c.crew_after) << c.crew << " + " << c.strength;
    EXPECT_FALSE(ship.Is_Being_Boarded);
    EXPECT_EQ(ship.Get_Boarding_Party_Count(), 0);
    EXPECT_FALSE(ship.Effect_Marker_Shown);
  }
}

TEST_F(Combat_Boarding, ABigDefenceRollEndsTheBoardingInThatCycle) {
  // This piece has no space object and is not in the piece list; the cycle has to work from the
  // parties alone.
  TTest_Piece piece(Ship, 1);
  piece.Add_Boarding_Party(1, 1, 1000);  // the owner's own party defends
  piece.Add_Boarding_Party(2, 2, 5);
  piece.Add_Boarding_Party(3, 3, 5);
  piece.Run_Boarding_Cycle();
  EXPECT_FALSE(piece.Is_Being_Boarded);
  EXPECT_EQ(piece.Get_Boarding_Party_Count(), 0);
  EXPECT_EQ(piece.Boarding_Timer, 0);
}

TEST_F(Combat_Boarding, ACrewGoneMeansCaptureOrSelfDestructionByTheSurrenderChance) {
  struct Case {
    std::int32_t percent;
    bool destroyed;
  };
  // The two ends of the chance leave nothing to luck: 100 must destroy the ship and 0 must hand it
  // over, whatever the seed. Twenty seeds check that the roll does not leak into the result.
  for (const Case& c : {Case{100, true}, Case{0, false}}) {
    for (int seed = 1; seed <= 20; ++seed) {
      Set_Random_Seed(seed);
      // With a crew of 0 and no friendly party, nobody defends, so a single cycle settles the
      // ship's fate.
      TBoarded_Ship& ship = Add_Boarded(0, 10);
      ship.Percent = c.percent;
      ship.Add_Boarding_Party(42, 2, 30);
      ship.Run_Boarding_Cycle();
      // Self-destruction shows as a hit by the ship on itself with an amount of 1000000, a value a
      // float holds exactly. The empty check must come first, since a captured ship may have no
      // hits.
      const bool self_hit = !ship.Hits.empty() && ship.Hits[0].first == ship.Piece_Id &&
                            ship.Hits[0].second == 1000000;
      EXPECT_EQ(self_hit, c.destroyed) << c.percent << " seed " << seed;
      // A ship that blows itself up stays with empire 1; a captured one passes to empire 2, the
      // boarder.
      EXPECT_EQ(ship.Owner_Empire, c.destroyed ? 1 : 2) << c.percent << " seed " << seed;
      EXPECT_FALSE(ship.Is_Being_Boarded);
    }
  }
}

TEST_F(Combat_Boarding, TheTimeStepRunsACycleEverySecond) {
  TTest_Piece& piece = Add_Test_Piece(*Combat_Draw_Object_List, Ship, 1);
  // The same lopsided strengths as in the defence test, so the first cycle to run ends the
  // boarding and shows that it ran.
  piece.Add_Boarding_Party(1, 1, 1000);
  piece.Add_Boarding_Party(2, 2, 5);
  // 20 steps of 50 ms make exactly 1000 ms, which is not enough; the cycle runs on the next step,
  // at 1050 ms.
  for (int n = 0; n < 20; ++n) piece.Timer_Step(50);
  EXPECT_TRUE(piece.Is_Being_Boarded) << "1000 ms not yet passed";
  piece.Timer_Step(50);
  EXPECT_FALSE(piece.Is_Being_Boarded);
}

// ---- Capture pods ----

TEST_F(Combat_Boarding, APodOfAGoneLauncherLeavesOnItsFirstStep) {
  TTest_Piece gone(Ship, 1);  // never in the piece list
  gone.Piece_Id = 5000;
  TTest_Piece& target = Add_Test_Piece(*Combat_Draw_Object_List, Ship, 2, {30, 0, 0});
  const std::int32_t pod_id = TCombatObj_CapturePod::Launch_From(gone, target.Piece_Id, 0,
                                                                 TCombatObj_CapturePod::Kind_Land);
  auto* pod = static_cast<TCombatObj_CapturePod*>(Combat_Draw_Object_List->Get_Piece_By_Id(pod_id));
  ASSERT_TRUE(pod);
  // The launcher cannot be found by its id, so the pod starts without a target although a valid
  // one was passed in.
  EXPECT_EQ(pod->Target_Id, 0);
  EXPECT_EQ(pod->Get_Type_Code(), Capture_Pod);
  // The step only queues the pod for removal; the list drops it in the call below, after which the
  // pointer must not be used.
  pod->Timer_Step(50);
  Combat_Draw_Object_List->Delete_All_Queued_Objects();
  EXPECT_EQ(Combat_Draw_Object_List->Get_Piece_By_Id(pod_id), nullptr);
}

TEST_F(Combat_Boarding, APodFliesAtFullSpeedFromItsFirstStepAndBoardsOnContact) {
  TTest_Piece& launcher = Add_Test_Piece(*Combat_Draw_Object_List, Ship, 1, {0, 0, 0});
  TTest_Piece& target = Add_Test_Piece(*Combat_Draw_Object_List, Ship, 2, {0, 20, 0});
  target.Set_Radius(3);
  const std::int32_t pod_id = TCombatObj_CapturePod::Launch_From(
      launcher, target.Piece_Id, 12, TCombatObj_CapturePod::Kind_Capture);
  auto* pod = static_cast<TCombatObj_CapturePod*>(Combat_Draw_Object_List->Get_Piece_By_Id(pod_id));
  ASSERT_TRUE(pod);
  EXPECT_EQ(pod->Owner_Empire, 1);
  EXPECT_EQ(pod->Move_Order_Kind, TCombatObj_Ship::Order_Capture);
  pod->Timer_Step(50);
  EXPECT_FLOAT_EQ(pod->Speed, 0.0125f);
  // Speed is distance per millisecond: 50 * 0.0125 = 0.625 along Y in the first step, with no
  // slower start.
  EXPECT_NEAR(pod->Position.Y, 50 * 0.0125f, 1e-5f) << "no acceleration";
  // The pod is looked up by id before each step because contact removes it. Sixty more steps could
  // cover 37.5, well beyond the 20 to the target, so the loop's limit is not what ends the flight.
  for (int n = 0; n < 60 && Combat_Draw_Object_List->Get_Piece_By_Id(pod_id); ++n) {
    Combat_Draw_Object_List->Get_Piece_By_Id(pod_id)->Timer_Step(50);
    Combat_Draw_Object_List->Delete_All_Queued_Objects();
  }
  EXPECT_EQ(Combat_Draw_Object_List->Get_Piece_By_Id(pod_id), nullptr);
  ASSERT_EQ(target.Get_Boarding_Party_Count(), 1);
  EXPECT_FLOAT_EQ(target.Get_Boarding_Strength(1), 12);
  // The party's source is the launcher, not the pod, which is gone by now.
  EXPECT_EQ(target.Get_Boarding_Party_Source(1), launcher.Piece_Id);
  EXPECT_EQ(target.Get_Boarding_Party_Empire(1), 1);
}

TEST_F(Combat_Boarding, APodWhoseTargetDiesIsRemovedWithoutEffect) {
  TTest_Piece& launcher = Add_Test_Piece(*Combat_Draw_Object_List, Ship, 1, {0, 0, 0});
  // Four steps cover at most 2.5 of these 500, so the pod cannot end by contact here; its removal
  // must come from the target's death.
  TTest_Piece& target = Add_Test_Piece(*Combat_Draw_Object_List, Ship, 2, {0, 500, 0});
  const std::int32_t pod_id = TCombatObj_CapturePod::Launch_From(
      launcher, target.Piece_Id, 12, TCombatObj_CapturePod::Kind_Capture);
  target.Set_Destroyed(true);
  for (int n = 0; n < 4; ++n)
    if (TCombat_Draw_Object* pod = Combat_Draw_Object_List->Get_Piece_By_Id(pod_id)) {
      pod->Timer_Step(50);
      Combat_Draw_Object_List->Delete_All_Queued_Objects();
    }
  EXPECT_EQ(Combat_Draw_Object_List->Get_Piece_By_Id(pod_id), nullptr);
  EXPECT_EQ(target.Get_Boarding_Party_Count(), 0);
}

TEST_F(Combat_Boarding, APodEndsAfterAMinuteOfFlight) {
  TTest_Piece& launcher = Add_Test_Piece(*Combat_Draw_Object_List, Ship, 1, {0, 0, 0});
  // A minute at 0.0125 per ms covers 750, far short of 5000, so time alone ends this flight.
  TTest_Piece& target = Add_Test_Piece(*Combat_Draw_Object_List, Ship, 2, {0, 5000, 0});
  const std::int32_t pod_id = TCombatObj_CapturePod::Launch_From(
      launcher, target.Piece_Id, 12, TCombatObj_CapturePod::Kind_Capture);
  TCombat_Draw_Object* pod = Combat_Draw_Object_List->Get_Piece_By_Id(pod_id);
  // 600 steps of 100 ms reach exactly 60000 ms, where the pod must still exist; the step after it
  // passes the limit.
  for (int n = 0; n < 600; ++n) pod->Timer_Step(100);
  Combat_Draw_Object_List->Delete_All_Queued_Objects();
  EXPECT_NE(Combat_Draw_Object_List->Get_Piece_By_Id(pod_id), nullptr) << "60000 ms exactly";
  pod->Timer_Step(100);
  Combat_Draw_Object_List->Delete_All_Queued_Objects();
  EXPECT_EQ(Combat_Draw_Object_List->Get_Piece_By_Id(pod_id), nullptr);
}

}  // namespace
