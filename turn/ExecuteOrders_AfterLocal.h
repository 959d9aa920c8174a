#pragma once

// What a vehicle's local move sets off when it ends: a transit through a warp
// point, and the colonisation of a planet.

#include <cstdint>

// The vehicle passes the warp point on its way from the origin to the
// destination; false when it did not survive the transit.
bool Vehicle_Transiting_Warp_Point(std::int32_t vehicle_id, std::int32_t origin_system,
                                   std::int32_t destination_system, std::int32_t warp_point_id,
                                   std::int32_t destination_sector, std::int32_t origin_sector);

// The vehicle starts colonising the planet; always true.
bool Vehicle_Colonizing_Planet(std::int32_t vehicle_id, std::int32_t system, std::int32_t sector,
                               std::int32_t planet_id);
