// Automatic targeting: candidates, damage conditions, the five target
// priorities with their scores, the sort, the primary target and each
// weapon's target with the threat threshold.
#include "combat_model/Combat_Targeting.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "combat_model/CombatObj_Stellar.h"
#include "combat_model/Combat_Draw_Object.h"
#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "combat_model/Combat_Results.h"
#include "combat_model/Combat_Space_Movement.h"
#include "empire/Empire_StratagemList.h"

namespace {

constexpr int Targeting_Priority_Count = 5;
constexpr float Targeting_Unread_Hit_Points = std::numeric_limits<float>::quiet_NaN();
constexpr std::size_t Targeting_Candidate_Start = 30, Targeting_Candidate_Step = 20;
constexpr std::size_t Targeting_Record_Start = 50, Targeting_Record_Step = 50;
// Target kinds that the invasion and boarding flags open.
constexpr std::uint8_t Targeting_Invasion_Kind = 3, Targeting_Boarding_Kind = 1;
// Weapon kinds with rules of their own: kind 2's reach shrinks against a
// target flying away; kind 3 never takes a target already covered.
constexpr std::uint8_t Targeting_Reach_Weapon_Kind = 2, Targeting_Covered_Weapon_Kind = 3;
constexpr float Targeting_Reach_Margin = 50;
// Priorities 25..30: threat measured against hit points times these.
constexpr std::uint8_t Targeting_First_Threshold = 25, Targeting_Last_Threshold = 30;
constexpr std::array<float, 6> Targeting_Threshold_Factors{0.5f, 0.75f, 1.0f, 1.25f, 1.5f, 2.0f};
// Damage conditions 2..6: the damage percentage must stay below these.
constexpr std::array<float, 5> Targeting_Damage_Limits{90, 75, 50, 25, 10};
constexpr std::uint8_t Targeting_Never_Action = 1;
constexpr std::uint8_t Targeting_Armed_Condition = 7, Targeting_Moving_Condition = 8;

// How a priority orders its scores.
enum class TTarget_Order : std::uint8_t { None, Small_First, Large_First, Flag };

// A candidate that met its damage condition, with one key per priority
// that puts the candidate to go first lower (see Targeting_Sort_Key), and
// its number in the order of collection.
struct TTarget_Record {
  TTarget_Candidate Candidate;
  std::array<float, Targeting_Priority_Count> Keys{};
  std::int32_t Number = 0;
};

// What the sort moves: a record's first key and its number, small enough
// to move cheaply; the other keys are looked up only on a tie.
struct TTarget_Sort_Entry {
  float Key = 0;
  std::int32_t Number = 0;
};

struct TAuto_Target_Arrays {
  std::vector<TTarget_Candidate> Candidates;
  std::vector<TTarget_Record> Records;
  std::vector<TTarget_Sort_Entry> Sorted;  // the records' first keys and numbers, in order
  std::vector<TTarget_Candidate> Set_Aside;
  std::vector<std::uint8_t> Targetable;  // by target kind 0..Vehicle_Type_Count
  std::vector<bool> Attack_Kinds;
  std::vector<TCandidate_Pick> Possible;  // the pieces the piece list offers
  std::array<std::uint8_t, Targeting_Priority_Count> Priorities{};  // the strategy's, 1..5 at 0..4
  TCombat_Draw_Object* Piece = nullptr;
  const TStratagem* Strategy = nullptr;
};

std::unique_ptr<TAuto_Target_Arrays> Auto_Target_Arrays;

bool Targeting_Invades(const TStratagem& strategy, const TCombat_Draw_Object& piece) {
  return Stratagem_Flag(&strategy, Stratagem_Switch::Invasion) && piece.Carries_Kind_26;
}

bool Targeting_Boards(const TStratagem& strategy, const TCombat_Draw_Object& piece) {
  return Stratagem_Flag(&strategy, Stratagem_Switch::Boarding) && piece.Can_Board;
}

// Room for one more: the capacity grows by the step once the list is full.
template <typename T>
void Targeting_Append(std::vector<T>& list, const T& value, std::size_t step) {
  if (list.size() == list.capacity()) list.reserve(list.size() + step);
  list.push_back(value);
}

TCombat_Draw_Object* Targeting_Piece_At(std::int32_t index) {
  return Combat_Draw_Object_List ? Combat_Draw_Object_List->Get_Piece(index) : nullptr;
}

TCombat_Draw_Object* Targeting_Piece_By_Id(std::int32_t id) {
  return Combat_Draw_Object_List && id > 0 ? Combat_Draw_Object_List->Get_Piece_By_Id(id) : nullptr;
}

bool Targeting_Is_Armed(const TCombat_Draw_Object& piece) {
  return piece.Usable_Weapon_Count > 0;
}

void Targeting_Fill_Kinds(TAuto_Target_Arrays& a, const TCombat_Draw_Object& piece,
                          const TStratagem& strategy) {
  piece.Get_Targetable_Kinds(a.Targetable, piece.Unit_Flag_A);
  const auto open = [&a](std::size_t kind) {
    if (kind < a.Targetable.size()) a.Targetable[kind] = 1;
  };
  if (Targeting_Invades(strategy, piece)) open(Targeting_Invasion_Kind);
  if (Targeting_Boards(strategy, piece)) open(Targeting_Boarding_Kind);
  if (piece.Unit_Flag_A) return;
  a.Attack_Kinds.assign(a.Targetable.size(), false);
  strategy.Mark_Vehicle_Types(a.Attack_Kinds);
  for (std::size_t kind = 0; kind < a.Attack_Kinds.size(); ++kind)
    if (a.Attack_Kinds[kind]) open(kind);
}

// An owned planet where the piece's empire has troops or a landing under
// way is left alone; so is an unarmed one whose entry asks for armed
// targets, except by a piece that would land troops on it.
bool Targeting_Skips_Planet(const TCombat_Draw_Object& planet, const TCombat_Draw_Object& piece,
                            const TStratagem& strategy) {
  const std::uint16_t empire = piece.Owner_Empire;
  if (planet.Has_Empire_Troops(empire)) return true;
  if (const auto* stellar = dynamic_cast<const TCombatObj_Planet*>(&planet);
      stellar && stellar->Is_Landing_Target_Of(empire))
    return true;
  if (Targeting_Invades(strategy, piece)) return false;
  return !Targeting_Is_Armed(planet) &&
         strategy.Get_Kind_Threshold(planet.Target_Class) == Targeting_Armed_Condition;
}

// Kind receives the other piece's target kind once the tests reach it: the
// known one, unless unknown.
bool Targeting_Is_Candidate(const TAuto_Target_Arrays& a, const TCombat_Draw_Object& other,
                            std::uint16_t known_kind, std::uint8_t& kind) {
  const TCombat_Draw_Object& piece = *a.Piece;
  if (other.Owner_Empire == 0 || other.Owner_Empire == piece.Owner_Empire) return false;
  if (!other.Shown || other.Is_Destroyed) return false;
  kind = known_kind != TCandidate_Pick::Unknown_Kind ? std::uint8_t(known_kind)
                                                     : other.Get_Target_Kind();
  if (kind >= a.Targetable.size() || a.Targetable[kind] == 0) return false;
  if (!Combat_Empires_Hostile(piece.Owner_Empire, other.Owner_Empire)) return false;
  if (a.Strategy->Get_Kind_Action(other.Target_Class) == Targeting_Never_Action) return false;
  return !other.Is_Planet() || !Targeting_Skips_Planet(other, piece, *a.Strategy);
}

// The candidate's hit points, read from its piece the first time.
float Targeting_Hit_Points(TTarget_Candidate& c, const TCombat_Draw_Object& piece) {
  if (std::isnan(c.Hit_Points)) c.Hit_Points = piece.Get_Total_Hit_Points();
  return c.Hit_Points;
}

void Targeting_Consider(TAuto_Target_Arrays& a, std::int32_t n,
                        std::uint16_t known_kind = TCandidate_Pick::Unknown_Kind) {
  const TCombat_Draw_Object* other = Combat_Draw_Object_List->Get_Piece(n);
  std::uint8_t kind = 0;
  if (!other || !Targeting_Is_Candidate(a, *other, known_kind, kind)) return;
  Targeting_Append(
      a.Candidates,
      TTarget_Candidate{n, kind, a.Piece->Get_Distance_To(other), Targeting_Unread_Hit_Points},
      Targeting_Candidate_Step);
}

// Every piece of the list in list order; during a combat step only those
// the list's index of possible targets names, in the same order.
void Collect_Target_Candidates(TAuto_Target_Arrays& a) {
  a.Candidates.clear();
  if (!Combat_Draw_Object_List) return;
  if (Combat_Draw_Object_List->Possible_Targets(a.Piece->Owner_Empire, a.Targetable, a.Possible)) {
    for (const TCandidate_Pick& pick : a.Possible) Targeting_Consider(a, pick.Index, pick.Kind);
    return;
  }
  for (std::int32_t n = 1; n <= Combat_Draw_Object_List->Count(); ++n) Targeting_Consider(a, n);
}

// Damage as a percentage of the maximum structure; a planet counts the
// structure it lost since the combat began as damage too.
float Targeting_Damage_Percent(const TCombat_Draw_Object& piece) {
  float damage = piece.Get_Damage();
  float maximum = piece.Get_Maximum_Structure();
  if (piece.Is_Planet()) {
    const float start = float(piece.Maximum_Structure_At_Start);
    damage += start - maximum;
    maximum = start;
  }
  if (maximum == 0) maximum = 1;
  return damage / maximum * 100;
}

bool Targeting_Meets_Condition(const TCombat_Draw_Object& piece, std::uint8_t condition) {
  if (condition == 1) return true;
  if (condition >= 2 && condition <= 6)
    return Targeting_Damage_Percent(piece) < Targeting_Damage_Limits[condition - 2];
  if (condition == Targeting_Armed_Condition) return Targeting_Is_Armed(piece);
  if (condition == Targeting_Moving_Condition) return piece.Get_Maximum_Speed() > 0;
  return false;
}

float Targeting_Flag(bool flag) {
  return flag ? 1.0f : -1.0f;
}

// The order and score of priority value v (1..30) for a candidate.
void Targeting_Score(std::uint8_t v, TTarget_Candidate& c, const TCombat_Draw_Object& piece,
                     const TStratagem& strategy, TTarget_Order& order, float& score) {
  using enum TTarget_Order;
  order = None;
  score = -1;
  if (v >= 1 && v <= 6) {
    const float divisor = v == 1 || v == 4 ? 1.0f : (v == 2 || v == 5 ? 5.0f : 10.0f);
    order = v <= 3 ? Small_First : Large_First;
    score = v == 1 || v == 4 ? c.Distance : std::trunc(c.Distance / divisor);
    return;
  }
  if (v >= 7 && v <= 20) {
    order = v % 2 == 1 ? Large_First : Small_First;
    switch ((v - 7) / 2) {
      case 0:
        score = piece.Get_Size();
        break;
      case 1:
        score = piece.Get_Maximum_Speed();
        break;
      case 2:
        score = piece.Get_Damage();
        break;
      case 3:
        score = piece.Get_Shields();
        break;
      case 4:
        score = piece.Get_Armor();
        break;
      case 5:
        score = float(piece.Get_Crew());
        break;
      default:
        score = float(piece.Get_Experience());
        break;
    }
    return;
  }
  if (v == 21) {
    order = Flag;
    score = Targeting_Flag(Targeting_Is_Armed(piece));
  } else if (v == 22 || v == 23) {
    order = v == 22 ? Large_First : Small_First;
    score = piece.Strength;
  } else if (v == 24) {
    order = Small_First;
    score = float(strategy.Get_Kind_Order(piece.Target_Class));
  } else if (v >= Targeting_First_Threshold && v <= Targeting_Last_Threshold) {
    order = Flag;
    score = Targeting_Flag(piece.Threat_Received <
                           Targeting_Hit_Points(c, piece) *
                               Targeting_Threshold_Factors[v - Targeting_First_Threshold]);
  }
}

// The score as a key that orders ascending: a large score first is the
// negated score; a flag (scores 1 and -1) puts 1 first; no order ties all.
float Targeting_Sort_Key(TTarget_Order order, float score) {
  switch (order) {
    case TTarget_Order::Small_First:
      return score;
    case TTarget_Order::Large_First:
      return -score;
    case TTarget_Order::Flag:
      return score > 0 ? -1.0f : (score < 0 ? 1.0f : 0.0f);
    case TTarget_Order::None:
      break;
  }
  return 0;
}

// The first priority whose keys differ decides; records equal in every
// priority stay in the order they were collected.
void Sort_Target_Records(TAuto_Target_Arrays& a) {
  a.Sorted.clear();
  for (const TTarget_Record& record : a.Records)
    a.Sorted.push_back({record.Keys[0], record.Number});
  const auto& records = a.Records;
  std::sort(a.Sorted.begin(), a.Sorted.end(),
            [&records](const TTarget_Sort_Entry& x, const TTarget_Sort_Entry& y) {
              if (x.Key != y.Key) return x.Key < y.Key;
              const TTarget_Record& rx = records[std::size_t(x.Number)];
              const TTarget_Record& ry = records[std::size_t(y.Number)];
              for (std::size_t p = 1; p < std::size_t(Targeting_Priority_Count); ++p)
                if (rx.Keys[p] != ry.Keys[p]) return rx.Keys[p] < ry.Keys[p];
              return x.Number < y.Number;
            });
}

void Sort_Target_Candidates(TAuto_Target_Arrays& a) {
  for (std::size_t p = 0; p < a.Priorities.size(); ++p)
    a.Priorities[p] = a.Strategy->Get_Target_Priority(int(p) + 1);
  a.Records.clear();
  a.Set_Aside.clear();
  for (const TTarget_Candidate& c : a.Candidates) {
    const TCombat_Draw_Object* other = Targeting_Piece_At(c.Piece_Index);
    if (!other ||
        !Targeting_Meets_Condition(*other, a.Strategy->Get_Kind_Threshold(other->Target_Class))) {
      Targeting_Append(a.Set_Aside, c, Targeting_Candidate_Step);
      continue;
    }
    TTarget_Record record{c, {}, std::int32_t(a.Records.size())};
    for (std::size_t p = 0; p < std::size_t(Targeting_Priority_Count); ++p) {
      TTarget_Order order = TTarget_Order::None;
      float score = 0;
      Targeting_Score(a.Priorities[p], record.Candidate, *other, *a.Strategy, order, score);
      record.Keys[p] = Targeting_Sort_Key(order, score);
    }
    Targeting_Append(a.Records, record, Targeting_Record_Step);
  }
  Sort_Target_Records(a);
  a.Candidates.clear();
  for (const TTarget_Sort_Entry& entry : a.Sorted)
    a.Candidates.push_back(a.Records[std::size_t(entry.Number)].Candidate);
  for (const TTarget_Candidate& c : a.Set_Aside) a.Candidates.push_back(c);
}

// Modes 0 and 1: the first weapon target that still stands, engaged at the
// longest range among the weapons that could fire at it.
TCombat_Draw_Object* Targeting_Weapon_Primary(const TCombat_Draw_Object& piece, float& engage) {
  for (std::int32_t n = 1; n <= piece.Weapon_Count(); ++n) {
    TCombat_Draw_Object* target =
        Targeting_Piece_By_Id(piece.Weapons[std::size_t(n) - 1].Target_Id);
    if (!target) continue;
    engage = 0;
    for (const TCombat_Weapon_Rec& w : piece.Weapons) {
      if (piece.Can_Weapon_Target(target, w, true, target->Get_Target_Kind()))
        engage = std::max(engage, w.Range);
    }
    return target;
  }
  return nullptr;
}

template <typename TTest>
TCombat_Draw_Object* Targeting_First_Candidate(const TAuto_Target_Arrays& a, TTest test) {
  for (const TTarget_Candidate& c : a.Candidates)
    if (TCombat_Draw_Object* other = Targeting_Piece_At(c.Piece_Index); other && test(*other))
      return other;
  return nullptr;
}

TCombat_Draw_Object* Targeting_Choose_Primary(const TAuto_Target_Arrays& a, std::int32_t mode,
                                              float& engage) {
  TCombat_Draw_Object& piece = *a.Piece;
  TCombat_Draw_Object* primary = nullptr;
  engage = 0;
  if (mode == Combat_Targeting_Mode::Primary_Only || mode == Combat_Targeting_Mode::By_Hand)
    primary = Targeting_Weapon_Primary(piece, engage);
  if (!primary) {
    engage = 0;
    primary = Targeting_Piece_At(a.Candidates.front().Piece_Index);
    if (primary && piece.Unit_Flag_A && piece.Move_Order_Kind == 0 && piece.Move_Target_Id == 0 &&
        piece.Auto_Move)
      piece.Set_Move_Target(primary->Piece_Id);
  }
  if (Targeting_Boards(*a.Strategy, piece))
    if (TCombat_Draw_Object* found = Targeting_First_Candidate(
            a, [&piece](const TCombat_Draw_Object& t) { return Can_Board_Target(piece, t); }))
      primary = found;
  if (Targeting_Invades(*a.Strategy, piece))
    if (TCombat_Draw_Object* found = Targeting_First_Candidate(
            a, [&piece](const TCombat_Draw_Object& t) { return Can_Invade_Target(piece, t); }))
      primary = found;
  return primary;
}

// The factor of the last threshold priority; 0 without one.
float Targeting_Threshold_Factor(const TStratagem& strategy) {
  float factor = 0;
  for (int p = 1; p <= Targeting_Priority_Count; ++p) {
    const std::uint8_t v = strategy.Get_Target_Priority(p);
    if (v >= Targeting_First_Threshold && v <= Targeting_Last_Threshold)
      factor = Targeting_Threshold_Factors[v - Targeting_First_Threshold];
  }
  return factor;
}

bool Targeting_Passes_Threat(const TCombat_Weapon_Rec& w, TTarget_Candidate& c,
                             const TCombat_Draw_Object& target, float factor) {
  if (w.Component_Kind == Targeting_Covered_Weapon_Kind)
    return Targeting_Hit_Points(c, target) > target.Threat_Received;
  return factor <= 0 || Targeting_Hit_Points(c, target) * factor > target.Threat_Received;
}

// The first candidate in order that the weapon reaches and may take.
std::int32_t Targeting_Weapon_Choice(TAuto_Target_Arrays& a, const TCombat_Weapon_Rec& w,
                                     float factor) {
  for (TTarget_Candidate& c : a.Candidates) {
    if (c.Distance > w.Range) continue;
    const TCombat_Draw_Object* other = Targeting_Piece_At(c.Piece_Index);
    if (!other) continue;
    if (!a.Piece->Can_Weapon_Target(other, w, false, c.Target_Kind)) continue;
    if (Targeting_Passes_Threat(w, c, *other, factor)) return other->Piece_Id;
  }
  return 0;
}

void Targeting_Assign_Weapons(TAuto_Target_Arrays& a, std::int32_t mode,
                              const TCombat_Draw_Object* primary, float& engage) {
  TCombat_Draw_Object& piece = *a.Piece;
  const float factor = Targeting_Threshold_Factor(*a.Strategy);
  for (std::int32_t n = 1; n <= piece.Weapon_Count(); ++n) {
    const TCombat_Weapon_Rec& w = piece.Weapons[std::size_t(n) - 1];
    if (primary && piece.Can_Weapon_Target(primary, w, true, primary->Get_Target_Kind()))
      engage = std::max(engage, Get_Effective_Range(w, piece, *primary));
    if (mode == Combat_Targeting_Mode::By_Hand) {
      const TCombat_Draw_Object* kept = Targeting_Piece_By_Id(w.Target_Id);
      if (kept && piece.Can_Weapon_Target(kept, w, true, kept->Get_Target_Kind())) continue;
    }
    piece.Set_Weapon_Target(n, Targeting_Weapon_Choice(a, w, factor), false);
  }
}

void Targeting_Run(TAuto_Target_Arrays& a, std::int32_t mode) {
  TCombat_Draw_Object& piece = *a.Piece;
  piece.Set_Primary_Target(0, 0);
  if (!a.Strategy) return;
  Targeting_Fill_Kinds(a, piece, *a.Strategy);
  Collect_Target_Candidates(a);
  if (a.Candidates.empty()) {
    piece.Clear_Weapon_Targets(false);
    return;
  }
  Sort_Target_Candidates(a);
  float engage = 0;
  const TCombat_Draw_Object* primary = Targeting_Choose_Primary(a, mode, engage);
  if (mode != Combat_Targeting_Mode::Primary_Only)
    Targeting_Assign_Weapons(a, mode, primary, engage);
  if (primary) piece.Set_Primary_Target(primary->Piece_Id, engage);
}

}  // namespace

void Create_Auto_Target_Arrays() {
  Auto_Target_Arrays = std::make_unique<TAuto_Target_Arrays>();
  Auto_Target_Arrays->Candidates.reserve(Targeting_Candidate_Start);
  Auto_Target_Arrays->Set_Aside.reserve(Targeting_Candidate_Start);
  Auto_Target_Arrays->Records.reserve(Targeting_Record_Start);
}

void Free_Auto_Target_Arrays() {
  Auto_Target_Arrays.reset();
}

void Combat_Auto_Target(TCombat_Draw_Object& piece, std::int32_t mode) {
  if (!Auto_Target_Arrays) Create_Auto_Target_Arrays();
  TAuto_Target_Arrays& a = *Auto_Target_Arrays;
  a.Piece = &piece;
  a.Strategy = piece.Get_Stratagem();
  Targeting_Run(a, mode);
  a.Piece = nullptr;
  a.Strategy = nullptr;
}

std::int32_t Auto_Target_Candidate_Count() {
  return Auto_Target_Arrays ? std::int32_t(Auto_Target_Arrays->Candidates.size()) : 0;
}

TTarget_Candidate Auto_Target_Candidate(std::int32_t n) {
  if (n < 1 || n > Auto_Target_Candidate_Count()) return {};
  TTarget_Candidate& c = Auto_Target_Arrays->Candidates[std::size_t(n - 1)];
  if (const TCombat_Draw_Object* piece = Targeting_Piece_At(c.Piece_Index))
    Targeting_Hit_Points(c, *piece);
  return c;
}

float Get_Effective_Range(const TCombat_Weapon_Rec& weapon, const TCombat_Draw_Object& piece,
                          const TCombat_Draw_Object& target) {
  const float range = weapon.Range;
  if (weapon.Component_Kind != Targeting_Reach_Weapon_Kind) return range;
  const auto distance = [&piece](const TVector3& p) {
    const float dx = p.X - piece.Position.X, dy = p.Y - piece.Position.Y,
                dz = p.Z - piece.Position.Z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
  };
  const float d = distance(target.Position);
  if (!(d < range + Targeting_Reach_Margin)) return range;
  TVector3 v;
  target.Get_Velocity(v);
  const TVector3 moved{target.Position.X + v.X, target.Position.Y + v.Y, target.Position.Z + v.Z};
  if (!(distance(moved) > d) || !(weapon.Torpedo_Speed > 0)) return range;
  const float speed = std::sqrt(v.X * v.X + v.Y * v.Y + v.Z * v.Z);
  return range - std::min(range, d) / weapon.Torpedo_Speed * speed;
}
