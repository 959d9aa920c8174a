// The dialogs and the pop-up menu drawn on the real backend offscreen: the
// progress bars column by column against the colours their formulas give,
// a centred message box with its buttons where they belong (also after a
// drag moved it and its picture was loaded again), and a menu's pressed and hovered rows in their
// colours.
#include "DC_Controls_Screen.h"
#include "gamedata/Datafile_GameSettings.h"
#include "media/XDX_DrawSurface.h"
#include "ui/toolkit/DC_Dlg_Message.h"
#include "ui/toolkit/DC_Dlg_Progress.h"
#include "ui/toolkit/DC_Popup_Menu.h"

namespace {

using namespace DC_Controls;

// Packs three channels into 0x00RRGGBB with the top byte zero, the form the frame's pixels are
// compared in: 100, 100, 100 gives 0x646464.
TRGB Dialog_Screen_RGB(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return TRGB(red) << 16 | TRGB(green) << 8 | blue;
}

// A Windows colour (red in the low byte) as 0x00RRGGBB.
TRGB Dialog_Screen_Windows_Colour(std::uint32_t colour) {
  // Red and blue change places: 0x000000FF, full red in the Windows order, becomes 0xFF0000.
  return Dialog_Screen_RGB(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

// Recomputes each pixel of the three bars from the column formulas and compares it with the frame.
// Rows 35 to 46 hold the main bar alone; further down the upper sub bar takes rows 47 to 51 and
// the lower one rows 52 to 56, both drawn over the main bar. Right of a sub bar's end the main bar
// shows, and right of that the picture.
TEST_F(Controls_Screen, ProgressBarsMatchTheirColumnColours) {
  for (int percent : {0, 37, 100}) {
    SCOPED_TRACE(percent);
    f->dx->ClearViewport(Clear_Colour);
    TDC_Dlg_Progress progress(f->dx.get(), nullptr);
    progress.Set_Name_Centered("Dlg Progress 1", false);
    progress.Set_Visible(true);
    progress.Set_Percent(percent);
    // The three bars get different lengths in the last case, 100, 50 and 99, so bars with swapped
    // values would show. For 37 the halving is a whole-number division and gives 18.
    progress.Set_Upper_Sub_Percent(percent / 2);
    progress.Set_Lower_Sub_Percent(percent == 100 ? 99 : percent);
    ASSERT_NE(progress.f_background, nullptr);
    progress.Drawpage();
    const TPng_Picture frame = Present();
    const int left = progress.f_left + 25, top = progress.f_top;
    const int main_last = TDC_Dlg_Progress::Last_Column(percent);
    // The sub bars' ends are worked out from the values the dialog holds, not from the numbers
    // passed in.
    const int upper_last = TDC_Dlg_Progress::Last_Column(progress.f_upper_sub);
    const int lower_last = TDC_Dlg_Progress::Last_Column(progress.f_lower_sub);
    int differing = 0;
    for (int i = 0; i < TDC_Dlg_Progress::Bar_Columns; ++i) {
      // Blue rises from 0 at the left edge: column 327 gives 327 * 255 / 654 = 127, cut to a whole
      // number.
      const TRGB main = Dialog_Screen_RGB(0, 0, std::uint8_t(i * 255 / 654));
      // The sub bars start at 100 and reach full strength at column 398. The cap has to come
      // before the conversion, as a double above 255 does not fit the byte.
      const auto level = std::uint8_t(std::min(100.0 + i * 255.0 / 654.0, 255.0));
      bool keyed = false;
      // One picture row, 40, stands for all rows of the bar, so the background has to be the same
      // from row 35 to 56 in each column.
      const TRGB picture = Sheet_Colour(*progress.f_background, 25 + i, 40, keyed);
      for (int y = 35; y < 57; ++y) {
        TRGB want = i <= main_last ? main : picture;
        if (y >= 47 && y < 52 && i <= upper_last) want = Dialog_Screen_RGB(level, 0, 0);
        if (y >= 52 && i <= lower_last) want = Dialog_Screen_RGB(0, level, 0);
        // The counter goes up only on a mismatch, and it goes on counting after the fifth, where
        // the messages stop.
        if (At(frame, left + i, top + y) != want && differing++ < 5)
          ADD_FAILURE() << "column " << i << " row " << y << ": " << std::hex
                        << At(frame, left + i, top + y) << " for " << want;
      }
    }
    EXPECT_EQ(differing, 0);
  }
}

// The box is checked twice with the same steps, first centred and then at (40, 300) after a drag
// and a reload of its picture. Button offsets are measured from the box, so they have to be the
// same in both places.
TEST_F(Controls_Screen, ACentredMessageBoxHasItsButtonsInPlaceAlsoAfterADrag) {
  TDisplay_Class root(f->dx.get(), nullptr, TDisplay_Class::Kind_Window);
  root.Set_Name_And_Bounds("Root", 0, 0, Screen_Width - 1, Screen_Height - 1, false);
  root.Set_Visible(true);
  TDC_Dlg_Message box(f->dx.get(), nullptr);
  box.Set_Name_Centered("Dlg Message", true);
  box.Setup_Message("", "", "", "", 2, 1, 0, 0, false, nullptr, nullptr);
  box.Set_Layer(1);
  box.Set_Visible(true);
  root.Add_Child_Control(&box);
  ASSERT_NE(box.f_background, nullptr);
  struct Place {
    int left, top;
  } places[] = {{(Screen_Width - 522) / 2, (Screen_Height - 292) / 2}, {40, 300}};
  for (const Place& p : places) {
    SCOPED_TRACE(p.left);
    if (p.left != places[0].left) {
      // Grab the drag strip and move the mouse: the next drawing pass moves it.
      const int grab_x = box.f_left + 100, grab_y = box.f_top + 10;
      Mouse_At(grab_x, grab_y);
      root.MouseDown(0, Shift_State::Left, grab_x, grab_y);
      // The mouse moves by the distance from the box's present corner to the wanted one, so the
      // grabbed point stays under it.
      Mouse_At(grab_x + p.left - box.f_left, grab_y + p.top - box.f_top);
      // This drawing pass has to come before the button is released, since the move is made while
      // drawing.
      box.Drawpage();
      root.MouseUp(0, 0, grab_x, grab_y, false);
      // The surfaces come back: the picture is loaded again from its file.
      ASSERT_TRUE(root.Restore_Surfaces_Tree());
      ASSERT_NE(box.f_background, nullptr);
    }
    ASSERT_EQ(box.f_left, p.left);
    ASSERT_EQ(box.f_top, p.top);
    EXPECT_EQ(box.f_buttons[2]->f_left - box.f_left, 295);
    EXPECT_EQ(box.f_buttons[1]->f_left - box.f_left, 397);
    EXPECT_EQ(box.f_buttons[1]->f_top - box.f_top, 233);
    f->dx->ClearViewport(Clear_Colour);
    // The expected picture starts from the same colour as the cleared viewport, without its top
    // byte, and is then built up in the drawing order: background first, button cells over it.
    std::fill(expected.begin(), expected.end(), Clear_Colour & 0xFFFFFF);
    // At (0, 0) the mouse is off the box in both places, so no button is drawn as hovered.
    Mouse_At(0, 0);
    box.Drawpage();
    const TPng_Picture frame = Present();
    Put(box.f_background.get(), RECT{0, 0, 522, 292}, p.left, p.top);
    Put_Cell(p.left + 295, p.top + 233, false, false, false, 1, 1);
    Put_Cell(p.left + 397, p.top + 233, false, false, false, 1, 1);
    // Everything above the buttons, and the buttons' rims under their captions.
    EXPECT_TRUE(Matches_Composed(frame, RECT{p.left, p.top, p.left + 522, p.top + 233}));
    // Only the first four and last four rows of each 30-pixel button are compared. The rows
    // between hold the caption, which the composed picture does not contain.
    for (int x : {295, 397}) {
      EXPECT_TRUE(
          Matches_Composed(frame, RECT{p.left + x, p.top + 233, p.left + x + 96, p.top + 233 + 4}));
      EXPECT_TRUE(Matches_Composed(
          frame, RECT{p.left + x, p.top + 233 + 26, p.left + x + 96, p.top + 233 + 30}));
    }
  }
}

// Placement is tried first with three short rows, 240 by 58 pixels. Where the menu would leave the
// screen it opens on the other side of the point: 1000 - 240 = 760 across and 740 - 58 = 682 down.
// Negative points are held at 0.
TEST_F(Controls_Screen, AMenuIsPlacedWithinTheScreenAndShowsItsPressedAndHoveredRows) {
  // The colours of the pressed and hovered rows come from the game settings, which are released
  // again at the end of the test.
  ASSERT_TRUE(Load_Game_Settings());
  TDC_Popup_Menu menu(f->dx.get(), nullptr);
  for (int n = 1; n <= 3; ++n) menu.Add_Item(TDC_Popup_Menu::Kind_Command, "Go", n, 0, 0, false);
  EXPECT_EQ(menu.Get_Width(), 240);
  EXPECT_EQ(menu.Get_Height(), 58);
  struct Case {
    int x, y, left, top;
  } cases[] = {{1000, 760, 760, 702}, {10, 10, 10, 10}, {100, 740, 100, 682}, {-20, -5, 0, 0}};
  for (const Case& c : cases) {
    menu.Show_At("Menu", c.x, c.y);
    EXPECT_EQ(menu.f_left, c.left) << c.x;
    EXPECT_EQ(menu.f_top, c.top) << c.y;
  }
  menu.Add_Item_With_Right_Text(TDC_Popup_Menu::Kind_Command,
                                "A rather long command caption that needs room", 4, 0, 0, true,
                                "Ctrl+F12");
  const std::int32_t wide = menu.Get_Width();
  EXPECT_GT(wide, 240);
  EXPECT_GT(menu.f_right_text_x, 40);
  menu.Add_Item(TDC_Popup_Menu::Kind_Command, "Go", 5, 0, 0, false);
  EXPECT_EQ(menu.Get_Width(), wide) << "widths only grow";
  menu.Show_At("Menu", 100, 100);
  menu.Set_Visible(true);
  // The states are set directly, without mouse events. The hovered row is given only as a height;
  // drawing turns 100 + 42 into row 3.
  menu.f_pressed_item = 2;
  menu.f_hovered = true;
  menu.f_hover_y = 100 + 14 * 3;  // row 3
  menu.Draw_Control();
  EXPECT_EQ(menu.f_hovered_item, 3);
  const TPng_Picture frame = Present();
  const TRGB pressed = Dialog_Screen_Windows_Colour(Game_Settings->Display_Color_1);
  const TRGB hovered = Dialog_Screen_Windows_Colour(Game_Settings->Display_Color_2);
  const TRGB grey = Dialog_Screen_RGB(100, 100, 100);
  // Equal colours would let the two loops below pass with the rows mixed up.
  EXPECT_NE(pressed, hovered);
  // Row n covers 14 lines from 14 * n - 6 on: row 2 runs from 22 to 35 and row 3 from 36 to 49,
  // with no gap between. Column 102 lies left of the captions.
  for (int y = 14 * 2 - 6; y < 14 * 2 + 8; ++y) EXPECT_EQ(At(frame, 102, 100 + y), pressed) << y;
  for (int y = 14 * 3 - 6; y < 14 * 3 + 8; ++y) EXPECT_EQ(At(frame, 102, 100 + y), hovered) << y;
  EXPECT_EQ(At(frame, 102, 100 + 14 * 1), grey);
  // The last column inside the menu is grey and the next one is still the cleared background, so
  // the drawn width is exactly the reported one.
  EXPECT_EQ(At(frame, 100 + wide - 1, 100 + 5), grey);
  EXPECT_EQ(At(frame, 100 + wide, 100 + 5), Clear_Colour & 0xFFFFFF);
  // The captions are drawn: some pixel of row 1's caption differs from grey.
  bool caption = false;
  // Both loops stop at the first pixel that is not grey, as one is enough.
  for (int x = 140; x < 160 && !caption; ++x)
    for (int y = 100 + 6; y < 100 + 20 && !caption; ++y) caption = At(frame, x, y) != grey;
  EXPECT_TRUE(caption);
  Game_Settings.reset();
}

}  // namespace
