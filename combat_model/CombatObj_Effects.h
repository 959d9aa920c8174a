// The pieces that only show something: an animated explosion, a growing
// ring explosion with its flash, and the glow on a ship's shield where a
// shot struck. Their animation is state their time step advances; drawing
// hands the current frame to the presenter.
#pragma once

#include <array>
#include <cstdint>

#include "combat_model/Combat_Draw_Object.h"

struct TBitmap_Effect;

// The bitmap effect of that number; none for 0 or past the list.
const TBitmap_Effect* Combat_Bitmap_Effect(std::int32_t number);
// A quad about the centre facing the presenter's camera.
std::array<TVector3, 4> Combat_Billboard_Corners(const TVector3& centre, float half_width,
                                                 float half_height);
// A quad along the axis (its half length and direction) whose width faces
// the camera.
std::array<TVector3, 4> Combat_Axial_Corners(const TVector3& centre, const TVector3& half_axis,
                                             float half_width);

class TCombatObj_Explosion : public TCombat_Draw_Object {
 public:
  TCombatObj_Explosion() : TCombat_Draw_Object(Combat_Piece_Kind::Explosion) {}

  // The effect and a radius of half its larger side.
  void Set_Effect(std::int32_t number);
  void Set_Drift(const TVector3& drift) { Drift = drift; }
  void Set_Size(float size) { Size = size; }
  void Set_Duration(float ms) { Duration = ms; }
  void Set_Delay(float ms) { Delay = ms; }

  void Timer_Step(double elapsed_ms) override;
  void Render() override;
  bool Has_Draw_Items() const override { return true; }

  std::int16_t Effect_Number = 0;
  std::int32_t Frame = 1;
  float Frame_Timer = 0;
  float Elapsed = 0;
  TVector3 Drift;
  float Size = 0;
  float Duration = 0;
  float Delay = 0;
  bool Sound_Played = false;
};

class TCombatObj_RingExplosion : public TCombat_Draw_Object {
 public:
  TCombatObj_RingExplosion() : TCombat_Draw_Object(Combat_Piece_Kind::Ring_Explosion) {}

  // The ring grows from the start radius to start radius + 1.5 x size.
  void Setup(std::int32_t effect, std::int32_t colour, float start_radius, float size);
  void Set_Delay(float ms) { Delay = ms; }

  void Timer_Step(double elapsed_ms) override;
  void Render() override;
  bool Has_Draw_Items() const override { return true; }

  std::int16_t Effect_Number = 0;
  std::int16_t Flash_Effect = 0;
  std::int32_t Colour = 0;
  float End_Radius = 0;
  float Start_Radius = 0;
  float Delay = 0;
  bool Sound_Played = false;
};

class TCombatObj_ShieldHit : public TCombat_Draw_Object {
 public:
  TCombatObj_ShieldHit() : TCombat_Draw_Object(Combat_Piece_Kind::Shield_Hit) {}

  // Only a ship's shield shows a glow: any other target leaves the effect 0.
  void Setup(std::int32_t source_id, std::int32_t target_id, bool following, bool looping,
             std::int32_t colour, const TVector3& point);
  void Set_Delay(float ms) { Delay = ms; }
  void End_Looping() { Looping = false; }
  // On the target's sphere, facing the source point.
  void Place();

  std::int32_t Get_Source_Piece_Id() const override { return Source_Id; }
  std::int32_t Get_Target_Piece_Id() const override { return Target_Id; }
  void Timer_Step(double elapsed_ms) override;
  void Render() override;
  bool Has_Draw_Items() const override { return true; }

  std::int16_t Effect_Number = 0;
  std::int32_t Source_Id = 0, Target_Id = 0;
  TVector3 Source_Point;
  std::int32_t Colour = 0;
  std::int32_t Frame = 1;
  float Frame_Timer = 0;
  float Delay = 0;
  bool Looping = false, Following = false;
  TVector3 Source_World, Hit_Point;
};
