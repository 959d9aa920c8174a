#pragma once

// The multi-key sorts of id lists: space objects, planets, star systems,
// vehicle designs and construction-queue objects, and the sort of systems by name.

#include <string>
#include <vector>

#include "core/Global.h"
#include "core/Lists_LongIntList.h"
#include "core/Sort.h"

class TSpace_Object;

// Ids of objects that do not exist come last, whatever the keys.
void Sort_Space_Objects(TLongintList& list, const Sort_Key_List& keys);
// Planet ids for the empire; ids of objects that are not planets come
// last, and so do uncolonised planets on the criteria that read colonies.
void Sort_Planet_Ids(TLongintList& list, const Sort_Key_List& keys, std::uint16_t empire);
// Ids of systems and designs that do not exist come last.
void Sort_System_Ids(TLongintList& list, const Sort_Key_List& keys);
void Sort_Design_Ids(TLongintList& list, const Sort_Key_List& keys);
// The listed systems' names in order (letter case ignored); for each name
// every system of the galaxy that bears it, in id order.
void Sort_Systems_By_Name(TLongintList& list);

// Criteria the sorts of vehicles share: places (sectors within one system,
// else system names), the texts of the first orders and of the first cargo
// items (equal when either has no such list) and the summed maintenance
// costs.
TSort_Outcome Compare_Object_Places(const TSpace_Object& a, const TSpace_Object& b);
TSort_Outcome Compare_First_Orders(const TSpace_Object& a, const TSpace_Object& b);
TSort_Outcome Compare_First_Cargo(const TSpace_Object& a, const TSpace_Object& b);
TSort_Outcome Compare_Maintenance_Totals(TSpace_Object& a, TSpace_Object& b);

// What the sort of construction-queue objects compares, computed once per
// object (the costly values) and kept between sorts.
struct TConstruction_Queue_Sort_Rec {
  std::int32_t Object_Id = 0;
  std::string Name;  // upper case
  float Total_Rate = 0;
  TResource_Amounts Rates{};
  float Spending = 0;
  float Resource_Values = 0;
  std::int32_t Facilities = 0;
  float Units = 0;
  std::string First_Item;  // upper case
  std::int32_t Turns = 0;
  std::int32_t Unit_Items = 0;
  bool Own_Atmosphere = false;
  std::int32_t Planet_Size = 0;
  bool At_Warp_Point = false;
  bool Sector_Flag = false;
  std::int32_t Eligible_Ships = 0;
  std::int32_t Queue_Length = 0;
};
// Record n at [n - 1].
using TConstruction_Queue_Sort_Array = std::vector<TConstruction_Queue_Sort_Rec>;

// One record per listed object id, in list order, for the empire (whose
// race judges the atmosphere): a copy of an old record of the same object,
// else computed afresh (only the id for a missing object). The list then
// holds the record positions 1..count.
void Build_Construction_Queue_Sort_Records(TLongintList& list, std::uint16_t empire,
                                           const TConstruction_Queue_Sort_Array& old_records,
                                           TConstruction_Queue_Sort_Array& records);
// Sorts a list of record positions by the keys, after refreshing what the
// queues changed since the records were made (records of objects that no
// longer exist come last); the list then holds the records' object ids.
void Sort_Construction_Queues(TLongintList& list, const Sort_Key_List& keys,
                              TConstruction_Queue_Sort_Array& records);
