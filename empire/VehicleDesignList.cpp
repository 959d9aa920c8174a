#include "empire/VehicleDesignList.h"

std::unique_ptr<TVehicle_Design_List> Vehicle_Design_List;

TVehicle_Design* TVehicle_Design_List::Get_Design(int index) const {
  return index >= 1 && index <= Count() ? m_designs[index - 1].get() : nullptr;
}
