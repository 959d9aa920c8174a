// Unit groups: their record with units, stores and orders in every form,
// damage through their units, the end of a group without units, stores up
// to their capacities and units that live off nothing.

#include <gtest/gtest.h>

#include <memory>

#include "core/Lists_LongIntList.h"
#include "gamedata/Datafile_VehicleUnitTypes.h"
#include "tests/galaxy/Space_Object_Test_Fixture.h"

using namespace Space_Object_Test;

namespace {

class Unit_Group : public TSpace_Object_Test {
 protected:
  void TearDown() override {
    Vehicle_Unit_Types.reset();
    TSpace_Object_Test::TearDown();
  }
  // An active group of empire 1 with the number of units, registered.
  static TUnit_Group& Group(int units) {
    TUnit_Group group;
    group.Owner = 1;
    group.Vehicle_State = 0;
    group.Unit_Type = 1;
    group.System = 1;
    group.Sector = Sector_A;
    for (int n = 0; n < units; ++n) group.Get_Cargo()->Add_Unit(1, 8, 0, false, false);
    const std::int32_t id = Space_Object_List->Add_Object(group);
    return dynamic_cast<TUnit_Group&>(*Space_Object_List->Get_Object_By_ID(id));
  }
  static bool Marked(std::int32_t id) {
    return Space_Object_List->Get_Pending_Deletions().Index_Of(id) > 0;
  }
};

TEST_F(Unit_Group, TheRecordWithUnitsStoresAndOrdersReadsBackInEveryForm) {
  TUnit_Group& group = Group(2);
  group.Supply_Capacity = 50;
  group.Add_Supplies(false, 0, 30);
  group.Get_Orders()->Add_Order(ORDER_MOVETO, 1, Sector_B, 0);
  group.Set_Local_Movement(ORDER_MOVETO, 1, Sector_B, 0, true);
  for (const bool changes_only : {false, true}) {
    const TBytes bytes = Saved(group, changes_only);
    TUnit_Group read;
    ASSERT_TRUE(Load(read, bytes, changes_only)) << changes_only;
    EXPECT_EQ(Saved(read, changes_only), bytes) << changes_only;
    EXPECT_EQ(read.Get_Orders()->Get_Count(), 1);
    EXPECT_EQ(read.Get_Cargo()->Count_Units(), 2);
    EXPECT_DOUBLE_EQ(read.Get_Cargo()->Get_Supplies(), 30);
  }
}

TEST_F(Unit_Group, AGroupWithoutUnitsGoesAtTheEndOfTheTurn) {
  TUnit_Group& kept = Group(1);
  TUnit_Group& emptied = Group(1);
  emptied.Get_Cargo()->Delete_Item(1);
  emptied.Supply_Capacity = 10;
  emptied.Add_Supplies(false, 0, 10);  // stores alone keep no group
  Space_Object_List->Pass_Time_All();
  EXPECT_FALSE(Marked(kept.Id));
  EXPECT_TRUE(Marked(emptied.Id));
}

TEST_F(Unit_Group, StoresStayWithinTheirCapacitiesAndInactiveGroupsTakeNone) {
  TUnit_Group& group = Group(1);
  group.Supply_Capacity = 100;
  group.Ordnance_Capacity = 40;
  struct Case {
    bool supplies;
    double add, expected;
  };
  for (const Case& c : {Case{true, 90, 90}, Case{true, 30, 100}, Case{true, -150, 0},
                        Case{false, 60, 40}, Case{false, -10, 30}}) {
    if (c.supplies)
      group.Add_Supplies(false, 0, c.add);
    else
      group.Add_Ordnance(false, 0, c.add);
    EXPECT_DOUBLE_EQ(c.supplies ? group.Get_Supplies() : group.Get_Ordnance(), c.expected)
        << c.supplies << " " << c.add;
  }
  EXPECT_TRUE(group.Has_No_Supplies());
  group.Vehicle_State = 2;
  group.Add_Supplies(false, 0, 20);
  EXPECT_DOUBLE_EQ(group.Get_Supplies(), 0);
  EXPECT_FALSE(group.Has_No_Supplies());
}

TEST_F(Unit_Group, UnitsThatLiveOffNothingNeverRunShortAndStayDormant) {
  Vehicle_Unit_Types = std::make_unique<TVehicle_Unit_Types>();
  Vehicle_Unit_Types->Add_Type("Mine");
  TUnit_Group& group = Group(1);
  EXPECT_TRUE(group.Has_No_Supplies());
  EXPECT_FALSE(group.Is_Dormant());
  Vehicle_Unit_Types->Set_Capability("Mine", 31);
  EXPECT_FALSE(group.Has_No_Supplies());
  group.Recalculate_Values();
  EXPECT_TRUE(group.Is_Dormant());
}

}  // namespace
