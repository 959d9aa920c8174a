// The galaxy's recorder of the game's movement log: what the galaxy tells,
// handed to the log's recording operations.
#include "galaxy/MovementRecorder.h"
#include "galaxy/SpaceObj.h"
#include "turn/MovementLog.h"

namespace {

// Holds no state of its own. Each method tests the log first, so with no log present the galaxy's
// reports are dropped without an error.
class TMovement_Log_Recorder final : public TMovement_Recorder {
 public:
  // Has to be called before the object is moved: its System and Sector are read here as the origin
  // of the move. After the change, origin and target would be the same.
  void Sector_Move(const TSpace_Object& object, std::int32_t to_system,
                   std::int32_t to_sector) override {
    if (Movement_Log)
      Movement_Log->Record_Sector_Move(object.Id, object.System, object.Sector, to_system,
                                       to_sector, object);
  }
  // The same order applies as for a sector move, as the origin is again read from the object
  // itself.
  void Warp(const TSpace_Object& object, std::int32_t to_system, std::int32_t to_sector) override {
    if (Movement_Log)
      Movement_Log->Record_Warp(object.Id, object.System, object.Sector, to_system, to_sector,
                                object);
  }
  void Colonize(const TSpace_Object& object, std::int32_t planet_id,
                std::uint16_t new_owner) override {
    if (Movement_Log) Movement_Log->Record_Colonize(object.Id, planet_id, new_owner);
  }
  void Capture_System_Visibility(std::int32_t system_id) override {
    if (Movement_Log) Movement_Log->Capture_System_Visibility(system_id);
  }
  void System_Visibility_Changes(std::int32_t system_id) override {
    if (Movement_Log) Movement_Log->Record_System_Visibility_Changes(system_id);
  }
  // An owner of 0 is a valid report: it tells that the player forgets who holds the planet.
  void Memory_Sight(std::int32_t planet_id, std::uint16_t player, std::uint16_t owner) override {
    if (Movement_Log) Movement_Log->Record_Memory_Sight(planet_id, player, owner);
  }
  void Delete_Object(std::int32_t object_id) override {
    if (Movement_Log) Movement_Log->Record_Delete_Object(object_id);
  }
  void Delete_Planet_Owner(std::int32_t planet_id) override {
    if (Movement_Log) Movement_Log->Record_Delete_Planet_Owner(planet_id);
  }
  void Added_Object(const TSpace_Object& object) override {
    if (Movement_Log) Movement_Log->Record_Added_Object(object);
  }
};

// Lives as long as the program, so the plain pointer set below does not dangle when a log is
// replaced or dropped.
TMovement_Log_Recorder Recorder;

}  // namespace

// A second call keeps the log that is there, with its records, and just sets the recorder again.
void Start_Movement_Log() {
  if (!Movement_Log) Movement_Log = std::make_unique<TMovement_Log>();
  Movement_Recorder = &Recorder;
}
