// Whole files replaced by a new file renamed into their place: what stood
// there (a file, a link and the file it leads to) and what is left on a
// failure.
#include "platform/Game_Files.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string File_Replace_Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(File_Replace, ReplacesWhatStandsThereAndNeverWritesThroughALink) {
  char pattern[] = "/tmp/ovx-replace-XXXXXX";
  const fs::path root = mkdtemp(pattern);
  std::ofstream(root / "old.txt", std::ios::binary) << "old";
  std::ofstream(root / "kept.txt", std::ios::binary) << "kept";
  fs::create_symlink(root / "kept.txt", root / "link.txt");
  fs::create_symlink(root / "nowhere.txt", root / "dangling.txt");
  for (const char* name : {"new.txt", "old.txt", "link.txt", "dangling.txt"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(Game_Files::Write_File_Replacing((root / name).string(), "fresh\r\n"));
    EXPECT_FALSE(fs::is_symlink(root / name));
    EXPECT_EQ(File_Replace_Read(root / name), "fresh\r\n");
  }
  EXPECT_EQ(File_Replace_Read(root / "kept.txt"), "kept");
  EXPECT_FALSE(fs::exists(root / "nowhere.txt"));
  // A folder in the way, and a folder that is not there: no file is left
  // beside the six entries.
  fs::create_directories(root / "folder.txt" / "inside");
  EXPECT_FALSE(Game_Files::Write_File_Replacing((root / "folder.txt").string(), "x"));
  EXPECT_FALSE(Game_Files::Write_File_Replacing((root / "missing" / "a.txt").string(), "x"));
  EXPECT_EQ(std::distance(fs::directory_iterator(root), fs::directory_iterator()), 6);
  fs::remove_all(root);
}

}  // namespace
