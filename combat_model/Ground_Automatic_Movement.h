// Ground pieces moving by their combat strategy: toward a target, to a free
// point at a kept distance around it, or away along the steering vector,
// with the ground collision map deciding where a piece can stand.
#pragma once

#include <cstdint>

#include "galaxy/SpaceObj.h"

class TCombat_Draw_Object;
class TCombat_Ground_Collision_Map;
class TStratagem;

// Stance options and target actions that the ground movement reads.
namespace Ground_Move_Rule {
inline constexpr std::uint8_t Always_Withdraw = 26;
inline constexpr std::uint8_t Withdraw_Out_Of_Reach = 28;
inline constexpr std::uint8_t Close_In = 2;
inline constexpr std::uint8_t Stand_Next_To = 3;
inline constexpr std::uint8_t Keep_Near = 4;
inline constexpr std::uint8_t Keep_Far = 5;
inline constexpr std::uint8_t Keep_At_Reach = 6;
}  // namespace Ground_Move_Rule

// One decision for the piece; nothing without a piece or with no speed.
void Combat_Ground_Auto_Move(TCombat_Draw_Object* piece);

// The point nearest the own position on a ring of the distance around the
// target that the map leaves free for the piece (every 4 degrees; up to 21
// rings, each 5 units wider). Already between distance - 10 and distance
// from the target: the own position. No free point, or no distance: the
// target's position.
void Find_Free_Ground_Point(const TCombat_Ground_Collision_Map& map, const TVector3& target,
                            const TVector3& own, std::int32_t piece_id, TVector3& point,
                            bool airborne, float radius, float distance);

// Steps away along the steering vector of the piece's empire; always true.
bool Ground_Withdraw(TCombat_Draw_Object& piece, const TStratagem* strategy);
