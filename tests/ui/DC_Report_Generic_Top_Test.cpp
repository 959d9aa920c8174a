// The generic top panel over a small shipped game, with no display: each
// kind's layout (background, help group, where its values stand and its
// description box), the kinds without a class of their own through a
// fixture object, a warp point to an unknown system, a comet, the name
// drawn twice, the replay form and the star-system form with its picture,
// description and the click that opens that system's report.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "core/Global.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_Asteroids.h"
#include "galaxy/SpaceObject_Comet.h"
#include "galaxy/SpaceObject_Planet.h"
#include "galaxy/SpaceObject_Storm.h"
#include "galaxy/SpaceObject_WarpPoint.h"
#include "support/Shipped_Game.h"
#include "turn/MovementLog_ReplayObjects.h"
#include "ui/reports/DC_Report_Top_Panels.h"

namespace {

using Generic_Place = std::pair<std::int32_t, std::int32_t>;

// A stellar object of a kind code that no class of the game has.
class TFixture_Kind_Object : public TComet {
 public:
  // Wraps the comet class and replaces its kind code, so a panel that chooses its layout by
  // Get_Kind can be tried with codes that have no class.
  explicit TFixture_Kind_Object(std::uint8_t kind = 9) : m_kind(kind) {}
  std::uint8_t Get_Kind() const override { return m_kind; }
  std::unique_ptr<TSpace_Object> New_Instance() const override {
    // Hands the kind on; without the argument the new instance would report the default 9 instead
    // of its own code.
    return std::make_unique<TFixture_Kind_Object>(m_kind);
  }

 private:
  std::uint8_t m_kind;
};

// Collects where the panel's texts stand, whatever they say. Being a set, it ignores drawing order
// and folds two texts at one place into one entry, so it compares layout and nothing else.
std::set<Generic_Place> Generic_Places(const TDC_Report_Top_Base& panel) {
  std::set<Generic_Place> places;
  for (const TTop_Panel_Text& text : panel.f_texts) places.insert({text.X, text.Y});
  return places;
}

std::string Generic_File_Name(const std::string& path) {
  // Accepts both kinds of slash, as paths may be built with either. "a/b.bmp" gives "b.bmp", and a
  // path without a slash comes back whole.
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

class Generic_Top : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(New_Shipped_Game(53, 2, 0));
    Current_Empire_Number = 1;
    home_system = Space_Object_List->Get_Object_By_ID(Home_Planet_Id(1))->System;
  }
  // The first object of the kind in the home system; one is added there
  // when the galaxy has none.
  std::int32_t Object_Of_Kind(std::uint8_t kind) const {
    // The list is indexed from 1. An object of the kind in another system does not count, so the
    // search can fail even when the galaxy has one elsewhere.
    for (int index = 1; index <= Space_Object_List->Get_Count(); ++index) {
      const TSpace_Object* object = Space_Object_List->Get_Object_By_Index(index);
      if (object && object->Get_Kind() == kind && object->System == home_system) return object->Id;
    }
    std::unique_ptr<TSpace_Object> made;
    if (kind == Space_Object_Kind::Storm) made = std::make_unique<TStorm>();
    if (kind == Space_Object_Kind::Comet) made = std::make_unique<TComet>();
    if (kind == Space_Object_Kind::Asteroids) made = std::make_unique<TAsteroids>();
    // Any kind without a branch above ends up as the fixture object, which is how codes such as 9,
    // 11 and 12 get something to show.
    if (!made) made = std::make_unique<TFixture_Kind_Object>(kind);
    // Placing the new object in the home system lets a later call for the same kind find it
    // instead of adding a second one.
    made->System = home_system;
    made->Sector = Space_Object_List->Get_Object_By_ID(Home_Planet_Id(1))->Sector;
    return Space_Object_List->Add_Object(*made);
  }
  // Builds a panel already set to the object. The display mode has to be stored before Set_Object,
  // because mode 14 makes the panel look the id up among the replay copies instead of the live
  // objects.
  static std::unique_ptr<TDC_Report_Generic_Top> Panel(std::int32_t id, std::int32_t mode = 0) {
    auto panel = std::make_unique<TDC_Report_Generic_Top>(nullptr, nullptr);
    panel->f_display_mode = mode;
    const TSpace_Object* object = Space_Object_List->Get_Object_By_ID(id);
    // An id that names nothing in the live list still goes through, with sector and system 0; the
    // missing-object test and the replay test both depend on that.
    panel->Set_Object(1, 0, 0, 0, id, object ? std::int32_t(object->Sector) : 0,
                      object ? std::int32_t(object->System) : 0, false);
    return panel;
  }
  std::int32_t home_system = 0;
};

TEST_F(Generic_Top, EachKindsLayoutBackgroundRegionsAndDescriptionBox) {
  // One row of the layout table. The values list leaves out the name's place at (200, 7), which is
  // the same for all kinds and is added in the loop.
  struct Kind_Case {
    std::uint8_t kind, layout;
    std::string background;
    int help_group, first_entry;
    std::vector<Generic_Place> values;
    RECT box;
  };
  // The description box starts lower by 24 for each row of values above it: top 26 with no row, 50
  // for the storm's one, 74 for the star's two and 98 for the warp point's three. The bottom stays
  // at 134, so a change in the rows must move the box top too. The last three kinds share a
  // background and help group and differ in layout and first help entry.
  const std::vector<Kind_Case> cases = {
      {1,
       1,
       "Dlg_Report_Star_Top.bmp",
       83,
       2,
       {{247, 31}, {364, 31}, {481, 31}, {305, 55}, {481, 55}},
       {139, 74, 487, 134}},
      {2,
       2,
       "Dlg_Report_WarpPoint_Top.bmp",
       91,
       2,
       {{270, 31}, {270, 55}, {270, 79}},
       {139, 98, 487, 134}},
      {3, 3, "Dlg_Report_Storm_Top.bmp", 84, 2, {{281, 31}, {481, 31}}, {139, 50, 487, 134}},
      {8,
       4,
       "Dlg_Report_Asteroids_Top.bmp",
       108,
       1,
       {{237, 31}, {344, 31}, {481, 31}, {334, 55}, {408, 55}, {482, 55}},
       {139, 74, 487, 134}},
      {9,
       5,
       "Dlg_Report_Monster_Top.bmp",
       109,
       1,
       {{305, 31}, {481, 31}, {305, 55}, {481, 55}},
       {139, 74, 487, 134}},
      {6, 6, "Dlg_Report_Generic_Top.bmp", 110, 225, {}, {139, 26, 487, 134}},
      {11, 7, "Dlg_Report_Generic_Top.bmp", 110, 228, {}, {139, 26, 487, 134}},
      {12, 8, "Dlg_Report_Generic_Top.bmp", 110, 231, {}, {139, 26, 487, 134}},
  };
  for (const Kind_Case& c : cases) {
    SCOPED_TRACE(int(c.kind));
    // All cases run in one game, so an object added for one kind is still there for the kinds
    // after it.
    const std::int32_t id = Object_Of_Kind(c.kind);
    auto panel = Panel(id);
    EXPECT_EQ(panel->f_form, TDC_Report_Generic_Top::Form_Object);
    EXPECT_EQ(panel->f_layout, c.layout);
    EXPECT_EQ(Generic_File_Name(panel->f_background_path), c.background);
    // Help regions are counted from 1; the first one carries the kind's own help group and entry.
    const THelp_Area_Region_Rec& first = panel->f_help_regions[1];
    EXPECT_EQ(std::tie(first.Kind, first.Section, first.Index),
              std::make_tuple(1, c.help_group, c.first_entry));
    std::set<Generic_Place> expected(c.values.begin(), c.values.end());
    expected.insert({200, 7});
    EXPECT_EQ(Generic_Places(*panel), expected);
    const RECT box = TDC_Report_Generic_Top::Description_Box(panel->f_form, panel->f_layout);
    EXPECT_EQ(std::tie(box.left, box.top, box.right, box.bottom),
              std::tie(c.box.left, c.box.top, c.box.right, c.box.bottom));
    EXPECT_TRUE(panel->Emblem().Shown) << "whatever the visibility";
    // Refresh runs again on a panel that is already set. If it added regions as Set_Object does,
    // the count would grow with every redraw.
    const std::int32_t regions = panel->f_help_region_count;
    panel->Refresh();
    EXPECT_EQ(panel->f_help_region_count, regions) << "only the set operation adds regions";
  }
}

TEST_F(Generic_Top, TheNameIsDrawnTwiceAndAStarsValuesAreItsOwn) {
  const std::int32_t id = Object_Of_Kind(Space_Object_Kind::Star);
  const TSpace_Object& star = *Space_Object_List->Get_Object_By_ID(id);
  auto panel = Panel(id);
  EXPECT_TRUE(panel->f_wrapped_name);
  EXPECT_EQ(panel->f_name, star.Get_Name());
  // Keyed by place, so each value is looked up by where it stands. A place with no text makes at()
  // throw, which fails the test instead of passing quietly.
  std::map<Generic_Place, const TTop_Panel_Text*> texts;
  for (const TTop_Panel_Text& text : panel->f_texts) texts[{text.X, text.Y}] = &text;
  EXPECT_EQ(texts.at({200, 7})->Text, star.Get_Name());
  EXPECT_EQ(texts.at({200, 7})->Font, TDC_Report_Top_Base::Value_Font);
  EXPECT_EQ(texts.at({247, 31})->Text, star.Get_Star_Size_Name());
  EXPECT_EQ(texts.at({481, 55})->Text, star.Get_Star_Text());
  // Entries are numbered from 1: 1 is the name and 2 the description in both the object and the
  // system form.
  EXPECT_EQ(panel->f_entries[2].Text, star.Get_Type_Name()) << "the description";
  // A click on an object's panel asks for report kind 19 with the object's id, while the
  // star-system form further down asks for kind 14.
  const TReport_Request request = panel->Click_Request();
  EXPECT_EQ(request.Report_Kind, 19);
  EXPECT_EQ(request.Object_Id, id);
}

TEST_F(Generic_Top, AWarpPointToAnUnknownSystemLeavesItsDestinationBlank) {
  std::int32_t id = 0;
  // Looks for a warp point in the home system whose far end empire 1 has not explored. A home
  // system without one fails the assertion below, since the test would have nothing to check.
  for (int index = 1; index <= Space_Object_List->Get_Count() && id == 0; ++index) {
    const TSpace_Object* object = Space_Object_List->Get_Object_By_Index(index);
    if (object && object->Get_Kind() == Space_Object_Kind::Warp_Point &&
        object->System == home_system &&
        !System_List->Get_System(object->Get_Warp_Destination_System())->Is_Explored_By_Player(1))
      id = object->Id;
  }
  ASSERT_NE(id, 0);
  auto panel = Panel(id);
  // Entry 9 holds the destination and is shown in the row at y 55; entry 10 is filled whether or
  // not the far system is known.
  EXPECT_TRUE(panel->f_entries[9].Text.empty());
  for (const TTop_Panel_Text& text : panel->f_texts)
    if (text.Y == 55) {
      EXPECT_TRUE(text.Text.empty()) << "its row stays blank";
    }
  EXPECT_FALSE(panel->f_entries[10].Text.empty());
  // Changes the game state behind the panel's back. Refresh must read the explored flag anew,
  // without another Set_Object, for the destination to appear.
  System_List->Get_System(Space_Object_List->Get_Object_By_ID(id)->Get_Warp_Destination_System())
      ->Set_Explored_By_Player(1, true);
  panel->Refresh();
  EXPECT_FALSE(panel->f_entries[9].Text.empty()) << "known once explored";
}

TEST_F(Generic_Top, ACometShowsItsNameAndDescriptionInTheLargeBox) {
  auto panel = Panel(Object_Of_Kind(Space_Object_Kind::Comet));
  EXPECT_EQ(panel->f_layout, 6);
  EXPECT_EQ(Generic_Places(*panel), (std::set<Generic_Place>{{200, 7}}));
  // Past the name and the description, a comet has no values, so entries 3 to the last must be
  // empty rather than left over from another layout.
  for (int n = 3; n <= TDC_Report_Generic_Top::Entry_Count; ++n)
    EXPECT_TRUE(panel->f_entries[std::size_t(n)].Text.empty()) << n;
}

TEST_F(Generic_Top, AMissingObjectShowsNothingAndOnlyAMissingIdReloads) {
  int reloads = 0;
  // Counts calls of a static hook that all the top panels share, so the count covers each panel
  // made in this test.
  TDC_Report_Top_Base::Vanished_Object_Reload = [&] { ++reloads; };
  // A nonzero id that names nothing leaves the panel blank without asking for a reload; id 0,
  // tried below, does ask for one.
  auto missing = Panel(1999999);
  EXPECT_EQ(missing->f_form, TDC_Report_Generic_Top::Form_None);
  EXPECT_TRUE(missing->f_background_path.empty());
  EXPECT_TRUE(missing->f_texts.empty());
  EXPECT_TRUE(missing->f_name.empty());
  EXPECT_EQ(reloads, 0);
  auto no_id = Panel(0);
  EXPECT_EQ(reloads, 1);
  // A panel set again for an object or system that is not there shows
  // nothing of what it showed before.
  auto reused = Panel(Object_Of_Kind(Space_Object_Kind::Star));
  ASSERT_FALSE(reused->f_background_path.empty());
  reused->Set_Object(1, 0, 0, 0, 1999999, 0, 0, false);
  EXPECT_TRUE(reused->f_background_path.empty());
  EXPECT_EQ(reused->f_help_region_count, 0);
  // One past the count is the first system number that names nothing.
  reused->Set_System(1, 0, System_List->Get_Count() + 1, false);
  EXPECT_EQ(reused->f_form, TDC_Report_Generic_Top::Form_None);
  EXPECT_TRUE(reused->f_background_path.empty());
  // The hook refers to this test's local counter, so it is cleared before the counter goes out of
  // scope.
  TDC_Report_Top_Base::Vanished_Object_Reload = nullptr;
}

TEST_F(Generic_Top, TheReplayFormReadsTheCopy) {
  const std::int32_t id = Object_Of_Kind(Space_Object_Kind::Star);
  const TSpace_Object& star = *Space_Object_List->Get_Object_By_ID(id);
  Movement_Replay_Objects = std::make_unique<TMovement_Replay_SpaceObject_List>();
  // The copy gets an id of its own in the replay list, and that id, not the star's, is what the
  // panel is given.
  const std::int32_t copy_id = Movement_Replay_Objects->Add_From_Object(star);
  // Mode 14 sends the lookup to the replay list; in the default mode the copy's id would be looked
  // up among the live objects.
  auto panel = Panel(copy_id, 14);
  EXPECT_EQ(panel->f_form, TDC_Report_Generic_Top::Form_Object);
  EXPECT_EQ(panel->f_layout, 1);
  EXPECT_EQ(panel->f_name, star.Get_Name());
  EXPECT_EQ(panel->f_entries[7].Text, star.Get_Star_Text());
  // The replay list is a global, so it is dropped here to keep the copy from reaching other tests.
  Movement_Replay_Objects.reset();
}

TEST_F(Generic_Top, TheStarSystemFormShowsThePictureNameAndDescriptionAndOpensTheSystem) {
  TSystem& system = *System_List->Get_System(home_system);
  TDC_Report_Generic_Top panel(nullptr, nullptr);
  panel.Set_System(1, 0, home_system, false);
  EXPECT_EQ(panel.f_form, TDC_Report_Generic_Top::Form_System);
  EXPECT_EQ(panel.f_name, system.Name);
  EXPECT_EQ(panel.f_entries[1].Text, system.Name);
  std::vector<std::string> texts;
  system.Get_Ability_Texts(1, 0, texts);
  std::string description;
  // Joins the ability texts with a line break between them and none before the first: "A" and "B"
  // give "A", break, "B", and an empty list gives an empty description.
  for (const std::string& text : texts) description += (description.empty() ? "" : "\r\n") + text;
  EXPECT_EQ(panel.f_entries[2].Text, description);
  EXPECT_EQ(Generic_File_Name(panel.f_background_path), "Dlg_Report_Generic_Top.bmp");
  // The file name alone would not show which folder the picture came from, so the folder is
  // checked apart from it.
  EXPECT_NE(panel.f_portrait_path.find("systems"), std::string::npos) << panel.f_portrait_path;
  EXPECT_EQ(Generic_File_Name(panel.f_portrait_path), system.Picture_Text);
  EXPECT_EQ(Generic_Places(panel), (std::set<Generic_Place>{{200, 7}}));
  EXPECT_EQ(panel.f_help_regions[1].Section, 110);
  EXPECT_EQ(panel.f_help_regions[1].Index, 224);
  const TReport_Request request = panel.Click_Request();
  EXPECT_EQ(request.Report_Kind, 14) << "that system's report";
  EXPECT_EQ(request.Object_Id, home_system);
  // The request carries the system twice, as the object id and as the first value.
  EXPECT_EQ(request.Value_1, home_system);
  // A system the viewer has not explored has no description.
  std::int32_t unexplored = 0;
  // Takes the lowest system number that empire 1 has not explored; systems are numbered from 1, so
  // 0 can mean none.
  for (std::int32_t id = 1; id <= System_List->Get_Count() && unexplored == 0; ++id)
    if (!System_List->Get_System(id)->Is_Explored_By_Player(1)) unexplored = id;
  ASSERT_NE(unexplored, 0);
  // Reuses the panel that just showed the home system, so an empty description also proves that
  // the old one was cleared. The name is shown even for an unexplored system.
  panel.Set_System(1, 0, unexplored, false);
  EXPECT_TRUE(panel.f_entries[2].Text.empty());
  EXPECT_EQ(panel.f_name, System_List->Get_System(unexplored)->Name);
}

}  // namespace
