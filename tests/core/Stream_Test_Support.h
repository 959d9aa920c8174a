#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/Saved_File_Layer.h"
#include "core/Value_Streams.h"

// Small helpers shared by the value-stream and saved-file tests.
namespace Stream_Test {

using TBytes = std::vector<std::uint8_t>;

// Bytes a writing step leaves in a fresh memory stream.
inline TBytes Written(const std::function<void(TWriter&)>& write) {
  TMemoryStream stream;
  {
    TWriter writer(stream, 60000);
    write(writer);
  }
  return TBytes(stream.Memory(), stream.Memory() + stream.Get_Size());
}

// A memory stream holding the bytes, rewound.
inline void Fill(TMemoryStream& stream, const TBytes& bytes) {
  stream.Clear();
  stream.Write(bytes.data(), bytes.size());
  stream.Set_Position(0);
}

// Every test starts from the switch off, as a fresh program does.
inline void Reset_Scrambling() {
  Scrambling_On = false;
  Cipher_Selector = 0;
  Cipher_Position = 0;
  Cipher_Key_Text.clear();
}

}  // namespace Stream_Test
