// A drawing helper on a started framework over the recording device, with
// the path settings, a reporting host and the debug log in a fresh program
// folder, small sheets written there by the tests, and the render target's
// pixels read back.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "XDX_Picture_Files.h"
#include "core/Debug_Log.h"
#include "core/Global.h"
#include "core/Host_Interface.h"
#include "core/MachineOptions.h"
#include "core/Path_Settings.h"
#include "empire/Alliance.h"
#include "empire/EmpireList.h"
#include "empire/Race.h"
#include "media/Display_Object.h"
#include "media/Texture_List.h"
#include "support/Test_Host.h"

struct Display_Sets_World {
  XDX_Picture_Framework f;
  std::vector<std::string> reports;
  std::string saved_root = Game_Root_Folder;
  std::unique_ptr<TDisplay_Object> d;

  Display_Sets_World() {
    Game_Root_Folder = f.folder + "\\";
    Install_Host(std::make_unique<TTest_Host>(reports));
    Machine_Options = std::make_unique<TMachine_Options>();
    Path_Settings = std::make_unique<TPath_Settings>();
    Debug_Flags.fill(false);
    Switch_Debug_Log_On();
  }
  ~Display_Sets_World() {
    d.reset();
    Texture_Cache.reset();
    Alliance_List.reset();
    Race_List.reset();
    Empire_List.reset();
    Path_Settings.reset();
    Machine_Options.reset();
    Install_Host(nullptr);
    Number_Of_Players = 0;
    Game_Root_Folder = saved_root;
  }

  // The helper (its basic sheets read from what is written so far), with
  // the reports of its creation dropped.
  TDisplay_Object& Helper() {
    d = std::make_unique<TDisplay_Object>(*f.dx);
    reports.clear();
    return *d;
  }

  // A 24-bit bitmap at a game path ("\" between folders, as the getters give it).
  void Write_Bmp(const std::string& game_path, int width, int height,
                 const std::function<std::uint32_t(int, int)>& rgb) const {
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) pixels.push_back(rgb(x, y));
    const std::vector<std::uint8_t> bytes = XDX_Pictures::Bmp24(width, height, pixels);
    Write_Bytes(game_path, std::string(bytes.begin(), bytes.end()));
  }
  void Write_Bytes(const std::string& game_path, const std::string& bytes) const {
    std::string path = game_path;
    std::replace(path.begin(), path.end(), '\\', '/');
    const std::filesystem::path file(path);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
  }
  std::string Game_File(const std::string& folder, const std::string& name) const {
    return Path_Settings->Get_Game_File(folder, name);
  }

  // The render target, filled with one colour (0x00RRGGBB).
  void Clear_Target(std::uint32_t rgb) const { f.dx->RenderTarget().FillColor(Pixel_Of(rgb)); }
  std::uint32_t Pixel_Of(std::uint32_t rgb) const {
    return f.dx->RenderTarget().RGBToPixel(static_cast<std::uint8_t>(rgb >> 16),
                                           static_cast<std::uint8_t>(rgb >> 8),
                                           static_cast<std::uint8_t>(rgb));
  }
  std::uint32_t Target_Pixel(int x, int y) const {
    const TDisplay_Surface* s = f.device.Surface(f.dx->RenderTarget().Surface());
    return f.Pixel(*s, x, y) & 0xFFFFFF;
  }
  // The number of pixels of the area whose colour differs from `expected`
  // (0x00RRGGBB of the target point), with the first few reported.
  int Differing(int left, int top, int right, int bottom,
                const std::function<std::uint32_t(int, int)>& expected) const {
    int differing = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) {
        const std::uint32_t want = Pixel_Of(expected(x, y)) & 0xFFFFFF;
        const std::uint32_t got = Target_Pixel(x, y);
        if (got != want && differing++ < 4)
          ADD_FAILURE() << "at " << x << "," << y << std::hex << ": 0x" << got << " for 0x" << want;
      }
    return differing;
  }

  bool Reported(const std::string& text) const {
    for (const std::string& r : reports)
      if (r.find(text) != std::string::npos) return true;
    return false;
  }
  std::string Debug_Log() const {
    std::ifstream file(std::filesystem::path(f.folder) / "Backup" / "OVXGame_Log.txt");
    std::stringstream content;
    content << file.rdbuf();
    return content.str();
  }
};

// A picture colour that is never a colour key: every pixel differs by its
// place, blue stays in the middle.
inline std::uint32_t Display_Sets_Colour(int x, int y) {
  return (static_cast<std::uint32_t>(x * 5 + 7) & 0xFF) << 16 |
         (static_cast<std::uint32_t>(y * 3 + 11) & 0xFF) << 8 | 0x60;
}
