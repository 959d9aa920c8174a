// The small parts of an empire: statistics, resupply order, the type-name
// lists, fleet templates, options and warp transit types, with their stored
// forms.

#include <gtest/gtest.h>

#include "Empire_Test_Support.h"
#include "core/Path_Settings.h"
#include "core/Struct.h"

using Stream_Test::TBytes;
using Stream_Test::Written;

namespace {

// Helpers that store a part to bytes and read it back, so the tests can compare whole records with
// bytes written out by hand.
class Empire_Parts : public TEmpire_Test {
 protected:
  template <class TPart>
  static TBytes Saved_Part(const TPart& part) {
    return Written([&](TWriter& w) { EXPECT_TRUE(part.Save(w)); });
  }
  // Expects Load to succeed. Tests that want a failure call Load themselves, because they check
  // for an exception.
  template <class TPart>
  static void Load_Part(TPart& part, const TBytes& bytes) {
    TMemoryStream stream;
    Stream_Test::Fill(stream, bytes);
    TReader reader(stream, 64);
    EXPECT_TRUE(part.Load(reader));
  }
  static TBytes Plain_Bytes(std::initializer_list<int> values) {
    return Written([&](TWriter& w) {
      for (const int value : values) Stream_Write_Byte(w, static_cast<std::uint8_t>(value));
    });
  }

  TEmpire& Empire() { return *Empire_List->Create_Empire(1); }
};

TEST_F(Empire_Parts, StatisticsCountBuiltLostAndInService) {
  Add_Vehicle_Sizes(2);
  TEmpire& empire = Empire();
  TEmpire_Statistics& statistics = empire.Get_Statistics();
  statistics.Add_Built(1, 3);
  statistics.Add_Destroyed(1, 1);
  // In service is what was built less both kinds of loss: 3 - 1 = 2, and after five more losses 2
  // - 5 = -3.
  EXPECT_EQ(statistics.Get_In_Service(1), 2);
  statistics.Add_Lost_Otherwise(1, 5);
  EXPECT_EQ(statistics.Get_In_Service(1), -3) << "no floor";
  // Sizes 0 and 3 lie outside the two that exist, and adding to them must change nothing.
  statistics.Add_Built(0, 4);
  statistics.Add_Built(3, 4);
  EXPECT_EQ(statistics.Get_Built(3), 0);

  // A copy takes the counts of the sizes both sides have, no more.
  TBytes bytes = Written([&](TWriter& w) { statistics.Save(w, false); });
  // The global size list shrinks before the new object is made, so it has room for one size while
  // its source has two.
  Vehicle_Sizes.pop_back();
  Vehicle_Size_Count = 1;
  TEmpire_Statistics fewer(empire);
  fewer.Assign(statistics);
  EXPECT_EQ(fewer.Get_Size_Count(), 1);
  EXPECT_EQ(fewer.Get_Built(1), 3);
  // Slot 0 is a placeholder, as sizes are numbered from 1, so this leaves no sizes at all. The
  // load below therefore cannot take its length from the global list.
  Vehicle_Sizes.resize(1);
  Vehicle_Size_Count = 0;

  // With the second argument true nothing is written, so a reader must be given the same flag to
  // stay in step.
  EXPECT_TRUE(Written([&](TWriter& w) { statistics.Save(w, true); }).empty());
  TMemoryStream stream;
  Stream_Test::Fill(stream, bytes);
  TReader reader(stream, 64);
  ASSERT_TRUE(fewer.Load(reader, false));
  EXPECT_EQ(fewer.Get_Size_Count(), 2) << "sized by the stored count";
  // Both kinds of loss together: 1 destroyed and 5 lost otherwise.
  EXPECT_EQ(fewer.Get_Lost(1), 6);
}

TEST_F(Empire_Parts, ANewResupplyOrderWritesItsDefaultCriteria) {
  const TEmpire_Resupply_Order order;
  const TBytes empty_list = Written([](TWriter& w) { Stream_Write_Word(w, 0); });
  // The count 4 comes first, then the four criteria, then an empty list. The whole block is
  // written twice because the order has two halves of the same form.
  TBytes expected = Plain_Bytes({4, 9, 7, 1, 3});
  expected.insert(expected.end(), empty_list.begin(), empty_list.end());
  const TBytes half = expected;
  expected.insert(expected.end(), half.begin(), half.end());
  EXPECT_EQ(Saved_Part(order), expected);

  // A file of version "0.81" holds the criteria without their count.
  TBytes old_half = Plain_Bytes({5, 6, 7, 8});
  old_half.insert(old_half.end(), empty_list.begin(), empty_list.end());
  TBytes old = old_half;
  old.insert(old.end(), old_half.begin(), old_half.end());
  Loaded_File_Version = "0.81";
  TEmpire_Resupply_Order loaded;
  Load_Part(loaded, old);
  EXPECT_EQ(loaded.Get_Ordnance_Criterion(4), 8);
  // There are four criteria; asking for a fifth gives 0 instead of throwing.
  EXPECT_EQ(loaded.Get_Ordnance_Criterion(5), 0);
  Loaded_File_Version = Current_Version;
  // In the current form the first byte is the count. Five is more than the four slots, so Load
  // must throw before it writes past them.
  TBytes five = Plain_Bytes({5, 1, 1, 1, 1, 1});
  TMemoryStream stream;
  Stream_Test::Fill(stream, five);
  TReader reader(stream, 64);
  EXPECT_THROW(loaded.Load(reader), EStream_Range_Error);
}

TEST_F(Empire_Parts, TypeNameListsRefuseEmptyRepeatedAndSurplusNames) {
  TEmpire_Design_Types& designs = Empire().Get_Design_Types();
  // One name more than the limit of 250, so the last one is dropped and "Design 250" stays at the
  // end.
  for (int n = 1; n <= 251; ++n) designs.Add_Name("Design " + std::to_string(n));
  designs.Add_Name("design 1");
  designs.Add_Name("");
  EXPECT_EQ(designs.Get_Count(), 250);
  EXPECT_EQ(designs.Get_Name(250), "Design 250");

  TEmpire_Colony_Types colonies;
  TEmpire_Queue_Types queues;
  // Far more names than one byte can count. A list that grew to 300 would store a wrong count, and
  // everything read after it would be out of step.
  for (int n = 1; n <= 300; ++n) {
    colonies.Add_Colony_Type("Colony " + std::to_string(n));
    queues.Add_Queue_Type("Queue " + std::to_string(n), TConstruction_Queue());
  }
  EXPECT_EQ(colonies.Get_Count(), 255) << "the stored count is one byte";
  EXPECT_EQ(queues.Get_Count(), 255);
  TEmpire_Colony_Types colonies_copy;
  Load_Part(colonies_copy, Saved_Part(colonies));
  EXPECT_EQ(colonies_copy.Get_Name(255), "Colony 255");
  TEmpire_Queue_Types queues_copy;
  Load_Part(queues_copy, Saved_Part(queues));
  EXPECT_EQ(queues_copy.Get_Count(), 255);
  EXPECT_THROW(queues_copy.Get_Template(256), EEmpire_Range_Error);

  // A stored list with a repeated name keeps one entry.
  TEmpire_Colony_Types repeated;
  // Three names are stored but "MINING" equals "Mining" when case is ignored. The repeated name
  // must still be read from the stream, or "Trade" would not be reached.
  Load_Part(repeated, Written([](TWriter& w) {
              Stream_Write_Byte(w, 3);
              for (const char* name : {"Mining", "MINING", "Trade"}) Stream_Write_Text(w, name);
            }));
  EXPECT_EQ(repeated.Get_Count(), 2);
}

TEST_F(Empire_Parts, QueueTypesKeepTheirTemplatesItems) {
  TConstruction_Queue queue;
  TConstruction_Queue_Item item;
  item.Kind = 2;
  item.Target_Id = 4;
  item.Count = item.Ordered_Count = 3;
  // Progress is filled in so the test can see it cleared when the queue becomes a template.
  item.Progress = {5, 6, 7};
  queue.Add_Item_Copy(item, false);
  TEmpire_Queue_Types types;
  types.Add_Queue_Type("Frontier Kit", queue);
  // The same name in another case, so it is refused and the count stays at 1.
  types.Add_Queue_Type("FRONTIER KIT", queue);
  EXPECT_EQ(types.Get_Count(), 1);
  const TConstruction_Queue_Item& kept = *types.Get_Template(1).Get_Item(1);
  EXPECT_EQ(kept.Progress[0], 0) << "a template starts with nothing spent";
  TEmpire_Queue_Types loaded;
  Load_Part(loaded, Saved_Part(types));
  const TConstruction_Queue& copy = loaded.Get_Template(1);
  ASSERT_EQ(copy.Count(), 1);
  EXPECT_EQ(copy.Get_Item(1)->Number, kept.Number) << "items keep their numbers";
  EXPECT_EQ(copy.Get_Item(1)->Count, 3);
  // If this number fell back on loading, an item added later could receive a number that is
  // already taken.
  EXPECT_EQ(copy.Last_Item_Number, types.Get_Template(1).Last_Item_Number)
      << "reading keeps the last drawn number";
}

TEST_F(Empire_Parts, ALoadedEventLogNumbersItsEntriesAfterTheStoredLastId) {
  TEmpire_Log_Entry_List log;
  for (int n = 1; n <= 57; ++n)
    log.Add_Entry(1, 0, 0, "T", std::to_string(n), 0, "", "", 0, 0, 1, 2, 2);
  // Deleting the first entry 39 times leaves the entries with ids 40 to 57, which makes 18.
  for (int n = 1; n <= 39; ++n) log.Delete_Entry(1);
  EXPECT_EQ(log.Get_Entry(1)->Entry_Id, 40);
  TEmpire_Log_Entry_List loaded;
  TMemoryStream stream;
  Stream_Test::Fill(stream, Written([&](TWriter& w) { EXPECT_TRUE(log.Save_To_Stream(w)); }));
  TReader reader(stream, 64);
  ASSERT_TRUE(loaded.Load_From_Stream(reader));
  ASSERT_EQ(loaded.Count(), 18);
  // Loading does not restore the old ids. It goes on from the stored last id, 57, so the 18
  // entries get 58 to 75 and keep their order and texts.
  EXPECT_EQ(loaded.Get_Entry(1)->Entry_Id, 58);
  EXPECT_EQ(loaded.Get_Entry(18)->Text, "57");
  EXPECT_EQ(loaded.Get_Last_Id(), 75);
}

TEST_F(Empire_Parts, TypeNamesComeFromTheShippedDataFiles) {
  Path_Settings = std::make_unique<TPath_Settings>();
  const std::string saved_root = Game_Root_Folder;
  // The folder ends in a backslash because file names are appended to it directly. It is a global,
  // so the old value is restored before any check is made.
  Game_Root_Folder = std::string(OVX_RUN_DIR) + "\\";
  TEmpire& empire = Empire();
  empire.Get_Design_Types().Load_From_File();
  empire.Get_Colony_Types().Load_From_Data_File();
  // Has to follow the loading of the design types, because the second priority list is filled from
  // their names.
  empire.Fill_Default_Repair_Priorities();
  Game_Root_Folder = saved_root;
  Path_Settings.reset();
  EXPECT_EQ(empire.Get_Design_Types().Get_Count(), 16);
  EXPECT_EQ(empire.Get_Design_Types().Get_Name(1), "Warship");
  EXPECT_EQ(empire.Get_Colony_Types().Get_Name(1), "Capital");
  EXPECT_EQ(empire.Repair_Priorities_1.size(), 16u);
  EXPECT_EQ(empire.Repair_Priorities_2.size(), 16u) << "the design types";
  EXPECT_EQ(empire.Repair_Priorities_2[1], "Escort");
}

TEST_F(Empire_Parts, AMissingRepairPrioritiesFileIsReported) {
  // Stands in for the program's host and keeps each message as "title: text", so the test can read
  // what a player would have been shown.
  struct TRecorder : THost {
    std::vector<std::string> Messages;
    void Show_Message(const std::string& title, const std::string& text) override {
      Messages.push_back(title + ": " + text);
    }
  };
  auto host = std::make_unique<TRecorder>();
  // The reference is taken before the pointer is moved away. The object itself stays in place,
  // owned by whoever received the pointer.
  TRecorder& recorder = *host;
  Install_Host(std::move(host));
  Path_Settings = std::make_unique<TPath_Settings>();
  const std::string saved_root = Game_Root_Folder;
  Game_Root_Folder = testing::TempDir() + "no_such_game\\";
  TEmpire& empire = Empire();
  empire.Get_Design_Types().Add_Name("Escort");
  empire.Fill_Default_Repair_Priorities();
  Game_Root_Folder = saved_root;
  Path_Settings.reset();
  EXPECT_TRUE(empire.Repair_Priorities_1.empty());
  // The second list comes from the design types, so a missing file leaves only the first one
  // empty.
  EXPECT_EQ(empire.Repair_Priorities_2, TStream_String_List{"Escort"});
  ASSERT_EQ(recorder.Messages.size(), 1u);
  // Only the start and the end of the message are compared, because the path between them depends
  // on the machine's temporary folder.
  EXPECT_TRUE(recorder.Messages[0].starts_with(
      "Repair Priorities: The repair priorities could not be read from the file \""));
  EXPECT_TRUE(recorder.Messages[0].ends_with("RepairPriorities.txt\"."));
}

TEST_F(Empire_Parts, FleetTemplatesKeepTheirGroups) {
  TEmpire& empire = Empire();
  TEmpire_Fleet_Template_List& templates = empire.Get_Fleet_Templates();
  EXPECT_EQ(Written([&](TWriter& w) { templates.Save_To_Stream(w); }),
            Written([](TWriter& w) { Stream_Write_Word(w, 0); }));
  TFleet_Template pattern(empire);
  pattern.Name = "Picket";
  pattern.Groups[2] = {1, "Screen", 3, -4};
  // Groups run from 1 to 10. Clearing 0 or 11 must do nothing; in particular it must not touch
  // group 2.
  pattern.Clear_Group(0);
  pattern.Clear_Group(11);
  EXPECT_EQ(pattern.Groups[2].Name, "Screen");
  templates.Add_Template(pattern);

  // A file older than "0.82" holds ten groups without their count.
  const TBytes old = Written([&](TWriter& w) {
    Stream_Write_Word(w, 1);
    Stream_Write_Word(w, 1);
    Stream_Write_Text(w, "Picket");
    Stream_Write_Word(w, 2);
    Stream_Write_Word(w, 1);
    for (int group = 1; group <= 10; ++group) {
      Stream_Write_Boolean(w, group == 2);
      Stream_Write_Text(w, group == 2 ? "Screen" : "");
      Stream_Write_Word(w, group == 2 ? 3 : 0);
      // A negative value is stored as a 16-bit word: -4 is written as 65536 - 4 = 65532 and must
      // be read back with its sign.
      Stream_Write_Word(w, group == 2 ? 65532 : 0);
    }
  });
  Loaded_File_Version = "0.81";
  TEmpire_Fleet_Template_List loaded(empire);
  TMemoryStream stream;
  Stream_Test::Fill(stream, old);
  TReader reader(stream, 64);
  ASSERT_TRUE(loaded.Load_From_Stream(reader));
  ASSERT_EQ(loaded.Count(), 1);
  EXPECT_EQ(loaded.Get_Template(1)->Formation_1, 2);
  EXPECT_EQ(loaded.Get_Template(1)->Groups[2].Value_2, -4);
}

TEST_F(Empire_Parts, NewOptionsWriteTheirCountsAndOlderFilesKeepDefaults) {
  const TEmpire_Options options;
  const TBytes bytes = Saved_Part(options);
  // Searches for a run of bytes anywhere in the record, so these checks do not depend on the
  // offsets of the fields before it.
  auto holds = [&bytes](const TBytes& part) {
    return std::search(bytes.begin(), bytes.end(), part.begin(), part.end()) != bytes.end();
  };
  // No custom layouts: the queue settings, the layout count 0, the weapons
  // grid settings.
  EXPECT_TRUE(holds(Written([](TWriter& w) {
    for (const int value : {1, 1, 1}) Stream_Write_Byte(w, static_cast<std::uint8_t>(value));
    Stream_Write_Word(w, 0);
    for (const int value : {1, 1, 1, 2, 1}) Stream_Write_Byte(w, static_cast<std::uint8_t>(value));
  })));
  // The column entries follow the conversion value with their count byte 10.
  EXPECT_TRUE(holds(Written([](TWriter& w) {
    Stream_Write_Longint(w, 1);
    Stream_Write_Byte(w, 10);
  })));
  TEmpire_Options copy;
  // Both values differ from the defaults, so the comparison of bytes and the check of Sees_All
  // show that loading overwrites what was there.
  copy.Log_Scroll_Position = 3;
  copy.Sees_All = true;
  Load_Part(copy, bytes);
  EXPECT_EQ(Saved_Part(copy), bytes);
  EXPECT_FALSE(copy.Sees_All);
  EXPECT_TRUE(copy.Custom_Layouts.empty());
  EXPECT_TRUE(copy.Report_Icon_Flags[5]);
  EXPECT_FALSE(copy.Report_Icon_Flags[6]);

  TEmpire_Options key_too_large;
  // A stored key has one byte, and 256 is the first value that does not fit. Saving throws instead
  // of writing a 0.
  key_too_large.Column_Settings[2][3].Key = 256;
  EXPECT_THROW(Saved_Part(key_too_large), EStream_Range_Error);
}

TEST_F(Empire_Parts, ANewWarpTransitTypeWritesItsDefaults) {
  Add_Unit_Types(1);
  // The number of kinds is asked for after a unit type was added, and the expected bytes are built
  // from it, so the test holds for any number of kinds.
  const int kinds = Object_Kind_Count();
  const TWarp_Transit_Type transit;
  const TBytes bytes = Written([&](TWriter& w) {
    Stream_Write_Boolean(w, true);
    Stream_Write_Word(w, static_cast<std::uint16_t>(kinds));
    // By default each kind's number is its own value: 1, 2, 3 and so on. The word list further
    // down follows the same pattern.
    for (int n = 1; n <= kinds; ++n) Stream_Write_Byte(w, static_cast<std::uint8_t>(n));
    for (const int value : {4, 16, 6, 7, 9}) Stream_Write_Byte(w, static_cast<std::uint8_t>(value));
    Stream_Write_Word(w, static_cast<std::uint16_t>(kinds));
    for (int n = 1; n <= kinds; ++n) Stream_Write_Word(w, static_cast<std::uint16_t>(n));
    Stream_Write_Word(w, 100);
  });
  EXPECT_EQ(Saved_Part(transit), bytes);
  EXPECT_EQ(transit.Get_Kind_Priority(kinds), kinds);
  // Kind 0 and criterion 5 are outside their ranges and read as 0.
  EXPECT_EQ(transit.Get_Kind_Priority(0), 0);
  EXPECT_EQ(transit.Get_Criterion(5), 0);
}

}  // namespace
