// The space combat scene's stepping: the state a space combat keeps beside
// its pieces (the markers' turning angle, the combat time gathered toward
// the next end check, whether the opening movement has run), its set-up
// and tear-down, and the two entry points every frame of a running space
// combat calls, on screen or in the background. The screen adds its
// drawing on top of this.
#pragma once

// The scene's own state; reset by its Create, emptied by its Destroy.
struct TSpace_Scene_State {
  float Marker_Angle = 0;  // radians in [0, 2 pi)
  float End_Check_Ms = 0;  // scaled combat time since the last end check
  bool Auto_Move_Done = false;
};

extern TSpace_Scene_State Space_Scene_State;

// After the combat state and the piece list exist, before the pieces load.
void Combat_Space_Render_Create();
// Before the combat state is freed.
void Combat_Space_Render_Destroy();

namespace Combat_Space_Render {
// The pieces' frame move, then the pieces queued for deletion go.
void CombatFrameMove();
// One step of frame time: while the combat runs, the clock, the opening
// movement (once, not in a replay), the pieces, the log's sample or the
// replay step, and outside a replay the empire tables and the end check;
// always the message lines' fading and the markers' turn (40 degrees per
// second of frame time). A combat of enemies where no piece can harm
// another ends at its first step, before anything moves.
void CombatTimerFired(double elapsed_ms);
// Hostile empires are present, yet no piece can harm a piece of an empire
// hostile to its owner, nothing waits to arrive and no shot flies.
bool Space_Combat_Harmless();
// Every 5,000 ms of scaled combat time: the combat ends when no two hostile
// empires remain or no piece can harm another, nothing waits to arrive and
// no shot flies, or when the space time limit is reached.
void Space_Combat_End_Check(double elapsed_ms);
}  // namespace Combat_Space_Render

// What both scenes share: the combat time between two end checks, the four
// marker effects found by their names, and a marker angle turned by the
// frame time.
inline constexpr float Combat_End_Check_Interval_Ms = 5000;
void Find_Combat_Marker_Effects();
float Turn_Combat_Marker_Angle(float angle, double elapsed_ms);
