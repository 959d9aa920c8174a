// The combat log's records: thinning of a piece's samples, the bytes each
// kind writes, the pages, version gates, linking, and what the reader
// refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "combat_model/Combat_Log.h"
#include "combat_model/Combat_Test_Objects.h"
#include "core/Global.h"
#include "core/Stream_Test_Support.h"
#include "core/Value_Streams.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_Planet.h"

namespace {

using Stream_Test::TBytes;
namespace CLK = Combat_Log_Kind;
namespace CLS = Combat_Log_Slot;

// A ship piece whose speed the test sets.
struct TLog_Test_Ship : TCombat_Draw_Object {
  // The id 7 is what the tests look for in the written bytes and what the replay test gives the
  // piece in its list.
  TLog_Test_Ship() : TCombat_Draw_Object(Combat_Piece_Kind::Ship) { Piece_Id = 7; }
  float Get_Speed() const override { return Speed; }
  // Speed is kept as given, so the samples hold exactly what the test set.
  void Set_Speed(float speed) override { Speed = speed; }
  float Speed = 0;
};

// The bytes exactly as the writer gives them, for comparison with byte lists made by hand.
TBytes Log_Records_Bytes(const TCombat_Log_Record_Storage& records) {
  return Stream_Test::Written([&](TWriter& w) { records.Write_Records(w); });
}

// The records read back from the bytes, with the file version given.
struct TLog_Read_Back {
  // Besides the records this holds what the reader carries from one record to the next: the time
  // of the last mark, the date and combat id of a start record, and whether an end record was met.
  TCombat_Log_Record_Storage Records;
  std::uint32_t Last_Time = 0;
  std::int32_t Date = 0, Combat_Id = 0;
  bool Ended = false;
};
// Reads record after record until the bytes run out. The version goes in through the global
// Loaded_File_Version, which decides the fields the reader expects.
void Log_Read_All(const TBytes& bytes, TLog_Read_Back& out, const std::string& version = "2.00") {
  const std::string before = Loaded_File_Version;
  Loaded_File_Version = version;
  TMemoryStream stream;
  Stream_Test::Fill(stream, bytes);
  // With a buffer of only 16 bytes, a full state record of 27 bytes cannot be read in one filling.
  TReader reader(stream, 16);
  while (reader.Bytes_Left() > 0)
    out.Records.Read_Record(reader, out.Ended, out.Last_Time, out.Date, out.Combat_Id);
  Loaded_File_Version = before;
}

// Low byte first and without a type tag: 300 becomes 2C 01 00 00.
TBytes Log_Raw32(std::uint32_t v) {
  return {std::uint8_t(v), std::uint8_t(v >> 8), std::uint8_t(v >> 16), std::uint8_t(v >> 24)};
}
// The same order in two bytes; signed values are cast by the caller, so -2 goes in as FFFE.
TBytes Log_Raw16(std::uint16_t v) {
  return {std::uint8_t(v), std::uint8_t(v >> 8)};
}
// memcpy takes the float's bits as they are, where a cast would convert the value.
TBytes Log_Single(float f) {
  std::uint32_t v;
  std::memcpy(&v, &f, 4);
  return Log_Raw32(v);
}
// Puts the parts one after another with nothing between them.
TBytes Log_Join(std::initializer_list<TBytes> parts) {
  TBytes all;
  for (const TBytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// The tests compare raw bytes, so the cipher is reset first. The time stamp is a global the log
// reads when it makes a record, and it starts and ends at 0.
class Combat_Log_Records : public ::testing::Test {
 protected:
  void SetUp() override {
    Stream_Test::Reset_Scrambling();
    Combat_Time_Stamp = 0;
  }
  void TearDown() override { Combat_Time_Stamp = 0; }
};

TEST_F(Combat_Log_Records, APieceSampledAsItChangesWritesTheKindOfItsChange) {
  TCombat_Log log;
  TLog_Test_Ship ship;
  ship.Set_Position({1, 2, 3});
  // The steps build on each other, since each sample is compared with the one before it. Changed
  // position, heading and speed have short kinds of their own; visibility and model rotation have
  // none, so a change in either writes the full state.
  const struct {
    const char* Step;
    std::uint8_t Kind;
  } steps[] = {{"first", CLK::Piece_State},
               {"unchanged", CLK::Empty},
               {"moves", CLK::Piece_Moved},
               {"turns", CLK::Piece_Moved_Turned},
               {"speeds", CLK::Piece_Moved_Turned_Speed},
               {"hidden", CLK::Piece_State},
               {"rotated", CLK::Piece_State}};
  for (const auto& step : steps) {
    const std::string name = step.Step;
    if (name == "moves") ship.Set_Position({1.5f, 2, 3});
    if (name == "turns") {
      // The ship moves as well as turns, from x 1.5 to 2.
      ship.Set_Position({2, 2, 3});
      ship.Set_Heading(1);
    }
    // Nothing but the speed changes here, yet the record is the kind that holds position and
    // heading too.
    if (name == "speeds") ship.Set_Speed(4);
    if (name == "hidden") ship.Shown = false;
    if (name == "rotated") ship.Set_Model_Rotation_Y(0.5f);
    log.Add_Piece_State(ship);
    const TCombat_Log_Record_Storage& records = log.Combat_Records();
    EXPECT_EQ(records.Record(records.Count()).Kind, step.Kind) << name;
  }
  // The empty record is the tagged byte 0 alone; the short kinds keep only
  // what changed.
  TCombat_Log_Record_Storage one;
  // An integer is written after a tag for its size; 2 marks one byte, so kind 0 comes out as 2, 0.
  one.Append_Record(CLK::Empty);
  EXPECT_EQ(Log_Records_Bytes(one), (TBytes{2, 0}));
  TLog_Read_Back back;
  Log_Read_All(Log_Records_Bytes(log.Combat_Records()), back);
  // The unchanged sample counts as a record as well, so the seven steps give seven records.
  ASSERT_EQ(back.Records.Count(), 7);
  EXPECT_EQ(back.Records.Record(3).Vector(CLS::X), (TVector3{1.5f, 2, 3}));
  EXPECT_EQ(back.Records.Record(3).Real[CLS::Heading], 0) << "a move stores no heading";
  EXPECT_EQ(back.Records.Record(4).Real[CLS::Heading], 1);
  EXPECT_EQ(back.Records.Record(5).Real[CLS::Speed], 4);
  EXPECT_FALSE(back.Records.Record(6).Flag[CLS::Shown]);
  EXPECT_EQ(back.Records.Record(1).Next_Sample, 3) << "samples link past the empty record";
  EXPECT_EQ(back.Records.Record(6).Next_Sample, 7);
}

TEST_F(Combat_Log_Records, ShotsAndFixedPiecesThinByTheirOwnFields) {
  TCombat_Log_Record_Storage records;
  TCombat_Log_Sample shot{3, {0, 0, 0}, 0, 0, 0, 5, true};
  records.Add_Shot_State(shot);
  // The same sample again: the record becomes Empty but still takes a number.
  records.Add_Shot_State(shot);
  shot.Position.X = 1;
  records.Add_Shot_State(shot);
  // Shots have a short kind for a move only, so a new speed writes the full state.
  shot.Speed = 6;
  records.Add_Shot_State(shot);
  // Another piece id, so its first sample is compared with nothing and is written in full.
  TCombat_Log_Sample planet{4, {9, 9, 0}, 0, 0, 0, 0, true};
  records.Add_Fixed_Piece_State(planet);
  planet.Heading = 0.25f;  // a planet that only turns
  records.Add_Fixed_Piece_State(planet);
  records.Add_Fixed_Piece_State(planet);
  // For a fixed piece a changed heading or rotation writes the full record again; only an
  // unchanged sample is thinned.
  planet.Rotation_X = 0.1f;
  records.Add_Fixed_Piece_State(planet);
  const std::uint8_t kinds[] = {CLK::Shot_State,
                                CLK::Empty,
                                CLK::Shot_Moved,
                                CLK::Shot_State,
                                CLK::Fixed_Piece_State,
                                CLK::Fixed_Piece_State,
                                CLK::Empty,
                                CLK::Fixed_Piece_State};
  ASSERT_EQ(records.Count(), 8);
  for (std::int32_t n = 1; n <= 8; ++n) EXPECT_EQ(records.Record(n).Kind, kinds[n - 1]) << n;
}

TEST_F(Combat_Log_Records, StartRecordsTagTheirIntegersByValue) {
  // The values stand on both sides of each size limit. 127 and -128 fit one byte under tag 2,
  // 32767 and -32768 two bytes under tag 3, and 32768 needs four bytes under tag 4.
  const struct {
    std::int32_t Value;
    TBytes Tagged;
  } cases[] = {{127, {2, 127}},
               {-128, {2, 0x80}},
               {32767, {3, 0xFF, 0x7F}},
               {-32768, {3, 0x00, 0x80}},
               {32768, {4, 0x00, 0x80, 0, 0}}};
  for (const auto& c : cases) {
    TCombat_Log_Record_Storage records;
    TCombat_Log_Rec start;
    start.Kind = CLK::Ground_Combat_Start;
    // In order: combat id, date, system, location, seed and planet. The last slot is not written
    // for this kind.
    start.Value = {c.Value, 20, 3, 5, c.Value, 40, 0};
    start.Flag[0] = true;
    records.Add_Record(start);
    // Tag and kind 12 lead. The single 9 between location and seed is the flag, since a Boolean is
    // one byte, 9 for true and 8 for false.
    const TBytes expected =
        Log_Join({{2, 12}, c.Tagged, {2, 20, 2, 3, 2, 5, 9}, c.Tagged, {2, 40}});
    EXPECT_EQ(Log_Records_Bytes(records), expected) << c.Value;
    TLog_Read_Back back;
    Log_Read_All(expected, back);
    EXPECT_EQ(back.Combat_Id, c.Value);
    EXPECT_EQ(back.Date, 20);
    // One Find call fills all five from the start record; the combat id is not among them and
    // comes from the reader above.
    std::int32_t date = 0, system = 0, location = 0, seed = 0, planet = 0;
    ASSERT_TRUE(back.Records.Find_Ground_Start(date, system, location, seed, planet));
    EXPECT_EQ(std::vector<std::int32_t>({date, system, location, seed, planet}),
              std::vector<std::int32_t>({20, 3, 5, c.Value, 40}));
    // The search goes by kind, so a ground start must not pass for a space start.
    EXPECT_FALSE(back.Records.Find_Space_Start(date, system, location, seed));
  }
}

TEST_F(Combat_Log_Records, MilliFieldsTruncateTowardZeroReadBackAlikeAndNeverStopAWrite) {
  // -1.2345 becomes -1234, cut toward zero. Headings wrap by a full turn before scaling: 40 leaves
  // about 2.3009 and is stored as 2300. Speeds are held within 0 to 65535 instead, so 70 gives
  // 65535 and -2 gives 0. NaN and infinity both give 0, so infinity does not become the largest
  // speed.
  const struct {
    float Heading, Speed;
    std::int16_t Milli_Heading;
    std::uint16_t Milli_Speed;
  } cases[] = {
      {-1.2345f, 1.2345f, -1234, 1234},
      // Values as the reader makes them write back the same milli values.
      {float(4711) / 1000, float(64999) / 1000, 4711, 64999},
      {float(-4711) / 1000, float(1) / 1000, -4711, 1},
      {3.14159f, 65.535f, 3141, 65535},
      {40.0f, 70.0f, std::int16_t(std::trunc(std::fmod(40.0, 2 * std::numbers::pi) * 1000)), 65535},
      {-40.0f, -2.0f, std::int16_t(std::trunc(std::fmod(-40.0, 2 * std::numbers::pi) * 1000)), 0},
      {NAN, INFINITY, 0, 0},
  };
  for (const auto& c : cases) {
    TCombat_Log_Record_Storage records;
    records.Add_Piece_State({9, {1, 2, 3}, c.Heading, 0, 0, c.Speed, true});
    // Kind 4 is tagged, but its fields are raw: four bytes of id, three floats, heading, two
    // rotations and speed in two bytes each, then the flag.
    const TBytes expected = Log_Join({{2, 4},
                                      Log_Raw32(9),
                                      Log_Single(1),
                                      Log_Single(2),
                                      Log_Single(3),
                                      Log_Raw16(std::uint16_t(c.Milli_Heading)),
                                      Log_Raw16(0),
                                      Log_Raw16(0),
                                      Log_Raw16(c.Milli_Speed),
                                      {9}});
    EXPECT_EQ(Log_Records_Bytes(records), expected) << c.Heading << " " << c.Speed;
  }
}

TEST_F(Combat_Log_Records, EventsCarryTheirTimeAndStateRecordsTakeTheTimeMarks) {
  TCombat_Log log;
  TPlanet planet;
  planet.Id = 12;
  // 300 needs two bytes, so it stands as 3, 2C, 01 in the event and as four raw bytes in the time
  // mark.
  Combat_Time_Stamp = 300;
  log.Add_Object_Added(planet);
  log.Add_Time_Mark();
  TLog_Test_Ship ship;
  log.Add_Piece_State(ship);
  // 70000 is 00011170 in hex and is past two bytes, so the end record shows its time under tag 4.
  Combat_Time_Stamp = 70000;
  log.Add_Combat_End();
  const TBytes bytes = Log_Records_Bytes(log.Combat_Records());
  const TBytes head = {2, 23, 3, 0x2C, 0x01, 9, 2, 4};
  ASSERT_GE(bytes.size(), head.size());
  EXPECT_EQ(TBytes(bytes.begin(), bytes.begin() + 8), head)
      << "kind 23, its time tagged, present, kind code of the planet";
  // The mark is followed at once by kind 4 and piece id 7. A time written between them would break
  // this run of bytes.
  const TBytes tail = Log_Join({{2, 17}, Log_Raw32(300), {2, 4}, Log_Raw32(7)});
  EXPECT_NE(std::search(bytes.begin(), bytes.end(), tail.begin(), tail.end()), bytes.end())
      << "the mark's time raw, the state record after it has none";
  // The end record is seven bytes: two for the kind, then the tag and four bytes of the time.
  const TBytes end = {2, 3, 4, 0x70, 0x11, 0x01, 0x00};
  EXPECT_EQ(TBytes(bytes.end() - 7, bytes.end()), end);

  TLog_Read_Back back;
  Log_Read_All(bytes, back);
  ASSERT_EQ(back.Records.Count(), 4);
  EXPECT_TRUE(back.Ended);
  EXPECT_EQ(back.Records.Record(1).Time, 300u);
  ASSERT_NE(back.Records.Record(1).Object, nullptr);
  EXPECT_EQ(back.Records.Record(1).Object->Id, 12);
  EXPECT_EQ(back.Records.Record(3).Time, 300u) << "the time of the mark before it";
  EXPECT_EQ(back.Records.Record(4).Time, 70000u);
}

TEST_F(Combat_Log_Records, RecordsFillPagesOfTenThousand) {
  TCombat_Log_Record_Storage records;
  // Records count from 1 and slot 0 of the first page stays unused, so that page is full at 9999.
  // Record 10000 opens the second page at slot 0.
  for (std::int32_t n = 1; n <= 9999; ++n) records.Append_Record(CLK::Time_Mark);
  EXPECT_EQ(records.Page_Count(), 1);
  EXPECT_EQ(TCombat_Log_Record_Storage::Page_Of(9999), 1);
  EXPECT_EQ(TCombat_Log_Record_Storage::Slot_Of(9999), 9999);
  // Append_Record gives back the number of the new record.
  EXPECT_EQ(records.Append_Record(CLK::Combat_End), 10000);
  EXPECT_EQ(records.Page_Count(), 2);
  EXPECT_EQ(TCombat_Log_Record_Storage::Page_Of(10000), 2);
  EXPECT_EQ(TCombat_Log_Record_Storage::Slot_Of(10000), 0);
  EXPECT_EQ(records.Record(10000).Kind, CLK::Combat_End);
  EXPECT_EQ(records.Record(9999).Kind, CLK::Time_Mark);
  TCombat_Log_Rec outside;
  // Set to another kind first, so the Empty read back must come from Get_Record and not from a new
  // record's default.
  outside.Kind = CLK::Piece_Removed;
  records.Get_Record(10001, outside);
  EXPECT_EQ(outside.Kind, CLK::Empty);
  // Number 0 falls on the unused slot of the first page and counts as outside, like a number past
  // the last.
  records.Get_Record(0, outside);
  EXPECT_EQ(outside.Kind, CLK::Empty);
}

// Each event kind with every field set, as a hand-made stream: the bytes
// decode field by field, and a file older than a field's version reads the
// record without it.
struct TLog_Kind_Case {
  std::uint8_t Kind;
  TBytes Fields;                     // after the kind byte
  std::vector<std::int32_t> Values;  // Value[0 ..]
  std::vector<float> Reals;          // Real[0 ..]
  std::vector<bool> Flags;           // Flag[0 ..]
  // Cut off the end of Fields to make the record as an older file holds it.
  std::size_t Gated_Bytes = 0;       // trailing bytes older files lack
  // How many of the last Values and Reals sit in those bytes. An explosion loses 12 bytes: the
  // floats 7 and 8 and the integer 9.
  std::size_t Gated_Values = 0, Gated_Reals = 0;
};

TEST_F(Combat_Log_Records, AHandMadeStreamOfEveryKindDecodesFieldByField) {
  // Each of these kinds starts with its time in four raw bytes, here 500.
  const TBytes t = Log_Raw32(500);
  const TBytes p = Log_Join({Log_Single(1), Log_Single(2), Log_Single(3)});
  const TBytes d = Log_Join({Log_Single(4), Log_Single(5), Log_Single(6)});
  const std::vector<float> pv = {1, 2, 3}, pdv = {1, 2, 3, 4, 5, 6};
  const auto r32 = [](std::int32_t v) { return Log_Raw32(std::uint32_t(v)); };
  // Values and Reals list integers and floats apart, each in stream order, even where the stream
  // mixes them. In Piece_Event the two-byte fields differ in sign: FFFE reads as -2, while 65000
  // stays 65000.
  const std::vector<TLog_Kind_Case> cases = {
      {CLK::Weapon_Fired,
       Log_Join({t, r32(1), r32(2), r32(3), p, d, r32(4), {9}, r32(5)}),
       {1, 2, 3, 4, 5},
       pdv,
       {true},
       4,
       1},
      {CLK::Piece_Removed, Log_Join({t, r32(6)}), {6}, {}, {}},
      {CLK::Explosion_Created,
       Log_Join({t, r32(1), r32(2), p, d, r32(30), Log_Single(7), Log_Single(8), r32(9)}),
       {1, 2, 30, 9},
       {1, 2, 3, 4, 5, 6, 7, 8},
       {},
       12,
       1,
       2},
      {CLK::Ring_Explosion_Created,
       Log_Join({t, r32(1), r32(2), r32(3), Log_Single(7), Log_Single(8), p, r32(40), r32(9)}),
       {1, 2, 3, 40, 9},
       {7, 8, 1, 2, 3},
       {},
       4,
       1},
      {CLK::Shield_Hit_Created,
       Log_Join({t, r32(1), r32(2), p, r32(3), {9, 8}, r32(9)}),
       {1, 2, 3, 9},
       pv,
       {true, false},
       4,
       1},
      {CLK::Warp_Departure, Log_Join({t, r32(4), p}), {4}, pv, {}},
      {CLK::Warp_Arrival, Log_Join({t, r32(4), p}), {4}, pv, {}},
      {CLK::Unit_Launched,
       Log_Join({t, r32(1), r32(2), p, r32(3), r32(4), r32(5)}),
       {1, 2, 3, 4, 5},
       pv,
       {}},
      {CLK::Cargo_Transferred,
       Log_Join({t, Log_Raw16(3), r32(1), r32(2), r32(4), {9}}),
       {3, 1, 2, 4},
       {},
       {true}},
      {CLK::Object_Supply_Changed, Log_Join({t, r32(4), r32(-50), {5}}), {4, -50, 5}, {}, {}},
      {CLK::Cargo_Item_Supply_Set,
       Log_Join({t, r32(4), r32(2), r32(60), {4}}),
       {4, 2, 60, 4},
       {},
       {}},
      {CLK::Unit_Supply_Set, Log_Join({t, r32(4), r32(60), r32(90), {5}}), {4, 60, 90, 5}, {}, {}},
      {CLK::Piece_Event,
       Log_Join({t, r32(1), r32(2), Log_Raw16(0xFFFE), Log_Single(7), Log_Raw16(65000), p, {9, 8}}),
       {1, 2, -2, 65000},
       {7, 1, 2, 3},
       {true, false}},
      {CLK::Ground_Piece_Placed,
       Log_Join({t, r32(40), Log_Raw16(2), r32(77), p}),
       {40, 2, 77},
       pv,
       {}},
      {CLK::Capture_Pod_Launched,
       Log_Join({t, r32(1), r32(2), Log_Raw16(3), p, {1}, Log_Single(7)}),
       {1, 2, 3, 1},
       {1, 2, 3, 7},
       {}},
  };
  // Version 0.77 lies before the gated fields and 2.00 after them, so each kind is read both with
  // and without them.
  for (const std::string version : {"2.00", "0.77"}) {
    for (const TLog_Kind_Case& c : cases) {
      const bool old = version == "0.77";
      TBytes bytes = Log_Join({{2, c.Kind}, c.Fields});
      // Were a gated field still read here, the reader would run past the end of the bytes.
      if (old) bytes.resize(bytes.size() - c.Gated_Bytes);
      TLog_Read_Back back;
      Log_Read_All(bytes, back, version);
      ASSERT_EQ(back.Records.Count(), 1) << int(c.Kind) << " " << version;
      const TCombat_Log_Rec& r = back.Records.Record(1);
      EXPECT_EQ(r.Time, 500u) << int(c.Kind);
      for (std::size_t n = 0; n < c.Values.size(); ++n) {
        // The missing fields are the last ones of their list: for Weapon_Fired value 4 reads as 0,
        // while values 0 to 3 must be unchanged.
        const bool gone = old && n >= c.Values.size() - c.Gated_Values;
        EXPECT_EQ(r.Value[n], gone ? 0 : c.Values[n]) << int(c.Kind) << " value " << n << version;
      }
      for (std::size_t n = 0; n < c.Reals.size(); ++n) {
        const bool gone = old && n >= c.Reals.size() - c.Gated_Reals;
        EXPECT_EQ(r.Real[n], gone ? 0 : c.Reals[n]) << int(c.Kind) << " real " << n << version;
      }
      for (std::size_t n = 0; n < c.Flags.size(); ++n)
        EXPECT_EQ(r.Flag[n], c.Flags[n]) << int(c.Kind) << " flag " << n;
      // The record is written with its gated fields, so only the full bytes are compared.
      if (!old) {
        TCombat_Log_Record_Storage again;
        again.Add_Record(r);
        EXPECT_EQ(Log_Records_Bytes(again), bytes) << "written back alike: " << int(c.Kind);
      }
    }
  }
}

TEST_F(Combat_Log_Records, AStateRecordOfAnOlderFileIsShownWithoutItsFlag) {
  const TBytes fields = Log_Join({Log_Raw32(5), Log_Single(1), Log_Single(2), Log_Single(3),
                                  Log_Raw16(1000), Log_Raw16(0), Log_Raw16(0), Log_Raw16(2000)});
  TLog_Read_Back old_file;
  // The time mark follows right after the speed. A reader that still took a Boolean there would
  // eat the mark's tag and lose the second record.
  Log_Read_All(Log_Join({{2, 4}, fields, {2, 17}, Log_Raw32(1)}), old_file, "0.80");
  ASSERT_EQ(old_file.Records.Count(), 2) << "no Boolean read after the speed";
  EXPECT_TRUE(old_file.Records.Record(1).Flag[CLS::Shown]);
  // The speed was stored as 2000 thousandths.
  EXPECT_EQ(old_file.Records.Record(1).Real[CLS::Speed], 2);
  TLog_Read_Back new_file;
  // At 0.84 the flag is present, and the byte 8 hides the piece.
  Log_Read_All(Log_Join({{2, 4}, fields, {8}}), new_file, "0.84");
  EXPECT_FALSE(new_file.Records.Record(1).Flag[CLS::Shown]);
}

TEST_F(Combat_Log_Records, TheReaderStopsAtWhatNoFileOfOursHolds) {
  const TBytes state_of_piece =
      Log_Join({{2, 19}, Log_Raw32(10000001), Log_Single(0), Log_Single(0), Log_Single(0)});
  // Kind 31 is followed by a valid empty record, so the refusal is due to the kind and not to
  // missing bytes. The bytes 3, 0, 1 mean 256, which would pass for an empty record if only the
  // low byte were looked at. The record cut short has two of the four bytes of its time.
  const struct {
    const char* What;
    TBytes Bytes;
  } cases[] = {
      {"an unknown kind", {2, 31, 2, 0}},
      {"kind 6", {2, 6}},
      {"a kind past a byte", {3, 0, 1}},
      {"a piece id past the largest", state_of_piece},
      {"a snapshot of no known class", {2, 2, 9, 9, 2, 9}},
      {"a record cut short", {2, 8, 1, 0}},
  };
  for (const auto& c : cases) {
    TLog_Read_Back back;
    EXPECT_THROW(Log_Read_All(c.Bytes, back), EGame_Error) << c.What;
    // The id has to be refused before the table of pieces grows to hold it.
    EXPECT_LE(back.Records.Max_Piece_Id(), Combat_Log_Largest_Piece_Id) << c.What;
  }
  // The largest id itself is still accepted, one below the id refused above.
  TLog_Read_Back largest;
  Log_Read_All(
      Log_Join({{2, 19}, Log_Raw32(10000000), Log_Single(0), Log_Single(0), Log_Single(0)}),
      largest);
  // Last_Record gives the number of the piece's newest record, here the only one.
  EXPECT_EQ(largest.Records.Last_Record(10000000), 1);
  TLog_Read_Back piece_zero;
  Log_Read_All(Log_Join({{2, 19}, Log_Raw32(0), Log_Single(0), Log_Single(0), Log_Single(0)}),
               piece_zero);
  EXPECT_EQ(piece_zero.Records.Last_Record(0), 1) << "a table that never grew holds piece 0";
}

TEST_F(Combat_Log_Records, SnapshotsChangeOwnerWhenRecordsMove) {
  TPlanet planet;
  planet.Id = 5;
  planet.Colonize(2);
  // An owner of 2 is what the copies are recognised by after the move and after reading back.
  TCombat_Log_Record_Storage source, target;
  source.Add_Object_Record(CLK::Object_Snapshot, 0, &planet);
  // A snapshot without an object is allowed, and it must still be without one after the move.
  source.Add_Object_Record(CLK::Object_Snapshot, 0, nullptr);
  // The objects pass to the target and the source's pointers become null, so each has one owner.
  target.Append_All(source);
  EXPECT_EQ(source.Record(1).Object, nullptr);
  ASSERT_NE(target.Record(1).Object, nullptr);
  EXPECT_EQ(target.Record(1).Object->Get_Owner_Empire(), 2);
  EXPECT_TRUE(target.Record(2).Flag[0]);
  EXPECT_EQ(target.Record(2).Object, nullptr);
  // Cleared before the target is used again, so the target's snapshot must stand without the
  // source.
  source.Clear();
  // Written and read, the snapshot is the object's own saved form.
  TLog_Read_Back back;
  Log_Read_All(Log_Records_Bytes(target), back);
  ASSERT_NE(back.Records.Record(1).Object, nullptr);
  EXPECT_EQ(back.Records.Record(1).Object->Id, 5);
  EXPECT_EQ(back.Records.Record(1).Object->Get_Owner_Empire(), 2);
  // Both forms must match, the record without an object included.
  EXPECT_EQ(Log_Records_Bytes(back.Records), Log_Records_Bytes(target));
  target.Clear();
  EXPECT_EQ(target.Count(), 0);
}

TEST_F(Combat_Log_Records, AReplayRestoresTheSnapshotsAndPutsThePiecesWhereTheyStarted) {
  // Restore_Snapshots adds its copies to this global list, so it has to exist first.
  Space_Object_List = std::make_unique<TSpace_Object_List>();
  TPlanet world;
  world.Colonize(2);
  // The planet in the list, not the local one, is logged, so the snapshot holds the id that
  // old_ids must give back.
  const std::int32_t world_id = Space_Object_List->Add_Object(world, true);
  TCombat_Log log;
  log.Add_Object_Snapshot(*Space_Object_List->Get_Object_By_ID(world_id));
  TLog_Test_Ship ship;
  ship.Set_Position({5, 6, 7});
  ship.Set_Heading(1.5f);
  ship.Set_Model_Rotation_Y(0.25f);
  ship.Set_Model_Rotation_X(0.5f);
  ship.Set_Speed(3);
  // Makes record 2, after the snapshot and before the time mark.
  log.Add_Piece_Initial_State(ship);
  log.Add_Time_Mark();
  TLog_Read_Back back;
  Log_Read_All(Log_Records_Bytes(log.Combat_Records()), back);

  TLongintList new_ids, old_ids;
  std::int32_t first_event = 0;
  // Adds each snapshot to the game as a new object and pairs its new id with the old one at the
  // same place in the two lists. The original is still in the list, so the ids must differ.
  ASSERT_TRUE(back.Records.Restore_Snapshots(new_ids, old_ids, first_event));
  ASSERT_EQ(new_ids.Count(), 1);
  EXPECT_EQ(old_ids.Get_Item(1), world_id);
  EXPECT_NE(new_ids.Get_Item(1), world_id) << "the copy is a new object of the game";
  EXPECT_EQ(Space_Object_List->Get_Object_By_ID(new_ids.Get_Item(1))->Get_Owner_Empire(), 2);
  // The number of the first record after the snapshots: one snapshot, so 2.
  EXPECT_EQ(first_event, 2);

  TCombat_Draw_Object_List list;
  auto piece = std::make_unique<TLog_Test_Ship>();
  TLog_Test_Ship& placed = *piece;
  // Added under id 7, the id of the logged ship, because the initial states are matched to pieces
  // by id. The piece itself is new and has none of the logged values yet.
  list.Add_Piece(std::move(piece), 7, 0);
  back.Records.Apply_Initial_States(list);
  EXPECT_EQ(placed.Get_Position(), (TVector3{5, 6, 7}));
  // Angles come back from whole thousandths, 1.5 as 1500, so they are compared as floats with a
  // small tolerance.
  EXPECT_FLOAT_EQ(placed.Get_Heading(), 1.5f);
  EXPECT_FLOAT_EQ(placed.Get_Model_Rotation_Y(), 0.25f);
  EXPECT_FLOAT_EQ(placed.Get_Model_Rotation_X(), 0.5f);
  EXPECT_EQ(placed.Speed, 3);
  // The list is global and TearDown does not touch it, so the test removes it itself.
  Space_Object_List.reset();
}

}  // namespace
