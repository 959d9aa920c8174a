#include "empire/Race.h"

std::unique_ptr<TRace_List> Race_List;

TRace* TRace_List::Get_Race(int id) const {
  for (auto it = m_items.rbegin(); it != m_items.rend(); ++it)
    if (*it && (*it)->Id == id) return it->get();
  return nullptr;
}

TRace* TRace_List::Get_Race_By_Index(int index) const {
  if (index < 1 || index > Count()) return nullptr;
  return m_items[index - 1].get();
}

int TRace_List::Add_Race_Copy(const TRace& race) {
  m_items.push_back(std::make_unique<TRace>(race));
  m_items.back()->Id = static_cast<std::uint16_t>(Count());
  return Count();
}
