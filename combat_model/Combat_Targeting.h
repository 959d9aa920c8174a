// Automatic targeting: the hostile pieces an armed piece may attack, their
// order by the five target priorities of its combat strategy, its primary
// target with the range it engages at, and a target for each weapon; the
// work arrays every piece's pass shares.
#pragma once

#include <cstdint>

class TCombat_Draw_Object;
class TStratagem;
struct TCombat_Weapon_Rec;

// A piece's Targeting_Mode, as the pass reads it.
namespace Combat_Targeting_Mode {
inline constexpr std::int32_t Primary_Only = 0;  // only the primary target; weapons left alone
inline constexpr std::int32_t By_Hand = 1;       // a weapon keeps a target it could still fire at
inline constexpr std::int32_t Automatic = 2;     // every weapon gets a new target
}  // namespace Combat_Targeting_Mode

// One candidate of the last pass, as it was collected. Its total hit points
// are read when the pass first needs them (nothing in a pass changes them):
// until then Hit_Points is NaN.
struct TTarget_Candidate {
  std::int32_t Piece_Index = 0;  // in the piece list
  std::uint8_t Target_Kind = 0;
  float Distance = 0;
  float Hit_Points = 0;
};

// The work arrays live from the combat's opening to its close or reset; a
// pass that finds none makes them.
void Create_Auto_Target_Arrays();
void Free_Auto_Target_Arrays();

// One targeting pass for the piece; mode is its Targeting_Mode (any value
// other than 0 and 1 counts as automatic). The piece base's targeting timer
// calls it about every 500 ms of combat time. Afterwards the piece's
// Primary_Target_Id and Engage_Range hold what automatic movement steers by
// (both 0 without a target). A piece without a strategy keeps its weapon
// targets; one without candidates loses them all.
void Combat_Auto_Target(TCombat_Draw_Object& piece, std::int32_t mode);

// The candidates of the last pass (1-based), those that met their damage
// condition in priority order first, then the others as collected, with
// the hit points of the candidate's piece read now if the pass did not need
// them; a zeroed record outside 1..count.
std::int32_t Auto_Target_Candidate_Count();
TTarget_Candidate Auto_Target_Candidate(std::int32_t n);

// The range at which the weapon still reaches the target: its range, less
// for a weapon of kind 2 what a target flying away covers while the shot
// travels.
float Get_Effective_Range(const TCombat_Weapon_Rec& weapon, const TCombat_Draw_Object& piece,
                          const TCombat_Draw_Object& target);
