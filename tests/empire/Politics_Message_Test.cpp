// Diplomatic messages and packages: items joining and leaving a package,
// what a giver can provide, the message record with its older forms, the
// pending queue, and carrying messages out: every kind's two log copies
// holding the message, message proposals to alliances,
// treaties, exchanges, the founding of an alliance and the host's refusal
// of forged messages.

#include <gtest/gtest.h>

#include "Empire_Test_Support.h"
#include "empire/Alliance.h"
#include "empire/CargoItem.h"
#include "empire/CargoItemList.h"
#include "empire/PlanetOwner.h"
#include "empire/Politics.h"
#include "empire/Politics_AllianceProposal.h"
#include "empire/Politics_HostChecks.h"
#include "empire/Politics_Log.h"
#include "empire/Politics_MessagePackage.h"
#include "empire/Politics_Parties.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_Planet.h"
#include "galaxy/SpaceObject_Ship.h"
#include "script/Ai_Minis.h"
#include "turn/GameOptions.h"

using Stream_Test::TBytes;
using Stream_Test::Written;

namespace {

// Sets up three empires with 1,000 of each of resources 1 to 3, an empty alliance list and default
// game options. Systems, space objects and vehicle designs are not part of it: a test that needs
// them makes the global list itself and resets it at its end, because TearDown here does not.
// Messages are mostly run with Execute_Message, and the tests then look at the empires' stores,
// political status and event logs.
class Politics_Message : public TEmpire_Test {
 protected:
  void SetUp() override {
    // The base comes first because it makes Empire_List, which the loop below fills.
    TEmpire_Test::SetUp();
    Alliance_List = std::make_unique<TAlliance_List>();
    Game_Options = std::make_unique<TGame_Options>();
    for (int n = 1; n <= 3; ++n) {
      TEmpire* empire = Empire_List->Create_Empire(n);
      // A resource's id is its index in this array, so resource 1 is the second value and index 0
      // stays unused by the tests.
      empire->Stored_Amounts = {0, 1000, 1000, 1000, 0, 0};
    }
  }
  void TearDown() override {
    // Released before the base teardown, in the reverse order of SetUp.
    Game_Options.reset();
    Alliance_List.reset();
    TEmpire_Test::TearDown();
  }

  // Dereferences the result unchecked, so n must be an empire that exists: 1 to 3 unless the test
  // creates more.
  static TEmpire& Empire(int n) { return *Empire_List->Get_Empire(n); }
  // Both parties are empires. For an alliance as a party, a test overwrites the target fields or
  // calls Set_Header again.
  static TPolitics_Message_Values Message(std::uint8_t kind, int sender = 1, int target = 2) {
    TPolitics_Message_Values message;
    message.Set_Header(kind, Party_Empire, sender, Party_Empire, target, 2);
    return message;
  }
  static int Entries_Of_Kind(const TEmpire& empire, std::uint8_t kind) {
    int count = 0;
    const TEmpire_Log_Entry_List& log = empire.Get_Event_Log();
    // Log entries are numbered from 1 to Count inclusive, and the comparison adds 1 for a match
    // and 0 otherwise.
    for (int n = 1; n <= log.Count(); ++n) count += log.Get_Entry(n)->Entry_Kind == kind;
    return count;
  }
  // Writes one treaty element or alliance rule that is not set, a false flag followed by a zero
  // byte, as the oldest message form in these tests holds them.
  static void Written_Pair(TWriter& w) {
    Stream_Write_Boolean(w, false);
    Stream_Write_Byte(w, 0);
  }
  // Hides the base class's Saved for empires inside this fixture, so a call with an empire would
  // need the TEmpire_Test:: prefix here.
  static TBytes Saved(const TPolitics_Message_Values& message) {
    return Written([&](TWriter& w) { message.Save_To_Stream(w); });
  }
};

TEST_F(Politics_Message, PackageItemsJoinAndLeave) {
  TMessage_Package package;
  package.Add_Item("Alloys", Package_Item::Resource, 1, 600);
  package.Add_Item("Alloys", Package_Item::Resource, 1, 600);
  package.Add_Item("Swift", Package_Item::Ship, 40, 0);
  package.Add_Item("Swift", Package_Item::Ship, 40, 0);
  package.Add_Item("", Package_Item::Ship_Count, 0, 1'500'000'000);
  package.Add_Item("", Package_Item::Ship_Count, 0, 1'500'000'000);
  // Six adds leave four items: the two resource entries merge by kind and id, and so do the two
  // ship counts, while the same ship added twice stays two items.
  ASSERT_EQ(package.Count(), 4);
  EXPECT_EQ(package.Get_Item_Amount(1), 1200);
  EXPECT_EQ(package.Get_Item_Kind(3), Package_Item::Ship);
  // The sum of 3,000,000,000 does not fit a 32-bit amount, so the merge stops at 2,000,000,000
  // instead of wrapping to a negative number.
  EXPECT_EQ(package.Get_Item_Amount(4), 2'000'000'000);
  EXPECT_TRUE(package.Has_Count_Items());
  // A position past the last item answers kind 0 rather than failing.
  EXPECT_EQ(package.Get_Item_Kind(5), 0);

  package.Reduce_Item(1, 40);
  EXPECT_EQ(package.Get_Item_Amount(1), 1160);
  package.Reduce_Item(1, 1160);
  package.Reduce_Item(1, 0);
  // Taking 1,160 from the remaining 1,160 removes the resource and moves the others up. Position 1
  // is then the first ship, whose amount is 0, so reducing it by 0 removes it as well. One ship
  // and the ship count remain.
  EXPECT_EQ(package.Count(), 2);
  EXPECT_EQ(package.Get_Item_Kind(2), Package_Item::Ship_Count);
  EXPECT_EQ(Package_Item_Kind_Name(Package_Item::Tech_Area_Count),
            Main_Strings->Get_Text(Sec::Politics_MessagePackage, 4));
}

TEST_F(Politics_Message, GiverMustHoldWhatItOffers) {
  struct TCase {
    std::uint8_t Kind;
    std::int32_t Id, Amount;
    bool Provides;
  };
  // Gives empire 1 the one contact it can offer. Empire 2 is left out on purpose, so that the two
  // contact cases below differ in their answer.
  Empire(1).Get_Political_Status().Set_Contact(Party_Empire, 3);
  const TCase cases[] = {
      {Package_Item::Resource, 1, 1000, true},  {Package_Item::Resource, 1, 1001, false},
      {Package_Item::Contact, 3, 0, true},      {Package_Item::Contact, 2, 0, false},
      {Package_Item::Planet, 77, 0, true},      {Package_Item::System_Map, 5, 0, false},
      {Package_Item::Planet_Count, 0, 3, true},
  };
  // A new package for each case keeps the items apart: in a shared one the amounts 1,000 and 1,001
  // of resource 1 would merge to 2,001. The resource pair marks the exact limit, since the empire
  // holds 1,000. The planet case passes though the test sets up no planet 77, and the planet count
  // passes without any planets, while the map of system 5 is turned down.
  for (const TCase& c : cases) {
    TMessage_Package package;
    package.Add_Item("", c.Kind, c.Id, c.Amount);
    EXPECT_EQ(package.Can_Giver_Provide(1), c.Provides) << int(c.Kind) << " " << c.Id;
  }
  // An empty package asks nothing of the giver, so it passes.
  EXPECT_TRUE(TMessage_Package{}.Can_Giver_Provide(1));
  TMessage_Package gift;
  // The amount is more than any of the three empires holds, so the answer rests on the giver's
  // absence and not on its stores.
  gift.Add_Item("", Package_Item::Resource, 2, 5000);
  EXPECT_TRUE(gift.Can_Giver_Provide(9));  // no such empire
}

TEST_F(Politics_Message, MessageRoundTripsAndReadsOlderForms) {
  TPolitics_Message_Values message = Message(16);
  // From here on the optional parts of the message get values of their own, so that one lost in
  // saving or loading shows up in the comparison.
  message.Set_Mentioned_Party(Party_Alliance, 3);
  message.System_Id = 12;
  message.Planet_Id = 345;
  message.Offer.Add_Item("Alloys", Package_Item::Resource, 1, 250);
  message.Demand.Add_Item("Nadir", Package_Item::System_Map, 12, 0);
  message.Treaty.Set_Element(1, true, 4);
  message.Rules.Set_Rule(2, true, 5);
  const TBytes saved = Saved(message);

  TMemoryStream stream;
  Stream_Test::Fill(stream, saved);
  TReader reader(stream, 255);
  TPolitics_Message_Values loaded;
  ASSERT_TRUE(loaded.Load_From_Stream(reader));
  EXPECT_EQ(loaded, message);
  // Saving the loaded message again also catches a field that the equality above might not look
  // at.
  EXPECT_EQ(Saved(loaded), saved);

  // Up to "0.80" a byte follows the tone; below "1.55" the named party is a
  // word naming an empire.
  struct TOld {
    const char* Version;
    bool Extra_Byte;
  };
  // The two versions sit at the edges of the rules above: "0.80" is the last with the extra byte,
  // and "1.54" comes just before the change at "1.55".
  for (const TOld& old : {TOld{"0.80", true}, TOld{"1.54", false}}) {
    // Loading depends on this global, so it must be set before the read. It is not put back here;
    // the fixture's TearDown does that.
    Loaded_File_Version = old.Version;
    const TBytes bytes = Written([&](TWriter& w) {
      // The old form is written field by field, because the current saver writes the current
      // layout.
      Stream_Write_Byte(w, 37);
      for (int party : {1, 2}) {
        Stream_Write_Byte(w, Party_Empire);
        Stream_Write_Longint(w, party);
      }
      Stream_Write_Byte(w, 3);
      if (old.Extra_Byte) Stream_Write_Byte(w, 9);
      // The named party as a bare word without a kind byte in front of it; the loader has to
      // supply Party_Empire by itself.
      Stream_Write_Word(w, 3);
      Stream_Write_Longint(w, 0);
      Stream_Write_Longint(w, 0);
      TMessage_Package{}.Save_To_Stream(w);
      TMessage_Package{}.Save_To_Stream(w);
      // At "1.54" the treaty and the rules already have the layout that their own savers write, so
      // nothing is left to write by hand.
      if (!old.Extra_Byte) {
        TTreaty_Elements{}.Save_To_Stream(w);
        TAlliance_Rules{}.Save_To_Stream(w);
        return;
      }
      // Treaty and rules of that age: their pairs without a count.
      Stream_Write_Text(w, "");
      // No count announces the pairs, so the loader has to expect exactly 26 treaty elements and
      // 27 rules. One pair too few or too many here would shift everything after it.
      for (int party = 0; party < 2; ++party) {
        Stream_Write_Byte(w, 0);
        Stream_Write_Longint(w, 0);
      }
      for (int n = 1; n <= 26; ++n) Written_Pair(w);
      Stream_Write_Text(w, "");
      Stream_Write_Text(w, "");
      for (int n = 1; n <= 27; ++n) Written_Pair(w);
    });
    Stream_Test::Fill(stream, bytes);
    TReader old_reader(stream, 255);
    ASSERT_TRUE(loaded.Load_From_Stream(old_reader)) << old.Version;
    // In the first pass the loaded message still carried alliance 3 from the round trip above, so
    // this check shows that the old word replaced the kind too.
    EXPECT_EQ(loaded.Mentioned_Kind, Party_Empire);
    EXPECT_EQ(loaded.Mentioned_Id, 3);
    EXPECT_EQ(loaded.Tone, 3);
  }
}

TEST_F(Politics_Message, HostileCountsFailTheLoad) {
  // The stream holds a count of 2,000,000,000 and not a single item. The loader has to raise the
  // error and leave the package empty, rather than make room for items that cannot be there.
  const TBytes bytes = Written([&](TWriter& w) { Stream_Write_Longint(w, 2'000'000'000); });
  TMemoryStream stream;
  Stream_Test::Fill(stream, bytes);
  TReader reader(stream, 255);
  TMessage_Package package;
  EXPECT_THROW(package.Load_From_Stream(reader), EGame_Error);
  EXPECT_EQ(package.Count(), 0);
}

// The received copies of proposals count, whatever became of them; other
// messages and the sender's copies do not.
TEST_F(Politics_Message, ProposalsReceivedAreCountedByKind) {
  const struct {
    std::uint8_t kind;
    bool proposal;
  } cases[] = {{1, false}, {3, false}, {6, true},   {7, true},  {9, false}, {12, true},
               {13, true}, {15, true}, {16, false}, {18, true}, {19, true}, {22, true}};
  // A running total, because the logs are not cleared between cases: after kinds 6 and 7 it is 2,
  // kind 9 leaves it at 2, and the last case brings it to 8.
  int expected = 0;
  for (const auto& c : cases) {
    Execute_Message(Message(c.kind), "", true);
    expected += c.proposal;
    EXPECT_EQ(Empire(2).Get_Event_Log().Count_Proposals_Received(), expected) << int(c.kind);
    // Empire 1 sends every message here, so its log holds just the sender's copies and the count
    // stays 0.
    EXPECT_EQ(Empire(1).Get_Event_Log().Count_Proposals_Received(), 0) << int(c.kind);
  }
}

TEST_F(Politics_Message, PendingQueueRunsInOrderAndRoundTrips) {
  TEmpire_PendingMessages& queue = Empire(1).Get_Pending_Messages();
  TPolitics_Message_Values proposal = Message(6);
  proposal.Treaty.Set_Element(7, true, 3);
  queue.Add_Message(Message(3), "");
  queue.Add_Message(Message(9), "");
  queue.Add_Message(Message(16), "Gladly.");
  // Kinds 9 and 16 count as responses and kind 3 does not.
  EXPECT_EQ(queue.Count_Responses(), 2);

  // The round trip has to come before Execute_All, which empties the queue.
  const TBytes saved = Written([&](TWriter& w) { queue.Save_To_Stream(w); });
  TMemoryStream stream;
  Stream_Test::Fill(stream, saved);
  TReader reader(stream, 255);
  TEmpire_PendingMessages loaded;
  ASSERT_TRUE(loaded.Load_From_Stream(reader));
  EXPECT_EQ(Written([&](TWriter& w) { loaded.Save_To_Stream(w); }), saved);
  // The third message is the one with a text, so this also shows that the texts stay with their
  // positions.
  EXPECT_EQ(loaded.Get_Text(3), "Gladly.");

  // Hostility first, then the treaty: the treaty stands.
  queue.Execute_All();
  EXPECT_EQ(queue.Count(), 0);
  // Both sides are checked because empire 1 alone queued the messages, yet the state has to change
  // for empire 2 as well. Had the queue run backwards, the hostile kind 3 would have come last and
  // no treaty would stand.
  EXPECT_EQ(Empire(1).Get_Political_Status().Get_State(Party_Empire, 2), State_Treaty);
  EXPECT_EQ(Empire(2).Get_Political_Status().Get_State(Party_Empire, 1), State_Treaty);
}

TEST_F(Politics_Message, EveryKindWritesBothCopies) {
  // Nothing is reset between kinds, so a later kind runs on whatever states, stores and alliances
  // the earlier ones left behind.
  for (int kind = 1; kind <= Message_Kind_Count; ++kind) {
    // Kind 21 marks the receiver's copy and 96 the sender's. Counting before and after each
    // message shows a lost copy as well as a doubled one.
    const int received = Entries_Of_Kind(Empire(2), 21);
    const int sent = Entries_Of_Kind(Empire(1), 96);
    EXPECT_TRUE(Execute_Message(Message(static_cast<std::uint8_t>(kind)), "", true));
    EXPECT_EQ(Entries_Of_Kind(Empire(2), 21), received + 1) << "kind " << kind;
    EXPECT_EQ(Entries_Of_Kind(Empire(1), 96), sent + 1) << "kind " << kind;
  }
  TPolitics_Message_Values odd = Message(1);
  // A target that is neither an empire nor an alliance makes Execute_Message return false, yet the
  // sender still gets its copy.
  odd.Target_Kind = Party_Other;
  const int sent = Entries_Of_Kind(Empire(1), 96);
  EXPECT_FALSE(Execute_Message(odd, "", true));
  EXPECT_EQ(Entries_Of_Kind(Empire(1), 96), sent + 1);
}

// Each copy holds the message: it survives the log's record, shows the
// sender (received) or the target (sent) as its picture, and an alliance
// party gets its copy in the alliance's log.
TEST_F(Politics_Message, CopiesCarryTheMessage) {
  TPolitics_Message_Values gift = Message(12);
  gift.Offer.Add_Item("", Package_Item::Resource, 1, 50);
  Execute_Message(gift, "Take it", true);
  // This reference points into empire 2's log, so what is saved and reloaded below is the real
  // entry and not one made for the test.
  const TLog_Entry& received = *Empire(2).Get_Event_Log().Get_Entry(1);
  ASSERT_TRUE(received.Message.has_value());
  EXPECT_EQ(*received.Message, gift);
  TLog_Picture first, second;
  received.Get_Pictures(first, second);
  EXPECT_EQ(first.Name, "1");
  Empire(1).Get_Event_Log().Get_Entry(1)->Get_Pictures(first, second);
  EXPECT_EQ(first.Name, "2");

  const TBytes bytes = Written([&](TWriter& w) { received.Save_To_Stream(w); });
  TLog_Entry loaded;
  ASSERT_TRUE(Load_Record(loaded, bytes));
  ASSERT_TRUE(loaded.Message.has_value());
  EXPECT_EQ(*loaded.Message, gift);
  // Byte equality covers the rest of the entry as well, beyond the message compared above.
  EXPECT_EQ(Written([&](TWriter& w) { loaded.Save_To_Stream(w); }), bytes);

  TAlliance_Obj pact;
  pact.Add_Member(3);
  // The returned id is what the message header and the later lookup use, not the local pact.
  const std::uint16_t id = Alliance_List->Add_Alliance(pact);
  TPolitics_Message_Values to_pact = Message(1);
  // Message made a header for an empire; changing the kind and the id together turns the target
  // into the alliance.
  to_pact.Target_Kind = Party_Alliance;
  to_pact.Target_Id = id;
  Execute_Message(to_pact, "", true);
  const TEmpire_Log_Entry_List& pact_log = Alliance_List->Get_Alliance(id)->Get_Event_Log();
  ASSERT_EQ(pact_log.Count(), 1);
  EXPECT_EQ(pact_log.Get_Entry(1)->Entry_Kind, Received_Message_Entry);
  // In an alliance's log the owner number is the alliance's id, not that of a member.
  EXPECT_EQ(pact_log.Get_Entry(1)->Owner_Number, id);
}

// A message to an alliance travels in a proposal; once passed it is carried
// out with the entry's text as written.
TEST_F(Politics_Message, PassedMessageProposalsCarryTheMessageOut) {
  // The sender needs a real name for the search below to prove something, since std::string::find
  // succeeds at once for an empty string.
  Empire(1).Set_Empire_Name("Vessari", "Concord");
  TAlliance_Obj pact;
  pact.Add_Member(2);
  const std::uint16_t id = Alliance_List->Add_Alliance(pact);
  TAlliance_Obj& alliance = *Alliance_List->Get_Alliance(id);
  TPolitics_Message_Values note = Message(1);
  note.Target_Kind = Party_Alliance;
  note.Target_Id = id;
  TLog_Entry entry;
  // This fills the entry without adding it to the log it is given; the log is still empty until
  // the proposal is applied further down.
  Make_Alliance_Proposal_Log_Entry(note, "Hear us", alliance.Get_Event_Log(), entry);
  EXPECT_NE(entry.Text.find(Empire(1).Get_Empire_Full_Name()), std::string::npos) << entry.Text;
  EXPECT_NE(entry.Text.find("Hear us"), std::string::npos);
  EXPECT_EQ(entry.Owner_Number, id);
  // A sender empire that is gone leaves title and text empty.
  TLog_Entry orphan;
  Make_Alliance_Proposal_Log_Entry(Message(1, 9, 2), "x", alliance.Get_Event_Log(), orphan);
  // Joining the two strings checks both for being empty at once.
  EXPECT_EQ(orphan.Title + orphan.Text, "");

  TAlliance_Proposal proposal;
  // The proposal carries the finished entry, and applying it stands for the vote having passed.
  // The alliance's log must then hold the same text unchanged, and the sender gets a single sent
  // copy.
  proposal.Init_Send_Message(2, entry);
  proposal.Apply_To_Alliance(&alliance);
  ASSERT_EQ(alliance.Get_Event_Log().Count(), 1);
  EXPECT_EQ(alliance.Get_Event_Log().Get_Entry(1)->Text, entry.Text);
  EXPECT_EQ(Entries_Of_Kind(Empire(1), Sent_Message_Entry), 1);
}

TEST_F(Politics_Message, CopiesQuoteTheTextOrTheKindsOwn) {
  Empire(1).Set_Empire_Name("Vessari", "Concord");
  // With an empty text the copy quotes the wording that belongs to kind 44, placed in quotation
  // marks beside the sender's full name.
  Execute_Message(Message(44), "", true);
  const TLog_Entry& copy = *Empire(2).Get_Event_Log().Get_Entry(1);
  const std::string own = Main_Strings->Get_Text(Sec::Politics, 88);
  EXPECT_NE(copy.Text.find("\"" + own + "\""), std::string::npos) << copy.Text;
  EXPECT_NE(copy.Text.find(Empire(1).Get_Empire_Full_Name()), std::string::npos);
  // A named party that is gone leaves the quotes empty.
  TPolitics_Message_Values warning = Message(37);
  // Empire 9 does not exist. The loose search for two quotation marks in a row finds the quote
  // left with nothing inside.
  warning.Set_Mentioned_Party(Party_Empire, 9);
  Execute_Message(warning, "", true);
  EXPECT_NE(Empire(2).Get_Event_Log().Get_Entry(2)->Text.find("\"\""), std::string::npos);
  // With false as the last argument the text goes into the log unchanged, without quotation marks
  // or the sender's name, hence the full comparison. The entries are 1, 2 and 3 because each
  // message adds one to empire 2's log.
  Execute_Message(Message(44), "As written", false);
  EXPECT_EQ(Empire(2).Get_Event_Log().Get_Entry(3)->Text, "As written");
}

TEST_F(Politics_Message, ExchangeMovesExactlyTheSwappedPackages) {
  // The sender has to know empire 3 itself before it can pass the contact on.
  Empire(1).Get_Political_Status().Set_Contact(Party_Empire, 3);
  TPolitics_Message_Values answer = Message(16);
  answer.Offer.Add_Item("", Package_Item::Resource, 1, 300);
  answer.Offer.Add_Item("", Package_Item::Contact, 3, 0);
  answer.Demand.Add_Item("", Package_Item::Resource, 2, 5000);  // more than it holds
  Execute_Message(answer, "", true);
  // Resource 1 moves by the offered 300, giving 700 and 1,300. Of the 5,000 demanded of resource
  // 2, empire 2 can hand over just its 1,000, giving 2,000 and 0. Resource 3 is in neither package
  // and stays as it was.
  EXPECT_EQ(Empire(1).Stored_Amounts, (std::array<std::int32_t, 6>{0, 700, 2000, 1000, 0, 0}));
  EXPECT_EQ(Empire(2).Stored_Amounts, (std::array<std::int32_t, 6>{0, 1300, 0, 1000, 0, 0}));
  // A contact that is handed over works both ways: empire 2 now knows empire 3, and empire 3 knows
  // empire 2.
  EXPECT_TRUE(Empire(2).Get_Political_Status().Has_Contact_With(Party_Empire, 3));
  EXPECT_TRUE(Empire(3).Get_Political_Status().Has_Contact_With(Party_Empire, 2));
  // A negative amount takes nothing from the receiver.
  TPolitics_Message_Values tribute = Message(20);
  tribute.Demand.Add_Item("", Package_Item::Resource, 3, -500);
  Execute_Message(tribute, "", true);
  // Plain arithmetic with -500 would leave empire 1 at 500 and empire 2 at 1,500, so both stores
  // are checked.
  EXPECT_EQ(Empire(1).Stored_Amounts[3], 1000);
  EXPECT_EQ(Empire(2).Stored_Amounts[3], 1000);
}

// Empires 2 and 3 form an alliance with 1,000 of each resource apiece.
TEST_F(Politics_Message, AnAllianceIsAFullParty) {
  TAlliance_Obj founding;
  founding.Get_Rules().Set_Name("Sable Compact");
  const int id = Alliance_List->Add_Alliance(founding);
  // Members are added to the alliance found in the list; the local founding was just the pattern
  // for its rules.
  TAlliance_Obj& alliance = *Alliance_List->Get_Alliance(id);
  alliance.Add_Member(2);
  alliance.Add_Member(3);
  EXPECT_EQ(Party_Name(Party_Alliance, id), "Sable Compact");

  // War and peace change the alliance's own status.
  TPolitics_Message_Values war = Message(3);
  // Message wrote a header from empire 1 to empire 2; this one replaces it, so that the alliance
  // itself is the sender.
  war.Set_Header(3, Party_Alliance, id, Party_Empire, 1, 2);
  Execute_Message(war, "", true);
  // The state is kept on both sides, in the alliance's own status and in that of empire 1, so a
  // change must reach both.
  EXPECT_TRUE(alliance.Get_Status().Is_Red_State(Party_Empire, 1));
  EXPECT_TRUE(Empire(1).Get_Political_Status().Is_Red_State(Party_Alliance, id));

  // Gifts: the alliance gives what its members hold, ten apiece a pass,
  // and takes in the same way; both sides' logs say so by name.
  const struct {
    std::uint8_t giver_kind, receiver_kind;
    std::int32_t giver_id, receiver_id, amount;
    std::array<std::int32_t, 4> first_resource;  // empires 1 to 3, unused 0
  } cases[] = {
      {Party_Alliance, Party_Empire, id, 1, 25, {0, 1025, 985, 990}},
      {Party_Empire, Party_Alliance, 1, id, 25, {0, 975, 1015, 1010}},
      {Party_Alliance, Party_Empire, id, 1, 5000, {0, 3000, 0, 0}},
      {Party_Alliance, Party_Empire, id, 1, -40, {0, 1000, 1000, 1000}},
  };
  for (const auto& c : cases) {
    for (int n = 1; n <= 3; ++n) {
      // Each case starts again from 1,000 and from empty logs, so the expected stores and the
      // single log entry belong to that case alone.
      Empire(n).Stored_Amounts[1] = 1000;
      Empire(n).Get_Event_Log().Clear();
    }
    alliance.Get_Event_Log().Clear();
    TMessage_Package package;
    package.Add_Item("", Package_Item::Resource, 1, c.amount);
    // With 25 to give, empire 2 gives 10, empire 3 gives 10 and empire 2 the last 5, which leaves
    // 985 and 990; receiving 25 runs the same way to 1,015 and 1,010. For 5,000 the rounds end
    // when both members are empty, so 2,000 arrive. Calling Execute_Package directly keeps message
    // copies out of the logs.
    Execute_Package(c.giver_kind, c.giver_id, c.receiver_kind, c.receiver_id, package);
    for (int n = 1; n <= 3; ++n)
      EXPECT_EQ(Empire(n).Stored_Amounts[1], c.first_resource[n]) << c.amount << " empire " << n;
    // One entry is expected for -40 too, so a package that moves nothing is still reported to both
    // sides.
    EXPECT_EQ(alliance.Get_Event_Log().Count(), 1) << c.amount;
    EXPECT_EQ(Empire(1).Get_Event_Log().Count(), 1) << c.amount;
    EXPECT_NE(Empire(1).Get_Event_Log().Get_Entry(1)->Text.find("Sable Compact"), std::string::npos)
        << c.amount;
  }

  // A chart given to the alliance is every member's.
  System_List = std::make_unique<TSystem_List>();
  // A single system is enough, since the package names system 1.
  System_List->Set_Count(1);
  TMessage_Package chart;
  chart.Add_Item("", Package_Item::System_Map, 1, 0);
  // The chart goes to the members and marks nothing for the giver, so empire 1 is expected to stay
  // without system 1 while empires 2 and 3 have it.
  Execute_Package(Party_Empire, 1, Party_Alliance, id, chart);
  for (const int empire : {1, 2, 3})
    EXPECT_EQ(System_List->Get_System(1)->Is_Explored_By_Player(empire), empire != 1) << empire;
  // Reset here because neither fixture's TearDown frees the systems.
  System_List.reset();

  // A tech area given to the alliance raises each member one level, as far
  // as the alliance's best member is behind the giver.
  Add_Tech_Area("Propulsion", 10, 100);
  // The empires were created before the tech area existed, so their research is reset with the
  // area in place before levels are set.
  for (int n = 1; n <= 3; ++n) Empire(n).Get_Research().Reset();
  Empire(1).Get_Research().Set_Level_If_Allowed(1, 4, nullptr);
  Empire(2).Get_Research().Set_Level_If_Allowed(1, 2, nullptr);
  TMessage_Package knowledge;
  knowledge.Add_Item("", Package_Item::Tech_Area, 1, 0);
  // The giver stands at level 4 and the best member at 2. The first gift lifts empire 2 to 3 and
  // the second to 4; by then the alliance has caught up, and the third changes nothing.
  for (const std::uint16_t level_2 : {3, 4, 4}) {
    Execute_Package(Party_Empire, 1, Party_Alliance, id, knowledge);
    EXPECT_EQ(Empire(2).Get_Research().Get_Tech_Level(1), level_2);
  }
  // Empire 3 rose in the same two passes and stops at 2, although the giver is still ahead of it:
  // the limit is measured by the best member, not by each one.
  EXPECT_EQ(Empire(3).Get_Research().Get_Tech_Level(1), 2);
}

TEST_F(Politics_Message, StatesTreatiesAndAlliances) {
  TPolitics_Message_Values accept = Message(8);
  accept.Treaty.Set_Name("Reach Accord");
  accept.Treaty.Set_Element(6, true, 3);
  Execute_Message(accept, "", true);
  // The treaty has to be held by both empires, each under the number of the other, and with
  // exactly the elements the message carried.
  for (auto [holder, other] : {std::pair{1, 2}, std::pair{2, 1}}) {
    const TTreaty_Elements* treaty =
        Empire(holder).Get_Political_Status().Get_Treaty_Elements(Party_Empire, other);
    ASSERT_NE(treaty, nullptr);
    EXPECT_EQ(*treaty, accept.Treaty);
  }
  // Sent by empire 2 this time, yet empire 1's status turns red, so the war does not depend on
  // which side declares it. Kind 14 then takes the two back to plain contact.
  Execute_Message(Message(3, 2, 1), "", true);
  EXPECT_TRUE(Empire(1).Get_Political_Status().Is_Red_State(Party_Empire, 2));
  Execute_Message(Message(14), "", true);
  EXPECT_EQ(Empire(2).Get_Political_Status().Get_State(Party_Empire, 1), State_Contact);

  // Founding: both join; a second founding with a member forms nothing.
  Empire(1).Get_Political_Status().Set_Contact(Party_Empire, 3);
  TPolitics_Message_Values founding = Message(23);
  founding.Rules.Set_Name("Amber Pact");
  founding.Rules.Set_Rule(8, true, 1);
  Execute_Message(founding, "", true);
  ASSERT_EQ(Alliance_List->Count(), 1);
  EXPECT_EQ(Empire(1).Get_Politics().Alliance_Id, 1);
  EXPECT_EQ(Empire(2).Get_Politics().Alliance_Id, 1);
  // Empire 2 had not been given this contact; it comes from its fellow founder, empire 1.
  EXPECT_TRUE(Empire(2).Get_Political_Status().Has_Contact_With(Party_Empire, 3));
  // The alliance takes the proposed rules and knows whom its founders know.
  const TAlliance_Obj& alliance = *Alliance_List->Get_Alliance(1);
  EXPECT_EQ(alliance.Get_Rules(), founding.Rules);
  EXPECT_EQ(Party_Name(Party_Alliance, 1), "Amber Pact");
  for (const int empire : {1, 2, 3})
    EXPECT_TRUE(alliance.Get_Status().Has_Contact_With(Party_Empire, empire)) << empire;
  // Empire 3 tries to found an alliance with empire 2, which already belongs to alliance 1, so the
  // count must not grow.
  Execute_Message(Message(23, 3, 2), "", true);
  EXPECT_EQ(Alliance_List->Count(), 1);
}

TEST_F(Politics_Message, SurrenderNeedsTheOptionAndAReceiver) {
  // The list is empty, so the stores alone show whether a surrender took place.
  Space_Object_List = std::make_unique<TSpace_Object_List>();
  // The attempts that must fail come first. Had one of them gone through, empire 1's 1,000 would
  // be gone and the following checks would show it.
  Execute_Message(Message(4, 1, 9), "", true);
  EXPECT_EQ(Empire(1).Stored_Amounts[1], 1000);
  Game_Options->Allow_Surrender = false;
  Execute_Message(Message(4), "", true);
  EXPECT_EQ(Empire(2).Stored_Amounts[1], 1000);
  Game_Options->Allow_Surrender = true;
  // An alliance without members takes nothing, so nothing is lost to it.
  TAlliance_Obj empty;
  const int alliance = Alliance_List->Add_Alliance(empty);
  TPolitics_Message_Values to_nobody = Message(4);
  to_nobody.Set_Header(4, Party_Empire, 1, Party_Alliance, alliance, 2);
  Execute_Message(to_nobody, "", true);
  EXPECT_EQ(Empire(1).Stored_Amounts[1], 1000);
  Execute_Message(Message(4), "", true);
  // With the option on and a real receiver everything goes over: 1,000 joins the 1,000 that empire
  // 2 already held.
  EXPECT_EQ(Empire(1).Stored_Amounts[1], 0);
  EXPECT_EQ(Empire(2).Stored_Amounts[1], 2000);
  Space_Object_List.reset();
}

TEST_F(Politics_Message, ObjectsChangeHandsAndPlanetsGoFree) {
  Space_Object_List = std::make_unique<TSpace_Object_List>();
  TShip ship;
  ship.Name = "Lantern";
  ship.Owner = 1;
  const std::int32_t ship_id = Space_Object_List->Add_Object(ship, true);
  TPlanet planet;
  planet.Name = "Vell II";
  planet.Colonize(1);
  const std::int32_t planet_id = Space_Object_List->Add_Object(planet, true);

  TPolitics_Message_Values gift = Message(16);
  gift.Offer.Add_Item("Lantern", Package_Item::Ship, ship_id, 0);
  gift.Demand.Add_Item("Vell II", Package_Item::Planet, planet_id, 0);  // not the target's
  // The ship moves because the offer comes from its owner. The demand is addressed to empire 2,
  // but empire 1 owns the planet, so that part moves nothing.
  Execute_Message(gift, "", true);
  EXPECT_EQ(Space_Object_List->Get_Object_By_ID(ship_id)->Get_Owner_Empire(), 2);
  EXPECT_EQ(Space_Object_List->Get_Object_By_ID(planet_id)->Get_Owner_Empire(), 1);
  // Kind 13 tells the receiver of a gain and kind 12 the giver of a loss. One of each matches the
  // single object that moved.
  EXPECT_EQ(Entries_Of_Kind(Empire(2), 13), 1);
  EXPECT_EQ(Entries_Of_Kind(Empire(1), 12), 1);

  // With twenty empires a freed planet goes to an empire that is not a minor
  // one, or stays when there is none.
  Number_Of_Players = 20;
  for (int n = 4; n <= 20; ++n) Empire_List->Create_Empire(n);
  // Leaves empire 7 as the only one of empires 2 to 20 that is not minor, and so the one open to
  // take the planet over from empire 1.
  for (int n = 2; n <= 20; ++n) Empire(n).Set_Minor_Empire(n != 7);
  EXPECT_TRUE(Execute_Free_Planet(planet_id));
  // Marking these two makes all twenty empires minor, so no taker is left and the call returns
  // false.
  Empire(1).Set_Minor_Empire(true);
  Empire(7).Set_Minor_Empire(true);
  EXPECT_FALSE(Execute_Free_Planet(planet_id));
  // An id that belongs to a ship is turned down as well.
  EXPECT_FALSE(Execute_Free_Planet(ship_id));
  Number_Of_Players = 0;
  Space_Object_List.reset();
}

// A colony given away with items in its queue leaves them behind: the new
// owner finds it empty and listed among its own queues, the old owner no
// longer lists it, the new owner's ministers take it over, and the ship given
// with it counts as having left its design's service.
TEST_F(Politics_Message, AGiftedColonyLeavesItsQueueBehind) {
  Space_Object_List = std::make_unique<TSpace_Object_List>();
  Vehicle_Design_List = std::make_unique<TVehicle_Design_List>();
  auto design = std::make_unique<TVehicle_Design>();
  // The design belongs to the giver, so handing over its ship is a loss in the design's
  // statistics.
  design->Empire_Id = 1;
  const std::int32_t design_id = Vehicle_Design_List->Add_Design(std::move(design));
  TShip ship;
  ship.Name = "Lantern";
  ship.Owner = 1;
  ship.Design_Id = design_id;
  const std::int32_t ship_id = Space_Object_List->Add_Object(ship, true);
  TPlanet planet;
  planet.Name = "Vell II";
  planet.Colonize(1);
  std::string reason;
  // Two items make sure that the whole queue is emptied and not just its first entry. They are
  // added before the planet goes into the object list, so the listed planet carries them.
  ASSERT_TRUE(planet.Get_Construction_Queue()->Add_Item(1, 1, 1, 2, false, reason));
  ASSERT_TRUE(planet.Get_Construction_Queue()->Add_Item(1, 1, 1, 3, false, reason));
  const std::int32_t planet_id = Space_Object_List->Add_Object(planet, true);
  // Puts the planet on empire 1's list before the gift; without this the later count of 0 would
  // hold even if nothing had been taken off.
  Empire(1).Get_Construction_Queues().Update_Queue_List(1);
  // This setting on the receiver is what the two Is_Flagged checks below look for, on the planet
  // and on the ship.
  Empire(2).Get_Ministers().Control_New_Assets = true;
  // A date other than 0 lets the test see when empire 2 first met the design: 25 has to turn up in
  // Seen_Turns.
  Current_Game_Date = 25;

  TPolitics_Message_Values gift = Message(16);
  gift.Offer.Add_Item("Vell II", Package_Item::Planet, planet_id, 0);
  gift.Offer.Add_Item("Lantern", Package_Item::Ship, ship_id, 0);
  Execute_Message(gift, "", true);

  TSpace_Object& given = *Space_Object_List->Get_Object_By_ID(planet_id);
  EXPECT_EQ(given.Get_Owner_Empire(), 2);
  EXPECT_EQ(given.Get_Construction_Queue()->Count(), 0);
  EXPECT_TRUE(given.Is_Flagged());
  EXPECT_TRUE(Space_Object_List->Get_Object_By_ID(ship_id)->Is_Flagged());
  // Index_Of counts from 1, so 1 means the first place in the list.
  EXPECT_EQ(Empire(2).Get_Construction_Queues().Queue_Object_Ids.Index_Of(planet_id), 1);
  EXPECT_EQ(Empire(1).Get_Construction_Queues().Queue_Object_Ids.Count(), 0);
  const TVehicle_Design& counted = *Vehicle_Design_List->Get_Design_By_Id(design_id);
  EXPECT_EQ(counted.Get_Statistics().Lost_Otherwise, 1);
  // The at call throws if empire 2 has no entry, so a missing record fails the test instead of
  // reading as 0.
  EXPECT_EQ(counted.Seen_Turns.at(2), 25);
  // The date is a global that TearDown does not touch, so it is put back here.
  Current_Game_Date = 0;
  Vehicle_Design_List.reset();
  Space_Object_List.reset();
}

// Alliance 1 of empires 2 and 3 surrenders whole to empire 1, and empire 1
// to the alliance. The empires hold 1,000 of each resource apiece and level
// 1 in the one tech area, but for the surrendering side's expert at level 3;
// the surrendering side owns a design and the queue of Vell II. Empire 4
// looks on, carrying people of empires 1 and 3 on its planet.
TEST_F(Politics_Message, AnAllianceSurrendersAndIsSurrenderedToWhole) {
  Add_Tech_Area("Propulsion", 10, 100);
  Current_Game_Date = 30;
  const struct {
    std::uint8_t kind, receiver_kind;
    // The expert is the empire at level 3 and also the owner of the design.
    std::uint16_t expert, vell_owner;
    std::array<std::uint16_t, 4> owners;      // Ash, Birch, Cedar, Vell II
    std::array<std::int32_t, 5> first_store;  // empires 1 to 4, unused 0
    std::array<std::uint16_t, 5> tech_level;  // empires 1 to 4, unused 0
    std::array<std::uint16_t, 2> carried;     // empire 4's groups of empires 1 and 3
    std::vector<int> learners;                // empires that learn the design
  } cases[] = {
      {Party_Alliance,
       Party_Empire,
       3,
       3,
       {1, 1, 1, 1},
       {0, 3000, 0, 0, 1000},
       {0, 2, 1, 3, 1},
       {1, 1},
       {1}},
      {Party_Empire,
       Party_Alliance,
       1,
       1,
       {2, 3, 2, 3},
       {0, 0, 1500, 1500, 1000},
       {0, 3, 2, 2, 1},
       {2, 3},
       {2, 3}},
  };
  // In the first case empire 1 takes 1,000 from each member on top of its own and holds 3,000. It
  // rises from level 1 to 2 and not to the expert's 3, since a surrender passes on one level. The
  // people of empire 3 on the onlooker's planet become its own.
  for (const auto& c : cases) {
    const std::string label =
        c.kind == Party_Alliance ? "alliance surrenders" : "empire surrenders";
    // The lists are rebuilt for each case, so neither the objects nor the alliance of the first
    // case reach the second.
    Space_Object_List = std::make_unique<TSpace_Object_List>();
    Vehicle_Design_List = std::make_unique<TVehicle_Design_List>();
    Alliance_List = std::make_unique<TAlliance_List>();
    TAlliance_Obj founding;
    const int id = Alliance_List->Add_Alliance(founding);
    TAlliance_Obj& alliance = *Alliance_List->Get_Alliance(id);
    alliance.Add_Member(2);
    alliance.Add_Member(3);
    for (int n = 1; n <= 4; ++n) {
      // Empire 4's log entries are expected to number one in both cases, so the second case relies
      // on Create_Empire starting an empire afresh when its number is already taken.
      TEmpire& empire = *Empire_List->Create_Empire(n);
      empire.Stored_Amounts = {0, 1000, 1000, 1000, 0, 0};
      empire.Get_Research().Set_Level_If_Allowed(1, n == c.expert ? 3 : 1, nullptr);
    }
    // A party is named by kind and id together: the id is the alliance's or that of empire 1,
    // depending on the side it takes in this case.
    const std::int32_t surrendering = c.kind == Party_Alliance ? id : 1;
    const std::int32_t receiving = c.kind == Party_Alliance ? 1 : id;
    (c.kind == Party_Alliance ? alliance.Get_Status() : Empire(1).Get_Political_Status())
        .Set_Contact(Party_Empire, 4);
    auto design = std::make_unique<TVehicle_Design>();
    design->Empire_Id = c.expert;
    const std::int32_t design_id = Vehicle_Design_List->Add_Design(std::move(design));
    std::array<std::int32_t, 4> ids{};
    const char* names[] = {"Ash", "Birch", "Cedar"};
    // One ship for each of the three empires, so in both cases the surrendering side has ships to
    // give and the receiving side has one that must stay where it is.
    const std::uint16_t ship_owners[] = {2, 3, 1};
    for (int n = 0; n < 3; ++n) {
      TShip ship;
      ship.Name = names[n];
      ship.Owner = ship_owners[n];
      ids[n] = Space_Object_List->Add_Object(ship, true);
    }
    TPlanet vell;
    vell.Name = "Vell II";
    std::string reason;
    ASSERT_TRUE(vell.Colonize(c.vell_owner).Construction_Queue.Add_Item(1, 1, 1, 2, false, reason));
    ids[3] = Space_Object_List->Add_Object(vell, true);
    TPlanet onlooker;
    onlooker.Colonize(4);
    // Two groups that differ in their empire: one belongs to the surrendering side and must change
    // hands, the other must be left alone.
    onlooker.Get_Cargo()->Add_Population(1, 1, 10, 0, 100, false);
    onlooker.Get_Cargo()->Add_Population(3, 1, 10, 0, 100, false);
    const std::int32_t onlooker_id = Space_Object_List->Add_Object(onlooker, true);
    // Lists the queue of Vell II with its first owner before the surrender, so that there is
    // something to take off the list.
    for (int n = 1; n <= 3; ++n)
      Empire(n).Get_Construction_Queues().Update_Queue_List(static_cast<std::uint16_t>(n));

    TPolitics_Message_Values surrender;
    surrender.Set_Header(4, c.kind, surrendering, c.receiver_kind, receiving, 2);
    Execute_Message(surrender, "", true);

    // In the second case the alliance shares out what it gets: Cedar goes to empire 2 and Vell II
    // to empire 3, while Ash and Birch stay. The 1,000 of empire 1 is split into 500 each, making
    // 1,500. Both members rise from level 1 to 2, and the people of empire 1 pass to empire 2.
    for (int n = 0; n < 4; ++n)
      EXPECT_EQ(Space_Object_List->Get_Object_By_ID(ids[n])->Get_Owner_Empire(), c.owners[n])
          << label << ", object " << n;
    for (int n = 1; n <= 4; ++n) {
      EXPECT_EQ(Empire(n).Stored_Amounts[1], c.first_store[n]) << label << ", empire " << n;
      EXPECT_EQ(Empire(n).Get_Research().Get_Tech_Level(1), c.tech_level[n])
          << label << ", empire " << n;
      // Only the new holder of Vell II lists its queue.
      EXPECT_EQ(Empire(n).Get_Construction_Queues().Queue_Object_Ids.Count(),
                n == c.owners[3] ? 1 : 0)
          << label << ", empire " << n;
    }
    const TCargo_Item_List& carried =
        *Space_Object_List->Get_Object_By_ID(onlooker_id)->Get_Cargo();
    // A group that changed hands is half angry.
    const std::uint16_t first_empires[] = {1, 3};
    // In the first case both groups end up with empire 1 and are still expected as separate items
    // 1 and 2. Happiness is 50 for the group that changed hands and 0 for the other.
    for (int n = 0; n < 2; ++n) {
      const TCargo_Item_Population& group = *carried.Get_Item(n + 1)->Population();
      EXPECT_EQ(group.Empire_Id, c.carried[n]) << label << ", group " << n;
      EXPECT_EQ(group.Happiness, group.Empire_Id == first_empires[n] ? 0 : 50)
          << label << ", group " << n;
    }
    // The receiver hears of the ships, the planets and the stores, and of
    // the one level gained; the onlooker hears of the surrender.
    const TEmpire_Log_Entry_List& log = *Party_Event_Log(c.receiver_kind, receiving);
    int notices = 0, gains = 0;
    for (int n = 1; n <= log.Count(); ++n) {
      notices += log.Get_Entry(n)->Entry_Kind == 8;
      gains += log.Get_Entry(n)->Entry_Kind == 13;
    }
    EXPECT_EQ(notices, 3) << label;
    EXPECT_EQ(gains, 1) << label;
    // Empire 4 neither gives nor receives anything; the contact set up before the message is its
    // tie to the surrendering side.
    EXPECT_EQ(Entries_Of_Kind(Empire(4), 8), 1) << label;
    const TVehicle_Design& known = *Vehicle_Design_List->Get_Design_By_Id(design_id);
    for (const int learner : c.learners)
      EXPECT_EQ(known.Seen_Turns.at(learner), 30) << label << ", empire " << learner;
  }
  // Put back here, as the fixture does not reset the date.
  Current_Game_Date = 0;
  Vehicle_Design_List.reset();
  Space_Object_List.reset();
}

// Alliance 1 of empires 2 and 3; every ship lies in system 1.
TEST_F(Politics_Message, AnAllianceHandsOverObjectsMemberByMember) {
  System_List = std::make_unique<TSystem_List>();
  // The second system is for the ship that must not be caught when system 1 is handed over.
  System_List->Set_Count(2);
  Space_Object_List = std::make_unique<TSpace_Object_List>();
  TAlliance_Obj founding;
  const int id = Alliance_List->Add_Alliance(founding);
  TAlliance_Obj& alliance = *Alliance_List->Get_Alliance(id);
  alliance.Add_Member(2);
  alliance.Add_Member(3);
  const auto add_ship = [](const char* name, std::uint16_t owner, std::int32_t system) {
    TShip ship;
    ship.Name = name;
    ship.Owner = owner;
    ship.System = system;
    return Space_Object_List->Add_Object(ship);
  };
  const auto owner = [](std::int32_t ship) {
    return Space_Object_List->Get_Object_By_ID(ship)->Get_Owner_Empire();
  };
  const auto package = [](std::uint8_t kind, std::initializer_list<std::int32_t> ids) {
    TMessage_Package items;
    // The amount stays 0 because such an item is identified by its kind and id alone.
    for (const std::int32_t item : ids) items.Add_Item("", kind, item, 0);
    return items;
  };
  const std::int32_t own_1 = add_ship("Ash", 1, 1), own_2 = add_ship("Birch", 1, 1),
                     own_3 = add_ship("Cedar", 1, 1);

  // Given to the alliance, the ships go to its members in turn.
  Execute_Package(Party_Empire, 1, Party_Alliance, id,
                  package(Package_Item::Ship, {own_1, own_2, own_3}));
  // Three ships for two members: the turn goes to empire 2, then 3, then 2 again, and the log
  // counts below follow with 2, 1 and 3 entries.
  EXPECT_EQ(owner(own_1), 2);
  EXPECT_EQ(owner(own_2), 3);
  EXPECT_EQ(owner(own_3), 2);
  EXPECT_EQ(Entries_Of_Kind(Empire(2), 13), 2);
  EXPECT_EQ(Entries_Of_Kind(Empire(3), 13), 1);
  EXPECT_EQ(Entries_Of_Kind(Empire(1), 12), 3);

  // Given by the alliance, each leaves the member that holds it, which is
  // told; an object no member holds stays.
  const std::int32_t outsider = add_ship("Dune", 1, 2);
  // Cleared so that the entries of the first handover do not enter the counts for the second.
  for (int n = 1; n <= 3; ++n) Empire(n).Get_Event_Log().Clear();
  Execute_Package(Party_Alliance, id, Party_Empire, 1,
                  package(Package_Item::Ship, {own_2, outsider}));
  EXPECT_EQ(owner(own_2), 1);
  // Empire 3 held the ship and is told of the loss; empire 2, a member as well, hears nothing.
  // Empire 1 gets one gain, because the other ship in the package was its own already and did not
  // move.
  EXPECT_EQ(Entries_Of_Kind(Empire(3), 12), 1);
  EXPECT_EQ(Entries_Of_Kind(Empire(2), 12), 0);
  EXPECT_EQ(Entries_Of_Kind(Empire(1), 13), 1);

  // A system given by the alliance takes every member's object there.
  Execute_Package(Party_Alliance, id, Party_Empire, 1, package(Package_Item::System, {1}));
  // Ash and Cedar, both held by empire 2, are the ships that move now. Birch had come back before,
  // and the outsider in system 2 belonged to empire 1 all along.
  for (const std::int32_t ship : {own_1, own_2, own_3, outsider}) EXPECT_EQ(owner(ship), 1);

  // An alliance without members takes nothing.
  alliance.Remove_Member(2);
  alliance.Remove_Member(3);
  Execute_Package(Party_Empire, 1, Party_Alliance, id, package(Package_Item::Ship, {own_1}));
  // The ship stays with its giver and does not end up without an owner.
  EXPECT_EQ(owner(own_1), 1);
  Space_Object_List.reset();
  System_List.reset();
}

// Alliance 1 of empires 1 and 3 offers and asks of empire 2, and the other
// way round.
TEST_F(Politics_Message, AllianceSidesHaveCandidatesOfTheirMembers) {
  Number_Of_Players = 3;
  System_List = std::make_unique<TSystem_List>();
  System_List->Set_Count(3);
  Space_Object_List = std::make_unique<TSpace_Object_List>();
  // Sorted by name the ids run 2, 3, 1, so an expected list of 2 before 1 shows that names and not
  // ids set the order.
  const char* names[] = {"Vorn", "Aster", "Mira"};
  for (int id = 1; id <= 3; ++id) System_List->Get_System(id)->Name = names[id - 1];
  // One system for each empire: system 1 for empire 1, 2 for empire 3 and 3 for empire 2. A list
  // that includes a system of the wrong side is thus easy to tell.
  System_List->Get_System(1)->Set_Explored_By_Player(1, true);
  System_List->Get_System(2)->Set_Explored_By_Player(3, true);
  System_List->Get_System(3)->Set_Explored_By_Player(2, true);
  TAlliance_Obj founding;
  const int id = Alliance_List->Add_Alliance(founding);
  Alliance_List->Get_Alliance(id)->Add_Member(1);
  Alliance_List->Get_Alliance(id)->Add_Member(3);
  for (const int member : {1, 3}) {
    Empire(member).Get_Political_Status().Set_Contact(Party_Empire, 2);
    // The other member's number: 4 - 1 is 3 and 4 - 3 is 1.
    Empire(member).Get_Political_Status().Set_Contact(Party_Empire, 4 - member);
  }
  TPlanet planet;
  planet.Name = "Vell II";
  // System 2 is explored by empire 3 and not by empire 2. The alliance can therefore offer this
  // planet, while empire 2 gets no planet to ask for.
  planet.System = 2;
  planet.Colonize(3);
  const std::int32_t planet_id = Space_Object_List->Add_Object(planet);
  using TIds = std::vector<std::int32_t>;
  struct TCase {
    std::uint8_t Own_Kind;
    std::int32_t Own_Id;
    std::uint8_t Other_Kind;
    std::int32_t Other_Id;
    std::uint8_t Kind;
    // True lists what the own side can offer, false what it can ask of the other side.
    bool Own_Items;
    TIds Expected;
  };
  const TCase cases[] = {
      // The systems the members explored, by name.
      {Party_Alliance, id, Party_Empire, 2, Package_Item::System, true, {2, 1}},
      {Party_Alliance, id, Party_Empire, 2, Package_Item::Planet, true, {planet_id}},
      // The members' contacts in member order, each once, never the other
      // empire.
      {Party_Alliance, id, Party_Empire, 2, Package_Item::Contact, true, {1, 3}},
      // Empire 2 asks the alliance for a planet it has not seen whole.
      {Party_Empire, 2, Party_Alliance, id, Package_Item::Planet, false, {}},
      {Party_Empire, 2, Party_Alliance, id, Package_Item::System, false, {3}},
      {Party_Alliance, 9, Party_Empire, 2, Package_Item::System, true, {}},
  };
  // The last case names alliance 9, which does not exist, and expects an empty list rather than an
  // error.
  for (const TCase& c : cases)
    EXPECT_EQ(Get_Package_Candidates(c.Own_Kind, c.Own_Id, c.Other_Kind, c.Other_Id, c.Kind,
                                     c.Own_Items, false),
              c.Expected)
        << int(c.Own_Kind) << " " << int(c.Kind) << c.Own_Items;
  Space_Object_List.reset();
  System_List.reset();
  Number_Of_Players = 0;
}

TEST_F(Politics_Message, HostRefusesForgedAndForbiddenMessages) {
  TPolitics_Message_Values proposal = Message(15, 2, 1);
  proposal.Offer.Add_Item("", Package_Item::Resource, 1, 100);
  proposal.Demand.Add_Item("", Package_Item::Resource, 2, 400);
  const std::vector<TPolitics_Message_Values> received{proposal};

  TPolitics_Message_Values genuine = Message(16);
  // An answer sees the deal from the other side: empire 1 offers the 400 of resource 2 that were
  // demanded and demands the 100 of resource 1 that were offered.
  genuine.Offer.Assign(proposal.Demand);
  genuine.Demand.Assign(proposal.Offer);
  TPolitics_Message_Values greedy = genuine;
  // Merges with the 100 already demanded to make 900, so the demand no longer equals what was
  // proposed.
  greedy.Demand.Add_Item("", Package_Item::Resource, 1, 800);
  TPolitics_Message_Values impostor = genuine;
  // The check below is made for player 1, so a message that names empire 3 as its sender must be
  // refused even though its packages are right.
  impostor.Sender_Id = 3;
  TPolitics_Message_Values counted = Message(19);
  // Items that are a mere count name no particular ship, and the host does not accept them in an
  // offer of this kind.
  counted.Offer.Add_Item("", Package_Item::Ship_Count, 0, 2);
  TPolitics_Message_Values surrender = Message(4);

  struct TCase {
    const char* Name;
    const TPolitics_Message_Values* Message;
    bool Accepted;
  };
  const TCase cases[] = {
      {"genuine answer", &genuine, true},    {"packages not swapped", &greedy, false},
      {"sent as another", &impostor, false}, {"count items offered", &counted, false},
      {"surrender", &surrender, true},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(Check_Player_Message(1, *c.Message, received), c.Accepted) << c.Name;
  // The same answer that passed above fails without a matching proposal, so the result depends on
  // the list of received ones.
  EXPECT_FALSE(Check_Player_Message(1, genuine, {}));
  // The surrender that passed in the table is refused as soon as the option is off.
  Game_Options->Allow_Surrender = false;
  EXPECT_FALSE(Check_Player_Message(1, surrender, received));

  // A treaty that forbids proposing treaties to others is checked again.
  TTreaty_Elements exclusive;
  exclusive.Set_Parties(Party_Empire, 1, Party_Empire, 3);
  exclusive.Set_Element(5, true, 1);
  // The treaty is with empire 3, yet it stops a message to empire 2. Kind 6 is refused under it
  // while kind 22 still passes.
  Empire(1).Get_Political_Status().Set_Treaty(Party_Empire, 3, exclusive);
  EXPECT_FALSE(Check_Player_Message(1, Message(6), received));
  EXPECT_TRUE(Check_Player_Message(1, Message(22), received));

  // What the host refused changes nothing.
  const auto before = Empire(1).Stored_Amounts;
  // The check has to come first and its result has to be heeded, because Execute_Message carries
  // out an answer without asking for a proposal, as the exchange test above relies on.
  if (Check_Player_Message(1, greedy, received)) Execute_Message(greedy, "", true);
  EXPECT_EQ(Empire(1).Stored_Amounts, before);
}

// A player's queue as the host takes it: only the messages the host allows,
// each proposal the empire received answered once, and the proposal's entry
// marked answered so that a later file cannot answer it again.
TEST_F(Politics_Message, HostKeepsOnlyTheAllowedMessagesOfAPlayersQueue) {
  TPolitics_Message_Values proposal = Message(15, 2, 1);
  proposal.Offer.Add_Item("", Package_Item::Resource, 1, 100);
  proposal.Demand.Add_Item("", Package_Item::Resource, 2, 400);
  // Carrying the proposal out puts the received copy into empire 1's log, which is where
  // Unanswered_Proposals finds it.
  ASSERT_TRUE(Execute_Message(proposal, "", true));
  // Taken before the queue is filtered, since filtering marks the proposal as answered and it
  // would no longer be listed.
  const std::vector<TPolitics_Message_Values> received = Unanswered_Proposals(Empire(1));
  ASSERT_EQ(received.size(), 1u);

  TPolitics_Message_Values answer = Message(16);
  answer.Offer.Assign(proposal.Demand);
  answer.Demand.Assign(proposal.Offer);
  TPolitics_Message_Values unasked = Message(16);
  unasked.Demand.Add_Item("", Package_Item::Resource, 1, 900);
  TPolitics_Message_Values treaty = Message(8);
  // An acceptance of a treaty nobody proposed to empire 1, so it has to go.
  treaty.Treaty.Set_Element(7, true, 3);
  TEmpire_PendingMessages& queue = Empire(1).Get_Pending_Messages();
  queue.Add_Message(unasked, "");
  queue.Add_Message(answer, "Agreed.");
  queue.Add_Message(answer, "Agreed again.");
  queue.Add_Message(treaty, "");
  queue.Add_Message(Message(3), "");
  Keep_Allowed_Player_Messages(Empire(1), received);
  // Of the five messages the first has no matching proposal, the third answers one already used up
  // by the second, and the fourth accepts an unproposed treaty. The second and the fifth remain
  // and keep their order.
  ASSERT_EQ(queue.Count(), 2);
  EXPECT_EQ(queue.Get_Text(1), "Agreed.");
  EXPECT_EQ(queue.Get_Message(2)->Kind, 3);
  EXPECT_TRUE(Unanswered_Proposals(Empire(1)).empty());

  const auto before_1 = Empire(1).Stored_Amounts, before_2 = Empire(2).Stored_Amounts;
  queue.Execute_All();
  // The trade takes place once: 400 of resource 2 goes from empire 1 to empire 2 and 100 of
  // resource 1 comes back. Had both answers stayed in the queue, the amounts would have moved
  // twice.
  EXPECT_EQ(Empire(1).Stored_Amounts[2], before_1[2] - 400);
  EXPECT_EQ(Empire(2).Stored_Amounts[2], before_2[2] + 400);
  EXPECT_EQ(Empire(1).Stored_Amounts[1], before_1[1] + 100);
  EXPECT_EQ(Empire(2).Stored_Amounts[1], before_2[1] - 100);
}

TEST_F(Politics_Message, PackageCandidatesByItemKind) {
  System_List = std::make_unique<TSystem_List>();
  Number_Of_Players = 3;
  // No names file here: the systems are named below.
  System_List->Set_Count(3);
  ASSERT_NE(System_List->Get_System(3), nullptr);
  const char* names[] = {"Vorn", "Aster", "Mira"};
  for (int id = 1; id <= 3; ++id) {
    System_List->Get_System(id)->Name = names[id - 1];
    // System 3 stays unexplored, so it must be missing from each system list below.
    if (id != 3) System_List->Get_System(id)->Set_Explored_By_Player(1, true);
  }
  // Empire 2 is the other party in every case, so of these two contacts just empire 3 may appear
  // as a candidate.
  Empire(1).Get_Political_Status().Set_Contact(Party_Empire, 2);
  Empire(1).Get_Political_Status().Set_Contact(Party_Empire, 3);
  using TIds = std::vector<std::int32_t>;
  struct TCase {
    std::uint8_t Kind;
    // Add_Any puts -1 at the head of the list, but in these cases only for maps and contacts that
    // are asked for: systems and resources get none, and neither do the maps on offer.
    bool Own_Items, Add_Any;
    TIds Expected;
  };
  const TCase cases[] = {
      {Package_Item::Resource, false, true, {1, 2, 3}},
      {Package_Item::System, false, true, {2, 1}},
      {Package_Item::System_Map, false, true, {-1, 2, 1}},
      {Package_Item::System_Map, true, true, {2, 1}},
      {Package_Item::Contact, true, false, {3}},
      {Package_Item::Contact, false, true, {-1, 3}},
      {Package_Item::Ship_Count, false, true, {}},
  };
  // The names sort Aster before Vorn, hence 2 before 1. Ship counts have no candidates, because
  // such an item names no object to choose.
  for (const TCase& c : cases)
    EXPECT_EQ(
        Get_Package_Candidates(Party_Empire, 1, Party_Empire, 2, c.Kind, c.Own_Items, c.Add_Any),
        c.Expected)
        << int(c.Kind) << c.Own_Items;
  System_List.reset();
  Number_Of_Players = 0;
}

}  // namespace
