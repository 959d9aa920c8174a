// The drawing helper's pictures on the render target, read back pixel by
// pixel and compared with the sheet: button cells in their four states, the
// orders cell 20 in both variants, the header column and its caption, small
// icons, status icons and the mouse pointer clipped at each screen edge.
#include <gtest/gtest.h>

#include <functional>

#include "Display_Object_Fixture.h"

using namespace Display_Object_Test;

namespace {

// The picture files are written before Create(), so they are on disk when the helper comes up;
// nothing here loads them afterwards. Clearing the target last gives Untouched() and Back() a
// known picture to compare with. The orders sheet is left out on purpose of this set-up, because
// one test needs the helper without it.
struct Display_Object_Draw : Display_Object_Fixture {
  TDisplay_Object* d = nullptr;
  void SetUp() override {
    Write_Sheet("bmp_MiscBackgrounds.bmp", 256, 256);
    Write_Sheet("bmp_Mousepointers.bmp", 156, 52);
    Write_Sheet("bmp_StatusIcons.bmp", 240, 40);
    Write_Sheet("Buttons_Close.bmp", 192, 120);
    Write_Sheet("bmp_ColumnHeader_Bars.bmp", 300, 104);
    Write_Sheet("bmp_ColumnHeader_Icons.bmp", 434, 76);
    d = &Create();
    Clear_Target();
  }
  // The main orders sheet of the loaded variant: two bands of 20 cells.
  void Load_Orders_Sheet() {
    // Each band is four state rows of 48 pixels, so two bands make 8 * 48. The width of 25 cells
    // leaves room for the layout with 25 cells in a row, whose cell 20 starts at x = 680.
    Write_Sheet("Orders.bmp", 25 * 34, 8 * 48);
    ASSERT_TRUE(d->Create_Surface(framework.folder + "\\pictures\\ui\\Orders.bmp",
                                  d->f_srf_buttons_main_orders, "Orders", 1));
  }
};

TEST_F(Display_Object_Draw, ButtonCellsTakeTheirStateRow) {
  struct Case {
    bool disabled, pressed, hovered;
    int row;
  };
  // Disabled wins over pressed, pressed over hovered.
  for (const Case c : {Case{false, false, false, 0}, Case{false, false, true, 1},
                       Case{false, true, true, 2}, Case{true, true, true, 3}}) {
    Clear_Target();
    d->Draw_Button_Image(100, 50, c.disabled, c.pressed, c.hovered, 1, 1);
    // Cell 1 of this 192 by 120 sheet starts at x = 96, and its state rows are 30 high. Hovered is
    // row 1, so the picture must come from (96, 30).
    EXPECT_TRUE(Copied(100, 50, 96, c.row * 30, 96, 30)) << "row " << c.row;
  }
  Clear_Target();
  // The 96 by 30 cell is squeezed to half size, so it covers x = 10 to 57. Pixel 58 is the first
  // one to the right and must keep the background.
  d->Draw_Button_Image_Stretched(10, 10, 48, 15, false, false, true, 1, 0);
  EXPECT_EQ(Target_Pixel(10, 10), Expected(Sheet_Pixel(0, 30)));
  EXPECT_EQ(Target_Pixel(58, 10), Back());
  Clear_Target();
  // The last two arguments are the sheet's number and the cell. The numbers 12 and 0 have no
  // picture, and 7 has one only after the orders sheet is loaded, so the single check below covers
  // all three calls.
  d->Draw_Button_Image(10, 10, false, false, false, 12, 0);
  d->Draw_Button_Image(10, 10, false, false, false, 0, 0);
  d->Draw_Button_Image(10, 10, false, false, false, 7, 0);  // orders sheet not loaded
  EXPECT_TRUE(Untouched());
}

// The same sheet serves all four cases; only the two flags change how cell 20 is found. With 20
// cells a band it becomes cell 0 of the second band, at (0, 192). With 25 it stays in the first
// band, at (680, 0). With 17 it is 20 - 17 = 3 in the second band, at (102, 192).
TEST_F(Display_Object_Draw, OrdersCell20WrapsInNormalPlayAndNotWithTheSpaceCombatSheet) {
  Load_Orders_Sheet();
  struct Case {
    bool combat, ground;
    int left, band_top;
  };
  // Normal play: 20 cells a band, cell 20 opens the second band; space
  // combat 25 (tested first, so it wins over ground combat's 17).
  for (const Case c : {Case{false, false, 0, 4 * 48}, Case{true, false, 20 * 34, 0},
                       Case{true, true, 20 * 34, 0}, Case{false, true, 3 * 34, 4 * 48}}) {
    d->f_combat_buttons_loaded = c.combat;
    d->f_ground_combat_buttons_loaded = c.ground;
    for (int row = 0; row < 4; ++row) {
      Clear_Target();
      // At most one state flag is set for each row, with row 0 as the plain state, so this checks
      // the row offset inside the band and not which flag wins.
      d->Draw_Button_Image(200, 100, row == 3, row == 2, row == 1, 7, 20);
      EXPECT_TRUE(Copied(200, 100, c.left, c.band_top + row * 48, 34, 48))
          << c.combat << c.ground << " row " << row;
    }
  }
}

TEST_F(Display_Object_Draw, ButtonSizesAndMargins) {
  int w = -1, h = -1;
  // The -1 values show that an unknown sheet number leaves both outputs as the caller set them, so
  // a caller has to give them a value first.
  TDisplay_Object::Button_Cell_Size(12, w, h);
  EXPECT_EQ(w, -1);
  TDisplay_Object::Button_Cell_Size(11, w, h);
  EXPECT_EQ(w, 160);
  EXPECT_EQ(h, 30);
  EXPECT_EQ(TDisplay_Object::Button_Text_Margin(10, 0), 28);
  EXPECT_EQ(TDisplay_Object::Button_Text_Margin(1, 1), 22);
  EXPECT_EQ(TDisplay_Object::Button_Text_Margin(3, 1), 38);
  EXPECT_EQ(TDisplay_Object::Button_Text_Margin(2, 0), 0);
  struct Case {
    int percent;
    std::uint32_t colour;
  };
  // The pairs 4 and 5, and 49 and 50, sit on both sides of the two steps, so a changed comparison
  // at either limit shows up.
  for (const Case c : {Case{4, 0x00FF00u}, Case{5, 0x00FFFFu}, Case{49, 0x00FFFFu},
                       Case{50, 0x0000FFu}, Case{100, 0x0000FFu}})
    EXPECT_EQ(TDisplay_Object::Damage_Percent_Color(c.percent), c.colour) << c.percent;
}

// The queue the header column's caption goes into, as calls in order.
struct Recording_Queue : TDisplay_Text_Queue {
  // Settings and texts share one list, so a test can check that a colour is set before the text it
  // belongs to.
  std::vector<std::string> calls;
  void Set_Text_Font(int n) override { calls.push_back("font " + std::to_string(n)); }
  void Set_Text_Height(std::int32_t h) override { calls.push_back("height " + std::to_string(h)); }
  void Set_Text_Color(std::uint32_t c) override { calls.push_back("colour " + std::to_string(c)); }
  void Add_Text_To_Draw(std::int32_t x, std::int32_t y, const std::string& t) override {
    calls.push_back(t + " at " + std::to_string(x) + "," + std::to_string(y));
  }
};

TEST_F(Display_Object_Draw, HeaderColumnCopiesRowStartAndCapAndQueuesItsCaptionThrice) {
  // The cap is the sheet's last 6 columns, from x = 294, and a width of 6 leaves no room for the
  // row's start. The rows are 26 high, and the flag set here selects the second one.
  d->Draw_Header_Column(10, 20, nullptr, false, false, true, 0, false, 0, 0, 0, "", false, 0, 0, 6);
  EXPECT_TRUE(Copied(10, 20, 300 - 6, 26, 6, 26));  // width 6: only the cap
  Clear_Target();
  Game_Settings = std::make_unique<TGame_Settings>();
  Game_Settings->Control_Color_1 = 11;
  Game_Settings->Control_Color_2 = 12;
  Game_Settings->Control_Color_3 = 13;
  Recording_Queue queue;
  // The caption is queued one pixel above its place, one below, and then at y = 28 itself, so the
  // middle copy comes last. Colours 1 to 3 were changed above, while the expected 4 to 6 are still
  // the defaults of a fresh settings object.
  d->Draw_Header_Column(10, 20, &queue, false, true, false, 2, false, 10, 40, -11, "Name", false, 0,
                        3, 100);
  Game_Settings.reset();
  EXPECT_EQ(Target_Pixel(10, 20), Expected(Sheet_Pixel(0, 52)));  // pressed row
  // The cap ends the column: 10 + 100 - 6 = 104.
  EXPECT_EQ(Target_Pixel(104, 20), Expected(Sheet_Pixel(294, 52)));
  // Icon 3 from column 2, pressed one pixel right and down, at x + 3.
  EXPECT_EQ(Target_Pixel(14, 24), Expected(Sheet_Pixel(62, 0)));
  // Caption x = 10 + 3 + 2 + 31 + 1, y = 20 + 13 - 5 - 1 + 1; colours 66..68 without hover.
  EXPECT_EQ(queue.calls,
            (std::vector<std::string>{
                "font 28", "height -11",
                "colour " + std::to_string(TGame_Settings().Control_Color_4), "Name at 47,27",
                "colour " + std::to_string(TGame_Settings().Control_Color_5), "Name at 47,29",
                "colour " + std::to_string(TGame_Settings().Control_Color_6), "Name at 47,28"}));
}

struct Icon_Case {
  const char* name;
  std::function<void(TDisplay_Object&)> draw;  // at (300, 200)
  // The rectangle in the source sheet. Sheet_Pixel depends only on the position, so no sheet has
  // to be named here.
  int left, top, width, height;
};

TEST_F(Display_Object_Draw, SmallPicturesComeFromTheirFixedPlaces) {
  // Places are counted from 1: with 12 status icons of 20 pixels in a row, number 12 lies at (220,
  // 0) and 13 wraps to (0, 20). Resource icons do not follow one step per number: 4 to 5 moves 19
  // pixels left, but 5 to 9 moves only 57.
  const std::vector<Icon_Case> cases = {
      {"resource 4", [](TDisplay_Object& o) { o.Draw_Resource_Icon(300, 200, 4); }, 169, 233, 19,
       19},
      {"resource 5", [](TDisplay_Object& o) { o.Draw_Resource_Icon(300, 200, 5); }, 150, 233, 19,
       19},
      {"resource 9", [](TDisplay_Object& o) { o.Draw_Resource_Icon(300, 200, 9); }, 93, 233, 19,
       19},
      {"bullet 1", [](TDisplay_Object& o) { o.Draw_Bullet_Icon(300, 200, 1); }, 181, 185, 13, 13},
      {"bullet 3", [](TDisplay_Object& o) { o.Draw_Bullet_Icon(300, 200, 3); }, 207, 185, 13, 13},
      {"formation 2", [](TDisplay_Object& o) { o.Draw_Formation_Marker(300, 200, 2); }, 221, 12, 27,
       12},
      {"status 13", [](TDisplay_Object& o) { o.Draw_Status_Icon(300, 200, false, 13); }, 0, 20, 20,
       20},
      {"status 12", [](TDisplay_Object& o) { o.Draw_Status_Icon(300, 200, false, 12); }, 220, 0, 20,
       20},
      {"short bar 3", [](TDisplay_Object& o) { o.Draw_Bar_Piece(300, 200, false, 3); }, 147, 1, 1,
       5},
      {"long bar 6", [](TDisplay_Object& o) { o.Draw_Bar_Piece(300, 200, true, 6); }, 145, 37, 47,
       5},
      {"large slot 4", [](TDisplay_Object& o) { o.Draw_Large_Slot_Frame(300, 200, false, 4); }, 132,
       102, 44, 44},
      {"portrait lit", [](TDisplay_Object& o) { o.Draw_Portrait_Frame(300, 200, false, true); }, 1,
       147, 64, 64},
      {"system marker", [](TDisplay_Object& o) { o.Draw_System_Marker(300, 200, 0, true, 2); }, 39,
       213, 19, 19},
      {"game master", [](TDisplay_Object& o) { o.Draw_Game_Master_Emblem(300, 200); }, 203, 213, 46,
       34},
  };
  for (const Icon_Case& c : cases) {
    Clear_Target();
    c.draw(*d);
    EXPECT_TRUE(Copied(300, 200, c.left, c.top, c.width, c.height)) << c.name;
  }
  Clear_Target();
  d->Draw_Portrait_Frame(300, 200, false, false);
  d->Draw_System_Marker(300, 200, 4, false, 3);  // empire 4's sheet is not loaded
  EXPECT_TRUE(Untouched());
  // The flag draws the icon smaller. At full size it would cover x = 300 to 319, yet pixel 314
  // must still be background.
  d->Draw_Status_Icon(300, 200, true, 13);
  EXPECT_EQ(Target_Pixel(300, 200), Expected(Sheet_Pixel(0, 20)));
  EXPECT_EQ(Target_Pixel(314, 200), Back());
}

TEST_F(Display_Object_Draw, MousePointerIsClippedAtEachScreenEdge) {
  constexpr int W = 1024, H = 768;
  struct Case {
    const char* name;
    int x, y, kind;
    // The first pair is where the visible part lands, the rest is that part's rectangle in the
    // sheet.
    int at_x, at_y, left, top, width, height;  // width 0: nothing drawn
  };
  // Pointers are 52 pixels square, side by side, and kind 9 uses the first. Clipping at the left
  // or top moves the source too: kind 2 at x = -10 starts at 52 + 10 = 62 and is 42 wide. At -51
  // one pixel is left, at -52 none.
  const Case cases[] = {
      {"inside", 500, 300, 1, 500, 300, 0, 0, 52, 52},
      {"help at the left", -10, 300, 2, 0, 300, 62, 0, 42, 52},
      {"move at the top", 500, -20, 3, 500, 0, 104, 20, 52, 32},
      {"at the right", W - 30, 300, 1, W - 30, 300, 0, 0, 30, 52},
      {"at the bottom", 500, H - 7, 2, 500, H - 7, 52, 0, 52, 7},
      {"top left corner", -51, -51, 9, 0, 0, 51, 51, 1, 1},
      {"past the right", W + 53, 300, 1, 0, 0, 0, 0, 0, 0},
      {"at y = -52", 500, -52, 1, 0, 0, 0, 0, 0, 0},
      {"past the left", -53, 300, 1, 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    Clear_Target();
    // The screen's height is passed before its width.
    d->Draw_Mouse_Pointer(c.x, c.y, c.kind, H, W);
    if (c.width == 0)
      EXPECT_TRUE(Untouched()) << c.name;
    else
      EXPECT_TRUE(Copied(c.at_x, c.at_y, c.left, c.top, c.width, c.height)) << c.name;
  }
}

TEST(Display_Object_Colours, EveryColourOfTheSettingsTableIsAnswered) {
  Game_Settings = std::make_unique<TGame_Settings>();
  // This reference points into the global settings, so it must not be used after the reset at the
  // end.
  TGame_Settings& s = *Game_Settings;
  s.Text_Color_Normal = {0x000101, 0x010100};
  s.Text_Color_2 = {0x000202, 0x020200};
  s.Text_Color_3 = {0x000303, 0x030300};
  s.Combat_Text_Color_5 = {0x000404, 0x040400};
  s.Highlight_Color = 0x000505;
  s.Warning_Color = 0x000606;
  s.Map_Color_1 = 0x070700;
  s.Map_Color_7 = 0x080800;
  s.Pen_Color_1 = 0x000909;
  s.Control_Color_1 = 0x000A0A;
  s.Display_Color_5 = 0x000B0B;
  struct Case {
    int n;
    std::uint32_t colour;
  };
  // The colours with two values fill two runs 15 numbers apart: Text_Color_Normal answers 27 with
  // its first value and 42 with its second. The settings above all differ, so an entry shifted by
  // one gives a wrong colour. Numbers outside 27 to 73 answer 0.
  const Case cases[] = {{0, 0},         {1, 0},         {26, 0},         // below the table
                        {27, 0x000101}, {28, 0x000202}, {29, 0x000303},  // the resources
                        {36, 0x000404}, {37, 0x000505}, {41, 0x000606}, {42, 0x010100},
                        {51, 0x040400}, {52, 0x070700}, {58, 0x080800}, {59, 0x000909},
                        {63, 0x000A0A}, {73, 0x000B0B},  // the last
                        {74, 0},        {-1, 0}};
  for (const Case& c : cases) EXPECT_EQ(TDisplay_Object::Setting_Color(c.n), c.colour) << c.n;
  EXPECT_EQ(TDisplay_Object::Setting_Color_37(), 0x000505u);
  Game_Settings.reset();
  EXPECT_EQ(TDisplay_Object::Setting_Color(27), 0u) << "no settings";
}

}  // namespace
