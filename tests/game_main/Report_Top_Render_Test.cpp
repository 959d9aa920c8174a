// The top panels drawn offscreen over the shipped pictures: the ship and
// unit group panels, a planet with a remembered owner, a star and a fleet
// each match their reference picture; the status icons stand from the
// square's top right; the single-line name ends at y + 136 and the wrapped
// name's last line at y + 130; the panel looks the same after its pictures
// were made anew; and the star-system form's description wraps inside its
// box.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "core/Global.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Fleet.h"
#include "galaxy/ShpOrder.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_Planet.h"
#include "galaxy/SpaceObject_Ship.h"
#include "galaxy/SpaceObject_UnitGroup.h"
#include "media/Display_Object.h"
#include "support/Render_Test.h"
#include "support/Shipped_Game.h"
#include "ui/reports/DC_Report_Top_Panels.h"

namespace {

// Draws one panel at a time at this position and judges the pixels, either against a reference
// picture or against a second drawing of the same panel with one thing changed. The second way
// isolates a name, an icon or a description, because everything else cancels out. After a change
// to the ship or unit group the panel needs Refresh before it is drawn again; a text set on the
// panel itself does not. The fixture owns the device, and the panels are locals of the tests, so
// they are gone before TearDown releases it.
constexpr std::int32_t Top_X = 10, Top_Y = 20;

class Report_Top_Render : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(New_Shipped_Game(7, 2, 1));
    Current_Empire_Number = 1;
    framework = std::make_unique<Render_Test_Framework>(1024, 768);
    // GTEST_SKIP leaves SetUp here, before the missing device is used, and the test body does not
    // run. TearDown still does.
    if (!framework->dx) GTEST_SKIP() << "no offscreen OpenGL: " << framework->failure;
    Create_Display_Object(*framework->dx);
    Display_Object->Load_Basic_Bitmaps(false);
    Display_Object->Load_Empire_Bitmaps();
    Text_Drawing_Enabled = true;
  }
  void TearDown() override {
    // After a skip or a failed game start there is no device, and so no display object to free.
    // Otherwise it goes before the framework whose device it was made with.
    if (framework && framework->dx) Free_Display_Object();
    framework.reset();
  }
  // The panel alone on a black screen, cut to its own 492 x 140.
  TPng_Picture Draw(TDisplay_Class& panel) const {
    // The same opaque black under each drawing means that two pictures differ only where the panel
    // does.
    framework->dx->ClearViewport(0xFF000000u);
    panel.Drawpage();
    framework->dx->Flip3D();
    const TPng_Picture frame = framework->Frame();
    TPng_Picture part;
    part.Width = TDC_Report_Top_Base::Width;
    part.Height = TDC_Report_Top_Base::Height;
    // Copies row by row: in a frame 1024 wide the cut's first pixel is number 20 * 1024 + 10 =
    // 20490.
    for (int y = 0; y < part.Height; ++y)
      for (int x = 0; x < part.Width; ++x)
        part.Pixels.push_back(frame.Pixels[std::size_t(Top_Y + y) * frame.Width + (Top_X + x)]);
    return part;
  }
  // The lowest and highest rows of the panel's left 140 columns that differ.
  static std::pair<int, int> Differing_Rows(const TPng_Picture& a, const TPng_Picture& b) {
    // With no difference the result stays {140, -1} for a panel picture, so a test that expects a
    // lowest row of at least 120 fails instead of passing unnoticed. The mask leaves the top byte,
    // alpha, out of the comparison.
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
  // The right and bottom edges are outside: left 114 with w 20 covers columns 114 to 133. Nothing
  // is clipped, so the area must lie within both pictures.
  static bool Area_Differs(const TPng_Picture& a, const TPng_Picture& b, int left, int top, int w,
                           int h) {
    for (int y = top; y < top + h; ++y)
      for (int x = left; x < left + w; ++x)
        if ((a.Pixels[std::size_t(y) * a.Width + x] & 0xFFFFFF) !=
            (b.Pixels[std::size_t(y) * b.Width + x] & 0xFFFFFF))
          return true;
    return false;
  }
  // A template because Set_Object is called on the panel's own class. The generic and fleet panels
  // take other arguments, so their tests place them by hand.
  template <class Panel>
  static void Place(Panel& panel, std::int32_t id) {
    panel.Set_Name_And_Position("Top", Top_X, Top_Y);
    panel.Set_Visible(true);
    panel.Set_Object(1, false, 0, 0, id);
  }
  // The smallest rectangle (left, top, right, bottom; right and bottom
  // outside) holding every pixel that differs; empty when none does.
  static RECT Differing_Box(const TPng_Picture& a, const TPng_Picture& b) {
    // The box starts inside out, so the first differing pixel (x, y) turns it into {x, y, x + 1, y
    // + 1} and later ones widen it. With none it stays {492, 140, 0, 0} for a panel picture, which
    // the check left < right rejects.
    RECT box{a.Width, a.Height, 0, 0};
    for (int y = 0; y < a.Height; ++y)
      for (int x = 0; x < a.Width; ++x)
        if ((a.Pixels[std::size_t(y) * a.Width + x] & 0xFFFFFF) !=
            (b.Pixels[std::size_t(y) * b.Width + x] & 0xFFFFFF))
          box = RECT{std::min<std::int32_t>(box.left, x), std::min<std::int32_t>(box.top, y),
                     std::max<std::int32_t>(box.right, x + 1),
                     std::max<std::int32_t>(box.bottom, y + 1)};
    return box;
  }
  // The first object of the kind in the galaxy.
  static std::int32_t First_Object_Of_Kind(std::uint8_t kind) {
    // The list counts from 1 and a place may hold no object. Callers must check for 0, the answer
    // when the kind is not found.
    for (int index = 1; index <= Space_Object_List->Get_Count(); ++index) {
      const TSpace_Object* object = Space_Object_List->Get_Object_By_Index(index);
      if (object && object->Get_Kind() == kind) return object->Id;
    }
    return 0;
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
  // Checked before drawing, so that a missing icon is reported as such and not as a picture that
  // differs.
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
  // The icon's square is 20 by 20. A second icon would stand 20 further left, at 94, and that area
  // must be the same with and without the repeat order.
  EXPECT_TRUE(Area_Differs(shown, plain, 114, 7, 20, 20));
  EXPECT_FALSE(Area_Differs(shown, plain, 94, 7, 20, 20)) << "one icon only";
  // The single-line name ends at y + 136.
  ship.Name.clear();
  panel.Refresh();
  // Clearing the name leaves its letters as the only difference. They must end between rows 128
  // and 136 and begin below row 100, which leaves no room for a name drawn higher up.
  const auto [first, last] = Differing_Rows(plain, Draw(panel));
  EXPECT_LE(last, 136);
  EXPECT_GE(last, 128);
  EXPECT_GT(first, 100);
}

TEST_F(Report_Top_Render, AUnitGroupWithItsWrappedName) {
  TUnit_Group group;
  group.Owner = 1;
  group.Name = "Second Wing of the Home Guard";
  // The group shares the home planet's system and sector, so it has a real place in the galaxy.
  const TSpace_Object& home = *Space_Object_List->Get_Object_By_ID(Home_Planet_Id(1));
  group.System = home.System;
  group.Sector = home.Sector;
  const std::int32_t id = Space_Object_List->Add_Object(group);
  TDC_Report_UnitGroup_Top panel(framework->dx.get(), nullptr);
  Place(panel, id);
  const TPng_Picture shown = Draw(panel);
  EXPECT_TRUE(Matches_Reference(shown, "game_main", "unit_group_top", 8, 60));
  // The name is cleared on the object the list holds, found by its id, because the panel was given
  // that id and not the local group.
  dynamic_cast<TUnit_Group&>(*Space_Object_List->Get_Object_By_ID(id)).Name.clear();
  panel.Refresh();
  const auto [first, last] = Differing_Rows(shown, Draw(panel));
  EXPECT_LE(last, 130) << "the wrapped name's last line ends at y + 130";
  EXPECT_GE(last, 120);
  // With the last row at 130 the first must be 117 or less, more height than a single line of the
  // name takes up.
  EXPECT_LT(first, last - 12) << "more than one line";
}

TEST_F(Report_Top_Render, APartlySeenPlanetWithItsRememberedOwnersFramedEmblem) {
  const std::int32_t home = Home_Planet_Id(1);
  std::int32_t id = 0;
  // Looks for another planet in the home system and stops at the first; the home planet itself is
  // left out because it belongs to empire 1.
  for (int index = 1; index <= Space_Object_List->Get_Count() && id == 0; ++index) {
    const TSpace_Object* object = Space_Object_List->Get_Object_By_Index(index);
    if (object && object->Id != home && object->Get_Kind() == Space_Object_Kind::Planet &&
        object->System == Space_Object_List->Get_Object_By_ID(home)->System)
      id = object->Id;
  }
  ASSERT_NE(id, 0);
  auto& planet = dynamic_cast<TPlanet&>(*Space_Object_List->Get_Object_By_ID(id));
  planet.Colonize(2);
  // Empire 1 remembers empire 2 as the owner, which is what the framed emblem stands for.
  planet.Set_Remembered_Owner(1, 2);
  TDC_Report_Planet_Top panel(framework->dx.get(), nullptr);
  Place(panel, id);
  // Visibility and frame are asserted first, so a picture that differs later points to the drawing
  // and not to the set-up.
  ASSERT_EQ(panel.f_visibility, 2);
  ASSERT_TRUE(panel.Emblem().Framed);
  EXPECT_TRUE(Matches_Reference(Draw(panel), "game_main", "planet_top_remembered", 8, 60));
}

TEST_F(Report_Top_Render, AStar) {
  const std::int32_t id = First_Object_Of_Kind(Space_Object_Kind::Star);
  ASSERT_NE(id, 0);
  const TSpace_Object& star = *Space_Object_List->Get_Object_By_ID(id);
  TDC_Report_Generic_Top panel(framework->dx.get(), nullptr);
  panel.Set_Name_And_Position("Top", Top_X, Top_Y);
  panel.Set_Visible(true);
  // This panel also takes the star's sector and system, besides its id.
  panel.Set_Object(1, 0, 0, 0, id, star.Sector, star.System, false);
  ASSERT_EQ(panel.f_layout, 1);
  EXPECT_TRUE(Matches_Reference(Draw(panel), "game_main", "star_top", 8, 60));
}

TEST_F(Report_Top_Render, AFleet) {
  const std::int32_t ship = Add_Design_And_Ship(1, "Warden").second;
  TSpace_Object& member = *Space_Object_List->Get_Object_By_ID(ship);
  TEmpire& empire = *Empire_List->Get_Empire(1);
  TFleet fleet(empire);
  fleet.Init_New_Fleet("Home Guard", member.System, member.Sector, 0,
                       empire.Get_Fleets().Fleets_Made);
  // The fleet's id is known only once the empire has taken the fleet, so the ship joins after this
  // and the panel is set last.
  const std::int32_t fleet_id = empire.Get_Fleets().Add_Fleet(fleet, true);
  member.Set_Fleet(static_cast<std::uint16_t>(fleet_id), 1, true, false, false);
  TDC_Report_Fleet_Top panel(framework->dx.get(), nullptr);
  panel.Set_Name_And_Position("Top", Top_X, Top_Y);
  panel.Set_Visible(true);
  panel.Set_Object(1, 1, 0, fleet_id, 0, 0, false);
  ASSERT_TRUE(panel.f_found);
  EXPECT_TRUE(Matches_Reference(Draw(panel), "game_main", "fleet_top", 8, 60));
}

TEST_F(Report_Top_Render, TheStarSystemFormsDescriptionWrapsInsideItsBox) {
  const std::int32_t system = Space_Object_List->Get_Object_By_ID(Home_Planet_Id(1))->System;
  TDC_Report_Generic_Top panel(framework->dx.get(), nullptr);
  panel.Set_Name_And_Position("Top", Top_X, Top_Y);
  panel.Set_Visible(true);
  panel.Set_System(1, 0, system, false);
  ASSERT_EQ(panel.f_form, TDC_Report_Generic_Top::Form_System);
  // Entry 2 holds the description. Drawn empty first, it gives a background against which only the
  // long text will differ.
  panel.f_entries[2].Text.clear();
  const TPng_Picture plain = Draw(panel);
  std::string long_text;
  // 40 sentences of 49 characters make 1960, enough to reach the last line, so the bottom edge is
  // tested as well as the wrapping.
  for (int n = 0; n < 40; ++n) long_text += "Every word of this description stays in its box. ";
  panel.f_entries[2].Text = long_text;
  const RECT box = Differing_Box(plain, Draw(panel));
  // The box spans columns 139 to 487 and rows 26 to 134, with right and bottom outside. The text
  // may not pass these edges, yet its bottom must lie beyond 114, or the description stopped short
  // of the last line.
  EXPECT_LT(box.left, box.right) << "the description is drawn";
  EXPECT_GE(box.left, 139);
  EXPECT_GE(box.top, 26);
  EXPECT_LE(box.right, 139 + 348);
  EXPECT_LE(box.bottom, 26 + 108);
  EXPECT_GT(box.bottom, 26 + 108 - 20) << "it fills the box down to its last line";
}

}  // namespace
