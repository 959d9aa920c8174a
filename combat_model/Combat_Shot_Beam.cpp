// The beam shot's set-up from the firing weapon, its growing, holding and
// fading line, the damage it deals once, its shield glow and sparks, its
// looping sound and the quads it hands to the presenter.
#include "combat_model/Combat_Shot_Beam.h"

#include <algorithm>
#include <cmath>

#include "combat_model/CombatObj_Effects.h"
#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "combat_model/Combat_Presenter.h"
#include "core/Global_Random.h"
#include "empire/VehicleDesign_Component.h"
#include "gamedata/Datafile_BitmapEffects.h"
#include "gamedata/Datafile_ShipComponent.h"
#include "rules/Datafile_Main_Strings.h"
#include "rules/Main_Strings_Sections.h"

namespace {

// Stands in when the weapon record gives a zero Beam_Duration. It is in the same scaled time that
// Elapsed adds up.
constexpr float Beam_Default_Duration = 1000;
// A missed beam keeps a quarter of its time: 1000 becomes 250, and its growing and fading tenths
// shrink from 100 to 25.
constexpr float Beam_Miss_Share = 0.25f;
constexpr int Beam_Glow_Text = 3;
constexpr std::int32_t Beam_Spark_Chance = 20;
constexpr std::uint32_t Beam_White = 0xFFFFFF;

// Returns null when there is no piece list, so callers test the result. The beam keeps ids and
// looks its pieces up again at each use instead of holding pointers between steps.
TCombat_Draw_Object* Beam_Piece(std::int32_t id) {
  return Combat_Draw_Object_List ? Combat_Draw_Object_List->Get_Piece_By_Id(id) : nullptr;
}

TVector3 Beam_Lerp(const TVector3& a, const TVector3& b, float k) {
  return {a.X + (b.X - a.X) * k, a.Y + (b.Y - a.Y) * k, a.Z + (b.Z - a.Z) * k};
}

float Beam_Distance(const TVector3& a, const TVector3& b) {
  const float dx = a.X - b.X, dy = a.Y - b.Y, dz = a.Z - b.Z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

}  // namespace

// The shield glow is released when the beam finishes; a beam freed with
// the whole piece list leaves it to the list.
TCombatObj_Weapon_Beam::~TCombatObj_Weapon_Beam() {
  Stop_Sound();
}

void TCombatObj_Weapon_Beam::Set_Shot_Effect(const std::string& text) {
  Effect_Number = std::int16_t(Find_Bitmap_Effect(text));
  const TBitmap_Effect* effect = Combat_Bitmap_Effect(Effect_Number);
  // An unknown effect leaves Radius and the glow values as they were. Render tests the same effect
  // number and then draws nothing.
  if (!effect) return;
  Radius = effect->Width;
  if (Main_Strings)
    Glow_Effect = std::int16_t(
        Find_Bitmap_Effect(Main_Strings->Get_Text(Sec::CombatObj_Weapon_Beam, Beam_Glow_Text)));
  if (const TBitmap_Effect* glow = Combat_Bitmap_Effect(Glow_Effect))
    Glow_Radius = std::max(glow->Height / 2, glow->Width / 2);
  Glow_Frame = 1;
}

void TCombatObj_Weapon_Beam::Fire_Weapon_Record(std::int32_t firer_id, std::int32_t target_id,
                                                bool hit, const TCombat_Weapon_Rec& weapon) {
  Source_Id = firer_id;
  Target_Id = target_id;
  Weapon = weapon;
  Hit = hit;
  // A zero colour turns off both the shield glow and the impact sparks, since Timer_Step tests
  // this flag for each of them.
  Has_Shield_Colour = weapon.Shield_Hit_Colour != 0;
  Speed = weapon.Beam_Speed;
  Duration = weapon.Beam_Duration != 0 ? float(weapon.Beam_Duration) : Beam_Default_Duration;
  if (!hit) Duration *= Beam_Miss_Share;
  const TCombat_Draw_Object* firer = Beam_Piece(firer_id);
  TCombat_Draw_Object* target = Beam_Piece(target_id);
  if (firer && target) {
    Owner = firer->Owner_Empire;
    Set_Owner_Empire(Owner);
    Get_Miss_Point(firer, target, Miss_Point, false);
    // The range is fixed at the moment of firing. Deal_Damage rolls with it later, however far the
    // two pieces have moved by then.
    Firing_Distance = firer->Get_Distance_To(target);
    Glow_Colour = firer->Get_Weapon_Colour();
    // Shields are read once here. A shield that falls while the beam holds changes neither where
    // the beam ends nor the choice between glow and sparks.
    if (Hit) Target_Shielded = target->Get_Shields() > 0.5f;
    Start = firer->Position;
    // Must follow the lines that set Hit, Miss_Point, Target_Shielded and Start, because End_Point
    // chooses and computes the end from them.
    End_Point();
    Middle = Beam_Lerp(Start, End, 0.5f);
    using namespace Combat_Piece_Kind;
    const std::uint8_t type = target->Get_Type_Code();
    Target_Is_Shot = type == Torpedo || type == Directed_Torpedo || type == Beam || type == Bolt;
    // A beam marked this way deals no damage, because its Deal_Damage tests the flag.
    if (Target_Is_Shot && hit) target->Set_Intercepted(true);
  }
  Sound_File = weapon.Sound_File;
  Sound_Handle = Combat_Presenter().Play_Sound_Loop(Sound_File, 0, Position);
}

void TCombatObj_Weapon_Beam::Set_Firing_Point(const TVector3& point, std::int32_t number,
                                              bool model_relative) {
  Firing_Point = point;
  Firing_Point_Number = std::int16_t(number);
  Point_Is_Model_Relative = model_relative;
}

void TCombatObj_Weapon_Beam::Get_Name(std::string& text) const {
  text = Weapon.Component_Type ? Weapon.Component_Type->Name : std::string();
}

void TCombatObj_Weapon_Beam::Get_Velocity(TVector3& vector) const {
  const float d = Beam_Distance(Start, End);
  // Guards the divisions below when the beam has no length, as when growth has only begun.
  if (!(d > 0)) {
    vector = {};
    return;
  }
  vector = {(Start.X - End.X) / d * Speed, (Start.Y - End.Y) / d * Speed,
            (Start.Z - End.Z) / d * Speed};
}

bool TCombatObj_Weapon_Beam::Is_Visible() const {
  if (Finished) return false;
  TCombat_Presenter& presenter = Combat_Presenter();
  return presenter.Is_Sphere_Visible(Middle, Radius) ||
         presenter.Is_Sphere_Visible(Start, Radius) || presenter.Is_Sphere_Visible(End, Radius);
}

float TCombatObj_Weapon_Beam::Get_Camera_Distance() const {
  const TVector3 eye = Combat_Presenter().Get_Camera_Position();
  // The nearest of the three points counts: distances of 500 to the middle, 300 to the start and
  // 800 to the end give 300.
  return std::min({std::min(Beam_Distance(eye, Middle), 100000000.0f), Beam_Distance(eye, Start),
                   Beam_Distance(eye, End)});
}

void TCombatObj_Weapon_Beam::End_Point() {
  const TCombat_Draw_Object* target = Beam_Piece(Target_Id);
  // With the target gone, End stays at its last place, so the fade still has a line to draw.
  if (!target) return;
  if (!Hit) {
    End = Miss_Point;
  } else if (Target_Shielded) {
    const float d = Beam_Distance(target->Position, Start);
    // Moves the end from the target's centre back toward the firer by the target's radius. At
    // distance 100 and radius 20 the beam stops 80 from Start, on the shield's edge.
    End = d > 0 ? Beam_Lerp(target->Position, Start, target->Get_Radius() / d) : target->Position;
  } else {
    End = target->Position;
  }
}

bool TCombatObj_Weapon_Beam::Firer_Point(TVector3& point, float& arc_start, float& arc_end) const {
  const TCombat_Draw_Object* firer = Beam_Piece(Source_Id);
  if (!firer) return false;
  TVector3 local;
  bool from_model = false;
  // Only the arc limits are used from this call. The point itself comes from what Set_Firing_Point
  // stored.
  firer->Get_Firing_Point(Firing_Point_Number, local, from_model, arc_start, arc_end);
  point = Firing_Point;
  // A model-relative point is transformed anew on each call, so the beam's start follows the firer
  // as it moves.
  if (Point_Is_Model_Relative) firer->Transform_Point(Firing_Point, point);
  return true;
}

void TCombatObj_Weapon_Beam::Timer_Step(double elapsed_ms) {
  TCombat_Draw_Object::Timer_Step(elapsed_ms);
  // The end of the beam only queues its deletion, so further steps may still arrive. They must not
  // deal damage or start the sound again.
  if (Finished) {
    Stop_Sound();
    return;
  }
  const float s = Combat_Scale(float(elapsed_ms));
  if (const TBitmap_Effect* effect = Combat_Bitmap_Effect(Effect_Number)) {
    Frame_Timer += s;
    if (Frame_Timer >= float(effect->Frame_Time)) {
      // The remainder is dropped, so a step advances one frame at most, however long it was.
      Frame_Timer = 0;
      if (++Frame > effect->Frame_Count()) Frame = 1;
      if (++Glow_Frame > effect->Frame_Count()) Glow_Frame = 1;
    }
  }
  const float fade = Duration / 10;
  Elapsed += s;
  // Tested before the break-off below moves Elapsed forward, so a beam that breaks off still gets
  // its fade.
  bool ending = Elapsed > Duration;
  const TCombat_Draw_Object* firer = Beam_Piece(Source_Id);
  const TCombat_Draw_Object* target = Beam_Piece(Target_Id);
  TVector3 point;
  float arc_start = 0, arc_end = 0;
  if (Firer_Point(point, arc_start, arc_end)) {
    // Breaking off jumps to the start of the fade: with Duration 1000, a target leaving the arc at
    // 400 sets Elapsed to 900. The max keeps a beam that is already fading from being set back.
    if (!target ||
        !firer->Is_In_Firing_Arc(target->Position, point, arc_start, arc_end, firer->Get_Heading()))
      Elapsed = std::max(Elapsed, Duration - fade);
  } else {
    // Without a firer there is no start point to fade from, so the beam ends in this step.
    ending = true;
  }
  Draw_Glow = Has_Firer = Full_Length = false;
  if (firer) {
    Has_Firer = true;
    Full_Length = Hit;
    // Start and End are rebuilt in full each step because the growing and fading below overwrite
    // them with shortened values. Start comes first, since End_Point measures from it.
    Start = point;
    End_Point();
    Draw_Glow = true;
    // With a fade of 100, Elapsed 25 puts End a quarter of the way out. The first step at or past
    // 100 goes to the damage branch instead, even if one long step skipped the growth.
    if (Elapsed < fade) {
      End = Beam_Lerp(Start, End, Elapsed / fade);
      Full_Length = false;
    } else if (!Damage_Done && Hit) {
      Deal_Damage();
    }
    if (Elapsed > Duration - fade) {
      // The start runs toward the end: with Duration 1000 and Elapsed 975 the factor is 0.25, so
      // the last quarter of the line remains.
      Start = Beam_Lerp(End, Start, 1 - (Elapsed - (Duration - fade)) / fade);
      Draw_Glow = false;
    }
    Middle = Beam_Lerp(Start, End, 0.5f);
    // The stored id keeps later steps from creating a second glow. Remove_Shield_Hit ends this one
    // when the beam finishes.
    if (Target_Shielded && Full_Length && Shield_Hit_Id == 0 && Has_Shield_Colour)
      Shield_Hit_Id = Create_Shield_Hit(Source_Id, Target_Id, 0, false, true, true,
                                        Weapon.Shield_Hit_Colour, Firing_Point);
  }
  // Runs again on each step from full length on, unlike the damage. The added 1 lets sparks begin
  // at 99 when the growing tenth is 100.
  if (!Target_Shielded && Hit && Beam_Piece(Target_Id) && Has_Shield_Colour &&
      Elapsed + 1 >= Duration / 10) {
    if (Weapon.Impact_Effect_Random != 0)
      Create_Impact_Explosion_Random(End, {}, Weapon.Impact_Effect, Beam_Spark_Chance);
    else
      Create_Impact_Explosion(End, {}, Weapon.Impact_Effect, Beam_Spark_Chance);
  }
  // Must stay ahead of the ending block. After it, the handle would be 0 again and this call would
  // ask for a new loop for a finished beam.
  Sound_Handle = Combat_Presenter().Play_Sound_Loop(Sound_File, Sound_Handle, Position);
  if (ending) {
    Finished = true;
    Elapsed = 0;
    Queue_For_Deletion();
    Remove_Shield_Hit();
    Stop_Sound();
  }
  // During a replay the beam does not set its own position here.
  if (Combat_Replay_Id == 0) Set_Position(Start);
}

void TCombatObj_Weapon_Beam::Deal_Damage() {
  TCombat_Draw_Object* target = Beam_Piece(Target_Id);
  if (!Intercepted && Hit && target && Weapon.Design_Component) {
    std::int32_t minimum = 0, maximum = 0;
    Weapon.Design_Component->Get_Damage_At_Range(Combat_Weapon_Level(), Firing_Distance, minimum,
                                                 maximum);
    const std::int32_t amount = Random_Integer(minimum, maximum);
    // Empire value 2 acts as a percentage on top of the roll, and the fraction is dropped: a roll
    // of 37 with a value of 10 gives 40.7, dealt as 40.
    const float dealt =
        std::trunc(float(amount) * float(Combat_Get_Empire_Value_2(Owner) + 100) / 100);
    target->Take_Hit(Source_Id, Weapon.Damage_Type, false, true, false, Position,
                     Weapon.Weapon_Text, dealt);
  }
  // Set even when nothing was dealt, so an intercepted beam does not try again on the next step.
  Damage_Done = true;
}

void TCombatObj_Weapon_Beam::Remove_Shield_Hit() {
  if (Shield_Hit_Id <= 0) return;
  TCombat_Draw_Object* piece = Beam_Piece(Shield_Hit_Id);
  // The cast also gives null when the piece is no longer found. The id is then queued for deletion
  // instead.
  if (auto* glow = dynamic_cast<TCombatObj_ShieldHit*>(piece))
    glow->End_Looping();
  else if (Combat_Draw_Object_List)
    Combat_Draw_Object_List->Queue_Delete(Shield_Hit_Id);
  Shield_Hit_Id = 0;
}

void TCombatObj_Weapon_Beam::Stop_Sound() {
  if (Sound_Handle == 0) return;
  Combat_Presenter().Stop_Sound(Sound_Handle);
  // Clearing the handle makes repeated calls harmless: the ending step, later steps and the
  // destructor may each call this.
  Sound_Handle = 0;
}

void TCombatObj_Weapon_Beam::Render() {
  if (!Has_Firer || Finished || !Combat_Bitmap_Effect(Effect_Number)) return;
  // Half the line as a vector, so the quad reaches from Middle to both ends, with Radius as its
  // half width.
  const TVector3 half{(End.X - Start.X) / 2, (End.Y - Start.Y) / 2, (End.Z - Start.Z) / 2};
  Combat_Presenter().Draw_Effect_Quad(
      Effect_Number, Frame, Combat_Axial_Corners(Middle, half, Radius), Beam_White, false);
  const TBitmap_Effect* glow = Combat_Bitmap_Effect(Glow_Effect);
  // The glow sits at the firing point and is skipped while the beam fades, when Start has already
  // left that point.
  if (!Draw_Glow || !glow || !Combat_Presenter().Is_Sphere_Visible(Start, Glow_Radius)) return;
  Combat_Presenter().Draw_Effect_Quad(
      Glow_Effect, Glow_Frame, Combat_Billboard_Corners(Start, glow->Width / 2, glow->Height / 2),
      std::uint32_t(Glow_Colour), true);
}
