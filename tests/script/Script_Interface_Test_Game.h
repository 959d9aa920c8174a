#pragma once

// What the interface-function tests share: a new small game of three
// computer empires made from the shipped content before every test, and
// calls of an interface function by number with argument cells.

#include <initializer_list>
#include <vector>

#include "script/Script_File_Values.h"
#include "script/Script_InterfaceFunctions.h"
#include "support/Shipped_Game.h"

namespace Interface_Test {

inline TScript_Constant Long(std::int32_t value) {
  TScript_Constant cell;
  cell.Set_Long(value);
  return cell;
}
inline TScript_Constant Real(double value) {
  TScript_Constant cell;
  cell.Set_Real(value);
  return cell;
}
inline TScript_Constant Text(const std::string& value) {
  TScript_Constant cell;
  cell.Set_String(value);
  return cell;
}
inline TScript_Constant Boolean(bool value) {
  TScript_Constant cell;
  cell.Set_Boolean(value);
  return cell;
}
// A cell holding an empty long list, as a script's list variable.
inline TScript_Constant Long_List() {
  TScript_Constant cell;
  const TLongintList empty;
  cell.Set_Long_List(&empty, "");
  return cell;
}

// The result of the call; known (when given) learns whether the number
// names a function. Out-values and filled lists stay in the cells.
inline TScript_Constant Call(std::uint16_t number, std::vector<TScript_Constant>& arguments,
                             bool* known = nullptr) {
  std::vector<TScript_Constant*> cells;
  for (TScript_Constant& cell : arguments) cells.push_back(&cell);
  TScript_Constant result;
  const bool found = Call_Interface_Function(number, result, cells);
  if (known) *known = found;
  return result;
}
inline TScript_Constant Call(std::uint16_t number, std::initializer_list<TScript_Constant> values,
                             bool* known = nullptr) {
  std::vector<TScript_Constant> arguments(values);
  return Call(number, arguments, known);
}

}  // namespace Interface_Test

// Every test starts on a new game: seed 11, a small galaxy, empires 1-3
// played by the computer, each with its homeworld; the interface runs for
// empire 1.
class TScript_Interface_Game : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    Reports().clear();
    ASSERT_TRUE(New_Shipped_Game(11, 3));
    Script_Player_Number = 1;
  }
  void TearDown() override {
    Script_Interface_End_Run();
    Script_Player_Number = 0;
  }
};
