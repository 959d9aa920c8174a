// The unit top panel over a small shipped game, with no display: the owner
// sees every value where the layout puts it, a foreign unit aboard a
// carrier in the viewer's range shows its details unless the carrier blocks
// scans, no damage reads "0%" in the colour below 5, costs are kept until
// the next Set_Object, the panel refreshes while hidden and records no
// sighting, and a missing item leaves the background alone.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "core/Global.h"
#include "core/Global_Formats.h"
#include "empire/CargoItem.h"
#include "empire/CargoItemList.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_UnitGroup.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "media/Display_Object.h"
#include "rules/Datafile_Formula_List.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "support/Shipped_Game.h"
#include "ui/reports/DC_Report_Unit_Top.h"

namespace {

using Unit_Text_Place = std::pair<std::int32_t, std::int32_t>;

// Keys each text of the panel by its x and y, so a test asks for a place and not for an index. Two
// texts at one place would leave just the later one, so the size of the map counts distinct
// places. The values point into f_texts of the panel: the map must not outlive the panel or a
// change to its texts.
std::map<Unit_Text_Place, const TTop_Panel_Text*> Unit_Texts(const TDC_Report_Top_Base& panel) {
  std::map<Unit_Text_Place, const TTop_Panel_Text*> texts;
  for (const TTop_Panel_Text& text : panel.f_texts) texts[{text.X, text.Y}] = &text;
  return texts;
}

// Formula_List must exist before a call, so abilities are built after SetUp. The amount is the
// text of a formula, not a number, and a call adds three unnamed formulas to the list.
TAbility_Record Unit_Top_Ability(std::uint16_t type, const std::string& amount) {
  return {type,
          "Same words",
          1,
          Formula_List->Add_Unnamed("1"),
          Formula_List->Add_Unnamed(amount),
          Formula_List->Add_Unnamed("0")};
}

// SetUp makes the game and picks a unit size and a place, then a test chains the helpers: Group
// makes a carrier, Unit_Aboard puts a new unit in its cargo, and Panel shows that unit to a
// viewer. The helpers hand on ids and look the object up again on each use.
class Unit_Top : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(New_Shipped_Game(53, 2, 0));
    Current_Empire_Number = 1;
    // Sizes count from 1 and a slot can be empty, so 0 can stand for "none found yet". The loop
    // ends at the first loaded size whose Vehicle_Type is above 7.
    for (std::int32_t n = 1; n <= Vehicle_Size_Count && unit_size == 0; ++n)
      if (Vehicle_Sizes[std::size_t(n)] && Vehicle_Sizes[std::size_t(n)]->Vehicle_Type > 7)
        unit_size = n;
    ASSERT_NE(unit_size, 0);
    place = Space_Object_List->Get_Object_By_ID(Home_Planet_Id(1));
  }
  // A unit design of the empire on the shipped unit size.
  std::int32_t Unit_Design(std::uint16_t empire) const {
    auto design = std::make_unique<TVehicle_Design>();
    design->Empire_Id = empire;
    design->Name = "Probe Drone";
    // The owner's test expects this very word at 248, 70.
    design->General_Type = "Fighter";
    design->Vehicle_Size_Id = unit_size;
    design->Vehicle_Size_Level = 1;
    return Vehicle_Design_List->Add_Design(std::move(design));
  }
  // A unit group of the empire at the home planet, with those abilities.
  std::int32_t Group(std::uint16_t empire, std::initializer_list<TAbility_Record> abilities) const {
    TUnit_Group group;
    group.Owner = empire;
    group.Name = "Probe Wing";
    group.System = place->System;
    group.Sector = place->Sector;
    // The abilities go in before Add_Object, because the local group ends with this call and only
    // the id goes on.
    for (const TAbility_Record& ability : abilities)
      group.Get_Inherent_Abilities().Add_Ability(ability);
    return Space_Object_List->Add_Object(group);
  }
  // A unit of the empire aboard the carrier; its item id.
  std::int32_t Unit_Aboard(std::int32_t carrier, std::uint16_t empire) const {
    const std::int32_t design = Unit_Design(empire);
    // The type comes from the same size that Unit_Design gives the design, so the cargo entry and
    // its design agree.
    const std::int32_t type = Vehicle_Sizes[std::size_t(unit_size)]->Vehicle_Type;
    return Space_Object_List->Get_Object_By_ID(carrier)->Get_Cargo()->Add_Unit(empire, type, design,
                                                                               true, true);
  }
  TCargo_Item& Item(std::int32_t carrier, std::int32_t item) const {
    // Nothing is checked for null, so both ids must still exist. The reference must not be used
    // once the item is deleted.
    return *Space_Object_List->Get_Object_By_ID(carrier)->Get_Cargo()->Get_Item_By_Id(item);
  }
  static std::unique_ptr<TDC_Report_Unit_Top> Panel(std::uint16_t viewer, std::int32_t item,
                                                    std::int32_t carrier) {
    // Both null arguments keep the panel free of a display. Set_Object fills the values at once,
    // so a test can read them without drawing a page.
    auto panel = std::make_unique<TDC_Report_Unit_Top>(nullptr, nullptr);
    panel->Set_Object(viewer, false, 1, item, carrier);
    return panel;
  }
  std::int32_t unit_size = 0;
  const TSpace_Object* place = nullptr;
};

TEST_F(Unit_Top, TheOwnerSeesEveryValueWhereTheLayoutPutsIt) {
  const std::int32_t carrier = Group(1, {});
  const std::int32_t item_id = Unit_Aboard(carrier, 1);
  const TCargo_Item& item = Item(carrier, item_id);
  auto panel = Panel(1, item_id, carrier);
  ASSERT_TRUE(panel->f_found);
  EXPECT_TRUE(panel->f_details);
  EXPECT_EQ(panel->f_visibility, 3);
  EXPECT_TRUE(panel->f_no_click);
  EXPECT_EQ(panel->f_name, item.Get_Description());
  EXPECT_FALSE(panel->f_wrapped_name) << "the single-line name";
  const TVehicle_Size& size = *Vehicle_Sizes[std::size_t(unit_size)];
  const auto texts = Unit_Texts(*panel);
  // Most expected texts come from the item, the size or the panel's own numbers, so the test pins
  // the place and the format. Scrap values are written as whole numbers, net values in the
  // abbreviated form.
  const std::map<Unit_Text_Place, std::string> expected = {
      {{224, 28}, item.Get_Unit_Name()},
      {{399, 28},
       size.Name + " (" + std::to_string(item.Get_Unit_Design()->Total_Tonnage_Space) +
           Main_Strings_Text(Sec::DC_Report_Vehicle_Design, 2)},
      {{161, 70}, "0%"},
      {{248, 70}, "Fighter"},
      {{399, 70}, item.Get_Unit_Stratagem_Name()},
      {{334, 92}, std::to_string(panel->f_scrap[0])},
      {{482, 92}, std::to_string(panel->f_scrap[2])},
      {{334, 117}, Real_To_Abbreviated_Plain_Text(panel->f_net[0])},
      {{408, 117}, Real_To_Abbreviated_Plain_Text(panel->f_net[1])},
  };
  for (const auto& [where, text] : expected) {
    // The place is asserted first because at() throws on a missing key, which would hide which
    // place was absent.
    ASSERT_TRUE(texts.count(where)) << where.first << ", " << where.second;
    EXPECT_EQ(texts.at(where)->Text, text) << where.first << ", " << where.second;
  }
  EXPECT_EQ(texts.at({161, 70})->Colour, TDisplay_Object::Damage_Percent_Color(0))
      << "no damage in the colour below 5";
  EXPECT_EQ(texts.at({408, 92})->Colour, TDisplay_Object::Setting_Color(28));
  // Guards the read of region 6 below.
  ASSERT_GE(panel->f_help_region_count, 8);
  EXPECT_EQ(panel->f_help_regions[6].Index, 18);
  EXPECT_EQ(panel->f_help_regions[6].Section, 87);
  // The request is asked for directly, as f_no_click is set on this panel. It names the carrier as
  // the object and carries the unit's item id in Value_3.
  const TReport_Request request = panel->Click_Request();
  EXPECT_EQ(request.Report_Kind, 34);
  EXPECT_EQ(request.Object_Id, carrier);
  EXPECT_EQ(request.Value_3, item_id);
}

TEST_F(Unit_Top, AForeignUnitShowsItsDetailsInRangeUnlessItsCarrierBlocksScans) {
  // The viewer's own group stands in the same sector as the carriers below, since Group puts each
  // object at the home planet.
  const std::int32_t scout = Group(1, {Unit_Top_Ability(63, "5")});
  ASSERT_NE(scout, 0);
  struct Case {
    bool blocks;
    bool details;
  };
  for (const Case& c : {Case{true, false}, Case{false, true}}) {
    SCOPED_TRACE(c.blocks);
    const std::int32_t carrier = c.blocks ? Group(2, {Unit_Top_Ability(138, "1")}) : Group(2, {});
    const std::int32_t item_id = Unit_Aboard(carrier, 2);
    System_List->Update_All();
    // Proves that the viewer has this carrier in range. Without it the blocking case could pass
    // merely because the carrier was too far away.
    ASSERT_TRUE(Space_Object_List->Get_Object_By_ID(carrier)->Get_Empire_Value_B(1));
    const TVehicle_Design& design = *Item(carrier, item_id).Get_Unit_Design();
    // Taken before the panel is built; design is a reference, so the comparison at the end reads
    // the live value.
    const std::int32_t seen = design.Seen_Turns[1];
    auto panel = Panel(1, item_id, carrier);
    EXPECT_EQ(panel->f_details, c.details);
    const auto texts = Unit_Texts(*panel);
    // Details raise the number of distinct places from 2 to 10. The place 399, 70, which holds the
    // stratagem name for the owner, stays empty in both cases.
    EXPECT_EQ(texts.size(), c.details ? 2u + 2u + 6u : 2u)
        << "name, unit name and size text only; no strategy for a stranger";
    EXPECT_FALSE(texts.count({399, 70}));
    EXPECT_EQ(design.Seen_Turns[1], seen) << "the panel records no sighting";
  }
}

TEST_F(Unit_Top, TheEmblemShowsTheOwnersAllianceOnlyWhenItIsForeign) {
  const std::int32_t carrier = Group(2, {});
  const std::int32_t item_id = Unit_Aboard(carrier, 2);
  // Both are references into the empires, so an assignment in the loop changes the game itself,
  // and the last line sets them back to 0.
  auto& owner_alliance = Empire_List->Get_Empire(2)->Get_Politics().Alliance_Id;
  auto& viewer_alliance = Empire_List->Get_Empire(1)->Get_Politics().Alliance_Id;
  struct Case {
    std::uint16_t viewer, owners, viewers, shown;
  };
  // The unit belongs to empire 2 throughout. Viewer 1 sees alliance 3 while outside it, but 0 once
  // it is in alliance 3 too; with no alliance there is nothing to show, and viewer 2 is the owner
  // and gets 0.
  for (const Case& c : {Case{1, 3, 0, 3}, Case{1, 3, 3, 0}, Case{1, 0, 0, 0}, Case{2, 3, 0, 0}}) {
    owner_alliance = c.owners;
    viewer_alliance = c.viewers;
    auto panel = Panel(c.viewer, item_id, carrier);
    EXPECT_EQ(panel->f_owner, 2);
    EXPECT_EQ(panel->f_owner_alliance, c.shown) << c.viewer << " " << c.owners << " " << c.viewers;
  }
  owner_alliance = viewer_alliance = 0;
}

TEST_F(Unit_Top, CostsAreKeptUntilSetObjectAndThePanelRefreshesWhileHidden) {
  const std::int32_t carrier = Group(1, {});
  const std::int32_t item_id = Unit_Aboard(carrier, 1);
  auto panel = Panel(1, item_id, carrier);
  panel->Set_Visible(false);
  const auto scrap = panel->f_scrap;
  const std::int32_t updates = panel->f_update_count;
  // Steps add up: 400 alone is too little for a refresh, and 200 more, 600 in all, brings exactly
  // one.
  panel->Timer_Step(400);
  EXPECT_EQ(panel->f_update_count, updates);
  panel->Timer_Step(200);
  EXPECT_EQ(panel->f_update_count, updates + 1) << "hidden, yet refreshed";
  EXPECT_EQ(panel->f_scrap, scrap);
  // The carrier gone: the last values stay and the list is asked to reload.
  int reloads = 0;
  // The hook is static and the lambda holds a reference to the local counter, so it must be
  // cleared before the test ends.
  TDC_Report_Top_Base::Vanished_Object_Reload = [&] { ++reloads; };
  // Just the unit's item is deleted; the carrier group stays in the object list.
  Space_Object_List->Get_Object_By_ID(carrier)->Get_Cargo()->Delete_Item_By_Id(item_id);
  panel->Timer_Step(600);
  EXPECT_EQ(reloads, 1);
  EXPECT_FALSE(panel->f_texts.empty());
  TDC_Report_Top_Base::Vanished_Object_Reload = nullptr;
  // A new panel with the same ids has no earlier values to keep, so it stays empty where the old
  // one kept its texts.
  auto missing = Panel(1, item_id, carrier);
  EXPECT_FALSE(missing->f_found);
  EXPECT_TRUE(missing->f_texts.empty());
  EXPECT_TRUE(missing->f_name.empty());
}

}  // namespace
