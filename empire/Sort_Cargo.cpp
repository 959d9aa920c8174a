// The sort of cargo item positions by keys: the order in which an empire
// repairs its cargo.

#include "core/GameStringUtilities.h"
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

  void Sort(TLongintList& indexes, std::int32_t lo, std::int32_t hi) const {
    const std::int32_t pivot = indexes.Get_Item((lo + hi) / 2);
    std::int32_t i = lo, j = hi;
    do {
      while (Compare(indexes.Get_Item(i), pivot) < 0) ++i;
      while (Compare(indexes.Get_Item(j), pivot) > 0) --j;
      if (i <= j) {
        const std::int32_t swap = indexes.Get_Item(i);
        indexes.Set_Item(i, indexes.Get_Item(j));
        indexes.Set_Item(j, swap);
        ++i;
        --j;
      }
    } while (i <= j);
    if (lo < j) Sort(indexes, lo, j);
    if (i < hi) Sort(indexes, i, hi);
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
  TCargo_Sort(keys, empire, list).Sort(indexes, 1, indexes.Count());
}
