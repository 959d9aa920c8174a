// The ground combat simulator over a small game from the shipped content:
// the planet copy and its colony, the planets offered, the counts by side,
// and a whole simulation cancelled, after which the saved game is the same
// to its last byte.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "combat_model/Combat_Simulator.h"
#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Random.h"
#include "empire/CargoItem.h"
#include "empire/CargoItemList.h"
#include "empire/PlanetOwner.h"
#include "galaxy/SpaceObject_Planet.h"
#include "support/Combat_War_Sector.h"
#include "support/Shipped_Game.h"
#include "turn/MovementLog.h"
#include "ui/toolkit/DC_List.h"
#include "ui/windows/combat/DC_Dlg_Combat_Simulator_Ground.h"

namespace {

using TGround = TDC_Dlg_Combat_Simulator_Ground;

// Each test starts from a running game with an open window, because SetUp calls Start_Game before
// the test body. Tests that need other empires or a clean copy call Start_Game again themselves.
// The simulator keeps its state in globals, so the fixture has to clear it between games and after
// the last one.
class Combat_Simulator_Ground : public TShipped_Game_Test {
 protected:
  void SetUp() override { Start_Game(2); }
  void TearDown() override {
    // The window is destroyed first, then the simulator's empires are removed and the simulator
    // ended. Start_Game does the same in the same order, so a test may stop at a failed assertion
    // without calling Closing.
    window.reset();
    Remove_Simulator_Empires();
    Combat_Simulator_End();
  }
  // May be called repeatedly within one test. A count above 2 does not fill the numbers between:
  // it makes one Create_Empire call with that number, so Start_Game(23) adds empire number 23 to
  // the basic game.
  void Start_Game(int empires) {
    window.reset();
    Remove_Simulator_Empires();
    Combat_Simulator_End();
    Start_Movement_Log();
    ASSERT_TRUE(New_Shipped_Game(23, 2));
    Current_Empire_Number = 1;
    if (empires > 2) Empire_List->Create_Empire(empires)->Set_Empire_Name("Far Reach", "Union");
    Fighter = Add_Design_And_Ship(1, "Lancer").first;
    window = std::make_unique<TGround>(nullptr, nullptr);
  }
  // Units of the empire's design on the copy.
  static void Land_Units(std::uint16_t empire, int count) {
    // Use_Planet must have run first, since the stored id is looked up and dereferenced unchecked.
    // After a cancelled simulation the stored id is 0.
    TSpace_Object& planet =
        *Space_Object_List->Get_Object_By_ID(Combat_Simulator_Values[Simulator_Value::Planet]);
    // A count of 0 lands nothing, which the case with the colony alone relies on.
    for (int n = 1; n <= count; ++n) planet.Get_Cargo()->Add_Unit(empire, 8, 0, false, true);
  }
  static std::string Saved(const char* name) { return (Settings_Folder() / name).string(); }

  std::unique_ptr<TGround> window;
  std::int32_t Fighter = 0;
};

TEST_F(Combat_Simulator_Ground, TheCopyIsColonisedByTheFirstSideAtFullPopulation) {
  ASSERT_TRUE(window->New_Simulation());
  const std::int32_t home = Home_Planet_Id(1);
  window->Use_Planet(home);
  const std::int32_t copy_id = Combat_Simulator_Values[Simulator_Value::Planet];
  // Stops the test here if no copy was made, before the id is used for the lookup below.
  ASSERT_GT(copy_id, 0);
  const TSpace_Object& copy = *Space_Object_List->Get_Object_By_ID(copy_id);
  const TSpace_Object& original = *Space_Object_List->Get_Object_By_ID(home);
  EXPECT_EQ(copy.Get_Owner_Empire(), Combat_Get_Simulator_Empire(1));
  EXPECT_EQ(original.Get_Owner_Empire(), 1) << "the original keeps its colony";
  // The population the bare planet holds at most, whichever race then lives
  // there.
  TPlanet bare;
  // The colony is removed from a local copy, so neither the original nor the simulator's planet is
  // touched. The values are recalculated before the maximum is read, as they were copied while the
  // colony was still there.
  bare.Copy_From(original, 0);
  bare.Remove_Colony();
  bare.Recalculate_Values();
  EXPECT_EQ(copy.Get_Cargo()->Get_Total_Population(), bare.Get_Maximum_Population());
  EXPECT_EQ(copy.System, Combat_Simulator_Values[Simulator_Value::System]);
  // The list is filled after Use_Planet, so the copy already exists and its absence from the rows
  // means something.
  window->Fill_Planets_List();
  TDC_List& planets = window->Planets_List();
  bool original_offered = false;
  // Rows count from 1 and each key is the planet's id as text, so ids are compared through
  // Int_To_Text.
  for (std::int32_t n = 1; n <= planets.Get_Item_Count(); ++n) {
    EXPECT_NE(planets.Get_Item_Key(n), Int_To_Text(copy_id)) << "the copy is never offered";
    original_offered = original_offered || planets.Get_Item_Key(n) == Int_To_Text(home);
  }
  EXPECT_TRUE(original_offered);
  // Another planet replaces the copy.
  window->Use_Planet(home);
  // The lookup uses the id saved before the second call. Choosing the same home planet again must
  // still drop the first copy, and the new copy must not take over its id.
  EXPECT_EQ(Space_Object_List->Get_Object_By_ID(copy_id), nullptr);
  EXPECT_EQ(window->Open_Cargo(), nullptr);
}

TEST_F(Combat_Simulator_Ground, DefendersAndAttackersAreCountedByOwner) {
  struct Case {
    const char* what;
    int defenders, attackers;  // units of side 1 (the owner) and side 3
    std::int32_t empires;      // statistic 5
  };
  // The owner's population already counts as one empire, so two defenders leave statistic 5 at 1.
  // One defender and three attackers give 1, 3 and 2 empires.
  const Case cases[] = {{"the colony alone", 0, 0, 1},
                        {"defenders only", 2, 0, 1},
                        {"both sides, one past the slots when 23 empires exist", 1, 3, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new game for each case keeps units landed in one case out of the counts of the next.
    Start_Game(23);
    ASSERT_TRUE(window->New_Simulation());
    window->Use_Planet(Home_Planet_Id(1));
    Land_Units(std::uint16_t(Combat_Get_Simulator_Empire(1)), c.defenders);
    Land_Units(std::uint16_t(Combat_Get_Simulator_Empire(3)), c.attackers);
    // The statistics are read only after the items list has been refilled with the landed units.
    window->Fill_Items_List();
    EXPECT_GT(window->Statistic(1).Count, 0) << "the colony's population";
    EXPECT_EQ(window->Statistic(3).Count, c.defenders);
    EXPECT_EQ(window->Statistic(4).Count, c.attackers);
    EXPECT_EQ(window->Statistic(5).Count, c.empires);
    // With empire 23 in the game, side 3 gets a number above 24, so the attackers' count is also
    // proved for such a high number.
    EXPECT_GT(Combat_Get_Simulator_Empire(3), 24);
    window->Set_Window_Result(TGround::Cancel_Result);
    window->Closing();
  }
}

TEST_F(Combat_Simulator_Ground, RightClicksReportThePlanetsAndWhatTheCopyHolds) {
  ASSERT_TRUE(window->New_Simulation());
  const std::int32_t home = Home_Planet_Id(1);
  window->Use_Planet(home);
  const auto attacker = std::uint16_t(Combat_Get_Simulator_Empire(2));
  Land_Units(attacker, 1);
  TSpace_Object& copy =
      *Space_Object_List->Get_Object_By_ID(Combat_Simulator_Values[Simulator_Value::Planet]);
  // Together with the population and the landed unit, the facility gives the copy one item of each
  // kind that has its own report. It must be added before the list is filled.
  copy.Get_Cargo()->Add_Facility(copy.Get_Owner_Empire(), 1, 1, 0, true);
  window->Fill_Items_List();
  const std::uint16_t owner = copy.Get_Owner_Empire();
  // The planets list: a known planet seen by the player.
  TDC_List& planets = window->Planets_List();
  // Rows start at 1, so 0 means that the home planet was not found.
  std::int32_t row = 0;
  for (std::int32_t n = 1; n <= planets.Get_Item_Count(); ++n)
    if (planets.Get_Item_Key(n) == Int_To_Text(home)) row = n;
  ASSERT_GT(row, 0);
  const auto planet_report = window->Planet_Item_Report(row);
  ASSERT_TRUE(planet_report);
  EXPECT_EQ(planet_report->Report_Kind, 19);
  EXPECT_EQ(planet_report->Object_Id, home);
  EXPECT_EQ(planet_report->Viewing_Empire, 1);
  // The items list: each line by what it holds, seen as the copy's owner.
  TDC_List& items = window->Items_List();
  // Gathers the kinds met in the loop. Without the comparison at the end, an empty list or a
  // missing kind would pass unnoticed.
  std::set<int> kinds;
  for (std::int32_t n = 1; n <= items.Get_Item_Count(); ++n) {
    SCOPED_TRACE(n);
    const auto request = window->Cargo_Item_Report(n);
    // The text -1 marks the line of the planet itself. It has no cargo item behind it, so it is
    // checked and skipped before its key is read as a cargo index.
    if (items.Get_Item_Text(n) == "-1") {
      ASSERT_TRUE(request);
      EXPECT_EQ(request->Report_Kind, 19);
      EXPECT_EQ(request->Object_Id, copy.Id);
      kinds.insert(-1);
      continue;
    }
    const TCargo_Item& item =
        *copy.Get_Cargo()->Get_Item(Try_Text_To_Int(items.Get_Item_Key(n)).value_or(0));
    // Population expects report 22, a facility 3 and a unit 34. Here 0 stands for no report, and
    // the next check then requires the request to be empty.
    const int expected = item.Get_Kind() == Cargo_Kind::Population ? 22
                         : item.Get_Kind() == Cargo_Kind::Facility ? 3
                         : item.Get_Kind() == Cargo_Kind::Unit     ? 34
                                                                   : 0;
    ASSERT_EQ(request.has_value(), expected != 0);
    if (!request) continue;
    kinds.insert(item.Get_Kind());
    EXPECT_EQ(request->Report_Kind, expected);
    EXPECT_EQ(request->Viewing_Empire, owner);
    EXPECT_EQ(request->Value_1, copy.System);
    // Only unit reports are checked for the item's id and owner. The owner is the attacker because
    // no other side has landed units in this test.
    if (expected == 34) {
      EXPECT_EQ(request->Object_Id, copy.Id);
      EXPECT_EQ(request->Word_Value, item.Id);
      EXPECT_EQ(request->Owning_Empire, attacker);
    }
  }
  EXPECT_EQ(kinds,
            (std::set<int>{-1, Cargo_Kind::Population, Cargo_Kind::Unit, Cargo_Kind::Facility}));
  window->Set_Window_Result(TGround::Cancel_Result);
  window->Closing();
}

TEST_F(Combat_Simulator_Ground, OkWithoutAPlanetIsRefusedAndCancelLeavesTheGame) {
  for (int empires : {2, 23}) {
    SCOPED_TRACE(empires);
    Start_Game(empires);
    // Taken before the simulation and passed to both saves, so the two files are written with the
    // same generator state. The check near the end proves that the live generator did not move
    // either.
    const std::uint32_t generator = Get_Random_State();
    const std::string before = War_Saved_File_Bytes(Saved("ground_before.gam"), generator);
    const int log_count = Movement_Log->Get_Count();
    ASSERT_TRUE(window->New_Simulation());
    // Result 1 asks to accept the window. Validate_Input refuses it while no planet is chosen and
    // allows it after Use_Planet with the same result.
    window->Set_Window_Result(1);
    EXPECT_FALSE(window->Validate_Input()) << "no planet yet";
    window->Use_Planet(Home_Planet_Id(2));
    EXPECT_TRUE(window->Validate_Input());
    Land_Units(std::uint16_t(Combat_Get_Simulator_Empire(2)), 2);
    window->Set_Window_Result(TGround::Cancel_Result);
    window->Closing();
    // The window is gone before anything is compared, so the checks cover its destruction as well
    // as Closing.
    window.reset();
    EXPECT_EQ(Combat_Simulator_Values[Simulator_Value::Planet], 0);
    // The test clears the result itself, so it says nothing about what cancelling leaves in that
    // value.
    Combat_Simulator_Values[Simulator_Value::Result] = 0;
    EXPECT_EQ(Movement_Log->Get_Count(), log_count);
    EXPECT_EQ(Get_Random_State(), generator);
    // Compared as a plain truth value, because EXPECT_EQ would print the contents of both saved
    // files on a failure.
    EXPECT_TRUE(before == War_Saved_File_Bytes(Saved("ground_after.gam"), generator))
        << "the saved game differs";
  }
}

}  // namespace
