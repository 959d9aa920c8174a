// How a star system rebuilds what its players see: detection levels and the
// sectors each player has observed, concealment, area and sector damage,
// the range ability, sight shared along treaties, the owners players
// remember of partly seen planets, and who knows of whom in the system.

#include <algorithm>
#include <array>
#include <bit>

#include "core/Global.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "galaxy/MovementRecorder.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SolarSystem_Hex_Rows.h"
#include "galaxy/SpaceObj.h"
#include "galaxy/SpaceObject_Planet.h"
#include "gamedata/Datafile_GameSettings.h"
#include "rules/Abilities_Galaxy.h"
#include "turn/GameOptions.h"

namespace {

// Sight is shared along treaties this many times per update, so a chain of
// sharing players carries sight at most this many links against its order.
constexpr int Sharing_Passes = 5;
// The sensor range of a player who sees everything.
constexpr std::int32_t Whole_Grid_Range = 1000;

TEmpire* Find_Empire(int player) {
  return Empire_List ? Empire_List->Get_Empire(player) : nullptr;
}

bool Is_Active_Empire(int player) {
  const TEmpire* empire = Find_Empire(player);
  return empire && !empire->Eliminated;
}

static_assert(System_Player_Count < 31, "a player's bit fits a word with room above it");

std::uint32_t Memory_Bit(int player) {
  return 1u << player;
}

// Calls visit (sector index) once for every sector of the grid at most steps
// from (x, y), only those of the system area when asked, a column at a time.
template <typename Visit>
void For_Sectors_Within(std::int32_t x, std::int32_t y, std::int32_t steps, bool area_only,
                        Visit visit) {
  const TGame_Settings& grid = *Game_Settings;
  const std::int32_t reach = std::min(steps, Whole_Grid_Range);
  for (std::int32_t sx = std::max(grid.Grid_Min_X, x - reach);
       sx <= std::min(grid.Grid_Max_X, x + reach); ++sx) {
    const THex_Row_Span rows = Hex_Rows_Within(x, y, sx, steps);
    for (std::int32_t sy = std::max({grid.Grid_Min_Y, y - reach, rows.First});
         sy <= std::min({grid.Grid_Max_Y, y + reach, rows.Last}); ++sy)
      if (!area_only || grid.Is_In_System_Area(sx, sy)) visit(grid.Get_Sector_Index(sx, sy));
  }
}

// Whether player k takes player l's sight, asked of k's treaties the first
// time a pair is wanted.
class TShare_Answers {
 public:
  TShare_Answers() {
    for (auto& row : m_answers) row.fill(Unasked);
  }
  bool Shares(int k, int l) {
    std::int8_t& answer = m_answers[std::size_t(k)][std::size_t(l)];
    if (answer == Unasked) answer = m_ask(k, l) ? 1 : 0;
    return answer != 0;
  }

 private:
  static constexpr std::int8_t Unasked = -1;
  static bool m_ask(int k, int l) {
    if (k == l || !Is_Active_Empire(k) || !Is_Active_Empire(l)) return false;
    std::uint8_t by = 0;
    return Find_Empire(k)->Get_Political_Status().Check_Query_3(l, 0, by) != 0;
  }
  std::array<std::array<std::int8_t, System_Player_Count + 1>, System_Player_Count + 1> m_answers;
};

// The answers of the updates of one batch: treaties and eliminations do not
// change while a batch of systems is updated. Outside a batch, fresh
// answers for each update.
TShare_Answers& Share_Answers_Of_Batch() {
  static TShare_Answers answers;
  static std::uint32_t answered_batch = 0;
  const std::uint32_t batch = System_List ? System_List->Get_Update_Batch() : 0;
  if (batch == 0 || batch != answered_batch) {
    answers = TShare_Answers();
    answered_batch = batch;
  }
  return answers;
}

}  // namespace

bool Empire_Sees_Everything(const TEmpire& empire) {
  return empire.Sees_Everything() || (Game_Options && Game_Options->Map_Knowledge == 4);
}

std::vector<TSystem::TPlanet_Sight> TSystem::m_human_planet_sight() {
  std::vector<TPlanet_Sight> seen;
  const int empires = Empire_List ? std::min(Empire_List->Count(), System_Player_Count) : 0;
  std::vector<int> humans;
  for (int p = 1; p <= empires; ++p) {
    const TEmpire* empire = Find_Empire(p);
    if (!empire || !empire->Is_Computer_Controlled()) humans.push_back(p);
  }
  if (humans.empty()) return seen;
  for (TSpace_Object* object : m_objects) {
    if (object->Get_Kind() != Space_Object_Kind::Planet) continue;
    for (const int p : humans)
      seen.push_back({p, object, object->Get_Visibility(static_cast<std::uint16_t>(p))});
  }
  return seen;
}

void TSystem::Copy_Sight(TSight_Copy& copy) const {
  copy.m_player_count = m_sight.Player_Count;
  copy.m_detection = m_sight.Detection;
  copy.m_memory = m_sector_memory;
  copy.m_concealment = m_sight.Concealment;
  copy.m_base_concealment = m_base_concealment;
  copy.m_contacts = m_sight.Contacts;
  copy.m_range = m_sight.Range_Ability;
}

bool TSystem::Has_Same_Sight(const TSight_Copy& copy) const {
  return copy.m_player_count == m_sight.Player_Count && copy.m_detection == m_sight.Detection &&
         copy.m_memory == m_sector_memory;
}

bool TSystem::Has_Same_Contacts(const TSight_Copy& copy) const {
  return copy.m_player_count == m_sight.Player_Count && copy.m_contacts == m_sight.Contacts &&
         copy.m_range == m_sight.Range_Ability;
}

bool TSystem::Has_Same_Cover(const TSight_Copy& copy) const {
  return copy.m_base_concealment == m_base_concealment && copy.m_concealment == m_sight.Concealment;
}

void TSystem::m_reset_sight_tables() {
  const std::size_t size = static_cast<std::size_t>(Get_Sector_Count()) + 1;
  m_sight.Player_Count = Empire_List ? std::clamp(Empire_List->Count(), 0, System_Player_Count) : 1;
  m_sight.Detection.assign(size, {});
  m_sight.Contacts = {};
  m_sight.Concealment.assign(size, 0);
  m_sight.In_Radius.assign(size, false);
  m_sight.Damage.assign(size, 0.0f);
  m_sight.Range_Ability = {};
  m_sight.Seeing = 0;
}

void TSystem::m_raise_detection(std::int32_t index, int player, std::uint8_t level) {
  if (index < 0 || index >= static_cast<std::int32_t>(m_sight.Detection.size())) return;
  std::uint8_t& old = m_sight.Detection[index][player];
  old = std::max(old, level);
  m_sector_memory[index] |= Memory_Bit(player);
  if (level > 0) m_sight.Seeing |= Memory_Bit(player);
}

void TSystem::m_whole_system_sight() {
  if (!Game_Settings) return;
  for (int p = 1; p <= m_sight.Player_Count; ++p) {
    const TEmpire* empire = Find_Empire(p);
    if (!empire) continue;
    const bool present_view =
        Game_Options && Game_Options->Map_Knowledge == 3 && Has_Player_Object(p, false);
    if (!Empire_Sees_Everything(*empire) && !present_view) continue;
    for (std::int32_t y = Game_Settings->Grid_Min_Y; y <= Game_Settings->Grid_Max_Y; ++y)
      for (std::int32_t x = Game_Settings->Grid_Min_X; x <= Game_Settings->Grid_Max_X; ++x)
        if (Game_Settings->Is_In_System_Area(x, y))
          m_raise_detection(Game_Settings->Get_Sector_Index(x, y), p, 1);
  }
}

void TSystem::m_add_object_sight(TSpace_Object& object) {
  if (!Game_Settings) return;
  const std::int32_t x = TGame_Settings::Get_Location_X(object.Sector);
  const std::int32_t y = TGame_Settings::Get_Location_Y(object.Sector);
  const std::int32_t own = Game_Settings->Get_Sector_Index(x, y);
  const bool own_valid = m_has_sector(own);
  if (object.Gives_Sector_Concealment() && own_valid) {
    const auto level =
        static_cast<std::uint8_t>(std::clamp(object.Get_Sector_Concealment_Level(), 0, 255));
    m_sight.Concealment[own] = std::max(m_sight.Concealment[own], level);
  }
  auto valid = [&](std::int32_t s) {
    return s >= 0 && s < static_cast<std::int32_t>(m_sight.In_Radius.size());
  };
  if (const std::int32_t r = object.Get_Area_Radius(); r > 0)
    For_Sectors_Within(x, y, r - 1, false, [&](std::int32_t s) {
      if (valid(s)) m_sight.In_Radius[s] = true;
    });
  if (const std::int32_t damage = object.Get_Abilities().Get_Ability_47_Total(0, 0);
      own_valid && damage > 0) {
    const std::int32_t r = object.Get_Sector_Radius();
    For_Sectors_Within(x, y, r <= 1 ? 0 : r - 2, false, [&](std::int32_t s) {
      if (valid(s)) m_sight.Damage[s] += static_cast<float>(damage);
    });
  }
  const int owner = object.Get_Owner_Empire();
  if (owner < 1 || owner > System_Player_Count) return;
  if (Empire_List && object.Can_Detect()) {
    const TEmpire* empire = Find_Empire(owner);
    const bool all = empire && Empire_Sees_Everything(*empire);
    const std::uint8_t level = all ? 1 : object.Get_Sensor_Level();
    const std::int32_t range = all ? Whole_Grid_Range : object.Get_Sensor_Range();
    if (level > 0)
      For_Sectors_Within(x, y, range, true,
                         [&](std::int32_t s) { m_raise_detection(s, owner, level); });
  }
  if (System_List) {
    TGalaxy_Abilities& galaxy = System_List->Get_Abilities();
    galaxy.Set_Source(static_cast<std::uint16_t>(owner), ID, object.Sector,
                      Ability_Owner::Space_Object, &object);
    // Once one of the owner's objects here has it, the flag stays set
    // whatever the others have.
    if (!m_sight.Range_Ability[owner] && galaxy.Has_Ability_63(static_cast<std::uint16_t>(owner)))
      m_sight.Range_Ability[owner] = true;
  }
}

// A player shares only what it sees, so the treaties are asked only of
// pairs whose sharing player sees something here, each pair at most once per
// update or batch of updates (they do not change while sight is shared).
// Skipping a pair whose sharer sees nothing skips a pair that would raise
// nothing. A pass that raises nothing leaves the tables as the next would.
void TSystem::m_share_sight() {
  if (!Empire_List) return;
  const int players = std::min<int>(Number_Of_Players, m_sight.Player_Count);
  if (m_sight.Seeing == 0) return;
  // Raises player k's detection to player l's wherever l sees more.
  const auto take_sight = [&](int k, int l) {
    bool raised = false;
    for (std::int32_t s = 1; s <= Get_Sector_Count(); ++s)
      if (m_sight.Detection[s][l] > m_sight.Detection[s][k]) {
        m_raise_detection(s, k, m_sight.Detection[s][l]);
        raised = true;
      }
    return raised;
  };
  // The first player above l who sees something now; 0 when none.
  const auto next_seeing = [&](int l) {
    const std::uint32_t above = m_sight.Seeing >> (l + 1) << (l + 1);
    return above == 0 ? 0 : std::countr_zero(above);
  };
  TShare_Answers& answers = Share_Answers_Of_Batch();
  for (int pass = 1; pass <= Sharing_Passes; ++pass) {
    bool raised = false;
    for (int k = 1; k <= players; ++k)
      for (int l = next_seeing(0); l != 0 && l <= players; l = next_seeing(l))
        if (answers.Shares(k, l) && take_sight(k, l)) raised = true;
    if (!raised) return;
  }
}

void TSystem::m_remember_planet_owners(const std::vector<TPlanet_Sight>& before) {
  for (const TPlanet_Sight& seen : before) {
    auto* planet = dynamic_cast<TPlanet*>(seen.Planet);
    if (!planet) continue;
    const auto player = static_cast<std::uint16_t>(seen.Player);
    const std::uint8_t now = planet->Get_Visibility(player);
    std::uint16_t owner = 0;
    if (now == 2 && seen.Visibility == 3)
      owner = planet->Get_Owner_Empire();
    else if (now != 1 && now != 3)
      continue;
    planet->Set_Remembered_Owner(player, owner);
    if (Movement_Recorder) Movement_Recorder->Memory_Sight(planet->Id, player, owner);
  }
}

// What a player knows of an object's owner: the owner of an object it sees
// fully, the owner it remembers of a planet it sees in part. An unowned
// object that is no remembered planet tells no one of anybody, and an owner
// the player already knows here is not looked for again on further objects
// that are no planets. A player who has not explored this system sees none
// of the objects standing in it, so they are not asked for that player.
void TSystem::m_find_contacts() {
  const int players = std::min<int>(Number_Of_Players, m_sight.Player_Count);
  if (m_objects.empty() || players <= 0) return;
  // Asking every player of an object sizes the explored list to them all.
  Is_Explored_By_Player(players);
  const bool listed = System_List && ID > 0 && System_List->Get_System(ID) == this;
  std::array<bool, System_Player_Count + 1> unexplored{};
  for (int p = 1; p <= players; ++p) unexplored[p] = listed && !Is_Explored_By_Player(p);
  for (TSpace_Object* object : m_objects) {
    const int owner = object->Get_Owner_Empire();
    // Every planet reports the planet kind: the cast is tried on those only.
    const auto* planet = object->Get_Kind() == Space_Object_Kind::Planet
                             ? dynamic_cast<const TPlanet*>(object)
                             : nullptr;
    const bool owner_counts = owner >= 1 && owner <= m_sight.Player_Count;
    if (!owner_counts && (!planet || planet->Get_Remembered_Count() == 0)) continue;
    const bool here = object->System == ID;
    for (int p = 1; p <= players; ++p) {
      if (here && unexplored[p]) continue;
      const auto player = static_cast<std::uint16_t>(p);
      const int remembered = planet ? planet->Get_Remembered_Owner(player) : 0;
      if ((!owner_counts || m_sight.Contacts[p][owner]) &&
          (remembered < 1 || remembered > m_sight.Player_Count || m_sight.Contacts[p][remembered]))
        continue;
      const std::uint8_t seen = object->Get_Visibility(player);
      int known = 0;
      if (seen >= 3)
        known = owner;
      else if (seen == 2 && planet)
        known = remembered;
      if (known >= 1 && known <= m_sight.Player_Count) m_sight.Contacts[p][known] = true;
    }
  }
}
