// The registry's table of owners: one walk over every object.

#include "galaxy/SpaceLst_Owner_Table.h"

#include "galaxy/SpaceObj.h"

void TObject_Owner_Table::m_make(const std::vector<std::unique_ptr<TSpace_Object>>& objects,
                                 std::uint64_t set_changes) {
  m_owners.resize(objects.size());
  for (std::size_t n = 0; n < objects.size(); ++n) m_owners[n] = objects[n]->Get_Owner_Empire();
  m_stamp.Mark_Made(set_changes);
}
