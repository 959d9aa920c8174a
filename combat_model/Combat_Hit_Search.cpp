// What a moving piece touches in a step, in space through the space
// collision map and on the ground through the ground map, with the contact
// test against a candidate's shield, models and core; and the routines
// that create explosions, ring explosions and shield hits and record them.
#include <cmath>

#include "combat_model/CombatObj_Effects.h"
#include "combat_model/Combat_Draw_Object.h"
#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "core/Global_Random.h"
#include "gamedata/Datafile_BitmapEffects.h"

namespace {

// A moving piece asks its collision map for nearby ids, and the first active candidate that passes
// the contact test is the hit. Both contact tests go through Hit_Shield_First for reach and
// shields, then try the target's models, then a simple core distance. The creators of effects add
// a finished piece to the shared piece list and, in a combat that is not a replay, record it in
// the log under the id the list gave. During a replay they create nothing unless forced, so that
// effects are not made twice.
float Hit_Distance(const TVector3& a, const TVector3& b) {
  const float dx = a.X - b.X, dy = a.Y - b.Y, dz = a.Z - b.Z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

bool Hit_Replaying() {
  return Combat_Replay_Id > 0;
}

// Gives null when the list does not exist or does not know the id, so stale ids from a map are
// simply skipped.
const TCombat_Draw_Object* Hit_Piece(std::int32_t id) {
  return Combat_Draw_Object_List ? Combat_Draw_Object_List->Get_Piece_By_Id(id) : nullptr;
}

// The first of the count ids (1-based), other than the mover's own and the
// excluded one, whose active piece passes the contact test.
template <typename Id_At, typename Test>
bool Hit_First_Candidate(std::int32_t own_id, std::int32_t excluded_id, std::int32_t count,
                         Id_At id_at, Test test, std::int32_t& hit_id) {
  // Order decides, not distance: with several pieces in contact, the one listed first by the map
  // is the hit. hit_id is written only on success, so after a miss it keeps the caller's value.
  for (std::int32_t n = 1; n <= count; ++n) {
    const std::int32_t id = id_at(n);
    // The mover would always touch itself, so its own id must be passed over along with the one
    // the caller excludes.
    if (id == own_id || id == excluded_id) continue;
    const TCombat_Draw_Object* candidate = Hit_Piece(id);
    if (candidate && candidate->Is_Active() && test(*candidate)) {
      hit_id = id;
      return true;
    }
  }
  return false;
}

// The shield and reach part both tests share: false when the target is out
// of reach; true with shielded set when its shield stops the mover.
bool Hit_Shield_First(const TCombat_Draw_Object& mover, const TCombat_Draw_Object& target,
                      double elapsed_ms, bool shield_test, bool& shielded, TVector3& contact,
                      float& reach, bool& decided) {
  // The step is the way covered in this time at the current combat speed. With radius 5, speed 0.2
  // and 50 ms, the step is 10 and the reach 15 at normal speed; at speed 7 (x8) they are 80 and
  // 85.
  const float step = Combat_Scale(mover.Get_Speed() * float(elapsed_ms));
  reach = mover.Get_Radius() + step;
  shielded = false;
  // decided tells the caller whether the result is final. Out of reach gives false and decided, a
  // shield gives true and decided, and anything else is undecided and goes on to the models with
  // reach already set.
  decided = true;
  // Measured between centres, with the limit itself still in reach: a reach of 15 and a target
  // radius of 20 let through distances up to 35.
  if (Hit_Distance(mover.Position, target.Position) > target.Get_Radius() + reach) return false;
  if (shield_test) {
    // Any shield left stops the mover where it is, so the contact point is the mover's position
    // and the target's models are not looked at. Without shield_test shields are ignored and
    // shielded stays false.
    shielded = target.Get_Shields() > 0;
    if (shielded) {
      contact = mover.Position;
      return true;
    }
  }
  decided = false;
  return false;
}

}  // namespace

bool TCombat_Draw_Object::Find_Space_Hit(std::int32_t& hit_id, TVector3& contact, double elapsed_ms,
                                         std::int32_t excluded_id, bool shield_test,
                                         bool& shielded) const {
  // Cleared before the early return so that the caller never reads an old value. Each contact test
  // sets it anew, so after a hit it describes the piece that was hit.
  shielded = false;
  if (!Combat_Draw_Object_List || !Combat_Draw_Object_List->Space_Map()) return false;
  std::int32_t count = 0;
  TCombat_Space_Collision_Map::TNear_Ids ids{};
  Combat_Draw_Object_List->Space_Map()->Find_Near_Piece(*this, count, ids, elapsed_ms);
  // The near ids are counted from 1, so n indexes the array directly and slot 0 is not read.
  return Hit_First_Candidate(
      Piece_Id, excluded_id, count, [&ids](std::int32_t n) { return ids[std::size_t(n)]; },
      [&](const TCombat_Draw_Object& candidate) {
        return Test_Hit_Space(candidate, contact, elapsed_ms, shield_test, shielded);
      },
      hit_id);
}

bool TCombat_Draw_Object::Find_Ground_Hit(std::int32_t& hit_id, TVector3& contact,
                                          std::int32_t tile_x, std::int32_t tile_y,
                                          double elapsed_ms, std::int32_t excluded_id,
                                          bool shield_test, bool& shielded) const {
  shielded = false;
  if (!Combat_Draw_Object_List || !Combat_Draw_Object_List->Ground_Map()) return false;
  TGround_Id_List ids;
  // Candidates are gathered around the tile given by the caller, while the contact test below
  // measures from the piece's own Position; the two must belong to the same place.
  const TVector3 place{float(tile_x), float(tile_y), 0};
  Combat_Draw_Object_List->Ground_Map()->Collect_Ids_In_Area(
      place, true, false, ids, float(elapsed_ms), Current_Speed, Radius);
  return Hit_First_Candidate(
      Piece_Id, excluded_id, ids.Count(), [&ids](std::int32_t n) { return ids.Get(n); },
      [&](const TCombat_Draw_Object& candidate) {
        return Test_Hit_Ground(candidate, contact, elapsed_ms, shield_test, shielded);
      },
      hit_id);
}

// Tests one known piece instead of searching the map. No id is excluded here, not even the mover's
// own, so the caller chooses a sensible target.
bool TCombat_Draw_Object::Test_Space_Hit_On(std::int32_t& hit_id, TVector3& contact,
                                            double elapsed_ms, std::int32_t piece_id,
                                            bool shield_test, bool& shielded) const {
  shielded = false;
  const TCombat_Draw_Object* target = Hit_Piece(piece_id);
  if (!target || !target->Is_Active() ||
      !Test_Hit_Space(*target, contact, elapsed_ms, shield_test, shielded))
    return false;
  hit_id = piece_id;
  return true;
}

bool TCombat_Draw_Object::Test_Ground_Hit_On(std::int32_t& hit_id, TVector3& contact,
                                             double elapsed_ms, std::int32_t piece_id,
                                             bool shield_test, bool& shielded) const {
  shielded = false;
  const TCombat_Draw_Object* target = Hit_Piece(piece_id);
  // Unlike the space version, this also turns down a target already marked destroyed, even if it
  // is still active.
  if (!target || !target->Is_Active() || target->Is_Destroyed ||
      !Test_Hit_Ground(*target, contact, elapsed_ms, shield_test, shielded))
    return false;
  hit_id = piece_id;
  return true;
}

bool TCombat_Draw_Object::Test_Hit_Space(const TCombat_Draw_Object& target, TVector3& contact,
                                         double elapsed_ms, bool shield_test,
                                         bool& shielded) const {
  float reach = 0;
  bool decided = false;
  const bool early =
      Hit_Shield_First(*this, target, elapsed_ms, shield_test, shielded, contact, reach, decided);
  if (decided) return early;
  // A starting value for the model test. On a miss contact has still been overwritten, so callers
  // may use it only when the result is true.
  contact = Position;
  if (target.Hit_Test(Position, contact, elapsed_ms, 0, reach)) return true;
  // A mover deep inside the target counts as a hit even when the model test finds nothing: for a
  // target of radius 40, within 20 of its centre. Planets are left out, so for them only the model
  // test decides.
  if (!target.Is_Planet() && Hit_Distance(Position, target.Position) <= target.Get_Radius() / 2) {
    contact = Position;
    return true;
  }
  return false;
}

bool TCombat_Draw_Object::Test_Hit_Ground(const TCombat_Draw_Object& target, TVector3& contact,
                                          double elapsed_ms, bool shield_test,
                                          bool& shielded) const {
  float reach = 0;
  bool decided = false;
  const bool early =
      Hit_Shield_First(*this, target, elapsed_ms, shield_test, shielded, contact, reach, decided);
  if (decided) return early;
  const float d = Hit_Distance(Position, target.Position);
  contact = Position;
  if (target.Hit_Test_B(Position, contact, elapsed_ms, 0, reach)) return true;
  // Either half radius is enough, so the larger one decides: a mover of radius 10 and a target of
  // radius 40 touch at 20 or less. There is no exception for planets here.
  if (d <= Get_Radius() / 2 || d <= target.Get_Radius() / 2) {
    contact = Position;
    return true;
  }
  return false;
}

// ---- Effect pieces ----

std::int32_t TCombat_Draw_Object::Create_Explosion(std::int32_t effect, const TVector3& position,
                                                   std::int32_t piece_id, bool forced,
                                                   float duration, float size, float delay,
                                                   const TVector3& drift) {
  // A forced call is the way through during a replay, with piece_id handed to the list for the new
  // piece. The result 0 means that no explosion was made.
  if ((Hit_Replaying() && !forced) || !Combat_Draw_Object_List) return 0;
  auto explosion = std::make_unique<TCombatObj_Explosion>();
  explosion->Set_Effect(effect);
  explosion->Set_Position(position);
  explosion->Set_Drift(drift);
  // A size or duration of 0 or less leaves the explosion's own value in place, which is how the
  // shorter creators below ask for the default.
  if (size > 0) explosion->Set_Size(size);
  if (duration > 0) explosion->Set_Duration(duration);
  explosion->Set_Delay(delay);
  // The explosion must be fully set up by now, because ownership passes to the list and the local
  // pointer is empty afterwards.
  const std::int32_t id = Combat_Draw_Object_List->Add_Piece(std::move(explosion), piece_id);
  // The log also exists while a replay plays back, so its presence alone is not enough; without
  // the first check a forced explosion would be recorded again. Size and duration are recorded as
  // passed, 0 included.
  if (!Hit_Replaying() && Combat_Log)
    Combat_Log->Add_Explosion_Created(Piece_Id, effect, id, duration, size, delay, drift, position);
  return id;
}

std::int32_t TCombat_Draw_Object::Create_Explosion_Named(const std::string& name,
                                                         const TVector3& position, float delay,
                                                         const TVector3& drift) {
  if (Hit_Replaying()) return 0;
  const std::int32_t effect = Find_Bitmap_Effect(name);
  // A name without an effect gives 0 and no explosion, with no error raised.
  return effect > 0 ? Create_Explosion(effect, position, 0, false, 0, 0, delay, drift) : 0;
}

std::int32_t TCombat_Draw_Object::Create_Explosion_Random(const std::string& name,
                                                          const TVector3& position, float delay,
                                                          const TVector3& drift) {
  // Size 0 keeps the explosion's own size.
  return Create_Explosion_Random_Sized(name, position, 0, delay, drift);
}

std::int32_t TCombat_Draw_Object::Create_Explosion_Random_Sized(const std::string& name,
                                                                const TVector3& position,
                                                                float size, float delay,
                                                                const TVector3& drift) {
  // Checked before the effect is picked, so a replay makes no random choice here; the effect
  // chosen in the live combat is recorded by number.
  if (Hit_Replaying()) return 0;
  const std::int32_t effect = Get_Random_Bitmap_Effect(name);
  return effect > 0 ? Create_Explosion(effect, position, 0, false, 0, size, delay, drift) : 0;
}

std::int32_t TCombat_Draw_Object::Create_Impact_Explosion(const TVector3& position,
                                                          const TVector3& drift,
                                                          const std::string& name,
                                                          std::int32_t chance) {
  // chance is a percentage: with 30, draws of 1 to 30 go on and 31 or more stop; 0 never passes
  // and 100 always does. The replay check stands first so that a replay draws no number.
  if (Hit_Replaying() || chance < Random_Integer(1, 100)) return 0;
  return Create_Explosion_Named(name, position, 0, drift);
}

std::int32_t TCombat_Draw_Object::Create_Impact_Explosion_Random(const TVector3& position,
                                                                 const TVector3& drift,
                                                                 const std::string& name,
                                                                 std::int32_t chance) {
  // The same roll as in Create_Impact_Explosion; a second random choice, of the effect, follows
  // only when it passes.
  if (Hit_Replaying() || chance < Random_Integer(1, 100)) return 0;
  return Create_Explosion_Random(name, position, 0, drift);
}

std::int32_t TCombat_Draw_Object::Create_Ring_Explosion(
    const std::string& name, std::int32_t effect, std::int32_t piece_id, bool forced, float delay,
    const TVector3& position, float start_radius, float size, std::int32_t colour) {
  // A positive effect number wins and the name is then ignored; the name serves only when no
  // number is given. The log gets the number found, so playback needs no name.
  if (effect <= 0) effect = Find_Bitmap_Effect(name);
  if (effect <= 0 || (Hit_Replaying() && !forced) || !Combat_Draw_Object_List) return 0;
  auto ring = std::make_unique<TCombatObj_RingExplosion>();
  ring->Setup(effect, colour, start_radius, size);
  ring->Set_Position(position);
  ring->Set_Delay(delay);
  const std::int32_t id = Combat_Draw_Object_List->Add_Piece(std::move(ring), piece_id);
  if (!Hit_Replaying() && Combat_Log)
    Combat_Log->Add_Ring_Explosion_Created(Piece_Id, effect, id, delay, position, start_radius,
                                           size, colour);
  return id;
}

// A shield hit on anything but a ship shows nothing and goes at once.
std::int32_t TCombat_Draw_Object::Create_Shield_Hit(std::int32_t source_id, std::int32_t target_id,
                                                    std::int32_t piece_id, bool forced,
                                                    bool following, bool looping,
                                                    std::int32_t colour, const TVector3& point) {
  // The piece this is called on plays no part: source and target come as arguments, and source_id,
  // not Piece_Id, goes into the log.
  if ((Hit_Replaying() && !forced) || !Combat_Draw_Object_List) return 0;
  auto glow = std::make_unique<TCombatObj_ShieldHit>();
  glow->Setup(source_id, target_id, following, looping, colour, point);
  // Read before the move below, after which glow no longer points to the piece.
  const bool shows = glow->Effect_Number != 0;
  const std::int32_t id = Combat_Draw_Object_List->Add_Piece(std::move(glow), piece_id);
  // The piece is added even when it shows nothing, because the deletion and the log entry both
  // need its id.
  if (!shows) Combat_Draw_Object_List->Queue_Delete(id);
  if (!Hit_Replaying() && Combat_Log)
    Combat_Log->Add_Shield_Hit_Created(source_id, target_id, point, colour, following, looping, id);
  return id;
}
