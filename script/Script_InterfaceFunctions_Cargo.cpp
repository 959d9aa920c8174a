// Interface functions for scripts: the cargo of a space object, its items
// and the space they take.

#include <vector>

#include "core/Struct.h"
#include "empire/CargoItemList.h"
#include "empire/CargoItemList_VehicleTypes.h"
#include "empire/Race.h"
#include "galaxy/SpaceObj.h"
#include "script/Script_InterfaceFunctions.h"
#include "script/Script_InterfaceFunctions_Objects.h"
#include "script/Script_InterfaceFunctions_Table.h"

namespace {

// The cargo of the object that argument 1 names, with the object's owner,
// for whom the space is reckoned.
struct TCargo_Of {
  // A null Cargo means there is nothing to read. Callers test this pointer before they use Owner,
  // which is 0 when argument 1 names no object.
  const TCargo_Item_List* Cargo = nullptr;
  std::uint16_t Owner = 0;
};

// Reads the object once and takes both values from it, so the cargo and its owner cannot come from
// different objects. The struct holds a plain pointer and does not own the cargo.
TCargo_Of Arg_Cargo() {
  const TSpace_Object* object = Interface_Arg_Object(1);
  if (!object) return {};
  return {object->Get_Cargo(), object->Get_Owner_Empire()};
}

// The item whose id is argument 2; nullptr when the cargo holds none.
const TCargo_Item* Arg_Item() {
  // Goes through Arg_Cargo, so a missing object and a missing cargo both end as nullptr here, the
  // same as an unknown id.
  const TCargo_Item_List* cargo = Arg_Cargo().Cargo;
  return cargo ? cargo->Get_Item_By_Id(Interface_Arg_Long(2)) : nullptr;
}

// A cargo kind argument; 0 (no kind) outside a byte.
std::uint8_t Arg_Kind(int n) {
  // The range is tested before the cast because the cast alone would wrap: 300 would turn into
  // kind 44 and -1 into 255.
  const std::int32_t kind = Interface_Arg_Long(n);
  return kind >= 0 && kind <= 255 ? std::uint8_t(kind) : 0;
}

void Facility_Space(std::int16_t) {
  const TCargo_Of of = Arg_Cargo();
  // The conditional keeps one result on either path: the space as Interface_Whole gives it, or 0
  // without a cargo.
  Interface_Result_Long(of.Cargo ? Interface_Whole(of.Cargo->Get_Cargo_Space_Of_Object(
                                       of.Owner, Cargo_Kind::Facility, Interface_Arg_Long(2)))
                                 : 0);
}

void List_Facilities(std::int16_t) {
  TLongintList* facilities = Interface_Arg_Long_List(2);
  TLongintList* levels = Interface_Arg_Long_List(3);
  const TSpace_Object* object = Interface_Arg_Object(1);
  if (!facilities || !levels || !object) return Interface_Result_Boolean(false);
  // Cleared after the argument check and before the cargo check. A bad argument leaves the
  // script's lists as they were, while an object without cargo leaves both empty and answers
  // false.
  facilities->Clear();
  levels->Clear();
  const TCargo_Item_List* cargo = object->Get_Cargo();
  if (cargo) cargo->List_Facilities(*facilities, *levels);
  Interface_Result_Boolean(cargo != nullptr);
}

void General_Type_Space(std::int16_t) {
  const TCargo_Of of = Arg_Cargo();
  Interface_Result_Long(of.Cargo ? Interface_Whole(Get_Cargo_Space_Of_General_Type(
                                       *of.Cargo, of.Owner, Interface_Arg_String(2)))
                                 : 0);
}

void Vehicle_Type_Space(std::int16_t) {
  const TCargo_Of of = Arg_Cargo();
  // Argument 2 goes through Arg_Kind, so a number outside 0 to 255 is asked for as kind 0.
  Interface_Result_Long(of.Cargo ? Interface_Whole(Get_Cargo_Space_Of_Vehicle_Type(
                                       *of.Cargo, of.Owner, Arg_Kind(2), Interface_Arg_String(3)))
                                 : 0);
}

void Count_Of_Type(std::int16_t) {
  const TCargo_Item_List* cargo = Arg_Cargo().Cargo;
  Interface_Result_Long(cargo ? Count_Of_Vehicle_Type(*cargo, Arg_Kind(2), Interface_Arg_String(3))
                              : 0);
}

void Item_Count(std::int16_t) {
  const TCargo_Item_List* cargo = Arg_Cargo().Cargo;
  Interface_Result_Long(cargo ? cargo->Count() : 0);
}

void Item_Id(std::int16_t) {
  const TCargo_Item_List* cargo = Arg_Cargo().Cargo;
  // Argument 2 is a position in the cargo here, whereas Arg_Item takes an id. A script walks the
  // cargo by turning positions into ids with this function and passing those ids to the item
  // functions.
  const TCargo_Item* item = cargo ? cargo->Get_Item(Interface_Arg_Long(2)) : nullptr;
  Interface_Result_Long(item ? item->Id : 0);
}

void Has_Other_Cargo(std::int16_t) {
  const TCargo_Item_List* cargo = Arg_Cargo().Cargo;
  Interface_Result_Boolean(cargo && cargo->Has_Cargo_Besides_Supplies_Ordnance());
}

// ---- One item by its id ----

std::int32_t Facility_Id(const TCargo_Item& item) {
  // Get_Facility_Details fills four values at once; the other three are needed for the call and
  // dropped.
  std::int32_t facility = 0, level = 0, damage = 0, structure = 0;
  item.Get_Facility_Details(facility, level, damage, structure);
  return facility;
}

std::int32_t Happiness(const TCargo_Item& item) {
  // The kind is tested first, so the population values are not read from an item of another kind,
  // which answers 0.
  if (item.Get_Kind() != Cargo_Kind::Population) return 0;
  std::uint16_t race = 0, empire = 0;
  std::int32_t happiness = 0;
  float rate = 0;
  item.Get_Population_Values(race, empire, happiness, rate);
  return happiness;
}

// 458 kind, 460 space, 465 unit design, 466 facility, 468 happiness.
void Item_Long(std::int16_t number) {
  // One routine serves five function numbers. The item is found once and the number then picks the
  // value, so a missing item answers 0 for all five.
  const TCargo_Item* item = Arg_Item();
  if (!item) return Interface_Result_Long(0);
  switch (number) {
    case 458:
      return Interface_Result_Long(item->Get_Kind());
    case 460:
      // The space depends on the owner, so the cargo is looked up again for it. It exists at this
      // point, since the item came from it.
      return Interface_Result_Long(Interface_Whole(item->Get_Cargo_Space(Arg_Cargo().Owner)));
    case 465:
      return Interface_Result_Long(item->Get_Unit_Design_Id());
    case 466:
      return Interface_Result_Long(Facility_Id(*item));
    // Function 468 lands here. Any further number entered in the table for Item_Long would also
    // answer happiness unless it gets a case of its own.
    default:
      return Interface_Result_Long(Happiness(*item));
  }
}

void Unit_Type_Name(std::int16_t) {
  const TCargo_Item* item = Arg_Item();
  Interface_Result_String(item ? Vehicle_Type_Name(item->Get_Unit_Type()) : std::string());
}

std::string Population_Atmosphere(const TCargo_Item& item) {
  // Both tests come before the race lookup: other kinds have no race to read, and the race list
  // may not exist. An unknown race gives an empty text as well.
  if (item.Get_Kind() != Cargo_Kind::Population || !Race_List) return {};
  std::uint16_t race = 0, empire = 0;
  std::int32_t amount = 0;
  item.Get_Population_Details(race, empire, amount);
  const TRace* record = Race_List->Get_Race(race);
  return record ? record->Get_Atmosphere_Name() : std::string();
}

void Atmosphere_Name(std::int16_t) {
  const TCargo_Item* item = Arg_Item();
  Interface_Result_String(item ? Population_Atmosphere(*item) : std::string());
}

// Pairs a script function number with its routine. Item_Long appears under several numbers and
// tells them apart by its parameter; the other routines ignore theirs.
const TInterface_Function Functions[] = {
    {452, Facility_Space},     {453, List_Facilities}, {454, General_Type_Space},
    {455, Vehicle_Type_Space}, {456, Item_Count},      {457, Item_Id},
    {458, Item_Long},          {459, Unit_Type_Name},  {460, Item_Long},
    {463, Count_Of_Type},      {464, Has_Other_Cargo}, {465, Item_Long},
    {466, Item_Long},          {467, Atmosphere_Name}, {468, Item_Long},
};

}  // namespace

// The span refers to the table itself, which has static storage, so it stays valid after the
// return.
std::span<const TInterface_Function> Interface_Cargo_Functions() {
  return Functions;
}
