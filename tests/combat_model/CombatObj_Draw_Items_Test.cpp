// The piece's draw items as the recording presenter sees them: what is
// drawn over the five overlay switches, the shown flag and the owner, the
// fading of target items after a command, the label places and colours,
// the models' own effect items in the count, each item's own distance, and
// culling by the view.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "combat_model/Combat_Test_Objects.h"

namespace {

using namespace Combat_Piece_Kind;

// A piece that is moving to a point.
struct TMoving_Piece : TCombat_Draw_Object {
  TMoving_Piece() : TCombat_Draw_Object(Ship) {}
  bool Get_Move_Destination(float& x, float& y) const override {
    x = 60;
    y = 0;
    return true;
  }
  void Get_Name(std::string& text) const override { text = "Vigil"; }
  void Get_Shields_Text(std::string& text) const override { text = "40/50"; }
  void Get_Armor_Text(std::string& text) const override { text = "20/20"; }
  void Get_Hull_Text(std::string& text) const override { text = "90/100"; }
};

class Combat_Draw_Items : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Init_Global_Combat_Values(0, 0, false, false, true, 0, 0, 0, false));
    Combat_Draw_Object_List = std::make_unique<TCombat_Draw_Object_List>();
    Combat_Marker_Effects = {11, 12, 13, 14};
    auto moving = std::make_unique<TMoving_Piece>();
    piece = moving.get();
    piece->Set_Radius(10);
    piece->Has_Name_Label = piece->Has_Value_Labels = true;
    piece->Maximum_Range = 40;
    piece->Add_Model(Test_Model(3), 0);
    Combat_Draw_Object_List->Add_Piece(std::move(moving), 0, 0);
    for (float y : {100.0f, 200.0f, 300.0f}) {
      TTest_Piece& target = Add_Test_Piece(*Combat_Draw_Object_List, Ship, 2, {0, y, 0});
      target.Set_Radius(5);
      piece->Target_Ids.push_back(target.Piece_Id);
      TCombat_Weapon_Rec weapon;
      weapon.Target_Id = target.Piece_Id;
      piece->Add_Weapon(weapon);
    }
    piece->Target_Count = 3;
    auto recording = std::make_unique<TCombat_Recording_Presenter>();
    seen = recording.get();
    Set_Combat_Presenter(std::move(recording));
  }
  void TearDown() override {
    Set_Combat_Presenter(nullptr);
    Combat_Draw_Object_List.reset();
    Clear_Global_Combat_Values();
  }
  // Every item drawn once; the presenter's lines.
  std::vector<std::string> Draw_All() {
    seen->Calls.clear();
    for (std::int32_t n = 1; n <= piece->Count_Draw_Items(); ++n) piece->Draw_Item(n);
    return seen->Calls;
  }
  static int Starting(const std::vector<std::string>& calls, const std::string& word) {
    return int(std::count_if(calls.begin(), calls.end(),
                             [&](const std::string& c) { return c.rfind(word, 0) == 0; }));
  }

  TMoving_Piece* piece = nullptr;
  TCombat_Recording_Presenter* seen = nullptr;
};

TEST_F(Combat_Draw_Items, OverlaysShownFlagAndOwnerDecideWhatIsDrawn) {
  struct Case {
    std::array<bool, 6> overlays;  // 1..5
    bool shown, human;
    std::int32_t items;
    int models, labels, squares, lines;
  };
  const Case cases[] = {
      {{}, true, true, 1, 1, 0, 0, 0},
      {{false, false, false, false, false, true}, true, true, 2, 1, 1, 0, 0},
      {{false, false, false, false, true, false}, true, true, 4, 1, 3, 0, 0},
      {{false, false, true, false, false, false}, true, true, 2, 1, 0, 1, 0},
      // Three markers and the own marker are squares, one line per target.
      {{false, false, false, true, false, false}, true, true, 8, 1, 0, 4, 3},
      // The movement line is drawn twice: to the destination and back to the piece.
      {{false, true, false, false, false, false}, true, true, 3, 1, 0, 1, 2},
      {{false, true, true, true, true, true}, true, true, 15, 1, 4, 6, 5},
      {{false, true, true, true, true, true}, false, true, 1, 1, 0, 0, 0},
      // A computer's piece counts its target and movement items but draws none.
      {{false, true, true, true, true, true}, true, false, 15, 1, 4, 1, 0},
  };
  for (const Case& c : cases) {
    Combat_Show_Overlay = c.overlays;
    piece->Set_Shown(c.shown);
    piece->Owner_Is_Human = piece->Owner_Is_Human_B = c.human;
    EXPECT_EQ(piece->Count_Draw_Items(), c.items) << c.shown << c.human;
    const std::vector<std::string> calls = Draw_All();
    EXPECT_EQ(Starting(calls, "draw model"), c.models);
    EXPECT_EQ(Starting(calls, "label"), c.labels);
    EXPECT_EQ(Starting(calls, "square"), c.squares);
    EXPECT_EQ(Starting(calls, "line"), c.lines);
  }
}

TEST_F(Combat_Draw_Items, TargetItemsAfterACommandFadeWithTheTimeLeft) {
  Combat_Show_Overlay = {};
  EXPECT_EQ(piece->Count_Draw_Items(), 1) << "three targets, the display off: the model only";
  piece->Show_Target_Lines_For_A_While();
  ASSERT_EQ(piece->Count_Draw_Items(), 8) << "the model, 3 markers, 3 lines, the own marker";
  struct Case {
    double step_ms;
    const char* ambient;
    const char* blue;
    const char* red;
  };
  // 2000 ms less 2 x 1000 ms: the lines would be gone at the end of the
  // step, so the last case sets the time left to 0 itself.
  for (const Case& c :
       {Case{0, "1", "ff", "ff0000"}, Case{1000, "0.5", "7f", "7f0000"}, Case{-1, "0", "0", "0"}}) {
    if (c.step_ms > 0) piece->Timer_Step(c.step_ms);
    if (c.step_ms < 0) piece->Target_Lines_Time = 0;
    const std::vector<std::string> calls = Draw_All();
    ASSERT_EQ(calls.size(), 8u) << c.ambient;
    EXPECT_EQ(calls[1], "square 13 2 (0 100 8.9) 5 " + std::string(c.ambient));
    EXPECT_EQ(calls[2], "line (0 0 0) (0 100 0) " + std::string(c.blue) + " " + c.red);
    EXPECT_EQ(calls[7], "square 12 2 (0 0 8.9) 10 " + std::string(c.ambient));
  }
  piece->Owner_Is_Human = false;
  EXPECT_EQ(piece->Count_Draw_Items(), 8);
  EXPECT_EQ(Draw_All().size(), 1u) << "a computer's piece draws only its model";
}

TEST_F(Combat_Draw_Items, LabelsStandAboveThePieceInTheirColours) {
  Combat_Show_Overlay = {false, false, false, false, true, true};
  piece->Owner_Is_Human = false;
  const std::vector<std::string> calls = Draw_All();
  ASSERT_EQ(calls.size(), 5u);
  EXPECT_EQ(calls[1], "label Vigil (0 0 -19) ffffff 20");
  // Without a string table the prefixes are empty; without game settings
  // the colours are white.
  EXPECT_EQ(calls[2], "label  40/50 (0 0 -16.5) ffffff 20");
  EXPECT_EQ(calls[3], "label  20/20 (0 0 -14) ffffff 20");
  EXPECT_EQ(calls[4], "label  90/100 (0 0 -11.5) ffffff 20");
}

TEST_F(Combat_Draw_Items, ModelsCountTheirOwnEffectItems) {
  piece->Add_Model(Test_Model(2), 0);
  Combat_Show_Overlay = {};
  seen->Model_Effect_Items = 2;
  ASSERT_EQ(piece->Count_Draw_Items(), 6);
  EXPECT_EQ(Draw_All(),
            (std::vector<std::string>{"draw model 1 1", "model item 1 1 1", "model item 1 1 2",
                                      "draw model 1 2", "model item 1 2 1", "model item 1 2 2"}));
  EXPECT_FLOAT_EQ(piece->Get_Draw_Item_Distance(3), 102) << "model 1's second item";
  EXPECT_FLOAT_EQ(piece->Get_Draw_Item_Distance(5), 201);
  seen->Model_Effect_Items = 0;
  EXPECT_EQ(piece->Count_Draw_Items(), 2) << "the null presenter's answer: models only";
}

TEST_F(Combat_Draw_Items, EachItemSortsByItsOwnPointNotThePieces) {
  Combat_Show_Overlay = {false, false, false, true, false, true};
  seen->Camera = {0, 0, -100};
  // The model, the name label, three markers and lines, the own marker.
  ASSERT_EQ(piece->Count_Draw_Items(), 9);
  EXPECT_FLOAT_EQ(piece->Get_Draw_Item_Distance(1), 100) << "the model at the centre";
  EXPECT_FLOAT_EQ(piece->Get_Draw_Item_Distance(2), 85) << "the name label, 15 nearer";
  EXPECT_NEAR(piece->Get_Draw_Item_Distance(4), std::sqrt(100.0f * 100 + 100 * 100), 1e-3)
      << "the first line at its target";
  EXPECT_NEAR(piece->Get_Draw_Item_Distance(7), std::sqrt(300.0f * 300 + 108.9f * 108.9f), 1e-3)
      << "the third marker at the target points' height";
  EXPECT_NEAR(piece->Get_Draw_Item_Distance(8), std::sqrt(300.0f * 300 + 100 * 100), 1e-3);
  EXPECT_FLOAT_EQ(piece->Get_Draw_Item_Distance(9), 108.9f) << "the own marker's height";
}

TEST_F(Combat_Draw_Items, NothingOutOfViewIsDrawn) {
  Combat_Show_Overlay = {false, true, true, true, true, true};
  seen->Spheres_Visible = false;
  EXPECT_EQ(piece->Count_Draw_Items(), 15);
  EXPECT_TRUE(Draw_All().empty());
  EXPECT_FALSE(piece->Is_Visible());
}

}  // namespace
