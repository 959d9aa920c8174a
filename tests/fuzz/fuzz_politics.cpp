// Diplomacy's records over arbitrary bytes: a political status, a message
// or a queue of pending messages must load or fail cleanly, never crash,
// hang or allocate beyond what the input can justify; what loads saves back
// to bytes that load the same.
//
// The first byte picks the file version the record claims (bits 0-2) and
// the record (bits 3-5: status, message, pending queue, package, combat
// report; the higher values also a package).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "combat_model/Combat_MessageValues.h"
#include "core/Global.h"
#include "core/Value_Streams.h"
#include "empire/Alliance.h"
#include "empire/EmpireList.h"
#include "empire/Empire_PendingMessages.h"
#include "empire/Politics_MessagePackage.h"
#include "empire/Politics_PoliticalStatus.h"
#include "tests/fuzz/Fuzz_Target.h"

namespace fuzz_politics {

const char* const Versions[] = {"2.00", "1.66", "1.55", "1.38", "0.82", "0.77", "0.76", "0.75"};

template <typename TRecord, typename TLoad, typename TSave>
void Check(const std::uint8_t* data, std::size_t size, TLoad load, TSave save) {
  TMemoryStream stream;
  stream.Write(data, size);
  stream.Set_Position(0);
  TReader reader(stream, 255);
  TRecord record{};
  try {
    if (!load(record, reader)) return;
  } catch (const EGame_Error&) {
    return;  // a damaged record is reported by these errors
  }
  // What loaded is written in today's form and must read back the same.
  const std::string version = Loaded_File_Version;
  Loaded_File_Version = Versions[0];
  TMemoryStream first;
  {
    TWriter writer(first, 60000);
    save(record, writer);
  }
  first.Set_Position(0);
  TReader again(first, 255);
  TRecord reloaded{};
  if (!load(reloaded, again)) std::abort();
  TMemoryStream second;
  {
    TWriter writer(second, 60000);
    save(reloaded, writer);
  }
  if (first.Get_Size() != second.Get_Size() ||
      std::memcmp(first.Memory(), second.Memory(), first.Get_Size()) != 0)
    std::abort();
  Loaded_File_Version = version;
}

int Test_One_Input(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t choice = data[0];
  Loaded_File_Version = Versions[choice & 7];
  Empire_List = std::make_unique<TEmpire_List>();
  Empire_List->Set_Count(4);
  Alliance_List = std::make_unique<TAlliance_List>();
  ++data;
  --size;
  switch ((choice >> 3) & 7) {
    case 0:
      Check<TPolitical_Status>(
          data, size, [](TPolitical_Status& s, TReader& r) { return s.Load_From_Stream(r, false); },
          [](const TPolitical_Status& s, TWriter& w) { s.Save_To_Stream(w, false); });
      break;
    case 1:
      Check<TPolitics_Message_Values>(
          data, size, [](TPolitics_Message_Values& m, TReader& r) { return m.Load_From_Stream(r); },
          [](const TPolitics_Message_Values& m, TWriter& w) { m.Save_To_Stream(w); });
      break;
    case 2:
      Check<TEmpire_PendingMessages>(
          data, size, [](TEmpire_PendingMessages& q, TReader& r) { return q.Load_From_Stream(r); },
          [](const TEmpire_PendingMessages& q, TWriter& w) { q.Save_To_Stream(w); });
      break;
    case 4:
      Check<TCombat_Message_Values>(
          data, size, [](TCombat_Message_Values& c, TReader& r) { return c.Load(r); },
          [](const TCombat_Message_Values& c, TWriter& w) { c.Save(w); });
      break;
    default:
      Check<TMessage_Package>(
          data, size, [](TMessage_Package& p, TReader& r) { return p.Load_From_Stream(r); },
          [](const TMessage_Package& p, TWriter& w) { p.Save_To_Stream(w); });
      break;
  }
  Alliance_List.reset();
  Empire_List.reset();
  return 0;
}

const bool Registered = Register_Fuzz_Target("fuzz_politics", Test_One_Input);

}  // namespace fuzz_politics
