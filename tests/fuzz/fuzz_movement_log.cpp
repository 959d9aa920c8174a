// The movement log's file stream (as it is after inflating) over arbitrary
// bytes: a damaged stream must end in a false answer, never a crash, a hang
// or an allocation beyond what the input can justify. A stream that loads
// must write, load and write again to the same bytes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "core/Global_Random.h"
#include "core/Saved_File_Layer.h"
#include "gamedata/Datafile_GameSettings.h"
#include "tests/fuzz/Fuzz_Support.h"
#include "tests/fuzz/Fuzz_Target.h"
#include "turn/MovementLog.h"

namespace fuzz_movement_log {

bool Set_Up() {
  // A grid of 3 by 2 sectors, for the system records' sector tables.
  Game_Settings = std::make_unique<TGame_Settings>();
  Game_Settings->Grid_Columns = 2;
  Game_Settings->Grid_Rows = 1;
  return true;
}

TFuzz_Bytes Saved(TMovement_Log& log) {
  Set_Random_Seed(11);
  return Written([&](TWriter& w) { log.Write_To_Stream(w); });
}

int Test_One_Input(const std::uint8_t* data, std::size_t size) {
  static const bool ready = Set_Up();
  if (!ready) return 0;
  TMovement_Log log;
  if (Read(data, size, [&](TReader& r) { return log.Read_From_Stream(r); })) {
    const TFuzz_Bytes first = Saved(log);
    TMovement_Log again;
    if (!Read(first.data(), first.size(), [&](TReader& r) { return again.Read_From_Stream(r); }))
      std::abort();
    if (Saved(again) != first) std::abort();
  }
  Scrambling_On = false;
  return 0;
}

const bool Registered = Register_Fuzz_Target("fuzz_movement_log", Test_One_Input);

}  // namespace fuzz_movement_log
