#pragma once

// The end-of-turn diplomacy: each empire's own side of its treaties, then
// each alliance's treaties, rules toward its members and proposals.

#include <cstdint>

class TAlliance_Obj;
class TEmpire;
class TTreaty_Elements;

// A party is an empire (kind 1) or an alliance (kind 2) with its id.

// Evens out one-sided states, lets the empire leave its alliance when it
// asked to, carries out its pending messages and its side of its treaties,
// and counts one more turn in every state.
void End_Turn_Politics(std::uint16_t player, TEmpire& empire);
// Every alliance's treaties, rules and decided proposals; alliances left
// without members are deleted.
void End_Turn_Alliance_Actions();
// The giver's side of one treaty: the trade share and the tribute it earns
// from the partner (which pays the tribute), and what it passes on to the
// partner.
void Execute_Treaty_Elements(std::uint8_t giver_kind, std::int32_t giver_id,
                             std::uint8_t partner_kind, std::int32_t partner_id,
                             const TTreaty_Elements& elements);
// What the alliance passes on to its members by its rules, and the trade
// share each member earns from the others.
void Execute_Alliance_Rules(TAlliance_Obj& alliance);

// What the party knows; 0 for a party that does not exist or another what.
// 1 system `item` explored, 2 the level in tech area `item`, 3 may research
// area `item`, 4 contact with empire `item` which is in no alliance, 5
// contact with alliance `item`, 6 knows design `object` owned by others, 7
// knows or owns it, 9 owns it.
std::int32_t Party_Knows(std::uint8_t kind, std::int32_t id, int what, std::int32_t item,
                         std::int32_t object);
// The party learns: 1 system `object` explored (value), 2 one more level in
// area `item`, 4 contact with empire `item`, 5 contact with alliance `item`,
// 8 design `object` seen this turn when it was never seen.
void Party_Learn(std::uint8_t kind, std::int32_t id, int what, std::int32_t value,
                 std::int32_t item, std::int32_t object);
