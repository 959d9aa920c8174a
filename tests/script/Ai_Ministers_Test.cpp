// An empire's ministers: the list from the shipped ministers file, the
// scripts' memory and opinions with their bounds, the leading empire and
// when the main script's refresh runs at all.
#include <gtest/gtest.h>

#include "empire/EmpireList.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_Record_Table.h"
#include "rules/Rules_Test_Support.h"
#include "script/Ai_Minis.h"

namespace {

// Each test builds its empires in a fresh global Empire_List and works on the TMinisters object
// reached through Get_Ministers. The Empire helper fixes the id, who controls the empire and its
// score, the inputs the expected results depend on. The tests then load a minister list, write
// script memory, compare scores or run the main script, and read the outcome back through the same
// object.
class Ai_Ministers : public TRun_Folder_Test {
 protected:
  void SetUp() override {
    TRun_Folder_Test::SetUp();
    Empire_List = std::make_unique<TEmpire_List>();
    Game_Settings = std::make_unique<TGame_Settings>();
  }
  // Undoes SetUp in reverse, so the base fixture goes last, after the globals built on top of it.
  void TearDown() override {
    Game_Settings.reset();
    Empire_List.reset();
    TRun_Folder_Test::TearDown();
  }

  static TEmpire& Empire(int id, bool computer, double score = 0) {
    TEmpire& empire = *Empire_List->Create_Empire(id);
    empire.Set_Computer_Controlled(computer);
    empire.Score = score;
    return empire;
  }
};

TEST_F(Ai_Ministers, TheListComesFromTheMinistersFileAndComputerEmpiresHaveAllOn) {
  TMinisters& human = Empire(1, false).Get_Ministers();
  TMinisters& computer = Empire(2, true).Get_Ministers();
  // A file that does not exist reads the default ministers file.
  for (TMinisters* ministers : {&human, &computer})
    ministers->Load_Minister_List("no_such_ministers.txt");
  ASSERT_EQ(human.Get_Minister_Count(), 6);
  EXPECT_EQ(human.Get_Minister_Name(1), "Economy");
  // The list holds six ministers, so position 7 is the first one past its end and reads as an
  // empty name.
  EXPECT_EQ(human.Get_Minister_Name(7), "");
  EXPECT_FALSE(human.Any_Minister_Active());
  EXPECT_TRUE(computer.Get_Minister_Active(6));
  // Computer control answers yes for a name that is not in the list at all.
  EXPECT_TRUE(computer.Is_Minister_Active("anything at all"));

  human.Set_Minister_Active(2, true);
  // Position 9 lies beyond the six, so the call changes nothing and reads back false below.
  human.Set_Minister_Active(9, true);
  EXPECT_TRUE(human.Is_Minister_Active("RESEARCH"));
  EXPECT_FALSE(human.Is_Minister_Active("Economy"));
  EXPECT_FALSE(human.Get_Minister_Active(9));
}

TEST_F(Ai_Ministers, MemoryListsGrowToThePositionAndIgnoreWhatIsOutOfRange) {
  TMinisters& ministers = Empire(1, false).Get_Ministers();
  ministers.Set_Script_Text(3, 5, "fifth");
  ministers.Set_Script_Number(3, 4, -7);
  ministers.Set_Script_Text(21, 1, "no list");
  ministers.Set_Script_Text(3, 0, "no position");
  ministers.Set_Script_Number(3, 2'000'000'000, 1);
  // Writing position 5 of an empty list pads positions 1 to 4 with empty texts.
  EXPECT_EQ(ministers.Script_Texts[3], (TStream_String_List{"", "", "", "", "fifth"}));
  // Still 4 items: the write at position two billion was refused, not grown to.
  EXPECT_EQ(ministers.Script_Numbers[3].Count(), 4);
  EXPECT_EQ(ministers.Get_Script_Number(3, 4), -7);
  EXPECT_EQ(ministers.Get_Script_Number(3, 1), 0);
  EXPECT_EQ(ministers.Get_Script_Text(3, 6), "");
  EXPECT_EQ(ministers.Get_Script_Text(0, 1), "");

  ministers.Set_Party_Text(1, 24, "Rival");
  ministers.Set_Party_Value(2, 10, 40);
  ministers.Set_Party_Value(2, 11, 50);
  ministers.Set_Party_Value(3, 1, 60);
  EXPECT_EQ(ministers.Get_Party_Text(1, 24), "Rival");
  EXPECT_EQ(ministers.Get_Party_Text(1, 3), Section_Text(Sec::Empire_Knowledge, 12));
  EXPECT_EQ(ministers.Get_Party_Value(2, 10), 40);
  // Row 2 takes position 10 but drops 11, and row 3 is dropped whole, so both read 0.
  EXPECT_EQ(ministers.Get_Party_Value(2, 11), 0);
  EXPECT_EQ(ministers.Get_Party_Value(3, 1), 0);
}

TEST_F(Ai_Ministers, AnotherEmpireLeadsWhenItsScoreBeatsEveryOtherByTheMargin) {
  const struct {
    bool On;
    std::int32_t Human_Percent;
    std::uint16_t Leader;
  } cases[] = {{true, 200, 3}, {true, 250, 0}, {false, 200, 0}};
  // Empire 3's 9000 is 225 percent of empire 1's 4000: enough at 200 percent, too little at 250.
  // The last case meets the margin but has ministers switched off; 0 means no leader.
  for (const auto& c : cases) {
    Game_Settings->AI_Ministers_On = c.On;
    Game_Settings->AI_Minister_Value_1 = 5;
    Game_Settings->AI_Minister_Value_2 = c.Human_Percent;
    Game_Settings->AI_Minister_Value_3 = 100;
    TMinisters& ministers = Empire(1, true, 4000).Get_Ministers();
    Empire(2, true, 3000);
    Empire(3, false, 9000);
    EXPECT_EQ(ministers.Find_Leading_Empire(), c.Leader) << c.Human_Percent << " " << c.On;
  }
}

TEST_F(Ai_Ministers, AHumanEmpireRefreshesForItsScriptOnlyWithAMinisterOn) {
  TEmpire& human = Empire(1, false);
  Empire(2, true, 750);
  TMinisters& ministers = human.Get_Ministers();
  ministers.Load_Minister_List("");
  // The 9 is a marker: a refresh resets it to 0, so finding it afterwards proves that none ran.
  ministers.Empire_Table[2][0] = 9;
  ministers.Execute_Minister_Script();
  EXPECT_EQ(ministers.Empire_Table[2][0], 9);
  EXPECT_EQ(ministers.Get_Empire_Real(2), 0);

  ministers.Set_Minister_Active(1, true);
  ministers.Execute_Minister_Script();
  EXPECT_EQ(ministers.Empire_Table[2][0], 0);
  // The refresh stored empire 2's score of 750; empire 3 was never created and reads 0.
  EXPECT_EQ(ministers.Get_Empire_Real(2), 750);
  EXPECT_EQ(ministers.Get_Empire_Real(3), 0);
  EXPECT_EQ(human.AI_Level, 2);
}

}  // namespace
