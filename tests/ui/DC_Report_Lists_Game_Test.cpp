// The log-entry and alliance-proposal lists over a headless shipped game:
// the lines and parts of ordinary, message and combat entries and of
// proposals with and without votes, as dumps checked against the layout
// rules by hand.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "core/Global.h"
#include "core/Global_Formats.h"
#include "empire/Alliance.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_EventLog.h"
#include "empire/Politics_AllianceProposal.h"
#include "empire/Politics_AllianceRules.h"
#include "media/Display_Object.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "support/Shipped_Game.h"
#include "ui/toolkit/DC_Alliance_Proposal_List.h"
#include "ui/toolkit/DC_Log_Entry_List.h"

namespace DC_Report_Lists_Game_Test {

// Every line of every item: its height, then each part as kind@x, its text
// and any button value, colour, mark or font height.
std::string Dump(const TDC_Report_List& list) {
  // Optional fields are written just when they are set, so a mark absent from an expected text
  // also claims that the field is empty or zero. A title reads 2@4 'Survey' m: kind 2 at x 4, its
  // text, drawn in the selected colour.
  std::ostringstream out;
  for (int n = 1; n <= list.Get_Report_Item_Count(); ++n) {
    const TReport_List_Item& item = *list.Report_Item(n);
    out << "item " << n << " id " << item.f_id << "\n";
    for (int line = 1; line <= item.Get_Line_Count(); ++line) {
      out << " " << line << " h" << item.Get_Line_Height(line) << ":";
      for (int p = 1; p <= item.Get_Part_Count(line); ++p) {
        const TReport_List_Item_Row_Rec& part = item.Part(line, p);
        out << " " << int(part.kind) << "@" << part.x;
        if (!part.text.empty()) out << " '" << part.text << "'";
        if (part.button_value) out << " v" << part.button_value;
        if (part.color) out << " c" << part.color;
        if (part.use_selected_color) out << " m";
        if (part.kind == Report_Part::Picture)
          out << " p" << part.picture_kind << "/" << part.source_top << "-" << part.source_bottom;
      }
      out << "\n";
    }
  }
  return out.str();
}

class Report_Lists_Game : public TShipped_Game_Test {
 protected:
  // A fatal failure here keeps the test body from running, so the tests can use empires 1 to 3
  // without checking them.
  void SetUp() override { ASSERT_TRUE(New_Shipped_Game(7, 3)); }
  // The name is read from the running game, which keeps the expected texts free of fixed empire
  // names. The number must be that of an existing empire.
  static std::string Name(int empire) {
    return Empire_List->Get_Empire(empire)->Get_Empire_Full_Name();
  }
};

TEST_F(Report_Lists_Game, LogEntriesOrdinaryMessageAndCombat) {
  TEmpire& empire = *Empire_List->Get_Empire(1);
  TEmpire_Log_Entry_List& log = empire.Get_Event_Log();
  // Emptied first so that the three entries added below take ids 1, 2 and 3, as the expected text
  // names them, and so that entry number 3 is the battle.
  log.Clear();
  const int plain = log.Add_Entry(1, 0, 0, "Survey", "A quiet sector.", 0, "", "", 0, 0, 3, 1, 1);
  const int asked = log.Add_Entry(1, 0, 0, "Treaty offer", "Peace is offered.", 0, "", "", 0, 0,
                                  Received_Message_Entry, 3, 11);
  TCombat_Message_Values combat;
  TCombat_Message_Entry ship;
  ship.Name = "Lance";
  ship.Class_Name = "Frigate";
  ship.Start_Empire = 1;
  ship.End_Empire = 1;
  ship.Start_Damage = 0;
  ship.End_Damage = 40;
  // The State column shows this text as given: Lance reads 'Undamaged' beside its end damage of
  // 40%.
  ship.Result_Text = Main_Strings->Get_Text(Sec::Combat_Global, 21);
  combat.Add_Entry(ship);
  // The record is used again with a few fields changed. Class_Name and Start_Damage carry over, so
  // Raider is also a Frigate that starts at 0%.
  ship.Name = "Raider";
  ship.Start_Empire = ship.End_Empire = 2;
  ship.End_Damage = 100;
  ship.Result_Text = Main_Strings->Get_Text(Sec::Combat_Global, 3);
  combat.Add_Entry(ship);
  const int fought = log.Add_Combat_Entry(1, 0, 0, "Battle", "Shots were fired.", combat);

  TDC_Log_Entry_List list(nullptr, nullptr);
  list.Set_Name_And_Bounds("Log", 0, 0, 700, 400);
  list.Add_Log_Entry(1, 0, 0, true, 3, false, false, 3);  // neither number nor id
  EXPECT_EQ(list.Get_Report_Item_Count(), 0);
  list.Add_Log_Entry(1, 0, plain, true, 3, true, false, 3);
  // The same entry goes in twice and makes two items. The two calls differ just in the fifth
  // argument: 3 gives Accept and Decline, 2 gives Accept alone under a gap 14 high.
  list.Add_Log_Entry(1, 0, asked, false, 3, false, false, 2);
  list.Add_Log_Entry(1, 0, asked, false, 2, false, false, 2);
  // The switch matters while an entry is added. Item 4 gets a row for each ship, and turning the
  // switch off afterwards leaves those rows alone; item 5, the same battle, gets counts by empire
  // and class.
  list.f_combat_details = true;
  list.Add_Log_Entry(1, 0, fought, false, 12, false, true, 2);
  list.f_combat_details = false;
  // Here the id is 0 and the second argument gives the entry's number, 3, so the battle is found
  // by number.
  list.Add_Log_Entry(1, 3, 0, false, 4, false, false, 2);
  EXPECT_EQ(list.f_log_empire, 1);
  const std::string date = "'Date: " + Tenths_To_Text(log.Get_Entry(1)->Game_Date) + "'";
  // Dump writes colours as plain numbers, so these must equal the list's own shades exactly; a
  // neighbouring red such as 255, 0, 0 would not match.
  const std::string red = std::to_string(TDisplay_Object::Make_Color(254, 1, 0));
  const std::string white = std::to_string(TDisplay_Object::Make_Color(255, 255, 253));
  const std::string summary = Dump(list);
  // Item 5 counts ships before and after the battle. Raider ends at 100% damage, so empire 2's
  // Frigate goes from 1 to 0; Lance ends at 40% and empire 1 keeps its 1.
  std::string want =
      "item 1 id 1\n"
      " 1 h18: 2@4 'Survey' m 6@620 " +
      date +
      "\n"
      " 2 h16: 5@4 'A quiet sector.'\n"
      "item 2 id 2\n"
      " 1 h18: 2@4 'Treaty offer' 6@620 " +
      date +
      "\n"
      " 2 h16: 5@4 'Peace is offered.'\n"
      " 3 h30: 7@4 'Accept' v1 7@104 'Decline' v2\n"
      " 4 h10: 4@0\n"
      "item 3 id 2\n"
      " 1 h18: 2@4 'Treaty offer' 6@620 " +
      date +
      "\n"
      " 2 h16: 5@4 'Peace is offered.'\n"
      " 3 h14: 4@0\n"
      " 4 h30: 7@4 'Accept' v1\n"
      " 5 h10: 4@0\n"
      "item 4 id 3\n"
      " 1 h18: 2@4 'Battle' 6@620 " +
      date +
      "\n"
      " 2 h16: 6@438 'Start' 6@474 'End'\n"
      " 3 h16: 6@8 'Participant' 6@64 'Name' 6@264 'Class' 6@438 'damage' 6@474 'damage' "
      "6@514 'State'\n"
      " 4 h22: 8@8 '1' 5@64 'Lance' 5@264 'Frigate' 5@438 '0%' 5@474 '40%' 5@514 'Undamaged' c" +
      white +
      "\n"
      " 5 h22: 8@8 '2' 5@64 'Raider' 5@264 'Frigate' 5@438 '0%' 5@474 '100%' 5@514 'Destroyed' c" +
      red +
      "\n"
      " 6 h14: 4@0\n"
      " 7 h14: 4@0\n"
      " 8 h30: 7@4 'Show details' v3 7@104 'Replay' v4\n"
      " 9 h10: 4@0\n"
      "item 5 id 3\n"
      " 1 h18: 2@4 'Battle' 6@620 " +
      date +
      "\n"
      " 2 h12: 6@54 'Participant' 6@264 'Before' 6@464 'After'\n"
      " 3 h6: 4@0\n"
      " 4 h22: 8@8 '1' 5@54 '" +
      Name(1) +
      "'\n"
      " 5 h12: 6@64 'Frigate' 5@264 '1' 5@304 '(0 kT)' 5@464 '1' 5@504 '(0 kT)'\n"
      " 6 h14: 4@0\n"
      " 7 h22: 8@8 '2' 5@54 '" +
      Name(2) +
      "'\n"
      " 8 h12: 6@64 'Frigate' 5@264 '1' 5@304 '(0 kT)' 5@464 '0' 5@504 '(0 kT)'\n"
      " 9 h14: 4@0\n"
      " 10 h14: 4@0\n"
      " 11 h30: 7@4 'Show details' v3\n"
      " 12 h10: 4@0\n";
  EXPECT_EQ(summary, want);
}

TEST_F(Report_Lists_Game, ProposalsWithVotesAndButtons) {
  TAlliance_Proposal admit;
  admit.Init_Add_Member(1, 3);
  // The list takes this number as the item's id, so it is set before the proposal is added.
  admit.Set_Number(5);
  // Three votes for, with 10 as the fourth argument, leave the proposal open. Further down, one
  // vote against with 1 there is enough to reject it.
  admit.Cast_Vote(1, true, 1, 10, 3);
  admit.Cast_Vote(2, true, 2, 10, 3);
  TDC_Alliance_Proposal_List list(nullptr, nullptr);
  list.Set_Name_And_Bounds("Proposals", 0, 0, 400, 300);
  list.Add_Proposal(1, nullptr, true);
  EXPECT_EQ(list.Get_Report_Item_Count(), 0);
  list.Add_Proposal(1, &admit, true);
  const std::string date = "'" + Tenths_To_Text(admit.Get_Date()) + "'";
  const std::string want =
      "item 1 id 5\n"
      " 1 h18: 2@4 '" +
      admit.Get_Title() +
      "' m\n"
      " 2 h12: 6@8 'Admit: ' 6@105 '" +
      Name(3) +
      "'\n"
      " 3 h12: 6@8 'Proposed by: ' 6@105 '" +
      Name(1) +
      "'\n"
      " 4 h12: 6@8 'Date: ' 6@105 " +
      date +
      "\n"
      " 5 h12: 6@8 'State: ' 6@105 'Open'\n"
      " 6 h12: 4@0\n"
      " 7 h12: 6@8 'Votes for: '\n"
      " 8 h12: 5@12 '" +
      Name(1) +
      "' 5@315 '1 vote'\n"
      " 9 h12: 5@12 '" +
      Name(2) +
      "' 5@315 '2 votes'\n"
      " 10 h12: 6@8 'Votes against: '\n"
      " 11 h12: 5@12 'None'\n"
      " 12 h12: 4@0\n"
      " 13 h30: 7@8 'Vote for' v2 7@108 'Vote against' v3\n";
  EXPECT_EQ(Dump(list), want);
  EXPECT_EQ(list.Get_Item_Id(1), 5);

  // A rules change has no "about" line; without voters the list says so,
  // and a decided proposal gets no buttons even when asked.
  TAlliance_Rules rules;
  TAlliance_Proposal change;
  change.Init_Rules_Change(2, rules);
  change.Set_Number(6);
  // Without this the next item would be numbered 2 in the dump.
  list.Clear_Items();
  list.Add_Proposal(1, &change, true);
  const std::string change_want =
      "item 1 id 6\n"
      " 1 h18: 2@4 '" +
      change.Get_Title() +
      "' m\n"
      " 2 h12: 6@8 'Proposed by: ' 6@105 '" +
      Name(2) +
      "'\n"
      " 3 h12: 6@8 'Date: ' 6@105 " +
      date +
      "\n"
      " 4 h12: 6@8 'State: ' 6@105 'Open'\n"
      " 5 h12: 4@0\n"
      " 6 h12: 5@12 'No votes cast yet.'\n"
      " 7 h12: 4@0\n"
      " 8 h30: 7@8 'Vote for' v2 7@108 'Vote against' v3\n";
  EXPECT_EQ(Dump(list), change_want);
  change.Cast_Vote(2, false, 1, 1, 3);
  // Checked first, because missing buttons say nothing about decided proposals unless this one
  // really was decided.
  ASSERT_EQ(change.Get_State(), Proposal_Rejected);
  list.Clear_Items();
  list.Add_Proposal(1, &change, true);
  const std::string rejected = Dump(list);
  // Kind 7 is the button part, so no 7@ in the dump means no button at any position.
  EXPECT_EQ(rejected.find("7@"), std::string::npos) << rejected;
  // One vote is enough to replace the 'No votes cast yet.' line with both headings, and the side
  // without votes reads 'None'.
  EXPECT_NE(rejected.find(" 7 h12: 5@12 'None'\n 8 h12: 6@8 'Votes against: '\n 9 h12: 5@12 '" +
                          Name(2) + "' 5@315 '1 vote'\n"),
            std::string::npos)
      << rejected;
  EXPECT_EQ(TDC_Alliance_Proposal_List::Vote_Text(1), "1 vote");
}

}  // namespace DC_Report_Lists_Game_Test
