#pragma once

// The registry positions of the objects that take part in movement: ships,
// unit groups and planets with a colony record. The walks of each movement
// phase visit those instead of every object; every other object answers
// them with the base's neutral answers. The list is made afresh by one walk
// over every object whenever any object's owner (a colony record coming or
// going counts as one) or the registry's set of objects changed since it
// was made.

#include <cstdint>
#include <memory>
#include <vector>

#include "galaxy/SpaceLst_Owner_Table.h"

class TSpace_Object;

class TObject_Mover_Table {
 public:
  // The movers' positions, ascending. objects are the registry's, in order,
  // kinds their stored kinds (0: ask the object) and set_changes the
  // registry's count of changes to its set. The list holds until an owner or
  // the set changes.
  const std::vector<std::uint32_t>& Get(const std::vector<std::unique_ptr<TSpace_Object>>& objects,
                                        const std::vector<std::uint8_t>& kinds,
                                        std::uint64_t set_changes) {
    if (!Is_Current(set_changes)) m_make(objects, kinds, set_changes);
    return m_positions;
  }
  bool Is_Current(std::uint64_t set_changes) const { return m_stamp.Is_Current(set_changes); }

 private:
  void m_make(const std::vector<std::unique_ptr<TSpace_Object>>& objects,
              const std::vector<std::uint8_t>& kinds, std::uint64_t set_changes);

  TRegistry_Table_Stamp m_stamp;
  std::vector<std::uint32_t> m_positions;
};
