// Space automatic movement: the destination a piece's strategy picks every
// half second, the ring points about a target, the withdrawal kinds and the
// launching of carried units by strategy.
#include "combat_model/Combat_Space_Movement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "combat_model/Combat_Draw_Object.h"
#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "combat_model/Combat_Results.h"
#include "combat_model/Combat_Unit_Launch.h"
#include "empire/CargoItem.h"
#include "empire/CargoItemList.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Fleet.h"
#include "empire/Empire_StratagemList.h"
#include "galaxy/SpaceLst.h"
#include "gamedata/Datafile_GameSettings.h"
#include "turn/CargoLaunch.h"

// Launch_Piece_Units adds to this list only in a simulation, and enters each group id once.
TLongintList Combat_Simulator_Object_Ids;

namespace {

// Taken off the engagement distance in Combat_Auto_Move, so a piece aims to stop a little inside
// its reach rather than at its very edge.
constexpr float Automove_Engage_Margin = 10;
// Higher than the largest entry of Automove_Ratio_Limits (300), so an empire without strength
// meets the condition of every ratio option.
constexpr float Automove_No_Strength_Ratio = 1000;
// This factor and the next multiply the haven's radius in Combat_Withdraw: a planet of radius 40
// gives a point 44 from its centre, a base of radius 10 one 20 away.
constexpr float Automove_Planet_Factor = 1.1f;
constexpr float Automove_Base_Factor = 2.0f;
// A ring candidate must score above 0, so this bounds the search: each unit of distance costs 1
// and each piece standing there costs as much as 1,000 units.
constexpr float Automove_Ring_Base_Score = 10000;
constexpr float Automove_Ring_Crowd_Cost = 1000;
constexpr int Automove_Ring_Steps = 13;  // 30 degrees apart; the last repeats the first
constexpr int Automove_Ring_Step_Degrees = 30;
constexpr float Automove_Default_Short_Range = 30, Automove_Default_Long_Range = 60;

// Damage above which options 8..14 withdraw; losses and ratios at which
// options 15..23 and 1..7 do.
constexpr std::array<std::int32_t, 7> Automove_Damage_Limits{9, 24, 49, 74, 79, 89, 94};
// These limits and the ratios are reached at equality, while the damage limits must be exceeded:
// option 15 fires at exactly 10 percent losses, option 8 only above 9 percent damage.
constexpr std::array<float, 9> Automove_Loss_Limits{10, 20, 30, 40, 50, 60, 70, 80, 90};
constexpr std::array<float, 7> Automove_Ratio_Limits{50, 75, 100, 125, 150, 200, 300};

// The strategy entry actions toward the primary target.
constexpr std::uint8_t Automove_Action_Close = 2, Automove_Action_Touch = 3,
                       Automove_Action_Short = 4, Automove_Action_Long = 5,
                       Automove_Action_Engage = 6;

constexpr std::uint8_t Automove_Order_Invade = 2, Automove_Order_Board = 3;
constexpr std::uint8_t Automove_Leader_Position_Kind = 1;

// Ids below 1 mean no piece. The result may be null, so callers test it before use.
TCombat_Draw_Object* Automove_Piece(std::int32_t id) {
  return id >= 1 && Combat_Draw_Object_List ? Combat_Draw_Object_List->Get_Piece_By_Id(id)
                                            : nullptr;
}

// Holding is a move order to the piece's own position, so it goes through Move_Toward like any
// other destination.
void Automove_Hold(TCombat_Draw_Object& piece) {
  piece.Move_Toward(piece.Position.X, piece.Position.Y);
}

// Angle 0 points along +Y and 90 along -X: centre (100, 100) with distance 50 gives (100, 150) at
// 0 degrees and (50, 100) at 90. Z stays that of the centre.
TVector3 Automove_At_Angle(const TVector3& centre, float distance, double degrees) {
  const double radians = degrees * std::numbers::pi / 180.0;
  return {float(centre.X - distance * std::sin(radians)),
          float(centre.Y + distance * std::cos(radians)), centre.Z};
}

float Automove_Length(const TVector3& v) {
  return std::sqrt(v.X * v.X + v.Y * v.Y + v.Z * v.Z);
}

// Whether a piece of another empire than the own one still fights.
bool Automove_Hostile_Left(const TCombat_Draw_Object& piece) {
  if (!Combat_Draw_Object_List) return false;
  for (std::int32_t n = 1; n <= Combat_Draw_Object_List->Count(); ++n) {
    const TCombat_Draw_Object* other = Combat_Draw_Object_List->Get_Piece(n);
    // Owner 0 does not count as hostile; any other foreign owner does, whatever the stance between
    // the empires.
    if (other && other->Owner_Empire != 0 && other->Owner_Empire != piece.Owner_Empire &&
        !other->Is_Destroyed)
      return true;
  }
  return false;
}

// The fleet group of the piece has no member standing where its leader
// would (formation position kind 1).
bool Automove_Group_Lost_Its_Leader(const TCombat_Draw_Object& piece) {
  const std::int32_t fleet_id = piece.Get_Fleet_Id();
  const std::int32_t group = piece.Get_Fleet_Group();
  // A piece outside a fleet or group has no leader to lose, so it answers false, as do the failed
  // lookups below.
  if (fleet_id < 1 || group < 1 || !Empire_List) return false;
  TEmpire* owner = Empire_List->Get_Empire(piece.Owner_Empire);
  if (!owner || !owner->Get_Fleets().Is_Fleet_In_Use(fleet_id)) return false;
  const TFleet* fleet = owner->Get_Fleets().Get_Fleet(fleet_id);
  if (!fleet) return false;
  std::vector<TSpace_Object*> members;
  fleet->Get_Members(members);
  // An empty member list also answers true, since none_of holds for an empty range.
  return std::none_of(members.begin(), members.end(), [group](const TSpace_Object* member) {
    return member && member->Get_Fleet_Value() == group &&
           member->Get_Fleet_Flag() == Automove_Leader_Position_Kind;
  });
}

bool Automove_Has_Units(const TCombat_Draw_Object& piece) {
  const TCargo_Item_List* cargo = piece.Get_Cargo();
  return cargo && cargo->Count_Units() > 0;
}

// Falls back to the default distance when no game settings are loaded, as does the long range
// below.
float Automove_Short_Range() {
  return Game_Settings ? Game_Settings->Combat_Threshold_1 : Automove_Default_Short_Range;
}

float Automove_Long_Range() {
  return Game_Settings ? Game_Settings->Combat_Threshold_2 : Automove_Default_Long_Range;
}

// The retreat option in force: the strategy's for the owner's stance,
// option 27 for a piece that must keep to the area.
std::int32_t Automove_Option(const TCombat_Draw_Object& piece, const TStratagem& strategy) {
  // Option 27 lies outside every range tested in Automove_Option_Withdraws, so damage, losses and
  // ratios cannot drive such a piece off, whatever its strategy says.
  if (piece.Unit_Flag_B) return Retreat_Option::Stay_Always;
  return strategy.Get_Option(Get_Empire_Stance(piece.Owner_Empire));
}

// Whether the option's own condition calls for a withdrawal (rules 8-11).
bool Automove_Option_Withdraws(const TCombat_Draw_Object& piece, std::int32_t f) {
  // The option number selects the limit by its offset from the first of its range. Option 10 is
  // entry 2 of the damage limits, 49: a piece at 49 percent stays, one at 50 withdraws.
  const std::uint16_t owner = piece.Owner_Empire;
  if (f >= Retreat_Option::First_Damage && f <= Retreat_Option::Last_Damage)
    return piece.Get_Damage_Percent() >
           Automove_Damage_Limits[std::size_t(f - Retreat_Option::First_Damage)];
  if (f == Retreat_Option::No_Planet) return Combat_Empire_Planet_Id.Get(owner) == 0;
  if (f == Retreat_Option::No_Base) return Combat_Empire_Base_Id.Get(owner) == 0;
  if (f >= Retreat_Option::First_Losses && f <= Retreat_Option::Last_Losses)
    return Combat_Loss_Percent(owner) >=
           Automove_Loss_Limits[std::size_t(f - Retreat_Option::First_Losses)];
  if (f >= Retreat_Option::First_Ratio && f <= Retreat_Option::Last_Ratio)
    return Combat_Enemy_Ratio(owner) >=
           Automove_Ratio_Limits[std::size_t(f - Retreat_Option::First_Ratio)];
  // Never, At_Once, Stay_Always and No_Reach end here; Automove_Decide handles the last three
  // itself.
  return false;
}

// Invasion or boarding: an order already under way holds; a primary target
// that passes the test takes the order. False when neither applies.
bool Automove_Take_Order(TCombat_Draw_Object& piece, const TCombat_Draw_Object* target,
                         std::uint8_t kind) {
  // Tested before the target, so an order under way survives the loss or change of the primary
  // target.
  if (piece.Move_Order_Kind == kind && piece.Move_Target_Id >= 1) return true;
  if (!target) return false;
  const bool passes = kind == Automove_Order_Invade ? Can_Invade_Target(piece, *target)
                                                    : Can_Board_Target(piece, *target);
  if (!passes) return false;
  if (kind == Automove_Order_Invade)
    piece.Set_Move_Order_2(target->Piece_Id);
  else
    piece.Set_Move_Order_3(target->Piece_Id);
  return true;
}

// The strategy's action toward the primary target (rule 13); false when the
// action moves nowhere.
bool Automove_Act_On_Target(TCombat_Draw_Object& piece, const TStratagem& strategy,
                            const TCombat_Draw_Object& target, float engage) {
  float distance = 0;
  switch (strategy.Get_Kind_Action(target.Target_Class)) {
    case Automove_Action_Close:
      // Close is the one action here that also records the target as the move target; the others
      // hand over only a point beside it.
      piece.Move_Toward(target.Position.X, target.Position.Y);
      piece.Set_Move_Target(target.Piece_Id);
      return true;
    case Automove_Action_Touch:
      // When this radius is 0, Find_Ring_Point answers the target's own position.
      distance = target.Get_Planet_Radius();
      break;
    case Automove_Action_Short:
      // The smaller value wins, so the piece does not stop beyond its engagement distance: with a
      // short range of 30, an engage of 45 gives 30 and an engage of 20 gives 20.
      distance = std::min(engage, Automove_Short_Range());
      break;
    case Automove_Action_Long:
      distance = std::min(engage, Automove_Long_Range());
      break;
    case Automove_Action_Engage:
      distance = engage;
      break;
    default:
      return false;
  }
  TVector3 point;
  Find_Ring_Point(target.Position, piece.Position, piece.Piece_Id, point, distance);
  piece.Move_Toward(point.X, point.Y);
  return true;
}

// The rules of the strategy in order; false when none decided.
bool Automove_Decide(TCombat_Draw_Object& piece, const TStratagem& strategy,
                     const TCombat_Draw_Object* target, float engage, bool stay) {
  // The first rule that applies decides, so the order below is the priority. Moving a rule changes
  // behaviour even when its condition stays the same.
  const std::int32_t f = Automove_Option(piece, strategy);
  if (f == Retreat_Option::At_Once) return Combat_Withdraw(piece, &strategy, stay);
  if (Stratagem_Flag(&strategy, Stratagem_Switch::Invasion) && piece.Carries_Kind_26 &&
      Automove_Take_Order(piece, target, Automove_Order_Invade))
    return true;
  if (Stratagem_Flag(&strategy, Stratagem_Switch::Boarding) && piece.Can_Board &&
      Automove_Take_Order(piece, target, Automove_Order_Board))
    return true;
  // While warp arrivals are pending, a piece without a target waits here. Otherwise the withdrawal
  // rules further down could send it away before the others appear.
  if (!target && Combat_Draw_Object_List && Combat_Draw_Object_List->Count_Pending_Arrivals() > 0) {
    Automove_Hold(piece);
    return true;
  }
  // A hold point outranks the damage, loss and ratio withdrawals, but yields to At_Once and to
  // invasion or boarding orders.
  if (piece.Hold_Point_Set) {
    piece.Move_Toward(piece.Hold_Point.X, piece.Hold_Point.Y);
    return true;
  }
  // With no hostile piece left the piece stays put, instead of falling through to a withdrawal
  // after the fight is over.
  if (!target && !Automove_Hostile_Left(piece)) {
    Automove_Hold(piece);
    return true;
  }
  // A piece whose weapons reach nothing leaves by option 28 or switch 9; one with Unit_Flag_B is
  // exempt, as it must keep to the area.
  if (!(piece.Engage_Range > 0) && !piece.Unit_Flag_B &&
      (f == Retreat_Option::No_Reach ||
       Stratagem_Flag(&strategy, Stratagem_Switch::No_Reach_Withdrawal)))
    return Combat_Withdraw(piece, &strategy, stay);
  if (Automove_Option_Withdraws(piece, f)) return Combat_Withdraw(piece, &strategy, stay);
  // Launch_Piece_Units sets Launch_Flag. A carrier that has launched and has no target draws back,
  // but stays in the combat area whatever switch 5 says.
  if (!target && piece.Launch_Flag) return Combat_Withdraw(piece, &strategy, true);
  if (target && Automove_Act_On_Target(piece, strategy, *target, engage)) return true;
  // Reached without a target or when the strategy's action moves nowhere; the withdrawal is then
  // clamped to the area.
  if (f == Retreat_Option::Stay_Always) {
    if (!Combat_Withdraw(piece, &strategy, true)) Automove_Hold(piece);
    return true;
  }
  // Combat_Auto_Move answers this with the strategy's ordinary withdrawal.
  return false;
}

}  // namespace

bool Stratagem_Flag(const TStratagem* strategy, int n) {
  // The null test lets callers pass Get_Stratagem() straight in. Slot 0 of the switches is not
  // read.
  return strategy && n >= 1 && n < int(strategy->Switches.size()) &&
         strategy->Switches[std::size_t(n)];
}

float Combat_Enemy_Ratio(std::uint16_t empire) {
  const float strength = Combat_Empire_Strength.Get(empire);
  if (!(strength > 0)) return Automove_No_Strength_Ratio;
  // Weight 150 against strength 100 gives 150, which meets the limits of options 1 to 5 but not
  // the 200 of option 6.
  return Combat_Empire_Enemy_Weight.Get(empire) / strength * 100;
}

float Combat_Loss_Percent(std::uint16_t empire) {
  const std::int32_t start = Combat_Empire_Start_Count.Get(empire);
  if (start < 1) return 0;
  // A piece count above the start count is taken as no loss, not a negative one. With 8 at the
  // start and 6 left the result is 25 percent, enough for option 16 but not 17.
  const std::int32_t lost = std::max(start - Combat_Empire_Piece_Count.Get(empire), 0);
  return float(lost) / float(start) * 100;
}

void Combat_Auto_Move_Step(TCombat_Draw_Object& piece) {
  const TStratagem* strategy = piece.Get_Stratagem();
  if (piece.Get_Maximum_Speed() > 0) {
    // Decided before the move, so a piece that leaves its formation picks its own destination in
    // this same step. Followers that remain are skipped, and only the leader chooses.
    if (piece.In_Formation && Should_Leave_Formation(strategy, piece))
      piece.Set_In_Formation(false);
    if (!piece.In_Formation || piece.Is_Formation_Leader) Combat_Auto_Move(piece);
  }
  // Outside the speed test, so immobile carriers launch too.
  if (Stratagem_Flag(strategy, Stratagem_Switch::Launch_Units) && Automove_Has_Units(piece) &&
      piece.Can_Launch_Units())
    Launch_Piece_Units(piece);
}

bool Should_Leave_Formation(const TStratagem* strategy, const TCombat_Draw_Object& piece) {
  // The strategy's own reasons come first and apply to leaders as well; the missing-leader test at
  // the end concerns followers only.
  if (Stratagem_Flag(strategy, Stratagem_Switch::Leave_Formation)) return true;
  if (Stratagem_Flag(strategy, Stratagem_Switch::Invasion) && piece.Carries_Kind_26) return true;
  if (Stratagem_Flag(strategy, Stratagem_Switch::Boarding) && piece.Can_Board) return true;
  if (Stratagem_Flag(strategy, Stratagem_Switch::Leaderless_Group) &&
      Automove_Group_Lost_Its_Leader(piece))
    return true;
  if (!piece.In_Formation || piece.Is_Formation_Leader) return false;
  // Even with a leader id, the follower leaves when no piece in the list stands for that object.
  const std::int32_t leader = Get_Piece_Group_Leader_Id(&piece);
  return leader == 0 || !Combat_Draw_Object_List ||
         !Combat_Draw_Object_List->Find_Piece_By_Object_Id(leader);
}

void Combat_Auto_Move(TCombat_Draw_Object& piece) {
  if (!(piece.Get_Maximum_Speed() > 0)) return;
  const TStratagem* strategy = piece.Get_Stratagem();
  // Without a strategy the piece withdraws in the plain way and may leave the combat area.
  if (!strategy) {
    Combat_Withdraw(piece, nullptr, false);
    return;
  }
  const TCombat_Draw_Object* target = Automove_Piece(piece.Primary_Target_Id);
  // Without a target id the full maximum range stands, with no radius or margin taken off.
  float engage = piece.Maximum_Range;
  if (piece.Primary_Target_Id >= 1) {
    const float planet = target ? target->Get_Planet_Radius() : 0;
    // Reach is measured from surface to surface: Engage_Range 60, planet radius 20, own radius 5
    // and margin 10 give 65 between centres. A negative result becomes 0, which sends the piece at
    // the target itself.
    engage = std::max(0.0f, piece.Engage_Range + planet - piece.Radius - Automove_Engage_Margin);
  }
  // An empire with no strength left is not held in the area, even with switch 5 set.
  const bool stay = Stratagem_Flag(strategy, Stratagem_Switch::Stay_In_Area) &&
                    Combat_Empire_Strength.Get(piece.Owner_Empire) > 0;
  if (!Automove_Decide(piece, *strategy, target, engage, stay))
    Combat_Withdraw(piece, strategy, stay);
}

void Find_Ring_Point(const TVector3& target, const TVector3& own, std::int32_t piece_id,
                     TVector3& point, float distance) {
  point = target;
  if (!(distance > 0)) return;
  const TCombat_Space_Collision_Map* map =
      Combat_Draw_Object_List ? Combat_Draw_Object_List->Space_Map() : nullptr;
  // Gives ten offsets from -45 to 36 degrees in steps of 9, so pieces choosing the same side
  // spread out: id 7 gives 18, id 12 gives -27, and ids 7 and 17 share one. The second modulo
  // keeps negative ids in range.
  const int offset = 3 * (((3 * piece_id) % 30 + 30) % 30) - 45;
  float best = 0;
  for (int i = 0; i < Automove_Ring_Steps; ++i) {
    const int angle = Automove_Ring_Step_Degrees * i;
    const TVector3 candidate = Automove_At_Angle(target, distance, angle);
    const TVector3 apart{candidate.X - own.X, candidate.Y - own.Y, candidate.Z - own.Z};
    const float crowd = map ? float(map->Count_At(candidate)) : 0;
    // An empty spot 1,500 away scores 8,500 and beats one 400 away with two pieces on it, at
    // 7,600.
    const float score =
        Automove_Ring_Base_Score - Automove_Length(apart) - Automove_Ring_Crowd_Cost * crowd;
    if (score > best) {
      best = score;
      // Score and crowding belong to the unturned candidate; only the answered point is turned by
      // the offset.
      point = Automove_At_Angle(target, distance, angle + offset);
    }
  }
}

bool Combat_Withdraw(TCombat_Draw_Object& piece, const TStratagem* strategy, bool stay) {
  const std::uint8_t kind = strategy ? strategy->Final_Option : Withdraw_Kind::Plain;
  const TCombat_Draw_Object* haven = nullptr;
  float factor = 0;
  if (kind == Withdraw_Kind::To_Planet) {
    // Stays null when the empire has no such piece; the withdrawal then steers from the piece's
    // own position, as the plain kind does.
    haven = Automove_Piece(Combat_Empire_Planet_Id.Get(piece.Owner_Empire));
    factor = Automove_Planet_Factor;
  } else if (kind == Withdraw_Kind::To_Base) {
    haven = Automove_Piece(Combat_Empire_Base_Id.Get(piece.Owner_Empire));
    factor = Automove_Base_Factor;
  }
  const bool toward =
      kind == Withdraw_Kind::Toward_Friends || kind == Withdraw_Kind::Toward_And_Away;
  const bool plain = kind == Withdraw_Kind::Toward_And_Away;
  TVector3 point = piece.Position;
  if (Combat_Draw_Object_List) {
    TVector3 dir;
    if (haven) {
      Combat_Draw_Object_List->Sum_Steering_Vector(piece.Owner_Empire, haven->Position, false,
                                                   false, dir);
      const float length = Automove_Length(dir);
      // A zero vector is left as it is, which avoids a division by zero and makes the haven's
      // centre the destination.
      if (length > 0) dir = {dir.X / length, dir.Y / length, dir.Z / length};
      const float reach = haven->Get_Radius() * factor;
      point = {haven->Position.X + dir.X * reach, haven->Position.Y + dir.Y * reach,
               haven->Position.Z + dir.Z * reach};
    } else {
      Combat_Draw_Object_List->Sum_Steering_Vector(piece.Owner_Empire, piece.Position, toward,
                                                   plain, dir);
      // Here the steering vector is added at full length, not normalised as for a haven.
      point = {point.X + dir.X, point.Y + dir.Y, point.Z + dir.Z};
    }
  }
  // A withdrawing piece gives up its formation place, leaders included.
  piece.Set_In_Formation(false);
  if (stay) TCombat_Draw_Object::Clamp_To_Combat_Area(point.X, point.Y);
  piece.Move_Toward(point.X, point.Y);
  return true;
}

void Launch_Units_At_Start() {
  if (!Combat_Draw_Object_List) return;
  for (std::int32_t n = 1; n <= Combat_Draw_Object_List->Count(); ++n) {
    TCombat_Draw_Object* piece = Combat_Draw_Object_List->Get_Piece(n);
    // Auto_Move is not asked, so pieces steered by hand launch here too when their strategy has
    // the switch.
    if (piece && Stratagem_Flag(piece->Get_Stratagem(), Stratagem_Switch::Launch_Units) &&
        Automove_Has_Units(*piece) && piece->Can_Launch_Units())
      Launch_Piece_Units(*piece);
  }
}

void Combat_Opening_Auto_Move() {
  // Launching comes first, so a Launch_Flag set here already counts in the movement decisions of
  // the loop below.
  Launch_Units_At_Start();
  if (!Combat_Draw_Object_List) return;
  for (std::int32_t n = 1; n <= Combat_Draw_Object_List->Count(); ++n) {
    TCombat_Draw_Object* piece = Combat_Draw_Object_List->Get_Piece(n);
    if (piece && piece->Auto_Move && piece->Is_Movable() && !piece->Is_Destroyed &&
        !piece->Is_Removed)
      Combat_Auto_Move_Step(*piece);
  }
}

void Launch_Piece_Units(TCombat_Draw_Object& piece) {
  TSpace_Object* carrier = piece.Get_Space_Object();
  if (!carrier) return;
  TLaunch_Lists lists;
  TLaunch_Options options;
  options.In_Combat = true;
  options.Recalculate = true;
  options.Always_New_Group = true;  // each group then holds just the unit launched into it
  const std::int32_t launched = Launch_Cargo_Items(carrier->Id, Combat_System_Number, Combat_Sector,
                                                   lists, Cargo_Kind::Unit, 0, options);
  Transfer_Pending_Supplies_And_Ordnance(lists, true);
  // Done even when nothing was launched, before the early return.
  carrier->Recalculate_Values();
  if (launched < 1) return;
  piece.Launch_Flag = true;
  for (std::int32_t n = 1; n <= lists.Groups.Count(); ++n) {
    const std::int32_t group_id = lists.Groups.Get_Item(n);
    const TSpace_Object* group =
        Space_Object_List ? Space_Object_List->Get_Object_By_ID(group_id) : nullptr;
    const TCargo_Item_List* cargo = group ? group->Get_Cargo() : nullptr;
    for (std::int32_t i = 1; cargo && i <= cargo->Count(); ++i)
      if (const TCargo_Item* item = cargo->Get_Item(i); item->Get_Kind() == Cargo_Kind::Unit)
        Add_Launch_Record(group_id, carrier->Id, item->Id);
    // List positions start at 1, so an index below 1 means the id is not yet entered.
    if (Combat_Is_Simulation && Combat_Simulator_Object_Ids.Index_Of(group_id) < 1)
      Combat_Simulator_Object_Ids.Add(group_id);
  }
}
