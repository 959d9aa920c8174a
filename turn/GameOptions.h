#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The options of the current game: what the players chose when it was set up,
// the network set-up, the counters kept while it runs, the end-of-game state
// and the checksums of the rules files it was created with.
class TGame_Options {
 public:
  TGame_Options();

  // Planet and asteroid resource values are amounts that mining uses up,
  // instead of percentages.
  bool Finite_Resources = false;
  // Which of a player's movable objects still need orders: with the first,
  // those with no orders queued; otherwise, with the second, those with
  // movement left whose first order is not the sentry order.
  bool Idle_When_No_Orders = false;
  bool Idle_When_Movement_Left = true;
  // Empires may surrender to another party; empires may give and demand
  // gifts outside a trade.
  bool Allow_Surrender = true;
  bool Allow_Gifts = true;
  // Tech areas may change hands in diplomatic packages.
  bool Tech_Areas_In_Packages = true;
  // Wars, contacts and treaties leave the populations' mood alone.
  bool Calm_Diplomacy = false;
  // What players see of the map without sensors: 3 every sector of a system
  // in which they have an object, 4 everything; 1 and 2 nothing more.
  std::uint8_t Map_Knowledge = 1;
  // Whose scores an empire sees: 1 its own, 2 also those of friendly
  // empires, any other value all.
  std::uint8_t Score_Visibility = 2;

  // ---- The players' start ----
  // Homeworld size choice 1..3; Get_Homeworld_Size turns it into a size.
  std::uint8_t Homeworld_Size_Choice = 2;
  // Homeworld candidates must have exactly that size.
  bool Strict_Homeworld_Size = false;
  // Several players' homeworlds may share a system (never a sector).
  bool Players_Share_Systems = false;
  // Home systems are kept some warp jumps apart.
  bool Spread_Home_Systems = true;
  // Every player starts with the whole quadrant explored.
  bool Quadrant_Explored_At_Start = false;
  // 2: every sector of a home system is seen from the start.
  std::uint8_t Home_System_View = 1;
  // Homeworlds each player starts with, and the amount of each store.
  std::int32_t Homeworlds_Per_Player = 1;
  std::int32_t Starting_Resources = 0;
  // Every player starts knowing every technology.
  bool All_Techs_At_Start = false;

  // How a new galaxy is made: the quadrant type (1-based), the size choice
  // (1 small, 2 medium, 3 large), whether systems get no warp points at all,
  // whether every system is reachable, whether warp points lie toward their
  // destination, rich resource ranges (homeworlds too), and leaving abilities 52 and 53 out of
  // what generation gives.
  int Quadrant_Type = 1;
  int Quadrant_Size = 2;
  bool No_Warp_Points = false;
  bool Connected_Warp_Network = true;
  bool Warp_Points_Toward_Destination = false;
  bool Rich_Resources = false;
  bool No_Ability_Types_52_53 = false;

  // ---- Computer players, intelligence and limits ----
  // The computer players' income level 1..4: 1 earns what a human empire
  // earns, 2..4 pick the game settings' point multipliers.
  std::uint8_t Computer_Bonus_Level = 1;
  // Empires may gather and spend intelligence points.
  bool Intelligence_Allowed = true;
  // Units in the whole galaxy, and ships and bases of one empire, at most.
  std::int32_t Unit_Limit = 2000;
  std::int32_t Ship_Limit_Per_Empire = 200;
  // Players give their orders simultaneously; otherwise they take turns.
  bool f_simultaneous = false;

  // The names of the optional tech areas this game allows: sorted, each once
  // (letter case ignored).
  std::vector<std::string> f_allowed_tech_areas;

  // Every option to its default: every tech area allowed.
  void Set_Defaults();
  // True for an existing tech area (1-based) that needs no game option, and
  // for an optional one whose name is on the allowed list.
  bool Is_Tech_Area_Allowed(int tech_area) const;

  bool Gives_All_Techs() const { return All_Techs_At_Start; }
  std::int32_t Get_Homeworlds_Per_Player() const { return Homeworlds_Per_Player; }
  std::int32_t Get_Starting_Resources() const { return Starting_Resources; }
  // The homeworld size of a race: choice 1, 2, 3 gives 2, 3, 4 (else 0),
  // raised to the smallest planet size listed for the atmosphere and
  // physical type when there is one.
  std::uint8_t Get_Homeworld_Size(int atmosphere, int physical_type) const;
};

extern std::unique_ptr<TGame_Options> Game_Options;
