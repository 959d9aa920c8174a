// The communication window without a display, on a small real game: the
// types offered in each political situation, every send check, packages of
// a counter-offer, the proposed text over fixture speech files, and a
// message that travels through the end of the turn and is answered.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "core/Global_Random.h"
#include "empire/Alliance.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_EventLog.h"
#include "empire/Politics_Log.h"
#include "support/Shipped_Game.h"
#include "turn/EndTurn_Politics.h"
#include "ui/toolkit/DC_Log_Entry_List.h"
#include "ui/toolkit/DC_MultiLine_EditText.h"
#include "ui/toolkit/DC_Selection_List.h"
#include "ui/windows/diplomacy/DC_Dlg_Communicate.h"
#include "ui/windows/diplomacy/DC_Dlg_Select_Package.h"
#include "ui/windows/diplomacy/Speech_Composer.h"
#include "ui/windows/management/DC_Dlg_Log.h"

namespace {

using TWindow = TDC_Dlg_Communicate;

// 35 to 58, which every empire and alliance recipient is offered last.
std::vector<int> With_Requests(std::vector<int> types) {
  // The range runs from 35 up to and including 58, so 24 types are appended behind the ones given;
  // the argument is taken by value and handed back, which lets the case tables wrap a literal list
  // in place.
  for (int type = 35; type <= 58; ++type) types.push_back(type);
  return types;
}

// Each test starts from a fresh three-empire game in which empire 1 is the player. The helpers are
// static so that the captureless lambdas in the case tables can call them; they work on the global
// game, so a test that needs a clean state between its cases runs SetUp again itself.
class Communicate_Game : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(New_Shipped_Game(11, 3, 1));
    Current_Empire_Number = 1;
    // Contact is written for one side at a time: empire 1 has met 2 and 3, empire 2 has met 1, and
    // nothing is written here for empire 3.
    Status(1).Set_Contact(Political_Target_Empire, 2);
    Status(1).Set_Contact(Political_Target_Empire, 3);
    Status(2).Set_Contact(Political_Target_Empire, 1);
    Game_Options->Allow_Surrender = Game_Options->Allow_Gifts = true;
  }
  // Some cases switch these off in the global options, so both are turned on again for whatever
  // runs next.
  void TearDown() override { Game_Options->Allow_Surrender = Game_Options->Allow_Gifts = true; }

  static TEmpire& Empire(int n) { return *Empire_List->Get_Empire(n); }
  static TPolitical_Status& Status(int n) { return Empire(n).Get_Political_Status(); }
  // Membership is recorded in two places, the alliance's member list and the empire's own
  // Alliance_Id, and both are set here so that they agree. The members go to the alliance fetched
  // from the list by its id, not to the local object used for founding. No contact is made: a test
  // that writes to the alliance has to set that itself.
  static int Found_Alliance(std::initializer_list<std::uint16_t> members) {
    TAlliance_Obj founding;
    founding.Get_Rules().Set_Name("Amber Compact");
    const int id = Alliance_List->Add_Alliance(founding);
    for (std::uint16_t member : members) {
      Alliance_List->Get_Alliance(id)->Add_Member(member);
      Empire(member).Get_Politics().Alliance_Id = std::uint16_t(id);
    }
    return id;
  }
  // A message of the kind from empire 2 received by empire 1; its entry id.
  static std::int32_t Receive(std::uint8_t kind,
                              const std::function<void(TPolitics_Message_Values&)>& fill = {}) {
    // The header is set before fill runs, so a test can add packages or a treaty to an otherwise
    // complete message. The id returned is the last one in empire 1's log, which is the new entry
    // because nothing else is logged in between.
    TPolitics_Message_Values message;
    message.Set_Header(kind, 1, 2, 1, 1, 2);
    if (fill) fill(message);
    Add_Message_Copy(1, 1, true, message, "Received", "A word from afar.");
    return Empire(1).Get_Event_Log().Get_Last_Id();
  }
  // The target is set first and the reply after it. Zero for replied means a message composed
  // anew, so entry id 0 cannot be asked for here.
  static std::unique_ptr<TWindow> Window_To(int empire, std::int32_t replied = 0) {
    auto window = std::make_unique<TWindow>(nullptr, nullptr);
    window->Set_Target_Empire(empire);
    if (replied) window->Reply_To_Log_Entry(replied);
    return window;
  }
  // Rows count from 1. Rows without a key are passed over, as std::stoi throws on an empty string;
  // the remaining keys are the type numbers in the order shown, so comparing the result checks the
  // order as well as the set.
  static std::vector<int> Offered(TWindow& window) {
    std::vector<int> types;
    TDC_Selection_List& list = window.Messages_List();
    for (std::int32_t n = 1; n <= list.Get_Item_Count(); ++n)
      if (!list.Get_Item_Key(n).empty()) types.push_back(std::stoi(list.Get_Item_Key(n)));
    return types;
  }
};

// Writes a speech file of those lines beside the test and answers its path.
std::string Speech_Fixture(const std::string& name, const std::vector<std::string>& lines) {
  // The process id keeps test programs running side by side from sharing a file, and the name
  // keeps fixtures of one process apart. The file stays on disk until the caller removes it.
  const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     ("ovx_speech_" + std::to_string(::getpid()) + name + ".txt");
  // Binary mode writes the "\r\n" endings exactly as given on any platform.
  std::ofstream file(path, std::ios::binary);
  file << "// Speech fixture\r\n*BEGIN*\r\n\r\n\r\n";
  for (const std::string& line : lines) file << line << "\r\n";
  file << "\r\n*END*\r\n\r\n";
  return path.string();
}

// The expected lists are complete and ordered. Types that answer a received message mostly stand
// in front: a trade puts 16, 17, 18 before the usual 1, 3, 4. A received request instead adds 31
// and 32 further down, between 5 and 33.
TEST_F(Communicate_Game, EachSituationOffersItsExactTypes) {
  struct TCase {
    const char* Name;
    std::function<std::unique_ptr<TWindow>()> Open;
    std::vector<int> Types;
  };
  // The lambda below captures this by reference; it is declared before the table and outlives the
  // loop that runs the cases.
  TTreaty_Elements treaty;
  treaty.Set_Element(1, true, 1);
  const TCase cases[] = {
      {"to an empire", [] { return Window_To(2); },
       With_Requests({1, 3, 4, 6, 15, 19, 22, 5, 33, 34})},
      {"to every empire",
       [] {
         auto window = std::make_unique<TWindow>(nullptr, nullptr);
         window->Set_Target_All();
         return window;
       },
       {1}},
      {"at war",
       [] {
         // Compared with the first case, only type 3 drops out of the list.
         Status(1).Set_Red_State(Political_Target_Empire, 2);
         return Window_To(2);
       },
       With_Requests({1, 4, 6, 15, 19, 22, 5, 33, 34})},
      {"with a treaty in force",
       [&] {
         // With the treaty in place type 6 gives way to 7 and 14.
         Status(1).Set_Treaty(Political_Target_Empire, 2, treaty);
         return Window_To(2);
       },
       With_Requests({1, 3, 4, 7, 14, 15, 19, 22, 5, 33, 34})},
      {"without surrender or gifts",
       [] {
         // Types 4, 19 and 34 go. The later case that switches off gifts alone loses only 19, so 4
         // and 34 hang on Allow_Surrender.
         Game_Options->Allow_Surrender = Game_Options->Allow_Gifts = false;
         return Window_To(2);
       },
       With_Requests({1, 3, 6, 15, 22, 5, 33})},
      {"from an alliance member",
       [] {
         Found_Alliance({1});
         return Window_To(2);
       },
       With_Requests({1, 3, 4, 6, 15, 19, 5, 33, 34})},
      {"to an alliance",
       [] {
         // The contact has to name the alliance itself, since having met its members 2 and 3 is a
         // separate record. Type 22 is absent here, as it is when the sender belongs to an
         // alliance.
         const int id = Found_Alliance({2, 3});
         Status(1).Set_Contact(Political_Target_Alliance, id);
         auto window = std::make_unique<TWindow>(nullptr, nullptr);
         window->Set_Target_Alliance(id);
         return window;
       },
       With_Requests({1, 3, 4, 6, 15, 19, 5, 33, 34})},
      {"answering a trade", [] { return Window_To(2, Receive(15)); },
       With_Requests({16, 17, 18, 1, 3, 4, 6, 15, 19, 22, 5, 33, 34})},
      {"answering a treaty amendment", [] { return Window_To(2, Receive(13)); },
       With_Requests({9, 11, 13, 1, 3, 4, 6, 15, 19, 22, 5, 33, 34})},
      {"answering a gift without gifts",
       [] {
         // The option is switched off before the gift arrives, and the reply then gets no
         // answering types at the front: the list begins with 1 as for a new message.
         Game_Options->Allow_Gifts = false;
         return Window_To(2, Receive(19));
       },
       With_Requests({1, 3, 4, 6, 15, 22, 5, 33, 34})},
      {"answering an alliance proposal from a member",
       [] {
         Found_Alliance({1});
         return Window_To(2, Receive(22));
       },
       With_Requests({1, 3, 4, 6, 15, 19, 5, 33, 34})},
      {"answering a request", [] { return Window_To(2, Receive(40)); },
       With_Requests({1, 3, 4, 6, 15, 19, 22, 5, 31, 32, 33, 34})},
  };
  for (const TCase& c : cases) {
    // The cases change treaties, options and alliances of the global game, so each gets a new one;
    // otherwise the alliance founded in one case would still remove type 22 in the next. Open runs
    // only after this, which is why the table holds functions and not finished windows.
    SetUp();
    auto window = c.Open();
    EXPECT_EQ(Offered(*window), c.Types) << c.Name;
  }
}

// Each row leaves exactly the state that one check objects to and names the text entry returned
// for it. A refusal must change nothing: the message, the chosen type and the window stay, and no
// message is queued. For that reason the cases can share one game without running SetUp between
// them.
TEST_F(Communicate_Game, EverySendCheckRefusesWithItsEntryAndKeepsTheWindow) {
  // The first package holds a definite item, the second only a number of any planets. The
  // difference matters to the checks: a trade that offers the counted one is refused with 39,
  // while one with an empty demand is refused with 38.
  TMessage_Package named, counted;
  named.Add_Item("Stores", Package_Item::Resource, 1, 50);
  counted.Add_Item("Any planets", Package_Item::Planet_Count, Package_Item::Any, 2);
  struct TCase {
    std::int32_t Type;
    std::function<void(TWindow&)> Fill;
    std::int32_t Replied;
    std::int32_t Error;
  };
  // The received trade demands any two planets. Type 16 accepts by giving what was asked, and
  // since that names no particular planets the send is refused with 37.
  const std::int32_t trade_with_count = Receive(15, [&](TPolitics_Message_Values& m) {
    m.Offer = named;
    m.Demand = counted;
  });
  const TCase cases[] = {
      {0, {}, 0, 35},
      {5, {}, 0, 44},
      {6, {}, 0, 36},
      {15, [&](TWindow& w) { w.Message().Offer = named; }, 0, 38},
      {15,
       [&](TWindow& w) {
         w.Message().Offer = counted;
         w.Message().Demand = named;
       },
       0, 39},
      {16, {}, trade_with_count, 37},
      {19, {}, 0, 40},
      {22, {}, 0, 45},
      {33, {}, 0, 41},
      {35, {}, 0, 43},
      {46, {}, 0, 42},
  };
  for (const TCase& c : cases) {
    auto window = Window_To(2, c.Replied);
    window->Message_Type_Selected(c.Type);
    if (c.Fill) c.Fill(*window);
    // The copy is taken after the type is selected and the case has filled its part, because both
    // steps may change the message; the comparison then covers the send alone.
    const TPolitics_Message_Values before = window->Message();
    EXPECT_EQ(window->Send_Message(), c.Error) << c.Type;
    EXPECT_EQ(window->Message(), before) << c.Type;
    EXPECT_EQ(window->Selected_Type(), c.Type) << c.Type;
    EXPECT_FALSE(window->f_kill_object) << c.Type;
    EXPECT_EQ(Empire(1).Get_Pending_Messages().Count(), 0) << c.Type;
  }
}

// Proposals that a treaty in force or the sender's alliance forbids.
TEST_F(Communicate_Game, ForbiddenProposalsNameWhatForbidsThem) {
  // Element_5 is the value given to element 5 of a treaty with empire 3, while the proposal goes
  // to empire 2, so the refusal comes from a commitment to a third empire and not from the
  // recipient's own treaty.
  struct TCase {
    std::int32_t Type;
    std::uint8_t Element_5;  // of a treaty with empire 3; 0 none
    bool In_Alliance;
    std::int32_t Error;
  };
  // The last row is the control: the same type 6 with neither treaty nor alliance sends and
  // returns 0, which shows that 77 and 78 come from the added condition alone.
  const TCase cases[] = {{6, 5, false, 77}, {6, 0, true, 78}, {22, 6, false, 79}, {6, 0, false, 0}};
  for (const TCase& c : cases) {
    SetUp();
    if (c.Element_5 != 0) {
      TTreaty_Elements treaty;
      treaty.Set_Element(5, true, c.Element_5);
      Status(1).Set_Treaty(Political_Target_Empire, 3, treaty);
    }
    if (c.In_Alliance) Found_Alliance({1});
    auto window = Window_To(2);
    window->Message_Type_Selected(c.Type);
    // Both the treaty and the rules are filled whatever the type, so the refusals for an empty
    // type 6 or 22, entries 36 and 45, do not come up in place of the expected one.
    window->Message().Treaty.Set_Element(2, true, 1);
    window->Message().Rules.Set_Rule(6, true, 1);
    EXPECT_EQ(window->Send_Message(), c.Error) << c.Type << " " << int(c.Element_5);
  }
}

// The outside parties: met empires outside any alliance but the sender and
// the recipient, then the met alliances, keyed 1000 and more; a text names an
// alliance by its name alone.
TEST_F(Communicate_Game, OutsidePartiesAreLoneEmpiresAndAlliancesMet) {
  const int alliance = Found_Alliance({3});
  Status(1).Set_Contact(Political_Target_Alliance, alliance);
  // All five variants carry the same text because the window picks one of them itself; the
  // expected result then does not depend on which is picked. The bars between the three fields
  // make an empty one visible.
  const std::string fixture = Speech_Fixture(
      "parties", {Speech_Key(35, false, 1) + " := <[Party Title]|[Party Ruler]|[Party Empire]>",
                  Speech_Key(35, false, 2) + " := <[Party Title]|[Party Ruler]|[Party Empire]>",
                  Speech_Key(35, false, 3) + " := <[Party Title]|[Party Ruler]|[Party Empire]>",
                  Speech_Key(35, false, 4) + " := <[Party Title]|[Party Ruler]|[Party Empire]>",
                  Speech_Key(35, false, 5) + " := <[Party Title]|[Party Ruler]|[Party Empire]>"});
  auto window = Window_To(2);
  window->Load_Speech_File(fixture);
  window->Message_Type_Selected(35);
  EXPECT_EQ(window->Row_Kind(), TWindow::Rows_Parties);
  std::vector<std::string> keys;
  for (std::int32_t n = 1; n <= window->Params_List().Get_Item_Count(); ++n)
    keys.push_back(window->Params_List().Get_Item_Key(n));
  // With alliance id 1, for example, the single key would be "1001".
  EXPECT_EQ(keys, (std::vector<std::string>{std::to_string(1000 + alliance)}))
      << "empire 3 is in the alliance, empire 2 receives the message";
  window->Param_Selected(1);
  // The title comes out empty, and ruler and empire both become the alliance's name.
  EXPECT_EQ(window->Text_Edit().f_text, "<|Amber Compact|Amber Compact>");
  ASSERT_EQ(window->Send_Message(), 0);
  const TPolitics_Message_Values& sent = *Empire(1).Get_Pending_Messages().Get_Message(1);
  // The message keeps a kind and the alliance's own id; the 1000 belongs to the list key and must
  // be taken off again before sending.
  EXPECT_EQ(sent.Mentioned_Kind, 2);
  EXPECT_EQ(sent.Mentioned_Id, alliance);
  std::filesystem::remove(fixture);
}

// An alliance's message becomes a proposal its members vote on, an answer a
// reply proposal; an unknown entry leaves the window composing anew.
TEST_F(Communicate_Game, AnAlliancesMessageBecomesAProposal) {
  const int id = Found_Alliance({1, 3});
  Alliance_List->Get_Alliance(id)->Get_Status().Set_Contact(Political_Target_Empire, 2);
  // Both passes use the same alliance and its proposals stay open, so the second pass finds two
  // where the first found one. The new proposal is the last, at the 1-based position Count().
  for (const bool reply : {false, true}) {
    TPolitics_Message_Values received;
    received.Set_Header(1, 1, 2, 2, id, 2);
    Add_Message_Copy(2, id, true, received, "Received", "Hello, allies.");
    // The id comes from the alliance's own log. The window is therefore told its sender alliance
    // before the entry id, which would mean something else in an empire's log.
    const std::int32_t entry = Alliance_List->Get_Alliance(id)->Get_Event_Log().Get_Last_Id();
    TWindow window(nullptr, nullptr);
    window.Set_Sender_Alliance(id);
    window.Set_Target_Empire(2);
    window.Reply_To_Log_Entry(reply ? entry : 999999);
    EXPECT_EQ(window.Is_Reply(), reply);
    window.Message_Type_Selected(reply ? 2 : 1);
    ASSERT_EQ(window.Send_Message(), 0) << reply;
    TAlliance_Proposal_List& open = Alliance_List->Get_Alliance(id)->Get_Open_Proposals();
    ASSERT_EQ(open.Count(), reply ? 2 : 1);
    EXPECT_EQ(open.Get_Proposal(open.Count())->Get_Kind(),
              reply ? TProposal_Kind::Answer_Message : TProposal_Kind::Send_Message);
    EXPECT_EQ(Empire(1).Get_Pending_Messages().Count(), 0) << "nothing waits for the empire";
  }
}

// The received offer of 700 becomes the demand and the received demand for any one contact becomes
// the offer, as seen from the answering side. Sending fails twice for different reasons: first
// with 39 because the offer is only a count, then with 38 because removing that element has left
// the offer empty.
TEST_F(Communicate_Game, ACounterOfferStartsWithThePackagesSwapped) {
  TMessage_Package given, asked;
  given.Add_Item("Stores", Package_Item::Resource, 2, 700);
  asked.Add_Item("Any contacts", Package_Item::Contact_Count, Package_Item::Any, 1);
  const std::int32_t entry = Receive(15, [&](TPolitics_Message_Values& m) {
    m.Offer = given;
    m.Demand = asked;
  });
  auto window = Window_To(2, entry);
  window->Message_Type_Selected(18);
  EXPECT_EQ(window->Param_Mode(), TWindow::Mode_Two_Packages);
  EXPECT_EQ(window->Message().Offer, asked);
  EXPECT_EQ(window->Message().Demand, given);
  EXPECT_EQ(window->Send_Message(), 39) << "the first package names nothing";

  // The first package edited in its pick-list: the any-N element goes.
  window->Panel_Button_Clicked(TWindow::First_Param_Button);
  ASSERT_NE(window->Package_Dialog(), nullptr);
  EXPECT_EQ(window->Package_Dialog()->Get_Package(), asked);
  window->Package_Dialog()->Action_Button_Clicked(3);
  // The second button is pressed while the first package's pick-list is still open; the open one
  // has to stay, and the presses after this still edit the offer.
  window->Panel_Button_Clicked(TWindow::Second_Param_Button);
  EXPECT_NE(window->Package_Dialog(), nullptr) << "one package pick-list at a time";
  window->Package_Dialog()->Button_Clicked("TDC_Dlg_Select_Package.Button 2");
  // The test takes the pick-list down by its name after pressing its button, and only then reads
  // the offer back from the window's message.
  window->Kill_Child_Control(TWindow::Package_Dialog_Name);
  EXPECT_EQ(window->Package_Dialog(), nullptr);
  EXPECT_EQ(window->Message().Offer.Count(), 0);
  EXPECT_EQ(window->Send_Message(), 38);
  // Refused sends must not use up the reply, so the received entry can still be answered.
  EXPECT_FALSE(Empire(1).Get_Event_Log().Get_Entry_By_Id(entry)->Answered);
}

// A cut-out begins at a start mark and ends at the next end mark after it. An end mark before the
// start, or a start without an end, leaves the text as it is. Only the marked part goes, so the
// blanks on both sides remain: "a {cut} b" becomes "a  b" with two spaces. In the third case the
// replacement holds the marks itself; scanning must go on behind it, or the same place would be
// replaced for ever.
TEST_F(Communicate_Game, CutOutsScanForwardAndAlwaysEnd) {
  struct TCase {
    const char* Text;
    const char* Replacement;
    const char* Result;
  };
  const TCase cases[] = {
      {"keep } this { part", "", "keep } this { part"},
      {"a {cut} b {CUT} c", "", "a  b  c"},
      {"a {x} b", "{y}", "a {y} b"},
      {"{open only", "", "{open only"},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(Cut_Out_Parts(c.Text, "{", "}", c.Replacement), c.Result) << c.Text;
}

TEST_F(Communicate_Game, TheProposedTextFillsNamesAndFollowsTheEditRule) {
  Empire(1).Set_Emperor_Name("Orsa", "Regent");
  std::vector<std::string> lines;
  // Every variant gets a line for each of the three types, whichever one is picked. For type 1 the
  // line starts with its variant number, so the test can read the choice from the text. The
  // placeholders are written in three different letter cases, and all must be filled.
  for (int variant = 1; variant <= Speech_Variant_Count; ++variant) {
    lines.push_back(Speech_Key(1, false, variant) + " := " + std::to_string(variant) +
                    ": [sender title] [SENDER RULER] greets [Recipient Empire].");
    lines.push_back(Speech_Key(46, false, variant) + " := We claim [System]{ at once}.");
    lines.push_back(Speech_Key(3, false, variant) + " := Not } yet { now.");
  }
  const std::string fixture = Speech_Fixture("names", lines);
  auto window = Window_To(2);
  window->Load_Speech_File(fixture);

  // Picking a variant needs a random choice, and one drawn from the game's generator would change
  // the game's later course merely because a player looked at a message. The state is compared
  // around the first selection.
  const std::uint32_t game_state = Get_Random_State();
  window->Message_Type_Selected(1);
  EXPECT_EQ(Get_Random_State(), game_state) << "composing leaves the game's generator";
  const std::string greeting = window->Text_Edit().f_text;
  ASSERT_GE(greeting.size(), 3u);
  // The number is read as a single digit, which suits variants 1 to 5; the rest of the text, from
  // the colon on, is the same for all of them.
  const int variant = greeting[0] - '0';
  EXPECT_TRUE(variant >= 1 && variant <= 5) << greeting;
  EXPECT_EQ(greeting.substr(1), ": Regent Orsa greets " + Empire(2).Get_Empire_Full_Name() + ".");

  window->Message_Type_Selected(3);
  EXPECT_EQ(window->Text_Edit().f_text, "Not } yet { now.") << "end before start stays";

  window->Message_Type_Selected(46);
  // Selecting row 1 needs at least one system in the list, so an empty list stops the test here.
  ASSERT_GT(window->Params_List().Get_Item_Count(), 0);
  window->Param_Selected(1);
  const std::string claim = window->Text_Edit().f_text;
  EXPECT_EQ(claim.find("[System]"), std::string::npos) << claim;
  EXPECT_EQ(claim.find("at once"), std::string::npos) << "the cut-out goes";

  // Once typed, the text stays until the clear button.
  char typed = 'x';
  // The key press has to count as typing in the field, so the field gets the focus first. The
  // changed mark it leaves is what keeps the next type selection from replacing the text.
  window->Text_Edit().Give_Focus();
  window->Text_Edit().Handle_Key_Press(typed);
  const std::string edited = window->Text_Edit().f_text;
  ASSERT_TRUE(window->Text_Edit().f_changed);
  window->Message_Type_Selected(1);
  EXPECT_EQ(window->Text_Edit().f_text, edited);
  // Clearing empties the text and the chosen type and also ends the protection of typed text, as
  // the selection after it composes a greeting again.
  window->Panel_Button_Clicked(TWindow::Clear_Button);
  EXPECT_EQ(window->Text_Edit().f_text, "");
  EXPECT_EQ(window->Selected_Type(), 0);
  window->Message_Type_Selected(1);
  EXPECT_NE(window->Text_Edit().f_text.find("greets"), std::string::npos);
  std::filesystem::remove(fixture);
}

// One trade is followed the whole way: sending queues it with empire 1, the end of the turn
// empties the queue and writes a copy into both logs, and the reply is opened from the recipient's
// copy. Resource 1 is offered and resource 2 demanded, so the two sides can be told apart in the
// answer.
TEST_F(Communicate_Game, AMessageWaitsIsDeliveredAndIsAnsweredWithTheFittingTypes) {
  auto window = Window_To(2);
  window->Message_Type_Selected(15);
  window->Message().Offer.Add_Item("Stores", Package_Item::Resource, 1, 100);
  window->Message().Demand.Add_Item("Stores", Package_Item::Resource, 2, 100);
  window->Text_Edit().Set_Text("Shall we trade?");
  ASSERT_EQ(window->Send_Message(), 0);
  EXPECT_TRUE(window->f_kill_object);
  ASSERT_EQ(Empire(1).Get_Pending_Messages().Count(), 1);
  EXPECT_EQ(Empire(1).Get_Pending_Messages().Get_Message(1)->Kind, 15);
  EXPECT_EQ(Empire(1).Get_Pending_Messages().Get_Text(1), "Shall we trade?");

  // Both last ids are noted before the turn, as the logs may already hold entries; a larger id
  // afterwards shows that something was added.
  const std::int32_t sent_before = Empire(1).Get_Event_Log().Get_Last_Id();
  const std::int32_t received_before = Empire(2).Get_Event_Log().Get_Last_Id();
  End_Turn_Politics(1, Empire(1));
  EXPECT_EQ(Empire(1).Get_Pending_Messages().Count(), 0);
  EXPECT_GT(Empire(1).Get_Event_Log().Get_Last_Id(), sent_before) << "the sender's copy";
  const std::int32_t received = Empire(2).Get_Event_Log().Get_Last_Id();
  ASSERT_GT(received, received_before) << "the recipient's copy";
  const TLog_Entry* entry = Empire(2).Get_Event_Log().Get_Entry_By_Id(received);
  ASSERT_TRUE(entry && entry->Message);
  EXPECT_EQ(entry->Entry_Kind, Received_Message_Entry);

  // The recipient answers from its log.
  Current_Empire_Number = 2;
  // The current empire was switched before this window is made, so it composes as empire 2 and
  // looks the entry up in that empire's log.
  auto reply = std::make_unique<TWindow>(nullptr, nullptr);
  reply->Set_Target_Empire(1);
  reply->Reply_To_Log_Entry(received);
  ASSERT_TRUE(reply->Is_Reply());
  const std::vector<int> offered = Offered(*reply);
  ASSERT_GE(offered.size(), 3u);
  EXPECT_EQ(std::vector<int>(offered.begin(), offered.begin() + 3), (std::vector<int>{16, 17, 18}));
  reply->Message_Type_Selected(16);
  ASSERT_EQ(reply->Send_Message(), 0);
  // The entry counts as answered as soon as the reply is sent, without waiting for the next end of
  // turn.
  EXPECT_TRUE(Empire(2).Get_Event_Log().Get_Entry_By_Id(received)->Answered);
  const TPolitics_Message_Values& answer = *Empire(2).Get_Pending_Messages().Get_Message(1);
  EXPECT_EQ(answer.Kind, 16);
  EXPECT_EQ(answer.Offer.Get_Item_Id(1), 2) << "accepting gives what was asked";
  // The current empire is a global and is put back to the player.
  Current_Empire_Number = 1;
}

}  // namespace

namespace {

// The event log's reply link opens the window on the received message;
// once answered, the link is gone and opens nothing.
TEST_F(Communicate_Game, TheEventLogsReplyLinkAnswersTheMessageOnce) {
  // The proposal carries element 3, which lets the test recognise the treaty when the
  // counter-proposal takes it over.
  const std::int32_t entry =
      Receive(6, [](TPolitics_Message_Values& m) { m.Treaty.Set_Element(3, true, 1); });
  TDC_Dlg_Log log(nullptr, nullptr);
  log.Panel_Button_Clicked(TDC_Dlg_Log::First_View_Button + 1);
  std::int32_t item = 0;
  // Rows without a log entry give null and are passed over. Item stays 0 when the entry is not
  // listed, and the check below then stops the test.
  for (std::int32_t n = 1; n <= log.Item_Count(); ++n)
    if (log.Item_Entry(n) && log.Item_Entry(n)->Entry_Id == entry) item = n;
  ASSERT_GT(item, 0);
  log.Entry_Button_Clicked(item, TDC_Log_Entry_List::Value_Decline);
  TWindow* reply = log.Communicate();
  ASSERT_NE(reply, nullptr);
  EXPECT_TRUE(reply->Is_Reply());
  EXPECT_EQ(Offered(*reply)[0], 8);
  reply->Message_Type_Selected(12);
  EXPECT_EQ(reply->Message().Treaty.Get_Element(3), 1) << "a counter-proposal starts from theirs";
  ASSERT_EQ(reply->Send_Message(), 0);
  // The log keeps the window as a child under this name; it is removed by hand so that the later
  // null result can only mean that no new window was opened.
  log.Kill_Child_Control(TDC_Dlg_Log::Communicate_Name);
  EXPECT_EQ(log.Communicate(), nullptr);
  EXPECT_TRUE(Empire(1).Get_Event_Log().Get_Entry_By_Id(entry)->Answered);
  EXPECT_EQ(Empire(1).Get_Pending_Messages().Get_Message(1)->Kind, 12);
  // The row is looked up afresh, because the list may have been rebuilt after the answer.
  for (std::int32_t n = 1; n <= log.Item_Count(); ++n)
    if (log.Item_Entry(n) && log.Item_Entry(n)->Entry_Id == entry) item = n;
  log.Entry_Button_Clicked(item, TDC_Log_Entry_List::Value_Decline);
  EXPECT_EQ(log.Communicate(), nullptr);
}

}  // namespace
