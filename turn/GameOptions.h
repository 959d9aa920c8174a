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
  // What players see of the map without sensors: 3 every sector of a system
  // in which they have an object, 4 everything; 1 and 2 nothing more.
  std::uint8_t Map_Knowledge = 1;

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
