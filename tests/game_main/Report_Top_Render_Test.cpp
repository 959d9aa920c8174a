// The ship and unit group top panels drawn offscreen over the shipped
// pictures: each matches its reference picture; the status icons stand from
// the square's top right; the single-line name ends at y + 136 and the
// wrapped name's last line at y + 130; and the panel looks the same after
// its pictures were made anew.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "core/Global.h"
#include "galaxy/ShpOrder.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_Ship.h"
#include "galaxy/SpaceObject_UnitGroup.h"
#include "media/Display_Object.h"
#include "support/Render_Test.h"
#include "support/Shipped_Game.h"
#include "ui/reports/DC_Report_Top_Panels.h"

namespace {

constexpr std::int32_t Top_X = 10, Top_Y = 20;

class Report_Top_Render : public TShipped_Game_Test {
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
  }
  void TearDown() override {
    if (framework && framework->dx) Free_Display_Object();
    framework.reset();
  }
  // The panel alone on a black screen, cut to its own 492 x 140.
  TPng_Picture Draw(TDisplay_Class& panel) const {
    framework->dx->ClearViewport(0xFF000000u);
    panel.Drawpage();
    framework->dx->Flip3D();
    const TPng_Picture frame = framework->Frame();
    TPng_Picture part;
    part.Width = TDC_Report_Top_Base::Width;
    part.Height = TDC_Report_Top_Base::Height;
    for (int y = 0; y < part.Height; ++y)
      for (int x = 0; x < part.Width; ++x)
        part.Pixels.push_back(frame.Pixels[std::size_t(Top_Y + y) * frame.Width + (Top_X + x)]);
    return part;
  }
  // The lowest and highest rows of the panel's left 140 columns that differ.
  static std::pair<int, int> Differing_Rows(const TPng_Picture& a, const TPng_Picture& b) {
    int first = a.Height, last = -1;
    for (int y = 0; y < a.Height; ++y)
      for (int x = 0; x < 140; ++x)
        if ((a.Pixels[std::size_t(y) * a.Width + x] & 0xFFFFFF) !=
            (b.Pixels[std::size_t(y) * b.Width + x] & 0xFFFFFF)) {
          first = std::min(first, y);
          last = std::max(last, y);
        }
    return {first, last};
  }
  static bool Area_Differs(const TPng_Picture& a, const TPng_Picture& b, int left, int top, int w,
                           int h) {
    for (int y = top; y < top + h; ++y)
      for (int x = left; x < left + w; ++x)
        if ((a.Pixels[std::size_t(y) * a.Width + x] & 0xFFFFFF) !=
            (b.Pixels[std::size_t(y) * b.Width + x] & 0xFFFFFF))
          return true;
    return false;
  }
  template <class Panel>
  static void Place(Panel& panel, std::int32_t id) {
    panel.Set_Name_And_Position("Top", Top_X, Top_Y);
    panel.Set_Visible(true);
    panel.Set_Object(1, false, 0, 0, id);
  }
  std::unique_ptr<Render_Test_Framework> framework;
};

TEST_F(Report_Top_Render, AnOwnShipWithOrdersAndIcons) {
  const std::int32_t id = Add_Design_And_Ship(1, "Warden").second;
  auto& ship = dynamic_cast<TShip&>(*Space_Object_List->Get_Object_By_ID(id));
  ship.Get_Orders()->Add_Order(1, ship.System, ship.Sector, 0);
  ship.Get_Orders()->Set_Repeat(true);
  TDC_Report_Ship_Top panel(framework->dx.get(), nullptr);
  Place(panel, id);
  ASSERT_TRUE(panel.f_status_icons[2].Shown);
  const TPng_Picture shown = Draw(panel);
  EXPECT_TRUE(Matches_Reference(shown, "game_main", "ship_top_own", 8, 60));
  // After the pictures are made anew the panel looks the same.
  ASSERT_TRUE(panel.Load_Surfaces());
  EXPECT_TRUE(Matches_Reference(Draw(panel), "game_main", "ship_top_own", 0, 0));
  // The first icon stands at the square's top right, (114, 7).
  ship.Get_Orders()->Set_Repeat(false);
  panel.Refresh();
  const TPng_Picture plain = Draw(panel);
  EXPECT_TRUE(Area_Differs(shown, plain, 114, 7, 20, 20));
  EXPECT_FALSE(Area_Differs(shown, plain, 94, 7, 20, 20)) << "one icon only";
  // The single-line name ends at y + 136.
  ship.Name.clear();
  panel.Refresh();
  const auto [first, last] = Differing_Rows(plain, Draw(panel));
  EXPECT_LE(last, 136);
  EXPECT_GE(last, 128);
  EXPECT_GT(first, 100);
}

TEST_F(Report_Top_Render, AUnitGroupWithItsWrappedName) {
  TUnit_Group group;
  group.Owner = 1;
  group.Name = "Second Wing of the Home Guard";
  const TSpace_Object& home = *Space_Object_List->Get_Object_By_ID(Home_Planet_Id(1));
  group.System = home.System;
  group.Sector = home.Sector;
  const std::int32_t id = Space_Object_List->Add_Object(group);
  TDC_Report_UnitGroup_Top panel(framework->dx.get(), nullptr);
  Place(panel, id);
  const TPng_Picture shown = Draw(panel);
  EXPECT_TRUE(Matches_Reference(shown, "game_main", "unit_group_top", 8, 60));
  dynamic_cast<TUnit_Group&>(*Space_Object_List->Get_Object_By_ID(id)).Name.clear();
  panel.Refresh();
  const auto [first, last] = Differing_Rows(shown, Draw(panel));
  EXPECT_LE(last, 130) << "the wrapped name's last line ends at y + 130";
  EXPECT_GE(last, 120);
  EXPECT_LT(first, last - 12) << "more than one line";
}

}  // namespace
