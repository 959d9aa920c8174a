// The event-log archive over arbitrary bytes: the cipher's start, the
// version text and the entries must end in a stream error or a failed load,
// never a crash, a hang or an allocation beyond what the input can justify.

#include <cstddef>
#include <cstdint>

#include "core/Global.h"
#include "core/Value_Streams.h"
#include "empire/Empire_EventLog.h"
#include "tests/fuzz/Fuzz_Target.h"
#include "turn/HistoryStatistics.h"

namespace fuzz_log_archive {

int Test_One_Input(const std::uint8_t* data, std::size_t size) {
  TMemoryStream stream;
  stream.Write(data, size);
  stream.Set_Position(0);
  TReader reader(stream, 255);
  TEmpire_Log_Entry_List list;
  try {
    Load_Log_Archive(reader, list);
  } catch (const EGame_Error&) {
    // A damaged archive is reported to the reader by these errors.
  }
  return 0;
}

const bool Registered = Register_Fuzz_Target("fuzz_log_archive", Test_One_Input);

}  // namespace fuzz_log_archive
