// The design interface functions on a new game: a design built step by step
// and made permanent, by direct calls and by a compiled script; every
// number answering its design's values, and its zero result for unknown
// empires and designs without touching the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>

#include "core/Global_Formats.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/VehicleDesignList.h"
#include "gamedata/Datafile_Inventory_Layout.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "rules/Datafile_Main_Strings.h"
#include "script/Script_InterfaceFunctions_Designs.h"
#include "script/Script_Interface_Result_Checks.h"
#include "script/Script_Interface_Test_Game.h"
#include "tests/script/Script_Program.h"

namespace {

using namespace Interface_Test;

constexpr std::int32_t Armour = 2;  // the section of armour slots

// Fixture for functions that share one work design, addressed by the id -1. Function 2 starts it,
// others fill it in, and 3 turns it into a permanent design with a positive id in
// Vehicle_Design_List.
class Script_Interface_Designs : public TScript_Interface_Game {
 protected:
  // Layouts that other tests of the program loaded would make preparing
  // fail: each test starts without them, and with no designs but its own
  // (none of the stock empires' starting designs).
  void SetUp() override {
    // The base set-up has to run first: it starts the game, and the design list is replaced
    // afterwards so that the starting designs are gone. In the other order they could come back.
    TScript_Interface_Game::SetUp();
    Free_Inventory_Layouts();
    Vehicle_Design_List = std::make_unique<TVehicle_Design_List>();
  }

  // A component empire 1 has researched that fits ships' armour slots.
  static std::int32_t Armour_Component() {
    // Takes the lowest index that fits, so repeated calls within a test name the same component as
    // long as research does not change. Zero means that there is none.
    const TEmpire_Research& research = Empire_List->Get_Empire(1)->Get_Research();
    for (int n = 1; n <= Component_Count; ++n)
      if (Get_Component(n)->Allows_Slot_Type(Armour) && Get_Component(n)->Allows_Vehicle_Type(1) &&
          research.Get_Component_Level(n))
        return n;
    return 0;
  }
  // Looks the hull up through function 102, which ignores letter case and gives 0 for an unknown
  // name.
  static std::int32_t Size(const std::string& name) { return Call(102, {Text(name)}).Get_Long(); }

  // A work design of empire 1 on the hull with one armour component.
  static void Build_Work_Design(const std::string& hull, const std::string& name) {
    // The order counts: 2 must create the work design before -1 means anything, and the hull must
    // be set before 19 can look for a slot on it. A failed ASSERT leaves this helper but not the
    // test that called it.
    ASSERT_EQ(Call(2, {Long(1)}).Get_Long(), -1);
    ASSERT_TRUE(Call(7, {Long(1), Long(-1), Long(Size(hull))}).Get_Boolean());
    ASSERT_TRUE(Call(10, {Long(-1), Text(name)}).Get_Boolean());
    // The arguments are empire, design, component, 0, section, mode and order. Mode 1 with order 1
    // picks the first slot of the section.
    ASSERT_TRUE(Call(19, {Long(1), Long(-1), Long(Armour_Component()), Long(0), Long(Armour),
                          Long(1), Long(1)})
                    .Get_Boolean());
  }
};

TEST_F(Script_Interface_Designs, ADesignIsBuiltStepByStepAndJoinsTheEmpiresDesigns) {
  ASSERT_NE(Armour_Component(), 0);
  ASSERT_TRUE(Call(1, {Long(1)}).Get_Boolean());
  ASSERT_TRUE(Design_Name_List);
  // Kept as a copy, because the second preparation reads the list again and the two readings are
  // compared.
  const std::vector<std::string> names = *Design_Name_List;
  // A second preparation loads the layouts afresh and reads the same names.
  EXPECT_TRUE(Call(1, {Long(1)}).Get_Boolean());
  EXPECT_EQ(*Design_Name_List, names);
  const std::string name = Call(13, {Long(1)}).Get_String();
  EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;

  const std::int32_t designs_before = Call(50, {Long(1)}).Get_Long();
  Build_Work_Design("Scout Hull", name);
  EXPECT_EQ(Call(14, {Long(-1)}).Get_Long(), Size("Scout Hull"));
  const std::int32_t capacity = Call(12, {Long(-1)}).Get_Long();
  EXPECT_GT(capacity, 0);
  // 11 answers the space still free, which is the total less the space used: a hull of 100 with a
  // component of 10 would give 90. With one component fitted it must be below the capacity.
  EXPECT_LT(Call(11, {Long(-1)}).Get_Long(), capacity);
  EXPECT_TRUE(Call(25, {Long(-1), Text(Get_Component(Armour_Component())->Name)}).Get_Boolean());

  // Only the work design becomes permanent.
  EXPECT_EQ(Call(3, {Long(1), Long(0)}).Get_Long(), 0);
  EXPECT_EQ(Call(50, {Long(1)}).Get_Long(), designs_before);
  const std::int32_t id = Call(3, {Long(1), Long(-1)}).Get_Long();
  ASSERT_GT(id, 0);
  const TVehicle_Design* design = Vehicle_Design_List->Get_Design_By_Id(id);
  ASSERT_NE(design, nullptr);
  EXPECT_EQ(design->Name, name);
  EXPECT_EQ(design->Empire_Id, 1);
  EXPECT_EQ(design->Get_Component_Count(), 1);
  ASSERT_EQ(Call(50, {Long(1)}).Get_Long(), designs_before + 1);
  // 51 reads by position, from 1, in the list that 50 has just built. The whole list is searched,
  // so the test does not depend on where the new design stands.
  bool listed = false;
  for (int n = 1; n <= designs_before + 1; ++n)
    listed |= Call(51, {Long(1), Long(n)}).Get_Long() == id;
  EXPECT_TRUE(listed);
  // Its name is taken now: the same work design is refused with its problems.
  EXPECT_TRUE(Call(15, {Text(name)}).Get_Boolean());
  EXPECT_EQ(Call(3, {Long(1), Long(-1)}).Get_Long(), 0);
}

TEST_F(Script_Interface_Designs, ComponentsGoToTheSlotTheModeAndOrderPick) {
  ASSERT_TRUE(Call(1, {Long(1)}).Get_Boolean());
  Build_Work_Design("Cruiser Hull", "Bulwark");
  const TVehicle_Comp_Rec* first = Work_Design->Get_Components().Get_Component(1);
  ASSERT_NE(first, nullptr);
  // The layout depends on both the hull and the ship set of the empire, so it is looked up the
  // same way here to learn which slots to expect.
  const TInventory_Layout& layout =
      *Get_Inventory_Layout(Work_Design->Get_Vehicle_Size()->Get_Inventory_Layout_Index(
          Empire_List->Get_Empire(1)->Get_Empire_Data().Get_Ship_Set_Name()));
  int first_armour = 0, last_armour = 0;
  for (int slot = 1; slot <= layout.Slot_Count; ++slot)
    if (layout.Get_Slot(slot).Slot_Type == Armour) {
      if (!first_armour) first_armour = slot;
      last_armour = slot;
    }
  // With a single armour slot, or none, first and last would be equal and the placements below
  // could not tell the orders apart.
  ASSERT_NE(first_armour, last_armour);
  EXPECT_EQ(first->Slot_Id, first_armour);
  EXPECT_EQ(first->Deck_Level, 1);
  const auto place = [](int mode, int order) {
    return Call(19, {Long(1), Long(-1), Long(Armour_Component()), Long(0), Long(Armour), Long(mode),
                     Long(order)})
        .Get_Boolean();
  };
  // Order 3 and mode 3 are refused. The index checks below rely on this: the helper placed
  // component 1, so the next accepted call must produce component 2.
  EXPECT_FALSE(place(1, 3));
  EXPECT_FALSE(place(3, 1));
  ASSERT_TRUE(place(1, 2));
  const TVehicle_Comp_Rec* last = Work_Design->Get_Components().Get_Component(2);
  // Order 2 picks the last slot of the section, where order 1 picked the first.
  EXPECT_EQ(last->Slot_Id, last_armour);
  EXPECT_EQ(last->Deck_Level, 1);
  EXPECT_EQ(last->Pixel_X, layout.Get_Slot(last_armour).X);
  // Deck level 1 is full: the next armour goes to level 2.
  ASSERT_TRUE(place(2, 0));
  EXPECT_EQ(Work_Design->Get_Components().Get_Component(3)->Deck_Level, 2);
  // A section the component does not allow, an unknown component.
  EXPECT_FALSE(
      Call(19, {Long(1), Long(-1), Long(Armour_Component()), Long(0), Long(3), Long(1), Long(1)})
          .Get_Boolean());
  // The first index past the end of the component table.
  EXPECT_FALSE(Call(19, {Long(1), Long(-1), Long(Component_Count + 1), Long(0), Long(Armour),
                         Long(1), Long(1)})
                   .Get_Boolean());
}

TEST_F(Script_Interface_Designs, ACompiledScriptDesignsAShip) {
  namespace st = script_test;
  const auto value = [](std::int32_t n) { return st::TArg{st::Expr(st::Long(n))}; };
  // The script's local variable for the id that 2 returns; the later calls pass it on instead of a
  // fixed -1.
  const TScript_Variable design = st::Local(1, 1);
  const auto work = [&design] { return st::TArg{st::Expr(st::Var(design))}; };
  // The number decides which function runs. The name is made up from it, so 7 becomes "f7".
  const auto call = [](std::uint16_t number, std::vector<st::TArg> args) {
    return st::Call("f" + std::to_string(number), Script_Call::Interface, number, std::move(args));
  };
  TScript_File built;
  st::Add_Global(built, Script_Type::Long);
  // The same steps as Build_Work_Design, in the same order, with the preparation in front and 3 at
  // the end. The new id goes to a global because the test reads it after Main has ended.
  st::Add_Function(
      built, "Main", 0, {}, {Script_Type::Long},
      st::Block(st::Call_Line(call(1, st::Args(value(1)))),
                st::Set(design, st::Expr(st::Fn(call(2, st::Args(value(1)))))),
                st::Call_Line(call(7, st::Args(value(1), work(), value(Size("Scout Hull"))))),
                st::Call_Line(call(10, st::Args(work(), st::TArg{st::Expr(st::Text("Sentinel"))}))),
                st::Call_Line(call(19, st::Args(value(1), work(), value(Armour_Component()),
                                                value(0), value(Armour), value(1), value(1)))),
                st::Set(st::Global(1), st::Expr(st::Fn(call(3, st::Args(value(1), work())))))));
  auto file = st::Reloaded(built);
  ASSERT_TRUE(file->Execute_Main("Main"));
  const std::int32_t id = st::Global_Value(*file, 1)->Get_Long();
  ASSERT_GT(id, 0);
  const std::vector<std::int32_t> ids = Vehicle_Design_List->Get_Design_Ids_Of(1);
  EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end());
  EXPECT_EQ(Vehicle_Design_List->Get_Design_By_Id(id)->Name, "Sentinel");
  EXPECT_EQ(Vehicle_Design_List->Get_Design_By_Id(id)->Get_Component_Count(), 1);
  // Running the script through Execute_Main also ends the run, which drops the work design. Direct
  // calls leave it in place.
  EXPECT_FALSE(Work_Design);
}

// Function 1 is not called here, so no name list is read. The name is then built from the empire's
// name, a text from the main strings and a number, which starts at 1.
TEST_F(Script_Interface_Designs, WithoutANameListNewNamesAreNumbered) {
  const std::string expected = Empire_List->Get_Empire(2)->Empire_Name + " " +
                               Main_Strings_Text(Sec::Script_InterfaceFunctions_Implementation, 4) +
                               " 1";
  EXPECT_EQ(Call(13, {Long(2)}).Get_String(), expected);
  EXPECT_EQ(Call(13, {Long(9)}).Get_String(), "");
}

TEST_F(Script_Interface_Designs, EveryNumberAnswersForItsDesignAndZeroWithoutOne) {
  ASSERT_TRUE(Call(1, {Long(1)}).Get_Boolean());
  Build_Work_Design("Scout Hull", "Pathfinder");
  const std::int32_t id = Call(3, {Long(1), Long(-1)}).Get_Long();
  ASSERT_GT(id, 0);
  TVehicle_Design& design = *Vehicle_Design_List->Get_Design_By_Id(id);
  // Set directly, so that 30 has 40 to read before 31 changes it to 50.
  design.Seen_Turns[2] = 40;
  const std::string armour = Get_Component(Armour_Component())->Name;
  const std::string stratagem = Empire_List->Get_Empire(1)->Get_Stratagems().Get_Stratagem(1)->Name;
  const TScript_Constant D = Long(id), E = Long(1);
  struct TCase {
    std::uint16_t Number;
    std::vector<TScript_Constant> Valid;
    TScript_Constant Expected;
    std::vector<TScript_Constant> Invalid;
  };
  // Two ways to be invalid: an id that no design has, and an empire that exists but does not own
  // the design.
  const TScript_Constant no_design = Long(id + 500), other_empire = Long(2);
  // Later rows read what earlier ones wrote. 4 sets the type "Scout" that 20, 52 and 53 look for,
  // 6 sets the "Picket" that 18 answers, 35 sets the stratagem for 36, and 21 answers true after
  // 5. Moving a reader above its writer would break it.
  std::vector<TCase> cases = {
      {4, {E, D, Text("Scout")}, Boolean(true), {other_empire, D, Text("Raider")}},
      {6, {D, Text("Picket")}, Boolean(true), {no_design, Text("x")}},
      {8, {D, Text("Light")}, Boolean(true), {no_design, Text("x")}},
      {9, {D}, Text("Pathfinder"), {no_design}},
      {11, {D}, Long(design.Total_Tonnage_Space - design.Get_Space_Used()), {no_design}},
      {12, {D}, Long(design.Total_Tonnage_Space), {no_design}},
      {14, {D}, Long(design.Vehicle_Size_Id), {no_design}},
      {15, {Text("PATHFINDER")}, Boolean(true), {Text("Pathfinder 2")}},
      {16, {E, D}, Boolean(design.Can_Be_Upgraded()), {other_empire, D}},
      {17, {E, D}, Long(design.Date_Created), {other_empire, D}},
      {18, {E, D}, Text("Picket"), {other_empire, D}},
      {20, {D}, Text("Scout"), {no_design}},
      {22, {D}, Boolean(false), {no_design}},
      {24, {D}, Boolean(false), {no_design}},
      {25, {D, Text(armour)}, Boolean(true), {D, Text("No Such Part")}},
      {27, {D}, Long(design.Space_Movement), {no_design}},
      {28, {D}, Long(design.Ground_Movement), {no_design}},
      {29, {D}, Boolean(false), {Long(-1)}},
      {30, {D, Long(2)}, Long(40), {D, Long(40)}},
      {31, {D, Long(2), Long(50)}, Boolean(true), {D, Long(0), Long(50)}},
      {32, {D}, Text("Scout Hull"), {no_design}},
      {33, {D, E}, Long(design.Get_Supply_Usage()), {D, other_empire}},
      {34, {D, E}, Long(design.Get_Ordnance_Usage()), {D, other_empire}},
      {35, {E, D, Text(stratagem)}, Boolean(true), {E, D, Text("No Such Plan")}},
      {36, {E, D}, Text(stratagem), {other_empire, D}},
      {52, {E, Text("Scout")}, Long(id), {E, Text("Raider")}},
      {53, {E, Text("scout")}, Boolean(true), {Long(0), Text("Scout")}},
      {5, {D, Boolean(true)}, Boolean(true), {no_design, Boolean(true)}},
      {21, {D}, Boolean(true), {no_design}},
  };
  for (TCase& c : cases) {
    const TScript_Constant invalid = Call(c.Number, c.Invalid);
    EXPECT_TRUE(Is_Zero(invalid, c.Expected.Get_Type())) << c.Number;
    const TScript_Constant valid = Call(c.Number, c.Valid);
    EXPECT_TRUE(Same(valid, c.Expected)) << c.Number;
  }
  // The fields are read directly, since a true answer alone does not show that a setter reached
  // the design.
  EXPECT_TRUE(design.Obsolete);
  EXPECT_EQ(design.Seen_Turns[2], 50);
  EXPECT_EQ(design.AI_Design_Type, "Scout");
  EXPECT_EQ(design.General_Type, "Picket");
  EXPECT_EQ(design.Design_Class_Name, "Light");
  // The cost as three reals.
  const TScript_Constant cost = Call(23, {D});
  EXPECT_EQ(cost.Get_Type(), Script_Type::Three_Reals);
  // The design list of empire 2 stays until 50 asks again.
  TVehicle_Design foreign;
  // The design list started empty, so this is the one design of empire 2 and 50 must answer 1.
  foreign.Empire_Id = 2;
  const std::int32_t foreign_id = Vehicle_Design_List->Add_Design_Copy(foreign);
  ASSERT_EQ(Call(50, {Long(2)}).Get_Long(), 1);
  // 51 is asked for empire 3 and still answers from the list that 50 built for empire 2. An
  // unknown empire such as 9 gets 0 all the same.
  const std::int32_t first_of_2 = Call(51, {Long(3), Long(1)}).Get_Long();
  EXPECT_EQ(first_of_2, foreign_id);
  EXPECT_EQ(Call(51, {Long(9), Long(1)}).Get_Long(), 0);
  // The untyped designs of empire 1, in place.
  std::vector<TScript_Constant> list_arguments = {E, Long_List()};
  EXPECT_TRUE(Call(54, list_arguments).Get_Boolean());
  // The design was given the type "Scout" above, so it must be missing from the untyped list; -1
  // means not found.
  EXPECT_EQ(list_arguments[1].Get_Long_List()->Index_Of(id), -1);
  // The same record is added again for empire 1. It has no type, so the next call must bring it
  // into the list, where positions count from 1.
  foreign.Empire_Id = 1;
  const std::int32_t untyped = Vehicle_Design_List->Add_Design_Copy(foreign);
  EXPECT_TRUE(Call(54, list_arguments).Get_Boolean());
  EXPECT_GT(list_arguments[1].Get_Long_List()->Index_Of(untyped), 0);
  EXPECT_FALSE(Call(54, {E}).Get_Boolean());
}

TEST_F(Script_Interface_Designs, AfterARunNoWorkDesignOrLayoutsRemain) {
  // Prepared twice, so that the end of the run is also tested after layouts were loaded a second
  // time.
  ASSERT_TRUE(Call(1, {Long(1)}).Get_Boolean());
  ASSERT_TRUE(Call(1, {Long(1)}).Get_Boolean());
  ASSERT_EQ(Call(2, {Long(1)}).Get_Long(), -1);
  // An unknown empire gets 0 and no new work design, and the one already started must survive the
  // refused call.
  EXPECT_EQ(Call(2, {Long(0)}).Get_Long(), 0);
  ASSERT_TRUE(Work_Design);
  // Direct calls do not end a run, so the end is called by hand. From then on -1 names no design:
  // reading its name finds nothing and renaming it is refused.
  Script_Interface_End_Run();
  EXPECT_EQ(Inventory_Layout_File, "");
  EXPECT_EQ(Call(9, {Long(-1)}).Get_String(), "");
  EXPECT_FALSE(Call(10, {Long(-1), Text("Ghost")}).Get_Boolean());
}

}  // namespace
