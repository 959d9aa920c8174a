// The piece list: warp arrivals, queued deletion, retreat from the combat
// area, the selection rectangle, the end-of-combat test over planets and
// troops, and shots in flight.
#include <gtest/gtest.h>

#include "combat_model/Combat_Test_Objects.h"

namespace {

using namespace Combat_Piece_Kind;

class Combat_Piece_List : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Init_Global_Combat_Values(0, 0, false, false, true, 0, 0, 0, false));
    Combat_Draw_Object_List = std::make_unique<TCombat_Draw_Object_List>();
  }
  void TearDown() override {
    Combat_Draw_Object_List.reset();
    Clear_Global_Combat_Values();
  }
  TCombat_Draw_Object_List& List() { return *Combat_Draw_Object_List; }
  // Advances the clock and steps the pieces as the scene does.
  void Step(double ms) {
    Advance_Combat_Clock(ms);
    List().Timer_Step(ms);
  }
};

TEST_F(Combat_Piece_List, WarpArrivalsWaitHiddenOneIntervalApart) {
  TTest_Piece& gate = Add_Test_Piece(List(), Warp_Point, 0, {40, 0, 0});
  gate.Object_Id = 77;
  TTest_Piece& first = Add_Test_Piece(List(), Ship, 1, {}, 0, 77);
  TTest_Piece& second = Add_Test_Piece(List(), Ship, 1, {}, 0, 77);
  EXPECT_EQ(List().Count_Pending_Arrivals(), 2);
  struct Case {
    double until_ms;
    bool first_shown, second_shown;
  };
  // Arrivals at 4,000 and 8,000 ms of combat time.
  for (const Case& c : {Case{3999, false, false}, Case{4000, true, false}, Case{7999, true, false},
                        Case{8000, true, true}}) {
    SCOPED_TRACE(c.until_ms);
    Step(c.until_ms - double(Combat_Elapsed_Ms));
    EXPECT_EQ(first.Shown, c.first_shown);
    EXPECT_EQ(first.Is_Removed, !c.first_shown);
    EXPECT_EQ(second.Shown, c.second_shown);
  }
  // Each was stepped only once it had arrived: the first from the step at
  // 7,999 ms, the second never yet.
  EXPECT_EQ(first.Steps, 2);
  EXPECT_EQ(second.Steps, 0);
  EXPECT_EQ(first.Position.X, 40);  // the warp point's place
  EXPECT_EQ(List().Count_Pending_Arrivals(), 0);
}

TEST_F(Combat_Piece_List, AnIdQueuedTwiceIsDeletedOnce) {
  std::vector<std::string> lines;
  TCombat_Log_Spy_Scope spy(lines);
  Combat_Log = Make_Combat_Log();
  for (std::int32_t id : {1, 2, 3}) Add_Test_Piece(List(), Ship, 1, {}, id);
  List().Queue_Delete(2);
  List().Queue_Delete(2);
  List().Queue_Delete(9);  // gone already: skipped
  List().Delete_All_Queued_Objects();
  ASSERT_EQ(List().Count(), 2);
  EXPECT_EQ(List().Get_Piece(1)->Piece_Id, 1);
  EXPECT_EQ(List().Get_Piece(2)->Piece_Id, 3);
  EXPECT_EQ(List().Get_Piece_By_Id(3), List().Get_Piece(2));
  EXPECT_EQ(lines, (std::vector<std::string>{"removed 2", "removed 2", "removed 9"}));
  List().Delete_All_Queued_Objects();  // the queue is empty again
  EXPECT_EQ(List().Count(), 2);
}

TEST_F(Combat_Piece_List, OnlyPiecesThatMayRetreatLeaveBeyondTheRadius) {
  struct Case {
    const char* name;
    std::uint16_t owner;
    TVector3 position;
    std::optional<bool> may_retreat;  // none: the base answer (the empire is barred)
    bool leaves;
  };
  const Case cases[] = {
      {"barred beyond the radius", 1, {1001, 0, 0}, std::nullopt, false},
      {"free beyond the radius", 1, {800, 800, 0}, true, true},
      {"free on the radius", 1, {1000, 0, 0}, true, false},
      {"free, high above the centre", 1, {0, 0, 5000}, true, false},
      {"without an owner", 0, {2000, 0, 0}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    List().Clear();
    TTest_Piece& piece = Add_Test_Piece(List(), Ship, c.owner, c.position);
    piece.Retreat_Answer = c.may_retreat;
    List().Remove_Retreated_Pieces();
    EXPECT_EQ(List().Count(), c.leaves ? 0 : 1);
    EXPECT_EQ(List().Retreated_Count(), c.leaves ? 1 : 0);
  }
}

TEST_F(Combat_Piece_List, ASelectionTieGoesToTheLowerEmpire) {
  for (std::uint16_t owner : {4, 2})
    for (float x : {1.0f, 2.0f, 3.0f})
      Add_Test_Piece(List(), Ship, owner, {x, x, 0}).Selectable = true;
  Add_Test_Piece(List(), Ground_Facility, 4, {1, 1, 0}).Selectable = true;  // never counted
  List().Select_In_Rect({3, 0, 0}, {0, 3, 0});
  std::vector<std::int32_t> ids;
  List().Get_Selected_Ids(ids);
  ASSERT_EQ(ids.size(), 3u);
  for (std::int32_t id : ids) EXPECT_EQ(List().Get_Piece_By_Id(id)->Owner_Empire, 2);
  EXPECT_EQ(List().Get_First_Selected_Empire(), 2);
  TVector3 centre;
  List().Get_Selection_Centre(centre);
  EXPECT_FLOAT_EQ(centre.X, 2.25f);  // from 1, half way to 2, then half way to 3
  EXPECT_EQ(centre.Z, 0);
}

TEST_F(Combat_Piece_List, HostilitiesRemainOverPlanetsTroopsAndOneWayRelations) {
  struct Case {
    const char* name;
    bool friends_one_way;  // empire 2 does not fight 1; 1 still fights 2
    bool troops_only;      // 2 has only ground troops on 1's planet
    bool troop_ship;       // 2 brings a troop ship
    bool result;
    std::uint16_t winner;
  };
  const Case cases[] = {
      {"two fleets at war", false, false, false, true, 0},
      {"one-way peace still fights", true, false, false, true, 0},
      {"troops alone on a planet settle", false, true, false, false, 2},
      {"troops with a troop ship fight on", false, true, true, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    List().Clear();
    for (int i = 1; i <= 24; ++i)
      for (int j = 1; j <= 24; ++j) Combat_Set_Empire_Relation(i, j, i == j);
    if (c.friends_one_way) Combat_Set_Empire_Relation(2, 1, 1);
    TTest_Piece& planet = Add_Test_Piece(List(), Planet, 1);
    if (c.troops_only) {
      planet.Troops = {1, 2};
      if (c.troop_ship) Add_Test_Piece(List(), Ship, 2).Carries_Kind_26 = true;
    } else {
      Add_Test_Piece(List(), Ship, 2);
    }
    std::uint16_t winner = 0;
    EXPECT_EQ(List().Hostilities_Remain(winner), c.result);
    EXPECT_EQ(winner, c.winner);
  }
  // Alone in the sector: no hostilities and the empire wins.
  List().Clear();
  Add_Test_Piece(List(), Ship, 5);
  std::uint16_t winner = 0;
  EXPECT_FALSE(List().Hostilities_Remain(winner));
  EXPECT_EQ(winner, 5);
}

TEST_F(Combat_Piece_List, ShotsInFlightAreTheMovingShotsAndPods) {
  struct Case {
    std::uint8_t type;
    bool in_flight;
  };
  for (const Case& c : {Case{Torpedo, true}, Case{Directed_Torpedo, true}, Case{Beam, true},
                        Case{Bolt, true}, Case{Ring_Explosion, true}, Case{Capture_Pod, true},
                        Case{Explosion, false}, Case{Shield_Hit, false}, Case{Ship, false}}) {
    List().Clear();
    Add_Test_Piece(List(), c.type);
    EXPECT_EQ(List().Shots_In_Flight(), c.in_flight) << int(c.type);
  }
}

}  // namespace
