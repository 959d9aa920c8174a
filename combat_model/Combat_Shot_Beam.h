// The beam shot: a line from the firer's firing point to its target that
// grows in its first tenth, holds and fades in its last, deals its damage
// once when it first reaches full length, glows on a shielded target or
// throws sparks on a bare one, and breaks off when the target is gone or
// leaves the firing point's arc.
#pragma once

#include <cstdint>
#include <string>

#include "combat_model/Combat_Draw_Object.h"

class TCombatObj_Weapon_Beam : public TCombat_Draw_Object {
 public:
  TCombatObj_Weapon_Beam() : TCombat_Draw_Object(Combat_Piece_Kind::Beam) {}
  ~TCombatObj_Weapon_Beam() override;

  void Set_Shot_Effect(const std::string& text) override;
  void Fire_Weapon_Record(std::int32_t firer_id, std::int32_t target_id, bool hit,
                          const TCombat_Weapon_Rec& weapon) override;
  void Set_Firing_Point(const TVector3& point, std::int32_t number, bool model_relative) override;
  std::int32_t Get_Source_Piece_Id() const override { return Source_Id; }
  std::int32_t Get_Target_Piece_Id() const override { return Target_Id; }
  void Timer_Step(double elapsed_ms) override;
  void Render() override;
  void Get_Name(std::string& text) const override;
  float Get_Speed() const override { return Speed; }
  float Get_Maximum_Speed() const override { return Speed; }
  void Set_Speed(float speed) override { Speed = speed; }
  void Get_Velocity(TVector3& vector) const override;
  std::uint8_t Get_Target_Kind() const override { return 5; }
  bool Is_Visible() const override;
  float Get_Camera_Distance() const override;
  void Set_Intercepted(bool flag) override { Intercepted = flag; }
  bool Has_Draw_Items() const override { return true; }

  std::uint16_t Owner = 0;
  std::int16_t Effect_Number = 0;
  TVector3 Firing_Point;
  std::int16_t Firing_Point_Number = 0;
  bool Point_Is_Model_Relative = false;
  std::int32_t Source_Id = 0, Target_Id = 0;
  float Speed = 0;
  std::int32_t Frame = 1;
  float Frame_Timer = 0;
  bool Damage_Done = false;
  float Duration = 2000;
  float Elapsed = 0;
  bool Finished = false;
  TCombat_Weapon_Rec Weapon;
  bool Hit = true;
  bool Has_Shield_Colour = false;
  TVector3 Miss_Point;
  float Firing_Distance = 0;
  bool Target_Is_Shot = false;
  bool Intercepted = false;
  std::int16_t Glow_Effect = 0;
  float Glow_Radius = 0;
  std::int16_t Glow_Frame = 0;
  std::int32_t Glow_Colour = 0x00C8C8;  // yellow in the 0x00BBGGRR form
  bool Target_Shielded = false;
  bool Full_Length = false;
  std::int32_t Shield_Hit_Id = 0;
  TVector3 Start, End, Middle;
  bool Draw_Glow = false;
  bool Has_Firer = false;
  std::string Sound_File;
  std::int32_t Sound_Handle = 0;

 private:
  void End_Point();
  void Deal_Damage();
  void Remove_Shield_Hit();
  void Stop_Sound();
  // The firing point in combat space and its arc; false without the firer.
  bool Firer_Point(TVector3& point, float& arc_start, float& arc_end) const;
};
