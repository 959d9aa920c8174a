/*
 * Checks the layer that scrambles values on their way through a stream and stores whole streams in
 * files, packed with zlib or plain. The cipher lives in globals (switch, selector, position, key
 * text) that all writers and readers share, so the fixture clears them before and after a test.
 * Most tests write values into a memory stream, then compare the raw bytes with the cipher tables
 * or read the values back. The file tests go through Write_Stream_To_File and
 * Read_Stream_From_File in a temporary folder; there a read answers false for packed content it
 * cannot unpack and raises EStream_File_Error for a file it cannot accept.
 */
#include "core/Saved_File_Layer.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <zlib.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "Mixed_Values.h"
#include "Stream_Test_Support.h"
#include "core/Global_Random.h"
#include "core/Path_Settings.h"
#include "core/Saved_File_Layer_Constants.h"

using namespace Stream_Test;
namespace fs = std::filesystem;
namespace K = Saved_File_Constants;

namespace {

TBytes Load(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return TBytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Store(const fs::path& path, const TBytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// uncompress takes the buffer's capacity in size and puts the real length there, so out starts at
// 1 MiB and is then cut to fit. Content above 1 MiB would fail the check.
TBytes Inflated(const TBytes& packed) {
  uLongf size = 1 << 20;
  TBytes out(size);
  EXPECT_EQ(uncompress(out.data(), &size, packed.data(), uLong(packed.size())), Z_OK);
  out.resize(size);
  return out;
}

// Gives a test a cleared cipher and a folder of its own, named after the process and the test.
// Counts of the folder's entries therefore see just what the test made, and a leftover temporary
// file shows up as one entry too many.
class Saved_File_Layer : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset_Scrambling();
    m_folder = fs::temp_directory_path() /
               ("ovx-streams-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(m_folder);
    fs::create_directories(m_folder);
  }
  void TearDown() override {
    Reset_Scrambling();
    fs::remove_all(m_folder);
  }
  std::string File(const char* name) const { return (m_folder / name).string(); }

  // The scrambled mixed file written after the seed.
  TBytes Mixed_File(std::int32_t seed) {
    // The selector is drawn from the global random generator, so the same seed gives the same
    // bytes. The golden-file test depends on this.
    Set_Random_Seed(seed);
    return Written([](TWriter& w) { Mixed_Values::Write(w, true); });
  }

  fs::path m_folder;
};

// Header bytes of the mixed file: the plain text and the integer 3.
constexpr std::size_t Header_Size = 2 + sizeof(Mixed_Values::Header_Text) - 1 + 2;

TEST_F(Saved_File_Layer, SelectorFollowsThePlainHeaderInPlain) {
  bool seen[11] = {};
  for (std::int32_t seed = 0; seed < 200; ++seed) {
    const TBytes bytes = Mixed_File(seed);
    // A small integer is stored as a lead byte of 2 and one value byte, so the selector itself is
    // the byte after this one.
    ASSERT_EQ(bytes[Header_Size], 2);
    const int selector = bytes[Header_Size + 1];
    ASSERT_GE(selector, 1);
    ASSERT_LE(selector, 10);
    EXPECT_EQ(selector, Cipher_Selector);
    seen[selector] = true;
  }
  for (int selector = 1; selector <= 10; ++selector) EXPECT_TRUE(seen[selector]) << selector;
}

TEST_F(Saved_File_Layer, TwoWritesDifferButReadTheSame) {
  Set_Random_Seed(42);
  const TBytes first = Written([](TWriter& w) { Mixed_Values::Write(w, true); });
  const TBytes second = Written([](TWriter& w) { Mixed_Values::Write(w, true); });
  // If seed 42 gave both writes the same selector, the files would be equal and the next check
  // would fail without a fault in the layer.
  ASSERT_NE(first[Header_Size + 1], second[Header_Size + 1]) << "choose a seed with two selectors";
  EXPECT_NE(first, second);
  for (const TBytes& bytes : {first, second}) {
    TMemoryStream stream;
    Fill(stream, bytes);
    TReader reader(stream, 255);
    EXPECT_TRUE(Mixed_Values::Read(reader, true));
  }
}

TEST_F(Saved_File_Layer, BeginWithTheSwitchOffWritesNothingAndKeepsTheState) {
  Set_Random_Seed(5);
  Mixed_File(5);
  // Taken after a scrambled write, so a Begin that cleared the state would be noticed. The random
  // state belongs to it: with the switch off no selector may be drawn.
  const std::int32_t selector = Cipher_Selector;
  const std::int32_t position = Cipher_Position;
  const std::string key = Cipher_Key_Text;
  const std::uint32_t random_state = Get_Random_State();
  EXPECT_TRUE(Written([](TWriter& w) { Begin_Encrypted_Write(w, false); }).empty());
  EXPECT_FALSE(Scrambling_On);
  EXPECT_EQ(Cipher_Selector, selector);
  EXPECT_EQ(Cipher_Position, position);
  EXPECT_EQ(Cipher_Key_Text, key);
  EXPECT_EQ(Get_Random_State(), random_state);
}

TEST_F(Saved_File_Layer, KeyTextIsTenPiecesOfThePathSettings) {
  // A key is ten pieces of 45 characters. The walk begins at the selector, moves on by that
  // selector's step before each piece and is brought back into 1..10; the permutation is 0-based,
  // hence walk - 1. A selector of 9 with a step of 3, for example, would visit 12 - 10 = 2, then
  // 5, 8 and 11 - 10 = 1.
  for (std::int32_t selector = 0; selector <= 10; ++selector) {
    const std::string key = Build_Key_Text(selector);
    ASSERT_EQ(key.size(), 450u) << selector;
    std::int32_t walk = selector;
    for (int i = 0; i < 10; ++i) {
      walk += K::Selector_Steps[std::size_t(selector)];
      while (walk > 10) walk -= 10;
      EXPECT_EQ(key.substr(std::size_t(i) * 45, 45),
                TPath_Settings::Get_Cipher_Key_Piece(K::Piece_Permutation[std::size_t(walk - 1)]));
    }
  }
  // Outside 0..10 no step is added: a negative walk takes the fallback piece.
  std::string fallback;
  for (int i = 0; i < 10; ++i) fallback += K::Fallback_Piece;
  EXPECT_EQ(Build_Key_Text(-3), fallback);
  // 13 gets no step, so the walk stays at 13, wraps to 3 and picks permutation entry 2.
  EXPECT_EQ(Build_Key_Text(13).substr(0, 45),
            TPath_Settings::Get_Cipher_Key_Piece(K::Piece_Permutation[2]));
  EXPECT_EQ(std::string(K::Fallback_Piece).size(), 45u);
}

TEST_F(Saved_File_Layer, FirstTextOf500BytesWrapsTheKeyPosition) {
  std::string text(500, '\0');
  for (std::size_t i = 0; i < text.size(); ++i) text[i] = char(i * 7 + 1);
  Set_Random_Seed(9);
  const TBytes bytes = Written([&](TWriter& w) {
    Begin_Encrypted_Write(w, true);
    Stream_Write_Text(w, text);
  });
  const std::string& key = Cipher_Key_Text;
  ASSERT_EQ(bytes.size(), 2u + 5u + 500u);
  const std::uint8_t* stored = bytes.data() + 7;
  // The position starts at 0, which names no key character, so the first byte stays plain. Byte i
  // then takes key[i - 1]: byte 450 uses the last one, key[449], and byte 451 starts over at
  // key[0], not with another plain byte. Byte 499 uses key[48] at position 49, which leaves the
  // position at 50.
  EXPECT_EQ(stored[0], std::uint8_t(text[0]));
  for (std::size_t i = 1; i <= 450; ++i)
    ASSERT_EQ(stored[i], std::uint8_t(text[i] ^ key[i - 1])) << i;
  EXPECT_EQ(stored[451], std::uint8_t(text[451] ^ key[0]));
  EXPECT_EQ(stored[499], std::uint8_t(text[499] ^ key[48]));
  EXPECT_EQ(Cipher_Position, 50);

  TMemoryStream stream;
  Fill(stream, bytes);
  TReader reader(stream, 60000);
  // Writing left the position at 50. The read has to start from 0 again, or the bytes would meet
  // the wrong key characters.
  Begin_Encrypted_Read(reader, true);
  EXPECT_EQ(Stream_Read_Text(reader), text);
}

TEST_F(Saved_File_Layer, NumbersWalkTheColumnsOfTheSelectorsRow) {
  Set_Random_Seed(11);
  const TBytes bytes = Written([](TWriter& w) {
    Begin_Encrypted_Write(w, true);
    // Writing 0 stores the table's number itself, because 0 XOR n is n. The boolean takes up a
    // column as an integer does, so the next two writes land in columns 8 and 9.
    for (int i = 0; i < 7; ++i) Stream_Write_Integer(w, 0);
    Stream_Write_Boolean(w, true);
    Stream_Write_Integer(w, 0);
    Stream_Write_Integer(w, 0);
    Stream_Write_Integer(w, 0x1234);  // the eleventh number
  });
  const auto& row = K::Cipher_Numbers[std::size_t(Cipher_Selector)];
  TMemoryStream stream;
  Fill(stream, bytes);
  TReader reader(stream, 60000);
  // The reader is called directly, not through Stream_Read_Integer, so the numbers appear still
  // scrambled and the cipher position stays where the writer left it.
  EXPECT_EQ(reader.Read_Integer(), Cipher_Selector);
  for (std::size_t column = 0; column < 7; ++column)
    EXPECT_EQ(std::uint32_t(reader.Read_Integer()), row[column]);
  EXPECT_EQ(reader.Read_Boolean(), row[7] % 2 != 0);
  EXPECT_EQ(std::uint32_t(reader.Read_Integer()), row[8]);
  EXPECT_EQ(std::uint32_t(reader.Read_Integer()), row[9]);
  // The eleventh number is at position 10, which goes back to column 0. The position itself is not
  // wrapped at ten but counts on to 11.
  EXPECT_EQ(std::uint32_t(reader.Read_Integer()), row[0] ^ 0x1234u);
  EXPECT_EQ(Cipher_Position, 11);
}

TEST_F(Saved_File_Layer, TheCipherBooleanRuleIsItsOwnInverse) {
  for (std::int32_t selector = 0; selector <= 10; ++selector)
    for (std::int32_t position = 0; position < 10; ++position)
      for (bool value : {false, true}) {
        Cipher_Selector = selector;
        Cipher_Position = position;
        const bool stored = Scramble_Boolean(value);
        EXPECT_EQ(stored, (K::Cipher_Numbers[std::size_t(selector)][std::size_t(position)] % 2 == 0)
                              ? !value
                              : value);
        // Undoing the change needs the number of the same column, so the position is put back in
        // case the first call moved it on.
        Cipher_Position = position;
        EXPECT_EQ(Scramble_Boolean(stored), value);
      }
}

TEST_F(Saved_File_Layer, ScrambledCardinalsAreRawAndReadBack) {
  Set_Random_Seed(3);
  const TBytes bytes = Written([](TWriter& w) {
    Begin_Encrypted_Write(w, true);
    Stream_Write_Cardinal(w, 0xFFFFFFFFu);
  });
  EXPECT_EQ(bytes.size(), 2u + 4u);
  TMemoryStream stream;
  Fill(stream, bytes);
  TReader reader(stream, 60000);
  Begin_Encrypted_Read(reader, true);
  EXPECT_EQ(Stream_Read_Cardinal(reader), 0xFFFFFFFFu);
}

TEST_F(Saved_File_Layer, PlainTextIgnoresTheSwitch) {
  const TBytes plain = Written([](TWriter& w) { Stream_Write_Plain_Text(w, "unchanged"); });
  Set_Random_Seed(1);
  const TBytes scrambled = Written([](TWriter& w) {
    Begin_Encrypted_Write(w, true);
    // The integer moves the position to 1, so a plain text that used the cipher would come out
    // changed and move it further.
    Stream_Write_Integer(w, 1);
    Stream_Write_Plain_Text(w, "unchanged");
  });
  EXPECT_EQ(TBytes(scrambled.end() - std::ptrdiff_t(plain.size()), scrambled.end()), plain);
  EXPECT_EQ(Cipher_Position, 1);
}

TEST_F(Saved_File_Layer, DamagedSelectorsAreReadErrors) {
  // In turn: a selector above 10, a byte out of range whether it is read as -1 or 255, a lead byte
  // that does not begin an integer, and no bytes at all. A failed Begin has to leave the switch
  // off for whatever is read next.
  for (const TBytes& bytes : {TBytes{2, 11}, TBytes{2, 0xFF}, TBytes{6, 0}, TBytes{}}) {
    TMemoryStream stream;
    Fill(stream, bytes);
    TReader reader(stream, 60000);
    EXPECT_THROW(Begin_Encrypted_Read(reader, true), EStream_Read_Error);
    EXPECT_FALSE(Scrambling_On);
  }
  TMemoryStream stream;
  // Writing draws selectors from 1 to 10, but reading accepts 0 as well. After it comes the stored
  // integer 5, which reads as 5 XOR the first number of row 0.
  Fill(stream, {2, 0, 2, 5});
  TReader reader(stream, 60000);
  Begin_Encrypted_Read(reader, true);  // row 0 exists
  EXPECT_EQ(Stream_Read_Integer(reader), std::int32_t(5u ^ K::Cipher_Numbers[0][0]));
}

TEST_F(Saved_File_Layer, WritingAScrambledFileTakesExactlyOneDraw) {
  Set_Random_Seed(77);
  // This single draw is the yardstick. Packing and saving must take nothing more from the
  // generator than the selector's draw.
  Random_Integer(0, 9);
  const std::uint32_t after_one_draw = Get_Random_State();
  Set_Random_Seed(77);
  TMemoryStream stream;
  TWriter writer(stream, 60000);
  Mixed_Values::Write(writer, true);
  EXPECT_TRUE(Write_Stream_To_File(File("one.gam"), stream, writer, true));
  EXPECT_EQ(Get_Random_State(), after_one_draw);
}

TEST_F(Saved_File_Layer, FilesRoundTripCompressedOrNot) {
  for (bool compressed : {true, false}) {
    Set_Random_Seed(123);
    TMemoryStream stream;
    TWriter writer(stream, 60000);
    Mixed_Values::Write(writer, true);
    const std::string name = File(compressed ? "packed.gam" : "plain.gam");
    ASSERT_TRUE(Write_Stream_To_File(name, stream, writer, compressed));
    const TBytes values(stream.Memory(), stream.Memory() + stream.Get_Size());
    const TBytes on_disk = Load(name);
    EXPECT_EQ(compressed ? Inflated(on_disk) : on_disk, values);
    // A zlib stream with the usual 32 KB window begins with 0x78; the mixed file's plain header
    // does not.
    EXPECT_EQ(on_disk[0] == 0x78, compressed);

    TMemoryStream loaded;
    TReader reader(loaded, 60000);
    ASSERT_TRUE(Read_Stream_From_File(name, loaded, reader, compressed));
    EXPECT_TRUE(Mixed_Values::Read(reader, true));
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(m_folder), fs::directory_iterator()), 2);
}

// The stream's second header byte carries zlib's level class: default (6)
// and level 2 differ, and both inflate to the same values.
TEST_F(Saved_File_Layer, CompressedFilesArePackedAtTheLevelGiven) {
  // The top two bits of the second byte hold the class: in 0x9C they are 10, the default level,
  // and in 0x5E they are 01, which zlib uses for levels 2 to 5. A change from level 2 to 3 would
  // therefore go unnoticed here.
  const struct {
    int level;
    std::uint8_t header;
  } cases[] = {{Default_Compression_Level, 0x9C}, {Game_File_Compression_Level, 0x5E}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    TMemoryStream stream;
    TWriter writer(stream, 60000);
    Mixed_Values::Write(writer, true);
    ASSERT_TRUE(Write_Stream_To_File(File("level.gam"), stream, writer, true, c.level));
    const TBytes on_disk = Load(File("level.gam"));
    ASSERT_GE(on_disk.size(), 2u);
    EXPECT_EQ(on_disk[1], c.header);
    EXPECT_EQ(Inflated(on_disk), TBytes(stream.Memory(), stream.Memory() + stream.Get_Size()));
  }
}

TEST_F(Saved_File_Layer, WrongCompressionFlagsFail) {
  TMemoryStream stream;
  TWriter writer(stream, 60000);
  Mixed_Values::Write(writer, true);
  ASSERT_TRUE(Write_Stream_To_File(File("packed.gam"), stream, writer, true));
  ASSERT_TRUE(Write_Stream_To_File(File("plain.gam"), stream, writer, false));

  TMemoryStream loaded;
  TReader reader(loaded, 60000);
  // Without the flag the file is taken as it is, so the mistake comes out only when the values are
  // decoded. A plain file read as packed fails at once, for want of a zlib header.
  ASSERT_TRUE(Read_Stream_From_File(File("packed.gam"), loaded, reader, false));
  EXPECT_EQ(loaded.Get_Size(), Load(File("packed.gam")).size());
  EXPECT_THROW(Mixed_Values::Read(reader, true), EStream_Read_Error);

  EXPECT_FALSE(Read_Stream_From_File(File("plain.gam"), loaded, reader, true));
}

TEST_F(Saved_File_Layer, MissingDamagedAndEmptyFiles) {
  TMemoryStream loaded;
  TReader reader(loaded, 60000);
  EXPECT_THROW(Read_Stream_From_File(File("none.gam"), loaded, reader, true), EStream_File_Error);
  EXPECT_THROW(Read_Stream_From_File(File("none.gam"), loaded, reader, false), EStream_File_Error);
  EXPECT_THROW(Read_Stream_From_File(m_folder.string(), loaded, reader, false), EStream_File_Error);

  Store(File("empty.gam"), {});
  // An empty file is not a zlib stream, but it is a valid plain file of size 0; there the error
  // comes from the first value read.
  EXPECT_FALSE(Read_Stream_From_File(File("empty.gam"), loaded, reader, true));
  ASSERT_TRUE(Read_Stream_From_File(File("empty.gam"), loaded, reader, false));
  EXPECT_THROW(Mixed_Values::Read(reader, true), EStream_Read_Error);

  TMemoryStream stream;
  TWriter writer(stream, 60000);
  Mixed_Values::Write(writer, true);
  ASSERT_TRUE(Write_Stream_To_File(File("packed.gam"), stream, writer, true));
  TBytes packed = Load(File("packed.gam"));
  // A zlib stream ends with a four-byte checksum, so dropping five bytes also takes the last byte
  // of packed data. The bit flipped further down either breaks the packed codes or leaves data
  // that no longer matches the checksum.
  Store(File("cut.gam"), TBytes(packed.begin(), packed.end() - 5));
  EXPECT_FALSE(Read_Stream_From_File(File("cut.gam"), loaded, reader, true));
  packed[packed.size() / 2] ^= 0x10;
  Store(File("flipped.gam"), packed);
  EXPECT_FALSE(Read_Stream_From_File(File("flipped.gam"), loaded, reader, true));

  TMemoryStream nowhere;
  TWriter nowhere_writer(nowhere, 60000);
  EXPECT_THROW(Write_Stream_To_File(File("no-folder/x.gam"), nowhere, nowhere_writer, true),
               EStream_File_Error);
}

// A compressed file is exactly one zlib stream: anything after its end is
// damage, as is a file cut short.
TEST_F(Saved_File_Layer, BytesAfterTheCompressedStreamAreRefused) {
  TMemoryStream stream;
  TWriter writer(stream, 60000);
  Mixed_Values::Write(writer, true);
  ASSERT_TRUE(Write_Stream_To_File(File("packed.gam"), stream, writer, true));
  const TBytes packed = Load(File("packed.gam"));
  TBytes one_more = packed;
  one_more.push_back(0);
  // Both halves would unpack well alone, so this catches a reader that stops after the first
  // stream or joins the two. A refused file must also leave nothing in the target.
  TBytes twice = packed;
  twice.insert(twice.end(), packed.begin(), packed.end());
  const struct {
    const char* what;
    TBytes bytes;
    bool read;
  } cases[] = {
      {"the stream alone", packed, true},
      {"one byte after it", one_more, false},
      {"a second stream after it", twice, false},
  };
  for (const auto& c : cases) {
    Store(File("file.gam"), c.bytes);
    TMemoryStream loaded;
    TReader reader(loaded, 60000);
    EXPECT_EQ(Read_Stream_From_File(File("file.gam"), loaded, reader, true), c.read) << c.what;
    EXPECT_EQ(loaded.Get_Size(), c.read ? stream.Get_Size() : 0u) << c.what;
  }
}

// Pipes, devices and files larger than the limit are refused at once, packed
// or plain, with a clear error; none of them is waited on or read.
TEST_F(Saved_File_Layer, FilesThatAreNotRegularOrTooLargeRaise) {
  // Opening a pipe for reading normally waits for a writer, and none comes here, so a read that
  // did not look at the file's type first would hang the test.
  ASSERT_EQ(::mkfifo(File("pipe.gam").c_str(), 0644), 0);
  fs::create_symlink("/dev/zero", File("zero.gam"));
  // Twice the limit of 1000 passed below. The bytes are no zlib stream either, so the packed case
  // shows that the size is checked before the content.
  Store(File("big.gam"), TBytes(2000, 7));
  const struct {
    const char* name;
    const char* message;
  } cases[] = {
      {"pipe.gam", "Not a regular file"},
      {"zero.gam", "Not a regular file"},
      {"big.gam", "File too large"},
  };
  for (const auto& c : cases)
    for (bool compressed : {true, false}) {
      TMemoryStream loaded;
      TReader reader(loaded, 60000);
      try {
        Read_Stream_From_File(File(c.name), loaded, reader, compressed, 1000);
        ADD_FAILURE() << c.name << " was read";
      } catch (const EStream_File_Error& e) {
        EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
      }
    }
  EXPECT_THROW(TFileStream(File("pipe.gam"), TFile_Mode::Open_Read), EStream_File_Error);
  EXPECT_THROW(TFileStream(File("pipe.gam"), TFile_Mode::Create), EStream_File_Error);
  EXPECT_THROW(TFileStream(File("zero.gam"), TFile_Mode::Open_Write), EStream_File_Error);
  EXPECT_TRUE(fs::is_fifo(File("pipe.gam")));
}

// A link in the place of a game's file is never written through nor
// replaced, packed or plain, and is read through only where links are
// followed: the file it names and the link stay as they are.
TEST_F(Saved_File_Layer, ALinkInThePlaceOfAFileIsLeftAsItIs) {
  const TBytes outside = {'o', 'w', 'n'};
  Store(File("outside.txt"), outside);
  fs::create_symlink(File("outside.txt"), File("linked.gam"));
  for (bool compressed : {true, false}) {
    TMemoryStream stream;
    TWriter writer(stream, 60000);
    writer.Write("turn", 4);
    EXPECT_THROW(Write_Stream_To_File(File("linked.gam"), stream, writer, compressed),
                 EStream_File_Error);
    TMemoryStream loaded;
    TReader reader(loaded, 60000);
    // Refusing links has to be asked for: the read after the loop leaves the argument out and gets
    // the three bytes of outside.txt.
    EXPECT_THROW(Read_Stream_From_File(File("linked.gam"), loaded, reader, compressed,
                                       Inflate_Limit, Game_Files::Links::Refused),
                 EStream_File_Error);
  }
  TMemoryStream loaded;
  TReader reader(loaded, 60000);
  ASSERT_TRUE(Read_Stream_From_File(File("linked.gam"), loaded, reader, false));
  EXPECT_EQ(loaded.Get_Size(), outside.size());
  EXPECT_TRUE(fs::is_symlink(File("linked.gam")));
  EXPECT_EQ(Load(File("outside.txt")), outside);
  EXPECT_EQ(std::distance(fs::directory_iterator(m_folder), fs::directory_iterator()), 2);
}

TEST_F(Saved_File_Layer, InflatingStopsAtTheLimit) {
  TMemoryStream stream;
  TWriter writer(stream, 60000);
  // Zeros pack to a small fraction of their 2 MiB, so the file on disk is well below the 1 MiB
  // limit and it is the unpacked size that exceeds it. A limit equal to the exact size still
  // passes.
  const TBytes zeros(2 << 20, 0);
  writer.Write(zeros.data(), zeros.size());
  ASSERT_TRUE(Write_Stream_To_File(File("zeros.gam"), stream, writer, true));
  TMemoryStream loaded;
  TReader reader(loaded, 60000);
  EXPECT_FALSE(Read_Stream_From_File(File("zeros.gam"), loaded, reader, true, 1 << 20));
  EXPECT_EQ(loaded.Get_Size(), 0u);
  EXPECT_TRUE(Read_Stream_From_File(File("zeros.gam"), loaded, reader, true, 2 << 20));
  EXPECT_EQ(loaded.Get_Size(), zeros.size());
  EXPECT_EQ(Inflate_Limit, std::uint64_t(1) << 30);
}

// A save that fails part-way (here: the file-size limit is reached) keeps
// the old file and leaves no temporary file behind.
TEST_F(Saved_File_Layer, FailedSaveKeepsTheOldFile) {
  const std::string name = File("game.gam");
  Store(name, {1, 2, 3});
  TMemoryStream stream;
  TWriter writer(stream, 60000);
  // 800000 bytes of a pseudo-random sequence shrink too little to fit under the 100000-byte limit,
  // so the packed save fails as the plain one does. A repeated value would pack below it.
  std::uint32_t noise = 1;
  for (int i = 0; i < 200000; ++i) {
    noise = noise * 1664525u + 1013904223u;
    writer.Write(&noise, sizeof noise);
  }
  struct rlimit old_limit {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
  // Going over the limit raises SIGXFSZ, which ends the process by default. While it is ignored,
  // the write fails with an error instead.
  const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old_limit;
  small.rlim_cur = 100000;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  // The results are kept and checked after the limit and the handler are restored, since a fatal
  // check in between would leave the limit on for later tests. The two saves report differently:
  // false for packed, an exception for plain.
  const bool compressed_ok = Write_Stream_To_File(name, stream, writer, true);
  bool plain_raised = false;
  try {
    Write_Stream_To_File(name, stream, writer, false);
  } catch (const EStream_File_Error&) {
    plain_raised = true;
  }
  setrlimit(RLIMIT_FSIZE, &old_limit);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_FALSE(compressed_ok);
  EXPECT_TRUE(plain_raised);
  EXPECT_EQ(Load(name), (TBytes{1, 2, 3}));
  EXPECT_EQ(std::distance(fs::directory_iterator(m_folder), fs::directory_iterator()), 1);
}

TEST_F(Saved_File_Layer, PrivateCipherStateSurvivesOtherFiles) {
  Set_Random_Seed(2024);
  TMemoryStream log_stream;
  TWriter log_writer(log_stream, 255);
  // Take copies the current cipher state, so it is called after Begin and again after the text,
  // which moved the position.
  TPrivate_Cipher_State log_state;
  Begin_Encrypted_Write(log_writer, true);
  log_state.Take();
  Stream_Write_Text(log_writer, "first step");
  log_state.Take();
  for (int step = 0; step < 5; ++step) {
    // Another scrambled file is written between two steps of the log.
    Written([](TWriter& w) { Mixed_Values::Write(w, true); });
    const std::int32_t other_selector = Cipher_Selector;
    const std::int32_t other_position = Cipher_Position;
    {
      // Inside this block the log's state is the global one. At its end the advanced state is kept
      // in log_state for the next step and the other file's state returns.
      TCipher_State_Scope scope(log_state);
      Stream_Write_Integer(log_writer, step);
      Stream_Write_Text(log_writer, "step " + std::to_string(step));
    }
    EXPECT_EQ(Cipher_Selector, other_selector);
    EXPECT_EQ(Cipher_Position, other_position);
  }
  log_writer.Flush_Buffer();
  log_stream.Set_Position(0);
  TReader reader(log_stream, 255);
  // One Begin covers the whole log: the reader expects a single run of cipher positions, so a step
  // written with the wrong state would read back wrong.
  Begin_Encrypted_Read(reader, true);
  EXPECT_EQ(Stream_Read_Text(reader), "first step");
  for (int step = 0; step < 5; ++step) {
    EXPECT_EQ(Stream_Read_Integer(reader), step);
    EXPECT_EQ(Stream_Read_Text(reader), "step " + std::to_string(step));
  }
}

// The fixed mixed files, byte for byte. Set OVX_WRITE_GOLDEN=1 to write them
// anew (only when the format is meant to change).
TEST_F(Saved_File_Layer, MixedFilesMatchTheGoldenBytes) {
  const fs::path golden = fs::path(OVX_SOURCE_DIR) / "tests/core/golden";
  Set_Random_Seed(1);
  const TBytes plain = Written([](TWriter& w) { Mixed_Values::Write(w, false); });
  const TBytes scrambled = Mixed_File(1);
  // The files are written before they are compared, so a run with the variable set says nothing
  // about the format.
  if (std::getenv("OVX_WRITE_GOLDEN")) {
    Store(golden / "mixed_values_plain.bin", plain);
    Store(golden / "mixed_values_scrambled.bin", scrambled);
  }
  EXPECT_EQ(plain, Load(golden / "mixed_values_plain.bin"));
  EXPECT_EQ(scrambled, Load(golden / "mixed_values_scrambled.bin"));
}

// Every truncation and many bit flips of the scrambled file read as errors or
// as wrong values, never as a crash or a runaway allocation.
TEST_F(Saved_File_Layer, DamagedValueStreamsNeverCrash) {
  const TBytes good = Mixed_File(1);
  // EGame_Error is the one kind of error accepted from damaged data; another exception would
  // escape and fail the test.
  auto read = [](const TBytes& bytes) {
    TMemoryStream stream;
    Fill(stream, bytes);
    TReader reader(stream, 255);
    try {
      return Mixed_Values::Read(reader, true);
    } catch (const EGame_Error&) {
      return false;
    }
  };
  EXPECT_TRUE(read(good));
  for (std::size_t length = 0; length < good.size(); ++length)
    EXPECT_FALSE(read(TBytes(good.begin(), good.begin() + std::ptrdiff_t(length)))) << length;
  for (std::size_t bit = 0; bit < good.size() * 8; ++bit) {
    TBytes flipped = good;
    flipped[bit / 8] ^= std::uint8_t(1u << (bit % 8));
    // The result is ignored, because it is enough that the read comes back.
    read(flipped);
  }
}

}  // namespace
