// Cargo of a list picked by the vehicle type or the general type of its
// units.

#include "empire/CargoItemList_VehicleTypes.h"

#include <algorithm>

#include "core/GameStringUtilities.h"
#include "core/Struct.h"
#include "empire/CargoItemList.h"
#include "empire/VehicleDesign.h"

namespace {

// The space of the items that pass the test, each partial sum kept within
// two billion either way.
template <class F>
double Space_Of(const TCargo_Item_List& cargo, std::uint16_t empire, F test) {
  double sum = 0;
  for (std::int32_t n = 1; n <= cargo.Count(); ++n)
    if (const TCargo_Item& item = *cargo.Get_Item(n); test(item))
      sum = std::clamp(sum + item.Get_Cargo_Space(empire), -2000000000.0, 2000000000.0);
  return sum;
}

// The items of the kind whose unit type is the vehicle type of the name;
// every item of the kind for an empty name.
auto Of_Vehicle_Type(std::uint8_t kind, const std::string& name) {
  const std::int32_t type = name.empty() ? -1 : Vehicle_Type_By_Name(name);
  return [kind, type](const TCargo_Item& item) {
    return item.Get_Kind() == kind && (type == -1 || item.Get_Unit_Type() == type);
  };
}

}  // namespace

double Get_Cargo_Space_Of_General_Type(const TCargo_Item_List& cargo, std::uint16_t empire,
                                       const std::string& type) {
  return Space_Of(cargo, empire, [&](const TCargo_Item& item) {
    const TVehicle_Design* design = item.Get_Unit_Design();
    return design && Compare_Text_No_Case(design->General_Type, type) == 0;
  });
}

double Get_Cargo_Space_Of_Vehicle_Type(const TCargo_Item_List& cargo, std::uint16_t empire,
                                       std::uint8_t kind, const std::string& name) {
  return Space_Of(cargo, empire, Of_Vehicle_Type(kind, name));
}

std::int32_t Count_Of_Vehicle_Type(const TCargo_Item_List& cargo, std::uint8_t kind,
                                   const std::string& name) {
  const auto test = Of_Vehicle_Type(kind, name);
  std::int32_t count = 0;
  for (std::int32_t n = 1; n <= cargo.Count(); ++n)
    if (test(*cargo.Get_Item(n))) ++count;
  return count;
}
