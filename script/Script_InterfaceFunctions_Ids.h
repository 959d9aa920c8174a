#pragma once

// The game records an interface function names by an id argument: a space
// object, an empire, a star system, a colony, a construction queue; nullptr
// when the id names none (or the registry is missing).

#include "empire/ConstructionQueue.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/PlanetOwner.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "script/Script_InterfaceFunctions.h"

inline TSpace_Object* Interface_Arg_Object(int n) {
  return Space_Object_List ? Space_Object_List->Get_Object_By_ID(Interface_Arg_Long(n)) : nullptr;
}

inline TEmpire* Interface_Arg_Empire(int n) {
  return Empire_List ? Empire_List->Get_Empire(Interface_Arg_Long(n)) : nullptr;
}

inline TSystem* Interface_Arg_System(int n) {
  return System_List ? System_List->Get_System(Interface_Arg_Long(n)) : nullptr;
}

inline TPlanet_Owner* Interface_Arg_Colony(int n) {
  TSpace_Object* object = Interface_Arg_Object(n);
  return object ? object->Get_Planet_Owner() : nullptr;
}

inline TCargo_Item_List* Interface_Arg_Cargo(int n) {
  TSpace_Object* object = Interface_Arg_Object(n);
  return object ? object->Get_Cargo() : nullptr;
}

inline TConstruction_Queue* Interface_Arg_Queue(int n) {
  TSpace_Object* object = Interface_Arg_Object(n);
  return object ? object->Get_Construction_Queue() : nullptr;
}
