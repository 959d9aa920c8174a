// The empire score from its weights, and who may see whose score.
#include "turn/Empire_Score.h"

#include <gtest/gtest.h>

#include <map>

#include "core/Global.h"
#include "core/Global_Turn.h"
#include "empire/EmpireList.h"
#include "empire/Politics_PoliticalStatus.h"
#include "empire/Politics_TreatyElements.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "gamedata/Datafile_ScoreWeighting.h"
#include "turn/GameOptions.h"

namespace {

// Empires 1 to 3: empire 1 holds stores, has explored two of four systems,
// has a treaty with empire 2 and is at war with empire 3, which is
// eliminated.
class Empire_Score : public testing::Test {
 protected:
  void SetUp() override {
    // Both globals outlive the fixture, so their old values are kept here and put back in
    // TearDown; otherwise later tests in the same program would run with three players on turn
    // 412.
    m_players = Number_Of_Players;
    m_turn = Current_Turn_Number;
    Number_Of_Players = 3;
    Current_Turn_Number = 412;
    Empire_List = std::make_unique<TEmpire_List>();
    for (int id : {1, 2, 3})
      Empire_List->Create_Empire(id)->Get_Political_Status().Set_Empire_Count(3);
    // Slot 0 takes no part in the expected scores. Weights 2 to 4 go with slots 1 to 3, and
    // weights 5 and 6 with slots 4 and 5: 0.5 * 40 + 10 * 50 gives the 520 of the fourth case.
    Empire(1).Stored_Amounts = {0, 100, 200, 300, 40, 50};
    Empire(1).Score_Count = 7;
    TPolitical_Status& status = Empire(1).Get_Political_Status();
    status.Set_Treaty(Political_Target_Empire, 2, TTreaty_Elements{});
    Empire(2).Get_Political_Status().Set_Treaty(Political_Target_Empire, 1, TTreaty_Elements{});
    // War and elimination keep empire 3 out of the count of friendly empires in contact, so weight
    // 42 at 5 yields 5 and not 10.
    status.Set_Red_State(Political_Target_Empire, 3);
    Empire(3).Eliminated = true;
    System_List = std::make_unique<TSystem_List>();
    System_List->Set_Count(4);
    for (int id : {2, 4}) System_List->Get_System(id)->Set_Explored_By_Player(1, true);
    Score_Weighting = std::make_unique<TScore_Weighting>();
    Game_Options = std::make_unique<TGame_Options>();
  }
  void TearDown() override {
    Game_Options.reset();
    Score_Weighting.reset();
    System_List.reset();
    Empire_List.reset();
    Number_Of_Players = m_players;
    Current_Turn_Number = m_turn;
  }
  static TEmpire& Empire(int id) { return *Empire_List->Get_Empire(id); }

  std::uint16_t m_players = 0;
  std::int32_t m_turn = 0;
};

TEST_F(Empire_Score, TheScoreFollowsTheWeights) {
  const struct {
    std::map<int, double> weights;
    double score;
  } cases[] = {
      {{}, 0.0},
      {{{14, 1}}, 2},                               // systems explored
      {{{2, 1}, {3, 2}, {4, 3}}, 100 + 400 + 900},  // stored resources
      {{{5, 0.5}, {6, 10}}, 20 + 500},              // stored research and intelligence
      {{{1, 3}}, 21},                               // the empire's counter
      {{{42, 5}}, 5},                               // one friendly empire in contact
      {{{14, 1000}, {1, 1}, {2, -1}}, 2000 + 7 - 100},
      // Nothing else held: ships, units, colonies and income count 0.
      {{{24, 9}, {16, 9}, {20, 9}, {31, 9}, {38, 9}}, 0},
  };
  for (const auto& c : cases) {
    // A new weighting for each case keeps the weights of the case before out of the sum. The case
    // with weights 14, 1 and 2 then gives 2 * 1000 + 7 - 100 = 1907.
    Score_Weighting = std::make_unique<TScore_Weighting>();
    for (const auto& [n, weight] : c.weights) Score_Weighting->Set_Weight(n, weight);
    TEmpire_Score_Rec record;
    record.Units = 99;
    Compute_Empire_Score(1, record, true);
    EXPECT_DOUBLE_EQ(record.Score, c.score) << c.weights.size();
    EXPECT_EQ(record.Empire_Id, 1);
    EXPECT_EQ(record.Turn, 412);
    EXPECT_EQ(record.Units, 0) << "cleared first";
  }
}

TEST_F(Empire_Score, AnUnknownEmpireLeavesTheRecordAlone) {
  Score_Weighting->Set_Weight(14, 1);
  TEmpire_Score_Rec record;
  record.Score = 5;
  // Empire 9 does not exist here, so the call must return before it clears or fills the record:
  // the 5 stays.
  Compute_Empire_Score(9, record, false);
  EXPECT_EQ(record.Empire_Id, 0);
  EXPECT_EQ(record.Score, 5);
  // For a known empire the score is reset even without weights, so the 5 left from above must
  // become 0.
  Score_Weighting.reset();
  Compute_Empire_Score(1, record, false);
  EXPECT_EQ(record.Score, 0) << "no weights, no score";
}

// As the rows have it, option 1 shows an empire its own score only, option 2 adds its treaty
// partner's and option 3 shows all but an eliminated target's. Elimination bars the target, not
// the viewer: under option 3 empire 3 sees empire 2 but not itself. Viewer 9, which does not
// exist, still sees empire 1 under option 2.
TEST_F(Empire_Score, VisibilityFollowsTheOptionTheTreatyAndElimination) {
  const struct {
    std::uint8_t option;
    int viewer, target;
    bool visible;
  } cases[] = {
      {1, 1, 1, true}, {1, 1, 2, false}, {1, 2, 1, false}, {2, 1, 1, true},  {2, 1, 2, true},
      {2, 2, 1, true}, {2, 1, 3, false}, {2, 3, 2, false}, {3, 1, 3, false}, {3, 2, 1, true},
      {3, 3, 2, true}, {0, 2, 1, true},  {3, 3, 3, false},  // eliminated: not even to itself
      {2, 9, 1, true}, {1, 9, 1, false}, {2, 1, 9, false},
  };
  for (const auto& c : cases) {
    Game_Options->f_score_visibility = c.option;
    EXPECT_EQ(Can_See_Empire_Score(c.viewer, c.target), c.visible)
        << int(c.option) << ": " << c.viewer << " -> " << c.target;
  }
}

}  // namespace
