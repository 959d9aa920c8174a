#pragma once

// Carrying out one order for a group of objects that act together: the
// dispatch on the order's type, and the orders that move (a step toward a
// place, a warp, joining a fleet, waiting on sentry, attacking and exploring).

#include <cstdint>

class TOrder;
class TSpace_Object_Pointer_List;

// What an order routine answers: stop for this phase; done (the next order
// becomes current); failed (the queue is cleared); cannot go on now (the
// order stays).
inline constexpr std::uint8_t Order_Result_In_Progress = 0;
inline constexpr std::uint8_t Order_Result_Done = 1;
inline constexpr std::uint8_t Order_Result_Failed = 2;
inline constexpr std::uint8_t Order_Result_Not_Now = 3;

// What one move step answers.
inline constexpr std::uint8_t Move_Nothing_To_Do = 0;
inline constexpr std::uint8_t Move_Arrived = 1;
inline constexpr std::uint8_t Move_Stepped = 2;   // one sector on, or a warp started
inline constexpr std::uint8_t Move_No_Route = 3;  // or no next sector, or an unusable warp point
inline constexpr std::uint8_t Move_Building = 5;  // a member's construction queue holds items
inline constexpr std::uint8_t Move_No_Movement = 6;

// What a warp answers.
inline constexpr std::uint8_t Warp_Ready = 0;
inline constexpr std::uint8_t Warp_Started = 1;
inline constexpr std::uint8_t Warp_Unusable = 4;
inline constexpr std::uint8_t Warp_Building = 6;
inline constexpr std::uint8_t Warp_No_Movement = 7;

// What exploring answers beyond the move-step answers: the move failed.
inline constexpr std::uint8_t Explore_Failed = 4;

// The order types named here.
inline constexpr std::uint8_t ORDER_MOVE_TO_WAYPOINT = 2;
inline constexpr std::uint8_t ORDER_MOVE_TO_ATTACK = 3;
inline constexpr std::uint8_t ORDER_ATTACK_SECTOR = 4;
inline constexpr std::uint8_t ORDER_SCRAP = 10;
inline constexpr std::uint8_t ORDER_ANALYZE = 42;
inline constexpr std::uint8_t ORDER_DEACTIVATE = 43;
inline constexpr std::uint8_t ORDER_REACTIVATE = 44;
inline constexpr std::uint8_t ORDER_DISBAND = 45;
inline constexpr std::uint8_t ORDER_SCUTTLE = 46;
inline constexpr std::uint8_t ORDER_JOIN_FLEET = 47;
inline constexpr std::uint8_t ORDER_USE_COMPONENT = 58;
inline constexpr std::uint8_t ORDER_ABANDON_COLONY = 64;  // target 1 scraps the cargo
inline constexpr std::uint8_t ORDER_CONVERT_RESOURCES = 65;
inline constexpr std::uint8_t ORDER_EXPLORE_SYSTEM = 78;
inline constexpr std::uint8_t ORDER_MOVETO_WITHIN = 80;

// Carries out the order for the group and answers its order result.
std::uint8_t Execute_Individual_Order(TSpace_Object_Pointer_List& group, const TOrder& order);
// An object out of movement whose first order is a warp order waits for the
// next turn: the person who gave the order is told so.
void Report_Warp_Waiting(const TSpace_Object& object, const TOrder* first_order);

// A move step toward the place; with a stop distance, arriving within that
// many sectors of it in its system.
std::uint8_t Execute_Move_Order(TSpace_Object_Pointer_List& group, std::int32_t system,
                                std::int32_t sector, bool attack);
std::uint8_t Execute_Move_Order_Within(TSpace_Object_Pointer_List& group, std::int32_t system,
                                       std::int32_t sector, std::int32_t stop, bool attack);
// The group moves at most one sector, or starts a warp, toward the place: to
// the warp point starting the best route when the place lies in another
// system. not_computer keeps the route to systems the owner has explored.
std::uint8_t Execute_Move_Order_Single_Move(TSpace_Object_Pointer_List& group, std::int32_t system,
                                            std::int32_t sector, bool not_computer, bool attack,
                                            std::int32_t stop);
// True when the group is empty, its first member is missing or unowned, its
// owner's empire is missing, or that empire is not computer-controlled.
bool Group_Not_Computer_Controlled(const TSpace_Object_Pointer_List& group);

// The group, standing on the warp point, starts through it.
std::uint8_t Execute_Warp_Order(TSpace_Object_Pointer_List& group, std::int32_t warp_point_id);
// Moves to the fleet of the first member's owner, then joins it with the two
// fleet values.
std::uint8_t Execute_Join_Fleet_Order(TSpace_Object_Pointer_List& group, std::int32_t fleet_id,
                                      std::int32_t fleet_value_2, std::int32_t fleet_value_3);
// 2 when an empire hostile to the owner is seen in the system or a member is
// low on supplies; else 1.
std::uint8_t Check_Sentry(const TSpace_Object_Pointer_List& group);
// A move step toward the unobserved sector of the system that reveals most
// near the group; 3 when every sector is observed.
std::uint8_t Execute_Explore_System_Order(TSpace_Object_Pointer_List& group, std::int32_t system);
