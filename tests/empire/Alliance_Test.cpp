// Alliances, their list and their proposals: members and votes, rotation,
// resource passes, flag textures, the slots of the list, voting, carrying
// out and purging proposals, and the stored records.

#include <gtest/gtest.h>

#include <vector>

#include "Empire_Test_Support.h"
#include "core/Global.h"
#include "empire/Alliance.h"
#include "empire/Politics_TreatyElements.h"
#include "empire/VehicleDesign.h"
#include "gamedata/Datafile_ScoreWeighting.h"
#include "script/Ai_Minis.h"

using Stream_Test::TBytes;
using Stream_Test::Written;

namespace {

// Checks alliances through their effects on the global lists of empires and alliances. An alliance
// comes about in one of two ways: Fill joins live empires to it, or Record writes its bytes by
// hand and Load reads them, which plants vote weights and a rotation index that the fixture has no
// other way to set. The tests then act on the alliance, its proposals or the alliance list and
// compare getters, empires, logs or saved bytes. The game date and the loaded file version are
// globals read during the calls, so a test sets them before the call that depends on them.
struct TMember_Record {
  std::uint16_t Id;
  std::int32_t Weight;
};

// Gives each test an empty alliance list and date 100 on top of the empire fixture, so expected
// numbers and join dates start from a known point.
class Alliance : public TEmpire_Test {
 protected:
  void SetUp() override {
    TEmpire_Test::SetUp();
    Alliance_List = std::make_unique<TAlliance_List>();
    m_saved_date = Current_Game_Date;
    Current_Game_Date = 100;
  }
  // Undoes SetUp in reverse: the alliance list is freed while the base fixture's state still
  // exists, and the base is torn down last.
  void TearDown() override {
    Current_Game_Date = m_saved_date;
    Alliance_List.reset();
    TEmpire_Test::TearDown();
  }

  // Members joined in that order, each an empire of the list of empires.
  static void Fill(TAlliance_Obj& alliance, std::initializer_list<std::uint16_t> members) {
    // The empire is created before it joins. A number listed twice goes through both calls twice,
    // which the join-once test uses: {4, 7, 2, 7} gives three members.
    for (const std::uint16_t id : members) {
      Empire_List->Create_Empire(id);
      alliance.Add_Member(id);
    }
  }

  // The stored record of an alliance with those members and weights, a
  // vote threshold rule (0 off) and a rotation index.
  static TBytes Record(const std::vector<TMember_Record>& members, std::uint8_t threshold_rule,
                       std::uint16_t rotation) {
    // The record has no field names, so the order and width of these writes must match what the
    // alliance loader reads. A field added to the alliance's format has to be added here in the
    // same place.
    return Written([&](TWriter& w) {
      Stream_Write_Word(w, 1);
      Stream_Write_Integer(w, 100);
      TAlliance_Rules rules;
      rules.Set_Flag_Picture("Dawn_AllianceFlag_Set.bmp");
      // One argument gives both the switch and the value: 0 stores the rule as off, while 1 stores
      // it as on with the 50 percent setting.
      rules.Set_Rule(2, threshold_rule != 0, threshold_rule);
      rules.Save_To_Stream(w);
      TEmpire_Log_Entry_List().Save_To_Stream(w);
      // The count comes before the members and is taken from the vector, so an empty list writes 0
      // and no member fields.
      Stream_Write_Word(w, static_cast<std::uint16_t>(members.size()));
      for (const TMember_Record& member : members) {
        Stream_Write_Word(w, member.Id);
        Stream_Write_Integer(w, 100);
        // The weight is written as given, so a test can have weights of 5, 1 and 1 without
        // building empires that would earn them.
        Stream_Write_Longint(w, member.Weight);
      }
      // An alliance keeps open and decided proposals apart, so two lists are written even when
      // both are empty.
      TAlliance_Proposal_List().Save_To_Stream(w);
      TAlliance_Proposal_List().Save_To_Stream(w);
      TPolitical_Status().Save_To_Stream(w, false);
      Stream_Write_Word(w, rotation);
    });
  }

  // The check sits inside the writing lambda: a save that reports failure fails the test, though
  // the bytes written so far are still returned.
  static TBytes Saved(const TAlliance_Obj& alliance) {
    return Written([&](TWriter& w) { EXPECT_TRUE(alliance.Save_To_Stream(w, 0)); });
  }
  // Hands back what the load reports for the caller to assert. A truncated record does not come
  // back as false but throws EGame_Error.
  static bool Load(TAlliance_Obj& alliance, const TBytes& bytes) {
    return Load_Record(alliance, bytes, std::uint8_t{0});
  }

 private:
  // The date found by SetUp. Current_Game_Date is global and outlives the test, so TearDown has to
  // put it back.
  std::int32_t m_saved_date = 0;
};

TEST_F(Alliance, VotesNeededAreTheThresholdShareOfTheWeightsRoundedUp) {
  struct TCase {
    std::uint8_t Threshold_Rule;  // 0 off (70 percent), 1 the 50 percent setting
    std::vector<TMember_Record> Members;
    const char* Version;
    std::int32_t Needed;
  };
  // The needed weight is the total times the share, plus 0.999, cut to a whole number. In the
  // first case 3 * 0.7 + 0.999 = 3.099 gives 3. In the last, version 1.23 ignores the stored 5 and
  // counts three members at 1 each: 1.5 + 0.999 = 2.499 gives 2.
  const TCase cases[] = {
      {0, {{1, 1}, {2, 1}, {3, 1}}, "2.00", 3},  // 2.1 + 0.999
      {1, {{1, 5}, {2, 1}, {3, 1}}, "2.00", 4},  // 3.5 + 0.999
      {1, {{1, 1}, {2, 1}}, "2.00", 1},          // 1.999
      {1, {{1, 0}, {2, 0}}, "2.00", 0},         {1, {}, "2.00", 0},
      {1, {{1, 5}, {2, 1}, {3, 1}}, "1.24", 4},  // stored weights kept
      {1, {{1, 5}, {2, 1}, {3, 1}}, "1.23", 2},  // weights computed afresh
  };
  for (const TCase& c : cases) {
    // Set ahead of the load, because the version decides during loading whether the stored weights
    // are kept.
    Loaded_File_Version = c.Version;
    TAlliance_Obj alliance;
    ASSERT_TRUE(Load(alliance, Record(c.Members, c.Threshold_Rule, 0)));
    EXPECT_EQ(alliance.Get_Votes_Needed(), c.Needed)
        << c.Members.size() << " members, version " << c.Version;
  }
}

// Empire 1 holds 3 colonies, 4,999 people and 7,500 of the first resource,
// which is all its score counts.
TEST_F(Alliance, VotesWeighByRuleOneColoniesPopulationOrScore) {
  // The weighting table is global, so it is moved aside and replaced by one with a single weight
  // set. The checks below are EXPECTs, which do not leave the test, so the line that moves it back
  // is reached even when one fails.
  auto saved_weights = std::move(Score_Weighting);
  Score_Weighting = std::make_unique<TScore_Weighting>();
  Score_Weighting->Set_Weight(2, 1);
  TEmpire& empire = *Empire_List->Create_Empire(1);
  empire.Get_Ministers().Colony_Totals.Colonies = 3;
  empire.Get_Ministers().Colony_Totals.Population = 4999;
  empire.Stored_Amounts[1] = 7500;
  // With the rule off a member weighs 1 whatever the value says. 4,999 people weigh 5 and a
  // missing empire 1, which fits one vote plus one for each full thousand, while a score of 7,500
  // is cut to 7. The colony rule gives a missing empire 0.
  const struct {
    bool on;
    std::uint8_t value;
    std::uint16_t empire;
    std::int32_t weight;
  } cases[] = {
      {false, 4, 1, 1}, {true, 1, 1, 1}, {true, 2, 1, 3}, {true, 3, 1, 5},
      {true, 4, 1, 7},  {true, 2, 9, 0}, {true, 3, 9, 1},  // no empire 9
  };
  for (const auto& c : cases) {
    TAlliance_Rules rules;
    rules.Set_Rule(1, c.on, c.value);
    EXPECT_EQ(rules.Get_Member_Vote_Weight(c.empire, true), c.weight)
        << c.on << " " << int{c.value} << " empire " << c.empire;
  }
  Score_Weighting = std::move(saved_weights);
}

TEST_F(Alliance, VotesDecideAProposalOnceTheNeededWeightOrEveryMemberHasVoted) {
  // One call of Cast_Vote: who votes and how, whether the call should return true, and the state
  // the proposal should be in straight afterwards.
  struct TVote {
    std::uint16_t Empire;
    bool For;
    bool Taken;
    std::uint8_t State_After;
  };
  struct TCase {
    std::uint8_t Threshold_Rule;
    std::vector<TMember_Record> Members;
    std::vector<TVote> Votes;
  };
  // The needed weights are 3, 4 and 2: 2.1, 3.5 and 2.0, each plus 0.999 and cut. So two votes of
  // 1 fall short in the first case, a weight of 5 passes 4 in the second, and two votes against
  // reach 2 in the third.
  const TCase cases[] = {
      // 70 percent of 1, 1, 1: two for leave it open; the last voter rejects.
      {0,
       {{1, 1}, {2, 1}, {3, 1}},
       {{1, true, true, Proposal_Open},
        {2, true, true, Proposal_Open},
        {2, true, false, Proposal_Open},
        {3, false, true, Proposal_Rejected},
        {3, true, false, Proposal_Rejected}}},
      // 50 percent of 5, 1, 1: the heavy member alone accepts.
      {1,
       {{1, 5}, {2, 1}, {3, 1}},
       {{1, true, true, Proposal_Accepted}, {2, false, false, Proposal_Accepted}}},
      // Votes against reaching the needed weight reject before all voted.
      {1,
       {{1, 1}, {2, 1}, {3, 1}, {4, 1}},
       {{1, false, true, Proposal_Open}, {2, false, true, Proposal_Rejected}}},
  };
  for (const TCase& c : cases) {
    TAlliance_Obj alliance;
    ASSERT_TRUE(Load(alliance, Record(c.Members, c.Threshold_Rule, 0)));
    TAlliance_Proposal proposal;
    // The proposal is voted on but not applied, so empire 9 does not have to exist.
    proposal.Init_Add_Member(1, 9);
    for (const TVote& vote : c.Votes) {
      // The proposal knows nothing of the alliance, so every vote brings the voter's weight, the
      // needed weight and the member count. The count lets it tell that the last member has voted.
      // A call returns false for a second vote by the same empire and also for a first vote once
      // the proposal is decided.
      EXPECT_EQ(
          proposal.Cast_Vote(vote.Empire, vote.For, alliance.Get_Member_Vote_Weight(vote.Empire),
                             alliance.Get_Votes_Needed(), alliance.Get_Member_Count()),
          vote.Taken)
          << "empire " << vote.Empire;
      EXPECT_EQ(proposal.Get_State(), vote.State_After) << "empire " << vote.Empire;
    }
  }
}

TEST_F(Alliance, VotesAreListedInTheOrderCast) {
  TAlliance_Proposal proposal;
  proposal.Init_Remove_Member(2, 3);
  // A needed weight of 100 and a count of 5 keep the proposal open through both votes; a decision
  // after the first would turn the second away.
  proposal.Cast_Vote(4, true, 3, 100, 5);
  proposal.Cast_Vote(2, false, 2, 100, 5);
  EXPECT_EQ(proposal.Get_Voter_Count(), 2);
  EXPECT_EQ(proposal.Get_Voter(2), 2);
  // Voters are counted from 1 in the order they voted, and a position past the last gives 0 rather
  // than an error.
  EXPECT_EQ(proposal.Get_Voter(3), 0);
  EXPECT_EQ(proposal.Get_Vote_For(1), 3);
  // Each voter has a weight on both sides, with 0 on the side not chosen, so the totals for and
  // against can be summed separately.
  EXPECT_EQ(proposal.Get_Vote_Against(1), 0);
  EXPECT_EQ(proposal.Get_Vote_Against(2), 2);
  EXPECT_EQ(proposal.Get_Votes_For(), 3);
  EXPECT_EQ(proposal.Get_Votes_Against(), 2);
  EXPECT_TRUE(proposal.Has_Voted(4));
  EXPECT_FALSE(proposal.Has_Voted(3));
}

TEST_F(Alliance, MembersJoinOnceLeaveAndTakeTurns) {
  TAlliance_Obj alliance;
  EXPECT_EQ(alliance.Next_Member_In_Rotation(), 0) << "no members";
  Fill(alliance, {4, 7, 2, 7});
  EXPECT_EQ(alliance.Get_Member_Count(), 3);
  std::vector<std::uint16_t> turns;
  // Four calls on three members show the turn wrapping back to the first, in the order they joined
  // and not by number.
  for (int i = 0; i < 4; ++i) turns.push_back(alliance.Next_Member_In_Rotation());
  EXPECT_EQ(turns, (std::vector<std::uint16_t>{4, 7, 2, 4}));

  // Moved on before the changes, so that the member joining now is dated 130 while those already
  // in keep 100.
  Current_Game_Date = 130;
  alliance.Remove_Member(7);
  // Empire 9 is not a member, so this must change nothing.
  alliance.Remove_Member(9);
  alliance.Add_Member(5);
  // The members are now 4, 2, 5: removing 7 closes the gap, so 2 moves up to the second position
  // and 5 joins at the end.
  EXPECT_EQ(alliance.Get_Member_Id(2), 2);
  EXPECT_EQ(alliance.Find_Member(5), 3);
  EXPECT_EQ(alliance.Get_Member_Join_Date(4), 100);
  EXPECT_EQ(alliance.Get_Member_Join_Date(7), 0);
  EXPECT_EQ(alliance.Get_Latest_Join_Date(), 130);
  // Dates are counted in tenths of a year in the text, so 130 reads 13.0. An empire outside the
  // alliance has the date 0 and an empty text.
  EXPECT_EQ(alliance.Get_Member_Join_Date_Text(5), "13.0");
  EXPECT_EQ(alliance.Get_Member_Join_Date_Text(7), "");
  EXPECT_EQ(alliance.Get_Total_Vote_Weight(), 3);

  // A rotation index read as 5 with two members starts again at the first.
  TAlliance_Obj loaded;
  ASSERT_TRUE(Load(loaded, Record({{3, 1}, {6, 1}}, 0, 5)));
  EXPECT_EQ(loaded.Next_Member_In_Rotation(), 3);
}

TEST_F(Alliance, ResourcesPassBetweenMembersTenAtATime) {
  struct TCase {
    bool Taking;
    std::int32_t Amount;
    std::vector<std::int32_t> Stores;
    std::int32_t Moved;
    std::vector<std::int32_t> Stores_After;
  };
  // Members are served in turn, at most 10 each per round, until the amount is used up or nobody
  // can go on. Giving 30 in the last case, the first store has room for 7, the others get 10 each,
  // and the remaining 3 go to the second in the next round: 13. The full store stops at the
  // largest 32-bit value instead of overflowing.
  const TCase cases[] = {
      {true, 25, {100, 100, 100}, 25, {90, 90, 95}},
      {true, 50, {5, -3, 100}, 50, {0, -3, 55}},  // no share from an empty store
      {true, 500, {5, 0, 20}, 25, {0, 0, 0}},     // no more than they hold
      {true, -5, {5, 5, 5}, 0, {5, 5, 5}},
      {false, 25, {0, 0, 0}, 25, {10, 10, 5}},
      {false, 30, {2147483640, 0, 0}, 30, {2147483647, 13, 10}},
  };
  for (const TCase& c : cases) {
    TAlliance_Obj alliance;
    Fill(alliance, {1, 2, 3});
    for (int i = 1; i <= 3; ++i) Empire_List->Get_Empire(i)->Stored_Amounts[2] = c.Stores[i - 1];
    // Both calls return what really moved, not what was asked for: taking 500 from stores of 5, 0
    // and 20 reports 25.
    const std::int32_t moved = c.Taking ? alliance.Take_Resource_From_Members(2, c.Amount)
                                        : alliance.Give_Resource_To_Members(2, c.Amount);
    EXPECT_EQ(moved, c.Moved) << c.Amount;
    std::vector<std::int32_t> after;
    for (int i = 1; i <= 3; ++i) after.push_back(Empire_List->Get_Empire(i)->Stored_Amounts[2]);
    EXPECT_EQ(after, c.Stores_After) << c.Amount;
  }

  TAlliance_Obj alliance;
  // Fill creates the empires afresh. The last case above left empire 1 with a full store of
  // resource 2, and the 0 expected below depends on that being gone.
  Fill(alliance, {1, 2});
  // Removing the empire does not take it out of the alliance, so its number stays in the member
  // list with no empire behind it.
  Empire_List->Remove_Empire(2);
  // Fractions are dropped and negative amounts ignored: 250.7 gives 250, while -5 and 0.5 both
  // give nothing.
  alliance.Give_Resources_To_Members(250.7, -5, 0.5);
  EXPECT_EQ(Empire_List->Get_Empire(1)->Stored_Amounts[1], 250) << "a missing member skipped";
  EXPECT_EQ(Empire_List->Get_Empire(1)->Stored_Amounts[2], 0);
  EXPECT_EQ(Empire_List->Get_Empire(1)->Stored_Amounts[3], 0);
  EXPECT_EQ(alliance.Sum_Member_Resource(1), 250);
  EXPECT_EQ(TAlliance_Obj().Take_Resource_From_Members(1, 10), 0) << "no members";
}

TEST_F(Alliance, FlagTexturesFollowTheFlagPictureName) {
  struct TCase {
    const char* Picture;
    const char* Texture;
    const char* Ship;
    const char* Fleet;
  };
  // The part AllianceFlag_Set is found whatever its case and replaced in lower case, with the ship
  // and fleet endings put before the extension. A name without that part has no textures, so all
  // three come back empty.
  const TCase cases[] = {
      {"Dawn_AllianceFLAG_Set.bmp", "Dawn_allianceflag_texture.bmp",
       "Dawn_allianceflag_texture_ship.bmp", "Dawn_allianceflag_texture_fleet.bmp"},
      {"Dawn_flag_set.bmp", "", "", ""},
  };
  for (const TCase& c : cases) {
    TAlliance_Obj alliance;
    alliance.Get_Rules().Set_Flag_Picture(c.Picture);
    alliance.Set_Founding_Date(5);
    EXPECT_EQ(alliance.Get_Flag_Texture_File(File_Name_Bare), c.Texture);
    EXPECT_EQ(alliance.Get_Flag_Ship_Texture_File(File_Name_Bare), c.Ship);
    EXPECT_EQ(alliance.Get_Flag_Fleet_Texture_File(File_Name_Bare), c.Fleet);
    EXPECT_EQ(alliance.Get_Flag_Texture_File(File_Name_None), "");
  }
}

TEST_F(Alliance, NewAlliancesTakeTheHighestHoleFirst) {
  TAlliance_Obj founders;
  Fill(founders, {1, 2});
  // The same object can be added again and again because the list stores each as an alliance of
  // its own, with its own number.
  for (int i = 1; i <= 5; ++i) ASSERT_EQ(Alliance_List->Add_Alliance(founders), i);
  Alliance_List->Delete_Alliance(2);
  Alliance_List->Delete_Alliance(4);
  // Deleting from the middle empties the slot but does not move later alliances, so their numbers,
  // which empires hold, stay valid and the count still includes the holes.
  EXPECT_EQ(Alliance_List->Count(), 5);
  EXPECT_EQ(Alliance_List->Get_Alliance(4), nullptr);
  // Set before the additions, since the list stamps the founding date as well as the number on
  // what it stores.
  Current_Game_Date = 120;
  EXPECT_EQ(Alliance_List->Add_Alliance(founders), 4);
  EXPECT_EQ(Alliance_List->Add_Alliance(founders), 2);
  EXPECT_EQ(Alliance_List->Add_Alliance(founders), 6);
  const TAlliance_Obj& added = *Alliance_List->Get_Alliance(2);
  EXPECT_EQ(added.Get_Id(), 2);
  EXPECT_EQ(added.Get_Founding_Date(), 120);
  EXPECT_EQ(added.Get_Member_Count(), 2);

  Alliance_List->Delete_Alliance(6);
  EXPECT_EQ(Alliance_List->Count(), 5) << "the last slot goes";
  Alliance_List->Delete_Alliance(3);
  EXPECT_EQ(Alliance_List->Count(), 5) << "a hole stays";
  // Numbers outside the list are ignored, both 0 and one past the end.
  Alliance_List->Delete_Alliance(0);
  Alliance_List->Delete_Alliance(9);
  EXPECT_EQ(Alliance_List->Get_Alliance(0), nullptr);
}

TEST_F(Alliance, AcceptedProposalsChangeTheAllianceAndWriteBothLogs) {
  // Known templates replace the game's texts so that whole messages can be compared. A join writes
  // 264 to the alliance's log and 265 to the joiner's, a departure 266 and 267, and a change of
  // rules 268.
  Main_Strings->Set_Log_Message(264, "[Alliance] grows", "[Empire] joins [Alliance].");
  Main_Strings->Set_Log_Message(265, "Joined", "You join [Alliance].");
  Main_Strings->Set_Log_Message(266, "[Alliance] shrinks", "[Empire] leaves.");
  Main_Strings->Set_Log_Message(267, "Left", "You leave [Alliance].");
  Main_Strings->Set_Log_Message(268, "New rules", "[Alliance] has new rules.");
  TAlliance_Obj founders;
  Fill(founders, {1, 2});
  founders.Get_Rules().Set_Name("Dawn Pact");
  const int id = Alliance_List->Add_Alliance(founders);
  // From here on the stored alliance is used; proposals do not touch the founders object it was
  // made from.
  TAlliance_Obj& alliance = *Alliance_List->Get_Alliance(id);
  TEmpire& joiner = *Empire_List->Create_Empire(3);
  joiner.Empire_Name = "Veyra";
  joiner.Empire_Type = "Concord";
  Empire_List->Create_Empire(4);
  joiner.Get_Political_Status().Make_Contact(Political_Target_Empire, 4, true);
  // A treaty the joiner holds ends as it joins, on both sides.
  Empire_List->Get_Empire(4)->Get_Political_Status().Make_Contact(Political_Target_Empire, 3, true);
  // Set on both sides, because each empire keeps its own record of the treaty and the joining has
  // to end both.
  TTreaty_Elements trade;
  trade.Set_Element(1, true, 10);
  joiner.Get_Political_Status().Set_Treaty(Political_Target_Empire, 4, trade);
  Empire_List->Get_Empire(4)->Get_Political_Status().Set_Treaty(Political_Target_Empire, 3, trade);

  TAlliance_Proposal add;
  add.Init_Add_Member(1, 3);
  add.Apply_To_Alliance(&alliance);
  // A missing alliance is ignored. The log count of 1 checked below shows that this second call
  // added nothing.
  add.Apply_To_Alliance(nullptr);
  EXPECT_TRUE(alliance.Is_Member(3));
  EXPECT_EQ(joiner.Get_Politics().Alliance_Id, id);
  EXPECT_TRUE(alliance.Get_Status().Has_Contact_With(Political_Target_Empire, 4))
      << "the joiner's contacts become the alliance's";
  EXPECT_TRUE(Empire_List->Get_Empire(1)->Get_Political_Status().Has_Contact_With(
      Political_Target_Empire, 4));
  EXPECT_TRUE(joiner.Get_Political_Status().Has_Contact_With(Political_Target_Alliance, id));
  EXPECT_FALSE(joiner.Get_Political_Status().Has_Treaty(Political_Target_Empire, 4));
  EXPECT_FALSE(
      Empire_List->Get_Empire(4)->Get_Political_Status().Has_Treaty(Political_Target_Empire, 3));
  // An assertion rather than an expectation, because the next line dereferences the first entry.
  ASSERT_EQ(alliance.Get_Event_Log().Count(), 1);
  const TLog_Entry& entry = *alliance.Get_Event_Log().Get_Entry(1);
  EXPECT_EQ(entry.Title, "Dawn Pact grows");
  EXPECT_EQ(entry.Text, "Veyra Concord joins Dawn Pact.");
  EXPECT_EQ(entry.Owner_Number, id);
  EXPECT_EQ(entry.Entry_Kind, 97);
  EXPECT_EQ(entry.Party_Kind, 1);
  EXPECT_EQ(entry.Party_Id, 3);
  EXPECT_EQ(entry.Category, 3);
  ASSERT_EQ(joiner.Get_Event_Log().Count(), 1);
  EXPECT_EQ(joiner.Get_Event_Log().Get_Entry(1)->Text, "You join Dawn Pact.");

  TAlliance_Proposal remove;
  remove.Init_Remove_Member(2, 3);
  remove.Apply_To_Alliance(&alliance);
  EXPECT_FALSE(alliance.Is_Member(3));
  EXPECT_EQ(joiner.Get_Politics().Alliance_Id, 0);
  // The joiner's second entry: the message about leaving reaches its log even though it is no
  // longer a member.
  EXPECT_EQ(joiner.Get_Event_Log().Get_Entry(2)->Entry_Kind, 98);

  // A change of rules swaps in the whole set, so the new name and the new vote threshold arrive
  // together.
  TAlliance_Rules rules;
  rules.Set_Name("Dusk Pact");
  rules.Set_Rule(2, true, 1);
  TAlliance_Proposal change;
  change.Init_Rules_Change(1, rules);
  change.Apply_To_Alliance(&alliance);
  EXPECT_EQ(alliance.Get_Name(), "Dusk Pact");
  EXPECT_EQ(alliance.Get_Votes_Needed(), 1) << "50 percent of two";
  const TLog_Entry& changed = *alliance.Get_Event_Log().Get_Entry(3);
  // The message carries the new name, so the rules must be replaced before the log entry is
  // written.
  EXPECT_EQ(changed.Text, "Dusk Pact has new rules.");
  EXPECT_EQ(changed.Entry_Kind, 99);
  EXPECT_EQ(changed.Party_Kind, 0);
}

TEST_F(Alliance, ProposalsAreNumberedByTheirListAndPurgedAfterTenSteps) {
  TAlliance_Proposal_List open, decided;
  TAlliance_Proposal proposal;
  // Set before the proposal is made, because its age is later counted from this date.
  Current_Game_Date = 5;
  proposal.Init_Add_Member(1, 2);
  EXPECT_EQ(proposal.Get_Title(), Main_Strings_Text(Sec::Politics_AllianceProposal, 2));
  EXPECT_EQ(proposal.Get_State_Text(), Main_Strings_Text(Sec::Politics_AllianceProposal, 6));
  EXPECT_EQ(open.Add_Proposal_Copy(proposal), 1);
  EXPECT_EQ(open.Add_Proposal_Copy(proposal), 2);
  // Numbers belong to the list, not the proposal: number 2 of the open list becomes 1 in the
  // decided list.
  EXPECT_EQ(decided.Add_Proposal_Copy(*open.Get_Proposal_By_Id(2)), 1)
      << "a decided proposal takes the decided list's number";
  open.Delete_Proposal(2);
  decided.Add_Proposal_Copy(proposal);
  open.Clear();
  // Neither deleting nor clearing turns the counter back, so an old number cannot come to mean a
  // different proposal.
  EXPECT_EQ(open.Add_Proposal_Copy(proposal), 3) << "numbers are not reused";
  EXPECT_EQ(open.Get_Proposal_By_Id(1), nullptr);

  Current_Game_Date = 15;
  decided.Purge_Old_Proposals();
  EXPECT_EQ(decided.Count(), 2) << "made ten steps ago";
  // The age must pass ten to be purged: 15 - 5 = 10 stays, 16 - 5 = 11 goes.
  Current_Game_Date = 16;
  decided.Purge_Old_Proposals();
  EXPECT_EQ(decided.Count(), 0);
  EXPECT_TRUE(open.Has_Unvoted_Proposal(4));
  // One vote of weight 1 against a needed 5 leaves the proposal open, so the change in the answer
  // comes from the vote and not from a decision.
  open.Get_Proposal(1)->Cast_Vote(4, true, 1, 5, 5);
  EXPECT_FALSE(open.Has_Unvoted_Proposal(4));
}

// An event log holding entries renumbers them when it is read, so the
// records here keep their logs empty; the log has its own tests.
TEST_F(Alliance, EveryRecordSavesLoadsAndSavesTheSameBytes) {
  TAlliance_Obj founders;
  Fill(founders, {1, 2, 3});
  founders.Get_Rules().Set_Name("Dawn Pact");
  founders.Get_Rules().Set_Rule(5, true, 2);
  // Moves the turn off its starting value, so a rotation index lost in saving would show in the
  // bytes.
  founders.Next_Member_In_Rotation();
  TAlliance_Proposal proposal;
  proposal.Init_Rules_Change(2, founders.Get_Rules());
  proposal.Cast_Vote(2, true, 1, 3, 3);
  founders.Get_Open_Proposals().Add_Proposal_Copy(proposal);
  TLog_Entry message;
  message.Title = "T";
  message.Picture_1 = "a.bmp";
  message.Entry_Kind = 96;
  // The same object is made into another kind of proposal. The open list is not affected, as it
  // holds a copy.
  proposal.Init_Send_Message(1, message);
  founders.Get_Decided_Proposals().Add_Proposal_Copy(proposal);
  founders.Get_Status().Set_Empire_Count(3);
  Alliance_List->Add_Alliance(founders);
  Alliance_List->Add_Alliance(founders);
  // Leaves an empty slot ahead of a full one, so the list's record has to carry holes as well as
  // alliances.
  Alliance_List->Delete_Alliance(1);

  const TBytes list_bytes =
      Written([](TWriter& w) { EXPECT_TRUE(Alliance_List->Save_To_Stream(w, 0)); });
  TAlliance_List loaded;
  ASSERT_TRUE(Load_Record(loaded, list_bytes, std::uint8_t{0}));
  // Comparing bytes covers every stored field at once, including those without a getter.
  EXPECT_EQ(Written([&](TWriter& w) { loaded.Save_To_Stream(w, 0); }), list_bytes);
  ASSERT_EQ(loaded.Count(), 2);
  EXPECT_EQ(loaded.Get_Alliance(1), nullptr);
  const TAlliance_Obj& copy = *loaded.Get_Alliance(2);
  EXPECT_EQ(copy.Get_Name(), "Dawn Pact");
  EXPECT_EQ(copy.Get_Member_Id(3), 3);
  const TBytes alliance_bytes = Saved(copy);
  TAlliance_Obj again;
  ASSERT_TRUE(Load(again, alliance_bytes));
  EXPECT_EQ(Saved(again), alliance_bytes);

  // A proposal list from before "1.15" keeps the counter it had.
  TAlliance_Proposal_List list;
  proposal.Init_Add_Member(1, 2);
  list.Add_Proposal_Copy(proposal);
  list.Add_Proposal_Copy(proposal);
  Loaded_File_Version = "1.14";
  const TBytes without_counter = Written([&](TWriter& w) {
    Stream_Write_Word(w, 1);
    list.Get_Proposal(1)->Save_To_Stream(w);
  });
  // The load replaces the two proposals with the one in the record. That record has no counter, so
  // the counter stays at 2 and the next proposal becomes 3.
  ASSERT_TRUE(Load_Record(list, without_counter));
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(list.Add_Proposal_Copy(proposal), 3);
}

TEST_F(Alliance, DamagedRecordsFailCleanly) {
  const TBytes good = Record({{1, 1}, {2, 1}}, 0, 0);
  // Cuts at every third byte, starting from an empty record. Each cut is shorter than the whole,
  // so each load has to run out of data and throw.
  for (std::size_t cut = 0; cut < good.size(); cut += 3) {
    TAlliance_Obj alliance;
    const TBytes part(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(cut));
    EXPECT_THROW(Load(alliance, part), EGame_Error) << "cut at " << cut;
  }
  // Claims 65,535 slots and marks the first as filled, but holds no alliance. The load must fail
  // on the missing data, whatever the count promises.
  const TBytes huge_list = Written([](TWriter& w) {
    Stream_Write_Word(w, 65535);
    Stream_Write_Boolean(w, true);
  });
  TAlliance_List list;
  EXPECT_THROW(Load_Record(list, huge_list, std::uint8_t{0}), EGame_Error);
}

TEST_F(Alliance, TheHighestNoteAmongTheMembersCounts) {
  TAlliance_Obj alliance;
  EXPECT_EQ(alliance.Get_Highest_Member_Note(1, 4), 0);
  Fill(alliance, {1, 2, 3});
  // All three notes are below 0, so a search for the highest that started from 0 would wrongly
  // give 0 instead of -3.
  Empire_List->Get_Empire(1)->Get_Ministers().Set_Party_Value(1, 4, -7);
  Empire_List->Get_Empire(2)->Get_Ministers().Set_Party_Value(1, 4, -3);
  Empire_List->Get_Empire(3)->Get_Ministers().Set_Party_Value(1, 4, -9);
  Empire_List->Get_Empire(3)->Get_Ministers().Set_Party_Value(2, 4, 40);
  EXPECT_EQ(alliance.Get_Highest_Member_Note(1, 4), -3);
  EXPECT_EQ(alliance.Get_Highest_Member_Note(2, 4), 40);
  // A member whose empire is gone holds no notes.
  alliance.Add_Member(9);
  // The missing empire must be skipped and not read as 0, which would beat -3.
  EXPECT_EQ(alliance.Get_Highest_Member_Note(1, 4), -3);
}

// Alliance 1 of empires 1 to 3 and alliance 2 of empires 4 and 5; the
// members' ministers think of empires 4 to 7.
TEST_F(Alliance, OpinionsAreTheMembersBest) {
  TAlliance_Obj founding;
  Fill(founding, {1, 2, 3});
  const int ours = Alliance_List->Add_Alliance(founding);
  TAlliance_Obj others;
  Fill(others, {4, 5});
  const int theirs = Alliance_List->Add_Alliance(others);
  const TAlliance_Obj& alliance = *Alliance_List->Get_Alliance(ours);
  // Nothing is set about empire 6, so it shows what members say of an empire they hold no opinion
  // on.
  const struct {
    int member, target;
    std::int32_t value;
    const char* text;
  } opinions[] = {
      {1, 4, 0, "Wary"},  {2, 4, 5, "Warm"},  {3, 4, 5, "Keen"}, {2, 5, 8, "Fond"},
      {1, 7, -2, "Cold"}, {2, 7, -2, "Cold"}, {3, 7, -4, "Icy"},
  };
  for (const auto& o : opinions) {
    TMinisters& ministers = Empire_List->Get_Empire(o.member)->Get_Ministers();
    ministers.Set_Party_Value(Political_Target_Empire, o.target, o.value);
    ministers.Set_Party_Text(Political_Target_Empire, o.target, o.text);
  }
  const std::string none =
      Empire_List->Get_Empire(3)->Get_Ministers().Get_Party_Text(Political_Target_Empire, 6);
  // Value and text follow different rules. For empire 4 the values 0, 5 and 5 give 5 and the text
  // of empire 2, the first to hold it. For empire 7 the best value is still -2, but no text is
  // given. For the other alliance, 5 about empire 4 loses to 8 about empire 5.
  const struct {
    int kind, id;
    std::int32_t value;
    std::string text;
  } cases[] = {
      {Political_Target_Empire, 4, 5, "Warm"},         // the first of the best
      {Political_Target_Empire, 6, 0, none},           // all 0: the last member's
      {Political_Target_Empire, 7, -2, ""},            // none above 0
      {Political_Target_Alliance, theirs, 8, "Fond"},  // every member of the other alliance
      {Political_Target_Alliance, 9, 0, ""},           // no such alliance
  };
  for (const auto& c : cases) {
    EXPECT_EQ(alliance.Get_Opinion_Value(c.kind, c.id), c.value) << c.kind << " " << c.id;
    EXPECT_EQ(alliance.Get_Opinion_Text(c.kind, c.id), c.text) << c.kind << " " << c.id;
  }
  // What an empire is told: one empire's ministers' text, or its alliance's.
  const TEmpire_Politics& told = Empire_List->Get_Empire(4)->Get_Politics();
  // Seen from the other side: empire 4 asks what empire 2, and then the whole alliance, thinks of
  // it. An empire that does not exist has no text.
  EXPECT_EQ(told.Get_Opinion_Text(Political_Target_Empire, 2), "Warm");
  EXPECT_EQ(told.Get_Opinion_Text(Political_Target_Alliance, ours), "Warm");
  EXPECT_EQ(told.Get_Opinion_Text(Political_Target_Empire, 9), "");
}

TEST_F(Alliance, MembersShareWhatTheySawOfADesign) {
  TAlliance_Obj alliance;
  Fill(alliance, {2, 5, 7});
  Empire_List->Remove_Empire(7);
  TVehicle_Design design;
  // Indexed by empire number. Empire 2 has no entry set, so it counts as not having seen the
  // design yet.
  design.Seen_Turns[5] = 40;
  design.Seen_Turns[7] = 90;  // no longer an empire
  EXPECT_EQ(alliance.Get_Latest_Design_Seen_Turn(design), 40);
  // Fills in the turn only for members that exist and have not seen the design, so here just
  // empire 2 gets 55.
  alliance.Mark_Design_Seen_By_Members(design, 55);
  EXPECT_EQ(design.Seen_Turns[2], 55);
  EXPECT_EQ(design.Seen_Turns[5], 40) << "a date already seen stays";
  EXPECT_EQ(design.Seen_Turns[7], 90);
}

}  // namespace
