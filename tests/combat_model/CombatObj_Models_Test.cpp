// The piece's models and draw items: models attached with their offsets
// and the radius that holds them, the label points, and the items counted
// for the overlays and after a command.
#include <gtest/gtest.h>

#include "combat_model/Combat_Test_Objects.h"

namespace {

using namespace Combat_Piece_Kind;

// Set-up asserts that the globals were initialised, so a failure there skips the test body.
// Overlay switches a test turns on are not turned off inside it; a test that starts from bare
// counts relies on this set-up and clear.
class Combat_Piece_Models : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Init_Global_Combat_Values(0, 0, false, false, true, 0, 0, 0, false));
  }
  void TearDown() override { Clear_Global_Combat_Values(); }
  // The position given here becomes the model's offset from the piece once Add_Model has taken it
  // over.
  static std::unique_ptr<TXFile_Object_Placement> Model(float radius, D3DVECTOR at = {0, 0, 0}) {
    auto model = std::make_unique<TXFile_Object_Placement>();
    model->f_radius = radius;
    model->f_position = at;
    return model;
  }
};

TEST_F(Combat_Piece_Models, ModelsKeepTheirOffsetsAndThePieceGrowsToHoldThem) {
  struct Case {
    float start_radius, model_radius, size;
    D3DVECTOR at;
    float radius, offset_x;
  };
  // A size of 0 means the model's own radius counts; otherwise the size replaces it, so 6 with
  // size 2 gives 2. A larger starting radius stays: 9 over 6. An offset adds its length: (3, 4, 0)
  // is 5 away, plus radius 1 makes 6.
  for (const Case& c : {Case{0, 6, 0, {0, 0, 0}, 6, 0}, Case{9, 6, 0, {0, 0, 0}, 9, 0},
                        Case{0, 6, 2, {0, 0, 0}, 2, 0}, Case{0, 1, 0, {3, 4, 0}, 6, 3}}) {
    TTest_Piece piece(Ship);
    piece.Set_Radius(c.start_radius);
    piece.Add_Model(Model(c.model_radius, c.at), c.size);
    EXPECT_FLOAT_EQ(piece.Radius, c.radius) << c.model_radius << " " << c.size;
    EXPECT_FLOAT_EQ(piece.Model_Set.Model_Offset(1).x, c.offset_x);
    // Moving the piece must carry the model along with its offset kept: 100 + 3 = 103 in the last
    // case.
    piece.Set_Position({100, 50, -2});
    EXPECT_FLOAT_EQ(piece.Get_Model(1)->f_position.x, 100 + c.offset_x);
    EXPECT_FLOAT_EQ(piece.Get_Model(1)->f_position.z, -2);
  }
  // Without models the random point is overwritten with zero, not left at 1, 1, 1. Model numbers
  // start at 1.
  TTest_Piece bare(Ship);
  TVector3 point{1, 1, 1};
  bare.Get_Random_Model_Point(point);
  EXPECT_EQ(point, TVector3{});
  EXPECT_EQ(bare.Get_Model(1), nullptr);
}

TEST_F(Combat_Piece_Models, LabelPointsStandAboveThePieceByItsRadius) {
  TTest_Piece piece(Ship);
  piece.Set_Radius(10);
  piece.Set_Position({5, 5, 0});
  piece.Has_Value_Labels = piece.Has_Name_Label = true;
  TVector3 point;
  piece.Get_Name_Label_Point(point);
  EXPECT_FLOAT_EQ(point.Z, -15) << "without value labels";
  // Up is negative Z. The name stands at 1.5 radii until this switch shows the value labels, then
  // moves to 19, one 2.5 step above the topmost of them at 16.5.
  Combat_Show_Overlay[4] = true;
  piece.Get_Name_Label_Point(point);
  EXPECT_FLOAT_EQ(point.Z, -19);
  const float heights[] = {16.5f, 14, 11.5f};
  for (std::int32_t n = 1; n <= 3; ++n) {
    piece.Get_Value_Label_Point(n, point);
    EXPECT_FLOAT_EQ(point.Z, -heights[n - 1]) << n;
    EXPECT_FLOAT_EQ(point.X, 5);
  }
}

TEST_F(Combat_Piece_Models, TargetItemsCountOnlyWhileShownAndFadeAfterACommand) {
  for (bool human : {true, false}) {
    TTest_Piece piece(Ship);
    piece.Owner_Is_Human = human;
    piece.Target_Ids = {4, 5, 6};
    piece.Target_Count = 3;
    EXPECT_EQ(piece.Count_Draw_Items(), 0) << human;
    piece.Show_Target_Lines_For_A_While();
    EXPECT_EQ(piece.Count_Draw_Items(), 7) << human;
    // The lines last 2000 ms: 39 steps of 50 use 1950 and leave 50, and the fortieth step ends
    // them.
    for (int n = 0; n < 39; ++n) piece.Timer_Step(50);
    EXPECT_EQ(piece.Count_Draw_Items(), 7) << "still fading";
    EXPECT_FLOAT_EQ(piece.Target_Lines_Time, 50);
    piece.Timer_Step(50);
    EXPECT_EQ(piece.Count_Draw_Items(), 0) << human;
  }
}

TEST_F(Combat_Piece_Models, EachOverlayAddsItsItems) {
  TTest_Piece piece(Ship);
  piece.Add_Model(Model(3), 0);
  piece.Add_Model(Model(2), 0);
  piece.Has_Name_Label = piece.Has_Value_Labels = true;
  piece.Maximum_Range = 40;
  piece.Target_Ids = {9};
  piece.Target_Count = 1;
  EXPECT_EQ(piece.Count_Draw_Items(), 2) << "the models";
  struct Case {
    std::size_t overlay;
    std::int32_t items;
  };
  // The switches stay on from case to case, so the counts add up from the 2 models: plus 1, 3, 1,
  // 3 and finally 0.
  for (const Case& c : {Case{5, 3}, Case{4, 6}, Case{2, 7}, Case{3, 10}, Case{1, 10}}) {
    Combat_Show_Overlay[c.overlay] = true;
    EXPECT_EQ(piece.Count_Draw_Items(), c.items) << c.overlay;
  }
  piece.Set_Shown(false);
  EXPECT_EQ(piece.Count_Draw_Items(), 2) << "a hidden piece keeps only its models";
  // Showing the piece again brings back the 10 items, as the switches were never cleared; the
  // marker makes 11.
  piece.Set_Shown(true);
  piece.Show_Effect_Marker("", 2);
  EXPECT_EQ(piece.Count_Draw_Items(), 11);
  EXPECT_FLOAT_EQ(piece.Effect_Marker_Size, piece.Radius / 4);
}

}  // namespace
