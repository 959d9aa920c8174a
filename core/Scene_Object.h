// What the media engine reads of the objects of a 3-D scene: the combat's
// pieces and the system view's draw objects give it their id, sphere and
// drawing flags for picking, their model texture names for loading and the
// texture numbers back, so that the media engine never needs the combat or
// system-view classes themselves.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Lists_WordList.h"

struct TScene_Point {
  float X = 0, Y = 0, Z = 0;
};

// The sphere an object is picked by: its position and radius.
struct TScene_Sphere {
  TScene_Point Centre;
  float Radius = 0;
};

class TScene_Object {
 public:
  virtual ~TScene_Object() = default;
  virtual std::int32_t Pick_Id() const = 0;
  virtual TScene_Sphere Pick_Sphere() const = 0;
  // The two drawing flags: the object is shown, and it is in the scene (not
  // taken out of it). Only an object with both is picked.
  virtual bool Is_Shown() const = 0;
  virtual bool Is_In_Scene() const = 0;
  // Appends the texture file names its models need, each with its texture
  // kind (the kinds of the texture cache).
  virtual void Collect_Texture_Names(std::vector<std::string>& names, TWordList& kinds) const = 0;
  // Every model takes the surface number of each of its texture names:
  // numbers item k belongs to names item k (both counted from 1).
  virtual void Assign_Textures(const std::vector<std::string>& names, const TWordList& numbers) = 0;
  // Called once the object's textures were loaded anew.
  virtual void After_Texture_Reload() = 0;
  // The distance from the camera's eye to the object's position.
  virtual double Distance_To_Camera(const TScene_Point& eye) const = 0;
};

class TScene_Object_List {
 public:
  virtual ~TScene_Object_List() = default;
  virtual std::int32_t Scene_Count() const = 0;
  // The object at index 1..count; none outside or for an empty place.
  virtual TScene_Object* Get_Scene_Object(std::int32_t index) const = 0;
  // The object of that id; none when absent.
  virtual TScene_Object* Find_Scene_Object(std::int32_t id) const = 0;
  // The object showing that space object; none when absent or when the
  // list's objects do not show space objects.
  virtual TScene_Object* Find_Scene_Object_Of_Space_Object(std::int32_t /*space_object_id*/) const {
    return nullptr;
  }
};

// The pieces of the running combat: the combat's piece list sets itself
// here while it exists; none outside a combat.
extern TScene_Object_List* Combat_Scene_Objects;
// The draw objects of the system view: its draw-object list sets itself
// here while it exists.
extern TScene_Object_List* System_View_Scene_Objects;
