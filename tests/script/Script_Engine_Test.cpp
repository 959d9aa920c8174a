// Running compiled scripts: values and slots, the pool, operators and
// left-to-right expressions, the eight statements, calls, the run's bounds
// (step budget, no re-entry, errors ending only the run) and the debug lines.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Global.h"
#include "rules/Datafile_Main_Strings.h"
#include "script/Script_Constant_Pool.h"
#include "script/Script_File_Execution.h"
#include "script/Script_Global.h"
#include "tests/script/Script_Program.h"

namespace script_test {

namespace {

std::string Strings(int section, int entry) {
  return Main_Strings_Text(section, entry);
}

bool Has_Line_Containing(const TScript_File& file, const std::string& part) {
  for (const std::string& line : file.Debug_Lines)
    if (line.find(part) != std::string::npos) return true;
  return false;
}

// The slot table as a saved game holds it.
std::vector<std::uint8_t> Saved_Slots(const TScript_Variable_Value_List& slots) {
  TMemoryStream stream;
  {
    TWriter writer(stream, 4096);
    slots.Save_To_Stream(writer);
  }
  return std::vector<std::uint8_t>(stream.Memory(), stream.Memory() + stream.Get_Size());
}

class Script_Engine : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(Load_Main_Strings_File(std::string(OVX_RUN_DIR) + "/data/MainStrings.txt"));
  }
  static void TearDownTestSuite() { Main_Strings.reset(); }
  void TearDown() override { Script_Step_Budget = Default_Script_Step_Budget; }

  // Runs the entry function "Main" of the program; the file is kept for
  // looking at its slots and debug lines.
  std::unique_ptr<TScript_File> Run(const TScript_File& built, std::uint8_t debug_level = 0) {
    auto file = Reloaded(built);
    file->Debug_Level = debug_level;
    m_run_result = file->Execute_Main("Main");
    return file;
  }
  bool m_run_result = false;
};

}  // namespace

// ---- Values, slots and the pool ----

TEST_F(Script_Engine, Slots_Are_Declared_Into_The_Highest_Free_Slot) {
  TScript_Variable_Value_List slots;
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(slots.Declare("v", Script_Type::Long, 1), i);
  EXPECT_TRUE(slots.Free_Slot(2));
  EXPECT_TRUE(slots.Free_Slot(4));
  EXPECT_FALSE(slots.Free_Slot(0));
  EXPECT_FALSE(slots.Free_Slot(6));
  EXPECT_EQ(slots.Declare("a", Script_Type::Three_Reals, 1), 4);
  EXPECT_EQ(slots.Declare("Targets", Script_Type::Long_List, 1), 2);
  EXPECT_EQ(slots.Declare("c", Script_Type::Long, 1), 6);

  const TScript_Constant* vector = slots.Get_Cell(4);
  EXPECT_EQ(vector->Get_Type(), Script_Type::Three_Reals);
  EXPECT_EQ(vector->Get_Three_Reals(), (std::array<double, 3>{0, 0, 0}));
  EXPECT_EQ(slots.Get_Cell(2)->Get_Text(2), "Targets[0 " + Strings(Sec::Script_Constant, 4));

  // Freed high to low, twice over, or taken with scope tag 0: the highest
  // free slot still comes first, and each only once.
  EXPECT_TRUE(slots.Free_Slot(5));
  EXPECT_TRUE(slots.Free_Slot(3));
  EXPECT_TRUE(slots.Free_Slot(5));
  EXPECT_EQ(slots.Declare("t", Script_Type::Long, 0), 5);
  EXPECT_EQ(slots.Declare("u", Script_Type::Long, 1), 5);
  EXPECT_EQ(slots.Declare("w", Script_Type::Long, 1), 3);
  EXPECT_EQ(slots.Declare("x", Script_Type::Long, 1), 7);
}

TEST_F(Script_Engine, The_Slot_Stamp_Changes_Whenever_A_Declaration_May_Find_Another_Slot) {
  TScript_Variable_Value_List slots;
  TScript_Variable_Value_List other;
  TScript_Constant outside;
  const int owner = 0;
  std::vector<std::uint64_t> seen{slots.Stamp()};
  const auto changed = [&] {
    const bool fresh = std::find(seen.begin(), seen.end(), slots.Stamp()) == seen.end();
    seen.push_back(slots.Stamp());
    return fresh;
  };
  slots.Declare("a", Script_Type::Long, 1);
  EXPECT_TRUE(changed());
  slots.Set_Value(1, outside);
  EXPECT_FALSE(changed());  // a value, not a slot, changed
  // Binding, freeing a slot in use and keeping change what the slot holds,
  // not the slot.
  EXPECT_TRUE(slots.Bind_Cell(1, &outside));
  EXPECT_FALSE(changed());
  EXPECT_EQ(slots.Get_Cell(1), &outside);
  EXPECT_TRUE(slots.Keep_Slot(1, &owner));
  EXPECT_FALSE(changed());
  EXPECT_EQ(slots.Get_Cell(1), nullptr);
  EXPECT_EQ(slots.Declare_Kept(1, &owner, Script_Type::Long, 1), 1);
  EXPECT_FALSE(changed());
  EXPECT_TRUE(slots.Free_Slot(1));
  EXPECT_FALSE(changed());
  EXPECT_EQ(slots.Get_Cell(1), nullptr);
  // Freeing a kept slot hands it to any declaration.
  EXPECT_EQ(slots.Declare_Kept(1, &owner, Script_Type::Long, 1), 0);
  slots.Declare("c", Script_Type::Long, 1);
  EXPECT_TRUE(changed());
  EXPECT_TRUE(slots.Keep_Slot(1, &owner));
  EXPECT_FALSE(changed());
  EXPECT_TRUE(slots.Free_Slot(1));
  EXPECT_TRUE(changed());
  EXPECT_FALSE(slots.Is_Kept_For(1, &owner));
  // A declaration into a free slot may give a declaration another slot.
  slots.Declare("b", Script_Type::Long, 1);
  EXPECT_TRUE(changed());
  slots.Clear();
  EXPECT_TRUE(changed());
  other.Declare("b", Script_Type::Long, 1);
  EXPECT_NE(other.Stamp(), slots.Stamp());
}

TEST_F(Script_Engine, A_Kept_Slot_Reads_As_Free_And_Only_Its_Owner_Takes_It_Back) {
  const int owner = 0;
  const int stranger = 0;
  TScript_Variable_Value_List slots;
  slots.Declare("a", Script_Type::Long, 1);
  slots.Declare("Targets", Script_Type::Long_List, 1);
  TScript_Constant* cell = slots.Get_Cell(2);
  cell->Edit_Long_List()->Add(7);
  EXPECT_TRUE(slots.Keep_Slot(2, &owner));
  TScript_Constant read;
  EXPECT_FALSE(slots.Get_Value(2, read));
  EXPECT_FALSE(slots.Set_Value(2, read));
  // Nobody else takes it, not even when it is the highest slot.
  EXPECT_EQ(slots.Declare("b", Script_Type::Long, 1), 3);
  EXPECT_EQ(slots.Declare_Kept(2, &stranger, Script_Type::Long_List, 1), 0);
  EXPECT_EQ(slots.Declare_Kept(3, &owner, Script_Type::Long, 1), 0);  // in use, not kept
  EXPECT_EQ(slots.Declare_Kept(0, &owner, Script_Type::Long, 1), 0);
  EXPECT_EQ(slots.Declare_Kept(2, &owner, Script_Type::Long_List, 1), 2);
  // The same cell again, holding the default of its type afresh.
  EXPECT_EQ(slots.Get_Cell(2), cell);
  EXPECT_EQ(cell->Get_Text(2), "Targets[0 " + Strings(Sec::Script_Constant, 4));
  // Taken back once only.
  EXPECT_EQ(slots.Declare_Kept(2, &owner, Script_Type::Long_List, 1), 0);
}

TEST_F(Script_Engine, A_Kept_Slot_Is_Written_As_A_Free_One) {
  const int owner = 0;
  TScript_Variable_Value_List kept;
  TScript_Variable_Value_List freed;
  for (TScript_Variable_Value_List* slots : {&kept, &freed}) {
    slots->Declare("a", Script_Type::Long, 1);
    slots->Declare("b", Script_Type::String, 1);
    slots->Set_Value(2, S("text"));
  }
  kept.Keep_Slot(2, &owner);
  freed.Free_Slot(2);
  EXPECT_EQ(Saved_Slots(kept), Saved_Slots(freed));
}

TEST_F(Script_Engine, A_Full_Slot_Table_Hands_Its_Kept_Slots_Back) {
  const int owner = 0;
  TScript_Variable_Value_List slots;
  for (int i = 0; i < TScript_Variable_Value_List::Slot_Limit; ++i)
    slots.Declare("v", Script_Type::Long, 1);
  EXPECT_TRUE(slots.Keep_Slot(7, &owner));
  EXPECT_EQ(slots.Declare("w", Script_Type::Long, 1), 7);
  EXPECT_EQ(slots.Declare_Kept(7, &owner, Script_Type::Long, 1), 0);
  EXPECT_THROW(slots.Declare("x", Script_Type::Long, 1), EScript_File_Error);
}

TEST_F(Script_Engine, A_Cell_Keeps_Only_The_Value_Of_Its_Type) {
  TLongintList items;
  items.Add(7);
  std::vector<TScript_Constant> values;
  values.push_back(L(5));
  values.push_back(R(2.5));
  values.push_back(B(true));
  values.push_back(S("text"));
  values.emplace_back().Set_Long_List(&items, "Items");
  values.emplace_back().Set_Three_Reals(1, 2, 3);
  values.emplace_back().Set_None();
  // Every value copied and taken over every other: nothing of the old value
  // stays, and a taken value leaves its source empty.
  for (const TScript_Constant& before : values) {
    for (const TScript_Constant& value : values) {
      for (const bool take : {false, true}) {
        TScript_Constant cell(before);
        TScript_Constant source(value);
        if (take) {
          cell.Take(source);
          EXPECT_EQ(source.Get_Type(), Script_Type::None);
          EXPECT_EQ(source.Get_Long_List(), nullptr);
          EXPECT_EQ(source.Get_String(), "");
        } else {
          cell.Assign(source);
        }
        const std::string context = before.Get_Text(1) + " <- " + value.Get_Text(1);
        EXPECT_EQ(cell.Get_Type(), value.Get_Type()) << context;
        EXPECT_EQ(cell.Get_Long(), value.Get_Long()) << context;
        EXPECT_EQ(cell.Get_Real(), value.Get_Real()) << context;
        EXPECT_EQ(cell.Get_Boolean(), value.Get_Boolean()) << context;
        EXPECT_EQ(cell.Get_String(), value.Get_String()) << context;
        EXPECT_EQ(cell.Get_Three_Reals(), value.Get_Three_Reals()) << context;
        EXPECT_EQ(cell.Get_Long_List() != nullptr, value.Get_Long_List() != nullptr) << context;
      }
    }
  }
  // Renewing a long or a Boolean, the same value again too, leaves every
  // cell as setting it does.
  for (const TScript_Constant& before : values) {
    TScript_Constant renewed(before);
    TScript_Constant set(before);
    for (const std::int32_t n : {9, 9, 0}) {
      renewed.Renew_Long(n);
      set.Set_Long(n);
      EXPECT_EQ(renewed.Get_Text(1), set.Get_Text(1)) << before.Get_Text(1);
      renewed.Renew_Boolean(n != 0);
      set.Set_Boolean(n != 0);
      EXPECT_EQ(renewed.Get_Text(1), set.Get_Text(1)) << before.Get_Text(1);
      EXPECT_EQ(renewed.Get_Long(), 0);
      EXPECT_EQ(renewed.Get_String(), "");
      EXPECT_EQ(renewed.Get_Long_List(), nullptr);
    }
    renewed.Renew_Long(4);
    EXPECT_FALSE(renewed.Get_Boolean()) << before.Get_Text(1);
  }
}

TEST_F(Script_Engine, A_Copied_List_Is_Independent_And_Keeps_Its_Own_Caption) {
  TLongintList items;
  items.Add(7);
  TScript_Constant source;
  source.Set_Long_List(&items, "Source");
  TScript_Constant copy;
  copy.Assign(source);
  copy.Edit_Long_List()->Add(8);
  EXPECT_EQ(source.Get_Long_List()->Count(), 1);
  EXPECT_EQ(copy.Get_Long_List()->Count(), 2);
  EXPECT_EQ(copy.Get_Caption(), "");
}

TEST_F(Script_Engine, Debug_Texts_Show_The_Type_Except_At_Level_2) {
  const std::string yes = Strings(Sec::Script_Constant, 2);
  EXPECT_EQ(B(true).Get_Text(2), yes);
  EXPECT_EQ(B(true).Get_Text(1), Strings(Sec::Script_Global, 2) + "[" + yes + "]");
  TScript_Constant vector;
  vector.Set_Three_Reals(1234.4, -2.6, 0);
  EXPECT_EQ(vector.Get_Text(2), "(1,234, -3, 0)");
}

TEST_F(Script_Engine, The_Pool_Grows_By_20_And_Ignores_Foreign_Cells) {
  TScript_Constant_Pool pool;
  std::vector<TScript_Constant*> cells;
  for (int i = 0; i < 40; ++i) cells.push_back(pool.Acquire());
  EXPECT_EQ(pool.Capacity(), 40);
  cells.push_back(pool.Acquire());
  EXPECT_EQ(pool.Capacity(), 60);
  EXPECT_EQ(cells.back()->Pool_Index, 41);
  EXPECT_EQ(cells.back()->Get_Type(), Script_Type::Unset);

  TScript_Constant foreign;
  pool.Release(&foreign);
  EXPECT_EQ(pool.In_Use(), 41);
  cells[4]->Set_Long(5);
  pool.Release(cells[4]);
  EXPECT_EQ(pool.In_Use(), 40);
  TScript_Constant* again = pool.Acquire();
  EXPECT_EQ(again, cells[4]);
  EXPECT_EQ(again->Get_Type(), Script_Type::None);
}

TEST_F(Script_Engine, A_Node_Temporary_In_Use_Gives_Way_To_A_Pooled_Cell) {
  TScript_Node_Cell own;
  const int in_use = Script_Constant_Pool ? Script_Constant_Pool->In_Use() : 0;
  TScript_Constant* first = nullptr;
  {
    TScript_Temporary outer(own);
    first = &outer.Get();
    EXPECT_EQ(first->Pool_Index, 0);
    first->Set_String("held");
    TScript_Temporary inner(own);
    EXPECT_GT(inner.Get().Pool_Index, 0);
    EXPECT_EQ(Script_Constant_Pool->In_Use(), in_use + 1);
  }
  EXPECT_EQ(Script_Constant_Pool->In_Use(), in_use);
  // Given back cleared, and free again, also when an error unwinds.
  EXPECT_EQ(first->Get_Type(), Script_Type::None);
  EXPECT_EQ(first->Get_String(), "");
  EXPECT_THROW(
      {
        TScript_Temporary failing(own);
        failing.Get().Set_Long(3);
        throw EScript_Run_Error("stop");
      },
      EScript_Run_Error);
  TScript_Temporary after(own);
  EXPECT_EQ(&after.Get(), first);
  EXPECT_EQ(first->Get_Type(), Script_Type::None);
}

// ---- Operators ----

TEST_F(Script_Engine, Operators_Follow_The_Type_Rules) {
  struct TCase {
    TScript_Constant Left;
    std::uint16_t Code;
    TScript_Constant Right;
    std::uint8_t Type;
    std::string Value;  // at debug level 2
  };
  const std::string yes = Strings(Sec::Script_Constant, 2);
  const std::string no = Strings(Sec::Script_Constant, 3);
  const TCase cases[] = {
      {L(7), Script_Operator::Divide, L(2), Script_Type::Real, "3.5"},
      {L(7), Script_Operator::Divide, L(0), Script_Type::Real, "0"},
      {R(7), Script_Operator::Divide, R(0), Script_Type::Real, "0"},
      {L(1500000000), Script_Operator::Add, L(1500000000), Script_Type::Long, "2000000000"},
      {L(-1500000000), Script_Operator::Subtract, L(1500000000), Script_Type::Long, "-2000000000"},
      {L(50000), Script_Operator::Multiply, L(-50000), Script_Type::Long, "-2000000000"},
      {L(-2147483647), Script_Operator::Multiply, L(-2147483647), Script_Type::Long, "2000000000"},
      {L(7), Script_Operator::Subtract, L(9), Script_Type::Long, "-2"},
      {L(2), Script_Operator::Power, L(10), Script_Type::Long, "1024"},
      {L(7), Script_Operator::Multiply, R(0.5), Script_Type::Real, "3.5"},
      {L(7), Script_Operator::Add, S("x"), Script_Type::Long, "7"},
      {S("Abc"), Script_Operator::Add, L(5), Script_Type::String, "Abc"},
      {S("Abc"), Script_Operator::Add, S("def"), Script_Type::String, "Abcdef"},
      {S("Abc"), Script_Operator::Subtract, S("def"), Script_Type::String, "Abc"},
      {L(5), Script_Operator::Add, S("Abc"), Script_Type::Long, "5"},
      {S("Abc"), Script_Operator::Equal, S("aBC"), Script_Type::Boolean, yes},
      {S("b"), Script_Operator::Greater, S("A"), Script_Type::Boolean, yes},
      {S("b"), Script_Operator::Not_Equal, S("B"), Script_Type::Boolean, no},
      {L(3), Script_Operator::Equal, R(3.0), Script_Type::Boolean, yes},
      {L(3), Script_Operator::Less_Equal, L(2), Script_Type::Boolean, no},
      {R(2.5), Script_Operator::Greater_Equal, L(2), Script_Type::Boolean, yes},
      {B(true), Script_Operator::Equal, B(true), Script_Type::Boolean, no},
      {B(true), Script_Operator::Not_Equal, B(false), Script_Type::Boolean, no},
      {B(true), Script_Operator::And, B(false), Script_Type::Boolean, no},
      {B(true), Script_Operator::Or, B(false), Script_Type::Boolean, yes},
      {B(true), Script_Operator::Xor, B(true), Script_Type::Boolean, no},
      {L(99), Script_Operator::Not, B(false), Script_Type::Boolean, yes},
      {L(4), 16, L(5), Script_Type::Long, "4"},
  };
  for (const TCase& c : cases) {
    TScript_Constant result;
    Apply_Script_Operator(c.Code, c.Left, c.Right, result);
    EXPECT_EQ(result.Get_Type(), c.Type) << c.Left.Get_Text(1) << " op " << c.Code;
    EXPECT_EQ(result.Get_Text(2), c.Value) << c.Left.Get_Text(1) << " op " << c.Code;
  }
  TScript_Constant root;
  Apply_Script_Operator(Script_Operator::Power, L(2), R(0.5), root);
  EXPECT_DOUBLE_EQ(root.Get_Real(), std::sqrt(2.0));
  // A left operand that is no number or text stores nothing.
  TScript_Constant untouched = L(9);
  Apply_Script_Operator(Script_Operator::Add, B(true), L(1), untouched);
  EXPECT_EQ(untouched.Get_Long(), 9);
}

// ---- Expressions and statements in runs ----

TEST_F(Script_Engine, Expressions_Run_Strictly_Left_To_Right) {
  TScript_File built;
  for (int i = 0; i < 6; ++i) Add_Global(built, Script_Type::Long);
  Add_Function(
      built, "Main", 0, {}, {},
      Block(Set(Global(1), Expr(Long(2), Op(1), Long(3), Op(4), Long(4))),
            Set(Global(2), Expr(Long(2), Op(1), Sub(Expr(Long(3), Op(4), Long(4))))),
            // A failing call as a later operand leaves the temporary as it was.
            Set(Global(3), Expr(Long(5), Op(1), Fn(Call("Nothing", Script_Call::Built_In, 9999)))),
            // A leading not applies to the right operand alone.
            Set(Global(4), Expr(Op(Script_Operator::Not), Bool(false))),
            // Texts join in place; a number added to a text is dropped.
            Set(Global(5), Expr(Text("ab"), Op(1), Text("cd"), Op(1), Long(5), Op(1), Text("e"))),
            // ... and after a variable or constant operand, the operand before it again.
            Set(Global(6), Expr(Var(Global(1)), Op(1), Long(2), Op(1),
                                Fn(Call("Nothing", Script_Call::Built_In, 9999))))));
  // With and without debug lines, which evaluate by separate paths.
  for (const std::uint8_t level : {0, 2}) {
    auto file = Run(built, level);
    EXPECT_TRUE(m_run_result);
    EXPECT_EQ(Global_Value(*file, 1)->Get_Long(), 20);
    EXPECT_EQ(Global_Value(*file, 2)->Get_Long(), 14);
    EXPECT_EQ(Global_Value(*file, 3)->Get_Type(), Script_Type::Long);
    EXPECT_EQ(Global_Value(*file, 4)->Get_Boolean(), true);
    EXPECT_EQ(Global_Value(*file, 5)->Get_String(), "abcde");
    EXPECT_EQ(Global_Value(*file, 6)->Get_Long(), 24) << int(level);
  }
}

TEST_F(Script_Engine, Expressions_Give_The_Same_With_And_Without_Debug_Lines) {
  // Global 1 (7 before) takes the value; global 2 is 5 and global 3 "ab";
  // global 9 is never declared, so its variable has no cell.
  struct TCase {
    const char* Name;
    TExpr Value;
    TScript_Constant Expected;
    std::int32_t Second = 5;
  };
  const auto built_in = [](std::uint16_t number, std::vector<TArg> args) {
    return Fn(Call("B", Script_Call::Built_In, number, std::move(args)));
  };
  const auto no_block = [] { return std::make_unique<TScript_Formula_Word_Block>(); };
  std::vector<TCase> cases;
  cases.push_back({"in order", Expr(Long(2), Op(1), Long(3), Op(4), Long(4)), L(20)});
  cases.push_back({"variable and literal", Expr(Var(Global(2)), Op(2), Long(1)), L(4)});
  cases.push_back({"comparison", Expr(Var(Global(2)), Op(13), Long(5)), B(true)});
  cases.push_back({"text joined", Expr(Var(Global(3)), Op(1), Text("c")), S("abc")});
  cases.push_back({"texts compared", Expr(Text("Abc"), Op(10), Var(Global(3))), B(false)});
  cases.push_back({"longs divided", Expr(Var(Global(2)), Op(3), Long(2)), R(2.5)});
  cases.push_back({"not of nested blocks",
                   Expr(Op(9), Sub(Expr(Var(Global(2)), Op(13), Long(1), Op(6),
                                        Sub(Expr(Var(Global(3)), Op(10), Text("AB")))))),
                   B(false)});
  // Operands that fail: the first leaves the cell as it was, a later one
  // the operand before it (or nothing) in the temporary.
  cases.push_back({"failing first operand", Expr(Var(Global(9)), Op(1), Long(1)), {}});
  cases.push_back({"failing right operand", Expr(Long(5), Op(1), Var(Global(9))), L(5)});
  cases.push_back(
      {"repeated right operand", Expr(Long(5), Op(1), Long(1), Op(1), Var(Global(9))), L(7)});
  cases.push_back({"right operand of no block", Expr(Long(5), Op(1), no_block()), L(5)});
  cases.push_back({"repeated variable operand",
                   Expr(Long(5), Op(1), Var(Global(2)), Op(1), built_in(9999, {})), L(15)});
  cases.push_back({"leading operator", Expr(Op(1), Long(3)), {}});
  cases.push_back({"operands without operator", Expr(Long(2), Long(3)), L(3)});
  cases.push_back({"lone failing variable", Expr(Var(Global(9))), L(7)});
  cases.push_back({"lone failing call", Expr(built_in(9999, {})), L(7)});
  // Built-in calls: copies, arguments read in place or by reference, a
  // failing argument, calls as arguments.
  cases.push_back({"text length", Expr(built_in(203, Args(TArg{Expr(Var(Global(3)))}))), L(2)});
  cases.push_back({"increment of a copy", Expr(built_in(6, Args(TArg{Expr(Var(Global(2)))}))), {}});
  cases.push_back(
      {"increment by reference", Expr(built_in(6, Args(TArg{Expr(Var(Global(2))), true}))), {}, 6});
  cases.push_back({"failing argument",
                   Expr(built_in(700, Args(TArg{Expr(Var(Global(9)))}, TArg{Expr(Long(1))}))),
                   L(7)});
  cases.push_back(
      {"calls as arguments",
       Expr(built_in(
           700, Args(TArg{Expr(built_in(1, Args(TArg{Expr(Var(Global(2)))}, TArg{Expr(Long(2))})))},
                     TArg{Expr(Sub(Expr(Long(3), Op(4), Long(3))))}))),
       L(9)});
  cases.push_back({"copy of a text",
                   Expr(built_in(204, Args(TArg{Expr(Text("abcdef"))}, TArg{Expr(Var(Global(2)))},
                                           TArg{Expr(Long(2))}))),
                   S("ef")});
  const TScript_Constant seven = L(7), five = L(5), text = S("ab");
  for (TCase& c : cases) {
    TScript_File built;
    Add_Global(built, Script_Type::Long, &seven);
    Add_Global(built, Script_Type::Long, &five);
    Add_Global(built, Script_Type::String, &text);
    Add_Function(built, "Main", 0, {}, {}, Block(Set(Global(1), std::move(c.Value))));
    for (const std::uint8_t level : {0, 1}) {
      auto file = Run(built, level);
      const TScript_Constant& value = *Global_Value(*file, 1);
      EXPECT_EQ(value.Get_Type(), c.Expected.Get_Type()) << c.Name << " " << int(level);
      EXPECT_EQ(value.Get_Text(2), c.Expected.Get_Text(2)) << c.Name << " " << int(level);
      EXPECT_EQ(Global_Value(*file, 2)->Get_Long(), c.Second) << c.Name << " " << int(level);
    }
  }
}

TEST_F(Script_Engine, Statements_Edge_Cases) {
  TScript_File built;
  for (int i = 0; i < 8; ++i) Add_Global(built, Script_Type::Long);
  // Function 2 returns 1 and then 2.
  Add_Function(
      built, "Main", 0, {}, {},
      Block(
          // for 5 to 3 runs once with 5 and leaves 6
          For(Global(1), Expr(Long(5)), Expr(Long(3)),
              Block(Set(Global(2), Expr(Var(Global(2)), Op(1), Var(Global(1)))))),
          // for 1 to 3 runs three times and leaves 4
          For(Global(3), Expr(Long(1)), Expr(Long(3)),
              Block(Set(Global(4), Expr(Var(Global(4)), Op(1), Long(1))))),
          // a loop ending at once: its later statements never run
          Loop(Block(Exit_When(Expr(Bool(true))), Set(Global(5), Expr(Long(99))))),
          // an exit-when inside an if ends the then-block, not the loop
          Loop(Block(If(Expr(Bool(true)),
                        Block(Exit_When(Expr(Bool(true))), Set(Global(6), Expr(Long(99))))),
                     Set(Global(6), Expr(Var(Global(6)), Op(1), Long(1))),
                     Exit_When(Expr(Var(Global(6)), Op(Script_Operator::Greater_Equal), Long(3))))),
          Set(Global(7), Expr(Fn(Call("Twice", Script_Call::Own_Function, 2)))),
          // a function without result is a procedure: its call succeeds
          Call_Line(Call("Nothing", Script_Call::Own_Function, 3)),
          // case compares texts with their letter case
          Case(Expr(Text("Alpha")),
               Cases(TCase_Pair{Expr(Text("alpha")), Block(Set(Global(8), Expr(Long(1))))},
                     TCase_Pair{Expr(Text("Alpha")), Block(Set(Global(8), Expr(Long(2))))},
                     TCase_Pair{Expr(Text("Alpha")), Block(Set(Global(8), Expr(Long(3))))}))));
  Add_Function(built, "Twice", Script_Type::Long, {}, {},
               Block(Return(Expr(Long(1))), Return(Expr(Long(2)))));
  Add_Function(built, "Nothing", 0, {}, {}, Block());
  auto file = Run(built);
  const std::vector<std::int32_t> expected = {6, 5, 4, 3, 0, 3, 2, 2};
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(Global_Value(*file, i)->Get_Long(), expected[i - 1]) << i;
}

TEST_F(Script_Engine, Arguments_By_Reference_And_Missing_Arguments) {
  TScript_File built;
  for (int i = 0; i < 5; ++i) Add_Global(built, Script_Type::Long);
  const TScript_Constant initial = L(40);
  // Add_Ten (p1 by reference, p2 = 40): p1 := p1 + 10; result p2
  Add_Function(built, "Main", 0, {}, {},
               Block(Set(Global(1), Expr(Long(1))), Set(Global(2), Expr(Long(1))),
                     Set(Global(3), Expr(Fn(Call("Add_Ten", Script_Call::Own_Function, 2,
                                                 Args(TArg{Expr(Var(Global(1))), true}))))),
                     Call_Line(Call("Add_Ten", Script_Call::Own_Function, 2,
                                    Args(TArg{Expr(Sub(Expr(Var(Global(2))))), true}))),
                     // a lone variable not passed by reference is copied too
                     Call_Line(Call("Add_Ten", Script_Call::Own_Function, 2,
                                    Args(TArg{Expr(Var(Global(2))), false}))),
                     // a by-value increment changes only the callee's copy
                     Call_Line(Call("Increment", Script_Call::Built_In, 6,
                                    Args(TArg{Expr(Var(Global(4))), false}))),
                     // read where they lie: a variable and a literal
                     Set(Global(5), Expr(Fn(Call("Long_Max", Script_Call::Built_In, 700,
                                                 Args(TArg{Expr(Var(Global(1))), false},
                                                      TArg{Expr(Long(3)), false})))))));
  Add_Function(built, "Add_Ten", Script_Type::Long,
               {{Script_Type::Long, true}, {Script_Type::Long, false, &initial}}, {},
               Block(Set(Param(2, 1), Expr(Var(Param(2, 1)), Op(1), Long(10))),
                     Return(Expr(Var(Param(2, 2))))));
  auto file = Run(built);
  EXPECT_EQ(Global_Value(*file, 1)->Get_Long(), 11);
  EXPECT_EQ(Global_Value(*file, 2)->Get_Long(), 1);
  EXPECT_EQ(Global_Value(*file, 3)->Get_Long(), 40);
  EXPECT_EQ(Global_Value(*file, 4)->Get_Long(), 0);
  EXPECT_EQ(Global_Value(*file, 5)->Get_Long(), 11);
}

TEST_F(Script_Engine, An_Argument_Keeps_Its_Value_When_A_Later_One_Changes_Its_Variable) {
  TScript_File built;
  Add_Global(built, Script_Type::String);
  Add_Global(built, Script_Type::Long);
  Add_Global(built, Script_Type::String);
  Add_Global(built, Script_Type::Long);
  // Copy_Text("abcdef", start, count); Change sets the start to 3 and gives 1.
  const auto copy = [](TExpr count) {
    return Expr(Fn(Call("Copy_Text", Script_Call::Built_In, 204,
                        Args(TArg{Expr(Text("abcdef")), false}, TArg{Expr(Var(Global(2))), false},
                             TArg{std::move(count), false}))));
  };
  // First(start, Change()) of the script gives its first parameter.
  const auto first = [] {
    return Expr(
        Fn(Call("First", Script_Call::Own_Function, 3,
                Args(TArg{Expr(Var(Global(2))), false},
                     TArg{Expr(Fn(Call("Change", Script_Call::Own_Function, 2))), false}))));
  };
  Add_Function(built, "Main", 0, {}, {},
               Block(Set(Global(2), Expr(Long(1))),
                     Set(Global(1), copy(Expr(Fn(Call("Change", Script_Call::Own_Function, 2))))),
                     Set(Global(3), copy(Expr(Long(2)))), Set(Global(2), Expr(Long(1))),
                     Set(Global(4), first())));
  Add_Function(built, "Change", Script_Type::Long, {}, {},
               Block(Set(Global(2), Expr(Long(3))), Return(Expr(Long(1)))));
  Add_Function(built, "First", Script_Type::Long, {{Script_Type::Long}, {Script_Type::Long}}, {},
               Block(Return(Expr(Var(Param(3, 1))))));
  auto file = Run(built);
  EXPECT_EQ(Global_Value(*file, 1)->Get_String(), "a");
  EXPECT_EQ(Global_Value(*file, 3)->Get_String(), "cd");
  EXPECT_EQ(Global_Value(*file, 4)->Get_Long(), 1);
}

TEST_F(Script_Engine, Each_Activation_Starts_With_Fresh_Parameters_And_Locals) {
  TScript_File built;
  for (int i = 0; i < 5; ++i) Add_Global(built, Script_Type::Long);
  const TScript_Constant initial = L(40);
  // F(p1 = 40, p2 by reference): l1 := l1 + p1; p2 := p2 + 1; l2 gets one
  // item; the result is l1 + the item count. Fresh locals give p1 + 1. For
  // p1 = 5 it fails before its return, leaving its slots declared.
  const auto f = [](std::vector<TArg> args) {
    return Call("F", Script_Call::Own_Function, 2, std::move(args));
  };
  Add_Function(
      built, "Main", 0, {}, {},
      Block(
          Set(Global(1), Expr(Fn(f(Args(TArg{Expr(Long(1))}, TArg{Expr(Var(Global(3))), true}))))),
          Set(Global(2), Expr(Fn(f({})))),
          // by reference before, a copy now: g3 stays as the first call left it
          Set(Global(4),
              Expr(Fn(f(Args(TArg{Expr(Long(2))}, TArg{Expr(Sub(Expr(Var(Global(3))))), true}))))),
          Call_Line(f(Args(TArg{Expr(Long(5))}, TArg{Expr(Var(Global(5))), true})))));
  Add_Function(built, "F", Script_Type::Long,
               {{Script_Type::Long, false, &initial}, {Script_Type::Long, true}},
               {Script_Type::Long, Script_Type::Long_List},
               Block(Set(Local(2, 1), Expr(Var(Local(2, 1)), Op(1), Var(Param(2, 1)))),
                     Set(Param(2, 2), Expr(Var(Param(2, 2)), Op(1), Long(1))),
                     Call_Line(Call("List_Add", Script_Call::Built_In, 501,
                                    Args(TArg{Expr(Var(Local(2, 2))), true}, TArg{Expr(Long(9))}))),
                     If(Expr(Var(Param(2, 1)), Op(Script_Operator::Equal), Long(5)),
                        Block(Set(Global(9), Expr(Long(1))))),
                     Return(Expr(Var(Local(2, 1)), Op(1),
                                 Fn(Call("List_Count", Script_Call::Built_In, 505,
                                         Args(TArg{Expr(Var(Local(2, 2))), true})))))));
  // Declaring into the kept slots without debug lines leaves the same
  // slot table as declaring one by one with them.
  std::vector<std::vector<std::uint8_t>> tables;
  for (const std::uint8_t level : {0, 1}) {
    auto file = Run(built, level);
    const std::vector<std::int32_t> expected = {2, 41, 1, 3, 1};
    for (int i = 1; i <= 5; ++i)
      EXPECT_EQ(Global_Value(*file, i)->Get_Long(), expected[i - 1]) << i << " " << int(level);
    tables.push_back(Saved_Slots(file->Slots));
  }
  EXPECT_EQ(tables[0], tables[1]);
}

TEST_F(Script_Engine, An_Activation_Finds_Its_Kept_Slots_After_Another_Function_Took_New_Ones) {
  TScript_File built;
  for (int i = 0; i < 4; ++i) Add_Global(built, Script_Type::Long);
  // F(p) gives l1 + p with a fresh l1; G's first activation declares new
  // slots between F's, and F's by-reference H(q) adds 100 to q.
  const auto f = [](std::int32_t value) {
    return Expr(Fn(Call("F", Script_Call::Own_Function, 2, Args(TArg{Expr(Long(value))}))));
  };
  Add_Function(
      built, "Main", 0, {}, {},
      Block(Set(Global(1), f(1)), Set(Global(2), f(2)),
            Set(Global(3), Expr(Fn(Call("G", Script_Call::Own_Function, 3)))), Set(Global(4), f(3)),
            Call_Line(
                Call("H", Script_Call::Own_Function, 4, Args(TArg{Expr(Var(Global(4))), true}))),
            Call_Line(
                Call("H", Script_Call::Own_Function, 4, Args(TArg{Expr(Var(Global(1))), true})))));
  Add_Function(built, "F", Script_Type::Long, {{Script_Type::Long}}, {Script_Type::Long},
               Block(Set(Local(2, 1), Expr(Var(Local(2, 1)), Op(1), Var(Param(2, 1)))),
                     Return(Expr(Var(Local(2, 1)), Op(1), Var(Param(2, 1))))));
  Add_Function(built, "G", Script_Type::Long, {}, {Script_Type::Long, Script_Type::Long},
               Block(Set(Local(3, 2), Expr(Long(7))), Return(Expr(Var(Local(3, 2))))));
  Add_Function(built, "H", 0, {{Script_Type::Long, true}}, {},
               Block(Set(Param(4, 1), Expr(Var(Param(4, 1)), Op(1), Long(100)))));
  std::vector<std::vector<std::uint8_t>> tables;
  for (const std::uint8_t level : {0, 1}) {
    auto file = Run(built, level);
    const std::vector<std::int32_t> expected = {102, 4, 7, 106};
    for (int i = 1; i <= 4; ++i)
      EXPECT_EQ(Global_Value(*file, i)->Get_Long(), expected[i - 1]) << i << " " << int(level);
    tables.push_back(Saved_Slots(file->Slots));
  }
  EXPECT_EQ(tables[0], tables[1]);
}

TEST_F(Script_Engine, A_Reference_Parameter_Reads_The_Cell_Its_Own_Call_Binds) {
  TScript_File built;
  for (int i = 0; i < 2; ++i) Add_Global(built, Script_Type::Long);
  // F(p by reference): p := p + 10, called for g1 and then for g2; the
  // second call must not read the first call's cell.
  const auto f = [](int global) {
    return Call_Line(
        Call("F", Script_Call::Own_Function, 2, Args(TArg{Expr(Var(Global(global))), true})));
  };
  Add_Function(built, "Main", 0, {}, {},
               Block(Set(Global(1), Expr(Long(1))), Set(Global(2), Expr(Long(2))), f(1), f(2)));
  Add_Function(built, "F", 0, {{Script_Type::Long, true}}, {},
               Block(Set(Param(2, 1), Expr(Var(Param(2, 1)), Op(1), Long(10)))));
  for (const std::uint8_t level : {0, 1}) {
    auto file = Run(built, level);
    EXPECT_EQ(Global_Value(*file, 1)->Get_Long(), 11) << int(level);
    EXPECT_EQ(Global_Value(*file, 2)->Get_Long(), 12) << int(level);
  }
}

TEST_F(Script_Engine, A_Body_Of_One_Return_Ends_As_Through_Its_Result_Variable) {
  struct TCase {
    const char* Name;
    std::uint8_t Result_Type;
    TExpr Value;
    // g1 and g2 after the two calls; a failed call stops Main there.
    TScript_Constant First;
    TScript_Constant Second;
    bool Ran_Well = true;
  };
  const auto long_max = [] {
    return Fn(Call("Long_Max", Script_Call::Built_In, 700,
                   Args(TArg{Expr(Long(3))}, TArg{Expr(Long(5))})));
  };
  std::vector<TCase> cases;
  cases.push_back({"a built-in call", Script_Type::Long, Expr(long_max()), L(5), L(5)});
  cases.push_back({"a sum with a call of another such function", Script_Type::Long,
                   Expr(Fn(Call("G", Script_Call::Own_Function, 3)), Op(1), Long(2)), L(6), L(6)});
  cases.push_back({"a text", Script_Type::String, Expr(Text("ab")), S("ab"), S("ab")});
  cases.push_back({"a failed call", Script_Type::Long,
                   Expr(Fn(Call("X", Script_Call::Own_Function, 9))), L(7), L(0)});
  cases.push_back({"no result variable", 0, Expr(Long(1)), L(7), L(0)});
  cases.push_back({"an error", Script_Type::Long,
                   Expr(Fn(Call("Long_Divide", Script_Call::Built_In, 4,
                                Args(TArg{Expr(Long(1))}, TArg{Expr(Long(0))})))),
                   L(7), L(0), false});
  for (TCase& c : cases) {
    TScript_File built;
    for (int i = 0; i < 2; ++i) Add_Global(built, Script_Type::Long);
    const auto f = [] { return Expr(Fn(Call("F", Script_Call::Own_Function, 2))); };
    Add_Function(built, "Main", 0, {}, {},
                 Block(Set(Global(1), Expr(Long(7))), Set(Global(1), f()), Set(Global(2), f())));
    Add_Function(built, "F", c.Result_Type, {{Script_Type::Long}}, {Script_Type::Long},
                 Block(Return(std::move(c.Value))));
    Add_Function(built, "G", Script_Type::Long, {}, {}, Block(Return(Expr(Long(4)))));
    // Quietly the return's value skips the result variable; with debug
    // lines it goes through it, and both leave the same slot table.
    std::vector<std::vector<std::uint8_t>> tables;
    for (const std::uint8_t level : {0, 1}) {
      auto file = Run(built, level);
      EXPECT_EQ(m_run_result, c.Ran_Well) << c.Name << " " << int(level);
      EXPECT_EQ(Global_Value(*file, 1)->Get_Text(1), c.First.Get_Text(1))
          << c.Name << " " << int(level);
      EXPECT_EQ(Global_Value(*file, 2)->Get_Text(1), c.Second.Get_Text(1))
          << c.Name << " " << int(level);
      tables.push_back(Saved_Slots(file->Slots));
    }
    EXPECT_EQ(tables[0], tables[1]) << c.Name;
  }
}

TEST_F(Script_Engine, Calls_Of_Script_Functions_Within_Expressions_And_Loops) {
  struct TCase {
    const char* Name;
    TLine Line;
    std::int32_t First;  // g1 after the line, 0 where only the two ways are compared
    std::int32_t Second;
  };
  const auto call = [](int function, std::vector<TArg> args = {}) {
    return Fn(Call("F" + std::to_string(function), Script_Call::Own_Function,
                   std::uint16_t(function), std::move(args)));
  };
  const auto f = [&](TWord first, std::int32_t second) {
    return call(2, Args(TArg{Expr(std::move(first))}, TArg{Expr(Long(second))}));
  };
  const auto inc = [&] { return call(3, Args(TArg{Expr(Var(Global(2))), true})); };
  std::vector<TCase> cases;
  cases.push_back({"by value and a literal",
                   Set(Global(1), Expr(f(Var(Global(2)), 3), Op(1), f(Var(Global(2)), 4))), 47, 2});
  cases.push_back({"by reference twice", Set(Global(1), Expr(inc(), Op(1), inc())), 7, 4});
  cases.push_back({"a variable without cell",
                   Set(Global(1), Expr(Long(1), Op(1), f(Var(Local(5, 1)), 1))), 0, 2});
  cases.push_back({"a function already running", Set(Global(1), Expr(call(4))), 0, 2});
  cases.push_back(
      {"a function taking new slots between two calls",
       Set(Global(1), Expr(f(Var(Global(2)), 1), Op(1), call(5), Op(1), f(Var(Global(2)), 2))), 48,
       2});
  // F6 fails after setting its local, which keeps its slot and value.
  cases.push_back({"a variable of a function whose call failed",
                   Set(Global(1), Expr(Long(1), Op(1), call(6), Op(1), Var(Local(6, 1)))), 10, 2});
  cases.push_back(
      {"in a loop",
       Loop(Block(Set(Global(1), Expr(Var(Global(1)), Op(1), f(Var(Global(3)), 1))),
                  Set(Global(3), Expr(Var(Global(3)), Op(1), Long(1))),
                  Exit_When(Expr(Var(Global(3)), Op(Script_Operator::Greater_Equal), Long(3))))),
       33, 2});
  for (TCase& c : cases) {
    TScript_File built;
    const TScript_Constant two = L(2);
    Add_Global(built, Script_Type::Long);
    Add_Global(built, Script_Type::Long, &two);
    Add_Global(built, Script_Type::Long);
    Add_Function(built, "Main", 0, {}, {}, Block(std::move(c.Line)));
    // F2(p1, p2) = p1 * 10 + p2; F3(p by reference): p := p + 1, gives p;
    // F4 calls itself; F5 gives its local 5.
    Add_Function(built, "F2", Script_Type::Long, {{Script_Type::Long}, {Script_Type::Long}}, {},
                 Block(Return(Expr(Var(Param(2, 1)), Op(4), Long(10), Op(1), Var(Param(2, 2))))));
    Add_Function(built, "F3", Script_Type::Long, {{Script_Type::Long, true}}, {},
                 Block(Set(Param(3, 1), Expr(Var(Param(3, 1)), Op(1), Long(1))),
                       Return(Expr(Var(Param(3, 1))))));
    Add_Function(built, "F4", Script_Type::Long, {}, {},
                 Block(Return(Expr(Long(1), Op(1), call(4)))));
    Add_Function(built, "F5", Script_Type::Long, {}, {Script_Type::Long},
                 Block(Set(Local(5, 1), Expr(Long(5))), Return(Expr(Var(Local(5, 1))))));
    Add_Function(built, "F6", Script_Type::Long, {}, {Script_Type::Long},
                 Block(Set(Local(6, 1), Expr(Long(9))), Set(Global(9), Expr(Long(1)))));
    // Quietly the calls are made from the plans of the expressions and
    // loops; with debug lines by their nodes.
    std::vector<std::vector<std::uint8_t>> tables;
    std::vector<std::string> values;
    for (const std::uint8_t level : {0, 1}) {
      auto file = Run(built, level);
      EXPECT_TRUE(m_run_result) << c.Name << " " << int(level);
      if (c.First != 0) {
        EXPECT_EQ(Global_Value(*file, 1)->Get_Long(), c.First) << c.Name;
      }
      EXPECT_EQ(Global_Value(*file, 2)->Get_Long(), c.Second) << c.Name << " " << int(level);
      values.push_back(Global_Value(*file, 1)->Get_Text(1));
      tables.push_back(Saved_Slots(file->Slots));
    }
    EXPECT_EQ(values[0], values[1]) << c.Name;
    EXPECT_EQ(tables[0], tables[1]) << c.Name;
  }
}

TEST_F(Script_Engine, An_Expression_Reads_The_Cells_Of_Each_Activation) {
  TScript_File built;
  for (int i = 0; i < 4; ++i) Add_Global(built, Script_Type::Long);
  const auto call = [](int function, std::vector<TArg> args = {}) {
    return Call_Line(Call("F" + std::to_string(function), Script_Call::Own_Function,
                          std::uint16_t(function), std::move(args)));
  };
  const auto by_reference = [](int global) { return Args(TArg{Expr(Var(Global(global))), true}); };
  // F2(p by reference): p := p + 10 + 0, for g1 and then g2. F3 sets its
  // local, calls F4, which copies that local into g4, and keeps g4 in g3;
  // Main then calls F4 while F3 is not running.
  Add_Function(built, "Main", 0, {}, {},
               Block(Set(Global(1), Expr(Long(1))), Set(Global(2), Expr(Long(2))),
                     call(2, by_reference(1)), call(2, by_reference(2)), call(3), call(4)));
  Add_Function(built, "F2", 0, {{Script_Type::Long, true}}, {},
               Block(Set(Param(2, 1), Expr(Var(Param(2, 1)), Op(1), Long(10), Op(1), Long(0)))));
  Add_Function(
      built, "F3", 0, {}, {Script_Type::Long},
      Block(Set(Local(3, 1), Expr(Long(5))), call(4), Set(Global(3), Expr(Var(Global(4))))));
  Add_Function(built, "F4", 0, {}, {},
               Block(Set(Global(4), Expr(Var(Local(3, 1)), Op(1), Long(0), Op(1), Long(0)))));
  std::vector<std::string> last;
  for (const std::uint8_t level : {0, 1}) {
    auto file = Run(built, level);
    EXPECT_EQ(Global_Value(*file, 1)->Get_Long(), 11) << int(level);
    EXPECT_EQ(Global_Value(*file, 2)->Get_Long(), 12) << int(level);
    EXPECT_EQ(Global_Value(*file, 3)->Get_Long(), 5) << int(level);
    last.push_back(Global_Value(*file, 4)->Get_Text(1));
  }
  EXPECT_EQ(last[0], last[1]);
}

TEST_F(Script_Engine, A_Failed_Activation_Keeps_Its_Slots_And_The_Next_One_Starts_Afresh) {
  TScript_File built;
  for (int i = 0; i < 3; ++i) Add_Global(built, Script_Type::Long);
  // G(p1): l1 := l1 + p1; fails when p1 = 0; gives l1 * 2. A failing second
  // operand adds nothing, so the sum over p1 = 0, 1, 2 is 2 + 4 from fresh
  // locals.
  Add_Function(built, "Main", 0, {}, {},
               Block(For(Global(3), Expr(Long(0)), Expr(Long(2)),
                         Block(Set(Global(2), Expr(Var(Global(2)), Op(1),
                                                   Fn(Call("G", Script_Call::Own_Function, 2,
                                                           Args(TArg{Expr(Var(Global(3)))})))))))));
  Add_Function(built, "G", Script_Type::Long, {{Script_Type::Long}}, {Script_Type::Long},
               Block(Set(Local(2, 1), Expr(Var(Local(2, 1)), Op(1), Var(Param(2, 1)))),
                     If(Expr(Var(Param(2, 1)), Op(Script_Operator::Equal), Long(0)),
                        Block(Set(Global(9), Expr(Long(1))))),
                     Return(Expr(Var(Local(2, 1)), Op(4), Long(2)))));
  auto file = Run(built);
  EXPECT_EQ(Global_Value(*file, 2)->Get_Long(), 6);
}

TEST_F(Script_Engine, Variables_Of_A_Function_That_Is_Not_Running_Cannot_Be_Read) {
  TScript_File built;
  for (int i = 0; i < 2; ++i) Add_Global(built, Script_Type::Long);
  Add_Function(built, "Main", 0, {}, {},
               Block(Set(Global(1), Expr(Fn(Call("F", Script_Call::Own_Function, 2)))),
                     Set(Global(2), Expr(Var(Local(2, 1))))));
  Add_Function(built, "F", Script_Type::Long, {}, {Script_Type::Long},
               Block(Set(Local(2, 1), Expr(Long(5))), Return(Expr(Var(Local(2, 1))))));
  auto file = Run(built);
  EXPECT_EQ(Global_Value(*file, 1)->Get_Long(), 5);
  EXPECT_EQ(Global_Value(*file, 2)->Get_Long(), 0);
}

TEST_F(Script_Engine, Failures_Stop_Blocks_And_Travel_Outward) {
  struct TCase {
    const char* Name;
    TLine Failing;
  };
  std::vector<TCase> cases;
  cases.push_back({"unknown built-in", Call_Line(Call("X", Script_Call::Built_In, 9999))});
  cases.push_back({"unknown interface function", Call_Line(Call("X", Script_Call::Interface, 37))});
  cases.push_back(
      {"function index out of range", Call_Line(Call("X", Script_Call::Own_Function, 9))});
  cases.push_back({"condition without truth", If(Expr(Text("yes")), Block())});
  cases.push_back({"set of an undeclared variable", Set(Global(9), Expr(Long(1)))});
  cases.push_back({"return without result", Return(Expr(Long(1)))});
  // A loop whose pass fails is a failed loop, never an endless one.
  cases.push_back(
      {"failing loop", Loop(Block(Set(Global(9), Expr(Long(1))), Exit_When(Expr(Bool(true)))))});
  for (TCase& c : cases) {
    TScript_File built;
    Add_Global(built, Script_Type::Long);
    Add_Function(built, "Main", 0, {}, {},
                 Block(std::move(c.Failing), Set(Global(1), Expr(Long(1)))));
    auto file = Run(built, 1);
    EXPECT_TRUE(m_run_result) << c.Name;
    EXPECT_EQ(Global_Value(*file, 1)->Get_Long(), 0) << c.Name;
    EXPECT_TRUE(Has_Line_Containing(*file, "*** \"")) << c.Name;
  }
}

TEST_F(Script_Engine, A_Missing_Or_Text_Argument_Of_An_Interface_Function_Ends_The_Run) {
  struct TCase {
    const char* Name;
    std::uint16_t Number;
    std::vector<TArg> Arguments;
    int Argument;
  };
  std::vector<TCase> cases;
  cases.push_back({"Get_Event_Counter", 5500, Args(TArg{Expr(Text("3"))}), 1});
  cases.push_back({"Get_Event_Counter", 5500, {}, 1});
  cases.push_back({"Set_Event_Counter", 5501, Args(TArg{Expr(Long(2))}), 2});
  cases.push_back({"Set_Event_Counter", 5501, Args(TArg{Expr(Long(2))}, TArg{Expr(Text("1"))}), 2});
  for (TCase& c : cases) {
    TScript_File built;
    for (int i = 0; i < 2; ++i) Add_Global(built, Script_Type::Long);
    TLine failing =
        Set(Global(1),
            Expr(Fn(Call(c.Name, Script_Call::Interface, c.Number, std::move(c.Arguments)))));
    failing->Source_Line = 7;
    Add_Function(built, "Main", 0, {}, {},
                 Block(std::move(failing), Set(Global(2), Expr(Long(1)))));
    built.Strings.push_back("main.src");
    built.Functions[0]->Source_Index = 1;
    auto file = Run(built, 3);
    EXPECT_FALSE(m_run_result) << c.Name;
    EXPECT_EQ(Global_Value(*file, 2)->Get_Long(), 0) << c.Name;
    EXPECT_TRUE(Has_Line_Containing(
        *file, "main.src(0007): " + Strings(Sec::Script_CodeCall, 5) + " " + c.Name + ", " +
                   Strings(Sec::Script_CodeCall, 6) + " " + std::to_string(c.Argument)))
        << c.Name << " " << c.Argument;
  }
}

TEST_F(Script_Engine, A_Built_In_Call_With_An_Argument_Missing_Or_Of_Another_Type_Ends_The_Run) {
  // Globals: 1 takes the call's value, 2 is set after it; 3 "ab", 4 a long
  // list, 5 a text list, 6 the real 1.5, 7 a vector, 8 the long list [5].
  struct TCase {
    const char* Name;
    std::uint16_t Number;
    std::vector<TArg> Arguments;
    std::size_t Argument;     // the one reported; 0 for a call that runs
    std::uint8_t Type = 0;    // the type named for it
    std::string Result = {};  // the value of a call that runs, with its type
    bool In_Loop = false;
  };
  const auto g = [](int n) { return TArg{Expr(Var(Global(n)))}; };
  const auto ref = [](int n) { return TArg{Expr(Var(Global(n))), true}; };
  const auto word = [](TWord w) { return TArg{Expr(std::move(w))}; };
  std::vector<TCase> cases;
  cases.push_back({"Long_Add", 1, Args(word(Long(2))), 2, Script_Type::Long});
  cases.push_back(
      {"String_Copy", 204, Args(word(Text("abc")), word(Long(1))), 3, Script_Type::Long});
  cases.push_back({"Long_Add", 1, Args(word(Text("3")), word(Long(1))), 1, Script_Type::Long});
  cases.push_back({"Real_Add", 100, Args(word(Real(1)), g(3)), 2, Script_Type::Real});
  cases.push_back({"String_Length", 203, Args(word(Long(5))), 1, Script_Type::String});
  cases.push_back({"Long_Max", 700, Args(g(6), word(Long(1))), 1, Script_Type::Long});
  cases.push_back({"Real_Choose", 712, Args(word(Long(1)), word(Real(1)), word(Real(2))), 1,
                   Script_Type::Boolean});
  cases.push_back({"Long_List_Get", 503, Args(ref(5), word(Long(1))), 1, Script_Type::Long_List});
  cases.push_back({"Long_List_Count", 505, Args(ref(1)), 1, Script_Type::Long_List});
  cases.push_back({"Long_List_Add", 501, Args(ref(4), g(4)), 2, Script_Type::Long});
  cases.push_back(
      {"Vector_Get", 801, Args(word(Long(1)), word(Long(1))), 1, Script_Type::Three_Reals});
  // The quick forms of a list's item read and changed, with the index in
  // range; the first argument that does not fit is named, a literal's or
  // another's.
  cases.push_back({"Long_List_Get", 503, Args(ref(8), word(Real(1))), 2, Script_Type::Long});
  cases.push_back(
      {"Long_List_Set", 504, Args(ref(8), word(Long(1)), word(Text("x"))), 3, Script_Type::Long});
  cases.push_back({"Long_Add", 1, Args(g(3), word(Text("x"))), 1, Script_Type::Long});
  // Arguments that are computed, and a call in a loop's block.
  cases.push_back({"Long_Add", 1, Args(word(Sub(Expr(Text("a"), Op(1), Text("b")))), word(Long(1))),
                   1, Script_Type::Long});
  cases.push_back({"Long_Add", 1,
                   Args(word(Long(1)), word(Fn(Call("String_Join", Script_Call::Built_In, 201,
                                                    Args(g(3), g(3)))))),
                   2, Script_Type::Long});
  cases.push_back({"Long_Add", 1, Args(word(Sub(Expr(Long(1), Op(1), Long(2)))), word(Text("x"))),
                   2, Script_Type::Long});
  cases.push_back(
      {"Long_List_Get", 503, Args(ref(5), word(Long(1))), 1, Script_Type::Long_List, {}, true});
  // Calls that fit run: a long where a real is read counts as its value.
  cases.push_back({"Long_Add", 1, Args(word(Long(2)), word(Long(3))), 0, 0, L(5).Get_Text(1)});
  cases.push_back({"Real_Add", 100, Args(word(Long(2)), g(6)), 0, 0, R(3.5).Get_Text(1)});
  cases.push_back({"Real_Max", 713, Args(word(Sub(Expr(Long(1), Op(1), Long(2)))), g(6)), 0, 0,
                   R(3).Get_Text(1)});
  cases.push_back({"Long_List_Add", 501, Args(ref(4), word(Long(7))), 0, 0, B(true).Get_Text(1)});
  cases.push_back({"Vector_Get", 801, Args(g(7), word(Long(2))), 0, 0, R(0).Get_Text(1), true});
  cases.push_back({"Long_List_Get", 503, Args(ref(8), word(Long(1))), 0, 0, L(5).Get_Text(1)});
  TLongintList five;
  five.Add(5);
  TScript_Constant list;
  list.Set_Long_List(&five, {});
  const TScript_Constant text = S("ab"), real = R(1.5);
  for (TCase& c : cases) {
    const std::string name = std::string(c.Name) + " " + std::to_string(c.Argument);
    TScript_File built;
    Add_Global(built, Script_Type::Long);
    Add_Global(built, Script_Type::Long);
    Add_Global(built, Script_Type::String, &text);
    Add_Global(built, Script_Type::Long_List);
    Add_Global(built, Script_Type::String_List);
    Add_Global(built, Script_Type::Real, &real);
    Add_Global(built, Script_Type::Three_Reals);
    Add_Global(built, Script_Type::Long_List, &list);
    TLine line = Set(
        Global(1), Expr(Fn(Call(c.Name, Script_Call::Built_In, c.Number, std::move(c.Arguments)))));
    line->Source_Line = 7;
    if (c.In_Loop) line = Loop(Block(std::move(line), Exit_When(Expr(Bool(true)))));
    Add_Function(built, "Main", 0, {}, {}, Block(std::move(line), Set(Global(2), Expr(Long(1)))));
    built.Strings.push_back("main.src");
    built.Functions[0]->Source_Index = 1;
    const std::string reported = "main.src(0007): " + Strings(Sec::Script_CodeCall, 7) + " " +
                                 c.Name + ", " + Strings(Sec::Script_CodeCall, 6) + " " +
                                 std::to_string(c.Argument) + " (" + Script_Type_Name(c.Type) + ")";
    // Without debug lines the call runs from its plan, with them argument
    // by argument.
    for (const std::uint8_t level : {3, 1}) {
      auto file = Run(built, level);
      EXPECT_EQ(m_run_result, c.Argument == 0) << name << " " << int(level);
      EXPECT_EQ(Global_Value(*file, 2)->Get_Long(), c.Argument == 0 ? 1 : 0) << name;
      if (c.Argument == 0) {
        EXPECT_EQ(Global_Value(*file, 1)->Get_Text(1), c.Result) << name;
        EXPECT_FALSE(Has_Line_Containing(*file, Strings(Sec::Script_CodeCall, 7))) << name;
      } else {
        EXPECT_TRUE(Has_Line_Containing(*file, reported)) << name << " " << int(level);
      }
    }
  }
}

// ---- Bounds of a run ----

TEST_F(Script_Engine, Runaway_Scripts_End_Only_Their_Run) {
  TScript_File runaway;
  Add_Function(runaway, "Main", 0, {}, {}, Block(Loop(Block(Exit_When(Expr(Bool(false)))))));
  Script_Step_Budget = 1000;
  auto file = Run(runaway, 3);
  EXPECT_FALSE(m_run_result);
  EXPECT_TRUE(Has_Line_Containing(*file, Strings(Sec::Script_File, 2)));

  // A function calling itself is refused: its slots are shared.
  TScript_File recursive;
  Add_Global(recursive, Script_Type::Long);
  Add_Function(recursive, "Main", 0, {}, {},
               Block(Set(Global(1), Expr(Var(Global(1)), Op(1), Long(1))),
                     Call_Line(Call("Main", Script_Call::Own_Function, 1))));
  Script_Step_Budget = Default_Script_Step_Budget;
  file = Run(recursive, 1);
  EXPECT_TRUE(m_run_result);
  EXPECT_EQ(Global_Value(*file, 1)->Get_Long(), 1);
  EXPECT_TRUE(Has_Line_Containing(*file, Strings(Sec::Script_File, 5)));

  // A chain of calls deeper than the nesting limit ends the run.
  TScript_File chain;
  const int functions = TScript_File::Depth_Limit;
  for (int i = 1; i <= functions; ++i)
    Add_Function(chain, i == 1 ? "Main" : "F", 0, {}, {},
                 i < functions
                     ? Block(Call_Line(Call("F", Script_Call::Own_Function, std::uint16_t(i + 1))))
                     : Block());
  file = Run(chain, 3);
  EXPECT_FALSE(m_run_result);
  EXPECT_TRUE(Has_Line_Containing(*file, Strings(Sec::Script_File, 3)));
}

TEST_F(Script_Engine, A_Loop_Pass_Costs_One_Step_And_One_Per_Statement) {
  // Each pass counts itself in global 1; with or without debug lines the
  // budget ends the run at the same statement, three steps buying one pass.
  TScript_File counting;
  Add_Global(counting, Script_Type::Long);
  Add_Function(counting, "Main", 0, {}, {},
               Block(Loop(Block(Set(Global(1), Expr(Var(Global(1)), Op(1), Long(1))),
                                Exit_When(Expr(Bool(false)))))));
  // Level 3 keeps only the lines of failures, level 1 traces every statement.
  for (const std::uint8_t level : {3, 1}) {
    std::vector<std::int32_t> passes;
    for (const std::int64_t budget : {30, 31, 32, 33, 34, 35}) {
      Script_Step_Budget = budget;
      auto file = Run(counting, level);
      EXPECT_FALSE(m_run_result);
      EXPECT_TRUE(Has_Line_Containing(*file, Strings(Sec::Script_File, 2)));
      passes.push_back(Global_Value(*file, 1)->Get_Long());
    }
    for (std::size_t i = 0; i + 3 < passes.size(); ++i)
      EXPECT_EQ(passes[i + 3], passes[i] + 1) << "level " << int(level) << ", budget " << 30 + i;
    EXPECT_EQ(passes[0], 9) << "level " << int(level);
  }
}

TEST_F(Script_Engine, A_Loop_Runs_The_Same_With_And_Without_Debug_Lines) {
  // Globals 1 and 2 are 0 and 10, global 3 "ab"; global 4 is set after the
  // loop, so it stays 0 when the loop fails; global 9 is never declared.
  // Function 2 adds 1 to global 1.
  struct TCase {
    const char* Name;
    TBlock Body;
    bool Fails = false;
    bool Ends_Run = false;
  };
  const auto g = [](int n) { return Var(Global(n)); };
  const auto built_in = [](std::uint16_t number, std::vector<TArg> args) {
    return Call("B", Script_Call::Built_In, number, std::move(args));
  };
  std::vector<TCase> cases;
  cases.push_back({"count to the exit", Block(Set(Global(1), Expr(g(1), Op(1), Long(1))),
                                              Exit_When(Expr(g(1), Op(13), Long(3))))});
  cases.push_back({"exit first, then a call by reference",
                   Block(Exit_When(Expr(g(1), Op(13), Long(2))),
                         Call_Line(built_in(6, Args(TArg{Expr(g(1)), true}))))});
  // A negated condition, as a while loop has it, of a block, a failing
  // call and a long (whose Boolean field is false).
  cases.push_back(
      {"negated block", Block(Set(Global(1), Expr(g(1), Op(1), Long(1))),
                              Exit_When(Expr(Op(9), Sub(Expr(g(1), Op(14), Long(4))))))});
  cases.push_back({"negated failing call", Block(Exit_When(Expr(Op(9), Fn(built_in(9999, {})))),
                                                 Set(Global(1), Expr(g(1), Op(1), Long(1))))});
  cases.push_back({"negated long", Block(Exit_When(Expr(Op(9), Sub(Expr(g(2), Op(1), Long(0))))))});
  cases.push_back({"a long as truth", Block(Set(Global(2), Expr(g(2), Op(2), Long(3))),
                                            Exit_When(Expr(Long(0), Op(2), g(2))))});
  cases.push_back({"longs divided",
                   Block(Set(Global(2), Expr(g(2), Op(3), Long(4))), Exit_When(Expr(Bool(true))))});
  cases.push_back({"text joined", Block(Set(Global(3), Expr(g(3), Op(1), Text("c"))),
                                        Exit_When(Expr(g(3), Op(10), Text("abcc"))))});
  cases.push_back({"a call of the script's own function",
                   Block(Call_Line(Call("Bump", Script_Call::Own_Function, 2)),
                         Exit_When(Expr(g(1), Op(13), Long(2))))});
  cases.push_back(
      {"a list filled and read",
       Block(Set(Global(1), Expr(g(1), Op(1), Long(1))),
             Call_Line(built_in(501, Args(TArg{Expr(g(5)), true}, TArg{Expr(g(1))}))),
             Exit_When(Expr(Fn(built_in(505, Args(TArg{Expr(g(5)), true}))), Op(13), Long(3))))});
  // Items read and changed in range, out of range (the functions write
  // their line and give 0 or false) and of a long that is no list (the run
  // ends at the call).
  const auto item = [&](int list, TExpr index) {
    return Fn(built_in(503, Args(TArg{Expr(g(list)), true}, TArg{std::move(index)})));
  };
  cases.push_back({"list items read and changed",
                   Block(Set(Global(1), Expr(g(1), Op(1), Long(1))),
                         Call_Line(built_in(501, Args(TArg{Expr(g(5)), true}, TArg{Expr(g(1))}))),
                         Call_Line(built_in(504, Args(TArg{Expr(g(5)), true}, TArg{Expr(Long(1))},
                                                      TArg{Expr(g(1), Op(1), Long(10))}))),
                         Set(Global(2), Expr(g(2), Op(1), item(5, Expr(g(1))))),
                         Exit_When(Expr(item(5, Expr(Long(1))), Op(13), Long(13))))});
  cases.push_back({"list items out of range",
                   Block(Set(Global(2), Expr(item(5, Expr(Long(7))))),
                         Call_Line(built_in(504, Args(TArg{Expr(g(5)), true}, TArg{Expr(Long(0))},
                                                      TArg{Expr(Long(5))}))),
                         Exit_When(Expr(Bool(true))))});
  cases.push_back({"an item of a long",
                   Block(Set(Global(2), Expr(item(1, Expr(Long(1))))), Exit_When(Expr(Bool(true)))),
                   false, true});
  cases.push_back({"an item of a long changed",
                   Block(Call_Line(built_in(504, Args(TArg{Expr(g(2)), true}, TArg{Expr(Long(1))},
                                                      TArg{Expr(Long(5))}))),
                         Exit_When(Expr(Bool(true)))),
                   false, true});
  // The same with the index a variable: beyond the list, of a long that is
  // no list, and a text where the index is read (the run ends at the call).
  cases.push_back({"list item out of range by a variable",
                   Block(Set(Global(2), Expr(item(5, Expr(g(2))))), Exit_When(Expr(Bool(true))))});
  cases.push_back({"an item of a long by a variable",
                   Block(Set(Global(2), Expr(item(1, Expr(g(2))))), Exit_When(Expr(Bool(true)))),
                   false, true});
  cases.push_back({"an item at a text",
                   Block(Set(Global(2), Expr(item(5, Expr(g(3))))), Exit_When(Expr(Bool(true)))),
                   false, true});
  // The lines of an insertion sort's inner loop: a negated condition of a
  // comparison and an item compared, a call statement with a computed index
  // and an item as arguments, the last line a sum of two longs; the item
  // read in the condition within the list (until it reaches 4) and beyond
  // it (where it reads 0).
  const auto sort_pass = [&](int index, std::uint16_t comparison, std::int32_t bound) {
    return Block(
        Set(Global(1), Expr(g(1), Op(1), Long(1))),
        Call_Line(built_in(501, Args(TArg{Expr(g(5)), true}, TArg{Expr(g(1))}))),
        Call_Line(built_in(504, Args(TArg{Expr(g(5)), true}, TArg{Expr(g(1), Op(2), Long(1))},
                                     TArg{Expr(item(5, Expr(g(1))))}))),
        Exit_When(Expr(Op(9),
                       Sub(Expr(g(1), Op(13), Long(1), Op(6),
                                Sub(Expr(item(5, Expr(g(index))), Op(comparison), Long(bound))))))),
        Set(Global(2), Expr(g(2), Op(1), g(1))));
  };
  // An item as an argument, its index computed: within the list in some
  // passes, beyond it in others, so that its cell is filled the quick way
  // and by the function itself in turn.
  cases.push_back(
      {"an item argument within and beyond the list in turn",
       Block(Set(Global(1), Expr(g(1), Op(1), Long(1))),
             Call_Line(built_in(501, Args(TArg{Expr(g(5)), true}, TArg{Expr(g(1))}))),
             Call_Line(built_in(501, Args(TArg{Expr(g(5)), true},
                                          TArg{Expr(item(5, Expr(Long(5), Op(2), g(1))))}))),
             Exit_When(Expr(g(1), Op(13), Long(6))))});
  cases.push_back({"a sort's inner loop", sort_pass(1, 14, 4)});
  cases.push_back({"a sort's condition beyond the list", sort_pass(2, 12, 0)});
  // The item read first in a sub-block, of a variable without cell: the
  // sub-block goes on with the operand before it.
  cases.push_back(
      {"a condition's item of a variable without cell",
       Block(Set(Global(1), Expr(g(1), Op(1), Long(1))),
             Exit_When(Expr(Op(9), Sub(Expr(g(1), Op(13), Long(1), Op(6),
                                            Sub(Expr(item(9, Expr(g(1))), Op(12), Long(4))))))))});
  // A condition's leading pair of a text and a long in the first pass and
  // of two longs after it, then the same with an item of a variable without
  // cell first: a cell filled first in a pass is filled the slow way, or
  // not at all, in some passes and the quick way in others.
  cases.push_back(
      {"a condition's leading pair of a text, then of longs",
       Block(Exit_When(Expr(Op(9), Sub(Expr(g(3), Op(14), Long(3), Op(6),
                                            Sub(Expr(item(5, Expr(g(1))), Op(12), Long(-1))))))),
             Set(Global(3), Expr(g(1), Op(1), Long(1))),
             Set(Global(1), Expr(g(1), Op(1), Long(1))))});
  cases.push_back({"a condition's leading item of a variable without cell",
                   Block(Set(Global(1), Expr(g(1), Op(1), Long(1))),
                         Exit_When(Expr(Op(9), Sub(Expr(item(9, Expr(g(1))), Op(12), Long(4), Op(6),
                                                        Sub(Expr(g(1), Op(14), Long(3))))))))});
  cases.push_back({"a failing argument before a computed one",
                   Block(Call_Line(built_in(504, Args(TArg{Expr(g(9)), true}, TArg{Expr(Long(1))},
                                                      TArg{Expr(g(1), Op(1), Long(1))}))),
                         Exit_When(Expr(Bool(true)))),
                   true});
  cases.push_back({"failing call with a computed argument",
                   Block(Call_Line(built_in(9999, Args(TArg{Expr(g(1), Op(1), Long(1))}))),
                         Exit_When(Expr(Bool(true)))),
                   true});
  cases.push_back({"set of two longs into no variable",
                   Block(Set(Global(9), Expr(g(1), Op(1), Long(1))), Exit_When(Expr(Bool(true)))),
                   true});
  cases.push_back({"set of a text into no variable",
                   Block(Set(Global(9), Expr(Text("x"))), Exit_When(Expr(Bool(true)))), true});
  cases.push_back({"condition without truth", Block(Exit_When(Expr(Text("yes")))), true});
  cases.push_back({"condition that fails", Block(Exit_When(Expr(g(9)))), true});
  cases.push_back(
      {"failing call", Block(Call_Line(built_in(9999, {})), Exit_When(Expr(Bool(true)))), true});
  cases.push_back(
      {"failing argument",
       Block(Call_Line(built_in(6, Args(TArg{Expr(g(9)), true}))), Exit_When(Expr(Bool(true)))),
       true});
  const TScript_Constant ten = L(10), text = S("ab");
  for (TCase& c : cases) {
    TScript_File built;
    Add_Global(built, Script_Type::Long);
    Add_Global(built, Script_Type::Long, &ten);
    Add_Global(built, Script_Type::String, &text);
    Add_Global(built, Script_Type::Long);
    Add_Global(built, Script_Type::Long_List);
    Add_Function(built, "Main", 0, {}, {},
                 Block(Loop(std::move(c.Body)), Set(Global(4), Expr(Long(1)))));
    Add_Function(built, "Bump", 0, {}, {}, Block(Set(Global(1), Expr(g(1), Op(1), Long(1)))));
    auto quiet = Run(built, 0);
    EXPECT_EQ(m_run_result, !c.Ends_Run) << c.Name;
    auto traced = Run(built, 1);
    EXPECT_EQ(m_run_result, !c.Ends_Run) << c.Name;
    EXPECT_EQ(Global_Value(*quiet, 4)->Get_Long(), c.Fails || c.Ends_Run ? 0 : 1) << c.Name;
    for (int n = 1; n <= 5; ++n)
      EXPECT_EQ(Global_Value(*quiet, n)->Get_Text(1), Global_Value(*traced, n)->Get_Text(1))
          << c.Name << ", global " << n;
  }
}

TEST_F(Script_Engine, Calls_Inside_Expressions_Reach_The_Nesting_Limit_At_The_Same_Call) {
  // Each function counts itself in global 1, then calls the next one from
  // inside a sub-expression and a built-in's argument, until the run nests
  // too deeply.
  TScript_File chain;
  Add_Global(chain, Script_Type::Long);
  Add_Global(chain, Script_Type::Long);
  const int functions = TScript_File::Depth_Limit / 4;
  for (int i = 1; i <= functions; ++i) {
    auto next = Fn(Call("F", Script_Call::Own_Function, std::uint16_t(i % functions + 1)));
    Add_Function(chain, i == 1 ? "Main" : "F", Script_Type::Long, {}, {},
                 Block(Set(Global(1), Expr(Var(Global(1)), Op(1), Long(1))),
                       Set(Global(2), Expr(Long(1), Op(1),
                                           Sub(Expr(Fn(Call("Long_Max", Script_Call::Built_In, 700,
                                                            Args(TArg{Expr(std::move(next))},
                                                                 TArg{Expr(Long(0))})))))))));
  }
  std::vector<std::int32_t> counted;
  for (const std::uint8_t level : {0, 1}) {
    auto file = Run(chain, level);
    EXPECT_FALSE(m_run_result);
    counted.push_back(Global_Value(*file, 1)->Get_Long());
  }
  EXPECT_EQ(counted[0], counted[1]);
  EXPECT_GT(counted[0], 1);
  EXPECT_LT(counted[0], functions);
}

TEST_F(Script_Engine, Built_In_Errors_End_The_Run_With_A_Debug_Line) {
  struct TCase {
    std::uint16_t Number;
    TScript_Constant A1;
    TScript_Constant A2;
    int Message;  // of section Script_BuiltInFunctions
  };
  const TCase cases[] = {
      {1, L(2000000000), L(2000000000), 104},
      {3, L(-70000), L(70000), 104},
      {4, L(5), L(0), 105},
      {5, L(5), L(0), 105},
      {103, R(1), R(0), 105},
      {303, S("12x"), L(0), 106},
      {704, R(3e9), L(0), 107},
      {705, R(-3e9), L(0), 107},
  };
  for (const TCase& c : cases) {
    TScript_File built;
    Add_Global(built, Script_Type::Long);
    Add_Function(
        built, "Main", 0, {}, {},
        Block(Call_Line(Call("F", Script_Call::Built_In, c.Number,
                             Args(TArg{Expr(Constant(c.A1))}, TArg{Expr(Constant(c.A2))}))),
              Set(Global(1), Expr(Long(1)))));
    auto file = Run(built, 3);
    EXPECT_FALSE(m_run_result) << c.Number;
    EXPECT_EQ(Global_Value(*file, 1)->Get_Long(), 0) << c.Number;
    EXPECT_TRUE(Has_Line_Containing(*file, Strings(Sec::Script_BuiltInFunctions, c.Message)))
        << c.Number;
  }
}

// ---- Debug lines ----

TEST_F(Script_Engine, Debug_Levels_Choose_The_Lines) {
  TScript_File built;
  Add_Global(built, Script_Type::Long);
  Add_Function(built, "Main", 0, {}, {}, Block(Set(Global(1), Expr(Long(2), Op(1), Long(3)))));
  built.Strings.push_back("main.src");
  built.Functions[0]->Source_Index = 1;
  const std::string declare = Strings(Sec::Script_VarDeclaration, 1);
  const std::string type = Strings(Sec::Script_Global, 4);
  const std::string set = Strings(Sec::Script_CodeSet, 1);

  auto file = Run(built, 1);
  EXPECT_EQ(file->Debug_Lines[0], Strings(Sec::Script_File, 17) + " Main");
  EXPECT_EQ(file->Debug_Lines[1], std::string(56, '='));
  EXPECT_TRUE(Has_Line_Containing(*file, declare + " g1: " + type));
  EXPECT_TRUE(Has_Line_Containing(
      *file, "main.src(0001): " + set + " v1(" + type + "[0]) := " + type + "[5]"));

  file = Run(built, 2);
  EXPECT_FALSE(Has_Line_Containing(*file, declare));
  EXPECT_TRUE(Has_Line_Containing(*file, "main.src(0001): 2 + 3  = 5"));
  EXPECT_TRUE(Has_Line_Containing(*file, set + " v1(0) := 5"));

  file = Run(built, 3);
  EXPECT_EQ(file->Debug_Lines.size(), 2u);
  file = Run(built, 0);
  EXPECT_TRUE(file->Debug_Lines.empty());
}

}  // namespace script_test
