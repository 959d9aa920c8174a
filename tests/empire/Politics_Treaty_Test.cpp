// Treaties, alliance rules and the political status: the answers to the
// political queries by element, rule, value and party, the defaults of what
// is switched off, the vocabulary's texts, the status records' transitions
// and the stream records with their older forms.

#include <gtest/gtest.h>

#include <functional>

#include "Empire_Test_Support.h"
#include "empire/Alliance.h"
#include "empire/Politics_AllianceRules.h"
#include "empire/Politics_Parties.h"
#include "empire/Politics_PoliticalStatus.h"
#include "turn/GameOptions.h"

using Stream_Test::TBytes;
using Stream_Test::Written;

namespace {

// The two sides of the treaties built by the fixture's helper. Element values name a side by
// position, so which of the two asks often changes the answer.
constexpr TParty First{Party_Empire, 1};
constexpr TParty Second{Party_Empire, 2};

// Fixture that adds an alliance list to the empire test world. The base SetUp runs first and the
// base TearDown last, so the list is created in a ready world and released before that world is
// taken down.
class Politics_Treaty : public TEmpire_Test {
 protected:
  void SetUp() override {
    TEmpire_Test::SetUp();
    Alliance_List = std::make_unique<TAlliance_List>();
  }
  void TearDown() override {
    Alliance_List.reset();
    TEmpire_Test::TearDown();
  }

  // Builds a treaty between First and Second with at most one element switched on. Element 0 means
  // none, which gives a named treaty between the two parties with all its elements off; tests use
  // that form when only the existence of a treaty matters.
  static TTreaty_Elements Treaty(int element, std::uint8_t value) {
    TTreaty_Elements treaty;
    treaty.Set_Name("Accord of the Reach");
    treaty.Set_Parties(First.Kind, First.Id, Second.Kind, Second.Id);
    if (element) treaty.Set_Element(element, true, value);
    return treaty;
  }
  // Creates empires with the ids 1 to n in the global list. The ids are fixed by this loop, so the
  // tests can address empires by plain number.
  static void Make_Empires(int n) {
    for (int i = 1; i <= n; ++i) Empire_List->Create_Empire(i);
  }
  static std::string Elements_Text(int entry) {
    return Main_Strings->Get_Text(Sec::Politics_TreatyElements, entry);
  }
  static std::string Rules_Text(int entry) {
    return Main_Strings->Get_Text(Sec::Politics_AllianceRules, entry);
  }
};

// One row of the treaty table: a treaty with Element set to Value is asked Query on behalf of
// Subject, with Extra as the further argument. Default is what the caller would accept if the
// treaty has nothing to say.
struct TTreaty_Case {
  int Query, Element;
  std::uint8_t Value;  // 0: the element is off
  TParty Subject;
  std::int32_t Extra;
  std::uint8_t Default, Expected;
};

// A row whose Default differs from Expected proves that the element decided. For example {1, 7, 1,
// First, 0, 0, 1} turns a default of 0 into 1, while the same value asked by Second stays 0 and
// value 3 answers 1 for Second too. Extra can raise the demand: element 12 at value 1 grants query
// 3 with extra 0 but not with extra 5. The last row shows query 20 handing back its default of 7
// although element 7 is on.
TEST_F(Politics_Treaty, TreatyAnswersEachQueryByItsElementValueAndParty) {
  const TTreaty_Case cases[] = {
      {1, 7, 1, First, 0, 0, 1},   {1, 7, 1, Second, 0, 0, 0},  {1, 7, 3, Second, 0, 0, 1},
      {2, 6, 2, Second, 0, 0, 1},  {2, 6, 0, Second, 0, 0, 0},  {3, 12, 1, First, 0, 0, 1},
      {3, 12, 1, First, 5, 0, 0},  {3, 12, 4, Second, 5, 0, 1}, {3, 12, 5, Second, 1, 1, 0},
      {4, 26, 2, Second, 0, 0, 1}, {5, 2, 1, First, 1, 0, 0},   {5, 2, 1, First, 0, 0, 1},
      {5, 2, 3, Second, 1, 0, 1},  {6, 2, 2, First, 1, 1, 0},   {6, 2, 3, First, 1, 1, 1},
      {7, 16, 2, Second, 0, 1, 0}, {7, 16, 2, First, 0, 1, 1},  {15, 24, 3, First, 0, 1, 0},
      {16, 4, 1, Second, 0, 0, 1}, {16, 4, 1, First, 0, 0, 0},  {17, 14, 2, First, 0, 0, 1},
      {18, 5, 1, First, 0, 1, 0},  {18, 5, 3, First, 0, 1, 1},  {18, 5, 6, Second, 0, 1, 0},
      {19, 5, 1, First, 0, 1, 1},  {19, 5, 2, First, 0, 1, 0},  {19, 5, 4, Second, 0, 1, 0},
      {20, 7, 3, First, 0, 7, 7},
  };
  for (const TTreaty_Case& c : cases) {
    // A Value of 0 is turned into element 0, so the row tests an element that is switched off and
    // not one that is on with the value 0.
    const TTreaty_Elements treaty = Treaty(c.Value ? c.Element : 0, c.Value);
    EXPECT_EQ(
        treaty.Answer_Political_Query(c.Query, c.Subject.Kind, c.Subject.Id, c.Extra, c.Default),
        c.Expected)
        << "query " << c.Query << " element " << c.Element << " value " << int(c.Value) << " party "
        << c.Subject.Id << " extra " << c.Extra;
  }
}

// One row of the rules table. Rules have no sides, so there is no Subject here, and Flag takes the
// place of the extra argument.
struct TRule_Case {
  int Query, Rule;
  std::uint8_t Value;  // 0: the rule is off
  std::int32_t Flag;
  std::uint8_t Default, Expected;
};

// Rule 5 serves both query 5 and query 6, and Flag 1 asks for more than Flag 0: value 1 grants
// query 5 with flag 0 and refuses it with flag 1. Queries 18 and 19 answer 0 against a default of
// 1 even with no rule set, unlike query 15, which returns its default of 1 when rule 26 is off.
TEST_F(Politics_Treaty, RulesAnswerEachQueryByTheirRuleAndValue) {
  const TRule_Case cases[] = {
      {1, 9, 1, 0, 0, 1},   {1, 9, 0, 0, 0, 0},   {2, 8, 1, 0, 0, 1},   {3, 14, 1, 0, 0, 1},
      {3, 14, 1, 1, 1, 0},  {3, 14, 2, 1, 0, 1},  {4, 27, 1, 0, 0, 1},  {5, 5, 1, 1, 0, 0},
      {5, 5, 1, 0, 0, 1},   {6, 5, 2, 1, 1, 0},   {6, 5, 3, 1, 0, 1},   {6, 5, 0, 1, 1, 1},
      {7, 18, 1, 0, 1, 0},  {15, 26, 1, 0, 1, 0}, {15, 26, 0, 0, 1, 1}, {16, 7, 1, 0, 0, 1},
      {17, 16, 1, 0, 0, 1}, {18, 1, 0, 0, 1, 0},  {19, 1, 0, 0, 1, 0},  {20, 9, 1, 0, 4, 4},
  };
  for (const TRule_Case& c : cases) {
    TAlliance_Rules rules;
    if (c.Value) rules.Set_Rule(c.Rule, true, c.Value);
    EXPECT_EQ(rules.Answer_Political_Query(c.Query, c.Flag, c.Default), c.Expected)
        << "query " << c.Query << " rule " << c.Rule << " value " << int(c.Value);
  }
}

TEST_F(Politics_Treaty, WhatIsSwitchedOffReadsAsItsDefault) {
  const TTreaty_Elements treaty;
  const TAlliance_Rules rules;
  // An element that is off reads as its own default, which need not be 0: element 8 reads 12 and
  // element 25 reads 16. The pairs for 27 and 0 lie outside the elements 1 to 26 and read 0.
  const std::pair<int, int> elements[] = {{2, 2}, {8, 12}, {25, 16}, {3, 1}, {27, 0}, {0, 0}};
  for (auto [element, value] : elements)
    EXPECT_EQ(treaty.Get_Element_Value(element), value) << "element " << element;
  // The same holds for the rules, where 28 is the first number past the last rule and reads 0.
  const std::pair<int, int> rule_values[] = {{1, 2}, {3, 4}, {4, 6}, {10, 4}, {28, 0}};
  for (auto [rule, value] : rule_values)
    EXPECT_EQ(rules.Get_Rule_Value(rule), value) << "rule " << rule;

  // Switching a rule off must leave no trace of its former value, even though the value 3 is
  // passed along with the switch-off. Otherwise two rule sets that behave alike would compare as
  // different.
  TAlliance_Rules changed;
  changed.Set_Rule(3, true, 3);
  changed.Set_Rule(3, false, 3);
  EXPECT_EQ(changed, TAlliance_Rules{});
  EXPECT_EQ(changed.Get_Stored_Value_Text(3), "");
}

TEST_F(Politics_Treaty, VocabularyTakesItsOwnEntries) {
  const TParty other{Party_Other, 0};
  // Builds the expected text for parties that are neither empire nor alliance: both party
  // placeholders, entries 148 and 149, give way to the general wording of entry 28. The
  // replacement ignores case, so a placeholder is also found where its capitals differ.
  auto with_parties = [&](int entry) {
    std::string text = Elements_Text(entry);
    for (int placeholder : {148, 149})
      text = Replace_Text(text, Elements_Text(placeholder), Elements_Text(28),
                          Replace_All | Replace_Ignore_Case);
    return text;
  };
  EXPECT_EQ(Treaty_Element_Value_Text(11, 2, other, other), with_parties(83));
  EXPECT_EQ(Treaty_Element_Value_Text(11, 3, other, other), with_parties(85));
  // Value 4 has no text for element 11 and yields an empty string, as does value 2 of rule 27
  // below.
  EXPECT_EQ(Treaty_Element_Value_Text(11, 4, other, other), "");
  // The string sections are not in the order of the element and rule numbers: element 14 takes
  // entry 17 and element 15 takes entry 16. An entry computed from the number by a fixed offset
  // would fail here.
  EXPECT_EQ(Treaty_Element_Name(26), Elements_Text(9));
  EXPECT_EQ(Treaty_Element_Name(14), Elements_Text(17));
  EXPECT_EQ(Treaty_Element_Name(15), Elements_Text(16));
  EXPECT_EQ(Alliance_Rule_Name(16), Rules_Text(19));
  EXPECT_EQ(Alliance_Rule_Value_Text(17, 1), Rules_Text(75));
  EXPECT_EQ(Alliance_Rule_Name(27), Rules_Text(11));
  EXPECT_EQ(Alliance_Rule_Value_Text(27, 2), "");

  // With real parties the text must carry the empire's full name, so the empire has to exist and
  // be named before the text is asked for.
  Make_Empires(2);
  Empire_List->Get_Empire(1)->Set_Empire_Name("Vessari", "Concord");
  const std::string text = Treaty_Element_Value_Text(9, 1, First, Second);
  EXPECT_NE(text.find(Empire_List->Get_Empire(1)->Get_Empire_Full_Name()), std::string::npos);
}

TEST_F(Politics_Treaty, TradeAndTributeFollowTheirElements) {
  // Rate 4 with party 2 paying: party 2 pays a fifth of its income, and
  // party 1 receives the setting's share of it.
  const TTreaty_Elements tribute = Treaty(25, 12);
  // Both percentages depend on the party passed in. Paid gives 20 for First and 0 for Second, and
  // received is the other way round, so swapping the argument turns a rate into 0.
  EXPECT_EQ(tribute.Get_Tribute_Paid_Percent(First.Kind, First.Id), 20);
  EXPECT_EQ(tribute.Get_Tribute_Paid_Percent(Second.Kind, Second.Id), 0);
  EXPECT_EQ(tribute.Get_Tribute_Received_Percent(Second.Kind, Second.Id),
            Game_Settings->Treaty_Values_B[4]);
  EXPECT_EQ(tribute.Get_Tribute_Received_Percent(First.Kind, First.Id), 0);
  // The trade element's value is an index into the settings table, here entry 3. With the element
  // off the level is 0 and not a table entry.
  EXPECT_EQ(Treaty(1, 3).Get_Trade_Level_Percent(), Game_Settings->Treaty_Values_A[3]);
  EXPECT_EQ(Treaty(0, 0).Get_Trade_Level_Percent(), 0);
}

TEST_F(Politics_Treaty, RulesSetVotesAndLeaving) {
  TAlliance_Rules rules;
  // These are the results with no rule set. Rule 4 then reads as 6, as the defaults test shows,
  // and that value stands for a share of 0 percent.
  EXPECT_EQ(rules.Get_Vote_Threshold(), 70);
  EXPECT_EQ(rules.Get_Trade_Share_Percent(), 0);
  EXPECT_TRUE(rules.May_Leave(100));
  rules.Set_Rule(2, true, 1);
  rules.Set_Rule(4, true, 2);
  EXPECT_EQ(rules.Get_Vote_Threshold(), 50);
  EXPECT_EQ(rules.Get_Trade_Share_Percent(), 10);
  // Value 1 of rule 3 forbids leaving outright, so even a date 100000 past the one passed in does
  // not help.
  rules.Set_Rule(3, true, 1);
  Current_Game_Date = 100000;
  EXPECT_FALSE(rules.May_Leave(0));
  rules.Set_Rule(3, true, 2);
  // Value 2 makes a member wait, and the bound is strict: counted from date 100, ten units (110)
  // are not enough and eleven (111) are.
  for (auto [date, may] : {std::pair{110, false}, std::pair{111, true}}) {
    Current_Game_Date = date;
    EXPECT_EQ(rules.May_Leave(100), may) << date;
  }
  // The game date is a global that outlives this test's rules, so it is put back to 0 and does not
  // stay at 111.
  Current_Game_Date = 0;
}

TEST_F(Politics_Treaty, TreatyAndRulesRoundTripAndReadOlderForms) {
  TTreaty_Elements treaty = Treaty(25, 12);
  treaty.Set_Element(3, true, 1);
  const TBytes saved = Written([&](TWriter& w) { treaty.Save_To_Stream(w); });
  TAlliance_Rules rules;
  rules.Set_Name("Reach Compact");
  rules.Set_Flag_Picture("Flag_Reach");
  rules.Set_Rule(27, true, 1);
  const TBytes rules_saved = Written([&](TWriter& w) { rules.Save_To_Stream(w); });

  TMemoryStream stream;
  Stream_Test::Fill(stream, saved);
  TReader reader(stream, 255);
  TTreaty_Elements loaded;
  ASSERT_TRUE(loaded.Load_From_Stream(reader));
  EXPECT_EQ(loaded, treaty);
  // Saving the loaded treaty again must give the same bytes, which also catches a field that the
  // equality operator might not compare.
  EXPECT_EQ(Written([&](TWriter& w) { loaded.Save_To_Stream(w); }), saved);

  // Older files: no count byte, 26 and 27 pairs.
  Loaded_File_Version = "0.81";
  // Writes the older treaty form by hand: the name, a kind byte and an id for each of the two
  // parties, then 26 pairs of switch and value. Only the last pair is on, so a reader that loses
  // its place by a single byte or expects a count does not find the value 2 at element 26.
  const TBytes old = Written([&](TWriter& w) {
    Stream_Write_Text(w, "Old");
    for (int i = 0; i < 2; ++i) {
      Stream_Write_Byte(w, 1);
      Stream_Write_Longint(w, i + 1);
    }
    for (int n = 1; n <= 26; ++n) {
      Stream_Write_Boolean(w, n == 26);
      Stream_Write_Byte(w, n == 26 ? 2 : 0);
    }
  });
  Stream_Test::Fill(stream, old);
  TReader old_reader(stream, 255);
  ASSERT_TRUE(loaded.Load_From_Stream(old_reader));
  EXPECT_EQ(loaded.Get_Element_Value(26), 2);
  // Nothing may be left over, because in a real file the next record starts right here.
  EXPECT_EQ(old_reader.Bytes_Left(), 0u);

  Stream_Test::Fill(stream, rules_saved);
  TReader rules_reader(stream, 255);
  TAlliance_Rules rules_loaded;
  // The rules were saved in the current form, so the version must be set back before they are
  // loaded; under 0.81 the reader would take them for the older form.
  Loaded_File_Version = Current_Version;
  ASSERT_TRUE(rules_loaded.Load_From_Stream(rules_reader));
  EXPECT_EQ(rules_loaded, rules);
}

TEST_F(Politics_Treaty, ElementCountsOutOfShapeAreHandled) {
  TTreaty_Elements before = Treaty(4, 2);
  // Writes a treaty in the current form with a chosen element count and that many pairs, each on
  // with value 1. Count and pairs agree, so it is the count itself that is tested and not a stream
  // that ends early.
  auto stored = [](int count) {
    return Written([&](TWriter& w) {
      Stream_Write_Text(w, "T");
      Stream_Write_Byte(w, 1);
      Stream_Write_Longint(w, 1);
      Stream_Write_Byte(w, 1);
      Stream_Write_Longint(w, 2);
      Stream_Write_Byte(w, static_cast<std::uint8_t>(count));
      for (int n = 1; n <= count; ++n) {
        Stream_Write_Boolean(w, true);
        Stream_Write_Byte(w, 1);
      }
    });
  };
  TMemoryStream stream;
  // A count of 0 keeps the elements; more than 26 fails the load.
  Stream_Test::Fill(stream, stored(0));
  TReader empty(stream, 255);
  ASSERT_TRUE(before.Load_From_Stream(empty));
  // Element 4 still has the value 2 it had before the load, so a count of 0 leaves the target's
  // elements alone and does not clear them.
  EXPECT_EQ(before.Get_Element_Value(4), 2);
  Stream_Test::Fill(stream, stored(27));
  TReader too_many(stream, 255);
  EXPECT_FALSE(before.Load_From_Stream(too_many));
  // Rules read and drop pairs past rule 27.
  const TBytes rules = Written([&](TWriter& w) {
    Stream_Write_Text(w, "");
    Stream_Write_Text(w, "");
    Stream_Write_Byte(w, 30);
    for (int n = 1; n <= 30; ++n) {
      Stream_Write_Boolean(w, true);
      Stream_Write_Byte(w, 1);
    }
  });
  Stream_Test::Fill(stream, rules);
  TReader rules_reader(stream, 255);
  TAlliance_Rules loaded;
  ASSERT_TRUE(loaded.Load_From_Stream(rules_reader));
  // All 30 pairs are on, yet 27 are counted. The empty rest of the stream shows that the three
  // surplus pairs were read and dropped, which keeps the reader in step for whatever follows.
  EXPECT_EQ(loaded.Count_Rules_On(), 27);
  EXPECT_EQ(rules_reader.Bytes_Left(), 0u);
}

TEST_F(Politics_Treaty, StatusRecordsGrowAndChangeState) {
  Make_Empires(4);
  // The status is made while four empires exist. Asking about empire 5 gives 0 until that empire
  // is created, and then the same object answers with no contact, so its records follow the empire
  // list. A target kind it does not know, such as 3, also gives 0.
  TPolitical_Status status(Empire_List->Get_Empire(1));
  EXPECT_EQ(status.Get_State(Political_Target_Empire, 5), 0);
  Empire_List->Create_Empire(5);
  EXPECT_EQ(status.Get_State(Political_Target_Empire, 5), State_No_Contact);
  EXPECT_EQ(status.Get_State(3, 1), 0);

  // Making contact with false as the last argument must not soften an existing state: red stays
  // red. With true, further down, it overrides even a treaty and drops the treaty's elements.
  status.Set_Red_State(Political_Target_Empire, 2);
  status.Make_Contact(Political_Target_Empire, 2, false);
  EXPECT_EQ(status.Get_State(Political_Target_Empire, 2), State_Red);
  status.Set_Treaty(Political_Target_Empire, 3, Treaty(7, 3));
  status.Advance_Turns();
  // Replacing one treaty by another keeps the turn count at 1, since the state itself does not
  // change, but takes none of the old elements along: element 7 is gone.
  status.Set_Treaty(Political_Target_Empire, 3, Treaty(6, 1));
  EXPECT_EQ(status.Get_Turns_In_State(Political_Target_Empire, 3), 1);
  EXPECT_EQ(status.Get_Treaty_Elements(Political_Target_Empire, 3)->Get_Element(7), 0);
  EXPECT_EQ(status.Get_Status_Colour(Political_Target_Empire, 3), 65280u);
  EXPECT_EQ(status.Get_Status_Name(Political_Target_Empire, 3), "Accord of the Reach");
  status.Make_Contact(Political_Target_Empire, 3, true);
  EXPECT_EQ(status.Get_Treaty_Elements(Political_Target_Empire, 3), nullptr);
  EXPECT_EQ(status.Get_State(Political_Target_Empire, 3), State_Contact);

  status.Set_Treaty(Political_Target_Empire, 4, Treaty(0, 0));
  // The turn counter stops at 60000: five more turns leave it there and do not wrap it round.
  for (int i = 0; i < 60005; ++i) status.Advance_Turns();
  EXPECT_EQ(status.Get_Turns_In_State(Political_Target_Empire, 4), 60000);
}

TEST_F(Politics_Treaty, ContactHostilityAndFriendship) {
  Make_Empires(4);
  TEmpire& holder = *Empire_List->Get_Empire(1);
  TAlliance_Obj alliance;
  // The list hands out the id, and membership is set here through Alliance_Id alone, without
  // adding members to the alliance. The relations below are therefore worked out from the ids of
  // the two empires.
  const int id = Alliance_List->Add_Alliance(alliance);
  holder.Get_Politics().Alliance_Id = static_cast<std::uint16_t>(id);
  Empire_List->Get_Empire(4)->Get_Politics().Alliance_Id = static_cast<std::uint16_t>(id);
  TPolitical_Status& status = holder.Get_Political_Status();
  status.Set_Contact(Political_Target_Empire, 2);
  status.Set_Treaty(Political_Target_Empire, 3, Treaty(0, 0));
  // Empire 2 was contacted above, but its elimination outweighs that: its row expects no contact,
  // hostility and not met.
  Empire_List->Get_Empire(2)->Eliminated = true;

  struct TCase {
    std::uint8_t Kind;
    int Index;
    bool Contact, Hostile, Friendly, Not_Met;
  };
  // The four answers are separate questions and not opposites. The holder itself (index 1) is in
  // contact and friendly and still counts as not met, and so does empire 4, a fellow member
  // without contact. Index 0 is no empire and gets false throughout.
  const TCase cases[] = {
      {Political_Target_Empire, 1, true, false, true, true},
      {Political_Target_Empire, 2, false, true, false, true},
      {Political_Target_Empire, 3, true, false, true, false},
      {Political_Target_Empire, 4, false, false, true, true},
      {Political_Target_Alliance, id, true, true, false, true},
      {Political_Target_Empire, 0, false, false, false, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << int(c.Kind) << " index " << c.Index);
    EXPECT_EQ(status.Has_Contact_With(c.Kind, c.Index), c.Contact);
    EXPECT_EQ(status.Is_Hostile_To(c.Kind, c.Index), c.Hostile);
    EXPECT_EQ(status.Is_Friendly_To(c.Kind, c.Index), c.Friendly);
    EXPECT_EQ(status.Is_Not_Met(c.Kind, c.Index), c.Not_Met);
  }
}

TEST_F(Politics_Treaty, QueriesAskTreatiesTowardTheTargetAndOverall) {
  Make_Empires(3);
  TEmpire& holder = *Empire_List->Get_Empire(1);
  TPolitical_Status& status = holder.Get_Political_Status();
  // Treaty with empire 2: empire 2 may resupply (query 2), and empire 1 may
  // make no treaties with others (query 18).
  TTreaty_Elements treaty = Treaty(6, 2);
  treaty.Set_Element(5, true, 1);
  status.Set_Treaty(Political_Target_Empire, 2, treaty);
  // The value 9 is a marker that matches no expected source, so the checks prove that the query
  // wrote its own.
  std::uint8_t by = 9;
  EXPECT_EQ(status.Check_Query_2(2, by), 1);
  EXPECT_EQ(by, Decided_By_Treaty);
  EXPECT_EQ(status.Check_Query_2(3, by), 0);
  EXPECT_EQ(by, Decided_By_Default);
  // This query names no target, so a single treaty that bars it is enough. Query 19 stays allowed,
  // because element 5 at value 1 restricts the first party in query 18 only.
  EXPECT_FALSE(status.Allows_Query_18(by));
  EXPECT_EQ(by, Decided_By_Treaty);
  EXPECT_TRUE(status.Allows_Query_19(by));

  // A partner in an alliance is not consulted overall.
  const int id = Alliance_List->Add_Alliance(TAlliance_Obj{});
  // Empire 2's treaty record stays in place; only its alliance id changes. The overall query then
  // passes over that treaty and falls back to its default.
  Empire_List->Get_Empire(2)->Get_Politics().Alliance_Id = static_cast<std::uint16_t>(id);
  EXPECT_TRUE(status.Allows_Query_18(by));
  EXPECT_EQ(by, Decided_By_Default);

  // An alliance's own status answers 18 and 19 for its members.
  TPolitical_Status held_by_alliance(nullptr, Alliance_List->Get_Alliance(id));
  EXPECT_EQ(held_by_alliance.Get_Holder_Kind(), Party_Alliance);
  EXPECT_TRUE(held_by_alliance.Allows_Query_18(by));
  EXPECT_FALSE(held_by_alliance.Allows_Query_19(by));
  EXPECT_EQ(by, Decided_By_Rules);
}

// Empires 1 and 2 belong to an alliance whose rules let members resupply
// each other (query 2) and bar research (query 7); the alliance holds a
// treaty that lets empire 3, outside it, resupply.
TEST_F(Politics_Treaty, TheAllianceSpeaksForItsMembers) {
  Make_Empires(3);
  TAlliance_Obj founding;
  founding.Get_Rules().Set_Rule(8, true, 1);
  founding.Get_Rules().Set_Rule(18, true, 1);
  const int id = Alliance_List->Add_Alliance(founding);
  // The list keeps its own alliance object, so members and treaties must be set on this reference.
  // Changes made to founding after the call would not reach it.
  TAlliance_Obj& alliance = *Alliance_List->Get_Alliance(id);
  // Membership is recorded on both sides, in the alliance's member list and in the empire's own
  // alliance id, and both have to be set.
  for (const std::uint16_t member : {1, 2}) {
    alliance.Add_Member(member);
    Empire_List->Get_Empire(member)->Get_Politics().Alliance_Id = static_cast<std::uint16_t>(id);
  }
  TTreaty_Elements treaty = Treaty(6, 2);
  // Replaces the parties set by the helper: the alliance is now the first side and empire 3 the
  // second. Element 6 at value 2 speaks for the second side, so it is empire 3 that may resupply.
  treaty.Set_Parties(Party_Alliance, id, Party_Empire, 3);
  alliance.Get_Status().Set_Treaty(Political_Target_Empire, 3, treaty);
  TPolitical_Status& member = Empire_List->Get_Empire(1)->Get_Political_Status();
  TPolitical_Status& outsider = Empire_List->Get_Empire(3)->Get_Political_Status();
  // The reported source depends on the path taken. A member asking about a fellow member goes
  // through the alliance's status and gets the source treaty, although a rule gave the answer; the
  // alliance asked directly reports rules. Empire 3's own status holds no treaty, so its question
  // ends at the default.
  const struct {
    const char* what;
    std::function<std::uint8_t(std::uint8_t&)> ask;
    std::uint8_t answer, by;
  } cases[] = {
      {"another member, by the rules through the alliance's status",
       [&](auto& by) { return member.Check_Query_2(2, by); }, 1, Decided_By_Treaty},
      {"the alliance's treaty partner", [&](auto& by) { return member.Check_Query_2(3, by); }, 1,
       Decided_By_Treaty},
      {"the member itself, overall",
       [&](auto& by) { return std::uint8_t{member.Allows_Query_7(by)}; }, 0, Decided_By_Rules},
      {"an outsider is not bound", [&](auto& by) { return outsider.Check_Query_2(1, by); }, 0,
       Decided_By_Default},
      {"the alliance toward its member",
       [&](auto& by) { return alliance.Get_Status().Check_Query_2(1, by); }, 1, Decided_By_Rules},
  };
  for (const auto& c : cases) {
    std::uint8_t by = 9;
    EXPECT_EQ(c.ask(by), c.answer) << c.what;
    EXPECT_EQ(by, c.by) << c.what;
  }
}

TEST_F(Politics_Treaty, StatusStreamKeepsTreatiesAndFailsOnDamagedOnes) {
  Make_Empires(3);
  TPolitical_Status status(Empire_List->Get_Empire(1));
  status.Set_Treaty(Political_Target_Empire, 2, Treaty(25, 3));
  status.Set_Red_State(Political_Target_Empire, 3);
  // The alliance is added before the treaty with it, so that target index 1 refers to an existing
  // one.
  Alliance_List->Add_Alliance(TAlliance_Obj{});
  status.Set_Treaty(Political_Target_Alliance, 1, Treaty(1, 2));
  status.Advance_Turns();
  const TBytes saved = Written([&](TWriter& w) { status.Save_To_Stream(w, false); });
  // With the flag set, saving writes nothing at all, not even an empty header.
  EXPECT_TRUE(Written([&](TWriter& w) { status.Save_To_Stream(w, true); }).empty());

  TMemoryStream stream;
  Stream_Test::Fill(stream, saved);
  TReader reader(stream, 255);
  TPolitical_Status loaded(Empire_List->Get_Empire(1));
  ASSERT_TRUE(loaded.Load_From_Stream(reader, false));
  EXPECT_EQ(Written([&](TWriter& w) { loaded.Save_To_Stream(w, false); }), saved);
  EXPECT_EQ(loaded.Get_Treaty_Elements(Political_Target_Alliance, 1)->Get_Element_Value(1), 2);

  // The first treaty's element count raised past what exists.
  TBytes damaged = saved;
  const TBytes count = Written([&](TWriter& w) { Stream_Write_Byte(w, 26); });
  // Finds the count by its written form and then changes the last byte of the match from 26 to 27.
  // This relies on no earlier part of the stream holding the same bytes, so new data ahead of the
  // first treaty could make the test damage the wrong place.
  const auto at = std::search(damaged.begin(), damaged.end(), count.begin(), count.end());
  ASSERT_NE(at, damaged.end());
  *(at + static_cast<std::ptrdiff_t>(count.size()) - 1) = 27;
  Stream_Test::Fill(stream, damaged);
  TReader damaged_reader(stream, 255);
  EXPECT_FALSE(loaded.Load_From_Stream(damaged_reader, false));
}

TEST_F(Politics_Treaty, JoiningAnAllianceEndsTreatiesWithTheEmpiresMet) {
  Make_Empires(3);
  TEmpire& joiner = *Empire_List->Get_Empire(1);
  TEmpire& partner = *Empire_List->Get_Empire(2);
  // Each empire keeps its own record of the treaty, so it is set on both sides.
  joiner.Get_Political_Status().Set_Treaty(Political_Target_Empire, 2, Treaty(1, 6));
  partner.Get_Political_Status().Set_Treaty(Political_Target_Empire, 1, Treaty(1, 6));
  Game_Settings->Relation_Factor = 0.5f;
  // Trade grows with the turns: five turns at a factor of 0.5 give the 2.5 percent expected below,
  // still short of the limit from the settings.
  for (int turn = 0; turn < 5; ++turn) joiner.Get_Political_Status().Advance_Turns();
  EXPECT_EQ(
      joiner.Get_Politics().Get_Trade_Text(Political_Target_Empire, 2),
      "Trade 2.5% of income (limit " + std::to_string(Game_Settings->Treaty_Values_A[6]) + ".0%)");
  // Only the joiner changes its alliance, yet the treaty ends in both records and both fall back
  // to contact. Empire 3, never met, stays without contact.
  joiner.Get_Politics().Set_Alliance(1);
  EXPECT_EQ(joiner.Get_Political_Status().Get_State(Political_Target_Empire, 2), State_Contact);
  EXPECT_EQ(partner.Get_Political_Status().Get_State(Political_Target_Empire, 1), State_Contact);
  EXPECT_EQ(joiner.Get_Political_Status().Get_State(Political_Target_Empire, 3), State_No_Contact);
  // The list of contacted empires includes the empire itself, hence the 1.
  EXPECT_EQ(joiner.Get_Politics().Get_Contacted_Empires(), (std::vector<std::uint16_t>{1, 2}));
  EXPECT_EQ(joiner.Get_Politics().Get_Trade_Text(Political_Target_Empire, 2),
            Main_Strings->Get_Text(Sec::Politics, 179));
}

TEST_F(Politics_Treaty, ControllerKindsMatchOnlyUnderTheirRulesSwitch) {
  Make_Empires(3);
  Empire_List->Get_Empire(2)->Set_Computer_Controlled(true);
  Empire_List->Get_Empire(3)->Set_Computer_Controlled(true);
  const TEmpire_Politics& second = Empire_List->Get_Empire(2)->Get_Politics();
  // Both empires are computer controlled, but without the options and their rule switch 2 that
  // does not make them a match.
  EXPECT_FALSE(second.Is_Same_Controller_Kind(*Empire_List->Get_Empire(3)));
  Game_Options = std::make_unique<TGame_Options>();
  Game_Options->Set_Rule_Switch(2, true);
  EXPECT_TRUE(second.Is_Same_Controller_Kind(*Empire_List->Get_Empire(3)));
  EXPECT_FALSE(second.Is_Same_Controller_Kind(*Empire_List->Get_Empire(1)));
  // An empire matches itself, here one that is not computer controlled.
  EXPECT_TRUE(Empire_List->Get_Empire(1)->Get_Politics().Is_Same_Controller_Kind(
      *Empire_List->Get_Empire(1)));
  Game_Options->Set_Rule_Switch(2, false);
  EXPECT_FALSE(second.Is_Same_Controller_Kind(*Empire_List->Get_Empire(3)));
  // The options are a global created by this test, so they are released here and the switch does
  // not carry over into later tests.
  Game_Options.reset();
}

}  // namespace
