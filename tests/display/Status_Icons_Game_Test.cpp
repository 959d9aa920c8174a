// Status icons and object markers over a small shipped game: an object's
// icons for its owner and for a stranger, a fleet whose members the viewer
// does not own showing only the icons for anyone, a colony's own states, an
// enemy contesting a sector, and the construction queue markers of a
// colony, as the rules give them and as the system view's draw object
// takes them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "core/Global.h"
#include "display/Draw_Object.h"
#include "display/Draw_Object_List.h"
#include "display/Live_Scene.h"
#include "empire/ConstructionQueue.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_Fleet.h"
#include "empire/PlanetOwner.h"
#include "galaxy/ShpOrder.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "galaxy/SpaceObject_Planet.h"
#include "galaxy/SpaceObject_Ship.h"
#include "gamedata/Datafile_XFiles.h"
#include "rules/GeneralReports.h"
#include "support/Shipped_Game.h"

namespace {

// Fixture for the icon and marker tests. The model classes are loaded once for the whole suite,
// while each test starts from a game newly made with the same arguments, so a test may change
// ships, fleets and colonies freely without touching the next one.
class Status_Icons_Game : public TShipped_Game_Test {
 protected:
  static void SetUpTestSuite() {
    TShipped_Game_Test::SetUpTestSuite();
    Load_Stellar_Model_Classes();
  }
  // Runs in the reverse order of the setup: the suite's own model classes go first, then what the
  // base class set up before them.
  static void TearDownTestSuite() {
    Model_Class_List.reset();
    TShipped_Game_Test::TearDownTestSuite();
  }
  void SetUp() override { ASSERT_TRUE(New_Shipped_Game(53, 2, 0)); }

  // Collects the numbers of the lit icons in rising order. Entries count from 1, so index 0 is
  // never read. It also expects each lit entry to carry its own index as its Number, so every test
  // that calls this checks that too.
  static std::vector<int> Shown(const TStatus_Icons& icons) {
    std::vector<int> shown;
    for (int n = 1; n <= Status_Icon_Count; ++n) {
      if (!icons[std::size_t(n)].Shown) continue;
      shown.push_back(n);
      EXPECT_EQ(icons[std::size_t(n)].Number, n);
    }
    return shown;
  }
  static TSpace_Object& Object(std::int32_t id) { return *Space_Object_List->Get_Object_By_ID(id); }
  // A new fleet of the empire holding the ship.
  static std::int32_t Fleet_Of(std::uint16_t empire, TSpace_Object& ship) {
    TEmpire& owner = *Empire_List->Get_Empire(empire);
    TFleet fleet(owner);
    fleet.Init_New_Fleet("Probe Fleet", ship.System, ship.Sector, 0, 0);
    // The ship can join only after this, because the id that Set_Fleet needs comes from adding the
    // fleet. Callers get the id and reach the fleet through the empire's fleet list, not through
    // the local built here.
    const int id = owner.Get_Fleets().Add_Fleet(fleet, false);
    ship.Set_Fleet(static_cast<std::uint16_t>(id), 1, false, false, false);
    return id;
  }
};

TEST_F(Status_Icons_Game, AnObjectsIconsAreItsOwnersAndAFleetsOnlyTheOnesForAnyone) {
  const auto [design, ship_id] = Add_Design_And_Ship(2, "Probe");
  TSpace_Object& ship = Object(ship_id);
  ship.Get_Orders()->Set_Repeat(true);
  TStatus_Icons icons;
  Get_Fleet_Status_Icons(&ship, 0, 0, 2, icons);
  const std::vector<int> own = Shown(icons);
  EXPECT_NE(std::find(own.begin(), own.end(), 2), own.end()) << "the repeating orders";
  const int fleet = Fleet_Of(2, ship);
  // With a null object the call takes its fleet form, naming the fleet by empire and id; the last
  // number is the viewer. With an object, the tests pass 0 for both.
  Get_Fleet_Status_Icons(nullptr, 2, fleet, 2, icons);
  EXPECT_NE(Shown(icons), std::vector<int>{}) << "the owner sees its fleet's repeating orders";
  for (TSpace_Object* object : {&ship, static_cast<TSpace_Object*>(nullptr)}) {
    SCOPED_TRACE(object ? "object" : "fleet");
    // Viewer 1 owns neither the ship nor the fleet. The icon array is reused, so an icon 2 left
    // lit from the owner's call would fail here as well.
    Get_Fleet_Status_Icons(object, object ? 0 : 2, object ? 0 : fleet, 1, icons);
    for (int n : Shown(icons)) EXPECT_TRUE(n == 11 || n == 12) << n;
  }
  Get_Fleet_Status_Icons(nullptr, 0, 0, 1, icons);
  EXPECT_EQ(Shown(icons), std::vector<int>{});
  Get_Fleet_Status_Icons(nullptr, 2, 999, 2, icons);
  EXPECT_EQ(Shown(icons), std::vector<int>{}) << "a fleet not in use and no object";
}

// Each state of a ship of its own against the icon it lights for the
// object and for a fleet holding it (absent: the fleet form never shows it).
TEST_F(Status_Icons_Game, EachStateLightsItsIconForTheObjectAndTheFleet) {
  struct Case {
    const char* what;
    // Takes both the ship and its fleet, so that a row can change either one and ignore the other.
    std::function<void(TShip&, TFleet&)> set;
    int icon;
    bool fleet_shows;
  };
  const std::vector<Case> cases = {
      {"repeating orders", [](TShip& s, TFleet&) { s.Get_Orders()->Set_Repeat(true); }, 2, true},
      {"sentry", [](TShip& s, TFleet&) { s.Get_Orders()->Add_Order(ORDER_SENTRY, 0, 0, 0); }, 3,
       true},
      {"mothballed", [](TShip& s, TFleet&) { s.Set_Inactive(true); }, 6, false},
      {"marked", [](TShip& s, TFleet&) { s.Flagged = 1; }, 7, true},
      {"marked fleet", [](TShip&, TFleet& f) { f.Flagged = 1; }, 8, true},
      {"damaged", [](TShip& s, TFleet&) { s.Damage = 1; }, 23, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new game for each row keeps the state set by one row from lighting an icon in the next.
    ASSERT_TRUE(New_Shipped_Game(53, 2, 0));
    TShip& ship = dynamic_cast<TShip&>(Object(Add_Design_And_Ship(1, "Probe").second));
    const int fleet = Fleet_Of(1, ship);
    TStatus_Icons before, object_icons, fleet_icons;
    // Taken after the ship has joined its fleet, so the row's own change is all that lies between
    // this and the later calls. The icon must be dark here, which shows that the change is what
    // lit it.
    Get_Fleet_Status_Icons(&ship, 0, 0, 1, before);
    c.set(ship, *Empire_List->Get_Empire(1)->Get_Fleets().Get_Fleet(fleet));
    Get_Fleet_Status_Icons(&ship, 0, 0, 1, object_icons);
    Get_Fleet_Status_Icons(nullptr, 1, fleet, 1, fleet_icons);
    EXPECT_FALSE(before[std::size_t(c.icon)].Shown);
    // Icon 8 marks the fleet itself, so the object form leaves it dark even for a member ship. The
    // marked fleet row expects dark for the object and lit for the fleet; the mothballed row
    // expects the opposite.
    EXPECT_EQ(object_icons[std::size_t(c.icon)].Shown, c.icon != 8) << "the object form";
    EXPECT_EQ(fleet_icons[std::size_t(c.icon)].Shown, c.fleet_shows) << "the fleet form";
    Get_Fleet_Status_Icons(&ship, 0, 0, 2, object_icons);
    EXPECT_FALSE(object_icons[std::size_t(c.icon)].Shown) << "a stranger sees none of these";
  }
}

// A planet answers its status through its colony: each colony state
// against the icon it lights for the owner, and none for a stranger.
TEST_F(Status_Icons_Game, AColonysStatesLightItsIcons) {
  struct Case {
    const char* what;
    std::function<void(TPlanet&)> set;
    // Icons that must be lit and icons that must be dark for the owner; those in neither list are
    // not checked.
    std::vector<int> on, off;
  };
  // The first row changes nothing and so fixes the starting point: icon 1 lit, 7, 9 and 11 dark.
  // Against it, the marked row shows 7 taking the place of 1, since 1 must then be dark.
  const std::vector<Case> cases = {
      {"a space yard", [](TPlanet&) {}, {1}, {7, 9, 11}},
      {"marked", [](TPlanet& p) { p.Get_Planet_Owner()->Flagged = true; }, {7}, {1}},
      {"a supply source", [](TPlanet& p) { p.Get_Planet_Owner()->Ability_176_Flag = 1; }, {9}, {}},
      {"a sector hazard", [](TPlanet& p) { p.Supply_Ability_Flag = true; }, {11}, {}},
      {"no space yard while dormant",
       [](TPlanet& p) { p.Get_Planet_Owner()->Dormant = true; },
       {},
       {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(New_Shipped_Game(53, 2, 0));
    TPlanet& planet = dynamic_cast<TPlanet&>(Object(Home_Planet_Id(1)));
    ASSERT_NE(planet.Get_Planet_Owner(), nullptr);
    // Without this the dormant row would prove nothing, as icon 1 would be dark on a colony that
    // had no space yard to begin with.
    ASSERT_NE(planet.Get_Planet_Owner()->Ability_156_Flag, 0) << "a homeworld builds ships";
    c.set(planet);
    TStatus_Icons icons;
    Get_Fleet_Status_Icons(&planet, 0, 0, 1, icons);
    for (int n : c.on) EXPECT_TRUE(icons[std::size_t(n)].Shown) << n;
    for (int n : c.off) EXPECT_FALSE(icons[std::size_t(n)].Shown) << n;
    Get_Fleet_Status_Icons(&planet, 0, 0, 2, icons);
    // The hazard row may still show 11 to a stranger, but a mark, a supply source or a space yard
    // must not appear.
    for (int n : Shown(icons)) EXPECT_TRUE(n == 11 || n == 12) << "a stranger sees " << n;
  }
}

// An enemy that the owner sees in the sector contests it: the icon shows
// for the owner's ship, its fleet and its colony there, to any viewer.
TEST_F(Status_Icons_Game, AnEnemyInTheSectorContestsItForAnyViewer) {
  const std::int32_t home = Home_Planet_Id(1);
  TSpace_Object& planet = Object(home);
  TSpace_Object& ship = Object(Add_Design_And_Ship(1, "Probe").second);
  const int fleet = Fleet_Of(1, ship);
  TSystem& system = *System_List->Get_System(planet.System);
  // Answers whether icon 12 is lit and numbered 12. A null object stands for empire 1's fleet, so
  // one helper serves the colony, the ship and the fleet form.
  const auto contested = [&](TSpace_Object* object, std::uint16_t viewer) {
    TStatus_Icons icons;
    Get_Fleet_Status_Icons(object, object ? 0 : 1, object ? 0 : fleet, viewer, icons);
    return icons[12].Shown && icons[12].Number == 12;
  };
  TSpace_Object& raider = Object(Add_Design_And_Ship(2, "Raider").second);
  for (std::uint16_t viewer : {1, 2})
    for (TSpace_Object* object : {&planet, &ship, static_cast<TSpace_Object*>(nullptr)})
      EXPECT_FALSE(contested(object, viewer)) << "the enemy is at its own home";
  raider.Set_Location(planet.System, planet.Sector, true);
  // The test updates the home system after each move of the raider, into it or out of it, before
  // asking about its sectors again.
  system.Update();
  // Checks the rule's input first, so that a failure below points at the icons and not at the
  // raider's move.
  ASSERT_TRUE(system.Is_Enemy_In_Sector(planet.Sector, 1, true));
  for (std::uint16_t viewer : {1, 2}) {
    SCOPED_TRACE(viewer);
    EXPECT_TRUE(contested(&planet, viewer)) << "the colony";
    EXPECT_TRUE(contested(&ship, viewer)) << "the ship";
    EXPECT_TRUE(contested(nullptr, viewer)) << "its fleet";
  }
  const TSpace_Object& raider_home = Object(Home_Planet_Id(2));
  raider.Set_Location(raider_home.System, raider_home.Sector, true);
  system.Update();
  EXPECT_FALSE(contested(&ship, 1)) << "the enemy went home";
}

TEST_F(Status_Icons_Game, AColonysQueueMarkersFollowItsQueueAndTheViewersOptions) {
  const std::int32_t home = Home_Planet_Id(1);
  TSpace_Object& planet = Object(home);
  TConstruction_Queue& queue = *planet.Get_Construction_Queue();
  queue.Clear();
  // A reference to the empire's live options, so the changes below take effect in the next call
  // without being stored back.
  auto& options = Empire_List->Get_Empire(1)->Get_Options().Report_Icon_Flags;
  options.fill(false);
  TObject_Marker_Flags flags;
  EXPECT_EQ(Get_Object_Marker_Flags(&planet, 1, flags), 0) << "every option off";
  // Options 1 and 2 answer to flags 0 and 1, one index lower. Both are on, yet the count below
  // stays 1, because an empty queue sets only the first flag and a filled one only the second.
  options[1] = options[2] = true;
  struct Case {
    bool filled;
    std::uint8_t flag_1, flag_2;
  };
  // The order matters: the first row needs the queue still empty from the Clear above, and the
  // second then adds an item to it.
  for (const Case& c : {Case{false, 1, 0}, Case{true, 0, 1}}) {
    SCOPED_TRACE(c.filled);
    if (c.filled) {
      std::string reason;
      ASSERT_TRUE(queue.Add_Item(Queue_Item_Facility, 1, 1, 1, false, reason)) << reason;
    }
    EXPECT_EQ(Get_Object_Marker_Flags(&planet, 1, flags), 1);
    EXPECT_EQ(flags[0], c.flag_1);
    EXPECT_EQ(flags[1], c.flag_2);
    EXPECT_EQ(Get_Object_Marker_Flags(&planet, 2, flags), 0) << "not the viewer's colony";
    // The system view's draw object takes the same flags.
    Draw_Object_List = std::make_unique<TDraw_Object_List>();
    TDraw_Object marker(nullptr, Draw_Object_List.get(), nullptr);
    marker.Init_From_Space_Object(home);
    marker.Show_Owner_Marker = true;
    marker.Planet_Status_Option = 1;
    // Refresh_Planet_Status takes no viewer, so the viewing empire is set here, along with the
    // marker options above, before it is called.
    Current_Empire_Number = 1;
    marker.Refresh_Planet_Status();
    EXPECT_EQ(marker.Status_Flag_Count, 1);
    EXPECT_EQ(marker.Status_Flags[0], c.flag_1);
    EXPECT_EQ(marker.Status_Flags[1], c.flag_2);
    Draw_Object_List.reset();
  }
}

}  // namespace
