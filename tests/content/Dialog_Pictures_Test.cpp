// The backgrounds of the generic dialogs in the run folder: each decodes at
// exactly its dialog's size, is transparent (magenta) at its outer corner
// and opaque where the title strip and the dialog's text, list, edit or bar
// area lie.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/Image_Files.h"
#include "support/Read_File.h"

namespace {

namespace fs = std::filesystem;

struct Dialog_Picture {
  const char* File;
  int Width, Height;
  int Title_X, Area_X, Area_Y;  // a point of the title strip, one of the area
};

constexpr Dialog_Picture Dialog_Pictures[] = {
    {"Dlg_MessageBox.bmp", 522, 292, 129, 200, 100},
    {"Dlg_MessageEditBox.bmp", 522, 292, 129, 300, 212},
    {"Dlg_List.bmp", 492, 410, 129, 200, 200},
    {"Dlg_List_Edit.bmp", 536, 546, 129, 300, 466},
    {"Dlg_Select_List.bmp", 536, 546, 129, 300, 466},
    {"Dlg_Report_Frame.bmp", 512, 710, 114, 250, 300},
    {"Dlg_ProgressBar.bmp", 704, 70, 108, 400, 46},
};

TEST(Dialog_Pictures, EachHasItsDialogsSizeAndIsKeyedOnlyOutsideTheFrame) {
  for (const Dialog_Picture& need : Dialog_Pictures) {
    SCOPED_TRACE(need.File);
    const fs::path path = fs::path(OVX_RUN_DIR) / "pictures" / "ui" / need.File;
    ASSERT_TRUE(std::ifstream(path, std::ios::binary)) << "missing";
    const std::vector<std::uint8_t> bytes = Read_File(path);
    TPlatform_Bitmap bitmap;
    std::string error;
    ASSERT_TRUE(Read_Bmp(bytes.data(), bytes.size(), bitmap, error)) << error;
    EXPECT_EQ(bitmap.Width, need.Width);
    EXPECT_EQ(bitmap.Height, need.Height);
    if (bitmap.Width != need.Width || bitmap.Height != need.Height) continue;
    auto at = [&](int x, int y) {
      return bitmap.Pixels[std::size_t(y) * bitmap.Width + x] & 0xFFFFFF;
    };
    constexpr std::uint32_t Magenta = 0xFF00FF;
    EXPECT_EQ(at(0, 0), Magenta) << "the corner lies outside the frame";
    EXPECT_EQ(at(need.Width - 1, 0), Magenta);
    EXPECT_NE(at(need.Title_X, 12), Magenta) << "the title strip";
    EXPECT_NE(at(need.Area_X, need.Area_Y), Magenta) << "the dialog's area";
  }
}

}  // namespace
