// The interface call frame and the predefined constants of the script
// language.

#include "script/Script_InterfaceFunctions.h"

#include "core/GameStringUtilities.h"
#include "rules/Datafile_Main_Strings.h"
#include "script/Script_File.h"
#include "script/Script_InterfaceFunctions_Implementation.h"

// Carries a script's call to a numbered interface function, and the function's result back,
// through one shared frame, and declares the predefined constants. Script_Interface_Begin_Run sets
// the frame's file, Call_Interface_Function puts the result cell and the arguments in place for
// one call, and the Interface_Arg and Interface_Result functions reach the cells through it.
// Outside a call these find no cells, so they give defaults or do nothing. The constants come from
// a table of string-table entries, which the declaring and the naming function walk in the same
// order.
std::int32_t Script_Player_Number = 0;
std::int32_t Script_Game_Date = 0;

namespace {

constexpr std::uint8_t Predefined_Scope_Tag = 5;

// The frame owns nothing: the cells and the array behind the span belong to the caller and count
// only for the length of a call.
struct TCall_Frame {
  TScript_File* File = nullptr;
  TScript_Constant* Result = nullptr;
  std::span<TScript_Constant* const> Arguments;
};
TCall_Frame Call_Frame;

TScript_Constant* Arg(int n) {
  // Arguments count from 1. Without the test for n < 1, an n of 0 would pass the size test and
  // index far outside the span.
  if (n < 1 || std::size_t(n) > Call_Frame.Arguments.size()) return nullptr;
  return Call_Frame.Arguments[std::size_t(n - 1)];
}

// Consecutive constants: names from consecutive entries of the section, values
// counting up from the first.
struct TConstant_Run {
  int First_Entry;
  int Last_Entry;
  std::int32_t First_Value;
};

// The order here is the order of declaration, not of entries: 950 to 954 stand between 11 and 12.
// Entries 96 to 158 get the values 15 to 77, and the next run goes on with 78 for entry 1038. The
// lengths add up to Predefined_Script_Constant_Count, so a longer, shorter or moved run shifts the
// declaration numbers of the constants after it.
constexpr TConstant_Run Constant_Runs[] = {
    {4, 4, 3},       {5, 5, 2},       {6, 6, 1},       {7, 8, 1},       {9, 11, 1},
    {950, 954, 1},   {12, 14, 1},     {15, 29, 1},     {30, 45, 1},     {46, 58, 1},
    {64, 65, 19},    {66, 77, 1},     {78, 80, 1},     {81, 82, 1},     {83, 84, 1},
    {85, 89, 5},     {90, 90, 3},     {91, 92, 10},    {96, 158, 15},   {1038, 1040, 78},
    {159, 165, 1},   {166, 170, 9},   {172, 183, 15},  {185, 189, 28},  {190, 192, 1},
    {193, 195, 0},   {196, 253, 1},   {254, 254, 58},  {255, 284, 60},  {291, 297, 90},
    {299, 302, 97},  {311, 368, 1},   {369, 394, 1},   {396, 422, 1},   {424, 427, 1},
    {428, 430, 1},   {431, 436, 1},   {437, 442, 8},   {1000, 1002, 1}, {1003, 1013, 1},
    {1020, 1021, 1}, {1022, 1023, 1}, {1034, 1036, 1}, {1064, 1068, 1}, {1069, 1071, 1},
};

void Declare_Constant(const std::string& name, std::uint8_t type, const TScript_Constant& value) {
  if (!Call_Frame.File) return;
  TScript_VarDeclaration declaration;
  declaration.Name = Lower_Case_Text(name);
  declaration.Value_Type = type;
  declaration.Scope_Tag = Predefined_Scope_Tag;
  // The declaration gets a cell of its own, since the one the callers pass lives only until they
  // return.
  declaration.Initial_Value = std::make_unique<TScript_Constant>();
  declaration.Initial_Value->Assign(value);
  Call_Frame.File->Add_Predefined_Declaration(declaration);
}

}  // namespace

void Script_Interface_Begin_Run(TScript_File& file) {
  // Set before Script_Interface_Start, because a constant declared while the frame has no file is
  // dropped.
  Call_Frame.File = &file;
  Script_Interface_Start();
}

void Script_Interface_End_Run() {
  // Runs while the frame still has its file, so a debug line written during the clean-up still
  // reaches it.
  Script_Interface_Clean_Up();
  Call_Frame = {};
}

bool Call_Interface_Function(std::uint16_t number, TScript_Constant& result,
                             std::span<TScript_Constant* const> arguments) {
  // The frame holds one call and restores no earlier one, so an interface function must read its
  // arguments and store its result before it lets another call start.
  Call_Frame.Result = &result;
  Call_Frame.Arguments = arguments;
  const bool known = Execute_Interface_Function(std::int16_t(number));
  Call_Frame.Result = nullptr;
  Call_Frame.Arguments = {};
  return known;
}

bool Interface_Arg_Boolean(int n) {
  const TScript_Constant* cell = Arg(n);
  return cell && cell->Get_Boolean();
}

double Interface_Arg_Real(int n) {
  const TScript_Constant* cell = Arg(n);
  if (!cell) return 0.0;
  return cell->Get_Type() == Script_Type::Long ? double(cell->Get_Long()) : cell->Get_Real();
}

std::int32_t Interface_Arg_Long(int n) {
  const TScript_Constant* cell = Arg(n);
  return cell ? cell->Get_Long() : 0;
}

std::string Interface_Arg_String(int n) {
  const TScript_Constant* cell = Arg(n);
  return cell ? cell->Get_String() : std::string();
}

TLongintList* Interface_Arg_Long_List(int n) {
  TScript_Constant* cell = Arg(n);
  return cell ? cell->Edit_Long_List() : nullptr;
}

TScript_Constant* Interface_Arg_Cell(int n) {
  return Arg(n);
}

void Interface_Set_Arg_Long(int n, std::int32_t value) {
  if (TScript_Constant* cell = Arg(n)) cell->Set_Long(value);
}

void Interface_Result_Boolean(bool value) {
  if (Call_Frame.Result) Call_Frame.Result->Set_Boolean(value);
}

void Interface_Result_Real(double value) {
  if (Call_Frame.Result) Call_Frame.Result->Set_Real(value);
}

void Interface_Result_Long(std::int32_t value) {
  if (Call_Frame.Result) Call_Frame.Result->Set_Long(value);
}

void Interface_Result_String(const std::string& value) {
  if (Call_Frame.Result) Call_Frame.Result->Set_String(value);
}

void Interface_Result_Three_Reals(double first, double second, double third) {
  if (Call_Frame.Result) Call_Frame.Result->Set_Three_Reals(first, second, third);
}

void Interface_Debug_Line(const std::string& text, const std::string& prefix) {
  // The prefix is the second parameter but comes first in the line.
  if (Call_Frame.File) Call_Frame.File->Add_Debug_Line(prefix + text);
}

void Declare_Script_Long_Constant(const std::string& name, std::int32_t value) {
  TScript_Constant cell;
  cell.Set_Long(value);
  Declare_Constant(name, Script_Type::Long, cell);
}

void Declare_Script_Boolean_Constant(const std::string& name, bool value) {
  TScript_Constant cell;
  cell.Set_Boolean(value);
  Declare_Constant(name, Script_Type::Boolean, cell);
}

void Declare_Predefined_Script_Constants() {
  for (const TConstant_Run& run : Constant_Runs)
    for (int entry = run.First_Entry; entry <= run.Last_Entry; ++entry)
      Declare_Script_Long_Constant(Main_Strings_Text(Sec::Script_InterfaceFunctions, entry),
                                   run.First_Value + (entry - run.First_Entry));
}

std::vector<std::string> Predefined_Script_Constant_Names() {
  std::vector<std::string> names;
  // The same walk and lower-casing as in declaring, so that name n belongs to declaration n; the
  // two must change together.
  for (const TConstant_Run& run : Constant_Runs)
    for (int entry = run.First_Entry; entry <= run.Last_Entry; ++entry)
      names.push_back(Lower_Case_Text(Main_Strings_Text(Sec::Script_InterfaceFunctions, entry)));
  // These entries belong to another section of the string table and follow the runs, as the run's
  // own constants are declared after the named ones.
  for (int entry : Run_Constant_Entries)
    names.push_back(
        Lower_Case_Text(Main_Strings_Text(Sec::Script_InterfaceFunctions_Implementation, entry)));
  return names;
}
