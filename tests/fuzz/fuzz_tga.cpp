// Feeds arbitrary bytes to the TGA reader and checks that a picture it reads
// is whole (a pixel for every place) and that its alpha flag matches its
// pixels; a refusal leaves no picture behind and gives a reason.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/Image_Files.h"
#include "tests/fuzz/Fuzz_Target.h"

namespace fuzz_tga {

int Test_One_Input(const std::uint8_t* data, std::size_t size) {
  TTgaImage image;
  std::string error;
  if (!Read_Tga(data, size, image, error)) {
    if (error.empty() || !image.Pixels.empty()) std::abort();
    return 0;
  }
  if (image.Width < 1 || image.Height < 1 || image.Width > Image_Max_Side ||
      image.Height > Image_Max_Side || (image.Bits != 24 && image.Bits != 32) ||
      image.Pixels.size() != std::size_t(image.Width) * image.Height)
    std::abort();
  bool alpha = false;
  for (std::uint32_t pixel : image.Pixels) alpha = alpha || (pixel & 0xFF) != 0xFF;
  if (alpha != image.HasAlpha) std::abort();
  return 0;
}

const bool Registered = Register_Fuzz_Target("fuzz_tga", Test_One_Input);

}  // namespace fuzz_tga
