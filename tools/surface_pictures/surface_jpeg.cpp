// Draws the planets' surface pictures as JPEG files: for every planet type of
// the stellar object types file whose second picture is a "..._Surface.jpg",
// a 484 x 192 view across its ground under its sky.
//
// Usage: surface_jpeg STELLAR_OBJECT_TYPES_FILE OUTPUT_FOLDER
//
// The name "Planet_<physical type>_<atmosphere>_<number>_Surface.jpg" says
// what is drawn: the atmosphere gives the sky's colours (a starry black one
// without air), the physical type the ground (cratered rock, dunes, cracked
// ice, open sea with islands; a gas giant is cloud bands alone), the number
// the hills' shapes and the sun's place. Everything is computed from fixed
// numbers, so the same run always gives the same bytes.

#include "Picture_Jpeg.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int Width = 484;
constexpr int Height = 192;
constexpr int Quality = 88;

double Hash(std::uint32_t seed, int x, int y) {
  std::uint32_t h =
      seed * 2246822519u + std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return double(h ^ (h >> 16)) / 4294967296.0;
}

// Smooth noise 0..1 over a grid of that cell size.
double Noise(std::uint32_t seed, double x, double y, double cell) {
  const double gx = x / cell, gy = y / cell;
  const int ix = int(std::floor(gx)), iy = int(std::floor(gy));
  double fx = gx - ix, fy = gy - iy;
  fx = fx * fx * (3 - 2 * fx);
  fy = fy * fy * (3 - 2 * fy);
  const double a = Hash(seed, ix, iy), b = Hash(seed, ix + 1, iy);
  const double c = Hash(seed, ix, iy + 1), d = Hash(seed, ix + 1, iy + 1);
  return (a * (1 - fx) + b * fx) * (1 - fy) + (c * (1 - fx) + d * fx) * fy;
}

// Three octaves of noise, 0..1.
double Fractal(std::uint32_t seed, double x, double y, double cell) {
  return (Noise(seed, x, y, cell) * 4 + Noise(seed + 1, x, y, cell / 2) * 2 +
          Noise(seed + 2, x, y, cell / 4)) /
         7;
}

struct TSky {
  TColour Top, Horizon;
  bool Stars;
};

TSky Sky_Of(const std::string& atmosphere) {
  if (atmosphere == "Oxygen") return {Rgb(52, 98, 186), Rgb(176, 204, 232), false};
  if (atmosphere == "CarbonDioxide") return {Rgb(128, 70, 34), Rgb(236, 176, 104), false};
  if (atmosphere == "Hydrogen") return {Rgb(30, 74, 96), Rgb(142, 192, 196), false};
  if (atmosphere == "Methane") return {Rgb(30, 90, 66), Rgb(150, 198, 138), false};
  return {Rgb(3, 3, 10), Rgb(22, 22, 34), true};
}

struct TPicture_Kind {
  std::string Physical, Atmosphere;
  std::uint32_t Seed = 0;
};

// "Planet_Rock_None_01_Surface.jpg" -> Rock, None and a seed from the whole name.
TPicture_Kind Kind_Of(const std::string& name) {
  TPicture_Kind kind;
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t at = name.find('_'); at != std::string::npos; at = name.find('_', start)) {
    parts.push_back(name.substr(start, at - start));
    start = at + 1;
  }
  parts.push_back(name.substr(start));
  if (parts.size() >= 3) {
    kind.Physical = parts[1];
    kind.Atmosphere = parts[2];
  }
  kind.Seed = 2166136261u;
  for (unsigned char c : name) kind.Seed = (kind.Seed ^ c) * 16777619u;
  return kind;
}

// The ground's height line: how far down the horizon lies at column x.
double Horizon(const TPicture_Kind& kind, double x) {
  if (kind.Physical == "Ocean") return Height * 0.52;
  const double hills = kind.Physical == "Desert" ? 0.10 : kind.Physical == "Ice" ? 0.14 : 0.20;
  return Height * (0.62 - hills * Fractal(kind.Seed, x, 0, 140));
}

TColour Sky(const TPicture_Kind& kind, const TSky& sky, double x, double y) {
  const double t = std::clamp(y / (Height * 0.62), 0.0, 1.0);
  TColour c = Mix(sky.Top, sky.Horizon, t * t);
  if (sky.Stars && Hash(kind.Seed, int(x), int(y)) > 0.9965)
    c = c + Rgb(200, 200, 210) * Hash(kind.Seed + 7, int(x), int(y));
  // The sun, at a place the number gives, with its glow.
  const double sx = Width * (0.15 + 0.7 * Hash(kind.Seed, 11, 0)), sy = Height * 0.18;
  const double d = std::hypot(x - sx, y - sy);
  if (d < 9) return Rgb(255, 250, 230);
  c = c + Rgb(255, 236, 190) * (0.55 * std::exp(-(d - 9) / (sky.Stars ? 6 : 22)));
  if (!sky.Stars) c = Mix(c, Rgb(255, 255, 255), 0.12 * Fractal(kind.Seed + 3, x, y * 3, 90));
  return c;
}

TColour Gas_Bands(const TPicture_Kind& kind, const TSky& sky, double x, double y) {
  const double swirl = Fractal(kind.Seed, x, y, 70) * 18;
  const double band = std::sin((y + swirl) * 0.11) * 0.5 + 0.5;
  return Mix(sky.Top * 1.4, sky.Horizon, band) * (0.8 + 0.3 * Fractal(kind.Seed + 5, x, y, 30));
}

TColour Ground(const TPicture_Kind& kind, const TSky& sky, double x, double y, double horizon) {
  const double depth = (y - horizon) / (Height - horizon + 1);  // 0 far .. 1 near
  const double grain = Fractal(kind.Seed + 9, x, y * 2.5, 40);
  TColour c;
  if (kind.Physical == "Desert") {
    const double dune = std::sin(x * 0.045 + y * 0.35 + grain * 6) * 0.5 + 0.5;
    c = Mix(Rgb(168, 122, 70), Rgb(222, 184, 124), dune) * (0.85 + 0.2 * grain);
  } else if (kind.Physical == "Ice") {
    c = Mix(Rgb(170, 196, 222), Rgb(236, 242, 250), grain);
    if (std::fabs(Fractal(kind.Seed + 4, x, y * 3, 60) - 0.5) < 0.012) c = Rgb(96, 130, 170);
  } else if (kind.Physical == "Ocean") {
    const bool island = Fractal(kind.Seed + 6, x, y * 4, 120) > 0.66;
    const double wave = std::sin(x * 0.08 + y * 0.9 + grain * 5) * 0.5 + 0.5;
    c = island ? Mix(Rgb(70, 110, 52), Rgb(150, 130, 90), grain)
               : Mix(Rgb(18, 58, 112), Rgb(64, 120, 176), wave * 0.6 + grain * 0.4);
  } else {
    c = Mix(Rgb(78, 70, 64), Rgb(142, 132, 120), grain);
    // Craters: rings of a larger noise.
    const double crater = Noise(kind.Seed + 8, x, y * 3, 34);
    if (crater > 0.78) c = c * (crater > 0.84 ? 0.62 : 1.25);
  }
  // Haze towards the horizon, light on the near ground.
  const TColour haze = sky.Stars ? c * 0.55 : sky.Horizon;
  return Mix(haze, c, std::min(1.0, 0.25 + depth * 1.4)) * (0.8 + 0.25 * depth);
}

std::vector<std::uint8_t> Draw(const TPicture_Kind& kind) {
  const TSky sky = Sky_Of(kind.Atmosphere);
  std::vector<std::uint8_t> pixels(std::size_t(Width) * Height * 3);
  for (int y = 0; y < Height; ++y)
    for (int x = 0; x < Width; ++x) {
      TColour c;
      if (kind.Physical == "GasGiant") {
        c = Gas_Bands(kind, sky, x, y);
      } else {
        const double horizon = Horizon(kind, x);
        c = y < horizon ? Sky(kind, sky, x, y) : Ground(kind, sky, x, y, horizon);
      }
      Put_Rgb(&pixels[(std::size_t(y) * Width + std::size_t(x)) * 3], c);
    }
  return pixels;
}

std::string Trim(std::string text) {
  while (!text.empty() && (text.back() == '\r' || text.back() == ' ')) text.pop_back();
  const std::size_t start = text.find_first_not_of(' ');
  return start == std::string::npos ? std::string() : text.substr(start);
}

// The "Second Picture" names of the file that end in "_Surface.jpg", once each.
std::vector<std::string> Surface_Names(const std::string& path) {
  std::vector<std::string> names;
  std::ifstream file(path);
  std::string line;
  const std::string ending = "_Surface.jpg";
  while (std::getline(file, line)) {
    const std::size_t at = line.find(":=");
    if (at == std::string::npos || Trim(line.substr(0, at)) != "Second Picture") continue;
    const std::string name = Trim(line.substr(at + 2));
    if (name.size() > ending.size() &&
        name.compare(name.size() - ending.size(), ending.size(), ending) == 0 &&
        std::find(names.begin(), names.end(), name) == names.end())
      names.push_back(name);
  }
  return names;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "Usage: %s STELLAR_OBJECT_TYPES_FILE OUTPUT_FOLDER\n", argv[0]);
    return 2;
  }
  const std::vector<std::string> names = Surface_Names(argv[1]);
  if (names.empty()) {
    std::fprintf(stderr, "%s names no surface pictures\n", argv[1]);
    return 1;
  }
  const std::filesystem::path folder = argv[2];
  std::filesystem::create_directories(folder);
  for (const std::string& name : names) {
    const std::string path = (folder / name).string();
    if (!Write_Jpeg(path, Draw(Kind_Of(name)), Width, Height, Quality)) {
      std::fprintf(stderr, "Cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
