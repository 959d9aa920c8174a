// The movement loop driven frame by frame with no display: how it starts,
// waits, closes its phases and ends; which state it requests; its progress;
// and who sees the orders carried out.

#include <gtest/gtest.h>

#include <vector>

#include "core/Host_Interface.h"
#include "tests/galaxy/Space_Object_Test_Fixture.h"
#include "turn/ExecMnip_Animations.h"
#include "turn/Execordr_Loop.h"
#include "turn/Master_StateMachine.h"
#include "turn/Shpptlst.h"

using namespace Space_Object_Test;

namespace {

// Notes the progress it is given; animations, combats and the combat screen
// last as many looks as the test asks.
class TLoop_Host : public THost {
 public:
  void Set_Movement_Progress(int percent) override { Progress.push_back(percent); }
  // The counter drops on each look, so Combat_Frames = 1 gives one look that still runs and then a
  // finished one. Below zero it goes on answering finished until a test sets it again.
  bool Step_Background_Space_Combat(double) override { return Combat_Frames-- > 0; }
  bool Is_Combat_Shown() override { return Combat_Shown; }
  std::vector<int> Progress;
  int Combat_Frames = 0;
  bool Combat_Shown = false;
};

// A screen whose animations only wait out their durations.
class TWaiting_Animator : public TManipulation_Animator {
 public:
  void Load_Resources() override {}
  void Free_Resources(bool) override {}
  void Step(std::int32_t, double) override {}
  void Refresh_After_End(std::int32_t, std::int32_t) override {}
};

// Each test gets a fresh state machine, a recording host and a waiting animator. The loop keeps
// its state in globals, so TearDown has to put back whatever a test leaves behind.
class Movement_Loop : public TSpace_Object_Test {
 protected:
  void SetUp() override {
    TSpace_Object_Test::SetUp();
    Master_State_Machine = std::make_unique<TMaster_State_Machine>();
    auto host = std::make_unique<TLoop_Host>();
    // Ownership passes to Install_Host below, so the plain pointer is taken first; tests use it to
    // steer the host and read its progress.
    Host_Record = host.get();
    Install_Host(std::move(host));
    Set_Manipulation_Animator(&Animator);
  }
  void TearDown() override {
    // A test may stop with the loop still running, and a start while it runs is ignored. Without
    // this reset the next test could not start its own loop.
    Movement_Loop_Active = false;
    Movement_Loop_Next_State = Sector_Issue_Wait_State = 0;
    Background_Combat_Running = false;
    Movement_Object_Filter.reset();
    Movement_Message_List.reset();
    Free_Turn_Based_Lists();
    Clear_Manipulation_Animations();
    // The animator is a member of the fixture, so the global pointer must let go of it before the
    // fixture is destroyed.
    Set_Manipulation_Animator(nullptr);
    Install_Host(nullptr);
    Master_State_Machine.reset();
    Current_System_Number = Current_Sector_Number = 0;
    TSpace_Object_Test::TearDown();
  }
  // A watched planet building: its 50 ms pass after two frames of 30 ms.
  static void Start_Short_Animation() {
    TManipulation_Start start;
    start.Kind = 13;
    start.Watched = true;
    Start_Manipulation_Animation(start);
  }
  TWaiting_Animator Animator;
  static void Simultaneous(bool value) { Game_Options->f_simultaneous = value; }
  // Frames until the loop ends (at most the limit).
  static int Run_Frames(int limit = 1000) {
    // The limit turns a loop that never ends into a wrong frame count instead of a hanging test.
    int frames = 0;
    while (Movement_Loop_Active && frames < limit) {
      Execute_Orders_Timer(16);
      ++frames;
    }
    return frames;
  }
  TLoop_Host* Host_Record = nullptr;
};

TEST_F(Movement_Loop, ATurnBasedLoopWithNoOrdersEndsAfterOneStepAndRequestsState7) {
  Execute_All_Turn_Based_Orders(1);
  EXPECT_TRUE(Movement_Loop_Active);
  EXPECT_EQ(Movement_Phase, 30);  // the step found nothing to do
  // The phase already stands at 30 after the start, so a single frame is enough to close the loop.
  EXPECT_EQ(Run_Frames(), 1);
  EXPECT_EQ(Master_State_Machine->Get_Pending_State(), 7);
  EXPECT_EQ(Movement_Loop_Next_State, 0);
  EXPECT_EQ(Movement_Progress_Count, Movement_Progress_Total);
  EXPECT_EQ(Turn_Based_Pending_Objects, nullptr);
}

TEST_F(Movement_Loop, ASimultaneousLoopRunsThirtyPhasesWithProgressAndRequestsState10) {
  Simultaneous(true);
  Begin_Main_Simultaneous_Movement_Loop();
  EXPECT_EQ(Run_Frames(), 30);
  EXPECT_EQ(Master_State_Machine->Get_Pending_State(), 10);
  // One report comes from each phase, from 1/30 up to 30/30, so the count also proves that no
  // phase was skipped or reported twice.
  ASSERT_EQ(Host_Record->Progress.size(), 30u);
  EXPECT_EQ(Host_Record->Progress.front(), 3);  // 1/30 truncated
  EXPECT_EQ(Host_Record->Progress.back(), 100);
}

TEST_F(Movement_Loop, StartsFromTheMainScreenRequestNothingAndAStartWhileRunningIsIgnored) {
  // The two lists hold different numbers so that the checks can tell which start took effect: a
  // second start that was obeyed would show 8 and player 2.
  TLongintList first, second;
  first.Add(7);
  second.Add(8);
  EXPECT_FALSE(Execute_Orders_For_List(first));
  ASSERT_TRUE(Movement_Object_Filter);
  EXPECT_TRUE(Movement_Message_List);
  Begin_Main_Movement_Loop_For_Player(2, &second);
  EXPECT_EQ(Movement_Object_Filter->Get_Item(1), 7);
  EXPECT_EQ(Movement_Loop_Player, 1);
  Run_Frames();
  // State 0 means that nothing was requested, where the full turn-based and simultaneous loops ask
  // for 7 and 10.
  EXPECT_EQ(Master_State_Machine->Get_Pending_State(), 0);
  EXPECT_FALSE(Movement_Object_Filter);
  EXPECT_FALSE(Movement_Message_List);
  // This start is accepted only because the first loop has run to its end. It is left running, and
  // TearDown stops it.
  EXPECT_FALSE(Execute_Orders(9));
  EXPECT_EQ(Movement_Loop_Player, 0);  // one object, whoever owns it
  EXPECT_EQ(Movement_Object_Filter->Get_Item(1), 9);
}

TEST_F(Movement_Loop, EveryWaitHoldsThePhaseUntilALaterFrame) {
  Simultaneous(true);
  Begin_Main_Simultaneous_Movement_Loop();
  Start_Short_Animation();
  // The animation needs 50 ms. The second frame brings it to 60 ms and finishes it, yet the phase
  // stays at 1 until the frame after that.
  Execute_Orders_Timer(30);
  Execute_Orders_Timer(30);
  EXPECT_EQ(Movement_Phase, 1);  // moves wait for the animations
  Execute_Orders_Timer(16);
  EXPECT_EQ(Movement_Phase, 2);

  Background_Combat_Running = true;
  // The first frame finds the combat still going; the second finds it over and clears the flag,
  // but is itself used up by that, so the phase is still 2.
  Host_Record->Combat_Frames = 1;
  Execute_Orders_Timer(16);
  EXPECT_TRUE(Background_Combat_Running);
  Execute_Orders_Timer(16);
  EXPECT_FALSE(Background_Combat_Running);
  EXPECT_EQ(Movement_Phase, 2);

  Sector_Issue_Wait_State = 3;
  Host_Record->Combat_Shown = true;
  Execute_Orders_Timer(16);
  EXPECT_EQ(Movement_Phase, 2);
  // Unlike the two waits above, this one costs no extra frame: the frame that finds the combat
  // screen gone clears the wait and also closes phase 2.
  Host_Record->Combat_Shown = false;
  Execute_Orders_Timer(16);
  EXPECT_EQ(Sector_Issue_Wait_State, 0);
  EXPECT_EQ(Movement_Phase, 3);
}

TEST_F(Movement_Loop, AMessageWaitResumesByItselfOnlyWhenOrdersAreNotShown) {
  struct Case {
    bool simultaneous;
    bool computer;
    bool resumes;
  };
  for (const Case c :
       {Case{false, false, false}, Case{false, true, true}, Case{true, false, true}}) {
    Simultaneous(c.simultaneous);
    Empire_List->Get_Empire(1)->Computer_Controlled = c.computer;
    Begin_Main_Movement_Loop_For_Player(1, nullptr);
    Sector_Issue_Wait_State = 2;
    Execute_Orders_Timer(16);
    EXPECT_EQ(Sector_Issue_Wait_State == 0, c.resumes) << c.simultaneous << c.computer;
    EXPECT_EQ(Orders_Shown_To_Player(), !c.resumes);
    // The shown case would never leave the wait by itself. Clearing it lets the loop end, without
    // which the start of the next case would be ignored.
    Sector_Issue_Wait_State = 0;
    Run_Frames();
  }
  Current_Empire_Number = 9;  // no such empire
  // The last case left the game simultaneous, which alone would hide the orders. Back in
  // turn-based mode, the result depends on the empire that cannot be found, and that counts as
  // shown.
  Simultaneous(false);
  EXPECT_TRUE(Orders_Shown_To_Player());
}

TEST_F(Movement_Loop, InstantOrderTypes) {
  std::vector<int> instant;
  // The counter is an int because a byte would wrap from 255 to 0 and the loop would never end.
  for (int type = 0; type <= 255; ++type)
    if (Is_Instant_Order(static_cast<std::uint8_t>(type))) instant.push_back(type);
  // Comparing the whole list catches a type wrongly added as well as one dropped.
  EXPECT_EQ(instant,
            (std::vector<int>{8,  9,  10, 25, 30, 34, 35, 42, 43, 44, 45, 46, 48, 49, 50,
                              51, 52, 58, 64, 65, 66, 67, 69, 71, 72, 73, 74, 75, 77, 79}));
}

}  // namespace
