// Feeds arbitrary bytes, cut where the first byte says, to the session
// stream's frame reader and reads every frame's body: no frame is longer than
// the bound, and a broken stream takes nothing more.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/Net_Frames.h"
#include "tests/fuzz/Fuzz_Target.h"

namespace fuzz_net_frames {

int Test_One_Input(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t step = std::size_t(data[0]) + 1;
  TNet_Frame_Reader reader;
  std::vector<TNet_Frame> frames;
  for (std::size_t at = 1; at < size; at += step) {
    const bool whole = reader.Feed(data + at, std::min(step, size - at), frames);
    if (!whole && !reader.Broken()) std::abort();
    if (!whole) break;
  }
  if (reader.Broken() && reader.Feed(data, size, frames)) std::abort();
  for (const TNet_Frame& frame : frames) {
    if (frame.Body.size() + 1 > Net_Frame_Bound) std::abort();
    if (const auto join = Decode_Net_Join(frame.Body)) {
      if (Encode_Net_Join(*join) != frame.Body) std::abort();
    }
    if (Net_Body_Id(frame.Body).has_value() != (frame.Body.size() >= 4)) std::abort();
  }
  return 0;
}

const bool Registered = Register_Fuzz_Target("fuzz_net_frames", Test_One_Input);

}  // namespace fuzz_net_frames
