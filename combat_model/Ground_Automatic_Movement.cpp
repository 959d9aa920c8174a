// Ground pieces moving by their combat strategy: the decision from the
// stance's option and the action for the target's class, the free point on
// rings around the target, and withdrawal along the steering vector.
#include "combat_model/Ground_Automatic_Movement.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "combat_model/Combat_Draw_Object.h"
#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "combat_model/Ground_Collision_Map.h"
#include "empire/Empire_StratagemList.h"
#include "gamedata/Datafile_GameSettings.h"

namespace {

// The first ring lies at the wanted distance and the last 100 units beyond it: a distance of 30 is
// tried up to 130.
constexpr int Ground_Move_Rings = 21;
constexpr float Ground_Move_Ring_Growth = 5;
constexpr float Ground_Move_Good_Band = 10;
constexpr int Ground_Move_Ring_Steps = 90;  // every 4 degrees; step 90 repeats step 0
// Starting value for the nearest point so far, so that the first free candidate replaces it.
constexpr float Ground_Move_Far_Away = 100000000;
constexpr float Ground_Move_Gap = 2;

float Ground_Move_Distance(const TVector3& a, const TVector3& b) {
  const double dx = double(a.X) - b.X, dy = double(a.Y) - b.Y, dz = double(a.Z) - b.Z;
  return float(std::sqrt(dx * dx + dy * dy + dz * dz));
}

// These limits and fallbacks are the ones that sort weapon ranges into target classes, so keep
// both places in step.
float Ground_Move_Near_Distance() {
  return Game_Settings ? Game_Settings->Combat_Threshold_1 : 30.0f;
}

float Ground_Move_Far_Distance() {
  return Game_Settings ? Game_Settings->Combat_Threshold_2 : 60.0f;
}

// The ring distance an action keeps from the target; below 0 for an action
// that decides nothing.
float Ground_Move_Ring_Distance(std::uint8_t action, float reach) {
  // Reach caps the kept distance: with the fallback limits, Keep_Far gives 20 for a reach of 20
  // and 60 for a reach of 80. A negative reach gives a negative distance, which the caller reads
  // as no decision.
  switch (action) {
    case Ground_Move_Rule::Stand_Next_To:
      return 0;
    case Ground_Move_Rule::Keep_Near:
      return std::min(reach, Ground_Move_Near_Distance());
    case Ground_Move_Rule::Keep_Far:
      return std::min(reach, Ground_Move_Far_Distance());
    case Ground_Move_Rule::Keep_At_Reach:
      return reach;
    default:
      return -1;
  }
}

// The target action for the piece; false when it decides nothing.
bool Ground_Move_By_Action(TCombat_Draw_Object& piece, TCombat_Draw_Object& target,
                           std::uint8_t action, float reach, bool airborne) {
  // The only action that also sets a move order, and with it gives the target threat; the others
  // just take a step.
  if (action == Ground_Move_Rule::Close_In) {
    piece.Move_Toward(target.Position.X, target.Position.Y);
    piece.Set_Move_Target(target.Piece_Id);
    return true;
  }
  float distance = Ground_Move_Ring_Distance(action, reach);
  if (distance < 0) return false;
  // Distance is measured from the target's position, so a planet's radius is added to keep the
  // piece off its surface.
  if (target.Get_Type_Code() == Combat_Piece_Kind::Planet) distance += target.Radius;
  // Remains the destination when there is no collision map.
  TVector3 point = target.Position;
  const TCombat_Ground_Collision_Map* map =
      Combat_Draw_Object_List ? Combat_Draw_Object_List->Ground_Map() : nullptr;
  if (map)
    Find_Free_Ground_Point(*map, target.Position, piece.Position, piece.Piece_Id, point, airborne,
                           piece.Radius, distance);
  piece.Move_Toward(point.X, point.Y);
  return true;
}

}  // namespace

void Find_Free_Ground_Point(const TCombat_Ground_Collision_Map& map, const TVector3& target,
                            const TVector3& own, std::int32_t piece_id, TVector3& point,
                            bool airborne, float radius, float distance) {
  point = target;
  const float now = Ground_Move_Distance(target, own);
  // For a distance of 30, a piece between 20 and 30 away stays put. Without this band it would
  // keep shifting along the ring.
  if (distance - Ground_Move_Good_Band <= now && now <= distance) {
    point = own;
    return;
  }
  if (distance <= 0) return;
  float best = Ground_Move_Far_Away;
  // The search ends at the first ring with a free point, and within that ring the point nearest
  // the piece wins.
  for (int ring = 1; ring <= Ground_Move_Rings; ++ring) {
    bool found = false;
    for (int j = 0; j <= Ground_Move_Ring_Steps; ++j) {
      // Step 0 lies toward +Y and step 45, at 180 degrees, toward -Y.
      const double angle = 4.0 * j * std::numbers::pi / 180.0;
      const TVector3 candidate{float(target.X - distance * std::sin(angle)),
                               float(target.Y + distance * std::cos(angle)), target.Z};
      if (map.Is_Area_Occupied(piece_id, candidate, airborne, radius)) continue;
      const float away = Ground_Move_Distance(candidate, own);
      // Equal distances keep the earlier angle.
      if (away >= best) continue;
      best = away;
      point = candidate;
      found = true;
    }
    if (found) return;
    distance += Ground_Move_Ring_Growth;
  }
}

// The strategy is not read, so null is accepted.
bool Ground_Withdraw(TCombat_Draw_Object& piece, const TStratagem* /*strategy*/) {
  TVector3 steering;
  if (Combat_Draw_Object_List)
    Combat_Draw_Object_List->Sum_Steering_Vector(piece.Owner_Empire, piece.Position, false, false,
                                                 steering);
  piece.Move_Toward(piece.Position.X + steering.X, piece.Position.Y + steering.Y);
  return true;
}

void Combat_Ground_Auto_Move(TCombat_Draw_Object* piece) {
  if (!piece || !(piece->Get_Maximum_Speed() > 0)) return;
  float reach = piece->Maximum_Range;
  const bool airborne = piece->Get_Ground_Flag();
  const std::int32_t stance = Get_Empire_Stance(piece->Owner_Empire);
  TCombat_Draw_Object* target = nullptr;
  if (piece->Primary_Target_Id >= 1) {
    if (Combat_Draw_Object_List)
      target = Combat_Draw_Object_List->Get_Piece_By_Id(piece->Primary_Target_Id);
    // An engage range of 50 with a radius of 5 leaves a reach of 43. This replaces Maximum_Range
    // even if the target is not found.
    reach = piece->Engage_Range - piece->Radius - Ground_Move_Gap;
  }
  const TStratagem* strategy = piece->Get_Stratagem();
  bool decided = false;
  if (strategy) {
    // A stance below 1 reads as option 0, which matches neither withdrawal rule.
    const std::uint8_t option = stance >= 1 ? strategy->Get_Option(stance) : 0;
    if (option == Ground_Move_Rule::Always_Withdraw)
      decided = Ground_Withdraw(*piece, strategy);
    else if (option == Ground_Move_Rule::Withdraw_Out_Of_Reach && !(reach > 0))
      decided = Ground_Withdraw(*piece, strategy);
    // Runs only when the stance has not already made the piece withdraw.
    if (!decided && target && target->Target_Class != 0)
      decided = Ground_Move_By_Action(
          *piece, *target, strategy->Get_Kind_Action(target->Target_Class), reach, airborne);
  }
  // Withdrawal is also the fallback without a strategy, without a classified target, or when the
  // action decides nothing.
  if (!decided) Ground_Withdraw(*piece, strategy);
}
