// The end-of-turn diplomacy: what each treaty element passes on in a turn,
// combat reports passed by treaty and by alliance rule, trade and tribute
// paid once a turn, one-sided states, leaving an alliance and deleting an
// empty one.

#include <gtest/gtest.h>

#include <functional>

#include "combat_model/Combat_MessageValues.h"
#include "empire/Alliance.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/Empire_EventLog.h"
#include "empire/Empire_Research.h"
#include "empire/Politics_PoliticalStatus.h"
#include "empire/Politics_TreatyElements.h"
#include "empire/VehicleDesign.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_TechArea.h"
#include "script/Ai_Minis.h"
#include "tests/rules/Rules_Test_Support.h"
#include "turn/EndTurn_Politics.h"

namespace {

constexpr std::uint8_t Empire_Party = Political_Target_Empire;

// Empires 1 to 3, two systems, two tech areas (2 barred from passing), a
// design of empire 3 and the list of alliances.
class TPolitics_Test : public TAbility_Test {
 protected:
  void SetUp() override {
    TAbility_Test::SetUp();
    Saved_Date = Current_Game_Date;
    Current_Game_Date = 30;
    // Area 1 may be passed on and area 2 is barred, so one treaty can show both outcomes at once.
    for (const bool barred : {false, true}) {
      auto area = std::make_unique<TTech_Area>();
      area->Name = barred ? "Gravitics" : "Propulsion";
      area->Highest_Level = 20;
      area->No_Transfer = barred;
      Tech_Areas.push_back(std::move(area));
    }
    Tech_Area_Count = 2;
    Create_Empires({1, 2, 3});
    for (int id = 1; id <= 3; ++id) Empire(id).Get_Research().Reset();
    System_List = std::make_unique<TSystem_List>();
    System_List->Set_Count(2);
    System_List->Get_System(1)->Set_Name("Halveth");
    Vehicle_Design_List = std::make_unique<TVehicle_Design_List>();
    auto design = std::make_unique<TVehicle_Design>();
    design->Empire_Id = 3;
    design->Name = "Lancer";
    Design_Id = Vehicle_Design_List->Add_Design(std::move(design));
    Alliance_List = std::make_unique<TAlliance_List>();
  }
  void TearDown() override {
    Alliance_List.reset();
    Vehicle_Design_List.reset();
    System_List.reset();
    Free_Tech_Areas();
    Current_Game_Date = Saved_Date;
    TAbility_Test::TearDown();
  }

  static TEmpire& Empire(int id) { return *Empire_List->Get_Empire(id); }
  static TPolitical_Status& Status(int id) { return Empire(id).Get_Political_Status(); }
  // Both empires hold the treaty toward each other (parties 1 and 2 in
  // that order) with the one element on.
  static void Treaty(int element, std::uint8_t value) {
    TTreaty_Elements elements;
    // The order of the parties gives the direction: a technology value of 5 or a tribute value of
    // 3 means something else to the first party than to the second.
    elements.Set_Parties(Empire_Party, 1, Empire_Party, 2);
    elements.Set_Element(element, true, value);
    // Both sides must hold the treaty, because one held by a single side is turned into plain
    // contact before its elements run.
    for (const auto& [holder, target] : {std::pair{1, 2}, std::pair{2, 1}}) {
      Status(holder).Ensure_Target(Empire_Party, target);
      Status(holder).Set_Treaty(Empire_Party, target, elements);
    }
  }
  // A received diplomatic message in the empire's log, dated as given.
  static void Add_Message_Entry(int empire, std::int32_t date) {
    TEmpire_Log_Entry_List& log = Empire(empire).Get_Event_Log();
    log.Add_Entry(1, 0, 0, "Greetings", "Words", 0, "", "", 0, 0, 10, 2, 3);
    log.Get_Entry(log.Count())->Game_Date = date;
  }
  static std::int32_t Message_Copies(int empire) {
    const TEmpire_Log_Entry_List& log = Empire(empire).Get_Event_Log();
    std::int32_t copies = 0;
    // Counts kind 10 alone, because the receiver's log can hold other entries too: the messages
    // case ends with one copy but two entries.
    for (int n = 1; n <= log.Count(); ++n) copies += log.Get_Entry(n)->Entry_Kind == 10;
    return copies;
  }
  // A combat report of the combat in the log, dated as given.
  static void Add_Combat_Entry(TEmpire_Log_Entry_List& log, std::int32_t combat,
                               std::int32_t date) {
    TCombat_Message_Values report;
    report.Set_Combat_Id(combat);
    const std::int32_t id =
        log.Add_Combat_Entry(1, 0, 0, "Combat " + std::to_string(combat), "", report);
    log.Get_Entry_By_Id(id)->Game_Date = date;
  }
  // The combats the log reports, in log order, and its notices of code 95.
  static std::vector<std::int32_t> Combats(const TEmpire_Log_Entry_List& log) {
    // A -1 stands for a notice of kind 95, so one list can check which combats arrived, in what
    // order, and whether the receiver was told.
    std::vector<std::int32_t> combats;
    for (int n = 1; n <= log.Count(); ++n)
      if (const TLog_Entry* entry = log.Get_Entry(n); entry->Has_Combat_Report())
        combats.push_back(entry->Combat->Get_Combat_Id());
      else if (entry->Entry_Kind == 95)
        combats.push_back(-1);
    return combats;
  }
  TVehicle_Design& Design() const { return *Vehicle_Design_List->Get_Design_By_Id(Design_Id); }
  // The income the empire's ministers noted this turn.
  static void Set_Income(int id, double r1, double r2, double r3) {
    Empire(id).Get_Ministers().Colony_Totals.Production = {r1, r2, r3, 0, 0};
  }
  static std::array<std::int32_t, 3> Stores(int id) {
    const auto& stores = Empire(id).Stored_Amounts;
    return {stores[1], stores[2], stores[3]};
  }

  std::int32_t Design_Id = 0, Saved_Date = 0;
};

// Empire 1 gives; empire 2, the treaty's second party, receives. Empire 1
// stands at level 6 in both areas, has explored system 1, has seen empire
// 3's design, is in contact with empire 3 and received a message last turn
// (29) and one this turn (30).
TEST_F(TPolitics_Test, Each_Treaty_Element_Passes_Its_Knowledge_Once_A_Turn) {
  const auto level = [](int area) { return Empire(2).Get_Research().Get_Tech_Level(area); };
  // Technology results read as the level in area 1 times 10 plus the level in area 2. From level 1
  // against 6, value 1 raises the open area to 2 and leaves the barred one at 1, giving 21. From
  // level 2 the gap of 4 is too small and 22 stays. Value 4 ignores both the gap and the bar,
  // giving 33. The last column counts the entries in empire 2's log, so cases that pass nothing
  // expect 0.
  const struct {
    const char* what;
    int element;
    std::uint8_t value;
    std::uint16_t partner_level;
    std::function<std::int32_t()> measure;
    std::int32_t after;
    int entries;
  } cases[] = {
      {"technology, 5 behind", 8, 1, 1, [&] { return level(1) * 10 + level(2); }, 21, 1},
      {"technology, 4 behind", 8, 1, 2, [&] { return level(1) * 10 + level(2); }, 22, 0},
      {"technology, any level", 8, 4, 2, [&] { return level(1) * 10 + level(2); }, 33, 1},
      {"technology, first party only", 8, 5, 1, [&] { return level(1) * 10 + level(2); }, 11, 0},
      {"systems", 9, 1, 0,
       [] { return System_List->Get_System(1)->Is_Explored_By_Player(2) ? 1 : 0; }, 1, 1},
      {"systems, first party only", 9, 2, 0,
       [] { return System_List->Get_System(1)->Is_Explored_By_Player(2) ? 1 : 0; }, 0, 0},
      {"contacts", 10, 3, 0, [] { return Status(2).Has_Contact_With(Empire_Party, 3) ? 1 : 0; }, 1,
       1},
      {"designs", 13, 1, 0, [&] { return Design().Seen_Turns[2]; }, 30, 1},
      {"last turn's messages", 11, 1, 0, [] { return Message_Copies(2); }, 1, 2},
  };
  for (const auto& c : cases) {
    // Levels, treaties and logs carry over between cases, so the three empires start afresh; a
    // treaty left from the case before could pass its own element too.
    for (int id = 1; id <= 3; ++id) {
      Empire(id).Get_Research().Reset();
      Empire(id).Get_Political_Status().Clear();
      Empire(id).Get_Event_Log().Clear();
    }
    System_List->Get_System(1)->Set_Explored_By_Player(1, true);
    System_List->Get_System(1)->Set_Explored_By_Player(2, false);
    Design().Seen_Turns = {};
    // Empire 1 saw the design on turn 5, yet empire 2 must get the present date, 30, as its own.
    Design().Set_Seen_Turn(1, 5);
    for (int area = 1; area <= 2; ++area) {
      Empire(1).Get_Research().Set_Tech_Level(area, 6, nullptr);
      Empire(2).Get_Research().Set_Tech_Level(area, c.partner_level, nullptr);
    }
    Add_Message_Entry(1, 29);
    Add_Message_Entry(1, 30);
    Status(1).Ensure_Target(Empire_Party, 3);
    Status(1).Make_Contact(Empire_Party, 3, true);
    Treaty(c.element, c.value);
    End_Turn_Politics(1, Empire(1));
    EXPECT_EQ(c.measure(), c.after) << c.what;
    EXPECT_EQ(Empire(2).Get_Event_Log().Count(), c.entries) << c.what;
  }
}

// Incomes: empire 1 100/50/7, empire 2 300/0/10, empire 3 1000/0/0; every
// store starts at 1000. Trade level 2 is 10 per cent, tribute rate 3 20 per
// cent, the alliance share of rule 4 value 2 10 per cent; every state has
// lasted long enough for the full percentage.
TEST_F(TPolitics_Test, Trade_And_Tribute_Are_Paid_Once_A_Turn) {
  // The settings are swapped for the test's own and put back at the end. The test uses only EXPECT
  // checks, which do not leave the function, so the restoring lines are reached even when a case
  // fails.
  auto saved_settings = std::move(Game_Settings);
  Game_Settings = std::make_unique<TGame_Settings>();
  Game_Settings->Relation_Factor = 1;
  // The index is the value of the treaty element or rule: trade value 2 gives 10 per cent and
  // tribute value 3 gives 20. Tribute value 11 uses the same 20 per cent the other way round.
  Game_Settings->Treaty_Values_A[2] = 10;
  Game_Settings->Treaty_Values_B[3] = 20;
  Game_Settings->Alliance_Values_B[2] = 10;
  using TStores = std::array<std::int32_t, 3>;
  // The alliance of empires 1 and 2, joined 100 days ago.
  const auto make_alliance = [](std::uint8_t rule_4) {
    TAlliance_Obj founding;
    if (rule_4) founding.Get_Rules().Set_Rule(4, true, rule_4);
    const int id = Alliance_List->Add_Alliance(founding);
    // Membership is held twice, in the alliance's list and in the empire's Alliance_Id; both are
    // set so that they agree.
    for (const std::uint16_t member : {1, 2}) {
      Alliance_List->Get_Alliance(id)->Add_Member(member);
      Empire(member).Get_Politics().Alliance_Id = static_cast<std::uint16_t>(id);
    }
    // Moves the date on after the joining, so that the membership is 100 days old when the turn
    // runs.
    Current_Game_Date += 100;
    return Alliance_List->Get_Alliance(id);
  };
  // Amounts are cut to whole numbers: a fifth of 7 is 1.4 and moves 1, a tenth of 7 is 0.7 and
  // moves 0. In the trade case 300 and 10 are the larger incomes, so both sides gain 30 and 1; the
  // second resource, where empire 2 has no income, adds nothing to either. Tribute lowers the
  // payer's store by what the other gains, while trade and alliance shares lower no store.
  const struct {
    const char* what;
    std::function<void()> set_up;
    TStores empire_1, empire_2, empire_3;
  } cases[] = {
      {"trade: each earns a tenth of the larger income, the partner pays nothing",
       [] { Treaty(1, 2); },
       {1030, 1000, 1001},
       {1030, 1000, 1001},
       {1000, 1000, 1000}},
      {"tribute: party 1 pays a fifth of its income to party 2",
       [] { Treaty(25, 3); },
       {980, 990, 999},
       {1020, 1010, 1001},
       {1000, 1000, 1000}},
      {"tribute: party 2 pays a fifth of its income to party 1",
       [] { Treaty(25, 11); },
       {1060, 1000, 1002},
       {940, 1000, 998},
       {1000, 1000, 1000}},
      {"alliance rule 4: each member a tenth of the other members' income",
       [&] { make_alliance(2); },
       {1030, 1000, 1001},
       {1010, 1005, 1000},
       {1000, 1000, 1000}},
      {"alliance trade treaty: the alliance's share goes to its members",
       [&] {
         TAlliance_Obj& alliance = *make_alliance(0);
         // The alliance itself is party 1, and the treaty is set in its own status, not in a
         // member's. A tenth of empire 3's income of 1000 is 100, which the case expects in empire
         // 1's store alone.
         TTreaty_Elements elements;
         elements.Set_Parties(Political_Target_Alliance, alliance.Get_Id(), Empire_Party, 3);
         elements.Set_Element(1, true, 2);
         alliance.Get_Status().Ensure_Target(Empire_Party, 3);
         alliance.Get_Status().Set_Treaty(Empire_Party, 3, elements);
         // The loop that ages the empires' states does not reach the alliance's status, so it is
         // aged here by the same ten turns.
         for (int turn = 0; turn < 10; ++turn) alliance.Get_Status().Advance_Turns();
       },
       {1100, 1000, 1000},
       {1000, 1000, 1000},
       {1000, 1000, 1000}},
  };
  const std::int32_t date = Current_Game_Date;
  for (const auto& c : cases) {
    // make_alliance moves the date by 100, so each case starts again from the saved one.
    Current_Game_Date = date;
    Alliance_List->Clear();
    for (int id = 1; id <= 3; ++id) {
      Empire(id).Get_Political_Status().Clear();
      Empire(id).Get_Politics().Alliance_Id = 0;
      Empire(id).Stored_Amounts = {0, 1000, 1000, 1000, 0, 0};
    }
    Set_Income(1, 100, 50, 7);
    Set_Income(2, 300, 0, 10);
    Set_Income(3, 1000, 0, 0);
    // Comes after the clearing, which would wipe the new treaty, and before the ageing, which must
    // cover it.
    c.set_up();
    for (int id = 1; id <= 3; ++id)
      for (int turn = 0; turn < 10; ++turn) Status(id).Advance_Turns();
    // Both holders of a treaty have their turn run, so a payment made twice would show: trade
    // would leave 1060 in empire 1's first store in place of 1030.
    for (int id = 1; id <= 3; ++id) End_Turn_Politics(static_cast<std::uint16_t>(id), Empire(id));
    End_Turn_Alliance_Actions();
    EXPECT_EQ(Stores(1), c.empire_1) << c.what;
    EXPECT_EQ(Stores(2), c.empire_2) << c.what;
    EXPECT_EQ(Stores(3), c.empire_3) << c.what;
  }
  Current_Game_Date = date;
  Game_Settings = std::move(saved_settings);
}

// Empire 1 fought combats 4 and 6 last turn (29) and 5 this turn; empire 2
// already reports combat 6. A notice (-1) tells of what passed.
TEST_F(TPolitics_Test, Combat_Reports_Pass_By_Treaty_And_By_Alliance_Rule) {
  // Empire 2 already has combat 6, so it is not copied again, and combat 5 is of this turn and
  // stays behind; only 4 is new, followed by the notice. With value 2 nothing passes from empire 1
  // and no notice is written.
  const struct {
    std::uint8_t value;
    std::vector<std::int32_t> received;
  } cases[] = {{1, {6, 4, -1}}, {3, {6, 4, -1}}, {2, {6}}};
  for (const auto& c : cases) {
    for (int id = 1; id <= 2; ++id) {
      Empire(id).Get_Political_Status().Clear();
      Empire(id).Get_Event_Log().Clear();
    }
    TEmpire_Log_Entry_List& log = Empire(1).Get_Event_Log();
    Add_Combat_Entry(log, 4, 29);
    Add_Combat_Entry(log, 5, 30);
    Add_Combat_Entry(log, 6, 29);
    Add_Combat_Entry(Empire(2).Get_Event_Log(), 6, 29);
    Treaty(15, c.value);
    End_Turn_Politics(1, Empire(1));
    EXPECT_EQ(Combats(Empire(2).Get_Event_Log()), c.received) << int(c.value);
  }

  // Rule 17 hands the alliance's reports of last turn to each member that
  // lacks them; the alliance itself keeps its own.
  TAlliance_Obj founding;
  founding.Get_Rules().Set_Rule(17, true, 1);
  const int id = Alliance_List->Add_Alliance(founding);
  TAlliance_Obj& alliance = *Alliance_List->Get_Alliance(id);
  // Only the alliance's own member list is filled here: the rules are run on the alliance directly
  // and reach the members without their Alliance_Id being set.
  for (const std::uint16_t member : {2, 3}) {
    alliance.Add_Member(member);
    Empire(member).Get_Event_Log().Clear();
  }
  Add_Combat_Entry(alliance.Get_Event_Log(), 7, 29);
  // Two turns old, so it must reach neither member, unlike combat 7 of last turn.
  Add_Combat_Entry(alliance.Get_Event_Log(), 8, 28);
  Add_Combat_Entry(Empire(2).Get_Event_Log(), 7, 29);
  Execute_Alliance_Rules(alliance);
  EXPECT_EQ(Combats(Empire(2).Get_Event_Log()), (std::vector<std::int32_t>{7}));
  EXPECT_EQ(Combats(Empire(3).Get_Event_Log()), (std::vector<std::int32_t>{7, -1}));
  EXPECT_EQ(Combats(alliance.Get_Event_Log()), (std::vector<std::int32_t>{7, 8}));
  alliance.Get_Rules().Set_Rule(17, true, 2);
  // Emptied so that empire 3 lacks combat 7 again; otherwise nothing would be left to pass and the
  // check below would prove nothing about the value.
  Empire(3).Get_Event_Log().Clear();
  Execute_Alliance_Rules(alliance);
  EXPECT_EQ(Empire(3).Get_Event_Log().Count(), 0) << "only value 1 passes reports";
}

TEST_F(TPolitics_Test, One_Sided_States_End_In_Contact_Before_Treaties_Run) {
  Treaty(9, 3);
  // Overwrites empire 2's side alone, which leaves empire 1 with a treaty its partner does not
  // hold.
  Status(2).Set_Contact(Empire_Party, 1);
  // Gives the treaty something to pass, so the last check can show that the states were settled
  // first.
  System_List->Get_System(1)->Set_Explored_By_Player(1, true);
  End_Turn_Politics(1, Empire(1));
  EXPECT_EQ(Status(1).Get_State(Empire_Party, 2), State_Contact);
  EXPECT_EQ(Status(2).Get_State(Empire_Party, 1), State_Contact);
  EXPECT_FALSE(Status(1).Has_Treaty(Empire_Party, 2));
  EXPECT_FALSE(System_List->Get_System(1)->Is_Explored_By_Player(2));
}

TEST_F(TPolitics_Test, An_Empire_Leaves_Its_Alliance_Which_Goes_When_Empty) {
  TAlliance_Obj founding;
  founding.Get_Rules().Name = "Concord";
  founding.Add_Member(1);
  const int id = Alliance_List->Add_Alliance(founding);
  Empire(1).Get_Politics().Alliance_Id = static_cast<std::uint16_t>(id);
  Empire(1).Get_Politics().Request_Leave_Alliance();
  End_Turn_Politics(1, Empire(1));
  EXPECT_EQ(Empire(1).Get_Politics().Alliance_Id, 0);
  // The empty alliance still stands after the empire's turn and goes only in
  // End_Turn_Alliance_Actions. ASSERT ends the test on a null pointer, since the next lines use
  // it.
  ASSERT_NE(Alliance_List->Get_Alliance(id), nullptr);
  EXPECT_FALSE(Alliance_List->Get_Alliance(id)->Is_Member(1));
  EXPECT_EQ(Empire(1).Get_Event_Log().Count(), 1);
  EXPECT_EQ(Alliance_List->Get_Alliance(id)->Get_Event_Log().Count(), 1);
  End_Turn_Alliance_Actions();
  EXPECT_EQ(Alliance_List->Get_Alliance(id), nullptr);
}

}  // namespace
