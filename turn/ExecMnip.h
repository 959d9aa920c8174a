#pragma once

// Stellar manipulations ordered to vehicles: the checks each kind makes, in
// its own order, before a vehicle may open or close a warp point, make or
// remove a storm, a star or a planet, or build a planet round a star; the
// report of a failed check to the vehicle's owner; and the start of a
// manipulation, which writes its movement-log record and starts its
// animation (the animation changes the galaxy when it ends; where no screen
// animates it, the change is made at once).

#include <cstdint>

struct TManipulation_Start;
class TOrder;
class TSpace_Object;
class TSpace_Object_Pointer_List;

// What a manipulation order answers.
inline constexpr std::uint8_t Manipulation_None_Able = 0;
inline constexpr std::uint8_t Manipulation_Started = 1;
inline constexpr std::uint8_t Manipulation_Wait = 2;  // a simultaneous game tries again
inline constexpr std::uint8_t Manipulation_Failed = 3;

// The outcome of one vehicle's checks: state 1 when the manipulation
// started, else the type's number for the failure, and the log message that
// names it (0 when the failure is not reported by a message).
struct TManipulation_Check_Result {
  std::uint8_t State = 1;
  int Message = 0;
};

// Order types 17..24, 60..63 and 66.
bool Is_Manipulation_Order(std::uint8_t type);

// Every vehicle of the group that has some manipulation ability runs the
// type's checks against the target (a system id for type 17, else an
// object id); the answer of the last of them (0 when none is able).
std::uint8_t Execute_Manipulation_Order(std::uint8_t type, TSpace_Object_Pointer_List& group,
                                        std::int32_t target);
// The same for the order executor, as an order result: waiting keeps the
// order, a failure ends it, anything else completes it.
std::uint8_t Execute_Manipulation_Order_Result(TSpace_Object_Pointer_List& group,
                                               const TOrder& order);

// One vehicle's checks of the type: on success the manipulation is recorded
// and its animation started; on failure the owner is told why.
TManipulation_Check_Result Check_Manipulation(std::uint8_t type, TSpace_Object& vehicle,
                                              std::int32_t target);

// Writes the manipulation's movement-log record (when there is a log) and
// starts its animation with the same values (the animation start's answer);
// without a screen that animates it, the change is applied at once (true).
bool Start_Stellar_Manipulation(const TManipulation_Start& start);

// The supplies a manipulation of that ability costs the vehicle: the third
// formula value of its first intact component with the ability; 0 when none.
double Get_Manipulation_Supply_Cost(const TSpace_Object& vehicle, std::uint16_t ability);
