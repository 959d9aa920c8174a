#include "galaxy/SpaceLst.h"

#include "galaxy/SpaceObj.h"

std::unique_ptr<TSpace_Object_List> Space_Object_List;

TSpace_Object_List::TSpace_Object_List() = default;
TSpace_Object_List::~TSpace_Object_List() = default;

TSpace_Object* TSpace_Object_List::Get_Object_By_Index(int index) const {
  return index >= 1 && index <= Get_Count() ? m_objects[index - 1].get() : nullptr;
}

void TSpace_Object_List::Free_All_Objects() {
  m_objects.clear();
  m_kinds.clear();
}
