// Writers of the generated sounds: 16-bit PCM wave files written byte by
// byte, and Ogg Vorbis files encoded by libsndfile with a fixed serial.
#include "tools/make_sounds/Audio_Files.h"

#include <sndfile.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <vector>

namespace synth {

namespace {

// Low byte first, as RIFF and WAVE fields need whatever the machine's own byte order: 0x1234 goes
// out as 34 12. Bits above the lowest 16 are dropped.
void Audio_Put_16(std::string& out, std::uint32_t value) {
  out.push_back(static_cast<char>(value & 0xFF));
  out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

void Audio_Put_32(std::string& out, std::uint32_t value) {
  Audio_Put_16(out, value & 0xFFFF);
  Audio_Put_16(out, value >> 16);
}

// Clamping comes before scaling, so a loud sample flattens at the limit instead of wrapping to the
// opposite sign. The range is symmetric: 1.0 gives 32767, -1.0 gives -32767, and -32768 never
// occurs.
std::int16_t Audio_Sample_16(double value) {
  return static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0, 1.0) * 32767.0));
}

// Replaces what the path held. A failed open leaves the stream in a failed state, so the one test
// after the write catches that too.
bool Audio_Write_Bytes(const std::string& path, const std::string& bytes, std::string& error) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) error = "cannot write " + path;
  return static_cast<bool>(out);
}

// The CRC of Ogg pages: polynomial 0x04C11DB7, most significant bit first,
// starting from 0.
std::uint32_t Audio_Ogg_Crc(const unsigned char* data, std::size_t size) {
  // Built on the first call and kept: entry i is what the byte i leaves after its eight shifts, so
  // the loop below takes a byte per step instead of a bit.
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t r = i << 24;
      for (int bit = 0; bit < 8; ++bit) r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : r << 1;
      t[i] = r;
    }
    return t;
  }();
  std::uint32_t crc = 0;
  for (std::size_t i = 0; i < size; ++i) crc = (crc << 8) ^ table[((crc >> 24) ^ data[i]) & 0xFF];
  return crc;
}

void Audio_Store_32(unsigned char* at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>((value >> (8 * i)) & 0xFF);
}

// Gives every page of the Ogg stream the serial number and fixes the page's
// CRC; false when the bytes are not a chain of Ogg pages.
bool Audio_Set_Ogg_Serial(std::vector<unsigned char>& bytes, std::uint32_t serial) {
  std::size_t at = 0;
  while (at < bytes.size()) {
    // A page header has 27 fixed bytes; this must hold before the segment count at offset 26 is
    // read.
    if (bytes.size() - at < 27 ||
        std::string(bytes.begin() + at, bytes.begin() + at + 4) != "OggS") {
      return false;
    }
    const std::size_t segments = bytes[at + 26];
    if (bytes.size() - at < 27 + segments) return false;
    std::size_t size = 27 + segments;
    // The bytes after the fixed header each give one segment's length. Two segments of 255 and 10
    // make a page of 27 + 2 + 265 = 294 bytes.
    for (std::size_t s = 0; s < segments; ++s) size += bytes[at + 27 + s];
    if (bytes.size() - at < size) return false;
    Audio_Store_32(&bytes[at + 14], serial);
    // The checksum covers the whole page with its own field as zero, so the new serial goes in
    // first, then the zero, then the result.
    Audio_Store_32(&bytes[at + 22], 0);
    Audio_Store_32(&bytes[at + 22], Audio_Ogg_Crc(&bytes[at], size));
    at += size;
  }
  return true;
}

}  // namespace

bool Write_Wave_File(const std::string& path, const TBuffer& buffer, std::string& error) {
  const std::uint32_t channels = buffer.Stereo() ? 2 : 1;
  // Two bytes a sample: 1000 stereo frames give 4000. The RIFF size adds 36 for "WAVE" (4), the
  // format chunk (24) and the data chunk's header (8).
  const std::uint32_t data_size = static_cast<std::uint32_t>(buffer.Frames() * channels * 2);
  std::string out = "RIFF";
  Audio_Put_32(out, 36 + data_size);
  out += "WAVEfmt ";
  Audio_Put_32(out, 16);
  Audio_Put_16(out, 1);  // PCM
  Audio_Put_16(out, channels);
  Audio_Put_32(out, static_cast<std::uint32_t>(buffer.Rate()));
  Audio_Put_32(out, static_cast<std::uint32_t>(buffer.Rate()) * channels * 2);
  Audio_Put_16(out, channels * 2);
  Audio_Put_16(out, 16);
  out += "data";
  Audio_Put_32(out, data_size);
  for (std::size_t i = 0; i < buffer.Frames(); ++i) {
    Audio_Put_16(out, static_cast<std::uint16_t>(Audio_Sample_16(buffer.Left()[i])));
    if (buffer.Stereo()) {
      Audio_Put_16(out, static_cast<std::uint16_t>(Audio_Sample_16(buffer.Right()[i])));
    }
  }
  return Audio_Write_Bytes(path, out, error);
}

// Works in two passes: libsndfile encodes to the path, then the finished file is read back, its
// pages are renumbered and it is written again in place.
bool Write_Ogg_File(const std::string& path, const TBuffer& buffer, double quality,
                    std::uint32_t serial, std::string& error) {
  SF_INFO info{};
  info.samplerate = buffer.Rate();
  info.channels = buffer.Stereo() ? 2 : 1;
  info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  if (file == nullptr) {
    // With no handle yet, the null argument asks for the error of the failed open.
    error = "cannot write " + path + ": " + sf_strerror(nullptr);
    return false;
  }
  // Has to precede the first write, since the encoder is set up with the quality by then.
  sf_command(file, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof(quality));
  std::vector<double> frames;
  frames.reserve(buffer.Frames() * static_cast<std::size_t>(info.channels));
  for (std::size_t i = 0; i < buffer.Frames(); ++i) {
    frames.push_back(std::clamp(buffer.Left()[i], -1.0, 1.0));
    if (buffer.Stereo()) frames.push_back(std::clamp(buffer.Right()[i], -1.0, 1.0));
  }
  // Small blocks: the encoder moves its whole pending input after every
  // block it takes, so one large write would cost time in its square.
  constexpr std::size_t block = 4096;
  bool written = true;
  for (std::size_t at = 0; written && at < buffer.Frames(); at += block) {
    const auto count = static_cast<sf_count_t>(std::min(block, buffer.Frames() - at));
    // The position counts frames but the vector holds interleaved samples, so in stereo the second
    // block starts at element 8192. A short count ends the loop.
    written = sf_writef_double(file, frames.data() + at * static_cast<std::size_t>(info.channels),
                               count) == count;
  }
  // The message is taken before the close, which frees the handle it comes from.
  if (!written) error = "cannot encode " + path + ": " + sf_strerror(file);
  sf_close(file);
  if (!written) return false;
  // Read only after the close, which flushes the encoder's last pages.
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
  in.close();
  if (!Audio_Set_Ogg_Serial(bytes, serial)) {
    error = "the encoder wrote no Ogg stream to " + path;
    return false;
  }
  return Audio_Write_Bytes(path, std::string(bytes.begin(), bytes.end()), error);
}

}  // namespace synth
