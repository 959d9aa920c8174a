#include "turn/GameOptions.h"

#include <algorithm>

#include "core/GameStringUtilities.h"
#include "gamedata/Datafile_TechArea.h"

std::unique_ptr<TGame_Options> Game_Options;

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
  Quadrant_Type = 1;
  Quadrant_Size = 2;
  No_Warp_Points = false;
  Connected_Warp_Network = true;
  Warp_Points_Toward_Destination = false;
  Rich_Resources = false;
  No_Ability_Types_52_53 = false;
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
