// The lists drawn on the real backend offscreen with the shipped pictures,
// fonts, strings and colours: the fill, hover bar and selected text at the
// rows the item heights give, option and radio boxes after clicks, the
// rules list with its flag, the multi-line box after typing, and amounts that
// stay between their buttons.
#include <algorithm>

#include "DC_Controls_Screen.h"
#include "core/Global.h"
#include "core/HighResTimer.h"
#include "empire/Politics_AllianceRules.h"
#include "gamedata/Datafile_GameSettings.h"
#include "ui/toolkit/DC_Alliance_Rules_List.h"
#include "ui/toolkit/DC_List.h"
#include "ui/toolkit/DC_MultiLine_EditText.h"
#include "ui/toolkit/DC_Option_List.h"
#include "ui/toolkit/DC_Selection_List.h"

namespace DC_List_Render_Test {

using namespace DC_Controls;

constexpr int L = 100, T = 100, W = 300, H = 200;

// A Windows colour (red in the low byte) as 0xRRGGBB.
TRGB From_Windows(std::uint32_t c) {
  // Red and blue change places and green stays, so 0x112233 becomes 0x332211. Anything above the
  // low 24 bits is dropped.
  return (c & 0xFF) << 16 | (c >> 8 & 0xFF) << 8 | (c >> 16 & 0xFF);
}

struct List_Screen : Controls_Screen {
  std::unique_ptr<TDisplay_Class> window;
  TRGB fill = 0, hover = 0, item = 0, selected = 0;

  void SetUp() override {
    Controls_Screen::SetUp();
    // A skip in the base SetUp leaves that function alone, so it has to be checked here before f
    // is used.
    if (IsSkipped()) return;
    Game_Settings = std::make_unique<TGame_Settings>();
    // The settings must be loaded before the colours below are read from them. A failed load ends
    // the setup as a fatal failure, and the test body does not run.
    ASSERT_TRUE(
        Load_Game_Settings_File(std::string(OVX_RUN_DIR) + "/data/settings.txt", *Game_Settings));
    window = std::make_unique<TDisplay_Class>(f->dx.get(), nullptr, TDisplay_Class::Kind_Window);
    window->Set_Name_And_Bounds("Dlg Lists", 0, 0, Screen_Width - 1, Screen_Height - 1, false);
    window->Set_Visible(true);
    fill = Colour_Of(Game_Settings->Display_Color_3);
    hover = Colour_Of(Game_Settings->Display_Color_1);
    item = From_Windows(Game_Settings->Highlight_Color);
    selected = From_Windows(Game_Settings->Setting_Color_38);
  }
  void TearDown() override {
    // The window was built on the display held by the base fixture, so it goes first. TearDown
    // also runs after a skipped setup, when both pointers are still null and resetting them does
    // nothing.
    window.reset();
    Game_Settings.reset();
    Controls_Screen::TearDown();
  }
  // A Windows colour as the back buffer shows it.
  TRGB Colour_Of(std::uint32_t windows_colour) const { return From_Windows(windows_colour); }
  void Place(TDC_List& list, int height = H) {
    list.Set_Name_And_Bounds("Screen List", L, T, W, height);
    list.Set_Visible(true);
    window->Add_Child_Control(&list);
  }
  // A frame's drawing pass with the mouse at (x, y), then a click there.
  void Click(int button, int x, int y) {
    Mouse_At(x, y);
    window->Drawpage();
    window->MouseMove(0, x, y);
    window->MouseDown(button, 0, x, y);
    window->MouseUp(button, 0, x, y, false);
  }
  void Expect_Fill(const RECT& r, TRGB colour) {
    // This paints into the expected picture, not on the screen. Right and bottom are exclusive. It
    // has to come before any cell or bitmap is put on top, because it overwrites what is there.
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) expected[std::size_t(y) * Screen_Width + x] = colour;
  }
  // Pixels within 24 of the colour in every channel, in the rectangle.
  static int Near(const TPng_Picture& frame, const RECT& r, TRGB colour) {
    int count = 0;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) {
        const TRGB c = At(frame, x, y);
        bool near = true;
        for (int shift : {0, 8, 16})
          near = near && std::abs(int(c >> shift & 0xFF) - int(colour >> shift & 0xFF)) <= 24;
        count += near;
      }
    return count;
  }
};

TEST_F(List_Screen, FillHoverBarAndSelectedTextAtTheRowsOfTheItemHeights) {
  // If two of these colours were equal, the checks below could not tell the bar from the fill or
  // the selected text from the rest.
  ASSERT_NE(fill, hover);
  ASSERT_NE(item, selected);
  TDC_List list(f->dx.get(), nullptr);
  Place(list);
  // The heights add up to 190, which fits the list's 200 without scrolling, and they all differ,
  // so a row drawn with another item's height would show.
  const std::vector<int> heights = {20, 34, 18, 26, 40, 22, 30};
  for (std::size_t i = 0; i < heights.size(); ++i)
    list.Add_Item("Illustrious Fleet " + std::to_string(i + 1), "", heights[i]);
  list.Set_Selected_Index(3);
  std::vector<int> tops = {T};
  // The list of tops has one entry more than there are items: item i runs from tops[i - 1] to
  // tops[i]. Item 5 thus covers y 198 to 238, and the mouse is at 208.
  for (int h : heights) tops.push_back(tops.back() + h);
  const int hovered = 5;
  Mouse_At(L + 120, tops[hovered - 1] + 10);
  window->Drawpage();
  EXPECT_EQ(list.f_highlight_index, hovered);
  const TPng_Picture frame = Present();

  EXPECT_EQ(At(frame, L, T), fill);
  EXPECT_EQ(At(frame, L, T + H - 2), fill);
  EXPECT_EQ(At(frame, L, T + H - 1), Clear_Colour & 0xFFFFFF) << "the fill ends one row short";
  EXPECT_EQ(At(frame, L - 1, T + 5), Clear_Colour & 0xFFFFFF);
  for (int i = 1; i <= int(heights.size()); ++i) {
    const int top = tops[std::size_t(i - 1)], bottom = tops[std::size_t(i)];
    SCOPED_TRACE(i);
    const TRGB back = i == hovered ? hover : fill;
    // The samples at L + 250 lie to the right of the text area, so they see the background and no
    // letters.
    EXPECT_EQ(At(frame, L + 250, top + 1), back);
    EXPECT_EQ(At(frame, L + 250, bottom - 1), back);
    const RECT text_area{L, top, L + 200, bottom};
    // The selected item is 3 and the hovered one 5. Selection changes the text colour and hovering
    // the background, so item 5 must still have the ordinary text colour on its bar.
    if (i == 3) {
      EXPECT_GT(Near(frame, text_area, selected), 10);
      EXPECT_EQ(Near(frame, text_area, item), 0);
    } else {
      EXPECT_GT(Near(frame, text_area, item), 10);
      EXPECT_EQ(Near(frame, text_area, selected), 0);
    }
  }
  const int top = tops[hovered - 1], bottom = tops[hovered];
  EXPECT_EQ(At(frame, L + 250, top - 1), fill) << "the bar starts at the item's top";
  EXPECT_EQ(At(frame, L + 250, bottom), fill) << "and ends before its bottom";
  // The bar's last column is 371 and 372 shows the fill again: the rightmost 28 pixels of the list
  // stay free of it.
  EXPECT_EQ(At(frame, L + W - 29, top + 5), hover);
  EXPECT_EQ(At(frame, L + W - 28, top + 5), fill);
}

TEST_F(List_Screen, OptionAndRadioBoxesAfterClicks) {
  TDC_Option_List options(f->dx.get(), nullptr);
  Place(options);
  options.Add_Group_Header("Sound", 1, 1);
  options.Add_Option("Music", "", 11, true);
  options.Add_Option("Effects", "", 12, false);
  options.Add_Group_Header("Speed", 2, 2);
  options.Add_Option("Slow", "", 21, false);
  options.Add_Option("Fast", "", 22, true);
  // Rows of 26: header, Music, Effects, spacer, header, Slow, Fast.
  const auto row = [](int item) { return T + 26 * (item - 1); };
  Click(0, L + 12, row(3) + 10);   // Effects on
  Click(0, L + 12, row(2) + 10);   // Music off
  Click(0, L + 100, row(6) + 10);  // Slow set by a click on its text
  Click(0, L + 12, row(6) + 10);   // a set radio option stays set
  // The mouse is parked on the header line, away from the four boxes compared below. A hover bar
  // behind a box would not match the plain fill they are composed on.
  Mouse_At(L + 200, row(1) + 5);
  window->MouseMove(0, L + 200, row(1) + 5);
  window->Drawpage();
  const TPng_Picture frame = Present();
  Expect_Fill(RECT{L, T, L + W - 1, T + H - 1}, fill);
  // After the clicks Music is off (cell 7), Effects on (6), Slow the set radio option (8) and Fast
  // a cleared one (9).
  const struct { int item, cell; } boxes[] = {{2, 7}, {3, 6}, {6, 8}, {7, 9}};
  for (const auto& box : boxes) {
    Put_Cell(L + 5, row(box.item), false, false, false, 5, box.cell);
    EXPECT_TRUE(Matches_Composed(frame, RECT{L + 5, row(box.item), L + 31, row(box.item) + 26}))
        << box.item;
  }
  EXPECT_FALSE(options.Option_Is_Checked(1, 11));
  EXPECT_TRUE(options.Option_Is_Checked(1, 12));
  EXPECT_EQ(options.Get_Checked_Option(2), 21);
}

TEST_F(List_Screen, TheRulesListShowsItsFlagStretchedFromItsBand) {
  TDC_Alliance_Rules_List list(f->dx.get(), nullptr);
  Place(list);
  TAlliance_Rules rules;
  rules.Clear();
  rules.Set_Name("Concord of the Rim");
  rules.Set_Flag_Picture("aegis_allianceflag_set.bmp");
  rules.Set_Rule(8, true, 1);
  list.Show_Rules(&rules);
  // The pointer is used below to compose the expected picture, so the test stops here if
  // Show_Rules has not loaded the flag.
  ASSERT_NE(list.f_srf_alliance_logo_bitmap, nullptr);
  Mouse_At(0, 0);
  window->Drawpage();
  const TPng_Picture frame = Present();
  // Name title 24, name 18, flag title 24, then the flag line.
  const int flag_top = T + 24 + 18 + 24;
  Expect_Fill(RECT{L, T, L + W - 1, T + H - 1}, fill);
  Put(list.f_srf_alliance_logo_bitmap.get(), RECT{94, 1, 140, 35}, L + 12, flag_top);
  // The compared strip is wider than the 46 pixels of the flag, so it also proves that nothing is
  // drawn on the fill beside it.
  EXPECT_TRUE(Matches_Composed(frame, RECT{L, flag_top, L + 200, flag_top + 34}));
  const TRGB title = From_Windows(Main_Fonts->Get_Font(8).Colour);
  EXPECT_GT(Near(frame, RECT{L, T, L + 200, T + 24}, title), 10) << "the name title";
  EXPECT_GT(Near(frame, RECT{L, flag_top - 24, L + 200, flag_top}, title), 10);
}

TEST_F(List_Screen, TheMultiLineBoxAfterTypingEnterAndBackspace) {
  TDC_MultiLine_EditText box(f->dx.get(), nullptr);
  Place(box, 120);
  box.Set_Text("");
  ASSERT_EQ(box.Get_Item_Count(), 1) << "an empty box shows one empty line";
  box.Give_Focus();
  ASSERT_TRUE(box.f_focused);
  const auto type = [&](const std::string& keys) {
    for (char c : keys) window->KeyPress(c);
  };
  const auto key = [&](std::uint16_t k) { window->KeyDown(k, 0); };
  type("Fleet");
  // Characters go in through KeyPress, but Enter and Backspace go through KeyDown. After "Fleet",
  // Enter adds a line break and Backspace removes it; then Enter, "Go" and Backspace leave "G" on
  // the second line.
  key(13);
  key(8);
  EXPECT_EQ(box.f_text, "Fleet") << "Backspace takes off the whole line break";
  key(13);
  type("Go");
  key(8);
  EXPECT_EQ(box.f_text, "Fleet" + Line_Break_Text + "G");
  EXPECT_TRUE(box.f_changed);
  ASSERT_EQ(box.Get_Item_Count(), 2);
  EXPECT_EQ(box.Get_Item_Text(1), "Fleet");
  EXPECT_EQ(box.Get_Item_Text(2), "G");
  // The caret blinks, so it is switched on and its timer restarted just before the drawing;
  // otherwise the picture would depend on when the frame falls.
  box.f_caret_shown = true;
  box.f_blink_time = Tick_Count();
  Mouse_At(0, 0);
  window->Drawpage();

  // The same lines and caret drawn by hand 300 pixels lower.
  const int drop = 300;
  TXDirectDrawBasicSurface& target = f->dx->RenderTarget();
  Fonts_Set_Main_Font(&target, box.f_font);
  Fonts_Set_Color(&target, box.f_text_color);
  Fonts_Draw_Text(&target, L + 4, T + 2 + drop, "Fleet");
  Fonts_Draw_Text(&target, L + 4, T + 16 + drop, "G");
  // The width is measured while the box's font is still set on the surface. The handle used for
  // the text is released before the caret is filled in.
  const int caret_x = L + 4 + Fonts_Text_Width(&target, "G") + 1;
  target.ReleaseHandle();
  target.FillRectColor(RECT{caret_x, T + 14 + 2 + drop, caret_x + 2, T + 14 + 18 + drop},
                       target.RGBToPixel(255, 255, 255));
  const TPng_Picture frame = Present();
  // Two blank areas would also give no differences, so the lit pixels are counted to prove that
  // something was drawn.
  int differing = 0, lit = 0;
  for (int y = T; y < T + 40; ++y)
    for (int x = L; x < L + 200; ++x) {
      differing += At(frame, x, y) != At(frame, x, y + drop);
      lit += At(frame, x, y) != (Clear_Colour & 0xFFFFFF);
    }
  EXPECT_EQ(differing, 0);
  EXPECT_GT(lit, 40);
  // The second line's top is T + 14; the caret runs from 2 below it to 18.
  EXPECT_EQ(At(frame, caret_x, T + 14 + 2), 0xFFFFFFu);
  EXPECT_EQ(At(frame, caret_x + 1, T + 14 + 17), 0xFFFFFFu);
  // The caret is two pixels wide and covers the rows T + 16 to T + 31, so this pixel and the one
  // checked next are the first ones outside it, below and to the right.
  EXPECT_EQ(At(frame, caret_x, T + 14 + 18), Clear_Colour & 0xFFFFFF);
  EXPECT_EQ(At(frame, caret_x + 2, T + 16 + 10), Clear_Colour & 0xFFFFFF);
}

TEST_F(List_Screen, AmountsStayBetweenTheirMinusAndPlusButtons) {
  TDC_Selection_List list(f->dx.get(), nullptr);
  Place(list);
  list.f_amount_offset = 110;  // the buttons right of the item texts
  // The amounts run from two digits to the ten of the maximum, the widest text the field has to
  // hold.
  const std::int32_t amounts[] = {12, 123456, 999999999, TDC_Selection_List::Max_Amount};
  for (int n = 0; n < 4; ++n) list.Add_Amount_Item("Troops", "", n + 1, false, amounts[n]);
  Mouse_At(0, 0);
  window->Drawpage();
  const TPng_Picture frame = Present();
  const int minus = list.Get_Part_Left(TDC_Selection_List::Part_Minus);
  const int plus = list.Get_Part_Left(TDC_Selection_List::Part_Plus);
  for (int n = 0; n < 4; ++n) {
    SCOPED_TRACE(amounts[n]);
    const int top = T + 26 * n;
    const RECT minus_box{minus, top, minus + 26, top + 26},
        plus_box{plus, top, plus + 26, top + 26};
    Expect_Fill(minus_box, fill);
    Expect_Fill(plus_box, fill);
    Put_Cell(minus, top, false, false, false, TDC_List::Button_Sheet,
             TDC_Selection_List::Cell_Minus);
    Put_Cell(plus, top, false, false, false, TDC_List::Button_Sheet, TDC_Selection_List::Cell_Plus);
    // The expected box is just the fill with the button on it, so a single digit pixel straying
    // over the button makes the comparison fail.
    EXPECT_TRUE(Matches_Composed(frame, minus_box)) << "nothing over the minus button";
    EXPECT_TRUE(Matches_Composed(frame, plus_box)) << "nothing over the plus button";
    int inked = 0;
    // Between the buttons any pixel that is not the fill counts as ink. Without this check, a list
    // that drew no amounts at all would pass.
    for (int y = top; y < top + 26; ++y)
      for (int x = minus + 26; x < plus; ++x) inked += At(frame, x, y) != fill;
    EXPECT_GT(inked, 10) << "the amount shows in its field";
  }
}

}  // namespace DC_List_Render_Test
