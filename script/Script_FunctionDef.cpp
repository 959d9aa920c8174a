// Activating a script function: its result, parameters and locals are
// declared for each activation and freed at its end. Their slots stay kept
// for them in between, so the next activation finds its slots and cells
// ready and no other variable of the run loses the slot it found.

#include <utility>

#include "script/Script_Constant_Pool.h"
#include "script/Script_File.h"

// Declarations

void TScript_VarDeclaration::Declare(TScript_File& file, int indent) {
  // The slot this declaration held last, when no one else took it since.
  const std::uint16_t kept = file.Slots.Declare_Kept(Slot, this, Value_Type, Scope_Tag);
  Slot = kept ? kept : file.Slots.Declare(Name, Value_Type, Scope_Tag);
  if (Initial_Value) file.Slots.Set_Value(Slot, *Initial_Value);
  if (file.Debug_Level == 1) m_Trace_Declare(file, indent);
}

bool TScript_VarDeclaration::Undeclare(TScript_File& file) const {
  return file.Slots.Keep_Slot(Slot, this);
}

// Activations

// The declarations are done in place (flatten) in the loops of an
// activation, the hot path of every call.
[[gnu::flatten]] bool TScript_FunctionHeaderDef::Bind_Parameters(
    TScript_File& file, int indent, std::span<TScript_Constant* const> arguments) {
  // More arguments than parameters cannot be bound.
  if (arguments.size() > Parameters.size()) return false;
  if (Result) Result->Declare(file, indent);
  for (const auto& parameter : Parameters) parameter->Declare(file, indent);
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const TScript_VarDeclaration& parameter = *Parameters[i];
    TScript_Constant* argument = arguments[i];
    if (!argument) return false;
    const bool bound = parameter.By_Reference ? file.Slots.Bind_Cell(parameter.Slot, argument)
                                              : file.Slots.Set_Value(parameter.Slot, *argument);
    if (!bound) return false;
  }
  return true;
}

[[gnu::flatten]] void TScript_FunctionHeaderDef::Unbind_Parameters(TScript_File& file) const {
  // Freed in the reverse order of declaring, which hands the slots back in
  // ascending order, the cheapest for the table.
  for (auto parameter = Parameters.rbegin(); parameter != Parameters.rend(); ++parameter)
    (*parameter)->Undeclare(file);
  if (Result) Result->Undeclare(file);
}

bool TScript_FunctionDef::m_Take_Result(TScript_Constant& cell, TScript_Constant* value) const {
  // A function without result gives none.
  if (!Header.Result) {
    cell.Set_None();
    return true;
  }
  if (!value) return false;
  cell.Take(*value);
  return true;
}

void TScript_FunctionDef::Debug_Line(TScript_File& file, std::string text,
                                     std::int32_t source_line) const {
  file.Add_Debug_Line(std::move(text), source_line, Source_Index);
}

void TScript_FunctionHeaderDef::Release_Borrowed(
    TScript_File& file, std::span<TScript_Constant* const> arguments) const {
  // Too many arguments are refused before anything is bound.
  if (arguments.size() > Parameters.size()) return;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const TScript_VarDeclaration& parameter = *Parameters[i];
    const auto* slot = file.Slots.Get_Slot(parameter.Slot);
    if (parameter.By_Reference && slot && slot->Borrowed && slot->Borrowed == arguments[i])
      file.Slots.Free_Slot(parameter.Slot);
  }
}

[[gnu::flatten]] bool TScript_FunctionDef::Execute(TScript_File& file, int indent,
                                                   TScript_Constant& result,
                                                   std::span<TScript_Constant* const> arguments) {
  file.Count_Step();
  TScript_Depth_Guard depth(file);
  // The call stack loses the function, and the function its mark as
  // running, on every way out, also when an error unwinds the run.
  struct TStack_Entry {
    TScript_File& File;
    bool& Running;
    ~TStack_Entry() {
      File.Call_Stack.pop_back();
      Running = false;
    }
  };
  file.Call_Stack.push_back(this);
  m_running = true;
  TStack_Entry entry{file, m_running};

  const bool done = m_Activate(file, indent, result, arguments);
  // A failed activation keeps its slots, but never a cell that belongs to
  // its caller: the caller may free it before anyone reads the slot again.
  if (!done) Header.Release_Borrowed(file, arguments);
  return done;
}

bool TScript_FunctionDef::m_Frame_Ready(const TScript_File& file,
                                        std::span<TScript_Constant* const> arguments) const {
  if (!m_frame_ready || m_frame_stamp != file.Slots.Stamp() || file.Debug_Level == 1 ||
      arguments.size() > Header.Parameters.size())
    return false;
  for (TScript_Constant* argument : arguments)
    if (!argument) return false;
  return true;
}

// Each variable into its kept slot, as Declare would, then the parameters
// handed their arguments, as Bind_Parameters would.
void TScript_FunctionDef::m_Enter_Frame(std::span<TScript_Constant* const> arguments) {
  using TSlots = TScript_Variable_Value_List;
  // Until the activation ends well.
  m_frame_ready = false;
  const auto declare = [](const TFrame_Variable& variable) -> TScript_Constant& {
    TScript_Constant& cell =
        variable.Fresh_Type
            ? TSlots::Take_Kept_Fresh(*variable.Slot, variable.Value_Type, variable.Scope_Tag)
            : TSlots::Take_Kept(*variable.Slot, variable.Value_Type, variable.Scope_Tag);
    if (variable.Initial_Value) cell.Assign(*variable.Initial_Value);
    return cell;
  };
  const TFrame_Variable* variable = m_frame.data();
  m_result = Header.Result ? &declare(*variable++) : nullptr;
  // The parameters with an argument, then those without.
  for (TScript_Constant* argument : arguments) {
    if (variable->By_Reference)
      TSlots::Take_Kept_Bound(*variable->Slot, variable->Scope_Tag, argument);
    else
      declare(*variable).Assign(*argument);
    ++variable;
  }
  for (const TFrame_Variable* end = m_frame.data() + m_frame.size(); variable != end; ++variable)
    declare(*variable);
}

[[gnu::flatten]] bool TScript_FunctionDef::m_Activate(
    TScript_File& file, int indent, TScript_Constant& result,
    std::span<TScript_Constant* const> arguments) {
  if (m_Frame_Ready(file, arguments)) {
    m_Enter_Frame(arguments);
    if (m_frame_lone && result.Get_Type() == Script_Type::None && !file.Tracing())
      return m_Run_Lone_Return_Into(file, indent, result, *m_frame_lone);
    return m_Run_Body(file, indent, result, true);
  }
  m_frame_ready = false;
  if (!Header.Bind_Parameters(file, indent, arguments)) return false;
  // The result variable keeps its cell while the function runs: nothing
  // else can reach its slot.
  m_result = Header.Result ? file.Slots.Get_Cell(Header.Result->Slot) : nullptr;
  for (const auto& local : Locals) local->Declare(file, indent);
  return m_Run_Body(file, indent, result, false);
}

bool TScript_FunctionDef::m_Run_Body(TScript_File& file, int indent, TScript_Constant& result,
                                     bool in_frame) {
  if (TScript_CodeReturn* lone = file.Tracing() ? nullptr : Body.Lone_Return())
    return m_Run_Lone_Return(file, indent, result, in_frame, *lone);
  bool stop = false;
  if (!Body.Execute(file, indent, stop)) return false;
  return m_End(file, result, m_result, in_frame);
}

// The steps of the body's block and its line, then the return's expression
// into the cell.
bool TScript_FunctionDef::m_Evaluate_Lone(TScript_File& file, int indent, TScript_CodeReturn& lone,
                                          TScript_Constant& cell) {
  TScript_Depth_Guard depth(file);
  file.Count_Step();
  return lone.Expression->Evaluate(file, indent, cell);
}

bool TScript_FunctionDef::m_Run_Lone_Return(TScript_File& file, int indent,
                                            TScript_Constant& result, bool in_frame,
                                            TScript_CodeReturn& lone) {
  TScript_Temporary value(lone.Value_Cell());
  if (!m_Evaluate_Lone(file, indent, lone, value.Get())) return false;
  // The return fails where it has no result variable to store into.
  if (!Header.Result || !m_result) return false;
  return m_End(file, result, &value.Get(), in_frame);
}

bool TScript_FunctionDef::m_Run_Lone_Return_Into(TScript_File& file, int indent,
                                                 TScript_Constant& result,
                                                 TScript_CodeReturn& lone) {
  if (!m_Evaluate_Lone(file, indent, lone, result)) {
    result.Clear();
    return false;
  }
  // Already in the result cell, which the frame's leaving leaves as it is.
  return m_End(file, result, &result, true);
}

bool TScript_FunctionDef::m_End(TScript_File& file, TScript_Constant& result,
                                TScript_Constant* value, bool in_frame) {
  // The body's calls may have moved the slots.
  if (in_frame && m_frame_stamp == file.Slots.Stamp()) return m_Leave_Frame(result, value);
  return m_Leave(file, result, value);
}

bool TScript_FunctionDef::m_Leave(TScript_File& file, TScript_Constant& result,
                                  TScript_Constant* value) {
  for (auto local = Locals.rbegin(); local != Locals.rend(); ++local) (*local)->Undeclare(file);
  if (!m_Take_Result(result, value)) return false;
  Header.Unbind_Parameters(file);
  m_Remember_Frame(file);
  return true;
}

// As m_Leave, with every variable's slot in use and found by the frame.
bool TScript_FunctionDef::m_Leave_Frame(TScript_Constant& result, TScript_Constant* value) {
  using TSlots = TScript_Variable_Value_List;
  const std::size_t locals = Locals.size();
  TFrame_Variable* const first = m_frame.data();
  TFrame_Variable* variable = first + m_frame.size();
  for (std::size_t n = 0; n < locals; ++n) {
    --variable;
    TSlots::Keep_Used_Slot(*variable->Slot, variable->Declaration);
  }
  if (!m_Take_Result(result, value)) return false;
  while (variable != first) {
    --variable;
    TSlots::Keep_Used_Slot(*variable->Slot, variable->Declaration);
  }
  m_frame_ready = true;
  return true;
}

void TScript_FunctionDef::m_Remember_Frame(TScript_File& file) {
  m_frame.clear();
  const auto remember = [this, &file](const TScript_VarDeclaration& declaration) {
    TScript_Variable_Value_List::TSlot* slot = file.Slots.Edit_Slot(declaration.Slot);
    // A variable of scope tag 0 is freed at once, not kept.
    if (!slot || declaration.Scope_Tag == 0 || slot->Kept_For != &declaration) return false;
    m_frame.push_back({slot, &declaration, declaration.Initial_Value.get(), declaration.Value_Type,
                       declaration.Scope_Tag, declaration.By_Reference != 0,
                       TScript_Variable_Value_List::Is_Fresh_Type(declaration.Value_Type)});
    return true;
  };
  m_frame_ready = false;
  m_frame_lone = nullptr;
  if (Header.Result && !remember(*Header.Result)) return;
  for (const auto& parameter : Header.Parameters)
    if (!remember(*parameter)) return;
  for (const auto& local : Locals)
    if (!remember(*local)) return;
  m_frame_stamp = file.Slots.Stamp();
  m_frame_ready = true;
  if (Header.Result && m_frame.front().Fresh_Type) m_frame_lone = Body.Lone_Return();
}
