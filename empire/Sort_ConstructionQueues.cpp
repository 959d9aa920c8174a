// The sort of construction-queue objects by the queue criteria, over
// records of their values.

#include <algorithm>
#include <numeric>

#include "core/GameStringUtilities.h"
#include "core/Sort.h"
#include "empire/CargoItemList.h"
#include "empire/ConstructionQueue.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Race.h"
#include "empire/Sort_Lists.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"

namespace {

// Orders objects with construction queues by comparing prepared records instead of asking the game
// objects at each comparison. Build_Construction_Queue_Sort_Records comes first: it fills the
// record array and turns the list from object ids into record positions. Sort_Construction_Queues
// then refreshes the records, sorts the positions and turns them back into object ids, so a
// further sort needs a new build step. The array must keep its order between the two calls, since
// a position means nothing without it.
constexpr std::uint8_t Unit_Cargo_Kind = 3;

// Adds in double, because of the 0.0 start value, and rounds to float once at the end rather than
// at each addition.
float Sum(const TResource_Amounts& amounts) {
  return static_cast<float>(std::accumulate(amounts.begin(), amounts.end(), 0.0));
}

// Reads record.Rates, so the rates must be filled in before the call. The upper case keeps letter
// case out of criterion 8.
void Compute_Spending(TConstruction_Queue_Sort_Rec& record, const TConstruction_Queue& queue) {
  TResource_Amounts spent{};
  queue.Estimate_Spending(record.Rates, spent);
  record.Spending = Sum(spent);
  const TConstruction_Queue_Item* first = queue.Get_Item(1);
  record.First_Item = first ? Upper_Case_Text(first->Get_Name()) : std::string();
}

// Judges by the race of the empire passed in, which need not own the object; without an empire or
// race the answer is false.
bool Race_Breathes(std::uint16_t empire, std::uint8_t atmosphere) {
  const TEmpire* owner = Empire_List ? Empire_List->Get_Empire(empire) : nullptr;
  const TRace* race = owner ? owner->Get_Race() : nullptr;
  return race && race->Has_Atmosphere(atmosphere);
}

// The place values: a warp link in the sector, a flagged object there and
// the owner's ships there.
void Compute_Place(TConstruction_Queue_Sort_Rec& record, const TSpace_Object& object) {
  const TSystem* system = System_List ? System_List->Get_System(object.System) : nullptr;
  if (!system || !Space_Object_List) return;
  for (std::int32_t link = 1; link <= system->Get_Warp_Link_Count(); ++link)
    record.At_Warp_Point =
        record.At_Warp_Point || system->Get_Warp_Link_Sector(link) == object.Sector;
  TLongintList ids;
  system->Get_Sector_Object_IDs(object.Sector, ids);
  for (std::int32_t n = 1; n <= ids.Count(); ++n) {
    const TSpace_Object* other = Space_Object_List->Get_Object_By_ID(ids.Get_Item(n));
    if (!other) continue;
    record.Sector_Flag = record.Sector_Flag || other->Is_Flagged();
    // Ships are counted by the owner of the object, not by the empire the records are made for.
    if (other->Get_Kind() == Space_Object_Kind::Ship &&
        other->Get_Owner_Empire() == object.Get_Owner_Empire())
      ++record.Eligible_Ships;
  }
}

TConstruction_Queue_Sort_Rec Compute_Record(std::int32_t id, std::uint16_t empire) {
  TConstruction_Queue_Sort_Rec record;
  record.Object_Id = id;
  TSpace_Object* object = Space_Object_List ? Space_Object_List->Get_Object_By_ID(id) : nullptr;
  if (!object) return record;
  record.Name = Upper_Case_Text(object->Get_Name());
  record.Resource_Values =
      static_cast<float>(object->Get_Resource_Value(1) + object->Get_Resource_Value(2) +
                         object->Get_Resource_Value(3));
  record.Units = static_cast<float>(object->Get_Cargo_Used_By_Kind(Unit_Cargo_Kind));
  if (const TCargo_Item_List* cargo = object->Get_Cargo()) {
    record.Facilities = cargo->Count_Facilities();
    record.Unit_Items = cargo->Count_Units();
  }
  record.Own_Atmosphere = Race_Breathes(empire, object->Get_Atmosphere());
  record.Planet_Size = object->Get_Planet_Size();
  Compute_Place(record, *object);
  if (const TConstruction_Queue* queue = object->Get_Construction_Queue()) {
    // The rates come first because the spending estimate and the turns both work from them. An
    // object without a queue keeps zeros, Queue_Length included.
    queue->Get_Rate_Per_Turn(record.Rates);
    record.Total_Rate = Sum(record.Rates);
    Compute_Spending(record, *queue);
    record.Turns = queue->Get_Total_Turns_At_Rates(record.Rates);
    record.Queue_Length = queue->Count();
  }
  return record;
}

// What changed in the queue since the record was made.
void Refresh(TConstruction_Queue_Sort_Rec& record) {
  const TSpace_Object* object =
      Space_Object_List ? Space_Object_List->Get_Object_By_ID(record.Object_Id) : nullptr;
  const TConstruction_Queue* queue = object ? object->Get_Construction_Queue() : nullptr;
  if (!queue) return;
  // Queue_Length still holds the count from when the record was made. A queue that was empty then
  // and has 2 items now gets new spending, first item and turns; one that went from 2 to 3 gets
  // only new turns.
  if (record.Queue_Length == 0 && queue->Count() > 0) Compute_Spending(record, *queue);
  if (record.Queue_Length != queue->Count())
    record.Turns = queue->Get_Total_Turns_At_Rates(record.Rates);
}

TSort_Outcome Compare_Records(std::int32_t criterion, const TConstruction_Queue_Sort_Rec& a,
                              const TConstruction_Queue_Sort_Rec& b) {
  // Reads only the records, so no criterion looks up a game object. Number 7 has no case and, like
  // an unknown number, finds the records equal.
  switch (criterion) {
    case 1:
      return Compare_Sort_Texts(a.Name, b.Name);
    case 2:
      return Compare_Sort_Values(a.Total_Rate, b.Total_Rate);
    case 3:
      return Compare_Sort_Values(a.Spending, b.Spending);
    case 4:
      return Compare_Sort_Values(a.Resource_Values, b.Resource_Values);
    case 5:
      return Compare_Sort_Values(a.Facilities, b.Facilities);
    case 6:
      return Compare_Sort_Values(a.Units, b.Units);
    case 8:
      return Compare_Sort_Texts(a.First_Item, b.First_Item);
    case 9:
      return Compare_Sort_Values(a.Turns, b.Turns);
    case 10:
      return Compare_Sort_Values(a.Unit_Items, b.Unit_Items);
    case 11:
      return Compare_Sort_Flags(a.Own_Atmosphere, b.Own_Atmosphere);
    case 12:
      return Compare_Sort_Values(a.Planet_Size, b.Planet_Size);
    case 13:
      return Compare_Sort_Flags(a.At_Warp_Point, b.At_Warp_Point);
    case 14:
      return Compare_Sort_Flags(a.Sector_Flag, b.Sector_Flag);
    case 15:
      return Compare_Sort_Values(a.Eligible_Ships, b.Eligible_Ships);
    default:
      return TSort_Outcome::Equal;
  }
}

}  // namespace

void Build_Construction_Queue_Sort_Records(TLongintList& list, std::uint16_t empire,
                                           const TConstruction_Queue_Sort_Array& old_records,
                                           TConstruction_Queue_Sort_Array& records) {
  // Cleared before old_records is searched, so the two arrays must be different objects. A copied
  // record keeps its Own_Atmosphere, so old records have to come from the same empire.
  records.clear();
  for (std::int32_t n = 1; n <= list.Count(); ++n) {
    const std::int32_t id = list.Get_Item(n);
    const auto old = std::find_if(old_records.begin(), old_records.end(),
                                  [&](const auto& record) { return record.Object_Id == id; });
    records.push_back(old != old_records.end() ? *old : Compute_Record(id, empire));
    // The id has been read and can give way to its position: ids 40 and 17 become 1 and 2, with
    // records at [0] and [1].
    list.Set_Item(n, n);
  }
}

void Sort_Construction_Queues(TLongintList& list, const Sort_Key_List& keys,
                              TConstruction_Queue_Sort_Array& records) {
  const auto record_at = [&](std::int32_t position) -> TConstruction_Queue_Sort_Rec* {
    return position >= 1 && position <= static_cast<std::int32_t>(records.size())
               ? &records[std::size_t(position - 1)]
               : nullptr;
  };
  // With fewer than two entries nothing is refreshed or sorted, but the loop at the end still
  // runs, so the list holds object ids either way.
  if (list.Count() >= 2) {
    for (TConstruction_Queue_Sort_Rec& record : records) Refresh(record);
    Sort_List_By_Keys(
        list, keys,
        [&](std::int32_t criterion, std::int32_t a, std::int32_t b) {
          // Dereferences without a test, so it relies on the check below to single out positions
          // that have no record.
          return Compare_Records(criterion, *record_at(a), *record_at(b));
        },
        [&](std::int32_t position) {
          const TConstruction_Queue_Sort_Rec* record = record_at(position);
          return record && Space_Object_List &&
                 Space_Object_List->Get_Object_By_ID(record->Object_Id) != nullptr;
        });
  }
  // Sorted positions 2, 1 for the ids 40 and 17 become 17, 40; a position outside the records
  // becomes 0.
  for (std::int32_t n = 1; n <= list.Count(); ++n) {
    const TConstruction_Queue_Sort_Rec* record = record_at(list.Get_Item(n));
    list.Set_Item(n, record ? record->Object_Id : 0);
  }
}
