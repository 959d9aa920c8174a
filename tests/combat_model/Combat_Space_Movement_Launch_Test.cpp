// Carriers that launch by strategy: each launchable unit leaves the hold in
// a group of its own and waits in the launch records for the carrier's
// bays; units that may not launch stay aboard; nothing moves without the
// strategy's switch or the carrier's ability; a simulator lists the groups;
// the carrier's bays then put the waiting units into the combat.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "combat_model/Combat_Space_Movement.h"
#include "combat_model/Combat_Unit_Launch.h"
#include "empire/CargoItemList.h"
#include "empire/Empire_StratagemList.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "gamedata/Datafile_VehicleUnitTypes.h"
#include "tests/galaxy/Space_Object_Test_Fixture.h"
#include "tests/support/Unit_Type_Fixture.h"

namespace {

using namespace Space_Object_Test;

// A carrier piece flying under the test's strategy.
struct TCarrier_Piece : TCombat_Draw_Object {
  TCarrier_Piece() : TCombat_Draw_Object(Combat_Piece_Kind::Ship) { Owner_Empire = 1; }
  TStratagem* Get_Stratagem() const override { return Strategy; }
  TStratagem* Strategy = nullptr;
};

// Unit type 1 "Drone" (vehicle type 8) may be launched, type 2 "Buoy"
// (vehicle type 9) may not. The ship "Lantern" of empire 1 in sector A of
// system 1 has launch bays and holds two drones and a buoy.
class Combat_Space_Movement_Launch : public TSpace_Object_Test {
 protected:
  static constexpr std::int32_t Drone = 8, Buoy = 9;

  void SetUp() override {
    TSpace_Object_Test::SetUp();
    m_players = Number_Of_Players;
    Number_Of_Players = 3;
    Game_Settings->Ship_Limit_1 = 0;
    // The groups of earlier cases stay: launches are not limited by them.
    Designs = Add_Drone_And_Buoy_Types(10);
    Lantern = Add_Carrier();
    for (std::int32_t type : {Drone, Drone, Buoy})
      Lantern->Get_Cargo()->Add_Unit(1, type, Designs[type - Drone], false, false);
    Combat_Simulator_Object_Ids.Clear();
  }
  void TearDown() override {
    Combat_Draw_Object_List.reset();
    Clear_Global_Combat_Values();
    Combat_Simulator_Object_Ids.Clear();
    Vehicle_Design_List.reset();
    Free_Components();
    Free_Vehicle_Sizes();
    Vehicle_Unit_Types.reset();
    Number_Of_Players = m_players;
    TSpace_Object_Test::TearDown();
  }

  void Open(bool simulation) {
    ASSERT_TRUE(Init_Global_Combat_Values(1, Sector_A, false, true, simulation, 0, 0, 0, true));
    Combat_Draw_Object_List = std::make_unique<TCombat_Draw_Object_List>();
    auto piece = std::make_unique<TCarrier_Piece>();
    piece->Attach_Space_Object(Lantern->Id);
    piece->Strategy = &Strategy;
    Carrier = piece.get();
    Combat_Draw_Object_List->Add_Piece(std::move(piece), 0);
  }

  static TSpace_Object* Add_Carrier() {
    TShip ship;
    ship.Name = "Lantern";
    ship.Owner = 1;
    ship.System = 1;
    ship.Sector = Sector_A;
    ship.Vehicle_State = 0;
    for (const TAbility_Record& ability :
         {Ability(184, "1"), Ability(185, "1"), Ability(167, "1000")})
      ship.Get_Inherent_Abilities().Add_Ability(ability);
    return Space_Object_List->Get_Object_By_ID(Space_Object_List->Add_Object(ship));
  }

  TStratagem Strategy{false};
  TSpace_Object* Lantern = nullptr;
  TCarrier_Piece* Carrier = nullptr;
  std::vector<std::int32_t> Designs;

 private:
  std::int32_t m_players = 0;
};

TEST_F(Combat_Space_Movement_Launch, ACarrierLaunchesAtTheStartOnlyByItsStrategy) {
  struct Case {
    const char* what;
    bool launch_switch, simulation;
    std::int32_t records, left_aboard, listed;
  };
  const Case cases[] = {
      {"the switch off keeps every unit aboard", false, false, 0, 3, 0},
      {"the drones go, the buoy stays", true, false, 2, 1, 0},
      {"a simulator lists the new groups", true, true, 2, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Lantern->Get_Cargo()->Clear();
    for (std::int32_t type : {Drone, Drone, Buoy})
      Lantern->Get_Cargo()->Add_Unit(1, type, Designs[type - Drone], false, false);
    Strategy.Switches[Stratagem_Switch::Launch_Units] = c.launch_switch;
    Open(c.simulation);
    Launch_Units_At_Start();
    EXPECT_EQ(Get_Launch_Record_Count(), c.records);
    EXPECT_EQ(Lantern->Get_Cargo()->Count_Units(), c.left_aboard);
    EXPECT_EQ(Carrier->Launch_Flag, c.records > 0);
    EXPECT_EQ(Combat_Simulator_Object_Ids.Count(), c.listed);
    std::vector<std::int32_t> groups;
    for (std::int32_t n = 1; n <= Get_Launch_Record_Count(); ++n) {
      TCombat_Launch_Record record;
      Get_Launch_Record(n, record);
      EXPECT_EQ(record.Carrier_Id, Lantern->Id);
      const TSpace_Object* group = Space_Object_List->Get_Object_By_ID(record.Unit_Group_Id);
      ASSERT_NE(group, nullptr);
      ASSERT_EQ(group->Get_Cargo()->Count_Units(), 1) << "a group of its own";
      EXPECT_NE(group->Get_Cargo()->Get_Item_By_Id(record.Cargo_Item_Id), nullptr);
      groups.push_back(record.Unit_Group_Id);
    }
    if (groups.size() == 2) {
      EXPECT_NE(groups[0], groups[1]);
    }
    Combat_Draw_Object_List.reset();
    Clear_Global_Combat_Values();
    Combat_Simulator_Object_Ids.Clear();
  }
}

TEST_F(Combat_Space_Movement_Launch, TheStepLaunchesWhatItCanAndNothingTwice) {
  Strategy.Switches[Stratagem_Switch::Launch_Units] = true;
  Open(false);
  Combat_Auto_Move_Step(*Carrier);  // cannot move: only the launch
  EXPECT_EQ(Get_Launch_Record_Count(), 2);
  Combat_Auto_Move_Step(*Carrier);
  EXPECT_EQ(Get_Launch_Record_Count(), 2);
}

// The bays launch only the carrier's waiting units of the type asked for,
// at most as many as asked, each once, as pieces of their own groups.
TEST_F(Combat_Space_Movement_Launch, TheBaysLaunchTheWaitingUnitsOfTheirType) {
  Strategy.Switches[Stratagem_Switch::Launch_Units] = true;
  Open(false);
  Launch_Units_At_Start();
  ASSERT_EQ(Get_Launch_Record_Count(), 2);
  const std::int32_t pieces = Combat_Draw_Object_List->Count();
  struct Step {
    const char* what;
    std::int32_t unit_type, count, records_left;
  };
  const Step steps[] = {
      {"no waiting unit of the other type", 2, 5, 2},
      {"none when none are asked for", 1, 0, 2},
      {"one asked, one goes", 1, 1, 1},
      {"more asked than wait", 1, 5, 0},
      {"nothing twice", 1, 5, 0},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    Carrier->Launch_Units(step.unit_type, step.count);
    EXPECT_EQ(Get_Launch_Record_Count(), step.records_left);
    EXPECT_EQ(Combat_Draw_Object_List->Count(), pieces + 2 - step.records_left);
  }
  for (std::int32_t n = pieces + 1; n <= Combat_Draw_Object_List->Count(); ++n) {
    const TCombat_Draw_Object* unit = Combat_Draw_Object_List->Get_Piece(n);
    ASSERT_NE(unit->Get_Space_Object(), nullptr);
    EXPECT_EQ(unit->Get_Space_Object()->Get_Kind(), Space_Object_Kind::Unit_Group);
  }
}

// Groups the transfer window launched while the combat runs wait for their
// carrier's bays once each; a group already fighting, or one whose carrier
// is not in the combat, does not.
TEST_F(Combat_Space_Movement_Launch, GroupsLaunchedByHandWaitForTheBaysOnce) {
  Strategy.Switches[Stratagem_Switch::Launch_Units] = true;
  Open(false);
  Launch_Units_At_Start();
  ASSERT_EQ(Get_Launch_Record_Count(), 2);
  std::vector<std::int32_t> groups;
  for (const TCombat_Launch_Record& record : Combat_Launch_Records)
    groups.push_back(record.Unit_Group_Id);
  Combat_Launch_Records.clear();
  Queue_Transferred_Units(groups, {Lantern->Id, Lantern->Id + 1000});
  EXPECT_EQ(Get_Launch_Record_Count(), 1) << "the second carrier is not in the combat";
  Queue_Transferred_Units(groups, {Lantern->Id, Lantern->Id});
  EXPECT_EQ(Get_Launch_Record_Count(), 2) << "the first unit waits once";
  Carrier->Launch_Units(1, 1);
  Combat_Launch_Records.clear();
  Queue_Transferred_Units(groups, {Lantern->Id, Lantern->Id});
  EXPECT_EQ(Get_Launch_Record_Count(), 1) << "the launched group is a piece already";
}

}  // namespace
