/*
 * Checks which abilities a colony or unit group draws from its cargo, and how the galaxy and
 * formulas see them. The fixture fills global tables with one society, facility and component and
 * two unit designs whose abilities add up to distinct sums, so a total shows which sources
 * counted. Tests put items into a cargo list and ask for the total of an ability type, either
 * directly, through the galaxy's abilities or by a parsed formula line. Because the tables are
 * global, they are filled before each test and freed after it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "empire/CargoItemList.h"
#include "empire/EmpireList.h"
#include "empire/PlanetOwner.h"
#include "empire/Race.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceObject_Planet.h"
#include "galaxy/SpaceObject_UnitGroup.h"
#include "gamedata/Datafile_Facility.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "gamedata/Datafile_Societies.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "gamedata/Datafile_VehicleUnitTypes.h"
#include "rules/Abilities_Const.h"
#include "rules/Abilities_Galaxy.h"
#include "rules/Datafile_Formula_Line.h"
#include "rules/Datafile_Formula_List.h"
#include "rules/Datafile_Main_Strings.h"
#include "tests/rules/Rules_Test_Support.h"

namespace {

constexpr std::uint16_t Gift = 18;  // the ability type every source gives
constexpr std::uint16_t Far = 7;    // given galaxy-wide by the facility

// A colony of empire 2 on planet 1 in system 1. Race 1 (its society gives
// 2000) lives in empire 3. Facility 1 gives its level and, galaxy-wide, 9.
// Unit designs: "Drone" units share their abilities while carried,
// "Trooper" units do not; each design gives 1 from its size, 10 of its own
// and 100 from its one component (structure 40).
class TCargo_Test : public TAbility_Test {
 protected:
  void SetUp() override {
    TAbility_Test::SetUp();
    Create_Empires({2, 3});
    System_List = std::make_unique<TSystem_List>();
    System_List->Set_Count(1);
    Society_Types.push_back(std::make_unique<TSociety_Type>());
    Society_Types.back()->Abilities.Add_Ability(Ability(Gift, 1, "2000"));
    // The count is kept by hand beside the list, so the two must grow together.
    ++Society_Type_Count;
    Race_List = std::make_unique<TRace_List>();
    TRace race;
    race.Set_Society_Type(1);
    Race_List->Add_Race_Copy(race);
    auto facility = std::make_unique<TFacility>();
    facility->f_name = "Relay";
    facility->f_tonnage_structure_formula_id = Formula("100");
    // The formula yields the level of the facility item asked about, so an item of level 4 gives
    // 4.
    facility->f_abilities.Add_Ability(Ability(Gift, 1, "[%Level%]"));
    facility->f_abilities.Add_Ability(Ability(Far, 16, "9"));
    Facilities.push_back(std::move(facility));
    Facility_Count = 1;
    Vehicle_Unit_Types = std::make_unique<TVehicle_Unit_Types>();
    Vehicle_Unit_Types->Add_Type("Drone");
    // Trooper gets no such call below, and this is what sets the two designs apart when they are
    // carried.
    Vehicle_Unit_Types->Set_Capability("Drone", 29);
    Vehicle_Unit_Types->Add_Type("Trooper");
    auto component = std::make_unique<TShip_Component>();
    component->Tonnage_Structure_Formula = Formula("40");
    component->Abilities.Add_Ability(Ability(Gift, 1, "100"));
    Components.push_back(std::move(component));
    Component_Count = 1;
    Vehicle_Design_List = std::make_unique<TVehicle_Design_List>();
    Drone = Add_Unit_Design(8);
    Trooper = Add_Unit_Design(9);
    Planet.Id = 1;
    Planet.System = 1;
    Planet.Sector = 5;
    // Points to the colony on the Planet member and is good until TearDown removes that colony.
    Colony = &Planet.Colonize(2);
  }
  // Undoes SetUp roughly backwards: the colony goes first, while the designs, components and
  // facilities its cargo refers to by number still exist, and the base fixture's parts go last.
  void TearDown() override {
    Planet.Remove_Colony();
    Vehicle_Design_List.reset();
    Free_Components();
    Free_Vehicle_Sizes();
    Free_Vehicle_Unit_Types();
    Free_Facilities();
    Race_List.reset();
    Free_Society_Types();
    System_List.reset();
    TAbility_Test::TearDown();
  }

  // A vehicle size of the vehicle type and a design of empire 2 on it.
  static std::int32_t Add_Unit_Design(std::uint8_t vehicle_type) {
    auto size = std::make_unique<TVehicle_Size>();
    size->Vehicle_Type = vehicle_type;
    size->Abilities.Add_Ability(Ability(Gift, 1, "1"));
    Vehicle_Sizes.push_back(std::move(size));
    auto design = std::make_unique<TVehicle_Design>();
    design->Empire_Id = 2;
    // Ids start at 1: the count is raised before it is used, so the size just pushed at index 0
    // gets id 1 and the next one id 2.
    design->Vehicle_Size_Id = static_cast<std::uint16_t>(++Vehicle_Size_Count);
    design->Get_Inherent_Abilities().Add_Ability(Ability(Gift, 1, "10"));
    TVehicle_Comp_Rec record;
    record.Setup(1, 1, design.get(), 2, 0, 0);
    design->Get_Components().Add_Component_Copy(record);
    // The move leaves the local pointer null, so the abilities and components are added before it.
    return Vehicle_Design_List->Add_Design(std::move(design));
  }
  // A unit of empire 2 whose one component has the damage.
  static void Add_Unit(TCargo_Item_List& cargo, std::int32_t design, std::int32_t damage) {
    // The damage goes to component 1, the only one the designs have, on the item found by the id
    // just returned.
    const std::int32_t id = cargo.Add_Unit(2, 8, design, false, false);
    cargo.Get_Item_By_Id(id)->Get_Unit_Payload()->Add_Component_Damage(1, damage, false);
  }
  // Builds an item outside any cargo list, so the answer rests on the design alone.
  static bool Unit_Shares(std::int32_t design) {
    TCargo_Item item;
    item.Make_Unit(2, 8, design, false);
    return item.Unit_Has_Capability(Capability_Abilities_When_Carried);
  }
  // The totals are small whole numbers, which a float holds exactly, so the tests can compare them
  // with EXPECT_EQ.
  float Colony_Total() { return Colony->Get_Abilities().Get_Ability_Total(2, Gift, 1, 0); }

  TPlanet Planet;
  TPlanet_Owner* Colony = nullptr;
  std::int32_t Drone = 0, Trooper = 0;
};

TEST_F(TCargo_Test, Only_Foreign_Living_Population_Of_A_Known_Race_Gives_Its_Race) {
  const struct {
    std::uint16_t race, empire;
    std::int32_t amount;
    float total;
  } cases[] = {
      {1, 3, 5, 2000},  // foreign population
      {1, 2, 5, 0},     // the colony's own empire
      {1, 3, 0, 0},     // nobody left
      {7, 3, 5, 0},     // no such race
  };
  for (const auto& c : cases) {
    // Rows share the one colony, so its cargo is emptied first or the totals would pile up.
    Colony->Cargo.Clear();
    Colony->Cargo.Add_Population(c.empire, c.race, c.amount, 50, 50, false);
    EXPECT_EQ(Colony_Total(), c.total) << c.race << " " << c.empire << " " << c.amount;
  }
  // The race's abilities count for the population's empire at planet scope.
  std::uint8_t scope = 0;
  // The last row's population of race 7 is still aboard, but it gives nothing, so the ability
  // found here comes from race 1.
  Colony->Cargo.Add_Population(3, 1, 5, 50, 50, false);
  EXPECT_TRUE(Colony->Get_Abilities().Has_Ability_With_Scope(2, Gift, scope));
  EXPECT_EQ(scope, 2);
}

TEST_F(TCargo_Test, A_Facility_Counts_At_Its_Level_Until_Damaged_Past_The_Share) {
  const struct {
    std::int32_t damage;
    float total;
  } cases[] = {{0, 4}, {50, 4}, {51, 0}};  // structure 100, half may be damaged
  // The limit is inclusive: at damage 50 of 100 the level 4 facility still gives 4, at 51 it gives
  // nothing.
  for (const auto& c : cases) {
    Colony->Cargo.Clear();
    Colony->Cargo.Add_Facility(2, 1, 4, c.damage, false);
    EXPECT_EQ(Colony_Total(), c.total) << c.damage;
  }
  // A facility number outside the table gives nothing.
  Colony->Cargo.Clear();
  // The table holds one facility, so number 2 is just past its end.
  Colony->Cargo.Add_Facility(2, 2, 4, 0, false);
  EXPECT_EQ(Colony_Total(), 0);
}

TEST_F(TCargo_Test, A_Carried_Unit_Counts_Only_When_It_Shares_And_Without_Damaged_Components) {
  const struct {
    std::int32_t design;
    std::int32_t damage;
    float total;
  } cases[] = {
      {Drone, 0, 111}, {Drone, 20, 111},  // half of the component's structure
      {Drone, 21, 11},                    // the component no longer counts
      {Trooper, 0, 0},                    // does not share while carried
      {99, 0, 0},                         // no such design
  };
  // An undamaged drone gives 1 + 10 + 100 = 111. Its component has structure 40, so damage 20 is
  // still within half, while 21 takes away the component's 100 and leaves 11 from size and design.
  for (const auto& c : cases) {
    Colony->Cargo.Clear();
    Add_Unit(Colony->Cargo, c.design, c.damage);
    EXPECT_EQ(Colony_Total(), c.total) << c.design << " " << c.damage;
  }
  EXPECT_TRUE(Unit_Shares(Drone));
  EXPECT_FALSE(Unit_Shares(Trooper));
}

TEST_F(TCargo_Test, A_Unit_Group_Has_Its_Own_List_And_Every_Unit) {
  TUnit_Group group;
  group.Owner = 2;
  group.Get_Inherent_Abilities().Add_Ability(Ability(Gift, 1, "5000"));
  Add_Unit(*group.Get_Cargo(), Drone, 0);
  // Damage 40 is past the component's limit of 20, so this trooper adds only 11. It counts here
  // although it does not share while carried: in a group the units are not passengers.
  Add_Unit(*group.Get_Cargo(), Trooper, 40);
  EXPECT_EQ(group.Get_Kind(), Space_Object_Kind::Unit_Group);
  TAbilities_Base& abilities = group.Get_Abilities();
  EXPECT_EQ(abilities.Get_Ability_Total(2, Gift, 1, 0), 5000 + 111 + 11);
  std::unique_ptr<TSpace_Object> copy = group.New_Instance();
  // The copy must bring the cargo and the group's own abilities along, so it gives the same 5122
  // and holds two units of its own.
  copy->Copy_From(group, 9);
  EXPECT_EQ(copy->Get_Abilities().Get_Ability_Total(2, Gift, 1, 0), 5000 + 111 + 11);
  EXPECT_EQ(dynamic_cast<TUnit_Group&>(*copy).Get_Cargo()->Count_Units(), 2);
}

TEST_F(TCargo_Test, A_Unit_Group_Holds_The_Stores_Its_Units_Have_Room_For) {
  TVehicle_Design& drone = *Vehicle_Design_List->Get_Design_By_Id(Drone);
  // The storage is added to the design, not to a unit, so both drones made from it have room: 2 x
  // 30 supplies and 2 x 20 ordnance.
  drone.Get_Inherent_Abilities().Add_Ability(Ability(174, 1, "30"));
  drone.Get_Inherent_Abilities().Add_Ability(Ability(81, 1, "20"));
  TUnit_Group group;
  group.Owner = 2;
  group.System = 1;
  group.Sector = 5;
  Add_Unit(*group.Get_Cargo(), Drone, 0);
  Add_Unit(*group.Get_Cargo(), Drone, 0);
  Add_Unit(*group.Get_Cargo(), Trooper, 0);  // no storage of its own
  // The capacities are read only after this step has worked them out from the cargo.
  group.Recalculate_Values();
  EXPECT_EQ(group.Get_Supply_Capacity(), 60);
  EXPECT_EQ(group.Get_Ordnance_Capacity(), 40);
  // Adding 100 to an empty store stops at the capacity, here 60 and below 40.
  group.Add_Supplies(false, 0, 100);
  group.Add_Ordnance(false, 0, 100);
  EXPECT_EQ(group.Get_Supplies(), 60);
  EXPECT_EQ(group.Get_Ordnance(), 40);
  // One drone fewer: less room, and the stores are cut to it.
  group.Get_Cargo()->Delete_Item(1);
  // Deleting an item is followed by this call, which lowers the capacity and trims both stores,
  // from 60 to 30 supplies and from 40 to 20 ordnance.
  group.Recalculate_Supplies();
  EXPECT_EQ(group.Get_Supply_Capacity(), 30);
  EXPECT_EQ(group.Get_Supplies(), 30);
  EXPECT_EQ(group.Get_Ordnance(), 20);
}

TEST_F(TCargo_Test, The_Galaxy_Sees_The_Abilities_Of_A_Colonys_Cargo) {
  Colony->Cargo.Add_Facility(2, 1, 1, 0, false);
  // Places the planet in system 1, through which the galaxy reaches the colony's cargo.
  System_List->Get_System(1)->Update_Contents_With({&Planet}, false);
  TGalaxy_Abilities& galaxy = System_List->Get_Abilities();
  galaxy.Set_Source(2, 0, 0, 0);
  EXPECT_EQ(galaxy.Get_Ability_Total(2, Far, 1, 0), 9);
  // The facility belongs to empire 2, so its galaxy-wide ability does not reach empire 3.
  galaxy.Set_Source(3, 0, 0, 0);
  EXPECT_EQ(galaxy.Get_Ability_Total(3, Far, 1, 0), 0);
  EXPECT_EQ(Colony->Cargo.Count_Facilities_With_Ability_Of(2, Far), 1);
  // The facility is called Relay, so the match by name ignores case.
  EXPECT_EQ(Colony->Cargo.Count_Facilities_Named("RELAY"), 1);
}

TEST_F(TCargo_Test, The_Galaxy_Asks_A_Cargo_List_Or_A_Carried_Unit_Named_As_Source) {
  Add_Unit(Colony->Cargo, Drone, 0);
  Add_Unit(Colony->Cargo, Trooper, 0);
  TGalaxy_Abilities& galaxy = System_List->Get_Abilities();
  // Naming the list as source sums the units as carried ones, so only the drone's 111 is in it;
  // the trooper would add another 111.
  galaxy.Set_Source(2, 1, 5, Ability_Owner::Cargo_List, &Colony->Cargo);
  EXPECT_EQ(galaxy.Get_Ability_Total(2, Gift, 1, 0), 111);  // the trooper does not share
  // Items are numbered from 1, so item 2 is the trooper added second.
  galaxy.Set_Source(2, 1, 5, Ability_Owner::Cargo_Unit,
                    static_cast<const TCargo_Item*>(Colony->Cargo.Get_Item(2)));
  EXPECT_EQ(galaxy.Get_Ability_Total(2, Gift, 1, 0), 111);  // asked about itself, it counts
  // A null list is accepted as a source and gives a total of 0.
  galaxy.Set_Source(2, 1, 5, Ability_Owner::Cargo_List, static_cast<TCargo_Item_List*>(nullptr));
  EXPECT_EQ(galaxy.Get_Ability_Total(2, Gift, 1, 0), 0);
}

// Functions 42 (the bound object's cargo) and 44 (the bound empire's objects
// in the bound system) count facility items with a named ability.
TEST_F(TCargo_Test, Formula_Functions_Count_Cargo_Facilities_With_An_Ability) {
  TUnit_Group group;
  group.Owner = 2;
  TPlanet foreign;
  foreign.Colonize(3);
  for (TCargo_Item_List* cargo :
       {&Colony->Cargo, group.Get_Cargo(), &foreign.Get_Planet_Owner()->Cargo}) {
    // The foreign colony gets a facility item of empire 2 as well, so leaving it out must follow
    // from who owns the planet, not from the item's empire.
    cargo->Add_Facility(2, 1, 1, 0, false);
    // Population is no facility item and must not raise the counts.
    cargo->Add_Population(2, 1, 5, 50, 50, false);
  }
  // A second facility makes the colony's count 2, telling it apart from the group's 1.
  Colony->Cargo.Add_Facility(2, 1, 1, 0, false);
  TSystem& system = *System_List->Get_System(1);
  system.Update_Contents_With({&Planet, &group, &foreign}, true);
  const TEmpire* empire = Empire_List->Get_Empire(2);
  // Writes a formula from the function's name in the string table and the ability type's name,
  // binds the three slots and evaluates it. A null pointer stands for a slot with nothing bound.
  auto call = [&](int function, std::uint16_t type, const TSpace_Object* object,
                  const TEmpire* bound_empire) {
    TFormula_Line line;
    std::string error;
    // EXPECT is used because the lambda returns a value, and the ASSERT macros work only in
    // functions returning void.
    EXPECT_TRUE(line.Parse(Main_Strings->Get_Text(Sec::Datafile_Formula_Functions, function) +
                               "(\"" + Get_Ability_Type_Name(type) + "\")",
                           error))
        << error;
    line.Set_Object_Binding(Formula_Slot::Space_Object, object, 0);
    line.Set_Object_Binding(Formula_Slot::Star_System, &system, 0);
    line.Set_Object_Binding(Formula_Slot::Empire, bound_empire, 0);
    return line.Evaluate_Real();
  };
  const TSpace_Object* planet = &Planet;
  const TSpace_Object* unit_group = &group;
  EXPECT_EQ(call(42, Far, planet, empire), 2);
  EXPECT_EQ(call(42, Far, unit_group, empire), 1);
  // No source in the fixture gives type 60, so the facilities are there but do not match.
  EXPECT_EQ(call(42, 60, planet, empire), 0);
  // Without a bound empire the count is 0, even though the planet is bound and has two matching
  // facilities.
  EXPECT_EQ(call(42, Far, planet, nullptr), 0);
  // The colony's 2 and the group's 1 make 3.
  EXPECT_EQ(call(44, Far, nullptr, empire), 3);  // the foreign colony left out
  EXPECT_EQ(call(44, Far, nullptr, nullptr), 0);
}

}  // namespace
