// The empire's stream record: full, changes-only and empire-file forms
// round-trip byte for byte; records of older versions load into the right
// fields; the list keeps its holes; damaged records fail cleanly.

#include <gtest/gtest.h>

#include <algorithm>

#include "Empire_Test_Support.h"
#include "core/Path_Settings.h"
#include "empire/Empire_Password.h"

using Stream_Test::TBytes;
using Stream_Test::Written;

namespace {

// Saves empires to bytes, loads them into fresh ones and compares bytes or fields. The fixture
// sets up the game's type lists and Fill gives an empire contents in each stored part. The tests
// then take the full, changes-only and empire-file forms through Saved and Load, which must be
// given the same form. Other tests edit a saved record, cut it short, or build one by hand in an
// older layout with Old_Record. That function and the test that reads it back share their values,
// so the two have to be changed together.
bool Contains(const TBytes& bytes, const TBytes& part) {
  return std::search(bytes.begin(), bytes.end(), part.begin(), part.end()) != bytes.end();
}

// Encodes the text as the stream stores it, so a search finds it as a stored text and not as loose
// characters.
TBytes Text_Bytes(const std::string& text) {
  return Written([&](TWriter& w) { Stream_Write_Text(w, text); });
}

class Empire_Stream : public TEmpire_Test {
 protected:
  void SetUp() override {
    TEmpire_Test::SetUp();
    // These counts fix the length of lists in the record: three physical types give three colonise
    // flags, and two unit types give two serial counters. Fill and Old_Record are written for
    // these numbers.
    Add_Physical_Types(3);
    Add_Unit_Types(2);
    Add_Tech_Area("Propulsion", 10, 100);
    Add_Vehicle_Sizes(2);
  }

  // An empire with something in every field and part that is stored.
  static void Fill(TEmpire& e) {
    // The values differ from those of an empty empire where possible, since a lost field would go
    // unnoticed if it loaded as the same empty value.
    e.Set_Emperor_Name("Oren", "High Warden");
    e.Set_Empire_Name("Vessari", "Concord");
    e.Set_Empire_Folder("Vessari");
    e.Set_Government_Type(2);
    e.Set_Race_Id(3);
    e.Home_System_Id = 17;
    e.Home_Location = 101102;
    e.Description = "Founded on the tide worlds.";
    e.Happiness_Type_Name = "Content";
    e.Construction_Value = 4200;
    e.Minor_Empire = true;
    e.AI_Level = 3;
    e.Stored_Amounts = {0, 100, 200, 300, 40, 5};
    e.Colonise_Flags = {1, 0, 1};
    e.Set_Player_Name_And_Password("Ada", "tidewater");
    e.Strategy_3 = 7;
    e.Get_Empire_Data().Apply_Default_AI_Files();
    e.Get_Research().Set_Level_If_Allowed(1, 4, nullptr);
    e.Get_Research().Set_Allocation(1, 60);
    e.Get_Research().Add_Ruins_Found(12);
    e.Get_Intelligence().Set_Allocation(2, 25);
    e.Get_Politics().Alliance_Id = 1;
    // The status needs its places for two empires before a state or treaty is set for one of them.
    e.Get_Politics().Get_Status().Set_Empire_Count(2);
    e.Get_Politics().Get_Status().Set_Red_State(Political_Target_Empire, 2);
    TPolitics_Message_Values proposal;
    proposal.Set_Header(6, 1, 1, 1, 2, 2);
    proposal.Treaty.Set_Name("Tide Accord");
    proposal.Treaty.Set_Element(25, true, 12);
    e.Get_Politics().Get_Status().Set_Treaty(Political_Target_Empire, 1, proposal.Treaty);
    e.Get_Pending_Messages().Add_Message(proposal, "Peace on the tide worlds.");
    e.Get_Design_Types().Add_Name("Warship");
    e.Get_Colony_Types().Add_Colony_Type("Mining");
    // Without items: a loaded queue draws a number for each item it reads.
    TConstruction_Queue queue;
    queue.On_Hold = true;
    queue.Rally_Waypoint = 3;
    e.Get_Queue_Types().Add_Queue_Type("Frontier Kit", queue);
    e.Get_Options().Sees_All = true;
    e.Get_Options().Custom_Layouts.push_back({2, "Yards", {1, 2, 3}});
    // A number with four unlike bytes, so that a later test can search a record for it.
    e.Get_Statistics().Add_Built(1, 123456789);
    e.Get_Knowledge().Uncertainty[2] = 25;
    e.Score_Count = 9;
    e.Set_Waypoint(3, "Gate", 17, 100100);
    e.Repair_Priorities_1 = {"Warship"};
    e.Repair_Priorities_2 = {"Escort"};
    e.Repair_Priorities_3 = {"Units Fighter"};
    e.Add_Avoided_Warp_Point(17, 400);
    e.Add_Avoided_System(18);
    e.Get_Ministers().Script_State = 5;
    e.Get_Ministers().Party_Texts[2] = "Wary";
    e.Network_Player_Text = "seat 2";
    e.Score = 1234.5;
    // Called for its effect only: it moves the counter of unit type 2, so the record holds one
    // that is in use.
    e.Next_Unit_Serial(2);
    // No event-log entries either: a loaded log gives its entries new ids.
    TFleet fleet(e);
    fleet.Name = "First Fleet";
    fleet.System = 17;
    e.Get_Fleets().Add_Fleet(fleet, true);
    TFleet_Template fleet_template(e);
    fleet_template.Name = "Screen";
    e.Get_Fleet_Templates().Add_Template(fleet_template);
    TStratagem stratagem(true);
    stratagem.Name = "Close In";
    e.Get_Stratagems().Add_Stratagem_Copy(stratagem);
    e.Get_Warp_Transit_Type().Set_Criterion(2, 3);
    e.Get_Resupply_Order().Supply_Design_Types = {"Warship"};
    e.Set_Note(7, "Watch the rim");
  }
};

TEST_F(Empire_Stream, EveryFormSavesLoadsAndSavesTheSameBytes) {
  TEmpire& source = *Empire_List->Create_Empire(1);
  Fill(source);
  // In order: the full record, the player's changes, and the empire file.
  const struct {
    bool Changes_Only, Without_Colonise_Flags;
  } forms[] = {{false, false}, {true, false}, {false, true}};
  for (const auto& form : forms) {
    const TBytes first = Saved(source, form.Changes_Only, form.Without_Colonise_Flags);
    TEmpire copy;
    // The changes form goes to the host's copy of the empire, which holds
    // its password.
    if (form.Changes_Only) {
      ASSERT_TRUE(Load(copy, Saved(source)));
    }
    ASSERT_TRUE(Load(copy, first, form.Changes_Only, form.Without_Colonise_Flags));
    // Comparing the second save with the first covers the whole record without naming its fields.
    // On a failure the two digits tell the form: "10" is the changes form.
    EXPECT_TRUE(Same_Bytes(Saved(copy, form.Changes_Only, form.Without_Colonise_Flags), first))
        << form.Changes_Only << form.Without_Colonise_Flags;
  }
  // Equal bytes cannot reveal a field that neither save wrote, so some values of a full copy are
  // checked directly.
  TEmpire copy;
  ASSERT_TRUE(Load(copy, Saved(source)));
  EXPECT_EQ(copy.Get_Empire_Full_Name(), "Vessari Concord");
  EXPECT_EQ(copy.Get_Waypoint(3).Location, 100100);
  EXPECT_EQ(copy.Get_Note(7), "Watch the rim");
  EXPECT_TRUE(copy.Password_Matches("tidewater"));
  EXPECT_EQ(copy.Get_Statistics().Get_Built(1), 123456789);
  EXPECT_EQ(copy.Get_Fleets().Get_Fleet(1)->Name, "First Fleet");
  EXPECT_EQ(copy.Get_Queue_Types().Get_Template(1).Rally_Waypoint, 3);
  EXPECT_EQ(copy.Get_Political_Status().Get_Status_Name(Political_Target_Empire, 1), "Tide Accord");
  EXPECT_EQ(copy.Get_Pending_Messages().Get_Text(1), "Peace on the tide worlds.");
}

TEST_F(Empire_Stream, TheChangesFormLeavesOutTheFirstRowsAndTheStatistics) {
  TEmpire& source = *Empire_List->Create_Empire(1);
  Fill(source);
  const TBytes full = Saved(source);
  const TBytes changes = Saved(source, true);
  const TBytes built = Written([](TWriter& w) { Stream_Write_Longint(w, 123456789); });
  // Finding the number in the full record first gives its absence from the changes form a meaning.
  EXPECT_TRUE(Contains(full, built));
  EXPECT_FALSE(Contains(changes, built));
  EXPECT_FALSE(Contains(changes, Text_Bytes("High Warden")));
  // The record starts at the password's hash and the player's name.
  TMemoryStream stream;
  Stream_Test::Fill(stream, changes);
  TReader reader(stream, 64);
  EXPECT_TRUE(Is_Password_Hash(Stream_Read_Text(reader)));
  EXPECT_EQ(Stream_Read_Text(reader), "Ada");

  TEmpire target;
  ASSERT_TRUE(Load(target, full));  // the host's copy, with the password
  // The three edits tell apart what the changes record leaves alone, here the name and the
  // statistics, from what it replaces, here the knowledge.
  target.Set_Empire_Name("Kept", "Name");
  target.Get_Statistics().Add_Built(1, 5);
  target.Get_Knowledge().Uncertainty[2] = 0;
  ASSERT_TRUE(Load(target, changes, true));
  EXPECT_EQ(target.Get_Empire_Full_Name(), "Kept Name");
  // The full load gave 123456789 and the edit added 5. Statistics carried by the changes record
  // would have put the first number back, and a reset would have lost it.
  EXPECT_EQ(target.Get_Statistics().Get_Built(1), 123456789 + 5);
  EXPECT_EQ(target.Get_Knowledge().Uncertainty[2], 25) << "the knowledge is written in full";
}

// The first text of the bytes: the password row of a player's record.
std::string First_Text(const TBytes& bytes) {
  // Gives the password row only for the changes form, as a full record opens with the emperor's
  // name.
  TMemoryStream stream;
  Stream_Test::Fill(stream, bytes);
  TReader reader(stream, 64);
  return Stream_Read_Text(reader);
}

// The record with another row in place of its stored password row.
TBytes With_Password_Row(const TBytes& record, const std::string& stored_row,
                         const std::string& row) {
  // The record must contain stored_row. Without a match the search gives the end of the bytes, and
  // there would be nothing there to erase.
  const TBytes stored = Text_Bytes(stored_row);
  TBytes bytes = record;
  const auto at = std::search(bytes.begin(), bytes.end(), stored.begin(), stored.end());
  const TBytes replacement = Text_Bytes(row);
  // The rows may differ in length, so the old one is erased and the new one inserted at the gap.
  // The replacement is a buffer of its own, which keeps its iterators valid while bytes changes.
  bytes.insert(bytes.erase(at, at + static_cast<std::ptrdiff_t>(stored.size())),
               replacement.begin(), replacement.end());
  return bytes;
}

// A player's record is taken only when its password row is the empire's
// stored hash or the password itself; it never replaces the password, the
// elimination marks or the score, and a refused one changes nothing.
TEST_F(Empire_Stream, APlayersRecordComesOnlyFromTheEmpiresPlayer) {
  TEmpire& source = *Empire_List->Create_Empire(1);
  Fill(source);
  const TBytes changes = Saved(source, true);
  const std::string hash = First_Text(changes);
  auto with_row = [&](const std::string& row) { return With_Password_Row(changes, hash, row); };
  TEmpire other;
  other.Set_Player_Name_And_Password("Ada", "tidewater");
  // The same name and password set on another empire give a hash with another salt, so the
  // password matches but the row does not.
  const std::string same_password_other_hash = First_Text(Saved(other, true));
  using TResult = TEmpire::TPlayer_Record;
  struct TCase {
    const char* Name;
    TBytes Record;
    bool Computer;
    TResult Result;
  };
  const TCase cases[] = {
      {"the stored hash", changes, false, TResult::Loaded},
      {"the password as typed", with_row("tidewater"), false, TResult::Loaded},
      {"another password", with_row("saltmarsh"), false, TResult::Not_From_Player},
      {"a hash of the password, not the stored one", with_row(same_password_other_hash), false,
       TResult::Not_From_Player},
      {"no password", with_row(""), false, TResult::Not_From_Player},
      {"a computer player's empire", changes, true, TResult::Not_From_Player},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TEmpire host;
    // The host starts from the full record, so it holds the very hash that the changes record
    // carries.
    ASSERT_TRUE(Load(host, Saved(source)));
    host.Set_Computer_Controlled(c.Computer);
    // These marks differ from the values in the source, 1234.5 points and the name "Ada", so it
    // shows which ones the record overwrites.
    host.Score = 77;
    host.Eliminated = true;
    host.Player_Name = "Host";
    // Taken after the marks, so that a refused record is compared with the host as it stood just
    // before the attempt.
    const TBytes before = Saved(host);
    TMemoryStream record;
    Stream_Test::Fill(record, c.Record);
    TReader record_reader(record, 64);
    EXPECT_EQ(host.Load_Player_Record(record_reader), c.Result);
    if (c.Result != TResult::Loaded) {
      // Comparing full saves also catches a record that was refused only after part of it had been
      // loaded.
      EXPECT_TRUE(Same_Bytes(Saved(host), before));
      continue;
    }
    EXPECT_EQ(host.Player_Name, "Ada");
    EXPECT_EQ(host.Score, 77);
    EXPECT_TRUE(host.Eliminated);
    EXPECT_TRUE(host.Password_Matches("tidewater"));
    // This holds for the typed password as well: accepting it does not hash it again under a new
    // salt.
    EXPECT_EQ(First_Text(Saved(host, true)), hash) << "the stored hash stays";
  }
}

// A row written as the password was typed, in a file of a version that
// keeps hashes, is stored only as its hash, and the password still works.
TEST_F(Empire_Stream, APasswordRowThatIsNoHashIsKeptAsItsHash) {
  TEmpire& source = *Empire_List->Create_Empire(1);
  Fill(source);
  // Read from the changes form, where it comes first, and then used to find the same row inside
  // the full record.
  const std::string hash = First_Text(Saved(source, true));
  TEmpire copy;
  ASSERT_TRUE(Load(copy, With_Password_Row(Saved(source), hash, "tidewater")));
  EXPECT_TRUE(copy.Password_Matches("tidewater"));
  EXPECT_FALSE(copy.Password_Matches("saltmarsh"));
  EXPECT_FALSE(Contains(Saved(copy), Text_Bytes("tidewater")));
}

TEST_F(Empire_Stream, AnEmpireFileHoldsNoColoniseFlagsNorPasswordAndLoadsFlagsAsZero) {
  TEmpire& source = *Empire_List->Create_Empire(1);
  Fill(source);
  TEmpire copy;
  ASSERT_TRUE(Load(copy, Saved(source, false, true), false, true));
  // The source had 1, 0, 1. The loaded list still has one entry for each physical type, all of
  // them 0.
  EXPECT_EQ(copy.Colonise_Flags, (std::vector<std::uint8_t>{0, 0, 0}));
  EXPECT_FALSE(copy.Has_Password());
  EXPECT_EQ(copy.Get_Empire_Full_Name(), "Vessari Concord");
}

// A record of an older version, with the values every check below expects.
TBytes Old_Record(const std::string& version, int player_count) {
  return Written([&](TWriter& w) {
    // Versions are compared as text. That gives the right order only while each is one digit, a
    // point and two digits, as "0.81" and "1.46" are.
    const bool v082 = version >= "0.82";
    auto texts = [&](std::initializer_list<const char*> list) {
      for (const char* text : list) Stream_Write_Text(w, text);
    };
    auto words = [&](std::initializer_list<int> list) {
      for (const int n : list) Stream_Write_Word(w, static_cast<std::uint16_t>(n));
    };
    // Writes n copies of one value, unlike words and bytes, which write the numbers they are
    // given.
    auto flags = [&](int n, bool value) {
      for (int i = 0; i < n; ++i) Stream_Write_Boolean(w, value);
    };
    auto bytes = [&](std::initializer_list<int> list) {
      for (const int n : list) Stream_Write_Byte(w, static_cast<std::uint8_t>(n));
    };
    // Eight rising numbers, so a shift by one field shows: the first must arrive in
    // Fleet_Formation_1 as 2 and the last in Strategy_4 as 9.
    auto fleet_defaults = [&] { words({2, 3, 4, 5, 6, 7, 8, 9}); };
    texts({"Oren", "Warden", "Vessari", "Concord", "Vessari"});
    words({2, 1, 3});
    flags(2, false);
    Stream_Write_Longint(w, 17);
    Stream_Write_Longint(w, 101102);
    texts({"Founded on the tide worlds.", "Content"});
    Stream_Write_Longint(w, 4200);
    // The block stands here up to version 1.27 and after the player's name from 1.28. For a
    // version tested here exactly one of the two conditions holds, so it is written once.
    if (version <= "1.27") fleet_defaults();
    flags(1, true);
    bytes({3, 100});
    words({0, 4});
    // Five amounts, 10 to 50, go to places 1 to 5 of Stored_Amounts; place 0 is not in the record.
    for (int n = 1; n <= 5; ++n) Stream_Write_Longint(w, n * 10);
    // One flag for each physical type with no count before them, so their number has to match the
    // fixture's three types.
    Stream_Write_Boolean(w, true);
    Stream_Write_Boolean(w, false);
    Stream_Write_Boolean(w, true);
    // An older file holds the password as typed, in the place where later ones hold its hash.
    texts({"swordfish", "Ada"});
    if (version >= "1.28") fleet_defaults();
    Stream_Write_Byte(w, 0);  // no inherent abilities
    // The current code writes this part, and two bytes are cut from it for versions before 1.14.
    // The cut is at a fixed offset, so a change to the first fields of that part would have to
    // move it.
    TBytes data = Written([](TWriter& d) { TDatafile_Empire_Main().Save_To_Stream(d); });
    if (version < "1.14") data.erase(data.begin() + 3, data.begin() + 5);  // no ship set name
    w.Write(data.data(), data.size());
    words({0, 0});               // research: no ruins, no areas
    Stream_Write_Longint(w, 0);  // no unlock cache
    if (version < "1.05") words({0});
    Stream_Write_Double(w, 0);
    // The count before a list of targets is a word from 0.82 and a byte before; the number of
    // targets is 24 in both.
    if (v082)
      words({24});
    else
      bytes({24});
    for (int target = 1; target <= 24; ++target) {
      Stream_Write_Longint(w, 0);
      // Only target 2 gets a value, so reading one place too early or too late gives 0 instead of
      // 30.
      words({target == 2 ? 30 : 0});
      Stream_Write_Double(w, 0);
    }
    for (int n = 0; n < 6; ++n) Stream_Write_Longint(w, 0);
    for (int n = 0; n < 4; ++n) Stream_Write_Double(w, 0);
    words({1});
    flags(1, false);
    Stream_Write_Longint(w, 0);  // politics: no empire records
    Stream_Write_Longint(w, 0);  // and no alliance records
    words({0});                  // design types
    bytes({0, 0});               // colony and queue types
    // The options, as this version holds them.
    flags(1, true);  // sees all
    flags(1, true);
    flags(1, true);
    flags(6, true);  // the order confirmations
    flags(1, true);
    flags(2, false);
    flags(2, true);
    flags(1, false);
    flags(1, false);
    flags(1, false);
    flags(2, true);
    flags(1, false);
    flags(1, false);
    flags(4, false);
    flags(2, true);
    flags(5, true);
    // The second byte is read back as System_View_Mode_2. A flag too many or too few above would
    // put another value there.
    bytes({3, 4});
    if (v082) bytes({16});
    flags(16, false);
    flags(1, false);
    flags(1, true);
    flags(1, true);
    Stream_Write_Longint(w, 17);
    // Read back as View_Object_Id, which checks that the options up to here were taken in the
    // right widths.
    Stream_Write_Longint(w, 99);
    // A block added in 1.15. Of the versions tested, 1.27 and later have it and 0.81 does not.
    if (version >= "1.15") {
      for (int n = 0; n < 6; ++n) Stream_Write_Single(w, 0);
      Stream_Write_Vector(w, 0, 0, 0);
      words({0});
    }
    bytes({1, 1});
    words({1});
    bytes({1, 1});
    words({1});
    bytes({1, 1});
    words({1});
    bytes({1, 1});
    words({1});
    bytes({1, 1});
    texts({""});
    bytes({1, 0, 1, 1, 1});
    words({1});
    bytes({1, 1, 1});
    words({0});  // no custom layouts
    bytes({1, 1, 1, 2, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1});
    flags(1, false);
    bytes({0});
    Stream_Write_Longint(w, 1);
    if (version >= "1.07") flags(1, false);
    Stream_Write_Longint(w, 1);
    if (version >= "1.07") flags(1, false);
    Stream_Write_Longint(w, 1);
    if (v082) bytes({10});
    // Each entry has five pairs of its number and a flag: ten entries make 50 pairs from 0.82, and
    // five make 25 before, when no count was written either.
    for (int entry = 1; entry <= (v082 ? 10 : 5); ++entry)
      for (int array = 1; array <= 5; ++array) {
        bytes({entry});
        flags(1, true);
      }
    flags(4, true);
    if (version >= "1.05") flags(1, false);
    flags(2, true);
    if (version >= "1.20") flags(1, true);
    if (version >= "1.06") flags(4, true);
    // Statistics, knowledge, pending messages.
    Stream_Write_Longint(w, 0);
    if (v082) words({24});
    // Place 2 alone holds 25, the value looked up in Uncertainty[2].
    for (int n = 1; n <= 24; ++n) words({n == 2 ? 25 : 100});
    Stream_Write_Longint(w, 0);
    // Only versions 1.46 and 1.47 have this number, and loading has to step over it. If it were
    // not skipped, 777777 would arrive as the score count in place of 9.
    if (version >= "1.46" && version <= "1.47") Stream_Write_Longint(w, 777777);
    Stream_Write_Longint(w, 9);  // score count
    if (v082) bytes({10});
    // Ten waypoints, of which only the third is filled, so a slip by one place would leave
    // waypoint 3 without its name.
    for (int n = 1; n <= 10; ++n) {
      texts({n == 3 ? "Gate" : ""});
      Stream_Write_Longint(w, n == 3 ? 17 : 0);
      Stream_Write_Longint(w, n == 3 ? 100100 : 0);
    }
    // Three lists, each a count of one followed by its text.
    for (const char* priority : {"Warship", "Escort", "Units Fighter"}) {
      words({1});
      texts({priority});
    }
    words({1});
    // System 17 with one avoided warp point, 400, followed by an empty list.
    Stream_Write_Longint(w, 17);
    words({1});
    Stream_Write_Longint(w, 400);
    words({0});
    // The ministers.
    texts({""});
    Stream_Write_Longint(w, 5);
    texts({""});
    if (v082) bytes({20});
    for (int n = 1; n <= 20; ++n) words({0, 0});
    // Before 0.82 the record has one party for each empire in the game and does not say how many.
    // The caller's player_count must therefore equal the size of Empire_List when the record is
    // loaded.
    const int parties = v082 ? 24 : player_count;
    if (v082) words({parties});
    for (int n = 1; n <= parties; ++n) {
      texts({n == 1 ? "Wary" : ""});
      Stream_Write_Longint(w, 0);
    }
    words({0});
    flags(2, false);
    flags(1, true);
    // Elimination to the unit serials.
    flags(2, false);
    texts({"", "Standard Training"});
    words({1});
    texts({"Academy Drill"});
    words({2});
    flags(1, true);
    Stream_Write_Double(w, 1234.5);
    // One serial counter for each of the fixture's two unit types, again without a count.
    Stream_Write_Longint(w, 0);
    Stream_Write_Longint(w, 6);
    // Event log, fleets, templates, stratagems.
    Stream_Write_Longint(w, 0);
    // The third word is read back as Fleets_Made.
    words({0, 0, 3, 0, 0});
    Stream_Write_Longint(w, 0);
    // Warp transit types and resupply order.
    flags(1, true);
    words({2});
    bytes({1, 2});
    if (v082) bytes({4});
    bytes({16, 6, 7, 9});
    words({2, 1, 2, 100});
    // The resupply order has two halves of the same shape, each with its own count byte from 0.82.
    for (int half = 0; half < 2; ++half) {
      if (v082) bytes({4});
      bytes({9, 7, 1, 3});
      words({0});
    }
    words({1});
    // The note is stored under its number, 7, and not by its place in the list.
    Stream_Write_Longint(w, 7);
    texts({"Watch the rim"});
  });
}

TEST_F(Empire_Stream, RecordsOfOlderVersionsLoadIntoTheRightFields) {
  // The versions lie on both sides of 0.82 and of 1.28, and 1.46 adds the number that only it and
  // 1.47 carry.
  for (const char* version : {"0.81", "1.27", "1.28", "1.46"}) {
    SCOPED_TRACE(version);
    // Two empires, to match the player_count given to Old_Record; version 0.81 reads that many
    // party texts.
    Empire_List->Set_Count(2);
    TEmpire empire;
    Loaded_File_Version = version;
    ASSERT_TRUE(Load(empire, Old_Record(version, 2)));
    // The version is global, so it goes back to the current one before the empire is saved again
    // below.
    Loaded_File_Version = Current_Version;
    EXPECT_EQ(empire.Get_Emperor_Full_Name(), "Warden Oren");
    EXPECT_EQ(empire.Construction_Value, 4200);
    EXPECT_TRUE(empire.Minor_Empire);
    EXPECT_EQ(empire.Setup_Reserved_Small, 4);
    EXPECT_EQ(empire.Stored_Amounts[5], 50);
    EXPECT_EQ(empire.Colonise_Flags, (std::vector<std::uint8_t>{1, 0, 1}));
    EXPECT_EQ(empire.Player_Name, "Ada");
    EXPECT_EQ(empire.Fleet_Formation_1, 2);
    EXPECT_EQ(empire.Strategy_4, 9);
    EXPECT_EQ(empire.Get_Intelligence().Get_Allocation(2), 30);
    EXPECT_TRUE(empire.Get_Options().Sees_All);
    EXPECT_EQ(empire.Get_Options().System_View_Mode_2, 4);
    EXPECT_EQ(empire.Get_Options().View_Object_Id, 99);
    EXPECT_EQ(empire.Get_Knowledge().Uncertainty[2], 25);
    EXPECT_EQ(empire.Score_Count, 9);
    EXPECT_EQ(empire.Get_Waypoint(3).Name, "Gate");
    EXPECT_TRUE(empire.Is_Route_Avoided(17, 400));
    EXPECT_EQ(empire.Get_Ministers().Script_State, 5);
    EXPECT_EQ(empire.Get_Ministers().Party_Texts[1], "Wary");
    EXPECT_EQ(empire.Fleet_Experience_Index, 2);
    EXPECT_EQ(empire.Score, 1234.5);
    // Both counters are compared, so the list's length of two is checked as well.
    EXPECT_EQ(empire.Unit_Serial_Counters, (std::vector<std::int32_t>{0, 6}));
    EXPECT_EQ(empire.Get_Fleets().Fleets_Made, 3);
    EXPECT_EQ(empire.Get_Note(7), "Watch the rim");
    // The password of an older file is kept only as its hash.
    EXPECT_TRUE(empire.Password_Matches("swordfish"));
    EXPECT_FALSE(Contains(Saved(empire), Text_Bytes("swordfish")));
  }
}

TEST_F(Empire_Stream, TheListKeepsItsHoles) {
  Fill(*Empire_List->Create_Empire(1));
  // Creating empire 3 without a second one stretches the list to three places and leaves place 2
  // null. The gap must survive, since empires are looked up by their place.
  Empire_List->Create_Empire(3)->Set_Empire_Name("Third", "Realm");
  const TBytes bytes = Written([](TWriter& w) { EXPECT_TRUE(Empire_List->Save(w)); });
  TEmpire_List list;
  TMemoryStream stream;
  Stream_Test::Fill(stream, bytes);
  TReader reader(stream, 64);
  ASSERT_TRUE(list.Load(reader));
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(list.Get_Empire(2), nullptr);
  EXPECT_EQ(list.Get_Empire(3)->Get_Empire_Full_Name(), "Third Realm");
  EXPECT_EQ(list.Get_Empire(1)->Get_Note(7), "Watch the rim");
}

// A saved game whose empire holds no stratagems gives it those of its own
// strategies file when loaded; an empire that holds some keeps them.
TEST_F(Empire_Stream, AnEmpireLoadedWithoutStratagemsTakesThoseOfItsStrategiesFile) {
  Path_Settings = std::make_unique<TPath_Settings>();
  const std::string saved_root = Game_Root_Folder;
  // The root points at the run folder during loading, as the strategies file is looked up below
  // it.
  Game_Root_Folder = std::string(OVX_RUN_DIR) + "\\";
  // This empire gets its file names but no stratagem, while the second gets one from Fill.
  Empire_List->Create_Empire(1)->Get_Empire_Data().Apply_Default_AI_Files();
  Fill(*Empire_List->Create_Empire(2));
  const TBytes bytes = Written([](TWriter& w) { EXPECT_TRUE(Empire_List->Save(w)); });
  TEmpire_List list;
  TMemoryStream stream;
  Stream_Test::Fill(stream, bytes);
  TReader reader(stream, 64);
  // The result is kept and checked later, so that the two globals are put back even when loading
  // fails and the assertion ends the test.
  const bool loaded = list.Load(reader);
  Game_Root_Folder = saved_root;
  Path_Settings.reset();
  ASSERT_TRUE(loaded);
  const TEmpire_Stratagem_List& filled = list.Get_Empire(1)->Get_Stratagems();
  // The list was saved empty, so all six come from the strategies file in the run folder.
  ASSERT_EQ(filled.Get_Count(), 6);
  EXPECT_FALSE(filled.Get_Stratagem(1)->Name.empty());
  // Still one: the file's stratagems are neither added to an empire's own nor put in their place.
  ASSERT_EQ(list.Get_Empire(2)->Get_Stratagems().Get_Count(), 1);
  EXPECT_EQ(list.Get_Empire(2)->Get_Stratagems().Get_Stratagem(1)->Name, "Close In");
}

TEST_F(Empire_Stream, DamagedRecordsFailCleanly) {
  TEmpire& source = *Empire_List->Create_Empire(1);
  Fill(source);
  const TBytes full = Saved(source);
  // Every cut-short record fails: a stream error or a refused part, never more.
  for (std::size_t size = 0; size < full.size(); size += 7) {
    TEmpire copy;
    bool loaded = true;
    try {
      loaded = Load(copy, TBytes(full.begin(), full.begin() + size));
    } catch (const EGame_Error&) {
      loaded = false;
    }
    EXPECT_FALSE(loaded) << size;
  }
  const TBytes too_many_waypoints = [&] {
    TBytes bytes = full;
    // Fill sets the score count to 9, and it is stored just before the number of waypoints, 10.
    // The two together form a five-byte pattern that marks the count byte far better than a lone
    // 10 would.
    const TBytes waypoints = Written([](TWriter& w) {
      Stream_Write_Longint(w, 9);
      Stream_Write_Byte(w, 10);
    });
    const auto at = std::search(bytes.begin(), bytes.end(), waypoints.begin(), waypoints.end());
    *(at + static_cast<std::ptrdiff_t>(waypoints.size()) - 1) = 11;
    return bytes;
  }();
  TEmpire copy;
  // A count of 11 must be refused by itself, before the bytes after the ten waypoints are read as
  // one more.
  EXPECT_THROW(Load(copy, too_many_waypoints), EStream_Range_Error);
}

}  // namespace
