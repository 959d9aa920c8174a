// The unit piece: set-up from its cargo item, movement values, the time
// step, steering, speed, altitude, contact ramming and hits through the
// item's damage routine.
#include "combat_model/CombatObj_Unit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "combat_model/CombatObj_Ship.h"
#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "combat_model/Combat_Unit_Launch.h"
#include "core/Plane_Geometry.h"
#include "empire/CargoItem.h"
#include "empire/CargoItemList.h"
#include "galaxy/SpaceLst.h"
#include "gamedata/Datafile_DamageTypes.h"
#include "gamedata/Datafile_GameSettings.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

namespace {

// A unit in combat is a piece whose lasting state lives in a cargo item of its carrier object.
// Setup finds the item and copies its values; Timer_Step then runs weapons, refresh, steering,
// speed, altitude, movement and contacts in that order. Hits and rams go through Take_Hit, which
// damages the item and sets Needs_Refresh, so the copied values are read again in the next step.
// While a replay runs, the piece does not choose targets, fire, steer or change speed by itself,
// and unforced hits leave the item alone.
constexpr float Unit_Pi = std::numbers::pi_v<float>;
constexpr float Unit_Turn_Slow_Angle_Degrees = 45;  // the settings record's default
constexpr float Unit_Turn_Slow_Factor = 0.1f;
constexpr float Unit_Stop_Distance = 0.1f;
// The ram damage a unit takes from a planet, asteroid or star, in place of a figure worked out
// from the target's structure.
constexpr float Unit_Fatal_Ram = 10000000;
// The least damage a unit does to itself when ramming uses it up.
constexpr float Unit_Own_Ram = 1000000;
constexpr float Unit_Regeneration_Ms = 500;
constexpr int Unit_Regeneration_Mode = 2;
constexpr int Unit_Capability_Contact_Ram = 12;
constexpr int Unit_Capability_Flag_B = 23;
constexpr int Unit_Capability_Flag_A = 24;
constexpr int Unit_Capability_Stationary = 25;
constexpr int Unit_Capability_Hidden = 28;
constexpr std::uint8_t Unit_Order_Ram = 1;
constexpr int Unit_Explosion_Text = 2;

// The share of structure that becomes ram damage: the self value for what the rammer suffers, the
// other for what the target suffers. Without settings these are 60 and 100 percent.
float Unit_Ram_Percent(bool self) {
  if (!Game_Settings) return self ? 60.0f : 100.0f;
  return float(self ? Game_Settings->Combat_Percent_1 : Game_Settings->Combat_Percent_2);
}

// Gives the shorter way round between two angles: 5 radians becomes about -1.28, and -5 becomes
// about 1.28. Only one full turn is folded away, which is enough for the difference of two angles
// that each lie within one turn.
float Unit_Fold_Difference(float d) {
  if (std::fabs(d) > Unit_Pi) d = -(d > 0 ? 1.0f : -1.0f) * (2 * Unit_Pi - std::fabs(d));
  return d;
}

std::string Unit_Text(int entry) {
  return Main_Strings ? Main_Strings->Get_Text(Sec::CombatObj_Unit, entry) : std::string();
}

TCombat_Draw_Object* Unit_Piece_By_Id(std::int32_t id) {
  return Combat_Draw_Object_List && id > 0 ? Combat_Draw_Object_List->Get_Piece_By_Id(id) : nullptr;
}

// Units launched into a combat are made here.
const bool Unit_Maker_Installed =
    (Set_CombatObj_Unit_Maker([] { return std::make_unique<TCombatObj_Unit>(); }), true);

}  // namespace

TCombatObj_Unit::TCombatObj_Unit() : TCombat_Draw_Object(Combat_Piece_Kind::Unit) {
  Selectable = true;
}

TCombatObj_Unit::~TCombatObj_Unit() {
  // Neither pointer is owned by the piece, so they are dropped without being deleted.
  Item = nullptr;
  Stratagem = nullptr;
}

// Looks the item up by id on first use and keeps the pointer, even though the method is const. The
// pointer must be cleared whenever the cargo may delete the item, or it would dangle. A failed
// lookup is tried again on the next call.
TCargo_Item* TCombatObj_Unit::Get_Item() const {
  if (Item) return Item;
  const TSpace_Object* object = Get_Space_Object();
  const TCargo_Item_List* cargo = object ? object->Get_Cargo() : nullptr;
  Item = cargo ? cargo->Get_Item_By_Id(Item_Id) : nullptr;
  return Item;
}

void TCombatObj_Unit::Rebind_Item() {
  Item = nullptr;
  Get_Item();
}

void TCombatObj_Unit::Setup_Carried_Unit(std::int32_t item_id, std::int32_t carrier_id) {
  TCombat_Draw_Object::Setup_Carried_Unit(item_id, carrier_id);
  Setup(item_id, carrier_id);
}

// The order matters: the ids must be set before Get_Item can search the cargo, and Stationary must
// be known before the movement values are read. Without an item the piece keeps its defaults and
// gets no weapons.
void TCombatObj_Unit::Setup(std::int32_t item_id, std::int32_t carrier_id) {
  Item_Id = item_id;
  Carrier_Id = carrier_id;
  Item = nullptr;
  const TCargo_Item* item = Get_Item();
  if (!item) return;
  if (TSpace_Object* object = Get_Space_Object())
    Stratagem = object->Get_Unit_Stratagem_Record(Combat_Is_Arrived_Empire(Owner_Empire), this);
  Unit_Type = item->Get_Unit_Type();
  Stationary = item->Unit_Has_Capability(Unit_Capability_Stationary);
  if (item->Unit_Has_Capability(Unit_Capability_Hidden)) Set_Shown(false);
  Contact_Ram = item->Unit_Has_Capability(Unit_Capability_Contact_Ram);
  Unit_Flag_A = item->Unit_Has_Capability(Unit_Capability_Flag_A);
  Unit_Flag_B = item->Unit_Has_Capability(Unit_Capability_Flag_B);
  Size = item->Get_Unit_Size_Factor();
  // A size factor of 0 or less leaves the radius as it was.
  if (Size > 0) Set_Radius(Size);
  Combat_Bonus = item->Get_Unit_Ability_12_Total();
  Read_Movement_Values();
  Update_Models();
  Build_Weapon_List_From_Cargo(item);
  Refresh_Boarding_Flags();
  Compute_Target_Class();
  Read_Item_Values();
  // Needs the structure that Read_Item_Values has just fetched. A structure of 50 at 60 percent
  // gives 30, and the kind 4 damage is added to that.
  Threat = std::trunc(float(Current_Structure) * Unit_Ram_Percent(true) / 100) +
           float(Get_Kind4_Damage());
}

float TCombatObj_Unit::Get_Attack_Bonus() const {
  const TCargo_Item* item = Get_Item();
  return item ? float(item->Get_Unit_Ability_15_Total()) : 0;
}

float TCombatObj_Unit::Get_Defense_Bonus() const {
  const TCargo_Item* item = Get_Item();
  return item ? float(item->Get_Unit_Ability_14_Total()) : 0;
}

void TCombatObj_Unit::Read_Item_Values() {
  Shields = Current_Structure = Damage = 0;
  if (const TCargo_Item* item = Get_Item()) {
    Shields = item->Get_Unit_Shields();
    Current_Structure = item->Get_Current_Structure();
    Damage = item->Get_Damage();
  }
}

void TCombatObj_Unit::Read_Movement_Values() {
  const TCargo_Item* item = Get_Item();
  if (!item) return;
  const TUnit_Combat_Movement values = item->Get_Unit_Combat_Movement(true, false);
  Design_Max_Speed = values.Speed;
  Design_Acceleration = values.Values[0];
  Design_Deceleration = values.Values[1];
  Design_Turn_Rate = values.Values[2];
  const float before = Speed;
  // A stationary unit keeps a quarter of its turn rate, with which Steer makes it rotate on the
  // spot.
  if (Stationary) {
    Design_Max_Speed = 0;
    Design_Acceleration = 0;
    Design_Turn_Rate = Design_Turn_Rate / 4;
  }
  Speed = 0;
  // Negative design values are raised to 0, so later code can rely on speeds and rates not being
  // negative.
  Design_Max_Speed = std::max(Design_Max_Speed, 0.0f);
  Design_Acceleration = std::max(Design_Acceleration, 0.0f);
  Design_Deceleration = std::max(Design_Deceleration, 0.0f);
  Design_Turn_Rate = std::max(Design_Turn_Rate, 0.0f);
  Max_Speed = Design_Max_Speed;
  // The reductions multiply: a design speed of 0.04 falls to 0.01 without supplies, and a
  // Speed_Reduction of 50 halves that to 0.005.
  if (!(Supplies > 0)) Max_Speed = Max_Speed / 4;
  if (Speed_Reduction > 0) Max_Speed = Max_Speed * float(100 - Speed_Reduction) / 100;
  Turn_Rate = Design_Turn_Rate;
  Acceleration = Design_Acceleration;
  Deceleration = Design_Deceleration;
  // A moving unit keeps its speed through a refresh, cut to the new maximum, so a hit does not
  // bring it to a halt.
  if (before > 0) Speed = std::min(before, Max_Speed);
}

void TCombatObj_Unit::Set_Supplies(double capacity, double amount) {
  Supply_Capacity = capacity;
  Supplies = amount;
  // Whether supplies are left decides the maximum speed, so the movement values are worked out
  // again.
  Read_Movement_Values();
}

void TCombatObj_Unit::Set_Ordnance(double capacity, double amount) {
  Ordnance_Capacity = capacity;
  Ordnance = amount;
}

void TCombatObj_Unit::Add_Supplies(double amount) {
  // The capacity must not be negative, because std::clamp needs its lower bound to be no greater
  // than the upper one.
  Supplies = std::clamp(Supplies + amount, 0.0, Supply_Capacity);
}

void TCombatObj_Unit::Add_Ordnance(double amount) {
  Ordnance = std::clamp(Ordnance + amount, 0.0, Ordnance_Capacity);
}

float TCombatObj_Unit::Get_Maximum_Structure() const {
  const TCargo_Item* item = Get_Item();
  return item ? float(item->Get_Max_Structure()) : 0;
}

void TCombatObj_Unit::Set_Heading(float radians) {
  TCombat_Draw_Object::Set_Heading(radians);
  Heading = Wrap_Angle(radians);
}

void TCombatObj_Unit::Set_Position(const TVector3& position) {
  TCombat_Draw_Object::Set_Position(position);
  // The cargo item stores its own position, which has to follow the piece.
  if (TCargo_Item* item = Get_Item()) item->Set_Position(position);
}

void TCombatObj_Unit::Get_Velocity(TVector3& vector) const {
  // Heading 0 points along positive Y and a quarter turn points along negative X, so speed 2 at
  // that heading gives (-2, 0, 0). Timer_Step moves the piece by the same convention.
  vector = {-std::sin(Heading) * Speed, std::cos(Heading) * Speed, 0};
}

bool TCombatObj_Unit::Hit_Test(const TVector3& point, TVector3& contact, double elapsed_ms,
                               float speed, float radius) const {
  const float dx = point.X - Position.X, dy = point.Y - Position.Y, dz = point.Z - Position.Z;
  if (std::sqrt(dx * dx + dy * dy + dz * dz) >
      Radius + Combat_Scale(float(speed * elapsed_ms)) + radius)
    return false;
  // The contact is the unit's centre, not a point on its surface, and it is written only on a hit.
  contact = Position;
  return true;
}

void TCombatObj_Unit::Timer_Step(double elapsed_ms) {
  const float t = float(elapsed_ms);
  TCombat_Draw_Object::Timer_Step(elapsed_ms);
  const bool replaying = Combat_Replay_Id > 0;
  if (!Is_Destroyed) {
    Count_Down_Reloads(elapsed_ms);
    Regeneration_Timer += Combat_Scale(t);
    // The item gets a fixed 500 ms step once that much scaled time has gathered; this also runs
    // during replays.
    if (Regeneration_Timer >= Unit_Regeneration_Ms) {
      if (TCargo_Item* item = Get_Item())
        item->Time_Step(Unit_Regeneration_Mode, Unit_Regeneration_Ms);
      Regeneration_Timer = 0;
    }
    if (!replaying) {
      // Set again in each step, so another targeting mode or a switched-off automatic move does
      // not last on such a unit.
      if (Unit_Flag_A) {
        Targeting_Mode = 2;
        Auto_Move = true;
      }
      if (Max_Speed > 0 || Weapon_Count() > 0) Step_Target_Timer(elapsed_ms);
      if (Auto_Move && Max_Speed > 0) Step_Space_Move_Timer(elapsed_ms);
      if (Weapon_Count() > 0) Fire_Weapons();
    }
  }
  // Comes before steering, so that a speed lost to damage already counts in this step's movement.
  if (Needs_Refresh) {
    Needs_Refresh = false;
    Read_Item_Values();
    Read_Movement_Values();
    Refresh_Weapon_Status();
    Refresh_Boarding_Flags();
  }
  if (!replaying) {
    Steer(t);
    Control_Speed(t);
  }
  Heading = Wrap_Angle(Heading);
  Hold_Altitude(t);
  if (Speed > 0) {
    const float s = Combat_Scale(Speed * t);
    Set_Position(
        {Position.X - std::sin(Heading) * s, Position.Y + std::cos(Heading) * s, Position.Z});
  }
  // Contacts are tested at the new position. A ram can destroy this unit, so the destroyed check
  // has to follow for the explosion and removal to happen in the same step.
  Check_Contacts(elapsed_ms);
  if (Is_Destroyed) {
    Create_Explosion_Random(Unit_Text(Unit_Explosion_Text), Position, 0, {});
    Queue_For_Deletion();
  }
  // The step changes only Heading; the base class gets the result here.
  if (!replaying) TCombat_Draw_Object::Set_Heading(Heading);
}

bool TCombatObj_Unit::Steering_Active() const {
  // A formation member other than the leader steers even with no move point or target of its own.
  return Moving || Move_Target_Id != 0 || (In_Formation && !Is_Formation_Leader);
}

void TCombatObj_Unit::Steer(float t) {
  Course = Heading;
  if (Is_Destroyed) {
    Heading = 0;
    return;
  }
  if (Stationary) {
    Heading = Wrap_Angle(Heading + Combat_Scale(t * Turn_Rate));
    return;
  }
  // Move_Toward clears the order kind, and this puts the ram order back in the next step while
  // there is no target.
  if (Unit_Flag_A && Move_Target_Id == 0) Move_Order_Kind = Unit_Order_Ram;
  // With nothing to steer for, the aim is the unit's own position; Control_Speed then measures a
  // distance of 0 and stops the unit.
  float aim_x = Position.X, aim_y = Position.Y;
  const bool active = Steering_Active();
  if (active && Max_Speed > 0) {
    float x = Move_X, y = Move_Y;
    Get_Move_Destination(x, y);
    // The destination is stored back into the move point, so a moving target is followed and
    // Control_Speed measures to where it is now.
    Move_X = x;
    Move_Y = y;
    aim_x = x;
    aim_y = y;
  }
  Waypoint_X = aim_x;
  Waypoint_Y = aim_y;
  if (active) {
    Course = Combat_Angle_To_Point(Position.X, Position.Y, aim_x, aim_y);
    // The turn is limited to the rate for this step: from heading 0 toward course 1 with a step of
    // 0.1, the unit reaches 0.1.
    Heading = Combat_Turn_Toward(Heading, Course, Combat_Scale(Turn_Rate * t));
  }
}

void TCombatObj_Unit::Control_Speed(float t) {
  if (!(Acceleration > 0) || !(Deceleration > 0) || Is_Destroyed) return;
  const float up = Combat_Scale(Acceleration * t), down = Combat_Scale(Deceleration * t);
  const float slow = Max_Speed * Unit_Turn_Slow_Factor;
  const float angle = Unit_Turn_Slow_Angle_Degrees * Unit_Pi / 180;
  const bool to_move_point = Moving || Move_Target_Id != 0;
  const float to_x = to_move_point ? Move_X : Waypoint_X,
              to_y = to_move_point ? Move_Y : Waypoint_Y;
  const float dist = Get_Flat_Distance(Position, {to_x, to_y, 0});
  const float d = Unit_Fold_Difference(Course - Heading);
  // The first branch that fits wins, so arriving stops the unit at once, before braking or turning
  // is considered. While the course is more than 45 degrees off, speed falls toward a tenth of the
  // maximum, which tightens the turn. Closer than Radius but beyond the stop distance, no speed is
  // gained.
  if (dist <= Unit_Stop_Distance) {
    Speed = 0;
  } else if (Speed > Max_Speed) {
    Speed = std::max(Max_Speed, Speed - down);
  } else if (std::fabs(d) > angle && Speed > slow) {
    Speed = std::max(slow, Speed - down);
  } else if (dist >= Radius && Speed < Max_Speed) {
    Speed += up;
    if (Speed + up > Max_Speed)
      Speed = Max_Speed;
    else
      Speed += down;
  }
}

void TCombatObj_Unit::Hold_Altitude(float t) {
  if (!(Speed > 0)) return;
  const float climb = Combat_Scale(Acceleration * 100 * t);
  const TCombat_Draw_Object* target =
      Move_Order_Kind == Unit_Order_Ram ? Unit_Piece_By_Id(Move_Target_Id) : nullptr;
  float z = Position.Z;
  // Close to its ram target the unit matches the target's height, so that it does not pass above
  // or below. Radii of 1 and 4 make this start at a flat distance of 15.
  if (target && !target->Is_Destroyed &&
      Get_Flat_Distance(Position, target->Position) <= 3 * (Radius + target->Radius)) {
    const float dz = target->Position.Z - z;
    // Height changes five times faster here than in normal flight. With climb 0.1, a gap of 0.3 is
    // closed at once and a gap of 2 shrinks by 0.5, so the unit does not swing past the target's
    // height.
    z = std::fabs(dz) <= 5 * climb ? target->Position.Z : z + (dz > 0 ? 5 * climb : -5 * climb);
  } else {
    float h = 0;
    if (Combat_Draw_Object_List && Combat_Draw_Object_List->Space_Map())
      h = Combat_Draw_Object_List->Space_Map()->Get_Lowest_Bottom(Piece_Id, Position, t, 2 * Size);
    // A bottom at or above 0 lets a unit that has dived rise back to 0, but no higher. A negative
    // one sends it 0.2 beneath: -1 makes it sink step by step to -1.2.
    if (h >= 0) {
      if (z < 0) z = std::min(z + climb, 0.0f);
    } else {
      h -= 0.2f;
      if (z > h) z = std::max(z - climb, h);
    }
  }
  // Goes to the base class, so the item's position is not written here; the forward move that
  // follows in Timer_Step passes the new height on.
  if (z != Position.Z) TCombat_Draw_Object::Set_Position({Position.X, Position.Y, z});
}

void TCombatObj_Unit::Check_Contacts(double elapsed_ms) {
  if (Is_Destroyed || !Combat_Draw_Object_List) return;
  TVector3 contact = Position;
  // The ordered target comes first and is rammed whoever owns it; the scan further down takes
  // hostile pieces only.
  if (Move_Order_Kind == Unit_Order_Ram)
    if (TCombat_Draw_Object* target = Unit_Piece_By_Id(Move_Target_Id))
      if (Combat_Piece_Touches(*this, *target, elapsed_ms, contact)) {
        Ram(target, contact);
        return;
      }
  if (!Contact_Ram) return;
  for (std::int32_t n = 1; n <= Combat_Draw_Object_List->Count(); ++n) {
    TCombat_Draw_Object* piece = Combat_Draw_Object_List->Get_Piece(n);
    if (!piece || piece == this || !Combat_Empires_Hostile(piece->Owner_Empire, Owner_Empire))
      continue;
    if (Combat_Piece_Touches(*this, *piece, elapsed_ms, contact)) {
      Ram(piece, contact);
      // At most one ram per step, since the unit may be destroyed by it.
      return;
    }
  }
}

void TCombatObj_Unit::Ram(TCombat_Draw_Object* target, const TVector3& contact) {
  Create_Explosion_Random(Unit_Text(Unit_Explosion_Text), contact, 0, {});
  if (!target) return;
  // Both amounts are worked out before either hit lands, because the hits change the structure
  // they are based on. A target with structure 200 and kind 4 damage 10 does 130 to the rammer at
  // 60 percent.
  float to_self = std::trunc(target->Get_Current_Structure() * Unit_Ram_Percent(true) / 100) +
                  float(target->Get_Kind4_Damage());
  const float to_target = std::trunc(Get_Current_Structure() * Unit_Ram_Percent(false) / 100) +
                          float(Get_Kind4_Damage());
  const std::uint8_t type = target->Get_Type_Code();
  if (type == Combat_Piece_Kind::Planet || type == Combat_Piece_Kind::Asteroid ||
      type == Combat_Piece_Kind::Star)
    to_self = Unit_Fatal_Ram;
  target->Take_Hit(Piece_Id, 0, false, true, true, contact, "", to_target);
  if (Unit_Flag_A || Contact_Ram) {
    // A unit of this sort is spent by the ram: it is marked destroyed afterwards even if Take_Hit
    // returned early. Other units take only the computed damage and may survive.
    Take_Hit(target->Piece_Id, 0, false, true, true, contact, "", std::max(to_self, Unit_Own_Ram));
    Set_Destroyed(true);
    Speed = 0;
  } else {
    Take_Hit(target->Piece_Id, 0, false, true, true, contact, "", to_self);
  }
}

void TCombatObj_Unit::Take_Hit(std::int32_t attacker_id, std::int16_t damage_type, bool forced,
                               bool flag_a, bool flag_b, const TVector3& position,
                               const std::string& text, float amount) {
  TCombat_Draw_Object::Take_Hit(attacker_id, damage_type, forced, flag_a, flag_b, position, text,
                                amount);
  TSpace_Object* object = Get_Space_Object();
  // Stops hits on a unit that is already destroyed, whose item may be gone, and unforced hits
  // during a replay.
  if ((Combat_Replay_Id > 0 && !forced) || !object || !(amount > 0) || Is_Destroyed) return;
  const TDamage_Type* type =
      damage_type > 0 ? Get_Damage_Type(damage_type) : Get_First_Damage_Type();
  if (type) {
    float effect_amount = amount;
    // A true result ends the hit before the item loses structure. The effects get a copy of the
    // amount, so the item is later charged the original figure.
    if (type->Apply_Effects(Damage_Target::Combat_Piece, nullptr, this, effect_amount)) return;
  }
  bool destroyed = false;
  if (TCargo_Item* item = Get_Item()) {
    TCargo_Hit hit;
    hit.Attacker_Id = Get_Source_Object_Id(attacker_id);
    hit.Damage_Type = damage_type;
    hit.Damage = amount;
    // Simulated and replayed combats must not report events for damage that is not really new.
    hit.Suppress_Events = Combat_Is_Simulation || Combat_Replay_Id > 0;
    hit.Victim_System = Combat_System_Number;
    hit.Victim_Location = Combat_Sector;
    destroyed = item->Apply_Damage(hit);
    if (destroyed) {
      // The cached pointer is cleared before the cargo deletes the item, so that nothing reaches
      // it through Get_Item's cache.
      Item = nullptr;
      if (TCargo_Item_List* cargo = object->Get_Cargo()) {
        cargo->Delete_Item_By_Id(Item_Id, true);
        // A carrier left with nothing but supplies and ordnance has lost its last unit and is
        // marked for deletion too.
        if (!cargo->Has_Cargo_Besides_Supplies_Ordnance() && Space_Object_List)
          Space_Object_List->Mark_Object_For_Deletion(object->Id);
      }
    }
  }
  if (destroyed) {
    Item = nullptr;
    Set_Destroyed(true);
    Speed = 0;
  }
  Needs_Refresh = true;
}

void TCombatObj_Unit::Move_Toward(float x, float y) {
  if (Is_Destroyed) return;
  // A unit that can retreat may be sent beyond the combat area; for others the point is pulled
  // back inside.
  if (!Can_Retreat()) Clamp_To_Combat_Area(x, y);
  if (x != Move_X || y != Move_Y) {
    Moving = true;
    Move_X = x;
    Move_Y = y;
  }
  // A plain move replaces any order, even when the point is the same as before.
  Move_Order_Kind = 0;
  Move_Target_Id = 0;
}

// Fills in the move point first, then lets the order's target replace it when one can be found.
// The result is false when there is neither a target point nor a move under way, but x and y are
// set in that case too.
bool TCombatObj_Unit::Get_Move_Destination(float& x, float& y) const {
  x = Move_X;
  y = Move_Y;
  std::int32_t target_id = 0;
  if (Move_Target_Id != 0 &&
      const_cast<TCombatObj_Unit&>(*this).Get_Order_Target_Point(x, y, target_id))
    return true;
  return Moving;
}
