#pragma once

// The owner of every registry object in registry order, for the walks that
// pick one player's objects: they read one small table instead of every
// object and every planet's colony record. The table is made afresh by one
// walk over every object whenever any object's owner or the registry's set
// of objects changed since it was made.

#include <cstdint>
#include <memory>
#include <vector>

#include "galaxy/SpaceObj_Owner_Number.h"

class TSpace_Object;

class TObject_Owner_Table {
 public:
  // The owners of the objects, position n for the object at n, as the
  // objects answer them. objects are the registry's, in order, and
  // set_changes its count of changes to that set. The table holds until an
  // owner or the set changes.
  const std::uint16_t* Get(const std::vector<std::unique_ptr<TSpace_Object>>& objects,
                           std::uint64_t set_changes) {
    if (!m_is_current(set_changes)) m_make(objects, set_changes);
    return m_owners.data();
  }

 private:
  bool m_is_current(std::uint64_t set_changes) const {
    return m_made && m_set_changes == set_changes &&
           m_owner_changes == TObject_Owner_Changes::Get();
  }
  void m_make(const std::vector<std::unique_ptr<TSpace_Object>>& objects,
              std::uint64_t set_changes);

  bool m_made = false;
  std::uint64_t m_set_changes = 0;
  std::uint64_t m_owner_changes = 0;
  std::vector<std::uint16_t> m_owners;  // position n at n
};
