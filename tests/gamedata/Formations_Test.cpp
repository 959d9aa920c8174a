/*
 * Checks the fleet formation loader and the position arithmetic of TFormation. The loader tests
 * write a small data file, load it into the global fleet list and read it back through the
 * numbered getters; load errors arrive in Reports, filled by the recording host of the base
 * fixture. The arithmetic tests build a TFormation by hand and touch neither files nor globals.
 * Formations and positions are numbered from 1 throughout.
 */
#include "gamedata/Datafile_Formations.h"

#include <gtest/gtest.h>

#include "tests/gamedata/Gamedata_Test_Support.h"

namespace {

class Formations_Test : public TGamedata_Test {
 protected:
  // The loaded formations are globals that outlive a test, so they are freed here, before the base
  // fixture is taken down. Googletest runs this after a failed ASSERT too.
  void TearDown() override {
    Free_Formations();
    TGamedata_Test::TearDown();
  }

  // A formation record with the given positions (x, y, kind word, member).
  static std::vector<std::string> Formation(
      const std::string& name, const std::string& kind,
      const std::vector<std::tuple<int, int, std::string, int>>& positions) {
    std::vector<std::string> r = {
        "Name := " + name, "Description := test",
        "Origin X := 5",   "Origin Y := 1",
        "Kind := " + kind, "Spacing X := 40.5",
        "Spacing Y := 60", "Number of Positions := " + std::to_string(positions.size())};
    // Keys count positions from 1, so the increment comes before the number is put into the key.
    // The count line above is taken from the same list and therefore agrees with the lines that
    // follow.
    int i = 0;
    for (const auto& [x, y, k, m] : positions) {
      const std::string p = "Position " + std::to_string(++i) + " ";
      r.push_back(p + "X := " + std::to_string(x));
      r.push_back(p + "Y := " + std::to_string(y));
      r.push_back(p + "Kind := " + k);
      r.push_back(p + "Member := " + std::to_string(m));
    }
    return r;
  }
};

TEST_F(Formations_Test, RecordsAreReadWithTheirPositionsAndKinds) {
  const std::string path = Write_Data_File(
      "fleet.txt", {Formation("Wall", "nOnE", {{4, 2, "Escort", 7}, {6, 3, "LINE", 8}}),
                    Formation("wall", "Support", {})});
  ASSERT_TRUE(Load_Fleet_Formations_File(path));
  EXPECT_TRUE(Reports.empty());
  ASSERT_EQ(Fleet_Formation_Count, 2);
  const TFormation& f = *Get_Fleet_Formation(1);
  EXPECT_EQ(f.Index, 1);
  EXPECT_EQ(f.Kind, 0) << "the none word in any letter case";
  EXPECT_FLOAT_EQ(f.Spacing_X, 40.5f);
  TFormation_Position p;
  // The ASSERT guards the checks below, since p has no meaningful content unless the position was
  // found. Position 3 is one past the end and must answer false.
  ASSERT_TRUE(f.Get_Position(2, p));
  EXPECT_EQ(p.X, 6);
  EXPECT_EQ(p.Y, 3);
  EXPECT_EQ(p.Kind, 2);
  EXPECT_EQ(p.Number, 8);
  EXPECT_FALSE(f.Get_Position(3, p));
  EXPECT_EQ(Get_Fleet_Formation(2)->Kind, 3);
  // Names compare without regard to case, so "Wall" and "wall" are duplicates; the search answers
  // the later one, number 2.
  EXPECT_EQ(Find_Fleet_Formation("WALL"), 2) << "the last of that name";
  EXPECT_EQ(Get_Fleet_Formation(0), nullptr);
  EXPECT_EQ(Get_Fleet_Formation(3), nullptr);
  EXPECT_EQ(Task_Force_Formation_Count, 0) << "only the fleet list was filled";
}

TEST_F(Formations_Test, AnUnknownKindIsAnErrorAndAFailedFleetFileStopsTheTaskForceFile) {
  const std::string path = Write_Data_File("fleet.txt", {Formation("Odd", "Vanguard", {})});
  EXPECT_FALSE(Load_Fleet_Formations_File(path));
  ASSERT_EQ(Reports.size(), 1u);
  EXPECT_EQ(Reports[0].Lines[0], Key(Sec::Datafile_Formations, 1));
  // The record stays in the list although the load answers false; its unknown kind falls back to
  // 0, the same value the none word gives.
  EXPECT_EQ(Get_Fleet_Formation(1)->Kind, 0);
  EXPECT_NE(Reports[0].Lines.back().find("Vanguard"), std::string::npos);
}

TEST_F(Formations_Test, MembersWithoutACellStandPastTheListedPositions) {
  TFormation f;
  // Columns 0..7 give C = 3; largest row 2; largest member numbers 9 (kind 1),
  // 1 (kind 2) and none (kind 3). Member 9's cell 0, 0 counts as no cell.
  f.Positions = {{}, {3, 1, 1, 1}, {7, 2, 1, 2}, {5, 2, 2, 1}, {0, 0, 1, 9}};
  f.Position_Count = 4;
  // Example for kind 1, whose largest number is 9: member 10 is the first past it and takes column
  // C = 3 in row 2, member 11 takes column 4, and member 12 wraps to column 2 of row 3. Member 9
  // has no cell and shares the place of member 10. Kind 3 stands outside columns 0..7, so a
  // negative x is a valid answer.
  const struct {
    int member, kind, x, y;
  } cases[] = {
      {1, 1, 3, 1},  {2, 1, 7, 2},  {1, 2, 5, 2},                 // their own cells
      {10, 1, 3, 2}, {11, 1, 4, 2}, {12, 1, 2, 3}, {9, 1, 3, 2},  // kind 1: thirds of a row
      {2, 2, 1, 2},  {4, 2, 6, 2},  {5, 2, 0, 3},  // kind 2: quarters, gap in the middle
      {1, 3, -1, 2}, {3, 3, 8, 2},                 // kind 3: a wider gap
      {1, 0, 0, 0},  {1, 4, 0, 0},                 // other kinds stay 0, 0
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "member " << c.member << " kind " << c.kind);
    // Starting from -1 shows that the kinds answering 0, 0 really write their result.
    int32_t x = -1, y = -1;
    f.Get_Member_Position(c.member, c.kind, x, y);
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(y, c.y);
  }
}

TEST_F(Formations_Test, WithoutPositionsTheMiddleColumnIsFiveThousand) {
  TFormation f;
  int32_t x = 0, y = 0;
  f.Get_Member_Position(1, 1, x, y);
  EXPECT_EQ(x, 5000);
  EXPECT_EQ(y, 0);
}

TEST_F(Formations_Test, FindPositionByNumberIgnoresTheKindAndTakesTheLast) {
  TFormation f;
  f.Positions = {{}, {2, 2, 1, 3}, {4, 5, 3, 3}, {6, 6, 0, 4}};
  f.Position_Count = 3;
  int32_t x = -1, y = -1;
  f.Find_Position_By_Number(3, x, y);
  EXPECT_EQ(x, 4);
  EXPECT_EQ(y, 5);
  // Reset first, or the 4 found by the search before would be mistaken for an answer.
  x = -1;
  y = -1;
  f.Find_Position_By_Number(8, x, y);
  EXPECT_EQ(x, -1) << "unchanged when there is none";
}

}  // namespace
