// Feeds arbitrary bytes to the settings store's reader and checks that what it
// reads survives being written and read again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/Registry.h"
#include "tests/fuzz/Fuzz_Target.h"

namespace fuzz_registry {

int Test_One_Input(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::string written = TRegistry_Keys::Parse(text).Format();
  if (TRegistry_Keys::Parse(written).Format() != written) std::abort();
  return 0;
}

const bool Registered = Register_Fuzz_Target("fuzz_registry", Test_One_Input);

}  // namespace fuzz_registry
