// The text routines on a canvas over a device surface with the shipped
// DejaVu fonts: main fonts, the switch, word wraps, cutting, fitting and the
// multi-line backspace.
#include <gtest/gtest.h>

#include <cstring>

#include "XDX_Picture_Files.h"
#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "gamedata/Datafile_MainFonts.h"
#include "media/Display_Fonts.h"
#include "platform/Font_Registry.h"

namespace {

// A 32-bit surface with a canvas in DejaVu Sans at character height 10.
struct Fonts_Canvas {
  // Members are destroyed in reverse order, so the canvas goes before the device it was built on.
  TDisplay_Device device;
  int surface = 0;
  std::unique_ptr<TDevice_Surface_Canvas> canvas;

  // The checks here are EXPECT, not ASSERT, because GoogleTest's fatal assertions cannot be used
  // in a constructor. A failed set-up is therefore reported, but the test body still runs.
  Fonts_Canvas() {
    Font_Registry::Set_Default_Font_Folder(std::string(OVX_RUN_DIR) + "/fonts");
    // The switch is a global that some tests turn off. It is turned on here and again in the
    // destructor, so no test depends on how the one before it ended.
    Text_Drawing_Enabled = true;
    EXPECT_EQ(device.DirectDrawCreateEx(nullptr), DD_OK);
    DDSURFACEDESC2 d;
    d.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT | DDSD_PIXELFORMAT;
    d.dwCaps = DDSCAPS_OFFSCREENPLAIN;
    d.dwWidth = 400;
    d.dwHeight = 300;
    d.ddpfPixelFormat = Display_Pixel_Format();
    EXPECT_EQ(device.CreateSurface(d, surface), DD_OK);
    canvas = std::make_unique<TDevice_Surface_Canvas>(device, surface);
    canvas->Font.Set_Name("DejaVu Sans");
    // The sign matters: a negative height is the character height, a positive one the cell height.
    // Tests that compare heights must keep it in mind.
    canvas->Font.Set_Height(-10);
    // Ink_Rows counts a non-zero byte as ink, so the text is white on a black surface with no
    // brush background behind it.
    canvas->Brush.Set_Style(TBrushStyle::bsClear);
    canvas->Font.Set_Color(0xFFFFFF);
  }
  ~Fonts_Canvas() { Text_Drawing_Enabled = true; }
  TCanvas* c() { return canvas.get(); }
  // Measures in the font the canvas has at that moment. A width taken before a change of height is
  // no longer the width of the same text afterwards.
  int W(const std::string& text) { return Fonts_Text_Width(c(), text); }
  // The first and last row with a lit pixel in the columns x0..x1 - 1.
  std::pair<int, int> Ink_Rows(int x0, int x1) {
    // One lit pixel is enough for a row, so the inner loop stops there; first is set once and last
    // moves down with each lit row. Only the first of a pixel's four bytes is read, which is
    // enough for white on black. With no ink both stay -1. The columns are not checked, so x1 must
    // not exceed the surface width of 400.
    const TDisplay_Surface& s = *device.Surface(surface);
    int first = -1, last = -1;
    for (int y = 0; y < int(s.Height); ++y)
      for (int x = x0; x < x1; ++x)
        if (s.Memory[y * s.Pitch + x * 4] != 0) {
          if (first < 0) first = y;
          last = y;
          break;
        }
    return {first, last};
  }
};

// A canvas whose surface gives it no drawing context.
class Canvas_Surface_Without_Context : public TCanvas {};

constexpr int Fonts_L = 14;  // the line height the wrap cases use
constexpr int Fonts_X = 10, Fonts_Y = 20;

// Each case goes through the wrap into a list and through the measuring call, and both must answer
// the same height. The widths are measured, not fixed: at alpha + beta the two words share a line,
// and one pixel less splits them, the blank staying with "alpha ". A trailing line break adds a
// line to the height (28 instead of 14) but no entry to the list, while two breaks in a row leave
// two empty entries.
TEST(Display_Fonts, Wrap_Cases) {
  Fonts_Canvas f;
  const int alpha = f.W("alpha "), beta = f.W("beta");
  struct Case {
    const char* name;
    std::string text;
    int width, height;
    std::vector<std::string> lines;
    // The height the call returns, which can be more than the number of lines times the line
    // height, and more than the box.
    int used;
  };
  const Case cases[] = {
      {"empty text", "", 100, Fonts_L, {""}, 2 * Fonts_L},
      {"two words share a line", "alpha beta", alpha + beta, 100, {"alpha beta"}, Fonts_L},
      {"two words split", "alpha beta", alpha + beta - 1, 100, {"alpha ", "beta"}, 2 * Fonts_L},
      {"line break only", "alpha\r\nbeta", 200, 100, {"alpha", "beta"}, 2 * Fonts_L},
      {"trailing line break", "alpha beta\r\n", 200, 100, {"alpha beta"}, 2 * Fonts_L},
      {"no trailing line break", "alpha beta", 200, 100, {"alpha beta"}, Fonts_L},
      {"two line breaks", "alpha\r\n\r\nbeta", 200, 100, {"alpha", "", "", "beta"}, 4 * Fonts_L},
  };
  for (const Case& t : cases) {
    // The old entry shows that the wrap replaces the list's content and does not append to it.
    std::vector<std::string> lines{"old"};
    EXPECT_EQ(
        Fonts_Wrap_Text_To_List(f.c(), Fonts_X, Fonts_Y, t.width, t.height, t.text, Fonts_L, lines),
        t.used)
        << t.name;
    EXPECT_EQ(lines, t.lines) << t.name;
    // The last argument true measures without drawing.
    EXPECT_EQ(
        Fonts_Draw_Wrapped_Text(f.c(), Fonts_X, Fonts_Y, t.width, t.height, t.text, Fonts_L, true),
        t.used)
        << t.name;
  }
}

TEST(Display_Fonts, Line_Break_Puts_Each_Word_At_The_Left_Edge) {
  Fonts_Canvas f;
  Fonts_Draw_Wrapped_Text(f.c(), Fonts_X, Fonts_Y, 200, 100, "Il\r\nIl", Fonts_L, false);
  // Four columns at the left edge are enough to see both words. With Y 20 and a line height of 14
  // the second line covers rows 34 to 47, so the last lit row must lie there.
  const auto [top1, bottom1] = f.Ink_Rows(Fonts_X, Fonts_X + 4);
  EXPECT_GE(top1, Fonts_Y);
  EXPECT_GE(bottom1, Fonts_Y + Fonts_L) << "the second word starts at X as well, one line lower";
  EXPECT_LT(bottom1, Fonts_Y + 2 * Fonts_L);
  EXPECT_EQ(f.Ink_Rows(Fonts_X + f.W("Il") + 1, 400).first, -1) << "nothing right of the words";
}

TEST(Display_Fonts, Too_Wide_Word_Is_Cut_Only_On_The_Last_Line) {
  Fonts_Canvas f;
  const std::string word = "Supercalifragilistic ";
  // Half the word's own width, so the word cannot fit on a line in either box.
  const int width = f.W(word) / 2;
  std::vector<std::string> lines;
  // A box one line high: the word is on its last line and is cut; the text
  // after it is dropped.
  Fonts_Wrap_Text_To_List(f.c(), Fonts_X, Fonts_Y, width, Fonts_L, word + "rest", Fonts_L, lines);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), Fonts_Truncate_Text_To_Width(f.c(), width, word));
  // The cut may not take more than needed: what is left plus the margin still reaches the box
  // width.
  EXPECT_GE(f.W(lines.front()) + Fonts_Cut_Margin, width);
  for (const std::string& line : lines) EXPECT_EQ(line.find("rest"), std::string::npos) << line;
  // A box four lines high: the word is split over the lines it needs, none
  // of it lost and no line wider than the box; the next word follows it.
  Fonts_Wrap_Text_To_List(f.c(), Fonts_X, Fonts_Y, width, 4 * Fonts_L, word + "rest", Fonts_L,
                          lines);
  std::string joined;
  for (const std::string& line : lines) {
    // The blank after a word stays on its line and may hang over the edge, so it is trimmed before
    // the width is compared.
    EXPECT_LE(f.W(Trim_Text(line)), width) << line;
    joined += line;
  }
  // Blanks are left out of the comparison, which is about the letters: none lost, none doubled,
  // and "rest" after the long word.
  std::erase(joined, ' ');
  EXPECT_EQ(joined, "Supercalifragilisticrest");
  EXPECT_GE(lines.size(), 2u);
}

// A file name without blanks wider than the box: its lines end after a
// folder separator, "\\" or "/", and together hold the whole text; a line
// begun by a label goes on with as many folders as fit after it.
TEST(Display_Fonts, Long_File_Names_Wrap_At_Their_Folder_Separators) {
  Fonts_Canvas f;
  const struct {
    const char* Text;
    const char* Widest_Folder;
  } cases[] = {{"/home/player/games/orvandel/data/Combat_Ground_Surface_Details.txt",
                "Combat_Ground_Surface_Details.txt"},
               {"File: C:\\Games\\Orvandel\\pictures\\ui\\Dlg_Startup.bmp", "Dlg_Startup.bmp"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    // Wide enough for the longest piece between separators, with 4 pixels to spare, but not for
    // the whole text. Each piece can then stay whole, and a break inside a name would be a
    // mistake.
    const int width = f.W(c.Widest_Folder) + 4;
    std::vector<std::string> lines;
    Fonts_Wrap_Text_To_List(f.c(), Fonts_X, Fonts_Y, width, 20 * Fonts_L, c.Text, Fonts_L, lines);
    ASSERT_GE(lines.size(), 2u);
    std::string joined;
    for (std::size_t n = 0; n < lines.size(); ++n) {
      EXPECT_LE(f.W(lines[n]), width) << lines[n];
      // The last line is exempt because it ends with the file name. For the text with a label this
      // also rules out a line holding just "File: ", since that does not end in a separator.
      if (n + 1 < lines.size()) {
        EXPECT_NE(std::string("\\/").find(lines[n].back()), std::string::npos) << lines[n];
      }
      joined += lines[n];
    }
    EXPECT_EQ(joined, c.Text);
  }
}

TEST(Display_Fonts, Measuring_Counts_The_Line_Below_The_Box) {
  Fonts_Canvas f;
  const std::string text = "alpha\r\nbeta";
  // The box is 7 high, half a line. Measuring goes on past its lower edge and answers 28 for the
  // two lines; drawing stops after the first and answers 14. A caller can thus find out that a
  // text does not fit.
  EXPECT_EQ(Fonts_Draw_Wrapped_Text(f.c(), Fonts_X, Fonts_Y, 200, Fonts_L / 2, text, Fonts_L, true),
            2 * Fonts_L);
  EXPECT_EQ(
      Fonts_Draw_Wrapped_Text(f.c(), Fonts_X, Fonts_Y, 200, Fonts_L / 2, text, Fonts_L, false),
      Fonts_L);
  EXPECT_EQ(Fonts_Draw_Wrapped_Text(f.c(), Fonts_X, Fonts_Y, 200, 100, "alpha", 0, true),
            Fonts_Text_Height(f.c(), "alpha"))
      << "without a line height the text's own height";
}

TEST(Display_Fonts, Centred_Wrap_Splits_At_Blanks_Only) {
  Fonts_Canvas f;
  // Room for both words without a blank between them, so a result of one line shows that the line
  // break was dropped and not turned into a blank or a new line.
  const int width = f.W("alphabeta") + 2;
  EXPECT_EQ(Fonts_Draw_Centered_Wrapped_Text(f.c(), Fonts_X, Fonts_Y, width, 100, "alpha\r\nbeta",
                                             Fonts_L, true),
            Fonts_L)
      << "a line break joins the words into one";
  EXPECT_EQ(Fonts_Draw_Centered_Wrapped_Text(f.c(), Fonts_X, Fonts_Y, f.W("alpha") + 2, 100,
                                             "alpha beta", Fonts_L, true),
            2 * Fonts_L);
  // The same text and width as in the first check, but the left-aligned wrap does break at the
  // line break.
  EXPECT_EQ(
      Fonts_Draw_Wrapped_Text(f.c(), Fonts_X, Fonts_Y, width, 100, "alpha\r\nbeta", Fonts_L, true),
      2 * Fonts_L);
  // A drawn line sits in the middle of the box.
  Fonts_Draw_Centered_Wrapped_Text(f.c(), 0, Fonts_Y, 200, 100, "IIII", Fonts_L, false);
  // The box runs from column 0 to 200, so the text must lie around column 100, half its width to
  // each side. The 2 extra columns on the right allow for rounding.
  const int w = f.W("IIII");
  EXPECT_EQ(f.Ink_Rows(0, 100 - w / 2).first, -1);
  EXPECT_NE(f.Ink_Rows(100 - w / 2, 100 + w / 2).first, -1);
  EXPECT_EQ(f.Ink_Rows(100 + w / 2 + 2, 400).first, -1);
}

TEST(Display_Fonts, Cutting_And_Truncating) {
  Fonts_Canvas f;
  // None of these widths has room for the first letter and the margin. The fitted part is then
  // emptied, losing its old "x", and the whole text is handed back as the rest, so a caller that
  // loops until the rest is empty would not end at such a width.
  for (const int width : {8, 1, 0, -20}) {
    std::string fitted = "x", rest;
    Fonts_Cut_Text_To_Width(f.c(), "Orion Arm", width, fitted, rest);
    EXPECT_EQ(fitted, "") << width;
    EXPECT_EQ(rest, "Orion Arm") << width;
  }
  std::string fitted, rest;
  Fonts_Cut_Text_To_Width(f.c(), "Orion Arm", 1000, fitted, rest);
  EXPECT_EQ(fitted, "Orion Arm");
  EXPECT_EQ(rest, "");
  // The margin is part of the width asked for: "Orion" fits only with Fonts_Cut_Margin pixels to
  // spare. The cut falls between characters, and the blank goes to the rest, not away.
  const int width = f.W("Orion") + Fonts_Cut_Margin;
  Fonts_Cut_Text_To_Width(f.c(), "Orion Arm", width, fitted, rest);
  EXPECT_EQ(fitted, "Orion");
  EXPECT_EQ(rest, " Arm");
  EXPECT_EQ(Fonts_Truncate_Text_To_Width(f.c(), width, "Orion Arm"), "Orion");
}

TEST(Display_Fonts, A_Text_Cut_To_A_Width_Ends_In_The_Ellipsis) {
  Fonts_Canvas f;
  const std::string mark = "\x85";
  EXPECT_EQ(Fonts_Ellipsis(f.c()), mark) << "DejaVu Sans has the character";
  const std::string text = "Orion Arm";
  // The limits of the cases: the uncut text, and "Orion" followed by the mark. Unlike the cut
  // above, no margin is needed here, so a text exactly as wide as the box stays whole.
  const int whole = f.W(text), orion = f.W("Orion") + f.W(mark);
  // The widths go down from roomy to nothing. One pixel under the whole width costs more than one
  // letter, because the mark needs room too. Where "Orion " and the mark would just fit, the blank
  // is dropped. When there is room for nothing but the mark, the mark stands alone, and one pixel
  // less gives an empty text.
  const struct {
    int width;
    std::string cut;
  } cases[] = {
      {whole + 10, text},
      {whole, text},
      {whole - 1, "Orion A" + mark},
      {orion + f.W(" "), "Orion" + mark},  // no blank before it
      {orion, "Orion" + mark},
      {f.W(mark), mark},
      {f.W(mark) - 1, ""},
      {0, ""},
  };
  for (const auto& c : cases) {
    const std::string cut = Fonts_Ellipsize_Text_To_Width(f.c(), c.width, text);
    EXPECT_EQ(cut, c.cut) << c.width;
    EXPECT_LE(f.W(cut), std::max(c.width, 0)) << c.width;
  }
  // Left off on purpose at the end of the test; the destructor of the fixture turns it on again.
  Text_Drawing_Enabled = false;
  EXPECT_EQ(Fonts_Ellipsize_Text_To_Width(f.c(), 1, text), text) << "switched off: unchanged";
}

TEST(Display_Fonts, Remove_Last_Char) {
  Fonts_Canvas f;
  // A CR LF pair goes as one character, so a backspace never leaves a lone CR behind. A lone LF is
  // removed as well, and an empty text stays empty.
  const std::pair<std::string, std::string> cases[] = {
      {"abc", "ab"}, {"a", ""}, {"", ""}, {"ab\r\n", "ab"}, {"\r\n", ""}, {"a\n", "a"}};
  for (const auto& [text, result] : cases) EXPECT_EQ(Fonts_Remove_Last_Char(text), result) << text;
}

TEST(Display_Fonts, Fitting_Stops_At_The_Smallest_Readable_Height) {
  Fonts_Canvas f;
  TCanvas& c = *f.c();
  const std::string text = "Planetary shield generator";
  c.Font.Set_Height(-14);
  // The change counter shows more than the height could: a font set away and back again would have
  // the same height but a higher count.
  const unsigned changes = c.Font.Changes();
  EXPECT_EQ(Fonts_Fit_Text_Width(f.c(), text, 0), -14);
  EXPECT_EQ(Fonts_Fit_Text_Width(f.c(), text, -3), -14);
  EXPECT_EQ(c.Font.Changes(), changes) << "width 0 or less changes nothing";

  c.Font.Set_Height(-10);
  // Takes the width at height 10 as the limit, then starts from 14. A fit at 10 is thus known to
  // exist, and the search has to stop there or earlier. As heights are negative, "at least -10"
  // means no larger than 10.
  const int at_10 = f.W(text);
  c.Font.Set_Height(-14);
  const int h = Fonts_Fit_Text_Width(f.c(), text, at_10);
  EXPECT_GE(h, -10);
  EXPECT_EQ(c.Font.Height(), h);
  EXPECT_LE(f.W(text), at_10);

  // No height fits a width of 1, so the search ends at the smallest height with the text still too
  // wide. Callers can't take the result as proof of a fit.
  EXPECT_EQ(Fonts_Fit_Text_Width(f.c(), text, 1), -Fonts_Smallest_Readable_Height);
  EXPECT_EQ(c.Font.Height(), -Fonts_Smallest_Readable_Height);
  // A positive height stays positive while it shrinks, so the font does not change from cell to
  // character height on the way.
  c.Font.Set_Height(12);
  EXPECT_EQ(Fonts_Fit_Text_Width(f.c(), text, 1), Fonts_Smallest_Readable_Height)
      << "a cell height shrinks downwards, never grows";

  int line_height = 0;
  c.Font.Set_Height(-12);
  EXPECT_EQ(Fonts_Fit_Wrapped_Text_Height(f.c(), Fonts_X, Fonts_Y, 40, 1, text, line_height),
            -Fonts_Smallest_Readable_Height);
  EXPECT_EQ(c.Font.Height(), -Fonts_Smallest_Readable_Height);
  c.Font.Set_Height(-12);
  // Makes sure that the next fit has work to do: at -12 the text needs more than the 20 pixels of
  // the box.
  EXPECT_GT(Fonts_Draw_Wrapped_Text(f.c(), Fonts_X, Fonts_Y, 80, 20, text, 9, true), 20)
      << "not at -12";
  const int fitted =
      Fonts_Fit_Wrapped_Text_Height(f.c(), Fonts_X, Fonts_Y, 80, 20, text, line_height);
  EXPECT_GT(fitted, -12);
  EXPECT_LT(fitted, -Fonts_Smallest_Readable_Height);
  const int t = Fonts_Text_Height(f.c(), text);
  // The line height handed back follows from the text height t at the fitted font: t - 5 for t
  // from 4 to 15, otherwise t - 2. A height of 12 gives 7, a height of 16 gives 14.
  EXPECT_EQ(line_height, t >= 4 && t <= 15 ? t - 5 : t - 2);
  // The font is left at the fitted height, so measuring again with the returned line height must
  // stay inside the box.
  EXPECT_LE(Fonts_Draw_Wrapped_Text(f.c(), Fonts_X, Fonts_Y, 80, 20, text, line_height, true), 20);
}

TEST(Display_Fonts, Main_Fonts_Are_Set_Property_By_Property) {
  Fonts_Canvas f;
  TCanvas& c = *f.c();
  // A solid brush first, so that the clear one found below can only come from setting the main
  // font.
  c.Brush.Set_Style(TBrushStyle::bsSolid);
  Fonts_Set_Main_Font(f.c(), 3);  // no table: the default record
  EXPECT_EQ(c.Font.Name(), "DejaVu Sans");
  EXPECT_EQ(c.Font.Height(), 10);
  EXPECT_EQ(c.Font.Style(), 0);
  EXPECT_EQ(c.Font.Color(), 0xFFFFFFu);
  EXPECT_EQ(c.Brush.Style(), TBrushStyle::bsClear);
  // Properties are written only where they differ, so setting the same font twice leaves the
  // counter alone.
  const unsigned changes = c.Font.Changes();
  Fonts_Set_Main_Font(f.c(), 3);
  EXPECT_EQ(c.Font.Changes(), changes) << "an unchanged font writes nothing";

  // The table is a global. It is released at the end of the test, because the caption and
  // measuring tests further down count on the default record.
  Main_Fonts = std::make_unique<TDatafile_Main_Fonts>();
  Main_Fonts->Add_Font("DejaVuSans-Bold.ttf", "DejaVu Sans", 0x00FF00, true, true, 16);
  Fonts_Set_Main_Font(f.c(), 1);
  // A table height of 16 arrives as -16, a character height, while the default record above gives
  // a positive 10.
  EXPECT_EQ(c.Font.Height(), -16);
  EXPECT_EQ(c.Font.Style(), fsBold | fsItalic);
  EXPECT_EQ(c.Font.Color(), 0x00FF00u);
  // Font numbers start at 1, so with one font added 2 is already outside. An existing table
  // without the entry gives an empty record, not the default one used when there is no table.
  Fonts_Set_Main_Font(f.c(), 2);  // outside the table: the empty record
  EXPECT_EQ(c.Font.Name(), "");
  EXPECT_EQ(c.Font.Height(), 0);
  EXPECT_EQ(c.Font.Color(), 0u);
  EXPECT_GT(Fonts_Text_Width(f.c(), "abc"), 0) << "an empty face name draws in the default face";
  Main_Fonts.reset();
}

TEST(Display_Fonts, Switched_Off_Or_Without_Canvas_Nothing_Happens) {
  Fonts_Canvas f;
  // Sets a colour while drawing is still on, as the value that the setters must leave alone once
  // it is off.
  Fonts_Set_Color(f.c(), 0x123456);
  EXPECT_EQ(f.c()->Font.Color(), 0x123456u);
  Fonts_Set_Drawing_Enabled(false);
  EXPECT_FALSE(Text_Drawing_Enabled);
  EXPECT_EQ(Fonts_Text_Width(f.c(), "abc"), 0);
  EXPECT_EQ(Fonts_Text_Height(f.c(), "abc"), 0);
  EXPECT_EQ(Fonts_Draw_Wrapped_Text(f.c(), 0, 0, 100, 100, "abc", Fonts_L, false), 0);
  // With drawing off the list keeps its old entry, unlike in the wrap cases, where it is replaced.
  std::vector<std::string> lines{"kept"};
  EXPECT_EQ(Fonts_Wrap_Text_To_List(f.c(), 0, 0, 100, 100, "abc", Fonts_L, lines), 0);
  EXPECT_EQ(lines, std::vector<std::string>{"kept"});
  EXPECT_EQ(Fonts_Draw_Centered_Wrapped_Text(f.c(), 0, 0, 100, 100, "abc", Fonts_L, false), 0);
  EXPECT_EQ(Fonts_Truncate_Text_To_Width(f.c(), 1, "abc"), "abc");
  EXPECT_EQ(Fonts_Remove_Last_Char("abc"), "abc");
  // Both output texts must come back untouched, neither emptied nor filled.
  std::string fitted = "f", rest = "r";
  Fonts_Cut_Text_To_Width(f.c(), "abc", 1, fitted, rest);
  EXPECT_EQ(fitted + rest, "fr");
  Fonts_Set_Color(f.c(), 0);
  Fonts_Set_Height(f.c(), -30);
  Fonts_Set_Main_Font(f.c(), 1);
  // The three setters above did nothing: the colour is the one set at the start, the height the
  // -10 of the fixture.
  EXPECT_EQ(f.c()->Font.Color(), 0x123456u);
  EXPECT_EQ(f.c()->Font.Height(), -10);
  int line_height = 5;
  EXPECT_EQ(Fonts_Fit_Wrapped_Text_Height(f.c(), 0, 0, 10, 10, "abc", line_height), 0);
  EXPECT_EQ(Fonts_Fit_Text_Width(f.c(), "abc", 10), 0);
  // On again before the calls without a canvas, so that their zeros come from the missing canvas
  // and not from the switch.
  Fonts_Set_Drawing_Enabled(true);

  EXPECT_EQ(Fonts_Text_Width(nullptr, "abc"), 0);
  Fonts_Draw_Text(nullptr, 0, 0, "abc");
  EXPECT_EQ(Fonts_Fit_Text_Width(nullptr, "abc", 10), 0);
  // Without a canvas every piece measures 0 and the box still ends the wrap.
  EXPECT_EQ(Fonts_Draw_Wrapped_Text(nullptr, 0, 0, 100, 30, "a b c", Fonts_L, true), Fonts_L);
  // A negative width with no line height gives the wrap nothing to advance by. What counts is that
  // the call returns at all.
  EXPECT_GE(Fonts_Draw_Wrapped_Text(nullptr, 0, 0, -5, 30, "abc", 0, true), 0);
  EXPECT_EQ(Fonts_Draw_Wrapped_Text(nullptr, 0, 0, -5, 0, "abc", 0, true), 0) << "ends";
  Canvas_Surface_Without_Context none;
  EXPECT_EQ(Fonts_Wrap_Text_To_List(&none, 0, 0, -5, 0, "abc", 0, lines), 0) << "ends";
}

// The rows and columns of the render target whose pixels are lighter (or,
// with `darker`, darker) than the grey 0x404040 under the caption.
struct Fonts_Ink {
  int top = -1, bottom = -1, left = -1, right = -1;  // bottom and right inside
};
// Looks at the rows y0 to y1 - 1 over the full width and returns the box around the matching
// pixels, or -1 in each field if there are none.
Fonts_Ink Fonts_Target_Ink(const TDisplay_Surface& s, bool darker, int y0, int y1) {
  Fonts_Ink ink;
  for (int y = y0; y < y1; ++y)
    for (int x = 0; x < int(s.Width); ++x) {
      std::uint32_t v;
      std::memcpy(&v, &s.Memory[y * s.Pitch + x * 4], 4);
      // Compares the lowest byte alone, which is enough for white text and a black shadow on grey.
      // A byte of exactly 0x40 is background and counts for neither search.
      if (darker ? (v & 0xFF) >= 0x40 : (v & 0xFF) <= 0x40) continue;
      if (ink.top < 0) ink.top = y;
      ink.bottom = y;
      // The left edge starts at -1, which min would keep for ever, so the first hit is taken as it
      // is. For the right edge max needs no such case.
      ink.left = ink.left < 0 ? x : std::min(ink.left, x);
      ink.right = std::max(ink.right, x);
    }
  return ink;
}

TEST(Display_Fonts, Two_Line_Caption_On_The_Render_Target) {
  XDX_Picture_Framework f;
  TXDirectDrawBasicSurface& target = f.dx->RenderTarget();
  Font_Registry::Set_Default_Font_Folder(std::string(OVX_RUN_DIR) + "/fonts");
  const TDisplay_Surface& pixels = *f.device.Surface(target.Surface());
  const int x = 100, y = 100, box = 64, bottom = y + box - 10;
  // Three words: the first above, the other two with their blank below.
  target.FillColor(0x404040);
  Fonts_Draw_Two_Line_Caption(*f.dx, 5, "Red Giant Star", x, y, box, box, 10, 30, true, true);
  EXPECT_FALSE(pixels.DC_Held) << "given back after drawing";
  const Fonts_Ink upper = Fonts_Target_Ink(pixels, false, 0, bottom);
  const Fonts_Ink lower = Fonts_Target_Ink(pixels, false, bottom, 768);
  const Fonts_Ink shadow = Fonts_Target_Ink(pixels, true, 0, 768);
  Fonts_Set_Main_Font(&target, 5);
  const int red = Fonts_Text_Width(&target, "Red"), giant = Fonts_Text_Width(&target, "Giant Star");
  const int cell = Fonts_Text_Height(&target, "Red");
  // Measuring took the target's drawing context, so it is given back before the target is filled
  // again.
  target.ReleaseHandle();
  EXPECT_GE(upper.top, bottom - 30);
  EXPECT_LT(upper.bottom, bottom - 30 + cell);
  EXPECT_GE(lower.top, bottom);
  EXPECT_LT(lower.bottom, bottom + cell);
  // The ink is a little narrower than the measured width, as glyphs have some space at their
  // sides, hence the tolerance. The 1 is added because both edges are inside.
  EXPECT_NEAR(upper.right - upper.left + 1, red, 4);
  EXPECT_NEAR(lower.right - lower.left + 1, giant, 4);
  EXPECT_NEAR((lower.left + lower.right) / 2, x + box / 2, 2) << "centred on the box";
  ASSERT_NE(shadow.top, -1) << "a black shadow";
  EXPECT_GT(shadow.top, upper.top) << "the shadow lies one pixel right and down";
  // The text's left edge is that of the wider line, whichever it is, so the smaller of the two is
  // compared.
  EXPECT_GT(shadow.left, std::min(upper.left, lower.left));

  // One word: one line, at the lower place; without release the context stays.
  target.FillColor(0x404040);
  Fonts_Draw_Two_Line_Caption(*f.dx, 5, "Nebula", x, y, box, box, 10, 30, false, false);
  EXPECT_TRUE(pixels.DC_Held);
  // The caption was asked to keep the context, so the test has to release it itself.
  target.ReleaseHandle();
  EXPECT_EQ(Fonts_Target_Ink(pixels, false, 0, bottom).top, -1);
  EXPECT_GE(Fonts_Target_Ink(pixels, false, bottom, 768).top, bottom);
  EXPECT_EQ(Fonts_Target_Ink(pixels, true, 0, 768).top, -1) << "no shadow asked for";

  // Lines wider than the box step the font down until they fit inside it.
  const int narrow = 56;
  for (const char* text : {"Atmospheres", "Hydrogen Atmospheres"}) {
    SCOPED_TRACE(text);
    // Wipes the caption of the previous round, whose ink would otherwise be measured too.
    target.FillColor(0x404040);
    Fonts_Draw_Two_Line_Caption(*f.dx, 5, text, x, y, narrow, box, 10, 30, false, true);
    const Fonts_Ink ink = Fonts_Target_Ink(pixels, false, 0, 768);
    ASSERT_NE(ink.top, -1);
    EXPECT_GE(ink.left, x);
    EXPECT_LT(ink.right, x + narrow);
  }
}

TEST(Display_Fonts, Measure_Text_Fits_And_Gives_The_Context_Back) {
  XDX_Picture_Framework f;
  Font_Registry::Set_Default_Font_Folder(std::string(OVX_RUN_DIR) + "/fonts");
  TXDirectDrawBasicSurface& target = f.dx->RenderTarget();
  int fit_height = 0, width = 0, height = 0;
  Fonts_Measure_Text(*f.dx, 4, "Fleet orders", 160, fit_height, width, height);
  EXPECT_FALSE(target.Handle_Held());
  EXPECT_EQ(fit_height, 10) << "the default record's height fits";
  EXPECT_GT(width, 0);
  EXPECT_LE(width, 160);
  EXPECT_EQ(height, 10);
  const std::string title = "Construction queues of the empire";
  // The title is too wide for 150 pixels at height 10, so the height must come down, and the width
  // returned is the one at the reduced height.
  Fonts_Measure_Text(*f.dx, 4, title, 150, fit_height, width, height);
  EXPECT_LT(fit_height, 10);
  EXPECT_LE(width, 150);
  Fonts_Measure_Text(*f.dx, 4, title, 60, fit_height, width, height);
  EXPECT_EQ(fit_height, Fonts_Smallest_Readable_Height) << "stops at the smallest height";
  // The true width is reported even when it exceeds the limit, so a caller can tell that the text
  // did not fit.
  EXPECT_GT(width, 60);
  EXPECT_FALSE(target.Handle_Held());
}

}  // namespace
