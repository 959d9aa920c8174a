// One combat block of a combat log over arbitrary bytes: a block that ends
// early or holds what no log of ours writes must end in a read error, never
// a crash, a hang or an allocation beyond what the bytes can justify. A
// block read to its end must write, read and write again to the same bytes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "Fuzz_Game_Model.h"
#include "combat_model/Combat_Log.h"
#include "tests/fuzz/Fuzz_Target.h"

namespace fuzz_combat_log_block {

bool Read_Block(TCombat_Log& log, const std::uint8_t* data, std::size_t size) {
  return Read(data, size, [&](TReader& r) {
    bool read_error = false;
    const bool ended = log.Read_Combat(r, read_error);
    if (ended == read_error) std::abort();
    return ended;
  });
}

int Test_One_Input(const std::uint8_t* data, std::size_t size) {
  static const bool ready = Set_Up_Empty_Game_Model();
  if (!ready) return 0;
  Loaded_File_Version = Combat_Log_File_Version;
  TCombat_Log log;
  if (!Read_Block(log, data, size)) return 0;
  const TFuzz_Bytes first = Written([&](TWriter& w) { log.Replay_Records().Write_Records(w); });
  TCombat_Log again;
  if (!Read_Block(again, first.data(), first.size())) std::abort();
  if (Written([&](TWriter& w) { again.Replay_Records().Write_Records(w); }) != first) std::abort();
  return 0;
}

const bool Registered = Register_Fuzz_Target("fuzz_combat_log_block", Test_One_Input);

}  // namespace fuzz_combat_log_block
