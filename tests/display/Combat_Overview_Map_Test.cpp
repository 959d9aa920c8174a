// The combat overview map on the recording device's CPU page: its scale
// for view grids of several sizes, where pieces' boxes fall and in which
// colours, and the circle and camera outline through a recording canvas.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat_model/Combat_Draw_Object.h"
#include "combat_model/Combat_Draw_Object_List.h"
#include "display/Combat_Overview_Map.h"
#include "gamedata/Datafile_GameSettings.h"
#include "media/Display_Object.h"
#include "media/XDX_Surfaces.h"
#include "tests/media/XDX_Picture_Files.h"

namespace {

// Keeps the circles and outlines it is asked for; draws nothing.
class TOverview_Recording_Canvas : public TCanvas {
 public:
  // Each call stores the bounds and the pen's colour of that moment, so Ellipses and
  // Ellipse_Colours stay matched by index. Code under test must therefore set the pen before it
  // calls Ellipse.
  void Ellipse(int left, int top, int right, int bottom) override {
    Ellipses.push_back(RECT{left, top, right, bottom});
    Ellipse_Colours.push_back(Pen.Color());
  }
  // Keeps a copy of the points, so the caller's vector may go once the call returns.
  void Polyline(const std::vector<TPoint>& points) override {
    Polylines.push_back(points);
    Polyline_Colours.push_back(Pen.Color());
  }
  std::vector<RECT> Ellipses;
  std::vector<std::vector<TPoint>> Polylines;
  std::vector<TColor> Ellipse_Colours, Polyline_Colours;
};

// The drawing code under test reads global state: the settings, the display object and the list of
// pieces. SetUp builds these afresh for each test and TearDown frees them, so a grid or piece set
// by one test does not reach the next.
class Combat_Overview_Map : public ::testing::Test {
 protected:
  // As a member it is built before SetUp runs and destroyed after TearDown, so the device outlives
  // the display object created on it.
  XDX_Picture_Framework framework{true};

  void SetUp() override {
    Game_Settings = std::make_unique<TGame_Settings>();
    // The circle test takes this as its radius R in combat units. The cell width and depth below
    // set the size limits of facilities and buildings in the box test.
    Game_Settings->Space_Combat_Scale = 1000;
    Game_Settings->Ground_Cell_Width = 20;
    Game_Settings->Ground_Cell_Depth = 16;
    Create_Display_Object(*framework.dx);
    Display_Object->f_arr_empire_main_color_[3] = 0x2080F0;  // blue 0x20, green 0x80, red 0xF0
    Combat_Draw_Object_List = std::make_unique<TCombat_Draw_Object_List>();
    Clear();
  }
  void TearDown() override {
    Combat_Draw_Object_List.reset();
    Free_Display_Object();
    Game_Settings.reset();
  }
  static void Set_Grid(std::int32_t cell, std::int32_t columns, std::int32_t rows) {
    Display_Object->f_grid_cell_size = cell;
    Display_Object->f_grid_columns = columns;
    Display_Object->f_grid_rows = rows;
  }
  // The reference is taken before the pointer is moved into the list. The piece stays where it was
  // allocated, so the reference holds for as long as the list keeps the piece.
  static TCombat_Draw_Object& Add(std::uint8_t kind, std::uint16_t owner, float x, float y,
                                  float radius) {
    auto piece = std::make_unique<TCombat_Draw_Object>(kind);
    piece->Owner_Empire = owner;
    piece->Set_Position({x, y, 0});
    piece->Set_Radius(radius);
    TCombat_Draw_Object& added = *piece;
    Combat_Draw_Object_List->Add_Piece(std::move(piece), 0);
    return added;
  }
  TXDirectDrawBasicSurface& Target() const { return framework.dx->RenderTarget(); }
  void Clear() {
    Target().ReleaseHandle();
    Target().FillRectColor(RECT{0, 0, int(Target().Width()), int(Target().Height())},
                           Target().RGBToPixel(0, 0, 0));
  }
  // A TColor has red in its low byte, while the expected values read 0xRRGGBB, so the outer bytes
  // are swapped: 0x2080F0 gives 0xF00000 | 0x8000 | 0x20 = 0xF08020.
  std::uint32_t Rgb(int x, int y) const {
    const TColor c = Target().Pixel(x, y);
    return (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF);
  }
  // Right and bottom are exclusive, as in the boxes, so a filled 10 x 10 box counts 100. Nothing
  // is clamped here: the area has to lie on the page.
  int Count_In(const RECT& area, std::uint32_t rgb) const {
    int n = 0;
    for (int y = area.top; y < area.bottom; ++y)
      for (int x = area.left; x < area.right; ++x) n += Rgb(x, y) == rgb;
    return n;
  }
};

// The strategic window's area: 689 x 277 at (328, 7).
const RECT Window_Area{328, 7, 328 + 689, 7 + 277};

// Up to 68 columns by 50 rows the scale is 4 / cell size, as 4 / 20 = 0.2 or 4 / 10 = 0.4. Past
// either limit the tighter direction decides: 68 x 51 in 273 x 201 gives the smaller of 273 / 1360
// and 201 / 1020, about 0.197.
TEST_F(Combat_Overview_Map, TheScaleFitsALargeGridAndIsFourPixelsACellOtherwise) {
  struct TCase {
    std::int32_t cell, columns, rows, width, height;
    double scale;
  } cases[] = {
      {0, 0, 0, 273, 201, 0.2},  // no grid yet: the default one
      {20, 68, 50, 273, 201, 0.2},
      {20, 68, 50, 689, 277, 0.2},
      {20, 68, 50, 40, 30, 0.2},  // whatever the size
      {10, 40, 30, 689, 277, 0.4},
      {20, 100, 50, 689, 277, std::min(689.0 / 2000, 277.0 / 50 / 20)},
      {20, 100, 80, 689, 277, std::min(689.0 / 2000, 277.0 / 80 / 20)},
      {20, 68, 51, 273, 201, std::min(273.0 / 68 / 20, 201.0 / 51 / 20)},
  };
  for (const TCase& c : cases) {
    // The scale function is passed just the size in pixels; the grid reaches it through the
    // display object, so it must be set first.
    Set_Grid(c.cell, c.columns, c.rows);
    EXPECT_DOUBLE_EQ(Get_Overview_Map_Scale(c.width, c.height), c.scale)
        << c.cell << " " << c.columns << " x " << c.rows << " in " << c.width << " x " << c.height;
  }
}

TEST_F(Combat_Overview_Map, BoxesFallWhereTheScaleAndTheRectanglesMiddlePutThem) {
  Set_Grid(20, 68, 50);  // 0.2 pixels a unit
  const TOverview_Map_Frame frame = Overview_Map_Frame(328, 7, Window_Area);
  EXPECT_EQ(frame.Half_Width, 345);  // trunc(344.5 + 0.5)
  // trunc(138.5 + 0.5). The centre is then (328 + 345, 7 + 139) = (673, 146).
  EXPECT_EQ(frame.Half_Height, 139);
  // Vertically the first ship spans y 15 to 65, scaled 3 to 13, and subtracting from 146 gives 133
  // to 143. Scaled offsets lose their fraction: a half size of 16 gives 3.2 and so 3 pixels either
  // side, 8 gives 1.6 and so 1.
  struct TCase {
    std::uint8_t kind;
    float x, y, radius;
    RECT box;
  } cases[] = {
      // centre (673, 146); x 100 .. 150 gives 20 .. 30, y upward.
      {Combat_Piece_Kind::Ship, 125, 40, 25, {693, 133, 703, 143}},
      {Combat_Piece_Kind::Ship, 0, 0, 1, {673, 146, 675, 148}},  // raised to 2 x 2
      // Far beyond the right and lower edges: 2 x 2 on the corner.
      {Combat_Piece_Kind::Ship, 90000, -90000, 30, {1015, 282, 1017, 284}},
      {Combat_Piece_Kind::Ship, -90000, 90000, 30, {328, 7, 330, 9}},
      // A facility at most a tile (20 wide, 16 deep): half size 16.
      {Combat_Piece_Kind::Ground_Facility, 0, 0, 100, {670, 143, 676, 149}},
      // A building at most half a tile: half size 8.
      {Combat_Piece_Kind::Ground_Building, 0, 0, 100, {672, 145, 674, 147}},
      {Combat_Piece_Kind::Ground_Unit, 0, 0, 100, {653, 126, 693, 166}},
  };
  for (const TCase& c : cases) {
    TCombat_Draw_Object piece(c.kind);
    piece.Set_Position({c.x, c.y, 0});
    piece.Set_Radius(c.radius);
    RECT box{};
    // An assertion that ends the test, because the box means nothing when the call returns false.
    ASSERT_TRUE(Overview_Map_Piece_Box(&piece, frame, box)) << int(c.kind);
    EXPECT_EQ(box.left, c.box.left) << int(c.kind) << " at " << c.x;
    EXPECT_EQ(box.top, c.box.top) << int(c.kind) << " at " << c.x;
    EXPECT_EQ(box.right, c.box.right) << int(c.kind) << " at " << c.x;
    EXPECT_EQ(box.bottom, c.box.bottom) << int(c.kind) << " at " << c.x;
  }
  // Kinds the map leaves out, and a hidden ship.
  for (std::uint8_t kind : {3, 7, 8, 9, 10, 15, 17, 21}) {
    TCombat_Draw_Object piece(kind);
    RECT box{};
    EXPECT_FALSE(Overview_Map_Piece_Box(&piece, frame, box)) << int(kind);
  }
  TCombat_Draw_Object hidden(Combat_Piece_Kind::Ship);
  hidden.Set_Shown(false);
  RECT box{};
  EXPECT_FALSE(Overview_Map_Piece_Box(&hidden, frame, box));
  EXPECT_FALSE(Overview_Map_Piece_Box(nullptr, frame, box));
}

// Ships and warp points take their owner's colour if it has a slot, otherwise one fixed by their
// kind. Facilities and buildings stay grey even for empire 3, whose slot is filled.
TEST_F(Combat_Overview_Map, ColoursByOwnerAndKindWithSimulatorEmpiresUnowned) {
  struct TCase {
    std::uint8_t kind;
    std::uint16_t owner;
    std::uint32_t rgb;
  } cases[] = {
      {Combat_Piece_Kind::Ship, 3, 0xF08020},
      {Combat_Piece_Kind::Warp_Point, 3, 0xF08020},
      {Combat_Piece_Kind::Ship, 0, 0x969696},
      {Combat_Piece_Kind::Warp_Point, 0, 0x0000FF},
      {11, 0, 0xFFFFFF},
      {Combat_Piece_Kind::Torpedo, 0, 0x960000},
      {Combat_Piece_Kind::Directed_Torpedo, 0, 0x960000},
      {Combat_Piece_Kind::Planet, 0, 0x969696},
      // The simulator empires 25 to 28 have no colour slot.
      {Combat_Piece_Kind::Ship, 26, 0x969696},
      {Combat_Piece_Kind::Warp_Point, 25, 0x0000FF},
      {Combat_Piece_Kind::Ground_Facility, 3, 0xC8C8C8},
      {Combat_Piece_Kind::Ground_Building, 3, 0x969696},
  };
  // The middle is 10 + trunc(50 + 0.5) = 60 both ways. A piece at the origin covers that pixel
  // whatever its size, since even the smallest box is 2 x 2.
  const RECT area{10, 10, 110, 110};
  for (const TCase& c : cases) {
    // Both the page and the list are emptied, or an earlier case's box could supply the colour
    // looked for at the same spot.
    Clear();
    Combat_Draw_Object_List->Clear();
    Add(c.kind, c.owner, 0, 0, 50);
    // The two flags ask for the circle and the camera outline, in that order; both are off so that
    // no line crosses the sampled pixel.
    Draw_Combat_Overview_Map_On(Target(), *Display_Object, 10, 10, false, false, area);
    EXPECT_EQ(Rgb(60, 60), c.rgb) << int(c.kind) << " of " << c.owner;
  }
}

TEST_F(Combat_Overview_Map, TheBoxesPixelsStayInsideTheDrawingRectangle) {
  Set_Grid(20, 68, 50);
  Add(Combat_Piece_Kind::Ship, 3, 125, 40, 25);        // (693, 133) - (703, 143)
  Add(Combat_Piece_Kind::Ship, 0, 90000, -90000, 30);  // the lower right corner
  Add(Combat_Piece_Kind::Nebula, 3, 0, 0, 300);        // left out
  Draw_Combat_Overview_Map(framework.dx.get(), 328, 7, false, false, RECT{}, Window_Area);
  EXPECT_EQ(Count_In(RECT{693, 133, 703, 143}, 0xF08020), 100);
  // The same count over the whole page shows that nothing else took empire 3's colour. The nebula
  // has that owner too and would have added to it.
  EXPECT_EQ(Count_In(RECT{0, 0, 1024, 768}, 0xF08020), 100);
  EXPECT_EQ(Count_In(RECT{1015, 282, 1017, 284}, 0x969696), 4);
  // Four again: the ship beyond the corner leaves no pixels outside its 2 x 2 box.
  EXPECT_EQ(Count_In(RECT{0, 0, 1024, 768}, 0x969696), 4);
}

TEST_F(Combat_Overview_Map, TheCircleAndTheCameraOutlineGoThroughTheCanvas) {
  Set_Grid(20, 68, 50);
  Add(Combat_Piece_Kind::Ship, 3, 0, 0, 10);
  Display_Object->f_corners_valid = true;
  Display_Object->f_screen_corners = {
      {{-500, 300, 10}, {500, 300, 10}, {4000, -300, 10}, {-500, -300, 10}}};
  // 273 / 2 and 201 / 2 round to 137 and 101, added to 7 and 34.
  const RECT mini_map{7, 34, 7 + 273, 34 + 201};  // centre (144, 135)
  TOverview_Recording_Canvas canvas;
  Draw_Combat_Overview_Map_On(canvas, *Display_Object, 7, 34, true, true, mini_map);
  ASSERT_EQ(canvas.Ellipses.size(), 1u);
  // R 1000 at 0.2: 200 pixels about the centre.
  EXPECT_EQ(canvas.Ellipses[0].left, 144 - 200);
  // The bounds are not cut to the mini map: left is -56 here. Keeping the circle inside is a
  // matter of the canvas's clip rectangle, which the last test covers.
  EXPECT_EQ(canvas.Ellipses[0].top, 135 - 200);
  EXPECT_EQ(canvas.Ellipses[0].right, 144 + 200);
  EXPECT_EQ(canvas.Ellipses[0].bottom, 135 + 200);
  EXPECT_EQ(canvas.Ellipse_Colours[0], TColor(0x006464));  // RGB (100, 100, 0)
  ASSERT_EQ(canvas.Polylines.size(), 1u);
  const std::vector<TPoint>& p = canvas.Polylines[0];
  // Four corners and the first again, since a polyline does not close itself.
  ASSERT_EQ(p.size(), 5u);
  // Corner 1: 144 - 500 * 0.2 = 44 and 135 - 300 * 0.2 = 75. Corner 3 would land at 144 + 800, so
  // it is held at the map's right edge, 7 + 273 = 280. The corners' height of 10 plays no part.
  const int expected[5][2] = {{44, 75}, {244, 75}, {280, 195}, {44, 195}, {44, 75}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(p[i].X, expected[i][0]) << "corner " << i + 1;
    EXPECT_EQ(p[i].Y, expected[i][1]) << "corner " << i + 1;
  }
  EXPECT_EQ(canvas.Polyline_Colours[0], TColor(0x969696));
  // Without the flags, or without a valid footprint, neither is drawn.
  TOverview_Recording_Canvas plain;
  // This call still draws the outline, as the corners are valid; the next one, after they are made
  // invalid, adds nothing. Both share one canvas, hence the single polyline expected below.
  Draw_Combat_Overview_Map_On(plain, *Display_Object, 7, 34, false, true, mini_map);
  Display_Object->f_corners_valid = false;
  Draw_Combat_Overview_Map_On(plain, *Display_Object, 7, 34, false, true, mini_map);
  EXPECT_TRUE(plain.Ellipses.empty());
  EXPECT_EQ(plain.Polylines.size(), 1u);
  // No piece list: nothing at all.
  Combat_Draw_Object_List.reset();
  TOverview_Recording_Canvas none;
  // The circle's flag is set, so an empty Ellipses shows that a null list ends the drawing before
  // the circle.
  Draw_Combat_Overview_Map_On(none, *Display_Object, 7, 34, true, true, mini_map);
  EXPECT_TRUE(none.Ellipses.empty() && none.Polylines.empty());
}

TEST_F(Combat_Overview_Map, TheCanvasEllipseIsClippedToTheGivenRectangle) {
  Target().Pen.Set_Color(0x00FFFF);  // yellow
  // A clear brush leaves the interior unpainted, which the check at (120, 140) relies on.
  Target().Brush.Set_Style(TBrushStyle::bsClear);
  Target().Set_Clip_Rect(RECT{100, 100, 150, 200});
  // Right and bottom are exclusive: 60 to 141 covers pixels 60 to 140. The points checked below
  // are the rightmost, top and bottom of the curve; its left half falls outside the clip, which
  // starts at x = 100.
  Target().Ellipse(60, 100, 141, 181);  // centre (100, 140), radius 40
  Target().Clear_Clip_Rect();
  // The canvas's handle is given back before the pixels are read directly, as Clear does before it
  // fills.
  Target().ReleaseHandle();
  EXPECT_EQ(Rgb(140, 140), 0xFFFF00u);
  EXPECT_EQ(Rgb(100, 100), 0xFFFF00u);
  EXPECT_EQ(Rgb(100, 180), 0xFFFF00u);
  EXPECT_EQ(Rgb(120, 140), 0u);  // the inside stays
  EXPECT_EQ(Count_In(RECT{0, 0, 100, 768}, 0xFFFF00), 0);
}

}  // namespace
