#pragma once

#include <memory>

// The options of the current game: what the players chose when it was set up,
// the network set-up, the counters kept while it runs, the end-of-game state
// and the checksums of the rules files it was created with.
class TGame_Options {
 public:
  // Planet and asteroid resource values are amounts that mining uses up,
  // instead of percentages.
  bool Finite_Resources = false;
  // Which of a player's movable objects still need orders: with the first,
  // those with no orders queued; otherwise, with the second, those with
  // movement left whose first order is not the sentry order.
  bool Idle_When_No_Orders = false;
  bool Idle_When_Movement_Left = true;
};

extern std::unique_ptr<TGame_Options> Game_Options;
