// The empire stream over arbitrary bytes: every damaged or hostile record
// must end in a stream error or a failed load, never a crash, a hang or an
// allocation beyond what the input can justify.
//
// The first byte picks the file version the record claims and the form:
// bits 0-2 the version, bit 3 the changes-only form, bit 4 the empire-file
// form, bit 5 a whole list of empires instead of one empire.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/Global.h"
#include "core/Value_Streams.h"
#include "empire/EmpireList.h"
#include "rules/Datafile_Formula_List.h"
#include "tests/fuzz/Fuzz_Target.h"

namespace fuzz_empire {

const char* const Versions[] = {"2.00", "1.66", "1.46", "1.28", "1.27", "0.82", "0.81", "0.75"};

int Test_One_Input(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t choice = data[0];
  Loaded_File_Version = Versions[choice & 7];
  // Stored ability formulas join the list: a fresh one per input.
  Formula_List = std::make_unique<TFormula_List>();
  Empire_List = std::make_unique<TEmpire_List>();
  Empire_List->Set_Count(4);
  TMemoryStream stream;
  stream.Write(data + 1, size - 1);
  stream.Set_Position(0);
  TReader reader(stream, 255);
  try {
    if (choice & 32) {
      Empire_List->Load(reader);
    } else {
      TEmpire empire;
      empire.Load(reader, (choice & 8) != 0, (choice & 16) != 0);
    }
  } catch (const EGame_Error&) {
    // A damaged record is reported to the loader by these errors.
  }
  Empire_List.reset();
  Formula_List.reset();
  return 0;
}

const bool Registered = Register_Fuzz_Target("fuzz_empire", Test_One_Input);

}  // namespace fuzz_empire
