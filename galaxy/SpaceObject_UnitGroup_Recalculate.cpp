// The unit group's recalculation from its units and the abilities at its
// place, its construction queue, dormancy, arrival and resupply, and the
// naming of a new group.

#include <algorithm>
#include <cmath>

#include "combat_model/Combat_Empire_Bonus.h"
#include "core/GameStringUtilities.h"
#include "empire/Empire.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_UnitGroup.h"
#include "galaxy/SpaceObject_Vehicle.h"
#include "gamedata/Datafile_VehicleUnitTypes.h"
#include "rules/Abilities_Galaxy.h"

namespace {

// The group's word between its unit type and its number.
constexpr int Text_Group_Word = 42;
// Digits of the number that ends a group's name.
constexpr std::int32_t Name_Number_Digits = 4;

// A value raised by a percent when the percent is not 0.
float Raised(float value, float percent) {
  // A value of 50 with a percent of 20 gives 50 * 120 / 100 = 60.
  return percent != 0 ? value * (percent + 100) / 100 : value;
}

}  // namespace

void TUnit_Group::Recalculate_Values() {
  // m_check_dormant can call Wake_Up, which calls back into this method; the flag makes that inner
  // call return at once instead of recursing.
  if (m_recalculating) return;
  m_recalculating = true;
  // Read before the stores are capped, so shields and movement below are judged by what the group
  // held on entry. Without an ability query only the dormancy check runs.
  const double supplies = Get_Supplies();
  if (TGalaxy_Abilities* query = m_ability_query()) m_recalculate_with(*query, supplies);
  m_check_dormant();
  m_recalculating = false;
}

void TUnit_Group::m_recalculate_with(TGalaxy_Abilities& query, double supplies) {
  const TUnit_Group_Ability_Summary a = query.Get_Unit_Group_Ability_Summary(Owner, 0);
  Supply_Rate = float(m_boosted_rate(a.Total_172, std::int32_t(std::trunc(a.Highest_173))));
  Ordnance_Rate = float(m_boosted_rate(a.Total_79, std::int32_t(std::trunc(a.Highest_80))));
  Supplies_Others = !Is_Inactive() && Supply_Rate > 0;
  Ordnance_Others = !Is_Inactive() && Ordnance_Rate > 0;
  Supply_Capacity = a.Total_174;
  Ordnance_Capacity = a.Total_81;
  // Needs the two capacities just set; a store above its new capacity is cut down to it.
  m_cargo->Cap_Stores(Supply_Capacity, Ordnance_Capacity);
  Flag_176 = a.Has_176_177_Or_178;
  Can_Construct_Flag = a.Has_156;
  Flag_52 = a.Highest_52 > 0 || a.Highest_53 > 0;
  Flag_124 = a.Has_124_125_Or_126;
  Combat_Value_A = Raised(a.Total_7, a.Total_238);
  Combat_Value_B = Raised(a.Total_8, a.Total_239);
  Maximum_Shield_Points = a.Amount_2_Total_145;
  if (Combat_Bonus_Count() > 0) Maximum_Shield_Points += Combat_Get_Empire_Bonus(Owner);
  // Comes after the empire bonus, so a group without supplies or an inactive one loses that bonus
  // too.
  if (supplies <= 0 || Is_Inactive()) Maximum_Shield_Points = 0;
  // Only lowers the current points: 80 points under a new maximum of 50 become 50, while 30 stay
  // 30.
  Shield_Points = std::min(Shield_Points, float(Maximum_Shield_Points));
  // The clamp keeps the speed within 16 bits: 70000 becomes 65535 and a negative speed 0, where
  // the bare cast would wrap.
  Movement_Maximum =
      static_cast<std::uint16_t>(std::clamp(m_cargo->Get_Best_Unit_Speed(), 0, 65535));
  // A group that can move still crawls at 1 without supplies; the inactive test follows so that it
  // overrides even this.
  if (Movement_Maximum != 0 && supplies <= 0) Movement_Maximum = 1;
  if (Is_Inactive()) Movement_Maximum = 0;
  Resource_Values = Is_Inactive() ? std::array<std::int32_t, 2>{}
                                  : std::array<std::int32_t, 2>{a.Key_Sum_12_And_15, a.Key_Sum_14};
  // Depends on Can_Construct_Flag, set above from the same summary.
  m_apply_queue_rule();
  Vehicle::Limit_Movement_And_Stores(*this, *m_cargo, Is_Inactive());
  m_set_levels(Is_Inactive() ? nullptr : &query, false, Sensor_Level, Concealment_Level,
               Sensor_Range);
  Sector_Concealment_Level = m_abilities.Get_Ability_150_Highest(Owner, 0);
}

void TUnit_Group::m_check_dormant() {
  // Units that live off nothing are made dormant here. Other dormant groups are woken once their
  // concealment falls below 2 or their supplies run out.
  if (Dormant == 0 && m_self_sufficient())
    Dormant = 1;
  else if (Dormant != 0 && (!Can_Go_Dormant() || (Get_Supplies() <= 0 && !m_self_sufficient())))
    Wake_Up();
}

void TUnit_Group::m_apply_queue_rule() {
  Vehicle::Apply_Queue_Rule(*this, m_queue, Has_Active_Construction_Queue() && !Is_Inactive());
}

void TUnit_Group::After_Load() {
  Recalculate_Values();
  // Repeated because the recalculation skips the queue rule when there is no ability query.
  m_apply_queue_rule();
}

double TUnit_Group::Get_Transferable_Supplies() const {
  // The flag dates from the last recalculation, so the inactive state is tested again here.
  return Supplies_Others && !Is_Inactive() ? Get_Supplies() : 0;
}

double TUnit_Group::Get_Transferable_Ordnance() const {
  return Ordnance_Others && !Is_Inactive() ? Get_Ordnance() : 0;
}

bool TUnit_Group::Can_Go_Dormant() const {
  // Reads the field and not Get_Concealment_Level, which reports 1 for an awake group and would
  // keep it from ever going dormant.
  return Concealment_Level >= 2 && (Get_Supplies() > 0 || m_self_sufficient());
}

void TUnit_Group::m_update_system(bool test_contacts) {
  TSystem* system = System_List && System > 0 ? System_List->Get_System(System) : nullptr;
  if (!system) return;
  system->Update_Contents(false);
  if (test_contacts) system->Check_For_Empire_Contact();
}

void TUnit_Group::Go_Dormant() {
  if (!Can_Go_Dormant()) return;
  const std::uint8_t before = Dormant;
  Dormant = 1;
  Recalculate_Values();
  // Compared after the recalculation, which may have woken the group again; if it was awake
  // before, nothing has changed then.
  if (before != Dormant) m_update_system(false);
}

void TUnit_Group::Wake_Up() {
  const std::uint8_t before = Dormant;
  Dormant = m_self_sufficient() ? 1 : 0;
  // Outside a system only the flag changes, with no recalculation. Units that live off nothing get
  // 1 again, so if already dormant they stop here.
  if (before == Dormant || !System_List || System <= 0) return;
  Recalculate_Values();
  m_update_system(true);
}

void TUnit_Group::Update_At_Location() {
  if (m_self_sufficient()) return;
  const std::int32_t source = m_visit_colonies({});
  if (source != 0) Transfer_Supplies(source);
}

void TUnit_Group::Transfer_Supplies(std::int32_t object_id) {
  TSpace_Object* object =
      Space_Object_List ? Space_Object_List->Get_Object_By_ID(object_id) : nullptr;
  if (!object) return;
  // The smaller of what the object offers and the room left: with a capacity of 100, 70 held and
  // 50 offered, 30 move.
  const double supplies =
      std::min(object->Get_Transferable_Supplies(), Supply_Capacity - Get_Supplies());
  const double ordnance =
      std::min(object->Get_Transferable_Ordnance(), Ordnance_Capacity - Get_Ordnance());
  // Recalculation is held back in all four calls, so that each side is worked out once, after both
  // stores have moved.
  Add_Supplies(false, 1, supplies);
  object->Add_Supplies(false, 0, -supplies);
  Add_Ordnance(false, 1, ordnance);
  object->Add_Ordnance(false, 0, -ordnance);
  if (supplies == 0 && ordnance == 0) return;
  Recalculate_Values();
  object->Recalculate_Values();
}

void TUnit_Group::Set_Unit_Values(std::uint16_t owner, std::uint16_t unit_type) {
  Unit_Type = unit_type;
  Owner = owner;
  // Without an empire object the name stays as it was and no serial number is drawn.
  if (TEmpire* empire = Get_Owner_Empire_Object()) {
    const std::string type = Vehicle_Unit_Types ? Vehicle_Unit_Types->Get_Name(unit_type) : "";
    Name = type + " " + m_text(Text_Group_Word) + " " +
           Format_Int_Text(empire->Next_Unit_Serial(unit_type), 0, Name_Number_Digits);
  }
  Movement_Left = 0;
}
