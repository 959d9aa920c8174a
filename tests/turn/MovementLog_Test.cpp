// The movement log: its records' bytes, growth, trimming, the visibility
// comparison, the log file and its place among a saved game's side files.
#include "turn/MovementLog.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <zlib.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "core/Global_Random.h"
#include "galaxy/Space_Object_Test_Fixture.h"
#include "rules/Main_Strings_Sections.h"
#include "support/Test_Host.h"
#include "turn/GameSaveLoad_SideFiles.h"

namespace fs = std::filesystem;
using Stream_Test::TBytes;
using namespace Space_Object_Test;

namespace {

namespace C = Movement_Log_Code;

// Gives the bytes of one record without the log's opening. They match the plain encodings below as
// long as scrambling is off.
TBytes Saved(TMovement_Log_Object_Base& record) {
  return Stream_Test::Written([&](TWriter& w) { record.Save(w); });
}

// The record the plain bytes hold (their type code comes second).
std::unique_ptr<TMovement_Log_Object_Base> Loaded(const TBytes& bytes) {
  // A small integer takes a tag and a value byte, so the type code is at index 1. The code must be
  // a known one, since the factory answers null for others. The check for no bytes left shows that
  // Load takes exactly what Save wrote.
  auto record = Create_Movement_Log_Object(bytes.at(1));
  TMemoryStream stream;
  Stream_Test::Fill(stream, bytes);
  TReader reader(stream, 16);
  record->Load(reader);
  EXPECT_EQ(reader.Bytes_Left(), 0u);
  return record;
}

// A missing file gives an empty result, not an error, so tests that compare two files first assert
// that the bytes aren't empty.
TBytes File_Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return TBytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Replaces a file that is already there. The stream closes on return, so the bytes are on file
// when the next call reads them.
void Store(const fs::path& path, const TBytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Encoded values: a small integer, the location 100100, the real 1.5, the
// Booleans, a short text and integer zeros.
TBytes I(std::uint8_t n) {
  // Tag 2 is followed by one signed byte, so this holds for 0 to 127. Larger values need a wider
  // tag: 256 is 3, 0x00, 0x01, and 0xFF after tag 2 reads as negative.
  return {2, n};
}
// Tag 4 and four bytes, lowest first: 0x00018704 is 100100.
const TBytes Location_A = {4, 0x04, 0x87, 0x01, 0x00};
// Tag 5 and an 80-bit extended real, lowest byte first: the exponent 0x3FFF stands for 2 to the
// power 0, and the top mantissa byte 0xC0 is binary 1.1, which is 1.5.
const TBytes Real_1_5 = {5, 0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0x3F};

// A Boolean is its tag alone with no value byte, so nine false flags are nine bytes of 8.
const TBytes Yes = {9}, No = {8};
// The length is one byte, so the text may have at most 255 characters.
TBytes T(const std::string& text) {
  TBytes bytes = {6, std::uint8_t(text.size())};
  bytes.insert(bytes.end(), text.begin(), text.end());
  return bytes;
}

// Counts values, not bytes: Zeros(9) is 18 bytes long.
TBytes Zeros(std::size_t count) {
  TBytes zeros;
  for (std::size_t i = 0; i < count; ++i) zeros.insert(zeros.end(), {2, 0});
  return zeros;
}

TBytes Join(std::initializer_list<TBytes> parts) {
  TBytes all;
  for (const TBytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// A grid of 3 by 3 sectors, (-1, -1) to (1, 1), all in the system area; two
// systems, three players, a star, a warp point and a comet in system 1.
class Movement_Log_Test : public TSpace_Object_Test {
 protected:
  // The systems must exist before system 1 is named and explored, and the grid before objects are
  // put in sectors. Star, warp point and comet are added in this order, which the turn-start test
  // finds again as entries 4, 5 and 6.
  void SetUp() override {
    TSpace_Object_Test::SetUp();
    Use_Three_By_Three_Grid();
    System_List->Set_Count(2);
    System(1).Set_Name("Orra");
    System(1).Set_Explored_By_Player(1, true);
    Number_Of_Players = 3;
    Add(std::make_unique<TStar>(), [](TSpace_Object& o) { o.Set_Star_Values(Star_Type, "Orra"); });
    Add(std::make_unique<TWarp_Point>(),
        [](TSpace_Object& o) { o.Set_Warp_Point_Values(Warp_Type, 2, Sector_A); });
    Comet_Id =
        Add(std::make_unique<TComet>(), [](TSpace_Object& o) { o.Set_Comet_Type(Comet_Type); });
    Install_Host(std::make_unique<TTest_Host>(Reports));
    Movement_Log = std::make_unique<TMovement_Log>();
    // The process id and the test's name keep apart tests that run at the same time. Removing the
    // folder first clears what an interrupted run with the same name may have left.
    m_folder = fs::temp_directory_path() /
               ("ovx-movelog-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(m_folder);
    fs::create_directories(m_folder);
  }
  // The log goes before the base class takes down the galaxy. The cipher's state is global and
  // changed by saving and by the table run test, so it is reset here for the next test.
  void TearDown() override {
    fs::remove_all(m_folder);
    Movement_Log.reset();
    Install_Host(nullptr);
    Number_Of_Players = 0;
    Stream_Test::Reset_Scrambling();
    TSpace_Object_Test::TearDown();
  }

  // The setter runs after system and sector are set and may change them. The object passed in is
  // destroyed on return, so tests reach the list's object through the returned id.
  template <typename F>
  static std::int32_t Add(std::unique_ptr<TSpace_Object> object, F set) {
    object->System = 1;
    object->Sector = Sector_A;
    set(*object);
    return Space_Object_List->Add_Object(*object, true);
  }
  std::string Game_Path() const { return (m_folder / "First Landing.gam").string(); }
  // The log's file name is the saved game's with the extension replaced: "First Landing.gam" gives
  // "First Landing_log.mvl" in the same folder.
  fs::path Log_Path() const { return m_folder / "First Landing_log.mvl"; }
  // Reads the global at each call, so it stays right after a test has replaced the log.
  static TMovement_Log& Log() { return *Movement_Log; }
  // Indexes start at 1. The cast to a reference throws when the entry is of another type, so a
  // call whose result is dropped still checks the type.
  template <typename T>
  static T& Entry(std::int32_t index) {
    TMovement_Log_Object_Base* entry = nullptr;
    EXPECT_TRUE(Log().Get_Entry(index, entry));
    return dynamic_cast<T&>(*entry);
  }
  // Three turns of recorded movement, the last two kept.
  void Play_Three_Turns() {
    // Turns 1 and 2 are closed by End_Turn_Restart, and turn 3 stays open like a game saved in
    // mid-turn. Restarting for turn 3 drops turn 1, so the first entry is then the block of turn
    // 2.
    const TSpace_Object& comet = *Space_Object_List->Get_Object_By_ID(Comet_Id);
    Log().Start_New_Turn(1);
    for (std::int32_t turn = 1; turn <= 3; ++turn) {
      Log().Record_Time_Marker(turn);
      Log().Record_Sector_Move(Comet_Id, 1, Sector_A, 1, Sector_B, comet);
      Log().Record_Warp(Comet_Id, 1, Sector_B, 2, Sector_A, comet);
      Log().Record_Colonize(Comet_Id, 77, 2);
      Log().Record_Memory_Sight(77, 1, 2);
      Log().Record_Space_Combat(2, Sector_A);
      Log().Record_Stellar_Manipulation(3, Comet_Id, 0, 1, Sector_A, 2, Sector_B, 2, 1, 5, 6);
      Log().Record_Update_Object(comet);
      Log().Record_Delete_Planet_Owner(77);
      Log().Record_Disable_System_Reload();
      Log().Record_Enable_System_Reload();
      Log().Capture_System_Visibility(1);
      // The player explored is 2, then 3, then 1. Player 1 already had the system explored, so the
      // third turn sets a value that is there already.
      System(1).Set_Explored_By_Player(turn % 3 + 1, true);
      Log().Record_System_Visibility_Changes(1);
      if (turn < 3) Log().End_Turn_Restart(turn + 1);
    }
  }
  TBytes Save_With_Seed() {
    // Saving draws on the random generator. The same seed gives the same draw, so two saves of
    // equal records can be compared byte for byte.
    Set_Random_Seed(4711);
    EXPECT_TRUE(Log().Save_To_File(Game_Path()));
    return File_Bytes(Log_Path());
  }

  std::int32_t Comet_Id = 0;
  std::vector<std::string> Reports;
  fs::path m_folder;
};

// ---- Records ----

TEST_F(Movement_Log_Test, RecordsWriteTheirFieldsInFileOrder) {
  // Records made during play write their type code and then the phase marker: the move starts 5, 3
  // and goes on with object 40. Records of the turn-start block have no marker: the remembered
  // sight goes from its code 20 straight to planet 9.
  TMovement_Log_Object_Sector_Move move;
  move.Phase_Marker = 3;
  move.Object_Id = 40;
  move.System_Id = 2;
  move.From_Location = Sector_A;
  move.To_Location = 7;
  move.Movement_Left = 5;
  move.Supplies = 1.5f;
  TMovement_Log_Object_Update_Object update;
  update.Phase_Marker = 4;
  // The stealth level isn't set here and still appears as 1 in the bytes, so 1 is its default.
  update.Values = {.Object_Id = 12,
                   .Name = "Ix",
                   .System_Id = 1,
                   .Location = Sector_A,
                   .Owner = 2,
                   .Fleet_Id = 6,
                   .Kind_Values = {Space_Object_Kind::Comet}};
  TMovement_Log_Object_System_Vis_Change vis;
  vis.Phase_Marker = 1;
  vis.System_Id = 2;
  // The record holds three lists, each led by its count: explored changes, sight changes, range
  // flags. With one sight and one flag change the bytes after the system are 0, then 1 with its
  // entry, then 1 with its entry.
  vis.Add_Sight_Change(1, 3, true);
  vis.Add_Range_Flag_Change(2, false);
  TMovement_Log_Object_Starting_System_Visibility start;
  start.Setup("Orra", 1, 1, 0, 5, 6);
  // One player; the grid's first sector (index 0) is not stored, and the
  // entry past the grid's last sector (index 9) is always 0.
  TMovement_Log_Object_Starting_System_Visibility seen;
  seen.Setup("Orra", 1, 1, 1, 5, 6);
  // The 7 put at index 0 must not turn up in the expected bytes. The nine covers written are those
  // of indexes 1 to 9: the 4 first, six zeros, the 5 of index 8 and the closing 0.
  for (auto* table : {&seen.Tables.Cover, &seen.Tables.Sector_Flags}) (*table)[0] = 7;
  seen.Tables.Cover[1] = 4;
  seen.Tables.Cover[8] = 5;
  seen.Tables.Detection[1][0] = seen.Tables.Observed[1][0] = 1;
  seen.Tables.Detection[1][1] = 3;
  seen.Tables.Observed[1][1] = 1;
  TMovement_Log_Object_Stellar_Manipulation manipulation;
  manipulation.Kind = 2;
  manipulation.Option = 3;
  TMovement_Log_Object_Starting_Memory_Sight sight;
  sight.Planet_Id = 9;
  sight.Player = 2;
  sight.Owner = 3;
  // The same class serves under another type code. After the name it writes eight integers before
  // its flag, where the update above writes nine.
  TMovement_Log_Object_Starting_Object added(C::Added_Object);

  const struct {
    TMovement_Log_Object_Base* record;
    TBytes bytes;
  } cases[] = {
      {&move, Join({I(5), I(3), I(40), I(2), Location_A, I(7), I(5), Real_1_5})},
      // Owner 2, design empire, the reserved integer, design, size, stellar
      // type and tonnage 0, not a base, no units, stealth 1, fleet 6, a comet.
      {&update, Join({I(16), I(4), I(12), T("Ix"), I(1), Location_A, I(2), Zeros(6), No, I(0), I(1),
                      I(6), I(6)})},
      {&vis, Join({I(8), I(1), I(2), I(0), I(1), I(1), I(3), Yes, I(1), I(2), No})},
      // No players: the header, the warp list, the covers, the sector flags
      // and the background flag.
      {&start,
       Join({I(3), T("Orra"), I(1), I(1), I(0), I(5), I(6), I(0), Zeros(9), TBytes(9, 8), No})},
      {&seen, Join({I(3), T("Orra"), I(1), I(1), I(1), I(5), I(6), I(0), No,
                    Join({I(4), Zeros(6), I(5), Zeros(1)}), Join({I(3), Yes}),
                    Join({Zeros(1), No, Zeros(1), No, Zeros(1), No, Zeros(1), No, Zeros(1), No,
                          Zeros(1), No, Zeros(1), No, Zeros(1), No}),
                    TBytes(9, 8), No, No, No})},
      // An option byte other than 0 is stored as true.
      {&manipulation, Join({I(17), I(0), I(2), Zeros(7), Yes, Zeros(2)})},
      {&sight, Join({I(20), I(9), I(2), I(3)})},
      {&added, Join({I(15), I(0), T(""), Zeros(8), No, I(0), I(1), Zeros(2)})},
  };
  // Saving the loaded record again shows that Load puts each value back where Save takes it from.
  // The byte table alone would prove just the writing.
  for (const auto& c : cases) {
    const TBytes bytes = Saved(*c.record);
    EXPECT_EQ(bytes, c.bytes) << int(c.record->Type_Code);
    const auto again = Loaded(bytes);
    EXPECT_EQ(again->Type_Code, c.record->Type_Code);
    EXPECT_EQ(Saved(*again), bytes) << int(c.record->Type_Code);
  }
  // The file has room for a Boolean only, so the option 3 comes back as 1. The first save and the
  // second still agree, and the loop can't show this loss.
  EXPECT_EQ(
      dynamic_cast<TMovement_Log_Object_Stellar_Manipulation&>(*Loaded(Saved(manipulation))).Option,
      1);
}

TEST_F(Movement_Log_Test, EveryCodeMakesItsRecordAndNoOtherCodeDoes) {
  // The counter is an int because a byte could never exceed 255 and the loop would not end. A
  // default record of each known code must also survive saving and loading.
  for (int code = 0; code <= 255; ++code) {
    auto record = Create_Movement_Log_Object(std::uint8_t(code));
    ASSERT_EQ(record != nullptr, code >= 1 && code <= C::Last) << code;
    if (!record) continue;
    EXPECT_EQ(record->Type_Code, code);
    EXPECT_EQ(Saved(*Loaded(Saved(*record))), Saved(*record)) << code;
  }
}

TEST_F(Movement_Log_Test, ObjectRecordsFromOldFilesHaveNoFleet) {
  TMovement_Log_Object_Starting_Object record;
  // Fill takes the values of the live comet. Fields that mean nothing for a comet, such as stellar
  // type and design, must come out as 0.
  record.Values.Fill(*Space_Object_List->Get_Object_By_ID(Comet_Id));
  record.Values.Fleet_Id = 6;
  EXPECT_EQ(record.Values.Kind_Values, TMovement_Kind_Values{Space_Object_Kind::Comet});
  EXPECT_EQ(record.Values.Stellar_Type, 0);
  EXPECT_EQ(record.Values.Design_Id, 0);
  TBytes bytes = Saved(record);
  // Fleet and kind are the last two integers, two bytes each. The assertion makes sure that the
  // erase below cuts the fleet and nothing else.
  ASSERT_EQ(TBytes(bytes.end() - 4, bytes.end()), Join({I(6), I(6)}));  // fleet, kind
  bytes.erase(bytes.end() - 4, bytes.end() - 2);
  // The version must be set before loading, since it decides whether Load expects the fleet. If
  // Load read it anyway, the kind would be taken for the fleet and the bytes would run out.
  Loaded_File_Version = "0.79";
  const auto old = Loaded(bytes);
  EXPECT_EQ(dynamic_cast<TMovement_Log_Object_Starting_Object&>(*old).Values.Fleet_Id, 0);
  EXPECT_EQ(dynamic_cast<TMovement_Log_Object_Starting_Object&>(*old).Values.Kind_Values.Kind,
            Space_Object_Kind::Comet);
}

// Runs of table values go to the file as the same values one at a time
// would: plain and scrambled, from any cipher position (also across the
// position's wrap), over more values than one block of the writer holds.
TEST_F(Movement_Log_Test, TableRunsWriteAndReadAsSingleValuesDo) {
  constexpr std::size_t count = 1300;
  std::vector<std::uint8_t> bytes(count), flags(count);
  for (std::size_t i = 0; i < count; ++i) {
    // 37 is odd, so 256 steps in a row pass through all byte values, including those above 127
    // that don't fit a signed byte and need a wider encoding.
    bytes[i] = std::uint8_t(i * 37 % 256);
    // Flags are 2 at multiples of 7, 1 at other multiples of 3 and 0 elsewhere. The 2 shows that
    // any nonzero flag is stored as true; it reads back as 1.
    flags[i] = std::uint8_t(i % 7 == 0 ? 2 : i % 3 == 0);
  }
  enum class Run { Bytes, Flags, Pairs };
  const struct {
    bool on;
    std::int32_t selector, position;
  } states[] = {{false, 0, 0}, {true, 1, 0}, {true, 7, 4}, {true, 10, -3}};
  for (const auto& state : states) {
    for (const Run run : {Run::Bytes, Run::Flags, Run::Pairs}) {
      // Writing and reading both move the cipher position, so it is put back before each of the
      // three passes. Otherwise the bytes would differ for that reason alone.
      const auto start = [&] {
        Scrambling_On = state.on;
        Cipher_Selector = state.selector;
        Cipher_Position = state.position;
      };
      start();
      // The reference bytes, written value by value. For pairs both conditions hold, so each byte
      // is followed at once by its flag.
      const TBytes single = Stream_Test::Written([&](TWriter& w) {
        for (std::size_t i = 0; i < count; ++i) {
          if (run != Run::Flags) Stream_Write_Byte(w, bytes[i]);
          if (run != Run::Bytes) Stream_Write_Boolean(w, flags[i] != 0);
        }
      });
      // The run writer and the run reader must leave the cipher here too, or whatever follows the
      // run in a log would be unreadable.
      const std::int32_t end = Cipher_Position;
      start();
      const TBytes runs = Stream_Test::Written([&](TWriter& w) {
        TMovement_Record_Writer fields(w);
        if (run == Run::Bytes) fields.Bytes(bytes.data(), count);
        if (run == Run::Flags) fields.Flags(flags.data(), count);
        if (run == Run::Pairs) fields.Byte_Flag_Pairs(bytes.data(), flags.data(), count);
      });
      EXPECT_EQ(runs, single) << state.selector << " " << int(run);
      EXPECT_EQ(Cipher_Position, end);

      start();
      TMemoryStream stream;
      // A value after the run stays for the next read.
      Stream_Test::Fill(stream, Join({runs, I(77)}));
      // The small buffer makes the 1300 values cross its end many times, so the run reader can't
      // count on finding a whole run in it.
      TReader reader(stream, 16);
      TMovement_Record_Reader fields(reader);
      std::vector<std::uint8_t> read_bytes(count), read_flags(count);
      if (run == Run::Bytes) fields.Bytes(read_bytes.data(), count);
      if (run == Run::Flags) fields.Flags(read_flags.data(), count);
      if (run == Run::Pairs) fields.Byte_Flag_Pairs(read_bytes.data(), read_flags.data(), count);
      EXPECT_EQ(Cipher_Position, end);
      // The 77 is plain even when the run before it is scrambled. It reads back correctly only if
      // the run reader consumed its own bytes and not one more.
      EXPECT_EQ(reader.Read_Integer(), 77);
      EXPECT_EQ(reader.Bytes_Left(), 0u);
      for (std::size_t i = 0; i < count; ++i) {
        if (run != Run::Flags) {
          ASSERT_EQ(read_bytes[i], bytes[i]) << i;
        }
        if (run != Run::Bytes) {
          ASSERT_EQ(read_flags[i], flags[i] != 0 ? 1 : 0) << i;
        }
      }
    }
  }
}

// A damaged run raises the value stream's errors: a plain value above a
// byte, a value that is no integer, a run cut short.
TEST_F(Movement_Log_Test, DamagedTableRunsAreStreamErrors) {
  // Two pairs are expected in each case. The second value is 256 in the first, a Boolean tag in
  // the second, and in the third a 5 whose flag is absent.
  const TBytes above = Join({I(4), No, TBytes{3, 0x00, 0x01}, No});
  const TBytes no_integer = Join({I(4), No, Yes, No});
  const TBytes short_run = Join({I(4), No, I(5)});
  const auto pairs = [](const TBytes& bytes) {
    TMemoryStream stream;
    Stream_Test::Fill(stream, bytes);
    TReader reader(stream, 16);
    TMovement_Record_Reader fields(reader);
    std::uint8_t values[2] = {}, flags[2] = {};
    fields.Byte_Flag_Pairs(values, flags, 2);
  };
  // A value that is an integer but too large gives a range error. A wrong tag and an early end
  // both give a read error.
  EXPECT_THROW(pairs(above), EStream_Range_Error);
  EXPECT_THROW(pairs(no_integer), EStream_Read_Error);
  EXPECT_THROW(pairs(short_run), EStream_Read_Error);
}

// Sight tables keep what fits of their rows and columns when sized anew,
// and copy what fits of another table.
TEST(Movement_Sight_Rows, SizingAndCopyingKeepWhatFits) {
  // The cells start as 1, 2, 3 in row 0 and 11, 12, 13 in row 1, so a value's number tells where
  // it came from.
  TSight_Rows rows;
  rows.Size(2, 3);
  for (std::size_t r = 0; r < 2; ++r)
    for (std::size_t c = 0; c < 3; ++c) rows[r][c] = std::uint8_t(10 * r + c + 1);
  // Reads the given width from each row without checking it, so the width must be the one last
  // passed to Size.
  const auto cells = [](const TSight_Rows& t, std::size_t width) {
    std::vector<std::uint8_t> all;
    for (std::size_t r = 0; r < t.Rows(); ++r) all.insert(all.end(), t[r], t[r] + width);
    return all;
  };
  // When the column count changes, values must stay in their row and column and not just follow
  // one another in memory. Cutting to two columns loses 3 and 13, and widening to four later
  // brings zeros, not the old 3.
  rows.Size(3, 3);
  EXPECT_EQ(cells(rows, 3), (std::vector<std::uint8_t>{1, 2, 3, 11, 12, 13, 0, 0, 0}));
  rows.Size(3, 2);
  EXPECT_EQ(cells(rows, 2), (std::vector<std::uint8_t>{1, 2, 11, 12, 0, 0}));
  rows.Size(1, 4);
  EXPECT_EQ(cells(rows, 4), (std::vector<std::uint8_t>{1, 2, 0, 0}));
  TSight_Rows wide;
  wide.Size(2, 5);
  // Copying leaves the target's size alone: the 1 by 4 table fills the start of row 0 and the rest
  // stays 0. An empty target therefore takes nothing.
  wide.Copy_Fitting(rows);
  EXPECT_EQ(cells(wide, 5), (std::vector<std::uint8_t>{1, 2, 0, 0, 0, 0, 0, 0, 0, 0}));
  TSight_Rows empty;
  EXPECT_TRUE(empty.empty());
  empty.Copy_Fitting(wide);
  EXPECT_TRUE(empty.empty());
}

TEST_F(Movement_Log_Test, CountsBeyondTheBytesLeftAreReadErrors) {
  // The counts are 2147483647, 1073741824, -1 and twice 65535, with no bytes behind them to match.
  // They must end in the stream's read error; an attempt to allocate that much first would throw
  // something else and fail the test.
  const TBytes cases[] = {
      Join({I(8), I(0), I(1), {4, 0xFF, 0xFF, 0xFF, 0x7F}}),  // explored changes
      Join({I(9), I(0), I(1), I(0), {4, 0, 0, 0, 0x40}}),     // observed changes
      Join({I(10), I(0), I(1), {2, 0xFF}}),                   // negative count
      Join({I(3), {6, 0}, I(0), I(1), {4, 0xFF, 0xFF, 0, 0}, I(0), I(0), I(0)}),  // players
      Join({I(3), {6, 0}, I(0), I(1), I(0), I(0), I(0), {4, 0xFF, 0xFF, 0, 0}}),  // warp list
      Join({I(14)}),                                                              // cut short
  };
  for (const TBytes& bytes : cases) {
    auto record = Create_Movement_Log_Object(bytes[1]);
    TMemoryStream stream;
    Stream_Test::Fill(stream, bytes);
    TReader reader(stream, 16);
    EXPECT_THROW(record->Load(reader), EStream_Read_Error) << int(bytes[1]);
  }
}

// ---- The log ----

TEST_F(Movement_Log_Test, CapacityGrowsByAThousandPastTheCount) {
  // The first record finds capacity 0 and sets it to 1 + 1000. It then holds until record 1002,
  // which doesn't fit 1001 and sets 2002. Freeing the entries brings the capacity back to 0, as
  // the first row shows.
  const struct {
    std::int32_t records, capacity;
  } cases[] = {{0, 0}, {1, 1001}, {1001, 1001}, {1002, 2002}};
  for (const auto& c : cases) {
    Log().Free_Entries();
    for (std::int32_t i = 0; i < c.records; ++i) Log().Record_Delete_Object(i);
    EXPECT_EQ(Log().Get_Count(), c.records);
    EXPECT_EQ(Log().Get_Capacity(), c.capacity) << c.records;
  }
}

TEST_F(Movement_Log_Test, DroppingOldTurnsKeepsThePreviousTurnsBlock) {
  // What is older than the given turn less one goes. Turn 12 keeps from 11 on; turn 11 needs 10 as
  // well, and for 10 and 9 there is nothing older to drop.
  const struct {
    std::int32_t turn;
    std::int32_t first_kept_turn;
  } cases[] = {{12, 11}, {11, 10}, {10, 10}, {9, 10}};
  for (const auto& c : cases) {
    Log().Free_Entries();
    Log().Start_New_Turn(10);
    const std::int32_t block = Log().Get_Count();
    Log().Record_Time_Marker(1);
    Log().Start_New_Turn(11);
    Log().Record_Time_Marker(2);
    const std::int32_t all = Log().Get_Count();
    Log().Drop_Old_Turns(c.turn);
    // The dropped part is the whole block of turn 10 and the time marker after it. With two
    // systems and three objects a block has 7 entries, so 8 of 16 go.
    const std::int32_t dropped = c.first_kept_turn == 11 ? block + 1 : 0;
    EXPECT_EQ(Log().Get_Count(), all - dropped) << c.turn;
    EXPECT_EQ(Entry<TMovement_Log_Object_New_Turn>(1).Turn_Number, c.first_kept_turn);
    EXPECT_EQ(Entry<TMovement_Log_Object_Time_Marker>(Log().Get_Count()).Phase_Marker, 2);
    // The capacity is fitted to the count on each call, also when nothing was dropped: 16 entries
    // give 1016, not the 1001 left by the first record.
    EXPECT_EQ(Log().Get_Capacity(), Log().Get_Count() + 1000);
  }
  Log().Free_Entries();
  Log().Record_Time_Marker(1);
  Log().Drop_Old_Turns(5);
  EXPECT_EQ(Log().Get_Count(), 1) << "no block: everything stays";
}

TEST_F(Movement_Log_Test, TheTurnStartBlockDescribesSystemsAndObjects) {
  // The block is the turn's header, one entry for each system, one for each object and a closing
  // entry: 1 + 2 + 3 + 1 = 7.
  Log().Start_New_Turn(4);
  const auto& turn = Entry<TMovement_Log_Object_New_Turn>(1);
  EXPECT_EQ(turn.Turn_Number, 4);
  EXPECT_EQ(turn.Player_Count, 3);
  EXPECT_EQ(turn.System_Count, 2);
  const auto& orra = Entry<TMovement_Log_Object_Starting_System_Visibility>(2);
  EXPECT_EQ(orra.System_Name, "Orra");
  // Players are indexed by their number, so slot 0 is unused and the table has one entry more than
  // there are players.
  EXPECT_EQ(orra.Tables.Explored, (std::vector<std::uint8_t>{0, 1, 0, 0}));
  EXPECT_EQ(orra.Tables.Cover.size(), 9u);
  // The result isn't needed: the cast in Entry checks that the second system's record stands here.
  Entry<TMovement_Log_Object_Starting_System_Visibility>(3);
  EXPECT_EQ(Entry<TMovement_Log_Object_Starting_Object>(4).Values.Name, "Orra");
  EXPECT_EQ(Entry<TMovement_Log_Object_Starting_Object>(5).Values.Kind_Values.Warp_Destination, 2);
  EXPECT_EQ(Entry<TMovement_Log_Object_Starting_Object>(6).Values.Object_Id, Comet_Id);
  Entry<TMovement_Log_Object_New_Turn_Complete>(7);
  EXPECT_EQ(Log().Get_Count(), 7);
}

// The log keeps the sector grid between records: a turn-start block made
// after the system area changed follows the new area.
TEST_F(Movement_Log_Test, TheTurnStartBlockFollowsAChangedSystemArea) {
  System_List->Set_Count(3);
  System(3).Set_Explored_By_Player(2, true);
  System(3).Mark_All_Sectors_Observed(2);
  System(3).Update_Contents(false);
  // Lists the grid indexes that player 2 has observed in a system's record. Entry 4 is system 3,
  // after the turn header and systems 1 and 2.
  const auto observed = [&](std::int32_t index) {
    const auto& record = Entry<TMovement_Log_Object_Starting_System_Visibility>(index);
    std::vector<std::int32_t> sectors;
    for (std::size_t s = 0; s < record.Tables.Cover.size(); ++s)
      if (record.Tables.Observed[2][s] != 0) sectors.push_back(std::int32_t(s));
    return sectors;
  };
  Log().Start_New_Turn(1);
  const std::int32_t centre =
      Game_Settings->Get_Location_Index(TGame_Settings::Make_Location(0, 0));
  EXPECT_GT(observed(4).size(), 1u);
  // The same log object is used again, so a grid kept from turn 1 would still list the outer
  // sectors. With the smaller radius just the centre belongs to the area, although the system
  // itself has all sectors observed.
  Game_Settings->System_Radius = 5;
  Game_Settings->Build_System_Area();
  // Empties the log so that entry 4 is again system 3, and now of the new block.
  Log().Free_Entries();
  Log().Start_New_Turn(2);
  EXPECT_EQ(observed(4), std::vector<std::int32_t>{centre});
}

TEST_F(Movement_Log_Test, RecordsCarryThePhaseMarkerAlsoSetWhileDisabled) {
  // While disabled, the marker makes no entry but its phase is remembered. Otherwise the first
  // record after Enable would carry an outdated phase.
  Log().Disable();
  Log().Record_Time_Marker(4);
  Log().Record_Delete_Object(8);
  EXPECT_EQ(Log().Get_Count(), 0);
  // Saving a disabled log counts as success and writes no file.
  EXPECT_TRUE(Log().Save_To_File(Game_Path()));
  EXPECT_FALSE(fs::exists(Log_Path()));
  Log().Enable();
  Log().Record_Delete_Object(8);
  EXPECT_EQ(Entry<TMovement_Log_Object_Delete_Sobj>(1).Phase_Marker, 4);
}

TEST_F(Movement_Log_Test, ASectorMoveAfterAWarpHoldsTheArrivalSystem) {
  const TSpace_Object& comet = *Space_Object_List->Get_Object_By_ID(Comet_Id);
  // The second system given is the one the object arrives in. It is stored when it is set, here 2;
  // a 0 means no warp came before, and the system it started from, 1, is stored.
  Log().Record_Sector_Move(Comet_Id, 1, Sector_A, 2, Sector_B, comet);
  Log().Record_Sector_Move(Comet_Id, 1, Sector_A, 0, Sector_B, comet);
  EXPECT_EQ(Entry<TMovement_Log_Object_Sector_Move>(1).System_Id, 2);
  EXPECT_EQ(Entry<TMovement_Log_Object_Sector_Move>(2).System_Id, 1);
}

TEST_F(Movement_Log_Test, OnlyChangedVisibilityIsRecorded) {
  // A capture serves for one comparison. The first Record call uses it up, and the second has
  // nothing to compare with and adds no entry.
  Log().Capture_System_Visibility(1);
  Log().Record_System_Visibility_Changes(1);
  EXPECT_EQ(Log().Get_Count(), 0) << "nothing changed";
  Log().Record_System_Visibility_Changes(1);
  EXPECT_EQ(Log().Get_Count(), 0) << "nothing captured";
  Log().Record_Time_Marker(6);
  Log().Capture_System_Visibility(1);
  // One flag has changed since the capture, so one entry follows the marker. It takes the marker's
  // phase 6 and leaves its other lists empty.
  System(1).Set_Explored_By_Player(3, true);
  Log().Record_System_Visibility_Changes(1);
  ASSERT_EQ(Log().Get_Count(), 2);
  const auto& change = Entry<TMovement_Log_Object_System_Vis_Change>(2);
  EXPECT_EQ(change.Phase_Marker, 6);
  EXPECT_EQ(change.System_Id, 1);
  ASSERT_EQ(change.Explored_Changes.size(), 1u);
  EXPECT_EQ(change.Explored_Changes[0].Player, 3);
  EXPECT_TRUE(change.Explored_Changes[0].Value);
  EXPECT_TRUE(change.Sight_Changes.empty());
  // A capture of a system that does not exist leaves none to compare with.
  Log().Capture_System_Visibility(1);
  Log().Capture_System_Visibility(99);
  System(1).Set_Explored_By_Player(2, true);
  Log().Record_System_Visibility_Changes(1);
  EXPECT_EQ(Log().Get_Count(), 2);
}

// Of the players that had explored the system, only those whose sectors
// changed get sector changes, sector by sector in grid order.
TEST_F(Movement_Log_Test, SectorChangesNameThePlayerWhoseSectorsChanged) {
  // System 3 holds no objects, so detection can't change. Player 2 has explored it too and serves
  // as the control: none of the changes may name that player.
  System_List->Set_Count(3);
  System(3).Set_Explored_By_Player(2, true);
  System(3).Set_Explored_By_Player(3, true);
  System(3).Update_Contents(false);
  const std::int32_t count = Log().Get_Count();
  Log().Capture_System_Visibility(3);
  System(3).Mark_All_Sectors_Observed(3);
  Log().Record_System_Visibility_Changes(3);
  ASSERT_EQ(Log().Get_Count(), count + 1);
  const auto& change = Entry<TMovement_Log_Object_Sector_Vis_Change>(count + 1);
  EXPECT_EQ(change.System_Id, 3);
  EXPECT_TRUE(change.Detection_Changes.empty());
  ASSERT_FALSE(change.Observed_Changes.empty());
  // Starting at 0 means that the first change must already have an index above 0, and each later
  // one a higher index than the last.
  std::int32_t previous = 0;
  for (const auto& observed : change.Observed_Changes) {
    EXPECT_EQ(observed.Player, 3);
    EXPECT_TRUE(observed.Observed);
    const std::int32_t index = Game_Settings->Get_Location_Index(observed.Location);
    EXPECT_GT(index, previous) << "grid order";
    previous = index;
  }
}

namespace {

// A ship of the owner in system 1 whose sensors are given.
class TSensor_Ship : public TShip {
 public:
  // The base class's public fields place the ship; a test moves it by setting Sector and updating
  // the system again.
  TSensor_Ship(std::uint16_t owner, std::uint8_t level, std::uint16_t range)
      : m_level(level), m_range(range) {
    Owner = owner;
    System = 1;
    Sector = Sector_A;
  }
  // Level and range belong to this class alone, so they have to be passed on through the
  // constructor for a new instance to see as far as this one.
  std::unique_ptr<TSpace_Object> New_Instance() const override {
    return std::make_unique<TSensor_Ship>(Owner, m_level, m_range);
  }
  std::uint8_t Get_Sensor_Level() const override { return m_level; }
  std::uint16_t Get_Sensor_Range() const override { return m_range; }

 private:
  std::uint8_t m_level;
  std::uint16_t m_range;
};

using TSector_Changes = TMovement_Log_Object_Sector_Vis_Change;

// What every player 1..3 sees of every sector of system 1, in grid order.
struct TGrid_Sight {
  // One sector as one player sees it. Observed and In_Radius are filled by the detection query
  // through its reference parameters.
  std::int32_t Location = 0;
  int Player = 0;
  std::uint8_t Level = 0;
  bool Observed = false, In_Radius = false;
};
// Sectors run inside players, so entry n is the same player and sector in two snapshots as long as
// the grid is unchanged. Full_Comparison relies on that, and its changes come out in the order in
// which the log records them.
std::vector<TGrid_Sight> Grid_Sight() {
  std::vector<TGrid_Sight> sight;
  for (int p = 1; p <= 3; ++p)
    for (std::int32_t s = 0; s < Settings_Sector_Count(); ++s) {
      TGrid_Sight& seen = sight.emplace_back();
      seen.Location = Game_Settings->Get_Index_Location(s);
      seen.Player = p;
      seen.Level = System_List->Get_System(1)->Get_Sector_Detection_Level(
          seen.Location, p, seen.Observed, seen.In_Radius);
    }
  return sight;
}

// The changes a comparison of every sector for every player finds.
void Full_Comparison(const std::vector<TGrid_Sight>& before, const std::vector<TGrid_Sight>& after,
                     TSector_Changes& changes) {
  // Level and observed state are compared separately, so a sector can yield a change of both
  // kinds. A difference in In_Radius alone yields none; the flag just goes along with a new level.
  for (std::size_t n = 0; n < after.size(); ++n) {
    const auto player = std::uint16_t(after[n].Player);
    if (after[n].Level != before[n].Level)
      changes.Add_Detection_Change(player, after[n].Location, after[n].Level, after[n].In_Radius);
    if (after[n].Observed != before[n].Observed)
      changes.Add_Observed_Change(player, after[n].Location, after[n].Observed);
  }
}

}  // namespace

// The log compares only the sectors whose sight changed for some player;
// what it records is what a comparison of every sector for every player
// finds, for each kind of change between capture and record.
TEST_F(Movement_Log_Test, SectorChangesAreThoseOfAFullComparison) {
  // Sector changes are made just for players who have explored the system. Player 1 has done so
  // since SetUp, so all three now count.
  for (int p = 2; p <= 3; ++p) System(1).Set_Explored_By_Player(p, true);
  TSensor_Ship ship(2, 2, 1);
  TSensor_Ship other(3, 1, 0);
  // Hands the system its objects directly. The two ships are local variables and never enter the
  // global object list.
  const auto update = [&](std::vector<TSpace_Object*> objects) {
    System(1).Update_Contents_With(objects, false);
  };
  // Brings the contents to a known start, so that the first case, which changes nothing, really
  // finds no difference.
  update({});
  struct TCase {
    const char* Name;
    std::function<void()> Change;
  };
  // The cases build on one another: each starts from the sight the one before left, so their order
  // is part of the test. The ship must have arrived before it can move.
  const std::vector<TCase> cases = {
      {"nothing", [] {}},
      {"a sensor arrives", [&] { update({&ship}); }},
      {"it moves",
       [&] {
         ship.Sector = TGame_Settings::Make_Location(1, 1);
         update({&ship});
       }},
      {"a second owner arrives",
       [&] {
         update({&ship, &other});
       }},
      {"the same objects again",
       [&] {
         // The contents are built again from the same ships. Rebuilding alone must not count as a
         // change.
         update({&ship, &other});
       }},
      {"sectors observed", [] { System_List->Get_System(1)->Mark_All_Sectors_Observed(3); }},
      {"both leave", [&] { update({}); }},
  };
  // Summed over the cases because two empty lists are also equal. Without the checks at the end
  // the test could pass without a single change.
  std::size_t detection_changes = 0, observed_changes = 0;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::int32_t count = Log().Get_Count();
    // Taken right before the capture, with nothing in between, so both describe the same state.
    const std::vector<TGrid_Sight> before = Grid_Sight();
    Log().Capture_System_Visibility(1);
    c.Change();
    Log().Record_System_Visibility_Changes(1);
    TSector_Changes expected;
    Full_Comparison(before, Grid_Sight(), expected);
    const TSector_Changes none;
    // Stands for the case in which the log made no sector record. Its empty lists then have to
    // match an empty expectation.
    const TSector_Changes* found = &none;
    // Looks through the new entries by type, since a case could also add a record of another kind.
    for (std::int32_t n = count + 1; n <= Log().Get_Count(); ++n) {
      TMovement_Log_Object_Base* entry = nullptr;
      ASSERT_TRUE(Log().Get_Entry(n, entry));
      if (const auto* changes = dynamic_cast<TSector_Changes*>(entry)) found = changes;
    }
    const TSector_Changes& recorded = *found;
    // The sizes are asserted, not just expected, because the loop below indexes both lists by the
    // same number.
    ASSERT_EQ(recorded.Detection_Changes.size(), expected.Detection_Changes.size());
    for (std::size_t n = 0; n < expected.Detection_Changes.size(); ++n) {
      const auto &got = recorded.Detection_Changes[n], &want = expected.Detection_Changes[n];
      EXPECT_EQ(got.Player, want.Player);
      EXPECT_EQ(got.Location, want.Location);
      EXPECT_EQ(got.Level, want.Level);
      EXPECT_EQ(got.Sector_Flag, want.Sector_Flag);
    }
    detection_changes += expected.Detection_Changes.size();
    observed_changes += expected.Observed_Changes.size();
    ASSERT_EQ(recorded.Observed_Changes.size(), expected.Observed_Changes.size());
    for (std::size_t n = 0; n < expected.Observed_Changes.size(); ++n) {
      const auto &got = recorded.Observed_Changes[n], &want = expected.Observed_Changes[n];
      EXPECT_EQ(got.Player, want.Player);
      EXPECT_EQ(got.Location, want.Location);
      EXPECT_EQ(got.Observed, want.Observed);
    }
  }
  EXPECT_GT(detection_changes, 0u) << "the cases change levels";
  EXPECT_GT(observed_changes, 0u) << "and observed sectors";
}

// A turn-start record holds, for each player who explored the system, what
// the player sees of each sector of the system area it can see or has
// observed, and each sector's cover: what asking sector by sector and player
// by player answers. A player who has not explored the system has no sight
// in the record, whatever its objects see.
TEST_F(Movement_Log_Test, TheTurnStartSightIsWhatEachPlayerSeesOfEachSector) {
  // Players 1 and 2 have explored the system, player 3 has not, although a ship of player 3 with
  // level 3 stands there. Player 1 has no ship but has observed sectors, which covers a level of 0
  // together with an observed flag.
  System(1).Set_Explored_By_Player(2, true);
  TSensor_Ship ship(2, 2, 1);
  TSensor_Ship unexplored(3, 3, 1);
  ship.Sector = TGame_Settings::Make_Location(1, 1);
  System(1).Mark_All_Sectors_Observed(1);
  System(1).Update_Contents_With({&ship, &unexplored}, false);
  Log().Start_New_Turn(1);
  const auto& record = Entry<TMovement_Log_Object_Starting_System_Visibility>(2);
  TMovement_Sight_Tables expected;
  expected.Size(3, Settings_Sector_Count());
  for (const TGrid_Sight& seen : Grid_Sight()) {
    const std::int32_t s = Game_Settings->Get_Location_Index(seen.Location);
    // A sector needs both a place in the system area and a location above 0 to have sight in the
    // record.
    const bool in_area = Game_Settings->Is_Index_In_System_Area(s) && seen.Location > 0;
    // The cover doesn't depend on the player, so it is set before the conditions below can skip
    // the sector.
    expected.Cover[std::size_t(s)] = System(1).Get_Concealment_In_Sector(seen.Location);
    if (!System(1).Is_Explored_By_Player(seen.Player) || !in_area) continue;
    // A sector neither detected nor observed is skipped as a whole, so it must not touch the
    // sector's flag either.
    if (seen.Level == 0 && !seen.Observed) continue;
    expected.Detection[std::size_t(seen.Player)][std::size_t(s)] = seen.Level;
    expected.Observed[std::size_t(seen.Player)][std::size_t(s)] = seen.Observed;
    // There is one flag per sector for all players, so the last player who sees the sector decides
    // it. Grid_Sight goes through the players in ascending order, and the result depends on that.
    expected.Sector_Flags[std::size_t(s)] = seen.In_Radius;
  }
  std::size_t seen_sectors = 0;
  for (int p = 1; p <= 3; ++p) {
    SCOPED_TRACE(p);
    for (std::int32_t s = 0; s < Settings_Sector_Count(); ++s) {
      EXPECT_EQ(record.Tables.Detection[std::size_t(p)][s], expected.Detection[std::size_t(p)][s]);
      EXPECT_EQ(record.Tables.Observed[std::size_t(p)][s], expected.Observed[std::size_t(p)][s]);
      seen_sectors += expected.Detection[std::size_t(p)][s] > 0 ? 1 : 0;
    }
  }
  EXPECT_EQ(record.Tables.Sector_Flags, expected.Sector_Flags);
  EXPECT_EQ(record.Tables.Cover, expected.Cover);
  EXPECT_GT(seen_sectors, 0u) << "the ship of player 2 sees sectors";
}

// ---- The file ----

TEST_F(Movement_Log_Test, AThreeTurnLogSavesLoadsAndSavesTheSameBytes) {
  Play_Three_Turns();
  // Turn 1 was dropped when turn 3 began, so the file holds two turns.
  EXPECT_EQ(Entry<TMovement_Log_Object_New_Turn>(1).Turn_Number, 2);
  const std::int32_t count = Log().Get_Count();
  const TBytes first = Save_With_Seed();
  ASSERT_FALSE(first.empty());
  Movement_Log = std::make_unique<TMovement_Log>();
  // This entry has to be gone after loading: the count below is that of the saved log, without one
  // more.
  Log().Record_Time_Marker(9);
  ASSERT_TRUE(Log().Load_From_File(Game_Path(), 3));
  EXPECT_EQ(Log().Get_Count(), count);
  // Loading leaves no spare capacity. The next record therefore grows the log at once, to its new
  // count plus 1000.
  EXPECT_EQ(Log().Get_Capacity(), 0);
  EXPECT_EQ(Save_With_Seed(), first);
  EXPECT_TRUE(Reports.empty());
  Log().Record_Time_Marker(1);
  EXPECT_EQ(Log().Get_Capacity(), count + 1 + 1000);
}

TEST_F(Movement_Log_Test, TheSavedGamesSideFilesWriteAndReadTheLogBesideIt) {
  // Without turns taken in order no marker is added on loading, so the count and the bytes of the
  // second save stay the same.
  Game_Options->f_turn_based = false;
  Play_Three_Turns();
  const std::int32_t count = Log().Get_Count();
  Set_Random_Seed(4711);
  Save_Side_Files(Game_Path());
  const TBytes first = File_Bytes(Log_Path());
  ASSERT_FALSE(first.empty());
  Movement_Log = std::make_unique<TMovement_Log>();
  Load_Side_Files(Game_Path(), "2.00");
  EXPECT_EQ(Log().Get_Count(), count);
  Set_Random_Seed(4711);
  Save_Side_Files(Game_Path());
  EXPECT_EQ(File_Bytes(Log_Path()), first);
  EXPECT_TRUE(Reports.empty());
}

// Records after the load of a game whose players take turns belong to the
// current player; a log that ends with that player's marker already gets
// no second one and saves again as it was.
TEST_F(Movement_Log_Test, ALoadInATurnBasedGameMarksTheCurrentPlayerOnce) {
  // The log ends in phase 3, not in player 2's, so the first load adds a marker with 2 as entry
  // count + 1. Saved and loaded again, it ends with that marker and gets no other.
  Play_Three_Turns();
  Current_Empire_Number = 2;
  Set_Random_Seed(4711);
  Save_Side_Files(Game_Path());
  const std::int32_t count = Log().Get_Count();
  Load_Side_Files(Game_Path(), "2.00");
  ASSERT_EQ(Log().Get_Count(), count + 1);
  EXPECT_EQ(Entry<TMovement_Log_Object_Time_Marker>(count + 1).Phase_Marker, 2);
  Set_Random_Seed(4711);
  Save_Side_Files(Game_Path());
  const TBytes marked = File_Bytes(Log_Path());
  // A fresh log has no phase of its own. The record made after this load carries 2 because of the
  // marker that was read.
  Movement_Log = std::make_unique<TMovement_Log>();
  Load_Side_Files(Game_Path(), "2.00");
  EXPECT_EQ(Log().Get_Count(), count + 1);
  Set_Random_Seed(4711);
  Save_Side_Files(Game_Path());
  EXPECT_EQ(File_Bytes(Log_Path()), marked);
  Log().Record_Delete_Object(5);
  EXPECT_EQ(Entry<TMovement_Log_Object_Delete_Sobj>(count + 2).Phase_Marker, 2);
  EXPECT_TRUE(Reports.empty());
}

// The records already made (another game's) go; the log starts with the
// loaded turn's block.
TEST_F(Movement_Log_Test, AMissingOrUnreadableFileStartsTheLoadedTurnsBlock) {
  // The second pass stores a zlib header with too little behind it to be unpacked. Both passes
  // count as success and report nothing, unlike the damage behind a sound compression in the next
  // test.
  for (const bool present : {false, true}) {
    if (present) Store(Log_Path(), {0x78, 0x9C, 1, 2});
    Log().Free_Entries();
    Log().Record_Time_Marker(2);
    EXPECT_TRUE(Log().Load_From_File(Game_Path(), 5));
    EXPECT_EQ(Entry<TMovement_Log_Object_New_Turn>(1).Turn_Number, 5) << present;
  }
  EXPECT_TRUE(Reports.empty());
}

TEST_F(Movement_Log_Test, ADamagedLogKeepsWhatWasReadAndSaysSo) {
  Play_Three_Turns();
  TMemoryStream stream;
  {
    // The writer keeps a buffer; the block ends its life so that all bytes are in the stream
    // before they are copied.
    TWriter writer(stream, 255);
    Log().Write_To_Stream(writer);
  }
  const TBytes whole(stream.Memory(), stream.Memory() + stream.Get_Size());
  const std::int32_t count = Log().Get_Count();
  TBytes bad_tag = whole;
  // Breaks the tag of the very first value, so the opening can't be read although the length is
  // right.
  bad_tag[0] = 0xEE;
  // A file damaged in its opening (cut short, or another cipher selector)
  // leaves the records as they were; one damaged in its entries holds those
  // read before the damage.
  struct TCase {
    TBytes Inflated;
    bool Opening_Read;
  };
  // Half the log and the log less one byte fail within the entries. The wrong tag and the three
  // bytes fail in the opening.
  for (const auto& [inflated, opening_read] :
       {TCase{TBytes(whole.begin(), whole.begin() + whole.size() / 2), true},
        TCase{TBytes(whole.begin(), whole.end() - 1), true}, TCase{bad_tag, false},
        TCase{TBytes(whole.begin(), whole.begin() + 3), false}}) {
    Log().Free_Entries();
    // Marks the content from before the load: whether phase 99 is still in entry 1 tells if the
    // old records were kept or replaced.
    Log().Record_Time_Marker(99);
    // The damaged bytes are compressed correctly, so unpacking succeeds and the fault shows up in
    // reading the records. The bound is an upper limit, so the buffer is cut to the size really
    // used before it is stored.
    uLongf size = compressBound(uLong(inflated.size()));
    TBytes packed(size);
    ASSERT_EQ(compress(packed.data(), &size, inflated.data(), uLong(inflated.size())), Z_OK);
    packed.resize(size);
    Store(Log_Path(), packed);
    Reports.clear();
    EXPECT_FALSE(Log().Load_From_File(Game_Path(), 3));
    TMovement_Log_Object_Base* first = nullptr;
    const auto* marker = Log().Get_Entry(1, first)
                             ? dynamic_cast<const TMovement_Log_Object_Time_Marker*>(first)
                             : nullptr;
    EXPECT_EQ(marker && marker->Phase_Marker == 99, !opening_read);
    if (opening_read)
      EXPECT_LT(Log().Get_Count(), count);
    else
      EXPECT_EQ(Log().Get_Count(), 1);
    // Breaking off must not leave an empty slot at the end: each index up to the count has to
    // yield an entry. With one byte cut off, the unfinished last entry is not counted.
    TMovement_Log_Object_Base* entry = nullptr;
    for (std::int32_t i = 1; i <= Log().Get_Count(); ++i) {
      EXPECT_TRUE(Log().Get_Entry(i, entry));
      EXPECT_NE(entry, nullptr);
    }
    ASSERT_EQ(Reports.size(), 1u);
    EXPECT_EQ(Reports[0], Text(Sec::MovementLog, 1) + ": " + Text(Sec::MovementLog, 2));
  }
}

TEST_F(Movement_Log_Test, AFailedSaveKeepsThePreviousFileAndSaysSo) {
  Play_Three_Turns();
  const TBytes good = Save_With_Seed();
  // Makes the log differ from the file, so that a save which got through even in part would show
  // in the comparison below.
  Log().Record_Time_Marker(30);
  struct rlimit old_limit {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
  // Writing beyond the limit raises SIGXFSZ, which by default ends the process. It is ignored so
  // that the write returns an error instead.
  const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old_limit;
  // Just the soft limit is lowered, to 16 bytes. With the hard limit untouched the old value can
  // be set again without special rights.
  small.rlim_cur = 16;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool saved = Log().Save_To_File(Game_Path());
  // Limit and handler are restored before anything is checked, so that neither the test's own
  // output nor later tests run under the small limit.
  setrlimit(RLIMIT_FSIZE, &old_limit);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_FALSE(saved);
  EXPECT_EQ(File_Bytes(Log_Path()), good);
  // One file in the folder means that the failed save left no partial file beside the old one.
  EXPECT_EQ(std::distance(fs::directory_iterator(m_folder), fs::directory_iterator()), 1);
  ASSERT_EQ(Reports.size(), 1u);
  EXPECT_EQ(Reports[0], Text(Sec::MovementLog, 1) + ": " + Text(Sec::MovementLog, 5));
}

}  // namespace
