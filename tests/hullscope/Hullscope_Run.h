#pragma once

// Runs the real Hullscope program of the run folder in a folder of the
// test's own and reads back what it wrote: the helpers its tests share.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/Png_File.h"

namespace Hullscope_Run {

namespace fs = std::filesystem;

inline fs::path Program() {
  return fs::path(OVX_RUN_DIR) / "utilities" / "hullscope" / "Hullscope";
}

inline fs::path Shipped_Set(const std::string& set) {
  return fs::path(OVX_RUN_DIR) / "empires" / set / (set + "_model_classes.txt");
}

// The shipped ship sets: every empire folder with a model class file.
inline std::vector<std::string> Shipped_Sets() {
  std::vector<std::string> sets;
  for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(OVX_RUN_DIR) / "empires"))
    if (fs::exists(Shipped_Set(entry.path().filename().string())))
      sets.push_back(entry.path().filename().string());
  std::sort(sets.begin(), sets.end());
  return sets;
}

inline std::string Read_File(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void Write_File(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// A new empty folder of the test's own under the build's tests folder.
inline fs::path New_Folder(const std::string& name) {
  const fs::path folder = fs::path(OVX_RUN_DIR).parent_path() / "tests" /
                          ("hullscope_" + name + "_" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

struct TResult {
  int Exit_Code = -1;
  std::string Output;  // standard output
  std::string Errors;  // standard error
  std::string Sizes;   // ShipSizes.txt of the folder it ran in ("" when none)
  bool Sizes_Written = false;
};

// Runs "Hullscope --set <class file> [--commands] --frames N [--screenshot]"
// offscreen in the folder, with the commands' lines written to a file.
inline TResult Run_Viewer(const fs::path& folder, const std::string& class_file,
                          const std::vector<std::string>& commands = {}, int frames = 1,
                          const std::string& screenshot = {}, const fs::path& program = Program(),
                          const std::string& prefix = {}) {
  fs::remove(folder / "ShipSizes.txt");
  std::string arguments = " --set '" + class_file + "' --frames " + std::to_string(frames);
  if (!commands.empty()) {
    std::string text;
    for (const std::string& line : commands) text += line + "\n";
    const fs::path file = folder.parent_path() / (folder.filename().string() + "_commands.txt");
    Write_File(file, text);
    arguments += " --commands '" + file.string() + "'";
  }
  if (!screenshot.empty()) arguments += " --screenshot '" + screenshot + "'";
  const fs::path out = folder.parent_path() / (folder.filename().string() + "_out.txt");
  const fs::path err = folder.parent_path() / (folder.filename().string() + "_err.txt");
  const std::string command = "cd '" + folder.string() + "' && " + prefix +
                              "SDL_VIDEODRIVER=offscreen '" + program.string() + "'" + arguments +
                              " >'" + out.string() + "' 2>'" + err.string() + "'";
  TResult result;
  // A crash of the leak checker's own tracer as the viewer ends is not the
  // viewer's verdict: it runs again, up to three times in all, as the test
  // command runs the test programs again. The scene test alone starts the
  // viewer once for each of the two dozen ship sets.
  for (int run = 1; run <= 3; ++run) {
    fs::remove(folder / "ShipSizes.txt");
    const int status = std::system(command.c_str());
    result.Exit_Code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.Output = Read_File(out);
    result.Errors = Read_File(err);
    if (result.Errors.find("Tracer caught signal") == std::string::npos) break;
  }
  result.Sizes_Written = fs::exists(folder / "ShipSizes.txt");
  result.Sizes = Read_File(folder / "ShipSizes.txt");
  return result;
}

// The report's models: each model's lines (CR LF taken off), in order.
using TBlocks = std::vector<std::vector<std::string>>;
inline TBlocks Blocks_Of(const std::string& sizes) {
  TBlocks blocks;
  std::size_t start = 0;
  while (start < sizes.size()) {
    const std::size_t end = sizes.find("\r\n", start);
    const std::string line = sizes.substr(start, end - start);
    start = end == std::string::npos ? sizes.size() : end + 2;
    if (line.find(" =============================== ") != std::string::npos) blocks.emplace_back();
    if (!blocks.empty()) blocks.back().push_back(line);
  }
  return blocks;
}

// The report's number rules, written out here on their own.
inline std::string Fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

inline std::string Column(double value) {
  std::string text = Fixed(value, 4) + ", ";
  return std::string(text.size() < 12 ? 12 - text.size() : 0, ' ') + text;
}

inline std::string Point_Line(const std::string& kind, int n, double x, double y, double z,
                              const std::string& tail) {
  return "    " + kind + " Point " + std::to_string(n) + ": " + Column(x) + Column(y) + Column(z) +
         std::string(6, ' ') + tail;
}

inline std::string Triple(double x, double y, double z) {
  return Fixed(x, 4) + ", " + Fixed(y, 4) + ", " + Fixed(z, 4);
}

inline TPng_Picture Read_Picture(const fs::path& path) {
  TPng_Picture picture;
  std::string failure;
  Read_Png_File(path.string(), picture, failure);
  return picture;
}

// Pixels in the box about (x, y) that are not black.
inline int Lit_Pixels(const TPng_Picture& picture, int x, int y, int half) {
  int lit = 0;
  for (int py = y - half; py <= y + half; ++py)
    for (int px = x - half; px <= x + half; ++px)
      if (px >= 0 && py >= 0 && px < picture.Width && py < picture.Height &&
          (picture.Pixels[static_cast<std::size_t>(py * picture.Width + px)] & 0xFFFFFF) != 0)
        ++lit;
  return lit;
}

// The records of a class file: each a map of key to value.
inline std::vector<std::map<std::string, std::string>> Class_Records(const fs::path& file) {
  std::vector<std::map<std::string, std::string>> records;
  std::istringstream in(Read_File(file));
  bool inside = false, fresh = true;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line == "*BEGIN*") inside = true;
    if (line == "*END*") inside = false;
    const std::size_t sign = line.find(" := ");
    if (!inside || sign == std::string::npos) {
      fresh = fresh || line.empty();
      continue;
    }
    if (fresh) records.emplace_back();
    fresh = false;
    records.back()[line.substr(0, sign)] = line.substr(sign + 4);
  }
  return records;
}

inline double Value(const std::map<std::string, std::string>& record, const std::string& key) {
  const auto found = record.find(key);
  return found == record.end() ? 0.0 : static_cast<double>(std::stof(found->second));
}

}  // namespace Hullscope_Run
