#pragma once

// Two unit types for small test games, "Drone" and "Buoy" (vehicle types 8
// and 9 after the six ship types), each with a vehicle size and a design of
// empire 1 over one hull component; the components, sizes, unit types and
// designs made anew. Drones dock (capability 2); both launch up to the limit
// at once.

#include <functional>
#include <memory>
#include <vector>

#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "gamedata/Datafile_VehicleUnitTypes.h"
#include "rules/Datafile_Formula_List.h"

// The designs' ids, Drone's first; each design gets what the extras add
// before it is stored.
inline std::vector<std::int32_t> Add_Drone_And_Buoy_Types(
    int launch_limit, const std::function<void(TVehicle_Design&)>& design_extras = {}) {
  Free_Components();
  Free_Vehicle_Sizes();
  Vehicle_Unit_Types = std::make_unique<TVehicle_Unit_Types>();
  Vehicle_Design_List = std::make_unique<TVehicle_Design_List>();
  auto component = std::make_unique<TShip_Component>();
  component->Type_Name = "Hull";
  component->Tonnage_Space_Taken_Formula = Formula_List->Add_Unnamed("10");
  component->Tonnage_Structure_Formula = Formula_List->Add_Unnamed("40");
  Components.push_back(std::move(component));
  Component_Count = 1;
  std::vector<std::int32_t> designs;
  for (const char* name : {"Drone", "Buoy"}) {
    Vehicle_Unit_Types->Add_Type(name);
    auto size = std::make_unique<TVehicle_Size>();
    size->Name = name;
    size->Vehicle_Type = Vehicle_Unit_Types->Count() + 7;
    size->Capacity_Formula = Formula_List->Add_Unnamed("10");
    Vehicle_Sizes.push_back(std::move(size));
    auto design = std::make_unique<TVehicle_Design>();
    design->Empire_Id = 1;
    design->Name = name;
    design->Vehicle_Size_Id = Vehicle_Unit_Types->Count();
    if (design_extras) design_extras(*design);
    TVehicle_Comp_Rec record;
    record.Setup(1, 0, design.get(), 1, 0, 0);
    design->Get_Components().Add_Component_Copy(record);
    designs.push_back(Vehicle_Design_List->Add_Design(std::move(design)));
  }
  Vehicle_Size_Count = 2;
  Vehicle_Unit_Types->Set_Capability("Drone", 2);
  Vehicle_Unit_Types->Set_Launch_Limit("Drone", launch_limit);
  Vehicle_Unit_Types->Set_Launch_Limit("Buoy", launch_limit);
  return designs;
}
