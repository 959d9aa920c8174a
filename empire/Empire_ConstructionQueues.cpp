// The empire's queue types, and its searches and counts over the queues of
// its space objects.

#include "empire/Empire_ConstructionQueues.h"

#include <algorithm>

#include "core/Value_Streams.h"
#include "empire/Empire_Checks.h"
#include "empire/VehicleDesign.h"
#include "galaxy/SpaceLst.h"
#include "gamedata/Datafile_VehicleSize.h"

namespace {

// A type takes its name and a queue of at least seven values.
constexpr std::int64_t Smallest_Type_Bytes = 14;

bool Passes_Queue_Filter(const TSpace_Object& object, const TConstruction_Queue& queue,
                         std::int32_t filter) {
  // Filters 2 to 4 and 9 to 11 ask the object, 5 to 8 its queue; an unknown number matches
  // nothing, so Get_Queue_Object_Ids answers an empty list.
  switch (filter) {
    case 1:
      return true;
    case 2:
      return object.Get_Kind() == Space_Object_Kind::Planet;
    case 3:
      return object.Has_Active_Construction_Queue();
    case 4:
      return object.Get_Kind() == Space_Object_Kind::Ship;
    case 5:
      return queue.Count() == 0;
    case 6:
      return queue.On_Hold;
    case 7:
      return queue.Boost_On;
    case 8:
      return queue.Repeat;
    case 9:
      return object.Can_Build_2();
    case 10:
      return object.Can_Build_1();
    case 11:
      return object.Can_Build_1() || object.Can_Build_2();
    default:
      return false;
  }
}

// The listed object of position n with its queue; nullptr when either is missing.
TSpace_Object* Queue_Object(const TLongintList& ids, std::int32_t n) {
  // Ids are looked up anew each time because an object can be gone since the list was built. A
  // result that is not null has a queue, which lets callers dereference Get_Construction_Queue
  // without a test.
  TSpace_Object* object =
      Space_Object_List ? Space_Object_List->Get_Object_By_ID(ids.Get_Item(n)) : nullptr;
  return object && object->Get_Construction_Queue() ? object : nullptr;
}

// Adds what the queue spends in one turn at its rates per turn.
template <class TTotals>
void Add_Turn_Spending(const TConstruction_Queue& queue, TTotals& total) {
  // Adds to total without resetting it, so callers start from zero and can sum over several
  // queues.
  TResource_Amounts rates{}, spent{};
  queue.Get_Rate_Per_Turn(rates);
  queue.Estimate_Spending(rates, spent);
  for (std::size_t r = 0; r < total.size(); ++r) total[r] += spent[r];
}

}  // namespace

const TConstruction_Queue& TEmpire_Queue_Types::Get_Template(int index) const {
  // Indexes are 1-based here and 0-based in m_templates: of three types, index 3 is
  // m_templates[2].
  if (index < 1 || index > Get_Count()) throw EEmpire_Range_Error("Queue type out of range");
  return *m_templates[index - 1];
}

void TEmpire_Queue_Types::Add_Queue_Type(const std::string& name,
                                         const TConstruction_Queue& queue) {
  // A refused name must leave before the template is appended, or later names would be paired with
  // the wrong queue.
  if (!m_names.Add(name)) return;
  auto copy = std::make_unique<TConstruction_Queue>();
  copy->Assign(queue, false, true);
  m_templates.push_back(std::move(copy));
}

void TEmpire_Queue_Types::Delete_Queue_Type(int index) {
  // An index out of range is ignored here, while Get_Template throws.
  if (index < 1 || index > Get_Count()) return;
  m_names.Delete(index);
  // Erasing the same position in both lists keeps them parallel; deleting type 2 of 3 erases
  // m_templates[1], and the former type 3 becomes type 2.
  m_templates.erase(m_templates.begin() + (index - 1));
}

void TEmpire_Queue_Types::Clear() {
  m_names.Clear();
  m_templates.clear();
}

void TEmpire_Queue_Types::Assign(const TEmpire_Queue_Types& other) {
  // Without this test, clearing would empty the source before it is copied.
  if (&other == this) return;
  Clear();
  for (int n = 1; n <= other.Get_Count(); ++n)
    Add_Queue_Type(other.Get_Name(n), other.Get_Template(n));
}

bool TEmpire_Queue_Types::Save(TWriter& writer) const {
  // The cast loses nothing, since m_names is limited to 255 entries.
  Stream_Write_Byte(writer, static_cast<std::uint8_t>(Get_Count()));
  for (int n = 1; n <= Get_Count(); ++n) {
    Stream_Write_Text(writer, Get_Name(n));
    m_templates[n - 1]->Save_To_Stream(writer);
  }
  return true;
}

bool TEmpire_Queue_Types::Load(TReader& reader) {
  Clear();
  // Throws before any type is read when the bytes left cannot hold the count: 10 types need at
  // least 140 bytes. The old types are already gone by then.
  const int count = Read_Byte_Count(reader, Most_Types, Smallest_Type_Bytes);
  bool loaded = true;
  for (int n = 1; n <= count; ++n) {
    const std::string name = Stream_Read_Text(reader);
    auto queue = std::make_unique<TConstruction_Queue>();
    // The call stands before the && so that it still runs after an earlier queue failed, and
    // reading goes on through the remaining types.
    loaded = queue->Load_From_Stream(reader) && loaded;
    // The queue has been read by now, so a refused name drops it while the stream already stands
    // at the next type.
    if (m_names.Add(name)) m_templates.push_back(std::move(queue));
  }
  return loaded;
}

void TEmpire_Construction_Queues::Update_Queue_List(std::uint16_t owner) {
  if (Space_Object_List)
    Space_Object_List->Get_Player_Queue_Object_IDs(owner, Queue_Object_Ids);
  else
    Queue_Object_Ids.Clear();
}

void TEmpire_Construction_Queues::Get_Queue_Object_Ids(TLongintList& ids,
                                                       std::int32_t filter) const {
  // The caller must pass another list than Queue_Object_Ids, which this would empty before the
  // search.
  ids.Clear();
  for (std::int32_t n = 1; n <= Queue_Object_Ids.Count(); ++n)
    if (const TSpace_Object* object = Queue_Object(Queue_Object_Ids, n);
        object && Passes_Queue_Filter(*object, *object->Get_Construction_Queue(), filter))
      ids.Add(object->Id);
}

// The method is const, yet act may change the object and its queue, since this class holds only
// their ids. Replace_Design_In_Queues and Complete_First_Items rely on that.
template <class F>
void TEmpire_Construction_Queues::m_for_each_holder(F act) const {
  for (std::int32_t n = 1; n <= Queue_Object_Ids.Count(); ++n)
    if (TSpace_Object* object = Queue_Object(Queue_Object_Ids, n))
      act(*object, *object->Get_Construction_Queue());
}

template <class F>
void TEmpire_Construction_Queues::m_for_each_queue(F act) const {
  m_for_each_holder([&](TSpace_Object&, TConstruction_Queue& queue) { act(queue); });
}

// The functor may answer a number or a bool, true adding 1, so one sum serves both for units and
// for queues that meet a condition.
template <class F>
std::int32_t TEmpire_Construction_Queues::m_sum_queues(F count) const {
  std::int32_t sum = 0;
  m_for_each_queue([&](const TConstruction_Queue& queue) { sum += count(queue); });
  return sum;
}

std::int32_t TEmpire_Construction_Queues::Count_Idle_Queues() const {
  // Queues of 0, 4 and 0 items give 2.
  return m_sum_queues([](const TConstruction_Queue& queue) { return queue.Count() == 0; });
}

TResource_Reals TEmpire_Construction_Queues::Estimate_Total_Spending(bool with_held) const {
  TResource_Reals total{};
  m_for_each_queue([&](const TConstruction_Queue& queue) {
    if (!queue.On_Hold || with_held) Add_Turn_Spending(queue, total);
  });
  return total;
}

// The same two lists go to each queue in turn and are not cleared here, so what they hold on entry
// reaches the first queue.
void TEmpire_Construction_Queues::Count_AI_Design_Types(std::vector<std::string>& types,
                                                        std::vector<std::int32_t>& counts) const {
  m_for_each_queue(
      [&](const TConstruction_Queue& queue) { queue.Count_AI_Design_Types(types, counts); });
}

std::int32_t TEmpire_Construction_Queues::Count_Queues_In_System(std::int32_t system_id) const {
  std::int32_t count = 0;
  for (std::int32_t n = 1; n <= Queue_Object_Ids.Count(); ++n)
    if (const TSpace_Object* object = Queue_Object(Queue_Object_Ids, n);
        object && object->System == system_id)
      ++count;
  return count;
}

void TEmpire_Construction_Queues::Count_Queues(TConstruction_Queue_Statistics& statistics) const {
  // Starts from zero, so a structure used before carries nothing over.
  statistics = TConstruction_Queue_Statistics();
  m_for_each_holder([&](const TSpace_Object& object, const TConstruction_Queue& queue) {
    // The split follows Is_Colonized and not the object's kind, so a planet for which that is
    // false counts under Other_Queues. Planet_Queues and Other_Queues together make Queues.
    const bool planet = object.Is_Colonized();
    ++statistics.Queues;
    ++(planet ? statistics.Planet_Queues : statistics.Other_Queues);
    // Independent of the hold below: a held queue on a producing object is counted in both places.
    if (object.Has_Active_Construction_Queue()) {
      ++statistics.Queues_On_Producing_Objects;
      ++(planet ? statistics.Producing_Planet_Queues : statistics.Producing_Other_Queues);
    }
    if (queue.On_Hold)
      ++statistics.Queues_On_Hold;
    else
      Add_Turn_Spending(queue, statistics.Resources_Per_Turn);
  });
}

bool TEmpire_Construction_Queues::Any_Queue_Builds_Design(std::int32_t design_id) const {
  // Each queue with the design adds 1, so a sum above 0 means that at least one builds it.
  return m_sum_queues([&](const TConstruction_Queue& queue) {
           return queue.Has_Design_Item(design_id);
         }) > 0;
}

std::int32_t TEmpire_Construction_Queues::Count_Queued_Facilities(std::int32_t facility_id,
                                                                  std::uint16_t level,
                                                                  std::int32_t system_id) const {
  std::int32_t units = 0;
  m_for_each_holder([&](const TSpace_Object& object, const TConstruction_Queue& queue) {
    // With 3 units queued in system 4 and 2 in system 7, a system_id of 4 gives 3 and 0 gives 5.
    if (system_id == 0 || object.System == system_id)
      units += queue.Count_Facility_Units(facility_id, level);
  });
  return units;
}

std::int32_t TEmpire_Construction_Queues::Count_Queued_Designs(std::int32_t design_id,
                                                               std::int32_t system_id) const {
  std::int32_t units = 0;
  m_for_each_holder([&](const TSpace_Object& object, const TConstruction_Queue& queue) {
    if (system_id == 0 || object.System == system_id) units += queue.Count_Design_Units(design_id);
  });
  return units;
}

std::int32_t TEmpire_Construction_Queues::Count_Facilities_With_Ability(
    std::uint16_t empire, std::uint16_t ability) const {
  // The empire is only handed on to the queue's own count; it does not select objects by owner.
  return m_sum_queues([&](const TConstruction_Queue& queue) {
    return queue.Count_Facilities_With_Ability(empire, ability);
  });
}

std::int32_t TEmpire_Construction_Queues::Count_Facilities_Named(const std::string& name) const {
  return m_sum_queues(
      [&](const TConstruction_Queue& queue) { return queue.Count_Facilities_Named(name); });
}

void TEmpire_Construction_Queues::Count_Queued_Designs_By_Vehicle_Size(TLongintList& counts) const {
  // Sizes count from 1, so one element more is needed: 12 sizes take indexes 0 to 12. A negative
  // size count is treated as 0, leaving just the unused element 0.
  std::vector<std::int32_t> by_size(std::size_t(std::max(Vehicle_Size_Count, 0) + 1), 0);
  m_for_each_queue(
      [&](const TConstruction_Queue& queue) { queue.Count_Design_Items_By_Size(by_size); });
  counts.Clear();
  // Element 0 is left out, which puts size n at position n of the 1-based list.
  for (std::size_t size = 1; size < by_size.size(); ++size) counts.Add(by_size[size]);
}

void TEmpire_Construction_Queues::Collect_Queued_Design_Names(
    std::uint16_t empire, std::vector<std::string>& names,
    std::vector<std::int32_t>& counts) const {
  names.clear();
  counts.clear();
  m_for_each_holder([&](const TSpace_Object& object, const TConstruction_Queue& queue) {
    // The list may be older than the object's present owner, so ownership is tested again here.
    if (object.Get_Owner_Empire() != empire) return;
    for (int n = 1; n <= queue.Count(); ++n) {
      const TConstruction_Queue_Item& item = *queue.Get_Item(n);
      const TVehicle_Design* design = item.Kind == Queue_Item_Design ? item.Get_Design() : nullptr;
      // Items of another kind and items whose design is not found are passed over.
      if (!design) continue;
      // Designs are matched by exact name, so two designs of one name share a count. Items named
      // A, B, A give the names A, B with counts 2, 1; both lists grow together to stay parallel.
      const auto known = std::find(names.begin(), names.end(), design->Name);
      if (known != names.end()) {
        ++counts[std::size_t(known - names.begin())];
      } else {
        names.push_back(design->Name);
        counts.push_back(1);
      }
    }
  });
}

std::int32_t TEmpire_Construction_Queues::Replace_Design_In_Queues(std::uint16_t empire,
                                                                   std::int32_t old_design,
                                                                   std::int32_t new_design) const {
  std::int32_t units = 0;
  m_for_each_holder([&](TSpace_Object& object, TConstruction_Queue& queue) {
    if (object.Get_Owner_Empire() != empire) return;
    const std::int32_t moved = queue.Retarget_Unstarted_Design_Items(old_design, new_design);
    // An object whose queue had nothing to move keeps its mark as it was.
    if (moved > 0) object.Changed = 1;
    units += moved;
  });
  return units;
}

void TEmpire_Construction_Queues::Complete_First_Items() const {
  m_for_each_queue([](TConstruction_Queue& queue) {
    // An empty queue has no first item to complete and is skipped.
    if (queue.Count() > 0) queue.Complete_First_Item();
  });
}
