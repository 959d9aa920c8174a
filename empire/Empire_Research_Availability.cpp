// What research has made available: the reached levels of the six item
// kinds, the unlock cache of the research window, the lists the windows ask
// for, and the event-log report of a turn's research.

#include <algorithm>
#include <string>

#include "core/Debug_Log.h"
#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Path_Settings.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Research.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_CulturalAchievements.h"
#include "gamedata/Datafile_Facility.h"
#include "gamedata/Datafile_IntelligenceAchievements.h"
#include "gamedata/Datafile_PlanetPhysicalTypes.h"
#include "gamedata/Datafile_ShipCompEnhancement.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "gamedata/Datafile_TechArea.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "rules/Datafile_Main_Strings.h"

namespace {

// The debug switch that traces the recalculation.
constexpr int Availability_Log_Switch = 10;
// An item without a maximum level climbs no higher than a level a design
// can store.
constexpr int Unlimited_Level = 65535;

// One item kind whose levels research makes available.
struct TItem_Kind {
  // Find_Kind matches this code against the kind codes in the results, and m_find_new_availability
  // writes it there.
  std::uint8_t Code;
  const char* Heading;  // trace lines
  const char* Label;
  // A function rather than a stored number, so that the count is read from the game data at the
  // moment of use. Callers that size a table from it clamp it to 0 first.
  int (*Count)();
  // The address of the item's own requirements, not a copy. The nullptr answer doubles as the test
  // for a missing item and must be checked before Maximum is called.
  TRequirements* (*Requirements)(int n);  // nullptr for a missing item
  // Reads the item without a null check, so call it only after Requirements has answered non-null
  // for the same n.
  int (*Maximum)(int n);                  // 0 no limit
  std::string (*Name)(int n);
};

// In the order of recalculation; the reached-level tables follow it.
const TItem_Kind Item_Kinds[6] = {
    {Research_Kind::Component, "---- Components ----",
     "-- Component: ", [] { return static_cast<int>(Component_Count); },
     [](int n) { return Get_Component(n) ? &Get_Component(n)->Requirements : nullptr; },
     [](int n) { return static_cast<int>(Get_Component(n)->Maximum_Level); },
     [](int n) { return Get_Component(n) ? Get_Component(n)->Name : std::string(); }},
    {Research_Kind::Facility, "---- Facilities ----",
     "-- Facility: ", [] { return static_cast<int>(Facility_Count); },
     [](int n) { return Get_Facility(n) ? &Get_Facility(n)->f_requirements : nullptr; },
     [](int n) { return static_cast<int>(Get_Facility(n)->f_maximum_level); },
     [](int n) { return Get_Facility(n) ? Get_Facility(n)->f_name : std::string(); }},
    {Research_Kind::Vehicle_Size, "---- Vehicle Sizes ----",
     "-- Vehicle Size: ", [] { return static_cast<int>(Vehicle_Size_Count); },
     [](int n) { return Get_Vehicle_Size(n) ? &Get_Vehicle_Size(n)->Requirements : nullptr; },
     [](int n) { return static_cast<int>(Get_Vehicle_Size(n)->Maximum_Level); },
     [](int n) { return Get_Vehicle_Size(n) ? Get_Vehicle_Size(n)->Name : std::string(); }},
    {Research_Kind::Enhancement, "---- Component Enhancements ----",
     "-- Comp Enhancement: ", [] { return static_cast<int>(Component_Enhancement_Count); },
     [](int n) {
       return Get_Component_Enhancement(n) ? &Get_Component_Enhancement(n)->Requirements : nullptr;
     },
     [](int n) { return static_cast<int>(Get_Component_Enhancement(n)->Maximum_Level); },
     [](int n) {
       return Get_Component_Enhancement(n) ? Get_Component_Enhancement(n)->Name : std::string();
     }},
    {Research_Kind::Cultural_Achievement, "---- Cultural Achievements ----",
     "-- Cultural Achievement: ", [] { return Cultural_Achievement_Count; },
     [](int n) {
       return Get_Cultural_Achievement(n) ? &Get_Cultural_Achievement(n)->Requirements : nullptr;
     },
     [](int n) { return static_cast<int>(Get_Cultural_Achievement(n)->Highest_Level); },
     [](int n) {
       return Get_Cultural_Achievement(n) ? Get_Cultural_Achievement(n)->Name : std::string();
     }},
    {Research_Kind::Intelligence_Achievement, "---- Intelligence Achievements ----",
     "-- Cultural Achievement: ", [] { return Intelligence_Achievement_Count; },
     [](int n) {
       return Get_Intelligence_Achievement(n) ? &Get_Intelligence_Achievement(n)->Requirements
                                              : nullptr;
     },
     [](int n) { return static_cast<int>(Get_Intelligence_Achievement(n)->Highest_Level); },
     [](int n) {
       return Get_Intelligence_Achievement(n) ? Get_Intelligence_Achievement(n)->Name
                                              : std::string();
     }},
};

// The formula slot of the other object an enhancement is placed against.
constexpr int Placement_Other_Object_Slot = 11;

// The places of the kinds in Item_Kinds in the order of the unlock lists.
constexpr int Unlock_Order[6] = {2, 0, 1, 3, 4, 5};

// Tests the switch itself. Callers on hot paths test it as well, so that the text is not built
// when nothing would be written.
void Trace(const std::string& text) {
  if (Debug_Flags[Availability_Log_Switch]) Write_Debug_Log_Line(11, text);
}

// Limits n by both the game data's count and the table's real length, because the two can differ
// until the tables are sized again. With 8 items in the data and a table of 10, n = 9 answers 0
// although the table has an entry for it.
std::int32_t Level_Of(const std::vector<std::int32_t>& levels, int n, int count) {
  if (n < 1 || n > count || n > static_cast<int>(levels.size())) return 0;
  return levels[n - 1];
}

// Growing fills the gap with 0: storing level 2 for n = 5 in a table of 3 leaves item 4 at 0. An n
// below 1 is ignored. The getters still answer 0 for an n above the game data's count, whatever
// was stored here.
void Store_Level(std::vector<std::int32_t>& levels, int n, std::int32_t level) {
  if (n < 1) return;
  if (static_cast<int>(levels.size()) < n) levels.resize(static_cast<std::size_t>(n));
  levels[n - 1] = level;
}

// One pair per item reached, or one per level up to the reached one.
void Add_Reached(TLongintList& items, TLongintList& levels, int n, std::int32_t reached,
                 bool highest_only) {
  // With reached = 3 the full listing adds levels 1, 2 and 3 for the item, while highest_only
  // starts the loop at 3 and adds that pair alone.
  for (std::int32_t level = highest_only ? reached : 1; level <= reached; ++level) {
    items.Add(n);
    levels.Add(level);
  }
}

void Empty(TLongintList& items, TLongintList& levels) {
  items.Clear();
  levels.Clear();
}

// The pointer leads into the constant table, so it stays valid. Codes that are no item kind, such
// as Tech_Area, give nullptr.
const TItem_Kind* Find_Kind(std::uint8_t code) {
  for (const TItem_Kind& kind : Item_Kinds)
    if (kind.Code == code) return &kind;
  return nullptr;
}

}  // namespace

// The order must match Item_Kinds entry by entry: callers use one index k for both, and the
// snapshot compared in m_find_new_availability is indexed the same way. The pointers lead to this
// object's own tables, so writing through them changes the members.
std::array<std::vector<std::int32_t>*, 6> TEmpire_Research::m_reached_tables() {
  return {&m_components,   &m_facilities, &m_vehicle_sizes,
          &m_enhancements, &m_cultural,   &m_intelligence};
}

// Starts above the level already held and never tests that level again, so the answer is never
// below the one passed in. With reached = 2 and a maximum of 5, if levels 3 and 4 hold and 5 does
// not, the answer is 4. An item already at its maximum comes back unchanged without any test.
std::int32_t TEmpire_Research::m_climb(TRequirements& requirements, int maximum,
                                       std::int32_t reached, bool trace_levels) {
  // This bound is what ends the climb of an item without a maximum whose requirements hold at
  // every level.
  const int top = maximum > 0 ? maximum : Unlimited_Level;
  for (int level = reached + 1; level <= top; ++level) {
    const bool holds = requirements.Evaluate_Availability(&m_empire, nullptr, nullptr, level);
    if (trace_levels && Debug_Flags[Availability_Log_Switch])
      Trace("Is Available Level " + Int_To_Text(level) + (holds ? ": TRUE" : ": FALSE"));
    // The first level that fails ends the climb. If level 3 fails, level 4 is not tried even if it
    // would hold, which keeps every level below the reached one available.
    if (!holds) break;
    reached = level;
  }
  return reached;
}

// Old levels are discarded, not carried over. The clamp to 0 matters because a negative count cast
// to size_t would ask for an enormous table.
void TEmpire_Research::Size_Reached_Tables() {
  const std::array<TLevels*, 6> tables = m_reached_tables();
  for (std::size_t k = 0; k < tables.size(); ++k)
    tables[k]->assign(static_cast<std::size_t>(std::max(Item_Kinds[k].Count(), 0)), 0);
}

// Goes through the kinds in table order, brings each table to the size of the current game data
// and lets every item climb from the level its table holds. With keep_levels an item keeps a level
// whose requirements no longer hold; without it such a level is lost, because the climb starts
// again from 0. The empire's colonise flags are brought up to date last, from the new component
// levels.
void TEmpire_Research::Recalculate_Availability(bool keep_levels) {
  if (Debug_Flags[Availability_Log_Switch]) {
    Trace("---- Tech Level ----");
    // Names come from the game data and levels from this object's arrays, so the loop stops at the
    // shorter of the two.
    for (int area = 1; area <= std::min(Tech_Area_Count, Get_Area_Count()); ++area)
      Trace("-- Tech Area " + Get_Tech_Area(area)->Name + ": " + Int_To_Text(m_levels[area - 1]));
  }
  const std::array<TLevels*, 6> tables = m_reached_tables();
  for (std::size_t k = 0; k < tables.size(); ++k) {
    const TItem_Kind& kind = Item_Kinds[k];
    TLevels& levels = *tables[k];
    const int count = std::max(kind.Count(), 0);
    // Resizing keeps the levels of existing items, starts added items at 0 and drops entries past
    // the count, whereas assigning sets the whole table to 0.
    if (keep_levels)
      levels.resize(static_cast<std::size_t>(count), 0);
    else
      levels.assign(static_cast<std::size_t>(count), 0);
    Trace(kind.Heading);
    for (int n = 1; n <= count; ++n) {
      TRequirements* requirements = kind.Requirements(n);
      // Must come before kind.Maximum below, which reads the item without checking it. A missing
      // item keeps whatever level its entry holds.
      if (!requirements) continue;
      if (Debug_Flags[Availability_Log_Switch]) Trace(kind.Label + kind.Name(n));
      // Components, facilities and vehicle sizes trace every level tested.
      levels[n - 1] = m_climb(*requirements, kind.Maximum(n), levels[n - 1], k < 3);
    }
  }
  const int physical_types = Planet_Physical_Types ? Planet_Physical_Types->Count() : 0;
  // Has to follow the climb, since it reads the component levels just computed. One reached
  // component with the ability for a planet type is enough to set that type's flag. Flags are only
  // set here, never cleared, so a recalculation from zero that takes a component away leaves its
  // flag standing.
  for (int n = 1; n <= static_cast<int>(m_components.size()); ++n) {
    TShip_Component* component = Get_Component(n);
    if (!component || m_components[n - 1] < 1) continue;
    for (int type = 1; type <= physical_types; ++type)
      if (component->Abilities.Has_Colonize_Ability_For_Type(m_empire.Id, type))
        m_empire.Set_Colonise_Flag(type);
  }
}

std::int32_t TEmpire_Research::Get_Component_Level(int n) const {
  return Level_Of(m_components, n, Component_Count);
}

std::int32_t TEmpire_Research::Get_Facility_Level(int n) const {
  return Level_Of(m_facilities, n, Facility_Count);
}

std::int32_t TEmpire_Research::Get_Vehicle_Size_Level(int n) const {
  return Level_Of(m_vehicle_sizes, n, Vehicle_Size_Count);
}

std::int32_t TEmpire_Research::Get_Enhancement_Level(int n) const {
  return Level_Of(m_enhancements, n, Component_Enhancement_Count);
}

std::int32_t TEmpire_Research::Get_Cultural_Achievement_Level(int n) const {
  return Level_Of(m_cultural, n, Cultural_Achievement_Count);
}

std::int32_t TEmpire_Research::Get_Intelligence_Achievement_Level(int n) const {
  return Level_Of(m_intelligence, n, Intelligence_Achievement_Count);
}

void TEmpire_Research::Set_Cultural_Achievement_Level(int n, std::int32_t level) {
  Store_Level(m_cultural, n, level);
}

void TEmpire_Research::Set_Intelligence_Achievement_Level(int n, std::int32_t level) {
  Store_Level(m_intelligence, n, level);
}

// The level reached does not weigh in: an achievement with four abilities adds 4 at level 1 and
// also at level 3. Missing achievements add nothing.
std::int32_t TEmpire_Research::Count_Cultural_Achievement_Abilities() const {
  std::int32_t count = 0;
  for (int n = 1; n <= Cultural_Achievement_Count; ++n)
    if (const TAchievement* achievement = Get_Cultural_Achievement(n);
        achievement && Get_Cultural_Achievement_Level(n) > 0)
      count += achievement->Abilities.Count();
  return count;
}

// Counts in the same way as the cultural achievements: whole ability lists, for any reached level
// above 0.
std::int32_t TEmpire_Research::Count_Intelligence_Achievement_Abilities() const {
  std::int32_t count = 0;
  for (int n = 1; n <= Intelligence_Achievement_Count; ++n)
    if (const TAchievement* achievement = Get_Intelligence_Achievement(n);
        achievement && Get_Intelligence_Achievement_Level(n) > 0)
      count += achievement->Abilities.Count();
  return count;
}

// The flags are sized by the game data's area count, with area n at n - 1. That is the layout in
// which m_find_new_availability expects its snapshot of the time before a change.
void TEmpire_Research::Get_Allowed_Flags(std::vector<std::uint8_t>& flags,
                                         const TRace* race) const {
  flags.assign(static_cast<std::size_t>(std::max(Tech_Area_Count, 0)), 0);
  for (int area = 1; area <= Tech_Area_Count; ++area)
    flags[area - 1] = Is_Area_Allowed(area, race) ? 1 : 0;
}

// Call it after the change, with snapshots taken before it. Entries are appended, so the results
// of several changes can gather in one TResearch_Results.
void TEmpire_Research::m_find_new_availability(const std::vector<std::uint8_t>& allowed_before,
                                               const std::array<TLevels, 6>& levels_before,
                                               bool recalculate, const TRace* race,
                                               TResearch_Results& results) {
  // Must precede the comparison, or the tables would not yet reflect the changed tech levels.
  // Levels are kept, so the recalculation can only raise what the snapshot recorded.
  if (recalculate) Recalculate_Availability(true);
  for (int area = 1; area <= Tech_Area_Count; ++area) {
    // An area past the end of the snapshot counts as not allowed before, so a shorter snapshot is
    // no error.
    const bool was_allowed =
        area <= static_cast<int>(allowed_before.size()) && allowed_before[area - 1] != 0;
    if (!was_allowed && Is_Area_Allowed(area, race)) results.Newly_Allowed_Areas.push_back(area);
  }
  const std::array<TLevels*, 6> tables = m_reached_tables();
  for (std::size_t k = 0; k < tables.size(); ++k) {
    const TLevels& now = *tables[k];
    for (std::size_t i = 0; i < now.size(); ++i) {
      // An item the snapshot does not reach counts as level 0 before.
      const std::int32_t before = i < levels_before[k].size() ? levels_before[k][i] : 0;
      // An item that climbed several levels gives one entry with the final level: from 1 to 3 it
      // is noted once, as level 3. Unchanged or lowered items are not noted.
      if (now[i] <= before) continue;
      // The three lists must grow together, since the report reads one item's kind, number and
      // level at the same index.
      results.New_Kinds.push_back(Item_Kinds[k].Code);
      results.New_Items.push_back(static_cast<std::int32_t>(i) + 1);
      results.New_Levels.push_back(now[i]);
    }
  }
}

// ---- The unlock cache ----

bool TEmpire_Research::m_would_unlock(TRequirements& requirements, int area, const TRace* race,
                                      int item_maximum, std::int32_t item_level) {
  // The first test protects the m_levels index below. A complete area has no next level, so it can
  // unlock nothing.
  if (!m_is_area(area) || Is_Area_Complete(area)) return false;
  // An item at its maximum has no next level to offer; a maximum of 0 means no limit.
  if (item_maximum > 0 && item_level >= item_maximum) return false;
  // What is available already is not credited to this area, so only items for which the one extra
  // level makes the difference remain.
  if (requirements.Evaluate_Availability(&m_empire, race, nullptr, item_level + 1)) return false;
  // The level is raised for real for the length of one evaluation, because the requirements are
  // judged against the empire itself. Suppose an item needs area level 4: with the area at 3 the
  // first test fails, the trial at 4 holds and the answer is true; with the area at 2 the trial at
  // 3 still fails. An item short of one level in each of two areas is unlocked by neither alone.
  ++m_levels[area - 1];
  const bool holds = requirements.Evaluate_Availability(&m_empire, race, nullptr, item_level + 1);
  // Undone before returning, so that the trial leaves no trace in the empire's levels. No return
  // may be placed between the raise and this line.
  --m_levels[area - 1];
  return holds;
}

// Tests the next level of every admitted tech area and of each existing item against a trial rise
// of this one area. It reads the reached tables as they stand, so availability should be
// recalculated first if tech levels have changed.
void TEmpire_Research::m_compute_area_unlocks(int area, const TRace* race, TArea_Unlocks& unlocks) {
  unlocks = TArea_Unlocks{};
  // Callers pass the level held now, and the list stores the one that would be reached: an item at
  // level 0 is listed with level 1.
  auto add = [&unlocks](std::uint8_t code, int n, std::int32_t level) {
    unlocks.Kinds.Add(code);
    unlocks.Items.Add(n);
    unlocks.Levels.Add(level + 1);
  };
  for (int n = 1; n <= std::min(Tech_Area_Count, Get_Area_Count()); ++n) {
    TTech_Area* tech_area = Get_Tech_Area(n);
    // The level is passed by value, so when n is the area being raised, the trial inside
    // m_would_unlock does not shift the level that is tested.
    if (Is_Tech_Area_Admitted(n) && m_would_unlock(tech_area->Requirements, area, race,
                                                   tech_area->Highest_Level, m_levels[n - 1]))
      add(Research_Kind::Tech_Area, n, m_levels[n - 1]);
  }
  const std::array<TLevels*, 6> tables = m_reached_tables();
  // k picks the kind and its reached table alike, so the kinds can be listed in this order without
  // disturbing the order of recalculation. Vehicle sizes come first, then components and
  // facilities.
  for (const int k : Unlock_Order) {
    const TItem_Kind& kind = Item_Kinds[k];
    const TLevels& levels = *tables[k];
    for (int n = 1; n <= static_cast<int>(levels.size()); ++n)
      if (TRequirements* requirements = kind.Requirements(n);
          requirements && m_would_unlock(*requirements, area, race, kind.Maximum(n), levels[n - 1]))
        add(kind.Code, n, levels[n - 1]);
  }
}

// For computer players it returns before touching anything, so an existing cache is left as it is.
// For the others each area is tried against all items, which makes this much dearer than
// refreshing a single area.
void TEmpire_Research::Rebuild_Unlock_Cache(const TRace* race) {
  if (m_empire.Is_Computer_Controlled()) return;
  Free_Unlock_Cache();
  m_unlocks.resize(static_cast<std::size_t>(std::max(Tech_Area_Count, 0)));
  for (int area = 1; area <= Tech_Area_Count; ++area)
    m_compute_area_unlocks(area, race, m_unlocks[area - 1]);
}

void TEmpire_Research::Refresh_Area_Unlocks(int area, const TRace* race) {
  if (m_empire.Is_Computer_Controlled()) return;
  // After the cache has been freed, this makes an entry for each area but only the requested one
  // is filled below. The others stay empty until they are refreshed themselves or the cache is
  // rebuilt.
  if (m_unlocks.empty()) m_unlocks.resize(static_cast<std::size_t>(std::max(Tech_Area_Count, 0)));
  if (area >= 1 && area <= Get_Unlock_Count())
    m_compute_area_unlocks(area, race, m_unlocks[area - 1]);
}

// An area outside the cache overwrites the caller's lists with empty ones, so nothing from an
// earlier call remains in them.
void TEmpire_Research::Get_Area_Unlocks(int area, TArea_Unlocks& unlocks) const {
  unlocks = area >= 1 && area <= Get_Unlock_Count() ? m_unlocks[area - 1] : TArea_Unlocks{};
}

// ---- Lists for the windows ----

void TEmpire_Research::Get_Available_Vehicle_Sizes(TLongintList& items, TLongintList& levels,
                                                   int vehicle_type, bool highest_only) const {
  Empty(items, levels);
  for (int n = 1; n <= Vehicle_Size_Count; ++n) {
    const TVehicle_Size* size = Get_Vehicle_Size(n);
    // A vehicle_type of 0 asks for every type.
    if (size && (vehicle_type == 0 || size->Vehicle_Type == vehicle_type))
      Add_Reached(items, levels, n, Get_Vehicle_Size_Level(n), highest_only);
  }
}

void TEmpire_Research::Get_Available_Components(TLongintList& items, TLongintList& levels,
                                                const std::string& group_text, int vehicle_type,
                                                int mode) const {
  Empty(items, levels);
  // The lists have been emptied by now, so an unknown mode answers with empty lists rather than
  // with the caller's old contents.
  if (mode < 1 || mode > 3) return;
  for (int n = 1; n <= Component_Count; ++n) {
    const TShip_Component* component = Get_Component(n);
    const std::int32_t reached = Get_Component_Level(n);
    if (!component || reached < 1) continue;
    if ((mode == 2 && component->Is_Weapon()) || (mode == 3 && !component->Is_Weapon())) continue;
    // A vehicle_type of 0 skips this test. The cast suits the parameter of Allows_Vehicle_Type, so
    // callers should pass a value that fits in 8 bits.
    if (vehicle_type != 0 &&
        !component->Allows_Vehicle_Type(static_cast<std::uint8_t>(vehicle_type)))
      continue;
    // An exact comparison in which letter case counts, unlike the group test in List_Areas. An
    // empty text lets every group through.
    if (!group_text.empty() && component->Type_Name != group_text) continue;
    items.Add(n);
    levels.Add(reached);
  }
}

void TEmpire_Research::Get_Available_Weapons(TLongintList& items, TLongintList& levels,
                                             int weapon_type) const {
  Empty(items, levels);
  for (int n = 1; n <= Component_Count; ++n) {
    const TShip_Component* component = Get_Component(n);
    if (!component || Get_Component_Level(n) < 1 || !component->Weapon) continue;
    const int type = component->Weapon->Weapon_Type;
    // A component whose weapon type is 0 is left out even when weapon_type is 0 and so asks for
    // all types.
    if (type == 0 || (weapon_type != 0 && type != weapon_type)) continue;
    items.Add(n);
    levels.Add(Get_Component_Level(n));
  }
}

void TEmpire_Research::Get_Available_Facilities(TLongintList& items, TLongintList& levels,
                                                bool highest_only, int mode) const {
  Empty(items, levels);
  if (mode != 1) return;
  for (int n = 1; n <= Facility_Count; ++n)
    if (Get_Facility(n)) Add_Reached(items, levels, n, Get_Facility_Level(n), highest_only);
}

void TEmpire_Research::Get_Available_Enhancements(TLongintList& items, TLongintList& levels,
                                                  const TSpace_Object* placement_object,
                                                  std::int32_t binding_value,
                                                  const TSpace_Object* other_object,
                                                  int vehicle_type, int mode) const {
  Empty(items, levels);
  if (mode != 1) return;
  // Reached levels come from this object's empire, while placement is judged for the current
  // empire, which may be another one.
  const TEmpire* current = Empire_List ? Empire_List->Get_Empire(Current_Empire_Number) : nullptr;
  for (int n = 1; n <= Component_Enhancement_Count; ++n) {
    TComponent_Enhancement* enhancement = Get_Component_Enhancement(n);
    const std::int32_t reached = Get_Enhancement_Level(n);
    if (!enhancement || reached < 1) continue;
    if (vehicle_type != 0 &&
        !enhancement->Allows_Vehicle_Type(static_cast<std::uint8_t>(vehicle_type)))
      continue;
    // Placement is tested only when both the other object and the current empire exist. Without
    // either, every reached enhancement that passes the vehicle type test is listed.
    if (other_object && current) {
      TRequirements& requirements = enhancement->Requirements;
      // Both objects must be bound before Evaluate_Placement, whose formulas find them by slot.
      // The bindings go onto the enhancement's own requirements, not onto a copy, and
      // binding_value travels with the other object only.
      requirements.Add_Object_Binding(Placement_Other_Object_Slot, other_object, binding_value);
      requirements.Add_Object_Binding(Formula_Slot::Space_Object, placement_object, 0);
      if (!requirements.Evaluate_Placement(current, nullptr, nullptr, reached)) continue;
    }
    items.Add(n);
    levels.Add(reached);
  }
}

void TEmpire_Research::Get_Cultural_Achievements(TLongintList& items, TLongintList& levels) const {
  Empty(items, levels);
  for (int n = 1; n <= Cultural_Achievement_Count; ++n)
    if (Get_Cultural_Achievement_Level(n) >= 1) {
      items.Add(n);
      levels.Add(Get_Cultural_Achievement_Level(n));
    }
}

void TEmpire_Research::Get_Intelligence_Achievements(TLongintList& items,
                                                     TLongintList& levels) const {
  Empty(items, levels);
  for (int n = 1; n <= Intelligence_Achievement_Count; ++n)
    if (Get_Intelligence_Achievement_Level(n) >= 1) {
      items.Add(n);
      levels.Add(Get_Intelligence_Achievement_Level(n));
    }
}

// The race serves only to decide which areas are allowed, and group_text is read in mode 3 alone.
void TEmpire_Research::List_Areas(TLongintList& areas, TLongintList& levels, const TRace* race,
                                  const std::string& group_text, int mode) const {
  Empty(areas, levels);
  if (mode < 1 || mode > 3) return;
  for (int area = 1; area <= std::min(Tech_Area_Count, Get_Area_Count()); ++area) {
    if (!Is_Area_Allowed(area, race)) continue;
    // Mode 2 keeps the areas that receive a share of the research points; an allocation of 0 drops
    // the area.
    if (mode == 2 && m_allocations[area - 1] == 0) continue;
    if (mode == 3 && Compare_Text_No_Case(Get_Tech_Area(area)->Group, group_text) != 0) continue;
    areas.Add(area);
    levels.Add(m_levels[area - 1]);
  }
}

// ---- The report ----

namespace {

// The two pictures of an item in the entry's picture mode (paths below the
// program folder).
void Item_Pictures(std::uint8_t code, int n, const std::string& ship_set, std::string& first,
                   std::string& second) {
  // The vehicle size calls hand their paths back through these references, so both start empty.
  // The items themselves are read without a null check: the caller must have made sure that item n
  // of this kind exists.
  first.clear();
  second.clear();
  if (code == Research_Kind::Component) {
    first = Get_Component(n)->Get_Picture_File(File_Name_Relative);
    second = Get_Component(n)->Get_Large_Portrait_File(File_Name_Relative);
  } else if (code == Research_Kind::Enhancement) {
    first = Get_Component_Enhancement(n)->Get_Picture_File(File_Name_Relative);
    second = Get_Component_Enhancement(n)->Get_Large_Portrait_File(File_Name_Relative);
  } else if (code == Research_Kind::Facility) {
    first = Get_Facility(n)->Get_Picture_File(File_Name_Relative);
    second = Get_Facility(n)->Get_Large_Portrait_File(File_Name_Relative);
  } else if (code == Research_Kind::Vehicle_Size) {
    Get_Vehicle_Size(n)->Get_Portrait_File(ship_set, File_Name_Relative, first);
    Get_Vehicle_Size(n)->Get_Picture_File(ship_set, File_Name_Relative, second);
  } else if (code == Research_Kind::Cultural_Achievement) {
    first = Get_Cultural_Achievement(n)->Get_Event_Picture_File(File_Name_Relative);
    second = Get_Cultural_Achievement(n)->Get_Large_Event_Picture_File(File_Name_Relative);
  } else {
    // Reached for any code not named above. The report passes only codes found in Item_Kinds,
    // which leaves the intelligence achievements.
    first = Get_Intelligence_Achievement(n)->Get_Event_Picture_File(File_Name_Relative);
    second = Get_Intelligence_Achievement(n)->Get_Large_Event_Picture_File(File_Name_Relative);
  }
}

// Ties an item kind to its event-log entry: Log_Message picks both the title and the text, and the
// other two numbers are handed to Add_Entry as they are.
struct TReport_Row {
  std::uint8_t Code;
  int Log_Message;
  std::uint8_t Entry_Kind;
  std::uint8_t Picture_Mode;
};

// Each code in Item_Kinds needs a row here, because the report uses the row it finds without
// checking for the end of the table. A new item kind therefore has to be added in both places. A
// component, for example, is logged with message 206, entry kind 27 and picture mode 3.
constexpr TReport_Row Item_Report_Rows[] = {
    {Research_Kind::Component, 206, 27, 3},
    {Research_Kind::Enhancement, 210, 26, 5},
    {Research_Kind::Facility, 207, 29, 4},
    {Research_Kind::Cultural_Achievement, 242, 88, 1},
    {Research_Kind::Vehicle_Size, 208, 32, 2},
    {Research_Kind::Intelligence_Achievement, 243, 89, 1},
};

// The placeholder to look for is itself a text from the main strings, picked by entry number.
// Every occurrence is replaced, whatever its letter case, and a text without it comes back
// unchanged. Main_Strings must exist, which the report checks before anything else.
std::string Placed(const std::string& text, int entry, const std::string& value) {
  const std::string& placeholder = Main_Strings->Get_Text(Sec::Empire_Research, entry);
  return Replace_Text(text, placeholder, value, Replace_All | Replace_Ignore_Case);
}

}  // namespace

// Logs in a fixed order: completed levels, then new items, then newly allowed areas. The results
// are only read, so reporting the same ones twice would log them twice.
void TEmpire_Research::Report_Research_Results(const TResearch_Results& results) {
  if (!Main_Strings) return;
  TEmpire_Log_Entry_List& log = m_empire.Get_Event_Log();
  // The place function is applied to the title and the text alike, so a placeholder may stand in
  // either. It is a generic parameter because each caller passes its own lambda.
  auto add = [&](int message, std::uint8_t entry_kind, std::uint8_t picture_mode,
                 const std::string& first, const std::string& second, auto place) {
    log.Add_Entry(m_empire.Id, 0, 0, place(Main_Strings->Get_Log_Message_Title(message)),
                  place(Main_Strings->Get_Log_Message_Text(message)), picture_mode, first, second,
                  0, 0, entry_kind, 2, 2);
  };
  for (std::size_t i = 0; i < results.Completed_Areas.size(); ++i) {
    const TTech_Area* area = Get_Tech_Area(results.Completed_Areas[i]);
    if (!area) continue;
    // Completed_Areas and Completed_Levels run in parallel, so both must have the same length.
    const std::string level = Int_To_Text(results.Completed_Levels[i]);
    // Entry 3 names the placeholder for the level and entry 4 the one for the area's name.
    add(205, 31, 0, "", "",
        [&](const std::string& text) { return Placed(Placed(text, 3, level), 4, area->Name); });
  }
  // Needed only for the vehicle size pictures, and fetched once because it is the same for the
  // whole report.
  const std::string ship_set = m_empire.Get_Empire_Data().Get_Ship_Set_Name();
  for (std::size_t i = 0; i < results.New_Items.size(); ++i) {
    const TItem_Kind* kind = Find_Kind(results.New_Kinds[i]);
    const int n = results.New_Items[i];
    // Guards the calls below: Item_Pictures reads the item unchecked, and a null answer from
    // Requirements reveals a missing item. Entries that fail are skipped without a log entry.
    if (!kind || n < 1 || n > kind->Count() || !kind->Requirements(n)) continue;
    const TReport_Row* row =
        std::find_if(std::begin(Item_Report_Rows), std::end(Item_Report_Rows),
                     [&](const TReport_Row& r) { return r.Code == kind->Code; });
    std::string first, second;
    Item_Pictures(kind->Code, n, ship_set, first, second);
    const std::string name = kind->Name(n);
    const std::string level = Int_To_Text(results.New_Levels[i]);
    // Items use placeholder entry 5 for the name and 11 for the level reached, not the entries
    // used for areas.
    add(row->Log_Message, row->Entry_Kind, row->Picture_Mode, first, second,
        [&](const std::string& text) { return Placed(Placed(text, 5, name), 11, level); });
  }
  for (const int area_number : results.Newly_Allowed_Areas) {
    const TTech_Area* area = Get_Tech_Area(area_number);
    if (!area) continue;
    // Only the area's name is filled in, as a newly allowed area has no level to report.
    add(211, 30, 0, "", "", [&](const std::string& text) { return Placed(text, 4, area->Name); });
  }
}
