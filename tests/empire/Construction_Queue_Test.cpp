// Construction queues on a colony: add checks and their reasons, boost and
// recovery, turn and spending estimates, texts, upkeep and the saved record.

#include <gtest/gtest.h>

#include "Cargo_Test_Support.h"
#include "core/Global_Formats.h"
#include "core/Stream_Test_Support.h"
#include "empire/ConstructionQueue.h"
#include "gamedata/Datafile_GameSettings.h"
#include "rules/Main_Strings_Sections.h"

using Stream_Test::TBytes;
using Stream_Test::Written;

namespace {

// Gives each test the colony's queue, fresh game settings and a Forge, facility 1, that costs 100
// of each resource. The colony has no production until Start_Production is called.
class Construction_Queue : public TCargo_Test {
 protected:
  void SetUp() override {
    TCargo_Test::SetUp();
    Game_Settings = std::make_unique<TGame_Settings>();
    Set_Cost(*Facilities[1], 100);
  }
  void TearDown() override {
    // The settings are a global, so they are released before the base fixture takes down the rest
    // and do not carry over into another test.
    Game_Settings.reset();
    TCargo_Test::TearDown();
  }

  static void Set_Cost(TFacility& facility, int amount) {
    // Resources count from 1 in the cost formulas, but from 0 in TResource_Amounts.
    for (int resource = 1; resource <= 3; ++resource)
      facility.f_cost.Set_Formula(resource, Formula(std::to_string(amount)));
  }
  static std::string Text(int entry) {
    return Main_Strings->Get_Text(Sec::ConstructionQueue, entry);
  }
  TConstruction_Queue& Queue() { return Colony->Construction_Queue; }
  // A colony at peace that produces.
  void Start_Production() {
    Game_Settings->Population_Band_Limit = {0, 1000, 1000, 1000, 1000, 0};
    Colony->Cargo.Add_Population(2, 1, 500, 50, 50, false);
    Game_Settings->Empire_Start_Value_2 = 41;
    Game_Settings->Empire_Start_Value_3 = 20;
    Game_Settings->Value_110 = 7;
  }
  // A facility item of Forge added without the check.
  TConstruction_Queue_Item& Add_Forge(std::uint16_t count = 1) {
    std::string reason;
    EXPECT_TRUE(Queue().Add_Item(Queue_Item_Facility, 1, 0, count, false, reason));
    // New items go to the end of the queue, so the last one is the one just added.
    return *Queue().Get_Item(Queue().Count());
  }
  static TBytes Saved(const TConstruction_Queue& queue) {
    return Written([&](TWriter& w) { EXPECT_TRUE(queue.Save_To_Stream(w)); });
  }
  // The version is not set here, so a caller that loads an older layout has to set
  // Loaded_File_Version first.
  static bool Load(TConstruction_Queue& queue, const TBytes& bytes) {
    TMemoryStream stream;
    Stream_Test::Fill(stream, bytes);
    TReader reader(stream, 64);
    return queue.Load_From_Stream(reader);
  }
};

TEST_F(Construction_Queue, TurnsRoundPartTurnsUpAndIgnoreIdleResources) {
  struct TCase {
    TResource_Amounts progress, rates;
    std::int32_t turns;
  };
  // The Forge costs 100 of each resource.
  const TCase cases[] = {
      {{0, 0, 0}, {30, 0, 50}, 4},  // the resource at rate 0 is ignored
      {{0, 0, 0}, {0, 0, 0}, TConstruction_Queue::Never_Turns},
      {{40, 100, 100}, {30, 0, 0}, 2},   // 60 left at 30
      {{39, 100, 100}, {30, 0, 0}, 3},   // 61 left at 30
      {{150, 100, 100}, {30, 1, 1}, 0},  // overpaid
  };
  TConstruction_Queue_Item& item = Add_Forge();
  for (const TCase& c : cases) {
    item.Progress = c.progress;
    EXPECT_EQ(Queue().Get_Item_Turns_At_Rates(item, c.rates), c.turns)
        << c.rates[0] << " " << c.rates[1] << " " << c.rates[2];
  }
  // Clears the overpaid progress of the last case, so the sum below starts with an unpaid item.
  item.Progress = {};
  Add_Forge(2);
  // One Forge needs 100 / 50 = 2 turns and the item of two needs 200 / 50 = 4. The turns of the
  // items are added because they are built one after another.
  EXPECT_EQ(Queue().Get_Total_Turns_At_Rates({50, 50, 50}), 2 + 4);
  // The marker for never is added up like any other number, so a total can be a multiple of it and
  // should not be compared for equality.
  EXPECT_EQ(Queue().Get_Total_Turns_At_Rates({0, 0, 0}), 2 * TConstruction_Queue::Never_Turns);
}

TEST_F(Construction_Queue, TenTurnsOfBoostAreFollowedByTenTurnsOfRecovery) {
  Start_Production();
  TResource_Amounts base, rates;
  Queue().Get_Base_Rate(base);
  // With a base rate of 0, the doubled and halved rates would match without proving anything.
  ASSERT_GT(base[0], 0);
  Queue().Set_Boost(true);
  for (int turn = 1; turn <= 10; ++turn) Queue().End_Turn_Update();
  EXPECT_TRUE(Queue().Boost_On);
  EXPECT_EQ(Queue().Boost_Turns, 10);
  Queue().Get_Rate_Per_Turn(rates);
  EXPECT_EQ(rates[0], base[0] * 2);
  // The eleventh update ends the boost but leaves the counter at 10. From here the same counter
  // runs down as the turns of recovery.
  Queue().End_Turn_Update();
  EXPECT_FALSE(Queue().Boost_On);
  for (int turn = 10; turn >= 1; --turn) {
    ASSERT_EQ(Queue().Boost_Turns, turn);
    EXPECT_TRUE(Queue().Is_Recovering());
    Queue().Set_Boost(true);
    EXPECT_FALSE(Queue().Boost_On) << "no boost while recovering";
    Queue().Get_Rate_Per_Turn(rates);
    // The halves use whole-number division, so an odd base rate is rounded down.
    EXPECT_EQ(rates, (TResource_Amounts{base[0] / 2, base[1] / 2, base[2] / 2}));
    Queue().End_Turn_Update();
  }
  EXPECT_EQ(Queue().Boost_Turns, 0);
  EXPECT_TRUE(Queue().Can_Boost());

  // Clear keeps the boost state, Reset does not.
  Queue().Set_Boost(true);
  Queue().End_Turn_Update();
  Queue().On_Hold = Queue().Repeat = true;
  Queue().Clear();
  EXPECT_FALSE(Queue().On_Hold || Queue().Repeat);
  EXPECT_TRUE(Queue().Boost_On);
  EXPECT_EQ(Queue().Boost_Turns, 1);
  Queue().Reset();
  EXPECT_FALSE(Queue().Boost_On);
  EXPECT_EQ(Queue().Boost_Turns, 0);
}

TEST_F(Construction_Queue, SpendingPassesOverARepeatingQueueElevenTimesAtMost) {
  struct TCase {
    int cost, items;
    bool repeat;
    TResource_Amounts rates, spent;
  };
  // A repeating queue costing 1 never reaches the rate of 100, so the limit of 11 passes ends it:
  // 11 for one item, 22 for two. At cost 30 the third pass makes 90, which reaches the rate of 70
  // and is cut to it. Without repeat, two items make 60 and reach the rate of 50, so the third is
  // not counted.
  const TCase cases[] = {
      {1, 1, true, {100, 100, 100}, {11, 11, 11}},
      {1, 1, false, {100, 100, 100}, {1, 1, 1}},
      {1, 2, true, {100, 100, 100}, {22, 22, 22}},
      {30, 1, true, {100, 100, 70}, {90, 90, 70}},  // stops once one rate is reached
      {30, 3, false, {50, 100, 100}, {50, 60, 60}},
  };
  for (const TCase& c : cases) {
    // Reset also empties the queue, so no items of the previous case are counted.
    Queue().Reset();
    Set_Cost(*Facilities[1], c.cost);
    for (int n = 1; n <= c.items; ++n) Add_Forge();
    Queue().Repeat = c.repeat;
    TResource_Amounts spent;
    Queue().Estimate_Spending(c.rates, spent);
    EXPECT_EQ(spent, c.spent) << c.cost << " x " << c.items << " repeat " << c.repeat;
  }
  Queue().Reset();
  Queue().Repeat = true;
  TResource_Amounts spent;
  Queue().Estimate_Spending({5, 5, 5}, spent);
  EXPECT_EQ(spent, (TResource_Amounts{0, 0, 0})) << "an empty repeating queue";
}

TEST_F(Construction_Queue, RefusedItemsSayWhy) {
  struct TCase {
    std::uint8_t kind;
    std::int32_t target;
    std::uint16_t count;
    std::string reason;
  };
  const std::string scout = Vehicle_Design_List->Get_Design_By_Id(Scout)->Name;
  // The planet now belongs to empire 3, which is why the Scout design of empire 2 is refused in
  // the last case.
  Planet.Set_Owner_Value(3);
  const TCase cases[] = {
      {Queue_Item_Facility, 9, 1, Text(6)},
      {Queue_Item_Facility, 1, 60000, Text(7)},  // more than the planet holds
      {Queue_Item_Upgrade, 9, 1, Text(6)},
      {Queue_Item_Upgrade, 1, 1, Text(12)},
      {Queue_Item_Upgrade, 1, 0, Text(13)},
      {Queue_Item_Design, 999, 1, Text(14)},
      {Queue_Item_Design, Scout, 1, Text(15) + " " + scout + "."},  // empire 2's design
  };
  for (const TCase& c : cases) {
    // The old text shows that each refusal replaces the reason instead of adding to it.
    std::string reason = "stale";
    EXPECT_FALSE(Queue().Add_Item(c.kind, c.target, 0, c.count, true, reason));
    EXPECT_EQ(reason, c.reason) << int(c.kind) << " " << c.target;
    // Both sides of the comparison above come from the same table, so an entry without wording
    // would still match. This makes sure that there is a real text.
    EXPECT_FALSE(c.reason.empty() || c.reason.front() == '[') << "worded in the table";
  }
  EXPECT_EQ(Queue().Count(), 0);
  std::string reason = "stale";
  EXPECT_TRUE(Queue().Add_Item(Queue_Item_Design, Scout, 0, 1, false, reason));
  EXPECT_EQ(reason, "");
  EXPECT_EQ(Queue().Count(), 1) << "without the check anything goes in";
}

TEST_F(Construction_Queue, CompletionAndFirstItemTexts) {
  const std::string step = Tenths_To_Text(Game_Date_Step);
  EXPECT_EQ(Queue().Get_Completion_Text(), "");
  EXPECT_EQ(Queue().Get_First_Item_Text(), Text(17));
  TConstruction_Queue_Item& item = Add_Forge(3);
  // Three Forges at 100 cost 300 of each resource, so the item is fully paid and only the state of
  // the queue decides the texts below.
  item.Progress = {300, 300, 300};
  EXPECT_EQ(Queue().Get_First_Item_Text(), "Forge " + Text(18) + " 3");
  Queue().On_Hold = true;
  EXPECT_EQ(Queue().Get_Completion_Text(), Text(20));
  EXPECT_EQ(Queue().Get_Turns_Text(TConstruction_Queue::Never_Turns), Text(19));
  Queue().On_Hold = false;
  EXPECT_EQ(Queue().Get_Turns_Text(0), Text(22));
  // Even a paid item needs a producing colony to be finished, so the text says never until
  // production starts.
  EXPECT_EQ(Queue().Get_Completion_Text(), Text(19)) << "a colony without production";
  Start_Production();
  EXPECT_EQ(Queue().Get_Completion_Text(), step + " " + Text(21)) << "paid: one date step";
}

TEST_F(Construction_Queue, UpkeepDropsWhatCanNoLongerBeBuilt) {
  Add_Forge();
  std::string reason;
  Queue().Add_Item(Queue_Item_Design, Scout, 0, 2, false, reason);
  Queue().Add_Item(Queue_Item_Design, 999, 0, 1, false, reason);  // a deleted design
  Queue().Add_Item(7, 1, 0, 1, false, reason);                    // no such kind
  Queue().Update_Conditions();
  ASSERT_EQ(Queue().Count(), 2);
  EXPECT_EQ(Queue().Get_Item(1)->Kind, Queue_Item_Facility);
  // Counts units, not items: one item with a count of 2. The retargeting below reports its result
  // in units too.
  EXPECT_EQ(Queue().Count_Design_Units(Scout), 2);

  EXPECT_EQ(Queue().Retarget_Unstarted_Design_Items(Scout, 40), 2);
  // The two lists are matched by position: 12 would become 13, and 40, the id the Scout item has
  // just been given, becomes 0. Only the Forge is left.
  Queue().Replace_Design_Ids({12, 40}, {13, 0});
  EXPECT_EQ(Queue().Count(), 1) << "a new id of 0 deletes the item";

  // A planet that cannot build facilities loses its facility items.
  TConstruction_Queue orphan(nullptr);
  // Adding without the check works even for a queue that has no planet, so it is the upkeep that
  // removes the item.
  orphan.Add_Item(Queue_Item_Facility, 1, 0, 1, false, reason);
  orphan.Update_Conditions();
  EXPECT_EQ(orphan.Count(), 0);
}

TEST_F(Construction_Queue, CopiesAndLoadsKeepItemNumbers) {
  Add_Forge();
  Add_Forge(4).Progress = {1, 2, 3};
  // Deleting the first item leaves number 2 at place 1. From here on number and place differ, so
  // the tests can tell them apart.
  Queue().Delete_Item(1);
  Queue().Boost_On = true;
  Queue().Rally_Waypoint = 3;
  const TBytes bytes = Saved(Queue());
  TConstruction_Queue loaded;
  ASSERT_TRUE(Load(loaded, bytes));
  EXPECT_EQ(Saved(loaded), bytes) << "save, load, save gives the same bytes";
  EXPECT_EQ(loaded.Get_Item(1)->Number, 2);

  TConstruction_Queue copy;
  copy.Assign(Queue(), true, true);
  EXPECT_EQ(copy.Get_Item(1)->Number, 2);
  EXPECT_EQ(Queue().Get_Item(1)->Number, 2) << "the source keeps its numbers";
  // The copy keeps the item number but not the progress, which was 1, 2, 3 in the source.
  EXPECT_EQ(copy.Get_Item(1)->Progress, (TResource_Amounts{0, 0, 0}));
  copy.Add_Item_Copy(*copy.Get_Item(1), false);
  EXPECT_EQ(copy.Get_Item(2)->Number, 3) << "a taken number is drawn afresh";
  EXPECT_EQ(copy.Find_Item_By_Number(3), copy.Get_Item(2));
  // Numbers move with their items, so only the places change.
  copy.Swap_Items(1, 2);
  EXPECT_EQ(copy.Get_Item(1)->Number, 3);

  // A one-item queue as a file older than 1.06 stores it: no ordered count.
  const auto old_bytes = [](std::int32_t last_number, std::int32_t number) {
    return Written([=](TWriter& w) {
      Stream_Write_Word(w, 1);
      for (int n = 1; n <= 3; ++n) Stream_Write_Boolean(w, false);
      Stream_Write_Byte(w, 0);
      Stream_Write_Byte(w, 0);
      Stream_Write_Longint(w, last_number);
      Stream_Write_Longint(w, number);
      Stream_Write_Byte(w, Queue_Item_Facility);
      Stream_Write_Longint(w, 1);
      Stream_Write_Word(w, 0);
      Stream_Write_Word(w, 5);
      for (int n = 1; n <= 3; ++n) Stream_Write_Longint(w, 0);
    });
  };
  // Set only after the round trip above, which needs the current layout. The old layout has a
  // single count, and the ordered count is filled from it: 5.
  Loaded_File_Version = "1.05";
  ASSERT_TRUE(Load(loaded, old_bytes(8, 8)));
  EXPECT_EQ(loaded.Get_Item(1)->Ordered_Count, 5);
  EXPECT_EQ(loaded.Last_Item_Number, 8);

  // A damaged counter below 1 starts again at 1, so the number drawn for an
  // unnumbered item survives the next save and load unchanged.
  ASSERT_TRUE(Load(loaded, old_bytes(-125, 0)));
  EXPECT_EQ(loaded.Get_Item(1)->Number, 1);
  EXPECT_EQ(loaded.Last_Item_Number, 1);
}

}  // namespace
