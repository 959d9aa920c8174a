// How a cargo item takes a hit and how a facility is repaired; units
// answer through their payload.

#include <algorithm>

#include "core/Global.h"
#include "empire/CargoItem.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "galaxy/SpaceLst.h"
#include "gamedata/Datafile_DamageTypes.h"
#include "gamedata/Datafile_GameSettings.h"

namespace {

// The experience events of hits on cargo.
constexpr std::int32_t Experience_Facility_Hit = 7;
constexpr std::int32_t Experience_Facility_Destroyed = 12;
constexpr std::int32_t Experience_Population_Killed = 13;
// The happiness event of population killed.
constexpr std::uint8_t Happiness_Population_Killed = 18;

// An id of 0 stands for no attacker. The answer is also nullptr while no object list exists, so
// callers test it before they grant experience.
TSpace_Object* Attacker(std::int32_t id) {
  return id != 0 && Space_Object_List ? Space_Object_List->Get_Object_By_ID(id) : nullptr;
}

}  // namespace

// Number 0 falls back on the first damage type. The result can be nullptr, which is why
// Apply_Damage tests it before it hands the type on by reference.
const TDamage_Type* Cargo_Damage_Type(std::int32_t number) {
  return number == 0 ? Get_First_Damage_Type() : Get_Damage_Type(number);
}

// A unit receives the share of a hit that goes on past shields and armour
// to the other components; a facility the share meant for cargo; a
// population loses the planet value of people per point.
float Damage_Unit_Percent(const TDamage_Type& type) {
  return type.Get_Structure_Percent();
}

// In percent, so m_damage_facility divides it by 100 to get a share.
float Damage_Facility_Percent(const TDamage_Type& type) {
  return type.Get_Cargo_Percent();
}

float Damage_Population_Factor(const TDamage_Type& type) {
  return type.Planet_Value;
}

bool Damage_Target_Allowed(const TDamage_Type& type, const TEmpire* empire, int slot,
                           TFormula_Object_Ref object, std::int32_t value,
                           std::int32_t asked_value) {
  // The requirement list keeps the binding for this one evaluation only.
  TRequirements& requirements = const_cast<TDamage_Type&>(type).Requirements;
  // Without requirements each target is allowed, and neither the empire nor the object is looked
  // at.
  if (requirements.Count() == 0) return true;
  if (!object.Is_Empty()) requirements.Add_Object_Binding(slot, object, value);
  return requirements.Evaluate_Placement(empire, nullptr, nullptr, asked_value);
}

// Picks the handling by payload. True means the item is used up or destroyed, and hit.Damage then
// holds what the item did not absorb. Only population and facilities need the damage type, so
// stores take a hit even when the type is unknown.
bool TCargo_Item::Apply_Damage(TCargo_Hit& hit) {
  // Cleared before any early return, so a hit that reaches nothing is not reported as one.
  hit.Hit = false;
  if (TCargo_Item_Unit* unit = Get_Unit_Payload()) return unit->Apply_Damage(hit);
  if (hit.Damage <= 0) return false;
  const TDamage_Type* type = Cargo_Damage_Type(hit.Damage_Type);
  if (Population()) return type && m_damage_population(hit, *type);
  if (Facility()) return type && m_damage_facility(hit, *type);
  if (std::holds_alternative<TCargo_Item_Supplies>(m_payload))
    return m_damage_store(hit, Game_Settings ? Game_Settings->Supplies_Factor : 0.1f);
  if (std::holds_alternative<TCargo_Item_Ordnance>(m_payload))
    return m_damage_store(hit, Game_Settings ? Game_Settings->Ordnance_Factor : 0.1f);
  return false;
}

// Turns points into people and back. With 10 points, a factor of 5 and 30 people, 50 would die, so
// all 30 do; they use up 30 / 5 = 6 points, 4 stay in the hit and the answer is true. With 80
// people, 30 survive and nothing is left of the hit.
bool TCargo_Item::m_damage_population(TCargo_Hit& hit, const TDamage_Type& type) {
  TCargo_Item_Population& p = *Population();
  const float factor = Damage_Population_Factor(type);
  std::int32_t killed = Cargo_Whole(double(hit.Damage) * factor);
  // Must be read before the amount changes, as a group that is wiped out still counts as hit.
  hit.Hit = p.Amount > 0;
  bool destroyed = false;
  if (killed < p.Amount) {
    p.Amount = Cargo_Whole(double(p.Amount) - killed);
    hit.Damage = 0;
  } else {
    killed = p.Amount;
    p.Amount = 0;
    // Converts the people killed back into points; the test of the factor keeps the division from
    // a divisor of 0.
    hit.Damage -= factor > 0 ? float(Cargo_Whole(killed / double(factor))) : float(killed);
    destroyed = true;
  }
  if (killed <= 0) return destroyed;
  // Suppress_Events silences only the happiness event; the attacker's experience below does not
  // depend on it. The count is clamped because the event takes it as 16 bits.
  if (TEmpire* empire =
          Empire_List && !hit.Suppress_Events ? Empire_List->Get_Empire(p.Empire_Id) : nullptr)
    empire->Get_Happiness().Add_Event(Happiness_Population_Killed,
                                      static_cast<std::uint16_t>(Clamp_To_Word(killed)),
                                      hit.Victim_System, hit.Victim_Location);
  if (TSpace_Object* attacker = Attacker(hit.Attacker_Id))
    attacker->Gain_Experience(Experience_Population_Killed, true, killed);
  return destroyed;
}

// Only the type's share of the hit works on the structure. With 40 points, a share of 50 percent,
// structure 30 and damage 15, 20 points meet 15 left: the facility is destroyed, 5 points remain,
// and dividing by the share hands back 10 points of the original hit.
bool TCargo_Item::m_damage_facility(TCargo_Hit& hit, const TDamage_Type& type) {
  TCargo_Item_Facility& f = *Facility();
  const double share = Damage_Facility_Percent(type) / 100.0;
  double left_over = hit.Damage * share;
  std::int32_t left = 0;
  bool destroyed = false;
  if (left_over > 0) {
    left = Cargo_Whole(double(f.Structure) - f.Damage);
    if (left_over < left) {
      f.Damage = Cargo_Whole(f.Damage + left_over);
      left_over = 0;
    } else {
      f.Damage = f.Structure;
      left_over -= left;
      destroyed = true;
    }
    f.Damage = std::max(0, f.Damage);
    hit.Hit = true;
  }
  // A type that does not reach facilities hands the whole hit back.
  if (share != 0) hit.Damage = float(Cargo_Whole(left_over / share));
  if (TSpace_Object* attacker = Attacker(hit.Attacker_Id)) {
    if (destroyed)
      attacker->Gain_Experience(Experience_Facility_Destroyed, true, f.Structure);
    else
      attacker->Gain_Experience(Experience_Facility_Hit, true, left);
  }
  return destroyed;
}

// The factor is the points that one stored unit absorbs, and the payload must be a store, as the
// amount is dereferenced untested. With a factor of 0.1 a hit of 5 takes about 50 units; a store
// of 30 is emptied, absorbs 3 points and leaves 2.
bool TCargo_Item::m_damage_store(TCargo_Hit& hit, float factor) {
  float& amount = *m_store_amount();
  const double taken = factor > 0 ? hit.Damage / double(factor) : hit.Damage;
  hit.Hit = true;
  if (taken >= amount) {
    hit.Damage -= float(Cargo_Whole(amount * double(factor)));
    amount = 0;
    return true;
  }
  amount = float(amount - taken);
  hit.Damage = 0;
  return false;
}

// Full repair of a facility costs its cargo space in points. With space 20, structure 100 and 5
// points, a quarter of the structure (25) is mended and no points remain; with space 2 the damage
// is cleared and 3 points go on to the caller.
void TCargo_Item::Repair(std::uint16_t empire, double& points) {
  if (TCargo_Item_Unit* unit = Get_Unit_Payload()) {
    unit->Repair(empire, points);
    return;
  }
  TCargo_Item_Facility* f = Facility();
  if (!f) return;
  const double space = Get_Cargo_Space(empire);
  if (space < points) {
    points -= space;
    f->Damage = 0;
    return;
  }
  // Space can be 0 or less here only when the points are too, and the test avoids dividing by 0.
  const double share = space <= 0 ? points : points / space;
  f->Damage = std::max(0, Cargo_Whole(f->Damage - f->Structure * share));
  points = 0;
}

void TCargo_Item::Time_Step(int mode, double elapsed_ms) {
  if (TCargo_Item_Unit* unit = Get_Unit_Payload()) unit->Time_Step(mode, elapsed_ms);
}
