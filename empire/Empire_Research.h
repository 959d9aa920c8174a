#pragma once

// What one empire has researched: a level per tech area, the share of the
// empire's research points each area receives and the points gathered toward
// its next level, the ids found in ruins; and what research has made
// available (the reached level of every component, facility, vehicle size,
// component enhancement and achievement), with the unlock lists that the
// research window of a human player shows.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/Lists_ByteList.h"
#include "core/Lists_LongIntList.h"

class TEmpire;
class TRace;
class TRequirements;
class TSpace_Object;
class TWriter;
class TReader;

// Kind codes of the items research makes available (the event log and the
// research window use them).
namespace Research_Kind {
inline constexpr std::uint8_t Component = 1;
inline constexpr std::uint8_t Enhancement = 2;
inline constexpr std::uint8_t Facility = 3;
inline constexpr std::uint8_t Tech_Area = 4;
inline constexpr std::uint8_t Cultural_Achievement = 5;
inline constexpr std::uint8_t Vehicle_Size = 11;
inline constexpr std::uint8_t Intelligence_Achievement = 40;
}  // namespace Research_Kind

// What one spending or completion of levels brought, collected for the report.
struct TResearch_Results {
  std::vector<std::int32_t> Completed_Areas;
  std::vector<std::int32_t> Completed_Levels;
  std::vector<std::uint8_t> New_Kinds;
  std::vector<std::int32_t> New_Items;
  std::vector<std::int32_t> New_Levels;
  std::vector<std::int32_t> Newly_Allowed_Areas;
};

// What the next level of one tech area would make available: parallel lists
// of kind codes, item numbers and the levels that would be reached.
struct TArea_Unlocks {
  TbyteList Kinds;
  TLongintList Items;
  TLongintList Levels;
};

// Whether the game admits the tech area: an optional area must be among
// those the game's options allow; with no game options, none is.
bool Is_Tech_Area_Admitted(int area);

class TEmpire_Research {
 public:
  // Sized for the current tech areas and game data, everything 0.
  explicit TEmpire_Research(TEmpire& empire);

  TLongintList Ruins_Found;

  std::uint16_t Get_Empire_Id() const;
  int Get_Area_Count() const { return static_cast<int>(m_levels.size()); }
  // Every area back to 0 and the unlock cache freed.
  void Reset();
  // Levels, allocations and points for count areas, all 0.
  void Reset_Areas(int count);

  // ---- Levels ----
  // An area outside the arrays is a range error.
  std::uint16_t Get_Tech_Level(int area) const;
  // The level when allowed, then the area's unlock entry and the
  // allocations of complete areas.
  void Set_Tech_Level(int area, std::uint16_t level, const TRace* race);
  // Only for an area 1..count that is allowed.
  void Set_Level_If_Allowed(int area, std::uint16_t level, const TRace* race);
  void Clear_Area_Level(int area, const TRace* race);
  void Remove_Disallowed_Levels(const TRace* race);
  // Admitted by the game and its requirements hold at level 1 (the race as
  // the object).
  bool Is_Area_Allowed(int area, const TRace* race) const;
  bool Is_Area_Complete(int area) const;
  // The level of the first area of that name (letter case ignored); 0 none.
  std::uint16_t Get_Level_By_Area_Name(const std::string& name) const;
  // The cost formula's value for the area at the level; 0 without a formula.
  double Get_Level_Cost(int area, int level) const;
  double Get_Starting_Tech_Cost(const TRace* race) const;
  double Get_Current_Tech_Cost() const;
  // The starting technology points of a budget not yet spent: the budget
  // plus the race's own starting levels' cost less the cost of every level
  // held, truncated toward zero.
  std::int32_t Get_Tech_Points_Left(std::int32_t budget, const TRace* race) const;
  // Sets the level of area 1..Tech_Area_Count when the points left of the
  // budget stay 0 or more; otherwise the old level stays and the answer is
  // false.
  bool Set_Starting_Level(int area, std::uint16_t level, std::int32_t budget, const TRace* race);
  std::int32_t Get_Maximum_Tech_Total(const TRace* race) const;
  // Lowers every level above its area's maximum (for good) and answers the
  // sum of the levels.
  std::int32_t Get_Capped_Tech_Total();
  bool Has_All_Techs(const TRace* race);
  // 1 raises allowed areas to their starting levels, 2 recalculates
  // availability from zero, 3 rebuilds the unlock cache.
  void Apply_Starting_Levels(int kind, const TRace* race);
  // Raises every allowed area one level per pass until none rises.
  void Grant_All_Techs(const TRace* race);

  // ---- Allocations and points (area 0 and areas past the count give 0) ----
  std::uint16_t Get_Allocation(int area) const;
  void Set_Allocation(int area, std::uint16_t percent);
  // Sets the area's share, lowered as far as needed (never below 0) so that
  // all shares together stay within 100.
  void Set_Allocation_Within_Whole(int area, std::uint16_t percent);
  std::int32_t Get_Total_Points_Allocated() const;
  void Clear_All_Allocations();
  void Clear_Completed_Allocations();
  double Get_Points(int area) const;
  // A negative result becomes 0.
  void Add_Points(int area, double amount);
  int Get_Progress_Percent(int area, double cost) const;
  int Get_Turns_To_Complete(int area, double points_per_turn, double cost) const;
  // Ruins, allocations and points emptied; levels stay.
  void Clear_Allocations_And_Points();
  bool Is_Ruins_Found(std::int32_t id) const;
  void Add_Ruins_Found(std::int32_t id);

  // ---- The turn's research ----
  // Spends the empire's research points of the turn; the levels bought and
  // what they brought go to the results.
  void Spend_Research_Points(const TRace* race, TResearch_Results& results);
  // Raises the area one level and notes what it brought. False (nothing
  // changes) unless the area is allowed; with skip_requirements an area the
  // game admits is enough, and its level rises all the same.
  bool Complete_Level(int area, const TRace* race, bool skip_requirements, bool recalculate,
                      bool refresh_unlocks, TResearch_Results& results);
  // Event-log entries for the levels reached and what they made available.
  void Report_Research_Results(const TResearch_Results& results);
  // Notes the area as found in ruins (requirements may test it) and
  // recalculates availability keeping reached levels; the areas and items
  // this opened go to the results.
  void Open_Area_From_Ruins(int area, const TRace* race, TResearch_Results& results);

  // ---- Availability ----
  // Each item's reached level: the highest level up to which its
  // requirements hold at every level. Unless keep_levels, from zero.
  void Recalculate_Availability(bool keep_levels);
  // The reached-level tables sized for the current game data, all 0.
  void Size_Reached_Tables();
  // 0 for n outside 1..the count.
  std::int32_t Get_Component_Level(int n) const;
  std::int32_t Get_Facility_Level(int n) const;
  std::int32_t Get_Vehicle_Size_Level(int n) const;
  std::int32_t Get_Enhancement_Level(int n) const;
  std::int32_t Get_Cultural_Achievement_Level(int n) const;
  std::int32_t Get_Intelligence_Achievement_Level(int n) const;
  // Set the reached level of one achievement (for n from 1; the table grows).
  void Set_Cultural_Achievement_Level(int n, std::int32_t level);
  void Set_Intelligence_Achievement_Level(int n, std::int32_t level);
  // Over the achievements reached: the sum of the sizes of their ability lists.
  std::int32_t Count_Cultural_Achievement_Abilities() const;
  std::int32_t Count_Intelligence_Achievement_Abilities() const;
  // One entry per tech area: 1 allowed, else 0.
  void Get_Allowed_Flags(std::vector<std::uint8_t>& flags, const TRace* race) const;

  // ---- The unlock cache (kept for empires not played by the computer) ----
  int Get_Unlock_Count() const { return static_cast<int>(m_unlocks.size()); }
  void Free_Unlock_Cache() { m_unlocks.clear(); }
  void Rebuild_Unlock_Cache(const TRace* race);
  void Refresh_Area_Unlocks(int area, const TRace* race);
  // Copies; empty lists for an area outside 1..the cache count.
  void Get_Area_Unlocks(int area, TArea_Unlocks& unlocks) const;

  // ---- Lists for the windows (each empties its lists first) ----
  void Get_Available_Vehicle_Sizes(TLongintList& items, TLongintList& levels, int vehicle_type,
                                   bool highest_only) const;
  // Mode 1 all, 2 no weapons, 3 weapons only; group_text picks a group.
  void Get_Available_Components(TLongintList& items, TLongintList& levels,
                                const std::string& group_text, int vehicle_type, int mode) const;
  void Get_Available_Weapons(TLongintList& items, TLongintList& levels, int weapon_type) const;
  // Only mode 1 lists anything.
  void Get_Available_Facilities(TLongintList& items, TLongintList& levels, bool highest_only,
                                int mode) const;
  // Only mode 1 lists anything; with another object given, only the
  // enhancements whose placement requirements hold for the current empire,
  // the placing object and the other object (with its value).
  void Get_Available_Enhancements(TLongintList& items, TLongintList& levels,
                                  const TSpace_Object* placement_object, std::int32_t binding_value,
                                  const TSpace_Object* other_object, int vehicle_type,
                                  int mode) const;
  void Get_Cultural_Achievements(TLongintList& items, TLongintList& levels) const;
  void Get_Intelligence_Achievements(TLongintList& items, TLongintList& levels) const;
  // Mode 1 every allowed area, 2 those with an allocation, 3 those of the group.
  void List_Areas(TLongintList& areas, TLongintList& levels, const TRace* race,
                  const std::string& group_text, int mode) const;
  // Over the object of object_id when above 0, else over the objects of
  // object_ids: per facility type, in the order first met, that some carried
  // facility stands below the type's reached level, the type, the reached
  // level and the number of such facilities.
  void Get_Upgradable_Facilities_In_Cargo(std::int32_t object_id, const TLongintList& object_ids,
                                          TLongintList& facility_types, TLongintList& levels,
                                          TLongintList& counts) const;

  void Assign(const TEmpire_Research& source);
  bool Save(TWriter& writer) const;
  bool Load(TReader& reader);

 private:
  using TLevels = std::vector<std::int32_t>;  // item n at n - 1

  // The reached-level tables in the order they are recalculated.
  std::array<TLevels*, 6> m_reached_tables();
  // Raises an item's reached level while its requirements hold.
  std::int32_t m_climb(TRequirements& requirements, int maximum, std::int32_t reached,
                       bool trace_levels);
  // Whether the next level of the item would become available if the area
  // rose one level.
  bool m_would_unlock(TRequirements& requirements, int area, const TRace* race, int item_maximum,
                      std::int32_t item_level);
  void m_compute_area_unlocks(int area, const TRace* race, TArea_Unlocks& unlocks);
  // Appends the areas allowed now that were not before and the items whose
  // reached level rose.
  void m_find_new_availability(const std::vector<std::uint8_t>& allowed_before,
                               const std::array<TLevels, 6>& levels_before, bool recalculate,
                               const TRace* race, TResearch_Results& results);
  // Runs the change between a snapshot of what is allowed and reached and
  // the search for what became new.
  void m_changing_availability(const TRace* race, bool recalculate, TResearch_Results& results,
                               const std::function<void()>& change);
  void m_remove_area(int area);
  bool m_is_area(int area) const { return area >= 1 && area <= Get_Area_Count(); }

  TEmpire& m_empire;
  std::vector<std::uint16_t> m_levels;       // area n at n - 1
  std::vector<std::uint16_t> m_allocations;  // area n at n - 1
  std::vector<double> m_points;              // area n at n - 1
  TLevels m_components, m_facilities, m_vehicle_sizes, m_enhancements, m_cultural, m_intelligence;
  std::vector<TArea_Unlocks> m_unlocks;  // area n at n - 1
};
