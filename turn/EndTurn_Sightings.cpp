// The end of turn's sightings of foreign designs: the same rule the report
// panels use to show a vehicle's details, applied to every empire alike, so
// what an empire knows never depends on the windows a person opened.
#include "turn/EndTurn_Sightings.h"

#include "core/Global.h"
#include "empire/CargoItem.h"
#include "empire/CargoItemList.h"
#include "empire/VehicleDesign.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"

namespace {

constexpr std::uint8_t Sighted_Unit_Kind = 3;

bool Identifies(std::uint16_t id, const TSpace_Object& object) {
  const std::uint8_t kind = object.Get_Kind();
  if (kind != Space_Object_Kind::Ship && kind != Space_Object_Kind::Unit_Group) return false;
  const std::uint16_t owner = object.Get_Owner_Empire();
  return owner != 0 && owner != id && object.Get_Empire_Value_B(id) && !object.Get_Empire_Value_C();
}

void Note_Seen(TVehicle_Design* design, std::uint16_t id) {
  if (design) design->Set_Seen_Turn(id, Current_Game_Date);
}

}  // namespace

void End_Turn_Record_Sightings(std::uint16_t id) {
  if (!Space_Object_List) return;
  for (int index = 1; index <= Space_Object_List->Get_Count(); ++index) {
    TSpace_Object* object = Space_Object_List->Get_Object_By_Index(index);
    if (!object || !Identifies(id, *object)) continue;
    Note_Seen(object->Get_Vehicle_Design(), id);
    const TCargo_Item_List* cargo = object->Get_Cargo();
    for (std::int32_t n = 1; cargo && n <= cargo->Count(); ++n) {
      const TCargo_Item& item = *cargo->Get_Item(n);
      if (item.Get_Kind() == Sighted_Unit_Kind) Note_Seen(item.Get_Unit_Design(), id);
    }
  }
}
