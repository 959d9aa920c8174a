#pragma once

// The running count of changes to the order queues and to the registry's set
// of objects. What is learnt from the orders of every object holds while the
// count stands still: no queue gained, lost or moved an order meanwhile, and
// no object came or went; a queue can only have been freed whole with its
// object's colony, which a reader sees when it looks at the object again.

#include <cstdint>

std::uint64_t Order_Change_Count();
// Every operation that changes the orders of a queue calls it, and so must
// code that edits an order in place through the pointer Get_Order answers;
// the registry calls it whenever objects are added, freed or loaded.
void Note_Order_Change();
