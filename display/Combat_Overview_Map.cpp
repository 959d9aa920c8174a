// The combat overview map: its scale, the placement of points, the pieces'
// boxes and colours, and the drawing.
#include "display/Combat_Overview_Map.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "combat_model/Combat_Draw_Object.h"
#include "combat_model/Combat_Draw_Object_List.h"
#include "combat_model/Combat_Global.h"
#include "gamedata/Datafile_GameSettings.h"
#include "media/Display_Object.h"
#include "media/XDX_DirectX.h"
#include "media/XDX_Surfaces.h"
#include "platform/Canvas.h"

namespace {

// Turns the combat's piece list into a small top-down picture. A frame built from the drawing
// rectangle holds the middle, scale and clip, and everything drawn goes through its Screen_X and
// Screen_Y, so circle, boxes and camera outline agree. For each piece the box comes first, which
// also decides whether it is shown, then the colour, then the fill. The circle lies under the
// boxes and the camera outline over them.
constexpr std::int32_t Overview_Default_Cell = 20;
constexpr std::int32_t Overview_Default_Columns = 68, Overview_Default_Rows = 50;
constexpr double Overview_Default_Pixels_Per_Cell = 4;
constexpr std::int32_t Overview_Least_Box = 2;
constexpr std::uint32_t Overview_Empire_Slots = 24;

// Red goes into the lowest byte and blue into the third: (100, 100, 0) becomes 0x006464.
constexpr TColor Overview_Windows_Rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return TColor(red) | TColor(green) << 8 | TColor(blue) << 16;
}
constexpr TColor Overview_Circle_Colour = Overview_Windows_Rgb(100, 100, 0);
constexpr TColor Overview_Camera_Colour = Overview_Windows_Rgb(150, 150, 150);

struct TOverview_Rgb {
  std::uint8_t Red, Green, Blue;
};
constexpr TOverview_Rgb Overview_Facility{200, 200, 200}, Overview_Building{150, 150, 150},
    Overview_Warp_Point{0, 0, 255}, Overview_Kind_11{255, 255, 255}, Overview_Torpedo{150, 0, 0},
    Overview_Unowned{150, 150, 150};

// Only the kinds listed here reach the map; a new kind stays off it until its number is added.
bool Overview_Shows_Kind(std::uint8_t kind) {
  static constexpr std::array<std::uint8_t, 12> shown{1, 2, 4, 5, 6, 11, 12, 13, 18, 19, 20, 22};
  return std::find(shown.begin(), shown.end(), kind) != shown.end();
}

// The piece's half size: ground facilities at most a tile, buildings at
// most half a tile.
double Overview_Half_Size(const TCombat_Draw_Object& piece) {
  double half = piece.Radius;
  // Without the settings both cell sizes are 0, so a ground piece gets half size 0 and ends up as
  // the least box.
  const double width = Game_Settings ? Game_Settings->Ground_Cell_Width : 0;
  const double depth = Game_Settings ? Game_Settings->Ground_Cell_Depth : 0;
  if (piece.Get_Type_Code() == Combat_Piece_Kind::Ground_Facility)
    half = std::min({half, width, depth});
  else if (piece.Get_Type_Code() == Combat_Piece_Kind::Ground_Building)
    half = std::min({half, width / 2, depth / 2});
  return half;
}

TOverview_Rgb Overview_Unowned_Colour(std::uint8_t kind) {
  switch (kind) {
    case Combat_Piece_Kind::Warp_Point:
      return Overview_Warp_Point;
    case 11:
      return Overview_Kind_11;
    case Combat_Piece_Kind::Torpedo:
    case Combat_Piece_Kind::Directed_Torpedo:
      return Overview_Torpedo;
    default:
      return Overview_Unowned;
  }
}

// The low bound wins when the range is inverted, as with a clip rectangle narrower than the least
// box: the result is then low, not high.
std::int32_t Overview_Clamp(std::int32_t value, std::int32_t low, std::int32_t high) {
  return std::max(low, std::min(value, high));
}

// A point beyond the map slides to the nearest edge, so the camera outline follows the border
// where the view reaches past it.
TPoint Overview_Clamped_Point(const TOverview_Map_Frame& frame, double x, double y) {
  return {Overview_Clamp(frame.Screen_X(x), frame.Clip.left, frame.Clip.right),
          Overview_Clamp(frame.Screen_Y(y), frame.Clip.top, frame.Clip.bottom)};
}

void Overview_Draw_Circle(TCanvas& canvas, const TOverview_Map_Frame& frame) {
  const std::int32_t r = std::int32_t(std::trunc(double(Combat_Area_Radius()) * frame.Scale));
  // The same pixel that Screen_X and Screen_Y give for the plane's origin.
  const std::int32_t cx = frame.X0 + frame.Half_Width, cy = frame.Y0 + frame.Half_Height;
  canvas.Pen.Set_Color(Overview_Circle_Colour);
  canvas.Pen.Set_Width(1);
  // With a clear brush the ellipse is only an outline and leaves what lies inside it.
  canvas.Brush.Set_Style(TBrushStyle::bsClear);
  canvas.Ellipse(cx - r, cy - r, cx + r, cy + r);
}

void Overview_Draw_Camera(TCanvas& canvas, const TDisplay_Object& helper,
                          const TOverview_Map_Frame& frame) {
  std::vector<TPoint> corners;
  for (const D3DVECTOR& corner : helper.f_screen_corners) {
    corners.push_back(Overview_Clamped_Point(frame, corner.x, corner.y));
  }
  // The first corner again, so that the polyline closes.
  corners.push_back(corners.front());
  canvas.Pen.Set_Color(Overview_Camera_Colour);
  canvas.Pen.Set_Width(1);
  canvas.Polyline(corners);
}

void Overview_Draw_Boxes(TDisplay_Object& helper, const TOverview_Map_Frame& frame) {
  // The list must exist here; Draw_Combat_Overview_Map_On returns early without one.
  const TCombat_Draw_Object_List& pieces = *Combat_Draw_Object_List;
  for (std::int32_t i = 1; i <= pieces.Count(); ++i) {
    const TCombat_Draw_Object* piece = pieces.Get_Piece(i);
    RECT box{};
    if (!Overview_Map_Piece_Box(piece, frame, box)) continue;
    // The box can pass the right or bottom edge only when the drawing rectangle is less than 2
    // pixels wide or high; this cut keeps the fill inside even then.
    const RECT inside{box.left, box.top, std::min(box.right, frame.Clip.right),
                      std::min(box.bottom, frame.Clip.bottom)};
    helper.Fill_Rect(inside, Overview_Map_Piece_Pixel(helper, *piece));
  }
}

}  // namespace

double Get_Overview_Map_Scale(std::int32_t width, std::int32_t height) {
  std::int32_t cell = Overview_Default_Cell, columns = Overview_Default_Columns,
               rows = Overview_Default_Rows;
  // A cell size of 0 counts as no grid and keeps the defaults, which also avoids dividing by zero
  // below.
  if (Display_Object && Display_Object->f_grid_cell_size != 0) {
    cell = Display_Object->f_grid_cell_size;
    columns = Display_Object->f_grid_columns;
    rows = Display_Object->f_grid_rows;
  }
  // The smaller of the two ratios lets the grid fit both ways. A grid of 100 x 50 cells of 20 in a
  // 400 x 300 area gives 0.2 across and 0.3 down, so 0.2 is used.
  if (columns > Overview_Default_Columns || rows > Overview_Default_Rows)
    return std::min(double(width) / columns / cell, double(height) / rows / cell);
  // Up to the default grid the scale depends on the cell size alone, not on the drawing area.
  return Overview_Default_Pixels_Per_Cell / cell;
}

// Truncation goes toward zero on both sides of the middle: scaled offsets of -0.9 and 0.9 both
// land on the middle column.
std::int32_t TOverview_Map_Frame::Screen_X(double x) const {
  return X0 + Half_Width + std::int32_t(std::trunc(x * Scale));
}

// Subtracted because rows count downward while the plane's y grows upward.
std::int32_t TOverview_Map_Frame::Screen_Y(double y) const {
  return Y0 + Half_Height - std::int32_t(std::trunc(y * Scale));
}

// The corner sets where the plane's origin falls, the drawing rectangle sets size and clip; the
// map is centred only if the caller passes that rectangle's own corner.
TOverview_Map_Frame Overview_Map_Frame(std::int32_t x0, std::int32_t y0, const RECT& drawing) {
  TOverview_Map_Frame frame;
  frame.X0 = x0;
  frame.Y0 = y0;
  // Odd sizes round up: a width of 201 gives 101, one of 200 gives 100.
  frame.Half_Width = std::int32_t(std::trunc((drawing.right - drawing.left) / 2.0 + 0.5));
  frame.Half_Height = std::int32_t(std::trunc((drawing.bottom - drawing.top) / 2.0 + 0.5));
  frame.Scale = Get_Overview_Map_Scale(drawing.right - drawing.left, drawing.bottom - drawing.top);
  frame.Clip = drawing;
  return frame;
}

bool Overview_Map_Piece_Box(const TCombat_Draw_Object* piece, const TOverview_Map_Frame& frame,
                            RECT& box) {
  if (!piece || !piece->Is_Shown() || !Overview_Shows_Kind(piece->Get_Type_Code())) return false;
  const TVector3& at = piece->Get_Position();
  const double half = Overview_Half_Size(*piece);
  // Each side stays far enough inside for the least box to fit, so that a
  // piece beyond the edge still shows on it.
  const RECT& clip = frame.Clip;
  auto clamp_x = [&](std::int32_t x) {
    return Overview_Clamp(x, clip.left, clip.right - Overview_Least_Box);
  };
  auto clamp_y = [&](std::int32_t y) {
    return Overview_Clamp(y, clip.top, clip.bottom - Overview_Least_Box);
  };
  // With scale 0.2, the middle at column 150, X = 100 and half = 10, the sides fall on 150 + 18 =
  // 168 and 150 + 22 = 172.
  box.left = clamp_x(frame.Screen_X(at.X - half));
  box.right = clamp_x(frame.Screen_X(at.X + half));
  // The top row comes from the larger y, since y points up.
  box.top = clamp_y(frame.Screen_Y(at.Y + half));
  box.bottom = clamp_y(frame.Screen_Y(at.Y - half));
  // Tiny pieces, and those clamped to an edge, can have both sides on one pixel. One far beyond
  // the right edge has both at clip.right - 2 and becomes the last two columns.
  box.right = std::max<std::int32_t>(box.right, box.left + Overview_Least_Box);
  box.bottom = std::max<std::int32_t>(box.bottom, box.top + Overview_Least_Box);
  return true;
}

std::uint32_t Overview_Map_Piece_Pixel(const TDisplay_Object& helper,
                                       const TCombat_Draw_Object& piece) {
  const std::uint8_t kind = piece.Get_Type_Code();
  TOverview_Rgb rgb = Overview_Unowned_Colour(kind);
  // Ground structures are tested before the owner, so they keep their grey even when an empire
  // owns them. Owner 0 or one above 24 falls through to the colour by kind.
  if (kind == Combat_Piece_Kind::Ground_Facility)
    rgb = Overview_Facility;
  else if (kind == Combat_Piece_Kind::Ground_Building)
    rgb = Overview_Building;
  else if (piece.Owner_Empire >= 1 && piece.Owner_Empire <= Overview_Empire_Slots)
    return helper.Get_Empire_Main_Color_Pixel(piece.Owner_Empire);
  return helper.RGB_To_Surface_Color(rgb.Red, rgb.Green, rgb.Blue);
}

void Draw_Combat_Overview_Map_On(TCanvas& canvas, TDisplay_Object& helper, std::int32_t x0,
                                 std::int32_t y0, bool draw_circle, bool draw_camera,
                                 const RECT& drawing) {
  const TOverview_Map_Frame frame = Overview_Map_Frame(x0, y0, drawing);
  if (!Combat_Draw_Object_List) return;
  canvas.Set_Clip_Rect(drawing);
  if (draw_circle) Overview_Draw_Circle(canvas, frame);
  // The lines hold the page's drawing context, given back before the fills.
  canvas.Clear_Clip_Rect();
  // Only a DirectDraw surface has a handle to give back; another canvas is left as it is.
  if (auto* page = dynamic_cast<TXDirectDrawBasicSurface*>(&canvas)) page->ReleaseHandle();
  Overview_Draw_Boxes(helper, frame);
  if (draw_camera && helper.f_corners_valid) {
    // The clip was cleared before the fills and has to be set again for the outline.
    canvas.Set_Clip_Rect(drawing);
    Overview_Draw_Camera(canvas, helper, frame);
    canvas.Clear_Clip_Rect();
    if (auto* page = dynamic_cast<TXDirectDrawBasicSurface*>(&canvas)) page->ReleaseHandle();
  }
}

void Draw_Combat_Overview_Map(TXDirectX* direct_x, std::int32_t x0, std::int32_t y0,
                              bool draw_circle, bool draw_camera, const RECT&,
                              const RECT& drawing) {
  if (!direct_x || !Display_Object) {
    Get_Overview_Map_Scale(drawing.right - drawing.left, drawing.bottom - drawing.top);
    return;
  }
  Draw_Combat_Overview_Map_On(direct_x->RenderTarget(), *Display_Object, x0, y0, draw_circle,
                              draw_camera, drawing);
}
