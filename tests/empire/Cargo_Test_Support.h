/*
 * Builds a small game world in global lists before each cargo test and takes it down afterwards.
 * SetUp starts from the base fixture, fills the data tables, adds races and the design, and
 * finally colonizes a planet, whose cargo list tests reach through a pointer. The tests then edit
 * these shared objects directly, which is possible because each test gets new ones. Two helpers
 * turn a cargo list into bytes and back.
 */
#pragma once

// What the cargo tests stand on: empires 1 to 3, one damage type (every
// share 100, a population factor of 2), facility 1 "Forge" and facility 2
// "Dome" (each 20 space and 80 structure), race 1 and race 2 (whose groups
// are spared when population is killed), and a unit design "Scout" of
// empire 2 on a unit hull, with supplies and ordnance stores of 100 and 50
// and one component of 10 space and 40 structure.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Game_File_Version.h"
#include "core/Global.h"
#include "core/Value_Streams.h"
#include "empire/CargoItemList.h"
#include "empire/PlanetOwner.h"
#include "empire/Race.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceObject_Planet.h"
#include "gamedata/Datafile_DamageTypes.h"
#include "gamedata/Datafile_Facility.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "gamedata/Datafile_Societies.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "gamedata/Datafile_VehicleUnitTypes.h"
#include "rules/Rules_Test_Support.h"

class TCargo_Test : public TAbility_Test {
 protected:
  static constexpr std::uint16_t Spared_Race = 2;
  static constexpr std::int32_t Unit_Vehicle_Type = 8;

  void SetUp() override {
    TAbility_Test::SetUp();
    Saved_Version = Loaded_File_Version;
    // The version is a global that outlives the test, so the old value is kept and TearDown puts
    // it back.
    Loaded_File_Version = Game_File_Version;
    Create_Empires({1, 2, 3});
    System_List = std::make_unique<TSystem_List>();
    Free_Damage_Types();
    Damage_Types.push_back(std::make_unique<TDamage_Type>());
    Damage_Type_Count = 1;
    Type().Planet_Value = 2;
    Free_Facilities();
    Add_Facility("Forge", "Industry");
    Add_Facility("Dome", "Habitat");
    Add_Races();
    Add_Scout_Design();
    Planet.Id = 1;
    Planet.System = 1;
    Colony = &Planet.Colonize(2);
  }
  void TearDown() override {
    // The colony goes first, while the tables and lists that its cargo refers to by number still
    // exist. Colony must not be used after this.
    Planet.Remove_Colony();
    Vehicle_Design_List.reset();
    Free_Components();
    Free_Vehicle_Sizes();
    Vehicle_Unit_Types.reset();
    Race_List.reset();
    Free_Society_Types();
    Free_Facilities();
    Free_Damage_Types();
    System_List.reset();
    Loaded_File_Version = Saved_Version;
    TAbility_Test::TearDown();
  }

  // The type pushed in SetUp is entry 1, which relies on Free_Damage_Types leaving entry 0 in
  // place.
  static TDamage_Type& Type() { return *Damage_Types[1]; }

  static void Add_Facility(const std::string& name, const std::string& group) {
    auto facility = std::make_unique<TFacility>();
    facility->f_name = name;
    facility->f_group_str = group;
    facility->f_tonnage_space_taken_formula_id = Formula("20");
    facility->f_tonnage_structure_formula_id = Formula("80");
    Facilities.push_back(std::move(facility));
    // Entry 0 is a placeholder and numbering starts at 1, so the count is one less than the size:
    // the Forge is 1, the Dome 2.
    Facility_Count = static_cast<std::int32_t>(Facilities.size()) - 1;
  }

  static void Add_Races() {
    Society_Types.push_back(std::make_unique<TSociety_Type>());
    Society_Types.push_back(std::make_unique<TSociety_Type>());
    // Only the second society gets ability 117. Race 2 belongs to it, which is what makes
    // Spared_Race the spared one.
    Society_Types.back()->Abilities.Add_Ability(Ability(117, 1, "1"));
    Society_Type_Count = 2;
    Race_List = std::make_unique<TRace_List>();
    // Races are numbered in the order they are added, so race and society numbers agree; another
    // order would break Spared_Race.
    for (std::uint16_t society : {1, 2}) {
      TRace race;
      race.Name = society == 1 ? "Velari" : "Osk";
      race.Set_Society_Type(society);
      Race_List->Add_Race_Copy(race);
    }
  }

  // Frees what it replaces, so a test may call it again for an unaltered design. Scout is then set
  // anew, and unit types lose any capabilities given to them.
  void Add_Scout_Design() {
    Free_Components();
    Free_Vehicle_Sizes();
    Vehicle_Unit_Types = std::make_unique<TVehicle_Unit_Types>();
    Vehicle_Unit_Types->Add_Type("Scout");
    auto component = std::make_unique<TShip_Component>();
    component->Type_Name = "Hull";
    component->Tonnage_Space_Taken_Formula = Formula("10");
    component->Tonnage_Structure_Formula = Formula("40");
    Components.push_back(std::move(component));
    Component_Count = 1;
    auto size = std::make_unique<TVehicle_Size>();
    size->Name = "Skiff";
    size->Vehicle_Type = Unit_Vehicle_Type;
    size->Capacity_Formula = Formula("10");
    Vehicle_Sizes.push_back(std::move(size));
    Vehicle_Size_Count = 1;
    Vehicle_Design_List = std::make_unique<TVehicle_Design_List>();
    auto design = std::make_unique<TVehicle_Design>();
    design->Empire_Id = 2;
    design->Name = "Scout";
    design->Vehicle_Size_Id = 1;
    design->Get_Inherent_Abilities().Add_Ability(Ability(174, 1, "100"));
    design->Get_Inherent_Abilities().Add_Ability(Ability(81, 1, "50"));
    TVehicle_Comp_Rec record;
    // The record takes a plain pointer to the design, so this must happen before ownership moves
    // to the list below, after which the local pointer is empty.
    record.Setup(1, 0, design.get(), 2, 0, 0);
    design->Get_Components().Add_Component_Copy(record);
    Scout = Vehicle_Design_List->Add_Design(std::move(design));
  }

  // The bytes the list's record takes.
  static std::vector<std::uint8_t> Saved(const TCargo_Item_List& list) {
    TMemoryStream stream;
    {
      // The writer must be finished before the stream's memory is copied out, hence the scope.
      TWriter writer(stream, 4096);
      list.Save(writer);
    }
    return {stream.Memory(), stream.Memory() + stream.Get_Size()};
  }
  static void Load(TCargo_Item_List& list, const std::vector<std::uint8_t>& bytes) {
    TMemoryStream stream;
    stream.Write(bytes.data(), bytes.size());
    // Writing leaves the position at the end, so it is reset for the reader.
    stream.Set_Position(0);
    TReader reader(stream, 64);
    list.Load(reader);
  }

  std::string Saved_Version;
  TPlanet Planet;
  TPlanet_Owner* Colony = nullptr;
  std::int32_t Scout = 0;
};
