// Compiled script files over arbitrary bytes: a damaged file must fail to
// load with an error, never crash, hang or allocate beyond what its size can
// justify. A file that loads must write back to bytes that load to the same
// program again.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "core/Saved_File_Layer.h"
#include "script/Script_File.h"
#include "tests/fuzz/Fuzz_Support.h"
#include "tests/fuzz/Fuzz_Target.h"

namespace fuzz_script_file {

bool Load(const std::uint8_t* data, std::size_t size, TScript_File& file) {
  TMemoryStream stream;
  stream.Write(data, size);
  stream.Set_Position(0);
  TReader reader(stream, 4096);
  Begin_Encrypted_Read(reader, false);
  try {
    return file.Load_From_Stream(reader);
  } catch (const EGame_Error&) {
    return false;
  }
}

void Save(const TScript_File& file, TMemoryStream& stream) {
  TWriter writer(stream, 4096);
  file.Save_To_Stream(writer);
  writer.Flush_Buffer();
}

int Test_One_Input(const std::uint8_t* data, std::size_t size) {
  TScript_File file;
  if (!Load(data, size, file)) return 0;
  TMemoryStream first;
  Save(file, first);
  TScript_File again;
  if (!Load(first.Memory(), std::size_t(first.Get_Size()), again)) std::abort();
  TMemoryStream second;
  Save(again, second);
  if (!Same_Bytes(first, second)) std::abort();
  return 0;
}

const bool Registered = Register_Fuzz_Target("fuzz_script_file", Test_One_Input);

}  // namespace fuzz_script_file
