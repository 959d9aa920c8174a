// The message report over a small shipped game: the log entry and its
// party, the packages listed by element name (equal names in element
// order, an empty package only its header), the parameter modes of the
// party and place messages, and an alliance proposal's party shown without
// the three lines of standing, drawn through a recording painter.
#include <gtest/gtest.h>

#include "Report_Recording_Painter.h"
#include "core/Global.h"
#include "empire/Alliance.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_EventLog.h"
#include "empire/Politics_AllianceProposal.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "support/Shipped_Game.h"
#include "ui/reports/DC_Report_Message.h"
#include "ui/toolkit/DC_Header_Bar.h"
#include "ui/toolkit/DC_Selection_List.h"

namespace {

namespace RR = Report_Recording;

class Report_Message : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(New_Shipped_Game(29, 2, 0));
    Current_Empire_Number = 1;
  }
  // The null arguments leave the panel without graphics; the text it draws is caught by the
  // recording member. At 0, 0 the recorded positions equal those inside the panel.
  std::unique_ptr<TDC_Report_Message> Panel() {
    auto panel = std::make_unique<TDC_Report_Message>(nullptr, nullptr, nullptr);
    panel->Set_Name_And_Position("Dlg Report", 0, 0);
    return panel;
  }
  // A message of the kind from empire 2 to empire 1, in empire 1's log.
  static std::int32_t Log_Message(TPolitics_Message_Values values) {
    // The message comes in by value, so the sender and target set here do not reach the caller's
    // copy. The returned id is what Show_Item looks the entry up by.
    values.Sender_Kind = values.Target_Kind = 1;
    values.Sender_Id = 2;
    values.Target_Id = 1;
    return Empire_List->Get_Empire(1)->Get_Event_Log().Add_Received_Message(
        1, 0, "Title", "Words of the message.", values);
  }
  // (text, key, value) of every row of the parameter list.
  static std::vector<std::string> Rows(const TDC_Selection_List& list) {
    std::vector<std::string> rows;
    // f_values is indexed by the same number from 1 as the rows. A header reads as its text
    // followed by ||0: an empty key and the value 0.
    for (std::int32_t n = 1; n <= list.Get_Item_Count(); ++n)
      rows.push_back(list.Get_Item_Text(n) + "|" + list.Get_Item_Key(n) + "|" +
                     std::to_string(list.f_values[std::size_t(n)]));
    return rows;
  }
  // As a member it is in place before SetUp and lasts for the whole test. The tests empty its
  // lines before each drawing they check, so earlier output does not count.
  RR::Scope recording;
};

TEST_F(Report_Message, PackagesAreListedByElementNameWithEqualNamesInElementOrder) {
  TPolitics_Message_Values values;
  values.Kind = 15;
  values.Offer.Add_Item("Vessel A", Package_Item::Ship, 7, 0);
  values.Offer.Add_Item("Sera", Package_Item::System, 3, 0);
  values.Offer.Add_Item("Vessel B", Package_Item::Ship, 9, 0);
  const std::int32_t id = Log_Message(values);
  auto panel = Panel();
  panel->Show_Item(1, 0, id, false, false);
  ASSERT_NE(panel->Entry(), nullptr);
  EXPECT_EQ(panel->Mode(), TDC_Report_Message::Packages);
  EXPECT_EQ(panel->Party_Id(), 2);
  EXPECT_TRUE(panel->Parameters().f_no_selection_box);
  EXPECT_EQ(panel->Header().Get_Column_Icon(1), 112);
  const std::string ship = values.Offer.Get_Element_Text(1),
                    system = values.Offer.Get_Element_Text(2);
  // The element names come from the game, so the test works out which sorts first. Equal names
  // would form one group in the order 1, 2, 3 and the rows built below would not fit.
  ASSERT_NE(ship, system);
  std::vector<std::string> elements;
  for (const std::string& name : std::vector<std::string>{ship, system}) {
    const bool ship_row = name == ship;
    if (ship_row) {
      elements.push_back("1|1|");
      elements.push_back("1|3|");
    } else {
      elements.push_back("1|2|");
    }
  }
  // The rows were built ship first. If the system's name sorts first, moving the first two behind
  // the third turns elements 1, 3, 2 into 2, 1, 3.
  if (system < ship) std::rotate(elements.begin(), elements.begin() + 2, elements.end());
  std::vector<std::string> expected{Main_Strings_Text(Sec::DC_Dlg_Communicate, 47) + "||0"};
  // The value is the row's running number, not the element's: with the ship first the rows are
  // 1|1|1, 1|3|2 and 1|2|3.
  for (std::size_t n = 0; n < elements.size(); ++n)
    expected.push_back(elements[n] + std::to_string(n + 1));
  expected.push_back(Main_Strings_Text(Sec::DC_Dlg_Communicate, 48) + "||0");
  EXPECT_EQ(Rows(panel->Parameters()), expected) << "the empty second package only its header";
  EXPECT_EQ(Message_Package_Order(values.Offer),
            (system < ship ? std::vector<int>{2, 1, 3} : std::vector<int>{1, 3, 2}));

  recording.lines.clear();
  // The row's text is the package and its key the element, so 1 and 3 draw Vessel B. The name
  // lands 26 right of and 4 below the given point.
  panel->Draw_Parameter_Row(30, 100, "1", "3");
  EXPECT_EQ(recording.lines, (std::vector<std::string>{"32 0 font 56 104 Vessel B"}));
  recording.lines.clear();
  panel->Draw_Control();
  const TEmpire& sender = *Empire_List->Get_Empire(2);
  ASSERT_FALSE(recording.lines.empty());
  EXPECT_EQ(recording.lines[0], "21 0 font 152 21 " + sender.Get_Empire_Full_Name());
  EXPECT_EQ(recording.lines.size(), 4u) << "the name and three lines of standing";
}

TEST_F(Report_Message, PartyAndPlaceMessagesShowTheirRowsAndOtherTypesTheDefaultColumn) {
  struct Case {
    std::uint8_t kind, mentioned_kind;
    TDC_Report_Message::TMode mode;
    int icon;
  };
  for (const Case& c :
       {Case{35, 1, TDC_Report_Message::Empires, 53}, Case{46, 0, TDC_Report_Message::Systems, 90},
        Case{1, 0, TDC_Report_Message::No_Mode, 91}}) {
    // Cast to int because an 8-bit value would be traced as a character.
    SCOPED_TRACE(int(c.kind));
    TPolitics_Message_Values values;
    values.Kind = c.kind;
    values.Mentioned_Kind = c.mentioned_kind;
    // Both ids are filled in for each case, so the mode has to follow from the message's kinds and
    // not from which ids are present.
    values.Mentioned_Id = 2;
    values.System_Id = 1;
    auto panel = Panel();
    // With the fourth argument true the panel shows the target, empire 1, where the packages test
    // got the sender, empire 2.
    panel->Show_Item(1, 0, Log_Message(values), true, false);
    EXPECT_EQ(panel->Party_Id(), 1) << "the other party";
    EXPECT_EQ(panel->Mode(), c.mode);
    EXPECT_EQ(panel->Header().Get_Column_Icon(1), c.icon);
    EXPECT_EQ(panel->Parameters().Get_Item_Count(), c.mode == TDC_Report_Message::No_Mode ? 0 : 1);
  }
  auto nothing = Panel();
  nothing->Show_Item(1, 0, 999999, false, false);
  EXPECT_EQ(nothing->Entry(), nullptr);
  EXPECT_EQ(nothing->Header().Get_Column_Icon(1), 91);
}

TEST_F(Report_Message, AnAllianceProposalShowsTheAllianceWithoutItsStanding) {
  TAlliance_Obj founding;
  founding.Get_Rules().Set_Name("Amber Compact");
  const int alliance_id = Alliance_List->Add_Alliance(founding);
  TAlliance_Obj& alliance = *Alliance_List->Get_Alliance(alliance_id);
  alliance.Add_Member(1);
  alliance.Add_Member(2);
  TLog_Entry entry;
  entry.Text = "Shall we ask them in?";
  TPolitics_Message_Values values;
  values.Kind = 1;
  values.Sender_Kind = 2;
  values.Sender_Id = alliance_id;
  entry.Message = values;
  TAlliance_Proposal proposal;
  proposal.Init_Send_Message(1, entry);
  const std::int32_t number = alliance.Get_Open_Proposals().Add_Proposal_Copy(proposal);
  auto panel = Panel();
  // The last argument true makes the third the number of an open proposal; further down, false
  // makes it the id of a log entry.
  panel->Show_Item(0, alliance_id, number, false, true);
  ASSERT_NE(panel->Entry(), nullptr);
  EXPECT_EQ(panel->Party_Kind(), 2);
  recording.lines.clear();
  panel->Draw_Control();
  EXPECT_EQ(recording.lines, (std::vector<std::string>{"21 0 font 152 21 Amber Compact"}));
  // The same values shown from the alliance's log give four lines instead of one, so the missing
  // standing comes from the message being a proposal.
  auto logged = Panel();
  const std::int32_t logged_id =
      alliance.Get_Event_Log().Add_Received_Message(0, 0, "Title", "Text", values);
  logged->Show_Item(0, alliance_id, logged_id, false, false);
  recording.lines.clear();
  logged->Draw_Control();
  EXPECT_EQ(recording.lines.size(), 4u) << "a logged message shows the standing";
}

}  // namespace
