// The combat fixture: a small shipped-content game in which two ships of a
// computer empire, armed unless asked otherwise, wait in the person's home
// sector beside the home planet, and the person's fleet of two armed ships (one weapon each, or as
// many as asked) stands in a neighbour
// sector, ordered into the home sector: ending the turn brings them
// together.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "galaxy/ShpOrder.h"
#include "galaxy/SpaceLst.h"
#include "support/Combat_War_Sector.h"
#include "turn/GameOptions.h"
#include "turn/New_Game.h"

struct TCombat_Fixture_Place {
  std::int32_t System = 0, Sector = 0, Fleet_Sector = 0;
};

inline constexpr std::int32_t Combat_Fixture_Seed = 83;

// A crewed ship of the empire in the sector with the number of weapons,
// ready to move (without a drive, when asked, it cannot), its parts in the
// first slots of its first deck; its object.
inline TSpace_Object* Add_Combat_Fixture_Ship(std::uint16_t empire, std::int32_t system,
                                              std::int32_t sector, int weapons = 1,
                                              bool drive = true) {
  std::vector<const char*> parts{"Command Bridge", "Crew Quarters", "Supply Tank I",
                                 "Plate Armour I"};
  if (drive) parts.push_back("Ion Drive I");
  parts.insert(parts.end(), std::size_t(weapons), "Mass Driver I");
  auto design = std::make_unique<TVehicle_Design>();
  design->Empire_Id = empire;
  design->Name = "Picket " + std::to_string(empire);
  design->General_Type = "Warship";
  design->AI_Design_Type = "Attack";
  design->Vehicle_Size_Id = 1;
  design->Vehicle_Size_Level = 1;
  std::int32_t slot = 1;
  for (const char* part : parts) {
    TVehicle_Comp_Rec record;
    record.Setup(Find_Component(part), 1, design.get(), empire, 0, 0,
                 TComp_Placement{1, slot++, 0, 0, 1});
    design->Get_Components().Add_Component_Copy(record);
  }
  TSpace_Object* ship = Space_Object_List->Get_Object_By_ID(
      Add_Repaired_Ship(empire, system, sector, std::move(design)));
  if (!ship) return nullptr;
  ship->Recalculate_Values();
  ship->Set_Crew_Values(ship->Get_Crew_Race(), ship->Get_Crew_Maximum());
  ship->Recalculate_Values();
  ship->Restore_Movement();
  return ship;
}

// False when the game cannot be made; else the home sector where the ships
// meet and the sector the fleet comes from. The person's ships carry the
// number of weapons, the computer's theirs (and no drive, when asked, so
// that they cannot leave); the first of the person's leads a fleet of its
// own, which the second joins when asked.
inline bool Make_Combat_Fixture_Game(TCombat_Fixture_Place& place, int own_weapons = 1,
                                     bool one_fleet = false, int computer_weapons = 1,
                                     bool computer_drives = true) {
  // The game's options as closing a game leaves them: its combats are
  // counted, and placed, from the first whatever an earlier test fought.
  if (Game_Options) Game_Options->Set_Defaults();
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
  place = {home.System, home.Sector, War_Neighbour_Sector(home)};
  if (place.Fleet_Sector == 0) return false;
  for (int n = 0; n < 2; ++n)
    if (!Add_Combat_Fixture_Ship(2, place.System, place.Sector, computer_weapons, computer_drives))
      return false;
  std::uint16_t fleet = 0;
  for (int n = 0; n < 2; ++n) {
    TSpace_Object* ship = Add_Combat_Fixture_Ship(1, place.System, place.Fleet_Sector, own_weapons);
    if (!ship) return false;
    if (n == 0) {
      Put_In_New_Fleet(1, *ship);
      fleet = ship->Get_Fleet();
    } else if (one_fleet) {
      ship->Set_Fleet(fleet, 1, true, false, false);
    }
    ship->Get_Orders()->Add_Order(ORDER_MOVETO, place.System, place.Sector, 0);
  }
  return true;
}

// The person's ships join the computer's in the home sector at once.
inline void Bring_Combat_Fixture_Fleet(const TCombat_Fixture_Place& place) {
  for (int n = 1; n <= Space_Object_List->Get_Count(); ++n)
    if (TSpace_Object* object = Space_Object_List->Get_Object_By_Index(n);
        object && object->Get_Kind() == Space_Object_Kind::Ship && object->Get_Owner_Empire() == 1)
      object->Set_Location(place.System, place.Sector, false);
}
