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
#include <fstream>
#include <memory>
#include <string>

#include "Fuzz_Model.h"
#include "Fuzz_Support.h"
#include "core/Global_Random.h"
#include "script/ExternalEvents.h"
#include "turn/CargoLaunch.h"
#include "turn/GameSaveLoad.h"
#include "turn/GameSaveLoad_Model.h"

namespace {

const std::string File_Name = "/tmp/ovx_fuzz_saved_game_" + std::to_string(::getpid()) + ".gam";

// The model's lists, empty, with the string table and default settings.
bool Set_Up() {
  if (!Set_Up_Empty_Model()) return false;
  External_Events = std::make_unique<TExternal_Events_Execution>();
  Cargo_Launch_Tracking = std::make_unique<TCargo_Launch_Tracking>();
  return true;
}

TFuzz_Bytes Model() {
  return Written([](TWriter& w) {
    if (!Write_Model_Sections(w, [](int) {})) std::abort();
  });
}

bool Load() {
  TLoad_Result result;
  return Load_Game(File_Name, false, true, false, "", "", true, false, result);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = Set_Up();
  if (!ready || size == 0) return 0;
  Game_Settings->Compress_Saved_Files = (data[0] & 1) != 0;
  {
    std::ofstream out(File_Name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data + 1), std::streamsize(size - 1));
  }
  Set_Random_Seed(1);
  const TFuzz_Bytes before = Model();
  if (!Load()) {
    if (Model() != before || Get_Saved_Game_Error().empty()) std::abort();
  } else {
    const TFuzz_Bytes loaded = Model();
    std::string name = File_Name;
    if (!Save_Game(false, false, name, false, true, false) || !Load() || Model() != loaded)
      std::abort();
  }
  std::remove(File_Name.c_str());
  return 0;
}
