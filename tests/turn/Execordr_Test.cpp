// Carrying out orders for a group: a move across three warp jumps turn by
// turn, the move that steers round enemies unless it attacks, the results of
// the orders that wait or are not carried yet, joining a fleet, the report
// of a group held back by a member that builds, exploring, and the movement
// log's records of a move through a warp.

#include "turn/Execordr.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "empire/Empire_EventLog.h"
#include "empire/Empire_Fleet.h"
#include "galaxy/MovementRecorder.h"
#include "galaxy/ShpOrder.h"
#include "tests/galaxy/Space_Object_Test_Fixture.h"
#include "tests/turn/Turn_Test_Support.h"
#include "turn/MovementLog.h"
#include "turn/PathFind.h"
#include "turn/Shpptlst.h"

using namespace Space_Object_Test;
using namespace Turn_Test;

namespace {

// Four systems on a 7 by 7 grid (x and y from -3 to 3), player 1 has
// explored them all; a ship of empire 1 at the centre of system 1.
class Execordr_Test : public TSpace_Object_Test {
 protected:
  void SetUp() override {
    TSpace_Object_Test::SetUp();
    // A round system area: the grid's corners lie outside it.
    Set_Seven_By_Seven_Grid(*Game_Settings, 65);
    System_List->Set_Count(4);
    Number_Of_Players = 3;
    Game_Settings->Ship_Limit_1 = 0;
    System_List->Set_Explored(0, 1);
    TShip ship;
    ship.Owner = 1;
    ship.System = 1;
    ship.Sector = Loc(0, 0);
    m_ship = Space_Object_List->Get_Object_By_ID(Space_Object_List->Add_Object(ship, true));
    m_group.Add(m_ship);
  }
  void TearDown() override {
    Movement_Recorder = nullptr;
    Movement_Log.reset();
    TSpace_Object_Test::TearDown();
  }

  // A warp point at sector a of system a to sector b of system b, and its
  // partner back.
  void Link(std::int32_t a, std::int32_t sector_a, std::int32_t b, std::int32_t sector_b) {
    const std::int32_t out = Warp_Point(a, sector_a, b, sector_b);
    const std::int32_t back = Warp_Point(b, sector_b, a, sector_a);
    System(a).Add_Warp_Link(out, b, sector_a);
    System(b).Add_Warp_Link(back, a, sector_b);
  }
  static std::int32_t Warp_Point(std::int32_t system, std::int32_t sector, std::int32_t to_system,
                                 std::int32_t to_sector) {
    std::unique_ptr<TSpace_Object> point =
        Create_Space_Object_Of_Kind(Space_Object_Kind::Warp_Point);
    point->System = system;
    point->Sector = sector;
    point->Set_Warp_Point_Values(Warp_Type, to_system, to_sector);
    return Space_Object_List->Add_Object(*point, true);
  }

  // One turn: the ship gets its movement and carries out the order until it
  // stops; every step is finished at once. Answers the last order result.
  std::uint8_t Turn(const TOrder& order, std::uint16_t movement) {
    m_ship->Set_Movement_Left(movement, true);
    std::uint8_t result = Order_Result_In_Progress;
    for (int step = 0;
         step < 20 && result == Order_Result_In_Progress && m_ship->Has_Movement_Left(); ++step) {
      Space_Object_List->Clear_Local_Movers();
      result = Execute_Individual_Order(m_group, order);
      while (Space_Object_List->Execute_Local_Movements(false, 16)) {
      }
    }
    return result;
  }

  static TOrder Order(std::uint8_t type, std::int32_t system, std::int32_t location,
                      std::int32_t target = 0) {
    TOrder order;
    order.Type = type;
    order.System = system;
    order.Location = location;
    order.Target = target;
    return order;
  }

  TSpace_Object* m_ship = nullptr;
  TSpace_Object_Pointer_List m_group;
};

TEST_F(Execordr_Test, AMoveThreeJumpsAwayWalksWarpsAndGoesOnNextTurn) {
  Link(1, Loc(2, 0), 2, Loc(-2, 0));
  Link(2, Loc(2, 0), 3, Loc(-2, 0));
  Link(3, Loc(2, 0), 4, Loc(-2, 0));
  // Three moves a turn; each warp takes one. The distance is to the warp
  // point on, or in system 4 to the destination.
  struct TTurn {
    std::int32_t System, Distance;
    std::uint8_t Result;
  };
  const std::vector<TTurn> turns = {
      {2, 4, Order_Result_In_Progress},  // two steps and the warp
      {2, 1, Order_Result_In_Progress},
      {3, 3, Order_Result_In_Progress},  // a step, the warp and a step on
      {3, 0, Order_Result_In_Progress},
      {4, 0, Order_Result_Done},  // the warp and two steps to the centre
  };
  const TOrder order = Order(ORDER_MOVETO, 4, Loc(0, 0));
  for (std::size_t t = 0; t < turns.size(); ++t) {
    SCOPED_TRACE(t + 1);
    EXPECT_EQ(Turn(order, 3), turns[t].Result);
    EXPECT_EQ(m_ship->System, turns[t].System);
    const std::int32_t goal = m_ship->System == 4 ? Loc(0, 0) : Loc(2, 0);
    EXPECT_EQ(TGame_Settings::Get_Location_Distance(m_ship->Sector, goal), turns[t].Distance);
  }
}

TEST_F(Execordr_Test, EnemiesAtAWarpPointTurnAMoveAsideUnlessItAttacks) {
  // Two ways to system 4: east through 2, west through 3; an enemy colony
  // stands at the east warp point.
  Link(1, Loc(2, 0), 2, Loc(-2, 0));
  Link(2, Loc(2, 0), 4, Loc(-2, 0));
  Link(1, Loc(-2, 0), 3, Loc(2, 0));
  Link(3, Loc(-2, 0), 4, Loc(2, 0));
  TSeen_Planet enemy;
  enemy.Id = 900;
  enemy.Colonize(2);
  enemy.System = 1;
  enemy.Sector = Loc(2, 0);
  System(1).Update_Contents_With({&enemy}, true);
  for (const bool attack : {false, true}) {
    SCOPED_TRACE(attack);
    m_ship->Set_Location(1, Loc(0, 0), true);
    m_ship->Set_Movement_Left(1, true);
    Space_Object_List->Clear_Local_Movers();
    const TOrder order = Order(attack ? ORDER_MOVE_TO_ATTACK : ORDER_MOVETO, 4, Loc(0, 0));
    EXPECT_EQ(Execute_Individual_Order(m_group, order), Order_Result_In_Progress);
    const std::int32_t x = TGame_Settings::Get_Location_X(m_ship->Local_Movement_Sector);
    EXPECT_EQ(x, attack ? 1 : -1);
  }
}

TEST_F(Execordr_Test, ResultsOfWaitingStoppedAndArrivedOrders) {
  struct TCase {
    const char* Name;
    TOrder Order;
    std::uint16_t Movement;
    std::uint8_t Result;
  };
  const std::vector<TCase> cases = {
      {"move to where it stands", Order(ORDER_MOVETO, 1, Loc(0, 0)), 1, Order_Result_Done},
      {"move without movement left", Order(ORDER_MOVETO, 1, Loc(2, 0)), 0, Order_Result_Not_Now},
      {"move to no system", Order(ORDER_MOVETO, 0, Loc(2, 0)), 1, Order_Result_Failed},
      {"move to an unlinked system", Order(ORDER_MOVETO, 3, Loc(0, 0)), 1, Order_Result_Failed},
      {"move within reach", Order(ORDER_MOVETO_WITHIN, 1, Loc(3, 0), 3), 1, Order_Result_Done},
      {"move one step", Order(ORDER_MOVETO, 1, Loc(0, 1)), 1, Order_Result_Done},
      {"move two steps", Order(ORDER_MOVETO, 1, Loc(0, 2)), 1, Order_Result_In_Progress},
      {"sentry with nothing seen", Order(ORDER_SENTRY, 0, 0), 1, Order_Result_Not_Now},
      {"warp point not here", Order(ORDER_WARP, 0, 0, 12345), 1, Order_Result_Failed},
      {"attack on an own object", Order(ORDER_ATTACK_OBJECT, 0, 0, m_ship->Id), 1,
       Order_Result_Done},
      {"waypoint not set", Order(ORDER_MOVE_TO_WAYPOINT, 0, 0, 4), 1, Order_Result_Failed},
      {"colonising a planet that is gone", Order(ORDER_COLONIZE, 1, Loc(0, 0), 5), 1,
       Order_Result_Failed},
      {"a manipulation by a ship without the ability", Order(20, 1, Loc(0, 0)), 1,
       Order_Result_Done},
      {"attack where no one is", Order(ORDER_ATTACK_SECTOR, 1, Loc(0, 0)), 1, Order_Result_Done},
      {"join a fleet not in use", Order(ORDER_JOIN_FLEET, 0, 0, 7), 1, Order_Result_Failed},
      {"an order without a routine", Order(50, 1, Loc(0, 0)), 1, Order_Result_Done},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    m_ship->Set_Location(1, Loc(0, 0), true);
    m_ship->Set_Movement_Left(c.Movement, true);
    Space_Object_List->Clear_Local_Movers();
    EXPECT_EQ(Execute_Individual_Order(m_group, c.Order), c.Result);
    m_ship->Clear_Local_Movement();
  }
  // A sentry low on supplies stops waiting.
  Game_Settings->Ship_Limit_1 = 50;
  EXPECT_EQ(Execute_Individual_Order(m_group, Order(ORDER_SENTRY, 0, 0)), Order_Result_Done);
}

TEST_F(Execordr_Test, JoiningAFleetWalksToItAndTakesItsPlace) {
  TEmpire& owner = *Empire_List->Get_Empire(1);
  TFleet record(owner);
  record.Init_New_Fleet("", 1, Loc(2, 0), 0, owner.Get_Fleets().Fleets_Made);
  const int id = owner.Get_Fleets().Add_Fleet(record, true);
  TOrder order = Order(ORDER_JOIN_FLEET, 0, 0, id);
  order.Value_1 = 1;
  order.Value_2 = 3;
  // Two steps; arriving, the group joins at the next execution.
  EXPECT_EQ(Turn(order, 3), Order_Result_Done);
  EXPECT_EQ(m_ship->Sector, Loc(2, 0));
  EXPECT_EQ(m_ship->Get_Fleet(), id);
  EXPECT_EQ(m_ship->Get_Fleet_Value(), 3);
  EXPECT_EQ(m_ship->Get_Movement_Left(), 1);
}

TEST_F(Execordr_Test, AGroupHeldBackByAMemberThatBuildsIsReported) {
  auto& ship = static_cast<TShip&>(*m_ship);
  ship.Name = "Wayfarer";
  System(1).Set_Name("Halveth");
  ship.Can_Construct_Flag = 1;
  ship.After_Load();  // the queue follows the flag
  ASSERT_TRUE(ship.Can_Construct());
  std::string reason;
  ASSERT_TRUE(ship.Get_Construction_Queue()->Add_Item(1, 1, 1, 1, false, reason));
  TEmpire_Log_Entry_List& log = Empire_List->Get_Empire(1)->Get_Event_Log();
  for (const bool simultaneous : {false, true}) {
    SCOPED_TRACE(simultaneous);
    Game_Options->f_simultaneous = simultaneous;
    log.Clear();
    m_ship->Set_Movement_Left(1, true);
    EXPECT_EQ(Execute_Individual_Order(m_group, Order(ORDER_MOVETO, 1, Loc(2, 0))),
              Order_Result_Failed);
    EXPECT_EQ(m_ship->Sector, Loc(0, 0));
    ASSERT_EQ(log.Count(), simultaneous ? 1 : 0);  // on screen the ship list shows it
    if (log.Count() == 0) continue;
    const TLog_Entry& entry = *log.Get_Entry(1);
    EXPECT_EQ(entry.Entry_Kind, 52);
    EXPECT_EQ(entry.Text,
              "Wayfarer could not move on in the Halveth system. " + Main_Strings->Get_Log_Word(5));
    EXPECT_EQ(entry.Picture_Mode, 2);
  }
}

TEST_F(Execordr_Test, ExploringStepsTowardTheBestUnobservedSectorAndEndsWhenNoneIsLeft) {
  TShip& ship = static_cast<TShip&>(*m_ship);
  ship.Sensor_Level = 1;
  ship.Sensor_Range = 1;
  // Seeing one sector round, the best sector is (0,-2): of the unobserved
  // sectors two steps away, the first with only one observed sector beside
  // it; the way there starts at (0,-1).
  System(1).Update();
  m_ship->Set_Movement_Left(1, true);
  EXPECT_EQ(Execute_Individual_Order(m_group, Order(ORDER_EXPLORE_SYSTEM, 1, 0)),
            Order_Result_In_Progress);
  EXPECT_EQ(m_ship->Local_Movement_Sector, Loc(0, -1));

  // Once every sector is observed the order is done, without a move.
  m_ship->Clear_Local_Movement();
  m_ship->Set_Movement_Left(1, true);
  Empire_List->Get_Empire(1)->Get_Options().Sees_All = true;
  System(1).Update();
  EXPECT_EQ(Execute_Individual_Order(m_group, Order(ORDER_EXPLORE_SYSTEM, 1, 0)),
            Order_Result_Done);
  EXPECT_EQ(m_ship->Local_Movement_Kind, 0);
}

// The explore order's target by a plain walk over the grid: each unobserved
// sector of the system area scored by its distance from the group and by the
// sectors within the scan range (an unobserved one adds, an observed one
// takes away); the first best in grid order.
std::int32_t Plain_Explore_Target(const TSystem& system, int player, std::int32_t from,
                                  std::int32_t range) {
  const TGame_Settings& s = *Game_Settings;
  const auto worth = [&](std::int32_t x, std::int32_t y) {
    if (!s.Is_In_System_Area(x, y)) return 0;
    bool observed = false, in_radius = false;
    system.Get_Sector_Detection_Level(TGame_Settings::Make_Location(x, y), player, observed,
                                      in_radius);
    return observed ? -2 : 2;
  };
  std::int32_t best = 0, best_score = 0;
  for (std::int32_t y = s.Grid_Min_Y; y <= s.Grid_Max_Y; ++y)
    for (std::int32_t x = s.Grid_Min_X; x <= s.Grid_Max_X; ++x) {
      if (worth(x, y) != 2) continue;
      std::int32_t score = 10000 - 20 * TGame_Settings::Get_Location_Distance(
                                            from, TGame_Settings::Make_Location(x, y));
      for (std::int32_t v = s.Grid_Min_Y; v <= s.Grid_Max_Y; ++v)
        for (std::int32_t u = s.Grid_Min_X; u <= s.Grid_Max_X; ++u)
          if (TGame_Settings::Get_Hex_Distance(x, y, u, v) <= range) score += worth(u, v);
      if (score > best_score) {
        best_score = score;
        best = TGame_Settings::Make_Location(x, y);
      }
    }
  return best;
}

// The ship looks round from one sector after another and then explores:
// its first step is the first step toward the target the plain walk picks.
TEST_F(Execordr_Test, ExploringHeadsForTheSectorAPlainWalkOverTheGridPicks) {
  TShip& ship = static_cast<TShip&>(*m_ship);
  ship.Sensor_Level = 1;
  struct TLook {
    std::int32_t Sector;
    std::uint16_t Range;
  };
  for (const TLook& look : {TLook{Loc(0, 0), 1}, TLook{Loc(-2, 1), 2}, TLook{Loc(1, -3), 1},
                            TLook{Loc(2, 2), 3}, TLook{Loc(-3, -1), 0}, TLook{Loc(3, 0), 2}}) {
    SCOPED_TRACE(look.Sector * 10 + look.Range);
    ship.Sector = look.Sector;
    ship.Sensor_Range = look.Range;
    System(1).Update();
    m_ship->Clear_Local_Movement();
    m_ship->Set_Movement_Left(1, true);
    const std::int32_t target = Plain_Explore_Target(System(1), 1, look.Sector, look.Range);
    ASSERT_NE(target, 0);
    Execute_Individual_Order(m_group, Order(ORDER_EXPLORE_SYSTEM, 1, 0));
    EXPECT_EQ(m_ship->Local_Movement_Sector,
              target == look.Sector
                  ? 0
                  : Next_Sector_Toward(1, look.Sector, target, System_Danger_Radius(1, 1, false), 1,
                                       false));
  }
}

}  // namespace

TEST_F(Execordr_Test, TheMovementLogHoldsAMoveThroughAWarpInOrder) {
  Link(1, Loc(2, 0), 2, Loc(-2, 0));
  Start_Movement_Log();
  const std::int32_t ship = m_ship->Id;
  EXPECT_EQ(Turn(Order(ORDER_MOVETO, 2, Loc(0, 0)), 3), Order_Result_In_Progress);
  // The phase's end brings the arrival system up to date.
  System(2).Update_Contents(false);
  // Code, then the system (the arrival system for a move, the system left
  // for a warp), from, to system and to.
  struct TMove {
    std::uint8_t Code;
    std::int32_t System, From, To_System, To;
  };
  std::vector<TMove> expected = {
      {Movement_Log_Code::Sector_Move, 1, Loc(0, 0), 1, Loc(1, 0)},
      {Movement_Log_Code::Sector_Move, 1, Loc(1, 0), 1, Loc(2, 0)},
      {Movement_Log_Code::Warp, 1, Loc(2, 0), 2, Loc(-2, 0)},
      {Movement_Log_Code::Sector_Move, 2, Loc(2, 0), 2, Loc(-2, 0)},
  };
  std::vector<TMove> moves;
  bool visibility_changed = false;
  for (std::int32_t n = 1; n <= Movement_Log->Get_Count(); ++n) {
    TMovement_Log_Object_Base* entry = nullptr;
    ASSERT_TRUE(Movement_Log->Get_Entry(n, entry));
    if (const auto* move = dynamic_cast<const TMovement_Log_Object_Sector_Move*>(entry)) {
      EXPECT_EQ(move->Object_Id, ship);
      moves.push_back({Movement_Log_Code::Sector_Move, move->System_Id, move->From_Location,
                       move->System_Id, move->To_Location});
    } else if (const auto* warp = dynamic_cast<const TMovement_Log_Object_Warp*>(entry)) {
      EXPECT_EQ(warp->Object_Id, ship);
      moves.push_back({Movement_Log_Code::Warp, warp->From_System, warp->From_Location,
                       warp->To_System, warp->To_Location});
    } else if (entry->Type_Code >= Movement_Log_Code::System_Vis_Change &&
               entry->Type_Code <= Movement_Log_Code::Sector_Obs_Change) {
      visibility_changed = true;
    }
  }
  ASSERT_EQ(moves.size(), expected.size());
  // The first step may go either way round toward the warp point.
  const std::int32_t middle = moves[0].To;
  EXPECT_EQ(TGame_Settings::Get_Location_Distance(Loc(0, 0), middle), 1);
  EXPECT_EQ(TGame_Settings::Get_Location_Distance(middle, Loc(2, 0)), 1);
  expected[0].To = expected[1].From = middle;
  for (std::size_t i = 0; i < moves.size(); ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(moves[i].Code, expected[i].Code);
    EXPECT_EQ(moves[i].System, expected[i].System);
    EXPECT_EQ(moves[i].From, expected[i].From);
    EXPECT_EQ(moves[i].To_System, expected[i].To_System);
    EXPECT_EQ(moves[i].To, expected[i].To);
  }
  EXPECT_TRUE(visibility_changed);
}
