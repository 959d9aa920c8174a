// Combat reports and the event log that carries them: the stored bytes and
// their version gates, the entry kind each empire's copy takes, the empires,
// ship fates and losses read from a report, and the log's combat entries.

#include <gtest/gtest.h>

#include "Empire_Test_Support.h"
#include "combat_model/Combat_Draw_Object.h"
#include "combat_model/Combat_MessageValues.h"
#include "core/Global.h"
#include "core/Lists_LongIntList.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

using Stream_Test::TBytes;
using Stream_Test::Written;

namespace {

constexpr std::uint8_t Ship = Combat_Piece_Kind::Ship;
constexpr std::uint8_t Planet = Combat_Piece_Kind::Planet;

// A piece of the empire that ends with the damage and owner.
TCombat_Message_Entry Piece(std::uint16_t empire, bool arrived, std::uint8_t end_damage,
                            std::uint16_t end_empire, std::uint8_t type = Ship) {
  TCombat_Message_Entry entry;
  entry.Piece_Type = type;
  entry.Start_Empire = empire;
  entry.Arrived = arrived;
  // In these tests 100 means a destroyed piece, and any lower value one that survived with damage.
  entry.End_Damage = end_damage;
  // An end owner different from the first owner means a capture. An end owner of 0 means that
  // nobody holds the piece any more, which counts as a loss even at damage 0.
  entry.End_Empire = end_empire;
  return entry;
}

TCombat_Message_Values Report(std::initializer_list<TCombat_Message_Entry> entries,
                              bool ground = false, std::int32_t combat_id = 1) {
  TCombat_Message_Values report;
  report.Set_Combat_Id(combat_id);
  // Naming a planet is what turns the report into a ground combat; Is_Ground has no setter of its
  // own in these tests.
  if (ground) report.Set_Planet(7, "Ky");
  for (const TCombat_Message_Entry& entry : entries) report.Add_Entry(entry);
  return report;
}

// Keeps the global game date across each test, because the log test moves it and entries are
// stamped with it.
class Combat_Report : public TEmpire_Test {
 protected:
  void SetUp() override {
    TEmpire_Test::SetUp();
    m_saved_date = Current_Game_Date;
  }
  void TearDown() override {
    Current_Game_Date = m_saved_date;
    TEmpire_Test::TearDown();
  }

  static TCombat_Message_Values Load(const TBytes& bytes, const char* version) {
    // The version gates read this global, so it has to be set before the load. It keeps its value
    // after the call.
    Loaded_File_Version = version;
    TMemoryStream stream;
    Stream_Test::Fill(stream, bytes);
    TReader reader(stream, 64);
    TCombat_Message_Values report;
    EXPECT_TRUE(report.Load(reader));
    // Leftover bytes would mean that a gated field was skipped although the stream holds it, which
    // comparing the fields alone might not show.
    EXPECT_EQ(reader.Bytes_Left(), 0u) << version;
    return report;
  }

 private:
  std::int32_t m_saved_date = 0;
};

// A ground combat on planet "Ky" (id 7), combat 5, with one ship entry.
TCombat_Message_Entry Stored_Entry() {
  TCombat_Message_Entry entry;
  entry.Object_Id = 11;
  entry.Piece_Id = 3;
  entry.Piece_Type = Ship;
  entry.Name = "A";
  entry.Start_Empire = 2;
  entry.Arrived = true;
  entry.Class_Name = "C";
  entry.Size = 9;
  entry.End_Damage = 30;
  entry.Result_Text = "R";
  entry.End_Empire = 2;
  entry.Was_Armed = true;
  return entry;
}

// The two heads hold what is stored alike in every version tested here. The cases below differ
// only in the bytes appended after them.
const TBytes Report_Head{2, 5, 9, 6, 2, 'K', 'y', 2, 7, 2, 1};
const TBytes Entry_Head{2, 11, 2, 0, 2, 3, 2, 4, 6, 1, 'A', 2, 2, 9, 6, 1, 'C'};

TBytes Joined(std::initializer_list<TBytes> parts) {
  TBytes bytes;
  for (const TBytes& part : parts) bytes.insert(bytes.end(), part.begin(), part.end());
  return bytes;
}

TEST_F(Combat_Report, StoredBytesAndTheirVersionGates) {
  TCombat_Message_Values report;
  report.Set_Combat_Id(5);
  report.Set_Planet(7, "Ky");
  report.Add_Entry(Stored_Entry());
  // Size 9, damage 0 -> 30, result "R", end owner 2, armed, not moving.
  const TBytes current =
      Joined({Report_Head, Entry_Head, {2, 9, 2, 0, 2, 30, 6, 1, 'R', 2, 2, 9, 8}});
  EXPECT_EQ(Written([&](TWriter& w) { report.Save(w); }), current);
  EXPECT_EQ(Load(current, "1.38"), report);

  // Before "1.38" no size and no flags; before "0.77" no end owner either.
  TCombat_Message_Entry older = Stored_Entry();
  // The expected entry is changed in step with the gates: a field the older stream lacks must load
  // as its default, not as a value left from elsewhere.
  older.Size = 0;
  older.Was_Armed = false;
  // "1.37" lies just below the gate, so a comparison that is off by one version would read too
  // many bytes here.
  TCombat_Message_Values loaded =
      Load(Joined({Report_Head, Entry_Head, {2, 0, 2, 30, 6, 1, 'R', 2, 2}}), "1.37");
  TCombat_Message_Entry entry;
  loaded.Get_Entry(1, entry);
  EXPECT_EQ(entry, older);
  older.End_Empire = 0;
  loaded = Load(Joined({Report_Head, Entry_Head, {2, 0, 2, 30, 6, 1, 'R'}}), "0.70");
  loaded.Get_Entry(1, entry);
  EXPECT_EQ(entry, older);
  // These read the report loaded last, so they show that the planet is kept even by the oldest
  // layout tested.
  EXPECT_TRUE(loaded.Is_Ground());
  EXPECT_EQ(loaded.Get_Planet_Name(), "Ky");
  EXPECT_EQ(loaded.Get_Planet_Id(), 7);

  // A count the stream cannot hold fails the load before anything is sized.
  const TBytes huge{2, 5, 9, 6, 0, 2, 7, 4, 0xFF, 0xFF, 0, 0};
  TMemoryStream stream;
  Stream_Test::Fill(stream, huge);
  TReader reader(stream, 64);
  EXPECT_THROW(report.Load(reader), EGame_Error);
}

TEST_F(Combat_Report, EntriesOutsideTheListAreLeftAlone) {
  TCombat_Message_Values report = Report({Piece(1, true, 0, 1)});
  // Empire 9 is a marker. If Get_Entry wrote anything for index 0 or 2, the marker would be gone;
  // if Set_Entry stored it, entry 1 would no longer show empire 1. Valid indices start at 1.
  TCombat_Message_Entry entry = Piece(9, false, 50, 9);
  for (const int index : {0, 2}) {
    report.Get_Entry(index, entry);
    EXPECT_EQ(entry.Start_Empire, 9) << index;
    report.Set_Entry(index, entry);
  }
  report.Get_Entry(1, entry);
  EXPECT_EQ(entry.Start_Empire, 1);
  report.Set_Entry(1, Piece(4, false, 0, 4));
  report.Get_Entry(1, entry);
  EXPECT_EQ(entry.Start_Empire, 4);
  report.Clear();
  // Equal to a fresh report, so Clear drops the combat id as well as the entries.
  EXPECT_EQ(report, TCombat_Message_Values{});
}

TEST_F(Combat_Report, EachEmpireGetsTheKindOfItsOutcome) {
  struct TCase {
    const char* What;
    TCombat_Message_Values Report;
    std::uint16_t Empire;
    std::uint8_t Code;
  };
  // The code depends on three things: whether the empire has a piece left, whether an enemy has
  // one, and whether the empire arrived or defended. On the ground the code is 50 lower than for
  // the same outcome in space, as 66 and 16, 65 and 15, or 68 and 18 show. An empire without any
  // piece gets 68, the same as when both sides are left.
  const TCase cases[] = {
      {"arrived, every piece lost", Report({Piece(1, true, 100, 1), Piece(2, false, 0, 2)}), 1, 66},
      {"the same on the ground", Report({Piece(1, true, 100, 1), Piece(2, false, 0, 2)}, true), 1,
       16},
      {"defended, no enemy left", Report({Piece(1, true, 100, 1), Piece(2, false, 20, 2)}), 2, 65},
      {"defended, no enemy left, ground",
       Report({Piece(1, true, 100, 1), Piece(2, false, 0, 2)}, true), 2, 15},
      {"arrived, no enemy left", Report({Piece(1, true, 10, 1), Piece(2, false, 100, 0)}), 1, 67},
      {"defended, every piece lost", Report({Piece(1, true, 10, 1), Piece(2, false, 100, 2)}), 2,
       64},
      {"both sides left", Report({Piece(1, true, 10, 1), Piece(2, false, 10, 2)}), 1, 68},
      {"both sides left, ground", Report({Piece(1, true, 10, 1), Piece(2, false, 0, 2)}, true), 2,
       18},
      {"not in the combat", Report({Piece(1, true, 10, 1)}), 3, 68},
      // A captured piece counts for its first owner and its captor alike.
      {"captured by the defender", Report({Piece(1, true, 0, 2), Piece(2, false, 0, 2)}), 1, 68},
      // The last entry of the empire says whether it arrived.
      {"arrival of the last entry", Report({Piece(1, true, 100, 1), Piece(1, false, 100, 1)}), 1,
       64},
  };
  for (const TCase& c : cases) EXPECT_EQ(c.Report.Get_Result_Code(c.Empire), c.Code) << c.What;
}

TEST_F(Combat_Report, TheEmpiresAndShipFatesOfAReport) {
  // Empires 12, 5, 9 and 2, whose ship was captured by 7.
  const TCombat_Message_Values report =
      Report({Piece(12, true, 0, 12), Piece(5, true, 100, 5), Piece(9, false, 0, 9, Planet),
              Piece(2, false, 40, 7), Piece(2, false, 0, 2, Planet)});
  TCombat_Message_Values::TEmpire_Flags flags;
  report.Get_Empire_Flags(flags);
  // The flags are indexed by empire number, so element 0 belongs to no empire and is not checked.
  // Empire 7 is expected although it started with nothing, because an end owner counts as taking
  // part.
  for (int empire = 1; empire <= 24; ++empire)
    EXPECT_EQ(flags[std::size_t(empire)],
              empire == 2 || empire == 5 || empire == 7 || empire == 9 || empire == 12)
        << empire;
  // The 99s make an output that is never written fail the comparison.
  std::uint16_t e[4] = {99, 99, 99, 99};
  // The empires come in ascending number, not in the order of the entries, so 12 is the fifth and
  // falls out although its piece is listed first.
  report.Get_First_Four_Empires(e[0], e[1], e[2], e[3]);
  EXPECT_EQ(std::vector<std::uint16_t>(e, e + 4), (std::vector<std::uint16_t>{2, 5, 7, 9}));
  // Empire 30 lies beyond the 24 that the flags cover and is passed over. The unused outputs are
  // set to 0, replacing the numbers left by the call before.
  Report({Piece(3, true, 0, 3), Piece(30, true, 0, 30)})
      .Get_First_Four_Empires(e[0], e[1], e[2], e[3]);
  EXPECT_EQ(std::vector<std::uint16_t>(e, e + 4), (std::vector<std::uint16_t>{3, 0, 0, 0}));

  // Status 0 means the empire brought no ship, 1 that its ship was not destroyed, and 2 that it
  // was lost.
  struct TCase {
    std::uint16_t Empire;
    std::uint8_t Status;
  };
  // 12 kept its ship, 5 lost it, 9 brought only a planet, 7 took a ship
  // but brought none; 2's ship, captured whole, was not destroyed.
  const TCase fates[] = {{12, 1}, {5, 2}, {9, 0}, {7, 0}, {2, 1}};
  for (const TCase& c : fates) EXPECT_EQ(report.Get_Ship_Status(c.Empire), c.Status) << c.Empire;
  // The last of the empire's ships decides.
  EXPECT_EQ(Report({Piece(1, true, 100, 1), Piece(1, true, 0, 1)}).Get_Ship_Status(1), 1);
  // The second ship is undamaged but has no owner at the end, and that alone makes it lost.
  EXPECT_EQ(Report({Piece(1, true, 0, 1), Piece(1, true, 0, 0)}).Get_Ship_Status(1), 2);
}

// Empire 1 brought two frigates (one left, damaged) and a planet it lost
// to empire 2, and captured a cruiser of empire 2.
TEST_F(Combat_Report, LossesAreCountedPerClassOfPiece) {
  const auto piece = [](const char* class_name, std::int32_t size, std::uint16_t start,
                        std::uint16_t end, int result) {
    TCombat_Message_Entry entry = Piece(start, false, 0, end);
    entry.Class_Name = class_name;
    entry.Size = size;
    // Both frigates end with damage 0 and owner 1, so the result text is the only thing that tells
    // the lost one from the one left. It has to come from the same string table that the report
    // compares with.
    entry.Result_Text = Main_Strings_Text(Sec::Combat_Global, result);
    return entry;
  };
  const TCombat_Message_Values report = Report({
      piece("Frigate", 100, 1, 1, 17),
      piece("Scout", 20, 2, 2, 21),
      piece("Frigate", 100, 1, 1, 3),
      piece("Planet", 0, 1, 2, 1),
      piece("Cruiser", 300, 2, 1, 1),
  });
  const auto size = [](const char* number) {
    return "(" + std::string(number) + " " + Main_Strings_Text(Sec::DC_Report_Vehicle_Design, 2);
  };
  // The vector starts with more rows than needed. The call has to cut it to the 3 it returns,
  // because the loop below runs over rows.size() and there are only three expected rows.
  std::vector<TCombat_Loss_Row> rows(7);
  ASSERT_EQ(report.Build_Loss_Table(1, rows), 3);
  // Rows follow the first appearance of a class and leave out the enemy's Scout. Two frigates of
  // 100 start as 200 and end as 100. The captured Cruiser gets a row but counts neither at the
  // start nor at the end, since only pieces the empire brought are counted.
  const TCombat_Loss_Row expected[] = {
      {"Frigate", "2", size("200"), "1", size("100")},
      {"Planet", "1", size("0"), "0", size("0")},
      {"Cruiser", "0", size("0"), "0", size("0")},
  };
  for (std::size_t n = 0; n < rows.size(); ++n) {
    EXPECT_EQ(rows[n].Class_Name, expected[n].Class_Name);
    EXPECT_EQ(rows[n].Start_Count, expected[n].Start_Count) << rows[n].Class_Name;
    EXPECT_EQ(rows[n].Start_Size, expected[n].Start_Size) << rows[n].Class_Name;
    EXPECT_EQ(rows[n].End_Count, expected[n].End_Count) << rows[n].Class_Name;
    EXPECT_EQ(rows[n].End_Size, expected[n].End_Size) << rows[n].Class_Name;
  }
  EXPECT_EQ(report.Build_Loss_Table(3, rows), 0);
}

TEST_F(Combat_Report, TheLogKeepsCombatEntriesWithTheirReports) {
  // Entries take this date when they are added, so it has to be set first.
  Current_Game_Date = 30;
  TEmpire_Log_Entry_List log;
  const TCombat_Message_Values lost = Report({Piece(1, true, 100, 1), Piece(2, false, 0, 2)});
  const std::int32_t first = log.Add_Combat_Entry(1, 17, 4, "Battle", "Text", lost);
  log.Add_Entry(1, 0, 0, "Other", "", 0, "", "", 0, 0, 3, 2, 3);
  const TCombat_Message_Values ground =
      Report({Piece(1, false, 0, 1), Piece(2, true, 100, 2)}, true, 8);
  const std::int32_t second = log.Add_Combat_Entry(1, 17, 0, "Landing", "", ground);
  // Moves only the last entry to another date, so that the query for date 30 has something to
  // leave out.
  Current_Game_Date = 40;
  log.Add_Combat_Entry(1, 17, 0, "Later", "", Report({Piece(1, true, 0, 1)}, false, 9));

  const TLog_Entry& entry = *log.Get_Entry_By_Id(first);
  // This is the code Get_Result_Code gives empire 1 here: it arrived and lost its only piece. The
  // landing below gets 15, for a defender on the ground with no enemy left.
  EXPECT_EQ(entry.Entry_Kind, 66);
  EXPECT_EQ(entry.Grade, 2);
  EXPECT_EQ(entry.Category, 4);
  EXPECT_EQ(entry.Second_Id, 4);
  EXPECT_EQ(entry.Picture_Mode, 0);
  EXPECT_EQ(entry.Party_Kind, 0);
  EXPECT_EQ(entry.Game_Date, 30);
  EXPECT_EQ(*entry.Combat, lost);
  EXPECT_EQ(log.Get_Entry_By_Id(second)->Entry_Kind, 15);
  EXPECT_FALSE(log.Get_Entry(2)->Has_Combat_Report());

  TLongintList ids;
  // The query must empty the list first; otherwise this 99 would stand before the two ids. The
  // plain entry is also dated 30 but has no report, so it is not returned.
  ids.Add(99);
  log.Get_Combat_Entry_Ids(ids, 30);
  ASSERT_EQ(ids.Count(), 2);
  EXPECT_EQ(ids.Get_Item(1), first);
  EXPECT_EQ(ids.Get_Item(2), second);
  // The search goes by the combat id in the report. Empire 2 has pieces in two of the reports, but
  // no combat has the id 2.
  EXPECT_TRUE(log.Has_Combat_Entry_For(8));
  EXPECT_TRUE(log.Has_Combat_Entry_For(9));
  EXPECT_FALSE(log.Has_Combat_Entry_For(2));

  // Copies own their reports; an entry saves, loads and saves the same
  // bytes, and a loaded log holds the reports in their order.
  TEmpire_Log_Entry_List copy;
  copy.Assign(log);
  // Changes the report in the original log only. If the copy shared it, the copy would show 77 as
  // well.
  log.Get_Entry_By_Id(first)->Combat->Set_Combat_Id(77);
  EXPECT_EQ(copy.Get_Entry(1)->Combat->Get_Combat_Id(), 1);
  // The entry still refers to the original log, so these bytes carry the changed combat id 77.
  const TBytes saved = Written([&](TWriter& w) { EXPECT_TRUE(entry.Save_To_Stream(w)); });
  TLog_Entry reloaded;
  ASSERT_TRUE(Load_Record(reloaded, saved));
  EXPECT_EQ(Written([&](TWriter& w) { reloaded.Save_To_Stream(w); }), saved);
  TEmpire_Log_Entry_List loaded;
  ASSERT_TRUE(
      Load_Record(loaded, Written([&](TWriter& w) { EXPECT_TRUE(copy.Save_To_Stream(w)); })));
  // Saved from the copy: four entries, of which the second has no report. The reports must go back
  // to their own entries, so the landing's report is expected at place 3.
  ASSERT_EQ(loaded.Count(), 4);
  EXPECT_EQ(*loaded.Get_Entry(3)->Combat, ground);
  EXPECT_FALSE(loaded.Get_Entry(2)->Has_Combat_Report());
}

}  // namespace
