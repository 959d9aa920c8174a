// The battlefield of a ground combat as a grid of tiles: mountains in the
// outer bands, the colony's facilities, weapon platforms and buildings in
// the central colony zone, road stubs and a crossroads, then colony ground,
// plain ground and the road network grown over the zone. The layout's
// draws are seeded so that a planet and seed always give the same field.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "galaxy/SpaceObj.h"

class TCargo_Item_List;
class TCombat_Ground_Collision_Map;
class TGround_Surface_Details;
struct TGroundSurfaceBuildingType;

// Tile codes.
namespace Ground_Tile {
inline constexpr std::uint8_t Empty = 0;  // only while laying out
inline constexpr std::uint8_t Mountain = 1;
inline constexpr std::uint8_t Facility = 2;
inline constexpr std::uint8_t Platform = 3;
inline constexpr std::uint8_t Building = 4;
inline constexpr std::uint8_t Plain = 5;
inline constexpr std::uint8_t Colony = 6;
inline constexpr std::uint8_t First_Road = 7;
inline constexpr std::uint8_t Crossroads = 17;
inline constexpr std::uint8_t Dead_End_North = 18;
inline constexpr std::uint8_t Dead_End_East = 19;
inline constexpr std::uint8_t Dead_End_South = 20;
inline constexpr std::uint8_t Dead_End_West = 21;
inline constexpr std::uint8_t Last_Road = 21;
}  // namespace Ground_Tile

// Sides of a tile in the order north, east, south, west.
using TGround_Sides = std::array<std::uint8_t, 4>;

bool Is_Ground_Road(std::uint8_t code);
// The sides a road code opens toward (all closed for another code).
std::array<bool, 4> Ground_Road_Openings(std::uint8_t code);

// The map's size and the colony zone's, from the game settings (30 x 30
// tiles of 10 x 10 units and a 15 x 15 zone without settings).
struct TGround_Surface_Geometry {
  std::int32_t Columns = 30, Rows = 30;
  float Tile_Width = 10, Tile_Depth = 10;
  std::int32_t Zone_Columns = 15, Zone_Rows = 15;

  static TGround_Surface_Geometry From_Settings();
  // The zone's first column and row (it runs to X0 + Zone_Columns and
  // Y0 + Zone_Rows, both included).
  std::int32_t Zone_X0() const { return (Columns - Zone_Columns) / 2; }
  std::int32_t Zone_Y0() const { return (Rows - Zone_Rows) / 2; }
  bool In_Zone(std::int32_t x, std::int32_t y) const;
  // World centres: of tile (x, y), and of the 2 x 2 block whose lowest
  // tile is (x, y); row 1 lies north, at the largest y.
  TVector3 Tile_Centre(std::int32_t x, std::int32_t y) const;
  TVector3 Block_Centre(std::int32_t x, std::int32_t y) const;
  // The corners the ground camera stays between.
  TVector3 Min_Corner() const;
  TVector3 Max_Corner() const;
};

// Creates the pieces that stand for the layout's mountains and buildings
// and answers each new piece's id (0 when none was made). The position's
// height is already set: a mountain stands at -0.04, a building at -0.2.
class TGround_Surface_Piece_Maker {
 public:
  virtual ~TGround_Surface_Piece_Maker() = default;
  virtual std::int32_t Make_Mountain(const TVector3& position, const std::string& model_name,
                                     float heading) = 0;
  virtual std::int32_t Make_Building(std::uint16_t owner, const TVector3& position,
                                     const TGroundSurfaceBuildingType& type, float heading) = 0;
};

// What the layout reads of the planet under attack.
struct TGround_Layout_Site {
  std::int32_t Planet_Id = 0;
  std::int32_t Surface_Index = 0;  // surface type; 0 none
  TCargo_Item_List* Cargo = nullptr;
  std::uint16_t Owner = 0;
};

class TGround_Surface_Map {
 public:
  // Collision values of the tiles of mountain k, building k and the
  // facility at cargo index n, until their pieces exist.
  static constexpr std::int32_t Mountain_Base = -10000;
  static constexpr std::int32_t Building_Base = -12000;
  static constexpr std::int32_t Facility_Base = -14000;
  static constexpr std::int32_t Mountain_Attempts = 1001;
  // Unit capability of weapon platforms.
  static constexpr int Platform_Capability = 17;

  explicit TGround_Surface_Map(const TGround_Surface_Geometry& geometry);
  TGround_Surface_Map() : TGround_Surface_Map(TGround_Surface_Geometry::From_Settings()) {}

  // Lays out the map for the planet: its surface type from the ground
  // surface details, its cargo and owner. No planet or no matching surface
  // type leaves only the crossroads.
  void Initialize_Planet_Surface_Map(std::int32_t planet_id, std::int32_t seed,
                                     TCombat_Ground_Collision_Map* map,
                                     TGround_Surface_Piece_Maker* maker);
  // The layout itself, seeded: the game's generator is put back as it was
  // afterwards. Facilities and platforms of the cargo get their ground
  // positions and facings; the blocking goes into the map's static layer.
  void Lay_Out(const TGround_Layout_Site& site, const TGround_Surface_Details* details,
               std::int32_t seed, TCombat_Ground_Collision_Map* map,
               TGround_Surface_Piece_Maker* maker);
  // Every tile still empty becomes colony ground inside the zone and plain
  // ground outside; then roads grow until none can. The roads only show,
  // so their draws come from the display's generator.
  void Fill_Ground_And_Grow_Roads();

  // A free place inside the bounds shrunk by 2 (kind 1 one tile, kind 2 a
  // 2 x 2 block with its lowest tile at x, y), tried from a random start.
  // With widening the bounds grow, within the map, until one pass over the
  // whole map finds no room either.
  bool Find_Free_Ground_Place(std::int32_t x_lo, std::int32_t y_lo, std::int32_t x_hi,
                              std::int32_t y_hi, int kind, std::int32_t& x, std::int32_t& y,
                              bool widen) const;
  // Writes the collision value of every blocked tile into its four cells.
  void Transfer_Ground_Blocking(TCombat_Ground_Collision_Map& map) const;
  bool Grow_Roads_Step();
  // Per side: 2 a road that opens toward the tile, 1 open ground or the
  // map's edge, 0 an obstacle or a road that turns away.
  TGround_Sides Get_Road_Neighbours(std::int32_t x, std::int32_t y) const;
  void Choose_Road_Piece(std::int32_t x, std::int32_t y, const TGround_Sides& ratings);

  const TGround_Surface_Geometry& Geometry() const { return m_geometry; }
  // Tiles 1..Columns by 1..Rows; outside them 0.
  std::uint8_t Get_Tile(std::int32_t x, std::int32_t y) const;
  void Set_Tile(std::int32_t x, std::int32_t y, std::uint8_t code);
  std::int32_t Get_Collision_Value(std::int32_t x, std::int32_t y) const;
  std::int32_t Get_Ground_Surface_Index() const { return m_surface_index; }
  // Mountains and buildings 1..count, each with its place when it found one.
  std::int32_t Mountain_Count() const { return static_cast<std::int32_t>(m_mountains.size()); }
  std::int32_t Building_Count() const { return static_cast<std::int32_t>(m_buildings.size()); }
  bool Get_Mountain(std::int32_t k, TVector3& position) const;
  bool Get_Building(std::int32_t k, TVector3& position) const;

 private:
  struct TPlaced {
    bool Placed = false;
    TVector3 Position;
  };

  bool Inside(std::int32_t x, std::int32_t y) const;
  std::size_t Index(std::int32_t x, std::int32_t y) const;
  void Clear();
  bool Place_Is_Free(std::int32_t x, std::int32_t y, int kind) const;
  void Mark_Block(std::int32_t x, std::int32_t y, std::uint8_t code, std::int32_t value);
  void Replace_Collision_Value(std::int32_t old_value, std::int32_t new_value);
  void Place_Mountains(const TGround_Surface_Details& details);
  void Place_Facilities(const TGround_Layout_Site& site);
  void Place_Facility_Stub(std::int32_t x, std::int32_t y);
  void Place_Platforms(const TGround_Layout_Site& site);
  void Place_Buildings(const TGround_Surface_Details& details);
  void Make_Mountain_Pieces(const TGround_Surface_Details& details,
                            TGround_Surface_Piece_Maker* maker);
  void Make_Building_Pieces(const TGround_Layout_Site& site, const TGround_Surface_Details& details,
                            TGround_Surface_Piece_Maker* maker);

  TGround_Surface_Geometry m_geometry;
  std::vector<std::uint8_t> m_tiles;      // [x * (Rows + 1) + y], x 0..Columns, y 0..Rows
  std::vector<std::int32_t> m_collision;  // the same shape
  std::int32_t m_surface_index = 0;
  std::vector<TPlaced> m_mountains, m_buildings;
};

// The battlefield of the running ground combat, made and freed by the
// ground scene.
extern std::unique_ptr<TGround_Surface_Map> Ground_Surface_Map;
// The running ground combat's surface type; 0 without one.
std::int32_t Get_Ground_Surface_Index();
