// The orders that move a group: one step toward a place (walking to the warp
// point that starts the best route when the place lies in another system,
// and reporting a group held back by a member that builds), a warp, joining
// a fleet, waiting on sentry and exploring a system.

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "core/Debug_Log.h"
#include "core/Global.h"
#include "core/Host_Interface.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Fleet.h"
#include "galaxy/ShpOrder.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_GameSettings.h"
#include "turn/Execordr.h"
#include "turn/Execordr_Loop.h"
#include "turn/Execordr_Texts.h"
#include "turn/GameOptions.h"
#include "turn/PathFind.h"
#include "turn/SectorGrid.h"
#include "turn/Shpptlst.h"

namespace {

constexpr int Movement_Debug_Switch = 12;
constexpr int Movement_Debug_Category = 13;
// The explore order's scores: the base, the cost of each sector of
// distance, and the worth of each unobserved and observed sector in reach.
constexpr std::int32_t Explore_Base_Score = 10000;
constexpr std::int32_t Explore_Distance_Cost = 20;
constexpr std::int32_t Explore_Sector_Worth = 2;
// The report of a group held back by a member that builds.
constexpr int Building_Log_Word = 5;
constexpr int Building_Log_Message = 18;
constexpr std::uint8_t Building_Entry_Kind = 52;

void Debug_Line(const std::string& text) {
  if (Debug_Flags[Movement_Debug_Switch]) Write_Debug_Log_Line(Movement_Debug_Category, text);
}

TSystem* Find_System(std::int32_t id) {
  return System_List ? System_List->Get_System(id) : nullptr;
}

// Where the group steps next inside its system on the way to the place: the
// place itself in the same system, else the warp point that starts the best
// route, with that warp point; false when there is none.
bool Choose_Target_Sector(const TSpace_Object& first, std::int32_t system, std::int32_t sector,
                          bool not_computer, bool attack, TSystem_Route_Rec& route) {
  if (system == 0) return false;
  if (system == first.System) {
    route = {system, sector, 0};
    return true;
  }
  return Find_System_Route(first.System, system, first.Sector, sector, not_computer,
                           first.Get_Owner_Empire(), attack, false, route);
}

std::uint8_t Warp_To_Move_Result(std::uint8_t warp) {
  switch (warp) {
    case Warp_Started:
      return Move_Stepped;
    case Warp_Unusable:
      return Move_No_Route;
    case Warp_Building:
      return Move_Building;
    case Warp_No_Movement:
      return Move_No_Movement;
    default:
      return Move_Stepped;
  }
}

// The name a group goes by: its fleet's, else its first member's.
std::string Group_Name(const TSpace_Object& first) {
  TEmpire* owner = first.Get_Owner_Empire_Object();
  if (owner && first.Get_Fleet() != 0 && owner->Get_Fleets().Is_Fleet_In_Use(first.Get_Fleet()))
    return owner->Get_Fleets().Get_Fleet(first.Get_Fleet())->Name;
  return first.Get_Name();
}

// A group that cannot move while a member builds is reported: on screen the
// ship list's report is written anew, in a simultaneous game the owner's
// event log gets an entry.
void Report_Building(const TSpace_Object_Pointer_List& group) {
  const TSpace_Object& first = *group.Get_Member(1);
  const std::string reason = Log_Word(Building_Log_Word);
  if (reason.empty()) return;
  if (Orders_Shown_To_Player()) Host().Refresh_Ship_List_Report();
  if (!Game_Options || !Game_Options->f_simultaneous) return;
  const TSystem* system = Find_System(first.System);
  const TExec_Placeholders values = {{Exec_Text_Object, Group_Name(first)},
                                     {Exec_Text_System, system ? system->Name : std::string()},
                                     {Exec_Text_Reason, reason}};
  Add_Exec_Log_Entry(first.Get_Owner_Empire(), first.System, first.Sector,
                     Fill_Exec_Text(Log_Title(Building_Log_Message), values),
                     Fill_Exec_Text(Log_Text(Building_Log_Message), values), Building_Entry_Kind,
                     Get_Group_Log_Pictures(group));
}

std::uint8_t Single_Move(TSpace_Object_Pointer_List& group, std::int32_t system,
                         std::int32_t sector, bool not_computer, bool attack, std::int32_t stop) {
  const TSpace_Object* first = group.Get_Member(1);
  if (!first) return Move_No_Route;
  const std::int32_t from_system = first->System, from_sector = first->Sector;
  if (system == from_system &&
      (sector == from_sector ||
       (stop > 0 && TGame_Settings::Get_Location_Distance(from_sector, sector) <= stop)))
    return Move_Arrived;
  if (group.Any_Member_Building()) return Move_Building;
  if (!group.All_Have_Movement_Left()) return Move_No_Movement;
  TSystem_Route_Rec route;
  if (!Choose_Target_Sector(*first, system, sector, not_computer, attack, route))
    return Move_No_Route;
  const bool here = system == from_system;
  if (!here && from_sector == route.Sector)
    return Warp_To_Move_Result(Execute_Warp_Order(group, route.Warp_Point_Id));
  const std::uint16_t owner = first->Get_Owner_Empire();
  const std::int32_t next =
      Next_Sector_Toward(from_system, from_sector, route.Sector,
                         System_Danger_Radius(from_system, owner, false), owner, attack);
  if (next == 0 || next == from_sector) return Move_No_Route;
  group.Start_Local_Movement(ORDER_MOVETO, from_system, next, 0);
  group.End_Step();
  return here && next == sector ? Move_Arrived : Move_Stepped;
}

bool Member_Stands_On_Warp_Point(const TSpace_Object& first, std::int32_t warp_point_id) {
  const TSpace_Object* point =
      Space_Object_List ? Space_Object_List->Get_Object_By_ID(warp_point_id) : nullptr;
  return point && point->Get_Kind() == Space_Object_Kind::Warp_Point &&
         point->System == first.System && point->Sector == first.Sector;
}

// The class of each sector index for the player, set at the positions of
// the system area: 0 outside it, 1 not yet observed, 2 observed.
std::vector<std::uint8_t> Classify_Sectors(const TSector_Grid& grid, const TSystem& system,
                                           int player) {
  std::vector<std::uint8_t> classes(static_cast<std::size_t>(grid.Count()), 0);
  for (const TGrid_Cell& cell : grid.Area_Cells) {
    if (!cell.In_Area) continue;
    bool observed = false, in_radius = false;
    system.Get_Index_Detection_Level(cell.Index, player, observed, in_radius);
    classes[static_cast<std::size_t>(cell.Index)] = observed ? 2 : 1;
  }
  return classes;
}

// The sectors within range of a sector, as runs of rows: column step du,
// row steps First_Dv to Last_Dv. There is one set of runs for a sector of an
// even column and one for an odd one: the hex distance does not change when
// both ends move by the same row count or an even column count. No step
// leads further than the grid is wide or high.
struct TReach_Run {
  std::int32_t Du = 0, First_Dv = 0, Last_Dv = 0;
};
using TReach = std::array<std::vector<TReach_Run>, 2>;

TReach Make_Reach(std::int32_t range, std::int32_t across, std::int32_t down) {
  TReach reach;
  for (std::int32_t column = 0; column <= 1; ++column) {
    std::vector<TReach_Run>& runs = reach[std::size_t(column)];
    for (std::int32_t du = -across; du <= across; ++du)
      for (std::int32_t dv = -down; dv <= down; ++dv) {
        if (TGame_Settings::Get_Hex_Distance(column, 0, column + du, dv) > range) continue;
        if (!runs.empty() && runs.back().Du == du && runs.back().Last_Dv == dv - 1)
          runs.back().Last_Dv = dv;
        else
          runs.push_back({du, dv, dv});
      }
  }
  return reach;
}

// The runs of the last range asked for are kept: explorers of one empire
// mostly share their scan range.
const TReach& Reach_Within(std::int32_t range) {
  const auto& s = *Game_Settings;
  const std::array<std::int32_t, 3> key = {range, std::min(range, s.Grid_Max_X - s.Grid_Min_X),
                                           std::min(range, s.Grid_Max_Y - s.Grid_Min_Y)};
  static std::optional<std::array<std::int32_t, 3>> kept_key;
  static TReach kept;
  if (kept_key != key) {
    kept = Make_Reach(key[0], key[1], key[2]);
    kept_key = key;
  }
  return kept;
}

// The worth of the grid's sectors to an explorer (an unobserved one adds, an
// observed one takes away), totalled down each column from the top row: the
// worth of a run of rows is the difference of two totals.
class TColumn_Worth {
 public:
  TColumn_Worth(const TSector_Grid& grid, const std::vector<std::uint8_t>& classes)
      : m_rows(std::max(Game_Settings->Grid_Max_Y - Game_Settings->Grid_Min_Y + 1, 0)) {
    const auto& s = *Game_Settings;
    const std::size_t column_size = std::size_t(m_rows) + 1;
    const auto columns = std::size_t(std::max(s.Grid_Max_X - s.Grid_Min_X + 1, 0));
    // Each position's worth after its row, then the totals down each column:
    // only positions that share an index with the area have a class.
    m_totals.assign(columns * column_size, 0);
    for (const TGrid_Cell& cell : grid.Area_Cells) {
      const std::uint8_t c = classes[static_cast<std::size_t>(cell.Index)];
      m_totals[std::size_t(cell.X - s.Grid_Min_X) * column_size +
               std::size_t(cell.Y - s.Grid_Min_Y) + 1] = c == 1   ? Explore_Sector_Worth
                                                         : c == 2 ? -Explore_Sector_Worth
                                                                  : 0;
    }
    for (std::size_t column = 0; column < m_totals.size(); column += column_size)
      for (std::size_t row = 1; row < column_size; ++row)
        m_totals[column + row] += m_totals[column + row - 1];
  }
  // The worth of rows first to last of column x, kept to the grid.
  std::int32_t Rows(std::int32_t x, std::int32_t first, std::int32_t last) const {
    const auto& s = *Game_Settings;
    if (x < s.Grid_Min_X || x > s.Grid_Max_X) return 0;
    first = std::max(first, s.Grid_Min_Y) - s.Grid_Min_Y;
    last = std::min(last, s.Grid_Max_Y) - s.Grid_Min_Y;
    if (first > last) return 0;
    const std::size_t column = std::size_t(x - s.Grid_Min_X) * std::size_t(m_rows + 1);
    return m_totals[column + std::size_t(last) + 1] - m_totals[column + std::size_t(first)];
  }

 private:
  std::int32_t m_rows;
  std::vector<std::int32_t> m_totals;  // per column: 0, then the total after each row
};

// The worth of the sectors in reach of (x, y).
std::int32_t Reach_Worth(const TColumn_Worth& worth, const TReach& reach, std::int32_t x,
                         std::int32_t y) {
  std::int32_t total = 0;
  for (const TReach_Run& run : reach[std::size_t(x & 1)])
    total += worth.Rows(x + run.Du, y + run.First_Dv, y + run.Last_Dv);
  return total;
}

// The most the sectors of a set of runs can be worth: every one unobserved.
std::int32_t Most_Reach_Worth(const std::vector<TReach_Run>& runs) {
  std::int32_t most = 0;
  for (const TReach_Run& run : runs)
    most += (run.Last_Dv - run.First_Dv + 1) * Explore_Sector_Worth;
  return most;
}

// The best sector to explore next, the first in grid order of the best
// score: the base, less the cost of the distance from the group's sector,
// plus the worth of the sectors in reach. 0 when no score is above 0. A
// sector whose score cannot pass the best so far, even were every sector in
// reach unobserved, is not scored.
std::int32_t Best_Explore_Sector(const TSystem& system, const TSpace_Object& first,
                                 std::int32_t range) {
  const TSector_Grid& grid = TSector_Grid::Current();
  const std::vector<std::uint8_t> classes =
      Classify_Sectors(grid, system, first.Get_Owner_Empire());
  const TReach& reach = Reach_Within(range);
  const std::array<std::int32_t, 2> most = {Most_Reach_Worth(reach[0]), Most_Reach_Worth(reach[1])};
  const TColumn_Worth worth(grid, classes);
  const std::int32_t from_x = TGame_Settings::Get_Location_X(first.Sector);
  const std::int32_t from_y = TGame_Settings::Get_Location_Y(first.Sector);
  std::int32_t best = 0, best_score = 0;
  for (const TGrid_Cell& cell : grid.Area_Cells) {
    if (classes[static_cast<std::size_t>(cell.Index)] != 1) continue;
    const std::int32_t near =
        Explore_Base_Score -
        Explore_Distance_Cost * TGame_Settings::Get_Hex_Distance(from_x, from_y, cell.X, cell.Y);
    if (near + most[std::size_t(cell.X & 1)] <= best_score) continue;
    const std::int32_t score = near + Reach_Worth(worth, reach, cell.X, cell.Y);
    if (score > best_score) {
      best_score = score;
      best = TGame_Settings::Make_Location(cell.X, cell.Y);
    }
  }
  return best;
}

}  // namespace

bool Group_Not_Computer_Controlled(const TSpace_Object_Pointer_List& group) {
  const TSpace_Object* first = group.Get_Member(1);
  const TEmpire* empire = first ? first->Get_Owner_Empire_Object() : nullptr;
  return !empire || !empire->Is_Computer_Controlled();
}

std::uint8_t Execute_Move_Order(TSpace_Object_Pointer_List& group, std::int32_t system,
                                std::int32_t sector, bool attack) {
  return Execute_Move_Order_Within(group, system, sector, 0, attack);
}

std::uint8_t Execute_Move_Order_Within(TSpace_Object_Pointer_List& group, std::int32_t system,
                                       std::int32_t sector, std::int32_t stop, bool attack) {
  return Execute_Move_Order_Single_Move(group, system, sector, Group_Not_Computer_Controlled(group),
                                        attack, stop);
}

std::uint8_t Execute_Move_Order_Single_Move(TSpace_Object_Pointer_List& group, std::int32_t system,
                                            std::int32_t sector, bool not_computer, bool attack,
                                            std::int32_t stop) {
  Debug_Line("Execute_Move_Order_Single_Move (start)");
  const std::uint8_t result = Single_Move(group, system, sector, not_computer, attack, stop);
  if (result == Move_Building) Report_Building(group);
  Debug_Line("Execute_Move_Order_Single_Move (end)");
  Debug_Line("");
  return result;
}

std::uint8_t Execute_Warp_Order(TSpace_Object_Pointer_List& group, std::int32_t warp_point_id) {
  const TSpace_Object* first = group.Get_Member(1);
  if (!first) return Warp_Unusable;
  if (!group.All_Have_Movement_Left()) return Warp_No_Movement;
  if (!group.All_Can_Warp() || !Member_Stands_On_Warp_Point(*first, warp_point_id))
    return Warp_Unusable;
  if (group.Any_Member_Building()) return Warp_Building;
  const TSpace_Object& point = *Space_Object_List->Get_Object_By_ID(warp_point_id);
  const std::int32_t destination = point.Get_Warp_Destination_System();
  if (!Find_System(destination)) return Warp_Unusable;
  group.Start_Local_Movement(ORDER_WARP, destination, point.Get_Warp_Destination_Sector(),
                             warp_point_id);
  group.End_Step();
  return Warp_Started;
}

std::uint8_t Execute_Join_Fleet_Order(TSpace_Object_Pointer_List& group, std::int32_t fleet_id,
                                      std::int32_t fleet_value_2, std::int32_t fleet_value_3) {
  TSpace_Object* first = group.Get_Member(1);
  TEmpire* owner = first ? first->Get_Owner_Empire_Object() : nullptr;
  const TFleet* fleet = owner && owner->Get_Fleets().Is_Fleet_In_Use(fleet_id)
                            ? owner->Get_Fleets().Get_Fleet(fleet_id)
                            : nullptr;
  if (!fleet || fleet->System == 0) return Move_No_Route;
  if (first->System != fleet->System || first->Sector != fleet->Location) {
    const std::uint8_t move = Execute_Move_Order(group, fleet->System, fleet->Location, false);
    return move == Move_Arrived ? Move_Stepped : move;
  }
  for (std::int32_t n = 1; n <= group.Get_Count(); ++n) {
    TSpace_Object* member = group.Get_Member(n);
    if (!member) continue;
    member->Set_Fleet(static_cast<std::uint16_t>(fleet_id),
                      static_cast<std::uint16_t>(fleet_value_2), true, true, true);
    member->Set_Fleet_Value(static_cast<std::uint16_t>(fleet_value_3));
  }
  if (Orders_Shown_To_Player()) Host().Refresh_Ship_List_Report();
  return Move_Arrived;
}

std::uint8_t Check_Sentry(const TSpace_Object_Pointer_List& group) {
  const TSpace_Object* first = group.Get_Member(1);
  const TSystem* system = first ? Find_System(first->System) : nullptr;
  const bool enemy = system && system->Is_Hostile_Present(first->Get_Owner_Empire(), true);
  return enemy || group.Any_Low_On_Supplies() ? 2 : 1;
}

std::uint8_t Execute_Explore_System_Order(TSpace_Object_Pointer_List& group, std::int32_t system) {
  const TSpace_Object* first = group.Get_Member(1);
  if (!group.All_Have_Movement_Left()) return Move_No_Movement;
  const TSystem* target = Find_System(system);
  if (!first || !target || !Game_Settings) return Move_No_Route;
  const std::int32_t best = Best_Explore_Sector(*target, *first, group.Max_Scan_Range());
  if (best == 0) return Move_No_Route;
  switch (Execute_Move_Order(group, system, best, false)) {
    case Move_Stepped:
      return Move_Stepped;
    case Move_No_Route:
    case Move_Building:
      return Explore_Failed;
    case Move_No_Movement:
      return Move_No_Movement;
    default:
      return Move_Arrived;
  }
}
