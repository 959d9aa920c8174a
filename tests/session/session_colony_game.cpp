// session_colony_game: writes the colony fixture, a small shipped-content
// game in which an idle colony ship of the person waits in its home sector
// beside the home planet, with no other vehicle anywhere, for the X session
// of the planets and systems windows; it becomes the machine options' last
// saved game.
//
//   session_colony_game RUN_FOLDER GAME_FILE
//
// Prints "colony SYSTEM SECTOR SHIP", the home sector and the ship's id.
// Exit code 0 with the game written, 1 when it cannot be made or saved, 2
// for wrong arguments.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/Global.h"
#include "core/Host_Interface.h"
#include "core/MachineOptions.h"
#include "core/Struct.h"
#include "support/Combat_Fixture_Game.h"
#include "turn/EndTurn_CommandLine.h"
#include "turn/GameSaveLoad.h"

namespace {

// A crewed colony ship of the empire in the sector, ready to move; its id,
// 0 when it cannot be made.
std::int32_t Add_Colony_Fixture_Ship(std::uint16_t empire, std::int32_t system,
                                     std::int32_t sector) {
  static const std::vector<const char*> parts{"Command Bridge", "Crew Quarters", "Supply Tank I",
                                              "Ion Drive I", "Rocky World Colony Module"};
  auto design = std::make_unique<TVehicle_Design>();
  design->Empire_Id = empire;
  design->Name = "Settler";
  design->General_Type = "Colony Ship";
  design->AI_Design_Type = "Colony";
  design->Vehicle_Size_Id = 1;
  design->Vehicle_Size_Level = 1;
  std::int32_t slot = 1;
  for (const char* part : parts) {
    TVehicle_Comp_Rec record;
    record.Setup(Find_Component(part), 1, design.get(), empire, 0, 0,
                 TComp_Placement{1, slot++, 0, 0, 0});
    design->Get_Components().Add_Component_Copy(record);
  }
  TSpace_Object* ship = Space_Object_List->Get_Object_By_ID(
      Add_Repaired_Ship(empire, system, sector, std::move(design)));
  if (!ship) return 0;
  ship->Recalculate_Values();
  ship->Set_Crew_Values(ship->Get_Crew_Race(), ship->Get_Crew_Maximum());
  ship->Recalculate_Values();
  ship->Restore_Movement();
  return ship->Id;
}

// The fixture's game; false when it cannot be made.
bool Make_Colony_Fixture_Game(std::int32_t& system, std::int32_t& sector, std::int32_t& ship) {
  TNew_Game_Setup setup;
  setup.Seed = Combat_Fixture_Seed;
  setup.Players = 2;
  setup.Human_Players = 1;
  setup.Quadrant_Size = 1;
  if (!Create_New_Game(setup)) return false;
  TLongintList planets;
  Space_Object_List->Get_Player_Planet_IDs(1, planets);
  if (planets.Count() < 1) return false;
  const TSpace_Object& home = *Space_Object_List->Get_Object_By_ID(planets.Get_Item(1));
  system = home.System;
  sector = home.Sector;
  ship = Add_Colony_Fixture_Ship(1, system, sector);
  return ship != 0;
}

}  // namespace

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
  std::string file = argv[2];
  std::int32_t system = 0, sector = 0, ship = 0;
  const bool made = Make_Colony_Fixture_Game(system, sector, ship);
  bool saved = made && Save_Game(false, false, file, false, true, false);
  if (saved && Machine_Options) {
    // The start menu's "load the last saved game" finds it.
    Machine_Options->Last_Saved_Game = file;
    saved = Machine_Options->Save();
  }
  if (saved) std::printf("colony %d %d %d\n", int(system), int(sector), int(ship));
  if (!saved)
    std::fprintf(stderr, "session_colony_game: %s\n",
                 made ? Get_Saved_Game_Error().c_str() : "the game could not be made");
  Free_Game_Model();
  Install_Host(nullptr);
  return saved ? 0 : 1;
}
