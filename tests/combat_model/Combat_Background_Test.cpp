// Combats run without a screen: the space driver's steps per frame and its
// fixed steps, a combat that ends inside a frame, the speed put back, a
// start whose pieces do not load, the space and ground end checks, a
// simulation's time limit, the ground driver's least step, a planet taken
// by the side left on the ground, and the turn's walk over the planets due a
// ground combat.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "combat_model/Combat_Background.h"
#include "combat_model/Combat_Report.h"
#include "combat_model/Combat_Space_Scene.h"
#include "combat_model/Combat_Test_Objects.h"
#include "combat_model/Ground_Combat_Scene.h"
#include "empire/CargoItemList.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObject_Planet.h"
#include "gamedata/Datafile_BitmapEffects.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "gamedata/Datafile_VehicleUnitTypes.h"
#include "support/Shipped_Game.h"
#include "turn/EndTurn.h"
#include "turn/EndTurn_CommandLine.h"
#include "turn/Master_StateMachine.h"

namespace {

// The owners and kinds of the pieces a test loader builds, each with a
// usable weapon (so that enemies can harm each other).
struct TPiece_Plan {
  std::uint16_t Owner = 0;
  std::uint8_t Type = Combat_Piece_Kind::Ship;
};

class Combat_Background : public TShipped_Game_Test {
 protected:
  void SetUp() override {
    TShipped_Game_Test::SetUp();
    ASSERT_TRUE(New_Shipped_Game(7, 2));
    Home = Home_Planet_Id(1);
    const TSpace_Object& home = *Space_Object_List->Get_Object_By_ID(Home);
    System = home.System;
    Sector = home.Sector;
  }
  void TearDown() override {
    Set_Background_Piece_Loaders(nullptr, nullptr);
    Clear_Global_Combat_Values();
    Combat_Draw_Object_List.reset();
    TShipped_Game_Test::TearDown();
  }

  // Both loaders build these pieces, or fail when told to.
  void Load_Pieces(std::vector<TPiece_Plan> plans, bool loads = true) {
    Pieces.clear();
    auto build = [this, plans, loads] {
      for (const TPiece_Plan& plan : plans) {
        Pieces.push_back(&Add_Test_Piece(*Combat_Draw_Object_List, plan.Type, plan.Owner));
        Pieces.back()->Usable_Weapon_Count = 1;
      }
      return loads;
    };
    Set_Background_Piece_Loaders([build](std::int32_t, std::int32_t) { return build(); },
                                 [build](std::int32_t) { return build(); });
  }
  bool Start_Space(bool fast = false) {
    return Start_Background_Space_Combat(System, Sector, true, fast);
  }
  bool Start_Ground(bool fast = false) {
    return Start_Background_Ground_Combat(System, Sector, Home, true, fast);
  }
  static TEmpire& Empire(std::uint16_t n) { return *Empire_List->Get_Empire(n); }

  std::int32_t Home = 0, System = 0, Sector = 0;
  std::vector<TTest_Piece*> Pieces;
};

const std::vector<TPiece_Plan> Two_Enemies{{1}, {2}};
const std::vector<TPiece_Plan> One_Side{{1}, {1}};

// The frame time sets the steps a frame runs; slow frames run fewer, never
// none, and a frame beyond 800 ms runs what the previous one ran. Each step
// is 50 ms of combat time, 200 ms when fast.
TEST_F(Combat_Background, FramesRunStepsByTheirLength) {
  struct TCase {
    std::uint16_t setting;
    std::vector<double> frames;
    std::vector<std::int32_t> steps;
    bool fast;
  };
  for (const TCase& c : {TCase{10, {120}, {5}, false}, TCase{1, {300}, {1}, false},
                         TCase{10, {120, 900}, {5, 5}, false}, TCase{10, {60, 900}, {7, 7}, false},
                         TCase{10, {50, 100, 200, 400, 800}, {10, 7, 5, 3, 1}, false},
                         TCase{20, {300}, {6}, true}}) {
    Load_Pieces(Two_Enemies);
    Game_Settings->Background_Combat_Steps = c.setting;
    ASSERT_TRUE(Start_Space(c.fast));
    int total = 0;
    for (std::size_t n = 0; n < c.frames.size(); ++n) {
      ASSERT_TRUE(Background_Space_Combat_Step(c.frames[n]));
      EXPECT_EQ(Background_Space_Driver.Steps_Run, c.steps[n]) << c.setting << " " << c.frames[n];
      total += c.steps[n];
    }
    EXPECT_EQ(Pieces[0]->Steps, total) << c.setting;
    EXPECT_FLOAT_EQ(Combat_Elapsed_Ms, float(total) * (c.fast ? 200.0F : 50.0F)) << c.setting;
    Finish_Background_Space_Combat();
  }
}

// A combat whose end check falls in the third step of a frame runs no
// further step: it is finished at once and the settings' speed is back.
TEST_F(Combat_Background, AnEndInsideAFrameStopsItAndFinishes) {
  Load_Pieces(One_Side);
  Game_Settings->Background_Combat_Steps = 10;
  Game_Settings->Combat_Speed = 6;
  ASSERT_TRUE(Start_Space());
  Space_Scene_State.End_Check_Ms = Combat_End_Check_Interval_Ms - 120;
  EXPECT_FALSE(Background_Space_Combat_Step(120));
  EXPECT_EQ(Background_Space_Driver.Steps_Run, 3);
  EXPECT_EQ(Combat_Draw_Object_List, nullptr);
  EXPECT_FALSE(Combat_Running);
  EXPECT_FALSE(Combat_Is_Background);
  EXPECT_EQ(Game_Settings->Combat_Speed, 6);
}

// Whatever speed the combat ran at, the finish puts back the settings'
// speed of before the start, in space and on the ground.
TEST_F(Combat_Background, TheFinishPutsTheSpeedBack) {
  for (const bool ground : {false, true}) {
    Load_Pieces(Two_Enemies);
    Game_Settings->Combat_Speed = 2;
    ASSERT_TRUE(ground ? Start_Ground() : Start_Space()) << ground;
    EXPECT_EQ(Game_Settings->Combat_Speed, 4) << "the combat starts at normal speed";
    Set_Combat_Speed(7);
    if (ground)
      Finish_Background_Ground_Combat();
    else
      Finish_Background_Space_Combat();
    EXPECT_EQ(Game_Settings->Combat_Speed, 2) << ground;
    EXPECT_EQ(Combat_Draw_Object_List, nullptr) << ground;
  }
}

// Pieces that do not load make the start answer false with everything it
// opened closed and no results: no piece list, scene, log, report or
// effects of the combat's group, and the speed as it was.
TEST_F(Combat_Background, AFailedStartClosesWhatItOpened) {
  for (const bool ground : {false, true}) {
    Load_Pieces(Two_Enemies, false);
    Game_Settings->Combat_Speed = 3;
    const int entries_1 = Empire(1).Get_Event_Log().Count();
    EXPECT_FALSE(ground ? Start_Ground() : Start_Space()) << ground;
    EXPECT_EQ(Combat_Draw_Object_List, nullptr) << ground;
    EXPECT_EQ(Combat_Message_Lines, nullptr) << ground;
    EXPECT_EQ(Combat_Message_Values, nullptr) << ground;
    EXPECT_EQ(Combat_Log, nullptr) << ground;
    EXPECT_FALSE(Combat_Running || Combat_Is_Background || Combat_Ended) << ground;
    EXPECT_EQ(Combat_Planet_Id, 0) << ground;
    EXPECT_EQ(Ground_Scene_State.Surface, nullptr) << ground;
    EXPECT_EQ(Game_Settings->Combat_Speed, 3) << ground;
    EXPECT_EQ(Empire(1).Get_Event_Log().Count(), entries_1) << ground;
    for (int n = 1; Bitmap_Effect_List && n <= Bitmap_Effect_List->Count(); ++n) {
      EXPECT_NE(Bitmap_Effect_List->Get_Effect(n)->Group, 2) << ground;
    }
  }
}

// The end check runs every 5,000 ms of combat time: one side left ends the
// combat at the first check, two enemies fight on until the time limit
// (counted at the checks), in space and on the ground alike.
TEST_F(Combat_Background, CombatsEndAtTheChecks) {
  struct TCase {
    bool ground;
    std::vector<TPiece_Plan> pieces;
    std::int32_t limit_s;
    float end_ms;
  };
  for (const TCase& c : {TCase{false, One_Side, 180, 5000}, TCase{false, Two_Enemies, 12, 15000},
                         TCase{true, One_Side, 180, 5000}, TCase{true, Two_Enemies, 10, 10000}}) {
    Load_Pieces(c.pieces);
    Game_Settings->Background_Combat_Steps = 1;
    Game_Settings->Combat_Value_267 = Game_Settings->Combat_Value_257 = c.limit_s;
    ASSERT_TRUE(c.ground ? Start_Ground() : Start_Space());
    float elapsed = 0;
    bool running = true;
    for (int frame = 0; running && frame < 1000; ++frame) {
      running = c.ground ? Background_Ground_Combat_Step(50) : Background_Space_Combat_Step(50);
      if (running) elapsed = Combat_Elapsed_Ms;
    }
    EXPECT_FALSE(running) << c.ground << " " << c.limit_s;
    EXPECT_FLOAT_EQ(elapsed + 50, c.end_ms) << c.ground << " " << c.limit_s;
  }
}

// A simulation fought off the screen by the scene's own steps, as the
// strategic window fights it, ends at the time limit as a live combat does,
// on the ground as in space: two enemies that never finish each other would
// fight on for ever, and that window closes only once its combat has ended.
// On the screen a ground simulation runs until the player ends it.
TEST_F(Combat_Background, ASimulationEndsAtTheTimeLimitOffTheScreen) {
  struct TCase {
    bool Ground, Background;
    int Steps;  // until the combat ended; 1000 when it did not
  };
  for (const TCase& test : {TCase{false, true, 200}, TCase{true, true, 200},
                            TCase{false, false, 200}, TCase{true, false, 1000}}) {
    const bool ground = test.Ground;
    Game_Settings->Combat_Value_267 = Game_Settings->Combat_Value_257 = 10;
    ASSERT_TRUE(Init_Global_Combat_Values(System, Sector, false, test.Background, true,
                                          ground ? Home : 0, 0, 0, true));
    Combat_Draw_Object_List = std::make_unique<TCombat_Draw_Object_List>();
    if (ground)
      Combat_Ground_Render_Create();
    else
      Combat_Space_Render_Create();
    for (const TPiece_Plan& plan : Two_Enemies)
      Add_Test_Piece(*Combat_Draw_Object_List, plan.Type, plan.Owner).Usable_Weapon_Count = 1;
    Combat_Running = true;
    int steps = 0;
    for (; steps < 1000 && !Combat_Ended; ++steps)
      if (ground)
        Combat_Ground_Render::CombatTimerFired(50);
      else
        Combat_Space_Render::CombatTimerFired(50);
    EXPECT_EQ(steps, test.Steps) << "ground " << ground << ", background " << test.Background;
    Combat_Running = false;
    if (ground)
      Combat_Ground_Render_Destroy();
    else
      Combat_Space_Render_Destroy();
    Clear_Global_Combat_Values();
    Combat_Draw_Object_List.reset();
  }
}

// While the combat is paused its clock, pieces and end check stand still;
// the markers turn 40 degrees a second of frame time all the same.
TEST_F(Combat_Background, APausedCombatStandsStillButItsMarkersTurn) {
  Load_Pieces(One_Side);
  ASSERT_TRUE(Start_Space());
  Combat_Running = false;
  for (int n = 0; n < 100; ++n) Combat_Space_Render::CombatTimerFired(50);
  EXPECT_EQ(Combat_Elapsed_Ms, 0);
  EXPECT_EQ(Pieces[0]->Steps, 0);
  EXPECT_FALSE(Combat_Ended);
  EXPECT_NEAR(Space_Scene_State.Marker_Angle, 200 * std::numbers::pi / 180, 1e-3);
  Combat_Running = true;
  Finish_Background_Space_Combat();
}

// A ground step is the frame time, but at least 50 ms, 200 ms when fast.
TEST_F(Combat_Background, AGroundStepIsAtLeastTheLeastStep) {
  struct TCase {
    double frame;
    bool fast;
    float step;
  };
  for (const TCase& c : {TCase{20, false, 50}, TCase{20, true, 200}, TCase{120, false, 120},
                         TCase{120, true, 200}, TCase{300, true, 300}}) {
    Load_Pieces(Two_Enemies);
    ASSERT_TRUE(Start_Ground(c.fast));
    ASSERT_TRUE(Background_Ground_Combat_Step(c.frame));
    EXPECT_FLOAT_EQ(Combat_Elapsed_Ms, c.step) << c.frame << " " << c.fast;
    Finish_Background_Ground_Combat();
  }
}

// When the check finds one side left on the ground, that side takes the
// planet with its facilities and buildings, and the two owners get their
// happiness events (5 the winner, 4 the loser); the owner's own troops take
// nothing, and enemies still fighting end nothing.
TEST_F(Combat_Background, TheSideLeftOnTheGroundTakesThePlanet) {
  using K = TPiece_Plan;
  constexpr std::uint8_t Troops = Combat_Piece_Kind::Ground_Unit;
  struct TCase {
    std::vector<TPiece_Plan> pieces;
    bool ended;
    std::uint16_t owner;
  };
  for (const TCase& c :
       {TCase{{K{2, Troops}, K{1, Combat_Piece_Kind::Ground_Facility},
               K{1, Combat_Piece_Kind::Ground_Building}, K{0, Combat_Piece_Kind::Ground_Mountain}},
              true,
              2},
        TCase{{K{1, Troops}, K{1, Combat_Piece_Kind::Ground_Facility}}, true, 1},
        TCase{{K{1, Troops}, K{2, Troops}}, false, 1}}) {
    Space_Object_List->Get_Object_By_ID(Home)->Change_Owner(1);
    Load_Pieces(c.pieces);
    ASSERT_TRUE(Start_Ground());
    const int events_1 = Empire(1).Get_Happiness().Count_Events();
    const int events_2 = Empire(2).Get_Happiness().Count_Events();
    for (TTest_Piece* piece : Pieces) {
      const std::uint16_t owner = piece->Owner_Empire;
      piece->Attach_Space_Object(owner > 0 ? Home : 0);
      piece->Owner_Empire = owner;
    }
    Record_All_Piece_Messages();
    const int entries_1 = Empire(1).Get_Event_Log().Count();
    const int entries_2 = Empire(2).Get_Event_Log().Count();
    Combat_Ground_Render::Ground_Combat_End_Check(Combat_End_Check_Interval_Ms);
    EXPECT_EQ(Combat_Ended, c.ended) << c.owner;
    const TSpace_Object& planet = *Space_Object_List->Get_Object_By_ID(Home);
    EXPECT_EQ(planet.Get_Owner_Empire(), c.owner);
    for (const TTest_Piece* piece : Pieces) {
      const std::uint8_t type = piece->Get_Type_Code();
      if (type == Combat_Piece_Kind::Ground_Facility ||
          type == Combat_Piece_Kind::Ground_Building) {
        EXPECT_EQ(piece->Owner_Empire, c.owner);
      }
    }
    const bool captured = c.owner != 1;
    EXPECT_EQ(Empire(1).Get_Happiness().Count_Events(), events_1 + (captured ? 1 : 0));
    EXPECT_EQ(Empire(2).Get_Happiness().Count_Events(), events_2 + (captured ? 1 : 0));
    if (captured) {
      const TEmpire_Happiness& loser = Empire(1).Get_Happiness();
      const TEmpire_Happiness& winner = Empire(2).Get_Happiness();
      EXPECT_EQ(loser.Event_Kinds.Get_Item(loser.Count_Events()), 4);
      EXPECT_EQ(winner.Event_Kinds.Get_Item(winner.Count_Events()), 5);
    }
    Finish_Background_Ground_Combat();
    // The closing reports the ground combat to each side that fought.
    for (const auto& [side, entries] : {std::pair{1, entries_1}, std::pair{2, entries_2}}) {
      const int empire = side;
      const TEmpire_Log_Entry_List& log = Empire(std::uint16_t(empire)).Get_Event_Log();
      const bool took_part = std::any_of(c.pieces.begin(), c.pieces.end(),
                                         [&](const K& piece) { return piece.Owner == empire; });
      if (!took_part) continue;
      ASSERT_EQ(log.Count(), entries + 1) << empire << " " << c.owner;
      const std::uint8_t code = log.Get_Entry(log.Count())->Entry_Kind;
      EXPECT_TRUE(code >= 14 && code <= 18) << empire << " " << int(code);
    }
  }
}

// A unit design of the empire on the first vehicle size whose unit type
// fights on the ground; 0 when the game has none.
std::int32_t Add_Troop_Design(std::uint16_t empire, std::int32_t& vehicle_type) {
  constexpr int Fights_On_Ground = 19;
  for (int n = 1; n <= Vehicle_Size_Count; ++n) {
    const TVehicle_Size* size = Get_Vehicle_Size(n);
    if (!size || !size->Is_Unit() ||
        !Vehicle_Unit_Types->Get_Capability(size->Vehicle_Type - 7, Fights_On_Ground))
      continue;
    auto design = std::make_unique<TVehicle_Design>();
    design->Empire_Id = empire;
    design->Name = "Lancers";
    design->Vehicle_Size_Id = n;
    design->Vehicle_Size_Level = 1;
    vehicle_type = size->Vehicle_Type;
    return Vehicle_Design_List->Add_Design(std::move(design));
  }
  return 0;
}

// A host that notes where the turn's ground combats go.
struct TGround_Choice_Host : THost {
  bool Has_Main_Screen() override { return Screen; }
  bool Show_Ground_Combat(std::int32_t planet_id) override {
    Shown.push_back(planet_id);
    return Screen;
  }
  bool Start_Background_Ground_Combat(std::int32_t, std::int32_t, std::int32_t planet_id,
                                      bool all_computer) override {
    Background.push_back(planet_id);
    All_Computer = all_computer;
    return true;
  }
  bool Screen = false, All_Computer = false;
  std::vector<std::int32_t> Shown, Background;
};

// The main screen shows a ground combat in a game played in turns at one
// machine where a person takes part, and every one while all are to be
// shown; otherwise, and whenever there is no main screen to show it, the
// combat runs in the background.
TEST_F(Combat_Background, AGroundCombatIsShownOnlyWhereAScreenCanShowIt) {
  std::int32_t vehicle_type = 0;
  const std::int32_t troops = Add_Troop_Design(2, vehicle_type);
  ASSERT_GT(troops, 0);
  Space_Object_List->Get_Object_By_ID(Home)->Get_Cargo()->Add_Unit(2, vehicle_type, troops, false,
                                                                   false);
  struct TCase {
    bool screen, simultaneous, person, show_all;
    bool shown;
  };
  for (const TCase& c :
       {TCase{false, false, true, false, false}, TCase{true, false, true, false, true},
        TCase{true, true, true, false, false}, TCase{true, false, false, false, false},
        TCase{true, false, false, true, true}, TCase{false, false, false, true, false}}) {
    auto owned = std::make_unique<TGround_Choice_Host>();
    TGround_Choice_Host& host = *owned;
    Install_Host(std::move(owned));
    host.Screen = c.screen;
    Game_Options->f_simultaneous = c.simultaneous;
    Game_Options->f_show_all_combats = c.show_all;
    Empire(1).Computer_Controlled = !c.person;
    Clear_Ground_Combats_Handled();
    ASSERT_TRUE(EndTurn_Check_For_Ground_Combat_And_Execute(false));
    const std::vector<std::int32_t> home{Home}, none;
    EXPECT_EQ(host.Background, c.shown ? none : home) << c.screen << c.simultaneous << c.person;
    EXPECT_EQ(host.All_Computer, !c.shown && !c.person) << c.screen << c.simultaneous << c.person;
    if (c.shown) {
      EXPECT_EQ(host.Shown, home);
    }
  }
  Clear_Ground_Combats_Handled();
  Install_Host(std::make_unique<TTest_Host>(Reports()));
}

// Troops of empire 2 landed on two planets of empire 1: the command line's
// host fights them one after the other in the background, each planet once
// a turn; a check that finds none left forgets the planets and, after a
// ground combat, asks for the end of the turn. Only computer players take
// part, so the combats keep no log and take the long steps.
TEST_F(Combat_Background, TheTurnFightsEachInvadedPlanetOnceInTheBackground) {
  std::int32_t vehicle_type = 0;
  const std::int32_t troops = Add_Troop_Design(2, vehicle_type);
  ASSERT_GT(troops, 0);
  TSpace_Object& home = *Space_Object_List->Get_Object_By_ID(Home);
  TPlanet planet;
  planet.System = home.System;
  planet.Sector = home.Sector;
  planet.Colonize(1);
  const std::int32_t second = Space_Object_List->Add_Object(planet);
  for (const std::int32_t id : {Home, second})
    Space_Object_List->Get_Object_By_ID(id)->Get_Cargo()->Add_Unit(2, vehicle_type, troops, false,
                                                                   false);
  ASSERT_TRUE(home.Has_Ground_Combat());
  std::vector<std::int32_t> fought;
  Set_Background_Piece_Loaders(nullptr, [&fought](std::int32_t planet_id) {
    fought.push_back(planet_id);
    Add_Test_Piece(*Combat_Draw_Object_List, Combat_Piece_Kind::Ground_Unit, 2);
    return true;
  });
  auto owned = std::make_unique<TCommand_Line_Host>();
  TCommand_Line_Host& host = *owned;
  Install_Host(std::move(owned));
  Master_State_Machine = std::make_unique<TMaster_State_Machine>();
  const std::int32_t first = std::min(Home, second), last = std::max(Home, second);
  EXPECT_TRUE(EndTurn_Check_For_Ground_Combat_And_Execute(false));
  EXPECT_TRUE(host.Ground_Combat_Running());
  EXPECT_TRUE(Background_Ground_Driver.Fast);
  EXPECT_EQ(Combat_Log, nullptr);
  EXPECT_EQ(Get_Ground_Combats_Handled(), (std::vector<std::int32_t>{first}));
  for (int frame = 0; frame < 100 && host.Ground_Combat_Running(); ++frame)
    host.Step_Ground_Combat(100);
  EXPECT_FALSE(host.Ground_Combat_Running());
  EXPECT_EQ(fought, (std::vector<std::int32_t>{first, last}));
  EXPECT_TRUE(Get_Ground_Combats_Handled().empty());
  EXPECT_EQ(Master_State_Machine->Get_Pending_State(), 12);
  Master_State_Machine.reset();
  Install_Host(std::make_unique<TTest_Host>(Reports()));
}

}  // namespace
