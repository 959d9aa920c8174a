// The ten set-up steps that make a placed player's empire ready to play.

#include "galaxy/PlayerSetup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Random.h"
#include "core/Path_Settings.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/PlanetOwner.h"
#include "empire/Race.h"
#include "galaxy/PlayerPlacement.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_Planet.h"
#include "gamedata/Datafile_Facility.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_HomeworldStartingFacilities.h"
#include "gamedata/Datafile_PlanetPhysicalTypes.h"
#include "rules/Datafile_Main_Strings.h"
#include "script/Ai_Minis.h"
#include "turn/GameFiles.h"
#include "turn/GameOptions.h"

namespace {

// Ability types the set-up reads: a race that knows the whole quadrant,
// facilities an empire does without, and the homeworld's abilities that
// only generated planets keep.
constexpr std::uint16_t Ability_Knows_Quadrant = 54;
// Compared against a facility's abilities as well as the empire's and the race's in
// Give_Starting_Facilities.
constexpr std::uint16_t Ability_Skips_Facility = 114;
constexpr std::uint16_t Ability_Planet_Only_1 = 52;
constexpr std::uint16_t Ability_Planet_Only_2 = 53;
constexpr std::uint8_t Facility_Cargo = 2;
constexpr int Store_Count = 5;

// A homeworld is named by place, not by object id, so Colonise_Homeworld looks the planet up again
// from the system and the sector location.
struct THome {
  std::int32_t System, Location;
};

// Whether another existing empire keeps a colony or its home in the system.
bool Is_Taken_By_Other(std::int32_t system_id, int player) {
  for (int q = 1; q <= Number_Of_Players; ++q) {
    const TEmpire* other = Empire_List->Get_Empire(q);
    // Empty player slots and the player itself are skipped, so its own home never makes a system
    // count as taken.
    if (q == player || !other) continue;
    if (other->Home_System_Id == system_id) return true;
  }
  const TSystem* system = System_List->Get_System(system_id);
  // Objects are numbered from 1. An unknown system ends the loop at once and so counts as not
  // taken.
  for (std::int32_t n = 1; system && n <= system->Get_Object_Count(); ++n) {
    const TSpace_Object* object = system->Get_Object(n);
    if (object && object->Is_Colonized() && object->Get_Owner_Empire() != player) return true;
  }
  return false;
}

// Unlike Is_Taken_By_Other this leaves no player out, so the asking player's own home matches too.
// That keeps Find_Homeworlds from listing the home a second time when it scans the home system.
// System and location must both match.
bool Is_Any_Home(std::int32_t system_id, std::int32_t location) {
  for (int q = 1; q <= Number_Of_Players; ++q) {
    const TEmpire* empire = Empire_List->Get_Empire(q);
    if (empire && empire->Home_System_Id == system_id && empire->Home_Location == location)
      return true;
  }
  return false;
}

// The home system and the systems up to depth warp jumps from it, in the
// order they are reached.
std::vector<std::int32_t> Expand_By_Warp_Links(std::int32_t home, int depth) {
  std::vector<std::int32_t> area{home};
  for (int round = 0; round < depth; ++round) {
    // Each round walks a copy, because the loop below appends to the area, which could invalidate
    // its iterators. The copy also holds the round to one jump: with links A-B and B-C, depth 1
    // from A gives A and B, and depth 2 adds C.
    const std::vector<std::int32_t> reached = area;
    for (std::int32_t id : reached) {
      const TSystem* system = System_List->Get_System(id);
      for (std::int32_t n = 1; system && n <= system->Get_Warp_Link_Count(); ++n) {
        const std::int32_t destination = system->Get_Warp_Link_Destination(n);
        // Systems already reached are not added again, so loops in the links cannot make the list
        // grow without end.
        if (destination > 0 && std::find(area.begin(), area.end(), destination) == area.end())
          area.push_back(destination);
      }
    }
  }
  return area;
}

bool Fits_As_Homeworld(const TSpace_Object& planet, const TRace& race) {
  // The planet must be uncolonised and match the race in both atmosphere and physical type. Its
  // size matters only when the game asks for strict sizes.
  if (planet.Is_Colonized() || planet.Get_Type_Atmosphere() != race.Atmosphere ||
      planet.Get_Physical_Type() != race.Physical_Type)
    return false;
  return !Game_Options->Strict_Homeworld_Size ||
         planet.Get_Physical_Size() ==
             Game_Options->Get_Homeworld_Size(race.Atmosphere, race.Physical_Type);
}

// The homeworld list: the home, then fitting planets near it, then new
// planets in random systems of the area (a system without room gives way to
// another).
std::vector<THome> Find_Homeworlds(int player, const TEmpire& empire, const TRace& race) {
  // The home opens the list and counts towards the wanted number: with three homeworlds per
  // player, two more are looked for. A minor empire gets the home alone, and a setting below 1 is
  // raised to 1.
  std::vector<THome> homes{{empire.Home_System_Id, empire.Home_Location}};
  const std::size_t wanted = empire.Minor_Empire
                                 ? 1
                                 : static_cast<std::size_t>(std::max<std::int32_t>(
                                       1, Game_Options->Get_Homeworlds_Per_Player()));
  // With one homeworld the function ends here, before any neighbouring system is marked explored.
  if (wanted <= 1) return homes;
  // A well-filled map widens the search: with a maximum of 100 systems, 61 existing ones give two
  // jumps and 60 give one.
  const int depth = System_List->Get_Count() > 0.6 * Game_Settings->Max_Systems ? 2 : 1;
  std::vector<std::int32_t> area = Expand_By_Warp_Links(empire.Home_System_Id, depth);
  std::erase_if(area, [&](std::int32_t id) {
    const TSystem* system = System_List->Get_System(id);
    // The home system stays whatever its start flag or its other owners say, so the area is never
    // empty when the search begins. Other systems must allow starts and, unless players share
    // systems, be free of other empires.
    if (id == empire.Home_System_Id) return false;
    return !system || !system->Start_Allowed ||
           (!Game_Options->Players_Share_Systems && Is_Taken_By_Other(id, player));
  });
  // Every system left in the area becomes explored for the player, even one that ends up without a
  // homeworld.
  for (std::int32_t id : area) System_List->Set_Explored(id, player);
  // The area lists the home first and then systems by jumps, so near planets win. The scan is not
  // cut short once enough are found; the size test below merely stops further additions.
  for (std::int32_t id : area)
    for (std::int32_t x = Game_Settings->Grid_Min_X; x <= Game_Settings->Grid_Max_X; ++x)
      for (std::int32_t y = Game_Settings->Grid_Min_Y; y <= Game_Settings->Grid_Max_Y; ++y) {
        const std::int32_t location = TGame_Settings::Make_Location(x, y);
        const TSpace_Object* planet = System_List->Get_Habitable_Object_In_Sector(id, location);
        if (homes.size() < wanted && planet && Fits_As_Homeworld(*planet, race) &&
            !Is_Any_Home(id, location))
          homes.push_back({id, location});
      }
  // Each pass either adds a homeworld or drops a system, so the loop must end. If the area runs
  // out of room the player gets fewer homeworlds than wanted.
  while (homes.size() < wanted && !area.empty()) {
    // The draw runs from 1 to the size of the area and is moved down to a vector index: with four
    // systems it gives 0..3.
    const auto entry =
        static_cast<std::size_t>(Random_Integer(1, static_cast<std::int32_t>(area.size())) - 1);
    // Location 0 lets Create_Homeworld draw the sector itself. A system that took a new planet
    // stays in the area and may be drawn again.
    const TSpace_Object* planet =
        Space_Object_List->Get_Object_By_ID(Create_Homeworld(player, area[entry], 0, false));
    if (planet)
      homes.push_back({planet->System, planet->Sector});
    else
      area.erase(area.begin() + static_cast<std::ptrdiff_t>(entry));
  }
  return homes;
}

// Turns one listed place into a working colony. The order matters: the old colony goes before the
// new one is set, facilities are placed on the finished colony, and the planet's values and the
// system's contents are brought up to date last.
void Colonise_Homeworld(int player, TEmpire& empire, TRace& race, const THome& home) {
  TSystem* system = System_List->Get_System(home.System);
  TSpace_Object* planet = System_List->Get_Habitable_Object_In_Sector(home.System, home.Location);
  // A place whose system or planet cannot be found is passed over, and the player's other
  // homeworlds are still set up.
  if (!system || !planet) return;
  // This is needed even for the home system, since Find_Homeworlds marks nothing when only one
  // homeworld is wanted.
  System_List->Set_Explored(home.System, player);
  if (Game_Options->Map_Knowledge == 2) system->Mark_All_Sectors_Observed(player);
  planet->Get_Inherent_Abilities().Remove_Abilities_Of_Type(Ability_Planet_Only_1);
  planet->Get_Inherent_Abilities().Remove_Abilities_Of_Type(Ability_Planet_Only_2);
  // Each of the three resources gets its own call, so normal values are drawn separately and
  // usually differ on one planet.
  for (int resource = 1; resource <= 3; ++resource)
    planet->Set_Resource_Value(resource, Homeworld_Resource_Value());
  // A planet that already has a colony, such as a home colonised earlier, is emptied first so that
  // the new colony starts from nothing.
  if (planet->Is_Colonized()) planet->Remove_Colony();
  {
    // The cast is to a reference, so an object that is not a TPlanet raises std::bad_cast instead
    // of giving null.
    TPlanet_Owner colony(dynamic_cast<TPlanet&>(*planet));
    // The colony belongs to the player, is peopled by the empire's race and starts at the planet's
    // maximum population.
    colony.Set_Owner(static_cast<std::uint16_t>(player), race.Id, planet->Get_Maximum_Population(),
                     Main_Strings->Get_Text(Sec::CreationPlayerSetup, 2), true);
    planet->Set_Colony(colony);
  }
  Give_Starting_Facilities(*planet, empire, &race);
  for (int round = 0; round < 5; ++round) {
    planet->Refill_Supplies(0, 1);
    planet->Refill_Ordnance(0, 1);
  }
  planet->Recalculate_Values();
  system->Update_Contents(false);
}

// The starting designs its stock empire folder ships, where it ships any.
void Add_Stock_Designs(const TEmpire& empire) {
  // The path depends on the empire's folder. When no path comes back or the file does not exist,
  // the designs are left as they are.
  const std::string file = Get_Stock_Designs_File(empire.Empire_Folder);
  if (!file.empty() && File_Exists(file))
    Add_Empire_File_Designs(file, static_cast<std::uint16_t>(empire.Id), false);
}

}  // namespace

// The size choice picks one of three pairs of settings. The high value is used as it stands, while
// the normal one takes a new draw on each call: a setting of 100 gives 96..105.
std::int32_t Homeworld_Resource_Value() {
  const bool rich = Game_Options->Finite_Resources;
  switch (Game_Options->Homeworld_Size_Choice) {
    case 1:
      return rich ? Game_Settings->Homeworld_Resource_1_High
                  : Game_Settings->Homeworld_Resource_1 + Random_Integer(1, 10) - 5;
    case 2:
      return rich ? Game_Settings->Homeworld_Resource_2_High
                  : Game_Settings->Homeworld_Resource_2 + Random_Integer(1, 10) - 5;
    case 3:
      return rich ? Game_Settings->Homeworld_Resource_3_High
                  : Game_Settings->Homeworld_Resource_3 + Random_Integer(1, 10) - 5;
    // A size choice outside 1..3 gives resource value 0.
    default:
      return 0;
  }
}

void Give_Starting_Facilities(TSpace_Object& planet, TEmpire& empire, TRace* race) {
  // Without the data list or a cargo on the planet nothing is placed.
  if (!Homeworld_Starting_Facilities || !planet.Get_Cargo()) return;
  TLongintList facilities;
  // Which list applies depends on the empire's research, so every technology grant of set-up steps
  // 2 to 6 must be done before this runs in step 9.
  Homeworld_Starting_Facilities->Get_Facilities(empire.Get_Research().Has_All_Techs(race)
                                                    ? Homeworld_Start_All_Technology
                                                    : Homeworld_Start_Ordinary,
                                                facilities);
  const auto player = static_cast<std::uint16_t>(empire.Id);
  // It is enough that either the empire or its race has the ability.
  const bool skip_114 =
      empire.Get_Abilities().Has_Ability_Of_Type(player, Ability_Skips_Facility) ||
      (race && race->Get_Abilities().Has_Ability_Of_Type(player, Ability_Skips_Facility));
  const double limit = Homeworld_Starting_Facilities->Fill_Percent / 100.0;
  for (std::int32_t n = 1; n <= facilities.Count(); ++n) {
    const std::int32_t id = facilities.Get_Item(n);
    const TFacility* facility = Get_Facility(id);
    if (!facility) continue;
    // Only a facility whose single ability is of this type is left out. One that offers anything
    // besides it is still placed.
    if (skip_114 && facility->f_abilities.Count() == 1 &&
        facility->f_abilities.Get_Ability(1).Type == Ability_Skips_Facility)
      continue;
    // The level comes from the empire's own research, and the space needed is worked out for that
    // level.
    const std::int32_t level = empire.Get_Research().Get_Facility_Level(id);
    const std::int32_t space = facility->Evaluate_Level_Formula(player, level);
    // A facility that does not fit is passed over without ending the loop, so a smaller one later
    // in the list may still be placed.
    if (space > planet.Get_Cargo_Free_By_Kind(Facility_Cargo)) continue;
    // The share is tested before the facility is added, so the last one may carry the total past
    // it. With capacity 1000 and 50 percent, a used 500 still admits a facility of 100, and at 600
    // the next is refused.
    if (planet.Get_Cargo_Used_By_Kind(Facility_Cargo) <=
        limit * planet.Get_Cargo_Capacity_By_Kind(Facility_Cargo))
      planet.Get_Cargo()->Add_Facility(player, id, level, 0, true);
  }
}

// The steps build on each other and must run in rising order: step 1 stores the home that 8 and 9
// read, 2 to 6 settle the technology that decides the facilities of 9, and 10 counts the
// production of the colonies founded in 9.
bool TPlayer_Setup::Execute_Setup_Step(int player, std::int32_t home_system,
                                       std::int32_t home_location, int step) {
  // The private steps take the player number from this field, so it is set before any of them
  // runs.
  m_player = player;
  TEmpire* empire = Empire_List ? Empire_List->Get_Empire(player) : nullptr;
  // A player slot without an empire counts as done, not as a failure.
  if (!empire) return true;
  TRace* race = empire->Get_Race();
  TEmpire_Research& research = empire->Get_Research();
  switch (step) {
    case 1:
      m_Set_Home(*empire, home_system, home_location);
      break;
    case 2:
      // A physical type whose technology area is 0 gets no level here; otherwise the race starts
      // with level 1 in that area.
      if (race && Planet_Physical_Types)
        if (const int area = Planet_Physical_Types->Get_Tech_Area(race->Physical_Type))
          research.Set_Tech_Level(area, 1, race);
      break;
    case 3:
    case 4:
    case 5:
      // Steps 3, 4 and 5 pass 1, 2 and 3, spreading the starting levels over three frames.
      research.Apply_Starting_Levels(step - 2, race);
      break;
    case 6:
      if (Game_Options && Game_Options->Gives_All_Techs()) research.Grant_All_Techs(race);
      break;
    case 7:
      m_Reveal_Quadrant(*empire, race);
      break;
    case 8:
      m_Make_First_Contacts(*empire);
      break;
    case 9:
      m_Set_Up_Homeworlds(*empire, race);
      break;
    case 10:
      m_Fill_Stores_And_Lists(*empire);
      break;
    default:
      break;
  }
  return true;
}

void TPlayer_Setup::m_Set_Home(TEmpire& empire, std::int32_t home_system,
                               std::int32_t home_location) const {
  empire.Set_Home_System_Id(home_system);
  empire.Set_Home_Location(home_location);
  // Human players keep their minister settings; a computer-controlled empire gets every minister
  // switched on.
  if (!empire.Is_Computer_Controlled()) return;
  TMinisters& ministers = empire.Get_Ministers();
  std::fill(ministers.Minister_Active.begin(), ministers.Minister_Active.end(), true);
}

void TPlayer_Setup::m_Reveal_Quadrant(TEmpire& /*empire*/, TRace* race) const {
  const auto player = static_cast<std::uint16_t>(m_player);
  // Either the game option or the race's ability is enough. With neither, the player's knowledge
  // of the map is left alone.
  if (!(Game_Options && Game_Options->Quadrant_Explored_At_Start) &&
      !(race && race->Get_Abilities().Has_Ability_Of_Type(player, Ability_Knows_Quadrant)))
    return;
  System_List->Set_Explored(0, m_player);
  System_List->Mark_All_Systems_Observed(m_player);
}

// Looks only at the home system set in step 1. An owner with several detecting objects there is
// passed to Make_Contact once for each of them.
void TPlayer_Setup::m_Make_First_Contacts(TEmpire& empire) const {
  const TSystem* system = System_List->Get_System(empire.Home_System_Id);
  for (std::int32_t n = 1; system && n <= system->Get_Object_Count(); ++n) {
    const TSpace_Object* object = system->Get_Object(n);
    if (!object || !object->Can_Detect()) continue;
    // Objects without an owner, the player's own objects and owners whose empire does not exist
    // bring no contact.
    const int owner = object->Get_Owner_Empire();
    if (owner > 0 && owner != m_player && Empire_List->Get_Empire(owner))
      empire.Get_Political_Status().Make_Contact(1, owner, false);
  }
}

void TPlayer_Setup::m_Set_Up_Homeworlds(TEmpire& empire, TRace* race) const {
  if (!race || !Game_Options || !Game_Settings) return;
  // The whole list is built once, before the first colony is founded, so new colonies cannot
  // change which places are chosen.
  for (const THome& home : Find_Homeworlds(m_player, empire, *race))
    Colonise_Homeworld(m_player, empire, *race, home);
}

void TPlayer_Setup::m_Fill_Stores_And_Lists(TEmpire& empire) const {
  // The game's starting stores and one turn's production of the colonies.
  const double base = Game_Options ? Game_Options->Get_Starting_Resources() : 0;
  // The homeworlds of step 9 are already colonies here, so their output is included. Without a
  // system list production counts as zero.
  const TFive_Reals production =
      System_List ? System_List->Get_Empire_Colony_Totals(empire.Id, false).Production
                  : TFive_Reals{};
  // Stores are numbered from 1 but production from 0. Fractions are cut off, so 2000 plus 150.7
  // stores 2150, and the clamp keeps the sum within a 32-bit integer, where the cast would
  // otherwise be undefined.
  for (int store = 1; store <= Store_Count; ++store)
    empire.Stored_Amounts[store] =
        static_cast<std::int32_t>(std::clamp(std::trunc(base + production[store - 1]), -2e9, 2e9));
  // The last store starts empty whatever the loop put there.
  empire.Stored_Amounts[Store_Count] = 0;
  // Strategies the empire already has are kept; the file is read only when there are none.
  if (empire.Get_Stratagems().Get_Count() == 0)
    empire.Get_Stratagems().Load_From_File(
        empire.Get_Empire_Data().Get_AI_Strategies_File(File_Name_Full));
  empire.Get_Design_Types().Load_From_File();
  Add_Stock_Designs(empire);
  empire.Get_Colony_Types().Load_From_Data_File();
  empire.Fill_Default_Repair_Priorities();
}
