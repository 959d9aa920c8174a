// The registry's orders listed by type, kept while no order queue and no
// object of the registry changes.

#include "galaxy/SpaceLst_Order_Listing.h"

#include "galaxy/ShpOrder.h"
#include "galaxy/ShpOrder_Changes.h"
#include "galaxy/SpaceLst.h"

namespace {

bool Matches(std::int32_t order_system, std::int32_t order_location, std::int32_t order_target,
             std::int32_t system, std::int32_t location, std::int32_t target) {
  return (system <= 0 || (order_system == system && order_location == location)) &&
         (target <= 0 || order_target == target);
}

}  // namespace

int TOrder_Listing::Count(const TSpace_Object_List& registry, std::uint16_t player,
                          std::uint8_t type, std::int32_t system, std::int32_t location,
                          std::int32_t target) {
  if (!m_is_current(registry)) m_list(registry);
  int count = 0;
  for (const TListed_Order& listed : m_by_type[type]) {
    if (!Matches(listed.System, listed.Location, listed.Target, system, location, target)) continue;
    // Owners change without touching any queue, and a colony may have gone
    // with its queue: both are read as they stand now.
    const TSpace_Object& object = *listed.Object;
    if (object.Get_Owner_Empire() != player || !object.Is_Order_Holder()) continue;
    const TOrders_List* orders = object.Get_Orders();
    const TOrder* order = orders ? orders->Get_Order(listed.Position) : nullptr;
    if (order && order->Type == type &&
        Matches(order->System, order->Location, order->Target, system, location, target))
      ++count;
  }
  return count;
}

bool TOrder_Listing::m_is_current(const TSpace_Object_List& registry) const {
  return m_registry == &registry && m_changes == Order_Change_Count();
}

void TOrder_Listing::m_list(const TSpace_Object_List& registry) {
  for (std::vector<TListed_Order>& orders : m_by_type) orders.clear();
  for (int n = 1; n <= registry.Get_Count(); ++n) {
    const TSpace_Object* object = registry.Get_Object_By_Index(n);
    const TOrders_List* orders = object->Get_Orders();
    for (int position = 1; orders && position <= orders->Get_Count(); ++position) {
      const TOrder& order = *orders->Get_Order(position);
      m_by_type[order.Type].push_back(
          {object, position, order.System, order.Location, order.Target});
    }
  }
  m_registry = &registry;
  m_changes = Order_Change_Count();
}
