/*
 * Stores and fetches bytes in memory or in a file, and turns numbers and texts into tagged bytes
 * and back. The writer gathers small pieces in its buffer and hands them to its stream when the
 * next piece does not fit, so the stream lags behind the writer until Flush_Buffer runs. The
 * reader fills its buffer ahead of need, so the stream's own position usually lies past the next
 * byte the caller gets. Both keep only a reference to the stream, which must outlive them; the
 * writer still writes to it on destruction.
 */
#include "core/Value_Streams_Base.h"

#include <fcntl.h>
#include <sys/mman.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <new>

#include "core/Value_Streams_Extended.h"
#include "platform/Game_Files.h"

// TMemoryStream

std::size_t TMemoryStream::Read(void* buffer, std::size_t count) {
  // The subtraction cannot wrap, because each method that moves the position or the size keeps the
  // position at or below the size.
  const std::size_t available = std::min(count, m_size - m_position);
  if (available > 0) std::memcpy(buffer, m_data + m_position, available);
  m_position += available;
  return available;
}

void TMemoryStream::Write(const void* buffer, std::size_t count) {
  if (count == 0) return;
  // Without this check the sum below could wrap to a small end, storage would not grow, and the
  // copy would run past it.
  if (count > std::numeric_limits<std::size_t>::max() - m_position)
    throw EStream_File_Error("Memory stream too large");
  const std::size_t end = m_position + count;
  // Growth comes before the copy because it may move m_data. Writing inside the present size
  // overwrites bytes and leaves the size alone.
  if (end > m_size) Set_Size(end);
  std::memcpy(m_data + m_position, buffer, count);
  m_position = end;
}

void TMemoryStream::Set_Position(std::uint64_t position) {
  if (position > m_size) throw EStream_Read_Error("Stream position beyond its end");
  m_position = std::size_t(position);
}

void TMemoryStream::Clear() {
  // Mapped pages and heap blocks need different releases, and m_capacity is the exact length of
  // the mapping. Resetting the fields leaves an empty stream that can be filled or cleared again.
  if (m_mapped)
    ::munmap(m_data, m_capacity);
  else
    std::free(m_data);
  m_data = nullptr;
  m_mapped = false;
  m_size = m_capacity = m_position = 0;
}

void TMemoryStream::Set_Size(std::size_t size) {
  // Doubling keeps many small writes from reallocating each time: with 256 bytes full, one more
  // byte reserves 512. Shrinking keeps the storage.
  if (size > m_capacity) m_Reserve(std::max(size, m_capacity * 2));
  m_size = size;
  m_position = std::min(m_position, m_size);
}

void TMemoryStream::m_Reserve(std::size_t capacity) {
  constexpr std::size_t Mapped_From = std::size_t(1) << 20;
  capacity = std::max<std::size_t>(capacity, 256);
  // Set_Size calls this only to grow, so storage already mapped, at least 1 MiB, never takes this
  // branch and realloc sees only heap blocks or null.
  if (capacity < Mapped_From) {
    void* data = std::realloc(m_data, capacity);
    // A failed realloc leaves the old block valid and m_data still owns it, so the contents
    // survive the exception.
    if (!data) throw std::bad_alloc();
    m_data = static_cast<std::uint8_t*>(data);
    m_capacity = capacity;
    return;
  }
  // Rounds up to a multiple of 4096: 1,048,577 becomes 1,052,672.
  capacity = (capacity + 4095) & ~std::size_t(4095);
  void* data = m_mapped ? ::mremap(m_data, m_capacity, capacity, MREMAP_MAYMOVE)
                        : ::mmap(nullptr, capacity, PROT_READ | PROT_WRITE,
                                 MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (data == MAP_FAILED) throw std::bad_alloc();
  // m_mapped still describes the old storage here. A heap block must be copied over and freed
  // once, while mremap has already carried its contents along.
  if (!m_mapped) {
    if (m_size > 0) std::memcpy(data, m_data, m_size);
    std::free(m_data);
  }
  m_data = static_cast<std::uint8_t*>(data);
  m_mapped = true;
  m_capacity = capacity;
  // The whole mapping, so that it stays one mapping that mremap can grow.
  ::madvise(data, capacity, MADV_HUGEPAGE);
}

// TFileStream

// Only regular files are opened: a pipe or a device would hang or never end.
TFileStream::TFileStream(const std::string& file_name, TFile_Mode mode) : m_name(file_name) {
  const bool create = mode == TFile_Mode::Create;
  const bool read_only = mode == TFile_Mode::Open_Read;
  // The open flags and the stdio mode below state the same access twice, so a new mode must be
  // added to both.
  const int flags = create ? O_RDWR | O_CREAT | O_TRUNC : read_only ? O_RDONLY : O_RDWR;
  const char* how = create ? "w+b" : read_only ? "rb" : "r+b";
  m_file = Game_Files::Open_Regular_Stream(Game_Files::Real_Path(file_name), flags, how);
  // Throwing from the constructor means the destructor does not run, so fclose never gets a null
  // file.
  if (!m_file) throw EStream_File_Error("Cannot open file " + file_name);
}

TFileStream::~TFileStream() {
  std::fclose(m_file);
}

std::size_t TFileStream::Read(void* buffer, std::size_t count) {
  return std::fread(buffer, 1, count, m_file);
}

void TFileStream::Write(const void* buffer, std::size_t count) {
  if (std::fwrite(buffer, 1, count, m_file) != count)
    throw EStream_File_Error("Cannot write file " + m_name);
}

std::uint64_t TFileStream::Get_Position() const {
  const auto position = ftello(m_file);
  if (position < 0) throw EStream_File_Error("Cannot tell position in file " + m_name);
  return std::uint64_t(position);
}

void TFileStream::Set_Position(std::uint64_t position) {
  if (fseeko(m_file, off_t(position), SEEK_SET) != 0)
    throw EStream_File_Error("Cannot seek in file " + m_name);
}

// Finds the size by seeking to the end, then returns to the saved position so that the caller's
// next read or write is undisturbed.
std::uint64_t TFileStream::Get_Size() const {
  const std::uint64_t position = Get_Position();
  if (fseeko(m_file, 0, SEEK_END) != 0) throw EStream_File_Error("Cannot seek in file " + m_name);
  const std::uint64_t size = Get_Position();
  if (fseeko(m_file, off_t(position), SEEK_SET) != 0)
    throw EStream_File_Error("Cannot seek in file " + m_name);
  return size;
}

// TWriter

TWriter::TWriter(TStream& stream, std::size_t buffer_size)
    : m_stream(stream),
      m_buffer(
          std::make_unique_for_overwrite<std::uint8_t[]>(std::max<std::size_t>(buffer_size, 16))),
      m_capacity(std::max<std::size_t>(buffer_size, 16)) {}

TWriter::~TWriter() {
  try {
    Flush_Buffer();
  } catch (const EGame_Error&) {
    // A destructor cannot report; callers that care flush first.
  }
}

void TWriter::Write_Float(double value) {
  // Every real the game stores is a number its reader takes back.
  if (!std::isfinite(value))
    throw EStream_Range_Error("A real that is not finite cannot be stored");
  // One tag byte and ten number bytes, 11 in all. The constructor's minimum capacity of 16 means
  // they fit an emptied buffer.
  constexpr std::size_t Size = 1 + std::tuple_size_v<TExtended_Bytes>;
  // Encoded in place when the buffer has room: bytes staged on the stack and
  // copied on are read back wider than they were stored, which stalls.
  std::uint8_t staged[Size];
  const bool in_place = Size <= m_capacity - m_used;
  std::uint8_t* bytes = in_place ? m_buffer.get() + m_used : staged;
  bytes[0] = Value_Tag::Extended;
  Double_To_Extended(value, bytes + 1);
  if (in_place)
    m_used += Size;
  else
    Write(staged, Size);
}

void TWriter::Write_String(std::string_view text) {
  if (text.size() > std::size_t(std::numeric_limits<std::int32_t>::max()))
    throw EStream_Range_Error("Text too long for a stream");
  // The length byte ends at 255. A text of 256 bytes gets tag 12 and the length bytes 0, 1, 0, 0.
  if (text.size() <= 255) {
    const std::uint8_t head[2] = {Value_Tag::Short_Text, std::uint8_t(text.size())};
    Write(head, 2);
  } else {
    const auto length = std::uint32_t(text.size());
    std::uint8_t head[5] = {Value_Tag::Long_Text};
    for (int i = 0; i < 4; ++i) head[1 + i] = std::uint8_t(length >> (8 * i));
    Write(head, 5);
  }
  Write(text.data(), text.size());
}

void TWriter::Flush_Buffer() {
  if (m_used == 0) return;
  const std::size_t used = m_used;
  // Cleared before the stream is called: if that write throws, the destructor does not send the
  // same bytes again.
  m_used = 0;
  m_stream.Write(m_buffer.get(), used);
}

// Write comes here when the data does not fit the free space. Flushing first keeps the byte order;
// with capacity 16 and 10 used, 8 new bytes send the 10 out and then wait in the buffer.
void TWriter::m_Write_Through(const void* data, std::size_t count) {
  Flush_Buffer();
  if (count >= m_capacity) {
    m_stream.Write(data, count);
  } else {
    std::memcpy(m_buffer.get(), data, count);
    m_used = count;
  }
}

// TReader

namespace {
[[noreturn]] void Raise_Past_End() {
  throw EStream_Read_Error("Read beyond the end of the stream");
}
// A stored real that is not a finite number marks the stream damaged: no
// value the game keeps is infinite or not a number.
template <class Real>
Real Finite_Real(Real value) {
  if (!std::isfinite(value)) throw EStream_Read_Error("Stored real is not a finite number");
  return value;
}

// Being noreturn lets m_Read_Integer_Body end in this call without returning a value.
[[noreturn]] void Raise_Bad_Tag(const char* what) {
  throw EStream_Read_Error(std::string("Stored value is not ") + what);
}
}  // namespace

TReader::TReader(TStream& stream, std::size_t buffer_size)
    : m_stream(stream),
      m_buffer(
          std::make_unique_for_overwrite<std::uint8_t[]>(std::max<std::size_t>(buffer_size, 16))),
      m_capacity(std::max<std::size_t>(buffer_size, 16)) {}

// Read calls this when the buffer holds too little. With capacity 16, 3 bytes buffered and 8
// wanted, it copies 3, refills, copies 5 and leaves m_next at 5.
void TReader::m_Read_Through(void* data, std::size_t count) {
  auto* out = static_cast<std::uint8_t*>(data);
  const std::size_t buffered = m_end - m_next;
  std::memcpy(out, m_buffer.get() + m_next, buffered);
  out += buffered;
  count -= buffered;
  m_next = m_end = 0;
  // A large remainder goes straight into the caller's memory, leaving the buffer empty.
  if (count >= m_capacity) {
    if (m_stream.Read(out, count) != count) Raise_Past_End();
    return;
  }
  // Asks for a full buffer, but a short answer is fine near the end of the stream as long as it
  // covers the remainder.
  m_end = m_stream.Read(m_buffer.get(), m_capacity);
  if (m_end < count) {
    m_next = m_end;
    Raise_Past_End();
  }
  std::memcpy(out, m_buffer.get(), count);
  m_next = count;
}

// The tag is already consumed. The signed casts restore negative values: a one-byte 0xFF gives -1,
// and the bytes 0x00, 0x80 give -32768.
std::int32_t TReader::m_Read_Integer_Body(std::uint8_t tag) {
  std::uint8_t bytes[4];
  switch (tag) {
    case Value_Tag::Int8:
      Read(bytes, 1);
      return std::int8_t(bytes[0]);
    case Value_Tag::Int16:
      Read(bytes, 2);
      return std::int16_t(bytes[0] | (bytes[1] << 8));
    case Value_Tag::Int32:
      Read(bytes, 4);
      return std::int32_t(std::uint32_t(bytes[0]) | (std::uint32_t(bytes[1]) << 8) |
                          (std::uint32_t(bytes[2]) << 16) | (std::uint32_t(bytes[3]) << 24));
    default:
      Raise_Bad_Tag("an integer");
  }
}

double TReader::Read_Float() {
  const std::uint8_t tag = Read_Tag();
  if (tag != Value_Tag::Extended) return double(m_Read_Integer_Body(tag));
  TExtended_Bytes bytes;
  Read(bytes.data(), bytes.size());
  return Finite_Real(Extended_To_Double(bytes));
}

float TReader::Read_Single() {
  const std::uint8_t tag = Read_Tag();
  // Integers beyond 24 significant bits are rounded here: 16,777,217 becomes 16,777,216.
  if (tag != Value_Tag::Extended) return float(m_Read_Integer_Body(tag));
  TExtended_Bytes bytes;
  Read(bytes.data(), bytes.size());
  // A stored real beyond the single range becomes infinite here.
  return Finite_Real(Extended_To_Single(bytes));
}

std::string TReader::Read_String() {
  const std::uint8_t tag = Read_Tag();
  std::uint32_t length = 0;
  if (tag == Value_Tag::Short_Text) {
    // This is the length, not a tag; Read_Tag simply fetches one unsigned byte.
    length = Read_Tag();
  } else if (tag == Value_Tag::Long_Text) {
    std::uint8_t bytes[4];
    Read(bytes, 4);
    length = std::uint32_t(bytes[0]) | (std::uint32_t(bytes[1]) << 8) |
             (std::uint32_t(bytes[2]) << 16) | (std::uint32_t(bytes[3]) << 24);
    if (length > std::uint32_t(std::numeric_limits<std::int32_t>::max()))
      throw EStream_Read_Error("Stored text length is negative");
  } else {
    Raise_Bad_Tag("a text");
  }
  // Checked before the string is allocated, so a damaged length cannot demand up to 2 GiB. The
  // buffer is compared first because Bytes_Left has to ask the stream, which for a file means
  // seeking.
  if (length > m_end - m_next && length > Bytes_Left())
    throw EStream_Read_Error("Stored text is longer than the stream");
  std::string text(length, '\0');
  Read(text.data(), length);
  return text;
}

std::uint64_t TReader::Bytes_Left() const {
  const std::uint64_t size = m_stream.Get_Size();
  const std::uint64_t position = m_stream.Get_Position();
  // With size 100, stream position 64 and 14 bytes still buffered, the answer is 14 + 36 = 50. The
  // comparison prevents wrapping when the position lies past the end.
  return (m_end - m_next) + (size > position ? size - position : 0);
}
