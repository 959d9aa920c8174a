// Selection cycling over a small galaxy: where the vehicle search starts in
// each direction, which vehicles need orders, the places a pass skips, and
// the fleet and colony steps.

#include "game/main/Selection_Cycling.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "core/Host_Interface.h"
#include "empire/Empire_Fleet.h"
#include "galaxy/ShpOrder.h"
#include "tests/galaxy/Space_Object_Test_Fixture.h"
#include "tests/turn/Turn_Test_Support.h"
#include "ui/toolkit/DC_Option_List.h"
#include "ui/windows/setup/DC_Dlg_Empire_Options.h"

using namespace Space_Object_Test;
using Turn_Test::Loc;

namespace {

// Notes every selection the sector list is asked for: (object, fleet).
class TSelect_Host : public THost {
 public:
  explicit TSelect_Host(std::vector<std::pair<std::int32_t, int>>& selected)
      : m_selected(selected) {}
  void Request_Ship_List_Select(std::int32_t item, std::int16_t item_value) override {
    m_selected.emplace_back(item, item_value);
  }

 private:
  // A reference to the fixture's Selected, so that vector has to outlive the installed host;
  // TearDown uninstalls the host while the fixture's members still exist.
  std::vector<std::pair<std::int32_t, int>>& m_selected;
};

class Selection_Cycling : public TSpace_Object_Test {
 protected:
  // The base fixture runs first because the grid, the lists and the host are set on top of the
  // world it makes. TearDown undoes this in the opposite order.
  void SetUp() override {
    TSpace_Object_Test::SetUp();
    Turn_Test::Set_Seven_By_Seven_Grid(*Game_Settings, 65);
    Number_Of_Players = 3;
    System_List->Set_Explored(0, 1);
    Install_Host(std::make_unique<TSelect_Host>(Selected));
  }
  void TearDown() override {
    Install_Host(nullptr);
    // Cycling moves these globals to the place of what it selects, so they are put back to 0 for
    // the next test.
    Current_System_Number = Current_Sector_Number = 0;
    Number_Of_Players = 0;
    TSpace_Object_Test::TearDown();
  }

  // Adds a ship of player 1 and returns its id. Movement is set on the object looked up by that
  // id, after the add; the default of 3 leaves it movement to spend, which a turn-based search
  // asks for.
  static std::int32_t Ship(std::int32_t system, std::int32_t sector, std::uint16_t movement = 3) {
    TShip ship;
    ship.Owner = 1;
    ship.System = system;
    ship.Sector = sector;
    const std::int32_t id = Space_Object_List->Add_Object(ship);
    auto& added = dynamic_cast<TShip&>(*Space_Object_List->Get_Object_By_ID(id));
    added.Movement_Maximum = added.Movement_Left = movement;
    return id;
  }
  // Player 1's vehicles in the order the system list gives them, which the expectations use
  // instead of the order of creation. The copy counts from 0, while TLongintList's Get_Item counts
  // from 1.
  static std::vector<std::int32_t> Vehicle_List() {
    TLongintList ids;
    System_List->Get_Player_Vehicle_IDs(1, ids);
    return {ids.Items(), ids.Items() + ids.Count()};
  }
  static TEmpire_Options& Options() { return Empire_List->Get_Empire(1)->Get_Options(); }
  // The object ids selected so far.
  std::vector<std::int32_t> Objects() const {
    std::vector<std::int32_t> ids;
    for (const auto& [object, fleet] : Selected) ids.push_back(object);
    return ids;
  }

  std::vector<std::pair<std::int32_t, int>> Selected;
  TSelection_Cycling Cycling;
};

// The four ships alternate between systems 1 and 2. A fresh forward step selects list[0]; after a
// reset, a back step selects list[2] and not list[3]. The reset matters: without it the back step
// would go on from list[0].
TEST_F(Selection_Cycling, AFreshForwardStepExaminesTheFirstVehicleAndABackStepTheOneBeforeLast) {
  for (int n = 0; n < 4; ++n) Ship(n % 2 + 1, Loc(n - 1, 0));
  const std::vector<std::int32_t> list = Vehicle_List();
  ASSERT_EQ(list.size(), 4u);
  Cycling.Cycle_Ship_Needing_Orders(true);
  Cycling.Reset_Selection_Cycling();
  Cycling.Cycle_Ship_Needing_Orders(false);
  EXPECT_EQ(Objects(), (std::vector<std::int32_t>{list[0], list[2]}));
  const TSpace_Object& last = *Space_Object_List->Get_Object_By_ID(list[2]);
  EXPECT_EQ(Current_System_Number, last.System);
  EXPECT_EQ(Current_Sector_Number, last.Sector);
  Cycling.Cycle_Ship_Needing_Orders(true);  // a turn of direction steps on from there
  EXPECT_EQ(Objects().back(), list[3]);
}

// Turn-based play goes by movement left, so a ship with an order but 2 movement is still found.
// Simultaneous play goes by orders, so a ship with 0 movement and no order is found. A sentry
// order rules a ship out even with movement left.
TEST_F(Selection_Cycling, OnlyVehiclesThatStillNeedOrdersAreFound) {
  struct TCase {
    const char* Name;
    bool Simultaneous;
    std::uint16_t Movement_Left;
    bool Has_Order, Sentry;
    bool Found;
  };
  const std::vector<TCase> cases = {
      {"turn-based with movement", false, 2, true, false, true},
      {"turn-based, movement used", false, 0, false, false, false},
      {"simultaneous, no orders", true, 0, false, false, true},
      {"simultaneous with an order", true, 3, true, false, false},
      {"standing sentry", false, 2, true, true, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Ships, notes and the search position are cleared for each case, so the result can come from
    // this case's single ship alone.
    Space_Object_List->Free_All_Objects();
    Selected.clear();
    Cycling.Reset_Selection_Cycling();
    Game_Options->f_simultaneous = c.Simultaneous;
    Game_Options->f_turn_based = !c.Simultaneous;
    const std::int32_t id = Ship(1, Loc(0, 0));
    TSpace_Object& ship = *Space_Object_List->Get_Object_By_ID(id);
    // Replaces the movement of 3 that Ship gave.
    ship.Set_Movement_Left(c.Movement_Left, true);
    if (c.Has_Order) ship.Get_Orders()->Add_Order(c.Sentry ? ORDER_SENTRY : 1, 1, Loc(1, 0), 0);
    Cycling.Cycle_Ship_Needing_Orders(true);
    EXPECT_EQ(Objects(), c.Found ? std::vector<std::int32_t>{id} : std::vector<std::int32_t>{});
  }
}

TEST_F(Selection_Cycling, SkippingVisitedPlacesFindsOneOfFiveShipsInASectorOnce) {
  Options().Idle_Skip_3 = true;
  std::vector<std::int32_t> crowd;
  for (int n = 0; n < 5; ++n) crowd.push_back(Ship(1, Loc(0, 0)));
  const std::int32_t lone = Ship(1, Loc(2, 0));
  // Step one finds the first of the five, step two passes the other four because their sector was
  // visited, and step three wraps round to the first again.
  for (int n = 0; n < 3; ++n) Cycling.Cycle_Ship_Needing_Orders(true);
  const std::vector<std::int32_t> found = Objects();
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0], crowd[0]);
  EXPECT_EQ(found[1], lone);
  EXPECT_EQ(found[2], crowd[0]);  // the wrap forgot the places
}

// The empire options window's box (idle objects, third box) switches the
// skipping of visited places on and off for the next pass.
TEST_F(Selection_Cycling, TheEmpireOptionsBoxSwitchesSkippingVisitedPlaces) {
  for (const bool skip : {true, false}) {
    SCOPED_TRACE(skip);
    // Starts from the opposite value, so the check after the window closes can pass only if the
    // box changed the option.
    Options().Idle_Skip_3 = !skip;
    {
      TDC_Dlg_Empire_Options window(nullptr, nullptr);
      window.Select_Category(4);
      window.f_options->Set_Option_Checked(1, 3, skip);
    }
    ASSERT_EQ(Options().Idle_Skip_3, skip);
    Space_Object_List->Free_All_Objects();
    Selected.clear();
    Cycling.Reset_Selection_Cycling();
    const std::int32_t first = Ship(1, Loc(0, 0)), second = Ship(1, Loc(0, 0));
    const std::int32_t lone = Ship(1, Loc(2, 0));
    for (int n = 0; n < 2; ++n) Cycling.Cycle_Ship_Needing_Orders(true);
    // With skipping, the second step leaves the shared sector for the lone ship; without it, the
    // step takes the other ship in the same sector.
    EXPECT_EQ(Objects(), (std::vector<std::int32_t>{first, skip ? lone : second}));
  }
}

// Fleets 1 to 3 stand in neighbouring sectors and fleet 2 is deleted. Forward steps give 1, 3,
// then 1 again by wrapping, and a back step from 1 wraps to 3. A fleet is noted with object id 0
// and its number as the second value.
TEST_F(Selection_Cycling, FleetStepsPassOverUnusedFleets) {
  TEmpire& owner = *Empire_List->Get_Empire(1);
  for (int n = 0; n < 3; ++n) {
    TFleet fleet(owner);
    fleet.Init_New_Fleet("", 1, Loc(n - 1, 1), 0, owner.Get_Fleets().Fleets_Made);
    owner.Get_Fleets().Add_Fleet(fleet, true);
  }
  owner.Get_Fleets().Delete_Fleet(2);
  for (int n = 0; n < 3; ++n) Cycling.Cycle_Fleet(true);
  EXPECT_EQ(Selected, (std::vector<std::pair<std::int32_t, int>>{{0, 1}, {0, 3}, {0, 1}}));
  EXPECT_EQ(Current_Sector_Number, Loc(-1, 1));
  Cycling.Cycle_Fleet(false);
  EXPECT_EQ(Selected.back(), (std::pair<std::int32_t, int>{0, 3}));
}

// With three colonies, a fresh back step selects the last one, unlike the vehicle search, which
// starts one before it. Then forward wraps to 1, back wraps to 3, and back again gives 2.
TEST_F(Selection_Cycling, ColonyStepsWrapBothWays) {
  std::vector<std::int32_t> colonies;
  for (int n = 0; n < 3; ++n) {
    TPlanet planet;
    planet.System = 1;
    planet.Sector = Loc(n - 1, -1);
    planet.Colonize(1);
    colonies.push_back(Space_Object_List->Add_Object(planet));
  }
  TLongintList listed;
  System_List->Get_Player_Colony_IDs(1, listed);
  ASSERT_EQ(listed.Count(), 3);
  Cycling.Cycle_Colony(false);
  Cycling.Cycle_Colony(true);
  Cycling.Cycle_Colony(false);
  Cycling.Cycle_Colony(false);
  EXPECT_EQ(Objects(), (std::vector<std::int32_t>{listed.Get_Item(3), listed.Get_Item(1),
                                                  listed.Get_Item(3), listed.Get_Item(2)}));
}

}  // namespace
