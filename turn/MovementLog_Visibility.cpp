// The movement log's records of what players see: the systems at the turn
// start and the changes between a capture and the record after it.
#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "core/Global.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "gamedata/Datafile_GameSettings.h"
#include "turn/MovementLog.h"
#include "turn/SectorGrid.h"

namespace {

struct TSector_Sight {
  std::uint8_t Level = 0;
  bool Observed = false;
  bool Flag = false;
};

// The table index of a grid sector's index; -1 outside the tables.
std::int32_t Table_Index(const TMovement_Sight_Tables& tables, std::int32_t index) {
  return index >= 0 && std::size_t(index) < tables.Cover.size() ? index : -1;
}

// What the player sees of a sector given its sight for all players.
TSector_Sight Player_Sight(const TSystem::TIndex_Sight& sight, int player) {
  const bool sees = player >= 1 && player <= sight.Player_Count;
  const bool leveled = sees && sight.Levels;
  TSector_Sight seen;
  seen.Level = leveled ? (*sight.Levels)[std::size_t(player)] : 0;
  seen.Observed = leveled && (sight.Observed >> player & 1u) != 0;
  seen.Flag = sees && sight.In_Radius;
  return seen;
}

// One sector's sight, given for all players at once, for the players listed
// (those who explored the system, in the tables): each one's level and
// observed flag where it sees or has observed the sector, and with them the
// sector's area flag. A player who neither sees nor has observed the sector
// leaves the entries as they are.
void Fill_Sector_Sight(TMovement_Sight_Tables& tables, std::int32_t t,
                       const TSystem::TIndex_Sight& sight, const std::vector<int>& players) {
  if (!sight.Levels) return;
  const auto at = std::size_t(t);
  bool shown = false;
  for (const int p : players) {
    if (p > sight.Player_Count) break;
    const std::uint8_t level = (*sight.Levels)[std::size_t(p)];
    const bool observed = (sight.Observed >> p & 1u) != 0;
    const bool shows = level != 0 || observed;
    std::uint8_t& detection = tables.Detection[std::size_t(p)][at];
    std::uint8_t& observation = tables.Observed[std::size_t(p)][at];
    detection = shows ? level : detection;
    observation = shows ? std::uint8_t(observed) : observation;
    shown = shown || shows;
  }
  if (shown) tables.Sector_Flags[at] = sight.In_Radius;
}

// A new record's sector tables from the system: every sector's cover, and
// the sight of the seen area's sectors for the players who explored it. The
// system's sight is read once per sector for all players.
void Fill_Sector_Tables(TMovement_Sight_Tables& tables, TSystem& system, int players) {
  const TSector_Grid& grid = TSector_Grid::Current();
  for (const std::int32_t index : grid.Indexes)
    if (const std::int32_t t = Table_Index(tables, index); t >= 0)
      tables.Cover[std::size_t(t)] = system.Get_Index_Concealment(index);
  std::vector<int> explored;
  for (int p = 1; p <= std::min<int>(players, int(tables.Explored.size()) - 1); ++p)
    if (system.Is_Explored_By_Player(p)) explored.push_back(p);
  if (explored.empty()) return;
  for (const std::int32_t s : grid.Seen_Area) {
    const std::int32_t index = grid.Indexes[std::size_t(s)];
    if (const std::int32_t t = Table_Index(tables, index); t >= 0)
      Fill_Sector_Sight(tables, t, system.Get_Index_Sight(index), explored);
  }
}

TSystem* Log_System(std::int32_t system_id) {
  return System_List && Game_Settings ? System_List->Get_System(system_id) : nullptr;
}

// Whether every player sees a sector alike with both sights (the area flag
// aside, which only comes with a changed level).
bool Same_For_All_Players(const TSystem::TIndex_Sight& a, const TSystem::TIndex_Sight& b) {
  if (a.Player_Count != b.Player_Count || a.Observed != b.Observed) return false;
  if (!a.Levels || !b.Levels) return a.Levels == b.Levels;
  return *a.Levels == *b.Levels;
}

// Whether every player sees the sectors of indexes first to first + count - 1
// alike with both sights, compared by whole rows of levels; false also when
// the sights do not hold rows there to compare.
bool Same_Run_For_All_Players(const TSystem::TSight_Copy& before, const TSystem& now,
                              std::int32_t first, std::int32_t count) {
  const std::int32_t last = first + count - 1;
  const TSystem::TIndex_Sight a = before.Get_Index_Sight(first), b = now.Get_Index_Sight(first);
  if (!a.Levels || !b.Levels || a.Player_Count != b.Player_Count ||
      !before.Get_Index_Sight(last).Levels || !now.Get_Index_Sight(last).Levels)
    return false;
  if (std::memcmp(a.Levels, b.Levels, sizeof(*a.Levels) * std::size_t(count)) != 0) return false;
  for (std::int32_t index = first; index <= last; ++index)
    if (before.Get_Index_Sight(index).Observed != now.Get_Index_Sight(index).Observed) return false;
  return true;
}

}  // namespace

// ---- The systems at the turn start ----

void TMovement_Log::m_Add_Starting_System_Visibility() {
  for (int id = 1; System_List && Game_Settings && id <= System_List->Get_Count(); ++id)
    if (TSystem* system = System_List->Get_System(id)) m_Add_System_Visibility(*system);
}

void TMovement_Log::m_Add_System_Visibility(TSystem& system) {
  const int players = Number_Of_Players;
  auto& record = m_Grow(std::make_unique<TMovement_Log_Object_Starting_System_Visibility>());
  record.Setup(system.Name, system.System_Kind, system.ID, Number_Of_Players, system.Map_X,
               system.Map_Y);
  for (std::int32_t n = 1; n <= system.Get_Warp_Link_Count(); ++n)
    record.Add_Warp_Object(system.Get_Warp_Link_Object(n));
  if (system.Kind_3_Names) {
    record.Has_Background = true;
    record.Background_Names = *system.Kind_3_Names;
    record.Named_Piece_Count = system.Kind_3_Integer_1;
    record.Plain_Piece_Count = system.Kind_3_Integer_2;
    record.Named_Piece_Radius = system.Kind_3_Reals[0];
    record.Plain_Piece_Radius = system.Kind_3_Reals[1];
    record.Further_Real_1 = system.Kind_3_Reals[2];
    record.Further_Real_2 = system.Kind_3_Reals[3];
    record.Background_Model_Class = system.Kind_3_Text;
  }
  for (int p = 1; p <= players; ++p) record.Set_Explored(p, system.Is_Explored_By_Player(p));
  Fill_Sector_Tables(record.Tables, system, players);
  for (int i = 1; i <= players; ++i)
    for (int j = 1; j <= players; ++j) record.Set_Player_Sight(i, j, system.Get_Contact(i, j));
  for (int p = 1; p <= players; ++p) record.Set_Range_Flag(p, system.Has_Player_Range_Ability(p));
}

// ---- Changes between a capture and its record ----

// A capture is compared only while its player table is sized; emptying just
// that table keeps the storage of the others for the next capture, as
// captures come one after another through a turn.
void TMovement_Log::Capture_System_Visibility(std::int32_t system_id) {
  m_captured_explored.clear();
  TSystem* system = m_enabled ? Log_System(system_id) : nullptr;
  if (!system) return;
  const std::size_t players = std::size_t(Number_Of_Players) + 1;
  m_captured_explored.resize(players);
  for (std::size_t p = 1; p < players; ++p)
    m_captured_explored[p] = system->Is_Explored_By_Player(int(p));
  m_captured_sectors = Settings_Sector_Count();
  system->Copy_Sight(m_captured_sight);
}

void TMovement_Log::Record_System_Visibility_Changes(std::int32_t system_id) {
  TSystem* system = m_enabled ? Log_System(system_id) : nullptr;
  // Only a capture of the same player count and grid can be compared.
  const bool comparable = m_captured_explored.size() == std::size_t(Number_Of_Players) + 1 &&
                          m_captured_sectors == Settings_Sector_Count();
  if (system && comparable) {
    m_Record_System_Changes(*system);
    m_Record_Sector_Changes(*system);
    m_Record_Cover_Changes(*system);
  }
  m_captured_explored.clear();
}

template <typename T>
T& TMovement_Log::m_Change_Record(T*& change, std::int32_t system_id) {
  if (!change) {
    change = &m_Grow_Phased<T>();
    change->System_Id = system_id;
  }
  return *change;
}

void TMovement_Log::m_Record_System_Changes(TSystem& system) {
  TMovement_Log_Object_System_Vis_Change* change = nullptr;
  const auto record = [&]() -> auto& {
    return m_Change_Record(change, system.ID);
  };
  const int players = Number_Of_Players;
  const TSystem::TSight_Copy& before = m_captured_sight;
  const bool same_contacts = system.Has_Same_Contacts(before);
  for (int i = 1; i <= players; ++i) {
    const bool explored = system.Is_Explored_By_Player(i);
    if (explored != (m_captured_explored[std::size_t(i)] != 0))
      record().Add_Explored_Change(std::uint16_t(i), explored);
    for (int j = 1; j <= players && !same_contacts; ++j) {
      const bool sight = system.Get_Contact(i, j);
      if (sight != before.Get_Contact(i, j))
        record().Add_Sight_Change(std::uint16_t(i), std::uint16_t(j), sight);
    }
    const bool range = system.Has_Player_Range_Ability(i);
    if (range != before.Has_Player_Range_Ability(i))
      record().Add_Range_Flag_Change(std::uint16_t(i), range);
  }
}

// Only the players of the capture are compared, each over the sectors of the
// seen area whose sight changed for some player, in grid order; a system
// whose sight is as captured has no sector changes. The seen area is
// compared run by run, and sector by sector only in a run that changed.
void TMovement_Log::m_Record_Sector_Changes(TSystem& system) {
  if (system.Has_Same_Sight(m_captured_sight)) return;
  TMovement_Log_Object_Sector_Vis_Change* change = nullptr;
  const auto record = [&]() -> auto& {
    return m_Change_Record(change, system.ID);
  };
  const TSector_Grid& grid = TSector_Grid::Current();
  m_changed_sectors.clear();
  for (const TSector_Grid::TRun& run : grid.Seen_Runs) {
    if (Same_Run_For_All_Players(m_captured_sight, system, run.First_Index, run.Count)) continue;
    for (std::int32_t n = run.First; n < run.First + run.Count; ++n) {
      const std::int32_t s = grid.Seen_Area[std::size_t(n)];
      const std::int32_t index = grid.Indexes[std::size_t(s)];
      if (!Same_For_All_Players(m_captured_sight.Get_Index_Sight(index),
                                system.Get_Index_Sight(index)))
        m_changed_sectors.push_back(s);
    }
  }
  for (int p = 1; p <= Number_Of_Players && !m_changed_sectors.empty(); ++p) {
    if (!m_captured_explored[std::size_t(p)]) continue;
    for (const std::int32_t s : m_changed_sectors) {
      const std::int32_t index = grid.Indexes[std::size_t(s)];
      const TSector_Sight before = Player_Sight(m_captured_sight.Get_Index_Sight(index), p);
      const TSector_Sight now = Player_Sight(system.Get_Index_Sight(index), p);
      const std::int32_t location = grid.Locations[std::size_t(s)];
      if (now.Level != before.Level)
        record().Add_Detection_Change(std::uint16_t(p), location, now.Level, now.Flag);
      if (now.Observed != before.Observed)
        record().Add_Observed_Change(std::uint16_t(p), location, now.Observed);
    }
  }
}

// A system whose cover is as captured has no cover changes.
void TMovement_Log::m_Record_Cover_Changes(TSystem& system) {
  if (system.Has_Same_Cover(m_captured_sight)) return;
  TMovement_Log_Object_Sector_Obs_Change* change = nullptr;
  const TSector_Grid& grid = TSector_Grid::Current();
  for (std::int32_t s = 0; s < grid.Count(); ++s) {
    const std::int32_t index = grid.Indexes[std::size_t(s)];
    const std::uint8_t cover = system.Get_Index_Concealment(index);
    if (cover == m_captured_sight.Get_Index_Concealment(index)) continue;
    m_Change_Record(change, system.ID).Add_Change(grid.Locations[std::size_t(s)], cover);
  }
}
