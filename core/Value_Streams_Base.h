#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "core/Game_Exceptions.h"

// Byte streams and the tagged value writer and reader that every saved file
// is made of. Multi-byte numbers are little-endian; a tag byte names the form
// of each value that follows.

// Reading past the end of a stream, a tag that does not fit the value asked
// for, or a stored length that cannot be right.
class EStream_Read_Error : public EGame_Error {
 public:
  using EGame_Error::EGame_Error;
};

// A value outside the range of the type it is written or read as.
class EStream_Range_Error : public EGame_Error {
 public:
  using EGame_Error::EGame_Error;
};

// A file that cannot be opened, created, written or read.
class EStream_File_Error : public EGame_Error {
 public:
  using EGame_Error::EGame_Error;
};

// Value tags.
namespace Value_Tag {
inline constexpr std::uint8_t False = 8;
inline constexpr std::uint8_t True = 9;
inline constexpr std::uint8_t Int8 = 2;
inline constexpr std::uint8_t Int16 = 3;
inline constexpr std::uint8_t Int32 = 4;
inline constexpr std::uint8_t Extended = 5;
inline constexpr std::uint8_t Short_Text = 6;
inline constexpr std::uint8_t Long_Text = 12;
}  // namespace Value_Tag

// A sequence of bytes with a position.
class TStream {
 public:
  virtual ~TStream() = default;
  // Copies up to count bytes from the position on; answers how many it copied.
  virtual std::size_t Read(void* buffer, std::size_t count) = 0;
  // Writes count bytes at the position; raises EStream_File_Error on failure.
  virtual void Write(const void* buffer, std::size_t count) = 0;
  virtual std::uint64_t Get_Position() const = 0;
  virtual void Set_Position(std::uint64_t position) = 0;
  virtual std::uint64_t Get_Size() const = 0;
};

// A stream held in memory; the position may not pass the size.
class TMemoryStream : public TStream {
 public:
  std::size_t Read(void* buffer, std::size_t count) override;
  void Write(const void* buffer, std::size_t count) override;
  std::uint64_t Get_Position() const override { return m_position; }
  void Set_Position(std::uint64_t position) override;
  std::uint64_t Get_Size() const override { return m_size; }

  // Empties the stream and releases its storage.
  void Clear();
  // Sets the size; bytes beyond the old size are unspecified until written.
  // The position is kept, or moved back to the new size.
  void Set_Size(std::size_t size);
  std::uint8_t* Memory() { return m_data; }
  const std::uint8_t* Memory() const { return m_data; }

  ~TMemoryStream() override { Clear(); }
  TMemoryStream() = default;
  TMemoryStream(const TMemoryStream&) = delete;
  TMemoryStream& operator=(const TMemoryStream&) = delete;

 private:
  void m_Reserve(std::size_t capacity);

  // Small storage comes from the heap, large storage is mapped pages that grow
  // by remapping (no copy) and may use huge pages.
  std::uint8_t* m_data = nullptr;
  bool m_mapped = false;
  std::size_t m_size = 0;
  std::size_t m_capacity = 0;
  std::size_t m_position = 0;
};

// How a file stream opens its file.
enum class TFile_Mode {
  Create,      // create or truncate, read and write
  Open_Read,   // an existing file, read only
  Open_Write,  // an existing file, read and write
};

// A stream on a file of the real file system.
class TFileStream : public TStream {
 public:
  // Raises EStream_File_Error when the file cannot be opened.
  TFileStream(const std::string& file_name, TFile_Mode mode);
  ~TFileStream() override;
  TFileStream(const TFileStream&) = delete;
  TFileStream& operator=(const TFileStream&) = delete;

  std::size_t Read(void* buffer, std::size_t count) override;
  void Write(const void* buffer, std::size_t count) override;
  std::uint64_t Get_Position() const override;
  void Set_Position(std::uint64_t position) override;
  std::uint64_t Get_Size() const override;

 private:
  std::FILE* m_file = nullptr;
  std::string m_name;
};

// Writes tagged values through a buffer into a stream. The buffer size does
// not change the bytes; Flush_Buffer (or destruction) empties the buffer.
class TWriter {
 public:
  TWriter(TStream& stream, std::size_t buffer_size);
  ~TWriter();
  TWriter(const TWriter&) = delete;
  TWriter& operator=(const TWriter&) = delete;

  // The bytes as they are, no tag.
  void Write(const void* data, std::size_t count) {
    if (count <= m_capacity - m_used) {
      std::memcpy(m_buffer.get() + m_used, data, count);
      m_used += count;
    } else {
      m_Write_Through(data, count);
    }
  }
  // Tag 2, 3 or 4: the shortest form that holds the value.
  void Write_Integer(std::int32_t value) {
    std::uint8_t bytes[5];
    const auto v = std::uint32_t(value);
    if (value >= -128 && value <= 127) {
      bytes[0] = Value_Tag::Int8;
      bytes[1] = std::uint8_t(v);
      Write(bytes, 2);
    } else if (value >= -32768 && value <= 32767) {
      bytes[0] = Value_Tag::Int16;
      bytes[1] = std::uint8_t(v);
      bytes[2] = std::uint8_t(v >> 8);
      Write(bytes, 3);
    } else {
      bytes[0] = Value_Tag::Int32;
      for (int i = 0; i < 4; ++i) bytes[1 + i] = std::uint8_t(v >> (8 * i));
      Write(bytes, 5);
    }
  }
  // Byte 9 or 8.
  void Write_Boolean(bool value) { Write_Tag(value ? Value_Tag::True : Value_Tag::False); }
  // Tag 5 and the 10-byte extended number of exactly the value.
  void Write_Float(double value);
  // Tag 6 and a 1-byte length up to 255 bytes, else tag 12 and a 4-byte length.
  void Write_String(std::string_view text);
  void Write_Tag(std::uint8_t tag) { Write(&tag, 1); }

  void Flush_Buffer();
  TStream& Get_Stream() { return m_stream; }

 private:
  void m_Write_Through(const void* data, std::size_t count);

  TStream& m_stream;
  std::unique_ptr<std::uint8_t[]> m_buffer;
  std::size_t m_capacity;
  std::size_t m_used = 0;
};

// Reads tagged values through a read-ahead buffer. Every failure raises
// EStream_Read_Error; nothing stored is trusted.
class TReader {
 public:
  TReader(TStream& stream, std::size_t buffer_size);
  TReader(const TReader&) = delete;
  TReader& operator=(const TReader&) = delete;

  // Exactly count bytes, no tag.
  void Read(void* data, std::size_t count) {
    if (count <= m_end - m_next) {
      std::memcpy(data, m_buffer.get() + m_next, count);
      m_next += count;
    } else {
      m_Read_Through(data, count);
    }
  }
  std::uint8_t Read_Tag() {
    std::uint8_t tag;
    Read(&tag, 1);
    return tag;
  }
  // Any of the three integer forms.
  std::int32_t Read_Integer() {
    if (m_end - m_next >= 5) {  // the common case: all bytes are buffered
      const std::uint8_t* p = m_buffer.get() + m_next;
      switch (p[0]) {
        case Value_Tag::Int8:
          m_next += 2;
          return std::int8_t(p[1]);
        case Value_Tag::Int16:
          m_next += 3;
          return std::int16_t(p[1] | (p[2] << 8));
        case Value_Tag::Int32:
          m_next += 5;
          return std::int32_t(std::uint32_t(p[1]) | (std::uint32_t(p[2]) << 8) |
                              (std::uint32_t(p[3]) << 16) | (std::uint32_t(p[4]) << 24));
        default:
          break;
      }
    }
    return m_Read_Integer_Body(Read_Tag());
  }
  // One byte: 9 is true, every other byte false.
  bool Read_Boolean() { return Read_Tag() == Value_Tag::True; }
  // The real form, or an integer form converted.
  double Read_Float();
  // The same rounded straight to single precision.
  float Read_Single();
  // Either text form. A length beyond the bytes left is a read error.
  std::string Read_String();

  // Bytes not yet read: the buffered ones and the rest of the stream.
  std::uint64_t Bytes_Left() const;
  // Forgets the read-ahead bytes, so the next read starts at the stream's
  // position (after the stream was refilled or moved).
  void Reset_Buffer() { m_next = m_end = 0; }
  TStream& Get_Stream() { return m_stream; }

 private:
  void m_Read_Through(void* data, std::size_t count);
  std::int32_t m_Read_Integer_Body(std::uint8_t tag);

  TStream& m_stream;
  std::unique_ptr<std::uint8_t[]> m_buffer;
  std::size_t m_capacity;
  std::size_t m_next = 0;
  std::size_t m_end = 0;
};
