// Running blocks and the eight statements of a script, with their debug
// lines and how a failure travels outward.

#include <string>

#include "rules/Datafile_Main_Strings.h"
#include "script/Script_Constant_Pool.h"
#include "script/Script_File.h"
#include "script/Script_Formula_Operators.h"
#include "script/Script_Formula_Plan.h"
#include "script/Script_Global.h"

namespace {

// Runs a script by walking its tree: a block runs its lines in order, each line counts a step and
// runs its statement, and statements run nested blocks at a deeper indent. The returned bool tells
// whether the work succeeded; the separate stop flag ends a block early without failure, and an
// exit-when is what raises it. A failing line makes its block skip the remaining lines and return
// false in turn. Values are computed in temporary cells that go back on every way out.
constexpr int Failed_Statement_Text = 10;
enum : int { Condition_Text = 1, Condition_Failed_Text = 2, No_Truth_Text = 3 };

// The indent must not be negative: as a size_t, -1 becomes a huge length and the string
// constructor throws.
std::string Blanks(int indent) {
  return std::string(std::size_t(indent), ' ');
}

// The first text of a statement's own section.
std::string Heading(int indent, int section) {
  return Blanks(indent) + Main_Strings_Text(section, 1) + " ";
}

}  // namespace

// A statement with no line or function attached reports 0 for that position.
void TScript_Statement::Debug_Line(TScript_File& file, const std::string& text) const {
  file.Add_Debug_Line(text, Line ? Line->Source_Line : 0, Function ? Function->Source_Index : 0);
}

// Blocks and lines

bool TScript_CodeBlock::Execute(TScript_File& file, int indent, bool& stop) {
  // The guard counts this block as one nesting level. A caller that already holds a guard, as the
  // loop does, calls Execute_Lines directly.
  TScript_Depth_Guard depth(file);
  return Execute_Lines(file, indent, stop);
}

bool TScript_CodeBlock::Execute_Lines(TScript_File& file, int indent, bool& stop) {
  // A block without lines has nothing else to set the flag, so the caller would read an old value.
  stop = false;
  for (const auto& line : Lines) {
    if (!line->Execute(file, indent, stop)) return false;
    if (stop) break;
  }
  return true;
}

// A line without a statement fails like one whose statement failed. When a failure passes outward
// through nested lines, each adds its own debug line, the innermost first.
bool TScript_CodeLine::Execute(TScript_File& file, int indent, bool& stop) {
  file.Count_Step();
  stop = false;
  if (Statement && Statement->Execute(file, indent, stop)) return true;
  if (file.Tracing()) m_Trace_Failure(file, indent);
  return false;
}

void TScript_CodeLine::m_Trace_Failure(TScript_File& file, int indent) const {
  // Entry 1 serves a line without a statement, so the kinds are shifted by one: kind 3 reads entry
  // 4.
  const int entry = Statement ? Kind + 1 : 1;
  file.Add_Debug_Line(Blanks(indent) + "*** \"" + Main_Strings_Text(Sec::Script_CodeLine, entry) +
                          Main_Strings_Text(Sec::Script_CodeLine, Failed_Statement_Text),
                      Source_Line, Function ? Function->Source_Index : 0);
}

// Conditions

bool TScript_Condition::Evaluate(TScript_File& file, int indent, bool& truth) const {
  if (!Expression) return false;
  TScript_Temporary temporary(m_value);
  TScript_Constant* value = &temporary.Get();
  if (!Expression->Evaluate(file, indent, *value)) {
    if (file.Tracing()) m_Trace_Failure(file, indent, nullptr);
    return false;
  }
  if (Script_Truth(*value, truth)) return true;
  if (file.Tracing()) m_Trace_Failure(file, indent, value);
  return false;
}

// A null value means the expression itself failed, so its source text is shown; otherwise it gave
// a value that cannot be read as true or false, and that value is shown. Expression must be set,
// which Evaluate checks first.
void TScript_Condition::m_Trace_Failure(TScript_File& file, int indent,
                                        const TScript_Constant* value) const {
  if (!value) {
    Expression->Debug_Line(
        file, Blanks(indent) + "*** \"" + Expression->Get_Text(file.Debug_Level, file) +
                  Main_Strings_Text(Sec::Script_Condition, Condition_Failed_Text));
    return;
  }
  Expression->Debug_Line(file, Blanks(indent) + "*** \"" + value->Get_Text(file.Debug_Level) +
                                   Main_Strings_Text(Sec::Script_Condition, No_Truth_Text));
}

std::string TScript_Condition::Get_Text(int debug_level, const TScript_File& file) const {
  const std::string text = Expression ? Expression->Get_Text(debug_level, file) : std::string();
  return Main_Strings_Text(Sec::Script_Condition, Condition_Text) + text;
}

// Statements

bool TScript_CodeSet::Execute(TScript_File& file, int indent, bool& /*stop*/) {
  // Quietly, a sum or comparison of two longs goes straight into the target.
  if (Value && Value->Word_Count() == 3 && Value->Evaluate_Long_Into(file, Target)) return true;
  TScript_Temporary temporary(m_value);
  TScript_Constant* value = &temporary.Get();
  if (!Value || !Value->Evaluate(file, indent, *value)) return false;
  // Traced before the target is written, so the line appears even if the assignment then fails.
  if (file.Tracing()) m_Trace(file, indent, *value);
  return Target.Take_Value(file, *value);
}

void TScript_CodeSet::m_Trace(TScript_File& file, int indent, const TScript_Constant& value) const {
  Debug_Line(file, Heading(indent, Sec::Script_CodeSet) + Target.Get_Text(file.Debug_Level, file) +
                       " := " + value.Get_Text(file.Debug_Level));
}

bool TScript_CodeReturn::Execute(TScript_File& file, int indent, bool& /*stop*/) {
  if (!Expression) return false;
  TScript_Temporary temporary(m_value);
  TScript_Constant* value = &temporary.Get();
  if (!Expression->Evaluate(file, indent, *value)) return false;
  if (file.Tracing())
    Debug_Line(file, Heading(indent, Sec::Script_CodeReturn) + value->Get_Text(file.Debug_Level));
  // The value goes to the innermost running call, at the back of the stack; with no call running
  // the statement fails. The stop flag is left alone, so later lines of the block still run.
  return !file.Call_Stack.empty() && file.Call_Stack.back()->Set_Result(*value);
}

bool TScript_CodeIf::Execute(TScript_File& file, int indent, bool& /*stop*/) {
  if (!Condition) return false;
  bool truth = false;
  const bool evaluated = Condition->Evaluate(file, indent, truth);
  // Traced before the failure is acted on, so a condition that failed gets its line too.
  if (file.Tracing() && Function) m_Trace(file, indent, truth);
  if (!evaluated) return false;
  TScript_CodeBlock* block = truth ? Then_Block.get() : Else_Block.get();
  // The branch has its own flag: an exit-when in it ends that branch only, and the block around
  // the if goes on. A missing branch counts as success.
  bool block_stop = false;
  return !block || block->Execute(file, indent + 2, block_stop);
}

// Uses Function unchecked; Execute calls it only when Function is set.
void TScript_CodeIf::m_Trace(TScript_File& file, int indent, bool truth) const {
  Function->Debug_Line(file,
                       Heading(indent, Sec::Script_CodeIf) +
                           Condition->Get_Text(file.Debug_Level, file) + " = " +
                           Script_Boolean_Text(truth),
                       Longs[0]);
}

bool TScript_CodeLoop::Execute(TScript_File& file, int indent, bool& /*stop*/) {
  if (file.Tracing() && Function)
    Function->Debug_Line(file, Blanks(indent) + Main_Strings_Text(Sec::Script_CodeLoop, 1),
                         Longs[0]);
  // A pass that fails ends the loop: its exit-when may never be reached.
  // Every pass runs its block at the same depth, so the nesting is checked
  // once, after the first pass's step as a block of its own would be.
  bool loop_stop = false;
  // Together with the count after each unfinished pass this makes one step per pass, even for an
  // empty block: a loop left in its third pass counts 1 + 2 = 3, besides the steps of its lines.
  file.Count_Step();
  TScript_Depth_Guard depth(file);
  // The plan is skipped while tracing and while it is already running; the plain loop below then
  // does the work.
  if (TScript_Formula_Plan* plan = file.Tracing() ? nullptr : m_Plan(); plan && !plan->Busy())
    return plan->Run_Loop(file, indent + 2);
  for (;;) {
    if (!Block.Execute_Lines(file, indent + 2, loop_stop)) return false;
    if (loop_stop) return true;
    file.Count_Step();
  }
}

// Defined here, where the included plan header makes the type behind m_plan complete.
TScript_CodeLoop::TScript_CodeLoop() = default;
TScript_CodeLoop::~TScript_CodeLoop() = default;

TScript_Formula_Plan* TScript_CodeLoop::m_Plan() {
  // m_planned also remembers a null answer, so a block that yields no plan is not tried again on
  // every run.
  if (!m_planned) m_plan = TScript_Formula_Plan::Of_Loop_Block(Block);
  m_planned = true;
  return m_plan.get();
}

bool TScript_CodeExitWhen::Execute(TScript_File& file, int indent, bool& stop) {
  // Evaluate writes the truth straight into stop: when true, Execute_Lines breaks off and the loop
  // sees loop_stop and ends with success. If evaluation fails, the false result is looked at first
  // and stop no longer matters.
  stop = true;
  if (!Condition) return false;
  const bool evaluated = Condition->Evaluate(file, indent, stop);
  if (file.Tracing()) m_Trace(file, indent, stop);
  return evaluated;
}

void TScript_CodeExitWhen::m_Trace(TScript_File& file, int indent, bool truth) const {
  Debug_Line(file, Heading(indent, Sec::Script_CodeExitWhen) +
                       Condition->Get_Text(file.Debug_Level, file) + " = " +
                       Script_Boolean_Text(truth));
}

// Start and end are both evaluated before the counter variable is first written, so an end that
// reads that variable sees its earlier value. The passes are counted in the pooled cell, and the
// end test does not read the variable back.
bool TScript_CodeFor::Execute(TScript_File& file, int indent, bool& /*stop*/) {
  TPooled_Cell counter;
  TPooled_Cell end;
  if (Start) Start->Evaluate(file, indent, *counter);
  if (End) End->Evaluate(file, indent, *end);
  Counter.Assign_Value(file, *counter);
  const std::int32_t last = end->Get_Long();
  for (;;) {
    file.Count_Step();
    if (file.Tracing() && Function)
      Function->Debug_Line(file,
                           Heading(indent, Sec::Script_CodeFor) +
                               Counter.Get_Text(file.Debug_Level, file) +
                               " := " + counter->Get_Text(file.Debug_Level),
                           Longs[0]);
    bool body_stop = false;
    Body.Execute(file, indent + 2, body_stop);
    // The counter stops at the largest long instead of wrapping round.
    if (counter->Get_Long() == INT32_MAX) throw EScript_Run_Error("For counter overflow");
    counter->Set_Long(counter->Get_Long() + 1);
    Counter.Assign_Value(file, *counter);
    // Tested after raising the counter: from 1 to 3 the body runs with 1, 2 and 3, then 4 > 3 ends
    // the loop and the variable is left at 4.
    if (counter->Get_Long() > last) return true;
  }
}

bool TScript_CodeCase::Execute(TScript_File& file, int indent, bool& /*stop*/) {
  TPooled_Cell selector;
  if (!Selector || !Selector->Evaluate(file, indent, *selector)) return false;
  if (file.Tracing() && Function)
    Function->Debug_Line(
        file, Heading(indent, Sec::Script_CodeCase) + Selector->Get_Text(file.Debug_Level, file),
        Longs[0]);
  for (TCase& one : Cases) {
    TPooled_Cell value;
    if (one.Value) one.Value->Evaluate(file, indent, *value);
    bool match = false;
    // The selector's type alone chooses the comparison, and the case value is read through the
    // same getter. Reals must be exactly equal; a selector that is unset, a list or three reals
    // matches nothing.
    switch (selector->Get_Type()) {
      case Script_Type::Boolean:
        match = selector->Get_Boolean() == value->Get_Boolean();
        break;
      case Script_Type::Long:
        match = selector->Get_Long() == value->Get_Long();
        break;
      case Script_Type::Real:
        match = selector->Get_Real() == value->Get_Real();
        break;
      case Script_Type::String:
        match = selector->Get_String() == value->Get_String();
        break;
      default:
        break;
    }
    if (!match) continue;
    if (file.Tracing() && Function)
      Function->Debug_Line(
          file,
          Blanks(indent + 2) + value->Get_Text(file.Debug_Level) + ": " + Script_Boolean_Text(true),
          one.Source_Line);
    bool block_stop = false;
    // The first match decides: with selector 2 and cases 1, 2, 2 the second case runs and the
    // third is not even evaluated.
    return !one.Block || one.Block->Execute(file, indent + 2, block_stop);
  }
  // No matching case is a success, not a failure.
  return true;
}
