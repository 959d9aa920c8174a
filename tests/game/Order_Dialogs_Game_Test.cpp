// The order dialogs' orders in games made from the shipped content: the
// resource conversion gives one conversion order per row, the change orders
// dialog leaves every fleet member with the working copy, and the host
// processing the player's saved orders converts what the turn-by-turn game
// converts at once.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Global.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_EventLog.h"
#include "empire/Empire_Fleet.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/ShpOrder.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "galaxy/SpaceObject_Ship.h"
#include "game/main/DC_Main_Window_Table.h"
#include "game/main/Order_Entry.h"
#include "gamedata/Datafile_GameSettings.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"
#include "support/Shipped_Game.h"
#include "turn/EndTurn_CommandLine.h"
#include "turn/Execordr_Loop.h"
#include "turn/GameOptions.h"
#include "turn/GameSaveLoad.h"
#include "turn/Master_StateMachine_Simult_Processing.h"
#include "ui/toolkit/DC_List.h"
#include "ui/windows/management/DC_Dlg_Change_Orders.h"
#include "ui/windows/management/DC_Dlg_Convert_Resources.h"

namespace {

// The main screen's part for the conversion: the window of the table,
// two clicks on the rows given and OK, the answer handed back as the main
// screen reads it.
class TOrder_Dialogs_Game_Screen : public TOrder_Entry_Screen {
 public:
  TSelected_Items Get_Selected_Items() override { return Selection; }
  void Clear_Pending_Input() override {}
  void Get_Target_Sector_For_Order(const std::string&) override {}
  void Get_Target_ID_For_Order(const std::string&, const TLongintList&, std::int32_t, std::int32_t,
                               int) override {}
  void Get_Cargo_Type_For_Order(const TSelected_Items&) override {}
  void Get_Unit_Type_For_Order(int) override {}
  void Get_Attack_Type_For_Order() override {}
  void Launch_Window_For_Selected_List_Order(std::uint8_t, std::int32_t, std::int32_t,
                                             std::int32_t) override {}
  void Ship_List_Refresh() override {}
  void Run_Selected_Orders() override {
    TLongintList ids;
    for (std::int32_t id : Selection.Ids) ids.Add(id);
    Execute_Orders_For_List(ids);
  }
  void Get_Conversion_For_Order(std::int32_t object, const std::string& title) override {
    const TDC_Main_Window_Factory* factory = Find_Main_Window("Dlg Convert Resources");
    ASSERT_NE(factory, nullptr);
    const std::unique_ptr<TDisplay_Class> window = (*factory)(nullptr, nullptr);
    auto& answer = dynamic_cast<TDC_Main_Window&>(*window);
    answer.Setup_Opening({{object}, {title}});
    auto& dialog = dynamic_cast<TDC_Dlg_Convert_Resources&>(*window);
    for (std::int32_t row : Rows) {
      dialog.From_List().Set_Selected_Index(row);
      dialog.Convert_Clicked(TDC_Dlg_Convert_Resources::Convert_Button_Name);
    }
    dialog.Button_Clicked(TDC_Dlg_Convert_Resources::OK_Button_Name);
    ASSERT_EQ(answer.Answer(), 2);
    std::vector<std::int32_t> lists[4];
    for (std::int32_t r = 0; r < answer.Answer_Value(1); ++r)
      for (int c = 0; c < 4; ++c) lists[c].push_back(answer.Answer_Value(2 + r * 4 + c));
    Conversions = dialog.Conversions();
    Entry->TactGameCommands_Set_Order_Convert_Resources(lists[0], lists[1], lists[2], lists[3]);
  }

  TSelected_Items Selection;
  std::vector<std::int32_t> Rows;
  std::vector<TDC_Dlg_Convert_Resources::TConversion> Conversions;
  TOrder_Entry* Entry = nullptr;
};

class Order_Dialogs_Game : public TShipped_Game_Test {
 protected:
  void SetUp() override { Register_Main_Windows(); }
  void TearDown() override {
    Install_Host(std::make_unique<TTest_Host>(Reports()));
    Current_Empire_Number = 0;
    Current_System_Number = Current_Sector_Number = 0;
  }

  // The current player converts on the home planet through order entry and
  // the dialog, 10 at a time: alloys to crystals twice, isotopes to alloys
  // once. Answers the home planet.
  TSpace_Object& Convert_At_Home() {
    Current_Empire_Number = 1;
    TSpace_Object& home = *Space_Object_List->Get_Object_By_ID(Home_Planet_Id(1));
    Current_System_Number = home.System;
    Current_Sector_Number = home.Sector;
    Empire_List->Get_Empire(1)->Get_Options().Convert_Resources_Value = 10;
    TOrder_Entry entry(Screen);
    Screen.Entry = &entry;
    Screen.Selection = {{Selected_Object_Item}, {home.Id}};
    Screen.Rows = {1, 1, 5};
    entry.TactGameCommands_Start_Order(65, 0, 0, 0);
    Screen.Entry = nullptr;
    return home;
  }
  static std::vector<std::int32_t> Stored() {
    const TEmpire& empire = *Empire_List->Get_Empire(1);
    return {empire.Stored_Amounts[1], empire.Stored_Amounts[2], empire.Stored_Amounts[3]};
  }

  TOrder_Dialogs_Game_Screen Screen;
};

TEST_F(Order_Dialogs_Game, TheHostConvertsWhatTheTurnByTurnGameConvertsAtOnce) {
  // Turn by turn: the orders run as they are given.
  ASSERT_TRUE(New_Shipped_Game(29, 2, 1));
  Game_Options->f_simultaneous = false;
  Game_Options->f_turn_based = true;
  const std::vector<std::int32_t> before = Stored();
  Convert_At_Home();
  const std::vector<TDC_Dlg_Convert_Resources::TConversion> converted = Screen.Conversions;
  ASSERT_EQ(converted.size(), 2u);
  std::vector<std::int32_t> want = before;
  for (const auto& c : converted) {
    want[std::size_t(c.From - 1)] -= c.Amount;
    want[std::size_t(c.To - 1)] += c.Result;
  }
  EXPECT_EQ(Stored(), want) << "turn by turn the conversions are made at once";

  // Simultaneous: the same conversions become orders with the row's fields.
  ASSERT_TRUE(New_Simultaneous_Game(29, "order_dialogs"));
  Current_Empire_Number = 0;
  std::string saved;
  ASSERT_TRUE(Save_Game_For_Players(false, saved));
  TSpace_Object& home = Convert_At_Home();
  EXPECT_EQ(Screen.Conversions, converted);
  const TOrders_List& orders = *home.Get_Orders();
  ASSERT_EQ(orders.Get_Count(), 2);
  for (int n = 1; n <= 2; ++n) {
    const TOrder& o = *orders.Get_Order(n);
    const auto& c = converted[std::size_t(n - 1)];
    EXPECT_EQ(o.Type, 65);
    EXPECT_EQ(o.System, home.System);
    EXPECT_EQ(o.Location, home.Sector);
    EXPECT_EQ(o.Target, 0);
    EXPECT_EQ((std::vector<std::int32_t>{o.Flag_1, o.Flag_2, o.Value_1, o.Value_2}),
              (std::vector<std::int32_t>{c.From, c.To, c.Amount, c.Result}));
  }
  ASSERT_TRUE(Save_Player_Order_File(saved, true));
  Current_Empire_Number = 0;

  // The host reads the saved orders and ends the turn; the conversions are
  // the event log's report of them.
  auto host = std::make_unique<TCommand_Line_Host>();
  TCommand_Line_Host& line = *host;
  Install_Host(std::move(host));
  ASSERT_EQ(Run_Command_Line_Turn(
                {Simultaneous_Game_File_Name(), Main_Strings_Text(Sec::GameOptions, 1)}, line),
            Exit_Code::Processed);
  TLoad_Result result;
  ASSERT_TRUE(
      Load_Game(Simultaneous_Game_File_Name(), false, true, true, "", "", true, false, result));
  const TEmpire_Log_Entry_List& log = Empire_List->Get_Empire(1)->Get_Event_Log();
  std::vector<std::string> reports;
  for (int n = 1; n <= log.Count(); ++n)
    if (log.Get_Entry(n)->Entry_Kind == 52) reports.push_back(log.Get_Entry(n)->Text);
  ASSERT_EQ(reports.size(), converted.size());
  for (std::size_t n = 0; n < reports.size(); ++n) {
    EXPECT_NE(reports[n].find(std::to_string(converted[n].Amount)), std::string::npos)
        << reports[n];
    EXPECT_NE(reports[n].find(std::to_string(converted[n].Result)), std::string::npos)
        << reports[n];
  }
}

// A fleet whose members hold different orders: the dialog shows the first
// member's with orders, and applying the edited copy gives it to both.
TEST_F(Order_Dialogs_Game, AppliedChangesLeaveEveryMemberWithTheWorkingCopy) {
  ASSERT_TRUE(New_Simultaneous_Game(29, "order_dialogs_fleet"));
  Current_Empire_Number = 1;
  TEmpire& owner = *Empire_List->Get_Empire(1);
  TSpace_Object& a = *Space_Object_List->Get_Object_By_ID(Add_Design_And_Ship(1, "Keel A").second);
  TSpace_Object& b = *Space_Object_List->Get_Object_By_ID(Add_Design_And_Ship(1, "Keel B").second);
  TFleet fleet(owner);
  fleet.Init_New_Fleet("", a.System, a.Sector, 0, owner.Get_Fleets().Fleets_Made);
  const int id = owner.Get_Fleets().Add_Fleet(fleet, true);
  for (TSpace_Object* ship : {&a, &b}) ship->Set_Fleet(std::uint16_t(id), 1, true, false, false);
  b.Get_Orders()->Add_Order(ORDER_MOVETO, b.System, b.Sector + 1, 0);
  b.Get_Orders()->Add_Order(ORDER_SENTRY, 0, 0, 0);
  b.Get_Orders()->Add_Order(ORDER_MOVETO, b.System, b.Sector + 2, 0);

  const TDC_Main_Window_Factory* factory = Find_Main_Window("Dlg Change Orders");
  ASSERT_NE(factory, nullptr);
  const std::unique_ptr<TDisplay_Class> window = (*factory)(nullptr, nullptr);
  dynamic_cast<TDC_Main_Window&>(*window).Setup_Opening({{0, id}, {}});
  auto& dialog = dynamic_cast<TDC_Dlg_Change_Orders&>(*window);
  dialog.Orders_List().Set_Selected_Index(3);
  dialog.Move_Button_Clicked(1);
  dialog.Move_Button_Clicked(5);
  dialog.Button_Clicked(TDC_Dlg_Change_Orders::Button_Name(2));
  const TOrders_List& copy = dialog.Working_List();
  ASSERT_EQ(copy.Get_Count(), 3);
  EXPECT_EQ(copy.Get_Order(2)->Location, b.Sector + 2);
  for (const TSpace_Object* member : {&a, &b}) {
    const TOrders_List& orders = *member->Get_Orders();
    ASSERT_EQ(orders.Get_Count(), copy.Get_Count());
    for (int n = 1; n <= copy.Get_Count(); ++n)
      EXPECT_TRUE(orders.Get_Order(n)->Equals(*copy.Get_Order(n))) << n;
    EXPECT_TRUE(orders.Get_Repeat());
    EXPECT_EQ(orders.Get_Current_Index(), 1);
  }
}

// Two crewed ships of empire 1 at its home that can move, of the first
// shipped design with an engine; none when there is no such design.
std::vector<std::int32_t> Movable_Ships_At_Home(std::int32_t home_id) {
  const TSpace_Object& home = *Space_Object_List->Get_Object_By_ID(home_id);
  std::vector<std::int32_t> ships;
  for (const std::int32_t design : Vehicle_Design_List->Get_Design_Ids_Of(1)) {
    if (Vehicle_Design_List->Get_Design_By_Id(design)->Space_Movement == 0) continue;
    for (int n = 0; n < 2; ++n) {
      TShip built;
      built.System = home.System;
      built.Sector = home.Sector;
      built.Initialise_New_Ship(1, design, true, 0, true, true);
      built.Repair_All_Components();
      TSpace_Object& added =
          *Space_Object_List->Get_Object_By_ID(Space_Object_List->Add_Object(built));
      added.Recalculate_Values();
      added.Set_Crew_Values(added.Get_Crew_Race(), added.Get_Crew_Maximum());
      added.Recalculate_Values();
      added.Restore_Movement();
      if (added.Get_Movement_Maximum() > 0) ships.push_back(added.Id);
    }
    if (!ships.empty()) break;
  }
  return ships;
}

// A free sector beside the place in its system; 0 none.
std::int32_t Sector_Beside(std::int32_t sector) {
  const std::int32_t x = TGame_Settings::Get_Location_X(sector),
                     y = TGame_Settings::Get_Location_Y(sector);
  for (std::int32_t dy = -1; dy <= 1; ++dy)
    for (std::int32_t dx = -1; dx <= 1; ++dx)
      if ((dx != 0 || dy != 0) && Game_Settings->Is_In_System_Area(x + dx, y + dy) &&
          Game_Settings->Is_Neighbour_Sector(x, y, x + dx, y + dy))
        return TGame_Settings::Make_Location(x + dx, y + dy);
  return 0;
}

// The fleet's members, given two moves and a guard order by the second
// member's list, get through the dialog the near move alone; they stand
// where the host's turn takes them in a simultaneous game and where the
// turn-by-turn game takes them at once, the same place.
TEST_F(Order_Dialogs_Game, TheHostMovesTheFleetWhereTheTurnByTurnGameMovesItAtOnce) {
  std::vector<std::vector<std::int32_t>> places;
  for (const bool simultaneous : {false, true}) {
    SCOPED_TRACE(simultaneous);
    if (simultaneous) {
      ASSERT_TRUE(New_Simultaneous_Game(29, "order_dialogs_move"));
    } else {
      ASSERT_TRUE(New_Shipped_Game(29, 2, 1));
      Game_Options->f_simultaneous = false;
      Game_Options->f_turn_based = true;
    }
    const std::int32_t home = Home_Planet_Id(1);
    const std::vector<std::int32_t> ships = Movable_Ships_At_Home(home);
    ASSERT_EQ(ships.size(), 2u);
    TSpace_Object& a = *Space_Object_List->Get_Object_By_ID(ships[0]);
    TSpace_Object& b = *Space_Object_List->Get_Object_By_ID(ships[1]);
    const std::int32_t near = Sector_Beside(a.Sector), far = Sector_Beside(near);
    ASSERT_GT(near, 0);
    TEmpire& owner = *Empire_List->Get_Empire(1);
    TFleet fleet(owner);
    fleet.Init_New_Fleet("", a.System, a.Sector, 0, owner.Get_Fleets().Fleets_Made);
    const int id = owner.Get_Fleets().Add_Fleet(fleet, true);
    for (TSpace_Object* ship : {&a, &b}) ship->Set_Fleet(std::uint16_t(id), 1, true, false, false);
    std::string saved;
    if (simultaneous) {
      Current_Empire_Number = 0;
      ASSERT_TRUE(Save_Game_For_Players(false, saved));
    }
    Current_Empire_Number = 1;
    b.Get_Orders()->Add_Order(ORDER_MOVETO, b.System, far, 0);
    b.Get_Orders()->Add_Order(ORDER_SENTRY, 0, 0, 0);
    b.Get_Orders()->Add_Order(ORDER_MOVETO, b.System, near, 0);
    const std::unique_ptr<TDisplay_Class> window =
        (*Find_Main_Window("Dlg Change Orders"))(nullptr, nullptr);
    dynamic_cast<TDC_Main_Window&>(*window).Setup_Opening({{0, id}, {}});
    auto& dialog = dynamic_cast<TDC_Dlg_Change_Orders&>(*window);
    // The near move up twice, then the far move and the guard order deleted.
    for (const auto& [row, button] : {std::pair{3, 1}, {2, 1}, {2, 3}, {2, 3}}) {
      dialog.Orders_List().Set_Selected_Index(row);
      dialog.Move_Button_Clicked(button);
    }
    dialog.Button_Clicked(TDC_Dlg_Change_Orders::Button_Name(2));
    ASSERT_EQ(dialog.Working_List().Get_Count(), 1);
    ASSERT_EQ(dialog.Working_List().Get_Order(1)->Location, near);
    if (simultaneous) {
      ASSERT_TRUE(Save_Player_Order_File(saved, true));
      Current_Empire_Number = 0;
      auto host = std::make_unique<TCommand_Line_Host>();
      TCommand_Line_Host& line = *host;
      Install_Host(std::move(host));
      ASSERT_EQ(Run_Command_Line_Turn(
                    {Simultaneous_Game_File_Name(), Main_Strings_Text(Sec::GameOptions, 1)}, line),
                Exit_Code::Processed);
      TLoad_Result result;
      ASSERT_TRUE(
          Load_Game(Simultaneous_Game_File_Name(), false, true, true, "", "", true, false, result));
    } else {
      TLongintList ids;
      for (std::int32_t ship : ships) ids.Add(ship);
      Execute_Orders_For_List(ids);
      for (int frame = 0; frame < 2000 && Movement_Loop_Active; ++frame) Execute_Orders_Timer(50);
    }
    std::vector<std::int32_t> place;
    for (std::int32_t ship : ships)
      place.push_back(Space_Object_List->Get_Object_By_ID(ship)->Sector);
    EXPECT_EQ(place, (std::vector<std::int32_t>{near, near}));
    places.push_back(place);
  }
  EXPECT_EQ(places.front(), places.back());
}

}  // namespace
