// Times measuring and drawing 10,000 list-sized strings (20 to 40
// characters, four faces and sizes) through the canvas with its glyph cache,
// beside FreeType loading and rendering every character of the same strings
// (FT_Load_Char with FT_LOAD_RENDER, nothing drawn) as the reference.
// Usage: text_bench [fonts folder]

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/Bench_Timing.h"
#include "platform/Canvas.h"
#include "platform/Font_Registry.h"
#include "platform/Text_Encoding.h"

namespace {

constexpr int String_Count = 10000;

struct TBench_Font {
  const char* File;
  const char* Face;
  // Given to the canvas as it is and negated for FreeType, where -12 becomes 12 pixels.
  int Height;  // character height, negative
  TFontStyles Style;
};

// Both passes choose an entry with i % 4, so the table has to keep four entries. The first two
// share a face name and differ in style and height.
const TBench_Font Bench_Fonts[] = {{"DejaVuSans.ttf", "DejaVu Sans", -10, 0},
                                   {"DejaVuSans-Bold.ttf", "DejaVu Sans", -12, fsBold},
                                   {"LiberationSans-Regular.ttf", "Liberation Sans", -14, 0},
                                   {"DejaVuSansMono.ttf", "DejaVu Sans Mono", -11, 0}};

// Strings of list rows: names, numbers and a few accented characters.
std::vector<std::string> List_Strings() {
  // Bytes in Windows-1252, one for each character, so a string's size is also its character count.
  // The pound and euro entries are split in two because a hex escape would otherwise take the
  // following digits as part of itself.
  static const char* const Words[] = {"Fleet",
                                      "Colony",
                                      "Sector",
                                      "Orion",
                                      "Trade",
                                      "route",
                                      "shield",
                                      "12,500",
                                      "Sol",
                                      "Vega",
                                      "Caf\xE9",
                                      "\xA3"
                                      "40",
                                      "Deneb",
                                      "armour",
                                      "-7%",
                                      "engine",
                                      "kt",
                                      "\x80"
                                      "3"};
  std::vector<std::string> strings;
  // A fixed seed gives the same strings on every run, so results can be compared. The shift drops
  // the low bits, which are the least random in such a generator.
  std::uint32_t seed = 7u;
  const auto next = [&seed] { return (seed = seed * 1664525u + 1013904223u) >> 8; };
  for (int i = 0; i < String_Count; ++i) {
    // The remainder is 0 to 20, giving lengths of 20 to 40.
    const std::size_t length = 20 + next() % 21;
    std::string s;
    while (s.size() < length) {
      if (!s.empty()) s += ' ';
      s += Words[next() % (sizeof Words / sizeof *Words)];
    }
    // Words are added until the length is reached or passed, then the excess is cut: for 22,
    // "Fleet Colony Sector shield" ends as "Fleet Colony Sector sh".
    s.resize(length);
    strings.push_back(s);
  }
  return strings;
}

}  // namespace

int main(int argc, char** argv) {
  // File names are appended directly, so a folder given as argument needs its closing slash.
  const std::string fonts = argc > 1 ? argv[1] : std::string(OVX_RUN_DIR) + "/fonts/";
  Font_Registry::Set_Default_Font_Folder(fonts);
  for (const TBench_Font& f : Bench_Fonts) Font_Registry::Add_Font_Resource(fonts + f.File);
  const std::vector<std::string> strings = List_Strings();

  TDisplay_Device device;
  device.DirectDrawCreateEx(nullptr);
  DDSURFACEDESC2 desc;
  desc.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT | DDSD_PIXELFORMAT;
  desc.dwCaps = DDSCAPS_OFFSCREENPLAIN;
  desc.dwWidth = 1024;
  desc.dwHeight = 768;
  desc.ddpfPixelFormat = Display_Pixel_Format();
  int surface = 0;
  if (!Succeeded(device.CreateSurface(desc, surface))) return 1;
  TDevice_Surface_Canvas canvas(device, surface);
  // The text is drawn without filling the background behind it.
  canvas.Brush.Set_Style(TBrushStyle::bsClear);
  canvas.Font.Set_Color(0xFFFFFF);

  // Summed over the warm-up and every timed run and printed at the end, so the measuring has a
  // visible result.
  long total_width = 0;
  const auto canvas_pass = [&] {
    for (int i = 0; i < String_Count; ++i) {
      // The font changes with every string, so switching fonts is part of the canvas time.
      const TBench_Font& f = Bench_Fonts[i % 4];
      canvas.Font.Set_Name(f.Face);
      canvas.Font.Set_Height(f.Height);
      canvas.Font.Set_Style(f.Style);
      total_width += canvas.TextWidth(strings[i]);
      // Spreads the texts over the surface: x runs from 10 to 130 and y from 0 to 739. String 100
      // lands at 50, 560.
      canvas.TextOut(10 + (i % 7) * 20, (i * 13) % 740, strings[i]);
    }
  };
  canvas_pass();  // the first pass fills the glyph cache
  const double canvas_seconds = Best_Seconds(canvas_pass);

  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) return 1;
  std::vector<FT_Face> faces;
  for (const TBench_Font& f : Bench_Fonts) {
    FT_Face face = nullptr;
    if (FT_New_Face(library, (fonts + f.File).c_str(), 0, &face) != 0) return 1;
    // Width 0 means the same as the height.
    FT_Set_Pixel_Sizes(face, 0, -f.Height);
    faces.push_back(face);
  }
  long rendered = 0;
  const auto freetype_pass = [&] {
    for (int i = 0; i < String_Count; ++i) {
      // The same pairing of string and font as in the canvas pass, so both passes handle the same
      // characters at the same sizes.
      FT_Face face = faces[i % 4];
      // The cast keeps bytes above 0x7F from turning negative where char is signed. The character
      // is then mapped to Unicode, as 0x80 to U+20AC.
      for (const char c : strings[i])
        if (FT_Load_Char(face, Windows_1252_Char(static_cast<unsigned char>(c)), FT_LOAD_RENDER) ==
            0)
          rendered += face->glyph->bitmap.rows;
    }
  };
  const double freetype_seconds = Best_Seconds(freetype_pass);
  // Faces belong to the library, so they are released before it.
  for (FT_Face face : faces) FT_Done_Face(face);
  FT_Done_FreeType(library);

  std::printf("text: %d strings of 20-40 characters in 4 faces and sizes (checks %ld, %ld)\n",
              String_Count, total_width, rendered);
  std::printf("  canvas measure + draw (glyph cache): %8.2f ms\n", canvas_seconds * 1e3);
  std::printf("  FreeType load + render, uncached:    %8.2f ms\n", freetype_seconds * 1e3);
  std::printf("  ratio canvas / FreeType:             %8.3f\n", canvas_seconds / freetype_seconds);
  return 0;
}
