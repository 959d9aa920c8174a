// session_alliance_game: writes the alliance fixture for the X session of
// the empires and alliance windows, a small shipped-content game of the
// person and three computer empires in which the person's alliance holds
// empire 2, has met every empire, and needs half of its members' votes (the
// person's vote alone passes a proposal); it becomes the machine options'
// last saved game. With --members it reads a saved game instead.
//
//   session_alliance_game RUN_FOLDER GAME_FILE            writes the fixture
//   session_alliance_game RUN_FOLDER GAME_FILE --members  reads a saved game
//
// Writing prints "alliance ID"; reading prints "members ID..." for the
// person's alliance (nothing after the word when it has none). Exit code 0
// on success, 1 when the game cannot be made, saved or loaded, 2 for wrong
// arguments.
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "core/Global.h"
#include "core/Host_Interface.h"
#include "core/MachineOptions.h"
#include "core/Struct.h"
#include "empire/Alliance.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Politics_Parties.h"
#include "empire/Politics_PoliticalStatus.h"
#include "support/Combat_Fixture_Game.h"
#include "turn/EndTurn_CommandLine.h"
#include "turn/GameSaveLoad.h"

namespace {

// The person's alliance with empire 2; its id, 0 when it cannot be made.
int Make_Alliance_Fixture_Game() {
  TNew_Game_Setup setup;
  setup.Seed = Combat_Fixture_Seed;
  setup.Players = 4;
  setup.Human_Players = 1;
  setup.Quadrant_Size = 1;
  if (!Create_New_Game(setup) || !Empire_List || Empire_List->Count() < 4) return 0;
  TAlliance_Obj founding;
  founding.Get_Rules().Set_Name("Amber Compact");
  founding.Get_Rules().Set_Flag_Picture("aegis_allianceflag_set.bmp");
  founding.Get_Rules().Set_Rule(2, true, 1);
  const int id = Alliance_List->Add_Alliance(founding);
  TAlliance_Obj* alliance = Alliance_List->Get_Alliance(id);
  if (!alliance) return 0;
  for (std::uint16_t member : {1, 2}) {
    alliance->Add_Member(member);
    Empire_List->Get_Empire(member)->Get_Politics().Alliance_Id = std::uint16_t(id);
  }
  for (int n = 1; n <= Empire_List->Count(); ++n) {
    alliance->Get_Status().Set_Contact(Party_Empire, n);
    Empire_List->Get_Empire(1)->Get_Political_Status().Set_Contact(Party_Empire, n);
  }
  Empire_List->Get_Empire(1)->Get_Political_Status().Set_Contact(Party_Alliance, id);
  return id;
}

bool Write_Fixture(std::string file) {
  const int id = Make_Alliance_Fixture_Game();
  bool saved = id != 0 && Save_Game(false, false, file, false, true, false);
  if (saved && Machine_Options) {
    // The start menu's "load the last saved game" finds it.
    Machine_Options->Last_Saved_Game = file;
    saved = Machine_Options->Save();
  }
  if (saved) std::printf("alliance %d\n", id);
  if (!saved)
    std::fprintf(stderr, "session_alliance_game: %s\n",
                 id ? Get_Saved_Game_Error().c_str() : "the game could not be made");
  return saved;
}

bool Print_Members(const std::string& file) {
  TLoad_Result result;
  if (!Load_Game(file, false, true, true, "", "", true, false, result)) {
    std::fprintf(stderr, "session_alliance_game: %s: %s\n", file.c_str(),
                 Get_Saved_Game_Error().c_str());
    return false;
  }
  const TEmpire* person = Empire_List ? Empire_List->Get_Empire(1) : nullptr;
  const TAlliance_Obj* alliance =
      person ? Party_Alliance_Object(Party_Alliance, person->Get_Politics().Alliance_Id) : nullptr;
  std::printf("members");
  for (int n = 1; alliance && n <= alliance->Get_Member_Count(); ++n)
    std::printf(" %d", int(alliance->Get_Member_Id(n)));
  std::printf("\n");
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const bool members = argc == 4 && std::strcmp(argv[3], "--members") == 0;
  if (argc != 3 && !members) {
    std::fprintf(stderr, "usage: %s RUN_FOLDER GAME_FILE [--members]\n", argv[0]);
    return 2;
  }
  Install_Host(std::make_unique<TCommand_Line_Host>());
  Game_Root_Folder = std::string(argv[1]) + "\\";
  if (!Initialize_Game_Model(Game_Root_Folder)) return 1;
  for (int step = 1; step <= Core_Data_Step_Count; ++step) Load_Core_Data_Step(step);
  for (int entry = 1; entry <= Data_File_Step_Count; ++entry) Load_Data_File_Step(entry);
  const bool done = members ? Print_Members(argv[2]) : Write_Fixture(argv[2]);
  Free_Game_Model();
  Install_Host(nullptr);
  return done ? 0 : 1;
}
