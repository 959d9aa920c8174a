// The ground combat scene's stepping: the state a ground combat keeps
// beside its pieces (the battlefield's surface map, the marks the fallen
// pieces leave, the markers' turning angle, the combat time gathered toward
// the next end check), its set-up and tear-down, and the two entry points
// every frame of a running ground combat calls, on screen or in the
// background. The screen adds its drawing on top of this.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "combat_model/Ground_Surface_Layout.h"
#include "combat_model/Ground_Surface_Quads.h"

// A mark left on the ground; texture slot 0 is never drawn.
struct TGround_Mark {
  std::int32_t Kind = 0;
  std::int32_t Texture = 0;
  TVector3 Centre;
  float Size = 0;  // half the side of its square
};

// The scene's own state; reset by its Create, emptied by its Destroy.
struct TGround_Scene_State {
  float Marker_Angle = 0;  // radians in [0, 2 pi)
  float End_Check_Ms = 0;  // scaled combat time since the last end check
  std::unique_ptr<TGround_Surface_Map> Surface;
  std::vector<TGround_Mark> Marks;  // mark n at n - 1
  // The texture slots a mark of kind 1 or 2 picks from (the screen fills
  // them).
  std::vector<std::int32_t> Mark_Textures_1, Mark_Textures_2;
  // The surface's textures and quads; only a combat on screen has them.
  TGround_Surface_Slots Surface_Slots;
  std::vector<TGround_Quad> Quads;
};

extern TGround_Scene_State Ground_Scene_State;

// The mountains and buildings of the surface map become pieces through the
// maker the ground pieces provide; without one the layout only blocks its
// tiles.
void Set_Ground_Surface_Piece_Maker(TGround_Surface_Piece_Maker* maker);

// After the combat state and the piece list exist, before the pieces load:
// the path search, the message lines, the marker effects, a new ground
// collision map and the planet's surface map (the planet id is its seed);
// on screen also the surface's textures and quads.
void Combat_Ground_Render_Create();
// Before the combat state is freed.
void Combat_Ground_Render_Destroy();

// Appends a mark (its height set just under the surface) and answers its
// number.
std::int32_t Add_Ground_Mark(const TVector3& centre, std::int32_t kind, float size);

namespace Combat_Ground_Render {
// The pieces' frame move, then the pieces queued for deletion go.
void CombatFrameMove();
// One step of frame time: while the combat runs, the clock, the pieces,
// the log's sample, and outside a replay the empire tables and the end
// check; always the message lines' fading and the markers' turn.
void CombatTimerFired(double elapsed_ms);
// Every 5,000 ms of scaled combat time (with a piece list): when no two hostile empires keep
// fighters on the ground, the side left (if any) takes the planet and the
// combat ends; a combat that is no simulation also ends at the ground time
// limit.
void Ground_Combat_End_Check(double elapsed_ms);
}  // namespace Combat_Ground_Render
