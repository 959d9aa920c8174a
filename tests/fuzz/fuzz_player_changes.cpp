// The player-change reader over arbitrary files: every damaged, hostile or
// foreign file must be refused with a status and leave the game as it was,
// never crash, hang or allocate beyond what the file can justify. A file
// that is taken must be written again.
//
// The first byte picks whether the file is read as compressed (bit 0); the
// rest is the file. The game expects date 24000, game id 7 and turn token 9
// from player 1, as the seeds carry them.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Fuzz_Game_Model.h"
#include "core/Global_Random.h"
#include "core/Global_Turn.h"
#include "tests/fuzz/Fuzz_Target.h"
#include "turn/GameFiles_PlayerChanges.h"

namespace fuzz_player_changes {

const std::string File_Name = "/tmp/ovx_fuzz_player_changes_" + std::to_string(::getpid()) + ".plr";

// The empty model, expecting the seeds' date, game id and turn token from
// player 1.
bool Set_Up() {
  if (!Set_Up_Empty_Game_Model()) return false;
  Game_Options->f_game_id = 7;
  Game_Options->f_turn_token = 9;
  Current_Game_Date = 24000;
  Current_Empire_Number = 1;
  return true;
}

int Test_One_Input(const std::uint8_t* data, std::size_t size) {
  static const bool ready = Set_Up();
  if (!ready || size == 0) return 0;
  Write_Game_File_Input(data, size, File_Name);
  const TFuzz_Bytes before = Game_Model_Bytes();
  int status = -1;
  std::vector<std::string> rejected;
  if (!Load_Player_Changes(File_Name, true, status, rejected)) {
    if (status < Player_Changes_Status::Not_Read ||
        status > Player_Changes_Status::Not_From_Player || Game_Model_Bytes() != before)
      std::abort();
  } else if (status != 0 || !Save_Player_Changes(File_Name, true)) {
    std::abort();
  }
  std::remove(File_Name.c_str());
  return 0;
}

const bool Registered = Register_Fuzz_Target("fuzz_player_changes", Test_One_Input);

}  // namespace fuzz_player_changes
