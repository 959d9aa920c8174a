// The registry's orders listed by type, kept while no order queue and no
// object of the registry changes.

#include "galaxy/SpaceLst_Order_Listing.h"

#include "galaxy/ShpOrder.h"
#include "galaxy/ShpOrder_Changes.h"
#include "galaxy/SpaceLst.h"

bool Order_Matches(const TOrder& order, std::uint8_t type, std::int32_t system,
                   std::int32_t location, std::int32_t target) {
  return order.Type == type &&
         (system <= 0 || (order.System == system && order.Location == location)) &&
         (target <= 0 || order.Target == target);
}

int TOrder_Listing::Count(const TSpace_Object_List& registry, std::uint16_t player,
                          std::uint8_t type, std::int32_t system, std::int32_t location,
                          std::int32_t target) {
  if (!m_is_current(registry)) m_list(registry);
  int count = 0;
  for (const TListed_Order& listed : m_by_type[type]) {
    // Owners change without touching any queue, and a colony may have gone
    // with its queue: both, and the order itself, are read as they stand now.
    const TSpace_Object& object = *listed.Object;
    if (object.Get_Owner_Empire() != player || !object.Is_Order_Holder()) continue;
    const TOrders_List* orders = object.Get_Orders();
    const TOrder* order = orders ? orders->Get_Order(listed.Position) : nullptr;
    if (order && Order_Matches(*order, type, system, location, target)) ++count;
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
    for (int position = 1; orders && position <= orders->Get_Count(); ++position)
      m_by_type[orders->Get_Order(position)->Type].push_back({object, position});
  }
  m_registry = &registry;
  m_changes = Order_Change_Count();
}
