/*
 * Keeps one star system's own values and the tables derived from the objects standing in it. The
 * object pointers come from the space-object registry through Update_Contents; a full update then
 * rebuilds the warp links, the ability caches and the sight tables in a fixed order, and the link
 * look-ups read the result. The colony table is instead remade on demand, once the object array or
 * a colony has changed. Object, link and background numbers are 1-based, and a number out of range
 * answers a null, zero or empty value.
 */
#include "galaxy/SolarSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Global.h"
#include "empire/PlanetOwner.h"
#include "galaxy/MovementRecorder.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "galaxy/SpaceObj_Owner_Number.h"
#include "gamedata/Datafile_GameSettings.h"
#include "rules/Abilities_Galaxy.h"

namespace {

// A stored record counts its backgrounds in a word.
constexpr std::size_t Background_Maximum = std::numeric_limits<std::uint16_t>::max();
// Position 4 of the background layout is never drawn.
constexpr int Background_Position_Count = 6;
constexpr int Unused_Background_Position = 4;

bool Is_Player(int player) {
  return player >= 1 && player <= System_Player_Count;
}

}  // namespace

// The subtraction is done in doubles, so points far apart cannot overflow 32 bits. Halves follow
// the current rounding mode, by default to the even number; from (0,0) to (1,1) is 1.41 and gives
// 1.
double Rounded_Map_Distance(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  return std::nearbyint(std::hypot(static_cast<double>(x2) - x1, static_cast<double>(y2) - y1));
}

std::int32_t Settings_Sector_Count() {
  return Game_Settings ? std::max(0, Game_Settings->Get_Sector_Count()) : 0;
}

// One slot more than there are sectors, as index 0 is unused: without settings the vector still
// holds one element and Get_Sector_Count answers 0, not -1.
TSystem::TSystem() : m_sector_memory(static_cast<std::size_t>(Settings_Sector_Count()) + 1) {
  m_ability_cache_1.Records.resize(1);
  m_ability_cache_2.Records.resize(1);
  ++Links_Stamp;
}

void TSystem::Set_Map_Position(std::int32_t id, std::int32_t x, std::int32_t y) {
  ID = id;
  Map_X = x;
  Map_Y = y;
}

void TSystem::Set_Warp_Distances(double inner, double outer) {
  Inner_Warp_Distance = inner;
  Outer_Warp_Distance = outer;
}

void TSystem::Set_Type_Values(const std::string& type_text, std::uint8_t kind, bool start_allowed,
                              const std::string& picture_text, std::uint16_t type_value) {
  Type_Text = type_text;
  System_Kind = kind;
  Start_Allowed = start_allowed;
  Picture_Text = picture_text;
  Type_Value = type_value;
  Refresh_Base_Concealment();
}

void TSystem::Set_Kind_3_Values(const TStream_String_List& names, std::int32_t integer_1,
                                std::int32_t integer_2, const std::array<float, 4>& reals,
                                const std::string& text) {
  Kind_3_Names = names;
  Kind_3_Integer_1 = integer_1;
  Kind_3_Integer_2 = integer_2;
  Kind_3_Reals = reals;
  Kind_3_Text = text;
}

bool TSystem::Is_Explored_By_Player(int player) {
  if (player == 0) return true;
  if (!Is_Player(player)) return false;
  // The list grows on the first question about a higher player, so that bit player - 1 exists;
  // this is why the method is not const.
  if (m_explored.Size() < player) m_explored.Set_Size(player);
  return m_explored.Get_Bit(player - 1);
}

void TSystem::Set_Explored_By_Player(int player, bool explored) {
  if (!Is_Player(player)) return;
  if (m_explored.Size() < player) m_explored.Set_Size(player);
  m_explored.Set_Bit(player - 1, explored);
}

const std::string& TSystem::Get_Player_Name(int player) const {
  // The answer is a reference, so the empty name must outlive the call.
  static const std::string none;
  return Is_Player(player) ? m_player_names[player - 1] : none;
}

void TSystem::Set_Player_Name(int player, const std::string& name) {
  if (Is_Player(player)) m_player_names[player - 1] = name;
}

std::uint16_t TSystem::Get_Distance_To_System(std::int32_t id) const {
  const TSystem* other = System_List ? System_List->Get_System(id) : nullptr;
  if (!other) return 0;
  // Capped while still a double, because converting a larger value to 16 bits is undefined: 70000
  // answers 65535. A system at the same point also answers 0, so 0 alone does not prove the id
  // wrong.
  return static_cast<std::uint16_t>(
      std::min<double>(Rounded_Map_Distance(Map_X, Map_Y, other->Map_X, other->Map_Y),
                       std::numeric_limits<std::uint16_t>::max()));
}

std::int32_t TSystem::Get_Bearing_To_System(std::int32_t id) const {
  const TSystem* other = System_List ? System_List->Get_System(id) : nullptr;
  return other ? Heading_Between_Points(Map_X, Map_Y, other->Map_X, other->Map_Y) : 0;
}

std::uint32_t TSystem::Get_Sector_Memory(std::int32_t index) const {
  return index >= 1 && index <= Get_Sector_Count() ? m_sector_memory[index] : 0;
}

void TSystem::Mark_All_Sectors_Observed(int player) {
  if (!Is_Player(player)) return;
  // Here player p has bit p, not p - 1 as in m_explored: player 3 sets the value 8.
  for (std::int32_t s = 1; s <= Get_Sector_Count(); ++s) m_sector_memory[s] |= 1u << player;
}

void TSystem::Refresh_Base_Concealment() {
  TGalaxy_Abilities* galaxy = m_system_abilities();
  const std::int32_t highest = galaxy ? galaxy->Get_Ability_150_Highest(0, 0) : 0;
  // Without a system list the highest is 0 and becomes 1; 300 becomes 255, so the cast to a byte
  // loses nothing.
  m_base_concealment = static_cast<std::uint8_t>(std::clamp(highest, 1, 255));
}

TSpace_Object* TSystem::Get_Object(std::int32_t n) const {
  return n >= 1 && n <= Get_Object_Count() ? m_objects[n - 1] : nullptr;
}

void TSystem::Remove_Object(std::int32_t object_id) {
  const auto it = std::find_if(m_objects.begin(), m_objects.end(),
                               [&](const TSpace_Object* o) { return o->Id == object_id; });
  if (it == m_objects.end()) return;
  m_objects.erase(it);
  // Erasing shifts the later objects down, so the positions held in the colony table no longer
  // fit. Links, ability caches and sight tables keep their contents until the next full update.
  m_colony_table_made = false;
}

const std::vector<TSystem::TColony_Entry>& TSystem::m_colonies() const {
  // The flag covers changes to the object array, the change count those to colony records; both
  // must hold, as neither notices the other's changes.
  if (m_colony_table_made && m_colony_owner_changes == TColony_Owner_Changes::Get())
    return m_colony_table;
  m_colony_table.clear();
  for (std::size_t n = 0; n < m_objects.size(); ++n) {
    const TSpace_Object& object = *m_objects[n];
    if (const TPlanet_Owner* colony = object.Is_Colonized() ? object.Get_Planet_Owner() : nullptr)
      m_colony_table.push_back({static_cast<std::int32_t>(n), colony->Owner});
  }
  m_colony_table_made = true;
  m_colony_owner_changes = TColony_Owner_Changes::Get();
  return m_colony_table;
}

void TSystem::Get_Player_Colony_IDs(int player, TLongintList& list) const {
  list.Clear();
  for (const TColony_Entry& entry : m_colonies())
    if (entry.Owner == player) list.Add(m_object_at(entry).Id);
}

// The colony record is used without a null test because m_colonies lists only objects that have
// one and is remade once the set of records changes.
bool TSystem::Has_Populated_Colony(int player) const {
  for (const TColony_Entry& entry : m_colonies())
    if (entry.Owner == player &&
        m_object_at(entry).Get_Planet_Owner()->Cargo.Get_Total_Population() > 0)
      return true;
  return false;
}

std::int32_t TSystem::m_link_value(std::int32_t n, std::int32_t TWarp_Link::*field) const {
  return n >= 1 && n <= Get_Warp_Link_Count() ? m_links[n - 1].*field : 0;
}

std::int32_t TSystem::Get_Warp_Link_Destination(std::int32_t n) const {
  return m_link_value(n, &TWarp_Link::Destination);
}

std::int32_t TSystem::Get_Warp_Link_Sector(std::int32_t n) const {
  return m_link_value(n, &TWarp_Link::Sector);
}

std::int32_t TSystem::Get_Warp_Link_Object(std::int32_t n) const {
  return m_link_value(n, &TWarp_Link::Object);
}

bool TSystem::Has_Warp_Link_To(std::int32_t system_id) const {
  return std::any_of(m_links.begin(), m_links.end(),
                     [&](const TWarp_Link& link) { return link.Destination == system_id; });
}

// Numbers only the links that are seen: with links 1 to 3 and the second hidden, n = 2 answers 3.
// A link whose warp point is no longer registered is passed over.
std::int32_t TSystem::Get_Visible_Warp_Link(int player, std::int32_t n) const {
  std::int32_t seen = 0;
  for (std::int32_t link = 1; link <= Get_Warp_Link_Count() && Space_Object_List; ++link) {
    TSpace_Object* warp_point = Space_Object_List->Get_Object_By_ID(Get_Warp_Link_Object(link));
    if (warp_point && warp_point->Get_Visibility(static_cast<std::uint16_t>(player)) >= 2 &&
        ++seen == n)
      return link;
  }
  return 0;
}

// Asks for the first, second and further visible link until 0 comes back, so the count cannot
// disagree with Get_Visible_Warp_Link.
std::int32_t TSystem::Count_Visible_Warp_Links(int player) const {
  std::int32_t count = 0;
  while (Get_Visible_Warp_Link(player, count + 1) != 0) ++count;
  return count;
}

std::int32_t TSystem::Get_Warp_Link_Sector_To_System(std::int32_t system_id) const {
  std::int32_t sector = 0;
  // No early exit, so the last match wins: links at sectors 12 and then 40 give 40.
  for (const TWarp_Link& link : m_links)
    if (link.Destination == system_id) sector = link.Sector;
  return sector;
}

bool TSystem::Has_Warp_Link_At(std::int32_t location, std::int32_t warp_point_id) const {
  return std::any_of(m_links.begin(), m_links.end(), [&](const TWarp_Link& link) {
    return link.Sector == location && link.Object == warp_point_id;
  });
}

std::int32_t TSystem::Get_Warp_Link_Object_At(std::int32_t destination_id,
                                              std::int32_t location) const {
  std::int32_t object = 0;
  for (const TWarp_Link& link : m_links)
    if (link.Destination == destination_id && link.Sector == location) object = link.Object;
  return object;
}

void TSystem::Add_Warp_Link(std::int32_t warp_point_id, std::int32_t destination_id,
                            std::int32_t location) {
  // The values fill TWarp_Link in field order. All three have the same type, so a swapped pair
  // would compile unnoticed.
  m_links.push_back({warp_point_id, destination_id, location});
  ++Links_Stamp;
}

void TSystem::Add_Stellar_Background(const TStellar_Background_Rec& record) {
  if (m_backgrounds.size() < Background_Maximum) m_backgrounds.push_back(record);
}

void TSystem::Add_Stellar_Background(const std::string& picture_name) {
  if (m_backgrounds.size() >= Background_Maximum) return;
  std::array<bool, Background_Position_Count + 1> taken{};
  // A record added as it is may carry a position above 6, which would index past the array; it is
  // ignored here.
  for (const TStellar_Background_Rec& record : m_backgrounds)
    if (record.Position <= Background_Position_Count) taken[record.Position] = true;
  // Marking it taken keeps it out of the free list: with 1 and 3 in use, the choice is among 2, 5
  // and 6.
  taken[Unused_Background_Position] = true;
  std::vector<std::uint8_t> free;
  for (std::uint8_t p = 1; p <= Background_Position_Count; ++p)
    if (!taken[p]) free.push_back(p);
  TStellar_Background_Rec record;
  if (!free.empty()) {
    record.Position = free[Random_Integer(1, static_cast<std::int32_t>(free.size())) - 1];
  } else {
    // Every position is taken: share one, never the unused one.
    const std::int32_t p = Random_Integer(1, Background_Position_Count - 1);
    // The draw covers five values and steps over the gap: 3 stays 3, 4 becomes 5 and 5 becomes 6.
    record.Position = static_cast<std::uint8_t>(p >= Unused_Background_Position ? p + 1 : p);
  }
  record.Value_1 = static_cast<std::uint8_t>(Random_Integer(1, 4));
  record.Value_2 = static_cast<std::uint8_t>(Random_Integer(1, 4));
  record.Picture_Name = picture_name;
  m_backgrounds.push_back(std::move(record));
}

TStellar_Background_Rec TSystem::Get_Stellar_Background(std::int32_t n) const {
  return n >= 1 && n <= Get_Background_Count() ? m_backgrounds[n - 1] : TStellar_Background_Rec{};
}

void TSystem::Update_Contents(bool object_list_only) {
  // Without a registry the system is updated with no objects, which drops the old pointers.
  Update_Contents_With(
      Space_Object_List ? Space_Object_List->Get_System_Objects(ID) : std::vector<TSpace_Object*>(),
      object_list_only);
}

void TSystem::Update_Contents_With(const std::vector<TSpace_Object*>& objects,
                                   bool object_list_only) {
  // The comparison includes the order, since the colony table stores positions; an unchanged array
  // keeps its table.
  if (objects != m_objects) {
    m_objects = objects;
    m_colony_table_made = false;
  }
  // Both caches are emptied before the early return, so after an object-list update they stay
  // empty until a full one.
  m_ability_cache_1.Clear();
  m_ability_cache_2.Clear();
  if (object_list_only) return;
  if (Movement_Recorder) Movement_Recorder->Capture_System_Visibility(ID);
  m_links.clear();
  // Raised here as well as in Add_Warp_Link, so that a system left without any link still changes
  // the stamp.
  ++Links_Stamp;
  // Must be taken before the sight tables are reset; m_remember_planet_owners needs the earlier
  // state after the rebuild.
  const std::vector<TPlanet_Sight> before = m_human_planet_sight();
  m_reset_sight_tables();
  m_rebuild_ability_caches();
  m_whole_system_sight();
  for (TSpace_Object* object : m_objects) {
    // Links are appended in object order, which decides the link numbers and which link counts as
    // the last.
    if (object->Is_Warp_Point_Kind())
      Add_Warp_Link(object->Id, object->Get_Warp_Destination_System(), object->Sector);
    m_add_object_sight(*object);
  }
  // The remaining steps wait until the loop has gone through every object.
  m_share_sight();
  m_remember_planet_owners(before);
  m_find_contacts();
  if (Movement_Recorder) Movement_Recorder->System_Visibility_Changes(ID);
}

void TSystem::m_rebuild_ability_caches() {
  TSystem_List* list = System_List.get();
  // The system's earlier records leave the shared list first; otherwise each full update would add
  // them again.
  if (list) list->Remove_System_Ability_Results(ID);
  auto add = [&](TAbilities_Base& holder, std::int32_t source, std::uint16_t empire,
                 std::int32_t location) {
    holder.Collect_Area_Abilities(source, empire, ID, location, m_ability_cache_1,
                                  m_ability_cache_2);
    if (list) list->Add_Ability_Results(holder, empire, ID);
  };
  // The system's own abilities go in with source, empire and location 0, ahead of those of the
  // objects.
  add(m_inherent_abilities, 0, 0, 0);
  for (TSpace_Object* object : m_objects)
    add(object->Get_Abilities(), object->Id, object->Get_Owner_Empire(), object->Sector);
  // Done once all holders are gathered, so that each pass sees the whole cache. The shared list
  // was filled from the holders themselves, not from these reduced caches.
  Remove_Non_Stacking_Abilities(m_ability_cache_1);
  Remove_Non_Stacking_Abilities(m_ability_cache_2);
}
