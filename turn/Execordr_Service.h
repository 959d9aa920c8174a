#pragma once

// Orders that change what a vehicle or colony is rather than where it is:
// using up a component, converting stored resources, refitting, mothballing
// and reactivating, disbanding and scuttling, scrapping, taking apart for
// research and abandoning a colony.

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

// Each member in turn is refitted to the design where it may be; while the
// main screen's selected vehicles refit together, the player sees one list
// of every message after the last of them. 1 when the last member was
// refitted, else 2.
std::uint8_t Execute_Refit_Order(TSpace_Object_Pointer_List& group, std::int32_t design_id);
// Each member in turn: mothballs, brings back into service (paying the
// reactivation cost), disbands or scuttles itself where its checks allow,
// and the owner hears of each success and refusal. 1 when the last member
// succeeded, else 2.
std::uint8_t Execute_Deactivate_Order(TSpace_Object_Pointer_List& group);
std::uint8_t Execute_Reactivate_Order(TSpace_Object_Pointer_List& group);
std::uint8_t Execute_Disband_Order(TSpace_Object_Pointer_List& group);
std::uint8_t Execute_Scuttle_Order(TSpace_Object_Pointer_List& group);

// Each member in turn, where its checks allow: scrapped for its value (its
// cargo handed to the owner's best object in the sector, a unit group's
// only as far as stores go), or taken apart so that the owner's research
// rises in each area the vehicle was ahead in. 1 when the last member
// succeeded, else 2.
std::uint8_t Execute_Scrap_Order(TSpace_Object_Pointer_List& group);
std::uint8_t Execute_Analyze_Order(TSpace_Object_Pointer_List& group);
// The first member, a colonised planet, loses its population (and, when
// asked, its cargo is scrapped for its value); a colony left with nothing
// but stores is given up. 1 for a colony, else 2.
std::uint8_t Execute_Abandon_Colony_Order(TSpace_Object_Pointer_List& group, bool scrap_facilities);
