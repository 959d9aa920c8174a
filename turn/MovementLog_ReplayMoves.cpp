// The moves of the replay's object copies: a sector move turned and flown
// toward its target, a warp through its four states, stepped by the time
// that passed.
#include <algorithm>
#include <cmath>

#include "core/Global.h"
#include "core/Host_Interface.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Grid_Angles.h"
#include "turn/MovementLog_ReplayObjects.h"

namespace {

// The last warp state: the object arrives.
constexpr std::int32_t Warp_Arrival_State = 3;
constexpr int Warp_Out_Effect = 1;
constexpr int Warp_In_Effect = 2;

// Without game settings the value passes through unscaled, so a replay can still move its objects.
double Scaled(double value) {
  return Game_Settings ? Game_Settings->Scale_By_Combat_Speed_Double(value) : value;
}

// The replay's own move speed option chooses the animation speed.
double Animation_Speed() {
  // 120 stands in when there are no settings; at that speed an object covers 6 units while 50
  // units of time pass.
  return Game_Settings ? Game_Settings->Get_Speed_Value_B() : 120.0;
}

}  // namespace

// Resets the warp state and the stored target position along with the target, so nothing of an
// earlier move carries over. The position is worked out on the first step.
void TMovement_Replay_SpaceObject::Start_Move(std::uint8_t mode, std::int32_t target_system,
                                              std::int32_t move_value,
                                              std::int32_t target_location) {
  m_move_mode = mode;
  m_target_system = target_system;
  m_move_value = move_value;
  m_target_location = target_location;
  m_warp_state = 0;
  m_target_position = No_Movement_Point;
}

void TMovement_Replay_SpaceObject::Clear_Move() {
  Start_Move(Replay_Move::None, 0, 0, 0);
}

// Location and system stay 0 until the step in which the object arrives, which is how a caller can
// tell arrival from progress. The result is true for the arriving step as well, and false when
// there is no move to make.
bool TMovement_Replay_SpaceObject::Advance_Move(bool shown, std::int32_t& location,
                                                std::int32_t& system, double elapsed) {
  location = system = 0;
  switch (m_move_mode) {
    case Replay_Move::Sector:
      return m_Advance_Sector_Move(shown, location, system, elapsed);
    case Replay_Move::Warp:
      return m_Advance_Warp(shown, location, system);
    default:
      return false;
  }
}

bool TMovement_Replay_SpaceObject::m_Advance_Sector_Move(bool shown, std::int32_t& location,
                                                         std::int32_t& system, double elapsed) {
  if (m_target_system < 1 || m_target_location < 1) return false;
  const double speed = Animation_Speed();
  // Worked out once per move, because finding it searches the object list for a planet or star in
  // the target sector. It also keeps the target fixed while the object flies.
  if (m_target_position == No_Movement_Point)
    m_target_position = Get_Sector_Position(m_target_system, m_target_location);
  // A reference to the member, which Clear_Move resets; it must not be used after that call.
  const TVector3& target = m_target_position;
  const double dx = double{target.X} - m_position.X;
  const double dy = double{target.Y} - m_position.Y;
  const double dz = double{target.Z} - m_position.Z;
  const double distance = std::sqrt(dx * dx + dy * dy + dz * dz);
  // Within one unit of the target the present heading is kept, so the object does not swing round
  // for the last bit of the way.
  const float wanted = distance >= 1
                           ? float(Angle_To_Point(m_position.X, m_position.Y, target.X, target.Y))
                           : m_facing;
  // A step either turns or flies. As long as the heading is off, the object stays in place, and it
  // starts to fly in a later step.
  if (m_facing != wanted) {
    m_facing = Turned_Heading(m_facing, wanted, Scaled(elapsed * speed * 0.0001));
  } else if (distance > 0) {
    // The step is capped at the remaining distance so that the object cannot overshoot. Speed 120
    // and 50 elapsed give 120 / 1000 * 50 = 6 units if the scaling changes nothing; with 4 units
    // left it moves 4.
    const double step = std::min(Scaled(speed) / 1000 * elapsed, distance);
    m_position.X += float(dx / distance * step);
    m_position.Y += float(dy / distance * step);
    m_position.Z += float(dz / distance * step);
  }
  // Tests the distance from before this step, so an object that has just flown its last 4 units
  // arrives in the next call. An object that is not shown arrives at once, whatever the distance.
  if (distance <= 1 || !shown) {
    m_facing = wanted;
    system = m_values.System_Id;
    location = m_target_location;
    Place(m_target_system, m_target_location);
    // Has to come after Place, because it sets the target fields to 0.
    Clear_Move();
  }
  return true;
}

// Goes through at most one state per call: wait, start the effect, wait for its end, arrive. The
// outputs are filled in by the arrival alone.
bool TMovement_Replay_SpaceObject::m_Advance_Warp(bool shown, std::int32_t& location,
                                                  std::int32_t& system) {
  // Nobody would see the effect, so the states in between are skipped and the object arrives in
  // this same call.
  if (!shown) m_warp_state = Warp_Arrival_State;
  switch (m_warp_state) {
    case 0:
      m_warp_state = 1;
      break;
    case 1:
      // Without a draw object there is no effect to wait for.
      Host().Start_Warp_Effect(Get_Id(), Warp_Out_Effect);
      m_warp_state = 2;
      break;
    case 2:
      if (Host().Is_Warp_Effect_Done(Get_Id())) m_warp_state = Warp_Arrival_State;
      break;
    default:
      Place(m_target_system, m_target_location);
      location = m_target_location;
      system = m_target_system;
      // Follows Place, so the effect starts when the object already stands in the target sector.
      if (shown) Host().Start_Warp_Effect(Get_Id(), Warp_In_Effect);
      Clear_Move();
      break;
  }
  return true;
}

// Steps all copies by the same time and tells whether any move remains; the arrival values are not
// passed on.
bool TMovement_Replay_SpaceObject_List::Advance_Moves(double elapsed) {
  bool under_way = false;
  for (const auto& object : m_objects) {
    if (!object) continue;
    std::int32_t location = 0, system = 0;
    object->Advance_Move(object->Get_Values().System_Id == Current_System_Number, location, system,
                         elapsed);
    // The mode is read after the step, so an object that arrived just now no longer counts. The
    // step stands in its own statement and runs for all objects, even once one is known to be
    // under way.
    under_way = under_way || object->Get_Move_Mode() != Replay_Move::None;
  }
  return under_way;
}
