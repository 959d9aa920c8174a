#pragma once

// The multi-key sorts of id lists: space objects, star systems and vehicle
// designs, and the sort of systems by name.

#include "core/Global.h"
#include "core/Lists_LongIntList.h"
#include "core/Sort.h"

class TSpace_Object;

// Ids of objects that do not exist come last, whatever the keys.
void Sort_Space_Objects(TLongintList& list, const Sort_Key_List& keys);
// A missing system compares equal on every criterion.
void Sort_System_Ids(TLongintList& list, const Sort_Key_List& keys);
// A missing design compares equal on every criterion.
void Sort_Design_Ids(TLongintList& list, const Sort_Key_List& keys);
// The listed systems' names in order (letter case ignored); for each name
// every system of the galaxy that bears it, in id order.
void Sort_Systems_By_Name(TLongintList& list);

// Criteria the sorts of vehicles share: places (sectors within one system,
// else system names), the texts of the first orders (equal when either has
// no order list) and the summed maintenance costs.
TSort_Outcome Compare_Object_Places(const TSpace_Object& a, const TSpace_Object& b);
TSort_Outcome Compare_First_Orders(const TSpace_Object& a, const TSpace_Object& b);
TSort_Outcome Compare_Maintenance_Totals(TSpace_Object& a, TSpace_Object& b);
