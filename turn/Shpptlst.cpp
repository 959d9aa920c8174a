// A group of space objects that carry out one order together: membership,
// the collective tests and the actions that move the group as one.

#include "turn/Shpptlst.h"

#include <algorithm>

#include "empire/ConstructionQueue.h"
#include "galaxy/ShpOrder.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "turn/Execordr_SectorIssues.h"

namespace {

// Owner number 0 means no empire holds the object. Both m_for_each_owned and Is_Alive rest on this
// one test.
bool Is_Owned(const TSpace_Object& object) {
  return object.Get_Owner_Empire() != 0;
}

// Still a member worth acting for: placed, registered, not destroyed and
// owned.
bool Is_Alive(const TSpace_Object* object) {
  // The lookup must return this very pointer, so an entry whose id now names another object fails.
  // Index_Of counts positions from 1, and a result below 1 means the id is not waiting for
  // deletion. With no global object list nothing passes, and Remove_Dead_Members would then empty
  // the group.
  return object && object->Id != 0 && object->System != 0 && Space_Object_List &&
         Space_Object_List->Get_Object_By_ID(object->Id) == object &&
         Space_Object_List->Get_Pending_Deletions().Index_Of(object->Id) < 1 && Is_Owned(*object);
}

}  // namespace

template <typename F>
void TSpace_Object_Pointer_List::m_for_each(F act) const {
  // Add accepts null, so entries can be empty; they are skipped here and in m_any.
  for (TSpace_Object* object : m_objects)
    if (object) act(*object);
}

template <typename F>
void TSpace_Object_Pointer_List::m_for_each_owned(F act) const {
  m_for_each([&](TSpace_Object& object) {
    if (Is_Owned(object)) act(object);
  });
}

template <typename F>
bool TSpace_Object_Pointer_List::m_any(F test) const {
  // An empty entry never satisfies the test. The All_ tests ask whether some member fails, so
  // empty entries cannot spoil them and an empty group passes.
  return std::any_of(m_objects.begin(), m_objects.end(),
                     [&](const TSpace_Object* object) { return object && test(*object); });
}

// ---- Contents ----

void TSpace_Object_Pointer_List::Clear() {
  // Both vectors are cleared together because Restore_Movement_Left uses one index for the two.
  m_objects.clear();
  m_movement.clear();
}

TSpace_Object* TSpace_Object_Pointer_List::Get_Member(std::int32_t index) const {
  // The range test comes before the subtraction, so index 0 gives nullptr instead of wrapping
  // round to a huge unsigned position.
  return index >= 1 && index <= Get_Count() ? m_objects[std::size_t(index) - 1] : nullptr;
}

void TSpace_Object_Pointer_List::Add(TSpace_Object* object) {
  m_objects.push_back(object);
  // A null object still records a 0, which keeps the two vectors the same length.
  m_movement.push_back(object ? object->Get_Movement_Left() : 0);
}

void TSpace_Object_Pointer_List::Delete(std::int32_t index) {
  if (index < 1 || index > Get_Count()) return;
  // With three entries, Delete(2) erases element 1 of both vectors, and the former third entry
  // becomes position 2.
  m_objects.erase(m_objects.begin() + (index - 1));
  m_movement.erase(m_movement.begin() + (index - 1));
}

void TSpace_Object_Pointer_List::Remove_Dead_Members() {
  // The position advances only past a member that stays. With A, a dead entry and B, the deletion
  // at 2 moves B to 2, so 2 is tested again; the count is read afresh on each pass.
  for (std::int32_t n = 1; n <= Get_Count();) {
    if (Is_Alive(Get_Member(n)))
      ++n;
    else
      Delete(n);
  }
}

// ---- Tests ----

bool TSpace_Object_Pointer_List::All_Have_Movement_Left() const {
  // Unowned members count here too: one of them with no movement left makes the answer false.
  return !m_any([](const TSpace_Object& object) { return object.Get_Movement_Left() == 0; });
}

// Ships pass warp points, unit groups when their unit type allows it.
bool TSpace_Object_Pointer_List::All_Can_Warp() const {
  return !m_any([](const TSpace_Object& object) { return !object.Can_Take_Order_A(); });
}

bool TSpace_Object_Pointer_List::All_In_Mode() const {
  return !m_any([](const TSpace_Object& object) { return !object.Is_Dormant(); });
}

bool TSpace_Object_Pointer_List::Any_Member_Building() const {
  return m_any([](const TSpace_Object& object) {
    const TConstruction_Queue* queue = object.Get_Construction_Queue();
    // Having a queue is not enough: the object must be able to construct and the queue must hold
    // at least one item.
    return object.Can_Construct() && queue && queue->Count() > 0;
  });
}

bool TSpace_Object_Pointer_List::Any_Low_On_Supplies() const {
  return m_any(
      [](const TSpace_Object& object) { return Is_Owned(object) && object.Is_Low_On_Supplies(); });
}

bool TSpace_Object_Pointer_List::Any_Member_Sweeps_Mines() const {
  return m_any([](const TSpace_Object& object) {
    return Is_Owned(object) && Get_Mine_Sweeping_Value(object) > 0;
  });
}

std::int32_t TSpace_Object_Pointer_List::Max_Scan_Range() const {
  // The result stays 0 when the group is empty or has no owned member.
  std::int32_t range = 0;
  m_for_each_owned([&](const TSpace_Object& object) {
    range = std::max<std::int32_t>(range, object.Get_Sensor_Range());
  });
  return range;
}

// ---- Actions ----

void TSpace_Object_Pointer_List::Set_Attempted(bool value) {
  m_for_each_owned([&](TSpace_Object& object) {
    // A member without an orders list is passed over, so its flag is not recorded anywhere.
    if (TOrders_List* orders = object.Get_Orders()) orders->Set_Phase_Flag(value ? 1 : 0);
  });
}

void TSpace_Object_Pointer_List::Start_Local_Movement(std::uint8_t kind, std::int32_t system,
                                                      std::int32_t sector, std::int32_t target) {
  bool leader = true;
  m_for_each_owned([&](TSpace_Object& object) {
    // The leader flag is true for the first owned member in list order; an unowned entry ahead of
    // it does not use the flag up.
    object.Set_Local_Movement(kind, system, sector, target, leader);
    leader = false;
    if (Space_Object_List) Space_Object_List->Add_Local_Mover(object.Id);
  });
}

void TSpace_Object_Pointer_List::End_Step() {
  m_for_each([](TSpace_Object& object) {
    // Unowned members pay as well, since this loop does not filter by owner.
    object.Use_Movement_Point();
    object.Use_Supplies();
  });
}

void TSpace_Object_Pointer_List::Use_Movement_Point_All() {
  m_for_each([](TSpace_Object& object) { object.Use_Movement_Point(); });
}

void TSpace_Object_Pointer_List::Set_All_Movement_Left(std::uint16_t value, bool force) {
  m_for_each([&](TSpace_Object& object) { object.Set_Movement_Left(value, force); });
}

void TSpace_Object_Pointer_List::Restore_Movement_Left(bool force) {
  // The loop runs by index because it needs the matching entry of m_movement. The value restored
  // is the one seen by Add, whatever the member has spent or been given since.
  for (std::size_t n = 0; n < m_objects.size(); ++n)
    if (m_objects[n])
      m_objects[n]->Set_Movement_Left(static_cast<std::uint16_t>(m_movement[n]), force);
}

void TSpace_Object_Pointer_List::Switch_Mode_Off_All() {
  m_for_each([](TSpace_Object& object) {
    // Only dormant members are woken, so Wake_Up is not called on one that is already active.
    if (object.Id >= 1 && object.Is_Dormant()) object.Wake_Up();
  });
}
