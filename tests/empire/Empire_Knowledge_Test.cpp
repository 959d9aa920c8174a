// An empire's knowledge: the uncertainty toward each empire, estimates that
// stay within it, the report lines, and the stream record with its older
// forms.

#include <gtest/gtest.h>

#include <cmath>

#include "Empire_Test_Support.h"
#include "core/GameStringUtilities.h"

using Stream_Test::TBytes;
using Stream_Test::Written;

namespace {

// Empire n's colony figures in these tests (a source, not a function,
// so that the updates take them rather than a flag).
const TKnowledge_Figures_Source Figures_Of = [](const TEmpire& empire) {
  // Empires differ in the figures that scale with Id, so a figure taken from the wrong empire
  // shows up: empire 2 has 6 systems and 14 colonies, empire 3 has 9 and 21. Races and the last
  // four economy figures are the same for every settled empire.
  TKnowledge_Figures figures;
  if (empire.Id == 4) return figures;  // nothing settled
  figures.Systems = 3 * empire.Id;
  figures.Colonies = 7 * empire.Id;
  figures.Races = 2;
  figures.Population = 12345 * empire.Id;
  figures.Economy = {150000.0 * empire.Id, 90000, 40000, 25000, 8000};
  return figures;
};

// Four empires with known true values: empire n has level 4 * n in the first tech area and 10 * n
// vehicles built of the first size. The second area and the second size stay at zero, which lets
// the tests see how an empty value is estimated and reported.
class Empire_Knowledge : public TEmpire_Test {
 protected:
  void SetUp() override {
    TEmpire_Test::SetUp();
    // The game date is a global, so it is kept here and put back in TearDown; otherwise later
    // tests would run at date 50.
    m_saved_date = Current_Game_Date;
    Current_Game_Date = 50;
    Add_Tech_Area("Propulsion", 20, 100);
    Add_Tech_Area("Shields", 20, 100);
    Add_Vehicle_Sizes(2);
    Vehicle_Sizes[1]->Name = "Frigate";
    Vehicle_Sizes[2]->Name = "Cruiser";
    for (int n = 1; n <= 4; ++n) {
      TEmpire& empire = *Empire_List->Create_Empire(n);
      empire.Get_Research().Set_Level_If_Allowed(1, static_cast<std::uint16_t>(4 * n), nullptr);
      empire.Get_Statistics().Add_Built(1, 10 * n);
    }
  }
  void TearDown() override {
    Current_Game_Date = m_saved_date;
    TEmpire_Test::TearDown();
  }

  static TEmpire& Empire(int n) { return *Empire_List->Get_Empire(n); }
  static TEmpire_Knowledge& Knowledge(int n) { return Empire(n).Get_Knowledge(); }

  // Empire 1 has contact with 2 and 3, a treaty with 3, and has never met 4.
  static void Meet() {
    TPolitical_Status& status = Empire(1).Get_Political_Status();
    status.Set_Empire_Count(4);
    status.Set_Contact(Political_Target_Empire, 2);
    status.Set_Treaty(Political_Target_Empire, 3, TTreaty_Elements{});
  }

  // Intelligence reports of empire 1 about another empire, of a date.
  static void Add_Reports(int about, int count, std::int32_t date) {
    // A count of zero adds nothing, which the cases without reports rely on.
    for (int k = 0; k < count; ++k) {
      TLog_Entry entry;
      entry.Entry_Kind = 10;
      entry.Party_Kind = 1;
      entry.Party_Id = about;
      entry.Game_Date = date;
      Empire(1).Get_Event_Log().Add_Entry_Copy(entry);
    }
  }

  static TBytes Saved(const TEmpire_Knowledge& knowledge) {
    return Written([&](TWriter& w) { EXPECT_TRUE(knowledge.Save(w)); });
  }
  // The result is returned rather than expected here, so a caller can also check that damaged
  // bytes make Load throw.
  static bool Load(TEmpire_Knowledge& knowledge, const TBytes& bytes) {
    TMemoryStream stream;
    Stream_Test::Fill(stream, bytes);
    TReader reader(stream, 16);
    return knowledge.Load(reader);
  }

 private:
  std::int32_t m_saved_date = 0;
};

// The factor is a whole number of percent within the uncertainty on either side of 100. For 25 it
// lies from 0.75 to 1.25, and for 0 it can only be 1.
TEST_F(Empire_Knowledge, RandomFactorSpansTheUncertainty) {
  for (const int uncertainty : {0, 1, 25, 50}) {
    SCOPED_TRACE(uncertainty);
    // A fixed seed for each uncertainty makes a failing draw repeatable.
    Set_Random_Seed(uncertainty + 11);
    for (int draw = 0; draw < 200; ++draw) {
      const double factor = TEmpire_Knowledge::Random_Factor(uncertainty);
      EXPECT_GE(factor, (100 - uncertainty) / 100.0);
      EXPECT_LE(factor, (100 + uncertainty) / 100.0);
      // Hundredths have no exact binary form, so the whole percentage is compared with the
      // tolerance of EXPECT_DOUBLE_EQ instead of plain equality.
      EXPECT_DOUBLE_EQ(factor * 100, std::round(factor * 100));
    }
  }
}

// Contact starts at 50 and a treaty at 25. Each report dated one step before the current date
// takes off one, down to 0, so seven such reports turn 50 into 43. An empire never met stays at
// 100 whatever reports exist about it.
TEST_F(Empire_Knowledge, UncertaintyFollowsContactFriendshipAndReports) {
  struct Case {
    const char* name;
    int about;
    int reports_last_turn, reports_other_turns;
    std::uint16_t expected;
  };
  const Case cases[] = {
      {"itself", 1, 0, 0, 50},
      {"contact", 2, 0, 0, 50},
      {"contact with reports", 2, 7, 3, 43},
      {"friend", 3, 0, 0, 25},
      {"friend with three reports", 3, 3, 0, 22},
      {"friend with sixty reports", 3, 60, 0, 0},
      {"never met", 4, 5, 0, 100},
  };
  Meet();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The log must be emptied for each case, or the reports of earlier cases about the same empire
    // would lower the uncertainty further.
    Empire(1).Get_Event_Log().Clear();
    Add_Reports(c.about, c.reports_last_turn, Current_Game_Date - Game_Date_Step);
    // These carry the current date and must not count: "contact with reports" has three of them
    // and still ends at 43, not 40.
    Add_Reports(c.about, c.reports_other_turns, Current_Game_Date);
    Knowledge(1).Update_From(Figures_Of);
    EXPECT_EQ(Knowledge(1).Uncertainty[c.about], c.expected);
    // An entry exists exactly when the uncertainty is below 100, so callers of Find_Entry must be
    // ready for null.
    EXPECT_EQ(Knowledge(1).Find_Entry(c.about) != nullptr, c.expected != 100);
  }
  // The last update leaves entries for empires 2 and 3 and for empire 1 itself; empire 4 has none.
  EXPECT_EQ(Knowledge(1).Entries.size(), 3u);
}

TEST_F(Empire_Knowledge, EstimatesStayWithinTheUncertainty) {
  // Empire 4 has settled nothing: its estimates sit on the floors.
  Meet();
  // Meet leaves empire 4 unknown. Without this contact it would have no entry, and the loop below
  // dereferences what Find_Entry returns.
  Empire(1).Get_Political_Status().Set_Contact(Political_Target_Empire, 4);
  // The estimate of a true value lies between the extremes of the factor,
  // rounded down to the step and raised to the floor.
  auto within = [](double estimate, double truth, int uncertainty, double step, double floor) {
    // For empire 3 with uncertainty 25, the 21 colonies give 15.75 and 26.25, so estimates from 15
    // to 26 pass. For empire 2 with uncertainty 50, the population 24690 in steps of 100 gives
    // bounds of 12300 and 37000.
    auto bound = [&](int percent) {
      return std::max(std::trunc(truth * percent / 100 / step) * step, floor);
    };
    return estimate >= bound(100 - uncertainty) && estimate <= bound(100 + uncertainty);
  };
  // Many seeds are tried because a single draw could fall inside the bounds by chance.
  for (int seed = 1; seed <= 40; ++seed) {
    Set_Random_Seed(seed);
    Knowledge(1).Update_From(Figures_Of);
    for (int about = 2; about <= 4; ++about) {
      SCOPED_TRACE(testing::Message() << "seed " << seed << ", empire " << about);
      const TKnown_Empire& entry = *Knowledge(1).Find_Entry(about);
      const int u = Knowledge(1).Uncertainty[about];
      const TKnowledge_Figures truth = Figures_Of(Empire(about));
      EXPECT_TRUE(within(entry.Tech_Estimates[0], 4 * about, u, 1, 0));
      // No empire was given a level in the second area, and a factor applied to zero leaves zero.
      EXPECT_EQ(entry.Tech_Estimates[1], 0);
      EXPECT_TRUE(within(entry.Size_Estimates[0], 10 * about, u, 1, 0));
      EXPECT_TRUE(within(entry.Systems_Estimate, truth.Systems, u, 1, 1));
      EXPECT_TRUE(within(entry.Colonies_Estimate, truth.Colonies, u, 1, 1));
      EXPECT_TRUE(within(entry.Races_Estimate, truth.Races, u, 1, 1));
      // For empire 4 both bounds collapse to the floor, so its population estimate must be exactly
      // 500. In the same way its systems, colonies and races must each be exactly 1.
      EXPECT_TRUE(within(entry.Population_Estimate, truth.Population, u, 100, 500));
      for (std::size_t n = 0; n < 5; ++n)
        EXPECT_TRUE(within(entry.Economy_Estimates[n], truth.Economy[n], u, 1000, 0));
    }
  }
}

TEST_F(Empire_Knowledge, FiguresComeFromTheMinistersCopyOrAreCountedNow) {
  // Sixty reports about the friend make the estimates exact; its ministers
  // keep figures that no system of the (empty) galaxy bears out.
  Meet();
  // The friend's 25 less sixty reports stops at 0, which makes the factor exactly 1. The test can
  // then compare estimates for equality instead of within bounds.
  Add_Reports(3, 60, Current_Game_Date - Game_Date_Step);
  TColony_Totals_Rec& copy = Empire(3).Get_Ministers().Colony_Totals;
  copy.Systems_With_Colonies = 2;
  copy.Colonies = 9;
  copy.Races = 3;
  // A multiple of 100, as the production figures are multiples of 1000, so rounding down to the
  // step takes nothing away.
  copy.Population = 70000;
  copy.Production = {4000, 3000, 2000, 1000, 0};
  struct Case {
    const char* name;
    bool use_minister_totals;
    std::int32_t systems, colonies, races, population;
    double first_production;
  };
  // The second case runs while the ministers' copy is still filled, which proves that the copy is
  // ignored. The count finds nothing, so the expected 1, 1, 1 and 500 are the floors, and
  // production, whose floor is 0, stays at 0.
  const Case cases[] = {{"the ministers' copy", true, 2, 9, 3, 70000, 4000},
                        {"counted now", false, 1, 1, 1, 500, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Empire_List->Update_All_Knowledge(c.use_minister_totals);
    const TKnown_Empire* entry = Knowledge(1).Find_Entry(3);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(Knowledge(1).Uncertainty[3], 0);
    EXPECT_EQ(entry->Systems_Estimate, c.systems);
    EXPECT_EQ(entry->Colonies_Estimate, c.colonies);
    EXPECT_EQ(entry->Races_Estimate, c.races);
    EXPECT_EQ(entry->Population_Estimate, c.population);
    EXPECT_DOUBLE_EQ(entry->Economy_Estimates[0], c.first_production);
  }
}

// Expected labels are read from the same string table as the report, so rewording an entry does
// not break these tests.
std::string Text(int entry) {
  return Main_Strings->Get_Text(Sec::Empire_Knowledge, entry);
}

// The viewer's own entry carries an uncertainty of 50 after an update, yet its report must show 0%
// and the true figures: the report bypasses the estimates when the subject is the viewer.
TEST_F(Empire_Knowledge, ReportOfTheViewerShowsItsExactFigures) {
  Meet();
  Knowledge(1).Update_From(Figures_Of);
  const TKnowledge_Report report =
      Knowledge(1).Get_Report_Lines(Knowledge_Subject_Empire, 1, Figures_Of);
  // Labels and values are parallel lists of equal length. A blank in both is a spacer line, and a
  // label with a blank value, such as Text(11), heads a group. "Cruiser" is missing because none
  // were built.
  const std::vector<std::string> labels = {Text(1), "",       Text(2), Text(3),  Text(4),
                                           Text(5), "",       Text(6), Text(7),  Text(8),
                                           Text(9), Text(10), "",      Text(11), "Frigate"};
  // With Id 1 the source gives 3 systems, 7 colonies and a population of 12345, here with a
  // thousands separator. The closing 10 is the number of frigates built in SetUp.
  const std::vector<std::string> values = {"0%",     "",      "3",       "7",      "2",
                                           "12,345", "",      "150,000", "90,000", "40,000",
                                           "25,000", "8,000", "",        "",       "10"};
  EXPECT_EQ(report.Labels, labels);
  EXPECT_EQ(report.Values, values);

  // "Shields" gets no line because its level is zero, just as a vehicle size with none built is
  // left out above.
  const TKnowledge_Report tech = Knowledge(1).Get_Tech_Report_Lines(Knowledge_Subject_Empire, 1);
  EXPECT_EQ(tech.Labels, (std::vector<std::string>{Text(1), "", Text(14), "Propulsion"}));
  EXPECT_EQ(tech.Values, (std::vector<std::string>{"0%", "", "", Text(15) + " 4"}));
}

TEST_F(Empire_Knowledge, ReportsOfUnknownSubjectsSayNothingIsKnown) {
  Meet();
  Knowledge(1).Update_From(Figures_Of);
  struct Case {
    const char* name;
    int kind, subject;
  };
  // Subjects that are out of range or of an unknown kind must end in the same answer as an empire
  // not yet met, neither throwing nor reading past the tables.
  const Case cases[] = {{"never met", Knowledge_Subject_Empire, 4},
                        {"past the empires", Knowledge_Subject_Empire, 30},
                        {"alliance without known members", Knowledge_Subject_Alliance, 5},
                        {"no alliance", Knowledge_Subject_Alliance, 0},
                        {"unknown kind", 3, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One line only: the label says that nothing is known, and its value is blank so that both
    // lists keep the same length.
    const TKnowledge_Report expected{{Text(13)}, {""}};
    const TKnowledge_Report report = Knowledge(1).Get_Report_Lines(c.kind, c.subject, Figures_Of);
    EXPECT_EQ(report.Labels, expected.Labels);
    EXPECT_EQ(report.Values, expected.Values);
    EXPECT_EQ(Knowledge(1).Get_Tech_Report_Lines(c.kind, c.subject).Labels, expected.Labels);
  }
}

TEST_F(Empire_Knowledge, AllianceReportSumsMembersWithTheViewerExact) {
  Meet();
  // The viewer is itself a member, so the report has to mix its true figures with the estimates
  // about empire 3.
  for (const int member : {1, 3}) Empire(member).Get_Politics().Alliance_Id = 2;
  Knowledge(1).Update_From(Figures_Of);
  const TKnown_Empire& friend_entry = *Knowledge(1).Find_Entry(3);
  const TKnowledge_Report report =
      Knowledge(1).Get_Report_Lines(Knowledge_Subject_Alliance, 2, Figures_Of);
  // A fatal check, because the lines below index into the values.
  ASSERT_GE(report.Values.size(), 6u);
  // The uncertainty shown is the friend's 25; the viewer's own exact figures do not average it
  // down.
  EXPECT_EQ(report.Values[0], Int_To_Text(Knowledge(1).Uncertainty[3]) + "%");
  // The viewer adds its true 7, and empire 3 adds an estimate between 15 and 26, so the sum lies
  // between 22 and 33.
  EXPECT_EQ(report.Values[3], Real_To_Whole_Text(7 + friend_entry.Colonies_Estimate));
  const TKnowledge_Report tech = Knowledge(1).Get_Tech_Report_Lines(Knowledge_Subject_Alliance, 2);
  // Levels are not summed: the highest one among the members is shown. The friend's true 12 is
  // estimated between 9 and 15, so here it exceeds the viewer's 4.
  EXPECT_EQ(tech.Values.back(),
            Text(15) + " " + Int_To_Text(std::max<int>(4, friend_entry.Tech_Estimates[0])));
}

TEST_F(Empire_Knowledge, RecordRoundTripsAndOlderFormsLoad) {
  TEmpire_Knowledge& source = Knowledge(1);
  // Every empire gets a different value, so a shifted or swapped slot would be noticed: slot 5
  // holds 15 and slot 24 holds 72.
  for (int n = 1; n <= Knowledge_Empire_Count; ++n)
    source.Uncertainty[n] = static_cast<std::uint16_t>(n * 3);
  const TBytes bytes = Saved(source);
  ASSERT_TRUE(Load(Knowledge(2), bytes));
  // Saving the loaded record again and comparing bytes covers everything that is stored, without
  // naming the fields.
  EXPECT_EQ(Saved(Knowledge(2)), bytes);

  // The same words as the current form, but without the count in front of them.
  const TBytes without_count = Written([](TWriter& w) {
    for (int n = 1; n <= Knowledge_Empire_Count; ++n) Stream_Write_Word(w, n * 3);
  });
  struct Case {
    const char* version;
    const TBytes* stored;
    std::uint16_t expected_5;
  };
  const TBytes nothing;
  // "0.82" reads the count and the words, "0.81" the words alone. "0.78" stores nothing, so Load
  // must succeed on an empty stream and set 100, the value for an empire never met.
  const Case cases[] = {
      {"0.82", &bytes, 15}, {"0.81", &without_count, 15}, {"0.78", &nothing, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    TEmpire_Knowledge& loaded = Knowledge(3);
    // A value that no case expects, so a slot that Load leaves untouched is caught.
    loaded.Uncertainty.fill(7);
    Loaded_File_Version = c.version;
    EXPECT_TRUE(Load(loaded, *c.stored));
    // The version is a global that Load consults, so it is put back before anything else is read.
    Loaded_File_Version = Current_Version;
    EXPECT_EQ(loaded.Uncertainty[5], c.expected_5);
    EXPECT_EQ(loaded.Uncertainty[24], c.expected_5 == 100 ? 100 : 72);
  }

  // The table ends at empire 24, so a count of 25 is refused as a range error, even though no
  // words follow it.
  const TBytes too_many = Written([](TWriter& w) { Stream_Write_Word(w, 25); });
  EXPECT_THROW(Load(Knowledge(3), too_many), EStream_Range_Error);
}

}  // namespace
