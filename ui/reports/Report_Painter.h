// TReport_Painter: the text side of the report panels. A panel measures and
// fits its texts through it while it fills, and draws the prepared texts
// through it every frame. The one the game uses works on the framework's
// render target; a test may install a maker of its own.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Canvas.h"

class TXDirectX;

class TReport_Painter {
 public:
  // Draw in the colour the main font carries.
  static constexpr TColor Font_Colour = Color_Invalid;

  virtual ~TReport_Painter() = default;

  // A height of 0 is the main font's own.
  virtual int Text_Width(int font, int height, const std::string& text) = 0;
  // The height at which the text fits the width (never larger than the
  // font's own).
  virtual int Fit_Text_Width(int font, const std::string& text, int width) = 0;
  // The height at which the wrapped text fits the box, with the line height
  // to draw it with.
  virtual int Fit_Wrapped_Height(int font, int width, int height, const std::string& text,
                                 int& line_height) = 0;
  // The longest front part that stays the cut margin narrower than the width.
  virtual std::string Truncate_Text(int font, int width, const std::string& text) = 0;

  virtual void Draw_Text(int font, int height, TColor colour, int x, int y,
                         const std::string& text) = 0;
  virtual void Draw_Wrapped_Text(int font, int height, int x, int y, int width, int box_height,
                                 const std::string& text, int line_height) = 0;
  // The end of a panel's drawing: the drawing context is given back.
  virtual void Done() {}
};

using TReport_Painter_Maker = std::function<std::unique_ptr<TReport_Painter>(TXDirectX*)>;

// The painter a new panel gets; the render target's when no maker is set.
std::unique_ptr<TReport_Painter> Make_Report_Painter(TXDirectX* direct_x);
extern TReport_Painter_Maker Report_Painter_Maker;
