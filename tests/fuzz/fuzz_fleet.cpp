// An empire's fleet list over arbitrary bytes: a damaged or hostile record
// must end in a failed load or a stream error, never a crash, a hang or an
// allocation beyond what the input can justify. A list that loads must save
// to bytes that load again and save the same.
//
// The first byte picks the file version the reader assumes (bits 0-1: one
// per version gate of the fleet record).

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "Fuzz_Support.h"
#include "core/Global.h"
#include "core/Value_Streams.h"
#include "empire/Empire.h"
#include "tests/fuzz/Fuzz_Target.h"

namespace fuzz_fleet {

const char* const Versions[] = {"2.00", "1.45", "1.44", "0.81"};

bool Load(TEmpire_Fleet_List& list, TReader& reader) {
  try {
    return list.Load_From_Stream(reader);
  } catch (const EGame_Error&) {
    return false;  // a damaged record is reported by these errors
  }
}

int Test_One_Input(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  Loaded_File_Version = Versions[data[0] & 3];
  TEmpire owner;
  TEmpire_Fleet_List first(owner), second(owner);
  Check_Record(
      data + 1, size - 1, first, second, Load,
      [](const TEmpire_Fleet_List& list, TWriter& writer) { list.Save_To_Stream(writer); },
      Versions[0]);
  return 0;
}

const bool Registered = Register_Fuzz_Target("fuzz_fleet", Test_One_Input);

}  // namespace fuzz_fleet
