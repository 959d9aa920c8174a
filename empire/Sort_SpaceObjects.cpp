// The sort of space-object ids by the space-object criteria.

#include <numeric>

#include "core/Sort.h"
#include "empire/CargoItemList.h"
#include "empire/Sort_Lists.h"
#include "galaxy/ShpOrder.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"

namespace {

constexpr std::uint8_t Unit_Cargo_Kind = 3;
constexpr std::uint8_t Ship_Kind = 5;
constexpr std::uint8_t Unit_Group_Kind = 7;

// Gives nullptr both without an object list and when the list finds nothing for the id, so one
// null test covers the two cases.
TSpace_Object* Object_Of(std::int32_t id) {
  return Space_Object_List ? Space_Object_List->Get_Object_By_ID(id) : nullptr;
}

// An id without a system yields an empty text, so such places still compare by text instead of
// needing a case of their own.
std::string System_Name(std::int32_t id) {
  const TSystem* system = System_List ? System_List->Get_System(id) : nullptr;
  return system ? system->Name : std::string();
}

// The amounts start at zero and are worked out anew on each call; nothing is cached between the
// comparisons of one sort.
TResource_Amounts Maintenance(TSpace_Object& object) {
  TResource_Amounts amounts{};
  object.Get_Maintenance_Cost(amounts);
  return amounts;
}

bool Is_Natural(const TSpace_Object& object) {
  return object.Get_Kind() != Ship_Kind && object.Get_Kind() != Unit_Group_Kind;
}

}  // namespace

// Sector numbers count only within one system. Between two systems the names decide alone: sector
// 90 of "Abel" is compared with sector 2 of "Brin" purely as "Abel" against "Brin".
TSort_Outcome Compare_Object_Places(const TSpace_Object& a, const TSpace_Object& b) {
  if (a.System == b.System) return Compare_Sort_Values(a.Sector, b.Sector);
  return Compare_Sort_Texts(System_Name(a.System), System_Name(b.System));
}

// Each order text is requested with the object's own owner, so a list may mix objects of several
// empires.
TSort_Outcome Compare_First_Orders(const TSpace_Object& a, const TSpace_Object& b) {
  const TOrders_List* orders_a = a.Get_Orders();
  const TOrders_List* orders_b = b.Get_Orders();
  if (!orders_a || !orders_b) return TSort_Outcome::Equal;
  return Compare_Sort_Texts(orders_a->Get_First_Order_Text(a.Get_Owner_Empire()),
                            orders_b->Get_First_Order_Text(b.Get_Owner_Empire()));
}

TSort_Outcome Compare_First_Cargo(const TSpace_Object& a, const TSpace_Object& b) {
  const TCargo_Item_List* cargo_a = a.Get_Cargo();
  const TCargo_Item_List* cargo_b = b.Get_Cargo();
  if (!cargo_a || !cargo_b) return TSort_Outcome::Equal;
  return Compare_Sort_Texts(cargo_a->Get_First_Description(), cargo_b->Get_First_Description());
}

// Adds all resources into one integer, without weighting: amounts of 100, 20 and 5 count as 125
// and tie with 125 of a single resource. The parameters are not const because Maintenance needs a
// modifiable object.
TSort_Outcome Compare_Maintenance_Totals(TSpace_Object& a, TSpace_Object& b) {
  const TResource_Amounts ma = Maintenance(a), mb = Maintenance(b);
  return Compare_Sort_Values(std::accumulate(ma.begin(), ma.end(), 0),
                             std::accumulate(mb.begin(), mb.end(), 0));
}

namespace {

TSort_Outcome Compare_Objects(std::int32_t criterion, TSpace_Object& a, TSpace_Object& b) {
  switch (criterion) {
    // Both criteria use the same size number, so having one as a key after the other separates
    // nothing further.
    case 1:
    case 2:
      return Compare_Sort_Values(a.Get_Vehicle_Size_Number(), b.Get_Vehicle_Size_Number());
    case 3:
      return Compare_Sort_Upper_Texts(a.Get_Name(), b.Get_Name());
    case 4:
      return Compare_Sort_Texts(a.Get_Design_Class_Text(), b.Get_Design_Class_Text());
    case 5:
      return Compare_Object_Places(a, b);
    case 6:
      return Compare_Sort_Values(a.Get_Movement_Left(), b.Get_Movement_Left());
    case 7:
      return Compare_Sort_Values(a.Get_Total_Component_Damage(), b.Get_Total_Component_Damage());
    case 8:
      return Compare_Maintenance_Totals(a, b);
    case 9:
      return Compare_First_Orders(a, b);
    case 10:
      return Compare_First_Cargo(a, b);
    case 11:
      return Compare_Sort_Texts(a.Get_State_Text(), b.Get_State_Text());
    case 12:
      return Compare_Sort_Values(a.Get_Owner_Empire(), b.Get_Owner_Empire());
    case 13:
      return Compare_Sort_Values(a.Get_Cargo_Used_By_Kind(0), b.Get_Cargo_Used_By_Kind(0));
    case 14:
      return Compare_Sort_Values(a.Get_Fleet(), b.Get_Fleet());
    // Compares a yes/no answer, true for each kind other than 5 and 7; objects on the same side
    // tie.
    case 15:
      return Compare_Sort_Flags(Is_Natural(a), Is_Natural(b));
    case 16:
      return Compare_Sort_Values(a.Get_Experience(), b.Get_Experience());
    case 17:
      return Compare_Sort_Texts(a.Get_Design_Name(), b.Get_Design_Name());
    case 18:
      return Compare_Sort_Values(a.Get_Cargo_Used_By_Kind(Unit_Cargo_Kind),
                                 b.Get_Cargo_Used_By_Kind(Unit_Cargo_Kind));
    case 19:
      return Compare_Sort_Values(a.Get_Cargo_Capacity_By_Kind(Unit_Cargo_Kind),
                                 b.Get_Cargo_Capacity_By_Kind(Unit_Cargo_Kind));
    // Criteria 20 to 22 pick one resource by position: 21 gives n = 1, the second amount. A
    // further case label here would need an amount at the matching index.
    case 20:
    case 21:
    case 22: {
      const auto n = static_cast<std::size_t>(criterion - 20);
      return Compare_Sort_Values(Maintenance(a)[n], Maintenance(b)[n]);
    }
    // A criterion without a case makes every pair equal, so it contributes nothing to the order.
    default:
      return TSort_Outcome::Equal;
  }
}

}  // namespace

void Sort_Space_Objects(TLongintList& list, const Sort_Key_List& keys) {
  Sort_List_By_Keys(
      list, keys,
      [](std::int32_t criterion, std::int32_t a, std::int32_t b) {
        // Both ids must resolve here, because the pointers are dereferenced untested. The second
        // callback below tells Sort_List_By_Keys which ids have an object; the two must keep using
        // the same lookup.
        return Compare_Objects(criterion, *Object_Of(a), *Object_Of(b));
      },
      [](std::int32_t id) { return Object_Of(id) != nullptr; });
}
