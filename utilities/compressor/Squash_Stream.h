#pragma once

#include <cstddef>
#include <string>

// Whole-file zlib streams: one file in, one plain zlib stream (RFC 1950) out,
// and back. Data moves through zlib in blocks, so files of any size work in
// little memory.

enum class TSquash_Mode { Compress, Decompress };

// Where an operation stopped. The form shows open failures in its error box
// and the others in its status line. Decompressing a source that does not
// open with a zlib stream's header (or is empty) is Not_Compressed; a
// stream that fails later is Damaged, with zlib's message.
enum class TSquash_Outcome { Done, Open_Failed, Work_Failed, Not_Compressed, Damaged };

struct TSquash_Result {
  TSquash_Outcome Outcome = TSquash_Outcome::Done;
  std::string Message;  // empty when done
};

inline constexpr int Squash_Level = 6;
inline constexpr std::size_t Squash_Block_Size = 256 * 1024;

// Compresses or decompresses the file at Source into Target. The result goes
// to a temporary file in the target's folder that replaces the target only
// when everything worked; on failure the target is left as it was. The same
// file as source and target is refused before anything is written.
// Decompressing accepts exactly one zlib stream: a stream that ends early or
// is followed by more data is a data error.
TSquash_Result Squash_File(const std::string& Source, const std::string& Target, TSquash_Mode Mode);
