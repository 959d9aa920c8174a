// What the drawing helper reads of the objects of a running combat to find
// the one under the mouse: the combat's draw objects and their list provide
// it, so the media engine never needs the combat classes themselves.
#pragma once

#include <cstdint>

// The sphere an object is picked by: its position and radius.
struct TPick_Sphere {
  float X = 0, Y = 0, Z = 0;
  float Radius = 0;
};

class TPickable_Object {
 public:
  virtual ~TPickable_Object() = default;
  virtual std::int32_t Pick_Id() const = 0;
  virtual TPick_Sphere Pick_Sphere() const = 0;
  // Both drawing flags are on: only such an object can be picked.
  virtual bool Pick_Shown() const = 0;
};

class TPickable_Object_List {
 public:
  virtual ~TPickable_Object_List() = default;
  virtual std::int32_t Pickable_Count() const = 0;
  // The object at index 1..count; none outside or for an empty place.
  virtual const TPickable_Object* Get_Pickable(std::int32_t index) const = 0;
};

// The objects of the running combat: the combat's draw-object list sets
// itself here while it exists; none outside a combat.
extern const TPickable_Object_List* Combat_Pickable_Objects;
