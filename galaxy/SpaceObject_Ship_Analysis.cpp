// What a ship taken apart teaches its owner: the tech areas of the parts
// that are ahead of the owner's research.

#include <string>

#include "core/Lists_LongIntList.h"
#include "empire/Empire.h"
#include "empire/Empire_Research.h"
#include "empire/VehicleDesign.h"
#include "galaxy/SpaceObject_Ship.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "gamedata/Datafile_TechArea.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "rules/Datafile_Requirements.h"

namespace {

// The two lists run in parallel, with entry n of both forming one pair. An area already listed at
// another level is therefore not a duplicate and is added again.
bool Is_Listed(const TLongintList& areas, const TLongintList& levels, std::int32_t area,
               std::int32_t level) {
  for (std::int32_t n = 1; n <= areas.Count(); ++n)
    if (areas.Get_Item(n) == area && levels.Get_Item(n) == level) return true;
  return false;
}

// The tech areas the requirements name, each with the level.
void Add_Areas(const TRequirements& requirements, std::int32_t level, TLongintList& areas,
               TLongintList& levels) {
  std::string name;
  for (int n = 1; n <= requirements.Count(); ++n) {
    if (!requirements.Get_Required_Tech_Area(n, name)) continue;
    const std::int32_t area = Find_Tech_Area(name);
    // Names that match no known tech area are dropped, as are pairs already listed. Both lists
    // must grow together below, or the pairs fall out of step.
    if (area < 1 || Is_Listed(areas, levels, area, level)) continue;
    areas.Add(area);
    levels.Add(level);
  }
}

}  // namespace

void TShip::Get_Analysable_Technologies(TLongintList& areas, TLongintList& levels) {
  // Cleared before any early return, so a ship without design, size or owner yields empty lists
  // rather than the caller's old entries.
  areas.Clear();
  levels.Clear();
  TVehicle_Design* design = Get_Vehicle_Design();
  TVehicle_Size* size = design ? Get_Vehicle_Size() : nullptr;
  TEmpire* owner = Get_Owner_Empire_Object();
  if (!size || !owner) return;
  const TEmpire_Research& research = owner->Get_Research();
  const float share = Game_Settings ? Game_Settings->Ability_Share_Factor : 0.5f;
  for (std::int32_t n = 1; n <= Get_Damage_Count(); ++n) {
    const TVehicle_Comp_Rec* record = design->Get_Component(n);
    const TShip_Component* data = record ? record->Get_Definition() : nullptr;
    // A part teaches only if its damage is within the share of its structure and its level is
    // above the owner's. With structure 40 and share 0.5, damage 20 still counts and 21 does not.
    if (!data || Get_Component_Damage(n) > record->Structure * share ||
        research.Get_Component_Level(record->Component_Id) >= record->Level)
      continue;
    // The level recorded is the part's own, not one read from the requirement.
    Add_Areas(data->Requirements, record->Level, areas, levels);
  }
  // The hull is judged by level alone; damage plays no part.
  if (research.Get_Vehicle_Size_Level(design->Vehicle_Size_Id) < design->Vehicle_Size_Level)
    Add_Areas(size->Requirements, design->Vehicle_Size_Level, areas, levels);
}
