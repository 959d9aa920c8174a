// The ship piece: binding and movement values, the time step in its fixed
// order, steering, speed, bank and altitude, move orders, contacts and
// ramming, warp departure, capture pods, hits, dying and smoke.
#include "combat_model/CombatObj_Ship.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "combat_model/Combat_Capture_Pod.h"
#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "core/Global_Random.h"
#include "core/Plane_Geometry.h"
#include "galaxy/SpaceLst.h"
#include "gamedata/Datafile_BitmapEffects.h"
#include "gamedata/Datafile_DamageTypes.h"
#include "gamedata/Datafile_GameSettings.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

namespace {

constexpr float Ship_Pi = std::numbers::pi_v<float>;
// These four values stand in when the object reports no movement values at all;
// Read_Movement_Values replaces them as a set, not one by one.
constexpr float Ship_Default_Max_Speed = 0.0125f;
constexpr float Ship_Default_Acceleration = 0.000125f;
constexpr float Ship_Default_Deceleration = 0.00025f;
constexpr float Ship_Default_Turn_Rate = 0.001f;
constexpr float Ship_Bank_Limit = 0.7853982f;
constexpr float Ship_Path_Refresh_Ms = 100;
constexpr float Ship_Stop_Distance = 0.5f;
constexpr float Ship_Turn_Slow_Angle_Degrees = 30;  // the settings record's default
constexpr float Ship_Turn_Slow_Factor = 0.1f;
constexpr float Ship_Burst_Ms = 500;
constexpr float Ship_Base_Dying_Extra_Ms = 4000;
constexpr float Ship_Fatal_Ram = 10000000;
constexpr float Ship_Pod_Reach = 40;
constexpr std::int32_t Ship_Smoke_Structure_Step = 150;
constexpr int Ship_Smoke_Effect_Text = 4;
constexpr int Ship_Explosion_Text = 2;
constexpr float Ship_Smoke_Drift = 0.002f;
constexpr float Ship_Smoke_Puff_Ms = 500;
constexpr std::uint8_t Ship_Contact_Weapon_Kind = 4;
constexpr float Ship_Altitude_Margin = 0.2f;
constexpr std::uint16_t Ship_Boarding_Component_Ability = 7;

// Percentage of the other side's maximum structure that a ram turns into damage: self is the
// ramming ship's share, otherwise the target's. Without settings they are 60 and 100.
float Ship_Ram_Percent(bool self) {
  if (!Game_Settings) return self ? 60.0f : 100.0f;
  return float(self ? Game_Settings->Combat_Percent_1 : Game_Settings->Combat_Percent_2);
}

float Ship_Fold_Difference(float d) {
  if (std::fabs(d) > Ship_Pi) d = -(d > 0 ? 1.0f : -1.0f) * (2 * Ship_Pi - std::fabs(d));
  return d;
}

std::string Ship_Text(int entry) {
  return Main_Strings ? Main_Strings->Get_Text(Sec::CombatObj_Ship, entry) : std::string();
}

bool Ship_Replaying() {
  return Combat_Replay_Id > 0;
}

// Gives nullptr for an id of 0 or less and while no piece list exists, so callers test the result
// before using it.
TCombat_Draw_Object* Ship_Piece_By_Id(std::int32_t id) {
  return Combat_Draw_Object_List && id > 0 ? Combat_Draw_Object_List->Get_Piece_By_Id(id) : nullptr;
}

bool Ship_Is_Stellar_Rammed(std::uint8_t type) {
  return type == Combat_Piece_Kind::Planet || type == Combat_Piece_Kind::Asteroid ||
         type == Combat_Piece_Kind::Star;
}

// The bank levelled out toward 0 by at most the step.
float Ship_Level_Bank(float bank, float step) {
  if (std::fabs(bank) <= step) return 0;
  return bank > 0 ? bank - step : bank + step;
}

}  // namespace

// Heading 0 points along +Y and a point straight along +X gives -pi/2. The negated x matches the
// -sin(Heading) in Move_Forward and Get_Velocity; changing one sign alone would make ships steer
// away from their aim.
float Combat_Angle_To_Point(float x, float y, float to_x, float to_y) {
  return Wrap_Angle(std::atan2(-(to_x - x), to_y - y));
}

float Combat_Turn_Toward(float heading, float course, float step) {
  const float d = Ship_Fold_Difference(course - heading);
  // Landing exactly on the course keeps the heading from swinging back and forth around it by one
  // step. From 0.1 toward 6.2 the folded difference is about -0.183, so a step of 0.05 gives 0.05.
  if (std::fabs(d) <= step) return course;
  return Wrap_Angle(heading + (d > 0 ? step : -step));
}

// Contact is tried first through the piece's own Hit_Test, then by the distance between centres.
// The mover itself, destroyed pieces and inactive pieces never touch.
bool Combat_Piece_Touches(const TCombat_Draw_Object& mover, const TCombat_Draw_Object& piece,
                          double elapsed_ms, TVector3& contact) {
  if (&mover == &piece || piece.Is_Destroyed || !piece.Is_Active()) return false;
  if (piece.Hit_Test(mover.Position, contact, elapsed_ms, mover.Get_Speed(), mover.Radius))
    return true;
  const float dx = piece.Position.X - mover.Position.X, dy = piece.Position.Y - mover.Position.Y,
              dz = piece.Position.Z - mover.Position.Z;
  const float d = std::sqrt(dx * dx + dy * dy + dz * dz);
  // The distance covered in this step is added to both radii, so a fast mover does not pass
  // through a small piece between two steps.
  const float reach =
      mover.Radius + piece.Get_Radius() + Combat_Scale(float(mover.Get_Speed() * elapsed_ms));
  // A piece with models has already had its chance in Hit_Test, so here it counts only when the
  // centres are within half its radius. Pieces without models use the full reach.
  if (piece.Model_Count() > 0 && d > piece.Radius / 2) return false;
  if (d > reach) return false;
  contact = piece.Position;
  return true;
}

bool Combat_Can_Invade_Target(const TCombat_Draw_Object& launcher,
                              const TCombat_Draw_Object& target) {
  const TSpace_Object* object = target.Get_Space_Object();
  return target.Is_Planet() && object && object->Is_Colonized() &&
         target.Owner_Empire != launcher.Owner_Empire &&
         !Combat_Empires_Friendly(launcher.Owner_Empire, target.Owner_Empire);
}

// Boarding needs a ship or unit of an unfriendly empire that is still intact and whose shields are
// at 0; any shield points left refuse it.
bool Combat_Can_Board_Target(const TCombat_Draw_Object& launcher,
                             const TCombat_Draw_Object& target) {
  const std::uint8_t type = target.Get_Type_Code();
  return (type == Combat_Piece_Kind::Ship || type == Combat_Piece_Kind::Unit) &&
         &target != &launcher && !target.Is_Destroyed && !(target.Get_Shields() > 0) &&
         target.Owner_Empire != launcher.Owner_Empire &&
         !Combat_Empires_Friendly(launcher.Owner_Empire, target.Owner_Empire);
}

// Passes a hit on to the space object behind the piece and returns Apply_Damage's answer, which
// Take_Hit reads as "destroyed". A piece without an object takes nothing and returns false.
bool Combat_Damage_Object(TCombat_Draw_Object& piece, std::int32_t attacker_id,
                          std::int16_t damage_type, bool flag_a, bool flag_b,
                          const TVector3& position, const std::string& text, float amount) {
  TSpace_Object* object = piece.Get_Space_Object();
  if (!object) return false;
  const std::int32_t source = TCombat_Draw_Object::Get_Source_Object_Id(attacker_id);
  const std::int32_t side = piece.Get_Direction_Sector(position);
  // Type 0, which Ram uses, takes the effects of the first damage type, while the arguments below
  // still carry the 0.
  const TDamage_Type* type =
      damage_type > 0 ? Get_Damage_Type(damage_type) : Get_First_Damage_Type();
  if (type) {
    // The effect source is static state of TDamage_Type, so position and object must be set before
    // each Apply_Effects call or the effects would see those of an earlier hit.
    TDamage_Type::Set_Effect_Source_Position(position);
    TDamage_Type::Set_Effect_Source_Object(source);
    float effect_amount = amount;
    // A true result means the effects have dealt with the hit and ordinary damage is left out.
    if (type->Apply_Effects(Damage_Target::Combat_Piece, nullptr, &piece, effect_amount))
      return false;
  }
  TDamage_Arguments damage;
  damage.Attacker_Id = source;
  damage.Damage_Type = damage_type;
  damage.Amount = amount;
  damage.Weapon_Family = text;
  damage.Quarter = std::uint8_t(side);
  damage.Byte_1 = flag_a ? 1 : 0;
  damage.Byte_2 = flag_b ? 1 : 0;
  damage.Quiet = Combat_Is_Simulation || Combat_Replay_Id > 0;
  damage.Registry = Space_Object_List.get();
  bool hit = false;
  return object->Apply_Damage(damage, hit);
}

TCombatObj_Ship::TCombatObj_Ship() : TCombat_Draw_Object(Combat_Piece_Kind::Ship) {
  Selectable = true;
  Turn_Rate = Design_Turn_Rate;
  Acceleration = Design_Acceleration;
  Deceleration = Design_Deceleration;
  Max_Speed = Design_Max_Speed;
}

// The base class attaches first because the calls after it work from Get_Space_Object. Attaching
// reads everything derived from the object again: movement, combat bonus, weapons and boarding
// flags.
void TCombatObj_Ship::Attach_Space_Object(std::int32_t object_id) {
  TCombat_Draw_Object::Attach_Space_Object(object_id);
  Read_Movement_Values();
  const TSpace_Object* object = Get_Space_Object();
  Combat_Bonus = object ? object->Get_Resource_Store_3() : 0;
  Build_Weapon_List();
  Refresh_Boarding_Flags();
}

float TCombatObj_Ship::Get_Attack_Bonus() const {
  const TSpace_Object* object = Get_Space_Object();
  return object ? float(object->Get_Resource_Store_1()) : 0;
}

float TCombatObj_Ship::Get_Defense_Bonus() const {
  const TSpace_Object* object = Get_Space_Object();
  return object ? float(object->Get_Resource_Store_2()) : 0;
}

float TCombatObj_Ship::Get_Object_Boarding_Defence() const {
  TSpace_Object* object = Get_Space_Object();
  return object ? object->Get_Combat_Value_B() : 0;
}

float TCombatObj_Ship::Get_Object_Boarding_Strength() const {
  TSpace_Object* object = Get_Space_Object();
  return object ? object->Get_Combat_Value_A() : 0;
}

// Applies the defaults first, then the object's own numbers if at least one of the four is above
// 0. A design with only a turn rate therefore gets speed 0, not the default speed.
void TCombatObj_Ship::Read_Movement_Values() {
  TSpace_Object* object = Get_Space_Object();
  if (!object) return;
  double speed = 0;
  TResource_Reals values{};
  std::uint8_t flag = 0;
  object->Get_Launch_Values(true, 0, speed, values, flag);
  Apply_Movement_Values(object->Is_Base());
  if (speed > 0 || values[0] > 0 || values[1] > 0 || values[2] > 0) {
    Design_Max_Speed = float(speed);
    Design_Acceleration = float(values[0]);
    Design_Deceleration = float(values[1]);
    Design_Turn_Rate = float(values[2]);
    // The second call passes false, otherwise the defaults would overwrite the four values just
    // stored.
    Apply_Movement_Values(Base, false);
  }
}

// Turns the Design_ values into the live ones. It changes the Design_ values too, so a base's turn
// rate is quartered on each call; callers must supply fresh design values first, by the defaults
// or by assignment.
void TCombatObj_Ship::Apply_Movement_Values(bool base, bool defaults) {
  if (defaults) {
    Design_Max_Speed = Ship_Default_Max_Speed;
    Design_Acceleration = Ship_Default_Acceleration;
    Design_Deceleration = Ship_Default_Deceleration;
    Design_Turn_Rate = Ship_Default_Turn_Rate;
  }
  Base = base;
  // A base cannot travel but still turns, at a quarter of the rate: the default 0.001 becomes
  // 0.00025.
  if (Base) {
    Design_Max_Speed = 0;
    Design_Acceleration = 0;
    Design_Turn_Rate = Design_Turn_Rate / 4;
  }
  const float before = Speed;
  Speed = 0;
  Max_Speed = Design_Max_Speed;
  // A reduction of 40 leaves 60 percent, so 0.0125 becomes 0.0075. Above 100 the result is
  // negative and the clamp below brings it to 0.
  if (Speed_Reduction > 0) Max_Speed = Max_Speed * float(100 - Speed_Reduction) / 100;
  // Negative design values are raised to 0 before the clamp, since std::clamp requires its upper
  // bound not to lie below the lower one.
  Design_Max_Speed = std::max(Design_Max_Speed, 0.0f);
  Design_Acceleration = std::max(Design_Acceleration, 0.0f);
  Design_Deceleration = std::max(Design_Deceleration, 0.0f);
  Design_Turn_Rate = std::max(Design_Turn_Rate, 0.0f);
  Max_Speed = std::clamp(Max_Speed, 0.0f, Design_Max_Speed);
  Acceleration = Design_Acceleration;
  Deceleration = Design_Deceleration;
  Turn_Rate = Design_Turn_Rate;
  // The current speed survives a refresh but is cut to the new maximum, so lost engines slow the
  // ship at once.
  if (before > 0) Speed = std::min(before, Max_Speed);
}

void TCombatObj_Ship::Set_Heading(float radians) {
  TCombat_Draw_Object::Set_Heading(radians);
  Heading = Wrap_Angle(radians);
}

void TCombatObj_Ship::Get_Velocity(TVector3& vector) const {
  vector = {-std::sin(Heading) * Speed, std::cos(Heading) * Speed, 0};
}

// The same share of structure that Ram deals to a target, plus this ship's own contact damage; the
// target's contact damage is not counted here.
float TCombatObj_Ship::Get_Threat_Value() const {
  return std::trunc(Get_Maximum_Structure() * Ship_Ram_Percent(false) / 100) +
         float(Get_Kind4_Damage());
}

// The order matters: a refresh comes before steering so that new limits apply in this step,
// steering sets Course and the waypoint that speed and bank read, and movement precedes the
// contact tests. In a replay, firing, smoke, steering, speed, bank and the model rotations are
// left out.
void TCombatObj_Ship::Timer_Step(double elapsed_ms) {
  const float t = float(elapsed_ms);
  TCombat_Draw_Object::Timer_Step(elapsed_ms);
  if (!Is_Destroyed) Count_Down_Reloads(elapsed_ms);
  if (!Is_Destroyed && !Ship_Replaying()) {
    Step_Target_Timer(elapsed_ms);
    if (Auto_Move) Step_Space_Move_Timer(elapsed_ms);
    Fire_Weapons();
    Update_Damage_Smoke(t);
    if (Warped_Out && Is_Warp_Effect_Done()) Leave_Through_Warp_Point();
  }
  // Take_Hit only sets the flag, so several hits between two steps cost one recalculation. A hit
  // from Ram later in this step is handled in the next one.
  if (Needs_Refresh) {
    Needs_Refresh = false;
    Refresh_After_Hit();
  }
  if (!Ship_Replaying()) {
    Steer(t);
    Control_Speed(t);
    Bank_Step(t);
  }
  Heading = Wrap_Angle(Heading);
  if (!Is_Destroyed) Hold_Altitude(t);
  Move_Forward(t);
  Check_Contacts(elapsed_ms);
  Launch_Boarding_Pod();
  Dying_Step(t);
  if (!Ship_Replaying()) {
    TCombat_Draw_Object::Set_Heading(Heading);
    Set_Model_Rotation_Y(Bank);
    Set_Model_Rotation_X(Pitch);
  }
}

void TCombatObj_Ship::Refresh_After_Hit() {
  // The object must recalculate first; the movement values, weapon status and boarding flags are
  // then read from its new state.
  if (TSpace_Object* object = Get_Space_Object()) object->Recalculate_Values();
  Read_Movement_Values();
  Refresh_Weapon_Status();
  Refresh_Boarding_Flags();
}

bool TCombatObj_Ship::Steering_Active() const {
  return Moving || Move_Target_Id != 0 || (In_Formation && !Is_Formation_Leader);
}

void TCombatObj_Ship::Steer(float t) {
  // With Course equal to Heading the remaining turn is 0, so Bank_Step levels out a ship that has
  // nowhere to go.
  Course = Heading;
  if (Is_Destroyed) {
    // Dying_Step adds a spin to Heading after the movement. Putting the heading at death back here
    // lets the wreck coast on in a straight line.
    Heading = Death_Heading;
    return;
  }
  if (Base) {
    Heading = Wrap_Angle(Heading + Combat_Scale(Turn_Rate * t));
    return;
  }
  const bool active = Steering_Active();
  float aim_x = Position.X, aim_y = Position.Y;
  if (active && Max_Speed > 0) {
    aim_x = Waypoint_X;
    aim_y = Waypoint_Y;
    Path_Timer += Combat_Scale(t);
    // The path is looked up again only after more than 100 scaled milliseconds; between lookups
    // the ship steers for the last waypoint. Without a path point it heads straight for the
    // destination.
    if (Path_Timer > Ship_Path_Refresh_Ms) {
      Path_Timer = 0;
      float to_x = Move_X, to_y = Move_Y;
      Get_Move_Destination(to_x, to_y);
      if (!Combat_Draw_Object_List ||
          !Combat_Draw_Object_List->Find_Space_Path_Point(aim_x, aim_y, to_x, to_y)) {
        aim_x = to_x;
        aim_y = to_y;
      }
    }
  }
  // An idle ship's waypoint becomes its own position, which Control_Speed measures as distance 0
  // and so stops the ship.
  Waypoint_X = aim_x;
  Waypoint_Y = aim_y;
  if (active) Turn_Toward(aim_x, aim_y, t);
}

void TCombatObj_Ship::Turn_Toward(float x, float y, float t) {
  Course = Combat_Angle_To_Point(Position.X, Position.Y, x, y);
  Heading = Combat_Turn_Toward(Heading, Course, Combat_Scale(Turn_Rate * t));
}

// The cases are tested in order: arrival stops at once, excess speed is braked off, a sharp turn
// slows down, and only then may the ship speed up. A base leaves at the first test because its
// acceleration is 0.
void TCombatObj_Ship::Control_Speed(float t) {
  if (!(Acceleration > 0) || !(Deceleration > 0) || Is_Destroyed) return;
  const float up = Combat_Scale(Acceleration * t), down = Combat_Scale(Deceleration * t);
  const float slow = Max_Speed * Ship_Turn_Slow_Factor;
  const float angle = Ship_Turn_Slow_Angle_Degrees * Ship_Pi / 180;
  float to_x = Waypoint_X, to_y = Waypoint_Y;
  if (Steering_Active()) {
    // While under orders the distance runs to the real destination, not the waypoint, so the ship
    // does not halt at each bend of its path.
    to_x = Move_X;
    to_y = Move_Y;
    Get_Move_Destination(to_x, to_y);
  }
  const float dist = Get_Flat_Distance(Position, {to_x, to_y, 0});
  const float d = Ship_Fold_Difference(Course - Heading);
  if (dist <= Ship_Stop_Distance) {
    Speed = 0;
  } else if (Speed > Max_Speed) {
    Speed = std::max(Max_Speed, Speed - down);
  } else if (std::fabs(d) > angle && Speed > slow) {
    // With more than 30 degrees still to turn, speed falls toward a tenth of the maximum, for
    // example 0.00125 of 0.0125, which keeps the turning circle small.
    Speed = std::max(slow, Speed - down);
  } else if (dist >= Radius / 2 && Speed < Max_Speed) {
    Speed += up;
    if (Speed + up > Max_Speed)
      Speed = Max_Speed;
    else
      Speed += down;
  }
}

// Leans the ship into its turn. The bank grows by one step while it is smaller than the turn still
// to make and shrinks again as the turn runs out.
void TCombatObj_Ship::Bank_Step(float t) {
  if (Base || Is_Destroyed) return;
  const float step = Combat_Scale(Turn_Rate * t);
  const float d = Ship_Fold_Difference(Course - Heading);
  if (d != 0) {
    const float n = std::fabs(d) / (step > 0 ? step : 0.00001f);
    // For a step above 0, step * n is just the remaining turn, so e is that turn minus the current
    // bank. With 0.5 to turn and a bank of 0.1, e is 0.4 and the bank grows by a step.
    const float e = step * n - std::fabs(Bank);
    // A bank exceeding the remaining turn by less than 0.01 is held to avoid jitter, except in the
    // last three steps of the turn, when levelling must go on.
    if (e >= 0 || e <= -0.01f || std::fabs(d) <= 3 * step) {
      if (e > 0)
        Bank += d > 0 ? step : -step;
      else
        Bank = Ship_Level_Bank(Bank, step);
    }
  } else {
    Bank = Ship_Level_Bank(Bank, step);
  }
  Bank = std::clamp(Bank, -Ship_Bank_Limit, Ship_Bank_Limit);
}

// Moves the ship down toward a negative height h and back up to 0 when h is not negative. A ship
// at rest keeps its height unless it has a ram target.
void TCombatObj_Ship::Hold_Altitude(float t) {
  const TCombat_Draw_Object* target =
      Move_Order_Kind == Order_Ram ? Ship_Piece_By_Id(Move_Target_Id) : nullptr;
  if (!(Speed > 0) && !target) return;
  float climb = Combat_Scale(Acceleration * 100 * t);
  float h = 0;
  if (Combat_Draw_Object_List && Combat_Draw_Object_List->Space_Map())
    h = Combat_Draw_Object_List->Space_Map()->Get_Lowest_Bottom(Piece_Id, Position, t, Radius);
  // The climb rate grows with the depth found, so a deep descent is not limited to the rate given
  // by a weak acceleration.
  climb = std::max(climb, Combat_Scale(t * std::fabs(h) / 2000));
  // Close to its ram target the ship takes the target's height instead. For a target at -3, h is
  // -2.8 and the margin taken off below brings it to -3; for targets above the plane the ship
  // still rises no higher than 0.
  if (target && !target->Is_Destroyed &&
      Get_Flat_Distance(Position, target->Position) <= 3 * (Radius + target->Radius))
    h = target->Position.Z + Ship_Altitude_Margin;
  float z = Position.Z;
  if (h >= 0) {
    if (z < 0) z = std::min(z + climb, 0.0f);
  } else {
    h -= Ship_Altitude_Margin;
    if (z > h) z = std::max(z - climb, h);
  }
  if (z != Position.Z) Set_Position({Position.X, Position.Y, z});
}

void TCombatObj_Ship::Move_Forward(float t) {
  if (!(Speed > 0)) return;
  const float s = Combat_Scale(Speed * t);
  Set_Position(
      {Position.X - std::sin(Heading) * s, Position.Y + std::cos(Heading) * s, Position.Z});
}

void TCombatObj_Ship::Move_Toward(float x, float y) {
  if (Is_Destroyed) return;
  // Clamping comes before the comparison below, so a repeated order to the same point outside the
  // area counts as unchanged and does not set Moving again.
  if (!Can_Retreat()) Clamp_To_Combat_Area(x, y);
  if (x != Move_X || y != Move_Y) Moving = true;
  Move_X = x;
  Move_Y = y;
  // A plain move cancels a ram, land, capture or leave order, whose target would otherwise
  // override the point in Get_Move_Destination.
  Move_Order_Kind = 0;
  Move_Target_Id = 0;
}

// Later sources override earlier ones: the ordered point, then the formation place, then the
// order's target. x and y receive the ordered point even when the result is false.
bool TCombatObj_Ship::Get_Move_Destination(float& x, float& y) const {
  x = Move_X;
  y = Move_Y;
  bool result = Moving;
  auto& self = const_cast<TCombatObj_Ship&>(*this);
  if (In_Formation && !Is_Formation_Leader && self.Get_Formation_Point(x, y)) result = true;
  std::int32_t target_id = 0;
  if (Move_Target_Id != 0 && self.Get_Order_Target_Point(x, y, target_id)) result = true;
  return result;
}

void TCombatObj_Ship::Check_Contacts(double elapsed_ms) {
  if (Is_Destroyed || Move_Target_Id == 0) return;
  TCombat_Draw_Object* target = Ship_Piece_By_Id(Move_Target_Id);
  if (!target) return;
  if (Move_Order_Kind == Order_Ram) {
    TVector3 contact = Position;
    if (Combat_Piece_Touches(*this, *target, elapsed_ms, contact)) Ram(target, contact);
  } else if (Move_Order_Kind == Order_Leave && !Warped_Out &&
             Get_Flat_Distance(Position, target->Position) <= Radius) {
    // Leaving takes two stages: the effect starts here, and Timer_Step calls
    // Leave_Through_Warp_Point once it is done. Warped_Out keeps the effect from being started
    // again meanwhile.
    Speed = 0;
    Start_Warp_Effect(1);
    Warped_Out = true;
  }
}

void TCombatObj_Ship::Leave_Through_Warp_Point() {
  const TCombat_Draw_Object* gate = Ship_Piece_By_Id(Move_Target_Id);
  Speed = 0;
  Warped_Out = false;
  // The gate is looked up before the order ends, because the order holds its id. If the gate is
  // gone, the departure is recorded with object 0 at the ship's own position.
  const std::int32_t gate_object = gate ? gate->Object_Id : 0;
  End_Move_Order();
  Set_Removed(true);
  // The position is set before the departure is recorded, so the record carries the gate's place.
  if (gate) Set_Position(gate->Position);
  if (Combat_Draw_Object_List)
    Combat_Draw_Object_List->Record_Warp_Departure(Piece_Id, gate_object, Position);
}

// Each side takes a share of the other's maximum structure plus the contact damage of both.
// Without settings, a ship of 200 ramming one of 500 takes 300 and deals 200, with the contact
// damage added to each.
void TCombatObj_Ship::Ram(TCombat_Draw_Object* target, const TVector3& contact) {
  Create_Explosion_Random(Ship_Text(Ship_Explosion_Text), contact, 0, {});
  if (!target) return;
  const float contact_damage = float(target->Get_Kind4_Damage() + Get_Kind4_Damage());
  float to_self =
      std::trunc(target->Get_Maximum_Structure() * Ship_Ram_Percent(true) / 100) + contact_damage;
  const float to_target =
      std::trunc(Get_Maximum_Structure() * Ship_Ram_Percent(false) / 100) + contact_damage;
  // A planet, asteroid or star destroys the ramming ship by sheer amount, whatever the structure
  // comparison gave.
  if (Ship_Is_Stellar_Rammed(target->Get_Type_Code())) to_self = Ship_Fatal_Ram;
  // Contact weapons are used up on both sides, so this has to follow the damage sums above, which
  // count them.
  for (TCombat_Draw_Object* piece : {static_cast<TCombat_Draw_Object*>(this), target})
    if (TSpace_Object* object = piece->Get_Space_Object())
      object->Destroy_Components_C(Ship_Contact_Weapon_Kind);
  const std::int32_t target_id = target->Piece_Id;
  Take_Hit(target_id, 0, false, true, true, contact, "", to_self);
  // The target is looked up again by id because the ship's own hit runs first and may change the
  // pieces; the old pointer is not used after it.
  if (TCombat_Draw_Object* still = Ship_Piece_By_Id(target_id))
    still->Take_Hit(Piece_Id, 0, false, true, true, contact, "", to_target);
}

void TCombatObj_Ship::Launch_Boarding_Pod() {
  if (Is_Destroyed || Move_Target_Id == 0 ||
      (Move_Order_Kind != Order_Land && Move_Order_Kind != Order_Capture))
    return;
  const TCombat_Draw_Object* target = Ship_Piece_By_Id(Move_Target_Id);
  const bool passed =
      target && (Move_Order_Kind == Order_Land ? Combat_Can_Invade_Target(*this, *target)
                                               : Combat_Can_Board_Target(*this, *target));
  if (passed) {
    const float dx = target->Position.X - Position.X, dy = target->Position.Y - Position.Y,
                dz = target->Position.Z - Position.Z;
    // Out of range the order stays and is tried again next step. With radii of 10 and 15 the pod
    // leaves at a distance of 65 or less.
    if (std::sqrt(dx * dx + dy * dy + dz * dz) > Radius + target->Radius + Ship_Pod_Reach) return;
    if (Move_Order_Kind == Order_Land) {
      TCombatObj_CapturePod::Launch_From(*this, target->Piece_Id, 0,
                                         TCombatObj_CapturePod::Kind_Land);
    } else if (TSpace_Object* object = Get_Space_Object()) {
      // The strength is read before the boarding components are spent, otherwise the pod would not
      // carry what they contributed.
      const float strength = Get_Object_Boarding_Strength();
      object->Destroy_Components_A(Ship_Boarding_Component_Ability);
      TCombatObj_CapturePod::Launch_From(*this, target->Piece_Id, strength,
                                         TCombatObj_CapturePod::Kind_Capture);
    }
    Refresh_Boarding_Flags();
  }
  // Reached after a launch and also when the target is gone or no longer qualifies, for example
  // because its shields are up again.
  End_Move_Order();
}

void TCombatObj_Ship::Take_Hit(std::int32_t attacker_id, std::int16_t damage_type, bool forced,
                               bool flag_a, bool flag_b, const TVector3& position,
                               const std::string& text, float amount) {
  TCombat_Draw_Object::Take_Hit(attacker_id, damage_type, forced, flag_a, flag_b, position, text,
                                amount);
  // In a replay only forced hits do damage. Ram passes forced as false, so a replayed contact
  // shows its explosion without changing the structures.
  if ((Ship_Replaying() && !forced) || !Get_Space_Object() || !(amount > 0)) return;
  const bool destroyed =
      Combat_Damage_Object(*this, attacker_id, damage_type, flag_a, flag_b, position, text, amount);
  // Hits on a wreck must not start the dying again, as that would reset its time and spin.
  if (destroyed && !Is_Destroyed) Start_Dying(flag_b);
  Needs_Refresh = true;
}

void TCombatObj_Ship::Start_Dying(bool stop) {
  Explosion_Burst();
  Set_Destroyed(true);
  // Larger ships take longer to die: size 300 gives 1200 plus 2000 to 4000, and a base gets 4000
  // more.
  Dying_Time_Left = Get_Size() * 4 + float(Random_Integer(2000, 4000));
  if (Base) Dying_Time_Left += Ship_Base_Dying_Extra_Ms;
  Burst_Timer = 0;
  Death_Heading = Heading;
  // Each spin is a random share from -1 to 1 of the turn rate; a draw of 15 gives 0.5 * Turn_Rate.
  // Agile ships therefore tumble faster.
  Spin_Heading = float(Random_Integer(0, 20) - 10) / 10 * Turn_Rate;
  Spin_Bank = float(Random_Integer(0, 20) - 10) / 10 * Turn_Rate;
  Spin_Pitch = float(Random_Integer(0, 20) - 10) / 10 * Turn_Rate;
  // Ram asks for the stop through flag_b, so a ship that dies by ramming stays at the point of
  // contact instead of drifting through it.
  if (stop) Speed = 0;
}

void TCombatObj_Ship::Dying_Step(float t) {
  if (!Is_Destroyed) return;
  const float s = Combat_Scale(t);
  Heading = Wrap_Angle(Heading + Spin_Heading * s);
  // Bank_Step no longer runs for a destroyed ship, so the bank limit does not hold here and the
  // wreck can roll right over.
  Bank = Wrap_Angle(Bank + Spin_Bank * s);
  Pitch = Wrap_Angle(Pitch + Spin_Pitch * s);
  Burst_Timer += s;
  if (Burst_Timer > Ship_Burst_Ms) {
    Explosion_Burst();
    Burst_Timer = 0;
  }
  Dying_Time_Left -= s;
  // A replay's wreck leaves when the recording says it did: its own dying
  // time is drawn afresh and would end it early.
  if (Dying_Time_Left <= 0 && !Ship_Replaying()) {
    Final_Explosion();
    Queue_For_Deletion();
  }
}

void TCombatObj_Ship::Explosion_Burst() {
  // Size 600 with a draw of 3 gives 2.4 + 3, cut to 5 explosions. Each is placed up to half the
  // radius from the centre on each axis.
  const std::int32_t n = std::int32_t(std::trunc(Get_Size() / 250 + float(Random_Integer(2, 4))));
  const std::string names = Ship_Text(Ship_Explosion_Text);
  for (std::int32_t k = 0; k < n; ++k) {
    const auto offset = [this] { return float(Random_Integer(0, 200) - 100) / 100 * Radius / 2; };
    const float dx = offset(), dy = offset(), dz = offset();
    // Random delays up to 500 spread one burst over the time until Dying_Step starts the next.
    const float delay = float(Random_Integer(1, 500));
    Create_Explosion_Random(names, {Position.X + dx, Position.Y + dy, Position.Z + dz}, delay, {});
  }
}

void TCombatObj_Ship::Final_Explosion() {
  std::string name;
  std::uint32_t colour = 0;
  float size = 0;
  Get_Model_Explosion_Settings(name, colour, size);
  if (!name.empty() && size > 0)
    Create_Ring_Explosion(name, 0, 0, false, 0, Position, Radius, size, std::int32_t(colour));
}

// Sets the number of smoke trails from the structure left. Smoke begins at half structure or
// below, and the test for a maximum of at least 1 also prevents a division by zero.
void TCombatObj_Ship::Update_Damage_Smoke(float t) {
  const float c = Get_Current_Structure(), m = Get_Maximum_Structure();
  std::int32_t n = 0;
  if (c <= m / 2 && m >= 1) {
    const std::int32_t k = std::min(5, std::int32_t(m / Ship_Smoke_Structure_Step) + 1);
    // With a maximum of 600, k is 5 and each trail stands for 90 points: at 300 left, 300 / 90 is
    // cut to 3 and 2 trails smoke; below 90 all 5 do.
    n = k - std::int32_t(std::trunc(c / (0.75f * m / float(k))));
  }
  Set_Smoke_Emitters(std::clamp(n, 0, Smoke_Emitter_Slots));
  if (!Smoking) return;
  Smoke_Timer += Combat_Scale(t);
  if (Smoke_Timer >= float(100 + Random_Integer(1, 50))) {
    Smoke_Timer = 0;
    Emit_Smoke();
  }
}

void TCombatObj_Ship::Emit_Smoke() {
  for (std::int32_t n = 0; n < Smoke_Emitter_Count; ++n) {
    const TSmoke_Emitter& emitter = Smoke_Emitters[std::size_t(n)];
    TVector3 world;
    Transform_Point_B(emitter.Point, world);
    // Smoke drifts outward from the ship's centre at a fixed speed. A point exactly at the centre
    // has no direction and gets no drift, which avoids dividing by 0.
    TVector3 drift{world.X - Position.X, world.Y - Position.Y, world.Z - Position.Z};
    const float length = std::sqrt(drift.X * drift.X + drift.Y * drift.Y + drift.Z * drift.Z);
    drift = length > 0
                ? TVector3{drift.X / length * Ship_Smoke_Drift, drift.Y / length * Ship_Smoke_Drift,
                           drift.Z / length * Ship_Smoke_Drift}
                : TVector3{};
    Create_Explosion(emitter.Effect, world, 0, false, Ship_Smoke_Puff_Ms, 0, 0, drift);
  }
}

void TCombatObj_Ship::Set_Smoke_Emitters(std::int32_t n) {
  if (Is_Destroyed || n == 0) {
    Smoking = false;
    Smoke_Timer = 0;
    Smoke_Emitter_Count = 0;
    return;
  }
  Smoking = true;
  const std::string names = Ship_Text(Ship_Smoke_Effect_Text);
  // Every slot without an effect gets a point and an effect, even beyond n. They are kept when
  // smoke stops, so worsening damage adds trails without moving the existing ones.
  for (TSmoke_Emitter& emitter : Smoke_Emitters)
    if (emitter.Effect == 0) {
      Get_Random_Model_Point(emitter.Point);
      emitter.Effect = std::int16_t(Get_Random_Bitmap_Effect(names));
    }
  if (Smoke_Emitter_Count == 0) Smoke_Timer = 0;
  Smoke_Emitter_Count = n;
}
