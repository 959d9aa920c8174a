// The operations of an empire and of the list of empires: names, waypoints,
// avoided routes, notes, serial numbers, costs, the construction value,
// elimination and the list's slots.

#include <gtest/gtest.h>

#include "Empire_Test_Support.h"
#include "empire/Race.h"
#include "gamedata/Datafile_ShipExperienceLevels.h"
#include "turn/GameOptions.h"

namespace {

class Empire_Operations : public TEmpire_Test {
 protected:
  // Each call goes through Create_Empire, so a test calls this once for an id and then keeps the
  // reference or asks the list.
  TEmpire& Empire(int id = 1) { return *Empire_List->Create_Empire(id); }
};

TEST_F(Empire_Operations, NamesAreJoinedAndTrimmed) {
  TEmpire& empire = Empire();
  // With an empty second part the full name must not end in a blank; with both parts set, one
  // blank joins them, as in "Vessari Concord".
  empire.Set_Empire_Name("Vessari", "");
  empire.Set_Emperor_Name("Oren", "");
  EXPECT_EQ(empire.Get_Empire_Full_Name(), "Vessari");
  EXPECT_EQ(empire.Get_Emperor_Full_Name(), "Oren");
  // One more than a 16-bit word can hold; it must throw instead of wrapping round to 0.
  EXPECT_THROW(empire.Set_Government_Type(65536), EEmpire_Range_Error);
  EXPECT_EQ(empire.Get_Government_Name(), "") << "no government types";
}

TEST_F(Empire_Operations, OnlyTheSimulatedFlagMakesASimulatorEmpire) {
  TEmpire& empire = Empire();
  empire.Set_Empire_Name("Simulated Foe", "");
  EXPECT_FALSE(empire.Is_Simulator_Empire()) << "a name alone does not";
  empire.Set_Simulated(true, 3);
  EXPECT_TRUE(empire.Is_Simulator_Empire());
}

TEST_F(Empire_Operations, WaypointsOutsideOneToTenAreRangeErrors) {
  TEmpire& empire = Empire();
  EXPECT_FALSE(empire.Has_Any_Waypoint());
  // Ten is the highest valid number, so this call and the loop below test both sides of the upper
  // limit.
  empire.Set_Waypoint(10, "Rim", 4, 100101);
  EXPECT_TRUE(empire.Is_Waypoint_Set(10));
  EXPECT_TRUE(empire.Has_Any_Waypoint());
  for (const int n : {0, 11}) {
    EXPECT_THROW(empire.Set_Waypoint(n, "", 1, 1), EEmpire_Range_Error) << n;
    EXPECT_THROW(empire.Get_Waypoint(n), EEmpire_Range_Error) << n;
  }
}

// A route is identified by both of its numbers in their order. Adding the same pair twice keeps
// one, while (5, 40) counts separately from (4, 40) although they share the second number.
TEST_F(Empire_Operations, AvoidedWarpPointsArePairs) {
  TEmpire& empire = Empire();
  empire.Add_Avoided_Warp_Point(4, 40);
  empire.Add_Avoided_Warp_Point(4, 40);
  empire.Add_Avoided_Warp_Point(5, 40);
  EXPECT_EQ(empire.Get_Avoided_Warp_Point_Count(), 2);
  // The numbers are the right ones but in the wrong order, so nothing matches and nothing is
  // removed.
  EXPECT_FALSE(empire.Remove_Avoided_Warp_Point(40, 4));
  EXPECT_TRUE(empire.Remove_Avoided_Warp_Point(4, 40));
  EXPECT_FALSE(empire.Is_Route_Avoided(4, 40));
  // Removal closes the gap, so the second pair moves up to position 1. A position past the end
  // gives (0, 0) instead of throwing.
  EXPECT_EQ(empire.Get_Avoided_Warp_Point(1), std::make_pair(5, 40));
  EXPECT_EQ(empire.Get_Avoided_Warp_Point(2), std::make_pair(0, 0));
  // Lists of different lengths (a damaged file) count their pairs only.
  empire.Avoided_Warp_Systems.Add(9);
  EXPECT_EQ(empire.Get_Avoided_Warp_Point_Count(), 1);
  empire.Add_Avoided_System(6);
  empire.Add_Avoided_System(6);
  EXPECT_EQ(empire.Avoided_Systems.Count(), 1);
}

TEST_F(Empire_Operations, NotesReplaceEveryTextOfTheirKey) {
  TEmpire& empire = Empire();
  // Key 3 is there twice on purpose. Set_Note must overwrite both texts and add no entry, or a
  // reader that met the older one would still see the old text.
  empire.Notes = {{3, "old"}, {4, "other"}, {3, "older"}};
  empire.Set_Note(3, "new");
  EXPECT_EQ(empire.Notes.size(), 3u);
  EXPECT_EQ(empire.Notes[2].Text, "new");
  empire.Set_Note(5, "");
  // An empty text under a new key reads the same as a missing note, and Has_Note is false for it.
  EXPECT_EQ(empire.Get_Note(5), "");
  EXPECT_FALSE(empire.Has_Note(5));
  EXPECT_TRUE(empire.Has_Note(4));
}

// An empire lives on the planet types it can settle; the rules options keep
// it to its race's own type or atmosphere.
TEST_F(Empire_Operations, TheRulesOptionsKeepColonistsToTheirOwnTypeAndAtmosphere) {
  Race_List = std::make_unique<TRace_List>();
  TRace race;
  race.Set_Planet_Type(1);
  race.Set_Atmosphere(2);
  TEmpire& empire = Empire();
  empire.Set_Race_Id(static_cast<std::uint16_t>(Race_List->Add_Race_Copy(race)));
  // The flags stand for planet types 1, 2 and 3, so types 1 and 2 can be settled and 3 cannot.
  // Types 0 and 4 have no flag and must give false without reading outside the list.
  empire.Colonise_Flags = {1, 1, 0};
  Game_Options = std::make_unique<TGame_Options>();
  struct TCase {
    bool Own_Type, Own_Atmosphere;
    int Type, Atmosphere;
    bool Lives;
  };
  // The race has type 1 and atmosphere 2. With only the type rule on, type 1 with atmosphere 3 is
  // allowed because the atmosphere is not checked. With only the atmosphere rule on, type 2 passes
  // with atmosphere 2 and fails with 3.
  const TCase cases[] = {
      {false, false, 2, 3, true},  {false, false, 3, 2, false}, {false, false, 0, 2, false},
      {false, false, 4, 2, false}, {true, false, 2, 2, false},  {true, false, 1, 3, true},
      {false, true, 2, 3, false},  {false, true, 2, 2, true},   {true, true, 1, 2, true},
  };
  for (const TCase& c : cases) {
    Game_Options->Set_Rule_Switch(12, c.Own_Type);
    Game_Options->Set_Rule_Switch(13, c.Own_Atmosphere);
    EXPECT_EQ(empire.Can_Live_On(c.Type, c.Atmosphere), c.Lives)
        << c.Own_Type << c.Own_Atmosphere << " type " << c.Type << " air " << c.Atmosphere;
  }
  // Both objects are globals made by this test, so they are released here and later tests start
  // without them.
  Game_Options.reset();
  Race_List.reset();
}

TEST_F(Empire_Operations, UnitSerialsRestartAfterTwoThousandMillion) {
  Add_Unit_Types(2);
  TEmpire& empire = Empire();
  EXPECT_EQ(empire.Next_Unit_Serial(2), 1);
  // Types are numbered from 1 but the counters are stored from 0, so type 2 uses index 1. At this
  // limit the next serial is 1 again, well before a signed 32-bit number would overflow at
  // 2147483647.
  empire.Unit_Serial_Counters[1] = 2000000000;
  EXPECT_EQ(empire.Next_Unit_Serial(2), 1);
  // Types 0 and 3 lie outside the two that exist; they get 0, which is never a valid serial here
  // because numbering starts at 1.
  EXPECT_EQ(empire.Next_Unit_Serial(0), 0);
  EXPECT_EQ(empire.Next_Unit_Serial(3), 0);
}

TEST_F(Empire_Operations, CostsScaleByTheSettingsAndTheModifier) {
  Game_Settings->Empire_Start_Value_2 = 50;
  Game_Settings->Value_62 = 10;
  Game_Settings->Value_85 = 150;
  TEmpire& empire = Empire();
  const TResource_Amounts cost = {100, 40, 7};
  // Half of each amount with the fraction cut off: 7 gives 3.5 and becomes 3.
  EXPECT_EQ(empire.Get_Maintenance_Cost(cost, 2, 0), (TResource_Amounts{50, 20, 3}));
  // The modifier scales the result instead of being subtracted from the percentage: 50 percent
  // less of one half leaves a quarter, so 100 becomes 25 and 7 becomes 1. Subtracting 50 points
  // would have left nothing.
  EXPECT_EQ(empire.Get_Maintenance_Cost(cost, 2, -50), (TResource_Amounts{25, 10, 1}));
  // A reduction of more than 100 percent ends at zero; a negative cost would pay the empire.
  EXPECT_EQ(empire.Get_Maintenance_Cost(cost, 9, -300), (TResource_Amounts{0, 0, 0}));
  EXPECT_EQ(empire.Get_Scrap_Return(cost, 1, 40), (TResource_Amounts{50, 20, 3}));
  EXPECT_EQ(empire.Get_Scrap_Return(cost, 4, 40), (TResource_Amounts{0, 0, 0}));
  // At 150 percent, 7 becomes 10.5 and is cut to 10.
  EXPECT_EQ(empire.Apply_Construction_Rate(cost), (TResource_Amounts{150, 60, 10}));
  // With maintenance switched off the cost is zero even under a large positive modifier.
  empire.Set_Maintenance_Enabled(false);
  EXPECT_EQ(empire.Get_Maintenance_Cost(cost, 2, 900), (TResource_Amounts{0, 0, 0}));
}

TEST_F(Empire_Operations, ShipsGainExperienceUnderTheEmpiresTable) {
  Ship_Experience = std::make_unique<TShip_Experience_Levels>();
  for (const auto& [name, factor] : {std::pair{"Green", 1.5}, std::pair{"Veteran", 2.5}}) {
    auto level = std::make_unique<TShip_Experience_Level>();
    level->Name = name;
    level->Gain_Factors[2] = factor;
    Ship_Experience->Add_Level(std::move(level));
  }
  TEmpire& empire = Empire();
  // The table is found without regard to case, and the gain is multiplied by its factor: 10 * 2.5
  // = 25. The other table would have given 15.
  empire.Set_Ship_Experience_Table("veteran");
  EXPECT_DOUBLE_EQ(empire.Get_Ship_Experience_Value(2, 10), 25);
  // An index without a factor gives 0, as do an unknown table name and missing tables further
  // down; none of them throws.
  EXPECT_EQ(empire.Get_Ship_Experience_Value(14, 10), 0);
  empire.Set_Ship_Experience_Table("Unknown");
  EXPECT_EQ(empire.Get_Ship_Experience_Value(2, 10), 0);
  Free_Ship_Experience();
  EXPECT_EQ(empire.Get_Ship_Experience_Value(2, 10), 0) << "without the tables";
}

TEST_F(Empire_Operations, TheConstructionValueStopsAtFiveHundredMillion) {
  TEmpire& empire = Empire();
  empire.Add_Ship_Construction_Value(9);
  EXPECT_EQ(empire.Construction_Value, 0);
  // Only 50 below the limit, so adding a colony's value must stop at exactly 500000000 and not
  // pass it.
  empire.Construction_Value = 499999950;
  empire.Add_Colony_Value();
  EXPECT_EQ(empire.Construction_Value, 500000000);
}

TEST_F(Empire_Operations, AnEliminatedEmpireIsAnnouncedAndForgotten) {
  TEmpire& lost = Empire(1);
  lost.Set_Empire_Name("Vessari", "Concord");
  TEmpire& neighbour = Empire(2);
  TEmpire& stranger = Empire(3);
  // Empire 4 is no player of this game: it is neither told nor changed.
  TEmpire& outsider = Empire(4);
  // Both empires know the lost one, so the number of players is all that separates the one that is
  // told from the one that is not.
  for (TEmpire* knower : {&neighbour, &outsider})
    knower->Get_Political_Status().Set_Contact(Political_Target_Empire, 1);
  // Players are the empires numbered up to this value, which leaves empire 4 outside.
  Number_Of_Players = 3;
  // Marking comes first and Eliminate completes it: the pending flag is cleared and the final one
  // set.
  lost.Mark_For_Elimination();
  lost.Eliminate();
  EXPECT_TRUE(lost.Eliminated);
  EXPECT_FALSE(lost.Pending_Elimination);
  // A fatal check, because the entry is dereferenced on the next line.
  ASSERT_EQ(neighbour.Get_Event_Log().Count(), 1);
  const TLog_Entry& entry = *neighbour.Get_Event_Log().Get_Entry(1);
  EXPECT_EQ(entry.Text,
            "Vessari Concord has lost its last colony and its last ship, and is out of the game.");
  EXPECT_EQ(entry.Entry_Kind, 45);
  EXPECT_EQ(entry.Party_Id, 1);
  // Empire 3 is a player but never had contact with the lost empire, so it hears nothing.
  EXPECT_EQ(stranger.Get_Event_Log().Count(), 0);
  EXPECT_EQ(neighbour.Get_Political_Status().Get_State(Political_Target_Empire, 1),
            State_No_Contact);
  EXPECT_EQ(outsider.Get_Event_Log().Count(), 0);
  EXPECT_NE(outsider.Get_Political_Status().Get_State(Political_Target_Empire, 1),
            State_No_Contact);
}

TEST_F(Empire_Operations, TheListKeepsSlotsAndItsHighestNumber) {
  Empire(1);
  Empire(2);
  Empire(4);
  EXPECT_EQ(Empire_List->Get_Empire(0), nullptr);
  EXPECT_EQ(Empire_List->Get_Empire(5), nullptr);
  // Removing an empire from the middle empties its slot only; the others keep their numbers, since
  // ids stored elsewhere refer to them.
  Empire_List->Remove_Empire(2);
  EXPECT_EQ(Empire_List->Get_Empire(2), nullptr);
  EXPECT_NE(Empire_List->Get_Empire(4), nullptr);
  // Count gives the highest number in use, not how many empires exist, so loops up to it must
  // expect null slots.
  EXPECT_EQ(Empire_List->Count(), 4);
  Empire_List->Remove_Empire(4);
  // Slots 2 and 3 are empty at this point, yet the count goes from 4 to 3 and does not drop to 1.
  EXPECT_EQ(Empire_List->Count(), 3) << "one lower only";
  EXPECT_THROW(Empire_List->Remove_Empire(9), EEmpire_Range_Error);
  Empire(3).Computer_Controlled = true;
  Empire(5).Eliminated = true;  // human, but no player of this game
  Number_Of_Players = 3;
  // Only empire 1 qualifies: 3 is run by the computer and 5 lies above the number of players.
  EXPECT_EQ(Empire_List->Count_Human_Players(), 1);
  Empire_List->Get_Empire(1)->Eliminated = true;
  EXPECT_EQ(Empire_List->Count_Active_Human_Players(), 0);
}

TEST_F(Empire_Operations, CopiesAreWholeAndSeparate) {
  Add_Tech_Area("Propulsion", 10, 100);
  TEmpire& source = Empire(1);
  source.Set_Empire_Name("Vessari", "Concord");
  source.Get_Research().Set_Level_If_Allowed(1, 3, nullptr);
  source.Get_Event_Log().Add_Entry(1, 0, 0, "A", "B", 0, "", "", 0, 0, 10, 2, 2);
  source.Set_Note(1, "kept");
  TEmpire copy;
  copy.Assign(source);
  // The source is changed after the copy was taken; a copy that shared its notes would now read
  // "changed".
  source.Set_Note(1, "changed");
  EXPECT_EQ(copy.Get_Empire_Full_Name(), "Vessari Concord");
  EXPECT_EQ(copy.Get_Research().Get_Tech_Level(1), 3);
  EXPECT_EQ(copy.Get_Event_Log().Count(), 1);
  EXPECT_EQ(copy.Get_Note(1), "kept");
}

}  // namespace
