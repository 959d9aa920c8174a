// The stellar combat pieces: the planet as a combatant (it fires, never runs
// short of supplies, checks for ground troops and landings, takes damage
// through its game object and follows its owner), the star, the warp point,
// the asteroid field, and the nebula with its frames and colour cycling.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "combat_model/Combat_Draw_Object.h"

class TCombatObj_Planet : public TCombat_Draw_Object {
 public:
  static constexpr float Ground_Check_Ms = 200;
  static constexpr float Ringed_Solid_Part = 0.4f;
  static constexpr double Unlimited_Stores = 1000000;

  TCombatObj_Planet() : TCombat_Draw_Object(Combat_Piece_Kind::Planet) {}

  void Attach_Space_Object(std::int32_t object_id) override;
  void Timer_Step(double elapsed_ms) override;
  // The planet's to-hit and evasion bonuses, as its game object keeps them
  // (0 without one).
  float Get_Attack_Bonus() const override;
  float Get_Defense_Bonus() const override;
  float Get_Combat_Bonus() const override { return float(Planet_Combat_Bonus); }
  bool Hit_Test(const TVector3& point, TVector3& contact, double elapsed_ms, float speed,
                float radius) const override;
  float Get_Radius() const override;
  void Take_Hit(std::int32_t attacker_id, std::int16_t damage_type, bool forced, bool flag_a,
                bool flag_b, const TVector3& position, const std::string& text,
                float amount) override;
  double Get_Supplies() const override { return Unlimited_Stores; }
  double Get_Ordnance() const override { return Unlimited_Stores; }
  double Get_Supply_Capacity() const override { return Unlimited_Stores; }
  double Get_Ordnance_Capacity() const override { return Unlimited_Stores; }
  void Add_Supplies(double /*amount*/) override {}
  void Add_Ordnance(double /*amount*/) override {}
  bool Has_Empire_Troops(std::uint16_t empire) const override;
  bool Is_Landing_Target_Of(std::uint16_t empire) const;

  void Refresh_Planet();
  void Planet_Ground_Check(double elapsed_ms);

  float Ground_Check_Timer = 0;
  std::array<bool, 25> Troop_Empires{};    // 1..24
  std::array<bool, 25> Landing_Empires{};  // 1..24
  bool Needs_Refresh = false;
  std::int32_t Planet_Combat_Bonus = 0;
  bool Is_Ringed = false;
};

class TCombatObj_Star : public TCombat_Draw_Object {
 public:
  TCombatObj_Star() : TCombat_Draw_Object(Combat_Piece_Kind::Star) {}
};

class TCombatObj_WarpPoint : public TCombat_Draw_Object {
 public:
  TCombatObj_WarpPoint() : TCombat_Draw_Object(Combat_Piece_Kind::Warp_Point) {}
};

class TCombatObj_Asteroid : public TCombat_Draw_Object {
 public:
  TCombatObj_Asteroid() : TCombat_Draw_Object(Combat_Piece_Kind::Asteroid) {}
};

class TCombatObj_Nebulae : public TCombat_Draw_Object {
 public:
  TCombatObj_Nebulae() : TCombat_Draw_Object(Combat_Piece_Kind::Nebula) {}

  // Colours are Windows RGB values (red in the low byte).
  void Setup_Nebula(const std::string& effect_name, bool colour_cycling, bool load_texture,
                    std::int32_t second_colour, std::int32_t first_colour, bool random_start,
                    float colour_rate, std::int32_t frame_interval, float size);
  void Timer_Step(double elapsed_ms) override;
  void Render() override;
  bool Has_Draw_Items() const override { return true; }

  std::string Effect_Name;
  std::int16_t Effect_Number = 0;
  std::uint16_t Texture_Number = 0;
  std::uint16_t Frame = 0;
  std::int32_t Frame_Interval = 0;
  bool Colour_Cycling = false;
  float Colour_Rate = 0;
  float Colour_Red = 0, Colour_Green = 0, Colour_Blue = 0;
  std::int32_t Colour_Low = 0, Colour_High = 0;
  float Frame_Timer = 0;
};
