// The sort of cargo item positions by keys: the order in which an empire
// repairs its cargo.

#include "core/GameStringUtilities.h"
#include "core/Sort.h"
#include "empire/CargoItemList.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"

namespace {

constexpr std::int32_t Criterion_Repair_Order = 1;

// The item's 0-based place in the empire's vehicle repair order; -1 when
// absent, 0 without the empire.
std::int32_t Repair_Place(const TCargo_Item* item, const TEmpire* empire) {
  if (!empire) return 0;
  const std::string text = item ? item->Get_Repair_Order_Text() : std::string();
  const TStream_String_List& order = empire->Repair_Priorities_3;
  for (std::size_t n = 0; n < order.size(); ++n)
    if (Compare_Text_No_Case(order[n], text) == 0) return static_cast<std::int32_t>(n);
  return -1;
}

class TCargo_Sort {
 public:
  TCargo_Sort(const TCargo_Sort_Keys& keys, std::uint16_t empire, const TCargo_Item_List& list)
      : m_keys(keys),
        m_empire(Empire_List ? Empire_List->Get_Empire(empire) : nullptr),
        m_list(list) {}

  // Negative when the item at index a sorts before the one at index b.
  int Compare(std::int32_t a, std::int32_t b) const {
    if (a == b) return 0;
    for (const TCargo_Sort_Key& key : m_keys) {
      if (key.Criterion != Criterion_Repair_Order) continue;
      const std::int32_t pa = Repair_Place(m_list.Get_Item(a), m_empire);
      const std::int32_t pb = Repair_Place(m_list.Get_Item(b), m_empire);
      if (pa != pb) return (pa < pb) == (key.Direction != 0) ? -1 : 1;
    }
    return 0;
  }

 private:
  const TCargo_Sort_Keys& m_keys;
  const TEmpire* m_empire;
  const TCargo_Item_List& m_list;
};

}  // namespace

void Sort_Cargo_Items(TLongintList& indexes, const TCargo_Sort_Keys& keys, std::uint16_t empire,
                      const TCargo_Item_List& list) {
  if (indexes.Count() <= 1) return;
  const TCargo_Sort sort(keys, empire, list);
  Sort_List_By_Callback(indexes, [&sort](std::int32_t item, std::int32_t pivot, bool before) {
    const int order = sort.Compare(item, pivot);
    return before ? order < 0 : order > 0;
  });
}
