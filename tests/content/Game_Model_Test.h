#pragma once

// A test that starts and frees the game model with settings folders of its
// own and a host that keeps every report.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/Host_Interface.h"
#include "core/Struct.h"
#include "support/Test_Host.h"

class TGame_Model_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    Settings = std::filesystem::temp_directory_path() / ("ovx_model_" + std::to_string(::getpid()));
    ::setenv("XDG_CONFIG_HOME", (Settings / "config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (Settings / "share").c_str(), 1);
    Install_Host(std::make_unique<TTest_Host>(Reports));
  }
  void TearDown() override {
    Free_Game_Model();
    Install_Host(nullptr);
    std::filesystem::remove_all(Settings);
  }

  std::filesystem::path Settings;
  std::vector<std::string> Reports;
};
