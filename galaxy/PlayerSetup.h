#pragma once

// What turns a placed player into a playable empire at the start of a new
// game: its home, starting technology, knowledge of the quadrant, first
// contacts, homeworld colonies with their facilities, and its stores and
// type lists; ten steps per player, one per frame.

#include <cstdint>

class TEmpire;
class TRace;
class TSpace_Object;

inline constexpr int Player_Setup_Steps = 10;

class TPlayer_Setup {
 public:
  // Runs set-up step 1..10 of the player; nothing for a player without an
  // empire. Always true.
  bool Execute_Setup_Step(int player, std::int32_t home_system, std::int32_t home_location,
                          int step);

 private:
  void m_Set_Home(TEmpire& empire, std::int32_t home_system, std::int32_t home_location) const;
  void m_Reveal_Quadrant(TEmpire& empire, TRace* race) const;
  void m_Make_First_Contacts(TEmpire& empire) const;
  void m_Set_Up_Homeworlds(TEmpire& empire, TRace* race) const;
  void m_Fill_Stores_And_Lists(TEmpire& empire) const;

  int m_player = 0;
};

// The homeworld resource value of the game's homeworld size choice: the rich
// value with rich resources, else the normal value moved by -4..+5.
std::int32_t Homeworld_Resource_Value();

// Places the homeworld starting facilities on the planet while they fit and
// the used facility room stays within the list's percentage.
void Give_Starting_Facilities(TSpace_Object& planet, TEmpire& empire, TRace* race);
