// What the registry finds in the cargo of the objects: a player's cargo of a
// kind summed over its objects, by vehicle type and system, and whether a
// unit of a design is carried anywhere.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "empire/CargoItemList.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_Ship.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_VehicleUnitTypes.h"
#include "tests/rules/Rules_Test_Support.h"

namespace {

// Vehicle types 8 and 9 are the unit types "Fighter" and "Trooper".
constexpr int Fighter_Type = 8, Trooper_Type = 9;

// Empires 2 and 3. Empire 2's first ship in system 1 carries two fighters
// and a trooper, its second in system 2 a fighter and 40 supplies; empire
// 3's ship in system 1 carries three fighters. A fighter takes 10, a
// trooper 25.
class Registry_Cargo : public TAbility_Test {
 protected:
  void SetUp() override {
    TAbility_Test::SetUp();
    Create_Empires({2, 3});
    Game_Settings = std::make_unique<TGame_Settings>();
    Vehicle_Design_List = std::make_unique<TVehicle_Design_List>();
    Vehicle_Unit_Types = std::make_unique<TVehicle_Unit_Types>();
    Vehicle_Unit_Types->Add_Type("Fighter");
    Vehicle_Unit_Types->Add_Type("Trooper");
    System_List = std::make_unique<TSystem_List>();
    System_List->Set_Count(2);
    Space_Object_List = std::make_unique<TSpace_Object_List>();
    Fighter = Add_Design(10);
    Trooper = Add_Design(25);
    Hull = Add_Design(300);
    TCargo_Item_List& first = Add_Ship(2, 1);
    first.Add_Unit(2, Fighter_Type, Fighter, false, false);
    first.Add_Unit(2, Fighter_Type, Fighter, false, false);
    first.Add_Unit(2, Trooper_Type, Trooper, false, false);
    TCargo_Item_List& second = Add_Ship(2, 2);
    second.Add_Unit(2, Fighter_Type, Fighter, false, false);
    second.Set_Supplies(false, 40);
    TCargo_Item_List& other = Add_Ship(3, 1);
    for (int n = 0; n < 3; ++n) other.Add_Unit(3, Fighter_Type, Fighter, false, false);
  }
  void TearDown() override {
    Space_Object_List.reset();
    System_List.reset();
    Vehicle_Unit_Types.reset();
    Vehicle_Design_List.reset();
    Game_Settings.reset();
    TAbility_Test::TearDown();
  }

  static std::int32_t Add_Design(std::int32_t tonnage) {
    auto design = std::make_unique<TVehicle_Design>();
    design->Empire_Id = 2;
    const std::int32_t id = Vehicle_Design_List->Add_Design(std::move(design));
    Vehicle_Design_List->Get_Design_By_Id(id)->Total_Tonnage_Space = tonnage;
    return id;
  }
  // A ship of the hull design; answers the cargo of the registry's copy.
  TCargo_Item_List& Add_Ship(std::uint16_t owner, std::int32_t system) {
    TShip ship;
    ship.System = system;
    ship.Owner = owner;
    ship.Design_Id = Hull;
    const std::int32_t id = Space_Object_List->Add_Object(ship, true);
    return *Space_Object_List->Get_Object_By_ID(id)->Get_Cargo();
  }

  std::int32_t Fighter = 0, Trooper = 0, Hull = 0;
};

TEST_F(Registry_Cargo, APlayersCargoIsSummedByKindVehicleTypeAndSystem) {
  const struct {
    std::uint16_t player;
    std::uint8_t kind;
    const char* type_name;
    std::int32_t system;
    double space;
  } cases[] = {
      {2, Cargo_Kind::Unit, "", 0, 55},         // every unit of every ship
      {2, Cargo_Kind::Unit, "fighter", 0, 30},  // letter case ignored
      {2, Cargo_Kind::Unit, "TROOPER", 1, 25},  // in system 1 only
      {2, Cargo_Kind::Unit, "Fighter", 2, 10},  // in system 2 only
      {2, Cargo_Kind::Unit, "Cruiser", 0, 0},   // no type of that name
      {2, Cargo_Kind::Supplies, "", 0, 40},     // another kind
      {2, Cargo_Kind::Supplies, "Fighter", 0, 0},
      {3, Cargo_Kind::Unit, "", 0, 30},  // only the player's objects
      {1, Cargo_Kind::Unit, "", 0, 0},   // a player without objects
  };
  for (const auto& c : cases)
    EXPECT_EQ(
        Space_Object_List->Count_Player_Cargo(c.player, c.kind, c.player, c.type_name, c.system),
        c.space)
        << c.player << " " << int(c.kind) << " " << c.type_name << " " << c.system;
}

TEST_F(Registry_Cargo, AUnitOfADesignIsFoundInAnyonesCargo) {
  EXPECT_TRUE(Space_Object_List->Any_Cargo_Has(Fighter));
  EXPECT_TRUE(Space_Object_List->Any_Cargo_Has(Trooper));
  EXPECT_FALSE(Space_Object_List->Any_Cargo_Has(Hull)) << "only ships are built to it";
  EXPECT_FALSE(Space_Object_List->Any_Cargo_Has(999));
  // Empire 3's fighters alone keep the design carried.
  for (int n = 1; n <= 2; ++n) Space_Object_List->Get_Object_By_Index(n)->Get_Cargo()->Clear();
  EXPECT_TRUE(Space_Object_List->Any_Cargo_Has(Fighter));
  EXPECT_FALSE(Space_Object_List->Any_Cargo_Has(Trooper));
}

}  // namespace
