// Running compiled scripts for the game, the debug lines of a run and the
// script debug log.

#include "script/Script_File_Execution.h"

#include <exception>
#include <fstream>
#include <memory>
#include <utility>
#include <vector>

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Path_Settings.h"
#include "platform/Game_Files.h"
#include "rules/Datafile_Main_Strings.h"
#include "script/Script_BuiltInFunctions.h"
#include "script/Script_Constant_Pool.h"
#include "script/Script_File.h"
#include "script/Script_File_Store.h"
#include "script/Script_InterfaceFunctions.h"

// Copied into Steps_Left when a run starts, so a change made while a script runs counts from the
// next run on.
std::int64_t Script_Step_Budget = Default_Script_Step_Budget;

namespace {

// Entries of the Sec::Script_File section, read through File_Text. The enum below numbers entries
// of another section, read through Execution_Text, so the two sets must not be mixed.
enum : int {
  Budget_Text = 2,
  Nesting_Text = 3,
  Error_Text = 4,
  Text_Length_Text = 8,
  Run_Header_Text = 17
};
enum : int { Entry_Name_Text = 1, Player_Log_Text = 2, Events_Log_Text = 3 };
// The first of three consecutive switches, one for each debug level.
constexpr int Script_Debug_Switch = 7;
// The longest text a script may build.
constexpr std::size_t Script_Text_Limit = std::size_t(1) << 20;

std::string File_Text(int entry) {
  return Main_Strings_Text(Sec::Script_File, entry);
}

std::string Execution_Text(int entry) {
  return Main_Strings_Text(Sec::Script_File_Execution, entry);
}

// The pool and both frames for the lifetime of a run, also when an error
// unwinds it.
class TRun_Scope {
 public:
  explicit TRun_Scope(TScript_File& file) : m_file(file) {
    Script_Constant_Pool_Create();
    m_file.Begin_Run();
  }
  // Undoes the constructor in reverse order, so the frames are cleared while the pool still
  // exists.
  ~TRun_Scope() {
    m_file.End_Run();
    Script_Constant_Pool_Free();
  }
  TRun_Scope(const TRun_Scope&) = delete;
  TRun_Scope& operator=(const TRun_Scope&) = delete;

 private:
  TScript_File& m_file;
};

// Replaces a log of the same name. No lines give an empty file. False when there are no path
// settings, the folder cannot be made or writing fails.
bool Save_Script_Log(const std::vector<std::string>& lines, const std::string& script_path,
                     int player) {
  if (!Path_Settings) return false;
  const std::string name = Script_Log_File_Name(script_path, player, Current_Game_Date);
  if (!Game_Files::Create_Folder(Path_Settings->Get_User_Folder("backup\\"))) return false;
  std::ofstream log(Game_Files::Real_Path(Path_Settings->Get_User_File("backup\\", name)),
                    std::ios::binary | std::ios::trunc);
  try {
    for (const std::string& line : lines) Write_Text_Line(log, line);
  } catch (const EInOut_Error&) {
    return false;
  }
  // Closing writes out what is still buffered, so the stream state is tested only afterwards; a
  // full disk may show up no earlier than here.
  log.close();
  return !log.fail();
}

// A program taken from the store for one run, given back on every way out;
// one whose run did not end well (also one left by an error) is not kept.
struct TTaken_Script {
  // Refers to the caller's string, which must outlive this object because the destructor still
  // uses it.
  const std::string& Path;
  std::unique_ptr<TScript_File> File;
  bool Ran_Well = false;
  // Also runs after a failed load, then with a null File and Ran_Well still false.
  ~TTaken_Script() { Script_File_Store().Give_Back(Path, std::move(File), Ran_Well); }
};

bool Run_Script(const std::string& script_path, int player, const std::string& function_name,
                const TScript_Constant* argument) {
  // The called function takes a cell that is not const, while the caller's argument is const; this
  // local one stands in for it until the run is over.
  TScript_Constant cell;
  if (argument) cell.Assign(*argument);
  std::string message;
  TTaken_Script taken{script_path, Script_File_Store().Take(script_path, message)};
  TScript_File* file = taken.File.get();
  if (!file) {
    // A file that cannot be loaded still leaves its (empty) log.
    if (Script_Debug_Level() != 0) Save_Script_Log({}, script_path, player);
    return false;
  }
  // The level, player and date are set for every run, before any script code executes, since a
  // kept program may last have run with others.
  file->Debug_Level = Script_Debug_Level();
  Script_Player_Number = player;
  Script_Game_Date = Current_Game_Date;
  const std::string name = function_name.empty() ? Execution_Text(Entry_Name_Text) : function_name;
  bool done = file->Execute_Function_With_Argument(name, argument ? &cell : nullptr);
  // Noted before the log is written: a log that cannot be saved makes the result false, but the
  // program still goes back to the store as one that ran well.
  taken.Ran_Well = done;
  if (Script_Debug_Level() != 0 && !Save_Script_Log(file->Debug_Lines, script_path, player))
    done = false;
  return done;
}

}  // namespace

void Script_Run_Error(int section, int entry) {
  throw EScript_Run_Error(Main_Strings_Text(section, entry));
}

void Check_Script_Text_Length(std::size_t length) {
  if (length > Script_Text_Limit) Script_Run_Error(Sec::Script_File, Text_Length_Text);
}

std::uint8_t Script_Debug_Level() {
  // The lowest switch that is on wins: with 8 and 9 both on, level 2 tests index 7 + 2 - 1 = 8 and
  // returns 2.
  for (std::uint8_t level = 1; level <= 3; ++level)
    if (Debug_Flags[std::size_t(Script_Debug_Switch + level - 1)]) return level;
  return 0;
}

std::string Script_Log_File_Name(const std::string& script_path, int player_number,
                                 std::int32_t game_date) {
  // The last four characters are cut as the extension, whatever they are: "Battle.scr" gives
  // "Battle", and a name of four characters or fewer gives an empty one.
  const std::string file_name = Extract_File_Name(script_path);
  const std::string script_name =
      Trim_Text(file_name.substr(0, file_name.size() >= 4 ? file_name.size() - 4 : 0));
  const std::string tail = Tenths_To_Text(game_date) + "_" + script_name + ".txt";
  // Player 3 gives the player prefix, "3_" and the tail; player 0 or below gives the events prefix
  // and the tail, without a number.
  if (player_number > 0)
    return Execution_Text(Player_Log_Text) + Int_To_Text(player_number) + "_" + tail;
  return Execution_Text(Events_Log_Text) + tail;
}

bool Execute_Script_File(const std::string& script_path, int player_number) {
  return Run_Script(script_path, player_number, {}, nullptr);
}

bool Execute_Script_Function(const std::string& script_path, int player_number,
                             const std::string& function_name, const TScript_Constant& argument) {
  return Run_Script(script_path, player_number, function_name, &argument);
}

// TScript_File: the run

void TScript_File::Nested_Too_Deeply() {
  // The exception is caught in Execute_Function_With_Argument, which turns it into a debug line
  // and a false result.
  Script_Run_Error(Sec::Script_File, Nesting_Text);
}

void TScript_File::Budget_Used_Up() {
  Script_Run_Error(Sec::Script_File, Budget_Text);
}

// The size is tested before adding, so the line that crosses the limit is still kept whole and
// only later ones are dropped.
void TScript_File::Add_Debug_Line(std::string text, std::int32_t source_line,
                                  std::uint16_t source_index) {
  if (Debug_Level < 1 || Debug_Level > 3 || Debug_Text_Size > Debug_Text_Limit) return;
  if (source_line <= 0) {
    Debug_Lines.push_back(std::move(text));
  } else {
    // Built in place: a traced run writes a line for every step.
    static const std::string no_source;
    // The source index is 1-based; 0 or one past the string table gives an empty source name
    // instead of reading outside Strings.
    const std::string& source = source_index >= 1 && source_index <= String_Count()
                                    ? Strings[source_index - 1u]
                                    : no_source;
    const std::string number = Format_Int_Text(source_line, 0, 4);
    std::string line;
    // The extra 4 are the characters of "(" and "): ".
    line.reserve(source.size() + number.size() + text.size() + 4);
    line.append(source).append("(").append(number).append("): ").append(text);
    Debug_Lines.push_back(std::move(line));
  }
  // Measured on the stored line, because text may have been moved from by now.
  Debug_Text_Size += Debug_Lines.back().size();
}

// The fill count starts at 0, and what the interface set-up leaves in it becomes the length of
// Predefined, so surplus declarations of an earlier run are not declared again.
void TScript_File::Begin_Run() {
  Predefined_Filled = 0;
  Set_BuiltIn_Frame_File(this);
  Script_Interface_Begin_Run(*this);
  Predefined.resize(Predefined_Filled);
}

void TScript_File::End_Run() {
  Clear_BuiltIn_Frame_File();
  Script_Interface_End_Run();
}

bool TScript_File::Execute_Main(const std::string& entry_name) {
  return Execute_Function_With_Argument(entry_name, nullptr);
}

bool TScript_File::Execute_Function_With_Argument(const std::string& name,
                                                  TScript_Constant* argument) {
  // Budget, depth, text size and call stack start afresh here, as the same object may run many
  // times.
  Steps_Left = Script_Step_Budget;
  Depth = 0;
  Debug_Text_Size = 0;
  Call_Stack.clear();
  try {
    // Stands inside the try block, so an error has already ended the run and freed the pool when
    // the handler starts. The result cell below is declared later and therefore destroyed before
    // the pool goes.
    TRun_Scope run(*this);
    Add_Debug_Line(File_Text(Run_Header_Text) + " " + name);
    Add_Debug_Line(std::string(56, '='));
    // Predefined declarations come first, so they are in place when the globals are declared.
    for (const auto& declaration : Predefined) declaration->Declare(*this, 0);
    for (const auto& declaration : Globals) declaration->Declare(*this, 0);
    // The index is 1-based. When no function is found nothing is called, yet the run counts as
    // done and returns true.
    const int entry = Find_Function_Definition(name);
    if (entry > 0) {
      TScript_Constant result;
      // Without an argument the array holds one null pointer, but the span has length 0, so the
      // function sees no arguments.
      TScript_Constant* const arguments[] = {argument};
      Functions[std::size_t(entry - 1)]->Execute(*this, 0, result,
                                                 std::span(arguments, argument ? 1u : 0u));
    }
    return true;
  } catch (const std::exception& error) {
    // Passes the same size limit as any other line, so it is missing from a log that is already
    // full.
    Add_Debug_Line(File_Text(Error_Text) + " " + error.what());
    return false;
  }
}
