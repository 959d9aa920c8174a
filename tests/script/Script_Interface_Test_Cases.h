#pragma once

// What the group tests of the interface functions share: the homeworld of
// an empire in the test game, a design and a ship of empire 1 made for a
// test, and a table of calls with the results they must give.

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <vector>

#include "empire/PlanetOwner.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "empire/VehicleDesign_Component.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "galaxy/SpaceObject_Ship.h"
#include "script/Script_Interface_Test_Game.h"

namespace Interface_Test {

// The empire's homeworld; nullptr when it has none.
inline TSpace_Object* Find_Homeworld(std::uint16_t empire) {
  for (int n = 1; n <= Space_Object_List->Get_Count(); ++n) {
    TSpace_Object* object = Space_Object_List->Get_Object_By_Index(n);
    const TPlanet_Owner* colony = object->Get_Planet_Owner();
    if (colony && colony->Owner == empire && colony->Homeworld) return object;
  }
  return nullptr;
}

// A design of empire 1 of two shipped components, of AI design type
// "Attack"; answers its id.
inline std::int32_t Add_Test_Design() {
  auto design = std::make_unique<TVehicle_Design>();
  design->Empire_Id = 1;
  design->Name = "Pathfinder";
  design->General_Type = "Warship";
  design->AI_Design_Type = "Attack";
  design->Vehicle_Size_Id = 1;
  design->Vehicle_Size_Level = 1;
  for (std::int32_t component : {1, 2}) {
    TVehicle_Comp_Rec record;
    record.Setup(component, 1, design.get(), 1, 0, 0, TComp_Placement{1, 7, 0, 0, 0});
    design->Get_Components().Add_Component_Copy(record);
  }
  return Vehicle_Design_List->Add_Design(std::move(design));
}

// A repaired ship of empire 1 of the design at the object's place; answers
// its id.
inline std::int32_t Add_Test_Ship(const TSpace_Object& at, std::int32_t design_id) {
  TShip ship;
  ship.System = at.System;
  ship.Sector = at.Sector;
  ship.Initialise_New_Ship(1, design_id, true, 0, true, true);
  ship.Repair_All_Components();
  return Space_Object_List->Add_Object(ship);
}

struct TCall_Case {
  std::uint16_t Number;
  std::vector<TScript_Constant> Arguments;
  TScript_Constant Expected;
};

// Every call names a function and gives the expected type and value.
inline void Expect_Results(std::span<const TCall_Case> cases) {
  for (const TCall_Case& c : cases) {
    std::vector<TScript_Constant> arguments = c.Arguments;
    bool known = false;
    const TScript_Constant result = Call(c.Number, arguments, &known);
    EXPECT_TRUE(known) << c.Number;
    EXPECT_EQ(result.Get_Type(), c.Expected.Get_Type()) << c.Number;
    EXPECT_EQ(result.Get_Text(0), c.Expected.Get_Text(0)) << c.Number;
  }
}

}  // namespace Interface_Test
