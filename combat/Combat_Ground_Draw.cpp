// The ground grid, the cell blocking and the piece square as lines, and
// the lines sent to the device in batches.
#include "combat/Combat_Ground_Draw.h"

#include <array>
#include <cmath>

#include "combat_model/Combat_Draw_Object.h"
#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "combat_model/Ground_Collision_Map.h"
#include "media/Display_Object.h"
#include "media/XDX_D3DHelpers.h"
#include "media/XDX_DirectX.h"
#include "platform/Display_Device.h"

namespace {

// Turns the state of a ground combat into plain lists of coloured lines and, as a separate last
// step, sends such a list to the device. The list builders read the collision map and the global
// Combat_Draw_Object_List but never touch the device; Draw_Ground_Lines takes a finished list and
// knows nothing of maps or pieces. Cells and the piece square share one box helper, and lines are
// drawn in the order they stand in the list. The choice of the range ring's piece stands apart: it
// answers an id from the replay id, the click mode and the selection.
constexpr std::uint32_t Ground_Cell_Grey = 0x333333, Ground_Cell_Yellow = 0xFFFF00,
                        Ground_Cell_Dark_Yellow = 0xCCCC00, Ground_Cell_Green = 0x00FF00,
                        Ground_Cell_Blue = 0x0000FF, Ground_Cell_Red = 0xFF0000;
constexpr std::uint32_t Ground_Square_Green = 0x00C800, Ground_Square_Red = 0xC80000,
                        Ground_Square_Grey = 0xC8C8C8;

// The outline of the rectangle from (x0, y0) to (x1, y1).
void Ground_Add_Box(std::vector<TGround_Line>& lines, float x0, float y0, float x1, float y1,
                    float z, std::uint32_t colour) {
  const std::array<TVector3, 4> c = {TVector3{x0, y0, z}, TVector3{x1, y0, z}, TVector3{x1, y1, z},
                                     TVector3{x0, y1, z}};
  // The modulo closes the outline: for k = 3 the line runs from corner 3 back to corner 0.
  for (std::size_t k = 0; k < 4; ++k) lines.push_back({c[k], c[(k + 1) % 4], colour});
}

// The origin shifts the map's indices into world cells before scaling: with Origin_X -10 and
// Cell_Width 20, column 3 spans x from -140 to -120.
void Ground_Add_Cell(std::vector<TGround_Line>& lines, const TCombat_Ground_Collision_Map& map,
                     std::int32_t column, std::int32_t row, std::uint32_t colour) {
  const float x = float((column + map.Origin_X) * map.Cell_Width);
  const float y = float((row + map.Origin_Y) * map.Cell_Depth);
  Ground_Add_Box(lines, x, y, x + float(map.Cell_Width), y + float(map.Cell_Depth),
                 Ground_Line_Height, colour);
}

// A debug value alone is enough to mark a cell, and 1 or 2 decide the colour whatever the cell
// holds. Cell 0 with debug 0 gives none, cell 0 with debug 1 yellow, cell 5 with debug 0 green,
// and so does any debug value above 2.
std::optional<std::uint32_t> Ground_Occupied_Colour(const TCombat_Ground_Collision_Map& map,
                                                    std::int32_t column, std::int32_t row) {
  const std::int32_t debug = map.Get_Debug_Cell(column, row);
  if (map.Get_Cell(column, row) <= 0 && debug <= 0) return std::nullopt;
  if (debug == 1) return Ground_Cell_Yellow;
  if (debug == 2) return Ground_Cell_Dark_Yellow;
  return Ground_Cell_Green;
}

void Ground_Add_Focus_Cells(std::vector<TGround_Line>& lines,
                            const TCombat_Ground_Collision_Map& map, std::int32_t focus_id) {
  const TCombat_Draw_Object* piece = focus_id > 0 && Combat_Draw_Object_List
                                         ? Combat_Draw_Object_List->Get_Piece_By_Id(focus_id)
                                         : nullptr;
  if (!piece) return;
  const TVector3& p = piece->Get_Position();
  // The blue cell goes in before the red one, so a destination in the piece's own cell is drawn
  // last.
  Ground_Add_Cell(lines, map, map.Column_Of(p.X), map.Row_Of(p.Y), Ground_Cell_Blue);
  float x = 0, y = 0;
  if (piece->Get_Move_Destination(x, y))
    Ground_Add_Cell(lines, map, map.Column_Of(x), map.Row_Of(y), Ground_Cell_Red);
}

// Asked only when no command is waiting for a piece; in those click modes the ring does not depend
// on the hovered piece's kind.
bool Ground_Ring_Kind(std::uint8_t type) {
  using namespace Combat_Piece_Kind;
  return type == Planet || type == Ship || type == 16 || type == Unit || type == Ground_Unit ||
         type == Ground_Facility || type == Ground_Building;
}

}  // namespace

std::int32_t Ground_Range_Ring_Piece(std::int32_t hover_id) {
  // The replay test stands before the click modes, so a replay gives no ring even while a command
  // mode is set.
  if (Combat_Replay_Id > 0 || !Combat_Draw_Object_List || hover_id <= 0) return 0;
  const TCombat_Draw_Object* hover = Combat_Draw_Object_List->Get_Piece_By_Id(hover_id);
  if (!hover) return 0;
  switch (Combat_Click_Mode) {
    case Combat_Click::Fire_At_Piece:
    case Combat_Click::Choose_Weapons:
    case Combat_Click::Approach_Piece:
    case Combat_Click::Invade_Planet:
    case Combat_Click::Board_Ship:
      return hover_id;
    default:
      break;
  }
  const TCombat_Draw_Object* selected =
      Combat_Draw_Object_List->Get_Piece_By_Id(Combat_Draw_Object_List->Get_First_Selected_Id());
  // Without a selected piece, or with one of a computer empire, hovering alone gives no ring.
  // Otherwise the owners decide: a selected piece of empire 1 over a ship of empire 2 answers the
  // hovered id, over a ship of empire 1 it answers 0.
  if (!selected || Combat_Is_Computer_Empire(selected->Owner_Empire)) return 0;
  return Ground_Ring_Kind(hover->Get_Type_Code()) && hover->Owner_Empire != selected->Owner_Empire
             ? hover_id
             : 0;
}

std::vector<TGround_Line> Ground_Grid_Lines(const TCombat_Ground_Collision_Map& map) {
  std::vector<TGround_Line> lines;
  // The integer division drops an odd last column or row: 7 columns make 3 tiles. With Cell_Width
  // 10 these are 20 wide, so ox is -30 and the lines stand at x = -30, -10, 10 and 30, the grid
  // centred on the world's origin.
  const std::int32_t tc = map.Columns / 2, tr = map.Rows / 2;
  const std::int32_t tw = map.Cell_Width * 2, td = map.Cell_Depth * 2;
  const float ox = -std::trunc(float(tc * tw) / 2), oy = -std::trunc(float(tr * td) / 2);
  const float x_end = ox + float(tc * tw), y_end = oy + float(tr * td);
  // The bound is inclusive because n tiles need n + 1 lines to close the last one.
  for (std::int32_t h = 0; h <= tc; ++h) {
    const float x = ox + float(h * tw);
    lines.push_back(
        {{x, oy, Ground_Line_Height}, {x, y_end, Ground_Line_Height}, Ground_Grid_Colour});
  }
  for (std::int32_t h = 0; h <= tr; ++h) {
    const float y = oy + float(h * td);
    lines.push_back(
        {{ox, y, Ground_Line_Height}, {x_end, y, Ground_Line_Height}, Ground_Grid_Colour});
  }
  return lines;
}

std::vector<TGround_Line> Ground_Blocking_Lines(const TCombat_Ground_Collision_Map& map,
                                                std::int32_t focus_id) {
  std::vector<TGround_Line> lines;
  if (map.Columns < 1 || map.Rows < 1) return lines;
  for (std::int32_t c = 0; c <= map.Columns; ++c)
    for (std::int32_t r = 0; r <= map.Rows; ++r)
      Ground_Add_Cell(lines, map, c, r, Ground_Cell_Grey);
  // A second pass rather than one loop: neighbouring cells share edges, and a grey outline added
  // after a coloured one would cover the shared edge.
  for (std::int32_t c = 0; c <= map.Columns; ++c)
    for (std::int32_t r = 0; r <= map.Rows; ++r)
      if (const std::optional<std::uint32_t> colour = Ground_Occupied_Colour(map, c, r))
        Ground_Add_Cell(lines, map, c, r, *colour);
  Ground_Add_Focus_Cells(lines, map, focus_id);
  return lines;
}

std::optional<std::vector<TGround_Line>> Ground_Piece_Square(std::int32_t focus_id,
                                                             std::int32_t hover_id,
                                                             std::uint16_t empire) {
  if (!Combat_Draw_Object_List) return std::nullopt;
  // A focus id takes precedence completely; if its piece is not found the answer is none, not the
  // hovered piece.
  const std::int32_t id = focus_id > 0 ? focus_id : hover_id;
  const TCombat_Draw_Object* piece =
      id > 0 ? Combat_Draw_Object_List->Get_Piece_By_Id(id) : nullptr;
  if (!piece) return std::nullopt;
  const TVector3& p = piece->Get_Position();
  std::uint32_t colour = 0;
  if (focus_id > 0)
    colour = Combat_Draw_Object_List->Is_Point_Occupied(id, p, piece->Radius) ? Ground_Square_Red
                                                                              : Ground_Square_Grey;
  else
    colour = piece->Can_Player_Command(empire) ? Ground_Square_Green : Ground_Square_Red;
  std::vector<TGround_Line> lines;
  // Radius is half the side: a piece at (100, 50) with radius 10 gets a square from (90, 40) to
  // (110, 60).
  const float r = piece->Radius;
  Ground_Add_Box(lines, p.X - r, p.Y - r, p.X + r, p.Y + r, Ground_Square_Height, colour);
  return lines;
}

int Draw_Ground_Lines(TDisplay_Object& helper, const std::vector<TGround_Line>& lines,
                      std::size_t batch, bool z_write) {
  // A line needs two vertices, so a smaller batch could never hold one. Leaving here changes no
  // render state.
  if (!helper.f_framework || lines.empty() || batch < 2) return 0;
  helper.Set_Lighting(false);
  helper.Set_Alpha_Test_Enable(false);
  helper.Set_Alpha_Blend_Enable(false);
  helper.Set_Z_Write_Enable(z_write);
  TDisplay_Device& device = helper.f_framework->Device();
  device.SetTexture(0, 0);
  std::vector<D3DLVERTEX> vertices;
  int drawn = 0;
  auto flush = [&] {
    if (vertices.empty()) return;
    if (Succeeded(device.DrawPrimitive(D3DPT_LINELIST, D3DFVF_LVERTEX, vertices.data(),
                                       std::uint32_t(vertices.size()))))
      ++drawn;
    vertices.clear();
  };
  for (const TGround_Line& line : lines) {
    if (vertices.size() + 2 > batch) flush();
    // Line colours carry no alpha, so it is set to opaque here: 0x0000C8 becomes 0xFF0000C8.
    const D3DCOLOR colour = 0xFF000000u | line.Colour;
    vertices.push_back(Make_D3DLVertex(line.From.X, line.From.Y, line.From.Z, colour, 0, 0, 0));
    vertices.push_back(Make_D3DLVertex(line.To.X, line.To.Y, line.To.Z, colour, 0, 0, 0));
  }
  // Sends the last, partly filled batch, which the loop leaves behind.
  flush();
  // Depth writing is switched on again whatever z_write was, so that later draws do not inherit
  // the lines' setting.
  helper.Set_Z_Write_Enable(true);
  return drawn;
}
