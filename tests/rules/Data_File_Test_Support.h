#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "rules/Datafile_Main_Strings.h"

// A small string table with the texts the parser and loader use, installed
// as the global table for one test and removed afterwards.
class TData_File_Test : public testing::Test {
 protected:
  void SetUp() override {
    Main_Strings = std::make_unique<TDatafile_Main_Strings>();
    const char* loader_texts[] = {"Load failed \"", "Missing \"", "\" in \"", "\" in",
                                  "Bad \"",         "\" for",     "in \"",    "Bad formula \""};
    for (int n = 1; n <= 8; ++n)
      Main_Strings->Add_Section_Text(Sec::Datafile_Base_Loader, n, loader_texts[n - 1]);
    Main_Strings->Add_Section_Text(Sec::Datafile_Base_Parser, 4, "True");
    Main_Strings->Add_Section_Text(Sec::Datafile_Base_Parser, 5, "Yes");
    Main_Strings->Add_Section_Text(Sec::Datafile_Base_Parser, 6, "Random");
    Main_Strings->Add_Section_Text(Sec::Script_Parse, 1, "(");
    Main_Strings->Add_Section_Text(Sec::Script_Parse, 2, ")");
    Main_Strings->Add_Section_Text(Sec::Script_Parse, 108, ",");
  }
  void TearDown() override { Main_Strings.reset(); }

  // Writes the bytes to a fresh file of the test's own and answers its path.
  std::string Write_File(const std::string& bytes) {
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name)
      if (c == '/') c = '_';
    const std::string path = testing::TempDir() + name + "_" + std::to_string(m_files++) + ".txt";
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  // Lines joined with CR LF, with a CR LF after the last.
  static std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
  }

 private:
  int m_files = 0;
};
