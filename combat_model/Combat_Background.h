// The two background combat drivers, one for space and one for the ground:
// each opens its combat without a screen, advances it from the frame loop
// and closes it once the combat has ended, putting the combat speed back.
#pragma once

#include <cstdint>
#include <functional>

// One driver's state between the calls of one combat.
struct TBackground_Driver_State {
  std::uint8_t Saved_Speed = 4;  // the settings' combat speed at the start
  bool Fast = false;             // 200 ms steps in place of 50 ms
  // Space only: the steps each frame runs, and the steps the last frame ran.
  std::int32_t Steps_Per_Frame = 10;
  std::int32_t Steps_Run = 0;
};

extern TBackground_Driver_State Background_Space_Driver, Background_Ground_Driver;

// How the drivers build the pieces once the scene exists; true when they
// loaded.
using TSpace_Piece_Loader = std::function<bool(std::int32_t system, std::int32_t sector)>;
using TGround_Piece_Loader = std::function<bool(std::int32_t planet_id)>;
// Replaces the loaders; an empty one brings back the game's own.
void Set_Background_Piece_Loaders(TSpace_Piece_Loader space, TGround_Piece_Loader ground);

// Steps one frame of that many milliseconds runs: the setting in full up to
// 50 ms, three quarters up to 100, half up to 200, 30 % up to 400, 15 % up
// to 800 (every bound included, fractions dropped, at least 1); a longer
// frame runs as many as the previous one.
std::int32_t Background_Steps_For_Frame(double frame_ms, std::int32_t setting,
                                        std::int32_t previous);

// Opens the sector's combat in the background; false, with everything it
// opened closed again and no results, when the pieces do not load.
bool Start_Background_Space_Combat(std::int32_t system, std::int32_t sector, bool no_log,
                                   bool fast);
// This frame's fixed steps, stopping early at the combat's end; true while
// the combat goes on, false once it has ended and been finished.
bool Background_Space_Combat_Step(double frame_ms);
void Finish_Background_Space_Combat();

// Opens the ground combat at the planet in the background; false, with
// everything it opened closed again and no results, when the pieces do not
// load.
bool Start_Background_Ground_Combat(std::int32_t system, std::int32_t sector,
                                    std::int32_t planet_id, bool no_log, bool fast);
// One step of the frame time, at least 50 ms (200 ms when fast); true while
// the combat goes on, else the finish's answer.
bool Background_Ground_Combat_Step(double frame_ms);
// Closes the ground combat, then looks for the turn's next one: true when
// it started another.
bool Finish_Background_Ground_Combat();
