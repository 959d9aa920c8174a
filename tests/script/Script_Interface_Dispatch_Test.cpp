// The dispatch of interface functions on a new game: numbers outside every
// group fail the call, and the game the tests share has its empires.
#include "empire/EmpireList.h"
#include "script/Script_Interface_Test_Game.h"

namespace {

using namespace Interface_Test;

TEST_F(TScript_Interface_Game, UnknownNumbersFailTheCallAndTheGameHasItsEmpires) {
  for (std::uint16_t number : {0, 37, 469, 8004, 65535}) {
    bool known = true;
    Call(number, {Long(1)}, &known);
    EXPECT_FALSE(known) << number;
  }
  ASSERT_EQ(Empire_List->Count(), 3);
  for (int n = 1; n <= 3; ++n) EXPECT_NE(Empire_List->Get_Empire(n)->Home_System_Id, 0) << n;
}

}  // namespace
