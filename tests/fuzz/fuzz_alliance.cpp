// The event log and the alliance list over arbitrary bytes: a damaged or
// hostile record must end in a false answer or a stream error, never a crash,
// a hang or an allocation beyond what the input can justify. A record that
// loads must save to bytes that load again.
//
// The first byte picks the file version the reader assumes (bits 0-2, one
// per version gate) and the record (bit 3: the alliance list, else an event
// log).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <type_traits>

#include "core/Global.h"
#include "core/Value_Streams.h"
#include "empire/Alliance.h"
#include "empire/EmpireList.h"
#include "tests/fuzz/Fuzz_Target.h"

namespace fuzz_alliance {

const char* const Versions[] = {"2.00", "1.66", "1.65", "1.24", "1.23", "1.15", "1.14", "0.81"};

template <class TRecord>
bool Load(TRecord& record, TMemoryStream& stream) {
  stream.Set_Position(0);
  TReader reader(stream, 255);
  if constexpr (std::is_same_v<TRecord, TAlliance_List>)
    return record.Load_From_Stream(reader, 0);
  else
    return record.Load_From_Stream(reader);
}

template <class TRecord>
void Save(const TRecord& record, TMemoryStream& stream) {
  TWriter writer(stream, 4096);
  if constexpr (std::is_same_v<TRecord, TAlliance_List>)
    record.Save_To_Stream(writer, 0);
  else
    record.Save_To_Stream(writer);
}

// Loads the bytes; what loads must save and load again.
template <class TRecord>
void Check(const std::uint8_t* data, std::size_t size) {
  TMemoryStream input;
  input.Write(data, size);
  TRecord record;
  try {
    if (!Load(record, input)) return;
  } catch (const EGame_Error&) {
    return;  // a damaged record is reported by these errors
  }
  TMemoryStream saved;
  Save(record, saved);
  Loaded_File_Version = Versions[0];
  TRecord again;
  if (!Load(again, saved)) std::abort();
}

int Test_One_Input(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t choice = data[0];
  Loaded_File_Version = Versions[choice & 7];
  Empire_List = std::make_unique<TEmpire_List>();
  Empire_List->Set_Count(4);
  Alliance_List = std::make_unique<TAlliance_List>();
  if (choice & 8)
    Check<TAlliance_List>(data + 1, size - 1);
  else
    Check<TEmpire_Log_Entry_List>(data + 1, size - 1);
  Alliance_List.reset();
  Empire_List.reset();
  return 0;
}

const bool Registered = Register_Fuzz_Target("fuzz_alliance", Test_One_Input);

}  // namespace fuzz_alliance
