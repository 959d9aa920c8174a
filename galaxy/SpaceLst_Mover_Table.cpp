// The registry's list of movers: one walk over every object.

#include "galaxy/SpaceLst_Mover_Table.h"

#include "galaxy/SpaceObj.h"

namespace {

// A planet holds orders, and so takes part, only with its colony record.
bool Takes_Part(std::uint8_t kind, const TSpace_Object& object) {
  switch (kind) {
    case Space_Object_Kind::Ship:
    case Space_Object_Kind::Unit_Group:
      return true;
    case Space_Object_Kind::Planet:
      return object.Get_Orders() != nullptr;
    default:
      return false;
  }
}

}  // namespace

void TObject_Mover_Table::m_make(const std::vector<std::unique_ptr<TSpace_Object>>& objects,
                                 const std::vector<std::uint8_t>& kinds,
                                 std::uint64_t set_changes) {
  m_positions.clear();
  for (std::size_t n = 0; n < objects.size(); ++n) {
    const TSpace_Object& object = *objects[n];
    if (Takes_Part(kinds[n] != 0 ? kinds[n] : object.Get_Kind(), object))
      m_positions.push_back(static_cast<std::uint32_t>(n));
  }
  m_stamp.Mark_Made(set_changes);
}
