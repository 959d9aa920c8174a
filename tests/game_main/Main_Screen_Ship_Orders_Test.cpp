// The colonise and warp-point commands of a new game from the shipped
// content, given through the main screen's order entry and carried out by
// the turn's order execution: each acts, or the player is told why not.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Global.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "galaxy/SpaceObject_Ship.h"
#include "game/main/Order_Entry.h"
#include "rules/Abilities_Base.h"
#include "rules/Datafile_Main_Strings.h"
#include "support/Shipped_Game.h"
#include "support/Test_Host.h"
#include "turn/Execordr_Loop.h"
#include "turn/Master_StateMachine.h"

namespace {

// Both tests lean on what this game puts in the home system: an uncolonised planet of the home
// planet's physical type, and a warp point leading elsewhere. They assert both, so another seed
// may stop them there.
constexpr std::int32_t Ship_Orders_Seed = 47;

// The sector list's selection: one ship.
class TOne_Ship_Host : public TTest_Host {
 public:
  using TTest_Host::TTest_Host;
  void Get_Ship_List_Selection(std::vector<std::int32_t>& kinds,
                               std::vector<std::int32_t>& ids) override {
    kinds.assign(1, Selected_Object_Item);
    ids.assign(1, Ship);
  }
  std::int32_t Ship = 0;
};

// The main screen's side of order entry: it hands out the host's selection
// and keeps the messages it would show.
class TShip_Orders_Screen : public TOrder_Entry_Screen {
 public:
  explicit TShip_Orders_Screen(const TOne_Ship_Host& host) : m_host(host) {}
  TSelected_Items Get_Selected_Items() override { return {{Selected_Object_Item}, {m_host.Ship}}; }
  void Clear_Pending_Input() override {}
  // The requests for a target or a choice do nothing here. Give supplies the sector itself, so no
  // window has to answer.
  void Get_Target_Sector_For_Order(const std::string&) override {}
  void Get_Target_ID_For_Order(const std::string&, const TLongintList&, std::int32_t, std::int32_t,
                               int) override {}
  void Get_Cargo_Type_For_Order(const TSelected_Items&) override {}
  void Get_Unit_Type_For_Order(int) override {}
  void Get_Attack_Type_For_Order() override {}
  void Launch_Window_For_Selected_List_Order(std::uint8_t, std::int32_t, std::int32_t,
                                             std::int32_t) override {}
  void Ship_List_Refresh() override {}
  void Show_Order_Message(const std::string& title, const std::string& text) override {
    Messages.push_back(title + ": " + text);
  }
  std::vector<std::string> Messages;

 private:
  // Only a reference is kept, so the host must outlive this screen.
  const TOne_Ship_Host& m_host;
};

class Main_Screen_Ship_Orders : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(New_Shipped_Game(Ship_Orders_Seed, 2, 1));
    Master_State_Machine = std::make_unique<TMaster_State_Machine>();
    Master_State_Machine->Set_State(Master_State::First_Turn);
    // Each frame runs the order execution first and then applies the state change it may have
    // asked for. The bound keeps a first turn that never settles from hanging the run.
    for (int frame = 0; frame < 50000; ++frame) {
      Execute_Orders_Timer(100);
      Master_State_Machine->Apply_Pending_State();
      // The state alone is not enough: another change may still be pending, or the movement loop
      // may still be running, while Giving_Orders is already current.
      if (Master_State_Machine->Get_Current_State() == Master_State::Giving_Orders &&
          Master_State_Machine->Get_Pending_State() == 0 && !Movement_Loop_Active)
        break;
    }
    auto host = std::make_unique<TOne_Ship_Host>(Reports());
    Host_Of_Test = host.get();
    Install_Host(std::move(host));
    Screen = std::make_unique<TShip_Orders_Screen>(*Host_Of_Test);
    Entry = std::make_unique<TOrder_Entry>(*Screen);
    Home = Space_Object_List->Get_Object_By_ID(Home_Planet_Id(1));
    ASSERT_NE(Home, nullptr);
    Current_System_Number = Home->System;
    Current_Sector_Number = Home->Sector;
    // Whatever the first turn reported is dropped, since the tests count reports from zero.
    Reports().clear();
  }
  void TearDown() override {
    // Entry refers to Screen and Screen refers to the installed host, so they are taken down in
    // that order before the host is replaced.
    Entry.reset();
    Screen.reset();
    Install_Host(std::make_unique<TTest_Host>(Reports()));
    Master_State_Machine.reset();
  }

  // A new ship of the person's first stock design that passes the test,
  // at the place with the movement left, selected; 0 when no design does.
  std::int32_t Selected_Ship(bool (*fits)(TSpace_Object&), std::int32_t system, std::int32_t sector,
                             std::uint16_t movement_left) {
    // Each design is tried by building a real ship of it. Those that fail the test stay in the
    // object list at the same place, so if the third design fits, two unselected ships stand
    // beside the selected one.
    for (const std::int32_t design : Vehicle_Design_List->Get_Design_Ids_Of(1)) {
      TShip built;
      built.System = system;
      built.Sector = sector;
      built.Initialise_New_Ship(1, design, true, 0, true, true);
      built.Repair_All_Components();
      const std::int32_t id = Space_Object_List->Add_Object(built);
      // From here on the test changes the object the list returns for the id, not built, which
      // ends with this pass of the loop.
      auto& ship = dynamic_cast<TShip&>(*Space_Object_List->Get_Object_By_ID(id));
      if (!fits(ship)) continue;
      // The maximum is the same whatever the design's engines, so movement_left alone decides
      // whether the ship can act this turn.
      ship.Movement_Maximum = 3;
      ship.Movement_Left = movement_left;
      Host_Of_Test->Ship = id;
      return id;
    }
    return 0;
  }
  // The first object of the home system that passes the test.
  TSpace_Object* In_Home_System(bool (*fits)(const TSpace_Object&)) const {
    for (int n = 1; n <= Space_Object_List->Get_Count(); ++n) {
      TSpace_Object* object = Space_Object_List->Get_Object_By_Index(n);
      if (object && object->System == Home->System && fits(*object)) return object;
    }
    return nullptr;
  }
  // It is static so that the tests' lambdas can call it without a capture. A lambda with a capture
  // would not convert to the plain function pointers the helpers take.
  static std::uint8_t Home_Physical_Type() {
    return Space_Object_List->Get_Object_By_ID(Home_Planet_Id(1))->Get_Physical_Type();
  }
  // The command given by its sector click, then the turn's frames.
  void Give(std::uint8_t kind, std::int32_t system, std::int32_t sector) {
    // The order is started by kind first, and the location then completes it. All 2000 frames are
    // run, with no early stop, so the checks come after the order has had its time to act.
    Entry->TactGameCommands_Start_Order(kind, 0, 0, 0);
    Entry->TactGameCommands_Set_Order_Target_Location(system, sector);
    for (int frame = 0; frame < 2000; ++frame) Execute_Orders_Timer(50);
  }

  TOne_Ship_Host* Host_Of_Test = nullptr;
  std::unique_ptr<TShip_Orders_Screen> Screen;
  std::unique_ptr<TOrder_Entry> Entry;
  const TSpace_Object* Home = nullptr;
};

TEST_F(Main_Screen_Ship_Orders, AColonyShipWithoutAHoldColonisesWithNoCargoMessage) {
  TSpace_Object* planet = In_Home_System([](const TSpace_Object& o) {
    // The planet is of the home planet's physical type because the ship below is chosen by its
    // ability to colonise that same type.
    return o.Get_Kind() == Space_Object_Kind::Planet && !o.Is_Colonized() &&
           o.Get_Physical_Type() == Home_Physical_Type();
  });
  ASSERT_NE(planet, nullptr);
  const std::int32_t ship = Selected_Ship(
      [](TSpace_Object& o) {
        return o.Get_Abilities().Has_Colonize_Ability_For_Type(1, Home_Physical_Type());
      },
      Home->System, Home->Sector, 3);
  ASSERT_NE(ship, 0) << "a stock colony ship";
  // This pins the case under test: a ship with room for this kind of cargo would not show that a
  // missing hold goes without a message.
  ASSERT_EQ(Space_Object_List->Get_Object_By_ID(ship)->Get_Cargo_Capacity_By_Kind(1), 0);
  Give(6, planet->System, planet->Sector);
  EXPECT_TRUE(planet->Is_Colonized());
  EXPECT_EQ(planet->Get_Owner_Empire(), 1);
  // The two lists are separate channels: Reports() is filled through the installed host, Messages
  // by the order entry's own screen. Both must stay empty.
  EXPECT_EQ(Reports(), std::vector<std::string>{});
  EXPECT_EQ(Screen->Messages, std::vector<std::string>{});
}

TEST_F(Main_Screen_Ship_Orders, EnterWarpPointGoesThroughOrSaysItWaitsForTheNextTurn) {
  const TSpace_Object* point = In_Home_System(
      [](const TSpace_Object& o) { return o.Get_Kind() == Space_Object_Kind::Warp_Point; });
  ASSERT_NE(point, nullptr);
  const std::int32_t destination = point->Get_Warp_Destination_System();
  // If the point led back to its own system, the ship's final system could not tell passing
  // through from waiting.
  ASSERT_NE(destination, point->System);
  const std::string waits = Main_Strings->Get_Log_Word(51) + ": ";
  struct TCase {
    std::uint16_t Movement_Left;
    std::int32_t Ends_In;
    std::size_t Messages;
  };
  // With 3 movement left the ship must end in the destination system with no report. With 0 it
  // must still be in the point's system, with one report.
  for (const TCase& c : {TCase{3, destination, 0}, TCase{0, point->System, 1}}) {
    SCOPED_TRACE(c.Movement_Left);
    Reports().clear();
    // Any design passes, so the ship is of the first stock design and the two cases differ only in
    // movement left.
    const std::int32_t id = Selected_Ship([](TSpace_Object&) { return true; }, point->System,
                                          point->Sector, c.Movement_Left);
    ASSERT_NE(id, 0);
    const TSpace_Object& ship = *Space_Object_List->Get_Object_By_ID(id);
    Give(5, point->System, point->Sector);
    EXPECT_EQ(ship.System, c.Ends_In);
    ASSERT_EQ(Reports().size(), c.Messages);
    if (c.Messages == 1) {
      // Searching backwards from position 0 can match only at the start, so a result of 0 means
      // the report begins with the log word and the ship's name. The text after them is left open.
      EXPECT_EQ(Reports()[0].rfind(waits + ship.Get_Name(), 0), 0u) << Reports()[0];
      EXPECT_EQ(ship.Get_Orders()->Get_Count(), 1) << "the warp order waits for the next turn";
    }
  }
  // This is checked once for both cases: even the notice that the ship waits arrives as a report
  // and not as an order entry message.
  EXPECT_EQ(Screen->Messages, std::vector<std::string>{});
}

}  // namespace
