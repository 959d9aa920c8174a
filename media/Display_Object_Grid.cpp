// The system view's sector grid: the states of the shown system's sectors
// as the current empire knows them, the sector under the mouse, the line
// list of the sector borders with each shared line stored once, and its
// drawing with every border in the colour of its higher-ranked sector.
#include <algorithm>
#include <array>
#include <cmath>

#include "core/Global.h"
#include "galaxy/SolarSystem.h"
#include "galaxy/SolarSystemList.h"
#include "gamedata/Datafile_GameSettings.h"
#include "media/Display_Object.h"
#include "media/XDX_D3DHelpers.h"
#include "media/XDX_DirectX.h"
#include "turn/MovementLog_ReplayObjects.h"

namespace {

// The sector grid lies on the plane of the system's objects (their sector
// positions), so each object stands in the middle of its drawn sector.
constexpr float Grid_Line_Height = 0;
// Keys for Grid_Table_Color, not colour values. A key without a case there yields 0, which
// Grid_Colour_Rank reads as a border nobody has painted yet.
constexpr std::int32_t Grid_Colour_Unobserved = 52;
constexpr std::int32_t Grid_Colour_Observed = 53;
constexpr std::int32_t Grid_Colour_Detected = 54;
constexpr std::int32_t Grid_Colour_Flagged = 58;

struct TSector_Line_Point {
  float X = 0, Y = 0;
};

// The whole sector geometry of the settings: spacing and origin truncated.
struct TSector_Cell_Geometry {
  std::int32_t S = 0, Ox = 0, Oy = 0;

  explicit TSector_Cell_Geometry(const TGame_Settings& settings)
      : S(std::int32_t(std::trunc(settings.Sector_Spacing))),
        Ox(std::int32_t(std::trunc(settings.Grid_Origin_X))),
        Oy(std::int32_t(std::trunc(settings.Grid_Origin_Y))) {}
  // Left edge of the box, 2 * S on each side, around a six-sided cell. Columns are one and a half
  // spacings apart, so neighbouring boxes overlap by half a spacing. With S = 100 and origin 0,
  // column 0 starts at -100 and column 1 at 50.
  std::int32_t Cell_Left(std::int32_t x) const { return Ox + x * (S + S / 2) - S; }
  std::int32_t Cell_Top(std::int32_t x, std::int32_t y) const {
    // Odd columns sit half a cell (S) lower. The test is against 0 rather than 1 because the
    // remainder of a negative odd x is -1.
    return Oy + 2 * S * y - S + (x % 2 != 0 ? S : 0);
  }
};

// The sector's level, flag and sight for the current empire, from the live
// system or the replay's copy (exactly one of them given).
std::int32_t Grid_Sector_State(const TSystem* live, const TMovement_Replay_System* replayed,
                               std::int32_t location) {
  bool observed = false, flag = false;
  const int empire = Current_Empire_Number;
  const std::uint8_t level =
      live ? live->Get_Sector_Detection_Level(location, empire, observed, flag)
           : replayed->Get_Sector_Detection_Level(location, empire, observed, flag);
  // The flag outranks any detection level, and a level outranks mere observation. Levels above the
  // highest known one are clamped, so that Sector_State_Rank still accepts them.
  if (flag) return TDisplay_Object::Sector_Flagged;
  if (level != 0) return std::min<std::int32_t>(level, TDisplay_Object::Sector_Highest_Level);
  return observed ? TDisplay_Object::Sector_Observed : TDisplay_Object::Sector_Unobserved;
}

D3DLVERTEX Grid_Vertex(const TSector_Line_Point& p, std::uint32_t colour) {
  return Make_D3DLVertex(p.X, p.Y, Grid_Line_Height, colour, 0, 0, 0);
}

// Exact comparison without tolerance: a border is recognised as shared only if both sectors
// compute identical corner coordinates.
bool Grid_Same_Point(const D3DLVERTEX& v, const TSector_Line_Point& p) {
  return v.x == p.X && v.y == p.Y;
}

// The vertex indexes of the line from `from` to `to`, the stored line
// (either way round) or a new pair at the end.
std::array<std::int32_t, 2> Find_Or_Add_Grid_Line(std::vector<D3DLVERTEX>& vertices,
                                                  std::int32_t& count,
                                                  const TSector_Line_Point& from,
                                                  const TSector_Line_Point& to) {
  // Linear search over the pairs stored so far; an even index starts a line and the next one ends
  // it.
  for (std::int32_t n = 0; n + 1 < count; n += 2) {
    const D3DLVERTEX& a = vertices[std::size_t(n)];
    const D3DLVERTEX& b = vertices[std::size_t(n) + 1];
    if (Grid_Same_Point(a, from) && Grid_Same_Point(b, to)) return {n, n + 1};
    // Sectors walk their corners in the same turning direction, so a neighbour meets the shared
    // line backwards. The swapped indexes keep element 0 on `from`, and the caller's rewrite of
    // both ends leaves the positions unchanged.
    if (Grid_Same_Point(a, to) && Grid_Same_Point(b, from)) return {n + 1, n};
  }
  // Only the count grows here. The vector must already have room, and the caller must fill both
  // vertices before the next search reads them.
  count += 2;
  return {count - 2, count - 1};
}

void Grid_Line_States(TDisplay_Object& helper, TXDirectX& framework) {
  helper.Set_Texture_Perspective(true);
  helper.Set_Z_Write_Enable(true);
  helper.Set_Alpha_Test_Enable(false);
  helper.Set_Alpha_Blend_Enable(false);
  helper.Set_Lighting(false);
  // No texture may stay bound, since the lines take their look from the vertex colours alone.
  framework.Device().SetTexture(0, 0);
}

// The rank the colour of a border's vertex stands for, tested in the
// order unobserved, observed, flagged, detected.
std::int32_t Grid_Colour_Rank(std::uint32_t colour) {
  if (colour == 0) return 0;
  if (colour == TDisplay_Object::Grid_Table_Color(Grid_Colour_Unobserved)) return 1;
  if (colour == TDisplay_Object::Grid_Table_Color(Grid_Colour_Observed)) return 2;
  if (colour == TDisplay_Object::Grid_Table_Color(Grid_Colour_Flagged)) return 3;
  if (colour == TDisplay_Object::Grid_Table_Color(Grid_Colour_Detected)) return 4;
  return 0;
}

}  // namespace

std::uint32_t TDisplay_Object::Grid_Table_Color(std::int32_t n) {
  if (!Game_Settings) return 0;
  const TGame_Settings& s = *Game_Settings;
  switch (n) {
    case 52:
      return s.Map_Color_1;
    case 53:
      return s.Map_Color_2;
    case 54:
      return s.Map_Color_3;
    case 55:
      return s.Map_Color_4;
    case 56:
      return s.Map_Color_5;
    case 57:
      return s.Map_Color_6;
    case 58:
      return s.Map_Color_7;
    default:
      return 0;
  }
}

// A higher rank wins a shared border: detected over flagged over observed over unobserved. Rank 0
// means that the sector paints nothing.
std::int32_t TDisplay_Object::Sector_State_Rank(std::int32_t state) {
  if (state == Sector_Unobserved) return 1;
  if (state == Sector_Observed) return 2;
  if (state == Sector_Flagged) return 3;
  if (state >= 1 && state <= Sector_Highest_Level) return 4;
  return 0;
}

std::uint32_t TDisplay_Object::Sector_State_Color(std::int32_t state) {
  switch (Sector_State_Rank(state)) {
    case 1:
      return Grid_Table_Color(Grid_Colour_Unobserved);
    case 2:
      return Grid_Table_Color(Grid_Colour_Observed);
    case 3:
      return Grid_Table_Color(Grid_Colour_Flagged);
    case 4:
      return Grid_Table_Color(Grid_Colour_Detected);
    default:
      return 0;
  }
}

// Tests a point, given as the offset from the top left of the cell's box, against the six-sided
// cell. Each corner quarter is cut by a slanted line, and points exactly on a slant are outside.
// With spacing 100 and e = 150 the left slant lies at 25, so d = 30 is inside and d = 20 is not.
bool TDisplay_Object::Is_In_Sector_Cell(float d, float e, std::int32_t spacing) {
  const float s = float(spacing);
  if (d < 0 || d > 2 * s || e < 0 || e > 2 * s) return false;
  if (d <= s / 2 && e >= s) return d > (e - s) / 2;
  if (d >= 3 * s / 2 && e >= s) return d - 3 * s / 2 < (2 * s - e) / 2;
  if (d <= s / 2) return d > (s - e) / 2;
  if (d >= 3 * s / 2) return d - 3 * s / 2 < e / 2;
  // The middle band needs no slant test. It includes its top and bottom lines, so a point on the
  // line between two stacked sectors lies in both.
  return true;
}

// Refreshes the sector states and finds the hovered sector in one pass, using the mouse's world
// position as it stands at the call. The hover is cleared first, so every early return leaves no
// sector hovered.
void TDisplay_Object::Update_Sector_Grid_States(bool replay) {
  f_hover_location = 0;
  f_hover_sector_x = No_Hover_Sector;
  f_hover_sector_y = No_Hover_Sector;
  if (!Game_Settings) return;
  const TGame_Settings& settings = *Game_Settings;
  // Sized only once, with one spare element; later calls overwrite the entries in place.
  if (f_sector_states.empty())
    f_sector_states.assign(std::size_t(std::max(settings.Get_Sector_Count(), 0)) + 1, 0);
  const TSystem* live = nullptr;
  const TMovement_Replay_System* replayed = nullptr;
  if (replay)
    replayed = Movement_Replay_Systems ? Movement_Replay_Systems->Get_System(Current_System_Number)
                                       : nullptr;
  else
    live = System_List ? System_List->Get_System(Current_System_Number) : nullptr;
  // Without the system the states of the previous call stay as they are.
  if (!live && !replayed) return;
  const TSector_Cell_Geometry grid(settings);
  for (std::int32_t y = settings.Grid_Min_Y; y <= settings.Grid_Max_Y; ++y)
    for (std::int32_t x = settings.Grid_Min_X; x <= settings.Grid_Max_X; ++x) {
      const std::int32_t i = settings.Get_Sector_Index(x, y);
      if (i < 0 || std::size_t(i) >= f_sector_states.size()) continue;
      std::int32_t& state = f_sector_states[std::size_t(i)];
      // Set before the area test, so that a sector outside the system's area does not keep an
      // older state.
      state = Sector_Outside_Area;
      if (!settings.Is_In_System_Area(x, y)) continue;
      const std::int32_t location = TGame_Settings::Make_Location(x, y);
      state = Grid_Sector_State(live, replayed, location);
      const std::int32_t left = grid.Cell_Left(x), top = grid.Cell_Top(x, y);
      if (Is_In_Sector_Cell(f_mouse_world.x - float(left), f_mouse_world.y - float(top), grid.S)) {
        // The hover fields hold the top left of the cell's box in world units, not grid
        // coordinates; Draw_Sector_Markers adds one spacing to reach the centre. On a line shared
        // by two stacked sectors the one with the larger y wins, being visited later.
        f_hover_sector_x = left;
        f_hover_sector_y = top;
        f_hover_location = location;
      }
    }
}

void TDisplay_Object::Build_Sector_Grid() {
  if (!Game_Settings) return;
  const TGame_Settings& settings = *Game_Settings;
  const std::uint32_t colour = Grid_Table_Color(Grid_Colour_Unobserved);
  const std::size_t sectors = std::size_t(std::max(settings.Get_Sector_Count(), 0));
  // Worst case of six unshared lines with two vertices each. Find_Or_Add_Grid_Line hands out
  // indexes into this space without growing it.
  f_grid_vertices.assign(12 * sectors, D3DLVERTEX{});
  // Zeroed edges have two equal indexes, which Draw_Sector_Grid takes as the sign of a missing
  // edge.
  f_sector_edges.assign(sectors + 1, {});
  f_grid_vertex_count = 0;
  const TSector_Cell_Geometry grid(settings);
  const float s = float(grid.S);
  for (std::int32_t y = settings.Grid_Min_Y; y <= settings.Grid_Max_Y; ++y)
    for (std::int32_t x = settings.Grid_Min_X; x <= settings.Grid_Max_X; ++x) {
      const std::int32_t i = settings.Get_Sector_Index(x, y);
      if (i < 0 || std::size_t(i) >= sectors || !settings.Is_In_System_Area(x, y)) continue;
      const float r = float(grid.Cell_Left(x)), t = float(grid.Cell_Top(x, y));
      // The corners run round the cell from its left tip, through the side with the larger y, to
      // the right tip and back. Neighbours in this list are joined by a border, and the modulo
      // below closes the ring.
      const std::array<TSector_Line_Point, 6> corners{TSector_Line_Point{r, t + s},
                                                      TSector_Line_Point{r + s / 2, t + 2 * s},
                                                      TSector_Line_Point{r + 3 * s / 2, t + 2 * s},
                                                      TSector_Line_Point{r + 2 * s, t + s},
                                                      TSector_Line_Point{r + 3 * s / 2, t},
                                                      TSector_Line_Point{r + s / 2, t}};
      for (std::size_t edge = 0; edge < corners.size(); ++edge) {
        const TSector_Line_Point& from = corners[edge];
        const TSector_Line_Point& to = corners[(edge + 1) % corners.size()];
        const auto ends = Find_Or_Add_Grid_Line(f_grid_vertices, f_grid_vertex_count, from, to);
        f_sector_edges[std::size_t(i)][edge] = ends;
        f_grid_vertices[std::size_t(ends[0])] = Grid_Vertex(from, colour);
        f_grid_vertices[std::size_t(ends[1])] = Grid_Vertex(to, colour);
      }
    }
  // Trims the unused space but keeps one extra vertex. Two adjoining sectors share one line, so 11
  // lines use 22 vertices of the 24 reserved, and 23 remain.
  f_grid_vertices.resize(std::size_t(f_grid_vertex_count) + 1);
}

void TDisplay_Object::Draw_Sector_Grid() {
  if (!Game_Settings || !f_framework) return;
  Grid_Line_States(*this, *f_framework);
  // The geometry is built once and kept; a count of 0 is the request to build it again.
  if (f_grid_vertex_count == 0) Build_Sector_Grid();
  // Painting starts from rank 0 in each call, otherwise a border could keep the colour of a state
  // its sectors no longer have.
  for (D3DLVERTEX& v : f_grid_vertices) v.color = 0;
  // The sector indexes 0 .. count - 1 that the build and the state update
  // fill; a sector the build left out has no edges and is skipped.
  const std::size_t sectors = std::min({std::size_t(std::max(Game_Settings->Get_Sector_Count(), 0)),
                                        f_sector_states.size(), f_sector_edges.size()});
  for (std::size_t i = 0; i < sectors; ++i) {
    const std::int32_t rank = Sector_State_Rank(f_sector_states[i]);
    if (rank == 0) continue;
    const std::uint32_t colour = Sector_State_Color(f_sector_states[i]);
    for (const std::array<std::int32_t, 2>& edge : f_sector_edges[i]) {
      if (edge[0] == edge[1]) continue;
      D3DLVERTEX& from = f_grid_vertices[std::size_t(edge[0])];
      D3DLVERTEX& to = f_grid_vertices[std::size_t(edge[1])];
      // Testing one end is enough, because both ends are painted together and no other line uses
      // these vertices. On equal rank the earlier sector's colour stays.
      if (Grid_Colour_Rank(from.color) >= rank) continue;
      from.color = colour;
      to.color = colour;
    }
  }
  if (f_grid_vertex_count < 1) return;
  const HRESULT result = f_framework->Device().DrawPrimitive(
      D3DPT_LINELIST, D3DFVF_LVERTEX, f_grid_vertices.data(), std::uint32_t(f_grid_vertex_count));
  // A failed draw drops the line list, so the next call builds it anew.
  if (result != D3D_OK) f_grid_vertex_count = 0;
}
