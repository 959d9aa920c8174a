#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "script/Script_File_Code.h"

// One loaded compiled script (".csf"): its functions with their code trees,
// globals, function headers, the string table of source names and the slot
// table of a run. The file is one plain value stream: program name, function
// definitions, global declarations, function headers (each followed by the
// number of the definition it stands for), string table, slot table.
//
// Reading trusts no count: every list is checked against the bytes left and
// nesting is limited, so a damaged file fails to load instead of exhausting
// memory or the stack. Indexes between the lists are not checked here; the
// run checks them where it uses them.
//
// A run is bounded: it has a budget of steps (statements, loop passes and
// calls) and a limit on how deeply its calls, blocks and expressions nest;
// either ends the run with EScript_Run_Error.
class TScript_File {
 public:
  struct THeader_Entry {
    std::unique_ptr<TScript_FunctionHeaderDef> Header;
    std::uint16_t Target_Function = 0;  // 0: none
  };

  std::string Program_Name;
  std::vector<std::unique_ptr<TScript_FunctionDef>> Functions;
  TScript_Declaration_List Globals;
  std::vector<THeader_Entry> Headers;
  std::vector<std::string> Strings;
  TScript_Variable_Value_List Slots;
  std::vector<std::string> Debug_Lines;
  std::uint8_t Debug_Level = 0;
  TScript_Declaration_List Predefined;
  // How many of Predefined this run has declared; a run refills the
  // declarations of the last one in order instead of making new ones.
  std::size_t Predefined_Filled = 0;
  // The function definitions being run, innermost last.
  std::vector<TScript_FunctionDef*> Call_Stack;
  std::int64_t Steps_Left = 0;
  int Depth = 0;
  std::size_t Debug_Text_Size = 0;  // of the debug lines of this run

  static constexpr int Depth_Limit = 1000;
  // A run keeps at most this much debug text; later lines are dropped.
  static constexpr std::size_t Debug_Text_Limit = std::size_t(16) << 20;

  TScript_File() = default;
  TScript_File(const TScript_File&) = delete;
  TScript_File& operator=(const TScript_File&) = delete;

  // Empties everything read and every list of a run.
  void Clear();
  // Reads the file at the path (a game path). False when it is missing or
  // cannot be read as a program; the message then names the path.
  bool Load_From_File(const std::string& path, std::string& message);
  // Reads a program after Clear; raises EGame_Error (stream, list or script
  // file errors) when the stream cannot be read as one.
  bool Load_From_Stream(TReader& reader);
  // Writes exactly what Load_From_Stream reads.
  bool Save_To_Stream(TWriter& writer) const;
  // Sets a loaded program back to how loading left it, for another run: the
  // slot table read again from what Slots.Save_To_Stream wrote right after
  // loading, no declaration holding a slot and nothing of the last run kept
  // but the storage of its predefined declarations, which the next run
  // refills.
  void Restart(TReader& slot_table);

  int Function_Count() const { return int(Functions.size()); }
  int Global_Count() const { return int(Globals.size()); }
  int Header_Count() const { return int(Headers.size()); }
  int String_Count() const { return int(Strings.size()); }
  // String-table text; empty for 0 or beyond the count.
  std::string Get_String(int index) const;
  // The next predefined declaration of the run: a copy of the declaration.
  void Add_Predefined_Declaration(const TScript_VarDeclaration& declaration);
  // The last function definition whose header name equals the name,
  // ignoring letter case; 0 when none.
  int Find_Function_Definition(const std::string& name) const;
  // Kind 1: the header of definition function_index; kind 2: header
  // function_index; either only when its name equals the expected name
  // ignoring letter case. Kinds 3 and 4 look in the definition lists that
  // tools attach, which a loaded file does not have. nullptr when none.
  const TScript_FunctionHeaderDef* Find_Callable(const std::string& expected_name,
                                                 std::uint8_t call_kind,
                                                 std::uint16_t function_index) const;
  // The declaration a variable reference names; nullptr when none.
  TScript_VarDeclaration* Find_Declaration(const TScript_Variable& variable) const;
  // The function definition an own-function or declared-header call goes
  // to; nullptr for other kinds and numbers outside the lists.
  TScript_FunctionDef* Callee(const TScript_CodeCall& call) const;
  // The call by its kind: own function, declared header, built-in or
  // interface function, with the callee Callee gives for the call. A
  // function already running is not entered again.
  bool Call_Function(const TScript_CodeCall& call, TScript_FunctionDef* callee, int indent,
                     TScript_Constant& result, std::span<TScript_Constant* const> arguments);

  // Debug lines are kept at levels 1..3; a source line above 0 puts the
  // source name and the line number in front.
  void Add_Debug_Line(std::string text, std::int32_t source_line = 0,
                      std::uint16_t source_index = 0);
  // Whether the steps of a run write their lines (levels 1 and 2).
  bool Tracing() const {
    return (Debug_Level == 1 || Debug_Level == 2) && Debug_Text_Size <= Debug_Text_Limit;
  }
  // Counts one step; raises EScript_Run_Error when the budget is used up.
  void Count_Step() {
    if (--Steps_Left < 0) Budget_Used_Up();
  }
  // Counts that many steps in a row, as that many Count_Step calls would: the
  // budget left never goes below none, so it ends one short when used up.
  void Count_Steps(int count) {
    Steps_Left -= count;
    if (Steps_Left < 0) {
      Steps_Left = -1;
      Budget_Used_Up();
    }
  }
  [[noreturn]] static void Budget_Used_Up();
  [[noreturn]] static void Nested_Too_Deeply();

  // The frames point at this file and the predefined constants are made;
  // End_Run undoes it.
  void Begin_Run();
  void End_Run();
  // Runs the last function named like the entry name with no argument, or
  // with the one argument (may be nullptr). True unless an error ended the
  // run; it then leaves a debug line.
  bool Execute_Main(const std::string& entry_name);
  bool Execute_Function_With_Argument(const std::string& name, TScript_Constant* argument);

  // Value type of the found header's result; 0 when none.
  std::uint8_t Get_Callable_Result_Type(const std::string& expected_name, std::uint8_t call_kind,
                                        std::uint16_t function_index) const;
};

// Raises the run's nesting depth for the lifetime of the guard; past the
// limit the run ends.
class TScript_Depth_Guard {
 public:
  explicit TScript_Depth_Guard(TScript_File& file) : m_file(file) {
    if (++m_file.Depth > TScript_File::Depth_Limit) TScript_File::Nested_Too_Deeply();
  }
  ~TScript_Depth_Guard() { --m_file.Depth; }
  TScript_Depth_Guard(const TScript_Depth_Guard&) = delete;
  TScript_Depth_Guard& operator=(const TScript_Depth_Guard&) = delete;

 private:
  TScript_File& m_file;
};

inline TScript_Constant* TScript_Variable::Get_Cell(const TScript_File& file) const {
  if (m_found_in == &file && m_slot_stamp == file.Slots.Stamp()) return m_slot->Get();
  return m_Look_Up_Cell(file);
}

inline bool TScript_CodeCall::Call_In_Place(TScript_File& file, int indent,
                                            TScript_Constant& result, TScript_FunctionDef& callee,
                                            std::span<TScript_Constant* const> cells) {
  // Quietly, as Call_Function would go on for a function not running.
  if (callee.Running()) return file.Call_Function(*this, &callee, indent, result, cells);
  const int header_indent = Call_Kind == Script_Call::Declared_Header ? 2 : 0;
  return callee.Execute(file, indent + header_indent + 2, result, cells);
}

// The cell a constant or variable word would copy out; nullptr for other
// words and for a variable without cell.
inline TScript_Constant* Script_Operand_Cell(const TScript_File& file, TScript_Formula_Word& word) {
  switch (word.Get_Word_Kind()) {
    case Script_Word::Constant:
      return &static_cast<TScript_Formula_Word_Constant&>(word).Value;
    case Script_Word::Variable: {
      const auto& variable = static_cast<const TScript_Formula_Word_Variable&>(word).Variable;
      return variable ? variable->Get_Cell(file) : nullptr;
    }
    default:
      return nullptr;
  }
}

inline TScript_Constant* TScript_Formula_Block::Single_Operand_Cell(
    const TScript_File& file) const {
  return Words.size() == 1 ? Script_Operand_Cell(file, *Words[0]) : nullptr;
}
