#include "empire/Alliance.h"

std::unique_ptr<TAlliance_List> Alliance_List;

TAlliance_Obj* TAlliance_List::Get_Alliance(int id) const {
  return id >= 1 && id <= Count() ? m_slots[id - 1].get() : nullptr;
}
