// Building and reading the network protocol's records.
#include "turn/TCPIP_Records.h"

#include <algorithm>

#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

namespace {

// Turns messages and file chunks into fixed-size byte records and back, with multi-byte numbers
// stored low byte first whatever the machine's own order. A message id picks a record kind, the
// kind a size, and the readers refuse data of another size before they touch a field. Building and
// reading rely on the same offsets, so a change on one side needs the same change on the other.
// Text is cut and blank-padded on building; the reader hands back raw fields with their lengths,
// from which TCPIP_Received_Line makes the usable line.
std::uint16_t Tcpip_Read_U16(const std::uint8_t* at) {
  return std::uint16_t(at[0] | at[1] << 8);
}
// Each byte is widened before its shift, because a top byte of 128 or more, shifted by 24 as a
// signed int, would not fit.
std::uint32_t Tcpip_Read_U32(const std::uint8_t* at) {
  return std::uint32_t(at[0]) | std::uint32_t(at[1]) << 8 | std::uint32_t(at[2]) << 16 |
         std::uint32_t(at[3]) << 24;
}
void Tcpip_Write_U16(std::uint8_t* at, std::uint16_t value) {
  at[0] = std::uint8_t(value);
  at[1] = std::uint8_t(value >> 8);
}
void Tcpip_Write_U32(std::uint8_t* at, std::uint32_t value) {
  for (int n = 0; n < 4; ++n) at[n] = std::uint8_t(value >> (8 * n));
}

// Bytes 0 to 11 hold the id, the player number and three lengths; the lines follow 51 apart. In
// the long chat record only the last line grows, from 114 up to 614, so these offsets serve both
// kinds.
constexpr std::size_t Tcpip_Line_Offsets[3] = {12, 63, 114};

std::size_t Tcpip_Line_Width_Of(int line, bool big_chat) {
  return big_chat && line == 2 ? TCPIP_Big_Line_Width : TCPIP_Line_Width;
}

}  // namespace

TTCPIP_Record_Kind TCPIP_Record_Kind_Of(std::uint32_t message_id) {
  if ((message_id >= 1 && message_id <= 10) || (message_id >= 21 && message_id <= 23))
    return TTCPIP_Record_Kind::Message;
  if (message_id >= 11 && message_id <= 18) return TTCPIP_Record_Kind::File_Chunk;
  if (message_id == 19 || message_id == 20) return TTCPIP_Record_Kind::Big_Chat;
  return TTCPIP_Record_Kind::None;
}

std::size_t TCPIP_Record_Size(TTCPIP_Record_Kind kind) {
  switch (kind) {
    case TTCPIP_Record_Kind::Message:
      return TCPIP_Message_Record_Size;
    case TTCPIP_Record_Kind::Big_Chat:
      return TCPIP_Big_Chat_Record_Size;
    case TTCPIP_Record_Kind::File_Chunk:
      return TCPIP_File_Chunk_Record_Size;
    case TTCPIP_Record_Kind::None:
      break;
  }
  return 0;
}

// Together with TCPIP_Is_Player_Message this splits the ids 1 to 23 so that each has exactly one
// permitted side; a new id has to be added to one of them.
bool TCPIP_Is_Host_Message(std::uint32_t id) {
  return (id >= 4 && id <= 10) || (id >= 12 && id <= 17) || id == 20 || id == 21 || id == 22;
}

bool TCPIP_Is_Player_Message(std::uint32_t id) {
  return (id >= 1 && id <= 3) || id == 11 || id == 18 || id == 19 || id == 23;
}

// String entries don't run parallel to the ids: 11 to 18 sit one lower and 21 to 23 two lower, so
// id 12 reads entry 11 and id 21 entry 19. Entry 0 marks an id without a name.
std::string TCPIP_Funcs_Get_Message_Name(std::uint32_t id) {
  int entry = 0;
  if (id >= 1 && id <= 9) entry = int(id);
  if (id == 10) entry = 28;
  if (id >= 11 && id <= 18) entry = int(id) - 1;
  if (id == 19) entry = 29;
  if (id == 20) entry = 30;
  if (id >= 21 && id <= 23) entry = int(id) - 2;
  return entry == 0 ? std::string() : Main_Strings_Text(Sec::TCPIPFunctions, entry);
}

std::vector<std::uint8_t> TCPIP_Build_Message_Record(std::uint32_t message_id,
                                                     std::uint8_t player_number,
                                                     const std::array<std::string, 3>& lines,
                                                     bool big_chat) {
  std::vector<std::uint8_t> record(big_chat ? TCPIP_Big_Chat_Record_Size
                                            : TCPIP_Message_Record_Size);
  Tcpip_Write_U32(record.data(), message_id);
  record[4] = player_number;
  for (int line = 0; line < 3; ++line) {
    const std::string& text = lines[line];
    const std::size_t width = Tcpip_Line_Width_Of(line, big_chat);
    std::uint8_t* field = record.data() + Tcpip_Line_Offsets[line];
    std::fill(field, field + width, std::uint8_t(' '));
    std::copy_n(text.begin(), std::min(width, text.size()), field);
    // Stores the length of the uncut text: 60 characters in a 51-wide field give 60, so a reader
    // must limit it to the field, as TCPIP_Received_Line does.
    Tcpip_Write_U16(record.data() + 6 + 2 * line,
                    std::uint16_t(std::min<std::size_t>(text.size(), 65535)));
  }
  return record;
}

bool TCPIP_Read_Message_Record(const std::uint8_t* data, std::size_t size, bool big_chat,
                               TTCPIP_Message_Fields& fields) {
  if (size != (big_chat ? TCPIP_Big_Chat_Record_Size : TCPIP_Message_Record_Size)) return false;
  fields.Message_Id = Tcpip_Read_U32(data);
  fields.Player_Number = data[4];
  for (int line = 0; line < 3; ++line) {
    fields.Lengths[line] = Tcpip_Read_U16(data + 6 + 2 * line);
    const std::uint8_t* field = data + Tcpip_Line_Offsets[line];
    fields.Fields[line].assign(field, field + Tcpip_Line_Width_Of(line, big_chat));
  }
  return true;
}

std::string TCPIP_Trim_Line(const std::string& text) {
  // Without the unsigned cast, accented characters would count as negative where char is signed
  // and be trimmed like blanks.
  const auto kept = [](char c) { return static_cast<unsigned char>(c) > ' '; };
  const auto first = std::find_if(text.begin(), text.end(), kept);
  const auto last = std::find_if(text.rbegin(), text.rend(), kept).base();
  return first < last ? std::string(first, last) : std::string();
}

std::string TCPIP_Received_Line(const TTCPIP_Message_Fields& fields, int line) {
  const std::string& field = fields.Fields[line];
  return TCPIP_Trim_Line(
      field.substr(0, std::min<std::size_t>(fields.Lengths[line], field.size())));
}

std::vector<std::uint8_t> TCPIP_Build_File_Chunk_Record(const TTCPIP_File_Chunk& chunk) {
  std::vector<std::uint8_t> record(TCPIP_File_Chunk_Record_Size);
  Tcpip_Write_U32(record.data(), chunk.Message_Id);
  record[4] = chunk.Player_Number;
  Tcpip_Write_U16(record.data() + 6, chunk.Chunk_Number);
  Tcpip_Write_U16(record.data() + 8, chunk.Chunk_Count);
  Tcpip_Write_U32(record.data() + 12, chunk.File_Number);
  const std::uint16_t length = std::min<std::uint16_t>(chunk.Data_Length, TCPIP_Chunk_Data_Size);
  Tcpip_Write_U16(record.data() + 16, length);
  std::copy_n(chunk.Data.begin(), length, record.begin() + 18);
  return record;
}

bool TCPIP_Read_File_Chunk_Record(const std::uint8_t* data, std::size_t size,
                                  TTCPIP_File_Chunk& chunk) {
  if (size != TCPIP_File_Chunk_Record_Size) return false;
  chunk.Message_Id = Tcpip_Read_U32(data);
  chunk.Player_Number = data[4];
  chunk.Chunk_Number = Tcpip_Read_U16(data + 6);
  chunk.Chunk_Count = Tcpip_Read_U16(data + 8);
  chunk.File_Number = Tcpip_Read_U32(data + 12);
  chunk.Data_Length = Tcpip_Read_U16(data + 16);
  // Must come before the copy, since a larger length would overrun Data. The header fields are
  // already overwritten by then, so the chunk can't be used after false.
  if (chunk.Data_Length > TCPIP_Chunk_Data_Size) return false;
  std::copy_n(data + 18, chunk.Data_Length, chunk.Data.begin());
  return true;
}
