#include "galaxy/SolarSystemList.h"

#include "galaxy/SolarSystem.h"

std::unique_ptr<TSystem_List> System_List;

TSystem_List::TSystem_List() = default;
TSystem_List::~TSystem_List() = default;

TSystem* TSystem_List::Get_System(int id) const {
  return id >= 1 && id <= Get_Count() ? m_systems[id - 1].get() : nullptr;
}

void TSystem_List::Clear() {
  m_systems.clear();
}
