#pragma once

#include <cstdint>
#include <string>

#include "core/Saved_File_Layer_Constants.h"
#include "core/Value_Streams_Base.h"
#include "platform/Game_Files.h"

// A file being saved is written first as its name with this mark and six
// random characters, then renamed over the file: a name with the mark was
// left by a save cut short.
inline constexpr const char* Unfinished_Save_Mark = Game_Files::Unfinished_Write_Mark;

// Names on the error output a symbolic link found in the place of a file of
// the game, which was neither followed nor replaced.
void Tell_Linked_File(const std::string& file_name);

// The saved-file layer: a light cipher that scrambles integers, Booleans and
// texts value by value while the switch is on, and whole-file zlib
// compression. The value operations (core/Value_Streams.h) consult the state
// below for every value.
//
// The state is process-wide and unguarded: all saving and loading runs on the
// game's main thread. It is never cleared between files; only the begins (and
// the logs' private swaps) change it.

// The switch the value operations test; keeps its last setting until the
// next begin.
extern bool Scrambling_On;
// The selector of the file being written or read: 1..10 in every file the
// game writes (0..10 are readable).
extern std::int32_t Cipher_Selector;
// Cipher numbers used since the begin; also the key-text position of texts.
extern std::int32_t Cipher_Position;
// The key text built for the selector.
extern std::string Cipher_Key_Text;

[[noreturn]] void Raise_Bad_Cipher_Selector();

// Sets the switch. When on, draws the selector 1..10 (one draw of the game's
// generator), resets the position, builds the key text and writes the
// selector as a plain integer.
void Begin_Encrypted_Write(TWriter& writer, bool on);
// Sets the switch. When on, reads the selector as a plain integer, resets the
// position and builds the key text. A selector outside 0..10 (a damaged file)
// raises EStream_Read_Error.
void Begin_Encrypted_Read(TReader& reader, bool on);

// Row Cipher_Selector of the cipher table at column Cipher_Position mod 10;
// then Cipher_Position rises by 1. A selector outside the table raises
// EStream_Read_Error.
inline std::uint32_t Next_Cipher_Number() {
  namespace K = Saved_File_Constants;
  if (Cipher_Selector < 0 || Cipher_Selector >= K::Selector_Count) Raise_Bad_Cipher_Selector();
  const std::uint32_t number =
      K::Cipher_Numbers[std::size_t(Cipher_Selector)][std::uint32_t(Cipher_Position) % 10];
  Cipher_Position = std::int32_t(std::uint32_t(Cipher_Position) + 1);
  return number;
}

// The value rules; each takes one cipher number and is its own inverse.
// Inverted when the number is even.
inline bool Scramble_Boolean(bool value) {
  return (Next_Cipher_Number() % 2 == 0) ? !value : value;
}
inline std::uint8_t Scramble_Byte(std::uint8_t value) {
  return std::uint8_t(value ^ (Next_Cipher_Number() & 0xFF));
}
inline std::uint16_t Scramble_Word(std::uint16_t value) {
  return std::uint16_t(value ^ (Next_Cipher_Number() & 0xFFFF));
}
inline std::int16_t Scramble_Smallint(std::int16_t value) {
  return std::int16_t(std::uint16_t(value) ^ (Next_Cipher_Number() & 0xFFFF));
}
inline std::int32_t Scramble_Integer(std::int32_t value) {
  return std::int32_t(std::uint32_t(value) ^ Next_Cipher_Number());
}
inline std::int32_t Scramble_Longint(std::int32_t value) {
  return Scramble_Integer(value);
}
inline std::uint32_t Scramble_Cardinal(std::uint32_t value) {
  return value ^ Next_Cipher_Number();
}
// The text rule: each byte exclusive-or the key-text byte at Cipher_Position
// (1-based, wrapping to 1 past the key's end; position 0 leaves the byte as
// it is). Takes key positions, no cipher numbers.
void Scramble_Text(std::string& text);
void Scramble_Text(char* bytes, std::size_t length);

// The key text of a selector: ten key pieces of the path settings picked by a
// walk of the selector's step (450 characters for selectors 0..10).
std::string Build_Key_Text(std::int32_t selector);

// zlib's own default compression level, and the faster level at which saved
// games and the game's other files (maps, set-ups, empires, orders) are
// packed, movement logs among them.
inline constexpr int Default_Compression_Level = -1;
inline constexpr int Game_File_Compression_Level = 2;

// Flushes the writer and saves the whole memory stream as the file, zlib-
// compressed at the level given or as it is. The file is first written under a
// temporary name in the same folder and renamed over the target only when
// complete, so a failed save leaves the old file intact; a symbolic link or
// anything but a regular file in its place is never replaced (a link is told,
// see Tell_Linked_File). Compressed: answers false when compressing or writing
// fails. A file that cannot be created or replaced, or a failure of an
// uncompressed save, raises EStream_File_Error.
bool Write_Stream_To_File(const std::string& file_name, TMemoryStream& stream, TWriter& writer,
                          bool compressed, int level = Default_Compression_Level);

// The most bytes a compressed file may inflate to.
inline constexpr std::uint64_t Inflate_Limit = std::uint64_t(1) << 30;

// Fills the memory stream with the file, inflated or as it is, rewinds it and
// resets the reader's buffer. Compressed: answers false when the file is not
// exactly one whole zlib stream (bytes after the stream's end are damage) or
// inflates past the limit. A missing or unreadable file, one that is not a
// regular file (a pipe, a device), one larger than the limit and a link where
// links are refused (told, see Tell_Linked_File) raise EStream_File_Error.
bool Read_Stream_From_File(const std::string& file_name, TMemoryStream& stream, TReader& reader,
                           bool compressed, std::uint64_t inflate_limit = Inflate_Limit,
                           Game_Files::Links links = Game_Files::Links::Followed);

// The private cipher sequence of a log written or read in steps between which
// other files may be saved or loaded. Take it right after the log's own begin;
// wrap each later step of values in a TCipher_State_Scope. The switch is not
// kept: it stays as the last begin left it.
class TPrivate_Cipher_State {
 public:
  // Copies the global selector, position and key text.
  void Take();
  // Saves the global values and puts the private ones in their place.
  void Swap_In();
  // Stores the global values back as the private ones and restores the saved.
  void Swap_Out();

 private:
  std::int32_t m_selector = 0;
  std::int32_t m_position = 0;
  std::string m_key_text;
  std::int32_t m_saved_selector = 0;
  std::int32_t m_saved_position = 0;
  std::string m_saved_key_text;
};

// Swaps a private cipher state in for its lifetime.
class TCipher_State_Scope {
 public:
  explicit TCipher_State_Scope(TPrivate_Cipher_State& state) : m_state(state) { m_state.Swap_In(); }
  ~TCipher_State_Scope() { m_state.Swap_Out(); }
  TCipher_State_Scope(const TCipher_State_Scope&) = delete;
  TCipher_State_Scope& operator=(const TCipher_State_Scope&) = delete;

 private:
  TPrivate_Cipher_State& m_state;
};
