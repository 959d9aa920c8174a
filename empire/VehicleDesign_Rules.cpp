// A design's capabilities, its problems, whether its owner can build or
// upgrade it, and what a refit into another design costs.

#include <algorithm>

#include "core/GameStringUtilities.h"
#include "core/Global_Formats.h"
#include "empire/Empire.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "gamedata/Datafile_VehicleUnitTypes.h"
#include "rules/Datafile_Formula_Line.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

namespace {

// Judges a design against its owner's research and the rules of its size and components, raises it
// to the researched levels, and prices a refit. The checks walk the design's component records,
// skip empty slots, and compare the stored levels with what the owner has reached. Get_Problems
// gathers texts and includes the answer of Can_Be_Built, and Count_Problems counts those texts.
// Upgrade_To_Current_Levels changes the design and recalculates it, while Get_Refit_Cost only
// reads the two designs it compares.
constexpr std::uint32_t Capability_Bit(int n) {
  return 1u << n;
}

// Folds the numbers into one mask at compile time: 1, 4 and 5 give 2 + 16 + 32 = 50. At least one
// number is needed, since a fold over | has no value for an empty pack.
template <typename... TNumbers>
constexpr std::uint32_t Capability_Bits(TNumbers... numbers) {
  return (Capability_Bit(numbers) | ...);
}

constexpr std::uint32_t Ship_Capabilities =
    Capability_Bits(1, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 20, 21, 27);
// The ship set without 13, 14, 15 and 16.
constexpr std::uint32_t Base_Capabilities =
    Capability_Bits(1, 4, 5, 6, 7, 8, 9, 10, 11, 20, 21, 27);

std::string Design_Text(int entry) {
  return Main_Strings ? Main_Strings->Get_Text(Sec::VehicleDesigns, entry) : std::string();
}

// Keeps the first spelling and the order of arrival; a text differing only in letter case counts
// as listed.
void Add_Unless_Listed(std::vector<std::string>& list, const std::string& text) {
  for (const std::string& listed : list)
    if (Compare_Text_No_Case(listed, text) == 0) return;
  list.push_back(text);
}

constexpr int Design_Fits_On_Text = 54;

// The line naming a component that the design's vehicle type cannot carry,
// with the types it fits on.
std::string Design_Misfit_Text(const TShip_Component& component) {
  const std::string fits =
      Main_Strings ? Main_Strings->Get_Text(Sec::Datafile_ShipComponent, Design_Fits_On_Text)
                   : std::string();
  return component.Name + " - " + fits + " " + component.Vehicle_Types_Text + ".";
}

// Adds the scaled amounts of a cost to the sum.
void Add_Percent(TResource_Amounts& sum, const TResource_Amounts& cost, std::int32_t percent) {
  // The product is formed in 64 bits so that a large cost times the percentage cannot overflow
  // before the division. Fractions are dropped for each resource at each call: two parts costing
  // 15 at 10 percent add 1 + 1, not 3.
  for (std::size_t r = 0; r < sum.size(); ++r)
    sum[r] += static_cast<std::int32_t>(std::int64_t{cost[r]} * percent / 100);
}

// Compares only what was fitted, so a part that merely moved to another slot or deck still counts
// as the same.
bool Same_Part(const TVehicle_Comp_Rec& a, const TVehicle_Comp_Rec& b) {
  return a.Component_Id == b.Component_Id && a.Level == b.Level &&
         a.Enhancement_Id == b.Enhancement_Id && a.Enhancement_Level == b.Enhancement_Level;
}

}  // namespace

bool TVehicle_Design::Has_Capability(int capability) const {
  const std::uint8_t type = Get_Vehicle_Type();
  if (type == 1 || type == 2) {
    // Shifting a 32-bit value by a negative number or by more than 31 is undefined, so the range
    // is tested before the bit is formed.
    if (capability < 0 || capability > 31) return false;
    return ((type == 1 ? Ship_Capabilities : Base_Capabilities) & Capability_Bit(capability)) != 0;
  }
  // Other types take their answer from the unit type table, at the type less 7: type 8 asks for
  // entry 1.
  return Vehicle_Unit_Types && Vehicle_Unit_Types->Get_Capability(type - 7, capability) != 0;
}

void TVehicle_Design::Get_Problems(std::vector<std::string>& problems, bool check_name) {
  problems.clear();
  // A name equal to text 1 is reported by itself; the search for another use of the name runs only
  // for a different name and only when check_name is set.
  if (Compare_Text_No_Case(Name, Design_Text(1)) == 0)
    problems.push_back(Design_Text(2));
  else if (check_name && Vehicle_Design_List && Vehicle_Design_List->Find_Design_Id_By_Name(Name))
    problems.push_back(Design_Text(3));
  const std::int32_t used = Get_Space_Used();
  // Filling the space exactly is allowed. The code appends only the closing parenthesis, so the
  // opening one has to come from text 4.
  if (Total_Tonnage_Space < used)
    problems.push_back(Design_Text(4) + Real_Thousands_To_Text(static_cast<float>(used)) + " / " +
                       Real_Thousands_To_Text(static_cast<float>(Total_Tonnage_Space)) + ").");
  TVehicle_Size* size = Get_Vehicle_Size();
  const TEmpire* owner = Get_Owner();
  const TRace* race = owner ? owner->Get_Race() : nullptr;
  if (size) {
    // The requirements belong to the size's definition, not to this design, so the design is bound
    // before they are evaluated.
    size->Requirements.Add_Object_Binding(Formula_Slot::Vehicle_Design, this, 0);
    size->Requirements.Add_Object_Binding(Formula_Slot::Vehicle_Size, size, 0);
    size->Requirements.Evaluate_Usage(owner, race, &problems, Vehicle_Size_Level);
  } else {
    problems.push_back(Design_Text(5));
  }
  if (!Can_Be_Built()) problems.push_back(Design_Text(6));
  // The component requirements below are bound to the size, so without one the list ends here.
  if (!size) return;
  for (std::int32_t n = 1; n <= m_components.Count(); ++n) {
    const TVehicle_Comp_Rec* record = Get_Component(n);
    TShip_Component* component = record ? record->Get_Definition() : nullptr;
    if (!component) continue;
    if (!component->Allows_Vehicle_Type(Get_Vehicle_Type()))
      Add_Unless_Listed(problems, Design_Misfit_Text(*component));
    TRequirements& requirements = component->Requirements;
    // Bound anew for each record, because records of the same component share one definition but
    // may differ in level.
    requirements.Add_Object_Binding(Formula_Slot::Vehicle_Design, this, 0);
    requirements.Add_Object_Binding(Formula_Slot::Vehicle_Size, size, Vehicle_Size_Level);
    requirements.Add_Object_Binding(Formula_Slot::Ship_Component, component, record->Level);
    // Failures go to a list of their own first, so that several copies of one component report the
    // same unmet requirement once.
    std::vector<std::string> failed;
    if (requirements.Evaluate_Usage(owner, race, &failed, record->Level)) continue;
    for (const std::string& text : failed) Add_Unless_Listed(problems, text);
  }
}

std::int32_t TVehicle_Design::Count_Problems(bool check_name) {
  std::vector<std::string> problems;
  Get_Problems(problems, check_name);
  return static_cast<std::int32_t>(problems.size());
}

bool TVehicle_Design::Can_Be_Built() const {
  const TEmpire* owner = Get_Owner();
  if (!owner) return false;
  const TEmpire_Research& research = owner->Get_Research();
  // Needs the researched level to reach the design's: size level 3 passes with research at 3 or 4
  // and fails at 2. The components and enhancements below follow the same rule.
  if (!Get_Vehicle_Size() || research.Get_Vehicle_Size_Level(Vehicle_Size_Id) < Vehicle_Size_Level)
    return false;
  for (std::int32_t n = 1; n <= m_components.Count(); ++n) {
    const TVehicle_Comp_Rec* record = m_components.Get_Component(n);
    if (!record) continue;
    if (research.Get_Component_Level(record->Component_Id) < record->Level) return false;
    if (record->Enhancement_Id >= 1 &&
        research.Get_Enhancement_Level(record->Enhancement_Id) < record->Enhancement_Level)
      return false;
  }
  return true;
}

bool TVehicle_Design::Can_Be_Upgraded() const {
  const TEmpire* owner = Get_Owner();
  if (!owner) return false;
  const TEmpire_Research& research = owner->Get_Research();
  for (std::int32_t n = 1; n <= m_components.Count(); ++n) {
    const TVehicle_Comp_Rec* record = m_components.Get_Component(n);
    // One component below its researched level is enough; otherwise the size level decides.
    if (record && record->Component_Id > 0 &&
        record->Level < research.Get_Component_Level(record->Component_Id))
      return true;
  }
  return Vehicle_Size_Level < research.Get_Vehicle_Size_Level(Vehicle_Size_Id);
}

void TVehicle_Design::Upgrade_To_Current_Levels() {
  const TEmpire* owner = Get_Owner();
  if (!owner) return;
  const TEmpire_Research& research = owner->Get_Research();
  bool changed = false;
  for (std::int32_t n = 1; n <= m_components.Count(); ++n) {
    TVehicle_Comp_Rec* record = Get_Component(n);
    if (!record || record->Component_Id <= 0) continue;
    std::int32_t enhancement_level = record->Enhancement_Level;
    if (record->Enhancement_Id > 0)
      enhancement_level =
          std::max(enhancement_level, research.Get_Enhancement_Level(record->Enhancement_Id));
    // The larger of the two levels is taken, so a part is never lowered: level 5 with research at
    // 3 stays 5.
    const std::int32_t level =
        std::max(record->Level, research.Get_Component_Level(record->Component_Id));
    if (level == record->Level && enhancement_level == record->Enhancement_Level) continue;
    // Get_Placement returns a copy, so the position outlives the record's being set up again, and
    // the part stays where it was.
    record->Setup(record->Component_Id, level, this, Empire_Id, enhancement_level,
                  record->Enhancement_Id, record->Get_Placement());
    changed = true;
  }
  const std::int32_t size_level = research.Get_Vehicle_Size_Level(Vehicle_Size_Id);
  if (size_level > Vehicle_Size_Level) {
    // The level is stored in 16 bits; the limit keeps 70000 from wrapping to 4464 and stores
    // 65535.
    Vehicle_Size_Level = static_cast<std::uint16_t>(std::min(size_level, 65535));
    changed = true;
  }
  // Runs once, after the parts and the size have their new levels, and is left out when nothing
  // rose.
  if (changed) Recalculate();
}

void TVehicle_Design::Get_Refit_Cost(std::int32_t target_id, TResource_Amounts& cost) const {
  // Emptied before the target is looked up, so an unknown target costs 0 and amounts from an
  // earlier call do not linger.
  cost.fill(0);
  const TVehicle_Design* target =
      Vehicle_Design_List ? Vehicle_Design_List->Get_Design_By_Id(target_id) : nullptr;
  if (!target) return;
  const std::int32_t added = Game_Settings ? Game_Settings->Design_Percent_1 : 100;
  const std::int32_t removed = Game_Settings ? Game_Settings->Design_Percent_2 : 10;
  // The parts not yet matched, as pointers to records this design still owns.
  std::vector<const TVehicle_Comp_Rec*> old_parts;
  for (std::int32_t n = 1; n <= m_components.Count(); ++n)
    if (const TVehicle_Comp_Rec* record = m_components.Get_Component(n))
      old_parts.push_back(record);
  for (std::int32_t n = 1; n <= target->m_components.Count(); ++n) {
    const TVehicle_Comp_Rec* part = target->m_components.Get_Component(n);
    if (!part) continue;
    const auto kept =
        std::find_if(old_parts.begin(), old_parts.end(),
                     [part](const TVehicle_Comp_Rec* old) { return Same_Part(*old, *part); });
    if (kept != old_parts.end())
      old_parts.erase(kept);
    else
      Add_Percent(cost, part->Cost, added);
  }
  // What is left was not reused and is charged at the removal percentage. With the defaults of 100
  // and 10, adding a part of 200 and dropping one of 50 costs 200 + 5 = 205.
  for (const TVehicle_Comp_Rec* old : old_parts) Add_Percent(cost, old->Cost, removed);
}
