// What a vehicle's local move sets off when it ends. Warp points do no harm
// to a passing vehicle yet and colonies are not founded here yet: every
// transit goes on and a colonising move only ends.

#include "turn/ExecuteOrders_AfterLocal.h"

bool Vehicle_Transiting_Warp_Point(std::int32_t /*vehicle_id*/, std::int32_t /*origin_system*/,
                                   std::int32_t /*destination_system*/,
                                   std::int32_t /*warp_point_id*/,
                                   std::int32_t /*destination_sector*/,
                                   std::int32_t /*origin_sector*/) {
  return true;
}

bool Vehicle_Colonizing_Planet(std::int32_t /*vehicle_id*/, std::int32_t /*system*/,
                               std::int32_t /*sector*/, std::int32_t /*planet_id*/) {
  return true;
}
