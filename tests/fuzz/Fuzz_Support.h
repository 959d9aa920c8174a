#pragma once

// What the fuzz targets share.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/Global.h"
#include "core/Value_Streams_Base.h"

// Whether two memory streams hold the same bytes.
inline bool Same_Bytes(const TMemoryStream& a, const TMemoryStream& b) {
  return a.Get_Size() == b.Get_Size() &&
         std::memcmp(a.Memory(), b.Memory(), std::size_t(a.Get_Size())) == 0;
}

using TFuzz_Bytes = std::vector<std::uint8_t>;

// The bytes a writing step leaves in a fresh memory stream.
template <typename F>
TFuzz_Bytes Written(F write) {
  TMemoryStream stream;
  {
    TWriter writer(stream, 4096);
    write(writer);
  }
  return TFuzz_Bytes(stream.Memory(), stream.Memory() + stream.Get_Size());
}

// The reading step's answer over the bytes.
template <typename F>
bool Read(const std::uint8_t* data, std::size_t size, F read) {
  TMemoryStream stream;
  stream.Write(data, size);
  stream.Set_Position(0);
  TReader reader(stream, 256);
  return read(reader);
}

// Loads the record; when it loads, its written form must load again (as a
// file of the version the game writes) and write the same bytes.
template <typename T, typename Load, typename Save>
void Check_Record(const std::uint8_t* data, std::size_t size, T& first, T& second, Load load,
                  Save save, const char* current_version) {
  if (!Read(data, size, [&](TReader& r) { return load(first, r); })) return;
  Loaded_File_Version = current_version;
  const TFuzz_Bytes bytes = Written([&](TWriter& w) { save(first, w); });
  if (!Read(bytes.data(), bytes.size(), [&](TReader& r) { return load(second, r); })) std::abort();
  if (Written([&](TWriter& w) { save(second, w); }) != bytes) std::abort();
}
