// An empire's searches and counts over the construction queues of its
// objects, on a small shipped galaxy.

#include <gtest/gtest.h>

#include "core/GameStringUtilities.h"
#include "empire/ConstructionQueue.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "gamedata/Datafile_Facility.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "support/Shipped_Game.h"

namespace {

// Checks the searches, counts and edits that an empire runs over its objects' construction queues.
// The fixture fills one queue, that of empire 1's home planet, with a facility item and three
// design items, and the tests compare the results with those four. The queue list also holds an id
// added by hand, so the calls under test have to cope with an entry that was not put there by the
// refresh.
constexpr std::int32_t Deleted_Id = 65000;

class Empire_Construction_Queues : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(New_Shipped_Game(7, 2));
    Home = Home_Planet_Id(1);
    Lancer = Add_Design_And_Ship(1, "Lancer").first;
    Pike = Add_Design_And_Ship(1, "Pike").first;
    Home_Queue().Clear();
    Add(Queue_Item_Facility, 1, 2);
    Add(Queue_Item_Design, Lancer, 3);
    Add(Queue_Item_Design, Pike, 1);
    Add(Queue_Item_Design, Lancer, 1);
    Queues().Update_Queue_List(1);
    // Added after the refresh, which could otherwise drop the id again.
    Queues().Queue_Object_Ids.Add(Deleted_Id);
  }

  static TEmpire_Construction_Queues& Queues() {
    return Empire_List->Get_Empire(1)->Get_Construction_Queues();
  }
  TSpace_Object& Home_Planet() const { return *Space_Object_List->Get_Object_By_ID(Home); }
  TConstruction_Queue& Home_Queue() const { return *Home_Planet().Get_Construction_Queue(); }
  // A failed ASSERT leaves only this helper, so SetUp would go on to its next step with the item
  // absent.
  void Add(std::uint8_t kind, std::int32_t target, std::uint16_t count) const {
    std::string reason;
    ASSERT_TRUE(Home_Queue().Add_Item(kind, target, 0, count, false, reason));
  }
  // The listed objects other than the home planet have empty queues.
  static std::int32_t Other_Queues() {
    TLongintList ids;
    Queues().Get_Queue_Object_Ids(ids, 1);
    return ids.Count() - 1;
  }

  std::int32_t Home = 0, Lancer = 0, Pike = 0;
};

TEST_F(Empire_Construction_Queues, CountsQueuedUnitsByDesignFacilityAndSystem) {
  const std::int32_t home_system = Home_Planet().System;
  const std::int32_t level = Home_Queue().Get_Item(1)->Level;
  struct TCase {
    const char* what;
    std::int32_t got, expected;
  };
  // Units are summed over items: Lancer is queued as 3 and 1, which gives 4. A system of 0 puts no
  // limit on the place, and a facility has to match in level as well as id.
  const TCase cases[] = {
      {"Lancer units", Queues().Count_Queued_Designs(Lancer, 0), 4},
      {"Lancer units at home", Queues().Count_Queued_Designs(Lancer, home_system), 4},
      {"Lancer units elsewhere", Queues().Count_Queued_Designs(Lancer, home_system + 1), 0},
      {"facility units", Queues().Count_Queued_Facilities(1, level, 0), 2},
      {"facility units at another level", Queues().Count_Queued_Facilities(1, level + 1, 0), 0},
      {"facility by name",
       Queues().Count_Facilities_Named(Upper_Case_Text(Get_Facility(1)->f_name)), 2},
      {"empty queues", Queues().Count_Idle_Queues(), Other_Queues()},
  };
  for (const TCase& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
  EXPECT_TRUE(Queues().Any_Queue_Builds_Design(Pike));
  EXPECT_FALSE(Queues().Any_Queue_Builds_Design(Pike + 1));

  TLongintList by_size;
  Queues().Count_Queued_Designs_By_Vehicle_Size(by_size);
  ASSERT_EQ(by_size.Count(), Vehicle_Size_Count);
  // Items count here, not units: Lancer, Pike and Lancer make 3, although they hold 5 units.
  EXPECT_EQ(by_size.Get_Item(1), 3) << "three design items of size 1";

  std::vector<std::string> names;
  std::vector<std::int32_t> counts;
  Queues().Collect_Queued_Design_Names(1, names, counts);
  EXPECT_EQ(names, (std::vector<std::string>{"Lancer", "Pike"}));
  EXPECT_EQ(counts, (std::vector<std::int32_t>{2, 1}));
  // The vectors still hold the names of the call before, so an empty result shows that they are
  // cleared first.
  Queues().Collect_Queued_Design_Names(2, names, counts);
  EXPECT_TRUE(names.empty());
}

TEST_F(Empire_Construction_Queues, StatisticsLeaveHeldQueuesOutOfTheSpending) {
  TConstruction_Queue_Statistics statistics;
  Queues().Count_Queues(statistics);
  EXPECT_EQ(statistics.Queues, 1 + Other_Queues());
  EXPECT_EQ(statistics.Planet_Queues, 1);
  EXPECT_EQ(statistics.Queues_On_Hold, 0);
  const TResource_Reals spending = Queues().Estimate_Total_Spending(false);
  for (std::size_t r = 0; r < 3; ++r)
    EXPECT_DOUBLE_EQ(statistics.Resources_Per_Turn[r], spending[r]) << r;
  EXPECT_GT(statistics.Resources_Per_Turn[0], 0);

  // The home queue is the only one with items, so holding it brings the spending to zero. The same
  // statistics object is passed again, so the call must also reset its old figures.
  Home_Queue().On_Hold = true;
  Queues().Count_Queues(statistics);
  EXPECT_EQ(statistics.Queues_On_Hold, 1);
  EXPECT_EQ(statistics.Resources_Per_Turn, (std::array<double, 3>{}));
}

TEST_F(Empire_Construction_Queues, ReplacingADesignMovesOnlyUnstartedItems) {
  // Item 4 is the second Lancer item. Progress on it leaves item 2 as the only Lancer item that
  // may change.
  Home_Queue().Get_Item(4)->Add_Progress({1, 0, 0});
  Home_Planet().Changed = 0;
  EXPECT_EQ(Queues().Replace_Design_In_Queues(2, Lancer, Pike), 0) << "not empire 2's queues";
  EXPECT_EQ(Home_Planet().Changed, 0);
  // The result is in units: the one item that moves holds 3. Pike then has 3 + 1 = 4.
  EXPECT_EQ(Queues().Replace_Design_In_Queues(1, Lancer, Pike), 3);
  EXPECT_EQ(Home_Planet().Changed, 1);
  EXPECT_EQ(Queues().Count_Queued_Designs(Pike, 0), 4);
  EXPECT_EQ(Queues().Count_Queued_Designs(Lancer, 0), 1) << "the started item keeps its design";
}

TEST_F(Empire_Construction_Queues, CompletingFirstItemsPaysEachQueueInFull) {
  Queues().Complete_First_Items();
  EXPECT_EQ(Home_Queue().Get_First_Item_Turns(), 0) << "the first item is paid";
  // Payment stops at the first item and does not run over into the next.
  EXPECT_FALSE(Home_Queue().Get_Item(2)->Has_Progress());
}

}  // namespace
