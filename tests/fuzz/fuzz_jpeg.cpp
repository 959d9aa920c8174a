// Feeds arbitrary bytes to the JPEG reader: the library's faults must come
// back as refusals with a reason, and a picture it reads must be whole (a
// pixel for every place; a grey one with an index for each and its grey ramp).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/Image_Files.h"
#include "tests/fuzz/Fuzz_Target.h"

namespace fuzz_jpeg {

int Test_One_Input(const std::uint8_t* data, std::size_t size) {
  TPlatform_Bitmap bitmap;
  std::string error;
  if (!Read_Jpeg(data, size, bitmap, error)) {
    if (error.empty() || !bitmap.Pixels.empty()) std::abort();
    return 0;
  }
  const std::size_t count = std::size_t(bitmap.Width) * std::size_t(bitmap.Height);
  const bool grey = bitmap.Bits == 8;
  if (bitmap.Width < 1 || bitmap.Height < 1 || bitmap.Width > Image_Max_Side ||
      bitmap.Height > Image_Max_Side || (!grey && bitmap.Bits != 24) ||
      bitmap.Pixels.size() != count || bitmap.Indices.size() != (grey ? count : 0) ||
      bitmap.Palette.size() != (grey ? 256u : 0u))
    std::abort();
  return 0;
}

const bool Registered = Register_Fuzz_Target("fuzz_jpeg", Test_One_Input);

}  // namespace fuzz_jpeg
