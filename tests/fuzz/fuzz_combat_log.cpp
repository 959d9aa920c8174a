// The combat log file reader over arbitrary files (the stream as it is
// after inflating): a damaged or hostile file must end in a false answer
// with the complete blocks before the damage, never a crash, a hang or an
// allocation beyond what the file can justify. What was read must write,
// read and write again to the same bytes.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "Fuzz_Game_Model.h"
#include "combat_model/Combat_Log.h"
#include "tests/fuzz/Fuzz_Target.h"

namespace fuzz_combat_log {

const std::string Input_File = "/tmp/ovx_fuzz_combat_log_" + std::to_string(::getpid()) + "_in.cmb";
const std::string Output_File =
    "/tmp/ovx_fuzz_combat_log_" + std::to_string(::getpid()) + "_out.cmb";

std::string File_Bytes(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The file records written and read back: false when either fails.
bool Write_And_Read(TCombat_Log& log, TCombat_Log& again) {
  return log.Write_File(Output_File) && again.Load_File(Output_File, 0);
}

int Test_One_Input(const std::uint8_t* data, std::size_t size) {
  static const bool ready = Set_Up_Empty_Game_Model();
  if (!ready) return 0;
  {
    std::ofstream out(Input_File, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
  }
  TCombat_Log log;
  log.Load_File(Input_File, 0);
  TCombat_Log again, third;
  if (!Write_And_Read(log, again)) std::abort();
  const std::string first = File_Bytes(Output_File);
  if (!Write_And_Read(again, third) || File_Bytes(Output_File) != first) std::abort();
  if (Scrambling_On) std::abort();
  std::remove(Input_File.c_str());
  std::remove(Output_File.c_str());
  return 0;
}

const bool Registered = Register_Fuzz_Target("fuzz_combat_log", Test_One_Input);

}  // namespace fuzz_combat_log
