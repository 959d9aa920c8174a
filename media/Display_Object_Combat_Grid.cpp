// The space combat's line overlays: the square combat grid sized to cover
// the space collision map, the map's cells, the outline of the hovered or
// chosen piece, the circle of the combat area and the rectangle of a drag
// selection, all batched in the helper's fixed line buffer.
#include <cmath>

#include "combat_model/Combat_Draw_Object_List.h"
#include "core/Global.h"
#include "gamedata/Datafile_GameSettings.h"
#include "media/Display_Object.h"
#include "media/XDX_D3DHelpers.h"
#include "media/XDX_DirectX.h"
#include "turn/GameOptions.h"

namespace {

// With the default counts the grid is 68 * 20 = 1360 wide and 50 * 20 = 1000 high, which is -680
// to 680 and -500 to 500 around the origin.
constexpr std::int32_t Combat_Grid_Default_Cell = 20;
constexpr std::int32_t Combat_Grid_Default_Columns = 68;
constexpr std::int32_t Combat_Grid_Default_Rows = 50;
constexpr float Combat_Grid_Height = 10;
// Slightly off the grid's height of 10, so that cell outlines and grid lines do not share the same
// depth.
constexpr float Combat_Grid_Cell_Height = 9.99f;
constexpr float Combat_Grid_Raised_Height = -0.02f;
// Added before truncating so that a fraction rounds up: 70.5 becomes 71.4999 and then 71, while a
// whole 70 stays 70.
constexpr double Combat_Grid_Round_Up = 0.9999;
// A batch takes a line while it holds fewer vertices than this, a cell's
// four lines while it holds fewer than the second.
constexpr std::uint32_t Combat_Grid_Line_Limit = 1998;
// A cell takes 8 vertices, so a batch that starts empty stops at 1992, which is 249 cells. The
// limits have to stay within the size of the shared buffer.
constexpr std::uint32_t Combat_Grid_Cell_Limit = 1992;
constexpr double Combat_Grid_Degree = 0.017453292519943295769;
constexpr std::int32_t Combat_Grid_Circle_Step = 5;

// Red goes in the high byte as Direct3D vertices expect, the reverse of
// TDisplay_Object::Make_Color. Colours from the two must not be mixed.
constexpr std::uint32_t Combat_Grid_Rgb(std::uint32_t red, std::uint32_t green,
                                        std::uint32_t blue) {
  return red << 16 | green << 8 | blue;
}
constexpr std::uint32_t Combat_Grid_Blue = Combat_Grid_Rgb(0, 0, 200);
constexpr std::uint32_t Combat_Grid_Free_Cell = Combat_Grid_Rgb(100, 100, 100);
constexpr std::uint32_t Combat_Grid_Green = Combat_Grid_Rgb(0, 200, 0);
constexpr std::uint32_t Combat_Grid_Mark_1 = Combat_Grid_Rgb(250, 250, 0);
constexpr std::uint32_t Combat_Grid_Mark_2 = Combat_Grid_Rgb(150, 150, 0);
constexpr std::uint32_t Combat_Grid_Grey = Combat_Grid_Rgb(200, 200, 200);
constexpr std::uint32_t Combat_Grid_Red = Combat_Grid_Rgb(200, 0, 0);
constexpr std::uint32_t Combat_Grid_Yellow = Combat_Grid_Rgb(200, 200, 0);

// The helper's fixed buffer filled from its start and drawn as a line list.
class TCombat_Grid_Batch {
 public:
  // Borrows the buffer and the device, so both must outlive the batch. Counting starts at 0 and
  // overwrites what an earlier batch left.
  TCombat_Grid_Batch(std::vector<D3DLVERTEX>& buffer, TDisplay_Device& device)
      : m_buffer(buffer), m_device(device) {}
  std::uint32_t Count() const { return m_count; }
  // Writes by index and does not enlarge the vector, so the buffer must already be sized for the
  // vertices to come.
  void Add(float x, float y, float z, std::uint32_t colour) {
    m_buffer[m_count++] = Make_D3DLVertex(x, y, z, colour, 0, 0, 0);
  }
  void Add_Line(float x1, float y1, float x2, float y2, float z, std::uint32_t colour) {
    Add(x1, y1, z, colour);
    Add(x2, y2, z, colour);
  }
  // A line while the batch holds fewer vertices than the limit.
  void Add_Limited_Line(float x1, float y1, float x2, float y2, float z, std::uint32_t colour) {
    // At the limit the line is dropped without notice until Flush empties the batch. As lines add
    // two vertices, a batch filled this way ends at 1998, or 999 lines.
    if (m_count < Combat_Grid_Line_Limit) Add_Line(x1, y1, x2, y2, z, colour);
  }
  // The outline of the rectangle (x1, y1)-(x2, y2) from the first corner
  // along x, then up, back along x and down again.
  void Add_Outline(float x1, float y1, float x2, float y2, float z, std::uint32_t colour) {
    // Adds 8 vertices without testing a limit. Combat_Grid_Map_Cells checks the count beforehand,
    // and the piece outline in Draw_Combat_Grid starts on an emptied batch.
    Add_Line(x1, y1, x2, y1, z, colour);
    Add_Line(x2, y1, x2, y2, z, colour);
    Add_Line(x2, y2, x1, y2, z, colour);
    Add_Line(x1, y2, x1, y1, z, colour);
  }
  // Hands the vertices over in pairs, one pair to a line, and resets the count so that the batch
  // can be filled again. An empty batch makes no draw call.
  void Flush() {
    if (m_count > 0)
      m_device.DrawPrimitive(D3DPT_LINELIST, D3DFVF_LVERTEX, m_buffer.data(), m_count);
    m_count = 0;
  }

 private:
  std::vector<D3DLVERTEX>& m_buffer;
  TDisplay_Device& m_device;
  std::uint32_t m_count = 0;
};

// Must run before an overlay is drawn: without texture and lighting the lines show their vertex
// colours. The states are not put back afterwards.
void Combat_Grid_Line_States(TDisplay_Object& helper, TXDirectX& framework) {
  helper.Set_Texture_Perspective(true);
  helper.Set_Z_Write_Enable(true);
  helper.Set_Alpha_Test_Enable(false);
  helper.Set_Alpha_Blend_Enable(false);
  helper.Set_Lighting(false);
  framework.Device().SetTexture(0, 0);
}

// The even count of cells that reaches from 0 to |edge| on both sides.
std::int32_t Combat_Grid_Count_To(std::int32_t edge, std::int32_t cell) {
  // Doubling the edge covers both sides of the origin. An edge of -710 with cells of 20 gives 71
  // after truncation, and the step to an even count makes it 72, which reaches from -720 to 720.
  std::int32_t count =
      std::int32_t(std::trunc(std::abs(double(edge)) * 2 / double(cell) + Combat_Grid_Round_Up));
  if (count % 2 != 0) ++count;
  return count;
}

float Combat_Grid_Lower_Corner(std::int32_t count, std::int32_t cell) {
  return -float(std::trunc(double(count) * double(cell) / 2));
}

// The test against 0 also works for negative odd values, whose remainder is -1: -7 becomes -8 here
// and -6 in Combat_Grid_Even_Up.
std::int32_t Combat_Grid_Even_Down(std::int32_t value) {
  return value % 2 != 0 ? value - 1 : value;
}
std::int32_t Combat_Grid_Even_Up(std::int32_t value) {
  return value % 2 != 0 ? value + 1 : value;
}

std::uint32_t Combat_Grid_Cell_Colour(const TCombat_Space_Collision_Map& map, std::int32_t c,
                                      std::int32_t r) {
  const std::int32_t mark = map.Get_Mark(c, r);
  std::uint32_t colour = Combat_Grid_Free_Cell;
  // The later tests override this one, so marks 1 and 2 show even on an occupied cell. Higher
  // marks share the green of occupied cells.
  if (map.Get_Occupant(c, r) > 0 || mark > 0) colour = Combat_Grid_Green;
  if (mark == 1) colour = Combat_Grid_Mark_1;
  if (mark == 2) colour = Combat_Grid_Mark_2;
  return colour;
}

// Adds one outline for each cell, column by column, in world coordinates. The limits are
// inclusive, so one column and one row beyond the counts are drawn too.
void Combat_Grid_Map_Cells(TCombat_Grid_Batch& batch, const TCombat_Space_Collision_Map& map) {
  const float w = float(map.Cell_Width), h = float(map.Cell_Height);
  for (std::int32_t c = 0; c <= map.Column_Count; ++c) {
    for (std::int32_t r = 0; r <= map.Row_Count && batch.Count() < Combat_Grid_Cell_Limit; ++r) {
      // Map cells are numbered from 0, and the origin moves them into the world: origin column
      // -10, c = 3 and width 20 give x = -140.
      const float x = float(map.Origin_Column + c) * w, y = float(map.Origin_Row + r) * h;
      batch.Add_Outline(x, y, x + w, y + h, Combat_Grid_Cell_Height,
                        Combat_Grid_Cell_Colour(map, c, r));
    }
    // Emptying the batch after each column gives the next one the full limit, so a long column
    // cuts off only its own rows.
    batch.Flush();
  }
}

// The piece to outline and its colour; none when there is none to show.
const TCombat_Draw_Object* Combat_Grid_Outlined_Piece(const TCombat_Draw_Object_List& pieces,
                                                      std::int32_t piece_id, std::int32_t hovered,
                                                      std::uint32_t& colour) {
  // A chosen piece takes precedence, and the hovered one is then not looked at. An id below 0
  // still counts as chosen but finds no piece.
  if (piece_id != 0) {
    colour = Combat_Grid_Grey;
    const TCombat_Draw_Object* piece = piece_id >= 1 ? pieces.Get_Piece_By_Id(piece_id) : nullptr;
    // The test uses the piece's present position and radius: red means it would collide where it
    // stands.
    if (piece && pieces.Would_Collide(piece_id, piece->Get_Position(), piece->Radius))
      colour = Combat_Grid_Red;
    return piece;
  }
  colour = Combat_Grid_Green;
  const TCombat_Draw_Object* piece = hovered >= 1 ? pieces.Get_Piece_By_Id(hovered) : nullptr;
  // A hovered piece is green for the current empire and red for others.
  if (piece && !piece->Is_Controlled_By(std::uint16_t(Current_Empire_Number)))
    colour = Combat_Grid_Red;
  return piece;
}

}  // namespace

// Sets the grid's cell size and counts in the helper and returns its lower corner and height,
// which Draw_Combat_Grid needs together. Without game settings nothing is changed, and without a
// map the default grid stays.
void TDisplay_Object::Compute_Combat_Grid_Extent(float& x0, float& y0, float& z) {
  if (!Game_Settings) return;
  f_grid_cell_size = Combat_Grid_Default_Cell;
  f_grid_columns = Combat_Grid_Default_Columns;
  f_grid_rows = Combat_Grid_Default_Rows;
  const std::int32_t cell = f_grid_cell_size;
  x0 = Combat_Grid_Lower_Corner(f_grid_columns, cell);
  y0 = Combat_Grid_Lower_Corner(f_grid_rows, cell);
  z = Combat_Grid_Height;
  const TCombat_Space_Collision_Map* map =
      Combat_Draw_Object_List ? Combat_Draw_Object_List->Space_Map() : nullptr;
  if (!map) return;
  // Edges are rounded outwards to even values: origin column -15 with cells of 51 gives -765,
  // which becomes -766.
  const std::int32_t left = Combat_Grid_Even_Down(map->Origin_Column * map->Cell_Width);
  const std::int32_t top = Combat_Grid_Even_Down(map->Origin_Row * map->Cell_Height);
  const std::int32_t right = Combat_Grid_Even_Up(left + map->Cell_Width * map->Column_Count);
  const std::int32_t bottom = Combat_Grid_Even_Up(top + map->Cell_Height * map->Row_Count);
  // The grid is only enlarged, and evenly about the origin. For a left edge of -766 the count is
  // 77, then 78, and x0 becomes -780.
  if (float(left) < x0) {
    f_grid_columns = Combat_Grid_Count_To(left, cell);
    x0 = Combat_Grid_Lower_Corner(f_grid_columns, cell);
  }
  if (float(top) < y0) {
    f_grid_rows = Combat_Grid_Count_To(top, cell);
    y0 = Combat_Grid_Lower_Corner(f_grid_rows, cell);
  }
  // Compares with the right edge after any growth to the left. If the right reaches further, the
  // new count is larger still, so the left side remains covered.
  if (float(right) > float(f_grid_columns * cell) + x0) {
    f_grid_columns = Combat_Grid_Count_To(right, cell);
    x0 = Combat_Grid_Lower_Corner(f_grid_columns, cell);
  }
  if (float(bottom) > float(f_grid_rows * cell) + y0) {
    f_grid_rows = Combat_Grid_Count_To(bottom, cell);
    y0 = Combat_Grid_Lower_Corner(f_grid_rows, cell);
  }
}

// Draws the grid lines, then the collision map's cells when the option is on, and last the outline
// of a piece. It relies on the counts and corner from Compute_Combat_Grid_Extent.
void TDisplay_Object::Draw_Combat_Grid(bool show_piece, std::int32_t piece_id, float x0, float y0,
                                       float z) {
  if (!Game_Settings || !f_framework) return;
  Combat_Grid_Line_States(*this, *f_framework);
  TCombat_Grid_Batch batch(f_line_vertices, f_framework->Device());
  const float cell = float(f_grid_cell_size);
  const float width = float(f_grid_columns) * cell, height = float(f_grid_rows) * cell;
  // The limit is inclusive because 68 columns need 69 lines to close the last one.
  for (std::int32_t i = 0; i <= f_grid_columns; ++i) {
    const float x = x0 + float(i) * cell;
    batch.Add_Limited_Line(x, y0, x, y0 + height, z, Combat_Grid_Blue);
  }
  // Flushing between the two directions gives each its own allowance of 999 lines.
  batch.Flush();
  for (std::int32_t j = 0; j <= f_grid_rows; ++j) {
    const float y = y0 + float(j) * cell;
    batch.Add_Limited_Line(x0, y, x0 + width, y, z, Combat_Grid_Blue);
  }
  batch.Flush();
  const TCombat_Draw_Object_List* pieces = Combat_Draw_Object_List.get();
  const TCombat_Space_Collision_Map* map = pieces ? pieces->Space_Map() : nullptr;
  if (Game_Options && Game_Options->f_show_collision_map && map && map->Column_Count >= 1 &&
      map->Row_Count >= 1)
    Combat_Grid_Map_Cells(batch, *map);
  // Nothing is pending here, since the rows and the map cells have been flushed.
  if (!show_piece || !pieces) return;
  std::uint32_t colour = 0;
  const TCombat_Draw_Object* piece =
      Combat_Grid_Outlined_Piece(*pieces, piece_id, f_hover_space_piece, colour);
  if (piece) {
    const TVector3& p = piece->Get_Position();
    const float rd = piece->Radius;
    // A square with sides of twice the radius, centred on the piece.
    batch.Add_Outline(p.X - rd, p.Y - rd, p.X + rd, p.Y + rd, z, colour);
  }
  batch.Flush();
}

void TDisplay_Object::Draw_Combat_Area_Circle() {
  if (!Game_Settings || !f_framework) return;
  Combat_Grid_Line_States(*this, *f_framework);
  const double radius = Game_Settings->Space_Combat_Scale;
  TCombat_Grid_Batch batch(f_line_vertices, f_framework->Device());
  float last_x = 0, last_y = 0;
  // Step 0 only records the start point at (0, radius). Steps 1 to 72 add a line each, and
  // including 360 degrees closes the circle. It turns towards negative x, reaching (-radius, 0) at
  // step 18.
  for (std::int32_t i = 0; i * Combat_Grid_Circle_Step <= 360; ++i) {
    const double a = double(i * Combat_Grid_Circle_Step) * Combat_Grid_Degree;
    const float x = float(-radius * std::sin(a)), y = float(radius * std::cos(a));
    if (i > 0) batch.Add_Limited_Line(last_x, last_y, x, y, Combat_Grid_Height, Combat_Grid_Yellow);
    last_x = x;
    last_y = y;
  }
  batch.Flush();
}

// The corners may come in any order, as the four sides are drawn straight from their coordinates.
void TDisplay_Object::Draw_Selection_Rectangle(const D3DVECTOR& corner_1, const D3DVECTOR& corner_2,
                                               bool raised) {
  if (!Game_Settings || !f_framework) return;
  Combat_Grid_Line_States(*this, *f_framework);
  // The flag changes only the height, -0.02 when raised and the grid's 10 otherwise. The z of the
  // two corners is not used.
  const float z = raised ? Combat_Grid_Raised_Height : Combat_Grid_Height;
  const float x1 = corner_1.x, y1 = corner_1.y, x2 = corner_2.x, y2 = corner_2.y;
  TCombat_Grid_Batch batch(f_line_vertices, f_framework->Device());
  batch.Add_Line(x1, y1, x1, y2, z, Combat_Grid_Grey);
  batch.Add_Line(x1, y2, x2, y2, z, Combat_Grid_Grey);
  batch.Add_Line(x2, y1, x1, y1, z, Combat_Grid_Grey);
  batch.Add_Line(x2, y2, x2, y1, z, Combat_Grid_Grey);
  batch.Flush();
}
