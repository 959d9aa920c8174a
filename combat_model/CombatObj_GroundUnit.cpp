// The ground unit piece: binding to its unit item, movement values, the time
// step with steering along the ground route and speed control, rams, hits
// through the item or the game object's cargo, damage fires and the death
// sequence.
#include "combat_model/CombatObj_GroundUnit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "combat_model/CombatObj_Ship.h"
#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "core/GameStringUtilities.h"
#include "core/Global_Random.h"
#include "core/Plane_Geometry.h"
#include "core/Struct.h"
#include "empire/CargoItem.h"
#include "empire/CargoItemList.h"
#include "empire/VehicleDesign.h"
#include "galaxy/SpaceLst.h"
#include "gamedata/Datafile_BitmapEffects.h"
#include "gamedata/Datafile_DamageTypes.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_VehicleSize.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

namespace {

constexpr float Ground_Unit_Pi = std::numbers::pi_v<float>;
constexpr int Ground_Unit_Capability_Rams = 12;
constexpr int Ground_Unit_Capability_Seeks_Contact = 24;
constexpr int Ground_Unit_Capability_Immobile = 25;
constexpr int Ground_Unit_Capability_Hidden = 28;
constexpr int Ground_Unit_Capability_Flying = 30;
constexpr int Ground_Unit_Explosion_Text = 2;
constexpr int Ground_Unit_Own_Name_Text = 3;
constexpr int Ground_Unit_Fire_Effect_Text = 4;  // of the ship piece's section
// The intervals here count scaled milliseconds, after Combat_Scale, so they follow the combat
// speed and not the wall clock.
constexpr float Ground_Unit_Regeneration_Ms = 500;
constexpr int Ground_Unit_Regeneration_Mode = 2;
constexpr float Ground_Unit_Route_Interval_Ms = 100;
// Distance at which a waypoint or the move point counts as reached; Control_Speed also leaves it
// off the way still to go when it judges its braking room.
constexpr float Ground_Unit_Near = 0.1f;
constexpr float Ground_Unit_Slowing_Distance = 0.5f;
constexpr float Ground_Unit_Fatal_Ram = 10000000;
// A ramming unit spends itself: its item takes at least this much.
constexpr float Ground_Unit_Spent_Ram = 1000000;
constexpr float Ground_Unit_Fire_Structure_Step = 150;
constexpr float Ground_Unit_Smoke_Ms = 1000;
constexpr float Ground_Unit_Smoke_Drift = 0.001f;
constexpr float Ground_Unit_Explosion_Interval_Ms = 500;
constexpr float Ground_Unit_Fall_Start = 0.001f;
constexpr float Ground_Unit_Fall_Gain = 0.0001f;
constexpr std::int32_t Ground_Unit_Mark_Kind = 2;
constexpr std::uint32_t Ground_Unit_Beam_Colour = 0x00C8C800;  // RGB (200, 200, 0)

// A function-local static is built on first use, so an adder may be set from another file's static
// initialiser whatever order those run in.
TGround_Mark_Adder& Ground_Unit_Mark_Adder() {
  static TGround_Mark_Adder adder;
  return adder;
}

std::string Ground_Unit_Text(int section, int entry) {
  return Main_Strings ? Main_Strings->Get_Text(section, entry) : std::string();
}

// Brings the difference of two headings into the half turn either side of zero, so that the
// shorter way round counts. Headings 6.2 and 0.1 differ by -6.1, which folds to 2 * pi - 6.1 =
// about +0.18. It folds once, so the input must lie within one full turn.
float Ground_Unit_Fold(float e) {
  if (std::fabs(e) > Ground_Unit_Pi)
    e = -(e > 0 ? 1.0f : -1.0f) * (2 * Ground_Unit_Pi - std::fabs(e));
  return e;
}

// Percentage of the other piece's structure that a ram deals out: self picks the share that falls
// on the rammer. Without game settings these are 60 and 100.
float Ground_Unit_Ram_Percent(bool self) {
  if (!Game_Settings) return self ? 60.0f : 100.0f;
  return float(self ? Game_Settings->Combat_Percent_1 : Game_Settings->Combat_Percent_2);
}

// An id of zero or below stands for no piece, and the result is also nullptr without a piece list,
// so callers need a single null test.
TCombat_Draw_Object* Ground_Unit_Piece(std::int32_t id) {
  return Combat_Draw_Object_List && id > 0 ? Combat_Draw_Object_List->Get_Piece_By_Id(id) : nullptr;
}

// Scatter along one axis, at most three quarters of the radius either way: a draw of 150 with
// radius 2 gives 0.5 * 0.75 * 2 = 0.75.
float Ground_Unit_Offset(float radius) {
  return float(Random_Integer(0, 200) - 100) / 100 * 0.75f * radius;
}

}  // namespace

void Set_Ground_Mark_Adder(TGround_Mark_Adder adder) {
  Ground_Unit_Mark_Adder() = std::move(adder);
}

// Without an adder no mark is made and the result is 0, so a death sequence can run with nothing
// set up to take its marks.
std::int32_t Combat_Leave_Ground_Mark(const TVector3& centre, std::int32_t kind, float size) {
  return Ground_Unit_Mark_Adder() ? Ground_Unit_Mark_Adder()(centre, kind, size) : 0;
}

TCombatObj_GroundUnit::TCombatObj_GroundUnit()
    : TCombat_Draw_Object(Combat_Piece_Kind::Ground_Unit) {
  Selectable = true;
}

TCombatObj_GroundUnit::~TCombatObj_GroundUnit() {
  Item_Cache = nullptr;
}

// ---- Set-up ----

TCargo_Item* TCombatObj_GroundUnit::Get_Cargo_Item() const {
  // A unit with a design of its own never looks into a game object's cargo, even when Own_Item is
  // empty.
  if (Own_Item_Design > 0) return Own_Item.get();
  // The cached pointer is not owned: the item belongs to the cargo of the game object. Whatever
  // changes that cargo has to clear the cache, as Refresh_Cargo_Item, Set_Cargo_Item and
  // Start_Dying do.
  if (Item_Cache) return Item_Cache;
  const TSpace_Object* object = Get_Space_Object();
  const TCargo_Item_List* cargo = object ? object->Get_Cargo() : nullptr;
  // A failed lookup leaves nullptr in the cache, which reads as not cached, so the next call
  // searches again.
  Item_Cache = cargo ? cargo->Get_Item_By_Id(Cargo_Item_Id) : nullptr;
  return Item_Cache;
}

void TCombatObj_GroundUnit::Refresh_Cargo_Item() {
  Item_Cache = nullptr;
  Get_Cargo_Item();
}

void TCombatObj_GroundUnit::Set_Cargo_Item(std::int32_t item_id) {
  Cargo_Item_Id = item_id;
  // The cache has to be dropped before the lookup, or Get_Cargo_Item would hand back the item of
  // the previous id.
  Item_Cache = nullptr;
  TCargo_Item* item = Get_Cargo_Item();
  // Without an item the piece keeps its new id but takes no owner, movement values or weapons from
  // it.
  if (!item) return;
  Set_Owner_Empire(item->Get_Owner_Id());
  Combat_Bonus = item->Get_Unit_Ability_12_Total();
  Bind_Item(*item);
}

void TCombatObj_GroundUnit::Make_Own_Cargo_Item(std::uint16_t owner, std::int32_t vehicle_type,
                                                std::int32_t design_id) {
  // Set first because a positive Own_Item_Design is what turns Get_Cargo_Item to Own_Item; the
  // lookup at the end of this method depends on it.
  Own_Item_Design = design_id;
  Own_Item = std::make_unique<TCargo_Item>();
  Own_Item->Make_Unit(owner, vehicle_type, design_id, false);
  Set_Owner_Empire(owner);
  if (TCargo_Item* item = Get_Cargo_Item()) Bind_Item(*item);
}

// Copies what the piece needs from its item. The order matters: Is_Immobile must be known before
// Update_Movement_Values, which cuts the speeds by it, and the weapon list must stand before the
// strength is computed from it.
void TCombatObj_GroundUnit::Bind_Item(TCargo_Item& item) {
  Unit_Type = std::int16_t(item.Get_Unit_Type_Number());
  Is_Flying = item.Unit_Has_Capability(Ground_Unit_Capability_Flying);
  Is_Immobile = item.Unit_Has_Capability(Ground_Unit_Capability_Immobile);
  Rams = item.Unit_Has_Capability(Ground_Unit_Capability_Rams);
  Seeks_Contact = item.Unit_Has_Capability(Ground_Unit_Capability_Seeks_Contact);
  Item_Radius = item.Get_Unit_Size_Factor();
  Set_Radius(Item_Radius);
  Update_Movement_Values();
  if (item.Unit_Has_Capability(Ground_Unit_Capability_Hidden)) Set_Shown(false);
  Build_Weapon_List_From_Cargo(&item);
  // The weapons of the item give the strength that targeting ranks by.
  Strength = Compute_Strength(Combat_Weapon_Level());
  Refresh_Boarding_Flags();
  Compute_Target_Class();
}

void TCombatObj_GroundUnit::Set_Supplies(double capacity, double current) {
  Supply_Capacity = capacity;
  Supplies = current;
}

void TCombatObj_GroundUnit::Set_Ordnance(double capacity, double current) {
  Ordnance_Capacity = capacity;
  Ordnance = current;
}

void TCombatObj_GroundUnit::Add_Supplies(double amount) {
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
  // not allow. With capacity 100 and 90 aboard, adding 25 gives 100 and adding -120 gives 0.
  Supplies = std::clamp(Supplies + amount, 0.0, std::max(Supply_Capacity, 0.0));
}

void TCombatObj_GroundUnit::Add_Ordnance(double amount) {
  Ordnance = std::clamp(Ordnance + amount, 0.0, std::max(Ordnance_Capacity, 0.0));
}

// Reads the movement values afresh from the item, at binding and again after damage. The current
// speed survives, cut to the new maximum, so a hit slows a moving unit without stopping it.
void TCombatObj_GroundUnit::Update_Movement_Values() {
  const TCargo_Item* item = Get_Cargo_Item();
  if (!item) return;
  const float kept = Speed;
  const TUnit_Combat_Movement values = item->Get_Unit_Combat_Movement(false, true);
  Top_Speed = values.Speed;
  Max_Acceleration = values.Values[0];
  Max_Deceleration = values.Values[1];
  Max_Turn_Rate = values.Values[2];
  Move_Flag = values.Flag;
  // An immobile unit keeps a quarter of its turn rate because Steer lets it revolve on the spot.
  // Its zero acceleration makes Control_Speed return at once.
  if (Is_Immobile) {
    Top_Speed = 0;
    Max_Acceleration = 0;
    Max_Turn_Rate /= 4;
  }
  Top_Speed = std::max(Top_Speed, 0.0f);
  Max_Acceleration = std::max(Max_Acceleration, 0.0f);
  Max_Deceleration = std::max(Max_Deceleration, 0.0f);
  Max_Turn_Rate = std::max(Max_Turn_Rate, 0.0f);
  Speed = 0;
  Max_Speed = Top_Speed;
  // A top speed of 8 with a reduction of 25 gives 8 * 75 / 100 = 6. A reduction above 100 would
  // turn negative, which the clamp below brings to 0.
  if (Speed_Reduction > 0) Max_Speed = Max_Speed * float(100 - Speed_Reduction) / 100;
  Max_Speed = std::clamp(Max_Speed, 0.0f, Top_Speed);
  Acceleration = Max_Acceleration;
  Deceleration = Max_Deceleration;
  Turn_Rate = Max_Turn_Rate;
  if (kept > Speed) Speed = std::min(kept, Max_Speed);
}

// ---- The time step ----

void TCombatObj_GroundUnit::Timer_Step(double elapsed_ms) {
  // One step runs in a fixed order: regeneration and reloads, targets and fire, steering, speed,
  // movement, rams, death. In a replay the unit makes no decisions of its own: targeting, firing,
  // steering and speed control are left out, while Advance still moves it by the Speed and Heading
  // it holds.
  const float t = float(elapsed_ms);
  TCombat_Draw_Object::Timer_Step(elapsed_ms);
  const bool replaying = Combat_Replay_Id > 0;
  if (!Is_Destroyed) {
    Regeneration_Timer += Combat_Scale(t);
    // At most one regeneration is made per step, and the time beyond 500 is dropped when the timer
    // returns to 0.
    if (Regeneration_Timer >= Ground_Unit_Regeneration_Ms) {
      if (TCargo_Item* item = Get_Cargo_Item())
        item->Time_Step(Ground_Unit_Regeneration_Mode, Ground_Unit_Regeneration_Ms);
      Regeneration_Timer = 0;
    }
    Count_Down_Reloads(elapsed_ms);
    if (!replaying) {
      Step_Target_Timer(elapsed_ms);
      if (Auto_Move) Step_Ground_Move_Timer(elapsed_ms);
      Fire_Weapons();
      Update_Damage_Fires(t);
    }
  }
  if (!replaying) {
    Steer(t);
    Control_Speed(t);
  }
  // Done before Advance so that the movement works on a wrapped heading; the spin that Step_Death
  // adds later is wrapped in the next step.
  Heading = Wrap_Angle(Heading);
  Advance(t);
  Check_Collisions(elapsed_ms);
  Step_Death(t);
  if (!replaying) {
    // The angles go to the model after Step_Death, so that the spin of a falling unit shows in the
    // same step.
    Set_Heading(Heading);
    Set_Model_Rotation_Y(Pitch);
    Set_Model_Rotation_X(Roll);
  }
  // Take_Hit only raises the flag, so several hits within a step cost one recalculation. A
  // destroyed unit needs none.
  if (Recompute_Pending && !Is_Destroyed) Recompute();
}

void TCombatObj_GroundUnit::Recompute() {
  Recompute_Pending = false;
  // The game object and the unit are recalculated first, because the movement values, weapon
  // status and boarding flags below are to reflect the damage just taken.
  if (TSpace_Object* object = Get_Space_Object()) object->Recalculate_Values();
  if (TCargo_Item* item = Get_Cargo_Item())
    if (TCargo_Item_Unit* unit = item->Get_Unit_Payload()) unit->Recalculate();
  Update_Movement_Values();
  Refresh_Weapon_Status();
  Refresh_Boarding_Flags();
}

void TCombatObj_GroundUnit::Advance(float t) {
  if (!(Speed > 0)) return;
  // Heading 0 points along +Y and a growing heading turns towards -X: at pi / 2 a step of 1 lowers
  // X by 1 and leaves Y alone. The call reaches this class's Set_Position, so the item moves along
  // with the piece.
  const float d = Combat_Scale(Speed * t);
  Set_Position(
      {Position.X - std::sin(Heading) * d, Position.Y + std::cos(Heading) * d, Position.Z});
}

void TCombatObj_GroundUnit::Turn_Toward(float t, float to_x, float to_y) {
  Desired_Heading = Combat_Angle_To_Point(Position.X, Position.Y, to_x, to_y);
  Heading = Combat_Turn_Toward(Heading, Desired_Heading, Combat_Scale(Turn_Rate * t));
}

void TCombatObj_GroundUnit::Steer(float t) {
  // With the wanted heading equal to the current one, Control_Speed sees no turn to make unless
  // Turn_Toward sets a new one below.
  Desired_Heading = Heading;
  if (Is_Immobile) {
    // An immobile unit revolves steadily, without regard to targets or orders, and faces heading 0
    // once destroyed.
    Heading = Is_Destroyed ? 0 : Heading + Combat_Scale(Turn_Rate * t);
    return;
  }
  if (Is_Destroyed) return;
  // Repeated in each step until a move target is held. It comes before Is_Moving so that an order
  // given here already counts in this step.
  if (Seeks_Contact && Move_Target_Id <= 0) Set_Move_Target(0);
  const bool moving = Is_Moving();
  if (moving && Max_Speed > 0) {
    Route_Timer += Combat_Scale(t);
    // The route is asked for at intervals only, but the unit turns towards the last waypoint in
    // every step between.
    if (Route_Timer > Ground_Unit_Route_Interval_Ms) {
      Route_Timer = 0;
      Ask_Route();
    }
  }
  if (moving) {
    Turn_Toward(t, Waypoint_X, Waypoint_Y);
  } else {
    Waypoint_X = Position.X;
    Waypoint_Y = Position.Y;
  }
}

void TCombatObj_GroundUnit::Ask_Route() {
  std::int32_t target_id = 0;
  // Under a target order the move point follows the target, so the route leads to where the target
  // is now. If its point can't be had, the last one stands.
  if (Move_Target_Id > 0) {
    float x = Move_Point_X, y = Move_Point_Y;
    if (Get_Order_Target_Point(x, y, target_id)) {
      Move_Point_X = x;
      Move_Point_Y = y;
    }
  }
  // The search works on copies, so a failed search leaves the waypoint alone and the unit goes on
  // towards the last one found.
  float x = Waypoint_X, y = Waypoint_Y;
  Route_Found =
      Combat_Draw_Object_List && Combat_Draw_Object_List->Find_Ground_Path_Point(
                                     Piece_Id, Is_Flying, target_id, x, y, Position.X, Position.Y,
                                     Move_Point_X, Move_Point_Y, Get_Radius());
  if (!Route_Found) return;
  Waypoint_X = x;
  Waypoint_Y = y;
}

void TCombatObj_GroundUnit::Control_Speed(float t) {
  // Immobile units leave here because their acceleration is 0, and destroyed ones because
  // Start_Dying has already stopped them.
  if (!(Acceleration > 0) || !(Deceleration > 0) || Is_Destroyed) return;
  const float a = Combat_Scale(Acceleration * t), b = Combat_Scale(Deceleration * t),
              s = Combat_Scale(Speed * t);
  const float turn_speed = Max_Speed * (Game_Settings ? Game_Settings->Ground_Unit_Factor_1 : 0.1f);
  const float slow_speed = Max_Speed * (Game_Settings ? Game_Settings->Ground_Unit_Factor_2 : 0.1f);
  // The limit is set in degrees: 45 becomes 45 * pi / 180 = about 0.785 radians.
  const float turn_limit =
      float(Game_Settings ? Game_Settings->Ground_Unit_Count : 45) * Ground_Unit_Pi / 180;
  const float to_waypoint = Get_Flat_Distance(Position, {Waypoint_X, Waypoint_Y, 0});
  // A unit that is not moving gets distance 0, which leads it into the arrival branch below and
  // holds it still.
  const float to_move_point =
      Is_Moving() ? Get_Flat_Distance(Position, {Move_Point_X, Move_Point_Y, 0}) : 0;
  const float e = Ground_Unit_Fold(Desired_Heading - Heading);
  // Number of steps of the present length left before the waypoint counts as reached. At distance
  // 2.1 and 0.1 per step that is (2.1 - 0.1) / 0.1 = 20; the tiny divisor stands in for a unit at
  // rest. The next line sets the braking of that many steps, k * b, against one step's travel:
  // with b = 0.01 it is 0.2 - 0.1, so there is room to speed up.
  const float k = std::fabs(to_waypoint - Ground_Unit_Near) / (s > 0 ? s : 0.00001f);
  const float room = k * b - std::fabs(s);
  // While turning hard the unit keeps to the turn speed, and close to its
  // waypoint to the slow speed: it never speeds up past either.
  const bool turning = std::fabs(e) > turn_limit;
  float ceiling = turning ? std::min(turn_speed, Max_Speed) : Max_Speed;
  if (to_waypoint <= Ground_Unit_Slowing_Distance) ceiling = std::min(ceiling, slow_speed);
  // The first branch that fits decides, so arrival comes before all others. It also drops the move
  // point, which ends a plain move order.
  if (to_move_point <= Ground_Unit_Near) {
    Speed = 0;
    Has_Move_Point = false;
    Move_Point_X = Move_Point_Y = No_Point;
  } else if (to_waypoint <= Ground_Unit_Near) {
    Speed = 0;
  } else if (turning && Turn_Rate > 0 && to_waypoint < 2 * turn_speed / Turn_Rate) {
    // The waypoint lies inside the turning circle: driving on would circle
    // it for ever, so the unit turns on the spot first.
    Speed = 0;
  } else if (Speed > Max_Speed) {
    // Max_Speed can drop below the current speed, so the surplus is braked off gradually and never
    // past the limit.
    Speed = std::max(Speed - b, Max_Speed);
  } else if (turning && Speed >= turn_speed) {
    Speed = std::max(Speed - b, turn_speed);
  } else if (room > 0 && Speed < ceiling) {
    Speed += a;
    if (Speed + a > ceiling)
      Speed = ceiling;
    else
      Speed = std::min(Speed + b, ceiling);
  } else if (to_waypoint <= Ground_Unit_Slowing_Distance && Speed > slow_speed) {
    Speed = std::max(Speed - b, slow_speed);
  }
}

// ---- Rams ----

void TCombatObj_GroundUnit::Check_Collisions(double elapsed_ms) {
  // Only live combat looks for contacts.
  if (Is_Destroyed || Combat_Replay_Id > 0 || !Combat_Draw_Object_List) return;
  TVector3 contact = Position;
  bool shielded = false;
  // With this order kind the ordered target is tested directly, before the general search. Neither
  // the Rams flag nor hostility is asked for here, and a contact ends the check, so there is one
  // ram per step at most.
  if (Move_Order_Kind == 1 && Move_Target_Id > 0)
    if (const TCombat_Draw_Object* target = Ground_Unit_Piece(Move_Target_Id))
      if (Test_Hit_Ground(*target, contact, elapsed_ms, true, shielded)) {
        // Where shields stopped the contact, the unit's own position serves as the point of the
        // hit.
        Ram(Move_Target_Id, shielded ? Position : contact);
        return;
      }
  // A flying unit searches the ground map's second layer, where no piece
  // stands: it touches nothing to ram.
  if (!Rams || Is_Flying) return;
  std::int32_t hit_id = 0;
  if (!Find_Ground_Hit(hit_id, contact, std::int32_t(Position.X), std::int32_t(Position.Y),
                       elapsed_ms, 0, false, shielded))
    return;
  const TCombat_Draw_Object* hit = Ground_Unit_Piece(hit_id);
  // The piece found may be gone or friendly; only a hostile one is rammed.
  if (hit && Combat_Empires_Hostile(hit->Owner_Empire, Owner_Empire)) Ram(hit_id, contact);
}

// Trades damage between the unit and the piece it touched, each side suffering by the other's
// remaining structure. Both amounts are worked out before either hit lands, or the first hit would
// weaken the second. With a target at 500, a rammer at 200, the default percentages and no extra
// damage, the rammer takes 300 and the target 200.
void TCombatObj_GroundUnit::Ram(std::int32_t target_id, const TVector3& contact) {
  Create_Explosion_Random(Ground_Unit_Text(Sec::CombatObj_GroundUnit, Ground_Unit_Explosion_Text),
                          contact, 0, {});
  TCombat_Draw_Object* target = Ground_Unit_Piece(target_id);
  if (!target) return;
  float to_self =
      std::trunc(target->Get_Current_Structure() * Ground_Unit_Ram_Percent(true) / 100) +
      float(target->Get_Kind4_Damage());
  const float to_target =
      std::trunc(Get_Current_Structure() * Ground_Unit_Ram_Percent(false) / 100) +
      float(Get_Kind4_Damage());
  // Against a planet, asteroid or star the structure does not count: the rammer takes the fatal
  // amount instead.
  const std::uint8_t type = target->Get_Type_Code();
  if (type == Combat_Piece_Kind::Planet || type == Combat_Piece_Kind::Asteroid ||
      type == Combat_Piece_Kind::Star)
    to_self = Ground_Unit_Fatal_Ram;
  target->Take_Hit(Piece_Id, 0, false, true, true, contact, "", to_target);
  if (Rams || Seeks_Contact) {
    // Its item goes with it, so the unit does not outlive the combat.
    Take_Hit(target_id, 0, false, true, true, contact, "",
             std::max(to_self, Ground_Unit_Spent_Ram));
    // Take_Hit may leave the unit standing, for instance when the damage type absorbs the hit, so
    // the death is started here. The test keeps it from starting twice.
    if (!Is_Destroyed) Start_Dying();
    Speed = 0;
  } else {
    Take_Hit(target_id, 0, false, true, true, contact, "", to_self);
  }
}

// ---- Hits ----

void TCombatObj_GroundUnit::Take_Hit(std::int32_t attacker_id, std::int16_t damage_type,
                                     bool forced, bool flag_a, bool flag_b,
                                     const TVector3& position, const std::string& text,
                                     float amount) {
  // Runs ahead of the tests below, so the base class hears of each hit, including those that a
  // replay or a destroyed unit then ignores.
  TCombat_Draw_Object::Take_Hit(attacker_id, damage_type, forced, flag_a, flag_b, position, text,
                                amount);
  // In a replay only forced hits change the unit. One already destroyed takes no more damage, so
  // its dying time is not drawn again.
  if ((Combat_Replay_Id > 0 && !forced) || Is_Destroyed) return;
  const TDamage_Type* type =
      damage_type == 0 ? Get_First_Damage_Type() : Get_Damage_Type(damage_type);
  float effect_amount = amount;
  // The effects of the damage type may absorb the whole hit, in which case the item takes nothing.
  // An unknown type absorbs nothing.
  const bool absorbed =
      type && type->Apply_Effects(Damage_Target::Combat_Piece, nullptr, this, effect_amount);
  if (!absorbed && amount > 0 &&
      Damage_Item(attacker_id, damage_type, flag_a, flag_b, position, text, amount))
    Start_Dying();
  // Raised for absorbed hits too, since the effects may have altered the unit even though the item
  // took no damage.
  if (amount > 0) Recompute_Pending = true;
}

// Passes the damage to the item and returns true when the unit is to die, on which Take_Hit starts
// the death. An item of its own is hit directly; otherwise the game object applies the damage to
// its cargo and settles which item is lost.
bool TCombatObj_GroundUnit::Damage_Item(std::int32_t attacker_id, std::int16_t damage_type,
                                        bool flag_a, bool flag_b, const TVector3& position,
                                        const std::string& text, float amount) {
  const std::int32_t side = Get_Direction_Sector(position);
  const std::int32_t source = Get_Source_Object_Id(attacker_id);
  // Simulated and replayed hits must not raise game events.
  const bool quiet = Combat_Is_Simulation || Combat_Replay_Id > 0;
  if (Own_Item_Design > 0) {
    if (!Own_Item) return false;
    TCargo_Hit hit;
    hit.Attacker_Id = source;
    hit.Damage_Type = damage_type;
    hit.Damage = amount;
    hit.Order_Mode = side;
    hit.Suppress_Events = quiet;
    hit.Victim_System = Combat_System_Number;
    hit.Victim_Location = Combat_Sector;
    return Own_Item->Apply_Damage(hit);
  }
  TSpace_Object* object = Get_Space_Object();
  if (!object) return false;
  TDamage_Arguments damage;
  damage.Attacker_Id = source;
  damage.Damage_Type = damage_type;
  damage.Amount = amount;
  damage.Weapon_Family = text;
  damage.Quarter = std::uint8_t(side);
  damage.Byte_1 = flag_a;
  damage.Byte_2 = flag_b;
  damage.Quiet = quiet;
  damage.Registry = Space_Object_List.get();
  // The recalculation is left to Recompute, which runs at the end of the time step.
  damage.Recalculate = false;
  bool hit = false;
  return object->Damage_Cargo(this, damage, hit);
}

void TCombatObj_GroundUnit::Start_Dying() {
  // Pieces of the same game object cache pointers into one cargo, and the loss of an item can
  // leave those stale, so they look theirs up again.
  if (Combat_Draw_Object_List) Combat_Draw_Object_List->Refresh_Unit_Cargo_Items(Object_Id);
  // Cleared after the refresh, which may have filled it again. Later getters search anew and
  // report zero or empty text if the item is gone.
  Item_Cache = nullptr;
  Set_Destroyed(true);
  Dying_Time = float(Random_Integer(2000, 4000));
  Explosion_Timer = 0;
  Fall_Speed = 0;
  if (Is_Flying) {
    Fall_Speed = Ground_Unit_Fall_Start;
    // A random share of the turn rate, either way: a draw of 15 gives 0.5 * Turn_Rate. Each axis
    // draws its own, so the unit tumbles.
    const auto spin = [this] { return float(Random_Integer(0, 20) - 10) / 10 * Turn_Rate; };
    Spin_Heading = spin();
    Spin_Pitch = spin();
    Spin_Roll = spin();
  }
  Speed = 0;
}

// ---- Fires and death ----

void TCombatObj_GroundUnit::Update_Damage_Fires(float t) {
  const float current = Get_Current_Structure(), maximum = Get_Maximum_Structure();
  std::int32_t fires = 0;
  // Fires start at half structure. The lower bound on the maximum also shuts out a missing item,
  // whose zeros would lead to a division by zero.
  if (current <= maximum / 2 && maximum >= 1) {
    // Larger units have more fires, up to the number of slots, and lose one for each full share
    // still standing. With maximum 400 and 150 left, n = 2 + 1 = 3, a share is 400 * 0.75 / 3 =
    // 100, one share stands, and 3 - 1 = 2 fires burn.
    const std::int32_t n = std::min(
        Fire_Slots, std::int32_t(std::trunc(maximum / Ground_Unit_Fire_Structure_Step)) + 1);
    fires = n - std::int32_t(std::trunc(current / (maximum * 0.75f / float(n))));
  }
  fires = std::clamp(fires, 0, Fire_Slots);
  // A repaired unit stops burning, but its slots keep their points and effects, so later fires
  // break out at the same places.
  if (fires == 0 || Is_Destroyed) {
    Burning = false;
    Fire_Timer = 0;
    Fire_Count = 0;
    return;
  }
  Burning = true;
  const std::string names = Ground_Unit_Text(Sec::CombatObj_Ship, Ground_Unit_Fire_Effect_Text);
  for (std::int32_t n = 0; n < Fire_Slots; ++n)
    if (Fire_Effects[std::size_t(n)] == 0) {
      Get_Random_Model_Point(Fire_Points[std::size_t(n)]);
      Fire_Effects[std::size_t(n)] = std::int16_t(Get_Random_Bitmap_Effect(names));
    }
  if (Fire_Count == 0) Fire_Timer = 0;
  Fire_Count = fires;
  Fire_Timer += Combat_Scale(t);
  // The threshold is drawn anew in each step, so the puffs come irregularly, somewhat over 100
  // scaled ms apart.
  if (Fire_Timer < float(100 + Random_Integer(1, 50))) return;
  Fire_Timer = 0;
  for (std::int32_t n = 0; n < Fire_Count; ++n) {
    TVector3 world;
    // The fire points are kept in model space and turned into world points for each puff, which
    // ties the fires to the moving unit.
    Transform_Point_B(Fire_Points[std::size_t(n)], world);
    TVector3 drift{world.X - Position.X, world.Y - Position.Y, world.Z - Position.Z};
    const float length = std::sqrt(drift.X * drift.X + drift.Y * drift.Y + drift.Z * drift.Z);
    // Smoke drifts away from the centre at a fixed rate and upwards, which is negative Z. An
    // offset of (3, 4, 0) has length 5, so f = 0.0002 and the drift is (0.0006, 0.0008, -0.001). A
    // fire right at the centre just rises.
    const float f = length > 0 ? Ground_Unit_Smoke_Drift / length : 0;
    drift = {drift.X * f, drift.Y * f, -Ground_Unit_Smoke_Drift};
    Create_Explosion(Fire_Effects[std::size_t(n)], world, 0, false, Ground_Unit_Smoke_Ms, 0, 0,
                     drift);
  }
}

void TCombatObj_GroundUnit::Step_Death(float t) {
  // Death_Ended lets the final blast, the ground mark and the removal happen once, though steps
  // may still come before the piece is gone.
  if (!Is_Destroyed || Death_Ended) return;
  const float s = Combat_Scale(t);
  const std::string name = Ground_Unit_Text(Sec::CombatObj_GroundUnit, Ground_Unit_Explosion_Text);
  Explosion_Timer += s;
  if (Explosion_Timer > Ground_Unit_Explosion_Interval_Ms) {
    // Each burst scatters a few small explosions around the unit, with random delays so that they
    // do not go off together.
    const std::int32_t count = Random_Integer(2, 4);
    for (std::int32_t n = 0; n < count; ++n) {
      const TVector3 at{Position.X + Ground_Unit_Offset(Radius),
                        Position.Y + Ground_Unit_Offset(Radius),
                        Position.Z + Ground_Unit_Offset(Radius)};
      Create_Explosion_Random_Sized(name, at, Radius / 1.5f, float(Random_Integer(1, 500)), {});
    }
    Explosion_Timer = 0;
  }
  if (Is_Flying) {
    Heading += Spin_Heading * s;
    Pitch += Spin_Pitch * s;
    Roll += Spin_Roll * s;
    Fall_Speed += Ground_Unit_Fall_Gain;
    const float z = Position.Z + s * Fall_Speed;
    // Calls the base method so that the item, if there still is one, does not follow the falling
    // wreck.
    TCombat_Draw_Object::Set_Position({Position.X, Position.Y, z});
    // Ground level is Z = 0 and the air above it is negative. Touching down uses up the dying
    // time, so the death ends in this same step; a unit whose time runs out first ends in the air.
    if (z >= 0) Dying_Time = 0;
  }
  Dying_Time -= s;
  if (Dying_Time > 0) return;
  // The last blast is larger than the earlier ones: radius 3 gives 4.5 here against 2 above.
  Create_Explosion_Random_Sized(name, Position, Radius * 1.5f, 0, {});
  Combat_Leave_Ground_Mark(Position, Ground_Unit_Mark_Kind, Radius);
  Death_Ended = true;
  // The dying time is a draw of its own: a replay hides the fallen piece and
  // takes it away at its recorded removal.
  if (Combat_Replay_Id > 0)
    Set_Shown(false);
  else
    Queue_For_Deletion();
}

// ---- Values through the item ----

std::uint16_t TCombatObj_GroundUnit::Get_Design_Empire() const {
  const TCargo_Item* item = Get_Cargo_Item();
  // The getters that follow share this pattern: the value comes from the item at each call, and
  // without an item the result is 0, nullptr or empty text.
  return item ? item->Get_Unit_Design_Empire_Id() : 0;
}

void TCombatObj_GroundUnit::Set_Position(const TVector3& position) {
  TCombat_Draw_Object::Set_Position(position);
  // Keeps the item at the position of its piece; Advance relies on this for each move.
  if (TCargo_Item* item = Get_Cargo_Item()) item->Set_Position(position);
}

bool TCombatObj_GroundUnit::Has_Ability_140() const {
  const TCargo_Item* item = Get_Cargo_Item();
  return item && item->Unit_Has_Ability_140(Combat_System_Number, Combat_Sector);
}

// A unit item launches nothing of its own.
std::int32_t TCombatObj_GroundUnit::Get_Launch_Unit_Type() const {
  return 0;
}

float TCombatObj_GroundUnit::Get_Shields() const {
  const TCargo_Item* item = Get_Cargo_Item();
  return item ? float(item->Get_Unit_Shields()) : 0;
}

float TCombatObj_GroundUnit::Get_Maximum_Shields() const {
  const TCargo_Item* item = Get_Cargo_Item();
  return item ? float(item->Get_Unit_Max_Shields()) : 0;
}

void TCombatObj_GroundUnit::Set_Shields(float points) {
  if (TCargo_Item* item = Get_Cargo_Item()) item->Set_Unit_Shields(points);
}

float TCombatObj_GroundUnit::Get_Maximum_Armor() const {
  const TCargo_Item* item = Get_Cargo_Item();
  return item ? float(item->Get_Unit_Armor_Structure()) : 0;
}

float TCombatObj_GroundUnit::Get_Armor() const {
  const TCargo_Item* item = Get_Cargo_Item();
  return item ? float(item->Get_Unit_Armor_Left()) : 0;
}

float TCombatObj_GroundUnit::Get_Damage() const {
  const TCargo_Item* item = Get_Cargo_Item();
  return item ? float(item->Get_Damage()) : 0;
}

float TCombatObj_GroundUnit::Get_Current_Structure() const {
  const TCargo_Item* item = Get_Cargo_Item();
  return item ? float(item->Get_Current_Structure()) : 0;
}

float TCombatObj_GroundUnit::Get_Maximum_Structure() const {
  const TCargo_Item* item = Get_Cargo_Item();
  return item ? float(item->Get_Max_Structure()) : 0;
}

std::int32_t TCombatObj_GroundUnit::Get_Damage_Percent() const {
  const float maximum = Get_Maximum_Structure();
  if (maximum < 1) return 0;
  // Truncating the part left rounds the damage up: 299 of 300 gives 99 left and so 1 percent,
  // which lets a slight hit show.
  const std::int32_t left = std::int32_t(std::trunc(Get_Current_Structure() / maximum * 100));
  return std::clamp(100 - left, 0, 100);
}

TVehicle_Design* TCombatObj_GroundUnit::Get_Vehicle_Design() const {
  const TCargo_Item* item = Get_Cargo_Item();
  return item ? item->Get_Unit_Design() : nullptr;
}

void TCombatObj_GroundUnit::Get_Name(std::string& text) const {
  if (Own_Item_Design > 0) {
    text = Ground_Unit_Text(Sec::CombatObj_GroundUnit, Ground_Unit_Own_Name_Text);
    return;
  }
  const TCargo_Item* item = Get_Cargo_Item();
  text = item ? item->Get_Description() : std::string();
}

void TCombatObj_GroundUnit::Get_Type_Name(std::string& text) const {
  const TCargo_Item* item = Get_Cargo_Item();
  text = item ? item->Get_Unit_Name() : std::string();
}

void TCombatObj_GroundUnit::Get_Class_Name(std::string& text) const {
  const TCargo_Item* item = Get_Cargo_Item();
  text = item ? item->Get_Amount_Text() : std::string();
}

void TCombatObj_GroundUnit::Get_Armor_Text(std::string& text) const {
  const TCargo_Item* item = Get_Cargo_Item();
  text = item ? item->Get_Armor_Text() : std::string();
}

void TCombatObj_GroundUnit::Get_Shields_Text(std::string& text) const {
  const TCargo_Item* item = Get_Cargo_Item();
  text = item ? item->Get_Shields_Text() : std::string();
}

void TCombatObj_GroundUnit::Get_Hull_Damage_Text(std::string& text) const {
  const TCargo_Item* item = Get_Cargo_Item();
  text = item ? item->Get_Internal_Text() : std::string();
}

void TCombatObj_GroundUnit::Get_Hull_Text(std::string& text) const {
  const TCargo_Item* item = Get_Cargo_Item();
  text = item ? item->Get_Structure_Text() : std::string();
}

void TCombatObj_GroundUnit::Get_Crew_Text(std::string& text) const {
  const TCargo_Item* item = Get_Cargo_Item();
  text = item ? item->Get_Extra_Text() : std::string();
}

void TCombatObj_GroundUnit::Get_Supplies_Text(std::string& text) const {
  // Supplies and ordnance are held by the piece itself, so these two texts do not need an item.
  text = Real_To_Text(Supplies) + "/" + Real_To_Text(Supply_Capacity);
}

void TCombatObj_GroundUnit::Get_Ordnance_Text(std::string& text) const {
  text = Real_To_Text(Ordnance) + "/" + Real_To_Text(Ordnance_Capacity);
}

std::uint8_t TCombatObj_GroundUnit::Get_Vehicle_Size_Type() const {
  const TCargo_Item* item = Get_Cargo_Item();
  const TVehicle_Size* size = item ? item->Get_Unit_Vehicle_Size() : nullptr;
  return size ? size->Vehicle_Type : 0;
}

std::int32_t TCombatObj_GroundUnit::Get_Component_Count() const {
  const TCargo_Item* item = Get_Cargo_Item();
  return item ? item->Get_Unit_Component_Count() : 0;
}

TVehicle_Comp_Rec* TCombatObj_GroundUnit::Get_Component(std::int32_t n) const {
  const TCargo_Item* item = Get_Cargo_Item();
  TVehicle_Comp_Rec* record = item ? item->Get_Unit_Component(n) : nullptr;
  // The record is stamped with the piece's owner at each fetch, so callers get it under the
  // present owner.
  if (record) record->Set_Empire_Id(Owner_Empire);
  return record;
}

TVehicle_Comp_Rec* TCombatObj_GroundUnit::Find_Component(std::int32_t key_1,
                                                         std::int32_t key_2) const {
  const TCargo_Item* item = Get_Cargo_Item();
  std::int32_t index = 0;
  TVehicle_Comp_Rec* record =
      item ? item->Find_Unit_Component(key_1, std::uint8_t(key_2), index) : nullptr;
  if (record) record->Set_Empire_Id(Owner_Empire);
  return record;
}

TStratagem* TCombatObj_GroundUnit::Get_Stratagem() const {
  const TCargo_Item* item = Get_Cargo_Item();
  return item ? item->Get_Unit_Stratagem() : nullptr;
}

std::uint8_t TCombatObj_GroundUnit::Get_Target_Kind() const {
  // Works from the type stored by Bind_Item, so it still answers once the item is gone.
  return std::uint8_t(Vehicle_Type_From_Unit_Type(Unit_Type));
}

float TCombatObj_GroundUnit::Get_Attack_Bonus() const {
  const TCargo_Item* item = Get_Cargo_Item();
  return item ? float(item->Get_Unit_Ability_15_Total()) : 0;
}

float TCombatObj_GroundUnit::Get_Defense_Bonus() const {
  const TCargo_Item* item = Get_Cargo_Item();
  return item ? float(item->Get_Unit_Ability_14_Total()) : 0;
}

// ---- Heading, firing and movement orders ----

void TCombatObj_GroundUnit::Set_Heading(float radians) {
  TCombat_Draw_Object::Set_Heading(radians);
  Heading = radians;
}

bool TCombatObj_GroundUnit::Get_Firing_Point(std::int32_t /*n*/, TVector3& point, bool& from_model,
                                             float& arc_start, float& arc_end) const {
  // The weapon number plays no part: shots leave from the origin of the model, and both ends of
  // the arc are 0.
  point = {};
  from_model = true;
  arc_start = arc_end = 0;
  return true;
}

std::int32_t TCombatObj_GroundUnit::Get_Weapon_Colour() const {
  return std::int32_t(Ground_Unit_Beam_Colour);
}

void TCombatObj_GroundUnit::Move_Toward(float x, float y) {
  if (Is_Destroyed) return;
  // Repeating the current point changes nothing here, but End_Move_Order still runs, so an order
  // to follow a target gives way to this one.
  if (x != Move_Point_X || y != Move_Point_Y) {
    Has_Move_Point = true;
    Move_Point_X = x;
    Move_Point_Y = y;
  }
  End_Move_Order();
}

bool TCombatObj_GroundUnit::Get_Move_Destination(float& x, float& y) const {
  if (Move_Target_Id > 0) {
    std::int32_t target_id = 0;
    x = Move_Point_X;
    y = Move_Point_Y;
    // The cast is needed because the lookup is not const; it is given the caller's x and y, so
    // Move_Point_X and Move_Point_Y are not passed for writing.
    return const_cast<TCombatObj_GroundUnit&>(*this).Get_Order_Target_Point(x, y, target_id);
  }
  x = Move_Point_X;
  y = Move_Point_Y;
  // The point is written even when the result is false, and may then be No_Point, so callers must
  // test the result first.
  return Has_Move_Point;
}
