#pragma once

// Look-ups shared by the interface functions: the object, empire, system,
// colony, cargo or construction queue an argument names (nullptr when it
// names none), and the rule by which a real becomes a whole result.

#include <cstdint>

class TCargo_Item_List;
class TConstruction_Queue;
class TEmpire;
class TPlanet_Owner;
class TSpace_Object;
class TSystem;

// The space object whose id is argument n; nullptr when none has it.
TSpace_Object* Interface_Arg_Object(int n);
// The empire whose number is argument n; nullptr outside 1..65535 or for an
// empty slot.
TEmpire* Interface_Arg_Empire(int n);
// The system whose id is argument n; nullptr when there is none.
TSystem* Interface_Arg_System(int n);
// The colony, cargo or construction queue of the object argument n names.
TPlanet_Owner* Interface_Arg_Colony(int n);
TCargo_Item_List* Interface_Arg_Cargo(int n);
TConstruction_Queue* Interface_Arg_Queue(int n);
// Whether a number read as an empire or another 16-bit value fits.
bool Interface_Fits_16_Bits(std::int32_t value);
// A real truncated toward zero and kept within the 32-bit range.
std::int32_t Interface_Whole(double value);
