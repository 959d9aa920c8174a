#pragma once

// Helpers for tests of combats over a shipped-content game: the game as its
// saved file's sections hold it, the bytes of a file and of the saved game's
// file, warships of a design made from named parts and a strategy, a new
// fleet for a ship, and a neighbour sector.

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/Global_Random.h"
#include "core/Value_Streams_Base.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Fleet.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "empire/VehicleDesign_Component.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_Ship.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "turn/GameOptions.h"
#include "turn/GameSaveLoad.h"
#include "turn/GameSaveLoad_Model.h"

// The game as the saved file's sections hold it (the file's header and
// summary come before them).
inline std::string War_Game_Bytes() {
  TMemoryStream stream;
  {
    TWriter writer(stream, 16);
    if (!Write_Model_Sections(writer, [](int) {})) return {};
  }
  return {reinterpret_cast<const char*>(stream.Memory()), std::size_t(stream.Get_Size())};
}

inline std::string War_File_Bytes(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The game saved to the file with the game's generator at the state given
// (the file's cipher selector is a draw from it), the generator then put
// back, and the game's save name too; the file's bytes, empty when it could
// not be saved.
inline std::string War_Saved_File_Bytes(std::string file, std::uint32_t generator) {
  const std::uint32_t before = Get_Random_State();
  const std::string save_name = Game_Options->f_save_name;  // saving renames the game
  Set_Random_State(generator);
  const bool saved = Save_Game(false, false, file, false, true, false);
  Set_Random_State(before);
  Game_Options->f_save_name = save_name;
  return saved ? War_File_Bytes(file) : std::string();
}

// A new ship of the empire in the sector, of the design (which joins the
// design list), repaired. Its id.
inline std::int32_t Add_Repaired_Ship(std::uint16_t empire, std::int32_t system,
                                      std::int32_t sector,
                                      std::unique_ptr<TVehicle_Design> design) {
  TShip ship;
  ship.System = system;
  ship.Sector = sector;
  ship.Initialise_New_Ship(empire, Vehicle_Design_List->Add_Design(std::move(design)), true, 0,
                           true, true);
  ship.Repair_All_Components();
  return Space_Object_List->Add_Object(ship);
}

// A design of the empire of those parts, one of each in the order given,
// flying that strategy.
inline std::unique_ptr<TVehicle_Design> Make_War_Design(std::uint16_t empire,
                                                        const std::vector<const char*>& parts,
                                                        std::uint16_t strategy) {
  auto design = std::make_unique<TVehicle_Design>();
  design->Empire_Id = empire;
  design->Name = "Close " + std::to_string(parts.size());
  design->General_Type = "Warship";
  design->AI_Design_Type = "Attack";
  design->Vehicle_Size_Id = 1;
  design->Vehicle_Size_Level = 1;
  design->Stratagem_Id = strategy;
  for (const char* part : parts) {
    TVehicle_Comp_Rec record;
    record.Setup(Find_Component(part), 1, design.get(), 1, 0, 0, TComp_Placement{1, 7, 0, 0, 0});
    design->Get_Components().Add_Component_Copy(record);
  }
  return design;
}

// Such a design in the design list; its id.
inline std::int32_t Add_War_Design(std::uint16_t empire, const std::vector<const char*>& parts,
                                   std::uint16_t strategy) {
  return Vehicle_Design_List->Add_Design(Make_War_Design(empire, parts, strategy));
}

// A ship of the empire in the sector of such a design; repaired. Its id.
inline std::int32_t Add_War_Ship(std::uint16_t empire, std::int32_t system, std::int32_t sector,
                                 const std::vector<const char*>& parts, std::uint16_t strategy) {
  return Add_Repaired_Ship(empire, system, sector, Make_War_Design(empire, parts, strategy));
}

// The ship leads a new fleet of its empire at its place.
inline void Put_In_New_Fleet(std::uint16_t empire, TSpace_Object& ship) {
  TEmpire_Fleet_List& fleets = Empire_List->Get_Empire(empire)->Get_Fleets();
  TFleet fleet(*Empire_List->Get_Empire(empire));
  fleet.Init_New_Fleet("", ship.System, ship.Sector, 0, fleets.Fleets_Made);
  ship.Set_Fleet(std::uint16_t(fleets.Add_Fleet(fleet, true)), 1, true, false, false);
}

// The first neighbour sector of the object's sector inside its system's
// area; 0 when there is none.
inline std::int32_t War_Neighbour_Sector(const TSpace_Object& home) {
  const std::int32_t cx = TGame_Settings::Get_Location_X(home.Sector);
  const std::int32_t cy = TGame_Settings::Get_Location_Y(home.Sector);
  for (std::int32_t dy = -1; dy <= 1; ++dy)
    for (std::int32_t dx = -1; dx <= 1; ++dx)
      if (Game_Settings->Is_In_System_Area(cx + dx, cy + dy) &&
          Game_Settings->Is_Neighbour_Sector(cx, cy, cx + dx, cy + dy))
        return TGame_Settings::Make_Location(cx + dx, cy + dy);
  return 0;
}
