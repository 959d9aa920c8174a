// The players' start in a new galaxy: home systems, homeworlds, the hand-over
// to the empires, the players' set-up and the closing system updates, one
// step at a time, and the driver of those steps.

#include "galaxy/PlayerPlacement.h"

#include <algorithm>
#include <cmath>

#include "core/Global.h"
#include "core/Global_Formats.h"
#include "core/Global_Random.h"
#include "core/Host_Interface.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Race.h"
#include "galaxy/PlayerSetup.h"
#include "galaxy/SectorTypeConstants.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_Planet.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_ScenarioSettings.h"
#include "gamedata/Datafile_StellarObjTypes.h"
#include "rules/Datafile_Main_Strings.h"
#include "turn/GameOptions.h"

namespace {

// Step layout: three opening steps, then 24 steps per player for each of
// the candidate passes, the fallback, the hand-over and the picture reload,
// ten set-up steps per player, one step per system, the closing step and
// the tail that only moves the progress on.
constexpr std::int32_t First_Candidate_Step = 4;
// Steps 28 to 51 are the fallback for players 1 to 24, so step 30 serves player 3. Each block
// starts where the last one ends, so a change to one length moves all the later constants.
constexpr std::int32_t First_Fallback_Step = 28;
constexpr std::int32_t First_Hand_Over_Step = 52;
constexpr std::int32_t First_Setup_Step = 76;
// The set-up block is 24 players times ten steps, 76 to 315.
constexpr std::int32_t First_Picture_Step = 316;
constexpr std::int32_t First_System_Step = 340;
// The 339 steps before the first system step plus 25 after the last one. With 100 systems, steps
// 340 to 439 update systems and the run ends at step 464.
constexpr std::int32_t Steps_Beside_Systems = 364;

// Random draws of a homeworld sector before the sectors are scanned in
// order: plenty for any system with a few free sectors left.
constexpr int Location_Draws = 1000;

// In a tutorial the players' picks are fixed: (player, pass, candidate).
struct TTutorial_Pick {
  // Pass is 1 to 3. Candidate is a place, counted from 1, in the list of planets that passed that
  // pass, not an object id.
  int Player, Pass;
  std::int32_t Candidate;
};
constexpr std::array<TTutorial_Pick, 5> Tutorial_Picks{
    {{1, 1, 4}, {2, 1, 2}, {3, 1, 3}, {5, 2, 1}, {6, 3, 1}}};

// The tutorial's created homeworlds: location, type, three resource values
// and conditions.
struct TTutorial_Homeworld {
  int Player;
  // Used as a sector location just as Make_Location yields it; 0 would mean that no location is
  // fixed.
  std::int32_t Location;
  std::uint16_t Type;
  std::array<std::int32_t, 3> Resources;
  float Conditions;
};
constexpr std::array<TTutorial_Homeworld, 3> Tutorial_Homeworlds{
    {{4, 99106, 10, {140, 15, 109}, 1.5f},
     {7, 103095, 45, {114, 17, 129}, 0.7f},
     {8, 96108, 11, {65, 59, 79}, 1.5f}}};
constexpr int Tutorial_Fallback_Player = 4;
// A place, counted from 1, in the list of systems still open to the fallback, not a system id.
constexpr std::int32_t Tutorial_Fallback_Entry = 6;

// Gives nullptr outside a tutorial and for players without an entry, which makes Create_Homeworld
// draw everything.
const TTutorial_Homeworld* Tutorial_Homeworld(int player) {
  if (!Tutorial_Mode) return nullptr;
  for (const TTutorial_Homeworld& entry : Tutorial_Homeworlds)
    if (entry.Player == player) return &entry;
  return nullptr;
}

int Player_Count() {
  // Caps the player number at the slots, since it goes on to index the home arrays.
  return std::min<int>(Number_Of_Players, Placement_Player_Slots);
}

TRace* Race_Of(int player) {
  // Copes with a missing empire list as well as a missing empire, so callers need to test only the
  // result.
  TEmpire* empire = Empire_List ? Empire_List->Get_Empire(player) : nullptr;
  return empire ? empire->Get_Race() : nullptr;
}

// Draws an entry 1..count, or takes the fixed one when it exists.
std::int32_t Pick(std::int32_t count, std::int32_t fixed) {
  // A fixed entry past the end falls back to a draw: entry 6 of a list of 4 is drawn from 1..4.
  // Passing 0 therefore means there is no fixed choice. The count must be at least 1.
  if (fixed >= 1 && fixed <= count) return fixed;
  return Random_Integer(1, count);
}

// True when a star of the system lies less than 3 away from the location, so a distance of exactly
// 3 is far enough.
bool Is_Near_Star(const TSystem& system, std::int32_t location) {
  for (std::int32_t n = 1; n <= system.Get_Object_Count(); ++n) {
    const TSpace_Object* object = system.Get_Object(n);
    if (object && object->Get_Kind() == Space_Object_Kind::Star &&
        TGame_Settings::Get_Location_Distance(object->Sector, location) < 3)
      return true;
  }
  return false;
}

// A homeworld needs a sector with no objects at all that is also clear of stars.
bool Is_Acceptable_Location(const TSystem& system, std::int32_t location) {
  TLongintList ids;
  system.Get_Sector_Object_IDs(location, ids);
  return ids.Count() == 0 && !Is_Near_Star(system, location);
}

// Sectors of the grid holding a planet of habitable type.
std::int32_t Count_Habitable_Sectors(const TSystem& system) {
  // Counts sectors, not planets: two habitable planets in one sector add 1.
  std::int32_t count = 0;
  for (std::int32_t x = Game_Settings->Grid_Min_X; x <= Game_Settings->Grid_Max_X; ++x)
    for (std::int32_t y = Game_Settings->Grid_Min_Y; y <= Game_Settings->Grid_Max_Y; ++y)
      if (system.Get_Habitable_Object_In_Sector(TGame_Settings::Make_Location(x, y))) ++count;
  return count;
}

// Finite resources switch to a separate range, because values are then amounts that run out rather
// than percentages.
std::int32_t Draw_Resource() {
  if (Game_Options && Game_Options->Finite_Resources)
    return Random_Integer(Game_Settings->Planet_Resource_Min_High,
                          Game_Settings->Planet_Resource_Max_High);
  return Random_Integer(Game_Settings->Planet_Resource_Min, Game_Settings->Planet_Resource_Max);
}

}  // namespace

// Tries random sectors first and then scans the same area in order, so 0 comes back only when no
// sector in it is acceptable, or without game settings.
std::int32_t Draw_Homeworld_Location(const TSystem& system) {
  if (!Game_Settings) return 0;
  // Keeps the homeworld in the middle three quarters of the grid. With 13 columns, 6.5 * 0.75 =
  // 4.875 is cut to 4, so x runs from -4 to 4.
  const auto a = static_cast<std::int32_t>(Game_Settings->Grid_Columns / 2.0 * 0.75);
  const auto b = static_cast<std::int32_t>(Game_Settings->Grid_Rows / 2.0 * 0.75);
  for (int draw = 0; draw < Location_Draws; ++draw) {
    const std::int32_t x = Random_Integer(-a, a);
    const std::int32_t y = Random_Integer(-b, b);
    const std::int32_t location = TGame_Settings::Make_Location(x, y);
    if (Is_Acceptable_Location(system, location)) return location;
  }
  // Reached when all the draws missed. The first free sector, row by row from the lowest y, is
  // taken, so a crowded system still gets its homeworld if there is room.
  for (std::int32_t y = -b; y <= b; ++y)
    for (std::int32_t x = -a; x <= a; ++x) {
      const std::int32_t location = TGame_Settings::Make_Location(x, y);
      if (Is_Acceptable_Location(system, location)) return location;
    }
  return 0;
}

// Whether stellar-object type n can be the homeworld of the race: a sized
// planet usable for generation with the race's air and ground, of the
// homeworld size the options ask when they ask one.
bool Is_Homeworld_Type_For(int n, const TRace& race) {
  const TStellar_Object_Type* type = Get_Stellar_Object_Type(n);
  if (!type || type->Kind != Stellar_Kind::Planet || !type->Planet_Details ||
      type->Planet_Details->Planet_Size == 0 || !type->Is_Usable_For_Generation() ||
      !type->Has_Atmosphere(race.Atmosphere) || !type->Has_Physical_Type(race.Physical_Type))
    return false;
  const bool strict = Game_Options && Game_Options->Strict_Homeworld_Size;
  // Size 0 stands for any size. It applies without the strict option and also when the options
  // give 0 for this air and ground.
  const std::uint8_t size =
      strict ? Game_Options->Get_Homeworld_Size(race.Atmosphere, race.Physical_Type) : 0;
  return size == 0 || type->Has_Size_Class(size);
}

// Gathers all fitting types first, so each has the same chance. Gives 0 without a race or when no
// type fits.
std::uint16_t Draw_Homeworld_Type(const TRace* race) {
  if (!race) return 0;
  std::vector<std::uint16_t> types;
  for (int n = 1; n <= Stellar_Object_Type_Count; ++n)
    if (Is_Homeworld_Type_For(n, *race)) types.push_back(static_cast<std::uint16_t>(n));
  if (types.empty()) return 0;
  return types[static_cast<std::size_t>(Random_Integer(1, static_cast<std::int32_t>(types.size())) -
                                        1)];
}

// Returns the id of the new planet, or 0 when the player has no empire, the system does not exist
// or no sector is free. Callers take 0 as a failure and try elsewhere. Both the empire list and
// the system list must exist.
std::int32_t Create_Homeworld(int player, std::int32_t system_id, std::int32_t location,
                              bool tutorial_values) {
  const TRace* race = Race_Of(player);
  const TSystem* system = System_List->Get_System(system_id);
  if (!Empire_List->Get_Empire(player) || !system) return 0;
  const TTutorial_Homeworld* tutorial = tutorial_values ? Tutorial_Homeworld(player) : nullptr;
  // A location given by the caller wins, then the tutorial's, and only then is one drawn.
  if (location == 0) location = tutorial ? tutorial->Location : Draw_Homeworld_Location(*system);
  if (location == 0) return 0;
  // A fixed tutorial world its people could not live on is drawn as usual.
  const std::uint16_t type = tutorial && race && Is_Homeworld_Type_For(tutorial->Type, *race)
                                 ? tutorial->Type
                                 : Draw_Homeworld_Type(race);
  // The new planet is not in the system yet, hence the + 1: with two habitable sectors already
  // there, it gets the numeral for 3.
  const std::string name =
      system->Name + " " + Name_Numeral_Text(Count_Habitable_Sectors(*system) + 1);
  std::array<std::int32_t, 3> resources{};
  for (std::int32_t& value : resources) value = Draw_Resource();
  // Gives 0.5 to 1.5 in steps of a tenth: a draw of 7 becomes 0.7 + 0.5 = 1.2.
  float conditions = static_cast<float>(Random_Integer(0, 10)) / 10.0f + 0.5f;
  if (tutorial) {
    // Replaces the drawn values even when the tutorial's planet type was refused above; type and
    // values are chosen separately.
    resources = tutorial->Resources;
    conditions = tutorial->Conditions;
  }
  // May be null when no type fitted the race; the three formula values are then 0.
  const TStellar_Object_Type* planet_type = Get_Stellar_Object_Type(type);
  const std::int32_t stars = system->Count_Stars();
  TPlanet planet;
  planet.System = system_id;
  planet.Sector = location;
  planet.Set_Planet_Values(
      type, name, resources[0], resources[1], resources[2], conditions,
      planet_type ? planet_type->Evaluate_Planet_Formula_1(stars, location) : 0,
      planet_type ? planet_type->Evaluate_Planet_Formula_2(stars, location) : 0,
      planet_type ? planet_type->Evaluate_Planet_Formula_3(stars, location) : 0);
  return Space_Object_List->Add_Object(planet, false, true);
}

// ---- TPlayer_Map_Placement ----

TPlayer_Map_Placement::TPlayer_Map_Placement() : m_setup(std::make_unique<TPlayer_Setup>()) {}
// Defined here because destroying m_setup needs the complete TPlayer_Setup, which this file
// includes.
TPlayer_Map_Placement::~TPlayer_Map_Placement() = default;

// Must agree with the ranges in Execute_Step, because the driver stops at this count.
std::int32_t TPlayer_Map_Placement::Get_Total_Steps() {
  return (Game_Settings ? Game_Settings->Max_Systems : 0) + Steps_Beside_Systems;
}

// A result of 0 means no home yet, or a player outside the slots.
std::int32_t TPlayer_Map_Placement::Get_Home_System(int player) const {
  return player >= 1 && player <= Placement_Player_Slots ? m_home_system[player] : 0;
}

std::int32_t TPlayer_Map_Placement::Get_Home_Location(int player) const {
  return player >= 1 && player <= Placement_Player_Slots ? m_home_location[player] : 0;
}

// Steps must run in rising order from 1, since each block uses what earlier ones left in the
// candidate lists and home arrays. Per-player blocks have a fixed length, and steps for players
// beyond the real count do nothing. False, which ends the placement, can come from the fallback,
// the set-up and the picture reload.
bool TPlayer_Map_Placement::Execute_Step(std::int32_t step) {
  const std::int32_t systems = Game_Settings ? Game_Settings->Max_Systems : 0;
  if (step == 1) {
    Host().Set_Progress_Text(Main_Strings->Get_Text(Sec::CreationPlayerPlacement, 1));
    Host().Set_Progress_Percent(0);
  } else if (step == 2) {
    m_Collect_Homeworld_Candidates();
  } else if (step == 3) {
    m_Use_Start_Systems();
  } else if (step < First_Fallback_Step) {
    const int player = step - First_Candidate_Step + 1;
    m_Collect_Player_Candidates(player);
    // One player goes through all three passes before the next begins, so lower numbers choose
    // first. Once a pass has found a home, the later ones return at once.
    for (int pass = 1; pass <= 3; ++pass) m_Choose_Homeworld(player, pass);
  } else if (step < First_Hand_Over_Step) {
    return m_Place_Without_Candidate(step - First_Fallback_Step + 1);
  } else if (step < First_Setup_Step) {
    m_Hand_Homes_To_Empires(step - First_Hand_Over_Step + 1);
  } else if (step < First_Picture_Step) {
    // Splits the running number into player and set-up step. With ten steps each, step 90 gives r
    // = 15, player 14 / 10 + 1 = 2 and set-up step 15 - 10 = 5.
    const std::int32_t r = step - First_Setup_Step + 1;
    const int player = (r - 1) / Player_Setup_Steps + 1;
    const int setup_step = r - (player - 1) * Player_Setup_Steps;
    if (player <= Player_Count())
      return m_setup->Execute_Setup_Step(player, m_home_system[player], m_home_location[player],
                                         setup_step);
  } else if (step < First_System_Step) {
    const int player = step - First_Picture_Step + 1;
    if (player <= Player_Count()) return Host().Reload_Empire_Bitmaps(player);
  } else if (step < First_System_Step + systems) {
    const std::int32_t id = step - First_System_Step + 1;
    if (TSystem* system = System_List->Get_System(id)) system->Update_Contents(false);
  }
  return true;
}

// Runs before any homeworld is created, so worlds made for start systems or by the fallback never
// become candidates for other players.
void TPlayer_Map_Placement::m_Collect_Homeworld_Candidates() {
  m_candidates.clear();
  for (int n = 1; n <= Space_Object_List->Get_Count(); ++n) {
    const TSpace_Object* object = Space_Object_List->Get_Object_By_Index(n);
    if (object && object->Is_Habitable_Type()) m_candidates.push_back(object->Id);
  }
}

void TPlayer_Map_Placement::m_Use_Start_Systems() {
  TLongintList& starts = System_List->Get_Start_Systems();
  for (int player = 1; player <= Player_Count() && starts.Count() > 0; ++player) {
    const std::int32_t entry = Random_Integer(1, starts.Count());
    const std::int32_t system_id = starts.Get_Item(entry);
    // Taking the entry out keeps two players from drawing the same start system. It is used up
    // even if the homeworld then fails, and players left over when the list runs dry go on to the
    // candidate passes.
    starts.Delete(entry);
    m_Take_Home(player, Create_Homeworld(player, system_id, 0, true));
  }
}

// A player whose start system had no room keeps no home and goes on to
// the candidate passes.
void TPlayer_Map_Placement::m_Take_Home(int player, std::int32_t object_id) {
  const TSpace_Object* object = Space_Object_List->Get_Object_By_ID(object_id);
  if (!object) return;
  // A home system other than 0 is what marks a player as placed in all later steps, so both values
  // are set together.
  m_home_system[player] = object->System;
  m_home_location[player] = object->Sector;
}

// Looks at all slots; slots without a home hold 0 and match no real system.
bool TPlayer_Map_Placement::m_Is_Free_System(std::int32_t system_id) const {
  if (Game_Options && Game_Options->Players_Share_Systems) return true;
  for (int q = 1; q <= Placement_Player_Slots; ++q)
    if (m_home_system[q] == system_id) return false;
  return true;
}

// Pass 3 drops the distance rule, and player 1 has nobody to keep away from.
bool TPlayer_Map_Placement::m_Passes_Distance(int player, std::int32_t system_id, int pass) const {
  if (pass > 2 || player <= 1 || !Game_Options || !Game_Options->Spread_Home_Systems) return true;
  // The distance shrinks with the systems available per player. With 100 systems and 8 players n
  // is 12: pass 1 asks for more than 6 jumps, pass 2 for more than 3 (3.6 cut down).
  const std::int32_t n = System_List->Get_Count() / std::max(1, Player_Count());
  const std::int32_t d = pass == 1 ? std::max(2, static_cast<std::int32_t>(n * 0.5))
                                   : std::max(1, static_cast<std::int32_t>(n * 0.3));
  // Only lower-numbered players are compared, because homes are given out in player order.
  for (int q = 1; q < player; ++q)
    if (System_List->Get_Jump_Count(system_id, m_home_system[q]) <= d) return false;
  return true;
}

// Tests t1, t2, t3 and t5 always; for a pass also t4 (size) and t6
// (distance).
bool TPlayer_Map_Placement::m_Passes_Tests(int player, std::int32_t object_id, int pass,
                                           bool for_pass) const {
  const TSpace_Object* planet = Space_Object_List->Get_Object_By_ID(object_id);
  const TRace* race = Race_Of(player);
  if (!planet || !race || !planet->Is_Habitable_Type()) return false;
  const std::int32_t system_id = planet->System;
  const TSystem* system = System_List->Get_System(system_id);
  if (!system || !system->Start_Allowed || !m_Is_Free_System(system_id)) return false;
  // Matters when players may share systems: the free-system test then lets everything through, and
  // this keeps two players off the same sector.
  for (int q = 1; q <= Placement_Player_Slots; ++q)
    if (m_home_system[q] == system_id && m_home_location[q] == planet->Sector) return false;
  if (planet->Get_Type_Atmosphere() != race->Atmosphere ||
      planet->Get_Physical_Type() != race->Physical_Type)
    return false;
  if (!for_pass) return true;
  const bool strict = Game_Options && Game_Options->Strict_Homeworld_Size;
  // Passes 1 and 2 insist on the homeworld size; pass 3 does so only under the strict option, so a
  // player with no perfect match can still get a planet.
  if ((pass <= 2 || strict) && Game_Options &&
      planet->Get_Physical_Size() !=
          Game_Options->Get_Homeworld_Size(race->Atmosphere, race->Physical_Type))
    return false;
  return m_Passes_Distance(player, system_id, pass);
}

void TPlayer_Map_Placement::m_Collect_Player_Candidates(int player) {
  // Cleared before the early return, otherwise a skipped player would choose from the previous
  // player's list.
  m_player_candidates.clear();
  if (player > Player_Count() || !Empire_List->Get_Empire(player) || m_home_system[player] != 0)
    return;
  for (std::int32_t id : m_candidates)
    if (m_Passes_Tests(player, id, 0, false)) m_player_candidates.push_back(id);
}

// Narrows the player's candidates by the rules of this pass and takes one. If none is left, the
// player stays without a home for the next pass.
void TPlayer_Map_Placement::m_Choose_Homeworld(int player, int pass) {
  if (m_home_system[player] != 0 || m_player_candidates.empty()) return;
  m_pass_candidates.clear();
  for (std::int32_t id : m_player_candidates)
    if (m_Passes_Tests(player, id, pass, true)) m_pass_candidates.push_back(id);
  if (m_pass_candidates.empty()) return;
  std::int32_t fixed = 0;
  // In pass 1 player 1 takes the fourth passing planet; if only three passed, Pick draws one of
  // them instead.
  if (Tutorial_Mode)
    for (const TTutorial_Pick& pick : Tutorial_Picks)
      if (pick.Player == player && pick.Pass == pass) fixed = pick.Candidate;
  const auto count = static_cast<std::int32_t>(m_pass_candidates.size());
  m_Take_Home(player, m_pass_candidates[static_cast<std::size_t>(Pick(count, fixed) - 1)]);
}

// Creates a homeworld for a player whom the passes left without one. True also covers having
// nothing to do; false means no system had room and stops the whole placement.
bool TPlayer_Map_Placement::m_Place_Without_Candidate(int player) {
  if (player > Player_Count() || m_home_system[player] != 0) return true;
  std::vector<std::int32_t> free_systems, flagged_systems;
  for (int id = 1; id <= System_List->Get_Count(); ++id) {
    const TSystem* system = System_List->Get_System(id);
    if (!system || !system->Start_Allowed) continue;
    flagged_systems.push_back(id);
    if (m_Is_Free_System(id)) free_systems.push_back(id);
  }
  if (!Empire_List->Get_Empire(player)) return true;
  // Systems without a home come first. Only when none of them has room are all start-allowed
  // systems tried, even ones other players already hold.
  return m_Place_In_One_Of(player, std::move(free_systems)) ||
         m_Place_In_One_Of(player, std::move(flagged_systems));
}

// Draws systems from the list until one has room for a homeworld; a system
// without room leaves the list. False when none had room.
bool TPlayer_Map_Placement::m_Place_In_One_Of(int player, std::vector<std::int32_t> systems) {
  // The fixed entry is applied again on each round, so after a failure it points at the system
  // that moved up into that place, or a draw is made once fewer than six remain.
  const std::int32_t fixed =
      Tutorial_Mode && player == Tutorial_Fallback_Player ? Tutorial_Fallback_Entry : 0;
  while (!systems.empty()) {
    const auto count = static_cast<std::int32_t>(systems.size());
    const auto entry = static_cast<std::size_t>(Pick(count, fixed) - 1);
    const std::int32_t id = Create_Homeworld(player, systems[entry], 0, true);
    if (id != 0) {
      m_Take_Home(player, id);
      return true;
    }
    // Each failed round shortens the list, which is what ends the loop.
    systems.erase(systems.begin() + static_cast<std::ptrdiff_t>(entry));
  }
  return false;
}

void TPlayer_Map_Placement::m_Hand_Homes_To_Empires(int player) const {
  TEmpire* empire = Empire_List->Get_Empire(player);
  if (!empire || player > Placement_Player_Slots) return;
  empire->Set_Home_System_Id(m_home_system[player]);
  empire->Set_Home_Location(m_home_location[player]);
}

// ---- TPlayer_Placement_Driver ----

void TPlayer_Placement_Driver::Start_Player_Placement(TCompletion completion) {
  m_running = true;
  m_gathered = 0;
  m_step = 0;
  // Read once, so the step count and the progress increment stay fixed for the whole run.
  m_total = TPlayer_Map_Placement::Get_Total_Steps();
  m_percent = 0;
  m_increment = 100.0f / static_cast<float>(m_total);
  m_completion = std::move(completion);
  m_placement = std::make_unique<TPlayer_Map_Placement>();
}

void TPlayer_Placement_Driver::Player_Placement_Timer(double elapsed_ms) {
  if (!m_running) return;
  m_gathered += elapsed_ms;
  // At most one step runs per call. Time beyond the threshold is dropped, not carried over: a call
  // with 5 ms still runs a single step.
  if (m_gathered < 1.0) return;
  m_gathered = 0;
  if (!m_placement) return;
  ++m_step;
  const bool ok = m_placement->Execute_Step(m_step);
  // The subtraction leaves 24, so this is the first step after the last system update: 440 of 464
  // with 100 systems. The bar jumps to full there, and the cap below holds it at 100 through the
  // tail.
  if (m_step == m_total - (Steps_Beside_Systems - First_System_Step)) m_percent = 100;
  m_percent = std::min(100.0f, m_percent + m_increment);
  Host().Set_Progress_Percent(static_cast<int>(m_percent));
  if (!ok || m_step >= m_total) m_Finish_Player_Placement(ok);
}

void TPlayer_Placement_Driver::m_Finish_Player_Placement(bool success) {
  // The placement is released and the driver marked as stopped before the callback runs, so the
  // callback sees a finished driver.
  m_placement.reset();
  m_running = false;
  if (m_completion) m_completion(success);
}

// Runs the whole placement in one blocking call. Each turn of the loop passes exactly the 1 ms a
// step needs, so no turn is wasted. The callback's reference to result holds because the driver
// lives and ends inside this function. steps_run may be null.
bool Run_Player_Placement(std::int32_t* steps_run) {
  TPlayer_Placement_Driver driver;
  bool result = false;
  driver.Start_Player_Placement([&result](bool success) { result = success; });
  while (driver.Is_Running()) driver.Player_Placement_Timer(1.0);
  if (steps_run) *steps_run = driver.Get_Steps_Run();
  return result;
}
