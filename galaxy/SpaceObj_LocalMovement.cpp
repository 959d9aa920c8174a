// Local movement: one object's step of a movement phase (a move into a
// sector of its system, a warp through a warp point, or the colonising of a
// planet) worked tick by tick, and the registry's movers and results.

#include <cmath>

#include "core/Debug_Log.h"
#include "core/Global_Names.h"
#include "core/Host_Interface.h"
#include "galaxy/MovementRecorder.h"
#include "galaxy/ShpOrder.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "galaxy/SpaceLst.h"
#include "galaxy/SpaceObj.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Grid_Angles.h"
#include "turn/ExecuteOrders_AfterLocal.h"

namespace {

// Carries out the movement order stored on an object, a little on each call when animated or at
// once when not. Set_Local_Movement stores the order, and Execute_Local_Movements runs every
// listed mover through Execute_Local_Movement, which picks the step by order kind. A step that
// reaches its end clears the order and, if the object got somewhere, reports the new system and
// sector, which the registry keeps as a result. Results pile up over the passes until
// Reset_Local_Movement_Results empties them, so that call belongs before a new round of passes.
constexpr int Movement_Debug_Switch = 12;
constexpr int Movement_Debug_Category = 13;
// The animation speed when there are no game settings.
constexpr double Default_Movement_Speed = 120.0;
// The last warp stage: the transit itself.
constexpr std::int32_t Warp_Transit_Stage = 3;

void Debug_Line(const std::string& text) {
  if (Debug_Flags[Movement_Debug_Switch]) Write_Debug_Log_Line(Movement_Debug_Category, text);
}

// The view follows a shown movement while it is animated.
void View_Follows(const TSpace_Object& object, bool animate, std::int32_t system,
                  std::int32_t sector) {
  if (!animate || object.Local_Movement_Shown == 0) return;
  Current_System_Number = system;
  Current_Sector_Number = sector;
}

// Without game settings the value passes through unchanged, so the default speed of 120 stays 120.
double Scaled(double value) {
  return Game_Settings ? Game_Settings->Scale_By_Combat_Speed_Double(value) : value;
}

double Movement_Speed() {
  return Scaled(Game_Settings ? Game_Settings->Get_Speed_Value_A() : Default_Movement_Speed);
}

// Turns first and travels afterwards: a tick either changes the heading or the position. System
// and sector are filled in only on the tick of arrival. An order without a valid target returns
// false and stays stored.
bool Move_To_Sector(TSpace_Object& object, bool animate, double elapsed, std::int32_t& system,
                    std::int32_t& sector) {
  if (object.Local_Movement_System < 1 || object.Local_Movement_Sector < 1) return false;
  View_Follows(object, animate, object.System, object.Sector);
  const double speed = Movement_Speed();
  TVector3& point = object.Local_Movement_Point;
  // The point is a reference into the object, so the sector position is worked out on the first
  // tick and reused on later ones. A point already set is kept as the target.
  if (point.X == No_Movement_Point.X && point.Y == No_Movement_Point.Y)
    point = TSpace_Object::Get_Sector_Position(object.Local_Movement_System,
                                               object.Local_Movement_Sector);
  const double dx = double{point.X} - object.Position.X;
  const double dy = double{point.Y} - object.Position.Y;
  const double dz = double{point.Z} - object.Position.Z;
  const double dist = std::sqrt(dx * dx + dy * dy + dz * dz);
  // Closer than 1 the heading is left alone, as the direction to a point almost underneath means
  // little and could set the object turning again.
  const float wanted = dist >= 1 ? static_cast<float>(Angle_To_Point(
                                       object.Position.X, object.Position.Y, point.X, point.Y))
                                 : object.Heading;
  if (object.Heading != wanted) {
    object.Heading = Turned_Heading(object.Heading, wanted, Scaled(elapsed * speed * 0.0001));
  } else if (dist > 0) {
    // The step is capped at the distance left, so the object can't overshoot. At speed 120 and 50
    // elapsed the step is 6: from 10 away it goes to 4, then lands on the point. The dist > 0 test
    // above keeps the divisions below from dividing by zero.
    const double step = std::min(speed / 1000 * elapsed, dist);
    object.Position.X += static_cast<float>(dx / dist * step);
    object.Position.Y += static_cast<float>(dy / dist * step);
    object.Position.Z += static_cast<float>(dz / dist * step);
  }
  // The distance was measured before this tick's step, so an object that has just landed from
  // further away than 1 arrives on the next tick. Without animation it arrives at once, however
  // far it is.
  if (dist <= 1 || !animate) {
    Debug_Line("Execute_Local_Movement(ORDER_MOVETO: at_destination)");
    object.Heading = wanted;
    // Copied because Clear_Local_Movement zeroes the field before the sector is reported.
    const std::int32_t target_sector = object.Local_Movement_Sector;
    View_Follows(object, animate, object.System, target_sector);
    object.Set_Location(object.System, target_sector, false);
    object.Clear_Local_Movement();
    object.Set_Arrived(1);
    system = object.System;
    sector = target_sector;
  }
  return true;
}

// The warp point of the destination that leads back to where the object
// came from; the last such link counts, 0 when there is none.
std::int32_t Arrival_Warp_Point(std::int32_t system_id, std::int32_t sector,
                                std::int32_t old_system, std::int32_t old_sector) {
  const TSystem* system = System_List ? System_List->Get_System(system_id) : nullptr;
  if (!system || !Space_Object_List) return 0;
  std::int32_t found = 0;
  for (std::int32_t n = 1; n <= system->Get_Warp_Link_Count(); ++n) {
    // For a warp from system 4, sector 20 to system 9, sector 33, this looks in system 9 for a
    // link in sector 33 that goes to system 4. Its warp point must in turn lead to sector 20,
    // which tells apart several links between the same two systems.
    if (system->Get_Warp_Link_Destination(n) != old_system ||
        system->Get_Warp_Link_Sector(n) != sector)
      continue;
    const TSpace_Object* warp_point =
        Space_Object_List->Get_Object_By_ID(system->Get_Warp_Link_Object(n));
    if (warp_point && warp_point->Get_Warp_Destination_System() == old_system &&
        warp_point->Get_Warp_Destination_Sector() == old_sector)
      found = warp_point->Id;
  }
  return found;
}

void Finish_Transit(TSpace_Object& object, bool animate, std::int32_t& system,
                    std::int32_t& sector) {
  // Set_Location below changes the object's place, and the old one is still needed to find the
  // warp point that leads back.
  const std::int32_t old_system = object.System, old_sector = object.Sector;
  const std::int32_t new_system = object.Local_Movement_System;
  const std::int32_t new_sector = object.Local_Movement_Sector;
  const bool shown = animate && object.Local_Movement_Shown != 0;
  Debug_Line("Execute_Local_Movement(ORDER_WARP: at_destination)");
  if (Movement_Recorder) Movement_Recorder->Warp(object, new_system, new_sector);
  object.Set_Location(new_system, new_sector, false);
  system = new_system;
  sector = new_sector;
  if (shown && new_system != Current_System_Number) {
    View_Follows(object, animate, new_system, new_sector);
    Host().Request_Ship_List_Sector_Reload();
  }
  object.Set_Arrival_Warp_Point(Arrival_Warp_Point(new_system, new_sector, old_system, old_sector));
  object.Set_Arrived(1);
  if (shown) Host().Start_Warp_Effect(object.Id, 2);
}

bool Warp(TSpace_Object& object, bool animate, std::int32_t& system, std::int32_t& sector) {
  const bool shown = object.Local_Movement_Shown != 0;
  // Without animation the effect stages are skipped and the transit happens in this one call. With
  // it, each call handles one stage, from 0 to 3.
  if (!animate)
    object.Warp_Stage = Warp_Transit_Stage;
  else if (shown && object.System != Current_System_Number)
    View_Follows(object, animate, object.System, object.Sector);
  switch (object.Warp_Stage) {
    case 0:
      object.Warp_Stage = 1;
      return true;
    case 1:
      // An object without a draw object has no effect to wait for.
      if (shown) Host().Start_Warp_Effect(object.Id, 1);
      object.Warp_Stage = 2;
      return true;
    case 2:
      // A shown object stays in this stage for as many ticks as the host needs to finish the
      // effect; an unshown one goes on at once.
      if (!shown || Host().Is_Warp_Effect_Done(object.Id)) object.Warp_Stage = 3;
      return true;
    case Warp_Transit_Stage:
      // If the transit is refused the object stays where it is and the order still ends. System
      // and sector then remain 0, so no result is recorded.
      if (Vehicle_Transiting_Warp_Point(object.Id, object.System, object.Local_Movement_System,
                                        object.Local_Movement_Target, object.Local_Movement_Sector,
                                        object.Sector))
        Finish_Transit(object, animate, system, sector);
      // This has to follow Finish_Transit, which reads the destination and the shown flag from the
      // fields cleared here.
      object.Clear_Local_Movement();
      return true;
    default:
      return false;
  }
}

// Done in a single call, animated or not. The place reported is the order's target, read before
// the order is cleared.
bool Colonise(TSpace_Object& object, std::int32_t& system, std::int32_t& sector) {
  Debug_Line("Execute_Local_Movement(ORDER_COLONIZE: at_destination)");
  Vehicle_Colonizing_Planet(object.Id, object.Local_Movement_System, object.Local_Movement_Sector,
                            object.Local_Movement_Target);
  if (Movement_Recorder)
    Movement_Recorder->Colonize(object, object.Local_Movement_Target, object.Get_Owner_Empire());
  system = object.Local_Movement_System;
  sector = object.Local_Movement_Sector;
  object.Clear_Local_Movement();
  return true;
}

}  // namespace

void TSpace_Object::Set_Local_Movement(std::uint8_t kind, std::int32_t system, std::int32_t sector,
                                       std::int32_t target, bool shown) {
  Debug_Line("TSpace_Object.Set_Local_Movement(order: " + Order_Type_Name(kind) + ") - Start");
  Local_Movement_Kind = kind;
  Local_Movement_System = system;
  Local_Movement_Sector = sector;
  Local_Movement_Target = target;
  Local_Movement_Shown = shown ? 1 : 0;
  // Stage and point are reset so that a new order doesn't resume an old warp halfway or steer for
  // the previous target.
  Warp_Stage = 0;
  Local_Movement_Point = No_Movement_Point;
}

void TSpace_Object::Clear_Local_Movement() {
  Local_Movement_Kind = 0;
  Local_Movement_System = Local_Movement_Sector = Local_Movement_Target = 0;
  Local_Movement_Shown = 0;
  Warp_Stage = 0;
  Local_Movement_Point = No_Movement_Point;
}

bool TSpace_Object::Execute_Local_Movement(bool animate, double elapsed, std::int32_t& system,
                                           std::int32_t& sector) {
  // Zero means no new place was reached; the registry records a result only for a system above 0.
  system = sector = 0;
  switch (Local_Movement_Kind) {
    case ORDER_MOVETO:
      return Move_To_Sector(*this, animate, elapsed, system, sector);
    case ORDER_WARP:
      return Warp(*this, animate, system, sector);
    case ORDER_COLONIZE:
      return Colonise(*this, system, sector);
    default:
      return false;
  }
}

// ---- The registry's movers and results ----

void TSpace_Object_List::Add_Local_Mover(std::int32_t id) {
  m_local_movers.Add(id);
}

// Ids in the mover list that no longer lead to an object are passed over; the list itself is kept.
void TSpace_Object_List::Reset_Local_Movement_Results() {
  m_local_results.clear();
  for (std::int32_t n = 1; n <= m_local_movers.Count(); ++n)
    if (TSpace_Object* object = Get_Object_By_ID(m_local_movers.Get_Item(n)))
      object->Set_Arrival_State(0, 0);
}

bool TSpace_Object_List::Execute_Local_Movements(bool animate, double elapsed) {
  bool moving = false;
  for (std::int32_t n = 1; n <= m_local_movers.Count(); ++n) {
    TSpace_Object* object = Get_Object_By_ID(m_local_movers.Get_Item(n));
    if (!object || object->Local_Movement_Kind == 0) continue;
    // Filled before the step runs, because the step can change the object's system and sector.
    TLocal_Movement_Result result{object->Id, object->Get_Owner_Empire(), object->System,
                                  object->Sector};
    // The tick that completes an order also returns true, so the whole pass returns false only
    // once no mover has anything left to do.
    if (object->Execute_Local_Movement(animate, elapsed, result.New_System, result.New_Sector))
      moving = true;
    if (result.New_System > 0) m_local_results.push_back(result);
  }
  return moving;
}

const TLocal_Movement_Result* TSpace_Object_List::Get_Local_Movement_Result(int index) const {
  // The index counts from 1, so index 1 gives element 0, and 0 or anything past the count gives
  // null. The pointer leads into the stored results and must not be used after they are reset.
  return index >= 1 && index <= Get_Local_Movement_Result_Count()
             ? &m_local_results[std::size_t(index) - 1]
             : nullptr;
}

// Drops the orders of the objects only; the mover list and the results gathered so far stay as
// they are.
void TSpace_Object_List::Clear_Local_Movement_All() {
  m_for_each([](TSpace_Object& object) { object.Clear_Local_Movement(); });
}
