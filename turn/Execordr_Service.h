#pragma once

// Orders that change what a vehicle or colony is rather than where it is:
// using up a component and converting stored resources.

#include <cstdint>

class TSpace_Object_Pointer_List;

// The first member uses up its component number N for what it gives (extra
// movement, supplies, ordnance): 1 used, 3 when it has no such intact
// component.
std::uint8_t Execute_Use_Component_Order(TSpace_Object_Pointer_List& group, std::int32_t component);
// The first member's empire turns an amount of one stored resource (1..3)
// into another, less the first member's conversion loss: 1 converted, else 2.
std::uint8_t Execute_Convert_Resources_Order(TSpace_Object_Pointer_List& group,
                                             std::uint8_t from_resource, std::uint8_t to_resource,
                                             std::int32_t amount);
