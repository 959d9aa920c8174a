// What designs and their components show: a weapon's damage, accuracy and
// fire interval texts, the component values with their unit, and the values
// a design answers from its hull, the abilities and the vehicles built to it.

#include <gtest/gtest.h>

#include <tuple>
#include <utility>

#include "Vehicle_Design_Test_Support.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_Ship.h"
#include "gamedata/Datafile_DamageTypes.h"
#include "rules/Main_Strings_Sections.h"

namespace {

std::string Design_Text(int n) {
  return Main_Strings->Get_Text(Sec::VehicleDesigns, n);
}

TEST_F(Vehicle_Designs, AWeaponShowsItsDamageAccuracyAndFireInterval) {
  TVehicle_Comp_Rec laser;
  laser.Setup(Laser, 1, nullptr, 1, 0, 0);
  ASSERT_TRUE(laser.Weapon_Properties);
  TVehicle_Weap_Properties& weapon = *laser.Weapon_Properties;
  const std::string k = Design_Text(9);
  const struct {
    std::int32_t minimum, maximum;
    std::string text;
  } cases[] = {
      {500, 2500, "500-2" + k}, {0, 0, "0"},   {0, 999, "0-999"}, {1000, 1999, "1" + k + "-1" + k},
      {-5, 20, "-20"},          {-5, -1, "0"}, {3, 0, "3-0"},
  };
  // Thousands are cut, not rounded: 2500 shows as 2 and 1999 as 1, each with the suffix k. A
  // minimum of -5 prints nothing before the dash, so "-20" is the dash and the maximum 20. When
  // neither value is above zero a single 0 is shown. The two numbers handed back stay as the table
  // has them, maximum first.
  for (const auto& c : cases) {
    weapon.Min_Damage[0][2] = c.minimum;
    weapon.Max_Damage[0][2] = c.maximum;
    std::int32_t maximum = -9, minimum = -9;
    EXPECT_EQ(laser.Get_Damage_Text(20, 1, maximum, minimum), c.text)
        << c.minimum << " " << c.maximum;
    EXPECT_EQ(maximum, c.maximum);
    EXPECT_EQ(minimum, c.minimum);
  }
  weapon.Accuracy[1][3] = 40;
  weapon.Accuracy[1][4] = 51;
  std::int32_t accuracy = 0;
  // Range 35 lies between entries 3 and 4 of kind 2: 40 and 51 average to 45.5, cut to 45.
  EXPECT_EQ(laser.Get_Accuracy_Text(35, 2, accuracy), "45");
  EXPECT_EQ(accuracy, 45);

  for (const auto& [interval, seconds] :
       {std::pair{2500, "2.50"}, std::pair{1234, "1.23"}, std::pair{0, "0.00"}}) {
    // The interval is held in thousandths and shown with two decimals, so 1234 gives 1.23.
    weapon.Fire_Interval = interval;
    const std::string text = laser.Get_Fire_Interval_Text();
    EXPECT_NE(text.find(seconds), std::string::npos) << text;
    EXPECT_EQ(text.find(Design_Text(11)), std::string::npos) << text;
  }

  const TVehicle_Comp_Rec plate = [] {
    TVehicle_Comp_Rec record;
    record.Setup(Plate, 1, nullptr, 1, 0, 0);
    return record;
  }();
  std::int32_t maximum = -9, minimum = -9;
  // Without a weapon the text is a plain 0 and both numbers, -9 before the call, are set to 0.
  EXPECT_EQ(plate.Get_Damage_Text(20, 1, maximum, minimum), "0");
  EXPECT_EQ(maximum + minimum, 0);
  EXPECT_EQ(plate.Get_Fire_Interval_Text(), "");
  EXPECT_EQ(plate.Get_Target_Text(), "");
}

TEST_F(Vehicle_Designs, AComponentShowsItsValuesWithTheirUnit) {
  TVehicle_Comp_Rec plate;
  plate.Setup(Plate, 1, nullptr, 1, 0, 0);
  EXPECT_EQ(plate.Get_Space_Text(), "20 " + Design_Text(8));
  EXPECT_EQ(plate.Get_Structure_Text(), "5 " + Design_Text(8));
  // Set on the record itself, past the formulas: the texts show the stored fields. Space and
  // structure carry the unit, supply and ordnance do not.
  plate.Space_Taken = 12345;
  plate.Supply_Used = 1500.0f;
  EXPECT_EQ(plate.Get_Space_Text(), "12,345 " + Design_Text(8));
  EXPECT_EQ(plate.Get_Supply_Text(), "1,500");
  EXPECT_EQ(plate.Get_Ordnance_Text(), "0");
  // The old line must be gone afterwards; the call replaces the list and answers its new length.
  std::vector<std::string> lines{"old"};
  const int count = plate.Get_Requirement_Texts(lines);
  EXPECT_EQ(count, 1 + 2) << "the requirement text and two description lines";
  EXPECT_EQ(lines.size(), 3u);
  EXPECT_NE(lines.front(), "old");

  TVehicle_Comp_Rec none;
  none.Setup(99, 1, nullptr, 1, 0, 0);
  EXPECT_EQ(none.Get_Requirement_Texts(lines), 0);
  EXPECT_EQ(none.Get_Picture_File(1), "");
  EXPECT_EQ(none.Get_Large_Portrait_File(2), "");
}

TEST_F(Vehicle_Designs, TheHullGivesItsTextsAndScaledValues) {
  TVehicle_Size& hull = *Vehicle_Sizes[Ship_Size];
  hull.Label = "Frigate";
  hull.Real_Value = 1.5f;
  hull.Picture_Number = 7;
  hull.Movement_Set_1.Triples[0] = {100, 0.5f, 30};
  hull.Movement_Set_1.Triples[1] = {10, 0.5f, 20};
  // Each triple holds a base, a rate per tonne and a minimum. With the hull's 100 tonnes the first
  // gives 100 - 100 * 0.5 = 50, above its minimum of 30. The second gives 10 - 50 = -40 and is
  // raised to 20.
  const std::unique_ptr<TVehicle_Design> design = Make(Ship_Size, {});
  EXPECT_EQ(design->Get_Size_Text(), "Frigate");
  EXPECT_EQ(design->Get_Size_Factor(), 1.5f);
  EXPECT_EQ(design->Get_Picture_Number(), 7);
  EXPECT_EQ(design->Get_Size_Scaled_Value_1(), 50.0f) << "100 less 100 tonnes at 0.5";
  EXPECT_EQ(design->Get_Size_Scaled_Value_2(), 20.0f) << "raised to the minimum";

  const std::unique_ptr<TVehicle_Design> hull_less = Make(0, {});
  EXPECT_EQ(hull_less->Get_Size_Text(), "");
  EXPECT_EQ(hull_less->Get_Vehicle_Type_Name(), "");
  EXPECT_EQ(hull_less->Get_Size_Factor(), 0.0f);
  EXPECT_EQ(hull_less->Get_Picture_Number(), 0);
  EXPECT_EQ(hull_less->Get_Size_Scaled_Value_1(), 0.0f);
  EXPECT_EQ(hull_less->Get_Picture_File(1), "");
  EXPECT_EQ(hull_less->Get_Portrait_File(1), "");
}

TEST_F(Vehicle_Designs, AbilityValuesOfTheDesign) {
  System_List = std::make_unique<TSystem_List>();
  const struct {
    const char *base, *percent;  // abilities 167 and 168
    float value;
  } cases[] = {
      {"50", "0", 0}, {"50", "20", 60}, {"50", "-50", 25}, {"50", "-150", 0}, {"7", "1", 7},
  };
  // Ability 168 scales 167 by a percentage: 50 with 20 gives 60, with -50 gives 25. A percentage
  // of 0 switches the value off instead of leaving 50, -150 would give -25 and stops at 0, and 7
  // with 1 gives 7.07, cut to 7.
  for (const auto& c : cases) {
    Components[Drive]->Abilities.Clear();
    Give(Drive, 167, c.base);
    Give(Drive, 168, c.percent);
    EXPECT_EQ(Make(Ship_Size, {{Drive, 1}})->Get_Ability_167_Value(), c.value)
        << c.base << " " << c.percent;
  }
  // Abilities 15 and 14 sum the largest first amount for each second amount.
  Components[Drive]->Abilities.Clear();
  for (const auto& [type, amount, key] : {std::tuple{15, "30", "1"}, std::tuple{15, "50", "1"},
                                          std::tuple{15, "5", "2"}, std::tuple{14, "8", "3"}})
    Components[Drive]->Abilities.Add_Ability(
        {static_cast<std::uint16_t>(type), "", 1, 0, Formula(amount), Formula(key)});
  const std::unique_ptr<TVehicle_Design> design = Make(Ship_Size, {{Drive, 1}});
  // Under key 1 the 50 outdoes the 30, and key 2 adds its 5. The 8 counts for ability 14 alone.
  EXPECT_EQ(design->Get_Ability_15_Value(), 55);
  EXPECT_EQ(design->Get_Ability_14_Value(), 8);
}

TEST_F(Vehicle_Designs, ValuesShowAsGroupedWholeNumbers) {
  std::unique_ptr<TVehicle_Design> design = Make(Ship_Size, {{Plate, 1}, {Laser, 1}});
  // These totals are overwritten after Make, so the texts must come from the stored fields. The
  // space used is not among them: it is still 20 + 10 from the two parts.
  design->Total_Tonnage_Space = 1234567;
  design->Total_Tonnage_Structure = 1000;
  design->Space_Movement = 65000;
  design->Ground_Movement = 5;
  design->Ability_145_Total = 0;
  design->Ability_174_Total = 2;
  design->Ability_81_Total = 1500;
  design->Ability_46_Total = -20;
  const struct {
    TDesign_Value value;
    const char* text;
  } cases[] = {
      {TDesign_Value::Tonnage_Space, "1,234,567"}, {TDesign_Value::Space_Used, "30"},
      {TDesign_Value::Tonnage_Structure, "1,000"}, {TDesign_Value::Ability_167, "0"},
      {TDesign_Value::Space_Movement, "65,000"},   {TDesign_Value::Ground_Movement, "5"},
      {TDesign_Value::Ability_145, "0"},           {TDesign_Value::Ability_174, "2"},
      {TDesign_Value::Ability_81, "1,500"},        {TDesign_Value::Ability_46, "-20"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(design->Get_Value_Text(c.value), c.text) << static_cast<int>(c.value);
}

TEST_F(Vehicle_Designs, ARestrictedDamageTypeFlagsTheDesign) {
  // The damage types are global, so the test starts from an empty list and clears its own two at
  // the end.
  Free_Damage_Types();
  for (const bool restricted : {false, true}) {
    Damage_Types.push_back(std::make_unique<TDamage_Type>());
    Damage_Types.back()->Restricted_Use = restricted;
  }
  // Kept apart from the vector, so it has to be set to match the two entries added.
  Damage_Type_Count = 2;
  std::unique_ptr<TVehicle_Design> design = Make(Ship_Size, {{Plate, 1}, {Laser, 1}});
  // Damage types count from 1, so 2 is the restricted second entry; 0 and 3 lie outside the list
  // and flag nothing. The answer follows each change at once, without the design being set up
  // again.
  for (const auto& [type, flagged] :
       {std::pair{0, false}, std::pair{1, false}, std::pair{2, true}, std::pair{3, false}}) {
    design->Get_Component(2)->Weapon_Properties->Damage_Type = static_cast<std::uint16_t>(type);
    EXPECT_EQ(design->Has_Flagged_Damage_Type(), flagged) << type;
  }
  Free_Damage_Types();
}

TEST_F(Vehicle_Designs, VehiclesOfTheDesignAreCountedAndNumbered) {
  System_List = std::make_unique<TSystem_List>();
  Space_Object_List = std::make_unique<TSpace_Object_List>();
  std::unique_ptr<TVehicle_Design> design = Make(Ship_Size, {});
  design->Id = 4;
  EXPECT_EQ(design->Get_Highest_Object_Number(), 0) << "none built";
  const struct {
    std::int32_t design_id;
    const char* name;
  } ships[] = {
      {4, "Lancer 0007"}, {4, "Lancer 0012"}, {4, "Lancer X"}, {4, "12"}, {5, "Other 0099"},
  };
  // All four ships of design 4 are counted, whatever their names. The highest number is the 12 of
  // "Lancer 0012": "Lancer X" ends in no number, and the 99 belongs to design 5.
  for (const auto& s : ships) {
    TShip ship;
    ship.Design_Id = s.design_id;
    ship.Name = s.name;
    Space_Object_List->Add_Object(ship, true);
  }
  EXPECT_EQ(design->Count_Built_Objects(), 4);
  EXPECT_EQ(design->Get_Highest_Object_Number(), 12);
  Space_Object_List.reset();
}

// The plate is cut off from its owner and design and its formula raised from 5 to 9.
// Recompute_Components restores both links and works out the structure in the same record, so the
// reference stays good; the laser keeps its level 2.
TEST_F(Vehicle_Designs, ComponentsAreSetUpAgainWithTheDesignAndOwner) {
  std::unique_ptr<TVehicle_Design> design = Make(Ship_Size, {{Plate, 1}, {Laser, 2}});
  TVehicle_Comp_Rec& plate = *design->Get_Components().Get_Component(1);
  plate.Set_Empire_Id(0);
  plate.Set_Design(nullptr);
  Components[Plate]->Tonnage_Structure_Formula = Formula("9");
  design->Recompute_Components();
  EXPECT_EQ(plate.Structure, 9);
  EXPECT_EQ(plate.Empire_Id, 1);
  EXPECT_EQ(plate.Design, design.get());
  EXPECT_EQ(design->Get_Component(2)->Level, 2);
}

}  // namespace
