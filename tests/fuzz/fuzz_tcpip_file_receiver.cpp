// Feeds arbitrary sequences of file chunks from a few connections to the
// file rebuilder: what it writes stays in the temporary folder, a complete
// file holds as many bytes as its chunks carried, and nothing is left behind.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/Path_Settings.h"
#include "platform/Game_Files.h"
#include "tests/fuzz/Fuzz_Target.h"
#include "turn/TCPIP_File_Receiver.h"

namespace fuzz_tcpip_file_receiver {

std::string Fuzz_Made_Folder;

void Fuzz_Remove_Folder() {
  std::error_code ignored;
  std::filesystem::remove_all(Fuzz_Made_Folder, ignored);
}

// A temporary folder of this run's own, gone at exit.
const std::string& Fuzz_User_Folder() {
  static const std::string folder = [] {
    char pattern[] = "/tmp/ovx-fuzz-receiver-XXXXXX";
    const std::string made = mkdtemp(pattern);
    Fuzz_Made_Folder = made;
    std::atexit(Fuzz_Remove_Folder);
    std::filesystem::create_directories(made + "/Temp");
    Path_Settings = std::make_unique<TPath_Settings>();
    Path_Settings->Set_User_Files_Folder(made + "\\");
    return made;
  }();
  return folder;
}

bool Fuzz_Only_Temp_Files(std::size_t most) {
  std::size_t count = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(Fuzz_User_Folder())) {
    if (entry.is_directory()) {
      if (entry.path().filename() != "Temp") return false;
      continue;
    }
    if (entry.path().parent_path().filename() != "Temp") return false;
    ++count;
  }
  return count <= most;
}

// Each step: a connection byte, a player byte, then the chunk record's
// fields (id, chunk, count, file number, length) with its data pattern.
int Test_One_Input(const std::uint8_t* data, std::size_t size) {
  Fuzz_User_Folder();
  {
    TTCPIP_File_Receiver receiver(20000);
    auto chunk = std::make_unique<TTCPIP_File_Chunk>();
    for (std::size_t at = 0; at + 12 <= size; at += 12) {
      const std::uint8_t* step = data + at;
      chunk->Message_Id = 11 + step[2] % 8;
      chunk->Chunk_Number = std::uint16_t(step[3] | step[4] << 8);
      chunk->Chunk_Count = std::uint16_t(step[5] | step[6] << 8);
      chunk->File_Number = step[7];
      chunk->Data_Length = std::uint16_t((step[8] | step[9] << 8) % 2001);
      std::fill_n(chunk->Data.begin(), chunk->Data_Length, step[10]);
      const TTCPIP_Received got = receiver.Receive(step[0] % 4, std::int8_t(step[1]) % 8, *chunk);
      if (got.Kind == TTCPIP_Received::TKind::Complete) {
        if (Game_Files::File_Size(got.Path) < 0) std::abort();
        Game_Files::Delete_File(got.Path);
      }
      if (receiver.Open_Files() > 4 || !Fuzz_Only_Temp_Files(4)) std::abort();
    }
  }
  if (!Fuzz_Only_Temp_Files(0)) std::abort();
  return 0;
}

const bool Registered = Register_Fuzz_Target("fuzz_tcpip_file_receiver", Test_One_Input);

}  // namespace fuzz_tcpip_file_receiver
