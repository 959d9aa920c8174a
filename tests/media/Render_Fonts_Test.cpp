// The real backend offscreen: every shipped main font draws a word-wrapped
// and a centred text on the render target, and the frame matches its
// reference picture; every main font's sample line over the 3-D frame is
// legible by measures computed from the font file with FreeType.
#include <ft2build.h>
#include <gtest/gtest.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "gamedata/Datafile_MainFonts.h"
#include "media/Display_Fonts.h"
#include "platform/Font_Registry.h"
#include "platform/Text_Encoding.h"
#include "rules/Datafile_Main_Strings.h"
#include "support/Render_Test.h"

namespace {

constexpr int Fonts_Frame_Width = 1024, Fonts_Frame_Height = 768;
constexpr int Fonts_Columns = 3, Fonts_Cell_Width = 340, Fonts_Cell_Height = 54;
constexpr const char* Fonts_Sample = "Ships of the line hold the gate";

TEST(Render_Fonts, Every_Main_Font_Wraps_And_Centres_As_Its_Reference_Shows) {
  Render_Test_Framework f(Fonts_Frame_Width, Fonts_Frame_Height);
  if (!f.dx) GTEST_SKIP() << "no offscreen OpenGL: " << f.failure;
  const std::string run = OVX_RUN_DIR;
  Font_Registry::Set_Default_Font_Folder(run + "/fonts");
  ASSERT_TRUE(Load_Main_Strings_File(run + "/data/MainStrings.txt"));
  ASSERT_TRUE(Load_Main_Fonts_File(run + "/data/MainFonts.txt"));
  std::vector<std::string> files;
  Main_Fonts->Get_Font_Files(files);
  for (const std::string& file : files) Font_Registry::Add_Font_Resource(run + "/fonts/" + file);
  ASSERT_GE(Main_Fonts->Get_Count(), 38);
  f.dx->ClearViewport(0xFF102030u);
  TXDirectDrawBasicSurface& target = f.dx->RenderTarget();
  for (int n = 1; n <= Main_Fonts->Get_Count(); ++n) {
    const int x = ((n - 1) % Fonts_Columns) * Fonts_Cell_Width + 4;
    const int y = ((n - 1) / Fonts_Columns) * Fonts_Cell_Height + 2;
    const std::string text = std::to_string(n) + " " + Fonts_Sample;
    Fonts_Set_Main_Font(&target, n);
    Fonts_Draw_Wrapped_Text(&target, x, y, 150, Fonts_Cell_Height - 24, text, 0, false);
    Fonts_Draw_Centered_Wrapped_Text(&target, x + 165, y, 160, Fonts_Cell_Height - 24, text, 0,
                                     false);
  }
  target.ReleaseHandle();
  f.dx->Flip3D();
  for (const std::string& file : files) Font_Registry::Remove_Font_Resource(run + "/fonts/" + file);
  Free_Main_Fonts();
  Main_Strings.reset();
  EXPECT_TRUE(Matches_Reference(f.Frame(), "media", "Main_Fonts", 8, 40));
}

// ---- Legible sample lines ----

constexpr int Lines_Frame_Width = 640, Lines_Frame_Height = 512;
constexpr std::uint32_t Lines_Background = 0xFF102030u;
constexpr const char* Lines_Sample = "known rn m vv w: Ships hold";

// The shipped main fonts loaded and their files registered, for one test.
struct Lines_Main_Fonts {
  std::string run = OVX_RUN_DIR;
  std::vector<std::string> files;
  Lines_Main_Fonts() {
    Font_Registry::Set_Default_Font_Folder(run + "/fonts");
    EXPECT_TRUE(Load_Main_Strings_File(run + "/data/MainStrings.txt"));
    EXPECT_TRUE(Load_Main_Fonts_File(run + "/data/MainFonts.txt"));
    Main_Fonts->Get_Font_Files(files);
    for (const std::string& file : files) Font_Registry::Add_Font_Resource(run + "/fonts/" + file);
  }
  ~Lines_Main_Fonts() {
    for (const std::string& file : files)
      Font_Registry::Remove_Font_Resource(run + "/fonts/" + file);
    Free_Main_Fonts();
    Main_Strings.reset();
  }
};

// One character's outline metrics from the font file, in pixels at the size.
struct Lines_Design {
  double Left = 0, Right = 0, Advance = 0;  // ink's edges and the advance
};

// The font file read by FreeType on its own, at a character height.
class Lines_Face {
 public:
  Lines_Face(const std::string& file, int em) : m_em(em) {
    FT_Init_FreeType(&m_library);
    if (FT_New_Face(m_library, file.c_str(), 0, &m_face) != 0) m_face = nullptr;
  }
  ~Lines_Face() {
    if (m_face) FT_Done_Face(m_face);
    FT_Done_FreeType(m_library);
  }
  bool Ready() const { return m_face != nullptr; }
  Lines_Design Design(char c) const {
    FT_Load_Char(m_face, static_cast<unsigned char>(c), FT_LOAD_NO_SCALE);
    const FT_Glyph_Metrics& m = m_face->glyph->metrics;
    const double scale = double(m_em) / m_face->units_per_EM;
    return {m.horiBearingX * scale, (m.horiBearingX + m.width) * scale, m.horiAdvance * scale};
  }
  // The advance in whole pixels once the outline is fitted to the grid.
  int Fitted_Advance(char c) const {
    FT_Set_Char_Size(m_face, 0, m_em * 64, 72, 72);
    FT_Load_Char(m_face, static_cast<unsigned char>(c), FT_LOAD_TARGET_MONO);
    return static_cast<int>((m_face->glyph->advance.x + 32) >> 6);
  }
  // The cell the Windows ascent and descent give at the size.
  int Cell_Height() const {
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(m_face, FT_SFNT_OS2));
    const double scale = double(m_em) / m_face->units_per_EM;
    return int(std::lround(os2->usWinAscent * scale) + std::lround(os2->usWinDescent * scale));
  }

 private:
  int m_em;
  FT_Library m_library = nullptr;
  FT_Face m_face = nullptr;
};

// The frame's ink: every pixel not of the background.
struct Lines_Ink {
  TPng_Picture frame;
  bool At(int x, int y) const {
    return ((frame.Pixels[std::size_t(y) * frame.Width + x] ^ Lines_Background) & 0xFFFFFF) != 0;
  }
  // First and last inked column of the box; first > last when none is.
  std::pair<int, int> Columns(int left, int right, int top, int bottom) const {
    int first = right, last = left - 1;
    for (int x = std::max(left, 0); x < std::min(right, frame.Width); ++x)
      for (int y = top; y < bottom; ++y)
        if (At(x, y)) {
          first = std::min(first, x);
          last = std::max(last, x);
        }
    return {first, last};
  }
  // Runs of columns inked from the letter's second row down to its last but
  // one: the stems of n, m and r.
  int Stems(int left, int right, int top, int bottom) const {
    int first_row = bottom, last_row = top - 1;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x)
        if (At(x, y)) {
          first_row = std::min(first_row, y);
          last_row = std::max(last_row, y);
        }
    int runs = 0;
    bool in_run = false;
    for (int x = left; x < right; ++x) {
      bool stem = last_row - first_row >= 3;
      for (int y = first_row + 1; y < last_row && stem; ++y) stem = At(x, y);
      runs += stem && !in_run;
      in_run = stem;
    }
    return runs;
  }
};

// One main font's sample line over the 3-D frame, and each of its letters
// alone at the same place (every third one in each of three more rows):
// every measure of legibility a reader would notice, computed from FreeType.
void Lines_Check_Font(Render_Test_Framework& f, int n) {
  const TMain_Font_Rec rec = Main_Fonts->Get_Font(n);
  SCOPED_TRACE("main font " + std::to_string(n) + " " + rec.Face_Name + " " +
               std::to_string(rec.Size));
  const Font_Registry::TFace_Choice choice =
      Font_Registry::Choose_Face(rec.Face_Name, rec.Bold, rec.Italic);
  ASSERT_TRUE(choice.Face);
  EXPECT_EQ(Fold_Case(choice.Face->Family()), Fold_Case(rec.Face_Name)) << "the family named";
  EXPECT_FALSE(choice.Synthetic_Bold || choice.Synthetic_Italic) << "the style's own face";
  const std::string file = Font_Registry::Find_Face_File(rec.Face_Name, rec.Bold, rec.Italic);
  EXPECT_EQ(Fold_Case(std::filesystem::path(file).filename().string()), Fold_Case(rec.File_Name));
  const int em = std::max<int>(rec.Size, TFont_Face::Smallest_Character_Height);
  const Lines_Face face(file, em);
  ASSERT_TRUE(face.Ready());

  TXDirectDrawBasicSurface& target = f.dx->RenderTarget();
  f.dx->ClearViewport(Lines_Background);
  Fonts_Set_Main_Font(&target, n);
  const std::string text = Lines_Sample;
  const int cell = Fonts_Text_Height(&target, text);
  EXPECT_EQ(cell, face.Cell_Height()) << "the cell of the size's metrics";
  const int x0 = 8, row[4] = {4, 4 + cell + 4, 4 + 2 * (cell + 4), 4 + 3 * (cell + 4)};
  std::vector<int> pen(text.size() + 1);
  for (std::size_t i = 0; i <= text.size(); ++i)
    pen[i] = x0 + Fonts_Text_Width(&target, text.substr(0, i));
  Fonts_Draw_Text(&target, x0, row[0], text);
  for (std::size_t i = 0; i < text.size(); ++i)
    Fonts_Draw_Text(&target, pen[i], row[1 + i % 3], text.substr(i, 1));
  target.ReleaseHandle();
  f.dx->Flip3D();
  Lines_Ink ink{f.Frame()};

  int line_mismatch = 0, outside_cell = 0;
  for (int y = 0; y < cell + 4; ++y)
    for (int x = 0; x < Lines_Frame_Width; ++x) {
      const bool alone = ink.At(x, row[1] + y) || ink.At(x, row[2] + y) || ink.At(x, row[3] + y);
      line_mismatch += ink.At(x, row[0] + y) != alone;
      outside_cell += y >= cell && ink.At(x, row[0] + y);
    }
  EXPECT_EQ(line_mismatch, 0) << "each letter of the line as it is drawn alone";
  EXPECT_EQ(outside_cell, 0) << "ink within the cell";
  // A letter's ink is looked for from its left neighbour's pen to its right
  // neighbour's end: the nearest letters in its row are two beyond those.
  const auto letter_columns = [&](std::size_t i) {
    const int top = row[1 + i % 3];
    return ink.Columns(i >= 1 ? pen[i - 1] : 0,
                       i + 2 <= text.size() ? pen[i + 2] : Lines_Frame_Width, top, top + cell);
  };
  double design_width = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const Lines_Design d = face.Design(c);
    design_width += d.Advance;
    EXPECT_EQ(pen[i + 1] - pen[i], face.Fitted_Advance(c))
        << "whole-pixel advance of '" << c << "'";
    if (c == ' ') continue;
    const int top = row[1 + i % 3];
    const auto [first, last] = letter_columns(i);
    EXPECT_LE(first, last) << "'" << c << "' shows";
    if (d.Left >= 0 && d.Right <= d.Advance) {
      EXPECT_GE(first, pen[i]) << "'" << c << "' within its advance";
      EXPECT_LT(last, pen[i + 1]) << "'" << c << "' within its advance";
    }
    if (!rec.Italic && (c == 'n' || c == 'm' || c == 'r')) {
      EXPECT_EQ(ink.Stems(pen[i], pen[i + 1], top, top + cell), c == 'm'   ? 3
                                                                : c == 'n' ? 2
                                                                           : 1)
          << "stems of '" << c << "'";
    }
    if (i + 1 == text.size() || text[i + 1] == ' ') continue;
    const double gap = d.Advance - d.Right + face.Design(text[i + 1]).Left;
    const int next_first = letter_columns(i + 1).first;
    if (gap >= 1) {
      EXPECT_LT(last + 1, next_first) << "a blank column between '" << c << "' and '" << text[i + 1]
                                      << "' (" << gap << " pixels apart)";
    }
  }
  EXPECT_NEAR(pen.back() - x0, design_width, design_width / 10) << "the line's width";
}

TEST(Render_Fonts, Every_Main_Font_Draws_A_Legible_Line_At_Its_Size) {
  Render_Test_Framework f(Lines_Frame_Width, Lines_Frame_Height);
  if (!f.dx) GTEST_SKIP() << "no offscreen OpenGL: " << f.failure;
  const Lines_Main_Fonts fonts;
  ASSERT_EQ(Main_Fonts->Get_Count(), 42);
  for (int n = 1; n <= Main_Fonts->Get_Count(); ++n) Lines_Check_Font(f, n);

  // All sample lines in one picture, two columns of 21.
  f.dx->ClearViewport(Lines_Background);
  TXDirectDrawBasicSurface& target = f.dx->RenderTarget();
  for (int n = 1; n <= Main_Fonts->Get_Count(); ++n) {
    Fonts_Set_Main_Font(&target, n);
    Fonts_Draw_Text(&target, 4 + (n - 1) / 21 * 320, 2 + (n - 1) % 21 * 24,
                    std::to_string(n) + " " + Lines_Sample);
  }
  target.ReleaseHandle();
  f.dx->Flip3D();
  EXPECT_TRUE(Matches_Reference(f.Frame(), "media", "Main_Font_Lines", 8, 0));
}

}  // namespace
