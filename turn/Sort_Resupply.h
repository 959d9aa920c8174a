#pragma once

// The empire's resupply order applied to lists of space-object ids: one sort
// by the supply criteria, one by the ordnance criteria.

#include <cstdint>

#include "core/Lists_LongIntList.h"

class TEmpire_Resupply_Order;

// With before, true when a goes strictly before b; without, true when a goes
// strictly after b. Equal ids, missing objects and ties on every criterion
// answer false.
bool Compare_Supply_Order(std::int32_t a, std::int32_t b, bool before,
                          const TEmpire_Resupply_Order& order);
bool Compare_Ordnance_Order(std::int32_t a, std::int32_t b, bool before,
                            const TEmpire_Resupply_Order& order);

// Sort the ids in place (a quicksort, not stable); fewer than two ids stay.
void Sort_Supply_Order(TLongintList& ids, const TEmpire_Resupply_Order& order);
void Sort_Ordnance_Order(TLongintList& ids, const TEmpire_Resupply_Order& order);
