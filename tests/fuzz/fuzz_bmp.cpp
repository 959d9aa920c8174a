// Feeds arbitrary bytes to the bitmap reader and checks that a picture it
// reads is whole: a pixel for every place, an index for each one of an indexed
// picture and a colour table of at most 256 entries; a refusal leaves no
// picture behind and gives a reason.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/Image_Files.h"
#include "tests/fuzz/Fuzz_Target.h"

namespace fuzz_bmp {

int Test_One_Input(const std::uint8_t* data, std::size_t size) {
  TPlatform_Bitmap bitmap;
  std::string error;
  if (!Read_Bmp(data, size, bitmap, error)) {
    if (error.empty() || !bitmap.Pixels.empty()) std::abort();
    return 0;
  }
  const std::size_t count = std::size_t(bitmap.Width) * std::size_t(bitmap.Height);
  const bool indexed = bitmap.Bits <= 8;
  if (bitmap.Width < 1 || bitmap.Height < 1 || bitmap.Width > Image_Max_Side ||
      bitmap.Height > Image_Max_Side || bitmap.Pixels.size() != count ||
      bitmap.Indices.size() != (indexed ? count : 0) || bitmap.Palette.size() > 256)
    std::abort();
  if (!bitmap.Has_Alpha)
    for (std::uint32_t pixel : bitmap.Pixels)
      if (pixel >> 24) std::abort();
  return 0;
}

const bool Registered = Register_Fuzz_Target("fuzz_bmp", Test_One_Input);

}  // namespace fuzz_bmp
