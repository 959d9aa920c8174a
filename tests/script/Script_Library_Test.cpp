// The built-in functions, the interface call frame with the predefined
// constants, the run entry points with their debug log, and the event
// counters of external events.

#include <unistd.h>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Path_Settings.h"
#include "rules/Datafile_Main_Strings.h"
#include "script/ExternalEvents.h"
#include "script/Script_BuiltInFunctions.h"
#include "script/Script_File_Execution.h"
#include "script/Script_File_Store.h"
#include "script/Script_InterfaceFunctions.h"
#include "tests/script/Script_Program.h"
#include "turn/GameOptions.h"

namespace script_test {

namespace {

using TBytes = std::vector<std::uint8_t>;

// Tests the script library at four levels: single built-in functions called by number, the
// predefined constants a run declares, whole programs run from disk with their logs, and the saved
// event counters. Short helpers build argument cells, and Dump turns a cell into text so that type
// and content are compared in one step. Expected names and messages come from the main strings
// file, which the fixture loads before the tests of a suite. Several tests set globals such as the
// player number, the date or the debug flags, and these have to be put back for the tests that
// follow.
TScript_Constant LL(std::initializer_list<std::int32_t> items) {
  TLongintList list;
  for (std::int32_t item : items) list.Add(item);
  TScript_Constant cell;
  cell.Set_Long_List(&list, {});
  return cell;
}
TScript_Constant SL(std::vector<std::string> items) {
  TScript_Constant cell;
  cell.Set_String_List(&items, {});
  return cell;
}
TScript_Constant RL(std::initializer_list<float> items) {
  TSingleList list;
  for (float item : items) list.Add(item);
  TScript_Constant cell;
  cell.Set_Single_List(&list, {});
  return cell;
}
TScript_Constant V(double a, double b, double c) {
  TScript_Constant cell;
  cell.Set_Three_Reals(a, b, c);
  return cell;
}
// Plays two parts in the table of built-in calls: as a result it means the function returns none,
// and as the state of the first argument it means unchanged.
const TScript_Constant Unset;

// The type and the whole value, list items included.
std::string Dump(const TScript_Constant& cell) {
  // The type number comes first, so a long 5 and a real 5 never compare equal. List items are
  // added separately, and a list of another kind adds nothing. Reals in a list are printed with
  // the stream's default six significant digits, which hides float noise: 0.1f shows as 0.1.
  std::ostringstream text;
  text << int(cell.Get_Type()) << ":" << cell.Get_Text(2);
  if (const TLongintList* list = cell.Get_Long_List())
    for (std::int32_t i = 1; i <= list->Count(); ++i) text << " " << list->Get_Item(i);
  if (const auto* list = cell.Get_String_List())
    for (const std::string& item : *list) text << " " << item;
  if (const TSingleList* list = cell.Get_Single_List())
    for (std::int32_t i = 1; i <= list->Count(); ++i) text << " " << list->Get_Item(i);
  return text.str();
}

// Expected texts are looked up here instead of being spelled out, so the tests hold for whatever
// wording the file has. It needs the strings loaded by the fixture.
std::string Library_Strings(int section, int entry) {
  return Main_Strings_Text(section, entry);
}

// The strings are loaded once per suite and released after it. Script_Runs derives from this class
// and is a suite of its own, so it loads them again.
class Script_Library : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(Load_Main_Strings_File(std::string(OVX_RUN_DIR) + "/data/MainStrings.txt"));
  }
  static void TearDownTestSuite() { Main_Strings.reset(); }
};

}  // namespace

// ---- Built-in functions ----

TEST_F(Script_Library, Built_In_Functions) {
  // One call by number. A row that gives no fourth value demands that the first argument comes
  // back as it went in, so an unwanted change to it fails too.
  struct TCase {
    std::uint16_t Number;
    std::vector<TScript_Constant> Args;
    TScript_Constant Result;
    TScript_Constant A1_After = Unset;  // unset: A1 as passed
  };
  const double pi = 3.14159265358979323846;
  // Many rows pin an edge. Integer division cuts toward zero: -7 by 2 gives -3, remainder -1. 705
  // rounds halves to the even neighbour, 2.5 to 2 and 3.5 to 4, while 805 cuts, 1.5 to 1. 804
  // stops at zero: 1 - 2 gives 0. 806 gives zeros for a divisor of 0. 870 takes the smallest
  // quotient, min(10, 5, 3) = 3, and is capped at 999999999. 813 is not the opposite of 812: (1 2
  // 3) and (3 2 1) share the middle value and fail both. 507 answers -1 for a missing item but 0
  // without a list.
  const TCase cases[] = {
      {1, {L(2), L(3)}, L(5)},
      {1, {L(5)}, L(5)},  // a missing argument reads as its default
      {2, {L(2), L(3)}, L(-1)},
      {3, {L(-4), L(3)}, L(-12)},
      {4, {L(-7), L(2)}, L(-3)},
      {5, {L(-7), L(2)}, L(-1)},
      {6, {L(4)}, Unset, L(5)},
      {7, {L(4)}, Unset, L(3)},
      {100, {R(1.5), R(2)}, R(3.5)},
      {101, {R(1.5), R(2)}, R(-0.5)},
      {102, {R(1.5), R(2)}, R(3)},
      {103, {R(1), R(4)}, R(0.25)},
      {201, {S("Orv"), S("andel")}, S("Orvandel")},
      {201, {}, S("")},
      {202, {S("CD"), S("abcd")}, L(3)},
      {202, {S("x"), S("abcd")}, L(0)},
      {203, {S("Orvandel")}, L(8)},
      {204, {S("Orvandel"), L(3), L(4)}, S("vand")},
      {204, {S("Orvandel"), L(7), L(10)}, S("el")},
      {205, {S("Orvandel"), L(2), L(3)}, S("Ondel")},
      {206, {S("XY"), S("abc"), L(2)}, S("aXYbc")},
      {206, {S("XY"), S("abc"), L(9)}, S("abcXY")},
      {207, {S("AbC")}, S("abc")},
      {208, {S("AbC")}, S("ABC")},
      {209, {S(" \tab \n")}, S("ab")},
      {210, {S(" ab ")}, S("ab ")},
      {211, {S(" ab ")}, S(" ab")},
      {212, {S("a-b-c"), S("-"), S("+"), B(true), B(false)}, S("a+b+c")},
      {212, {S("aXbx"), S("x"), S("y"), B(false), B(true)}, S("aybx")},
      {300, {L(-12)}, S("-12")},
      {301, {R(1234567.4)}, S("1,234,567")},
      {302, {B(true)}, S(Library_Strings(Sec::Script_BuiltInFunctions, 102))},
      {302, {B(false)}, S(Library_Strings(Sec::Script_BuiltInFunctions, 101))},
      {303, {S("1,234")}, L(1234)},
      {304, {L(24005)}, S("2400.5")},
      {401, {}, B(false)},
      {500, {LL({1, 2})}, B(true), LL({})},
      {500, {L(3)}, B(false)},
      {501, {LL({1}), L(5)}, B(true), LL({1, 5})},
      {502, {LL({1, 2}), L(1)}, B(true), LL({2})},
      {502, {LL({1, 2}), L(3)}, B(false)},
      {503, {LL({7, 8}), L(2)}, L(8)},
      {503, {LL({7, 8}), L(0)}, L(0)},
      {504, {LL({7}), L(1), L(9)}, B(true), LL({9})},
      {505, {LL({7, 8})}, L(2)},
      {505, {S("no list")}, L(0)},
      {506, {LL({7, 8}), L(2), L(1)}, B(true), LL({7, 1, 8})},
      {506, {LL({7, 8}), L(3), L(1)}, B(false)},
      {507, {LL({7, 8}), L(8)}, L(2)},
      {507, {LL({7}), L(5)}, L(-1)},
      {507, {L(7), L(7)}, L(0)},
      {508, {LL({1}), L(3), L(4)}, B(true), LL({4, 4, 4})},
      {600, {SL({"a"})}, B(true), SL({})},
      {601, {SL({"a"}), S("b")}, B(true), SL({"a", "b"})},
      {602, {SL({"a", "b"}), L(1)}, B(true), SL({"b"})},
      {603, {SL({"a", "b"}), L(2)}, S("b")},
      {603, {SL({"a"}), L(2)}, S("")},
      {604, {SL({"a"}), L(1), S("z")}, B(true), SL({"z"})},
      {605, {SL({"a", "b"})}, L(2)},
      {606, {SL({"a"}), L(1), S("z")}, B(true), SL({"z", "a"})},
      {607, {SL({"Alpha", "beta"}), S("BETA")}, L(2)},
      {607, {SL({"ALPHA"}), S("alpha")}, L(1)},
      {607, {SL({"a"}), S("b")}, L(0)},
      {608, {SL({"a"}), L(2), S("q")}, B(true), SL({"q", "q"})},
      {700, {L(3), L(9)}, L(9)},
      {701, {L(3), L(9)}, L(3)},
      {702, {R(-2.7)}, R(-2)},
      {703, {R(2.25)}, R(0.25)},
      {704, {R(-2.7)}, L(-2)},
      {705, {R(2.5)}, L(2)},
      {705, {R(3.5)}, L(4)},
      {705, {R(-2.5)}, L(-2)},
      {706, {R(0)}, R(1)},
      {707, {R(1)}, R(0)},
      {708, {}, R(pi)},
      {709, {R(2), R(10)}, R(1024)},
      {710, {R(3)}, R(9)},
      {711, {R(16)}, R(4)},
      {712, {B(false), R(1), R(2)}, R(2)},
      {713, {R(1), R(2)}, R(2)},
      {714, {R(1), R(2)}, R(1)},
      {800, {V(1, 2, 3)}, B(true), V(0, 0, 0)},
      {801, {V(1, 2, 3), L(2)}, R(2)},
      {801, {V(1, 2, 3), L(4)}, R(0)},
      {802, {V(1, 2, 3), L(3), R(9)}, B(true), V(1, 2, 9)},
      {802, {V(1, 2, 3), L(0), R(9)}, B(false), V(1, 2, 3)},
      {803, {V(1, 2, 3), V(1, 1, 1)}, B(true), V(2, 3, 4)},
      {804, {V(5, 1, 3), V(2, 2, 2)}, B(true), V(3, 0, 1)},
      {805, {V(3, 5, -5), R(0.5)}, B(true), V(1, 2, -2)},
      {806, {V(7, 9, 1), R(2)}, B(true), V(3, 4, 0)},
      {806, {V(7, 9, 1), R(0)}, B(true), V(0, 0, 0)},
      {807, {V(7, 9, 1), V(1, 2, 3)}, B(true), V(1, 2, 3)},
      {808, {V(2, 2, 2), V(1, 1, 1)}, B(true)},
      {808, {V(2, 1, 2), V(1, 1, 1)}, B(false)},
      {809, {V(2, 1, 2), V(1, 1, 1)}, B(true)},
      {810, {V(0, 0, 0), V(1, 1, 1)}, B(true)},
      {811, {V(0, 1, 2), V(1, 1, 1)}, B(false)},
      {812, {V(1, 2, 3), V(1, 2, 3)}, B(true)},
      {813, {V(1, 2, 3), V(3, 2, 1)}, B(false)},
      {813, {V(1, 2, 3), V(2, 3, 4)}, B(true)},
      {870, {V(100, 50, 30), V(10, 10, 10)}, R(3)},
      {870, {V(100, 50, 30), V(10, 0, 10)}, R(0)},
      {870, {V(1e10, 1e10, 1e10), V(1, 1, 1)}, R(999999999)},
      {900, {RL({1.5f})}, B(true), RL({})},
      {901, {RL({}), R(1.5)}, B(true), RL({1.5f})},
      {902, {RL({1.5f, 2.5f}), L(2)}, B(true), RL({1.5f})},
      {903, {RL({1.5f, 2.5f}), L(2)}, R(2.5)},
      {904, {RL({1.5f}), L(1), R(4)}, B(true), RL({4})},
      {905, {RL({1, 2})}, L(2)},
      {906, {RL({1}), L(1), R(0.5)}, B(true), RL({0.5f, 1})},
      {907, {RL({0.5f, 0.1f}), R(0.1)}, L(2)},
      {908, {RL({}), L(2), R(3)}, B(true), RL({3, 3})},
  };
  for (const TCase& c : cases) {
    // The call works on a copy, because c.Args must keep the original first argument for the
    // comparison below.
    std::vector<TScript_Constant> args = c.Args;
    std::vector<TScript_Constant*> cells;
    for (TScript_Constant& arg : args) cells.push_back(&arg);
    TScript_Constant result;
    // Stops at an unknown number, since the comparisons after it would say nothing about the
    // function.
    ASSERT_TRUE(Call_BuiltIn_Function(c.Number, result, cells)) << c.Number;
    EXPECT_EQ(Dump(result), Dump(c.Result)) << c.Number;
    // A call without arguments, such as 708, has no first argument to compare.
    if (args.empty()) continue;
    const TScript_Constant& after =
        c.A1_After.Get_Type() != Script_Type::Unset ? c.A1_After : c.Args[0];
    EXPECT_EQ(Dump(args[0]), Dump(after)) << c.Number;
  }
  TScript_Constant result;
  // Numbers just outside the used ranges: 8 follows 7, 99 precedes 100, 309 lies past 304 and 909
  // follows 908. The ends of the 16-bit range are tried as well.
  for (std::uint16_t number : {0, 8, 99, 209 + 100, 909, 65535})
    EXPECT_FALSE(Call_BuiltIn_Function(number, result, {})) << number;
}

TEST_F(Script_Library, Every_Built_In_Function_Has_A_Name_Entry) {
  // Adding a built-in function changes this count and the entry 88 tested below, which must stay
  // one past the last.
  EXPECT_EQ(Script_BuiltIn_Count(), 87);
  for (int entry = 1; entry <= Script_BuiltIn_Count(); ++entry) {
    const std::uint16_t number = Script_BuiltIn_Number(entry);
    // Entry to number and back must return the same entry, so no two entries can share a number.
    EXPECT_EQ(Script_BuiltIn_Name_Entry(number), entry);
    // An empty text or one starting with a bracket counts as a missing name.
    const std::string name = Library_Strings(Sec::Script_BuiltInFunctions, entry);
    EXPECT_FALSE(name.empty() || name[0] == '[') << entry;
  }
  // Both lookups answer 0 when nothing matches: number 8 lies in a gap between the groups, and
  // entry 88 is past the end.
  EXPECT_EQ(Script_BuiltIn_Name_Entry(8), 0);
  EXPECT_EQ(Script_BuiltIn_Number(88), 0);
}

TEST_F(Script_Library, An_Index_Out_Of_Range_Writes_The_Range_Line) {
  TScript_File file;
  file.Debug_Level = 3;
  // While a file is set here, built-in functions write their debug lines to it. It is a plain
  // local, so it has to be cleared before the file goes out of scope.
  Set_BuiltIn_Frame_File(&file);
  TScript_Constant list = LL({7, 8});
  TScript_Constant index = L(0);
  TScript_Constant* cells[] = {&list, &index};
  TScript_Constant result;
  Call_BuiltIn_Function(503, result, cells);
  // The cells hold pointers, so this changes the argument of the next call. The list has two
  // items, so 3 is out of range for the insertion 506 as well.
  index.Set_Long(3);
  Call_BuiltIn_Function(506, result, cells);
  Clear_BuiltIn_Frame_File();
  // The index is still 3 and still out of range, but no file is set any more. A third line in the
  // list below would show that clearing had no effect.
  Call_BuiltIn_Function(503, result, cells);
  const std::string range = Library_Strings(Sec::Script_BuiltInFunctions, 103);
  EXPECT_EQ(file.Debug_Lines, (std::vector<std::string>{range + " 0 ***", range + " 3 ***"}));
}

// ---- Predefined constants and the interface frame ----

TEST_F(Script_Library, Predefined_Constants_Are_Declared_In_Their_Fixed_Order) {
  // Declaration counts from 1 in the order of declaring, while Entry is the place of the name in
  // the strings. The two don't run in step: declaration 13 takes its name from entry 954 and
  // declaration 14 from entry 12.
  struct TCase {
    int Declaration;
    int Entry;  // of section Script_InterfaceFunctions
    std::int32_t Value;
  };
  const TCase cases[] = {{1, 4, 3},      {13, 954, 5},    {14, 12, 1},
                         {188, 193, 0},  {248, 253, 58},  {249, 254, 58},
                         {250, 255, 60}, {153, 1038, 78}, {449, 1071, 3}};
  // Both must be set before Begin_Run, which puts them into the run constants.
  Script_Player_Number = 3;
  Script_Game_Date = 24005;
  TScript_File file;
  file.Begin_Run();
  file.End_Run();
  // The four extra declarations are the run constants, which follow the fixed ones. They stay in
  // the file after End_Run, so they can be read here.
  ASSERT_EQ(file.Predefined.size(), std::size_t(Predefined_Script_Constant_Count + 4));
  for (const TCase& c : cases) {
    // Declarations count from 1 and the vector from 0.
    const TScript_VarDeclaration& declaration = *file.Predefined[std::size_t(c.Declaration - 1)];
    EXPECT_EQ(declaration.Name,
              Lower_Case_Text(Library_Strings(Sec::Script_InterfaceFunctions, c.Entry)))
        << c.Declaration;
    EXPECT_EQ(declaration.Initial_Value->Get_Long(), c.Value) << c.Declaration;
    EXPECT_EQ(declaration.Scope_Tag, 5);
  }
  // Index 449 is declaration 450, the first run constant: the player number. The date comes next,
  // at index 450.
  const auto& player = *file.Predefined[449];
  EXPECT_EQ(player.Name,
            Lower_Case_Text(Library_Strings(Sec::Script_InterfaceFunctions_Implementation, 1)));
  EXPECT_EQ(player.Initial_Value->Get_Long(), 3);
  EXPECT_EQ(file.Predefined[450]->Initial_Value->Get_Long(), 24005);
  EXPECT_EQ(file.Predefined[452]->Value_Type, Script_Type::Boolean);
  // The list of names is obtained without a run and must match the declarations one for one, in
  // the same order.
  const std::vector<std::string> names = Predefined_Script_Constant_Names();
  ASSERT_EQ(names.size(), file.Predefined.size());
  for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(names[i], file.Predefined[i]->Name);
  // Both are globals, so the values of this test would otherwise show up in later ones.
  Script_Player_Number = 0;
  Script_Game_Date = 0;
}

TEST_F(Script_Library, An_Unknown_Number_Fails_And_A_Known_One_Always_Sets_Its_Result) {
  // The 5 is a marker: the unknown number 37 must leave it alone, while 36 must replace it even
  // without arguments, here with an empty text.
  TScript_Constant result = L(5);
  EXPECT_FALSE(Call_Interface_Function(37, result, {}));
  EXPECT_EQ(result.Get_Long(), 5);
  ASSERT_TRUE(Call_Interface_Function(36, result, {}));
  EXPECT_EQ(result.Get_Type(), Script_Type::String);
  EXPECT_EQ(result.Get_String(), "");
}

TEST_F(Script_Library, The_Run_Constants_Follow_The_Player_And_The_Game_Modes) {
  Game_Options = std::make_unique<TGame_Options>();
  Game_Options->f_simultaneous = true;
  Game_Options->f_turn_based = false;
  Script_Player_Number = 2;
  TScript_File file;
  file.Begin_Run();
  file.End_Run();
  // Takes n from 1 to 4 and skips the fixed constants. The pointer is looked up anew at each use,
  // so it is not held across the second run.
  const auto run_constant = [&file](int n) {
    return file.Predefined[std::size_t(Predefined_Script_Constant_Count + n - 1)]
        ->Initial_Value.get();
  };
  EXPECT_EQ(run_constant(1)->Get_Long(), 2);
  EXPECT_TRUE(run_constant(3)->Get_Boolean());
  EXPECT_FALSE(run_constant(4)->Get_Boolean());
  // A later run of the same file refills them with its own values.
  Script_Player_Number = 7;
  // Only this mode and the player change between the runs, so the third constant is shown to
  // follow it.
  Game_Options->f_simultaneous = false;
  file.Begin_Run();
  file.End_Run();
  // The same size as after one run: the second run refills the four constants instead of adding
  // four more.
  EXPECT_EQ(file.Predefined.size(), std::size_t(Predefined_Script_Constant_Count + 4));
  EXPECT_EQ(run_constant(1)->Get_Long(), 7);
  EXPECT_FALSE(run_constant(3)->Get_Boolean());
  Script_Player_Number = 0;
  // Leaves no options behind, as the tests that follow did not ask for any.
  Game_Options.reset();
}

// ---- Runs and their debug log ----

class Script_Runs : public Script_Library {
 protected:
  // Gives each test an empty game folder of its own. The process id in the name keeps test
  // programs running at the same time apart, and removing the folder first drops what an aborted
  // run left. Only data is created: the backup folder for the logs must come from the runs
  // themselves, which a test checks.
  void SetUp() override {
    m_folder = std::filesystem::path(testing::TempDir()) /
               ("ovx_script_runs_" + std::to_string(::getpid()));
    std::filesystem::remove_all(m_folder);
    std::filesystem::create_directories(m_folder / "data");
    m_saved_root = Game_Root_Folder;
    Game_Root_Folder = m_folder.string() + "/";
    Path_Settings = std::make_unique<TPath_Settings>();
    Debug_Flags = {};
  }
  // Puts the globals back before deleting the folder, so nothing later points at a path that is
  // gone.
  void TearDown() override {
    Debug_Flags = {};
    Path_Settings.reset();
    Game_Root_Folder = m_saved_root;
    Current_Game_Date = 0;
    std::filesystem::remove_all(m_folder);
  }

  // Saves the program to memory and then to the data folder, and returns the path the game would
  // use for it. The inner block ends the writer before the stream is read. The file stream is a
  // temporary, closed at the end of its statement, so the file is complete when the path is
  // returned.
  std::string Write_Program(const TScript_File& program, const std::string& name) {
    TMemoryStream stream;
    {
      TWriter writer(stream, 4096);
      program.Save_To_Stream(writer);
    }
    std::ofstream(m_folder / "data" / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(stream.Memory()), std::streamsize(stream.Get_Size()));
    return Path_Settings->Get_Game_File("data\\", name);
  }

  // The log is opened as binary and its lines end in two characters. getline removes the line
  // feed, and the last remaining character is cut off here. An empty line stays empty, because the
  // length then wraps to the largest value and substr takes all there is. A missing log gives no
  // lines.
  std::vector<std::string> Log_Lines(const std::string& log_name) {
    std::ifstream log(m_folder / "backup" / log_name, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(log, line);)
      lines.push_back(line.substr(0, line.size() - 1));
    return lines;
  }

  std::filesystem::path m_folder;
  // The root folder from before the test, given back in TearDown.
  std::string m_saved_root;
};

TEST_F(Script_Runs, Log_Files_Are_Named_After_Player_Date_And_Script) {
  const std::string tail = "2400.5_Default_Main_Script.txt";
  // The date 24005 appears as 2400.5, and both folder and extension of the script are dropped.
  // Player 0 gets another leading text and no number.
  EXPECT_EQ(Script_Log_File_Name("Default\\Default_Main_Script.csf", 2, 24005),
            Library_Strings(Sec::Script_File_Execution, 2) + "2_" + tail);
  EXPECT_EQ(Script_Log_File_Name("Default\\Default_Main_Script.csf", 0, 24005),
            Library_Strings(Sec::Script_File_Execution, 3) + tail);
}

TEST_F(Script_Runs, A_Run_Writes_Its_Log_When_The_Switches_Ask) {
  TScript_File program;
  Add_Global(program, Script_Type::Long);
  const std::string entry = Library_Strings(Sec::Script_File_Execution, 1);
  // Would log the value 1. Since the run is made for player 4 and the log must show 4, this tells
  // which of the two functions ran.
  Add_Function(program, entry, 0, {}, {}, Block(Set(Global(1), Expr(Long(1)))));
  // The later of two functions named like the entry runs.
  Add_Function(program, Upper_Case_Text(entry), 0, {}, {},
               Block(Set(Global(1), Expr(Var(Predefined(450))))));
  // The third function added, so its parameter is addressed as function 3, parameter 1.
  Add_Function(program, "Echo", 0, {{Script_Type::Long}}, {},
               Block(Set(Global(1), Expr(Var(Param(3, 1))))));
  const std::string path = Write_Program(program, "Events.csf");
  Current_Game_Date = 24005;

  // Each switch is tested alone: 8 here and 9 further down, while 7 serves the test of kept
  // programs.
  Debug_Flags[8] = true;
  EXPECT_TRUE(Execute_Script_File(path, 4));
  std::vector<std::string> log = Log_Lines(Script_Log_File_Name(path, 4, 24005));
  // The lines are indexed below, so a shorter log has to stop the test first.
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0], Library_Strings(Sec::Script_File, 17) + " " + entry);
  EXPECT_NE(log[2].find(" := 4"), std::string::npos);

  // The program names the function Echo, so finding it as echo shows that case does not matter.
  // The argument 42 must reach the log through the parameter.
  EXPECT_TRUE(Execute_Script_Function(path, 0, "echo", L(42)));
  log = Log_Lines(Script_Log_File_Name(path, 0, 24005));
  EXPECT_EQ(log[0], Library_Strings(Sec::Script_File, 17) + " echo");
  EXPECT_NE(log.back().find(" := 42"), std::string::npos);

  // A file that cannot be loaded still leaves its (empty) log.
  Debug_Flags[8] = false;
  Debug_Flags[9] = true;
  EXPECT_FALSE(Execute_Script_File(Path_Settings->Get_Game_File("data\\", "Missing.csf"), 1));
  EXPECT_TRUE(
      std::filesystem::exists(m_folder / "backup" / Script_Log_File_Name("Missing.csf", 1, 24005)));
  Debug_Flags[9] = false;
  // The folder still holds earlier logs. It has to go first, or its presence after the next run
  // would prove nothing.
  std::filesystem::remove_all(m_folder / "backup");
  EXPECT_TRUE(Execute_Script_File(path, 1));
  EXPECT_FALSE(std::filesystem::exists(m_folder / "backup"));

  // A log that cannot be written makes the run report false.
  std::ofstream(m_folder / "backup") << "not a folder";
  // A plain file now stands where the log folder should be, so no log can be opened. The same
  // program ran well a moment ago, so the false comes from the log alone.
  Debug_Flags[9] = true;
  EXPECT_FALSE(Execute_Script_File(path, 1));
  EXPECT_FALSE(Execute_Script_Function(path, 1, "echo", L(1)));
}

TEST_F(Script_Runs, A_Kept_Program_Runs_As_A_Freshly_Read_One) {
  // With a start of 5 the local becomes 5 * 2 = 10, the first global 5 + 10 = 15 and the second 0
  // + 15 = 15. Had a second run found the first global still at 15, it would reach 45 and the logs
  // would differ.
  const auto program = [](std::int32_t start) {
    auto file = std::make_unique<TScript_File>();
    const TScript_Constant initial = L(start);
    Add_Global(*file, Script_Type::Long, &initial);
    Add_Global(*file, Script_Type::Long);
    // g1 := g1 + g1 * 2 through a local, and g2 := g2 + g1.
    Add_Function(
        *file, Library_Strings(Sec::Script_File_Execution, 1), 0, {}, {Script_Type::Long},
        Block(Set(Local(1, 1), Expr(Var(Global(1)), Op(Script_Operator::Multiply), Long(2))),
              Set(Global(1), Expr(Var(Global(1)), Op(Script_Operator::Add), Var(Local(1, 1)))),
              Set(Global(2), Expr(Var(Global(2)), Op(Script_Operator::Add), Var(Global(1))))));
    return file;
  };
  const std::string path = Write_Program(*program(5), "Kept.csf");
  // The date is 0 because this test sets none and TearDown resets it.
  const std::string log_name = Script_Log_File_Name(path, 3, 0);
  Debug_Flags[7] = true;
  ASSERT_TRUE(Execute_Script_File(path, 3));
  // The log of the first run is the measure for the later ones. Equal lines also show that a run
  // replaces its log instead of adding to it.
  const std::vector<std::string> fresh = Log_Lines(log_name);
  ASSERT_GT(fresh.size(), 4u);
  EXPECT_NE(fresh.back().find("15"), std::string::npos);

  // Again, and again after a run that ended with an error: the same run.
  EXPECT_TRUE(Execute_Script_File(path, 3));
  EXPECT_EQ(Log_Lines(log_name), fresh);
  // One step is too few for this program, so the run breaks off with its values half made. The
  // budget is a global and is restored at once, as the next run would fail too.
  Script_Step_Budget = 1;
  EXPECT_FALSE(Execute_Script_File(path, 3));
  Script_Step_Budget = Default_Script_Step_Budget;
  EXPECT_TRUE(Execute_Script_File(path, 3));
  EXPECT_EQ(Log_Lines(log_name), fresh);

  // A file that changed is read again.
  Write_Program(*program(7), "Kept.csf");
  EXPECT_TRUE(Execute_Script_File(path, 3));
  // A start of 7 gives 7 + 14 = 21. A program kept from before the change would log 15 again.
  const std::vector<std::string> changed = Log_Lines(log_name);
  ASSERT_FALSE(changed.empty());
  EXPECT_NE(changed.back().find("21"), std::string::npos);

  // A program out for a run is not shared; one given back is kept, and
  // comes back with nothing of its run left.
  TScript_File_Store store;
  std::string message;
  std::unique_ptr<TScript_File> first = store.Take(path, message);
  // Taken while the first is still out, so the store has to hand over a separate program.
  std::unique_ptr<TScript_File> second = store.Take(path, message);
  ASSERT_TRUE(first && second);
  EXPECT_NE(first.get(), second.get());
  EXPECT_TRUE(first->Execute_Main(Library_Strings(Sec::Script_File_Execution, 1)));
  // The run leaves slots in use, which makes the count of 0 after the next Take meaningful.
  EXPECT_GT(first->Slots.Count(), 2);
  // Remembered before the move below empties the pointer; it is only compared, never used to reach
  // the program.
  const TScript_File* kept = first.get();
  store.Give_Back(path, std::move(second), true);
  // Given back last, and the one the next Take must return.
  store.Give_Back(path, std::move(first), true);
  std::unique_ptr<TScript_File> again = store.Take(path, message);
  EXPECT_EQ(again.get(), kept);
  EXPECT_EQ(again->Slots.Count(), 0);
  EXPECT_TRUE(again->Debug_Lines.empty());
  EXPECT_EQ(again->Globals[0]->Slot, 0);
  // A file that cannot be read gives no program and a message saying why.
  EXPECT_FALSE(store.Take(Path_Settings->Get_Game_File("data\\", "Missing.csf"), message));
  EXPECT_FALSE(message.empty());
}

// ---- Event counters ----

TEST_F(Script_Library, Event_Counters_Grow_As_Set_And_Are_Saved) {
  TExternal_Events_Execution events;
  // Setting counter 5 makes five counters, the first four at 0. The calls with 0, -2 and one past
  // the maximum must change nothing, so the count stays 5.
  events.Set_Event_Counter(5, 1);
  events.Set_Event_Counter(0, 9);
  events.Set_Event_Counter(-2, 9);
  // Beyond what a saved game holds nothing is added.
  events.Set_Event_Counter(TExternal_Events_Execution::Counter_Maximum + 1, 9);
  EXPECT_EQ(events.Counter_Count(), 5);
  // Reading never fails: -1, 0 and 6 lie outside and give 0, just as 1 and 4 do, which exist but
  // were never set.
  for (std::int32_t n : {-1, 0, 1, 4, 6}) EXPECT_EQ(events.Get_Event_Counter(n), 0) << n;
  EXPECT_EQ(events.Get_Event_Counter(5), 1);

  TMemoryStream stream;
  {
    TWriter writer(stream, 4096);
    EXPECT_TRUE(events.Save_To_Stream(writer));
  }
  // The whole stream is compared, so a change to the saved form shows here even when saving and
  // loading still agree with each other.
  EXPECT_EQ(TBytes(stream.Memory(), stream.Memory() + stream.Get_Size()),
            (TBytes{2, 5, 2, 0, 2, 0, 2, 0, 2, 0, 2, 1}));
  // The stream stands at its end after writing and must be rewound before reading.
  stream.Set_Position(0);
  TReader reader(stream, 4096);
  TExternal_Events_Execution loaded;
  // Gives the target nine counters beforehand. Loading must replace them, so the count afterwards
  // is 5 and not 9.
  loaded.Set_Event_Counter(9, 9);
  EXPECT_TRUE(loaded.Load_From_Stream(reader));
  EXPECT_EQ(loaded.Counter_Count(), 5);
  EXPECT_EQ(loaded.Get_Event_Counter(5), 1);
}

}  // namespace script_test
