// The weapon rating a script reads of an object (407): what the object
// fires in space, so that a planet that launches armed fighters has its
// defences up and one holding only troops has them down, and a damaged
// weapon no longer counts.

#include <string>
#include <vector>

#include "core/Struct.h"
#include "empire/CargoItemList.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "empire/VehicleDesign_Component.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_Ship.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "tests/script/Script_Interface_Results.h"
#include "tests/script/Script_Interface_Test_Game.h"

namespace {

using namespace Interface_Test;

// The first shipped size of the vehicle type; 0 when none.
std::int32_t Size_Of_Type(int vehicle_type) {
  for (std::int32_t n = 1; n <= Vehicle_Size_Count; ++n)
    if (const TVehicle_Size* size = Get_Vehicle_Size(n); size && size->Vehicle_Type == vehicle_type)
      return n;
  return 0;
}

// The first shipped weapon that fits the vehicle type; 0 when none.
std::int32_t Weapon_For_Type(int vehicle_type) {
  for (std::int32_t n = 1; n <= Component_Count; ++n)
    if (const TShip_Component* c = Get_Component(n);
        c && c->Is_Weapon() && c->Allows_Vehicle_Type(std::uint8_t(vehicle_type)))
      return n;
  return 0;
}

class Script_Interface_Weapon_Rating : public TScript_Interface_Game {
 protected:
  // A design of empire 1 for the vehicle type holding that many of its
  // first weapon (none for 0).
  static std::int32_t Armed_Design(int vehicle_type, int weapons) {
    auto design = std::make_unique<TVehicle_Design>();
    design->Empire_Id = 1;
    design->Name = "Armed " + std::to_string(vehicle_type) + "/" + std::to_string(weapons);
    design->Vehicle_Size_Id = std::uint16_t(Size_Of_Type(vehicle_type));
    design->Vehicle_Size_Level = 1;
    for (int n = 1; n <= weapons; ++n) {
      TVehicle_Comp_Rec record;
      record.Setup(Weapon_For_Type(vehicle_type), 1, design.get(), 1, 0, 0,
                   TComp_Placement{1, 7, 0, 0, 0});
      design->Get_Components().Add_Component_Copy(record);
    }
    return Vehicle_Design_List->Add_Design(std::move(design));
  }
  static std::int32_t Rating(std::int32_t object) { return Call(407, {Long(object)}).Get_Long(); }
  // The highest damage the design's first weapon does in space.
  static std::int32_t Peak_Of_Weapon(std::int32_t design) {
    return Vehicle_Design_List->Get_Design_By_Id(design)->Get_Component(1)->Get_Peak_Damage(1);
  }
};

TEST_F(Script_Interface_Weapon_Rating, APlanetCountsTheArmedUnitsItLaunches) {
  const int fighter = Vehicle_Type_By_Name("Fighter"), troop = Vehicle_Type_By_Name("Troop");
  ASSERT_GT(Size_Of_Type(fighter), 0);
  ASSERT_GT(Size_Of_Type(troop), 0);
  ASSERT_GT(Weapon_For_Type(fighter), 0);
  ASSERT_GT(Weapon_For_Type(troop), 0);
  const std::int32_t fighter_design = Armed_Design(fighter, 1);
  const std::int32_t troop_design = Armed_Design(troop, 1);
  const std::int32_t peak = Peak_Of_Weapon(fighter_design);
  ASSERT_GT(peak, 0);
  struct TCase {
    const char* name;
    int fighters, troops;
    std::int32_t rating;
  };
  const TCase cases[] = {
      {"bare", 0, 0, 0},
      {"troops only", 0, 3, 0},
      {"one armed fighter", 1, 0, peak},
      {"two fighters and a troop", 2, 1, 2 * peak},
  };
  const std::int32_t home = Home_Planet_Id(1);
  TCargo_Item_List& cargo = *Space_Object_List->Get_Object_By_ID(home)->Get_Cargo();
  for (const TCase& c : cases) {
    for (std::int32_t n = cargo.Count(); n >= 1; --n)
      if (cargo.Get_Item(n)->Get_Kind() == Cargo_Kind::Unit) cargo.Delete_Item(n);
    for (int n = 0; n < c.fighters; ++n) cargo.Add_Unit(1, fighter, fighter_design, true, false);
    for (int n = 0; n < c.troops; ++n) cargo.Add_Unit(1, troop, troop_design, true, false);
    EXPECT_EQ(Rating(home), c.rating) << c.name;
  }
}

TEST_F(Script_Interface_Weapon_Rating, AShipCountsItsIntactWeapons) {
  const std::int32_t design = Armed_Design(1, 2);
  const std::int32_t peak = Peak_Of_Weapon(design);
  ASSERT_GT(peak, 0);
  TShip ship;
  const TSpace_Object& home = *Space_Object_List->Get_Object_By_ID(Home_Planet_Id(1));
  ship.System = home.System;
  ship.Sector = home.Sector;
  ship.Initialise_New_Ship(1, design, true, 0, true, true);
  ship.Repair_All_Components();
  auto& added = static_cast<TShip&>(
      *Space_Object_List->Get_Object_By_ID(Space_Object_List->Add_Object(ship)));
  EXPECT_EQ(Rating(added.Id), 2 * peak);
  added.Set_Component_Damage(2, 1);
  EXPECT_EQ(Rating(added.Id), peak) << "a damaged weapon fires no more";
}

}  // namespace
