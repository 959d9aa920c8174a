// The runs of bytes and flags: written through a staging block, read through
// the reader's own integer and Boolean forms, with the cipher's state held
// locally for the run.
#include "core/Value_Streams_Runs.h"

#include <algorithm>
#include <array>

#include "core/Saved_File_Layer.h"
#include "core/Saved_File_Layer_Constants.h"
#include "core/Value_Streams.h"

namespace {

// The cipher as a run draws from it: the selector checked once, the position
// kept here and handed back to the shared state when the run ends or fails.
class TRun_Cipher {
 public:
  TRun_Cipher() : m_on(Scrambling_On) {
    if (!m_on) return;
    if (Cipher_Selector < 0 || Cipher_Selector >= Saved_File_Constants::Selector_Count)
      Raise_Bad_Cipher_Selector();
    m_row = Saved_File_Constants::Cipher_Numbers[std::size_t(Cipher_Selector)].data();
    m_position = std::uint32_t(Cipher_Position);
  }
  ~TRun_Cipher() {
    if (m_on) Cipher_Position = std::int32_t(m_position);
  }
  TRun_Cipher(const TRun_Cipher&) = delete;
  TRun_Cipher& operator=(const TRun_Cipher&) = delete;
  bool On() const { return m_on; }
  std::uint32_t Next() { return m_row[m_position++ % Saved_File_Constants::Cipher_Columns]; }

 private:
  bool m_on;
  const std::uint32_t* m_row = nullptr;
  std::uint32_t m_position = 0;
};

std::uint8_t* Run_Put_Byte(std::uint8_t* p, std::uint8_t value, TRun_Cipher& cipher) {
  if (cipher.On()) value = std::uint8_t(value ^ (cipher.Next() & 0xFF));
  if (value <= 127) {
    p[0] = Value_Tag::Int8;
    p[1] = value;
    return p + 2;
  }
  p[0] = Value_Tag::Int16;
  p[1] = value;
  p[2] = 0;
  return p + 3;
}

std::uint8_t* Run_Put_Flag(std::uint8_t* p, bool value, TRun_Cipher& cipher) {
  if (cipher.On() && cipher.Next() % 2 == 0) value = !value;
  p[0] = value ? Value_Tag::True : Value_Tag::False;
  return p + 1;
}

std::uint8_t Run_Get_Byte(TReader& reader, TRun_Cipher& cipher) {
  const std::int32_t stored = reader.Read_Integer();
  if (cipher.On()) return std::uint8_t(std::uint8_t(stored) ^ (cipher.Next() & 0xFF));
  if (stored < 0 || stored > 255) Raise_Stream_Range("a byte");
  return std::uint8_t(stored);
}

std::uint8_t Run_Get_Flag(TReader& reader, TRun_Cipher& cipher) {
  bool stored = reader.Read_Boolean();
  if (cipher.On() && cipher.Next() % 2 == 0) stored = !stored;
  return stored ? 1 : 0;
}

// Most is the most bytes one element takes; put(p, i, cipher) stores
// element i at p and answers the end of what it stored.
template <std::size_t Most, typename TPut>
void Write_Value_Run(TWriter& writer, std::size_t count, TPut put) {
  if (count == 0) return;
  TRun_Cipher cipher;
  std::array<std::uint8_t, 4096> stage;
  constexpr std::size_t Per_Stage = stage.size() / Most;
  for (std::size_t i = 0; i < count;) {
    const std::size_t end = i + std::min(count - i, Per_Stage);
    std::uint8_t* p = stage.data();
    for (; i < end; ++i) p = put(p, i, cipher);
    writer.Write(stage.data(), std::size_t(p - stage.data()));
  }
}

}  // namespace

void Stream_Write_Byte_Run(TWriter& writer, const std::uint8_t* values, std::size_t count) {
  Write_Value_Run<3>(writer, count, [values](std::uint8_t* p, std::size_t i, TRun_Cipher& c) {
    return Run_Put_Byte(p, values[i], c);
  });
}

void Stream_Read_Byte_Run(TReader& reader, std::uint8_t* values, std::size_t count) {
  if (count == 0) return;
  TRun_Cipher cipher;
  for (std::size_t i = 0; i < count; ++i) values[i] = Run_Get_Byte(reader, cipher);
}

void Stream_Write_Flag_Run(TWriter& writer, const std::uint8_t* flags, std::size_t count) {
  Write_Value_Run<1>(writer, count, [flags](std::uint8_t* p, std::size_t i, TRun_Cipher& c) {
    return Run_Put_Flag(p, flags[i] != 0, c);
  });
}

void Stream_Read_Flag_Run(TReader& reader, std::uint8_t* flags, std::size_t count) {
  if (count == 0) return;
  TRun_Cipher cipher;
  for (std::size_t i = 0; i < count; ++i) flags[i] = Run_Get_Flag(reader, cipher);
}

void Stream_Write_Byte_Flag_Run(TWriter& writer, const std::uint8_t* bytes,
                                const std::uint8_t* flags, std::size_t count) {
  Write_Value_Run<4>(writer, count, [bytes, flags](std::uint8_t* p, std::size_t i, TRun_Cipher& c) {
    return Run_Put_Flag(Run_Put_Byte(p, bytes[i], c), flags[i] != 0, c);
  });
}

void Stream_Read_Byte_Flag_Run(TReader& reader, std::uint8_t* bytes, std::uint8_t* flags,
                               std::size_t count) {
  if (count == 0) return;
  TRun_Cipher cipher;
  for (std::size_t i = 0; i < count; ++i) {
    bytes[i] = Run_Get_Byte(reader, cipher);
    flags[i] = Run_Get_Flag(reader, cipher);
  }
}
