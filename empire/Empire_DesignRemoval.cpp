// Designs an empire has marked obsolete leave the design list once nothing
// needs them any more: no other empire saw one lately, no queue of the
// empire builds it, and no vehicle or carried unit of it exists.
#include "core/Global.h"
#include "empire/ConstructionQueue.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"

namespace {

// The turns during which another empire's sighting keeps a design.
constexpr std::int32_t Recent_Sighting_Turns = 20;

bool Seen_Lately_By_Another(const TVehicle_Design& design, std::uint16_t owner) {
  const std::int32_t since = Current_Game_Date - Recent_Sighting_Turns * Game_Date_Step;
  for (int n = 1; n <= Empire_List->Count() && n <= TVehicle_Design::Empire_Slots; ++n) {
    const TEmpire* other = Empire_List->Get_Empire(n);
    if (other && n != owner && !other->Eliminated &&
        design.Seen_Turns[static_cast<std::size_t>(n)] > since)
      return true;
  }
  return false;
}

// A queue of the owner builds the design, or a vehicle or carried unit of
// it exists anywhere.
bool In_Use(std::int32_t design_id, std::uint16_t owner) {
  if (!Space_Object_List) return false;
  if (Space_Object_List->Count_Objects_Of_Design(design_id) > 0 ||
      Space_Object_List->Any_Cargo_Has(design_id))
    return true;
  for (int n = 1; n <= Space_Object_List->Get_Count(); ++n) {
    const TSpace_Object* object = Space_Object_List->Get_Object_By_Index(n);
    if (!object) continue;
    if (const TConstruction_Queue* queue = object->Get_Construction_Queue();
        queue && object->Get_Owner_Empire() == owner && queue->Has_Design_Item(design_id))
      return true;
  }
  return false;
}

}  // namespace

bool TEmpire::Can_Remove_Design(std::int32_t design_id) const {
  const TVehicle_Design* design =
      Vehicle_Design_List ? Vehicle_Design_List->Get_Design_By_Id(design_id) : nullptr;
  if (!design || !design->Obsolete || !Empire_List) return false;
  return !Seen_Lately_By_Another(*design, Id) && !In_Use(design_id, Id);
}

void TVehicle_Design_List::Remove_Obsolete_Designs() {
  if (!Empire_List) return;
  for (int index = 1; index <= Count();) {
    const TVehicle_Design* design = Get_Design(index);
    const TEmpire* owner =
        design && design->Empire_Id >= 1 ? Empire_List->Get_Empire(design->Empire_Id) : nullptr;
    if (owner && owner->Can_Remove_Design(design->Id))
      Delete_Design(design->Id);
    else
      ++index;
  }
}
