// The game model started over the run folder with settings in a folder of
// its own, and the run folder's fonts registered, for the main form's and
// the painted dialogs' tests.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/Host_Interface.h"
#include "core/Struct.h"
#include "gamedata/Datafile_MainFonts.h"
#include "platform/Font_Registry.h"

struct Form_Test_World {
  std::string config;

  Form_Test_World() {
    char pattern[] = "/tmp/ovx-form-XXXXXX";
    config = mkdtemp(pattern);
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    setenv("XDG_DATA_HOME", (config + "/share").c_str(), 1);
    Install_Host(nullptr);
    const std::string run = OVX_RUN_DIR;
    EXPECT_TRUE(Initialize_Game_Model(run));
    Font_Registry::Set_Default_Font_Folder(run + "/fonts");
    std::vector<std::string> files;
    if (Main_Fonts) Main_Fonts->Get_Font_Files(files);
    for (const std::string& file : files) Font_Registry::Add_Font_Resource(run + "/fonts/" + file);
  }
  ~Form_Test_World() {
    Free_Game_Model();
    std::error_code error;
    std::filesystem::remove_all(config, error);
  }
  // The bytes of the settings file (empty when there is none).
  std::string Config_Bytes() const {
    std::string bytes;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(config)) {
      if (!entry.is_regular_file()) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      std::stringstream s;
      s << in.rdbuf();
      bytes += entry.path().string() + "\n" + s.str();
    }
    return bytes;
  }
};
