// A framework set up as the main form sets it up, over the recording device,
// with its engine log in a fresh folder.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "media/XDX_DirectX.h"
#include "platform/Display_Recording.h"

struct XDX_Test_Framework {
  std::string folder;
  TDisplay_Recording_Device device;
  TXOwner_Form form;
  std::unique_ptr<TXDirectX> dx;
  int after_start = 0, after_stop = 0;

  XDX_Test_Framework() {
    char pattern[] = "/tmp/ovx-xdx-XXXXXX";
    folder = mkdtemp(pattern);
    device.Client_Width = 1024;
    device.Client_Height = 768;
    dx = std::make_unique<TXDirectX>(form, device);
    dx->Program_Folder = folder;
    dx->AlwaysStopOnDeActivating = false;
    dx->SetBackSurfaces(1);
    dx->DisableDirect3D = false;
    dx->DisableDirectDraw = false;
    dx->LogFile = "Backup\\OVXEngine_Log.txt";
    dx->LogType = dxlogAll;
    dx->UseZBuffer = true;
    dx->OnAcceptVideoMode = [](TXDirectX&, const TVideoModeInfo& m, bool& accept) {
      accept = m.Width >= 1024 && m.Height >= 768 && m.BitCount > 8;
    };
    dx->OnAfterStart = [this](TXDirectX&) { ++after_start; };
    dx->OnAfterStop = [this](TXDirectX&) { ++after_stop; };
  }
  ~XDX_Test_Framework() {
    dx.reset();
    std::error_code error;
    std::filesystem::remove_all(folder, error);
  }

  // The log's lines without their date and time.
  std::vector<std::string> Log_Lines() const {
    std::vector<std::string> lines;
    std::ifstream in(folder + "/Backup/OVXEngine_Log.txt", std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line.size() >= 20 ? line.substr(20) : line);
    }
    return lines;
  }
  // The same without the blocks a basic surface's start writes (the start
  // sequence's own lines; the surface tests check those blocks).
  std::vector<std::string> Log_Lines_Without_Surface_Starts() const {
    std::vector<std::string> lines;
    bool inside = false;
    for (const std::string& line : Log_Lines()) {
      if (line == "TDirectDrawBasicSurface.Start - Start") inside = true;
      if (!inside) lines.push_back(line);
      if (line == "TDirectDrawBasicSurface.Start - End") inside = false;
    }
    return lines;
  }
  void Clear_Log() const {
    std::error_code error;
    std::filesystem::remove(folder + "/Backup/OVXEngine_Log.txt", error);
  }
  // The mode index of the first full-screen mode of the given size.
  int Mode_Index(int width, int height, int bits) const {
    const std::string wanted =
        std::to_string(width) + " x " + std::to_string(height) + " x " + std::to_string(bits);
    for (int i = 0; i < dx->GetVideoModesCount(); ++i) {
      std::string text;
      dx->GetVideoModeText(i, text);
      if (text == wanted) return i;
    }
    return -1;
  }
};
