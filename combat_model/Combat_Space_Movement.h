// Space automatic movement: twice a second of combat time each piece that
// is not steered by hand picks a destination by its combat strategy (close
// in, keep a distance, hold, withdraw toward its own planet or base, or
// leave the area), and carriers launch their units when the strategy says so.
#pragma once

#include <cstdint>

#include "core/Lists_LongIntList.h"
#include "galaxy/SpaceObj.h"

class TCombat_Draw_Object;
class TStratagem;

// The strategy switches the combat reads, named by what they do (numbers
// 1..9 of TStratagem::Switches), here for automatic targeting too, which
// reads the invasion and boarding switches. Switches 6 and 7 are not read
// by the combat.
namespace Stratagem_Switch {
inline constexpr int Leave_Formation = 1;      // every piece flies on its own
inline constexpr int Leaderless_Group = 2;     // leave a group that lost its leader
inline constexpr int Invasion = 3;             // troop carriers go for planets
inline constexpr int Boarding = 4;             // boarders go for ships
inline constexpr int Stay_In_Area = 5;         // withdraw within the combat area
inline constexpr int Launch_Units = 8;         // carriers launch what they carry
inline constexpr int No_Reach_Withdrawal = 9;  // withdraw when no weapon reaches
}  // namespace Stratagem_Switch

// Switch n of the strategy; false without one or outside 1..9.
bool Stratagem_Flag(const TStratagem* strategy, int n);

// The retreat options (the strategy's option for the owner's stance).
namespace Retreat_Option {
inline constexpr std::int32_t Never = 0;
inline constexpr std::int32_t First_Ratio = 1, Last_Ratio = 7;      // weight / strength
inline constexpr std::int32_t First_Damage = 8, Last_Damage = 14;   // own damage
inline constexpr std::int32_t First_Losses = 15, Last_Losses = 23;  // empire's losses
inline constexpr std::int32_t No_Planet = 24, No_Base = 25;
inline constexpr std::int32_t At_Once = 26, Stay_Always = 27, No_Reach = 28;
}  // namespace Retreat_Option

// The withdrawal kinds (the strategy's five-valued option).
namespace Withdraw_Kind {
inline constexpr std::uint8_t Plain = 1, Toward_Friends = 2, To_Planet = 3, To_Base = 4,
                              Toward_And_Away = 5;
}  // namespace Withdraw_Kind

// The periodic entry of the piece's movement timer.
void Combat_Auto_Move_Step(TCombat_Draw_Object& piece);
bool Should_Leave_Formation(const TStratagem* strategy, const TCombat_Draw_Object& piece);
// Chooses the piece's destination and hands it to its Move_Toward.
void Combat_Auto_Move(TCombat_Draw_Object& piece);
// A point at the distance around the target, on the side nearest the own
// position where few pieces stand, turned by a per-piece offset; the target
// itself when the distance is not above 0 or no side scores.
void Find_Ring_Point(const TVector3& target, const TVector3& own, std::int32_t piece_id,
                     TVector3& point, float distance);
// Sends the piece away by the strategy's withdrawal kind, kept in the
// combat area when stay is set; always true.
bool Combat_Withdraw(TCombat_Draw_Object& piece, const TStratagem* strategy, bool stay);
// At the combat's first tick: every piece whose strategy launches units.
void Launch_Units_At_Start();
// The combat's opening move, once at its first tick outside a replay: the
// launches at the start, then one step of every piece in the scene that
// moves by itself (pieces still waiting for their warp arrival are not).
void Combat_Opening_Auto_Move();
// Launches every unit the piece carries: each forms its own unit group and
// waits in the launch records for the carrier's launch bays.
void Launch_Piece_Units(TCombat_Draw_Object& piece);

// The unit groups a simulator combat launched, by object id, so that the
// simulator can take them away again.
extern TLongintList Combat_Simulator_Object_Ids;

// The withdrawal ratio: hostile weight over own strength in percent, 1,000
// when the strength is not above 0.
float Combat_Enemy_Ratio(std::uint16_t empire);
// The empire's piece losses in percent of its start count, 0 without one.
float Combat_Loss_Percent(std::uint16_t empire);
