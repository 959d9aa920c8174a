// How a carried unit takes a hit (shields, armour, then a sweep over its
// inner sections), regains shields, mends itself over time and is repaired
// at the end of the turn.

#include <algorithm>
#include <cmath>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Random.h"
#include "empire/CargoItem.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/VehicleDesign.h"
#include "galaxy/SpaceLst.h"
#include "gamedata/Datafile_DamageTypes.h"
#include "gamedata/Datafile_VehicleSize.h"

namespace {

constexpr std::uint8_t Section_Armor = 1;
// Happiness events of a unit destroyed, and experience events of hits on
// units.
constexpr std::uint8_t Happiness_Unit_Destroyed = 19, Happiness_Unit_Lost = 25;
constexpr std::int32_t Experience_Unit_Hit = 6, Experience_Unit_Destroyed = 11;
// What a full restore adds to the repair pool.
constexpr float Full_Restore_Pool = 1000000;

// Passes a hit through one protective layer with its (effective, passing)
// percentages: the passing share goes by, the layer takes the effective
// share of the rest up to what it has left, and what the layer did not take
// goes on at full strength. Answers the points the layer took.
float Through_Layer(float& damage, float left, float effective, float passing) {
  // Example with damage 100, effective 50 and passing 20: 20 goes by and 50 percent of the other
  // 80 gives 40. A layer with 50 left takes 40, and 20 goes on. A layer with 30 left takes 30; the
  // remaining 10 is scaled back to 20, and with the 20 that went by, 40 goes on.
  const float passed = passing / 100 * damage;
  damage = effective / 100 * (damage - passed);
  float taken;
  if (left > damage) {
    taken = damage;
    damage = 0;
  } else {
    taken = left;
    damage -= left;
  }
  // Guards against dividing by zero. With effective 0 the layer takes no points, yet only the
  // passing share goes on.
  if (effective != 0) damage /= effective / 100;
  damage += passed;
  return taken;
}

}  // namespace

// Checks the hit, lets Apply_Damage_To do the work, then books the consequences. The hit is
// changed in place: Damage ends as what was left over and Hit tells whether something was struck.
// Without positive damage, a design or a known damage type it answers false and leaves the unit
// alone.
bool TCargo_Item_Unit::Apply_Damage(TCargo_Hit& hit) {
  hit.Hit = false;
  const TVehicle_Design* design = Get_Design();
  const TDamage_Type* type = Cargo_Damage_Type(hit.Damage_Type);
  if (hit.Damage <= 0 || !design || !type) return false;
  const TVehicle_Size* size = Get_Vehicle_Size();
  const bool destroyed =
      Apply_Damage_To(hit, *type, Get_Hit_Components(), size ? size->Vehicle_Type : 0);
  // Leaves before all bookkeeping, so a suppressed hit adds no happiness event, no experience and
  // no count in either design's statistics, even when the unit is destroyed.
  if (hit.Suppress_Events) return destroyed;
  if (TEmpire* empire = destroyed && Empire_List ? Empire_List->Get_Empire(Empire_Id) : nullptr) {
    empire->Get_Happiness().Add_Event(Happiness_Unit_Destroyed, 1, hit.Victim_System,
                                      hit.Victim_Location);
    empire->Get_Happiness().Add_Event(Happiness_Unit_Lost, 1, 0, 0);
  }
  TSpace_Object* attacker = hit.Attacker_Id != 0 && Space_Object_List
                                ? Space_Object_List->Get_Object_By_ID(hit.Attacker_Id)
                                : nullptr;
  if (attacker && destroyed) {
    if (TVehicle_Design* attacker_design = attacker->Get_Vehicle_Design())
      attacker_design->Get_Statistics().Add_Structure_Destroyed(design->Total_Tonnage_Structure);
    attacker->Gain_Experience(Experience_Unit_Destroyed, true, design->Total_Tonnage_Structure);
  } else if (attacker && hit.Hit) {
    attacker->Gain_Experience(Experience_Unit_Hit, true, hit.Damage);
  }
  // Item leads back to the cargo item that holds the unit and may be null; the loss is then not
  // counted on the design.
  if (destroyed && Item) Item->Count_Unit_Destroyed();
  return destroyed;
}

// The order matters: special effects, vehicle type percentage, shields, shield gain, armour, then
// the inner sections, each step working on what the one before left in d. The component list is a
// snapshot whose entries do not change here, so damage is read anew through Get_Component_Damage
// each time.
bool TCargo_Item_Unit::Apply_Damage_To(TCargo_Hit& hit, const TDamage_Type& type,
                                       const std::vector<TCargo_Unit_Component>& components,
                                       std::uint8_t vehicle_type) {
  float& d = hit.Damage;
  // An effect that answers true replaces the ordinary hit: shields, armour and inner sections are
  // all passed over, but the check for destruction below still runs.
  if (type.Apply_Effects(Damage_Target::Cargo_Item, nullptr, nullptr, d)) {
    hit.Hit = true;
  } else {
    if (d > 0) d = d * type.Get_Vehicle_Type_Percent(vehicle_type) / 100;
    // For such a type any shields above 0 stop the whole hit and lose nothing themselves.
    if (Shields > 0 && type.Stopped_By_Shields) {
      d = 0;
    } else if (d > 0 && Shields > 0) {
      float effective = 100, passing = 0;
      type.Get_Shield_Values(Shield_Level, effective, passing);
      const float left = Shields;
      const float taken = Through_Layer(d, left, effective, passing);
      // Only whole points come off: shields of 30 that take 12.7 drop by 12 to 18. When the layer
      // took all it had, shields go to exactly 0.
      Shields = taken < left ? Shields - std::trunc(taken) : 0;
      hit.Hit = true;
    }
    // Comes after the shield layer, so the points gained do not help against this same hit. The
    // gain is limited by what is left of the damage: shields 10, gain 5 and d 3 give 13, or
    // Max_Shields if that is lower. d itself is not reduced.
    if (Shield_Gain > 0 && Max_Shields > 0 && Damage_Unit_Percent(type) > 0)
      Shields = std::min<float>(Max_Shields, Shields + std::min(Shield_Gain, d));
    if (type.Stopped_By_Armor && Get_Armor_Left() > 0) d = 0;
    for (const TCargo_Unit_Component& c : components) {
      if (d <= 0) break;
      if (c.Component_Id <= 0 || c.Section != Section_Armor || !c.Has_Data) continue;
      const std::int32_t left = Cargo_Whole(double(c.Structure) - Get_Component_Damage(c.Index));
      // A flat deduction made by each armour component that still has structure, before its
      // percentages apply: d 10 with a value of 4 goes on as 6. A destroyed component deducts
      // nothing.
      if (left > 0 && c.Ability_19 > 0) d = std::max(0.0f, d - c.Ability_19);
      if (left <= 0 || d <= 0) continue;
      float effective = 100, passing = 0;
      type.Get_Armor_Values(c.Armor_Key, effective, passing);
      const float taken = Through_Layer(d, float(left), effective, passing);
      Add_Component_Damage(c.Index, taken < left ? Cargo_Whole(taken) : left, false);
      hit.Hit = true;
    }
    // Applied only now, so shields and armour wear down by the unscaled points and just the inner
    // sections feel this percentage.
    if (d > 0) d = d * Damage_Unit_Percent(type) / 100;
    // Section 3 gets only what section 2 left over.
    for (std::uint8_t section : {2, 3}) {
      if (d <= 0 || components.empty()) break;
      const float before = d;
      d = Distribute_Damage(hit.Order_Mode, section, d, type, components);
      if (d != before) hit.Hit = true;
    }
  }
  // The verdict rests on component damage alone. The recalculation is up to the caller, while the
  // damage sum is refreshed after every hit.
  const bool destroyed = m_components_destroyed(components);
  if (hit.Recalculate) Recalculate();
  m_sum_damage();
  // The caller gets whole points back: a remainder of 7.9 becomes 7.
  d = std::trunc(d);
  return destroyed;
}

// A unit lives while one component of section 2 or 3 has structure left; intact armour does not
// save it. A unit without such components therefore counts as destroyed.
bool TCargo_Item_Unit::m_components_destroyed(
    const std::vector<TCargo_Unit_Component>& components) const {
  return std::none_of(components.begin(), components.end(), [&](const TCargo_Unit_Component& c) {
    return (c.Section == 2 || c.Section == 3) && Get_Component_Damage(c.Index) < c.Structure;
  });
}

float TCargo_Item_Unit::Distribute_Damage(int order_mode, std::uint8_t section, float damage,
                                          const TDamage_Type& type,
                                          const std::vector<TCargo_Unit_Component>& components) {
  // Modes 2 and 4 sweep along x, the others along y; 2 and 3 go downward.
  // A step of the sweep that meets no component changes nothing, so the
  // sweep visits only the coordinates that some component lies on.
  const bool along_x = order_mode == 2 || order_mode == 4;
  const bool downward = order_mode == 2 || order_mode == 3;
  // Holds pointers into the caller's list, which must not be resized while the sweep runs.
  std::vector<const TCargo_Unit_Component*> eligible;
  const TEmpire* empire = Empire_List ? Empire_List->Get_Empire(Empire_Id) : nullptr;
  for (const TCargo_Unit_Component& c : components)
    if (c.Component_Id > 0 && c.Section == section &&
        Damage_Target_Allowed(type, empire, Formula_Slot::Ship_Component,
                              static_cast<const TShip_Component*>(::Get_Component(c.Component_Id)),
                              c.Level, c.Level))
      eligible.push_back(&c);
  const auto coordinate = [along_x](const TCargo_Unit_Component* c) {
    return along_x ? c->Pixel_X : c->Pixel_Y;
  };
  std::vector<std::int32_t> rows;
  // Components with a negative coordinate on the sweep axis get no row, so the sweep never reaches
  // them.
  for (const TCargo_Unit_Component* c : eligible)
    if (coordinate(c) >= 0) rows.push_back(coordinate(c));
  // Coordinates 5, 3, 5 become 3, 5, or 5, 3 when the sweep goes downward.
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  if (downward) std::reverse(rows.begin(), rows.end());
  for (std::int32_t row : rows) {
    if (damage <= 0) break;
    std::vector<const TCargo_Unit_Component*> gathered;
    for (const TCargo_Unit_Component* c : eligible) {
      if (coordinate(c) != row) continue;
      gathered.push_back(c);
      // From the third component of a row on, each arrival swaps two random places, so a row of
      // one or two keeps list order. A row of four makes four draws; changing that number shifts
      // the random sequence for whatever draws next.
      if (const std::int32_t e = std::int32_t(gathered.size()); e >= 3) {
        const std::int32_t a = Random_Integer(1, e), b = Random_Integer(1, e);
        std::swap(gathered[std::size_t(a - 1)], gathered[std::size_t(b - 1)]);
      }
    }
    for (const TCargo_Unit_Component* c : gathered) {
      if (damage <= 0) break;
      const std::int32_t left = Cargo_Whole(double(c->Structure) - Get_Component_Damage(c->Index));
      if (left > 0 && c->Ability_19 > 0) damage = std::max(0.0f, damage - c->Ability_19);
      if (left <= 0 || damage <= 0) continue;
      // Must be worked out before damage is changed on the next line. Damage 50 against 20 left
      // applies 20 and carries 30 on; damage below what is left is used up here.
      const std::int32_t applied = damage < left ? Cargo_Whole(damage) : left;
      damage = damage < left ? 0 : damage - left;
      Add_Component_Damage(c->Index, applied, false);
    }
  }
  return damage;
}

// Mode 1 restores shields at once and mends as far as a huge pool reaches, mode 2 advances by the
// elapsed time, and other modes do nothing.
void TCargo_Item_Unit::Time_Step(int mode, double elapsed_ms) {
  if (mode == 1) {
    Shields = float(Max_Shields);
    if (Repair_Rate > 0) {
      Repair_Pool += Full_Restore_Pool;
      m_spend_repair_pool(Get_Hit_Components());
      // What is left of the huge pool must not survive, or later time steps would mend for free.
      Repair_Pool = 0;
    }
    return;
  }
  if (mode != 2) return;
  // The rate is per second: 20 over 500 ms adds 10. Shields already above the maximum are left as
  // they are.
  if (Shield_Regeneration > 0 && Shields < float(Max_Shields))
    Shields = std::min<float>(float(Max_Shields),
                              float(Shields + Shield_Regeneration / 1000.0 * elapsed_ms));
  if (Repair_Rate > 0) {
    Repair_Pool = float(Repair_Pool + elapsed_ms * Repair_Rate / 1000.0);
    // Small steps add up first: a rate of 3 with steps of 100 ms adds 0.3 each time, so the pool
    // is first spent on the fourth step, at 1.2.
    if (Repair_Pool > 1) m_spend_repair_pool(Get_Hit_Components());
  }
}

// Pays one pool point per point of damage, in list order, and only for components with a repair
// ability of their own.
void TCargo_Item_Unit::m_spend_repair_pool(const std::vector<TCargo_Unit_Component>& components) {
  bool met = false;
  for (const TCargo_Unit_Component& c : components) {
    if (Repair_Pool <= 0) break;
    const std::int32_t damage = Get_Component_Damage(c.Index);
    if (c.Repair_Ability <= 0 || damage <= 0) continue;
    met = true;
    if (float(damage) <= Repair_Pool) {
      Repair_Pool -= float(damage);
      Repair_Component(c.Index, damage, false);
    } else if (Repair_Pool > 1) {
      const float whole = std::trunc(Repair_Pool);
      Repair_Component(c.Index, Cargo_Whole(whole), false);
      Repair_Pool -= whole;
    }
  }
  // With nothing to mend the pool is emptied, so an undamaged unit cannot save up repairs for a
  // later hit.
  if (!met) Repair_Pool = 0;
}

// Serves the empire's priority groups in their order, then spends what remains on any group. The
// points are the caller's own variable, so what this unit leaves can go to the next one.
void TCargo_Item_Unit::Repair(std::uint16_t empire_id, double& points) {
  const TEmpire* empire = Empire_List ? Empire_List->Get_Empire(empire_id) : nullptr;
  if (!empire) return;
  bool qualified = false;
  for (const std::string& group : empire->Repair_Priorities_1) {
    if (points <= 0) break;
    qualified |= m_repair_group(empire_id, group, points);
  }
  if (points > 0) qualified |= m_repair_group(empire_id, "", points);
  if (qualified) Recalculate();
}

// An empty group name matches every component. Empire_List is used without a test because Repair
// has already found the empire in it.
bool TCargo_Item_Unit::m_repair_group(std::uint16_t empire_id, const std::string& group,
                                      double& points) {
  const TEmpire* empire = Empire_List->Get_Empire(empire_id);
  bool qualified = false;
  for (const TCargo_Unit_Component& c : Get_Hit_Components()) {
    if (points <= 0) break;
    const std::int32_t damage = Get_Component_Damage(c.Index);
    if (!c.Has_Data || damage <= 0) continue;
    if (!group.empty() && Compare_Text_No_Case(c.Group, group) != 0) continue;
    // The repairing empire, which need not be the unit's owner, must have reached the component's
    // level.
    if (empire->Get_Research().Get_Component_Level(c.Component_Id) < c.Level) continue;
    qualified = true;
    // The price of a full repair is the component's space, however small its damage: space 10 out
    // of 25 points leaves 15.
    if (c.Space < points) {
      points -= c.Space;
      Repair_Component(c.Index, damage, false);
    } else {
      // The last points buy a share of the full structure: 5 points for space 20 and structure 40
      // mend a quarter, 10. Below a space of 1 the points themselves serve as the share.
      const double share = c.Space < 1 ? points : points / c.Space;
      Repair_Component(c.Index, Cargo_Whole(share * c.Structure), false);
      points = 0;
    }
  }
  return qualified;
}
