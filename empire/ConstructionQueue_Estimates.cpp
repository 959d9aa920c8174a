// A construction queue's rates per turn, its estimates of turns and
// spending, the texts its windows show, and its counts over the items.

#include <algorithm>
#include <cmath>

#include "core/Debug_Log.h"
#include "core/GameStringUtilities.h"
#include "core/Global_Formats.h"
#include "empire/ConstructionQueue.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/VehicleDesign.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_Facility.h"
#include "gamedata/Datafile_GameSettings.h"

namespace {

// The general log carries the construction estimates.
constexpr int Debug_Switch = 0;
// Passes over a repeating queue after the first.
constexpr int Most_Repeat_Passes = 10;
// Added before cutting so that a part turn counts as a whole one.
constexpr double Part_Turn = 0.9999;

// Each value is an entry number that the methods below hand to Construction_Queue_Text, so it must
// stay in step with the text data; entries 27 and 28 are not used here.
enum Queue_Text_Entry : int {
  Text_Empty = 17,
  Text_Count = 18,
  Text_Never = 19,
  Text_On_Hold = 20,
  Text_Done_In = 21,
  Text_Done_Now = 22,
  Text_Recovering = 23,
  Text_Boost_Middle = 24,
  Text_Boost_End = 25,
  Text_Boosted = 26,
  Text_Rally_Point = 29,
  Text_Repeat = 30,
};

// Without loaded settings the answer is 100, which leaves a rate unchanged when it is divided by
// 100 and used as a factor.
std::int32_t Boost_Percent() {
  return Game_Settings ? Game_Settings->Queue_Rate_Percent_1 : 100;
}
std::int32_t Recovery_Percent() {
  return Game_Settings ? Game_Settings->Queue_Rate_Percent_2 : 100;
}

// Turns to pay the remaining amounts at the rates; Never_Turns when the
// rates add up to nothing.
std::int32_t Turns_For(const TResource_Amounts& remaining, const TResource_Amounts& rates) {
  // With no income at all there is nothing to divide by, so the callers get a marker that they
  // compare with >= rather than a real number of turns.
  if (rates[0] + rates[1] + rates[2] == 0) return TConstruction_Queue::Never_Turns;
  std::int32_t turns = 0;
  for (std::size_t n = 0; n < rates.size(); ++n) {
    // This also guards the division below against a rate of zero.
    if (rates[n] <= 0) continue;
    // An overpaid resource counts as nothing left. 250 left at a rate of 100 gives 2.5 + 0.9999 =
    // 3.4999, cut to 3 turns; 200 left gives 2.9999, cut to 2; nothing left gives 0.
    const double part = static_cast<double>(std::max(remaining[n], 0)) / rates[n] + Part_Turn;
    // The resources are paid side by side, so the slowest one decides: parts of 3, 1 and 0 turns
    // make 3, not 4.
    turns = std::max(turns, static_cast<std::int32_t>(std::trunc(part)));
  }
  return turns;
}

}  // namespace

// ---- Rates and estimates ----

void TConstruction_Queue::Get_Rate_Per_Turn(TResource_Amounts& rates) const {
  Get_Base_Rate(rates);
  // Recovery is tested first, so a queue never gets both percentages, and a set Boost_On has no
  // effect on the rate while the queue recovers.
  if (Is_Recovering())
    Scale_Resource_Amounts(rates, Recovery_Percent() / 100.0);
  else if (Boost_On)
    Scale_Resource_Amounts(rates, Boost_Percent() / 100.0);
}

// Only the unpaid part of the item counts, and the items ahead of it in the queue are not
// considered. Progress above the cost makes an amount negative, which Turns_For treats as zero.
std::int32_t TConstruction_Queue::Get_Item_Turns_At_Rates(const TConstruction_Queue_Item& item,
                                                          const TResource_Amounts& rates) const {
  TResource_Amounts remaining;
  item.Get_Total_Cost(Get_Owner_Empire(), remaining);
  for (std::size_t n = 0; n < remaining.size(); ++n) remaining[n] -= item.Progress[n];
  return Turns_For(remaining, rates);
}

std::int32_t TConstruction_Queue::Get_Item_Turns(const TConstruction_Queue_Item& item) const {
  TResource_Amounts rates;
  Get_Rate_Per_Turn(rates);
  return Get_Item_Turns_At_Rates(item, rates);
}

// Positions in the queue start at 1. An empty queue answers 0, the same as a first item that is
// already fully paid.
std::int32_t TConstruction_Queue::Get_First_Item_Turns() const {
  const TConstruction_Queue_Item* first = Get_Item(1);
  return first ? Get_Item_Turns(*first) : 0;
}

std::int32_t TConstruction_Queue::Get_Total_Turns() const {
  TResource_Amounts rates;
  Get_Rate_Per_Turn(rates);
  return Get_Total_Turns_At_Rates(rates);
}

// Every item is rounded up to whole turns on its own, so two items of 150 at a rate of 100 take 2
// + 2 = 4 turns, not 3. Each share is capped at Never_Turns, but the sum may exceed it, so test a
// total with >= and not with ==.
std::int32_t TConstruction_Queue::Get_Total_Turns_At_Rates(const TResource_Amounts& rates) const {
  std::int32_t turns = 0;
  for (const auto& item : m_items)
    turns += std::min(Get_Item_Turns_At_Rates(*item, rates), Never_Turns);
  return turns;
}

// The cost is taken as wholly unpaid and needs no item in the queue; neither progress nor queued
// items enter the result.
std::int32_t TConstruction_Queue::Get_Turns_To_Complete(const TResource_Amounts& cost) const {
  TResource_Amounts rates;
  Get_Rate_Per_Turn(rates);
  return Turns_For(cost, rates);
}

// The amounts are cleared first, so an empty queue yields zeros. This is the full cost; progress
// already made is not taken off.
void TConstruction_Queue::Get_First_Item_Cost(TResource_Amounts& cost) const {
  cost.fill(0);
  if (const TConstruction_Queue_Item* first = Get_Item(1))
    first->Get_Total_Cost(Get_Owner_Empire(), cost);
}

// Walks the items in queue order and adds up their unpaid costs, each resource capped at its rate,
// until one resource reaches its rate. With rates of 100 each, items costing 60, 20, 0 and 70, 10,
// 0 give 60, 20, 0 and then 100, 30, 0, where the walk ends.
void TConstruction_Queue::Estimate_Spending(const TResource_Amounts& rates,
                                            TResource_Amounts& spent) const {
  spent.fill(0);
  const auto reached = [&] {
    for (std::size_t n = 0; n < spent.size(); ++n)
      if (spent[n] >= rates[n]) return true;
    return false;
  };
  const std::uint16_t owner = Get_Owner_Empire();
  // An empty queue counts as done at once, so the amounts stay zero.
  bool done = m_items.empty();
  // A queue that doesn't repeat is walked once. A repeating one starts again from its first item
  // and keeps the amounts added so far.
  for (int pass = 0; !done; ++pass) {
    for (std::size_t index = 0; index < m_items.size() && !done; ++index) {
      const TConstruction_Queue_Item& item = *m_items[index];
      TResource_Amounts cost;
      item.Get_Total_Cost(owner, cost);
      // The cap comes before the floor: the sum never passes the rate, and an item with more
      // progress than cost cannot push it below zero.
      for (std::size_t n = 0; n < spent.size(); ++n)
        spent[n] = std::max(std::min(spent[n] + cost[n] - item.Progress[n], rates[n]), 0);
      done = reached();
    }
    // The limit ends the loop for a repeating queue whose items add too little to reach a rate,
    // such as items that cost nothing. The passes run from 0 to 10, so there are at most eleven.
    done = done || !Repeat || pass + 1 > Most_Repeat_Passes;
  }
  if (Debug_Flags[Debug_Switch] && m_owner_object) {
    Write_Debug_Log_Line(1, "Sector - " + m_owner_object->Get_Name());
    Write_Debug_Log_Line(1, "Cost Per Turn: " + std::to_string(spent[0]) + ", " +
                                std::to_string(spent[1]) + ", " + std::to_string(spent[2]));
  }
}

// ---- Texts ----

std::string TConstruction_Queue::m_turns_text(std::int32_t turns) const {
  // The turns are shown as game time: multiplied by Game_Date_Step they become tenths, which
  // Tenths_To_Text writes out.
  return Tenths_To_Text(turns * Game_Date_Step) + ' ' + Construction_Queue_Text(Text_Done_In);
}

// Hold is tested before the estimate, so a held queue says so even when its rates are zero. A
// first item with nothing left to pay still shows one turn, because the number is raised to at
// least 1.
std::string TConstruction_Queue::Get_Completion_Text() const {
  if (m_items.empty()) return {};
  if (On_Hold) return Construction_Queue_Text(Text_On_Hold);
  const std::int32_t turns = Get_First_Item_Turns();
  if (turns >= Never_Turns) return Construction_Queue_Text(Text_Never);
  return m_turns_text(std::max(turns, 1));
}

// Here Never_Turns outranks hold, the reverse of Get_Completion_Text, and 0 turns gets a text of
// its own instead of being raised to 1.
std::string TConstruction_Queue::Get_Turns_Text(std::int32_t turns) const {
  if (turns >= Never_Turns) return Construction_Queue_Text(Text_Never);
  if (On_Hold) return Construction_Queue_Text(Text_On_Hold);
  return turns > 0 ? m_turns_text(turns) : Construction_Queue_Text(Text_Done_Now);
}

std::string TConstruction_Queue::Get_First_Item_Text() const {
  const TConstruction_Queue_Item* first = Get_Item(1);
  if (!first) return Construction_Queue_Text(Text_Empty);
  std::string text = first->Get_Short_Name();
  if (first->Count > 1)
    text += ' ' + Construction_Queue_Text(Text_Count) + ' ' + std::to_string(first->Count);
  return text;
}

// Boost_Turns goes to Tenths_To_Text as it stands, without the Game_Date_Step factor used in
// m_turns_text.
std::string TConstruction_Queue::m_boost_line(int text, std::int32_t percent) const {
  return Construction_Queue_Text(text) + ' ' + std::to_string(percent) + "% " +
         Construction_Queue_Text(Text_Boost_Middle) + ' ' + Tenths_To_Text(Boost_Turns) + ' ' +
         Construction_Queue_Text(Text_Boost_End);
}

// The tests follow the order in Get_Rate_Per_Turn, so the percentage shown is the one applied to
// the rates. Change both together.
std::string TConstruction_Queue::Get_Boost_Text() const {
  if (Is_Recovering()) return m_boost_line(Text_Recovering, Recovery_Percent());
  if (Boost_On) return m_boost_line(Text_Boosted, Boost_Percent());
  return {};
}

std::string TConstruction_Queue::Get_Hold_Text() const {
  return On_Hold ? Construction_Queue_Text(Text_On_Hold) : std::string();
}

std::string TConstruction_Queue::Get_Repeat_Text() const {
  return Repeat ? Construction_Queue_Text(Text_Repeat) : std::string();
}

namespace {

// The waypoint's name and its system's in brackets; empty without a system.
std::string Waypoint_Place(const TWaypoint& waypoint) {
  if (waypoint.System_Id <= 0) return {};
  // A system that cannot be found leaves the brackets empty: the waypoint "Alpha" reads "Alpha
  // ()".
  const TSystem* system = System_List ? System_List->Get_System(waypoint.System_Id) : nullptr;
  return waypoint.Name + " (" + (system ? system->Name : std::string()) + ")";
}

const TWaypoint* Rally_Point_Of(std::uint16_t empire_id, std::uint8_t waypoint) {
  const TEmpire* empire =
      Empire_List && empire_id != 0 ? Empire_List->Get_Empire(empire_id) : nullptr;
  // The range test must come before Get_Waypoint, for which numbers outside 1..10 are range
  // errors. A Rally_Waypoint of 0 therefore means no rally point. The pointer returned below leads
  // into the empire and must not outlive it.
  if (!empire || waypoint < 1 || waypoint > Waypoint_Count) return nullptr;
  return &empire->Get_Waypoint(waypoint);
}

}  // namespace

std::string TConstruction_Queue::Get_Rally_Point_Name(std::uint16_t empire) const {
  const TWaypoint* waypoint = Rally_Point_Of(empire, Rally_Waypoint);
  return waypoint ? Waypoint_Place(*waypoint) : std::string();
}

// The label is written for any valid waypoint number, even when the place after it is empty.
std::string TConstruction_Queue::Get_Rally_Point_Text(std::uint16_t empire) const {
  const TWaypoint* waypoint = Rally_Point_Of(empire, Rally_Waypoint);
  return waypoint ? Construction_Queue_Text(Text_Rally_Point) + ' ' + Waypoint_Place(*waypoint)
                  : std::string();
}

// ---- Counts ----

template <class TCounted>
std::int32_t TConstruction_Queue::m_sum_counts(TCounted counted) const {
  // Adds units, not items: one matching item with a Count of 3 adds 3.
  std::int32_t sum = 0;
  for (const auto& item : m_items)
    if (counted(*item)) sum += item->Count;
  return sum;
}

// The answer of Get_Space is added as it comes; Count is not applied here.
std::int32_t TConstruction_Queue::Get_Queued_Facility_Space() const {
  std::int32_t space = 0;
  for (const auto& item : m_items)
    if (item->Kind == Queue_Item_Facility) space += item->Get_Space(Get_Owner_Empire());
  return space;
}

std::int32_t TConstruction_Queue::Get_Queued_Unit_Space() const {
  std::int32_t space = 0;
  for (const auto& item : m_items)
    if (item->Is_Unit_Design()) space += item->Get_Space(Get_Owner_Empire());
  return space;
}

std::int32_t TConstruction_Queue::Count_Facilities_With_Ability(std::uint16_t empire,
                                                                std::uint16_t ability) const {
  return m_sum_counts([&](const TConstruction_Queue_Item& item) {
    // An item whose facility cannot be found is left out of the count.
    TFacility* facility = item.Kind == Queue_Item_Facility ? item.Get_Facility() : nullptr;
    return facility && facility->f_abilities.Has_Ability(empire, ability);
  });
}

std::int32_t TConstruction_Queue::Count_Facilities_Named(const std::string& name) const {
  return m_sum_counts([&](const TConstruction_Queue_Item& item) {
    const TFacility* facility = item.Kind == Queue_Item_Facility ? item.Get_Facility() : nullptr;
    // Upper and lower case are treated alike, and any facilities that share the name are counted
    // together, whatever their ids.
    return facility && Compare_Text_No_Case(facility->f_name, name) == 0;
  });
}

std::int32_t TConstruction_Queue::Count_Facility_Units(std::int32_t facility_id,
                                                       std::uint16_t level) const {
  return m_sum_counts([&](const TConstruction_Queue_Item& item) {
    return item.Kind == Queue_Item_Facility && item.Target_Id == facility_id && item.Level == level;
  });
}

std::int32_t TConstruction_Queue::Count_Design_Units(std::int32_t design_id) const {
  return m_sum_counts([&](const TConstruction_Queue_Item& item) {
    return item.Kind == Queue_Item_Design && item.Target_Id == design_id;
  });
}

// Counts the upgrade items themselves, unlike the methods above that add up each item's Count.
std::int32_t TConstruction_Queue::Count_Queued_Upgrades(std::int32_t facility_id) const {
  return static_cast<std::int32_t>(
      std::count_if(m_items.begin(), m_items.end(), [&](const auto& item) {
        return item->Kind == Queue_Item_Upgrade && item->Target_Id == facility_id;
      }));
}

bool TConstruction_Queue::Has_Design_Item(std::int32_t design_id) const {
  return std::any_of(m_items.begin(), m_items.end(), [&](const auto& item) {
    return item->Kind == Queue_Item_Design && item->Target_Id == design_id;
  });
}

// 0 stands for no facility: an empty queue, a first item of another kind, or one without a
// positive id.
std::int32_t TConstruction_Queue::Get_First_Facility_Id() const {
  const TConstruction_Queue_Item* first = Get_Item(1);
  return first && first->Kind == Queue_Item_Facility && first->Target_Id > 0 ? first->Target_Id : 0;
}

// The caller sizes the vector and sets its starting values, since this only adds to it. The size
// id is used directly as the index, so slot 0 stays untouched and ids past the end are dropped. An
// item of size 3 raises counts[3] by one, whatever its Count.
void TConstruction_Queue::Count_Design_Items_By_Size(std::vector<std::int32_t>& counts) const {
  for (const auto& item : m_items) {
    const TVehicle_Design* design = item->Get_Design();
    if (!design || design->Vehicle_Size_Id == 0) continue;
    if (design->Vehicle_Size_Id < counts.size()) ++counts[design->Vehicle_Size_Id];
  }
}

// Neither list is emptied here, and there is one call for each item with a design, not one for
// each unit.
void TConstruction_Queue::Count_AI_Design_Types(std::vector<std::string>& types,
                                                std::vector<std::int32_t>& counts) const {
  for (const auto& item : m_items)
    if (const TVehicle_Design* design = item->Get_Design())
      Count_AI_Design_Type(types, counts, design->AI_Design_Type);
}
