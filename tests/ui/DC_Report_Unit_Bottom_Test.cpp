// The unit report's bottom panel over a small shipped game with no display:
// who sees a unit's insides (its own owner, every detail, scanning that
// reaches a holder not blocking it), a unit whose cargo item is gone, the
// deck plan taken from the ship set of the unit's design empire, and the
// components grid's cells.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Report_Recording_Painter.h"
#include "core/Global.h"
#include "core/Global_Names.h"
#include "empire/CargoItem.h"
#include "empire/CargoItemList.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "empire/VehicleDesign_Component.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_UnitGroup.h"
#include "gamedata/Datafile_Inventory_Layout.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "media/Display_Object.h"
#include "rules/Datafile_Formula_List.h"
#include "support/Shipped_Game.h"
#include "ui/reports/DC_Report_Unit_Bottom.h"
#include "ui/toolkit/DC_Image_List.h"

namespace {

// Each call adds three formulas to the shared Formula_List, and the record refers to them through
// what Add_Unnamed returns. The type and the amount are all that differ between the abilities used
// here.
TAbility_Record Unit_Bottom_Ability(std::uint16_t type, const std::string& amount) {
  return {type,
          "Same words",
          1,
          Formula_List->Add_Unnamed("1"),
          Formula_List->Add_Unnamed(amount),
          Formula_List->Add_Unnamed("0")};
}

std::int32_t Unit_Component_Cells(const TDC_Image_List& list) {
  // A grid cell of 0 is empty and other values stand for a component, so counting the non-zero
  // cells gives the number of components shown, wherever they are placed.
  std::int32_t cells = 0;
  for (const auto& row : list.f_grid)
    for (std::int32_t cell : row) cells += cell != 0 ? 1 : 0;
  return cells;
}

class Unit_Bottom : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(New_Shipped_Game(53, 2, 0));
    Current_Empire_Number = 1;
    for (std::int32_t n = 1; n <= Vehicle_Size_Count && unit_size == 0; ++n)
      if (Vehicle_Sizes[std::size_t(n)] && Vehicle_Sizes[std::size_t(n)]->Vehicle_Type > 7)
        unit_size = n;
    ASSERT_NE(unit_size, 0);
    planet = Home_Planet_Id(2);
    // This has to be set before the first call of Group, which takes the system and sector of
    // every new group from it.
    place = Space_Object_List->Get_Object_By_ID(planet);
    // Empire 1's scout beside empire 2's home planet.
    Group(1, {Unit_Bottom_Ability(63, "5")});
  }
  // A unit design of the empire on the vehicle size (the shipped unit size
  // unless given), of two plates.
  std::int32_t Unit_Design(std::uint16_t empire, std::int32_t size = 0) const {
    auto design = std::make_unique<TVehicle_Design>();
    design->Empire_Id = empire;
    design->Name = "Probe Drone";
    design->General_Type = "Fighter";
    design->Vehicle_Size_Id = std::uint16_t(size != 0 ? size : unit_size);
    design->Vehicle_Size_Level = 1;
    // The two plates go on slots 1 and 2 of deck 1. Each record is set up against the design it
    // will belong to, so this happens while the pointer is still held; the final move hands the
    // design to the list.
    for (int plate = 1; plate <= 2; ++plate) {
      TVehicle_Comp_Rec record;
      record.Setup(1, 1, design.get(), empire, 0, 0, TComp_Placement{1, plate, 0, 0, 1});
      design->Get_Components().Add_Component_Copy(record);
    }
    return Vehicle_Design_List->Add_Design(std::move(design));
  }
  std::int32_t Group(std::uint16_t empire, std::initializer_list<TAbility_Record> abilities) const {
    TUnit_Group group;
    group.Owner = empire;
    group.Name = "Probe Wing";
    group.System = place->System;
    group.Sector = place->Sector;
    // Abilities are put on the local group before it is added, so the listed object has them from
    // the start.
    for (const TAbility_Record& ability : abilities)
      group.Get_Inherent_Abilities().Add_Ability(ability);
    return Space_Object_List->Add_Object(group);
  }
  std::uint16_t Unit_Aboard(std::int32_t holder, std::uint16_t owner, std::uint16_t design_empire,
                            std::int32_t size = 0) const {
    // The unit is loaded under the type of unit_size even when the design is given another size,
    // so a design on size 1 can still ride as a unit. Owner and design empire are separate, which
    // lets a unit fly a design of another empire.
    const std::int32_t type = Vehicle_Sizes[std::size_t(unit_size)]->Vehicle_Type;
    return std::uint16_t(Space_Object_List->Get_Object_By_ID(holder)->Get_Cargo()->Add_Unit(
        owner, type, Unit_Design(design_empire, size), true, true));
  }
  std::int32_t unit_size = 0, planet = 0;
  const TSpace_Object* place = nullptr;
};

TEST_F(Unit_Bottom, TheUnitsOwnOwnerAndUnblockedScanningSeeItsInsides) {
  const std::int32_t blocking = Group(2, {Unit_Bottom_Ability(138, "1")});
  struct Row {
    const char* what;
    std::int32_t holder;
    std::uint16_t item;
    bool detail, blocked;
    std::uint16_t owner;
  };
  // Building this table already loads the units aboard their holders, so it must stay ahead of the
  // Update_All below. Rows two and three use one holder: the blocking hides the foreign unit, but
  // the viewer's own unit there shows its insides and does not count as blocked. No item has id
  // 9999, which must give owner 0 and an empty panel, not a blocked one.
  const Row rows[] = {
      {"a foreign unit on a planet reached by scanning", planet, Unit_Aboard(planet, 2, 2), true,
       false, 2},
      {"a foreign unit in a holder blocking scans", blocking, Unit_Aboard(blocking, 2, 2), false,
       true, 2},
      {"the viewer's unit in a foreign holder blocking scans", blocking,
       Unit_Aboard(blocking, 1, 1), true, false, 1},
      {"a cargo item no longer there", planet, 9999, false, false, 0},
  };
  System_List->Update_All();
  // Checks that the scout does reach the planet; otherwise the first row would fail for a reason
  // outside the panel.
  ASSERT_TRUE(Space_Object_List->Get_Object_By_ID(planet)->Get_Empire_Value_B(1));
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    TDC_Report_Unit_Bottom bottom(nullptr, nullptr);
    // Moves off the first tab, so that the tab 1 expected below is the work of Show_Object.
    bottom.Select_Tab(3);
    bottom.Show_Object(1, false, row.holder, row.item);
    EXPECT_EQ(bottom.Selected_Tab(), 1);
    EXPECT_EQ(bottom.Detail(), row.detail);
    EXPECT_EQ(bottom.Blocked(), row.blocked);
    EXPECT_EQ(bottom.Unit_Owner(), row.owner);
    EXPECT_EQ(Unit_Component_Cells(bottom.Components_List()), row.detail ? 2 : 0);
    // Both plates fall into one group: its line, a blank and the total make three.
    EXPECT_EQ(bottom.Damage_Summary().size(), row.detail ? 3u : 0u);
    EXPECT_EQ(bottom.Deck_Button(1).f_visible, row.detail);
    EXPECT_EQ(bottom.f_help_region_count, 3 + (row.detail ? 2 : 0));
  }
}

TEST_F(Unit_Bottom, TheDeckPlanComesFromTheShipSetOfTheDesignsEmpire) {
  const TDatafile_Empire_Main& own = Empire_List->Get_Empire(1)->Get_Empire_Data();
  const TDatafile_Empire_Main& design = Empire_List->Get_Empire(2)->Get_Empire_Data();
  // If both empires used the same layout file, the checks below could not tell whose ship set the
  // panel had taken.
  ASSERT_NE(own.Get_Inventory_Layout_File(2), design.Get_Inventory_Layout_File(2));
  const std::int32_t holder = Group(1, {});
  // The first size has a layout in every ship set.
  TDC_Report_Unit_Bottom bottom(nullptr, nullptr);
  // Empire 1 owns the unit and is the viewer, while the design is empire 2's, so only the design
  // can lead to the second ship set.
  bottom.Show_Object(1, false, holder, Unit_Aboard(holder, 1, 2, 1));
  ASSERT_TRUE(bottom.Detail());
  EXPECT_NE(bottom.Layout(), nullptr);
  // Inventory_Layout_File is a global, read after the panel is shown to see which file the panel
  // had loaded.
  EXPECT_EQ(Inventory_Layout_File, design.Get_Inventory_Layout_File(2));
  std::string portrait;
  Vehicle_Sizes[1]->Get_Ship_Portrait_File(design.Get_Ship_Set_Name(), 2, portrait);
  EXPECT_EQ(bottom.Portrait_File(), portrait);
}

TEST_F(Unit_Bottom, AComponentCellShowsItsSlotTypeAndOnlyDamageTakesAPercentage) {
  const std::int32_t holder = Group(1, {});
  const std::uint16_t item = Unit_Aboard(holder, 1, 1);
  // A reference to the stored item and not a copy, so the damage done next is what the panel finds
  // when it looks the item up.
  TCargo_Item& unit =
      *Space_Object_List->Get_Object_By_ID(holder)->Get_Cargo()->Get_Item_By_Id(item);
  unit.Get_Unit_Payload()->Add_Component_Damage(2, 1, true);
  Report_Recording::Scope recording;
  TDC_Report_Unit_Bottom bottom(nullptr, nullptr);
  bottom.Show_Object(1, false, holder, item);
  // The cell handler is called directly for components 1 and 2, both at 100, 200 with a size of 42
  // by 42, so the expected places need no grid layout.
  for (std::int32_t index : {1, 2})
    bottom.Components_List().f_on_draw_cell("", 1, 1, 100, 200, 42, 42, index, false, false);
  const std::string slot = Slot_Type_Short_Name(1);
  // The percentage comes from the shared slot rule and the component's real structure, so the test
  // does not depend on how strong the plate is.
  const std::int32_t percent = Ship_Slot_Damage_Percent(1, unit.Get_Unit_Component(2)->Structure);
  const std::string damage = std::to_string(percent) + "%";
  // The slot name stands 3 pixels above the cell's top, at 197. The percentage ends at the cell's
  // right edge, 100 + 42 = 142, with 6 pixels for each recorded character: "1%" starts at 130. The
  // undamaged first component adds no percentage. The recording is not cleared after Show_Object,
  // so three lines in all also means that showing the panel draws nothing.
  const std::vector<std::string> expected{
      "38 0 font 100 197 " + slot, "38 0 font 100 197 " + slot,
      "38 0 " + Report_Recording::Colour_Name(TDisplay_Object::Damage_Percent_Color(percent)) +
          " " + std::to_string(142 - 6 * int(damage.size())) + " 228 " + damage};
  EXPECT_EQ(recording.lines, expected);
}

}  // namespace
