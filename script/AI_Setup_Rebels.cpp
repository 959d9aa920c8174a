// A new computer empire founded around a planet: a rebelling colony, or a
// script's request. The empire takes the planet as its only colony and
// home, with stores worth four turns of its production.
#include <algorithm>
#include <cmath>

#include "empire/CargoItem.h"
#include "empire/EmpireList.h"
#include "empire/PlanetOwner.h"
#include "empire/Race.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_Planet.h"
#include "gamedata/Datafile_PlanetPhysicalTypes.h"
#include "gamedata/Datafile_Record_Table.h"
#include "script/AI_Setup.h"
#include "turn/GameOptions.h"

namespace {

// The highest AI level among the computer empires; 2 when there is none.
std::uint8_t Highest_AI_Level() {
  std::uint8_t level = 0;
  for (int n = 1; n <= Empire_List->Count(); ++n)
    if (const TEmpire* empire = Empire_List->Get_Empire(n);
        empire && empire->Is_Computer_Controlled())
      level = std::max(level, empire->AI_Level);
  return level == 0 ? 2 : level;
}

// The rebels inherit their former masters' race and knowledge; a planet
// nobody held gives them the starting levels of every kind.
void Inherit(TEmpire& rebels, const TEmpire* former) {
  TRace* race = rebels.Get_Race();
  if (former && former->Get_Race() && race) race->Assign(*former->Get_Race(), race->Id);
  if (former) {
    rebels.Get_Research().Assign(former->Get_Research());
    return;
  }
  for (int kind = 1; kind <= 3; ++kind) rebels.Get_Research().Apply_Starting_Levels(kind, race);
  if (Game_Options && Game_Options->Gives_All_Techs()) rebels.Get_Research().Grant_All_Techs(race);
}

void Prepare(TEmpire& rebels, const TPlanet& planet) {
  rebels.Get_Design_Types().Clear();
  rebels.Get_Design_Types().Load_From_File();
  rebels.Get_Colony_Types().Clear();
  rebels.Get_Colony_Types().Load_From_Data_File();
  rebels.Fill_Default_Repair_Priorities();
  rebels.Get_Ministers().Activate_All();
  const TRace* race = rebels.Get_Race();
  if (race && Planet_Physical_Types)
    if (const int area = Planet_Physical_Types->Get_Tech_Area(race->Physical_Type); area > 0)
      rebels.Get_Research().Set_Tech_Level(area, 1, race);
  if (System_List) {
    const bool everything = Game_Options && Game_Options->Quadrant_Explored_At_Start;
    for (int n = 1; n <= System_List->Get_Count(); ++n)
      if (TSystem* system = System_List->Get_System(n);
          system && (everything || system->ID == planet.System))
        system->Set_Explored_By_Player(rebels.Id, true);
  }
  if (rebels.Get_Stratagems().Get_Count() == 0)
    rebels.Get_Stratagems().Load_From_File(rebels.Get_Ministers().Get_AI_Strategies_File());
}

// The planet changes hands, leaving its orders and construction queue
// behind, and its people become the rebels' colony, filling its free space.
void Take_Planet(TEmpire& rebels, TPlanet& planet) {
  planet.Change_Owner(rebels.Id);
  TPlanet_Owner& colony = planet.Is_Colonized() ? *planet.Get_Planet_Owner() : planet.Colonize(0);
  colony.Cargo.Remove_All_Population();
  const auto space = static_cast<std::int32_t>(
      std::max(0.0, planet.Get_Cargo_Capacity_By_Kind(Cargo_Kind::Population)));
  colony.Set_Owner(rebels.Id, rebels.Race_Id, space, Section_Text(Sec::AI_Setup, 1), true);
  if (System_List)
    if (TSystem* system = System_List->Get_System(planet.System)) {
      system->Update();
      system->Check_For_Empire_Contact();
    }
}

void Stock_Stores(TEmpire& rebels) {
  if (!System_List) return;
  const TColony_Totals_Rec totals = System_List->Get_Empire_Colony_Totals(rebels.Id, false);
  for (std::size_t i = 1; i <= 5; ++i)
    rebels.Stored_Amounts[i] =
        static_cast<std::int32_t>(std::clamp(std::trunc(totals.Production[i - 1] * 4), 0.0, 2e9));
}

}  // namespace

std::uint16_t Create_Rebel_Empire_At_Planet(std::int32_t planet_id, bool second_kind) {
  TPlanet* planet = Space_Object_List
                        ? dynamic_cast<TPlanet*>(Space_Object_List->Get_Object_By_ID(planet_id))
                        : nullptr;
  if (!planet || !Empire_List || Number_Of_Players >= Most_AI_Setup_Empires) return 0;
  const int number = ++Number_Of_Players;
  if (!Create_AI_Empire(number, Highest_AI_Level(), second_kind, false, true)) {
    if (Empire_List->Get_Empire(number)) Empire_List->Remove_Empire(number);
    --Number_Of_Players;
    return 0;
  }
  TEmpire& rebels = *Empire_List->Get_Empire(number);
  rebels.Set_Home_System_Id(planet->System);
  rebels.Set_Home_Location(planet->Sector);
  Inherit(rebels, Empire_List->Get_Empire(planet->Get_Owner_Empire()));
  Prepare(rebels, *planet);
  Take_Planet(rebels, *planet);
  Stock_Stores(rebels);
  rebels.Get_Politics().Reset();
  rebels.Get_Ministers().Load_Minister_List(rebels.Get_Ministers().Get_AI_Ministers_File());
  rebels.Get_Event_Log().Clear();
  return rebels.Id;
}

void Install_AI_Setup_Hooks() {
  Create_Empire_From_Planet = [](std::int32_t planet_id) {
    return Create_Rebel_Empire_At_Planet(planet_id, true);
  };
}
