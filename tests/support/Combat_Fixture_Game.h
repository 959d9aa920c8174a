// The combat fixture: a small shipped-content game in which two armed ships
// of the person's empire (in a fleet) and two of the computer's meet in the
// person's home sector, beside the home planet, ready to fight when the
// turn ends.
#pragma once

#include <cstdint>

#include "galaxy/SpaceLst.h"
#include "support/Combat_War_Sector.h"
#include "turn/New_Game.h"

struct TCombat_Fixture_Place {
  std::int32_t System = 0, Sector = 0;
};

inline constexpr std::int32_t Combat_Fixture_Seed = 83;

// False when the game cannot be made; else the place of the meeting.
inline bool Make_Combat_Fixture_Game(TCombat_Fixture_Place& place) {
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
  place = {home.System, home.Sector};
  for (const std::uint16_t empire : {std::uint16_t(1), std::uint16_t(2)}) {
    TSpace_Object* lead = nullptr;
    for (int n = 0; n < 2; ++n) {
      const std::int32_t id = Add_War_Ship(empire, place.System, place.Sector,
                                           {"Mass Driver I", "Plate Armour I", "Ion Drive I"}, 0);
      TSpace_Object* ship = Space_Object_List->Get_Object_By_ID(id);
      if (!ship) return false;
      if (empire == 1 && !lead) {
        Put_In_New_Fleet(empire, *ship);
        lead = ship;
      }
    }
  }
  return true;
}
