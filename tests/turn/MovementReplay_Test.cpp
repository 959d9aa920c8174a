// The movement replay: the copies rebuilt from the last turn's block, the
// records applied step by step at the replay speed, the moves and warps of
// the copies, and the commands that start, hold and stop it.
#include "turn/MovementReplay.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Global_Formats.h"
#include "core/Global_Turn.h"
#include "core/MachineOptions.h"
#include "galaxy/MovementRecorder.h"
#include "galaxy/SectorTypeConstants.h"
#include "galaxy/Space_Object_Test_Fixture.h"
#include "rules/Main_Strings_Sections.h"
#include "support/Test_Host.h"
#include "turn/MovementLog.h"
#include "turn/MovementLog_ReplayObjects.h"

using namespace Space_Object_Test;

namespace {

using TPlace = std::pair<std::int32_t, std::int32_t>;  // system, sector

// A main screen that notes what the replay asks of it. When the replay
// leaves its display mode it keeps where every copy stands.
class TReplay_Host : public TTest_Host {
 public:
  using TTest_Host::TTest_Host;
  bool Has_Main_Screen() override { return true; }
  // The replay has to leave its mode while the copies still exist, because the places are gathered
  // on the call with mode 0. If the copies were freed first, the guard would return early, Places
  // would stay empty and the comparison with the live objects would fail.
  void Set_Display_Mode(int mode) override {
    Modes.push_back(mode);
    if (mode != 0 || !Movement_Replay_Objects) return;
    // The copies are counted from 1, and an item that comes back null is skipped.
    for (std::int32_t i = 1; i <= Movement_Replay_Objects->Get_Count(); ++i)
      if (const TMovement_Replay_SpaceObject* copy = Movement_Replay_Objects->Get_Item(i))
        Places[copy->Get_Id()] = {copy->Get_Values().System_Id, copy->Get_Values().Location};
  }
  // Keeps the object and the kind of each effect in the order asked for, so that a test can check
  // which effects a warp starts.
  bool Start_Warp_Effect(std::int32_t id, int kind) override {
    Effects.push_back({id, kind});
    return true;
  }
  // The departure effect takes one look to finish.
  bool Is_Warp_Effect_Done(std::int32_t) override { return ++Looks > 1; }
  void Add_Timed_Text_Marker(const std::string& text, float, float, float height,
                             double time) override {
    Markers.push_back(text);
    Marker_Height = height;
    Marker_Time = time;
  }

  std::vector<int> Modes;
  // Keyed by object id, so it can be compared directly with a map built from the live list.
  std::map<std::int32_t, TPlace> Places;
  std::vector<std::pair<std::int32_t, int>> Effects;
  // Counts the looks for all objects together and is not reset, so only the first look a host gets
  // is answered with "not done". A later warp in the same test would find its effect done at the
  // first look.
  int Looks = 0;
  std::vector<std::string> Markers;
  float Marker_Height = 0;
  double Marker_Time = 0;
};

// Systems 1 and 2 of 3 by 3 sectors, system 1 shown; a star, a warp point
// to system 2 and two comets in sector A of system 1, a ship of empire 2
// beside them, a storm in system 2; turn 5 is played, so the replay shows
// turn 4.
class Movement_Replay : public TSpace_Object_Test {
 protected:
  void SetUp() override {
    TSpace_Object_Test::SetUp();
    Use_Three_By_Three_Grid();
    Number_Of_Players = 3;
    System(1).Set_Explored_By_Player(1, true);
    auto host = std::make_unique<TReplay_Host>(Reports);
    // The raw pointer is taken before the host is moved away. It owns nothing and is only for use
    // while the host is installed.
    Screen = host.get();
    Install_Host(std::move(host));
    Machine_Options = std::make_unique<TMachine_Options>();
    Machine_Options->Replay_Speed = 4;
    Game_Options->f_simultaneous = false;
    Movement_Log = std::make_unique<TMovement_Log>();
    Start_Movement_Log();
    Star_Id = Add(Space_Object_Kind::Star, 1, Sector_A);
    Warp_Id = Add(Space_Object_Kind::Warp_Point, 1, Sector_A);
    Comet_Id = Add(Space_Object_Kind::Comet, 1, Sector_A);
    Second_Comet_Id = Add(Space_Object_Kind::Comet, 1, Sector_A);
    Ship_Id = Add(Space_Object_Kind::Ship, 1, Sector_B);
    Storm_Id = Add(Space_Object_Kind::Storm, 2, Sector_A);
    Current_Turn_Number = 5;
    Current_System_Number = 1;
    // Whatever the log gathered while the objects were being added is dropped, so the block of
    // turn 4 begins an empty log and describes the objects as they now stand.
    Movement_Log->Free_Entries();
    Movement_Log->Start_New_Turn(4);
    // The position of the block's last record. What a test records afterwards starts at Block_End
    // + 1, and the expected positions are counted from here.
    Block_End = Movement_Log->Get_Count();
  }
  void TearDown() override {
    // Some tests end with the replay still running, and a failed ASSERT can leave one at any
    // point. The copies and the active flag are therefore cleared here, before the log, the
    // options and the host go.
    Free_Movement_Replay();
    Movement_Replay_Active = false;
    Movement_Recorder = nullptr;
    Movement_Log.reset();
    Machine_Options.reset();
    Install_Host(nullptr);
    Number_Of_Players = 0;
    Current_Turn_Number = 0;
    Current_System_Number = 0;
    TSpace_Object_Test::TearDown();
  }

  static std::int32_t Add(std::uint8_t kind, std::int32_t system, std::int32_t sector) {
    std::unique_ptr<TSpace_Object> object = Make_Object(kind);
    object->System = system;
    object->Sector = sector;
    return Space_Object_List->Add_Object(*object, true);
  }
  // Dereferences the result unchecked, so the id must belong to an object still in the list.
  static TSpace_Object& Live(std::int32_t id) { return *Space_Object_List->Get_Object_By_ID(id); }
  // Needs a started replay and a copy that has not been deleted. A test that expects a copy to be
  // gone asks Find_Object itself and compares with null.
  static TMovement_Replay_SpaceObject& Copy(std::int32_t id) {
    return *Movement_Replay_Objects->Find_Object(id);
  }
  // Frames of elapsed ms until the replay stops; false when it never does.
  static bool Run_To_The_End(double elapsed) {
    // The limit makes a replay that never stops fail the test instead of hanging it. With frames
    // of 16 ms it allows 1,600,000 ms of replay.
    for (int frame = 0; frame < 100000 && Movement_Replay_Active; ++frame)
      Movement_Replay_Frame(elapsed);
    return !Movement_Replay_Active;
  }
  static std::int32_t Position() { return Movement_Replay_State.Position; }

  std::vector<std::string> Reports;
  TReplay_Host* Screen = nullptr;
  std::int32_t Star_Id = 0, Warp_Id = 0, Comet_Id = 0, Second_Comet_Id = 0, Ship_Id = 0,
               Storm_Id = 0;
  std::int32_t Block_End = 0;
};

// The live objects go through a turn first: one plain move, a warp to the other system, two moves
// of one comet within a phase, an object added and then moved, and a deletion. The replay starts
// again from the block, so its copies reach the same places only if every one of these changes was
// recorded and is applied in order.
TEST_F(Movement_Replay, ReplayingTheLastTurnLeavesEveryCopyWhereTheLiveObjectEnded) {
  Movement_Log->Record_Time_Marker(1);
  Live(Comet_Id).Set_Location(1, Sector_C, false);
  TSpace_Object& ship = Live(Ship_Id);
  Movement_Log->Record_Warp(Ship_Id, 1, Sector_B, 2, Sector_D, ship);
  ship.Set_Location(2, Sector_D, false);
  Movement_Log->Record_Time_Marker(2);
  Live(Second_Comet_Id).Set_Location(1, Sector_B, false);
  Live(Second_Comet_Id).Set_Location(1, Sector_D, false);
  const std::int32_t added = Add(Space_Object_Kind::Comet, 2, Sector_B);
  Live(added).Set_Location(2, Sector_C, false);
  Space_Object_List->Mark_Object_For_Deletion(Storm_Id);
  Space_Object_List->Delete_Marked_Objects();

  // The same log is played twice, at speed 2 with waits of 200 ms and at speed 4 with none. The
  // end places must not depend on the waits, and the first run must leave nothing behind that
  // changes the second.
  for (const double speed : {2, 4}) {
    SCOPED_TRACE(speed);
    Machine_Options->Replay_Speed = std::int32_t(speed);
    // Without clearing, the second round would see the modes of the first and could pass on its
    // old places.
    Screen->Modes.clear();
    Screen->Places.clear();
    Play_Movement_Replay();
    ASSERT_TRUE(Movement_Replay_Active);
    // Starting uses up the whole block but applies none of the records after it.
    EXPECT_EQ(Position(), Block_End);
    EXPECT_EQ(Get_Movement_Replay_Turn(), 4);
    ASSERT_TRUE(Run_To_The_End(16));
    EXPECT_EQ(Movement_Replay_Objects, nullptr);
    EXPECT_EQ(Screen->Modes, (std::vector<int>{Movement_Replay_Display_Mode, 0}));
    // The deleted storm is missing from this map and the added comet is in it, so the comparison
    // also catches a copy too many or too few.
    std::map<std::int32_t, TPlace> live;
    for (std::int32_t i = 1; i <= Space_Object_List->Get_Count(); ++i)
      if (const TSpace_Object* object = Space_Object_List->Get_Object_By_Index(i))
        live[object->Id] = {object->System, object->Sector};
    EXPECT_EQ(Screen->Places, live);
  }
  EXPECT_TRUE(Reports.empty());
}

TEST_F(Movement_Replay, EachStepWaitsTheDelayOfTheReplaySpeed) {
  Movement_Log->Record_Time_Marker(1);
  Movement_Log->Record_Space_Combat(2, Sector_A);
  Movement_Log->Record_Space_Combat(1, Sector_A);
  Movement_Log->Record_Time_Marker(2);
  Movement_Log->Record_Space_Combat(1, Sector_B);
  // The records after the block are a marker, a combat in system 2, a combat in system 1, a marker
  // and a combat in system 1. In a turn-based game a step runs on to the first record that
  // concerns the shown system, which is the third. In a simultaneous game it ends at the time
  // marker, which is the first. Speed 7 behaves like speed 4 and does not wait.
  const struct {
    std::int32_t speed;
    bool simultaneous;
    double delay;
    std::int32_t position;  // after the first step
  } cases[] = {{1, false, 600, 3}, {2, false, 200, 3}, {3, false, 100, 3}, {4, false, 0, 3},
               {7, false, 0, 3},   {1, true, 3000, 1}, {2, true, 1000, 1}, {4, true, 0, 1}};
  for (const auto& c : cases) {
    // Makes the two kinds of game distinct in the trace: speed 2 shows as 2 when turn-based and as
    // 12 when simultaneous.
    SCOPED_TRACE(c.speed + 10 * c.simultaneous);
    Machine_Options->Replay_Speed = c.speed;
    Game_Options->f_simultaneous = c.simultaneous;
    Start_Movement_Replay();
    // No wait is pending after a start, so the first frame already takes a step and sets the delay
    // that follows it.
    Movement_Replay_Frame(16);
    EXPECT_EQ(Position(), Block_End + c.position);
    EXPECT_EQ(Movement_Replay_Delay, c.delay);
    Stop_Movement_Replay();
  }
}

TEST_F(Movement_Replay, ATurnBasedGameAtSpeedTwoWaitsTwoHundredMsAfterTheShownSystemsRecord) {
  Movement_Log->Record_Time_Marker(1);
  Movement_Log->Record_Space_Combat(2, Sector_A);
  Movement_Log->Record_Space_Combat(1, Sector_A);
  Movement_Log->Record_Time_Marker(2);
  Movement_Log->Record_Space_Combat(1, Sector_B);
  Machine_Options->Replay_Speed = 2;
  Play_Movement_Replay();
  Movement_Replay_Frame(16);
  EXPECT_EQ(Position(), Block_End + 3);
  EXPECT_EQ(Get_Movement_Replay_Phase(), 1);
  // The three frames add up to exactly 200 ms and the position still holds. The frame that uses up
  // the wait does not take the next step; the frame after it does. The 16 ms of the stepping frame
  // are not counted either, or the wait would have been over after the second of these frames.
  for (const double elapsed : {150.0, 49.0, 1.0}) {
    Movement_Replay_Frame(elapsed);
    EXPECT_EQ(Position(), Block_End + 3) << "still waiting";
  }
  Movement_Replay_Frame(16);
  // This step passes the second marker, which sets phase 2, and ends at the combat behind it.
  EXPECT_EQ(Position(), Block_End + 5);
  EXPECT_EQ(Get_Movement_Replay_Phase(), 2);
  EXPECT_EQ(Get_Movement_Replay_Phase_Count(), 24);
  // Only the combats of the shown system get their marker.
  EXPECT_EQ(Screen->Markers, std::vector<std::string>(2, Text(Sec::Master_SystemDisplay, 6)));
  EXPECT_EQ(Screen->Marker_Height, 10);
  EXPECT_EQ(Screen->Marker_Time, 2000);
  // A frame longer than the wait only ends the wait. The next frame finds no record left and stops
  // the replay.
  Movement_Replay_Frame(300);
  EXPECT_TRUE(Movement_Replay_Active);
  Movement_Replay_Frame(16);
  EXPECT_FALSE(Movement_Replay_Active) << "past the last record the replay stops";
}

TEST_F(Movement_Replay, PlayResumesAfterAPauseAndStartsAgainAfterAStop) {
  // All three records concern the shown system and speed 4 has no wait, so each frame moves on by
  // exactly one record.
  for (std::int32_t n = 0; n < 3; ++n) Movement_Log->Record_Space_Combat(1, Sector_A);
  Play_Movement_Replay();
  Movement_Replay_Frame(16);
  ASSERT_EQ(Position(), Block_End + 1) << "the first record after the block, once";
  Pause_Movement_Replay();
  EXPECT_TRUE(Movement_Replay_Is_Idle());
  Movement_Replay_Frame(16);
  EXPECT_EQ(Position(), Block_End + 1);
  Play_Movement_Replay();
  Movement_Replay_Frame(16);
  EXPECT_EQ(Position(), Block_End + 2) << "resumed at the next record";
  // Unlike a pause, this gives up the rebuilt state, so the next play command cannot resume and
  // has to begin at the block again.
  End_Movement_Replay();
  EXPECT_EQ(Movement_Replay_Systems, nullptr);
  Play_Movement_Replay();
  EXPECT_EQ(Position(), Block_End) << "started again from the block";
  Movement_Replay_Empty_Command();
  EXPECT_TRUE(Movement_Replay_Active);
}

TEST_F(Movement_Replay, WithoutThePreviousTurnsBlockThePlayerIsToldAndTheReplayStops) {
  // The log holds only the block of turn 4, while the replay looks for the turn before the current
  // one: turn 3 in the first case and turn 6 in the second.
  for (const std::int32_t turn : {4, 7}) {
    Current_Turn_Number = turn;
    Reports.clear();
    Screen->Modes.clear();
    Start_Movement_Replay();
    EXPECT_FALSE(Movement_Replay_Active);
    EXPECT_EQ(Movement_Replay_Objects, nullptr);
    // The display mode is entered before the missing block is noticed, so it has to be left again.
    EXPECT_EQ(Screen->Modes, (std::vector<int>{Movement_Replay_Display_Mode, 0}));
    ASSERT_EQ(Reports.size(), 1u);
    EXPECT_EQ(Reports[0], Text(Sec::MovementLog, 3) + ": " + Text(Sec::MovementLog, 4));
  }
}

TEST_F(Movement_Replay, RecordsChangeWhatTheyNameAndTellWhetherTheShownSystemIsConcerned) {
  System(2).Set_Explored_By_Player(2, true);
  // The capture lies between the two changes, so what differs afterwards, and gets recorded, is
  // the exploration by player 3.
  Movement_Log->Capture_System_Visibility(2);
  System(2).Set_Explored_By_Player(3, true);
  Movement_Log->Record_System_Visibility_Changes(2);
  Movement_Log->Record_Colonize(Ship_Id, Star_Id, 3);
  Movement_Log->Record_Delete_Planet_Owner(Star_Id);
  // No object has the id 999. Such a record must be passed over without effect and must not count
  // as a change to the shown system.
  Movement_Log->Record_Colonize(Ship_Id, 999, 3);
  Movement_Log->Record_Memory_Sight(Star_Id, 2, 3);
  Movement_Log->Record_Delete_Object(Comet_Id);
  Movement_Log->Record_Sector_Move(999, 1, Sector_A, 1, Sector_B, Live(Ship_Id));
  Movement_Log->Record_Disable_System_Reload();
  Movement_Log->Record_Enable_System_Reload();
  Start_Movement_Replay();
  EXPECT_FALSE(Is_Replay_System_Reload_Disabled());
  EXPECT_FALSE(Movement_Replay_Systems->Get_System(2)->Is_Explored_By_Player(3));
  // One entry for each record above, in the same order. A record added or removed there needs the
  // same change here, or the later checks meet the wrong record.
  const struct {
    bool shown;
    std::function<void()> check;
  } steps[] = {
      {false,
       [] { EXPECT_TRUE(Movement_Replay_Systems->Get_System(2)->Is_Explored_By_Player(3)); }},
      {true, [&] { EXPECT_EQ(Copy(Star_Id).Get_Values().Owner, 3); }},
      {true, [&] { EXPECT_EQ(Copy(Star_Id).Get_Values().Owner, 0); }},
      {false, [] {}},  // no such planet
      {false, [&] { EXPECT_EQ(Copy(Star_Id).Get_Remembered_Owner(2), 3); }},
      {false, [&] { EXPECT_EQ(Movement_Replay_Objects->Find_Object(Comet_Id), nullptr); }},
      {false, [] {}},  // no such object
      {false, [] { EXPECT_TRUE(Is_Replay_System_Reload_Disabled()); }},
      {false, [] { EXPECT_FALSE(Is_Replay_System_Reload_Disabled()); }},
  };
  for (const auto& step : steps) {
    // Apply_Movement_Record works on the record at Position and is called here without the frame
    // loop, so the test moves the position on itself.
    ++Movement_Replay_State.Position;
    SCOPED_TRACE(Position());
    EXPECT_EQ(Apply_Movement_Record(), step.shown);
    step.check();
  }
}

TEST_F(Movement_Replay, AShownWarpGoesThroughItsFourStatesAndAnUnshownOneArrivesAtOnce) {
  Play_Movement_Replay();
  TMovement_Replay_SpaceObject& ship = Copy(Ship_Id);
  ship.Start_Move(Replay_Move::Warp, 2, 0, Sector_D);
  std::vector<std::int32_t> states = {ship.Get_Warp_State()};
  std::int32_t location = 0, system = 0;
  // The cap on the number of states ends the loop if the warp never finishes.
  while (ship.Get_Move_Mode() == Replay_Move::Warp && states.size() < 10) {
    EXPECT_TRUE(ship.Advance_Move(true, location, system, 16));
    states.push_back(ship.Get_Warp_State());
  }
  // The first 0 is the state before any advance. State 2 appears twice because the host answers
  // the first look at the effect with "not done", which holds the ship there for one more frame.
  // The last 0 comes with the arrival, when the move mode is cleared.
  EXPECT_EQ(states, (std::vector<std::int32_t>{0, 1, 2, 2, 3, 0}));
  // Advance_Move fills in the sector first and the system second, while the pairs compared here
  // put the system first.
  EXPECT_EQ(std::make_pair(system, location), std::make_pair(2, Sector_D));
  EXPECT_EQ(ship.Get_Values().System_Id, 2);
  EXPECT_EQ(Screen->Effects,
            (std::vector<std::pair<std::int32_t, int>>{{Ship_Id, 1}, {Ship_Id, 2}}));
  EXPECT_FALSE(ship.Advance_Move(true, location, system, 16)) << "no move under way";

  ship.Start_Move(Replay_Move::Warp, 1, 0, Sector_C);
  EXPECT_TRUE(ship.Advance_Move(false, location, system, 16));
  EXPECT_EQ(std::make_pair(system, location), std::make_pair(1, Sector_C));
  EXPECT_EQ(ship.Get_Move_Mode(), Replay_Move::None);
}

TEST_F(Movement_Replay, AShownSectorMoveTurnsThenFliesAndAnUnshownOneEndsAtOnce) {
  Play_Movement_Replay();
  TMovement_Replay_SpaceObject& comet = Copy(Comet_Id);
  // Taken before the move starts. The comet must end exactly on this position, with no remainder
  // left from the steps of its flight.
  const TVector3 target = comet.Get_Sector_Position(1, Sector_C);
  comet.Start_Move(Replay_Move::Sector, 1, 0, Sector_C);
  std::int32_t location = 0, system = 0;
  int steps = 0;
  for (; comet.Get_Move_Mode() != Replay_Move::None && steps < 1000; ++steps)
    EXPECT_TRUE(comet.Advance_Move(true, location, system, 16));
  EXPECT_GT(steps, 2);
  EXPECT_EQ(std::make_pair(system, location), std::make_pair(1, Sector_C));
  EXPECT_EQ(comet.Get_Position(), target);

  comet.Start_Move(Replay_Move::Sector, 1, 0, Sector_A);
  EXPECT_TRUE(comet.Advance_Move(false, location, system, 16));
  EXPECT_EQ(comet.Get_Move_Mode(), Replay_Move::None);
  EXPECT_EQ(comet.Get_Values().Location, Sector_A);
  comet.Start_Move(Replay_Move::Sector, 0, 0, Sector_A);
  EXPECT_FALSE(comet.Advance_Move(true, location, system, 16)) << "no target system";
}

// A copy of the kind whose values the step sets, added to the replay.
TMovement_Replay_SpaceObject& Replayed(std::uint8_t kind,
                                       const std::function<void(TMovement_Object_Values&)>& set) {
  // The id is 900 plus the number of copies, which grows with each call, so repeated calls get
  // different ids; with six copies present the next is 906. The replay must have been started,
  // because the list of copies does not exist otherwise.
  TMovement_Log_Object_Starting_Object record;
  record.Values.Object_Id = 900 + Movement_Replay_Objects->Get_Count();
  record.Values.Kind_Values.Kind = kind;
  set(record.Values);
  Movement_Replay_Objects->Add_From_Record(record);
  return *Movement_Replay_Objects->Find_Object(record.Values.Object_Id);
}

TEST_F(Movement_Replay, CopiesWriteTheReportTextsOfTheirKind) {
  Play_Movement_Replay();
  const TMovement_Replay_SpaceObject& star = Copy(Star_Id);
  EXPECT_EQ(star.Get_Star_Text_1(), Get_Size_Name(3));
  EXPECT_EQ(star.Get_Star_Text_2(), Get_Star_Property_1_Value_Name(2));
  EXPECT_EQ(star.Get_Star_Text_3(), Get_Star_Property_2_Value_Name(5));
  EXPECT_EQ(star.Get_Star_Text_4(), Get_Star_Property_3_Value_Name(1));
  EXPECT_EQ(star.Get_Star_Label(), Text(Sec::SpaceObject_Star, 1));
  // The three texts are joined, so the result is empty only if each of them is.
  EXPECT_EQ(star.Get_Storm_Type_Text() + star.Get_Planet_Condition_Text() + star.Get_Type_Text(),
            "")
      << "texts of other kinds";
  const TMovement_Replay_SpaceObject& warp = Copy(Warp_Id);
  EXPECT_EQ(warp.Get_Warp_Point_Size_Text(), Get_Size_Name(2));
  EXPECT_EQ(warp.Get_Warp_Destination_Name(), "Corvane");
  // The warp point has size 2, which picks the second value, 2500.
  Game_Settings->Warp_Value = {100, 2500, 0, 0, 0};
  EXPECT_EQ(warp.Get_Warp_Point_Limit_Text(),
            Real_To_Grouped_Text(2500) + " " + Text(Sec::SpaceObject_WarpPoint, 5));
  EXPECT_EQ(Copy(Storm_Id).Get_Storm_Type_Text(), Get_Size_Name(4));
  // Levels 1 and 2 have texts of their own; 0 and 3 both fall to the last one.
  for (const std::uint8_t stealth : {0, 1, 2, 3}) {
    const auto& storm = Replayed(Space_Object_Kind::Storm,
                                 [&](TMovement_Object_Values& v) { v.Stealth_Level = stealth; });
    EXPECT_EQ(storm.Get_Storm_Strength_Text(), Text(Sec::SpaceObject_Storm, stealth == 1   ? 3
                                                                            : stealth == 2 ? 4
                                                                                           : 5));
  }

  // The plague number is stored in Colony_Level and also used as the owner. A nonzero value
  // therefore replaces the condition text with the plague text and switches the supplies text as
  // well. Number 7 has no name, so only the text and its trailing space remain.
  const struct {
    float conditions;
    std::uint8_t plague;
    std::string text;
  } planets[] = {
      {0.2f, 0, Text(Sec::SpaceObject_Planet, 8)},
      {1.0f, 0, Text(Sec::SpaceObject_Planet, 11)},
      {1.5f, 0, Text(Sec::SpaceObject_Planet, 13)},
      {1.0f, 2, Text(Sec::SpaceObject_Planet, 14) + " " + Text(Sec::PlanetOwner, 10)},
      {1.0f, 7, Text(Sec::SpaceObject_Planet, 14) + " "},
  };
  for (const auto& p : planets) {
    const auto& planet = Replayed(Space_Object_Kind::Planet, [&](TMovement_Object_Values& v) {
      v.Kind_Values.Condition_Value = p.conditions;
      v.Kind_Values.Colony_Level = p.plague;
      v.Kind_Values.Resource_Values = {40, 1500, 2000000};
      v.Owner = p.plague;
    });
    EXPECT_EQ(planet.Get_Planet_Condition_Text(), p.text) << p.conditions << " " << int(p.plague);
    EXPECT_EQ(planet.Get_Type_Text(), Text(Sec::SpaceObject_Planet, 15)) << "no planet data";
    EXPECT_EQ(planet.Get_Supplies_Text(), Text(Sec::SpaceObject_Planet, p.plague ? 2 : 1));
  }
  // The last item is the planet added last, so it has to be fetched before the ship below joins
  // the list.
  const auto& planet = *Movement_Replay_Objects->Get_Item(Movement_Replay_Objects->Get_Count());
  EXPECT_EQ(planet.Get_Planet_Resource_Text(1), "40%");
  // The first value is read as a percentage before this option is set. With it on, the amounts are
  // shortened: 1500 is 1.5 thousand and shows as 2, and 2000000 shows as 2 with the text for
  // millions. There is no fourth resource, so index 4 gives an empty text.
  Game_Options->Finite_Resources = true;
  EXPECT_EQ(planet.Get_Planet_Resource_Text(2), "2" + Text(Sec::SpaceObject_Planet, 6));
  EXPECT_EQ(planet.Get_Planet_Resource_Text(3), "2" + Text(Sec::SpaceObject_Planet, 7));
  EXPECT_EQ(planet.Get_Planet_Resource_Text(4), "");

  const auto& ship = Replayed(Space_Object_Kind::Ship, [](TMovement_Object_Values& v) {
    v.Kind_Values.Movement_Left = 3;
    v.Kind_Values.Movement_Maximum = 5;
    v.Kind_Values.Supplies = 1.5f;
    v.Kind_Values.Supply_Capacity = 10;
  });
  EXPECT_EQ(ship.Get_Movement_Text(), "3/5");
  EXPECT_EQ(ship.Get_Supplies_Text(), Real_To_Short_Text(1.5) + "/" + Real_To_Short_Text(10));
  EXPECT_EQ(star.Get_Movement_Text(), "0/0");
}

}  // namespace
