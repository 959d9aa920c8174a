#include "turn/GameOptions.h"

#include <algorithm>

#include "core/GameStringUtilities.h"
#include "gamedata/Datafile_StellarObjTypes.h"
#include "gamedata/Datafile_TechArea.h"

std::unique_ptr<TGame_Options> Game_Options;

namespace {
// What the planet-size table holds where no planet type is listed.
constexpr std::uint8_t No_Listed_Size = 99;
}  // namespace

TGame_Options::TGame_Options() {
  Set_Defaults();
}

void TGame_Options::Set_Defaults() {
  Finite_Resources = false;
  Idle_When_No_Orders = false;
  Idle_When_Movement_Left = true;
  Allow_Surrender = true;
  Allow_Gifts = true;
  Tech_Areas_In_Packages = true;
  Calm_Diplomacy = false;
  Map_Knowledge = 1;
  Score_Visibility = 2;
  Homeworld_Size_Choice = 2;
  Strict_Homeworld_Size = false;
  Rich_Resources = false;
  Players_Share_Systems = false;
  Spread_Home_Systems = true;
  Quadrant_Explored_At_Start = false;
  Home_System_View = 1;
  Homeworlds_Per_Player = 1;
  Starting_Resources = 0;
  All_Techs_At_Start = false;
  Quadrant_Type = 1;
  Quadrant_Size = 2;
  No_Warp_Points = false;
  Connected_Warp_Network = true;
  Warp_Points_Toward_Destination = false;
  No_Ability_Types_52_53 = false;
  Computer_Bonus_Level = 1;
  Intelligence_Allowed = true;
  Unit_Limit = 2000;
  Ship_Limit_Per_Empire = 200;
  f_simultaneous = false;
  List_Tech_Area_Names(f_allowed_tech_areas);
}

bool TGame_Options::Is_Tech_Area_Allowed(int tech_area) const {
  const TTech_Area* area = Get_Tech_Area(tech_area);
  if (!area) return false;
  if (!area->Needs_Game_Option) return true;
  return std::any_of(
      f_allowed_tech_areas.begin(), f_allowed_tech_areas.end(),
      [area](const std::string& name) { return Compare_Text_No_Case(name, area->Name) == 0; });
}

std::uint8_t TGame_Options::Get_Homeworld_Size(int atmosphere, int physical_type) const {
  if (Homeworld_Size_Choice < 1 || Homeworld_Size_Choice > 3) return 0;
  const auto size = static_cast<std::uint8_t>(Homeworld_Size_Choice + 1);
  const std::uint8_t listed = Get_Planet_Size_Table_Entry(atmosphere, physical_type);
  return listed == No_Listed_Size ? size : std::max(size, listed);
}
