#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "empire/EmpireList.h"
#include "empire/VehicleDesign.h"
#include "galaxy/SolarSystemList.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "rules/Abilities_Const.h"
#include "rules/Abilities_Galaxy.h"
#include "rules/Datafile_Formula_List.h"
#include "rules/Datafile_Main_Strings.h"
#include "tests/rules/Rules_Test_Support.h"

namespace {

constexpr std::uint16_t Hold = 18, Plating = 20;

// A design of empire 2 on vehicle size 1 at level 2 with 100 tonnes of
// space: a laser (component 1, 20 t, tag "beam") at levels 3 and 5 and a
// plate (component 2, 30 t, ability 20 of amount "Heavy") at level 1. The size, the design's own
// list and the laser give ability 18 with amounts following their level.
class TDesign_Test : public TAbility_Test {
 protected:
  void SetUp() override {
    TAbility_Test::SetUp();
    Create_Empires({2});
    auto size = std::make_unique<TVehicle_Size>();
    size->Abilities.Add_Ability(Ability(Hold, 1, "[%Level%] * 10"));
    Vehicle_Sizes.push_back(std::move(size));
    Vehicle_Size_Count = 1;
    Add_Component("Laser", "20", Ability(Hold, 1, "[%Level%]"));
    Add_Component("Plate", "30", Ability(Plating, 1, "\"Heavy\""));
    Components[1]->Set_Tags("beam");
    Design.Empire_Id = 2;
    Design.Vehicle_Size_Id = 1;
    Design.Vehicle_Size_Level = 2;
    Design.Total_Tonnage_Space = 100;
    Design.Get_Inherent_Abilities().Add_Ability(Ability(Hold, 1, "100"));
    for (auto [component, level] : {std::pair{1, 3}, {2, 1}, {1, 5}}) {
      TVehicle_Comp_Rec record;
      record.Setup(component, level, &Design, 2, 0, 0);
      Design.Get_Components().Add_Component_Copy(record);
    }
  }
  void TearDown() override {
    Free_Components();
    Free_Vehicle_Sizes();
    TAbility_Test::TearDown();
  }

  static void Add_Component(const std::string& name, const std::string& size,
                            const TAbility_Record& ability) {
    auto component = std::make_unique<TShip_Component>();
    component->Name = name;
    component->Tonnage_Space_Taken_Formula = Formula(size);
    component->Abilities.Add_Ability(ability);
    Components.push_back(std::move(component));
    ++Component_Count;
  }
  // A formula calling function `function` (23 answers true or false) with
  // the arguments, evaluated
  // with the design (or nothing) bound at its slot.
  static double Call(int function, const std::string& arguments, const TVehicle_Design* design) {
    TFormula_Line line;
    Parse_Call(line, function, arguments);
    if (design) line.Set_Object_Binding(Formula_Slot::Vehicle_Design, design, 0);
    return function == 23 ? line.Evaluate_Boolean() : line.Evaluate_Real();
  }
  static std::string Quoted(std::uint16_t type) {
    return "\"" + Get_Ability_Type_Name(type) + "\"";
  }

  TVehicle_Design Design;
};

TEST_F(TDesign_Test, Sources_In_Order_With_Their_Levels) {
  TDesign_Abilities& abilities = Design.Get_Abilities();
  // Size at level 2, the design's own, the laser at 3 and at 5.
  EXPECT_EQ(abilities.Get_Ability_Total(2, Hold, 1, 0), 20 + 100 + 3 + 5);
  EXPECT_EQ(abilities.Count_Abilities_Of_Type(2, Hold), 4);
  EXPECT_TRUE(abilities.Has_Ability(2, Plating));
  EXPECT_EQ(Design.Get_Component(2)->Space_Taken, 30);
  EXPECT_EQ(Design.Get_Component(4), nullptr);
  // The galaxy-wide holder asks a design through its own holder.
  System_List = std::make_unique<TSystem_List>();
  TGalaxy_Abilities& galaxy = System_List->Get_Abilities();
  galaxy.Set_Source(2, 0, 0, Ability_Owner::Vehicle_Design, &Design);
  EXPECT_TRUE(galaxy.Has_Ability(2, Plating));
  galaxy.Set_Source(2, 0, 0, Ability_Owner::Vehicle_Design, static_cast<TVehicle_Design*>(nullptr));
  EXPECT_FALSE(galaxy.Has_Ability(2, Plating));
  System_List.reset();
}

TEST_F(TDesign_Test, Formula_Functions_Over_The_Bound_Design) {
  const struct {
    int function;
    std::string arguments;
    double with_design;
  } cases[] = {
      {24, Quoted(Hold) + ", 1", 128},
      {24, Quoted(Hold) + ", 3", 0},  // no amount 3
      {24, "\"no such ability\", 1", 0},
      {25, Quoted(Hold), 4},
      {26, Quoted(Hold) + ", 0", 40},             // both lasers, any amount
      {26, Quoted(Hold) + ", 5", 20},             // the laser whose amount is 5
      {26, Quoted(Plating) + ", \"heavy\"", 30},  // amount texts match in any case
      {26, Quoted(Plating) + ", \"Light\"", 0},
      {23, "\"BEAM\"", 1},
      {23, "\"\"", 0},
      {27, "\"laser\"", 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Call(c.function, c.arguments, &Design), c.with_design)
        << c.function << " " << c.arguments;
    EXPECT_EQ(Call(c.function, c.arguments, nullptr), 0) << c.function << " " << c.arguments;
  }
  Design.Total_Tonnage_Space = 0;
  EXPECT_EQ(Call(26, Quoted(Hold) + ", 0", &Design), 0);
}

// Ability 7 of scope 16 on the laser, and later on the plate: designs
// carrying the same component definition give it once galaxy-wide, another
// definition adds its own.
TEST_F(TDesign_Test, A_Galaxy_Ability_Counts_Once_Per_Component_Definition) {
  const TAbility_Record far = Ability(7, 16, "6");
  Components[1]->Abilities.Add_Ability(far);
  System_List = std::make_unique<TSystem_List>();
  System_List->Set_Count(1);
  TVehicle_Design other;
  other.Empire_Id = 2;
  auto place = [](TVehicle_Design& design, int component) {
    TVehicle_Comp_Rec record;
    record.Setup(component, 1, &design, 2, 0, 0);
    design.Get_Components().Add_Component_Copy(record);
  };
  place(other, 1);
  Design.Get_Components().Clear();
  place(Design, 1);
  auto total = [&] {
    System_List->Remove_System_Ability_Results(1);
    System_List->Add_Ability_Results(Design.Get_Abilities(), 2, 1);
    System_List->Add_Ability_Results(other.Get_Abilities(), 2, 1);
    TGalaxy_Abilities& galaxy = System_List->Get_Abilities();
    galaxy.Set_Source(2, 0, 0, 0);
    return galaxy.Get_Ability_Total(2, 7, 1, 0);
  };
  EXPECT_EQ(total(), 6);
  Components[2]->Abilities.Add_Ability(far);
  place(other, 2);
  EXPECT_EQ(total(), 12);
  System_List.reset();
}

}  // namespace
