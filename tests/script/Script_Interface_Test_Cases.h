#pragma once

// What the group tests of the interface functions share: the homeworld of
// an empire in the test game and a table of calls with the results they
// must give.

#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "empire/PlanetOwner.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "script/Script_Interface_Test_Game.h"

namespace Interface_Test {

// The empire's homeworld; nullptr when it has none.
inline TSpace_Object* Find_Homeworld(std::uint16_t empire) {
  for (int n = 1; n <= Space_Object_List->Get_Count(); ++n) {
    TSpace_Object* object = Space_Object_List->Get_Object_By_Index(n);
    const TPlanet_Owner* colony = object->Get_Planet_Owner();
    if (colony && colony->Owner == empire && colony->Homeworld) return object;
  }
  return nullptr;
}

struct TCall_Case {
  std::uint16_t Number;
  std::vector<TScript_Constant> Arguments;
  TScript_Constant Expected;
};

// Every call names a function and gives the expected type and value.
inline void Expect_Results(std::span<const TCall_Case> cases) {
  for (const TCall_Case& c : cases) {
    std::vector<TScript_Constant> arguments = c.Arguments;
    bool known = false;
    const TScript_Constant result = Call(c.Number, arguments, &known);
    EXPECT_TRUE(known) << c.Number;
    EXPECT_EQ(result.Get_Type(), c.Expected.Get_Type()) << c.Number;
    EXPECT_EQ(result.Get_Text(0), c.Expected.Get_Text(0)) << c.Number;
  }
}

}  // namespace Interface_Test
