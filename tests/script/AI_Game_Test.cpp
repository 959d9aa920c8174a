// Computer empires playing a small game from the shipped content through the
// game flow with the stock computer players' scripts: in thirty turns each
// designs, builds, explores, some settle a second planet, and empires that
// meet greet each other.
#include <gtest/gtest.h>

#include <memory>

#include "core/Global.h"
#include "core/Global_Turn.h"
#include "core/Lists_LongIntList.h"
#include "empire/Empire.h"
#include "empire/EmpireList.h"
#include "empire/VehicleDesignList.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "script/Ai_Minis.h"
#include "script/Script_File_Execution.h"
#include "support/Shipped_Game.h"
#include "turn/Execordr_Loop.h"
#include "turn/GameOptions.h"
#include "turn/Master_StateMachine.h"

namespace AI_Game_Test {
namespace {

struct TEmpire_Progress {
  int Designs = 0, Ships = 0, Explored = 0, Planets = 0;
};

TEmpire_Progress Progress_Of(std::uint16_t empire) {
  TEmpire_Progress progress;
  progress.Designs = Vehicle_Design_List->Count_Designs_Of(empire);
  progress.Ships = Space_Object_List->Count_Player_Ships(empire);
  TLongintList planets;
  Space_Object_List->Get_Player_Planet_IDs(empire, planets);
  progress.Planets = planets.Count();
  for (int n = 1; n <= System_List->Get_Count(); ++n)
    if (System_List->Get_System(n)->Is_Explored_By_Player(empire)) ++progress.Explored;
  return progress;
}

class TAI_Game_Test : public TShipped_Game_Test {};

TEST_F(TAI_Game_Test, EightComputerEmpiresPlayThirtyTurns) {
  ASSERT_TRUE(New_Shipped_Game(7, 8));
  // A game of computer empires alone ends unless it has turns to play.
  Game_Options->f_auto_play_turns = 100;
  Master_State_Machine = std::make_unique<TMaster_State_Machine>();
  Master_State_Machine->Set_State(Master_State::First_Turn);
  const std::int32_t last = Current_Game_Date + 30 * Game_Date_Step;
  // Each frame applies the requested state or moves the movement loop on.
  for (int frame = 0; frame < 1000000 && Current_Game_Date < last; ++frame) {
    if (Master_State_Machine->Get_Pending_State() > 0)
      Master_State_Machine->Apply_Pending_State();
    else if (Movement_Loop_Active)
      Execute_Orders_Timer(16);
    else
      break;
  }
  EXPECT_EQ(Current_Game_Date, last);
  ASSERT_EQ(Empire_List->Count(), 8);
  int colonies = 0;
  for (int n = 1; n <= Empire_List->Count(); ++n) {
    const TEmpire_Progress progress = Progress_Of(std::uint16_t(n));
    EXPECT_FALSE(Empire_List->Get_Empire(n)->Eliminated) << n;
    EXPECT_GE(progress.Designs, 3) << n;
    EXPECT_GE(progress.Ships, 2) << n;
    // The stock script runs to its end: no error and no exhausted step budget.
    EXPECT_TRUE(
        Execute_Script_File(Empire_List->Get_Empire(n)->Get_Ministers().Get_Main_Script_File(), n))
        << n;
    EXPECT_GE(progress.Planets, 1) << n;
    EXPECT_GE(progress.Explored, 3) << n;
    colonies += progress.Planets;
  }
  EXPECT_GT(colonies, 8) << "no new colony";
  // Empires that met greeted each other.
  int greetings = 0;
  for (int to = 1; to <= Empire_List->Count(); ++to)
    for (int from = 1; from <= Empire_List->Count(); ++from)
      greetings += static_cast<int>(
          Empire_List->Get_Empire(to)->Get_Event_Log().Find_Messages_From(1, from).size());
  EXPECT_GT(greetings, 0);
  Master_State_Machine.reset();
}

}  // namespace
}  // namespace AI_Game_Test
