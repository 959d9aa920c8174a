// The ship report's bottom panel: the damage summary (groups of one name
// summed, sorted, the total last), the slots' damage rule, who sees the
// ship's insides, orders and abilities (a foreign ship reached by scanning
// or blocking it), and the deck plan drawn over the inventory layout with
// its hovered component and nested report.
#include <gtest/gtest.h>

#include <algorithm>

#include "Report_Recording_Painter.h"
#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "empire/CargoItemList.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Fleet.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "empire/VehicleDesign_Component.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "galaxy/SpaceObject_Ship.h"
#include "galaxy/SpaceObject_UnitGroup.h"
#include "gamedata/Datafile_Inventory_Layout.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "rules/Datafile_Formula_List.h"
#include "support/Shipped_Game.h"
#include "ui/reports/DC_Report_Shells.h"
#include "ui/reports/DC_Report_Ship_Bottom.h"
#include "ui/toolkit/DC_Bullet_List.h"
#include "ui/toolkit/DC_Button.h"
#include "ui/toolkit/DC_Dlg_Report_Frame.h"
#include "ui/toolkit/DC_Image_List.h"

namespace {

// Percentages are whole numbers cut down, not rounded: 999 of 1000 gives 99. Two cases leave that
// path. Damage that would cut to 0 is raised to 1, as with 4 of 1000 (0.4), and damage on a
// component without structure counts as 100, so 5 of 0 never divides by zero. No damage gives 0
// whatever the structure, so 0 of 0 is 0.
TEST(Ship_Bottom, ASlotShowsAtLeastOnePercentForAnyDamage) {
  struct Row {
    std::int32_t damage, structure, percent;
  };
  const Row rows[] = {{0, 100, 0}, {4, 1000, 1},  {1000, 1000, 100}, {5, 0, 100},
                      {0, 0, 0},   {50, 100, 50}, {999, 1000, 99}};
  for (const Row& row : rows)
    EXPECT_EQ(Ship_Slot_Damage_Percent(row.damage, row.structure), row.percent)
        << row.damage << " of " << row.structure;
}

class Ship_Bottom_Game : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(New_Shipped_Game(41, 2, 0));
    Current_Empire_Number = 1;
    ship_id = Add_Design_And_Ship(1, "Bottom Cruiser").second;
  }
  // Looks the ship up by id on every call, so the tests keep no reference of their own across
  // steps that may change the object list. The result is dereferenced unchecked, so ship_id must
  // already be set by SetUp.
  TSpace_Object& Ship() const { return *Space_Object_List->Get_Object_By_ID(ship_id); }
  std::int32_t ship_id = 0;
};

TEST_F(Ship_Bottom_Game, GroupsOfOneNameAreSummedSortedAndTotalled) {
  // Two plates of one group, and a component of another group.
  TVehicle_Comp_Rec plate_a = *Ship().Get_Component(1), plate_b = *Ship().Get_Component(2);
  const std::string plate_group = plate_a.Get_Definition()->Type_Name;
  std::int32_t other_id = 0;
  // Finds the first component whose group name differs from the plates'. The comparison ignores
  // case, as the summary's order does, and ids that yield no component are passed over. An
  // other_id still 0 after the loop means nothing was found, which the assertion after it catches.
  for (std::int32_t id = 2; id < 400 && other_id == 0; ++id)
    if (const TShip_Component* type = Get_Component(id))
      if (Compare_Text_No_Case(type->Type_Name, plate_group) != 0) other_id = id;
  ASSERT_NE(other_id, 0);
  TVehicle_Comp_Rec other;
  other.Component_Id = other_id;
  // The plates' damage is pooled before dividing: 4 + 996 of 1000 + 1000 is 50%. Averaging the
  // plates' own truncated values, 0 and 99, would give 49, so these numbers tell the two methods
  // apart.
  plate_a.Structure = 1000;
  plate_a.Damage = 4;
  plate_b.Structure = 1000;
  plate_b.Damage = 996;
  // A group with neither structure nor damage must still get its line, reading 0%, and must not
  // change the total.
  other.Structure = 0;
  other.Damage = 0;
  TVehicle_Comp_Rec empty;
  // The two plates stand apart in the list, so grouping cannot rely on neighbours sharing a name.
  // The empty record and the null pointer between and after them must add no line and no amount.
  // The summary is handed pointers to locals, which have to live through the call.
  const auto lines = Ship_Damage_Summary({&plate_a, &empty, &other, &plate_b, nullptr}, "Total");
  std::vector<TShip_Damage_Line> expected{{plate_group, "50%"},
                                          {Get_Component(other_id)->Type_Name, "0%"}};
  // Which group the search above finds depends on the game data, so the expected order is worked
  // out with the same case-blind comparison instead of being written down.
  std::sort(expected.begin(), expected.end(),
            [](const auto& a, const auto& b) { return Compare_Text_No_Case(a.Name, b.Name) < 0; });
  // A blank line parts the groups from the total. One group therefore makes three lines (group,
  // blank, total), which is the count the panel tests expect.
  expected.push_back({});
  expected.push_back({"Total", "50%"});
  EXPECT_EQ(lines, expected);
  // A lone slight hit truncates to 0 in the summary.
  plate_b.Damage = 0;
  // The summary lacks the slots' minimum of one percent: 4 of 1000 reads 0% here, while
  // Ship_Slot_Damage_Percent gives 1 for the same numbers.
  EXPECT_EQ(Ship_Damage_Summary({&plate_a}, "Total").front().Percent, "0%");
  // With no components the total line is still there, and its zero structure gives 0%.
  EXPECT_EQ(Ship_Damage_Summary({}, "Total").back(), (TShip_Damage_Line{"Total", "0%"}));
}

TEST_F(Ship_Bottom_Game, TheInsidesGoToTheOwnerAndToEveryDetailShown) {
  struct Row {
    const char* what;
    std::uint16_t viewer;
    bool show_all, detail, owner_view;
  };
  // The ship belongs to empire 1. Viewer 2 gets nothing by itself, but with show_all it is treated
  // as the owner in full, Owner_View included. That differs from detail gained by scanning, which
  // leaves Owner_View false.
  const Row rows[] = {{"owner", 1, false, true, true},
                      {"foreign, out of scanning", 2, false, false, false},
                      {"foreign with every detail", 2, true, true, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    TDC_Report_Ship_Bottom bottom(nullptr, nullptr);
    // Another tab is picked first, so that finding tab 1 afterwards can only come from
    // Show_Object.
    bottom.Select_Tab(4);
    bottom.Show_Object(row.viewer, row.show_all, ship_id, 0);
    EXPECT_EQ(bottom.Selected_Tab(), 1) << "every ship starts on the damage tab";
    EXPECT_EQ(bottom.Detail(), row.detail);
    EXPECT_FALSE(bottom.Blocked());
    EXPECT_EQ(bottom.Owner_View(), row.owner_view);
    // Cells hold the components' positions in the ship, counted from 1, not their component ids.
    // Without detail the grid is empty.
    const std::vector<std::int32_t> cells =
        row.detail ? std::vector<std::int32_t>{1, 2} : std::vector<std::int32_t>{};
    EXPECT_EQ(bottom.Component_Cells(), cells);
    // The ship's two components share one group, hence three lines: the group, the blank and the
    // total. Without detail there is no total either.
    EXPECT_EQ(bottom.Damage_Summary().size(), row.detail ? 3u : 0u);
    // Six help regions stay whatever the viewer may see; two more exist only with detail.
    EXPECT_EQ(bottom.f_help_region_count, 6 + (row.detail ? 2 : 0));
    EXPECT_EQ(bottom.Selected_Deck(), 2);
  }
}

// A recorded line's text, without font, height, colour and place.
std::string Recorded_Text(const std::string& line) {
  // Each pass moves behind the next space, so five passes skip five fields: "38 0 font 100 197 Two
  // words" gives "Two words", its inner space kept. The line must have those five fields; with
  // fewer spaces the search wraps to the start of the line.
  std::size_t at = 0;
  for (int field = 0; field < 5; ++field) at = line.find(' ', at) + 1;
  return line.substr(at);
}

// The range, amount and chance style values are not stored as numbers: each call adds three
// formulas to the shared Formula_List and the record keeps what Add_Unnamed returns for them.
TAbility_Record Ship_Bottom_Ability(std::uint16_t type, const std::string& amount) {
  return {type,
          "Same words",
          1,
          Formula_List->Add_Unnamed("1"),
          Formula_List->Add_Unnamed(amount),
          Formula_List->Add_Unnamed("0")};
}

// Empire 2's ships at its home planet, in one fleet, each carrying a
// population, watched by a scout of empire 1 whose scanning reaches them.
class Foreign_Ship_Bottom : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(New_Shipped_Game(41, 2, 0));
    Current_Empire_Number = 1;
    const TSpace_Object& home = *Space_Object_List->Get_Object_By_ID(Home_Planet_Id(2));
    TUnit_Group scout;
    scout.Owner = 1;
    scout.Name = "Watch Wing";
    scout.System = home.System;
    scout.Sector = home.Sector;
    scout.Get_Inherent_Abilities().Add_Ability(Ship_Bottom_Ability(63, "5"));
    Space_Object_List->Add_Object(scout);
    TEmpire& owner = *Empire_List->Get_Empire(2);
    TFleet fleet(owner);
    // The fleet is set up completely before it is added, and the id that Add_Fleet returns is what
    // Foreign_Ship later uses to put its ships into it.
    fleet.Init_New_Fleet("Far Watch", home.System, home.Sector, 0, owner.Get_Fleets().Fleets_Made);
    fleet_id = owner.Get_Fleets().Add_Fleet(fleet, true);
  }
  // Every call makes a new design and ship for empire 2 and puts the ship into the same fleet, so
  // ships add up over the rows of a test. A blocking ship shows its effect only after
  // System_List->Update_All, which the caller has to run.
  std::int32_t Foreign_Ship(bool blocks) const {
    const std::int32_t id = Add_Design_And_Ship(2, "Far Cruiser").second;
    TSpace_Object& ship = *Space_Object_List->Get_Object_By_ID(id);
    if (blocks) ship.Get_Inherent_Abilities().Add_Ability(Ship_Bottom_Ability(138, "1"));
    ship.Set_Fleet(std::uint16_t(fleet_id), 1, true, false, false);
    ship.Set_Fleet_Flag(2);
    // The population makes sure the cargo has an item; with an empty hold, a panel hiding cargo
    // and one showing it would look alike.
    ship.Get_Cargo()->Add_Population(2, 1, 5, 0, 0, false);
    return id;
  }
  std::int32_t fleet_id = 0;
};

TEST_F(Foreign_Ship_Bottom, ScanningShowsTheInsidesButNotTheOwnersOwnAndBlockingShowsNothing) {
  struct Row {
    const char* what;
    bool blocks, detail, blocked;
  };
  const Row rows[] = {{"reached by scanning", false, true, false},
                      {"blocking scanning", true, false, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const std::int32_t id = Foreign_Ship(row.blocks);
    // The scanning and blocking values are refreshed here, after the ship has joined the map and
    // before anything reads them. The two assertions below check that both hold as the row
    // assumes, so a failure there points at the setup and not at the panel.
    System_List->Update_All();
    const TSpace_Object& ship = *Space_Object_List->Get_Object_By_ID(id);
    ASSERT_TRUE(ship.Get_Empire_Value_B(1)) << "the scout's scanning reaches the ship";
    ASSERT_EQ(ship.Get_Empire_Value_C(), row.blocks);
    Report_Recording::Scope recording;
    TDC_Report_Ship_Bottom bottom(nullptr, nullptr);
    bottom.Show_Object(1, false, id, 0);
    EXPECT_EQ(bottom.Detail(), row.detail);
    EXPECT_EQ(bottom.Blocked(), row.blocked);
    // Scanning gives detail without the owner's view: the components and cargo fill, while the
    // orders and abilities stay empty below.
    EXPECT_FALSE(bottom.Owner_View());
    using Cells = std::vector<std::int32_t>;
    EXPECT_EQ(bottom.Component_Cells(), row.detail ? Cells({1, 2}) : Cells());
    Cells cargo;
    // The expected cargo is counted from the ship, as positions from 1, so the check holds however
    // many items the new ship carries.
    for (std::int32_t n = 1; n <= ship.Get_Cargo()->Count(); ++n) cargo.push_back(n);
    ASSERT_GE(cargo.size(), 1u) << "the population at least";
    EXPECT_EQ(bottom.Cargo_Cells(), row.detail ? cargo : Cells());
    EXPECT_EQ(bottom.Damage_Summary().size(), row.detail ? 3u : 0u);
    EXPECT_TRUE(bottom.Order_Lines().empty());
    EXPECT_EQ(bottom.Abilities_List().Get_Item_Count(), 0);
    EXPECT_EQ(bottom.Deck_Button(1).f_visible, row.detail);
    // The orders tab: the fleet's texts alone, without the fleet's and the
    // ship's experience or the stratagem.
    bottom.Select_Tab(2);
    // Showing the panel may already have recorded lines; clearing leaves just those of the orders
    // tab drawn next.
    recording.lines.clear();
    bottom.Draw_With_Mouse(0, 0);
    std::vector<std::string> texts;
    // A match at position 0 is a prefix test, and the space after 38 keeps a longer font number
    // from matching.
    for (const std::string& line : recording.lines)
      if (line.rfind("38 ", 0) == 0) texts.push_back(Recorded_Text(line));
    const TFleet& fleet = *Empire_List->Get_Empire(2)->Get_Fleets().Get_Fleet(fleet_id);
    // The order counts, since the texts are compared in the order they are drawn. A blocked viewer
    // gets none of them, not even the fleet's name.
    const std::vector<std::string> fleet_texts{
        fleet.Name, fleet.Get_Group_Name(1), System_List->Get_System(fleet.System)->Name,
        fleet.Get_Location_Text(), ship.Get_Fleet_Flag_Text()};
    EXPECT_EQ(texts, row.detail ? fleet_texts : std::vector<std::string>{});
  }
}

constexpr std::int32_t Deck_Shell_Left = 10, Deck_Shell_Top = 20;
// The bottom panel starts 139 pixels below the top of its shell, here at 20 + 139 = 159.
constexpr std::int32_t Deck_Bottom_Top = Deck_Shell_Top + 139;

// Serves as the owner window given to each shell. The fixture holds it as a member, so it outlives
// every shell made in a test body.
struct Deck_Holder : TDisplay_Class {
  Deck_Holder() : TDisplay_Class(nullptr, nullptr, Kind_Window) {
    Set_Name_And_Bounds("Owner", 0, 0, 1023, 767, false);
    Set_Visible(true);
  }
};

// Empire 1's design of three sturdy components (over 100 points of
// structure each) on the first two slots of deck 1 and the first slot of
// deck 2; the ship's first is hit for one point, the second for half its
// structure.
class Ship_Deck_Plan : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(New_Shipped_Game(41, 2, 0));
    Current_Empire_Number = 1;
    const std::int32_t design_id = Add_Design_And_Ship(1, "Deck Cruiser").first;
    TVehicle_Design& design = *Vehicle_Design_List->Get_Design(design_id);
    // The helper's design is emptied and refilled, and a second ship is then built from it. The
    // ship the helper made is not used; ship_id names the new one.
    TVehicle_Design_Component_List& list = design.Get_Components();
    while (list.Count() > 0) list.Delete_Component(1);
    // The second number is the slot and the last the deck. Deck button 1 shows the portrait, so
    // deck 1 of the design appears under button 2 and deck 2 under button 3.
    const TComp_Placement places[] = {{1, 1, 0, 0, 1}, {1, 2, 0, 0, 1}, {1, 1, 0, 0, 2}};
    // Takes the first component with more than 100 points of structure once set up in this design.
    // One point of damage is then below one percent, so a shown 1% proves the minimum; at exactly
    // 100 points it would be a plain 1%.
    for (std::int32_t id = 1; id <= Component_Count && comp_id == 0; ++id) {
      TVehicle_Comp_Rec probe;
      probe.Setup(id, 1, &design, 1, 0, 0, places[0]);
      if (probe.Structure > 100) comp_id = id;
    }
    ASSERT_NE(comp_id, 0);
    for (const TComp_Placement& place : places) {
      TVehicle_Comp_Rec record;
      record.Setup(comp_id, 1, &design, 1, 0, 0, place);
      list.Add_Component_Copy(record);
    }
    const TSpace_Object& home = *Space_Object_List->Get_Object_By_ID(Home_Planet_Id(1));
    TShip ship;
    ship.System = home.System;
    ship.Sector = home.Sector;
    ship.Initialise_New_Ship(1, design_id, true, 0, true, true);
    // Repairing first makes the two hits below the only damage, so the expected percentages follow
    // from them alone.
    ship.Repair_All_Components();
    ship_id = Space_Object_List->Add_Object(ship);
    TSpace_Object& added = *Space_Object_List->Get_Object_By_ID(ship_id);
    // All three components are of one id, so the first one's structure serves for the second too.
    // Half is an integer division: 200 gives 100, shown as 50%, and that result needs an even
    // structure, since 50 of 101 would be cut to 49%.
    structure = added.Get_Component(1)->Structure;
    added.Add_Component_Damage(1, 1, true);
    added.Add_Component_Damage(2, structure / 2, true);
  }
  // Showing a ship loads inventory layouts into global state; freeing them here keeps them from
  // reaching the next test.
  void TearDown() override { Free_Inventory_Layouts(); }
  // The returned panel belongs to the shell, so the reference is good only as long as the shell
  // lives. The shell is placed before it is shown, and Slot_Point counts on that position.
  TDC_Report_Ship_Bottom& Open(TDC_Report_Ship& shell, std::uint16_t viewer) {
    shell.Set_Name_And_Position("Dlg Report Ship", Deck_Shell_Left, Deck_Shell_Top);
    shell.Show_Object(viewer, false, ship_id, 0);
    return static_cast<TDC_Report_Ship_Bottom&>(*shell.Bottom_Panel());
  }
  static void Slot_Point(const TDC_Report_Ship_Bottom& bottom, int n, std::int32_t& x,
                         std::int32_t& y) {
    // Turns a slot's layout position into a screen point: scaled by 0.65, cut to whole pixels,
    // moved by the plan's corner (4, 32) in the panel, then 5 pixels into the slot. A slot at 100,
    // 40 gives x = 10 + 4 + 65 + 5 = 84 and y = 159 + 32 + 26 + 5 = 222. The panel must have a
    // layout, which callers check first.
    const TInventory_Slot slot = bottom.Layout()->Get_Slot(n);
    x = Deck_Shell_Left + 4 + std::int32_t(slot.X * 0.65) + 5;
    y = Deck_Bottom_Top + 32 + std::int32_t(slot.Y * 0.65) + 5;
  }
  // A recorded line's text, without font, height, colour and place.
  static std::string Line_Text(const std::string& line) {
    std::size_t at = 0;
    for (int field = 0; field < 5; ++field) at = line.find(' ', at) + 1;
    return line.substr(at);
  }
  // The texts drawn in one font.
  static std::vector<std::string> Texts_In_Font(const std::vector<std::string>& lines,
                                                const std::string& font) {
    std::vector<std::string> kept;
    // The font argument is the first two fields of a line, number and height, as in "34 0". The
    // added space makes the height match whole.
    for (const std::string& line : lines)
      if (line.rfind(font + " ", 0) == 0) kept.push_back(Line_Text(line));
    return kept;
  }
  std::int32_t comp_id = 0, ship_id = 0, structure = 0;
  Deck_Holder holder;
};

TEST_F(Ship_Deck_Plan, SlotsShowTheirDamageAndTheHoveredComponentOpensItsReport) {
  ASSERT_GT(structure, 100) << "one point must truncate to 0 %";
  Report_Recording::Scope recording;
  std::int32_t x1 = 0, y1 = 0;
  {
    // This shell only serves to find the point of slot 1, which the table below needs. It is gone
    // before the rows run, and each row opens its own.
    TDC_Report_Ship shell(nullptr, &holder, nullptr);
    const TDC_Report_Ship_Bottom& bottom = Open(shell, 1);
    ASSERT_NE(bottom.Layout(), nullptr) << "the design empire's layout of the vehicle size";
    ASSERT_GE(bottom.Layout()->Slot_Count, 2);
    Slot_Point(bottom, 1, x1, y1);
  }
  struct Row {
    const char* what;
    int deck;
    std::int32_t x, y;
    std::vector<std::string> percents;
    bool hovered;
  };
  // The same point is used on three decks: it hits nothing on the portrait, and slot 1 on the
  // other two. The percentages do not depend on the pointer: one point reads 1%, half the
  // structure 50%, and the untouched component 0%.
  const Row rows[] = {
      {"deck 1: the portrait alone", 1, x1, y1, {}, false},
      {"deck 2 off the slots", 2, 0, 0, {"1%", "50%"}, false},
      {"deck 2 over slot 1", 2, x1, y1, {"1%", "50%"}, true},
      {"deck 3 over its one component", 3, x1, y1, {"0%"}, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    TDC_Report_Ship shell(nullptr, &holder, nullptr);
    TDC_Report_Ship_Bottom& bottom = Open(shell, 1);
    // The deck is chosen through the button's own click handler, as a user would, so the wiring
    // between button and panel is tested as well.
    bottom.Deck_Button(row.deck).f_on_click(bottom.Deck_Button(row.deck).f_name, 0, 0);
    ASSERT_EQ(bottom.Selected_Deck(), row.deck);
    for (int n = 1; n <= 4; ++n)
      EXPECT_EQ(bottom.Deck_Button(n).f_image_index, n == row.deck ? 8u : 9u);
    recording.lines.clear();
    // The draw is given the pointer's place, and the hovered slot is read after it. A Component_Id
    // of 0 means no slot is under the pointer.
    bottom.Draw_With_Mouse(row.x, row.y);
    EXPECT_EQ(Texts_In_Font(recording.lines, "34 0"), row.percents);
    EXPECT_EQ(bottom.Hovered_Slot().Component_Id, row.hovered ? comp_id : 0);
    const std::vector<std::string> summary = Texts_In_Font(recording.lines, "30 0");
    ASSERT_FALSE(summary.empty());
    EXPECT_EQ(summary.back(), "Total") << "the total closes the summary";
    bottom.Handle_Mouse_Down(1, 0, row.x, row.y);
    ASSERT_EQ(shell.Nested_Frame(1) != nullptr, row.hovered);
    // Without a hovered component there is no nested frame, and reading its request would go
    // through a null pointer.
    if (!row.hovered) continue;
    const TReport_Request& request = shell.Nested_Frame(1)->f_container->f_request;
    EXPECT_EQ(request.Report_Kind, 1);
    EXPECT_EQ(request.Object_Id, comp_id);
    EXPECT_EQ(request.Word_Value, 1);
    EXPECT_EQ(request.Owning_Empire, 1);
  }
}

TEST_F(Ship_Deck_Plan, TheComponentsGridDetailShowsTheSlotRuleAndTheOwnerAloneSeesOrders) {
  Report_Recording::Scope recording;
  struct Row {
    const char* what;
    std::uint16_t viewer;
    bool show_all;
    std::vector<std::string> detail;
    bool abilities_filled;
    bool deck_buttons;
  };
  const std::string percent = "1% damaged";
  // Abilities and deck buttons follow the detail, not ownership: the foreign viewer with show_all
  // expects the same as the owner.
  const Row rows[] = {
      {"owner", 1, false, {percent}, true, true},
      {"foreign with every detail", 2, true, {percent}, true, true},
      {"foreign, out of scanning", 2, false, {}, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    TDC_Report_Ship shell(nullptr, &holder, nullptr);
    shell.Set_Name_And_Position("Dlg Report Ship", Deck_Shell_Left, Deck_Shell_Top);
    shell.Show_Object(row.viewer, row.show_all, ship_id, 0);
    auto& bottom = static_cast<TDC_Report_Ship_Bottom&>(*shell.Bottom_Panel());
    EXPECT_EQ(bottom.Deck_Button(1).f_visible, row.deck_buttons);
    EXPECT_EQ(bottom.Abilities_List().Get_Item_Count() > 0, row.abilities_filled);
    // The deck buttons are checked before this line because leaving the first tab hides them even
    // from a viewer with detail.
    bottom.Select_Tab(4);
    EXPECT_TRUE(bottom.Components_List().f_visible);
    EXPECT_FALSE(bottom.Deck_Button(1).f_visible);
    // The hovered cell is set by hand, with the pointer left at 0, 0, so the check needs no
    // knowledge of where the grid lies. Cell 1, 1 holds the component hit for one point.
    bottom.Components_List().f_hover_column = bottom.Components_List().f_hover_row = 1;
    recording.lines.clear();
    bottom.Draw_With_Mouse(0, 0);
    std::vector<std::string> coloured;
    for (const std::string& line : recording.lines)
      if (line.find("% damaged") != std::string::npos) coloured.push_back(Line_Text(line));
    EXPECT_EQ(coloured, row.detail) << "0.x % shows as 1, as on the deck plan";
  }
}
}  // namespace
