// The whole of a file in one read, for tests that look at its bytes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// The file's bytes in a string or a vector of bytes, empty when it cannot be
// read. It takes one read of the file's size: a character at a time through
// a stream iterator is slow in the sanitizer build, and the pictures and
// sounds are large.
template <typename TBytes = std::vector<std::uint8_t>>
TBytes Read_File(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return {};
  const std::streamoff size = in.tellg();
  if (size <= 0) return {};
  TBytes bytes(static_cast<std::size_t>(size), 0);
  in.seekg(0);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
  if (!in) return {};
  return bytes;
}
