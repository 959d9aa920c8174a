// The text routines of the drawn interface: the numbered main fonts, colour
// and height, measuring and drawing single texts, word wrap in a box (left
// or centred, drawn, measured or split into lines), fitting a text to a
// size, cutting a text to a width, the two-line caption and the backspace
// rule of multi-line edits. Everything does nothing while text drawing is
// switched off.
#pragma once

#include <string>
#include <vector>

#include "gamedata/Main_Font_Resources.h"
#include "platform/Canvas.h"
#include "platform/Glyph_Cache.h"

class TXDirectX;

// The font files of the main fonts table are registered and unregistered by
// Fonts_Add_Font_Resources and Fonts_Remove_Font_Resources
// (gamedata/Main_Font_Resources.h), which the start-up in the model calls;
// the canvas selects the faces of the files registered with the font
// registry (platform/Font_Registry.h).

// True from the start; false while the main window does not draw.
extern bool Text_Drawing_Enabled;

// The smallest font the fitting routines shrink to: a height of this many
// pixels (a character height for negative heights, a cell height for
// positive ones; the game settings have no such value): the smallest
// character height the glyphs are drawn at. Fitting stops here even when the
// text still does not fit, and it never makes a font larger.
inline constexpr int Fonts_Smallest_Readable_Height = TFont_Face::Smallest_Character_Height;

// The margin Fonts_Cut_Text_To_Width keeps free at the right.
inline constexpr int Fonts_Cut_Margin = 8;

void Fonts_Set_Drawing_Enabled(bool enabled);

int Fonts_Text_Width(TCanvas* canvas, const std::string& text);
int Fonts_Text_Height(TCanvas* canvas, const std::string& text);
void Fonts_Draw_Text(TCanvas* canvas, int x, int y, const std::string& text);
void Fonts_Set_Main_Font(TCanvas* canvas, int font_number);
void Fonts_Set_Color(TCanvas* canvas, TColor color);
void Fonts_Set_Height(TCanvas* canvas, int height);

// Shrinks the font one pixel at a time until the text fits the width (but
// not below the smallest readable height); the height then in force. A width
// of 0 or less changes nothing.
int Fonts_Fit_Text_Width(TCanvas* canvas, const std::string& text, int width);

// On the framework's render target: selects the main font, fits it to the
// width and measures the text at that height; the drawing context is given
// back in any case.
void Fonts_Measure_Text(TXDirectX& directx, int font_number, const std::string& text, int fit_width,
                        int& fit_height, int& width, int& height);

// Word wrap in the box: pieces end after a blank or before a line break; a
// word too wide for the box is cut only on its last line. The height used.
int Fonts_Draw_Wrapped_Text(TCanvas* canvas, int x, int y, int width, int height,
                            const std::string& text, int line_height, bool measure_only);
// The same wrap with the lines put into `lines` (emptied first).
int Fonts_Wrap_Text_To_List(TCanvas* canvas, int x, int y, int width, int height,
                            const std::string& text, int line_height,
                            std::vector<std::string>& lines);
// Wrap at blanks only, each line centred in the box.
int Fonts_Draw_Centered_Wrapped_Text(TCanvas* canvas, int x, int y, int width, int height,
                                     const std::string& text, int line_height, bool measure_only);
// Shrinks the font until the wrapped text fits the box's height (not below
// the smallest readable height); the font height, with the line height to
// draw it with in line_height.
int Fonts_Fit_Wrapped_Text_Height(TCanvas* canvas, int x, int y, int width, int height,
                                  const std::string& text, int& line_height);

// Fitted: the shortest front part whose width plus the margin reaches the
// width (or all of the text); rest: what follows it.
void Fonts_Cut_Text_To_Width(TCanvas* canvas, const std::string& text, int width,
                             std::string& fitted, std::string& rest);
std::string Fonts_Truncate_Text_To_Width(TCanvas* canvas, int width, const std::string& text);

// The mark that ends a cut text: the ellipsis character (Windows-1252 0x85)
// when the current font's face has it, else three full stops.
std::string Fonts_Ellipsis(TCanvas* canvas);
// The text when it fits the width whole, else its longest front part (without
// the blanks it would end in) that fits with the ellipsis after it, followed
// by the ellipsis; empty when not even the ellipsis fits.
std::string Fonts_Ellipsize_Text_To_Width(TCanvas* canvas, int width, const std::string& text);

// A caption of one or two centred lines (split at the first blank) at the
// bottom of a box on the render target, white with an optional black shadow.
void Fonts_Draw_Two_Line_Caption(TXDirectX& directx, int font_number, const std::string& text,
                                 int x, int y, int box_width, int box_height, int bottom_offset,
                                 int line_spacing, bool shadow, bool release_after);

// The text without its closing line break, else without its last character.
std::string Fonts_Remove_Last_Char(const std::string& text);
