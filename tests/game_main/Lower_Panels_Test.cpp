// The orders panel and the sector list over a small galaxy: which commands
// a selection offers, the pages and the starting of commands, how a sector
// lists, what a reload keeps, the deferred requests, and the order-path
// walk.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "empire/Empire_Fleet.h"
#include "galaxy/ShpOrder.h"
#include "game/main/DC_Main_Orders_Panel.h"
#include "game/main/DC_Main_Ship_List.h"
#include "tests/galaxy/Space_Object_Test_Fixture.h"
#include "tests/turn/Turn_Test_Support.h"
#include "turn/MovementLog.h"
#include "ui/reports/DC_Report_Top_Panels.h"
#include "ui/toolkit/DC_Button.h"
#include "ui/toolkit/DC_Image_List.h"

using namespace Space_Object_Test;
using Turn_Test::Loc;

namespace {

using TCommands = std::set<std::int32_t>;

// Both panels are built on null pointers, so these tests check state and never a picture. The
// panels' callbacks append to Started and Published, which a test reads or clears between steps.
class Lower_Panels : public TSpace_Object_Test {
 protected:
  void SetUp() override {
    TSpace_Object_Test::SetUp();
    // The grid, the player count and the current sector are set before the panels are built, and
    // Loc(0, 0) is the sector that most tests fill and load.
    Turn_Test::Set_Seven_By_Seven_Grid(*Game_Settings, 65);
    Number_Of_Players = 3;
    Current_System_Number = 1;
    Current_Sector_Number = Loc(0, 0);
    System(1).Set_Explored_By_Player(1, true);
    Orders = std::make_unique<TDC_Main_Orders_Panel>(nullptr, nullptr);
    // Only the order kind is kept; the other three arguments are dropped, so a test on Started
    // says nothing about them.
    Orders->On_Start_Order = [this](std::uint8_t kind, std::int32_t, std::int32_t, std::int32_t) {
      Started.push_back(kind);
    };
    List = std::make_unique<TDC_Main_Ship_List>(nullptr, nullptr);
    List->Set_Enabled(true);
    List->On_Selection = [this](std::int32_t object, std::int32_t fleet,
                                const std::vector<std::int32_t>* ids,
                                const std::vector<std::uint8_t>* kinds) {
      // The lists are copied because the record outlives the call. A null list is stored as an
      // empty one, so Published cannot tell the two apart.
      Published.push_back({object, fleet, ids ? *ids : std::vector<std::int32_t>{},
                           kinds ? *kinds : std::vector<std::uint8_t>{}});
    };
  }
  // The panels go first, while the space objects and the current sector still exist; the base
  // class clears its own state last.
  void TearDown() override {
    List.reset();
    Orders.reset();
    Movement_Log.reset();
    Current_System_Number = Current_Sector_Number = 0;
    Number_Of_Players = 0;
    TSpace_Object_Test::TearDown();
  }

  // Adds a ship to system 1 and returns its id. The name counts all objects in the list, so a ship
  // added after one planet is "Ship 2".
  static std::int32_t Ship(std::int32_t sector, std::uint16_t owner = 1,
                           std::uint16_t movement = 3) {
    TShip ship;
    ship.Owner = owner;
    ship.Name = "Ship " + std::to_string(Space_Object_List->Get_Count() + 1);
    ship.System = 1;
    ship.Sector = sector;
    const std::int32_t id = Space_Object_List->Add_Object(ship);
    // Movement is set on the object fetched back by its id. The cast to a reference throws if that
    // id does not hold a ship.
    auto& added = dynamic_cast<TShip&>(*Space_Object_List->Get_Object_By_ID(id));
    added.Movement_Maximum = added.Movement_Left = movement;
    return id;
  }
  // A colony of empire 1.
  static std::int32_t Planet(std::int32_t sector) {
    TPlanet planet;
    planet.Name = "Orl";
    planet.System = 1;
    planet.Sector = sector;
    const std::int32_t id = Space_Object_List->Add_Object(planet);
    dynamic_cast<TPlanet&>(Object(id)).Colonize(1);
    return id;
  }
  static TSpace_Object& Object(std::int32_t id) { return *Space_Object_List->Get_Object_By_ID(id); }
  // A fleet of empire 1 at the sector holding the ships.
  static int Fleet(std::int32_t sector, const std::vector<std::int32_t>& ships) {
    TEmpire& owner = *Empire_List->Get_Empire(1);
    TFleet fleet(owner);
    fleet.Init_New_Fleet("", 1, sector, 0, owner.Get_Fleets().Fleets_Made);
    const int id = owner.Get_Fleets().Add_Fleet(fleet, true);
    for (std::int32_t ship : ships)
      Object(ship).Set_Fleet(static_cast<std::uint16_t>(id), 1, true, false, false);
    return id;
  }
  // Asks the panel about each command number from 1 to Command_Count. Comparing the whole set also
  // catches a command that is offered by mistake.
  TCommands Offered() const {
    TCommands offered;
    for (std::int32_t c = 1; c <= Orders_Panel::Command_Count; ++c)
      if (Orders->Is_Command_Available(c)) offered.insert(c);
    return offered;
  }
  // Selects one object through the first argument, with both lists null; an id of 0 selects
  // nothing. A selection of several items passes 0 and the two lists instead.
  void Select_Object(std::int32_t id) { Orders->Update_For_Selection(id, 0, nullptr, nullptr); }

  // One call of On_Selection. Ids and Kinds run in parallel: under kind 19 the id is a ship's,
  // under kind 29 a fleet's.
  struct TPublished {
    std::int32_t Object, Fleet;
    std::vector<std::int32_t> Ids;
    std::vector<std::uint8_t> Kinds;
  };
  std::unique_ptr<TDC_Main_Orders_Panel> Orders;
  std::unique_ptr<TDC_Main_Ship_List> List;
  std::vector<std::uint8_t> Started;
  std::vector<TPublished> Published;
};

// ---- Orders panel ----

TEST_F(Lower_Panels, NothingSelectedOffersTheListAndReplayCommandsOnly) {
  Select_Object(0);
  EXPECT_EQ(Offered(), (TCommands{10, 71, 75, 76}));
  Movement_Log = std::make_unique<TMovement_Log>();
  Movement_Log->Enable();
  // Starting a turn is enough to give the log an entry, which the assertion confirms before the
  // test relies on it.
  Movement_Log->Start_New_Turn(3);
  ASSERT_TRUE(Movement_Log->Has_Entries());
  // The offer is worked out when a selection arrives, so the same empty selection is sent again to
  // take in the log.
  Select_Object(0);
  EXPECT_EQ(Offered(), (TCommands{10, 16, 67, 68, 69, 71, 75, 76}));
  // Page 1 enables its page buttons 10 and 16 and nothing else.
  Orders->Show_Page(1);
  for (std::int32_t b = 1; b <= Orders_Panel::Button_Count; ++b) {
    const std::int32_t c = Orders->Button_Command(b);
    EXPECT_EQ(Orders->Order_Button(b)->f_enabled, c == 10 || c == 16) << "button " << b;
  }
}

TEST_F(Lower_Panels, AShipOffersCommandsByItsStateOrdersAndAbilities) {
  struct TCase {
    const char* Name;
    std::uint8_t State;
    bool Queued;
    TCommands Expected;  // exactly these, besides 71, 75, 76 and the page buttons
  };
  const std::vector<TCase> cases = {
      {"inactive", 2, false, {25, 29}},
      {"inactive with orders", 2, true, {18, 19, 25, 29}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Each case starts from an empty list, so no orders or state carry over from the ship before.
    Space_Object_List->Free_All_Objects();
    const std::int32_t id = Ship(Loc(0, 0));
    dynamic_cast<TShip&>(Object(id)).Vehicle_State = c.State;
    if (c.Queued) Object(id).Get_Orders()->Add_Order(1, 1, Loc(1, 0), 0);
    Select_Object(id);
    TCommands rest = Offered();
    // Takes out the commands the table leaves aside. Erasing a number that is not in the set does
    // nothing, so the list may name page buttons that are not offered.
    for (std::int32_t always : {10, 11, 12, 13, 15, 16, 71, 75, 76}) rest.erase(always);
    EXPECT_EQ(rest, c.Expected);
  }
  // An active ship that can move offers the moving group; command 9 stays
  // off even with the ability that would offer it, since no step follows it.
  Space_Object_List->Free_All_Objects();
  const std::int32_t id = Ship(Loc(0, 0));
  // The ability has to be on the ship before it is selected, because the selection decides what is
  // offered.
  Object(id).Get_Inherent_Abilities().Add_Ability({186, "", 1, Formula_List->Add_Unnamed("1"),
                                                   Formula_List->Add_Unnamed("5"),
                                                   Formula_List->Add_Unnamed("5")});
  Select_Object(id);
  const TCommands offered = Offered();
  // Unlike the table above, these two loops check only the commands they name; any other command
  // may be on or off.
  for (std::int32_t c : {1, 73, 5, 8, 7, 22, 3, 14, 25, 28, 33}) EXPECT_TRUE(offered.count(c)) << c;
  for (std::int32_t c : {9, 2, 17, 18, 19, 29}) EXPECT_FALSE(offered.count(c)) << c;
  // Another empire's ship offers nothing of its own.
  Object(id).Change_Owner(2);
  Select_Object(id);
  // The ship still has its movement and its ability, yet the result is the same set as with
  // nothing selected: ownership decides before the ship's state does.
  EXPECT_EQ(Offered(), (TCommands{10, 71, 75, 76}));
}

TEST_F(Lower_Panels, SeveralItemsAndAFleetOfferTheirGroups) {
  const std::int32_t a = Ship(Loc(0, 0)), b = Ship(Loc(0, 0));
  const std::vector<std::int32_t> ids{a, b};
  const std::vector<std::uint8_t> kinds{19, 19};
  // With lists given, the single object and fleet arguments stay 0. Both lists need the same
  // length, since entry n of kinds tells what entry n of ids is.
  Orders->Update_For_Selection(0, 0, &ids, &kinds);
  TCommands offered = Offered();
  for (std::int32_t c : {1, 73, 5, 8, 7, 22, 3, 25, 20, 18, 48, 72, 29, 28, 30, 27, 50, 49, 23, 46})
    EXPECT_TRUE(offered.count(c)) << c;
  EXPECT_FALSE(offered.count(2)) << "no waypoint set";
  EXPECT_FALSE(offered.count(45)) << "the empire has no fleet";
  // The same two as one fleet entry.
  const int fleet = Fleet(Loc(0, 0), {a, b});
  // The list holds one fleet id, not the two ship ids, so the panel has to find the ships through
  // the fleet.
  const std::vector<std::int32_t> fleet_ids{fleet};
  const std::vector<std::uint8_t> fleet_kinds{29};
  Orders->Update_For_Selection(0, 0, &fleet_ids, &fleet_kinds);
  offered = Offered();
  for (std::int32_t c : {21, 33, 46, 47, 77, 1, 5, 73}) EXPECT_TRUE(offered.count(c)) << c;
  EXPECT_FALSE(offered.count(17)) << "the fleet has no orders";
}

TEST_F(Lower_Panels, OrderCommandsReturnToPageOneAndReplayControlsStay) {
  struct TCase {
    std::int32_t Page, Command;
    std::vector<std::uint8_t> Started;
    std::int32_t Page_After;
  };
  // Command 33 on page 2 starts kind 37 and goes to page 1. Commands 71 and 42 both start nothing,
  // but 71 still goes to page 1 while 42 leaves page 4 showing.
  const std::vector<TCase> cases = {
      {2, 33, {37}, 1},                  // an order command
      {7, 67, {53}, 7},                  // the replay controls keep their page
      {7, 69, {55}, 7}, {1, 10, {}, 2},  // a page command shows its page
      {3, 71, {}, 1},   {4, 42, {}, 4},  // a command without a kind does nothing
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Command);
    Started.clear();
    Orders->Show_Page(c.Page);
    // No selection is made in this test, so the commands run without having been offered first.
    Orders->Do_Command(c.Command, 0, 0);
    EXPECT_EQ(Started, c.Started);
    EXPECT_EQ(Orders->Page(), c.Page_After);
  }
}

TEST_F(Lower_Panels, CommandInfoGivesHelpKeyAndFlags) {
  struct TCase {
    std::int32_t Command;
    bool Simultaneous;
    TOrders_Command_Info Expected;
  };
  // For command 48 the simultaneous game changes the second flag alone, from true to false.
  // Command 80 has an entry whose help and key are 0, which differs from 42, where nothing is
  // written.
  const std::vector<TCase> cases = {
      {1, false, {15, 9, false, false}},  {10, false, {24, 0, true, true}},
      {48, false, {63, 48, false, true}}, {48, true, {63, 48, false, false}},
      {71, false, {86, 70, true, true}},  {80, false, {0, 0, false, true}},
      {42, false, {-7, -8, true, true}},  // no entry: the caller's numbers stay
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Command);
    // The odd starting numbers show whether the call wrote to the record: a field that still holds
    // -7 or -8 was left alone.
    TOrders_Command_Info info{-7, -8, true, true};
    Orders->Get_Command_Info(c.Command, c.Simultaneous, info);
    EXPECT_EQ(info.Help, c.Expected.Help);
    EXPECT_EQ(info.Key, c.Expected.Key);
    EXPECT_EQ(info.Page_Command, c.Expected.Page_Command);
    EXPECT_EQ(info.Second_Flag, c.Expected.Second_Flag);
  }
}

TEST_F(Lower_Panels, DisplayModesChooseTheButtonsPages) {
  struct TCase {
    std::int32_t Mode;
    std::vector<std::int32_t> First_Commands;  // buttons 1.. as listed
    std::int32_t Filler;                       // the other buttons
    std::vector<bool> Control_Shown;           // control buttons 1 to 5
  };
  // Mode 14 has to stay last, because the loop after the table reads the buttons in the state it
  // leaves. A filler of -1 means that the remaining buttons are not checked.
  const std::vector<TCase> cases = {
      {8, {1, 2, 4, 3}, 25, {true, false, false, false, false}},
      {11, {1, 2, 4, 3}, 17, {true, false, false, false, false}},
      {1, {1, 73, 2, 3}, -1, {false, false, false, false, false}},
      {14, {67, 68, 69}, 80, {true, true, true, false, false}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Mode);
    Orders->Set_Display_Mode(c.Mode);
    for (std::size_t b = 0; b < c.First_Commands.size(); ++b)
      EXPECT_EQ(Orders->Button_Command(std::int32_t(b) + 1), c.First_Commands[b]);
    if (c.Filler > 0) {
      // The filler starts after the listed commands: mode 14 lists three, so buttons 4 to 18 must
      // all hold 80, and mode 8 lists four, so buttons 5 to 18 hold 25.
      for (std::int32_t b = std::int32_t(c.First_Commands.size()) + 1; b <= 18; ++b)
        EXPECT_EQ(Orders->Button_Command(b), c.Filler) << b;
    }
    for (std::int32_t b = 1; b <= 5; ++b)
      EXPECT_EQ(Orders->Control_Button(b)->f_visible, c.Control_Shown[b - 1]) << b;
  }
  // The movement replay (the last case) enables all eighteen buttons; the
  // view lock swaps button 3's picture and help.
  for (std::int32_t b = 1; b <= 18; ++b) EXPECT_TRUE(Orders->Order_Button(b)->f_enabled);
  Orders->Set_Display_Mode(0);
  Orders->Set_View_Lock_Picture(true);
  EXPECT_EQ(Orders->Control_Button(3)->f_image_index, 9u);
  EXPECT_EQ(Orders->Control_Button(3)->f_help_index, 178);
  Orders->Set_View_Lock_Picture(false);
  EXPECT_EQ(Orders->Control_Button(3)->f_image_index, 8u);
}

// A combat piece whose speed, fleet and boarding flags the test sets.
struct TPanel_Piece : TCombat_Draw_Object {
  // A piece starts with both flags on, speed 1 and fleet 3, so a test turns things off one by one.
  // A default weapon record is enough to count as armed.
  TPanel_Piece(std::uint16_t owner, bool armed) : TCombat_Draw_Object(Combat_Piece_Kind::Ship) {
    Owner_Empire = owner;
    Can_Board = Carries_Kind_26 = true;
    if (armed) Add_Weapon(TCombat_Weapon_Rec{});
  }
  // Speed and fleet come from plain fields, so a test can change them after the piece has joined
  // the list.
  float Get_Maximum_Speed() const override { return Speed; }
  std::int32_t Get_Fleet_Id() const override { return Fleet; }
  float Speed = 1;
  std::int32_t Fleet = 3;
};

TEST_F(Lower_Panels, TheSpaceCombatPagesOfferWhatThePiecesAllow) {
  Combat_Draw_Object_List = std::make_unique<TCombat_Draw_Object_List>();
  // This makes the pieces of empire 2 a computer's, which the cases expect to offer nothing beyond
  // the five constant commands.
  Empire_List->Get_Empire(2)->Set_Computer_Controlled(true);
  auto add = [](std::uint16_t owner, bool armed) -> TPanel_Piece& {
    auto piece = std::make_unique<TPanel_Piece>(owner, armed);
    // The reference is taken before the move. Ownership passes to the list but the piece stays
    // where it is, so the reference holds until the list is reset.
    TPanel_Piece& added = *piece;
    Combat_Draw_Object_List->Add_Piece(std::move(piece), 0);
    return added;
  };
  TPanel_Piece& armed = add(1, true);
  TPanel_Piece& unarmed = add(1, false);
  TPanel_Piece& computers = add(2, true);
  TPanel_Piece& still = add(1, true);
  still.Speed = 0;
  still.Fleet = 0;
  still.Can_Board = still.Carries_Kind_26 = false;
  const TCommands always{1, 2, 3, 4, 5};
  // This is the set for a shown piece. Selecting the same piece gives all of it except 11.
  const TCommands one_ship{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 18, 19, 22};
  struct TCase {
    const char* What;
    std::int32_t Piece;  // the shown piece, 0 the selection
    std::vector<const TPanel_Piece*> Selected;
    TCommands Expected;
  };
  // A group is offered what all its pieces allow. One unarmed ship takes 7 and 8 from the pair,
  // the piece with its flags off takes 6, 14, 18, 19 and 22, and one computer's piece leaves only
  // the constant five.
  const std::vector<TCase> cases = {
      {"no selection", 0, {}, always},
      {"one own ship shown", armed.Piece_Id, {}, one_ship},
      {"one own ship selected",
       0,
       {&armed},
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 16, 18, 19, 22}},
      {"two ships, one unarmed",
       0,
       {&armed, &unarmed},
       {1, 2, 3, 4, 5, 6, 9, 10, 12, 13, 14, 16, 18, 19, 22}},
      {"a computer's piece shown", computers.Piece_Id, {}, always},
      {"a computer's piece among the selected", 0, {&armed, &computers}, always},
      {"every flag off", still.Piece_Id, {}, {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 16}},
      {"every flag off, selected", 0, {&armed, &still}, {1, 2, 3, 4, 5, 7, 8, 9, 10, 12, 13, 16}},
  };
  Orders->Set_Display_Mode(7);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    // The selection lives in the shared list, so each case clears what the one before it selected.
    Combat_Draw_Object_List->Deselect_All();
    for (const TPanel_Piece* piece : c.Selected)
      Combat_Draw_Object_List->Get_Piece_By_Id(piece->Piece_Id)->Set_Selected(true);
    // A piece id other than 0 is judged alone; 0 makes the panel look at the selected pieces.
    Orders->Update_For_Space_Combat(c.Piece);
    EXPECT_EQ(Offered(), c.Expected);
  }
  // The transfer of units stays off until its window exists; outside the
  // space combat modes nothing changes.
  Orders->Set_Display_Mode(0);
  // In mode 7 this piece would turn command 6 on, so finding it off shows that the call has no
  // effect in mode 0.
  Orders->Update_For_Space_Combat(armed.Piece_Id);
  EXPECT_FALSE(Orders->Is_Command_Available(6));
  Combat_Draw_Object_List.reset();
}

// A ground piece of the type, owner and speed, with a weapon when armed.
struct TGround_Panel_Piece : TCombat_Draw_Object {
  // Type and speed are separate arguments, so a building that moves and a unit that stands still
  // can both be made, which tells rules about kind from rules about speed.
  TGround_Panel_Piece(std::uint8_t type, std::uint16_t owner, bool armed, float speed)
      : TCombat_Draw_Object(type), Speed(speed) {
    Owner_Empire = owner;
    if (armed) Add_Weapon(TCombat_Weapon_Rec{});
  }
  float Get_Maximum_Speed() const override { return Speed; }
  float Speed;
};

TEST_F(Lower_Panels, TheGroundCombatPageOffersWhatTheUnitsAllow) {
  using namespace Combat_Piece_Kind;
  Combat_Draw_Object_List = std::make_unique<TCombat_Draw_Object_List>();
  Empire_List->Get_Empire(2)->Set_Computer_Controlled(true);
  auto add = [](std::uint8_t type, std::uint16_t owner, bool armed,
                float speed) -> TGround_Panel_Piece& {
    auto piece = std::make_unique<TGround_Panel_Piece>(type, owner, armed, speed);
    TGround_Panel_Piece& added = *piece;
    Combat_Draw_Object_List->Add_Piece(std::move(piece), 0);
    return added;
  };
  const TGround_Panel_Piece& unit = add(Ground_Unit, 1, true, 1);
  const TGround_Panel_Piece& unarmed = add(Ground_Unit, 1, false, 1);
  const TGround_Panel_Piece& still = add(Ground_Unit, 1, true, 0);
  const TGround_Panel_Piece& facility = add(Ground_Facility, 1, true, 0);
  const TGround_Panel_Piece& moving_building = add(Ground_Building, 1, false, 1);
  const TGround_Panel_Piece& computers = add(Ground_Unit, 2, true, 1);
  const TCommands always{1, 2, 3, 4, 5};
  struct TCase {
    const char* What;
    std::int32_t Piece;  // the shown piece, 0 the selection
    std::vector<const TGround_Panel_Piece*> Selected;
    TCommands Expected;
  };
  // Command 6 follows speed: the moving building has it, the still unit and the facility do not. 7
  // and 8 need every piece armed, and 9 also needs the piece to be shown, not selected. 10 to 12
  // belong to units, and 10 survives a still unit in a group although that unit shown alone lacks
  // it.
  const std::vector<TCase> cases = {
      {"no selection", 0, {}, always},
      {"an own unit shown", unit.Piece_Id, {}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
      {"a unit standing still shown", still.Piece_Id, {}, {1, 2, 3, 4, 5, 7, 8, 9, 12}},
      {"a facility shown", facility.Piece_Id, {}, {1, 2, 3, 4, 5, 7, 8, 9}},
      {"a building that moves shown", moving_building.Piece_Id, {}, {1, 2, 3, 4, 5, 6}},
      {"a computer's unit shown", computers.Piece_Id, {}, always},
      {"one unit selected", 0, {&unit}, {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12}},
      {"with an unarmed unit", 0, {&unit, &unarmed}, {1, 2, 3, 4, 5, 6, 10, 11, 12}},
      {"with a unit standing still", 0, {&unit, &still}, {1, 2, 3, 4, 5, 7, 8, 10, 12}},
      {"with a facility", 0, {&unit, &facility}, {1, 2, 3, 4, 5, 7, 8}},
      {"with a computer's unit", 0, {&unit, &computers}, always},
  };
  Orders->Set_Display_Mode(10);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    Combat_Draw_Object_List->Deselect_All();
    for (const TGround_Panel_Piece* piece : c.Selected)
      Combat_Draw_Object_List->Get_Piece_By_Id(piece->Piece_Id)->Set_Selected(true);
    Orders->Update_For_Ground_Combat(c.Piece);
    EXPECT_EQ(Offered(), c.Expected);
  }
  // The panel leaves the ground combat mode before the pieces it was looking at are destroyed.
  Orders->Set_Display_Mode(0);
  Combat_Draw_Object_List.reset();
}

// ---- Sector list ----

TEST_F(Lower_Panels, ALoneShipShowsItsTopPanelAndPublishesItself) {
  const std::int32_t ship = Ship(Loc(0, 0));
  List->Load_Current_Sector();
  // View 2 shows a single item with its top panel and view 1 the grid of cells. A sector holding
  // one item goes straight to view 2.
  EXPECT_EQ(List->View(), 2);
  EXPECT_NE(dynamic_cast<TDC_Report_Ship_Top*>(List->Top_Report()), nullptr);
  EXPECT_FALSE(List->Grid()->f_visible);
  // Calling back() on an empty vector is undefined, so this has to stop the test before the next
  // lines.
  ASSERT_FALSE(Published.empty());
  EXPECT_EQ(Published.back().Object, ship);
  EXPECT_EQ(Published.back().Fleet, 0);
  std::vector<std::uint8_t> kinds;
  std::vector<std::int32_t> ids;
  // Get_Selection takes the kinds first and the ids second, the reverse of the callback's order.
  // It returns the lone ship as a list of one, while the callback named it by its object argument.
  List->Get_Selection(kinds, ids);
  EXPECT_EQ(kinds, (std::vector<std::uint8_t>{19}));
  EXPECT_EQ(ids, (std::vector<std::int32_t>{ship}));
}

TEST_F(Lower_Panels, OwnFleetsListFirstThenTheOtherObjects) {
  // The planet is added first and still has to come second in the list, so the order is not simply
  // that of creation.
  const std::int32_t planet = Planet(Loc(0, 0));
  const std::int32_t a = Ship(Loc(0, 0)), b = Ship(Loc(0, 0));
  const int fleet = Fleet(Loc(0, 0), {a, b});
  List->Load_Current_Sector();
  ASSERT_EQ(List->View(), 1);
  // Four things stand in the sector, but the two ships are covered by their fleet's entry and get
  // none of their own.
  ASSERT_EQ(List->Entry_Count(), 2);
  EXPECT_EQ(List->Entry(1).Fleet_Id, fleet);
  // An entry names either a fleet or an object; the field not used is 0.
  EXPECT_EQ(List->Entry(1).Object_Id, 0);
  EXPECT_EQ(List->Entry(2).Object_Id, planet);
  EXPECT_EQ(List->Entry(2).Kind, Space_Object_Kind::Planet);
  EXPECT_EQ(Published.back().Ids, std::vector<std::int32_t>{}) << "nothing selected yet";
  List->Entry_Clicked(1, 0);
  EXPECT_EQ(Published.back().Ids, (std::vector<std::int32_t>{fleet}));
  EXPECT_EQ(Published.back().Kinds, (std::vector<std::uint8_t>{29}));
  // A sector holding only the fleet shows the fleet alone.
  Object(planet).Sector = Loc(2, 2);
  List->Load_Current_Sector();
  EXPECT_EQ(List->View(), 2);
  EXPECT_EQ(List->Single_Fleet(), fleet);
  EXPECT_NE(dynamic_cast<TDC_Report_Fleet_Top*>(List->Top_Report()), nullptr);
}

TEST_F(Lower_Panels, AReloadKeepsSelectionAndTopRowOnlyInTheSameSector) {
  // Thirteen entries make more rows than the grid shows at once, so it can be scrolled. The next
  // sector gets two planets, because a single one would open in view 2.
  for (int n = 0; n < 13; ++n) Planet(Loc(0, 0));
  Planet(Loc(1, 0));
  Planet(Loc(1, 0));
  List->Load_Current_Sector();
  ASSERT_EQ(List->Entry_Count(), 13);
  List->Entry_Clicked(6, 0);
  List->Grid()->Set_Top_Index(2);
  // The index is read back from the grid instead of being taken as 2. It has to be above 1,
  // because a reload that went back to the top would otherwise pass too.
  const std::int32_t top = List->Grid()->f_top_index;
  ASSERT_GT(top, 1);
  List->Load_Current_Sector();
  EXPECT_EQ(List->Grid()->f_top_index, top);
  for (std::int32_t n = 1; n <= 13; ++n) EXPECT_EQ(List->Entry(n).Selected, n == 6 ? 1 : 0);
  // Another sector starts at the top.
  Current_Sector_Number = Loc(1, 0);
  List->Load_Current_Sector();
  EXPECT_EQ(List->Entry_Count(), 2);
  EXPECT_EQ(List->Grid()->f_top_index, 1);
  // An empty sector lists nothing and leaves buttons 1 and 2 off.
  Current_Sector_Number = Loc(2, 2);
  List->Load_Current_Sector();
  // An empty sector stays in the list view; only a sector with exactly one entry opens in view 2.
  EXPECT_EQ(List->View(), 1);
  EXPECT_EQ(List->Entry_Count(), 0);
  EXPECT_FALSE(List->Is_Button_Enabled(1));
  EXPECT_FALSE(List->Is_Button_Enabled(2));
}

// A left click on a cell adds its item to the selection or takes it out,
// with or without Shift or Ctrl held; a right click shows the item alone;
// the middle button does nothing.
TEST_F(Lower_Panels, CellClicksToggleTheSelectionWhateverKeysAreHeld) {
  const std::int32_t planet = Planet(Loc(0, 0));
  const std::int32_t a = Ship(Loc(0, 0)), b = Ship(Loc(0, 0));
  List->Load_Current_Sector();
  ASSERT_EQ(List->Entry_Count(), 3);
  ASSERT_EQ(List->Entry(1).Object_Id, planet);
  ASSERT_EQ(List->Entry(2).Object_Id, a);
  TDC_Image_List& grid = *List->Grid();
  // Calls the grid's mouse handler directly. The hovered row is set by hand because no mouse
  // movement comes before it, and x is the middle of the cell: its left edge plus half the
  // picture's width.
  const auto click = [&grid](std::int32_t cell, std::int32_t button, std::uint8_t keys) {
    grid.f_hover_index = 1;  // the first row of cells
    grid.f_on_mouse_up(button, keys, grid.Column_Left(cell) + grid.f_picture_width / 2, 0, false);
  };
  using namespace Shift_State;
  constexpr std::int32_t left = 0, right = 1, middle = 2;
  struct Step {
    std::int32_t cell, button;
    std::uint8_t keys;
    std::vector<std::int32_t> selected;  // the published ids after the click
  };
  // Each step builds on the one before. The ids come in list order, not in the order of the
  // clicks: in the sixth step b is already selected and adding the planet gives planet, then b.
  const std::vector<Step> steps{
      {1, left, 0, {planet}},
      {2, left, 0, {planet, a}},
      {1, left, 0, {a}},
      {3, left, Shift, {a, b}},
      {2, left, Ctrl, {b}},
      {1, left, Shift | Ctrl, {planet, b}},
      {3, middle, 0, {planet, b}},
      {3, left, Ctrl, {planet}},
      {1, left, Shift, std::vector<std::int32_t>{}},
  };
  for (std::size_t n = 0; n < steps.size(); ++n) {
    const Step& step = steps[n];
    SCOPED_TRACE(testing::Message() << "click " << n + 1);
    click(step.cell, step.button, step.keys);
    EXPECT_EQ(List->View(), 1);
    EXPECT_EQ(Published.back().Ids, step.selected);
  }
  click(2, right, Ctrl);
  EXPECT_EQ(List->View(), 2);
  // A right click publishes the item as the single object, so this reads Object and not the id
  // list.
  EXPECT_EQ(Published.back().Object, a);
}

TEST_F(Lower_Panels, DeferredRequestsActOnceOnTheSecondPass) {
  Ship(Loc(0, 0));
  const std::int32_t before = List->Load_Count();
  for (int n = 0; n < 3; ++n) List->Request_Sector_Reload();
  List->Timer_Step(0);
  EXPECT_EQ(List->Load_Count(), before);
  // A request between the two passes does not start the wait again: the next pass loads, and the
  // four requests together make one load.
  List->Request_Sector_Reload();
  List->Timer_Step(0);
  EXPECT_EQ(List->Load_Count(), before + 1);
  // The request is used up by its load, so a further pass does nothing.
  List->Timer_Step(0);
  EXPECT_EQ(List->Load_Count(), before + 1);
  // A selection cancels a pending reload and shows its item.
  const std::int32_t other = Ship(Loc(1, 0));
  List->Request_Sector_Reload();
  List->Request_Select(other, 0);
  List->Timer_Step(0);
  List->Timer_Step(0);
  EXPECT_EQ(List->Load_Count(), before + 1);
  EXPECT_EQ(List->View(), 2);
  EXPECT_EQ(List->Get_Shown_Object_Id(), other);
  // Drawing notices a new current sector and loads it, unless a request
  // is pending.
  List->Set_Visible(true);
  // The count is read after the list is made visible, so a load caused by showing it would not
  // count here.
  const std::int32_t loads = List->Load_Count();
  Current_Sector_Number = Loc(2, 2);
  List->Request_Sector_Reload();
  List->Draw_Control();
  // The sector has changed, but drawing leaves the load to the pending request; otherwise the
  // sector would load twice.
  EXPECT_EQ(List->Load_Count(), loads);
  List->Timer_Step(0);
  List->Timer_Step(0);
  EXPECT_EQ(List->Load_Count(), loads + 1);
  Current_Sector_Number = Loc(0, 0);
  List->Draw_Control();
  // With no request pending, drawing loads the new sector at once, without a timer pass. The
  // second draw finds the sector already loaded.
  EXPECT_EQ(List->Load_Count(), loads + 2);
  List->Draw_Control();
  EXPECT_EQ(List->Load_Count(), loads + 2);
}

TEST_F(Lower_Panels, TheButtonsFollowTheViewAndAskForReports) {
  const std::int32_t ship = Ship(Loc(0, 0));
  Planet(Loc(0, 0));
  std::vector<TReport_Request> reports;
  std::vector<std::string> messages;
  List->On_Launch_Report = [&reports](const TReport_Request& r) { reports.push_back(r); };
  List->On_Message = [&messages](const std::string& title, const std::string&) {
    messages.push_back(title);
  };
  List->Set_Display_Mode(0);  // loads the sector: the ship and the colony
  ASSERT_EQ(List->View(), 1);
  struct TCase {
    const char* Name;
    std::int32_t View;
    std::vector<bool> Enabled;  // buttons 1 to 6
  };
  // The cases run in this order because loading a sector with two items opens the list, and the
  // second case then switches to the single view. Buttons 1 and 2 work only in the list and button
  // 3 only in the single view.
  const std::vector<TCase> cases = {{"list", 1, {true, true, false, true, false, true}},
                                    {"single", 2, {false, false, true, true, true, true}}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    if (c.View == 2) List->Show_Entry(1);
    ASSERT_EQ(List->View(), c.View);
    for (std::int32_t b = 1; b <= 6; ++b)
      EXPECT_EQ(List->Is_Button_Enabled(b), c.Enabled[b - 1]) << b;
  }
  // Full report of the ship shown, then the system's report.
  List->Press_Button(5);
  List->Press_Button(6);
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0].Report_Kind, 19);
  EXPECT_EQ(reports[0].Object_Id, ship);
  EXPECT_EQ(reports[0].Value_1, 1);
  EXPECT_EQ(reports[0].Value_2, Loc(0, 0));
  EXPECT_EQ(reports[1].Report_Kind, 14);
  EXPECT_EQ(reports[1].Object_Id, 1);
  // The sector view is refused where the player has no detection.
  List->Press_Button(4);
  EXPECT_EQ(messages.size(), 1u);
  // Back to the list; select all, then none.
  List->Press_Button(3);
  EXPECT_EQ(List->View(), 1);
  List->Press_Button(1);
  EXPECT_EQ(Published.back().Ids.size(), 2u);
  List->Press_Button(2);
  EXPECT_TRUE(Published.back().Ids.empty());
}

TEST_F(Lower_Panels, ATopPanelOpensItsReportOnAClickInsideAndRefreshesWhileShown) {
  const std::int32_t ship = Ship(Loc(0, 0));
  std::vector<TReport_Request> opened;
  // The opener is static and shared by all top panels. It captures a local vector by reference, so
  // it has to be cleared before the test ends.
  TDC_Report_Top_Base::Main_Screen_Report_Opener = [&opened](const TReport_Request& r) {
    opened.push_back(r);
  };
  struct TCase {
    const char* Name;
    std::int32_t Button, X, Y;
    bool No_Click;
    std::int32_t Mode;
    bool Opens;
  };
  // The panel stands at 10, 20 and its far edges count as inside: x from 10 to 502 and y from 20
  // to 160. A click at x 503 misses.
  const std::vector<TCase> cases = {
      {"right and bottom edges", 0, 10 + 492, 20 + 140, false, 0, true},
      {"left and top edges", 0, 10, 20, false, 0, true},
      {"past the right edge", 0, 10 + 493, 30, false, 0, false},
      {"right button", 1, 50, 50, false, 0, false},
      {"inside a report", 0, 50, 50, true, 0, false},
      {"in the movement replay", 0, 50, 50, false, 14, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    opened.clear();
    TDC_Report_Ship_Top top(nullptr, nullptr);
    top.Set_Name_And_Position("Top", 10, 20);
    top.f_open_through_main_screen = true;
    top.f_no_click = c.No_Click;
    top.f_display_mode = c.Mode;
    top.Set_Object(1, false, c.No_Click ? 1 : 0, 0, ship);
    top.Handle_Mouse_Down(c.Button, 0, c.X, c.Y);
    ASSERT_EQ(opened.size(), c.Opens ? 1u : 0u);
    if (c.Opens) {
      EXPECT_EQ(opened[0].Report_Kind, 19);
      EXPECT_EQ(opened[0].Object_Id, ship);
      EXPECT_EQ(opened[0].Viewing_Empire, 1);
    }
  }
  TDC_Report_Top_Base::Main_Screen_Report_Opener = nullptr;
  // The refresh timer runs only while the panel is shown, every 500 ms.
  TDC_Report_Ship_Top top(nullptr, nullptr);
  top.Set_Object(1, false, 0, 0, ship);
  const std::int32_t updates = top.f_update_count;
  // 600 ms would be enough for a refresh if the panel were shown. The hidden time is not saved up
  // either, or the first 300 ms after showing would already refresh.
  top.Timer_Step(600);
  EXPECT_EQ(top.f_update_count, updates) << "hidden";
  top.Set_Visible(true);
  top.Timer_Step(300);
  EXPECT_EQ(top.f_update_count, updates);
  // The two steps of 300 ms add up to 600 and pass the 500 ms limit once, so exactly one update
  // follows.
  top.Timer_Step(300);
  EXPECT_EQ(top.f_update_count, updates + 1);
  EXPECT_EQ(top.f_name, Object(ship).Get_Name());
  // A vanished ship asks for the sector list's reload and keeps its name.
  int reloads = 0;
  // This callback is static too and counts into a local variable, so it is cleared right after the
  // refresh it is meant for.
  TDC_Report_Top_Base::Vanished_Object_Reload = [&reloads] { ++reloads; };
  const std::string name = top.f_name;
  Space_Object_List->Free_All_Objects();
  top.Refresh();
  TDC_Report_Top_Base::Vanished_Object_Reload = nullptr;
  EXPECT_EQ(reloads, 1);
  EXPECT_EQ(top.f_name, name);
}

// ---- Order path ----

TEST_F(Lower_Panels, TheOrderPathCountsTurnsAndWalksARepeatingQueueOnce) {
  // A route of seven sectors east from the start, in one system.
  const auto route = [](std::int32_t system, std::int32_t from, std::int32_t to_system,
                        std::int32_t to, std::uint16_t, bool) {
    std::vector<std::pair<std::int32_t, std::int32_t>> steps{{system, from}};
    for (std::int32_t s = from + 1; s <= to && to_system == system; ++s)
      steps.push_back({system, s});
    return steps;
  };
  TOrders_List orders;
  orders.Add_Order(1, 1, Loc(-3, 0) + 7, 0);
  TOrder_Path_Subject subject;
  subject.Movement_Per_Turn = subject.Movement_Left = 3;
  subject.Owner = 1;
  subject.System = 1;
  subject.Sector = Loc(-3, 0);
  subject.Orders = &orders;
  auto segments = Walk_Order_Path(subject, 1, route);
  std::vector<std::int32_t> marker_turns, line_turns;
  for (const TOrder_Path_Segment_Rec& s : segments)
    (s.Kind == 1 ? marker_turns : line_turns).push_back(s.Turn);
  // Seven steps at three a turn take three in turn 0, three in turn 1 and the last in turn 2. Each
  // step gives a marker and a line, which makes the 14 segments checked below.
  EXPECT_EQ(marker_turns, (std::vector<std::int32_t>{0, 0, 0, 1, 1, 1, 2}));
  EXPECT_EQ(line_turns, marker_turns);
  ASSERT_EQ(segments.size(), 14u);
  EXPECT_EQ(segments[0].First_Sector, Loc(-3, 0));
  EXPECT_EQ(segments[0].Second_Sector, Loc(-3, 0) + 1);
  // A repeating queue back and forth: each order is walked once, starting
  // at the current one.
  TOrders_List loop;
  loop.Add_Order(1, 1, Loc(-3, 0) + 2, 0);
  loop.Add_Order(5, 1, Loc(1, 1), 0);
  loop.Set_Repeat(true);
  // Orders count from 1, so this starts the walk at the order for Loc(1, 1). It then wraps to the
  // first order and ends there; a second lap would add segments beyond the five expected.
  loop.Set_Current_Index(2);
  subject.Orders = &loop;
  // With no movement left, nothing can happen in turn 0, so the first segment already counts as
  // turn 1.
  subject.Movement_Left = 0;
  segments = Walk_Order_Path(subject, 1, route);
  ASSERT_EQ(segments.size(), 5u);
  EXPECT_EQ(segments[0].First_Sector, Loc(1, 1)) << "the current order first";
  EXPECT_EQ(segments[0].Turn, 1) << "no movement left this turn";
}

TEST_F(Lower_Panels, BarsFillBySegments) {
  struct TCase {
    double Value, Maximum;
    std::int32_t Filled;
  };
  // The expected numbers are one more than 24 * Value / Maximum, held between 0 and 24: 5 of 10
  // gives 12 + 1 = 13, 0 of 10 still fills one segment, and 10 of 10 is cut from 25 to 24. A
  // maximum of 0 gives a full bar and a negative value an empty one.
  for (const TCase& c : {TCase{5, 0, 24}, TCase{50, 10, 24}, TCase{10, 10, 24}, TCase{5, 10, 13},
                         TCase{0, 10, 1}, TCase{-5, 10, 0}}) {
    EXPECT_EQ(Ship_List_Bar_Fill(c.Value, c.Maximum), c.Filled) << c.Value << " of " << c.Maximum;
  }
}

}  // namespace
