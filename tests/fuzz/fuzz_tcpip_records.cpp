// Reads arbitrary bytes as the network protocol's records: a record read is
// built again byte for byte (its padding aside), and the lines a receiver
// keeps fit their fields.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "tests/fuzz/Fuzz_Target.h"
#include "turn/TCPIP_Records.h"

namespace fuzz_tcpip_records {

// Reads the bytes as one of the two message record sizes; input the reader refuses ends here, so
// only accepted records are checked.
void Fuzz_Message(const std::uint8_t* data, std::size_t size, bool big) {
  TTCPIP_Message_Fields fields;
  if (!TCPIP_Read_Message_Record(data, size, big, fields)) return;
  for (int line = 0; line < 3; ++line) {
    const std::string kept = TCPIP_Received_Line(fields, line);
    // The stated length comes from the input and may differ from the field's size, so a kept line
    // must respect both limits.
    if (kept.size() > fields.Fields[line].size() || kept.size() > fields.Lengths[line])
      std::abort();
    // The casts keep bytes from 0x80 up above the space where char is signed; as negative values
    // they would abort wrongly.
    if (!kept.empty() && (std::uint8_t(kept.front()) <= ' ' || std::uint8_t(kept.back()) <= ' '))
      std::abort();
  }
}

void Fuzz_Chunk(const std::uint8_t* data, std::size_t size) {
  auto chunk = std::make_unique<TTCPIP_File_Chunk>();
  if (!TCPIP_Read_File_Chunk_Record(data, size, *chunk)) return;
  // This comes before the comparison below, which takes its byte count from Data_Length.
  if (chunk->Data_Length > TCPIP_Chunk_Data_Size) std::abort();
  const std::vector<std::uint8_t> again = TCPIP_Build_File_Chunk_Record(*chunk);
  // Bytes 5, 10 and 11 are passed over as padding. The last part ends at 18 + Data_Length, so a
  // chunk of 100 data bytes is compared up to byte 117.
  if (std::memcmp(again.data(), data, 5) != 0 || std::memcmp(again.data() + 6, data + 6, 4) ||
      std::memcmp(again.data() + 12, data + 12, 6 + chunk->Data_Length) != 0)
    std::abort();
}

int Test_One_Input(const std::uint8_t* data, std::size_t size) {
  Fuzz_Message(data, size, false);
  Fuzz_Message(data, size, true);
  Fuzz_Chunk(data, size);
  if (size >= 4) {
    const std::uint32_t id = std::uint32_t(data[0]) | std::uint32_t(data[1]) << 8 |
                             std::uint32_t(data[2]) << 16 | std::uint32_t(data[3]) << 24;
    const TTCPIP_Record_Kind kind = TCPIP_Record_Kind_Of(id);
    // A kind has size zero exactly when it is None.
    if ((kind == TTCPIP_Record_Kind::None) != (TCPIP_Record_Size(kind) == 0)) std::abort();
    if (TCPIP_Is_Host_Message(id) && TCPIP_Is_Player_Message(id)) std::abort();
  }
  return 0;
}

const bool Registered = Register_Fuzz_Target("fuzz_tcpip_records", Test_One_Input);

}  // namespace fuzz_tcpip_records
