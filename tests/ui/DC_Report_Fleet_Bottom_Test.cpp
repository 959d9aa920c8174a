// The fleet report's bottom panel: its members with their groups and
// leaders, the transit order (members without a number after the
// highest), the task forces and their view buttons, and the formation
// markers of a formation with more places than groups.
#include <gtest/gtest.h>

#include "Report_Recording_Painter.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Fleet.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_Formations.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "support/Shipped_Game.h"
#include "ui/reports/DC_Report_Fleet_Bottom.h"
#include "ui/reports/DC_Report_Shells.h"
#include "ui/toolkit/DC_Dlg_Report_Frame.h"
#include "ui/toolkit/DC_Header_Bar.h"
#include "ui/toolkit/DC_Image_List.h"
#include "ui/toolkit/DC_List.h"

namespace {

using TFleet_Bottom = TDC_Report_Fleet_Bottom;

class Fleet_Bottom : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(New_Shipped_Game(53, 2, 0));
    Current_Empire_Number = 1;
    // The ships are all added before the reference below is taken, so none is added while it is
    // held.
    for (int n = 0; n < 3; ++n) ships.push_back(Add_Design_And_Ship(1, "Fleet Cruiser").second);
    const TSpace_Object& first = Object(ships[0]);
    // The fleet starts at the first ship's system and sector and has no members yet. Each test
    // puts the ships in through Join, so it chooses its own grouping.
    TFleet fleet(Owner());
    fleet.Init_New_Fleet("", first.System, first.Sector, 0, Fleets().Fleets_Made);
    fleet_id = Fleets().Add_Fleet(fleet, true);
  }
  static TEmpire& Owner() { return *Empire_List->Get_Empire(1); }
  static TEmpire_Fleet_List& Fleets() { return Owner().Get_Fleets(); }
  // Looks the fleet up by id at each call, so tests need not keep a pointer to it while they
  // change the fleet list.
  TFleet& Fleet() const { return *Fleets().Get_Fleet(fleet_id); }
  static TSpace_Object& Object(std::int32_t id) { return *Space_Object_List->Get_Object_By_ID(id); }
  // Each ship into its group of the fleet.
  void Join(std::size_t ship, std::uint16_t group) {
    while (Fleet().Count_Groups() < group) Fleet().Add_Group();
    // The loop above has added groups until this number exists. Join(2, 3) on a fleet of two
    // groups therefore adds the third before the ship is put into it.
    Object(ships[ship]).Set_Fleet(std::uint16_t(fleet_id), group, true, false, false);
  }
  // The transit numbers as they stand after the joins numbered them.
  void Number(std::initializer_list<std::int32_t> numbers) {
    // Numbers go to the ships in the order they were made. The list may be shorter than the number
    // of ships but not longer, since each number indexes the vector.
    std::size_t ship = 0;
    for (std::int32_t number : numbers) Object(ships[ship++]).Set_Warp_Transit_Type(number);
  }
  std::vector<std::int32_t> ships;
  std::int32_t fleet_id = 0;
};

TEST_F(Fleet_Bottom, MembersTransitOrderAndTaskForcesOfAThreeGroupFleet) {
  Join(0, 1);
  Join(1, 2);
  Join(2, 3);
  // Must follow the joins, which would otherwise overwrite these numbers. The 0 leaves the second
  // ship without a place in the transit order.
  Number({2, 0, 1});
  // Names the leader of group 2 outright, so the later check on the second member does not hang on
  // how a leader is chosen by default.
  Fleet().Set_Group_Leader(2, ships[1]);
  TFleet_Bottom bottom(nullptr, nullptr);
  bottom.Show_Fleet(2, 1, false, 0, 0, fleet_id);
  ASSERT_EQ(bottom.Members().size(), 3u);
  for (std::size_t n = 0; n < 3; ++n) {
    SCOPED_TRACE(n);
    const TFleet_Bottom::TMember& member = bottom.Members()[n];
    EXPECT_EQ(member.Object_Id, ships[n]);
    EXPECT_EQ(member.Group, n + 1);
    EXPECT_EQ(member.Owner, 1);
    // Compares the flag with the fleet's own record of the group's leader, in both directions: a
    // member that does not lead must not be marked.
    EXPECT_EQ(member.Leader, Fleet().Get_Group_Leader_Id(int(n + 1)) == ships[n]);
    // Portrait numbers start at 1, and 0 stands for none. The test thus holds whether or not a
    // portrait could be loaded.
    EXPECT_EQ(member.Portrait, bottom.Portrait_Count() ? 1 : 0) << "one design, one portrait";
  }
  EXPECT_TRUE(bottom.Members()[1].Leader);
  EXPECT_LE(bottom.Portrait_Count(), 1u);
  // Ships with a number come first in its order: the third with 1, the first with 2. The second
  // has none, so it follows the highest and is shown as 3.
  const std::vector<TFleet_Bottom::TTransit_Item> transit{
      {ships[2], 1}, {ships[0], 2}, {ships[1], 3}};
  EXPECT_EQ(bottom.Transit_Items(), transit);
  // The 3 shown for this ship exists in the panel's list only. The ship itself must still hold 0.
  EXPECT_EQ(Object(ships[1]).Get_Warp_Transit_Type(), 0) << "the report changes nothing";
  EXPECT_EQ(bottom.Task_Forces(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(bottom.Visible_View_Buttons(), 0) << "only on the task forces tab";
  bottom.Select_Tab(2);
  // Four buttons for each of the three task forces.
  EXPECT_EQ(bottom.Visible_View_Buttons(), 12);
  // Another empire's fleet of that number, or a fleet that is not there.
  bottom.Show_Fleet(2, 2, false, 0, 0, fleet_id + 50);
  // The same panel is shown again for a fleet it cannot find, so the members and buttons of the
  // earlier fleet have to go.
  EXPECT_TRUE(bottom.Members().empty());
  EXPECT_EQ(bottom.Visible_View_Buttons(), 0);
}

TEST_F(Fleet_Bottom, OneTaskForceShowsTheFourButtonsOfTheFirstItem) {
  Join(0, 1);
  Join(1, 1);
  // With no number set on either ship the highest is 0, so they are shown as 1 and 2.
  Number({0, 0});
  TFleet_Bottom bottom(nullptr, nullptr);
  bottom.Show_Fleet(1, 1, false, 0, 0, fleet_id);
  bottom.Select_Tab(2);
  EXPECT_EQ(bottom.Task_Forces(), std::vector<int>{1});
  EXPECT_EQ(bottom.Visible_View_Buttons(), 4);
  // Buttons are numbered through from 1, four to an item. With one task force 1 to 4 are visible,
  // and 5 to 12 must be hidden.
  for (int n = 1; n <= 12; ++n) EXPECT_EQ(bottom.View_Button(n).f_visible, n <= 4) << n;
  EXPECT_TRUE(bottom.Task_Forces_List().f_visible);
  // Choosing the task forces tab must hide the ship grid as well as show the task force list.
  EXPECT_FALSE(bottom.Ship_List().f_visible);
  EXPECT_EQ(bottom.Transit_Items().front().Number, 1);
  EXPECT_EQ(bottom.Transit_Items().back().Number, 2) << "numbered after the highest in order";
}

TEST(Fleet_Bottom_Markers, TheLeaderAndOneMarkerPerFurtherGroupUpToThePlaces) {
  TFormation five;
  five.Origin_X = 3;
  five.Origin_Y = 1;
  five.Position_Count = 5;
  // Positions are used from index 1, so five places need six elements and element 0 stays unused.
  five.Positions.resize(6);
  // Place n lies in column n of row 2, which gives each marker an x of its own and shows which
  // place a group was given.
  for (int n = 1; n <= 5; ++n) five.Positions[std::size_t(n)] = {std::uint8_t(n), 2, 0, 0};
  using M = TFleet_Formation_Marker;
  // Cells are 36 by 19. The leader stands at the origin, column 3 of row 1: x is 12 + 72 + 4 = 88
  // and y is 58. Group 2 takes the first place, column 1 of row 2, at (16, 77), and group 3 the
  // second, at (52, 77).
  EXPECT_EQ(Fleet_Formation_Markers(&five, 3), (std::vector<M>{{1, 12 + 2 * 36 + 4, 55 + 3},
                                                               {2, 12 + 4, 55 + 19 + 3},
                                                               {3, 12 + 36 + 4, 55 + 19 + 3}}));
  EXPECT_EQ(Fleet_Formation_Markers(&five, 1).size(), 1u) << "one group: the leader alone";
  // Nine groups would want eight markers besides the leader, but five places allow the leader and
  // five more.
  EXPECT_EQ(Fleet_Formation_Markers(&five, 9).size(), 6u) << "no more than the places";
  EXPECT_TRUE(Fleet_Formation_Markers(nullptr, 3).empty());
}

TEST_F(Fleet_Bottom, EachMemberHasACellWithItsNameAndItsPlace) {
  Join(0, 1);
  Join(1, 1);
  Join(2, 2);
  Number({1, 2, 0});
  // Gives each ship a different place, so the text in brackets tells one cell from another.
  for (std::size_t n = 0; n < 3; ++n) Object(ships[n]).Set_Fleet_Flag(std::uint8_t(n + 1));
  Report_Recording::Scope recording;
  TFleet_Bottom bottom(nullptr, nullptr);
  bottom.Set_Name_And_Position("Bottom", 0, 0);
  bottom.Show_Fleet(1, 1, false, 0, 0, fleet_id);
  ASSERT_EQ(bottom.Members().size(), 3u);
  TDC_Image_List& grid = bottom.Ship_List();
  // The item count is in rows of the grid, not in ships, so three members make one.
  ASSERT_EQ(grid.Get_Item_Count(), 1) << "one row of four cells";
  // A cell's value is the member's record number, counted from 1. The third column of the first
  // row holds record 3.
  EXPECT_EQ(grid.Get_Cell_Value(3, 1), 3);
  EXPECT_EQ(bottom.Transit_List().Get_Item_Count(), 3);
  for (std::int32_t record = 1; record <= 3; ++record) {
    SCOPED_TRACE(record);
    recording.lines.clear();
    // Draws one cell at (100, 200), 112 wide and 64 high. Its right edge is 212 and texts end 2
    // before it, at 210, with 6 pixels a character. A name of ten characters would start at 150.
    grid.f_on_draw_cell(grid.f_name, record, 1, 100, 200, 112, 64, record, false, false);
    const std::string name = Object(ships[std::size_t(record - 1)]).Get_Name();
    ASSERT_GE(recording.lines.size(), 2u);
    EXPECT_EQ(recording.lines[0],
              "34 0 font " + std::to_string(210 - 6 * int(name.size())) + " 198 " + name)
        << "the name ends at the cell's right";
    const TSpace_Object& ship = Object(ships[std::size_t(record - 1)]);
    // The expected text follows the fleet's own choice of leader, so the check holds whichever of
    // the two ships in group 1 leads it.
    const std::string place = Fleet().Get_Group_Leader_Id(ship.Get_Fleet_Value()) == ship.Id
                                  ? "(" + Main_Strings_Text(Sec::DC_Report_Fleet_Bottom, 10) + ")"
                                  : "(" + ship.Get_Fleet_Flag_Text() + ")";
    EXPECT_EQ(recording.lines[1],
              "34 0 font " + std::to_string(210 - 6 * int(place.size())) + " 252 " + place)
        << "the leader's mark or the place in the formation below";
  }
}

TEST_F(Fleet_Bottom, TheViewButtonsOpenTheGroupsFormationsAndStratagems) {
  Join(0, 1);
  Join(1, 2);
  // Formation 3 goes into the first of the group's two formation slots, and 0 in the next line
  // empties the second. The stratagem calls below take their arguments in the same order: group,
  // id, slot.
  Fleet().Set_Group_Formation(1, 3, 1);
  Fleet().Set_Group_Formation(1, 0, 2);
  Fleet().Set_Group_Strategy(1, 0, 1);
  Fleet().Set_Group_Strategy(1, 0, 2);
  Fleet().Set_Group_Strategy(2, 4, 2);
  TDisplay_Class holder(nullptr, nullptr, TDisplay_Class::Kind_Window);
  // The panel is reached through a whole report here, because the reports its buttons open are
  // looked for among the shell's nested frames.
  TDC_Report_Fleet shell(nullptr, &holder, nullptr);
  shell.Set_Name_And_Position("Dlg Report Fleet", 0, 0);
  shell.Show_Fleet(1, 1, false, 0, 0, fleet_id);
  auto& bottom = static_cast<TFleet_Bottom&>(*shell.Bottom_Panel());
  bottom.Select_Tab(2);
  EXPECT_EQ(bottom.Visible_View_Buttons(), 8);
  struct Row {
    int button;
    std::uint8_t kind;
    std::int32_t id;
  };
  // Buttons 2-4 of group 1 name nothing; button 8 is group 2's second
  // stratagem.
  const Row rows[] = {{2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {1, 31, 3}, {8, 32, 4}};
  int opened = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.button);
    TDC_Header_Bar& bar = bottom.View_Button(row.button);
    bar.f_on_column_click(bar.f_name, 1, 0, 0);
    if (row.kind == 0) {
      EXPECT_EQ(shell.Nested_Frame(opened + 1), nullptr);
      continue;
    }
    // Moves on to the frame this click should have filled: the first for button 1, the second for
    // button 8. The first stays open meanwhile.
    ASSERT_NE(shell.Nested_Frame(++opened), nullptr);
    const TReport_Request& request = shell.Nested_Frame(opened)->f_container->f_request;
    EXPECT_EQ(request.Report_Kind, row.kind);
    EXPECT_EQ(request.Object_Id, row.id);
    EXPECT_EQ(request.Owning_Empire, 1);
    EXPECT_EQ(request.Value_1, Fleet().System);
  }
}

}  // namespace
