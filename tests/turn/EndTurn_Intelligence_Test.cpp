// The turn's intelligence spending: the empire's abilities raise the points
// it puts into operations and into its defence by their percentages.

#include <gtest/gtest.h>

#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Intelligence.h"
#include "galaxy/SolarSystemList.h"
#include "tests/rules/Rules_Test_Support.h"
#include "turn/EndTurn_Empire.h"

namespace {

constexpr std::uint16_t Offence_Percent = 193, Defence_Percent = 194;

class EndTurn_Intelligence : public TAbility_Test {
 protected:
  void SetUp() override {
    TAbility_Test::SetUp();
    Create_Empires({1, 2});
    System_List = std::make_unique<TSystem_List>();
    TPolitical_Status& status = Empire_List->Get_Empire(1)->Get_Political_Status();
    status.Set_Empire_Count(2);
    // Without contact the share on empire 2 would be dropped before the spending and its points
    // would go to defence, as the second test shows.
    status.Set_Contact(Political_Target_Empire, 2);
  }
  void TearDown() override {
    System_List.reset();
    TAbility_Test::TearDown();
  }
};

// Empire 1 has 100 points and sends half of them against empire 2.
TEST_F(EndTurn_Intelligence, AbilitiesRaiseOperationsAndDefenceByTheirPercentages) {
  struct TCase {
    const char* Offence;
    const char* Defence;
    double Target_Points, Defence_Points;
  };
  // Half of the 100 points goes to operations and the rest to defence, then each percentage
  // changes its own side: 50 * 1.5 = 75 and 50 * 1.2 = 60. At -100 per cent operations fall to 0,
  // and the lost points do not move to defence.
  const TCase cases[] = {
      {"", "", 50, 50},     {"50", "", 75, 50},  {"", "20", 50, 60},
      {"50", "20", 75, 60}, {"-100", "", 0, 50},
  };
  for (const TCase& c : cases) {
    TEmpire& empire = *Empire_List->Get_Empire(1);
    // The cases share one empire, so the abilities of the case before must go or their percentages
    // would still count.
    empire.Get_Inherent_Abilities().Clear();
    if (*c.Offence)
      empire.Get_Inherent_Abilities().Add_Ability(Ability(Offence_Percent, 1, c.Offence));
    if (*c.Defence)
      empire.Get_Inherent_Abilities().Add_Ability(Ability(Defence_Percent, 1, c.Defence));
    TEmpire_Intelligence& intelligence = empire.Get_Intelligence();
    intelligence.Set_Defence_Points(0);
    intelligence.Set_Allocation(2, 0);
    intelligence.Set_Allocation(2, 50);
    // Slot 5 is the store the spending draws on. It is refilled for each case because the turn
    // empties it.
    empire.Stored_Amounts[5] = 100;
    End_Turn_Execute_All_Intelligence();
    EXPECT_DOUBLE_EQ(intelligence.Get_Target_Points(2), c.Target_Points) << c.Offence;
    EXPECT_DOUBLE_EQ(intelligence.Get_Defence_Points(), c.Defence_Points) << c.Defence;
    EXPECT_EQ(empire.Stored_Amounts[5], 0);
  }
}

// A share on an empire the spender has not met, or one out of the game, is
// dropped before the points are spent: they go to defence.
TEST_F(EndTurn_Intelligence, SharesOnEmpiresOutOfReachAreDroppedFirst) {
  Create_Empires({1, 2, 3});
  TEmpire& empire = *Empire_List->Get_Empire(1);
  TPolitical_Status& status = empire.Get_Political_Status();
  status.Set_Empire_Count(3);
  status.Set_Contact(Political_Target_Empire, 2);
  status.Set_No_Contact(Political_Target_Empire, 3);
  struct TCase {
    const char* Name;
    bool Eliminated;
    double Target_2, Defence;
  } cases[] = {{"not met", false, 30, 70}, {"met but eliminated", true, 0, 100}};
  // In the first case 30 of the 100 points go to empire 2, the share of 40 on empire 3 is dropped
  // and defence gets 100 - 30 = 70. In the second both shares fall away, so defence gets all 100.
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    empire.Get_Inherent_Abilities().Clear();
    Empire_List->Get_Empire(2)->Eliminated = c.Eliminated;
    TEmpire_Intelligence& intelligence = empire.Get_Intelligence();
    intelligence.Set_Defence_Points(0);
    intelligence.Set_Allocation(2, 0);
    intelligence.Set_Allocation(2, 30);
    intelligence.Set_Allocation(3, 40);
    // Points already standing against an empire out of reach must go as well, not just the share;
    // the 80 makes a leftover visible.
    intelligence.Set_Target_Points(3, 80);
    empire.Stored_Amounts[5] = 100;
    End_Turn_Execute_All_Intelligence();
    EXPECT_EQ(intelligence.Get_Allocation(3), 0);
    EXPECT_EQ(intelligence.Get_Target_Points(3), 0);
    EXPECT_DOUBLE_EQ(intelligence.Get_Target_Points(2), c.Target_2);
    EXPECT_DOUBLE_EQ(intelligence.Get_Defence_Points(), c.Defence);
  }
}

}  // namespace
