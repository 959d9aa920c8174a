// FreeType faces and their glyph sets: loading, the height rule, and the
// rendering of each character once.
#include "platform/Glyph_Cache.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/Text_Encoding.h"

TFreetype_Library::TFreetype_Library() {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) == 0) m_library = library;
}

TFreetype_Library::~TFreetype_Library() {
  if (m_library) FT_Done_FreeType(m_library);
}

TGlyph_Set::TGlyph_Set(TFont_Face& face, long char_size_26_6, int ascent, int descent,
                       bool synthetic_bold, bool synthetic_italic)
    : m_face(face),
      m_char_size(char_size_26_6),
      m_ascent(ascent),
      m_descent(descent),
      m_bold(synthetic_bold),
      m_italic(synthetic_italic) {}

int TGlyph_Set::Text_Width(const std::string& text) {
  int width = 0;
  for (const char c : text) width += Glyph(static_cast<unsigned char>(c)).Advance;
  return width;
}

namespace {

// Outlines are fitted to the pixel grid in both directions as for
// two-level output (the face's own instructions, else the auto-hinter), so
// stems are whole pixels wide and start on whole pixels, and advances are
// whole pixels: no letter lands at a fractional place.
constexpr FT_Int32 Glyph_Load_Flags = FT_LOAD_TARGET_MONO | FT_LOAD_NO_BITMAP;

void Glyph_Take_Coverage(const FT_Bitmap& bitmap, TGlyph& g) {
  g.Width = static_cast<int>(bitmap.width);
  g.Rows = static_cast<int>(bitmap.rows);
  g.Coverage.assign(std::size_t(g.Width) * g.Rows, 0);
  g.Mask.assign(g.Coverage.size(), 0);
  const int pitch = std::abs(bitmap.pitch);
  for (int row = 0; row < g.Rows; ++row) {
    // A negative pitch keeps the bottom row first in memory.
    const int stored = bitmap.pitch < 0 ? g.Rows - 1 - row : row;
    std::memcpy(&g.Coverage[std::size_t(row) * g.Width],
                bitmap.buffer + std::ptrdiff_t(stored) * pitch, std::size_t(g.Width));
  }
}

// The two-level bitmap's pixels marked in the coverage's box (they lie in it:
// both come from one outline).
void Glyph_Take_Mask(const FT_Bitmap& bitmap, int left, int top, TGlyph& g) {
  const int pitch = std::abs(bitmap.pitch);
  for (int row = 0; row < static_cast<int>(bitmap.rows); ++row) {
    const int stored = bitmap.pitch < 0 ? static_cast<int>(bitmap.rows) - 1 - row : row;
    const unsigned char* bits = bitmap.buffer + std::ptrdiff_t(stored) * pitch;
    const int y = g.Top - top + row;
    for (int col = 0; col < static_cast<int>(bitmap.width); ++col) {
      const int x = left - g.Left + col;
      if (!(bits[col / 8] & (0x80 >> (col % 8))) || x < 0 || y < 0 || x >= g.Width || y >= g.Rows)
        continue;
      g.Mask[std::size_t(y) * g.Width + x] = 1;
    }
  }
}

// Renders the outline (a copy of the slot's, which it frees) as two levels.
void Glyph_Render_Mask(FT_Glyph glyph, TGlyph& g) {
  if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_MONO, nullptr, 1) == 0 &&
      glyph->format == FT_GLYPH_FORMAT_BITMAP) {
    const auto* mono = reinterpret_cast<FT_BitmapGlyph>(glyph);
    if (mono->bitmap.pixel_mode == FT_PIXEL_MODE_MONO)
      Glyph_Take_Mask(mono->bitmap, mono->left, mono->top, g);
  }
  FT_Done_Glyph(glyph);
}

}  // namespace

bool TGlyph_Set::Has_Char(unsigned char c) const {
  return FT_Get_Char_Index(m_face.Get(), Windows_1252_Char(c)) != 0;
}

// Control characters take no room and show nothing; every other byte is its
// Windows-1252 character (a character the face lacks shows its missing-glyph
// box, as the system's text output does).
void TGlyph_Set::Render(unsigned char c, TGlyph& g) {
  g.Ready = true;
  if (c < 0x20) return;
  FT_Face face = m_face.Get();
  m_face.Use_Size(m_char_size);
  ++m_rendered;
  if (FT_Load_Char(face, Windows_1252_Char(c), Glyph_Load_Flags) != 0) return;
  FT_GlyphSlot slot = face->glyph;
  if (m_bold) FT_GlyphSlot_Embolden(slot);
  if (m_italic) FT_GlyphSlot_Oblique(slot);
  g.Advance = static_cast<int>((slot->advance.x + 32) >> 6);
  FT_Glyph outline = nullptr;
  if (FT_Get_Glyph(slot, &outline) != 0) return;
  // A glyph drawn as no pixels (no columns or no rows) keeps an empty box.
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) == 0 &&
      slot->bitmap.pixel_mode == FT_PIXEL_MODE_GRAY && slot->bitmap.width > 0 &&
      slot->bitmap.rows > 0 && slot->bitmap.buffer) {
    g.Left = slot->bitmap_left;
    g.Top = slot->bitmap_top;
    Glyph_Take_Coverage(slot->bitmap, g);
  }
  Glyph_Render_Mask(outline, g);
}

std::shared_ptr<TFont_Face> TFont_Face::Load(std::shared_ptr<TFreetype_Library> library,
                                             std::shared_ptr<const std::string> bytes, int index) {
  if (!library || !library->Get() || !bytes) return nullptr;
  FT_Face face = nullptr;
  if (FT_New_Memory_Face(library->Get(), reinterpret_cast<const FT_Byte*>(bytes->data()),
                         static_cast<FT_Long>(bytes->size()), index, &face) != 0)
    return nullptr;
  std::shared_ptr<TFont_Face> result(new TFont_Face());
  result->m_library = std::move(library);
  result->m_bytes = std::move(bytes);
  result->m_face = face;
  result->m_face_count = static_cast<int>(face->num_faces);
  if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0) return nullptr;
  FT_Select_Charmap(face, FT_ENCODING_UNICODE);
  result->m_family = face->family_name ? Utf8_To_Windows_1252(face->family_name) : std::string();
  result->m_bold = face->style_flags & FT_STYLE_FLAG_BOLD;
  result->m_italic = face->style_flags & FT_STYLE_FLAG_ITALIC;
  result->m_units_per_em = face->units_per_EM;
  // The cell the system's text layer uses: the Windows ascent and descent of
  // the face's OS/2 table, else its ascender and descender.
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  if (os2 && os2->usWinAscent + os2->usWinDescent > 0) {
    result->m_win_ascent = os2->usWinAscent;
    result->m_win_descent = os2->usWinDescent;
  } else {
    result->m_win_ascent = static_cast<unsigned>(std::max<int>(face->ascender, 0));
    result->m_win_descent = static_cast<unsigned>(std::max<int>(-face->descender, 0));
    if (result->m_win_ascent + result->m_win_descent == 0)
      result->m_win_ascent = face->units_per_EM;
  }
  return result;
}

TFont_Face::~TFont_Face() {
  if (m_face) FT_Done_Face(m_face);
}

void TFont_Face::Use_Size(long char_size_26_6) {
  if (m_current_size == char_size_26_6) return;
  FT_Set_Char_Size(m_face, 0, char_size_26_6, 72, 72);
  m_current_size = char_size_26_6;
}

TGlyph_Set& TFont_Face::Set(int height, bool synthetic_bold, bool synthetic_italic) {
  if (height == 0) height = -Default_Character_Height;
  height = std::clamp(height, -Largest_Height, Largest_Height);
  const auto key = std::make_tuple(height, synthetic_bold, synthetic_italic);
  auto found = m_sets.find(key);
  if (found != m_sets.end()) return *found->second;
  const double cell_units = double(m_win_ascent) + m_win_descent;
  long char_size = height < 0
                       ? long(-height) * 64
                       : std::max(1L, std::lround(height * 64.0 * m_units_per_em / cell_units));
  const bool raised = char_size < long(Smallest_Character_Height) * 64;
  if (raised) char_size = long(Smallest_Character_Height) * 64;
  int ascent = 0, descent = 0;
  if (height < 0 || raised) {
    const double em = char_size / 64.0;
    ascent = static_cast<int>(std::lround(em * m_win_ascent / m_units_per_em));
    descent = static_cast<int>(std::lround(em * m_win_descent / m_units_per_em));
  } else {
    ascent = static_cast<int>(std::lround(height * m_win_ascent / cell_units));
    descent = height - ascent;
  }
  auto set = std::make_unique<TGlyph_Set>(*this, char_size, ascent, descent, synthetic_bold,
                                          synthetic_italic);
  return *m_sets.emplace(key, std::move(set)).first->second;
}
