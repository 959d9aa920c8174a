#include "empire/VehicleDesignList.h"

#include <algorithm>

std::unique_ptr<TVehicle_Design_List> Vehicle_Design_List;

TVehicle_Design* TVehicle_Design_List::Get_Design(int index) const {
  return index >= 1 && index <= Count() ? m_designs[index - 1].get() : nullptr;
}

TVehicle_Design* TVehicle_Design_List::Get_Design_By_Id(std::int32_t id) const {
  if (m_designs.empty()) return nullptr;
  if (m_designs.back()->Id < m_designs.front()->Id) {
    for (const auto& design : m_designs)
      if (design->Id == id) return design.get();
    return nullptr;
  }
  int low = 0, high = Count() - 1;
  while (low <= high) {
    const int middle = low + (high - low) / 2;
    const std::int32_t found = m_designs[middle]->Id;
    if (found == id) return m_designs[middle].get();
    if (id < found)
      high = middle - 1;
    else
      low = middle + 1;
  }
  return nullptr;
}

std::int32_t TVehicle_Design_List::Next_Free_Id() {
  constexpr std::int32_t Id_Limit = 2100000000;
  auto in_use = [this](std::int32_t id) {
    return std::any_of(m_designs.begin(), m_designs.end(),
                       [id](const auto& design) { return design->Id == id; });
  };
  do {
    if (++m_id_counter >= Id_Limit) m_id_counter = 1;
  } while (!m_designs.empty() && m_designs.back()->Id >= m_id_counter && in_use(m_id_counter));
  return m_id_counter;
}

std::int32_t TVehicle_Design_List::Add_Design(std::unique_ptr<TVehicle_Design> design) {
  const std::int32_t id = Next_Free_Id();
  design->Id = id;
  auto place = m_designs.end();
  if (!m_designs.empty() && m_designs.back()->Id >= id)
    place = std::find_if(m_designs.begin(), m_designs.end(),
                         [id](const auto& other) { return other->Id > id; });
  m_designs.insert(place, std::move(design));
  return id;
}
