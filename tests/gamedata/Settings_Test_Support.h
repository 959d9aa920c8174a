#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/Global.h"
#include "core/Path_Settings.h"
#include "rules/Datafile_Formula_List.h"
#include "rules/Datafile_Main_Strings.h"
#include "tests/rules/Rules_Test_Support.h"

// The shipped string table, path settings over the run folder and an empty
// formula list, for one test.
class TShipped_Data_Test : public TRun_Folder_Test {
 protected:
  void SetUp() override {
    TRun_Folder_Test::SetUp();
    Formula_List = std::make_unique<TFormula_List>();
  }
  void TearDown() override {
    for (const std::string& path : m_paths) std::remove(path.c_str());
    Formula_List.reset();
    TRun_Folder_Test::TearDown();
  }

  static std::string Run_File(const std::string& name) {
    return std::string(OVX_RUN_DIR) + "/data/" + name;
  }
  static std::string Read_File(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Writes the bytes to a file of the test's own and answers its path.
  std::string Write_File(const std::string& bytes) {
    const std::string path = testing::TempDir() + "ovx_gamedata_" + std::to_string(::getpid()) +
                             "_" + std::to_string(m_files++) + ".txt";
    std::ofstream(path, std::ios::binary) << bytes;
    m_paths.push_back(path);
    return path;
  }
  // A data file holding the lines as records.
  std::string Write_Data_File(const std::vector<std::string>& lines) {
    std::string text = "// test\r\n*BEGIN*\r\n\r\n\r\n";
    for (const std::string& line : lines) text += line + "\r\n";
    return Write_File(text + "\r\n*END*\r\n\r\n");
  }
  static std::string Key(int section, int entry) { return Main_Strings->Get_Text(section, entry); }

 private:
  int m_files = 0;
  std::vector<std::string> m_paths;
};
