// The ground combat's line drawings: the tile grid, the blocking of the
// ground collision map's cells and the square round the piece in focus or
// under the mouse. Each answers the lines it draws, so that what reaches
// the device can be checked against the map.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "galaxy/SpaceObj.h"

class TCombat_Ground_Collision_Map;
class TDisplay_Object;

// One line from one point to the other in a colour (0xRRGGBB).
struct TGround_Line {
  TVector3 From, To;
  std::uint32_t Colour = 0;
};

inline constexpr std::uint32_t Ground_Grid_Colour = 0x0000C8;
inline constexpr float Ground_Line_Height = -0.01f, Ground_Square_Height = -0.005f;

// The grid over the map's tiles: two cells each way make a tile.
std::vector<TGround_Line> Ground_Grid_Lines(const TCombat_Ground_Collision_Map& map);
// Cell outlines: every cell grey, the occupied ones over it by their debug
// value, then the focus piece's cell blue and its destination's red.
std::vector<TGround_Line> Ground_Blocking_Lines(const TCombat_Ground_Collision_Map& map,
                                                std::int32_t focus_id);
// The square round a piece: with focus 0 the hovered piece, green when the
// empire may command it, else red; with a focus id that piece, grey, or
// red where it overlaps another piece. None without the piece.
std::optional<std::vector<TGround_Line>> Ground_Piece_Square(std::int32_t focus_id,
                                                             std::int32_t hover_id,
                                                             std::uint16_t empire);

// The piece that gets a range ring, 0 none: the hovered piece while a
// command waits for a piece; else, outside a replay, a hovered piece of
// the kinds that can be attacked when a player's selected piece of
// another owner looks at it.
std::int32_t Ground_Range_Ring_Piece(std::int32_t hover_id);

// The lines on the device, unlit, as line lists of at most `batch`
// vertices (an even number); answers the draws the device took.
int Draw_Ground_Lines(TDisplay_Object& helper, const std::vector<TGround_Line>& lines,
                      std::size_t batch, bool z_write);
