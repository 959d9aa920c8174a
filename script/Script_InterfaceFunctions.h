#pragma once

// The interface call frame between scripts and the game's numbered interface
// functions, and the predefined constants of the script language. Compiled
// scripts name a predefined constant by its declaration number, so the order
// in which they are declared is fixed for good.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/Lists_LongIntList.h"

class TScript_Constant;
class TScript_File;

// The empire a run is for (0: none) and the game date in tenths when it
// starts; set before every run.
extern std::int32_t Script_Player_Number;
extern std::int32_t Script_Game_Date;

// The named long constants every run declares first, before the constants
// of the run itself.
inline constexpr int Predefined_Script_Constant_Count = 449;

// The file becomes the frame's current one and the predefined constants are
// added to its predefined declarations; End_Run clears the frame.
void Script_Interface_Begin_Run(TScript_File& file);
void Script_Interface_End_Run();

// Fills the frame and runs the interface function of that number; false
// fails the call.
bool Call_Interface_Function(std::uint16_t number, TScript_Constant& result,
                             std::span<TScript_Constant* const> arguments);

// Argument n of the current call, read as the type asked without
// conversion, except that a long read as a real gives its value; an
// argument not passed gives false, 0, 0.0, an empty text or no list. A script's call that misses an
// argument or passes a text for a number ends the run before it gets here (TScript_CodeCall).
bool Interface_Arg_Boolean(int n);
double Interface_Arg_Real(int n);
std::int32_t Interface_Arg_Long(int n);
std::string Interface_Arg_String(int n);
TLongintList* Interface_Arg_Long_List(int n);
// Argument n's own cell; nullptr for an argument not passed.
TScript_Constant* Interface_Arg_Cell(int n);
// Writes into argument n's own cell; nothing for an argument not passed.
void Interface_Set_Arg_Long(int n, std::int32_t value);

void Interface_Result_Boolean(bool value);
void Interface_Result_Real(double value);
void Interface_Result_Long(std::int32_t value);
void Interface_Result_String(const std::string& value);
void Interface_Result_Three_Reals(double first, double second, double third);
// The result by the value's type: Boolean, long or string.
inline void Interface_Result(bool value) {
  Interface_Result_Boolean(value);
}
inline void Interface_Result(std::int32_t value) {
  Interface_Result_Long(value);
}
inline void Interface_Result(const std::string& value) {
  Interface_Result_String(value);
}

// A debug line of the current file, without source position.
void Interface_Debug_Line(const std::string& text, const std::string& prefix);

// Adds a predefined constant (name lower-cased) to the current file.
void Declare_Script_Long_Constant(const std::string& name, std::int32_t value);
void Declare_Script_Boolean_Constant(const std::string& name, bool value);
// The 449 named long constants in their fixed order.
void Declare_Predefined_Script_Constants();
// The names of every constant a run declares, in declaration order (scripts
// refer to predefined constant n as declaration n): the 449 named ones, then
// the player number, the game date and the two game-mode switches.
std::vector<std::string> Predefined_Script_Constant_Names();
