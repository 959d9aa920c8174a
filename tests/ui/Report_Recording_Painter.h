// A report painter that keeps every text drawn as one line: font, height,
// colour ("font" for the main font's own), x, y and the text; wrapped
// boxes also with their size and line height. It measures with a fixed
// rule: 6 pixels a character, a text wider than its width fitted at
// height -10 instead of -12, descriptions at -9 with 14-pixel lines.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "ui/reports/Report_Painter.h"

namespace Report_Recording {

constexpr int Char_Width = 6, Own_Height = -12, Shrunk_Height = -10, Wrapped_Height = -9;

inline std::string Colour_Name(TColor colour) {
  if (colour == TReport_Painter::Font_Colour) return "font";
  char text[16];
  std::snprintf(text, sizeof text, "%06X", colour);
  return text;
}

struct Painter : TReport_Painter {
  explicit Painter(std::vector<std::string>& lines) : lines(lines) {}
  int Text_Width(int, int, const std::string& text) override {
    return Char_Width * int(text.size());
  }
  int Fit_Text_Width(int, const std::string& text, int width) override {
    return Char_Width * int(text.size()) <= width ? Own_Height : Shrunk_Height;
  }
  int Fit_Wrapped_Height(int, int, int, const std::string&, int& line_height) override {
    line_height = 14;
    return Wrapped_Height;
  }
  std::string Truncate_Text(int, int width, const std::string& text) override {
    const std::size_t room = std::size_t(std::max(0, (width - 8) / Char_Width));
    return text.substr(0, std::min(room, text.size()));
  }
  void Draw_Text(int font, int height, TColor colour, int x, int y,
                 const std::string& text) override {
    lines.push_back(std::to_string(font) + " " + std::to_string(height) + " " +
                    Colour_Name(colour) + " " + std::to_string(x) + " " + std::to_string(y) + " " +
                    text);
  }
  void Draw_Wrapped_Text(int font, int height, int x, int y, int width, int box_height,
                         const std::string& text, int line_height) override {
    lines.push_back("box " + std::to_string(font) + " " + std::to_string(height) + " " +
                    std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(width) +
                    "x" + std::to_string(box_height) + "/" + std::to_string(line_height) + " " +
                    text);
  }
  std::vector<std::string>& lines;
};

// While it lives, every new report panel draws into `lines`.
struct Scope {
  Scope() {
    Report_Painter_Maker = [this](TXDirectX*) { return std::make_unique<Painter>(lines); };
  }
  ~Scope() { Report_Painter_Maker = nullptr; }
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;
  std::vector<std::string> lines;
};

}  // namespace Report_Recording
