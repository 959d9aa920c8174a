// Declarations and variable references while a script runs: which
// declaration a reference names, the slot each declaration holds and the
// declaration's debug text (declaring is part of activating a function).

#include <string>

#include "rules/Datafile_Main_Strings.h"
#include "script/Script_File.h"
#include "script/Script_Global.h"

namespace {

// A variable reference is resolved in steps: to its declaration, from there to the slot the
// declaration holds, and then to the cell in that slot. The reference remembers the declaration
// and slot it found for one file, and the stamp of the file's slots tells when a remembered slot
// is out of date. The value methods read or change the cell and answer false when there is none.
constexpr int Declare_Text = 1;

// Item n of a 1-based list of declarations; nullptr outside it.
TScript_VarDeclaration* Item(const TScript_Declaration_List& list, int n) {
  if (n < 1 || n > int(list.size())) return nullptr;
  return list[std::size_t(n - 1)].get();
}

}  // namespace

void TScript_VarDeclaration::m_Trace_Declare(TScript_File& file, int indent) const {
  // The indent must not be negative, because it is cast to an unsigned count of spaces.
  file.Add_Debug_Line(std::string(std::size_t(indent), ' ') +
                          Main_Strings_Text(Sec::Script_VarDeclaration, Declare_Text) + " " +
                          Get_Text(file.Debug_Level),
                      Source_Line, Source_Index);
}

std::string TScript_VarDeclaration::Get_Text(int debug_level) const {
  std::string text = Name + ": " + Script_Type_Name(Value_Type);
  if (Initial_Value) text += " := " + Initial_Value->Get_Text(debug_level);
  return text;
}

TScript_VarDeclaration* TScript_File::Find_Declaration(const TScript_Variable& variable) const {
  const int index = variable.Declaration_Index;
  switch (variable.Scope) {
    case 1: {
      // Function_Index counts from 1, so 0 and anything past the last function must be turned away
      // before the subtraction below.
      if (variable.Function_Index < 1 || variable.Function_Index > Function_Count()) return nullptr;
      const TScript_FunctionDef& function = *Functions[variable.Function_Index - 1u];
      // Inside a function, kind 1 counts through the parameters and kind 2 through the locals,
      // each from 1. The other scopes know kind 2 only.
      if (variable.Kind == 1) return Item(function.Header.Parameters, index);
      return variable.Kind == 2 ? Item(function.Locals, index) : nullptr;
    }
    case 2:
    case 3:
      return variable.Kind == 2 ? Item(Globals, index) : nullptr;
    case 4:
    case 5:
      return variable.Kind == 2 ? Item(Predefined, index) : nullptr;
    default:
      return nullptr;
  }
}

// TScript_Variable

const TScript_VarDeclaration* TScript_Variable::m_Find_Declaration(const TScript_File& file) const {
  if (m_found_in == &file) return m_found;
  const TScript_VarDeclaration* declaration = file.Find_Declaration(*this);
  // Scopes 4 and 5, the predefined ones, are looked up afresh on each call, and so is a reference
  // that found nothing.
  if (declaration && Scope <= 3) {
    m_found_in = &file;
    m_found = declaration;
  }
  return declaration;
}

const TScript_Variable_Value_List::TSlot* TScript_Variable::Get_Slot(
    const TScript_File& file) const {
  // The slot pointer is good only for the same file and an unchanged stamp; without the stamp test
  // it could outlive the slots it points into.
  if (m_found_in == &file && m_slot_stamp == file.Slots.Stamp()) return m_slot;
  const TScript_VarDeclaration* declaration = m_Find_Declaration(file);
  const auto* slot = declaration ? file.Slots.Get_Slot(declaration->Slot) : nullptr;
  // Only a declaration found for good (not a predefined one) keeps its slot.
  if (slot && m_found_in == &file) {
    m_slot = slot;
    m_slot_stamp = file.Slots.Stamp();
  }
  return slot;
}

TScript_Constant* TScript_Variable::m_Look_Up_Cell(const TScript_File& file) const {
  const auto* slot = Get_Slot(file);
  return slot ? slot->Get() : nullptr;
}

bool TScript_Variable::Get_Value(const TScript_File& file, TScript_Constant& cell) const {
  const TScript_Constant* value = Get_Cell(file);
  if (!value) return false;
  // A caller may pass the variable's own cell, which then needs no copy.
  if (value != &cell) cell.Assign(*value);
  return true;
}

// The method can be const because the value lives in the file's slots and not in the reference.
bool TScript_Variable::Assign_Value(TScript_File& file, const TScript_Constant& cell) const {
  TScript_Constant* value = Get_Cell(file);
  if (!value) return false;
  if (value != &cell) value->Assign(cell);
  return true;
}

bool TScript_Variable::Take_Value(TScript_File& file, TScript_Constant& cell) const {
  TScript_Constant* value = Get_Cell(file);
  if (!value) return false;
  // The cell is handed over as non-const, so a caller should not count on its content afterwards.
  value->Take(cell);
  return true;
}

std::string TScript_Variable::Get_Text(int debug_level, const TScript_File& file) const {
  const TScript_Constant* value = Get_Cell(file);
  // Without a cell the debug text is the bare name, so tracing works before the variable has a
  // value.
  return value ? Name + "(" + value->Get_Text(debug_level) + ")" : Name;
}
