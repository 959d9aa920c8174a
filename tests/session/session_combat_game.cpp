// session_combat_game: writes the combat fixture, a saved game in which the
// person's fleet and a computer empire's ships meet in the person's home
// sector, for the X session of a combat and for media_view --combat; it
// becomes the machine options' last saved game. With "recorded" the ships
// meet at once and fight in the background, the combat log recording it,
// before the game is saved with the log beside it. With "colony" the person
// also holds the first free planet of the home system, named "Outpost", with
// a construction queue of its own. With "orders" there is no combat: the
// person's one armed ship waits, without orders, beside the home planet,
// with a second design to refit it to and a trade exchange on the home
// planet to convert resources at, for the X session of the order dialogs.
// With "transfers" the person's home planet holds two troops, and an empty
// transport and a carrier with two fighters stand beside it, for the X
// session of the cargo and unit transfer dialogs. With "research" the orders
// game is played with intelligence on and the person has met the computer
// empire, for the X session of the research, intelligence and big map
// windows. With "machines" the orders game is played simultaneously at
// different machines, its save name the game file's bare name and its
// master password the one given, and no player has sent an order file yet.
// With "ground" there is no space combat either: the first two free planets
// of the home system are the computer empire's colonies, "Bastion" and
// "Redoubt", without people to defend them, and on each stand two armed
// troops of the person's, landed there, for the X session of the turn's
// ground combats. With "armed" the person's two ships carry two weapons
// each, for the X session of the weapon chooser; with "fleet" they also move
// as one fleet and meet the computer's ships together, for the X session of
// orders given to both. With "decisive" the computer's two ships, met by
// that fleet, carry no weapons and no drive to leave by, so that the
// person's fleet destroys them all, for the X session of a combat won. With
// "reports" the person looks at the home system and sector, as a new game's
// first turn shows them, for the X session of the report frames.
//
//   session_combat_game RUN_FOLDER GAME_FILE
//                       [recorded | colony | orders | transfers | research |
//                        ground | armed | fleet | decisive | reports |
//                        machines PASSWORD]
//
// Prints "combat SYSTEM SECTOR", the place of the meeting, for a recorded
// combat "replay COMBAT_ID" after it, for the ground combats "ground
// PLANET_ID PLANET_ID", the two colonies in the order their combats come,
// and for the transfers game "troops ROW" before it. Exit code 0 with the game
// written, 1 when it cannot be made or saved, 2 for wrong arguments.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "combat_model/Combat_Background.h"
#include "combat_model/Combat_Log.h"
#include "core/Global.h"
#include "core/Host_Interface.h"
#include "core/MachineOptions.h"
#include "core/Struct.h"
#include "empire/CargoItem.h"
#include "empire/CargoItemList.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Politics_PoliticalStatus.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "galaxy/SpaceObject_Ship.h"
#include "gamedata/Datafile_Facility.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "gamedata/Datafile_VehicleUnitTypes.h"
#include "support/Combat_Fixture_Game.h"
#include "turn/EndTurn_CommandLine.h"
#include "turn/GameOptions.h"
#include "turn/GameSaveLoad.h"
#include "turn/Master_StateMachine_TurnBased.h"
#include "turn/New_Game.h"

namespace {

constexpr double Recorded_Combat_Frame_Ms = 50;
// The game rule that lets empires gather intelligence.
constexpr int Intelligence_Rule_Switch = 10;
// The intelligence points an empire keeps in its fifth store, and what an
// intelligence bureau of level 1 makes in a turn.
constexpr int Stored_Intelligence = 5;
constexpr std::int32_t Bureau_Points = 100;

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

// A trade exchange on the home planet, whose conversion loss lets the
// person convert resources there; false when it cannot be built.
bool Add_Trade_Exchange(const TSpace_Object& home) {
  TSpace_Object* planet = Space_Object_List->Get_Object_By_ID(home.Id);
  const std::int32_t facility = Find_Facility("Trade Exchange");
  if (!planet || !planet->Get_Cargo() || facility == 0) return false;
  planet->Get_Cargo()->Add_Facility(1, facility, 1, 0, true);
  planet->Recalculate_Values();
  return true;
}

// The cargo of the person's planet in the place's sector; nullptr when none.
TCargo_Item_List* Find_Planet_Cargo(const TCombat_Fixture_Place& place) {
  for (int n = 1; n <= Space_Object_List->Get_Count(); ++n) {
    TSpace_Object* object = Space_Object_List->Get_Object_By_Index(n);
    if (object && object->Get_Kind() == Space_Object_Kind::Planet &&
        object->System == place.System && object->Sector == place.Sector &&
        object->Get_Owner_Empire() == 1)
      return object->Get_Cargo();
  }
  return nullptr;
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
  return Add_Trade_Exchange(home);
}

// A design of the person's of the parts, one of each in the order given, on
// the named vehicle size at level 1; its id in the design list.
std::int32_t Add_Person_Design(const char* name, const char* size,
                               const std::vector<const char*>& parts) {
  auto design = std::make_unique<TVehicle_Design>();
  design->Empire_Id = 1;
  design->Name = name;
  design->Vehicle_Size_Id = Find_Vehicle_Size(size);
  design->Vehicle_Size_Level = 1;
  std::int32_t slot = 1;
  for (const char* part : parts) {
    TVehicle_Comp_Rec record;
    record.Setup(Find_Component(part), 1, design.get(), 1, 0, 0,
                 TComp_Placement{1, slot++, 0, 0, 0});
    design->Get_Components().Add_Component_Copy(record);
  }
  design->Recalculate();
  return Vehicle_Design_List->Add_Design(std::move(design));
}

// A ship of the person's of the parts in the sector, crewed and repaired.
TSpace_Object* Add_Person_Ship(const TCombat_Fixture_Place& place, const char* name,
                               const std::vector<const char*>& parts) {
  TShip ship;
  ship.System = place.System;
  ship.Sector = place.Sector;
  ship.Initialise_New_Ship(1, Add_Person_Design(name, "Scout Hull", parts), true, 0, true, true);
  ship.Repair_All_Components();
  TSpace_Object* added = Space_Object_List->Get_Object_By_ID(Space_Object_List->Add_Object(ship));
  if (!added) return nullptr;
  added->Recalculate_Values();
  added->Set_Crew_Values(added->Get_Crew_Race(), added->Get_Crew_Maximum());
  added->Recalculate_Values();
  return added;
}

// Two units of a new design of the person's on the size, in the object's
// cargo; false when they do not fit.
bool Add_Two_Units(TSpace_Object& holder, const char* name, const char* size,
                   const std::vector<const char*>& parts) {
  const std::int32_t design = Add_Person_Design(name, size, parts);
  const TVehicle_Size* vehicle_size = Get_Vehicle_Size(Find_Vehicle_Size(size));
  if (!holder.Get_Cargo() || !vehicle_size) return false;
  for (int n = 0; n < 2; ++n)
    if (holder.Get_Cargo()->Add_Unit(1, vehicle_size->Vehicle_Type, design, true, true) <= 0)
      return false;
  holder.Recalculate_Values();
  return true;
}

// The row of the first unit among the rows the cargo transfer dialog lists
// under the planet's header in its plain view: one for each item the person
// may move, in cargo order; 0 when none.
int First_Unit_Row(const TSpace_Object& planet) {
  const TCargo_Item_List* cargo = planet.Get_Cargo();
  int row = 0;
  for (int n = 1; cargo && n <= cargo->Count(); ++n) {
    const TCargo_Item* item = cargo->Get_Item(n);
    if (!item || !item->Can_Be_Moved_By(1, false)) continue;
    ++row;
    if (item->Get_Kind() == Cargo_Kind::Unit) return row;
  }
  return 0;
}

// A design of armoured riflemen of the person's on the first unit size that
// fights on the ground; its id and vehicle type, 0 when there is none.
std::int32_t Add_Ground_Troops(std::int32_t& vehicle_type) {
  constexpr int Fights_On_Ground = 19;
  for (int n = 1; n <= Vehicle_Size_Count; ++n) {
    const TVehicle_Size* size = Get_Vehicle_Size(n);
    if (!size || !size->Is_Unit() ||
        !Vehicle_Unit_Types->Get_Capability(size->Vehicle_Type - 7, Fights_On_Ground))
      continue;
    auto design = std::make_unique<TVehicle_Design>();
    design->Empire_Id = 1;
    design->Name = "Riflemen";
    design->Vehicle_Size_Id = n;
    design->Vehicle_Size_Level = 1;
    for (const char* part : {"Combat Armour I", "Pulse Rifle I"}) {
      TVehicle_Comp_Rec record;
      record.Setup(Find_Component(part), 1, design.get(), 1, 0, 0, TComp_Placement{1, 7, 0, 0, 0});
      design->Get_Components().Add_Component_Copy(record);
    }
    vehicle_type = size->Vehicle_Type;
    return Vehicle_Design_List->Add_Design(std::move(design));
  }
  return 0;
}

// The transfers game: the orders game's start with two troops on the home
// planet, and in the home sector an empty transport and a carrier holding
// two fighters. Prints "troops ROW", the troops' first row in the cargo
// dialog's list under the planet.
bool Make_Transfers_Game(TCombat_Fixture_Place& place) {
  TNew_Game_Setup setup;
  setup.Seed = Combat_Fixture_Seed;
  setup.Players = 2;
  setup.Human_Players = 1;
  setup.Quadrant_Size = 1;
  if (!Create_New_Game(setup)) return false;
  TLongintList planets;
  Space_Object_List->Get_Player_Planet_IDs(1, planets);
  if (planets.Count() < 1) return false;
  TSpace_Object& home = *Space_Object_List->Get_Object_By_ID(planets.Get_Item(1));
  place = {home.System, home.Sector, 0};
  TSpace_Object* transport = Add_Person_Ship(
      place, "Hauler",
      {"Command Bridge", "Crew Quarters", "Ion Drive I", "Cargo Hold I", "Cargo Hold I"});
  TSpace_Object* carrier = Add_Person_Ship(
      place, "Tender", {"Command Bridge", "Crew Quarters", "Ion Drive I", "Fighter Bay I"});
  if (!transport || !carrier) return false;
  if (!Add_Two_Units(home, "Lancer", "Troop Pod", {"Combat Armour I"}) ||
      !Add_Two_Units(*carrier, "Kestrel", "Light Fighter Frame", {"Plate Armour I", "Ion Drive I"}))
    return false;
  const int row = First_Unit_Row(home);
  if (row == 0) return false;
  std::printf("troops %d\n", row);
  return true;
}

// The orders game in which the person has met the computer empire and may
// share out the intelligence points of an intelligence bureau on the home
// planet among the empires met.
bool Make_Research_Game(TCombat_Fixture_Place& place) {
  if (!Make_Orders_Game(place) || !Game_Options) return false;
  Game_Options->f_rule_switches[Intelligence_Rule_Switch] = true;
  Empire_List->Get_Empire(1)->Get_Political_Status().Set_Contact(Political_Target_Empire, 2);
  Empire_List->Get_Empire(2)->Get_Political_Status().Set_Contact(Political_Target_Empire, 1);
  const int bureau = Find_Facility("Intelligence Bureau");
  TCargo_Item_List* cargo = Find_Planet_Cargo(place);
  if (bureau == 0 || !cargo) return false;
  cargo->Add_Facility(1, bureau, 1, 0, true);
  // The points the bureau made in the turn before, to be shared out in this one.
  Empire_List->Get_Empire(1)->Stored_Amounts[Stored_Intelligence] = Bureau_Points;
  return true;
}

// The game is played simultaneously at different machines under the game
// file's bare name, with the master password given.
void Make_Different_Machines_Game(const std::string& file, const std::string& password) {
  const std::size_t slash = file.find_last_of("/\\");
  std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
  if (const std::size_t dot = name.rfind('.'); dot != std::string::npos) name.resize(dot);
  Game_Options->f_machines = 2;
  Game_Options->f_turn_based = false;
  Game_Options->f_simultaneous = true;
  Game_Options->f_save_name = name;
  Game_Options->Set_Host_Password(password);
}

// The ground game: the orders game's start, and two free planets of the
// home system made the computer's empty colonies, with the person's troops
// landed on them; the colonies' ids, lower first, as the turn takes them.
bool Make_Ground_Game(TCombat_Fixture_Place& place, std::vector<std::int32_t>& colonies) {
  if (!Make_Orders_Game(place)) return false;
  std::int32_t vehicle_type = 0;
  const std::int32_t troops = Add_Ground_Troops(vehicle_type);
  if (troops <= 0) return false;
  for (int n = 1; n <= Space_Object_List->Get_Count() && colonies.size() < 2; ++n) {
    TSpace_Object* object = Space_Object_List->Get_Object_By_Index(n);
    if (!object || object->Get_Kind() != Space_Object_Kind::Planet ||
        object->System != place.System || object->Get_Owner_Empire() != 0)
      continue;
    object->Change_Owner(2);
    object->Set_Name(colonies.empty() ? "Bastion" : "Redoubt");
    for (int unit = 0; unit < 2; ++unit)
      object->Get_Cargo()->Add_Unit(1, vehicle_type, troops, true, true);
    colonies.push_back(object->Id);
  }
  std::sort(colonies.begin(), colonies.end());
  return colonies.size() == 2;
}

// The person's view is aimed at home and taken up, as at the start of the
// first turn of a game the program made.
void Look_At_Home() {
  Aim_Views_At_Homes();
  Current_Empire_Number = 1;
  Restore_Player_View();
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc >= 4 ? argv[3] : "";
  const bool recorded = argc == 4 && mode == "recorded";
  const bool colony = argc == 4 && mode == "colony";
  const bool machines = argc == 5 && mode == "machines";
  const bool orders = (argc == 4 && mode == "orders") || machines;
  const bool transfers = argc == 4 && mode == "transfers";
  const bool research = argc == 4 && mode == "research";
  const bool ground = argc == 4 && mode == "ground";
  const bool decisive = argc == 4 && mode == "decisive";
  const bool fleet = decisive || (argc == 4 && mode == "fleet");
  const bool armed = fleet || (argc == 4 && mode == "armed");
  const bool reports = argc == 4 && mode == "reports";
  if (argc != 3 && !recorded && !colony && !orders && !transfers && !research && !ground &&
      !armed && !reports) {
    std::fprintf(stderr,
                 "usage: %s RUN_FOLDER GAME_FILE [recorded | colony | orders | transfers | "
                 "research | ground | armed | fleet | decisive | reports | machines "
                 "PASSWORD]\n",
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
  std::vector<std::int32_t> colonies;
  bool made = orders      ? Make_Orders_Game(place)
              : transfers ? Make_Transfers_Game(place)
              : research  ? Make_Research_Game(place)
              : ground    ? Make_Ground_Game(place, colonies)
                          : Make_Combat_Fixture_Game(place, armed ? 2 : 1, fleet, decisive ? 0 : 1,
                                                     !decisive) &&
                             (!colony || Add_Fixture_Colony(place));
  if (made && machines) Make_Different_Machines_Game(file, argv[4]);
  if (made && reports) Look_At_Home();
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
  if (saved && ground) std::printf("ground %d %d\n", int(colonies[0]), int(colonies[1]));
  if (!saved)
    std::fprintf(stderr, "session_combat_game: %s\n",
                 made ? Get_Saved_Game_Error().c_str() : "the game could not be made");
  Free_Game_Model();
  Install_Host(nullptr);
  return saved ? 0 : 1;
}
