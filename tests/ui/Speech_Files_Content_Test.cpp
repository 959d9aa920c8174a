// The shipped speech files against the communication window: every empire
// folder's file (and the Default folder's three) holds the five variants of
// every message type and answer form, and every marker a text uses is one
// the window puts a name in for.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/GameStringUtilities.h"
#include "gamedata/AI_Datafile.h"
#include "support/Shipped_Game.h"
#include "ui/windows/diplomacy/Speech_Composer.h"

namespace {

using Speech_Files = TShipped_Game_Test;

std::vector<std::filesystem::path> Shipped_Speech_Files() {
  const std::filesystem::path empires = std::filesystem::path(OVX_RUN_DIR) / "empires";
  std::vector<std::filesystem::path> files;
  for (const auto& folder : std::filesystem::directory_iterator(empires)) {
    const std::string name = folder.path().filename().string();
    if (name != "Default") files.push_back(folder.path() / (name + "_ai_speech.txt"));
  }
  for (const char* name :
       {"Default_AI_Speech.txt", "Default_AI_Bold_Speech.txt", "Default_AI_Cautious_Speech.txt"})
    files.push_back(empires / "Default" / name);
  return files;
}

TEST_F(Speech_Files, EveryFileHoldsEveryVariantAndOnlyKnownMarkers) {
  std::set<std::string> known;
  for (int entry = Speech_Marker::First_Name; entry <= Speech_Marker::Last_Name; ++entry)
    known.insert(Lower_Case_Text(Speech_Marker_Text(entry)));
  const std::vector<std::string> keys = Speech_Keys();
  ASSERT_EQ(keys.size(), 310u);
  const std::vector<std::filesystem::path> files = Shipped_Speech_Files();
  EXPECT_GE(files.size(), 25u) << "every stock folder and the Default folder's three";
  const std::regex marker(R"(\[[^\[\]]*\])");
  for (const std::filesystem::path& file : files) {
    SCOPED_TRACE(file.string());
    TAI_Datafile speech;
    ASSERT_TRUE(speech.Load(file.string()));
    for (const std::string& key : keys) EXPECT_FALSE(speech.Get_Text(key).empty()) << key;
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    const std::string text = bytes.str();
    for (auto it = std::sregex_iterator(text.begin(), text.end(), marker);
         it != std::sregex_iterator(); ++it)
      EXPECT_TRUE(known.count(Lower_Case_Text(it->str()))) << it->str();
  }
}

}  // namespace
