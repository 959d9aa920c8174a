// What a star system answers about sight and presence: detection levels,
// concealment, area and damage of its sectors, which players are here and
// whom they know of, and the first contact of empires that meet here.

#include <algorithm>
#include <string>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "empire/Alliance.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_EventLog.h"
#include "empire/PlanetOwner.h"
#include "empire/Politics_PoliticalStatus.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_GameSettings.h"
#include "rules/Datafile_Main_Strings.h"

namespace {

// Log messages of first contact with an empire and with an alliance.
constexpr int Empire_Contact_Message = 1;
constexpr int Alliance_Contact_Message = 263;

// Gives null while no empire list exists, so callers test the result before using it.
TEmpire* Find_Empire(int player) {
  return Empire_List ? Empire_List->Get_Empire(player) : nullptr;
}

// An eliminated empire is treated like a missing one, which keeps it out of new contacts.
TEmpire* Find_Active_Empire(int player) {
  TEmpire* empire = Find_Empire(player);
  return empire && !empire->Eliminated ? empire : nullptr;
}

// An id of 0 or below stands for no alliance and gives null without asking the list.
TAlliance_Obj* Find_Alliance(int id) {
  return Alliance_List && id > 0 ? Alliance_List->Get_Alliance(id) : nullptr;
}

// Without game settings the index is -1, a value no sector has, since sector indexes are walked
// from 1.
std::int32_t Location_Index(std::int32_t location) {
  return Game_Settings ? Game_Settings->Get_Location_Index(location) : -1;
}

// Whether the sector index lies in the system area.
bool In_Area(std::int32_t index) {
  return Game_Settings && Game_Settings->Is_Index_In_System_Area(index);
}

std::int32_t Count_Flags(const TSystem::TPlayer_Flags& flags) {
  return static_cast<std::int32_t>(std::count(flags.begin(), flags.end(), true));
}

// Writes a first contact with the named party into the log, from the side
// of player j.
void Log_Contact(TEmpire_Log_Entry_List& log, int j, std::int32_t system_id, int message,
                 std::uint8_t party_kind, int party, const std::string& name) {
  // Without the string table the title and text stay empty, but the entry is still added.
  const std::string title = Main_Strings ? Main_Strings->Get_Log_Message_Title(message) : "";
  std::string text = Main_Strings ? Main_Strings->Get_Log_Message_Text(message) : "";
  const std::string placeholder =
      Main_Strings ? Main_Strings->Get_Text(Sec::SolarSystem, 1) : std::string();
  // The placeholder comes from the string table as well, so the message texts and that entry must
  // agree; upper and lower case may differ.
  text = Replace_Text(text, placeholder, name, Replace_All | Replace_Ignore_Case);
  log.Add_Entry(static_cast<std::uint16_t>(j), system_id, 0, title, text, 0, "", "", party_kind,
                party, 7, 2, 5);
}

}  // namespace

std::uint8_t TSystem::Get_Sector_Detection_Level(std::int32_t location, int player, bool& observed,
                                                 bool& in_radius) const {
  // Both outputs are cleared before the early return, so a caller never reads stale flags from a
  // refused query.
  observed = false;
  in_radius = false;
  if (location <= 0 || !m_is_sight_player(player) || m_sight.Detection.empty()) return 0;
  return Get_Index_Detection_Level(Location_Index(location), player, observed, in_radius);
}

std::uint8_t TSystem::Get_Concealment_In_Sector(std::int32_t location) const {
  return Get_Index_Concealment(Location_Index(location));
}

bool TSystem::Has_Any_Detection(int player) const {
  // Sight of everything is settled before the detection table is looked at, so such an empire gets
  // true even where the table holds nothing for it.
  if (const TEmpire* empire = Find_Empire(player); empire && Empire_Sees_Everything(*empire))
    return true;
  if (!m_is_sight_player(player)) return false;
  // Sector indexes run from 1 to the count inclusive. The sector test stands before the table
  // access, and a single level above 0 ends the search.
  for (std::int32_t s = 1; s <= Get_Sector_Count(); ++s)
    if (m_has_sector(s) && In_Area(s) && m_sight.Detection[s][player] > 0) return true;
  return false;
}

bool TSystem::Has_Unobserved_Sector(int player) const {
  const TEmpire* empire = Find_Empire(player);
  // False has two meanings here: nothing is left to observe, or the question cannot be answered
  // because the empire is unknown or has no sight data.
  if (!empire || Empire_Sees_Everything(*empire) || !m_is_sight_player(player)) return false;
  // Each sector's memory is a set of bits with the player number as bit position: for player 3 the
  // word is shifted right by 3, so the bit worth 8 decides.
  for (std::int32_t s = 1; s <= Get_Sector_Count(); ++s)
    if (In_Area(s) && (m_sector_memory[s] >> player & 1u) == 0) return true;
  return false;
}

bool TSystem::m_range_at(const TRange_Flags& range, int player) {
  // The flags are indexed by the player number itself, not by player - 1. The smaller of the two
  // player limits bounds the index before the array is read.
  return player >= 1 && player <= std::min<int>(Number_Of_Players, System_Player_Count) &&
         range[std::size_t(player)];
}

bool TSystem::Has_Player_Range_Ability(int player) const {
  return m_range_at(m_sight.Range_Ability, player);
}

float TSystem::Get_Sector_Damage(std::int32_t location) const {
  const std::int32_t index = Location_Index(location);
  return m_has_sector(index) ? m_sight.Damage[index] : 0.0f;
}

bool TSystem::Is_Sector_In_Radius(std::int32_t location) const {
  // A location below 1 names no sector and passes as inside the radius; a positive location whose
  // index falls outside the table does not.
  if (location < 1) return true;
  const std::int32_t index = Location_Index(location);
  return index >= 0 && index < static_cast<std::int32_t>(m_sight.In_Radius.size()) &&
         m_sight.In_Radius[index];
}

template <class F>
void TSystem::m_owners_of(TPlayer_Flags& flags, F counts) const {
  // Shared filter behind the owner queries. Player q is stored at position q - 1, so owner 0,
  // meaning unowned, has to be rejected before the array is written. Objects whose System differs
  // from this system's ID are skipped.
  flags = {};
  for (const TSpace_Object* object : m_objects) {
    const int owner = object->Get_Owner_Empire();
    if (owner >= 1 && owner <= System_Player_Count && object->System == ID && counts(*object))
      flags[owner - 1] = true;
  }
}

void TSystem::Get_Present_Owners(TPlayer_Flags& flags, bool detectors_only) const {
  m_owners_of(flags,
              [&](const TSpace_Object& object) { return !detectors_only || object.Can_Detect(); });
}

void TSystem::Get_Owners_At_Location(TPlayer_Flags& flags, std::int32_t location) const {
  // Compares the object's own Sector value, whereas Get_Sector_Owners asks Occupies_Sector.
  m_owners_of(flags, [&](const TSpace_Object& object) { return object.Sector == location; });
}

void TSystem::Get_Colony_Owners(TPlayer_Flags& flags) const {
  flags = {};
  for (const TSpace_Object* object : m_objects) {
    // The owner is taken from the colony record, which is asked for only once the object reports
    // being colonized, and may still be null.
    const TPlanet_Owner* colony = object->Is_Colonized() ? object->Get_Planet_Owner() : nullptr;
    if (colony && colony->Owner >= 1 && colony->Owner <= System_Player_Count)
      flags[colony->Owner - 1] = true;
  }
}

// Reads the contact table, not the objects present. Player 0 asks for the union of what all
// players know. The table counts both players from 1 and the flags from 0, so Contacts[2][5] sets
// flags[4] when player 2 asks.
std::int32_t TSystem::Get_Known_Owners(TPlayer_Flags& flags, int player) const {
  flags = {};
  if (m_sight.Detection.empty() || player < 0 || player > m_sight.Player_Count) return 0;
  for (int q = 1; q <= m_sight.Player_Count; ++q) {
    if (player > 0) {
      flags[q - 1] = m_sight.Contacts[player][q];
    } else {
      for (int k = 1; k <= m_sight.Player_Count; ++k) flags[q - 1] |= m_sight.Contacts[k][q];
    }
  }
  return Count_Flags(flags);
}

// Picks one owner to stand for the system: the asking player if known here, otherwise the lowest
// number. With owners 2 and 5 known, player 5 gets owner 5 and player 0 gets owner 2; the count
// returned is 2 both times. With none known, owner is 0.
std::int32_t TSystem::Get_Known_Owner(int& owner, int player) const {
  TPlayer_Flags flags;
  const std::int32_t count = Get_Known_Owners(flags, player);
  const auto first = std::find(flags.begin(), flags.end(), true);
  owner = first == flags.end() ? 0 : static_cast<int>(first - flags.begin()) + 1;
  if (player >= 1 && flags[player - 1]) owner = player;
  return count;
}

bool TSystem::Get_Contact(int p, int q) const {
  return m_contact_at(m_sight.Contacts, m_sight.Player_Count, p, q);
}

std::int32_t TSystem::Get_Known_Colony_Owners(TPlayer_Flags& flags, int player, bool all) const {
  TPlayer_Flags colonies;
  Get_Colony_Owners(colonies);
  flags = {};
  // With all set, the contact test is dropped and every colony owner up to the table's player
  // count is reported, known to the player or not.
  for (int q = 1; q <= m_sight.Player_Count; ++q)
    flags[q - 1] = colonies[q - 1] && (all || Get_Contact(player, q));
  return Count_Flags(flags);
}

bool TSystem::Is_Hostile_Present(int player, bool from_contacts) const {
  const TEmpire* empire = Find_Empire(player);
  if (!empire) return false;
  TPlayer_Flags present;
  // The contact table limits the answer to owners the player knows of; the other branch looks at
  // the objects themselves and so also reports owners the player has not noticed.
  if (from_contacts)
    Get_Known_Owners(present, player);
  else
    Get_Present_Owners(present, false);
  for (int q = 1; q <= System_Player_Count; ++q)
    if (present[q - 1] && q != player &&
        empire->Get_Political_Status().Is_Hostile_To(Political_Target_Empire, q))
      return true;
  return false;
}

bool TSystem::Has_Player_Object(int player, bool detectors_only) const {
  return std::any_of(m_objects.begin(), m_objects.end(), [&](const TSpace_Object* object) {
    return object->Get_Owner_Empire() == player && (!detectors_only || object->Can_Detect());
  });
}

void TSystem::Check_For_Empire_Contact() {
  std::array<TPlayer_Flags, System_Player_Count + 1> known{};
  const int players = std::min<int>(Number_Of_Players, System_Player_Count);
  // What each player knows is gathered once, up front, with the outer index being the player
  // number and slot 0 left empty.
  for (int i = 1; i <= players; ++i) Get_Known_Owners(known[i], i);
  for (int j = 1; j <= players; ++j) {
    if (!Find_Active_Empire(j)) continue;
    // Knowledge in one direction is enough, and each pair is visited in both orders so that both
    // sides record the meeting. If only 2 knows of 5, known[2][4] admits the pair as j = 2, k = 5
    // and again as j = 5, k = 2.
    for (int k = 1; k <= players; ++k)
      if (k != j && (known[j][k - 1] || known[k][j - 1]) && Find_Active_Empire(k))
        m_make_contact(j, k);
  }
}

// Records j's side only. Both empires must exist, since the pointers are dereferenced unchecked;
// Check_For_Empire_Contact has confirmed that before calling.
void TSystem::m_make_contact(int j, int k) {
  TEmpire& empire = *Find_Empire(j);
  const TEmpire& other = *Find_Empire(k);
  const int alliance_j = empire.Get_Politics().Alliance_Id;
  const int alliance_k = other.Get_Politics().Alliance_Id;
  TAlliance_Obj* own_alliance = Find_Alliance(alliance_j);
  TAlliance_Obj* other_alliance = Find_Alliance(alliance_k);
  // Contact of one side's status with the other party, when new and the
  // territories are joined.
  auto meet = [&](TPolitical_Status& status, TEmpire_Log_Entry_List& log, bool with_alliance) {
    const std::uint8_t kind = with_alliance ? Political_Target_Alliance : Political_Target_Empire;
    const int party = with_alliance ? alliance_k : k;
    // A party already met is passed over, so it brings no second log entry. Empires whose
    // territories are not joined stay unmet and can still meet on a later call.
    if (!status.Is_Not_Met(kind, party) || !System_List->Are_Empires_Connected(j, k)) return;
    status.Make_Contact(kind, party, false);
    Log_Contact(log, j, ID, with_alliance ? Alliance_Contact_Message : Empire_Contact_Message, kind,
                party, with_alliance ? other_alliance->Get_Name() : other.Get_Empire_Full_Name());
  };
  // Must come before the calls below, because meet uses the system list without testing it.
  if (!System_List) return;
  // A member of an alliance is met as that alliance, not as a single empire. If its alliance
  // cannot be found, j's own status is left unchanged.
  if (alliance_k > 0) {
    if (other_alliance) meet(empire.Get_Political_Status(), empire.Get_Event_Log(), true);
  } else {
    meet(empire.Get_Political_Status(), empire.Get_Event_Log(), false);
  }
  // The alliance of j keeps a status and log of its own, so it records the meeting separately. It
  // meets the other alliance where one was found, otherwise empire k itself.
  if (own_alliance)
    meet(own_alliance->Get_Status(), own_alliance->Get_Event_Log(), other_alliance != nullptr);
}
