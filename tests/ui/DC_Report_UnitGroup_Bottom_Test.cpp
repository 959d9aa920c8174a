// The unit group report's bottom panel over a small shipped game with no
// display: every viewer sees the units listed, only one with detail sees
// the pointed unit's description and opens its report on a right click,
// and the tab bar ignores the heads past the third.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Report_Recording_Painter.h"
#include "core/Global.h"
#include "empire/CargoItem.h"
#include "empire/CargoItemList.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_UnitGroup.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "support/Shipped_Game.h"
#include "ui/reports/DC_Report_Shells.h"
#include "ui/toolkit/DC_Dlg_Report_Frame.h"
#include "ui/toolkit/DC_Image_List.h"

namespace {

// The owner window for the report shells; as a fixture member it outlives the shells of each test
// and any nested report they open.
struct Group_Holder : TDisplay_Class {
  Group_Holder() : TDisplay_Class(nullptr, nullptr, Kind_Window) {
    Set_Name_And_Bounds("Owner", 0, 0, 1023, 767, false);
    Set_Visible(true);
  }
};

class UnitGroup_Bottom : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(New_Shipped_Game(53, 2, 0));
    Current_Empire_Number = 1;
    std::int32_t unit_size = 0;
    // Sizes are numbered from 1 and an entry may be null, so each is tested before its type is
    // read. The first size with a type above 7 is taken as the unit's, and 0 means none was found.
    for (std::int32_t n = 1; n <= Vehicle_Size_Count && unit_size == 0; ++n)
      if (Vehicle_Sizes[std::size_t(n)] && Vehicle_Sizes[std::size_t(n)]->Vehicle_Type > 7)
        unit_size = n;
    ASSERT_NE(unit_size, 0);
    const TSpace_Object& place = *Space_Object_List->Get_Object_By_ID(Home_Planet_Id(2));
    TUnit_Group group;
    group.Owner = 2;
    group.Name = "Far Wing";
    group.System = place.System;
    group.Sector = place.Sector;
    // The group joins the object list while still empty; the unit is then loaded into the listed
    // group, fetched again by id, which is the one the report reads.
    group_id = Space_Object_List->Add_Object(group);
    auto design = std::make_unique<TVehicle_Design>();
    design->Empire_Id = 2;
    design->Name = "Far Drone";
    design->General_Type = "Fighter";
    design->Vehicle_Size_Id = std::uint16_t(unit_size);
    design->Vehicle_Size_Level = 1;
    // The list takes over the design, so the local pointer is empty from here on and only the id
    // may be used.
    const std::int32_t design_id = Vehicle_Design_List->Add_Design(std::move(design));
    TCargo_Item_List& cargo = *Space_Object_List->Get_Object_By_ID(group_id)->Get_Cargo();
    item_id = cargo.Add_Unit(2, Vehicle_Sizes[std::size_t(unit_size)]->Vehicle_Type, design_id,
                             true, true);
    // The description is read from the stored item, so the test compares the drawn text with what
    // the game itself says of this unit.
    description = cargo.Get_Item_By_Id(item_id)->Get_Description();
  }
  std::int32_t group_id = 0, item_id = 0;
  std::string description;
  Group_Holder holder;
};

TEST_F(UnitGroup_Bottom, EveryViewerSeesTheUnitsOnlyDetailShowsAndOpensThem) {
  struct Row {
    const char* what;
    std::uint16_t viewer;
    bool show_all, detail;
  };
  // The group belongs to empire 2. The first row is the one where the list and the detail part
  // ways: the unit is still listed, but can neither be described nor opened.
  const Row rows[] = {{"foreign, not scanned", 1, false, false},
                      {"foreign with every detail", 1, true, true},
                      {"the owner", 2, false, true}};
  const std::int32_t left = 10, top = 20 + 139;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Report_Recording::Scope recording;
    TDC_Report_UnitGroup shell(nullptr, &holder, nullptr);
    shell.Set_Name_And_Position("Dlg Report UnitGroup", 10, 20);
    shell.Show_Object(row.viewer, row.show_all, group_id, 0);
    auto& bottom = static_cast<TDC_Report_UnitGroup_Bottom&>(*shell.Bottom_Panel());
    EXPECT_EQ(bottom.Detail(), row.detail);
    EXPECT_EQ(bottom.Units_List().Get_Cell_Value(1, 1), 1) << "the unit is listed";
    EXPECT_TRUE(bottom.Units_List().f_visible);
    recording.lines.clear();
    // Points 5 pixels into the first cell, which lies at 26, 31 in the panel: x = 10 + 26 + 5 = 41
    // and y = 159 + 31 + 5 = 195.
    bottom.Draw_With_Mouse(left + 26 + 5, top + 31 + 5);
    const bool described =
        std::any_of(recording.lines.begin(), recording.lines.end(), [&](const std::string& line) {
          // The text closes a recorded line, so the line's end is compared, whatever font and
          // place come before it. The length is checked first because the subtraction is unsigned
          // and would wrap on a shorter line.
          return line.size() >= description.size() &&
                 line.compare(line.size() - description.size(), description.size(), description) ==
                     0;
        });
    EXPECT_EQ(described, row.detail);
    // The handler's last argument is the mouse button, 0 for left and 1 for right. The left click
    // goes first, while no nested report is open yet, so an unwanted one would be seen.
    bottom.Units_List().f_on_cell_selected("", 1, 1, 1, 0);
    EXPECT_EQ(shell.Nested_Frame(1), nullptr) << "a left click opens nothing";
    bottom.Units_List().f_on_cell_selected("", 1, 1, 1, 1);
    ASSERT_EQ(shell.Nested_Frame(1) != nullptr, row.detail);
    if (!row.detail) continue;
    const TReport_Request& request = shell.Nested_Frame(1)->f_container->f_request;
    EXPECT_EQ(request.Report_Kind, 34);
    // A unit is no space object of its own: the request names the holding group as the object and
    // passes the unit's cargo item id as the word.
    EXPECT_EQ(request.Object_Id, group_id);
    EXPECT_EQ(request.Word_Value, item_id);
    EXPECT_EQ(request.Owning_Empire, 2);
    // This stays 1 in the owner's row too, where Show_Object was given viewer 2; 1 is the
    // Current_Empire_Number set in SetUp.
    EXPECT_EQ(request.Viewing_Empire, 1);
  }
}

TEST_F(UnitGroup_Bottom, OnlyTheThreeTabHeadsSelect) {
  TDC_Report_UnitGroup_Bottom bottom(nullptr, nullptr);
  bottom.Set_Name_And_Position("Bottom", 0, 0);
  bottom.Show_Object(2, false, group_id, 0);
  struct Row {
    std::int32_t x;
    int tab;
  };
  // The rows share one panel and build on each other: 90 selects tab 2, then 250 and 400 hit heads
  // past the third and must leave tab 2 standing. Moved to the front, those two would expect a
  // different tab.
  const Row rows[] = {{90, 2}, {250, 2}, {400, 2}, {170, 3}, {5, 1}};
  for (const Row& row : rows) {
    bottom.Handle_Mouse_Down(0, 0, row.x, 5);
    EXPECT_EQ(bottom.Selected_Tab(), row.tab) << row.x;
    // The lists' visibility is checked on each click, so a tab change that forgot to hide the
    // previous list would fail here.
    EXPECT_EQ(bottom.Orders_List().f_visible, row.tab == 2);
    EXPECT_EQ(bottom.Abilities_List().f_visible, row.tab == 3);
  }
  bottom.Show_Object(2, false, group_id, 0);
  EXPECT_EQ(bottom.Selected_Tab(), 1) << "showing again keeps the tab";
}

}  // namespace
