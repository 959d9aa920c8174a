// What the drawing helper reads of the pieces of a running combat to find
// the piece under the mouse: the combat pieces and their list provide it, so
// the media engine never needs the combat classes themselves.
#pragma once

#include <cstdint>

// The sphere a piece is picked by: its position and radius.
struct TPick_Sphere {
  float X = 0, Y = 0, Z = 0;
  float Radius = 0;
};

class TPickable_Piece {
 public:
  virtual ~TPickable_Piece() = default;
  virtual std::int32_t Pick_Id() const = 0;
  virtual TPick_Sphere Pick_Sphere() const = 0;
  // Both drawing flags are on: only such a piece can be picked.
  virtual bool Pick_Shown() const = 0;
};

class TPickable_Piece_List {
 public:
  virtual ~TPickable_Piece_List() = default;
  virtual std::int32_t Pickable_Count() const = 0;
  // The piece at index 1..count; none outside or for an empty place.
  virtual const TPickable_Piece* Get_Pickable(std::int32_t index) const = 0;
};

// The pieces of the running combat: the combat piece list sets itself here
// while it exists; none outside a combat.
extern const TPickable_Piece_List* Combat_Pickable_Pieces;
