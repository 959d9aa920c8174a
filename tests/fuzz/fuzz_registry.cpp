// Feeds arbitrary bytes to the settings store's reader and checks that what it
// reads survives being written and read again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/Registry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto keys = Parse_Registry_Text(text);
  const std::string written = Format_Registry_Text(keys);
  if (Format_Registry_Text(Parse_Registry_Text(written)) != written) std::abort();
  return 0;
}
