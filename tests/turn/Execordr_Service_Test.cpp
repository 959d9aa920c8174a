// Service orders: using up a component, converting stored resources,
// refits, mothballing and reactivation, disbanding and scuttling.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "empire/Empire_EventLog.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/ShpOrder.h"
#include "tests/turn/EndTurn_Test_Fixture.h"
#include "tests/turn/Turn_Test_Support.h"
#include "turn/Execordr.h"
#include "turn/Execordr_Loop.h"
#include "turn/Execordr_Service.h"
#include "turn/GameOptions.h"
#include "turn/Shpptlst.h"

namespace {

using namespace End_Turn_Test;

constexpr std::uint16_t Conversion_Loss = 127, Space_Yard = 156, May_Disband = 140;

// Empire 2 plays at this machine and sees its orders carried out.
class TService_Order_Test : public TEnd_Turn_Test {
 protected:
  void SetUp() override {
    TEnd_Turn_Test::SetUp();
    Game_Options = std::make_unique<TGame_Options>();
    Current_Empire_Number = 2;
    Install_Host(std::make_unique<Turn_Test::TMessage_Host>(Windows));
  }
  void TearDown() override {
    Install_Host(nullptr);
    Current_Empire_Number = 1;
    Game_Options.reset();
    TEnd_Turn_Test::TearDown();
  }
  static TSpace_Object_Pointer_List Group_Of(TShip& ship) {
    TSpace_Object_Pointer_List group;
    group.Add(&ship);
    return group;
  }
  // A ship of empire 2 in sector (0, 0) with the design abilities given.
  static TShip& Ship_With(const std::vector<std::uint16_t>& abilities) {
    std::vector<TAbility_Record> records;
    for (const std::uint16_t type : abilities) records.push_back(Ability(type, 1, "1"));
    TShip& ship = Add_Ship(2, Add_Design("Escort", {1, 2}, records), At(0, 0));
    ship.Recalculate_Values();
    return ship;
  }
  static const TLog_Entry* Last_Entry() {
    const TEmpire_Log_Entry_List& log = Empire(2).Get_Event_Log();
    return log.Count() > 0 ? log.Get_Entry(log.Count()) : nullptr;
  }

  std::vector<std::string> Windows;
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

TEST_F(TService_Order_Test, Mothballing_Needs_A_Yard_And_Reactivation_Undoes_It) {
  TShip& ship = Ship_With({});
  TSpace_Object_Pointer_List group = Group_Of(ship);
  // Refused: a window for the player watching, an entry otherwise.
  EXPECT_EQ(Execute_Deactivate_Order(group), Order_Result_Failed);
  EXPECT_EQ(Windows, std::vector<std::string>{Main_Strings->Get_Log_Message_Title(44)});
  Game_Options->f_simultaneous = true;
  EXPECT_EQ(Execute_Deactivate_Order(group), Order_Result_Failed);
  ASSERT_NE(Last_Entry(), nullptr);
  EXPECT_EQ(Last_Entry()->Title, Main_Strings->Get_Log_Message_Title(44));
  EXPECT_EQ(Last_Entry()->Entry_Kind, 52);
  EXPECT_FALSE(ship.Is_Inactive());

  Ship_With({Space_Yard});
  EXPECT_EQ(Execute_Deactivate_Order(group), Order_Result_Done);
  EXPECT_TRUE(ship.Is_Inactive());
  EXPECT_EQ(Last_Entry()->Title, Main_Strings->Get_Log_Message_Title(45));
  EXPECT_EQ(Execute_Reactivate_Order(group), Order_Result_Done);
  EXPECT_FALSE(ship.Is_Inactive());
  EXPECT_EQ(Last_Entry()->Title, Main_Strings->Get_Log_Message_Title(48));
  EXPECT_EQ(Execute_Reactivate_Order(group), Order_Result_Failed);
  EXPECT_EQ(Last_Entry()->Title, Main_Strings->Get_Log_Message_Title(47));
}

TEST_F(TService_Order_Test, Disbanding_And_Scuttling_Remove_The_Ship_Where_Allowed) {
  enum Helper { Unarmed, Armed, Broken_Weapon };
  const struct {
    const char* what;
    bool scuttle;
    bool allowed;
    Helper helper;  // the other ship of the owner in the sector
    int message;    // the entry of a success
    std::int32_t destroyed, lost;
  } cases[] = {
      {"disbanded", false, true, Unarmed, 50, 0, 1},
      {"no disbanding here", false, false, Unarmed, 0, 0, 0},
      {"scuttled beside an armed ship", true, true, Armed, 53, 1, 0},
      {"nothing to scuttle with", true, false, Unarmed, 0, 0, 0},
      {"only a damaged weapon beside it", true, false, Broken_Weapon, 0, 0, 0},
  };
  for (const auto& c : cases) {
    Space_Object_List->Clear();
    Empire(2).Get_Event_Log().Clear();
    Windows.clear();
    TShip& ship = Ship_With(c.allowed && !c.scuttle ? std::vector<std::uint16_t>{May_Disband}
                                                    : std::vector<std::uint16_t>{});
    TShip& helper = Ship_With({});
    if (c.helper != Unarmed) helper.Get_Vehicle_Design()->Get_Component(1)->Weapon_Type = 1;
    if (c.helper == Broken_Weapon) helper.Set_Component_Damage(1, 1);
    EXPECT_EQ(helper.Get_Component_Count_B(), c.helper == Armed ? 1 : 0) << c.what;
    TSpace_Object_Pointer_List group = Group_Of(ship);
    const std::uint8_t result =
        c.scuttle ? Execute_Scuttle_Order(group) : Execute_Disband_Order(group);
    EXPECT_EQ(result, c.allowed ? Order_Result_Done : Order_Result_Failed) << c.what;
    EXPECT_EQ(Space_Object_List->Get_Pending_Deletions().Index_Of(ship.Id) > 0, c.allowed)
        << c.what;
    const TVehicle_Design_Statistics& counts = ship.Get_Vehicle_Design()->Get_Statistics();
    EXPECT_EQ(counts.Destroyed, c.destroyed) << c.what;
    EXPECT_EQ(counts.Lost_Otherwise, c.lost) << c.what;
    if (c.allowed) {
      ASSERT_NE(Last_Entry(), nullptr) << c.what;
      EXPECT_EQ(Last_Entry()->Title, Main_Strings->Get_Log_Message_Title(c.message)) << c.what;
      EXPECT_NE(Last_Entry()->Text.find("Halveth"), std::string::npos) << c.what;
    } else {
      EXPECT_EQ(Windows, std::vector<std::string>{Main_Strings->Get_Log_Word(c.scuttle ? 56 : 55)})
          << c.what;
    }
  }
}

TEST_F(TService_Order_Test, Refit_Refusals_Of_Selected_Ships_Come_As_One_List) {
  TShip& first = Add_Ship(1, Add_Design("Escort", {1, 2}), At(0, 0));
  TShip& second = Add_Ship(1, Add_Design("Escort", {1, 2}), At(0, 0));
  TSpace_Object_Pointer_List group = Group_Of(first);
  group.Add(&second);
  const std::int32_t missing = 9999;
  EXPECT_EQ(Execute_Refit_Order(group, missing), Order_Result_Failed);
  const std::string refused = Main_Strings->Get_Log_Word(50);
  EXPECT_EQ(Windows, (std::vector<std::string>{refused, refused}));

  Windows.clear();
  Movement_Object_Filter = std::make_unique<TLongintList>();
  Movement_Object_Filter->Add(first.Id);
  Movement_Object_Filter->Add(second.Id);
  Movement_Message_List = std::make_unique<std::vector<std::string>>();
  EXPECT_EQ(Execute_Refit_Order(group, missing), Order_Result_Failed);
  EXPECT_EQ(Windows, std::vector<std::string>{Main_Strings->Get_Log_Message_Title(40)});
  ASSERT_EQ(Movement_Message_List->size(), 2u);
  EXPECT_EQ((*Movement_Message_List)[1].find("["), std::string::npos);
  EXPECT_NE((*Movement_Message_List)[1].find(second.Name), std::string::npos);
  Movement_Object_Filter.reset();
  Movement_Message_List.reset();
}

}  // namespace
