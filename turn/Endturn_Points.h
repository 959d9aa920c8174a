#pragma once

// The end-of-turn steps that move an empire's stored points: the turn's
// income, the upkeep of its ships (scrapping ships at random when the stores
// cannot pay), the growth and movement of its colonies' populations, and the
// storage bound of its resources.

#include <cstdint>

#include "core/Global.h"

class TEmpire;

// Stores never grow past this.
inline constexpr std::int32_t Largest_Store = 2000000000;

// Adds the colony totals' per-turn amounts and what the empire's objects
// mine to the five stores (a computer empire's income scaled by its level);
// research and intelligence points fall to 0 where treaties or the game
// options bar them.
void End_Turn_Increase_Points(std::uint16_t id, TEmpire& empire);
// Pays the upkeep of the empire's objects from its resource stores; a
// shortfall scraps ships (nothing while the empire pays no upkeep).
void End_Turn_Maintenance(std::uint16_t id, TEmpire& empire);
// Takes each resource's upkeep from its store; a store that cannot pay falls
// to 0. Answers whether any could not pay, and the summed shortfall.
bool End_Turn_Pay_Upkeep(TEmpire& empire, const TResource_Reals& upkeep, std::int32_t& shortfall);
// Marks ships of the empire for deletion, picked at random by the game's
// generator: one per started game settings' shortfall step, among the ships
// that carry no cargo and cost upkeep (all ships when there are none such).
void End_Turn_Scrap_Ships(std::uint16_t id, std::int32_t shortfall);
// The population rules of every colony of the empire: growth (in the turns
// the game settings name), loyalty, conversion, migration toward its own
// planets and those of empires whose treaties take settlers, the planet's
// per-turn update and plague.
void End_Turn_Colonies(std::uint16_t id, TEmpire& empire);
// Cuts each resource store to the colony totals' storage capacity.
void End_Turn_Bound_Points(std::uint16_t id, TEmpire& empire);
