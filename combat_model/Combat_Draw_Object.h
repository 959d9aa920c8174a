// A piece of the tactical combat: a ship, unit, planet, shot, explosion or
// other thing on the combat map. This holds what the rules' damage effects
// act on and what the drawing helper reads of a piece; the combat subsystem
// adds its drawing and movement around it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Scene_Object.h"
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

// The running combat is a simulation: every piece may then be commanded by
// any player. False outside a combat.
extern bool Combat_Is_Simulation;

// One weapon of a piece as the effects see it.
struct TCombat_Weapon {
  std::int32_t Next_Firing_Time = 0;
};

class TCombat_Draw_Object : public TScene_Object {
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
  // True in a simulation; otherwise for a ship, unit or ground unit that
  // belongs to the empire.
  bool Is_Controlled_By(std::uint16_t empire) const;

  const TVector3& Get_Position() const { return m_position; }
  void Set_Position(const TVector3& position) { m_position = position; }
  // Used only by the piece list when it adds the piece.
  void Set_Piece_Id(std::int32_t id) { Piece_Id = id; }
  void Set_Radius(float size) { Radius = size; }
  void Set_Shown(bool flag) { Shown = flag; }
  // Out of the combat or back in it; shown again only when back.
  void Set_Removed(bool flag) {
    Is_Removed = flag;
    Shown = !flag;
  }
  float Get_Shield_Points() const { return m_shield_points; }
  void Set_Shield_Points(float points) { m_shield_points = points; }
  // Raised by the signed amount; the quantity never falls below 0.
  void Change_Quantity(float amount);
  // Starts the animation by which the piece leaves the map (kinds 1..2).
  void Start_Disappearing(std::uint8_t kind) { Disappearing_Kind = kind; }
  // Raises the take-over counter for an owner; a different owner starts it
  // again from the amount.
  void Add_Take_Over(std::uint16_t owner, std::int32_t amount);

  // What the drawing helper picks the piece by and loads its textures
  // through. Pieces with models list and take their textures; the base has
  // none.
  std::int32_t Pick_Id() const override { return Piece_Id; }
  TScene_Sphere Pick_Sphere() const override {
    return {{m_position.X, m_position.Y, m_position.Z}, Radius};
  }
  bool Is_Shown() const override { return Shown; }
  bool Is_In_Scene() const override { return !Is_Removed; }
  void Collect_Texture_Names(std::vector<std::string>& /*names*/,
                             TWordList& /*kinds*/) const override {}
  void Assign_Textures(const std::vector<std::string>& /*names*/,
                       const TWordList& /*numbers*/) override {}
  void After_Texture_Reload() override {}
  double Distance_To_Camera(const TScene_Point& eye) const override;

  std::int32_t Piece_Id = 0;
  std::uint16_t Owner_Empire = 0;  // 0 for none
  float Radius = 0;
  // The two drawing flags: the piece is shown; it was taken out of the
  // combat (not stepped, drawn or picked).
  bool Shown = true;
  bool Is_Removed = false;

  // The cargo item a carried unit's piece stands for; 0 for other pieces.
  std::int32_t Cargo_Item_Id = 0;
  // Push received from damage effects, units per ms.
  TVector3 Drift_Velocity;
  float Armor_Value = 0;
  float Current_Speed = 0;
  std::uint16_t Shield_Level = 0;
  float Quantity = 0;
  std::vector<TCombat_Weapon> Weapons;
  // Ms added to every reload, 0..2500.
  std::int32_t Reload_Penalty = 0;
  // Ms left of disabled systems and of firing at random pieces, 0..20000.
  std::int32_t Disable_Time = 0;
  std::int32_t Confusion_Time = 0;
  // Percent taken off the maximum speed, 0..70.
  std::int32_t Speed_Reduction = 0;
  std::int32_t Take_Over_Counter = 0;
  std::uint16_t Take_Over_Owner = 0;
  std::uint8_t Disappearing_Kind = 0;  // 0 while the piece is on the map

 private:
  std::uint8_t m_kind;
  TVector3 m_position;
  float m_shield_points = 0;
};

// The display name of a piece kind from the combat pieces' string-table
// section; empty for a kind without one.
std::string Combat_Piece_Kind_Name(std::uint8_t kind);
// The help topic of a piece kind: one for the space pieces (1..18), one for
// the ground pieces (19..22), 0 and 0 for other kinds.
void Combat_Piece_Kind_Help_Topic(std::uint8_t kind, std::int32_t& section, std::int32_t& index);
