#pragma once

// Making a new game from a seed and the players' set-up choices: the options
// are set, the galaxy is built by the quadrant creation and the players are
// set up in it. The set-up window and the headless entry share this code.

#include <cstdint>
#include <functional>

struct TNew_Game_Setup {
  std::int32_t Seed = 1;
  int Players = 2;  // 2..24
  // Of the players, how many people play (the first empires); the others
  // are computer empires: with the people at most 20, and any further
  // players minor empires (at most 5).
  int Human_Players = 0;
  std::uint8_t Computer_Skill = 2;
  int Quadrant_Size = 2;  // 1 small, 2 medium, 3 large
  int Quadrant_Type = 1;  // 1-based index into the quadrant types
  bool Connected_Warp_Network = true;
  bool No_Warp_Points = false;
  bool Warp_Points_Toward_Destination = false;
  bool Finite_Resources = false;
  bool No_Ability_Types_52_53 = false;
};

inline constexpr int New_Game_Players_Minimum = 2;
inline constexpr int New_Game_Players_Maximum = 24;
inline constexpr int New_Game_Minor_Empires_Maximum = 5;

// Told at the end whether the new game was made.
using TNew_Game_Callback = std::function<void(bool success)>;

// Checks the set-up, takes its options and seed, makes the players' empires
// the set-up window has not made (people's seats first, then computer
// empires) and starts the galaxy's creation; the frame clock
// (Quadrant_Creation_Timer) then drives it. False, with nothing started, for
// a player count outside 2..24, a size choice outside 1..3, while a creation
// runs, before the game settings are loaded or when no empire can be made.
bool Start_New_Game(const TNew_Game_Setup& setup, bool show_progress, TNew_Game_Callback done);

// The same with no display and no set-up window: the game's empires, races,
// designs, alliances and news start empty, the set-up's players are made and
// every step runs back to back. Answers whether the new game was made.
bool Create_New_Game(const TNew_Game_Setup& setup);

// A new game's people look first at their home: each empire a person plays
// whose saved view names no system yet is given its home system and sector.
void Aim_Views_At_Homes();
