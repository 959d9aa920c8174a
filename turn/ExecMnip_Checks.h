#pragma once

// The check tables of the stellar manipulations: for each order type the
// preconditions in the order they are tested, each with the state and the
// log message of its failure, and what the type acts on.

#include <cstdint>
#include <vector>

#include "core/Lists_LongIntList.h"

class TSpace_Object;
class TSystem;
struct TManipulation_Type;

// What one vehicle's checks look at.
struct TManipulation_Context {
  TManipulation_Context(const TManipulation_Type& type, TSpace_Object& vehicle)
      : Type(type), Vehicle(vehicle) {}
  const TManipulation_Type& Type;
  TSpace_Object& Vehicle;
  std::uint16_t Owner = 0;
  TSystem* System = nullptr;  // the vehicle's
  std::int32_t Target_Id = 0;
  TSpace_Object* Target = nullptr;   // the object acted on
  TSystem* Target_System = nullptr;  // the system to link, or where the warp point leads
  // Building a planet: the range and clearance in sectors, the size number
  // asked for, the planet size of that number (0 none), and the component
  // families the vehicle needs nearby with the space each must take.
  std::int32_t Range = 0, Clearance = 0, Size_Number = 0, Planet_Size = 0;
  TLongintList Families, Required;
};

// One precondition: when it fails the state becomes State and Message names
// the failure. A check runs only while the state is 1, unless it is marked
// Always: then it runs whatever the state and its failure overwrites it.
struct TManipulation_Check {
  bool (*Fails)(TManipulation_Context& context);
  std::uint8_t State = 0;
  int Message = 0;
  bool Always = false;
};

// What a type's order names.
enum class TManipulation_Target { None, System, Warp_Point, Storm, Asteroids, Planet, Star };

struct TManipulation_Type {
  std::uint8_t Order_Type = 0;
  std::uint8_t Kind = 0;  // the manipulation started
  int Sound = 0;
  std::uint16_t Ability = 0;  // what the vehicle needs; it also sets the supply cost
  TManipulation_Target Target = TManipulation_Target::None;
  std::uint16_t Guard = 0;       // the ability that protects against it
  int Treaty_Element = 0;        // the treaty element that may bar it
  std::uint8_t System_Kind = 0;  // the kind of system it needs (0 any)
  std::vector<TManipulation_Check> Checks;
};

// The type of the order type; nullptr for other order types.
const TManipulation_Type* Find_Manipulation_Type(std::uint8_t order_type);
