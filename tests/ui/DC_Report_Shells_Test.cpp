// The composite report shells: each report kind of an object shown as its
// shell with the top panel at the shell's corner and the bottom panel 139
// pixels below, both named and filled with the request's values; a moved
// frame takes both panels along; a shell outside a frame opens three
// nested reports at most.
#include <gtest/gtest.h>

#include <typeinfo>

#include "combat_model/Combat_Draw_Object.h"
#include "combat_model/Combat_Draw_Object_List.h"
#include "core/Global.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Fleet.h"
#include "empire/VehicleDesign_Component.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "support/Shipped_Game.h"
#include "ui/reports/DC_Report_Fleet_Bottom.h"
#include "ui/reports/DC_Report_Shells.h"
#include "ui/toolkit/DC_Dlg_Report_Frame.h"
#include "ui/toolkit/DC_Image_List.h"

namespace {

struct Shell_Frame_Owner : TDisplay_Class {
  Shell_Frame_Owner() : TDisplay_Class(nullptr, nullptr, Kind_Window) {
    Set_Name_And_Bounds("Owner", 0, 0, 1023, 767, false);
    Set_Visible(true);
  }
  std::unique_ptr<TDC_Dlg_Report_Frame> frame;
  // The unique_ptr keeps ownership of the frame, while the child list gets only a raw pointer.
  // Each test calls this at most once per owner.
  void Open(const TReport_Request& request) {
    frame = std::make_unique<TDC_Dlg_Report_Frame>(nullptr, this, nullptr);
    frame->Set_Name_Centered("Dlg Report Frame", true);
    frame->Show_Report(request);
    frame->Set_Visible(true);
    Add_Child_Control(frame.get());
  }
  // Needs Open first, since it reads through the frame. The result is null when the container's
  // panel is not a shell, which the first test asserts against.
  TDC_Report_Shell* Shell() const {
    return dynamic_cast<TDC_Report_Shell*>(frame->f_container->Panel());
  }
};

// The numbers differ from field to field so that a value handed on in the wrong place shows up: 21
// and 22 must not turn up as 23 or 24. The owning empire is 2 while the viewer is 1 for the same
// reason.
TReport_Request Shell_Request(std::uint8_t kind, std::int32_t id, std::uint16_t key = 0) {
  TReport_Request request;
  request.Viewing_Empire = 1;
  request.Owning_Empire = 2;
  request.Flag = 1;
  request.Value_1 = 21;
  request.Value_2 = 22;
  request.Report_Kind = kind;
  request.Object_Id = id;
  request.Word_Value = key;
  request.Value_3 = 23;
  request.Value_4 = 24;
  return request;
}

class Report_Shells : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(New_Shipped_Game(41, 2, 0));
    Current_Empire_Number = 1;
  }
  // The list is global, so pieces left in it would still be there for the next test.
  void TearDown() override { Combat_Draw_Object_List.reset(); }
  // Returns the object's Id, not its position in the list, and 0 when no object has that kind.
  static std::int32_t First_Of_Kind(std::uint8_t kind) {
    for (int i = 1; i <= Space_Object_List->Get_Count(); ++i)
      if (Space_Object_List->Get_Object_By_Index(i)->Get_Kind() == kind)
        return Space_Object_List->Get_Object_By_Index(i)->Id;
    return 0;
  }
  // Creates the global list on first use. The value Add_Piece returns is what a request of kind 33
  // carries as its object id, not the id of the ship behind the piece.
  static std::int32_t Add_Shell_Piece(std::uint8_t type, std::int32_t object_id) {
    if (!Combat_Draw_Object_List)
      Combat_Draw_Object_List = std::make_unique<TCombat_Draw_Object_List>();
    auto piece = std::make_unique<TCombat_Draw_Object>(type);
    piece->Object_Id = object_id;
    return Combat_Draw_Object_List->Add_Piece(std::move(piece), 0);
  }
};

// Which values reach the bottom panel: the request's fields a shell hands
// on, the others cleared.
struct Handed {
  // Here subject stands for Owning_Empire, extras for Value_1 and Value_2, and key for Word_Value.
  // The row of kind 14, with true, false, false, thus expects 2 for the owner and 0 for the other
  // three.
  bool subject, extras, key;
};

TEST_F(Report_Shells, EveryObjectKindShowsItsShellWithBothPanelsNamedPlacedAndFilled) {
  const std::int32_t planet = Home_Planet_Id(1);
  const std::int32_t ship = Add_Design_And_Ship(1, "Shell Cruiser").second;
  const std::int32_t star = First_Of_Kind(Space_Object_Kind::Star);
  ASSERT_NE(star, 0);
  // Both pieces point at the same ship and differ only in their type, so the type alone must
  // decide between the space and the ground shell.
  const std::int32_t space_piece = Add_Shell_Piece(Combat_Piece_Kind::Ship, ship);
  const std::int32_t ground_piece = Add_Shell_Piece(Combat_Piece_Kind::Ground_Unit, ship);
  struct Row {
    TReport_Request request;
    const char* shell;
    // Compared with typeid of the panel object itself, which gives its exact class; a panel of a
    // derived class would not match.
    const std::type_info& top;
    const char* top_name;
    const char* bottom;
    const char* bottom_name;
    Handed handed;
    bool top_clicks;
  };
  // Kind 19 appears with a planet, a ship and a star and must give three different shells, so
  // there the object decides. The ship under kind 18 must give the same shell as under kind 19.
  const Row rows[] = {
      {Shell_Request(19, planet, 5),
       "TDC_Report_Planet",
       typeid(TDC_Report_Planet_Top),
       "TDC_Report_Planet.Report Planet Top",
       "TDC_Report_Planet_Bottom",
       "TDC_Report_Planet.Report Planet Bottom",
       {false, false, true},
       false},
      {Shell_Request(18, ship, 5),
       "TDC_Report_Ship",
       typeid(TDC_Report_Ship_Top),
       "TDC_Report_Ship.Report Ship Top",
       "TDC_Report_Ship_Bottom",
       "TDC_Report_Ship.Report Ship Bottom",
       {false, false, true},
       false},
      {Shell_Request(19, ship, 5),
       "TDC_Report_Ship",
       typeid(TDC_Report_Ship_Top),
       "TDC_Report_Ship.Report Ship Top",
       "TDC_Report_Ship_Bottom",
       "TDC_Report_Ship.Report Ship Bottom",
       {false, false, true},
       false},
      {Shell_Request(34, ship, 5),
       "TDC_Report_Unit",
       typeid(TDC_Report_Unit_Top),
       "DC Report Unit Top",
       "TDC_Report_Unit_Bottom",
       "DC Report Unit Bottom",
       {false, false, true},
       false},
      {Shell_Request(29, 3),
       "TDC_Report_Fleet",
       typeid(TDC_Report_Fleet_Top),
       "TDC_Report_Fleet.Report Fleet Top",
       "TDC_Report_Fleet_Bottom",
       "TDC_Report_Fleet.Report Fleet Bottom",
       {true, true, false},
       false},
      {Shell_Request(19, star, 5),
       "TDC_Report_Generic",
       typeid(TDC_Report_Generic_Top),
       "TDC_Report_Generic.Report Generic Top",
       "TDC_Report_Generic_Bottom",
       "TDC_Report_Generic.Report Generic Bottom",
       {true, true, true},
       false},
      {Shell_Request(14, 1),
       "TDC_Report_Generic",
       typeid(TDC_Report_Generic_Top),
       "TDC_Report_Generic.Report Generic Top",
       "TDC_Report_Generic_Bottom",
       "TDC_Report_Generic.Report Generic Bottom",
       {true, false, false},
       true},
      {Shell_Request(33, space_piece),
       "TDC_Report_CombatPiece_Space",
       typeid(TDC_Report_CombatPiece_Space_Top),
       "TDC_Report_CombatPiece_Space.Report CP Top",
       "TDC_Report_CombatPiece_Space_Bottom",
       "TDC_Report_CombatPiece_Space.Report CP Bottom",
       {false, false, false},
       false},
      {Shell_Request(33, ground_piece),
       "TDC_Report_CombatPiece_Ground",
       typeid(TDC_Report_CombatPiece_Ground_Top),
       "TDC_Report_CombatPiece_Ground.Report CP Top",
       "TDC_Report_CombatPiece_Ground_Bottom",
       "TDC_Report_CombatPiece_Ground.Report CP Bottom",
       {false, false, false},
       false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.shell) + " kind " + std::to_string(row.request.Report_Kind));
    // A new owner for each row, so no frame or panel of the previous row is left when the next
    // request is shown.
    Shell_Frame_Owner owner;
    owner.Open(row.request);
    TDC_Report_Shell* shell = owner.Shell();
    ASSERT_NE(shell, nullptr);
    EXPECT_EQ(shell->Name_Prefix(), row.shell);
    EXPECT_EQ(shell->f_background, nullptr) << "a shell draws nothing of its own";
    TDC_Report_Top_Base* top = shell->Top_Panel();
    TDC_Report_Bottom_Base* bottom = shell->Bottom_Panel();
    ASSERT_NE(top, nullptr);
    ASSERT_NE(bottom, nullptr);
    EXPECT_EQ(typeid(*top), row.top);
    EXPECT_EQ(top->TDisplay_Class::f_name, row.top_name);
    // The flag has the opposite sense of the column: only the row of kind 14 has a top panel that
    // takes clicks.
    EXPECT_EQ(top->f_no_click, !row.top_clicks);
    EXPECT_EQ(top->f_viewing_player, 1);
    EXPECT_TRUE(top->f_full_view) << "Show_All reaches the top panel";
    EXPECT_EQ(bottom->Class_Name(), row.bottom);
    EXPECT_EQ(bottom->f_name, row.bottom_name);
    EXPECT_EQ(shell->f_child_count, 2);
    EXPECT_TRUE(top->f_visible && bottom->f_visible);
    EXPECT_EQ(top->f_left, shell->f_left);
    EXPECT_EQ(top->f_top, shell->f_top);
    EXPECT_EQ(bottom->f_left, shell->f_left);
    EXPECT_EQ(bottom->f_top, shell->f_top + 139);
    // With the bottom starting 139 below the shell's top, its height must be the shell's height
    // less 138.
    EXPECT_EQ(bottom->f_top + bottom->f_height, shell->f_top + shell->f_height + 1)
        << "the bottom reaches one pixel below the report";
    const TReport_Request& values = bottom->Shown_Request();
    EXPECT_TRUE(bottom->Shown());
    EXPECT_EQ(values.Viewing_Empire, 1);
    EXPECT_EQ(values.Flag, 1);
    EXPECT_EQ(values.Object_Id, row.request.Object_Id);
    // Each request is sent with owner 2, so a 0 here means the shell cleared the field and not
    // that it was never set.
    EXPECT_EQ(values.Owning_Empire, row.handed.subject ? 2 : 0);
    EXPECT_EQ(values.Value_1, row.handed.extras ? 21 : 0);
    EXPECT_EQ(values.Value_2, row.handed.extras ? 22 : 0);
    EXPECT_EQ(values.Word_Value, row.handed.key ? 5 : 0);
    // Sent as 23 in every row, yet no shell hands it on.
    EXPECT_EQ(values.Value_3, 0);
  }
}

TEST_F(Report_Shells, AMovedFrameMovesBothPanelsTheBottomStaying139Below) {
  Shell_Frame_Owner owner;
  owner.Open(Shell_Request(19, Home_Planet_Id(1)));
  TDC_Dlg_Report_Frame& frame = *owner.frame;
  for (auto [left, top] : {std::pair{0, 0}, std::pair{123, 45}, std::pair{500, 100}}) {
    SCOPED_TRACE(std::to_string(left) + "," + std::to_string(top));
    // Name, width and height are passed back unchanged, so only the position differs between
    // rounds.
    frame.Set_Name_And_Bounds(frame.f_name, left, top, frame.f_width, frame.f_height, true);
    TDC_Report_Shell& shell = *owner.Shell();
    // The report area starts 10 right of and 33 below the frame's corner. A frame at 123,45 puts
    // the shell and top panel at 133,78 and the bottom panel at 133,217.
    EXPECT_EQ(shell.f_left, left + 10);
    EXPECT_EQ(shell.f_top, top + 33);
    EXPECT_EQ(shell.Top_Panel()->f_left, left + 10);
    EXPECT_EQ(shell.Top_Panel()->f_top, top + 33);
    EXPECT_EQ(shell.Bottom_Panel()->f_left, left + 10);
    EXPECT_EQ(shell.Bottom_Panel()->f_top, top + 33 + 139);
    EXPECT_EQ(shell.Top_Panel()->TDisplay_Class::f_name, "TDC_Report_Planet.Report Planet Top");
    EXPECT_EQ(shell.Bottom_Panel()->f_name, "TDC_Report_Planet.Report Planet Bottom");
  }
}

TEST_F(Report_Shells, AShellOutsideAFrameOpensThreeNestedReportsAndIgnoresAFourth) {
  // Open is not called, so this owner has no frame and the shell hangs directly under the window.
  Shell_Frame_Owner holder;
  TDC_Report_Ship shell(nullptr, &holder, nullptr);
  shell.Set_Name_And_Position("Dlg Report Ship", 10, 20);
  shell.Show_Object(1, false, Add_Design_And_Ship(1, "Nested Cruiser").second, 0);
  // Object ids 1 to 4 mark the requests. Slot n must then hold id n, which shows that the slots
  // fill in order and that the fourth request replaces none of them.
  for (int i = 1; i <= 4; ++i) shell.Open_Report_Frame(Shell_Request(1, i));
  for (int slot = 1; slot <= 3; ++slot) {
    ASSERT_NE(shell.Nested_Frame(slot), nullptr);
    EXPECT_EQ(shell.Nested_Frame(slot)->f_container->f_request.Object_Id, slot);
  }
  EXPECT_EQ(shell.f_child_count, 2 + 3) << "both panels and three frames; the fourth dropped";
}

// A click on a list of the panel as the window hands it on: a frame drawn
// with the pointer over the list, then a press and a release.
void Click(TDisplay_Class& panel, TDC_List& list, std::int32_t button, std::int32_t x,
           std::int32_t y) {
  // No real pointer moves here, so the hover state is set by hand before the list is drawn. The
  // mouse events go to the panel, not to the list, and x and y count from the window's corner like
  // the panel positions.
  list.f_hovered = true;
  list.f_hover_x = x;
  list.f_hover_y = y;
  list.Draw_Control();
  panel.MouseMove(0, x, y);
  panel.MouseDown(button, 0, x, y);
  panel.MouseUp(button, 0, x, y, false);
}

TEST_F(Report_Shells, RightClicksOnTheBottomsCellsOpenNestedReportsThreeAtMost) {
  Shell_Frame_Owner holder;
  const std::int32_t ship = Add_Design_And_Ship(1, "Click Cruiser").second;
  TDC_Report_Ship shell(nullptr, &holder, nullptr);
  shell.Set_Name_And_Position("Dlg Report Ship", 10, 20);
  shell.Show_Object(1, false, ship, 0);
  shell.Set_Visible(true);
  // The cast is unchecked and relies on a ship shell having a ship bottom, as the table in the
  // first test verifies.
  auto& bottom = static_cast<TDC_Report_Ship_Bottom&>(*shell.Bottom_Panel());
  bottom.Select_Tab(4);
  // Shell corner 10,20, then the panel 139 down, the grid 26 right and 31 down in it, and 5 pixels
  // into the first cell: 41,195.
  const std::int32_t cell_x = 10 + 26 + 5, cell_y = 20 + 139 + 31 + 5;
  TDC_List& grid = bottom.Components_List();
  Click(bottom, grid, 0, cell_x, cell_y);
  // Columns repeat every 46 pixels. An offset of 43 falls in the gap after the first cell, and two
  // whole steps reach the third cell, which is empty for this design.
  Click(bottom, grid, 1, 10 + 26 + 43, cell_y);
  Click(bottom, grid, 1, cell_x + 2 * 46, cell_y);
  EXPECT_EQ(shell.Nested_Frame(1), nullptr) << "a left click, a gap and an empty cell";
  const TSpace_Object& object = *Space_Object_List->Get_Object_By_ID(ship);
  // The clicks alternate between cells, starting with the second: i of 1 and 3 hit x 87, i of 2
  // and 4 hit x 41. Slots 1 and 3 therefore show component 2 and slot 2 shows component 1.
  for (int i = 1; i <= 4; ++i) Click(bottom, grid, 1, cell_x + (i % 2) * 46, cell_y);
  for (int slot = 1; slot <= 3; ++slot) {
    SCOPED_TRACE(slot);
    ASSERT_NE(shell.Nested_Frame(slot), nullptr);
    const TReport_Request& request = shell.Nested_Frame(slot)->f_container->f_request;
    EXPECT_EQ(request.Report_Kind, 1);
    EXPECT_EQ(request.Object_Id, object.Get_Component(slot % 2 == 1 ? 2 : 1)->Component_Id);
    // Owner, system and sector must come from the ship whose report was clicked, since a
    // component's id alone does not carry them.
    EXPECT_EQ(request.Owning_Empire, 1);
    EXPECT_EQ(request.Value_1, object.System);
    EXPECT_EQ(request.Value_2, object.Sector);
  }
  EXPECT_EQ(shell.f_child_count, 2 + 3) << "the fourth request opened nothing";

  TEmpire& owner = *Empire_List->Get_Empire(1);
  TFleet fleet(owner);
  // The fleet is placed in the ship's own system and sector, then added to the empire for its id,
  // and only then can the ship be assigned to it by that id.
  fleet.Init_New_Fleet("", object.System, object.Sector, 0, owner.Get_Fleets().Fleets_Made);
  const std::int32_t fleet_id = owner.Get_Fleets().Add_Fleet(fleet, true);
  Space_Object_List->Get_Object_By_ID(ship)->Set_Fleet(std::uint16_t(fleet_id), 1, true, false,
                                                       false);
  // A separate shell with free slots is needed, because the ship's shell has used up its three.
  TDC_Report_Fleet fleet_shell(nullptr, &holder, nullptr);
  fleet_shell.Set_Name_And_Position("Dlg Report Fleet", 0, 0);
  fleet_shell.Show_Fleet(1, 1, false, 0, 0, fleet_id);
  fleet_shell.Set_Visible(true);
  auto& fleet_bottom = static_cast<TDC_Report_Fleet_Bottom&>(*fleet_shell.Bottom_Panel());
  // This shell stands at 0,0, so the click lands at 9,199, on the first entry of the ship list.
  Click(fleet_bottom, fleet_bottom.Ship_List(), 1, 4 + 5, 139 + 55 + 5);
  ASSERT_NE(fleet_shell.Nested_Frame(1), nullptr);
  const TReport_Request& opened = fleet_shell.Nested_Frame(1)->f_container->f_request;
  // The ship opens under kind 19, the kind for which the first test expects the shell to follow
  // from the object.
  EXPECT_EQ(opened.Report_Kind, 19);
  EXPECT_EQ(opened.Object_Id, ship);
  EXPECT_EQ(opened.Value_1, object.System);
}

}  // namespace
