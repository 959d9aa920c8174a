// The protocol's records byte for byte, the catalogue's names, and what a
// receiver keeps of each line.
#include "turn/TCPIP_Records.h"

#include "turn/TCPIP_Test_Support.h"

namespace {

using tcpip_test::TCPIP_Test;

// Hex with runs of four or more equal bytes written as "byte*count".
std::string Hex_Runs(const std::vector<std::uint8_t>& bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (std::size_t n = 0; n < bytes.size();) {
    // Counts the equal bytes from n on, at least 1. A run of three is still written byte by byte,
    // one of four becomes "00*4" with a space on each side.
    std::size_t run = 1;
    while (n + run < bytes.size() && bytes[n + run] == bytes[n]) ++run;
    const std::string hex{digits[bytes[n] >> 4], digits[bytes[n] & 15]};
    if (run >= 4) {
      out += " " + hex + "*" + std::to_string(run) + " ";
      n += run;
    } else {
      out += hex;
      ++n;
    }
  }
  return out;
}

// "Ann", "10.0.0.2", "hello" from player 3, in a 168-byte record (ids 1-10)
// or a 616-byte one (19, 20); chunk 2 of 3 of file 7 holding "abc" (11-18).
TEST(TCPIP_Records_Test, EveryIdBuildsItsRecordByteForByte) {
  // After the id come the player, a fill byte and three two-byte lengths, low byte first: 3, 8 and
  // 5. Each text is then padded with spaces to its field of 51 bytes, as 3 + 48 and 8 + 43.
  const std::string lines =
      "03"
      "00"
      "0300"
      "0800"
      "0500"
      "416e6e 20*48 31302e302e302e32 20*43 68656c6c6f";
  // The third field has 51 bytes as well (5 + 46). 12 bytes of header, 153 of text and 3 of fill
  // make 168.
  const std::string message = lines + " 20*46 000000";
  // Only the third field grows, to 501 bytes (5 + 496): 12 + 51 + 51 + 501 + 1 of fill make 616.
  const std::string big = lines + " 20*496 00";
  // Player, fill, chunk 2, count 3, fill, file 7, length 3, then the data. With the id in front,
  // the second fill puts the four-byte file number at offset 12 and the length at 16. Unused data
  // is zero, not spaces.
  const std::string chunk =
      "03"
      "00"
      "0200"
      "0300"
      "0000"
      "07000000"
      "0300"
      "616263 00*1999 ";
  const struct {
    std::uint32_t id;
    std::string hex;
  } cases[] = {
      {1, "01000000" + message},  {2, "02000000" + message}, {3, "03000000" + message},
      {4, "04000000" + message},  {5, "05000000" + message}, {6, "06000000" + message},
      {7, "07000000" + message},  {8, "08000000" + message}, {9, "09000000" + message},
      {10, "0a000000" + message}, {11, "0b000000" + chunk},  {12, "0c000000" + chunk},
      {13, "0d000000" + chunk},   {14, "0e000000" + chunk},  {15, "0f000000" + chunk},
      {16, "10000000" + chunk},   {17, "11000000" + chunk},  {18, "12000000" + chunk},
      {19, "13000000" + big},     {20, "14000000" + big},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    const TTCPIP_Record_Kind kind = TCPIP_Record_Kind_Of(c.id);
    std::vector<std::uint8_t> record;
    if (kind == TTCPIP_Record_Kind::File_Chunk) {
      // In field order: id, player, chunk, chunk count, file number, data length, and data that
      // starts as zeros.
      TTCPIP_File_Chunk fields{c.id, 3, 2, 3, 7, 3, {}};
      std::copy_n("abc", 3, fields.Data.begin());
      record = TCPIP_Build_File_Chunk_Record(fields);
    } else {
      record = TCPIP_Build_Message_Record(c.id, 3, {"Ann", "10.0.0.2", "hello"},
                                          kind == TTCPIP_Record_Kind::Big_Chat);
    }
    EXPECT_EQ(record.size(), TCPIP_Record_Size(kind));
    EXPECT_EQ(Hex_Runs(record), c.hex);
  }
  EXPECT_EQ(TCPIP_Record_Kind_Of(0), TTCPIP_Record_Kind::None);
  // The three join messages use the ordinary message record, though the table above does not build
  // them; 0 and 24 lie just outside the ids in use.
  for (std::uint32_t id : {21u, 22u, 23u})
    EXPECT_EQ(TCPIP_Record_Kind_Of(id), TTCPIP_Record_Kind::Message) << id;
  EXPECT_EQ(TCPIP_Record_Kind_Of(24), TTCPIP_Record_Kind::None);
}

// What arrives of a line: the record built by the sender, read back.
TEST(TCPIP_Records_Test, LinesArriveCutToTheirFieldAndTrimmed) {
  // The length is that of the line as sent, even where the field cuts it: 60 is stored while 51
  // characters are kept. In a big record only the third line has the wide field, so 600 characters
  // in the second are cut to 51 there too. Trimming takes spaces and control characters such as
  // tab and 0x01 off both ends but leaves 0x7f, which also protects the blank before it; blanks
  // inside stay.
  const struct {
    std::string sent;
    bool big;
    int line;
    std::string kept;
    std::uint16_t length;
  } cases[] = {
      {std::string(60, 'x'), false, 0, std::string(51, 'x'), 60},
      {std::string(60, 'x'), true, 2, std::string(60, 'x'), 60},
      {std::string(600, 'y'), true, 2, std::string(501, 'y'), 600},
      {std::string(600, 'y'), true, 1, std::string(51, 'y'), 600},
      {"  padded\t\r\n ", false, 1, "padded", 12},
      {"\x01\x1f inner  blanks \x7f", false, 2, "inner  blanks \x7f", 18},
      {"      ", false, 0, "", 6},
      {"", false, 0, "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sent);
    std::array<std::string, 3> lines;
    // The other two lines stay empty, so each case tests one field alone.
    lines[c.line] = c.sent;
    const auto record = TCPIP_Build_Message_Record(c.big ? 19 : 2, 1, lines, c.big);
    TTCPIP_Message_Fields fields;
    ASSERT_TRUE(TCPIP_Read_Message_Record(record.data(), record.size(), c.big, fields));
    EXPECT_EQ(fields.Lengths[c.line], c.length);
    EXPECT_EQ(TCPIP_Received_Line(fields, c.line), c.kept);
  }
}

TEST(TCPIP_Records_Test, ALengthOfZeroIsAnEmptyLineWhateverTheFieldHolds) {
  auto record = TCPIP_Build_Message_Record(2, 1, {"text", "more", "rest"}, false);
  // Bytes 6 and 7 hold the first line's length, after the four-byte id, the player and the fill
  // byte. The text itself stays in the record, and the second line, with its own length, is still
  // read.
  record[6] = record[7] = 0;
  TTCPIP_Message_Fields fields;
  ASSERT_TRUE(TCPIP_Read_Message_Record(record.data(), record.size(), false, fields));
  EXPECT_EQ(TCPIP_Received_Line(fields, 0), "");
  EXPECT_EQ(TCPIP_Received_Line(fields, 1), "more");
}

TEST(TCPIP_Records_Test, RecordsOfAnotherSizeOrTooMuchDataAreNotRead) {
  const auto message = TCPIP_Build_Message_Record(2, 1, {"a", "b", "c"}, false);
  TTCPIP_Message_Fields fields;
  // One byte short of the 168 a message record has.
  EXPECT_FALSE(TCPIP_Read_Message_Record(message.data(), 167, false, fields));
  // A complete small record is refused when a big one is asked for: the size must match the kind
  // exactly.
  EXPECT_FALSE(TCPIP_Read_Message_Record(message.data(), message.size(), true, fields));
  auto chunk = TCPIP_Build_File_Chunk_Record({18, 1, 1, 1, 1, 0, {}});
  auto read = std::make_unique<TTCPIP_File_Chunk>();
  // A chunk with no data is valid; only the size of the record counts here.
  EXPECT_TRUE(TCPIP_Read_File_Chunk_Record(chunk.data(), chunk.size(), *read));
  EXPECT_FALSE(TCPIP_Read_File_Chunk_Record(chunk.data(), chunk.size() - 1, *read));
  // Low byte first, 0x07d1 is 2001, more than a chunk may hold. The record's size is right again,
  // so the refusal comes from the length field alone.
  chunk[16] = 0xd1;  // 2001
  chunk[17] = 0x07;
  EXPECT_FALSE(TCPIP_Read_File_Chunk_Record(chunk.data(), chunk.size(), *read));
}

// The names are tested under the shared fixture, whose SetUp loads the string table; the record
// tests above run without it.
class TCPIP_Names_Test : public TCPIP_Test {};

TEST_F(TCPIP_Names_Test, EveryIdHasItsDisplayNameAndOthersNone) {
  const struct {
    std::uint32_t id;
    const char* name;
  } cases[] = {{0, ""},
               {1, "Connect to Host"},
               {9, "Player Name Unknown"},
               {10, "Host Quit"},
               {11, "Empire File"},
               {18, "Player Order File"},
               {19, "Long Chat Message"},
               {20, "Host Long Chat Message"},
               {21, "Join Token"},
               {22, "Join Challenge"},
               {23, "Join Proof"},
               {24, ""}};
  for (const auto& c : cases) EXPECT_EQ(TCPIP_Funcs_Get_Message_Name(c.id), c.name) << c.id;
  // Covers the ids the table leaves out, such as 2 to 8 and 12 to 17, by asking only that they
  // have some name.
  for (std::uint32_t id = 1; id <= 23; ++id)
    EXPECT_FALSE(TCPIP_Funcs_Get_Message_Name(id).empty()) << id;
}

}  // namespace
