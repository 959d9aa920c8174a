#pragma once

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

  // How a new galaxy is made: the quadrant type (1-based), the size choice
  // (1 small, 2 medium, 3 large), whether systems get no warp points at all,
  // whether every system is reachable, whether warp points lie toward their
  // destination, rich resource ranges, and leaving abilities 52 and 53 out of
  // what generation gives.
  int Quadrant_Type = 1;
  int Quadrant_Size = 2;
  bool No_Warp_Points = false;
  bool Connected_Warp_Network = true;
  bool Warp_Points_Toward_Destination = false;
  bool Rich_Resources = false;
  bool No_Ability_Types_52_53 = false;

  // The names of the optional tech areas this game allows: sorted, each once
  // (letter case ignored).
  std::vector<std::string> f_allowed_tech_areas;

  // Every option to its default: every tech area allowed.
  void Set_Defaults();
  // True for an existing tech area (1-based) that needs no game option, and
  // for an optional one whose name is on the allowed list.
  bool Is_Tech_Area_Allowed(int tech_area) const;
};

extern std::unique_ptr<TGame_Options> Game_Options;
