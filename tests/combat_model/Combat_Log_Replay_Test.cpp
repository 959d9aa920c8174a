// Watching a recorded combat again: records applied when due, samples eased
// toward the next one the short way round, the close of a replay, records
// a damaged or foreign log holds passed over, and the game's objects and id
// counter given back as they were.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "combat_model/Combat_Log.h"
#include "core/Global.h"
#include "core/Global_Random.h"
#include "core/Host_Interface.h"
#include "core/Stream_Test_Support.h"
#include "core/Value_Streams.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_Planet.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "support/Test_Host.h"

namespace {

namespace CLK = Combat_Log_Kind;
// One full turn in radians, as a float because the headings it is compared with are floats.
constexpr float Replay_Test_Two_Pi = float(2 * std::numbers::pi);

// A ship piece that keeps the speed it is given.
struct TReplay_Test_Ship : TCombat_Draw_Object {
  // The id is stored in the piece itself, because a state record written from it names that id. A
  // sample recorded from one ship 7 is therefore applied to another ship 7 when it is replayed.
  explicit TReplay_Test_Ship(std::int32_t id) : TCombat_Draw_Object(Combat_Piece_Kind::Ship) {
    Piece_Id = id;
  }
  float Get_Speed() const override { return Speed; }
  void Set_Speed(float speed) override { Speed = speed; }
  float Speed = 0;
};

// A sample of piece 7 at the combat time, in ms.
struct TReplay_Test_Sample {
  // Replay_Block multiplies this by 100, as Combat_Time_Stamp counts hundredths of a millisecond:
  // 1500 ms is recorded as 150000.
  std::uint32_t Ms;
  TVector3 Position;
  float Heading, Speed;
};

// Holds the log under test and one ship, id 7, in the global piece list. Recording goes through a
// separate TCombat_Log, so what Log replays has come through the written bytes or was added to it
// record by record.
class Combat_Log_Replay : public ::testing::Test {
 protected:
  // This also runs in the middle of a test, once for each damaged record, so it has to replace the
  // state of an earlier run and not assume a fresh start.
  void SetUp() override {
    Stream_Test::Reset_Scrambling();
    Loaded_File_Version = Combat_Log_File_Version;
    Combat_Draw_Object_List = std::make_unique<TCombat_Draw_Object_List>();
    auto ship = std::make_unique<TReplay_Test_Ship>(7);
    // The pointer is taken before the move, as the list owns the ship from then on. It stays good
    // until the list is replaced or reset.
    Ship = ship.get();
    Combat_Draw_Object_List->Add_Piece(std::move(ship), 7);
    // The same 9 opens the combats recorded with Add_Space_Combat_Start in these tests.
    Combat_Replay_Id = 9;
    Combat_Is_Background = true;
  }
  // These are globals that outlive the fixture. The time stamp goes back to 0 because recording
  // leaves it as high as 9000000.
  void TearDown() override {
    Clear_Global_Combat_Values();
    Combat_Draw_Object_List.reset();
    Space_Object_List.reset();
    Main_Strings.reset();
    Combat_Time_Stamp = 0;
  }

  // The recorded block, written and read back as a replay reads it (the
  // state records linked to their piece's next one).
  void Replay_Block(const std::vector<TReplay_Test_Sample>& samples) {
    TCombat_Log recorder;
    recorder.Clear_Records();
    recorder.Add_Space_Combat_Start(9, 3, 4, true);
    for (const TReplay_Test_Sample& s : samples) {
      Combat_Time_Stamp = std::int32_t(s.Ms * 100);
      recorder.Add_Time_Mark();
      // A throwaway piece with the id of Ship carries the sample, so that recording leaves Ship
      // itself untouched and a later change of it can come from the replay alone.
      TReplay_Test_Ship sampled(7);
      sampled.Set_Position(s.Position);
      sampled.Set_Heading(s.Heading);
      sampled.Speed = s.Speed;
      recorder.Add_Piece_State(sampled);
    }
    // The end stands at 9000000 / 100 = 90,000 ms, far behind the samples, so a tick at a sample's
    // time does not also end the combat.
    Combat_Time_Stamp = 9000000;
    recorder.Add_Combat_End();
    Read_Back(recorder.Combat_Records());
  }
  void Read_Back(const TCombat_Log_Record_Storage& records) {
    const Stream_Test::TBytes bytes =
        Stream_Test::Written([&](TWriter& w) { records.Write_Records(w); });
    TMemoryStream stream;
    Stream_Test::Fill(stream, bytes);
    TReader reader(stream, 64);
    bool read_error = false;
    ASSERT_TRUE(Log.Read_Combat(reader, read_error));
    // Records are counted from 1, so the replay starts at the first one.
    Log.Replay_Position = 1;
  }
  // The time is absolute, not a step length. One call applies whatever has come due since the
  // last, so calls on the same log go forward in time.
  void Step_At(float ms) {
    Combat_Elapsed_Ms = ms;
    Log.Replay_Step();
  }

  TCombat_Log Log;
  TReplay_Test_Ship* Ship = nullptr;
};

TEST_F(Combat_Log_Replay, AnglesTurnTheShortWayRoundAndWrapIntoOneTurn) {
  // From 6.2 to 0.1 the plain difference is -6.1, but the short way is forward through zero:
  // 6.2832 - 6.1 = 0.1832. The cases scale this by elapsed / 50.
  const float short_turn = Replay_Test_Two_Pi - 6.1f;
  // At 40 of 50 the forward case reaches 6.2 + 0.8 * 0.1832 = 6.3466, past a turn, and wraps to
  // 0.0634. The backward case reaches 0.1 - 0.1466 = -0.0466 and wraps to 6.2366. Expected rates
  // divide by the whole 50 for plain and backward turns, but by the time left for a forward wrap:
  // 30 at 20, 10 at 40.
  const struct {
    const char* name;
    float from, to;
    double elapsed;
    float angle, rate;
    bool rate_valid;
  } cases[] = {
      {"plain turn", 1.0f, 2.0f, 20, 1.4f, 1.0f / 50, true},
      {"forward through a whole turn", 6.2f, 0.1f, 20, 6.2f + 0.4f * short_turn, short_turn / 30,
       true},
      {"forward, wrapped past a turn", 6.2f, 0.1f, 40,
       6.2f + 0.8f * short_turn - Replay_Test_Two_Pi, short_turn / 10, true},
      {"backward through zero", 0.1f, 6.2f, 20, 0.1f - 0.4f * short_turn, -short_turn / 50, true},
      {"backward, wrapped below zero", 0.1f, 6.2f, 40,
       0.1f - 0.8f * short_turn + Replay_Test_Two_Pi, -short_turn / 50, true},
      {"no time left for a rate", 1.0f, 2.0f, 50, 2.0f, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TCombat_Replay_Angle turned =
        Combat_Replay_Interpolate_Angle(c.from, c.to, 50, c.elapsed);
    EXPECT_NEAR(turned.Angle, c.angle, 1e-4);
    EXPECT_NEAR(turned.Rate, c.rate, 1e-6);
    // With elapsed equal to the span the angle is already the target, and the flag tells the
    // caller that the 0 is not a usable rate.
    EXPECT_EQ(turned.Rate_Valid, c.rate_valid);
    EXPECT_GE(turned.Angle, 0);
    EXPECT_LE(turned.Angle, Replay_Test_Two_Pi);
  }
}

TEST_F(Combat_Log_Replay, ATimeMarkWaitsForItsTickAndTheSamplesAfterItComeWithIt) {
  Replay_Block({{1500, {4, 5, 6}, 1.0f, 3}});
  // The ticks share one log and must ascend. At 1499.9 the mark still holds back the sample behind
  // it, so the ship stays at the origin; at 1500 both are passed in one step.
  const struct {
    float ms;
    TVector3 position;
  } ticks[] = {{0, {}}, {1499.9f, {}}, {1500, {4, 5, 6}}};
  for (const auto& tick : ticks) {
    SCOPED_TRACE(tick.ms);
    Step_At(tick.ms);
    EXPECT_EQ(Ship->Get_Position(), tick.position);
  }
  EXPECT_FLOAT_EQ(Ship->Speed, 3);
  EXPECT_FLOAT_EQ(Ship->Get_Heading(), 1.0f);
  // The replay has moved past the mark and the sample and now rests on the end record, which is
  // not due before 90,000 ms.
  EXPECT_EQ(Log.Replay_Records().Record(Log.Replay_Position).Kind, CLK::Combat_End);
}

TEST_F(Combat_Log_Replay, ASampleIsEasedTowardTheNextOne) {
  const struct {
    const char* name;
    float heading_from, heading_to;
    float heading, spin_rate;  // after the tick 20 ms past the first sample
  } cases[] = {
      {"turning forward through a whole turn", 6.2f, 0.1f,
       6.2f + 0.4f * (Replay_Test_Two_Pi - 6.1f), (Replay_Test_Two_Pi - 6.1f) / 30},
      {"turning backward", 0.1f, 6.2f, 0.1f - 0.4f * (Replay_Test_Two_Pi - 6.1f),
       -(Replay_Test_Two_Pi - 6.1f) / 50},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The samples lie 50 ms apart, so the tick at 1020 is 20 / 50 = 0.4 of the way: speed 10 + 0.4
    // * 10 = 14, X 0.4 * 50 = 20 and Z 0.4 * -5 = -2. Reading back also returns the replay to
    // record 1 for the second case.
    Replay_Block({{1000, {0, 0, 0}, c.heading_from, 10}, {1050, {50, 0, -5}, c.heading_to, 20}});
    Step_At(1020);
    EXPECT_NEAR(Ship->Speed, 14, 1e-3) << "f = 0.4 of the way from 10 to 20";
    EXPECT_NEAR(Ship->Get_Position().X, 20, 1e-3);
    EXPECT_NEAR(Ship->Get_Position().Z, -2, 1e-3);
    EXPECT_NEAR(Ship->Get_Heading(), c.heading, 2e-3);
    EXPECT_NEAR(Ship->Spin_Rate, c.spin_rate, 1e-4);
    EXPECT_EQ(Log.Replay_Records().Record(Log.Replay_Position).Kind, CLK::Time_Mark)
        << "the next mark waits for 1,050 ms";
    // The second mark is due exactly now, so the ship takes that sample's own values. With nothing
    // later to turn toward, the spin stops.
    Step_At(1050);
    EXPECT_NEAR(Ship->Speed, 20, 1e-3);
    EXPECT_EQ(Ship->Spin_Rate, 0) << "no sample after the last";
  }
}

TEST_F(Combat_Log_Replay, TheEndIsAppliedAgainOnEachTickAndNothingAfterIt) {
  Replay_Block({{100, {1, 1, 1}, 0, 0}});
  // This arrival stands behind the end record and would throw ship 7 to (99, 99, 99) if the replay
  // ever ran past the end.
  TCombat_Log_Rec arrival;
  arrival.Kind = CLK::Warp_Arrival;
  arrival.Value[0] = 7;
  arrival.Set_Vector(0, {99, 99, 99});
  Log.Replay_Records().Add_Record(arrival);
  Step_At(89999);
  EXPECT_FALSE(Combat_Ended);
  const std::int32_t end = Log.Replay_Position;
  for (int tick = 1; tick <= 3; ++tick) {
    // Set back to true before each tick, so that finding it false afterwards shows the end was
    // applied again and not merely left over from the tick before.
    Combat_Running = true;
    Step_At(90000.0f + float(tick) * 20);
    EXPECT_TRUE(Combat_Ended);
    EXPECT_FALSE(Combat_Running);
    EXPECT_EQ(Log.Replay_Position, end);
  }
  EXPECT_EQ(Ship->Get_Position(), (TVector3{1, 1, 1}));
}

TEST_F(Combat_Log_Replay, AGroundPiecePlacedIsPassedAtOnceWhateverItsTime) {
  TCombat_Log recorder;
  Combat_Time_Stamp = 0;
  recorder.Add_Time_Mark();
  // The piece is stamped 50,000 ms but stands between marks for 0 and 100 ms. If its own time held
  // the replay up, the arrival behind it could not apply at 100 ms.
  Combat_Time_Stamp = 5000000;
  recorder.Add_Ground_Piece_Placed(12, 2, {1, 2, 3}, 4);
  Combat_Time_Stamp = 10000;
  recorder.Add_Time_Mark();
  recorder.Add_Warp_Arrival(7, {8, 8, 8});
  recorder.Add_Combat_End();
  Read_Back(recorder.Combat_Records());
  Step_At(100);
  EXPECT_EQ(Ship->Get_Position(), (TVector3{8, 8, 8}));
}

// Each record names what the replay cannot find or would make twice; it is
// passed over and the next record still applies.
TEST_F(Combat_Log_Replay, RecordsOfADamagedOrForeignLogArePassedOver) {
  // Values left out of the list become zero, so {7} names piece 7 and leaves the other six at 0.
  const auto record = [](std::uint8_t kind, std::array<std::int32_t, 7> values) {
    TCombat_Log_Rec r;
    r.Kind = kind;
    r.Value = values;
    return r;
  };
  const struct {
    const char* name;
    TCombat_Log_Rec record;
    // 1 means the ship alone. The explosion under the free id 20 is the counter-case: the same
    // record as the first but for its fourth value, and it does add a piece.
    std::int32_t pieces_after;
  } cases[] = {
      {"an explosion under a piece id in use", record(CLK::Explosion_Created, {7, 1, 0, 7}), 1},
      {"a ring under a piece id in use", record(CLK::Ring_Explosion_Created, {7, 1, 0, 0, 7}), 1},
      {"a shield hit under a piece id in use", record(CLK::Shield_Hit_Created, {7, 7, 0, 7}), 1},
      {"an explosion under a free id", record(CLK::Explosion_Created, {7, 1, 0, 20}), 2},
      {"an explosion of a missing piece", record(CLK::Explosion_Created, {99, 1, 0, 21}), 1},
      {"a weapon beyond the piece's weapons", record(CLK::Weapon_Fired, {7, 3, 7, 1, 30}), 1},
      {"a hit on a missing piece", record(CLK::Piece_Event, {99, 7, 1, 0}), 1},
      {"a launch from an object never restored", record(CLK::Unit_Launched, {40, 1, 555, 0}), 1},
      {"a transfer between objects never restored",
       record(CLK::Cargo_Transferred, {1, 1, 556, 555}), 1},
      {"an item's supplies on an object never restored",
       record(CLK::Cargo_Item_Supply_Set, {555, 1, 10, 4}), 1},
      {"a unit's supplies on a piece that is no unit", record(CLK::Unit_Supply_Set, {7, 10, 20, 4}),
       1},
      {"a capture pod at a missing piece", record(CLK::Capture_Pod_Launched, {99, 7, 1, 1}), 1},
      {"a removal of a missing piece", record(CLK::Piece_Removed, {99}), 1},
      {"an object added without its object", record(CLK::Object_Added, {}), 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh list for each case, so a piece made by one does not count in the next. Ship points
    // into the new list from here on, so this comes before its use.
    SetUp();
    Log.Replay_Records().Clear();
    Log.Replay_Records().Add_Record(c.record);
    Log.Replay_Records().Add_Record(record(CLK::Warp_Arrival, {7}));
    Log.Replay_Position = 1;
    // Moved off the origin first, because the arrival that follows the bad record brings the ship
    // to the origin; otherwise a skipped arrival would look the same.
    Ship->Set_Position({3, 3, 3});
    Step_At(10);
    // Two records passed from position 1 leave the replay at 3. No time mark stands before them,
    // so one tick reaches both.
    EXPECT_EQ(Log.Replay_Position, 3);
    EXPECT_EQ(Combat_Draw_Object_List->Count(), c.pieces_after);
    EXPECT_EQ(Ship->Get_Position(), (TVector3{})) << "the record after it applies";
  }
}

TEST_F(Combat_Log_Replay, APieceTheListIssuesFollowsTheRecordedOnes) {
  Log.Replay_Records().Clear();
  TCombat_Log_Rec explosion;
  explosion.Kind = CLK::Explosion_Created;
  // The fourth value, 20, is the id the explosion was recorded under. The pod's id comes from the
  // list, which must go on from 20 and not from the ship's 7.
  explosion.Value = {7, 1, 0, 20, 0, 0, 0};
  TCombat_Log_Rec pod;
  pod.Kind = CLK::Capture_Pod_Launched;
  pod.Value = {7, 7, 1, 1, 0, 0, 0};
  for (const TCombat_Log_Rec& r : {explosion, pod}) Log.Replay_Records().Add_Record(r);
  Log.Replay_Position = 1;
  Step_At(10);
  ASSERT_EQ(Combat_Draw_Object_List->Count(), 3);
  EXPECT_EQ(Combat_Draw_Object_List->Get_Piece(3)->Piece_Id, 21)
      << "the pod's id comes after the recorded explosion's, as it did live";
  EXPECT_EQ(Combat_Draw_Object_List->Get_Piece(3)->Get_Type_Code(), Combat_Piece_Kind::Capture_Pod);
}

TEST_F(Combat_Log_Replay, TheRestoredObjectsLeaveTheGameAsTheyFoundIt) {
  Space_Object_List = std::make_unique<TSpace_Object_List>();
  TPlanet world;
  world.Colonize(2);
  const std::int32_t world_id = Space_Object_List->Add_Object(world, true);
  const std::int32_t doomed_id = Space_Object_List->Add_Object(world, true);
  // Marked before the replay begins: a mark of the game's own, which the later clean-up of
  // restored objects must neither carry out nor drop.
  Space_Object_List->Mark_Object_For_Deletion(doomed_id);
  const std::int32_t last_id = Space_Object_List->Get_Last_Id();
  const int count = Space_Object_List->Get_Count();

  TCombat_Log recorder;
  recorder.Add_Space_Combat_Start(9, 3, 4, false);
  recorder.Add_Object_Snapshot(*Space_Object_List->Get_Object_By_ID(world_id));
  Combat_Time_Stamp = 1000;
  recorder.Add_Object_Added(*Space_Object_List->Get_Object_By_ID(world_id));
  recorder.Add_Combat_End();
  Read_Back(recorder.Combat_Records());
  Set_Random_Seed(4321);
  // One number is drawn so that the state has moved on from the fresh seed. Setting the seed again
  // would not be enough to bring this state back.
  Random_Integer(1, 100);
  const std::uint32_t random_state = Get_Random_State();

  ASSERT_TRUE(Log.Get_Space_Start());
  EXPECT_TRUE(Combat_Is_Simulation);
  EXPECT_EQ(Combat_System_Number, 3);
  ASSERT_TRUE(Log.Restore_Objects());
  // The start is record 1 and the snapshot record 2, so the replay goes on with record 3.
  EXPECT_EQ(Log.Replay_Position, 3) << "the record after the snapshot";
  TLongintList restored;
  Log.Get_Restored_Object_Ids(restored);
  ASSERT_EQ(restored.Count(), 1);
  EXPECT_EQ(Log.Map_Object_Id(world_id), restored.Get_Item(1));
  // The restored id already has its mapping, so offering it with another id gives back entry 1 and
  // adds none.
  EXPECT_EQ(Log.Add_Id_Mapping(restored.Get_Item(1), 5), 1) << "a new id is mapped once";
  Step_At(10);
  Log.Get_Restored_Object_Ids(restored);
  ASSERT_EQ(restored.Count(), 2) << "the object added during the combat";
  EXPECT_GT(Space_Object_List->Get_Last_Id(), last_id);

  EXPECT_TRUE(Log.Remove_Restored_Objects());
  EXPECT_EQ(Space_Object_List->Get_Count(), count);
  // The counter has to come back too, or objects the game makes later would get other ids than
  // without the replay.
  EXPECT_EQ(Space_Object_List->Get_Last_Id(), last_id) << "the next object id is as it was";
  ASSERT_EQ(Space_Object_List->Get_Pending_Deletions().Count(), 1);
  EXPECT_EQ(Space_Object_List->Get_Pending_Deletions().Get_Item(1), doomed_id);
  EXPECT_NE(Space_Object_List->Get_Object_By_ID(doomed_id), nullptr)
      << "the game's own marks wait for the game";
  EXPECT_EQ(Get_Random_Seed(), 4321);
  EXPECT_EQ(Get_Random_State(), random_state);
}

TEST_F(Combat_Log_Replay, AMissingCombatTellsThePlayerAndTheReplayDoesNotStart) {
  std::vector<std::string> reports;
  // The host writes into the local vector, so it is taken out again at the end, before the vector
  // goes away.
  Install_Host(std::make_unique<TTest_Host>(reports));
  Main_Strings = std::make_unique<TDatafile_Main_Strings>();
  Main_Strings->Add_Section_Text(Sec::Combat_Log, 2, "Title");
  Main_Strings->Add_Section_Text(Sec::Combat_Log, 3, "Gone");
  EXPECT_FALSE(Init_Global_Combat_Values(1, 2, false, false, false, 0, 77, 0, false));
  EXPECT_EQ(reports, std::vector<std::string>{"Title: Gone"});
  Install_Host(nullptr);
}

}  // namespace
