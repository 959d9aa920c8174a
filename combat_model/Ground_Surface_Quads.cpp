// The ground surface's quads: the rotation table of the texture corners,
// the border strips round the map and the tiles by their codes.
#include "combat_model/Ground_Surface_Quads.h"

#include <cstdint>

#include "combat_model/Ground_Surface_Layout.h"
#include "core/Global_Random.h"
#include "core/Host_Interface.h"
#include "core/Path_Settings.h"
#include "gamedata/Datafile_GroundSurfaceDetails.h"

namespace {

constexpr int Ground_Mark_Texture_Kind = 2;

// Clears the list before the path check, so missing settings leave it empty rather than stale.
// Files that have no path or fail to load are skipped, so the list may be shorter than files and
// its positions need not match theirs.
void Ground_Load_Marks(const std::vector<std::string>& files, std::vector<std::int32_t>& slots) {
  slots.clear();
  if (!Path_Settings) return;
  for (const std::string& file : files) {
    const std::string path = Path_Settings->Get_Model_Picture(file);
    const std::int32_t slot =
        path.empty() ? 0 : Host().Load_Texture(path, Ground_Mark_Texture_Kind, true);
    if (slot > 0) slots.push_back(slot);
  }
}

// At rotation 0, V is 0 along the north edge and 1 along the south edge.
struct TGround_Corner_UV {
  float U, V;
};

// Texture places of the corners south-west, south-east, north-east and
// north-west for the rotations 0, 90, 180 and 270.
constexpr std::array<std::array<TGround_Corner_UV, 4>, 4> Ground_Rotation_UV = {{
    {{{0, 1}, {1, 1}, {1, 0}, {0, 0}}},
    {{{1, 1}, {1, 0}, {0, 0}, {0, 1}}},
    {{{1, 0}, {0, 0}, {0, 1}, {1, 1}}},
    {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}},
}};

// Only exactly 90, 180 and 270 select a turned row. Other values, 360 and -90 included, fall back
// to the unturned one.
std::size_t Ground_Rotation_Row(std::int32_t rotation) {
  switch (rotation) {
    case 90:
      return 1;
    case 180:
      return 2;
    case 270:
      return 3;
    default:
      return 0;
  }
}

// A strip of quads whose south-west corner is (p, q).
void Ground_Add_Strip(std::vector<TGround_Quad>& quads, std::int32_t slot, float p, float q,
                      std::int32_t columns, std::int32_t rows, float width, float depth) {
  // Both loops reach tile centres: with width and depth 10, j = 1 and k = 0 give (p + 5, q + 5).
  for (std::int32_t j = 1; j <= columns; ++j)
    for (std::int32_t k = 0; k < rows; ++k)
      Add_Ground_Quad(quads, slot,
                      {p + (float(j) - 0.5f) * width, q + (float(k) + 0.5f) * depth, 0}, 0,
                      width / 2);
}

void Ground_Add_Border(std::vector<TGround_Quad>& quads, std::int32_t slot,
                       const TGround_Surface_Geometry& g) {
  const float w = g.Tile_Width, d = g.Tile_Depth, band = Ground_Border_Tiles * w;
  const float half_x = float(g.Columns) * w / 2, half_y = float(g.Rows) * d / 2;
  // The west and east strips run the full height including the corners, while the south and north
  // strips are only as wide as the map, so no corner is drawn twice. With 30 columns of width 10
  // the west strip ends at x = -150 and the east one begins at 150.
  const std::int32_t tall = g.Rows + 2 * Ground_Border_Tiles;
  Ground_Add_Strip(quads, slot, -(band + half_x), -(band + half_y), Ground_Border_Tiles, tall, w,
                   d);
  Ground_Add_Strip(quads, slot, half_x, -(band + half_y), Ground_Border_Tiles, tall, w, d);
  Ground_Add_Strip(quads, slot, -half_x, -(band + half_y), g.Columns, Ground_Border_Tiles, w, d);
  Ground_Add_Strip(quads, slot, -half_x, half_y, g.Columns, Ground_Border_Tiles, w, d);
}

// The road texture of exactly these openings, by weight among several;
// nullptr for none.
const TRoadTextureType* Ground_Pick_Road_Texture(const TGround_Surface_Details* details,
                                                 const std::array<bool, 4>& openings) {
  if (!details) return nullptr;
  // Points into the details' own list, so the result is valid only while that list is unchanged.
  std::vector<const TRoadTextureType*> matching;
  std::int64_t sum = 0;
  for (const TRoadTextureType& type : details->Road_Textures)
    if (type.Directions == openings) {
      matching.push_back(&type);
      sum += type.Weight;
    }
  // A single match is returned without a draw and whatever its weight.
  if (matching.size() <= 1) return matching.empty() ? nullptr : matching.front();
  // The sum is kept in 64 bits so that this check comes before the narrowing for the draw.
  if (sum <= 0 || sum > INT32_MAX) return nullptr;
  const std::int32_t r = Display_Random_Integer(1, std::int32_t(sum));
  std::int64_t s = 0;
  for (const TRoadTextureType* type : matching) {
    // With weights 3 and 5, r runs from 1 to 8: 1 to 3 take the first type and 4 to 8 the second.
    // r = 3 meets both conditions, but the earlier type wins.
    if (s <= r && r <= s + type->Weight) return type;
    s += type->Weight;
  }
  return nullptr;
}

void Ground_Add_Tile(std::vector<TGround_Quad>& quads, std::uint8_t code, const TVector3& centre,
                     float half, const TGround_Surface_Slots& slots,
                     const TGround_Surface_Details* details) {
  switch (code) {
    case Ground_Tile::Facility:
    case Ground_Tile::Platform:
    case Ground_Tile::Building:
    case Ground_Tile::Colony:
      Add_Ground_Quad(quads, slots.Colony, centre, 0, half);
      return;
    case Ground_Tile::Plain:
      Add_Ground_Quad(quads, slots.Plain, centre, 0, half);
      return;
    default:
      break;
  }
  // A road whose openings match no texture adds no quad.
  if (!Is_Ground_Road(code)) return;
  if (const TRoadTextureType* road = Ground_Pick_Road_Texture(details, Ground_Road_Openings(code)))
    Add_Ground_Quad(quads, road->Texture_Slot, centre, road->Rotation, half);
}

}  // namespace

void Add_Ground_Quad(std::vector<TGround_Quad>& quads, std::int32_t slot, const TVector3& centre,
                     std::int32_t rotation, float half_size) {
  // A texture that did not load has no positive slot and simply leaves its quads out, so callers
  // need not check, nor count on one quad per tile.
  if (slot <= 0) return;
  const float h = half_size;
  const std::array<std::array<float, 2>, 4> corners = {{{centre.X - h, centre.Y - h},
                                                        {centre.X + h, centre.Y - h},
                                                        {centre.X + h, centre.Y + h},
                                                        {centre.X - h, centre.Y + h}}};
  // At rotation 90 the south-west corner gets (1, 1), which the south-east corner has at rotation
  // 0, so the picture turns clockwise seen with north up.
  const std::array<TGround_Corner_UV, 4>& uv = Ground_Rotation_UV[Ground_Rotation_Row(rotation)];
  TGround_Quad quad;
  quad.Centre = centre;
  quad.Texture_Slot = slot;
  constexpr std::array<std::size_t, 6> Order = {0, 1, 2, 3, 3, 1};
  for (std::size_t n = 0; n < Order.size(); ++n) {
    const std::size_t c = Order[n];
    quad.Vertices[n] = {corners[c][0], corners[c][1], 0, 0, 0, -1, uv[c].U, uv[c].V};
  }
  quads.push_back(quad);
}

// Changes the map as well as reading it, because the remaining ground and the roads are filled in
// here.
std::vector<TGround_Quad> Build_Ground_Surface(TGround_Surface_Map& map,
                                               const TGround_Surface_Slots& slots,
                                               const TGround_Surface_Details* details) {
  std::vector<TGround_Quad> quads;
  const TGround_Surface_Geometry& g = map.Geometry();
  Ground_Add_Border(quads, slots.Border, g);
  // Must come before the tiles are read, since a tile that is still Empty would get no quad.
  map.Fill_Ground_And_Grow_Roads();
  const float x0 = -float(g.Columns) * g.Tile_Width / 2, y0 = -float(g.Rows) * g.Tile_Depth / 2;
  for (std::int32_t i = 1; i <= g.Rows; ++i)
    for (std::int32_t x = 1; x <= g.Columns; ++x) {
      const TVector3 centre{x0 + (float(x) - 0.5f) * g.Tile_Width,
                            y0 + (float(i) - 0.5f) * g.Tile_Depth, 0};
      // i counts from the south while the map's row 1 lies north, so the row is flipped: with 30
      // rows of depth 10, i = 1 is centred at y = -145 and reads row 30.
      Ground_Add_Tile(quads, map.Get_Tile(x, g.Rows - i + 1), centre, g.Tile_Width / 2, slots,
                      details);
    }
  return quads;
}

TGround_Surface_Slots Load_Ground_Surface_Textures(TGround_Surface_Details& details,
                                                   std::int32_t surface_index,
                                                   std::vector<std::int32_t>& marks_1,
                                                   std::vector<std::int32_t>& marks_2) {
  TGround_Surface_Slots slots;
  // This early return leaves both mark lists as the caller passed them.
  if (!Path_Settings) return slots;
  slots.Colony = details.Load_Default_Texture();
  // Road slots are not part of the returned slots. Tiles read them from the road entries of the
  // details, so the same details must go to Build_Ground_Surface.
  details.Load_Road_Textures();
  slots.Plain = details.Load_Surface_Texture(surface_index);
  slots.Border = details.Load_Second_Surface_Texture(surface_index);
  Ground_Load_Marks(details.First_Textures, marks_1);
  Ground_Load_Marks(details.Second_Textures, marks_2);
  return slots;
}
