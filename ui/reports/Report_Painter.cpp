// The report panels' painter on the framework's render target: each call
// selects the main font (and a fitted height) on the target's canvas.
#include "ui/reports/Report_Painter.h"

#include "media/Display_Fonts.h"
#include "media/XDX_DirectX.h"

// Measures, fits and draws report texts on the render target's canvas. Each call goes through
// Select, which sets the main font and, when one is given, a height. The measuring calls give the
// canvas back at once through Done, while the two drawing calls keep it, so a panel can draw many
// texts in a row and then call Done itself.
TReport_Painter_Maker Report_Painter_Maker;

namespace {

class TTarget_Report_Painter : public TReport_Painter {
 public:
  explicit TTarget_Report_Painter(TXDirectX* direct_x) : m_direct_x(direct_x) {}

  int Text_Width(int font, int height, const std::string& text) override {
    TCanvas* canvas = Select(font, height);
    const int width = Fonts_Text_Width(canvas, text);
    Done();
    return width;
  }
  int Fit_Text_Width(int font, const std::string& text, int width) override {
    TCanvas* canvas = Select(font, 0);
    // Without a canvas the result is 0, which Select reads as the main font's own height.
    const int height = canvas ? Fonts_Fit_Text_Width(canvas, text, width) : 0;
    Done();
    return height;
  }
  int Fit_Wrapped_Height(int font, int width, int height, const std::string& text,
                         int& line_height) override {
    TCanvas* canvas = Select(font, 0);
    // Without a canvas line_height keeps whatever value the caller put in it.
    const int fitted =
        canvas ? Fonts_Fit_Wrapped_Text_Height(canvas, 0, 0, width, height, text, line_height) : 0;
    Done();
    return fitted;
  }
  std::string Truncate_Text(int font, int width, const std::string& text) override {
    TCanvas* canvas = Select(font, 0);
    // Without a canvas nothing can be measured, so the text comes back uncut.
    std::string cut = canvas ? Fonts_Truncate_Text_To_Width(canvas, width, text) : text;
    Done();
    return cut;
  }
  void Draw_Text(int font, int height, TColor colour, int x, int y,
                 const std::string& text) override {
    TCanvas* canvas = Select(font, height);
    // Font_Colour is a marker and not a real colour, so it must not reach the canvas; skipping the
    // call leaves the colour that came with the main font.
    if (colour != Font_Colour) Fonts_Set_Color(canvas, colour);
    Fonts_Draw_Text(canvas, x, y, text);
  }
  void Draw_Wrapped_Text(int font, int height, int x, int y, int width, int box_height,
                         const std::string& text, int line_height) override {
    TCanvas* canvas = Select(font, height);
    Fonts_Draw_Wrapped_Text(canvas, x, y, width, box_height, text, line_height, false);
  }
  void Done() override {
    if (m_direct_x) m_direct_x->RenderTarget().ReleaseHandle();
  }

 private:
  TCanvas* Select(int font, int height) {
    if (!m_direct_x) return nullptr;
    TCanvas* canvas = &m_direct_x->RenderTarget();
    Fonts_Set_Main_Font(canvas, font);
    if (height != 0) Fonts_Set_Height(canvas, height);
    return canvas;
  }
  TXDirectX* m_direct_x;
};

}  // namespace

std::unique_ptr<TReport_Painter> Make_Report_Painter(TXDirectX* direct_x) {
  // An empty std::function tests false, so the render target's painter is the default and an
  // installed maker takes its place for each new painter.
  if (Report_Painter_Maker) return Report_Painter_Maker(direct_x);
  return std::make_unique<TTarget_Report_Painter>(direct_x);
}
