// The replay's copies of systems and space objects and their two lists.
#include "turn/MovementLog_ReplayObjects.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "core/Global.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "gamedata/Datafile_GameSettings.h"

// Null until a replay creates them. Systems and objects reach each other through these two
// pointers, so code that crosses from one to the other has to test for null.
std::unique_ptr<TMovement_Replay_System_List> Movement_Replay_Systems;
std::unique_ptr<TMovement_Replay_SpaceObject_List> Movement_Replay_Objects;

namespace K = Space_Object_Kind;

// ---- Systems ----

TMovement_Replay_System::TMovement_Replay_System(std::int32_t player_count)
    : m_player_count(std::clamp<std::int32_t>(player_count, 0, System_Player_Count)) {}

// The tables get their size with the first change, from the sector count in force at that moment.
// An empty Cover table stands for all of them being unsized.
void TMovement_Replay_System::m_Make_Tables() {
  if (m_tables.Cover.empty()) m_tables.Size(m_player_count, Settings_Sector_Count());
}

// Turns a location into a table index, or -1. Before the tables are sized Cover has no entries, so
// each location gives -1; the sector getters rely on this and have no further test for missing
// tables.
std::int32_t TMovement_Replay_System::m_sector(std::int32_t location) const {
  const std::int32_t index =
      TMovement_Log_Object_Starting_System_Visibility::Sector_Index(location);
  return index >= 0 && std::size_t(index) < m_tables.Cover.size() ? index : -1;
}

void TMovement_Replay_System::Set_Header(std::int32_t system_id, const std::string& name,
                                         std::uint8_t kind, std::int32_t map_x,
                                         std::int32_t map_y) {
  m_system_id = system_id;
  m_name = name;
  m_kind = kind;
  m_map_x = map_x;
  m_map_y = map_y;
}

// As in the setters below, a player outside the tables is ignored without an error, though the
// tables are made all the same.
void TMovement_Replay_System::Set_Explored(int player, bool flag) {
  m_Make_Tables();
  if (m_is_player(player)) m_tables.Explored[std::size_t(player)] = flag;
}

void TMovement_Replay_System::Set_Sector_Cover(std::int32_t location, std::uint8_t value) {
  m_Make_Tables();
  if (const std::int32_t s = m_sector(location); s >= 0) m_tables.Cover[std::size_t(s)] = value;
}

void TMovement_Replay_System::Set_Sector_Detection(int player, std::int32_t location,
                                                   std::uint8_t level, bool sector_flag) {
  m_Make_Tables();
  const std::int32_t s = m_sector(location);
  if (!m_is_player(player) || s < 0) return;
  m_tables.Detection[std::size_t(player)][std::size_t(s)] = level;
  // One flag per sector, shared by all players: a change reported for one player replaces what was
  // set for another.
  m_tables.Sector_Flags[std::size_t(s)] = sector_flag;
}

void TMovement_Replay_System::Set_Sector_Observed(int player, std::int32_t location, bool flag) {
  m_Make_Tables();
  const std::int32_t s = m_sector(location);
  if (m_is_player(player) && s >= 0) m_tables.Observed[std::size_t(player)][std::size_t(s)] = flag;
}

// Row i is the player who sees, column j the player seen. Just this direction is set.
void TMovement_Replay_System::Set_Player_Sight(int i, int j, bool value) {
  m_Make_Tables();
  if (m_is_player(i) && m_is_player(j)) m_tables.Sight[std::size_t(i)][std::size_t(j)] = value;
}

void TMovement_Replay_System::Set_Range_Flag(int player, bool value) {
  m_Make_Tables();
  if (m_is_player(player)) m_tables.Range_Flags[std::size_t(player)] = value;
}

namespace {

// Copies as many entries as both sides have and never resizes the target. With 5 entries here and
// 9 in the record, the first 5 are taken; with 9 here and 5 there, the last 4 keep their values.
void Copy_Fitting(std::vector<std::uint8_t>& to, const std::vector<std::uint8_t>& from) {
  std::copy_n(from.begin(), std::min(to.size(), from.size()), to.begin());
}

void Copy_Fitting(TSight_Rows& to, const TSight_Rows& from) {
  to.Copy_Fitting(from);
}

}  // namespace

// The tables are sized by this system's own player count and grid before copying, so a record made
// with other counts cannot change the size the index checks rely on.
void TMovement_Replay_System::Set_Sight_Tables(const TMovement_Sight_Tables& tables) {
  m_Make_Tables();
  Copy_Fitting(m_tables.Explored, tables.Explored);
  Copy_Fitting(m_tables.Cover, tables.Cover);
  Copy_Fitting(m_tables.Detection, tables.Detection);
  Copy_Fitting(m_tables.Observed, tables.Observed);
  Copy_Fitting(m_tables.Sector_Flags, tables.Sector_Flags);
  Copy_Fitting(m_tables.Sight, tables.Sight);
  Copy_Fitting(m_tables.Range_Flags, tables.Range_Flags);
}

void TMovement_Replay_System::Set_Background(
    const TMovement_Log_Object_Starting_System_Visibility& record) {
  m_has_background = record.Has_Background;
  m_background_names = record.Background_Names;
  m_named_piece_count = record.Named_Piece_Count;
  m_plain_piece_count = record.Plain_Piece_Count;
  m_named_piece_radius = record.Named_Piece_Radius;
  m_plain_piece_radius = record.Plain_Piece_Radius;
  m_further_real_1 = record.Further_Real_1;
  m_further_real_2 = record.Further_Real_2;
  m_background_model_class = record.Background_Model_Class;
}

// Tables not yet made count as unexplored; reading them must not create them, as the method is
// const.
bool TMovement_Replay_System::Is_Explored_By_Player(int player) const {
  return m_is_player(player) && !m_tables.Explored.empty() &&
         m_tables.Explored[std::size_t(player)] != 0;
}

// Both flags are cleared first, so a caller who passes an unknown player or sector gets false and
// level 0 and not what the variables held before.
std::uint8_t TMovement_Replay_System::Get_Sector_Detection_Level(std::int32_t location, int player,
                                                                 bool& observed,
                                                                 bool& sector_flag) const {
  observed = false;
  sector_flag = false;
  const std::int32_t s = m_sector(location);
  if (!m_is_player(player) || s < 0) return 0;
  observed = m_tables.Observed[std::size_t(player)][std::size_t(s)] != 0;
  sector_flag = m_tables.Sector_Flags[std::size_t(s)] != 0;
  return m_tables.Detection[std::size_t(player)][std::size_t(s)];
}

std::uint8_t TMovement_Replay_System::Get_Sector_Cover(std::int32_t location) const {
  const std::int32_t s = m_sector(location);
  return s >= 0 ? m_tables.Cover[std::size_t(s)] : 0;
}

bool TMovement_Replay_System::Has_Player_Range_Ability(int player) const {
  return m_is_player(player) && !m_tables.Range_Flags.empty() &&
         m_tables.Range_Flags[std::size_t(player)] != 0;
}

// Links count from 1. The destination is read from the replay's copy of the warp object, so it is
// 0 once that copy has been deleted.
std::int32_t TMovement_Replay_System::Get_Warp_Link_Destination(std::int32_t n) const {
  if (!Movement_Replay_Objects || n < 1 || n > Get_Warp_Link_Count()) return 0;
  const TMovement_Replay_SpaceObject* warp =
      Movement_Replay_Objects->Find_Object(m_warp_objects[std::size_t(n - 1)]);
  return warp ? Kind_Values_Get_Warp_Destination(warp->Get_Values().Kind_Values) : 0;
}

// Counts the players in sight of the viewer, or of anyone when viewer is 0. First prefers the
// viewer: if player 2 sees 1, 2 and 3, the result is 3 and first goes from 1 to 2 and stays there.
// With viewer 0 it is the lowest number seen.
std::int32_t TMovement_Replay_System::Get_Seen_Players(int viewer, int& first) const {
  const auto sees = [&](int i, int j) {
    return m_is_player(i) && !m_tables.Sight.empty() &&
           m_tables.Sight[std::size_t(i)][std::size_t(j)] != 0;
  };
  first = 0;
  std::int32_t count = 0;
  for (int j = 1; j <= m_player_count; ++j) {
    bool seen = viewer != 0 && sees(viewer, j);
    for (int i = 1; viewer == 0 && i <= m_player_count; ++i) seen = seen || sees(i, j);
    if (!seen) continue;
    ++count;
    if (first == 0 || j == viewer) first = j;
  }
  return count;
}

// Searches the whole object list, including a test for slots emptied by a deletion.
bool TMovement_Replay_System::Has_Planet_Or_Star_At(std::int32_t location) const {
  if (!Movement_Replay_Objects) return false;
  for (std::int32_t i = 1; i <= Movement_Replay_Objects->Get_Count(); ++i) {
    const TMovement_Replay_SpaceObject* object = Movement_Replay_Objects->Get_Item(i);
    if (object && object->Get_Values().System_Id == m_system_id &&
        object->Get_Values().Location == location &&
        (object->Get_Kind() == K::Planet || object->Get_Kind() == K::Star))
      return true;
  }
  return false;
}

// Asks the live galaxy and not the replay's copies, so the answer reflects the game's present
// state; without that system it is 0.
std::int32_t TMovement_Replay_System::Find_Live_Warp_Link_Object(std::int32_t destination,
                                                                 std::int32_t sector) const {
  const TSystem* live = System_List ? System_List->Get_System(m_system_id) : nullptr;
  return live ? live->Get_Warp_Link_Object_At(destination, sector) : 0;
}

// Throws away the old systems, so pointers got from Get_System before this call are no longer
// valid. The new ones are blank and wait for their header and tables.
void TMovement_Replay_System_List::Rebuild(std::int32_t count, std::int32_t player_count) {
  Clear();
  const std::int32_t systems = std::clamp<std::int32_t>(count, 0, System_Count_Maximum);
  for (std::int32_t i = 0; i < systems; ++i)
    m_systems.push_back(std::make_unique<TMovement_Replay_System>(player_count));
}

// System numbers start at 1 and follow the order of creation: system 1 sits at index 0. Numbers
// outside the list, 0 included, give null.
TMovement_Replay_System* TMovement_Replay_System_List::Get_System(std::int32_t id) const {
  return id >= 1 && id <= Get_Count() ? m_systems[std::size_t(id - 1)].get() : nullptr;
}

std::int32_t TMovement_Replay_System_List::Find_Nearest_System(std::int32_t x, std::int32_t y,
                                                               bool explored_only,
                                                               int player) const {
  // Acts as the search limit: a system 9999 or more away is not considered.
  std::int64_t best_distance = 9999;
  // Also the answer when no system qualifies, for instance when the player has explored none; the
  // caller cannot tell this from a true match with system 1.
  std::int32_t best = 1;
  for (std::int32_t id = 1; id <= Get_Count(); ++id) {
    const TMovement_Replay_System& system = *Get_System(id);
    if (explored_only && !system.Is_Explored_By_Player(player)) continue;
    const double dx = double(system.Get_Map_X()) - x, dy = double(system.Get_Map_Y()) - y;
    // Distances are compared after rounding to whole units, and the lower number wins a tie: 3.4
    // for system 2 and 3.2 for system 5 both become 3, so 2 stays.
    const auto distance = std::int64_t(std::llround(std::sqrt(dx * dx + dy * dy)));
    if (distance < best_distance) {
      best_distance = distance;
      best = id;
    }
  }
  return best;
}

// ---- Space objects ----

void TMovement_Replay_SpaceObject::Init_From_Record(
    const TMovement_Log_Object_Starting_Object& record) {
  // Takes the values alone. The drawn position is not touched and has to be set through Place.
  m_values = record.Values;
}

void TMovement_Replay_SpaceObject::Init_From_Object(const TSpace_Object& object) {
  m_values.Fill(object);
}

// The copy keeps the number it is filed under, whatever number the record holds, so lookups by id
// go on working after the update.
void TMovement_Replay_SpaceObject::Update_From_Record(
    const TMovement_Log_Object_Update_Object& record) {
  const std::int32_t id = m_values.Object_Id;
  m_values = record.Values;
  m_values.Object_Id = id;
}

namespace {

bool Is_Vehicle(std::uint8_t kind) {
  return kind == K::Ship || kind == K::Unit_Group;
}

}  // namespace

// Other kinds ignore the call, so a move can be applied without asking first what kind of object
// it concerns.
void TMovement_Replay_SpaceObject::Set_Movement_Left(std::uint16_t value) {
  if (Is_Vehicle(Get_Kind())) m_values.Kind_Values.Movement_Left = value;
}

void TMovement_Replay_SpaceObject::Set_Supplies(float value) {
  if (Is_Vehicle(Get_Kind())) m_values.Kind_Values.Supplies = value;
}

// Players and owners sit in two lists where equal positions belong together, so additions and
// removals must be made in both. Owner 0 is not stored: it removes the player's entry, or does
// nothing if there is none.
void TMovement_Replay_SpaceObject::Set_Remembered_Owner(std::uint16_t player, std::uint16_t owner) {
  const auto at = std::find(m_remembered_players.begin(), m_remembered_players.end(), player);
  // Taken as an index before anything is erased, because erasing from the player list makes the
  // iterator invalid.
  const auto n = std::size_t(at - m_remembered_players.begin());
  if (at == m_remembered_players.end()) {
    if (owner == 0) return;
    m_remembered_players.push_back(player);
    m_remembered_owners.push_back(owner);
  } else if (owner == 0) {
    m_remembered_players.erase(at);
    m_remembered_owners.erase(m_remembered_owners.begin() + std::ptrdiff_t(n));
  } else {
    m_remembered_owners[n] = owner;
  }
}

// A player without an entry gives 0, the same as one who has forgotten the owner.
std::uint16_t TMovement_Replay_SpaceObject::Get_Remembered_Owner(std::uint16_t player) const {
  const auto at = std::find(m_remembered_players.begin(), m_remembered_players.end(), player);
  return at == m_remembered_players.end()
             ? 0
             : m_remembered_owners[std::size_t(at - m_remembered_players.begin())];
}

// The position depends on the owner as well as on the sector, so the owner has to be set first; a
// later change of owner shows in the position after the next Place.
void TMovement_Replay_SpaceObject::Place(std::int32_t system_id, std::int32_t location) {
  m_values.System_Id = system_id;
  m_values.Location = location;
  m_position = Get_Sector_Position(system_id, location);
}

TVector3 TMovement_Replay_SpaceObject::Get_Sector_Position(std::int32_t system_id,
                                                           std::int32_t location) const {
  if (system_id <= 0 || location <= 0 || !Game_Settings) return {};
  const TGame_Point centre = Game_Settings->Get_Location_Position(location);
  const TMovement_Replay_System* system =
      Movement_Replay_Systems ? Movement_Replay_Systems->Get_System(system_id) : nullptr;
  // An object stands near the edge of a sector that holds a planet or star, and close to the
  // centre otherwise. With a sector spacing of 10 the radius is 8 or 2.
  const double share = system && system->Has_Planet_Or_Star_At(location) ? 0.8 : 0.2;
  const double radius = share * Game_Settings->Sector_Spacing;
  // Gives each owner a direction of its own, so that objects of different players in a sector do
  // not overlap. With 4 players, owner 1 gets a quarter turn and stands at centre X minus the
  // radius. The test avoids dividing by zero when there are no players.
  const double angle = Number_Of_Players == 0
                           ? 2 * std::numbers::pi
                           : 2 * std::numbers::pi / Number_Of_Players * m_values.Owner;
  return {float(centre.X - std::sin(angle) * radius), float(centre.Y + std::cos(angle) * radius),
          centre.Z};
}

// Grades what a player sees: 3 for own and detected objects, 2 for those visible through
// exploration or observation, 1 for not visible. Lists of visible objects take grades above 1.
std::uint8_t TMovement_Replay_SpaceObject::Get_Visibility(std::uint16_t player) const {
  const TMovement_Replay_System* system =
      m_values.System_Id > 0 && Movement_Replay_Systems
          ? Movement_Replay_Systems->Get_System(m_values.System_Id)
          : nullptr;
  // Comes before the owner test, so even the player's own object gets 1 in a system not marked as
  // explored.
  if (!system || !system->Is_Explored_By_Player(player)) return 1;
  if (player == m_values.Owner) return 3;
  bool observed = false, sector_flag = false;
  const std::uint8_t level =
      system->Get_Sector_Detection_Level(m_values.Location, player, observed, sector_flag);
  const std::uint8_t cover = system->Get_Sector_Cover(m_values.Location);
  // Cover raises the needed level but does not add to stealth: stealth 2 under cover 3 needs level
  // 3, not 5. Objects that cannot be concealed go by their stealth alone.
  const std::uint8_t needed =
      Is_Concealable() ? std::max(m_values.Stealth_Level, cover) : m_values.Stealth_Level;
  if (level >= needed) return 3;
  const std::size_t kind = Get_Kind();
  const auto flag = [&](const auto& flags) {
    return Game_Settings && kind < flags.size() && flags[kind];
  };
  if (flag(Game_Settings->Seen_In_Explored_System)) return 2;
  return observed && flag(Game_Settings->Seen_In_Observed_Sector) ? 2 : 1;
}

// Stars, warp points, storms and asteroids gain nothing from sector cover; planets, ships and the
// other kinds do.
bool TMovement_Replay_SpaceObject::Is_Concealable() const {
  const std::uint8_t kind = Get_Kind();
  return kind != K::Star && kind != K::Warp_Point && !Is_Storm_Or_Asteroids();
}

bool TMovement_Replay_SpaceObject::Is_Storm_Or_Asteroids() const {
  return Get_Kind() == K::Storm || Get_Kind() == K::Asteroids;
}

// Damage is not stored; it is the gap between maximum and current structure and follows by itself
// when an update replaces the values.
std::int32_t TMovement_Replay_SpaceObject::Get_Damage() const {
  const TMovement_Kind_Values& v = m_values.Kind_Values;
  return Kind_Values_Get_Maximum_Structure(v) - Kind_Values_Get_Current_Structure(v);
}

std::int32_t TMovement_Replay_SpaceObject::Get_Population() const {
  return Get_Kind() == K::Planet ? m_values.Kind_Values.Population : 0;
}

bool TMovement_Replay_SpaceObject::Is_Owned_Planet() const {
  return Get_Kind() == K::Planet && m_values.Owner != 0;
}

// Applies to ships and unit groups. The system-wide ability is tried first as it settles the
// matter without a search; only then are the player's objects there measured against the location.
bool TMovement_Replay_SpaceObject::Is_In_Player_Range(std::uint16_t player) const {
  if (!Is_Vehicle(Get_Kind()) || !Movement_Replay_Systems || !Movement_Replay_Objects) return false;
  const TMovement_Replay_System* system = Movement_Replay_Systems->Get_System(m_values.System_Id);
  if (system && system->Has_Player_Range_Ability(player)) return true;
  return Movement_Replay_Objects->Has_Object_In_Range(player, m_values.System_Id,
                                                      m_values.Location);
}

// ---- The object list ----

template <typename F>
void TMovement_Replay_SpaceObject_List::m_For_Each(F visit) const {
  // Deleted objects leave empty slots, and this skips them for all the loops that go through it.
  for (const auto& object : m_objects)
    if (object) visit(*object);
}

// The copy keeps the record's number. The list is not searched for it first, and Find_Object
// returns the earliest match.
void TMovement_Replay_SpaceObject_List::Add_From_Record(
    const TMovement_Log_Object_Starting_Object& record) {
  m_objects.push_back(std::make_unique<TMovement_Replay_SpaceObject>());
  m_objects.back()->Init_From_Record(record);
}

// The copy goes by a number worked out from the list, which need not be the live object's. The
// caller should use the returned one to find it again.
std::int32_t TMovement_Replay_SpaceObject_List::Add_From_Object(const TSpace_Object& object) {
  m_objects.push_back(std::make_unique<TMovement_Replay_SpaceObject>());
  m_objects.back()->Init_From_Object(object);
  std::int64_t id = std::int64_t{Get_Count()} + 100;
  m_For_Each([&](const TMovement_Replay_SpaceObject& o) {
    if (o.Get_Id() > id) id = std::int64_t{o.Get_Id()} + 100;
  });
  // The sum is kept in 64 bits so that adding 100 near the 32-bit maximum cannot overflow, and is
  // cut to that maximum here.
  const auto new_id =
      std::int32_t(std::min<std::int64_t>(id, std::numeric_limits<std::int32_t>::max()));
  m_objects.back()->Set_Id(new_id);
  return new_id;
}

// The list keeps ownership. The pointer survives further additions, since the objects themselves
// do not move, but not the deletion of that object.
TMovement_Replay_SpaceObject* TMovement_Replay_SpaceObject_List::Find_Object(
    std::int32_t id) const {
  for (const auto& object : m_objects)
    if (object && object->Get_Id() == id) return object.get();
  return nullptr;
}

// Positions start at 1. Null can also mean a slot whose object was deleted, so a loop over the
// count has to test each item.
TMovement_Replay_SpaceObject* TMovement_Replay_SpaceObject_List::Get_Item(
    std::int32_t index) const {
  return index >= 1 && index <= Get_Count() ? m_objects[std::size_t(index - 1)].get() : nullptr;
}

// Frees the object but keeps its slot, so the positions of the others do not shift. Unlike
// Find_Object it goes through the whole list and clears each match.
void TMovement_Replay_SpaceObject_List::Delete_Object(std::int32_t id) {
  for (auto& object : m_objects)
    if (object && object->Get_Id() == id) object.reset();
}

void TMovement_Replay_SpaceObject_List::Set_Remembered_Owner(std::int32_t object_id,
                                                             std::uint16_t player,
                                                             std::uint16_t owner) {
  if (TMovement_Replay_SpaceObject* object = Find_Object(object_id))
    object->Set_Remembered_Owner(player, owner);
}

// Adds to the list without clearing it, so calls for several systems can gather into one list.
void TMovement_Replay_SpaceObject_List::Get_System_Object_IDs(std::int32_t system_id,
                                                              TLongintList& ids) const {
  m_For_Each([&](const TMovement_Replay_SpaceObject& o) {
    if (o.Get_Values().System_Id == system_id) ids.Add(o.Get_Id());
  });
}

std::int32_t TMovement_Replay_SpaceObject_List::Count_System_Objects(std::int32_t system_id) const {
  std::int32_t count = 0;
  m_For_Each([&](const TMovement_Replay_SpaceObject& o) {
    count += o.Get_Values().System_Id == system_id;
  });
  return count;
}

std::int32_t TMovement_Replay_SpaceObject_List::Count_Sector_Objects(std::int32_t system_id,
                                                                     std::int32_t location) const {
  std::int32_t count = 0;
  m_For_Each([&](const TMovement_Replay_SpaceObject& o) {
    count += o.Get_Values().System_Id == system_id && o.Get_Values().Location == location;
  });
  return count;
}

// Clears the list first, in contrast to Get_System_Object_IDs, and leaves out objects whose
// visibility for the player is 1.
void TMovement_Replay_SpaceObject_List::Get_Visible_Sector_Object_IDs(std::int32_t system_id,
                                                                      std::int32_t location,
                                                                      TLongintList& ids,
                                                                      std::uint16_t player) const {
  ids.Clear();
  m_For_Each([&](const TMovement_Replay_SpaceObject& o) {
    if (o.Get_Values().System_Id == system_id && o.Get_Values().Location == location &&
        o.Get_Visibility(player) > 1)
      ids.Add(o.Get_Id());
  });
}

// The asking object can count too: if it belongs to the player and has a range of its own, its
// distance is 0 and the answer is true.
bool TMovement_Replay_SpaceObject_List::Has_Object_In_Range(std::uint16_t player,
                                                            std::int32_t system_id,
                                                            std::int32_t location) const {
  bool found = false;
  m_For_Each([&](const TMovement_Replay_SpaceObject& o) {
    const std::uint16_t range = Kind_Values_Get_Range(o.Get_Values().Kind_Values);
    // A range of 0 is ruled out separately, because it would otherwise match at distance 0. The
    // limit is inclusive: range 3 reaches a location at distance 3 but not one at 4.
    found = found ||
            (o.Get_Values().Owner == player && o.Get_Values().System_Id == system_id && range > 0 &&
             range >= TGame_Settings::Get_Location_Distance(location, o.Get_Values().Location));
  });
  return found;
}
