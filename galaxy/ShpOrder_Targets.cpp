// What orders ask of the space-object registry about their targets.

#include "galaxy/ShpOrder.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"

namespace {

// Lets both look-ups below work while there is no registry: an id then simply finds nothing.
const TSpace_Object* Target_Object(std::int32_t target_id) {
  return Space_Object_List ? Space_Object_List->Get_Object_By_ID(target_id) : nullptr;
}

}  // namespace

std::string Order_Target_Name(std::int32_t target_id) {
  const TSpace_Object* target = Target_Object(target_id);
  return target ? target->Get_Name() : std::string();
}

bool Order_Target_Is_Valid(std::int32_t target_id, std::uint16_t owner) {
  const TSpace_Object* target = Target_Object(target_id);
  if (!target || target->Get_Owner_Empire() != owner) return false;
  // The owner matches by now, so a ship passes at once, while a planet without a colony record
  // fails.
  return target->Get_Kind() != Space_Object_Kind::Planet || target->Get_Planet_Owner() != nullptr;
}
