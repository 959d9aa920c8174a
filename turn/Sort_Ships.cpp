// The sort of vehicle ids by the vehicle criteria.

#include "turn/Sort_Ships.h"

#include <string>

#include "core/Sort.h"
#include "empire/CargoItemList.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Sort_Lists.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_VehicleSize.h"

namespace {

// The place of a design type missing from the owner's list.
constexpr std::int32_t Unlisted_Design_Type = 99999;

TSpace_Object* Object_Of(std::int32_t id) {
  // An unknown id and an absent object list both give nullptr, which Compare_Ship_Ids turns into a
  // tie.
  return Space_Object_List ? Space_Object_List->Get_Object_By_ID(id) : nullptr;
}

const TEmpire* Owner_Of(const TSpace_Object& object) {
  // The result may be null, so each caller has its own fallback: an empty name, or place 0 in
  // Design_Type_Place.
  return Empire_List ? Empire_List->Get_Empire(object.Get_Owner_Empire()) : nullptr;
}

const TVehicle_Design* Design_Of(const TSpace_Object& object) {
  // The design is looked up by the object's design id and may be null; the text helpers then
  // return an empty string and Vehicle_Type returns 0.
  return Vehicle_Design_List ? Vehicle_Design_List->Get_Design_By_Id(object.Get_Design_Id())
                             : nullptr;
}

// The type of the design's vehicle size; for a unit group that of its
// units.
std::int32_t Vehicle_Type(const TSpace_Object& object) {
  const TVehicle_Size* size = nullptr;
  if (object.Get_Kind() == Space_Object_Kind::Unit_Group) {
    const TCargo_Item_List* units = object.Get_Cargo();
    // The first unit in the cargo stands for the whole group. A group without cargo has no size
    // and ends up as type 0.
    size = units ? units->Get_First_Unit_Vehicle_Size() : nullptr;
  } else if (const TVehicle_Design* design = Design_Of(object)) {
    size = design->Get_Vehicle_Size();
  }
  // Objects whose size cannot be found share the value 0, so they tie with one another on criteria
  // 1 and 2.
  return size ? size->Vehicle_Type : 0;
}

std::string General_Type(const TSpace_Object& object) {
  const TVehicle_Design* design = Design_Of(object);
  // An empty text stands for a missing design, so objects without one tie on criterion 4.
  // Design_Type_Place also passes this text to its search.
  return design ? design->General_Type : std::string();
}

std::string Design_Name(const TSpace_Object& object) {
  const TVehicle_Design* design = Design_Of(object);
  return design ? design->Name : std::string();
}

std::string Owner_Name(const TSpace_Object& object) {
  const TEmpire* owner = Owner_Of(object);
  return owner ? owner->Get_Empire_Full_Name() : std::string();
}

// Where the design's general type stands (from 0) in the owner's list of
// design types.
std::int32_t Design_Type_Place(const TSpace_Object& object) {
  const TEmpire* owner = Owner_Of(object);
  // An object without an owner gets place 0, the same place as the first type in an owner's list.
  if (!owner) return 0;
  const int place = owner->Get_Design_Types().Find(General_Type(object));
  // Find counts from 1 and gives nothing above 0 for a missing name. A type found at 3 becomes
  // place 2; a missing one becomes 99999.
  return place > 0 ? place - 1 : Unlisted_Design_Type;
}

TSort_Outcome Compare_Ships(std::int32_t criterion, TSpace_Object& a, TSpace_Object& b) {
  switch (criterion) {
    case 1:
    case 2:
      // Criteria 1 and 2 run the same comparison, so a key with either number orders the ids
      // alike.
      return Compare_Sort_Values(Vehicle_Type(a), Vehicle_Type(b));
    case 3:
      return Compare_Sort_Upper_Texts(a.Get_Name(), b.Get_Name());
    case 4:
      return Compare_Sort_Texts(General_Type(a), General_Type(b));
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
      return Compare_Sort_Upper_Texts(Owner_Name(a), Owner_Name(b));
    case 13:
      // Supplies are narrowed to float before comparing, so amounts that differ only beyond float
      // precision tie: 16777216 and 16777217 both become 16777216.
      return Compare_Sort_Values(static_cast<float>(a.Get_Supplies()),
                                 static_cast<float>(b.Get_Supplies()));
    case 14:
      return Compare_Sort_Values(a.Get_Fleet(), b.Get_Fleet());
    case 15:
      return Compare_Sort_Texts(Design_Name(a), Design_Name(b));
    case 16:
      // Each object's place comes from its own owner's list, so objects of two empires can share a
      // type and still differ here.
      return Compare_Sort_Values(Design_Type_Place(a), Design_Type_Place(b));
    default:
      // A criterion outside 1..16 separates nothing, so a key carrying it has no effect on the
      // order.
      return TSort_Outcome::Equal;
  }
}

TSort_Outcome Compare_Ship_Ids(std::int32_t criterion, std::int32_t a, std::int32_t b) {
  TSpace_Object* object_a = Object_Of(a);
  TSpace_Object* object_b = Object_Of(b);
  // If either id names no object the pair ties. The criteria below can therefore take references
  // and need no null tests of their own.
  if (!object_a || !object_b) return TSort_Outcome::Equal;
  return Compare_Ships(criterion, *object_a, *object_b);
}

}  // namespace

bool Ship_Sort_Compare(std::int32_t a, std::int32_t b, bool want_before,
                       const Sort_Key_List& keys) {
  // Compare_Ship_Ids answers for one criterion at a time; going through the keys and applying
  // want_before is left to Compare_By_Keys.
  return Compare_By_Keys(a, b, want_before, keys, Compare_Ship_Ids);
}

void Ship_Sort_Quicksort(TLongintList& list, std::int32_t first, std::int32_t last,
                         const Sort_Key_List& keys) {
  // The callback is given ids, not list positions, so each comparison looks both objects up again.
  Sort_List_Range_By_Callback(list, first, last,
                              [&](std::int32_t item, std::int32_t pivot, bool before) {
                                return Ship_Sort_Compare(item, pivot, before, keys);
                              });
}

void Sort_Ships(TLongintList& list, const Sort_Key_List& keys) {
  // Positions count from 1, so the whole list is 1..Count(). Lists of no or one id are left alone.
  if (list.Count() > 1) Ship_Sort_Quicksort(list, 1, list.Count(), keys);
}
