// Activating a script function: its result, parameters and locals are
// declared for each activation and freed at its end. Their slots stay kept
// for them in between, so the next activation finds its slots and cells
// ready and no other variable of the run loses the slot it found.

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

bool TScript_FunctionDef::m_Take_Result(TScript_Constant& cell) const {
  // A function without result gives none.
  if (!Header.Result) {
    cell.Set_None();
    return true;
  }
  if (!m_result) return false;
  cell.Take(*m_result);
  return true;
}

void TScript_FunctionDef::Debug_Line(TScript_File& file, const std::string& text,
                                     std::int32_t source_line) const {
  file.Add_Debug_Line(text, source_line, Source_Index);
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

[[gnu::flatten]] bool TScript_FunctionDef::Execute(TScript_File& file, int indent, TScript_Constant& result,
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

bool TScript_FunctionDef::m_All_Kept(const TScript_File& file,
                                     std::span<TScript_Constant* const> arguments) const {
  if (file.Debug_Level == 1 || arguments.size() > Header.Parameters.size()) return false;
  for (TScript_Constant* argument : arguments)
    if (!argument) return false;
  const auto kept = [&file](const TScript_VarDeclaration& declaration) {
    return declaration.Scope_Tag != 0 && file.Slots.Is_Kept_For(declaration.Slot, &declaration);
  };
  if (Header.Result && !kept(*Header.Result)) return false;
  for (const auto& parameter : Header.Parameters)
    if (!kept(*parameter)) return false;
  for (const auto& local : Locals)
    if (!kept(*local)) return false;
  return true;
}

// Declaring each variable into its kept slot, as Declare would, then
// handing the parameters their arguments, as Bind_Parameters would.
void TScript_FunctionDef::m_Declare_Kept(TScript_File& file,
                                         std::span<TScript_Constant* const> arguments) {
  TScript_Variable_Value_List& slots = file.Slots;
  const auto declare = [&slots](const TScript_VarDeclaration& declaration) -> TScript_Constant& {
    TScript_Constant& cell =
        slots.Take_Kept(declaration.Slot, declaration.Value_Type, declaration.Scope_Tag);
    if (declaration.Initial_Value) cell.Assign(*declaration.Initial_Value);
    return cell;
  };
  m_result = Header.Result ? &declare(*Header.Result) : nullptr;
  const std::size_t count = Header.Parameters.size();
  for (std::size_t i = 0; i < count; ++i) {
    const TScript_VarDeclaration& parameter = *Header.Parameters[i];
    if (i < arguments.size() && parameter.By_Reference) {
      slots.Take_Kept_Bound(parameter.Slot, parameter.Scope_Tag, arguments[i]);
      continue;
    }
    TScript_Constant& cell = declare(parameter);
    if (i < arguments.size() && &cell != arguments[i]) cell.Assign(*arguments[i]);
  }
  for (const auto& local : Locals) declare(*local);
}

[[gnu::flatten]] bool TScript_FunctionDef::m_Activate(
    TScript_File& file, int indent, TScript_Constant& result,
    std::span<TScript_Constant* const> arguments) {
  if (m_All_Kept(file, arguments)) {
    m_Declare_Kept(file, arguments);
    return m_Run_Body(file, indent, result);
  }
  if (!Header.Bind_Parameters(file, indent, arguments)) return false;
  // The result variable keeps its cell while the function runs: nothing
  // else can reach its slot.
  m_result = Header.Result ? file.Slots.Get_Cell(Header.Result->Slot) : nullptr;
  for (const auto& local : Locals) local->Declare(file, indent);
  return m_Run_Body(file, indent, result);
}

bool TScript_FunctionDef::m_Run_Body(TScript_File& file, int indent, TScript_Constant& result) {
  bool stop = false;
  if (!Body.Execute(file, indent, stop)) return false;
  for (auto local = Locals.rbegin(); local != Locals.rend(); ++local) (*local)->Undeclare(file);
  if (!m_Take_Result(result)) return false;
  Header.Unbind_Parameters(file);
  return true;
}
