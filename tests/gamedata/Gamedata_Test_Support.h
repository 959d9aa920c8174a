#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/Global.h"
#include "core/Host_Interface.h"
#include "core/Path_Settings.h"
#include "rules/Datafile_Main_Strings.h"
#include "tests/rules/Rules_Test_Support.h"

// Collects the reports the loaders show instead of printing them.
class TRecording_Host : public THost {
 public:
  struct TReport {
    std::string Title;
    std::vector<std::string> Lines;
  };
  std::vector<TReport>& Reports;
  std::vector<std::string> Textures;
  explicit TRecording_Host(std::vector<TReport>& reports) : Reports(reports) {}
  void Show_List(const std::string& title, const std::vector<std::string>& lines) override {
    Reports.push_back({title, lines});
  }
  int Load_Texture(const std::string& path, int, bool) override {
    Textures.push_back(path);
    return static_cast<int>(Textures.size());
  }
};

// The shipped string table, path settings over the run folder and a host
// that records reports; data files written by a test go to a folder of its own.
class TGamedata_Test : public TRun_Folder_Test {
 protected:
  void SetUp() override {
    TRun_Folder_Test::SetUp();
    auto host = std::make_unique<TRecording_Host>(Reports);
    Recorder = host.get();
    Install_Host(std::move(host));
    Folder = std::filesystem::path(testing::TempDir()) /
             ("ovx_gamedata_" + std::to_string(::getpid()) + "_" +
              testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(Folder);
  }
  void TearDown() override {
    TRun_Folder_Test::TearDown();
    std::filesystem::remove_all(Folder);
  }

  static std::string Key(int section, int entry) { return Main_Strings->Get_Text(section, entry); }

  // A data file of the given records (each a list of "Key := Value" lines).
  std::string Write_Data_File(const std::string& name,
                              const std::vector<std::vector<std::string>>& records) {
    std::string text = "// test file\r\n*BEGIN*\r\n\r\n\r\n";
    for (const auto& record : records) {
      for (const auto& line : record) text += line + "\r\n";
      text += "\r\n";
    }
    text += "*END*\r\n\r\n";
    const std::string path = (Folder / name).string();
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  std::vector<TRecording_Host::TReport> Reports;
  TRecording_Host* Recorder = nullptr;
  std::filesystem::path Folder;
};
