// The music reader over arbitrary files through libsndfile: a file it cannot
// decode is refused with its own error; one it opens delivers whole blocks,
// never more than asked for, keeps its position inside the played range and
// the duration while the range is set and the reader seeks, and ends.
// Each input decodes at most a few blocks, so that long tracks stay quick.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "Fuzz_Shipped_Data.h"
#include "common_music/Sound_AudioFileReader.h"
#include "tests/fuzz/Fuzz_Target.h"

namespace fuzz_music {

// Reads up to that many blocks of the buffer's size; false when a read
// breaks the reader's promises.
bool Read_Blocks(TAudioFileReader& reader, std::vector<std::uint8_t>& buffer, int blocks) {
  const std::int32_t block_align = reader.Format().nBlockAlign;
  for (int n = 0; n < blocks; ++n) {
    const std::int32_t got = reader.Read(buffer.data(), static_cast<std::int32_t>(buffer.size()));
    if (got < 0 || got > static_cast<std::int32_t>(buffer.size()) || got % block_align != 0)
      return false;
    if (reader.Position() < 0 || reader.Position() > reader.Duration()) return false;
    if (got == 0) break;
  }
  return true;
}

void Play(TAudioFileReader& reader) {
  const TAudio_Format& format = reader.Format();
  if (format.nChannels < 1 || format.nChannels > TAudioFileReader::Max_Channels ||
      format.nBlockAlign == 0 || reader.Duration() < 0)
    std::abort();
  std::vector<std::uint8_t> buffer(4099);
  if (!Read_Blocks(reader, buffer, 2)) std::abort();
  reader.Seek(reader.Duration() / 2);
  if (!Read_Blocks(reader, buffer, 2)) std::abort();
  reader.Set_Range_Start(reader.Duration() / 4);
  reader.Set_Range_Length(TAudioFileReader::Min_Range_Length);
  reader.Seek(0);
  if (reader.Position() < reader.Range_Start() && reader.Range_Start() <= reader.Duration())
    std::abort();
  if (!Read_Blocks(reader, buffer, 4)) std::abort();
  reader.Seek(reader.Duration());
  if (!Read_Blocks(reader, buffer, 1)) std::abort();
}

int Test_One_Input(const std::uint8_t* data, std::size_t size) {
  const std::string path = Write_Fuzz_File("music", data, size);
  try {
    TAudioFileReader reader(path);
    Play(reader);
  } catch (const EAudioReadError&) {
    // A file that cannot be decoded, or fails while decoding, is refused so.
  }
  return 0;
}

const bool Registered = Register_Fuzz_Target("fuzz_music", Test_One_Input);

}  // namespace fuzz_music
