#pragma once

// Results of interface functions written out for tables of calls: a cell
// as text by its type, a long list as its entries, and a table runner.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "script/Script_Interface_Test_Game.h"

namespace Interface_Test {

// "true", "12", "2.5", "'name'", "(1 2 3)".
inline std::string Shown(const TScript_Constant& cell) {
  char text[96];
  switch (cell.Get_Type()) {
    case Script_Type::Boolean:
      return cell.Get_Boolean() ? "true" : "false";
    case Script_Type::Long:
      return std::to_string(cell.Get_Long());
    case Script_Type::Real:
      std::snprintf(text, sizeof text, "%g", cell.Get_Real());
      return text;
    case Script_Type::String:
      return "'" + cell.Get_String() + "'";
    case Script_Type::Three_Reals: {
      const auto& r = cell.Get_Three_Reals();
      std::snprintf(text, sizeof text, "(%g %g %g)", r[0], r[1], r[2]);
      return text;
    }
    default:
      return "type " + std::to_string(cell.Get_Type());
  }
}

// The entries separated by blanks; "no list" for a cell without one.
inline std::string Shown_List(const TScript_Constant& cell) {
  const TLongintList* list = cell.Get_Long_List();
  if (!list) return "no list";
  std::string text;
  for (std::int32_t n = 1; n <= list->Count(); ++n)
    text += (n > 1 ? " " : "") + std::to_string(list->Get_Item(n));
  return text;
}

inline TScript_Constant List_Of(std::initializer_list<std::int32_t> values) {
  TLongintList list;
  for (std::int32_t value : values) list.Add(value);
  TScript_Constant cell;
  cell.Set_Long_List(&list, "");
  return cell;
}

// One call: the function's number, its argument cells and the result it
// should give, as Shown writes it.
struct TCall {
  std::uint16_t Number;
  std::vector<TScript_Constant> Args;
  std::string Result;
};

inline void Call_All(std::vector<TCall>& calls) {
  for (TCall& call : calls) {
    bool known = false;
    EXPECT_EQ(Shown(Call(call.Number, call.Args, &known)), call.Result)
        << "function " << call.Number;
    EXPECT_TRUE(known) << "function " << call.Number;
  }
}

}  // namespace Interface_Test
