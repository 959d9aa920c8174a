#pragma once

// Cargo of a list picked by the vehicle type or the general type of its
// units: the space it takes and how many items it holds.

#include <cstdint>
#include <string>

class TCargo_Item_List;

// Units whose design has the general type, letter case ignored.
double Get_Cargo_Space_Of_General_Type(const TCargo_Item_List& cargo, std::uint16_t empire,
                                       const std::string& type);
// Items of the kind whose vehicle type has the name (the last type of that
// name, letter case ignored; an unknown name matches the items that are not
// units); every item of the kind for an empty name.
double Get_Cargo_Space_Of_Vehicle_Type(const TCargo_Item_List& cargo, std::uint16_t empire,
                                       std::uint8_t kind, const std::string& name);
std::int32_t Count_Of_Vehicle_Type(const TCargo_Item_List& cargo, std::uint8_t kind,
                                   const std::string& name);
