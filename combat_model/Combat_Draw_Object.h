#pragma once

// A piece of the tactical combat: a ship, unit, planet, shot, explosion or
// other thing on the combat map. This holds what the rules' damage effects
// act on; the combat subsystem adds its drawing and movement around it.

#include <cstdint>
#include <vector>

#include "core/Pickable_Object.h"
#include "galaxy/SpaceObj.h"

// Piece kinds.
namespace Combat_Piece_Kind {
inline constexpr std::uint8_t Planet = 1;
inline constexpr std::uint8_t Asteroid = 2;
inline constexpr std::uint8_t Nebula = 3;
inline constexpr std::uint8_t Ship = 4;
inline constexpr std::uint8_t Torpedo = 5;
inline constexpr std::uint8_t Directed_Torpedo = 6;
inline constexpr std::uint8_t Explosion = 7;
inline constexpr std::uint8_t Ring_Explosion = 8;
inline constexpr std::uint8_t Beam = 9;
inline constexpr std::uint8_t Bolt = 10;
inline constexpr std::uint8_t Warp_Point = 12;
inline constexpr std::uint8_t Star = 13;
inline constexpr std::uint8_t Shield_Hit = 15;
inline constexpr std::uint8_t Capture_Pod = 17;
inline constexpr std::uint8_t Unit = 18;
inline constexpr std::uint8_t Ground_Unit = 19;
inline constexpr std::uint8_t Ground_Facility = 20;
inline constexpr std::uint8_t Ground_Mountain = 21;
inline constexpr std::uint8_t Ground_Building = 22;
}  // namespace Combat_Piece_Kind

// One weapon of a piece as the effects see it.
struct TCombat_Weapon {
  std::int32_t Next_Firing_Time = 0;
};

class TCombat_Draw_Object : public TPickable_Object {
 public:
  explicit TCombat_Draw_Object(std::uint8_t kind) : m_kind(kind) {}
  ~TCombat_Draw_Object() override = default;
  TCombat_Draw_Object(const TCombat_Draw_Object&) = delete;
  TCombat_Draw_Object& operator=(const TCombat_Draw_Object&) = delete;

  std::uint8_t Get_Kind() const { return m_kind; }
  // Pieces that can be moved about: everything but planets, asteroids,
  // nebulae, warp points, stars and the fixed ground pieces.
  bool Is_Movable() const;
  bool Is_Planet() const { return m_kind == Combat_Piece_Kind::Planet; }
  bool Is_Ground_Building() const { return m_kind == Combat_Piece_Kind::Ground_Building; }

  const TVector3& Get_Position() const { return m_position; }
  void Move_To(const TVector3& position) { m_position = position; }
  float Get_Shield_Points() const { return m_shield_points; }
  void Set_Shield_Points(float points) { m_shield_points = points; }
  // Raised by the signed amount; the quantity never falls below 0.
  void Change_Quantity(float amount);
  // Starts the animation by which the piece leaves the map (kinds 1..2).
  void Start_Disappearing(std::uint8_t kind) { Disappearing_Kind = kind; }
  // Raises the take-over counter for an owner; a different owner starts it
  // again from the amount.
  void Add_Take_Over(std::uint16_t owner, std::int32_t amount);

  // What the drawing helper picks the piece by.
  std::int32_t Pick_Id() const override { return Piece_Id; }
  TPick_Sphere Pick_Sphere() const override {
    return {m_position.X, m_position.Y, m_position.Z, Radius};
  }
  bool Pick_Shown() const override { return Shown && Shown_In_Scene; }

  std::int32_t Piece_Id = 0;
  float Radius = 0;
  // The two drawing flags: the piece is shown, and shown in the scene.
  bool Shown = true;
  bool Shown_In_Scene = true;

  std::uint8_t Player = 0;
  // The cargo item a carried unit's piece stands for; 0 for other pieces.
  std::int32_t Cargo_Item_Id = 0;
  TVector3 Velocity;
  float Armor_Value = 0;
  float Current_Speed = 0;
  std::uint16_t Shield_Level = 0;
  float Quantity = 0;
  std::vector<TCombat_Weapon> Weapons;
  std::int32_t Weapon_Delay = 0;
  std::int32_t Effect_Timer_1 = 0;
  std::int32_t Effect_Timer_2 = 0;
  std::int32_t Effect_Counter_3 = 0;
  std::int32_t Take_Over_Counter = 0;
  std::uint16_t Take_Over_Owner = 0;
  std::uint8_t Disappearing_Kind = 0;  // 0 while the piece is on the map

 private:
  std::uint8_t m_kind;
  TVector3 m_position;
  float m_shield_points = 0;
};
