// Ships: speed from the recalculation, damage through shields, armour and
// the inner rows, repair, refit refusals and the stream record.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "combat_model/Combat_Empire_Bonus.h"
#include "core/Global_Formats.h"
#include "core/Global_Random.h"
#include "core/Value_Streams.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_EventLog.h"
#include "empire/Empire_StratagemList.h"
#include "empire/PlanetOwner.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_Planet.h"
#include "galaxy/SpaceObject_Ship.h"
#include "galaxy/SpaceObject_Ship_Engines.h"
#include "galaxy/SpaceObject_Stores_Hold.h"
#include "gamedata/Datafile_DamageTypes.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "gamedata/Datafile_VehicleUnitTypes.h"
#include "rules/Datafile_Formula_List.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "tests/galaxy/Space_Object_Test_Fixture.h"
#include "tests/rules/Rules_Test_Support.h"
#include "turn/GameOptions.h"

namespace {

constexpr std::int32_t Sector_A = 100100;
constexpr std::uint16_t Thrust = 72, Speed_Bonus = 73, Self_Operating = 66, Supply_Store = 174,
                        Construction = 156, Colonise = 85, Shields = 145;
constexpr std::uint16_t Supply_Generation = 172, Ordnance_Store = 81, Ordnance_Generation = 79;
constexpr std::uint16_t Combat_Speed = 13, Launch = 184;

// One component placed on a test design: the component number, its kind
// (1 armour, 2 and 3 inner) and its place in the layout.
struct Part {
  std::int32_t component;
  std::uint8_t section;
  std::uint16_t x = 0, y = 0;
};

// Empire 2 with two systems, the registries, one damage type, two vehicle
// sizes (size 1 with speed divisor 200) and components: 1 a core (structure
// 10), 2 a plate (structure 100), 3 a workshop (structure 20, repair size 40).
class TShip_Rules_Test : public TAbility_Test {
 public:
  void SetUp() override {
    TAbility_Test::SetUp();
    Create_Empires({2});
    Game_Settings = std::make_unique<TGame_Settings>();
    Vehicle_Design_List = std::make_unique<TVehicle_Design_List>();
    System_List = std::make_unique<TSystem_List>();
    System_List->Set_Count(2);
    Space_Object_List = std::make_unique<TSpace_Object_List>();
    for (int n = 1; n <= 2; ++n) {
      auto size = std::make_unique<TVehicle_Size>();
      size->Index = std::uint16_t(n);
      size->Vehicle_Type = 1;
      size->Divisor = 200;
      Vehicle_Sizes.push_back(std::move(size));
    }
    Vehicle_Size_Count = 2;
    Add_Component("10", "1");
    Add_Component("100", "1");
    Add_Component("20", "40");
    auto type = std::make_unique<TDamage_Type>();
    type->Shield_Entries.push_back({0, 20, 100});
    Damage_Types.push_back(std::move(type));
    Damage_Type_Count = 1;
  }
  void TearDown() override {
    Space_Object_List.reset();
    System_List.reset();
    Vehicle_Design_List.reset();
    Game_Settings.reset();
    Free_Damage_Types();
    Free_Components();
    Free_Vehicle_Sizes();
    TAbility_Test::TearDown();
  }

  static void Add_Component(const std::string& structure, const std::string& space) {
    auto component = std::make_unique<TShip_Component>();
    component->Tonnage_Structure_Formula = Formula(structure);
    component->Tonnage_Space_Taken_Formula = Formula(space);
    Components.push_back(std::move(component));
    ++Component_Count;
  }
  // A design of empire 2 on the size with the parts and its own abilities
  // (scope 1); answers its id.
  static std::int32_t Add_Design(std::uint16_t size, const std::vector<Part>& parts,
                                 const std::vector<TAbility_Record>& abilities = {}) {
    auto design = std::make_unique<TVehicle_Design>();
    design->Empire_Id = 2;
    design->Name = "Skiff";
    design->Vehicle_Size_Id = size;
    design->Vehicle_Size_Level = 1;
    for (const TAbility_Record& ability : abilities)
      design->Get_Inherent_Abilities().Add_Ability(ability);
    for (const Part& part : parts) {
      TVehicle_Comp_Rec record;
      record.Setup(part.component, 1, design.get(), 2, 0, 0,
                   TComp_Placement{part.section, 0, part.x, part.y, 0});
      design->Get_Components().Add_Component_Copy(record);
    }
    return Vehicle_Design_List->Add_Design(std::move(design));
  }
  // A new ship of empire 2 in sector A of system 1 with every component
  // intact, recalculated.
  static std::unique_ptr<TShip> New_Ship(std::int32_t design_id) {
    auto ship = std::make_unique<TShip>();
    ship->System = 1;
    ship->Sector = Sector_A;
    ship->Initialise_New_Ship(2, design_id, true, 0, false, false);
    ship->Repair_All_Components();  // active now, with its stores filled
    ship->Recalculate_Values();
    return ship;
  }
};

TEST_F(TShip_Rules_Test, Speed_Is_Thrust_Over_The_Divisor_With_A_Small_Bonus) {
  const struct {
    const char* what;
    const char* bonus;
    bool self_operating, supplied;
    std::uint16_t maximum;
  } cases[] = {
      {"no bonus", "0", true, true, 3},
      {"bonus 1", "1", true, true, 4},
      {"bonus 100 is ignored", "100", true, true, 3},
      {"no supplies: one sector", "0", true, false, 1},
      {"no crew, no bridge: disabled", "0", false, true, 0},
  };
  for (const auto& c : cases) {
    std::vector<TAbility_Record> abilities = {Ability(Thrust, 1, "600"),
                                              Ability(Speed_Bonus, 1, c.bonus)};
    if (c.self_operating) abilities.push_back(Ability(Self_Operating, 1, "1"));
    if (c.supplied) abilities.push_back(Ability(Supply_Store, 1, "500"));
    const auto ship = New_Ship(Add_Design(1, {{1, 2}}, abilities));
    EXPECT_EQ(ship->Get_Vehicle_State(), TShip::Active_State) << c.what;
    EXPECT_EQ(ship->Get_Supplies(), c.supplied ? 500 : 0) << c.what;
    EXPECT_EQ(ship->Get_Movement_Maximum(), c.maximum) << c.what;
  }
}

// The launch values follow the hull's movement set for space combat at the
// ship's movement with ability 13 on top; without the flag only zeros.
TEST_F(TShip_Rules_Test, Launch_Values_Come_From_The_Hulls_Movement_Set) {
  Vehicle_Sizes[1]->Movement_Set_1 = {0.5f, {{{100, 0.5f, 30}, {10, 0.1f, 5}, {0, 0, 0}}}, false};
  const auto ship =
      New_Ship(Add_Design(1, {{1, 2}},
                          {Ability(Thrust, 1, "600"), Ability(Self_Operating, 1, "1"),
                           Ability(Supply_Store, 1, "500"), Ability(Combat_Speed, 1, "2")}));
  ASSERT_EQ(ship->Get_Movement_Maximum(), 3);
  ASSERT_EQ(ship->Get_Cargo_Space_Taken(), 0);
  double speed = 9;
  TResource_Reals reals{9, 9, 9};
  std::uint8_t byte = 9;
  ship->Get_Launch_Values(true, 0, speed, reals, byte);
  EXPECT_DOUBLE_EQ(speed, 2.5);  // (3 + 2) x 0.5
  EXPECT_EQ(reals, (TResource_Reals{100, 10, 0}));
  EXPECT_EQ(byte, 0);
  ship->Get_Launch_Values(false, 0, speed, reals, byte);
  EXPECT_EQ(speed, 0);
  EXPECT_EQ(reals, (TResource_Reals{0, 0, 0}));
}

// A ship launches the unit types its launch abilities name, each with the
// time of its launch and as many units at once as it has such abilities;
// an inactive ship or one without launch abilities launches nothing.
TEST_F(TShip_Rules_Test, Launch_Capabilities_Come_From_The_Launch_Abilities) {
  Vehicle_Unit_Types = std::make_unique<TVehicle_Unit_Types>();
  for (const char* name : {"Fighter", "Drone", "Mine"}) Vehicle_Unit_Types->Add_Type(name);
  const std::vector<TAbility_Record> base = {Ability(Self_Operating, 1, "1"),
                                             Ability(Supply_Store, 1, "500")};
  std::vector<TAbility_Record> bays = base;
  bays.push_back(Ability(Launch, 1, "1", "3000"));
  bays.push_back(Ability(Launch, 1, "1", "3000"));
  bays.push_back(Ability(Launch, 1, "3", "500"));
  const struct {
    const char* what;
    std::vector<TAbility_Record> abilities;
    bool inactive;
    std::int32_t result;
    std::vector<bool> can_launch;
    std::vector<std::int32_t> times, sizes;
  } cases[] = {
      {"bays", bays, false, 3, {false, true, false, true}, {0, 3000, 0, 500}, {0, 2, 0, 1}},
      {"inactive", bays, true, 0, {}, {}, {}},
      {"no bays", base, false, 0, {}, {}, {}},
  };
  for (const auto& c : cases) {
    const auto ship = New_Ship(Add_Design(1, {{1, 2}}, c.abilities));
    if (c.inactive) ship->Vehicle_State = TShip::Inactive_State;
    TCan_Launch_Unit_Type_Array can_launch{true};
    TTime_Per_Units_Launch_Array times{1};
    TNum_Units_Per_Launch_Group sizes{1};
    EXPECT_EQ(ship->Get_Launch_Capabilities(can_launch, times, sizes), c.result) << c.what;
    EXPECT_EQ(can_launch, c.can_launch) << c.what;
    EXPECT_EQ(times, c.times) << c.what;
    EXPECT_EQ(sizes, c.sizes) << c.what;
  }
  Vehicle_Unit_Types.reset();
}

// A ship answers its design's AI type, and every ship but a base takes the
// second kind of order.
TEST_F(TShip_Rules_Test, The_Design_Type_And_Bases_Answer_Through_The_Ship) {
  Vehicle_Sizes[2]->Vehicle_Type = 2;
  const std::int32_t id = Add_Design(1, {{1, 2}});
  Vehicle_Design_List->Get_Design_By_Id(id)->AI_Design_Type = "Escort";
  const auto ship = New_Ship(id);
  EXPECT_EQ(ship->Get_Design_Text_C(), "Escort");
  EXPECT_TRUE(ship->Can_Take_Order_B());
  EXPECT_FALSE(New_Ship(Add_Design(2, {{1, 2}}))->Can_Take_Order_B());
  TShip without_design;
  EXPECT_EQ(without_design.Get_Design_Text_C(), "");
  EXPECT_TRUE(without_design.Can_Take_Order_B());
}

// A stores hold serves a ship's questions from one gathering: the refills
// under it leave the stores as they do without it, and a change that is not
// a store's (the storing component destroyed) is seen once it has closed.
TEST_F(TShip_Rules_Test, A_Stores_Hold_Answers_The_Refills_As_Without_It) {
  Components[1]->Abilities.Add_Ability(Ability(Supply_Store, 1, "50"));
  const std::int32_t design =
      Add_Design(1, {{1, 2}, {2, 1}},
                 {Ability(Supply_Generation, 1, "7"), Ability(Ordnance_Store, 1, "20"),
                  Ability(Ordnance_Generation, 1, "3")});
  const struct {
    double supplies, ordnance, refilled_supplies, refilled_ordnance;
  } cases[] = {{0, 0, 7, 3}, {10, 5, 17, 8}, {45, 18, 50, 20}, {50, 20, 50, 20}};
  for (const auto& c : cases)
    for (const bool held : {false, true}) {
      const auto ship = New_Ship(design);
      ship->Get_Cargo()->Set_Supplies(false, c.supplies);
      ship->Get_Cargo()->Set_Ordnance(false, c.ordnance);
      std::optional<TStores_Hold> hold;
      if (held) hold.emplace(*ship);
      ship->Refill_Supplies(0, 1);
      ship->Refill_Ordnance(0, 1);
      EXPECT_EQ(ship->Get_Supplies(), c.refilled_supplies) << c.supplies << (held ? " held" : "");
      EXPECT_EQ(ship->Get_Ordnance(), c.refilled_ordnance) << c.ordnance << (held ? " held" : "");
    }
  const auto ship = New_Ship(design);
  {
    const TStores_Hold hold(*ship);
    EXPECT_EQ(ship->Get_Supply_Capacity(), 50);
    ship->Set_Component_Damage(1, 10);
    EXPECT_EQ(ship->Get_Supply_Capacity(), 50) << "held";
  }
  EXPECT_EQ(ship->Get_Supply_Capacity(), 0);
}

// The end-of-turn refill pass leaves a ship as its refills and its
// recalculation asked one question at a time do: its stores, and its speed,
// which the refilled supplies restore from one sector.
TEST_F(TShip_Rules_Test, The_Refill_Pass_Leaves_A_Ship_As_Separate_Refills_And_Recalculation_Do) {
  const std::int32_t design =
      Add_Design(1, {{1, 2}},
                 {Ability(Thrust, 1, "600"), Ability(Self_Operating, 1, "1"),
                  Ability(Supply_Store, 1, "50"), Ability(Supply_Generation, 1, "7"),
                  Ability(Ordnance_Store, 1, "20"), Ability(Ordnance_Generation, 1, "3")});
  for (const double supplies : {0.0, 20.0}) {
    const auto alone = New_Ship(design);
    alone->Get_Cargo()->Set_Supplies(false, supplies);
    alone->Get_Cargo()->Set_Ordnance(false, 0);
    alone->Recalculate_Values();
    auto& listed = dynamic_cast<TShip&>(
        *Space_Object_List->Get_Object_By_ID(Space_Object_List->Add_Object(*alone)));
    alone->Refill_Supplies(0, 1);
    alone->Refill_Ordnance(0, 1);
    alone->Recalculate_Values();
    Space_Object_List->Refill_Supplies_And_Ordnance(2);
    EXPECT_EQ(listed.Get_Supplies(), supplies + 7);
    EXPECT_EQ(listed.Get_Supplies(), alone->Get_Supplies());
    EXPECT_EQ(listed.Get_Ordnance(), alone->Get_Ordnance());
    EXPECT_EQ(listed.Get_Movement_Maximum(), 3) << supplies;
    EXPECT_EQ(listed.Get_Movement_Maximum(), alone->Get_Movement_Maximum()) << supplies;
  }
}

// Open engine answers give every ship the supply use its components give
// asked one at a time: a damaged engine burns nothing, a ship keeps its own
// damage, designs placing the same engines in other places read them alike,
// and an engine whose thrust draws numbers draws them as often as without
// the answers.
TEST_F(TShip_Rules_Test, Engine_Answers_Give_The_Supply_Use_Of_Asking_Each_Component) {
  const auto engine = [](const std::string& thrust, const std::string& use) {
    Add_Component("10", "1");
    Components.back()->Abilities.Add_Ability(Ability(Thrust, 1, thrust));
    Components.back()->Third_Formula = Formula(use);
  };
  engine("300", "2");
  engine("Random(0, 1) + 1", "5");
  engine("0", "11");
  const std::vector<TAbility_Record> running = {Ability(Self_Operating, 1, "1"),
                                                Ability(Supply_Store, 1, "500")};
  const std::int32_t first =
      Add_Design(1, {{4, 2, 0, 0}, {5, 2, 1, 0}, {6, 2, 2, 0}, {1, 2, 3, 0}}, running);
  const std::int32_t second = Add_Design(1, {{1, 2, 0, 0}, {6, 2, 1, 0}, {4, 2, 2, 0}}, running);
  const struct {
    std::int32_t design, damaged;  // damaged 0: none
    float use;
  } cases[] = {{first, 0, 7},  {first, 1, 5},  {first, 2, 2}, {first, 3, 7},
               {second, 0, 2}, {second, 3, 0}, {first, 0, 7}};
  std::vector<std::uint32_t> draws;  // the random state after each case, asked singly
  for (const bool open : {false, true}) {
    std::optional<TEngine_Answers> answers;
    if (open) answers.emplace();
    Set_Random_Seed(9);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
      const auto ship = New_Ship(cases[i].design);
      if (cases[i].damaged != 0) ship->Set_Component_Damage(cases[i].damaged, 10);
      ship->Recalculate_Values();
      EXPECT_EQ(ship->Get_Supply_Use(), cases[i].use) << i << (open ? " open" : "");
      if (open) {
        EXPECT_EQ(Get_Random_State(), draws[i]) << i;
      } else {
        draws.push_back(Get_Random_State());
      }
    }
  }
}

TEST_F(TShip_Rules_Test, Initialise_Names_And_Starts_Fully_Damaged) {
  TShip ship;
  ship.Initialise_New_Ship(2, Add_Design(1, {{1, 2}, {2, 1}}), true, 6, false, false);
  EXPECT_EQ(ship.Name, "Skiff 0007");
  EXPECT_EQ(ship.Get_Vehicle_State(), TShip::New_State);
  EXPECT_EQ(ship.Get_Total_Component_Damage(), 110);
  TShip unnamed;
  unnamed.Initialise_New_Ship(2, 99, true, 6, false, false);
  EXPECT_EQ(unnamed.Name, Get_Space_Object_Kind_Name(Space_Object_Kind::Ship));
}

// A hit of 100 on shields of 50 that let 20 percent pass: 80 hits the
// shields, 30 of it is left over, so 50 reaches the plate.
TEST_F(TShip_Rules_Test, Shields_Then_Armour) {
  const struct {
    const char* what;
    float shields;
    bool stopped_by_shields;
    float shields_after;
    std::int32_t plate_damage;
  } cases[] = {
      {"pass 20 percent", 50, false, 0, 50},
      {"strong shields", 200, false, 120, 20},
      {"stopped by shields", 50, true, 50, 0},
      {"no shields to stop it", 0, true, 0, 100},
  };
  const std::int32_t design = Add_Design(1, {{2, 1}, {1, 2}});
  for (const auto& c : cases) {
    Damage_Types[1]->Stopped_By_Shields = c.stopped_by_shields;
    const auto ship = New_Ship(design);
    ship->Shield_Points = c.shields;
    bool hit = false;
    EXPECT_FALSE(ship->Apply_Damage({.Amount = 100, .Quiet = true}, hit)) << c.what;
    EXPECT_FLOAT_EQ(ship->Shield_Points, c.shields_after) << c.what;
    EXPECT_EQ(ship->Get_Component_Damage(1), c.plate_damage) << c.what;
    EXPECT_EQ(ship->Get_Component_Damage(2), 0) << c.what;
  }
}

// Inner components a (0, 0), b (2, 0) and c (0, 2), 10 points each: a hit of
// 10 destroys the first one of the quarter's first row.
TEST_F(TShip_Rules_Test, The_Quarter_Chooses_The_First_Row) {
  const struct {
    std::uint8_t quarter;
    std::int32_t first_hit;
  } cases[] = {{0, 1}, {1, 1}, {2, 2}, {3, 3}, {4, 1}};
  const std::int32_t design = Add_Design(1, {{1, 2, 0, 0}, {1, 2, 2, 0}, {1, 2, 0, 2}});
  for (const auto& c : cases) {
    const auto ship = New_Ship(design);
    bool hit = false;
    EXPECT_FALSE(ship->Apply_Damage({.Amount = 10, .Quarter = c.quarter, .Quiet = true}, hit));
    EXPECT_TRUE(hit);
    for (std::int32_t n = 1; n <= 3; ++n)
      EXPECT_EQ(ship->Get_Component_Damage(n), n == c.first_hit ? 10 : 0)
          << "quarter " << int(c.quarter) << " component " << n;
  }
}

TEST_F(TShip_Rules_Test, Destroyed_When_No_Inner_Component_Is_Left) {
  const auto ship = New_Ship(Add_Design(1, {{2, 1}, {1, 2}, {1, 3}}));
  bool hit = false;
  EXPECT_FALSE(ship->Apply_Damage({.Amount = 0, .Quiet = true}, hit));
  EXPECT_FALSE(hit);
  ship->Add_Component_Damage(2, 15, false);  // beyond its structure
  EXPECT_FALSE(ship->Is_Destroyed());
  ship->Add_Component_Damage(3, 10, false);
  EXPECT_TRUE(ship->Is_Destroyed());
  EXPECT_EQ(ship->Get_Armor_Remaining(), 100);
}

// Shots still on their way hit a wreck again and again: it is marked for
// deletion and counted as destroyed once, by the hit that destroyed it.
TEST_F(TShip_Rules_Test, A_Wreck_Hit_Again_Is_Marked_For_Deletion_And_Counted_Once) {
  const std::int32_t design_id = Add_Design(1, {{1, 2}});
  const auto ship = New_Ship(design_id);
  const TVehicle_Design& design = *Vehicle_Design_List->Get_Design_By_Id(design_id);
  const std::int32_t destroyed_before = design.Get_Statistics().Destroyed;
  bool hit = false;
  for (int shot = 1; shot <= 3; ++shot)
    EXPECT_TRUE(ship->Apply_Damage({.Amount = 10, .Registry = Space_Object_List.get()}, hit))
        << "shot " << shot;
  EXPECT_EQ(Space_Object_List->Get_Pending_Deletions().Count(), 1);
  EXPECT_EQ(design.Get_Statistics().Destroyed, destroyed_before + 1);
}

// The workshop has structure 20 and repair size 40. A ship without owner
// asks no research; empire 2 has not researched the workshop.
TEST_F(TShip_Rules_Test, Repair_Spends_Points_By_Repair_Size) {
  const struct {
    std::uint16_t owner;
    double points;
    bool repaired;
    std::int32_t damage_after;
    double points_after;
  } cases[] = {
      {0, 10, true, 15, 0}, {0, 40, true, 0, 0}, {0, 50, true, 0, 10}, {2, 50, false, 20, 50}};
  const std::int32_t design = Add_Design(1, {{3, 2}});
  for (const auto& c : cases) {
    const auto ship = New_Ship(design);
    ship->Owner = c.owner;
    ship->Add_Component_Damage(1, 20, true);
    double points = c.points;
    EXPECT_EQ(ship->Repair_Components("", points), c.repaired) << c.points;
    EXPECT_EQ(ship->Get_Component_Damage(1), c.damage_after) << c.points;
    EXPECT_DOUBLE_EQ(points, c.points_after) << c.points;
  }
}

// A design costing 1000/400/70: upkeep takes 10 percent of it, scrapping
// returns 50 and reactivation charges 30, each moved by the first modifier
// at the ship's place (here 20 less); an inactive ship costs no upkeep
// and has no abilities to modify its costs.
TEST_F(TShip_Rules_Test, Costs_Take_The_Settings_Share_Of_The_Design_Under_The_Modifier) {
  Game_Settings->Empire_Start_Value_1 = 10;
  Game_Settings->Value_62 = 50;
  Game_Settings->Value_65 = 30;
  using TCost = void (TSpace_Object::*)(TResource_Amounts&);
  const struct {
    const char* what;
    TCost cost;
    std::uint16_t modifier;
    bool inactive;
    TResource_Amounts expected;
  } cases[] = {
      {"upkeep", &TSpace_Object::Get_Maintenance_Cost, 0, false, {100, 40, 7}},
      {"upkeep modified", &TSpace_Object::Get_Maintenance_Cost, 65, false, {80, 32, 5}},
      {"upkeep while inactive", &TSpace_Object::Get_Maintenance_Cost, 0, true, {0, 0, 0}},
      {"scrap", &TSpace_Object::Get_Scrap_Value, 0, false, {500, 200, 35}},
      {"scrap modified", &TSpace_Object::Get_Scrap_Value, 218, false, {300, 120, 21}},
      {"reactivation", &TSpace_Object::Get_Reactivation_Cost, 0, true, {300, 120, 21}},
      {"reactivation modified", &TSpace_Object::Get_Reactivation_Cost, 222, false, {100, 40, 7}},
      {"reactivation ignores an inactive modifier",
       &TSpace_Object::Get_Reactivation_Cost,
       222,
       true,
       {300, 120, 21}},
  };
  for (const auto& c : cases) {
    std::vector<TAbility_Record> abilities;
    if (c.modifier != 0) abilities.push_back(Ability(c.modifier, 1, "-20"));
    const std::int32_t id = Add_Design(1, {{1, 2}}, abilities);
    Vehicle_Design_List->Get_Design_By_Id(id)->Cost = {1000, 400, 70};
    const auto ship = New_Ship(id);
    if (c.inactive) ship->Set_Inactive(true);
    TResource_Amounts amounts{9, 9, 9};
    ((*ship).*c.cost)(amounts);
    EXPECT_EQ(amounts, c.expected) << c.what;
  }
}

// Extraction abilities 124 to 126 give the three rates; the production
// totals come in the order 129, 130, 108, 109, 128. Both are zero while
// the ship is inactive.
TEST_F(TShip_Rules_Test, Extraction_Rates_And_Production_Totals_Come_From_The_Abilities) {
  const std::uint16_t types[] = {124, 125, 126, 129, 130, 108, 109, 128};
  std::vector<TAbility_Record> abilities;
  for (std::size_t n = 0; n < std::size(types); ++n)
    abilities.push_back(Ability(types[n], 1, std::to_string(n + 1)));
  const auto ship = New_Ship(Add_Design(1, {{1, 2}}, abilities));
  for (const bool inactive : {false, true}) {
    if (inactive) ship->Set_Inactive(true);
    TResource_Reals rates{};
    TFive_Reals totals{};
    ship->Get_Extraction_Rates(rates);
    ship->Get_Five_Totals(true, totals);
    EXPECT_EQ(rates, inactive ? TResource_Reals{} : (TResource_Reals{1, 2, 3})) << inactive;
    EXPECT_EQ(totals, inactive ? TFive_Reals{} : (TFive_Reals{4, 5, 6, 7, 8})) << inactive;
  }
}

// Yard rates come per resource from ability 156 (first amount the
// resource, second the rate), raised by ability 157's percent and, for a
// computer player, by its production factor; never negative. A mothballed
// ship gathers no abilities and so builds nothing.
TEST_F(TShip_Rules_Test, Yard_Rates_Are_Raised_By_Their_Bonus_And_The_Computer_Factor) {
  Game_Options = std::make_unique<TGame_Options>();
  Game_Options->f_computer_bonus_level = 2;
  Game_Settings->Points_Multiplier_2 = 2;
  const struct {
    const char* what;
    std::string bonus;
    bool computer;
    TResource_Amounts expected;
  } cases[] = {
      {"plain", "0", false, {30, 0, 15}},
      {"raised", "50", false, {45, 0, 22}},
      {"computer", "50", true, {90, 0, 45}},
      {"lowered past nothing", "-300", false, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    const auto ship =
        New_Ship(Add_Design(1, {{1, 2}},
                            {Ability(Construction, 1, "1", "30"),
                             Ability(Construction, 1, "3", "15"), Ability(157, 1, c.bonus)}));
    Empire_List->Get_Empire(2)->Set_Computer_Controlled(c.computer);
    TResource_Amounts rates{};
    ship->Get_Resource_Production(rates);
    EXPECT_EQ(rates, c.expected) << c.what;
    ship->Set_Inactive(true);
    ship->Get_Resource_Production(rates);
    EXPECT_EQ(rates, TResource_Amounts{}) << c.what;
  }
  Game_Options.reset();
}

// A ship arriving at a colony of its owner cures a plague up to its cure
// level (ability 67) and the owner's log says so.
TEST_F(TShip_Rules_Test, Arrival_Cures_A_Plague_Within_Reach_And_Logs_It) {
  TPlanet planet;
  planet.System = 1;
  planet.Sector = Sector_A;
  planet.Name = "Marrow";
  planet.Colonize(2).Plague_Level = 2;
  TSpace_Object& colony =
      *Space_Object_List->Get_Object_By_ID(Space_Object_List->Add_Object(planet));
  System_List->Get_System(1)->Update_Contents(false);
  const TEmpire_Log_Entry_List& log = Empire_List->Get_Empire(2)->Get_Event_Log();
  for (const auto& [cure, level] : {std::pair{"1", 2}, std::pair{"2", 0}}) {
    const int entries = log.Count();
    const auto ship = New_Ship(Add_Design(1, {{1, 2}}, {Ability(67, 1, cure)}));
    ship->Update_At_Location();
    EXPECT_EQ(colony.Get_Planet_Owner()->Plague_Level, level) << cure;
    EXPECT_EQ(log.Count(), entries + (level == 0 ? 1 : 0)) << cure;
  }
  EXPECT_NE(log.Get_Entry(log.Count())->Text.find("Marrow"), std::string::npos);
}

// A yard of empire 2 and the ship stand in sector A; the ship's design (a
// core) costs 100 and the refit adds a plate for 40 of each resource.
class TShip_Refit_Test : public TShip_Rules_Test {
 public:
  void SetUp() override {
    TShip_Rules_Test::SetUp();
    Game_Settings->Ship_Value_117 = 30;
    Empire_List->Get_Empire(2)->Stored_Amounts = {0, 1000, 1000, 1000, 0, 0};
    Old_Design = Add_Design(1, {{1, 2}});
    const auto yard = New_Ship(Add_Design(1, {{1, 2}}, {Ability(Construction, 1, "1", "10")}));
    Space_Object_List->Add_Object(*yard);
    Ship_Id = Space_Object_List->Add_Object(*New_Ship(Old_Design));
  }
  TShip& Ship() { return static_cast<TShip&>(*Space_Object_List->Get_Object_By_ID(Ship_Id)); }
  std::int32_t Refit_Design(std::uint16_t size, std::vector<TAbility_Record> abilities = {},
                            std::int32_t cost = 120) {
    const std::int32_t id = Add_Design(size, {{1, 2}, {2, 1}}, abilities);
    TVehicle_Design* design = Vehicle_Design_List->Get_Design_By_Id(id);
    design->Get_Component(2)->Cost = {40, 40, 40};
    design->Cost = {cost, 0, 0};
    return id;
  }
  static std::string Text(int entry) { return Get_Ship_Text(entry); }

  std::int32_t Old_Design = 0, Ship_Id = 0;
};

TEST_F(TShip_Refit_Test, Each_Refusal_With_Its_Text) {
  Vehicle_Design_List->Get_Design_By_Id(Old_Design)->Cost = {100, 0, 0};
  const std::string name = Ship().Name;
  const struct {
    const char* what;
    std::function<std::int32_t(TShip_Refit_Test&)> arrange;
    std::string reason;
  } cases[] = {
      {"no such design", [](auto&) { return 99; }, Text(35)},
      {"costs nothing",
       [](auto& t) {
         return t.Add_Design(1, {{1, 2}});
       },
       Replace_Placeholder(Text(23), Text(24), "Skiff")},
      {"no yard",
       [](auto& t) {
         t.Ship().Set_Location(2, Sector_A, true);
         return t.Refit_Design(1);
       },
       Replace_Placeholder(Text(25), Text(26), name)},
      {"another size", [](auto& t) { return t.Refit_Design(2); }, Text(27)},
      {"cargo aboard",
       [](auto& t) {
         t.Ship().Get_Cargo()->Add_Population(2, 1, 5, 50, 1.0f, false);
         return t.Refit_Design(1);
       },
       Replace_Placeholder(Text(28), Text(29), name)},
      {"unaffordable",
       [](auto& t) {
         Empire_List->Get_Empire(2)->Stored_Amounts[2] = 39;
         return t.Refit_Design(1);
       },
       Text(30)},
      {"gains construction",
       [](auto& t) { return t.Refit_Design(1, {t.Ability(Construction, 1, "1", "10")}); },
       Text(31)},
      {"gains colonising", [](auto& t) { return t.Refit_Design(1, {t.Ability(Colonise, 1, "1")}); },
       Text(32)},
      {"too dear", [](auto& t) { return t.Refit_Design(1, {}, 131); },
       Replace_Placeholder(Text(33), Text(34), "30")},
      {"done this turn",
       [](auto& t) {
         t.Ship().Refit_Done = 1;
         return t.Refit_Design(1);
       },
       Text(41)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    Vehicle_Design_List->Get_Design_By_Id(Old_Design)->Cost = {100, 0, 0};
    const std::int32_t design = c.arrange(*this);
    std::string reason;
    EXPECT_FALSE(Ship().Check_Refit(design, reason));
    EXPECT_EQ(reason, c.reason);
    EXPECT_EQ(Ship().Design_Id, Old_Design);
    EXPECT_FALSE(reason.find('[') != std::string::npos && c.reason.find('[') == std::string::npos);
  }
}

TEST_F(TShip_Refit_Test, A_Refit_Keeps_Matching_Damage_And_Charges_Once) {
  Vehicle_Design_List->Get_Design_By_Id(Old_Design)->Cost = {100, 0, 0};
  Ship().Add_Component_Damage(1, 4, true);
  const std::int32_t design = Refit_Design(1);
  std::string reason;
  ASSERT_TRUE(Ship().Check_Refit(design, reason)) << reason;
  EXPECT_EQ(reason, "");
  EXPECT_EQ(Ship().Design_Id, design);
  EXPECT_EQ(Ship().Get_Component_Damage(1), 4);
  EXPECT_EQ(Ship().Get_Component_Damage(2), 100);  // the new plate
  EXPECT_EQ(Empire_List->Get_Empire(2)->Stored_Amounts[1], 960);
  EXPECT_EQ(Ship().Refit_Done, 1);
}

// Component texts, picture scale and weapon ranges come from the design:
// names, levels and each named component's damage in percent of its
// structure, added to what the list held; a ship without design adds none.
TEST_F(TShip_Rules_Test, The_Design_Gives_Component_Texts_Scale_And_Weapon_Ranges) {
  Get_Component(1)->Name = "Core";
  Get_Component(2)->Name = "Plate";
  Get_Component(3)->Name = "Workshop";
  Get_Vehicle_Size(1)->Real_Value = 2.5f;
  const std::int32_t design = Add_Design(1, {{1, 2}, {2, 1}, {3, 2}});
  Vehicle_Design_List->Get_Design_By_Id(design)->Max_Weapon_Range = {7, 9};
  const auto ship = New_Ship(design);
  ship->Add_Component_Damage(1, 5, false);
  ship->Add_Component_Damage(3, 20, false);
  TShip none;
  const struct {
    const char* what;
    TShip& ship;
    std::vector<std::string> names, levels, shares;
    float scale;
    std::array<double, 3> ranges;  // against target kinds 1, 2 and 3
  } cases[] = {
      {"designed",
       *ship,
       {"old", "Core", "Plate", "Workshop"},
       {"old", "1", "1", "1"},
       {"old", "50%", "0%", "100%"},
       2.5f,
       {7, 9, 0}},
      {"no design", none, {"old"}, {"old"}, {"old"}, 0, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> names{"old"}, levels{"old"}, shares{"old"};
    c.ship.Fill_Component_Texts_A(names);
    c.ship.Fill_Component_Texts_B(levels);
    c.ship.Fill_Component_Texts_C(shares);
    EXPECT_EQ(names, c.names);
    EXPECT_EQ(levels, c.levels);
    EXPECT_EQ(shares, c.shares);
    EXPECT_FLOAT_EQ(c.ship.Get_Picture_Scale(), c.scale);
    for (int kind = 1; kind <= 3; ++kind)
      EXPECT_DOUBLE_EQ(c.ship.Get_Component_Real(kind), c.ranges[kind - 1]) << kind;
  }
}

// Hull values and texts come from the design; components are found by
// family (exact, intact only), by ability and by slot, each stamped with
// the ship's damage. Components 3 and 4 are repair workshops, 4 damaged.
TEST_F(TShip_Rules_Test, The_Design_Answers_Hull_Values_And_Component_Queries) {
  constexpr std::uint16_t Repair = 18, Combat_Value = 7;
  Get_Component(1)->Type_Name = "Hull";
  Get_Component(3)->Type_Name = "Workshop";
  Get_Component(3)->Abilities.Add_Ability(Ability(Repair, 1, "1"));
  Get_Vehicle_Size(1)->Name = "Cutter";
  Get_Vehicle_Size(1)->Label = "Small hull";
  const std::int32_t id = Add_Design(1, {{1, 2}, {2, 1}, {3, 2}, {3, 2}},
                                     {Ability(Combat_Value, 1, "12", "0", "Fitted for battle")});
  TVehicle_Design& design = *Vehicle_Design_List->Get_Design_By_Id(id);
  design.Design_Class_Name = "Escort";
  design.Total_Tonnage_Space = 250;
  const auto ship = New_Ship(id);
  ship->Add_Component_Damage(4, 5, true);
  ship->Shield_Points = 10;
  EXPECT_EQ(ship->Get_Cargo_Space_Taken(), 250);
  EXPECT_EQ(ship->Get_Vehicle_Size_Value(), 4);
  EXPECT_EQ(ship->Get_Combat_Class(), 1);
  EXPECT_EQ(ship->Get_Vehicle_Size_Name(), "Cutter");
  EXPECT_EQ(ship->Get_Vehicle_Size_Text(), "Small hull");
  EXPECT_EQ(ship->Get_Design_Name(), "Skiff");
  EXPECT_EQ(ship->Get_Design_Class_Text(), "Escort");
  EXPECT_EQ(ship->Count_Design_Components(&design), 4);
  EXPECT_EQ(ship->Count_Design_Components(nullptr), 0);
  const struct {
    const char* family;
    std::int32_t intact;
  } families[] = {{"Workshop", 1}, {"workshop", 0}, {"Hull", 1}, {"Plate", 0}};
  for (const auto& f : families) {
    EXPECT_EQ(ship->Get_Design_Text_B(f.family), f.intact) << f.family;
    EXPECT_EQ(ship->Get_Design_Text_A(f.family), f.intact > 0) << f.family;
  }
  EXPECT_EQ(ship->Count_Components_A(Repair, false), 1);
  EXPECT_EQ(ship->Count_Components_A(Repair, true), 2);
  EXPECT_EQ(ship->Count_Components_B(Repair, 2), 4);
  EXPECT_EQ(ship->Count_Components_B(Repair, 3), 0);
  const TVehicle_Comp_Rec* last_in_slot = ship->Get_Component_Detail(0, 0);
  ASSERT_NE(last_in_slot, nullptr);
  EXPECT_EQ(last_in_slot->Damage, 5);
  EXPECT_DOUBLE_EQ(ship->Get_Combat_Strength(1), 12 + 10 / 2.0);
  EXPECT_EQ(ship->Get_Structure_Text(), "5/" + std::to_string(ship->Get_Maximum_Structure()));

  std::vector<std::string> abilities{"old"};
  ship->Fill_Modifier_And_Ability_Texts(abilities);
  EXPECT_EQ(abilities.front(), "old");
  EXPECT_NE(std::find(abilities.begin(), abilities.end(), "Fitted for battle"), abilities.end());

  TShip none;
  none.Shield_Points = 10;
  EXPECT_EQ(none.Get_Cargo_Space_Taken(), 0);
  EXPECT_EQ(none.Get_Vehicle_Size_Value(), 0);
  EXPECT_EQ(none.Get_Vehicle_Size_Name(), "");
  EXPECT_EQ(none.Get_Design_Name(), "");
  EXPECT_EQ(none.Get_Component_Detail(0, 0), nullptr);
  EXPECT_EQ(none.Count_Components_A(Repair, true), 0);
  EXPECT_DOUBLE_EQ(none.Get_Combat_Strength(1), 0);
}

// Outside a fleet a ship fights by its design's stratagem; without one the
// name is the word for none.
TEST_F(TShip_Rules_Test, Outside_A_Fleet_The_Design_Gives_The_Stratagem) {
  TEmpire& owner = *Empire_List->Get_Empire(2);
  const std::uint16_t press_on = owner.Get_Stratagems().Add_New_Stratagem("Press On");
  const std::int32_t design = Add_Design(1, {{1, 2}});
  const auto ship = New_Ship(design);
  Vehicle_Design_List->Get_Design_By_Id(design)->Stratagem_Id = 0;
  EXPECT_EQ(ship->Get_Stratagem_Record(true), nullptr);
  EXPECT_EQ(ship->Get_Stratagem_Name(), Main_Strings->Get_Text(Sec::DC_Dlg_Design_Create, 37));
  Vehicle_Design_List->Get_Design_By_Id(design)->Stratagem_Id = press_on;
  for (const bool flag : {true, false}) {
    const TStratagem* stratagem = ship->Get_Stratagem_Record(flag);
    ASSERT_NE(stratagem, nullptr) << flag;
    EXPECT_EQ(stratagem->Name, "Press On") << flag;
  }
  EXPECT_EQ(ship->Get_Stratagem_Name(), "Press On");
}

// While a combat is being set up the owner's combat bonus adds to the
// maximum shields; a ship without supplies has none.
TEST_F(TShip_Rules_Test, The_Combat_Bonus_Raises_The_Maximum_Shields) {
  const struct {
    const char* what;
    std::uint16_t empire;
    bool supplied;
    std::int32_t maximum;
  } cases[] = {{"no combat", 0, true, 30},
               {"the owner's bonus", 2, true, 45},
               {"another empire's bonus", 3, true, 30},
               {"no supplies", 2, false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<TAbility_Record> abilities = {Ability(Shields, 1, "1", "30"),
                                              Ability(Self_Operating, 1, "1")};
    if (c.supplied) abilities.push_back(Ability(Supply_Store, 1, "500"));
    if (c.empire != 0) Combat_Set_Empire_Bonus(c.empire, 15);
    const auto ship = New_Ship(Add_Design(1, {{1, 2}}, abilities));
    Combat_Clear_Empire_Bonuses();
    EXPECT_EQ(ship->Get_Maximum_Shield_Points(), c.maximum);
  }
}

TEST_F(TShip_Rules_Test, Record_Saves_Loads_And_Saves_The_Same_Bytes) {
  const auto ship = New_Ship(Add_Design(1, {{1, 2}, {2, 1}}, {Ability(Supply_Store, 1, "300")}));
  ship->Fill_Supplies();
  ship->Add_Component_Damage(2, 7, false);
  ship->Experience = 12.5;
  ship->Crew = 3;
  ship->Get_Cargo()->Add_Population(2, 1, 5, 50, 1.0f, false);
  const std::string version = Loaded_File_Version;
  Loaded_File_Version = "1.80";
  for (const bool changes_only : {false, true}) {
    SCOPED_TRACE(changes_only);
    const Stream_Test::TBytes first = Space_Object_Test::Saved(*ship, changes_only);
    TShip copy;
    ASSERT_TRUE(Space_Object_Test::Load(copy, first, changes_only));
    EXPECT_EQ(Space_Object_Test::Saved(copy, changes_only), first);
    EXPECT_EQ(copy.Get_Cargo()->Count(), ship->Get_Cargo()->Count());
  }
  Loaded_File_Version = version;
}

// Files before 1.75 hold no refit flag: the changes record of such a file
// (here the present record with that flag cut out) reads back with the
// flag clear and every later value in its place.
TEST_F(TShip_Rules_Test, Records_Before_1_75_Read_Without_The_Refit_Flag) {
  const std::string version = Loaded_File_Version;
  Loaded_File_Version = "1.80";
  const auto ship = New_Ship(Add_Design(1, {{1, 2}}));
  ship->Name = "Wayfarer";
  ship->Fleet_Group = 3;
  ship->Refit_Done = 0;
  const Stream_Test::TBytes cleared = Space_Object_Test::Saved(*ship, true);
  ship->Refit_Done = 1;
  Stream_Test::TBytes old = Space_Object_Test::Saved(*ship, true);
  ASSERT_EQ(old.size(), cleared.size());
  std::size_t flag = 0;
  while (flag < old.size() && old[flag] == cleared[flag]) ++flag;
  const std::size_t length =
      Stream_Test::Written([](TWriter& w) { Stream_Write_Boolean(w, true); }).size();
  ASSERT_GE(flag + 1, length);
  old.erase(old.begin() + std::ptrdiff_t(flag + 1 - length),
            old.begin() + std::ptrdiff_t(flag + 1));
  Loaded_File_Version = "1.74";
  TShip read;
  read.Refit_Done = 1;
  ASSERT_TRUE(Space_Object_Test::Load(read, old, true));
  EXPECT_EQ(read.Refit_Done, 0);
  EXPECT_EQ(read.Name, "Wayfarer");
  EXPECT_EQ(read.Fleet_Group, 3);
  Loaded_File_Version = version;
}

}  // namespace
