// The empire interface functions on a new game: names, stores, homes,
// orders, presence in systems, event entries, counts by AI design type,
// the totals the ministers keep and the income treaties move, with the
// zero results of unknown ids.

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "empire/Alliance.h"
#include "empire/ConstructionQueue.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Politics_TreatyElements.h"
#include "empire/Race.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/ShpOrder.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst_Assets.h"
#include "gamedata/Datafile_GameSettings.h"
#include "script/Script_Interface_Result_Checks.h"
#include "script/Script_Interface_Results.h"
#include "script/Script_Interface_Test_Cases.h"
#include "turn/GameOptions.h"

namespace {

using namespace Interface_Test;

// Gives each test the shared game plus one ship of empire 1, with every empire's colony and system
// totals worked out beforehand. Several tests compare the interface's answers with those same
// records, so the records have to be filled before a test body runs.
class Script_Interface_Empires : public TScript_Interface_Game {
 protected:
  void SetUp() override {
    TScript_Interface_Game::SetUp();
    Homeworld = Find_Homeworld(1);
    // A fatal failure in SetUp makes GoogleTest skip the test body, which is why the tests can use
    // Homeworld without checking it again.
    ASSERT_NE(Homeworld, nullptr);
    Ship = Space_Object_List->Get_Object_By_ID(Add_Design_And_Ship(1, "Pathfinder").second);
    // Empires are numbered from 1 up to and including the count. The totals are worked out after
    // the ship has been added to the game.
    for (int n = 1; n <= Empire_List->Count(); ++n) {
      TMinisters& ministers = Empire_List->Get_Empire(n)->Get_Ministers();
      ministers.Update_Colony_Totals(n, false);
      ministers.Update_System_Totals();
    }
  }
  // Dereferences the lookup at once, so n has to be an existing empire, 1 to 3 in this game.
  // Unknown numbers go only through the interface calls.
  static TEmpire& Empire(int n) { return *Empire_List->Get_Empire(n); }
  static void Set_Production(int empire, double a, double b, double c) {
    // Writes straight into the record the ministers keep, with the last two of the five amounts at
    // zero. Income tests can then work from chosen numbers instead of what the new game's colonies
    // happen to produce.
    TFive_Reals& production = Empire(empire).Get_Ministers().Colony_Totals.Production;
    production = {a, b, c, 0, 0};
  }
  // Both empires' records toward each other hold the treaty.
  static void Make_Treaty(int a, int b, int element, std::uint8_t value) {
    TTreaty_Elements treaty;
    treaty.Set_Parties(Political_Target_Empire, a, Political_Target_Empire, b);
    treaty.Set_Element(element, true, value);
    // The same treaty object, with a as its first party, goes into both records. The order of a
    // and b therefore matters to the caller: for element 25 the tests expect a to receive and b to
    // pay.
    Empire(a).Get_Political_Status().Set_Treaty(Political_Target_Empire, b, treaty);
    Empire(b).Get_Political_Status().Set_Treaty(Political_Target_Empire, a, treaty);
  }

  TSpace_Object* Homeworld = nullptr;
  TSpace_Object* Ship = nullptr;  // of empire 1, at the homeworld
};

// Three reals as Shown writes them.
std::string Three(double a, double b, double c) {
  // Expected values go through the same cell type and the same Shown as the results, so a
  // comparison of texts never fails over how a real is written. The amounts 110, 0 and 3 read
  // "(110 0 3)".
  TScript_Constant cell;
  cell.Set_Three_Reals(a, b, c);
  return Shown(cell);
}

TEST_F(Script_Interface_Empires, NamesStoresAndFlagsOfTheEmpireAndZeroForUnknownIds) {
  TEmpire& empire = Empire(1);
  // Functions 2013, 2018 and 2300 work on slots 1 to 3 of these amounts. Adding 10, -20 and 3
  // gives 100 + 10 = 110, then 5 - 20 = -15 held at 0, then 0 + 3 = 3. Slot 5 is not touched and
  // still reads 50.
  empire.Stored_Amounts = {0, 100, 5, 0, 40, 50};
  empire.Add_Avoided_Warp_Point(7, 70);
  const TColony_Totals_Rec& totals = empire.Get_Ministers().Colony_Totals;
  // The selector of 2301 is not simply an index here. 1 and 2 read the slots of the same number, 3
  // gives slot 1 less slot 2, and from 4 on the slot is one lower: 4 reads slot 3 and 16 reads
  // slot 15. 17 is past the end and gives 0.
  const auto& survey = empire.Get_Ministers().System_Totals.Counts;
  // With no colonies or an empty survey the expected totals would be 0, the same as the answer for
  // an unknown empire, and the checks below would prove nothing.
  ASSERT_GT(totals.Colonies, 0);
  ASSERT_GT(survey[1], 0);
  const std::int32_t home = empire.Home_System_Id;
  // All expected texts are built before the first call runs. Values that a call in the table
  // changes, such as the stores, are therefore written as literals, while values that stay put are
  // read from the empire. The game has three empires, so 0, 9 and 70000 are all unknown.
  std::vector<TCall> calls{
      {2001, {Long(1)}, std::to_string(totals.Colonies)},
      {2005, {Long(1)}, std::to_string(home)},
      {2006, {Long(1)}, std::to_string(empire.Home_Location)},
      {2009, {Long(1)}, "true"},
      {2010, {Long(1)}, "'" + empire.Emperor_Title + "'"},
      {2011, {Long(1)}, "'" + empire.Emperor_Name + "'"},
      {2012, {Long(1)}, "'" + empire.Get_Empire_Full_Name() + "'"},
      // Stores: what would go below zero stops at zero.
      {2013, {Long(1), Long(10), Long(-20), Long(3)}, "true"},
      {2018, {Long(1), Long(1)}, "110"},
      {2018, {Long(1), Long(2)}, "0"},
      {2018, {Long(1), Long(3)}, "3"},
      {2018, {Long(1), Long(5)}, "50"},
      {2018, {Long(1), Long(0)}, "0"},
      {2018, {Long(1), Long(6)}, "0"},
      {2300, {Long(1)}, "(110 0 3)"},
      {2019, {Long(1), Text("no such ability")}, "false"},
      {2020, {Long(1)}, "false"},
      {2021, {Long(1)}, "''"},
      {2024, {Long(1)}, "'" + empire.Get_Government_Name() + "'"},
      {2025, {Long(1)}, "'" + empire.Get_Race()->Get_Society_Name() + "'"},
      // The totals the ministers keep.
      {2301, {Long(1), Long(1)}, std::to_string(survey[1])},
      {2301, {Long(1), Long(2)}, std::to_string(survey[2])},
      {2301, {Long(1), Long(3)}, std::to_string(survey[1] - survey[2])},
      {2301, {Long(1), Long(4)}, std::to_string(survey[3])},
      {2301, {Long(1), Long(16)}, std::to_string(survey[15])},
      {2301, {Long(1), Long(17)}, "0"},
      {2302, {Long(1), Long(2)}, std::to_string(totals.Colonies)},
      {2302, {Long(1), Long(5)}, std::to_string(totals.Population)},
      {2302, {Long(1), Long(6)}, "0"},
      {2302, {Long(1), Long(19)}, std::to_string(totals.Facility_Count)},
      {2302, {Long(1), Long(20)}, std::to_string(totals.Facility_Amount)},
      {2303, {Long(1), Long(9)}, Shown(Interface_Test::Real(totals.Production[0]))},
      {2303, {Long(1), Long(13)}, Shown(Interface_Test::Real(totals.Production[4]))},
      {2303, {Long(1), Long(5)}, "0"},
      {2307, {Long(1)}, Three(totals.Production[0], totals.Production[1], totals.Production[2])},
      // Unknown empires, systems and alliances.
      {2000, {Long(9)}, "(0 0 0)"},
      {2001, {Long(9)}, "0"},
      {2002, {Long(9)}, "false"},
      {2005, {Long(0)}, "0"},
      {2006, {Long(9)}, "0"},
      {2007, {Long(9), Long(ORDER_MOVETO), Long(0), Long(0), Long(0)}, "0"},
      {2008, {Long(9), Long_List(), Long_List()}, "false"},
      {2008, {Long(1), Long_List()}, "false"},
      {2009, {Long(9)}, "false"},
      {2010, {Long(9)}, "''"},
      {2011, {Long(9)}, "''"},
      {2012, {Long(70000)}, "''"},
      {2013, {Long(9), Long(1), Long(1), Long(1)}, "false"},
      {2014, {}, "false"},
      {2015, {Long_List(), Long(0), Long(0)}, "false"},
      {2016, {Long_List(), Long(System_List->Get_Count() + 1)}, "false"},
      {2017, {Long(9), Long(home), Long(0), Text("t"), Text("x")}, "0"},
      {2018, {Long(9), Long(1)}, "0"},
      {2019, {Long(9), Text("x")}, "false"},
      {2020, {Long(9)}, "false"},
      {2022, {Long(1)}, "''"},
      {2023, {Long(0)}, "''"},
      {2024, {Long(9)}, "''"},
      {2025, {Long(9)}, "''"},
      {2300, {Long(9)}, "(0 0 0)"},
      {2301, {Long(9), Long(1)}, "0"},
      {2302, {Long(9), Long(2)}, "0"},
      {2303, {Long(9), Long(9)}, "0"},
      {2304, {Long(9)}, "0"},
      {2305, {Long(9)}, "0"},
      {2306, {Long(9)}, "(0 0 0)"},
      {2307, {Long(9)}, "(0 0 0)"},
      {2308, {Long(9)}, "(0 0 0)"},
      {2309, {Long(9)}, "(0 0 0)"},
      {2310, {Long(9)}, "(0 0 0)"},
      {2311, {Long(9)}, "(0 0 0)"},
      {2312, {Long(9)}, "(0 0 0)"},
      {2313, {Long(9)}, "(0 0 0)"},
      {2314, {Long(9)}, "(0 0 0)"},
      {2315, {Long(1)}, "0"},
  };
  // The order of the table counts: 2013 changes the stores that the 2018 and 2300 entries after it
  // read.
  Call_All(calls);

  // The arguments sit in a named vector because 2008 writes its answer into the two lists and the
  // test reads them back: systems in the first, warp points in the second. With just one list the
  // same call gave false in the table.
  std::vector<TScript_Constant> lists{Long(1), Long_List(), Long_List()};
  EXPECT_TRUE(Call(2008, lists).Get_Boolean());
  EXPECT_EQ(Shown_List(lists[1]), "7");
  EXPECT_EQ(Shown_List(lists[2]), "70");
}

TEST_F(Script_Interface_Empires, EmpiresPresentInSystemsAndAtLocations) {
  const std::int32_t home = Empire(1).Home_System_Id;
  std::vector<TScript_Constant> all{Long_List()};
  EXPECT_TRUE(Call(2014, all).Get_Boolean());
  EXPECT_EQ(Shown_List(all[0]), "1 2 3");

  // The list starts with 99 to show that the function replaces what it is given. If it only added
  // to the list, the text would be "99 1".
  std::vector<TScript_Constant> present{List_Of({99}), Long(home)};
  EXPECT_TRUE(Call(2016, present).Get_Boolean());
  EXPECT_EQ(Shown_List(present[0]), "1");
  std::vector<TScript_Constant> at{List_Of({99}), Long(home), Long(Homeworld->Sector)};
  EXPECT_TRUE(Call(2015, at).Get_Boolean());
  EXPECT_EQ(Shown_List(at[0]), "1");
  // Nothing stands at a location outside the grid: true with an empty list.
  at[2].Set_Long(-1);
  // The first argument still holds empire 1 from the call before, so an empty text also proves
  // that the list is cleared when nobody is found.
  EXPECT_TRUE(Call(2015, at).Get_Boolean());
  EXPECT_EQ(Shown_List(at[0]), "");
}

TEST_F(Script_Interface_Empires, OrdersEventEntriesAndAlliances) {
  TSpace_Object* ship = Ship;
  const std::int32_t home = Empire(1).Home_System_Id;
  const std::int32_t place = Homeworld->Sector;
  // The new ship has no move order yet. This zero shows that the count of one further down comes
  // from the order given by function 477.
  EXPECT_EQ(Call(2007, {Long(1), Long(ORDER_MOVETO), Long(0), Long(0), Long(0)}).Get_Long(), 0);
  ASSERT_TRUE(Call(477, {Long(ship->Id), Long(home), Long(place)}).Get_Boolean());
  // Each case is an order type, a system, a location and a fourth argument, with the expected
  // count. Zeros leave a field open: the first case finds the order although it names a home
  // system and place. A location that is given has to match, so place + 1 finds nothing, and
  // neither does a type no ship was ordered to carry out.
  const std::vector<std::pair<std::vector<std::int32_t>, std::int32_t>> order_counts{
      {{ORDER_MOVETO, 0, 0, 0}, 1},
      {{ORDER_MOVETO, home, place, 0}, 1},
      {{ORDER_MOVETO, home, place + 1, 0}, 0},
      {{ORDER_WARP, 0, 0, 0}, 0},
      {{300, 0, 0, 0}, 0},
  };
  for (const auto& [arguments, count] : order_counts)
    EXPECT_EQ(Call(2007, {Long(1), Long(arguments[0]), Long(arguments[1]), Long(arguments[2]),
                          Long(arguments[3])})
                  .Get_Long(),
              count)
        << arguments[0] << " " << arguments[2];

  // An event entry with both pictures as relative paths and a related empire.
  TEmpire_Log_Entry_List& log = Empire(1).Get_Event_Log();
  // Entries are numbered from 1 and added at the end, so the new index is the old count plus one.
  const int before = log.Count();
  const std::int32_t index =
      Call(2017, {Long(1), Long(home), Long(place), Text("Survey done"), Text("All charted"),
                  Text("first.bmp"), Text("second.bmp"), Long(7), Long(300), Long(12), Long(2)})
          .Get_Long();
  ASSERT_EQ(index, before + 1);
  // The reference is used only up to the next 2017 call, so the checks do not depend on entries
  // staying in place when the log grows.
  const TLog_Entry& entry = *log.Get_Entry(index);
  EXPECT_EQ(entry.Title, "Survey done");
  EXPECT_EQ(entry.Text, "All charted");
  EXPECT_EQ(entry.First_Id, home);
  EXPECT_EQ(entry.Second_Id, place);
  EXPECT_EQ(entry.Picture_Mode, 1);
  // Looks for the file name alone, which leaves room for a folder in front of it in the stored
  // path.
  EXPECT_NE(entry.Picture_1.find("first.bmp"), std::string::npos);
  EXPECT_NE(entry.Picture_2.find("second.bmp"), std::string::npos);
  EXPECT_EQ(entry.Entry_Kind, 7);
  // The grade keeps only the low byte of the argument: 300 % 256 = 44.
  EXPECT_EQ(entry.Grade, 300 % 256);
  EXPECT_EQ(entry.Category, 12);
  EXPECT_EQ(entry.Party_Kind, 1);
  EXPECT_EQ(entry.Party_Id, 2);
  // The last argument is the related empire. With 2 the entry above got party kind 1 and id 2;
  // with 0 there is no related party and both fields stay 0.
  const std::int32_t unrelated =
      Call(2017, {Long(1), Long(home), Long(place), Text("t"), Text("x"), Text(""), Text(""),
                  Long(1), Long(0), Long(0), Long(0)})
          .Get_Long();
  EXPECT_EQ(log.Get_Entry(unrelated)->Party_Kind, 0);
  EXPECT_EQ(log.Get_Entry(unrelated)->Party_Id, 0);

  // An alliance's name and its members' scores.
  TAlliance_Obj founding;
  founding.Get_Rules().Set_Name("Pact of the Ember Reach");
  const int id = Alliance_List->Add_Alliance(founding);
  ASSERT_GT(id, 0);
  // Members are added to the object found in the list under the new id, which is the one the
  // interface functions look up.
  TAlliance_Obj& alliance = *Alliance_List->Get_Alliance(id);
  alliance.Add_Member(1);
  alliance.Add_Member(3);
  // Empires 1 and 3 are the members, so the expected sum is 1500 + 250.5 = 1750.5. Empire 2 has a
  // score of its own to show that outsiders are left out; with it the sum would be 1790.5.
  Empire(1).Score = 1500;
  Empire(2).Score = 40;
  Empire(3).Score = 250.5;
  EXPECT_EQ(Call(2022, {Long(id)}).Get_String(), "Pact of the Ember Reach");
  EXPECT_EQ(Call(2023, {Long(id)}).Get_String(), "Pact of the Ember Reach");
  EXPECT_EQ(Call(2315, {Long(id)}).Get_Real(), 1750.5);
}

TEST_F(Script_Interface_Empires, CountsByAIDesignTypeLastUntilTheRunEnds) {
  EXPECT_EQ(Call(2003, {Text("")}).Get_Long(), 0);
  // The design of empire 1's first ship gets a type of its own; a design of
  // that type is queued twice at the homeworld.
  TVehicle_Design* design = Vehicle_Design_List->Get_Design_By_Id(Ship->Get_Design_Id());
  ASSERT_NE(design, nullptr);
  // The type is made unique so that the counts belong to this one design and can be checked
  // against the number of its vehicles.
  design->AI_Design_Type = "Picket Test";
  Empire(1).Get_Construction_Queues().Update_Queue_List(1);
  TConstruction_Queue& queue = *Homeworld->Get_Construction_Queue();
  // Whatever the queue held is removed, so the two items added next are its whole content and the
  // queued count has to be exactly 2.
  queue.Delete_All_Items();
  std::string reason;
  ASSERT_TRUE(queue.Add_Item(2, design->Id, 0, 1, false, reason));
  ASSERT_TRUE(queue.Add_Item(2, design->Id, 0, 1, false, reason));

  // 2002 names the empire and takes the counts; 2003 and 2004 then answer from them with only a
  // type as argument. It has to run before the cases below.
  EXPECT_TRUE(Call(2002, {Long(1)}).Get_Boolean());
  const std::int32_t vehicles = Space_Object_List->Count_Player_Objects_Of_Design(1, design->Id, 0);
  ASSERT_GE(vehicles, 1);
  // The same type in other letter cases finds the same counts, and a type that no design has gives
  // 0.
  const std::vector<std::pair<TCall, std::int32_t>> counts{
      {{2003, {Text("Picket Test")}, ""}, vehicles},
      {{2003, {Text("PICKET TEST")}, ""}, vehicles},
      {{2004, {Text("picket test")}, ""}, 2},
      {{2004, {Text("no such type")}, ""}, 0},
  };
  for (const auto& [call, expected] : counts) {
    // Call can write into its arguments, so it gets a copy and the constant case stays as it is.
    std::vector<TScript_Constant> arguments = call.Args;
    EXPECT_EQ(Call(call.Number, arguments).Get_Long(), expected) << call.Number;
  }

  // The busy queue spends; on hold it counts only in 2306; emptied it is
  // one more idle queue.
  const auto total = [](std::int16_t number) {
    const std::array<double, 3> r = Call(number, {Long(1)}).Get_Three_Reals();
    return r[0] + r[1] + r[2];
  };
  // Taken while the homeworld's queue still has items, so that emptying it later can be seen as
  // exactly one more.
  const std::int32_t idle = Call(2305, {Long(1)}).Get_Long();
  const double busy = total(2306);
  EXPECT_GT(busy, 0);
  EXPECT_EQ(total(2314), busy);
  queue.On_Hold = true;
  EXPECT_EQ(total(2306), busy);
  EXPECT_LT(total(2314), busy);
  // The hold is lifted before the queue is emptied, so the rise in 2305 comes from the missing
  // items and not from the hold.
  queue.On_Hold = false;
  queue.Delete_All_Items();
  EXPECT_EQ(Call(2305, {Long(1)}).Get_Long(), idle + 1);
  EXPECT_LT(total(2306), busy);

  // Ending the run drops the counts that 2002 took. The type that had two designs queued now gives
  // 0.
  Script_Interface_End_Run();
  EXPECT_EQ(Call(2004, {Text("Picket Test")}).Get_Long(), 0);
  EXPECT_FALSE(Call(2002, {Long(9)}).Get_Boolean());
}

TEST_F(Script_Interface_Empires, TreatiesMoveTributeAndTradeIntoTheIncome) {
  Set_Production(1, 10, 10, 10);
  Set_Production(2, 100, 50, 7);
  Set_Production(3, 0, 0, 0);
  // Empire 2 pays tribute to empire 1.
  Make_Treaty(1, 2, 25, 12);
  // The two sides of the tribute use different percentages: the receiver's comes from the game
  // settings, the payer's is 20. What empire 1 gets need not equal what empire 2 loses.
  const double received = Game_Settings->Treaty_Values_B[4];
  const auto part = [](double percent, double amount) {
    // Each resource is cut to a whole number by itself: 20 percent of 7 is 1.4 and counts as 1.
    // The division comes first on purpose to keep one fixed order, because truncation shows
    // rounding errors: 29 / 100 * 100 gives 28 here, while 29 * 100 / 100 would give 29.
    return std::trunc(percent / 100 * amount);
  };
  const std::string tribute = Three(part(received, 100), part(received, 50), part(received, 7));
  const std::string paid = Three(part(20, 100), part(20, 50), part(20, 7));
  EXPECT_EQ(Shown(Call(2309, {Long(1)})), tribute);
  EXPECT_EQ(Shown(Call(2312, {Long(2)})), paid);
  EXPECT_EQ(Shown(Call(2312, {Long(1)})), "(0 0 0)");
  EXPECT_EQ(Shown(Call(2310, {Long(1)})), "(0 0 0)");

  // A trade treaty with empire 3 grows with the turns; the larger income
  // of the two is shared.
  Make_Treaty(1, 3, 1, 3);
  // Only empire 1's own record is moved on, and the percentage is read from that same record.
  // Without a percentage above 0 the expected trade would be "(0 0 0)", as it was before the
  // treaty.
  for (int turn = 0; turn < 5; ++turn) Empire(1).Get_Political_Status().Advance_Turns();
  const double percent = Empire(1).Get_Political_Status().Get_Trade_Percent(1, 3);
  ASSERT_GT(percent, 0);
  EXPECT_EQ(Shown(Call(2310, {Long(1)})),
            Three(part(percent, 10), part(percent, 10), part(percent, 10)));
  Set_Production(3, 40, 0, 0);
  // The larger income is taken whole, not resource by resource. Empire 3's 40, 0, 0 replaces
  // empire 1's 10, 10, 10, so the last two amounts are 0 and not a share of empire 1's tens.
  EXPECT_EQ(Shown(Call(2310, {Long(1)})), Three(part(percent, 40), 0, 0));

  // The income: the own production at the computer players' factor, then
  // the tribute and the trade.
  const double factor = Game_Options->Get_Computer_Production_Factor();
  const TScript_Constant income = Call(2000, {Long(1)});
  const auto& reals = income.Get_Three_Reals();
  // The own production is rounded after the factor, while tribute and trade were already truncated
  // one by one. The third resource has no trade part, since empire 3 makes none of it.
  EXPECT_EQ(reals[0], std::round(10 * factor) + part(received, 100) + part(percent, 40));
  EXPECT_EQ(reals[2], std::round(10 * factor) + part(received, 7));

  // In an alliance: the rules' share of the other members' income, growing
  // from the join date.
  TAlliance_Obj founding;
  founding.Get_Rules().Set_Rule(4, true, 2);
  const int id = Alliance_List->Add_Alliance(founding);
  ASSERT_GT(id, 0);
  Alliance_List->Get_Alliance(id)->Add_Member(1);
  // Empire 2 is the only other member, so the shared income is worked out from its 100, 50 and 7
  // alone.
  Alliance_List->Get_Alliance(id)->Add_Member(2);
  const double share = founding.Get_Rules().Get_Trade_Share_Percent();
  ASSERT_GT(share, 0);
  const std::int32_t date = Current_Game_Date;
  // The date moves on after both have joined, which makes the membership 1000 long. The share
  // grows by the relation factor for each step of the date and stops at the percentage set by the
  // rules.
  Current_Game_Date += 1000;
  const double grown = std::min<double>(share, 1000 * Game_Settings->Relation_Factor);
  const TResource_Reals shared =
      Empire(1).Get_Politics().Get_Trade_Share_Income(Political_Target_Alliance, id, true);
  // The date is a global, so it is put back right after the call and before any check. Nothing
  // between the two assignments can leave the test early.
  Current_Game_Date = date;
  EXPECT_EQ(Three(shared[0], shared[1], shared[2]),
            Three(part(grown, 100), part(grown, 50), part(grown, 7)));
}

TEST_F(Script_Interface_Empires, AssetsExtractionAndMaintenanceComeFromTheEmpiresObjects) {
  TPlayer_Asset_Totals_Rec assets;
  // The expected values come from the object list's own routines, so the test holds for whatever
  // the new game contains. 2308 has to answer with the last entry of Unit_Costs.
  Get_Player_Asset_Totals(*Space_Object_List, 1, assets);
  TResource_Reals maintenance{}, extraction{};
  Space_Object_List->Get_Player_Maintenance(1, maintenance);
  Space_Object_List->Get_Player_Resource_Extraction(1, false, extraction);
  const auto three = [](const TResource_Reals& r) { return Three(r[0], r[1], r[2]); };
  EXPECT_EQ(Shown(Call(2308, {Long(1)})), three(assets.Unit_Costs.back()));
  EXPECT_EQ(Shown(Call(2311, {Long(1)})), three(extraction));
  EXPECT_EQ(Shown(Call(2313, {Long(1)})), three(maintenance));
  // The score is written directly into slot 1, with a value that shows 2304 reads this slot and
  // keeps the fraction.
  Empire(1).Get_Ministers().Empire_Scores[1] = 321.5;
  EXPECT_EQ(Call(2304, {Long(1)}).Get_Real(), 321.5);
}

}  // namespace
