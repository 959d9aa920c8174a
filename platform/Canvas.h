// The platform canvas: a font, a brush and a pen over the pixels of a
// display surface whose drawing context it holds; text in Windows-1252
// measured and drawn through the font registry's faces and glyph cache,
// lines, rectangles, ellipses and single pixels, all clipped to the surface
// and, while one is set, to a clip rectangle.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Display_Device.h"

class TGlyph_Set;
class TFont_Face;
struct TGlyph;

using TColor = std::uint32_t;  // a Windows colour: 0x00BBGGRR, red in the low byte
constexpr TColor Color_Invalid = 0xFFFFFFFFu;

using TFontStyles = std::uint8_t;  // a set of the two styles below
constexpr TFontStyles fsBold = 1;
constexpr TFontStyles fsItalic = 2;

enum class TBrushStyle { bsSolid, bsClear };

struct TPoint {
  int X = 0, Y = 0;
};
struct TSize {
  int cx = 0, cy = 0;
};

// The canvas's font. Every write compares first: only a differing value
// counts as a change (and makes the canvas choose its glyphs again).
class TCanvas_Font {
 public:
  const std::string& Name() const { return m_name; }
  void Set_Name(const std::string& name);
  // Windows sign rule: negative the character height in pixels, positive
  // the cell height (with the internal leading), 0 the face's default.
  int Height() const { return m_height; }
  void Set_Height(int height);
  TFontStyles Style() const { return m_style; }
  void Set_Style(TFontStyles style);
  TColor Color() const { return m_color; }
  void Set_Color(TColor color);
  // Counts the writes that changed name, height or style.
  unsigned Changes() const { return m_changes; }

 private:
  std::string m_name = "DejaVu Sans";
  int m_height = -12;
  TFontStyles m_style = 0;
  TColor m_color = 0;
  unsigned m_changes = 0;
};

class TCanvas_Brush {
 public:
  TBrushStyle Style() const { return m_style; }
  void Set_Style(TBrushStyle style) {
    if (m_style != style) m_style = style;
  }
  TColor Color() const { return m_color; }
  void Set_Color(TColor color) {
    if (m_color != color) m_color = color;
  }

 private:
  TBrushStyle m_style = TBrushStyle::bsSolid;
  TColor m_color = 0xFFFFFF;
};

class TCanvas_Pen {
 public:
  TColor Color() const { return m_color; }
  void Set_Color(TColor color) {
    if (m_color != color) m_color = color;
  }
  int Width() const { return m_width; }
  void Set_Width(int width);

 private:
  TColor m_color = 0;
  int m_width = 1;
};

// Drawing writes into the held surface's memory through its pixel format,
// never outside the surface. Glyph coverage is blended over the pixels
// below; on an 8-bit palette surface (no room to blend) and on an undrawn
// pixel of the 2-D page (nothing to blend with) the glyph's two-level mask
// decides which pixels are drawn in full.
class TCanvas {
 public:
  TCanvas();
  virtual ~TCanvas();
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  TCanvas_Font Font;
  TCanvas_Brush Brush;
  TCanvas_Pen Pen;

  // The held drawing context (the device surface's id); asks CreateHandle
  // for one on first use. 0 when none could be had.
  int Handle();
  bool HandleAllocated() const { return m_surface != 0; }

  // Measures of Windows-1252 text in the current font; 0 without a handle.
  // The height is the font's cell height, whatever the text.
  int TextWidth(const std::string& text);
  int TextHeight(const std::string& text);
  TSize TextExtent(const std::string& text);
  // The text with its cell's top left corner at (x, y); the cell box is
  // filled with the brush first when the brush is solid.
  void TextOut(int x, int y, const std::string& text);

  void MoveTo(int x, int y);
  // A line in the pen's colour and width from the pen position up to, not
  // including, (x, y), which becomes the pen position.
  void LineTo(int x, int y);
  TPoint PenPos() const { return m_pen_pos; }
  // The outline (right and bottom just outside) in the pen, the inside in
  // the brush when it is solid.
  void Rectangle(int left, int top, int right, int bottom);
  // The rectangle in the brush's colour when the brush is solid.
  void FillRect(const RECT& rect);
  // The pixel as a Windows colour; Color_Invalid outside the surface or
  // without a handle.
  TColor Pixel(int x, int y);
  void Set_Pixel(int x, int y, TColor color);
  // The outline of the ellipse that fits the box (right and bottom just
  // outside) in the pen, the inside in the brush when it is solid.
  virtual void Ellipse(int left, int top, int right, int bottom);
  // Lines from each point to the next in the pen, as LineTo draws them; the
  // pen stands at the last point.
  virtual void Polyline(const std::vector<TPoint>& points);
  // Lines, outlines, fills and pixels stay inside the rectangle (right and
  // bottom just outside) until the clip is cleared; texts are not clipped.
  void Set_Clip_Rect(const RECT& clip) { m_clip = clip; }
  void Clear_Clip_Rect() { m_clip.reset(); }

  // True when the current font's face has its own glyph for the character
  // (false without a handle).
  bool Has_Char(char c);
  // The glyph set the current font uses (null without any face).
  TGlyph_Set* Glyphs();

 protected:
  // A derived surface takes its drawing context here and gives it with
  // Take_Handle; without one it leaves the canvas without a handle.
  virtual void CreateHandle() {}
  void Take_Handle(TDisplay_Device& device, int surface);
  // The derived surface drops the handle before it gives the context back.
  void Handle_Released();
  // Some drawing reached the surface since the handle was taken (measuring
  // text and reading pixels do not).
  bool Handle_Drew() const { return m_drew; }
  // The surface for drawing: what Target gives, noted as drawn on.
  TDisplay_Surface* Draw_Target();

 private:
  TDisplay_Surface* Target();
  void Fill_Box(TDisplay_Surface& s, int left, int top, int right, int bottom, TColor color);
  void Draw_Glyph(TDisplay_Surface& s, const TGlyph& g, int x, int y, TColor color);

  TDisplay_Device* m_device = nullptr;
  int m_surface = 0;
  bool m_drew = false;
  TPoint m_pen_pos;
  std::optional<RECT> m_clip;
  std::shared_ptr<TFont_Face> m_face;
  TGlyph_Set* m_glyphs = nullptr;
  unsigned m_font_seen = ~0u;
  unsigned m_registry_seen = ~0u;
};

// A canvas over a device surface: takes the surface's drawing context on
// first use and gives it back with ReleaseHandle.
class TDevice_Surface_Canvas : public TCanvas {
 public:
  TDevice_Surface_Canvas(TDisplay_Device& device, int surface)
      : m_device(device), m_surface(surface) {}
  ~TDevice_Surface_Canvas() override { ReleaseHandle(); }
  void ReleaseHandle();
  // The surface's pixels for drawing beside the canvas's own calls (null
  // without a drawing context).
  TDisplay_Surface* Drawing_Pixels() { return Draw_Target(); }

 protected:
  void CreateHandle() override;

 private:
  TDisplay_Device& m_device;
  int m_surface;
};
