// Value streams and the saved-file layer over arbitrary bytes: every damaged
// input must end in a stream error (or wrong values), never a crash, a hang
// or an allocation beyond what the input can justify.
//
// The first byte picks the path: 0 the mixed test file scrambled, 1 the same
// plain, 2 a sequence of single reads, 3 the rest written as a compressed file
// and loaded through the saved-file layer.

#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "core/Saved_File_Layer.h"
#include "core/Value_Streams.h"
#include "tests/core/Mixed_Values.h"
#include "tests/fuzz/Fuzz_Target.h"

namespace fuzz_value_stream {

void Read_Single_Values(TReader& reader, std::uint8_t choice) {
  Begin_Encrypted_Read(reader, (choice & 1) != 0);
  TLongintList longs;
  TWordList words;
  TbyteList bytes;
  TSingleList singles;
  TStream_String_List texts;
  TBitList bits;
  float x, y, z;
  for (int i = 0; i < 64 && reader.Bytes_Left() > 0; ++i) {
    choice = std::uint8_t(choice * 37 + 11);
    switch (choice % 16) {
      case 0:
        Stream_Read_Boolean(reader);
        break;
      case 1:
        Stream_Read_Byte(reader);
        break;
      case 2:
        Stream_Read_Word(reader);
        break;
      case 3:
        Stream_Read_Integer(reader);
        break;
      case 4:
        Stream_Read_Cardinal(reader);
        break;
      case 5:
        Stream_Read_Double(reader);
        break;
      case 6:
        Stream_Read_Single(reader);
        break;
      case 7:
        Stream_Read_Vector(reader, x, y, z);
        break;
      case 8:
        Stream_Read_Text(reader);
        break;
      case 9:
        Stream_Read_Longint_List(reader, longs);
        break;
      case 10:
        Stream_Read_Word_List(reader, words);
        break;
      case 11:
        Stream_Read_Byte_List(reader, bytes);
        break;
      case 12:
        Stream_Read_Single_List(reader, singles);
        break;
      case 13:
        Stream_Read_String_List(reader, texts);
        break;
      case 14:
        Stream_Read_Bit_List(reader, bits);
        break;
      default:
        Stream_Read_Raw_Longint(reader);
        break;
    }
  }
}

void Read_Compressed_File(const std::uint8_t* data, std::size_t size) {
  // A folder of its own keeps the file layer's folder listing small; it goes
  // when the fuzzer ends.
  struct TFolder {
    std::string name = "/tmp/fuzz_value_stream_" + std::to_string(::getpid());
    TFolder() { ::mkdir(name.c_str(), 0700); }
    ~TFolder() { ::rmdir(name.c_str()); }
  };
  static const TFolder folder;
  static const std::string name = folder.name + "/input.gam";
  if (std::FILE* file = std::fopen(name.c_str(), "wb")) {
    std::fwrite(data, 1, size, file);
    std::fclose(file);
  }
  TMemoryStream stream;
  TReader reader(stream, 60000);
  const bool loaded = Read_Stream_From_File(name, stream, reader, true, 64u << 20);
  ::unlink(name.c_str());
  if (loaded) Mixed_Values::Read(reader, true);
}

int Test_One_Input(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t mode = data[0] % 4;
  ++data;
  --size;
  try {
    if (mode == 3) {
      Read_Compressed_File(data, size);
      return 0;
    }
    TMemoryStream stream;
    stream.Write(data, size);
    stream.Set_Position(0);
    TReader reader(stream, 255);
    if (mode == 2)
      Read_Single_Values(reader, size > 0 ? data[0] : 0);
    else
      Mixed_Values::Read(reader, mode == 0);
  } catch (const EGame_Error&) {
    // A damaged stream is reported to the loader by these errors.
  }
  return 0;
}

const bool Registered = Register_Fuzz_Target("fuzz_value_stream", Test_One_Input);

}  // namespace fuzz_value_stream
