#pragma once

// A small galaxy for the end-of-turn steps: the shipped string table, a
// sector grid of radius 30 around the centre, two systems ("Halveth" and
// "Corvane"), the empires 1 and 2, one vehicle size and two components
// (1 "Armour", 2 "Engine", each of structure 10 and repair size 10), and
// ships built from test designs.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Global.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_Ship.h"
#include "gamedata/Datafile_DamageTypes.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "tests/rules/Rules_Test_Support.h"

namespace End_Turn_Test {

inline std::int32_t At(std::int32_t x, std::int32_t y) {
  return TGame_Settings::Make_Location(x, y);
}

class TEnd_Turn_Test : public TAbility_Test {
 protected:
  void SetUp() override {
    TAbility_Test::SetUp();
    Saved_Date = Current_Game_Date;
    Create_Empires({1, 2});
    Game_Settings = std::make_unique<TGame_Settings>();
    Game_Settings->Grid_Columns = 10;
    Game_Settings->Grid_Rows = 6;
    Game_Settings->Grid_Min_X = -5;
    Game_Settings->Grid_Max_X = 5;
    Game_Settings->Grid_Min_Y = -3;
    Game_Settings->Grid_Max_Y = 3;
    Game_Settings->Sector_Spacing = 10;
    Game_Settings->System_Radius = 30;
    Game_Settings->Build_System_Area();
    Vehicle_Design_List = std::make_unique<TVehicle_Design_List>();
    System_List = std::make_unique<TSystem_List>();
    System_List->Set_Count(2);
    System_List->Get_System(1)->Set_Name("Halveth");
    System_List->Get_System(2)->Set_Name("Corvane");
    Space_Object_List = std::make_unique<TSpace_Object_List>();
    auto size = std::make_unique<TVehicle_Size>();
    size->Index = 1;
    size->Vehicle_Type = 1;
    size->Divisor = 200;
    Vehicle_Sizes.push_back(std::move(size));
    Vehicle_Size_Count = 1;
    Add_Component("Armour");
    Add_Component("Engine");
  }
  void TearDown() override {
    Space_Object_List.reset();
    System_List.reset();
    Vehicle_Design_List.reset();
    Game_Settings.reset();
    Free_Components();
    Free_Vehicle_Sizes();
    Current_Game_Date = Saved_Date;
    TAbility_Test::TearDown();
  }

  static void Add_Component(const std::string& family) {
    auto component = std::make_unique<TShip_Component>();
    component->Type_Name = family;
    component->Tonnage_Structure_Formula = Formula("10");
    component->Tonnage_Space_Taken_Formula = Formula("10");
    Components.push_back(std::move(component));
    ++Component_Count;
  }
  // A design of the general type with the components (numbers 1 or 2, at
  // level 0 so that no research is asked) and its own abilities.
  static std::int32_t Add_Design(const std::string& general_type,
                                 const std::vector<std::int32_t>& components,
                                 const std::vector<TAbility_Record>& abilities = {},
                                 std::int32_t tonnage = 0) {
    auto design = std::make_unique<TVehicle_Design>();
    design->Empire_Id = 1;
    design->Name = general_type;
    design->General_Type = general_type;
    design->Vehicle_Size_Id = 1;
    design->Vehicle_Size_Level = 1;
    for (const TAbility_Record& ability : abilities)
      design->Get_Inherent_Abilities().Add_Ability(ability);
    for (const std::int32_t component : components) {
      TVehicle_Comp_Rec record;
      record.Setup(component, 0, design.get(), 1, 0, 0, TComp_Placement{2, 0, 0, 0, 0});
      design->Get_Components().Add_Component_Copy(record);
    }
    const std::int32_t id = Vehicle_Design_List->Add_Design(std::move(design));
    Vehicle_Design_List->Get_Design_By_Id(id)->Total_Tonnage_Space = tonnage;
    return id;
  }
  // A ship of the owner with every component intact, registered; answers
  // the registered ship.
  static TShip& Add_Ship(std::uint16_t owner, std::int32_t design, std::int32_t location,
                         std::int32_t system = 1) {
    TShip ship;
    ship.System = system;
    ship.Sector = location;
    ship.Initialise_New_Ship(owner, design, true, 0, false, false);
    ship.Repair_All_Components();
    const std::int32_t id = Space_Object_List->Add_Object(ship);
    return dynamic_cast<TShip&>(*Space_Object_List->Get_Object_By_ID(id));
  }
  static TEmpire& Empire(std::uint16_t id) { return *Empire_List->Get_Empire(id); }
  // One damage type that shields do not stop; the caller frees the damage
  // types.
  static void Add_Unshielded_Damage_Type() {
    auto type = std::make_unique<TDamage_Type>();
    type->Shield_Entries.push_back({0, 20, 100});
    Damage_Types.push_back(std::move(type));
    Damage_Type_Count = 1;
  }

  std::int32_t Saved_Date = 0;
};

}  // namespace End_Turn_Test
