// Calls in scripts: the arguments are evaluated or borrowed, then the call
// goes to a function of the script, a built-in or an interface function.

#include <bit>
#include <string_view>

#include "core/GameStringUtilities.h"
#include "rules/Datafile_Main_Strings.h"
#include "script/Script_BuiltInFunctions.h"
#include "script/Script_Constant_Pool.h"
#include "script/Script_File.h"
#include "script/Script_Formula_Plan.h"
#include "script/Script_Function_Signatures.h"
#include "script/Script_Global.h"
#include "script/Script_InterfaceFunctions.h"

namespace {

enum : int {
  Call_Text = 1,
  No_Arguments_Text = 2,
  Failed_Call_Text = 3,
  Failed_Text = 4,
  Bad_Argument_Text = 5,
  Argument_Text = 6,
  Bad_BuiltIn_Argument_Text = 7
};
constexpr int Calling_Text = 18;
constexpr int Back_Text = 19;
constexpr int Running_Already_Text = 5;

std::string Call_Strings(int entry) {
  return Main_Strings_Text(Sec::Script_CodeCall, entry);
}

std::string Blanks(int indent) {
  return std::string(std::size_t(indent), ' ');
}

// The start of a call's debug line: the bare name at level 2.
std::string Call_Start(int debug_level, const std::string& name) {
  if (debug_level == 2) return name + "(";
  return Call_Strings(Call_Text) + " " + name + "(";
}

// Whether a cell can be read as an argument of that kind. A long is good
// where a real is read: it is read as its value.
bool Fits_Argument(char kind, const TScript_Constant* cell) {
  if (!cell) return false;
  switch (kind) {
    case Script_Value_Kind::Long:
    case Script_Value_Kind::Real:
    case Script_Value_Kind::Out_Long:
      return cell->Get_Type() != Script_Type::String;
    default:
      return true;
  }
}

// Gives the pooled argument cells back on every way out. Only the first
// Filled cells belong to this call; the others are left from an earlier one.
class TArgument_Cells {
 public:
  std::size_t Filled = 0;

  TArgument_Cells(std::vector<TScript_CodeCall::TArgument>& arguments,
                  std::vector<TScript_Constant*>& cells)
      : m_arguments(arguments), m_cells(cells) {
    m_cells.resize(arguments.size());
  }
  ~TArgument_Cells() {
    for (std::size_t i = 0; i < Filled; ++i)
      if (m_cells[i] && !m_arguments[i].Borrowed) Script_Constant_Pool_Release(m_cells[i]);
  }
  TArgument_Cells(const TArgument_Cells&) = delete;
  TArgument_Cells& operator=(const TArgument_Cells&) = delete;

 private:
  std::vector<TScript_CodeCall::TArgument>& m_arguments;
  std::vector<TScript_Constant*>& m_cells;
};

// Whether parameter n (0-based) of the script function is one by value.
bool Takes_A_Copy(const TScript_FunctionDef* function, std::size_t n) {
  if (!function || n >= function->Header.Parameters.size()) return false;
  return !function->Header.Parameters[n]->By_Reference;
}

}  // namespace

bool TScript_CodeCall::Execute(TScript_File& file, int indent, bool& /*stop*/) {
  TScript_Temporary result(m_dropped);
  return Execute_Call(file, indent, result.Get());
}

[[gnu::always_inline]] inline bool TScript_CodeCall::m_Reads_In_Place(
    bool tracing, std::size_t n, const TScript_Formula_Block& operand,
    const TScript_FunctionDef* callee) const {
  // Not while tracing either, so that the call's line shows the cell exactly
  // as a temporary copy would.
  if (tracing) return false;
  if (Call_Kind == Script_Call::Built_In) {
    if (n == 0 && Script_BuiltIn_Changes_First_Argument(Function_Number)) return false;
  } else if (Call_Kind != Script_Call::Interface) {
    // A parameter by value takes a copy before the callee runs; one by
    // reference would use the cell itself.
    if (!Takes_A_Copy(callee, n)) return false;
  } else {
    return false;
  }
  // A literal stays as it is; a variable might be changed by a later argument.
  return !Arguments[n].Calls_After || operand.Words[0]->Get_Word_Kind() == Script_Word::Constant;
}

[[gnu::always_inline]] inline bool TScript_CodeCall::m_Call_In_Place(TScript_File& file, int indent,
                                                                     TScript_Constant& result,
                                                                     bool& done) {
  TScript_FunctionDef* callee = In_Place_Callee(file);
  if (!callee) return false;
  const std::size_t count = Arguments.size();
  for (std::size_t i = 0; i < count; ++i) {
    TArgument& argument = Arguments[i];
    TScript_Constant* cell = Script_Operand_Cell(file, *argument.Expression->Words[0]);
    if (!cell) return false;
    argument.Borrowed = true;
    m_cells[i] = cell;
  }
  done = Call_In_Place(file, indent, result, *callee, m_cells);
  return true;
}

bool TScript_CodeCall::Execute_Call(TScript_File& file, int indent, TScript_Constant& result) {
  if (Call_Kind == Script_Call::Built_In && !file.Tracing()) {
    TScript_Formula_Plan& plan = m_plan ? *m_plan : m_New_Plan();
    if (!plan.Busy()) return plan.Run(file, indent, result);
  }
  bool done = false;
  if (!file.Tracing() && m_Call_In_Place(file, indent, result, done)) return done;
  return m_Execute_Arguments(file, indent, result);
}

[[gnu::noinline]] TScript_FunctionDef* TScript_CodeCall::m_In_Place_Callee(
    const TScript_File& file) {
  m_in_place_file = &file;
  m_in_place_callee = nullptr;
  if (Call_Kind != Script_Call::Own_Function && Call_Kind != Script_Call::Declared_Header)
    return nullptr;
  TScript_FunctionDef* callee = file.Callee(*this);
  const std::size_t count = Arguments.size();
  if (!callee || count > callee->Header.Parameters.size()) return nullptr;
  for (std::size_t i = 0; i < count; ++i) {
    const TArgument& argument = Arguments[i];
    const TScript_Formula_Block* expression = argument.Expression.get();
    if (!expression || expression->Words.size() != 1) return nullptr;
    const std::uint8_t kind = expression->Words[0]->Get_Word_Kind();
    const bool literal = kind == Script_Word::Constant;
    if (!literal && kind != Script_Word::Variable) return nullptr;
    // By reference, a variable lends its own cell; by value, a parameter
    // that takes a copy reads it where it lies unless a later argument may
    // change it first.
    if (argument.By_Reference && !literal) {
      if (!expression->Single_Variable()) return nullptr;
    } else if (callee->Header.Parameters[i]->By_Reference || (!literal && argument.Calls_After)) {
      return nullptr;
    }
  }
  m_cells.resize(count);
  m_in_place_callee = callee;
  return callee;
}

[[gnu::noinline]] bool TScript_CodeCall::m_Execute_Arguments(TScript_File& file, int indent,
                                                             TScript_Constant& result) {
  TArgument_Cells cells(Arguments, m_cells);
  // The script function the call goes to stays the same while it runs.
  TScript_FunctionDef* callee = file.Callee(*this);
  // A run that does not trace now never does again: its debug text only grows.
  const bool quiet = !file.Tracing();
  const auto tracing = [&file, quiet] { return !quiet && file.Tracing(); };
  bool done = true;
  const std::size_t count = Arguments.size();
  for (std::size_t i = 0; i < count && done; ++i) {
    TArgument& argument = Arguments[i];
    m_cells[i] = nullptr;
    cells.Filled = i + 1;
    const TScript_Variable* variable = argument.By_Reference && argument.Expression
                                           ? argument.Expression->Single_Variable()
                                           : nullptr;
    if (variable) {
      argument.Borrowed = true;
      m_cells[i] = variable->Get_Cell(file);
      done = m_cells[i] != nullptr;
      continue;
    }
    TScript_Constant* operand =
        argument.Expression ? argument.Expression->Single_Operand_Cell(file) : nullptr;
    argument.Borrowed = operand && m_Reads_In_Place(tracing(), i, *argument.Expression, callee);
    if (argument.Borrowed) {
      m_cells[i] = operand;
      continue;
    }
    m_cells[i] = Script_Constant_Pool_Acquire();
    // A lone variable or literal is copied without evaluating an expression.
    if (operand) {
      m_cells[i]->Assign(*operand);
    } else {
      done = argument.Expression && argument.Expression->Evaluate(file, indent, *m_cells[i]);
    }
  }
  if (tracing()) m_Trace_Arguments(file, cells.Filled);
  const bool checked = Call_Kind == Script_Call::Built_In || Call_Kind == Script_Call::Interface;
  if (done && checked) m_Check_Arguments(file);
  if (done) done = file.Call_Function(*this, callee, indent, result, m_cells);
  if (!done && tracing()) m_Trace_Failure(file, indent);
  return done;
}

void TScript_CodeCall::m_Check_Arguments(TScript_File& file) const {
  if (Call_Kind == Script_Call::Built_In) {
    const std::size_t misfit = Script_BuiltIn_Misfit(Script_BuiltIn_Form(Function_Number), m_cells);
    if (misfit) Stop_At_BuiltIn_Argument(file, misfit);
    return;
  }
  if (Call_Kind != Script_Call::Interface) return;
  const TScript_Function_Signature* signature =
      Find_Script_Function_Signature(Call_Kind, Function_Number);
  if (!signature) return;
  const std::string_view kinds = signature->Arguments;
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    if (Fits_Argument(kinds[i], i < m_cells.size() ? m_cells[i] : nullptr)) continue;
    Debug_Line(file, Call_Strings(Bad_Argument_Text) + " " + Callee_Name + ", " +
                         Call_Strings(Argument_Text) + " " + std::to_string(i + 1));
    throw EScript_Run_Error(Callee_Name);
  }
}

void TScript_CodeCall::Stop_At_BuiltIn_Argument(TScript_File& file, std::size_t n) const {
  const TScript_BuiltIn_Form& form = Script_BuiltIn_Form(Function_Number);
  // The type named is the one the argument takes; the real, where a long is
  // taken too, is the highest of its types.
  const std::uint16_t types = n >= 1 && n <= form.Count ? form.Types[n - 1] : 0;
  const auto expected = std::uint8_t(std::bit_width(types) - 1);
  Debug_Line(file, Call_Strings(Bad_BuiltIn_Argument_Text) + " " + Callee_Name + ", " +
                       Call_Strings(Argument_Text) + " " + std::to_string(n) + " (" +
                       Script_Type_Name(expected) + ")");
  throw EScript_Run_Error(Callee_Name);
}

void TScript_CodeCall::m_Trace_Arguments(TScript_File& file, std::size_t count) const {
  std::string text = Call_Start(file.Debug_Level, Callee_Name);
  for (std::size_t i = 0; i < count; ++i) {
    if (!m_cells[i]) break;
    if (i > 0) text += ", ";
    text += m_cells[i]->Get_Text(file.Debug_Level);
  }
  Debug_Line(file, text + ")");
}

void TScript_CodeCall::m_Trace_Failure(TScript_File& file, int indent) const {
  Debug_Line(file, Blanks(indent) + Call_Strings(Failed_Call_Text) + " " + Callee_Name + " " +
                       Call_Strings(Failed_Text));
}

std::string TScript_CodeCall::Get_Text(int debug_level, const TScript_File& file) const {
  std::string text = Call_Start(debug_level, Callee_Name);
  if (Arguments.empty()) return text + Call_Strings(No_Arguments_Text) + ")";
  for (std::size_t i = 0; i < Arguments.size(); ++i) {
    if (i > 0) text += ", ";
    if (Arguments[i].Expression) text += Arguments[i].Expression->Get_Text(debug_level, file);
  }
  return text + ")";
}

TScript_FunctionDef* TScript_File::Callee(const TScript_CodeCall& call) const {
  int number = call.Function_Index;
  if (call.Call_Kind == Script_Call::Declared_Header) {
    if (number < 1 || number > Header_Count()) return nullptr;
    number = Headers[std::size_t(number - 1)].Target_Function;
  } else if (call.Call_Kind != Script_Call::Own_Function) {
    return nullptr;
  }
  if (number < 1 || number > Function_Count()) return nullptr;
  return Functions[std::size_t(number - 1)].get();
}

bool TScript_File::Call_Function(const TScript_CodeCall& call, TScript_FunctionDef* function,
                                 int indent, TScript_Constant& result,
                                 std::span<TScript_Constant* const> arguments) {
  switch (call.Call_Kind) {
    case Script_Call::Own_Function:
      break;
    case Script_Call::Declared_Header:
      indent += 2;
      break;
    case Script_Call::Built_In:
      return Call_BuiltIn_Function(call.Function_Number, result, arguments);
    case Script_Call::Interface:
      return Call_Interface_Function(call.Function_Number, result, arguments);
    default:
      return false;
  }
  if (!function) return false;
  // A function's slots belong to its one activation: a running function is
  // not entered again.
  if (function->Running()) {
    Add_Debug_Line(Blanks(indent) + Main_Strings_Text(Sec::Script_File, Running_Already_Text) +
                       " " + call.Callee_Name,
                   function->Source_Line, function->Source_Index);
    return false;
  }
  if (Tracing()) {
    std::string text = Blanks(indent) + Main_Strings_Text(Sec::Script_File, Calling_Text) + " " +
                       call.Callee_Name + "(";
    for (std::size_t i = 0; i < arguments.size(); ++i)
      text += (i > 0 ? ", " : "") + arguments[i]->Get_Text(Debug_Level);
    function->Debug_Line(*this, text + ") ---------------------", function->Source_Line);
  }
  const bool done = function->Execute(*this, indent + 2, result, arguments);
  if (Tracing())
    function->Debug_Line(*this,
                         Blanks(indent) + Main_Strings_Text(Sec::Script_File, Back_Text) + " " +
                             call.Callee_Name + " ---------------------",
                         function->Source_Line);
  return done;
}
