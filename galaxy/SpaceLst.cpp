#include "galaxy/SpaceLst.h"

#include <algorithm>

#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceObj.h"

std::unique_ptr<TSpace_Object_List> Space_Object_List;

TSpace_Object_List::TSpace_Object_List() = default;
TSpace_Object_List::~TSpace_Object_List() = default;

TSpace_Object* TSpace_Object_List::Get_Object_By_Index(int index) const {
  return index >= 1 && index <= Get_Count() ? m_objects[index - 1].get() : nullptr;
}

TSpace_Object* TSpace_Object_List::Get_Object_By_ID(std::int32_t id) const {
  if (m_objects.empty()) return nullptr;
  // After the ids wrapped the order no longer holds: search every object.
  if (m_objects.front()->Id > m_objects.back()->Id) {
    for (const auto& object : m_objects)
      if (object->Id == id) return object.get();
    return nullptr;
  }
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
    if (m_objects.empty() || m_objects.back()->Id < m_last_id) return m_last_id;
    const bool taken = std::any_of(m_objects.begin(), m_objects.end(),
                                   [this](const auto& object) { return object->Id == m_last_id; });
    if (!taken) return m_last_id;
  }
}

std::int32_t TSpace_Object_List::Add_Object(const TSpace_Object& object, bool no_system_update) {
  const std::int32_t id = Get_New_Object_ID();
  auto place = m_objects.end();
  if (!m_objects.empty() && m_objects.back()->Id >= id)
    place = std::find_if(m_objects.begin(), m_objects.end(),
                         [id](const auto& other) { return other->Id > id; });
  const auto offset = place - m_objects.begin();
  std::unique_ptr<TSpace_Object> copy = object.New_Instance();
  copy->Copy_From(object, id);
  TSpace_Object& added = **m_objects.insert(place, std::move(copy));
  m_kinds.insert(m_kinds.begin() + offset, object.Get_Kind());
  added.Recalculate_Values();
  if (!no_system_update && object.System > 0 && System_List)
    if (TSystem* system = System_List->Get_System(object.System)) system->Update_Contents(false);
  return id;
}

void TSpace_Object_List::Free_All_Objects() {
  m_objects.clear();
  m_kinds.clear();
}
