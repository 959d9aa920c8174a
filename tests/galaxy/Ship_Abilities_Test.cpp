#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "empire/EmpireList.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceObject_Ship.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "gamedata/Datafile_ShipExperienceLevels.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "rules/Abilities_Galaxy.h"
#include "rules/Abilities_Results.h"
#include "rules/Datafile_Formula_List.h"
#include "rules/Datafile_Main_Strings.h"
#include "tests/rules/Rules_Test_Support.h"

namespace {

constexpr std::uint16_t Hold_Ability = 18, Plating_Ability = 20, Far_Reach = 7, Crew_Drill = 21;

// A ship of empire 2 in system 1 built on a design (vehicle size 1 at level
// 2, its own list) with a laser (structure 10, level 3) and a plate
// (structure 20, level 1). The size, the design and the laser give Hold at
// 20, 100 and 3; the plate gives Plating. Every component starts intact.
class TShip_Test : public TAbility_Test {
 protected:
  void SetUp() override {
    TAbility_Test::SetUp();
    Create_Empires({2});
    Vehicle_Design_List = std::make_unique<TVehicle_Design_List>();
    auto size = std::make_unique<TVehicle_Size>();
    size->Abilities.Add_Ability(Ability(Hold_Ability, 1, "[%Level%] * 10"));
    Vehicle_Sizes.push_back(std::move(size));
    Vehicle_Size_Count = 1;
    Add_Component("10", Ability(Hold_Ability, 1, "[%Level%]"));
    Add_Component("20", Ability(Plating_Ability, 1, "4"));
    auto design = std::make_unique<TVehicle_Design>();
    design->Empire_Id = 2;
    design->Vehicle_Size_Id = 1;
    design->Vehicle_Size_Level = 2;
    design->Get_Inherent_Abilities().Add_Ability(Ability(Hold_Ability, 1, "100"));
    for (auto [component, level] : {std::pair{1, 3}, {2, 1}}) {
      TVehicle_Comp_Rec record;
      record.Setup(component, level, design.get(), 2, 0, 0);
      design->Get_Components().Add_Component_Copy(record);
    }
    Design = design.get();
    Vehicle_Design_List->Add_Design(std::make_unique<TVehicle_Design>());  // another design first
    Ship.Owner = 2;
    Ship.System = 1;
    Ship.Sector = 100100;
    Ship.Set_Design(Vehicle_Design_List->Add_Design(std::move(design)), false, false, true, false);
    Ship.Set_Component_Damage(1, 0);
    Ship.Set_Component_Damage(2, 0);
  }
  void TearDown() override {
    System_List.reset();
    Ship_Experience.reset();
    Vehicle_Design_List.reset();
    Free_Components();
    Free_Vehicle_Sizes();
    TAbility_Test::TearDown();
  }

  static void Add_Component(const std::string& structure, const TAbility_Record& ability) {
    auto component = std::make_unique<TShip_Component>();
    component->Tonnage_Structure_Formula = Formula(structure);
    component->Abilities.Add_Ability(ability);
    Components.push_back(std::move(component));
    ++Component_Count;
  }
  // The types the ship's holder gathers for its owner, with or without the
  // components damaged beyond the share.
  std::multiset<std::uint16_t> Gathered(bool include_damaged) {
    TAbility_Query_Level level;
    TAbility_Query query;
    query.Empire = 2;
    query.Include_Damaged_Components = include_damaged;
    Ship.Get_Abilities().Collect_Abilities(query);
    std::multiset<std::uint16_t> types;
    const TAbilities_Result_List_Rec& results = Ability_Results();
    for (std::int32_t n = 1; n <= results.Count; ++n) types.insert(results.Records[n].Type);
    return types;
  }

  // The galaxy's questions about the ship, alone in a one-system galaxy.
  TGalaxy_Abilities& Galaxy_About_Ship() {
    System_List = std::make_unique<TSystem_List>();
    System_List->Set_Count(1);
    System_List->Get_System(1)->Update_Contents_With({&Ship}, false);
    TGalaxy_Abilities& galaxy = System_List->Get_Abilities();
    galaxy.Set_Source(2, 1, Ship.Sector, Ability_Owner::Ship, &Ship);
    return galaxy;
  }

  TVehicle_Design* Design = nullptr;
  TShip Ship;
};

TEST_F(TShip_Test, Design_Sources_At_Their_Levels) {
  EXPECT_EQ(Ship.Get_Vehicle_Design(), Design);
  EXPECT_EQ(Ship.Get_Component_Count(), 2);
  EXPECT_EQ(Ship.Get_Abilities().Get_Ability_18_Total(2, 0), 20 + 100 + 3);
  EXPECT_TRUE(Ship.Get_Abilities().Has_Ability(2, Plating_Ability));
  // A design stamps nothing of a ship: the record shows this ship's damage.
  Ship.Set_Component_Damage(2, 7);
  EXPECT_EQ(Ship.Get_Component(2)->Damage, 7);
  EXPECT_EQ(Ship.Get_Component(3), nullptr);
}

// The plate's structure is 20 and the share 0.5: up to 10 points of damage
// it still counts, beyond only for a query that includes damaged components.
TEST_F(TShip_Test, Damaged_Components_Count_Only_Within_The_Share_Or_When_Included) {
  const struct {
    std::int32_t damage;
    bool include_damaged;
    std::size_t plates;
  } cases[] = {{10, false, 1}, {11, false, 0}, {11, true, 1}, {20, true, 1}};
  for (const auto& c : cases) {
    Ship.Set_Component_Damage(2, c.damage);
    const auto types = Gathered(c.include_damaged);
    EXPECT_EQ(types.count(Plating_Ability), c.plates) << c.damage << " " << c.include_damaged;
    EXPECT_EQ(types.count(Hold_Ability), 3u) << c.damage << " " << c.include_damaged;
  }
  // A design newly set starts with every component at full damage.
  Ship.Set_Design(Ship.Design_Id, false, false, true, false);
  EXPECT_EQ(Ship.Get_Component_Damage(2), 20);
  EXPECT_EQ(Gathered(false).count(Hold_Ability), 2u);
  EXPECT_EQ(Gathered(true).count(Hold_Ability), 3u);
}

// Combat value A is ability 7 raised by ability 238 as a percentage, B the
// same with 8 and 239; the reach is the highest ability 63, whole.
TEST_F(TShip_Test, Combat_Values_And_Reach_Come_From_The_Abilities) {
  EXPECT_EQ(Ship.Get_Combat_Value_A(), 0);
  EXPECT_EQ(Ship.Get_Empire_Value_A(), 0);
  TAbilities_Inherent& own = Ship.Get_Inherent_Abilities();
  for (auto [type, amount] : {std::pair{7, "40"}, {238, "25"}, {8, "10"}, {63, "3.7"}, {63, "2"}})
    own.Add_Ability(Ability(static_cast<std::uint16_t>(type), 1, amount));
  EXPECT_FLOAT_EQ(Ship.Get_Combat_Value_A(), 50);
  EXPECT_FLOAT_EQ(Ship.Get_Combat_Value_B(), 10);
  EXPECT_EQ(Ship.Get_Empire_Value_A(), 3);
}

TEST_F(TShip_Test, An_Out_Of_Play_Ship_Answers_Nothing) {
  Ship.Get_Inherent_Abilities().Add_Ability(Ability(Hold_Ability, 1, "1"));
  Ship.Vehicle_State = 2;
  EXPECT_TRUE(Gathered(true).empty());
  EXPECT_FALSE(Ship.Get_Abilities().Has_Ability(2, Hold_Ability));
}

// Crew levels listed at thresholds 10, 100, 50 with Crew_Drill 1, 2, 3: the
// last level in file order whose threshold the experience (times the
// experience factor) reaches counts, while the ship earns experience.
TEST_F(TShip_Test, The_Crew_Level_Reached_In_The_Owners_Table) {
  Ship_Experience = std::make_unique<TShip_Experience_Levels>();
  auto ladder = std::make_unique<TShip_Experience_Level>();
  ladder->Name = "Line crews";
  for (auto [threshold, amount] : {std::pair{10, "1"}, {100, "2"}, {50, "3"}}) {
    auto crew = std::make_unique<TCrew_Level>();
    crew->Threshold = threshold;
    crew->Abilities.Add_Ability(Ability(Crew_Drill, 1, amount));
    ladder->Crew_Levels.push_back(std::move(crew));
    ++ladder->Crew_Level_Count;
  }
  Ship_Experience->Add_Level(std::make_unique<TShip_Experience_Level>());
  Ship_Experience->Add_Level(std::move(ladder));
  Empire_List->Get_Empire(2)->Set_Ship_Experience_Table("LINE CREWS");
  ASSERT_EQ(Empire_List->Get_Empire(2)->Ship_Experience_Index, 2);
  const struct {
    double experience;
    float factor;
    std::uint8_t ship_byte;
    float drill;
  } cases[] = {
      {5, 1, 1, 0},   {10, 1, 1, 1},   {60, 1, 1, 3},
      {120, 1, 1, 3}, {40, 1.5, 1, 3},  // 60 points as they count
      {60, 1, 0, 0},                    // not earning experience
  };
  for (const auto& c : cases) {
    Ship.Experience = c.experience;
    Ship.Experience_Factor = c.factor;
    Ship.Set_Ship_Byte(c.ship_byte);
    EXPECT_EQ(Ship.Get_Abilities().Get_Ability_21_Total(2, 0), c.drill) << c.experience;
  }
  Empire_List->Get_Empire(2)->Set_Ship_Experience_Table("no such table");
  Ship.Experience = 60;
  EXPECT_EQ(Ship.Get_Abilities().Get_Ability_21_Total(2, 0), 0);
}

// Through the system list: the design's galaxy-wide ability reaches the
// owner anywhere, its intact laser's system ability reaches the system, the
// damaged plate's does not.
TEST_F(TShip_Test, Galaxy_Wide_Queries_See_The_Ships_Design) {
  Design->Get_Inherent_Abilities().Add_Ability(Ability(Far_Reach, 16, "6"));
  Components[1]->Abilities.Add_Ability(Ability(Crew_Drill, 12, "2"));
  Components[2]->Abilities.Add_Ability(Ability(Crew_Drill, 12, "5"));
  for (std::int32_t n : {1, 2}) {  // values computed at set-up take the new entries
    TVehicle_Comp_Rec* record = Design->Get_Component(n);
    record->Setup(record->Component_Id, record->Level, Design, 2, 0, 0);
  }
  Ship.Set_Component_Damage(2, 11);
  System_List = std::make_unique<TSystem_List>();
  System_List->Set_Count(2);
  System_List->Get_System(1)->Update_Contents_With({&Ship}, false);
  TGalaxy_Abilities& galaxy = System_List->Get_Abilities();
  galaxy.Set_Source(2, 1, 100101, 0);
  EXPECT_EQ(galaxy.Get_Ability_21_Total(2, 0), 2);
  EXPECT_EQ(galaxy.Get_Ability_7_Total(2, 0), 6);
  galaxy.Set_Source(2, 2, 100100, 0);
  EXPECT_EQ(galaxy.Get_Ability_21_Total(2, 0), 0);
  EXPECT_EQ(galaxy.Get_Ability_7_Total(2, 0), 6);
}

// Within a hold on the ship a repeated question is answered from its first
// gathering, so damage done meanwhile is not seen; a question about another
// source gathers anew, and so does every question once the hold closed.
TEST_F(TShip_Test, A_Hold_Answers_Repeated_Questions_About_Its_Ship_From_The_First_Gathering) {
  TGalaxy_Abilities& galaxy = Galaxy_About_Ship();
  {
    TGalaxy_Abilities::THold hold(galaxy, &Ship);
    EXPECT_EQ(galaxy.Get_Ability_18_Total(2, 0), 20 + 100 + 3);
    Ship.Set_Component_Damage(1, 10);  // the laser, beyond the share
    EXPECT_EQ(galaxy.Get_Ability_18_Total(2, 0), 20 + 100 + 3) << "held";
    galaxy.Set_Source(2, 1, Ship.Sector, 0);
    EXPECT_EQ(galaxy.Get_Ability_18_Total(2, 0), 0) << "the place alone";
    galaxy.Set_Source(2, 1, Ship.Sector, Ability_Owner::Ship, &Ship);
  }
  EXPECT_EQ(galaxy.Get_Ability_18_Total(2, 0), 20 + 100);
}

// Within a hold a question reading amounts as texts gathers anew each time
// (no amount here has a text, so every record's text is empty), while a
// question reading numbers keeps its first gathering.
TEST_F(TShip_Test, A_Hold_Gathers_Questions_Reading_Texts_Anew) {
  TGalaxy_Abilities& galaxy = Galaxy_About_Ship();
  auto by_text = [&] { return galaxy.Get_Ability_Total_Where_Text(2, Hold_Ability, 1, 2, "", 0); };
  TGalaxy_Abilities::THold hold(galaxy, &Ship);
  EXPECT_EQ(galaxy.Get_Ability_18_Total(2, 0), 20 + 100 + 3);
  EXPECT_EQ(by_text(), 20 + 100 + 3);
  Ship.Set_Component_Damage(1, 10);  // the laser, beyond the share
  EXPECT_EQ(galaxy.Get_Ability_18_Total(2, 0), 20 + 100 + 3) << "held";
  EXPECT_EQ(by_text(), 20 + 100) << "gathered anew";
}

// An answer from a hold's gathering keeps only the records of the types the
// question reads, as a gathering for that question alone does.
TEST_F(TShip_Test, A_Held_Answer_Keeps_Only_The_Types_Asked) {
  TGalaxy_Abilities& galaxy = Galaxy_About_Ship();
  auto read = [&](TAbility_Type_Set types) {
    TAbility_Query_Level level;
    TAbility_Query query;
    query.Empire = 2;
    query.Types = types;
    galaxy.Collect_Abilities(query);
    std::multiset<std::uint16_t> read_types;
    const TAbilities_Result_List_Rec& results = Ability_Results();
    for (std::int32_t n = 1; n <= results.Count; ++n) read_types.insert(results.Records[n].Type);
    return read_types;
  };
  const std::multiset<std::uint16_t> every = read({}), alone = read({Plating_Ability});
  EXPECT_EQ(alone, std::multiset<std::uint16_t>{Plating_Ability});
  ASSERT_TRUE(every.count(Hold_Ability) > 0 && every.count(Plating_Ability) > 0);
  TGalaxy_Abilities::THold hold(galaxy, &Ship);
  EXPECT_EQ(read({Hold_Ability}), every) << "the first gathering takes every type";
  EXPECT_EQ(read({Plating_Ability}), alone);
  EXPECT_EQ(read({}), every);
}

// Within a hold a question reading only whether types have a record, asked
// without amounts, reads the gathering a question with amounts made: damage
// done meanwhile is not seen, and each answer is the one a fresh gathering
// gave before. A count reads how records joined, so it gathers its own.
TEST_F(TShip_Test, A_Held_Presence_Question_Reads_The_Gathering_With_Amounts) {
  TGalaxy_Abilities& galaxy = Galaxy_About_Ship();
  const std::uint16_t types[] = {Hold_Ability, Plating_Ability, Far_Reach, Crew_Drill};
  std::map<std::uint16_t, bool> fresh;
  for (std::uint16_t type : types) fresh[type] = galaxy.Has(2, type);
  ASSERT_TRUE(fresh[Plating_Ability]);
  ASSERT_FALSE(fresh[Far_Reach]);
  {
    TGalaxy_Abilities::THold hold(galaxy, &Ship);
    EXPECT_EQ(galaxy.Get_Ability_18_Total(2, 0), 20 + 100 + 3);
    Ship.Set_Component_Damage(2, 20);  // the plate, beyond the share
    for (std::uint16_t type : types) EXPECT_EQ(galaxy.Has(2, type), fresh[type]) << type;
    EXPECT_TRUE(galaxy.Has_Any_Ability_Of_Types(2, Far_Reach, Plating_Ability, 0, 0, 0));
    EXPECT_FALSE(galaxy.Has_Any_Ability_Of_Types(2, Far_Reach, Crew_Drill, 0, 0, 0));
    EXPECT_EQ(galaxy.Count_Abilities_Of_Type(2, Plating_Ability), 0) << "gathered anew";
  }
  EXPECT_FALSE(galaxy.Has(2, Plating_Ability));
}

TEST(TVehicle_Design_List_Test, Designs_Found_By_The_Ids_They_Were_Given) {
  TVehicle_Design_List list;
  for (int n = 0; n < 3; ++n)
    EXPECT_EQ(list.Add_Design(std::make_unique<TVehicle_Design>()), n + 1);
  EXPECT_EQ(list.Count(), 3);
  for (std::int32_t id : {1, 2, 3}) EXPECT_EQ(list.Get_Design_By_Id(id), list.Get_Design(id));
  EXPECT_EQ(list.Get_Design_By_Id(0), nullptr);
  EXPECT_EQ(list.Get_Design_By_Id(4), nullptr);
  list.Get_Design(3)->Id = 0;  // order broken: the search scans
  EXPECT_EQ(list.Get_Design_By_Id(2), list.Get_Design(2));
  EXPECT_EQ(list.Get_Design_By_Id(0), list.Get_Design(3));
}

}  // namespace
