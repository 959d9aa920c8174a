// Interface functions for scripts: the sort keys scripts set and the sorts
// of construction-queue objects, of object lists and of parallel lists.

#include <array>
#include <vector>

#include "core/Sort.h"
#include "empire/ConstructionQueue.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_ConstructionQueues.h"
#include "empire/PlanetOwner.h"
#include "empire/Sort_Lists.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "script/Script_File_Values.h"
#include "script/Script_InterfaceFunctions.h"
#include "script/Script_InterfaceFunctions_Objects.h"
#include "script/Script_InterfaceFunctions_Queues.h"

namespace {

// The queue filters of the two queue lists.
constexpr std::int32_t Units_Filter = 9;
constexpr std::int32_t Vehicles_Filter = 10;

// The highest slot a parallel list may be registered in.
constexpr std::int32_t Most_Parallel_Slots = 255;

// Kept from one run to the next until a script resets them.
Sort_Key_List Queue_Sort_Keys = [] {
  Sort_Key_List keys;
  Reset_Sort_Keys(keys);
  return keys;
}();
Sort_Key_List List_Sort_Keys = Queue_Sort_Keys;

// The empire's queue objects of two kinds (A: those that build units, B:
// those that build ships and bases) with their sort records, kept between
// runs until a script frees them.
struct TSorted_Queue_Lists {
  TLongintList List_A, List_B;
  TConstruction_Queue_Sort_Array Records_A, Records_B;
  void Clear() {
    List_A.Clear();
    List_B.Clear();
    Records_A.clear();
    Records_B.clear();
  }
};
TSorted_Queue_Lists Sorted_Queue_Lists;

// The lists of the script registered for one parallel sort, by slot
// number (slot 0 unused), with the cells that held them; they belong to the
// script. A list counts only while its cell still holds it: a list passed
// by value, or a variable given another list since, is gone.
struct TParallel_Sort_Lists {
  struct TSlot {
    TScript_Constant* Cell = nullptr;
    TLongintList* List = nullptr;
  };
  std::vector<TSlot> Slots{TSlot{}};
  std::int32_t Highest() const { return static_cast<std::int32_t>(Slots.size()) - 1; }
  TLongintList* Get_List(std::int32_t slot) const {
    if (slot < 1 || slot > Highest()) return nullptr;
    const TSlot& entry = Slots[std::size_t(slot)];
    return entry.Cell && entry.Cell->Get_Long_List() == entry.List ? entry.List : nullptr;
  }
  // The value at a position of the list in the slot; 0 where there is none.
  std::int32_t Value(std::int32_t slot, std::int32_t position) const {
    const TLongintList* list = Get_List(slot);
    return list && position >= 1 && position <= list->Count() ? list->Get_Item(position) : 0;
  }
};
TParallel_Sort_Lists Parallel_Sort_Lists;

void Add_Key(Sort_Key_List& keys) {
  Add_Sort_Key(keys, Interface_Arg_Long(1), Interface_Arg_Boolean(2) ? 1 : 0);
  Interface_Result_Boolean(true);
}

void Prepare_Queue_Lists(std::int16_t) {
  TSorted_Queue_Lists& lists = Sorted_Queue_Lists;
  lists.Clear();
  TEmpire* empire = Interface_Arg_Empire(1);
  if (empire) {
    const TEmpire_Construction_Queues& queues = empire->Get_Construction_Queues();
    queues.Get_Queue_Object_Ids(lists.List_A, Units_Filter);
    queues.Get_Queue_Object_Ids(lists.List_B, Vehicles_Filter);
    if (lists.List_B.Count() > 1)
      Build_Construction_Queue_Sort_Records(lists.List_B, empire->Id, {}, lists.Records_B);
    if (lists.List_A.Count() > 1)
      Build_Construction_Queue_Sort_Records(lists.List_A, empire->Id, lists.Records_B,
                                            lists.Records_A);
  }
  Interface_Result_Boolean(empire != nullptr);
}

void Free_Queue_Lists(std::int16_t) {
  Sorted_Queue_Lists.Clear();
  Interface_Result_Boolean(true);
}

void Sorted_Queue_List(std::int16_t) {
  TLongintList* list = Interface_Arg_Long_List(2);
  const bool found = list && Interface_Arg_Empire(1);
  if (found) {
    list->Clear();
    const bool a = Interface_Arg_Boolean(4);
    if (a || Interface_Arg_Boolean(5)) {
      TSorted_Queue_Lists& lists = Sorted_Queue_Lists;
      list->Assign(a ? lists.List_A : lists.List_B);
      if (list->Count() > 1)
        Sort_Construction_Queues(*list, Queue_Sort_Keys, a ? lists.Records_A : lists.Records_B);
    }
  }
  Interface_Result_Boolean(found);
}

void Reset_Queue_Keys(std::int16_t) {
  Reset_Sort_Keys(Queue_Sort_Keys);
  Interface_Result_Boolean(true);
}

void Add_Queue_Key(std::int16_t) {
  Add_Key(Queue_Sort_Keys);
}

void Reset_List_Keys(std::int16_t) {
  Reset_Sort_Keys(List_Sort_Keys);
  Interface_Result_Boolean(true);
}

// 854 and 1702: a criterion, or for the parallel sort a slot number.
void Add_List_Key(std::int16_t) {
  Add_Key(List_Sort_Keys);
}

// Ids beyond what the sort takes leave the list as it was.
void Sort_Object_Ids(std::int16_t) {
  TLongintList* list = Interface_Arg_Long_List(2);
  if (list && list->Count() > 1) {
    TLongintList sorted;
    sorted.Assign(*list);
    try {
      Sort_Space_Objects(sorted, List_Sort_Keys);
      list->Assign(sorted);
    } catch (const ESort_Range_Error&) {
    }
  }
  Interface_Result_Boolean(list != nullptr);
}

void Start_Parallel_Sort(std::int16_t) {
  Reset_Sort_Keys(List_Sort_Keys);
  Free_Parallel_Sort_Lists();
  Interface_Result_Boolean(true);
}

void Register_Parallel_List(std::int16_t) {
  const std::int32_t slot = Interface_Arg_Long(1);
  TLongintList* list = Interface_Arg_Long_List(2);
  if (list && slot >= 1 && slot <= Most_Parallel_Slots) {
    if (slot > Parallel_Sort_Lists.Highest())
      Parallel_Sort_Lists.Slots.resize(std::size_t(slot) + 1);
    Parallel_Sort_Lists.Slots[std::size_t(slot)] = {Interface_Arg_Cell(2), list};
  }
  Interface_Result_Boolean(true);
}

// Positions p and q by the keys: the first slot whose values differ
// decides, ascending putting the smaller first.
bool Parallel_Compare(std::int32_t p, std::int32_t q, bool before) {
  for (const Sort_Key& key : List_Sort_Keys) {
    if (key.Criterion < 1) continue;
    const std::int32_t a = Parallel_Sort_Lists.Value(key.Criterion, p);
    const std::int32_t b = Parallel_Sort_Lists.Value(key.Criterion, q);
    if (a == b) continue;
    return (a < b) == (before == (key.Direction != 0));
  }
  return false;
}

// Every registered list as long as the one in slot 1 is reordered; a list
// of another length is left as it stands.
void Parallel_Sort(std::int16_t) {
  const TLongintList* first = Parallel_Sort_Lists.Get_List(1);
  const std::int32_t n = first ? first->Count() : 0;
  if (n > 0) {
    TLongintList index;
    for (std::int32_t j = 1; j <= n; ++j) index.Add(j);
    Sort_List_By_Callback(index, Parallel_Compare);
    for (std::int32_t slot = 1; slot <= Parallel_Sort_Lists.Highest(); ++slot) {
      TLongintList* list = Parallel_Sort_Lists.Get_List(slot);
      if (!list || list->Count() != n) continue;
      TLongintList copy;
      copy.Assign(*list);
      for (std::int32_t j = 1; j <= n; ++j) list->Set_Item(j, copy.Get_Item(index.Get_Item(j)));
    }
  }
  Free_Parallel_Sort_Lists();
  Interface_Result_Boolean(true);
}

constexpr std::array<TInterface_Function, 12> Queue_Sorting_Functions{{
    {848, Prepare_Queue_Lists},
    {849, Free_Queue_Lists},
    {850, Reset_Queue_Keys},
    {851, Add_Queue_Key},
    {852, Sorted_Queue_List},
    {853, Reset_List_Keys},
    {854, Add_List_Key},
    {855, Sort_Object_Ids},
    {1700, Start_Parallel_Sort},
    {1701, Register_Parallel_List},
    {1702, Add_List_Key},
    {1703, Parallel_Sort},
}};

}  // namespace

std::span<const TInterface_Function> Interface_Sort_Functions() {
  return Queue_Sorting_Functions;
}

void Free_Parallel_Sort_Lists() {
  Parallel_Sort_Lists.Slots.assign(1, {});
}
