// Service orders: using up a component and converting stored resources.

#include <gtest/gtest.h>

#include <memory>

#include "empire/Empire_EventLog.h"
#include "galaxy/ShpOrder.h"
#include "tests/turn/EndTurn_Test_Fixture.h"
#include "turn/Execordr.h"
#include "turn/Execordr_Service.h"
#include "turn/GameOptions.h"
#include "turn/Shpptlst.h"

namespace {

using namespace End_Turn_Test;

constexpr std::uint16_t Conversion_Loss = 127;

class TService_Order_Test : public TEnd_Turn_Test {
 protected:
  void SetUp() override {
    TEnd_Turn_Test::SetUp();
    Game_Options = std::make_unique<TGame_Options>();
    Current_Empire_Number = 2;
  }
  void TearDown() override {
    Current_Empire_Number = 1;
    Game_Options.reset();
    TEnd_Turn_Test::TearDown();
  }
  static TSpace_Object_Pointer_List Group_Of(TShip& ship) {
    TSpace_Object_Pointer_List group;
    group.Add(&ship);
    return group;
  }
};

TEST_F(TService_Order_Test, Conversion_Takes_What_Is_Stored_Less_The_Loss) {
  const struct {
    const char* what;
    const char* loss;  // nullptr: no loss
    std::int32_t stored;
    std::uint8_t from, to;
    std::int32_t amount;
    std::uint8_t result;
    std::int32_t from_after, to_after;
  } cases[] = {
      {"without loss", nullptr, 1000, 1, 2, 100, 1, 900, 100},
      {"a quarter lost", "25", 1000, 1, 3, 100, 1, 900, 75},
      {"no more than is stored", nullptr, 50, 2, 1, 100, 1, 0, 50},
      {"nothing stored", nullptr, 0, 1, 2, 100, 2, 0, 0},
      {"no such resource", nullptr, 1000, 1, 4, 100, 2, 1000, 0},
  };
  for (const auto& c : cases) {
    Space_Object_List->Clear();
    TEmpire& empire = Empire(2);
    empire.Stored_Amounts = {};
    empire.Stored_Amounts[c.from] = c.stored;
    std::vector<TAbility_Record> abilities;
    if (c.loss) abilities.push_back(Ability(Conversion_Loss, 1, c.loss));
    TShip& ship = Add_Ship(2, Add_Design("Escort", {1, 2}, abilities), At(0, 0));
    TSpace_Object_Pointer_List group = Group_Of(ship);
    EXPECT_EQ(Execute_Convert_Resources_Order(group, c.from, c.to, c.amount), c.result) << c.what;
    EXPECT_EQ(empire.Stored_Amounts[c.from], c.from_after) << c.what;
    if (c.to <= 3) {
      EXPECT_EQ(empire.Stored_Amounts[c.to], c.to_after) << c.what;
    }
  }
}

TEST_F(TService_Order_Test, A_Conversion_Unseen_By_The_Player_Is_Logged) {
  Game_Options->f_simultaneous = true;
  Empire(2).Stored_Amounts[1] = 500;
  TShip& ship = Add_Ship(2, Add_Design("Escort", {1, 2}), At(0, 0));
  TSpace_Object_Pointer_List group = Group_Of(ship);
  ASSERT_EQ(Execute_Convert_Resources_Order(group, 1, 2, 120), Order_Result_Done);
  const TEmpire_Log_Entry_List& log = Empire(2).Get_Event_Log();
  ASSERT_EQ(log.Count(), 1);
  EXPECT_EQ(log.Get_Entry(1)->Entry_Kind, 52);
  EXPECT_NE(log.Get_Entry(1)->Text.find("120"), std::string::npos);
  EXPECT_NE(log.Get_Entry(1)->Text.find("Halveth"), std::string::npos);
}

TEST_F(TService_Order_Test, A_Component_Is_Used_Up_Once) {
  TShip& ship = Add_Ship(2, Add_Design("Escort", {1, 2}), At(0, 0));
  TSpace_Object_Pointer_List group = Group_Of(ship);
  EXPECT_EQ(Execute_Use_Component_Order(group, 2), Order_Result_Done);
  EXPECT_EQ(ship.Get_Total_Component_Damage(), 10);
  // Used up, and a number the design lacks, leave the ship as it is.
  EXPECT_EQ(Execute_Use_Component_Order(group, 2), Order_Result_Not_Now);
  EXPECT_EQ(Execute_Use_Component_Order(group, 3), Order_Result_Not_Now);
  EXPECT_EQ(ship.Get_Total_Component_Damage(), 10);
  // The dispatch treats the order as done all the same.
  TOrder order;
  order.Type = ORDER_USE_COMPONENT;
  order.Target = 2;
  EXPECT_EQ(Execute_Individual_Order(group, order), Order_Result_Done);
}

}  // namespace
