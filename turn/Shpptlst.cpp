// The group of space objects that carry out one order together.

#include "turn/Shpptlst.h"

#include <algorithm>

#include "empire/ConstructionQueue.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"

TSpace_Object* TSpace_Object_Pointer_List::Get_Member(std::int32_t index) const {
  return index >= 1 && index <= Get_Count() ? m_objects[static_cast<std::size_t>(index) - 1]
                                            : nullptr;
}

void TSpace_Object_Pointer_List::Add(TSpace_Object* object) {
  m_objects.push_back(object);
}

void TSpace_Object_Pointer_List::Clear() {
  m_objects.clear();
}

bool TSpace_Object_Pointer_List::Is_Owned(const TSpace_Object* object) {
  return object && object->Get_Owner_Empire() != 0;
}

bool TSpace_Object_Pointer_List::All_Have_Movement_Left() const {
  return std::all_of(m_objects.begin(), m_objects.end(), [](const TSpace_Object* object) {
    return !object || object->Get_Movement_Left() > 0;
  });
}

bool TSpace_Object_Pointer_List::All_Can_Warp() const {
  return std::all_of(m_objects.begin(), m_objects.end(), [](const TSpace_Object* object) {
    return !object || object->Get_Kind() == Space_Object_Kind::Ship;
  });
}

bool TSpace_Object_Pointer_List::Any_Member_Building() const {
  return std::any_of(m_objects.begin(), m_objects.end(), [](const TSpace_Object* object) {
    const TConstruction_Queue* queue = object ? object->Get_Construction_Queue() : nullptr;
    return object && object->Can_Construct() && queue && queue->Count() > 0;
  });
}

bool TSpace_Object_Pointer_List::Any_Low_On_Supplies() const {
  return std::any_of(m_objects.begin(), m_objects.end(), [](const TSpace_Object* object) {
    return Is_Owned(object) && object->Is_Low_On_Supplies();
  });
}

std::int32_t TSpace_Object_Pointer_List::Max_Scan_Range() const {
  std::int32_t range = 0;
  for (const TSpace_Object* object : m_objects)
    if (Is_Owned(object)) range = std::max<std::int32_t>(range, object->Get_Sensor_Range());
  return range;
}

void TSpace_Object_Pointer_List::Start_Local_Movement(std::uint8_t kind, std::int32_t system,
                                                      std::int32_t sector, std::int32_t target) {
  bool leader = true;
  for (TSpace_Object* object : m_objects) {
    if (!Is_Owned(object)) continue;
    object->Set_Local_Movement(kind, system, sector, target, leader);
    leader = false;
    if (Space_Object_List) Space_Object_List->Add_Local_Mover(object->Id);
  }
}

void TSpace_Object_Pointer_List::End_Step() {
  for (TSpace_Object* object : m_objects) {
    if (!object) continue;
    object->Use_Movement_Point();
    object->Use_Supplies();
  }
}
