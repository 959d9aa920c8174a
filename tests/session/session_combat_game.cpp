// session_combat_game: writes the combat fixture, a saved game in which the
// person's fleet and a computer empire's ships meet in the person's home
// sector, for the X session of a combat and for media_view --combat; it
// becomes the machine options' last saved game.
//
//   session_combat_game RUN_FOLDER GAME_FILE
//
// Prints "combat SYSTEM SECTOR", the place of the meeting. Exit code 0 with
// the game written, 1 when it cannot be made or saved, 2 for wrong
// arguments.
#include <cstdio>
#include <memory>
#include <string>

#include "core/Global.h"
#include "core/Host_Interface.h"
#include "core/MachineOptions.h"
#include "core/Struct.h"
#include "support/Combat_Fixture_Game.h"
#include "turn/EndTurn_CommandLine.h"
#include "turn/GameSaveLoad.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s RUN_FOLDER GAME_FILE\n", argv[0]);
    return 2;
  }
  Install_Host(std::make_unique<TCommand_Line_Host>());
  Game_Root_Folder = std::string(argv[1]) + "\\";
  if (!Initialize_Game_Model(Game_Root_Folder)) return 1;
  for (int step = 1; step <= Core_Data_Step_Count; ++step) Load_Core_Data_Step(step);
  for (int entry = 1; entry <= Data_File_Step_Count; ++entry) Load_Data_File_Step(entry);
  TCombat_Fixture_Place place;
  std::string file = argv[2];
  const bool made = Make_Combat_Fixture_Game(place);
  bool saved = made && Save_Game(false, false, file, false, true, false);
  if (saved && Machine_Options) {
    // The start menu's "load the last saved game" finds it.
    Machine_Options->Last_Saved_Game = file;
    saved = Machine_Options->Save();
  }
  if (saved)
    std::printf("combat %d %d\n", int(place.System), int(place.Sector));
  else
    std::fprintf(stderr, "session_combat_game: %s\n",
                 made ? Get_Saved_Game_Error().c_str() : "the game could not be made");
  Free_Game_Model();
  Install_Host(nullptr);
  return saved ? 0 : 1;
}
