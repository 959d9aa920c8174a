// Feeds arbitrary bytes to the PNG reader and checks that a picture it reads
// survives being written and read again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/Png_File.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  TPng_Picture picture, again;
  std::string failure;
  if (!Decode_Png(bytes, picture, failure)) return 0;
  if (!Decode_Png(Encode_Png(picture), again, failure) || again.Pixels != picture.Pixels ||
      again.Width != picture.Width || again.Height != picture.Height)
    std::abort();
  return 0;
}
