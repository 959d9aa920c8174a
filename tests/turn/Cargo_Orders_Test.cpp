// Cargo orders and units launched and taken back: the refusals and their
// messages, the type limit of a sector, the stores a launch run gathers,
// the last unit taken from a group, cargo taken only from the owner's own
// vehicles, and the launch tracking record's saved form.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "empire/VehicleDesignList.h"
#include "galaxy/ShpOrder.h"
#include "gamedata/Datafile_PlanetPhysicalTypes.h"
#include "gamedata/Datafile_PlanetSize.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "gamedata/Datafile_VehicleUnitTypes.h"
#include "tests/galaxy/Space_Object_Test_Fixture.h"
#include "tests/support/Test_Host.h"
#include "tests/support/Unit_Type_Fixture.h"
#include "turn/CargoLaunch.h"
#include "turn/Execordr.h"
#include "turn/Execordr_Cargo.h"
#include "turn/Shpptlst.h"

using namespace Space_Object_Test;

namespace {

// Unit type 1 "Drone" (vehicle type 8) may be launched and taken back, at
// most three to a sector; unit type 2 "Buoy" (vehicle type 9) may do
// neither. Each has a design of empire 1 whose units store 20 supplies and
// 10 ordnance. The ship "Lantern" of empire 1 in sector A of system 1
// launches and takes back drones and holds 1000.
class Cargo_Orders_Test : public TSpace_Object_Test {
 protected:
  // The helpers count from these values: Designs is indexed by vehicle type minus Drone, and the
  // unit type is the vehicle type minus 7. The two must therefore stay consecutive, with Drone
  // first.
  static constexpr std::int32_t Drone = 8, Buoy = 9;

  // Builds on the base fixture, so its SetUp runs first. The player count is saved before it is
  // raised to 3, as TearDown has to put the old global value back. The host is given this
  // fixture's Reports, which is where the tests look for the messages of an order.
  void SetUp() override {
    TSpace_Object_Test::SetUp();
    m_players = Number_Of_Players;
    Number_Of_Players = 3;
    // With a limit of 0 a carrier hands supplies to the units it launches whatever it holds. The
    // test of a carrier low on supplies raises the limit above the ship's 500.
    Game_Settings->Ship_Limit_1 = 0;
    Install_Host(std::make_unique<TTest_Host>(Reports));
    Designs = Add_Drone_And_Buoy_Types(3, [](TVehicle_Design& design) {
      design.Get_Inherent_Abilities().Add_Ability(Ability(174, "20"));
      design.Get_Inherent_Abilities().Add_Ability(Ability(81, "10"));
    });
    Vehicle_Unit_Types->Set_Capability("Drone", 3);
    Lantern = Add_Ship(1, "Lantern", {Ability(184, "1"), Ability(185, "1")});
  }
  // The host goes first, since it was made with this fixture's Reports and is installed globally.
  // The global design, component, size and unit type tables filled for the test are emptied next,
  // and the base fixture is torn down last.
  void TearDown() override {
    Install_Host(nullptr);
    Vehicle_Design_List.reset();
    Free_Components();
    Free_Vehicle_Sizes();
    Vehicle_Unit_Types.reset();
    Number_Of_Players = m_players;
    TSpace_Object_Test::TearDown();
  }

  // A ship in sector A of system 1 with its own abilities besides a hold of
  // 1000 and stores of 500 each, filled.
  static TSpace_Object* Add_Ship(std::uint16_t owner, const std::string& name,
                                 std::vector<TAbility_Record> abilities) {
    TShip ship;
    ship.Name = name;
    ship.Owner = owner;
    ship.System = 1;
    ship.Sector = Sector_A;
    ship.Vehicle_State = 0;
    // The common abilities are appended to the caller's own, so a ship added with an empty list
    // still has a hold and stores but can neither launch nor take back units.
    abilities.push_back(Ability(167, "1000"));
    abilities.push_back(Ability(174, "500"));
    abilities.push_back(Ability(81, "500"));
    for (const TAbility_Record& ability : abilities)
      ship.Get_Inherent_Abilities().Add_Ability(ability);
    // The object is looked up again by its new id because the local ship ends with this function.
    // Callers get the one in the list and can change it in place.
    TSpace_Object* added = Space_Object_List->Get_Object_By_ID(Space_Object_List->Add_Object(ship));
    // Filling has to follow the abilities, which set the capacity of 500. The expected values of
    // the tests, such as 460 supplies after giving away 40, start from these full stores.
    added->Fill_Supplies();
    added->Fill_Ordnance();
    return added;
  }

  // Adds the units one call at a time, all owned by empire 1 whoever the holder belongs to. The
  // vehicle type must be Drone or Buoy, as it picks the design: 8 gives entry 0 and 9 gives entry
  // 1. A count of 0 adds nothing.
  void Load_Units(TSpace_Object& holder, std::int32_t vehicle_type, int count) const {
    for (int n = 0; n < count; ++n)
      holder.Get_Cargo()->Add_Unit(1, vehicle_type, Designs[vehicle_type - Drone], false, false);
  }

  // The unit groups standing in sector A, in id order.
  static std::vector<TSpace_Object*> Groups() {
    // Walks every id from 1 to the last one given. An id may have no object behind it, hence the
    // null check before the kind is read.
    std::vector<TSpace_Object*> groups;
    for (std::int32_t id = 1; id <= Space_Object_List->Get_Last_Id(); ++id)
      if (TSpace_Object* object = Space_Object_List->Get_Object_By_ID(id);
          object && object->Get_Kind() == Space_Object_Kind::Unit_Group)
        groups.push_back(object);
    return groups;
  }

  // The order with its two flags (and target), carried out by the member
  // (the Lantern unless named).
  std::uint8_t Order(std::uint8_t type, std::uint8_t flag_1, std::uint8_t flag_2,
                     std::int32_t target = 0) {
    // Passes the Lantern to the overload below. The fourth argument tells the two apart: a number
    // is a target, an object is the member that carries out the order.
    return Order(type, flag_1, flag_2, *Lantern, target);
  }
  static std::uint8_t Order(std::uint8_t type, std::uint8_t flag_1, std::uint8_t flag_2,
                            TSpace_Object& member, std::int32_t target = 0) {
    // Flag_1 carries the cargo kind and Flag_2 the vehicle type when units are meant; population
    // and colonising orders leave Flag_2 at 0. A target of 0 means that no object is named.
    TOrder order;
    order.Type = type;
    order.Flag_1 = flag_1;
    order.Flag_2 = flag_2;
    order.Target = target;
    // The order runs on a list with a single member, so its result and its messages come from that
    // member alone.
    TSpace_Object_Pointer_List group;
    group.Add(&member);
    return Execute_Individual_Order(group, order);
  }

  // Messages in the order they were given, each as title, colon and text. Tests that loop over
  // cases clear it at the start of each case, so that a comparison sees one case's messages.
  std::vector<std::string> Reports;
  // Design ids, the drone's at index 0 and the buoy's at index 1.
  std::vector<std::int32_t> Designs;
  // Points to the object held in Space_Object_List; the fixture does not own it.
  TSpace_Object* Lantern = nullptr;

 private:
  // The global player count as it was before SetUp, kept for TearDown.
  std::uint16_t m_players = 0;
};

TEST_F(Cargo_Orders_Test, LaunchingStopsAtTheTypeLimitOfTheSectorWithOneMessage) {
  // Five drones against a limit of 3: three leave in one group and two stay on board. A run cut
  // short by the limit still counts as done, and the two left behind share one message instead of
  // giving one each.
  Load_Units(*Lantern, Drone, 5);
  EXPECT_EQ(Order(ORDER_LAUNCH_CARGO, Cargo_Kind::Unit, Drone), Order_Result_Done);
  const std::vector<TSpace_Object*> groups = Groups();
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(groups[0]->Get_Cargo()->Count_Units(), 3);
  EXPECT_EQ(groups[0]->Get_Owner_Empire(), 1);
  EXPECT_EQ(Lantern->Get_Cargo()->Count_Units(), 2);
  EXPECT_EQ(Reports, std::vector<std::string>{
                         "Unit Limit Reached: Lantern cannot launch more units of type Drone: one "
                         "sector holds no more than 3 of them."});
}

// Each case breaks one condition and launches a single unit by its item id. A refusal must leave
// the unit on board, create no group and give exactly the one message.
TEST_F(Cargo_Orders_Test, ALaunchRefusedSaysWhy) {
  TSpace_Object* bare = Add_Ship(1, "Ember", {});
  const struct {
    const char* what;
    std::int32_t vehicle_type;
    TSpace_Object* carrier;
    std::function<void()> arrange;
    std::string report;
  } cases[] = {
      {"a type that never launches", Buoy, Lantern, [] {},
       "Launch Not Possible: Units of type Buoy cannot be launched."},
      {"a carrier without a bay for the type", Drone, bare, [] {},
       "Launch Not Possible: Ember has no launch bay for units of type Drone."},
      {"the launch limit of a run", Drone, Lantern, [] { Game_Options->f_unit_limit = 0; },
       "Launch Limit Reached: Lantern cannot launch more units: no more than 0 units may be "
       "launched in one go."},
      {"the type limit already reached", Drone, Lantern,
       [] { Vehicle_Unit_Types->Set_Launch_Limit("Drone", 0); },
       "Unit Limit Reached: Lantern cannot launch more units of type Drone: one sector holds no "
       "more than 0 of them."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Reports.clear();
    c.arrange();
    Load_Units(*c.carrier, c.vehicle_type, 1);
    TCargo_Item_List& cargo = *c.carrier->Get_Cargo();
    // Items are numbered from 1, so the item at Count() is the last one, the unit just loaded. The
    // ship's stores are cargo items too and stand before it.
    const std::int32_t item = cargo.Get_Item(cargo.Count())->Id;
    TSpace_Object_Pointer_List group;
    group.Add(c.carrier);
    EXPECT_EQ(Execute_Launch_Cargo_Item_Order(group, item), Order_Result_Failed);
    EXPECT_TRUE(Groups().empty());
    EXPECT_EQ(c.carrier->Get_Cargo()->Count_Units(), 1);
    EXPECT_EQ(Reports, std::vector<std::string>{c.report});
    // The Lantern serves several cases, and a unit left over from one would make the count of 1
    // fail in the next.
    c.carrier->Get_Cargo()->Clear();
    // Both limits go back to their usual values, because a case that sets one of them to 0 would
    // otherwise spoil the cases after it.
    Game_Options->f_unit_limit = 2000;
    Vehicle_Unit_Types->Set_Launch_Limit("Drone", 3);
  }
}

// Launching works in two steps here. The launch takes the stores from the carrier and notes their
// sums in the lists, one entry for each group; the transfer then hands the noted sums to the
// group.
TEST_F(Cargo_Orders_Test, UnitsLaunchedInOneRunFormOneGroupThatTakesTheSummedStores) {
  Load_Units(*Lantern, Drone, 2);
  TLaunch_Lists lists;
  TLaunch_Options options;
  options.Recalculate = true;
  EXPECT_EQ(Launch_Cargo_Items(Lantern->Id, 1, Sector_A, lists, 0, 0, options), 2);
  ASSERT_EQ(lists.Groups.Count(), 1);
  EXPECT_EQ(lists.Carriers.Get_Item(1), Lantern->Id);
  // Each unit came empty and took its 20 supplies and 10 ordnance from the
  // carrier.
  EXPECT_FLOAT_EQ(lists.Supplies.Get_Item(1), 40);
  // The sums are 2 x 20 = 40 supplies and 2 x 10 = 20 ordnance, which leaves the carrier 500 - 40
  // = 460 and 500 - 20 = 480.
  EXPECT_FLOAT_EQ(lists.Ordnance.Get_Item(1), 20);
  EXPECT_DOUBLE_EQ(Lantern->Get_Supplies(), 460);
  EXPECT_DOUBLE_EQ(Lantern->Get_Ordnance(), 480);
  // The entries drop to zero once handed over, so the same stores cannot be given to the group a
  // second time.
  Transfer_Pending_Supplies_And_Ordnance(lists, true);
  EXPECT_FLOAT_EQ(lists.Supplies.Get_Item(1), 0);
  EXPECT_FLOAT_EQ(lists.Ordnance.Get_Item(1), 0);
  // The two units make room for exactly what they brought.
  const TSpace_Object& group = *Groups().front();
  EXPECT_DOUBLE_EQ(group.Get_Supply_Capacity(), 40);
  EXPECT_DOUBLE_EQ(group.Get_Supplies(), 40);
  EXPECT_DOUBLE_EQ(group.Get_Ordnance(), 20);
}

TEST_F(Cargo_Orders_Test, ACarrierLowOnSuppliesGivesNone) {
  // The limit of 600 lies above the 500 supplies the Lantern holds, so it keeps them all. Ordnance
  // is not held back by this limit: the drone still gets its 10.
  Game_Settings->Ship_Limit_1 = 600;
  Load_Units(*Lantern, Drone, 1);
  TLaunch_Lists lists;
  EXPECT_EQ(Launch_Cargo_Items(Lantern->Id, 1, Sector_A, lists, 0, 0, {}), 1);
  EXPECT_FLOAT_EQ(lists.Supplies.Get_Item(1), 0);
  EXPECT_FLOAT_EQ(lists.Ordnance.Get_Item(1), 10);
  EXPECT_DOUBLE_EQ(Lantern->Get_Supplies(), 500);
}

TEST_F(Cargo_Orders_Test, RecoveringTheLastUnitRemovesTheGroup) {
  Load_Units(*Lantern, Drone, 1);
  TLaunch_Lists lists;
  TLaunch_Options options;
  options.Recalculate = true;
  ASSERT_EQ(Launch_Cargo_Items(Lantern->Id, 1, Sector_A, lists, 0, 0, options), 1);
  // The id is noted now because the list entry is gone by the end of the test.
  const std::int32_t group = lists.Groups.Get_Item(1);
  EXPECT_EQ(Order(ORDER_RECOVER_UNITS, Cargo_Kind::Unit, Drone), Order_Result_Done);
  EXPECT_EQ(Lantern->Get_Cargo()->Count_Units(), 1);
  // Index_Of counts from 1, so this says the group is the first one waiting for deletion. It stays
  // in the object list for now, which is why it can still be looked up below.
  EXPECT_EQ(Space_Object_List->Get_Pending_Deletions().Index_Of(group), 1);
  bool message_given = false;
  // The order above was not given these launch lists, so they still name the group. A new drone is
  // put into the waiting group and taken back through Move_Cargo_Item with the lists, to show that
  // emptying a group also strikes its entry from them.
  Space_Object_List->Get_Object_By_ID(group)->Get_Cargo()->Add_Unit(1, Drone, Designs[0], false,
                                                                    false);
  const std::int32_t item =
      Space_Object_List->Get_Object_By_ID(group)->Get_Cargo()->Get_Item(1)->Id;
  EXPECT_TRUE(Move_Cargo_Item(group, item, Lantern->Id, message_given, 1, lists, {}));
  EXPECT_EQ(lists.Groups.Count(), 0);
  EXPECT_TRUE(Reports.empty());
}

TEST_F(Cargo_Orders_Test, ARecoveryRefusedSaysWhy) {
  // The Gull has the same ability 185 as the Lantern, so the owner is what sets it apart as a
  // receiver. The Ember has the right owner but lacks the ability.
  TSpace_Object* stranger = Add_Ship(2, "Gull", {Ability(185, "1")});
  TSpace_Object* bare = Add_Ship(1, "Ember", {});
  const struct {
    const char* what;
    std::int32_t vehicle_type;
    TSpace_Object* receiver;
    std::string report;
  } cases[] = {
      {"a type that is never taken back", Buoy, Lantern,
       "Recovery Not Possible: Units of type Buoy cannot be taken back on board."},
      {"a receiver of another empire", Drone, stranger,
       "Recovery Not Possible: Gull cannot take units of type Drone on board."},
      {"a receiver without the ability", Drone, bare,
       "Recovery Not Possible: Ember cannot take units of type Drone on board."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Reports.clear();
    // The group is built by hand instead of being launched, since a buoy could not get into space
    // by an order. Every case adds a group of its own and reaches it by id, so the groups left
    // from earlier cases do no harm.
    TUnit_Group group;
    group.Owner = 1;
    // Turns the vehicle type into the unit type: 8 - 7 = 1 for the drone, 9 - 7 = 2 for the buoy.
    group.Unit_Type = static_cast<std::uint16_t>(c.vehicle_type - 7);
    group.System = 1;
    group.Sector = Sector_A;
    group.Get_Cargo()->Add_Unit(1, c.vehicle_type, Designs[c.vehicle_type - Drone], false, false);
    const std::int32_t id = Space_Object_List->Add_Object(group);
    TLaunch_Lists lists;
    TLaunch_Options options;
    options.Watching = true;
    bool message_given = false;
    const std::int32_t item = Space_Object_List->Get_Object_By_ID(id)->Get_Cargo()->Get_Item(1)->Id;
    EXPECT_FALSE(Move_Cargo_Item(id, item, c.receiver->Id, message_given, 1, lists, options));
    EXPECT_EQ(Space_Object_List->Get_Object_By_ID(id)->Get_Cargo()->Count_Units(), 1);
    EXPECT_EQ(Reports, std::vector<std::string>{c.report});
  }
}

// A pick-up of one item works only from the member's own empire's vehicle.
TEST_F(Cargo_Orders_Test, ACargoItemIsPickedUpOnlyFromTheOwnersOwnVessel) {
  const struct {
    const char* what;
    std::uint16_t owner;
    std::uint8_t result;
    double taken;
    std::vector<std::string> reports;
  } cases[] = {
      {"own vessel", 1, Order_Result_Done, 30, {}},
      {"foreign vessel",
       2,
       Order_Result_Failed,
       0,
       {"Cargo Item Not Picked Up: The cargo belongs to another empire."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Reports.clear();
    TSpace_Object* source = Add_Ship(c.owner, "Hollow", {});
    // Empties the Lantern's supplies in each case, so that what it holds afterwards is exactly
    // what was taken: 30 from its own empire's ship, leaving that ship 470, or 0 from the foreign
    // one, which keeps its 500.
    Lantern->Get_Cargo()->Set_Supplies(false, 0);
    const std::int32_t item = source->Get_Cargo()->Get_Item(1)->Id;
    // The order names the item by id alone, so the test first makes sure that the first item
    // really is the supplies.
    ASSERT_EQ(source->Get_Cargo()->Get_Item(1)->Kind, Cargo_Kind::Supplies);
    TSpace_Object_Pointer_List group;
    group.Add(Lantern);
    EXPECT_EQ(Execute_Pick_Up_Cargo_Item_Order(group, source->Id, item, 30), c.result);
    EXPECT_DOUBLE_EQ(Lantern->Get_Supplies(), c.taken);
    EXPECT_DOUBLE_EQ(source->Get_Supplies(), 500 - c.taken);
    EXPECT_EQ(Reports, c.reports);
  }
}

TEST_F(Cargo_Orders_Test, DroppingCargoIntoATargetElsewhereMovesNothingAndSaysNothing) {
  TSpace_Object* target = Add_Ship(1, "Hollow", {});
  // The target stays in system 1 and belongs to the same empire; its sector alone is wrong. The
  // order fails without a message, unlike the refusals of launch and recovery.
  target->Sector = Sector_C;
  Lantern->Get_Cargo()->Add_Population(1, 1, 10, 50, 1, false);
  EXPECT_EQ(Order(ORDER_DROP_CARGO, Cargo_Kind::Population, 0, target->Id), Order_Result_Failed);
  EXPECT_EQ(Lantern->Get_Cargo()->Get_Total_Population(), 10);
  EXPECT_TRUE(Reports.empty());
}

TEST_F(Cargo_Orders_Test, APickUpWithoutSourceTakesFromTheImmobileVesselsOfTheSector) {
  // Both ships hold 10 people in the Lantern's sector and differ in their owner. With no source
  // named, the order empties the Anchor and passes over the Drift of empire 2.
  TSpace_Object* base = Add_Ship(1, "Anchor", {});
  TSpace_Object* foreign = Add_Ship(2, "Drift", {});
  for (TSpace_Object* holder : {base, foreign})
    holder->Get_Cargo()->Add_Population(holder->Get_Owner_Empire(), 1, 10, 50, 1, false);
  EXPECT_EQ(Order(ORDER_PICK_UP_CARGO, Cargo_Kind::Population, 0), Order_Result_Done);
  EXPECT_EQ(Lantern->Get_Cargo()->Get_Total_Population(), 10);
  EXPECT_EQ(base->Get_Cargo()->Get_Total_Population(), 0);
  EXPECT_EQ(foreign->Get_Cargo()->Get_Total_Population(), 10);
}

// Loads a record, saves it and expects the same bytes again. A cleared record must still write its
// three lists, each with a count of zero, so that the saved form keeps its shape.
TEST(Cargo_Launch_Tracking, TheRecordKeepsThreeCountedListsAndEmptiesEachTurn) {
  Stream_Test::Reset_Scrambling();
  // Three lists, each a count and its integers in their short forms: one
  // place, one unit type and no counts.
  const TBytes filled = {2, 1, 2, 7, 2, 1, 2, 2, 2, 0};
  TMemoryStream stream;
  Stream_Test::Fill(stream, filled);
  TCargo_Launch_Tracking tracking;
  {
    TReader reader(stream, 64);
    EXPECT_TRUE(tracking.Load_From_Stream(reader));
  }
  EXPECT_EQ(Stream_Test::Written([&](TWriter& w) { tracking.Save_To_Stream(w); }), filled);
  tracking.Clear();
  EXPECT_EQ(Stream_Test::Written([&](TWriter& w) { tracking.Save_To_Stream(w); }),
            (TBytes{2, 0, 2, 0, 2, 0}));
}

}  // namespace

namespace {

// The planets "Vell" (of physical type 2, "Desert") in sector A and "Ora" in
// sector C of system 1, and the ship "Ember" beside the Lantern; system 1
// explored by empire 1, which sees the planets there.
class Colonize_Order_Test : public Cargo_Orders_Test {
 protected:
  // The planet type has to be added before the planets, because Add_Planet gives them the last
  // type in the table. The ships and tables of the base fixture must be there before both.
  void SetUp() override {
    Cargo_Orders_Test::SetUp();
    Add_Type(Stellar_Kind::Planet, 1.5f, 12, "vell", "Dry Rock", 1, 0);
    Stellar_Object_Types.back()->Planet_Details =
        std::make_unique<TStellar_Object_Type_Planet_Details>();
    // Physical types are numbered from 1, so 2 picks "Desert", the second one added below. The
    // refusal for want of a colonist names this type.
    Stellar_Object_Types.back()->Planet_Details->Physical_Type = 2;
    Planet_Physical_Types = std::make_unique<TPlanet_Physical_Types>();
    Planet_Physical_Types->Add({"Rocky", "", 0, ""});
    Planet_Physical_Types->Add({"Desert", "", 0, ""});
    // Seeing a planet here rests on two things: this setting for planets and the explored mark of
    // system 1. One of the colonising cases removes the mark alone, and the planet counts as
    // unseen.
    Game_Settings->Seen_In_Explored_System[Space_Object_Kind::Planet] = true;
    System(1).Set_Explored_By_Player(1, true);
    Vell = Add_Planet("Vell", Sector_A);
    Ora = Add_Planet("Ora", Sector_C);
    Ember = Add_Ship(1, "Ember", {});
    // A colonising order needs movement left; at 0 it is put off with Order_Result_Not_Now instead
    // of being tried.
    Lantern->Set_Movement_Left(1, true);
  }
  void TearDown() override {
    Planet_Physical_Types.reset();
    Cargo_Orders_Test::TearDown();
  }

  // Returns the planet's id, not a pointer, since orders name their target by id.
  static std::int32_t Add_Planet(const std::string& name, std::int32_t sector) {
    TPlanet planet;
    planet.System = 1;
    planet.Sector = sector;
    planet.Set_Planet_Values(Stellar_Object_Type_Count, name, 10, 10, 10, 1.0f, 1, 1, 1);
    return Space_Object_List->Add_Object(planet);
  }

  // Ids of the two planets in Space_Object_List, set in SetUp.
  std::int32_t Vell = 0, Ora = 0;
  TSpace_Object* Ember = nullptr;
};

// The target is a function because several cases must change the world just before the order.
// Having no movement left gives a different result and no message, as the order may work later;
// the other cases fail with their reason. No case may start a local movement.
TEST_F(Colonize_Order_Test, EachCheckThatFailsStopsTheOrderWithItsReason) {
  const struct {
    const char* what;
    std::function<std::int32_t()> target;
    std::uint8_t result;
    std::string report;
  } cases[] = {
      {"no movement left",
       [this] {
         Lantern->Set_Movement_Left(0, true);
         return Vell;
       },
       Order_Result_Not_Now, ""},
      {"a planet that is gone", [] { return 9999; }, Order_Result_Failed,
       "Colonisation Failed: The planet no longer exists"},
      {"a planet not seen, though in the sector",
       [this] {
         System(1).Set_Explored_By_Player(1, false);
         return Vell;
       },
       Order_Result_Failed, "Colonisation Failed: The planet has not been seen"},
      {"a planet in another sector", [this] { return Ora; }, Order_Result_Failed,
       "Colonisation Failed: The planet is not in this sector"},
      {"a ship", [this] { return Ember->Id; }, Order_Result_Failed,
       "Colonisation Failed: That is not a planet"},
      {"a colony already",
       [this] {
         dynamic_cast<TPlanet&>(*Space_Object_List->Get_Object_By_ID(Vell)).Colonize(2);
         return Vell;
       },
       Order_Result_Failed, "Colonisation Failed: The planet has been colonised already"},
      {"no colonist for the planet's type", [this] { return Vell; }, Order_Result_Failed,
       "Colonisation Failed: No vehicle of the group can settle a Desert planet"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Reports.clear();
    // Called before the order is built, so the case's change is in place when the checks run.
    const std::int32_t target = c.target();
    EXPECT_EQ(Order(ORDER_COLONIZE, 0, 0, target), c.result);
    EXPECT_EQ(Lantern->Local_Movement_Kind, 0);
    EXPECT_EQ(Reports,
              c.report.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.report});
    // Undoes what a case may have changed: the movement, the explored mark and the colony of
    // empire 2. Without this, the last case would meet a colonised planet and not reach the check
    // for a colonist.
    Lantern->Set_Movement_Left(1, true);
    System(1).Set_Explored_By_Player(1, true);
    if (TSpace_Object* planet = Space_Object_List->Get_Object_By_ID(Vell); planet->Is_Colonized())
      planet->Remove_Colony();
  }
}

TEST_F(Colonize_Order_Test, AColonistStartsItsColonisingMove) {
  // This ability is what the Lantern lacked in the last case of the table above. With it the order
  // passes every check, and Done means that the move towards the planet has been set up in the two
  // local movement fields.
  Lantern->Get_Inherent_Abilities().Add_Ability(Ability(86, "1"));
  EXPECT_EQ(Order(ORDER_COLONIZE, 0, 0, Vell), Order_Result_Done);
  EXPECT_EQ(Lantern->Local_Movement_Kind, ORDER_COLONIZE);
  EXPECT_EQ(Lantern->Local_Movement_Target, Vell);
  EXPECT_TRUE(Reports.empty());
}

// Vell is a colony of empire 2 with 25 of unit space: room for two of the
// drones, which take 10 each.
class Drop_On_Planet_Test : public Colonize_Order_Test {
 protected:
  // Runs after the colonising fixture, whose planet type and Vell it extends.
  void SetUp() override {
    Colonize_Order_Test::SetUp();
    auto size = std::make_unique<TPlanet_Size>();
    size->Values = {0, 0, 0, 25, 0, 0};
    Free_Planet_Sizes();
    // Sizes are numbered from 1, so entry 0 stays empty and the new size becomes entry 1. The
    // count of 1 leaves the empty entry out.
    Planet_Sizes.resize(1);
    Planet_Sizes.push_back(std::move(size));
    Planet_Size_Count = 1;
    Stellar_Object_Types.back()->Planet_Details->Planet_Size = 1;
    Planet = dynamic_cast<TPlanet*>(Space_Object_List->Get_Object_By_ID(Vell));
    Planet->Colonize(2);
    for (const std::int32_t id : Designs) Vehicle_Design_List->Get_Design_By_Id(id)->Recalculate();
  }
  void TearDown() override {
    Free_Planet_Sizes();
    Colonize_Order_Test::TearDown();
  }

  std::int32_t Planet_Units() const { return Planet->Get_Cargo()->Count_Units(); }
  // Returns the id of the first unit on the Lantern, passing over other cargo such as its supplies
  // and ordnance, or 0 if there is no unit.
  std::int32_t First_Unit_Id() const {
    const TCargo_Item_List& cargo = *Lantern->Get_Cargo();
    for (std::int32_t n = 1; n <= cargo.Count(); ++n)
      if (cargo.Get_Item(n)->Kind == Cargo_Kind::Unit) return cargo.Get_Item(n)->Id;
    return 0;
  }
  static void Remove_Units(TCargo_Item_List& cargo) {
    // Goes from the last item to the first, because deleting an item moves up those behind it and
    // a forward walk would skip some. Other cargo stays.
    for (std::int32_t n = cargo.Count(); n >= 1; --n)
      if (cargo.Get_Item(n)->Kind == Cargo_Kind::Unit) cargo.Delete_Item(n);
  }

  // Vell as an object in Space_Object_List, looked up in SetUp; not owned here.
  TPlanet* Planet = nullptr;
};

// Three drones of 10 face 25 of space. Two take 20 and a third would need 30, so two land, one
// stays on board and the order still counts as done. With two there already, not even one fits and
// the order fails. Dropping by item lands just the one asked for.
TEST_F(Drop_On_Planet_Test, UnitsDroppedOnAPlanetFillItsUnitSpaceByTheirTonnage) {
  const struct {
    const char* what;
    int already_there;
    bool by_item;
    std::uint8_t result;
    std::int32_t landed;
  } cases[] = {
      {"every unit of the kind", 0, false, Order_Result_Done, 2},
      {"one unit by its item", 0, true, Order_Result_Done, 1},
      {"onto a planet already full", 2, false, Order_Result_Failed, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // SetUp runs once for the whole table, so units from the case before are cleared from both
    // holds first.
    Remove_Units(*Planet->Get_Cargo());
    Remove_Units(*Lantern->Get_Cargo());
    Load_Units(*Lantern, Drone, 3);
    Load_Units(*Planet, Drone, c.already_there);
    ASSERT_EQ(Planet_Units(), c.already_there);
    TSpace_Object_Pointer_List group;
    group.Add(Lantern);
    EXPECT_EQ(c.by_item ? Execute_Drop_Cargo_Item_Order(group, Vell, First_Unit_Id(), 1)
                        : Order(ORDER_DROP_CARGO, Cargo_Kind::Unit, Drone, Vell),
              c.result);
    EXPECT_EQ(Planet_Units(), c.already_there + c.landed);
    EXPECT_EQ(Lantern->Get_Cargo()->Count_Units(), 3 - c.landed);
  }
}

}  // namespace
