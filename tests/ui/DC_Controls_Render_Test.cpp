// Buttons and edit fields drawn on the real backend offscreen, compared
// with pictures composed from the shipped sheet cells: every button kind in
// its four looks, captions above the window's layer-0 pictures and under a
// layer-1 child, the caret and the end of a too-long text, and a window
// dragged past the right edge.
#include <algorithm>

#include "DC_Controls_Screen.h"
#include "core/HighResTimer.h"
#include "ui/toolkit/DC_Button.h"
#include "ui/toolkit/DC_EditText.h"

namespace {

using namespace DC_Controls;

// The looks of a column: normal, hovered, pressed, disabled, and disabled
// but drawn plain.
struct Look_Column {
  bool enabled, pressed, hovered, plain;
};
// The last column sets pressed and hovered on a disabled button to show that neither is drawn:
// with plain set, it must look exactly like the first column.
constexpr Look_Column Look_Columns[] = {{true, false, false, false},
                                        {true, false, true, false},
                                        {true, true, false, false},
                                        {false, false, false, false},
                                        {false, true, true, true}};
// The panel buttons are 196 wide, so this leaves 4 pixels between columns.
constexpr int Column_Step = 200;

// Writes the pressed and hovered flags straight into the button, so that a look can be drawn
// without sending mouse events.
void Set_Look(TDC_Button& button, const Look_Column& look) {
  button.Set_Visible(true);
  button.Set_Enabled(look.enabled);
  button.f_pressed = look.pressed;
  button.f_hovered = look.hovered;
  button.Set_Plain_When_Disabled(look.plain);
}

// The look a column's button is drawn in.
void Drawn_Look(const Look_Column& look, bool& disabled, bool& pressed, bool& hovered) {
  disabled = !look.enabled && !look.plain;
  pressed = look.enabled && look.pressed;
  // Pressed wins over hovered, and a disabled button shows neither, plain or not. The column
  // {false, true, true, true} therefore gives false three times, the normal cell.
  hovered = look.enabled && !look.pressed && look.hovered;
}

// Draws each button on the backend and puts the cell it should show at the same place in the
// expected picture, row by row down the screen. One comparison of the whole screen at the end
// covers them together, gaps included.
TEST_F(Controls_Screen, EveryButtonKindInItsLooksIsItsSheetCell) {
  std::vector<std::unique_ptr<TDC_Button>> buttons;
  int y = 4;
  for (int sheet : {1, 2, 3, 4, 5, 8, 9, 10, 11}) {
    int w = 0, h = 0;
    // The height of the sheet's cell sets how far down the next row starts, as the sheets differ
    // in size.
    TDisplay_Object::Button_Cell_Size(sheet, w, h);
    for (int column = 0; column < 5; ++column) {
      const int x = 4 + column * Column_Step;
      // Plain, then a text button with no caption: the same picture.
      auto button = sheet % 2 ? std::make_unique<TDC_Button>(f->dx.get(), nullptr)
                              : std::make_unique<TDC_Text_Button>(f->dx.get(), nullptr);
      // Style before position: the button takes its size from the style when it is placed.
      button->Set_Style(std::uint32_t(sheet));
      button->Set_Image_Index(1);
      button->Set_Name_And_Position("Button", x, y);
      Set_Look(*button, Look_Columns[column]);
      button->Draw_Control();
      bool disabled, pressed, hovered;
      Drawn_Look(Look_Columns[column], disabled, pressed, hovered);
      Put_Cell(x, y, disabled, pressed, hovered, sheet, 1);
      buttons.push_back(std::move(button));
    }
    y += h + 4;
  }
  for (std::uint32_t picture = 0; picture <= 8; ++picture) {
    for (int column = 0; column < 5; ++column) {
      const int x = 4 + column * Column_Step;
      auto panel = std::make_unique<TDC_Panel_Button>(f->dx.get(), nullptr);
      panel->Set_Image_Index(picture);
      panel->Set_Name_And_Position("Panel", x, y);
      Set_Look(*panel, Look_Columns[column]);
      // The number field's arrows look hovered or pressed only under the
      // point: the left one in the hovered column, the right one in the
      // pressed column.
      panel->f_hover_x = column == 2 ? x + 180 : x + 15;
      // The bottom edge of the 30-pixel-high panel, which still counts as on an arrow.
      panel->f_hover_y = y + 30;
      panel->Draw_Control();
      bool disabled, pressed, hovered;
      Drawn_Look(Look_Columns[column], disabled, pressed, hovered);
      // Picture 0 is a bare cell of sheet 3 and picture 3 a frame with nothing on it. Picture 8 is
      // the number field, with its left arrow at the panel's left edge and its right arrow 166
      // pixels in.
      switch (picture) {
        case 0:
          Put_Cell(x, y, disabled, pressed, hovered, 3, 0);
          break;
        case 3:
          Put_Sidebar_Frame(x, y, 0);
          break;
        case 8:
          Put_Sidebar_Frame(x, y, 2);
          // The point is on the left arrow except in the pressed column, so this arrow can look
          // hovered but never pressed, and the right one pressed but never hovered.
          Put_Cell(x, y, disabled, pressed && column != 2, hovered, 4, 7);
          Put_Cell(x + 166, y, disabled, pressed && column == 2, false, 4, 6);
          break;
        default:
          Put_Sidebar_Frame(x, y, 1);
          // Picture 3 has no cell of its own, so the numbering closes up after it: pictures 1 and
          // 2 use cells 0 and 1, pictures 4 to 7 use cells 2 to 5.
          Put_Cell(x, y, disabled, pressed, hovered, 4, int(picture) - (picture < 3 ? 1 : 2));
          break;
      }
      buttons.push_back(std::move(panel));
    }
    y += 34;
  }
  // A row below the screen would be missing from both pictures and so go unchecked.
  ASSERT_LE(y, Screen_Height);
  // If the sheets failed to load, an empty frame could match an empty expected picture. Counting
  // the pixels that differ from the clear colour rules that out.
  const auto pictured = std::count_if(expected.begin(), expected.end(),
                                      [](TRGB c) { return c != (Clear_Colour & 0xFFFFFF); });
  EXPECT_GT(pictured, 100000) << "the sheets are there to compare with";
  EXPECT_TRUE(Matches_Composed(Present()));
}

// What was drawn over the composed picture inside a rectangle: the
// positions (relative to the rectangle) where the frame differs from it, and
// the brightest colour there.
struct Drawn_Over {
  std::vector<std::pair<int, int>> at;
  TRGB brightest = 0;
};
// The expected picture must already hold what lies under the drawing, or the background is counted
// as drawn too. A pixel drawn in the colour it covers is not noticed. The right and bottom of the
// area are exclusive.
Drawn_Over Drawn_Over_Composed(const Controls_Screen& s, const TPng_Picture& frame,
                               const RECT& area) {
  Drawn_Over d;
  // Brightness is the plain sum of the three channels, enough to find the core of a letter among
  // its softened edges.
  auto sum = [](TRGB c) { return (c >> 16 & 0xFF) + (c >> 8 & 0xFF) + (c & 0xFF); };
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x) {
      const TRGB c = Controls_Screen::At(frame, x, y);
      if (c == s.expected[std::size_t(y) * Screen_Width + std::size_t(x)]) continue;
      d.at.push_back({x - area.left, y - area.top});
      if (sum(c) > sum(d.brightest)) d.brightest = c;
    }
  return d;
}

// With at_least, true when no channel is below level; without it, true when no channel is above.
// 0xE0E0FF passes the first test at 0xE0, and 0x808080 passes the second at 0x80.
bool All_Channels(TRGB c, bool at_least, std::uint32_t level) {
  for (int shift : {0, 8, 16})
    if (at_least ? (c >> shift & 0xFF) < level : (c >> shift & 0xFF) > level) return false;
  return true;
}

TEST_F(Controls_Screen, CaptionsLieAboveLayer0PicturesAndUnderALayer1Child) {
  TDisplay_Class window(f->dx.get(), nullptr, TDisplay_Class::Kind_Window);
  window.Set_Name_And_Bounds("Dlg Captions", 0, 0, Screen_Width - 1, Screen_Height - 1, false);
  window.Set_Visible(true);
  std::vector<std::unique_ptr<TDC_Text_Button>> buttons;
  // The returned reference stays good when the vector grows, because the vector moves the pointers
  // and not the buttons.
  auto add = [&](int x, int y, const std::string& caption) -> TDC_Text_Button& {
    auto b = std::make_unique<TDC_Text_Button>(f->dx.get(), nullptr);
    b->Set_Style(10);
    b->Set_Image_Index(1);
    b->Set_Name_And_Position("Caption " + std::to_string(buttons.size() + 1), x, y);
    b->Set_Caption(caption);
    b->Set_Visible(true);
    window.Add_Child_Control(b.get());
    buttons.push_back(std::move(b));
    return *buttons.back();
  };
  // Normal, hovered, pressed, disabled.
  for (int column = 0; column < 4; ++column) add(20 + column * 150, 40, "Ships");
  buttons[2]->f_pressed = true;
  buttons[3]->Set_Enabled(false);
  TDC_Text_Button& long_one = add(20, 120, "Construction Queues Overview");
  TDC_Text_Button& under = add(20, 200, "Shipyards");
  TDC_Button over(f->dx.get(), nullptr);
  over.Set_Style(10);
  over.Set_Image_Index(2);
  // Starts 64 pixels into the button at x = 20 in the same row, so the left part of that button's
  // caption stays uncovered and the rest lies beneath this one.
  over.Set_Name_And_Position("Over", 84, 200);
  over.Set_Visible(true);
  over.Set_Layer(1);
  window.Add_Child_Control(&over);
  // Five pixels into the second button, which starts at x = 170. Its hovered look comes from the
  // mouse position, while the pressed look of the third was set by hand.
  Mouse_At(20 + 150 + 5, 45);
  window.Drawpage();
  const TPng_Picture frame = Present();

  // The caption height is the font size with its sign turned, so a value nearer to zero is a
  // smaller font. That is why the shrunk caption is expected to be greater than this.
  const std::int32_t font_height = -Main_Fonts->Get_Font(3).Size;
  const bool looks[4][3] = {
      {false, false, false}, {false, false, true}, {false, true, false}, {true, false, false}};
  for (int i = 0; i < 4; ++i) {
    const TDC_Text_Button& b = *buttons[std::size_t(i)];
    // The bare cell goes into the expected picture before the frame is compared with it, so that
    // what differs is the caption alone.
    Put_Cell(b.f_left, b.f_top, looks[i][0], looks[i][1], looks[i][2], 10, 1);
  }
  Drawn_Over caption[4];
  for (int i = 0; i < 4; ++i) {
    const TDC_Text_Button& b = *buttons[std::size_t(i)];
    EXPECT_EQ(b.f_caption_font_height, font_height) << "a caption that fits keeps its font";
    caption[i] =
        Drawn_Over_Composed(*this, frame, RECT{b.f_left, b.f_top, b.f_left + 129, b.f_top + 31});
    EXPECT_GT(caption[i].at.size(), 20u) << i;
  }
  // Font 3 is white; a disabled caption is grey 128.
  EXPECT_TRUE(All_Channels(caption[0].brightest, true, 0xE0)) << std::hex << caption[0].brightest;
  EXPECT_TRUE(All_Channels(caption[3].brightest, false, 0x80)) << std::hex << caption[3].brightest;
  EXPECT_EQ(caption[0].at, caption[1].at);
  // Positions are relative to each button, so captions in different columns compare directly: a
  // pixel at (40, 12) in the normal look must be at (41, 13) in the pressed one.
  std::vector<std::pair<int, int>> shifted = caption[0].at;
  for (auto& p : shifted) p = {p.first + 1, p.second + 1};
  EXPECT_EQ(caption[2].at, shifted) << "a pressed caption moves one pixel right and down";

  EXPECT_GT(long_one.f_caption_font_height, font_height) << "too wide: a smaller font";
  Put_Cell(long_one.f_left, long_one.f_top, false, false, false, 10, 1);
  EXPECT_GT(Drawn_Over_Composed(*this, frame, RECT{20, 120, 149, 151}).at.size(), 20u);
  EXPECT_TRUE(Matches_Composed(frame, RECT{0, 110, 20, 160})) << "not cut: nothing to the left";
  EXPECT_TRUE(Matches_Composed(frame, RECT{149, 110, 400, 160})) << "nor to the right";

  Put_Cell(under.f_left, under.f_top, false, false, false, 10, 1);
  // Put after the cell beneath it, so that it covers the overlap in the expected picture as it
  // should on the screen.
  Put_Cell(over.f_left, over.f_top, false, false, false, 10, 2);
  EXPECT_GT(Drawn_Over_Composed(*this, frame, RECT{under.f_left, 200, over.f_left, 231}).at.size(),
            10u)
      << "the uncovered part of the caption shows";
  EXPECT_TRUE(Matches_Composed(frame, RECT{over.f_left, 200, over.f_left + 128, 230}))
      << "the layer-1 child covers the caption";
}

TEST_F(Controls_Screen, TheCaretAndTheEndOfATooLongText) {
  TDisplay_Class window(f->dx.get(), nullptr, TDisplay_Class::Kind_Window);
  window.Set_Name_And_Bounds("Dlg Edit", 0, 0, Screen_Width - 1, Screen_Height - 1, false);
  window.Set_Visible(true);
  TDC_EditText field(f->dx.get(), nullptr);
  field.Set_Name_And_Bounds("Name Field", 100, 100, 120, 22);
  const std::string text = "The Outer Reaches Exploration Fleet";
  field.Set_Text(text);
  field.Set_Visible(true);
  window.Add_Child_Control(&field);
  field.Give_Focus();
  field.f_caret_shown = true;
  // Restarts the blink at the present moment, so that the caret set visible above is still visible
  // when the window is drawn.
  field.f_blink_time = Tick_Count();

  // The end of the text: the shortest end wider than the room.
  TXDirectDrawBasicSurface& target = f->dx->RenderTarget();
  Fonts_Set_Main_Font(&target, TDC_EditText::Text_Font);
  const int room = 120 - 11;
  std::string end;
  // Tries ever longer ends of the text, one character more each time, and stops at the first that
  // is wider than the room of 109 pixels. The field may thus start with a letter that only partly
  // fits.
  for (std::size_t n = 1; n <= text.size(); ++n) {
    end = text.substr(text.size() - n);
    if (Fonts_Text_Width(&target, end) > room) break;
  }
  target.ReleaseHandle();
  // Had the loop run out without a break, end would be the whole text and the test would show
  // nothing about a text that is too long.
  ASSERT_LT(end.size(), text.size());
  EXPECT_EQ(field.f_shown_text, end);
  EXPECT_EQ(field.f_caret, int(text.size()));
  window.Drawpage();

  // The same text and caret drawn by hand 200 pixels lower.
  const int drop = 200, caret_x = 100 + 120 - 2;
  // The caret is 2 pixels wide and 17 high: x = 218 and 219, and y = 102 to 118 before the drop.
  target.FillRectColor(RECT{caret_x, 102 + drop, caret_x + 2, 119 + drop},
                       target.RGBToPixel(255, 255, 255));
  Fonts_Set_Main_Font(&target, TDC_EditText::Text_Font);
  Fonts_Set_Color(&target, field.f_text_color);
  Fonts_Draw_Text(&target, field.f_text_x, field.f_text_y + drop, end);
  target.ReleaseHandle();
  const TPng_Picture frame = Present();
  // Compares the band around the field with the band 200 pixels lower. It reaches past the field
  // on each side, so anything drawn outside the field would count as a difference too.
  int differing = 0;
  for (int y = 90; y < 130; ++y)
    for (int x = 90; x < 300; ++x) differing += At(frame, x, y) != At(frame, x, y + drop);
  EXPECT_EQ(differing, 0);
  // Above the text the caret shows: 2 pixels wide, 2 inside the right edge.
  EXPECT_EQ(At(frame, caret_x - 1, 102), Clear_Colour & 0xFFFFFF);
  EXPECT_EQ(At(frame, caret_x, 102), 0xFFFFFFu);
  EXPECT_EQ(At(frame, caret_x + 1, 102), 0xFFFFFFu);
  EXPECT_EQ(At(frame, caret_x + 2, 102), Clear_Colour & 0xFFFFFF);
  EXPECT_EQ(At(frame, caret_x, 101), Clear_Colour & 0xFFFFFF);
}

// A window with a picture and a button it keeps at its top right.
struct Picture_Window : TDisplay_Class {
  TDC_Button close;
  explicit Picture_Window(TXDirectX* dx)
      : TDisplay_Class(dx, nullptr, Kind_Window), close(dx, nullptr) {
    close.Set_Style(4);
    close.Set_Image_Index(1);
    close.Set_Visible(true);
    Add_Child_Control(&close);
  }
  void Draw_Control() override { Display_Object->Draw_Sidebar_Frame(f_left, f_top, 2); }
  void Position_Children() override {
    // 166 + 30 = 196, the window's width, so the button ends at the right edge. It is placed from
    // the window's own position, so it has to be placed again whenever the window moves.
    close.Set_Name_And_Position("Picture Window Close", f_left + 166, f_top + 30);
  }
};

TEST_F(Controls_Screen, AWindowDraggedPastTheRightEdgeStopsAtItsWidthFromIt) {
  TDisplay_Class root(f->dx.get(), nullptr, TDisplay_Class::Kind_Window);
  root.Set_Name_And_Bounds("Root", 0, 0, Screen_Width - 1, Screen_Height - 1, false);
  root.Set_Visible(true);
  Picture_Window window(f->dx.get());
  window.Set_Name_And_Bounds("Dlg Drag", 300, 200, 196, 60, false);
  // Relative to the window: its top 30 rows. The press at (350, 210) is at (50, 10) inside them
  // and starts the drag.
  window.Set_Drag_Area(0, 0, 196, 30);
  window.Set_Visible(true);
  root.Add_Child_Control(&window);
  Mouse_At(350, 210);
  root.MouseDown(0, Shift_State::Left, 350, 210);
  EXPECT_TRUE(window.f_dragging);
  // The mouse has moved by (660, 190). The top follows to 200 + 190 = 390, but the left would be
  // 960 and is held at the screen width less the window's 196.
  Mouse_At(1010, 400);
  root.Drawpage();  // follows the mouse after drawing
  EXPECT_EQ(window.f_left, Screen_Width - 196);
  EXPECT_EQ(window.f_top, 390);
  EXPECT_EQ(window.close.f_left, Screen_Width - 30);
  Present();
  // The frame just presented still shows the window at its old place, so the screen is cleared and
  // drawn afresh before it is compared.
  f->dx->ClearViewport(Clear_Colour);
  root.Drawpage();
  Put_Sidebar_Frame(Screen_Width - 196, 390, 2);
  Put_Cell(Screen_Width - 30, 420, false, false, false, 4, 1);
  EXPECT_TRUE(Matches_Composed(Present()));
  // Past the screen's right edge: the drag ends and the window stays where the last move left it.
  Mouse_At(Screen_Width + 5, 400);
  root.Drawpage();
  EXPECT_FALSE(window.f_dragging) << "the mouse left the screen";
  EXPECT_EQ(window.f_left, Screen_Width - 196);
}

}  // namespace
