#pragma once

// The wars of one turn as the benchmark counts them: the space and ground
// combats the turn started and the space combats that ran to the time limit
// (told by the host it runs the turn with); from the combat reports, the
// ships destroyed and captured; from the objects before and after the
// turn, the ships gone otherwise and the planets that changed hands.

#include <array>
#include <cstdint>
#include <map>

#include "turn/EndTurn_CommandLine.h"

// The command line's host, counting the combats that started.
class TAI_Bench_Host : public TCommand_Line_Host {
 public:
  bool Start_Background_Space_Combat(std::int32_t system, std::int32_t sector,
                                     bool all_computer) override;
  bool Start_Background_Ground_Combat(std::int32_t system, std::int32_t sector,
                                      std::int32_t planet_id, bool all_computer) override;
  bool Step_Background_Space_Combat(double elapsed_ms) override;
  int Space_Combats() const { return m_space_combats; }
  int Ground_Combats() const { return m_ground_combats; }
  int Timed_Out_Combats() const { return m_timed_out; }

 private:
  int m_space_combats = 0, m_ground_combats = 0, m_timed_out = 0;
};

// A count per empire, 1..24 at their numbers.
using TAI_Empire_Counts = std::array<int, 25>;

// What the space combat reports of combats after the given combat number
// tell (each combat once, though every empire in it has its report): the
// combats where only one empire brought an armed piece, those where two or
// more did, those of them that ended with a piece destroyed or captured,
// the ships destroyed and those captured (by the captor).
struct TAI_Combat_Tally {
  int One_Armed_Combats = 0, Armed_Combats = 0, Armed_With_Loss = 0;
  int Ships_Destroyed = 0, Ships_Captured = 0;
  TAI_Empire_Counts Captures{};
};
TAI_Combat_Tally Tally_Combat_Reports(std::int32_t combats_before);

// An object as a snapshot keeps it: its owner, where it was and, for a
// ship, the planet its first colonise order aims at (0 none).
struct TAI_Ship_Seen {
  std::uint16_t Owner = 0;
  std::int32_t System = 0, Sector = 0;
  std::int32_t Colony_Target = 0;
};

// The game's ships and planets at one moment (planets with owner 0 when not
// colonised), by object id.
struct TAI_War_Snapshot {
  std::map<std::int32_t, TAI_Ship_Seen> Ships;
  std::map<std::int32_t, std::uint16_t> Planet_Owners;
  std::map<std::int32_t, TAI_Ship_Seen> Planet_Places;
};
TAI_War_Snapshot Take_War_Snapshot();

struct TAI_War_Changes {
  int Ships_Gone = 0, Spent_On_Colonies = 0, Planets_Changed = 0;
  TAI_Empire_Counts Planets_Taken{};  // by the new holder
};
// A ship gone is one no longer there that was not spent on a colony: a
// planet that nobody held before and the ship's owner holds after the turn
// takes one gone ship of that owner, the ship whose colonise order aimed at
// it first, else one that was in the planet's sector. A planet changed
// hands when it was held before and after, by two empires.
TAI_War_Changes Compare_War_Snapshots(const TAI_War_Snapshot& before,
                                      const TAI_War_Snapshot& after);
