// A font face loaded through FreeType and its glyph sets: one set per pixel
// size and synthetic style, holding each character's rendered coverage and
// advance once it has been asked for.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;

// The FreeType library the faces are loaded with; shared by every face so
// that it outlives the last of them.
class TFreetype_Library {
 public:
  TFreetype_Library();
  ~TFreetype_Library();
  TFreetype_Library(const TFreetype_Library&) = delete;
  TFreetype_Library& operator=(const TFreetype_Library&) = delete;
  FT_LibraryRec_* Get() const { return m_library; }

 private:
  FT_LibraryRec_* m_library = nullptr;
};

// One character of a set: its advance and two bitmaps of one grid-fitted
// outline, placed relative to the pen on the baseline: the coverage (0 none,
// 255 full) for blending, and the mask of pixels a two-level surface draws
// (the rasteriser's own choice of whole pixels, with its drop-out control, so
// that thin stems never vanish the way a cut of the coverage at one level
// lets them).
struct TGlyph {
  bool Ready = false;
  int Advance = 0;  // whole pixels the pen moves on
  int Left = 0;     // bitmaps' left edge right of the pen
  int Top = 0;      // bitmaps' top row above the baseline
  int Width = 0, Rows = 0;
  std::vector<std::uint8_t> Coverage;  // Width x Rows, rows from the top
  std::vector<std::uint8_t> Mask;      // Width x Rows, 1 where drawn whole
};

class TFont_Face;

// The glyphs of one face at one size and synthetic style. Characters are
// Windows-1252 bytes: each of the 256 is rendered the first time it is asked
// for and kept.
class TGlyph_Set {
 public:
  TGlyph_Set(TFont_Face& face, long char_size_26_6, int ascent, int descent, bool synthetic_bold,
             bool synthetic_italic);
  const TGlyph& Glyph(unsigned char c) {
    TGlyph& g = m_glyphs[c];
    if (!g.Ready) Render(c, g);
    return g;
  }
  int Ascent() const { return m_ascent; }
  int Descent() const { return m_descent; }
  int Cell_Height() const { return m_ascent + m_descent; }
  int Text_Width(const std::string& text);
  // True when the face has its own glyph for the Windows-1252 character.
  bool Has_Char(unsigned char c) const;
  // Characters rendered through FreeType so far.
  int Rendered_Count() const { return m_rendered; }

 private:
  void Render(unsigned char c, TGlyph& g);

  TFont_Face& m_face;
  long m_char_size;  // em size in 1/64 pixels
  int m_ascent, m_descent;
  bool m_bold, m_italic;
  int m_rendered = 0;
  std::array<TGlyph, 256> m_glyphs;
};

// A scalable face of a font file, with its family name, style and the
// metrics that turn a font height into a pixel size.
class TFont_Face {
 public:
  // Null when FreeType cannot read face `index` of the bytes or the face is
  // not scalable.
  static std::shared_ptr<TFont_Face> Load(std::shared_ptr<TFreetype_Library> library,
                                          std::shared_ptr<const std::string> bytes, int index);
  ~TFont_Face();
  TFont_Face(const TFont_Face&) = delete;
  TFont_Face& operator=(const TFont_Face&) = delete;

  const std::string& Family() const { return m_family; }  // Windows-1252
  bool Bold() const { return m_bold; }
  bool Italic() const { return m_italic; }
  int Face_Count() const { return m_face_count; }  // faces in the whole file

  // The set for a font height with the Windows sign rule: negative is the
  // character (em) height in pixels, positive the cell height (ascent plus
  // descent, so including the internal leading), 0 the default size.
  TGlyph_Set& Set(int height, bool synthetic_bold, bool synthetic_italic);
  // The face's size made current for rendering (FreeType keeps one size per face).
  void Use_Size(long char_size_26_6);
  FT_FaceRec_* Get() const { return m_face; }

  // The height that 0 stands for: a character height of this many pixels.
  static constexpr int Default_Character_Height = 12;
  // Smaller fonts are drawn at this character height: below it the grid
  // leaves too few pixels for letters to stay apart.
  static constexpr int Smallest_Character_Height = 8;
  // Larger heights are taken as this one, so a wild value cannot ask
  // FreeType for glyphs of many megabytes.
  static constexpr int Largest_Height = 512;

 private:
  TFont_Face() = default;

  std::shared_ptr<TFreetype_Library> m_library;
  std::shared_ptr<const std::string> m_bytes;  // FreeType reads the face from them
  FT_FaceRec_* m_face = nullptr;
  std::string m_family;
  bool m_bold = false, m_italic = false;
  int m_face_count = 1;
  unsigned m_units_per_em = 0, m_win_ascent = 0, m_win_descent = 0;
  long m_current_size = 0;
  std::map<std::tuple<int, bool, bool>, std::unique_ptr<TGlyph_Set>> m_sets;
};
