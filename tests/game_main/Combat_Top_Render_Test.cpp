// The space combat-piece top panel of a damaged ship drawn offscreen over
// the shipped pictures: it matches its reference picture, the owner's
// emblem stands at (6, 6), and the texts of the two lower rows are centred
// on 194, 310 and 427.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "combat_model/CombatObj_Ship.h"
#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "core/Global.h"
#include "galaxy/SpaceLst.h"
#include "media/Display_Fonts.h"
#include "media/Display_Object.h"
#include "support/Render_Test.h"
#include "support/Shipped_Game.h"
#include "ui/reports/DC_Report_Combatant_Top.h"

namespace {

constexpr std::int32_t Combat_Top_X = 10, Combat_Top_Y = 20;

class Combat_Top_Render : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(New_Shipped_Game(7, 2, 1));
    Current_Empire_Number = 1;
    framework = std::make_unique<Render_Test_Framework>(1024, 768);
    if (!framework->dx) GTEST_SKIP() << "no offscreen OpenGL: " << framework->failure;
    Create_Display_Object(*framework->dx);
    Display_Object->Load_Basic_Bitmaps(false);
    Display_Object->Load_Empire_Bitmaps();
    Text_Drawing_Enabled = true;
    const std::int32_t ship_id = Add_Design_And_Ship(1, "Warden").second;
    Space_Object_List->Get_Object_By_ID(ship_id)->Add_Component_Damage(1, 5, true);
    Clear_Global_Combat_Values();
    Combat_Draw_Object_List = std::make_unique<TCombat_Draw_Object_List>();
    auto piece = std::make_unique<TCombatObj_Ship>();
    piece->Attach_Space_Object(ship_id);
    piece_id = Combat_Draw_Object_List->Add_Piece(std::move(piece), 0);
  }
  void TearDown() override {
    Combat_Draw_Object_List.reset();
    Clear_Global_Combat_Values();
    if (framework && framework->dx) Free_Display_Object();
    framework.reset();
  }
  TPng_Picture Draw(TDisplay_Class& panel) const {
    framework->dx->ClearViewport(0xFF000000u);
    panel.Drawpage();
    framework->dx->Flip3D();
    return Render_Cut(framework->Frame(), Combat_Top_X, Combat_Top_Y, TDC_Report_Top_Base::Width,
                      TDC_Report_Top_Base::Height);
  }
  // The middle of the columns in [left, right) where the two pictures
  // differ in the rows [top, bottom); -1 when they do not.
  static int Differing_Centre(const TPng_Picture& a, const TPng_Picture& b, int left, int right,
                              int top, int bottom) {
    int first = right, last = -1;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x)
        if (Render_Pixel(a, x, y) != Render_Pixel(b, x, y)) {
          first = std::min(first, x);
          last = std::max(last, x);
        }
    return last < 0 ? -1 : (first + last) / 2;
  }
  std::unique_ptr<Render_Test_Framework> framework;
  std::int32_t piece_id = 0;
};

TEST_F(Combat_Top_Render, ADamagedShipsPanelWithItsEmblemAndItsRowsCentred) {
  TDC_Report_CombatPiece_Space_Top panel(framework->dx.get(), nullptr);
  panel.Set_Name_And_Position("Top", Combat_Top_X, Combat_Top_Y);
  panel.Set_Visible(true);
  panel.Set_Object(1, true, 0, piece_id);
  const TPng_Picture shown = Draw(panel);
  EXPECT_TRUE(Matches_Reference(shown, "game_main", "combatant_space_top", 8, 60));
  // Without its owner the emblem goes: it stands at (6, 6).
  Combat_Draw_Object_List->Get_Piece_By_Id(piece_id)->Owner_Empire = 0;
  panel.Refresh();
  const TPng_Picture no_owner = Draw(panel);
  EXPECT_NE(Differing_Centre(shown, no_owner, 6, 52, 6, 40), -1);
  EXPECT_EQ(Differing_Centre(shown, no_owner, 60, 136, 50, 100), -1) << "the emblem alone";
  Combat_Draw_Object_List->Get_Piece_By_Id(piece_id)->Owner_Empire = 1;
  // A simulation leaves the two lower rows out: what differs is their text.
  Combat_Is_Simulation = true;
  panel.Refresh();
  const TPng_Picture simulated = Draw(panel);
  struct Column {
    int left, right, centre;
  };
  for (int row : {72, 116})
    for (const Column& c : {Column{137, 254, 194}, Column{254, 367, 310}, Column{367, 488, 427}}) {
      SCOPED_TRACE(std::to_string(row) + " at " + std::to_string(c.centre));
      const int centre = Differing_Centre(shown, simulated, c.left, c.right, row, row + 20);
      ASSERT_NE(centre, -1);
      EXPECT_NEAR(centre, c.centre, 3);
    }
  EXPECT_EQ(Differing_Centre(shown, simulated, 137, 488, 24, 46), -1) << "the first row stays";
}

}  // namespace
