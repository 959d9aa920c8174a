/*
 * Keeps a vehicle design's stored choices (size, level, components, owner) in step with the values
 * derived from them. Recalculate is the centre: it reads the size, sums the component records and
 * asks the galaxy's ability query for totals, then stores the results in public fields that other
 * methods, such as the maintenance cost, simply read. The ability query is one shared object that
 * has to be pointed at the design before use. Component records are numbered from 1 and may be
 * null, so the loops test each one.
 */
#include "empire/VehicleDesign.h"

#include <algorithm>
#include <cmath>

#include "core/Global_Formats.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "rules/Abilities_Galaxy.h"

namespace {

// Callers name TValue explicitly, which lets their captureless lambdas convert to the function
// pointer; deduction from a lambda would fail. An empty list gives 0.
template <typename TValue>
TValue Sum_Over(const TVehicle_Design_Component_List& list,
                TValue (*value)(const TVehicle_Comp_Rec&)) {
  TValue sum = 0;
  for (std::int32_t n = 1; n <= list.Count(); ++n)
    if (const TVehicle_Comp_Rec* record = list.Get_Component(n)) sum += value(*record);
  return sum;
}

}  // namespace

TVehicle_Design::TVehicle_Design() = default;

// The name and the results of Recalculate, such as Cost and the movements, are not touched and
// keep their last values.
void TVehicle_Design::Clear() {
  Empire_Id = 0;
  Vehicle_Size_Id = 0;
  Vehicle_Size_Level = 0;
  Seen_Turns.fill(0);
  AI_Design_Type.clear();
  m_components.Clear();
  Obsolete = false;
  Has_Been_Used = false;
  m_statistics.Reset();
  Design_Class_Name.clear();
}

// Derived values are copied as they stand, with no recalculation, so the receiver is as current as
// its source.
void TVehicle_Design::Assign(const TVehicle_Design& source, TDesign_Assign_Mode mode) {
  if (&source == this) return;
  Empire_Id = source.Empire_Id;
  General_Type = source.General_Type;
  Design_Class_Name = source.Design_Class_Name;
  Name = source.Name;
  Vehicle_Size_Id = source.Vehicle_Size_Id;
  Vehicle_Size_Level = source.Vehicle_Size_Level;
  Date_Created = source.Date_Created;
  Obsolete = source.Obsolete;
  Has_Been_Used = source.Has_Been_Used;
  Space_Movement = source.Space_Movement;
  Ground_Movement = source.Ground_Movement;
  Total_Tonnage_Space = source.Total_Tonnage_Space;
  Total_Tonnage_Structure = source.Total_Tonnage_Structure;
  Ability_145_Total = source.Ability_145_Total;
  Section_1_Structure = source.Section_1_Structure;
  Ability_174_Total = source.Ability_174_Total;
  Ability_81_Total = source.Ability_81_Total;
  Ability_46_Total = source.Ability_46_Total;
  Cost = source.Cost;
  m_components.Assign(source.m_components);
  Stratagem_Id = source.Stratagem_Id;
  AI_Design_Type = source.AI_Design_Type;
  // The mark is copied too: a changed source makes the receiver changed, and an unchanged one
  // clears the receiver's mark.
  Changed = source.Changed;
  Is_New = source.Is_New;
  Max_Weapon_Range = source.Max_Weapon_Range;
  // Only what the receiver may keep for itself belongs below this return; a new field that both
  // modes copy has to go above it.
  if (mode == TDesign_Assign_Mode::Keep_Own_Records) return;
  m_inherent_abilities.Assign(source.m_inherent_abilities);
  m_statistics.Assign(source.m_statistics);
  Seen_Turns = source.Seen_Turns;
}

// The setters only ever raise Changed. Storing a value and then its old one again leaves the mark
// set.
void TVehicle_Design::Set_Obsolete(bool obsolete) {
  if (Obsolete != obsolete) Changed = true;
  Obsolete = obsolete;
}

void TVehicle_Design::Set_Stratagem_Id(std::uint16_t id) {
  if (Stratagem_Id != id) Changed = true;
  Stratagem_Id = id;
}

void TVehicle_Design::Set_Seen_Turn(std::uint16_t empire, std::int32_t turn) {
  // The array has 25 entries so that empire numbers index it directly; entry 0 is not reachable
  // from here. Repeating the stored turn does not mark the design.
  if (empire < 1 || empire > Empire_Slots || Seen_Turns[empire] == turn) return;
  Seen_Turns[empire] = turn;
  Changed = true;
}

// Recalculate returns early for an id that has no size, so the new id and level are then stored
// while the derived values stay as they were.
void TVehicle_Design::Set_Vehicle_Size(std::uint16_t size_id, std::uint16_t level) {
  Vehicle_Size_Id = size_id;
  Vehicle_Size_Level = level;
  Recalculate();
}

TVehicle_Size* TVehicle_Design::Get_Vehicle_Size() const {
  // The leading :: is needed to reach the free function; without it the member of the same name
  // would hide it.
  return ::Get_Vehicle_Size(Vehicle_Size_Id);
}

std::uint8_t TVehicle_Design::Get_Vehicle_Type() const {
  const TVehicle_Size* size = Get_Vehicle_Size();
  return size ? size->Vehicle_Type : 0;
}

// Each call sets the source again on the shared query, so callers do this before every group of
// totals instead of relying on an earlier call.
TGalaxy_Abilities* TVehicle_Design::Point_Ability_Query() {
  TGalaxy_Abilities* galaxy = Get_Galaxy_Ability_Query();
  if (galaxy) galaxy->Set_Source(Empire_Id, 0, 0, Ability_Owner::Vehicle_Design, this);
  return galaxy;
}

TEmpire* TVehicle_Design::Get_Owner() const {
  return Empire_List ? Empire_List->Get_Empire(Empire_Id) : nullptr;
}

TStratagem* TVehicle_Design::Get_Stratagem() const {
  TEmpire* owner = Get_Owner();
  return owner && Stratagem_Id != 0 ? owner->Get_Stratagems().Get_Stratagem_By_Id(Stratagem_Id)
                                    : nullptr;
}

std::string TVehicle_Design::Get_Stratagem_Name() const {
  const TStratagem* stratagem = Get_Stratagem();
  return stratagem ? stratagem->Name : std::string();
}

std::string TVehicle_Design::Get_Date_Created_Text() const {
  return Tenths_To_Text(Date_Created);
}

std::string TVehicle_Design::Get_Size_Name() const {
  const TVehicle_Size* size = Get_Vehicle_Size();
  return size ? size->Name : std::string();
}

// Works from the stored Cost, so Recalculate must have run after the last change of size or
// components. The modifier comes from the design's own abilities, gathered through
// TDesign_Abilities.
TResource_Amounts TVehicle_Design::Get_Maintenance_Cost() {
  const TEmpire* owner = Get_Owner();
  if (!owner) return TResource_Amounts{};
  const bool unit = Is_Unit();
  const std::int32_t modifier =
      m_abilities.Get_Ability_Type_Total_Integer(Empire_Id, unit ? 213 : 65, 0);
  return owner->Get_Maintenance_Cost(Cost, unit ? 2 : 1, modifier);
}

TVehicle_Comp_Rec* TVehicle_Design::Find_Component(std::int32_t slot_id, std::uint8_t deck_level,
                                                   std::int32_t& index) {
  m_components.Find_Component(slot_id, deck_level, index);
  // Going through Get_Component stamps the owner and this design on the record, which the list's
  // own search result would not show as done.
  return Get_Component(index);
}

std::int32_t TVehicle_Design::Get_Space_Used() const {
  return Sum_Over<std::int32_t>(m_components,
                                [](const TVehicle_Comp_Rec& r) { return r.Space_Taken; });
}

std::int32_t TVehicle_Design::Sum_Component_Structure() const {
  return Sum_Over<std::int32_t>(m_components,
                                [](const TVehicle_Comp_Rec& r) { return r.Structure; });
}

std::int32_t TVehicle_Design::Sum_Section_1_Structure() const {
  return Sum_Over<std::int32_t>(
      m_components, [](const TVehicle_Comp_Rec& r) { return r.Section == 1 ? r.Structure : 0; });
}

// The fractions are added first and cut once at the end: three components using 0.5 each make 1.5,
// reported as 1, whereas cutting each one first would give 0.
std::int32_t TVehicle_Design::Get_Supply_Usage() const {
  return static_cast<std::int32_t>(Sum_Over<double>(
      m_components, [](const TVehicle_Comp_Rec& r) { return double{r.Supply_Used}; }));
}

std::int32_t TVehicle_Design::Get_Ordnance_Usage() const {
  return static_cast<std::int32_t>(Sum_Over<double>(
      m_components, [](const TVehicle_Comp_Rec& r) { return double{r.Ordnance_Used}; }));
}

// Only weapon types 1 and 2 count; a record of type 4, the one Get_Weapon_Damage_Types looks for,
// adds nothing.
std::int32_t TVehicle_Design::Count_Weapons() const {
  return Sum_Over<std::int32_t>(m_components, [](const TVehicle_Comp_Rec& r) {
    return r.Weapon_Type == 1 || r.Weapon_Type == 2 ? 1 : 0;
  });
}

void TVehicle_Design::Count_Components_Of_Family(std::int32_t family, std::int32_t& space,
                                                 std::int32_t& count) const {
  // Reset first, so a family with no matching component reports 0 for both.
  space = count = 0;
  for (std::int32_t n = 1; n <= m_components.Count(); ++n) {
    const TVehicle_Comp_Rec* record = m_components.Get_Component(n);
    const TShip_Component* component = record ? record->Get_Definition() : nullptr;
    if (!component || component->Group_Number != family) continue;
    ++count;
    space += record->Space_Taken;
  }
}

// Appends without clearing. Add_Component_Levels skips the same records, so two lists that start
// at equal length stay matched entry by entry; keep the two conditions alike.
void TVehicle_Design::Add_Component_Names(std::vector<std::string>& list) const {
  for (std::int32_t n = 1; n <= m_components.Count(); ++n)
    if (const TVehicle_Comp_Rec* record = m_components.Get_Component(n))
      if (const TShip_Component* component = record->Get_Definition())
        list.push_back(component->Name);
}

void TVehicle_Design::Add_Component_Levels(std::vector<std::string>& list) const {
  for (std::int32_t n = 1; n <= m_components.Count(); ++n)
    if (const TVehicle_Comp_Rec* record = m_components.Get_Component(n))
      if (record->Get_Definition()) list.push_back(std::to_string(record->Level));
}

// The two lists run parallel: a type and its peak are pushed together, or the record is skipped
// for both.
void TVehicle_Design::Get_Weapon_Damage_Types(std::vector<std::uint16_t>& types,
                                              std::vector<std::int32_t>& peaks) const {
  types.clear();
  peaks.clear();
  for (std::int32_t n = 1; n <= m_components.Count(); ++n) {
    const TVehicle_Comp_Rec* record = m_components.Get_Component(n);
    if (!record || record->Weapon_Type != 4 || !record->Weapon_Properties) continue;
    types.push_back(record->Weapon_Properties->Damage_Type);
    peaks.push_back(record->Weapon_Properties->Get_Peak_Damage(1));
  }
}

// Kinds are 1 and 2 but are stored at 0 and 1; any other kind gives 0 instead of reading outside
// the array.
float TVehicle_Design::Get_Max_Weapon_Range(int kind) const {
  return kind == 1 || kind == 2 ? Max_Weapon_Range[kind - 1] : 0.0f;
}

void TVehicle_Design::Collect_Hull_Abilities(const TAbility_Query& query) {
  if (TVehicle_Size* size = Get_Vehicle_Size()) {
    // The size level goes into a copy, so the inherent abilities below still see the caller's
    // context value.
    TAbility_Query sized = query;
    sized.Context_Value = Vehicle_Size_Level;
    size->Abilities.Collect_Abilities(sized);
  }
  m_inherent_abilities.Collect_Abilities(query);
}

// Component levels are set on a copy of the query, one after another. Records are taken from the
// design's Get_Component, not from the list, so that each carries its owner and design before it
// collects its abilities.
void TDesign_Abilities::Collect_Abilities(const TAbility_Query& query) {
  m_design.Collect_Hull_Abilities(query);
  TAbility_Query own = query;
  for (std::int32_t n = 1; n <= m_design.Get_Components().Count(); ++n)
    if (const TVehicle_Comp_Rec* record = m_design.Get_Component(n)) {
      own.Context_Value = record->Level;
      record->Collect_Abilities(own);
    }
}

void TVehicle_Design::m_Recalculate_Movement(const TVehicle_Size& size) {
  const double divisor = size.Divisor;
  TGalaxy_Abilities* galaxy = Point_Ability_Query();
  const TAbility_71_To_73_And_155_Values space =
      galaxy ? galaxy->Get_Ability_71_To_73_And_155_Values(Empire_Id, 0)
             : TAbility_71_To_73_And_155_Values{};
  // The quotient is cut to a whole number before any bonus: a total of 10 with divisor 4 gives 2,
  // and bonuses of 3, 0 and 1 then make 6. A total of 3 gives 0, and the bonuses are not added.
  std::int64_t movement = divisor > 0 ? static_cast<std::int64_t>(space.Total_72 / divisor) : 0;
  if (movement > 0) movement += std::int64_t{space.Lowest_73} + space.Total_155 + space.Key_Sum_71;
  if (divisor == 0) movement = 0;
  Space_Movement = movement < 0 || movement > Movement_Limit ? Movement_Limit
                                                             : static_cast<std::uint16_t>(movement);

  // Pointed at the design again before the second, separate request.
  galaxy = Point_Ability_Query();
  const std::array<std::int32_t, 2> ground =
      galaxy ? galaxy->Get_Ability_223_And_224_Values(Empire_Id, 0) : std::array<std::int32_t, 2>{};
  if (divisor > 0)
    Ground_Movement = static_cast<std::uint16_t>(
        std::clamp<double>(std::trunc(ground[0] / divisor), 0, Movement_Limit));
  // The bonus needs a base above 0 and applies only from 1 to 99. It is added after the clamp, so
  // the result can reach 65099, which still fits in 16 bits.
  if (Ground_Movement > 0 && ground[1] >= 1 && ground[1] <= 99)
    Ground_Movement = static_cast<std::uint16_t>(Ground_Movement + ground[1]);
}

void TVehicle_Design::Recalculate() {
  const TVehicle_Size* size = Get_Vehicle_Size();
  if (!size) return;
  // The size's own cost comes first and the component costs are added on top, so this call has to
  // stay ahead of the loop.
  size->Cost.Evaluate(Empire_Id, Vehicle_Size_Level, Cost);
  for (std::int32_t n = 1; n <= m_components.Count(); ++n)
    if (const TVehicle_Comp_Rec* record = m_components.Get_Component(n))
      for (std::size_t r = 0; r < Cost.size(); ++r) Cost[r] += record->Cost[r];
  m_Recalculate_Movement(*size);
  Total_Tonnage_Space = size->Evaluate_Design_Formula(Empire_Id, Vehicle_Size_Level);
  Total_Tonnage_Structure = Sum_Component_Structure();
  if (TGalaxy_Abilities* galaxy = Point_Ability_Query()) {
    Ability_145_Total = galaxy->Get_Ability_145_Amount_2_Total(Empire_Id, 0);
    // The shared query is pointed at the design before each request, here and again for ability
    // 46.
    Point_Ability_Query();
    const std::array<float, 2> supply = galaxy->Get_Ability_174_And_81_Totals(Empire_Id, 0);
    Ability_174_Total = supply[0];
    Ability_81_Total = supply[1];
    Point_Ability_Query();
    Ability_46_Total = galaxy->Get_Ability_46_Total(Empire_Id, 0);
  } else {
    // Without a galaxy the ability totals become 0 instead of keeping values from an earlier
    // calculation.
    Ability_145_Total = Ability_46_Total = 0;
    Ability_174_Total = Ability_81_Total = 0;
  }
  Section_1_Structure = Sum_Section_1_Structure();
  Compute_Max_Weapon_Ranges();
}

// Keeps the longest range for each target kind: weapons reaching 5 and 8 against kind 1 leave 8.
// Starting from 0 drops the ranges of removed weapons and gives 0 to a design without any.
void TVehicle_Design::Compute_Max_Weapon_Ranges() {
  Max_Weapon_Range.fill(0);
  for (std::int32_t n = 1; n <= m_components.Count(); ++n) {
    const TVehicle_Comp_Rec* record = m_components.Get_Component(n);
    if (!record || record->Component_Id <= 0 || record->Weapon_Type == 0) continue;
    for (int kind = 1; kind <= 2; ++kind)
      Max_Weapon_Range[kind - 1] =
          std::max(Max_Weapon_Range[kind - 1], static_cast<float>(record->Get_Max_Range(kind)));
  }
}

// The lists are matched by position. With types A, B and counts 1, 2, another B makes the counts
// 1, 3, and a first C appends C with 1.
void Count_AI_Design_Type(std::vector<std::string>& types, std::vector<std::int32_t>& counts,
                          const std::string& type) {
  const auto found = std::find(types.begin(), types.end(), type);
  if (found == types.end()) {
    types.push_back(type);
    counts.push_back(1);
  } else if (const auto place = static_cast<std::size_t>(found - types.begin());
             place < counts.size()) {
    ++counts[place];
  }
}
