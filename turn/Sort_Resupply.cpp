// The sorts of space-object ids by the empire's supply and ordnance criteria.

#include "turn/Sort_Resupply.h"

#include <algorithm>
#include <array>

#include "core/GameStringUtilities.h"
#include "core/Sort.h"
#include "empire/CargoItemList.h"
#include "empire/Empire_Statistics.h"
#include "empire/VehicleDesign.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"

namespace {

// A type name the order does not list.
constexpr std::int32_t Unlisted_Position = 999;

using TCriteria = std::array<std::uint8_t, Resupply_Criterion_Count + 1>;
using TAmount = double (TSpace_Object::*)() const;

// What the supply and the ordnance sort read; they differ in nothing else.
struct TResupply_Side {
  // Both references point into the caller's resupply order, so a side must not outlive that order.
  // The functions below build one for a single comparison or sort.
  const TCriteria& Criteria;
  const TStream_String_List& Type_Order;
  // Held and Capacity are member function pointers, which let By_Criterion read supplies or
  // ordnance through the same code.
  TAmount Held;
  TAmount Capacity;
};

TResupply_Side Supply_Side(const TEmpire_Resupply_Order& order) {
  return {order.Supply_Criteria, order.Supply_Design_Types, &TSpace_Object::Get_Supplies,
          &TSpace_Object::Get_Supply_Capacity};
}

TResupply_Side Ordnance_Side(const TEmpire_Resupply_Order& order) {
  return {order.Ordnance_Criteria, order.Ordnance_Design_Types, &TSpace_Object::Get_Ordnance,
          &TSpace_Object::Get_Ordnance_Capacity};
}

enum class TOrder_Outcome { Undecided, A_First, B_First };

// A ship's size is its design's tonnage; a unit group's the space of its
// units; other objects have none.
double Tonnage(const TSpace_Object& object) {
  if (const TVehicle_Design* design = object.Get_Vehicle_Design())
    return design->Total_Tonnage_Space;
  const TCargo_Item_List* cargo = object.Get_Cargo();
  return object.Is_Unit_Group_Kind() && cargo
             ? cargo->Get_Total_Cargo_Space(object.Get_Owner_Empire())
             : 0;
}

std::int32_t Type_Position(const TSpace_Object& object, const TStream_String_List& order) {
  const TVehicle_Design* design = object.Get_Vehicle_Design();
  // An object without a design shares position 999 with a type the order does not list. Two such
  // objects tie on criterion 9, and the next criterion decides between them.
  if (!design) return Unlisted_Position;
  const auto found = std::find_if(order.begin(), order.end(), [&](const std::string& name) {
    return Compare_Text_No_Case(name, design->General_Type) == 0;
  });
  // Positions count from 1, so a match on the first name gives 1. If a name is listed twice, its
  // first place counts.
  return found == order.end() ? Unlisted_Position
                              : static_cast<std::int32_t>(found - order.begin()) + 1;
}

// The larger value first, or the smaller one when smaller_first.
TOrder_Outcome By_Value(double a, double b, bool smaller_first) {
  // Only exactly equal values pass the decision on to the next criterion.
  if (a == b) return TOrder_Outcome::Undecided;
  // With a = 3 and b = 5, a < b is true: smaller_first gives A_First, and without it the result is
  // B_First.
  return (a < b) == smaller_first ? TOrder_Outcome::A_First : TOrder_Outcome::B_First;
}

TOrder_Outcome By_Criterion(std::uint8_t code, const TSpace_Object& a, const TSpace_Object& b,
                            const TResupply_Side& side) {
  const auto room = [&](const TSpace_Object& object) {
    // Room is what can still be taken on: a capacity of 500 with 120 held gives 380.
    return (object.*side.Capacity)() - (object.*side.Held)();
  };
  // Codes come in pairs, odd for larger first and even for smaller first. Code 9 has no partner
  // and does not use this flag.
  const bool smaller_first = code % 2 == 0;
  switch (code) {
    case 1:
    case 2:
      return By_Value(Tonnage(a), Tonnage(b), smaller_first);
    case 3:
    case 4:
      return By_Value(a.Get_Movement_Maximum(), b.Get_Movement_Maximum(), smaller_first);
    case 5:
    case 6:
      return By_Value((a.*side.Held)(), (b.*side.Held)(), smaller_first);
    case 7:
    case 8:
      return By_Value(room(a), room(b), smaller_first);
    case 9:
      // The direction is fixed: a type at position 2 goes before one at position 5, and unlisted
      // types come after the listed ones as long as the list stays shorter than 999 names.
      return By_Value(Type_Position(a, side.Type_Order), Type_Position(b, side.Type_Order), true);
    default:
      // A code outside 1..9, such as 0, decides nothing and leaves the pair to the criteria after
      // it.
      return TOrder_Outcome::Undecided;
  }
}

bool Compare_By_Side(std::int32_t a, std::int32_t b, bool before, const TResupply_Side& side) {
  // An id never goes before or after itself, so both directions answer false.
  if (a == b || !Space_Object_List) return false;
  const TSpace_Object* object_a = Space_Object_List->Get_Object_By_ID(a);
  const TSpace_Object* object_b = Space_Object_List->Get_Object_By_ID(b);
  if (!object_a || !object_b) return false;
  // Criteria are numbered from 1; element 0 of the array is not read. The first criterion that
  // separates the objects settles the matter, and later ones are not consulted.
  for (int n = 1; n <= Resupply_Criterion_Count; ++n) {
    const TOrder_Outcome outcome = By_Criterion(side.Criteria[n], *object_a, *object_b, side);
    // If a comes first, the answer is true with before and false without; if b comes first, it is
    // the reverse. A tie reaches the end of the loop and is false both ways, which keeps the
    // comparison strict.
    if (outcome != TOrder_Outcome::Undecided) return (outcome == TOrder_Outcome::A_First) == before;
  }
  return false;
}

void Sort_By_Side(TLongintList& ids, const TResupply_Side& side) {
  // The flag comes from the sort, so one callback serves both questions: whether a goes before b,
  // and whether it goes after.
  Sort_List_By_Callback(ids, [&](std::int32_t a, std::int32_t b, bool before) {
    return Compare_By_Side(a, b, before, side);
  });
}

}  // namespace

bool Compare_Supply_Order(std::int32_t a, std::int32_t b, bool before,
                          const TEmpire_Resupply_Order& order) {
  // The side is a temporary that lasts until the comparison returns, which is long enough for the
  // reference taken to it.
  return Compare_By_Side(a, b, before, Supply_Side(order));
}

bool Compare_Ordnance_Order(std::int32_t a, std::int32_t b, bool before,
                            const TEmpire_Resupply_Order& order) {
  return Compare_By_Side(a, b, before, Ordnance_Side(order));
}

void Sort_Supply_Order(TLongintList& ids, const TEmpire_Resupply_Order& order) {
  Sort_By_Side(ids, Supply_Side(order));
}

void Sort_Ordnance_Order(TLongintList& ids, const TEmpire_Resupply_Order& order) {
  Sort_By_Side(ids, Ordnance_Side(order));
}
