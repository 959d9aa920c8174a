#pragma once

// The colonise order of a group, and its cargo orders, member by member:
// picking up and dropping cargo by kind or by item, launching units, taking
// units back, and taking one unit from a unit group. Each cargo order
// answers the last member's result.

#include <cstdint>

class TSpace_Object_Pointer_List;

// The order types carried out here.
inline constexpr std::uint8_t ORDER_PICK_UP_CARGO = 8;
inline constexpr std::uint8_t ORDER_DROP_CARGO = 9;
inline constexpr std::uint8_t ORDER_LAUNCH_CARGO = 34;
inline constexpr std::uint8_t ORDER_RECOVER_UNITS = 35;
inline constexpr std::uint8_t ORDER_PICK_UP_CARGO_ITEM = 72;
inline constexpr std::uint8_t ORDER_DROP_CARGO_ITEM = 73;
inline constexpr std::uint8_t ORDER_LAUNCH_CARGO_ITEM = 74;
inline constexpr std::uint8_t ORDER_TAKE_CARGO_ITEM = 75;

// What colonising answers: the colonising move started; failed; no member
// can settle the planet (or every member is dormant); the planet is
// colonised already; a treaty or the alliance rules bar it; a member has no
// movement left.
inline constexpr std::uint8_t Colonize_Started = 1;
inline constexpr std::uint8_t Colonize_Failed = 2;
inline constexpr std::uint8_t Colonize_No_Colonist = 3;
inline constexpr std::uint8_t Colonize_Colonized = 6;
inline constexpr std::uint8_t Colonize_Barred = 7;
inline constexpr std::uint8_t Colonize_No_Movement = 8;

// The group's colonist settles the planet in the group's sector once its
// colonising move arrives.
std::uint8_t Execute_Colonize_Order(TSpace_Object_Pointer_List& group, std::int32_t planet_id);

// Kind, vehicle type and object filter (race, facility or design) choose the
// items, each 0 for any. A source below 1 means the owner's immobile
// vehicles in the sector, then its colonies there.
// 1 loaded, 3 no free space, 2 otherwise.
std::uint8_t Execute_Pick_Up_Cargo_Order(TSpace_Object_Pointer_List& group, std::uint8_t kind,
                                         std::int32_t vehicle_type, std::int32_t source_id,
                                         std::int32_t object_filter);
// 1 dropped, 3 nothing of that kind, 4 no free space in the target, 2
// otherwise.
std::uint8_t Execute_Drop_Cargo_Order(TSpace_Object_Pointer_List& group, std::uint8_t kind,
                                      std::int32_t vehicle_type, std::int32_t target_id,
                                      std::int32_t object_filter);
// Only from a source of the member's own empire. 1 moved, 3 no free space,
// 2 otherwise.
std::uint8_t Execute_Pick_Up_Cargo_Item_Order(TSpace_Object_Pointer_List& group,
                                              std::int32_t source_id, std::int32_t item_id,
                                              std::int32_t amount);
// 1 moved, 4 no free space in the target, 2 no target, 3 otherwise.
std::uint8_t Execute_Drop_Cargo_Item_Order(TSpace_Object_Pointer_List& group,
                                           std::int32_t target_id, std::int32_t item_id,
                                           std::int32_t amount);
// 1 when a unit was launched (or taken back), else 2.
std::uint8_t Execute_Launch_Cargo_Order(TSpace_Object_Pointer_List& group, std::uint8_t kind,
                                        std::int32_t vehicle_type);
std::uint8_t Execute_Recover_Units_Order(TSpace_Object_Pointer_List& group, std::uint8_t kind,
                                         std::int32_t unit_kind);
std::uint8_t Execute_Launch_Cargo_Item_Order(TSpace_Object_Pointer_List& group,
                                             std::int32_t item_id);
std::uint8_t Execute_Take_Cargo_Item_Order(TSpace_Object_Pointer_List& group,
                                           std::int32_t source_id, std::int32_t item_id);
