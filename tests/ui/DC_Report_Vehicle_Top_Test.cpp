// The ship and unit group top panels over a small shipped game, with no
// display: the details rule, the values and where each one stands, the
// damage percentage and its colour, a mothballed ship's orders line and
// resources, resources computed once per Set_Object, the replay form, the
// help regions, the route of a click, and a vanished ship.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "core/Global.h"
#include "core/Global_Formats.h"
#include "core/Global_Random.h"
#include "core/Value_Streams_Base.h"
#include "empire/EmpireList.h"
#include "galaxy/ShpOrder.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_Ship.h"
#include "galaxy/SpaceObject_UnitGroup.h"
#include "media/Display_Object.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "support/Shipped_Game.h"
#include "turn/GameSaveLoad_Model.h"
#include "turn/MovementLog_ReplayObjects.h"
#include "ui/reports/DC_Report_Base.h"
#include "ui/reports/DC_Report_Top_Panels.h"
#include "ui/toolkit/DC_Dlg_Report_Frame.h"

namespace {

// Where a text stands: x, y.
using Text_Place = std::pair<std::int32_t, std::int32_t>;

// Lets a test look a text up by its x and y. A later text at the same place replaces an earlier
// one, and the pointers lead into the panel's f_texts, so call it again after a Refresh or
// Set_Object.
std::map<Text_Place, const TTop_Panel_Text*> Texts_By_Place(const TDC_Report_Top_Base& panel) {
  std::map<Text_Place, const TTop_Panel_Text*> texts;
  for (const TTop_Panel_Text& text : panel.f_texts) texts[{text.X, text.Y}] = &text;
  return texts;
}

// SetUp makes a two-empire game with one ship of empire 1. A test changes that ship through
// Ship(), builds a panel with Ship_Panel and then reads the panel's fields. Values computed by
// Set_Object follow a change to the ship only after another Set_Object.
class Vehicle_Top : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(New_Shipped_Game(53, 2, 0));
    Current_Empire_Number = 1;
    std::tie(design, ship_id) = Add_Design_And_Ship(1, "Probe Cruiser");
  }
  TShip& Ship() const {
    // The cast to a reference throws if the object is not a ship. The lookup runs anew on each
    // call, so Ship() must not be used after the ship is deleted.
    return dynamic_cast<TShip&>(*Space_Object_List->Get_Object_By_ID(ship_id));
  }
  std::unique_ptr<TDC_Report_Ship_Top> Ship_Panel(std::uint16_t viewer, bool full_view,
                                                  std::int32_t mode = 0) const {
    auto panel = std::make_unique<TDC_Report_Ship_Top>(nullptr, nullptr);
    // The mode is set before Set_Object so that the first load already runs in the wanted form.
    // Mode 14 takes its id from replay_id, which the test must have filled by then.
    panel->f_display_mode = mode;
    panel->Set_Object(viewer, full_view, 0, 0, mode == 14 ? replay_id : ship_id);
    return panel;
  }
  std::int32_t design = 0, ship_id = 0, replay_id = 0;
};

TEST(DC_Report_Vehicle_Top, TheDetailsRuleAndTheDamagePercentage) {
  struct Rule {
    bool own_or_full, in_range, blocks, details;
  };
  // Own or full view wins even over a carrier or ship that blocks scans. Otherwise details need
  // range and no blocking, so in range with blocking gives false.
  for (const Rule& r : {Rule{true, false, false, true}, Rule{true, true, true, true},
                        Rule{false, true, true, false}, Rule{false, true, false, true},
                        Rule{false, false, false, false}})
    EXPECT_EQ(TDC_Report_Vehicle_Top::Details_Rule(r.own_or_full, r.in_range, r.blocks), r.details)
        << r.own_or_full << r.in_range << r.blocks;
  struct Damage {
    std::int32_t damage, maximum, percent;
  };
  // A maximum of 0 gives 0 even with damage 5, so nothing is divided by zero. Fractions are cut,
  // so 999 of 1000 is 99, yet 1 of 1000, a tenth of a percent, is raised to 1 so that slight
  // damage never reads as none.
  for (const Damage& d : {Damage{0, 0, 0}, Damage{5, 0, 0}, Damage{1, 1000, 1}, Damage{0, 1000, 0},
                          Damage{50, 100, 50}, Damage{999, 1000, 99}})
    EXPECT_EQ(TDC_Report_Vehicle_Top::Damage_Percent(d.damage, d.maximum), d.percent)
        << d.damage << " of " << d.maximum;
}

TEST_F(Vehicle_Top, TheOwnerSeesEveryValueWhereTheLayoutPutsIt) {
  TShip& ship = Ship();
  // Set before the panel is built, so that it loads 50 of 100 and shows "50%".
  ship.Maximum_Structure = 100;
  ship.Damage = 50;
  auto panel = Ship_Panel(1, false);
  EXPECT_TRUE(panel->f_details);
  EXPECT_EQ(panel->f_visibility, 3);
  EXPECT_EQ(panel->f_name, ship.Get_Name());
  const auto texts = Texts_By_Place(*panel);
  struct Expected {
    Text_Place place;
    std::string text;
  };
  // The ship's getters give most of the texts, so the test pins where each stands. The last three
  // are formatted from the panel's own numbers, which tests place and format but not the amounts.
  const std::vector<Expected> layout = {
      {{195, 28}, "Probe Cruiser"},
      {{310, 28}, ship.Get_Vehicle_Size_Name()},
      {{427, 28}, ship.Get_Design_Class_Text()},
      {{161, 70}, ship.Get_Movement_Text()},
      {{210, 70}, "50%"},
      {{269, 70}, ship.Get_Unit_Space_Text()},
      {{339, 70}, ship.Get_Supplies_Text()},
      {{410, 70}, ship.Get_Crew_Text()},
      {{318, 117}, Real_To_Abbreviated_Plain_Text(panel->f_net_resources[0])},
      {{401, 117}, Real_To_Abbreviated_Plain_Text(panel->f_net_resources[1])},
      {{482, 117}, Real_To_Abbreviated_Plain_Text(panel->f_net_resources[2])},
  };
  for (const Expected& e : layout) {
    // Names the text in a failure, since the places alone say little.
    SCOPED_TRACE(e.text);
    ASSERT_TRUE(texts.count(e.place)) << e.place.first << ", " << e.place.second;
    EXPECT_EQ(texts.at(e.place)->Text, e.text);
  }
  const TTop_Panel_Text& damage = *texts.at({210, 70});
  EXPECT_FALSE(damage.Own_Colour);
  EXPECT_EQ(damage.Colour, TDisplay_Object::Damage_Percent_Color(50));
  // Pins the colour to plain red as well, because the line above would still hold if the colour
  // function itself changed.
  EXPECT_EQ(damage.Colour, TDisplay_Object::Make_Color(255, 0, 0));
  EXPECT_EQ(texts.at({269, 70})->Colour, 0xFFFFFFu) << "the cargo in white";
  EXPECT_EQ(texts.at({401, 117})->Colour, TDisplay_Object::Setting_Color(28));
  EXPECT_EQ(texts.at({195, 28})->Font, TDC_Report_Top_Base::Value_Font);
}

TEST_F(Vehicle_Top, AStrangerSeesTheNameDesignAndSizeAndFullViewShowsAll) {
  auto stranger = Ship_Panel(2, false);
  EXPECT_FALSE(stranger->f_details);
  // Without full view the visibility is the one the ship has for empire 2; full view below gives 3
  // instead.
  EXPECT_EQ(stranger->f_visibility, Ship().Get_Visibility(2));
  const auto texts = Texts_By_Place(*stranger);
  EXPECT_EQ(texts.size(), 2u) << "design name and vehicle size name only";
  EXPECT_TRUE(texts.count({195, 28}));
  EXPECT_TRUE(texts.count({310, 28}));
  EXPECT_FALSE(stranger->f_status_icons[2].Shown && stranger->f_details);
  // Full view opens the details to empire 2 but does not make it the owner, so the orders line at
  // 245, 92 stays away.
  auto full = Ship_Panel(2, true);
  EXPECT_TRUE(full->f_details);
  EXPECT_EQ(full->f_visibility, 3);
  EXPECT_TRUE(Texts_By_Place(*full).count({161, 70}));
  EXPECT_FALSE(Texts_By_Place(*full).count({245, 92})) << "orders only for the owner";
}

TEST_F(Vehicle_Top, AMothballedShipsOrdersLineAndResourcesAndResourcesKeptUntilSetObject) {
  // The order must be there before the panel loads, or there would be no orders text to compare.
  Ship().Get_Orders()->Add_Order(1, Ship().System, Ship().Sector, 0);
  auto panel = Ship_Panel(1, false);
  const std::string orders = Ship().Get_Orders()->Get_Orders_Text(1);
  ASSERT_FALSE(orders.empty());
  EXPECT_EQ(Texts_By_Place(*panel).at({245, 92})->Text, orders);
  // A copy, so the later comparison is with the amounts from before the ship became inactive.
  const auto before = panel->f_net_resources;
  Ship().Set_Inactive(true);
  // Refresh reads the orders line again but leaves the resources alone, so for now the panel shows
  // the new line beside the old amounts. The Set_Object below then brings the amounts to zero.
  panel->Refresh();
  EXPECT_EQ(Texts_By_Place(*panel).at({245, 92})->Text,
            Main_Strings_Text(Sec::SpaceObject_Ship, 18));
  EXPECT_EQ(panel->f_net_resources, before) << "a refresh does not compute them again";
  panel->Set_Object(1, false, 0, 0, ship_id);
  EXPECT_EQ(panel->f_net_resources, (std::array<double, 3>{0, 0, 0}))
      << "a mothballed ship neither produces nor costs upkeep";
  for (std::int32_t column : {318, 401, 482})
    EXPECT_EQ(Texts_By_Place(*panel).at({column, 117})->Text, Real_To_Abbreviated_Plain_Text(0));
}

TEST_F(Vehicle_Top, TheReplayFormHasNoIconsOrdersOrResources) {
  // Set before the ship goes into the replay list, so the live panel shows icon 2 and its absence
  // in the replay comes from the form and not from the ship.
  Ship().Get_Orders()->Set_Repeat(true);
  Movement_Replay_Objects = std::make_unique<TMovement_Replay_SpaceObject_List>();
  // The returned id belongs to the replay list and not to Space_Object_List, which is why
  // Ship_Panel chooses between two ids.
  replay_id = Movement_Replay_Objects->Add_From_Object(Ship());
  auto live = Ship_Panel(1, false);
  EXPECT_TRUE(live->f_status_icons[2].Shown) << "the repeating orders";
  auto replay = Ship_Panel(1, false, 14);
  EXPECT_EQ(replay->f_name, Ship().Get_Name());
  // Icons count from 1.
  for (int n = 1; n <= Status_Icon_Count; ++n) EXPECT_FALSE(replay->f_status_icons[n].Shown) << n;
  const auto texts = Texts_By_Place(*replay);
  EXPECT_EQ(texts.at({195, 28})->Text, "Probe Cruiser");
  EXPECT_EQ(texts.at({161, 70})->Text, Ship().Get_Movement_Text());
  // Class and crew still have their places in the replay, with empty text, while the orders line
  // has no text at all at its place.
  EXPECT_TRUE(texts.at({427, 28})->Text.empty());
  EXPECT_TRUE(texts.at({410, 70})->Text.empty());
  EXPECT_FALSE(texts.count({245, 92}));
  EXPECT_EQ(texts.at({318, 117})->Text, Real_To_Abbreviated_Plain_Text(0));
  // The list is global, so it is dropped here and no later test finds it.
  Movement_Replay_Objects.reset();
}

TEST_F(Vehicle_Top, HelpRegionsAreRebuiltWithTheIconsPlacedLikeTheIcons) {
  Ship().Get_Orders()->Set_Repeat(true);
  auto panel = Ship_Panel(1, false);
  // Regions are read from slot 1, so the copy leaves out slot 0 and counts from 0.
  std::vector<THelp_Area_Region_Rec> regions(panel->f_help_regions.begin() + 1,
                                             panel->f_help_regions.end());
  // A leading region of kind 2 may or may not be there. Dropping it keeps the fixed indexes below
  // right in both cases.
  if (!regions.empty() && regions.front().Kind == 2) regions.erase(regions.begin());
  ASSERT_GE(regions.size(), 12u);
  const THelp_Area_Region_Rec& damage = regions[4];
  EXPECT_EQ(damage.Section, 81);
  EXPECT_EQ(damage.Index, 7);
  // The box runs from x 186 to 234, so its middle is 210, the x at which the damage text stands.
  EXPECT_EQ(std::tie(damage.Left, damage.Top, damage.Width, damage.Height),
            std::make_tuple(186, 46, 48, 42));
  // Index 11 is the twelfth region, hence the assert on 12. It belongs to the icon that the
  // repeating orders switch on.
  const THelp_Area_Region_Rec& icon = regions[11];
  EXPECT_EQ(icon.Section, 111);
  EXPECT_EQ(std::tie(icon.Left, icon.Top, icon.Width, icon.Height),
            std::make_tuple(114, 8, 20, 20));
  const std::int32_t count = panel->f_help_region_count;
  // Two refreshes in a row, as regions that were added without emptying would raise the count each
  // time.
  panel->Refresh();
  panel->Refresh();
  EXPECT_EQ(panel->f_help_region_count, count) << "emptied before they are added again";
}

TEST_F(Vehicle_Top, AUnitGroupShowsItsSizeTextAndItsOwnRegions) {
  TUnit_Group group;
  group.Owner = 1;
  group.Name = "Probe Wing";
  group.System = Ship().System;
  group.Sector = Ship().Sector;
  const std::int32_t id = Space_Object_List->Add_Object(group);
  TDC_Report_UnitGroup_Top panel(nullptr, nullptr);
  panel.Set_Object(1, false, 0, 0, id);
  EXPECT_TRUE(panel.f_wrapped_name);
  const auto texts = Texts_By_Place(panel);
  // The comparison uses the object in the list and not the local group that was handed to
  // Add_Object.
  const TSpace_Object& live = *Space_Object_List->Get_Object_By_ID(id);
  ASSERT_TRUE(texts.count({310, 28}));
  EXPECT_EQ(texts.at({310, 28})->Text, live.Get_Vehicle_Size_Name());
  EXPECT_TRUE(texts.at({210, 70})->Own_Colour) << "the unit group's damage in the font's colour";
  // A unit group has its own columns on this row, and no design name at 195, 28.
  for (const Text_Place& place : {Text_Place{161, 70}, Text_Place{297, 70}, Text_Place{424, 70}})
    EXPECT_TRUE(texts.count(place)) << place.first;
  EXPECT_FALSE(texts.count({195, 28}));
  ASSERT_GE(panel.f_help_region_count, 7);
  EXPECT_EQ(panel.f_help_regions[1].Section, 88);
  EXPECT_EQ(panel.f_help_regions[4].Width, 125);
}

TEST_F(Vehicle_Top, AClickGoesToTheHoldingReportAndAVanishedShipKeepsItsName) {
  // The smallest report that can hold the panel: it has no display and names no background
  // picture.
  struct Holding_Report : TDC_Report_Base {
    Holding_Report() : TDC_Report_Base(nullptr, "TDC_Report_Ship", nullptr, nullptr) {}
    std::string Get_Background_File() override { return {}; }
  } report;
  auto panel = Ship_Panel(1, false);
  panel->Set_Name_And_Position("TDC_Report_Ship.Report Ship Top", 0, 0);
  panel->Set_Visible(true);
  // The report gets a plain pointer while the unique_ptr keeps the panel. The panel is destroyed
  // before the report, so it is taken out again further down.
  report.Add_Child_Control(panel.get());
  // The click lies exactly on Width and Height, one step past the last pixel, and still opens the
  // first nested frame.
  panel->Handle_Mouse_Down(0, 0, TDC_Report_Top_Base::Width, TDC_Report_Top_Base::Height);
  ASSERT_NE(report.Nested_Frame(1), nullptr) << "the right and bottom edges count";
  EXPECT_EQ(report.Nested_Frame(1)->f_container->f_request.Object_Id, ship_id);
  // Frame 1 stays open from the first click, so a click that got through would show up as frame 2.
  panel->f_no_click = true;
  panel->Handle_Mouse_Down(0, 0, 10, 10);
  EXPECT_EQ(report.Nested_Frame(2), nullptr);
  // Cleared again so that the replay mode alone has to stop the next click.
  panel->f_no_click = false;
  panel->f_display_mode = 14;
  panel->Handle_Mouse_Down(0, 0, 10, 10);
  EXPECT_EQ(report.Nested_Frame(2), nullptr) << "no click in the replay";
  panel->f_display_mode = 0;
  report.Remove_Child_Control(panel.get());
  int reloads = 0;
  TDC_Report_Top_Base::Vanished_Object_Reload = [&] { ++reloads; };
  const std::string name = panel->f_name;
  // Deletion takes two steps: the mark alone leaves the object in place until the marked ones are
  // deleted.
  Space_Object_List->Mark_Object_For_Deletion(ship_id);
  Space_Object_List->Delete_Marked_Objects();
  panel->Refresh();
  EXPECT_EQ(reloads, 1);
  EXPECT_EQ(panel->f_name, name);
  EXPECT_FALSE(panel->f_texts.empty()) << "the last values stay";
  // The lambda refers to the local counter, so the static hook is cleared before that counter
  // goes.
  TDC_Report_Top_Base::Vanished_Object_Reload = nullptr;
}

// The game's saved sections and the generator's state.
std::vector<std::uint8_t> Vehicle_Top_Game_Bytes() {
  TMemoryStream stream;
  {
    // The writer ends with the inner block, before the stream's bytes are read below, so it can
    // add nothing after the copy.
    TWriter writer(stream, 16);
    EXPECT_TRUE(Write_Model_Sections(writer, [](int) {}));
  }
  std::vector<std::uint8_t> bytes(stream.Memory(), stream.Memory() + stream.Get_Size());
  const std::uint32_t state = Get_Random_State();
  // Appends the state as four bytes, lowest first: 0x01020304 gives 04 03 02 01. A panel that drew
  // a random number would so change the result even if the saved sections stayed equal.
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(std::uint8_t(state >> shift));
  return bytes;
}

TEST_F(Vehicle_Top, ViewingEveryObjectAsEveryEmpireLeavesTheGameAsItWas) {
  const std::vector<std::uint8_t> before = Vehicle_Top_Game_Bytes();
  for (int empire = 1; empire <= Empire_List->Count(); ++empire) {
    Current_Empire_Number = static_cast<std::int16_t>(empire);
    for (int index = 1; index <= Space_Object_List->Get_Count(); ++index) {
      const TSpace_Object* object = Space_Object_List->Get_Object_By_Index(index);
      // An index can have no object.
      if (!object) continue;
      for (bool full_view : {false, true}) {
        TDC_Report_Ship_Top ship(nullptr, nullptr);
        TDC_Report_UnitGroup_Top group(nullptr, nullptr);
        TDC_Report_Planet_Top planet(nullptr, nullptr);
        // Each panel gets every object, also of a kind it is not made for, such as a ship in the
        // planet panel, and must neither fail nor change anything.
        for (TDC_Report_Object_Top* panel :
             std::initializer_list<TDC_Report_Object_Top*>{&ship, &group, &planet}) {
          panel->Set_Object(static_cast<std::uint16_t>(empire), full_view, 0, 0, object->Id);
          panel->Refresh();
        }
      }
    }
  }
  Current_Empire_Number = 1;
  // Compared inside EXPECT_TRUE so that a failure does not print both byte vectors.
  EXPECT_TRUE(Vehicle_Top_Game_Bytes() == before);
}

}  // namespace
