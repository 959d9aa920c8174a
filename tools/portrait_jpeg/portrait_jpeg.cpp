// Draws the large race portraits and cruiser pictures of the stock empire
// folders and writes them as JPEG files; also checks that JPEG files decode.
//
// Usage: portrait_jpeg CONTENT_FOLDER            writes, for every race of
// tools/empire_folders.tsv beside CONTENT_FOLDER,
// empires/<race>/<race>_race_largeportrait.jpg and
// empires/<race>/<race>_largeportrait_cruiser.jpg
//        portrait_jpeg --credits CONTENT_FOLDER  writes the eleven credits
// pictures pictures/credits/Credits_01.jpg to Credits_11.jpg: the portraits of
// the first eleven races of the table, the peoples of the galaxy
//        portrait_jpeg --verify CONTENT_FOLDER   decodes every .jpg under empires/
// and pictures/credits/
//
// Each portrait is a lit bust of the race in its two colours (the colours of
// the empire table) before a starry backdrop; each cruiser a lit hull with
// its wings, tower, stripe and drive glow in the same colours. Everything is
// computed from fixed numbers, so the same run always gives the same bytes.

#include "Picture_Jpeg.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int Width = 256;
constexpr int Height = 320;
constexpr int Samples = 3;  // supersampling per axis
constexpr int Quality = 90;

enum class TFeature { Crest, Dome, Horns, Antennae };

struct TRace {
  std::string Folder;
  TColour Main;
  TColour Second;
  double Head_Width, Head_Height, Head_Y;
  int Eye_Count;
  double Eye_Spread, Eye_Y;
  TFeature Feature;
};

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::stringstream stream(text);
  for (std::string part; std::getline(stream, part, separator);) parts.push_back(part);
  return parts;
}

TColour Colour_Of(const std::string& text) {
  const std::vector<std::string> rgb = Split(text, ',');
  return rgb.size() == 3 ? Rgb(std::stoi(rgb[0]), std::stoi(rgb[1]), std::stoi(rgb[2]))
                         : Rgb(0, 0, 0);
}

TFeature Feature_Of(const std::string& name) {
  if (name == "Dome") return TFeature::Dome;
  if (name == "Horns") return TFeature::Horns;
  if (name == "Antennae") return TFeature::Antennae;
  return TFeature::Crest;
}

// The races of the empire table (tools/empire_folders.tsv): its folder,
// main, second_colour and portrait columns (width, height and height of the
// head, eye count, spread and height, feature).
std::vector<TRace> Load_Races(const std::filesystem::path& table) {
  std::ifstream in(table);
  std::string line;
  std::getline(in, line);
  const std::vector<std::string> header = Split(line, '\t');
  auto column = [&header](const char* name) {
    return std::size_t(std::find(header.begin(), header.end(), name) - header.begin());
  };
  const std::size_t folder = column("folder"), main = column("main"),
                    second = column("second_colour"), portrait = column("portrait");
  std::vector<TRace> races;
  while (std::getline(in, line)) {
    const std::vector<std::string> cells = Split(line, '\t');
    if (cells.size() != header.size()) continue;
    const std::vector<std::string> shape = Split(cells[portrait], ',');
    if (shape.size() != 7) continue;
    races.push_back({cells[folder], Colour_Of(cells[main]), Colour_Of(cells[second]),
                     std::stod(shape[0]), std::stod(shape[1]), std::stod(shape[2]),
                     std::stoi(shape[3]), std::stod(shape[4]), std::stod(shape[5]),
                     Feature_Of(shape[6])});
  }
  return races;
}

// Light from the upper left, towards the viewer.
double Lit(double nx, double ny) {
  const double nz = std::sqrt(std::max(0.0, 1 - nx * nx - ny * ny));
  const double lx = -0.45, ly = -0.55, lz = 0.70;
  const double diffuse = std::max(0.0, nx * lx + ny * ly + nz * lz);
  const double shine = std::pow(std::max(0.0, nz * 0.9 + diffuse * 0.1), 30);
  return 0.22 + 0.78 * diffuse + 0.25 * shine;
}

// Inside the ellipse: sets the surface normal and answers true.
bool Ellipse(double u, double v, double cx, double cy, double rx, double ry, double& nx,
             double& ny) {
  const double dx = (u - cx) / rx, dy = (v - cy) / ry;
  if (dx * dx + dy * dy >= 1) return false;
  nx = dx;
  ny = dy;
  return true;
}

double Hash(int x, int y) {
  std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return double(h ^ (h >> 16)) / 4294967296.0;
}

TColour Backdrop(const TRace& race, double u, double v, int px, int py) {
  const double glow = std::exp(-((u * u) + (v + 0.1) * (v + 0.1)) * 1.6);
  TColour c = Mix(Rgb(6, 6, 14), race.Main * 0.55, glow * 0.8);
  if (Hash(px / Samples, py / Samples) > 0.994) c = Mix(c, Rgb(235, 235, 255), 0.8);
  return c;
}

// The race's own feature; answers true and the colour when the point is on it.
bool Feature(const TRace& race, double u, double v, TColour& c) {
  const double top = race.Head_Y - race.Head_Height;
  double nx = 0, ny = 0;
  switch (race.Feature) {
    case TFeature::Crest: {
      // Three fins rising from the crown, the middle one tallest.
      for (int i = -1; i <= 1; ++i) {
        const double base = i * 0.13, height = i == 0 ? 0.34 : 0.22;
        const double along = (top + 0.10 - v) / height;
        if (along > 0 && along < 1 && std::fabs(u - base) < 0.07 * (1 - along)) {
          c = race.Second * (0.55 + 0.45 * (1 - along));
          return true;
        }
      }
      return false;
    }
    case TFeature::Dome:
      // A clear helmet: a pale rim and a faint sheen over the head.
      if (Ellipse(u, v, 0, race.Head_Y - 0.03, race.Head_Width + 0.14, race.Head_Height + 0.14, nx,
                  ny)) {
        const double r = std::sqrt(nx * nx + ny * ny);
        if (r > 0.93) {
          c = race.Second * 0.85;
          return true;
        }
      }
      return false;
    case TFeature::Horns:
      // Two horns curving out and up from the temples.
      for (int side : {-1, 1}) {
        const double t = (race.Head_Y - 0.05 - v) / 0.55;
        if (t < 0 || t > 1) continue;
        const double centre = side * (race.Head_Width - 0.05 + 0.28 * std::sin(t * 1.6));
        if (std::fabs(u - centre) < 0.09 * (1 - t) + 0.01) {
          c = Mix(Rgb(225, 215, 190), Rgb(120, 105, 80), t) * (0.7 + 0.3 * (1 - t));
          return true;
        }
      }
      return false;
    case TFeature::Antennae:
      // Two thin stalks ending in glowing bulbs.
      for (int side : {-1, 1}) {
        const double tip_x = side * 0.34, tip_y = top - 0.32;
        if (Ellipse(u, v, tip_x, tip_y, 0.07, 0.07, nx, ny)) {
          c = race.Second * Lit(nx, ny) + Rgb(40, 40, 40);
          return true;
        }
        const double t = (top + 0.08 - v) / (top + 0.08 - tip_y);
        if (t > 0 && t < 1 && std::fabs(u - side * (0.08 + 0.26 * t)) < 0.018) {
          c = race.Main * 0.8;
          return true;
        }
      }
      return false;
  }
  return false;
}

bool Eye(const TRace& race, double u, double v, TColour& c) {
  for (int i = 0; i < race.Eye_Count; ++i) {
    const double offset =
        race.Eye_Count == 1 ? 0 : race.Eye_Spread * (2.0 * i / (race.Eye_Count - 1) - 1);
    const double drop = race.Eye_Count > 2 ? 0.05 * std::fabs(offset) / race.Eye_Spread : 0;
    double nx, ny;
    if (Ellipse(u, v, offset, race.Eye_Y + drop, 0.075, 0.045, nx, ny)) {
      const double r = std::sqrt(nx * nx + ny * ny);
      c = r < 0.35 ? Rgb(10, 10, 10) : race.Second * (1.2 - 0.5 * r);
      if (std::hypot(nx + 0.35, ny + 0.4) < 0.22) c = Rgb(255, 255, 255);
      return true;
    }
  }
  return false;
}

TColour Shade(const TRace& race, double u, double v, int px, int py) {
  TColour c;
  double nx, ny;
  if (race.Feature != TFeature::Dome && Feature(race, u, v, c)) return c;
  if (Eye(race, u, v, c)) return c;
  if (Ellipse(u, v, 0, race.Head_Y, race.Head_Width, race.Head_Height, nx, ny)) {
    const double mouth = std::fabs(v - (race.Head_Y + race.Head_Height * 0.55));
    const TColour skin = race.Main * Lit(nx, ny);
    if (mouth < 0.012 && std::fabs(u) < race.Head_Width * 0.35) return skin * 0.4;
    if (race.Feature == TFeature::Dome && Feature(race, u, v, c)) return Mix(skin, c, 0.5);
    return skin;
  }
  if (race.Feature == TFeature::Dome && Feature(race, u, v, c)) return c;
  if (Ellipse(u, v, 0, race.Head_Y + race.Head_Height + 0.1, 0.2, 0.3, nx, ny))
    return race.Main * (0.6 * Lit(nx, ny));
  if (Ellipse(u, v, 0, 1.32, 0.95, 0.62, nx, ny)) {
    const TColour cloth = Mix(race.Second, race.Main, 0.35);
    const bool trim = std::fabs(u) < 0.05 || std::fabs(ny + 0.75) < 0.05;
    return (trim ? race.Second : cloth) * Lit(nx, ny);
  }
  return Backdrop(race, u, v, px, py);
}

// The cruiser seen from the side, bow to the right.
TColour Shade_Cruiser(const TRace& race, double u, double v, int px, int py) {
  double nx, ny;
  if (u < -0.76 && u > -0.9 && std::fabs(v) < 0.07)
    return Mix(Rgb(255, 190, 90), Rgb(255, 250, 220), 1 - std::fabs(v) / 0.07);
  if (Ellipse(u, v, -0.12, -0.16, 0.24, 0.09, nx, ny))
    return Mix(race.Second, race.Main, 0.4) * Lit(nx, ny);
  if (Ellipse(u, v, 0, 0, 0.82, 0.15, nx, ny)) {
    const bool stripe = std::fabs(v) < 0.018 && u > -0.6 && u < 0.6;
    return (stripe ? race.Second : race.Main) * Lit(nx, ny);
  }
  const double reach = 0.15 + (0.15 - u) * 0.55;
  if (u > -0.55 && u < 0.15 && std::fabs(v) < reach && std::fabs(v) < 0.42)
    return race.Main * (v < 0 ? 0.8 : 0.55);
  return Backdrop(race, u, v, px, py);
}

using TShader = TColour (*)(const TRace&, double, double, int, int);

std::vector<std::uint8_t> Draw(const TRace& race, TShader shade) {
  std::vector<std::uint8_t> pixels(std::size_t(Width) * Height * 3);
  for (int y = 0; y < Height; ++y) {
    for (int x = 0; x < Width; ++x) {
      TColour sum{0, 0, 0};
      for (int sy = 0; sy < Samples; ++sy) {
        for (int sx = 0; sx < Samples; ++sx) {
          const int px = x * Samples + sx, py = y * Samples + sy;
          const double u = (px + 0.5) / (Width * Samples) * 2 - 1;
          const double v = ((py + 0.5) / (Height * Samples) * 2 - 1) * Height / Width;
          sum = sum + shade(race, u, v, px, py);
        }
      }
      const TColour c = sum * (1.0 / (Samples * Samples));
      Put_Rgb(&pixels[(std::size_t(y) * Width + x) * 3], c);
    }
  }
  return pixels;
}

int Verify(const std::filesystem::path& content) {
  int checked = 0, failed = 0;
  for (const char* folder : {"empires", "pictures/credits"}) {
    if (!std::filesystem::is_directory(content / folder)) continue;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(content / folder)) {
      if (entry.path().extension() != ".jpg") continue;
      const auto [width, height] = Decode_Jpeg(entry.path().string());
      ++checked;
      if (width < 64 || height < 64 || width > 2048 || height > 2048) {
        std::fprintf(stderr, "%s: does not decode to a portrait\n", entry.path().c_str());
        ++failed;
      }
    }
  }
  std::printf("%d JPEG files checked, %d failed\n", checked, failed);
  return checked > 0 && failed == 0 ? 0 : 1;
}

constexpr int Credits_Picture_Count = 11;

int Write_Credits(const std::filesystem::path& content, const std::vector<TRace>& races) {
  const std::filesystem::path folder = content / "pictures" / "credits";
  std::filesystem::create_directories(folder);
  for (int n = 1; n <= Credits_Picture_Count && n <= int(races.size()); ++n) {
    char name[32];
    std::snprintf(name, sizeof name, "Credits_%02d.jpg", n);
    const std::string path = folder / name;
    if (!Write_Jpeg(path, Draw(races[std::size_t(n - 1)], Shade), Width, Height, Quality)) {
      std::fprintf(stderr, "Cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--verify") return Verify(argv[2]);
  const bool credits = argc == 3 && std::string(argv[1]) == "--credits";
  if (argc != 2 && !credits) {
    std::fprintf(stderr, "Usage: %s [--verify | --credits] CONTENT_FOLDER\n", argv[0]);
    return 2;
  }
  const std::filesystem::path content = argv[credits ? 2 : 1];
  const std::vector<TRace> races = Load_Races(content / ".." / "tools" / "empire_folders.tsv");
  if (races.empty()) {
    std::fprintf(stderr, "No races in tools/empire_folders.tsv beside %s\n", content.c_str());
    return 1;
  }
  if (credits) return Write_Credits(content, races);
  for (const TRace& race : races) {
    const std::filesystem::path folder = content / "empires" / race.Folder;
    std::filesystem::create_directories(folder);
    const std::pair<const char*, TShader> pictures[] = {
        {"_race_largeportrait.jpg", Shade}, {"_largeportrait_cruiser.jpg", Shade_Cruiser}};
    for (const auto& [ending, shade] : pictures) {
      const std::string path = (folder / (race.Folder + ending));
      if (!Write_Jpeg(path, Draw(race, shade), Width, Height, Quality)) {
        std::fprintf(stderr, "Cannot write %s\n", path.c_str());
        return 1;
      }
    }
  }
  return 0;
}
