#include "galaxy/SolarSystem.h"

#include <algorithm>

#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"

TSystem::TSystem() {
  m_ability_cache_1.Records.resize(1);
  m_ability_cache_2.Records.resize(1);
}

void TSystem::Set_Map_Position(std::int32_t id, std::int32_t x, std::int32_t y) {
  ID = id;
  Map_X = x;
  Map_Y = y;
}

bool TSystem::Is_Explored_By_Player(int player) {
  if (player == 0) return true;
  if (m_explored.Size() < player) m_explored.Set_Size(player);
  return m_explored.Get_Bit(player - 1);
}

void TSystem::Set_Explored_By_Player(int player, bool explored) {
  if (player < 1) return;
  if (m_explored.Size() < player) m_explored.Set_Size(player);
  m_explored.Set_Bit(player - 1, explored);
}

TSpace_Object* TSystem::Get_Object(std::int32_t n) const {
  return n >= 1 && n <= Get_Object_Count() ? m_objects[n - 1] : nullptr;
}

void TSystem::Remove_Object(std::int32_t object_id) {
  const auto it = std::find_if(m_objects.begin(), m_objects.end(),
                               [&](const TSpace_Object* o) { return o->Id == object_id; });
  if (it != m_objects.end()) m_objects.erase(it);
}

void TSystem::Update_Contents(bool object_list_only) {
  std::vector<TSpace_Object*> objects;
  if (Space_Object_List)
    for (int i = 1; i <= Space_Object_List->Get_Count(); ++i)
      if (TSpace_Object* object = Space_Object_List->Get_Object_By_Index(i);
          object && object->System == ID)
        objects.push_back(object);
  Update_Contents_With(objects, object_list_only);
}

void TSystem::Update_Contents_With(const std::vector<TSpace_Object*>& objects,
                                   bool object_list_only) {
  m_objects = objects;
  m_ability_cache_1.Clear();
  m_ability_cache_2.Clear();
  if (object_list_only) return;
  m_rebuild_ability_caches();
}

void TSystem::m_rebuild_ability_caches() {
  TSystem_List* list = System_List.get();
  if (list) list->Remove_System_Ability_Results(ID);
  auto add = [&](TAbilities_Base& holder, std::int32_t source, std::uint16_t empire,
                 std::int32_t location) {
    holder.Collect_Area_Abilities(source, empire, ID, location, false, m_ability_cache_1);
    holder.Collect_Area_Abilities(source, empire, ID, location, true, m_ability_cache_2);
    if (list) list->Add_Ability_Results(holder, empire, ID);
  };
  add(m_inherent_abilities, 0, 0, 0);
  for (TSpace_Object* object : m_objects)
    add(object->Get_Abilities(), object->Id, object->Get_Owner_Empire(), object->Sector);
  Remove_Non_Stacking_Abilities(m_ability_cache_1);
  Remove_Non_Stacking_Abilities(m_ability_cache_2);
}
