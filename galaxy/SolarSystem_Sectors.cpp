// What a star system answers about its sector grid and its area abilities:
// the numeral for a new planet, a random empty sector, the ability values
// the system gives a player and the texts of the abilities it shows one.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Formats.h"
#include "core/Global_Random.h"
#include "empire/Empire.h"
#include "empire/Politics_PoliticalStatus.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SolarSystem_Walks.h"
#include "gamedata/Datafile_GameSettings.h"
#include "rules/Abilities_Const.h"
#include "rules/Abilities_Galaxy.h"

namespace {

// The numerals planet names may end in.
constexpr std::int32_t Last_Planet_Numeral = 30;

// The locations of the grid bounds by ascending sector index.
std::vector<std::int32_t> Grid_Locations() {
  // Both bounds are inclusive and x runs fastest: x 1 to 2 and y 1 to 2 give (1,1), (2,1), (1,2),
  // (2,2). Without game settings the list is empty, so loops over it do not run and their bodies
  // may use the settings unchecked.
  std::vector<std::int32_t> locations;
  if (!Game_Settings) return locations;
  for (std::int32_t y = Game_Settings->Grid_Min_Y; y <= Game_Settings->Grid_Max_Y; ++y)
    for (std::int32_t x = Game_Settings->Grid_Min_X; x <= Game_Settings->Grid_Max_X; ++x)
      locations.push_back(TGame_Settings::Make_Location(x, y));
  return locations;
}

// The numeral a name ends in (its last word), 0 when none.
std::int32_t Name_Numeral(const std::string& name) {
  const std::string trimmed = Trim_Text(name);
  // With no space in the name, find_last_of gives npos, and npos + 1 wraps to 0, so the whole name
  // is its last word. Trimming comes first because a space at the end would leave an empty last
  // word.
  const std::string last = trimmed.substr(trimmed.find_last_of(' ') + 1);
  std::int32_t found = 0;
  for (std::int32_t j = 1; j <= Last_Planet_Numeral; ++j)
    if (Compare_Text_No_Case(last, Name_Numeral_Text(j)) == 0) found = j;
  return found;
}

}  // namespace

// Takes one above the highest numeral in use and does not fill gaps: planets ending in 1, 2 and 5
// give 6. Names without a known numeral count as 0, so a system with none gives 1.
std::int32_t TSystem::Get_Next_Planet_Numeral() const {
  std::int32_t highest = 0;
  for (const std::int32_t location : Grid_Locations())
    if (const TSpace_Object* object = Get_Habitable_Object_In_Sector(location))
      highest = std::max(highest, Name_Numeral(object->Get_Name()));
  return highest + 1;
}

std::int32_t TSystem::Get_Random_Free_Sector() const {
  std::vector<std::int32_t> free;
  for (const std::int32_t location : Grid_Locations())
    if (Game_Settings->Is_Location_In_System_Area(location) && Count_Sector_Objects(location) == 0)
      free.push_back(location);
  // 0 stands for no free sector. The test must come before the draw, which needs at least one
  // entry to choose from.
  if (free.empty()) return 0;
  // The draw counts from 1 and the vector from 0: with four free sectors, a draw of 4 picks
  // free[3].
  return free[static_cast<std::size_t>(Random_Integer(1, static_cast<std::int32_t>(free.size())) -
                                       1)];
}

// Points the galaxy's one shared abilities object at this system and lends it out, null without a
// system list. Other code sets its own source on the same object, so fetch it anew for each group
// of queries and do not keep the pointer.
TGalaxy_Abilities* TSystem::m_system_abilities() {
  if (!System_List) return nullptr;
  TGalaxy_Abilities& galaxy = System_List->Get_Abilities();
  galaxy.Set_Source(0, ID, 0, Ability_Owner::Star_System, this);
  return &galaxy;
}

float TSystem::Get_Ability_3_Value(int player) {
  TGalaxy_Abilities* galaxy = m_system_abilities();
  return galaxy ? galaxy->Get_Ability_Highest(static_cast<std::uint16_t>(player), 3, 1, 0) : 0;
}

float TSystem::Get_Ability_4_Value(int player) {
  TGalaxy_Abilities* galaxy = m_system_abilities();
  return galaxy ? galaxy->Get_Ability_Highest(static_cast<std::uint16_t>(player), 4, 1, 0) : 0;
}

void TSystem::Get_Ability_141_144_Values(int player, std::int32_t& total_141,
                                         std::int32_t& total_144) {
  // Cleared first, so the caller gets 0 for both totals when there is no system list.
  total_141 = total_144 = 0;
  TGalaxy_Abilities* galaxy = m_system_abilities();
  if (!galaxy) return;
  const auto empire = static_cast<std::uint16_t>(player);
  total_141 = galaxy->Get_Ability_141_Total(empire, 0);
  total_144 = galaxy->Get_Ability_144_Total(empire, 0);
}

bool TSystem::Has_Player_Ability_114(int player) {
  TGalaxy_Abilities* galaxy = m_system_abilities();
  return galaxy && galaxy->Has_Ability_114(static_cast<std::uint16_t>(player));
}

TSystem_Report_Values TSystem::Get_Report_Values() {
  TSystem_Report_Values values;
  TGalaxy_Abilities* galaxy = m_system_abilities();
  // These three are asked once for empire 0 and not per player; the loop below copies the same
  // results into every player's slot.
  const std::int32_t highest_11 = galaxy ? galaxy->Get_Ability_11_Highest(0, 0) : 0;
  const std::int32_t highest_48 = galaxy ? galaxy->Get_Ability_48_Highest(0, 0) : 0;
  const std::int32_t highest_147 = galaxy ? galaxy->Get_Ability_147_Highest(0, 0) : 0;
  // Players count from 1 and the arrays from 0, so player 1 is in slot 0. A player without an
  // empire is allowed both queries.
  for (int p = 1; p <= System_Player_Count; ++p) {
    values.Ability_11[p - 1] = highest_11;
    values.Ability_48[p - 1] = highest_48;
    values.Ability_147[p - 1] = highest_147;
    const TEmpire* empire = System_Walks::Find_Empire(p);
    std::uint8_t by = 0;
    values.Allows_Query_10[p - 1] = !empire || empire->Get_Political_Status().Allows_Query_10(by);
    values.Allows_Query_9[p - 1] = !empire || empire->Get_Political_Status().Allows_Query_9(by);
  }
  return values;
}

// A record is shown when its scope passes the scope filter, it is no other
// empire's (the system's own records have none) and it stands nowhere in
// particular or in a sector the player detects.
bool TSystem::m_shows_ability(const TAbility_Result_Record& record, int player, int filter) const {
  if (!Ability_Scope_In_Filter(record.Scope, filter)) return false;
  if (record.Empire != 0 && record.Empire != player) return false;
  bool observed = false, in_radius = false;
  // Location 0 ends the test before detection is asked. The two flags are there because the call
  // needs them; their values are not used.
  return record.Location == 0 ||
         Get_Sector_Detection_Level(record.Location, player, observed, in_radius) > 0;
}

void TSystem::Get_Ability_Texts(int player, int filter, std::vector<std::string>& texts) {
  texts.clear();
  // The texts are already cleared here, so a player who has not explored the system gets an empty
  // list and not the caller's old one.
  if (player <= 0 || !Is_Explored_By_Player(player)) return;
  std::vector<std::pair<std::uint16_t, std::string>> shown;
  // The cached records count from 1, so the loop includes Count and leaves slot 0 alone.
  for (std::int32_t n = 1; n <= m_ability_cache_2.Count; ++n) {
    const TAbility_Result_Record& record = m_ability_cache_2.Records[static_cast<std::size_t>(n)];
    if (m_shows_ability(record, player, filter))
      shown.emplace_back(record.Type, Describe_Ability_Result(record.Description, record));
  }
  // Orders by type number, then by text without regard to case: (3, "b"), (1, "z"), (3, "A") come
  // out as z, A, b. The sort is stable, so records equal in both keep their order in the cache.
  std::stable_sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first < b.first : Compare_Text_No_Case(a.second, b.second) < 0;
  });
  for (auto& [type, text] : shown) texts.push_back(std::move(text));
}
