// Warp transit settings: defaults and their golden bytes, the old record
// form, look-ups and hostile records.

#include "galaxy/WarpTransitType.h"

#include <gtest/gtest.h>

#include <string>

#include "core/Global.h"
#include "core/Stream_Test_Support.h"

using namespace Stream_Test;

namespace {

// The record form that Load expects hangs on the global Loaded_File_Version, so the fixture sets
// it to "1.80" for each test and puts the earlier value back afterwards. A test of an older form
// changes it after SetUp and need not restore it.
class Warp_Transit_Type : public testing::Test {
 protected:
  void SetUp() override {
    Reset_Scrambling();
    Saved_Version = Loaded_File_Version;
    Loaded_File_Version = "1.80";
  }
  void TearDown() override { Loaded_File_Version = Saved_Version; }

  // Settings are compared through their saved bytes, so one comparison covers every field the
  // record holds.
  static TBytes Saved(const TWarp_Transit_Type& settings) {
    return Written([&](TWriter& w) { settings.Save(w); });
  }
  static bool Load(TWarp_Transit_Type& settings, const TBytes& bytes) {
    TMemoryStream stream;
    Fill(stream, bytes);
    TReader reader(stream, 16);
    return settings.Load(reader);
  }

  std::string Saved_Version;
};

// Scatter; 21 kinds 1..21; four criteria 16, 6, 7, 9; 21 priorities 1..21;
// arrival value 100 (the fixed object kinds, no unit types).
const TBytes Default_Record = {
    9, 2,   21,                                                              // scatter, kinds
    2, 1,   2,  2,  2, 3,  2, 4,  2, 5,  2, 6,  2, 7,  2, 8,  2, 9,  2, 10,  // kind list
    2, 11,  2,  12, 2, 13, 2, 14, 2, 15, 2, 16, 2, 17, 2, 18, 2, 19, 2, 20,  //
    2, 21,                                                                   //
    2, 4,   2,  16, 2, 6,  2, 7,  2, 9,                                      // criteria
    2, 21,                                                                   // priorities
    2, 1,   2,  2,  2, 3,  2, 4,  2, 5,  2, 6,  2, 7,  2, 8,  2, 9,  2, 10,  //
    2, 11,  2,  12, 2, 13, 2, 14, 2, 15, 2, 16, 2, 17, 2, 18, 2, 19, 2, 20,  //
    2, 21,                                                                   //
    2, 100,                                                                  // arrival value
};

TEST_F(Warp_Transit_Type, ANewRecordHasTheDefaultBytesAndReadsBackTheSame) {
  TWarp_Transit_Type settings;
  // Checked against fixed bytes because a round trip alone would still pass if Save and Load
  // changed their layout together.
  EXPECT_EQ(Saved(settings), Default_Record);

  TWarp_Transit_Type changed;
  // Each value differs from its default (criterion 2 is 6, priority 3 is 3), so a Load that left
  // the defaults in place would show.
  changed.Set_Scatter(false);
  changed.Set_Criterion(2, 15);
  changed.Set_Priority_At(3, 20);
  const TBytes bytes = Saved(changed);
  TWarp_Transit_Type read;
  ASSERT_TRUE(Load(read, bytes));
  EXPECT_EQ(Saved(read), bytes);
  EXPECT_FALSE(read.Get_Scatter());
  EXPECT_EQ(read.Get_Criterion(2), 15);
  // Kind 3 stands at position 3 of the default kind list, so it finds the priority set at index 3.
  EXPECT_EQ(read.Get_Kind_Priority(3), 20);
}

TEST_F(Warp_Transit_Type, RecordsOlderThan082HoldFourCriteriaWithoutTheirCount) {
  const TBytes old_record = {9, 2, 2, 2, 2, 2, 1,               // scatter, kinds 2, 1
                             2, 1, 2, 2, 2, 3, 2, 4,            // four criteria, no count
                             2, 2, 2, 7, 2, 8, 3, 0x2C, 0x01};  // priorities 7, 8; arrival 300
  // Has to be set before Load, which chooses between the counted and uncounted criteria by it.
  Loaded_File_Version = "0.81";
  TWarp_Transit_Type settings;
  ASSERT_TRUE(Load(settings, old_record));
  for (int position = 1; position <= 4; ++position)
    EXPECT_EQ(settings.Get_Criterion(position), position);
  // Tag 3 holds a word with its low byte first: 0x2C + 0x01 x 256 = 44 + 256 = 300. As the last
  // field, it also shows that the criteria took exactly four entries.
  EXPECT_EQ(settings.Get_Arrival_Value(), 300);
  // Kind 1 stands at position 2, so it takes the priority at index 2.
  EXPECT_EQ(settings.Get_Kind_Priority(1), 8);
  EXPECT_EQ(settings.Get_Kind_Priority(2), 7);
}

TEST_F(Warp_Transit_Type, LookUpsOutsideTheirRangeAnswerZero) {
  TWarp_Transit_Type settings;
  EXPECT_EQ(settings.Get_Criterion(0), 0);
  EXPECT_EQ(settings.Get_Criterion(5), 0);
  // Writes outside 1..4 are dropped; the loop below shows that no neighbouring criterion took the
  // 3.
  settings.Set_Criterion(5, 3);
  settings.Set_Criterion(0, 3);
  const int defaults[] = {16, 6, 7, 9};
  for (int position = 1; position <= 4; ++position)
    EXPECT_EQ(settings.Get_Criterion(position), defaults[position - 1]);
  EXPECT_EQ(settings.Get_Kind_Priority(0), 0);
  EXPECT_EQ(settings.Get_Kind_Priority(22), 0);
  for (int kind = 1; kind <= 21; ++kind) EXPECT_EQ(settings.Get_Kind_Priority(kind), kind);
  EXPECT_EQ(settings.Get_Kind_At(0), 0);
  EXPECT_EQ(settings.Get_Kind_At(22), 0);
  EXPECT_EQ(settings.Get_Priority_At(22), 0);
  settings.Set_Priority_At(22, 5);
  EXPECT_EQ(Saved(settings), Default_Record);
}

TEST_F(Warp_Transit_Type, TruncatedOrHostileRecordsFailAndKeepTheSettings) {
  TBytes huge_count = Default_Record;
  huge_count[1] = 3;  // the kind count as a word of 65535
  huge_count[2] = 0xFF;
  huge_count.insert(huge_count.begin() + 3, 0xFF);
  // The word 200, 0 is a count of 200, but only the single entry 2, 1 follows.
  TBytes beyond_the_bytes = {9, 3, 200, 0, 2, 1};  // 200 kinds, one stored
  TBytes wrong_tag = Default_Record;
  wrong_tag[3] = 6;  // a text where a byte belongs
  // The record short of its last byte ends after the arrival value's tag, so everything before it
  // reads well. Load may therefore not change the settings until the whole record has been read.
  const TBytes cases[] = {{},
                          TBytes(Default_Record.begin(), Default_Record.end() - 1),
                          huge_count,
                          beyond_the_bytes,
                          wrong_tag};
  for (const TBytes& bytes : cases) {
    TWarp_Transit_Type settings;
    // Moves the settings away from the defaults, so a failed Load that reset them or took over the
    // record's scatter flag would be noticed.
    settings.Set_Scatter(false);
    const TBytes before = Saved(settings);
    EXPECT_FALSE(Load(settings, bytes)) << bytes.size();
    EXPECT_EQ(Saved(settings), before);
  }
}

}  // namespace
