// Font files through FreeType over arbitrary bytes, as the text layer reads
// them: every face of the file loads or is refused, and a face that loads
// renders glyphs whose coverage fills their boxes, for character and cell
// heights, with the synthetic styles.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/Glyph_Cache.h"
#include "tests/fuzz/Fuzz_Target.h"

namespace fuzz_font {

// Characters of every kind the game shows: letters with descenders, digits,
// punctuation, a blank and Windows-1252 characters above 127.
constexpr char Font_Sample[] = "Ag j9,. \x80\xe9\xdf\x96";

void Check_Set(TGlyph_Set& set) {
  for (const char c : std::string(Font_Sample)) {
    const TGlyph& glyph = set.Glyph(static_cast<unsigned char>(c));
    if (glyph.Coverage.size() != std::size_t(glyph.Width) * std::size_t(glyph.Rows)) std::abort();
  }
  set.Text_Width(Font_Sample);
}

int Test_One_Input(const std::uint8_t* data, std::size_t size) {
  static const auto library = std::make_shared<TFreetype_Library>();
  const auto bytes = std::make_shared<const std::string>(reinterpret_cast<const char*>(data), size);
  int faces = 1;
  for (int index = 0; index < faces && index < 4; ++index) {
    const std::shared_ptr<TFont_Face> face = TFont_Face::Load(library, bytes, index);
    if (!face) return 0;
    faces = face->Face_Count();
    Check_Set(face->Set(0, false, false));
    Check_Set(face->Set(-20, true, false));
    Check_Set(face->Set(17, false, true));
  }
  return 0;
}

const bool Registered = Register_Fuzz_Target("fuzz_font", Test_One_Input);

}  // namespace fuzz_font
