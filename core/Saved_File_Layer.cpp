/*
 * Scrambles saved values with a running key and moves whole memory streams to and from disk, as
 * they are or through zlib. A begin call with the switch on sets the globals below; texts and
 * numbers then advance one shared position, so values must be read in the order and with the types
 * they were written. The file functions work on finished stream bytes and do not consult the
 * cipher state.
 */
#include "core/Saved_File_Layer.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/Global_Random.h"
#include "core/Path_Settings.h"
#include "core/Saved_File_Layer_Constants.h"
#include "platform/Game_Files.h"
#include "rules/Datafile_Main_Strings.h"

bool Scrambling_On = false;
std::int32_t Cipher_Selector = 0;
std::int32_t Cipher_Position = 0;
std::string Cipher_Key_Text;

namespace {

namespace K = Saved_File_Constants;

constexpr std::size_t File_Chunk = 64 * 1024;
// The string-table entry that names a link left in the place of a file.
constexpr int Linked_File_Text = 459;

void Start_Sequence(std::int32_t selector) {
  Cipher_Selector = selector;
  Cipher_Position = 0;
  Cipher_Key_Text = Build_Key_Text(selector);
}

// Position 0 adds no characters and 1..10 go through the permutation to a piece of the path
// settings. Build_Key_Text brings larger positions down first, so from there the fallback is met
// only below 0.
std::string Key_Piece_For(std::int32_t walk_position) {
  if (walk_position == 0) return {};
  if (walk_position >= 1 && walk_position <= 10)
    return TPath_Settings::Get_Cipher_Key_Piece(K::Piece_Permutation[walk_position - 1]);
  return K::Fallback_Piece;
}

static_assert(Default_Compression_Level == Z_DEFAULT_COMPRESSION);

// Hands zlib more input when it has none left and writes out what each call produced; fed counts
// bytes handed over, not consumed. Empty data goes straight to Z_FINISH and still gives a complete
// zlib stream.
bool Deflate_To(Game_Files::TFile_Replacement& file, const std::uint8_t* data, std::size_t size,
                int level) {
  z_stream z{};
  if (deflateInit(&z, level) != Z_OK) return false;
  const auto out = std::make_unique_for_overwrite<std::uint8_t[]>(File_Chunk);
  bool ok = true;
  int result = Z_OK;
  std::size_t fed = 0;
  while (ok && result != Z_STREAM_END) {
    if (z.avail_in == 0 && fed < size) {
      const std::size_t piece = std::min<std::size_t>(size - fed, 1u << 30);
      z.next_in = const_cast<Bytef*>(data + fed);
      z.avail_in = uInt(piece);
      fed += piece;
    }
    z.next_out = out.get();
    z.avail_out = uInt(File_Chunk);
    result = deflate(&z, fed == size ? Z_FINISH : Z_NO_FLUSH);
    // Z_BUF_ERROR only says that the call made no progress, so the loop goes on. The length
    // written may be 0 while zlib gathers input.
    ok = (result == Z_OK || result == Z_STREAM_END || result == Z_BUF_ERROR) &&
         file.Write(out.get(), File_Chunk - z.avail_out);
  }
  deflateEnd(&z);
  return ok;
}

// Writes the bytes (deflated at the level given, else as they are) as a
// replacement of the file. Answers false when writing fails; raises when the
// file cannot be created or a link or other non-file stands in its place.
bool Save_Atomically(const std::string& file_name, const std::uint8_t* data, std::size_t size,
                     std::optional<int> level) {
  Game_Files::TFile_Replacement file(Game_Files::Real_Path(file_name));
  switch (file.Refusal()) {
    case Game_Files::Write_Refusal::None:
      break;
    case Game_Files::Write_Refusal::Link:
      Tell_Linked_File(file_name);
      throw EStream_File_Error("Not replacing a link: " + file_name);
    case Game_Files::Write_Refusal::Not_A_File:
      throw EStream_File_Error("Not a regular file: " + file_name);
    default:
      throw EStream_File_Error("Cannot create file " + file_name);
  }
  // The optional is tested for being set, not for its value, so level 0 still produces a zlib
  // stream.
  const bool ok = level ? Deflate_To(file, data, size, *level) : file.Write(data, size);
  return ok && file.Commit();
}

[[noreturn]] void Raise_Unreadable(const std::string& file_name, Game_Files::Read_Refusal why) {
  switch (why) {
    case Game_Files::Read_Refusal::Not_A_File:
      throw EStream_File_Error("Not a regular file: " + file_name);
    case Game_Files::Read_Refusal::Too_Large:
      throw EStream_File_Error("File too large: " + file_name);
    case Game_Files::Read_Refusal::Link:
      Tell_Linked_File(file_name);
      throw EStream_File_Error("Not following a link: " + file_name);
    default:
      throw EStream_File_Error("Cannot read file " + file_name);
  }
}

// Reads up to count bytes; answers how many, 0 at the end; raises on failure.
std::size_t Read_Some(Game_Files::TFile_Reader& file, std::uint8_t* data, std::size_t count,
                      const std::string& file_name) {
  const std::int64_t got = file.Read(data, count);
  if (got < 0) Raise_Unreadable(file_name, file.Refusal());
  return std::size_t(got);
}

void Load_Plain(Game_Files::TFile_Reader& file, const std::string& file_name,
                TMemoryStream& stream) {
  // The callback resizes the stream before it fetches the pointer, so the reader fills the new
  // buffer directly. Afterwards the size is cut to what was read, or to 0 before a failure raises.
  const std::int64_t size = file.Read_All([&stream](std::size_t size, std::size_t) {
    stream.Set_Size(size);
    return reinterpret_cast<char*>(stream.Memory());
  });
  stream.Set_Size(size < 0 ? 0 : std::size_t(size));
  if (size < 0) Raise_Unreadable(file_name, file.Refusal());
}

// Inflates the file, read in chunks, as one whole zlib stream into the memory
// stream; false when the data is damaged, ends early, goes on after the
// stream's end or would pass the limit.
bool Inflate_File(Game_Files::TFile_Reader& file, const std::string& file_name,
                  TMemoryStream& stream, std::uint64_t limit) {
  z_stream z{};
  if (inflateInit(&z) != Z_OK) return false;
  const auto chunk = std::make_unique_for_overwrite<std::uint8_t[]>(File_Chunk);
  std::size_t capacity = std::size_t(
      std::min(std::max<std::uint64_t>(std::uint64_t(file.Size()) * 4, 1 << 16), limit));
  stream.Set_Size(capacity);
  bool ok = false;
  bool input_ended = false;
  for (;;) {
    // A full buffer doubles, but not past the limit: 700 MiB becomes 1 GiB under a 1 GiB limit.
    // Being full at the limit before the stream's end is a failure.
    if (z.total_out == capacity) {
      if (capacity >= limit) break;
      capacity = std::size_t(std::min<std::uint64_t>(std::uint64_t(capacity) * 2, limit));
      stream.Set_Size(capacity);
    }
    if (z.avail_in == 0 && !input_ended) {
      z.next_in = chunk.get();
      z.avail_in = uInt(Read_Some(file, chunk.get(), File_Chunk, file_name));
      input_ended = z.avail_in == 0;
    }
    z.next_out = stream.Memory() + z.total_out;
    z.avail_out = uInt(std::min<std::size_t>(capacity - z.total_out, 1u << 30));
    const int result = inflate(&z, Z_NO_FLUSH);
    if (result == Z_STREAM_END) {
      // Success needs the chunk used up and one further read that finds nothing; a single trailing
      // byte gives false.
      ok = z.avail_in == 0 && Read_Some(file, chunk.get(), 1, file_name) == 0;
      break;
    }
    if (result != Z_OK && result != Z_BUF_ERROR) break;
    const bool starved = z.avail_in == 0 && input_ended;
    // With output room left, no progress or no more input means the data cannot be completed. With
    // avail_out at 0 the cause may be a full buffer, so another round lets zlib deliver what it
    // still holds.
    if (z.avail_out > 0 && (result == Z_BUF_ERROR || starved)) break;  // damaged or ended early
  }
  const std::size_t produced = z.total_out;
  inflateEnd(&z);
  stream.Set_Size(ok ? produced : 0);
  return ok;
}

}  // namespace

void Tell_Linked_File(const std::string& file_name) {
  if (!Main_Strings) return;
  const std::string told =
      Main_Strings->Get_Text(Sec::Global, Linked_File_Text) + file_name + "\".";
  std::fprintf(stderr, "%s\n", told.c_str());
}

void Begin_Encrypted_Write(TWriter& writer, bool on) {
  Scrambling_On = on;
  // With the switch off no selector is written, so the file must be read with the same setting, or
  // its first value would be taken for a selector.
  if (!on) return;
  Start_Sequence(1 + Random_Integer(0, 9));
  writer.Write_Integer(Cipher_Selector);
}

void Begin_Encrypted_Read(TReader& reader, bool on) {
  // The switch stays off until the selector has passed the range check, so a damaged one leaves
  // the former sequence unchanged.
  Scrambling_On = false;
  if (!on) return;
  const std::int32_t selector = reader.Read_Integer();
  if (selector < 0 || selector >= K::Selector_Count)
    throw EStream_Read_Error("Stored cipher selector is damaged");
  Start_Sequence(selector);
  Scrambling_On = true;
}

void Raise_Bad_Cipher_Selector() {
  throw EStream_Read_Error("Cipher selector out of range");
}

void Scramble_Text(char* bytes, std::size_t length) {
  const auto key_length = std::int64_t(Cipher_Key_Text.size());
  std::int64_t position = Cipher_Position;
  // Cipher numbers raise the same position without wrapping at the key's end; a position past it
  // restarts at 1, even for an empty text. With a 450-byte key, 5 bytes from position 448 use 448,
  // 449, 450, 1 and 2 and leave 3, the column of the next cipher number.
  if (position > key_length || position < 0) position = 1;
  for (std::size_t i = 0; i < length; ++i) {
    if (position > 0 && position <= key_length)
      bytes[i] ^= Cipher_Key_Text[std::size_t(position - 1)];
    ++position;
    if (position > key_length) position = 1;
  }
  Cipher_Position = std::int32_t(position);
}

void Scramble_Text(std::string& text) {
  Scramble_Text(text.data(), text.size());
}

std::string Build_Key_Text(std::int32_t selector) {
  const bool known = selector >= 0 && selector < K::Selector_Count;
  const std::int32_t step = known ? K::Selector_Steps[std::size_t(selector)] : 0;
  std::int64_t walk = selector;
  std::string key;
  for (int i = 0; i < 10; ++i) {
    // The step is added before a piece is taken: selector 3 with a step of 4 would visit 7, 1, 5,
    // 9, 3, then 7 again. An unknown selector has step 0 and repeats one position.
    walk += step;
    while (walk > 10) walk -= 10;
    key += Key_Piece_For(std::int32_t(walk));
  }
  return key;
}

bool Write_Stream_To_File(const std::string& file_name, TMemoryStream& stream, TWriter& writer,
                          bool compressed, int level) {
  // Values still in the writer's buffer must reach the stream before its size is taken, or the
  // file would lack its end.
  writer.Flush_Buffer();
  stream.Set_Position(0);
  const bool ok = Save_Atomically(file_name, stream.Memory(), std::size_t(stream.Get_Size()),
                                  compressed ? std::optional<int>(level) : std::nullopt);
  if (!ok && !compressed) throw EStream_File_Error("Cannot write file " + file_name);
  return ok;
}

bool Read_Stream_From_File(const std::string& file_name, TMemoryStream& stream, TReader& reader,
                           bool compressed, std::uint64_t inflate_limit, Game_Files::Links links) {
  // No file larger than what it may inflate to is taken, packed or plain.
  const auto size_limit = std::int64_t(std::min<std::uint64_t>(inflate_limit, INT64_MAX));
  Game_Files::TFile_Reader file(Game_Files::Real_Path(file_name), size_limit, links);
  if (!file.Is_Open()) Raise_Unreadable(file_name, file.Refusal());
  bool ok = true;
  if (compressed)
    ok = Inflate_File(file, file_name, stream, inflate_limit);
  else
    Load_Plain(file, file_name, stream);
  stream.Set_Position(0);
  reader.Reset_Buffer();
  return ok;
}

// TPrivate_Cipher_State

void TPrivate_Cipher_State::Take() {
  m_selector = Cipher_Selector;
  m_position = Cipher_Position;
  m_key_text = Cipher_Key_Text;
}

void TPrivate_Cipher_State::Swap_In() {
  // Each Swap_In needs its Swap_Out before the next on the same state, or the saved globals would
  // be overwritten. The first text swap puts the global key aside, the second brings the private
  // one in.
  m_saved_selector = std::exchange(Cipher_Selector, m_selector);
  m_saved_position = std::exchange(Cipher_Position, m_position);
  m_saved_key_text.swap(Cipher_Key_Text);
  Cipher_Key_Text.swap(m_key_text);
}

void TPrivate_Cipher_State::Swap_Out() {
  // The position reached goes back into the private state, so the next scope continues there. The
  // text swaps must undo those of Swap_In in reverse order.
  m_selector = std::exchange(Cipher_Selector, m_saved_selector);
  m_position = std::exchange(Cipher_Position, m_saved_position);
  m_key_text.swap(Cipher_Key_Text);
  Cipher_Key_Text.swap(m_saved_key_text);
}
