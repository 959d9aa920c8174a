// session_combat_game: writes the combat fixture, a saved game in which the
// person's fleet and a computer empire's ships meet in the person's home
// sector, for the X session of a combat and for media_view --combat; it
// becomes the machine options' last saved game. With "recorded" the ships
// meet at once and fight in the background, the combat log recording it,
// before the game is saved with the log beside it. With "colony" the person
// also holds the first free planet of the home system, named "Outpost", with
// a construction queue of its own. With "orders" there is no combat: the
// person's one armed ship waits, without orders, beside the home planet,
// with a second design to refit it to, for the X session of the order
// dialogs. With "armed" the person's two ships carry two weapons each, for
// the X session of the weapon chooser; with "fleet" they also move as one
// fleet and meet the computer's ships together, for the X session of orders
// given to both.
//
//   session_combat_game RUN_FOLDER GAME_FILE [recorded | colony | orders | armed | fleet]
//
// Prints "combat SYSTEM SECTOR", the place of the meeting, and for a
// recorded combat "replay COMBAT_ID" after it. Exit code 0 with the game
// written, 1 when it cannot be made or saved, 2 for wrong arguments.
#include <cstdio>
#include <memory>
#include <string>

#include "combat_model/Combat_Background.h"
#include "combat_model/Combat_Log.h"
#include "core/Global.h"
#include "core/Host_Interface.h"
#include "core/MachineOptions.h"
#include "core/Struct.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "support/Combat_Fixture_Game.h"
#include "turn/EndTurn_CommandLine.h"
#include "turn/GameOptions.h"
#include "turn/GameSaveLoad.h"

namespace {

constexpr double Recorded_Combat_Frame_Ms = 50;

// The fixture's ships fight where they meet, the combat log recording it;
// the recorded combat's id, 0 when none was fought.
std::int32_t Fight_Recorded_Combat(const TCombat_Fixture_Place& place) {
  Bring_Combat_Fixture_Fleet(place);
  Start_Combat_Log();
  if (!Start_Background_Space_Combat(place.System, place.Sector, false, false)) return 0;
  while (Background_Space_Combat_Step(Recorded_Combat_Frame_Ms)) {
  }
  return Game_Options ? Game_Options->f_combat_counter : 0;
}

// The first free planet of the fixture's home system becomes the person's;
// false when there is none.
bool Add_Fixture_Colony(const TCombat_Fixture_Place& place) {
  for (int n = 1; n <= Space_Object_List->Get_Count(); ++n) {
    TSpace_Object* object = Space_Object_List->Get_Object_By_Index(n);
    if (!object || object->Get_Kind() != Space_Object_Kind::Planet ||
        object->System != place.System || object->Get_Owner_Empire() != 0)
      continue;
    object->Change_Owner(1);
    object->Set_Name("Outpost");
    return object->Get_Construction_Queue() != nullptr;
  }
  return false;
}

// A second design of the person's for the ship to be refitted to: the
// picket's parts with a second drive.
void Add_Refit_Design() {
  static const std::vector<const char*> parts{"Command Bridge", "Crew Quarters", "Supply Tank I",
                                              "Plate Armour I", "Ion Drive I",   "Ion Drive I"};
  auto design = std::make_unique<TVehicle_Design>();
  design->Empire_Id = 1;
  design->Name = "Picket Refit";
  design->General_Type = "Warship";
  design->AI_Design_Type = "Attack";
  design->Vehicle_Size_Id = 1;
  design->Vehicle_Size_Level = 1;
  std::int32_t slot = 1;
  for (const char* part : parts) {
    TVehicle_Comp_Rec record;
    record.Setup(Find_Component(part), 1, design.get(), 1, 0, 0,
                 TComp_Placement{1, slot++, 0, 0, 0});
    design->Get_Components().Add_Component_Copy(record);
  }
  Vehicle_Design_List->Add_Design(std::move(design));
}

// The orders game: the fixture's new game with only the person's ship, in
// the home sector, and a design to refit it to.
bool Make_Orders_Game(TCombat_Fixture_Place& place) {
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
  place = {home.System, home.Sector, 0};
  if (!Add_Combat_Fixture_Ship(1, place.System, place.Sector)) return false;
  Add_Refit_Design();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const bool recorded = argc == 4 && std::string(argv[3]) == "recorded";
  const bool colony = argc == 4 && std::string(argv[3]) == "colony";
  const bool orders = argc == 4 && std::string(argv[3]) == "orders";
  const bool fleet = argc == 4 && std::string(argv[3]) == "fleet";
  const bool armed = fleet || (argc == 4 && std::string(argv[3]) == "armed");
  if (argc != 3 && !recorded && !colony && !orders && !armed) {
    std::fprintf(stderr,
                 "usage: %s RUN_FOLDER GAME_FILE [recorded | colony | orders | armed | fleet]\n",
                 argv[0]);
    return 2;
  }
  Install_Host(std::make_unique<TCommand_Line_Host>());
  Game_Root_Folder = std::string(argv[1]) + "\\";
  if (!Initialize_Game_Model(Game_Root_Folder)) return 1;
  for (int step = 1; step <= Core_Data_Step_Count; ++step) Load_Core_Data_Step(step);
  for (int entry = 1; entry <= Data_File_Step_Count; ++entry) Load_Data_File_Step(entry);
  TCombat_Fixture_Place place;
  std::string file = argv[2];
  bool made = orders ? Make_Orders_Game(place)
                     : Make_Combat_Fixture_Game(place, armed ? 2 : 1, fleet) &&
                           (!colony || Add_Fixture_Colony(place));
  const std::int32_t combat_id = made && recorded ? Fight_Recorded_Combat(place) : 0;
  made = made && (!recorded || combat_id > 0);
  bool saved = made && Save_Game(false, false, file, recorded, true, false);
  if (saved && Machine_Options) {
    // The start menu's "load the last saved game" finds it.
    Machine_Options->Last_Saved_Game = file;
    saved = Machine_Options->Save();
  }
  if (saved) std::printf("combat %d %d\n", int(place.System), int(place.Sector));
  if (saved && recorded) std::printf("replay %d\n", int(combat_id));
  if (!saved)
    std::fprintf(stderr, "session_combat_game: %s\n",
                 made ? Get_Saved_Game_Error().c_str() : "the game could not be made");
  Free_Game_Model();
  Install_Host(nullptr);
  return saved ? 0 : 1;
}
