// The table control drawn on the real backend offscreen with the shipped
// pictures, fonts and colours: the header columns cut from the header sheet
// in their looks, the end piece after the last column, striped rows, the hover
// bar and a report item under its golden line, against pictures composed from
// the sheet rows and colours; a cell text too wide for its column ends in the
// ellipsis inside the column.
#include "DC_Controls_Screen.h"
#include "gamedata/Datafile_GameSettings.h"
#include "ui/toolkit/DC_List_And_Header.h"
#include "ui/toolkit/DC_Report_List.h"

namespace DC_Table_Render_Test {

using namespace DC_Controls;

// Left, top, width and height of the table on the screen; the expected pictures are composed from
// the same numbers.
constexpr int L = 40, T = 60, W = 600, H = 400;
constexpr int Widths[] = {120, 100, 150};
constexpr int Row_Height = 22, Rows = 12;

// Swaps the lowest and the third byte and keeps the middle one, so 0x123456 becomes 0x563412.
// Settings colours go through it before they are compared with pixels.
TRGB Table_From_Windows(std::uint32_t c) {
  return (c & 0xFF) << 16 | (c >> 8 & 0xFF) << 8 | (c >> 16 & 0xFF);
}

// SetUp builds a window with a table of twelve rows and three columns. A test then places the
// mouse, draws the page and takes the frame, composes the wanted picture into expected with the
// Compose helpers and compares the two by rectangles.
struct Table_Screen : Controls_Screen {
  std::unique_ptr<TDisplay_Class> window;
  std::unique_ptr<TDC_List_And_Header> table;

  void SetUp() override {
    Controls_Screen::SetUp();
    // A skip in the base SetUp returns from that function alone, so it is asked for here before
    // the display is used.
    if (IsSkipped()) return;
    // The settings are global and must be loaded before anything is drawn, as the composed
    // pictures take their colours from them.
    Game_Settings = std::make_unique<TGame_Settings>();
    ASSERT_TRUE(
        Load_Game_Settings_File(std::string(OVX_RUN_DIR) + "/data/settings.txt", *Game_Settings));
    window = std::make_unique<TDisplay_Class>(f->dx.get(), nullptr, TDisplay_Class::Kind_Window);
    window->Set_Name_And_Bounds("Dlg Table", 0, 0, Screen_Width - 1, Screen_Height - 1, false);
    window->Set_Visible(true);
    table = std::make_unique<TDC_List_And_Header>(f->dx.get(), window.get(), nullptr);
    table->Set_Name_And_Bounds("Table", L, T, W, H);
    table->Set_Visible(true);
    // The window gets a plain pointer; the fixture keeps the table.
    window->Add_Child_Control(table.get());
    table->Clear_Rows();
    table->Set_Column_Count(3);
    table->Reserve_Rows(Rows);
    for (int r = 1; r <= Rows; ++r) {
      table->New_Row();
      table->Set_Current_Row_Height(Row_Height);
      // Row 1 gets 11 and row 12 gets 0, so the sort on column 1 below shows the rows in reverse
      // order of adding.
      table->Set_Current_Cell_Sort_Value(1, "", float(Rows - r));
    }
    const char* captions[] = {"Name", "Size", "Owner"};
    for (int c = 0; c < 3; ++c)
      table->Add_Column(std::uint16_t(c + 1), 0, captions[c], Widths[c], true, true, 0, 0, 0, "",
                        0);
    Sort_Key_List keys;
    Reset_Sort_Keys(keys);
    Add_Sort_Key(keys, 1, 1);
    table->Sort_And_Show(keys, true);
  }
  void TearDown() override {
    // The child goes before its window, and both go before the base class takes down the display.
    // After a skip the pointers are null and reset does nothing.
    table.reset();
    window.reset();
    Game_Settings.reset();
    Controls_Screen::TearDown();
  }
  // Right and bottom are not included. There is no clipping, so the rectangle must lie inside the
  // screen.
  void Fill(const RECT& r, TRGB colour) {
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) expected[std::size_t(y) * Screen_Width + x] = colour;
  }
  // The end piece, then the columns in a look per column (0 normal, 1
  // hover, 2 pressed), as the sheet's rows give them.
  void Compose_Header(const int looks[3]) {
    const TXDirectDrawSurface* bars = D().f_srf_buttons_column_header_bars.get();
    ASSERT_NE(bars, nullptr);
    const int sheet_width = int(bars->DDBS()->Width());
    // The end piece goes first, so the last column wins where the two overlap.
    Put(bars, RECT{0, 0, 4, 26}, L + table->f_header->Get_Columns_Width() - 1, T);
    int x = L;
    for (int c = 0; c < 3; ++c) {
      // The sheet holds one look per band of 26 rows, so look 2 starts at row 52.
      const int top = looks[c] * 26, w = Widths[c];
      Put(bars, RECT{0, top, w - 6, top + 26}, x, T);
      // The right cap is the last 6 pixels of the sheet and the body fills the w - 6 before it, so
      // a column of any width keeps its cap whole.
      Put(bars, RECT{sheet_width - 6, top, sheet_width, top + 26}, x + w - 6, T);
      // Neighbouring columns share one pixel: with widths 120, 100 and 150 they start at 40, 159
      // and 258.
      x += w - 1;
    }
  }
  // Stripes on the even shown rows, the hover bar on one row (0 none).
  void Compose_Rows(int hovered) {
    const TDC_List& list = *table->f_list;
    const TRGB stripe = 0x323232, hover = Table_From_Windows(Game_Settings->Display_Color_1);
    for (int i = 1; i <= Rows; ++i) {
      const int top = list.f_top + (i - 1) * Row_Height;
      // A row ends 35 pixels short of the table's width, so the bars are 565 wide and stop before
      // the scroll column.
      const RECT row{list.f_left, top, list.f_left + W - 7 - 28, top + Row_Height};
      // The hover bar replaces the stripe on an even row. Odd rows without the mouse are left as
      // they are in expected.
      if (i == hovered)
        Fill(row, hover);
      else if (i % 2 == 0)
        Fill(row, stripe);
    }
  }
  // Pixels within 24 of the colour in every channel, in the rectangle.
  static int Near(const TPng_Picture& frame, const RECT& r, TRGB colour) {
    int count = 0;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) {
        const TRGB c = At(frame, x, y);
        bool near = true;
        // One channel too far off is enough to reject the pixel; a difference of exactly 24 still
        // counts.
        for (int shift : {0, 8, 16})
          near = near && std::abs(int(c >> shift & 0xFF) - int(colour >> shift & 0xFF)) <= 24;
        count += near;
      }
    return count;
  }
  // Everything but the captions' band of the header row and the list's
  // scroll column.
  void Expect_Matches(const TPng_Picture& frame) {
    const int scroll = table->f_list->Scroll_Column_Left();
    EXPECT_TRUE(Matches_Composed(frame, RECT{0, 0, Screen_Width, T + 3}));
    // Rows T + 3 to T + 23 hold the caption letters, which are not composed, so the comparison
    // goes on below them. Captions are tested by counting pixels near their colour instead.
    EXPECT_TRUE(Matches_Composed(frame, RECT{0, T + 23, scroll, Screen_Height}));
    EXPECT_TRUE(Matches_Composed(frame, RECT{scroll + 26, T + 23, Screen_Width, Screen_Height}));
    // To the right of the captions the whole height of the header can be compared, so this adds
    // the part that the band above left out.
    const int end = L + table->f_header->Get_Columns_Width();
    EXPECT_TRUE(Matches_Composed(frame, RECT{end - 8, T, Screen_Width, T + 26}))
        << "the column's right cap and the end piece after it";
  }
};

TEST_F(Table_Screen, StripesAndTheHoverBarUnderTheHeaderAndItsEndPiece) {
  const int hovered = 5;
  // Eight pixels into the fifth row: its top is 4 * 22 = 88 below the list's top, so the mouse is
  // at 96.
  Mouse_At(L + 200, table->f_list->f_top + (hovered - 1) * Row_Height + 8);
  window->Drawpage();
  ASSERT_EQ(table->f_list->f_highlight_index, hovered);
  const TPng_Picture frame = Present();
  const int looks[3] = {0, 0, 0};
  Compose_Header(looks);
  Compose_Rows(hovered);
  Expect_Matches(frame);
  const TRGB caption = Table_From_Windows(Game_Settings->Control_Color_6);
  // Looks only inside the first column and the caption band, which Expect_Matches leaves out.
  EXPECT_GT(Near(frame, RECT{L + 3, T + 3, L + 110, T + 23}, caption), 10)
      << "the caption in place in colour 68";
}

TEST_F(Table_Screen, APressedColumnUnderTheMouse) {
  // The second column starts at L + 119, so this is 50 pixels into it.
  const int x = L + 119 + 50, y = T + 10;
  Mouse_At(x, y);
  window->Drawpage();
  window->MouseMove(0, x, y);
  window->MouseDown(0, 0, x, y);
  // The first page is still on the target; clearing it makes sure that the frame shows the second
  // page alone.
  f->dx->ClearViewport(Clear_Colour);
  window->Drawpage();
  ASSERT_TRUE(table->f_header->f_left_pressed);
  const TPng_Picture frame = Present();
  const int looks[3] = {0, 2, 0};
  Compose_Header(looks);
  // No row is hovered, as the mouse is on the header.
  Compose_Rows(0);
  Expect_Matches(frame);
  const TRGB pressed_caption = Table_From_Windows(Game_Settings->Control_Color_3);
  const TRGB normal_caption = Table_From_Windows(Game_Settings->Control_Color_6);
  EXPECT_GT(Near(frame, RECT{L + 121, T + 3, L + 215, T + 23}, pressed_caption), 10);
  EXPECT_GT(Near(frame, RECT{L + 3, T + 3, L + 110, T + 23}, normal_caption), 10);
  // The first column has no pixel near the pressed colour, so the press changes just the column
  // under the mouse.
  EXPECT_EQ(Near(frame, RECT{L + 3, T + 3, L + 110, T + 23}, pressed_caption), 0);
}

TEST_F(Table_Screen, AReportItemOnItsBackgroundUnderOneGoldenLine) {
  table->Set_Visible(false);
  TDC_Report_List list(f->dx.get(), nullptr);
  list.Set_Name_And_Bounds("Reports", 100, 500, 400, 200);
  list.Set_Visible(true);
  window->Add_Child_Control(&list);
  auto item = std::make_unique<TReport_List_Item>();
  item->Set_Parts_Per_Line(2);
  // The three lines make 14 + 20 + 10 = 44 pixels, so the item reaches from 500 to 544 in the
  // picture below.
  for (int h : {14, 20, 10}) item->Add_Spacer_Line(0, h);
  list.Add_Report_Item(std::move(item));
  // The count is of lines and not of report items: one item was added.
  ASSERT_EQ(list.Get_Item_Count(), 3);
  // The mouse is kept off the list so that no hover bar is drawn.
  Mouse_At(900, 20);
  window->Drawpage();
  const TPng_Picture frame = Present();
  const TRGB back = 0x464646, gold = 0x9A8B56;
  const int right = 100 + list.Get_Item_Width();
  // The order matters: the list's ground first, then the item over it, then the line. The line
  // lies one pixel above the item and starts one pixel to its left, outside the list's own bounds.
  Fill(RECT{100, 500, 499, 699}, Table_From_Windows(Game_Settings->Display_Color_3));
  Fill(RECT{100, 500, right, 544}, back);
  Fill(RECT{99, 499, right, 500}, gold);
  // The list is a local object, so the window must let go of it before the test ends.
  window->Remove_Child_Control(&list);
  EXPECT_TRUE(Matches_Composed(frame, RECT{0, 400, list.Scroll_Column_Left(), Screen_Height}))
      << "one golden line over the first of the three lines";
}

TEST_F(Table_Screen, APictureIsLoadedOncePerNameWhateverItsLetterCase) {
  TDC_Report_List list(f->dx.get(), nullptr);
  const std::string folder = std::string(OVX_RUN_DIR) + "/pictures/effects/";
  const int first = list.Add_Picture(folder + "Effect_Bolt_Grey.bmp");
  ASSERT_GT(first, 0);
  EXPECT_EQ(list.Add_Picture(folder + "EFFECT_BOLT_GREY.BMP"), first);
  // The second call with other letter case found the first slot and loaded nothing.
  EXPECT_EQ(list.f_picture_loads, 1);
  // A file that cannot be loaded gives 0, so a good slot is always above 0.
  EXPECT_EQ(list.Add_Picture(folder + "no_such_picture.bmp"), 0);
  EXPECT_GT(list.Add_Picture(folder + "Effect_Torpedo.bmp"), first) << "the failed slot stays";
  list.Clear_Items();
  EXPECT_EQ(list.f_picture_count, 0);
}

TEST_F(Table_Screen, APictureBandPastThePicturesBottomIsDrawnShortened) {
  table->Set_Visible(false);
  TDC_Report_List list(f->dx.get(), nullptr);
  list.Set_Name_And_Bounds("Reports", 100, 500, 400, 200);
  list.Set_Visible(true);
  window->Add_Child_Control(&list);
  // The picture is 128 by 32: a band of source rows 0..64 stretched to 40
  // rows keeps the 32 rows it has, in 20 rows.
  const int slot =
      list.Add_Picture(std::string(OVX_RUN_DIR) + "/pictures/effects/Effect_Bolt_Grey.bmp");
  ASSERT_GT(slot, 0);
  auto item = std::make_unique<TReport_List_Item>();
  item->Add_Lines(1, 1, 40);
  TReport_List_Item_Row_Rec band;
  band.kind = Report_Part::Picture;
  band.picture_kind = 1;
  // The slot number goes into the band as text.
  band.picture_text = std::to_string(slot);
  band.source_top = 0;
  // Twice the rows the picture has: 32 of 64 are there, so 32 * 40 / 64 = 20 rows are drawn.
  band.source_bottom = 64;
  band.dest_width = 128;
  band.dest_height = 40;
  item->Set_Part(1, item->New_Part(1), band);
  list.Add_Report_Item(std::move(item));
  Mouse_At(900, 20);
  window->Drawpage();
  const TPng_Picture frame = Present();
  window->Remove_Child_Control(&list);
  const TRGB back = 0x464646;
  // Every pixel of the lower 20 rows must be background. A picture stretched to the full 40 rows
  // would leave ink here.
  EXPECT_EQ(Near(frame, RECT{100, 520, 228, 540}, back), 128 * 20) << "below the shortened band";
  EXPECT_LT(Near(frame, RECT{100, 500, 228, 520}, back), 128 * 20) << "the band itself";
}

TEST_F(Table_Screen, ACutCellTextEndsInTheEllipsisInsideItsColumn) {
  const int column = 2, width = Widths[column - 1];
  table->Set_Column_Format(column, std::uint16_t(width), 1);
  // The first row shown is the last one added (its sort value is the least).
  table->Set_Cell_Text(Rows, column, 1, "Large Uninhabitable World");
  Mouse_At(900, 700);
  window->Drawpage();
  // The ellipsis alone, as the cell font draws it, far from the table.
  TXDirectDrawBasicSurface& target = f->dx->RenderTarget();
  Fonts_Set_Main_Font(&target, TDC_List_And_Header::Cell_Font);
  const std::string ellipsis = Fonts_Ellipsis(&target);
  // Byte 0x85 is the ellipsis in the Windows-1252 character set.
  EXPECT_EQ(ellipsis, "\x85") << "the cell font has the ellipsis character";
  const int mark_x = 700, mark_y = 700;
  Fonts_Draw_Text(&target, mark_x, mark_y, ellipsis);
  // The handle that the text drawing used is given back before the frame is taken.
  target.ReleaseHandle();
  const TPng_Picture frame = Present();
  // The first row has no stripe and the mouse is far away, so its ground is the clear colour, the
  // same as behind the lone ellipsis. One colour therefore serves both boxes.
  const TRGB back = Clear_Colour & 0xFFFFFF;
  const int left = table->f_header->Get_Column_Text_Left(column) - 6;
  // The inked columns of a box, in order.
  const auto inked_columns = [&](int x0, int x1, int y0, int y1) {
    std::vector<int> columns;
    // A column counts once, at its first inked pixel, so the result is in rising order and front
    // and back are the outer edges of the ink.
    for (int x = x0; x < x1; ++x)
      for (int y = y0; y < y1; ++y)
        if (At(frame, x, y) != back) {
          columns.push_back(x);
          break;
        }
    return columns;
  };
  const std::vector<int> mark =
      inked_columns(mark_x - 4, mark_x + 40, mark_y, mark_y + Row_Height - 1);
  ASSERT_GE(mark.size(), 3u) << "three dots";
  const int text_y = table->f_list->f_top + Row_Height / 2 - 10;
  const std::vector<int> cut =
      inked_columns(left, left + width + 20, text_y, text_y + Row_Height - 1);
  // More ink than the ellipsis alone means that some letters were kept before it.
  ASSERT_GT(cut.size(), mark.size());
  EXPECT_LT(cut.back(), left + width) << "the cut text stays inside its column";
  // The last inked columns are the ellipsis's, pixel for pixel.
  int differing = 0;
  // Both marks are lined up at their last inked column. A pixel differs when it is inked in one
  // and not in the other, so the exact shade does not matter.
  for (int dx = 0; dx <= mark.back() - mark.front(); ++dx)
    for (int dy = 0; dy < Row_Height - 1; ++dy)
      differing += (At(frame, cut.back() - (mark.back() - mark.front()) + dx, text_y + dy) !=
                    back) != (At(frame, mark.front() + dx, mark_y + dy) != back);
  EXPECT_EQ(differing, 0);
}

}  // namespace DC_Table_Render_Test
