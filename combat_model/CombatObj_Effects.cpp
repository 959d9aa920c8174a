// Explosions, ring explosions and shield hits: their set-up, the frame
// animation and growth their time step advances, and the quads they hand
// to the presenter.
#include "combat_model/CombatObj_Effects.h"

#include <algorithm>
#include <cmath>

#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "combat_model/Combat_Presenter.h"
#include "gamedata/Datafile_BitmapEffects.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

namespace {

constexpr std::uint32_t Effect_White = 0xFFFFFF;
constexpr float Ring_Growth_Ms = 5000;
constexpr float Ring_Size_Factor = 1.5f;
constexpr float Ring_Flash_Factor = 1.25f;
constexpr float Ring_Grey = 200;
constexpr int Ring_Flash_Text = 1;
constexpr int Shield_Hit_Effect_Text = 1;

TVector3 Effect_Sub(const TVector3& a, const TVector3& b) {
  return {a.X - b.X, a.Y - b.Y, a.Z - b.Z};
}

TVector3 Effect_Add(const TVector3& a, const TVector3& b) {
  return {a.X + b.X, a.Y + b.Y, a.Z + b.Z};
}

TVector3 Effect_Times(const TVector3& a, float k) {
  return {a.X * k, a.Y * k, a.Z * k};
}

TVector3 Effect_Cross(const TVector3& a, const TVector3& b) {
  return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}

float Effect_Length(const TVector3& a) {
  return std::sqrt(a.X * a.X + a.Y * a.Y + a.Z * a.Z);
}

// The unit vector, or the fallback for a zero vector.
TVector3 Effect_Unit(const TVector3& a, const TVector3& fallback) {
  const float length = Effect_Length(a);
  return length > 0 ? Effect_Times(a, 1 / length) : fallback;
}

// Finds an effect by the name held in the main strings; without them the number is 0, which
// Combat_Bitmap_Effect answers with null.
std::int16_t Effect_By_Text(int section, int entry) {
  return Main_Strings ? std::int16_t(Find_Bitmap_Effect(Main_Strings->Get_Text(section, entry)))
                      : 0;
}

// Each of red, green and blue times k, truncated.
std::int32_t Effect_Scale_Colour(std::int32_t colour, float k) {
  std::int32_t result = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    // One byte at a time: 0x804020 times 0.5 is 0x402010. The clamp keeps a factor above 1 from
    // carrying into the next colour.
    const auto part = std::int32_t(float((colour >> shift) & 0xFF) * k);
    result |= std::clamp(part, 0, 255) << shift;
  }
  return result;
}

}  // namespace

const TBitmap_Effect* Combat_Bitmap_Effect(std::int32_t number) {
  return Bitmap_Effect_List && number > 0 ? Bitmap_Effect_List->Get_Effect(number) : nullptr;
}

std::array<TVector3, 4> Combat_Billboard_Corners(const TVector3& centre, float half_width,
                                                 float half_height) {
  // The view runs from the camera to the centre, and negative Z counts as up. Camera (0, -10, 0)
  // and centre (0, 0, 0) give right (-1, 0, 0) and up (0, 0, -1). Looking straight along Z makes
  // the first cross product zero, and the fallback (1, 0, 0) still yields a quad with an area.
  const TVector3 view = Effect_Sub(centre, Combat_Presenter().Get_Camera_Position());
  const TVector3 right = Effect_Unit(Effect_Cross(view, {0, 0, -1}), {1, 0, 0});
  const TVector3 up = Effect_Unit(Effect_Cross(right, view), {0, 0, -1});
  const TVector3 w = Effect_Times(right, half_width), h = Effect_Times(up, half_height);
  return {Effect_Sub(Effect_Sub(centre, w), h), Effect_Add(Effect_Sub(centre, w), h),
          Effect_Add(Effect_Add(centre, w), h), Effect_Sub(Effect_Add(centre, w), h)};
}

std::array<TVector3, 4> Combat_Axial_Corners(const TVector3& centre, const TVector3& half_axis,
                                             float half_width) {
  // The quad keeps its length along half_axis and turns about it to face the camera: half_axis (5,
  // 0, 0) around centre (0, 0, 0), seen from (0, 0, -10), gets its width along Y. Seen end on, the
  // cross product is zero and the fallback (0, 0, -1) applies.
  const TVector3 to_camera = Effect_Sub(Combat_Presenter().Get_Camera_Position(), centre);
  const TVector3 across =
      Effect_Times(Effect_Unit(Effect_Cross(half_axis, to_camera), {0, 0, -1}), half_width);
  return {Effect_Sub(Effect_Sub(centre, half_axis), across),
          Effect_Add(Effect_Sub(centre, half_axis), across),
          Effect_Add(Effect_Add(centre, half_axis), across),
          Effect_Sub(Effect_Add(centre, half_axis), across)};
}

// ---- Explosion ----

void TCombatObj_Explosion::Set_Effect(std::int32_t number) {
  // The radius becomes half the larger side, 32 for a picture of 64 by 48. An unknown number is
  // stored too but leaves the radius as it was.
  Effect_Number = std::int16_t(number);
  if (const TBitmap_Effect* effect = Combat_Bitmap_Effect(number))
    Radius = std::max(effect->Width, effect->Height) / 2;
}

// An explosion whose effect is missing from the list shows nothing and
// goes at once.
void TCombatObj_Explosion::Timer_Step(double elapsed_ms) {
  TCombat_Draw_Object::Timer_Step(elapsed_ms);
  const float s = Combat_Scale(float(elapsed_ms));
  const TBitmap_Effect* effect = Combat_Bitmap_Effect(Effect_Number);
  if (!effect) {
    Queue_For_Deletion();
    return;
  }
  // Until the delay has run out, the explosion neither sounds, drifts nor animates. The step that
  // ends it counts in full towards drift and frames.
  Delay -= s;
  if (Delay > 0) return;
  if (!Sound_Played) {
    Combat_Presenter().Play_Sound(effect->Sound_File, Position);
    Sound_Played = true;
  }
  Set_Position(Effect_Add(Position, Effect_Times(Drift, s)));
  const std::int32_t count = std::max(effect->Frame_Count(), 1);
  Frame_Timer += s;
  Elapsed += s;
  // A Duration above 0 is spread evenly over the frames, so 1000 over 8 frames changes the picture
  // every 125; count is at least 1 to keep the division defined. Otherwise the effect's own
  // Frame_Time counts.
  const float frame_time = Duration > 0 ? Duration / float(count) : float(effect->Frame_Time);
  if (Frame_Timer >= frame_time) {
    Frame_Timer = 0;
    // With a Duration the last frame is held until that time is up; without one, the change due
    // after the last frame removes the explosion.
    if (Duration > 0 || Frame < count)
      Frame = std::min(Frame + 1, count);
    else
      Queue_For_Deletion();
  }
  if (Duration > 0 && Elapsed >= Duration) {
    Frame = count;
    Queue_For_Deletion();
  }
}

void TCombatObj_Explosion::Render() {
  const TBitmap_Effect* effect = Combat_Bitmap_Effect(Effect_Number);
  if (Delay > 0 || !effect || !Is_Visible()) return;
  // A Size above 0 is the half side of a square and replaces both of the picture's own half
  // measures.
  const float w = Size > 0 ? Size : effect->Width / 2, h = Size > 0 ? Size : effect->Height / 2;
  Combat_Presenter().Draw_Effect_Quad(Effect_Number, Frame,
                                      Combat_Billboard_Corners(Position, w, h), Effect_White, true);
}

// ---- Ring explosion ----

void TCombatObj_RingExplosion::Setup(std::int32_t effect, std::int32_t colour, float start_radius,
                                     float size) {
  Colour = colour;
  Start_Radius = start_radius;
  // Start 10 and size 20 give an end radius of 40.
  End_Radius = start_radius + size * Ring_Size_Factor;
  Radius = start_radius;
  Effect_Number = std::int16_t(effect);
  Flash_Effect = Effect_By_Text(Sec::CombatObj_RingExplosion, Ring_Flash_Text);
}

void TCombatObj_RingExplosion::Timer_Step(double elapsed_ms) {
  TCombat_Draw_Object::Timer_Step(elapsed_ms);
  const float s = Combat_Scale(float(elapsed_ms));
  Delay -= s;
  if (Delay > 0) return;
  // Sound_Played is set even when the effect is missing, and the ring still grows and goes at its
  // end radius, unlike an explosion without its effect.
  if (!Sound_Played) {
    if (const TBitmap_Effect* effect = Combat_Bitmap_Effect(Effect_Number))
      Combat_Presenter().Play_Sound(effect->Sound_File, Position);
    Sound_Played = true;
  }
  // Before scaling, 5000 ms add one whole End_Radius: with an end of 40 that is 8 per 1000 ms, so
  // growing from 10 to 40 takes 3750 ms.
  Radius += Combat_Scale(float(elapsed_ms) * End_Radius / Ring_Growth_Ms);
  if (Radius >= End_Radius) {
    Radius = End_Radius;
    Queue_For_Deletion();
  }
}

void TCombatObj_RingExplosion::Render() {
  if (Delay > 0 || !Combat_Bitmap_Effect(Effect_Number) || !Combat_Bitmap_Effect(Flash_Effect) ||
      !Is_Visible())
    return;
  const float r = Radius;
  const std::array<TVector3, 4> ring{TVector3{Position.X - r, Position.Y - r, Position.Z},
                                     TVector3{Position.X - r, Position.Y + r, Position.Z},
                                     TVector3{Position.X + r, Position.Y + r, Position.Z},
                                     TVector3{Position.X + r, Position.Y - r, Position.Z}};
  // The ring darkens as it grows: radius 10 of 40 gives 0.75 * 200 = 150 in red, green and blue,
  // and the end radius gives black.
  const auto g = std::int32_t(End_Radius > 0 ? (1 - Radius / End_Radius) * Ring_Grey : 0);
  const std::int32_t grey = g | (g << 8) | (g << 16);
  Combat_Presenter().Draw_Effect_Quad(Effect_Number, 1, ring, std::uint32_t(grey), true);
  const float span = End_Radius - Start_Radius, grown = Radius - Start_Radius;
  // The flash keeps its full colour for the first quarter of the growth and then fades evenly:
  // from 10 to 40 it is full up to 17.5 and at half strength at 28.75. A span of 0 stays at 1 and
  // skips the division.
  float k = 1;
  if (grown > span / 4) k = std::max(1 - (grown - span / 4) / (span * 0.75f), 0.0f);
  const float half = Start_Radius * Ring_Flash_Factor;
  Combat_Presenter().Draw_Effect_Quad(Flash_Effect, 1,
                                      Combat_Billboard_Corners(Position, half, half),
                                      std::uint32_t(Effect_Scale_Colour(Colour, k)), true);
}

// ---- Shield hit ----

void TCombatObj_ShieldHit::Setup(std::int32_t source_id, std::int32_t target_id, bool following,
                                 bool looping, std::int32_t colour, const TVector3& point) {
  Source_Id = source_id;
  Target_Id = target_id;
  Following = following;
  Looping = looping;
  Colour = colour;
  Source_Point = point;
  const TCombat_Draw_Object* target =
      Combat_Draw_Object_List ? Combat_Draw_Object_List->Get_Piece_By_Id(target_id) : nullptr;
  // A target that is not a ship gets no effect or radius here, and Render draws nothing for it. A
  // ship's hit has a quarter of the ship's radius but at least 1: 60 gives 15, and 2 gives 1.
  if (target && target->Get_Type_Code() == Combat_Piece_Kind::Ship) {
    Effect_Number = Effect_By_Text(Sec::CombatObj_ShieldHit, Shield_Hit_Effect_Text);
    Radius = std::max(1.0f, target->Get_Radius() / 4);
  }
  // Place reads the ids and the source point, so they have to be set before it.
  Place();
  Set_Delay(0);
}

void TCombatObj_ShieldHit::Place() {
  if (!Combat_Draw_Object_List) return;
  const TCombat_Draw_Object* target = Combat_Draw_Object_List->Get_Piece_By_Id(Target_Id);
  if (!target) return;
  Source_World = Source_Point;
  if (Source_Id > 0)
    if (const TCombat_Draw_Object* source = Combat_Draw_Object_List->Get_Piece_By_Id(Source_Id))
      source->Transform_Point(Source_Point, Source_World);
  const TVector3 away = Effect_Unit(Effect_Sub(target->Position, Source_World), {0, 0, 0});
  // Steps back from the target's centre towards the source by the target's radius: source (0, 0,
  // 0), target (100, 0, 0) and radius 20 give (80, 0, 0). If the two coincide, away is zero and
  // the hit sits at the centre.
  Hit_Point = Effect_Sub(target->Position, Effect_Times(away, target->Get_Radius()));
  Set_Position(Hit_Point);
}

void TCombatObj_ShieldHit::Timer_Step(double elapsed_ms) {
  TCombat_Draw_Object::Timer_Step(elapsed_ms);
  const float s = Combat_Scale(float(elapsed_ms));
  Delay -= s;
  const TBitmap_Effect* effect = Combat_Bitmap_Effect(Effect_Number);
  if (Delay <= 0 && effect) {
    Delay = 0;
    Frame_Timer += s;
    if (Frame_Timer >= float(effect->Frame_Time)) {
      Frame_Timer = 0;
      // Frames count from 1: past the last one the hit returns to 1, and one that does not loop is
      // also queued for deletion.
      if (++Frame > effect->Frame_Count()) {
        Frame = 1;
        if (!Looping) Queue_For_Deletion();
      }
    }
  }
  // Places the hit anew after each step, also during the delay, so that it stays on a moving
  // target. With the target gone, Place leaves the last point.
  if (Following) Place();
}

void TCombatObj_ShieldHit::Render() {
  const TCombat_Draw_Object* target =
      Combat_Draw_Object_List ? Combat_Draw_Object_List->Get_Piece_By_Id(Target_Id) : nullptr;
  if (!Combat_Bitmap_Effect(Effect_Number) || !Is_Visible() || !target ||
      target->Get_Type_Code() != Combat_Piece_Kind::Ship)
    return;
  // The quad stands upright across the line from source to hit and is not turned to the camera: b
  // is level and at right angles to that line, while a runs along Z whatever its slope. A line
  // straight along Z takes the X direction for b.
  const TVector3 n = Effect_Sub(Hit_Point, Source_World);
  const TVector3 b = Effect_Times(Effect_Unit(Effect_Cross(n, {0, 0, -1}), {1, 0, 0}), Radius);
  const TVector3 a{0, 0, -Radius};
  Combat_Presenter().Draw_Effect_Quad(
      Effect_Number, Frame,
      {Effect_Sub(Effect_Sub(Hit_Point, b), a), Effect_Add(Effect_Sub(Hit_Point, b), a),
       Effect_Add(Effect_Add(Hit_Point, b), a), Effect_Sub(Effect_Add(Hit_Point, b), a)},
      std::uint32_t(Colour), true);
}
