// Ruins found on a newly founded colony: levels in random tech areas, or one
// tech area opened to the finder; either way the ruins are gone afterwards.

#include "core/Debug_Log.h"
#include "core/Global.h"
#include "core/Global_Random.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Research.h"
#include "empire/PlanetOwner_Support.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceObject_Planet.h"
#include "gamedata/Datafile_TechArea.h"
#include "rules/Abilities_Galaxy.h"
#include "rules/Abilities_Inherent.h"
#include "rules/Main_Strings_Sections.h"
#include "turn/ExecuteOrders_AfterLocal.h"

namespace {

// Rewards an empire for ruins on a planet it has just colonised and then removes them.
// Check_For_Ruins_On_Planet reads two abilities of the planet, writes the log message and gives
// either levels in random tech areas or one particular area. Both abilities are stripped
// afterwards, so a later colony on the same planet finds nothing.
constexpr int Movement_Debug_Switch = 12;
constexpr int Movement_Debug_Category = 13;
constexpr std::uint16_t Ability_Ruins_Levels = 52, Ability_Ruins_Area = 53;
constexpr int Message_Ruins = 230;
constexpr int Planet_Placeholder = 5;
constexpr int Most_Area_Picks = 1001;
// A pick found this late counts as none.
constexpr int Last_Useful_Pick = 999;

// A random tech area the empire may research and has not finished; 0 when
// the picks run out first.
int Pick_Open_Area(const TEmpire& empire) {
  const TEmpire_Research& research = empire.Get_Research();
  // Areas are drawn blindly and tested, so the number of picks is capped in case no area is open.
  // A fitting area found on pick 999 is returned, one found on pick 1000 gives 0. Without any tech
  // areas the loop is not entered.
  for (int pick = 1; pick <= Most_Area_Picks && Tech_Area_Count > 0; ++pick) {
    const int area = Random_Integer(1, Tech_Area_Count);
    if (research.Is_Area_Allowed(area, empire.Get_Race()) && !research.Is_Area_Complete(area))
      return pick <= Last_Useful_Pick ? area : 0;
  }
  return 0;
}

void Raise_Random_Areas(TEmpire& empire, std::int32_t times) {
  TEmpire_Research& research = empire.Get_Research();
  for (std::int32_t n = 0; n < times; ++n) {
    const int area = Pick_Open_Area(empire);
    // A round without an open area loses its level, but the remaining rounds still run. Each round
    // draws anew, so three levels may fall on one area or on three.
    if (area == 0) continue;
    TResearch_Results results;
    if (research.Complete_Level(area, empire.Get_Race(), false, true, true, results))
      research.Report_Research_Results(results);
  }
}

void Open_Area(TEmpire& empire, int area) {
  TResearch_Results results;
  empire.Get_Research().Open_Area_From_Ruins(area, empire.Get_Race(), results);
  empire.Get_Research().Report_Research_Results(results);
}

}  // namespace

void Check_For_Ruins_On_Planet(std::uint16_t owner, TPlanet& planet, std::int32_t system,
                               std::int32_t sector) {
  if (Debug_Flags[Movement_Debug_Switch])
    Write_Debug_Log_Line(Movement_Debug_Category, "Check_For_Ruins_On_Planet - Start");
  if (!System_List) return;
  TGalaxy_Abilities& galaxy = System_List->Get_Abilities();
  galaxy.Set_Source(owner, system, sector, Ability_Owner::Space_Object, &planet);
  const std::int32_t levels = galaxy.Get_Ability_52_Highest(owner, 0);
  const auto area = static_cast<std::uint16_t>(galaxy.Get_Ability_53_Highest(owner, 0));
  if (levels <= 0 && area == 0) return;
  TEmpire* empire = Empire_List ? Empire_List->Get_Empire(owner) : nullptr;
  // The discovery is logged before the research is changed, so it precedes the reports of the
  // results.
  Write_Planet_Log(owner, planet, Message_Ruins,
                   {{Sec::ExecuteOrders_AfterLocal, Planet_Placeholder, planet.Get_Name()}}, 49, 5);
  // Levels take precedence: with 2 levels and area 7 both present, two random levels are given and
  // area 7 is not opened.
  if (empire && levels > 0)
    Raise_Random_Areas(*empire, levels);
  else if (empire)
    Open_Area(*empire, area);
  // Both kinds are removed whichever was used, even when the empire was not found. The
  // recalculation has to follow the removal to take account of it.
  planet.Get_Inherent_Abilities().Remove_Abilities_Of_Type(Ability_Ruins_Levels);
  planet.Get_Inherent_Abilities().Remove_Abilities_Of_Type(Ability_Ruins_Area);
  planet.Recalculate_Values();
}
