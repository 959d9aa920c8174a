// The space-object registry's core: ids, adding, the look-up by id and the
// batch deletion of marked objects.

#include "galaxy/SpaceLst.h"

#include <algorithm>

#include "galaxy/MovementRecorder.h"
#include "galaxy/ShpOrder_Changes.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"

std::unique_ptr<TSpace_Object_List> Space_Object_List;

namespace {

// Does nothing when there is no system list or the system is not found, so callers need not test
// for either.
void Update_System(std::int32_t system_id) {
  if (TSystem* system = System_List ? System_List->Get_System(system_id) : nullptr)
    system->Update_Contents(false);
}

}  // namespace

// Both dimensions are one larger than their counts, so players and fleets index the table from 1.
// The starting value -1 marks a speed not yet worked out.
TSpace_Object_List::TSpace_Object_List()
    : m_fleet_speeds(Registry_Player_Count + 1,
                     std::vector<std::int32_t>(Fleet_Speed_Table_Start_Size + 1, -1)) {}

TSpace_Object_List::~TSpace_Object_List() {
  Note_Order_Change();
}

TSpace_Object* TSpace_Object_List::Get_Object_By_Index(int index) const {
  return index >= 1 && index <= Get_Count() ? m_objects[index - 1].get() : nullptr;
}

TSpace_Object* TSpace_Object_List::Get_Object_By_ID(std::int32_t id) const {
  if (m_objects.empty()) return nullptr;
  // Should the order ever not hold, every object is searched.
  if (m_objects.front()->Id > m_objects.back()->Id) {
    // This walk does not depend on the order; the halving search below does.
    for (const auto& object : m_objects)
      if (object->Id == id) return object.get();
    return nullptr;
  }
  // With ids 3, 8, 12 and 20, a search for 12 first meets 8, moves low to position 2 and finds 12
  // there.
  int low = 0;
  int high = Get_Count() - 1;
  while (low <= high) {
    const int middle = low + (high - low) / 2;
    const std::int32_t middle_id = m_objects[middle]->Id;
    if (middle_id == id) return m_objects[middle].get();
    if (id < middle_id)
      high = middle - 1;
    else
      low = middle + 1;
  }
  return nullptr;
}

std::int32_t TSpace_Object_List::Get_New_Object_ID() {
  for (;;) {
    m_last_id = m_last_id >= Space_Object_Id_Maximum ? 1 : m_last_id + 1;
    // An id above that of the last object must be free, which saves the search. After the count
    // has started again from 1, the look-up below skips ids still in use.
    if (m_objects.empty() || m_objects.back()->Id < m_last_id) return m_last_id;
    if (!Get_Object_By_ID(m_last_id)) return m_last_id;
  }
}

std::int32_t TSpace_Object_List::Add_Object(const TSpace_Object& object, bool no_system_update,
                                            bool place) {
  const std::int32_t id = Get_New_Object_ID();
  const auto position =
      std::upper_bound(m_objects.begin(), m_objects.end(), id,
                       [](std::int32_t value, const auto& other) { return value < other->Id; });
  // The offset is taken before the insertion, which may invalidate the iterator. The kind then
  // goes in at the same offset, so both vectors stay parallel.
  const auto offset = position - m_objects.begin();
  std::unique_ptr<TSpace_Object> copy = object.New_Instance();
  copy->Copy_From(object, id);
  TSpace_Object& added = **m_objects.insert(position, std::move(copy));
  m_kinds.insert(m_kinds.begin() + offset, object.Get_Kind());
  m_note_set_change();
  if (place) added.Set_Location(added.System, added.Sector, true);
  added.Recalculate_Values();
  if (Movement_Recorder) Movement_Recorder->Added_Object(added);
  if (!no_system_update && object.System > 0) Update_System(object.System);
  return id;
}

void TSpace_Object_List::Mark_Object_For_Deletion(std::int32_t id) {
  // The id is noted even when no object has it, or when it is already marked; the batch passes
  // over such entries.
  m_pending_deletions.Add(id);
  if (TSpace_Object* object = Get_Object_By_ID(id)) object->Set_Fleet(0, 0, true, true, false);
}

// An object found for deletion is first only flagged (kind 0) and freed
// after the whole batch, so that whatever its removal sets off still finds
// every object by id and no pointer goes stale before the batch ends.
bool TSpace_Object_List::Delete_Marked_Objects() {
  if (m_deleting) return false;
  m_deleting = true;
  struct TGuard {
    bool& Flag;
    // Clears the flag on every way out, so that a later batch can run.
    ~TGuard() { Flag = false; }
  } guard{m_deleting};
  std::vector<std::int32_t> touched_systems;
  bool deleted = false;
  // The count is read again on each pass, so objects marked while the batch runs are deleted in
  // the same batch.
  for (std::int32_t n = 1; n <= m_pending_deletions.Count(); ++n) {
    const std::int32_t id = m_pending_deletions.Get_Item(n);
    // Objects already flagged are passed over, so an id marked twice is handled once.
    std::size_t index = 0;
    while (index < m_objects.size() && (m_kinds[index] == 0 || m_objects[index]->Id != id)) ++index;
    if (index == m_objects.size()) continue;
    m_kinds[index] = 0;
    TSpace_Object& object = *m_objects[index];
    // Marking already took the object out of its fleet; this catches one that has joined a fleet
    // since.
    if (object.Get_Fleet() != 0 && object.Get_Owner_Empire() != 0)
      object.Set_Fleet(0, 0, true, true, false);
    // Each system is noted once, so losing five objects still costs it one rebuild after the
    // batch.
    if (object.System > 0 && std::find(touched_systems.begin(), touched_systems.end(),
                                       object.System) == touched_systems.end())
      touched_systems.push_back(object.System);
    if (TSystem* system = System_List ? System_List->Get_System(object.System) : nullptr)
      system->Remove_Object(id);
    else if (System_List)
      System_List->Remove_Object_From_All(id);
    if (Movement_Recorder) Movement_Recorder->Delete_Object(id);
    deleted = true;
  }
  if (deleted) {
    // Closes the gaps in place: kinds 2, 0, 3 become 2, 3. Survivors keep their relative order,
    // which the search by id needs. Flagged objects are freed when a survivor moves onto their
    // place, or by the resize.
    std::size_t kept = 0;
    for (std::size_t index = 0; index < m_objects.size(); ++index) {
      if (m_kinds[index] == 0) continue;
      m_objects[kept] = std::move(m_objects[index]);
      m_kinds[kept++] = m_kinds[index];
    }
    m_objects.resize(kept);
    m_kinds.resize(kept);
    // Comes before the rebuilds, so that tables kept by the change count are made afresh if a
    // rebuild asks for them.
    m_note_set_change();
    for (std::int32_t system : touched_systems) Update_System(system);
  }
  m_pending_deletions.Clear();
  return deleted;
}

// Ids issued since the state was noted become available again: put back from 507 to 500, the
// counter tries 501 next. The objects themselves are not touched.
void TSpace_Object_List::Restore_Id_State(std::int32_t last_id, const TLongintList& pending) {
  m_last_id = last_id;
  m_pending_deletions.Assign(pending);
}

void TSpace_Object_List::Free_All_Objects() {
  m_objects.clear();
  m_kinds.clear();
  m_note_set_change();
}

// The owner, mover and system tables compare this count to tell whether they are current. A change
// to the objects that skips it would leave them with old positions.
void TSpace_Object_List::m_note_set_change() {
  Note_Order_Change();
  ++m_set_changes;
}
