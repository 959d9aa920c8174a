// The piece's firing: the reload clock with the time a weapon has been
// ready within the step, whether a weapon may fire at a piece, firing points
// and their arcs, the line of fire of slow shots, the chance to hit, the
// firing passes of a step, the shot a weapon fires and the capture pods a
// ship sends.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "combat_model/Combat_Draw_Object.h"
#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Firing_Pod_Hook.h"
#include "combat_model/Combat_Global.h"
#include "combat_model/Combat_Shot_Beam.h"
#include "combat_model/Combat_Shot_Projectiles.h"
#include "core/Global_Random.h"
#include "empire/VehicleDesign_Component.h"
#include "gamedata/Datafile_DamageTypes.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_ShipComponent.h"

namespace {

// Turns ready weapons into shots in the combat list. Count_Down_Reloads runs first in a step and
// notes how long each weapon has been ready; Fire_Weapons then takes each weapon through target
// checks, firing point, line of fire and hit roll before Fire_Weapon builds, adds and logs the
// shot. Restart_Reload credits the ready time to the next reload, so a fast weapon can fire
// several times in one step. Capture pods go into the same list, but are built by an installed
// maker function.
constexpr float Firing_Two_Pi = 2 * std::numbers::pi_v<float>;
constexpr float Firing_Far = 100000000.0f;
// Bounds the shots one weapon can fire per call; without it a weapon with no reload time would
// fire on until its supplies or target gave out.
constexpr int Firing_Pass_Limit = 11;
constexpr int Firing_Planet_Points = 8;

float Firing_Fold(float a) {
  // The remainder keeps the sign of its input, so a negative angle needs one turn added
  // afterwards.
  a = std::fmod(a, Firing_Two_Pi);
  if (a < 0) a += Firing_Two_Pi;
  return a;
}

float Firing_Distance(const TVector3& a, const TVector3& b) {
  const float dx = a.X - b.X, dy = a.Y - b.Y, dz = a.Z - b.Z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// A point of a model's own frame in combat space, by the model's place and
// heading.
TVector3 Firing_Model_Point(const TXFile_Object_Placement& model, const TVector3& point) {
  // Turns the point about the vertical axis only; its height is just added to the model's.
  const float c = std::cos(model.Get_Heading()), s = std::sin(model.Get_Heading());
  return {model.f_position.x + point.X * c - point.Y * s,
          model.f_position.y + point.X * s + point.Y * c, model.f_position.z + point.Z};
}

bool Firing_Uses_Model_Points(std::uint8_t type) {
  using namespace Combat_Piece_Kind;
  return type == Ship || type == Unit || type == Ground_Unit;
}

std::unique_ptr<TCombat_Draw_Object> Firing_New_Shot(std::uint8_t delivery) {
  switch (delivery) {
    case 1:
      return std::make_unique<TCombatObj_Weapon_Bolt>();
    case 2:
      return std::make_unique<TCombatObj_Weapon_Beam>();
    case 3:
      return std::make_unique<TCombatObj_Weapon_Torpedo>();
    case 4:
      return std::make_unique<TCombatObj_Weapon_DirectedTorpedo>();
    default:
      // An unknown delivery kind gives no shot. Fire_Weapon then fails, and Fire_Weapons spends
      // neither reload nor supplies on it.
      return nullptr;
  }
}

}  // namespace

void TCombat_Draw_Object::Count_Down_Reloads(double elapsed_ms) {
  if (Is_Removed) return;
  const float s = Combat_Scale(float(elapsed_ms));
  for (TCombat_Weapon_Rec& w : Weapons) {
    // With 20 ms left and a step of 50 the weapon is ready for 30 ms. The value is set anew each
    // step, not added up, so a weapon that waits long cannot save up shots.
    if (s < w.Reload_Left) {
      w.Reload_Left -= s;
      w.Ready_Time = 0;
    } else {
      w.Ready_Time = s - w.Reload_Left;
      w.Reload_Left = 0;
    }
  }
}

void TCombat_Draw_Object::Restart_Reload(std::int32_t n) {
  if (n < 1 || n > Weapon_Count()) return;
  TCombat_Weapon_Rec& w = Weapons[std::size_t(n) - 1];
  // With 30 ms of ready time a reload of 100 starts at 70. A reload of 20 is used up entirely: 10
  // ms of ready time remain, the weapon can fire again in the next pass, and that second reload
  // starts at 10.
  w.Reload_Left = float(w.Reload_Time + Reload_Penalty);
  if (!(w.Ready_Time > 0)) return;
  const float ready = w.Ready_Time;
  w.Ready_Time = 0;
  if (w.Reload_Left > ready) {
    w.Reload_Left -= ready;
  } else {
    w.Ready_Time = ready - w.Reload_Left;
    w.Reload_Left = 0;
  }
}

void TCombat_Draw_Object::Reset_All_Reloads() {
  for (TCombat_Weapon_Rec& w : Weapons) w.Reload_Left = float(w.Reload_Time + Reload_Penalty);
}

// Passes a target only if every test lets it through. Setting range_unchecked leaves out the
// distance, which lets a target be picked before it comes within range.
bool TCombat_Draw_Object::Can_Weapon_Target(const TCombat_Draw_Object* target,
                                            const TCombat_Weapon_Rec& w, bool range_unchecked,
                                            std::uint8_t target_kind) const {
  if (!target || target->Is_Destroyed) return false;
  // Confusion lifts the ban on friendly targets, which is how a confused piece can pick its own
  // side.
  if (Confusion_Time == 0 && Combat_Empires_Friendly(Owner_Empire, target->Owner_Empire))
    return false;
  if (w.Disabled) return false;
  if (!range_unchecked && Get_Distance_To(target) > w.Range) return false;
  // Supplies and ordnance must cover one whole shot. Fire_Weapons deducts after each shot, so a
  // later weapon or pass sees what is left.
  if (Get_Supplies() < double(w.Supplies_Per_Shot) || Get_Ordnance() < double(w.Ordnance_Per_Shot))
    return false;
  if (w.Design_Component && w.Design_Component->Weapon_Properties &&
      !w.Design_Component->Weapon_Properties->Can_Target_Vehicle_Type(target_kind))
    return false;
  // A damage type number outside the table gives no type, and the two tests that need one are then
  // skipped.
  const TDamage_Type* type = w.Damage_Type >= 1 && w.Damage_Type <= Damage_Type_Count
                                 ? Get_Damage_Type(w.Damage_Type)
                                 : nullptr;
  if (type && !type->Can_Affect(*target, target_kind)) return false;
  if (Combat_Get_Empire_Flag_1(Owner_Empire) == 0 && type && type->Restricted_Use) return false;
  if (Combat_Get_Empire_Flag_2(Owner_Empire) == 0 && target->Is_Planet()) return false;
  return true;
}

// The caller must look at from_model: a planet's point is already in combat space, while a model's
// point is in its own frame and has to be transformed first.
bool TCombat_Draw_Object::Get_Firing_Point(std::int32_t n, TVector3& point, bool& from_model,
                                           float& arc_start, float& arc_end) const {
  from_model = true;
  point = {};
  arc_start = arc_end = 0;
  if (Is_Planet()) {
    from_model = false;
    // Eight points stand 45 degrees apart on the rim, and another number counts as the first.
    // Angle 0 points along +Y: with heading 0, point 3 lies at 90 degrees, which is at -X from the
    // centre.
    const float a = Get_Heading() + (n >= 1 && n <= Firing_Planet_Points ? float(n - 1) : 0) *
                                        std::numbers::pi_v<float> / 4;
    const float r = Get_Radius();
    point = {Position.X - std::sin(a) * r, Position.Y + std::cos(a) * r, Position.Z};
    return true;
  }
  if (Model_Count() == 0) return true;
  D3DVECTOR at{0, 0, 0};
  std::int16_t start = 0, end = 0;
  Model_Set.Get_Firing_Point(n, at, from_model, start, end);
  point = {at.x, at.y, at.z};
  arc_start = start;
  arc_end = end;
  return true;
}

// Picks the point nearest the target. Planet points have no arcs, while model points must have the
// target in their arc. If none fits, the result is false with number 0 and point is left as the
// caller passed it.
bool TCombat_Draw_Object::Find_Firing_Point(const TVector3& target_point, TVector3& point,
                                            bool& from_model, std::int32_t& number) const {
  number = 0;
  from_model = true;
  float best = Firing_Far;
  bool found = false;
  if (Is_Planet()) {
    for (std::int32_t n = 1; n <= Firing_Planet_Points; ++n) {
      TVector3 rim;
      bool model_point = false;
      float a = 0, b = 0;
      Get_Firing_Point(n, rim, model_point, a, b);
      const float d = Firing_Distance(target_point, rim);
      if (d < best) {
        best = d;
        point = rim;
        number = n;
        found = true;
      }
    }
    from_model = false;
    return found;
  }
  if (Firing_Uses_Model_Points(Get_Type_Code())) {
    for (std::int32_t m = 1; m <= Model_Count(); ++m) {
      const TXFile_Object_Placement& model = *Model_Set.Model(m);
      for (int i = 1; i <= model.Get_Firing_Point_Count(); ++i) {
        D3DVECTOR at{0, 0, 0};
        std::int16_t arc_start = 0, arc_end = 0;
        model.Get_Firing_Point(i, at, arc_start, arc_end);
        const TVector3 own{at.x, at.y, at.z};
        const TVector3 world = Firing_Model_Point(model, own);
        if (!Is_In_Firing_Arc(target_point, world, arc_start, arc_end, Get_Heading())) continue;
        const float d = Firing_Distance(target_point, world);
        if (d < best) {
          best = d;
          // Distance and arc use the point in combat space, but the model's own point is returned,
          // since from_model is true and the caller transforms it.
          point = own;
          number = i;
          found = true;
        }
      }
    }
    return found;
  }
  // Other pieces fire from their own origin, with number 0 and no arc.
  point = {};
  return true;
}

bool TCombat_Draw_Object::Is_In_Firing_Arc(const TVector3& target_point,
                                           const TVector3& /*firing_point*/, float arc_start,
                                           float arc_end, float heading) const {
  // An arc of 0 to 0 means all round.
  if (arc_start == 0 && arc_end == 0) return true;
  const float degree = std::numbers::pi_v<float> / 180;
  // Arcs come in tenths of a degree and are subtracted from the heading. With heading 0, an arc of
  // 450 to 3150 gives f at 315 degrees and e at 45, the quarter turn ahead.
  const float f = Firing_Fold(heading + Firing_Two_Pi - arc_start / 10 * degree);
  const float e = Firing_Fold(heading + Firing_Two_Pi - arc_end / 10 * degree);
  const float dx = target_point.X - Position.X, dy = target_point.Y - Position.Y;
  float m = Firing_Fold(std::atan2(dy / 10, dx / 10));
  // Moves angle 0 from +X to +Y, the direction of heading 0. A target straight ahead gives 0 and
  // one at +X gives 270. The direction is taken from the piece's position, not from the firing
  // point.
  m = Firing_Fold(m - std::numbers::pi_v<float> / 2);
  // When f is greater than e the arc runs across angle 0, so either side of it counts. In the
  // example above 0 is inside and 270 is outside.
  return f <= e ? f <= m && m <= e : m >= f || m <= e;
}

// A bolt or torpedo whose speed is not above 0 never reaches anything, so
// it has no line of fire.
bool TCombat_Draw_Object::Has_Line_Of_Fire(const TCombat_Draw_Object* target,
                                           const TCombat_Weapon_Rec& w,
                                           const TVector3& start) const {
  // Only bolts and torpedoes travel slowly enough to need this test; the other kinds pass.
  if (w.Delivery_Kind != 1 && w.Delivery_Kind != 3 && w.Delivery_Kind != 4) return true;
  if (!target) return false;
  const float v = w.Delivery_Kind == 1 ? w.Bolt_Speed : w.Torpedo_Speed;
  if (!(v > 0)) return false;
  TVector3 velocity;
  target->Get_Velocity(velocity);
  const TVector3& p = target->Position;
  const float r = target->Is_Planet() ? target->Get_Planet_Radius() : target->Radius / 2;
  // Tries each whole unit of flight up to the range, with the target moved on for the time the
  // shot needs. At shot speed 2, a target 60 away with r of 10, leaving at speed 1, is reached at
  // 100 units: it is then 110 away. With a range of 99 there is no line of fire.
  for (int i = 1; float(i) <= w.Range; ++i) {
    const float t = float(i) / v;
    const TVector3 q{p.X + velocity.X * t, p.Y + velocity.Y * t, p.Z + velocity.Z * t};
    if (float(i) >= Get_Flat_Distance(start, q) - r) return true;
  }
  return false;
}

std::int32_t TCombat_Draw_Object::Get_To_Hit_Chance(const TCombat_Draw_Object* target,
                                                    const TCombat_Weapon_Rec& w) const {
  // A chance of 0 cannot win against a roll that starts at 1, so a weapon without a component or
  // its weapon data never hits this way.
  if (!target || !w.Design_Component || !w.Design_Component->Weapon_Properties) return 0;
  const float d = Get_Distance_To(target);
  const std::int32_t base =
      w.Design_Component->Get_Accuracy_At_Range(std::int32_t(d), Combat_Weapon_Level());
  // Accuracy 40, a setting of 20, attack bonuses of 10 and defence bonuses of 25 give 45, with the
  // sector and empire values at 0.
  const float chance = float(base) + float(Game_Settings ? Game_Settings->Combat_Value_147 : 100) +
                       (Get_Attack_Bonus() + Get_Combat_Bonus()) -
                       (target->Get_Defense_Bonus() + target->Get_Combat_Bonus()) +
                       float(Get_Combat_Sector_Value()) +
                       float(Combat_Get_Empire_Value_1(Owner_Empire));
  // However one-sided the sum, a small chance remains: 0 or less becomes 1, and 100 or more
  // becomes 99.
  if (chance <= 0) return 1;
  if (chance >= 100) return 99;
  return std::int32_t(chance);
}

void TCombat_Draw_Object::Fire_Weapons() {
  if (Weapons.empty() || Is_Removed || !Combat_Draw_Object_List) return;
  bool fired = true;
  // Each pass gives every weapon at most one shot, and the passes go on while any weapon fired. A
  // weapon takes part again only if Restart_Reload left its reload at 0.
  for (int pass = 1; pass <= Firing_Pass_Limit && fired; ++pass) {
    fired = false;
    for (std::int32_t n = 1; n <= Weapon_Count(); ++n) {
      // A copy, so the costs and the target used below stay the same while the shot is made.
      const TCombat_Weapon_Rec w = Weapons[std::size_t(n) - 1];
      if (w.Target_Id <= 0 || w.Reload_Left > 0) continue;
      const TCombat_Draw_Object* target = Combat_Draw_Object_List->Get_Piece_By_Id(w.Target_Id);
      if (!target || !Can_Weapon_Target(target, w, false, target->Get_Target_Kind())) continue;
      TVector3 point;
      bool from_model = false;
      std::int32_t number = 0;
      if (!Find_Firing_Point(target->Position, point, from_model, number)) continue;
      TVector3 start = point;
      // The untransformed point is kept as well, because Fire_Weapon hands it to beams and to the
      // log.
      if (from_model) Transform_Point(point, start);
      if (!Has_Line_Of_Fire(target, w, start)) continue;
      const bool hit = Get_To_Hit_Chance(target, w) >= Random_Integer(1, 100);
      if (!Fire_Weapon(n, w.Target_Id, 0, false, hit, from_model, number, point, start)) continue;
      // Reached only after a successful shot, so a failed one keeps the weapon ready and costs
      // nothing.
      Restart_Reload(n);
      Add_Supplies(-double(w.Supplies_Per_Shot));
      Add_Ordnance(-double(w.Ordnance_Per_Shot));
      fired = true;
    }
  }
}

// A weapon number outside the list fires nothing.
bool TCombat_Draw_Object::Fire_Weapon(std::int32_t n, std::int32_t target_id, std::int32_t piece_id,
                                      bool forced, bool hit, bool from_model,
                                      std::int32_t point_number, const TVector3& firing_point,
                                      const TVector3& start) {
  if (!Combat_Draw_Object_List || n < 1 || n > Weapon_Count()) return false;
  // Scatters the start of the shot by up to 2 units on each axis for large pieces and half a unit
  // for small ones. The scattered position is the one logged.
  const float shake = Radius > 4 ? 2.0f : 0.5f;
  TVector3 shaken = start;
  shaken.X += Random_Single(-shake, shake);
  shaken.Y += Random_Single(-shake, shake);
  shaken.Z += Random_Single(-shake, shake);
  const TCombat_Draw_Object* target = Combat_Draw_Object_List->Get_Piece_By_Id(target_id);
  if (!target) return false;
  const bool replaying = Combat_Replay_Id > 0;
  if (replaying && !forced) return true;  // the replay brings the recorded shot
  const TCombat_Weapon_Rec w = Get_Weapon(n);
  std::unique_ptr<TCombat_Draw_Object> shot = Firing_New_Shot(w.Delivery_Kind);
  if (!shot) return false;
  TCombat_Draw_Object& made = *shot;
  made.Set_Position(shaken);
  // A planet id above 0 marks a ground combat, which uses the ground picture.
  made.Set_Shot_Effect(Combat_Planet_Id > 0 ? w.Ground_Shot_Picture : w.Space_Shot_Picture);
  const bool torpedo = w.Delivery_Kind == 3 || w.Delivery_Kind == 4;
  // A torpedo is given false whatever was rolled, while the log entry below keeps the rolled
  // result.
  made.Fire_Weapon_Record(Piece_Id, target->Piece_Id, torpedo ? false : hit, w);
  if (w.Delivery_Kind == 2) made.Set_Firing_Point(firing_point, point_number, from_model);
  made.Compute_Target_Class();
  // Ownership passes to the list here, so the shot is fully set up beforehand. The log has to wait
  // for the id this call returns.
  const std::int32_t shot_id = Combat_Draw_Object_List->Add_Piece(std::move(shot), piece_id);
  if (!replaying && Combat_Log)
    Combat_Log->Add_Weapon_Fired(Piece_Id, n, target_id, shaken, firing_point, point_number, hit,
                                 shot_id);
  return true;
}

bool TCombat_Draw_Object::Launch_Capture_Pod(std::int32_t target_id, std::int32_t source_id,
                                             float strength, std::uint8_t kind,
                                             const TVector3& position, std::uint16_t owner) {
  if (target_id <= 0 || !Combat_Draw_Object_List) return false;
  std::unique_ptr<TCombat_Draw_Object> pod =
      Make_Combat_Capture_Pod(target_id, source_id, strength, kind, owner);
  if (!pod) return false;
  pod->Set_Position(position);
  const std::int32_t pod_id = Combat_Draw_Object_List->Add_Piece(std::move(pod), 0);
  // A background combat shows nothing, so its pods need no textures.
  if (!Combat_Is_Background) Combat_Presenter().Load_Piece_Textures(pod_id);
  if (Combat_Replay_Id == 0 && Combat_Log)
    Combat_Log->Add_Capture_Pod_Launched(pod_id, target_id, source_id, strength, kind, position,
                                         owner);
  return true;
}

namespace {
// Shared by the whole program and null until a maker is installed; until then Launch_Capture_Pod
// returns false.
TCombat_Capture_Pod_Maker Firing_Pod_Maker = nullptr;
}  // namespace

TCombat_Capture_Pod_Maker Set_Combat_Capture_Pod_Maker(TCombat_Capture_Pod_Maker maker) {
  // After the swap the parameter holds the former maker, so a caller can put it back later.
  std::swap(maker, Firing_Pod_Maker);
  return maker;
}

std::unique_ptr<TCombat_Draw_Object> Make_Combat_Capture_Pod(std::int32_t target_id,
                                                             std::int32_t source_id, float strength,
                                                             std::uint8_t kind,
                                                             std::uint16_t owner) {
  return Firing_Pod_Maker ? Firing_Pod_Maker(target_id, source_id, strength, kind, owner) : nullptr;
}
