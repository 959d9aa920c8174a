// Every built-in formula function called over one small galaxy, and the
// guard that keeps a vehicle size's formula from calling itself without end.

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "Planet_Test_Fixture.h"
#include "core/Global_Names.h"
#include "empire/Politics_TreatyElements.h"
#include "empire/VehicleDesign.h"
#include "gamedata/Datafile_Facility.h"
#include "gamedata/Datafile_PlanetPhysicalTypes.h"
#include "gamedata/Datafile_RacialTraits.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "gamedata/Datafile_TechArea.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "rules/Abilities_Const.h"
#include "rules/Datafile_Formula_Functions.h"
#include "rules/Datafile_Requirements.h"

namespace {

using namespace Space_Object_Test;

constexpr std::uint16_t Marked = 18;  // the ability type the rows ask for

// Two systems. In system 1 the planet of empire 2 (people of race 1 and of
// race 2, who breathe another air) carries two "Relay" facilities (which
// have the marked ability) and one "Dock", and queues a relay, a dock and a
// design. In system 2 the planet of empire 3 (race 1 only) carries and
// queues one relay. Empire 2 has explored system 1, empire 3 system 2.
// Scores 50, 200 and 80; empire 2 is played by the computer, empire 3 is
// of the second setup kind; all three have had treaties for 45 turns
// except empire 1's toward the others, 35. Empire 2 has reached level 4 of
// 10 in "Propulsion" and all 5 of "Shields". A design of empire 2 (100 t
// of space) holds two "Ion Lance" weapons (20 t, tag "beam", marked 4) and
// a "Hull Plate" (30 t) and is marked 100 of its own. Vehicle size 1
// gives three times its level; size 2 asks its own value.
class TFormula_Galaxy_Test : public TPlanet_Test {
 protected:
  void SetUp() override {
    TPlanet_Test::SetUp();
    Add_Tables();
    Add_Design();
    Add_Empires();
    TPlanet_Owner& colony = Colonise(2, 50, 0, 10);
    Fill_Colony(colony, 2, {1, 1, 2});
    Queue(colony, {{1, 1}, {1, 2}, {2, 1}});
    TPlanet second;
    second.System = 2;
    second.Sector = Sector_A;
    second.Set_Planet_Values(Planet_Type, "Moor", 100, 80, 60, 1.0f, 1.25, 290, 9000);
    Second_Id = Space_Object_List->Add_Object(second);
    TPlanet_Owner record(Second());
    record.Set_Owner(3, 1, 20, "Mining", false);
    Second().Set_Colony(record);
    Fill_Colony(*Second().Get_Planet_Owner(), 3, {1});
    Queue(*Second().Get_Planet_Owner(), {{1, 1}});
    for (int id : {1, 2}) System(id).Update_Contents(true);
    System(1).Set_Explored_By_Player(2, true);
    System(2).Set_Explored_By_Player(3, true);
    Empire_List->Get_Empire(2)->Get_Construction_Queues().Queue_Object_Ids.Add(Planet_Id);
  }
  void TearDown() override {
    Planet_Physical_Types.reset();
    Free_Racial_Traits();
    Free_Tech_Areas();
    Free_Facilities();
    Free_Components();
    Free_Vehicle_Sizes();
    TPlanet_Test::TearDown();
  }

  TPlanet& Second() const {
    return dynamic_cast<TPlanet&>(*Space_Object_List->Get_Object_By_ID(Second_Id));
  }

  void Add_Tables() {
    for (const char* name : {"Relay", "Dock"}) {
      Facilities.push_back(std::make_unique<TFacility>());
      Facilities.back()->f_name = name;
      ++Facility_Count;
    }
    Facilities[1]->f_abilities.Add_Ability(Ability(Marked, "1"));
    for (const char* name : {"Thick Hide", "Keen Sight"}) {
      Racial_Traits.push_back(std::make_unique<TRacial_Trait>());
      Racial_Traits.back()->Name = name;
      ++Racial_Trait_Count;
    }
    Bound_Race = std::make_unique<TRace>();  // sized for the traits
    Bound_Race->Set_Trait(2, 1);
    Planet_Physical_Types = std::make_unique<TPlanet_Physical_Types>();
    Planet_Physical_Types->Add({"Rocky", "", 0, ""});
    Bound_Race->Set_Planet_Type(1);
    const std::string requirements_key = Main_Strings->Get_Text(Sec::Datafile_Requirements, 1);
    TTest_Record record;
    record.Fields[requirements_key] = "2";
    for (int n : {1, 2}) {
      auto key = [&](int entry) {
        return Replace_Placeholder(Main_Strings->Get_Text(Sec::Datafile_Requirements, entry),
                                   Main_Strings->Get_Text(Sec::Datafile_Requirements, 9),
                                   std::to_string(n));
      };
      record.Fields[key(10)] = "R";
      record.Fields[key(11)] = n == 1 ? "true" : "false";
    }
    Requirements.Read_From_Record(record.Callbacks(), true);
  }

  void Add_Design() {
    for (const char* formula : {"[%Level%] * 3", "Vehicle_Size_Value() + 5"}) {
      Vehicle_Sizes.push_back(std::make_unique<TVehicle_Size>());
      Vehicle_Sizes.back()->Capacity_Formula = Formula_List->Add_Unnamed(formula);
      ++Vehicle_Size_Count;
    }
    for (const char* name : {"Ion Lance", "Hull Plate"}) {
      Components.push_back(std::make_unique<TShip_Component>());
      Components.back()->Name = name;
      ++Component_Count;
    }
    TShip_Component& lance = *Components[1];
    lance.Kind = 2;
    lance.Set_Tags("beam");
    lance.Tonnage_Space_Taken_Formula = Formula_List->Add_Unnamed("20");
    lance.Abilities.Add_Ability(Ability(Marked, "4"));
    Components[2]->Tonnage_Space_Taken_Formula = Formula_List->Add_Unnamed("30");
    Design.Empire_Id = 2;
    Design.Vehicle_Size_Id = 1;
    Design.Total_Tonnage_Space = 100;
    Design.Get_Inherent_Abilities().Add_Ability(Ability(Marked, "100"));
    for (int component : {1, 2, 1}) {
      TVehicle_Comp_Rec record;
      record.Setup(component, 1, &Design, 2, 0, 0);
      Design.Get_Components().Add_Component_Copy(record);
    }
  }

  static void Add_Empires() {
    for (const char* name : {"Propulsion", "Shields"}) {
      Tech_Areas.push_back(std::make_unique<TTech_Area>());
      Tech_Areas.back()->Name = name;
      Tech_Areas.back()->Highest_Level = Tech_Area_Count == 0 ? 10 : 5;
      Tech_Areas.back()->Number = static_cast<std::uint16_t>(++Tech_Area_Count);
    }
    TEmpire_Research& research = Empire_List->Get_Empire(2)->Get_Research();
    research.Reset_Areas(Tech_Area_Count);
    research.Set_Level_If_Allowed(1, 4, nullptr);
    research.Set_Level_If_Allowed(2, 5, nullptr);
    const double scores[] = {50, 200, 80};
    for (int k = 1; k <= 3; ++k) {
      TEmpire& empire = *Empire_List->Get_Empire(k);
      empire.Score = scores[k - 1];
      for (int l = 1; l <= 3; ++l)
        if (l != k) empire.Get_Political_Status().Set_Treaty(Political_Target_Empire, l, {});
      for (int turn = 1; turn <= (k == 1 ? 35 : 45); ++turn)
        empire.Get_Political_Status().Advance_Turns();
    }
    Empire_List->Get_Empire(2)->Computer_Controlled = true;
    Empire_List->Get_Empire(3)->Minor_Empire = true;
  }

  // Facilities of the table numbers, owned by the empire.
  static void Fill_Colony(TPlanet_Owner& colony, std::uint16_t empire,
                          std::initializer_list<std::int32_t> facilities) {
    for (std::int32_t facility : facilities)
      colony.Cargo.Add_Facility(empire, facility, 1, 0, false);
  }
  // Queued items of a kind (1 facility, 2 design) and a target.
  static void Queue(TPlanet_Owner& colony,
                    std::initializer_list<std::pair<std::uint8_t, std::int32_t>> items) {
    for (auto [kind, target] : items) {
      TConstruction_Queue_Item item;
      item.Kind = kind;
      item.Target_Id = target;
      item.Count = 1;
      colony.Get_Planet().Get_Construction_Queue()->Add_Item_Copy(item, false);
    }
  }

  // What the rows find bound: everything of the first planet's empire, the
  // second planet's things and the self-asking vehicle size, or nothing.
  enum class TBound { Full, Second, None };

  TFormula_Object_Pointers Bindings(TBound bound) {
    TFormula_Object_Pointers objects;
    if (bound == TBound::Full) {
      objects.Set(Formula_Slot::Ship_Component, Components[1].get(), 0);
      objects.Set(Formula_Slot::Facility, Facilities[1].get(), 1);
      objects.Set(Formula_Slot::Vehicle_Size, Vehicle_Sizes[1].get(), 7);
      objects.Set(Formula_Slot::Vehicle_Design, &Design, 0);
      objects.Set(Formula_Slot::Star_System, &System(1), 0);
      objects.Set(Formula_Slot::Space_Object, static_cast<const TSpace_Object*>(&Planet()), 0);
      objects.Set(Formula_Slot::Empire, Empire_List->Get_Empire(2), 0);
      objects.Set(Formula_Slot::Race, Bound_Race.get(), 0);
      objects.Set_Requirements(&Requirements, 0);
    } else if (bound == TBound::Second) {
      objects.Set(Formula_Slot::Vehicle_Size, Vehicle_Sizes[2].get(), 7);
      objects.Set(Formula_Slot::Star_System, &System(2), 0);
      objects.Set(Formula_Slot::Space_Object, static_cast<const TSpace_Object*>(&Second()), 0);
      objects.Set(Formula_Slot::Empire, Empire_List->Get_Empire(3), 0);
    }
    return objects;
  }

  TVehicle_Design Design;
  std::unique_ptr<TRace> Bound_Race;
  TRequirements Requirements{TFormula_Object_Ref(), Formula_Slot::Facility};
  std::int32_t Second_Id = 0;
};

// The type and the value: "L3", "R2.5", "B1", "T:text".
std::string Shown(const TFormula_Value& value) {
  char real[32];
  switch (value.Value_Type) {
    case Formula_Type_Long:
      return "L" + std::to_string(value.Long_Value);
    case Formula_Type_Real:
      std::snprintf(real, sizeof real, "R%g", value.Real_Value);
      return real;
    case Formula_Type_Boolean:
      return "B" + std::to_string(value.Long_Value);
    default:
      return "T:" + value.Text_Value;
  }
}

// Function `function` over the arguments with the objects bound, shown.
std::string Called(int function, const std::vector<TFormula_Value>& arguments,
                   const TFormula_Object_Pointers& objects) {
  const TFormula_Variable_List variables;
  TFormula_Value result;
  Call_Formula_Function(function, arguments.data(), static_cast<int>(arguments.size()),
                        {variables, objects, false}, result);
  return Shown(result);
}

TEST_F(TFormula_Galaxy_Test, Every_Function_Answers_From_The_Galaxy) {
  using B = TBound;
  const TFormula_Value marked = Text_Value(Get_Ability_Type_Name(Marked));
  const struct {
    int function;
    std::vector<TFormula_Value> arguments;
    TBound bound;
    std::string shown;
  } cases[] = {
      {1, {Long_Value(3), Real_Value(2.5)}, B::None, "R3"},
      {1, {Long_Value(3), Long_Value(2)}, B::None, "L3"},
      {2, {Long_Value(3), Long_Value(2)}, B::None, "L2"},
      {3, {Real_Value(-2.7)}, B::None, "R-2"},
      {4, {Real_Value(-2.7)}, B::None, "R-0.7"},
      {5, {Real_Value(-2.7)}, B::None, "L-2"},
      {6, {Real_Value(2.5)}, B::None, "L2"},
      {6, {Real_Value(3.5)}, B::None, "L4"},
      {7, {Long_Value(0)}, B::None, "R1"},
      {8, {Long_Value(0)}, B::None, "L0"},
      {8, {Real_Value(1)}, B::None, "R0"},
      {9, {}, B::None, "R3.14159"},
      {10, {Long_Value(2), Long_Value(10)}, B::None, "R1024"},
      {11, {Long_Value(-3)}, B::None, "R9"},
      {12, {Long_Value(-4)}, B::None, "L0"},
      {12, {Long_Value(16)}, B::None, "R4"},
      {13, {Long_Value(1), Text_Value("a"), Long_Value(5)}, B::None, "T:a"},
      {13, {Long_Value(2), Text_Value("a"), Long_Value(5)}, B::None, "L5"},
      {14, {Long_Value(3), Long_Value(4)}, B::None, "B1"},
      {14, {Text_Value("Relay"), Text_Value("RELAY")}, B::None, "B1"},
      {15, {}, B::Full, "T:" + Component_Kind_Name(2)},
      {16, {}, B::Full, "L21"},
      {16, {}, B::Second, "L5"},  // asks its own value: that call answers 0
      {17, {}, B::None, "T:"},
      {18, {Text_Value("propulsion")}, B::Full, "L4"},
      {18, {Text_Value("propulsion")}, B::None, "L0"},
      {19, {}, B::None, "L2400"},
      {20, {Text_Value("keen sight")}, B::Full, "B1"},
      {20, {Text_Value("Thick Hide")}, B::Full, "B0"},
      {21, {Long_Value(2)}, B::Full, "B1"},
      {21, {Long_Value(1)}, B::Full, "B0"},
      {22, {Long_Value(1)}, B::Full, "B1"},
      {22, {Long_Value(2)}, B::Full, "B0"},
      {22, {Long_Value(1)}, B::None, "B0"},
      {23, {Text_Value("BEAM")}, B::Full, "B1"},
      {24, {marked, Long_Value(1)}, B::Full, "R108"},
      {25, {marked}, B::Full, "L3"},
      {26, {marked, Long_Value(0)}, B::Full, "L40"},
      {27, {Text_Value("ion lance")}, B::Full, "L2"},
      {28, {}, B::None, "L2"},
      {29, {Long_Value(2)}, B::None, "R200"},
      {29, {Long_Value(9)}, B::None, "L0"},
      {30, {Long_Value(1)}, B::None, "B1"},
      {30, {Long_Value(2)}, B::None, "B0"},
      {31, {Long_Value(2)}, B::None, "L250"},
      {31, {Long_Value(1)}, B::None, "L0"},
      {32, {Long_Value(2)}, B::None, "L60"},
      {33, {}, B::None, "L3"},
      {34, {Long_Value(2)}, B::None, "L50"},
      {34, {Long_Value(1)}, B::None, "L0"},
      {35, {Long_Value(3)}, B::None, "L1"},
      {36, {Long_Value(1)}, B::None, "L2"},
      {37, {marked}, B::Full, "B1"},
      {38, {}, B::Full, "B1"},
      {39, {marked}, B::Full, "B1"},
      {39, {Text_Value("No such ability")}, B::Full, "B0"},
      {40, {Long_Value(1), Long_Value(1)}, B::None, "L1"},
      {41, {Text_Value("ROCKY")}, B::Full, "B1"},
      {42, {marked}, B::Full, "L2"},
      {42, {marked}, B::Second, "L1"},
      {43, {Text_Value("dock")}, B::Full, "L1"},
      {44, {marked}, B::Full, "L2"},
      {44, {marked}, B::Second, "L1"},
      {45, {Text_Value("relay")}, B::Full, "L2"},
      {46, {marked}, B::Full, "L1"},
      {47, {Text_Value("Dock")}, B::Full, "L1"},
      {48, {marked}, B::Full, "L1"},
      {48, {marked}, B::Second, "L1"},
      {49, {Text_Value("dock")}, B::Full, "L1"},
      {50, {}, B::Full, "B1"},
      {50, {}, B::Second, "B0"},
      {51, {marked}, B::Full, "L2"},
      {51, {marked}, B::Second, "L1"},
      {52, {Text_Value("dock")}, B::Full, "L1"},
      {53, {marked}, B::Full, "L1"},
      {53, {marked}, B::None, "L0"},
      {54, {Text_Value("Dock")}, B::Full, "L1"},
  };
  std::set<int> called;
  for (const auto& c : cases) {
    ASSERT_EQ(Formula_Function_Argument_Count(c.function), static_cast<int>(c.arguments.size()))
        << c.function;
    EXPECT_EQ(Called(c.function, c.arguments, Bindings(c.bound)), c.shown)
        << c.function << " " << static_cast<int>(c.bound);
    called.insert(c.function);
  }
  EXPECT_EQ(called.size(), static_cast<std::size_t>(Formula_Function_Count));
}

// The rows over queued facilities count every unit an item orders.
TEST_F(TFormula_Galaxy_Test, Queued_Facility_Rows_Count_The_Units_Of_Each_Item) {
  TConstruction_Queue& queue = *Planet().Get_Construction_Queue();
  for (int n : {1, 2}) queue.Get_Item(n)->Count = 3;
  const TFormula_Value marked = Text_Value(Get_Ability_Type_Name(Marked));
  for (const int function : {46, 48, 53})
    EXPECT_EQ(Called(function, {marked}, Bindings(TBound::Full)), "L3") << function;
  for (const int function : {47, 49, 54})
    EXPECT_EQ(Called(function, {Text_Value("Dock")}, Bindings(TBound::Full)), "L3") << function;
}

// Both answers of the peace row that the galaxy above does not show.
TEST_F(TFormula_Galaxy_Test, Peace_Ends_With_One_Unfriendly_Pair_And_Needs_Two_Empires) {
  auto peace = [] { return Called(33, {}, {}); };
  Empire_List->Get_Empire(3)->Get_Political_Status().Set_Red_State(Political_Target_Empire, 1);
  EXPECT_EQ(peace(), "L0");
  for (int k : {1, 3}) Empire_List->Get_Empire(k)->Eliminated = true;
  EXPECT_EQ(peace(), "L0");
}

// A vehicle size whose formula asks the size's own value answers at once,
// whoever asks: the inner call gives 0.
TEST_F(TFormula_Galaxy_Test, A_Vehicle_Size_Asking_Its_Own_Value_Ends) {
  EXPECT_EQ(Vehicle_Sizes[2]->Evaluate_Design_Formula(2, 7), 5);
  EXPECT_EQ(Vehicle_Sizes[1]->Evaluate_Design_Formula(0, 7), 21);
}

}  // namespace
