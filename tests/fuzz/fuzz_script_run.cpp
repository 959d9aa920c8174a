// Running compiled scripts from arbitrary bytes: the first byte picks the
// debug level, the rest is the compiled file. Whatever the file holds, its run
// must end within its small step budget without crashing, hanging or growing
// without bound, and must leave no pooled cell or frame behind.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "core/Saved_File_Layer.h"
#include "script/Script_Constant_Pool.h"
#include "script/Script_File.h"
#include "script/Script_File_Execution.h"
#include "tests/fuzz/Fuzz_Target.h"

namespace fuzz_script_run {

int Test_One_Input(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  TMemoryStream stream;
  stream.Write(data + 1, size - 1);
  stream.Set_Position(0);
  TReader reader(stream, 4096);
  Begin_Encrypted_Read(reader, false);
  TScript_File file;
  try {
    file.Load_From_Stream(reader);
  } catch (const EGame_Error&) {
    return 0;
  }
  file.Debug_Level = data[0] % 4;
  Script_Step_Budget = 2000;
  const std::string entry = file.Functions.empty() ? std::string() : file.Functions[0]->Header.Name;
  file.Execute_Main(entry);
  if (Script_Constant_Pool || !file.Call_Stack.empty() || file.Depth != 0) std::abort();
  return 0;
}

const bool Registered = Register_Fuzz_Target("fuzz_script_run", Test_One_Input);

}  // namespace fuzz_script_run
