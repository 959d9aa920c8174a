// An empire's intelligence: the unallocated share, the turn's share-out into
// defence and targets, the activity other empires notice, the texts, and the
// stream record with its older forms.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "Empire_Test_Support.h"
#include "gamedata/Datafile_IntelFocusAreas.h"

using Stream_Test::TBytes;
using Stream_Test::Written;

namespace {

using TAllocations = std::vector<std::pair<int, std::uint16_t>>;

// Checks the intelligence record of an empire, from its settings to its stored form. A player's
// percentages per target go in through Set_Allocation, and Update turns the empire's stored points
// into defence points and points on each target. Update also writes into the records of the other
// empires, which see the spending as hostile or friendly activity. The four empires live in the
// global Empire_List, so the tests reach every record by empire number. Stored records are
// compared as bytes, in the current form and in older ones rebuilt field by field.
class Empire_Intelligence : public TEmpire_Test {
 protected:
  void SetUp() override {
    TEmpire_Test::SetUp();
    for (int n = 1; n <= 4; ++n) Empire_List->Create_Empire(n);
  }
  void TearDown() override {
    Free_Intel_Focus_Areas();
    TEmpire_Test::TearDown();
  }

  static TEmpire& Empire(int n) { return *Empire_List->Get_Empire(n); }
  static TEmpire_Intelligence& Intel(int n) { return Empire(n).Get_Intelligence(); }

  // Passes the percentages on unchecked, so a case may exceed 100 in total or name a target
  // without an empire.
  static void Allocate(TEmpire_Intelligence& intel, const TAllocations& allocations) {
    for (const auto& [target, percent] : allocations) intel.Set_Allocation(target, percent);
  }

  static TBytes Saved(const TEmpire_Intelligence& intel) {
    return Written([&](TWriter& w) { EXPECT_TRUE(intel.Save(w)); });
  }
  static void Load(TEmpire_Intelligence& intel, const TBytes& bytes) {
    TMemoryStream stream;
    Stream_Test::Fill(stream, bytes);
    TReader reader(stream, 16);
    EXPECT_TRUE(intel.Load(reader));
  }
};

TEST_F(Empire_Intelligence, UnallocatedShareCountsOnlyEmpiresInTheGame) {
  struct Case {
    const char* name;
    TAllocations allocations;
    int eliminated;  // 0 none
    std::uint16_t expected;
    std::uint16_t left_on_3;
  };
  const Case cases[] = {
      {"nothing allocated", {}, 0, 100, 0},
      {"some allocated", {{2, 30}, {3, 25}}, 0, 45, 25},
      {"over-allocated stops at 0", {{2, 60}, {3, 50}}, 0, 0, 50},
      {"an eliminated target is reset", {{2, 30}, {3, 25}}, 3, 70, 0},
      {"a number without an empire is reset", {{2, 30}, {9, 40}}, 0, 70, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TEmpire_Intelligence& intel = Intel(1);
    intel.Clear_Focus_And_Allocations();
    // Set for all four empires in each case, so the elimination of one case is undone in the next.
    // With 0 no number matches.
    for (int n = 1; n <= 4; ++n) Empire(n).Eliminated = n == c.eliminated;
    Allocate(intel, c.allocations);
    // This has to come first, as the call itself resets allocations to empires that are out of the
    // game. The two checks after it look at the result: with 3 eliminated, 100 - 30 = 70 is free
    // and its 25 become 0.
    EXPECT_EQ(intel.Get_Unallocated_Percent(), c.expected);
    EXPECT_EQ(intel.Get_Allocation(3), c.left_on_3);
    EXPECT_EQ(intel.Get_Allocation(9), 0);
  }
}

TEST_F(Empire_Intelligence, TurnSharesThePointsBetweenDefenceAndTargets) {
  struct Case {
    const char* name;
    std::int32_t points;
    double defence_before;
    TAllocations allocations;
    double offence_percent, defence_percent;
    double defence_after, points_on_2, points_on_3;
  };
  // Old defence points fall to 80 percent, rounded down, so 50 becomes 40 and 9 becomes 7. The
  // share left unallocated is then added with the defence bonus: 100 points at 20 percent give
  // 120. Targets get their percentage with the offence bonus: half of 200 at 50 percent gives 150.
  // A defence bonus has no effect when nothing is left over, as in the last case.
  const Case cases[] = {
      {"all to defence with a bonus", 100, 50, {}, 0, 20, 40 + 120, 0, 0},
      {"defence decays and truncates", 0, 9, {}, 0, 0, 7, 0, 0},
      {"targets take their share", 200, 0, {{2, 50}, {3, 25}}, 0, 0, 50, 100, 50},
      {"offence bonus on targets only", 200, 0, {{2, 50}}, 50, 0, 100, 150, 0},
      {"fully allocated leaves no defence", 100, 10, {{2, 60}, {3, 40}}, 0, 30, 8, 60, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TEmpire_Intelligence& intel = Intel(1);
    // Clears the allocations and target points of the case before.
    intel.Reset();
    intel.Set_Defence_Points(c.defence_before);
    Allocate(intel, c.allocations);
    Empire(1).Stored_Amounts[5] = c.points;
    intel.Update(c.offence_percent, c.defence_percent);
    EXPECT_DOUBLE_EQ(intel.Get_Defence_Points(), c.defence_after);
    EXPECT_DOUBLE_EQ(intel.Get_Target_Points(2), c.points_on_2);
    EXPECT_DOUBLE_EQ(intel.Get_Target_Points(3), c.points_on_3);
    // The points are used up by the update, so a second call could not spend them twice.
    EXPECT_EQ(Empire(1).Stored_Amounts[5], 0);
    // Only the range is checked, as the factor has no fixed value after an update.
    EXPECT_GE(intel.Display_Factor, 0.8f);
    EXPECT_LE(intel.Display_Factor, 1.2f);
  }
}

TEST_F(Empire_Intelligence, OthersNoticeWhatIsSpentByTheirStanding) {
  // Empire 2 is hostile to 1, empire 3 has a treaty with it, empire 4 has
  // never met it (which counts as hostile).
  Empire(2).Get_Political_Status().Set_Empire_Count(4);
  // The standing is set on the observers, since it is their view of empire 1 that decides how they
  // see its spending.
  Empire(2).Get_Political_Status().Set_Red_State(Political_Target_Empire, 1);
  Empire(3).Get_Political_Status().Set_Empire_Count(4);
  Empire(3).Get_Political_Status().Set_Treaty(Political_Target_Empire, 1, TTreaty_Elements{});
  Allocate(Intel(1), {{2, 50}, {3, 25}});
  // Half and a quarter of 200 go to targets, 100 on empire 2 and 50 on empire 3. Every other
  // empire sees the total of 150, and the part aimed at itself is listed apart. The 50 points kept
  // for defence are not noticed, and empire 1 sees nothing of its own.
  Empire(1).Stored_Amounts[5] = 200;
  Intel(1).Update(0, 0);

  struct Case {
    int empire;
    double hostile, hostile_against_us, friendly, friendly_against_us;
  };
  const Case cases[] = {
      {1, 0, 0, 0, 0}, {2, 150, 100, 0, 0}, {3, 0, 0, 150, 50}, {4, 150, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.empire);
    const TEmpire_Intelligence& seen = Intel(c.empire);
    EXPECT_DOUBLE_EQ(seen.Hostile_Activity, c.hostile);
    EXPECT_DOUBLE_EQ(seen.Hostile_Activity_Against_Us, c.hostile_against_us);
    EXPECT_DOUBLE_EQ(seen.Friendly_Activity, c.friendly);
    EXPECT_DOUBLE_EQ(seen.Friendly_Activity_Against_Us, c.friendly_against_us);
  }
  Intel(2).Clear_Hostile_Activity();
  Intel(3).Clear_Friendly_Activity();
  // One sum covers both counters, as neither was negative before the clearing.
  EXPECT_EQ(Intel(2).Hostile_Activity + Intel(2).Hostile_Activity_Against_Us, 0);
  EXPECT_EQ(Intel(3).Friendly_Activity + Intel(3).Friendly_Activity_Against_Us, 0);
}

TEST_F(Empire_Intelligence, TextsOfFocusCountersAndActivity) {
  Intel_Focus_Areas.push_back(std::make_unique<TIntel_Focus_Area>());
  Intel_Focus_Areas.back()->Name = "Shipyards";
  Intel_Focus_Area_Count = 1;
  TEmpire_Intelligence& intel = Intel(1);
  intel.Set_Focus(2, 1);
  // Focus 7 lies beyond the single area defined, which gives an empty name. Target 1 has no focus
  // and gets the stock text, while target 25 is past the 24 slots and throws.
  intel.Set_Focus(3, 7);
  EXPECT_EQ(intel.Get_Focus_Name(1), Main_Strings->Get_Text(Sec::Empire_Intelligence, 1));
  EXPECT_EQ(intel.Get_Focus_Name(2), "Shipyards");
  EXPECT_EQ(intel.Get_Focus_Name(3), "");
  EXPECT_THROW(intel.Get_Focus_Name(25), EEmpire_Range_Error);

  for (int code = 1; code <= 6; ++code) {
    // Codes 1 and 2 give kind 1, 3 and 4 kind 2, 5 and 6 kind 3. Odd codes are successes, so each
    // kind ends with one success and one failure.
    const int kind = (code + 1) / 2;
    code % 2 ? intel.Count_Success(kind) : intel.Count_Failure(kind);
  }
  intel.Count_Success(2);
  intel.Count_Failure(4);
  // The text shows successes out of all attempts, so one of each reads 1 / 2. Another success of
  // kind 2 makes it 2 / 3, and kind 4 has no counter.
  EXPECT_EQ(intel.Get_Success_Text(1), "1 / 2");
  EXPECT_EQ(intel.Get_Success_Text(2), "2 / 3");
  EXPECT_EQ(intel.Get_Success_Text(4), "");

  intel.Hostile_Activity = 2500;
  intel.Friendly_Activity_Against_Us = 10;
  // The shown activity is scaled by this factor: 2500 * 1.2 = 3000 and 10 * 1.2 = 12. Setting it
  // by hand makes the texts predictable.
  intel.Display_Factor = 1.2f;
  EXPECT_EQ(intel.Get_Activity_Text(1), "3,000");
  EXPECT_EQ(intel.Get_Activity_Text(4), "12");
  EXPECT_EQ(intel.Get_Activity_Text(5), "");
}

// A record with every stored field set.
void Fill(TEmpire_Intelligence& intel) {
  intel.Set_Defence_Points(321.5);
  intel.Set_Focus(2, 3);
  intel.Set_Allocation(2, 40);
  intel.Set_Target_Points(2, 77.25);
  // The last target slot, so that a round trip covers the end of the table.
  intel.Set_Allocation(24, 5);
  intel.Count_Success(3);
  intel.Count_Failure(1);
  intel.Hostile_Activity = 1;
  intel.Hostile_Activity_Against_Us = 2;
  intel.Friendly_Activity = 3;
  intel.Friendly_Activity_Against_Us = 4;
}

TEST_F(Empire_Intelligence, RecordRoundTripsByteForByte) {
  TEmpire_Intelligence& source = Intel(1);
  Fill(source);
  const TBytes bytes = Saved(source);
  TEmpire_Intelligence& copy = Intel(2);
  Load(copy, bytes);
  // Saving the copy again compares every stored field at once. The checks after it make sure that
  // the values themselves arrived.
  EXPECT_EQ(Saved(copy), bytes);
  EXPECT_EQ(copy.Get_Defence_Points(), 321.5);
  EXPECT_EQ(copy.Get_Allocation(24), 5);
  EXPECT_EQ(copy.Get_Success_Text(3), "1 / 1");
}

TEST_F(Empire_Intelligence, OlderRecordsLoadIntoTheRightFields) {
  enum class Count_Form { None, Byte, Word };
  struct Case {
    const char* version;
    bool leading_word;
    Count_Form count;
  };
  const Case cases[] = {
      {"1.05", false, Count_Form::Word}, {"1.04", true, Count_Form::Word},
      {"0.82", true, Count_Form::Word},  {"0.81", true, Count_Form::Byte},
      {"0.77", true, Count_Form::None},
  };
  TEmpire_Intelligence& expected = Intel(1);
  Fill(expected);
  // The oldest form holds 20 targets and cannot carry slot 24, so it is cleared to let one
  // expected record serve all versions.
  expected.Set_Allocation(24, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    const int targets = c.count == Count_Form::None ? 20 : 24;
    const TBytes old = Written([&](TWriter& w) {
      // Records before 1.05 begin with a word that the loader has to skip. A value of 999 would
      // spoil the defence points if it were read as part of them.
      if (c.leading_word) Stream_Write_Word(w, 999);
      Stream_Write_Double(w, 321.5);
      if (c.count == Count_Form::Word) Stream_Write_Word(w, targets);
      if (c.count == Count_Form::Byte) Stream_Write_Byte(w, targets);
      for (int target = 1; target <= targets; ++target) {
        Stream_Write_Longint(w, target == 2 ? 3 : 0);
        Stream_Write_Word(w, target == 2 ? 40 : 0);
        Stream_Write_Double(w, target == 2 ? 77.25 : 0);
      }
      // Each kind has a pair, successes and then attempts: kind 1 has 0 of 1, from the failure in
      // Fill, and kind 3 has 1 of 1.
      for (const std::int32_t counter : {0, 1, 0, 0, 1, 1}) Stream_Write_Longint(w, counter);
      for (const double activity : {1, 2, 3, 4}) Stream_Write_Double(w, activity);
    });
    TEmpire_Intelligence& loaded = Intel(2);
    Loaded_File_Version = c.version;
    Load(loaded, old);
    // Put back at once, so that the older version applies to this load alone.
    Loaded_File_Version = Current_Version;
    EXPECT_EQ(Saved(loaded), Saved(expected));
  }
}

TEST_F(Empire_Intelligence, StoredTargetCountAboveTheLimitEndsTheLoad) {
  const TBytes bytes = Written([](TWriter& w) {
    Stream_Write_Double(w, 0);
    // One more than the 24 slots. No targets follow, so the count has to be rejected before the
    // first of them is read.
    Stream_Write_Word(w, 25);
  });
  TMemoryStream stream;
  Stream_Test::Fill(stream, bytes);
  // Read directly and not through the fixture's Load, so that the exception reaches EXPECT_THROW.
  TReader reader(stream, 16);
  EXPECT_THROW(Intel(1).Load(reader), EStream_Range_Error);
}

}  // namespace
