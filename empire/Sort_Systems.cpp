// The sorts of star-system ids: by the system criteria and by name.

#include <set>

#include "core/GameStringUtilities.h"
#include "core/Sort.h"
#include "empire/Sort_Lists.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"

namespace {

// Null means no system list or no system for the id.
const TSystem* System_Of(std::int32_t id) {
  return System_List ? System_List->Get_System(id) : nullptr;
}

// Names that differ only in case are equivalent under this order, so a set using it holds just one
// of them.
struct TNo_Case_Less {
  bool operator()(const std::string& a, const std::string& b) const {
    return Compare_Text_No_Case(a, b) < 0;
  }
};

}  // namespace

void Sort_System_Ids(TLongintList& list, const Sort_Key_List& keys) {
  Sort_List_By_Keys(
      list, keys,
      [](std::int32_t criterion, std::int32_t a, std::int32_t b) {
        // Dereferenced untested: the callback at the end reports which ids have a system.
        const TSystem& system_a = *System_Of(a);
        const TSystem& system_b = *System_Of(b);
        if (criterion == 1) return Compare_Sort_Values(system_a.Type_Value, system_b.Type_Value);
        if (criterion == 2) return Compare_Sort_Upper_Texts(system_a.Name, system_b.Name);
        return TSort_Outcome::Equal;
      },
      [](std::int32_t id) { return System_Of(id) != nullptr; });
}

// Names are collected before the list is cleared, then the ids are rebuilt by scanning all systems
// for each name. A repeated id therefore comes out once, and systems sharing a name follow in id
// order.
void Sort_Systems_By_Name(TLongintList& list) {
  std::set<std::string, TNo_Case_Less> names;
  for (int n = 1; n <= list.Count(); ++n)
    if (const TSystem* system = System_Of(list.Get_Item(n))) names.insert(system->Name);
  list.Clear();
  // Without a system list the result is an empty list.
  if (!System_List) return;
  for (const std::string& name : names)
    for (int id = 1; id <= System_List->Get_Count(); ++id)
      if (const TSystem* system = System_Of(id);
          system && Compare_Text_No_Case(system->Name, name) == 0)
        list.Add(id);
}
