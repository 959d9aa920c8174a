// TCombatObj_Ship: the combat piece of a ship in space: its movement
// (heading, bank, speed, altitude), steering toward a move point or an
// order's target, ramming, leaving through a warp point, sending capture
// pods, hits through the ship's damage routine, a timed death with spin,
// damage smoke from points on its models; bases hold still and turn.
#pragma once

#include <array>
#include <cstdint>

#include "combat_model/Combat_Draw_Object.h"

class TCombatObj_Ship : public TCombat_Draw_Object {
 public:
  // Orders the step acts on (Move_Order_Kind).
  static constexpr std::uint8_t Order_Ram = 1, Order_Land = 2, Order_Capture = 3, Order_Leave = 4;
  static constexpr int Smoke_Emitter_Slots = 5;

  TCombatObj_Ship();

  void Attach_Space_Object(std::int32_t object_id) override;
  void Set_Heading(float radians) override;
  void Timer_Step(double elapsed_ms) override;
  void Move_Toward(float x, float y) override;
  bool Get_Move_Destination(float& x, float& y) const override;
  float Get_Course() const override { return Course; }
  float Get_Speed() const override { return Speed; }
  void Set_Speed(float speed) override { Speed = speed; }
  float Get_Maximum_Speed() const override { return Max_Speed; }
  void Get_Velocity(TVector3& vector) const override;
  void Take_Hit(std::int32_t attacker_id, std::int16_t damage_type, bool forced, bool flag_a,
                bool flag_b, const TVector3& position, const std::string& text,
                float amount) override;
  // The ship's to-hit and evasion bonuses, as its game object keeps them
  // (0 without one); the combat bonus is read when the piece is bound.
  float Get_Attack_Bonus() const override;
  float Get_Defense_Bonus() const override;
  float Get_Combat_Bonus() const override { return float(Combat_Bonus); }
  float Get_Threat_Value() const override;
  // The guards that defend the ship against boarding parties and the
  // parties it sends, from its game object's components and crew.
  float Get_Object_Boarding_Defence() const override;
  float Get_Object_Boarding_Strength() const override;

  void Read_Movement_Values();
  // The values in force from the design values (first the ship defaults
  // when asked); a base never moves and turns at a quarter of its design
  // rate.
  void Apply_Movement_Values(bool base, bool defaults = true);
  // The hit destroyed the game object: the dying time, heading and spins.
  void Start_Dying(bool stop);
  // Every emitter without an effect takes a random point of the models;
  // none when destroyed or n is 0.
  void Set_Smoke_Emitters(std::int32_t n);

  struct TSmoke_Emitter {
    TVector3 Point;
    std::int16_t Effect = 0;
  };

  float Heading = 0, Bank = 0, Pitch = 0;
  float Turn_Rate = 0, Acceleration = 0, Deceleration = 0;
  float Design_Max_Speed = 0.0125f, Design_Acceleration = 0.000125f, Design_Deceleration = 0.00025f,
        Design_Turn_Rate = 0.001f;
  float Speed = 0, Max_Speed = 0;
  bool Moving = false;
  float Move_X = -99999, Move_Y = -99999;
  float Waypoint_X = 0, Waypoint_Y = 0;
  float Course = 0;
  bool Base = false;
  float Dying_Time_Left = 0, Burst_Timer = 0, Death_Heading = 0;
  float Spin_Heading = 0, Spin_Bank = 0, Spin_Pitch = 0;
  float Path_Timer = 0;
  bool Smoking = false;
  float Smoke_Timer = 0;
  std::int32_t Smoke_Emitter_Count = 0;
  std::array<TSmoke_Emitter, Smoke_Emitter_Slots> Smoke_Emitters{};
  bool Warped_Out = false;
  bool Needs_Refresh = false;
  std::int32_t Combat_Bonus = 0;

 private:
  void Refresh_After_Hit();
  bool Steering_Active() const;
  void Steer(float t);
  void Turn_Toward(float x, float y, float t);
  void Control_Speed(float t);
  void Bank_Step(float t);
  void Hold_Altitude(float t);
  void Move_Forward(float t);
  void Check_Contacts(double elapsed_ms);
  void Leave_Through_Warp_Point();
  void Ram(TCombat_Draw_Object* target, const TVector3& contact);
  void Launch_Boarding_Pod();
  void Dying_Step(float t);
  void Explosion_Burst();
  void Final_Explosion();
  void Update_Damage_Smoke(float t);
  void Emit_Smoke();
};

// The angle a piece at (x, y) heads for to reach (to_x, to_y), in [0, 2 pi).
float Combat_Angle_To_Point(float x, float y, float to_x, float to_y);
// The heading turned toward the course by at most the step, the difference
// folded into [-pi, pi]; the course itself when within the step.
float Combat_Turn_Toward(float heading, float course, float step);
// Whether the mover's sphere this step touches the piece (its models, or
// within half the piece's radius of its centre); the contact point comes
// back.
bool Combat_Piece_Touches(const TCombat_Draw_Object& mover, const TCombat_Draw_Object& piece,
                          double elapsed_ms, TVector3& contact);
// Whether the launcher may land troops on / board the target.
bool Combat_Can_Invade_Target(const TCombat_Draw_Object& launcher,
                              const TCombat_Draw_Object& target);
bool Combat_Can_Board_Target(const TCombat_Draw_Object& launcher,
                             const TCombat_Draw_Object& target);
// Damage through the game object's routine, as ships, planets and units
// take it: an effect of the damage type on the piece first. True when the
// object was destroyed.
bool Combat_Damage_Object(TCombat_Draw_Object& piece, std::int32_t attacker_id,
                          std::int16_t damage_type, bool flag_a, bool flag_b,
                          const TVector3& position, const std::string& text, float amount);
