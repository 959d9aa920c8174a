#pragma once

// The registry's orders listed by type, for the counts that the computer
// players ask again and again for every planet and warp point they consider.
// The listing is made afresh by one walk over every object whenever an order
// queue or the set of objects changed since it was made.

#include <array>
#include <cstdint>
#include <vector>

class TOrder;
class TSpace_Object;
class TSpace_Object_List;

// An order of the type at the system and location (when system is above 0)
// with the target (when above 0).
bool Order_Matches(const TOrder& order, std::uint8_t type, std::int32_t system,
                   std::int32_t location, std::int32_t target);

class TOrder_Listing {
 public:
  // The orders of the type queued by the player's order holders (of no
  // player with 0) at the system and location (when system is above 0) and
  // with the target (when above 0), as a walk over every object would count
  // them.
  int Count(const TSpace_Object_List& registry, std::uint16_t player, std::uint8_t type,
            std::int32_t system, std::int32_t location, std::int32_t target);

 private:
  // One queued order where the listing found it: the object and its place
  // in the queue.
  struct TListed_Order {
    const TSpace_Object* Object = nullptr;
    int Position = 0;
  };

  bool m_is_current(const TSpace_Object_List& registry) const;
  void m_list(const TSpace_Object_List& registry);

  const TSpace_Object_List* m_registry = nullptr;
  std::uint64_t m_changes = 0;
  std::array<std::vector<TListed_Order>, 256> m_by_type;
};
