#pragma once

// Plays turns of a game through the master state machine, frame by frame as
// the main screen would, calling back after each turn: the shipped-content
// suites use it to let computer empires play headless.

#include <cstdint>
#include <functional>
#include <memory>

#include "core/Global.h"
#include "core/Global_Turn.h"
#include "turn/Execordr_Loop.h"
#include "turn/GameOptions.h"
#include "turn/Master_StateMachine.h"

inline void Play_Turns(int turns, const std::function<void()>& after_turn) {
  // A game of computer empires alone ends unless it has turns to play.
  Game_Options->f_auto_play_turns = 100;
  Master_State_Machine = std::make_unique<TMaster_State_Machine>();
  Master_State_Machine->Set_State(Master_State::First_Turn);
  std::int32_t date = Current_Game_Date;
  const std::int32_t last = Current_Game_Date + turns * Game_Date_Step;
  // Each frame applies the requested state or moves the movement loop on.
  for (int frame = 0; frame < 1000000 && Current_Game_Date < last; ++frame) {
    if (Master_State_Machine->Get_Pending_State() > 0)
      Master_State_Machine->Apply_Pending_State();
    else if (Movement_Loop_Active)
      Execute_Orders_Timer(16);
    else
      break;
    if (Current_Game_Date != date) {
      date = Current_Game_Date;
      after_turn();
    }
  }
  Master_State_Machine.reset();
}
