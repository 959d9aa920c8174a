// Feeds arbitrary bytes to the PNG reader and checks that a picture it reads
// survives being written and read again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/Png_File.h"
#include "tests/fuzz/Fuzz_Target.h"

namespace fuzz_png {

int Test_One_Input(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  TPng_Picture picture, again;
  std::string failure;
  if (!Decode_Png(bytes, picture, failure)) return 0;
  if (!Decode_Png(Encode_Png(picture), again, failure) || again.Pixels != picture.Pixels ||
      again.Width != picture.Width || again.Height != picture.Height)
    std::abort();
  return 0;
}

const bool Registered = Register_Fuzz_Target("fuzz_png", Test_One_Input);

}  // namespace fuzz_png
