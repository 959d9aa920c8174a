// The combat state: combat ids and their wrap, the clock with its speed
// scaling and run seconds, relations and stances, the text pool, what the
// screen is told and the per-empire tables' checked indexes.
#include <gtest/gtest.h>

#include <memory>

#include "combat_model/Combat_Presenter.h"
#include "combat_model/Combat_Test_Objects.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_Ship.h"
#include "galaxy/SpaceObject_WarpPoint.h"
#include "turn/GameOptions.h"

namespace {

// Takes the combat's global state through its life and checks how live, simulated, viewed and
// replayed combats differ. Init_Global_Combat_Values opens a combat, Advance_Combat_Clock moves
// its time, Combat_End_Combat marks it ended and Free_Global_Combat_Values closes it. All of them
// work on shared globals, so tests that open combats in a loop free each one before the next. The
// fixture makes new game options for each test and afterwards clears the combat values, piece
// list, presenter and options, even when an assertion stopped the test early.
class Combat_Global : public ::testing::Test {
 protected:
  void SetUp() override { Game_Options = std::make_unique<TGame_Options>(); }
  void TearDown() override {
    Clear_Global_Combat_Values();
    Combat_Draw_Object_List.reset();
    Set_Combat_Presenter(nullptr);
    Game_Options.reset();
  }
};

TEST_F(Combat_Global, OnlyLiveCombatsCountAnIdAndTheCounterWraps) {
  struct Case {
    const char* name;
    std::int32_t counter;
    bool view_only, simulation;
    std::int32_t replay_id;
    std::int32_t counter_after, combat_id;
    bool opened;
  };
  // A live combat takes the counter plus one as its id, so 5 gives 6; from 2,000,000,000 upwards
  // the next id is 1. View-only combats and simulations leave the counter alone and have id 0.
  const Case cases[] = {
      {"live", 5, false, false, 0, 6, 6, true},
      {"live at the wrap", 2000000000, false, false, 0, 1, 1, true},
      {"live past the wrap", 2100000000, false, false, 0, 1, 1, true},
      {"view only", 2000000000, true, false, 0, 2000000000, 0, true},
      {"simulation", 2000000000, false, true, 0, 2000000000, 0, true},
      {"replay without a log", 2000000000, false, false, 7, 2000000000, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game_Options->f_combat_counter = c.counter;
    EXPECT_EQ(
        Init_Global_Combat_Values(3, 4, c.view_only, false, c.simulation, 0, c.replay_id, 0, false),
        c.opened);
    EXPECT_EQ(Game_Options->f_combat_counter, c.counter_after);
    EXPECT_EQ(Combat_Id, c.combat_id);
    // Set even when the replay could not be opened, which is why the values are freed below
    // whatever the result was.
    EXPECT_EQ(Combat_Replay_Id, c.replay_id);
    Free_Global_Combat_Values();
  }
}

TEST_F(Combat_Global, ALiveCombatWritesItsStartRecordWhenLogged) {
  std::vector<std::string> lines;
  TCombat_Log_Spy_Scope spy(lines);
  Game_Options->f_combat_counter = 41;
  ASSERT_TRUE(Init_Global_Combat_Values(3, 4, false, true, false, 0, 0, 0, false));
  ASSERT_TRUE(Combat_Log);
  Free_Global_Combat_Values();
  // The last argument turns the log off. This is still a live combat, so it uses up an id without
  // writing a line.
  ASSERT_TRUE(Init_Global_Combat_Values(3, 4, false, false, false, 0, 0, 0, true));  // no log
  EXPECT_FALSE(Combat_Log);
  Free_Global_Combat_Values();
  // 42 is the counter's 41 plus one; 3 and 4 are the first two arguments of the call.
  EXPECT_EQ(lines, (std::vector<std::string>{"space start 42 3 4 1"}));
}

TEST_F(Combat_Global, TheClockRunsInScaledCombatTime) {
  struct Case {
    std::uint8_t speed;
    double frame_ms;
    std::int32_t seconds, ms;
  };
  // Speed 4 is real time, 1 is an eighth of it, 5 is double and 7 is eight times: 800 ms at speed
  // 1 make 100 ms. In the last row 30,500 ms become 61,000, a minute and one second, so the
  // seconds read 1.
  const Case cases[] = {{4, 2500, 2, 500}, {1, 800, 0, 100}, {7, 250, 2, 0}, {5, 30500, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "speed " << int(c.speed) << ", " << c.frame_ms << " ms");
    ASSERT_TRUE(Init_Global_Combat_Values(0, 0, false, false, true, 0, 0, 0, false));
    Set_Combat_Speed(c.speed);
    Advance_Combat_Clock(c.frame_ms);
    EXPECT_EQ(Combat_Clock_Seconds, c.seconds);
    EXPECT_EQ(Combat_Clock_Ms, c.ms);
    // The stamp counts hundredths of a millisecond, so 2,500 ms give 250,000.
    EXPECT_EQ(Combat_Time_Stamp, std::int32_t(Combat_Elapsed_Ms * 100));
    Free_Global_Combat_Values();
  }
  // 61 s at x1: a minute and a second.
  ASSERT_TRUE(Init_Global_Combat_Values(0, 0, false, false, true, 0, 0, 0, false));
  // No speed is set here, so the speed 5 of the last case must not carry over: it would turn 61 s
  // into two minutes and two seconds.
  Advance_Combat_Clock(61000);
  EXPECT_EQ(Combat_Clock_Minutes, 1);
  EXPECT_EQ(Combat_Clock_Seconds, 1);
  Free_Global_Combat_Values();
}

TEST_F(Combat_Global, RunSecondsPauseOnTheFirstStepPastThem) {
  ASSERT_TRUE(Init_Global_Combat_Values(0, 0, false, false, true, 0, 0, 0, false));
  Combat_Running = true;
  Combat_Run_Seconds = 3;
  for (int step = 1; step <= 3; ++step) {
    Advance_Combat_Clock(1000);
    EXPECT_TRUE(Combat_Running) << step;  // 3,000 ms is not past 3 s
  }
  // One more millisecond makes 3,001, the first total past the limit.
  Advance_Combat_Clock(1);
  EXPECT_FALSE(Combat_Running);
  // The elapsed time goes back to zero while the chosen run length stays.
  EXPECT_EQ(Combat_Run_Elapsed_Ms, 0);
  EXPECT_EQ(Combat_Run_Seconds, 3);
}

TEST_F(Combat_Global, RelationsAreOneWayAndNumbersOutsideTheEmpiresAnswerZero) {
  Combat_Set_Empire_Relation(3, 4, 1);  // 3 does not fight 4, but 4 fights 3
  struct Case {
    int i, j;
    bool hostile, friendly;
  };
  // Numbers outside 1 to 28 are neither hostile nor friendly, so one answer is not simply the
  // opposite of the other. A pair without a relation set, such as 1 and 2, is hostile, and an
  // empire is friendly to itself.
  const Case cases[] = {{5, 5, false, true},   {0, 5, false, false},  {5, 0, false, false},
                        {29, 5, false, false}, {5, 29, false, false}, {3, 4, false, true},
                        {4, 3, true, false},   {1, 2, true, false},   {24, 27, true, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(Combat_Empires_Hostile(c.i, c.j), c.hostile) << c.i << ", " << c.j;
    EXPECT_EQ(Combat_Empires_Friendly(c.i, c.j), c.friendly) << c.i << ", " << c.j;
  }
  Combat_Set_Empire_Relation(29, 1, 1);  // dropped
  Combat_Set_Empire_Relation(0, 0, 1);
  EXPECT_EQ(Get_Empire_Stance(0), 0);
  EXPECT_EQ(Get_Empire_Stance(29), 0);
  // This flag answers 1 for a number outside the empires, unlike the stances and the value, which
  // answer 0.
  EXPECT_EQ(Combat_Get_Empire_Flag_1(29), 1);
  EXPECT_EQ(Combat_Get_Empire_Value_1(0), 0);
}

TEST_F(Combat_Global, StancesFollowArrivalWarpPointsPlanetsAndBases) {
  struct Case {
    const char* name;
    bool arrived, warp_point, planet, base;
    std::int32_t stance;
  };
  // The rows run from the strongest reason to the weakest. The first leaves all four true and
  // still gives 1, so an arrival by warp point outranks the rest, then a warp point, a planet and
  // a base follow.
  const Case cases[] = {
      {"arrived by a warp point", true, true, true, true, 1},
      {"arrived", true, false, true, true, 5},
      {"a warp point", false, true, true, true, 2},
      {"a planet", false, false, true, true, 3},
      {"a base", false, false, false, true, 4},
      {"nothing", false, false, false, false, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new list and no arrivals for each case, or the pieces and arrivals of the previous one
    // would count again.
    Combat_Draw_Object_List = std::make_unique<TCombat_Draw_Object_List>();
    Combat_Arrived_Empires.clear();
    if (c.arrived) Combat_Add_Arrived_Empire(2);
    if (c.warp_point) Add_Test_Piece(*Combat_Draw_Object_List, Combat_Piece_Kind::Warp_Point);
    if (c.planet) Add_Test_Piece(*Combat_Draw_Object_List, Combat_Piece_Kind::Planet, 2);
    Add_Test_Piece(*Combat_Draw_Object_List, Combat_Piece_Kind::Ship, 2).Base = c.base;
    // Stances are worked out from the pieces and arrivals present at this call, so it has to
    // follow all the additions.
    Build_Empire_Stances();
    EXPECT_EQ(Get_Empire_Stance(2), c.stance);
    // A warp point counts for every empire, but a planet, a base or an arrival only for its own:
    // empire 7 gets 6 where empire 2 gets 3, 4 or 5.
    EXPECT_EQ(Get_Empire_Stance(7), c.warp_point ? 2 : 6);  // an empire without pieces
  }
}

TEST_F(Combat_Global, TheTextPoolStoresEachTextOnce) {
  // The pool is global, and the numbers expected below need it to start empty.
  Clear_Combat_Text_Pool();
  EXPECT_EQ(Add_Pool_Text("Laser"), 1);
  EXPECT_EQ(Add_Pool_Text("Beam"), 2);
  // Case is ignored in the comparison, and the number of the first spelling comes back.
  EXPECT_EQ(Add_Pool_Text("LASER"), 1);
  // An empty text is stored like another and takes a number.
  EXPECT_EQ(Add_Pool_Text(""), 3);
  EXPECT_EQ(Combat_Text_Pool_Count(), 3);
  for (std::int32_t n : {0, 4, -1}) EXPECT_EQ(Get_Pool_Text(n), "") << n;
  EXPECT_EQ(Get_Pool_Text(2), "Beam");
}

TEST_F(Combat_Global, TheScreenIsToldProgressAndTheEndOfForegroundCombatsOnly) {
  for (bool background : {false, true}) {
    SCOPED_TRACE(background ? "background" : "on screen");
    auto presenter = std::make_unique<TCombat_Recording_Presenter>();
    // Ownership passes to the global presenter on the next line, so the test keeps a reference to
    // read the calls later.
    TCombat_Recording_Presenter& seen = *presenter;
    Set_Combat_Presenter(std::move(presenter));
    ASSERT_TRUE(Init_Global_Combat_Values(1, 2, false, background, true, 9, 0, 0, false));
    Advance_Combat_Clock(90000);  // half the 180 s default limit
    Combat_End_Combat();
    EXPECT_TRUE(Combat_Ended);
    EXPECT_FALSE(Combat_Running);
    Free_Global_Combat_Values();
    std::vector<std::string> expected{"turn progress 0", "combat progress 0", "turn progress 50",
                                      "combat progress 50"};
    // 9 is the number passed when the combat was opened. The message comes before the final 100,
    // so it cannot simply be added at the end of the list.
    if (!background) expected.push_back("combat ended 9");
    expected.insert(expected.end(), {"turn progress 100", "combat progress 100"});
    EXPECT_EQ(seen.Calls, expected);
  }
}

TEST_F(Combat_Global, EmpireTablesDropWritesOutsideTheEmpires) {
  Combat_Empire_Piece_Count.Set(29, 7);
  Combat_Empire_Piece_Count.Add(0, 7);
  Combat_Empire_Piece_Count.Set(24, 3);
  Combat_Empire_Piece_Count.Set(28, 4);  // the simulator's last slot past 24
  EXPECT_EQ(Combat_Empire_Piece_Count.Get(29), 0);
  EXPECT_EQ(Combat_Empire_Piece_Count.Get(0), 0);
  EXPECT_EQ(Combat_Empire_Piece_Count.Get(24), 3);
  EXPECT_EQ(Combat_Empire_Piece_Count.Get(28), 4);
  // A simulator empire past 24 takes part; a piece of a number past every
  // empire is added without a mark.
  TCombat_Draw_Object_List simulated;
  Add_Test_Piece(simulated, Combat_Piece_Kind::Ship, 27);
  EXPECT_TRUE(simulated.Is_Present(27));
  TCombat_Draw_Object_List list;
  Add_Test_Piece(list, Combat_Piece_Kind::Ship, 29);
  TCombat_Draw_Object_List::TEmpire_Flags present{};
  list.Get_Presence_Flags(present);
  EXPECT_FALSE(list.Is_Present(29));
  EXPECT_EQ(std::count(present.begin(), present.end(), true), 0);
  // A number without a place in the tables counts as barred from retreat.
  EXPECT_TRUE(list.Is_Retreat_Barred(29));
  list.Compute_Empire_Tables(true);
  EXPECT_EQ(Combat_Empire_Start_Count.Get(24), 0);
  // Starts at 9 so that the 0 below is seen to be written by the call.
  std::uint16_t winner = 9;
  EXPECT_FALSE(list.Hostilities_Remain(winner));
  EXPECT_EQ(winner, 0);
  // Being selectable is not enough here: the selection stays empty, shown by id 0.
  list.Get_Piece(1)->Selectable = true;
  list.Select_In_Rect({-1, -1, 0}, {1, 1, 0});
  EXPECT_EQ(list.Get_First_Selected_Id(), 0);
}

TEST_F(Combat_Global, ObjectsThatLeftByWarpReachTheFarEndOnlyFromALiveCombat) {
  struct Case {
    const char* name;
    bool view_only, simulation;
    std::int32_t replay_id;
    std::int32_t system_after;
  };
  const Case cases[] = {{"live", false, false, 0, 9},
                        {"simulation", false, true, 0, 1},
                        {"view only", true, false, 0, 1},
                        {"replay", false, false, 4, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Space_Object_List = std::make_unique<TSpace_Object_List>();
    TWarp_Point gate;
    gate.Set_Warp_Destination(9, 5);
    const std::int32_t gate_id = Space_Object_List->Add_Object(gate, true);
    TShip ship;
    ship.System = 1;
    ship.Sector = 2;
    const std::int32_t ship_id = Space_Object_List->Add_Object(ship, true);
    // The result is not asserted, because a replay without a log answers false and its case must
    // still run on.
    Init_Global_Combat_Values(1, 2, c.view_only, false, c.simulation, 0, c.replay_id, 0, false);
    Combat_Draw_Object_List = std::make_unique<TCombat_Draw_Object_List>();
    TTest_Piece& piece = Add_Test_Piece(*Combat_Draw_Object_List, Combat_Piece_Kind::Ship, 1);
    piece.Attach_Space_Object(ship_id);
    Combat_Draw_Object_List->Record_Warp_Departure(piece.Piece_Id, gate_id, piece.Position);
    // The values are freed while the piece list with the recorded departure still stands, and the
    // ship is looked up only afterwards.
    Free_Global_Combat_Values();
    Combat_Draw_Object_List.reset();
    const TSpace_Object& moved = *Space_Object_List->Get_Object_By_ID(ship_id);
    EXPECT_EQ(std::int32_t(moved.System), c.system_after);
    // System and sector change together: the gate's far end is 9 and 5, and a ship that did not
    // travel keeps 1 and 2.
    EXPECT_EQ(moved.Sector, c.system_after == 9 ? 5 : 2);
    Space_Object_List.reset();
  }
}

}  // namespace
