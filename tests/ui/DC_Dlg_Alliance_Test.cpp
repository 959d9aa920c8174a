// The alliance window and its target dialog without a display, on a small
// real game of the player and three computer empires: what the target
// dialog answers, how votes settle, which links and targets the window
// offers, its questions and stored view, proposals carried out at the end
// of the turn, and a saved game that viewing leaves as it was.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "core/Global_Random.h"
#include "empire/Alliance.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_EventLog.h"
#include "empire/Empire_Options.h"
#include "empire/Politics_AllianceProposal.h"
#include "empire/Politics_Parties.h"
#include "empire/Politics_PoliticalStatus.h"
#include "support/Shipped_Game.h"
#include "turn/EndTurn.h"
#include "turn/GameSaveLoad.h"
#include "ui/toolkit/DC_Alliance_Proposal_List.h"
#include "ui/toolkit/DC_Alliance_Rules_List.h"
#include "ui/toolkit/DC_Button.h"
#include "ui/toolkit/DC_Dlg_Message.h"
#include "ui/toolkit/DC_List.h"
#include "ui/toolkit/DC_Log_Entry_List.h"
#include "ui/toolkit/DC_Selection_List.h"
#include "ui/windows/diplomacy/DC_Dlg_Alliance.h"
#include "ui/windows/diplomacy/DC_Dlg_Communicate.h"
#include "ui/windows/diplomacy/DC_Dlg_Select_Message_Target.h"
#include "ui/windows/diplomacy/DC_Dlg_Select_Rules.h"

namespace {

using TTarget_Dialog = TDC_Dlg_Select_Message_Target;
using TAlliance_Window = TDC_Dlg_Alliance;

// Drives the alliance window and its dialogs by calling their click handlers directly, with null
// in place of a drawing surface, and checks the result both in the window's lists and in the
// game's objects. A window belongs to the empire in Current_Empire_Number, so that global is set
// before a window is constructed. Found builds the alliances, and Choose_Target and Vote_As carry
// out the usual player steps. A dialog that has been answered stays in place until
// m_Kill_Any_Dead_Controls sweeps it away, so tests make that call before they look at the
// outcome.
class Alliance_Window_Game : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(New_Shipped_Game(11, 4, 1));
    Current_Empire_Number = 1;
  }
  // The number is a global that outlives the fixture, so it is put back to 0 after each test.
  void TearDown() override { Current_Empire_Number = 0; }
  // Empires are numbered from 1. The pointer is not checked, so n must name an existing empire.
  static TEmpire& Empire(int n) { return *Empire_List->Get_Empire(n); }
  // An alliance of the members that has met every empire.
  static TAlliance_Obj& Found(std::initializer_list<std::uint16_t> members,
                              const char* name = "Amber Compact") {
    TAlliance_Obj founding;
    founding.Get_Rules().Set_Name(name);
    const int id = Alliance_List->Add_Alliance(founding);
    // Work goes on with the list's own alliance, found by the returned id, so callers can compare
    // its address with what a window shows.
    TAlliance_Obj& alliance = *Alliance_List->Get_Alliance(id);
    for (std::uint16_t member : members) {
      // The member list and the empire's Alliance_Id must agree; tests that take an alliance apart
      // have to reset the second themselves.
      alliance.Add_Member(member);
      Empire(member).Get_Politics().Alliance_Id = std::uint16_t(id);
    }
    // Contact is set for empires only. A test that needs contact with another alliance adds it
    // itself.
    for (int n = 1; n <= Empire_List->Count(); ++n)
      alliance.Get_Status().Set_Contact(Party_Empire, n);
    return alliance;
  }
  static TAlliance_Proposal Invitation(std::uint16_t empire) {
    TAlliance_Proposal proposal;
    proposal.Init_Add_Member(1, empire);
    return proposal;
  }
  // The vote links of the n-th proposal row.
  static int Links(const TDC_Alliance_Proposal_List& list, std::int32_t n) {
    // Counts the button parts over all lines of the row: 2 when the yes and no links are offered,
    // 0 when the viewer cannot vote.
    int links = 0;
    for (const auto& line : list.Report_Item(n)->f_parts)
      for (const TReport_List_Item_Row_Rec& part : line)
        if (part.kind == Report_Part::Button) ++links;
    return links;
  }
  // Chooses the target row of that kind and id in the open target dialog
  // and closes it.
  static void Choose_Target(TAlliance_Window& window, std::int32_t kind, std::int32_t id) {
    ASSERT_NE(window.Target_Dialog(), nullptr);
    // Kinds and ids are parallel vectors counted from 0, while the list counts its rows from 1,
    // hence n + 1. If no row matches, nothing gets selected here, OK leaves the dialog open and
    // the last assertion fails.
    for (std::size_t n = 0; n < window.Target_Kinds().size(); ++n)
      if (window.Target_Kinds()[n] == kind && window.Target_Ids()[n] == id)
        window.Target_Dialog()->Message_List().Set_Selected_Index(std::int32_t(n) + 1);
    window.Target_Dialog()->Button_Clicked(TTarget_Dialog::OK_Button_Name);
    // The OK click only marks the dialog as finished; this sweep makes the window let go of it.
    window.m_Kill_Any_Dead_Controls();
    ASSERT_EQ(window.Target_Dialog(), nullptr);
  }
  static std::vector<std::pair<std::int32_t, std::int32_t>> Targets(
      const TAlliance_Window& window) {
    // Pairs each row's kind with its id, in the order the dialog lists them, so a test can compare
    // the whole offer at once.
    std::vector<std::pair<std::int32_t, std::int32_t>> rows;
    for (std::size_t n = 0; n < window.Target_Kinds().size(); ++n)
      rows.emplace_back(window.Target_Kinds()[n], window.Target_Ids()[n]);
    return rows;
  }
  // Votes on the first proposal through a window opened for that empire. Afterwards the viewer is
  // 1 again, not whichever empire was current before.
  static void Vote_As(int empire, bool yes) {
    Current_Empire_Number = empire;
    TAlliance_Window window(nullptr, nullptr);
    window.Proposal_Link_Clicked(1, yes ? TDC_Alliance_Proposal_List::Value_Vote_For
                                        : TDC_Alliance_Proposal_List::Value_Vote_Against);
    Current_Empire_Number = 1;
  }
};

TEST_F(Alliance_Window_Game, TargetDialogAnswersOnlyAChosenRow) {
  struct TCase {
    const char* Name;
    std::int32_t Selected;  // 0 none
    enum { Cancel, OK, Double_Click, Escape } Action;
    bool Closed, Chosen;
    std::int32_t Kind, Id;
  };
  const TCase cases[] = {
      {"OK on the alliance row", 2, TCase::OK, true, true, 2, 7},
      {"double click on the every-empire row", 3, TCase::Double_Click, true, true, 3, 1},
      {"OK without a row stays open", 0, TCase::OK, false, false, 0, 0},
      {"double click without a row stays open", 0, TCase::Double_Click, false, false, 0, 0},
      {"cancel with a row", 1, TCase::Cancel, true, false, 0, 0},
      {"escape with a row", 1, TCase::Escape, true, false, 0, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TTarget_Dialog dialog(nullptr, nullptr);
    // The first list gives the kinds and the second the ids, so row 2 answers kind 2 with id 7 and
    // row 3 answers kind 3 with id 1.
    dialog.Setup("Choose", {1, 2, 3}, {2, 7, 1});
    ASSERT_EQ(dialog.Message_List().Get_Item_Count(), 3);
    EXPECT_EQ(dialog.Message_List().Get_Item_Text(3), "3");
    if (c.Selected) dialog.Message_List().Set_Selected_Index(c.Selected);
    std::uint16_t key = 27;
    switch (c.Action) {
      case TCase::Cancel:
        dialog.Button_Clicked(TTarget_Dialog::Cancel_Button_Name);
        break;
      case TCase::OK:
        // Here the OK button is addressed by its name written out in lower case, where
        // Choose_Target uses the constant.
        dialog.Button_Clicked("tdc_dlg_select_message_target.button 2");
        break;
      case TCase::Double_Click:
        dialog.Target_Row_Double_Clicked();
        break;
      case TCase::Escape:
        EXPECT_TRUE(dialog.Handle_Key_Down(key, 0));
        break;
    }
    EXPECT_EQ(dialog.f_kill_object, c.Closed);
    // The three variables start with values the case does not expect: the opposite flag and -1
    // twice. Get_Result therefore has to write all of them, giving kind and id 0 when nothing was
    // chosen.
    bool chosen = !c.Chosen;
    std::int32_t kind = -1, id = -1;
    dialog.Get_Result(chosen, kind, id);
    EXPECT_EQ(chosen, c.Chosen);
    EXPECT_EQ(kind, c.Kind);
    EXPECT_EQ(id, c.Id);
  }
}

// The viewer's vote through the yes or no link, after the other members'
// votes: the proposal passes once the yes total reaches the needed votes,
// fails once the no total does, and fails when the last member votes
// without either total reaching them.
TEST_F(Alliance_Window_Game, VotesSettleByTheNeededTotals) {
  struct TCase {
    const char* Name;
    std::uint8_t Threshold;  // rule 2's value; 0 off (70 percent)
    std::initializer_list<std::uint16_t> Members;
    std::vector<std::pair<std::uint16_t, bool>> Earlier;
    bool Yes;
    // The share of the member count rounded up: 70 percent of 3 is 2.1 and needs 3, 70 percent of
    // 4 is 2.8 and needs 3, and 50 percent of 4 needs 2.
    std::int32_t Needed;
    std::uint8_t State;
  };
  // In the case that settles with neither, empires 1 and 3 say yes and 2 says no. That is 2 yes
  // and 1 no against 3 needed, and since nobody is left to vote the proposal fails. With two yes
  // votes among four members it stays open, because two members can still vote.
  const TCase cases[] = {
      {"yes reaches 3 of 3", 0, {1, 2, 3}, {{2, true}, {3, true}}, true, 3, Proposal_Accepted},
      {"50 percent of 2: the first yes passes", 1, {1, 2}, {}, true, 1, Proposal_Accepted},
      {"no reaches 2 of 4 before all voted",
       1,
       {1, 2, 3, 4},
       {{2, false}},
       false,
       2,
       Proposal_Rejected},
      {"a yes short of 3 stays open", 0, {1, 2, 3, 4}, {{2, true}}, true, 3, Proposal_Open},
      {"the last voter settles with neither",
       0,
       {1, 2, 3},
       {{2, false}, {3, true}},
       true,
       3,
       Proposal_Rejected},
      {"100 percent: one no of 4 leaves it open", 6, {1, 2, 3, 4}, {}, false, 4, Proposal_Open},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TAlliance_Obj& alliance = Found(c.Members);
    if (c.Threshold) alliance.Get_Rules().Set_Rule(2, true, c.Threshold);
    alliance.Get_Open_Proposals().Add_Proposal_Copy(Invitation(4));
    // Votes have to go to the list's copy, which is the one the window shows. Proposals are
    // counted from 1.
    TAlliance_Proposal& proposal = *alliance.Get_Open_Proposals().Get_Proposal(1);
    ASSERT_EQ(alliance.Get_Votes_Needed(), c.Needed);
    // The other members' votes are cast directly on the proposal before the window opens; only the
    // viewer's vote goes through a link.
    for (const auto& [member, yes] : c.Earlier)
      proposal.Cast_Vote(member, yes, 1, c.Needed, alliance.Get_Member_Count());
    TAlliance_Window window(nullptr, nullptr);
    ASSERT_EQ(window.Alliance(), &alliance);
    // Two links before the click show that the earlier votes have not settled the proposal yet.
    ASSERT_EQ(Links(window.Proposals_List(), 1), 2);
    window.Proposal_Link_Clicked(1, c.Yes ? TDC_Alliance_Proposal_List::Value_Vote_For
                                          : TDC_Alliance_Proposal_List::Value_Vote_Against);
    EXPECT_TRUE(proposal.Has_Voted(1));
    EXPECT_EQ(proposal.Get_State(), c.State);
    EXPECT_EQ(Links(window.Proposals_List(), 1), 0) << "voted once, no more links";
    // The next case founds a new alliance from the same empires, so their membership is cleared
    // along with the list.
    for (std::uint16_t member : c.Members) Empire(member).Get_Politics().Alliance_Id = 0;
    Alliance_List->Clear();
  }
}

TEST_F(Alliance_Window_Game, OnlyAnOpenProposalTheViewerHasNotVotedOnShowsLinks) {
  TAlliance_Obj& alliance = Found({1, 2, 3});
  TAlliance_Proposal_List& open = alliance.Get_Open_Proposals();
  for (int n = 0; n < 4; ++n) open.Add_Proposal_Copy(Invitation(4));
  open.Get_Proposal(2)->Cast_Vote(1, true, 1, 3, 3);
  // The third argument is the number of votes cast. With 3 votes against 3 needed, a single call
  // settles the proposal, here as passed and in the next line as failed.
  open.Get_Proposal(3)->Cast_Vote(2, true, 3, 3, 3);
  open.Get_Proposal(4)->Cast_Vote(2, false, 3, 3, 3);
  ASSERT_EQ(open.Get_Proposal(3)->Get_State(), Proposal_Accepted);
  ASSERT_EQ(open.Get_Proposal(4)->Get_State(), Proposal_Rejected);
  TAlliance_Window window(nullptr, nullptr);
  ASSERT_EQ(window.Proposals_List().Get_Report_Item_Count(), 4);
  const int links[] = {2, 0, 0, 0};  // open; voted by the viewer; passed; failed
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(Links(window.Proposals_List(), n), links[n - 1]) << n;
  // The row shows no link, so the handler is called directly to show that it refuses the vote by
  // itself.
  window.Proposal_Link_Clicked(3, TDC_Alliance_Proposal_List::Value_Vote_Against);
  EXPECT_FALSE(open.Get_Proposal(3)->Has_Voted(1)) << "a settled proposal takes no vote";
}

// Each action's targets: a message goes to outsiders, other alliances and
// every empire; an invitation to met outsiders in no alliance; an
// expulsion to every member, the viewer included.
TEST_F(Alliance_Window_Game, EachActionOffersItsTargets) {
  TAlliance_Obj& own = Found({1, 2});
  const TAlliance_Obj& other = Found({4}, "Cobalt League");
  // Found gives contact with empires only; this contact is what the row for the other alliance
  // depends on.
  own.Get_Status().Set_Contact(Party_Alliance, other.Get_Id());
  using TRows = std::vector<std::pair<std::int32_t, std::int32_t>>;
  // Each row is a kind and an id: 1 is an empire, 2 an alliance, 3 every empire. Empire 4 can be
  // sent a message but not invited, because it belongs to the other alliance, which leaves empire
  // 3 as the only one to invite.
  const struct {
    std::int32_t Button, Mode;
    TRows Rows;
  } cases[] = {
      {TAlliance_Window::Alliance_Message_Button, TAlliance_Window::Mode_Alliance_Message,
       TRows{{1, 3}, {1, 4}, {2, other.Get_Id()}, {3, 1}}},
      {TAlliance_Window::Invite_Button, TAlliance_Window::Mode_Invite, TRows{{1, 3}}},
      {TAlliance_Window::Expel_Button, TAlliance_Window::Mode_Expel, TRows{{1, 1}, {1, 2}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Button);
    TAlliance_Window window(nullptr, nullptr);
    window.Panel_Button_Clicked(c.Button);
    EXPECT_EQ(window.Action_Mode(), c.Mode);
    ASSERT_NE(window.Target_Dialog(), nullptr);
    EXPECT_EQ(Targets(window), c.Rows);
    EXPECT_EQ(window.Target_Dialog()->Message_List().Get_Item_Count(), std::int32_t(c.Rows.size()));
    EXPECT_FALSE(window.Empires_List().f_enabled) << "the window waits for the dialog";
    // Taking the first row closes the dialog, after which the window's own list must be enabled
    // again.
    Choose_Target(window, c.Rows.front().first, c.Rows.front().second);
    EXPECT_TRUE(window.Empires_List().f_enabled);
  }
}

TEST_F(Alliance_Window_Game, InvitingWhileTheRulesForbidShowsTheMessageAndProposesNothing) {
  TAlliance_Obj& alliance = Found({1, 2});
  // With rule 3 switched on at value 1 the alliance may not invite, so the click must end in a
  // message instead of a target dialog.
  alliance.Get_Rules().Set_Rule(3, true, 1);
  TAlliance_Window window(nullptr, nullptr);
  window.Panel_Button_Clicked(TAlliance_Window::Invite_Button);
  EXPECT_EQ(window.Target_Dialog(), nullptr);
  ASSERT_NE(window.f_message_box, nullptr);
  EXPECT_EQ(window.f_message_box->f_title, Main_Strings_Text(Sec::DC_Dlg_Alliance, 10));
  EXPECT_EQ(window.f_message_box->f_message, Main_Strings_Text(Sec::DC_Dlg_Alliance, 29));
  // The refused action must not leave its mode behind, as no dialog is open that could finish it.
  EXPECT_EQ(window.Action_Mode(), TAlliance_Window::Mode_None);
  EXPECT_EQ(alliance.Get_Open_Proposals().Count(), 0);
}

TEST_F(Alliance_Window_Game, TheLeaveQuestionLeavesOnlyOnYes) {
  Found({1, 2});
  for (const bool yes : {false, true}) {
    SCOPED_TRACE(yes);
    // Both rounds use the same empire, so the request is cleared to keep one answer from carrying
    // over to the next.
    Empire(1).Get_Politics().Leave_Request = false;
    TAlliance_Window window(nullptr, nullptr);
    window.Panel_Button_Clicked(TAlliance_Window::Leave_Button);
    ASSERT_NE(window.f_message_box, nullptr);
    EXPECT_EQ(window.f_message_box->f_message, Main_Strings_Text(Sec::DC_Dlg_Alliance, 22));
    window.f_message_box->Button_Clicked(yes ? TDC_Dlg_Message::OK_Button_Name
                                             : TDC_Dlg_Message::Close_Button_Name);
    // The sweep removes the answered question. After no, no box is left; after yes, a second box
    // with text 23 stands in its place.
    window.m_Kill_Any_Dead_Controls();
    EXPECT_EQ(Empire(1).Get_Politics().Leave_Request, yes);
    EXPECT_EQ(Empire(1).Get_Politics().Alliance_Id, 1) << "leaving waits for the turn's end";
    EXPECT_EQ(window.f_message_box != nullptr, yes) << "yes is confirmed";
    if (yes) {
      EXPECT_EQ(window.f_message_box->f_message, Main_Strings_Text(Sec::DC_Dlg_Alliance, 23));
    }
  }
}

TEST_F(Alliance_Window_Game, AMessageToEveryEmpireInTheAlliancesNameOffersOnlyType1) {
  Found({1, 2});
  TAlliance_Window window(nullptr, nullptr);
  window.Panel_Button_Clicked(TAlliance_Window::Alliance_Message_Button);
  Choose_Target(window, TTarget_Dialog::Target_Every_Empire, 1);
  ASSERT_NE(window.Communicate_Window(), nullptr);
  std::vector<int> offered;
  TDC_Selection_List& list = window.Communicate_Window()->Messages_List();
  // Rows with an empty key carry no message number and are passed over; std::stoi would throw on
  // them.
  for (std::int32_t n = 1; n <= list.Get_Item_Count(); ++n)
    if (!list.Get_Item_Key(n).empty()) offered.push_back(std::stoi(list.Get_Item_Key(n)));
  EXPECT_EQ(offered, std::vector<int>{1});
  // The same 3 that marks the every-empire row in the target dialog.
  EXPECT_EQ(window.Communicate_Window()->Situation().Recipient_Kind, 3);
}

TEST_F(Alliance_Window_Game, SelectingAProposalShowsItInViewFiveAndKeepsTheView) {
  TAlliance_Obj& alliance = Found({1, 2});
  TAlliance_Rules rules = alliance.Get_Rules();
  // Only rule 4 differs from the alliance's own rules, which is enough to tell the two sets apart
  // further down.
  rules.Set_Rule(4, true, 2);
  TAlliance_Proposal change;
  change.Init_Rules_Change(2, rules);
  alliance.Get_Open_Proposals().Add_Proposal_Copy(change);
  // The stored view is read when a window opens, so it is set before the window is constructed.
  Empire(1).Get_Options().Alliance_Setting = 1;
  {
    TAlliance_Window window(nullptr, nullptr);
    // Compared by address: view 1 must show the alliance's live rules and not a copy of them.
    EXPECT_EQ(window.Rules_List().f_rules, &alliance.Get_Rules()) << "view 1: the rules";
    TDC_Panel_Button& relations = *window.Panel_Button(TAlliance_Window::First_View_Button + 1);
    // Goes through the button's own callback instead of Panel_Button_Clicked, so the link between
    // button and window is tested too.
    relations.f_on_click(relations.f_name, 1, 0);
    EXPECT_EQ(Empire(1).Get_Options().Alliance_Setting, 2) << "a click on a view button";
    EXPECT_TRUE(window.Relations_List().f_visible);
    // Calling Proposal_Selected directly does not pass through the list, so the list's selected
    // row is set by hand first.
    window.Proposals_List().f_selected_item = 1;
    window.Proposal_Selected(1);
    EXPECT_EQ(Empire(1).Get_Options().Alliance_Setting, 5);
    EXPECT_TRUE(window.Panel_Button_Is_Checked(TAlliance_Window::Proposal_View_Button));
    EXPECT_FALSE(window.Panel_Button_Is_Checked(TAlliance_Window::First_View_Button));
    ASSERT_TRUE(window.Rules_List().f_visible);
    ASSERT_NE(window.Rules_List().f_rules, nullptr);
    // Compared by value, since the proposal holds its own set of rules apart from the local one.
    EXPECT_EQ(*window.Rules_List().f_rules, rules) << "the proposed rules";
  }
  // The first window is gone by now, so the view can only come from the empire's options. The
  // selected proposal is not kept there, and the rules list stays hidden.
  TAlliance_Window reopened(nullptr, nullptr);
  EXPECT_TRUE(reopened.Panel_Button_Is_Checked(TAlliance_Window::Proposal_View_Button));
  EXPECT_FALSE(reopened.Rules_List().f_visible) << "nothing selected yet";
}

// New rules go through the rules pick-list: accepting appends a rules
// proposal of the viewer with the edited rules; cancelling proposes nothing.
TEST_F(Alliance_Window_Game, AcceptedRulesBecomeARulesProposal) {
  TAlliance_Obj& alliance = Found({1, 2});
  alliance.Get_Rules().Set_Flag_Picture("aegis_allianceflag_set.bmp");
  // Cancelling comes first: both rounds share one alliance, and a proposal left by accepting would
  // spoil the count of 0 expected after cancelling.
  for (const bool accept : {false, true}) {
    SCOPED_TRACE(accept);
    TAlliance_Window window(nullptr, nullptr);
    window.Panel_Button_Clicked(TAlliance_Window::Rules_Button);
    ASSERT_NE(window.Rules_Dialog(), nullptr);
    window.Rules_Dialog()->Button_Clicked(accept ? "TDC_Dlg_Select_Rules.Button 2"
                                                 : "TDC_Dlg_Select_Rules.Button 1");
    // The rules are copied after the click but before the sweep, which removes the dialog that
    // holds them.
    const TAlliance_Rules edited = window.Rules_Dialog()->Get_Rules();
    window.m_Kill_Any_Dead_Controls();
    EXPECT_EQ(window.Rules_Dialog(), nullptr);
    EXPECT_TRUE(window.Empires_List().f_enabled);
    const TAlliance_Proposal_List& open = alliance.Get_Open_Proposals();
    ASSERT_EQ(open.Count(), accept ? 1 : 0);
    EXPECT_EQ(window.Proposals_List().Get_Report_Item_Count(), open.Count());
    // After cancelling there is no first proposal to look at.
    if (!accept) continue;
    EXPECT_EQ(open.Get_Proposal(1)->Get_Kind(), TProposal_Kind::Change_Rules);
    EXPECT_EQ(open.Get_Proposal(1)->Get_Proposer(), 1);
    ASSERT_NE(open.Get_Proposal(1)->Get_Proposed_Rules(), nullptr);
    EXPECT_EQ(*open.Get_Proposal(1)->Get_Proposed_Rules(), edited);
  }
}

// A whole turn of the player and three computer empires: the player's
// alliance with empire 2 invites empire 3, both vote yes, and the turn
// admits it; then it is expelled the same way.
TEST_F(Alliance_Window_Game, PassedInvitationAndExpulsionTakeEffectAtTheTurnsEnd) {
  TAlliance_Obj& founded = Found({1, 2});
  founded.Get_Rules().Set_Rule(2, true, 1);  // half the votes
  // Later steps look the alliance up by this id again instead of holding the reference across a
  // turn.
  const int id = founded.Get_Id();
  // The list must hold exactly one proposal each time, so the second call also shows that the turn
  // has taken the passed invitation off the open list.
  const auto propose = [&](std::int32_t button) {
    TAlliance_Window window(nullptr, nullptr);
    window.Panel_Button_Clicked(button);
    Choose_Target(window, TTarget_Dialog::Target_Empire, 3);
    ASSERT_EQ(window.Proposals_List().Get_Report_Item_Count(), 1);
  };
  // The viewer is set back to 1 after the turn, since the windows opened next belong to the
  // current empire.
  const auto end_turn = [] {
    bool game_over = false;
    End_All_Players_Turns(true, game_over);
    Current_Empire_Number = 1;
  };
  // Argument 0 picks the alliance's log, any other number that empire's own log. Only entries
  // about empire 3 are counted.
  const auto logged = [&](int empire_log) {
    const TEmpire_Log_Entry_List& log = empire_log
                                            ? Empire(empire_log).Get_Event_Log()
                                            : Alliance_List->Get_Alliance(id)->Get_Event_Log();
    int found = 0;
    for (int n = 1; n <= log.Count(); ++n)
      if (log.Get_Entry(n)->Party_Kind == Party_Empire && log.Get_Entry(n)->Party_Id == 3) ++found;
    return found;
  };
  propose(TAlliance_Window::Invite_Button);
  // Half of two members is 1, so a single yes passes the invitation.
  Vote_As(1, true);
  end_turn();
  ASSERT_NE(Alliance_List->Get_Alliance(id), nullptr);
  EXPECT_TRUE(Alliance_List->Get_Alliance(id)->Is_Member(3));
  EXPECT_EQ(Empire(3).Get_Politics().Alliance_Id, id);
  {
    TAlliance_Window window(nullptr, nullptr);
    ASSERT_EQ(window.Empires_List().Get_Item_Count(), 3);
    EXPECT_EQ(window.Empires_List().Get_Item_Key(3), "3");
  }
  EXPECT_EQ(logged(0), 1) << "the alliance's log";
  EXPECT_GE(logged(3), 1) << "the new member hears of it";
  propose(TAlliance_Window::Expel_Button);
  Vote_As(1, true);
  // With empire 3 admitted there are three members, and half of 3 is 1.5, which needs 2 votes.
  // That is why the expulsion takes a second yes.
  Vote_As(2, true);
  end_turn();
  EXPECT_FALSE(Alliance_List->Get_Alliance(id)->Is_Member(3));
  EXPECT_EQ(Empire(3).Get_Politics().Alliance_Id, 0);
  // One entry from joining and one from being expelled.
  EXPECT_EQ(logged(0), 2);
  TAlliance_Window window(nullptr, nullptr);
  EXPECT_EQ(window.Empires_List().Get_Item_Count(), 2);
}

// Opening the window as each empire, through every view, a proposal
// selected, leaves the saved game as it was once the stored view is put
// back.
TEST_F(Alliance_Window_Game, ViewingAsEachEmpireChangesNoSavedGame) {
  auto saved = [](const std::string& file) {
    // Setting the seed again before each save starts the generator from that seed, so that both
    // saves meet it in the same state.
    Set_Random_Seed(Get_Random_Seed());
    std::string name = (Settings_Folder() / file).string();
    EXPECT_TRUE(Save_Game(false, false, name, false, true, false));
    std::ifstream in(name, std::ios::binary);
    // The file is opened in binary mode and read whole, so the comparison covers every byte.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  TAlliance_Obj& first = Found({1, 2});
  Found({3, 4}, "Cobalt League");
  first.Get_Open_Proposals().Add_Proposal_Copy(Invitation(3));
  // Every status holds a record per empire and alliance, as the end of a
  // turn leaves them.
  for (int e = 1; e <= Empire_List->Count(); ++e) {
    // Fixes the stored view before the first save; the loop below puts back the same 1 for each
    // empire after its window has changed it.
    Empire(e).Get_Options().Alliance_Setting = 1;
    Empire(e).Get_Political_Status().Set_Alliance_Count(Alliance_List->Count());
  }
  for (int a = 1; a <= Alliance_List->Count(); ++a) {
    Alliance_List->Get_Alliance(a)->Get_Status().Set_Empire_Count(Empire_List->Count());
    Alliance_List->Get_Alliance(a)->Get_Status().Set_Alliance_Count(Alliance_List->Count());
  }
  const std::string before = saved("alliance_before.gam");
  for (int e = 1; e <= Empire_List->Count(); ++e) {
    Current_Empire_Number = e;
    TAlliance_Window window(nullptr, nullptr);
    // Runs through the view buttons one by one, the proposal view included, as their numbers
    // follow each other.
    for (std::int32_t b = TAlliance_Window::First_View_Button;
         b <= TAlliance_Window::Proposal_View_Button; ++b)
      window.Panel_Button_Clicked(b);
    // Only the alliance of empires 1 and 2 has a proposal; for empires 3 and 4 there is nothing to
    // select.
    if (window.Proposals_List().Get_Report_Item_Count() > 0) {
      window.Proposals_List().f_selected_item = 1;
      window.Proposal_Selected(1);
    }
    Empire_List->Get_Empire(e)->Get_Options().Alliance_Setting = 1;
  }
  Current_Empire_Number = 1;
  // The strings are compared inside EXPECT_TRUE, so a failure prints the short message and not two
  // whole binary files.
  EXPECT_TRUE(saved("alliance_after.gam") == before) << "the saved game changed";
}
}  // namespace
