// The facilities an empire could upgrade: those its objects carry at a level
// below the one research has reached.

#include <vector>

#include "empire/CargoItem.h"
#include "empire/CargoItemList.h"
#include "empire/Empire_Research.h"
#include "galaxy/SpaceLst.h"

namespace {

// The object of the id when it is above 0, else those of the ids; ids no
// object holds are left out.
std::vector<const TSpace_Object*> Objects_Of(std::int32_t object_id,
                                             const TLongintList& object_ids) {
  std::vector<const TSpace_Object*> objects;
  if (!Space_Object_List) return objects;
  auto add = [&](std::int32_t id) {
    if (const TSpace_Object* object = Space_Object_List->Get_Object_By_ID(id))
      objects.push_back(object);
  };
  if (object_id > 0)
    add(object_id);
  else
    for (int n = 1; n <= object_ids.Count(); ++n) add(object_ids.Get_Item(n));
  return objects;
}

}  // namespace

void TEmpire_Research::Get_Upgradable_Facilities_In_Cargo(std::int32_t object_id,
                                                          const TLongintList& object_ids,
                                                          TLongintList& facility_types,
                                                          TLongintList& levels,
                                                          TLongintList& counts) const {
  facility_types.Clear();
  levels.Clear();
  counts.Clear();
  for (const TSpace_Object* object : Objects_Of(object_id, object_ids)) {
    const TCargo_Item_List* cargo = object->Get_Cargo();
    for (std::int32_t n = 1; cargo && n <= cargo->Count(); ++n) {
      const TCargo_Item_Facility* item = cargo->Get_Item(n)->Facility();
      if (!item) continue;
      const std::int32_t reached = Get_Facility_Level(item->Facility_Id);
      if (item->Level >= reached) continue;
      if (const std::int32_t index = facility_types.Index_Of(item->Facility_Id); index > 0) {
        counts.Set_Item(index, counts.Get_Item(index) + 1);
      } else {
        facility_types.Add(item->Facility_Id);
        levels.Add(reached);
        counts.Add(1);
      }
    }
  }
}
