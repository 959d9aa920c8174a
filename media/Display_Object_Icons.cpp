// The drawing helper's small pictures cut from fixed places of the misc
// backgrounds sheet (bullets, frames, resource icons, markers, bar pieces),
// the status icons and the mouse pointer clipped at the screen's edges.
#include "media/Display_Object.h"
#include "media/XDX_DrawSurface.h"

namespace {

// Lets callers pass on a sheet that is not loaded as a null pointer instead of dereferencing it.
const TXDirectDrawBasicSurface* Display_Icons_Basic(const std::unique_ptr<TXDirectDrawSurface>& s) {
  return s ? s->DDBS() : nullptr;
}

// Turns a size into the exclusive right and bottom edges of a RECT: 13 by 13 at 181, 185 ends at
// 194, 198.
RECT Display_Icons_Rect(std::int32_t left, std::int32_t top, std::int32_t width,
                        std::int32_t height) {
  return RECT{left, top, left + width, top + height};
}

// A kind's entry of a table that starts at kind 1; kinds outside it take the
// first entry.
std::int32_t Display_Icons_Pick(std::int32_t kind, std::initializer_list<std::int32_t> lefts) {
  // The list must not be empty, since its first entry is also the fallback. With {0, 44, 88, 132},
  // kind 3 gives 88, while kinds 0 and 5 both give 0.
  if (kind < 1 || kind > static_cast<std::int32_t>(lefts.size())) return *lefts.begin();
  return lefts.begin()[kind - 1];
}

constexpr std::int32_t Display_Icons_Pointer_Size = 52;

}  // namespace

void TDisplay_Object::Draw_Misc_Rect(std::int32_t x, std::int32_t y, std::int32_t left,
                                     std::int32_t top, std::int32_t width, std::int32_t height) {
  Draw_Surface_Rect(x, y, Display_Icons_Rect(left, top, width, height),
                    Display_Icons_Basic(f_srf_misc_backgrounds));
}

void TDisplay_Object::Draw_Bullet_Icon(std::int32_t x, std::int32_t y, std::int32_t n) {
  // Bullets lie side by side and n counts from 1, so n = 3 is cut at 207. The number is not range
  // checked.
  Draw_Misc_Rect(x, y, 181 + 13 * (n - 1), 185, 13, 13);
}

void TDisplay_Object::Draw_Portrait_Frame(std::int32_t x, std::int32_t y, bool shown,
                                          bool highlighted) {
  // Highlighting takes precedence and draws the frame even when `shown` is false; with neither
  // set, nothing is drawn.
  if (shown || highlighted) Draw_Misc_Rect(x, y, highlighted ? 1 : 115, 147, 64, 64);
}

void TDisplay_Object::Draw_Small_Frame(std::int32_t x, std::int32_t y, bool shown,
                                       bool highlighted) {
  if (shown || highlighted) Draw_Misc_Rect(x, y, highlighted ? 66 : 180, 147, 48, 36);
}

// Picks between two sources: the misc sheet, or the empire's own sheet for kinds 2 and 3 with an
// empire number in range. A large kind 2 without an empire is cut at 1 + 19 * 2 = 39; with one, at
// 94 + 10 * 2 = 114.
void TDisplay_Object::Draw_System_Marker(std::int32_t x, std::int32_t y, std::uint16_t empire,
                                         bool large, std::int32_t kind) {
  std::int32_t d = large ? 19 : 13, top = large ? 213 : 233, base = 1;
  // This range test also guards the index into the array of empire sheets below.
  const bool own = empire != 0 && empire <= Empire_Slots && (kind == 2 || kind == 3);
  if (own) base = 94, top = 59, d = 10;
  // Kinds outside 1 to 9 fall back to the picture at the base position.
  const std::int32_t left = kind >= 1 && kind <= 9 ? base + d * kind : base;
  const RECT source = Display_Icons_Rect(left, top, d, d);
  if (!own) {
    Draw_Surface_Rect(x, y, source, Display_Icons_Basic(f_srf_misc_backgrounds));
    return;
  }
  const TXDirectDrawBasicSurface* sheet =
      Display_Icons_Basic(f_arr_srf_empire_main_bitmap_[empire]);
  if (large)
    Draw_Surface_Stretched(RECT{x + 3, y + 3, x + 19, y + 19}, sheet, source);
  else
    Draw_Surface_Rect(x + 2, y + 2, source, sheet);
}

void TDisplay_Object::Draw_Resource_Icon(std::int32_t x, std::int32_t y, std::int32_t kind) {
  // The last two entries are not in ascending order: kind 4 lies at 169 and kind 5 at 150.
  Draw_Misc_Rect(x, y, Display_Icons_Pick(kind, {93, 112, 131, 169, 150}), 233, 19, 19);
}

void TDisplay_Object::Draw_Large_Slot_Frame(std::int32_t x, std::int32_t y, bool first_row,
                                            std::int32_t slot_type) {
  Draw_Misc_Rect(x, y, Display_Icons_Pick(slot_type, {0, 44, 88, 132}), first_row ? 58 : 102, 44,
                 44);
}

void TDisplay_Object::Draw_Slot_Frame(std::int32_t x, std::int32_t y, bool first_row,
                                      std::int32_t slot_type) {
  Draw_Misc_Rect(x, y, Display_Icons_Pick(slot_type, {0, 29, 58, 87}), first_row ? 0 : 29, 29, 29);
}

void TDisplay_Object::Draw_Comparison_Icon(std::int32_t x, std::int32_t y) {
  Draw_Misc_Rect(x, y, 66, 184, 19, 19);
}

void TDisplay_Object::Draw_Check_Mark(std::int32_t x, std::int32_t y) {
  Draw_Misc_Rect(x, y, 192, 213, 9, 9);
}

// The 46 x 34 emblem that stands for the game master in lists of players.
void TDisplay_Object::Draw_Game_Master_Emblem(std::int32_t x, std::int32_t y) {
  Draw_Misc_Rect(x, y, 203, 213, 46, 34);
}

void TDisplay_Object::Draw_Object_Frame(std::int32_t x, std::int32_t y) {
  Draw_Misc_Rect(x, y, 176, 58, 42, 42);
}

void TDisplay_Object::Draw_Bar_Piece(std::int32_t x, std::int32_t y, bool long_piece,
                                     std::int32_t colour_type) {
  // A long piece takes a 47 pixel strip from the colour's row, a short one a single pixel column
  // from the colour's place in another strip. Colour 3 is cut at 145, 19 or at 147, 1.
  if (long_piece)
    Draw_Misc_Rect(x, y, 145, Display_Icons_Pick(colour_type, {7, 13, 19, 25, 31, 37}), 47, 5);
  else
    Draw_Misc_Rect(x, y, Display_Icons_Pick(colour_type, {145, 146, 147, 148, 149, 150}), 1, 1, 5);
}

void TDisplay_Object::Draw_Transfer_Icon(std::int32_t x, std::int32_t y) {
  Draw_Misc_Rect(x, y, 176, 124, 36, 19);
}

void TDisplay_Object::Draw_Formation_Marker(std::int32_t x, std::int32_t y, std::int32_t n) {
  // Markers are stacked in rows of 12 pixels and n counts from 1, so n = 3 starts at 24.
  Draw_Misc_Rect(x, y, 221, 12 * (n - 1), 27, 12);
}

void TDisplay_Object::Draw_Login_Picture(std::int32_t x, std::int32_t y) {
  // The same source rectangle as in Draw_Game_Master_Emblem; a change to that part of the sheet
  // shows in both.
  Draw_Misc_Rect(x, y, 203, 213, 46, 34);
}

void TDisplay_Object::Draw_Marker_Icon(std::int32_t x, std::int32_t y, bool small) {
  const RECT source = Display_Icons_Rect(177, 103, 16, 20);
  // The small form squeezes the 16 by 20 picture into a square of 14, so its proportions change.
  if (small)
    Draw_Surface_Stretched(RECT{x, y, x + 14, y + 14}, Display_Icons_Basic(f_srf_misc_backgrounds),
                           source);
  else
    Draw_Surface_Rect(x, y, source, Display_Icons_Basic(f_srf_misc_backgrounds));
}

void TDisplay_Object::Draw_Status_Icon(std::int32_t x, std::int32_t y, bool small, std::int32_t n) {
  // The sheet holds twelve icons to a row and n counts from 1: n = 12 lies at 220, 0 and n = 14 at
  // 20, 20.
  const RECT source = Display_Icons_Rect(20 * ((n - 1) % 12), 20 * ((n - 1) / 12), 20, 20);
  if (small)
    Draw_Surface_Stretched(RECT{x, y, x + 14, y + 14}, Display_Icons_Basic(f_srf_status_icons),
                           source);
  else
    Draw_Surface_Rect(x, y, source, Display_Icons_Basic(f_srf_status_icons));
}

// Cuts the source picture along with the target, so that the visible part keeps its place at the
// edges. Note the parameter order, with the screen's height before its width.
void TDisplay_Object::Draw_Mouse_Pointer(std::int32_t x, std::int32_t y, std::int32_t kind,
                                         std::int32_t screen_height, std::int32_t screen_width) {
  constexpr std::int32_t size = Display_Icons_Pointer_Size;
  std::int32_t left = kind == 2 ? 52 : kind == 3 ? 104 : 0, top = 0;
  std::int32_t width = size, height = size;
  if (x < -size || y < -size || x > screen_width + size || y > screen_height + size) return;
  // At x = -10 with kind 2, the width becomes 42, the source starts at 62 and x moves to 0. This
  // has to precede the right edge's test, which uses the corrected x.
  if (x < 0) {
    width = size + x;
    left -= x;
    x = 0;
  }
  if (y < 0) {
    height = size + y;
    top = -y;
    y = 0;
  }
  if (x + width > screen_width) width = screen_width - x;
  if (y + height > screen_height) height = screen_height - y;
  // The early return above allows one pointer size beyond each edge, so nothing may be left after
  // clipping, as at x = -52.
  if (width <= 0 || height <= 0) return;
  Draw_Surface_Rect(x, y, Display_Icons_Rect(left, top, width, height),
                    Display_Icons_Basic(f_srf_mousepointers));
}
