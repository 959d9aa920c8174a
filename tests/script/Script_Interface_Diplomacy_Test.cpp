// The diplomacy interface functions on a new game: political status toward
// empires and an alliance, ministers' notes, alliance proposals and votes,
// composing and sending a message, reading event-log entries and their
// messages, and the zero results of unknown ids.

#include <initializer_list>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "Script_Program.h"
#include "combat_model/Combat_MessageValues.h"
#include "empire/Alliance.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Politics.h"
#include "empire/Politics_Parties.h"
#include "script/Script_InterfaceFunctions_Implementation.h"
#include "script/Script_Interface_Test_Cases.h"
#include "turn/GameOptions.h"

namespace {

using namespace Interface_Test;

// The value 2508 returns for a message it has started, and the id the composing functions then
// expect. The entry readers accept it too, in the place of a log entry's id.
constexpr std::int32_t Pending = -1;

// A cell holding a list of these values, as a script's list variable.
TScript_Constant List_Of(std::initializer_list<std::int32_t> values) {
  TLongintList list;
  for (const std::int32_t value : values) list.Add(value);
  TScript_Constant cell;
  cell.Set_Long_List(&list, "");
  return cell;
}

// List positions run from 1 to Count, not from 0. A cell without a list gives an empty vector, so
// an empty result does not tell a missing list from one without items.
std::vector<std::int32_t> Items(const TScript_Constant& cell) {
  const TLongintList* list = cell.Get_Long_List();
  std::vector<std::int32_t> items;
  for (int n = 1; list && n <= list->Count(); ++n) items.push_back(list->Get_Item(n));
  return items;
}

// Empire 1 has met empire 2, holds a treaty with empire 3 and with the
// alliance of empires 2 and 3; empire 2 is at war with empire 1.
class Script_Interface_Diplomacy : public TScript_Interface_Game {
 protected:
  // The order matters: the base class sets up the game first, the alliance must be added before
  // its id can be used, and the treaty must be filled in before it is handed to a status. Each
  // empire keeps its own status toward the others, so each side's view is set separately.
  void SetUp() override {
    TScript_Interface_Game::SetUp();
    TAlliance_Obj founding;
    founding.Get_Rules().Set_Name("Circle of Embers");
    Alliance = Alliance_List->Add_Alliance(founding);
    // Membership is recorded in two places, the alliance's member list and the empire's own
    // Alliance_Id. Both are set here so that queries starting from either side agree.
    for (std::uint16_t member : {2, 3}) {
      Alliance_List->Get_Alliance(Alliance)->Add_Member(member);
      Empire(member).Get_Politics().Alliance_Id = static_cast<std::uint16_t>(Alliance);
    }
    // Done after both members have joined, because the voting test compares the votes for a
    // proposal with a member's weight.
    Union().Refresh_Vote_Weights();
    Treaty.Set_Name("Pact of Tides");
    // Two pairs of party kind and id: empire 1 and empire 3, where kind 1 is an empire and kind 2
    // an alliance. Function 2714 later gives the same four values back.
    Treaty.Set_Parties(1, 1, 1, 3);
    // Element number, held or not, and level. With element 1 at 6 and element 3 at 1, function
    // 2569 must list {1, 3} and {6, 1}.
    Treaty.Set_Element(1, true, 6);
    Treaty.Set_Element(3, true, 1);
    TPolitical_Status& status = Status(1);
    status.Make_Contact(Political_Target_Empire, 2, true);
    status.Set_Treaty(Political_Target_Empire, 3, Treaty);
    status.Set_Treaty(Political_Target_Alliance, Alliance, Treaty);
    // Two advances after the treaties are set make both treaty states two turns old, the 2 that
    // 2512 and 2562 expect. Another advance here would change those results.
    status.Advance_Turns();
    status.Advance_Turns();
    // Set on empire 2's side alone, so 2504 answers true for empires 2 and 1 but false for 1 and
    // 2.
    Status(2).Set_Red_State(Political_Target_Empire, 1);
    Status(3).Set_Treaty(Political_Target_Empire, 1, Treaty);
    // The current empire is a global that outlives the fixture, so its value is kept here and put
    // back in TearDown.
    m_saved_current = Current_Empire_Number;
    Current_Empire_Number = 1;
  }
  void TearDown() override {
    // Restored before the base class takes its game down.
    Current_Empire_Number = m_saved_current;
    TScript_Interface_Game::TearDown();
  }
  // The list's pointer is dereferenced unchecked, so tests may pass just the numbers of empires
  // that exist. Unknown numbers go through Call instead.
  static TEmpire& Empire(int number) { return *Empire_List->Get_Empire(number); }
  static TPolitical_Status& Status(int number) { return Empire(number).Get_Political_Status(); }
  TAlliance_Obj& Union() const { return *Alliance_List->Get_Alliance(Alliance); }
  // The received messages in the empire's log.
  static std::vector<const TLog_Entry*> Received(int number) {
    // The pointers lead to the log's own entries. One must not be used after its entry has been
    // removed from the log.
    std::vector<const TLog_Entry*> found;
    const TEmpire_Log_Entry_List& log = Empire(number).Get_Event_Log();
    for (int n = 1; n <= log.Count(); ++n)
      if (log.Get_Entry(n)->Entry_Kind == Received_Message_Entry) found.push_back(log.Get_Entry(n));
    return found;
  }

  int Alliance = 0;
  TTreaty_Elements Treaty;

 private:
  std::int16_t m_saved_current = 0;
};

TEST_F(Script_Interface_Diplomacy, StatusQueriesAnswerTheModelAndZeroForUnknownParties) {
  Empire(1).Get_Ministers().Leading_Empire = 3;
  // Members 2 and 3 hold 15 and 4 toward empire 1. The alliance query 2559 must give 15, so it
  // neither adds them up to 19 nor averages them.
  Empire(2).Get_Ministers().Set_Party_Value(1, 1, 15);
  Empire(3).Get_Ministers().Set_Party_Value(1, 1, 4);
  const std::int32_t a = Alliance;
  // Each row is a function number, its arguments and the expected result. Some rows fail for
  // reasons other than an unknown id: Real(3) in 2510 gives 0 although empire 3 has a treaty,
  // because the argument is not a long, and 2557 with 3 as its third value is refused, where 1 in
  // that place is accepted by the proposal test.
  const TCall_Case cases[] = {
      {2500, {Long(1)}, Long(3)},
      {2501, {Long(1), Long(2)}, Boolean(true)},
      {2502, {Long(1), Long(2)}, Boolean(true)},
      {2502, {Long(1), Long(3)}, Boolean(false)},
      {2503, {Long(1), Long(3)}, Boolean(true)},
      {2504, {Long(2), Long(1)}, Boolean(true)},
      {2504, {Long(1), Long(2)}, Boolean(false)},
      {2510, {Long(1), Long(3)}, Long(State_Treaty)},
      {2511, {Long(1), Long(2)}, Long(State_Contact)},
      {2512, {Long(1), Long(3)}, Long(2)},
      {2513, {Long(2), Long(3)}, Boolean(false)},
      {2514, {Long(1), Long(3)}, Boolean(true)},
      {2514, {Long(1), Long(2)}, Boolean(false)},
      {2523, {Long(1), Long(3)}, Text("Pact of Tides")},
      {2523, {Long(2), Long(1)}, Text(Status(2).Get_Status_Name(1, 1))},
      {2524, {Long(1), Long(3)}, Real(Status(1).Get_Trade_Percent(1, 3))},
      {2550, {Long(2)}, Long(a)},
      {2550, {Long(1)}, Long(0)},
      {2551, {Long(a)}, Long(0)},
      {2558, {Long(a)}, Text("Circle of Embers")},
      {2559, {Long(a), Long(1)}, Long(15)},
      {2560, {Long(2), Long(a)}, Boolean(true)},
      {2561, {Long(1), Long(a)}, Long(State_Treaty)},
      {2562, {Long(1), Long(a)}, Long(2)},
      {2566, {Long(1), Long(a)}, Text("Pact of Tides")},
      {2567, {Long(1), Long(a)}, Boolean(false)},
      {2568, {Long(1), Long(a)}, Boolean(true)},
      // Unknown empires, empires past the count or the 16-bit range, unknown alliances.
      {2500, {Long(9)}, Long(0)},
      {2501, {Long(9), Long(2)}, Boolean(false)},
      {2501, {Long(1), Long(70000)}, Boolean(false)},
      {2502, {Long(0), Long(2)}, Boolean(false)},
      {2503, {Long(-1), Long(3)}, Boolean(false)},
      {2504, {Long(9), Long(1)}, Boolean(false)},
      {2510, {Long(1), Long(4)}, Long(0)},
      {2510, {Long(1), Real(3)}, Long(0)},
      {2511, {Long(1), Long(9)}, Long(0)},
      {2512, {Long(9), Long(3)}, Long(0)},
      {2513, {Long(2), Long(9)}, Boolean(false)},
      {2514, {Long(9), Long(3)}, Boolean(false)},
      {2523, {Long(1), Long(4)}, Text("")},
      {2524, {Long(1), Long(9)}, Real(0)},
      {2525, {Long(1), Long(9)}, Boolean(false)},
      {2550, {Long(9)}, Long(0)},
      {2551, {Long(99)}, Long(0)},
      {2552, {Long(a), Long(1)}, Long(0)},
      {2553, {Long(99), Long(1)}, Long(0)},
      {2554, {Long(a), Long(0)}, Long(0)},
      {2555, {Long(a), Long(2)}, Long(0)},
      {2556, {Long(a), Long(1), Long(2), Long(1)}, Boolean(false)},
      {2557, {Long(99), Long(2), Long(1), Long(1)}, Boolean(false)},
      {2557, {Long(a), Long(2), Long(3), Long(1)}, Boolean(false)},
      {2558, {Long(0)}, Text("")},
      {2559, {Long(99), Long(1)}, Long(0)},
      {2560, {Long(9), Long(a)}, Boolean(false)},
      {2561, {Long(9), Long(a)}, Long(0)},
      {2562, {Long(1), Long(-5)}, Long(0)},
      {2566, {Long(9), Long(a)}, Text("")},
      {2567, {Long(9), Long(a)}, Boolean(false)},
      {2568, {Long(1), Long(70000)}, Boolean(false)},
  };
  Expect_Results(cases);
  // The table holds several refused 2557 calls. None of them may leave a proposal behind.
  EXPECT_EQ(Union().Get_Open_Proposals().Count(), 0);

  // This switch turns 2513 for empires 2 and 3 from the table's false to true. It is set after the
  // table has run, since the rows there depend on it being off.
  Game_Options->Set_Rule_Switch(2, true);
  EXPECT_TRUE(Call(2513, {Long(2), Long(3)}).Get_Boolean());
  // This call changes the model, restarting the count of turns toward empire 3, so it has to
  // follow the rows that expect a two-turn-old treaty.
  EXPECT_TRUE(Call(2525, {Long(1), Long(3)}).Get_Boolean());
  EXPECT_EQ(Status(1).Get_Turns_In_State(Political_Target_Empire, 3), 0);
  // The count toward the alliance stays at 2, which shows that the change toward empire 3 did not
  // spill over to the alliance that empire 3 belongs to.
  EXPECT_EQ(Status(1).Get_Turns_In_State(Political_Target_Alliance, Alliance), 2);
}

TEST_F(Script_Interface_Diplomacy, EveryNumberWithoutArgumentsGivesItsZeroResult) {
  // These sets sort the numbers by the kind of their zero result. A number in none of them, other
  // than 2524, must give a Boolean, so a new function that returns a long or a text has to be
  // added here.
  const std::set<int> longs{2500, 2508, 2510, 2511, 2512, 2550, 2551, 2552, 2553, 2554, 2555,
                            2559, 2561, 2562, 2601, 2602, 2603, 2604, 2605, 2606, 2607, 2610,
                            2706, 2707, 2708, 2709, 2710, 2711, 2712, 2724, 2725, 2726};
  const std::set<int> texts{2509, 2523, 2526, 2558, 2566, 2721, 2722};
  // These answer true even when they had nothing to work on, so their result cannot be taken as a
  // sign of success.
  const std::set<int> always_true{2505, 2506, 2507, 2600, 2608, 2704};
  // The loop also calls the sending function 2515, so the count is taken first to show that
  // nothing was delivered.
  const std::size_t received = Received(2).size();
  int known_count = 0;
  // Both ends of each range are included: 28, 20, 11 and 28 numbers, 87 in all.
  for (const auto& [first, last] :
       std::vector<std::pair<int, int>>{{2500, 2527}, {2550, 2569}, {2600, 2610}, {2700, 2727}})
    for (int number = first; number <= last; ++number) {
      bool known = false;
      const TScript_Constant result = Call(std::uint16_t(number), {}, &known);
      known_count += known;
      const TScript_Constant zero = longs.count(number)   ? Long(0)
                                    : texts.count(number) ? Text("")
                                    : number == 2524      ? Real(0)
                                                          : Boolean(always_true.count(number) != 0);
      // The type is compared as well as the text, since equal text alone would not prove that the
      // cell is of the right kind.
      EXPECT_EQ(result.Get_Type(), zero.Get_Type()) << number;
      EXPECT_EQ(result.Get_Text(0), zero.Get_Text(0)) << number;
    }
  // Every number in the ranges must be reported as known. A function added inside or at the end of
  // a range changes the ranges or this total.
  EXPECT_EQ(known_count, 87);
  EXPECT_EQ(Received(2).size(), received);
  EXPECT_EQ(Union().Get_Open_Proposals().Count(), 0);
}

TEST_F(Script_Interface_Diplomacy, HeldTreatyElementsAreListedAndTheResultIsFalse) {
  // Kept in a named vector because the call writes its lists into the argument cells, where they
  // are read afterwards.
  std::vector<TScript_Constant> arguments{Long(1), Long(3), Long_List(), Long_List()};
  EXPECT_FALSE(Call(2569, arguments).Get_Boolean());
  EXPECT_EQ(Items(arguments[2]), (std::vector<std::int32_t>{1, 3}));
  EXPECT_EQ(Items(arguments[3]), (std::vector<std::int32_t>{6, 1}));
  // Without a treaty toward the other the lists are emptied.
  arguments[1].Set_Long(2);
  // The same cells go in again, still holding the lists of the first call, so finding them empty
  // proves that the call cleared them.
  EXPECT_FALSE(Call(2569, arguments).Get_Boolean());
  EXPECT_TRUE(Items(arguments[2]).empty());
  EXPECT_TRUE(Items(arguments[3]).empty());
}

TEST_F(Script_Interface_Diplomacy, NotesReachTheMinistersOnlyForKnownEmpires) {
  // Held by reference, so the checks below see what the calls have written. The first number in
  // its readers is the party kind, 1 for an empire and 2 for an alliance, and the second is the
  // party's id.
  const TMinisters& ministers = Empire(1).Get_Ministers();
  EXPECT_TRUE(Call(2520, {Long(1), Long(2), Text("Unreliable")}).Get_Boolean());
  EXPECT_TRUE(Call(2521, {Long(1), Long(2), Long(-20)}).Get_Boolean());
  EXPECT_TRUE(Call(2564, {Long(1), Long(Alliance), Text("Watch closely")}).Get_Boolean());
  EXPECT_TRUE(Call(2565, {Long(1), Long(Alliance), Long(35)}).Get_Boolean());
  EXPECT_EQ(ministers.Get_Party_Text(1, 2), "Unreliable");
  EXPECT_EQ(ministers.Get_Party_Value(1, 2), -20);
  EXPECT_EQ(ministers.Get_Party_Text(2, Alliance), "Watch closely");
  EXPECT_EQ(ministers.Get_Party_Value(2, Alliance), 35);

  // Either side can be the unknown one: here it is the empire the note is about, in the next calls
  // the empire that would hold it.
  EXPECT_FALSE(Call(2520, {Long(1), Long(9), Text("Gone")}).Get_Boolean());
  EXPECT_FALSE(Call(2521, {Long(9), Long(2), Long(7)}).Get_Boolean());
  EXPECT_FALSE(Call(2564, {Long(9), Long(Alliance), Text("Gone")}).Get_Boolean());
  EXPECT_FALSE(Call(2565, {Long(0), Long(Alliance), Long(7)}).Get_Boolean());
  // The values written earlier must still stand after the refused calls.
  EXPECT_EQ(ministers.Get_Party_Value(1, 2), -20);
  EXPECT_EQ(ministers.Get_Party_Text(2, Alliance), "Watch closely");
}

TEST_F(Script_Interface_Diplomacy, ProposalsAreMadeReadAndVotedOnByMembers) {
  // Set before the proposals are made, because 2553 must give this date for the first of them.
  Current_Game_Date = 120;
  // The arguments are the alliance, the proposing empire, the proposal's kind and its subject.
  // Proposals are then addressed by their position, starting from 1.
  EXPECT_TRUE(Call(2557, {Long(Alliance), Long(2), Long(1), Long(1)}).Get_Boolean());
  EXPECT_TRUE(Call(2557, {Long(Alliance), Long(3), Long(2), Long(2)}).Get_Boolean());
  EXPECT_EQ(Call(2551, {Long(Alliance)}).Get_Long(), 2);
  const TCall_Case cases[] = {
      {2552, {Long(Alliance), Long(1)}, Long(Proposal_Open)},
      {2553, {Long(Alliance), Long(1)}, Long(120)},
      {2554, {Long(Alliance), Long(1)}, Long(1)},
      {2554, {Long(Alliance), Long(2)}, Long(2)},
      {2555, {Long(Alliance), Long(2)}, Long(3)},
  };
  Expect_Results(cases);
  // The reference is taken once and read again after the votes, so it shows the changes they make,
  // including the final state.
  const TAlliance_Proposal& proposal = *Union().Get_Open_Proposals().Get_Proposal(1);
  EXPECT_EQ(proposal.Get_Subject(), 1);

  // An outsider's vote is not counted; the members decide.
  EXPECT_TRUE(Call(2556, {Long(Alliance), Long(1), Long(1), Long(1)}).Get_Boolean());
  EXPECT_EQ(proposal.Get_Voter_Count(), 0);
  EXPECT_TRUE(Call(2556, {Long(Alliance), Long(1), Long(2), Long(1)}).Get_Boolean());
  EXPECT_TRUE(Call(2556, {Long(Alliance), Long(1), Long(3), Long(0)}).Get_Boolean());
  EXPECT_EQ(proposal.Get_Voter_Count(), 2);
  // Empire 3 voted 0, so the votes for the proposal are empire 2's weight alone. With both members
  // heard, one for and one against, the proposal ends as rejected.
  EXPECT_EQ(proposal.Get_Votes_For(), Union().Get_Member_Vote_Weight(2));
  EXPECT_EQ(proposal.Get_State(), Proposal_Rejected);
}

TEST_F(Script_Interface_Diplomacy, APendingMessageIsComposedReadAndSent) {
  // Nothing is pending before a message is started, nor for an unknown empire.
  EXPECT_FALSE(Call(2516, {Long(Pending), Text("Greetings")}).Get_Boolean());
  EXPECT_EQ(Call(2508, {Long(9)}).Get_Long(), 0);
  // Still false after the call above, so asking for a message for unknown empire 9 must not have
  // started one.
  EXPECT_FALSE(Call(2519, {Long(Pending), Long(6)}).Get_Boolean());
  EXPECT_EQ(Call(2508, {Long(1)}).Get_Long(), Pending);
  EXPECT_TRUE(Call(2516, {Long(Pending), Text("Let us share the stars.")}).Get_Boolean());
  EXPECT_FALSE(Call(2516, {Long(5), Text("Wrong id")}).Get_Boolean());

  // The rows build on one another. The two 2700 rows for package 1 name the same item, kind 3 and
  // id 1, with 100 and 50, and must merge into a single item of 150. In the first 2719 row the
  // second list is shorter than the first, so element 7 has no level of its own.
  const TCall_Case setters[] = {
      {2517, {Long(Pending), Long(2)}, Boolean(true)},
      {2519, {Long(Pending), Long(6)}, Boolean(true)},
      {2518, {Long(Pending), Long(2)}, Boolean(true)},
      {2716, {Long(Pending), Long(3)}, Boolean(true)},
      {2718, {Long(Pending), Long(44)}, Boolean(true)},
      {2717, {Long(Pending), Long(55)}, Boolean(true)},
      {2720, {Long(Pending), Text("Accord of Lanterns")}, Boolean(true)},
      {2719, {Long(Pending), List_Of({1, 7}), List_Of({6})}, Boolean(true)},
      {2723, {Long(Pending), List_Of({4}), List_Of({2})}, Boolean(true)},
      {2700, {Long(Pending), Long(1), Long(3), Long(1), Long(100)}, Boolean(true)},
      {2700, {Long(Pending), Long(1), Long(3), Long(1), Long(50)}, Boolean(true)},
      {2700, {Long(Pending), Long(2), Long(3), Long(2), Long(9)}, Boolean(true)},
      {2700, {Long(Pending), Long(3), Long(3), Long(2), Long(9)}, Boolean(true)},
      {2522, {Long(Pending)}, Boolean(true)},
      {2522, {Long(Pending)}, Boolean(true)},
      // Another id changes nothing.
      {2517, {Long(0), Long(3)}, Boolean(false)},
      {2563, {Long(7), Long(1)}, Boolean(false)},
      {2700, {Long(2), Long(1), Long(3), Long(1), Long(100)}, Boolean(false)},
      {2719, {Long(0), Long_List(), Long_List()}, Boolean(false)},
      {2720, {Long(1), Text("Other")}, Boolean(false)},
      {2522, {Long(0)}, Boolean(false)},
      {2727, {Long(0), Long(1)}, Boolean(false)},
  };
  Expect_Results(setters);

  // The log readers read the pending message under the pending id.
  const TCall_Case readers[] = {
      {2706, {Long(1), Long(Pending)}, Long(6)},
      {2707, {Long(1), Long(Pending)}, Long(1)},
      {2708, {Long(1), Long(Pending)}, Long(2)},
      {2709, {Long(1), Long(Pending)}, Long(2)},
      {2710, {Long(1), Long(Pending)}, Long(3)},
      {2711, {Long(1), Long(Pending)}, Long(44)},
      {2712, {Long(1), Long(Pending)}, Long(55)},
      {2721, {Long(1), Long(Pending)}, Text("Accord of Lanterns")},
      {2724, {Long(1), Long(Pending)}, Long(0)},
      {2725, {Long(1), Long(Pending)}, Long(0)},
      {2702, {Long(1), Long(Pending), Long(1)}, Boolean(false)},
  };
  Expect_Results(readers);
  std::vector<TScript_Constant> listed{Long(1), Long(Pending), Long_List(), Long_List()};
  EXPECT_TRUE(Call(2713, listed).Get_Boolean());
  EXPECT_EQ(Items(listed[2]), (std::vector<std::int32_t>{1, 7}));
  // Element 7 was given without a level, and reads back with 0.
  EXPECT_EQ(Items(listed[3]), (std::vector<std::int32_t>{6, 0}));
  // The cells still hold the treaty's elements. This reader replaces them, as the single-item
  // lists below show, while 2703 adds to what its cells hold.
  EXPECT_TRUE(Call(2705, listed).Get_Boolean());
  EXPECT_EQ(Items(listed[2]), (std::vector<std::int32_t>{4}));
  EXPECT_EQ(Items(listed[3]), (std::vector<std::int32_t>{2}));
  // The items of a package are appended on every call.
  std::vector<TScript_Constant> items{Long(1),     Long(Pending), Long(1),
                                      Long_List(), Long_List(),   Long_List()};
  EXPECT_TRUE(Call(2703, items).Get_Boolean());
  EXPECT_TRUE(Call(2703, items).Get_Boolean());
  // One merged item read twice gives two equal entries. Without the merge, each call would have
  // added two items, one of 100 and one of 50.
  EXPECT_EQ(Items(items[3]), (std::vector<std::int32_t>{3, 3}));
  EXPECT_EQ(Items(items[4]), (std::vector<std::int32_t>{1, 1}));
  EXPECT_EQ(Items(items[5]), (std::vector<std::int32_t>{150, 150}));
  items[2].Set_Long(3);
  // Package 3 cannot be read, although 2700 answered true when an item was put into it.
  EXPECT_FALSE(Call(2703, items).Get_Boolean());

  // Sent, the other empire receives it with its text and treaty.
  const std::size_t before = Received(2).size();
  EXPECT_TRUE(Call(2515, {Long(Pending)}).Get_Boolean());
  // An assertion that ends the test, because back() on an empty vector is undefined.
  ASSERT_EQ(Received(2).size(), before + 1);
  const TLog_Entry& received = *Received(2).back();
  EXPECT_EQ(received.Message->Treaty.Name, "Accord of Lanterns");
  EXPECT_EQ(received.Message->Offer.Get_Item_Amount(1), 150);
  // Searched for rather than compared, so the received text may hold more than the words that were
  // passed in.
  EXPECT_NE(received.Text.find("Let us share the stars."), std::string::npos);
  EXPECT_EQ(Call(2526, {Long(2), Long(1)}).Get_String(), received.Text);
  std::vector<TScript_Constant> unread{Long(2), Long_List()};
  EXPECT_TRUE(Call(2608, unread).Get_Boolean());
  // The new entry must be the last in the unread list. Earlier unread entries may come before it.
  EXPECT_EQ(Items(unread[1]).back(), received.Entry_Id);
  EXPECT_EQ(Call(2706, {Long(2), Long(received.Entry_Id)}).Get_Long(), 6);
  // The answer is false, yet the message is removed, as the counts below show. The reference to
  // the received entry must not be used from here on.
  EXPECT_FALSE(Call(2527, {Long(2), Long(1)}).Get_Boolean());
  EXPECT_EQ(Received(2).size(), before);
  EXPECT_EQ(Call(2526, {Long(2), Long(1)}).Get_String(), "");

  // The run's end forgets the pending message.
  Script_Interface_Clean_Up();
  EXPECT_FALSE(Call(2515, {Long(Pending)}).Get_Boolean());
  EXPECT_EQ(Call(2706, {Long(1), Long(Pending)}).Get_Long(), 0);
  EXPECT_EQ(Received(2).size(), before);
}

// One attempt to send. Surrender and Gifts go straight into the game options, Treaties chooses
// between the ordinary treaty and the barring one, and Sent is the expected outcome.
struct TSend_Case {
  std::uint8_t Kind;
  bool Surrender, Gifts, Treaties;
  bool Sent;
};

TEST_F(Script_Interface_Diplomacy, MessagesAreSentOnlyWhereTheGameAllowsTheirKind) {
  // Each refused row has exactly one switch off, which names the cause of the refusal. Kind 1
  // passes with all three off, kind 6 stands both barred and allowed, and kind 19 passes under the
  // barring treaty where 25 does not.
  const TSend_Case cases[] = {
      {1, false, false, false, true}, {4, false, true, true, false},
      {34, false, true, true, false}, {20, true, false, true, false},
      {33, true, false, true, false}, {6, true, true, false, false},
      {13, true, true, false, false}, {6, true, true, true, true},
      {19, true, true, false, true},  {25, true, true, false, false},
  };
  // Element 5 at 6 bars both treaty and alliance proposals.
  TTreaty_Elements barring = Treaty;
  // The rest is copied from the ordinary treaty, so element 5 is the one difference that can stop
  // a message.
  barring.Set_Element(5, true, 6);
  for (const TSend_Case& c : cases) {
    Game_Options->Allow_Surrender = c.Surrender;
    Game_Options->Allow_Gifts = c.Gifts;
    // The bar is set toward the alliance although the message goes to empire 3, one of its
    // members. It is written on every pass, so one row's treaty does not carry over to the next.
    Status(1).Set_Treaty(Political_Target_Alliance, Alliance, c.Treaties ? Treaty : barring);
    Call(2508, {Long(1)});
    Call(2517, {Long(Pending), Long(3)});
    Call(2519, {Long(Pending), Long(c.Kind)});
    const std::size_t before = Received(3).size();
    // The kind is printed on failure, cast to int because a std::uint8_t would come out as a
    // character.
    EXPECT_EQ(Call(2515, {Long(Pending)}).Get_Boolean(), c.Sent) << int(c.Kind);
    EXPECT_EQ(Received(3).size(), before + (c.Sent ? 1 : 0)) << int(c.Kind);
  }
}

TEST_F(Script_Interface_Diplomacy, EntriesAreReadByIdAndUnknownEntriesGiveZeros) {
  TEmpire_Log_Entry_List& log = Empire(1).Get_Event_Log();
  // Clears what the log already held, so that the unread list further down can be compared with
  // exactly one id.
  log.Mark_All_Read();
  // The distinct numbers 17, 4, 33, 2 and 5 are read back by 2602, 2603, 2604, 2606 and 2607. The
  // party is an alliance, so 2601, which answers with an empire, gives 0 and 2726 gives the
  // alliance.
  const std::int32_t id =
      log.Add_Entry(1, 17, 4, "Title", "Text", 0, "", "", Party_Alliance, Alliance, 33, 2, 5);
  const std::int32_t other = log.Add_Entry(1, 0, 0, "T", "X", 0, "", "", Party_Empire, 3, 7, 1, 1);
  // Marked read so that the unread list must leave it out. This entry's party is empire 3, the
  // counterpart to the alliance above.
  log.Get_Entry_By_Id(other)->Read = true;
  const TCall_Case cases[] = {
      {2601, {Long(1), Long(id)}, Long(0)},
      {2601, {Long(1), Long(other)}, Long(3)},
      {2602, {Long(1), Long(id)}, Long(17)},
      {2603, {Long(1), Long(id)}, Long(4)},
      {2604, {Long(1), Long(id)}, Long(33)},
      {2605, {Long(1), Long(id)}, Long(Current_Game_Date)},
      {2606, {Long(1), Long(id)}, Long(2)},
      {2607, {Long(1), Long(id)}, Long(5)},
      {2726, {Long(1), Long(id)}, Long(Alliance)},
      {2610, {Long(1), Long(id)}, Long(0)},
      // The entry holds no message.
      {2706, {Long(1), Long(id)}, Long(0)},
      {2721, {Long(1), Long(id)}, Text("")},
      {2701, {Long(1), Long(id), Long(1)}, Boolean(false)},
      // Unknown entries and empires.
      {2602, {Long(1), Long(id + 100)}, Long(0)},
      {2604, {Long(9), Long(id)}, Long(0)},
      {2722, {Long(1), Long(0)}, Text("")},
      {2707, {Long(1), Long(Pending)}, Long(0)},
      {2705, {Long(1), Long(id + 100), Long_List(), Long_List()}, Boolean(false)},
      {2713, {Long(9), Long(id), Long_List(), Long_List()}, Boolean(false)},
      {2715, {Long(1), Long(id + 100), Long(1), Long(1), Long(1), Long(2)}, Boolean(false)},
  };
  Expect_Results(cases);
  std::vector<TScript_Constant> unread{Long(1), Long_List()};
  EXPECT_TRUE(Call(2600, unread).Get_Boolean());
  EXPECT_EQ(Items(unread[1]), (std::vector<std::int32_t>{id}));
  // Even an unknown empire gets true from 2600, so a caller has to look at the list and not at the
  // answer.
  EXPECT_TRUE(Call(2600, {Long(9), Long_List()}).Get_Boolean());

  // An entry without a combat report leaves the out-values as they were.
  std::vector<TScript_Constant> summary{Long(1), Long(id), Long(7), Long(7), Long(7), Long(7)};
  EXPECT_FALSE(Call(2609, summary).Get_Boolean());
  EXPECT_EQ(summary[2].Get_Long(), 7);
  // The treaty's values are written even when the entry is unknown.
  summary[1].Set_Long(id + 100);
  EXPECT_FALSE(Call(2714, summary).Get_Boolean());
  // The cells still held 7 from the call before, so a 0 here must have been written by 2714.
  for (int n = 2; n <= 5; ++n) EXPECT_EQ(summary[std::size_t(n)].Get_Long(), 0) << n;
}

// Empire 1 lost its ship to empire 3 and kept another; empire 2 held the
// planet.
TEST_F(Script_Interface_Diplomacy, CombatEntriesGiveTheirEmpiresAndShipFates) {
  TCombat_Message_Values report;
  // Each piece is its type, its empire at the start and at the end, and its end damage. The second
  // is empire 1's lost ship, with end empire 0 and damage 100, and the fourth the one it kept.
  const std::tuple<int, int, int, int> pieces[] = {
      {4, 3, 3, 0}, {4, 1, 0, 100}, {1, 2, 2, 10}, {4, 1, 1, 20}};
  for (const auto& [type, start, end, damage] : pieces) {
    TCombat_Message_Entry entry;
    entry.Piece_Type = std::uint8_t(type);
    entry.Start_Empire = std::uint16_t(start);
    entry.End_Empire = std::uint16_t(end);
    entry.End_Damage = std::uint8_t(damage);
    report.Add_Entry(entry);
  }
  const std::int32_t id = Empire(1).Get_Event_Log().Add_Combat_Entry(1, 0, 0, "", "", report);
  // The last cell starts at 9 so that the expected 0 proves the unused place was written.
  std::vector<TScript_Constant> summary{Long(1), Long(id), Long(0), Long(0), Long(0), Long(9)};
  EXPECT_TRUE(Call(2609, summary).Get_Boolean());
  std::vector<std::int32_t> empires;
  for (std::size_t n = 2; n <= 5; ++n) empires.push_back(summary[n].Get_Long());
  // Each empire appears once and in rising order, although empire 3 comes first among the pieces
  // and empire 1 twice. The end empire 0 of the lost ship is not counted as a party.
  EXPECT_EQ(empires, (std::vector<std::int32_t>{1, 2, 3, 0}));
  const TCall_Case cases[] = {
      {2610, {Long(1), Long(id)}, Long(1)},
      {2610, {Long(2), Long(id)}, Long(0)},  // the entry is in empire 1's log only
      {2610, {Long(1), Long(id + 1)}, Long(0)},
  };
  Expect_Results(cases);
  // Without the kept ship the lost one decides.
  report.Set_Entry(4, {});
  const std::int32_t lost = Empire(1).Get_Event_Log().Add_Combat_Entry(1, 0, 0, "", "", report);
  EXPECT_EQ(Call(2610, {Long(1), Long(lost)}).Get_Long(), 2);
}

TEST_F(Script_Interface_Diplomacy, MessagePartsAreCopiedBetweenEntries) {
  TPolitics_Message_Values proposal;
  proposal.Set_Header(6, Party_Empire, 2, Party_Empire, 1, 1);
  proposal.Treaty = Treaty;
  proposal.Offer.Add_Item("Ore", 3, 1, 500);
  const std::int32_t id =
      Empire(1).Get_Event_Log().Add_Received_Message(1, 0, "Title", "Text", proposal);
  std::vector<TScript_Constant> values{Long(1), Long(id), Long(0), Long(0), Long(0), Long(0)};
  EXPECT_TRUE(Call(2714, values).Get_Boolean());
  // Captures by reference, so each call reads what the latest 2714 has put into the cells.
  const auto out = [&] {
    return std::vector<std::int32_t>{values[2].Get_Long(), values[3].Get_Long(),
                                     values[4].Get_Long(), values[5].Get_Long()};
  };
  EXPECT_EQ(out(), (std::vector<std::int32_t>{1, 1, 1, 3}));
  // Rewrites the parties of the treaty inside the stored message. The name checked below must
  // survive this.
  EXPECT_TRUE(
      Call(2715, {Long(1), Long(id), Long(2), Long(Alliance), Long(1), Long(1)}).Get_Boolean());
  EXPECT_TRUE(Call(2714, values).Get_Boolean());
  EXPECT_EQ(out(), (std::vector<std::int32_t>{2, Alliance, 1, 1}));
  EXPECT_EQ(Call(2721, {Long(1), Long(id)}).Get_String(), "Pact of Tides");
  EXPECT_EQ(Call(2701, {Long(1), Long(id), Long(1)}).Get_Boolean(),
            proposal.Offer.Can_Giver_Provide(1));
  // The message has no demand yet, so package 2 gives false here. It gives true once the pending
  // message's demand has been copied in.
  EXPECT_FALSE(Call(2702, {Long(1), Long(id), Long(2)}).Get_Boolean());

  // The pending message's rules, packages and treaty go into the received one.
  Call(2508, {Long(1)});
  Call(2723, {Long(Pending), List_Of({3}), List_Of({1})});
  // Only package 2, the demand, is filled. The pending offer stays empty, which matters for the
  // copy below.
  Call(2700, {Long(Pending), Long(2), Long(9), Long(0), Long(4)});
  Call(2720, {Long(Pending), Text("Second Pact")});
  // The arguments are the empire, the source entry and the target entry, and the pending id serves
  // as a source.
  for (std::uint16_t number : {2505, 2506, 2507})
    EXPECT_TRUE(Call(number, {Long(1), Long(Pending), Long(id)}).Get_Boolean()) << number;
  const TPolitics_Message_Values& copied = *Empire(1).Get_Event_Log().Get_Entry_By_Id(id)->Message;
  EXPECT_EQ(copied.Rules.Get_Rule(3), 1);
  // The stored offer held Ore and the pending one was empty, so copying replaces the old items
  // instead of merging with them.
  EXPECT_EQ(copied.Offer.Count(), 0);
  EXPECT_EQ(copied.Demand.Get_Item_Kind(1), 9);
  EXPECT_EQ(copied.Treaty.Name, "Second Pact");
  EXPECT_TRUE(Call(2702, {Long(1), Long(id), Long(2)}).Get_Boolean());
  // Unknown entries copy nothing and still answer true.
  EXPECT_TRUE(Call(2507, {Long(1), Long(id + 100), Long(id)}).Get_Boolean());
  EXPECT_EQ(copied.Treaty.Name, "Second Pact");
}

TEST_F(Script_Interface_Diplomacy, PackageCandidatesFollowTheModel) {
  for (std::uint8_t kind : {1, 2, 4, 5}) {
    // The list starts with 999 so that the comparison fails if the call adds to it instead of
    // replacing it.
    std::vector<TScript_Constant> arguments{Long(1),       Long(1),        Long(1),
                                            Long(2),       List_Of({999}), Long(kind),
                                            Boolean(true), Boolean(false)};
    EXPECT_TRUE(Call(2704, arguments).Get_Boolean());
    // The model is asked with the same values as the script call, so the test checks how arguments
    // are passed on and not which candidates are right.
    const std::vector<std::int32_t> expected =
        Get_Package_Candidates(1, 1, 1, 2, kind, true, false);
    EXPECT_EQ(Items(arguments[4]), expected) << int(kind);
  }
  // With the list and the later arguments left out there is nowhere to put candidates, and the
  // answer is still true.
  EXPECT_TRUE(Call(2704, {Long(1), Long(1), Long(1), Long(2)}).Get_Boolean());
}

TEST_F(Script_Interface_Diplomacy, ACompiledScriptSendsATreatyThatTheOtherEmpireReceives) {
  using namespace script_test;
  // Wraps an interface call as an expression, for use where its result is assigned. Calls whose
  // result is dropped go through Call_Line instead.
  const auto call = [](const char* name, std::uint16_t number, std::vector<TArg> args) {
    return Expr(Fn(Call(name, Script_Call::Interface, number, std::move(args))));
  };
  // Builds a new argument on each use. It reads the script's first global, so the id comes from
  // the running script's own 2508 call and not from the test's constant.
  const auto pending = [] { return TArg{Expr(Var(Global(1)))}; };
  TScript_File built;
  // Globals are numbered from 1 in the order they are added: the first takes the message id, the
  // second the result of sending.
  Add_Global(built, Script_Type::Long);
  Add_Global(built, Script_Type::Boolean);
  // Long and Text are written with their namespace because they build script values here, not the
  // cells that the same names give in the other tests.
  Add_Function(
      built, "Main", 0, {}, {},
      Block(Set(Global(1), call("New_Message", 2508, Args(TArg{Expr(script_test::Long(1))}))),
            Call_Line(Call("Recipient", Script_Call::Interface, 2517,
                           Args(pending(), TArg{Expr(script_test::Long(3))}))),
            Call_Line(Call("Message_Type", Script_Call::Interface, 2519,
                           Args(pending(), TArg{Expr(script_test::Long(6))}))),
            Call_Line(Call("Treaty_Name", Script_Call::Interface, 2720,
                           Args(pending(), TArg{Expr(script_test::Text("Compact of Ash"))}))),
            Call_Line(Call("Message_Text", Script_Call::Interface, 2516,
                           Args(pending(), TArg{Expr(script_test::Text("Sign with us."))}))),
            Set(Global(2), call("Send_Message", 2515, Args(pending())))));
  // The script that runs is the one Reloaded returns, not the one built above.
  auto file = Reloaded(built);
  const std::size_t before = Received(3).size();
  ASSERT_TRUE(file->Execute_Main("Main"));
  EXPECT_TRUE(Global_Value(*file, 2)->Get_Boolean());
  ASSERT_EQ(Received(3).size(), before + 1);
  const TLog_Entry& received = *Received(3).back();
  EXPECT_EQ(received.Message->Kind, 6);
  // The script never names a sender. It follows from the empire number 1 given to 2508.
  EXPECT_EQ(received.Message->Sender_Id, 1);
  EXPECT_EQ(received.Message->Treaty.Name, "Compact of Ash");
  EXPECT_NE(received.Text.find("Sign with us."), std::string::npos);
}

}  // namespace
