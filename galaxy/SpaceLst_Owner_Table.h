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

// When a table made from the registry's objects was made: it holds while
// neither any object's owner nor the registry's set of objects (by the
// registry's count of changes to it) changed since.
class TRegistry_Table_Stamp {
 public:
  bool Is_Current(std::uint64_t set_changes) const {
    return m_made && m_set_changes == set_changes &&
           m_owner_changes == TObject_Owner_Changes::Get();
  }
  void Mark_Made(std::uint64_t set_changes) {
    m_made = true;
    m_set_changes = set_changes;
    m_owner_changes = TObject_Owner_Changes::Get();
  }

 private:
  bool m_made = false;
  std::uint64_t m_set_changes = 0;
  std::uint64_t m_owner_changes = 0;
};

class TObject_Owner_Table {
 public:
  // The owners of the objects, position n for the object at n, as the
  // objects answer them. objects are the registry's, in order, and
  // set_changes its count of changes to that set. The table holds until an
  // owner or the set changes.
  const std::uint16_t* Get(const std::vector<std::unique_ptr<TSpace_Object>>& objects,
                           std::uint64_t set_changes) {
    if (!m_stamp.Is_Current(set_changes)) m_make(objects, set_changes);
    return m_owners.data();
  }

 private:
  void m_make(const std::vector<std::unique_ptr<TSpace_Object>>& objects,
              std::uint64_t set_changes);

  TRegistry_Table_Stamp m_stamp;
  std::vector<std::uint16_t> m_owners;  // position n at n
};
