#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "script/Script_File_Expressions.h"

// Declarations, function headers and definitions, code blocks and the
// statements of a compiled script.

// Globals, locals, parameters and results.
class TScript_VarDeclaration {
 public:
  std::string Name;
  std::uint8_t Value_Type = 0;  // 1..9
  std::uint8_t Scope_Tag = 0;
  std::uint8_t By_Reference = 0;
  std::unique_ptr<TScript_Constant> Initial_Value;
  std::uint16_t Slot = 0;  // set when declared during a run
  std::uint16_t Source_Index = 0;
  std::int32_t Source_Line = 0;

  void Save_To_Stream(TWriter& writer) const;
  void Load_From_Stream(TReader& reader);

  // Takes a slot of the file's table and keeps its number: the slot kept
  // for this declaration when there is one, else a free one. The initial
  // value, when there is one, is copied in. Always succeeds.
  void Declare(TScript_File& file, int indent);
  // Frees the slot and empties its cell, keeping both for this
  // declaration's next Declare; the slot number is kept.
  bool Undeclare(TScript_File& file) const;
  // "name: type", with " := value" when there is an initial value.
  std::string Get_Text(int debug_level) const;

 private:
  // The declaration's debug line.
  [[gnu::cold]] void m_Trace_Declare(TScript_File& file, int indent) const;
};

using TScript_Declaration_List = std::vector<std::unique_ptr<TScript_VarDeclaration>>;

// A count and that many declaration records.
void Save_Declarations(TWriter& writer, const TScript_Declaration_List& list);
void Load_Declarations(TReader& reader, TScript_Declaration_List& list);

class TScript_FunctionHeaderDef {
 public:
  std::string Name;
  std::uint16_t Unused_Word = 0;
  std::unique_ptr<TScript_VarDeclaration> Result;  // nullptr: no result
  TScript_Declaration_List Parameters;
  std::uint16_t Source_Index = 0;
  std::int32_t Source_Line = 0;

  void Save_To_Stream(TWriter& writer) const;
  void Load_From_Stream(TReader& reader);

  // Declares the result and the parameters and hands them the arguments:
  // a by-reference parameter uses the argument's own cell, any other takes
  // a copy; parameters beyond the arguments keep their initial values.
  bool Bind_Parameters(TScript_File& file, int indent,
                       std::span<TScript_Constant* const> arguments);
  void Unbind_Parameters(TScript_File& file) const;
  // Frees the by-reference parameters still using the given argument cells.
  void Release_Borrowed(TScript_File& file, std::span<TScript_Constant* const> arguments) const;
};

class TScript_Condition {
 public:
  std::unique_ptr<TScript_Formula_Block> Expression;

  // The truth of the expression: a Boolean's value, a long or real above 0.
  // False when there is no expression, it fails or its value has no truth.
  bool Evaluate(TScript_File& file, int indent, bool& truth) const;
  std::string Get_Text(int debug_level, const TScript_File& file) const;

 private:
  // The line of an expression that failed (no value) or has no truth.
  void m_Trace_Failure(TScript_File& file, int indent, const TScript_Constant* value) const;

  mutable TScript_Node_Cell m_value;
};

class TScript_CodeLine;

// A statement count and that many statements, 1..Line_Count().
class TScript_CodeBlock {
 public:
  TScript_FunctionDef* Function = nullptr;
  std::vector<std::unique_ptr<TScript_CodeLine>> Lines;

  int Line_Count() const { return int(Lines.size()); }
  void Save_To_Stream(TWriter& writer) const;
  void Load_From_Stream(TScript_Load_Context& context);
  // Runs the statements in order until one fails or an exit-when directly
  // in the block sets the stop flag; true when none failed.
  bool Execute(TScript_File& file, int indent, bool& stop);
  // The same without the block's own nesting check (a loop checks it once
  // for all its passes).
  bool Execute_Lines(TScript_File& file, int indent, bool& stop);
  // The return with an expression that is the block's one line; nullptr for
  // any other block.
  inline TScript_CodeReturn* Lone_Return() const;
};

// Statement kinds.
namespace Script_Statement {
inline constexpr std::uint8_t Set = 1;
inline constexpr std::uint8_t Call = 2;
inline constexpr std::uint8_t Return = 3;
inline constexpr std::uint8_t If = 4;
inline constexpr std::uint8_t Loop = 5;
inline constexpr std::uint8_t Exit_When = 6;
inline constexpr std::uint8_t For = 7;
inline constexpr std::uint8_t Case = 8;
}  // namespace Script_Statement

// One statement: its kind, source line and the statement object of the kind
// (none for a kind outside 1..8, which carries nothing more).
class TScript_CodeLine {
 public:
  TScript_FunctionDef* Function = nullptr;
  std::uint8_t Kind = 0;
  std::int32_t Source_Line = 0;
  std::unique_ptr<TScript_Statement> Statement;

  void Save_To_Stream(TWriter& writer) const;
  void Load_From_Stream(TScript_Load_Context& context);
  // Runs the statement by kind; a kind outside 1..8 fails.
  bool Execute(TScript_File& file, int indent, bool& stop);

 private:
  void m_Trace_Failure(TScript_File& file, int indent) const;
};

class TScript_CodeSet : public TScript_Statement {
 public:
  TScript_Variable Target;
  std::unique_ptr<TScript_Formula_Block> Value;

  void Save_To_Stream(TWriter& writer) const override;
  void Load_From_Stream(TScript_Load_Context& context) override;
  bool Execute(TScript_File& file, int indent, bool& stop) override;

 private:
  void m_Trace(TScript_File& file, int indent, const TScript_Constant& value) const;

  TScript_Node_Cell m_value;
};

class TScript_CodeReturn : public TScript_Statement {
 public:
  std::unique_ptr<TScript_Formula_Block> Expression;  // nullptr: none

  void Save_To_Stream(TWriter& writer) const override;
  void Load_From_Stream(TScript_Load_Context& context) override;
  bool Execute(TScript_File& file, int indent, bool& stop) override;
  TScript_CodeReturn* As_Return() override { return this; }
  // The temporary the expression is evaluated into before its value goes
  // to the function's result.
  TScript_Node_Cell& Value_Cell() { return m_value; }

 private:
  TScript_Node_Cell m_value;
};

inline TScript_CodeReturn* TScript_CodeBlock::Lone_Return() const {
  if (Lines.size() != 1 || !Lines[0] || !Lines[0]->Statement) return nullptr;
  TScript_CodeReturn* lone = Lines[0]->Statement->As_Return();
  return lone && lone->Expression ? lone : nullptr;
}

class TScript_CodeIf : public TScript_Statement {
 public:
  std::array<std::int32_t, 3> Longs{};  // the debug line's source line, two unused
  std::unique_ptr<TScript_Condition> Condition;
  std::unique_ptr<TScript_CodeBlock> Then_Block;
  std::unique_ptr<TScript_CodeBlock> Else_Block;

  void Save_To_Stream(TWriter& writer) const override;
  void Load_From_Stream(TScript_Load_Context& context) override;
  bool Execute(TScript_File& file, int indent, bool& stop) override;

 private:
  // The line of the condition and its truth.
  void m_Trace(TScript_File& file, int indent, bool truth) const;
};

class TScript_CodeLoop : public TScript_Statement {
 public:
  std::array<std::int32_t, 2> Longs{};  // the debug line's source line, one unused
  TScript_CodeBlock Block;

  TScript_CodeLoop();
  ~TScript_CodeLoop() override;
  void Save_To_Stream(TWriter& writer) const override;
  void Load_From_Stream(TScript_Load_Context& context) override;
  bool Execute(TScript_File& file, int indent, bool& stop) override;

 private:
  // The block's plan, made when the loop first runs without debug lines
  // (lines changed after that are not seen until the loop is read again);
  // nullptr when the block has lines a plan cannot hold.
  TScript_Formula_Plan* m_Plan();
  std::unique_ptr<TScript_Formula_Plan> m_plan;
  bool m_planned = false;
};

class TScript_CodeExitWhen : public TScript_Statement {
 public:
  std::unique_ptr<TScript_Condition> Condition;

  void Save_To_Stream(TWriter& writer) const override;
  void Load_From_Stream(TScript_Load_Context& context) override;
  bool Execute(TScript_File& file, int indent, bool& stop) override;

 private:
  // The line of the condition and its truth.
  void m_Trace(TScript_File& file, int indent, bool truth) const;
};

class TScript_CodeFor : public TScript_Statement {
 public:
  std::array<std::int32_t, 2> Longs{};
  TScript_Variable Counter;
  std::unique_ptr<TScript_Formula_Block> Start;
  std::unique_ptr<TScript_Formula_Block> End;
  TScript_CodeBlock Body;

  void Save_To_Stream(TWriter& writer) const override;
  void Load_From_Stream(TScript_Load_Context& context) override;
  bool Execute(TScript_File& file, int indent, bool& stop) override;
};

class TScript_CodeCase : public TScript_Statement {
 public:
  struct TCase {
    std::unique_ptr<TScript_Formula_Block> Value;
    std::unique_ptr<TScript_CodeBlock> Block;
    std::int32_t Source_Line = 0;
  };
  std::array<std::int32_t, 2> Longs{};
  std::unique_ptr<TScript_Formula_Block> Selector;
  std::vector<TCase> Cases;

  int Case_Count() const { return int(Cases.size()); }
  void Save_To_Stream(TWriter& writer) const override;
  void Load_From_Stream(TScript_Load_Context& context) override;
  bool Execute(TScript_File& file, int indent, bool& stop) override;
};

class TScript_FunctionDef {
 public:
  TScript_FunctionHeaderDef Header;
  TScript_Declaration_List Locals;
  TScript_CodeBlock Body;
  std::uint16_t Source_Index = 0;
  std::int32_t Source_Line = 0;

  void Save_To_Stream(TWriter& writer) const;
  void Load_From_Stream(TScript_Load_Context& context);

  // One activation with the arguments: declares the parameters and locals,
  // runs the body, hands the result variable's value to the result cell and
  // frees them again. False when any step failed; a failed activation
  // leaves its slots declared.
  bool Execute(TScript_File& file, int indent, TScript_Constant& result,
               std::span<TScript_Constant* const> arguments);
  // The return statement's store into the result variable, taking the value
  // out of the given temporary; false without one.
  bool Set_Result(TScript_Constant& value) const {
    if (!Header.Result || !m_result) return false;
    m_result->Take(value);
    return true;
  }
  // Adds a debug line at a source line of this function.
  void Debug_Line(TScript_File& file, std::string text, std::int32_t source_line) const;
  // Whether an activation of the function is running.
  bool Running() const { return m_running; }

 private:
  // A variable of the function as its activations find it: the slot kept
  // for it between them and how it is declared.
  struct TFrame_Variable {
    TScript_Variable_Value_List::TSlot* Slot = nullptr;
    const TScript_VarDeclaration* Declaration = nullptr;
    const TScript_Constant* Initial_Value = nullptr;
    std::uint8_t Value_Type = 0;
    std::uint8_t Scope_Tag = 0;
    bool By_Reference = false;
    bool Fresh_Type = false;  // a type a reset cell holds the default of
  };

  bool m_Activate(TScript_File& file, int indent, TScript_Constant& result,
                  std::span<TScript_Constant* const> arguments);
  // Whether the arguments can be bound and the frame still holds the slots
  // kept for every variable, with no declaration's debug line to write.
  bool m_Frame_Ready(const TScript_File& file, std::span<TScript_Constant* const> arguments) const;
  // Declares the variables into the frame's slots and binds the arguments,
  // as Declare and Bind_Parameters would.
  void m_Enter_Frame(std::span<TScript_Constant* const> arguments);
  // The body, then the variables freed and the result handed out; through
  // the frame when it was entered and the table kept its stamp.
  bool m_Run_Body(TScript_File& file, int indent, TScript_Constant& result, bool in_frame);
  // A body that is one return, run quietly: the return's value goes from its
  // temporary straight to the result cell, as it would through the result
  // variable, which keeps its default (all that a failed run leaves there).
  bool m_Run_Lone_Return(TScript_File& file, int indent, TScript_Constant& result, bool in_frame,
                         TScript_CodeReturn& lone);
  // The same for a frame whose result is of a plain type, with the value
  // evaluated straight into a result cell of type none: a cell of the
  // caller's own, which no script reaches, left as none when the run fails.
  bool m_Run_Lone_Return_Into(TScript_File& file, int indent, TScript_Constant& result,
                              TScript_CodeReturn& lone);
  static bool m_Evaluate_Lone(TScript_File& file, int indent, TScript_CodeReturn& lone,
                              TScript_Constant& cell);
  // The variables freed and the value handed out as the result.
  bool m_End(TScript_File& file, TScript_Constant& result, TScript_Constant* value, bool in_frame);
  // The variables given back by their declarations, and by the frame.
  bool m_Leave(TScript_File& file, TScript_Constant& result, TScript_Constant* value);
  bool m_Leave_Frame(TScript_Constant& result, TScript_Constant* value);
  // After an activation that gave its variables back: the frame finds their
  // kept slots, when every one is kept, for the next activations.
  void m_Remember_Frame(TScript_File& file);
  // The value (the result variable's cell, or what was to go there) into
  // the result cell, leaving the value empty (the variable is freed next);
  // none for a function without result.
  bool m_Take_Result(TScript_Constant& cell, TScript_Constant* value) const;

  // The result (when there is one), the parameters and the locals, in order.
  std::vector<TFrame_Variable> m_frame;
  // The stamp of the slot table when the frame last found its slots; the
  // frame is ready only between activations that ended well.
  std::uint64_t m_frame_stamp = 0;
  bool m_frame_ready = false;
  // The body's lone return as the frame found it, when the function has a
  // result of a plain type; nullptr otherwise.
  TScript_CodeReturn* m_frame_lone = nullptr;
  bool m_running = false;
  TScript_Constant* m_result = nullptr;  // the result variable's cell while running
};
