// The saved-game reader over arbitrary files: every damaged or hostile file
// must fail the load with a reason and leave the game in memory as it was,
// never crash, hang or allocate beyond what the file can justify. A file
// that loads must save and load again.
//
// The first byte picks whether the file is read as compressed (bit 0); the
// rest is the file.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "Fuzz_Game_Model.h"
#include "core/Global_Random.h"
#include "tests/fuzz/Fuzz_Target.h"
#include "turn/GameSaveLoad.h"

namespace fuzz_saved_game {

const std::string File_Name = "/tmp/ovx_fuzz_saved_game_" + std::to_string(::getpid()) + ".gam";

bool Load() {
  TLoad_Result result;
  return Load_Game(File_Name, false, true, false, "", "", true, false, result);
}

int Test_One_Input(const std::uint8_t* data, std::size_t size) {
  static const bool ready = Set_Up_Empty_Game_Model();
  if (!ready || size == 0) return 0;
  Write_Game_File_Input(data, size, File_Name);
  const TFuzz_Bytes before = Game_Model_Bytes();
  if (!Load()) {
    if (Game_Model_Bytes() != before || Get_Saved_Game_Error().empty()) std::abort();
  } else {
    const TFuzz_Bytes loaded = Game_Model_Bytes();
    std::string name = File_Name;
    if (!Save_Game(false, false, name, false, true, false) || !Load() ||
        Game_Model_Bytes() != loaded)
      std::abort();
  }
  std::remove(File_Name.c_str());
  return 0;
}

const bool Registered = Register_Fuzz_Target("fuzz_saved_game", Test_One_Input);

}  // namespace fuzz_saved_game
