// Look-ups shared by the space-object, order and cargo interface functions.

#include "script/Script_InterfaceFunctions_Objects.h"

#include <cmath>

#include "empire/EmpireList.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "script/Script_InterfaceFunctions.h"

// Turns numbered script arguments into game objects by looking them up in the global lists. While
// a global list does not exist its look-ups give nullptr, and colony, cargo and queue are reached
// through the object, so callers need a single null test.
TSpace_Object* Interface_Arg_Object(int n) {
  return Space_Object_List ? Space_Object_List->Get_Object_By_ID(Interface_Arg_Long(n)) : nullptr;
}

TEmpire* Interface_Arg_Empire(int n) {
  const std::int32_t number = Interface_Arg_Long(n);
  if (!Empire_List || !Interface_Fits_16_Bits(number)) return nullptr;
  return Empire_List->Get_Empire(number);
}

TSystem* Interface_Arg_System(int n) {
  return System_List ? System_List->Get_System(Interface_Arg_Long(n)) : nullptr;
}

TPlanet_Owner* Interface_Arg_Colony(int n) {
  TSpace_Object* object = Interface_Arg_Object(n);
  return object ? object->Get_Planet_Owner() : nullptr;
}

TCargo_Item_List* Interface_Arg_Cargo(int n) {
  TSpace_Object* object = Interface_Arg_Object(n);
  return object ? object->Get_Cargo() : nullptr;
}

TConstruction_Queue* Interface_Arg_Queue(int n) {
  TSpace_Object* object = Interface_Arg_Object(n);
  return object ? object->Get_Construction_Queue() : nullptr;
}

bool Interface_Fits_16_Bits(std::int32_t value) {
  return value >= 0 && value <= 65535;
}

std::int32_t Interface_Whole(double value) {
  // NaN fails both comparisons below and would reach the cast, which is undefined for it.
  if (std::isnan(value)) return 0;
  if (value >= 2147483647.0) return 2147483647;
  // Written as a subtraction because 2147483648 does not fit a 32-bit int literal.
  if (value <= -2147483648.0) return -2147483647 - 1;
  // The value now lies strictly between the limits, so the cast is defined; -3.7 gives -3.
  return static_cast<std::int32_t>(std::trunc(value));
}
