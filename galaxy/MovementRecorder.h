// What the galaxy tells the movement log as objects move, warp, are seen,
// come and go. The turn layer installs the log's recorder; without one
// nothing is told.
#pragma once

#include <cstdint>

class TSpace_Object;

class TMovement_Recorder {
 public:
  virtual ~TMovement_Recorder() = default;
  // Before the object leaves its place for the new one.
  virtual void Sector_Move(const TSpace_Object& object, std::int32_t to_system,
                           std::int32_t to_sector) = 0;
  // Before a warp arrival places the object in the new system.
  virtual void Warp(const TSpace_Object& object, std::int32_t to_system,
                    std::int32_t to_sector) = 0;
  // After a colonisation at the planet; new_owner is the planet's owner
  // afterwards.
  virtual void Colonize(const TSpace_Object& object, std::int32_t planet_id,
                        std::uint16_t new_owner) = 0;
  // Around a system's recomputation of what the players see.
  virtual void Capture_System_Visibility(std::int32_t system_id) = 0;
  virtual void System_Visibility_Changes(std::int32_t system_id) = 0;
  virtual void Memory_Sight(std::int32_t planet_id, std::uint16_t player, std::uint16_t owner) = 0;
  virtual void Delete_Object(std::int32_t object_id) = 0;
  virtual void Delete_Planet_Owner(std::int32_t planet_id) = 0;
  virtual void Added_Object(const TSpace_Object& object) = 0;
};

// Not owned here; null while no log listens.
extern TMovement_Recorder* Movement_Recorder;
