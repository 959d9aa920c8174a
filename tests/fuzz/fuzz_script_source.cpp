// Script sources over arbitrary bytes: the compiler refuses a bad source with
// a located message, never crashes, hangs or recurses without bound. A
// source it compiles gives a program that the game reads back and writes to
// the same bytes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "rules/Datafile_Main_Strings.h"
#include "tests/fuzz/Fuzz_Support.h"
#include "tests/fuzz/Fuzz_Target.h"
#include "tools/scriptc/Script_Parse.h"

namespace fuzz_script_source {

// The shipped string table of the source tree: keywords and names.
bool Load_Table() {
  return Load_Main_Strings_File(std::string(OVX_SOURCE_DIR) + "/content/data/MainStrings.txt");
}

void Save(const TScript_File& program, TMemoryStream& stream) {
  TWriter writer(stream, 4096);
  program.Save_To_Stream(writer);
  writer.Flush_Buffer();
}

int Test_One_Input(const std::uint8_t* data, std::size_t size) {
  static const bool loaded = Load_Table();
  if (!loaded) return 0;
  TScript_File program;
  try {
    Compile_Script_Source(std::string(reinterpret_cast<const char*>(data), size), "fuzz.ovs",
                          program);
  } catch (const EScript_Parse_Error& error) {
    if (error.Position.Line < 1 || error.Position.Column < 1) std::abort();
    return 0;
  }
  TMemoryStream first;
  Save(program, first);
  first.Set_Position(0);
  TScript_File again;
  {
    TReader reader(first, 4096);
    if (!again.Load_From_Stream(reader)) std::abort();
  }
  TMemoryStream second;
  Save(again, second);
  if (!Same_Bytes(first, second)) std::abort();
  return 0;
}

const bool Registered = Register_Fuzz_Target("fuzz_script_source", Test_One_Input);

}  // namespace fuzz_script_source
