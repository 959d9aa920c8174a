// The shots that fly: bolts (straight, homing only when rolled a hit),
// torpedoes (always homing) and directed torpedoes (turning toward the
// target at a limited rate). Each carries a copy of the firing weapon's
// record, hands its damage to the target's hit routine when it arrives and
// ends in an impact explosion.
#pragma once

#include <cstdint>
#include <string>

#include "combat_model/Combat_Draw_Object.h"

// What the three projectiles share: flight checks, the hit test against
// their target, the frame animation and the impact at the end.
class TCombatObj_Projectile : public TCombat_Draw_Object {
 public:
  explicit TCombatObj_Projectile(std::uint8_t type_code) : TCombat_Draw_Object(type_code) {}

  std::int32_t Get_Source_Piece_Id() const override { return Source_Id; }
  std::int32_t Get_Target_Piece_Id() const override { return Target_Id; }
  void Timer_Step(double elapsed_ms) override;
  void Get_Name(std::string& text) const override;
  float Get_Speed() const override { return Speed; }
  float Get_Maximum_Speed() const override { return Speed; }
  void Set_Speed(float speed) override { Speed = speed; }
  bool Is_Active() const override { return !Is_Removed && !Exploded; }
  // The point within reach of the shot: the radius, the step it makes and
  // its own radius.
  bool Hit_Test(const TVector3& point, TVector3& contact, double elapsed_ms, float speed,
                float radius) const override;
  bool Hit_Test_B(const TVector3& point, TVector3& contact, double elapsed_ms, float speed,
                  float radius) const override;
  void Set_Shot_Effect(const std::string& text) override;
  void Set_Intercepted(bool flag) override { Intercepted = flag; }
  bool Has_Draw_Items() const override { return true; }

  std::uint16_t Owner = 0;
  std::int16_t Effect_Number = 0;
  std::int32_t Source_Id = 0, Target_Id = 0;
  TCombat_Weapon_Rec Weapon;
  float Travelled = 0;
  float Speed = 0;
  float Hit_Points = 0;
  std::int32_t Frame = 1;
  float Frame_Timer = 0;
  bool Target_Is_Shot = false;
  bool Intercepted = false;
  bool Exploded = false;

 protected:
  // The firer's and target's values every projectile takes; false (nothing
  // set) unless both pieces exist.
  bool Take_Firing_Values(std::int32_t firer_id, std::int32_t target_id, bool hit,
                          const TCombat_Weapon_Rec& weapon);
  virtual void Move(const TCombat_Draw_Object& target, double elapsed_ms) = 0;
  virtual void Deal_Damage();
  // The damage rolled at the distance flown, for the owner's bonus.
  float Roll_Damage() const;
  // The impact explosion where the shot is, then gone.
  void Explode();
  void Step_Animation(double elapsed_ms);
  void Draw_Quad(const TVector3& half_axis) const;
};

class TCombatObj_Weapon_Bolt : public TCombatObj_Projectile {
 public:
  TCombatObj_Weapon_Bolt() : TCombatObj_Projectile(Combat_Piece_Kind::Bolt) {}

  void Fire_Weapon_Record(std::int32_t firer_id, std::int32_t target_id, bool hit,
                          const TCombat_Weapon_Rec& weapon) override;
  void Get_Velocity(TVector3& vector) const override;
  std::uint8_t Get_Target_Kind() const override { return 6; }
  void Render() override;

  TVector3 Direction;
  bool Hit = false;
  bool Straight = false;

 protected:
  void Move(const TCombat_Draw_Object& target, double elapsed_ms) override;
  void Deal_Damage() override;
};

class TCombatObj_Weapon_Torpedo : public TCombatObj_Projectile {
 public:
  TCombatObj_Weapon_Torpedo() : TCombatObj_Projectile(Combat_Piece_Kind::Torpedo) {}

  void Fire_Weapon_Record(std::int32_t firer_id, std::int32_t target_id, bool hit,
                          const TCombat_Weapon_Rec& weapon) override;
  void Get_Velocity(TVector3& vector) const override;
  std::uint8_t Get_Target_Kind() const override { return 4; }
  float Get_Current_Structure() const override;
  float Get_Attack_Bonus() const override { return 0; }
  float Get_Defense_Bonus() const override { return float(Weapon.Torpedo_Defence); }
  // The base's record, then the hit points lost.
  void Take_Hit(std::int32_t attacker_id, std::int16_t damage_type, bool forced, bool flag_a,
                bool flag_b, const TVector3& position, const std::string& text,
                float amount) override;
  void Render() override;

 protected:
  explicit TCombatObj_Weapon_Torpedo(std::uint8_t type_code) : TCombatObj_Projectile(type_code) {}
  void Move(const TCombat_Draw_Object& target, double elapsed_ms) override;
};

class TCombatObj_Weapon_DirectedTorpedo : public TCombatObj_Weapon_Torpedo {
 public:
  TCombatObj_Weapon_DirectedTorpedo()
      : TCombatObj_Weapon_Torpedo(Combat_Piece_Kind::Directed_Torpedo) {}

  void Fire_Weapon_Record(std::int32_t firer_id, std::int32_t target_id, bool hit,
                          const TCombat_Weapon_Rec& weapon) override;
  void Render() override;

  float Turn_Rate = 0;
  float Heading = 0;

 protected:
  void Move(const TCombat_Draw_Object& target, double elapsed_ms) override;
};
