// The end-of-turn construction step: spending in queue order, carry-over,
// stalls, merged completion entries and the ship limit.
#include "turn/Endturn_Construction.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "empire/CargoItem.h"
#include "empire/CargoItemList.h"
#include "empire/ConstructionQueue.h"
#include "empire/Empire_EventLog.h"
#include "empire/VehicleDesignList.h"
#include "gamedata/Datafile_Facility.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "tests/galaxy/Planet_Test_Fixture.h"

namespace Space_Object_Test {
namespace {

using TStores = std::array<std::int32_t, 6>;  // index 0 unused

// Every test starts from the same state: empire 2 owns the fixture's planet, two designs cost 10
// and 40 of the first resource, and the first three stores hold 1000. The vehicle sizes and the
// design list are globals that outlast a test, so SetUp fills them and TearDown empties them.
class Endturn_Construction_Test : public TPlanet_Test {
 protected:
  void SetUp() override {
    TPlanet_Test::SetUp();
    Free_Vehicle_Sizes();
    auto size = std::make_unique<TVehicle_Size>();
    size->Name = "Frigate";
    size->Vehicle_Type = 1;
    Vehicle_Sizes.push_back(std::move(size));
    Vehicle_Size_Count = 1;
    // The list has to exist before the two calls below, since Add_Design writes through this
    // global pointer.
    Vehicle_Design_List = std::make_unique<TVehicle_Design_List>();
    Corsair = Add_Design("Corsair", {10, 0, 0});
    Lancer = Add_Design("Lancer", {40, 0, 0});
    Colonise(2, 100, 40);
    // Stores count from 1 and costs from 0, so Cost[0] is paid out of Stored_Amounts[1]. That is
    // why a Corsair's 10 shows up at index 1 in the expectations.
    Empire(2).Stored_Amounts = {0, 1000, 1000, 1000, 0, 0};
  }
  // The base class goes last, as it was set up first.
  void TearDown() override {
    Vehicle_Design_List.reset();
    Free_Vehicle_Sizes();
    TPlanet_Test::TearDown();
  }

  static TEmpire& Empire(std::uint16_t id) { return *Empire_List->Get_Empire(id); }
  // The cost is written after the list has taken ownership, through the id it returned; the local
  // pointer is empty by then. Each design gets size 1, so a test that needs another size changes
  // it afterwards.
  static std::int32_t Add_Design(const std::string& name, const TResource_Amounts& cost) {
    auto design = std::make_unique<TVehicle_Design>();
    design->Empire_Id = 2;
    design->Name = name;
    design->Vehicle_Size_Id = 1;
    const std::int32_t id = Vehicle_Design_List->Add_Design(std::move(design));
    Vehicle_Design_List->Get_Design_By_Id(id)->Cost = cost;
    return id;
  }
  TConstruction_Queue& Queue() const { return *Planet().Get_Construction_Queue(); }
  // Goes through the queue's own Add_Item, then fetches the new last item, whose number equals
  // Count() because items count from 1. Overwriting Progress lets a test begin with an item that
  // is part paid, or overpaid as with 25 held against a cost of 10.
  TConstruction_Queue_Item& Add_Item(std::int32_t design, std::uint16_t count,
                                     const TResource_Amounts& progress = {}) const {
    std::string reason;
    EXPECT_TRUE(Queue().Add_Item(Queue_Item_Design, design, 0, count, false, reason));
    TConstruction_Queue_Item& item = *Queue().Get_Item(Queue().Count());
    item.Progress = progress;
    return item;
  }
  // The grade and category of each of the empire's log entries, as the
  // event log window files them: "2.1" counts among ships, "2.5" others.
  static std::vector<std::string> Log_Places(std::uint16_t empire) {
    std::vector<std::string> places;
    const TEmpire_Log_Entry_List& log = Empire(empire).Get_Event_Log();
    // Entries count from 1, while the vector returned here counts from 0.
    for (int n = 1; n <= log.Count(); ++n)
      places.push_back(std::to_string(log.Get_Entry(n)->Grade) + "." +
                       std::to_string(log.Get_Entry(n)->Category));
    return places;
  }
  static int Ships_Of(std::uint16_t empire) {
    return Space_Object_List->Count_Player_Ships(empire);
  }

  std::int32_t Corsair = 0, Lancer = 0;
};

TEST_F(Endturn_Construction_Test, IdenticalShipsCompletedTogetherGiveOneEntryWithTheirCount) {
  Add_Item(Corsair, 3);
  TBuild_Limits limits;
  // The second argument is what may be spent this turn. Three Corsairs need 3 x 10 = 30 of the
  // 100, so the whole item completes in one call, and the result counts ships, not queue items.
  EXPECT_EQ(Build_Queue_With(Planet(), {100, 100, 100}, limits), 3);
  EXPECT_EQ(Ships_Of(2), 3);
  EXPECT_EQ(Queue().Count(), 0);
  EXPECT_EQ(Empire(2).Stored_Amounts, (TStores{0, 970, 1000, 1000, 0, 0}));
  EXPECT_EQ(Log_Lines(2), std::vector<std::string>{
                              "3 x Corsair Completed | Vell in the Halveth system has completed 3 "
                              "x Corsair."});
  EXPECT_EQ(Vehicle_Design_List->Get_Design_By_Id(Corsair)->Get_Statistics().Built, 3);
  // A different item next gives an entry of its own, in the single form.
  Add_Item(Corsair, 1);
  Add_Item(Lancer, 1);
  // Both items fit in one turn: 10 + 40 = 50 of 100. The log was not cleared, so the merged entry
  // stays at index 0 and the new ones follow at 1 and 2.
  EXPECT_EQ(Build_Queue_With(Planet(), {100, 100, 100}, limits), 2);
  ASSERT_EQ(Log_Lines(2).size(), 3u);
  EXPECT_EQ(Log_Lines(2)[1],
            "Corsair Completed | Vell in the Halveth system has completed the Corsair.");
  // rfind with position 0 matches at the start alone, so this tests for a prefix.
  EXPECT_EQ(Log_Lines(2)[2].rfind("Lancer Completed | ", 0), 0u);
  EXPECT_EQ(Log_Places(2), (std::vector<std::string>{"2.1", "2.1", "2.1"}))
      << "new ships are filed among the ships";
}

// In row one the store pays 5, and the Lancer holds 5 + 15 = 20. In row two the Lancer takes its
// 40 and the 15 come back: 1000 - 40 + 15 = 975. In row three 15 are added to an untouched 1000.
TEST_F(Endturn_Construction_Test, ExcessPaymentFlowsOnAndWhatIsLeftReturnsToTheStores) {
  struct Case {
    bool second_item;
    TResource_Amounts available;
    std::int32_t store_1;          // after the turn
    std::int32_t second_progress;  // first resource
  };
  // The Corsair (10) holds 25 already: 15 carry over. The Lancer costs 40.
  const Case cases[] = {
      {true, {5, 0, 0}, 995, 20},     // 5 paid, then the 15 carried
      {true, {100, 0, 0}, 975, 0},    // it is paid in full: the 15 are its excess
      {false, {100, 0, 0}, 1015, 0},  // nothing next: the 15 go back
  };
  for (const Case& c : cases) {
    Queue().Delete_All_Items();
    Empire(2).Stored_Amounts[1] = 1000;
    Add_Item(Corsair, 1, {25, 0, 0});
    if (c.second_item) Add_Item(Lancer, 1);
    TBuild_Limits limits;
    Build_Queue_With(Planet(), c.available, limits);
    EXPECT_EQ(Empire(2).Stored_Amounts[1], c.store_1) << c.available[0];
    // Get_Item gives null for an empty queue, which the check below reads as a progress of 0. In
    // row one the Corsair has left, so the Lancer has moved up to number 1.
    const TConstruction_Queue_Item* next = Queue().Get_Item(1);
    EXPECT_EQ(next ? next->Progress[0] : 0, c.second_progress) << c.available[0];
  }
}

// The stores hold 1000 of everything; it is the turn's available amount of the second resource
// that is 0. The first resource, with 100 available, must not be part paid either.
TEST_F(Endturn_Construction_Test, ANeededResourceAtZeroStallsTheQueueAndSpendsNothing) {
  Vehicle_Design_List->Get_Design_By_Id(Corsair)->Cost = {10, 5, 0};
  Add_Item(Corsair, 1);
  TBuild_Limits limits;
  EXPECT_EQ(Build_Queue_With(Planet(), {100, 0, 100}, limits), 0);
  EXPECT_EQ(Queue().Get_Item(1)->Progress, (TResource_Amounts{0, 0, 0}));
  EXPECT_EQ(Empire(2).Stored_Amounts, (TStores{0, 1000, 1000, 1000, 0, 0}));
  ASSERT_EQ(Log_Lines(2).size(), 1u);
  EXPECT_EQ(Log_Lines(2)[0].rfind("Construction Stalled | Construction at Vell ", 0), 0u);
  EXPECT_EQ(Log_Places(2), std::vector<std::string>{"2.5"}) << "a planet's queue";
}

TEST_F(Endturn_Construction_Test, AtTheShipLimitItemsStayPaidAndTheLimitIsReportedOnce) {
  // A limit of 0 turns away even the first ship.
  Game_Options->f_ship_limit_per_empire = 0;
  Add_Item(Corsair, 1);
  // One limits object serves both turns, so the single log entry is expected across calls that
  // share it. The second turn charges nothing, as the item already holds its full 10: the store
  // stays at 990.
  TBuild_Limits limits;
  for (int turn = 0; turn < 2; ++turn)
    EXPECT_EQ(Build_Queue_With(Planet(), {100, 0, 0}, limits), 0);
  EXPECT_EQ(Ships_Of(2), 0);
  EXPECT_EQ(Queue().Get_Item(1)->Progress, (TResource_Amounts{10, 0, 0}));
  EXPECT_EQ(Empire(2).Stored_Amounts[1], 990);
  ASSERT_EQ(Log_Lines(2).size(), 1u);
  EXPECT_EQ(Log_Lines(2)[0].rfind("Ship Limit Reached | Our empire already has 0 ships", 0), 0u);
  EXPECT_EQ(Log_Places(2), std::vector<std::string>{"2.1"});
}

TEST_F(Endturn_Construction_Test, AFacilityItemThatCannotBeMadeWaitsWithAnEntry) {
  struct Case {
    std::uint8_t kind;
    std::string line;
  };
  // Facilities are global too, and are emptied here and again at the end so that the Forge is
  // number 1 and does not reach other tests.
  Free_Facilities();
  auto forge = std::make_unique<TFacility>();
  forge->f_name = "Forge";
  forge->f_tonnage_space_taken_formula_id = Formula("100000");
  Facilities.push_back(std::move(forge));
  Facility_Count = 1;
  // The Forge takes more space than the colony has; it has no Forge to
  // upgrade.
  const Case cases[] = {
      {Queue_Item_Facility,
       "Facility Not Built | Vell has no room for the Forge at Sector (0, 0) in the Halveth "
       "system. It waits in its queue."},
      {Queue_Item_Upgrade,
       "Upgrade Not Made | Vell at Sector (0, 0) in the Halveth system has no Forge left to "
       "upgrade."},
  };
  for (const Case& c : cases) {
    Queue().Delete_All_Items();
    // Without this the second row would also find the first row's entry.
    Empire(2).Get_Event_Log().Clear();
    std::string reason;
    ASSERT_TRUE(Queue().Add_Item(c.kind, 1, 2, 1, false, reason));
    TBuild_Limits limits;
    EXPECT_EQ(Build_Queue_With(Planet(), {100, 100, 100}, limits), 0);
    EXPECT_EQ(Queue().Count(), 1);
    EXPECT_EQ(Log_Lines(2), std::vector<std::string>{c.line});
    EXPECT_EQ(Log_Places(2), std::vector<std::string>{"2.5"});
  }
  Free_Facilities();
}

// A planet measures its unit space by the units' tonnage: Vell has 30 of
// it, so one trooper of 20 fits and a second waits with an entry (counted
// one apiece, the second would have fitted too), and the used space is the
// trooper's tonnage.
TEST_F(Endturn_Construction_Test, BuiltUnitsFillAPlanetsUnitSpaceByTheirTonnage) {
  auto pod = std::make_unique<TVehicle_Size>();
  pod->Name = "Pod";
  pod->Vehicle_Type = 9;
  Vehicle_Sizes.push_back(std::move(pod));
  Vehicle_Size_Count = 2;
  const std::int32_t trooper = Add_Design("Trooper", {10, 0, 0});
  TVehicle_Design& design = *Vehicle_Design_List->Get_Design_By_Id(trooper);
  // Add_Design assigned the Frigate's size; pointing the design at the Pod, whose vehicle type is
  // 9, is what makes Is_Unit true below.
  design.Vehicle_Size_Id = 2;
  design.Total_Tonnage_Space = 20;
  ASSERT_TRUE(design.Is_Unit());
  ASSERT_EQ(Planet().Get_Cargo_Capacity_By_Kind(Cargo_Kind::Unit), 30);

  // The first trooper takes 20 of 30. A second would bring the total to 40, so the call returns
  // false, adds nothing to the cargo and writes the one log entry.
  EXPECT_TRUE(Place_Built_Unit(2, Planet(), trooper));
  EXPECT_EQ(Planet().Get_Cargo_Used_By_Kind(Cargo_Kind::Unit), 20);
  EXPECT_FALSE(Place_Built_Unit(2, Planet(), trooper));
  EXPECT_EQ(Planet().Get_Cargo()->Count_Units(), 1);
  ASSERT_EQ(Log_Lines(2).size(), 1u);
  EXPECT_NE(Log_Lines(2)[0].find("Trooper"), std::string::npos);
}

}  // namespace
}  // namespace Space_Object_Test
