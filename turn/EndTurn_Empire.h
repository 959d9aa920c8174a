#pragma once

// The thin per-empire steps of the end of the turn (knowledge, intelligence,
// research, happiness, experience, last-move places, the event log's old
// entries) and the galaxy-wide spending of intelligence points.

#include <cstdint>

class TEmpire;

// A person's empire rebuilds what it believes of the empires it has met.
void End_Turn_Update_Knowledge(std::uint16_t id, TEmpire& empire);
// Drops the intelligence projects the game or the empire's treaties bar,
// and the points aimed at empires it lost contact with or that are gone.
void End_Turn_Intelligence(std::uint16_t id, TEmpire& empire);
// Spends the research points where the treaties allow research and
// reports what was reached.
void End_Turn_Research(std::uint16_t id, TEmpire& empire);
void End_Turn_Happiness(std::uint16_t id, TEmpire& empire);
void End_Turn_Generate_Experience(std::uint16_t id);
void End_Turn_Clear_Last_Move_Loc(std::uint16_t id);
// Old entries leave the event log: a computer empire drops them, a
// person's empire moves them to its archive, which keeps the machine
// option's number of turns.
void End_Turn_Prune_Event_Log(std::uint16_t id, TEmpire& empire);
// Every empire's intelligence counters start the turn afresh, then each
// drops its shares on empires it has not met or that are out of the game
// and spends its intelligence points (or loses them where its treaties bar
// intelligence), then the intelligence script runs.
void End_Turn_Execute_All_Intelligence();
