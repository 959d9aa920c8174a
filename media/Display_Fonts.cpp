// The text routines over a canvas: main fonts, measuring and drawing, the
// word wraps, fitting, cutting and the multi-line backspace.
#include "media/Display_Fonts.h"

#include "core/GameStringUtilities.h"
#include "core/Global.h"
#include "gamedata/Datafile_MainFonts.h"
#include "media/XDX_DirectX.h"
#include "platform/Glyph_Cache.h"

bool Text_Drawing_Enabled = true;

namespace {

// The canvas can draw: present, text drawing on, and a drawing context.
bool Fonts_Canvas_Ready(TCanvas* canvas) {
  return canvas && Text_Drawing_Enabled && canvas->Handle() != 0;
}

// The next smaller font height (heights keep the sign rule), or the height
// itself when it is at the smallest readable one already.
int Fonts_Smaller_Height(int height) {
  if (height == 0) height = -TFont_Face::Default_Character_Height;
  if (height < 0) return height + 1 <= -Fonts_Smallest_Readable_Height ? height + 1 : height;
  return height - 1 >= Fonts_Smallest_Readable_Height ? height - 1 : height;
}

// One piece of the left-aligned wrap taken from the front of `rest`.
struct TWrap_Piece {
  std::string Text;
  bool Ends_Line = false;
};

TWrap_Piece Fonts_Next_Wrap_Piece(std::string& rest) {
  TWrap_Piece piece;
  const std::size_t c = rest.find(Line_Break_Text.empty() ? std::string("\r\n") : Line_Break_Text);
  const std::size_t b = rest.find(' ');
  if (c != std::string::npos && (b == std::string::npos || b > c)) {
    piece.Text = rest.substr(0, c);
    piece.Ends_Line = true;
    rest.erase(0, c + 2);
  } else if (b != std::string::npos) {
    piece.Text = rest.substr(0, b + 1);
    rest.erase(0, b + 1);
  } else {
    piece.Text = std::move(rest);
    rest.clear();
  }
  return piece;
}

// The length of the longest front part of the text that fits the room and
// ends after a folder separator; 0 when none does.
std::size_t Fonts_Separator_Fit(TCanvas* canvas, const std::string& text, int room) {
  std::size_t fit = 0;
  for (std::size_t n = text.find_first_of("\\/"); n != std::string::npos;
       n = text.find_first_of("\\/", n + 1)) {
    if (Fonts_Text_Width(canvas, text.substr(0, n + 1)) > room) break;
    fit = n + 1;
  }
  return fit;
}

// The length of the longest front part that fits the room, at least one
// character so that the wrap goes on.
std::size_t Fonts_Character_Fit(TCanvas* canvas, const std::string& text, int room) {
  std::size_t fit = 1;
  while (fit < text.size() && Fonts_Text_Width(canvas, text.substr(0, fit + 1)) <= room) ++fit;
  return fit;
}

// A piece wider than a whole line (a long file name) is split, at its folder
// separators where it can and anywhere else failing that, so that no part of
// it is lost; what follows the part that fits goes back in front of the rest.
// The part starts a new line when not even its first folder fits after what
// the line holds. On the box's last line the wrap cuts the piece instead.
template <class TNew_Line>
void Fonts_Split_Wide_Piece(TCanvas* canvas, TWrap_Piece& piece, std::string& rest, int width,
                            int room, bool fresh_line, TNew_Line&& new_line) {
  if (Fonts_Text_Width(canvas, piece.Text) <= width) return;
  const std::string shown = Trim_Text(piece.Text);
  if (shown.size() < 2) return;
  std::size_t fit = Fonts_Separator_Fit(canvas, shown, room);
  if (fit == 0 && !fresh_line) {
    new_line();
    room = width;
    fit = Fonts_Separator_Fit(canvas, shown, room);
  }
  if (fit == 0) fit = Fonts_Character_Fit(canvas, shown, room);
  // Only its ending blank was too wide: the line ends there anyway.
  if (fit >= shown.size()) {
    piece.Text = shown;
    return;
  }
  const std::string line_break = !piece.Ends_Line          ? ""
                                 : Line_Break_Text.empty() ? "\r\n"
                                                           : Line_Break_Text;
  rest = piece.Text.substr(fit) + line_break + rest;
  piece.Text.resize(fit);
  piece.Ends_Line = false;
}

// The left-aligned wrap: draws (unless measuring), or with `lines` fills
// the list instead of drawing.
int Fonts_Wrap(TCanvas* canvas, int x, int y, int width, int height, const std::string& text,
               int line_height, bool measure_only, std::vector<std::string>* lines) {
  const int l = line_height > 0 ? line_height : Fonts_Text_Height(canvas, text);
  int px = x, py = y;
  std::string rest = text, line;
  const auto new_line = [&] {
    if (lines) lines->push_back(line);
    line.clear();
    px = x;
    py += l;
  };
  do {
    const std::size_t rest_before = rest.size();
    const int py_before = py;
    TWrap_Piece piece = Fonts_Next_Wrap_Piece(rest);
    if (py < y + height - l)
      Fonts_Split_Wide_Piece(canvas, piece, rest, width, x + width - px, px == x, new_line);
    if ((px == x || rest.empty()) && !piece.Text.empty() &&
        px + Fonts_Text_Width(canvas, piece.Text) > x + width && py >= y + height - l) {
      std::string fitted, remainder;
      Fonts_Cut_Text_To_Width(canvas, piece.Text, x + width - px, fitted, remainder);
      piece.Text = std::move(fitted);
      rest = std::move(remainder);
    }
    const int w = Fonts_Text_Width(canvas, piece.Text);
    if (px + w > x + width || piece.Text.empty()) new_line();
    if (px + w <= x + width && py <= y + height) {
      if (lines)
        line += piece.Text;
      else if (!measure_only)
        Fonts_Draw_Text(canvas, px, py, piece.Text);
    }
    if (piece.Ends_Line)
      new_line();
    else
      px += w;
    // Without a canvas (lines 0 pixels high) a piece that cannot be cut would
    // come back unchanged for ever.
    if (rest.size() >= rest_before && py == py_before) break;
  } while (!rest.empty() && py <= y + height);
  if (lines && !line.empty()) lines->push_back(line);
  if (!lines && !measure_only && py > y + height) return py - y;
  return py - y + l;
}

// Gives the render target's drawing context back when it goes, also when an
// error leaves the routine.
class TFonts_Release_Guard {
 public:
  TFonts_Release_Guard(TXDirectDrawBasicSurface& surface, bool release)
      : m_surface(surface), m_release(release) {}
  ~TFonts_Release_Guard() {
    if (m_release) m_surface.ReleaseHandle();
  }
  TFonts_Release_Guard(const TFonts_Release_Guard&) = delete;
  TFonts_Release_Guard& operator=(const TFonts_Release_Guard&) = delete;

 private:
  TXDirectDrawBasicSurface& m_surface;
  bool m_release;
};

void Fonts_Draw_Caption_Line(TCanvas* canvas, int x, int y, const std::string& line, bool shadow) {
  if (shadow) {
    Fonts_Set_Color(canvas, 0);
    Fonts_Draw_Text(canvas, x + 1, y + 1, line);
  }
  Fonts_Set_Color(canvas, 0xFFFFFF);
  Fonts_Draw_Text(canvas, x, y, line);
}

}  // namespace

void Fonts_Set_Drawing_Enabled(bool enabled) {
  Text_Drawing_Enabled = enabled;
}

int Fonts_Text_Width(TCanvas* canvas, const std::string& text) {
  return Fonts_Canvas_Ready(canvas) ? canvas->TextWidth(text) : 0;
}

int Fonts_Text_Height(TCanvas* canvas, const std::string& text) {
  return Fonts_Canvas_Ready(canvas) ? canvas->TextHeight(text) : 0;
}

void Fonts_Draw_Text(TCanvas* canvas, int x, int y, const std::string& text) {
  if (Fonts_Canvas_Ready(canvas)) canvas->TextOut(x, y, text);
}

void Fonts_Set_Color(TCanvas* canvas, TColor color) {
  if (Fonts_Canvas_Ready(canvas) && canvas->Font.Color() != color) canvas->Font.Set_Color(color);
}

void Fonts_Set_Height(TCanvas* canvas, int height) {
  if (Fonts_Canvas_Ready(canvas) && canvas->Font.Height() != height)
    canvas->Font.Set_Height(height);
}

void Fonts_Set_Main_Font(TCanvas* canvas, int font_number) {
  if (!Text_Drawing_Enabled) return;
  const TMain_Font_Rec font = Main_Fonts ? Main_Fonts->Get_Font(font_number) : Default_Main_Font();
  if (!canvas || canvas->Handle() == 0) return;
  TCanvas_Font& f = canvas->Font;
  if (f.Name() != font.Face_Name) f.Set_Name(font.Face_Name);
  if (f.Height() != -font.Size) f.Set_Height(-font.Size);
  const TFontStyles style = (font.Bold ? fsBold : 0) | (font.Italic ? fsItalic : 0);
  if (f.Style() != style) f.Set_Style(style);
  if (f.Color() != font.Colour) f.Set_Color(font.Colour);
  if (canvas->Brush.Style() != TBrushStyle::bsClear) canvas->Brush.Set_Style(TBrushStyle::bsClear);
}

int Fonts_Fit_Text_Width(TCanvas* canvas, const std::string& text, int width) {
  if (!Fonts_Canvas_Ready(canvas)) return 0;
  int h = canvas->Font.Height();
  if (width <= 0) return h;
  while (canvas->TextWidth(text) > width) {
    const int smaller = Fonts_Smaller_Height(h);
    if (smaller == h) break;
    h = smaller;
    canvas->Font.Set_Height(h);
  }
  return h;
}

void Fonts_Measure_Text(TXDirectX& directx, int font_number, const std::string& text, int fit_width,
                        int& fit_height, int& width, int& height) {
  TXDirectDrawBasicSurface& target = directx.RenderTarget();
  const TFonts_Release_Guard release(target, true);
  Fonts_Set_Main_Font(&target, font_number);
  fit_height = Fonts_Fit_Text_Width(&target, text, fit_width);
  width = Fonts_Text_Width(&target, text);
  height = Fonts_Text_Height(&target, text);
}

int Fonts_Draw_Wrapped_Text(TCanvas* canvas, int x, int y, int width, int height,
                            const std::string& text, int line_height, bool measure_only) {
  if (!Text_Drawing_Enabled) return 0;
  return Fonts_Wrap(canvas, x, y, width, height, text, line_height, measure_only, nullptr);
}

int Fonts_Wrap_Text_To_List(TCanvas* canvas, int x, int y, int width, int height,
                            const std::string& text, int line_height,
                            std::vector<std::string>& lines) {
  if (!Text_Drawing_Enabled) return 0;
  lines.clear();
  return Fonts_Wrap(canvas, x, y, width, height, text, line_height, true, &lines);
}

int Fonts_Draw_Centered_Wrapped_Text(TCanvas* canvas, int x, int y, int width, int height,
                                     const std::string& text, int line_height, bool measure_only) {
  if (!Text_Drawing_Enabled) return 0;
  const int l = line_height > 0 ? line_height : Fonts_Text_Height(canvas, text);
  const int centre = x + width / 2;
  std::string line, rest = text;
  int py = y;
  const auto draw_line = [&] {
    if (!measure_only)
      Fonts_Draw_Text(canvas, centre - Fonts_Text_Width(canvas, line) / 2, py, line);
  };
  do {
    std::string word;
    const std::size_t b = rest.find(' ');
    if (b != std::string::npos) {
      word = Trim_Text(rest.substr(0, b));
      rest.erase(0, b + 1);
    } else {
      word = Trim_Text(rest);
      rest.clear();
    }
    if (Fonts_Text_Width(canvas, line) + Fonts_Text_Width(canvas, word) > width) {
      draw_line();
      line = word;
      py += l;
    } else {
      line = line.empty() ? word : line + " " + word;
    }
    if (rest.empty()) draw_line();
  } while (!rest.empty() && py <= y + height);
  return py - y + l;
}

int Fonts_Fit_Wrapped_Text_Height(TCanvas* canvas, int x, int y, int width, int height,
                                  const std::string& text, int& line_height) {
  if (!Fonts_Canvas_Ready(canvas)) return 0;
  int h = canvas->Font.Height();
  for (;;) {
    Fonts_Set_Height(canvas, h);
    const int t = Fonts_Text_Height(canvas, text);
    line_height = (t >= 4 && t <= 15) ? t - 5 : t - 2;
    if (Fonts_Draw_Wrapped_Text(canvas, x, y, width, height, text, line_height, true) <= height)
      break;
    const int smaller = Fonts_Smaller_Height(h);
    if (smaller == h) break;
    h = smaller;
  }
  return h;
}

void Fonts_Cut_Text_To_Width(TCanvas* canvas, const std::string& text, int width,
                             std::string& fitted, std::string& rest) {
  if (!Text_Drawing_Enabled) return;
  fitted.clear();
  rest = text;
  std::size_t taken = 0;
  while (Fonts_Text_Width(canvas, fitted) + Fonts_Cut_Margin < width && taken < text.size())
    fitted += text[taken++];
  rest = text.substr(taken);
}

std::string Fonts_Truncate_Text_To_Width(TCanvas* canvas, int width, const std::string& text) {
  if (!Text_Drawing_Enabled) return text;
  std::string fitted, rest;
  Fonts_Cut_Text_To_Width(canvas, text, width, fitted, rest);
  return fitted;
}

std::string Fonts_Ellipsis(TCanvas* canvas) {
  constexpr char Ellipsis_Char = '\x85';
  return Fonts_Canvas_Ready(canvas) && canvas->Has_Char(Ellipsis_Char)
             ? std::string(1, Ellipsis_Char)
             : std::string("...");
}

std::string Fonts_Ellipsize_Text_To_Width(TCanvas* canvas, int width, const std::string& text) {
  if (!Fonts_Canvas_Ready(canvas) || Fonts_Text_Width(canvas, text) <= width) return text;
  const std::string mark = Fonts_Ellipsis(canvas);
  const int room = width - Fonts_Text_Width(canvas, mark);
  if (room < 0) return std::string();
  std::size_t kept = 0;
  while (kept < text.size() && Fonts_Text_Width(canvas, text.substr(0, kept + 1)) <= room) ++kept;
  while (kept > 0 && text[kept - 1] == ' ') --kept;
  return text.substr(0, kept) + mark;
}

void Fonts_Draw_Two_Line_Caption(TXDirectX& directx, int font_number, const std::string& text,
                                 int x, int y, int box_width, int box_height, int bottom_offset,
                                 int line_spacing, bool shadow, bool release_after) {
  if (!Text_Drawing_Enabled) return;
  TXDirectDrawBasicSurface& target = directx.RenderTarget();
  const TFonts_Release_Guard release(target, release_after);
  Fonts_Set_Main_Font(&target, font_number);
  const std::size_t blank = text.find(' ');
  const int bottom = y + box_height - bottom_offset;
  const auto centred = [&](const std::string& line) {
    return x + box_width / 2 - Fonts_Text_Width(&target, line) / 2;
  };
  if (blank == std::string::npos) {
    Fonts_Fit_Text_Width(&target, text, box_width);
    Fonts_Draw_Caption_Line(&target, centred(text), bottom, text, shadow);
    return;
  }
  const std::string upper = Trim_Text(text.substr(0, blank));
  const std::string lower = Trim_Text(text.substr(blank + 1));
  // The caption stands inside its box: each line steps the font down until
  // it fits, and a smaller font only narrows the line fitted before it.
  Fonts_Fit_Text_Width(&target, upper, box_width);
  Fonts_Fit_Text_Width(&target, lower, box_width);
  Fonts_Draw_Caption_Line(&target, centred(upper), bottom - line_spacing, upper, shadow);
  Fonts_Draw_Caption_Line(&target, centred(lower), bottom, lower, shadow);
}

std::string Fonts_Remove_Last_Char(const std::string& text) {
  if (!Text_Drawing_Enabled) return text;
  if (text.size() >= 2 && text.ends_with("\r\n")) return text.substr(0, text.size() - 2);
  if (text.size() > 1) return text.substr(0, text.size() - 1);
  return std::string();
}
