// Bolts, torpedoes and directed torpedoes: what they take from the firing
// weapon, their flight each step, the hit on their target or its shield,
// the damage rolled at the distance flown, torpedoes shot down, and the
// quads they hand to the presenter.
#include "combat_model/Combat_Shot_Projectiles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "combat_model/CombatObj_Effects.h"
#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "combat_model/Combat_Presenter.h"
#include "core/Global_Random.h"
#include "empire/VehicleDesign_Component.h"
#include "gamedata/Datafile_BitmapEffects.h"
#include "gamedata/Datafile_ShipComponent.h"

namespace {

constexpr std::int32_t Shot_Red = 0x0000FF;  // red in the 0x00BBGGRR colour form
// Experience for an attacker that damages a torpedo; the larger value below replaces it when the
// torpedo is destroyed.
constexpr std::int32_t Shot_Experience_Damage = 5;
constexpr std::int32_t Shot_Experience_Kill = 10;
constexpr float Shot_Two_Pi = 2 * std::numbers::pi_v<float>;
constexpr std::uint32_t Shot_White = 0xFFFFFF;

// Null when there is no piece list. Shots keep ids and look the pieces up at each use, so callers
// test the result.
TCombat_Draw_Object* Shot_Piece(std::int32_t id) {
  return Combat_Draw_Object_List ? Combat_Draw_Object_List->Get_Piece_By_Id(id) : nullptr;
}

bool Shot_Is_Shot_Type(std::uint8_t type) {
  using namespace Combat_Piece_Kind;
  return type == Torpedo || type == Directed_Torpedo || type == Beam || type == Bolt;
}

float Shot_Distance(const TVector3& a, const TVector3& b) {
  const float dx = a.X - b.X, dy = a.Y - b.Y, dz = a.Z - b.Z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// The unit vector from a toward b; zero when they coincide.
TVector3 Shot_Toward(const TVector3& a, const TVector3& b) {
  const float d = Shot_Distance(a, b);
  // Avoids dividing by zero. A shot with a zero direction stays where it is for that step.
  if (!(d > 0)) return {};
  return {(b.X - a.X) / d, (b.Y - a.Y) / d, (b.Z - a.Z) / d};
}

float Shot_Fold_Pi(float a) {
  // fmod leaves a value between minus and plus one full turn, so a single correction is enough. A
  // difference of 6.1 becomes about -0.18, the short way round.
  a = std::fmod(a, Shot_Two_Pi);
  if (a > std::numbers::pi_v<float>) a -= Shot_Two_Pi;
  if (a < -std::numbers::pi_v<float>) a += Shot_Two_Pi;
  return a;
}

// The heading that moves a piece from a to b: movement runs along
// (-sin h, cos h).
float Shot_Angle_To(const TVector3& a, const TVector3& b) {
  // A target straight along +Y gives heading 0. One along +X gives minus a quarter turn, which the
  // next line lifts to three quarters, and -sin of that is +1, toward +X.
  float h = std::atan2(-(b.X - a.X), b.Y - a.Y);
  if (h < 0) h += Shot_Two_Pi;
  return h;
}

}  // namespace

// ---- What the projectiles share ----

void TCombatObj_Projectile::Get_Name(std::string& text) const {
  text = Weapon.Component_Type ? Weapon.Component_Type->Name : std::string();
}

bool TCombatObj_Projectile::Hit_Test(const TVector3& point, TVector3& /*contact*/,
                                     double elapsed_ms, float speed, float radius) const {
  // The reach is the other shot's radius, the way it covers in this step and this piece's radius:
  // 5, 10 and 3 count as a hit up to 18 apart. Including the step's travel keeps a fast shot from
  // jumping over its target. The contact point is left as the caller set it.
  return Shot_Distance(point, Position) <=
         radius + Combat_Scale(speed * float(elapsed_ms)) + Get_Radius();
}

bool TCombatObj_Projectile::Hit_Test_B(const TVector3& point, TVector3& contact, double elapsed_ms,
                                       float speed, float radius) const {
  // The qualified name bypasses virtual dispatch, so an override of Hit_Test in a derived shot
  // would not change this test.
  return TCombatObj_Projectile::Hit_Test(point, contact, elapsed_ms, speed, radius);
}

void TCombatObj_Projectile::Set_Shot_Effect(const std::string& text) {
  Effect_Number = std::int16_t(Find_Bitmap_Effect(text));
  // The radius is half the longer side of the bitmap, so 40 by 16 gives 20. An unknown effect
  // leaves Radius unchanged.
  if (const TBitmap_Effect* effect = Combat_Bitmap_Effect(Effect_Number))
    Radius = std::max(effect->Width, effect->Height) / 2;
}

bool TCombatObj_Projectile::Take_Firing_Values(std::int32_t firer_id, std::int32_t target_id,
                                               bool hit, const TCombat_Weapon_Rec& weapon) {
  const TCombat_Draw_Object* firer = Shot_Piece(firer_id);
  TCombat_Draw_Object* target = Shot_Piece(target_id);
  // Fails before anything is stored, and the callers then return without setting a speed or
  // playing the sound.
  if (!firer || !target) return false;
  Owner = firer->Owner_Empire;
  Set_Owner_Empire(Owner);
  Source_Id = firer_id;
  Target_Id = target_id;
  Weapon = weapon;
  Travelled = 0;
  Target_Is_Shot = Shot_Is_Shot_Type(target->Get_Type_Code());
  // Only a shot fired as a hit marks its target. Torpedoes pass false here, so they leave the mark
  // unset.
  if (Target_Is_Shot && hit) target->Set_Intercepted(true);
  return true;
}

void TCombatObj_Projectile::Timer_Step(double elapsed_ms) {
  TCombat_Draw_Object::Timer_Step(elapsed_ms);
  // Explode only queues the deletion, so steps may still arrive afterwards. They must not move the
  // shot or deal damage again.
  if (Exploded) return;
  const TCombat_Draw_Object* target = Target_Id != 0 ? Shot_Piece(Target_Id) : nullptr;
  // A lost target or a spent range ends the flight in an explosion without damage. Travelled holds
  // the distance up to the previous step, so the step that passes the range is still flown.
  bool done = !target || Weapon.Range < Travelled;
  if (!done) {
    const bool ground = Combat_Planet_Id > 0;
    bool hit = false, shielded = false;
    // Shots are tested directly against each other with no shield check. Other targets go through
    // the space or ground test, which also reports whether a shield was struck.
    if (Target_Is_Shot) {
      TVector3 contact = Position;
      hit = ground ? target->Hit_Test_B(Position, contact, elapsed_ms, Speed, Get_Radius())
                   : target->Hit_Test(Position, contact, elapsed_ms, Speed, Get_Radius());
    } else {
      std::int32_t hit_id = 0;
      TVector3 contact;
      hit = ground ? Test_Ground_Hit_On(hit_id, contact, elapsed_ms, Target_Id, true, shielded)
                   : Test_Space_Hit_On(hit_id, contact, elapsed_ms, Target_Id, true, shielded);
    }
    // Catches a shot that already lies on the target's centre, within its own radius, though the
    // tests above found no contact.
    if (!hit && Shot_Distance(Position, target->Position) <= Get_Radius()) hit = true;
    // Contact is tested before moving, and a shot that hits does not move again. The shield glow
    // and the damage therefore use the position where contact was found.
    if (hit) {
      if (shielded) Create_Shield_Hit(0, Target_Id, 0, false, false, false, Shot_Red, Position);
      Deal_Damage();
      done = true;
    } else {
      Move(*target, elapsed_ms);
    }
  }
  Step_Animation(elapsed_ms);
  // Comes after Deal_Damage, so the target takes the hit while the shot is still unexploded.
  if (done) Explode();
}

void TCombatObj_Projectile::Step_Animation(double elapsed_ms) {
  const TBitmap_Effect* effect = Combat_Bitmap_Effect(Effect_Number);
  if (!effect) return;
  Frame_Timer += Combat_Scale(float(elapsed_ms));
  if (Frame_Timer >= float(effect->Frame_Time)) {
    // Starting again from zero shows one new frame per step at most, however long the step was.
    Frame_Timer = 0;
    if (++Frame > effect->Frame_Count()) Frame = 1;
  }
}

float TCombatObj_Projectile::Roll_Damage() const {
  std::int32_t minimum = 0, maximum = 0;
  // Uses Design_Component without a test, so callers must check it first, as Deal_Damage does. The
  // range is the distance flown, not the distance at firing, so a chase changes the damage.
  Weapon.Design_Component->Get_Damage_At_Range(Combat_Weapon_Level(), Travelled, minimum, maximum);
  const std::int32_t amount = Random_Integer(minimum, maximum);
  const std::int32_t bonus = Combat_Get_Empire_Value_2(Owner);
  // The value is a percentage and may lower the result: a roll of 25 with -20 gives 20. Fractions
  // are dropped.
  return std::trunc(float(amount) * float(bonus + 100) / 100);
}

void TCombatObj_Projectile::Deal_Damage() {
  TCombat_Draw_Object* target = Shot_Piece(Target_Id);
  // An intercepted shot still reaches its target and explodes there, but deals nothing.
  if (Intercepted || !target || !Weapon.Design_Component) return;
  target->Take_Hit(Source_Id, Weapon.Damage_Type, false, true, false, Position, Weapon.Weapon_Text,
                   Roll_Damage());
}

void TCombatObj_Projectile::Explode() {
  // A torpedo can be brought here by Take_Hit as well as by its own step. The flag allows one
  // explosion and one queued deletion.
  if (Exploded) return;
  Exploded = true;
  if (Weapon.Impact_Effect_Random != 0)
    Create_Explosion_Random(Weapon.Impact_Effect, Position, 0, {});
  else
    Create_Explosion_Named(Weapon.Impact_Effect, Position, 0, {});
  Queue_For_Deletion();
}

void TCombatObj_Projectile::Draw_Quad(const TVector3& half_axis) const {
  const TBitmap_Effect* effect = Combat_Bitmap_Effect(Effect_Number);
  if (!effect) return;
  const float length =
      std::sqrt(half_axis.X * half_axis.X + half_axis.Y * half_axis.Y + half_axis.Z * half_axis.Z);
  // Only the direction of the argument matters. Its length is replaced by half the bitmap's width:
  // (0, 2, 0) with width 40 becomes (0, 20, 0). A zero vector is drawn along X.
  const TVector3 axis = length > 0 ? TVector3{half_axis.X / length * effect->Width / 2,
                                              half_axis.Y / length * effect->Width / 2,
                                              half_axis.Z / length * effect->Width / 2}
                                   : TVector3{effect->Width / 2, 0, 0};
  Combat_Presenter().Draw_Effect_Quad(Effect_Number, Frame,
                                      Combat_Axial_Corners(Position, axis, effect->Height / 2),
                                      Shot_White, false);
}

// ---- Bolt ----

void TCombatObj_Weapon_Bolt::Fire_Weapon_Record(std::int32_t firer_id, std::int32_t target_id,
                                                bool hit, const TCombat_Weapon_Rec& weapon) {
  // The later lookups of firer and target are used without a test because this call has just found
  // both.
  if (!Take_Firing_Values(firer_id, target_id, hit, weapon)) return;
  Speed = weapon.Bolt_Speed;
  Hit = hit;
  Straight = !hit;
  const TCombat_Draw_Object* firer = Shot_Piece(firer_id);
  const TCombat_Draw_Object* target = Shot_Piece(target_id);
  TVector3 aim = target->Position;
  // Replaces the target's position with a miss point as the aim. Without it a missed bolt would
  // fly straight at the target.
  if (!hit) Get_Miss_Point(firer, target, aim, true);
  // Final for a missed bolt, which keeps this course. A hitting bolt gets a new direction in each
  // Move.
  Direction = Shot_Toward(Position, aim);
  Combat_Presenter().Play_Sound(weapon.Sound_File, Position);
}

void TCombatObj_Weapon_Bolt::Get_Velocity(TVector3& vector) const {
  TVector3 direction = Direction;
  // A hitting bolt reports the course to where its target is now. If the target is gone, the last
  // flown direction serves.
  if (!Straight)
    if (const TCombat_Draw_Object* target = Shot_Piece(Target_Id))
      direction = Shot_Toward(Position, target->Position);
  vector = {direction.X * Speed, direction.Y * Speed, direction.Z * Speed};
}

void TCombatObj_Weapon_Bolt::Move(const TCombat_Draw_Object& target, double elapsed_ms) {
  const float s = Combat_Scale(Speed * float(elapsed_ms));
  // Aims again every step, so a bolt that is to hit follows a moving target.
  if (!Straight) Direction = Shot_Toward(Position, target.Position);
  const TVector3 old = Position;
  Set_Position(
      {Position.X + Direction.X * s, Position.Y + Direction.Y * s, Position.Z + Direction.Z * s});
  // Must be measured after Set_Position, from the saved old place. Timer_Step compares the sum
  // with the weapon's range, and Roll_Damage uses it as the distance.
  Travelled += Get_Flat_Distance(old, Position);
}

// A missed bolt that still touches its target deals nothing.
void TCombatObj_Weapon_Bolt::Deal_Damage() {
  // The bolt still explodes at that point, since Timer_Step ends the flight whether or not damage
  // was dealt.
  if (!Hit) return;
  TCombatObj_Projectile::Deal_Damage();
}

void TCombatObj_Weapon_Bolt::Render() {
  // The flight direction serves as the long axis, so the bitmap lies along the course.
  if (Is_Visible()) Draw_Quad(Direction);
}

// ---- Torpedo ----

void TCombatObj_Weapon_Torpedo::Fire_Weapon_Record(std::int32_t firer_id, std::int32_t target_id,
                                                   bool /*hit*/, const TCombat_Weapon_Rec& weapon) {
  // The hit result is ignored. Passing false leaves another shot chosen as the target unmarked,
  // and the torpedo simply flies at its target.
  if (!Take_Firing_Values(firer_id, target_id, false, weapon)) return;
  Speed = weapon.Torpedo_Speed;
  Hit_Points = float(weapon.Torpedo_Hit_Points);
  Combat_Presenter().Play_Sound(weapon.Sound_File, Position);
}

void TCombatObj_Weapon_Torpedo::Get_Velocity(TVector3& vector) const {
  const TCombat_Draw_Object* target = Shot_Piece(Target_Id);
  const TVector3 d = target ? Shot_Toward(Position, target->Position) : TVector3{};
  vector = {d.X * Speed, d.Y * Speed, d.Z * Speed};
}

float TCombatObj_Weapon_Torpedo::Get_Current_Structure() const {
  // Rounds most fractions up, so a damaged torpedo does not show too little: 12.3 left reads as
  // 13, while exactly 12 stays 12.
  return std::trunc(Hit_Points + 0.9f);
}

void TCombatObj_Weapon_Torpedo::Take_Hit(std::int32_t attacker_id, std::int16_t damage_type,
                                         bool forced, bool flag_a, bool flag_b,
                                         const TVector3& position, const std::string& text,
                                         float amount) {
  TCombat_Draw_Object::Take_Hit(attacker_id, damage_type, forced, flag_a, flag_b, position, text,
                                amount);
  // In a replay only forced hits lower the hit points. Others stop here, after the base class has
  // handled them.
  if (Combat_Replay_Id > 0 && !forced) return;
  Hit_Points = std::max(Hit_Points - amount, 0.0f);
  if (const TCombat_Draw_Object* attacker = Shot_Piece(attacker_id))
    if (TSpace_Object* object = attacker->Get_Space_Object()) {
      // A surviving torpedo gives the smaller award with the damage done; a destroyed one gives
      // the larger with its full original hit points. An attacker without a space object earns
      // nothing.
      if (Hit_Points > 0)
        object->Gain_Experience(Shot_Experience_Damage, false, amount);
      else
        object->Gain_Experience(Shot_Experience_Kill, false, Weapon.Torpedo_Hit_Points);
    }
  // Shot down this way, the torpedo explodes without dealing its damage, because Explode never
  // calls Deal_Damage.
  if (!(Hit_Points > 0)) Explode();
}

void TCombatObj_Weapon_Torpedo::Move(const TCombat_Draw_Object& target, double elapsed_ms) {
  const float s = Combat_Scale(Speed * float(elapsed_ms));
  // Takes a new direct course to the target each step, with no limit on turning.
  const TVector3 d = Shot_Toward(Position, target.Position);
  const TVector3 old = Position;
  Set_Position({Position.X + d.X * s, Position.Y + d.Y * s, Position.Z + d.Z * s});
  Travelled += Get_Flat_Distance(old, Position);
}

void TCombatObj_Weapon_Torpedo::Render() {
  const TBitmap_Effect* effect = Combat_Bitmap_Effect(Effect_Number);
  if (!effect || !Is_Visible()) return;
  // A billboard has no long axis, so unlike a bolt this quad does not show the flight direction.
  Combat_Presenter().Draw_Effect_Quad(
      Effect_Number, Frame,
      Combat_Billboard_Corners(Position, effect->Width / 2, effect->Height / 2), Shot_White, false);
}

// ---- Directed torpedo ----

void TCombatObj_Weapon_DirectedTorpedo::Fire_Weapon_Record(std::int32_t firer_id,
                                                           std::int32_t target_id, bool hit,
                                                           const TCombat_Weapon_Rec& weapon) {
  TCombatObj_Weapon_Torpedo::Fire_Weapon_Record(firer_id, target_id, hit, weapon);
  const TCombat_Draw_Object* firer = Shot_Piece(firer_id);
  const TCombat_Draw_Object* target = Shot_Piece(target_id);
  // The base call returns nothing, even when it gave up on a missing piece, so both are tested
  // again before use.
  if (!firer || !target) return;
  Turn_Rate = weapon.Turn_Value;
  // The first heading is taken between the centres of firer and target, not from the torpedo's own
  // position. Move corrects it from there.
  Heading = Shot_Angle_To(firer->Position, target->Position);
}

void TCombatObj_Weapon_DirectedTorpedo::Move(const TCombat_Draw_Object& target, double elapsed_ms) {
  const float s = Combat_Scale(Speed * float(elapsed_ms));
  const float step = Combat_Scale(Turn_Rate * float(elapsed_ms));
  const float course = Shot_Angle_To(Position, target.Position);
  // Folding picks the shorter way across the zero heading: from 6.2 to a course of 0.1 the turn is
  // about +0.18, not -6.1.
  const float turn = Shot_Fold_Pi(course - Heading);
  // A remaining turn within this step's limit snaps to the course, which stops the heading from
  // swinging to and fro around it. Otherwise it turns by the limit, and the added full turn keeps
  // the result from going negative.
  if (std::fabs(turn) <= step)
    Heading = course;
  else
    Heading = std::fmod(Heading + (turn > 0 ? step : -step) + Shot_Two_Pi, Shot_Two_Pi);
  // Height follows the target apart from the heading, by at most twice the level step: with s at
  // 3, a target 10 higher gives 6 and one 4 higher gives 4.
  const float dz = std::clamp(target.Position.Z - Position.Z, -2 * s, 2 * s);
  Set_Position(
      {Position.X - std::sin(Heading) * s, Position.Y + std::cos(Heading) * s, Position.Z + dz});
  // Counts the level step only, so climbing or diving uses up none of the range.
  Travelled += s;
}

void TCombatObj_Weapon_DirectedTorpedo::Render() {
  // Also hidden once its firer is gone, although Timer_Step does not need the firer to keep it
  // flying.
  if (!Shot_Piece(Source_Id) || !Is_Visible()) return;
  // The same heading vector that Move flies along, so the bitmap points where the torpedo is
  // going. Its height change is not shown.
  Draw_Quad({-std::sin(Heading), std::cos(Heading), 0});
}
