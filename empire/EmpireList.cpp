#include "empire/EmpireList.h"

std::unique_ptr<TEmpire_List> Empire_List;

TEmpire* TEmpire_List::Get_Empire(int id) const {
  if (id < 1 || id > m_count) return nullptr;
  return m_slots[id].get();
}

TEmpire* TEmpire_List::Create_Empire(int id) {
  if (id < 1 || id > UINT16_MAX) return nullptr;
  if (id > m_count) {
    m_slots.resize(static_cast<std::size_t>(id) + 1);
    m_count = id;
  }
  m_slots[id] = std::make_unique<TEmpire>();
  m_slots[id]->Set_Id(static_cast<std::uint16_t>(id));
  return m_slots[id].get();
}

void TEmpire_List::Clear() {
  m_slots.clear();
  m_slots.resize(1);
  m_count = 0;
}
