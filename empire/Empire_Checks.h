#pragma once

// Checks shared by the empire's parts: counts read from a stream are
// checked before anything is sized by them, version texts are compared, and
// numbers outside their range raise one error.

#include <cstdint>
#include <string>

#include "core/Global.h"
#include "core/Value_Streams.h"

// A number given to an empire operation outside the range it allows (a
// waypoint number, a target empire, a government type).
class EEmpire_Range_Error : public EGame_Error {
 public:
  using EGame_Error::EGame_Error;
};

// A stored count of items, each taking at least item_bytes in the stream:
// a count above the maximum is a range error, one that the bytes left cannot
// hold a read error, so a damaged count never sizes anything.
inline std::int32_t Check_Stored_Count(TReader& reader, std::int64_t count, std::int64_t maximum,
                                       std::int64_t item_bytes) {
  if (count < 0 || count > maximum) throw EStream_Range_Error("Stored count out of range");
  if (static_cast<std::uint64_t>(count * item_bytes) > reader.Bytes_Left())
    throw EStream_Read_Error("Stored count is larger than the stream");
  return static_cast<std::int32_t>(count);
}

inline std::int32_t Read_Word_Count(TReader& reader, std::int64_t maximum,
                                    std::int64_t item_bytes) {
  return Check_Stored_Count(reader, Stream_Read_Word(reader), maximum, item_bytes);
}

inline std::int32_t Read_Byte_Count(TReader& reader, std::int64_t maximum,
                                    std::int64_t item_bytes) {
  return Check_Stored_Count(reader, Stream_Read_Byte(reader), maximum, item_bytes);
}

inline std::int32_t Read_Longint_Count(TReader& reader, std::int64_t maximum,
                                       std::int64_t item_bytes) {
  return Check_Stored_Count(reader, Stream_Read_Longint(reader), maximum, item_bytes);
}

// A stored amount that the game turns into a 32-bit whole number where it
// uses it (ability amounts, supply, ranges): one outside that range marks
// the stream damaged.
inline float Read_Whole_Amount(TReader& reader) {
  return Stream_Read_Single_Within(reader, Longint_Real_Lowest, Longint_Real_Highest);
}

// The file being read is of that version or a later one, or of that version
// or an earlier one (versions compare as texts).
inline bool File_Version_At_Least(const char* version) {
  return Loaded_File_Version >= version;
}

inline bool File_Version_At_Most(const char* version) {
  return Loaded_File_Version <= version;
}
