// The ground battlefield's seeded layout, its blocking in the ground
// collision map, and the road network grown over the colony zone.
#include "combat_model/Ground_Surface_Layout.h"

#include <algorithm>
#include <numbers>

#include "combat_model/Ground_Collision_Map.h"
#include "core/Debug_Log.h"
#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "core/Global_Random.h"
#include "empire/CargoItem.h"
#include "empire/CargoItemList.h"
#include "galaxy/SpaceLst.h"
#include "gamedata/Datafile_GameSettings.h"
#include "gamedata/Datafile_GroundSurfaceDetails.h"

// Lays out a ground battlefield from a seed: mountains around the colony zone, then facilities,
// weapon platforms and buildings inside it, each taking only empty tiles. Tile codes and collision
// values are kept in parallel arrays; a structure first blocks under a placeholder number, which
// gives way to its piece's id once one is made. Only then is the blocking copied into the finer
// collision map. Roads are a separate, later pass that fills the empty tiles and grows outward
// from the crossroads and the facilities' stubs. Placement draws from the game's generator, road
// pieces from the display's.
std::unique_ptr<TGround_Surface_Map> Ground_Surface_Map;

namespace {

constexpr int Surface_Debug_Flag = 13;
constexpr float Mountain_Height = -0.04f;
constexpr float Building_Height = -0.2f;

// Openings north, east, south, west and weight of road codes 7..21.
struct TGround_Road_Piece {
  std::array<bool, 4> Open;
  std::int32_t Weight;
};
// Entry i is road code 7 + i, so the order is fixed: entry 4 is code 11, the straight north to
// south road with weight 60.
constexpr std::array<TGround_Road_Piece, 15> Ground_Road_Pieces = {{
    {{true, true, false, false}, 30},
    {{false, true, true, false}, 30},
    {{false, false, true, true}, 30},
    {{true, false, false, true}, 30},
    {{true, false, true, false}, 60},
    {{false, true, false, true}, 60},
    {{true, true, false, true}, 30},
    {{true, true, true, false}, 30},
    {{false, true, true, true}, 30},
    {{true, false, true, true}, 30},
    {{true, true, true, true}, 30},
    {{true, false, false, false}, 10},
    {{false, true, false, false}, 10},
    {{false, false, true, false}, 10},
    {{false, false, false, true}, 10},
}};

// Steps to the neighbour on each side, north, east, south, west.
constexpr std::array<int, 4> Side_Dx = {0, 1, 0, -1};
// Tile rows are counted from the north, so a step north lowers y, while world Y rises.
constexpr std::array<int, 4> Side_Dy = {-1, 0, 1, 0};
// Side 0, north, gives 2, south; side 3, west, gives 5 % 4 = 1, east.
constexpr std::size_t Opposite_Side(std::size_t side) {
  return (side + 2) % 4;
}
// The order in which a road's open sides are looked at for growing:
// west, east, north, south.
constexpr std::array<std::size_t, 4> Growth_Side_Order = {3, 1, 0, 2};
// Bounds one growth step; tiles over the limit stay colony ground, so a later step finds them
// again.
constexpr std::size_t Road_Candidate_Limit = 100;

void Surface_Debug_Line(const std::string& text) {
  if (Debug_Flags[Surface_Debug_Flag]) Write_Debug_Log_Line(1, text);
}

std::string Surface_Debug_Point(const TVector3& p) {
  return Real_To_Text(p.X) + ", " + Real_To_Text(p.Y);
}

// A quarter turn: draw 1..4 gives 0, pi/2, pi, 3 pi/2.
float Quarter_Turn(std::int32_t quarters) {
  // Takes 0 to 3, so a draw of 1 to 4 has 1 taken off by its caller; 3 gives about 4.71 radians.
  return static_cast<float>(quarters * std::numbers::pi / 2);
}

// Seeds the game's generator for the layout and puts its running state and
// its last seed back afterwards, so that the combat's own draws go on as if
// the layout had drawn nothing.
class TGround_Layout_Seed {
 public:
  // State and seed are saved in the initializers, before the body reseeds and overwrites them.
  explicit TGround_Layout_Seed(std::int32_t seed)
      : m_state(Get_Random_State()), m_seed(Get_Random_Seed()) {
    Set_Random_Seed(seed);
  }
  ~TGround_Layout_Seed() {
    // The running state goes back through the seeding call, so the last seed is restored after it;
    // the other way round, that call could leave the state in the seed's place.
    Set_Random_Seed(static_cast<std::int32_t>(m_state));
    Random_Seed_Value = m_seed;
  }
  // A copy would put the generator back a second time, at a moment of its own.
  TGround_Layout_Seed(const TGround_Layout_Seed&) = delete;
  TGround_Layout_Seed& operator=(const TGround_Layout_Seed&) = delete;

 private:
  std::uint32_t m_state;
  std::int32_t m_seed;
};

}  // namespace

bool Is_Ground_Road(std::uint8_t code) {
  return code >= Ground_Tile::First_Road && code <= Ground_Tile::Last_Road;
}

std::array<bool, 4> Ground_Road_Openings(std::uint8_t code) {
  // Codes that are no road have no openings, which is how mountains, facilities and buildings
  // close off a road's side.
  return Is_Ground_Road(code) ? Ground_Road_Pieces[code - Ground_Tile::First_Road].Open
                              : std::array<bool, 4>{};
}

// ---- Geometry ----

TGround_Surface_Geometry TGround_Surface_Geometry::From_Settings() {
  TGround_Surface_Geometry g;
  if (!Game_Settings) return g;
  const TGame_Settings& s = *Game_Settings;
  g.Columns = s.Ground_Map_Columns;
  g.Rows = s.Ground_Map_Rows;
  g.Tile_Width = s.Ground_Cell_Width;
  g.Tile_Depth = s.Ground_Cell_Depth;
  g.Zone_Columns = s.Ground_Deploy_Columns;
  g.Zone_Rows = s.Ground_Deploy_Rows;
  return g;
}

// Both ends count, so a zone of 20 columns starting at 10 takes in x 10 to 30, which is 21 tiles.
bool TGround_Surface_Geometry::In_Zone(std::int32_t x, std::int32_t y) const {
  return x >= Zone_X0() && x <= Zone_X0() + Zone_Columns && y >= Zone_Y0() &&
         y <= Zone_Y0() + Zone_Rows;
}

// With 10 columns of width 20 the map spans -100 to 100: tile 1 is centred at -90 and tile 10 at
// 90. Y is flipped, so row 1 lies at the high end.
TVector3 TGround_Surface_Geometry::Tile_Centre(std::int32_t x, std::int32_t y) const {
  const float x0 = -Columns * Tile_Width / 2, y0 = -Rows * Tile_Depth / 2;
  return {x0 + x * Tile_Width - Tile_Width / 2, y0 + (Rows - y + 1) * Tile_Depth - Tile_Depth / 2,
          0};
}

// The corner shared by the four tiles from (x, y) to (x + 1, y + 1). In a map of 10 columns of
// width 20, x = 1 gives -80, between tile centres -90 and -70.
TVector3 TGround_Surface_Geometry::Block_Centre(std::int32_t x, std::int32_t y) const {
  const float x0 = -Columns * Tile_Width / 2, y0 = -Rows * Tile_Depth / 2;
  return {x0 + x * Tile_Width, y0 + (Rows - y) * Tile_Depth, 0};
}

TVector3 TGround_Surface_Geometry::Min_Corner() const {
  const TVector3 max_corner = Max_Corner();
  return {-max_corner.X, -max_corner.Y, 0};
}

TVector3 TGround_Surface_Geometry::Max_Corner() const {
  const std::int32_t t = static_cast<std::int32_t>(std::clamp(Tile_Width, -1.0e6f, 1.0e6f));
  return {static_cast<float>(t * Columns) / 2, static_cast<float>(t * Rows) / 2, 0};
}

// ---- Tiles ----

TGround_Surface_Map::TGround_Surface_Map(const TGround_Surface_Geometry& geometry)
    : m_geometry(geometry) {
  // Negative sizes must become 0 before Clear sizes the arrays from them; on a map without columns
  // or rows no tile counts as inside.
  m_geometry.Columns = std::max(0, m_geometry.Columns);
  m_geometry.Rows = std::max(0, m_geometry.Rows);
  Clear();
}

void TGround_Surface_Map::Clear() {
  // One extra row and column let the tiles be indexed from 1; index 0 goes unused.
  const std::size_t size = static_cast<std::size_t>(m_geometry.Columns + 1) * (m_geometry.Rows + 1);
  m_tiles.assign(size, Ground_Tile::Empty);
  m_collision.assign(size, 0);
  m_surface_index = 0;
  m_mountains.clear();
  m_buildings.clear();
}

bool TGround_Surface_Map::Inside(std::int32_t x, std::int32_t y) const {
  return x >= 1 && x <= m_geometry.Columns && y >= 1 && y <= m_geometry.Rows;
}

// Does no range check, so callers test Inside first or use a place already found free. With 10
// rows, tile (2, 3) is entry 2 * 11 + 3 = 25.
std::size_t TGround_Surface_Map::Index(std::int32_t x, std::int32_t y) const {
  return static_cast<std::size_t>(x) * (m_geometry.Rows + 1) + static_cast<std::size_t>(y);
}

std::uint8_t TGround_Surface_Map::Get_Tile(std::int32_t x, std::int32_t y) const {
  // Outside the map reads as empty, so a caller that cares about the edge has to ask Inside as
  // well.
  return Inside(x, y) ? m_tiles[Index(x, y)] : Ground_Tile::Empty;
}

void TGround_Surface_Map::Set_Tile(std::int32_t x, std::int32_t y, std::uint8_t code) {
  if (Inside(x, y)) m_tiles[Index(x, y)] = code;
}

std::int32_t TGround_Surface_Map::Get_Collision_Value(std::int32_t x, std::int32_t y) const {
  return Inside(x, y) ? m_collision[Index(x, y)] : 0;
}

// k counts from 1 and matches the placeholder Mountain_Base + k, so a mountain without a place
// keeps its number and answers false, leaving the position untouched.
bool TGround_Surface_Map::Get_Mountain(std::int32_t k, TVector3& position) const {
  if (k < 1 || k > Mountain_Count() || !m_mountains[static_cast<std::size_t>(k - 1)].Placed)
    return false;
  position = m_mountains[static_cast<std::size_t>(k - 1)].Position;
  return true;
}

bool TGround_Surface_Map::Get_Building(std::int32_t k, TVector3& position) const {
  if (k < 1 || k > Building_Count() || !m_buildings[static_cast<std::size_t>(k - 1)].Placed)
    return false;
  position = m_buildings[static_cast<std::size_t>(k - 1)].Position;
  return true;
}

// Kind 2 is a block of two by two tiles with (x, y) as its north-west tile; any other kind is a
// single tile. Tiles off the map are not free.
bool TGround_Surface_Map::Place_Is_Free(std::int32_t x, std::int32_t y, int kind) const {
  const std::int32_t size = kind == 2 ? 2 : 1;
  for (std::int32_t dx = 0; dx < size; ++dx)
    for (std::int32_t dy = 0; dy < size; ++dy)
      if (!Inside(x + dx, y + dy) || Get_Tile(x + dx, y + dy) != Ground_Tile::Empty) return false;
  return true;
}

// Writes code and collision value together, since the transfer reads the code to decide whether a
// tile blocks and the value to say by what.
void TGround_Surface_Map::Mark_Block(std::int32_t x, std::int32_t y, std::uint8_t code,
                                     std::int32_t value) {
  for (std::int32_t dx = 0; dx < 2; ++dx)
    for (std::int32_t dy = 0; dy < 2; ++dy) {
      if (!Inside(x + dx, y + dy)) continue;
      m_tiles[Index(x + dx, y + dy)] = code;
      m_collision[Index(x + dx, y + dy)] = value;
    }
}

// Scans the whole array, so one call covers all four tiles of a mountain. It has to run before the
// transfer, or the collision map keeps the placeholder.
void TGround_Surface_Map::Replace_Collision_Value(std::int32_t old_value, std::int32_t new_value) {
  std::replace(m_collision.begin(), m_collision.end(), old_value, new_value);
}

// ---- Free places ----

bool TGround_Surface_Map::Find_Free_Ground_Place(std::int32_t x_lo, std::int32_t y_lo,
                                                 std::int32_t x_hi, std::int32_t y_hi, int kind,
                                                 std::int32_t& x, std::int32_t& y,
                                                 bool widen) const {
  // The whole map for the place's kind.
  const std::int32_t block = kind == 2 ? 1 : 0;
  // A block's first tile stays one short of the far edge so that its second row and column fit.
  const std::int32_t fx2 = m_geometry.Columns - block, fy2 = m_geometry.Rows - block;
  if (fx2 < 1 || fy2 < 1) return false;
  std::int32_t xl = x_lo + 2, xh = x_hi - 2, yl = y_lo + 2, yh = y_hi - 2;
  // Counted from the inset range before clamping: bounds 10 to 30 both ways give 12 to 28 and 16 *
  // 16 = 256, so a search that may not widen gives up after 257 tries.
  const std::int64_t attempts = static_cast<std::int64_t>(xh - xl) * (yh - yl);
  xl = std::clamp(xl, 1, fx2);
  xh = std::clamp(xh, 1, fx2);
  yl = std::clamp(yl, 1, fy2);
  yh = std::clamp(yh, 1, fy2);
  const auto whole_map = [&] { return xl <= 1 && xh >= fx2 && yl <= 1 && yh >= fy2; };
  // A search over the whole map ends after one pass over all of it.
  const auto limit_now = [&] {
    // Once the range is the whole map, the limit covers each place: 10 by 10 places give at least
    // 99, and the search stops only when the counter passes it, on the 100th try or later.
    return widen && whole_map()
               ? std::max<std::int64_t>(attempts, static_cast<std::int64_t>(fx2) * fy2 - 1)
               : attempts;
  };
  std::int64_t limit = limit_now();
  x = Random_Integer(xl, xh);
  y = Random_Integer(yl, yh);
  for (std::int64_t counter = 0;;) {
    ++counter;
    // Steps before testing, so the first place looked at is the one after the drawn one. The walk
    // goes along a row, then to the next, and wraps to the top.
    if (++x > xh) {
      x = xl;
      if (++y > yh) y = yl;
    }
    if (Place_Is_Free(x, y, kind)) return true;
    if (counter <= limit) continue;
    if (!widen || whole_map()) return false;
    // Grows by one tile on each side, within the map, and starts at a new random place. The limit
    // stays that of the first range until the whole map is reached.
    xl = std::max(1, xl - 1);
    yl = std::max(1, yl - 1);
    xh = std::min(fx2, xh + 1);
    yh = std::min(fy2, yh + 1);
    x = Random_Integer(xl, xh);
    y = Random_Integer(yl, yh);
    counter = 0;
    limit = limit_now();
  }
}

// ---- Layout ----

void TGround_Surface_Map::Place_Mountains(const TGround_Surface_Details& details) {
  const TGround_Surface_Geometry& g = m_geometry;
  const std::int32_t count = details.Get_First_Count(m_surface_index);
  Surface_Debug_Line("  Num Mountains:   " + Int_To_Text(count));
  // All entries start as not placed, and one that uses up its attempts stays so.
  m_mountains.assign(static_cast<std::size_t>(std::max(0, count)), {});
  const std::int32_t x0 = g.Zone_X0(), y0 = g.Zone_Y0();
  for (std::int32_t k = 1; k <= count; ++k) {
    for (std::int32_t attempt = 1; attempt <= Mountain_Attempts; ++attempt) {
      std::int32_t x = 0, y = 0;
      switch (Random_Integer(1, 4)) {
        case 1:  // west
          // With the zone starting at 20 this gives x from 2 to 18; the block also takes x + 1, so
          // it ends at 19, just outside the zone.
          x = Random_Integer(2, x0 - 2);
          y = Random_Integer(2, g.Rows - 2);
          break;
        case 2:  // north
          x = Random_Integer(2, g.Columns - 2);
          y = Random_Integer(2, y0 - 2);
          break;
        case 3:  // east
          x = Random_Integer(x0 + g.Zone_Columns + 2, g.Columns - 2);
          y = Random_Integer(2, g.Rows - 2);
          break;
        default:  // south
          x = Random_Integer(2, g.Columns - 2);
          y = Random_Integer(y0 + g.Zone_Rows + 2, g.Rows - 2);
          break;
      }
      if (!Place_Is_Free(x, y, 2)) continue;
      TPlaced& mountain = m_mountains[static_cast<std::size_t>(k - 1)];
      mountain = {true, g.Block_Centre(x, y)};
      Surface_Debug_Line("  Mountain " + Int_To_Text(k) + ": " +
                         Surface_Debug_Point(mountain.Position));
      // The placeholder blocks the tiles until Make_Mountain_Pieces puts the piece's id in its
      // place.
      Mark_Block(x, y, Ground_Tile::Mountain, Mountain_Base + k);
      break;
    }
  }
}

// Gives the road growth a starting point beside the facility. In a zone ending at row 30, a
// facility at y = 27 gets its stub at 29 and one at y = 28 at 26. An occupied tile is left alone,
// so such a facility has no stub of its own.
void TGround_Surface_Map::Place_Facility_Stub(std::int32_t x, std::int32_t y) {
  // Drawn before the tile is tested, so later draws do not depend on whether the stub fits.
  const std::int32_t draw = Random_Integer(1, 3);
  const bool south = y + 3 <= m_geometry.Zone_Y0() + m_geometry.Zone_Rows;
  const std::uint8_t toward =
      draw == 1 ? (south ? Ground_Tile::Dead_End_South : Ground_Tile::Dead_End_North)
                : (draw == 2 ? Ground_Tile::Dead_End_East : Ground_Tile::Dead_End_West);
  const std::int32_t stub_y = south ? y + 2 : y - 2;
  if (Inside(x, stub_y) && Get_Tile(x, stub_y) == Ground_Tile::Empty) Set_Tile(x, stub_y, toward);
}

// Walks the cargo by its number from 1. That number, not a count of facilities, goes into the
// collision value, so the value leads back to the cargo item.
void TGround_Surface_Map::Place_Facilities(const TGround_Layout_Site& site) {
  const TGround_Surface_Geometry& g = m_geometry;
  const std::int32_t x0 = g.Zone_X0(), y0 = g.Zone_Y0();
  for (std::int32_t n = 1; n <= site.Cargo->Count(); ++n) {
    TCargo_Item& item = *site.Cargo->Get_Item(n);
    if (item.Get_Kind() != Cargo_Kind::Facility) continue;
    std::int32_t x = 0, y = 0;
    // Only a map without room for one more block leaves a facility out.
    if (!Find_Free_Ground_Place(x0, y0, x0 + g.Zone_Columns, y0 + g.Zone_Rows, 2, x, y, true))
      continue;
    Surface_Debug_Line("Facility Placement Position (" + Int_To_Text(x) + "," + Int_To_Text(y) +
                       ")");
    Mark_Block(x, y, Ground_Tile::Facility, Facility_Base + n);
    // Position and facing are written into the planet's own cargo item, replacing what it held.
    item.Set_Position(g.Block_Centre(x, y));
    item.Set_Facing(Quarter_Turn(Random_Integer(0, 3)));
    Surface_Debug_Line("  Facility " + Int_To_Text(item.Id) + ": " +
                       Surface_Debug_Point(item.Position));
    Place_Facility_Stub(x, y);
  }
}

// Runs after the facilities, whose larger blocks need the room first. A platform takes one tile
// and writes no collision value.
void TGround_Surface_Map::Place_Platforms(const TGround_Layout_Site& site) {
  const TGround_Surface_Geometry& g = m_geometry;
  const std::int32_t x0 = g.Zone_X0(), y0 = g.Zone_Y0();
  for (std::int32_t m = 1; m <= site.Cargo->Count(); ++m) {
    TCargo_Item& item = *site.Cargo->Get_Item(m);
    if (item.Get_Kind() != Cargo_Kind::Unit || !item.Unit_Has_Capability(Platform_Capability))
      continue;
    std::int32_t x = 0, y = 0;
    if (!Find_Free_Ground_Place(x0, y0, x0 + g.Zone_Columns, y0 + g.Zone_Rows, 1, x, y, true))
      continue;
    Set_Tile(x, y, Ground_Tile::Platform);
    item.Set_Position(g.Tile_Centre(x, y));
    item.Set_Facing(Quarter_Turn(Random_Integer(0, 3)));
    Surface_Debug_Line("  Weapon Platform " + Int_To_Text(item.Id) + ": " +
                       Surface_Debug_Point(item.Position));
  }
}

// Comes last and does not widen its search, so buildings use what room the zone has left; one that
// finds none stays unplaced while the others go on.
void TGround_Surface_Map::Place_Buildings(const TGround_Surface_Details& details) {
  const TGround_Surface_Geometry& g = m_geometry;
  const std::int32_t count = details.Get_Second_Count(m_surface_index);
  Surface_Debug_Line("  Num Buildings:   " + Int_To_Text(count));
  m_buildings.assign(static_cast<std::size_t>(std::max(0, count)), {});
  const std::int32_t x0 = g.Zone_X0(), y0 = g.Zone_Y0();
  for (std::int32_t k = 1; k <= count; ++k) {
    std::int32_t x = 0, y = 0;
    if (!Find_Free_Ground_Place(x0, y0, x0 + g.Zone_Columns, y0 + g.Zone_Rows, 1, x, y, false))
      continue;
    TPlaced& building = m_buildings[static_cast<std::size_t>(k - 1)];
    building = {true, g.Tile_Centre(x, y)};
    Surface_Debug_Line("  Building " + Int_To_Text(k) + ": " +
                       Surface_Debug_Point(building.Position));
    Set_Tile(x, y, Ground_Tile::Building);
    m_collision[Index(x, y)] = Building_Base + k;
  }
}

// Mountains and buildings that found no place get no piece.
void TGround_Surface_Map::Make_Mountain_Pieces(const TGround_Surface_Details& details,
                                               TGround_Surface_Piece_Maker* maker) {
  for (std::int32_t k = 1; k <= Mountain_Count(); ++k) {
    TVector3 position;
    if (!Get_Mountain(k, position)) continue;
    const std::string model = details.Get_Random_Name(m_surface_index);
    // Drawn before the maker is asked, so a missing maker does not shift this generator's later
    // draws.
    const float heading = Quarter_Turn(Random_Integer(1, 4) - 1);
    position.Z = Mountain_Height;
    const std::int32_t id = maker ? maker->Make_Mountain(position, model, heading) : 0;
    // Without a piece the placeholder stays, and the tiles still block.
    if (id > 0) Replace_Collision_Value(Mountain_Base + k, id);
  }
}

void TGround_Surface_Map::Make_Building_Pieces(const TGround_Layout_Site& site,
                                               const TGround_Surface_Details& details,
                                               TGround_Surface_Piece_Maker* maker) {
  for (std::int32_t k = 1; k <= Building_Count(); ++k) {
    TVector3 position;
    // With no building types there is nothing to draw from; the tiles stay occupied under their
    // placeholders.
    if (!Get_Building(k, position) || details.Building_Type_Count() == 0) continue;
    TGroundSurfaceBuildingType type;
    details.Get_Random_Building_Type(type.First, type.Second, type.Number, type.Third);
    const float heading = Quarter_Turn(Random_Integer(1, 4) - 1);
    position.Z = Building_Height;
    const std::int32_t id = maker ? maker->Make_Building(site.Owner, position, type, heading) : 0;
    if (id > 0) Replace_Collision_Value(Building_Base + k, id);
  }
}

void TGround_Surface_Map::Lay_Out(const TGround_Layout_Site& site,
                                  const TGround_Surface_Details* details, std::int32_t seed,
                                  TCombat_Ground_Collision_Map* map,
                                  TGround_Surface_Piece_Maker* maker) {
  // Its destructor puts the generator back when the function ends, so it has to live for the whole
  // layout.
  const TGround_Layout_Seed seeded(seed);
  Surface_Debug_Line("Initialize_Planet_Surface_Map - Begin");
  Surface_Debug_Line("  Planet SObj ID:  " + Int_To_Text(site.Planet_Id));
  Surface_Debug_Line("  RandSeed:        " + Int_To_Text(seed));
  Clear();
  // Set before anything is placed, so no structure can cover the centre where the roads begin.
  // With 41 columns it is 21, with 40 it is 20.
  Set_Tile((m_geometry.Columns - 1) / 2 + 1, (m_geometry.Rows - 1) / 2 + 1,
           Ground_Tile::Crossroads);
  // An unknown surface type leaves just the crossroads, with surface index 0 from Clear and
  // nothing to block.
  if (details && details->Get_Surface_Type(site.Surface_Index)) {
    m_surface_index = site.Surface_Index;
    Place_Mountains(*details);
    if (site.Cargo) {
      Place_Facilities(site);
      Place_Platforms(site);
    }
    Place_Buildings(*details);
    // Pieces are made after all places are settled and before the transfer, which then copies
    // their ids.
    Make_Mountain_Pieces(*details, maker);
    Make_Building_Pieces(site, *details, maker);
  }
  if (map) Transfer_Ground_Blocking(*map);
}

void TGround_Surface_Map::Initialize_Planet_Surface_Map(std::int32_t planet_id, std::int32_t seed,
                                                        TCombat_Ground_Collision_Map* map,
                                                        TGround_Surface_Piece_Maker* maker) {
  TGround_Layout_Site site;
  site.Planet_Id = planet_id;
  TSpace_Object* planet =
      Space_Object_List ? Space_Object_List->Get_Object_By_ID(planet_id) : nullptr;
  const TGround_Surface_Details* details = Ground_Surface_Details.get();
  // Anything but a planet, or missing surface details, leaves the site's defaults; the layout
  // still runs, without cargo.
  if (planet && planet->Get_Kind() == Space_Object_Kind::Planet && details) {
    site.Surface_Index = details->Find_Surface_Type(
        planet->Get_Physical_Type(), planet->Get_Atmosphere(), planet->Get_Conditions_Text(true));
    site.Cargo = planet->Get_Cargo();
    site.Owner = planet->Get_Owner_Empire();
  }
  Lay_Out(site, details, seed, map, maker);
}

// A tile becomes two by two collision cells, and rows are counted from the other end: with 40
// rows, tile (1, 1) fills columns 0 and 1 of rows 78 and 79, and tile (1, 40) fills rows 0 and 1.
void TGround_Surface_Map::Transfer_Ground_Blocking(TCombat_Ground_Collision_Map& map) const {
  const std::int32_t rows = m_geometry.Rows;
  for (std::int32_t x = 1; x <= m_geometry.Columns; ++x)
    for (std::int32_t y = 1; y <= rows; ++y) {
      const std::uint8_t code = Get_Tile(x, y);
      // Relies on the order of the codes: whatever lies between Mountain and Building blocks.
      if (code < Ground_Tile::Mountain || code > Ground_Tile::Building) continue;
      const std::int32_t value = Get_Collision_Value(x, y);
      for (std::int32_t dc = 0; dc < 2; ++dc)
        for (std::int32_t dr = 0; dr < 2; ++dr)
          map.Set_Static_Cell(2 * x - 2 + dc, 2 * (rows - y) + dr, value);
    }
}

// ---- Roads ----

void TGround_Surface_Map::Fill_Ground_And_Grow_Roads() {
  for (std::int32_t x = 1; x <= m_geometry.Columns; ++x)
    for (std::int32_t y = 1; y <= m_geometry.Rows; ++y)
      if (Get_Tile(x, y) == Ground_Tile::Empty)
        Set_Tile(x, y, m_geometry.In_Zone(x, y) ? Ground_Tile::Colony : Ground_Tile::Plain);
  while (Grow_Roads_Step()) {
  }
}

// Collects the colony tiles that open road sides point to, then gives each a piece, so the network
// spreads about one tile per step. A tile reached from two roads is listed twice and chosen twice,
// and the second choice stands.
bool TGround_Surface_Map::Grow_Roads_Step() {
  std::vector<std::pair<std::int32_t, std::int32_t>> candidates;
  for (std::int32_t x = 1; x <= m_geometry.Columns; ++x)
    for (std::int32_t y = 1; y <= m_geometry.Rows; ++y) {
      const std::array<bool, 4> open = Ground_Road_Openings(Get_Tile(x, y));
      for (std::size_t side : Growth_Side_Order) {
        const std::int32_t nx = x + Side_Dx[side], ny = y + Side_Dy[side];
        if (open[side] && candidates.size() < Road_Candidate_Limit &&
            Get_Tile(nx, ny) == Ground_Tile::Colony)
          candidates.emplace_back(nx, ny);
      }
    }
  // The neighbours are rated as each tile's turn comes, so a tile sees the pieces laid just before
  // it in the same step.
  for (const auto& [x, y] : candidates) Choose_Road_Piece(x, y, Get_Road_Neighbours(x, y));
  return !candidates.empty();
}

// Rates each side: 0 is closed, 1 leaves the choice open, 2 demands a connection because the
// neighbour's road opens this way. The map's edge rates 1, so a road may run off it; a structure
// or a road turned away rates 0.
TGround_Sides TGround_Surface_Map::Get_Road_Neighbours(std::int32_t x, std::int32_t y) const {
  TGround_Sides ratings{};
  for (std::size_t side = 0; side < 4; ++side) {
    const std::int32_t nx = x + Side_Dx[side], ny = y + Side_Dy[side];
    const std::uint8_t code = Get_Tile(nx, ny);
    if (!Inside(nx, ny) || code == Ground_Tile::Plain || code == Ground_Tile::Colony)
      ratings[side] = 1;
    else if (Ground_Road_Openings(code)[Opposite_Side(side)])
      ratings[side] = 2;
  }
  return ratings;
}

// Keeps the pieces that open no closed side and miss no demanded one, then draws among them by
// weight. Ratings 2, 1, 0, 1 leave north-east, north-west, north-east-west and the north dead end:
// 30 + 30 + 30 + 10 = 100.
void TGround_Surface_Map::Choose_Road_Piece(std::int32_t x, std::int32_t y,
                                            const TGround_Sides& ratings) {
  std::int32_t sum = 0;
  std::array<bool, Ground_Road_Pieces.size()> allowed{};
  for (std::size_t i = 0; i < Ground_Road_Pieces.size(); ++i) {
    bool fits = true;
    for (std::size_t side = 0; side < 4; ++side)
      fits = fits && (Ground_Road_Pieces[i].Open[side] ? ratings[side] >= 1 : ratings[side] <= 1);
    allowed[i] = fits;
    if (fits) sum += Ground_Road_Pieces[i].Weight;
  }
  // A tile no piece fits (every side closed off) becomes plain ground, so
  // that the growth still ends.
  if (sum == 0) {
    Set_Tile(x, y, Ground_Tile::Plain);
    return;
  }
  // Drawn from the display's generator, so road looks take nothing from the game's sequence.
  const std::int32_t r = Display_Random_Integer(1, sum);
  std::int32_t s = 0;
  std::uint8_t chosen = 0;
  for (std::size_t i = 0; i < Ground_Road_Pieces.size(); ++i) {
    if (!allowed[i]) continue;
    // The loop does not stop at a match, so on a shared bound the later piece wins: with weights
    // 30, 30, 30 and 10, a draw of 30 takes the second piece, and 90 to 100 take the last.
    if (s <= r && r <= s + Ground_Road_Pieces[i].Weight)
      chosen = static_cast<std::uint8_t>(Ground_Tile::First_Road + i);
    s += Ground_Road_Pieces[i].Weight;
  }
  Set_Tile(x, y, chosen);
}

std::int32_t Get_Ground_Surface_Index() {
  // Answers 0 while this pointer is empty, the same index that a cleared map holds.
  return Ground_Surface_Map ? Ground_Surface_Map->Get_Ground_Surface_Index() : 0;
}
