// The version text of the game's files: its bytes, and the version a read
// sees during and after the read of a file.

#include "core/Game_File_Version.h"

#include <gtest/gtest.h>

#include <string>

#include "Stream_Test_Support.h"
#include "core/Global.h"

using namespace Stream_Test;

namespace {

class File_Version_Test : public testing::Test {
 protected:
  void SetUp() override {
    Reset_Scrambling();
    Initialize_Global_State();
  }
  void TearDown() override { Initialize_Global_State(); }

  // The version a read of the bytes sees, and what the read leaves behind.
  static std::pair<std::string, std::string> Read_Version(const TBytes& bytes) {
    TMemoryStream stream;
    Fill(stream, bytes);
    TReader reader(stream, 16);
    std::string during;
    {
      TFile_Version_Read read(reader);
      during = Loaded_File_Version;
    }
    return {during, Loaded_File_Version};
  }
};

TEST_F(File_Version_Test, Files_Carry_The_Programs_Version_And_Reads_See_Their_Own) {
  EXPECT_EQ(Loaded_File_Version, "2.00") << "no file read yet: the program's own";
  const TBytes written = Written(Write_File_Version);
  EXPECT_EQ(written, (TBytes{6, 4, '2', '.', '0', '0'}));
  const struct {
    TBytes bytes;
    std::string during;
  } cases[] = {
      {written, "2.00"},
      {{6, 4, '0', '.', '8', '1'}, "0.81"},
      {{6, 0}, ""},  // a file without a version text is older than any
  };
  for (const auto& c : cases) {
    const auto [during, after] = Read_Version(c.bytes);
    EXPECT_EQ(during, c.during);
    EXPECT_EQ(after, "2.00") << "the version of a file ends with its read";
  }
}

TEST_F(File_Version_Test, A_Failed_Read_Leaves_No_Version_Behind) {
  TMemoryStream stream;
  Fill(stream, {6, 4, '0', '.', '8', '1', 2, 1});
  TReader reader(stream, 16);
  EXPECT_THROW(
      {
        TFile_Version_Read read(reader);
        EXPECT_EQ(Loaded_File_Version, "0.81");
        Stream_Read_Text(reader);  // an integer stands where a text should
      },
      EStream_Read_Error);
  EXPECT_EQ(Loaded_File_Version, "2.00");
  EXPECT_THROW(Read_Version({6, 9, '1'}), EStream_Read_Error);
  EXPECT_EQ(Loaded_File_Version, "2.00");
}

}  // namespace
